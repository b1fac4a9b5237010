/*
 * Builds the button bar of a data window, places and stores the window, and carries the shared
 * steps of finding, paging, storing and listing entries. A bar is laid down from a table of button
 * rows; two event filters owned by the bar then serve its function keys and the status line.
 * Searches run through schnellsuche_ausfuehren into schnellsuche_ergebnis_zeigen, which shares one
 * flag for the whole program about a miss notice standing in the status line. Moves of a recordset
 * pass through zeile_ansteuern, so a failed move leaves the old row current.
 */
#include "foundation/windows/datenfensterkit.h"

#include "foundation/einstellungsspeicher.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/schluesselsuche.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QModelIndex>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include <utility>

namespace grundlage {

namespace {

// The function keys of a bar: a key of the table clicks its button while the button is
// visible and usable.
class Funktionstasten : public QObject {
public:
    // Owned by eltern, the bar, although it is installed on the window: it goes together with the
    // buttons its table points to.
    Funktionstasten(QObject* eltern, QHash<int, QPushButton*> tasten) : QObject(eltern), tasten_(std::move(tasten)) {}
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress) return QObject::eventFilter(ziel, ereignis);
        // Only the key code is looked up, so F2 with Shift held counts as F2. A key outside the
        // table yields nullptr and travels on, which lets a second bar on the same window serve
        // its own keys.
        QPushButton* knopf = tasten_.value(static_cast<QKeyEvent*>(ereignis)->key());
        if (!knopf) return QObject::eventFilter(ziel, ereignis);
        // The key is swallowed even when the button is hidden or disabled, so nothing else in the
        // window reacts to it in that state.
        if (knopf->isVisible() && knopf->isEnabled()) knopf->click();
        return true;
    }

private:
    // Qt key code to button. The pointers are not owned; the buttons are children of the bar.
    QHash<int, QPushButton*> tasten_;
};

// The mouse over the bar itself, off its buttons, gives the status line back; a move over a
// button that reaches the bar leaves the button's own texts standing. The move goes no
// further: the window behind the bar does not take the texts back.
class Leistenstatus : public QObject {
public:
    using QObject::QObject;
    // The cast below holds only because the filter is installed on a widget, the bar. Events other
    // than mouse moves are let through untouched.
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::MouseMove) return false;
        auto* leiste = static_cast<QWidget*>(ziel);
        if (!leiste->childAt(static_cast<QMouseEvent*>(ereignis)->position().toPoint()))
            statuszeile_setzen(QString(), QString());
        return true;
    }
};

}  // namespace

Leistenknopf hinzufuegen_knopf(std::function<void()> aktion) {
    // The values fill Leistenknopf by position: name, caption, picture, status, help, key, action.
    // A field inserted in the struct shifts them all, here and in the two functions below.
    return {"neu",        "Hinzufüg.", "i_hinzuf",       "Ein neuer Datensatz wird hinzugefügt ...",
            "hinzufügen", Qt::Key_F2,  std::move(aktion)};
}

Leistenknopf aendern_knopf(std::function<void()> aktion) {
    return {"Command3D3", "Ändern",   "i_aender",       "Ein Datensatz wird geändert ...",
            "Ändern",     Qt::Key_F3, std::move(aktion)};
}

Leistenknopf loeschen_knopf(std::function<void()> aktion) {
    return {"löschen", "Löschen",  "i_loesch",       "Ein Datensatz wird gelöscht ...",
            "löschen", Qt::Key_F4, std::move(aktion)};
}

QPushButton* Knopfleiste::knopf(const QString& name) const {
    // A linear search; with two buttons of the same object name the first in table order wins.
    for (QPushButton* k : knoepfe)
        if (k->objectName() == name) return k;
    return nullptr;
}

Knopfleiste knopfleiste_anlegen(QWidget* fenster, QBoxLayout* aufbau, const QString& leistenname,
                                const QList<Leistenknopf>& knoepfe) {
    Knopfleiste l;
    l.leiste = new QWidget(fenster);
    l.leiste->setObjectName(leistenname);
    // Without tracking Qt reports moves only while a mouse button is held, and Leistenstatus would
    // not see the pointer passing over the bar.
    l.leiste->setMouseTracking(true);
    l.leiste->installEventFilter(new Leistenstatus(l.leiste));
    auto* reihe = new QHBoxLayout(l.leiste);
    reihe->setContentsMargins(0, 0, 0, 0);
    aufbau->addWidget(l.leiste);
    QHash<int, QPushButton*> tasten;
    for (const Leistenknopf& k : knoepfe) {
        const QString text = QString::fromUtf8(k.text);
        auto* b = new QPushButton(text, l.leiste);
        b->setObjectName(QString::fromUtf8(k.name));
        // In a dialog Qt makes push buttons auto-default, and Enter in an input field could then
        // press one of them.
        b->setAutoDefault(false);
        knopfplatz_halten(b);
        eingabetaste_drueckt_knopf(b);
        // Picture, status and help are tested by their first character, so a table row must give
        // an empty string for none, not a null pointer.
        if (*k.bild) knopf_einkleiden(b, QString::fromUtf8(k.bild), text);
        if (*k.status || *k.hilfe) statushilfe_anbinden(b, QString::fromUtf8(k.status), QString::fromUtf8(k.hilfe));
        // If two rows name the same key, the later one takes it over.
        if (k.taste) tasten.insert(k.taste, b);
        // With fenster as the context object the connection ends when the window is destroyed, so
        // an action may capture the window.
        if (k.aktion) QObject::connect(b, &QPushButton::clicked, fenster, k.aktion);
        reihe->addWidget(b);
        l.knoepfe << b;
    }
    // The stretch takes up the spare width and keeps the buttons together at the left.
    reihe->addStretch();
    // The filter sits on the window, not the bar, because a key the focused control ignores is
    // passed up to its parents and arrives there.
    if (!tasten.isEmpty()) fenster->installEventFilter(new Funktionstasten(l.leiste, std::move(tasten)));
    return l;
}

void datenfenster_platzieren(QWidget* fenster, const QString& name, int breite, int hoehe, bool mittig) {
    // The designed size, or what the window's controls need at least.
    if (breite > 0 && hoehe > 0)
        fenster->resize(QSize(pixel_aus_twips(breite), pixel_aus_twips(hoehe)).expandedTo(fenster->minimumSizeHint()));
    // Needs the width set above, so the resize has to come first. This is the default place, which
    // the stored geometry applied next may replace.
    fenster->move(pixel_aus_twips(Bildschirmmitte) - fenster->width() / 2, pixel_aus_twips(1040));
    fenstergeometrie_anwenden(fenster, name);
    if (!mittig || fenster->isMaximized()) return;
    // Works on the frame, title bar included, and on the area free of task bars. A frame of 800 x
    // 600 on a free area of 1920 x 1040 at the origin goes to 560, 220.
    const auto zentrieren = [](QWidget* w) {
        if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
            QRect lage = w->frameGeometry();
            lage.moveCenter(schirm->availableGeometry().center());
            w->move(lage.topLeft());
        }
    };
    zentrieren(fenster);
    // Its controls may make it larger when it is shown: centred again with that size, so that
    // a tall window does not run off the bottom of the screen.
    if (!fenster->isVisible())
        beim_ersten_zeigen(fenster, [zentrieren](QWidget* w) {
            // Asked again because the window may have been maximised between this call and its
            // first showing.
            if (!w->isMaximized()) zentrieren(w);
        });
}

void uebergabeknoepfe_anbieten(const QList<QWidget*>& knoepfe, bool an, const QString& statustext) {
    // Empty while the buttons are usable, which also clears a tooltip left from the disabled
    // state.
    const QString warum =
        an ? QString()
           : QStringLiteral(
                 "Keine Übergabe: es wartet kein Dokument auf einen Eintrag. Übergeben wird, wenn das "
                 "Fenster zur Auswahl geöffnet wurde (z.B. mit \"Artikel\", \"Jumbo\" oder \"Zeit\" "
                 "im Arbeitsblatt).");
    for (QWidget* knopf : knoepfe) {
        if (!knopf) continue;
        knopf->setEnabled(an);
        knopf->setToolTip(warum);
    }
    // Only the first button carries the status text; the others explain themselves by tooltip
    // alone. Null entries are allowed in the list, the first place included.
    if (!knoepfe.isEmpty() && knoepfe.constFirst())
        statushilfe_ersetzen(knoepfe.constFirst(), an ? statustext : warum, QStringLiteral("Übergabe"));
}

void datenfenster_lage_sichern(const QWidget* fenster, const QString& name) {
    // A maximised or minimised window has no place worth keeping, so only its state is written: 2
    // for maximised, 1 for minimised. A window that is both counts as maximised.
    if (!fenster->isMaximized() && !fenster->isMinimized()) {
        fenstergeometrie_sichern(fenster, name);
        return;
    }
    ini_schreiben(QStringLiteral("Fenster"), name + QStringLiteral("_WindowState"),
                  zahl_text(fenster->isMaximized() ? 2 : 1), QStringLiteral("ZELVO_K.INI"));
}

namespace {
// The status line holds the notice of a quick find that found nothing.
bool schnellsuche_meldet = false;
// The key under which the note at a box is shown, hidden and looked up; the three calls must use
// the same one.
const QString SCHNELLSUCHHINWEIS = QStringLiteral("Schnellsuchhinweis");
}  // namespace

void schnellsuche_ergebnis_zeigen(QWidget* box, const QString& text, bool gefunden) {
    if (!gefunden) {
        const QString hinweis = schnellsuche_ohne_treffer_text(text);
        statuszeile_setzen(hinweis, QString());
        schnellsuche_meldet = true;
        // The main window's status line may lie behind the window the user types in: the
        // note stands at the box as well.
        boxhinweis_zeigen(box, SCHNELLSUCHHINWEIS, hinweis);
        return;
    }
    boxhinweis_verbergen(box, SCHNELLSUCHHINWEIS);
    // The status line is emptied only if a miss wrote to it, so a hit does not wipe other texts.
    // The flag is not kept per box: a hit in one window also clears the notice of a miss in
    // another.
    if (std::exchange(schnellsuche_meldet, false)) statuszeile_setzen(QString(), QString());
}

QLabel* schnellsuchhinweis(const QWidget* box) { return boxhinweis(box, SCHNELLSUCHHINWEIS); }

void schnellsuche_ausfuehren(QWidget* box, const QString& text,
                             const std::function<std::optional<bool>(const QString& text)>& suchen) {
    std::optional<bool> gefunden = suchen(text);
    if (!gefunden) return;
    // The second lookup runs only after a miss and only if trimming changed the text: "Meier " is
    // tried again as "Meier", while blanks alone or "* " are not.
    if (const QString ohne = rechts_trimmen(text);
        !*gefunden && ohne != text && !ohne.isEmpty() && ohne != QLatin1String("*")) {
        gefunden = suchen(ohne);
        if (!gefunden) return;
    }
    // Passes the text as typed, not the trimmed one, so a miss notice is made from what the user
    // sees in the box.
    schnellsuche_ergebnis_zeigen(box, text, *gefunden);
}

void zeile_ansteuern(Recordset& r, const std::function<void()>& bewegen) {
    // Taken before the move, as it is the only way back once bewegen has changed r.
    const Recordset::Platz vorher = r.platz();
    try {
        bewegen();
        // Called for its read, not its result: a row that cannot be fetched fails here, inside the
        // try, and not later when the window fills its inputs.
        r.vorhanden();
    } catch (...) {
        r.zurueck(vorher);
        throw;
    }
}

void zeile_blaettern(Recordset& r, int richtung) {
    zeile_ansteuern(r, [&r, richtung] {
        if (richtung == -2) {
            r.erster();
        } else if (richtung == 2) {
            r.letzter();
            // A move to the last row that still ends behind the rows falls back to the first.
            if (r.eof()) r.erster();
        } else if (r.eof() || r.bof()) {
            r.erster();
        } else if (richtung > 0) {
            // Stepping off the end is undone: on row 3 of 3 the next step reaches eof and letzter
            // returns to row 3. The branch below does the same at the start.
            r.naechster();
            if (r.eof()) r.letzter();
        } else {
            r.vorheriger();
            if (r.bof()) r.erster();
        }
    });
}

std::optional<Zeilenergebnis> eintrag_speichern(Recordset& r, bool neu, const QString& feld, const QString& schluessel,
                                                const std::function<Zeilenergebnis()>& speichern,
                                                QWidget* schluesselbox) {
    if (!neu) return sperrwartend(speichern);
    // The question is asked outside the store's transaction, so no other program waits for
    // the answer.
    if (auto e = neuen_schluessel_speichern(r, feld, schluessel, speichern)) return e;
    if (meldung_zeigen(schluessel_doppelt_frage(schluessel), MB_JANEIN | MB_FRAGE | MB_ZWEITER_STANDARD,
                       QStringLiteral("FRAGE")) != ANTWORT_JA) {
        if (schluesselbox) schluesselbox->setFocus();
        return std::nullopt;
    }
    try {
        return sperrwartend(speichern);
    } catch (const Laufzeitfehler& f) {
        // An error after Yes becomes an ordinary outcome with its number and text, so the caller
        // reports it like a refused store.
        Zeilenergebnis e;
        e.nummer = f.nummer;
        e.text = f.text;
        return e;
    }
}

void liste_fuer_naechsten_eintrag(QAbstractItemView* liste, int platz) {
    // Qt keeps the current entry and the selection apart, so both have to be cleared.
    liste->setCurrentIndex(QModelIndex());
    liste->clearSelection();
    const QAbstractItemModel* modell = liste->model();
    // Scrolling brings the row into sight without choosing it. A platz of -1, or one beyond a list
    // that has become shorter, is ignored.
    if (modell && modell->rowCount() > 20 && platz >= 0 && platz < modell->rowCount())
        liste->scrollTo(modell->index(platz, 0));
}

void liste_nach_speichern(QAbstractItemView* liste, int platz, int64_t nr, bool hinzugefuegt,
                          const std::function<void(int platz)>& waehlen) {
    const QAbstractItemModel* modell = liste->model();
    if (!hinzugefuegt && modell && modell->rowCount() > 20) {
        if (nr >= 0) {
            // The stored row may have moved in the reread list: with key 42 now at row 12, platz 7
            // becomes 12. The value is wrapped as qlonglong for the comparison with the item data;
            // a negative nr skips the search.
            const QModelIndexList treffer = modell->match(modell->index(0, 0), Qt::UserRole,
                                                          QVariant::fromValue<qlonglong>(nr), 1, Qt::MatchExactly);
            if (!treffer.isEmpty()) platz = treffer.first().row();
        }
        if (platz >= 0 && platz < modell->rowCount()) {
            waehlen(platz);
            return;
        }
    }
    liste_fuer_naechsten_eintrag(liste, platz);
}

QString keine_zeile_zum_aendern_text() {
    return QStringLiteral(
        "Es ist kein Eintrag zum Ändern angezeigt. Bitte einen Eintrag aus der Liste wählen "
        "oder die Eingabe mit \"Hinzufüg.\" als neuen Eintrag speichern.");
}

QString keine_zeile_zum_loeschen_text() {
    return QStringLiteral("Es ist kein Eintrag zum Löschen angezeigt. Bitte den Eintrag aus der Liste wählen.");
}

bool zeile_zum_aendern_gezeigt(bool gezeigt, QWidget* box) {
    if (gezeigt) return true;
    meldung_zeigen(keine_zeile_zum_aendern_text(), MB_KRITISCH, QStringLiteral("Problem"));
    // The box is optional; without one the focus stays where the message left it.
    if (box) box->setFocus();
    return false;
}

bool zeile_zum_loeschen_gezeigt(bool gezeigt) {
    if (gezeigt) return true;
    meldung_zeigen(keine_zeile_zum_loeschen_text(), MB_KRITISCH, QStringLiteral("Problem"));
    return false;
}

}  // namespace grundlage
