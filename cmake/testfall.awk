# The outcome of one case of a test suite from the XML results of the suite's run
# (cmake/testgruppen.cmake writes the CTest tests that call this, once per case: awk is started
# directly, a shell in between would cost as much again).
#
#   awk -v suite=SUITE -v name=NAME -f testfall.awk XML
#
# Fails when the case failed, was not run, or its suite wrote no results (it crashed or was
# stopped); a skipped case is reported as skipped.
BEGIN {
    fall = suite "." name
    if ((getline zeile < ARGV[1]) < 0) {
        print fall ": no results of the suite " suite " (it did not run to its end, see its test ...:" suite ".*)"
        keine_ergebnisse = 1
        exit 1
    }
    close(ARGV[1])
}
# gtest writes each <testcase ...> on a line of its own, closed on that line by "/>" or,
# with failures or a skip inside, by a later "</testcase>" line.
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
    if (keine_ergebnisse) exit 1
    if (!gefunden) { print fall ": not in the results of its suite"; exit 1 }
    if (fehler) { printf "%s", inhalt; print "[  FAILED  ] " fall; exit 1 }
    if (uebersprungen || kopf ~ /result="skipped"/) { printf "%s", inhalt; print "[  SKIPPED ] " fall; exit 0 }
    if (kopf !~ /status="run"/) { print fall ": not run"; exit 1 }
    print "[       OK ] " fall
    exit 0
}
