# CMake toolchain file for RL78 firmware, for a tree installed by
# scripts/install (this file is PREFIX/share/cmake/rl78-toolchain.cmake):
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=PREFIX/share/cmake/rl78-toolchain.cmake \
#         [-DRL78_CPU=RL78_S2] [-DRL78_DEVICE="-mflash-size=64K -mram-size=4K"] \
#         -S SOURCE -B BUILD
#
# RL78_CPU is the core type (-mcpu; default RL78_S3). RL78_DEVICE holds the
# device layout options of the link (see the README); empty, programs are
# linked for rl78-sim's memory map. Executables get the suffix .elf;
# rl78_add_hex(TARGET) writes TARGET.hex (Intel HEX) beside it after each
# build, and RL78_OBJCOPY, RL78_SIZE and RL78_SIM name the installed tools.

set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR rl78)

get_filename_component(RL78_TOOLCHAIN_ROOT "${CMAKE_CURRENT_LIST_DIR}/../.."
                       ABSOLUTE)
set(RL78_CPU "RL78_S3" CACHE STRING "RL78 core type (-mcpu)")
set(RL78_DEVICE "" CACHE STRING
    "Device layout options of the link (-mflash-size=... -mram-size=...)")
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES RL78_CPU RL78_DEVICE)

set(CMAKE_C_COMPILER "${RL78_TOOLCHAIN_ROOT}/bin/clang")
set(CMAKE_CXX_COMPILER "${RL78_TOOLCHAIN_ROOT}/bin/clang++")
set(CMAKE_ASM_COMPILER "${RL78_TOOLCHAIN_ROOT}/bin/clang")
set(CMAKE_C_COMPILER_TARGET rl78-unknown-elf)
set(CMAKE_CXX_COMPILER_TARGET rl78-unknown-elf)
set(CMAKE_ASM_COMPILER_TARGET rl78-unknown-elf)
set(CMAKE_AR "${RL78_TOOLCHAIN_ROOT}/bin/llvm-ar" CACHE FILEPATH "")
set(CMAKE_RANLIB "${RL78_TOOLCHAIN_ROOT}/bin/llvm-ranlib" CACHE FILEPATH "")
set(CMAKE_OBJCOPY "${RL78_TOOLCHAIN_ROOT}/bin/llvm-objcopy" CACHE FILEPATH "")
set(CMAKE_OBJDUMP "${RL78_TOOLCHAIN_ROOT}/bin/llvm-objdump" CACHE FILEPATH "")
set(CMAKE_NM "${RL78_TOOLCHAIN_ROOT}/bin/llvm-nm" CACHE FILEPATH "")
set(CMAKE_STRIP "${RL78_TOOLCHAIN_ROOT}/bin/llvm-strip" CACHE FILEPATH "")
set(RL78_OBJCOPY "${RL78_TOOLCHAIN_ROOT}/bin/llvm-objcopy")
set(RL78_SIZE "${RL78_TOOLCHAIN_ROOT}/bin/llvm-size")
set(RL78_SIM "${RL78_TOOLCHAIN_ROOT}/bin/rl78-sim")

set(CMAKE_C_FLAGS_INIT "-mcpu=${RL78_CPU}")
set(CMAKE_CXX_FLAGS_INIT "-mcpu=${RL78_CPU}")
set(CMAKE_ASM_FLAGS_INIT "-mcpu=${RL78_CPU}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${RL78_DEVICE}")
set(CMAKE_EXECUTABLE_SUFFIX ".elf")
set(CMAKE_EXECUTABLE_SUFFIX_C ".elf")
set(CMAKE_EXECUTABLE_SUFFIX_CXX ".elf")

# Nothing of the host's.
set(CMAKE_SYSROOT "${RL78_TOOLCHAIN_ROOT}/lib/rl78")
set(CMAKE_FIND_ROOT_PATH "${RL78_TOOLCHAIN_ROOT}/lib/rl78")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

function(rl78_add_hex target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${RL78_OBJCOPY}" -O ihex "$<TARGET_FILE:${target}>"
            "$<TARGET_FILE_DIR:${target}>/${target}.hex"
    COMMENT "Writing ${target}.hex")
endfunction()
