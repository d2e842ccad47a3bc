; A program with globals in every section that the code generator names,
; linked with the simulator's linker script and run on rl78-sim: the
; initialised ones (.data, .dataf, .sdata) hold their values from flash, the
; zero-initialised ones (.bss, .bssf, .sbss) start cleared, read-only data and
; mergeable strings in .rodata, .const, .frodata and .constf read back, saddr
; variables lie in the short direct area and work with its addressing, near
; read-only data lies in the mirrored part of flash, and a far function runs.
; --check-asm requires the assembly to give the same sections as the object.
; RUN: %run-ir -O0 -mcpu=RL78_S1 --check-asm %s > %t.s1O0; echo "status $?" >> %t.s1O0
; RUN: FileCheck %s < %t.s1O0
; RUN: %run-ir -O2 -mcpu=RL78_S1 --check-asm %s > %t.s1O2; echo "status $?" >> %t.s1O2
; RUN: FileCheck %s < %t.s1O2
; RUN: %run-ir -O0 -mcpu=RL78_S3 --check-asm %s > %t.s3O0; echo "status $?" >> %t.s3O0
; RUN: FileCheck %s < %t.s3O0
; RUN: %run-ir -O2 -mcpu=RL78_S3 --check-asm %s > %t.s3O2; echo "status $?" >> %t.s3O2
; RUN: FileCheck %s < %t.s3O2
; RUN: %run-ir -Os -mcpu=RL78_S3 --check-asm --llc-arg=-function-sections \
; RUN:   --llc-arg=-data-sections %s > %t.s3Os; echo "status $?" >> %t.s3Os
; RUN: FileCheck %s < %t.s3Os

; CHECK:      near: .rodata
; CHECK-NEXT: const: .const
; CHECK-NEXT: far: .frodata
; CHECK-NEXT: far const: .constf
; CHECK-NEXT: tables: 000A 0014 001E 0028
; CHECK-NEXT: data: 1234 5678 9ABC 0042
; CHECK-NEXT: bss: 0000 0000 0000 0000
; CHECK-NEXT: saddr after stores: 9ABD 0043 0007 0101
; CHECK-NEXT: windows: 0000
; CHECK-NEXT: far call: 0063
; CHECK-NEXT: status 0

target triple = "rl78"

declare i16 @putchar(i16)

@msg = private unnamed_addr constant [15 x i8] c"near: .rodata\0A\00"
@cmsg = private unnamed_addr constant [15 x i8] c"const: .const\0A\00" #0
@fmsg = private unnamed_addr addrspace(1) constant [15 x i8] c"far: .frodata\0A\00"
@fcmsg = private unnamed_addr addrspace(1) constant [20 x i8] c"far const: .constf\0A\00" #0
@l_tables = private unnamed_addr constant [9 x i8] c"tables: \00"
@l_data = private unnamed_addr constant [7 x i8] c"data: \00"
@l_bss = private unnamed_addr constant [6 x i8] c"bss: \00"
@l_saddr = private unnamed_addr constant [21 x i8] c"saddr after stores: \00"
@l_windows = private unnamed_addr constant [10 x i8] c"windows: \00"
@l_far = private unnamed_addr constant [11 x i8] c"far call: \00"

@tab = constant [2 x i16] [i16 1, i16 9]
@ctab = constant [2 x i16] [i16 2, i16 18] #0
@ftab = addrspace(1) constant [2 x i16] [i16 3, i16 27]
@fctab = addrspace(1) constant [2 x i16] [i16 4, i16 36] #0

@d = global i16 4660
@fd = addrspace(1) global i16 22136
@sd = global i16 39612 #1
@sfd = addrspace(1) global i8 66 #1
@b = global i16 0
@fb = addrspace(1) global [3 x i16] zeroinitializer
@sb = global i16 0 #1
@sfb = addrspace(1) global i8 0 #1

attributes #0 = { "use-const-naming" }
attributes #1 = { "saddr" }

define internal void @puts(ptr %s) noinline {
entry:
  br label %loop
loop:
  %p = phi ptr [ %s, %entry ], [ %n, %body ]
  %c = load i8, ptr %p
  %z = icmp eq i8 %c, 0
  br i1 %z, label %done, label %body
body:
  %w = zext i8 %c to i16
  call i16 @putchar(i16 %w)
  %n = getelementptr i8, ptr %p, i16 1
  br label %loop
done:
  ret void
}

define internal void @fputs(ptr addrspace(1) %s) noinline {
entry:
  br label %loop
loop:
  %p = phi ptr addrspace(1) [ %s, %entry ], [ %n, %body ]
  %c = load i8, ptr addrspace(1) %p
  %z = icmp eq i8 %c, 0
  br i1 %z, label %done, label %body
body:
  %w = zext i8 %c to i16
  call i16 @putchar(i16 %w)
  %n = getelementptr i8, ptr addrspace(1) %p, i16 1
  br label %loop
done:
  ret void
}

define internal void @hex(i16 %v, i16 %sep) noinline {
entry:
  br label %loop
loop:
  %i = phi i16 [ 12, %entry ], [ %i1, %loop ]
  %s = lshr i16 %v, %i
  %d = and i16 %s, 15
  %big = icmp ugt i16 %d, 9
  %off = select i1 %big, i16 55, i16 48
  %ch = add i16 %d, %off
  call i16 @putchar(i16 %ch)
  %i1 = sub i16 %i, 4
  %more = icmp sge i16 %i1, 0
  br i1 %more, label %loop, label %done
done:
  call i16 @putchar(i16 %sep)
  ret void
}

; The sum of the two entries of a near table, times the second entry's
; index in it (one): keeps each load a real read of flash.
define internal i16 @near_sum(ptr %t) noinline {
  %a = load i16, ptr %t
  %q = getelementptr i16, ptr %t, i16 1
  %b = load i16, ptr %q
  %s = add i16 %a, %b
  ret i16 %s
}

define internal i16 @far_sum(ptr addrspace(1) %t) noinline {
  %a = load i16, ptr addrspace(1) %t
  %q = getelementptr i16, ptr addrspace(1) %t, i16 1
  %b = load i16, ptr addrspace(1) %q
  %s = add i16 %a, %b
  ret i16 %s
}

define internal i16 @far_fn(i16 %x) addrspace(1) noinline {
  %y = mul i16 %x, 9
  ret i16 %y
}

; Bit N of the result is set when the Nth check of placement fails.
define internal i16 @windows() noinline {
  %sd = ptrtoint ptr @sd to i16
  %sd_lo = icmp ult i16 %sd, 65056
  %sd_hi = icmp ugt i16 %sd, 65311
  %sb = ptrtoint ptr @sb to i16
  %sb_lo = icmp ult i16 %sb, 65056
  %sb_hi = icmp ugt i16 %sb, 65311
  %sfd = ptrtoint ptr addrspace(1) @sfd to i32
  %sfd_lo = icmp ult i32 %sfd, 1048096
  %sfd_hi = icmp ugt i32 %sfd, 1048351
  ; Near read-only data must be reachable in the mirror of flash,
  ; 0xF2000-0xF9EFF, whose near addresses are 0x2000-0x9EFF.
  %c = ptrtoint ptr @ctab to i16
  %c_lo = icmp ult i16 %c, 8192
  %c_hi = icmp ugt i16 %c, 40703
  %t = ptrtoint ptr @tab to i16
  %t_lo = icmp ult i16 %t, 8192
  %t_hi = icmp ugt i16 %t, 40703
  %f0 = or i1 %sd_lo, %sd_hi
  %f1 = or i1 %sb_lo, %sb_hi
  %f2 = or i1 %sfd_lo, %sfd_hi
  %f3 = or i1 %c_lo, %c_hi
  %f4 = or i1 %t_lo, %t_hi
  %b0 = zext i1 %f0 to i16
  %b1 = zext i1 %f1 to i16
  %b2 = zext i1 %f2 to i16
  %b3 = zext i1 %f3 to i16
  %b4 = zext i1 %f4 to i16
  %s1 = shl i16 %b1, 1
  %s2 = shl i16 %b2, 2
  %s3 = shl i16 %b3, 3
  %s4 = shl i16 %b4, 4
  %r1 = or i16 %b0, %s1
  %r2 = or i16 %r1, %s2
  %r3 = or i16 %r2, %s3
  %r4 = or i16 %r3, %s4
  ret i16 %r4
}

define i16 @main() {
  call void @puts(ptr @msg)
  call void @puts(ptr @cmsg)
  call void @fputs(ptr addrspace(1) @fmsg)
  call void @fputs(ptr addrspace(1) @fcmsg)

  call void @puts(ptr @l_tables)
  %t0 = call i16 @near_sum(ptr @tab)
  call void @hex(i16 %t0, i16 32)
  %t1 = call i16 @near_sum(ptr @ctab)
  call void @hex(i16 %t1, i16 32)
  %t2 = call i16 @far_sum(ptr addrspace(1) @ftab)
  call void @hex(i16 %t2, i16 32)
  %t3 = call i16 @far_sum(ptr addrspace(1) @fctab)
  call void @hex(i16 %t3, i16 10)

  call void @puts(ptr @l_data)
  %d = load volatile i16, ptr @d
  call void @hex(i16 %d, i16 32)
  %fd = load volatile i16, ptr addrspace(1) @fd
  call void @hex(i16 %fd, i16 32)
  %sd = load volatile i16, ptr @sd
  call void @hex(i16 %sd, i16 32)
  %sfd = load volatile i8, ptr addrspace(1) @sfd
  %sfd16 = zext i8 %sfd to i16
  call void @hex(i16 %sfd16, i16 10)

  call void @puts(ptr @l_bss)
  %b = load volatile i16, ptr @b
  call void @hex(i16 %b, i16 32)
  %fb = load volatile i16, ptr addrspace(1) getelementptr ([3 x i16], ptr addrspace(1) @fb, i16 0, i16 2)
  call void @hex(i16 %fb, i16 32)
  %sb = load volatile i16, ptr @sb
  call void @hex(i16 %sb, i16 32)
  %sfb = load volatile i8, ptr addrspace(1) @sfb
  %sfb16 = zext i8 %sfb to i16
  call void @hex(i16 %sfb16, i16 10)

  call void @puts(ptr @l_saddr)
  %sd1 = add i16 %sd, 1
  store volatile i16 %sd1, ptr @sd
  %sfd1 = add i8 %sfd, 1
  store volatile i8 %sfd1, ptr addrspace(1) @sfd
  store volatile i16 7, ptr @sb
  store volatile i8 1, ptr addrspace(1) @sfb
  %sd2 = load volatile i16, ptr @sd
  call void @hex(i16 %sd2, i16 32)
  %sfd2 = load volatile i8, ptr addrspace(1) @sfd
  %sfd216 = zext i8 %sfd2 to i16
  call void @hex(i16 %sfd216, i16 32)
  %sb2 = load volatile i16, ptr @sb
  call void @hex(i16 %sb2, i16 32)
  %sfb2 = load volatile i8, ptr addrspace(1) @sfb
  %sfb216 = zext i8 %sfb2 to i16
  %sfbx = mul i16 %sfb216, 257
  call void @hex(i16 %sfbx, i16 10)

  call void @puts(ptr @l_windows)
  %w = call i16 @windows()
  call void @hex(i16 %w, i16 10)

  call void @puts(ptr @l_far)
  %f = call addrspace(1) i16 @far_fn(i16 11)
  call void @hex(i16 %f, i16 10)
  ret i16 0
}
