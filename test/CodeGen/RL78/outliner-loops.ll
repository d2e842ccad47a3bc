; The machine outliner leaves loop bodies alone in functions optimised for
; size (-Os): a call and a return in every iteration cost more clocks than
; the bytes they save. With minimum size (-Oz) it outlines from them too;
; straight-line code is outlined in both. -rl78-outline-loop-bodies outlines
; from loops at -Os as well.
; RUN: llc -mtriple=rl78 -O2 < %s | FileCheck %s --check-prefixes=CHECK,OS
; RUN: sed -e 's/optsize }/optsize minsize }/' %s | llc -mtriple=rl78 -O2 | FileCheck %s --check-prefixes=CHECK,OZ
; RUN: llc -mtriple=rl78 -O2 -rl78-outline-loop-bodies < %s | FileCheck %s --check-prefixes=CHECK,OZ

@P0 = global i8 0
@P1 = global i8 0
@P2 = global i8 0
@P3 = global i8 0
@n0 = global i8 0
@n1 = global i8 0

define void @pulse_a(i8 %n) #0 {
entry:
  %z = icmp eq i8 %n, 0
  br i1 %z, label %done, label %loop
loop:
  %i = phi i8 [ 0, %entry ], [ %i.next, %loop ]
  store volatile i8 1, ptr @P0
  store volatile i8 2, ptr @P1
  store volatile i8 3, ptr @P2
  store volatile i8 4, ptr @P3
  store volatile i8 5, ptr @P0
  store volatile i8 6, ptr @P1
  store volatile i8 7, ptr @P2
  store volatile i8 8, ptr @P3
  %c = load i8, ptr @n0
  %c1 = add i8 %c, 1
  store i8 %c1, ptr @n0
  %i.next = add i8 %i, 1
  %more = icmp ult i8 %i.next, %n
  br i1 %more, label %loop, label %done
done:
  ret void
}

define void @pulse_b(i8 %n) #0 {
entry:
  %z = icmp eq i8 %n, 0
  br i1 %z, label %done, label %loop
loop:
  %i = phi i8 [ 0, %entry ], [ %i.next, %loop ]
  store volatile i8 1, ptr @P0
  store volatile i8 2, ptr @P1
  store volatile i8 3, ptr @P2
  store volatile i8 4, ptr @P3
  store volatile i8 5, ptr @P0
  store volatile i8 6, ptr @P1
  store volatile i8 7, ptr @P2
  store volatile i8 8, ptr @P3
  %c = load i8, ptr @n1
  %c1 = add i8 %c, 1
  store i8 %c1, ptr @n1
  %i.next = add i8 %i, 1
  %more = icmp ult i8 %i.next, %n
  br i1 %more, label %loop, label %done
done:
  ret void
}

define void @once_a() #0 {
  store volatile i8 8, ptr @P3
  store volatile i8 7, ptr @P2
  store volatile i8 6, ptr @P1
  store volatile i8 5, ptr @P0
  store volatile i8 4, ptr @P3
  store volatile i8 3, ptr @P2
  store volatile i8 2, ptr @P1
  store volatile i8 1, ptr @P0
  store i8 9, ptr @n0
  ret void
}

define void @once_b() #0 {
  store volatile i8 8, ptr @P3
  store volatile i8 7, ptr @P2
  store volatile i8 6, ptr @P1
  store volatile i8 5, ptr @P0
  store volatile i8 4, ptr @P3
  store volatile i8 3, ptr @P2
  store volatile i8 2, ptr @P1
  store volatile i8 1, ptr @P0
  store i8 9, ptr @n1
  ret void
}

attributes #0 = { nounwind optsize }

; CHECK-LABEL: pulse_a:
; OS-NOT:      call
; OZ:          call !_OUTLINED_FUNCTION_[[LOOP:[0-9]+]]
; CHECK:       ret
; CHECK-LABEL: pulse_b:
; OS-NOT:      call
; OZ:          call !_OUTLINED_FUNCTION_[[LOOP]]
; CHECK:       ret
; CHECK-LABEL: once_a:
; CHECK:       {{call|br}} !_OUTLINED_FUNCTION_[[ONCE:[0-9]+]]
; CHECK-LABEL: once_b:
; CHECK:       {{call|br}} !_OUTLINED_FUNCTION_[[ONCE]]
