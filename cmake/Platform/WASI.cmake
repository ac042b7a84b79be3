# The WebAssembly system interface as a CMake platform: static libraries and
# .wasm programs, the rest as CMake's generic system.
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
