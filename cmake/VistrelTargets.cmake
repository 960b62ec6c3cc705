# Warnings, sanitizers and the per-subsystem library helper shared by every target.

function(vistrel_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
    if(VISTREL_SANITIZE)
        # GCC's "undefined" leaves out casts of NaN or out-of-range floating numbers to integers.
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow
                               -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow)
    endif()
endfunction()

# One static library per subsystem folder; every source below the folder belongs to it,
# except subfolders that are libraries of their own (passed as EXCLUDE).
function(vistrel_add_library name)
    cmake_parse_arguments(ARG "" "" "EXCLUDE;LINK;PRIVATE_LINK" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(excluded IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
    endforeach()
    add_library(${name} STATIC ${sources})
    # AUTOMOC under Ninja reruns only when a file it parsed before changes, so a newly globbed
    # header with Q_OBJECT would never be moc'ed: when the list of sources changes, its stamp
    # goes and moc runs again.
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
    set(previous "")
    if(EXISTS ${list_file})
        file(READ ${list_file} previous)
    endif()
    if(NOT previous STREQUAL "${sources}")
        file(WRITE ${list_file} "${sources}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src
                               ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${ARG_LINK} PRIVATE ${ARG_PRIVATE_LINK})
    vistrel_target_defaults(${name})
endfunction()
