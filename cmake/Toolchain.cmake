set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -fno-math-errno)
# File names within the checkout, so that a failure names the file here and not in whichever checkout the shared
# cache first compiled it in.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
# Some libraries define _REENTRANT, and the precompiled header has to agree with them.
add_compile_definitions(GLM_FORCE_CTOR_INIT _REENTRANT)
include_directories(${PROJECT_SOURCE_DIR})

set(TIDEHAUL_SANITIZERS "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")
if(TIDEHAUL_SANITIZERS)
    add_compile_options(-fsanitize=${TIDEHAUL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${TIDEHAUL_SANITIZERS})
    set(sanitizer_options ${CMAKE_CURRENT_LIST_DIR}/SanitizerOptions.cpp)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache, the precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT TIDEHAUL_SANITIZERS)
    add_link_options(-fuse-ld=mold)
endif()

# The one precompiled header holds libraries only, so that no change of ours invalidates it.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(_fill_target name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    target_sources(${name} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${name} PUBLIC fmt ${ARG_LINKS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# A library of every source below FOLDERS.
function(add_layer name)
    add_library(${name} STATIC)
    _fill_target(${name} ${ARGN})
endfunction()

# An executable of every source below FOLDERS.
function(add_program name)
    add_executable(${name} ${sanitizer_options})
    _fill_target(${name} ${ARGN})
endfunction()
