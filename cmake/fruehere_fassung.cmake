# Real processes of an earlier version of the suite in the tests: the source tree of that version
# is taken from the clone's history (git archive), configured as a build of its own with its
# tests off, and only the drivers of tests/frueher/ are built in it, each compiled against that
# version's headers and linked to its libraries. A test starts a driver as an earlier version's
# workstation would act (opening a year, opening a client's database) and reads what it says.
# Where the clone holds no such commit (a shallow clone) nothing is built, and the tests that
# need the driver say so and are skipped.
include(ExternalProject)

# The version before this one: the earlier workstations of an office that is updated by halves.
set(ZELVO_FRUEHER_FASSUNG 08a34eecc34604370143e23c6a263b9724a8ea80)
set(ZELVO_FRUEHER_BIN "")

find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} cat-file -e "${ZELVO_FRUEHER_FASSUNG}^{commit}"
                  RESULT_VARIABLE _frueher_da OUTPUT_QUIET ERROR_QUIET)
else()
  set(_frueher_da 1)
endif()

if(_frueher_da EQUAL 0)
  set(_frueher ${CMAKE_BINARY_DIR}/frueher)
  set(ZELVO_FRUEHER_BIN ${_frueher}/bin)
  # The inner build compiles with as many processes as the outer one may run beside it.
  cmake_host_system_information(RESULT _kerne QUERY NUMBER_OF_LOGICAL_CORES)
  ExternalProject_Add(
    frueher_fassung
    PREFIX ${_frueher}
    SOURCE_DIR ${_frueher}/quelle
    BINARY_DIR ${_frueher}/bau
    DOWNLOAD_COMMAND
      ${CMAKE_COMMAND} -DGIT=${GIT_EXECUTABLE} -DREPO=${CMAKE_SOURCE_DIR} -DFASSUNG=${ZELVO_FRUEHER_FASSUNG}
      -DZIEL=${_frueher}/quelle -DTREIBER=${CMAKE_SOURCE_DIR}/tests/frueher -P
      ${CMAKE_SOURCE_DIR}/cmake/fruehere_fassung_holen.cmake
    UPDATE_COMMAND ""
    CMAKE_GENERATOR Ninja
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g0 -DZELVO_TESTS=OFF -DZELVO_BENCH=OFF
               -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER} -DZELVO_FRUEHER_AUSGABE=${ZELVO_FRUEHER_BIN}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target frueher_treiber -j ${_kerne}
    # The drivers may have changed: the inner build decides what is out of date.
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    USES_TERMINAL_BUILD ON)
else()
  message(STATUS "The clone holds no commit ${ZELVO_FRUEHER_FASSUNG}: the tests against the earlier version are skipped.")
endif()
