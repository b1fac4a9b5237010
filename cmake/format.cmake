# The layout check: every C++ source and header of the tree laid out as .clang-format says
# (clang-format --dry-run --Werror names each line that differs). Run as
#   cmake -DQUELLE=<folder> [-DCLANG_FORMAT=<program>] [-DAUSSER=<regex of paths left out>] -P cmake/format.cmake
# from any folder (QUELLE=. checks the folder it is run in). The build folders and the probe of
# this check (tests/support/formatprobe) are left out of the tree's check; the probe is checked
# on its own and must fail.
if(NOT QUELLE)
  message(FATAL_ERROR "QUELLE is not set: the folder to check")
endif()
get_filename_component(QUELLE "${QUELLE}" ABSOLUTE)
if(NOT CLANG_FORMAT)
  find_program(CLANG_FORMAT NAMES clang-format clang-format-14)
endif()
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format is missing: tools/install-deps installs it")
endif()
file(GLOB_RECURSE _dateien RELATIVE "${QUELLE}" "${QUELLE}/*.h" "${QUELLE}/*.cpp")
list(FILTER _dateien EXCLUDE REGEX "^(build[^/]*|\\.[^/]*|tests/support/formatprobe)/")
if(AUSSER)
  list(FILTER _dateien EXCLUDE REGEX "${AUSSER}")
endif()
list(SORT _dateien)
if(NOT _dateien)
  message(FATAL_ERROR "no sources under ${QUELLE}")
endif()
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${_dateien}
                WORKING_DIRECTORY "${QUELLE}" RESULT_VARIABLE _ergebnis ERROR_VARIABLE _fehler)
if(NOT _ergebnis EQUAL 0)
  message(FATAL_ERROR "${_fehler}Not laid out as .clang-format says: run clang-format -i on the files named above")
endif()
list(LENGTH _dateien _anzahl)
message(STATUS "${_anzahl} files laid out as .clang-format says")
