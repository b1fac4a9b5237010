#pragma once
// Where the words of a number box stand: whole inside the box's window, tall enough for every
// line of their text, and over no other control of the window, at every size and font of it.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <functional>

// Whether the widget only holds others (a page, a frame, a group of pages, the window): a plain
// widget of one of those kinds that holds a visible widget. Every other widget shows something
// of its own that words laid over it would hide.
inline bool haelt_nur(const QWidget* w) {
    static const QStringList behaelter = {QStringLiteral("QWidget"), QStringLiteral("QFrame"),
                                          QStringLiteral("QStackedWidget"), QStringLiteral("QGroupBox")};
    if (!behaelter.contains(QString::fromLatin1(w->metaObject()->className()))) return false;
    for (const QWidget* k : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (k->isVisible() && !k->isWindow()) return true;
    return false;
}

// The widget's place in the window.
inline QRect hinweislage_platz(const QWidget* w, const QWidget* fenster) {
    return QRect(w->mapTo(fenster, QPoint(0, 0)), w->size());
}

// The words stand beside the box (the combo or spin box whose edit it is, where it is one): the
// gap between them is at most a few pixels.
inline ::testing::AssertionResult hinweis_neben(const QLabel* hinweis, const QWidget* box) {
    const QWidget* fenster = hinweis->parentWidget();
    if (qobject_cast<const QComboBox*>(box->parentWidget()) ||
        qobject_cast<const QAbstractSpinBox*>(box->parentWidget()))
        box = box->parentWidget();
    const QRect platz = hinweislage_platz(hinweis, fenster), feld = hinweislage_platz(box, fenster);
    const int dx = std::max({0, feld.left() - platz.right(), platz.left() - feld.right()});
    const int dy = std::max({0, feld.top() - platz.bottom(), platz.top() - feld.bottom()});
    if (dx <= 8 && dy <= 8) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the words at " << platz.x() << "," << platz.y() << " " << platz.width()
                                         << "x" << platz.height() << " stand " << dx << "," << dy
                                         << " pixels from the box at " << feld.x() << "," << feld.y();
}

// The words lie whole inside the window and over no visible widget of it that shows something
// of its own; the failure names what they cover.
inline ::testing::AssertionResult hinweis_ganz(const QWidget* fenster, const QLabel* hinweis) {
    const QRect platz = hinweislage_platz(hinweis, fenster);
    if (!fenster->rect().contains(platz))
        return ::testing::AssertionFailure()
               << "not inside the window " << fenster->width() << "x" << fenster->height() << ": " << platz.x() << ","
               << platz.y() << " " << platz.width() << "x" << platz.height();
    if (hinweis->heightForWidth(hinweis->width()) > hinweis->height())
        return ::testing::AssertionFailure()
               << "cut: " << hinweis->height() << " of " << hinweis->heightForWidth(hinweis->width()) << " pixels";
    QStringList gedeckt;
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w == hinweis || !w->isVisible() || w->window() != hinweis->window() || w->isAncestorOf(hinweis) ||
            hinweis->isAncestorOf(w))
            continue;
        if (haelt_nur(w)) continue;
        const QRect r = hinweislage_platz(w, fenster);
        if (r.intersects(platz))
            gedeckt << QStringLiteral("%1 %2 at %3,%4 %5x%6")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height());
    }
    if (gedeckt.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the words at " << platz.x() << "," << platz.y() << " " << platz.width()
                                         << "x" << platz.height() << " cover "
                                         << gedeckt.join(QStringLiteral("; ")).toStdString();
}

// The smallest size the window allows: its least size, or where it sets none, the least its
// layout asks for.
inline QSize kleinste_fenstergroesse(const QWidget* fenster) {
    const QSize kleinst = fenster->minimumSize();
    return kleinst.isEmpty() ? fenster->minimumSizeHint().expandedTo(QSize(1, 1)) : kleinst;
}

// The check run on the window as it stands, at the smallest size it allows, and with an
// application font of 20 points as the window then stands and at its smallest size; the window
// gets back its size and the application its font.
inline void in_jeder_lage(QWidget* fenster, const std::function<void()>& pruefen) {
    const QFont schrift = QApplication::font();
    const QSize groesse = fenster->size();
    for (const bool gross : {false, true})
        for (const bool klein : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << (gross ? "20-point font, " : "") << (klein ? "smallest size" : "as shown"));
            if (gross) {
                QFont zwanzig = schrift;
                zwanzig.setPointSize(20);
                QApplication::setFont(zwanzig);
            }
            QApplication::processEvents();
            if (klein) fenster->resize(kleinste_fenstergroesse(fenster));
            QApplication::processEvents();
            pruefen();
            QApplication::setFont(schrift);
            QApplication::processEvents();
            fenster->resize(groesse);
            QApplication::processEvents();
        }
}
