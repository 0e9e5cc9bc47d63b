# Cross-builds the Windows programs with Debian's MinGW-w64 compiler. The
# posix thread model is the one GoogleTest needs; the runtime is linked
# statically so that every program runs with no DLL beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# ctest runs the cross-built programs through Wine, without address-space
# randomisation, which now and then puts the loader's heap where Wine needs
# its shared user data (scripts/session.sh, wine_session_fixed_addresses).
# setarch comes with util-linux, which every Debian system has.
find_program(PELORIN_WINE wine PATHS /usr/bin /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(PELORIN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR setarch --addr-no-randomize ${PELORIN_WINE})
endif()
