# The configuration of `./run.sh fuzz` (cmake -C cmake/fuzz.cmake): clang, optimised,
# the fuzz targets only.
set(CMAKE_C_COMPILER clang CACHE STRING "" FORCE)
set(CMAKE_CXX_COMPILER clang++ CACHE STRING "" FORCE)
set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
set(APPMGR_FUZZ ON CACHE BOOL "" FORCE)
set(APPMGR_TESTS OFF CACHE BOOL "" FORCE)
set(APPMGR_BENCH OFF CACHE BOOL "" FORCE)
