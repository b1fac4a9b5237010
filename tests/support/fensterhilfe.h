#pragma once
// Driving the print windows headless: a control by its name, a key, typed text, a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

template <typename T>
T* kind(QObject* fenster, const QString& name) {
    T* k = fenster->findChild<T*>(name);
    EXPECT_NE(k, nullptr) << name.toStdString();
    return k;
}

inline void taste(QWidget* ziel, int code, const QString& text = {}) {
    QKeyEvent druck(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &druck);
}

// Types the text key by key (a comma as the comma key), after clearing the box.
inline void tippen(QLineEdit* feld, const QString& text) {
    feld->clear();
    for (QChar c : text) taste(feld, c == QLatin1Char(',') ? Qt::Key_Comma : Qt::Key_A, QString(c));
}

inline void klicken(QWidget* w) {
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
}
