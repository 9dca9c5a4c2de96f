# Fails when the engine or the results writer calls a transcendental function
# of the standard library (or the C library's, unqualified) instead of the
# maths layer's (src/common/maths.h): those round differently on each
# platform, and the outputs would differ in their last digits from one to the
# next. Square roots, absolute values and roundings are exact everywhere and
# stay allowed. scripts/route_maths.py rewrites such calls.
#   cmake -DSOURCE_DIR=<repo> -P check_maths_calls.cmake

set(functions pow exp exp2 expm1 log log2 log10 log1p sin cos tan asin acos atan atan2
              sinh cosh tanh asinh acosh atanh cbrt hypot erf erfc tgamma lgamma
              powf expf logf log10f sinf cosf tanf powl expl logl sinl cosl tanl)
list(JOIN functions "|" names)

file(GLOB_RECURSE sources
     ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.cc
     ${SOURCE_DIR}/results/*.h ${SOURCE_DIR}/results/*.cpp)
list(REMOVE_ITEM sources ${SOURCE_DIR}/src/common/maths.h)
set(violations "")
foreach(source IN LISTS sources)
    file(STRINGS ${source} lines)
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        # What a comment says is not a call; nor is a call of the page's
        # JavaScript (Math.log10) or of the layer itself (korva::log10).
        string(REGEX REPLACE "//.*$" "" code "${line}")
        string(REGEX MATCHALL "[A-Za-z0-9_.:]+[ \t]*\\(" calls "${code}")
        foreach(call IN LISTS calls)
            if(call MATCHES "^(std::|::)?(${names})[ \t]*\\($")
                file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
                list(APPEND violations "${name}:${number}: ${call}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    list(JOIN violations "\n" text)
    message(FATAL_ERROR "Transcendental functions called outside src/common/maths.h "
                        "(scripts/route_maths.py routes them):\n${text}")
endif()
message(STATUS "Every transcendental function comes from the maths layer")
