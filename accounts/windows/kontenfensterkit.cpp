/*
 * Supplies building blocks for the chart windows: a dressed button strip, filled lists and boxes,
 * the name lookup for a typed account, a month picker and a status line help. The fillers clear
 * their target and rebuild it from the global tables, so they hold no state and can be called
 * again after a change. List positions carry meaning for the callers, who turn them back into
 * lines or account numbers.
 */
#include "accounts/windows/kontenfensterkit.h"

#include "accounts/kontenports.h"
#include "accounts/kontenarten.h"
#include "accounts/kontoauswahl.h"
#include "accounts/nachbardienste.h"
#include "accounts/ust_erklaerung.h"
#include "books/buchen.h"
#include "books/kontodienste.h"
#include "books/windows/Form26.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"
#include "printing/windows/druckfensterhilfe.h"

#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

namespace konten {

QWidget* kontenleiste_anlegen(QWidget* fenster, const QList<Leistenknopf>& knoepfe, QList<QPushButton*>& erzeugt) {
    QStringList namen;
    for (const Leistenknopf& k : knoepfe) namen << QLatin1String(k.name);
    QWidget* leiste = druck::knopfleiste_anlegen(fenster, namen, erzeugt);
    for (qsizetype i = 0; i < knoepfe.size(); ++i) {
        // Qt makes push buttons in a dialog auto-default, so without this the Enter key in an
        // input field could press a button of the strip.
        erzeugt[i]->setAutoDefault(false);
        grundlage::knopf_einkleiden(erzeugt[i], QLatin1String(knoepfe[i].bild), knoepfe[i].text);
    }
    return leiste;
}

void strukturlisten_fuellen(QListWidget* einfach, QListWidget* komplex) {
    for (int s = 0; s < 2; ++s) {
        QListWidget* liste = s == 0 ? einfach : komplex;
        liste->clear();
        // Index 0 is the simple structure and index 1 the complex one, matching the choice of list
        // above.
        const Gliederung& g = Gliederungen.gliederung[static_cast<size_t>(s)];
        for (int i = 0; i <= g.letzte_zeile; ++i) {
            const KontenartSatz* z = g.zeile(i);
            if (z) liste->addItem((z->KOMMENTAR == 1 ? QStringLiteral("   ") : QString()) + z->TEXT);
        }
    }
}

QString kontoname_zur_eingabe(const QString& eingabe) {
    QString t = eingabe;
    // The test has to come first: the name is then read from the cell in Kontoposition, which is
    // meaningful only after an account was found.
    return konto_pruefen(t)
               ? Kontentabelle[static_cast<size_t>(Kontoposition.Klasse)][static_cast<size_t>(Kontoposition.Slot)]
                     .Namen1
               : QStringLiteral("?");
}

int kontenboxen_fuellen(QComboBox* a, QComboBox* b, const QString& erster, QStringList& nummern, int treffer,
                        int* treffer_b_zelle, int* treffer_b) {
    nummern.clear();
    a->clear();
    b->clear();
    a->addItem(erster);
    b->addItem(erster);
    int position = 0;
    if (treffer_b) *treffer_b = 0;
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
            // Only cells with Frei equal to 1 hold an account; the others are skipped in both
            // boxes and in nummern alike, which keeps entry i + 1 in step with nummern[i].
            if (k.Frei != 1) continue;
            a->addItem(kontotext_bilden(slot, klasse));
            b->addItem(kontotext_bilden(slot, klasse));
            nummern << text_fest(k.Nummer, 5);
            // The cell index is compared, not the entry position: with 331 slots a class, treffer
            // 664 means class 2, slot 2. The entry was just added, so count() - 1 is its position;
            // the first used account gets 1, since erster holds 0.
            if (klasse * SLOTS + slot == treffer) position = a->count() - 1;
            if (treffer_b && treffer_b_zelle && klasse * SLOTS + slot == *treffer_b_zelle) *treffer_b = b->count() - 1;
        }
    return position;
}

void ustliste_fuellen(QComboBox* box, bool nummern) {
    box->clear();
    box->addItem(QStringLiteral("- keine Zuordnung"));
    const auto& ust = ust_zeilen();
    // Starts at 1 because entry 0 is the text for no assignment; that makes the entry number equal
    // the line number.
    for (int i = 1; i < static_cast<int>(ust.size()); ++i)
        box->addItem((nummern ? QString::number(i) + QLatin1Char(' ') : QString()) +
                     text_fest(ust[static_cast<size_t>(i)].Zeilentext, UST_TEXTBREITE));
}

namespace {
class Kopierhilfe : public QObject {
public:
    Kopierhilfe(QObject* eltern, std::function<bool()> markiert) : QObject(eltern), markiert_(std::move(markiert)) {}
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::MouseMove) return false;
        if (markiert_())
            statuszeile_setzen(
                QStringLiteral("Vertauschen Sie das zuletzt angeklickte Konto mit dem vorherigen Konto ..."),
                QStringLiteral("Vertauschen"));
        else
            statuszeile_setzen(QStringLiteral("Ein Konto kann vom Platz umkopiert werden ..."),
                               QStringLiteral("Kopieren"));
        // False lets the event travel on, so the button still handles its mouse moves itself.
        return false;
    }

private:
    std::function<bool()> markiert_;
};
}  // namespace

void kopierhilfe_anbinden(QWidget* knopf, std::function<bool()> markiert) {
    // Without tracking, Qt delivers mouse moves only while a mouse button is held down, and the
    // help would not appear on mere hovering.
    knopf->setMouseTracking(true);
    // The button is the filter's parent and deletes it, so markiert must stay callable as long as
    // the button lives.
    knopf->installEventFilter(new Kopierhilfe(knopf, std::move(markiert)));
}

int16_t monat_waehlen() {
    if (!Kontenports.monatsdialog) return buecher::monatswahl_zeigen();
    ModalerDialog = -1;
    const int16_t monat = Kontenports.monatsdialog();
    ModalerDialog = 0;
    return monat;
}

Kontenplananzeige& kontenplananzeige() {
    // One object made on first call and shared by all callers, so a signal emitted by one window
    // reaches the slots another has connected.
    static Kontenplananzeige anzeige;
    return anzeige;
}

void nach_vorn(QWidget* fenster) { grundlage::fenster_nach_vorn(fenster); }

}  // namespace konten
