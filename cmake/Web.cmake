# The browser build: emscripten's toolchain (emcmake) with the libraries tools/build-web.sh built from
# Debian's sources into KERBSIDE_WEB_PREFIX. Two programs come out of the same libraries: `kerbside`,
# run by node on the machine's own files for the scenario tests, and `kerbside_page`, the game's page.
# With KERBSIDE_WEB_THREADS the game's threads run on web workers (everything built with -pthread,
# against libraries built so); that build makes only its part of the page (index-threads.*), which
# the build without threads takes into its page from KERBSIDE_WEB_THREADS_PAGE.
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

option(KERBSIDE_WEB_THREADS "The page's variant whose threads run on web workers (cross-origin isolated pages)" OFF)
set(KERBSIDE_WEB_THREADS_PAGE "" CACHE PATH "The page folder of the KERBSIDE_WEB_THREADS build, taken into this page")
if(KERBSIDE_WEB_THREADS)
  add_compile_options(-pthread)
  # Workers for the ads SDK's thread and a scene load, started with the page: a thread asked for later
  # would start only once the frame has returned to the browser. They load the game beside its start
  # rather than before it (about 0.1 s on SwiftShader): a thread asked for meanwhile starts once its
  # worker has loaded, and nothing on the page's thread waits for one. The page's memory grows as the
  # desktop's does; that JavaScript reading it then goes slower is the price of threads (warned of).
  add_link_options(-pthread -sPTHREAD_POOL_SIZE=2 -sPTHREAD_POOL_DELAY_LOAD=1 -Wno-pthreads-mem-growth)
elseif(NOT KERBSIDE_WEB_THREADS_PAGE)
  message(FATAL_ERROR "set KERBSIDE_WEB_THREADS_PAGE to the threaded build's page folder (tools/build-web.sh)")
endif()

# The game throws and catches (bad scene files, bad scripts): emscripten turns exceptions off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
# Both programs link the same drawing code, which uses OpenGL ES 3.0 calls (glBlitFramebuffer)
# that emscripten offers only with WebGL 2.
add_link_options(-sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
# The game uses no WebGL extension; enabling every one the browser offers (emscripten's default)
# cost 40-70 ms of the start on SwiftShader.
add_link_options(-sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0)

# The page's compressed copies: a first visit moves a fifth of the bytes.
find_program(KERBSIDE_BROTLI brotli REQUIRED)
find_program(KERBSIDE_GZIP gzip REQUIRED)

# node runs the test program; node 20's own fetch would make emscripten's loader fetch the .wasm
# file by URL, which node cannot.
find_program(KERBSIDE_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${KERBSIDE_NODE};--no-experimental-fetch" CACHE STRING "" FORCE)

# emscripten's link step runs its JavaScript optimizer (acorn) with node; a node not from Debian
# looks for modules only beside itself, so every link is told where Debian keeps them.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

function(kerbside_web_targets)
  if(KERBSIDE_WEB_THREADS)
    kerbside_web_page(index-threads .js web,worker)
    return()
  endif()
  # The test program reads and writes the machine's files directly, as the desktop build does.
  target_link_options(kerbside PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)
  kerbside_web_page(index .html web)
  kerbside_web_page_files()
  kerbside_web_browser_test()
endfunction()

# The page: the game drawn through WebGL 2, its assets (the font among them) packed into one download
# (index.data) at the paths the game reads them from, the player's folder kept in IndexedDB, and
# the files that make it installable and playable offline. The page's HTML (from the build without
# threads) loads one of the two variants' scripts.
function(kerbside_web_page name suffix environment)
  set(page_dir ${CMAKE_BINARY_DIR}/page)
  set(web_dir ${CMAKE_SOURCE_DIR}/web)
  add_executable(kerbside_page ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
  target_include_directories(kerbside_page PRIVATE ${CMAKE_BINARY_DIR}/layers/app)
  target_link_libraries(kerbside_page PRIVATE kerbside_app)
  set_target_properties(kerbside_page PROPERTIES OUTPUT_NAME ${name} SUFFIX ${suffix} RUNTIME_OUTPUT_DIRECTORY ${page_dir})
  set(font ${CMAKE_SOURCE_DIR}/assets/fonts/DejaVuSans-Bold.ttf)
  kerbside_web_font(${font} small_font)
  target_link_options(kerbside_page PRIVATE
    -sENVIRONMENT=${environment} -sMINIFY_HTML=0 -lidbfs.js "SHELL:--pre-js ${web_dir}/pre.js"
    "SHELL:--pre-js ${web_dir}/share.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@${CMAKE_SOURCE_DIR}/assets" "SHELL:--exclude-file ${font}"
    "SHELL:--preload-file ${small_font}@${font}")
  if(suffix STREQUAL .html)
    target_link_options(kerbside_page PRIVATE "SHELL:--shell-file ${web_dir}/shell.html")
  endif()
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set_property(TARGET kerbside_page APPEND PROPERTY LINK_DEPENDS
    ${web_dir}/pre.js ${web_dir}/share.js ${web_dir}/shell.html ${asset_files} ${small_font})
endfunction()

# The page's font holds only the glyphs the game can show (its texts are in English, with Latin-1,
# punctuation, arrows and the euro to spare): the whole font was four fifths of the compressed assets.
# A character outside the set draws as the font's missing-glyph box, as one missing from the font would.
function(kerbside_web_font font out)
  find_program(KERBSIDE_FONT_SUBSET pyftsubset REQUIRED)
  get_filename_component(name ${font} NAME)
  set(small ${CMAKE_BINARY_DIR}/page-font/${name})
  get_filename_component(folder ${small} DIRECTORY)
  add_custom_command(OUTPUT ${small}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${KERBSIDE_FONT_SUBSET} ${font} --output-file=${small} --drop-tables+=FFTM
      --unicodes=U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+2190-2193,U+20AC,U+2122,U+2212,U+FFFD
    DEPENDS ${font} VERBATIM)
  add_custom_target(kerbside_page_font DEPENDS ${small})
  add_dependencies(kerbside_page kerbside_page_font)
  set(${out} ${small} PARENT_SCOPE)
endfunction()

# The rest of the page, on every build (the threaded files may be newer than this build's): the
# threaded variant's files, the static files, and the service worker's list of them (each variant's
# apart: it keeps only the one the browser runs), versioned by their contents. Both variants pack
# the same assets into the same bytes, so the page has one index.data, which the threaded script is
# pointed at (web/shell.html); the step fails should the two packs ever differ.
function(kerbside_web_page_files)
  set(page_dir ${CMAKE_BINARY_DIR}/page)
  set(web_dir ${CMAKE_SOURCE_DIR}/web)
  set(static_files manifest.webmanifest icon.svg service-worker.js)
  set(threaded_files index-threads.js index-threads.wasm index-threads.worker.js)
  set(copies "")
  foreach(file ${static_files})
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web_dir}/${file} ${page_dir}/${file})
  endforeach()
  foreach(file ${threaded_files})
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KERBSIDE_WEB_THREADS_PAGE}/${file} ${page_dir}/${file})
  endforeach()
  kerbside_web_icons(${web_dir}/icon.svg ${page_dir} icon_files icons)
  list(APPEND static_files ${icon_files})
  list(JOIN static_files "|" static_list)
  list(JOIN threaded_files "|" threaded_list)
  add_custom_target(kerbside_page_files ALL ${copies} ${icons}
    COMMAND ${CMAKE_COMMAND} -E compare_files ${KERBSIDE_WEB_THREADS_PAGE}/index-threads.data ${page_dir}/index.data
    COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${page_dir} "-DFILES=index.html|index.data|${static_list}"
      "-DSINGLE_FILES=index.js|index.wasm" "-DTHREADED_FILES=${threaded_list}"
      -P ${CMAKE_SOURCE_DIR}/cmake/WebCacheList.cmake
    COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${page_dir} -DBROTLI=${KERBSIDE_BROTLI} -DGZIP=${KERBSIDE_GZIP}
      -P ${CMAKE_SOURCE_DIR}/cmake/WebCompress.cmake
    DEPENDS kerbside_page VERBATIM)
endfunction()

# The PNG icons that home screens ask for, drawn from the SVG at build time: iOS's apple-touch-icon
# (180 px, opaque: iOS rounds the corners itself), Android's 192 px, and a 512 px maskable one whose
# bus keeps to the middle 80 % (a launcher may cut the rest away into a circle).
function(kerbside_web_icons svg page_dir out_files out_commands)
  find_program(KERBSIDE_RSVG rsvg-convert REQUIRED)
  set(background "#101820")
  set(${out_files} icon-180.png icon-192.png icon-512.png PARENT_SCOPE)
  set(${out_commands}
    COMMAND ${KERBSIDE_RSVG} -w 180 -h 180 -b ${background} -o ${page_dir}/icon-180.png ${svg}
    COMMAND ${KERBSIDE_RSVG} -w 192 -h 192 -o ${page_dir}/icon-192.png ${svg}
    COMMAND ${KERBSIDE_RSVG} -w 410 -h 410 --page-width 512 --page-height 512 --left 51 --top 51
      -b ${background} -o ${page_dir}/icon-512.png ${svg}
    PARENT_SCOPE)
endfunction()

# The page played in headless Chromium (tests/web): consent, menus, a level driven by touch, a
# reload keeping the progress, offline from the service worker. Alone: it measures frame rates.
function(kerbside_web_browser_test)
  add_test(NAME browser/play-through
    COMMAND ${KERBSIDE_NODE} ${CMAKE_SOURCE_DIR}/tests/web/browser-test.mjs --page ${CMAKE_BINARY_DIR}/page
      --out ${CMAKE_BINARY_DIR}/browser-test --figures ${CMAKE_BINARY_DIR}/browser-test/figures.json)
  set_tests_properties(browser/play-through PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE)
  # Two tabs handing the store to each other in every order the lock allows: no write is lost.
  add_test(NAME browser/two-tabs
    COMMAND ${KERBSIDE_NODE} ${CMAKE_SOURCE_DIR}/tests/web/two-tabs-test.mjs --page ${CMAKE_BINARY_DIR}/page)
  set_tests_properties(browser/two-tabs PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE)
  # As a phone on the same network opens it: over HTTPS a secure, isolated page; over plain HTTP the
  # variant without threads, loading and saving.
  add_test(NAME browser/secure-context
    COMMAND ${KERBSIDE_NODE} ${CMAKE_SOURCE_DIR}/tests/web/secure-context-test.mjs --page ${CMAKE_BINARY_DIR}/page
      --out ${CMAKE_BINARY_DIR}/secure-context-test)
  set_tests_properties(browser/secure-context PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endfunction()
