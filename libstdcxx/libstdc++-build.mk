# The rules that build libstdc++'s archive for RL78, included by the
# library generator's libstdc++.mk once it has made "srcdir" (a link to the
# generator's libstdc++_src directory: GCC's files in gcc/, ours, this file
# among them, in support/) and set LIB (the archive, unescaped) in the
# generator's temporary directory.
#
# The archive holds libsupc++ as a target without exceptions needs it:
# operator new and delete in all their forms, std::nothrow and the new
# handler, the pure virtual and deleted function handlers, the guards of
# function-local statics, std::terminate, the exception classes of the
# language support (bad_alloc, bad_cast, ...; their what() and destructors)
# and the type information classes of RTTI with dynamic_cast; and from
# libstdc++ proper the std::__throw_* functions that the headers call
# (support/functexcept.cc) and __dso_handle (support/dso-handle.c). What
# needs the exception machinery (throw, catch, the personality routine,
# std::exception_ptr) or an operating system (iostreams, files, locales,
# threads) is not built. __cxa_atexit is newlib's.
#
# The sources are compiled against the header tree that make-headers.sh
# makes here (inc/, the same as the one installed in the sysroot), then
# clang's own headers, then newlib's, from the newlib sources beside ours
# (the generator's newlib directory, with its configuration headers first):
# the order of the sysroot's include path.

TOOLS ?= srcdir/../bin
CLANG ?= $(TOOLS)/clang
# (make's built-in AR is the host's ar.)
ifeq ($(origin AR),default)
AR := $(TOOLS)/llvm-ar
endif
# The compiles go through ccache when there is one (CCACHE= turns it off).
CCACHE ?= $(shell command -v ccache 2>/dev/null)

V3 := srcdir/gcc/libstdc++-v3
# The user's options choose the core, the double size and the optimisation
# (-Os unless they give one); -c, the target and the language are ours.
OPT := $(if $(filter -O%,$(CCUOPTS)),,-Os)
NEWLIB_INC := -nostdlibinc -idirafter srcdir/../newlib/support/include \
  -idirafter srcdir/../newlib/libc/include
CXXFLAGS_ALL := --target=rl78 -x c++ -std=gnu++17 $(OPT) -fno-exceptions -frtti \
  -nostdinc++ -isystem inc $(NEWLIB_INC) -I$(V3)/libsupc++ -w \
  -ffunction-sections -fdata-sections $(CCUOPTS)
CFLAGS_ALL := --target=rl78 -x c $(OPT) -w -ffunction-sections -fdata-sections \
  $(CCUOPTS)

NEW_DELETE := new_handler new_op new_opnt new_opv new_opvnt new_opa new_opant \
  new_opva new_opvant del_op del_opnt del_ops del_opv del_opvnt del_opvs \
  del_opa del_opant del_opsa del_opva del_opvant del_opvsa
RUNTIME := pure guard guard_error eh_terminate eh_term_handler \
  eh_unex_handler eh_aux_runtime eh_exception bad_alloc bad_array_length \
  bad_array_new bad_cast bad_typeid hash_bytes
TYPE_INFO := tinfo tinfo2 class_type_info si_class_type_info \
  vmi_class_type_info dyncast fundamental_type_info pointer_type_info \
  pbase_type_info pmem_type_info function_type_info enum_type_info \
  array_type_info
OBJECTS := $(addprefix obj/,$(addsuffix .o,$(NEW_DELETE) $(RUNTIME) \
  $(TYPE_INFO))) obj/functexcept.o obj/dso-handle.o

.PHONY: lib
lib: lib.a
	cp -f lib.a $(call sq,$(LIB).new)
	mv -f $(call sq,$(LIB).new) $(call sq,$(LIB))

lib.a: $(OBJECTS)
	rm -f $@
	$(AR) qcs $@ $(OBJECTS)

inc/.made:
	sh srcdir/support/make-headers.sh srcdir inc
	touch $@

obj/%.o: $(V3)/libsupc++/%.cc inc/.made
	@mkdir -p obj
	$(CCACHE) $(CLANG) $(CXXFLAGS_ALL) -c $< -o $@

obj/functexcept.o: srcdir/support/functexcept.cc inc/.made
	@mkdir -p obj
	$(CCACHE) $(CLANG) $(CXXFLAGS_ALL) -c $< -o $@

obj/dso-handle.o: srcdir/support/dso-handle.c
	@mkdir -p obj
	$(CCACHE) $(CLANG) $(CFLAGS_ALL) -c $< -o $@
