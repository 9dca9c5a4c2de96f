# Fails when the format file the Python package carries differs from what the
# reader's tables give now.
execute_process(COMMAND ${TOOL} OUTPUT_VARIABLE now RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "korva_format_tables failed (${status})")
endif()
file(READ ${CARRIED} carried)
if(NOT now STREQUAL carried)
  message(FATAL_ERROR "${CARRIED} is not what the reader's tables give: run scripts/update_format_tables.sh")
endif()
