; Generated from sort.c by scripts/bench-code.py --regenerate; do not edit.
source_filename = "sort.c"
target triple = "rl78"

@samples = internal unnamed_addr global [64 x i16] zeroinitializer, align 2
@bytes = internal unnamed_addr global [24 x i8] zeroinitializer, align 1
@.str = private unnamed_addr constant [5 x i8] c"ins \00", align 1
@work = internal unnamed_addr global [64 x i16] zeroinitializer, align 2
@.str.1 = private unnamed_addr constant [7 x i8] c"shell \00", align 1
@.str.2 = private unnamed_addr constant [7 x i8] c"quick \00", align 1
@.str.3 = private unnamed_addr constant [6 x i8] c" min \00", align 1
@.str.4 = private unnamed_addr constant [6 x i8] c" max \00", align 1
@.str.5 = private unnamed_addr constant [8 x i8] c"median \00", align 1
@.str.6 = private unnamed_addr constant [8 x i8] c"search \00", align 1
@.str.7 = private unnamed_addr constant [17 x i8] c"0123456789abcdef\00", align 1

; Function Attrs: noinline nounwind
define dso_local i16 @main() local_unnamed_addr #0 {
  br label %1

1:                                                ; preds = %1, %0
  %2 = phi i16 [ 0, %0 ], [ %11, %1 ]
  %3 = phi i32 [ 12345, %0 ], [ %5, %1 ]
  %4 = mul i32 %3, 1103515245
  %5 = add i32 %4, 12345
  %6 = lshr i32 %5, 12
  %7 = trunc i32 %6 to i16
  %8 = srem i16 %7, 2000
  %9 = add nsw i16 %8, -1000
  %10 = getelementptr inbounds [64 x i16], ptr @samples, i16 0, i16 %2
  store i16 %9, ptr %10, align 2, !tbaa !2
  %11 = add nuw nsw i16 %2, 1
  %12 = icmp eq i16 %11, 64
  br i1 %12, label %13, label %1, !llvm.loop !6

13:                                               ; preds = %1
  %14 = load i16, ptr @samples, align 2, !tbaa !2
  %15 = trunc i16 %14 to i8
  %16 = mul i8 %15, 7
  store i8 %16, ptr @bytes, align 1, !tbaa !8
  %17 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 1), align 2, !tbaa !2
  %18 = trunc i16 %17 to i8
  %19 = mul i8 %18, 7
  store i8 %19, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 1), align 1, !tbaa !8
  %20 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 2), align 2, !tbaa !2
  %21 = trunc i16 %20 to i8
  %22 = mul i8 %21, 7
  store i8 %22, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 2), align 1, !tbaa !8
  %23 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 3), align 2, !tbaa !2
  %24 = trunc i16 %23 to i8
  %25 = mul i8 %24, 7
  store i8 %25, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 3), align 1, !tbaa !8
  %26 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 4), align 2, !tbaa !2
  %27 = trunc i16 %26 to i8
  %28 = mul i8 %27, 7
  store i8 %28, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 4), align 1, !tbaa !8
  %29 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 5), align 2, !tbaa !2
  %30 = trunc i16 %29 to i8
  %31 = mul i8 %30, 7
  store i8 %31, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 5), align 1, !tbaa !8
  %32 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 6), align 2, !tbaa !2
  %33 = trunc i16 %32 to i8
  %34 = mul i8 %33, 7
  store i8 %34, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 6), align 1, !tbaa !8
  %35 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 7), align 2, !tbaa !2
  %36 = trunc i16 %35 to i8
  %37 = mul i8 %36, 7
  store i8 %37, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 7), align 1, !tbaa !8
  %38 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 8), align 2, !tbaa !2
  %39 = trunc i16 %38 to i8
  %40 = mul i8 %39, 7
  store i8 %40, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 8), align 1, !tbaa !8
  %41 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 9), align 2, !tbaa !2
  %42 = trunc i16 %41 to i8
  %43 = mul i8 %42, 7
  store i8 %43, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 9), align 1, !tbaa !8
  %44 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 10), align 2, !tbaa !2
  %45 = trunc i16 %44 to i8
  %46 = mul i8 %45, 7
  store i8 %46, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 10), align 1, !tbaa !8
  %47 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 11), align 2, !tbaa !2
  %48 = trunc i16 %47 to i8
  %49 = mul i8 %48, 7
  store i8 %49, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 11), align 1, !tbaa !8
  %50 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 12), align 2, !tbaa !2
  %51 = trunc i16 %50 to i8
  %52 = mul i8 %51, 7
  store i8 %52, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 12), align 1, !tbaa !8
  %53 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 13), align 2, !tbaa !2
  %54 = trunc i16 %53 to i8
  %55 = mul i8 %54, 7
  store i8 %55, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 13), align 1, !tbaa !8
  %56 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 14), align 2, !tbaa !2
  %57 = trunc i16 %56 to i8
  %58 = mul i8 %57, 7
  store i8 %58, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 14), align 1, !tbaa !8
  %59 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 15), align 2, !tbaa !2
  %60 = trunc i16 %59 to i8
  %61 = mul i8 %60, 7
  store i8 %61, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 15), align 1, !tbaa !8
  %62 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 16), align 2, !tbaa !2
  %63 = trunc i16 %62 to i8
  %64 = mul i8 %63, 7
  store i8 %64, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 16), align 1, !tbaa !8
  %65 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 17), align 2, !tbaa !2
  %66 = trunc i16 %65 to i8
  %67 = mul i8 %66, 7
  store i8 %67, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 17), align 1, !tbaa !8
  %68 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 18), align 2, !tbaa !2
  %69 = trunc i16 %68 to i8
  %70 = mul i8 %69, 7
  store i8 %70, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 18), align 1, !tbaa !8
  %71 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 19), align 2, !tbaa !2
  %72 = trunc i16 %71 to i8
  %73 = mul i8 %72, 7
  store i8 %73, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 19), align 1, !tbaa !8
  %74 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 20), align 2, !tbaa !2
  %75 = trunc i16 %74 to i8
  %76 = mul i8 %75, 7
  store i8 %76, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 20), align 1, !tbaa !8
  %77 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 21), align 2, !tbaa !2
  %78 = trunc i16 %77 to i8
  %79 = mul i8 %78, 7
  store i8 %79, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 21), align 1, !tbaa !8
  %80 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 22), align 2, !tbaa !2
  %81 = trunc i16 %80 to i8
  %82 = mul i8 %81, 7
  store i8 %82, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 22), align 1, !tbaa !8
  %83 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 23), align 2, !tbaa !2
  %84 = trunc i16 %83 to i8
  %85 = mul i8 %84, 7
  store i8 %85, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 23), align 1, !tbaa !8
  tail call fastcc void @insertion_sort8() #7
  tail call fastcc void @put_str(ptr noundef @.str) #7
  %86 = load i8, ptr @bytes, align 1, !tbaa !8
  %87 = zext i8 %86 to i32
  tail call fastcc void @put_hex(i32 noundef %87, i16 noundef 2) #7
  %88 = tail call i16 @putchar(i16 noundef 32) #8
  %89 = load i8, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 4), align 1, !tbaa !8
  %90 = zext i8 %89 to i32
  tail call fastcc void @put_hex(i32 noundef %90, i16 noundef 2) #7
  %91 = tail call i16 @putchar(i16 noundef 32) #8
  %92 = load i8, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 8), align 1, !tbaa !8
  %93 = zext i8 %92 to i32
  tail call fastcc void @put_hex(i32 noundef %93, i16 noundef 2) #7
  %94 = tail call i16 @putchar(i16 noundef 32) #8
  %95 = load i8, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 12), align 1, !tbaa !8
  %96 = zext i8 %95 to i32
  tail call fastcc void @put_hex(i32 noundef %96, i16 noundef 2) #7
  %97 = tail call i16 @putchar(i16 noundef 32) #8
  %98 = load i8, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 16), align 1, !tbaa !8
  %99 = zext i8 %98 to i32
  tail call fastcc void @put_hex(i32 noundef %99, i16 noundef 2) #7
  %100 = tail call i16 @putchar(i16 noundef 32) #8
  %101 = load i8, ptr getelementptr inbounds ([24 x i8], ptr @bytes, i16 0, i16 20), align 1, !tbaa !8
  %102 = zext i8 %101 to i32
  tail call fastcc void @put_hex(i32 noundef %102, i16 noundef 2) #7
  %103 = tail call i16 @putchar(i16 noundef 32) #8
  tail call fastcc void @put_nl() #7
  br label %110

104:                                              ; preds = %110
  tail call fastcc void @shell_sort() #7
  tail call fastcc void @put_str(ptr noundef @.str.1) #7
  %105 = tail call fastcc zeroext i16 @checksum() #7
  %106 = zext i16 %105 to i32
  tail call fastcc void @put_hex(i32 noundef %106, i16 noundef 4) #7
  %107 = tail call i16 @putchar(i16 noundef 32) #8
  %108 = tail call fastcc zeroext i8 @sorted16() #7
  %109 = zext i8 %108 to i32
  tail call fastcc void @put_dec(i32 noundef %109) #7
  tail call fastcc void @put_nl() #7
  br label %170

110:                                              ; preds = %110, %13
  %111 = phi i16 [ 0, %13 ], [ %115, %110 ]
  %112 = getelementptr inbounds [64 x i16], ptr @samples, i16 0, i16 %111
  %113 = load i16, ptr %112, align 2, !tbaa !2
  %114 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %111
  store i16 %113, ptr %114, align 2, !tbaa !2
  %115 = add nuw nsw i16 %111, 1
  %116 = icmp eq i16 %115, 64
  br i1 %116, label %104, label %110, !llvm.loop !9

117:                                              ; preds = %170
  tail call fastcc void @quick_sort() #7
  tail call fastcc void @put_str(ptr noundef @.str.2) #7
  %118 = tail call fastcc zeroext i16 @checksum() #7
  %119 = zext i16 %118 to i32
  tail call fastcc void @put_hex(i32 noundef %119, i16 noundef 4) #7
  %120 = tail call i16 @putchar(i16 noundef 32) #8
  %121 = tail call fastcc zeroext i8 @sorted16() #7
  %122 = zext i8 %121 to i32
  tail call fastcc void @put_dec(i32 noundef %122) #7
  tail call fastcc void @put_str(ptr noundef @.str.3) #7
  %123 = load i16, ptr @work, align 2, !tbaa !2
  %124 = sext i16 %123 to i32
  tail call fastcc void @put_dec(i32 noundef %124) #7
  tail call fastcc void @put_str(ptr noundef @.str.4) #7
  %125 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @work, i16 0, i16 63), align 2, !tbaa !2
  %126 = sext i16 %125 to i32
  tail call fastcc void @put_dec(i32 noundef %126) #7
  tail call fastcc void @put_nl() #7
  tail call fastcc void @put_str(ptr noundef @.str.5) #7
  %127 = load i16, ptr @samples, align 2, !tbaa !2
  %128 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 1), align 2, !tbaa !2
  %129 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 2), align 2, !tbaa !2
  %130 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 3), align 2, !tbaa !2
  %131 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 4), align 2, !tbaa !2
  %132 = tail call fastcc signext i16 @median5(i16 noundef signext %127, i16 noundef signext %128, i16 noundef signext %129, i16 noundef signext %130, i16 noundef signext %131) #7
  %133 = sext i16 %132 to i32
  tail call fastcc void @put_dec(i32 noundef %133) #7
  %134 = tail call i16 @putchar(i16 noundef 32) #8
  %135 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 12), align 2, !tbaa !2
  %136 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 13), align 2, !tbaa !2
  %137 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 14), align 2, !tbaa !2
  %138 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 15), align 2, !tbaa !2
  %139 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 16), align 2, !tbaa !2
  %140 = tail call fastcc signext i16 @median5(i16 noundef signext %135, i16 noundef signext %136, i16 noundef signext %137, i16 noundef signext %138, i16 noundef signext %139) #7
  %141 = sext i16 %140 to i32
  tail call fastcc void @put_dec(i32 noundef %141) #7
  %142 = tail call i16 @putchar(i16 noundef 32) #8
  %143 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 24), align 2, !tbaa !2
  %144 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 25), align 2, !tbaa !2
  %145 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 26), align 2, !tbaa !2
  %146 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 27), align 2, !tbaa !2
  %147 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 28), align 2, !tbaa !2
  %148 = tail call fastcc signext i16 @median5(i16 noundef signext %143, i16 noundef signext %144, i16 noundef signext %145, i16 noundef signext %146, i16 noundef signext %147) #7
  %149 = sext i16 %148 to i32
  tail call fastcc void @put_dec(i32 noundef %149) #7
  %150 = tail call i16 @putchar(i16 noundef 32) #8
  %151 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 36), align 2, !tbaa !2
  %152 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 37), align 2, !tbaa !2
  %153 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 38), align 2, !tbaa !2
  %154 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 39), align 2, !tbaa !2
  %155 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 40), align 2, !tbaa !2
  %156 = tail call fastcc signext i16 @median5(i16 noundef signext %151, i16 noundef signext %152, i16 noundef signext %153, i16 noundef signext %154, i16 noundef signext %155) #7
  %157 = sext i16 %156 to i32
  tail call fastcc void @put_dec(i32 noundef %157) #7
  %158 = tail call i16 @putchar(i16 noundef 32) #8
  %159 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 48), align 2, !tbaa !2
  %160 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 49), align 2, !tbaa !2
  %161 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 50), align 2, !tbaa !2
  %162 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 51), align 2, !tbaa !2
  %163 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @samples, i16 0, i16 52), align 2, !tbaa !2
  %164 = tail call fastcc signext i16 @median5(i16 noundef signext %159, i16 noundef signext %160, i16 noundef signext %161, i16 noundef signext %162, i16 noundef signext %163) #7
  %165 = sext i16 %164 to i32
  tail call fastcc void @put_dec(i32 noundef %165) #7
  %166 = tail call i16 @putchar(i16 noundef 32) #8
  tail call fastcc void @put_nl() #7
  tail call fastcc void @put_str(ptr noundef @.str.6) #7
  %167 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @work, i16 0, i16 17), align 2, !tbaa !2
  %168 = tail call fastcc signext i16 @search(i16 noundef signext %167) #7
  %169 = icmp sgt i16 %168, -1
  br i1 %169, label %178, label %183

170:                                              ; preds = %170, %104
  %171 = phi i16 [ 0, %104 ], [ %176, %170 ]
  %172 = sub nuw nsw i16 63, %171
  %173 = getelementptr inbounds [64 x i16], ptr @samples, i16 0, i16 %172
  %174 = load i16, ptr %173, align 2, !tbaa !2
  %175 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %171
  store i16 %174, ptr %175, align 2, !tbaa !2
  %176 = add nuw nsw i16 %171, 1
  %177 = icmp eq i16 %176, 64
  br i1 %177, label %117, label %170, !llvm.loop !10

178:                                              ; preds = %117
  %179 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %168
  %180 = load i16, ptr %179, align 2, !tbaa !2
  %181 = icmp eq i16 %180, %167
  %182 = zext i1 %181 to i16
  br label %183

183:                                              ; preds = %178, %117
  %184 = phi i16 [ %182, %178 ], [ -1, %117 ]
  %185 = sext i16 %184 to i32
  tail call fastcc void @put_dec(i32 noundef %185) #7
  %186 = tail call i16 @putchar(i16 noundef 32) #8
  %187 = tail call fastcc signext i16 @search(i16 noundef signext 1001) #7
  %188 = sext i16 %187 to i32
  tail call fastcc void @put_dec(i32 noundef %188) #7
  tail call fastcc void @put_nl() #7
  ret i16 0
}

; Function Attrs: nofree noinline norecurse nosync nounwind
define internal fastcc void @insertion_sort8() unnamed_addr #1 {
  br label %2

1:                                                ; preds = %18
  ret void

2:                                                ; preds = %18, %0
  %3 = phi i16 [ 1, %0 ], [ %21, %18 ]
  %4 = getelementptr inbounds [24 x i8], ptr @bytes, i16 0, i16 %3
  %5 = load i8, ptr %4, align 1, !tbaa !8
  br label %6

6:                                                ; preds = %12, %2
  %7 = phi i16 [ %16, %12 ], [ %3, %2 ]
  %8 = add nsw i16 %7, -1
  %9 = getelementptr inbounds [24 x i8], ptr @bytes, i16 0, i16 %8
  %10 = load i8, ptr %9, align 1, !tbaa !8
  %11 = icmp ugt i8 %10, %5
  br i1 %11, label %12, label %18

12:                                               ; preds = %6
  %13 = trunc i16 %7 to i8
  %14 = getelementptr inbounds [24 x i8], ptr @bytes, i16 0, i16 %7
  store i8 %10, ptr %14, align 1, !tbaa !8
  %15 = add nsw i8 %13, -1
  %16 = zext i8 %15 to i16
  %17 = icmp eq i8 %15, 0
  br i1 %17, label %18, label %6, !llvm.loop !11

18:                                               ; preds = %12, %6
  %19 = phi i16 [ %7, %6 ], [ 0, %12 ]
  %20 = getelementptr inbounds [24 x i8], ptr @bytes, i16 0, i16 %19
  store i8 %5, ptr %20, align 1, !tbaa !8
  %21 = add nuw nsw i16 %3, 1
  %22 = icmp eq i16 %21, 24
  br i1 %22, label %1, label %2, !llvm.loop !12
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
  %9 = tail call i16 @putchar(i16 noundef %8) #8
  %10 = load i8, ptr %7, align 1, !tbaa !8
  %11 = icmp eq i8 %10, 0
  br i1 %11, label %12, label %4, !llvm.loop !13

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
  %12 = getelementptr inbounds [17 x i8], ptr @.str.7, i16 0, i16 %11
  %13 = load i8, ptr %12, align 1, !tbaa !8
  %14 = sext i8 %13 to i16
  %15 = tail call i16 @putchar(i16 noundef %14) #8
  %16 = icmp ugt i16 %5, 1
  br i1 %16, label %4, label %17, !llvm.loop !14

17:                                               ; preds = %4, %2
  ret void
}

declare dso_local i16 @putchar(i16 noundef) local_unnamed_addr #2

; Function Attrs: noinline nounwind
define internal fastcc void @put_nl() unnamed_addr #0 {
  %1 = tail call i16 @putchar(i16 noundef 10) #8
  ret void
}

; Function Attrs: nofree noinline norecurse nosync nounwind
define internal fastcc void @shell_sort() unnamed_addr #1 {
  br label %56

1:                                                ; preds = %69, %14
  %2 = phi i16 [ %17, %14 ], [ 10, %69 ]
  %3 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %2
  %4 = load i16, ptr %3, align 2, !tbaa !2
  br label %5

5:                                                ; preds = %11, %1
  %6 = phi i16 [ %7, %11 ], [ %2, %1 ]
  %7 = add nsw i16 %6, -10
  %8 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %7
  %9 = load i16, ptr %8, align 2, !tbaa !2
  %10 = icmp sgt i16 %9, %4
  br i1 %10, label %11, label %14

11:                                               ; preds = %5
  %12 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %6
  store i16 %9, ptr %12, align 2, !tbaa !2
  %13 = icmp ult i16 %7, 10
  br i1 %13, label %14, label %5, !llvm.loop !15

14:                                               ; preds = %11, %5
  %15 = phi i16 [ %6, %5 ], [ %7, %11 ]
  %16 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %15
  store i16 %4, ptr %16, align 2, !tbaa !2
  %17 = add nuw nsw i16 %2, 1
  %18 = icmp eq i16 %17, 64
  br i1 %18, label %19, label %1, !llvm.loop !16

19:                                               ; preds = %32, %14
  %20 = phi i16 [ %35, %32 ], [ 4, %14 ]
  %21 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %20
  %22 = load i16, ptr %21, align 2, !tbaa !2
  br label %23

23:                                               ; preds = %29, %19
  %24 = phi i16 [ %25, %29 ], [ %20, %19 ]
  %25 = add nsw i16 %24, -4
  %26 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %25
  %27 = load i16, ptr %26, align 2, !tbaa !2
  %28 = icmp sgt i16 %27, %22
  br i1 %28, label %29, label %32

29:                                               ; preds = %23
  %30 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %24
  store i16 %27, ptr %30, align 2, !tbaa !2
  %31 = icmp ult i16 %25, 4
  br i1 %31, label %32, label %23, !llvm.loop !15

32:                                               ; preds = %29, %23
  %33 = phi i16 [ %24, %23 ], [ %25, %29 ]
  %34 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %33
  store i16 %22, ptr %34, align 2, !tbaa !2
  %35 = add nuw nsw i16 %20, 1
  %36 = icmp eq i16 %35, 64
  br i1 %36, label %37, label %19, !llvm.loop !16

37:                                               ; preds = %50, %32
  %38 = phi i16 [ %53, %50 ], [ 1, %32 ]
  %39 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %38
  %40 = load i16, ptr %39, align 2, !tbaa !2
  br label %41

41:                                               ; preds = %47, %37
  %42 = phi i16 [ %43, %47 ], [ %38, %37 ]
  %43 = add nsw i16 %42, -1
  %44 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %43
  %45 = load i16, ptr %44, align 2, !tbaa !2
  %46 = icmp sgt i16 %45, %40
  br i1 %46, label %47, label %50

47:                                               ; preds = %41
  %48 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %42
  store i16 %45, ptr %48, align 2, !tbaa !2
  %49 = icmp eq i16 %43, 0
  br i1 %49, label %50, label %41, !llvm.loop !15

50:                                               ; preds = %47, %41
  %51 = phi i16 [ %42, %41 ], [ 0, %47 ]
  %52 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %51
  store i16 %40, ptr %52, align 2, !tbaa !2
  %53 = add nuw nsw i16 %38, 1
  %54 = icmp eq i16 %53, 64
  br i1 %54, label %55, label %37, !llvm.loop !16

55:                                               ; preds = %50
  ret void

56:                                               ; preds = %69, %0
  %57 = phi i16 [ %72, %69 ], [ 23, %0 ]
  %58 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %57
  %59 = load i16, ptr %58, align 2, !tbaa !2
  br label %60

60:                                               ; preds = %66, %56
  %61 = phi i16 [ %62, %66 ], [ %57, %56 ]
  %62 = add nsw i16 %61, -23
  %63 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %62
  %64 = load i16, ptr %63, align 2, !tbaa !2
  %65 = icmp sgt i16 %64, %59
  br i1 %65, label %66, label %69

66:                                               ; preds = %60
  %67 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %61
  store i16 %64, ptr %67, align 2, !tbaa !2
  %68 = icmp ult i16 %62, 23
  br i1 %68, label %69, label %60, !llvm.loop !15

69:                                               ; preds = %66, %60
  %70 = phi i16 [ %61, %60 ], [ %62, %66 ]
  %71 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %70
  store i16 %59, ptr %71, align 2, !tbaa !2
  %72 = add nuw nsw i16 %57, 1
  %73 = icmp eq i16 %72, 64
  br i1 %73, label %1, label %56, !llvm.loop !16
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(read)
define internal fastcc zeroext i16 @checksum() unnamed_addr #3 {
  br label %2

1:                                                ; preds = %2
  ret i16 %8

2:                                                ; preds = %2, %0
  %3 = phi i16 [ 0, %0 ], [ %9, %2 ]
  %4 = phi i16 [ 0, %0 ], [ %8, %2 ]
  %5 = mul i16 %4, 31
  %6 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %3
  %7 = load i16, ptr %6, align 2, !tbaa !2
  %8 = add i16 %7, %5
  %9 = add nuw nsw i16 %3, 1
  %10 = icmp eq i16 %9, 64
  br i1 %10, label %1, label %2, !llvm.loop !17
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
  store i8 %18, ptr %20, align 1, !tbaa !8
  %21 = icmp ult i32 %12, 10
  br i1 %21, label %22, label %10, !llvm.loop !18

22:                                               ; preds = %22, %10
  %23 = phi i16 [ %24, %22 ], [ %19, %10 ]
  %24 = add nsw i16 %23, -1
  %25 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 %24
  %26 = load i8, ptr %25, align 1, !tbaa !8
  %27 = sext i8 %26 to i16
  %28 = tail call i16 @putchar(i16 noundef %27) #8
  %29 = icmp eq i16 %24, 0
  br i1 %29, label %30, label %22, !llvm.loop !19

30:                                               ; preds = %22
  call void @llvm.lifetime.end.p0(i64 12, ptr nonnull %3) #9
  ret void
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(read)
define internal fastcc zeroext i8 @sorted16() unnamed_addr #3 {
  %1 = load i16, ptr @work, align 2, !tbaa !2
  %2 = load i16, ptr getelementptr inbounds ([64 x i16], ptr @work, i16 0, i16 1), align 2, !tbaa !2
  %3 = icmp sgt i16 %1, %2
  br i1 %3, label %16, label %4

4:                                                ; preds = %9, %0
  %5 = phi i16 [ %11, %9 ], [ %2, %0 ]
  %6 = phi i16 [ %7, %9 ], [ 1, %0 ]
  %7 = add nuw nsw i16 %6, 1
  %8 = icmp eq i16 %7, 64
  br i1 %8, label %13, label %9, !llvm.loop !20

9:                                                ; preds = %4
  %10 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %7
  %11 = load i16, ptr %10, align 2, !tbaa !2
  %12 = icmp sgt i16 %5, %11
  br i1 %12, label %13, label %4, !llvm.loop !20

13:                                               ; preds = %9, %4
  %14 = icmp ugt i16 %6, 62
  %15 = zext i1 %14 to i8
  br label %16

16:                                               ; preds = %13, %0
  %17 = phi i8 [ 0, %0 ], [ %15, %13 ]
  ret i8 %17
}

; Function Attrs: nofree noinline nosync nounwind
define internal fastcc void @quick_sort() unnamed_addr #4 {
  %1 = alloca [32 x i16], align 2
  %2 = bitcast ptr %1 to ptr
  call void @llvm.lifetime.start.p0(i64 64, ptr nonnull %2) #9
  %3 = getelementptr inbounds [32 x i16], ptr %1, i16 0, i16 0
  store i16 0, ptr %3, align 2, !tbaa !2
  %4 = getelementptr inbounds [32 x i16], ptr %1, i16 0, i16 1
  store i16 63, ptr %4, align 2, !tbaa !2
  br label %5

5:                                                ; preds = %46, %0
  %6 = phi i16 [ 2, %0 ], [ %47, %46 ]
  %7 = add nsw i16 %6, -1
  %8 = getelementptr inbounds [32 x i16], ptr %1, i16 0, i16 %7
  %9 = load i16, ptr %8, align 2, !tbaa !2
  %10 = add nsw i16 %6, -2
  %11 = getelementptr inbounds [32 x i16], ptr %1, i16 0, i16 %10
  %12 = load i16, ptr %11, align 2, !tbaa !2
  %13 = icmp slt i16 %12, %9
  br i1 %13, label %14, label %46, !llvm.loop !21

14:                                               ; preds = %5
  %15 = add nsw i16 %12, %9
  %16 = ashr i16 %15, 1
  %17 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %16
  %18 = load i16, ptr %17, align 2, !tbaa !2
  br label %19

19:                                               ; preds = %37, %14
  %20 = phi i16 [ %9, %14 ], [ %39, %37 ]
  %21 = phi i16 [ %12, %14 ], [ %38, %37 ]
  br label %22

22:                                               ; preds = %22, %19
  %23 = phi i16 [ %27, %22 ], [ %21, %19 ]
  %24 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %23
  %25 = load i16, ptr %24, align 2, !tbaa !2
  %26 = icmp slt i16 %25, %18
  %27 = add nsw i16 %23, 1
  br i1 %26, label %22, label %28, !llvm.loop !22

28:                                               ; preds = %28, %22
  %29 = phi i16 [ %33, %28 ], [ %20, %22 ]
  %30 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %29
  %31 = load i16, ptr %30, align 2, !tbaa !2
  %32 = icmp sgt i16 %31, %18
  %33 = add nsw i16 %29, -1
  br i1 %32, label %28, label %34, !llvm.loop !23

34:                                               ; preds = %28
  %35 = icmp sgt i16 %23, %29
  br i1 %35, label %37, label %36

36:                                               ; preds = %34
  store i16 %31, ptr %24, align 2, !tbaa !2
  store i16 %25, ptr %30, align 2, !tbaa !2
  br label %37

37:                                               ; preds = %36, %34
  %38 = phi i16 [ %27, %36 ], [ %23, %34 ]
  %39 = phi i16 [ %33, %36 ], [ %29, %34 ]
  %40 = icmp sgt i16 %38, %39
  br i1 %40, label %41, label %19, !llvm.loop !24

41:                                               ; preds = %37
  store i16 %39, ptr %8, align 2, !tbaa !2
  %42 = add nsw i16 %6, 1
  %43 = getelementptr inbounds [32 x i16], ptr %1, i16 0, i16 %6
  store i16 %38, ptr %43, align 2, !tbaa !2
  %44 = add nsw i16 %6, 2
  %45 = getelementptr inbounds [32 x i16], ptr %1, i16 0, i16 %42
  store i16 %9, ptr %45, align 2, !tbaa !2
  br label %46

46:                                               ; preds = %41, %5
  %47 = phi i16 [ %44, %41 ], [ %10, %5 ]
  %48 = icmp eq i16 %47, 0
  br i1 %48, label %49, label %5

49:                                               ; preds = %46
  call void @llvm.lifetime.end.p0(i64 64, ptr nonnull %2) #9
  ret void
}

; Function Attrs: nofree noinline nosync nounwind memory(none)
define internal fastcc signext i16 @median5(i16 noundef signext %0, i16 noundef signext %1, i16 noundef signext %2, i16 noundef signext %3, i16 noundef signext %4) unnamed_addr #5 {
  %6 = icmp slt i16 %1, %0
  %7 = select i1 %6, i16 %0, i16 %1
  %8 = select i1 %6, i16 %1, i16 %0
  %9 = icmp sgt i16 %8, %2
  %10 = select i1 %9, i16 %8, i16 %2
  %11 = select i1 %9, i16 %2, i16 %8
  %12 = icmp sgt i16 %11, %3
  %13 = select i1 %12, i16 %11, i16 %3
  %14 = select i1 %12, i16 %3, i16 %11
  %15 = icmp sgt i16 %14, %4
  %16 = select i1 %15, i16 %14, i16 %4
  %17 = icmp slt i16 %10, %7
  %18 = select i1 %17, i16 %7, i16 %10
  %19 = select i1 %17, i16 %10, i16 %7
  %20 = icmp slt i16 %13, %19
  %21 = select i1 %20, i16 %19, i16 %13
  %22 = select i1 %20, i16 %13, i16 %19
  %23 = icmp slt i16 %16, %22
  %24 = select i1 %23, i16 %22, i16 %16
  %25 = icmp slt i16 %21, %18
  %26 = select i1 %25, i16 %21, i16 %18
  %27 = icmp slt i16 %24, %26
  %28 = select i1 %27, i16 %24, i16 %26
  ret i16 %28
}

; Function Attrs: nofree noinline norecurse nosync nounwind memory(read)
define internal fastcc signext i16 @search(i16 noundef signext %0) unnamed_addr #3 {
  br label %2

2:                                                ; preds = %10, %1
  %3 = phi i16 [ 63, %1 ], [ %15, %10 ]
  %4 = phi i16 [ 0, %1 ], [ %14, %10 ]
  %5 = add nsw i16 %3, %4
  %6 = ashr i16 %5, 1
  %7 = getelementptr inbounds [64 x i16], ptr @work, i16 0, i16 %6
  %8 = load i16, ptr %7, align 2, !tbaa !2
  %9 = icmp eq i16 %8, %0
  br i1 %9, label %17, label %10

10:                                               ; preds = %2
  %11 = icmp slt i16 %8, %0
  %12 = add nsw i16 %6, 1
  %13 = add nsw i16 %6, -1
  %14 = select i1 %11, i16 %12, i16 %4
  %15 = select i1 %11, i16 %3, i16 %13
  %16 = icmp sgt i16 %14, %15
  br i1 %16, label %17, label %2

17:                                               ; preds = %10, %2
  %18 = phi i16 [ -1, %10 ], [ %6, %2 ]
  ret i16 %18
}

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.start.p0(i64 immarg, ptr nocapture) #6

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.end.p0(i64 immarg, ptr nocapture) #6

attributes #0 = { noinline nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #1 = { nofree noinline norecurse nosync nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #2 = { "frame-pointer"="none" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #3 = { nofree noinline norecurse nosync nounwind memory(read) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #4 = { nofree noinline nosync nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #5 = { nofree noinline nosync nounwind memory(none) "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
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
