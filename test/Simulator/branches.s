; Control flow: conditional branches on each condition, skips over
; instructions of several lengths, BT/BF/BTCLR on each kind of operand,
; BR/CALL in all forms, CALLT, RET, BRK/RETB, RETI, PUSH and POP. Branches
; taken are recorded as bits of short direct bytes.

; RUN: llvm-mc -filetype=obj %s -o %t.o
; RUN: llvm-mc -filetype=obj %rl78-runtime/crt0.s -o %t.crt0.o
; RUN: ld.lld -T %rl78-runtime/rl78-sim.ld %t.crt0.o %t.o -o %t.elf
; RUN: rl78-sim %t.elf | FileCheck %s

        .text
        .globl  _main
_main:
        movw    ax, #0
        movw    0xffe20, ax
        movw    0xffe22, ax
        ; Conditional branches; a taken branch sets its bit of 0xffe20.
        mov     psw, #0x07              ; CY=1 Z=0
        bc      $1f
        br      $2f
1:      set1    0xffe20.0
2:      bnc     $1f
        br      $2f
1:      set1    0xffe20.1
2:      mov     psw, #0x46              ; CY=0 Z=1
        bz      $1f
        br      $2f
1:      set1    0xffe20.2
2:      bnz     $1f
        br      $2f
1:      set1    0xffe20.3
2:      mov     psw, #0x06              ; CY=0 Z=0: higher
        bh      $1f
        br      $2f
1:      set1    0xffe20.4
2:      bnh     $1f
        br      $2f
1:      set1    0xffe20.5
2:      mov     psw, #0x07              ; CY=1: not higher
        bh      $1f
        br      $2f
1:      set1    0xffe20.6
2:      mov     psw, #0x46              ; Z=1: not higher
        bnh     $1f
        br      $2f
1:      set1    0xffe20.7
2:      mov     a, 0xffe20
        mov     0xfff02, #1
; CHECK: dump 1: ax=9500

        ; Skips: a skipped instruction of 1 to 5 bytes is not executed.
        movw    ax, #0
        movw    bc, #0
        mov     psw, #0x07              ; CY=1 Z=0
        skc
        movw    bc, #0xffff
        sknc
        inc     x
        mov     psw, #0x46              ; CY=0 Z=1
        skz
        mov     es:!var, #5
        sknz
        inc     x
        mov     psw, #0x06              ; CY=0 Z=0
        skh
        inc     x
        sknh
        inc     x
        mov     psw, #0x07
        sknh
        mov     a, #0x77
        mov     0xfff02, #2
; CHECK: dump 2: ax=0003 bc=0000
        mov     a, !var
        mov     0xfff02, #3
; CHECK: dump 3: ax=0003

        ; BT, BF and BTCLR; a taken branch sets its bit of 0xffe22/0xffe23.
        mov     a, #0x05
        bt      a.0, $1f
        br      $2f
1:      set1    0xffe22.0
2:      bf      a.1, $1f
        br      $2f
1:      set1    0xffe22.1
2:      bt      a.1, $1f
        br      $2f
1:      set1    0xffe22.2
2:      btclr   a.2, $1f
        br      $2f
1:      set1    0xffe22.3
2:      btclr   a.2, $1f
        br      $2f
1:      set1    0xffe22.4
2:      bt      0xffe20.7, $1f
        br      $2f
1:      set1    0xffe22.5
2:      btclr   0xffe20.0, $1f
        br      $2f
1:      set1    0xffe22.6
2:      mov     psw, #0x46
        bf      psw.6, $1f
        br      $2f
1:      set1    0xffe22.7
2:      movw    hl, #var
        mov     [hl], #0x81
        bt      [hl].7, $1f
        br      $2f
1:      set1    0xffe23.0
2:      bf      [hl].0, $1f
        br      $2f
1:      set1    0xffe23.1
2:      btclr   [hl].0, $1f
        br      $2f
1:      set1    0xffe23.2
2:      mov     es, #0x0f
        btclr   es:[hl].7, $1f
        br      $2f
1:      set1    0xffe23.3
2:      bt      es:[hl].7, $1f
        br      $2f
1:      set1    0xffe23.4
2:      btclr   psw.6, $1f
        br      $2f
1:      set1    0xffe23.5
2:      bf      0xfff20.3, $1f
        br      $2f
1:      set1    0xffe23.6
2:      mov     x, a
        movw    bc, 0xffe22
        mov     a, !var
        mov     0xfff02, #4
; CHECK: dump 4: ax=0001 bc=6d6b {{.*}} z=0
        mov     a, 0xffe20
        mov     0xfff02, #5
; CHECK: dump 5: ax=9401

        ; Branches and calls in every form.
        movw    de, #0
        br      !1f
        inc     d
1:      br      !!1f
        inc     d
1:      br      $!1f
        inc     d
1:      movw    ax, #1f
        br      ax
        inc     d
1:      call    !sub
        call    !!sub
        call    $!sub
        movw    bc, #sub
        call    bc
        callt   [0x80]
        mov     0xfff02, #6
; CHECK: dump 6: ax={{.*}} de=0005 {{.*}} sp=fe1c
        ; The return address is on the stack: PC bits 0-15, then 16-19.
        call    !retaddr
after:  cmpw    ax, #after
        mov     0xfff02, #7
; CHECK: dump 7: ax={{.*}} bc=0000 {{.*}} z=1
        ; PUSH and POP.
        movw    ax, #0x1234
        push    ax
        movw    hl, #0x5678
        push    hl
        mov     a, [sp+1]
        mov     x, a
        pop     bc
        pop     de
        mov     0xfff02, #8
; CHECK: dump 8: ax=5656 bc=5678 de=1234 {{.*}} sp=fe1c
        mov     psw, #0x51
        push    psw
        mov     psw, #0x06
        pop     psw
        mov     0xfff02, #9
; CHECK: dump 9: {{.*}} z=1 ac=1 cy=1
        ; BRK saves PSW and PC and clears IE; RETB restores both.
        mov     psw, #0x86
        movw    de, #0
        brk
        mov     a, psw
        mov     0xfff02, #10
; CHECK: dump 10: ax=8606 {{.*}} de=0100 {{.*}} sp=fe1c
        ; RETI returns through a frame of PC and PSW.
        movw    ax, #0x4700
        push    ax
        movw    ax, #1f
        push    ax
        reti
        br      $2f
1:      mov     0xfff02, #11
; CHECK: dump 11: {{.*}} z=1 ac=0 cy=1 {{.*}} sp=fe1c
2:      mov     0xfff01, #0

sub:    inc     e
        ret

retaddr:
        movw    ax, sp
        movw    hl, ax
        mov     a, [hl+2]
        mov     c, a
        mov     a, [hl+3]
        mov     b, a
        movw    ax, [sp+0]
        ret

brk_handler:
        mov     a, psw
        mov     x, a
        inc     d
        retb

        .section .callt0,"a",@progbits
        .short  sub

        .section .vectors,"a",@progbits
        .space  0x7c
        .short  brk_handler

        .data
var:    .byte   0
