#pragma once
// What a menu entry or toolbar button does, seen from outside: the windows it shows (a
// modal one is noted and closed as soon as it comes up, so the entry returns), the
// message boxes it shows and the not-available notices it gives.
#include "foundation/meldungen.h"
#include "testhilfe.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <functional>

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
            if (a->menu()) gehen(a->menu(), pfad + a->text() + QLatin1Char('/'));
            else eintraege.append({pfad + a->text(), a});
        }
    };
    for (QAction* a : leiste->actions())
        if (a->menu() && a->isVisible()) gehen(a->menu(), a->text() + QLatin1Char('/'));
    return eintraege;
}
