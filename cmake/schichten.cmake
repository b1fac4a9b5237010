# The layering check. All subsystem folders stand in one order, from the bottom up; a
# folder's logic (its *.h and *.cpp outside windows/) includes only the logic of its own
# folder or of folders below it, and never a windows/ folder. Its windows/ include the
# logic and the windows of their own folder or of folders below it, never a window of a
# folder above. A folder missing from the order stands above all of them. The programs'
# folders (programs/<PROGRAM>/) stand above every subsystem folder, each for itself: a
# program's files include any folder, but never a file of another program. The hooks of the
# suite's hook set (foundation/hostmodul.h) are set and installed only by the programs in
# programs/: no subsystem folder assigns one or installs the set; nor does one set a field
# of the companion programs' frame (Begleitrahmen). A program declares its own classes and
# procedures in its own namespace, never in the namespace of a subsystem folder's windows
# (a block that only names a class of that folder, "namespace buecher { struct X; }", is no
# declaration of the program's own).
# Within a folder (and within each program's folder) the files include one another without a
# loop (a header and its source count as one file).
# Every form of include is read: "folder/x.h", a path relative to the including file
# ("x.h", "./x.h", "../x.h") and <folder/x.h> of a folder of the tree. A relative include
# that leaves its folder is refused: it would hide which folder, and so which layer, it
# reaches; an include of another folder names that folder from the top.
# Run as: cmake -DQUELLE=<source folder> -P schichten.cmake (fails on the first report).
# The order, the subfolders' order and the known include loops stand in
# cmake/schichtenfolge.cmake, each with its reason.
cmake_policy(SET CMP0057 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/schichtenfolge.cmake)
set(_schichten ${ZELVO_SCHICHTEN})
set(_oben 100)
# A subsystem folder split into subfolders keeps an order of its own among them: the logic
# of an earlier subfolder never includes a later one. Every subfolder of a subsystem
# folder (but windows/) is checked as its folder.
set(_unterschichten ${ZELVO_UNTERSCHICHTEN})
# Include loops within a folder that are known and still to be untied, each by the include
# that closes it ("<file without extension>><included file without extension>").
set(_bekannte_schleifen ${ZELVO_BEKANNTE_SCHLEIFEN})

if(NOT QUELLE)
  message(FATAL_ERROR "schichten.cmake: QUELLE is not set")
endif()
get_filename_component(QUELLE "${QUELLE}" ABSOLUTE)

function(_rang ordner ergebnis)
  if(ordner MATCHES "^programs/")
    set(${ergebnis} ${_ueber_allen} PARENT_SCOPE)
    return()
  endif()
  list(FIND _schichten ${ordner} _i)
  if(_i EQUAL -1)
    set(_i ${_oben})
  endif()
  set(${ergebnis} ${_i} PARENT_SCOPE)
endfunction()
# The programs stand above every subsystem folder, a folder missing from the order included.
math(EXPR _ueber_allen "${_oben} + 1")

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
# The programs' folders, each checked as a folder of its own.
file(GLOB _kandidaten LIST_DIRECTORIES true ${QUELLE}/programs/*)
set(_programme)
foreach(_k ${_kandidaten})
  get_filename_component(_name ${_k} NAME)
  if(IS_DIRECTORY ${_k})
    list(APPEND _programme programs/${_name})
  endif()
endforeach()

# The namespaces a file opens, read wherever they stand: a namespace opened inside another on
# one line ("namespace { namespace buecher {"), a nested one written at once
# ("namespace buecher::intern"), each name on its own. Comments and blocks that only name
# classes of another namespace ("namespace buecher { struct X; }") are left out. Sets ergebnis
# to the openings, each "<name as written>", in order.
function(_namensraeume_lesen datei ergebnis)
  file(READ ${datei} _text)
  string(REGEX REPLACE "//[^\n]*" "" _text "${_text}")
  string(REGEX REPLACE "\nnamespace [A-Za-z0-9_:]+ {\n((class|struct) [A-Za-z0-9_]+;\n)+} *\n" "\n" _text "${_text}")
  string(REGEX MATCHALL "(^|[^A-Za-z0-9_])namespace [A-Za-z_][A-Za-z0-9_:]* ?{" _oeffnungen "${_text}")
  list(TRANSFORM _oeffnungen REPLACE "^.*namespace ([A-Za-z0-9_:]+) ?{$" "\\1")
  set(${ergebnis} "${_oeffnungen}" PARENT_SCOPE)
endfunction()

# The namespace of each folder's windows, from the headers of its windows/ folder: the
# outermost name of the first named namespace a header opens that does more than name classes
# of another.
set(_namensraeume)
foreach(_s ${_ordner})
  file(GLOB_RECURSE _koepfe ${QUELLE}/${_s}/*.h)
  foreach(_kopf ${_koepfe})
    if(NOT _kopf MATCHES "/windows/[^/]+$")
      continue()
    endif()
    _namensraeume_lesen(${_kopf} _oeffnungen)
    if(_oeffnungen)
      list(GET _oeffnungen 0 _n)
      string(REGEX REPLACE "::.*$" "" _n "${_n}")
      if(NOT _n IN_LIST _namensraeume)
        list(APPEND _namensraeume ${_n})
        set(_namensraum_von_${_n} ${_s})
      endif()
    endif()
  endforeach()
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

# The folder an include's path (from the top of the tree) lies in: a program's folder for
# programs/<PROGRAM>/..., otherwise its first part.
function(_ordner_von pfad ergebnis)
  if(pfad MATCHES "^programs/[^/]+/")
    string(REGEX REPLACE "^(programs/[^/]+)/.*$" "\\1" _o "${pfad}")
  else()
    string(REGEX REPLACE "/.*$" "" _o "${pfad}")
  endif()
  set(${ergebnis} "${_o}" PARENT_SCOPE)
endfunction()

set(_fehler)
set(_kanten)
foreach(_eigen ${_ordner} ${_programme})
  _rang(${_eigen} _eigener_rang)
  set(_programm FALSE)
  if(_eigen MATCHES "^programs/")
    set(_programm TRUE)
  endif()
  file(GLOB_RECURSE _dateien ${QUELLE}/${_eigen}/*.h ${QUELLE}/${_eigen}/*.cpp)
  foreach(_datei ${_dateien})
    file(STRINGS ${_datei} _zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    file(RELATIVE_PATH _rel ${QUELLE} ${_datei})
    # A program's files are its windows and their wiring: they may include any window.
    set(_fenster ${_programm})
    if(_rel MATCHES "/windows/")
      set(_fenster TRUE)
    endif()
    get_filename_component(_eigener_unterordner ${_rel} DIRECTORY)
    list(FIND _unterschichten "${_eigener_unterordner}" _eigene_unterstufe)
    string(REGEX REPLACE "\\.[a-z]+$" "" _knoten "${_rel}")
    foreach(_zeile ${_zeilen})
      # The path from the top of the tree, and how the include wrote it where it differs.
      set(_wie "")
      if(_zeile MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(_geschrieben "${CMAKE_MATCH_1}")
        # A path that does not start with a folder of the tree is found beside the including
        # file, as the compiler looks there first.
        _ordner_von("${_geschrieben}" _erster)
        if(_geschrieben MATCHES "^\\.\\.?/" OR NOT _geschrieben MATCHES "/"
           OR NOT (_erster IN_LIST _ordner OR _erster IN_LIST _programme))
          cmake_path(SET _pfad NORMALIZE "${_eigener_unterordner}/${_geschrieben}")
          set(_wie " (written \"${_geschrieben}\")")
          if(_pfad MATCHES "^\\.\\./")
            list(APPEND _fehler "${_rel}: includes \"${_geschrieben}\", outside the source tree")
            continue()
          endif()
          _ordner_von("${_pfad}" _ziel)
          if(NOT _ziel STREQUAL _eigen AND NOT _pfad STREQUAL _geschrieben)
            _rang(${_ziel} _ziel_rang)
            if(_ziel_rang GREATER _eigener_rang OR _ziel MATCHES "^programs/")
              # Reported below as the include of a folder above it.
            else()
              list(APPEND _fehler "${_rel}: names ${_pfad} as \"${_geschrieben}\": an include of another folder names that folder (\"${_pfad}\")")
              continue()
            endif()
          endif()
        else()
          set(_pfad "${_geschrieben}")
        endif()
      elseif(_zeile MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
        set(_pfad "${CMAKE_MATCH_1}")
        _ordner_von("${_pfad}" _ziel)
        if(NOT _pfad MATCHES "/" OR NOT (_ziel IN_LIST _ordner OR _ziel IN_LIST _programme))
          continue()
        endif()
        set(_wie " (written <${_pfad}>)")
      else()
        continue()
      endif()
      # An include of a file of the same folder, its subfolders included (a program's folder
      # with its subfolders, a subsystem folder with windows/ and the others): an edge of that
      # folder's include graph.
      _ordner_von("${_pfad}" _ziel)
      string(REGEX REPLACE "\\.[a-z]+$" "" _nach "${_pfad}")
      if(_ziel STREQUAL _eigen AND NOT _nach STREQUAL _knoten
         AND NOT "${_knoten}>${_nach}" IN_LIST _bekannte_schleifen)
        list(APPEND _kanten "${_knoten}>${_nach}")
      endif()
      set(_zielfenster FALSE)
      if(_pfad MATCHES "^[^/]+/(.*/)?windows/")
        set(_zielfenster TRUE)
      endif()
      if(_zielfenster AND NOT _fenster)
        list(APPEND _fehler "${_rel}: logic includes a window header: ${_pfad}${_wie}")
        continue()
      endif()
      if(_ziel STREQUAL _eigen AND NOT _eigene_unterstufe EQUAL -1)
        get_filename_component(_ziel_unterordner ${_pfad} DIRECTORY)
        list(FIND _unterschichten "${_ziel_unterordner}" _ziel_unterstufe)
        if(_ziel_unterstufe GREATER _eigene_unterstufe)
          list(APPEND _fehler "${_rel}: ${_eigener_unterordner}/ includes ${_pfad}${_wie}, a folder above it")
        endif()
        continue()
      endif()
      if(_ziel STREQUAL _eigen OR NOT IS_DIRECTORY ${QUELLE}/${_ziel})
        continue()
      endif()
      _rang(${_ziel} _ziel_rang)
      if(_programm AND _ziel MATCHES "^programs/")
        list(APPEND _fehler "${_rel}: ${_eigen}/ includes ${_pfad}${_wie}, a file of another program")
      elseif(_ziel MATCHES "^programs/" OR _ziel_rang GREATER _eigener_rang)
        if(_fenster AND _zielfenster)
          list(APPEND _fehler "${_rel}: ${_eigen}/windows/ includes ${_pfad}${_wie}, a window of a folder above it")
        elseif(_fenster)
          list(APPEND _fehler "${_rel}: ${_eigen}/windows/ includes ${_pfad}${_wie}, a folder above it")
        else()
          list(APPEND _fehler "${_rel}: ${_eigen}/ includes ${_pfad}${_wie}, a folder above it")
        endif()
      endif()
    endforeach()
    if(_programm)
      # A program's own declarations stand in its own namespace: no namespace it opens, nor
      # any name of a nested one, is that of a folder's windows.
      _namensraeume_lesen(${_datei} _oeffnungen)
      foreach(_geschrieben ${_oeffnungen})
        string(REPLACE "::" ";" _namen "${_geschrieben}")
        foreach(_n ${_namen})
          if(_n IN_LIST _namensraeume)
            set(_wie "")
            if(NOT _geschrieben STREQUAL _n)
              set(_wie " (written ${_geschrieben})")
            endif()
            list(APPEND _fehler "${_rel}: ${_eigen}/ declares its own in the namespace ${_n}${_wie} of ${_namensraum_von_${_n}}/windows/: a program has a namespace of its own")
          endif()
        endforeach()
      endforeach()
      continue()
    endif()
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
message(STATUS "Layering kept in: ${_ordner};${_programme}")
