# The failed cases of the XML results of gtest runs, each with the first lines of its messages,
# for the end of a test run's output (tools/test), where a long run's log is cut in the middle:
#
#   awk -f fehlschlaege.awk XML...
BEGIN { zeilen_je_fehler = 8 }
FNR == 1 { suite = ""; fall = ""; im_fehler = 0 }
/<testsuite / {
    if (match($0, /name="[^"]*"/)) suite = substr($0, RSTART + 6, RLENGTH - 7)
}
/<testcase / {
    if (match($0, /name="[^"]*"/)) fall = substr($0, RSTART + 6, RLENGTH - 7)
    genannt = 0
}
/<failure / {
    if (!genannt) { print "FAILED " suite "." fall; genannt = 1 }
    im_fehler = 1
    gezeigt = 0
    zeile = $0
    sub(/^[ \t]*<failure message="[^"]*" type="[^"]*"><!\[CDATA\[/, "", zeile)
}
im_fehler {
    if (!/<failure /) zeile = $0
    ende = sub(/\]\]><\/failure>.*$/, "", zeile)
    if (gezeigt < zeilen_je_fehler && zeile != "") { print "    " zeile; ++gezeigt }
    if (ende) im_fehler = 0
}
