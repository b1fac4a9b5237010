include(${CMAKE_CURRENT_LIST_DIR}/vorkompiliert.cmake)

# One library per subsystem folder: every .cpp of the folder itself (logic),
# and one of its windows/ folder. New sources are picked up without editing lists.
# Further folders after the first go into the same library (a subsystem folder split
# into subfolders, as calculation/ is).
function(zelvo_bibliothek name folder)
  set(_quellen)
  set(_koepfe)
  foreach(_ordner ${folder} ${ARGN})
    file(GLOB _q CONFIGURE_DEPENDS ${_ordner}/*.cpp)
    file(GLOB _k CONFIGURE_DEPENDS ${_ordner}/*.h)
    list(APPEND _quellen ${_q})
    list(APPEND _koepfe ${_k})
  endforeach()
  add_library(${name} STATIC ${_quellen} ${_koepfe})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE zelvo_warnungen)
  zelvo_moc_im_stapel(${name})
  if(ZELVO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
  if(name MATCHES "_windows$")
    zelvo_vorkompiliert(${name} fenster)
  else()
    zelvo_vorkompiliert(${name} logik)
  endif()
endfunction()

# The code moc generates for a target is compiled in one of the target's unity batches instead
# of a translation unit of its own (which parsed the Qt headers once more for a few classes).
# AUTOMOC still finds the classes and writes <target>_autogen/mocs_compilation.cpp; a source of
# the target includes that file, which is no longer compiled on its own.
function(zelvo_moc_im_stapel name)
  get_target_property(_automoc ${name} AUTOMOC)
  if(NOT ZELVO_UNITY OR NOT _automoc)
    return()
  endif()
  set(_sammlung ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp)
  set(_quelle ${CMAKE_CURRENT_BINARY_DIR}/${name}_moc.cpp)
  file(CONFIGURE OUTPUT ${_quelle} CONTENT "#include \"${_sammlung}\"\n")
  target_sources(${name} PRIVATE ${_quelle})
  set_source_files_properties(${_sammlung} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# One test executable per subsystem test folder, built in batches of 16 sources like the
# libraries (the test sources are most of the build: one by one, each parses Qt and gtest again).
function(zelvo_testprogramm name folder)
  file(GLOB _quellen CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name} ${_quellen})
  zelvo_moc_im_stapel(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE testhilfe zelvo_warnungen ${ARGN})
  zelvo_vorkompiliert(${name} test)
  if(ZELVO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    # A fixture in the anonymous namespace is the base of its tests; in a batch GCC takes the
    # test file for a header and warns about that.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  zelvo_testgruppen(${name})
endfunction()

# The tests of a test program for CTest: one process per test suite (cmake/testgruppen.cmake).
# A failing suite names its failed cases in its output. With ZELVO_TESTFAELLE every case is a
# CTest test of its own too (`ctest -R Suite.Fall`), which costs CTest some 50 ms a case: over
# a minute of the whole run on two cores. The list is made when ctest starts, so new tests need no
# new configure.
option(ZELVO_TESTFAELLE "every test case a CTest test of its own" OFF)
set(ZELVO_TESTGRUPPEN_SKRIPT ${CMAKE_CURRENT_LIST_DIR}/testgruppen.cmake)
set(ZELVO_TESTGRUPPEN_LAEUFER ${CMAKE_CURRENT_LIST_DIR}/testgruppe.sh)
set(ZELVO_TESTGRUPPEN_DAUERN ${CMAKE_CURRENT_LIST_DIR}/testdauer.txt)
function(zelvo_testgruppen name)
  set(_basis "${CMAKE_CURRENT_BINARY_DIR}/${name}")
  set(_tests "${_basis}_gruppen.cmake")
  set(_include "${_basis}_gruppen_include.cmake")
  string(CONCAT _inhalt
    "if(EXISTS \"$<TARGET_FILE:${name}>\")\n"
    "  if(NOT EXISTS \"${_tests}\" OR\n"
    "     NOT \"${_tests}\" IS_NEWER_THAN \"$<TARGET_FILE:${name}>\" OR\n"
    "     NOT \"${_tests}\" IS_NEWER_THAN \"${ZELVO_TESTGRUPPEN_SKRIPT}\" OR\n"
    "     NOT \"${_tests}\" IS_NEWER_THAN \"${ZELVO_TESTGRUPPEN_DAUERN}\" OR\n"
    "     NOT \"${_tests}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")\n"
    "    execute_process(COMMAND \"${CMAKE_COMMAND}\" \"-DTEST_PROGRAMM=$<TARGET_FILE:${name}>\"\n"
    "      \"-DTESTS_DATEI=${_tests}\" \"-DERGEBNISORDNER=${_basis}_ergebnisse\"\n"
    "      -DUMGEBUNG=QT_QPA_PLATFORM=offscreen -DZEITLIMIT=600 -DEINZELFAELLE=${ZELVO_TESTFAELLE}\n"
    "      \"-DLAEUFER=${ZELVO_TESTGRUPPEN_LAEUFER}\" \"-DDAUERN=${ZELVO_TESTGRUPPEN_DAUERN}\" -P \"${ZELVO_TESTGRUPPEN_SKRIPT}\"\n"
    "      RESULT_VARIABLE _rc)\n"
    "    if(NOT _rc EQUAL 0)\n"
    "      file(REMOVE \"${_tests}\")\n"
    "      message(FATAL_ERROR \"${name}: its tests could not be listed\")\n"
    "    endif()\n"
    "  endif()\n"
    "  include(\"${_tests}\")\n"
    "else()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
    "endif()\n")
  file(GENERATE OUTPUT "${_include}" CONTENT "${_inhalt}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_include}")
endfunction()
