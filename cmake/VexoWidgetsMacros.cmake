# Helpers shared by the family folders, so that each folder's CMakeLists.txt only lists its files.

set(VEXO_WARNING_FLAGS -Wall -Wextra)
set(VEXO_FORWARDING_DIR "${PROJECT_BINARY_DIR}/include/VexoWidgets")

# Writes content to path only when it differs, so a re-configure does not make every user rebuild.
function(vexo_write_if_different path content)
    file(WRITE "${path}.tmp" "${content}")
    file(COPY_FILE "${path}.tmp" "${path}" ONLY_IF_DIFFERENT)
    file(REMOVE "${path}.tmp")
endfunction()

# vexo_add_public_classes(Class...): the header of each class is the lower-case class name plus ".h"
# in the calling folder. Installs it and generates the CamelCase header `#include <Class>`, also for
# every other exported class the header declares. In the build tree the forwarding folder holds a
# header of the same name that includes the real one, so code outside the library sees the public
# headers without the source folder, whose private `_p.h` headers stay the library's own.
function(vexo_add_public_classes)
    foreach(class IN LISTS ARGN)
        string(TOLOWER "${class}.h" header)
        set(path "${CMAKE_CURRENT_SOURCE_DIR}/${header}")
        if(NOT EXISTS "${path}")
            message(FATAL_ERROR "No header ${header} for public class ${class}")
        endif()
        vexo_write_if_different("${VEXO_FORWARDING_DIR}/${header}" "#include \"${path}\"\n")
        file(STRINGS "${path}" declarations REGEX "^class VEXOWIDGETS_EXPORT [A-Za-z0-9_]+")
        set(classes ${class})
        foreach(declaration IN LISTS declarations)
            string(REGEX REPLACE "^class VEXOWIDGETS_EXPORT ([A-Za-z0-9_]+).*" "\\1" declared "${declaration}")
            list(APPEND classes ${declared})
        endforeach()
        list(REMOVE_DUPLICATES classes)
        set(camel_headers)
        foreach(name IN LISTS classes)
            vexo_write_if_different("${VEXO_FORWARDING_DIR}/${name}" "#include \"${header}\"\n")
            list(APPEND camel_headers "${VEXO_FORWARDING_DIR}/${name}")
        endforeach()
        target_sources(VexoWidgets PRIVATE "${path}")
        install(FILES "${path}" ${camel_headers} DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/VexoWidgets")
    endforeach()
endfunction()
