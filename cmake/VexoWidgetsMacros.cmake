# Helpers shared by the family folders, so that each folder's CMakeLists.txt only lists its files.

set(VEXO_WARNING_FLAGS -Wall -Wextra)
set(VEXO_FORWARDING_DIR "${PROJECT_BINARY_DIR}/include/VexoWidgets")

# vexo_add_public_classes(Class...): the header of each class is the lower-case class name plus ".h"
# in the calling folder. Installs it and generates the CamelCase forwarding header `#include <Class>`.
# The folder is on the build-tree include path, so the autotests also reach its private `_p.h` headers;
# installed consumers only get the public headers.
function(vexo_add_public_classes)
    target_include_directories(VexoWidgets PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>)
    foreach(class IN LISTS ARGN)
        string(TOLOWER "${class}.h" header)
        if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${header}")
            message(FATAL_ERROR "No header ${header} for public class ${class}")
        endif()
        file(WRITE "${VEXO_FORWARDING_DIR}/${class}.tmp" "#include \"${header}\"\n")
        file(COPY_FILE "${VEXO_FORWARDING_DIR}/${class}.tmp" "${VEXO_FORWARDING_DIR}/${class}" ONLY_IF_DIFFERENT)
        file(REMOVE "${VEXO_FORWARDING_DIR}/${class}.tmp")
        target_sources(VexoWidgets PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/${header}")
        install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/${header}" "${VEXO_FORWARDING_DIR}/${class}"
                DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/VexoWidgets")
    endforeach()
endfunction()
