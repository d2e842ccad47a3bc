# compiler-rt's builtins for RL78, run by library-generator -S compilerrt in
# its temporary directory:
#   make -f compilerrt.mk SRCDIR=<D>/compilerrt CCUOPTS=<compiler options>
#        ASUOPTS=<assembler options> LIBPATH=<archive> all lib
# The float routines, and with 64-bit doubles (-m64bit-doubles among the
# options) the double routines, that generated code calls, under the names
# the code generator uses (_COM_fadd ... _COM_dtof; the comparisons __eqsf2
# ... and __powisf2 keep their own), from compiler-rt's sources in
# SRCDIR/builtins; and the far memory copies and fills (__memcpy_far,
# __memmove_far, __memset_far) of SRCDIR/far-memory.c. The integer routines
# are the runtime library's (librl78rt.a, in assembly).
# SRCDIR and LIBPATH arrive escaped (a backslash before each space,
# parenthesis, bracket, brace and '#'); the rules work on "srcdir", a link
# to the sources made here in the temporary directory, and write the archive
# to LIB, both unescaped (make's own file names cannot hold spaces).
empty :=
space := $(empty) $(empty)
hash := \#
lparen := (
rparen := )
unescape = $(subst \$(hash),$(hash),$(subst \{,{,$(subst \},},$(subst \[,[,$(subst \],],$(subst \$(lparen),$(lparen),$(subst \$(rparen),$(rparen),$(subst \$(space),$(space),$1))))))))
# A word quoted for the shell.
sq = '$(subst ','\'',$1)'
ifeq ($(strip $(SRCDIR)),)
$(error SRCDIR is not set: this makefile is run by library-generator)
endif
ifeq ($(strip $(LIBPATH)),)
$(error LIBPATH is not set: this makefile is run by library-generator)
endif
LIB := $(call unescape,$(LIBPATH))
$(if $(shell rm -f srcdir && ln -s $(call sq,$(call unescape,$(SRCDIR))) srcdir && echo ok),,$(error cannot link to the sources in $(call unescape,$(SRCDIR))))

TOOLS ?= srcdir/../bin
CLANG ?= $(TOOLS)/clang
# (make's built-in AR is the host's ar.)
ifeq ($(origin AR),default)
AR := $(TOOLS)/llvm-ar
endif
CCACHE ?= $(shell command -v ccache 2>/dev/null)

FLOAT_SOURCES := fp_mode addsf3 subsf3 mulsf3 divsf3 floatsisf floatunsisf \
  floatdisf floatundisf fixsfsi fixunssfsi fixsfdi fixunssfdi comparesf2 \
  powisf2
DOUBLE_SOURCES := adddf3 subdf3 muldf3 divdf3 floatsidf floatunsidf \
  floatdidf floatundidf fixdfsi fixunsdfsi fixdfdi fixunsdfdi extendsfdf2 \
  truncdfsf2 comparedf2 powidf2
RENAMES := \
  __addsf3=_COM_fadd __subsf3=_COM_fsub __mulsf3=_COM_fmul __divsf3=_COM_fdiv \
  __adddf3=_COM_dadd __subdf3=_COM_dsub __muldf3=_COM_dmul __divdf3=_COM_ddiv \
  __floatsisf=_COM_sltof __floatunsisf=_COM_ultof \
  __floatsidf=_COM_sltod __floatunsidf=_COM_ultod \
  __floatdisf=_COM_slltof __floatundisf=_COM_ulltof \
  __floatdidf=_COM_slltod __floatundidf=_COM_ulltod \
  __fixsfsi=_COM_ftosl __fixunssfsi=_COM_ftoul \
  __fixsfdi=_COM_ftosll __fixunssfdi=_COM_ftoull \
  __fixdfsi=_COM_dtosl __fixunsdfsi=_COM_dtoul \
  __fixdfdi=_COM_dtosll __fixunsdfdi=_COM_dtoull \
  __extendsfdf2=_COM_ftod __truncdfsf2=_COM_dtof

# -O2 unless the user's options give a level; -c and the target are ours.
OPT := $(if $(filter -O%,$(CCUOPTS)),,-O2)
CFLAGS_ALL := --target=rl78 $(OPT) -ffreestanding -fno-builtin \
  -Wno-unused-command-line-argument $(addprefix -D,$(RENAMES)) $(CCUOPTS)
# The double size the user's options choose.
DOUBLE64 := $(shell $(CLANG) $(CFLAGS_ALL) -dM -E -x c /dev/null 2>/dev/null | grep -c __RL78_64BIT_DOUBLES__)
SOURCES := $(FLOAT_SOURCES) $(if $(filter 1,$(DOUBLE64)),$(DOUBLE_SOURCES))
OBJECTS := $(addprefix obj/,$(addsuffix .o,$(SOURCES))) obj/far-memory.o

.PHONY: all lib
all: $(OBJECTS)

lib: lib.a
	cp -f lib.a $(call sq,$(LIB).new)
	mv -f $(call sq,$(LIB).new) $(call sq,$(LIB))

lib.a: $(OBJECTS)
	rm -f $@
	$(AR) qcs $@ $(OBJECTS)

obj/%.o: srcdir/builtins/%.c
	@mkdir -p obj
	$(CCACHE) $(CLANG) $(CFLAGS_ALL) -c $< -o $@

obj/far-memory.o: srcdir/far-memory.c
	@mkdir -p obj
	$(CCACHE) $(CLANG) $(CFLAGS_ALL) -c $< -o $@
