# Builds the library alone in WORK_DIR and compares `nm -D --defined-only` of it with LIBRARY.
# Expects SOURCE_DIR, LIBRARY, WORK_DIR, GENERATOR, CXX_COMPILER and BUILD_TYPE.

include(${CMAKE_CURRENT_LIST_DIR}/../support/vexorun.cmake)

# Type and name of each exported symbol; addresses say nothing about the interface.
function(exported_symbols library out)
    execute_process(COMMAND nm -D --defined-only ${library}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "nm failed on ${library}: ${errors}")
    endif()
    string(REGEX REPLACE "(^|\n)[0-9a-f]+ " "\\1" output "${output}")
    string(REPLACE "\n" ";" output "${output}")
    list(REMOVE_ITEM output "")
    list(SORT output)
    set(${out} "${output}" PARENT_SCOPE)
endfunction()

cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
if(cores GREATER 6)
    set(cores 6)
endif()

set(build ${WORK_DIR}/build)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=OFF -DVEXO_BUILD_GALLERY=OFF
    -DVEXO_BUILD_BENCHMARKS=OFF -DVEXO_BUILD_DESIGNER_PLUGIN=OFF -DVEXO_BUILD_DOCS=OFF
    -DVEXO_SANITIZE=OFF -DVEXO_FUZZ=OFF)
run(${CMAKE_COMMAND} --build ${build} --target VexoWidgets --parallel ${cores})

file(GLOB alone ${build}/src/libVexoWidgets.so.*.*.*)
if(NOT alone)
    message(FATAL_ERROR "The library alone was not built in ${build}/src")
endif()
exported_symbols(${LIBRARY} with_tests)
exported_symbols(${alone} without_tests)

set(only_with_tests ${with_tests})
list(REMOVE_ITEM only_with_tests ${without_tests})
set(only_without_tests ${without_tests})
list(REMOVE_ITEM only_without_tests ${with_tests})
if(only_with_tests OR only_without_tests)
    list(JOIN only_with_tests "\n  " extra)
    list(JOIN only_without_tests "\n  " missing)
    message(FATAL_ERROR "The exported symbols depend on the configuration.\n"
        "Only with tests:\n  ${extra}\nOnly without tests:\n  ${missing}")
endif()
list(LENGTH with_tests count)
message(STATUS "Both builds export the same ${count} symbols")
