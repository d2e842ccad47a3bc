// The firmware extensions in the IR the code generator reads: handler
// attributes with their vector, bank and enable-interrupts fields, "callt" on
// definitions and declarations, "saddr" and "use-const-naming" on variables,
// __far and __near objects and pointers, and the builtins as llvm.rl78.*
// intrinsics; then the sections and tables they lead to in the object.
// REQUIRES: clang
// The value names are kept: a release build of clang drops them.
// RUN: clang --target=rl78 -O1 -S -emit-llvm -fno-discard-value-names %s -o - \
// RUN:   | FileCheck %s
// RUN: clang --target=rl78 -O1 -c %s -o %t.o
// RUN: llvm-readelf -S -s %t.o | FileCheck %s --check-prefix=OBJ

// CHECK-DAG: @counter = {{.*}}global i16 0, align 2 [[SADDR:#[0-9]+]]
// CHECK-DAG: @limits = {{.*}}constant [2 x i16] [i16 1, i16 2], align 2 [[CONST:#[0-9]+]]
// CHECK-DAG: @far_text = {{.*}}addrspace(1) constant [5 x i8] c"text\00", align 1
// CHECK-DAG: @near_buf = {{.*}}global [4 x i8] zeroinitializer, align 1
// CHECK-DAG: @port = {{.*}}global i8 0, align 1
// OBJ-DAG: .sbss
// OBJ-DAG: .const
// OBJ-DAG: .frodata
// OBJ-DAG: .callt0
// OBJ-DAG: ___vector20
__attribute__((saddr)) int counter;
__attribute__((use_const_naming)) const int limits[2] = {1, 2};
const char __far far_text[] = "text";
char __near near_buf[4];
volatile unsigned char port;

// CHECK: define {{.*}}void @timer() [[TIMER:#[0-9]+]]
__attribute__((interrupt(0x14, 1, 1))) void timer(void) { ++counter; }
// CHECK: define {{.*}}void @plain() [[PLAIN:#[0-9]+]]
__attribute__((interrupt)) void plain(void) {}
// CHECK: define {{.*}}void @on_break() [[BRK:#[0-9]+]]
__attribute__((brk_interrupt(2))) void on_break(void) {}

// CHECK: define {{.*}}i16 @fast_twice(i16 {{.*}}){{.*}} [[CALLT_DEF:#[0-9]+]]
__attribute__((callt)) int fast_twice(int x) { return 2 * x; }
__attribute__((callt)) int fast_elsewhere(int x);

// CHECK: define {{.*}}i16 @use_callt(
// CHECK: call {{.*}}i16 @fast_elsewhere(i16 noundef %{{.*}})
int use_callt(int x) { return fast_twice(x) + fast_elsewhere(x); }
// CHECK: declare {{.*}}i16 @fast_elsewhere(i16 noundef){{.*}} [[CALLT_DECL:#[0-9]+]]

// CHECK: define {{.*}}i8 @read_far(ptr addrspace(1) {{.*}}%p, i16 {{.*}}%i)
// CHECK: getelementptr inbounds i8, ptr addrspace(1) %p
// CHECK: load i8, ptr addrspace(1)
char read_far(const char __far *p, int i) { return p[i]; }
// An unsigned index is zero-extended to the far pointer's 32-bit index.
// CHECK: define {{.*}}i8 @read_far_unsigned(ptr addrspace(1) {{.*}}%p, i16 {{.*}}%i)
// CHECK: %[[IDX:.*]] = zext i16 %i to i32
// CHECK: getelementptr inbounds i8, ptr addrspace(1) %p, i32 %[[IDX]]
char read_far_unsigned(const char __far *p, unsigned i) { return p[i]; }

// Conversions between near and far pointers (by casts).
// CHECK: define {{.*}}ptr addrspace(1) @to_far(ptr {{.*}}%p)
// CHECK: addrspacecast ptr %p to ptr addrspace(1)
char __far *to_far(char *p) { return (char __far *)p; }
// CHECK: define {{.*}}ptr @to_near(ptr addrspace(1) {{.*}}%p)
// CHECK: addrspacecast ptr addrspace(1) %p to ptr
char *to_near(char __far *p) { return (char *)p; }

// CHECK: define {{.*}}void @builtins()
// CHECK: call void @llvm.rl78.di()
// CHECK: call void @llvm.rl78.set1(ptr nonnull @port, i8 3)
// CHECK: call void @llvm.rl78.mov1(ptr nonnull @port, i8 7, i8 %{{.*}}, i8 0)
// CHECK: call i8 @llvm.rl78.get.psw()
// CHECK: call i8 @llvm.rl78.rol(i8
// CHECK: call i32 @llvm.rl78.mulhu(i16 %{{.*}}, i16 %{{.*}})
// CHECK: call void @llvm.rl78.ei()
void builtins(void) {
  __builtin_rl78_di();
  __builtin_rl78_set1(&port, 3);
  __builtin_rl78_mov1(&port, 7, port, 0);
  unsigned char psw = __builtin_rl78_get_psw();
  port = __builtin_rl78_rol(psw);
  counter = (int)__builtin_rl78_mulhu(counter, port);
  __builtin_rl78_ei();
}

// 0x14 | bank 1 << 8 | enable-interrupts << 10
// CHECK-DAG: attributes [[TIMER]] = {{{.*}}noinline{{.*}}"interrupt"="1300"
// CHECK-DAG: attributes [[PLAIN]] = {{{.*}}noinline{{.*}}"interrupt"="0"
// CHECK-DAG: attributes [[BRK]] = {{{.*}}"brk_interrupt"="512"
// CHECK-DAG: attributes [[CALLT_DEF]] = {{{.*}}"callt"
// CHECK-DAG: attributes [[CALLT_DECL]] = {{{.*}}"callt"
// CHECK-DAG: attributes [[SADDR]] = { "saddr" }
// CHECK-DAG: attributes [[CONST]] = { "use-const-naming" }
