#pragma once
// A control of a window found by its object name, as the window tests drive it; a missing
// control is a test failure (and a null pointer).
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

template <class T>
T* kind(QWidget& fenster, const char* name) {
    T* k = fenster.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}
