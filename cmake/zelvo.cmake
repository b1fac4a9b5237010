# One library per subsystem folder: every .cpp of the folder itself (logic),
# and one of its windows/ folder. New sources are picked up without editing lists.
function(zelvo_bibliothek name folder)
  file(GLOB _quellen CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(GLOB _koepfe CONFIGURE_DEPENDS ${folder}/*.h)
  add_library(${name} STATIC ${_quellen} ${_koepfe})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(ZELVO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
endfunction()

# One test executable per subsystem test folder.
function(zelvo_testprogramm name folder)
  file(GLOB _quellen CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name} ${_quellen})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE testhilfe ${ARGN})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
