; Generated from ringbuf.c by scripts/bench-code.py --regenerate; do not edit.
source_filename = "ringbuf.c"
target triple = "rl78"

%struct.anon = type { [16 x i8], i8, i8 }
%struct.anon.0 = type { [32 x i8], i8, i8, i8 }

@text = internal unnamed_addr constant [100 x i8] c"AT+RESET\0AAT+BAUD=115200\0AAT+NAME=sensor-node-0042-with-a-long-name\0AAT+READ?\0A\0AAT+SLEEP=30\0AAT+VERSION\0A\00", align 1
@tx = internal global %struct.anon zeroinitializer, align 1
@.str = private unnamed_addr constant [7 x i8] c"lines \00", align 1
@lines = internal unnamed_addr global i16 0, align 2
@.str.1 = private unnamed_addr constant [7 x i8] c" long \00", align 1
@long_lines = internal unnamed_addr global i16 0, align 2
@.str.2 = private unnamed_addr constant [7 x i8] c" hash \00", align 1
@line_hash = internal unnamed_addr global i16 0, align 2
@.str.3 = private unnamed_addr constant [7 x i8] c" fill \00", align 1
@.str.4 = private unnamed_addr constant [6 x i8] c" ovf \00", align 1
@rx = internal global %struct.anon.0 zeroinitializer, align 1
@.str.5 = private unnamed_addr constant [5 x i8] c" tx \00", align 1
@tx_count = internal unnamed_addr global i16 0, align 2
@tx_sum = internal unnamed_addr global i16 0, align 2
@.str.6 = private unnamed_addr constant [8 x i8] c" loops \00", align 1
@line_len = internal unnamed_addr global i8 0, align 1
@line_buf = internal unnamed_addr global [24 x i8] zeroinitializer, align 1
@.str.7 = private unnamed_addr constant [17 x i8] c"0123456789abcdef\00", align 1

; Function Attrs: noinline nounwind
define dso_local i16 @main() local_unnamed_addr #0 {
  br label %1

1:                                                ; preds = %65, %0
  %2 = phi i16 [ 0, %0 ], [ %47, %65 ]
  %3 = phi i16 [ 0, %0 ], [ %61, %65 ]
  %4 = phi i32 [ 7, %0 ], [ %38, %65 ]
  %5 = phi i16 [ 0, %0 ], [ %39, %65 ]
  %6 = icmp eq i16 %5, 99
  br i1 %6, label %7, label %17

7:                                                ; preds = %1
  %8 = tail call fastcc zeroext i8 @rb_count_rx() #5
  %9 = icmp eq i8 %8, 0
  br i1 %9, label %13, label %10

10:                                               ; preds = %7
  %11 = mul i32 %4, 1664525
  %12 = add i32 %11, 1013904223
  br label %37

13:                                               ; preds = %7
  %14 = load volatile i8, ptr getelementptr inbounds (%struct.anon, ptr @tx, i16 0, i32 1), align 1, !tbaa !2
  %15 = load volatile i8, ptr getelementptr inbounds (%struct.anon, ptr @tx, i16 0, i32 2), align 1, !tbaa !6
  %16 = icmp eq i8 %14, %15
  br i1 %16, label %70, label %66

17:                                               ; preds = %1
  %18 = mul i32 %4, 1664525
  %19 = add i32 %18, 1013904223
  %20 = lshr i32 %19, 28
  %21 = trunc i32 %20 to i8
  %22 = icmp eq i8 %21, 0
  %23 = select i1 %22, i1 true, i1 %6
  br i1 %23, label %37, label %24

24:                                               ; preds = %24, %17
  %25 = phi i16 [ %33, %24 ], [ %5, %17 ]
  %26 = phi i8 [ %27, %24 ], [ %21, %17 ]
  %27 = add nsw i8 %26, -1
  %28 = getelementptr inbounds [100 x i8], ptr @text, i16 0, i16 %25
  %29 = load i8, ptr %28, align 1, !tbaa !7
  %30 = tail call fastcc zeroext i8 @rb_put_rx(i8 noundef zeroext %29) #5
  %31 = icmp ne i8 %30, 0
  %32 = zext i1 %31 to i16
  %33 = add i16 %25, %32
  %34 = icmp eq i8 %27, 0
  %35 = icmp eq i16 %33, 99
  %36 = select i1 %34, i1 true, i1 %35
  br i1 %36, label %37, label %24, !llvm.loop !8

37:                                               ; preds = %24, %17, %10
  %38 = phi i32 [ %19, %17 ], [ %12, %10 ], [ %19, %24 ]
  %39 = phi i16 [ %5, %17 ], [ 99, %10 ], [ %33, %24 ]
  %40 = tail call fastcc zeroext i8 @rb_count_rx() #5
  %41 = zext i8 %40 to i16
  %42 = icmp ult i16 %2, %41
  br i1 %42, label %43, label %46

43:                                               ; preds = %37
  %44 = tail call fastcc zeroext i8 @rb_count_rx() #5
  %45 = zext i8 %44 to i16
  br label %46

46:                                               ; preds = %43, %37
  %47 = phi i16 [ %45, %43 ], [ %2, %37 ]
  %48 = lshr i32 %38, 24
  %49 = trunc i32 %48 to i8
  %50 = and i8 %49, 7
  %51 = icmp eq i8 %50, 0
  br i1 %51, label %60, label %52

52:                                               ; preds = %57, %46
  %53 = phi i8 [ %54, %57 ], [ %50, %46 ]
  %54 = add nsw i8 %53, -1
  %55 = tail call fastcc signext i16 @rb_get_rx() #5
  %56 = icmp sgt i16 %55, -1
  br i1 %56, label %57, label %60

57:                                               ; preds = %52
  %58 = trunc i16 %55 to i8
  tail call fastcc void @line_byte(i8 noundef zeroext %58) #5
  %59 = icmp eq i8 %54, 0
  br i1 %59, label %60, label %52, !llvm.loop !10

60:                                               ; preds = %57, %52, %46
  %61 = add i16 %3, 1
  %62 = and i16 %61, 1
  %63 = icmp eq i16 %62, 0
  br i1 %63, label %65, label %64

64:                                               ; preds = %60
  tail call fastcc void @tx_isr() #5
  br label %65

65:                                               ; preds = %64, %60
  br label %1, !llvm.loop !11

66:                                               ; preds = %66, %13
  tail call fastcc void @tx_isr() #5
  %67 = load volatile i8, ptr getelementptr inbounds (%struct.anon, ptr @tx, i16 0, i32 1), align 1, !tbaa !2
  %68 = load volatile i8, ptr getelementptr inbounds (%struct.anon, ptr @tx, i16 0, i32 2), align 1, !tbaa !6
  %69 = icmp eq i8 %67, %68
  br i1 %69, label %70, label %66, !llvm.loop !12

70:                                               ; preds = %66, %13
  tail call fastcc void @put_str(ptr noundef @.str) #5
  %71 = load i16, ptr @lines, align 2, !tbaa !13
  %72 = zext i16 %71 to i32
  tail call fastcc void @put_dec(i32 noundef %72) #5
  tail call fastcc void @put_str(ptr noundef @.str.1) #5
  %73 = load i16, ptr @long_lines, align 2, !tbaa !13
  %74 = zext i16 %73 to i32
  tail call fastcc void @put_dec(i32 noundef %74) #5
  tail call fastcc void @put_str(ptr noundef @.str.2) #5
  %75 = load i16, ptr @line_hash, align 2, !tbaa !13
  %76 = zext i16 %75 to i32
  tail call fastcc void @put_hex(i32 noundef %76) #5
  tail call fastcc void @put_str(ptr noundef @.str.3) #5
  %77 = zext i16 %2 to i32
  tail call fastcc void @put_dec(i32 noundef %77) #5
  tail call fastcc void @put_str(ptr noundef @.str.4) #5
  %78 = load i8, ptr getelementptr inbounds (%struct.anon.0, ptr @rx, i16 0, i32 3), align 1, !tbaa !15
  %79 = zext i8 %78 to i32
  tail call fastcc void @put_dec(i32 noundef %79) #5
  tail call fastcc void @put_str(ptr noundef @.str.5) #5
  %80 = load i16, ptr @tx_count, align 2, !tbaa !13
  %81 = zext i16 %80 to i32
  tail call fastcc void @put_dec(i32 noundef %81) #5
  %82 = tail call i16 @putchar(i16 noundef 32) #6
  %83 = load i16, ptr @tx_sum, align 2, !tbaa !13
  %84 = zext i16 %83 to i32
  tail call fastcc void @put_hex(i32 noundef %84) #5
  tail call fastcc void @put_str(ptr noundef @.str.6) #5
  %85 = zext i16 %3 to i32
  tail call fastcc void @put_dec(i32 noundef %85) #5
  tail call fastcc void @put_nl() #5
  ret i16 0
}

; Function Attrs: mustprogress nofree noinline norecurse nounwind willreturn
define internal fastcc zeroext i8 @rb_count_rx() unnamed_addr #1 {
  %1 = load volatile i8, ptr getelementptr inbounds (%struct.anon.0, ptr @rx, i16 0, i32 1), align 1, !tbaa !17
  %2 = load volatile i8, ptr getelementptr inbounds (%struct.anon.0, ptr @rx, i16 0, i32 2), align 1, !tbaa !18
  %3 = sub i8 %1, %2
  %4 = and i8 %3, 31
  ret i8 %4
}

; Function Attrs: nofree noinline norecurse nounwind
define internal fastcc zeroext i8 @rb_put_rx(i8 noundef zeroext %0) unnamed_addr #2 {
  %2 = load volatile i8, ptr getelementptr inbounds (%struct.anon.0, ptr @rx, i16 0, i32 1), align 1, !tbaa !17
  %3 = add i8 %2, 1
  %4 = and i8 %3, 31
  %5 = load volatile i8, ptr getelementptr inbounds (%struct.anon.0, ptr @rx, i16 0, i32 2), align 1, !tbaa !18
  %6 = icmp eq i8 %4, %5
  br i1 %6, label %7, label %10

7:                                                ; preds = %1
  %8 = load i8, ptr getelementptr inbounds (%struct.anon.0, ptr @rx, i16 0, i32 3), align 1, !tbaa !15
  %9 = add i8 %8, 1
  store i8 %9, ptr getelementptr inbounds (%struct.anon.0, ptr @rx, i16 0, i32 3), align 1, !tbaa !15
  br label %14

10:                                               ; preds = %1
  %11 = load volatile i8, ptr getelementptr inbounds (%struct.anon.0, ptr @rx, i16 0, i32 1), align 1, !tbaa !17
  %12 = zext i8 %11 to i16
  %13 = getelementptr inbounds %struct.anon.0, ptr @rx, i16 0, i32 0, i16 %12
  store i8 %0, ptr %13, align 1, !tbaa !7
  store volatile i8 %4, ptr getelementptr inbounds (%struct.anon.0, ptr @rx, i16 0, i32 1), align 1, !tbaa !17
  br label %14

14:                                               ; preds = %10, %7
  %15 = phi i8 [ 0, %7 ], [ 1, %10 ]
  ret i8 %15
}

; Function Attrs: nofree noinline norecurse nounwind
define internal fastcc signext i16 @rb_get_rx() unnamed_addr #2 {
  %1 = load volatile i8, ptr getelementptr inbounds (%struct.anon.0, ptr @rx, i16 0, i32 1), align 1, !tbaa !17
  %2 = load volatile i8, ptr getelementptr inbounds (%struct.anon.0, ptr @rx, i16 0, i32 2), align 1, !tbaa !18
  %3 = icmp eq i8 %1, %2
  br i1 %3, label %13, label %4

4:                                                ; preds = %0
  %5 = load volatile i8, ptr getelementptr inbounds (%struct.anon.0, ptr @rx, i16 0, i32 2), align 1, !tbaa !18
  %6 = zext i8 %5 to i16
  %7 = getelementptr inbounds %struct.anon.0, ptr @rx, i16 0, i32 0, i16 %6
  %8 = load i8, ptr %7, align 1, !tbaa !7
  %9 = load volatile i8, ptr getelementptr inbounds (%struct.anon.0, ptr @rx, i16 0, i32 2), align 1, !tbaa !18
  %10 = add i8 %9, 1
  %11 = and i8 %10, 31
  store volatile i8 %11, ptr getelementptr inbounds (%struct.anon.0, ptr @rx, i16 0, i32 2), align 1, !tbaa !18
  %12 = zext i8 %8 to i16
  br label %13

13:                                               ; preds = %4, %0
  %14 = phi i16 [ %12, %4 ], [ -1, %0 ]
  ret i16 %14
}

; Function Attrs: nofree noinline norecurse nounwind
define internal fastcc void @line_byte(i8 noundef zeroext %0) unnamed_addr #2 {
  %2 = icmp eq i8 %0, 10
  %3 = load i8, ptr @line_len, align 1, !tbaa !7
  %4 = icmp ult i8 %3, 24
  br i1 %2, label %5, label %38

5:                                                ; preds = %1
  %6 = select i1 %4, i8 %3, i8 24
  %7 = icmp eq i8 %6, 0
  br i1 %7, label %10, label %8

8:                                                ; preds = %5
  %9 = zext i8 %6 to i16
  br label %21

10:                                               ; preds = %21, %5
  %11 = phi i16 [ 5381, %5 ], [ %28, %21 ]
  %12 = load i16, ptr @line_hash, align 2, !tbaa !13
  %13 = xor i16 %12, %11
  store i16 %13, ptr @line_hash, align 2, !tbaa !13
  %14 = load i16, ptr @lines, align 2, !tbaa !13
  %15 = add i16 %14, 1
  store i16 %15, ptr @lines, align 2, !tbaa !13
  store i8 0, ptr @line_len, align 1, !tbaa !7
  %16 = urem i16 %15, 10
  %17 = trunc i16 %16 to i8
  %18 = or i8 %17, 48
  %19 = tail call fastcc zeroext i8 @tx_put(i8 noundef zeroext %18) #5
  %20 = icmp eq i8 %19, 0
  br i1 %20, label %31, label %48

21:                                               ; preds = %21, %8
  %22 = phi i16 [ 0, %8 ], [ %29, %21 ]
  %23 = phi i16 [ 5381, %8 ], [ %28, %21 ]
  %24 = mul i16 %23, 33
  %25 = getelementptr inbounds [24 x i8], ptr @line_buf, i16 0, i16 %22
  %26 = load i8, ptr %25, align 1, !tbaa !7
  %27 = zext i8 %26 to i16
  %28 = xor i16 %24, %27
  %29 = add nuw nsw i16 %22, 1
  %30 = icmp eq i16 %29, %9
  br i1 %30, label %10, label %21, !llvm.loop !19

31:                                               ; preds = %31, %10
  tail call fastcc void @tx_isr() #5
  %32 = load i16, ptr @lines, align 2, !tbaa !13
  %33 = urem i16 %32, 10
  %34 = trunc i16 %33 to i8
  %35 = or i8 %34, 48
  %36 = tail call fastcc zeroext i8 @tx_put(i8 noundef zeroext %35) #5
  %37 = icmp eq i8 %36, 0
  br i1 %37, label %31, label %48, !llvm.loop !20

38:                                               ; preds = %1
  br i1 %4, label %39, label %43

39:                                               ; preds = %38
  %40 = zext i8 %3 to i16
  %41 = add nuw nsw i8 %3, 1
  store i8 %41, ptr @line_len, align 1, !tbaa !7
  %42 = getelementptr inbounds [24 x i8], ptr @line_buf, i16 0, i16 %40
  store i8 %0, ptr %42, align 1, !tbaa !7
  br label %48

43:                                               ; preds = %38
  %44 = icmp eq i8 %3, 24
  br i1 %44, label %45, label %48

45:                                               ; preds = %43
  %46 = load i16, ptr @long_lines, align 2, !tbaa !13
  %47 = add i16 %46, 1
  store i16 %47, ptr @long_lines, align 2, !tbaa !13
  store i8 25, ptr @line_len, align 1, !tbaa !7
  br label %48

48:                                               ; preds = %45, %43, %39, %31, %10
  ret void
}

; Function Attrs: nofree noinline norecurse nounwind
define internal fastcc void @tx_isr() unnamed_addr #2 {
  %1 = load volatile i8, ptr getelementptr inbounds (%struct.anon, ptr @tx, i16 0, i32 1), align 1, !tbaa !2
  %2 = load volatile i8, ptr getelementptr inbounds (%struct.anon, ptr @tx, i16 0, i32 2), align 1, !tbaa !6
  %3 = icmp eq i8 %1, %2
  br i1 %3, label %18, label %4

4:                                                ; preds = %0
  %5 = load volatile i8, ptr getelementptr inbounds (%struct.anon, ptr @tx, i16 0, i32 2), align 1, !tbaa !6
  %6 = zext i8 %5 to i16
  %7 = getelementptr inbounds %struct.anon, ptr @tx, i16 0, i32 0, i16 %6
  %8 = load i8, ptr %7, align 1, !tbaa !7
  %9 = load volatile i8, ptr getelementptr inbounds (%struct.anon, ptr @tx, i16 0, i32 2), align 1, !tbaa !6
  %10 = add i8 %9, 1
  %11 = and i8 %10, 15
  store volatile i8 %11, ptr getelementptr inbounds (%struct.anon, ptr @tx, i16 0, i32 2), align 1, !tbaa !6
  %12 = load i16, ptr @tx_sum, align 2, !tbaa !13
  %13 = mul i16 %12, 31
  %14 = zext i8 %8 to i16
  %15 = add i16 %13, %14
  store i16 %15, ptr @tx_sum, align 2, !tbaa !13
  %16 = load i16, ptr @tx_count, align 2, !tbaa !13
  %17 = add i16 %16, 1
  store i16 %17, ptr @tx_count, align 2, !tbaa !13
  br label %18

18:                                               ; preds = %4, %0
  ret void
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_str(ptr nocapture noundef readonly %0) unnamed_addr #0 {
  %2 = load i8, ptr %0, align 1, !tbaa !7
  %3 = icmp eq i8 %2, 0
  br i1 %3, label %12, label %4

4:                                                ; preds = %4, %1
  %5 = phi i8 [ %10, %4 ], [ %2, %1 ]
  %6 = phi ptr [ %7, %4 ], [ %0, %1 ]
  %7 = getelementptr inbounds i8, ptr %6, i16 1
  %8 = sext i8 %5 to i16
  %9 = tail call i16 @putchar(i16 noundef %8) #6
  %10 = load i8, ptr %7, align 1, !tbaa !7
  %11 = icmp eq i8 %10, 0
  br i1 %11, label %12, label %4, !llvm.loop !21

12:                                               ; preds = %4, %1
  ret void
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_dec(i32 noundef %0) unnamed_addr #0 {
  %2 = alloca [12 x i8], align 1
  %3 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 0
  call void @llvm.lifetime.start.p0(i64 12, ptr nonnull %3) #7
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
  store i8 %12, ptr %14, align 1, !tbaa !7
  %15 = icmp ult i32 %6, 10
  br i1 %15, label %16, label %4, !llvm.loop !22

16:                                               ; preds = %16, %4
  %17 = phi i16 [ %18, %16 ], [ %13, %4 ]
  %18 = add nsw i16 %17, -1
  %19 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 %18
  %20 = load i8, ptr %19, align 1, !tbaa !7
  %21 = sext i8 %20 to i16
  %22 = tail call i16 @putchar(i16 noundef %21) #6
  %23 = icmp eq i16 %18, 0
  br i1 %23, label %24, label %16, !llvm.loop !23

24:                                               ; preds = %16
  call void @llvm.lifetime.end.p0(i64 12, ptr nonnull %3) #7
  ret void
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_hex(i32 noundef %0) unnamed_addr #0 {
  %2 = trunc i32 %0 to i16
  %3 = lshr i16 %2, 12
  %4 = getelementptr inbounds [17 x i8], ptr @.str.7, i16 0, i16 %3
  %5 = load i8, ptr %4, align 1, !tbaa !7
  %6 = sext i8 %5 to i16
  %7 = tail call i16 @putchar(i16 noundef %6) #6
  %8 = trunc i32 %0 to i16
  %9 = lshr i16 %8, 8
  %10 = and i16 %9, 15
  %11 = getelementptr inbounds [17 x i8], ptr @.str.7, i16 0, i16 %10
  %12 = load i8, ptr %11, align 1, !tbaa !7
  %13 = sext i8 %12 to i16
  %14 = tail call i16 @putchar(i16 noundef %13) #6
  %15 = trunc i32 %0 to i16
  %16 = lshr i16 %15, 4
  %17 = and i16 %16, 15
  %18 = getelementptr inbounds [17 x i8], ptr @.str.7, i16 0, i16 %17
  %19 = load i8, ptr %18, align 1, !tbaa !7
  %20 = sext i8 %19 to i16
  %21 = tail call i16 @putchar(i16 noundef %20) #6
  %22 = trunc i32 %0 to i16
  %23 = and i16 %22, 15
  %24 = getelementptr inbounds [17 x i8], ptr @.str.7, i16 0, i16 %23
  %25 = load i8, ptr %24, align 1, !tbaa !7
  %26 = sext i8 %25 to i16
  %27 = tail call i16 @putchar(i16 noundef %26) #6
  ret void
}

declare dso_local i16 @putchar(i16 noundef) local_unnamed_addr #3

; Function Attrs: noinline nounwind
define internal fastcc void @put_nl() unnamed_addr #0 {
  %1 = tail call i16 @putchar(i16 noundef 10) #6
  ret void
}

; Function Attrs: nofree noinline norecurse nounwind
define internal fastcc zeroext i8 @tx_put(i8 noundef zeroext %0) unnamed_addr #2 {
  %2 = load volatile i8, ptr getelementptr inbounds (%struct.anon, ptr @tx, i16 0, i32 1), align 1, !tbaa !2
  %3 = add i8 %2, 1
  %4 = and i8 %3, 15
  %5 = load volatile i8, ptr getelementptr inbounds (%struct.anon, ptr @tx, i16 0, i32 2), align 1, !tbaa !6
  %6 = icmp eq i8 %4, %5
  br i1 %6, label %11, label %7

7:                                                ; preds = %1
  %8 = load volatile i8, ptr getelementptr inbounds (%struct.anon, ptr @tx, i16 0, i32 1), align 1, !tbaa !2
  %9 = zext i8 %8 to i16
  %10 = getelementptr inbounds %struct.anon, ptr @tx, i16 0, i32 0, i16 %9
  store i8 %0, ptr %10, align 1, !tbaa !7
  store volatile i8 %4, ptr getelementptr inbounds (%struct.anon, ptr @tx, i16 0, i32 1), align 1, !tbaa !2
  br label %11

11:                                               ; preds = %7, %1
  %12 = phi i8 [ 1, %7 ], [ 0, %1 ]
  ret i8 %12
}

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.start.p0(i64 immarg, ptr nocapture) #4

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.end.p0(i64 immarg, ptr nocapture) #4

attributes #0 = { noinline nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #1 = { mustprogress nofree noinline norecurse nounwind willreturn "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #2 = { nofree noinline norecurse nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #3 = { "frame-pointer"="none" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #4 = { nocallback nofree nosync nounwind willreturn memory(argmem: readwrite) }
attributes #5 = { nobuiltin "no-builtins" }
attributes #6 = { nobuiltin nounwind "no-builtins" }
attributes #7 = { nounwind }

!llvm.module.flags = !{!0}
!llvm.ident = !{!1}

!0 = !{i32 1, !"wchar_size", i32 2}
!1 = !{!"Debian clang version 14.0.6"}
!2 = !{!3, !4, i64 16}
!3 = !{!"", !4, i64 0, !4, i64 16, !4, i64 17}
!4 = !{!"omnipotent char", !5, i64 0}
!5 = !{!"Simple C/C++ TBAA"}
!6 = !{!3, !4, i64 17}
!7 = !{!4, !4, i64 0}
!8 = distinct !{!8, !9}
!9 = !{!"llvm.loop.mustprogress"}
!10 = distinct !{!10, !9}
!11 = distinct !{!11, !9}
!12 = distinct !{!12, !9}
!13 = !{!14, !14, i64 0}
!14 = !{!"short", !4, i64 0}
!15 = !{!16, !4, i64 34}
!16 = !{!"", !4, i64 0, !4, i64 32, !4, i64 33, !4, i64 34}
!17 = !{!16, !4, i64 32}
!18 = !{!16, !4, i64 33}
!19 = distinct !{!19, !9}
!20 = distinct !{!20, !9}
!21 = distinct !{!21, !9}
!22 = distinct !{!22, !9}
!23 = distinct !{!23, !9}
