# The verification suite's own tests: its reference code recomputes every
# expected value it carries, the built engine agrees with every case, and
# engines built with one constant changed (a p-y curve's coefficient, the
# solver's spring term, a section capacity's law) fail, naming cases of the
# group they touch. Each wrong engine is lgo_export.cc and one mutated copy of
# one source file linked before the core's archive, so that the linker takes
# the copy and never the archive's member of that file.
function(korva_add_wrong_engine name source from to)
  set(original ${CMAKE_SOURCE_DIR}/src/${source})
  get_filename_component(folder ${original} DIRECTORY)
  get_filename_component(file_name ${original} NAME)
  set(mutated ${CMAKE_BINARY_DIR}/wrong_engines/${name}/${file_name})
  file(READ ${original} text)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the wrong engine ${name} finds no '${from}' in src/${source}")
  endif()
  string(REPLACE "${from}" "${to}" text "${text}")
  file(WRITE ${mutated} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${original})
  add_library(korva_wrong_${name} SHARED ${CMAKE_SOURCE_DIR}/src/run/lgo_export.cc ${mutated})
  target_include_directories(korva_wrong_${name} PRIVATE ${folder} ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/include)
  target_link_libraries(korva_wrong_${name} PRIVATE korva_core)
  set_target_properties(korva_wrong_${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(korva_wrong_${name} PRIVATE -Wl,--exclude-libs,ALL)
endfunction()

function(korva_add_verify_tests)
  add_test(NAME Verify.SuiteReferencesRecomputeFromTheirCode
           COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/verification/reference/build_suite.py --check)
  set_tests_properties(Verify.SuiteReferencesRecomputeFromTheirCode PROPERTIES TIMEOUT 300)
  add_test(NAME Verify.BuiltEngineAgreesWithEveryCase
           COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/verify/check_verify.py $<TARGET_FILE:korva_cli>
                   ${CMAKE_SOURCE_DIR}/verification)
  set_tests_properties(Verify.BuiltEngineAgreesWithEveryCase PROPERTIES TIMEOUT 300)
  add_test(NAME Verify.SuiteThatCannotRunExitsWithTwo
           COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/verify/check_verify.py $<TARGET_FILE:korva_cli>
                   ${CMAKE_SOURCE_DIR}/verification --cannot-run yes)
  # The command loads and unloads a copy of the engine for every input; what
  # an unloaded copy kept on the heap for the process (tables built on first
  # use) is no longer reachable, which LeakSanitizer would count as leaks.
  if(KORVA_SANITIZE)
    set_tests_properties(Verify.BuiltEngineAgreesWithEveryCase Verify.SuiteThatCannotRunExitsWithTwo
                         PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
  # The page's Verify action judges the same cases with the engine built to
  # WebAssembly (app/web/verify.js under Node).
  if(KORVA_WEB_TESTS)
    add_test(NAME Web.VerifyActionAgreesWithEveryCase
             COMMAND node ${CMAKE_SOURCE_DIR}/tests/verify/verify_in_node.js ${CMAKE_BINARY_DIR}/web/korva.js ${CMAKE_SOURCE_DIR})
    add_test(NAME Web.VerifyButtonShowsTheTable
             COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/verify/verify_in_browser.py ${CMAKE_BINARY_DIR}/web/korva.html
                     ${CMAKE_SOURCE_DIR})
    set_tests_properties(Web.VerifyActionAgreesWithEveryCase Web.VerifyButtonShowsTheTable
                         PROPERTIES TIMEOUT 600 FIXTURES_REQUIRED web_page)
    set_tests_properties(Web.VerifyButtonShowsTheTable PROPERTIES RUN_SERIAL TRUE)
  endif()
  # A sanitized library cannot be loaded into a plain process, nor a plain one
  # into a sanitized command: the wrong engines are built in ordinary builds.
  if(KORVA_SANITIZE)
    return()
  endif()
  korva_add_wrong_engine(py_soft_clay soil/soft_clay_curve.cpp "k.y50 = 2.5 * q.eps50 * q.b;" "k.y50 = 2.4 * q.eps50 * q.b;")
  korva_add_wrong_engine(solver_spring pile/pile_solver.cpp "const double F4 = h * h * h * h;"
                         "const double F4 = h * h * h * h; const double F4k = 1.05 * F4;")
  # The spring term alone: the soil modulus k(i) times F4 becomes k(i) times F4k.
  file(READ ${CMAKE_BINARY_DIR}/wrong_engines/solver_spring/pile_solver.cpp spring_text)
  string(REPLACE "k(i) * F4" "k(i) * F4k" spring_text "${spring_text}")
  string(REPLACE "k(N) * F4" "k(N) * F4k" spring_text "${spring_text}")
  file(WRITE ${CMAKE_BINARY_DIR}/wrong_engines/solver_spring/pile_solver.cpp "${spring_text}")
  korva_add_wrong_engine(section_capacity section/section_capacities.cpp
                         "0.85 * fc * (gross_round - as) + fy * as" "0.80 * fc * (gross_round - as) + fy * as")
  foreach(wrong py_soft_clay:p-y_curves:py-soft-clay solver_spring:Pile:pile-long section_capacity:Sections:section-shaft-axial)
    string(REPLACE ":" ";" parts ${wrong})
    list(GET parts 0 name)
    list(GET parts 1 group)
    list(GET parts 2 case_prefix)
    add_test(NAME Verify.WrongEngineFails_${name}
             COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/verify/check_verify.py $<TARGET_FILE:korva_cli>
                     ${CMAKE_SOURCE_DIR}/verification --engine $<TARGET_FILE:korva_wrong_${name}>
                     --expect-group ${group} --expect-case ${case_prefix})
    set_tests_properties(Verify.WrongEngineFails_${name} PROPERTIES TIMEOUT 300)
  endforeach()
endfunction()
