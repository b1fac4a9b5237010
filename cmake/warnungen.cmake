# The warnings every target of the suite is compiled with, as one target that each of them
# links: the libraries (zelvo_bibliothek), the test programs (zelvo_testprogramm) and the test
# support, the precompiled headers (whose flags match their consumers'), the programs, their
# hosts and the chart generator (programs/CMakeLists.txt) and the benchmarks. With
# ZELVO_WARNUNGEN_ALS_FEHLER (the test build) every warning is an error.
add_library(zelvo_warnungen INTERFACE)
target_compile_options(zelvo_warnungen INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(ZELVO_WARNUNGEN_ALS_FEHLER)
  target_compile_options(zelvo_warnungen INTERFACE -Werror)
endif()

# Fails the configuration when a compiled target of the suite does not link the warnings: a
# new target is not built without them by oversight.
function(zelvo_warnungen_pruefen ordner)
  get_property(_ziele DIRECTORY ${ordner} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_ziel ${_ziele})
    get_target_property(_art ${_ziel} TYPE)
    if(_art MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(_verbunden ${_ziel} LINK_LIBRARIES)
      if(NOT "zelvo_warnungen" IN_LIST _verbunden)
        message(FATAL_ERROR "${_ziel} does not link zelvo_warnungen: every target of the suite is compiled "
                            "with the suite's warnings (cmake/warnungen.cmake)")
      endif()
    endif()
  endforeach()
  get_property(_unterordner DIRECTORY ${ordner} PROPERTY SUBDIRECTORIES)
  foreach(_u ${_unterordner})
    zelvo_warnungen_pruefen(${_u})
  endforeach()
endfunction()
