# The configuration of `./run.sh test`, `./run.sh fuzz` and CI (cmake -C cmake/ci.cmake):
# clang, a Debug build at -O0 with line tables, AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets beside the tests, no benchmarks. The
# library is compiled once, with libFuzzer's coverage hooks: the tests link it as they
# would any build of it, the fuzz targets link the same library. Optimising costs twice
# the compile time and the tests run in seconds either way; line tables are all the
# sanitizers' reports need.
set(CMAKE_C_COMPILER clang CACHE STRING "" FORCE)
set(CMAKE_CXX_COMPILER clang++ CACHE STRING "" FORCE)
set(CMAKE_BUILD_TYPE Debug CACHE STRING "" FORCE)
set(CMAKE_C_FLAGS_DEBUG "-O0 -g1" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1" CACHE STRING "" FORCE)
# The tree is C++17: clang accepts C++20 forms with a warning (designated initializers
# only when asked), g++ refuses most. An expression that both writes and reads an object
# unsequenced fails the build.
set(CMAKE_CXX_FLAGS "-Werror=c++20-extensions -Werror=c++20-designator -Werror=unsequenced" CACHE STRING "" FORCE)
# Every warning the build enables fails it (the checks CMake compiles are left alone).
set(CMAKE_COMPILE_WARNING_AS_ERROR ON CACHE BOOL "" FORCE)
set(APPMGR_SANITIZE ON CACHE BOOL "" FORCE)
set(APPMGR_TESTS ON CACHE BOOL "" FORCE)
set(APPMGR_BENCH OFF CACHE BOOL "" FORCE)
set(APPMGR_FUZZ ON CACHE BOOL "" FORCE)
