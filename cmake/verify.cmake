# The verification suite's own tests: its reference code recomputes every
# expected value it carries, the built engine agrees with every case, and
# wrong engines fail, naming the group of cases that exposes them. The wrong
# engines are a table in tests/verify/wrong_engines.py: each one constant,
# sign or term changed in one source file of the engine. Each is
# lgo_export.cc's object and the changed copy of that one file linked before
# the core's archive, so that the linker takes the copy and never the
# archive's member of that file: one compile and one link per engine.
function(korva_add_wrong_engines)
  set(table ${CMAKE_SOURCE_DIR}/tests/verify/wrong_engines.py)
  execute_process(COMMAND /usr/bin/python3 ${table} write ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/wrong_engines
                  OUTPUT_VARIABLE listing ERROR_VARIABLE why RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the wrong engines cannot be written: ${why}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  add_library(korva_wrong_export OBJECT ${CMAKE_SOURCE_DIR}/src/run/lgo_export.cc)
  target_include_directories(korva_wrong_export PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/include)
  set_target_properties(korva_wrong_export PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # All of them at once: cmake --build ... --target korva_wrong_engines.
  add_custom_target(korva_wrong_engines)
  string(REGEX MATCHALL "[^\n]+" engines "${listing}")
  foreach(engine ${engines})
    string(REPLACE ":" ";" parts ${engine})
    list(GET parts 0 name)
    list(GET parts 1 source)
    get_filename_component(folder ${CMAKE_SOURCE_DIR}/src/${source} DIRECTORY)
    get_filename_component(file_name ${source} NAME)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${source})
    add_library(korva_wrong_${name} SHARED $<TARGET_OBJECTS:korva_wrong_export>
                                           ${CMAKE_BINARY_DIR}/wrong_engines/${name}/${file_name})
    target_include_directories(korva_wrong_${name} PRIVATE ${folder} ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/include)
    target_link_libraries(korva_wrong_${name} PRIVATE korva_core)
    set_target_properties(korva_wrong_${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    # Without the core's debugging sections: a third of the link's time and
    # a tenth of its size, for a library nobody steps through.
    target_link_options(korva_wrong_${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,--strip-debug)
    add_dependencies(korva_wrong_engines korva_wrong_${name})
    # Optimised as the core is, so that the suite runs as fast on it, and
    # without debugging information, which took a third of the compile.
    target_compile_options(korva_wrong_${name} PRIVATE -g0)
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
      target_compile_options(korva_wrong_${name} PRIVATE -O1)
    endif()
    add_test(NAME Verify.WrongEngineFails_${name}
             COMMAND /usr/bin/python3 ${table} check ${name} $<TARGET_FILE:korva_cli> ${CMAKE_SOURCE_DIR}/verification
                     $<TARGET_FILE:korva_wrong_${name}>)
    # 77: an engine the suite is known to let pass, reported as skipped.
    set_tests_properties(Verify.WrongEngineFails_${name} PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
  endforeach()
  # The wrong engines' changes are found in their sources however the code
  # is laid out (77 without clang-format).
  add_test(NAME Verify.WrongEnginesSurviveAReformatting
           COMMAND /usr/bin/python3 ${table} reformatted ${CMAKE_SOURCE_DIR}/src)
  set_tests_properties(Verify.WrongEnginesSurviveAReformatting PROPERTIES SKIP_RETURN_CODE 77)
  # The report of an engine that fails cases in several groups prints as
  # legibly as one of an engine that passes.
  add_test(NAME Verify.ReportOfAWrongEnginePrints
           COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/verify/check_verify_report_in_browser.py
                   $<TARGET_FILE:korva_cli> ${CMAKE_SOURCE_DIR}/verification
                   --engine $<TARGET_FILE:korva_wrong_solver_spring>)
  set_tests_properties(Verify.ReportOfAWrongEnginePrints PROPERTIES TIMEOUT 300)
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
  # The HTML report as it prints on A4 and Letter, in headless Chromium.
  add_test(NAME Verify.ReportPrintsOnA4AndLetter
           COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/verify/check_verify_report_in_browser.py
                   $<TARGET_FILE:korva_cli> ${CMAKE_SOURCE_DIR}/verification)
  set_tests_properties(Verify.ReportPrintsOnA4AndLetter PROPERTIES TIMEOUT 300)
  # The command loads and unloads a copy of the engine for every input; what
  # an unloaded copy kept on the heap for the process (tables built on first
  # use) is no longer reachable, which LeakSanitizer would count as leaks.
  if(KORVA_SANITIZE)
    set_tests_properties(Verify.BuiltEngineAgreesWithEveryCase Verify.SuiteThatCannotRunExitsWithTwo
                         Verify.ReportPrintsOnA4AndLetter PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
  # The page's Verify action judges the same cases with the engine and the
  # command's verification built to WebAssembly, and reports what the command
  # reports (korvaVerify of page/korva_run.js under Node, and the page).
  if(KORVA_WEB_TESTS)
    add_test(NAME Web.VerifyActionAgreesWithEveryCase
             COMMAND node ${CMAKE_SOURCE_DIR}/tests/verify/verify_in_node.js ${CMAKE_BINARY_DIR}/web/korva.js ${CMAKE_SOURCE_DIR}
                     $<TARGET_FILE:korva_cli>)
    add_test(NAME Web.VerifyButtonShowsTheTable
             COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/verify/verify_in_browser.py ${CMAKE_BINARY_DIR}/web/korva.html
                     ${CMAKE_SOURCE_DIR} $<TARGET_FILE:korva_cli>)
    set_tests_properties(Web.VerifyActionAgreesWithEveryCase Web.VerifyButtonShowsTheTable
                         PROPERTIES TIMEOUT 600 FIXTURES_REQUIRED web_page)
    set_tests_properties(Web.VerifyButtonShowsTheTable PROPERTIES RUN_SERIAL TRUE)
  endif()
  # A sanitized library cannot be loaded into a plain process, nor a plain one
  # into a sanitized command: the wrong engines are built in ordinary builds.
  if(KORVA_SANITIZE)
    return()
  endif()
  korva_add_wrong_engines()
endfunction()
