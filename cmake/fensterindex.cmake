# The index of the windows (class, caption, files, entry of the bookkeeping program's main
# menu), made from the sources.
#   cmake -DQUELLE=<source tree> -P cmake/fensterindex.cmake            writes docs/fenster.md
#   cmake -DQUELLE=<source tree> -DPRUEFEN=ON -P cmake/fensterindex.cmake   fails when it is not current
# A window is a class named Form... (or MDIForm1) declared in a windows/ folder or a program's
# folder; its caption is the first setWindowTitle with a literal after its constructor.
cmake_minimum_required(VERSION 3.22)
if(NOT QUELLE)
  message(FATAL_ERROR "QUELLE (the source tree) is not set")
endif()
get_filename_component(QUELLE "${QUELLE}" ABSOLUTE)
set(_ziel "${QUELLE}/docs/fenster.md")

# The main menu: every submenu's path, then the entries that open a window by its name.
file(READ "${QUELLE}/books/windows/MDIForm1.cpp" _menu)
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

# The windows, folder by folder.
set(_begleitordner articles article_sets projects calculation catalog_import letters service address_program launcher)
file(GLOB _koepfe RELATIVE "${QUELLE}" "${QUELLE}/*/windows/*.h" "${QUELLE}/programs/*/*.h")
list(SORT _koepfe)
set(_zeilen "")
foreach(_kopf IN LISTS _koepfe)
  file(READ "${QUELLE}/${_kopf}" _text)
  string(REGEX MATCHALL "\nclass (MDI)?[Ff]orm[A-Za-z0-9_]*[ \n]" _klassen "${_text}")
  if(NOT _klassen)
    continue()
  endif()
  get_filename_component(_ordner "${_kopf}" DIRECTORY)
  get_filename_component(_basis "${_kopf}" NAME_WE)
  file(GLOB _quellen "${QUELLE}/${_ordner}/*.cpp")
  list(SORT _quellen)
  foreach(_k IN LISTS _klassen)
    string(REGEX REPLACE "\nclass ([A-Za-z0-9_]+)[ \n]" "\\1" _klasse "${_k}")
    set(_titel "")
    set(_datei "")
    foreach(_q IN LISTS _quellen)
      file(READ "${_q}" _inhalt)
      string(FIND "${_inhalt}" "${_klasse}::${_klasse}(" _stelle)
      if(_stelle GREATER -1)
        file(RELATIVE_PATH _datei "${QUELLE}" "${_q}")
        string(SUBSTRING "${_inhalt}" ${_stelle} 6000 _rest)
        if(_rest MATCHES "setWindowTitle\\((QStringLiteral|QString::fromUtf8)\\(\"([^\"]*)\"")
          set(_titel "${CMAKE_MATCH_2}")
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
    string(REGEX REPLACE "/.*" "" _teil "${_kopf}")
    if(_teil IN_LIST _begleitordner)
      set(_menue "")
    else()
      set(_menue "${_menue_${_klasse}}")
    endif()
    string(APPEND _zeilen "| `${_klasse}` | ${_titel} | ${_dateien} | ${_menue} |\n")
  endforeach()
endforeach()

set(_inhalt "# The windows of the suite

Made from the sources by `cmake -DQUELLE=. -P cmake/fensterindex.cmake` (the build target
`fensterindex`); the test `Fensterindex.Aktuell` fails while this file is not current.
The caption is the one the window sets itself (empty: set at run time); the menu entry is
the bookkeeping program's main menu entry that opens the window by its name.

| Window | Caption | Files | Menu entry |
| --- | --- | --- | --- |
${_zeilen}")

if(PRUEFEN)
  set(_stand "")
  if(EXISTS "${_ziel}")
    file(READ "${_ziel}" _stand)
  endif()
  if(NOT _stand STREQUAL _inhalt)
    message(FATAL_ERROR "docs/fenster.md is not current: run cmake --build <build folder> --target fensterindex")
  endif()
  message(STATUS "docs/fenster.md is current")
else()
  file(WRITE "${_ziel}" "${_inhalt}")
endif()
