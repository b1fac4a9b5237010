# The source tree of an earlier version out of the clone's history (cmake -P): FASSUNG from the
# repository REPO into ZIEL, with the drivers of TREIBER added as a folder of its own.
file(REMOVE_RECURSE ${ZIEL})
file(MAKE_DIRECTORY ${ZIEL})
execute_process(COMMAND ${GIT} -C ${REPO} archive --format=tar -o ${ZIEL}.tar ${FASSUNG} RESULT_VARIABLE _ergebnis)
if(NOT _ergebnis EQUAL 0)
  message(FATAL_ERROR "git archive ${FASSUNG} failed: ${_ergebnis}")
endif()
file(ARCHIVE_EXTRACT INPUT ${ZIEL}.tar DESTINATION ${ZIEL})
file(REMOVE ${ZIEL}.tar)
file(APPEND ${ZIEL}/CMakeLists.txt "\nadd_subdirectory(\"${TREIBER}\" frueher_treiber)\n")
