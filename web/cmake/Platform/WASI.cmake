# WebAssembly with the WASI system interface, as clang and wasm-ld build for it: Unix-like
# names, programs ending in .wasm.
set(UNIX 1)
set(CMAKE_EXECUTABLE_SUFFIX ".wasm")
set(CMAKE_STATIC_LIBRARY_PREFIX "lib")
set(CMAKE_STATIC_LIBRARY_SUFFIX ".a")
