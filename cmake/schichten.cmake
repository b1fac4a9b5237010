# The layering check. All subsystem folders stand in one order, from the bottom up; a
# folder's logic (its *.h and *.cpp outside windows/) includes only the logic of its own
# folder or of folders below it, and never a windows/ folder. Its windows/ include the
# logic and the windows of their own folder or of folders below it, never a window of a
# folder above. A folder missing from the order stands above all of them. The hooks of the
# suite's hook set (foundation/hostmodul.h) are set and installed only by the programs in
# programs/: no subsystem folder assigns one or installs the set; nor does one set a field
# of the companion programs' frame (Begleitrahmen).
# Within a folder the files include one another without a loop (a header and its source
# count as one file).
# Run as: cmake -DQUELLE=<source folder> -P schichten.cmake (fails on the first report).
# The bookkeeping folders first: the print engine below the books, the accounting lists
# above the chart, the bookings and the closing they read; the planning windows' buttons
# serve the payments' windows. Then the companion folders: the articles below the sets,
# the projects and the calculation that price with them, the catalogue import that fills
# them, the letters that take the calculation's documents, and the programs' own folders.
cmake_policy(SET CMP0057 NEW)
set(_schichten platform foundation printing addresses books accounts booking closing lists planning payments
               articles article_sets projects calculation catalog_import letters service address_program launcher)
set(_oben 100)
# A subsystem folder split into subfolders keeps an order of its own among them: the logic
# of an earlier subfolder never includes a later one. Every subfolder of a subsystem
# folder (but windows/) is checked as its folder.
set(_unterschichten calculation/worksheet calculation/documents)
# The logic of the accounting lists prints what the windows of the chart, the bookings
# and the closing show: for windows it counts as of the chart's layer.
set(_berichte lists)
set(_berichte_ab accounts)
# Include loops within a folder that are known and still to be untied, each by the include
# that closes it ("<file without extension>><included file without extension>"); no new
# one comes in: a loop is untied by moving what the lower file needs below it.
set(_bekannte_schleifen
    platform/datenbank>platform/datenbank_intern platform/datenbank_zusatz>platform/datenbank_intern
    foundation/meldungen>foundation/dateidienste foundation/einstellungsgruppen>foundation/stammdaten
    printing/druckmodul>printing/briefkopf
    calculation/worksheet/kalkulationsdokument>calculation/worksheet/preisberechnung
    foundation/windows/fensterdienste>foundation/windows/Form14
    foundation/windows/fensterdienste>foundation/windows/Form63
    foundation/windows/fensterdienste>foundation/windows/Form70
    books/windows/hauptfenster_aktualisieren>books/windows/MDIForm1
    accounts/windows/kontenfenster>accounts/windows/Form7 accounts/windows/kontenfenster>accounts/windows/Form13
    accounts/windows/kontenfenster>accounts/windows/Form24 accounts/windows/kontenfenster>accounts/windows/Form75
    accounts/windows/kontenfenster>accounts/windows/Form109 accounts/windows/kontenfenster>accounts/windows/Form120
    articles/windows/artikelfensterhilfe>articles/windows/Form132
    articles/windows/artikelfensterhilfe>articles/windows/Form133
    articles/windows/artikelfensterhilfe>articles/windows/Form142
    calculation/windows/Form73>calculation/windows/kalkulationsprogramm
    calculation/windows/MDIForm1>calculation/windows/kalkulationsprogramm
    calculation/windows/form104>calculation/windows/kalkulationsprogramm
    calculation/windows/form80a>calculation/windows/kalkulationsprogramm
    calculation/windows/Form102>calculation/windows/Form110 calculation/windows/Form73>calculation/windows/form104
    service/windows/MDIForm1>service/windows/kundendienstprogramm)

if(NOT QUELLE)
  message(FATAL_ERROR "schichten.cmake: QUELLE is not set")
endif()

function(_rang ordner ergebnis)
  list(FIND _schichten ${ordner} _i)
  if(_i EQUAL -1)
    set(_i ${_oben})
  endif()
  set(${ergebnis} ${_i} PARENT_SCOPE)
endfunction()

# The subsystem folders: every folder of the source tree with a CMakeLists.txt, apart
# from the programs, the tests, the benchmarks and the build's own folders.
file(GLOB _kandidaten LIST_DIRECTORIES true ${QUELLE}/*)
set(_ordner)
foreach(_k ${_kandidaten})
  get_filename_component(_name ${_k} NAME)
  if(IS_DIRECTORY ${_k} AND EXISTS ${_k}/CMakeLists.txt
     AND NOT _name MATCHES "^(programs|tests|bench|build.*|cmake|tools|docs)$")
    list(APPEND _ordner ${_name})
  endif()
endforeach()

# The hook names, from the hook set's list of every hook.
set(_haken)
if(EXISTS ${QUELLE}/foundation/hostmodul.h)
  file(READ ${QUELLE}/foundation/hostmodul.h _hostmodul)
  string(REGEX MATCHALL "X\\([a-z_0-9]+\\)" _haken_x "${_hostmodul}")
  foreach(_x ${_haken_x})
    string(REGEX REPLACE "^X\\(([a-z_0-9]+)\\)$" "\\1" _name "${_x}")
    list(APPEND _haken ${_name})
  endforeach()
endif()
list(JOIN _haken "|" _hakenmuster)

set(_fehler)
foreach(_eigen ${_ordner})
  _rang(${_eigen} _eigener_rang)
  file(GLOB_RECURSE _dateien ${QUELLE}/${_eigen}/*.h ${QUELLE}/${_eigen}/*.cpp)
  foreach(_datei ${_dateien})
    file(STRINGS ${_datei} _zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z_0-9]+/")
    file(RELATIVE_PATH _rel ${QUELLE} ${_datei})
    set(_fenster FALSE)
    if(_rel MATCHES "/windows/")
      set(_fenster TRUE)
    endif()
    get_filename_component(_eigener_unterordner ${_rel} DIRECTORY)
    list(FIND _unterschichten "${_eigener_unterordner}" _eigene_unterstufe)
    string(REGEX REPLACE "\\.[a-z]+$" "" _knoten "${_rel}")
    foreach(_zeile ${_zeilen})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" _pfad "${_zeile}")
      # An include of the file's own folder: an edge of that folder's include graph.
      get_filename_component(_zielordner ${_pfad} DIRECTORY)
      string(REGEX REPLACE "\\.[a-z]+$" "" _nach "${_pfad}")
      if(_zielordner STREQUAL _eigener_unterordner AND NOT _nach STREQUAL _knoten
         AND NOT "${_knoten}>${_nach}" IN_LIST _bekannte_schleifen)
        list(APPEND _kanten "${_knoten}>${_nach}")
      endif()
      string(REGEX REPLACE "/.*$" "" _ziel "${_pfad}")
      set(_zielfenster FALSE)
      if(_pfad MATCHES "^[^/]+/(.*/)?windows/")
        set(_zielfenster TRUE)
      endif()
      if(_zielfenster AND NOT _fenster)
        list(APPEND _fehler "${_rel}: logic includes a window header: ${_pfad}")
        continue()
      endif()
      if(_ziel STREQUAL _eigen AND NOT _eigene_unterstufe EQUAL -1)
        get_filename_component(_ziel_unterordner ${_pfad} DIRECTORY)
        list(FIND _unterschichten "${_ziel_unterordner}" _ziel_unterstufe)
        if(_ziel_unterstufe GREATER _eigene_unterstufe)
          list(APPEND _fehler "${_rel}: ${_eigener_unterordner}/ includes ${_pfad}, a folder above it")
        endif()
        continue()
      endif()
      if(_ziel STREQUAL _eigen OR NOT IS_DIRECTORY ${QUELLE}/${_ziel})
        continue()
      endif()
      _rang(${_ziel} _ziel_rang)
      if(_fenster AND NOT _zielfenster AND _ziel IN_LIST _berichte)
        _rang(${_berichte_ab} _ziel_rang)
      endif()
      if(_ziel STREQUAL "programs" OR _ziel_rang GREATER _eigener_rang)
        if(_fenster AND _zielfenster)
          list(APPEND _fehler "${_rel}: ${_eigen}/windows/ includes ${_pfad}, a window of a folder above it")
        elseif(_fenster)
          list(APPEND _fehler "${_rel}: ${_eigen}/windows/ includes ${_pfad}, a folder above it")
        else()
          list(APPEND _fehler "${_rel}: ${_eigen}/ includes ${_pfad}, a folder above it")
        endif()
      endif()
    endforeach()
    # A hook assigned (outside a comment) or the hook set installed.
    if(_rel MATCHES "^foundation/hostmodul\\.(h|cpp)$")
      continue()
    endif()
    if(_hakenmuster)
      file(STRINGS ${_datei} _zuweisungen
           REGEX "^([^/]|/[^/])*(\\.|->)[ \t]*(${_hakenmuster})[ \t]*=[^=]")
      foreach(_zeile ${_zuweisungen})
        string(REGEX REPLACE "^([^/]|/[^/])*(\\.|->)[ \t]*(${_hakenmuster})[ \t]*=.*$" "\\3" _name "${_zeile}")
        list(APPEND _fehler "${_rel}: ${_eigen}/ sets the hook ${_name}, which only a program does")
      endforeach()
    endif()
    file(STRINGS ${_datei} _einrichtungen REGEX "^([^/]|/[^/])*hostmodul_einrichten[ \t]*\\(")
    if(_einrichtungen)
      list(APPEND _fehler "${_rel}: ${_eigen}/ installs the hook set, which only a program does")
    endif()
    # A field of the companion programs' frame (foundation/windows/begleitrahmen.h) set:
    # that is the program's shell's wiring; the shell itself only reads it.
    if(NOT _rel STREQUAL "foundation/windows/begleitrahmen.cpp")
      file(STRINGS ${_datei} _rahmen
           REGEX "^(([^/]|/[^/])*[^A-Za-z_0-9/])?Begleitrahmen[ \t]*(\\.[ \t]*[a-z_0-9]+[ \t]*)?=[^=]")
      foreach(_zeile ${_rahmen})
        string(REGEX MATCH "Begleitrahmen[ \t]*(\\.[ \t]*[a-z_0-9]+[ \t]*)?=[^=]" _name "${_zeile}")
        string(REGEX REPLACE "^Begleitrahmen[ \t]*\\.?[ \t]*([a-z_0-9]*).*$" "\\1" _name "${_name}")
        if(_name STREQUAL "")
          set(_name "fields")
        endif()
        list(APPEND _fehler "${_rel}: ${_eigen}/ sets the companion frame's ${_name}, which only a program's shell does")
      endforeach()
    endif()
  endforeach()
endforeach()

# The include loops: the edges into a file that includes nothing of its folder go, until
# none goes; what is left lies on a loop or leads into one. Each loop is named once, then
# its edges go and the rest is walked again.
function(_ohne_ausgaenge kanten ergebnis)
  set(_rest ${${kanten}})
  set(_kuerzer ON)
  while(_kuerzer)
    foreach(_k ${_rest})
      string(REGEX REPLACE ">.*$" "" _von "${_k}")
      set(_quelle_${_von} TRUE)
    endforeach()
    set(_bleibt)
    foreach(_k ${_rest})
      string(REGEX REPLACE "^.*>" "" _nach "${_k}")
      if(DEFINED _quelle_${_nach})
        list(APPEND _bleibt ${_k})
      endif()
    endforeach()
    foreach(_k ${_rest})
      string(REGEX REPLACE ">.*$" "" _von "${_k}")
      unset(_quelle_${_von})
    endforeach()
    if("${_bleibt}" STREQUAL "${_rest}")
      set(_kuerzer OFF)
    endif()
    set(_rest ${_bleibt})
  endwhile()
  set(${ergebnis} ${_rest} PARENT_SCOPE)
endfunction()

_ohne_ausgaenge(_kanten _rest)
while(_rest)
  foreach(_k ${_rest})
    string(REGEX REPLACE ">.*$" "" _von "${_k}")
    string(REGEX REPLACE "^.*>" "" _nach "${_k}")
    set(_weiter_${_von} ${_nach})
  endforeach()
  list(GET _rest 0 _k)
  string(REGEX REPLACE ">.*$" "" _v "${_k}")
  set(_weg)
  while(NOT _v IN_LIST _weg)
    list(APPEND _weg ${_v})
    set(_v ${_weiter_${_v}})
  endwhile()
  list(FIND _weg ${_v} _i)
  list(SUBLIST _weg ${_i} -1 _schleife)
  list(APPEND _schleife ${_v})
  list(JOIN _schleife " -> " _text)
  list(APPEND _fehler "${_v}: an include loop in its folder: ${_text}")
  set(_a ${_v})
  foreach(_b ${_schleife})
    list(REMOVE_ITEM _rest "${_a}>${_b}")
    set(_a ${_b})
  endforeach()
  _ohne_ausgaenge(_rest _rest)
endwhile()

if(_fehler)
  list(JOIN _fehler "\n" _text)
  message(FATAL_ERROR "Layering broken:\n${_text}")
endif()
message(STATUS "Layering kept in: ${_ordner}")
