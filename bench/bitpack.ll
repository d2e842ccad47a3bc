; Generated from bitpack.c by scripts/bench-code.py --regenerate; do not edit.
source_filename = "bitpack.c"
target triple = "rl78"

@.str = private unnamed_addr constant [6 x i8] c"bits \00", align 1
@bitpos = internal unnamed_addr global i16 0, align 2
@widths = internal unnamed_addr constant [12 x i8] c"\01\03\05\07\0C\10\02\09\04\0B\06\08", align 1
@.str.1 = private unnamed_addr constant [6 x i8] c"pack \00", align 1
@packed = internal unnamed_addr global [48 x i8] zeroinitializer, align 1
@.str.2 = private unnamed_addr constant [8 x i8] c"events \00", align 1
@.str.3 = private unnamed_addr constant [17 x i8] c"0123456789abcdef\00", align 1

; Function Attrs: noinline nounwind
define dso_local i16 @main() local_unnamed_addr #0 {
  %1 = alloca [24 x i16], align 2
  br label %13

2:                                                ; preds = %13
  tail call fastcc void @put_str(ptr noundef @.str) #8
  %3 = zext i16 %25 to i32
  tail call fastcc void @put_dec(i32 noundef %3) #8
  %4 = tail call i16 @putchar(i16 noundef 32) #9
  %5 = zext i16 %30 to i32
  tail call fastcc void @put_hex(i32 noundef %5, i16 noundef 4) #8
  %6 = tail call i16 @putchar(i16 noundef 32) #9
  %7 = zext i16 %35 to i32
  tail call fastcc void @put_dec(i32 noundef %7) #8
  %8 = tail call i16 @putchar(i16 noundef 32) #9
  %9 = zext i16 %42 to i32
  tail call fastcc void @put_dec(i32 noundef %9) #8
  %10 = tail call i16 @putchar(i16 noundef 32) #9
  %11 = zext i16 %47 to i32
  tail call fastcc void @put_dec(i32 noundef %11) #8
  tail call fastcc void @put_nl() #8
  %12 = bitcast ptr %1 to ptr
  call void @llvm.lifetime.start.p0(i64 48, ptr nonnull %12) #10
  store i16 0, ptr @bitpos, align 2, !tbaa !2
  br label %52

13:                                               ; preds = %13, %0
  %14 = phi i16 [ 4660, %0 ], [ %22, %13 ]
  %15 = phi i16 [ 0, %0 ], [ %25, %13 ]
  %16 = phi i16 [ 0, %0 ], [ %30, %13 ]
  %17 = phi i16 [ 0, %0 ], [ %48, %13 ]
  %18 = phi i16 [ 0, %0 ], [ %47, %13 ]
  %19 = phi i16 [ 0, %0 ], [ %42, %13 ]
  %20 = phi i16 [ 0, %0 ], [ %35, %13 ]
  %21 = mul i16 %14, 25173
  %22 = add i16 %21, 13849
  %23 = tail call fastcc zeroext i8 @popcount16(i16 noundef zeroext %22) #8
  %24 = zext i8 %23 to i16
  %25 = add i16 %15, %24
  %26 = trunc i16 %22 to i8
  %27 = tail call fastcc zeroext i8 @parity8(i8 noundef zeroext %26) #8
  %28 = zext i8 %27 to i16
  %29 = call i16 @llvm.fshl.i16(i16 %16, i16 %16, i16 1)
  %30 = xor i16 %29, %28
  %31 = lshr i16 %22, 8
  %32 = trunc i16 %31 to i8
  %33 = tail call fastcc zeroext i8 @reverse8(i8 noundef zeroext %32) #8
  %34 = zext i8 %33 to i16
  %35 = add i16 %20, %34
  %36 = tail call fastcc zeroext i16 @gray(i16 noundef zeroext %22) #8
  %37 = tail call fastcc zeroext i16 @ungray(i16 noundef zeroext %36) #8
  %38 = icmp eq i16 %37, %22
  %39 = add i16 %19, 1000
  %40 = select i1 %38, i16 %19, i16 %39
  %41 = and i16 %36, 255
  %42 = add i16 %40, %41
  %43 = and i16 %17, 15
  %44 = lshr i16 %22, %43
  %45 = tail call fastcc zeroext i8 @clz16(i16 noundef zeroext %44) #8
  %46 = zext i8 %45 to i16
  %47 = add i16 %18, %46
  %48 = add nuw nsw i16 %17, 1
  %49 = icmp eq i16 %48, 200
  br i1 %49, label %2, label %13, !llvm.loop !6

50:                                               ; preds = %52
  %51 = load i16, ptr @bitpos, align 2, !tbaa !2
  store i16 0, ptr @bitpos, align 2, !tbaa !2
  br label %71

52:                                               ; preds = %52, %2
  %53 = phi i16 [ 0, %2 ], [ %69, %52 ]
  %54 = phi i16 [ -16657, %2 ], [ %56, %52 ]
  %55 = mul i16 %54, 75
  %56 = add i16 %55, 74
  %57 = trunc i16 %53 to i8
  %58 = urem i8 %57, 12
  %59 = zext i8 %58 to i16
  %60 = getelementptr inbounds [12 x i8], ptr @widths, i16 0, i16 %59
  %61 = load i8, ptr %60, align 1, !tbaa !8
  %62 = icmp eq i8 %58, 5
  %63 = zext i8 %61 to i16
  %64 = shl nsw i16 -1, %63
  %65 = xor i16 %64, -1
  %66 = select i1 %62, i16 -1, i16 %65
  %67 = and i16 %66, %56
  %68 = getelementptr inbounds [24 x i16], ptr %1, i16 0, i16 %53
  store i16 %67, ptr %68, align 2, !tbaa !2
  tail call fastcc void @put_bits(i16 noundef zeroext %67, i8 noundef zeroext %61) #8
  %69 = add nuw nsw i16 %53, 1
  %70 = icmp eq i16 %69, 24
  br i1 %70, label %50, label %52, !llvm.loop !9

71:                                               ; preds = %71, %50
  %72 = phi i16 [ 0, %50 ], [ %84, %71 ]
  %73 = phi i8 [ 1, %50 ], [ %83, %71 ]
  %74 = trunc i16 %72 to i8
  %75 = urem i8 %74, 12
  %76 = zext i8 %75 to i16
  %77 = getelementptr inbounds [12 x i8], ptr @widths, i16 0, i16 %76
  %78 = load i8, ptr %77, align 1, !tbaa !8
  %79 = tail call fastcc zeroext i16 @get_bits(i8 noundef zeroext %78) #8
  %80 = getelementptr inbounds [24 x i16], ptr %1, i16 0, i16 %72
  %81 = load i16, ptr %80, align 2, !tbaa !2
  %82 = icmp eq i16 %79, %81
  %83 = select i1 %82, i8 %73, i8 0
  %84 = add nuw nsw i16 %72, 1
  %85 = icmp eq i16 %84, 24
  br i1 %85, label %86, label %71, !llvm.loop !10

86:                                               ; preds = %71
  tail call fastcc void @put_str(ptr noundef @.str.1) #8
  %87 = zext i16 %51 to i32
  tail call fastcc void @put_dec(i32 noundef %87) #8
  %88 = tail call i16 @putchar(i16 noundef 32) #9
  %89 = zext i8 %83 to i32
  tail call fastcc void @put_dec(i32 noundef %89) #8
  %90 = tail call i16 @putchar(i16 noundef 32) #9
  %91 = load i8, ptr @packed, align 1, !tbaa !8
  %92 = zext i8 %91 to i32
  tail call fastcc void @put_hex(i32 noundef %92, i16 noundef 2) #8
  %93 = load i8, ptr getelementptr inbounds ([48 x i8], ptr @packed, i16 0, i16 1), align 1, !tbaa !8
  %94 = zext i8 %93 to i32
  tail call fastcc void @put_hex(i32 noundef %94, i16 noundef 2) #8
  %95 = load i8, ptr getelementptr inbounds ([48 x i8], ptr @packed, i16 0, i16 2), align 1, !tbaa !8
  %96 = zext i8 %95 to i32
  tail call fastcc void @put_hex(i32 noundef %96, i16 noundef 2) #8
  %97 = load i8, ptr getelementptr inbounds ([48 x i8], ptr @packed, i16 0, i16 3), align 1, !tbaa !8
  %98 = zext i8 %97 to i32
  tail call fastcc void @put_hex(i32 noundef %98, i16 noundef 2) #8
  %99 = load i8, ptr getelementptr inbounds ([48 x i8], ptr @packed, i16 0, i16 4), align 1, !tbaa !8
  %100 = zext i8 %99 to i32
  tail call fastcc void @put_hex(i32 noundef %100, i16 noundef 2) #8
  %101 = load i8, ptr getelementptr inbounds ([48 x i8], ptr @packed, i16 0, i16 5), align 1, !tbaa !8
  %102 = zext i8 %101 to i32
  tail call fastcc void @put_hex(i32 noundef %102, i16 noundef 2) #8
  %103 = load i8, ptr getelementptr inbounds ([48 x i8], ptr @packed, i16 0, i16 6), align 1, !tbaa !8
  %104 = zext i8 %103 to i32
  tail call fastcc void @put_hex(i32 noundef %104, i16 noundef 2) #8
  %105 = load i8, ptr getelementptr inbounds ([48 x i8], ptr @packed, i16 0, i16 7), align 1, !tbaa !8
  %106 = zext i8 %105 to i32
  tail call fastcc void @put_hex(i32 noundef %106, i16 noundef 2) #8
  tail call fastcc void @put_nl() #8
  tail call fastcc void @put_str(ptr noundef @.str.2) #8
  tail call fastcc void @put_hex(i32 noundef -1742532538, i16 noundef 8) #8
  tail call fastcc void @put_hex(i32 noundef 546062616, i16 noundef 8) #8
  %107 = tail call i16 @putchar(i16 noundef 32) #9
  tail call fastcc void @put_dec(i32 noundef 18) #8
  tail call fastcc void @put_nl() #8
  call void @llvm.lifetime.end.p0(i64 48, ptr nonnull %12) #10
  ret i16 0
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(none)
define internal fastcc zeroext i8 @popcount16(i16 noundef zeroext %0) unnamed_addr #1 {
  %2 = icmp eq i16 %0, 0
  br i1 %2, label %10, label %3

3:                                                ; preds = %3, %1
  %4 = phi i8 [ %8, %3 ], [ 0, %1 ]
  %5 = phi i16 [ %7, %3 ], [ %0, %1 ]
  %6 = add i16 %5, -1
  %7 = and i16 %6, %5
  %8 = add i8 %4, 1
  %9 = icmp eq i16 %7, 0
  br i1 %9, label %10, label %3, !llvm.loop !11

10:                                               ; preds = %3, %1
  %11 = phi i8 [ 0, %1 ], [ %8, %3 ]
  ret i8 %11
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn memory(none)
define internal fastcc zeroext i8 @parity8(i8 noundef zeroext %0) unnamed_addr #2 {
  %2 = lshr i8 %0, 4
  %3 = xor i8 %2, %0
  %4 = lshr i8 %3, 2
  %5 = xor i8 %4, %3
  %6 = lshr i8 %5, 1
  %7 = xor i8 %6, %5
  %8 = and i8 %7, 1
  ret i8 %8
}

; Function Attrs: mustprogress nofree noinline nosync nounwind willreturn memory(none)
define internal fastcc zeroext i8 @reverse8(i8 noundef zeroext %0) unnamed_addr #3 {
  %2 = tail call i8 @llvm.bitreverse.i8(i8 %0)
  ret i8 %2
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn memory(none)
define internal fastcc zeroext i16 @gray(i16 noundef zeroext %0) unnamed_addr #2 {
  %2 = lshr i16 %0, 1
  %3 = xor i16 %2, %0
  ret i16 %3
}

; Function Attrs: mustprogress nofree noinline norecurse nosync nounwind willreturn memory(none)
define internal fastcc zeroext i16 @ungray(i16 noundef zeroext %0) unnamed_addr #2 {
  %2 = lshr i16 %0, 8
  %3 = xor i16 %2, %0
  %4 = lshr i16 %3, 4
  %5 = xor i16 %4, %3
  %6 = lshr i16 %5, 2
  %7 = xor i16 %6, %5
  %8 = lshr i16 %7, 1
  %9 = xor i16 %8, %7
  ret i16 %9
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(none)
define internal fastcc zeroext i8 @clz16(i16 noundef zeroext %0) unnamed_addr #1 {
  %2 = icmp eq i16 %0, 0
  br i1 %2, label %11, label %3

3:                                                ; preds = %1
  %4 = icmp sgt i16 %0, -1
  br i1 %4, label %5, label %11

5:                                                ; preds = %5, %3
  %6 = phi i8 [ %9, %5 ], [ 0, %3 ]
  %7 = phi i16 [ %8, %5 ], [ %0, %3 ]
  %8 = shl nuw i16 %7, 1
  %9 = add i8 %6, 1
  %10 = icmp sgt i16 %8, -1
  br i1 %10, label %5, label %11, !llvm.loop !12

11:                                               ; preds = %5, %3, %1
  %12 = phi i8 [ 16, %1 ], [ 0, %3 ], [ %9, %5 ]
  ret i8 %12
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
  br i1 %11, label %12, label %4, !llvm.loop !13

12:                                               ; preds = %4, %1
  ret void
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_dec(i32 noundef %0) unnamed_addr #0 {
  %2 = alloca [12 x i8], align 1
  %3 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 0
  call void @llvm.lifetime.start.p0(i64 12, ptr nonnull %3) #10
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
  store i8 %12, ptr %14, align 1, !tbaa !8
  %15 = icmp ult i32 %6, 10
  br i1 %15, label %16, label %4, !llvm.loop !14

16:                                               ; preds = %16, %4
  %17 = phi i16 [ %18, %16 ], [ %13, %4 ]
  %18 = add nsw i16 %17, -1
  %19 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 %18
  %20 = load i8, ptr %19, align 1, !tbaa !8
  %21 = sext i8 %20 to i16
  %22 = tail call i16 @putchar(i16 noundef %21) #9
  %23 = icmp eq i16 %18, 0
  br i1 %23, label %24, label %16, !llvm.loop !15

24:                                               ; preds = %16
  call void @llvm.lifetime.end.p0(i64 12, ptr nonnull %3) #10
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
  %12 = getelementptr inbounds [17 x i8], ptr @.str.3, i16 0, i16 %11
  %13 = load i8, ptr %12, align 1, !tbaa !8
  %14 = sext i8 %13 to i16
  %15 = tail call i16 @putchar(i16 noundef %14) #9
  %16 = icmp ugt i16 %5, 1
  br i1 %16, label %4, label %17, !llvm.loop !16

17:                                               ; preds = %4, %2
  ret void
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_nl() unnamed_addr #0 {
  %1 = tail call i16 @putchar(i16 noundef 10) #9
  ret void
}

; Function Attrs: nofree noinline norecurse nosync nounwind
define internal fastcc void @put_bits(i16 noundef zeroext %0, i8 noundef zeroext %1) unnamed_addr #5 {
  %3 = icmp eq i8 %1, 0
  br i1 %3, label %32, label %4

4:                                                ; preds = %2
  %5 = load i16, ptr @bitpos, align 2, !tbaa !2
  %6 = zext i8 %1 to i16
  br label %7

7:                                                ; preds = %28, %4
  %8 = phi i16 [ %6, %4 ], [ %10, %28 ]
  %9 = phi i16 [ %5, %4 ], [ %29, %28 ]
  %10 = add nsw i16 %8, -1
  %11 = lshr i16 %9, 3
  %12 = and i16 %9, 7
  %13 = shl nuw i16 1, %10
  %14 = and i16 %13, %0
  %15 = icmp eq i16 %14, 0
  br i1 %15, label %22, label %16

16:                                               ; preds = %7
  %17 = lshr i16 128, %12
  %18 = getelementptr inbounds [48 x i8], ptr @packed, i16 0, i16 %11
  %19 = load i8, ptr %18, align 1, !tbaa !8
  %20 = trunc i16 %17 to i8
  %21 = or i8 %19, %20
  store i8 %21, ptr %18, align 1, !tbaa !8
  br label %28

22:                                               ; preds = %7
  %23 = ashr i16 -129, %12
  %24 = getelementptr inbounds [48 x i8], ptr @packed, i16 0, i16 %11
  %25 = load i8, ptr %24, align 1, !tbaa !8
  %26 = trunc i16 %23 to i8
  %27 = and i8 %25, %26
  store i8 %27, ptr %24, align 1, !tbaa !8
  br label %28

28:                                               ; preds = %22, %16
  %29 = add i16 %9, 1
  %30 = icmp eq i16 %10, 0
  br i1 %30, label %31, label %7, !llvm.loop !17

31:                                               ; preds = %28
  store i16 %29, ptr @bitpos, align 2, !tbaa !2
  br label %32

32:                                               ; preds = %31, %2
  ret void
}

; Function Attrs: nofree noinline norecurse nosync nounwind
define internal fastcc zeroext i16 @get_bits(i8 noundef zeroext %0) unnamed_addr #5 {
  %2 = load i16, ptr @bitpos, align 2, !tbaa !2
  %3 = icmp eq i8 %0, 0
  br i1 %3, label %27, label %4

4:                                                ; preds = %1
  %5 = add i8 %0, -1
  %6 = zext i8 %5 to i16
  %7 = add i16 %2, %6
  br label %8

8:                                                ; preds = %8, %4
  %9 = phi i16 [ %22, %8 ], [ 0, %4 ]
  %10 = phi i8 [ %12, %8 ], [ %0, %4 ]
  %11 = phi i16 [ %23, %8 ], [ %2, %4 ]
  %12 = add i8 %10, -1
  %13 = shl i16 %9, 1
  %14 = lshr i16 %11, 3
  %15 = getelementptr inbounds [48 x i8], ptr @packed, i16 0, i16 %14
  %16 = load i8, ptr %15, align 1, !tbaa !8
  %17 = zext i8 %16 to i16
  %18 = and i16 %11, 7
  %19 = xor i16 %18, 7
  %20 = lshr i16 %17, %19
  %21 = and i16 %20, 1
  %22 = or i16 %21, %13
  %23 = add i16 %11, 1
  %24 = icmp eq i8 %12, 0
  br i1 %24, label %25, label %8, !llvm.loop !18

25:                                               ; preds = %8
  %26 = add i16 %7, 1
  store i16 %26, ptr @bitpos, align 2, !tbaa !2
  br label %27

27:                                               ; preds = %25, %1
  %28 = phi i16 [ %22, %25 ], [ 0, %1 ]
  ret i16 %28
}

; Function Attrs: nocallback nofree nosync nounwind speculatable willreturn memory(none)
declare i8 @llvm.bitreverse.i8(i8) #6

; Function Attrs: nocallback nofree nosync nounwind speculatable willreturn memory(none)
declare i16 @llvm.fshl.i16(i16, i16, i16) #6

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.start.p0(i64 immarg, ptr nocapture) #7

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.end.p0(i64 immarg, ptr nocapture) #7

attributes #0 = { noinline nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #1 = { nofree noinline norecurse nosync nounwind memory(none) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #2 = { mustprogress nofree noinline norecurse nosync nounwind willreturn memory(none) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #3 = { mustprogress nofree noinline nosync nounwind willreturn memory(none) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #4 = { "frame-pointer"="none" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #5 = { nofree noinline norecurse nosync nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #6 = { nocallback nofree nosync nounwind speculatable willreturn memory(none) }
attributes #7 = { nocallback nofree nosync nounwind willreturn memory(argmem: readwrite) }
attributes #8 = { nobuiltin "no-builtins" }
attributes #9 = { nobuiltin nounwind "no-builtins" }
attributes #10 = { nounwind }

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
