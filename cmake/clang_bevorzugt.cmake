# The compiler of the release build (tools/start): Clang where it is installed, for with it the
# precompiled headers of cmake/vorkompiliert.cmake are on and the first build of a fresh clone
# takes little more than half the time; without Clang the system's compiler, as CMake finds it.
# A compiler named on the command line (-DCMAKE_CXX_COMPILER=...) or by the environment
# variable CXX is kept, and so is the one of a build folder configured before.
if(NOT CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
  find_program(ZELVO_CLANG NAMES clang++)
  if(ZELVO_CLANG)
    set(CMAKE_CXX_COMPILER "${ZELVO_CLANG}")
  endif()
endif()
