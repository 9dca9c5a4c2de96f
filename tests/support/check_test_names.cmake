# Fails when a parameterised test case is listed as a byte dump
# ("GetParam() = 80-byte object <50-84 ...>"): every parameter type needs a
# PrintTo that names its case in words, so that CTest and a failure say
# which case it is. PROGRAMS: the test programs, separated by semicolons.
set(dumps "")
foreach(program ${PROGRAMS})
  execute_process(COMMAND ${program} --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} --gtest_list_tests failed (${status})")
  endif()
  string(REGEX MATCHALL "[^\n]*-byte object[^\n]*" found "${listing}")
  foreach(line ${found})
    string(SUBSTRING "${line}" 0 120 line)
    string(APPEND dumps "  ${program}: ${line}\n")
  endforeach()
endforeach()
if(dumps)
  message(FATAL_ERROR "Parameterised tests named by a byte dump; give their parameter type a PrintTo:\n${dumps}")
endif()
