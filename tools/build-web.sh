#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly + WebGL2) with Debian's emscripten.
#
# emscripten's own ports (-sUSE_SDL=2 and the like) download at build time, which these machines
# cannot, so every library comes from Debian's source packages. They are built once into a cache
# outside the repository (KERBSIDE_WEB_CACHE, default ~/.cache/kerbside-web), one folder per source
# version, so a later build, or a new checkout, skips them. The game itself is the same CMake project
# as the desktop build, configured through emcmake.
#
# Two variants come out, each with its own libraries: one without threads, and one whose threads
# run on web workers (-pthread), which browsers allow only on cross-origin isolated pages. Every
# object of a threaded program must be built with -pthread (shared memory), so the libraries are
# built twice, into separate prefixes. The threaded game is built in BUILD_DIR-threads, and its files
# join the page in BUILD_DIR/page, which picks one of the two when it loads.
#
# Usage: [KERBSIDE_UNITY=ON] tools/build-web.sh [BUILD_DIR]   (default build/web)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/web}"
cache="${KERBSIDE_WEB_CACHE:-$HOME/.cache/kerbside-web}"
jobs="${KERBSIDE_JOBS:-$(nproc)}"
# KERBSIDE_UNITY=ON (the test command's choice) compiles the game's layers in batches.
unity="${KERBSIDE_UNITY:-OFF}"

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

install_tools() {
  local wanted=(emscripten nodejs chromium dpkg-dev tcl xz-utils python3 fonttools brotli gzip binaryen librsvg2-bin openssl)
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # A node installed from elsewhere stands in for Debian's nodejs.
  if command -v node >/dev/null; then
    local kept=()
    for p in "${missing[@]}"; do [ "$p" = nodejs ] || kept+=("$p"); done
    missing=("${kept[@]}")
  fi
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq </dev/null
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends --no-upgrade "${missing[@]}" </dev/null
}

# apt-get source needs deb-src entries; add them for the mirrors already configured.
ensure_source_entries() {
  if apt-get source --print-uris zlib >/dev/null 2>&1; then return; fi
  local list=/etc/apt/sources.list.d/kerbside-deb-src.sources
  local tmp
  tmp="$(mktemp)"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$f" != "$list" ] || continue
    # Each stanza of binary packages again, for source packages.
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb([ \n]|$)/ && !/Types:[^\n]*deb-src/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
      "$f" >>"$tmp"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' "$f" >>"$tmp.list"
  done
  [ -s "$tmp" ] && "${sudo_cmd[@]}" install -m 644 "$tmp" "$list"
  [ -s "$tmp.list" ] && "${sudo_cmd[@]}" install -m 644 "$tmp.list" "${list%.sources}.list"
  rm -f "$tmp" "$tmp.list"
  "${sudo_cmd[@]}" apt-get update -qq </dev/null
}

source_version() {
  apt-cache showsrc "$1" | awk '/^Version:/ { print $2; exit }'
}

# Unpacks a source package (patches applied) into $cache/src and prints its folder.
unpack_source() {
  local package="$1" version="$2"
  local dest="$cache/src/$package-$version"
  if [ ! -d "$dest" ]; then
    local work
    work="$(mktemp -d "$cache/src/.fetch.XXXXXX")"
    # apt's download user may not write here; apt then fetches as root, which is fine.
    (cd "$work" && apt-get source -qq "$package=$version" </dev/null 2>&1 >/dev/null | grep -v "unsandboxed" >&2 || true)
    [ -n "$(find "$work" -mindepth 1 -maxdepth 1 -type d)" ] || { echo "build-web: apt-get source $package failed" >&2; exit 1; }
    local unpacked
    unpacked="$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -1)"
    mv "$unpacked" "$dest"
    rm -rf "$work"
  fi
  echo "$dest"
}

# Bump when a recipe below changes, so that caches built by the old one are not used.
recipe=1
# Set per variant by use_variant: the compiler flags, the install prefix, the folder builds run in.
emflags=""
threadflags=""
prefix=""
work=""
sqlite_threadsafe=0

use_variant() {
  local base="$cache/emscripten-$(emcc -dumpversion)"
  case "$1" in
    single) threadflags="" prefix="$base/prefix" work="$cache/build" sqlite_threadsafe=0 ;;
    # SQLite is then reached from the ads SDK's thread too (the consent it keeps).
    threads) threadflags="-pthread" prefix="$base/prefix-pthreads" work="$cache/build-pthreads" sqlite_threadsafe=1 ;;
  esac
  emflags="-O2${threadflags:+ $threadflags}"
}

# Runs `build_NAME SOURCE_DIR` once per source version; a stamp in the prefix marks it done.
build_dependency() {
  local package="$1" step="$2"
  local version
  version="$(source_version "$package")"
  [ -n "$version" ] || { echo "no source package $package" >&2; exit 1; }
  local stamp="$prefix/stamps/$package-${version//:/_}-r$recipe"
  [ -f "$stamp" ] && return
  echo "== web dependency $package $version"
  local src log="$work/$package.log"
  src="$(unpack_source "$package" "${version}")"
  local started=$SECONDS
  if ! "$step" "$src" >"$log" 2>&1; then
    tail -40 "$log"
    echo "build-web: building $package failed; its log is $log" >&2
    exit 1
  fi
  mkdir -p "$prefix/stamps"
  touch "$stamp"
  echo "   built in $((SECONDS - started)) s"
}

# Debian's zlib CMake project fails under emscripten; its library is a handful of C files.
build_zlib() {
  local src="$1" out="$work/zlib"
  rm -rf "$out" && mkdir -p "$out" "$prefix/lib" "$prefix/include"
  local objects=()
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
    uncompr zutil; do
    emcc $emflags -DHAVE_UNISTD_H -c "$src/$f.c" -o "$out/$f.o"
    objects+=("$out/$f.o")
  done
  emar rcs "$prefix/lib/libz.a" "${objects[@]}"
  cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
}

# The amalgamation (one sqlite3.c) is generated from the source tree with the host's tclsh.
build_sqlite3() {
  local src="$1" out="$work/sqlite3"
  rm -rf "$out" && mkdir -p "$out" "$prefix/lib" "$prefix/include"
  (cd "$out" && "$src/configure" --disable-tcl >/dev/null && make -j"$jobs" sqlite3.c >/dev/null)
  emcc $emflags -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=$sqlite_threadsafe -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -c "$out/sqlite3.c" -o "$out/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$out/sqlite3.o"
  cp "$out/sqlite3.h" "$out/sqlite3ext.h" "$prefix/include/"
  write_pc sqlite3 3 "-lsqlite3" ""
}

write_pc() {
  local name="$1" version="$2" libs="$3" cflags="$4"
  mkdir -p "$prefix/lib/pkgconfig"
  cat >"$prefix/lib/pkgconfig/$name.pc" <<EOF
prefix=$prefix
Name: $name
Description: $name built for the browser
Version: $version
Libs: -L\${prefix}/lib $libs
Cflags: -I\${prefix}/include $cflags
EOF
}

build_cmake_project() {
  local name="$1" src="$2"; shift 2
  local out="$work/$name"
  rm -rf "$out"
  emcmake cmake -S "$src" -B "$out" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_C_FLAGS="$threadflags" -DCMAKE_CXX_FLAGS="$threadflags" "$@" >/dev/null
  cmake --build "$out" -j"$jobs" >/dev/null
  cmake --install "$out" >/dev/null
}

build_nlohmann-json3() {
  build_cmake_project nlohmann-json3 "$1" -DJSON_BuildTests=OFF -DJSON_Install=ON
}

build_bullet() {
  build_cmake_project bullet "$1" -DBUILD_SHARED_LIBS=OFF -DBUILD_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_PYBULLET=OFF -DINSTALL_LIBS=ON -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF \
    -DBUILD_CLSOCKET=OFF -DUSE_DOUBLE_PRECISION=OFF -DBULLET2_MULTITHREADING=OFF
}

# SDL2's own emscripten support: video through WebGL, input from the page's events. SDL's threads
# stay off in both variants (the game starts its own; SDL's audio and video live on the page's thread).
build_libsdl2() {
  local src="$1" out="$work/libsdl2"
  rm -rf "$out" && mkdir -p "$out"
  (cd "$out" && emconfigure "$src/configure" --host=wasm32-unknown-emscripten --prefix="$prefix" \
    --disable-shared --enable-static --disable-assembly --disable-threads --disable-cpuinfo \
    --disable-joystick-virtual --disable-hidapi --disable-video-wayland --disable-video-x11 \
    --disable-video-vulkan --disable-pulseaudio --disable-pipewire --disable-alsa --disable-jack \
    --disable-sndio --disable-esd --disable-arts --disable-nas --enable-video-opengles \
    CFLAGS="$emflags" >/dev/null)
  make -C "$out" -j"$jobs" >/dev/null
  make -C "$out" install >/dev/null
}

# FreeType with the external zlib: its bundled copy would clash with zlib's crc32 at link time.
build_freetype() {
  build_cmake_project freetype "$1" -DBUILD_SHARED_LIBS=OFF -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

build_libsdl2-ttf() {
  local src="$1" out="$work/libsdl2-ttf"
  rm -rf "$out" && mkdir -p "$out" "$prefix/lib" "$prefix/include/SDL2"
  emcc $emflags -I"$prefix/include/SDL2" -I"$prefix/include/freetype2" -c "$src/SDL_ttf.c" -o "$out/SDL_ttf.o"
  emar rcs "$prefix/lib/libSDL2_ttf.a" "$out/SDL_ttf.o"
  cp "$src/SDL_ttf.h" "$prefix/include/SDL2/"
  local version
  version="$(source_version libsdl2-ttf)"
  write_pc SDL2_ttf "${version%%+*}" "-lSDL2_ttf -lfreetype -lz" "-I\${prefix}/include/SDL2"
  sed -i 's/^Cflags: -I${prefix}\/include /Cflags: /; s/^\(Libs:.*\)$/\1\nRequires: sdl2/' \
    "$prefix/lib/pkgconfig/SDL2_ttf.pc"
}

build_dependencies() {
  mkdir -p "$cache/src" "$work" "$prefix"
  echo "== web dependencies in $prefix"
  build_dependency zlib build_zlib
  build_dependency sqlite3 build_sqlite3
  build_dependency nlohmann-json3 build_nlohmann-json3
  build_dependency bullet build_bullet
  build_dependency libsdl2 build_libsdl2
  build_dependency freetype build_freetype
  build_dependency libsdl2-ttf build_libsdl2-ttf
}

# emscripten runs its JavaScript tools (acorn for the optimizer) with node; a node not from
# Debian looks for modules only beside itself.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

# The browser test's driver (puppeteer-core, which uses the machine's Chromium), as locked.
install_browser_test_tools() {
  local dir="$root/tests/web"
  [ "$dir/node_modules/.package-lock.json" -nt "$dir/package-lock.json" ] && return
  echo "== browser test tools (npm ci)"
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error </dev/null)
}

install_tools
ensure_source_entries
# One prefix per emscripten version and variant: their libraries do not mix.
for variant in single threads; do
  use_variant "$variant"
  build_dependencies
done
install_browser_test_tools

# The threaded page first: the other build takes its files into the page.
echo "== web build, threads on web workers"
use_variant threads
emcmake cmake -S "$root" -B "$build-threads" -DCMAKE_BUILD_TYPE=Release -DKERBSIDE_WEB=ON \
  -DKERBSIDE_WEB_THREADS=ON -DKERBSIDE_WEB_PREFIX="$prefix" -DKERBSIDE_BENCH=OFF \
  -DKERBSIDE_UNITY="$unity" >/dev/null
cmake --build "$build-threads" -j"$jobs" --target kerbside_page
echo "== web build"
use_variant single
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKERBSIDE_WEB=ON \
  -DKERBSIDE_WEB_PREFIX="$prefix" -DKERBSIDE_WEB_THREADS_PAGE="$build-threads/page" -DKERBSIDE_BENCH=OFF \
  -DKERBSIDE_UNITY="$unity" >/dev/null
cmake --build "$build" -j"$jobs"
