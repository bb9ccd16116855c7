#!/usr/bin/env bash
# The web build: the same game compiled to WebAssembly with Debian's emscripten, played in a
# browser (WebGL 2, touch, the browser's storage).
#
#   scripts/web.sh                 builds build-web/site/: index.html, tripile.js, tripile.wasm
#                                  and the icon, static files any server can serve
#   scripts/web.sh --serve         builds, then serves the page on 127.0.0.1 and prints the
#                                  address (--host 0.0.0.0 for the local network, --port N)
#   scripts/web.sh --test          builds, then plays the page in headless Chromium
#                                  (tests/web/browser-test.mjs; pictures to docs/screenshots/)
#   scripts/web.sh --bench         builds, then measures the page against its budgets beside
#                                  the desktop build (tests/web/bench.mjs, docs/performance.md)
#
# Installs what it needs first (scripts/setup.sh web). The libraries Debian ships only for the
# host (SDL2, SDL2_mixer, Bullet, SQLite) are built from Debian's source packages of the same
# versions into a cache folder that a second run reuses: TRIPILE_WEB_CACHE, by default
# build-web-cache/ beside build-web/ (WEB_BUILD_DIR). JOBS=N builds with N jobs. CHROMIUM names
# the browser when it is not `chromium` on the PATH.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${WEB_BUILD_DIR:-$root/build-web}"
cache="${TRIPILE_WEB_CACHE:-$root/build-web-cache}"
jobs="${JOBS:-$(nproc)}"

mode=build
host=127.0.0.1
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) mode=serve ;;
    --test) mode=test ;;
    --bench) mode=bench ;;
    --host)
      host="${2:?--host needs an address}"
      shift
      ;;
    --port)
      port="${2:?--port needs a number}"
      shift
      ;;
    -h | --help)
      sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "web.sh: unknown argument '$1' (see --help)" >&2
      exit 2
      ;;
  esac
  shift
done

"$root/scripts/setup.sh" web
# Debian's emscripten runs its JavaScript tools with node and finds their modules (acorn)
# where Debian installs them; a node from elsewhere does not look there by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

echo "== web libraries (cache: $cache)"
JOBS="$jobs" "$root/scripts/web-deps.sh" "$cache"

echo "== web build into $out"
# Warnings are errors in CI, as for the desktop build.
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTRIPILE_WEB_PREFIX="$cache/prefix" -DTRIPILE_WERROR="$werror" >/dev/null
cmake --build "$out" -j "$jobs"
site="$out/site"
echo "the page: $site"

# The browser test's own packages (puppeteer-core, from the npm registry), as the lock file
# pins them; installed again only when the lock file changed.
node_packages() {
  local dir="$root/tests/web"
  if [ ! -d "$dir/node_modules/puppeteer-core" ] ||
    [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

case "$mode" in
  build) ;;
  serve) exec node "$root/tests/web/serve.mjs" "$site" --host "$host" --port "$port" ;;
  test)
    node_packages
    node "$root/tests/web/browser-test.mjs" --site "$site"
    ;;
  bench)
    node_packages
    node "$root/tests/web/bench.mjs" --site "$site"
    ;;
esac
