#!/usr/bin/env bash
# Keeps the one rule of the architecture: game/ and content/ include only engine/ headers (and
# each other's), the C++ standard library, and the three header-only libraries that the engine's
# own interfaces are made of: GLM (eng::Vec3 and the other math types), fmt (the log's format
# strings) and nlohmann/json (the analytics payloads). No SDL, GL, epoxy, Bullet, SQLite, curl,
# spdlog, stb, CLI11 or any other platform header: those stay inside engine/ and app/.
# Prints every include that breaks the rule and fails; silent when all is well.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# The C++20 standard library headers and the C headers in their <cname> form.
std_headers='algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat
charconv chrono cinttypes climits clocale cmath codecvt compare complex concepts condition_variable
coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype
deque exception execution filesystem format forward_list fstream functional future
initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale map memory
memory_resource mutex new numbers numeric optional ostream queue random ranges ratio regex
scoped_allocator semaphore set shared_mutex source_location span sstream stack stdexcept
stop_token streambuf string string_view syncstream system_error thread tuple type_traits
typeindex typeinfo unordered_map unordered_set utility valarray variant vector version'
allowed_libraries='glm/ fmt/ nlohmann/'

bad=0
while IFS= read -r hit; do
  file="${hit%%:*}"
  rest="${hit#*:}"
  line="${rest%%:*}"
  text="${rest#*:}"
  header="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"$text")"
  ok=0
  if [[ "$text" =~ \#[[:space:]]*include[[:space:]]*\" ]]; then
    case "$header" in engine/* | game/* | content/*) ok=1 ;; esac
  else
    for h in $std_headers; do [ "$header" = "$h" ] && ok=1 && break; done
    for lib in $allowed_libraries; do [[ "$header" == "$lib"* ]] && ok=1; done
  fi
  if [ "$ok" -eq 0 ]; then
    echo "${file#"$root"/}:$line: $header is not an engine/ or standard header"
    bad=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' "$root/game" "$root/content" \
  --include='*.h' --include='*.cpp' --include='*.hpp' --include='*.inl')

if [ "$bad" -ne 0 ]; then
  echo "game/ and content/ include only engine/ headers, the standard library, GLM, fmt and"
  echo "nlohmann/json; reach the platform through an engine/ interface instead."
  exit 1
fi
