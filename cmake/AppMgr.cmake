# Shared build rules: one object library per source folder, all of them linked
# into libEvAppMgr.so.

if(APPMGR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
add_compile_options(-Wall -Wextra -Wno-unused-parameter -fno-semantic-interposition)
# lld links the sanitized library and programs in about a third of ld's time.
find_program(APPMGR_LLD ld.lld)
if(APPMGR_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# A launcher given on the command line (scripts/build-time.sh times each compile) wins.
find_program(APPMGR_CCACHE ccache)
if(APPMGR_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_C_COMPILER_LAUNCHER ${APPMGR_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${APPMGR_CCACHE})
endif()

set(APPMGR_GENERATED_DIR ${CMAKE_BINARY_DIR}/gen)
file(MAKE_DIRECTORY ${APPMGR_GENERATED_DIR})
# Every code generator hangs its outputs on this target; every module waits
# for it, so a generated header exists before anything includes it.
add_custom_target(appmgr_generated)

# appmgr_target_name(<out> <folder>): platform/db -> appmgr_platform_db
function(appmgr_target_name out folder)
    string(REPLACE "/" "_" name "appmgr_${folder}")
    set(${out} ${name} PARENT_SCOPE)
endfunction()

# appmgr_module([LIBS lib...] [SOURCES extra...]): the object library of the
# current folder, made of every .cpp in it.
function(appmgr_module)
    cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    appmgr_target_name(target ${folder})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${target} OBJECT ${sources} ${ARG_SOURCES})
    # The fuzz targets steer by the library's coverage; the sanitizer runtime answers
    # the hooks in every other program that links it.
    if(APPMGR_FUZZ)
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${APPMGR_GENERATED_DIR})
    target_link_libraries(${target} PUBLIC Threads::Threads ${CMAKE_DL_LIBS} ${ARG_LIBS})
    add_dependencies(${target} appmgr_generated)
    # With APPMGR_MODULE_PCH the standard headers, most of what a file parses, are
    # parsed once: the first module precompiles them and every other reuses it.
    if(APPMGR_MODULE_PCH)
        get_property(first GLOBAL PROPERTY APPMGR_PCH_MODULE)
        if(first)
            target_precompile_headers(${target} REUSE_FROM ${first})
        else()
            set_property(GLOBAL PROPERTY APPMGR_PCH_MODULE ${target})
            target_precompile_headers(${target} PRIVATE
                <algorithm> <atomic> <chrono> <cstdint> <cstdlib> <cstring> <functional> <list> <map>
                <memory> <mutex> <optional> <set> <sstream> <string> <thread> <unordered_map> <vector>)
        endif()
    endif()
endfunction()

# appmgr_add_modules(folder...): adds each folder that has a CMakeLists.txt.
macro(appmgr_add_modules)
    set(APPMGR_MODULE_TARGETS)
    foreach(folder ${ARGN})
        if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            add_subdirectory(${folder})
            appmgr_target_name(_target ${folder})
            if(TARGET ${_target})
                list(APPEND APPMGR_MODULE_TARGETS ${_target})
            endif()
        endif()
    endforeach()
endmacro()
