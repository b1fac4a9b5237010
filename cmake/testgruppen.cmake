# The tests of a test program as CTest tests, one process per test suite instead of one per
# test case (a test program starts an application object, and a thousand starts cost more than
# most of the tests themselves).
#
# Run at the start of ctest for each test program (after each new build of it): the program
# lists its tests, as gtest_discover_tests does in PRE_TEST mode, and this script writes, for
# every suite S of the program, the test "P:S.*" (P the program): the program run with
# --gtest_filter=S.*, its results written to an XML file. It fails when a case failed (its output
# names the case, with its messages) or the program ended before it wrote the results (a crash, a
# hang: its output shows the case that was running).
#
# With EINZELFAELLE (the option ZELVO_TESTFAELLE), every case is a CTest test of its own as well;
# then, for every suite S:
#   - the test "P:S.*" fails only when the program ended before it wrote its results;
#   - for every case C of S the test "S.C": it reads the outcome of C from that file, shows its
#     failure messages and fails when C failed or was not run. It requires "P:S.*" as a fixture,
#     so it runs after it, and `ctest -R S.C` runs the suite first on its own.
# So every failure is still reported under the case's own name. The suite's test runs
# cmake/testgruppe.sh, a case's test cmake/testfall.awk.
#
# Variables: TEST_PROGRAMM, TESTS_DATEI (the CTest file to write), ERGEBNISORDNER (where the XML
# files go), UMGEBUNG (the environment of the tests), ZEITLIMIT (seconds per suite), LAEUFER
# (cmake/testgruppe.sh), EINZELFAELLE (ON: a CTest test per case), DAUERN (cmake/testdauer.txt:
# the seconds of the long suites, their COST, so that ctest starts them first even without the
# figures of an earlier run).

cmake_minimum_required(VERSION 3.22)

# Discovery: list the tests of the program.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${UMGEBUNG} "${TEST_PROGRAMM}" --gtest_list_tests
                OUTPUT_VARIABLE _liste RESULT_VARIABLE _rc ERROR_VARIABLE _fehler TIMEOUT 60)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${TEST_PROGRAMM} --gtest_list_tests failed (${_rc}):\n${_liste}\n${_fehler}")
endif()
string(REPLACE ";" "\\;" _liste "${_liste}")
string(REPLACE "\n" ";" _zeilen "${_liste}")

# A case's test is awk itself.
find_program(_awk NAMES awk mawk gawk REQUIRED)
get_filename_component(_ordner "${LAEUFER}" DIRECTORY)
set(_fall_skript "${_ordner}/testfall.awk")

# The known durations, as variables _dauer_<program:suite as identifier>.
if(DEFINED DAUERN AND EXISTS "${DAUERN}")
  file(STRINGS "${DAUERN}" _dauern REGEX "^[^#].* [0-9]+$")
  foreach(_d ${_dauern})
    string(REGEX MATCH "^(.*) ([0-9]+)$" _ "${_d}")
    string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" _schluessel)
    set(_dauer_${_schluessel} ${CMAKE_MATCH_2})
  endforeach()
endif()

# The suite is stopped after ZEITLIMIT seconds by the runner itself; CTest's own limit is later.
math(EXPR _grenze "${ZEITLIMIT} + 30")
get_filename_component(_programm "${TEST_PROGRAMM}" NAME)
set(_inhalt "")
set(_suite "")
set(_faelle "")
macro(_suite_schreiben)
  if(NOT _suite STREQUAL "")
    string(MAKE_C_IDENTIFIER "${_suite}" _datei)
    # Two programs may have a suite of the same name, and CTest sets properties by test name:
    # the suite's test and its fixture name the program too.
    set(_fixture "${_programm}:${_suite}")
    set(_lauf "${_programm}:${_suite}.*")
    set(_xml "${ERGEBNISORDNER}/${_datei}.xml")
    string(MAKE_C_IDENTIFIER "${_fixture}" _schluessel)
    set(_kosten "")
    if(DEFINED _dauer_${_schluessel})
      set(_kosten " COST ${_dauer_${_schluessel}}")
    endif()
    if(EINZELFAELLE)
      set(_art lauf)
    else()
      set(_art suite)
      set(_faelle "")
    endif()
    string(APPEND _inhalt
      "add_test([==[${_lauf}]==] /bin/sh [==[${LAEUFER}]==] ${_art} ${ZEITLIMIT} [==[${TEST_PROGRAMM}]==]"
      " [==[${_suite}]==] [==[${_xml}]==])\n"
      "set_tests_properties([==[${_lauf}]==] PROPERTIES FIXTURES_SETUP [==[${_fixture}]==] TIMEOUT ${_grenze}"
      " ENVIRONMENT [==[${UMGEBUNG}]==]${_kosten})\n")
    foreach(_f ${_faelle})
      set(_eigenschaften "FIXTURES_REQUIRED [==[${_fixture}]==] SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]")
      if(_f MATCHES "^DISABLED_" OR _suite MATCHES "(^|/)DISABLED_")
        string(APPEND _eigenschaften " DISABLED TRUE")
      endif()
      string(APPEND _inhalt
        "add_test([==[${_suite}.${_f}]==] [==[${_awk}]==] -v [==[suite=${_suite}]==] -v [==[name=${_f}]==]"
        " -f [==[${_fall_skript}]==] [==[${_xml}]==])\n"
        "set_tests_properties([==[${_suite}.${_f}]==] PROPERTIES ${_eigenschaften})\n")
    endforeach()
  endif()
endmacro()
foreach(_z ${_zeilen})
  if(_z MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(_neue_suite "${CMAKE_MATCH_1}")
    _suite_schreiben()
    set(_suite "${_neue_suite}")
    set(_faelle "")
  elseif(_z MATCHES "^  ([^ #]+)")
    list(APPEND _faelle "${CMAKE_MATCH_1}")
  endif()
endforeach()
_suite_schreiben()
file(MAKE_DIRECTORY "${ERGEBNISORDNER}")
file(WRITE "${TESTS_DATEI}" "${_inhalt}")
