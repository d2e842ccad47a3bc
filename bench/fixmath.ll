; Generated from fixmath.c by scripts/bench-code.py --regenerate; do not edit.
source_filename = "fixmath.c"
target triple = "rl78"

@.str = private unnamed_addr constant [5 x i8] c"sqrt\00", align 1
@.str.1 = private unnamed_addr constant [7 x i8] c"cordic\00", align 1
@.str.2 = private unnamed_addr constant [5 x i8] c"temp\00", align 1
@.str.3 = private unnamed_addr constant [4 x i8] c"div\00", align 1
@.str.4 = private unnamed_addr constant [4 x i8] c"avg\00", align 1
@atan_tab = internal unnamed_addr constant [12 x i16] [i16 3217, i16 1899, i16 1003, i16 509, i16 256, i16 128, i16 64, i16 32, i16 16, i16 8, i16 4, i16 2], align 2
@pt_tab = internal unnamed_addr constant [9 x i16] [i16 803, i16 901, i16 1000, i16 1097, i16 1194, i16 1291, i16 1385, i16 1479, i16 1573], align 2
@.str.5 = private unnamed_addr constant [17 x i8] c"0123456789abcdef\00", align 1
@avg_buf = internal unnamed_addr global [8 x i32] zeroinitializer, align 2
@avg_i = internal unnamed_addr global i8 0, align 1
@avg_sum = internal unnamed_addr global i32 0, align 2
@avg_n = internal unnamed_addr global i8 0, align 1

; Function Attrs: noinline nounwind
define dso_local i16 @main() local_unnamed_addr #0 {
  %1 = alloca i16, align 2
  %2 = alloca i16, align 2
  %3 = alloca i16, align 2
  tail call fastcc void @put_str(ptr noundef @.str) #7
  %4 = tail call i16 @putchar(i16 noundef 32) #8
  %5 = tail call fastcc zeroext i16 @isqrt32(i32 noundef 0) #7
  %6 = zext i16 %5 to i32
  tail call fastcc void @put_dec(i32 noundef %6) #7
  %7 = tail call i16 @putchar(i16 noundef 32) #8
  %8 = tail call fastcc zeroext i16 @isqrt32(i32 noundef 1) #7
  %9 = zext i16 %8 to i32
  tail call fastcc void @put_dec(i32 noundef %9) #7
  %10 = tail call i16 @putchar(i16 noundef 32) #8
  %11 = tail call fastcc zeroext i16 @isqrt32(i32 noundef 2) #7
  %12 = zext i16 %11 to i32
  tail call fastcc void @put_dec(i32 noundef %12) #7
  %13 = tail call i16 @putchar(i16 noundef 32) #8
  %14 = tail call fastcc zeroext i16 @isqrt32(i32 noundef 99) #7
  %15 = zext i16 %14 to i32
  tail call fastcc void @put_dec(i32 noundef %15) #7
  %16 = tail call i16 @putchar(i16 noundef 32) #8
  %17 = tail call fastcc zeroext i16 @isqrt32(i32 noundef 100) #7
  %18 = zext i16 %17 to i32
  tail call fastcc void @put_dec(i32 noundef %18) #7
  %19 = tail call i16 @putchar(i16 noundef 32) #8
  %20 = tail call fastcc zeroext i16 @isqrt32(i32 noundef 65535) #7
  %21 = zext i16 %20 to i32
  tail call fastcc void @put_dec(i32 noundef %21) #7
  %22 = tail call i16 @putchar(i16 noundef 32) #8
  %23 = tail call fastcc zeroext i16 @isqrt32(i32 noundef 65536) #7
  %24 = zext i16 %23 to i32
  tail call fastcc void @put_dec(i32 noundef %24) #7
  %25 = tail call i16 @putchar(i16 noundef 32) #8
  %26 = tail call fastcc zeroext i16 @isqrt32(i32 noundef 1000000) #7
  %27 = zext i16 %26 to i32
  tail call fastcc void @put_dec(i32 noundef %27) #7
  %28 = tail call i16 @putchar(i16 noundef 32) #8
  %29 = tail call fastcc zeroext i16 @isqrt32(i32 noundef 2147483647) #7
  %30 = zext i16 %29 to i32
  tail call fastcc void @put_dec(i32 noundef %30) #7
  %31 = tail call i16 @putchar(i16 noundef 32) #8
  %32 = tail call fastcc zeroext i16 @isqrt32(i32 noundef -1) #7
  %33 = zext i16 %32 to i32
  tail call fastcc void @put_dec(i32 noundef %33) #7
  tail call fastcc void @put_nl() #7
  tail call fastcc void @put_str(ptr noundef @.str.1) #7
  %34 = bitcast ptr %1 to ptr
  %35 = bitcast ptr %2 to ptr
  br label %56

36:                                               ; preds = %56
  tail call fastcc void @put_nl() #7
  tail call fastcc void @put_str(ptr noundef @.str.2) #7
  %37 = tail call i16 @putchar(i16 noundef 32) #8
  %38 = tail call fastcc i32 @pt1000_temp(i32 noundef 12000) #7
  tail call fastcc void @put_dec(i32 noundef %38) #7
  %39 = tail call i16 @putchar(i16 noundef 32) #8
  %40 = tail call fastcc i32 @pt1000_temp(i32 noundef 13750) #7
  tail call fastcc void @put_dec(i32 noundef %40) #7
  %41 = tail call i16 @putchar(i16 noundef 32) #8
  %42 = tail call fastcc i32 @pt1000_temp(i32 noundef 15500) #7
  tail call fastcc void @put_dec(i32 noundef %42) #7
  %43 = tail call i16 @putchar(i16 noundef 32) #8
  %44 = tail call fastcc i32 @pt1000_temp(i32 noundef 17250) #7
  tail call fastcc void @put_dec(i32 noundef %44) #7
  %45 = tail call i16 @putchar(i16 noundef 32) #8
  %46 = tail call fastcc i32 @pt1000_temp(i32 noundef 19000) #7
  tail call fastcc void @put_dec(i32 noundef %46) #7
  %47 = tail call i16 @putchar(i16 noundef 32) #8
  %48 = tail call fastcc i32 @pt1000_temp(i32 noundef 20750) #7
  tail call fastcc void @put_dec(i32 noundef %48) #7
  %49 = tail call i16 @putchar(i16 noundef 32) #8
  %50 = tail call fastcc i32 @pt1000_temp(i32 noundef 22500) #7
  tail call fastcc void @put_dec(i32 noundef %50) #7
  %51 = tail call i16 @putchar(i16 noundef 32) #8
  %52 = tail call fastcc i32 @pt1000_temp(i32 noundef 24250) #7
  tail call fastcc void @put_dec(i32 noundef %52) #7
  %53 = tail call i16 @putchar(i16 noundef 32) #8
  %54 = tail call fastcc i32 @pt1000_temp(i32 noundef 26000) #7
  tail call fastcc void @put_dec(i32 noundef %54) #7
  tail call fastcc void @put_nl() #7
  tail call fastcc void @put_str(ptr noundef @.str.3) #7
  %55 = bitcast ptr %3 to ptr
  br label %67

56:                                               ; preds = %56, %0
  %57 = phi i16 [ -6000, %0 ], [ %64, %56 ]
  call void @llvm.lifetime.start.p0(i64 2, ptr nonnull %34) #9
  call void @llvm.lifetime.start.p0(i64 2, ptr nonnull %35) #9
  call fastcc void @cordic(i16 noundef signext %57, ptr noundef nonnull %1, ptr noundef nonnull %2) #7
  %58 = tail call i16 @putchar(i16 noundef 32) #8
  %59 = load i16, ptr %1, align 2, !tbaa !2
  %60 = sext i16 %59 to i32
  tail call fastcc void @put_dec(i32 noundef %60) #7
  %61 = tail call i16 @putchar(i16 noundef 47) #8
  %62 = load i16, ptr %2, align 2, !tbaa !2
  %63 = sext i16 %62 to i32
  tail call fastcc void @put_dec(i32 noundef %63) #7
  call void @llvm.lifetime.end.p0(i64 2, ptr nonnull %35) #9
  call void @llvm.lifetime.end.p0(i64 2, ptr nonnull %34) #9
  %64 = add nsw i16 %57, 1500
  %65 = icmp slt i16 %57, 4501
  br i1 %65, label %56, label %36, !llvm.loop !6

66:                                               ; preds = %67
  tail call fastcc void @put_nl() #7
  tail call fastcc void @put_str(ptr noundef @.str.4) #7
  br label %78

67:                                               ; preds = %67, %36
  %68 = phi i16 [ 3, %36 ], [ %75, %67 ]
  call void @llvm.lifetime.start.p0(i64 2, ptr nonnull %55) #9
  %69 = call fastcc i32 @udiv32_16(i16 noundef zeroext %68, ptr noundef nonnull %3) #7
  %70 = tail call i16 @putchar(i16 noundef 32) #8
  tail call fastcc void @put_hex(i32 noundef %69) #7
  %71 = tail call i16 @putchar(i16 noundef 58) #8
  %72 = load i16, ptr %3, align 2, !tbaa !2
  %73 = zext i16 %72 to i32
  tail call fastcc void @put_dec(i32 noundef %73) #7
  call void @llvm.lifetime.end.p0(i64 2, ptr nonnull %55) #9
  %74 = mul i16 %68, 7
  %75 = add i16 %74, 1
  %76 = icmp ult i16 %75, -5536
  br i1 %76, label %67, label %66, !llvm.loop !8

77:                                               ; preds = %78
  tail call fastcc void @put_nl() #7
  ret i16 0

78:                                               ; preds = %78, %66
  %79 = phi i8 [ 0, %66 ], [ %88, %78 ]
  %80 = phi i32 [ -100000, %66 ], [ %85, %78 ]
  %81 = zext i8 %79 to i32
  %82 = mul nuw nsw i32 %81, 997
  %83 = mul nuw nsw i32 %82, %81
  %84 = add i32 %80, -15000
  %85 = add i32 %84, %83
  %86 = tail call i16 @putchar(i16 noundef 32) #8
  %87 = tail call fastcc i32 @moving_avg(i32 noundef %85) #7
  tail call fastcc void @put_dec(i32 noundef %87) #7
  %88 = add nuw nsw i8 %79, 1
  %89 = icmp eq i8 %88, 20
  br i1 %89, label %77, label %78, !llvm.loop !9
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_str(ptr nocapture noundef readonly %0) unnamed_addr #0 {
  %2 = load i8, ptr %0, align 1, !tbaa !10
  %3 = icmp eq i8 %2, 0
  br i1 %3, label %12, label %4

4:                                                ; preds = %4, %1
  %5 = phi i8 [ %10, %4 ], [ %2, %1 ]
  %6 = phi ptr [ %7, %4 ], [ %0, %1 ]
  %7 = getelementptr inbounds i8, ptr %6, i16 1
  %8 = sext i8 %5 to i16
  %9 = tail call i16 @putchar(i16 noundef %8) #8
  %10 = load i8, ptr %7, align 1, !tbaa !10
  %11 = icmp eq i8 %10, 0
  br i1 %11, label %12, label %4, !llvm.loop !11

12:                                               ; preds = %4, %1
  ret void
}

declare dso_local i16 @putchar(i16 noundef) local_unnamed_addr #1

; Function Attrs: noinline nounwind
define internal fastcc void @put_dec(i32 noundef %0) unnamed_addr #0 {
  %2 = alloca [12 x i8], align 1
  %3 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 0
  call void @llvm.lifetime.start.p0(i64 12, ptr nonnull %3) #9
  %4 = icmp slt i32 %0, 0
  %5 = sub i32 0, %0
  %6 = select i1 %4, i32 %5, i32 %0
  br i1 %4, label %7, label %9

7:                                                ; preds = %1
  %8 = tail call i16 @putchar(i16 noundef 45) #8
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
  store i8 %18, ptr %20, align 1, !tbaa !10
  %21 = icmp ult i32 %12, 10
  br i1 %21, label %22, label %10, !llvm.loop !12

22:                                               ; preds = %22, %10
  %23 = phi i16 [ %24, %22 ], [ %19, %10 ]
  %24 = add nsw i16 %23, -1
  %25 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 %24
  %26 = load i8, ptr %25, align 1, !tbaa !10
  %27 = sext i8 %26 to i16
  %28 = tail call i16 @putchar(i16 noundef %27) #8
  %29 = icmp eq i16 %24, 0
  br i1 %29, label %30, label %22, !llvm.loop !13

30:                                               ; preds = %22
  call void @llvm.lifetime.end.p0(i64 12, ptr nonnull %3) #9
  ret void
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(none)
define internal fastcc zeroext i16 @isqrt32(i32 noundef %0) unnamed_addr #2 {
  br label %2

2:                                                ; preds = %2, %1
  %3 = phi i32 [ 1073741824, %1 ], [ %5, %2 ]
  %4 = icmp ugt i32 %3, %0
  %5 = lshr i32 %3, 2
  br i1 %4, label %2, label %6, !llvm.loop !14

6:                                                ; preds = %2
  %7 = icmp eq i32 %3, 0
  br i1 %7, label %23, label %8

8:                                                ; preds = %8, %6
  %9 = phi i32 [ %19, %8 ], [ %3, %6 ]
  %10 = phi i32 [ %18, %8 ], [ 0, %6 ]
  %11 = phi i32 [ %16, %8 ], [ %0, %6 ]
  %12 = add nuw i32 %9, %10
  %13 = icmp ult i32 %11, %12
  %14 = lshr i32 %10, 1
  %15 = select i1 %13, i32 0, i32 %12
  %16 = sub i32 %11, %15
  %17 = select i1 %13, i32 0, i32 %9
  %18 = add nuw i32 %17, %14
  %19 = lshr i32 %9, 2
  %20 = icmp ult i32 %9, 4
  br i1 %20, label %21, label %8, !llvm.loop !15

21:                                               ; preds = %8
  %22 = trunc i32 %18 to i16
  br label %23

23:                                               ; preds = %21, %6
  %24 = phi i16 [ 0, %6 ], [ %22, %21 ]
  ret i16 %24
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_nl() unnamed_addr #0 {
  %1 = tail call i16 @putchar(i16 noundef 10) #8
  ret void
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(write)
define internal fastcc void @cordic(i16 noundef signext %0, ptr nocapture noundef writeonly %1, ptr nocapture noundef writeonly %2) unnamed_addr #3 {
  %4 = sext i16 %0 to i32
  br label %8

5:                                                ; preds = %31
  %6 = trunc i32 %33 to i16
  store i16 %6, ptr %1, align 2, !tbaa !2
  %7 = trunc i32 %34 to i16
  store i16 %7, ptr %2, align 2, !tbaa !2
  ret void

8:                                                ; preds = %31, %3
  %9 = phi i16 [ 0, %3 ], [ %35, %31 ]
  %10 = phi i32 [ 2487, %3 ], [ %34, %31 ]
  %11 = phi i32 [ 0, %3 ], [ %33, %31 ]
  %12 = phi i32 [ %4, %3 ], [ %32, %31 ]
  %13 = zext i16 %9 to i32
  %14 = ashr i32 %10, %13
  %15 = ashr i32 %11, %13
  %16 = icmp sgt i32 %12, -1
  br i1 %16, label %17, label %24

17:                                               ; preds = %8
  %18 = sub nsw i32 %10, %15
  %19 = add nsw i32 %14, %11
  %20 = getelementptr inbounds [12 x i16], ptr @atan_tab, i16 0, i16 %9
  %21 = load i16, ptr %20, align 2, !tbaa !2
  %22 = sext i16 %21 to i32
  %23 = sub nsw i32 %12, %22
  br label %31

24:                                               ; preds = %8
  %25 = add nsw i32 %10, %15
  %26 = sub nsw i32 %11, %14
  %27 = getelementptr inbounds [12 x i16], ptr @atan_tab, i16 0, i16 %9
  %28 = load i16, ptr %27, align 2, !tbaa !2
  %29 = sext i16 %28 to i32
  %30 = add nsw i32 %12, %29
  br label %31

31:                                               ; preds = %24, %17
  %32 = phi i32 [ %23, %17 ], [ %30, %24 ]
  %33 = phi i32 [ %19, %17 ], [ %26, %24 ]
  %34 = phi i32 [ %18, %17 ], [ %25, %24 ]
  %35 = add nuw nsw i16 %9, 1
  %36 = icmp eq i16 %35, 12
  br i1 %36, label %5, label %8, !llvm.loop !16
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(none)
define internal fastcc i32 @pt1000_temp(i32 noundef %0) unnamed_addr #2 {
  %2 = lshr i32 %0, 4
  %3 = trunc i32 %2 to i16
  %4 = icmp ult i16 %3, 803
  br i1 %4, label %40, label %5

5:                                                ; preds = %1
  %6 = icmp ult i16 %3, 901
  br i1 %6, label %20, label %7

7:                                                ; preds = %5
  %8 = icmp ult i16 %3, 1000
  br i1 %8, label %20, label %9

9:                                                ; preds = %7
  %10 = icmp ult i16 %3, 1097
  br i1 %10, label %20, label %11

11:                                               ; preds = %9
  %12 = icmp ult i16 %3, 1194
  br i1 %12, label %20, label %13

13:                                               ; preds = %11
  %14 = icmp ult i16 %3, 1291
  br i1 %14, label %20, label %15

15:                                               ; preds = %13
  %16 = icmp ult i16 %3, 1385
  br i1 %16, label %20, label %17

17:                                               ; preds = %15
  %18 = icmp ult i16 %3, 1479
  %19 = select i1 %18, i16 6, i16 7
  br label %20

20:                                               ; preds = %17, %15, %13, %11, %9, %7, %5
  %21 = phi i16 [ 0, %5 ], [ 1, %7 ], [ 2, %9 ], [ 3, %11 ], [ 4, %13 ], [ 5, %15 ], [ %19, %17 ]
  %22 = add nuw nsw i16 %21, 1
  %23 = getelementptr inbounds [9 x i16], ptr @pt_tab, i16 0, i16 %22
  %24 = load i16, ptr %23, align 2, !tbaa !2
  %25 = getelementptr inbounds [9 x i16], ptr @pt_tab, i16 0, i16 %21
  %26 = load i16, ptr %25, align 2, !tbaa !2
  %27 = sub i16 %24, %26
  %28 = zext i16 %26 to i32
  %29 = mul nsw i32 %28, -16
  %30 = add i32 %29, %0
  %31 = mul i32 %30, 6400
  %32 = zext i16 %27 to i32
  %33 = shl nuw nsw i32 %32, 4
  %34 = udiv i32 %31, %33
  %35 = mul nuw nsw i16 %21, 25
  %36 = add nsw i16 %35, -50
  %37 = sext i16 %36 to i32
  %38 = shl nsw i32 %37, 8
  %39 = add nsw i32 %34, %38
  br label %40

40:                                               ; preds = %20, %1
  %41 = phi i32 [ %39, %20 ], [ -12800, %1 ]
  ret i32 %41
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn memory(write)
define internal fastcc i32 @udiv32_16(i16 noundef zeroext %0, ptr nocapture noundef writeonly %1) unnamed_addr #4 {
  %3 = zext i16 %0 to i32
  %4 = udiv i32 -559038737, %3
  %5 = mul i32 %4, %3
  %6 = sub i32 -559038737, %5
  %7 = trunc i32 %6 to i16
  store i16 %7, ptr %1, align 2, !tbaa !2
  ret i32 %4
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_hex(i32 noundef %0) unnamed_addr #0 {
  %2 = lshr i32 %0, 28
  %3 = trunc i32 %2 to i16
  %4 = getelementptr inbounds [17 x i8], ptr @.str.5, i16 0, i16 %3
  %5 = load i8, ptr %4, align 1, !tbaa !10
  %6 = sext i8 %5 to i16
  %7 = tail call i16 @putchar(i16 noundef %6) #8
  %8 = lshr i32 %0, 24
  %9 = trunc i32 %8 to i16
  %10 = and i16 %9, 15
  %11 = getelementptr inbounds [17 x i8], ptr @.str.5, i16 0, i16 %10
  %12 = load i8, ptr %11, align 1, !tbaa !10
  %13 = sext i8 %12 to i16
  %14 = tail call i16 @putchar(i16 noundef %13) #8
  %15 = lshr i32 %0, 20
  %16 = trunc i32 %15 to i16
  %17 = and i16 %16, 15
  %18 = getelementptr inbounds [17 x i8], ptr @.str.5, i16 0, i16 %17
  %19 = load i8, ptr %18, align 1, !tbaa !10
  %20 = sext i8 %19 to i16
  %21 = tail call i16 @putchar(i16 noundef %20) #8
  %22 = lshr i32 %0, 16
  %23 = trunc i32 %22 to i16
  %24 = and i16 %23, 15
  %25 = getelementptr inbounds [17 x i8], ptr @.str.5, i16 0, i16 %24
  %26 = load i8, ptr %25, align 1, !tbaa !10
  %27 = sext i8 %26 to i16
  %28 = tail call i16 @putchar(i16 noundef %27) #8
  %29 = trunc i32 %0 to i16
  %30 = lshr i16 %29, 12
  %31 = getelementptr inbounds [17 x i8], ptr @.str.5, i16 0, i16 %30
  %32 = load i8, ptr %31, align 1, !tbaa !10
  %33 = sext i8 %32 to i16
  %34 = tail call i16 @putchar(i16 noundef %33) #8
  %35 = trunc i32 %0 to i16
  %36 = lshr i16 %35, 8
  %37 = and i16 %36, 15
  %38 = getelementptr inbounds [17 x i8], ptr @.str.5, i16 0, i16 %37
  %39 = load i8, ptr %38, align 1, !tbaa !10
  %40 = sext i8 %39 to i16
  %41 = tail call i16 @putchar(i16 noundef %40) #8
  %42 = trunc i32 %0 to i16
  %43 = lshr i16 %42, 4
  %44 = and i16 %43, 15
  %45 = getelementptr inbounds [17 x i8], ptr @.str.5, i16 0, i16 %44
  %46 = load i8, ptr %45, align 1, !tbaa !10
  %47 = sext i8 %46 to i16
  %48 = tail call i16 @putchar(i16 noundef %47) #8
  %49 = trunc i32 %0 to i16
  %50 = and i16 %49, 15
  %51 = getelementptr inbounds [17 x i8], ptr @.str.5, i16 0, i16 %50
  %52 = load i8, ptr %51, align 1, !tbaa !10
  %53 = sext i8 %52 to i16
  %54 = tail call i16 @putchar(i16 noundef %53) #8
  ret void
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn
define internal fastcc i32 @moving_avg(i32 noundef %0) unnamed_addr #5 {
  %2 = load i8, ptr @avg_i, align 1, !tbaa !10
  %3 = zext i8 %2 to i16
  %4 = getelementptr inbounds [8 x i32], ptr @avg_buf, i16 0, i16 %3
  %5 = load i32, ptr %4, align 2, !tbaa !17
  %6 = load i32, ptr @avg_sum, align 2, !tbaa !17
  %7 = sub nsw i32 %6, %5
  store i32 %0, ptr %4, align 2, !tbaa !17
  %8 = add nsw i32 %7, %0
  store i32 %8, ptr @avg_sum, align 2, !tbaa !17
  %9 = add i8 %2, 1
  %10 = and i8 %9, 7
  store i8 %10, ptr @avg_i, align 1, !tbaa !10
  %11 = load i8, ptr @avg_n, align 1, !tbaa !10
  %12 = icmp ult i8 %11, 8
  br i1 %12, label %13, label %15

13:                                               ; preds = %1
  %14 = add nuw nsw i8 %11, 1
  store i8 %14, ptr @avg_n, align 1, !tbaa !10
  br label %15

15:                                               ; preds = %13, %1
  %16 = phi i8 [ %14, %13 ], [ %11, %1 ]
  %17 = lshr i8 %16, 1
  %18 = zext i8 %17 to i16
  %19 = sub nsw i16 0, %18
  %20 = icmp slt i32 %8, 0
  %21 = select i1 %20, i16 %19, i16 %18
  %22 = sext i16 %21 to i32
  %23 = add nsw i32 %8, %22
  %24 = zext i8 %16 to i32
  %25 = sdiv i32 %23, %24
  ret i32 %25
}

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.start.p0(i64 immarg, ptr nocapture) #6

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.end.p0(i64 immarg, ptr nocapture) #6

attributes #0 = { noinline nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #1 = { "frame-pointer"="none" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #2 = { nofree noinline norecurse nosync nounwind memory(none) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #3 = { nofree noinline norecurse nosync nounwind memory(write) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #4 = { mustprogress nofree noinline norecurse nosync nounwind willreturn memory(write) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #5 = { mustprogress nofree noinline norecurse nosync nounwind willreturn "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #6 = { nocallback nofree nosync nounwind willreturn memory(argmem: readwrite) }
attributes #7 = { nobuiltin "no-builtins" }
attributes #8 = { nobuiltin nounwind "no-builtins" }
attributes #9 = { nounwind }

!llvm.module.flags = !{!0}
!llvm.ident = !{!1}

!0 = !{i32 1, !"wchar_size", i32 2}
!1 = !{!"Debian clang version 14.0.6"}
!2 = !{!3, !3, i64 0}
!3 = !{!"short", !4, i64 0}
!4 = !{!"omnipotent char", !5, i64 0}
!5 = !{!"Simple C/C++ TBAA"}
!6 = distinct !{!6, !7}
!7 = !{!"llvm.loop.mustprogress"}
!8 = distinct !{!8, !7}
!9 = distinct !{!9, !7}
!10 = !{!4, !4, i64 0}
!11 = distinct !{!11, !7}
!12 = distinct !{!12, !7}
!13 = distinct !{!13, !7}
!14 = distinct !{!14, !7}
!15 = distinct !{!15, !7}
!16 = distinct !{!16, !7}
!17 = !{!18, !18, i64 0}
!18 = !{!"long", !4, i64 0}
