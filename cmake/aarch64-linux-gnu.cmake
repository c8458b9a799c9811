# Cross-builds for arm64 with Debian's g++-aarch64-linux-gnu; the programs
# run under qemu-aarch64 (qemu-user) with the cross toolchain's own
# libraries as the system root, for CTest and for GoogleTest's discovery of
# each binary's tests. GoogleTest comes from Debian's googletest sources,
# built with the same compiler (ZEMBRA_GTEST_SOURCES).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(ZEMBRA_CROSS_ROOT /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH ${ZEMBRA_CROSS_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64;-L;${ZEMBRA_CROSS_ROOT})
