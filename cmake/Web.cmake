# The web build (emscripten): the libraries scripts/web.sh built from Debian's sources into
# TRIPILE_WEB_PREFIX, and the header-only ones from the host's -dev packages, each by its own
# folder so that no other host header can reach a web compile.
set(TRIPILE_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the web libraries")
set(TRIPILE_HOST_INCLUDE /usr/include CACHE PATH "The host's headers of the header-only libraries")
if(NOT EXISTS "${TRIPILE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in '${TRIPILE_WEB_PREFIX}': build with scripts/web.sh")
endif()

function(tripile_web_lib NAME)
  add_library(${NAME} INTERFACE)
  foreach(lib ${ARGN})
    target_link_libraries(${NAME} INTERFACE "${TRIPILE_WEB_PREFIX}/lib/lib${lib}.a")
  endforeach()
endfunction()

# Header-only libraries: a folder of links to just their folders under the host's include dir.
set(header_dir "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${header_dir}")
foreach(h glm nlohmann spdlog fmt CLI stb)
  if(NOT EXISTS "${TRIPILE_HOST_INCLUDE}/${h}")
    message(FATAL_ERROR "${TRIPILE_HOST_INCLUDE}/${h} is missing: scripts/setup.sh web installs it")
  endif()
  file(CREATE_LINK "${TRIPILE_HOST_INCLUDE}/${h}" "${header_dir}/${h}" SYMBOLIC)
endforeach()
add_library(tripile_header_libs INTERFACE)
target_include_directories(tripile_header_libs SYSTEM INTERFACE "${header_dir}"
  # <coroutine> for the bundled C++ library, which has only <experimental/coroutine>.
  "${CMAKE_SOURCE_DIR}/engine/platform/web_include")
# spdlog and fmt in their header-only form; GLM as on the desktop.
target_compile_definitions(tripile_header_libs INTERFACE SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY=1)
set(TRIPILE_HEADER_LIBS tripile_header_libs)
set(TRIPILE_STB_DIR "${header_dir}/stb")

add_library(tripile_platform_libs INTERFACE)
target_include_directories(tripile_platform_libs SYSTEM INTERFACE
  "${TRIPILE_WEB_PREFIX}/include" "${TRIPILE_WEB_PREFIX}/include/SDL2"
  "${TRIPILE_WEB_PREFIX}/include/bullet")
foreach(lib SDL2_mixer SDL2 BulletDynamics BulletCollision LinearMath sqlite3)
  target_link_libraries(tripile_platform_libs INTERFACE "${TRIPILE_WEB_PREFIX}/lib/lib${lib}.a")
endforeach()

# Exceptions as on the desktop (the store and the log catch theirs); one thread.
add_compile_options(-fwasm-exceptions)
# Known and meant: clang 14 finds the coroutine types through <experimental/coroutine> (see
# engine/platform/web_include/coroutine), and emscripten's EM_ASM names its arguments $0, $1.
# (Added after the project's own warnings, which would turn them on again.)
set(TRIPILE_WEB_QUIET -Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension)
add_link_options(-fwasm-exceptions)
# The command line's parser, header-only too.
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_link_libraries(CLI11::CLI11 INTERFACE tripile_header_libs)
