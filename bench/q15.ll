; Generated from q15.c by scripts/bench-code.py --regenerate; do not edit.
source_filename = "q15.c"
target triple = "rl78"

@.str = private unnamed_addr constant [8 x i8] c"energy \00", align 1
@.str.1 = private unnamed_addr constant [6 x i8] c" sum \00", align 1
@.str.2 = private unnamed_addr constant [7 x i8] c" peak \00", align 1
@.str.3 = private unnamed_addr constant [6 x i8] c" mul \00", align 1
@fir_hist = internal unnamed_addr global [8 x i16] zeroinitializer, align 2
@fir_pos = internal unnamed_addr global i8 0, align 1
@x1 = internal unnamed_addr global i16 0, align 2
@x2 = internal unnamed_addr global i16 0, align 2
@y1 = internal unnamed_addr global i16 0, align 2
@y2 = internal unnamed_addr global i16 0, align 2
@ema_state = internal unnamed_addr global i16 0, align 2
@.str.4 = private unnamed_addr constant [17 x i8] c"0123456789abcdef\00", align 1

; Function Attrs: noinline nounwind
define dso_local i16 @main() local_unnamed_addr #0 {
  br label %9

1:                                                ; preds = %38
  tail call fastcc void @put_str(ptr noundef @.str) #6
  tail call fastcc void @put_hex(i32 noundef %22) #6
  %2 = tail call i16 @putchar(i16 noundef 32) #7
  tail call fastcc void @put_hex(i32 noundef %26) #6
  tail call fastcc void @put_str(ptr noundef @.str.1) #6
  tail call fastcc void @put_dec(i32 noundef %28) #6
  tail call fastcc void @put_str(ptr noundef @.str.2) #6
  %3 = sext i16 %30 to i32
  tail call fastcc void @put_dec(i32 noundef %3) #6
  tail call fastcc void @put_str(ptr noundef @.str.3) #6
  %4 = tail call fastcc signext i16 @q15_mul(i16 noundef signext -32768, i16 noundef signext -32768) #6
  %5 = sext i16 %4 to i32
  tail call fastcc void @put_dec(i32 noundef %5) #6
  %6 = tail call i16 @putchar(i16 noundef 32) #7
  %7 = tail call fastcc signext i16 @q15_mul(i16 noundef signext 16384, i16 noundef signext -16384) #6
  %8 = sext i16 %7 to i32
  tail call fastcc void @put_dec(i32 noundef %8) #6
  tail call fastcc void @put_nl() #6
  ret i16 0

9:                                                ; preds = %38, %0
  %10 = phi i32 [ 0, %0 ], [ %22, %38 ]
  %11 = phi i32 [ 0, %0 ], [ %26, %38 ]
  %12 = phi i32 [ 0, %0 ], [ %28, %38 ]
  %13 = phi i16 [ 0, %0 ], [ %30, %38 ]
  %14 = phi i16 [ 0, %0 ], [ %39, %38 ]
  %15 = tail call fastcc signext i16 @input(i16 noundef zeroext %14) #6
  %16 = tail call fastcc signext i16 @fir(i16 noundef signext %15) #6
  %17 = tail call fastcc signext i16 @biquad(i16 noundef signext %15) #6
  %18 = tail call fastcc signext i16 @ema(i16 noundef signext %16) #6
  %19 = sext i16 %16 to i32
  %20 = mul nsw i32 %19, %19
  %21 = lshr i32 %20, 10
  %22 = add i32 %21, %10
  %23 = sext i16 %17 to i32
  %24 = mul nsw i32 %23, %23
  %25 = lshr i32 %24, 10
  %26 = add i32 %25, %11
  %27 = sext i16 %18 to i32
  %28 = add nsw i32 %12, %27
  %29 = icmp sgt i16 %17, %13
  %30 = select i1 %29, i16 %17, i16 %13
  %31 = and i16 %14, 31
  %32 = icmp eq i16 %31, 31
  br i1 %32, label %33, label %38

33:                                               ; preds = %9
  %34 = zext i16 %14 to i32
  tail call fastcc void @put_dec(i32 noundef %34) #6
  %35 = tail call i16 @putchar(i16 noundef 32) #7
  tail call fastcc void @put_dec(i32 noundef %19) #6
  %36 = tail call i16 @putchar(i16 noundef 32) #7
  tail call fastcc void @put_dec(i32 noundef %23) #6
  %37 = tail call i16 @putchar(i16 noundef 32) #7
  tail call fastcc void @put_dec(i32 noundef %27) #6
  tail call fastcc void @put_nl() #6
  br label %38

38:                                               ; preds = %33, %9
  %39 = add nuw nsw i16 %14, 1
  %40 = icmp eq i16 %39, 160
  br i1 %40, label %1, label %9, !llvm.loop !2
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn memory(none)
define internal fastcc signext i16 @input(i16 noundef zeroext %0) unnamed_addr #1 {
  %2 = add i16 %0, -100
  %3 = icmp ult i16 %2, 8
  br i1 %3, label %4, label %8

4:                                                ; preds = %1
  %5 = and i16 %0, 1
  %6 = icmp eq i16 %5, 0
  %7 = select i1 %6, i16 -32768, i16 32767
  br label %19

8:                                                ; preds = %1
  %9 = and i16 %0, 16
  %10 = icmp eq i16 %9, 0
  %11 = select i1 %10, i16 -12000, i16 12000
  %12 = shl i16 %0, 10
  %13 = and i16 %12, 31744
  %14 = add nsw i16 %13, -16384
  %15 = sext i16 %14 to i32
  %16 = sext i16 %11 to i32
  %17 = add nsw i32 %15, %16
  %18 = tail call fastcc signext i16 @sat16(i32 noundef %17) #6
  br label %19

19:                                               ; preds = %8, %4
  %20 = phi i16 [ %7, %4 ], [ %18, %8 ]
  ret i16 %20
}

; Function Attrs: nofree noinline norecurse nosync nounwind
define internal fastcc signext i16 @fir(i16 noundef signext %0) unnamed_addr #2 {
  %2 = load i8, ptr @fir_pos, align 1, !tbaa !4
  %3 = zext i8 %2 to i16
  %4 = getelementptr inbounds [8 x i16], ptr @fir_hist, i16 0, i16 %3
  store i16 %0, ptr %4, align 2, !tbaa !7
  %5 = sext i16 %0 to i32
  %6 = shl nsw i32 %5, 10
  %7 = add i8 %2, 7
  %8 = and i8 %7, 7
  %9 = zext i8 %8 to i16
  %10 = getelementptr inbounds [8 x i16], ptr @fir_hist, i16 0, i16 %9
  %11 = load i16, ptr %10, align 2, !tbaa !7
  %12 = sext i16 %11 to i32
  %13 = mul nsw i32 %12, 2560
  %14 = add nsw i32 %13, %6
  %15 = add i8 %2, 6
  %16 = and i8 %15, 7
  %17 = zext i8 %16 to i16
  %18 = getelementptr inbounds [8 x i16], ptr @fir_hist, i16 0, i16 %17
  %19 = load i16, ptr %18, align 2, !tbaa !7
  %20 = sext i16 %19 to i32
  %21 = mul nsw i32 %20, 4608
  %22 = add nsw i32 %21, %14
  %23 = add i8 %2, 5
  %24 = and i8 %23, 7
  %25 = zext i8 %24 to i16
  %26 = getelementptr inbounds [8 x i16], ptr @fir_hist, i16 0, i16 %25
  %27 = load i16, ptr %26, align 2, !tbaa !7
  %28 = sext i16 %27 to i32
  %29 = mul nsw i32 %28, 6144
  %30 = add nsw i32 %29, %22
  %31 = add i8 %2, 4
  %32 = and i8 %31, 7
  %33 = zext i8 %32 to i16
  %34 = getelementptr inbounds [8 x i16], ptr @fir_hist, i16 0, i16 %33
  %35 = load i16, ptr %34, align 2, !tbaa !7
  %36 = sext i16 %35 to i32
  %37 = mul nsw i32 %36, 6144
  %38 = add nsw i32 %37, %30
  %39 = add i8 %2, 3
  %40 = and i8 %39, 7
  %41 = zext i8 %40 to i16
  %42 = getelementptr inbounds [8 x i16], ptr @fir_hist, i16 0, i16 %41
  %43 = load i16, ptr %42, align 2, !tbaa !7
  %44 = sext i16 %43 to i32
  %45 = mul nsw i32 %44, 4608
  %46 = add nsw i32 %45, %38
  %47 = add i8 %2, 2
  %48 = and i8 %47, 7
  %49 = zext i8 %48 to i16
  %50 = getelementptr inbounds [8 x i16], ptr @fir_hist, i16 0, i16 %49
  %51 = load i16, ptr %50, align 2, !tbaa !7
  %52 = sext i16 %51 to i32
  %53 = mul nsw i32 %52, 2560
  %54 = add nsw i32 %53, %46
  %55 = add i8 %2, 1
  %56 = and i8 %55, 7
  %57 = zext i8 %56 to i16
  %58 = getelementptr inbounds [8 x i16], ptr @fir_hist, i16 0, i16 %57
  %59 = load i16, ptr %58, align 2, !tbaa !7
  %60 = sext i16 %59 to i32
  %61 = shl nsw i32 %60, 10
  %62 = add nsw i32 %61, %54
  %63 = add i8 %2, 1
  %64 = and i8 %63, 7
  store i8 %64, ptr @fir_pos, align 1, !tbaa !4
  %65 = ashr i32 %62, 15
  %66 = tail call fastcc signext i16 @sat16(i32 noundef %65) #6
  ret i16 %66
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn
define internal fastcc signext i16 @biquad(i16 noundef signext %0) unnamed_addr #3 {
  %2 = sext i16 %0 to i32
  %3 = load i16, ptr @x1, align 2, !tbaa !7
  %4 = sext i16 %3 to i32
  %5 = mul nsw i32 %4, 6472
  %6 = load i16, ptr @x2, align 2, !tbaa !7
  %7 = sext i16 %6 to i32
  %8 = load i16, ptr @y1, align 2, !tbaa !7
  %9 = sext i16 %8 to i32
  %10 = mul nsw i32 %9, 15614
  %11 = load i16, ptr @y2, align 2, !tbaa !7
  %12 = sext i16 %11 to i32
  %13 = mul nsw i32 %12, -12174
  %14 = add nsw i32 %7, %2
  %15 = mul nsw i32 %14, 3236
  %16 = add nsw i32 %10, %5
  %17 = add nsw i32 %16, %15
  %18 = add nsw i32 %17, %13
  %19 = ashr i32 %18, 14
  %20 = tail call fastcc signext i16 @sat16(i32 noundef %19) #6
  store i16 %3, ptr @x2, align 2, !tbaa !7
  store i16 %0, ptr @x1, align 2, !tbaa !7
  store i16 %8, ptr @y2, align 2, !tbaa !7
  store i16 %20, ptr @y1, align 2, !tbaa !7
  ret i16 %20
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn
define internal fastcc signext i16 @ema(i16 noundef signext %0) unnamed_addr #3 {
  %2 = sext i16 %0 to i32
  %3 = load i16, ptr @ema_state, align 2, !tbaa !7
  %4 = sext i16 %3 to i32
  %5 = sub nsw i32 %2, %4
  %6 = ashr i32 %5, 3
  %7 = trunc i32 %6 to i16
  %8 = add nsw i16 %3, %7
  store i16 %8, ptr @ema_state, align 2, !tbaa !7
  ret i16 %8
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_dec(i32 noundef %0) unnamed_addr #0 {
  %2 = alloca [12 x i8], align 1
  %3 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 0
  call void @llvm.lifetime.start.p0(i64 12, ptr nonnull %3) #8
  %4 = icmp slt i32 %0, 0
  %5 = sub i32 0, %0
  %6 = select i1 %4, i32 %5, i32 %0
  br i1 %4, label %7, label %9

7:                                                ; preds = %1
  %8 = tail call i16 @putchar(i16 noundef 45) #7
  br label %9

9:                                                ; preds = %7, %1
  br label %10

10:                                               ; preds = %10, %9
  %11 = phi i16 [ %19, %10 ], [ 0, %9 ]
  %12 = phi i32 [ %14, %10 ], [ %6, %9 ]
  %13 = freeze i32 %12
  %14 = udiv i32 %13, 10
  %15 = mul i32 %14, 10
  %16 = sub i32 %13, %15
  %17 = trunc i32 %16 to i8
  %18 = or i8 %17, 48
  %19 = add nuw nsw i16 %11, 1
  %20 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 %11
  store i8 %18, ptr %20, align 1, !tbaa !4
  %21 = icmp ult i32 %12, 10
  br i1 %21, label %22, label %10, !llvm.loop !9

22:                                               ; preds = %22, %10
  %23 = phi i16 [ %24, %22 ], [ %19, %10 ]
  %24 = add nsw i16 %23, -1
  %25 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 %24
  %26 = load i8, ptr %25, align 1, !tbaa !4
  %27 = sext i8 %26 to i16
  %28 = tail call i16 @putchar(i16 noundef %27) #7
  %29 = icmp eq i16 %24, 0
  br i1 %29, label %30, label %22, !llvm.loop !10

30:                                               ; preds = %22
  call void @llvm.lifetime.end.p0(i64 12, ptr nonnull %3) #8
  ret void
}

declare dso_local i16 @putchar(i16 noundef) local_unnamed_addr #4

; Function Attrs: noinline nounwind
define internal fastcc void @put_nl() unnamed_addr #0 {
  %1 = tail call i16 @putchar(i16 noundef 10) #7
  ret void
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_str(ptr nocapture noundef readonly %0) unnamed_addr #0 {
  %2 = load i8, ptr %0, align 1, !tbaa !4
  %3 = icmp eq i8 %2, 0
  br i1 %3, label %12, label %4

4:                                                ; preds = %4, %1
  %5 = phi i8 [ %10, %4 ], [ %2, %1 ]
  %6 = phi ptr [ %7, %4 ], [ %0, %1 ]
  %7 = getelementptr inbounds i8, ptr %6, i16 1
  %8 = sext i8 %5 to i16
  %9 = tail call i16 @putchar(i16 noundef %8) #7
  %10 = load i8, ptr %7, align 1, !tbaa !4
  %11 = icmp eq i8 %10, 0
  br i1 %11, label %12, label %4, !llvm.loop !11

12:                                               ; preds = %4, %1
  ret void
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_hex(i32 noundef %0) unnamed_addr #0 {
  %2 = lshr i32 %0, 28
  %3 = trunc i32 %2 to i16
  %4 = getelementptr inbounds [17 x i8], ptr @.str.4, i16 0, i16 %3
  %5 = load i8, ptr %4, align 1, !tbaa !4
  %6 = sext i8 %5 to i16
  %7 = tail call i16 @putchar(i16 noundef %6) #7
  %8 = lshr i32 %0, 24
  %9 = trunc i32 %8 to i16
  %10 = and i16 %9, 15
  %11 = getelementptr inbounds [17 x i8], ptr @.str.4, i16 0, i16 %10
  %12 = load i8, ptr %11, align 1, !tbaa !4
  %13 = sext i8 %12 to i16
  %14 = tail call i16 @putchar(i16 noundef %13) #7
  %15 = lshr i32 %0, 20
  %16 = trunc i32 %15 to i16
  %17 = and i16 %16, 15
  %18 = getelementptr inbounds [17 x i8], ptr @.str.4, i16 0, i16 %17
  %19 = load i8, ptr %18, align 1, !tbaa !4
  %20 = sext i8 %19 to i16
  %21 = tail call i16 @putchar(i16 noundef %20) #7
  %22 = lshr i32 %0, 16
  %23 = trunc i32 %22 to i16
  %24 = and i16 %23, 15
  %25 = getelementptr inbounds [17 x i8], ptr @.str.4, i16 0, i16 %24
  %26 = load i8, ptr %25, align 1, !tbaa !4
  %27 = sext i8 %26 to i16
  %28 = tail call i16 @putchar(i16 noundef %27) #7
  %29 = trunc i32 %0 to i16
  %30 = lshr i16 %29, 12
  %31 = getelementptr inbounds [17 x i8], ptr @.str.4, i16 0, i16 %30
  %32 = load i8, ptr %31, align 1, !tbaa !4
  %33 = sext i8 %32 to i16
  %34 = tail call i16 @putchar(i16 noundef %33) #7
  %35 = trunc i32 %0 to i16
  %36 = lshr i16 %35, 8
  %37 = and i16 %36, 15
  %38 = getelementptr inbounds [17 x i8], ptr @.str.4, i16 0, i16 %37
  %39 = load i8, ptr %38, align 1, !tbaa !4
  %40 = sext i8 %39 to i16
  %41 = tail call i16 @putchar(i16 noundef %40) #7
  %42 = trunc i32 %0 to i16
  %43 = lshr i16 %42, 4
  %44 = and i16 %43, 15
  %45 = getelementptr inbounds [17 x i8], ptr @.str.4, i16 0, i16 %44
  %46 = load i8, ptr %45, align 1, !tbaa !4
  %47 = sext i8 %46 to i16
  %48 = tail call i16 @putchar(i16 noundef %47) #7
  %49 = trunc i32 %0 to i16
  %50 = and i16 %49, 15
  %51 = getelementptr inbounds [17 x i8], ptr @.str.4, i16 0, i16 %50
  %52 = load i8, ptr %51, align 1, !tbaa !4
  %53 = sext i8 %52 to i16
  %54 = tail call i16 @putchar(i16 noundef %53) #7
  ret void
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn memory(none)
define internal fastcc signext i16 @q15_mul(i16 noundef signext %0, i16 noundef signext %1) unnamed_addr #1 {
  %3 = sext i16 %0 to i32
  %4 = sext i16 %1 to i32
  %5 = mul nsw i32 %4, %3
  %6 = add nsw i32 %5, 16384
  %7 = ashr i32 %6, 15
  %8 = tail call fastcc signext i16 @sat16(i32 noundef %7) #6
  ret i16 %8
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn memory(none)
define internal fastcc signext i16 @sat16(i32 noundef %0) unnamed_addr #1 {
  %2 = icmp sgt i32 %0, -32768
  %3 = select i1 %2, i32 %0, i32 -32768
  %4 = icmp slt i32 %3, 32767
  %5 = select i1 %4, i32 %3, i32 32767
  %6 = trunc i32 %5 to i16
  ret i16 %6
}

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.start.p0(i64 immarg, ptr nocapture) #5

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.end.p0(i64 immarg, ptr nocapture) #5

attributes #0 = { noinline nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #1 = { mustprogress nofree noinline norecurse nosync nounwind willreturn memory(none) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #2 = { nofree noinline norecurse nosync nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #3 = { mustprogress nofree noinline norecurse nosync nounwind willreturn "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #4 = { "frame-pointer"="none" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #5 = { nocallback nofree nosync nounwind willreturn memory(argmem: readwrite) }
attributes #6 = { nobuiltin "no-builtins" }
attributes #7 = { nobuiltin nounwind "no-builtins" }
attributes #8 = { nounwind }

!llvm.module.flags = !{!0}
!llvm.ident = !{!1}

!0 = !{i32 1, !"wchar_size", i32 2}
!1 = !{!"Debian clang version 14.0.6"}
!2 = distinct !{!2, !3}
!3 = !{!"llvm.loop.mustprogress"}
!4 = !{!5, !5, i64 0}
!5 = !{!"omnipotent char", !6, i64 0}
!6 = !{!"Simple C/C++ TBAA"}
!7 = !{!8, !8, i64 0}
!8 = !{!"short", !5, i64 0}
!9 = distinct !{!9, !3}
!10 = distinct !{!10, !3}
!11 = distinct !{!11, !3}
