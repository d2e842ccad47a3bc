; Host I/O helpers for programs run by rl78-sim. The simulator's host port:
; a byte written to 0xFFF00 goes to standard output, a byte written to
; 0xFFF01 ends the program with that exit status.

        .text

; int putchar(int c): writes the low byte of c (in AX) and returns c.
        .globl  _putchar
_putchar:
        xch     a, x
        mov     0xfff00, a
        xch     a, x
        ret

; void exit(int status): ends the program with the low byte of status. Weak,
; so that the exit of a C library or of the device start-up (which runs the
; atexit functions) takes its place.
        .weak   _exit
_exit:
1:      mov     a, x
        mov     0xfff01, a
        br      $1b
