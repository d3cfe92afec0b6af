# The optimised build of `./run.sh demo` and `./run.sh bench` (cmake -C cmake/release.cmake).
set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
set(APPMGR_SANITIZE OFF CACHE BOOL "" FORCE)
set(APPMGR_TESTS OFF CACHE BOOL "" FORCE)
set(APPMGR_BENCH ON CACHE BOOL "" FORCE)
