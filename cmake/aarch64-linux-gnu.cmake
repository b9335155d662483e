# Cross build for 64-bit ARM Linux with Debian's cross compiler (g++-aarch64-linux-gnu). Every
# executable, the test programs included, is linked statically, so that qemu-aarch64-static
# (Debian's qemu-user-static) runs it on the build machine with no ARM libraries installed;
# CTest starts each test program through it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(ORDA_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${ORDA_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ORDA_CROSS_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${ORDA_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No fused multiply-add: a * b + c must round twice, as on an x86-64 host, or the doubles of
# the complex products would differ in their last bits.
set(CMAKE_CXX_FLAGS_INIT "-ffp-contract=off")
set(CMAKE_C_FLAGS_INIT "-ffp-contract=off")

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(ORDA_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORDA_QEMU_AARCH64})
