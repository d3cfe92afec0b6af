# The installed build (README's Installing): optimised, the library exporting only its
# interface (cmake/EvAppMgr.map), without the tests and benchmarks that call its internals,
# installed stripped.
include(${CMAKE_CURRENT_LIST_DIR}/release.cmake)
set(APPMGR_BENCH OFF CACHE BOOL "" FORCE)
set(APPMGR_EXPORT_INTERNALS OFF CACHE BOOL "" FORCE)
set(APPMGR_INSTALL_STRIP ON CACHE BOOL "" FORCE)
