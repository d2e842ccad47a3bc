; Generated from sfr.c by scripts/bench-code.py --regenerate; do not edit.
source_filename = "sfr.c"
target triple = "rl78"

@.str = private unnamed_addr constant [6 x i8] c"init \00", align 1
@PM1 = internal global i8 0, align 1
@PU1 = internal global i8 0, align 1
@MK0L = internal global i8 0, align 1
@TMR00 = internal global i16 0, align 2
@miso_pattern = internal unnamed_addr global i8 0, align 1
@.str.1 = private unnamed_addr constant [5 x i8] c"adc \00", align 1
@.str.2 = private unnamed_addr constant [6 x i8] c" spi \00", align 1
@.str.3 = private unnamed_addr constant [6 x i8] c" led \00", align 1
@led_toggles = internal unnamed_addr global i16 0, align 2
@.str.4 = private unnamed_addr constant [5 x i8] c" p1 \00", align 1
@P1 = internal global i8 0, align 1
@.str.5 = private unnamed_addr constant [6 x i8] c" tcr \00", align 1
@TCR00 = internal global i16 0, align 2
@TDR00 = internal global i16 0, align 2
@.str.6 = private unnamed_addr constant [17 x i8] c"0123456789abcdef\00", align 1
@ADM0 = internal global i8 0, align 1
@IF0L = internal global i8 0, align 1
@ADCR_H = internal global i8 0, align 1
@adc_seq = internal unnamed_addr global i8 0, align 1
@SPI_IN = internal global i8 0, align 1

; Function Attrs: noinline nounwind
define dso_local i16 @main() local_unnamed_addr #0 {
  tail call fastcc void @port_init() #6
  tail call fastcc void @put_str(ptr noundef @.str) #6
  %1 = load volatile i8, ptr @PM1, align 1, !tbaa !2
  %2 = zext i8 %1 to i32
  tail call fastcc void @put_hex(i32 noundef %2, i16 noundef 2) #6
  %3 = tail call i16 @putchar(i16 noundef 32) #7
  %4 = load volatile i8, ptr @PU1, align 1, !tbaa !2
  %5 = zext i8 %4 to i32
  tail call fastcc void @put_hex(i32 noundef %5, i16 noundef 2) #6
  %6 = tail call i16 @putchar(i16 noundef 32) #7
  %7 = load volatile i8, ptr @MK0L, align 1, !tbaa !2
  %8 = zext i8 %7 to i32
  tail call fastcc void @put_hex(i32 noundef %8, i16 noundef 2) #6
  %9 = tail call i16 @putchar(i16 noundef 32) #7
  %10 = load volatile i16, ptr @TMR00, align 2, !tbaa !5
  %11 = zext i16 %10 to i32
  tail call fastcc void @put_hex(i32 noundef %11, i16 noundef 4) #6
  tail call fastcc void @put_nl() #6
  %12 = tail call fastcc zeroext i8 @adc_read(i8 noundef zeroext 0) #6
  %13 = icmp ugt i8 %12, 88
  %14 = zext i1 %13 to i8
  tail call fastcc void @led_set(i8 noundef zeroext %14) #6
  %15 = zext i8 %12 to i32
  tail call fastcc void @put_hex(i32 noundef %15, i16 noundef 2) #6
  %16 = tail call i16 @putchar(i16 noundef 32) #7
  %17 = tail call fastcc zeroext i8 @adc_read(i8 noundef zeroext 1) #6
  %18 = icmp ugt i8 %17, 88
  %19 = zext i1 %18 to i8
  tail call fastcc void @led_set(i8 noundef zeroext %19) #6
  %20 = zext i8 %17 to i32
  tail call fastcc void @put_hex(i32 noundef %20, i16 noundef 2) #6
  %21 = tail call i16 @putchar(i16 noundef 32) #7
  %22 = tail call fastcc zeroext i8 @adc_read(i8 noundef zeroext 2) #6
  %23 = icmp ugt i8 %22, 88
  %24 = zext i1 %23 to i8
  tail call fastcc void @led_set(i8 noundef zeroext %24) #6
  %25 = zext i8 %22 to i32
  tail call fastcc void @put_hex(i32 noundef %25, i16 noundef 2) #6
  %26 = tail call i16 @putchar(i16 noundef 32) #7
  %27 = tail call fastcc zeroext i8 @adc_read(i8 noundef zeroext 3) #6
  %28 = icmp ugt i8 %27, 88
  %29 = zext i1 %28 to i8
  tail call fastcc void @led_set(i8 noundef zeroext %29) #6
  %30 = zext i8 %27 to i32
  tail call fastcc void @put_hex(i32 noundef %30, i16 noundef 2) #6
  %31 = tail call i16 @putchar(i16 noundef 32) #7
  %32 = tail call fastcc zeroext i8 @adc_read(i8 noundef zeroext 4) #6
  %33 = icmp ugt i8 %32, 88
  %34 = zext i1 %33 to i8
  tail call fastcc void @led_set(i8 noundef zeroext %34) #6
  %35 = zext i8 %32 to i32
  tail call fastcc void @put_hex(i32 noundef %35, i16 noundef 2) #6
  %36 = tail call i16 @putchar(i16 noundef 32) #7
  %37 = tail call fastcc zeroext i8 @adc_read(i8 noundef zeroext 5) #6
  %38 = icmp ugt i8 %37, 88
  %39 = zext i1 %38 to i8
  tail call fastcc void @led_set(i8 noundef zeroext %39) #6
  %40 = zext i8 %37 to i32
  tail call fastcc void @put_hex(i32 noundef %40, i16 noundef 2) #6
  %41 = tail call i16 @putchar(i16 noundef 32) #7
  %42 = tail call fastcc zeroext i8 @adc_read(i8 noundef zeroext 6) #6
  %43 = icmp ugt i8 %42, 88
  %44 = zext i1 %43 to i8
  tail call fastcc void @led_set(i8 noundef zeroext %44) #6
  %45 = zext i8 %42 to i32
  tail call fastcc void @put_hex(i32 noundef %45, i16 noundef 2) #6
  %46 = tail call i16 @putchar(i16 noundef 32) #7
  %47 = tail call fastcc zeroext i8 @adc_read(i8 noundef zeroext 7) #6
  %48 = icmp ugt i8 %47, 88
  %49 = zext i1 %48 to i8
  tail call fastcc void @led_set(i8 noundef zeroext %49) #6
  %50 = zext i8 %47 to i32
  tail call fastcc void @put_hex(i32 noundef %50, i16 noundef 2) #6
  %51 = tail call i16 @putchar(i16 noundef 32) #7
  tail call fastcc void @put_nl() #6
  store i8 -91, ptr @miso_pattern, align 1, !tbaa !2
  br label %76

52:                                               ; preds = %76
  %53 = zext i8 %47 to i16
  %54 = zext i8 %42 to i16
  %55 = zext i8 %37 to i16
  %56 = zext i8 %32 to i16
  %57 = zext i8 %27 to i16
  %58 = zext i8 %22 to i16
  %59 = zext i8 %17 to i16
  %60 = zext i8 %12 to i16
  %61 = add nuw nsw i16 %60, %59
  %62 = add nuw nsw i16 %61, %58
  %63 = add nuw nsw i16 %62, %57
  %64 = add nuw nsw i16 %63, %56
  %65 = add nuw nsw i16 %64, %55
  %66 = add nuw nsw i16 %65, %54
  %67 = add nuw nsw i16 %66, %53
  tail call fastcc void @put_str(ptr noundef @.str.1) #6
  %68 = zext i16 %67 to i32
  tail call fastcc void @put_hex(i32 noundef %68, i16 noundef 4) #6
  tail call fastcc void @put_str(ptr noundef @.str.2) #6
  %69 = zext i16 %86 to i32
  tail call fastcc void @put_hex(i32 noundef %69, i16 noundef 4) #6
  tail call fastcc void @put_str(ptr noundef @.str.3) #6
  %70 = load i16, ptr @led_toggles, align 2, !tbaa !5
  %71 = zext i16 %70 to i32
  tail call fastcc void @put_dec(i32 noundef %71) #6
  tail call fastcc void @put_str(ptr noundef @.str.4) #6
  %72 = load volatile i8, ptr @P1, align 1, !tbaa !2
  %73 = zext i8 %72 to i32
  tail call fastcc void @put_hex(i32 noundef %73, i16 noundef 2) #6
  tail call fastcc void @put_str(ptr noundef @.str.5) #6
  %74 = load volatile i16, ptr @TCR00, align 2, !tbaa !5
  %75 = zext i16 %74 to i32
  tail call fastcc void @put_hex(i32 noundef %75, i16 noundef 4) #6
  tail call fastcc void @put_nl() #6
  ret i16 0

76:                                               ; preds = %76, %0
  %77 = phi i16 [ 0, %0 ], [ %87, %76 ]
  %78 = phi i16 [ 0, %0 ], [ %86, %76 ]
  %79 = trunc i16 %77 to i8
  %80 = mul i8 %79, 17
  %81 = add i8 %80, 3
  %82 = tail call fastcc zeroext i8 @spi_transfer(i8 noundef zeroext %81) #6
  %83 = tail call i16 @llvm.fshl.i16(i16 %78, i16 %78, i16 3)
  %84 = zext i8 %82 to i16
  %85 = xor i16 %83, %77
  %86 = xor i16 %85, %84
  %87 = add nuw nsw i16 %77, 1
  %88 = icmp eq i16 %87, 16
  br i1 %88, label %52, label %76, !llvm.loop !7
}

; Function Attrs: nofree noinline norecurse nounwind
define internal fastcc void @port_init() unnamed_addr #1 {
  store volatile i8 -1, ptr @PM1, align 1, !tbaa !2
  store volatile i8 0, ptr @PU1, align 1, !tbaa !2
  %1 = load volatile i8, ptr @PM1, align 1, !tbaa !2
  %2 = and i8 %1, -36
  store volatile i8 %2, ptr @PM1, align 1, !tbaa !2
  %3 = load volatile i8, ptr @PU1, align 1, !tbaa !2
  %4 = or i8 %3, 4
  store volatile i8 %4, ptr @PU1, align 1, !tbaa !2
  store volatile i8 0, ptr @P1, align 1, !tbaa !2
  store volatile i8 -1, ptr @MK0L, align 1, !tbaa !2
  %5 = load volatile i8, ptr @MK0L, align 1, !tbaa !2
  %6 = and i8 %5, -5
  store volatile i8 %6, ptr @MK0L, align 1, !tbaa !2
  store volatile i16 2049, ptr @TMR00, align 2, !tbaa !5
  store volatile i16 1999, ptr @TDR00, align 2, !tbaa !5
  ret void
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
  %9 = tail call i16 @putchar(i16 noundef %8) #7
  %10 = load i8, ptr %7, align 1, !tbaa !2
  %11 = icmp eq i8 %10, 0
  br i1 %11, label %12, label %4, !llvm.loop !9

12:                                               ; preds = %4, %1
  ret void
}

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
  %12 = getelementptr inbounds [17 x i8], ptr @.str.6, i16 0, i16 %11
  %13 = load i8, ptr %12, align 1, !tbaa !2
  %14 = sext i8 %13 to i16
  %15 = tail call i16 @putchar(i16 noundef %14) #7
  %16 = icmp ugt i16 %5, 1
  br i1 %16, label %4, label %17, !llvm.loop !10

17:                                               ; preds = %4, %2
  ret void
}

declare dso_local i16 @putchar(i16 noundef) local_unnamed_addr #2

; Function Attrs: noinline nounwind
define internal fastcc void @put_nl() unnamed_addr #0 {
  %1 = tail call i16 @putchar(i16 noundef 10) #7
  ret void
}

; Function Attrs: nofree noinline norecurse nounwind
define internal fastcc zeroext i8 @adc_read(i8 noundef zeroext %0) unnamed_addr #1 {
  %2 = load volatile i8, ptr @ADM0, align 1, !tbaa !2
  %3 = and i8 %2, -8
  %4 = and i8 %0, 7
  %5 = or i8 %3, %4
  store volatile i8 %5, ptr @ADM0, align 1, !tbaa !2
  %6 = load volatile i8, ptr @ADM0, align 1, !tbaa !2
  %7 = or i8 %6, -128
  store volatile i8 %7, ptr @ADM0, align 1, !tbaa !2
  %8 = load volatile i8, ptr @IF0L, align 1, !tbaa !2
  %9 = and i8 %8, 4
  %10 = icmp eq i8 %9, 0
  br i1 %10, label %11, label %17

11:                                               ; preds = %11, %1
  %12 = phi i16 [ %13, %11 ], [ 0, %1 ]
  tail call fastcc void @peripheral_tick() #6
  %13 = add i16 %12, 1
  %14 = load volatile i8, ptr @IF0L, align 1, !tbaa !2
  %15 = and i8 %14, 4
  %16 = icmp eq i8 %15, 0
  br i1 %16, label %11, label %17, !llvm.loop !11

17:                                               ; preds = %11, %1
  %18 = phi i16 [ 0, %1 ], [ %13, %11 ]
  %19 = zext i8 %0 to i16
  %20 = load volatile i8, ptr @IF0L, align 1, !tbaa !2
  %21 = and i8 %20, -5
  store volatile i8 %21, ptr @IF0L, align 1, !tbaa !2
  %22 = mul nuw nsw i16 %19, 13
  %23 = add i16 %18, %22
  %24 = load volatile i16, ptr @TCR00, align 2, !tbaa !5
  %25 = add i16 %23, %24
  store volatile i16 %25, ptr @TCR00, align 2, !tbaa !5
  %26 = load volatile i8, ptr @ADCR_H, align 1, !tbaa !2
  ret i8 %26
}

; Function Attrs: nofree noinline norecurse nounwind
define internal fastcc void @led_set(i8 noundef zeroext %0) unnamed_addr #1 {
  %2 = load volatile i8, ptr @P1, align 1, !tbaa !2
  %3 = icmp eq i8 %0, 0
  %4 = load volatile i8, ptr @P1, align 1, !tbaa !2
  %5 = and i8 %4, -33
  %6 = select i1 %3, i8 0, i8 32
  %7 = or i8 %5, %6
  store volatile i8 %7, ptr @P1, align 1, !tbaa !2
  %8 = load volatile i8, ptr @P1, align 1, !tbaa !2
  %9 = xor i8 %8, %2
  %10 = and i8 %9, 32
  %11 = icmp eq i8 %10, 0
  br i1 %11, label %15, label %12

12:                                               ; preds = %1
  %13 = load i16, ptr @led_toggles, align 2, !tbaa !5
  %14 = add i16 %13, 1
  store i16 %14, ptr @led_toggles, align 2, !tbaa !5
  br label %15

15:                                               ; preds = %12, %1
  ret void
}

; Function Attrs: nofree noinline nounwind
define internal fastcc zeroext i8 @spi_transfer(i8 noundef zeroext %0) unnamed_addr #3 {
  br label %3

2:                                                ; preds = %3
  ret i8 %25

3:                                                ; preds = %3, %1
  %4 = phi i8 [ 0, %1 ], [ %28, %3 ]
  %5 = phi i8 [ 0, %1 ], [ %25, %3 ]
  %6 = phi i8 [ %0, %1 ], [ %12, %3 ]
  %7 = load volatile i8, ptr @P1, align 1, !tbaa !2
  %8 = and i8 %7, -3
  %9 = lshr i8 %6, 6
  %10 = and i8 %9, 2
  %11 = or i8 %8, %10
  store volatile i8 %11, ptr @P1, align 1, !tbaa !2
  %12 = shl i8 %6, 1
  %13 = load volatile i8, ptr @P1, align 1, !tbaa !2
  %14 = or i8 %13, 1
  store volatile i8 %14, ptr @P1, align 1, !tbaa !2
  %15 = load i8, ptr @miso_pattern, align 1, !tbaa !2
  %16 = lshr i8 %15, 7
  %17 = load volatile i8, ptr @P1, align 1, !tbaa !2
  %18 = lshr i8 %17, 1
  %19 = and i8 %18, 1
  %20 = xor i8 %19, %16
  store volatile i8 %20, ptr @SPI_IN, align 1, !tbaa !2
  %21 = tail call i8 @llvm.fshl.i8(i8 %15, i8 %15, i8 1)
  store i8 %21, ptr @miso_pattern, align 1, !tbaa !2
  %22 = shl i8 %5, 1
  %23 = load volatile i8, ptr @SPI_IN, align 1, !tbaa !2
  %24 = and i8 %23, 1
  %25 = or i8 %24, %22
  %26 = load volatile i8, ptr @P1, align 1, !tbaa !2
  %27 = and i8 %26, -2
  store volatile i8 %27, ptr @P1, align 1, !tbaa !2
  %28 = add nuw nsw i8 %4, 1
  %29 = icmp eq i8 %28, 8
  br i1 %29, label %2, label %3, !llvm.loop !12
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_dec(i32 noundef %0) unnamed_addr #0 {
  %2 = alloca [12 x i8], align 1
  %3 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 0
  call void @llvm.lifetime.start.p0(i64 12, ptr nonnull %3) #8
  br label %4

4:                                                ; preds = %4, %1
  %5 = phi i16 [ 0, %1 ], [ %13, %4 ]
  %6 = phi i32 [ %0, %1 ], [ %8, %4 ]
  %7 = freeze i32 %6
  %8 = udiv i32 %7, 10
  %9 = mul i32 %8, 10
  %10 = sub i32 %7, %9
  %11 = trunc i32 %10 to i8
  %12 = or i8 %11, 48
  %13 = add nuw nsw i16 %5, 1
  %14 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 %5
  store i8 %12, ptr %14, align 1, !tbaa !2
  %15 = icmp ult i32 %6, 10
  br i1 %15, label %16, label %4, !llvm.loop !13

16:                                               ; preds = %16, %4
  %17 = phi i16 [ %18, %16 ], [ %13, %4 ]
  %18 = add nsw i16 %17, -1
  %19 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 %18
  %20 = load i8, ptr %19, align 1, !tbaa !2
  %21 = sext i8 %20 to i16
  %22 = tail call i16 @putchar(i16 noundef %21) #7
  %23 = icmp eq i16 %18, 0
  br i1 %23, label %24, label %16, !llvm.loop !14

24:                                               ; preds = %16
  call void @llvm.lifetime.end.p0(i64 12, ptr nonnull %3) #8
  ret void
}

; Function Attrs: nofree noinline norecurse nounwind
define internal fastcc void @peripheral_tick() unnamed_addr #1 {
  %1 = load volatile i8, ptr @ADM0, align 1, !tbaa !2
  %2 = icmp sgt i8 %1, -1
  br i1 %2, label %16, label %3

3:                                                ; preds = %0
  %4 = load i8, ptr @adc_seq, align 1, !tbaa !2
  %5 = add i8 %4, 1
  store i8 %5, ptr @adc_seq, align 1, !tbaa !2
  %6 = icmp ugt i8 %5, 2
  br i1 %6, label %7, label %16

7:                                                ; preds = %3
  store i8 0, ptr @adc_seq, align 1, !tbaa !2
  %8 = load volatile i8, ptr @ADM0, align 1, !tbaa !2
  %9 = and i8 %8, 127
  store volatile i8 %9, ptr @ADM0, align 1, !tbaa !2
  %10 = load volatile i16, ptr @TCR00, align 2, !tbaa !5
  %11 = lshr i16 %10, 3
  %12 = trunc i16 %11 to i8
  %13 = xor i8 %12, 90
  store volatile i8 %13, ptr @ADCR_H, align 1, !tbaa !2
  %14 = load volatile i8, ptr @IF0L, align 1, !tbaa !2
  %15 = or i8 %14, 4
  store volatile i8 %15, ptr @IF0L, align 1, !tbaa !2
  br label %16

16:                                               ; preds = %7, %3, %0
  ret void
}

; Function Attrs: nocallback nofree nosync nounwind speculatable willreturn memory(none)
declare i16 @llvm.fshl.i16(i16, i16, i16) #4

; Function Attrs: nocallback nofree nosync nounwind speculatable willreturn memory(none)
declare i8 @llvm.fshl.i8(i8, i8, i8) #4

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.start.p0(i64 immarg, ptr nocapture) #5

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.end.p0(i64 immarg, ptr nocapture) #5

attributes #0 = { noinline nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #1 = { nofree noinline norecurse nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #2 = { "frame-pointer"="none" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #3 = { nofree noinline nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #4 = { nocallback nofree nosync nounwind speculatable willreturn memory(none) }
attributes #5 = { nocallback nofree nosync nounwind willreturn memory(argmem: readwrite) }
attributes #6 = { nobuiltin "no-builtins" }
attributes #7 = { nobuiltin nounwind "no-builtins" }
attributes #8 = { nounwind }

!llvm.module.flags = !{!0}
!llvm.ident = !{!1}

!0 = !{i32 1, !"wchar_size", i32 2}
!1 = !{!"Debian clang version 14.0.6"}
!2 = !{!3, !3, i64 0}
!3 = !{!"omnipotent char", !4, i64 0}
!4 = !{!"Simple C/C++ TBAA"}
!5 = !{!6, !6, i64 0}
!6 = !{!"short", !3, i64 0}
!7 = distinct !{!7, !8}
!8 = !{!"llvm.loop.mustprogress"}
!9 = distinct !{!9, !8}
!10 = distinct !{!10, !8}
!11 = distinct !{!11, !8}
!12 = distinct !{!12, !8}
!13 = distinct !{!13, !8}
!14 = distinct !{!14, !8}
