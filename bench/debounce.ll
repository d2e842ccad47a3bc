; Generated from debounce.c by scripts/bench-code.py --regenerate; do not edit.
source_filename = "debounce.c"
target triple = "rl78"

%struct.timer = type { i32, i16, i8, i16 }

@now = internal unnamed_addr global i32 0, align 2
@state = internal unnamed_addr global i8 0, align 1
@pressed_events = internal unnamed_addr global i8 0, align 1
@hold_ms = internal unnamed_addr global [8 x i16] zeroinitializer, align 2
@released_events = internal unnamed_addr global i8 0, align 1
@long_presses = internal unnamed_addr global i16 0, align 2
@timers = internal unnamed_addr global [6 x %struct.timer] zeroinitializer, align 2
@.str = private unnamed_addr constant [6 x i8] c"keys \00", align 1
@.str.1 = private unnamed_addr constant [7 x i8] c"timers\00", align 1
@.str.2 = private unnamed_addr constant [7 x i8] c" mask \00", align 1
@fired_mask_sum = internal unnamed_addr global i16 0, align 2
@.str.3 = private unnamed_addr constant [6 x i8] c" now \00", align 1
@cnt1 = internal unnamed_addr global i8 0, align 1
@cnt0 = internal unnamed_addr global i8 0, align 1
@.str.4 = private unnamed_addr constant [17 x i8] c"0123456789abcdef\00", align 1

; Function Attrs: noinline nounwind
define dso_local i16 @main() local_unnamed_addr #0 {
  store i32 -1024, ptr @now, align 2, !tbaa !2
  tail call fastcc void @timer_start(i8 noundef zeroext 0, i32 noundef 10, i16 noundef zeroext 10) #7
  tail call fastcc void @timer_start(i8 noundef zeroext 1, i32 noundef 250, i16 noundef zeroext 0) #7
  tail call fastcc void @timer_start(i8 noundef zeroext 2, i32 noundef 1000, i16 noundef zeroext 333) #7
  tail call fastcc void @timer_start(i8 noundef zeroext 3, i32 noundef 5, i16 noundef zeroext 1) #7
  tail call fastcc void @timer_start(i8 noundef zeroext 4, i32 noundef 2000, i16 noundef zeroext 0) #7
  %1 = load i32, ptr @now, align 2, !tbaa !2
  %2 = load i8, ptr @pressed_events, align 1, !tbaa !6
  %3 = load i8, ptr @released_events, align 1, !tbaa !6
  %4 = load i16, ptr @long_presses, align 2, !tbaa !7
  br label %38

5:                                                ; preds = %92
  tail call fastcc void @put_str(ptr noundef @.str) #7
  %6 = load i8, ptr @pressed_events, align 1, !tbaa !6
  %7 = zext i8 %6 to i32
  tail call fastcc void @put_dec(i32 noundef %7) #7
  %8 = tail call i16 @putchar(i16 noundef 32) #8
  %9 = load i8, ptr @released_events, align 1, !tbaa !6
  %10 = zext i8 %9 to i32
  tail call fastcc void @put_dec(i32 noundef %10) #7
  %11 = tail call i16 @putchar(i16 noundef 32) #8
  %12 = load i16, ptr @long_presses, align 2, !tbaa !7
  %13 = zext i16 %12 to i32
  tail call fastcc void @put_dec(i32 noundef %13) #7
  %14 = tail call i16 @putchar(i16 noundef 32) #8
  %15 = load i8, ptr @state, align 1, !tbaa !6
  %16 = zext i8 %15 to i32
  tail call fastcc void @put_hex(i32 noundef %16, i16 noundef 2) #7
  tail call fastcc void @put_nl() #7
  tail call fastcc void @put_str(ptr noundef @.str.1) #7
  %17 = tail call i16 @putchar(i16 noundef 32) #8
  %18 = load i16, ptr getelementptr inbounds ([6 x %struct.timer], ptr @timers, i16 0, i16 0, i32 3), align 2, !tbaa !9
  %19 = zext i16 %18 to i32
  tail call fastcc void @put_dec(i32 noundef %19) #7
  %20 = tail call i16 @putchar(i16 noundef 32) #8
  %21 = load i16, ptr getelementptr inbounds ([6 x %struct.timer], ptr @timers, i16 0, i16 1, i32 3), align 2, !tbaa !9
  %22 = zext i16 %21 to i32
  tail call fastcc void @put_dec(i32 noundef %22) #7
  %23 = tail call i16 @putchar(i16 noundef 32) #8
  %24 = load i16, ptr getelementptr inbounds ([6 x %struct.timer], ptr @timers, i16 0, i16 2, i32 3), align 2, !tbaa !9
  %25 = zext i16 %24 to i32
  tail call fastcc void @put_dec(i32 noundef %25) #7
  %26 = tail call i16 @putchar(i16 noundef 32) #8
  %27 = load i16, ptr getelementptr inbounds ([6 x %struct.timer], ptr @timers, i16 0, i16 3, i32 3), align 2, !tbaa !9
  %28 = zext i16 %27 to i32
  tail call fastcc void @put_dec(i32 noundef %28) #7
  %29 = tail call i16 @putchar(i16 noundef 32) #8
  %30 = load i16, ptr getelementptr inbounds ([6 x %struct.timer], ptr @timers, i16 0, i16 4, i32 3), align 2, !tbaa !9
  %31 = zext i16 %30 to i32
  tail call fastcc void @put_dec(i32 noundef %31) #7
  %32 = tail call i16 @putchar(i16 noundef 32) #8
  %33 = load i16, ptr getelementptr inbounds ([6 x %struct.timer], ptr @timers, i16 0, i16 5, i32 3), align 2, !tbaa !9
  %34 = zext i16 %33 to i32
  tail call fastcc void @put_dec(i32 noundef %34) #7
  tail call fastcc void @put_str(ptr noundef @.str.2) #7
  %35 = load i16, ptr @fired_mask_sum, align 2, !tbaa !7
  %36 = zext i16 %35 to i32
  tail call fastcc void @put_hex(i32 noundef %36, i16 noundef 4) #7
  tail call fastcc void @put_str(ptr noundef @.str.3) #7
  %37 = load i32, ptr @now, align 2, !tbaa !2
  tail call fastcc void @put_hex(i32 noundef %37, i16 noundef 8) #7
  tail call fastcc void @put_nl() #7
  ret i16 0

38:                                               ; preds = %92, %0
  %39 = phi i16 [ %4, %0 ], [ %83, %92 ]
  %40 = phi i8 [ %3, %0 ], [ %84, %92 ]
  %41 = phi i8 [ %2, %0 ], [ %85, %92 ]
  %42 = phi i32 [ %1, %0 ], [ %44, %92 ]
  %43 = phi i16 [ 0, %0 ], [ %93, %92 ]
  %44 = add i32 %42, 1
  store i32 %44, ptr @now, align 2, !tbaa !2
  %45 = sub i32 %44, %1
  %46 = tail call fastcc zeroext i8 @raw_keys(i32 noundef %45) #7
  %47 = tail call fastcc zeroext i8 @debounce(i8 noundef zeroext %46) #7
  %48 = zext i8 %47 to i16
  %49 = load i8, ptr @state, align 1
  %50 = zext i8 %49 to i16
  br label %53

51:                                               ; preds = %82
  %52 = icmp eq i16 %43, 700
  br i1 %52, label %91, label %92

53:                                               ; preds = %82, %38
  %54 = phi i16 [ %39, %38 ], [ %83, %82 ]
  %55 = phi i8 [ %40, %38 ], [ %84, %82 ]
  %56 = phi i8 [ %41, %38 ], [ %85, %82 ]
  %57 = phi i16 [ 0, %38 ], [ %89, %82 ]
  %58 = phi i8 [ %41, %38 ], [ %88, %82 ]
  %59 = phi i8 [ %40, %38 ], [ %87, %82 ]
  %60 = phi i16 [ %39, %38 ], [ %86, %82 ]
  %61 = shl nuw i16 1, %57
  %62 = and i16 %61, %48
  %63 = icmp eq i16 %62, 0
  %64 = and i16 %61, %50
  %65 = icmp eq i16 %64, 0
  br i1 %63, label %77, label %66

66:                                               ; preds = %53
  br i1 %65, label %70, label %67

67:                                               ; preds = %66
  %68 = add i8 %58, 1
  store i8 %68, ptr @pressed_events, align 1, !tbaa !6
  %69 = getelementptr inbounds [8 x i16], ptr @hold_ms, i16 0, i16 %57
  store i16 0, ptr %69, align 2, !tbaa !7
  br label %82

70:                                               ; preds = %66
  %71 = add i8 %59, 1
  store i8 %71, ptr @released_events, align 1, !tbaa !6
  %72 = getelementptr inbounds [8 x i16], ptr @hold_ms, i16 0, i16 %57
  %73 = load i16, ptr %72, align 2, !tbaa !7
  %74 = icmp ugt i16 %73, 499
  br i1 %74, label %75, label %82

75:                                               ; preds = %70
  %76 = add i16 %60, 1
  store i16 %76, ptr @long_presses, align 2, !tbaa !7
  br label %82

77:                                               ; preds = %53
  br i1 %65, label %82, label %78

78:                                               ; preds = %77
  %79 = getelementptr inbounds [8 x i16], ptr @hold_ms, i16 0, i16 %57
  %80 = load i16, ptr %79, align 2, !tbaa !7
  %81 = add i16 %80, 1
  store i16 %81, ptr %79, align 2, !tbaa !7
  br label %82

82:                                               ; preds = %78, %77, %75, %70, %67
  %83 = phi i16 [ %54, %77 ], [ %54, %78 ], [ %54, %67 ], [ %76, %75 ], [ %54, %70 ]
  %84 = phi i8 [ %55, %77 ], [ %55, %78 ], [ %55, %67 ], [ %71, %75 ], [ %71, %70 ]
  %85 = phi i8 [ %56, %77 ], [ %56, %78 ], [ %68, %67 ], [ %56, %75 ], [ %56, %70 ]
  %86 = phi i16 [ %60, %77 ], [ %60, %78 ], [ %60, %67 ], [ %76, %75 ], [ %60, %70 ]
  %87 = phi i8 [ %59, %77 ], [ %59, %78 ], [ %59, %67 ], [ %71, %75 ], [ %71, %70 ]
  %88 = phi i8 [ %58, %77 ], [ %58, %78 ], [ %68, %67 ], [ %58, %75 ], [ %58, %70 ]
  %89 = add nuw nsw i16 %57, 1
  %90 = icmp eq i16 %89, 8
  br i1 %90, label %51, label %53, !llvm.loop !11

91:                                               ; preds = %51
  store i8 0, ptr getelementptr inbounds ([6 x %struct.timer], ptr @timers, i16 0, i16 3, i32 2), align 2, !tbaa !13
  br label %92

92:                                               ; preds = %91, %51
  tail call fastcc void @timers_poll() #7
  %93 = add nuw nsw i16 %43, 1
  %94 = icmp eq i16 %93, 1600
  br i1 %94, label %5, label %38, !llvm.loop !14
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn
define internal fastcc void @timer_start(i8 noundef zeroext %0, i32 noundef %1, i16 noundef zeroext %2) unnamed_addr #1 {
  %4 = load i32, ptr @now, align 2, !tbaa !2
  %5 = add i32 %4, %1
  %6 = zext i8 %0 to i16
  %7 = getelementptr inbounds [6 x %struct.timer], ptr @timers, i16 0, i16 %6, i32 0
  store i32 %5, ptr %7, align 2, !tbaa !15
  %8 = getelementptr inbounds [6 x %struct.timer], ptr @timers, i16 0, i16 %6, i32 1
  store i16 %2, ptr %8, align 2, !tbaa !16
  %9 = getelementptr inbounds [6 x %struct.timer], ptr @timers, i16 0, i16 %6, i32 2
  store i8 1, ptr %9, align 2, !tbaa !13
  ret void
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn
define internal fastcc zeroext i8 @debounce(i8 noundef zeroext %0) unnamed_addr #1 {
  %2 = load i8, ptr @state, align 1, !tbaa !6
  %3 = xor i8 %2, %0
  %4 = load i8, ptr @cnt1, align 1, !tbaa !6
  %5 = load i8, ptr @cnt0, align 1, !tbaa !6
  %6 = xor i8 %5, %4
  %7 = and i8 %6, %3
  store i8 %7, ptr @cnt1, align 1, !tbaa !6
  %8 = xor i8 %5, -1
  %9 = and i8 %3, %8
  store i8 %9, ptr @cnt0, align 1, !tbaa !6
  %10 = or i8 %7, %9
  %11 = xor i8 %10, %3
  %12 = xor i8 %10, %0
  store i8 %12, ptr @state, align 1, !tbaa !6
  ret i8 %11
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn memory(none)
define internal fastcc zeroext i8 @raw_keys(i32 noundef %0) unnamed_addr #2 {
  %2 = add i32 %0, -20
  %3 = icmp ult i32 %2, 380
  %4 = zext i1 %3 to i8
  %5 = add i32 %0, -150
  %6 = icmp ult i32 %5, 1250
  %7 = or i8 %4, 4
  %8 = select i1 %6, i8 %7, i8 %4
  %9 = trunc i32 %0 to i8
  %10 = and i8 %9, -128
  %11 = or i8 %8, %10
  %12 = and i32 %0, -3
  %13 = icmp eq i32 %12, 21
  %14 = and i8 %11, -124
  %15 = select i1 %13, i8 %14, i8 %11
  %16 = icmp eq i32 %12, 400
  %17 = zext i1 %16 to i8
  %18 = or i8 %15, %17
  %19 = add i32 %0, -1400
  %20 = icmp ult i32 %19, 5
  %21 = urem i32 %0, 3
  %22 = icmp eq i32 %21, 0
  %23 = and i1 %20, %22
  %24 = or i8 %18, 4
  %25 = select i1 %23, i8 %24, i8 %18
  ret i8 %25
}

; Function Attrs: nofree noinline norecurse nosync nounwind
define internal fastcc void @timers_poll() unnamed_addr #3 {
  br label %6

1:                                                ; preds = %31
  %2 = load i16, ptr @fired_mask_sum, align 2, !tbaa !7
  %3 = mul i16 %2, 7
  %4 = zext i8 %32 to i16
  %5 = add i16 %3, %4
  store i16 %5, ptr @fired_mask_sum, align 2, !tbaa !7
  ret void

6:                                                ; preds = %31, %0
  %7 = phi i16 [ 0, %0 ], [ %33, %31 ]
  %8 = phi i8 [ 0, %0 ], [ %32, %31 ]
  %9 = getelementptr inbounds [6 x %struct.timer], ptr @timers, i16 0, i16 %7, i32 2
  %10 = load i8, ptr %9, align 2, !tbaa !13
  %11 = icmp eq i8 %10, 0
  br i1 %11, label %31, label %12

12:                                               ; preds = %6
  %13 = getelementptr inbounds [6 x %struct.timer], ptr @timers, i16 0, i16 %7, i32 0
  %14 = load i32, ptr %13, align 2, !tbaa !15
  %15 = tail call fastcc zeroext i8 @expired(i32 noundef %14) #7
  %16 = icmp eq i8 %15, 0
  br i1 %16, label %31, label %17

17:                                               ; preds = %12
  %18 = getelementptr inbounds [6 x %struct.timer], ptr @timers, i16 0, i16 %7, i32 3
  %19 = load i16, ptr %18, align 2, !tbaa !9
  %20 = add i16 %19, 1
  store i16 %20, ptr %18, align 2, !tbaa !9
  %21 = shl nuw i16 1, %7
  %22 = trunc i16 %21 to i8
  %23 = or i8 %8, %22
  %24 = getelementptr inbounds [6 x %struct.timer], ptr @timers, i16 0, i16 %7, i32 1
  %25 = load i16, ptr %24, align 2, !tbaa !16
  %26 = icmp eq i16 %25, 0
  br i1 %26, label %30, label %27

27:                                               ; preds = %17
  %28 = zext i16 %25 to i32
  %29 = add i32 %14, %28
  store i32 %29, ptr %13, align 2, !tbaa !15
  br label %31

30:                                               ; preds = %17
  store i8 0, ptr %9, align 2, !tbaa !13
  br label %31

31:                                               ; preds = %30, %27, %12, %6
  %32 = phi i8 [ %8, %12 ], [ %8, %6 ], [ %23, %30 ], [ %23, %27 ]
  %33 = add nuw nsw i16 %7, 1
  %34 = icmp eq i16 %33, 6
  br i1 %34, label %1, label %6, !llvm.loop !17
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_str(ptr nocapture noundef readonly %0) unnamed_addr #0 {
  %2 = load i8, ptr %0, align 1, !tbaa !6
  %3 = icmp eq i8 %2, 0
  br i1 %3, label %12, label %4

4:                                                ; preds = %4, %1
  %5 = phi i8 [ %10, %4 ], [ %2, %1 ]
  %6 = phi ptr [ %7, %4 ], [ %0, %1 ]
  %7 = getelementptr inbounds i8, ptr %6, i16 1
  %8 = sext i8 %5 to i16
  %9 = tail call i16 @putchar(i16 noundef %8) #8
  %10 = load i8, ptr %7, align 1, !tbaa !6
  %11 = icmp eq i8 %10, 0
  br i1 %11, label %12, label %4, !llvm.loop !18

12:                                               ; preds = %4, %1
  ret void
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_dec(i32 noundef %0) unnamed_addr #0 {
  %2 = alloca [12 x i8], align 1
  %3 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 0
  call void @llvm.lifetime.start.p0(i64 12, ptr nonnull %3) #9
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
  store i8 %12, ptr %14, align 1, !tbaa !6
  %15 = icmp ult i32 %6, 10
  br i1 %15, label %16, label %4, !llvm.loop !19

16:                                               ; preds = %16, %4
  %17 = phi i16 [ %18, %16 ], [ %13, %4 ]
  %18 = add nsw i16 %17, -1
  %19 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 %18
  %20 = load i8, ptr %19, align 1, !tbaa !6
  %21 = sext i8 %20 to i16
  %22 = tail call i16 @putchar(i16 noundef %21) #8
  %23 = icmp eq i16 %18, 0
  br i1 %23, label %24, label %16, !llvm.loop !20

24:                                               ; preds = %16
  call void @llvm.lifetime.end.p0(i64 12, ptr nonnull %3) #9
  ret void
}

declare dso_local i16 @putchar(i16 noundef) local_unnamed_addr #4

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
  %12 = getelementptr inbounds [17 x i8], ptr @.str.4, i16 0, i16 %11
  %13 = load i8, ptr %12, align 1, !tbaa !6
  %14 = sext i8 %13 to i16
  %15 = tail call i16 @putchar(i16 noundef %14) #8
  %16 = icmp ugt i16 %5, 1
  br i1 %16, label %4, label %17, !llvm.loop !21

17:                                               ; preds = %4, %2
  ret void
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_nl() unnamed_addr #0 {
  %1 = tail call i16 @putchar(i16 noundef 10) #8
  ret void
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn memory(read)
define internal fastcc zeroext i8 @expired(i32 noundef %0) unnamed_addr #5 {
  %2 = load i32, ptr @now, align 2, !tbaa !2
  %3 = sub i32 %2, %0
  %4 = lshr i32 %3, 31
  %5 = trunc i32 %4 to i8
  %6 = xor i8 %5, 1
  ret i8 %6
}

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.start.p0(i64 immarg, ptr nocapture) #6

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.end.p0(i64 immarg, ptr nocapture) #6

attributes #0 = { noinline nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #1 = { mustprogress nofree noinline norecurse nosync nounwind willreturn "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #2 = { mustprogress nofree noinline norecurse nosync nounwind willreturn memory(none) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #3 = { nofree noinline norecurse nosync nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #4 = { "frame-pointer"="none" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #5 = { mustprogress nofree noinline norecurse nosync nounwind willreturn memory(read) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #6 = { nocallback nofree nosync nounwind willreturn memory(argmem: readwrite) }
attributes #7 = { nobuiltin "no-builtins" }
attributes #8 = { nobuiltin nounwind "no-builtins" }
attributes #9 = { nounwind }

!llvm.module.flags = !{!0}
!llvm.ident = !{!1}

!0 = !{i32 1, !"wchar_size", i32 2}
!1 = !{!"Debian clang version 14.0.6"}
!2 = !{!3, !3, i64 0}
!3 = !{!"long", !4, i64 0}
!4 = !{!"omnipotent char", !5, i64 0}
!5 = !{!"Simple C/C++ TBAA"}
!6 = !{!4, !4, i64 0}
!7 = !{!8, !8, i64 0}
!8 = !{!"short", !4, i64 0}
!9 = !{!10, !8, i64 8}
!10 = !{!"timer", !3, i64 0, !8, i64 4, !4, i64 6, !8, i64 8}
!11 = distinct !{!11, !12}
!12 = !{!"llvm.loop.mustprogress"}
!13 = !{!10, !4, i64 6}
!14 = distinct !{!14, !12}
!15 = !{!10, !3, i64 0}
!16 = !{!10, !8, i64 4}
!17 = distinct !{!17, !12}
!18 = distinct !{!18, !12}
!19 = distinct !{!19, !12}
!20 = distinct !{!20, !12}
!21 = distinct !{!21, !12}
