#pragma once
// A control of a window found by its object name, as the window tests drive it (a missing
// control is a test failure and a null pointer); a row of a table clicked; a key pressed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QTableView>
#include <QWidget>

template <class T>
T* kind(QWidget& fenster, const char* name) {
    T* k = fenster.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

// A click on row `zeile` (1 for the first) of a table view, in column `spalte`, as the mouse
// gives it: pressed and released over the cell, brought into view first.
inline void tabellenzeile_klicken(QTableView* tabelle, int zeile, int spalte = 6) {
    const QModelIndex i = tabelle->model()->index(zeile - 1, spalte);
    tabelle->scrollTo(i);
    const QPoint mitte = tabelle->visualRect(i).center();
    for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent klick(art, mitte, tabelle->viewport()->mapToGlobal(mitte), Qt::LeftButton,
                          art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tabelle->viewport(), &klick);
    }
}

// A double click on row `zeile` of a table view, as the mouse gives it: the click, then the
// second press as a double click and its release.
inline void tabellenzeile_doppelklicken(QTableView* tabelle, int zeile, int spalte = 6) {
    tabellenzeile_klicken(tabelle, zeile, spalte);
    const QPoint mitte = tabelle->visualRect(tabelle->model()->index(zeile - 1, spalte)).center();
    for (const QEvent::Type art : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent klick(art, mitte, tabelle->viewport()->mapToGlobal(mitte), Qt::LeftButton,
                          art == QEvent::MouseButtonDblClick ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tabelle->viewport(), &klick);
    }
}

// A key as the window system sends it to a control: pressed and released, with its text.
inline void taste_druecken(QWidget* w, int code, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent druck(QEvent::KeyPress, code, mod, text);
    QApplication::sendEvent(w, &druck);
    QKeyEvent los(QEvent::KeyRelease, code, mod, text);
    QApplication::sendEvent(w, &los);
}
