# Cross-compiles the core for the browser: clang 19 for wasm32-wasi with Debian's wasi-libc and
# wasm libc++ (packages clang-19, lld-19, wasi-libc, libc++-19-dev-wasm32,
# libc++abi-19-dev-wasm32, libclang-rt-19-dev-wasm32), without exceptions.
set(CMAKE_SYSTEM_NAME WASI)
list(APPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}/cmake")
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# Debian installs the WASI headers and libraries under /usr/include/wasm32-wasi and
# /usr/lib/wasm32-wasi, which clang finds from the sysroot /usr. The host's header-only
# libraries (nlohmann-json) stay reachable through /usr/include behind them.
set(CMAKE_CXX_FLAGS_INIT "--sysroot=/usr -fno-exceptions -DJSON_NOEXCEPTION")
set(CMAKE_EXE_LINKER_FLAGS_INIT "--sysroot=/usr -fuse-ld=lld")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
