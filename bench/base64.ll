; Generated from base64.c by scripts/bench-code.py --regenerate; do not edit.
source_filename = "base64.c"
target triple = "rl78"

@data = internal global [40 x i8] zeroinitializer, align 1
@text = internal global [64 x i8] zeroinitializer, align 1
@back = internal global [48 x i8] zeroinitializer, align 1
@.str = private unnamed_addr constant [5 x i8] c"QUJD\00", align 1
@.str.1 = private unnamed_addr constant [5 x i8] c"QUI=\00", align 1
@.str.2 = private unnamed_addr constant [5 x i8] c"QQ==\00", align 1
@.str.3 = private unnamed_addr constant [5 x i8] c"QU=D\00", align 1
@.str.4 = private unnamed_addr constant [4 x i8] c"QUJ\00", align 1
@.str.5 = private unnamed_addr constant [5 x i8] c"Q!==\00", align 1
@.str.6 = private unnamed_addr constant [9 x i8] c"QQ==QUJD\00", align 1
@.str.7 = private unnamed_addr constant [17 x i8] c"SGVsbG8sIHdvcmxk\00", align 1
@.str.8 = private unnamed_addr constant [6 x i8] c"ihex \00", align 1
@b64 = internal unnamed_addr constant [65 x i8] c"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/\00", align 1
@.str.9 = private unnamed_addr constant [3 x i8] c"  \00", align 1
@.str.10 = private unnamed_addr constant [17 x i8] c"0123456789abcdef\00", align 1

; Function Attrs: noinline nounwind
define dso_local i16 @main() local_unnamed_addr #0 {
  br label %1

1:                                                ; preds = %1, %0
  %2 = phi i16 [ 0, %0 ], [ %8, %1 ]
  %3 = trunc i16 %2 to i8
  %4 = mul i8 %3, 7
  %5 = mul i8 %4, %3
  %6 = add i8 %5, 65
  %7 = getelementptr inbounds [40 x i8], ptr @data, i16 0, i16 %2
  store i8 %6, ptr %7, align 1, !tbaa !2
  %8 = add nuw nsw i16 %2, 1
  %9 = icmp eq i16 %8, 40
  br i1 %9, label %10, label %1, !llvm.loop !5

10:                                               ; preds = %1
  %11 = tail call fastcc zeroext i16 @b64_encode(i16 noundef zeroext 0) #7
  tail call fastcc void @put_str(ptr noundef @text) #7
  %12 = tail call i16 @putchar(i16 noundef 32) #8
  %13 = tail call fastcc zeroext i16 @b64_encode(i16 noundef zeroext 1) #7
  tail call fastcc void @put_str(ptr noundef @text) #7
  %14 = tail call i16 @putchar(i16 noundef 32) #8
  %15 = tail call fastcc zeroext i16 @b64_encode(i16 noundef zeroext 2) #7
  tail call fastcc void @put_str(ptr noundef @text) #7
  %16 = tail call i16 @putchar(i16 noundef 32) #8
  %17 = tail call fastcc zeroext i16 @b64_encode(i16 noundef zeroext 3) #7
  tail call fastcc void @put_str(ptr noundef @text) #7
  %18 = tail call i16 @putchar(i16 noundef 32) #8
  %19 = tail call fastcc zeroext i16 @b64_encode(i16 noundef zeroext 4) #7
  tail call fastcc void @put_str(ptr noundef @text) #7
  %20 = tail call i16 @putchar(i16 noundef 32) #8
  %21 = tail call fastcc zeroext i16 @b64_encode(i16 noundef zeroext 5) #7
  tail call fastcc void @put_str(ptr noundef @text) #7
  %22 = tail call i16 @putchar(i16 noundef 32) #8
  tail call fastcc void @put_nl() #7
  %23 = tail call fastcc zeroext i16 @b64_encode(i16 noundef zeroext 40) #7
  tail call fastcc void @put_str(ptr noundef @text) #7
  %24 = tail call i16 @putchar(i16 noundef 32) #8
  %25 = zext i16 %23 to i32
  tail call fastcc void @put_dec(i32 noundef %25) #7
  tail call fastcc void @put_nl() #7
  %26 = tail call fastcc signext i16 @b64_decode(ptr noundef @text) #7
  %27 = icmp eq i16 %26, 40
  br i1 %27, label %71, label %28

28:                                               ; preds = %71, %10
  %29 = phi i1 [ false, %10 ], [ %77, %71 ]
  %30 = sext i16 %26 to i32
  tail call fastcc void @put_dec(i32 noundef %30) #7
  %31 = tail call i16 @putchar(i16 noundef 32) #8
  %32 = zext i1 %29 to i32
  tail call fastcc void @put_dec(i32 noundef %32) #7
  %33 = tail call i16 @putchar(i16 noundef 32) #8
  %34 = tail call fastcc signext i16 @b64_decode(ptr noundef @.str) #7
  %35 = sext i16 %34 to i32
  tail call fastcc void @put_dec(i32 noundef %35) #7
  %36 = tail call i16 @putchar(i16 noundef 32) #8
  %37 = tail call fastcc signext i16 @b64_decode(ptr noundef @.str.1) #7
  %38 = sext i16 %37 to i32
  tail call fastcc void @put_dec(i32 noundef %38) #7
  %39 = tail call i16 @putchar(i16 noundef 32) #8
  %40 = tail call fastcc signext i16 @b64_decode(ptr noundef @.str.2) #7
  %41 = sext i16 %40 to i32
  tail call fastcc void @put_dec(i32 noundef %41) #7
  %42 = tail call i16 @putchar(i16 noundef 32) #8
  %43 = tail call fastcc signext i16 @b64_decode(ptr noundef @.str.3) #7
  %44 = sext i16 %43 to i32
  tail call fastcc void @put_dec(i32 noundef %44) #7
  %45 = tail call i16 @putchar(i16 noundef 32) #8
  %46 = tail call fastcc signext i16 @b64_decode(ptr noundef @.str.4) #7
  %47 = sext i16 %46 to i32
  tail call fastcc void @put_dec(i32 noundef %47) #7
  %48 = tail call i16 @putchar(i16 noundef 32) #8
  %49 = tail call fastcc signext i16 @b64_decode(ptr noundef @.str.5) #7
  %50 = sext i16 %49 to i32
  tail call fastcc void @put_dec(i32 noundef %50) #7
  %51 = tail call i16 @putchar(i16 noundef 32) #8
  %52 = tail call fastcc signext i16 @b64_decode(ptr noundef @.str.6) #7
  %53 = sext i16 %52 to i32
  tail call fastcc void @put_dec(i32 noundef %53) #7
  %54 = tail call i16 @putchar(i16 noundef 32) #8
  %55 = tail call fastcc signext i16 @b64_decode(ptr noundef @.str.7) #7
  %56 = sext i16 %55 to i32
  tail call fastcc void @put_dec(i32 noundef %56) #7
  tail call fastcc void @put_nl() #7
  tail call fastcc void @hex_dump(ptr noundef @back, i16 noundef zeroext 12, i16 noundef zeroext 8184) #7
  tail call fastcc void @hex_dump(ptr noundef @data, i16 noundef zeroext 19, i16 noundef zeroext 256) #7
  tail call fastcc void @put_str(ptr noundef @.str.8) #7
  %57 = tail call fastcc zeroext i8 @ihex_checksum(i8 noundef zeroext 16, i16 noundef zeroext 256, i8 noundef zeroext 0, ptr noundef nonnull @data) #7
  %58 = zext i8 %57 to i32
  tail call fastcc void @put_hex(i32 noundef %58, i16 noundef 2) #7
  %59 = tail call i16 @putchar(i16 noundef 32) #8
  %60 = tail call fastcc zeroext i8 @ihex_checksum(i8 noundef zeroext 16, i16 noundef zeroext 272, i8 noundef zeroext 0, ptr noundef nonnull getelementptr inbounds ([40 x i8], ptr @data, i16 0, i16 8)) #7
  %61 = zext i8 %60 to i32
  tail call fastcc void @put_hex(i32 noundef %61, i16 noundef 2) #7
  %62 = tail call i16 @putchar(i16 noundef 32) #8
  %63 = tail call fastcc zeroext i8 @ihex_checksum(i8 noundef zeroext 16, i16 noundef zeroext 288, i8 noundef zeroext 0, ptr noundef nonnull getelementptr inbounds ([40 x i8], ptr @data, i16 0, i16 16)) #7
  %64 = zext i8 %63 to i32
  tail call fastcc void @put_hex(i32 noundef %64, i16 noundef 2) #7
  %65 = tail call i16 @putchar(i16 noundef 32) #8
  %66 = tail call fastcc zeroext i8 @ihex_checksum(i8 noundef zeroext 16, i16 noundef zeroext 304, i8 noundef zeroext 0, ptr noundef nonnull getelementptr inbounds ([40 x i8], ptr @data, i16 0, i16 24)) #7
  %67 = zext i8 %66 to i32
  tail call fastcc void @put_hex(i32 noundef %67, i16 noundef 2) #7
  %68 = tail call i16 @putchar(i16 noundef 32) #8
  %69 = tail call fastcc zeroext i8 @ihex_checksum(i8 noundef zeroext 0, i16 noundef zeroext 0, i8 noundef zeroext 1, ptr noundef @data) #7
  %70 = zext i8 %69 to i32
  tail call fastcc void @put_hex(i32 noundef %70, i16 noundef 2) #7
  tail call fastcc void @put_nl() #7
  ret i16 0

71:                                               ; preds = %71, %10
  %72 = phi i16 [ %78, %71 ], [ 0, %10 ]
  %73 = getelementptr inbounds [48 x i8], ptr @back, i16 0, i16 %72
  %74 = load i8, ptr %73, align 1, !tbaa !2
  %75 = getelementptr inbounds [40 x i8], ptr @data, i16 0, i16 %72
  %76 = load i8, ptr %75, align 1, !tbaa !2
  %77 = icmp eq i8 %74, %76
  %78 = add nuw nsw i16 %72, 1
  %79 = icmp ult i16 %72, 39
  %80 = select i1 %77, i1 %79, i1 false
  br i1 %80, label %71, label %28, !llvm.loop !7
}

; Function Attrs: nofree noinline norecurse nosync nounwind
define internal fastcc zeroext i16 @b64_encode(i16 noundef zeroext %0) unnamed_addr #1 {
  %2 = icmp ugt i16 %0, 2
  br i1 %2, label %3, label %48

3:                                                ; preds = %3, %1
  %4 = phi ptr [ %45, %3 ], [ @data, %1 ]
  %5 = phi i16 [ %46, %3 ], [ %0, %1 ]
  %6 = phi i16 [ %43, %3 ], [ 0, %1 ]
  %7 = load i8, ptr %4, align 1, !tbaa !2
  %8 = zext i8 %7 to i32
  %9 = shl nuw nsw i32 %8, 16
  %10 = getelementptr inbounds i8, ptr %4, i16 1
  %11 = load i8, ptr %10, align 1, !tbaa !2
  %12 = zext i8 %11 to i16
  %13 = shl nuw i16 %12, 8
  %14 = zext i16 %13 to i32
  %15 = or i32 %9, %14
  %16 = getelementptr inbounds i8, ptr %4, i16 2
  %17 = load i8, ptr %16, align 1, !tbaa !2
  %18 = zext i8 %17 to i16
  %19 = or i16 %13, %18
  %20 = lshr i32 %8, 2
  %21 = trunc i32 %20 to i16
  %22 = getelementptr inbounds [65 x i8], ptr @b64, i16 0, i16 %21
  %23 = load i8, ptr %22, align 1, !tbaa !2
  %24 = or i16 %6, 1
  %25 = getelementptr inbounds [64 x i8], ptr @text, i16 0, i16 %6
  store i8 %23, ptr %25, align 1, !tbaa !2
  %26 = lshr i32 %15, 12
  %27 = trunc i32 %26 to i16
  %28 = and i16 %27, 63
  %29 = getelementptr inbounds [65 x i8], ptr @b64, i16 0, i16 %28
  %30 = load i8, ptr %29, align 1, !tbaa !2
  %31 = or i16 %6, 2
  %32 = getelementptr inbounds [64 x i8], ptr @text, i16 0, i16 %24
  store i8 %30, ptr %32, align 1, !tbaa !2
  %33 = lshr i16 %19, 6
  %34 = and i16 %33, 63
  %35 = getelementptr inbounds [65 x i8], ptr @b64, i16 0, i16 %34
  %36 = load i8, ptr %35, align 1, !tbaa !2
  %37 = or i16 %6, 3
  %38 = getelementptr inbounds [64 x i8], ptr @text, i16 0, i16 %31
  store i8 %36, ptr %38, align 1, !tbaa !2
  %39 = and i8 %17, 63
  %40 = zext i8 %39 to i16
  %41 = getelementptr inbounds [65 x i8], ptr @b64, i16 0, i16 %40
  %42 = load i8, ptr %41, align 1, !tbaa !2
  %43 = add i16 %6, 4
  %44 = getelementptr inbounds [64 x i8], ptr @text, i16 0, i16 %37
  store i8 %42, ptr %44, align 1, !tbaa !2
  %45 = getelementptr inbounds i8, ptr %4, i16 3
  %46 = add i16 %5, -3
  %47 = icmp ugt i16 %46, 2
  br i1 %47, label %3, label %48, !llvm.loop !8

48:                                               ; preds = %3, %1
  %49 = phi i16 [ 0, %1 ], [ %43, %3 ]
  %50 = phi i16 [ %0, %1 ], [ %46, %3 ]
  %51 = phi ptr [ @data, %1 ], [ %45, %3 ]
  %52 = icmp eq i16 %50, 0
  br i1 %52, label %87, label %53

53:                                               ; preds = %48
  %54 = load i8, ptr %51, align 1, !tbaa !2
  %55 = zext i8 %54 to i16
  %56 = shl nuw i16 %55, 8
  %57 = icmp eq i16 %50, 1
  br i1 %57, label %62, label %58

58:                                               ; preds = %53
  %59 = getelementptr inbounds i8, ptr %51, i16 1
  %60 = load i8, ptr %59, align 1, !tbaa !2
  %61 = zext i8 %60 to i16
  br label %62

62:                                               ; preds = %58, %53
  %63 = phi i16 [ %61, %58 ], [ 0, %53 ]
  %64 = or i16 %63, %56
  %65 = lshr i16 %55, 2
  %66 = getelementptr inbounds [65 x i8], ptr @b64, i16 0, i16 %65
  %67 = load i8, ptr %66, align 1, !tbaa !2
  %68 = or i16 %49, 1
  %69 = getelementptr inbounds [64 x i8], ptr @text, i16 0, i16 %49
  store i8 %67, ptr %69, align 1, !tbaa !2
  %70 = lshr i16 %64, 4
  %71 = and i16 %70, 63
  %72 = getelementptr inbounds [65 x i8], ptr @b64, i16 0, i16 %71
  %73 = load i8, ptr %72, align 1, !tbaa !2
  %74 = or i16 %49, 2
  %75 = getelementptr inbounds [64 x i8], ptr @text, i16 0, i16 %68
  store i8 %73, ptr %75, align 1, !tbaa !2
  br i1 %57, label %81, label %76

76:                                               ; preds = %62
  %77 = shl nuw nsw i16 %63, 2
  %78 = and i16 %77, 60
  %79 = getelementptr inbounds [65 x i8], ptr @b64, i16 0, i16 %78
  %80 = load i8, ptr %79, align 1, !tbaa !2
  br label %81

81:                                               ; preds = %76, %62
  %82 = phi i8 [ %80, %76 ], [ 61, %62 ]
  %83 = or i16 %49, 3
  %84 = getelementptr inbounds [64 x i8], ptr @text, i16 0, i16 %74
  store i8 %82, ptr %84, align 1, !tbaa !2
  %85 = add i16 %49, 4
  %86 = getelementptr inbounds [64 x i8], ptr @text, i16 0, i16 %83
  store i8 61, ptr %86, align 1, !tbaa !2
  br label %87

87:                                               ; preds = %81, %48
  %88 = phi i16 [ %85, %81 ], [ %49, %48 ]
  %89 = getelementptr inbounds [64 x i8], ptr @text, i16 0, i16 %88
  store i8 0, ptr %89, align 1, !tbaa !2
  ret i16 %88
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
  %9 = tail call i16 @putchar(i16 noundef %8) #8
  %10 = load i8, ptr %7, align 1, !tbaa !2
  %11 = icmp eq i8 %10, 0
  br i1 %11, label %12, label %4, !llvm.loop !9

12:                                               ; preds = %4, %1
  ret void
}

declare dso_local i16 @putchar(i16 noundef) local_unnamed_addr #2

; Function Attrs: noinline nounwind
define internal fastcc void @put_nl() unnamed_addr #0 {
  %1 = tail call i16 @putchar(i16 noundef 10) #8
  ret void
}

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
  store i8 %18, ptr %20, align 1, !tbaa !2
  %21 = icmp ult i32 %12, 10
  br i1 %21, label %22, label %10, !llvm.loop !10

22:                                               ; preds = %22, %10
  %23 = phi i16 [ %24, %22 ], [ %19, %10 ]
  %24 = add nsw i16 %23, -1
  %25 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 %24
  %26 = load i8, ptr %25, align 1, !tbaa !2
  %27 = sext i8 %26 to i16
  %28 = tail call i16 @putchar(i16 noundef %27) #8
  %29 = icmp eq i16 %24, 0
  br i1 %29, label %30, label %22, !llvm.loop !11

30:                                               ; preds = %22
  call void @llvm.lifetime.end.p0(i64 12, ptr nonnull %3) #9
  ret void
}

; Function Attrs: nofree noinline nosync nounwind
define internal fastcc signext i16 @b64_decode(ptr nocapture noundef readonly %0) unnamed_addr #3 {
  %2 = load i8, ptr %0, align 1, !tbaa !2
  %3 = icmp eq i8 %2, 0
  br i1 %3, label %72, label %4

4:                                                ; preds = %64, %1
  %5 = phi i8 [ %70, %64 ], [ %2, %1 ]
  %6 = phi ptr [ %69, %64 ], [ %0, %1 ]
  %7 = phi i16 [ %67, %64 ], [ 0, %1 ]
  %8 = tail call fastcc signext i8 @b64_value(i8 noundef signext %5) #7
  %9 = icmp slt i8 %8, 0
  br i1 %9, label %72, label %10

10:                                               ; preds = %4
  %11 = getelementptr inbounds i8, ptr %6, i16 1
  %12 = load i8, ptr %11, align 1, !tbaa !2
  %13 = icmp eq i8 %12, 0
  br i1 %13, label %72, label %14

14:                                               ; preds = %10
  %15 = tail call fastcc signext i8 @b64_value(i8 noundef signext %12) #7
  %16 = icmp slt i8 %15, 0
  br i1 %16, label %72, label %17

17:                                               ; preds = %14
  %18 = getelementptr inbounds i8, ptr %6, i16 2
  %19 = load i8, ptr %18, align 1, !tbaa !2
  %20 = icmp eq i8 %19, 0
  br i1 %20, label %72, label %21

21:                                               ; preds = %17
  %22 = icmp eq i8 %19, 61
  br i1 %22, label %26, label %23

23:                                               ; preds = %21
  %24 = tail call fastcc signext i8 @b64_value(i8 noundef signext %19) #7
  %25 = icmp slt i8 %24, 0
  br i1 %25, label %72, label %26

26:                                               ; preds = %23, %21
  %27 = phi i8 [ %24, %23 ], [ 0, %21 ]
  %28 = phi i8 [ 1, %23 ], [ 2, %21 ]
  %29 = getelementptr inbounds i8, ptr %6, i16 3
  %30 = load i8, ptr %29, align 1, !tbaa !2
  switch i8 %30, label %31 [
    i8 0, label %72
    i8 61, label %35
  ]

31:                                               ; preds = %26
  br i1 %22, label %72, label %32

32:                                               ; preds = %31
  %33 = tail call fastcc signext i8 @b64_value(i8 noundef signext %30) #7
  %34 = icmp slt i8 %33, 0
  br i1 %34, label %72, label %35

35:                                               ; preds = %32, %26
  %36 = phi i8 [ %33, %32 ], [ 0, %26 ]
  %37 = phi i8 [ 0, %32 ], [ %28, %26 ]
  %38 = zext i8 %8 to i32
  %39 = shl nuw nsw i32 %38, 18
  %40 = zext i8 %15 to i32
  %41 = shl nuw nsw i32 %40, 12
  %42 = or i32 %41, %39
  %43 = zext i8 %27 to i16
  %44 = shl nuw nsw i16 %43, 6
  %45 = lshr i32 %42, 16
  %46 = trunc i32 %45 to i8
  %47 = add nuw nsw i16 %7, 1
  %48 = getelementptr inbounds [48 x i8], ptr @back, i16 0, i16 %7
  store i8 %46, ptr %48, align 1, !tbaa !2
  %49 = icmp ult i8 %37, 2
  br i1 %49, label %50, label %58

50:                                               ; preds = %35
  %51 = zext i16 %44 to i32
  %52 = or i32 %41, %51
  %53 = lshr i32 %52, 8
  %54 = trunc i32 %53 to i8
  %55 = add nuw nsw i16 %7, 2
  %56 = getelementptr inbounds [48 x i8], ptr @back, i16 0, i16 %47
  store i8 %54, ptr %56, align 1, !tbaa !2
  %57 = icmp eq i8 %37, 0
  br i1 %57, label %64, label %58

58:                                               ; preds = %50, %35
  %59 = phi i16 [ %55, %50 ], [ %47, %35 ]
  %60 = getelementptr inbounds i8, ptr %6, i16 4
  %61 = load i8, ptr %60, align 1, !tbaa !2
  %62 = icmp eq i8 %61, 0
  %63 = select i1 %62, i16 %59, i16 -1
  br label %72

64:                                               ; preds = %50
  %65 = trunc i16 %44 to i8
  %66 = or i8 %36, %65
  %67 = add nuw nsw i16 %7, 3
  %68 = getelementptr inbounds [48 x i8], ptr @back, i16 0, i16 %55
  store i8 %66, ptr %68, align 1, !tbaa !2
  %69 = getelementptr inbounds i8, ptr %6, i16 4
  %70 = load i8, ptr %69, align 1, !tbaa !2
  %71 = icmp eq i8 %70, 0
  br i1 %71, label %72, label %4, !llvm.loop !12

72:                                               ; preds = %64, %58, %32, %31, %26, %23, %17, %14, %10, %4, %1
  %73 = phi i16 [ 0, %1 ], [ %63, %58 ], [ %67, %64 ], [ -1, %32 ], [ -1, %31 ], [ -1, %26 ], [ -1, %23 ], [ -1, %17 ], [ -1, %14 ], [ -1, %10 ], [ -1, %4 ]
  ret i16 %73
}

; Function Attrs: noinline nounwind
define internal fastcc void @hex_dump(ptr nocapture noundef readonly %0, i16 noundef zeroext %1, i16 noundef zeroext %2) unnamed_addr #0 {
  %4 = icmp eq i16 %1, 0
  br i1 %4, label %5, label %6

5:                                                ; preds = %85, %3
  ret void

6:                                                ; preds = %85, %3
  %7 = phi i16 [ %11, %85 ], [ 0, %3 ]
  %8 = add i16 %7, %2
  %9 = zext i16 %8 to i32
  tail call fastcc void @put_hex(i32 noundef %9, i16 noundef 4) #7
  %10 = tail call i16 @putchar(i16 noundef 58) #8
  %11 = add i16 %7, 8
  %12 = icmp eq i16 %7, -8
  br i1 %12, label %13, label %16

13:                                               ; preds = %6
  tail call fastcc void @put_str(ptr noundef @.str.9) #7
  br label %85

14:                                               ; preds = %81, %80, %16
  tail call fastcc void @put_str(ptr noundef @.str.9) #7
  %15 = icmp eq i16 %7, -8
  br i1 %15, label %85, label %87

16:                                               ; preds = %6
  %17 = tail call i16 @putchar(i16 noundef 32) #8
  %18 = getelementptr inbounds i8, ptr %0, i16 %7
  %19 = load i8, ptr %18, align 1, !tbaa !2
  %20 = zext i8 %19 to i32
  tail call fastcc void @put_hex(i32 noundef %20, i16 noundef 2) #7
  %21 = or i16 %7, 1
  %22 = icmp ult i16 %21, %11
  br i1 %22, label %23, label %14, !llvm.loop !13

23:                                               ; preds = %16
  %24 = tail call i16 @putchar(i16 noundef 32) #8
  %25 = icmp ult i16 %21, %1
  br i1 %25, label %27, label %26

26:                                               ; preds = %23
  tail call fastcc void @put_str(ptr noundef @.str.9) #7
  br label %31

27:                                               ; preds = %23
  %28 = getelementptr inbounds i8, ptr %0, i16 %21
  %29 = load i8, ptr %28, align 1, !tbaa !2
  %30 = zext i8 %29 to i32
  tail call fastcc void @put_hex(i32 noundef %30, i16 noundef 2) #7
  br label %31

31:                                               ; preds = %27, %26
  %32 = or i16 %7, 2
  %33 = tail call i16 @putchar(i16 noundef 32) #8
  %34 = icmp ult i16 %32, %1
  br i1 %34, label %36, label %35

35:                                               ; preds = %31
  tail call fastcc void @put_str(ptr noundef @.str.9) #7
  br label %40

36:                                               ; preds = %31
  %37 = getelementptr inbounds i8, ptr %0, i16 %32
  %38 = load i8, ptr %37, align 1, !tbaa !2
  %39 = zext i8 %38 to i32
  tail call fastcc void @put_hex(i32 noundef %39, i16 noundef 2) #7
  br label %40

40:                                               ; preds = %36, %35
  %41 = or i16 %7, 3
  %42 = tail call i16 @putchar(i16 noundef 32) #8
  %43 = icmp ult i16 %41, %1
  br i1 %43, label %45, label %44

44:                                               ; preds = %40
  tail call fastcc void @put_str(ptr noundef @.str.9) #7
  br label %49

45:                                               ; preds = %40
  %46 = getelementptr inbounds i8, ptr %0, i16 %41
  %47 = load i8, ptr %46, align 1, !tbaa !2
  %48 = zext i8 %47 to i32
  tail call fastcc void @put_hex(i32 noundef %48, i16 noundef 2) #7
  br label %49

49:                                               ; preds = %45, %44
  %50 = or i16 %7, 4
  %51 = tail call i16 @putchar(i16 noundef 32) #8
  %52 = icmp ult i16 %50, %1
  br i1 %52, label %54, label %53

53:                                               ; preds = %49
  tail call fastcc void @put_str(ptr noundef @.str.9) #7
  br label %58

54:                                               ; preds = %49
  %55 = getelementptr inbounds i8, ptr %0, i16 %50
  %56 = load i8, ptr %55, align 1, !tbaa !2
  %57 = zext i8 %56 to i32
  tail call fastcc void @put_hex(i32 noundef %57, i16 noundef 2) #7
  br label %58

58:                                               ; preds = %54, %53
  %59 = or i16 %7, 5
  %60 = tail call i16 @putchar(i16 noundef 32) #8
  %61 = icmp ult i16 %59, %1
  br i1 %61, label %63, label %62

62:                                               ; preds = %58
  tail call fastcc void @put_str(ptr noundef @.str.9) #7
  br label %67

63:                                               ; preds = %58
  %64 = getelementptr inbounds i8, ptr %0, i16 %59
  %65 = load i8, ptr %64, align 1, !tbaa !2
  %66 = zext i8 %65 to i32
  tail call fastcc void @put_hex(i32 noundef %66, i16 noundef 2) #7
  br label %67

67:                                               ; preds = %63, %62
  %68 = or i16 %7, 6
  %69 = tail call i16 @putchar(i16 noundef 32) #8
  %70 = icmp ult i16 %68, %1
  br i1 %70, label %72, label %71

71:                                               ; preds = %67
  tail call fastcc void @put_str(ptr noundef @.str.9) #7
  br label %76

72:                                               ; preds = %67
  %73 = getelementptr inbounds i8, ptr %0, i16 %68
  %74 = load i8, ptr %73, align 1, !tbaa !2
  %75 = zext i8 %74 to i32
  tail call fastcc void @put_hex(i32 noundef %75, i16 noundef 2) #7
  br label %76

76:                                               ; preds = %72, %71
  %77 = or i16 %7, 7
  %78 = tail call i16 @putchar(i16 noundef 32) #8
  %79 = icmp ult i16 %77, %1
  br i1 %79, label %81, label %80

80:                                               ; preds = %76
  tail call fastcc void @put_str(ptr noundef @.str.9) #7
  br label %14

81:                                               ; preds = %76
  %82 = getelementptr inbounds i8, ptr %0, i16 %77
  %83 = load i8, ptr %82, align 1, !tbaa !2
  %84 = zext i8 %83 to i32
  tail call fastcc void @put_hex(i32 noundef %84, i16 noundef 2) #7
  br label %14

85:                                               ; preds = %87, %14, %13
  tail call fastcc void @put_nl() #7
  %86 = icmp ult i16 %11, %1
  br i1 %86, label %6, label %5, !llvm.loop !14

87:                                               ; preds = %87, %14
  %88 = phi i16 [ %96, %87 ], [ %7, %14 ]
  %89 = getelementptr inbounds i8, ptr %0, i16 %88
  %90 = load i8, ptr %89, align 1, !tbaa !2
  %91 = add i8 %90, -32
  %92 = icmp ult i8 %91, 95
  %93 = select i1 %92, i8 %90, i8 46
  %94 = zext i8 %93 to i16
  %95 = tail call i16 @putchar(i16 noundef %94) #8
  %96 = add nuw i16 %88, 1
  %97 = icmp ult i16 %96, %11
  %98 = icmp ult i16 %96, %1
  %99 = and i1 %97, %98
  br i1 %99, label %87, label %85, !llvm.loop !15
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
  %12 = getelementptr inbounds [17 x i8], ptr @.str.10, i16 0, i16 %11
  %13 = load i8, ptr %12, align 1, !tbaa !2
  %14 = sext i8 %13 to i16
  %15 = tail call i16 @putchar(i16 noundef %14) #8
  %16 = icmp ugt i16 %5, 1
  br i1 %16, label %4, label %17, !llvm.loop !16

17:                                               ; preds = %4, %2
  ret void
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(read)
define internal fastcc zeroext i8 @ihex_checksum(i8 noundef zeroext %0, i16 noundef zeroext %1, i8 noundef zeroext %2, ptr nocapture noundef readonly %3) unnamed_addr #4 {
  %5 = zext i8 %0 to i16
  %6 = add i16 %5, %1
  %7 = lshr i16 %1, 8
  %8 = add i16 %6, %7
  %9 = trunc i16 %8 to i8
  %10 = add i8 %9, %2
  %11 = icmp eq i8 %0, 0
  br i1 %11, label %12, label %15

12:                                               ; preds = %15, %4
  %13 = phi i8 [ %10, %4 ], [ %20, %15 ]
  %14 = sub i8 0, %13
  ret i8 %14

15:                                               ; preds = %15, %4
  %16 = phi i16 [ %21, %15 ], [ 0, %4 ]
  %17 = phi i8 [ %20, %15 ], [ %10, %4 ]
  %18 = getelementptr inbounds i8, ptr %3, i16 %16
  %19 = load i8, ptr %18, align 1, !tbaa !2
  %20 = add i8 %19, %17
  %21 = add nuw nsw i16 %16, 1
  %22 = icmp eq i16 %21, %5
  br i1 %22, label %12, label %15, !llvm.loop !17
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn memory(none)
define internal fastcc signext i8 @b64_value(i8 noundef signext %0) unnamed_addr #5 {
  %2 = add i8 %0, -65
  %3 = icmp ult i8 %2, 26
  br i1 %3, label %19, label %4

4:                                                ; preds = %1
  %5 = add i8 %0, -97
  %6 = icmp ult i8 %5, 26
  br i1 %6, label %7, label %9

7:                                                ; preds = %4
  %8 = add nsw i8 %0, -71
  br label %19

9:                                                ; preds = %4
  %10 = add i8 %0, -48
  %11 = icmp ult i8 %10, 10
  br i1 %11, label %12, label %14

12:                                               ; preds = %9
  %13 = add nuw nsw i8 %0, 4
  br label %19

14:                                               ; preds = %9
  %15 = icmp eq i8 %0, 47
  %16 = select i1 %15, i8 63, i8 -1
  %17 = icmp eq i8 %0, 43
  %18 = select i1 %17, i8 62, i8 %16
  br label %19

19:                                               ; preds = %14, %12, %7, %1
  %20 = phi i8 [ %8, %7 ], [ %13, %12 ], [ %18, %14 ], [ %2, %1 ]
  ret i8 %20
}

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.start.p0(i64 immarg, ptr nocapture) #6

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.end.p0(i64 immarg, ptr nocapture) #6

attributes #0 = { noinline nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #1 = { nofree noinline norecurse nosync nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #2 = { "frame-pointer"="none" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #3 = { nofree noinline nosync nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #4 = { nofree noinline norecurse nosync nounwind memory(read) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #5 = { mustprogress nofree noinline norecurse nosync nounwind willreturn memory(none) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #6 = { nocallback nofree nosync nounwind willreturn memory(argmem: readwrite) }
attributes #7 = { nobuiltin "no-builtins" }
attributes #8 = { nobuiltin nounwind "no-builtins" }
attributes #9 = { nounwind }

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
!8 = distinct !{!8, !6}
!9 = distinct !{!9, !6}
!10 = distinct !{!10, !6}
!11 = distinct !{!11, !6}
!12 = distinct !{!12, !6}
!13 = distinct !{!13, !6}
!14 = distinct !{!14, !6}
!15 = distinct !{!15, !6}
!16 = distinct !{!16, !6}
!17 = distinct !{!17, !6}
