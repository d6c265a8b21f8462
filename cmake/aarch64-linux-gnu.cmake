# Cross build for 64-bit ARM with Debian's aarch64 toolchain (crossbuild-essential-arm64) and the
# arm64 libraries of dpkg's multiarch (libgtest-dev:arm64 and friends in /usr/lib/aarch64-linux-gnu).
# The header-only libraries (nlohmann-json, CLI11) are arch-independent and found in /usr/share.
# Programs built here run under qemu-user: ctest starts every test through the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Multiarch keeps the arm64 libraries beside the native ones under /usr, so /usr stays the search
# root and CMAKE_LIBRARY_ARCHITECTURE picks the aarch64-linux-gnu folders. The C library and the
# compiler's own runtime come from the cross toolchain's sysroot.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Tests and tools run through qemu-user with the cross sysroot as the dynamic loader's root.
find_program(VO_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VO_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
