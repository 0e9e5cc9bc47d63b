# Cross-builds for 64-bit ARM Linux with Debian's aarch64-linux-gnu compiler,
# where long double is not the x87 format. ctest runs the programs under
# qemu-aarch64 user emulation, with the cross libraries as its root.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(PELORIN_AARCH64_ROOT /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH ${PELORIN_AARCH64_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(PELORIN_QEMU_AARCH64 qemu-aarch64 NO_CMAKE_FIND_ROOT_PATH)
if(PELORIN_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PELORIN_QEMU_AARCH64} -L ${PELORIN_AARCH64_ROOT})
endif()
