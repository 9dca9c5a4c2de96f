# The Python package korva (python/): installed beside the library and the
# command, and its tests run by CTest with the korva command of this build.
set(KORVA_PYTHON "/usr/bin/python3" CACHE FILEPATH
    "Python 3 with numpy, pandas, matplotlib, tqdm and distributed (Debian's python3-* packages)")
option(KORVA_INSTALL_PYTHON "Install the Python package with cmake --install" ON)

# Where the package goes under the prefix: the interpreter's own
# lib/pythonX.Y/{dist,site}-packages, which Debian's python3 searches under
# /usr and /usr/local alike.
if(NOT DEFINED KORVA_PYTHON_INSTALL_DIR)
  set(_korva_python_dir "lib/python3/dist-packages")
  if(EXISTS "${KORVA_PYTHON}")
    execute_process(
      COMMAND "${KORVA_PYTHON}" -c
              "import sys, sysconfig; d = 'dist' if 'dist-packages' in sysconfig.get_path('purelib') else 'site'; print(f'lib/python{sys.version_info[0]}.{sys.version_info[1]}/{d}-packages')"
      OUTPUT_VARIABLE _korva_python_dir_found OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _korva_python_status)
    if(_korva_python_status EQUAL 0 AND _korva_python_dir_found)
      set(_korva_python_dir "${_korva_python_dir_found}")
    endif()
  endif()
  set(KORVA_PYTHON_INSTALL_DIR "${_korva_python_dir}" CACHE STRING
      "Directory under the install prefix for the Python package korva")
endif()

if(KORVA_INSTALL_PYTHON)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/python/korva DESTINATION ${KORVA_PYTHON_INSTALL_DIR}
          FILES_MATCHING PATTERN "*.py" PATTERN "format_tables.json" PATTERN "py.typed" PATTERN "__pycache__" EXCLUDE)
  # The package carries the verification suite that korva.verify() runs.
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/verification/ DESTINATION ${KORVA_PYTHON_INSTALL_DIR}/korva/verification
          PATTERN "__pycache__" EXCLUDE PATTERN "runner" EXCLUDE)
  # The installed package finds the command installed with it, wherever the
  # prefix given at install time (both directories under the one prefix). A
  # package directory given as an absolute path leaves the prefix: the
  # command is then looked for where the prefix of the configuration puts it.
  if(IS_ABSOLUTE "${KORVA_PYTHON_INSTALL_DIR}")
    file(RELATIVE_PATH KORVA_COMMAND_FROM_PACKAGE "${KORVA_PYTHON_INSTALL_DIR}/korva"
         "${CMAKE_INSTALL_FULL_BINDIR}/korva")
  else()
    file(RELATIVE_PATH KORVA_COMMAND_FROM_PACKAGE "/prefix/${KORVA_PYTHON_INSTALL_DIR}/korva"
         "/prefix/${CMAKE_INSTALL_BINDIR}/korva")
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/python/_install_paths.py
       "# Written by cmake --install: the korva command installed with this package.\n"
       "KORVA_FROM_PACKAGE = \"${KORVA_COMMAND_FROM_PACKAGE}\"\n")
  install(FILES ${CMAKE_BINARY_DIR}/python/_install_paths.py DESTINATION ${KORVA_PYTHON_INSTALL_DIR}/korva)
endif()

# One CTest test per test file, so that they run side by side. A sanitized
# command is left out, as the install test is: the package runs the plain one.
function(korva_add_python_tests)
  if(KORVA_SANITIZE OR NOT EXISTS "${KORVA_PYTHON}")
    return()
  endif()
  file(GLOB python_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/python/tests/test_*.py)
  foreach(test_file ${python_tests})
    get_filename_component(name ${test_file} NAME_WE)
    string(REGEX REPLACE "^test_" "" name ${name})
    add_test(NAME Python.${name}
             COMMAND ${KORVA_PYTHON} -m pytest -q -p no:cacheprovider ${test_file}
             WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/python)
    set_tests_properties(Python.${name} PROPERTIES TIMEOUT 900
      ENVIRONMENT "KORVA_EXECUTABLE=$<TARGET_FILE:korva_cli>;KORVA_BUILD_DIR=${CMAKE_BINARY_DIR};PYTHONDONTWRITEBYTECODE=1")
  endforeach()
  # The package's type hints, with the settings of python/pyproject.toml
  # ([tool.mypy]), as `cd python && mypy korva` checks them; its cache stays
  # in the build tree.
  find_program(KORVA_MYPY mypy)
  if(KORVA_MYPY)
    add_test(NAME Python.TypesCheck
             COMMAND ${KORVA_MYPY} --cache-dir ${CMAKE_BINARY_DIR}/mypy_cache korva
             WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/python)
    set_tests_properties(Python.TypesCheck PROPERTIES TIMEOUT 600)
  else()
    message(STATUS "mypy not found: the test Python.TypesCheck is left out (Debian's package mypy)")
  endif()
endfunction()
