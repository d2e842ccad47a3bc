# Stands in for the library makefiles: prints the variables it was given, as
# the makefile sees them when it uses them, and the goals it was asked for.
$(info SRCDIR=<$(SRCDIR)>)
$(info CCUOPTS=<$(CCUOPTS)>)
$(info ASUOPTS=<$(ASUOPTS)>)
$(info LIBPATH=<$(LIBPATH)>)

.PHONY: all lib
all lib:
	@echo 'goal: $@'
