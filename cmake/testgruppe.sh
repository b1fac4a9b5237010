#!/bin/sh
# Runs one test suite of a test program, or reports one case of it (cmake/testgruppen.cmake
# writes the CTest tests that call this; a shell and awk start in a few milliseconds, which
# matters with over a thousand cases).
#
#   testgruppe.sh suite SEKUNDEN PROGRAMM SUITE XML
#                                            runs SUITE.* (stopped after SEKUNDEN) and writes
#                                            its results to XML; fails when a case failed (the
#                                            program's output names it, with its messages) or
#                                            the program ended before it wrote them (a crash, a
#                                            hang)
#   testgruppe.sh lauf SEKUNDEN PROGRAMM SUITE XML
#                                            the same, but fails only when the program ended
#                                            before it wrote the results: each case reports
#                                            its own outcome (ZELVO_TESTFAELLE)
#   testgruppe.sh fall XML SUITE NAME        the outcome of SUITE.NAME from XML: fails when the
#                                            case failed, was not run, or its suite wrote no
#                                            results (it crashed or was stopped); the tests
#                                            themselves run cmake/testfall.awk directly
set -u
case "$1" in
lauf|suite)
    # Results of an earlier run must never stand for this one.
    rm -f "$5" || exit 1
    timeout -k 10 "$2" "$3" "--gtest_filter=$4.*" "--gtest_output=xml:$5"
    status=$?
    if [ -f "$5" ]; then
        # With the results written, each case reports its own outcome (lauf), or the suite
        # fails with the cases that failed (suite).
        [ "$1" = lauf ] || [ $status -eq 0 ] && exit 0
        echo "$4.*: cases failed (exit status $status), listed above as FAILED"
        exit 1
    fi
    if [ $status -eq 124 ]; then
        echo "$4.*: stopped after $2 seconds; the case that hung is the last one started above"
    else
        echo "$4.*: ended before its results were written (exit status $status); the case that" \
             "ended it is the last one started above"
    fi
    exit 1
    ;;
fall)
    exec awk -v suite="$3" -v name="$4" -f "$(dirname "$0")/testfall.awk" "$2"
    ;;
*)
    echo "usage: testgruppe.sh suite|lauf SEKUNDEN PROGRAMM SUITE XML | fall XML SUITE NAME" >&2
    exit 2
    ;;
esac
