#pragma once
// The choice of a list window as the user meets it: 12 entries K01 to K12, K05 clicked in the
// list, then "Neu" (or a new entry stored by "Hinzufüg." that moves the list) and another entry
// typed; "Ändern" and "Löschen" then show no stored entry and are refused in words, no stored
// entry changed or deleted, the typed boxes kept.
#include "testhilfe.h"

#include "foundation/windows/datenfensterkit.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

// A click on the entry i of a list as the mouse gives it, brought into view first.
inline void listenzeile_klicken(QAbstractItemView* liste, const QModelIndex& i) {
    liste->scrollTo(i);
    const QPoint mitte = liste->visualRect(i).center();
    for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent klick(art, mitte, liste->viewport()->mapToGlobal(mitte), Qt::LeftButton,
                          art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(liste->viewport(), &klick);
    }
}

// What the scenario needs of one window.
struct Listenwahlfenster {
    const char* name;
    // The entries' keys as stored, in their order.
    std::function<QStringList()> schluessel;
    // The list line of the entry with the key (for a tree: of its first line).
    std::function<int(const QString& schluessel)> zeile;
    const char* liste;          // the list's object name
    const char* schluesselbox;  // the box the key is typed into
    const char* neu;            // "Neu" ("" for a window without)
    const char* hinzufuegen;    // "Hinzufüg." ("" where a new entry does not move the list)
    const char* aendern;
    const char* loeschen;
    // Fills the boxes besides the key with what a stored entry needs (after "Hinzufüg." emptied them).
    std::function<void(QWidget& fenster)> ausfuellen;
};

inline QPushButton* listenwahl_knopf(QWidget& fenster, const char* name) {
    auto* k = fenster.findChild<QPushButton*>(QString::fromUtf8(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

inline QLineEdit* listenwahl_box(QWidget& fenster, const Listenwahlfenster& w) {
    auto* b = fenster.findChild<QLineEdit*>(QString::fromLatin1(w.schluesselbox));
    EXPECT_NE(b, nullptr) << w.schluesselbox;
    return b;
}

// K05 clicked, then (hinzufuegen false) "Neu" or (true) "A-NEU" stored by "Hinzufüg.", which
// stands before every K and moves them; then "NEU1" typed (with the other boxes filled) and
// "Ändern" and "Löschen" pressed. Both are refused in their words, the stored keys stay.
// gezeigt gives the messages shown so far.
using Gezeigte_meldungen = std::function<QList<GezeigteMeldung>()>;
inline void listenwahl_pruefen(QWidget& fenster, const Listenwahlfenster& w, bool hinzufuegen,
                               const Gezeigte_meldungen& gezeigt) {
    SCOPED_TRACE(std::string(w.name) + (hinzufuegen ? " nach Hinzufüg." : " nach Neu"));
    auto* liste = fenster.findChild<QAbstractItemView*>(QString::fromLatin1(w.liste));
    ASSERT_NE(liste, nullptr) << w.liste;
    QLineEdit* box = listenwahl_box(fenster, w);
    // In a tree (the transfer database) the entry is the first line below its key.
    QModelIndex eintrag = liste->model()->index(w.zeile(QStringLiteral("K05")), 0);
    if (liste->model()->hasChildren(eintrag)) eintrag = liste->model()->index(0, 0, eintrag);
    listenzeile_klicken(liste, eintrag);
    ASSERT_EQ(box->text().trimmed(), QStringLiteral("K05"));
    if (hinzufuegen) {
        box->selectAll();
        box->del();
        zeichen_tippen(box, QStringLiteral("A-NEU"));
        listenwahl_knopf(fenster, w.hinzufuegen)->click();
        ASSERT_TRUE(w.schluessel().contains(QStringLiteral("A-NEU")));
    } else {
        listenwahl_knopf(fenster, w.neu)->click();
    }
    const QStringList vorher = w.schluessel();
    if (w.ausfuellen) w.ausfuellen(fenster);
    box->selectAll();
    box->del();
    zeichen_tippen(box, QStringLiteral("NEU1"));
    for (const auto& [knopf, worte] : {std::pair(w.aendern, grundlage::keine_zeile_zum_aendern_text()),
                                       std::pair(w.loeschen, grundlage::keine_zeile_zum_loeschen_text())}) {
        SCOPED_TRACE(knopf);
        const qsizetype schon = gezeigt().size();
        listenwahl_knopf(fenster, knopf)->click();
        EXPECT_EQ(w.schluessel(), vorher);
        EXPECT_EQ(box->text(), QStringLiteral("NEU1"));
        const QList<GezeigteMeldung> neu = gezeigt().mid(schon);
        ASSERT_EQ(neu.size(), 1);
        EXPECT_EQ(neu[0].text, worte);
    }
}

// Both roads a window has: "Neu", and a "Hinzufüg." that moves the list; each in a window of
// its own that oeffnen gives.
inline void listenwahl_alle_wege(const Listenwahlfenster& w, const std::function<std::unique_ptr<QWidget>()>& oeffnen,
                                 const Gezeigte_meldungen& gezeigt) {
    for (const char* weg : {w.neu, w.hinzufuegen}) {
        if (!*weg) continue;
        std::unique_ptr<QWidget> f = oeffnen();
        f->show();
        listenwahl_pruefen(*f, w, weg == w.hinzufuegen, gezeigt);
    }
}

inline void listenwahl_alle_wege(const Listenwahlfenster& w, const std::function<std::unique_ptr<QWidget>()>& oeffnen,
                                 const Meldungsrecorder& meldungen) {
    listenwahl_alle_wege(w, oeffnen, Gezeigte_meldungen([&meldungen] { return meldungen.meldungen(); }));
}
