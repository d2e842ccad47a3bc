; Generated from protocol.c by scripts/bench-code.py --regenerate; do not edit.
source_filename = "protocol.c"
target triple = "rl78"

%struct.anon = type { i8, i8, i8, i8, i8, i8, i8, [16 x i8] }

@main.w1 = internal constant [8 x i8] c"\00~\01}\02U\0F\AA", align 1
@main.r1 = internal constant [5 x i8] c"\00\01\02\0F\03", align 1
@main.a1 = internal constant [2 x i8] c"\020", align 1
@slen = internal unnamed_addr global i16 0, align 2
@stream = internal unnamed_addr global [400 x i8] zeroinitializer, align 1
@.str = private unnamed_addr constant [5 x i8] c"len \00", align 1
@.str.1 = private unnamed_addr constant [7 x i8] c" good \00", align 1
@good = internal unnamed_addr global i16 0, align 2
@.str.2 = private unnamed_addr constant [6 x i8] c" crc \00", align 1
@bad_crc = internal unnamed_addr global i16 0, align 2
@.str.3 = private unnamed_addr constant [6 x i8] c" len \00", align 1
@bad_len = internal unnamed_addr global i16 0, align 2
@.str.4 = private unnamed_addr constant [6 x i8] c" eof \00", align 1
@bad_eof = internal unnamed_addr global i16 0, align 2
@.str.5 = private unnamed_addr constant [8 x i8] c" other \00", align 1
@not_mine = internal unnamed_addr global i16 0, align 2
@.str.6 = private unnamed_addr constant [5 x i8] c"regs\00", align 1
@regs = internal unnamed_addr global [16 x i8] zeroinitializer, align 1
@.str.7 = private unnamed_addr constant [7 x i8] c"reply \00", align 1
@reply_sum = internal unnamed_addr global i16 0, align 2
@rx = internal unnamed_addr global %struct.anon zeroinitializer, align 1
@.str.8 = private unnamed_addr constant [17 x i8] c"0123456789abcdef\00", align 1

; Function Attrs: noinline nounwind
define dso_local i16 @main() local_unnamed_addr #0 {
  %1 = alloca [2 x i8], align 1
  tail call fastcc void @send(i8 noundef zeroext 18, i8 noundef zeroext 1, ptr noundef @main.w1, i8 noundef zeroext 8, i8 noundef zeroext 0) #6
  tail call fastcc void @send(i8 noundef zeroext 18, i8 noundef zeroext 2, ptr noundef @main.r1, i8 noundef zeroext 5, i8 noundef zeroext 0) #6
  tail call fastcc void @send(i8 noundef zeroext 19, i8 noundef zeroext 4, ptr noundef null, i8 noundef zeroext 0, i8 noundef zeroext 0) #6
  tail call fastcc void @send(i8 noundef zeroext 18, i8 noundef zeroext 3, ptr noundef @main.a1, i8 noundef zeroext 2, i8 noundef zeroext 0) #6
  tail call fastcc void @send(i8 noundef zeroext 18, i8 noundef zeroext 2, ptr noundef @main.r1, i8 noundef zeroext 5, i8 noundef zeroext 1) #6
  tail call fastcc void @put_raw(i8 noundef zeroext 126) #6
  tail call fastcc void @put_raw(i8 noundef zeroext 18) #6
  tail call fastcc void @put_raw(i8 noundef zeroext 2) #6
  tail call fastcc void @put_raw(i8 noundef zeroext 40) #6
  tail call fastcc void @put_raw(i8 noundef zeroext 127) #6
  tail call fastcc void @send(i8 noundef zeroext 18, i8 noundef zeroext 2, ptr noundef @main.r1, i8 noundef zeroext 5, i8 noundef zeroext 0) #6
  tail call fastcc void @send(i8 noundef zeroext 18, i8 noundef zeroext 9, ptr noundef null, i8 noundef zeroext 0, i8 noundef zeroext 0) #6
  tail call fastcc void @put_raw(i8 noundef zeroext 126) #6
  tail call fastcc void @put_raw(i8 noundef zeroext 18) #6
  tail call fastcc void @put_raw(i8 noundef zeroext 127) #6
  %2 = getelementptr inbounds [2 x i8], ptr %1, i16 0, i16 0
  %3 = getelementptr inbounds [2 x i8], ptr %1, i16 0, i16 1
  br label %7

4:                                                ; preds = %7
  %5 = load i16, ptr @slen, align 2, !tbaa !2
  %6 = icmp eq i16 %5, 0
  br i1 %6, label %15, label %78

7:                                                ; preds = %7, %0
  %8 = phi i8 [ 0, %0 ], [ %13, %7 ]
  call void @llvm.lifetime.start.p0(i64 2, ptr nonnull %2) #7
  %9 = mul nuw nsw i8 %8, 5
  store i8 %9, ptr %2, align 1, !tbaa !6
  %10 = mul i8 %8, 37
  store i8 %10, ptr %3, align 1, !tbaa !6
  %11 = urem i8 %8, 3
  %12 = add nuw nsw i8 %11, 1
  call fastcc void @send(i8 noundef zeroext 18, i8 noundef zeroext %12, ptr noundef nonnull %2, i8 noundef zeroext 2, i8 noundef zeroext 0) #6
  call void @llvm.lifetime.end.p0(i64 2, ptr nonnull %2) #7
  %13 = add nuw nsw i8 %8, 1
  %14 = icmp eq i8 %13, 12
  br i1 %14, label %4, label %7, !llvm.loop !7

15:                                               ; preds = %78, %4
  tail call fastcc void @put_str(ptr noundef @.str) #6
  %16 = load i16, ptr @slen, align 2, !tbaa !2
  %17 = zext i16 %16 to i32
  tail call fastcc void @put_dec(i32 noundef %17) #6
  tail call fastcc void @put_str(ptr noundef @.str.1) #6
  %18 = load i16, ptr @good, align 2, !tbaa !2
  %19 = zext i16 %18 to i32
  tail call fastcc void @put_dec(i32 noundef %19) #6
  tail call fastcc void @put_str(ptr noundef @.str.2) #6
  %20 = load i16, ptr @bad_crc, align 2, !tbaa !2
  %21 = zext i16 %20 to i32
  tail call fastcc void @put_dec(i32 noundef %21) #6
  tail call fastcc void @put_str(ptr noundef @.str.3) #6
  %22 = load i16, ptr @bad_len, align 2, !tbaa !2
  %23 = zext i16 %22 to i32
  tail call fastcc void @put_dec(i32 noundef %23) #6
  tail call fastcc void @put_str(ptr noundef @.str.4) #6
  %24 = load i16, ptr @bad_eof, align 2, !tbaa !2
  %25 = zext i16 %24 to i32
  tail call fastcc void @put_dec(i32 noundef %25) #6
  tail call fastcc void @put_str(ptr noundef @.str.5) #6
  %26 = load i16, ptr @not_mine, align 2, !tbaa !2
  %27 = zext i16 %26 to i32
  tail call fastcc void @put_dec(i32 noundef %27) #6
  tail call fastcc void @put_nl() #6
  tail call fastcc void @put_str(ptr noundef @.str.6) #6
  %28 = tail call i16 @putchar(i16 noundef 32) #8
  %29 = load i8, ptr @regs, align 1, !tbaa !6
  %30 = zext i8 %29 to i32
  tail call fastcc void @put_hex(i32 noundef %30, i16 noundef 2) #6
  %31 = tail call i16 @putchar(i16 noundef 32) #8
  %32 = load i8, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 1), align 1, !tbaa !6
  %33 = zext i8 %32 to i32
  tail call fastcc void @put_hex(i32 noundef %33, i16 noundef 2) #6
  %34 = tail call i16 @putchar(i16 noundef 32) #8
  %35 = load i8, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 2), align 1, !tbaa !6
  %36 = zext i8 %35 to i32
  tail call fastcc void @put_hex(i32 noundef %36, i16 noundef 2) #6
  %37 = tail call i16 @putchar(i16 noundef 32) #8
  %38 = load i8, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 3), align 1, !tbaa !6
  %39 = zext i8 %38 to i32
  tail call fastcc void @put_hex(i32 noundef %39, i16 noundef 2) #6
  %40 = tail call i16 @putchar(i16 noundef 32) #8
  %41 = load i8, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 4), align 1, !tbaa !6
  %42 = zext i8 %41 to i32
  tail call fastcc void @put_hex(i32 noundef %42, i16 noundef 2) #6
  %43 = tail call i16 @putchar(i16 noundef 32) #8
  %44 = load i8, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 5), align 1, !tbaa !6
  %45 = zext i8 %44 to i32
  tail call fastcc void @put_hex(i32 noundef %45, i16 noundef 2) #6
  %46 = tail call i16 @putchar(i16 noundef 32) #8
  %47 = load i8, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 6), align 1, !tbaa !6
  %48 = zext i8 %47 to i32
  tail call fastcc void @put_hex(i32 noundef %48, i16 noundef 2) #6
  %49 = tail call i16 @putchar(i16 noundef 32) #8
  %50 = load i8, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 7), align 1, !tbaa !6
  %51 = zext i8 %50 to i32
  tail call fastcc void @put_hex(i32 noundef %51, i16 noundef 2) #6
  %52 = tail call i16 @putchar(i16 noundef 32) #8
  %53 = load i8, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 8), align 1, !tbaa !6
  %54 = zext i8 %53 to i32
  tail call fastcc void @put_hex(i32 noundef %54, i16 noundef 2) #6
  %55 = tail call i16 @putchar(i16 noundef 32) #8
  %56 = load i8, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 9), align 1, !tbaa !6
  %57 = zext i8 %56 to i32
  tail call fastcc void @put_hex(i32 noundef %57, i16 noundef 2) #6
  %58 = tail call i16 @putchar(i16 noundef 32) #8
  %59 = load i8, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 10), align 1, !tbaa !6
  %60 = zext i8 %59 to i32
  tail call fastcc void @put_hex(i32 noundef %60, i16 noundef 2) #6
  %61 = tail call i16 @putchar(i16 noundef 32) #8
  %62 = load i8, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 11), align 1, !tbaa !6
  %63 = zext i8 %62 to i32
  tail call fastcc void @put_hex(i32 noundef %63, i16 noundef 2) #6
  %64 = tail call i16 @putchar(i16 noundef 32) #8
  %65 = load i8, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 12), align 1, !tbaa !6
  %66 = zext i8 %65 to i32
  tail call fastcc void @put_hex(i32 noundef %66, i16 noundef 2) #6
  %67 = tail call i16 @putchar(i16 noundef 32) #8
  %68 = load i8, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 13), align 1, !tbaa !6
  %69 = zext i8 %68 to i32
  tail call fastcc void @put_hex(i32 noundef %69, i16 noundef 2) #6
  %70 = tail call i16 @putchar(i16 noundef 32) #8
  %71 = load i8, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 14), align 1, !tbaa !6
  %72 = zext i8 %71 to i32
  tail call fastcc void @put_hex(i32 noundef %72, i16 noundef 2) #6
  %73 = tail call i16 @putchar(i16 noundef 32) #8
  %74 = load i8, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 15), align 1, !tbaa !6
  %75 = zext i8 %74 to i32
  tail call fastcc void @put_hex(i32 noundef %75, i16 noundef 2) #6
  tail call fastcc void @put_nl() #6
  tail call fastcc void @put_str(ptr noundef @.str.7) #6
  %76 = load i16, ptr @reply_sum, align 2, !tbaa !2
  %77 = zext i16 %76 to i32
  tail call fastcc void @put_hex(i32 noundef %77, i16 noundef 4) #6
  tail call fastcc void @put_nl() #6
  ret i16 0

78:                                               ; preds = %78, %4
  %79 = phi i16 [ %82, %78 ], [ 0, %4 ]
  %80 = getelementptr inbounds [400 x i8], ptr @stream, i16 0, i16 %79
  %81 = load i8, ptr %80, align 1, !tbaa !6
  tail call fastcc void @receive(i8 noundef zeroext %81) #6
  %82 = add nuw i16 %79, 1
  %83 = icmp eq i16 %82, %5
  br i1 %83, label %15, label %78, !llvm.loop !9
}

; Function Attrs: nofree noinline norecurse nosync nounwind
define internal fastcc void @send(i8 noundef zeroext %0, i8 noundef zeroext %1, ptr nocapture noundef readonly %2, i8 noundef zeroext %3, i8 noundef zeroext %4) unnamed_addr #1 {
  tail call fastcc void @put_raw(i8 noundef zeroext 126) #6
  tail call fastcc void @put_stuffed(i8 noundef zeroext %0) #6
  %6 = tail call fastcc zeroext i8 @crc8(i8 noundef zeroext 0, i8 noundef zeroext %0) #6
  tail call fastcc void @put_stuffed(i8 noundef zeroext %1) #6
  %7 = tail call fastcc zeroext i8 @crc8(i8 noundef zeroext %6, i8 noundef zeroext %1) #6
  tail call fastcc void @put_stuffed(i8 noundef zeroext %3) #6
  %8 = tail call fastcc zeroext i8 @crc8(i8 noundef zeroext %7, i8 noundef zeroext %3) #6
  %9 = icmp eq i8 %3, 0
  br i1 %9, label %12, label %10

10:                                               ; preds = %5
  %11 = zext i8 %3 to i16
  br label %15

12:                                               ; preds = %15, %5
  %13 = phi i8 [ %8, %5 ], [ %21, %15 ]
  %14 = xor i8 %13, %4
  tail call fastcc void @put_stuffed(i8 noundef zeroext %14) #6
  tail call fastcc void @put_raw(i8 noundef zeroext 127) #6
  ret void

15:                                               ; preds = %15, %10
  %16 = phi i16 [ 0, %10 ], [ %22, %15 ]
  %17 = phi i8 [ %8, %10 ], [ %21, %15 ]
  %18 = getelementptr inbounds i8, ptr %2, i16 %16
  %19 = load i8, ptr %18, align 1, !tbaa !6
  tail call fastcc void @put_stuffed(i8 noundef zeroext %19) #6
  %20 = load i8, ptr %18, align 1, !tbaa !6
  %21 = tail call fastcc zeroext i8 @crc8(i8 noundef zeroext %17, i8 noundef zeroext %20) #6
  %22 = add nuw nsw i16 %16, 1
  %23 = icmp eq i16 %22, %11
  br i1 %23, label %12, label %15, !llvm.loop !10
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn
define internal fastcc void @put_raw(i8 noundef zeroext %0) unnamed_addr #2 {
  %2 = load i16, ptr @slen, align 2, !tbaa !2
  %3 = add i16 %2, 1
  store i16 %3, ptr @slen, align 2, !tbaa !2
  %4 = getelementptr inbounds [400 x i8], ptr @stream, i16 0, i16 %2
  store i8 %0, ptr %4, align 1, !tbaa !6
  ret void
}

; Function Attrs: nofree noinline norecurse nosync nounwind
define internal fastcc void @receive(i8 noundef zeroext %0) unnamed_addr #1 {
  %2 = icmp eq i8 %0, 126
  br i1 %2, label %3, label %4

3:                                                ; preds = %1
  store i8 1, ptr @rx, align 1, !tbaa !11
  store i8 0, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 6), align 1, !tbaa !13
  store i8 0, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 1), align 1, !tbaa !14
  br label %71

4:                                                ; preds = %1
  %5 = load i8, ptr @rx, align 1, !tbaa !11
  %6 = icmp eq i8 %5, 0
  br i1 %6, label %71, label %7

7:                                                ; preds = %4
  %8 = icmp eq i8 %0, 125
  br i1 %8, label %9, label %10

9:                                                ; preds = %7
  store i8 1, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 1), align 1, !tbaa !14
  br label %71

10:                                               ; preds = %7
  %11 = load i8, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 1), align 1, !tbaa !14
  %12 = icmp eq i8 %11, 0
  br i1 %12, label %15, label %13

13:                                               ; preds = %10
  %14 = xor i8 %0, 32
  store i8 0, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 1), align 1, !tbaa !14
  br label %22

15:                                               ; preds = %10
  %16 = icmp eq i8 %0, 127
  %17 = icmp ne i8 %5, 6
  %18 = select i1 %16, i1 %17, i1 false
  br i1 %18, label %19, label %22

19:                                               ; preds = %15
  %20 = load i16, ptr @bad_eof, align 2, !tbaa !2
  %21 = add i16 %20, 1
  store i16 %21, ptr @bad_eof, align 2, !tbaa !2
  store i8 0, ptr @rx, align 1, !tbaa !11
  br label %71

22:                                               ; preds = %15, %13
  %23 = phi i8 [ %14, %13 ], [ %0, %15 ]
  switch i8 %5, label %71 [
    i8 1, label %24
    i8 2, label %27
    i8 3, label %30
    i8 4, label %40
    i8 5, label %50
    i8 6, label %57
  ]

24:                                               ; preds = %22
  store i8 %23, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 2), align 1, !tbaa !15
  %25 = load i8, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 6), align 1, !tbaa !13
  %26 = tail call fastcc zeroext i8 @crc8(i8 noundef zeroext %25, i8 noundef zeroext %23) #6
  store i8 %26, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 6), align 1, !tbaa !13
  store i8 2, ptr @rx, align 1, !tbaa !11
  br label %71

27:                                               ; preds = %22
  store i8 %23, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 3), align 1, !tbaa !16
  %28 = load i8, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 6), align 1, !tbaa !13
  %29 = tail call fastcc zeroext i8 @crc8(i8 noundef zeroext %28, i8 noundef zeroext %23) #6
  store i8 %29, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 6), align 1, !tbaa !13
  store i8 3, ptr @rx, align 1, !tbaa !11
  br label %71

30:                                               ; preds = %22
  %31 = load i8, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 6), align 1, !tbaa !13
  %32 = tail call fastcc zeroext i8 @crc8(i8 noundef zeroext %31, i8 noundef zeroext %23) #6
  store i8 %32, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 6), align 1, !tbaa !13
  %33 = icmp ugt i8 %23, 16
  br i1 %33, label %34, label %37

34:                                               ; preds = %30
  %35 = load i16, ptr @bad_len, align 2, !tbaa !2
  %36 = add i16 %35, 1
  store i16 %36, ptr @bad_len, align 2, !tbaa !2
  store i8 0, ptr @rx, align 1, !tbaa !11
  br label %71

37:                                               ; preds = %30
  store i8 %23, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 4), align 1, !tbaa !17
  store i8 0, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 5), align 1, !tbaa !18
  %38 = icmp eq i8 %23, 0
  %39 = select i1 %38, i8 5, i8 4
  store i8 %39, ptr @rx, align 1, !tbaa !11
  br label %71

40:                                               ; preds = %22
  %41 = load i8, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 5), align 1, !tbaa !18
  %42 = add i8 %41, 1
  store i8 %42, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 5), align 1, !tbaa !18
  %43 = zext i8 %41 to i16
  %44 = getelementptr inbounds %struct.anon, ptr @rx, i16 0, i32 7, i16 %43
  store i8 %23, ptr %44, align 1, !tbaa !6
  %45 = load i8, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 6), align 1, !tbaa !13
  %46 = tail call fastcc zeroext i8 @crc8(i8 noundef zeroext %45, i8 noundef zeroext %23) #6
  store i8 %46, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 6), align 1, !tbaa !13
  %47 = load i8, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 4), align 1, !tbaa !17
  %48 = icmp eq i8 %42, %47
  br i1 %48, label %49, label %71

49:                                               ; preds = %40
  store i8 5, ptr @rx, align 1, !tbaa !11
  br label %71

50:                                               ; preds = %22
  %51 = load i8, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 6), align 1, !tbaa !13
  %52 = icmp eq i8 %23, %51
  br i1 %52, label %56, label %53

53:                                               ; preds = %50
  %54 = load i16, ptr @bad_crc, align 2, !tbaa !2
  %55 = add i16 %54, 1
  store i16 %55, ptr @bad_crc, align 2, !tbaa !2
  store i8 0, ptr @rx, align 1, !tbaa !11
  br label %71

56:                                               ; preds = %50
  store i8 6, ptr @rx, align 1, !tbaa !11
  br label %71

57:                                               ; preds = %22
  store i8 0, ptr @rx, align 1, !tbaa !11
  %58 = icmp eq i8 %23, 127
  br i1 %58, label %62, label %59

59:                                               ; preds = %57
  %60 = load i16, ptr @bad_eof, align 2, !tbaa !2
  %61 = add i16 %60, 1
  store i16 %61, ptr @bad_eof, align 2, !tbaa !2
  br label %71

62:                                               ; preds = %57
  %63 = load i8, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 2), align 1, !tbaa !15
  %64 = icmp eq i8 %63, 18
  br i1 %64, label %68, label %65

65:                                               ; preds = %62
  %66 = load i16, ptr @not_mine, align 2, !tbaa !2
  %67 = add i16 %66, 1
  store i16 %67, ptr @not_mine, align 2, !tbaa !2
  br label %71

68:                                               ; preds = %62
  %69 = load i16, ptr @good, align 2, !tbaa !2
  %70 = add i16 %69, 1
  store i16 %70, ptr @good, align 2, !tbaa !2
  tail call fastcc void @handle_frame() #6
  br label %71

71:                                               ; preds = %68, %65, %59, %56, %53, %49, %40, %37, %34, %27, %24, %22, %19, %9, %4, %3
  ret void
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
  br i1 %11, label %12, label %4, !llvm.loop !19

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
  store i8 %12, ptr %14, align 1, !tbaa !6
  %15 = icmp ult i32 %6, 10
  br i1 %15, label %16, label %4, !llvm.loop !20

16:                                               ; preds = %16, %4
  %17 = phi i16 [ %18, %16 ], [ %13, %4 ]
  %18 = add nsw i16 %17, -1
  %19 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 %18
  %20 = load i8, ptr %19, align 1, !tbaa !6
  %21 = sext i8 %20 to i16
  %22 = tail call i16 @putchar(i16 noundef %21) #8
  %23 = icmp eq i16 %18, 0
  br i1 %23, label %24, label %16, !llvm.loop !21

24:                                               ; preds = %16
  call void @llvm.lifetime.end.p0(i64 12, ptr nonnull %3) #7
  ret void
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_nl() unnamed_addr #0 {
  %1 = tail call i16 @putchar(i16 noundef 10) #8
  ret void
}

declare dso_local i16 @putchar(i16 noundef) local_unnamed_addr #3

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
  %13 = load i8, ptr %12, align 1, !tbaa !6
  %14 = sext i8 %13 to i16
  %15 = tail call i16 @putchar(i16 noundef %14) #8
  %16 = icmp ugt i16 %5, 1
  br i1 %16, label %4, label %17, !llvm.loop !22

17:                                               ; preds = %4, %2
  ret void
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn
define internal fastcc void @put_stuffed(i8 noundef zeroext %0) unnamed_addr #2 {
  %2 = icmp sgt i8 %0, 124
  br i1 %2, label %3, label %5

3:                                                ; preds = %1
  tail call fastcc void @put_raw(i8 noundef zeroext 125) #6
  %4 = xor i8 %0, 32
  br label %5

5:                                                ; preds = %3, %1
  %6 = phi i8 [ %4, %3 ], [ %0, %1 ]
  tail call fastcc void @put_raw(i8 noundef zeroext %6) #6
  ret void
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(none)
define internal fastcc zeroext i8 @crc8(i8 noundef zeroext %0, i8 noundef zeroext %1) unnamed_addr #4 {
  %3 = xor i8 %1, %0
  %4 = shl i8 %3, 1
  %5 = xor i8 %4, 7
  %6 = icmp slt i8 %3, 0
  %7 = select i1 %6, i8 %5, i8 %4
  %8 = shl i8 %7, 1
  %9 = xor i8 %8, 7
  %10 = icmp slt i8 %7, 0
  %11 = select i1 %10, i8 %9, i8 %8
  %12 = shl i8 %11, 1
  %13 = xor i8 %12, 7
  %14 = icmp slt i8 %11, 0
  %15 = select i1 %14, i8 %13, i8 %12
  %16 = shl i8 %15, 1
  %17 = xor i8 %16, 7
  %18 = icmp slt i8 %15, 0
  %19 = select i1 %18, i8 %17, i8 %16
  %20 = shl i8 %19, 1
  %21 = xor i8 %20, 7
  %22 = icmp slt i8 %19, 0
  %23 = select i1 %22, i8 %21, i8 %20
  %24 = shl i8 %23, 1
  %25 = xor i8 %24, 7
  %26 = icmp slt i8 %23, 0
  %27 = select i1 %26, i8 %25, i8 %24
  %28 = shl i8 %27, 1
  %29 = xor i8 %28, 7
  %30 = icmp slt i8 %27, 0
  %31 = select i1 %30, i8 %29, i8 %28
  %32 = shl i8 %31, 1
  %33 = xor i8 %32, 7
  %34 = icmp slt i8 %31, 0
  %35 = select i1 %34, i8 %33, i8 %32
  ret i8 %35
}

; Function Attrs: nofree noinline norecurse nosync nounwind
define internal fastcc void @handle_frame() unnamed_addr #1 {
  %1 = load i8, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 3), align 1, !tbaa !16
  switch i8 %1, label %47 [
    i8 1, label %8
    i8 2, label %3
    i8 3, label %36
    i8 4, label %2
  ]

2:                                                ; preds = %0
  store i8 0, ptr @regs, align 1, !tbaa !6
  store i8 0, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 1), align 1, !tbaa !6
  store i8 0, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 2), align 1, !tbaa !6
  store i8 0, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 3), align 1, !tbaa !6
  store i8 0, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 4), align 1, !tbaa !6
  store i8 0, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 5), align 1, !tbaa !6
  store i8 0, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 6), align 1, !tbaa !6
  store i8 0, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 7), align 1, !tbaa !6
  store i8 0, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 8), align 1, !tbaa !6
  store i8 0, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 9), align 1, !tbaa !6
  store i8 0, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 10), align 1, !tbaa !6
  store i8 0, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 11), align 1, !tbaa !6
  store i8 0, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 12), align 1, !tbaa !6
  store i8 0, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 13), align 1, !tbaa !6
  store i8 0, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 14), align 1, !tbaa !6
  store i8 0, ptr getelementptr inbounds ([16 x i8], ptr @regs, i16 0, i16 15), align 1, !tbaa !6
  br label %47

3:                                                ; preds = %0
  %4 = load i8, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 4), align 1, !tbaa !17
  %5 = icmp eq i8 %4, 0
  br i1 %5, label %49, label %6

6:                                                ; preds = %3
  %7 = zext i8 %4 to i16
  br label %26

8:                                                ; preds = %0
  %9 = load i8, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 4), align 1, !tbaa !17
  %10 = zext i8 %9 to i16
  %11 = icmp ugt i8 %9, 1
  br i1 %11, label %12, label %47

12:                                               ; preds = %12, %8
  %13 = phi i16 [ %24, %12 ], [ 1, %8 ]
  %14 = phi i16 [ %23, %12 ], [ 0, %8 ]
  %15 = getelementptr inbounds %struct.anon, ptr @rx, i16 0, i32 7, i16 %13
  %16 = load i8, ptr %15, align 1, !tbaa !6
  %17 = getelementptr inbounds %struct.anon, ptr @rx, i16 0, i32 7, i16 %14
  %18 = load i8, ptr %17, align 1, !tbaa !6
  %19 = and i8 %18, 15
  %20 = zext i8 %19 to i16
  %21 = getelementptr inbounds [16 x i8], ptr @regs, i16 0, i16 %20
  store i8 %16, ptr %21, align 1, !tbaa !6
  %22 = add nuw nsw i16 %14, 2
  %23 = and i16 %22, 255
  %24 = add nuw nsw i16 %23, 1
  %25 = icmp ult i16 %24, %10
  br i1 %25, label %12, label %47, !llvm.loop !23

26:                                               ; preds = %26, %6
  %27 = phi i16 [ 0, %6 ], [ %34, %26 ]
  %28 = getelementptr inbounds %struct.anon, ptr @rx, i16 0, i32 7, i16 %27
  %29 = load i8, ptr %28, align 1, !tbaa !6
  %30 = and i8 %29, 15
  %31 = zext i8 %30 to i16
  %32 = getelementptr inbounds [16 x i8], ptr @regs, i16 0, i16 %31
  %33 = load i8, ptr %32, align 1, !tbaa !6
  tail call fastcc void @reply(i8 noundef zeroext %33) #6
  %34 = add nuw nsw i16 %27, 1
  %35 = icmp eq i16 %34, %7
  br i1 %35, label %49, label %26, !llvm.loop !24

36:                                               ; preds = %0
  %37 = load i8, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 4), align 1, !tbaa !17
  %38 = icmp eq i8 %37, 2
  br i1 %38, label %39, label %47

39:                                               ; preds = %36
  %40 = load i8, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 7, i16 1), align 1, !tbaa !6
  %41 = load i8, ptr getelementptr inbounds (%struct.anon, ptr @rx, i16 0, i32 7, i16 0), align 1, !tbaa !6
  %42 = and i8 %41, 15
  %43 = zext i8 %42 to i16
  %44 = getelementptr inbounds [16 x i8], ptr @regs, i16 0, i16 %43
  %45 = load i8, ptr %44, align 1, !tbaa !6
  %46 = add i8 %45, %40
  store i8 %46, ptr %44, align 1, !tbaa !6
  br label %47

47:                                               ; preds = %39, %36, %12, %8, %2, %0
  %48 = phi i8 [ -124, %2 ], [ -127, %8 ], [ -125, %39 ], [ -125, %36 ], [ -18, %0 ], [ -127, %12 ]
  tail call fastcc void @reply(i8 noundef zeroext %48) #6
  br label %49

49:                                               ; preds = %47, %26, %3
  ret void
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn
define internal fastcc void @reply(i8 noundef zeroext %0) unnamed_addr #2 {
  %2 = load i16, ptr @reply_sum, align 2, !tbaa !2
  %3 = mul i16 %2, 3
  %4 = zext i8 %0 to i16
  %5 = add i16 %3, %4
  store i16 %5, ptr @reply_sum, align 2, !tbaa !2
  ret void
}

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.start.p0(i64 immarg, ptr nocapture) #5

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.end.p0(i64 immarg, ptr nocapture) #5

attributes #0 = { noinline nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #1 = { nofree noinline norecurse nosync nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #2 = { mustprogress nofree noinline norecurse nosync nounwind willreturn "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #3 = { "frame-pointer"="none" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #4 = { nofree noinline norecurse nosync nounwind memory(none) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #5 = { nocallback nofree nosync nounwind willreturn memory(argmem: readwrite) }
attributes #6 = { nobuiltin "no-builtins" }
attributes #7 = { nounwind }
attributes #8 = { nobuiltin nounwind "no-builtins" }

!llvm.module.flags = !{!0}
!llvm.ident = !{!1}

!0 = !{i32 1, !"wchar_size", i32 2}
!1 = !{!"Debian clang version 14.0.6"}
!2 = !{!3, !3, i64 0}
!3 = !{!"short", !4, i64 0}
!4 = !{!"omnipotent char", !5, i64 0}
!5 = !{!"Simple C/C++ TBAA"}
!6 = !{!4, !4, i64 0}
!7 = distinct !{!7, !8}
!8 = !{!"llvm.loop.mustprogress"}
!9 = distinct !{!9, !8}
!10 = distinct !{!10, !8}
!11 = !{!12, !4, i64 0}
!12 = !{!"", !4, i64 0, !4, i64 1, !4, i64 2, !4, i64 3, !4, i64 4, !4, i64 5, !4, i64 6, !4, i64 7}
!13 = !{!12, !4, i64 6}
!14 = !{!12, !4, i64 1}
!15 = !{!12, !4, i64 2}
!16 = !{!12, !4, i64 3}
!17 = !{!12, !4, i64 4}
!18 = !{!12, !4, i64 5}
!19 = distinct !{!19, !8}
!20 = distinct !{!20, !8}
!21 = distinct !{!21, !8}
!22 = distinct !{!22, !8}
!23 = distinct !{!23, !8}
!24 = distinct !{!24, !8}
