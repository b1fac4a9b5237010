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

# The compiled targets (programs and libraries, plugins included) of a folder and all below it,
# into the variable named by ergebnis.
function(zelvo_kompilierte_ziele ordner ergebnis)
  set(_gefunden "")
  get_property(_ziele DIRECTORY ${ordner} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_ziel ${_ziele})
    get_target_property(_art ${_ziel} TYPE)
    if(_art MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      list(APPEND _gefunden ${_ziel})
    endif()
  endforeach()
  get_property(_unterordner DIRECTORY ${ordner} PROPERTY SUBDIRECTORIES)
  foreach(_u ${_unterordner})
    zelvo_kompilierte_ziele(${_u} _darunter)
    list(APPEND _gefunden ${_darunter})
  endforeach()
  set(${ergebnis} ${_gefunden} PARENT_SCOPE)
endfunction()

# Fails the configuration when a compiled target of the suite does not link the warnings: a
# new target is not built without them by oversight.
function(zelvo_warnungen_pruefen ordner)
  zelvo_kompilierte_ziele(${ordner} _ziele)
  foreach(_ziel ${_ziele})
    get_target_property(_verbunden ${_ziel} LINK_LIBRARIES)
    if(NOT "zelvo_warnungen" IN_LIST _verbunden)
      message(FATAL_ERROR "${_ziel} does not link zelvo_warnungen: every target of the suite is compiled "
                          "with the suite's warnings (cmake/warnungen.cmake)")
    endif()
  endforeach()
endfunction()
