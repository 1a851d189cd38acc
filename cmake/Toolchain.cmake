set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Assertions stay on in a release: they are cheap, and a broken invariant should not reach a player's saved game.
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# No fused multiply-add, so that one seed gives one game on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off -fno-math-errno)

option(KESTRIX_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(KESTRIX_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    # GCC's flow analysis reports false uninitialised reads inside the standard library once it is instrumented.
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(${sanitizers})
    add_library(kestrix_sanitizer_support OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerSupport.cpp)
    link_libraries(kestrix_sanitizer_support)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

# Strict builds compile with the very commands of the others, so that both find each other's files in the cache.
option(KESTRIX_WARNINGS_FAIL "Fail a compile that warns" OFF)
if(KESTRIX_WARNINGS_FAIL)
    list(PREPEND CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/fail-on-warning)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Headers that nearly every file needs; parsing them once halves the build.
set(KESTRIX_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `result` to every .cpp file below the given folders.
function(kestrix_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()
