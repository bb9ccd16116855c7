#!/usr/bin/env bash
# Builds, for the web, the C and C++ libraries that Debian ships only for the host: SDL2,
# SDL2_mixer, Bullet and SQLite, each from Debian's own source package of the version installed
# for the desktop build, with Debian's emscripten. Everything goes into one cache folder ($1):
#   src/NAME/       the unpacked source package
#   build/NAME/     its build tree
#   prefix/         the installed headers, static libraries and CMake/pkg-config files
#   stamps/NAME     written when NAME is installed, holding the version it was built from
# A second run reuses whatever its stamp says is built at the wanted version. Nothing is
# fetched from anywhere but Debian's source archive (a deb-src entry is added for the suites
# apt already uses, when there is none). Called by scripts/web.sh.
set -euo pipefail
cache="$1"
jobs="${JOBS:-$(nproc)}"
mkdir -p "$cache/src" "$cache/build" "$cache/prefix" "$cache/stamps"
prefix="$cache/prefix"
# Debian's emscripten runs its JavaScript tools with node and finds their modules (acorn)
# where Debian installs them; a node from elsewhere does not look there by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)

installed_version() { dpkg-query -W -f='${Version}' "$1"; }

# A deb-src entry beside each Debian deb entry apt already has, so that `apt-get source` takes the
# sources of exactly the suites the binary packages come from.
ensure_deb_src() {
  if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then return; fi
  local d=/etc/apt/sources.list.d
  echo "Adding deb-src entries beside apt's Debian entries ($d/tripile-deb-src.*)"
  local stanzas="" lines=""
  for f in "$d"/*.sources; do
    [ -f "$f" ] || continue
    # deb822: blank-line-separated stanzas; Debian's own are copied with Types: deb-src.
    stanzas+="$(awk 'BEGIN { RS = ""; ORS = "\n\n" }
      /(^|\n)Types:[^\n]*deb/ && /(^|\n)URIs:[^\n]*debian/ {
        sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f")"$'\n\n'
  done
  for f in /etc/apt/sources.list "$d"/*.list; do
    [ -f "$f" ] || continue
    lines+="$(sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' "$f")"$'\n'
  done
  if [ -z "${stanzas//[$'\n']/}" ] && [ -z "${lines//[$'\n']/}" ]; then
    echo "web-deps: apt's sources have no Debian entry to add deb-src beside" >&2
    exit 1
  fi
  [ -n "${stanzas//[$'\n']/}" ] &&
    printf '%s\n' "$stanzas" | "${as_root[@]}" tee "$d/tripile-deb-src.sources" >/dev/null
  [ -n "${lines//[$'\n']/}" ] &&
    printf '%s' "$lines" | "${as_root[@]}" tee "$d/tripile-deb-src.list" >/dev/null
  "${as_root[@]}" apt-get update -q
}

# Unpacks source package $1 at version $2 into src/$3 (once).
fetch_source() {
  local pkg="$1" version="$2" name="$3"
  local dir="$cache/src/$name"
  if [ -f "$dir/.tripile-version" ] && [ "$(cat "$dir/.tripile-version")" = "$version" ]; then
    return
  fi
  ensure_deb_src
  rm -rf "$dir" "$cache/src/$name.get"
  mkdir -p "$cache/src/$name.get"
  echo "-- apt-get source $pkg=$version"
  (cd "$cache/src/$name.get" && apt-get source -q --only-source "$pkg=$version" >/dev/null)
  local unpacked
  unpacked="$(find "$cache/src/$name.get" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
  mv "$unpacked" "$dir"
  rm -rf "$cache/src/$name.get"
  echo "$version" >"$dir/.tripile-version"
}

is_built() { [ -f "$cache/stamps/$1" ] && [ "$(cat "$cache/stamps/$1")" = "$2" ]; }
mark_built() { echo "$2" >"$cache/stamps/$1"; }

# Every library is optimised for size and speed alike: the page's download counts.
web_cflags="-O2"

cmake_lib() {  # NAME, then cmake arguments
  local name="$1"
  shift
  emcmake cmake -S "$cache/src/$name" -B "$cache/build/$name" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_C_FLAGS="$web_cflags" -DCMAKE_CXX_FLAGS="$web_cflags" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build/$name.configure.log" 2>&1 ||
    { tail -n 30 "$cache/build/$name.configure.log" >&2; exit 1; }
  cmake --build "$cache/build/$name" -j "$jobs" >"$cache/build/$name.build.log" 2>&1 ||
    { tail -n 30 "$cache/build/$name.build.log" >&2; exit 1; }
  cmake --install "$cache/build/$name" >/dev/null
}

# SDL2: video on the page's canvas (WebGL through emscripten's GL layer), touch, Web Audio.
v="$(installed_version libsdl2-dev)"
if ! is_built sdl2 "$v"; then
  fetch_source libsdl2 "$v" sdl2
  echo "-- building SDL2 $v for the web"
  cmake_lib sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
  mark_built sdl2 "$v"
fi

# SDL2_mixer: the game plays its own synthesised clips, so no decoder is built in.
v="$(installed_version libsdl2-mixer-dev)"
if ! is_built sdl2-mixer "$v"; then
  fetch_source libsdl2-mixer "$v" sdl2-mixer
  echo "-- building SDL2_mixer $v for the web"
  cmake_lib sdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_GME=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_DEPS_SHARED=OFF
  mark_built sdl2-mixer "$v"
fi

# Bullet: the three libraries the game's physics links, in single precision as Debian builds it.
v="$(installed_version libbullet-dev)"
if ! is_built bullet "$v"; then
  fetch_source bullet "$v" bullet
  echo "-- building Bullet $v for the web"
  cmake_lib bullet -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF \
    -DBUILD_CLSOCKET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_BULLET3=OFF \
    -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=ON -DUSE_DOUBLE_PRECISION=OFF
  mark_built bullet "$v"
fi

# SQLite: the amalgamation, made from Debian's full source tree by its own makefile (a host
# step that needs tclsh), then compiled alone for the web. The web has one thread and the
# browser's storage shares no memory between files, so no threads and no write-ahead log.
v="$(installed_version libsqlite3-dev)"
if ! is_built sqlite3 "$v"; then
  fetch_source sqlite3 "$v" sqlite3
  echo "-- building SQLite $v for the web"
  b="$cache/build/sqlite3"
  rm -rf "$b"
  mkdir -p "$b"
  (cd "$b" && "$cache/src/sqlite3/configure" --disable-tcl >configure.log 2>&1 &&
    make sqlite3.c >amalgamation.log 2>&1) ||
    { tail -n 30 "$b/configure.log" "$b/amalgamation.log" >&2 2>/dev/null; exit 1; }
  emcc $web_cflags -c "$b/sqlite3.c" -o "$b/sqlite3.o" -DSQLITE_THREADSAFE=0 \
    -DSQLITE_OMIT_WAL -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_DQS=0
  rm -f "$prefix/lib/libsqlite3.a"
  mkdir -p "$prefix/lib" "$prefix/include"
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$prefix/include/" 2>/dev/null ||
    cp "$b/sqlite3.h" "$prefix/include/"
  mark_built sqlite3 "$v"
fi
echo "web libraries ready in $prefix"
