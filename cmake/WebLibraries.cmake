# The libraries of the WebAssembly build, under the names the native build gets from
# pkg-config, so every target links the same way. scripts/setup-web builds SDL2, Bullet,
# SQLite and GoogleTest from Debian's sources into SPLOTCHLY_WEB_PREFIX; the GL ES 3 / WebGL 2
# layer is emscripten's own.
set(SPLOTCHLY_WEB_PREFIX "${SPLOTCHLY_ROOT}/build/web-deps/prefix" CACHE PATH
    "Where scripts/setup-web installed the C libraries built for the web")
if(NOT EXISTS "${SPLOTCHLY_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${SPLOTCHLY_WEB_PREFIX}: run scripts/setup-web first")
endif()
set(web_include "${SPLOTCHLY_WEB_PREFIX}/include")
set(web_lib "${SPLOTCHLY_WEB_PREFIX}/lib")

function(splotchly_web_library name)
  cmake_parse_arguments(arg "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(arg_INCLUDES)
    set_property(TARGET ${name} PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${arg_INCLUDES})
  endif()
  if(arg_LIBS)
    set_property(TARGET ${name} PROPERTY INTERFACE_LINK_LIBRARIES ${arg_LIBS})
  endif()
  if(arg_OPTIONS)
    set_property(TARGET ${name} PROPERTY INTERFACE_LINK_OPTIONS ${arg_OPTIONS})
  endif()
endfunction()

splotchly_web_library(PkgConfig::SDL2 INCLUDES "${web_include}/SDL2;${web_include}"
  LIBS "${web_lib}/libSDL2.a")
splotchly_web_library(PkgConfig::GLES OPTIONS "SHELL:-s MIN_WEBGL_VERSION=2;SHELL:-s MAX_WEBGL_VERSION=2")
splotchly_web_library(PkgConfig::BULLET INCLUDES "${web_include}/bullet"
  LIBS "${web_lib}/libBulletDynamics.a;${web_lib}/libBulletCollision.a;${web_lib}/libLinearMath.a")
splotchly_web_library(PkgConfig::SQLITE INCLUDES "${web_include}" LIBS "${web_lib}/libsqlite3.a")
splotchly_web_library(PkgConfig::STB INCLUDES "${web_include}/stb")
# Fonts come from the page's file system, not from fontconfig.
splotchly_web_library(PkgConfig::FONTCONFIG)
splotchly_web_library(nlohmann_json::nlohmann_json INCLUDES "${web_include}")
# No threads in the browser build.
splotchly_web_library(Threads::Threads)
splotchly_web_library(GTest::gtest INCLUDES "${web_include}" LIBS "${web_lib}/libgtest.a")
splotchly_web_library(GTest::gmock INCLUDES "${web_include}" LIBS "${web_lib}/libgmock.a;GTest::gtest")
splotchly_web_library(GTest::gtest_main LIBS "${web_lib}/libgtest_main.a;GTest::gtest")
splotchly_web_library(GTest::gmock_main LIBS "${web_lib}/libgmock_main.a;GTest::gmock")
set(GTest_FOUND TRUE)

# The toolchain's libc++ lacks <coroutine>, std::bit_cast and floating-point charconv: the
# headers in cross/web/compat/include add them (checked against the host's library by
# WebCharconvTest), ahead of the system headers.
add_compile_options("SHELL:-isystem ${SPLOTCHLY_ROOT}/cross/web/compat/include"
                    -Wno-deprecated-experimental-coroutine)
# Exceptions are used (std::filesystem, nlohmann::json), as WebAssembly's own: the JS-emulated
# kind calls through JavaScript wherever a call may throw, and a float crossing JavaScript
# loses a signalling NaN's payload (the preference store's bit-exact floats showed it).
# Symmetric transfer between coroutines needs wasm tail calls, which leaves ASYNCIFY out: the
# main loop is a per-frame callback.
add_compile_options(-fwasm-exceptions -mtail-call)
# With tail calls on, LLVM 14 also turns ordinary calls in tail position into wasm tail calls,
# and from -O2 some of them still read the caller's stack frame after it is gone: tween and
# race-motion values came out 0 or garbage (the portable suite under node shows it). Only the
# calls that must be tail calls (coroutine transfers) stay so.
option(SPLOTCHLY_WEB_SIBLING_CALLS "Let LLVM make ordinary calls into wasm tail calls (miscompiles)" OFF)
if(NOT SPLOTCHLY_WEB_SIBLING_CALLS)
  add_compile_options(-fno-optimize-sibling-calls)
endif()
add_link_options(-fwasm-exceptions -mtail-call "SHELL:-s ALLOW_MEMORY_GROWTH=1"
                )
add_library(splotchly_web_compat STATIC ${SPLOTCHLY_ROOT}/cross/web/compat/WebCharconv.cpp)
link_libraries(splotchly_web_compat)
