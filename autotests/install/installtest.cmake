# Installs the built library into a fresh prefix, builds the consumer project against it with
# find_package, and runs it in German with the installed catalogue.
# Expects BUILD_DIR, SOURCE_DIR, WORK_DIR, GENERATOR, CXX_COMPILER and EXPECTED; the consumer is built
# with the library's own generator and compiler, the only ones a fresh machine is sure to have.

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Failed (${result}): ${ARGN}\n${output}")
    endif()
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)

foreach(pc_check "--modversion" "--cflags")
    execute_process(COMMAND pkg-config ${pc_check} VexoWidgets
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "pkg-config ${pc_check} failed: ${output}")
    endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E env
        LANG=de_DE.UTF-8 --unset=LC_ALL --unset=LC_MESSAGES --unset=LANGUAGE
        QT_QPA_PLATFORM=offscreen XDG_DATA_DIRS=${prefix}/share
        ${WORK_DIR}/build/consumer
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
string(STRIP "${output}" output)
if(NOT result EQUAL 0 OR NOT output STREQUAL EXPECTED)
    message(FATAL_ERROR "The consumer printed '${output}' (exit ${result}), expected '${EXPECTED}'\n${errors}")
endif()
