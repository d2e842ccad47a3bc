# The rules that build newlib's libc and libm into one archive, included by
# the library generator's newlib.mk (full) and newlib_nano.mk (NANO=1) once
# they have made "srcdir" (a link to the newlib sources of the install
# directory, which hold this file in support/) and set LIB (the archive,
# unescaped) in the generator's temporary directory.
#
# Only newlib's machine-independent C is compiled, with the configuration
# headers of support/include in front of newlib's own, the machine code of
# support/ (setjmp, longjmp) and our fixes of newlib for RL78 (support/*.c). memcpy, memmove and memset are the
# runtime library's (librl78rt.a, in assembly) and left out here.

TOOLS ?= srcdir/../bin
CLANG ?= $(TOOLS)/clang
# (make's built-in AR is the host's ar.)
ifeq ($(origin AR),default)
AR := $(TOOLS)/llvm-ar
endif
# The compiles go through ccache when there is one (CCACHE= turns it off).
CCACHE ?= $(shell command -v ccache 2>/dev/null)

# The user's options choose the core, the double size and the optimisation
# (-Os unless they give one); -c and the target are ours.
OPT := $(if $(filter -O%,$(CCUOPTS)),,-Os)
NEWLIB_CFLAGS := --target=rl78 $(OPT) -fno-builtin -w \
  -D_COMPILING_NEWLIB -DSMALL_MEMORY \
  -Isrcdir/support/include -Isrcdir/libc/include -nostdlibinc \
  -ffunction-sections -fdata-sections
ifdef NANO
# newlib-nano: the small printf and scanf (floating point only when a
# program asks for it with -u _printf_float / -u _scanf_float), the small
# malloc, exit without the full clean-up, code chosen for size.
# Blocks aligned to 2, the strictest alignment of RL78's types (see
# newlib-malloc-16bit.patch).
NANO_CFLAGS := -D_NANO_FORMATTED_IO -D_NANO_MALLOC -D_LITE_EXIT \
  -DPREFER_SIZE_OVER_SPEED -DMALLOC_ALIGN=2U
else
# The full library: a faster stdio.
NANO_CFLAGS := -D_FVWRITE_IN_STREAMIO -D_FSEEK_OPTIMIZATION -D_WIDE_ORIENT \
  -D_UNBUF_STREAM_OPT
endif
COMPILE = $(CCACHE) $(CLANG) $(NEWLIB_CFLAGS) $(CCUOPTS) -c
# The stdio and stdlib objects see the variant's own settings; the others
# are the same for both, so one ccache entry serves both variants.
VARIANT_DIRS := libc/stdio libc/stdlib libc/misc libc/reent

dirs_of = $(sort $(patsubst srcdir/%/,%,$(dir $(wildcard $(addprefix srcdir/,$1)))))
c_in = $(filter-out $(addprefix srcdir/$1/,$2),$(wildcard srcdir/$1/*.c))

# --- libc ---------------------------------------------------------------------
WIDE_STDIO := fwprintf.c swprintf.c vswprintf.c vwprintf.c wprintf.c \
  fwscanf.c swscanf.c vswscanf.c vwscanf.c wscanf.c vfwprintf.c vfwscanf.c
INT_IO := fiprintf.c fiscanf.c iprintf.c iscanf.c siprintf.c siscanf.c \
  sniprintf.c vdiprintf.c vfprintf.c viprintf.c viscanf.c vsiprintf.c \
  vsiscanf.c vsniprintf.c asiprintf.c vasiprintf.c asniprintf.c diprintf.c \
  vasniprintf.c vfscanf.c
NANO_IO := nano-vfprintf.c nano-vfprintf_i.c nano-vfprintf_float.c \
  nano-vfscanf.c nano-vfscanf_i.c nano-vfscanf_float.c

SOURCES := \
  $(call c_in,libc/ctype,) \
  $(call c_in,libc/errno,) \
  $(call c_in,libc/locale,) \
  $(call c_in,libc/misc,) \
  $(call c_in,libc/reent,fstat64r.c lseek64r.c open64r.c stat64r.c) \
  $(call c_in,libc/search,) \
  $(call c_in,libc/signal,) \
  $(call c_in,libc/string,memcpy.c memmove.c memset.c) \
  $(call c_in,libc/syscalls,) \
  $(call c_in,libc/time,) \
  $(call c_in,libc/stdlib,mallocr.c nano-mallocr.c dtoa.c) \
  srcdir/support/dtoa-modes.c
# Objects compiled more than once from one source: NAME:SOURCE:OPTIONS
# (options separated by '+').
# dtoa-modes.c says why dtoa is renamed.
COMMON_VARIANTS := libc/stdlib/dtoa:libc/stdlib/dtoa.c:-D_dtoa_r=__rl78_dtoa_r
MALLOC_PARTS := malloc:MALLOC free:FREE realloc:REALLOC calloc:CALLOC \
  cfree:CFREE memalign:MEMALIGN valloc:VALLOC pvalloc:PVALLOC \
  mallinfo:MALLINFO mallstats:MALLOC_STATS msize:MALLOC_USABLE_SIZE \
  mallopt:MALLOPT
ifdef NANO
SOURCES += $(call c_in,libc/stdio,$(notdir $(wildcard srcdir/libc/stdio/nano-*.c)) $(WIDE_STDIO) $(INT_IO))
VARIANTS := $(COMMON_VARIANTS) \
  libc/stdio/nano-vfprintf:libc/stdio/nano-vfprintf.c: \
  libc/stdio/nano-vfprintf_i:libc/stdio/nano-vfprintf_i.c: \
  libc/stdio/nano-vfprintf_float:libc/stdio/nano-vfprintf_float.c: \
  libc/stdio/nano-svfprintf:libc/stdio/nano-vfprintf.c:-DSTRING_ONLY \
  libc/stdio/nano-vfscanf:libc/stdio/nano-vfscanf.c: \
  libc/stdio/nano-vfscanf_i:libc/stdio/nano-vfscanf_i.c: \
  libc/stdio/nano-vfscanf_float:libc/stdio/nano-vfscanf_float.c: \
  libc/stdio/nano-svfscanf:libc/stdio/nano-vfscanf.c:-DSTRING_ONLY \
  $(foreach p,$(MALLOC_PARTS),libc/stdlib/nano-$(word 1,$(subst :, ,$(p)))r:libc/stdlib/nano-mallocr.c:-DINTERNAL_NEWLIB+-DDEFINE_$(word 2,$(subst :, ,$(p))))
else
SOURCES += $(call c_in,libc/stdio,$(notdir $(wildcard srcdir/libc/stdio/nano-*.c)) $(WIDE_STDIO) vfscanf.c)
# (vfscanf-alloca.h says why.)
SCANF_ALLOCA := -include+srcdir/support/vfscanf-alloca.h
VARIANTS := $(COMMON_VARIANTS) \
  libc/stdio/vfscanf:libc/stdio/vfscanf.c:$(SCANF_ALLOCA) \
  libc/stdio/vfiprintf:libc/stdio/vfprintf.c:-DINTEGER_ONLY \
  libc/stdio/svfprintf:libc/stdio/vfprintf.c:-DSTRING_ONLY \
  libc/stdio/svfiprintf:libc/stdio/vfprintf.c:-DINTEGER_ONLY+-DSTRING_ONLY \
  libc/stdio/vfiscanf:libc/stdio/vfscanf.c:-DINTEGER_ONLY+$(SCANF_ALLOCA) \
  libc/stdio/svfscanf:libc/stdio/vfscanf.c:-DSTRING_ONLY+$(SCANF_ALLOCA) \
  libc/stdio/svfiscanf:libc/stdio/vfscanf.c:-DINTEGER_ONLY+-DSTRING_ONLY+$(SCANF_ALLOCA) \
  $(foreach p,$(MALLOC_PARTS),libc/stdlib/$(word 1,$(subst :, ,$(p)))r:libc/stdlib/mallocr.c:-DINTERNAL_NEWLIB+-DDEFINE_$(word 2,$(subst :, ,$(p))))
endif

# --- libm: float and double (with 32-bit doubles the double functions are
# the float ones under their double names) ---------------------------------------
SOURCES += $(call c_in,libm/common,) $(call c_in,libm/math,)

ASM_SOURCES := support/setjmp.s

OBJECTS := $(patsubst srcdir/%.c,obj/%.o,$(SOURCES)) \
  $(foreach v,$(VARIANTS),obj/$(word 1,$(subst :, ,$(v))).o) \
  $(patsubst %.s,obj/%.o,$(ASM_SOURCES))

.PHONY: all lib
all lib: lib.a
	cp -f lib.a $(call sq,$(LIB).new)
	mv -f $(call sq,$(LIB).new) $(call sq,$(LIB))

lib.a: $(OBJECTS)
	rm -f $@
	$(AR) qc $@ $(sort $(OBJECTS))
	$(AR) s $@

# The variant's settings, the source's own directory (a few sources include
# their local.h with <>) and libm's common headers.
flags_for = $(if $(filter $(VARIANT_DIRS),$(patsubst %/,%,$(dir $1))),$(NANO_CFLAGS)) \
  -Isrcdir/$(patsubst %/,%,$(dir $1)) $(if $(filter libm/%,$1),-Isrcdir/libm/common)

obj/%.o: srcdir/%.c
	@mkdir -p $(@D)
	$(COMPILE) $(call flags_for,$*) $< -o $@

obj/%.o: srcdir/%.s
	@mkdir -p $(@D)
	$(CLANG) --target=rl78 $(filter -mcpu=% -m64bit-doubles -mno-64bit-doubles,$(CCUOPTS)) $(ASUOPTS) -c $< -o $@

define variant_rule
obj/$(1).o: srcdir/$(2)
	@mkdir -p $$(@D)
	$$(COMPILE) $$(call flags_for,$(1)) $(subst +, ,$(3)) $$< -o $$@
endef
$(foreach v,$(VARIANTS),$(eval $(call variant_rule,$(word 1,$(subst :, ,$(v))),$(word 2,$(subst :, ,$(v))),$(word 3,$(subst :, ,$(v))))))
