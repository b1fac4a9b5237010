# The index of the windows (class with its namespace, caption, files, the programs that link
# it, entry of the bookkeeping program's main menu), made from the sources. A window name
# declared twice in one namespace fails the index.
#   cmake -DQUELLE=<source tree> -P cmake/fensterindex.cmake            writes docs/fenster.md
#   cmake -DQUELLE=<source tree> -DPRUEFEN=ON -P cmake/fensterindex.cmake   fails when it is not current
# A window is a class declared in a windows/ folder or a program's folder that is named
# Form... (or MDIForm1) or derives from QDialog or QMainWindow, directly or through another
# window; its caption is the first setWindowTitle with a literal after its constructor, or
# for a main window on the companion shell the caption its constructor hands to the shell.
cmake_minimum_required(VERSION 3.22)
if(NOT QUELLE)
  message(FATAL_ERROR "QUELLE (the source tree) is not set")
endif()
get_filename_component(QUELLE "${QUELLE}" ABSOLUTE)

# The main menu: every submenu's path, then the entries that open a window by its name.
set(_menu "")
if(EXISTS "${QUELLE}/programs/ZELVO_NT/MDIForm1.cpp")
  file(READ "${QUELLE}/programs/ZELVO_NT/MDIForm1.cpp" _menu)
endif()
set(_pfad_nullptr "")
string(REGEX MATCHALL "QMenu\\* [A-Za-z0-9_]+ = menue\\([A-Za-z0-9_]+,[ \n]+QStringLiteral\\(\"[^\"]*\"\\),[ \n]+QStringLiteral\\(\"[^\"]*\"\\)"
       _menues "${_menu}")
foreach(_m IN LISTS _menues)
  string(REGEX REPLACE "QMenu\\* ([A-Za-z0-9_]+) = menue\\(([A-Za-z0-9_]+),[ \n]+QStringLiteral\\(\"[^\"]*\"\\),[ \n]+QStringLiteral\\(\"([^\"]*)\"\\)"
         "\\1;\\2;\\3" _teile "${_m}")
  list(GET _teile 0 _var)
  list(GET _teile 1 _eltern)
  list(GET _teile 2 _text)
  string(REPLACE "&" "" _text "${_text}")
  if(_pfad_${_eltern})
    set(_pfad_${_var} "${_pfad_${_eltern}} > ${_text}")
  else()
    set(_pfad_${_var} "${_text}")
  endif()
endforeach()
set(_eintraege "")
string(REGEX MATCHALL "fensterpunkt\\([A-Za-z0-9_]+,[ \n]+QStringLiteral\\(\"[^\"]*\"\\),[ \n]+QStringLiteral\\(\"[^\"]*\"\\),[ \n]+[0-9-]+,[ \n]+QStringLiteral\\(\"[A-Za-z0-9_]+\"\\)"
       _fensterpunkte "${_menu}")
string(REGEX MATCHALL "[^n]punkt\\([A-Za-z0-9_]+,[ \n]+QStringLiteral\\(\"[^\"]*\"\\),[ \n]+QStringLiteral\\(\"[^\"]*\"\\),[^;]*menuefenster_zeigen\\(QStringLiteral\\(\"[A-Za-z0-9_]+\"\\)"
       _punkte "${_menu}")
foreach(_p IN LISTS _fensterpunkte _punkte)
  string(REGEX REPLACE "^.*punkt\\(([A-Za-z0-9_]+),[ \n]+QStringLiteral\\(\"[^\"]*\"\\),[ \n]+QStringLiteral\\(\"([^\"]*)\"\\),.*QStringLiteral\\(\"([A-Za-z0-9_]+)\"\\)$"
         "\\1;\\2;\\3" _teile "${_p}")
  list(GET _teile 0 _var)
  list(GET _teile 1 _text)
  list(GET _teile 2 _fenster)
  string(REPLACE "&" "" _text "${_text}")
  if(_pfad_${_var})
    set(_text "${_pfad_${_var}} > ${_text}")
  endif()
  if(_menue_${_fenster})
    set(_menue_${_fenster} "${_menue_${_fenster}}; ${_text}")
  else()
    set(_menue_${_fenster} "${_text}")
  endif()
endforeach()

# The programs that link each library (cmake/verbindungen.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/verbindungen.cmake")
zelvo_verbindungen_lesen("${QUELLE}")

# The windows, folder by folder.
set(_begleitordner articles article_sets projects calculation catalog_import letters service launcher programs/ITEMO_NT
    programs/TASKV_NT programs/QUOTR_NT programs/SCRIV_NT programs/SERVI_NT programs/NEXAR_NT programs/LUMO_NT)
file(GLOB _koepfe RELATIVE "${QUELLE}" "${QUELLE}/*/windows/*.h" "${QUELLE}/programs/*/*.h")
list(SORT _koepfe)
# Every class with its first base, then the windows among them: the named ones and the
# classes of a window base, until no class is added.
set(_fenster "")
set(_abgeleitet "")
foreach(_kopf IN LISTS _koepfe)
  file(READ "${QUELLE}/${_kopf}" _text)
  string(REGEX MATCHALL "\nclass [A-Za-z0-9_]+( final)?[ \n]*:[ \n]*public [A-Za-z0-9_:]+" _erben "${_text}")
  foreach(_e IN LISTS _erben)
    string(REGEX REPLACE "\nclass ([A-Za-z0-9_]+)( final)?[ \n]*:[ \n]*public ([A-Za-z0-9_:]+)" "\\1;\\3" _teile "${_e}")
    list(GET _teile 0 _klasse)
    list(GET _teile 1 _basis_von)
    # A base of another folder is named with its namespace; the windows are known by class name.
    string(REGEX REPLACE "^.*::" "" _basis_von "${_basis_von}")
    set(_basis_${_klasse} "${_basis_von}")
    list(APPEND _abgeleitet "${_klasse}")
  endforeach()
endforeach()
set(_neu ON)
while(_neu)
  set(_neu OFF)
  foreach(_klasse IN LISTS _abgeleitet)
    if(NOT _klasse IN_LIST _fenster)
      set(_b "${_basis_${_klasse}}")
      if(_b STREQUAL "QDialog" OR _b STREQUAL "QMainWindow" OR _b IN_LIST _fenster OR _b MATCHES "^(MDI)?[Ff]orm")
        list(APPEND _fenster "${_klasse}")
        set(_neu ON)
      endif()
    endif()
  endforeach()
endwhile()
set(_zeilen "")
foreach(_kopf IN LISTS _koepfe)
  file(READ "${QUELLE}/${_kopf}" _text)
  string(REGEX MATCHALL "\nclass [A-Za-z0-9_]+[ \n]" _alle "${_text}")
  set(_klassen "")
  foreach(_k IN LISTS _alle)
    string(REGEX REPLACE "\nclass ([A-Za-z0-9_]+)[ \n]" "\\1" _klasse "${_k}")
    if(_klasse MATCHES "^(MDI)?[Ff]orm" OR _klasse IN_LIST _fenster)
      list(APPEND _klassen "${_k}")
    endif()
  endforeach()
  if(NOT _klassen)
    continue()
  endif()
  get_filename_component(_ordner "${_kopf}" DIRECTORY)
  get_filename_component(_basis "${_kopf}" NAME_WE)
  file(GLOB _quellen "${QUELLE}/${_ordner}/*.cpp")
  list(SORT _quellen)
  # The folder's namespace: the first named one the header opens, leaving out the blocks
  # that only declare classes of another folder's namespace.
  zelvo_namensraum("${_text}" _namensraum)
  if(_namensraum)
    set(_namensraum "${_namensraum}::")
  endif()
  string(REGEX REPLACE "/windows$" "" _bibliothek "${_ordner}")
  if(_ordner MATCHES "^programs/")
    set(_bei "${ZELVO_PROGRAMME_VON_${_ordner}}")
  else()
    set(_bei "${ZELVO_PROGRAMME_VON_${_bibliothek}_windows}")
  endif()
  list(JOIN _bei ", " _bei)
  foreach(_k IN LISTS _klassen)
    string(REGEX REPLACE "\nclass ([A-Za-z0-9_]+)[ \n]" "\\1" _klasse "${_k}")
    set(_name "${_namensraum}${_klasse}")
    if(DEFINED _kopf_von_${_name})
      message(FATAL_ERROR "The window ${_name} is declared twice: in ${_kopf_von_${_name}} and in ${_kopf}")
    endif()
    set(_kopf_von_${_name} "${_kopf}")
    set(_titel "")
    set(_datei "")
    foreach(_q IN LISTS _quellen)
      file(READ "${_q}" _inhalt)
      string(FIND "${_inhalt}" "${_klasse}::${_klasse}(" _stelle)
      if(_stelle GREATER -1)
        file(RELATIVE_PATH _datei "${QUELLE}" "${_q}")
        string(SUBSTRING "${_inhalt}" ${_stelle} 6000 _rest)
        # Only the class's own functions: another class's may set its own window's title.
        string(REGEX MATCHALL "\n[A-Za-z0-9_]+::" _funktionen "${_rest}")
        foreach(_f IN LISTS _funktionen)
          if(NOT _f STREQUAL "\n${_klasse}::")
            string(FIND "${_rest}" "${_f}" _ende)
            string(SUBSTRING "${_rest}" 0 ${_ende} _rest)
            break()
          endif()
        endforeach()
        if(_rest MATCHES "setWindowTitle\\((QStringLiteral|QString::fromUtf8)\\(\"([^\"]*)\"")
          set(_titel "${CMAKE_MATCH_2}")
        else()
          # A main window on the companion shell hands its caption to the shell's
          # constructor, as a literal or as a constant of its folder.
          string(FIND "${_rest}" "{" _rumpf)
          string(SUBSTRING "${_rest}" 0 ${_rumpf} _anfang)
          if(_anfang MATCHES "Begleithauptfenster\\([ \n]*(QStringLiteral|QString::fromUtf8)\\(\"([^\"]*)\"")
            set(_titel "${CMAKE_MATCH_2}")
          elseif(_anfang MATCHES "Begleithauptfenster\\([ \n]*([A-Za-z_][A-Za-z0-9_]*)[ \n]*,")
            set(_konstante "${CMAKE_MATCH_1}")
            file(GLOB _ordnerdateien "${QUELLE}/${_ordner}/*.h" "${QUELLE}/${_ordner}/*.cpp")
            list(SORT _ordnerdateien)
            foreach(_o IN LISTS _ordnerdateien)
              file(READ "${_o}" _oinhalt)
              if(_oinhalt MATCHES "[ \n]${_konstante} = (QStringLiteral|QString::fromUtf8)\\(\"([^\"]*)\"")
                set(_titel "${CMAKE_MATCH_2}")
                break()
              endif()
            endforeach()
          endif()
        endif()
        break()
      endif()
    endforeach()
    string(REPLACE "|" "\\|" _titel "${_titel}")
    set(_dateien "`${_kopf}`")
    if(_datei)
      set(_dateien "${_dateien}, `${_datei}`")
    endif()
    # The main menu is the bookkeeping program's: a companion program's window of the same
    # name is not opened by it.
    string(REGEX REPLACE "^(programs/[^/]+|[^/]+)/.*" "\\1" _teil "${_kopf}")
    if(_teil IN_LIST _begleitordner)
      set(_menue "")
    else()
      set(_menue "${_menue_${_klasse}}")
    endif()
    string(APPEND _zeilen "| `${_name}` | ${_titel} | ${_dateien} | ${_bei} | ${_menue} |\n")
  endforeach()
endforeach()

set(_inhalt "# The windows of the suite

Made from the sources by `cmake -DQUELLE=. -P cmake/fensterindex.cmake` (the build target
`fensterindex`); the test `Fensterindex.Aktuell` fails while this file is not current.
The caption is the one the window sets itself (empty: set at run time); the programs are
those that link the window; the menu entry is the bookkeeping program's main menu entry
that opens the window by its name.

| Window | Caption | Files | Programs | Menu entry |
| --- | --- | --- | --- | --- |
${_zeilen}")

zelvo_dokument_ablegen("${QUELLE}" fenster.md fensterindex "${_inhalt}")
