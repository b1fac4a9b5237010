/*
 * Provides the pieces a data window is assembled from and the steps it takes through its
 * recordset. Keyboard and mouse behaviour is added by event filters, each owned by the widget it
 * watches, so nothing has to be removed by hand. What differs between windows comes in as
 * functions: finding, choosing and filling a list, or permitting a key. The routines keep no state
 * of their own; the list's width, the panel's visibility and the recordset's position serve as the
 * state.
 */
#include "addresses/windows/datenfenster.h"

#include "foundation/fenstergeometrie.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/kleindialoge.h"
#include "platform/datenbank.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/fensterdienste.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace adressen {

namespace {

// Calls its function on a click (a press and release of the left button) on the widget.
class Klickfilter : public QObject {
public:
    Klickfilter(QObject* eltern, std::function<void()> klick) : QObject(eltern), klick_(std::move(klick)) {}
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
            klick_();
            return true;
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    std::function<void()> klick_;
};

// Enter, Up and Down in a text box of a data window.
class Feldtastenfilter : public QObject {
public:
    Feldtastenfilter(QObject* eltern, std::function<bool(bool)> erlaubt)
        : QObject(eltern), erlaubt_(std::move(erlaubt)) {}
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress) return QObject::eventFilter(ziel, ereignis);
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            int16_t code = 13;
            // Enter moves the focus without asking erlaubt_; that question is put for Up and Down
            // alone.
            if (eingabetaste_filtern(code) != 0) QApplication::beep();
            weiter(ziel, false);
            // Reporting the key as handled also keeps it from the dialog, where Enter would press
            // the default button.
            return true;
        }
        if (taste != Qt::Key_Up && taste != Qt::Key_Down) return QObject::eventFilter(ziel, ereignis);
        const bool hoch = taste == Qt::Key_Up;
        if (erlaubt_(hoch)) weiter(ziel, hoch);
        // Also swallowed when erlaubt_ refuses, so the text box itself does not get Up or Down.
        return true;
    }

private:
    // The focus moves on as Tab (zurueck: Shift+Tab) moves it.
    static void weiter(QObject* ziel, bool zurueck) {
        // The Tab event passes through this same filter again, which lets it through because Tab
        // is none of the keys handled here. It may live on the stack since sendEvent delivers it
        // before returning.
        QKeyEvent tab(QEvent::KeyPress, zurueck ? Qt::Key_Backtab : Qt::Key_Tab,
                      zurueck ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::sendEvent(ziel, &tab);
    }
    std::function<bool(bool)> erlaubt_;
};

constexpr int LISTE_SCHMAL = 2175;
// The limit lies a little above the narrow width, so a narrow list still counts as narrow if the
// conversion to pixels and back rounds. At 15 twips a pixel, 2175 twips are 145 pixels.
constexpr int LISTE_GRENZE = 2200;

void listenbreite_setzen(QFrame* kopf, QWidget* liste, int breite, bool breit) {
    liste->setFixedWidth(pixel_aus_twips(breite));
    kopf->setFrameShadow(breit ? QFrame::Raised : QFrame::Sunken);
}

void listenkopf_anbinden(QFrame* kopf, QWidget* liste, int breit) {
    kopf->setFrameShape(QFrame::Panel);
    kopf->setLineWidth(1);
    listenbreite_setzen(kopf, liste, LISTE_SCHMAL, false);
    kopf->installEventFilter(new Klickfilter(kopf, [kopf, liste, breit] {
        // The width before the click decides, and no flag is kept. A list at 2175 gives schmal
        // true and goes to breit with a raised header; the next click finds it above the limit and
        // returns it to 2175. breit therefore has to be at least 2200, or the list would never
        // switch back.
        const bool schmal = twips_aus_pixel(liste->width()) < LISTE_GRENZE;
        listenbreite_setzen(kopf, liste, schmal ? breit : LISTE_SCHMAL, schmal);
    }));
}

}  // namespace

void feldtasten_anbinden(QWidget* feld, std::function<bool(bool hoch)> erlaubt) {
    feld->installEventFilter(new Feldtastenfilter(feld, std::move(erlaubt)));
}

// The caller creates the list and hands it in; its object name and edit triggers are set here,
// while header and search box are created as children of fenster.
QLineEdit* listenspalte(QWidget* fenster, QVBoxLayout* spalte, const QString& kopfname, QAbstractItemView* liste,
                        int breit) {
    auto* kopf = new QLabel(QStringLiteral("Schlüssel"), fenster);
    kopf->setObjectName(kopfname);
    spalte->addWidget(kopf);
    liste->setObjectName(QStringLiteral("List1"));
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    spalte->addWidget(liste, 1);
    listenkopf_anbinden(kopf, liste, breit);
    auto* suche = new QLineEdit(fenster);
    suche->setObjectName(QStringLiteral("Text3"));
    spalte->addWidget(suche);
    return suche;
}

void schnellsuche_anbinden(QLineEdit* suche, std::function<int(const QString& text)> finden,
                           std::function<void(int platz)> waehlen, std::function<bool(const QString& text)> nachlesen) {
    // textEdited comes from typing only, not from setText, so a window can fill the box without
    // starting a search.
    QObject::connect(suche, &QLineEdit::textEdited, suche,
                     [suche, finden = std::move(finden), waehlen = std::move(waehlen),
                      nachlesen = std::move(nachlesen)](const QString& text) {
                         grundlage::schnellsuche_ausfuehren(suche, text, [&](const QString& t) -> std::optional<bool> {
                             const int platz = finden(t);
                             if (platz >= 0) waehlen(platz);
                             // True means there is nothing to report. Place 0 is a valid match,
                             // and an emptied box counts as found. nachlesen is reached only when
                             // finden returned -1 for a text that is not empty.
                             return platz >= 0 || t.isEmpty() || (nachlesen && nachlesen(t));
                         });
                     });
}

void listeneintrag_markieren(QListWidget* liste, int64_t nr) {
    int zeile = -1;
    // The first match ends the loop. For a negative nr it does not start at all, so zeile stays
    // -1, which clears the current row.
    for (int i = 0; nr >= 0 && i < liste->count() && zeile < 0; ++i)
        if (liste->item(i)->data(Qt::UserRole).toLongLong() == nr) zeile = i;
    // Holds back the list's signals until the function returns, so marking an entry does not act
    // like choosing it.
    const QSignalBlocker still(liste);
    liste->setCurrentRow(zeile);
}

void suchfeld_anbinden(QPushButton* suchen, QWidget* feld, QPushButton* komplett, std::function<void()> liste_fuellen) {
    QObject::connect(suchen, &QPushButton::clicked, feld, [feld] {
        feld->setVisible(!feld->isVisible());
        if (feld->isVisible()) feld->raise();
    });
    QObject::connect(komplett, &QPushButton::clicked, feld, [feld, liste_fuellen = std::move(liste_fuellen)] {
        warten_beginnen();
        feld->hide();
        liste_fuellen();
        warten_beenden();
    });
}

void suchbegriff_erfragen() { grundlage::suchbegriff_abfragen(Suchbegriff); }

void datenfehler_zeigen(const QString& text, int nummer, const QString& titel) {
    fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten :\r") + text, MB_KRITISCH, titel + zahl_text(nummer));
}

void datenfehler_zeigen(const Datenbankfehler& f, const QString& titel) { datenfehler_zeigen(f.text, f.nummer, titel); }

void zeile_aufsuchen(Recordset& r, int64_t nr) {
    // The requery is done only after a miss. A second miss is not reported, so a caller that
    // depends on the row has to check for itself.
    if (!r.gehe_zu(nr)) {
        r.neu_abfragen();
        r.gehe_zu(nr);
    }
}

Loeschergebnis datensatz_loeschen(Recordset& r, const Zeilenbild& gezeigt) {
    if (r.eof() || r.bof()) return Loeschergebnis::Nein;
    if (meldung_zeigen(QStringLiteral("Datensatz Löschen ?"), MB_JANEIN | MB_FRAGE, QStringLiteral("FRAGE")) !=
        ANTWORT_JA)
        return Loeschergebnis::Nein;
    // The place is noted before the deletion, while the row still has one. An error thrown while
    // deleting skips the repositioning.
    const int64_t platz = r.position();
    sperrwartend([&r, &gezeigt] { r.loeschen(gezeigt); });
    return loeschplatz_einnehmen(r, platz);
}

Loeschergebnis loeschplatz_einnehmen(Recordset& r, int64_t platz) {
    if (r.anzahl() == 0) {
        meldung_zeigen(QStringLiteral("Keine weiteren Datensätze vorhanden"), MB_KRITISCH, QStringLiteral("Hinweis"));
        return Loeschergebnis::Leer;
    }
    r.erster();
    // Counts forward from the first row. With five rows and place 2 deleted, two steps reach the
    // former fourth row, which now stands at place 2. With place 4 deleted, four steps run past
    // the remaining four rows, and letzter() goes back to place 3.
    for (int64_t i = 0; i < platz && !r.eof(); ++i) r.naechster();
    if (r.eof()) r.letzter();
    return Loeschergebnis::Ja;
}

}  // namespace adressen
