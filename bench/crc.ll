; Generated from crc.c by scripts/bench-code.py --regenerate; do not edit.
source_filename = "crc.c"
target triple = "rl78"

@block = internal global [200 x i8] zeroinitializer, align 1
@.str = private unnamed_addr constant [6 x i8] c"crc16\00", align 1
@msg = internal constant [10 x i8] c"123456789\00", align 1
@.str.1 = private unnamed_addr constant [7 x i8] c"crc16n\00", align 1
@.str.2 = private unnamed_addr constant [6 x i8] c"crc32\00", align 1
@.str.3 = private unnamed_addr constant [6 x i8] c"blk16\00", align 1
@.str.4 = private unnamed_addr constant [7 x i8] c"blk16n\00", align 1
@.str.5 = private unnamed_addr constant [6 x i8] c"blk32\00", align 1
@.str.6 = private unnamed_addr constant [5 x i8] c"fl16\00", align 1
@.str.7 = private unnamed_addr constant [5 x i8] c"xor8\00", align 1
@.str.8 = private unnamed_addr constant [17 x i8] c"0123456789abcdef\00", align 1
@nibble_table = internal unnamed_addr constant [16 x i16] [i16 0, i16 4129, i16 8258, i16 12387, i16 16516, i16 20645, i16 24774, i16 28903, i16 -32504, i16 -28375, i16 -24246, i16 -20117, i16 -15988, i16 -11859, i16 -7730, i16 -3601], align 2

; Function Attrs: noinline nounwind
define dso_local i16 @main() local_unnamed_addr #0 {
  br label %16

1:                                                ; preds = %16
  %2 = tail call fastcc zeroext i16 @crc16_bitwise(ptr noundef @msg, i16 noundef zeroext 9) #3
  %3 = zext i16 %2 to i32
  tail call fastcc void @report(ptr noundef @.str, i32 noundef %3, i16 noundef 4) #3
  %4 = tail call fastcc zeroext i16 @crc16_nibble(ptr noundef @msg, i16 noundef zeroext 9) #3
  %5 = zext i16 %4 to i32
  tail call fastcc void @report(ptr noundef @.str.1, i32 noundef %5, i16 noundef 4) #3
  %6 = tail call fastcc i32 @crc32_bitwise(ptr noundef @msg, i16 noundef zeroext 9) #3
  tail call fastcc void @report(ptr noundef @.str.2, i32 noundef %6, i16 noundef 8) #3
  %7 = tail call fastcc zeroext i16 @crc16_bitwise(ptr noundef @block, i16 noundef zeroext 200) #3
  %8 = zext i16 %7 to i32
  tail call fastcc void @report(ptr noundef @.str.3, i32 noundef %8, i16 noundef 4) #3
  %9 = tail call fastcc zeroext i16 @crc16_nibble(ptr noundef @block, i16 noundef zeroext 200) #3
  %10 = zext i16 %9 to i32
  tail call fastcc void @report(ptr noundef @.str.4, i32 noundef %10, i16 noundef 4) #3
  %11 = tail call fastcc i32 @crc32_bitwise(ptr noundef @block, i16 noundef zeroext 200) #3
  tail call fastcc void @report(ptr noundef @.str.5, i32 noundef %11, i16 noundef 8) #3
  %12 = tail call fastcc zeroext i16 @fletcher16() #3
  %13 = zext i16 %12 to i32
  tail call fastcc void @report(ptr noundef @.str.6, i32 noundef %13, i16 noundef 4) #3
  %14 = tail call fastcc zeroext i8 @xor8() #3
  %15 = zext i8 %14 to i32
  tail call fastcc void @report(ptr noundef @.str.7, i32 noundef %15, i16 noundef 2) #3
  ret i16 0

16:                                               ; preds = %16, %0
  %17 = phi i16 [ 0, %0 ], [ %26, %16 ]
  %18 = phi i16 [ -21279, %0 ], [ %23, %16 ]
  %19 = lshr i16 %18, 1
  %20 = and i16 %18, 1
  %21 = sub nsw i16 0, %20
  %22 = and i16 %21, -19456
  %23 = xor i16 %22, %19
  %24 = trunc i16 %19 to i8
  %25 = getelementptr inbounds [200 x i8], ptr @block, i16 0, i16 %17
  store i8 %24, ptr %25, align 1, !tbaa !2
  %26 = add nuw nsw i16 %17, 1
  %27 = icmp eq i16 %26, 200
  br i1 %27, label %1, label %16, !llvm.loop !5
}

; Function Attrs: noinline nounwind
define internal fastcc void @report(ptr nocapture noundef readonly %0, i32 noundef %1, i16 noundef %2) unnamed_addr #0 {
  tail call fastcc void @put_str(ptr noundef %0) #3
  %4 = tail call i16 @putchar(i16 noundef 32) #4
  tail call fastcc void @put_hex(i32 noundef %1, i16 noundef %2) #3
  tail call fastcc void @put_nl() #3
  ret void
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(read)
define internal fastcc zeroext i16 @crc16_bitwise(ptr nocapture noundef readonly %0, i16 noundef zeroext %1) unnamed_addr #1 {
  %3 = icmp eq i16 %1, 0
  br i1 %3, label %47, label %4

4:                                                ; preds = %4, %2
  %5 = phi i16 [ %8, %4 ], [ %1, %2 ]
  %6 = phi i16 [ %44, %4 ], [ -1, %2 ]
  %7 = phi ptr [ %45, %4 ], [ %0, %2 ]
  %8 = add i16 %5, -1
  %9 = load i8, ptr %7, align 1, !tbaa !2
  %10 = zext i8 %9 to i16
  %11 = shl nuw i16 %10, 8
  %12 = xor i16 %11, %6
  %13 = shl i16 %12, 1
  %14 = xor i16 %13, 4129
  %15 = icmp slt i16 %12, 0
  %16 = select i1 %15, i16 %14, i16 %13
  %17 = shl i16 %16, 1
  %18 = xor i16 %17, 4129
  %19 = icmp slt i16 %16, 0
  %20 = select i1 %19, i16 %18, i16 %17
  %21 = shl i16 %20, 1
  %22 = xor i16 %21, 4129
  %23 = icmp slt i16 %20, 0
  %24 = select i1 %23, i16 %22, i16 %21
  %25 = shl i16 %24, 1
  %26 = xor i16 %25, 4129
  %27 = icmp slt i16 %24, 0
  %28 = select i1 %27, i16 %26, i16 %25
  %29 = shl i16 %28, 1
  %30 = xor i16 %29, 4129
  %31 = icmp slt i16 %28, 0
  %32 = select i1 %31, i16 %30, i16 %29
  %33 = shl i16 %32, 1
  %34 = xor i16 %33, 4129
  %35 = icmp slt i16 %32, 0
  %36 = select i1 %35, i16 %34, i16 %33
  %37 = shl i16 %36, 1
  %38 = xor i16 %37, 4129
  %39 = icmp slt i16 %36, 0
  %40 = select i1 %39, i16 %38, i16 %37
  %41 = shl i16 %40, 1
  %42 = xor i16 %41, 4129
  %43 = icmp slt i16 %40, 0
  %44 = select i1 %43, i16 %42, i16 %41
  %45 = getelementptr inbounds i8, ptr %7, i16 1
  %46 = icmp eq i16 %8, 0
  br i1 %46, label %47, label %4, !llvm.loop !7

47:                                               ; preds = %4, %2
  %48 = phi i16 [ -1, %2 ], [ %44, %4 ]
  ret i16 %48
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(read)
define internal fastcc zeroext i16 @crc16_nibble(ptr nocapture noundef readonly %0, i16 noundef zeroext %1) unnamed_addr #1 {
  %3 = icmp eq i16 %1, 0
  br i1 %3, label %27, label %4

4:                                                ; preds = %4, %2
  %5 = phi ptr [ %9, %4 ], [ %0, %2 ]
  %6 = phi i16 [ %25, %4 ], [ -1, %2 ]
  %7 = phi i16 [ %8, %4 ], [ %1, %2 ]
  %8 = add i16 %7, -1
  %9 = getelementptr inbounds i8, ptr %5, i16 1
  %10 = load i8, ptr %5, align 1, !tbaa !2
  %11 = shl i16 %6, 4
  %12 = lshr i16 %6, 12
  %13 = zext i8 %10 to i16
  %14 = lshr i16 %13, 4
  %15 = xor i16 %14, %12
  %16 = getelementptr inbounds [16 x i16], ptr @nibble_table, i16 0, i16 %15
  %17 = load i16, ptr %16, align 2, !tbaa !8
  %18 = xor i16 %17, %11
  %19 = shl i16 %18, 4
  %20 = lshr i16 %18, 12
  %21 = and i16 %13, 15
  %22 = xor i16 %20, %21
  %23 = getelementptr inbounds [16 x i16], ptr @nibble_table, i16 0, i16 %22
  %24 = load i16, ptr %23, align 2, !tbaa !8
  %25 = xor i16 %19, %24
  %26 = icmp eq i16 %8, 0
  br i1 %26, label %27, label %4, !llvm.loop !10

27:                                               ; preds = %4, %2
  %28 = phi i16 [ -1, %2 ], [ %25, %4 ]
  ret i16 %28
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(read)
define internal fastcc i32 @crc32_bitwise(ptr nocapture noundef readonly %0, i16 noundef zeroext %1) unnamed_addr #1 {
  %3 = icmp eq i16 %1, 0
  br i1 %3, label %56, label %4

4:                                                ; preds = %4, %2
  %5 = phi i16 [ %8, %4 ], [ %1, %2 ]
  %6 = phi i32 [ %51, %4 ], [ -1, %2 ]
  %7 = phi ptr [ %52, %4 ], [ %0, %2 ]
  %8 = add i16 %5, -1
  %9 = load i8, ptr %7, align 1, !tbaa !2
  %10 = zext i8 %9 to i32
  %11 = xor i32 %6, %10
  %12 = lshr i32 %11, 1
  %13 = and i32 %11, 1
  %14 = sub nsw i32 0, %13
  %15 = and i32 %14, -306674912
  %16 = xor i32 %15, %12
  %17 = lshr i32 %16, 1
  %18 = and i32 %12, 1
  %19 = sub nsw i32 0, %18
  %20 = and i32 %19, -306674912
  %21 = xor i32 %20, %17
  %22 = lshr i32 %21, 1
  %23 = and i32 %17, 1
  %24 = sub nsw i32 0, %23
  %25 = and i32 %24, -306674912
  %26 = xor i32 %25, %22
  %27 = lshr i32 %26, 1
  %28 = and i32 %22, 1
  %29 = sub nsw i32 0, %28
  %30 = and i32 %29, -306674912
  %31 = xor i32 %30, %27
  %32 = lshr i32 %31, 1
  %33 = and i32 %27, 1
  %34 = sub nsw i32 0, %33
  %35 = and i32 %34, -306674912
  %36 = xor i32 %35, %32
  %37 = lshr i32 %36, 1
  %38 = and i32 %32, 1
  %39 = sub nsw i32 0, %38
  %40 = and i32 %39, -306674912
  %41 = xor i32 %40, %37
  %42 = lshr i32 %41, 1
  %43 = and i32 %37, 1
  %44 = sub nsw i32 0, %43
  %45 = and i32 %44, -306674912
  %46 = xor i32 %45, %42
  %47 = lshr i32 %46, 1
  %48 = and i32 %42, 1
  %49 = sub nsw i32 0, %48
  %50 = and i32 %49, -306674912
  %51 = xor i32 %50, %47
  %52 = getelementptr inbounds i8, ptr %7, i16 1
  %53 = icmp eq i16 %8, 0
  br i1 %53, label %54, label %4, !llvm.loop !11

54:                                               ; preds = %4
  %55 = xor i32 %51, -1
  br label %56

56:                                               ; preds = %54, %2
  %57 = phi i32 [ 0, %2 ], [ %55, %54 ]
  ret i32 %57
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(read)
define internal fastcc zeroext i16 @fletcher16() unnamed_addr #1 {
  br label %1

1:                                                ; preds = %1, %0
  %2 = phi i16 [ 0, %0 ], [ %13, %1 ]
  %3 = phi i16 [ 0, %0 ], [ %11, %1 ]
  %4 = phi i16 [ 200, %0 ], [ %6, %1 ]
  %5 = phi ptr [ @block, %0 ], [ %7, %1 ]
  %6 = add nsw i16 %4, -1
  %7 = getelementptr inbounds i8, ptr %5, i16 1
  %8 = load i8, ptr %5, align 1, !tbaa !2
  %9 = zext i8 %8 to i16
  %10 = add nuw nsw i16 %3, %9
  %11 = urem i16 %10, 255
  %12 = add nuw nsw i16 %11, %2
  %13 = urem i16 %12, 255
  %14 = icmp eq i16 %6, 0
  br i1 %14, label %15, label %1, !llvm.loop !12

15:                                               ; preds = %1
  %16 = shl nuw i16 %13, 8
  %17 = or i16 %16, %11
  ret i16 %17
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(read)
define internal fastcc zeroext i8 @xor8() unnamed_addr #1 {
  br label %1

1:                                                ; preds = %1, %0
  %2 = phi i8 [ 0, %0 ], [ %8, %1 ]
  %3 = phi i16 [ 200, %0 ], [ %5, %1 ]
  %4 = phi ptr [ @block, %0 ], [ %6, %1 ]
  %5 = add nsw i16 %3, -1
  %6 = getelementptr inbounds i8, ptr %4, i16 1
  %7 = load i8, ptr %4, align 1, !tbaa !2
  %8 = xor i8 %7, %2
  %9 = icmp eq i16 %5, 0
  br i1 %9, label %10, label %1, !llvm.loop !13

10:                                               ; preds = %1
  ret i8 %8
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_str(ptr nocapture noundef readonly %0) unnamed_addr #0 {
  %2 = load i8, ptr %0, align 1, !tbaa !2
  %3 = icmp eq i8 %2, 0
  br i1 %3, label %12, label %4

4:                                                ; preds = %4, %1
  %5 = phi i8 [ %10, %4 ], [ %2, %1 ]
  %6 = phi ptr [ %7, %4 ], [ %0, %1 ]
  %7 = getelementptr inbounds i8, ptr %6, i16 1
  %8 = sext i8 %5 to i16
  %9 = tail call i16 @putchar(i16 noundef %8) #4
  %10 = load i8, ptr %7, align 1, !tbaa !2
  %11 = icmp eq i8 %10, 0
  br i1 %11, label %12, label %4, !llvm.loop !14

12:                                               ; preds = %4, %1
  ret void
}

declare dso_local i16 @putchar(i16 noundef) local_unnamed_addr #2

; Function Attrs: noinline nounwind
define internal fastcc void @put_hex(i32 noundef %0, i16 noundef %1) unnamed_addr #0 {
  %3 = icmp sgt i16 %1, 0
  br i1 %3, label %4, label %17

4:                                                ; preds = %4, %2
  %5 = phi i16 [ %6, %4 ], [ %1, %2 ]
  %6 = add nsw i16 %5, -1
  %7 = shl nsw i16 %6, 2
  %8 = zext i16 %7 to i32
  %9 = lshr i32 %0, %8
  %10 = trunc i32 %9 to i16
  %11 = and i16 %10, 15
  %12 = getelementptr inbounds [17 x i8], ptr @.str.8, i16 0, i16 %11
  %13 = load i8, ptr %12, align 1, !tbaa !2
  %14 = sext i8 %13 to i16
  %15 = tail call i16 @putchar(i16 noundef %14) #4
  %16 = icmp ugt i16 %5, 1
  br i1 %16, label %4, label %17, !llvm.loop !15

17:                                               ; preds = %4, %2
  ret void
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_nl() unnamed_addr #0 {
  %1 = tail call i16 @putchar(i16 noundef 10) #4
  ret void
}

attributes #0 = { noinline nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #1 = { nofree noinline norecurse nosync nounwind memory(read) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #2 = { "frame-pointer"="none" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #3 = { nobuiltin "no-builtins" }
attributes #4 = { nobuiltin nounwind "no-builtins" }

!llvm.module.flags = !{!0}
!llvm.ident = !{!1}

!0 = !{i32 1, !"wchar_size", i32 2}
!1 = !{!"Debian clang version 14.0.6"}
!2 = !{!3, !3, i64 0}
!3 = !{!"omnipotent char", !4, i64 0}
!4 = !{!"Simple C/C++ TBAA"}
!5 = distinct !{!5, !6}
!6 = !{!"llvm.loop.mustprogress"}
!7 = distinct !{!7, !6}
!8 = !{!9, !9, i64 0}
!9 = !{!"short", !3, i64 0}
!10 = distinct !{!10, !6}
!11 = distinct !{!11, !6}
!12 = distinct !{!12, !6}
!13 = distinct !{!13, !6}
!14 = distinct !{!14, !6}
!15 = distinct !{!15, !6}
