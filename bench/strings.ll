; Generated from strings.c by scripts/bench-code.py --regenerate; do not edit.
source_filename = "strings.c"
target triple = "rl78"

@main.inputs = internal unnamed_addr constant [5 x ptr] [ptr @.str, ptr @.str.1, ptr @.str.2, ptr @.str.3, ptr @.str.4], align 2
@.str = private unnamed_addr constant [23 x i8] c"write 0x1F40, -1234 ok\00", align 1
@.str.1 = private unnamed_addr constant [8 x i8] c"read\0942\00", align 1
@.str.2 = private unnamed_addr constant [7 x i8] c"status\00", align 1
@.str.3 = private unnamed_addr constant [17 x i8] c"reset 99999 0xZZ\00", align 1
@.str.4 = private unnamed_addr constant [24 x i8] c"bogus 1 2 3 4 5 6 7 8 9\00", align 1
@line = internal global [80 x i8] zeroinitializer, align 1
@.str.5 = private unnamed_addr constant [8 x i8] c"digits \00", align 1
@.str.6 = private unnamed_addr constant [44 x i8] c"the quick brown fox jumps over the lazy dog\00", align 1
@.str.7 = private unnamed_addr constant [5 x i8] c"lazy\00", align 1
@.str.8 = private unnamed_addr constant [6 x i8] c"find \00", align 1
@.str.9 = private unnamed_addr constant [4 x i8] c"cat\00", align 1
@.str.10 = private unnamed_addr constant [4 x i8] c"abc\00", align 1
@.str.11 = private unnamed_addr constant [4 x i8] c"abd\00", align 1
@.str.12 = private unnamed_addr constant [5 x i8] c"READ\00", align 1
@.str.13 = private unnamed_addr constant [6 x i8] c"WRITE\00", align 1
@.str.14 = private unnamed_addr constant [6 x i8] c"RESET\00", align 1
@.str.15 = private unnamed_addr constant [7 x i8] c"STATUS\00", align 1

; Function Attrs: noinline nounwind
define dso_local i16 @main() local_unnamed_addr #0 {
  %1 = alloca [8 x ptr], align 2
  %2 = alloca i8, align 1
  %3 = alloca [8 x i8], align 1
  %4 = bitcast ptr %1 to ptr
  call void @llvm.lifetime.start.p0(i64 16, ptr nonnull %4) #7
  %5 = getelementptr inbounds [8 x ptr], ptr %1, i16 0, i16 0
  br label %77

6:                                                ; preds = %104
  %7 = getelementptr inbounds [8 x i8], ptr %3, i16 0, i16 0
  call void @llvm.lifetime.start.p0(i64 8, ptr nonnull %7) #7
  %8 = call fastcc zeroext i8 @format_u16(ptr noundef nonnull %7, i16 noundef zeroext 7) #8
  %9 = zext i8 %8 to i16
  %10 = call fastcc zeroext i8 @format_u16(ptr noundef nonnull %7, i16 noundef zeroext 22) #8
  %11 = zext i8 %10 to i16
  %12 = add nuw nsw i16 %9, %11
  %13 = call fastcc zeroext i8 @format_u16(ptr noundef nonnull %7, i16 noundef zeroext 67) #8
  %14 = zext i8 %13 to i16
  %15 = add nuw nsw i16 %12, %14
  %16 = call fastcc zeroext i8 @format_u16(ptr noundef nonnull %7, i16 noundef zeroext 202) #8
  %17 = zext i8 %16 to i16
  %18 = add nuw nsw i16 %15, %17
  %19 = call fastcc zeroext i8 @format_u16(ptr noundef nonnull %7, i16 noundef zeroext 607) #8
  %20 = zext i8 %19 to i16
  %21 = add nuw nsw i16 %18, %20
  %22 = call fastcc zeroext i8 @format_u16(ptr noundef nonnull %7, i16 noundef zeroext 1822) #8
  %23 = zext i8 %22 to i16
  %24 = add nuw nsw i16 %21, %23
  %25 = call fastcc zeroext i8 @format_u16(ptr noundef nonnull %7, i16 noundef zeroext 5467) #8
  %26 = zext i8 %25 to i16
  %27 = add nuw nsw i16 %24, %26
  %28 = call fastcc zeroext i8 @format_u16(ptr noundef nonnull %7, i16 noundef zeroext 16402) #8
  %29 = zext i8 %28 to i16
  %30 = add nuw nsw i16 %27, %29
  %31 = call fastcc zeroext i8 @format_u16(ptr noundef nonnull %7, i16 noundef zeroext -16329) #8
  %32 = zext i8 %31 to i16
  %33 = add nuw nsw i16 %30, %32
  %34 = call fastcc zeroext i8 @format_u16(ptr noundef nonnull %7, i16 noundef zeroext 16550) #8
  %35 = zext i8 %34 to i16
  %36 = add nuw nsw i16 %33, %35
  %37 = call fastcc zeroext i8 @format_u16(ptr noundef nonnull %7, i16 noundef zeroext -15885) #8
  %38 = zext i8 %37 to i16
  %39 = add nuw nsw i16 %36, %38
  %40 = call fastcc zeroext i8 @format_u16(ptr noundef nonnull %7, i16 noundef zeroext 17882) #8
  %41 = zext i8 %40 to i16
  %42 = add nuw nsw i16 %39, %41
  %43 = call fastcc zeroext i8 @format_u16(ptr noundef nonnull %7, i16 noundef zeroext -11889) #8
  %44 = zext i8 %43 to i16
  %45 = add nuw nsw i16 %42, %44
  %46 = call fastcc zeroext i8 @format_u16(ptr noundef nonnull %7, i16 noundef zeroext 29870) #8
  %47 = zext i8 %46 to i16
  %48 = add nuw nsw i16 %45, %47
  %49 = call fastcc zeroext i8 @format_u16(ptr noundef nonnull %7, i16 noundef zeroext 24075) #8
  %50 = zext i8 %49 to i16
  %51 = add nuw nsw i16 %48, %50
  %52 = call fastcc zeroext i8 @format_u16(ptr noundef nonnull %7, i16 noundef zeroext 6690) #8
  %53 = zext i8 %52 to i16
  %54 = add nuw nsw i16 %51, %53
  %55 = call fastcc zeroext i8 @format_u16(ptr noundef nonnull %7, i16 noundef zeroext 20071) #8
  %56 = zext i8 %55 to i16
  %57 = add nuw nsw i16 %54, %56
  tail call fastcc void @put_str(ptr noundef @.str.5) #8
  %58 = zext i16 %57 to i32
  tail call fastcc void @put_dec(i32 noundef %58) #8
  %59 = tail call i16 @putchar(i16 noundef 32) #9
  call fastcc void @put_str(ptr noundef nonnull %7) #8
  tail call fastcc void @put_nl() #8
  %60 = tail call fastcc ptr @find(ptr noundef @.str.7) #8
  tail call fastcc void @put_str(ptr noundef @.str.8) #8
  %61 = icmp eq ptr %60, null
  %62 = ptrtoint ptr %60 to i16
  %63 = sub i16 %62, ptrtoint (ptr @.str.6 to i16)
  %64 = sext i16 %63 to i32
  %65 = select i1 %61, i32 -1, i32 %64
  tail call fastcc void @put_dec(i32 noundef %65) #8
  %66 = tail call i16 @putchar(i16 noundef 32) #9
  %67 = tail call fastcc ptr @find(ptr noundef @.str.9) #8
  %68 = icmp ne ptr %67, null
  %69 = zext i1 %68 to i32
  tail call fastcc void @put_dec(i32 noundef %69) #8
  %70 = tail call i16 @putchar(i16 noundef 32) #9
  %71 = tail call fastcc signext i8 @str_cmp(ptr noundef @.str.10, ptr noundef @.str.11) #8
  %72 = sext i8 %71 to i32
  tail call fastcc void @put_dec(i32 noundef %72) #8
  %73 = tail call fastcc signext i8 @str_cmp(ptr noundef @.str.11, ptr noundef @.str.10) #8
  %74 = sext i8 %73 to i32
  tail call fastcc void @put_dec(i32 noundef %74) #8
  %75 = tail call fastcc signext i8 @str_cmp(ptr noundef @.str.10, ptr noundef @.str.10) #8
  %76 = sext i8 %75 to i32
  tail call fastcc void @put_dec(i32 noundef %76) #8
  tail call fastcc void @put_nl() #8
  call void @llvm.lifetime.end.p0(i64 8, ptr nonnull %7) #7
  call void @llvm.lifetime.end.p0(i64 16, ptr nonnull %4) #7
  ret i16 0

77:                                               ; preds = %104, %0
  %78 = phi i16 [ 0, %0 ], [ %105, %104 ]
  %79 = getelementptr inbounds [5 x ptr], ptr @main.inputs, i16 0, i16 %78
  %80 = load ptr, ptr %79, align 2, !tbaa !2
  tail call fastcc void @str_cpy(ptr noundef %80) #8
  %81 = tail call fastcc zeroext i16 @str_len() #8
  %82 = call fastcc zeroext i8 @tokenize(ptr noundef nonnull %5) #8
  %83 = load ptr, ptr %5, align 2, !tbaa !2
  tail call fastcc void @to_upper(ptr noundef %83) #8
  %84 = tail call fastcc signext i8 @str_cmp(ptr noundef %83, ptr noundef @.str.12) #8
  %85 = icmp ne i8 %84, 0
  %86 = sext i1 %85 to i8
  %87 = tail call fastcc signext i8 @str_cmp(ptr noundef %83, ptr noundef @.str.13) #8
  %88 = icmp eq i8 %87, 0
  %89 = select i1 %88, i8 1, i8 %86
  %90 = tail call fastcc signext i8 @str_cmp(ptr noundef %83, ptr noundef @.str.14) #8
  %91 = icmp eq i8 %90, 0
  %92 = select i1 %91, i8 2, i8 %89
  %93 = tail call fastcc signext i8 @str_cmp(ptr noundef %83, ptr noundef @.str.15) #8
  %94 = icmp eq i8 %93, 0
  %95 = select i1 %94, i8 3, i8 %92
  %96 = zext i16 %81 to i32
  tail call fastcc void @put_dec(i32 noundef %96) #8
  %97 = tail call i16 @putchar(i16 noundef 32) #9
  %98 = zext i8 %82 to i32
  tail call fastcc void @put_dec(i32 noundef %98) #8
  %99 = tail call i16 @putchar(i16 noundef 32) #9
  %100 = sext i8 %95 to i32
  tail call fastcc void @put_dec(i32 noundef %100) #8
  %101 = icmp ugt i8 %82, 1
  br i1 %101, label %102, label %104

102:                                              ; preds = %77
  %103 = zext i8 %82 to i16
  br label %107

104:                                              ; preds = %118, %77
  tail call fastcc void @put_nl() #8
  %105 = add nuw nsw i16 %78, 1
  %106 = icmp eq i16 %105, 5
  br i1 %106, label %6, label %77, !llvm.loop !6

107:                                              ; preds = %118, %102
  %108 = phi i16 [ 1, %102 ], [ %119, %118 ]
  call void @llvm.lifetime.start.p0(i64 1, ptr nonnull %2) #7
  %109 = getelementptr inbounds [8 x ptr], ptr %1, i16 0, i16 %108
  %110 = load ptr, ptr %109, align 2, !tbaa !2
  %111 = call fastcc i32 @parse_int(ptr noundef %110, ptr noundef nonnull %2) #8
  %112 = tail call i16 @putchar(i16 noundef 32) #9
  %113 = load i8, ptr %2, align 1, !tbaa !8
  %114 = icmp eq i8 %113, 0
  br i1 %114, label %116, label %115

115:                                              ; preds = %107
  tail call fastcc void @put_dec(i32 noundef %111) #8
  br label %118

116:                                              ; preds = %107
  %117 = tail call i16 @putchar(i16 noundef 63) #9
  br label %118

118:                                              ; preds = %116, %115
  call void @llvm.lifetime.end.p0(i64 1, ptr nonnull %2) #7
  %119 = add nuw nsw i16 %108, 1
  %120 = icmp eq i16 %119, %103
  br i1 %120, label %104, label %107, !llvm.loop !9
}

; Function Attrs: nofree noinline norecurse nosync nounwind
define internal fastcc void @str_cpy(ptr nocapture noundef readonly %0) unnamed_addr #1 {
  br label %2

2:                                                ; preds = %2, %1
  %3 = phi ptr [ %0, %1 ], [ %5, %2 ]
  %4 = phi ptr [ @line, %1 ], [ %7, %2 ]
  %5 = getelementptr inbounds i8, ptr %3, i16 1
  %6 = load i8, ptr %3, align 1, !tbaa !8
  %7 = getelementptr inbounds i8, ptr %4, i16 1
  store i8 %6, ptr %4, align 1, !tbaa !8
  %8 = icmp eq i8 %6, 0
  br i1 %8, label %9, label %2, !llvm.loop !10

9:                                                ; preds = %2
  ret void
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(read)
define internal fastcc zeroext i16 @str_len() unnamed_addr #2 {
  br label %1

1:                                                ; preds = %1, %0
  %2 = phi ptr [ @line, %0 ], [ %5, %1 ]
  %3 = load i8, ptr %2, align 1, !tbaa !8
  %4 = icmp eq i8 %3, 0
  %5 = getelementptr inbounds i8, ptr %2, i16 1
  br i1 %4, label %6, label %1, !llvm.loop !11

6:                                                ; preds = %1
  %7 = ptrtoint ptr %2 to i16
  %8 = sub i16 %7, ptrtoint (ptr @line to i16)
  ret i16 %8
}

; Function Attrs: nofree noinline norecurse nosync nounwind
define internal fastcc zeroext i8 @tokenize(ptr nocapture noundef writeonly %0) unnamed_addr #1 {
  %2 = load i8, ptr @line, align 1, !tbaa !8
  %3 = icmp eq i8 %2, 0
  br i1 %3, label %38, label %4

4:                                                ; preds = %33, %1
  %5 = phi i16 [ %20, %33 ], [ 0, %1 ]
  %6 = phi i8 [ %25, %33 ], [ %2, %1 ]
  %7 = phi ptr [ %26, %33 ], [ @line, %1 ]
  %8 = tail call fastcc zeroext i8 @is_space(i8 noundef signext %6) #8
  %9 = icmp eq i8 %8, 0
  br i1 %9, label %18, label %10

10:                                               ; preds = %10, %4
  %11 = phi ptr [ %12, %10 ], [ %7, %4 ]
  %12 = getelementptr inbounds i8, ptr %11, i16 1
  store i8 0, ptr %11, align 1, !tbaa !8
  %13 = load i8, ptr %12, align 1, !tbaa !8
  %14 = tail call fastcc zeroext i8 @is_space(i8 noundef signext %13) #8
  %15 = icmp eq i8 %14, 0
  br i1 %15, label %16, label %10, !llvm.loop !12

16:                                               ; preds = %10
  %17 = icmp eq i8 %13, 0
  br i1 %17, label %35, label %18

18:                                               ; preds = %16, %4
  %19 = phi ptr [ %12, %16 ], [ %7, %4 ]
  %20 = add nuw nsw i16 %5, 1
  %21 = getelementptr inbounds ptr, ptr %0, i16 %5
  store ptr %19, ptr %21, align 2, !tbaa !2
  %22 = load i8, ptr %19, align 1, !tbaa !8
  %23 = icmp eq i8 %22, 0
  br i1 %23, label %35, label %24

24:                                               ; preds = %29, %18
  %25 = phi i8 [ %31, %29 ], [ %22, %18 ]
  %26 = phi ptr [ %30, %29 ], [ %19, %18 ]
  %27 = tail call fastcc zeroext i8 @is_space(i8 noundef signext %25) #8
  %28 = icmp eq i8 %27, 0
  br i1 %28, label %29, label %33

29:                                               ; preds = %24
  %30 = getelementptr inbounds i8, ptr %26, i16 1
  %31 = load i8, ptr %30, align 1, !tbaa !8
  %32 = icmp eq i8 %31, 0
  br i1 %32, label %35, label %24, !llvm.loop !13

33:                                               ; preds = %24
  %34 = icmp ult i16 %5, 7
  br i1 %34, label %4, label %35, !llvm.loop !14

35:                                               ; preds = %33, %29, %18, %16
  %36 = phi i16 [ %20, %29 ], [ %20, %18 ], [ %5, %16 ], [ %20, %33 ]
  %37 = trunc i16 %36 to i8
  br label %38

38:                                               ; preds = %35, %1
  %39 = phi i8 [ 0, %1 ], [ %37, %35 ]
  ret i8 %39
}

; Function Attrs: nofree noinline norecurse nosync nounwind
define internal fastcc void @to_upper(ptr nocapture noundef %0) unnamed_addr #1 {
  %2 = load i8, ptr %0, align 1, !tbaa !8
  %3 = icmp eq i8 %2, 0
  br i1 %3, label %15, label %4

4:                                                ; preds = %11, %1
  %5 = phi i8 [ %13, %11 ], [ %2, %1 ]
  %6 = phi ptr [ %12, %11 ], [ %0, %1 ]
  %7 = add i8 %5, -97
  %8 = icmp ult i8 %7, 26
  br i1 %8, label %9, label %11

9:                                                ; preds = %4
  %10 = add nsw i8 %5, -32
  store i8 %10, ptr %6, align 1, !tbaa !8
  br label %11

11:                                               ; preds = %9, %4
  %12 = getelementptr inbounds i8, ptr %6, i16 1
  %13 = load i8, ptr %12, align 1, !tbaa !8
  %14 = icmp eq i8 %13, 0
  br i1 %14, label %15, label %4, !llvm.loop !15

15:                                               ; preds = %11, %1
  ret void
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(read)
define internal fastcc signext i8 @str_cmp(ptr nocapture noundef readonly %0, ptr nocapture noundef readonly %1) unnamed_addr #2 {
  %3 = load i8, ptr %0, align 1, !tbaa !8
  %4 = icmp eq i8 %3, 0
  br i1 %4, label %16, label %5

5:                                                ; preds = %11, %2
  %6 = phi i8 [ %14, %11 ], [ %3, %2 ]
  %7 = phi ptr [ %13, %11 ], [ %1, %2 ]
  %8 = phi ptr [ %12, %11 ], [ %0, %2 ]
  %9 = load i8, ptr %7, align 1, !tbaa !8
  %10 = icmp eq i8 %6, %9
  br i1 %10, label %11, label %16

11:                                               ; preds = %5
  %12 = getelementptr inbounds i8, ptr %8, i16 1
  %13 = getelementptr inbounds i8, ptr %7, i16 1
  %14 = load i8, ptr %12, align 1, !tbaa !8
  %15 = icmp eq i8 %14, 0
  br i1 %15, label %16, label %5, !llvm.loop !16

16:                                               ; preds = %11, %5, %2
  %17 = phi ptr [ %1, %2 ], [ %13, %11 ], [ %7, %5 ]
  %18 = phi i8 [ 0, %2 ], [ 0, %11 ], [ %6, %5 ]
  %19 = load i8, ptr %17, align 1, !tbaa !8
  %20 = icmp ult i8 %18, %19
  %21 = icmp ugt i8 %18, %19
  %22 = zext i1 %21 to i8
  %23 = select i1 %20, i8 -1, i8 %22
  ret i8 %23
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_dec(i32 noundef %0) unnamed_addr #0 {
  %2 = alloca [12 x i8], align 1
  %3 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 0
  call void @llvm.lifetime.start.p0(i64 12, ptr nonnull %3) #7
  %4 = icmp slt i32 %0, 0
  %5 = sub i32 0, %0
  %6 = select i1 %4, i32 %5, i32 %0
  br i1 %4, label %7, label %9

7:                                                ; preds = %1
  %8 = tail call i16 @putchar(i16 noundef 45) #9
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
  store i8 %18, ptr %20, align 1, !tbaa !8
  %21 = icmp ult i32 %12, 10
  br i1 %21, label %22, label %10, !llvm.loop !17

22:                                               ; preds = %22, %10
  %23 = phi i16 [ %24, %22 ], [ %19, %10 ]
  %24 = add nsw i16 %23, -1
  %25 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 %24
  %26 = load i8, ptr %25, align 1, !tbaa !8
  %27 = sext i8 %26 to i16
  %28 = tail call i16 @putchar(i16 noundef %27) #9
  %29 = icmp eq i16 %24, 0
  br i1 %29, label %30, label %22, !llvm.loop !18

30:                                               ; preds = %22
  call void @llvm.lifetime.end.p0(i64 12, ptr nonnull %3) #7
  ret void
}

declare dso_local i16 @putchar(i16 noundef) local_unnamed_addr #3

; Function Attrs: nofree noinline norecurse nosync nounwind
define internal fastcc i32 @parse_int(ptr nocapture noundef readonly %0, ptr nocapture noundef writeonly %1) unnamed_addr #1 {
  %3 = load i8, ptr %0, align 1, !tbaa !8
  %4 = icmp eq i8 %3, 45
  %5 = zext i1 %4 to i16
  %6 = getelementptr i8, ptr %0, i16 %5
  %7 = load i8, ptr %6, align 1, !tbaa !8
  %8 = icmp eq i8 %7, 48
  br i1 %8, label %9, label %15

9:                                                ; preds = %2
  %10 = getelementptr inbounds i8, ptr %6, i16 1
  %11 = load i8, ptr %10, align 1, !tbaa !8
  switch i8 %11, label %20 [
    i8 120, label %12
    i8 88, label %12
  ]

12:                                               ; preds = %9, %9
  %13 = getelementptr inbounds i8, ptr %6, i16 2
  %14 = load i8, ptr %13, align 1, !tbaa !8
  br label %15

15:                                               ; preds = %12, %2
  %16 = phi i8 [ %14, %12 ], [ %7, %2 ]
  %17 = phi ptr [ %13, %12 ], [ %6, %2 ]
  %18 = phi i8 [ 16, %12 ], [ 10, %2 ]
  %19 = icmp eq i8 %16, 0
  br i1 %19, label %53, label %20

20:                                               ; preds = %15, %9
  %21 = phi i8 [ %18, %15 ], [ 10, %9 ]
  %22 = phi ptr [ %17, %15 ], [ %6, %9 ]
  %23 = phi i8 [ %16, %15 ], [ 48, %9 ]
  %24 = zext i8 %21 to i32
  br label %25

25:                                               ; preds = %45, %20
  %26 = phi i8 [ %23, %20 ], [ %51, %45 ]
  %27 = phi i8 [ 0, %20 ], [ %49, %45 ]
  %28 = phi i32 [ 0, %20 ], [ %48, %45 ]
  %29 = phi ptr [ %22, %20 ], [ %50, %45 ]
  %30 = add i8 %26, -48
  %31 = icmp ult i8 %30, 10
  br i1 %31, label %42, label %32

32:                                               ; preds = %25
  %33 = add i8 %26, -65
  %34 = icmp ult i8 %33, 6
  br i1 %34, label %35, label %37

35:                                               ; preds = %32
  %36 = add nsw i8 %26, -55
  br label %42

37:                                               ; preds = %32
  %38 = add i8 %26, -97
  %39 = icmp ult i8 %38, 6
  br i1 %39, label %40, label %53

40:                                               ; preds = %37
  %41 = add nsw i8 %26, -87
  br label %42

42:                                               ; preds = %40, %35, %25
  %43 = phi i8 [ %36, %35 ], [ %41, %40 ], [ %30, %25 ]
  %44 = icmp ult i8 %43, %21
  br i1 %44, label %45, label %53

45:                                               ; preds = %42
  %46 = mul nsw i32 %28, %24
  %47 = zext i8 %43 to i32
  %48 = add nsw i32 %46, %47
  %49 = add i8 %27, 1
  %50 = getelementptr inbounds i8, ptr %29, i16 1
  %51 = load i8, ptr %50, align 1, !tbaa !8
  %52 = icmp eq i8 %51, 0
  br i1 %52, label %53, label %25, !llvm.loop !19

53:                                               ; preds = %45, %42, %37, %15
  %54 = phi i32 [ 0, %15 ], [ %28, %42 ], [ %28, %37 ], [ %48, %45 ]
  %55 = phi i8 [ 0, %15 ], [ %27, %42 ], [ %27, %37 ], [ %49, %45 ]
  %56 = phi i1 [ true, %15 ], [ false, %42 ], [ false, %37 ], [ true, %45 ]
  %57 = icmp ne i8 %55, 0
  %58 = and i1 %57, %56
  %59 = zext i1 %58 to i8
  store i8 %59, ptr %1, align 1, !tbaa !8
  %60 = sub nsw i32 0, %54
  %61 = select i1 %4, i32 %60, i32 %54
  ret i32 %61
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_nl() unnamed_addr #0 {
  %1 = tail call i16 @putchar(i16 noundef 10) #9
  ret void
}

; Function Attrs: nofree noinline nosync nounwind memory(write)
define internal fastcc zeroext i8 @format_u16(ptr nocapture noundef writeonly %0, i16 noundef zeroext %1) unnamed_addr #4 {
  %3 = alloca [6 x i8], align 1
  %4 = getelementptr inbounds [6 x i8], ptr %3, i16 0, i16 0
  call void @llvm.lifetime.start.p0(i64 6, ptr nonnull %4) #7
  br label %5

5:                                                ; preds = %5, %2
  %6 = phi i16 [ %1, %2 ], [ %9, %5 ]
  %7 = phi i8 [ 0, %2 ], [ %14, %5 ]
  %8 = freeze i16 %6
  %9 = udiv i16 %8, 10
  %10 = mul i16 %9, 10
  %11 = sub i16 %8, %10
  %12 = trunc i16 %11 to i8
  %13 = or i8 %12, 48
  %14 = add i8 %7, 1
  %15 = zext i8 %7 to i16
  %16 = getelementptr inbounds [6 x i8], ptr %3, i16 0, i16 %15
  store i8 %13, ptr %16, align 1, !tbaa !8
  %17 = icmp ult i16 %6, 10
  br i1 %17, label %18, label %5, !llvm.loop !20

18:                                               ; preds = %5
  %19 = icmp eq i8 %14, 0
  br i1 %19, label %33, label %20

20:                                               ; preds = %18
  %21 = zext i8 %14 to i16
  br label %22

22:                                               ; preds = %22, %20
  %23 = phi i16 [ %21, %20 ], [ %25, %22 ]
  %24 = phi i16 [ 0, %20 ], [ %28, %22 ]
  %25 = add nsw i16 %23, -1
  %26 = getelementptr inbounds [6 x i8], ptr %3, i16 0, i16 %25
  %27 = load i8, ptr %26, align 1, !tbaa !8
  %28 = add nuw nsw i16 %24, 1
  %29 = getelementptr inbounds i8, ptr %0, i16 %24
  store i8 %27, ptr %29, align 1, !tbaa !8
  %30 = icmp eq i16 %25, 0
  br i1 %30, label %31, label %22, !llvm.loop !21

31:                                               ; preds = %22
  %32 = trunc i16 %28 to i8
  br label %33

33:                                               ; preds = %31, %18
  %34 = phi i8 [ 0, %18 ], [ %32, %31 ]
  %35 = zext i8 %34 to i16
  %36 = getelementptr inbounds i8, ptr %0, i16 %35
  store i8 0, ptr %36, align 1, !tbaa !8
  call void @llvm.lifetime.end.p0(i64 6, ptr nonnull %4) #7
  ret i8 %34
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_str(ptr nocapture noundef readonly %0) unnamed_addr #0 {
  %2 = load i8, ptr %0, align 1, !tbaa !8
  %3 = icmp eq i8 %2, 0
  br i1 %3, label %12, label %4

4:                                                ; preds = %4, %1
  %5 = phi i8 [ %10, %4 ], [ %2, %1 ]
  %6 = phi ptr [ %7, %4 ], [ %0, %1 ]
  %7 = getelementptr inbounds i8, ptr %6, i16 1
  %8 = sext i8 %5 to i16
  %9 = tail call i16 @putchar(i16 noundef %8) #9
  %10 = load i8, ptr %7, align 1, !tbaa !8
  %11 = icmp eq i8 %10, 0
  br i1 %11, label %12, label %4, !llvm.loop !22

12:                                               ; preds = %4, %1
  ret void
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(read)
define internal fastcc ptr @find(ptr nocapture noundef readonly %0) unnamed_addr #2 {
  %2 = load i8, ptr %0, align 1, !tbaa !8
  %3 = icmp eq i8 %2, 0
  br label %4

4:                                                ; preds = %17, %1
  %5 = phi ptr [ @.str.6, %1 ], [ %18, %17 ]
  br i1 %3, label %21, label %6

6:                                                ; preds = %12, %4
  %7 = phi i8 [ %15, %12 ], [ %2, %4 ]
  %8 = phi ptr [ %14, %12 ], [ %0, %4 ]
  %9 = phi ptr [ %13, %12 ], [ %5, %4 ]
  %10 = load i8, ptr %9, align 1, !tbaa !8
  %11 = icmp eq i8 %10, %7
  br i1 %11, label %12, label %17

12:                                               ; preds = %6
  %13 = getelementptr inbounds i8, ptr %9, i16 1
  %14 = getelementptr inbounds i8, ptr %8, i16 1
  %15 = load i8, ptr %14, align 1, !tbaa !8
  %16 = icmp eq i8 %15, 0
  br i1 %16, label %21, label %6, !llvm.loop !23

17:                                               ; preds = %6
  %18 = getelementptr inbounds i8, ptr %5, i16 1
  %19 = load i8, ptr %18, align 1, !tbaa !8
  %20 = icmp eq i8 %19, 0
  br i1 %20, label %21, label %4, !llvm.loop !24

21:                                               ; preds = %17, %12, %4
  %22 = phi ptr [ %5, %12 ], [ @.str.6, %4 ], [ null, %17 ]
  ret ptr %22
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn memory(none)
define internal fastcc zeroext i8 @is_space(i8 noundef signext %0) unnamed_addr #5 {
  switch i8 %0, label %2 [
    i8 32, label %5
    i8 9, label %5
  ]

2:                                                ; preds = %1
  %3 = icmp eq i8 %0, 44
  %4 = zext i1 %3 to i8
  br label %5

5:                                                ; preds = %2, %1, %1
  %6 = phi i8 [ 1, %1 ], [ %4, %2 ], [ 1, %1 ]
  ret i8 %6
}

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.start.p0(i64 immarg, ptr nocapture) #6

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.end.p0(i64 immarg, ptr nocapture) #6

attributes #0 = { noinline nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #1 = { nofree noinline norecurse nosync nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #2 = { nofree noinline norecurse nosync nounwind memory(read) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #3 = { "frame-pointer"="none" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #4 = { nofree noinline nosync nounwind memory(write) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #5 = { mustprogress nofree noinline norecurse nosync nounwind willreturn memory(none) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #6 = { nocallback nofree nosync nounwind willreturn memory(argmem: readwrite) }
attributes #7 = { nounwind }
attributes #8 = { nobuiltin "no-builtins" }
attributes #9 = { nobuiltin nounwind "no-builtins" }

!llvm.module.flags = !{!0}
!llvm.ident = !{!1}

!0 = !{i32 1, !"wchar_size", i32 2}
!1 = !{!"Debian clang version 14.0.6"}
!2 = !{!3, !3, i64 0}
!3 = !{!"any pointer", !4, i64 0}
!4 = !{!"omnipotent char", !5, i64 0}
!5 = !{!"Simple C/C++ TBAA"}
!6 = distinct !{!6, !7}
!7 = !{!"llvm.loop.mustprogress"}
!8 = !{!4, !4, i64 0}
!9 = distinct !{!9, !7}
!10 = distinct !{!10, !7}
!11 = distinct !{!11, !7}
!12 = distinct !{!12, !7}
!13 = distinct !{!13, !7}
!14 = distinct !{!14, !7}
!15 = distinct !{!15, !7}
!16 = distinct !{!16, !7}
!17 = distinct !{!17, !7}
!18 = distinct !{!18, !7}
!19 = distinct !{!19, !7}
!20 = distinct !{!20, !7}
!21 = distinct !{!21, !7}
!22 = distinct !{!22, !7}
!23 = distinct !{!23, !7}
!24 = distinct !{!24, !7}
