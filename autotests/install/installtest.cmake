# Installs the built library into a fresh prefix with `cmake --install --prefix`, moves the installed
# tree elsewhere, and from there builds the consumer project twice, with find_package and with
# pkg-config, and runs both in German with the installed catalogue.
# Expects BUILD_DIR, SOURCE_DIR, WORK_DIR, GENERATOR, CXX_COMPILER, LIBDIR and EXPECTED; the consumer is
# built with the library's own generator and compiler, the only ones a fresh machine is sure to have.

file(REMOVE_RECURSE ${WORK_DIR})
set(installed ${WORK_DIR}/installed)
set(prefix ${WORK_DIR}/moved/prefix)

include(${CMAKE_CURRENT_LIST_DIR}/../support/vexorun.cmake)

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${installed})
file(MAKE_DIRECTORY ${WORK_DIR}/moved)
file(RENAME ${installed} ${prefix})

file(GLOB_RECURSE private_headers RELATIVE ${prefix} ${prefix}/*_p.h)
if(private_headers)
    message(FATAL_ERROR "Private headers were installed: ${private_headers}")
endif()
file(STRINGS ${prefix}/${LIBDIR}/cmake/VexoWidgets/VexoWidgetsTargets.cmake include_line
     REGEX "INTERFACE_INCLUDE_DIRECTORIES")
string(REGEX MATCHALL "include/VexoWidgets" include_dirs "${include_line}")
list(LENGTH include_dirs include_dir_count)
if(NOT include_dir_count EQUAL 1)
    message(FATAL_ERROR "The exported target names its include folder ${include_dir_count} times: ${include_line}")
endif()

# A shared library's package asks only for the Qt module its consumers link.
file(READ ${prefix}/${LIBDIR}/cmake/VexoWidgets/VexoWidgetsConfig.cmake config)
string(REGEX MATCHALL "find_dependency\\([^)]*\\)" dependencies "${config}")
if(EXISTS ${prefix}/${LIBDIR}/libVexoWidgets.so AND NOT dependencies STREQUAL "find_dependency(Qt6 6.4 COMPONENTS Widgets)")
    message(FATAL_ERROR "The package asks for more than Qt Widgets: ${dependencies}")
endif()

# With find_package, from the moved prefix.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)

# With pkg-config, from the moved prefix: every path it gives must lie inside it.
set(pkg_config ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/${LIBDIR}/pkgconfig pkg-config)
execute_process(COMMAND ${pkg_config} --cflags --libs VexoWidgets
    RESULT_VARIABLE result OUTPUT_VARIABLE flags ERROR_VARIABLE errors OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "pkg-config failed: ${errors}")
endif()
execute_process(COMMAND ${pkg_config} --variable=prefix VexoWidgets
    OUTPUT_VARIABLE pc_prefix OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REAL_PATH "${pc_prefix}" pc_prefix)
file(REAL_PATH "${prefix}" real_prefix)
if(NOT pc_prefix STREQUAL real_prefix)
    message(FATAL_ERROR "pkg-config places the moved library in '${pc_prefix}', not in '${real_prefix}'")
endif()
# A static library's start-up object reaches consumers through the CMake package only.
set(consumers ${WORK_DIR}/build/consumer)
if(EXISTS ${prefix}/${LIBDIR}/libVexoWidgets.so)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    run(${CXX_COMPILER} -std=c++17 -fPIC ${SOURCE_DIR}/main.cpp ${flags} -o ${WORK_DIR}/consumer-pkgconfig)
    list(APPEND consumers ${WORK_DIR}/consumer-pkgconfig)
endif()

foreach(consumer IN LISTS consumers)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env
            LANG=de_DE.UTF-8 --unset=LC_ALL --unset=LC_MESSAGES --unset=LANGUAGE
            QT_QPA_PLATFORM=offscreen XDG_DATA_DIRS=${prefix}/share LD_LIBRARY_PATH=${prefix}/${LIBDIR}
            ${consumer}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    string(STRIP "${output}" output)
    if(NOT result EQUAL 0 OR NOT output STREQUAL EXPECTED)
        message(FATAL_ERROR "${consumer} printed '${output}' (exit ${result}), expected '${EXPECTED}'\n${errors}")
    endif()
endforeach()
