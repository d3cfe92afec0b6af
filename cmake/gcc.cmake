# The second compiler of CI (cmake -C cmake/gcc.cmake, `./run.sh test gcc`): the
# library and the tests built by g++, unoptimised and without debug information or
# sanitizers, so that an answer that depends on the compiler (an unspecified order of
# evaluation, say) fails a test. The clang build carries the sanitizers and the fuzz
# targets; this one costs only its compiles, a third less with the standard headers
# precompiled (g++ spends about half of a file's compile parsing them).
set(CMAKE_C_COMPILER gcc CACHE STRING "" FORCE)
set(CMAKE_CXX_COMPILER g++ CACHE STRING "" FORCE)
set(CMAKE_BUILD_TYPE Debug CACHE STRING "" FORCE)
set(CMAKE_C_FLAGS_DEBUG "-O0 -g0" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g0" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS "-Werror=sequence-point -Winvalid-pch" CACHE STRING "" FORCE)
# Every warning the build enables fails it, a precompiled header it cannot use too.
set(CMAKE_COMPILE_WARNING_AS_ERROR ON CACHE BOOL "" FORCE)
set(APPMGR_SANITIZE OFF CACHE BOOL "" FORCE)
set(APPMGR_TESTS ON CACHE BOOL "" FORCE)
set(APPMGR_BENCH OFF CACHE BOOL "" FORCE)
set(APPMGR_FUZZ OFF CACHE BOOL "" FORCE)
set(APPMGR_MODULE_PCH ON CACHE BOOL "" FORCE)
