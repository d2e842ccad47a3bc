# libstdc++ for RL78 (libsupc++, the C++ run-time support, and the few
# functions of libstdc++ proper that its headers call), run by
# library-generator -S stdcpp in its temporary directory:
#   make -f libstdc++.mk SRCDIR=<D>/libstdc++_src CCUOPTS=<compiler options>
#        ASUOPTS=<assembler options> LIBPATH=<archive> lib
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
include srcdir/support/libstdc++-build.mk
