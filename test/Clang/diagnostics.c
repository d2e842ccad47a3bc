// Misuse of the RL78 extensions gives errors: handlers with parameters or a
// result, bad vectors, banks and enable flags, a bank on RL78_S1 (which has
// one register bank), both handler kinds at once, attributes on the wrong
// kind of declaration, bit numbers out of range or not constant.
// REQUIRES: clang
// RUN: clang --target=rl78 -mcpu=RL78_S1 -fsyntax-only -ferror-limit=0 -Xclang -verify=expected,s1 %s
// RUN: clang --target=rl78 -mcpu=RL78_S3 -fsyntax-only -ferror-limit=0 -Xclang -verify %s

__attribute__((interrupt)) void with_params(int x) {} // expected-error {{RL78 'interrupt' attribute only applies to functions that have no parameters}}
__attribute__((brk_interrupt)) int returns_int(void) { return 0; } // expected-error {{RL78 'brk_interrupt' attribute only applies to functions that have a 'void' return type}}
__attribute__((interrupt(0x15))) void odd_vector(void) {} // expected-error {{RL78 interrupt vector must be an even address from 0x4 to 0x7c, or 0 for none}}
__attribute__((interrupt(0x80))) void high_vector(void) {} // expected-error {{RL78 interrupt vector must be an even address}}
__attribute__((interrupt(2))) void reset_area(void) {} // expected-error {{RL78 interrupt vector must be an even address}}
__attribute__((interrupt(-4))) void negative(void) {} // expected-error {{'interrupt' attribute requires a non-negative integral compile time constant expression}}
__attribute__((interrupt(0x14, 4))) void bad_bank(void) {} // expected-error {{'interrupt' attribute requires integer constant between 0 and 3 inclusive}}
__attribute__((interrupt(0x14, 1))) void bank_one(void) {} // s1-error {{register bank 1 is not available on RL78_S1}}
__attribute__((brk_interrupt(3, 1))) void brk_bank(void) {} // s1-error {{register bank 3 is not available on RL78_S1}}
__attribute__((interrupt(0x14, 0, 2))) void bad_enable(void) {} // expected-error {{'interrupt' attribute requires integer constant between 0 and 1 inclusive}}
__attribute__((interrupt(4, 0, 0, 0))) void too_many(void) {} // expected-error {{'interrupt' attribute takes no more than 3 arguments}}
__attribute__((brk_interrupt(0, 0, 0))) void brk_too_many(void) {} // expected-error {{'brk_interrupt' attribute takes no more than 2 arguments}}
int vector_number;
__attribute__((interrupt(vector_number))) void not_constant(void) {} // expected-error {{'interrupt' attribute requires parameter 1 to be an integer constant}}
__attribute__((interrupt)) __attribute__((brk_interrupt)) void both(void) {} // expected-error {{'brk_interrupt' and 'interrupt' attributes are not compatible}} expected-note {{conflicting attribute is here}}
__attribute__((brk_interrupt)) __attribute__((interrupt)) void both_again(void) {} // expected-error {{'interrupt' and 'brk_interrupt' attributes are not compatible}} expected-note {{conflicting attribute is here}}
__attribute__((interrupt)) int handler_variable; // expected-error {{'interrupt' attribute only applies to functions}}

__attribute__((saddr)) void saddr_function(void); // expected-error {{'saddr' attribute only applies to global variables}}
void saddr_local(void) {
  __attribute__((saddr)) int local; // expected-error {{'saddr' attribute only applies to global variables}}
}
__attribute__((callt)) int callt_variable; // expected-error {{'callt' attribute only applies to functions}}
__attribute__((use_const_naming)) void naming_function(void); // expected-error {{'use_const_naming' attribute only applies to global variables}}
__attribute__((callt(1))) void callt_argument(void); // expected-error {{'callt' attribute takes no arguments}}

void bits(volatile unsigned char *p, unsigned char n) {
  __builtin_rl78_set1(p, 8); // expected-error {{argument value 8 is outside the valid range [0, 7]}}
  __builtin_rl78_not1(p, n); // expected-error {{argument to '__builtin_rl78_not1' must be a constant integer}}
  __builtin_rl78_and1(p, 0, *p, 9); // expected-error {{argument value 9 is outside the valid range [0, 7]}}
  __builtin_rl78_clr1(p, 7);
  __builtin_rl78_xor1(p, 7, n, 0);
}
