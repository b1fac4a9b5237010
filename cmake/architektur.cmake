# The map of the house, docs/architektur.md, assembled from the one layer list
# (cmake/schichtenfolge.cmake: the order, what each folder holds, the exceptions with their
# reasons) and the source tree (the windows' namespaces, the programs that link each library).
#   cmake -DQUELLE=<source tree> -P cmake/architektur.cmake              writes docs/architektur.md
#   cmake -DQUELLE=<source tree> -DPRUEFEN=ON -P cmake/architektur.cmake fails when it is not current
# It fails too when a subsystem folder of the tree is missing from the list or a listed one from
# the tree, and when a listed exception no longer stands (the include that closed a known loop is
# gone): the list is mended, then the map made anew.
cmake_minimum_required(VERSION 3.22)
if(NOT QUELLE)
  message(FATAL_ERROR "QUELLE (the source tree) is not set")
endif()
get_filename_component(QUELLE "${QUELLE}" ABSOLUTE)
include("${CMAKE_CURRENT_LIST_DIR}/schichtenfolge.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/verbindungen.cmake")
zelvo_verbindungen_lesen("${QUELLE}")

set(_fehler "")

# The subsystem folders of the tree (as the layering check finds them) against the list.
file(GLOB _kandidaten LIST_DIRECTORIES true "${QUELLE}/*")
set(_im_baum "")
foreach(_k IN LISTS _kandidaten)
  get_filename_component(_name "${_k}" NAME)
  if(IS_DIRECTORY "${_k}" AND EXISTS "${_k}/CMakeLists.txt"
     AND NOT _name MATCHES "^(programs|tests|bench|build.*|cmake|tools|docs)$")
    list(APPEND _im_baum "${_name}")
    if(NOT _name IN_LIST ZELVO_SCHICHTEN)
      list(APPEND _fehler "the folder ${_name}/ is missing from the layer list cmake/schichtenfolge.cmake")
    endif()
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

# The programs: their own files and what they link directly.
set(_programme "")
foreach(_p IN LISTS ZELVO_PROGRAMMORDNER)
  file(GLOB _eigene RELATIVE "${QUELLE}/programs/${_p}" "${QUELLE}/programs/${_p}/*.h" "${QUELLE}/programs/${_p}/*.cpp")
  list(SORT _eigene)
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
  string(APPEND _programme "| `${_p}` | ${_dateien}${_host} | ${_direkt} |\n")
endforeach()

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

if(_fehler)
  list(JOIN _fehler "\n" _text)
  message(FATAL_ERROR "The layer list and the tree differ:\n${_text}")
endif()

list(LENGTH ZELVO_SCHICHTEN _zahl)
set(_inhalt "# The map of the house

Made from the one layer list `cmake/schichtenfolge.cmake` and the sources by
`cmake -DQUELLE=. -P cmake/architektur.cmake` (the build target `architektur`); the test
`Architektur.Aktuell` fails while this file is not current. The windows, one by one, are in
[fenster.md](fenster.md).

## The rules

The ${_zahl} subsystem folders stand in one order, from the bottom up. Each folder's logic (its
`*.h` and `*.cpp` outside `windows/`: Qt Core, no widget) is one library named as the folder; its
`windows/` are another, `<folder>_windows`, in a namespace of their own. The layering check
(`cmake/schichten.cmake`, the tests `Schichten.*`) holds:

- a folder's logic includes only the logic of its own folder and of folders below it, never a
  `windows/` header;
- its windows include the logic and the windows of their own folder and of folders below it;
- no subsystem folder sets a hook of the hook set (`foundation/hostmodul.h`), installs the set
  or sets a field of the companion programs' frame (`foundation/windows/begleitrahmen.h`): the
  programs in `programs/` do;
- within a folder the files include one another without a loop (a header and its source count
  as one file).

The eight programs live in `programs/<PROGRAM>/`, which stands above every folder: `main.cpp`
(a few lines that start the program), and a host file with the program's start, hook set and
ports, beside its main window and start menu. The tests mirror the folders in
`tests/<folder>/`; the tests that run over several programs are in `tests/programs/`, and the
support of all of them in `tests/support/`.

## The ways up

A call into the caller's own folder or a folder below is a plain call. What a folder needs of
the program above it goes one of three ways:

- news (the main window is to show the client, year and rights again; bookings were posted; the
  client changes; master data changed) is announced on the notifier
  (`foundation/benachrichtigung.h`), and the windows and programs that show it listen;
- a call that asks the program for something (opens a window of a higher folder, returns a value)
  goes through the hook set (`foundation/hostmodul.h`: what the shared units ask of every
  program) or through its folder's struct of ports (for example `books/buecherports.h`,
  `accounts/kontenports.h`, `payments/zahlungsports.h`, `addresses/adressenports.h`), which the
  program fills at its start; an empty port is skipped as its comment says;
- a window that only its program opens takes what it needs as a constructor parameter.

The platform's own dialogs (the standard file, printer and font dialogs of
`printing/windows/druckfensterhilfe.h`, the message box of `platform/meldung.h` and the file
choice of `foundation/startschritte.h`) have a replacement for tests; a test that shows one of
the suite's own modal windows answers it in the real window (`sobald_gezeigt`,
`suchbegriff_vorgeben` in `tests/support/testhilfe.h`).

## The layers

| Rank | Folder | Windows' namespace | Programs linking its logic | Programs linking its windows |
| --- | --- | --- | --- | --- |
${_tabelle}
## What each folder holds
${_abschnitte}
## The programs

| Program | Its own files in `programs/<PROGRAM>/` | Libraries it links directly |
| --- | --- | --- |
${_programme}
## The exceptions of the layering check

Each stands here for as long as it stands in `cmake/schichtenfolge.cmake`, with its reason.

Subfolders in an order of their own:

${_unterschichten}
Known include loops within a folder, still to be untied (${_zahl_schleifen} includes that close them; no new
one comes in):

| File | Includes | Why it is still there |
| --- | --- | --- |
${_schleifen}")

zelvo_dokument_ablegen("${QUELLE}" architektur.md architektur "${_inhalt}")
