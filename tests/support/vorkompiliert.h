#pragma once
// Precompiled once per test program: what nearly every test includes (GoogleTest, the Qt
// widgets the window tests drive, the runtime and the test support). Only headers of the
// layers every test program links.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "testhilfe.h"
