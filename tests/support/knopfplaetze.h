#pragma once
// Where the buttons of a window stand: a test runs what shows or hides some of them and sees
// that every button shown before and after stands where it stood, so no click lands on
// another button than the one that was there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMap>
#include <QPushButton>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>

// The places of the window's shown, named push buttons in the window, by name.
inline QMap<QString, QRect> knopfplaetze(QWidget& fenster) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QMap<QString, QRect> plaetze;
    for (QPushButton* k : fenster.findChildren<QPushButton*>())
        if (k->isVisibleTo(&fenster) && !k->objectName().isEmpty())
            plaetze.insert(k->objectName(), QRect(k->mapTo(&fenster, QPoint(0, 0)), k->size()));
    return plaetze;
}

// The places as text, one "name x,y wxh" after the other, for a message that shows them.
inline std::string knopfplaetze_text(const QMap<QString, QRect>& plaetze) {
    QStringList t;
    for (auto i = plaetze.cbegin(); i != plaetze.cend(); ++i)
        t << QStringLiteral("%1 %2,%3 %4x%5")
                 .arg(i.key())
                 .arg(i.value().x())
                 .arg(i.value().y())
                 .arg(i.value().width())
                 .arg(i.value().height());
    return t.join(QStringLiteral("; ")).toStdString();
}

// Runs aktion on the shown window: the buttons named in wechseln are shown after it and not
// before (or the other way round), and every button shown before and after keeps its place.
inline ::testing::AssertionResult knoepfe_bleiben_stehen(QWidget& fenster, const std::function<void()>& aktion,
                                                         const QStringList& wechseln) {
    if (!fenster.isVisible()) {
        fenster.show();
        QApplication::processEvents();
    }
    const QMap<QString, QRect> vorher = knopfplaetze(fenster);
    aktion();
    const QMap<QString, QRect> nachher = knopfplaetze(fenster);
    QStringList fehler;
    for (const QString& name : wechseln)
        if (vorher.contains(name) == nachher.contains(name)) fehler << name + QStringLiteral(" wechselt nicht");
    for (auto i = vorher.cbegin(); i != vorher.cend(); ++i) {
        if (!nachher.contains(i.key()) || nachher.value(i.key()) == i.value()) continue;
        const QRect a = i.value(), b = nachher.value(i.key());
        fehler << QStringLiteral("%1 von %2,%3 %4x%5 nach %6,%7 %8x%9")
                      .arg(i.key())
                      .arg(a.x())
                      .arg(a.y())
                      .arg(a.width())
                      .arg(a.height())
                      .arg(b.x())
                      .arg(b.y())
                      .arg(b.width())
                      .arg(b.height());
    }
    if (fehler.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fehler.join(QStringLiteral("; ")).toStdString();
}
