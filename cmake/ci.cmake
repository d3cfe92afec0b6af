# The configuration of `./run.sh test` and CI (cmake -C cmake/ci.cmake): a Debug build
# at -O0 with line tables, AddressSanitizer and UndefinedBehaviorSanitizer, no
# benchmarks. Optimising costs twice the compile time and the tests run in seconds
# either way; line tables are all the sanitizers' reports need.
set(CMAKE_BUILD_TYPE Debug CACHE STRING "" FORCE)
set(CMAKE_C_FLAGS_DEBUG "-O0 -g1" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1" CACHE STRING "" FORCE)
set(APPMGR_SANITIZE ON CACHE BOOL "" FORCE)
set(APPMGR_TESTS ON CACHE BOOL "" FORCE)
set(APPMGR_BENCH OFF CACHE BOOL "" FORCE)
set(APPMGR_FUZZ OFF CACHE BOOL "" FORCE)
