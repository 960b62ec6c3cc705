# Warnings, sanitizers and the per-subsystem library helper shared by every target.

# moc given the include paths reads every header a file includes, Qt's own among them, two CPU
# seconds a file in all; what it writes comes from the file's own class declarations alone, so
# it is run without them (the same output, a fiftieth of the time).
get_target_property(VISTREL_MOC Qt6::moc IMPORTED_LOCATION)
set(VISTREL_MOC_OWN_FILE ${CMAKE_BINARY_DIR}/moc-own-file)
file(CONFIGURE OUTPUT ${VISTREL_MOC_OWN_FILE} @ONLY CONTENT [[#!/bin/sh
for argument do
    shift
    case $argument in
        -I*) ;;
        *) set -- "$@" "$argument" ;;
    esac
done
exec "@VISTREL_MOC@" "$@"
]])
file(CHMOD ${VISTREL_MOC_OWN_FILE} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

function(vistrel_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
    set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${VISTREL_MOC_OWN_FILE})
    if(VISTREL_SANITIZE)
        # GCC's "undefined" leaves out casts of NaN or out-of-range floating numbers to integers.
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow
                               -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow)
    endif()
endfunction()

# The Qt modules whose macros Qt's headers test (QT_WIDGETS_LIB, QT_NETWORK_LIB) that `target`
# links, directly or through the libraries it links, sorted.
function(vistrel_qt_modules_linked target out)
    set(found "")
    set(seen "")
    get_target_property(queue ${target} LINK_LIBRARIES)
    while(queue)
        list(POP_FRONT queue item)
        if(NOT TARGET "${item}" OR item IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${item})
        foreach(module Widgets Network)
            if(item STREQUAL "Qt6::${module}")
                list(APPEND found ${module})
            endif()
        endforeach()
        get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
        if(links)
            list(APPEND queue ${links})
        endif()
    endwhile()
    list(REMOVE_DUPLICATES found)
    list(SORT found)
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The Qt and standard headers most of the libraries' files include, parsed once a library
# instead of once a file (each file otherwise parses 150 to 180 thousand lines of them). One
# header for each library: its own compile definitions must match the header's.
set(VISTREL_LIBRARY_PRECOMPILED_HEADERS <QString> <QList> <QObject> <QCoreApplication> <QImage>
    <QPainter> <QPointer> <QFile> <QDir> <QTimer> <algorithm> <functional> <memory> <optional>)
set(VISTREL_WIDGETS_PRECOMPILED_HEADERS <QWidget> <QApplication> <QLabel> <QBoxLayout>)
function(vistrel_use_library_precompiled_headers target)
    vistrel_qt_modules_linked(${target} modules)
    set(headers ${VISTREL_LIBRARY_PRECOMPILED_HEADERS})
    if("Widgets" IN_LIST modules)
        list(APPEND headers ${VISTREL_WIDGETS_PRECOMPILED_HEADERS})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# One static library per subsystem folder; every source below the folder belongs to it,
# except subfolders that are libraries of their own (passed as EXCLUDE).
function(vistrel_add_library name)
    cmake_parse_arguments(ARG "" "" "EXCLUDE;ENGINE_SOURCES;LINK;PRIVATE_LINK" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(excluded IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
    endforeach()
    # Engine code: built by vistrel_add_engine, never part of the library itself.
    list(TRANSFORM ARG_ENGINE_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(REMOVE_ITEM sources ${ARG_ENGINE_SOURCES})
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
    if(VISTREL_PRECOMPILED_HEADERS)
        # Once the folder has added whatever else the library links.
        cmake_language(EVAL CODE
                       "cmake_language(DEFER CALL vistrel_use_library_precompiled_headers ${name})")
    endif()
endfunction()

# Engine code that only some jobs need, beside its subsystem library `library`:
#   - a module, lib<name>.so in the program's library folder, that the program loads by path
#     on first use (platform/EngineLibrary.h), with the engine's libraries (LINK) and its
#     SOURCES plus the few small helpers they share with the program (SHARED_SOURCES, compiled
#     again into the module, which sees nothing of the program);
#   - the same objects linked into every executable that links `library`, tests and
#     benchmarks, unless that executable sets the property VISTREL_LOADS_ENGINES (the program).
# The subsystem reaches the engine through an exported entry point, weakly referenced: present
# when the static copy is linked in, else looked up in the loaded module.
include(GNUInstallDirs)
set(VISTREL_ENGINE_FOLDER ${CMAKE_INSTALL_LIBDIR}/vistrel)
function(vistrel_add_engine name)
    cmake_parse_arguments(ARG "" "LIBRARY" "SOURCES;SHARED_SOURCES;LINK" ${ARGN})
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    # Compiled once, position-independent and hidden but for the entry point, so that the same
    # objects serve the module and the executables.
    add_library(${name}_builtin OBJECT ${ARG_SOURCES})
    set_target_properties(${name}_builtin PROPERTIES POSITION_INDEPENDENT_CODE ON
                          CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_include_directories(${name}_builtin PRIVATE ${PROJECT_SOURCE_DIR}/src
                               ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name}_builtin PRIVATE ${ARG_LINK} Qt6::Core Qt6::Gui)
    vistrel_target_defaults(${name}_builtin)

    add_library(${name} MODULE ${ARG_SHARED_SOURCES} $<TARGET_OBJECTS:${name}_builtin>)
    set_target_properties(${name} PROPERTIES
                          LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${VISTREL_ENGINE_FOLDER}
                          CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src
                               ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} PRIVATE ${ARG_LINK} Qt6::Core Qt6::Gui)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
    vistrel_target_defaults(${name})
    install(TARGETS ${name} LIBRARY DESTINATION ${VISTREL_ENGINE_FOLDER})
    # Built with the program, so `make run` and the tests that start it find every engine.
    set_property(GLOBAL APPEND PROPERTY VISTREL_ENGINES ${name})

    # Objects, not an archive: linked once into each executable, whatever else it links.
    set(builtin "$<AND:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>,$<NOT:$<BOOL:$<TARGET_PROPERTY:VISTREL_LOADS_ENGINES>>>>")
    target_sources(${ARG_LIBRARY} INTERFACE "$<${builtin}:$<TARGET_OBJECTS:${name}_builtin>>")
    # Link only: the engine's compile options (OpenMP's, _REENTRANT) are the engine's own, and
    # would make the tests' files differ from their precompiled headers.
    target_link_libraries(${ARG_LIBRARY} INTERFACE "$<${builtin}:$<LINK_ONLY:${ARG_LINK}>>")
endfunction()
