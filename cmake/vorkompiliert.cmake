# Precompiled headers: the Qt, standard and gtest headers that nearly every batch includes are
# read once per build instead of parsed once per batch. Three sets, each made once by a small
# target of its own and taken over by every target of its kind: the logic (Qt Core), the windows
# and programs (Qt Widgets) and the tests (Qt Widgets and gtest).
# Clang loads a precompiled header lazily: the test build on two cores takes half the time. GCC
# loads the whole file (about 190 MB here) into every batch, which made its build slower, not
# faster, so the option is on for Clang only by default.
# Sources still include what they use themselves: configure with -DZELVO_PCH=OFF to check that.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(_pch_vorgabe ON)
else()
  set(_pch_vorgabe OFF)
endif()
option(ZELVO_PCH "precompiled Qt, standard and gtest headers" ${_pch_vorgabe})

set(ZELVO_PCH_LOGIK
  <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <map> <memory> <optional> <set> <string>
  <utility> <vector>
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QRegularExpression> <QSet>
  <QString> <QStringList> <QVariant>)
set(ZELVO_PCH_FENSTER ${ZELVO_PCH_LOGIK}
  <QAction> <QApplication> <QCheckBox> <QCloseEvent> <QComboBox> <QDialog> <QFont> <QFrame> <QGridLayout>
  <QGroupBox> <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMainWindow>
  <QMdiArea> <QMdiSubWindow> <QMenu> <QMenuBar> <QMessageBox> <QMouseEvent> <QPainter> <QPlainTextEdit>
  <QPointer> <QPushButton> <QRadioButton> <QScreen> <QStatusBar> <QTableView> <QTableWidget> <QTimer>
  <QToolBar> <QTreeView> <QVBoxLayout> <QWidget>)
set(ZELVO_PCH_TEST ${ZELVO_PCH_FENSTER} <QTemporaryDir> <QProcess> <gtest/gtest.h>)

if(ZELVO_PCH)
  set(_leer ${CMAKE_BINARY_DIR}/zelvo_pch_leer.cpp)
  file(CONFIGURE OUTPUT ${_leer} CONTENT "// The precompiled headers' own translation unit.\n")
  add_library(zelvo_pch_logik STATIC ${_leer})
  target_link_libraries(zelvo_pch_logik PRIVATE Qt6::Core zelvo_warnungen)
  target_precompile_headers(zelvo_pch_logik PRIVATE ${ZELVO_PCH_LOGIK})
  add_library(zelvo_pch_fenster STATIC ${_leer})
  target_link_libraries(zelvo_pch_fenster PRIVATE Qt6::Widgets zelvo_warnungen)
  target_precompile_headers(zelvo_pch_fenster PRIVATE ${ZELVO_PCH_FENSTER})
endif()

# Takes over the precompiled headers of a set (logik, fenster or test) for a target.
function(zelvo_vorkompiliert name art)
  if(ZELVO_PCH AND TARGET zelvo_pch_${art})
    target_precompile_headers(${name} REUSE_FROM zelvo_pch_${art})
  endif()
endfunction()

# The tests' set needs gtest, which is looked for with the tests.
function(zelvo_vorkompiliert_tests)
  if(ZELVO_PCH)
    set(_leer ${CMAKE_BINARY_DIR}/zelvo_pch_leer.cpp)
    add_library(zelvo_pch_test STATIC ${_leer})
    target_link_libraries(zelvo_pch_test PRIVATE Qt6::Widgets GTest::gtest zelvo_warnungen)
    target_precompile_headers(zelvo_pch_test PRIVATE ${ZELVO_PCH_TEST})
  endif()
endfunction()
