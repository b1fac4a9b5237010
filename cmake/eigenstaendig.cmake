# Every source file compiles on its own. The unity batches hide a missing include: a file of a
# batch sees what the files before it included, declared or opened with "using namespace".
# Compiling each file once more on its own would cost about as much as the whole build, so the test
# build loads a compiler plugin of its own (tools/eigenstaendig.cpp) into every compilation of the
# suite's sources instead: it fails the batch where a file names something that none of its own
# includes declare. The probe tests/support/eigenstaendigprobe shows what it finds and what it
# lets pass (tests/CMakeLists.txt).
# The plugin is built against the headers of the Clang that compiles the suite (tools/install-deps
# installs them), so the option is on by default for the test build with Clang where they are
# found. Without it a missing include still shows in a build with -DZELVO_UNITY=OFF.
set(_eigenstaendig_vorgabe OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND ZELVO_TESTS)
  string(REGEX MATCH "^[0-9]+" _clang_haupt "${CMAKE_CXX_COMPILER_VERSION}")
  find_path(ZELVO_CLANG_KOEPFE clang/AST/RecursiveASTVisitor.h
            PATHS /usr/lib/llvm-${_clang_haupt}/include NO_DEFAULT_PATH)
  if(ZELVO_CLANG_KOEPFE)
    set(_eigenstaendig_vorgabe ON)
  endif()
endif()
option(ZELVO_EIGENSTAENDIG "check in the build that every source file compiles on its own" ${_eigenstaendig_vorgabe})

if(ZELVO_EIGENSTAENDIG)
  if(NOT ZELVO_CLANG_KOEPFE)
    message(FATAL_ERROR "ZELVO_EIGENSTAENDIG needs Clang and its headers (libclang-dev): tools/install-deps installs them")
  endif()
  add_library(eigenstaendig MODULE ${CMAKE_SOURCE_DIR}/tools/eigenstaendig.cpp)
  target_include_directories(eigenstaendig SYSTEM PRIVATE ${ZELVO_CLANG_KOEPFE})
  # As the compiler itself is built: without run-time type information, with LLVM's macros. It is
  # compiled first and alone, without optimisation (half the time; it costs the batches nothing
  # to speak of) and without moc.
  target_compile_options(eigenstaendig PRIVATE -fno-rtti -O0)
  target_compile_definitions(eigenstaendig PRIVATE _GNU_SOURCE __STDC_CONSTANT_MACROS __STDC_FORMAT_MACROS
                                                   __STDC_LIMIT_MACROS)
  target_link_libraries(eigenstaendig PRIVATE zelvo_warnungen)
  set_target_properties(eigenstaendig PROPERTIES PREFIX "" AUTOMOC OFF)
  file(REAL_PATH "${CMAKE_SOURCE_DIR}" _eigenstaendig_quelle)
  file(REAL_PATH "${CMAKE_BINARY_DIR}" _eigenstaendig_bau)
  set(ZELVO_EIGENSTAENDIG_FLAGS -fplugin=$<TARGET_FILE:eigenstaendig>
      "-fplugin-arg-eigenstaendig-quelle=${_eigenstaendig_quelle}"
      "-fplugin-arg-eigenstaendig-bau=${_eigenstaendig_bau}")
endif()

# Loads the plugin into every compiled target of the folder and its subfolders but the
# precompiled headers' own (they hold no source of the tree, and need not wait for the plugin).
function(zelvo_eigenstaendig_einrichten ordner)
  if(NOT ZELVO_EIGENSTAENDIG)
    return()
  endif()
  zelvo_kompilierte_ziele(${ordner} _ziele)
  foreach(_ziel ${_ziele})
    get_target_property(_art ${_ziel} TYPE)
    # Not the plugin itself, nor the precompiled headers (their flags match their consumers').
    if(NOT _art STREQUAL "MODULE_LIBRARY" AND NOT _ziel MATCHES "^zelvo_pch_")
      add_dependencies(${_ziel} eigenstaendig)
      target_compile_options(${_ziel} PRIVATE ${ZELVO_EIGENSTAENDIG_FLAGS})
    endif()
  endforeach()
endfunction()
