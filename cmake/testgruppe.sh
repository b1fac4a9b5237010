#!/bin/sh
# Runs one test suite of a test program, or reports one case of it (cmake/testgruppen.cmake
# writes the CTest tests that call this; a shell and awk start in a few milliseconds, which
# matters with over a thousand cases).
#
#   testgruppe.sh lauf SEKUNDEN PROGRAMM SUITE XML
#                                            runs SUITE.* (stopped after SEKUNDEN) and writes
#                                            its results to XML; fails only when the program
#                                            ended before it wrote them (a crash, a hang)
#   testgruppe.sh fall XML SUITE NAME        the outcome of SUITE.NAME from XML: fails when the
#                                            case failed, was not run, or its suite wrote no
#                                            results (it crashed or was stopped)
set -u
case "$1" in
lauf)
    # Results of an earlier run must never stand for this one.
    rm -f "$5" || exit 1
    timeout -k 10 "$2" "$3" "--gtest_filter=$4.*" "--gtest_output=xml:$5"
    status=$?
    # With the results written, each case reports its own outcome, failures included.
    [ -f "$5" ] && exit 0
    if [ $status -eq 124 ]; then
        echo "$4.*: stopped after $2 seconds; the case that hung is the last one started above"
    else
        echo "$4.*: ended before its results were written (exit status $status); the case that" \
             "ended it is the last one started above"
    fi
    exit 1
    ;;
fall)
    xml=$2
    fall="$3.$4"
    if [ ! -f "$xml" ]; then
        echo "$fall: no results of the suite $3 (it did not run to its end, see its test ...:$3.*)"
        exit 1
    fi
    # gtest writes each <testcase ...> on a line of its own, closed on that line by "/>" or,
    # with failures or a skip inside, by a later "</testcase>" line.
    exec awk -v name="$4" -v fall="$fall" '
        index($0, "<testcase name=\"" name "\" ") { gefunden = 1; kopf = $0; if ($0 ~ /\/>[ \t\r]*$/) fertig = 1; next }
        gefunden && !fertig {
            if ($0 ~ /<\/testcase>/) { fertig = 1; next }
            if ($0 ~ /<failure /) fehler = 1
            if ($0 ~ /<skipped /) uebersprungen = 1
            zeile = $0
            sub(/^[ \t]*<failure message="[^"]*" type="[^"]*"><!\[CDATA\[/, "", zeile)
            sub(/^[ \t]*<skipped message="[^"]*"><!\[CDATA\[/, "", zeile)
            sub(/\]\]><\/(failure|skipped)>[ \t\r]*$/, "", zeile)
            inhalt = inhalt zeile "\n"
            next
        }
        END {
            if (!gefunden) { print fall ": not in the results of its suite"; exit 1 }
            if (fehler) { printf "%s", inhalt; print "[  FAILED  ] " fall; exit 1 }
            if (uebersprungen || kopf ~ /result="skipped"/) { printf "%s", inhalt; print "[  SKIPPED ] " fall; exit 0 }
            if (kopf !~ /status="run"/) { print fall ": not run"; exit 1 }
            print "[       OK ] " fall
            exit 0
        }' "$xml"
    ;;
*)
    echo "usage: testgruppe.sh lauf SEKUNDEN PROGRAMM SUITE XML | fall XML SUITE NAME" >&2
    exit 2
    ;;
esac
