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

cmake_lib() {  # NAME, then cmake arguments
  local name="$1"
  shift
  emcmake cmake -S "$cache/src/$name" -B "$cache/build/$name" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build/$name.configure.log" 2>&1 ||
    { tail -n 30 "$cache/build/$name.configure.log" >&2; return 1; }
  cmake --build "$cache/build/$name" -j "$jobs" >"$cache/build/$name.build.log" 2>&1 ||
    { tail -n 30 "$cache/build/$name.build.log" >&2; return 1; }
  cmake --install "$cache/build/$name" >/dev/null
}

# SDL2: video on the page's canvas (WebGL through emscripten's GL layer), touch, Web Audio.
# Its configure asks some three hundred questions of the compiler, one at a time; each is only
# compiled, not linked into a program (a link costs emscripten twice a compile), which gives the
# same SDL_config.h here. Then SDL2_mixer: the game plays its own synthesised clips, so no
# decoder is built in.
build_sdl() {
  if ! is_built sdl2 "$sdl_version"; then
    echo "-- building SDL2 $sdl_version for the web"
    cmake_lib sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
      -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY
    mark_built sdl2 "$sdl_version"
  fi
  if ! is_built sdl2-mixer "$mixer_version"; then
    echo "-- building SDL2_mixer $mixer_version for the web"
    cmake_lib sdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
      -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_GME=OFF -DSDL2MIXER_MOD=OFF \
      -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
      -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_DEPS_SHARED=OFF
    mark_built sdl2-mixer "$mixer_version"
  fi
}

# Bullet: the three libraries the game's physics links, in single precision as Debian builds it.
build_bullet() {
  is_built bullet "$bullet_version" && return 0
  echo "-- building Bullet $bullet_version for the web"
  cmake_lib bullet -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF \
    -DBUILD_CLSOCKET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_BULLET3=OFF \
    -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=ON -DUSE_DOUBLE_PRECISION=OFF
  mark_built bullet "$bullet_version"
}

# SQLite: the amalgamation, made from Debian's full source tree by its own makefile (a host
# step that needs tclsh), then compiled alone for the web. The web has one thread and the
# browser's storage shares no memory between files, so no threads and no write-ahead log.
build_sqlite() {
  is_built sqlite3 "$sqlite_version" && return 0
  echo "-- building SQLite $sqlite_version for the web"
  local b="$cache/build/sqlite3"
  rm -rf "$b"
  mkdir -p "$b"
  (cd "$b" && "$cache/src/sqlite3/configure" --disable-tcl >configure.log 2>&1 &&
    make sqlite3.c >amalgamation.log 2>&1) ||
    { tail -n 30 "$b/configure.log" "$b/amalgamation.log" >&2 2>/dev/null; return 1; }
  emcc -O2 -c "$b/sqlite3.c" -o "$b/sqlite3.o" -DSQLITE_THREADSAFE=0 \
    -DSQLITE_OMIT_WAL -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_DQS=0 || return 1
  rm -f "$prefix/lib/libsqlite3.a"
  mkdir -p "$prefix/lib" "$prefix/include"
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o" || return 1
  cp "$b/sqlite3.h" "$prefix/include/"
  mark_built sqlite3 "$sqlite_version"
}

# The sources first, one after another (apt may need a deb-src entry and an update once)...
sdl_version="$(installed_version libsdl2-dev)"
mixer_version="$(installed_version libsdl2-mixer-dev)"
bullet_version="$(installed_version libbullet-dev)"
sqlite_version="$(installed_version libsqlite3-dev)"
is_built sdl2 "$sdl_version" || fetch_source libsdl2 "$sdl_version" sdl2
is_built sdl2-mixer "$mixer_version" || fetch_source libsdl2-mixer "$mixer_version" sdl2-mixer
is_built bullet "$bullet_version" || fetch_source bullet "$bullet_version" bullet
is_built sqlite3 "$sqlite_version" || fetch_source sqlite3 "$sqlite_version" sqlite3

# ...then the three builds side by side: SDL's long configure runs on one core while Bullet and
# SQLite compile on the others.
build_sdl &
sdl_job=$!
build_bullet &
bullet_job=$!
build_sqlite &
sqlite_job=$!
failed=0
wait "$sdl_job" || { echo "web-deps: SDL2 or SDL2_mixer did not build" >&2; failed=1; }
wait "$bullet_job" || { echo "web-deps: Bullet did not build" >&2; failed=1; }
wait "$sqlite_job" || { echo "web-deps: SQLite did not build" >&2; failed=1; }
[ "$failed" -eq 0 ] || exit 1
echo "web libraries ready in $prefix"
