# The map of the house, docs/architektur.md, assembled from the one layer list
# (cmake/schichtenfolge.cmake: the order, what each folder holds, the exceptions with their
# reasons) and the source tree (the windows' namespaces, the programs that link each library).
#   cmake -DQUELLE=<source tree> -P cmake/architektur.cmake              writes docs/architektur.md
#   cmake -DQUELLE=<source tree> -DPRUEFEN=ON -P cmake/architektur.cmake fails when it is not current
# It fails too when a subsystem folder of the tree is missing from the list or a listed one from
# the tree, when a listed exception no longer stands (the include that closed a known loop is
# gone), and when a way up of the sources is missing from the list or a listed one from the
# sources (cmake/wege.cmake): the list is mended, then the map made anew.
cmake_minimum_required(VERSION 3.22)
if(NOT QUELLE)
  message(FATAL_ERROR "QUELLE (the source tree) is not set")
endif()
get_filename_component(QUELLE "${QUELLE}" ABSOLUTE)
include("${CMAKE_CURRENT_LIST_DIR}/schichtenfolge.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/verbindungen.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/wege.cmake")
zelvo_verbindungen_lesen("${QUELLE}")
zelvo_wege_lesen("${QUELLE}")

set(_fehler "${ZELVO_WEGE_FEHLER}")

# The subsystem folders of the tree (as the layering check finds them) against the list.
zelvo_subsystemordner("${QUELLE}" _im_baum)
foreach(_name IN LISTS _im_baum)
  if(NOT _name IN_LIST ZELVO_SCHICHTEN)
    list(APPEND _fehler "the folder ${_name}/ is missing from the layer list cmake/schichtenfolge.cmake")
  endif()
endforeach()
foreach(_s IN LISTS ZELVO_SCHICHTEN)
  if(NOT _s IN_LIST _im_baum)
    list(APPEND _fehler "the layer list names ${_s}, which is no subsystem folder of the tree")
  endif()
endforeach()

# Joins a list for a cell: "a, b" or "none".
function(_aufzaehlen liste ergebnis)
  if(liste)
    list(JOIN liste ", " _text)
  else()
    set(_text "none")
  endif()
  set(${ergebnis} "${_text}" PARENT_SCOPE)
endfunction()

# The layers, each with its namespace and programs.
set(_tabelle "")
set(_abschnitte "")
set(_rang 0)
foreach(_s IN LISTS ZELVO_SCHICHTEN)
  math(EXPR _rang "${_rang} + 1")
  # The namespaces the headers of its windows declare their classes in.
  file(GLOB _koepfe "${QUELLE}/${_s}/windows/*.h")
  list(SORT _koepfe)
  set(_namensraeume "")
  foreach(_kopf IN LISTS _koepfe)
    file(READ "${_kopf}" _text)
    zelvo_namensraum("${_text}" _n)
    if(_n)
      list(APPEND _namensraeume "`${_n}`")
    else()
      list(APPEND _namensraeume "the global namespace")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _namensraeume)
  _aufzaehlen("${_namensraeume}" _namensraum)
  if(NOT _koepfe)
    set(_namensraum "no windows")
  endif()
  _aufzaehlen("${ZELVO_PROGRAMME_VON_${_s}}" _logik_bei)
  _aufzaehlen("${ZELVO_PROGRAMME_VON_${_s}_windows}" _fenster_bei)
  string(APPEND _tabelle "| ${_rang} | `${_s}/` | ${_namensraum} | ${_logik_bei} | ${_fenster_bei} |\n")
  set(_unter "")
  if(DEFINED ZELVO_UNTERSCHICHTEN_GRUND_${_s})
    set(_folge "")
    foreach(_u IN LISTS ZELVO_UNTERSCHICHTEN)
      if(_u MATCHES "^${_s}/")
        list(APPEND _folge "`${_u}/`")
      endif()
    endforeach()
    list(JOIN _folge " below " _folge)
    set(_unter "; subfolders ${_folge}")
  endif()
  string(APPEND _abschnitte "
### ${_rang}. `${_s}/`

- Logic (library `${_s}`${_unter}): ${ZELVO_SCHICHT_LOGIK_${_s}}. Linked by: ${_logik_bei}.
- Windows (`${_s}/windows/`, library `${_s}_windows`, namespace ${_namensraum}): ${ZELVO_SCHICHT_FENSTER_${_s}}. Linked by: ${_fenster_bei}.
")
endforeach()

# The programs: their namespace, their own files and what they link directly.
set(_programme "")
foreach(_p IN LISTS ZELVO_PROGRAMMORDNER)
  file(GLOB _eigene RELATIVE "${QUELLE}/programs/${_p}" "${QUELLE}/programs/${_p}/*.h" "${QUELLE}/programs/${_p}/*.cpp")
  list(SORT _eigene)
  set(_namensraeume "")
  foreach(_datei IN LISTS _eigene)
    if(_datei MATCHES "\\.h$")
      file(READ "${QUELLE}/programs/${_p}/${_datei}" _text)
      zelvo_namensraum("${_text}" _n)
      if(_n)
        list(APPEND _namensraeume "`${_n}`")
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _namensraeume)
  _aufzaehlen("${_namensraeume}" _namensraum)
  list(TRANSFORM _eigene PREPEND "`")
  list(TRANSFORM _eigene APPEND "`")
  _aufzaehlen("${_eigene}" _dateien)
  string(TOLOWER "${_p}" _klein)
  set(_direkt ${ZELVO_VERBINDUNGEN_VON_${_p}} ${ZELVO_VERBINDUNGEN_VON_${_klein}_host})
  list(REMOVE_ITEM _direkt "${_klein}_host")
  list(FILTER _direkt EXCLUDE REGEX "::|^zelvo_")
  list(REMOVE_DUPLICATES _direkt)
  list(SORT _direkt)
  list(TRANSFORM _direkt PREPEND "`")
  list(TRANSFORM _direkt APPEND "`")
  _aufzaehlen("${_direkt}" _direkt)
  set(_host "")
  if(DEFINED ZELVO_VERBINDUNGEN_VON_${_klein}_host)
    set(_host " (its start and hooks also in the library `${_klein}_host`, which its tests link)")
  endif()
  string(APPEND _programme "| `${_p}` | ${_namensraum} | ${_dateien}${_host} | ${_direkt} |\n")
endforeach()

# The ways up: the notifier's signals, then each struct or setter of calls by its kind.
set(_signale "")
foreach(_s IN LISTS ZELVO_SIGNALE)
  string(REPLACE "|" ";" _teile "${_s}")
  list(GET _teile 0 _name)
  list(GET _teile 1 _argumente)
  list(GET _teile 2 _wofuer)
  if(_argumente STREQUAL "")
    set(_sagt "that it happened")
  else()
    set(_sagt "`${_argumente}`")
  endif()
  string(APPEND _signale "| `${_name}` | ${_sagt} | ${_wofuer} |\n")
endforeach()
set(_signalarten "")
foreach(_a IN LISTS ZELVO_SIGNALARTEN)
  string(REPLACE "|" ";" _teile "${_a}")
  list(GET _teile 0 _name)
  list(GET _teile 1 _werte)
  string(REPLACE ", " "`, `" _werte "${_werte}")
  string(APPEND _signalarten "\n`${_name}` says which: `${_werte}`.\n")
endforeach()
# The calls of a way, each written as form says (NAME and SIGNATUR stand for its parts), joined
# by trenner.
function(_aufrufe weg form trenner ergebnis)
  set(_zellen "")
  foreach(_f IN LISTS ZELVO_WEG_FELDER_${weg})
    string(REGEX REPLACE "^([^|]*)[|](.*)$" "\\1" _name "${_f}")
    string(REGEX REPLACE "^([^|]*)[|](.*)$" "\\2" _sig "${_f}")
    string(REPLACE "NAME" "${_name}" _zelle "${form}")
    string(REPLACE "SIGNATUR" "${_sig}" _zelle "${_zelle}")
    list(APPEND _zellen "${_zelle}")
  endforeach()
  list(JOIN _zellen "${trenner}" _text)
  set(${ergebnis} "${_text}" PARENT_SCOPE)
endfunction()
foreach(_art IN LISTS ZELVO_WEGARTEN)
  set(_wege_${_art} "")
endforeach()
foreach(_w IN LISTS ZELVO_WEGE_LISTE)
  set(_art ${ZELVO_WEG_ART_${_w}})
  if(NOT DEFINED ZELVO_WEG_DATEI_${_w})
    continue()
  endif()
  list(LENGTH ZELVO_WEG_FELDER_${_w} _zahl_aufrufe)
  if(_art STREQUAL "haken")
    set(_haken_zweck "${ZELVO_WEG_ZWECK_${_w}}")
    set(_haken_kopf "`${ZELVO_WEG_DATEI_${_w}}`, reached as `${ZELVO_WEG_ZUGANG_${_w}}`")
    _aufrufe(${_w} "| `NAME` | `SIGNATUR` |" "\n" _aufrufe_text)
    string(APPEND _wege_haken "${_aufrufe_text}\n")
  else()
    _aufrufe(${_w} "`NAME` `SIGNATUR`" "<br>" _aufrufe_text)
    string(APPEND _wege_${_art}
           "| `${_w}` | `${ZELVO_WEG_DATEI_${_w}}`, reached as `${ZELVO_WEG_ZUGANG_${_w}}` | ${ZELVO_WEG_ZWECK_${_w}}. | ${_zahl_aufrufe}: ${_aufrufe_text} |\n")
  endif()
endforeach()
set(_wegkopf "| Way | Header, reached as | What it is for | Its calls |\n| --- | --- | --- | --- |\n")

# The test support: the libraries of tests/support/ and their headers.
set(_testhilfen "")
set(_zahl_testhilfen 0)
if(EXISTS "${QUELLE}/tests/CMakeLists.txt")
  file(READ "${QUELLE}/tests/CMakeLists.txt" _tests)
  string(REGEX MATCHALL "add_library\\([a-z_]+ STATIC[^)]*\\)" _bibliotheken "${_tests}")
  foreach(_b IN LISTS _bibliotheken)
    string(REGEX REPLACE "^add_library\\(([a-z_]+) .*$" "\\1" _name "${_b}")
    string(REGEX MATCHALL "support/[A-Za-z0-9_]+\\.h" _koepfe "${_b}")
    list(TRANSFORM _koepfe REPLACE "^support/" "")
    list(TRANSFORM _koepfe PREPEND "`")
    list(TRANSFORM _koepfe APPEND "`")
    list(JOIN _koepfe ", " _koepfe)
    list(APPEND _testhilfen "`${_name}` (${_koepfe})")
    math(EXPR _zahl_testhilfen "${_zahl_testhilfen} + 1")
  endforeach()
endif()
list(JOIN _testhilfen ", " _testhilfen)

# The exceptions, each checked to stand still.
set(_unterschichten "")
foreach(_s IN LISTS ZELVO_SCHICHTEN)
  if(DEFINED ZELVO_UNTERSCHICHTEN_GRUND_${_s})
    set(_folge "")
    foreach(_u IN LISTS ZELVO_UNTERSCHICHTEN)
      if(_u MATCHES "^${_s}/")
        list(APPEND _folge "`${_u}/`")
        if(NOT IS_DIRECTORY "${QUELLE}/${_u}")
          list(APPEND _fehler "the subfolder ${_u}/ of the layer list is not in the tree")
        endif()
      endif()
    endforeach()
    list(JOIN _folge ", then " _folge)
    string(APPEND _unterschichten "- ${_folge}: ${ZELVO_UNTERSCHICHTEN_GRUND_${_s}}.\n")
  endif()
endforeach()
set(_schleifen "")
list(LENGTH ZELVO_BEKANNTE_SCHLEIFEN _zahl_schleifen)
set(_schleifentabelle "")
foreach(_e IN LISTS ZELVO_SCHLEIFENEINTRAEGE)
  set(_von "${ZELVO_SCHLEIFE_VON_${_e}}")
  set(_ziele "")
  foreach(_nach IN LISTS ZELVO_SCHLEIFE_NACH_${_e})
    set(_steht FALSE)
    foreach(_endung h cpp)
      if(EXISTS "${QUELLE}/${_von}.${_endung}")
        file(STRINGS "${QUELLE}/${_von}.${_endung}" _treffer REGEX "^[ \t]*#[ \t]*include[ \t]*\"${_nach}\\.h\"")
        if(_treffer)
          set(_steht TRUE)
        endif()
      endif()
    endforeach()
    if(NOT _steht)
      list(APPEND _fehler "the known loop ${_von} > ${_nach} is untied (${_von} includes ${_nach}.h no longer): remove it from cmake/schichtenfolge.cmake")
    endif()
    list(APPEND _ziele "`${_nach}`")
  endforeach()
  list(JOIN _ziele ", " _ziele)
  string(APPEND _schleifen "| `${_von}` | ${_ziele} | ${ZELVO_SCHLEIFE_GRUND_${_e}} |\n")
endforeach()

if(_schleifen)
  set(_schleifentabelle "Known include loops within a folder, still to be untied (${_zahl_schleifen} includes that close them; no new
one comes in):

| File | Includes | Why it is still there |
| --- | --- | --- |
${_schleifen}")
else()
  set(_schleifentabelle "Known include loops within a folder: none. Every folder's files, and each program's, include one
another without a loop, and the layering check keeps it so.
")
endif()

if(_fehler)
  list(JOIN _fehler "\n" _text)
  message(FATAL_ERROR "The layer list and the tree differ:\n${_text}")
endif()

list(LENGTH ZELVO_SCHICHTEN _zahl)
list(LENGTH ZELVO_PROGRAMMORDNER _zahl_programme)
set(_inhalt "# The map of the house

Made from the one layer list `cmake/schichtenfolge.cmake` and the sources by
`cmake -DQUELLE=. -P cmake/architektur.cmake` (the build target `architektur`); the test
`Architektur.Aktuell` fails while this file is not current. The windows, one by one, are in
[fenster.md](fenster.md).

## The rules

The ${_zahl} subsystem folders stand in one order, from the bottom up. Each folder's logic (its
`*.h` and `*.cpp` outside `windows/`: Qt Core, no widget) is one library named as the folder; its
`windows/` are another, `<folder>_windows`, in a namespace of their own. The programs' folders,
`programs/<PROGRAM>/`, stand above all of them. The layering check (`cmake/schichten.cmake`, the
tests `Schichten.*`, whose probe tree `tests/support/schichtenprobe` breaks each rule) holds:

- a folder's logic includes only the logic of its own folder and of folders below it, never a
  `windows/` header;
- its windows include the logic and the windows of their own folder and of folders below it;
- a program's files include any folder, but no file of another program, and declare nothing
  in the namespace of a folder's windows: the program's windows and what belongs to them stand
  in the program's own namespace (the table of the programs names it). Every namespace a file
  opens is read, wherever it stands (`namespace { namespace buecher {` on one line), and each
  name of a nested one written at once (`namespace buecher::intern`);
- no subsystem folder sets a hook of the hook set (`foundation/hostmodul.h`), installs the set
  or sets a field of the companion programs' frame (`foundation/windows/begleitrahmen.h`): the
  programs in `programs/` do;
- within a folder, and within each program's folder, the files include one another without a
  loop (a header and its source count as one file), its subfolders included: two files of two
  subfolders, or of the folder and one of its subfolders, close a loop as two files beside each
  other do;
- every form of include is read: `\"folder/x.h\"`, a path beside the including file (`\"x.h\"`,
  `\"./x.h\"`, `\"../x.h\"`) and `<folder/x.h>` of a folder of the tree. A relative include that
  leaves its folder is refused: an include of another folder names that folder from the top.

The ${_zahl_programme} programs live in `programs/<PROGRAM>/`: `main.cpp` (a few lines that start the
program), and a host file with the program's start, hook set and ports, beside its main window
and start menu. The tests mirror the folders in `tests/<folder>/`; the tests that run over
several programs are in `tests/programs/`. Their support is in `tests/support/`, ${_zahl_testhilfen}
libraries: ${_testhilfen}. Every test program links the first; the two others are the fixtures of a
year of the books and of a calculation document, over it, for the test programs that stand on
one.

## The ways up

A call into the caller's own folder or a folder below is a plain call. What a folder's code
needs of what stands above it (its own windows, a higher folder, the program) goes one of the
ways below. `cmake/wege.cmake` reads them from the headers of the subsystem folders by kind,
whatever the spelling (an initialiser, `extern`, a line break, a comment or an attribute hides
none):

- what holds a call: a `std::function`, a type that names one (`using`, `typedef`, a pointer to
  a function), a struct or class with a public field of such a type (a struct of calls), an
  interface (a class with a pure virtual call);
- every variable the running program keeps once that holds a call or a struct of calls or points
  to one, at namespace scope or as a static member of a class (a constant is none);
- every function that hands one out by reference or pointer (an accessor; a const one is none),
  and every function that takes one as its one parameter and gives back nothing, a flag or what
  it replaced (a setter, with or without a default argument), or that takes two or more, each
  holding a call, and gives back nothing or a flag (a setter of several calls);
- every class with signals: the notifier of `foundation/benachrichtigung.h`, each of whose
  signals has the comment that says what it announces (also one written over several lines),
  and any other, which is a way of its own.

What only an object or a caller keeps (a field of a window, a call handed to a function that
runs it) is no way up. Each way stands in `cmake/schichtenfolge.cmake` (`zelvo_weg`) with its
kind and what it is for, named by its struct, interface or class with signals, or else by the
variable, accessor or setter of its one call (a static member as `Class::name`); one that the
sources hold without its entry, an entry without its way, or a signal without its comment fails
the map, and the failure names the entry to add. The probe tree `tests/support/wegeprobe` shows
each form failing (the test `Architektur.WegOhneKarte`).

Which way to take:

- To tell whoever shows something that it changed (bookings posted, master data changed, the
  client changes): a signal of the notifier. Nothing answers; a listener connects with its
  window as context and takes the arguments it needs, or none.
- To ask the program for something every program answers in its own way (a window of a higher
  folder by name, an account pick, the program's own settings): a hook of the hook set.
- To ask for something that one folder's logic needs of windows or folders above it: a port of
  that folder's struct of ports, filled at the program's start or by the windows that have
  them (a new need of the books goes into its struct, not into the hook set). An empty port is
  skipped as its comment says.
- The steps of a companion program's start and change of client that are the program's own:
  the start frame, set by the program's host.
- To have the window that shows a document (a calculation, a letter) redraw it: the document's
  display, installed by that window.
- What a shared service, the print engine or the platform shows (the wait window, the status
  line, the preview, the message box): the struct or setter that their folder's windows
  install. The platform's own dialogs (the standard file, printer and font dialogs of
  `printing/windows/druckfensterhilfe.h`, the message box of `platform/meldung.h` and the file
  choice of `foundation/startschritte.h`) are replaced in tests through them; a test that shows
  one of the suite's own modal windows answers it in the real window (`sobald_gezeigt`,
  `suchbegriff_vorgeben` in `tests/support/testhilfe.h`).
- A window that only its program opens takes what it needs as a constructor parameter.

How a change reaches the windows: a change of a database by another program, another connection
or another workstation takes no way up, and nothing announces it. The database layer of
`platform/` sees it itself: when a recordset reaches a row (a move, a find, a requery, the move
by key with which a window shown, activated or handing over reaches its shown row again), and
when a list reaches a row of its store (the article overview's: a row first asked in a piece of
work, a paint, a timer or a key, or after another row; rows read in one statement are reached
together), the connection asks the engine once for the database's stand
(`Datenbank::datenstand`: on SQLite the header of the log's shared index, read only in the
layout the layer knows, else the engine's data version, and the connection's own changes; on
the server the schema's count of changes that a trigger on every table raises when a
transaction commits or a table is truncated, or the count the trigger's notification told
meanwhile), and a row read before the stand moved is read afresh. Every field of the row then
comes from that one read, however often the window asks for it, until the row is reached
again: no row is served with fields of two states. A window therefore shows and hands over a
row as stored now the next time it reaches it, whatever started the work (a key, a shortcut,
a click, a timer, a call from code); no input event, timer or window decides it. What one
program changes in its own files and windows goes the ways below: the notifier tells whoever
shows it.

### News: the notifier (`foundation/benachrichtigung.h`, reached as `benachrichtigung()`)

| Signal | Tells | What it announces |
| --- | --- | --- |
${_signale}${_signalarten}
### Requests of every program: the hook set (${_haken_kopf})

It carries ${_haken_zweck}.

| Hook | Call |
| --- | --- |
${_wege_haken}
### A folder's struct of ports

${_wegkopf}${_wege_ports}
### The companion programs' start frame

${_wegkopf}${_wege_rahmen}
### The displays of a document

${_wegkopf}${_wege_anzeige}
### What the shared services, the print engine and the platform show

${_wegkopf}${_wege_fenster}
### Notifiers of one folder's windows, no way up

A window tells the other windows of its own folder that something changed; nothing answers:

${_wegkopf}${_wege_melder}
### Stand-ins, no way up

Structs, interfaces and calls that only tests and benchmarks set, so that nothing runs for real:

${_wegkopf}${_wege_ersatz}
### Points where tests look in, no way up

${_wegkopf}${_wege_pruefpunkt}
## The layers

| Rank | Folder | Windows' namespace | Programs linking its logic | Programs linking its windows |
| --- | --- | --- | --- | --- |
${_tabelle}
## What each folder holds
${_abschnitte}
## The programs

Each program's windows and the procedures that belong to them stand in the program's own
namespace, named after its role as the address program's `adressprogramm` is; the procedures of
its host, whose names carry the program's (`buchhaltung_starten`, `artikel_hostmodul`), stand
outside any namespace.

| Program | Namespace | Its own files in `programs/<PROGRAM>/` | Libraries it links directly |
| --- | --- | --- | --- |
${_programme}
## The exceptions of the layering check

Each stands here for as long as it stands in `cmake/schichtenfolge.cmake`, with its reason.

Subfolders in an order of their own:

${_unterschichten}
${_schleifentabelle}")

zelvo_dokument_ablegen("${QUELLE}" architektur.md architektur "${_inhalt}")
