# The browser build: emscripten's toolchain (emcmake) with the libraries tools/build-web.sh built from
# Debian's sources into KERBSIDE_WEB_PREFIX. Two programs come out of the same libraries: `kerbside`,
# run by node on the machine's own files for the scenario tests, and `kerbside_page`, the game's page.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "KERBSIDE_WEB needs emscripten's toolchain: configure through emcmake (tools/build-web.sh)")
endif()
set(KERBSIDE_WEB_PREFIX "" CACHE PATH "Where tools/build-web.sh installed the browser builds of the libraries")
if(NOT KERBSIDE_WEB_PREFIX)
  message(FATAL_ERROR "set KERBSIDE_WEB_PREFIX to the libraries built for the browser (tools/build-web.sh)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${KERBSIDE_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${KERBSIDE_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${KERBSIDE_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
set(ZLIB_ROOT "${KERBSIDE_WEB_PREFIX}")

# The game throws and catches (bad scene files, bad scripts): emscripten turns exceptions off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# node runs the test program; node 20's own fetch would make emscripten's loader fetch the .wasm
# file by URL, which node cannot.
find_program(KERBSIDE_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${KERBSIDE_NODE};--no-experimental-fetch" CACHE STRING "" FORCE)

# emscripten's link step runs its JavaScript optimizer (acorn) with node; a node not from Debian
# looks for modules only beside itself, so every link is told where Debian keeps them.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

function(kerbside_web_targets)
  # The test program reads and writes the machine's files directly, as the desktop build does.
  target_link_options(kerbside PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)
endfunction()
