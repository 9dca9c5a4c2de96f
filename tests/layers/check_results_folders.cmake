# Fails when a folder of the results (results/) includes a header of a
# folder it must not: the path is reader -> model -> writers, and nothing
# leads back. At the bottom the helpers every folder may use: text/ (numbers
# and fields as text, UTF-8) and files/ (a file written whole). Above them
# model/, which knows no reader and no writer; above it, side by side and
# blind to each other, reading/ (the engine's files into the model),
# writers/ (JSON, CSV) and page/ (the HTML page). results.h, alone at the
# top, gathers what a host uses; nothing of results/ includes it. Nor does
# the results library include anything of the rooms that take it: the
# command (app/), the page (page/), the verification and the tools.
#   cmake -DRESULTS_DIR=<repo>/results -P check_results_folders.cmake
cmake_minimum_required(VERSION 3.25)

set(allowed_text text)
set(allowed_files files text)
set(allowed_model model text)
set(allowed_reading reading model text)
set(allowed_writers writers model text files)
set(allowed_page page model text files)
set(folders text files model reading writers page)

set(violations "")
file(GLOB entries LIST_DIRECTORIES true ${RESULTS_DIR}/*)
foreach(entry IN LISTS entries)
    get_filename_component(name ${entry} NAME)
    if(IS_DIRECTORY ${entry})
        if(NOT name IN_LIST folders)
            list(APPEND violations "results/${name}/ is in no place of the results' layers")
        endif()
    elseif(NOT name STREQUAL "results.h")
        list(APPEND violations "results/${name} is in no folder")
    endif()
endforeach()

file(GLOB_RECURSE sources ${RESULTS_DIR}/*.h ${RESULTS_DIR}/*.cpp)
foreach(source IN LISTS sources)
    file(RELATIVE_PATH name ${RESULTS_DIR} ${source})
    file(STRINGS ${source} above REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](app|page|verification|tools)/")
    foreach(line IN LISTS above)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" target "${line}")
        list(APPEND violations "results/${name}: the results must not include ${target}, which takes them")
    endforeach()
    if(name STREQUAL "results.h")
        continue()
    endif()
    string(REGEX REPLACE "/.*" "" folder "${name}")
    if(NOT folder IN_LIST folders)
        continue()  # reported above
    endif()
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]results/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]results/([^\">]*)[\">].*" "\\1" target "${line}")
        if(target STREQUAL "results.h")
            list(APPEND violations "results/${name}: includes results.h, which is for hosts only")
            continue()
        endif()
        if(NOT target MATCHES "/")
            list(APPEND violations "results/${name}: results/${target} is in no folder")
            continue()
        endif()
        string(REGEX REPLACE "/.*" "" target_folder "${target}")
        if(NOT target_folder IN_LIST allowed_${folder})
            list(APPEND violations "results/${name}: ${folder}/ must not include results/${target}")
        endif()
    endforeach()
endforeach()

if(violations)
    list(JOIN violations "\n" text)
    message(FATAL_ERROR "Includes against the results' layers:\n${text}")
endif()
list(LENGTH sources source_count)
message(STATUS "The results' folders include only downwards (${source_count} files)")
