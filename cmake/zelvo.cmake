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
  if(ZELVO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
endfunction()

# One test executable per subsystem test folder, built in batches of 16 sources like the
# libraries (the test sources are most of the build: one by one, each parses Qt and gtest again).
function(zelvo_testprogramm name folder)
  file(GLOB _quellen CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name} ${_quellen})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE testhilfe ${ARGN})
  if(ZELVO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
