# Cross build for 32-bit Windows with Debian's MinGW-w64 i686 compiler (g++-mingw-w64-i686).
# The posix thread model variant is used: it has the complete C++ library, and the program is
# single threaded, so the thread model changes nothing at run time.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(ORDA_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${ORDA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORDA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORDA_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ORDA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# SSE2 arithmetic for float and double, so that they round exactly as on an x86-64 host
# (x87 would keep extra precision in registers); long double stays x87 80-bit.
# The C99 printf family of the MinGW runtime, so that "%.3g" writes two exponent digits and
# long double is understood, instead of the Microsoft runtime's three digits.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -D__USE_MINGW_ANSI_STDIO=1")
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -D__USE_MINGW_ANSI_STDIO=1")

# A self-contained executable: no libgcc, libstdc++ or winpthread DLLs needed at run time.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
