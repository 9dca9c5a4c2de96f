# Fails when a source folder includes a header of a folder above it. The
# records live in a folder of their own near the bottom (records/), so every
# layer above may read them.
#   cmake -DSOURCE_DIR=<repo>/src -DLAYERS="run;analyses;..." -P check_layers.cmake

# Until the run orders the analyses itself, the load-case iteration still
# reaches up for the pile-length study and the LRFD loads and check.
set(allowed_upward
    "pile -> analyses/analyses.h"
)

list(LENGTH LAYERS layer_count)
set(violations "")
foreach(folder IN LISTS LAYERS)
    list(FIND LAYERS ${folder} own_rank)
    file(GLOB sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.cc)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^#include \"[a-z_]+/[A-Za-z0-9_.]+\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([a-z_]+)/([A-Za-z0-9_.]+)\".*" "\\1" target_folder "${line}")
            string(REGEX REPLACE "^#include \"([a-z_]+)/([A-Za-z0-9_.]+)\".*" "\\2" header "${line}")
            list(FIND LAYERS ${target_folder} target_rank)
            if(target_rank EQUAL -1)
                if(NOT target_folder STREQUAL "korva")
                    list(APPEND violations "${source}: ${target_folder}/${header} is in no layer")
                endif()
                continue()
            endif()
            if(target_rank GREATER_EQUAL own_rank)
                continue()
            endif()
            list(FIND allowed_upward "${folder} -> ${target_folder}/${header}" allowed)
            if(allowed EQUAL -1)
                list(APPEND violations "${source}: ${folder} must not include ${target_folder}/${header}")
            endif()
        endforeach()
    endforeach()
endforeach()

# Every source folder must have a place in the layers.
file(GLOB folders LIST_DIRECTORIES true ${SOURCE_DIR}/*)
foreach(dir IN LISTS folders)
    if(IS_DIRECTORY ${dir})
        get_filename_component(name ${dir} NAME)
        list(FIND LAYERS ${name} rank)
        if(rank EQUAL -1)
            list(APPEND violations "src/${name} is in no layer")
        endif()
    endif()
endforeach()

if(violations)
    list(JOIN violations "\n" text)
    message(FATAL_ERROR "Includes against the layers:\n${text}")
endif()
message(STATUS "Includes follow the layers (${layer_count} folders)")
