; Generated from interp.c by scripts/bench-code.py --regenerate; do not edit.
source_filename = "interp.c"
target triple = "rl78"

@locals = internal unnamed_addr global [16 x i16] zeroinitializer, align 2
@fib = internal constant [39 x i8] c"\01\00\00\03\01\01\01\00\03\02\02\00\0C$\00\02\01\02\02\0F\03\01\04\03\02\02\00\01\01\00\05\03\00\0B\0A\00\02\01\00", align 1
@rfact = internal constant [29 x i8] c"\02\00\0D\06\00\00\0F\01\02\00\09\0C\13\00\10\01\01\00\0E\0F\01\01\00\05\0D\06\00\06\0E", align 1
@gcd = internal constant [22 x i8] c"\02\01\0C\13\00\02\00\02\01\08\02\01\03\00\03\01\0B\00\00\02\00\00", align 1
@squares = internal constant [47 x i8] c"\01\00\00\03\03\02\00\0C&\00\02\03\02\00\0F\06\04\0F\03\03\01\05\00\08\0C)\00\02\00\01\01\00\05\03\00\0B\05\00\02\03\00\02\03\11\0B\1B\00", align 1
@steps = internal unnamed_addr global i16 0, align 2
@stack = internal unnamed_addr global [64 x i16] zeroinitializer, align 2
@frames = internal unnamed_addr global [16 x i16] zeroinitializer, align 2

; Function Attrs: noinline nounwind
define dso_local i16 @main() local_unnamed_addr #0 {
  store i16 0, ptr @locals, align 2, !tbaa !2
  %1 = tail call fastcc signext i16 @run(ptr noundef @fib) #3
  %2 = sext i16 %1 to i32
  tail call fastcc void @put_dec(i32 noundef %2) #3
  %3 = tail call i16 @putchar(i16 noundef 32) #4
  store i16 6, ptr @locals, align 2, !tbaa !2
  %4 = tail call fastcc signext i16 @run(ptr noundef @fib) #3
  %5 = sext i16 %4 to i32
  tail call fastcc void @put_dec(i32 noundef %5) #3
  %6 = tail call i16 @putchar(i16 noundef 32) #4
  store i16 12, ptr @locals, align 2, !tbaa !2
  %7 = tail call fastcc signext i16 @run(ptr noundef @fib) #3
  %8 = sext i16 %7 to i32
  tail call fastcc void @put_dec(i32 noundef %8) #3
  %9 = tail call i16 @putchar(i16 noundef 32) #4
  store i16 18, ptr @locals, align 2, !tbaa !2
  %10 = tail call fastcc signext i16 @run(ptr noundef @fib) #3
  %11 = sext i16 %10 to i32
  tail call fastcc void @put_dec(i32 noundef %11) #3
  %12 = tail call i16 @putchar(i16 noundef 32) #4
  store i16 24, ptr @locals, align 2, !tbaa !2
  %13 = tail call fastcc signext i16 @run(ptr noundef @fib) #3
  %14 = sext i16 %13 to i32
  tail call fastcc void @put_dec(i32 noundef %14) #3
  %15 = tail call i16 @putchar(i16 noundef 32) #4
  tail call fastcc void @put_nl() #3
  store i16 1, ptr @locals, align 2, !tbaa !2
  %16 = tail call fastcc signext i16 @run(ptr noundef @rfact) #3
  %17 = zext i16 %16 to i32
  tail call fastcc void @put_dec(i32 noundef %17) #3
  %18 = tail call i16 @putchar(i16 noundef 32) #4
  store i16 5, ptr @locals, align 2, !tbaa !2
  %19 = tail call fastcc signext i16 @run(ptr noundef @rfact) #3
  %20 = zext i16 %19 to i32
  tail call fastcc void @put_dec(i32 noundef %20) #3
  %21 = tail call i16 @putchar(i16 noundef 32) #4
  store i16 9, ptr @locals, align 2, !tbaa !2
  %22 = tail call fastcc signext i16 @run(ptr noundef @rfact) #3
  %23 = zext i16 %22 to i32
  tail call fastcc void @put_dec(i32 noundef %23) #3
  %24 = tail call i16 @putchar(i16 noundef 32) #4
  tail call fastcc void @put_nl() #3
  store i16 1071, ptr @locals, align 2, !tbaa !2
  store i16 462, ptr getelementptr inbounds ([16 x i16], ptr @locals, i16 0, i16 1), align 2, !tbaa !2
  %25 = tail call fastcc signext i16 @run(ptr noundef @gcd) #3
  %26 = sext i16 %25 to i32
  tail call fastcc void @put_dec(i32 noundef %26) #3
  %27 = tail call i16 @putchar(i16 noundef 32) #4
  store i16 270, ptr @locals, align 2, !tbaa !2
  store i16 192, ptr getelementptr inbounds ([16 x i16], ptr @locals, i16 0, i16 1), align 2, !tbaa !2
  %28 = tail call fastcc signext i16 @run(ptr noundef @gcd) #3
  %29 = sext i16 %28 to i32
  tail call fastcc void @put_dec(i32 noundef %29) #3
  %30 = tail call i16 @putchar(i16 noundef 32) #4
  store i16 17, ptr @locals, align 2, !tbaa !2
  store i16 5, ptr getelementptr inbounds ([16 x i16], ptr @locals, i16 0, i16 1), align 2, !tbaa !2
  %31 = tail call fastcc signext i16 @run(ptr noundef @gcd) #3
  %32 = sext i16 %31 to i32
  tail call fastcc void @put_dec(i32 noundef %32) #3
  %33 = tail call i16 @putchar(i16 noundef 32) #4
  store i16 0, ptr @locals, align 2, !tbaa !2
  store i16 9, ptr getelementptr inbounds ([16 x i16], ptr @locals, i16 0, i16 1), align 2, !tbaa !2
  %34 = tail call fastcc signext i16 @run(ptr noundef @gcd) #3
  %35 = sext i16 %34 to i32
  tail call fastcc void @put_dec(i32 noundef %35) #3
  %36 = tail call i16 @putchar(i16 noundef 32) #4
  store i16 32767, ptr @locals, align 2, !tbaa !2
  store i16 1023, ptr getelementptr inbounds ([16 x i16], ptr @locals, i16 0, i16 1), align 2, !tbaa !2
  %37 = tail call fastcc signext i16 @run(ptr noundef @gcd) #3
  %38 = sext i16 %37 to i32
  tail call fastcc void @put_dec(i32 noundef %38) #3
  %39 = tail call i16 @putchar(i16 noundef 32) #4
  tail call fastcc void @put_nl() #3
  store i16 30, ptr @locals, align 2, !tbaa !2
  %40 = tail call fastcc signext i16 @run(ptr noundef @squares) #3
  %41 = sext i16 %40 to i32
  tail call fastcc void @put_dec(i32 noundef %41) #3
  tail call fastcc void @put_nl() #3
  tail call fastcc void @put_str() #3
  %42 = load i16, ptr @steps, align 2, !tbaa !2
  %43 = zext i16 %42 to i32
  tail call fastcc void @put_dec(i32 noundef %43) #3
  tail call fastcc void @put_nl() #3
  ret i16 0
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_dec(i32 noundef %0) unnamed_addr #0 {
  %2 = alloca [12 x i8], align 1
  %3 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 0
  call void @llvm.lifetime.start.p0(i64 12, ptr nonnull %3) #5
  %4 = icmp slt i32 %0, 0
  %5 = sub i32 0, %0
  %6 = select i1 %4, i32 %5, i32 %0
  br i1 %4, label %7, label %9

7:                                                ; preds = %1
  %8 = tail call i16 @putchar(i16 noundef 45) #4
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
  store i8 %18, ptr %20, align 1, !tbaa !6
  %21 = icmp ult i32 %12, 10
  br i1 %21, label %22, label %10, !llvm.loop !7

22:                                               ; preds = %22, %10
  %23 = phi i16 [ %24, %22 ], [ %19, %10 ]
  %24 = add nsw i16 %23, -1
  %25 = getelementptr inbounds [12 x i8], ptr %2, i16 0, i16 %24
  %26 = load i8, ptr %25, align 1, !tbaa !6
  %27 = sext i8 %26 to i16
  %28 = tail call i16 @putchar(i16 noundef %27) #4
  %29 = icmp eq i16 %24, 0
  br i1 %29, label %30, label %22, !llvm.loop !9

30:                                               ; preds = %22
  call void @llvm.lifetime.end.p0(i64 12, ptr nonnull %3) #5
  ret void
}

; Function Attrs: noinline nounwind
define internal fastcc signext i16 @run(ptr nocapture noundef readonly %0) unnamed_addr #0 {
  %2 = load i16, ptr @steps, align 2, !tbaa !2
  br label %3

3:                                                ; preds = %33, %1
  %4 = phi i16 [ %2, %1 ], [ %34, %33 ]
  %5 = phi i8 [ 0, %1 ], [ %35, %33 ]
  %6 = phi i8 [ 0, %1 ], [ %36, %33 ]
  %7 = phi i16 [ 0, %1 ], [ %37, %33 ]
  %8 = add i16 %7, 1
  %9 = getelementptr inbounds i8, ptr %0, i16 %7
  %10 = load i8, ptr %9, align 1, !tbaa !6
  %11 = add i16 %4, 1
  store i16 %11, ptr @steps, align 2, !tbaa !2
  switch i8 %10, label %122 [
    i8 0, label %12
    i8 1, label %19
    i8 2, label %38
    i8 3, label %48
    i8 15, label %58
    i8 16, label %65
    i8 11, label %67
    i8 12, label %77
    i8 13, label %95
    i8 14, label %109
    i8 17, label %114
  ]

12:                                               ; preds = %3
  %13 = icmp eq i8 %5, 0
  br i1 %13, label %158, label %14

14:                                               ; preds = %12
  %15 = zext i8 %5 to i16
  %16 = add nsw i16 %15, -1
  %17 = getelementptr inbounds [64 x i16], ptr @stack, i16 0, i16 %16
  %18 = load i16, ptr %17, align 2, !tbaa !2
  br label %158

19:                                               ; preds = %3
  %20 = getelementptr inbounds i8, ptr %0, i16 %8
  %21 = load i8, ptr %20, align 1, !tbaa !6
  %22 = zext i8 %21 to i16
  %23 = add i16 %7, 2
  %24 = getelementptr inbounds i8, ptr %0, i16 %23
  %25 = load i8, ptr %24, align 1, !tbaa !6
  %26 = zext i8 %25 to i16
  %27 = shl nuw i16 %26, 8
  %28 = or i16 %27, %22
  %29 = add i8 %5, 1
  %30 = zext i8 %5 to i16
  %31 = getelementptr inbounds [64 x i16], ptr @stack, i16 0, i16 %30
  store i16 %28, ptr %31, align 2, !tbaa !2
  %32 = add i16 %7, 3
  br label %33

33:                                               ; preds = %156, %114, %109, %95, %93, %83, %67, %65, %58, %48, %38, %19
  %34 = phi i16 [ %11, %156 ], [ %121, %114 ], [ %11, %109 ], [ %11, %95 ], [ %11, %83 ], [ %11, %93 ], [ %11, %67 ], [ %11, %65 ], [ %11, %58 ], [ %11, %48 ], [ %11, %38 ], [ %11, %19 ]
  %35 = phi i8 [ %123, %156 ], [ %115, %114 ], [ %5, %109 ], [ %5, %95 ], [ %78, %83 ], [ %78, %93 ], [ %5, %67 ], [ %66, %65 ], [ %64, %58 ], [ %49, %48 ], [ %45, %38 ], [ %29, %19 ]
  %36 = phi i8 [ %6, %156 ], [ %6, %114 ], [ %110, %109 ], [ %97, %95 ], [ %6, %83 ], [ %6, %93 ], [ %6, %67 ], [ %6, %65 ], [ %6, %58 ], [ %6, %48 ], [ %6, %38 ], [ %6, %19 ]
  %37 = phi i16 [ %8, %156 ], [ %8, %114 ], [ %113, %109 ], [ %108, %95 ], [ %92, %83 ], [ %94, %93 ], [ %76, %67 ], [ %8, %65 ], [ %8, %58 ], [ %53, %48 ], [ %39, %38 ], [ %32, %19 ]
  br label %3

38:                                               ; preds = %3
  %39 = add i16 %7, 2
  %40 = getelementptr inbounds i8, ptr %0, i16 %8
  %41 = load i8, ptr %40, align 1, !tbaa !6
  %42 = zext i8 %41 to i16
  %43 = getelementptr inbounds [16 x i16], ptr @locals, i16 0, i16 %42
  %44 = load i16, ptr %43, align 2, !tbaa !2
  %45 = add i8 %5, 1
  %46 = zext i8 %5 to i16
  %47 = getelementptr inbounds [64 x i16], ptr @stack, i16 0, i16 %46
  store i16 %44, ptr %47, align 2, !tbaa !2
  br label %33

48:                                               ; preds = %3
  %49 = add i8 %5, -1
  %50 = zext i8 %49 to i16
  %51 = getelementptr inbounds [64 x i16], ptr @stack, i16 0, i16 %50
  %52 = load i16, ptr %51, align 2, !tbaa !2
  %53 = add i16 %7, 2
  %54 = getelementptr inbounds i8, ptr %0, i16 %8
  %55 = load i8, ptr %54, align 1, !tbaa !6
  %56 = zext i8 %55 to i16
  %57 = getelementptr inbounds [16 x i16], ptr @locals, i16 0, i16 %56
  store i16 %52, ptr %57, align 2, !tbaa !2
  br label %33

58:                                               ; preds = %3
  %59 = zext i8 %5 to i16
  %60 = add nsw i16 %59, -1
  %61 = getelementptr inbounds [64 x i16], ptr @stack, i16 0, i16 %60
  %62 = load i16, ptr %61, align 2, !tbaa !2
  %63 = getelementptr inbounds [64 x i16], ptr @stack, i16 0, i16 %59
  store i16 %62, ptr %63, align 2, !tbaa !2
  %64 = add i8 %5, 1
  br label %33

65:                                               ; preds = %3
  %66 = add i8 %5, -1
  br label %33

67:                                               ; preds = %3
  %68 = getelementptr inbounds i8, ptr %0, i16 %8
  %69 = load i8, ptr %68, align 1, !tbaa !6
  %70 = zext i8 %69 to i16
  %71 = add i16 %7, 2
  %72 = getelementptr inbounds i8, ptr %0, i16 %71
  %73 = load i8, ptr %72, align 1, !tbaa !6
  %74 = zext i8 %73 to i16
  %75 = shl nuw i16 %74, 8
  %76 = or i16 %75, %70
  br label %33

77:                                               ; preds = %3
  %78 = add i8 %5, -1
  %79 = zext i8 %78 to i16
  %80 = getelementptr inbounds [64 x i16], ptr @stack, i16 0, i16 %79
  %81 = load i16, ptr %80, align 2, !tbaa !2
  %82 = icmp eq i16 %81, 0
  br i1 %82, label %83, label %93

83:                                               ; preds = %77
  %84 = getelementptr inbounds i8, ptr %0, i16 %8
  %85 = load i8, ptr %84, align 1, !tbaa !6
  %86 = zext i8 %85 to i16
  %87 = add i16 %7, 2
  %88 = getelementptr inbounds i8, ptr %0, i16 %87
  %89 = load i8, ptr %88, align 1, !tbaa !6
  %90 = zext i8 %89 to i16
  %91 = shl nuw i16 %90, 8
  %92 = or i16 %91, %86
  br label %33

93:                                               ; preds = %77
  %94 = add i16 %7, 3
  br label %33

95:                                               ; preds = %3
  %96 = add i16 %7, 3
  %97 = add i8 %6, 1
  %98 = zext i8 %6 to i16
  %99 = getelementptr inbounds [16 x i16], ptr @frames, i16 0, i16 %98
  store i16 %96, ptr %99, align 2, !tbaa !2
  %100 = getelementptr inbounds i8, ptr %0, i16 %8
  %101 = load i8, ptr %100, align 1, !tbaa !6
  %102 = zext i8 %101 to i16
  %103 = add i16 %7, 2
  %104 = getelementptr inbounds i8, ptr %0, i16 %103
  %105 = load i8, ptr %104, align 1, !tbaa !6
  %106 = zext i8 %105 to i16
  %107 = shl nuw i16 %106, 8
  %108 = or i16 %107, %102
  br label %33

109:                                              ; preds = %3
  %110 = add i8 %6, -1
  %111 = zext i8 %110 to i16
  %112 = getelementptr inbounds [16 x i16], ptr @frames, i16 0, i16 %111
  %113 = load i16, ptr %112, align 2, !tbaa !2
  br label %33

114:                                              ; preds = %3
  %115 = add i8 %5, -1
  %116 = zext i8 %115 to i16
  %117 = getelementptr inbounds [64 x i16], ptr @stack, i16 0, i16 %116
  %118 = load i16, ptr %117, align 2, !tbaa !2
  %119 = sext i16 %118 to i32
  tail call fastcc void @put_dec(i32 noundef %119) #3
  %120 = tail call i16 @putchar(i16 noundef 32) #4
  %121 = load i16, ptr @steps, align 2, !tbaa !2
  br label %33

122:                                              ; preds = %3
  %123 = add i8 %5, -1
  %124 = zext i8 %123 to i16
  %125 = getelementptr inbounds [64 x i16], ptr @stack, i16 0, i16 %124
  %126 = load i16, ptr %125, align 2, !tbaa !2
  %127 = add i8 %5, -2
  %128 = zext i8 %127 to i16
  %129 = getelementptr inbounds [64 x i16], ptr @stack, i16 0, i16 %128
  %130 = load i16, ptr %129, align 2, !tbaa !2
  switch i8 %10, label %158 [
    i8 4, label %131
    i8 5, label %133
    i8 6, label %135
    i8 7, label %137
    i8 8, label %141
    i8 9, label %145
    i8 10, label %148
    i8 18, label %151
    i8 19, label %153
  ]

131:                                              ; preds = %122
  %132 = add i16 %130, %126
  br label %156

133:                                              ; preds = %122
  %134 = sub i16 %130, %126
  br label %156

135:                                              ; preds = %122
  %136 = mul i16 %130, %126
  br label %156

137:                                              ; preds = %122
  %138 = icmp eq i16 %126, 0
  br i1 %138, label %156, label %139

139:                                              ; preds = %137
  %140 = sdiv i16 %130, %126
  br label %156

141:                                              ; preds = %122
  %142 = icmp eq i16 %126, 0
  br i1 %142, label %156, label %143

143:                                              ; preds = %141
  %144 = srem i16 %130, %126
  br label %156

145:                                              ; preds = %122
  %146 = icmp slt i16 %130, %126
  %147 = zext i1 %146 to i16
  br label %156

148:                                              ; preds = %122
  %149 = icmp eq i16 %130, %126
  %150 = zext i1 %149 to i16
  br label %156

151:                                              ; preds = %122
  %152 = and i16 %130, %126
  br label %156

153:                                              ; preds = %122
  %154 = and i16 %126, 15
  %155 = shl i16 %130, %154
  br label %156

156:                                              ; preds = %153, %151, %148, %145, %143, %141, %139, %137, %135, %133, %131
  %157 = phi i16 [ %155, %153 ], [ %152, %151 ], [ %150, %148 ], [ %147, %145 ], [ %136, %135 ], [ %134, %133 ], [ %132, %131 ], [ %140, %139 ], [ 0, %137 ], [ %144, %143 ], [ 0, %141 ]
  store i16 %157, ptr %129, align 2, !tbaa !2
  br label %33

158:                                              ; preds = %122, %14, %12
  %159 = phi i16 [ 0, %12 ], [ %18, %14 ], [ -1, %122 ]
  ret i16 %159
}

declare dso_local i16 @putchar(i16 noundef) local_unnamed_addr #1

; Function Attrs: noinline nounwind
define internal fastcc void @put_nl() unnamed_addr #0 {
  %1 = tail call i16 @putchar(i16 noundef 10) #4
  ret void
}

; Function Attrs: noinline nounwind
define internal fastcc void @put_str() unnamed_addr #0 {
  %1 = tail call i16 @putchar(i16 noundef 115) #4
  %2 = tail call i16 @putchar(i16 noundef 116) #4
  %3 = tail call i16 @putchar(i16 noundef 101) #4
  %4 = tail call i16 @putchar(i16 noundef 112) #4
  %5 = tail call i16 @putchar(i16 noundef 115) #4
  %6 = tail call i16 @putchar(i16 noundef 32) #4
  ret void
}

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.start.p0(i64 immarg, ptr nocapture) #2

; Function Attrs: nocallback nofree nosync nounwind willreturn memory(argmem: readwrite)
declare void @llvm.lifetime.end.p0(i64 immarg, ptr nocapture) #2

attributes #0 = { noinline nounwind "frame-pointer"="none" "min-legal-vector-width"="0" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #1 = { "frame-pointer"="none" "no-builtins" "no-trapping-math"="true" "stack-protector-buffer-size"="8" }
attributes #2 = { nocallback nofree nosync nounwind willreturn memory(argmem: readwrite) }
attributes #3 = { nobuiltin "no-builtins" }
attributes #4 = { nobuiltin nounwind "no-builtins" }
attributes #5 = { nounwind }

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
