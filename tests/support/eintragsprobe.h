#pragma once
// What a menu entry or toolbar button does, seen from outside: the windows it shows (a
// modal one is noted and closed as soon as it comes up, so the entry returns), the
// message boxes it shows and the not-available notices it gives.
#include "foundation/meldungen.h"
#include "platform/meldung.h"
#include "testhilfe.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <functional>
#include <initializer_list>

struct Eintragswirkung {
    QStringList fenster;  // object names of the windows shown, modal ones first
    int meldungen = 0;    // message boxes
    int nicht_verfuegbar = 0;
    bool etwas() const { return !fenster.isEmpty() || meldungen > 0 || nicht_verfuegbar > 0; }
};

class Eintragsprobe {
public:
    explicit Eintragsprobe(Meldungsrecorder& meldungen) : meldungen_(meldungen) {
        Dienstfenster d;
        d.funktion_fehlt_zeigen = [this] { ++nicht_verfuegbar_; };
        dienstfenster_setzen(d);
    }
    ~Eintragsprobe() { dienstfenster_setzen({}); }

    Eintragswirkung ausloesen(QAction* a) {
        return ausfuehren([a] { a->trigger(); });
    }
    // The entry with its first question answered No: neither a new document nor the end
    // of the program goes on.
    Eintragswirkung verneinend_ausloesen(QAction* a) {
        meldungen_.antworten({ANTWORT_NEIN});
        const Eintragswirkung w = ausloesen(a);
        meldungen_.antworten_verwerfen();
        return w;
    }
    Eintragswirkung ausfuehren(const std::function<void()>& aktion) {
        QSet<QWidget*> vorher;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) vorher.insert(w);
        const int meldungen_vorher = int(meldungen_.meldungen().size());
        const int fehlt_vorher = nicht_verfuegbar_;
        Eintragswirkung wirkung;
        QTimer wache;
        QObject::connect(&wache, &QTimer::timeout, &wache, [&wirkung] {
            if (QWidget* m = QApplication::activeModalWidget(); m && m->isVisible()) {
                wirkung.fenster << m->objectName();
                m->close();
            }
        });
        wache.start(5);
        aktion();
        QApplication::processEvents();
        wache.stop();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !vorher.contains(w) && !wirkung.fenster.contains(w->objectName()))
                wirkung.fenster << w->objectName();
        wirkung.meldungen = int(meldungen_.meldungen().size()) - meldungen_vorher;
        wirkung.nicht_verfuegbar = nicht_verfuegbar_ - fehlt_vorher;
        return wirkung;
    }
    // The windows this probe saw open closes again (each closes itself or is hidden).
    static void neue_fenster_schliessen(const QSet<QWidget*>& bleiben) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !bleiben.contains(w)) w->close();
        QApplication::processEvents();
    }
    static QSet<QWidget*> offene_fenster() {
        QSet<QWidget*> offen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) offen.insert(w);
        return offen;
    }

private:
    Meldungsrecorder& meldungen_;
    int nicht_verfuegbar_ = 0;
};

// Every entry of a menu bar that runs a command (submenus walked, separators left out),
// with its path of texts ("&Projekt/Drucken/Druckereinrichtung").
inline QList<QPair<QString, QAction*>> menueeintraege(QMenuBar* leiste) {
    QList<QPair<QString, QAction*>> eintraege;
    std::function<void(QMenu*, const QString&)> gehen = [&](QMenu* menue, const QString& pfad) {
        for (QAction* a : menue->actions()) {
            // Separators, and entries the user cannot reach (hidden or disabled), run nothing.
            if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
            if (a->menu())
                gehen(a->menu(), pfad + a->text() + QLatin1Char('/'));
            else
                eintraege.append({pfad + a->text(), a});
        }
    };
    for (QAction* a : leiste->actions())
        if (a->menu() && a->isVisible()) gehen(a->menu(), a->text() + QLatin1Char('/'));
    return eintraege;
}

// The buttons of a toolbar the user can press as entries "<prefix>/<object name>", appended to the list.
inline void werkzeugeintraege_anhaengen(QList<QPair<QString, QAction*>>& eintraege, QToolBar* leiste,
                                        const QString& vorsatz = QStringLiteral("Toolbar1")) {
    for (QAction* a : leiste->actions())
        if (!a->isSeparator() && a->isVisible() && a->isEnabled())
            eintraege.append({vorsatz + QLatin1Char('/') + a->objectName(), a});
}
// The paths of the entries.
inline QStringList eintragspfade(const QList<QPair<QString, QAction*>>& eintraege) {
    QStringList pfade;
    for (const auto& e : eintraege) pfade << e.first;
    return pfade;
}

// Opens the about box Form19a through a program's entry (modal or not), checks that it
// names the program, closes it with its OK button and lets its deletion run: afterwards no
// about box is left. Under the sanitizers this catches a box freed twice. versionsdatum,
// where given, receives the date of the version the box showed.
inline void infofenster_oeffnen_und_schliessen(const std::function<void()>& oeffnen, const QString& programmname,
                                               QString* versionsdatum = nullptr) {
    int gesehen = 0;
    QString titel;
    const auto schliessen = [&gesehen, &titel, versionsdatum] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form19a") && w->isVisible()) {
                ++gesehen;
                titel = w->windowTitle();
                if (auto* datum = w->findChild<QLabel*>(QStringLiteral("Label4")); datum && versionsdatum)
                    *versionsdatum = datum->text();
                if (auto* ok = w->findChild<QAbstractButton*>(QStringLiteral("Command1"))) ok->click();
            }
    };
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, &wache, schliessen);
    wache.start(5);
    oeffnen();
    schliessen();  // a box shown without its own event loop
    wache.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(gesehen, 1);
    EXPECT_EQ(titel, QStringLiteral("Info über ") + programmname);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == QLatin1String("Form19a") && w->isVisible());
}

// The entries of a main window: those of its menu bar, then the buttons of its toolbar.
inline QList<QPair<QString, QAction*>> hauptfenstereintraege(QMainWindow& fenster, QToolBar* leiste) {
    QList<QPair<QString, QAction*>> eintraege = menueeintraege(fenster.menuBar());
    werkzeugeintraege_anhaengen(eintraege, leiste);
    return eintraege;
}

// Runs every entry of a main window, its first question answered No, each after the windows
// the one before left open are closed: each must show something and leave the window open.
// The paths named must be among the entries; `danach` checks more after each entry.
inline void jeden_eintrag_pruefen(Eintragsprobe& probe, QMainWindow& fenster, QToolBar* leiste,
                                  const QSet<QWidget*>& bleiben, std::initializer_list<const char*> pfade_noetig,
                                  const std::function<void()>& danach = {}) {
    const QList<QPair<QString, QAction*>> eintraege = hauptfenstereintraege(fenster, leiste);
    const QStringList pfade = eintragspfade(eintraege);
    for (const char* p : pfade_noetig) ASSERT_TRUE(pfade.contains(QString::fromUtf8(p))) << p;
    for (const auto& [pfad, aktion] : eintraege) {
        SCOPED_TRACE(pfad.toStdString());
        Eintragsprobe::neue_fenster_schliessen(bleiben);
        const Eintragswirkung w = probe.verneinend_ausloesen(aktion);
        EXPECT_TRUE(w.etwas());
        EXPECT_TRUE(fenster.isVisible());
        if (danach) danach();
    }
    Eintragsprobe::neue_fenster_schliessen(bleiben);
}
