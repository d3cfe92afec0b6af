# cmake --install puts the library (libEvAppMgr.so.MAJOR, its full version and the link a
# linker reads), appmgr-host, the run-time modules, the installation's tools and the headers
# a host includes under the prefix; the library carries its SQL, so nothing of the source
# tree is needed. A program of its own finds it by find_package(EvAppMgr) (the imported
# target EvAppMgr::EvAppMgr) or pkg-config (evappmgr), both with the prefix's include/.
include(CMakePackageConfigHelpers)
# The install preset installs the programs and libraries stripped (as `cmake --install --strip`
# does; this rule comes before every other): the release build's debug information is most of
# the library's size.
option(APPMGR_INSTALL_STRIP "Install the library, the modules, the tools and the host stripped" OFF)
if(APPMGR_INSTALL_STRIP)
    install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
endif()
install(TARGETS EvAppMgr LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

# The headers a host includes, staged under include/EvAppMgr/ with their includes of one
# another named from there, so that -I PREFIX/include alone resolves them.
set(APPMGR_HOST_HEADERS
    framework/HostInterface.h framework/MessageWalker.h
    platform/base/Utf8Cut.h platform/db/DbDatabase.h platform/db/DbSql.h platform/db/DbValue.h
    platform/log/EvDebug.h
    platform/msg/FkField.h platform/msg/FkMessageBase.h
    platform/net/CBaseSecureSocket.h platform/net/CYulSocket.h platform/net/Frame.h platform/net/MessageInfo.h
    platform/net/sendResponse.h
    platform/security/EvBrowserSession.h
    platform/serverdb/ServerDatabase.h)
set(staged_root ${PROJECT_BINARY_DIR}/include)
set(header_pairs)
set(staged_headers)
foreach(header ${APPMGR_HOST_HEADERS})
    list(APPEND header_pairs ${PROJECT_SOURCE_DIR}/${header}=${header})
    list(APPEND staged_headers ${staged_root}/EvAppMgr/${header})
endforeach()
list(APPEND header_pairs ${APPMGR_GENERATED_DIR}/msg/KZGui.h=msg/KZGui.h)
list(APPEND staged_headers ${staged_root}/EvAppMgr/msg/KZGui.h)
set(header_sources ${header_pairs})
list(TRANSFORM header_sources REPLACE "=.*$" "")
add_custom_command(
    OUTPUT ${staged_headers}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/stage_headers.py ${staged_root}/EvAppMgr ${header_pairs}
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/stage_headers.py ${header_sources}
    COMMENT "Staging the installed headers")
add_custom_target(appmgr_staged_headers DEPENDS ${staged_headers})
add_dependencies(EvAppMgr appmgr_staged_headers)
foreach(staged ${staged_headers})
    file(RELATIVE_PATH relative ${staged_root} ${staged})
    get_filename_component(folder ${relative} DIRECTORY)
    install(FILES ${staged} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder})
endforeach()

# find_package(EvAppMgr) and pkg-config.
set(package_dir ${PROJECT_BINARY_DIR}/package)
set(APPMGR_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/EvAppMgr)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/EvAppMgrConfig.cmake.in
    ${package_dir}/EvAppMgrConfig.cmake INSTALL_DESTINATION ${APPMGR_CMAKE_DIR}
    PATH_VARS CMAKE_INSTALL_INCLUDEDIR CMAKE_INSTALL_LIBDIR)
write_basic_package_version_file(${package_dir}/EvAppMgrConfigVersion.cmake COMPATIBILITY SameMajorVersion)
# The .pc file finds the prefix from its own folder, wherever the install put it.
file(RELATIVE_PATH APPMGR_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(${PROJECT_SOURCE_DIR}/cmake/evappmgr.pc.in ${package_dir}/evappmgr.pc @ONLY)
install(FILES ${package_dir}/EvAppMgrConfig.cmake ${package_dir}/EvAppMgrConfigVersion.cmake
        DESTINATION ${APPMGR_CMAKE_DIR})
install(FILES ${package_dir}/evappmgr.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
