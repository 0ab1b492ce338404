# CMake toolchain for Windows x64 with Debian's MinGW-w64 (GCC, posix threads).
# TIDORA_WINDOWS_PREFIXES lists the cross-built prefixes (Qt, libpng) that
# find_package searches besides the MinGW sysroot.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TIDORA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TIDORA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TIDORA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TIDORA_MINGW_TRIPLE}-windres)

# The try_compile projects CMake makes while configuring see the prefixes too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TIDORA_WINDOWS_PREFIXES)
set(CMAKE_FIND_ROOT_PATH /usr/${TIDORA_MINGW_TRIPLE} ${TIDORA_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and other target programs run under Wine, in a private prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
