# Builds Orvenna's core and simulator as WebAssembly for WASI with Debian's clang 19
# and its wasm32 C++ runtime. That runtime has no threads, no files library and no
# exceptions: the code tests __cpp_exceptions and ORVENNA_NO_THREADS where it differs.
set(CMAKE_SYSTEM_NAME WASI)  # Platform/WASI.cmake beside this file
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(ORVENNA_WASM_TARGET wasm32-wasi)

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET ${ORVENNA_WASM_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${ORVENNA_WASM_TARGET})
# The default llvm-ar is an older LLVM's, which cannot index these objects.
set(CMAKE_AR llvm-ar-19)
set(CMAKE_RANLIB llvm-ranlib-19)

set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
# The simulator, run by node, is built for speed rather than size, with bulk
# memory so that memcpy is one instruction instead of wasi-libc's loop: seven
# days of the Kodama 435 took 1.43 s under node instead of 1.70 s at -Os.
set(ORVENNA_SIMULATOR_OPTIONS -O2 -mbulk-memory)
set(ORVENNA_NO_THREADS ON)
# wasm-ld gives 64 KiB of stack with no guard page; the board's runs need more.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -Wl,-z,stack-size=1048576 -Wl,--strip-all")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
