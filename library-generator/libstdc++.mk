# libstdc++, run by library-generator -S stdcpp: not provided yet.
.PHONY: all lib
all lib:
	@echo "libstdc++.mk: error: libstdc++ is not provided yet" >&2
	@exit 1
