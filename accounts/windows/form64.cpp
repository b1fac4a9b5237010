/*
 * Lets the user edit, replace, import and print the balance sheet structure on top of the shared
 * Gliederungsfenster. On opening it records how the accounts refer to the structure, and on OK it
 * can apply that record to move the accounts to the new one. Steps that replace the whole
 * structure mark this in bezuege_ for the later transfer.
 */
#include "accounts/windows/form64.h"

#include "accounts/bilanzgliederung_druck.h"
#include "accounts/gliederungsdateien.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/hilfe.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"

#include <QPushButton>
#include <QRadioButton>

namespace konten {

form64::form64(QWidget* eltern)
    : Gliederungsfenster({QStringLiteral("form64"), QStringLiteral("Bilanzgliederung festlegen"),
                          QStringLiteral("Offene Posten-Buchung/Bilanzkennz."), false, QStringLiteral("ssoption4"),
                          QStringLiteral("Kontroll1"), false},
                         eltern) {
    setAttribute(Qt::WA_DeleteOnClose);
    statushilfe(befehl9, QStringLiteral("Es wird eine Export-Bilanzgliederung geladen ..."), QStringLiteral("Laden"));
    statushilfe(Command3D1, QStringLiteral("Es wird eine Vorgehensweise angezeigt ..."), QStringLiteral("Hilfe"));
    connect(Command3D1, &QPushButton::clicked, this, [] { hilfe_zeigen(6410); });

    grundlage::fenster_positionieren(this, 1, 0);
    knoepfe_einkleiden({befehl1, befehl2, befehl3, befehl4, befehl7, befehl8, befehl9, Command3D1},
                       {"i_ok", "i_hinzuf", "i_aender", "i_loesch", "i_drucke", "i_origin", "i_load", "i_hilfe"},
                       {QStringLiteral("OK"), QString::fromUtf8("Hinzufüg."), QString::fromUtf8("Ändern"),
                        QString::fromUtf8("Löschen"), QStringLiteral("Drucken"), QStringLiteral("Original"),
                        QStringLiteral("Laden"), QStringLiteral("Hilfe")});
    bilanzart_zeigen(aktive_gliederungsnummer());
    liste_fuellen();
    // Both buttons start hidden, as no line has been chosen yet.
    befehl4->setVisible(false);
    befehl3->setVisible(false);
    // Has to happen before the user can change anything, since the record must describe the
    // references to the old structure.
    kontenbezuege_merken();
    tasten_vorab_filtern();
    // Comes last, so the size hint takes in the dressed buttons and the filled list.
    setFixedSize(sizeHint());
}

void form64::kontenbezuege_merken() {
    warten_beginnen();
    bezuege_ = kontenbezuege_erfassen();
    warten_beenden();
}

// Applies the references recorded on opening, but only after a yes. The chart of accounts isn't
// saved here, which is why the closing message reminds the user to do so.
void form64::kontenplan_anpassen() {
    const int antwort = meldung_zeigen(QString::fromUtf8("Sollen die neue Gliederung dem Kontenplan angepaßt werden ?"),
                                       MB_JANEIN + MB_FRAGE, QStringLiteral("Bilanzgliederung"));
    if (antwort != ANTWORT_JA) return;
    warten_beginnen();
    kontenbezuege_anwenden(bezuege_);
    warten_beenden();
    meldung_zeigen(QStringLiteral("Die Übertragung ist nun beendet.") + QLatin1Char('\r') +
                       QString::fromUtf8("Sie müssen den Kontenplan nur noch sichern !"),
                   MB_OK + MB_INFORMATION, QStringLiteral("Bilanzgliederung"));
}

// The structure is saved even if the user declines to adapt the accounts. close comes last because
// the window deletes itself on closing.
void form64::ok() {
    kontenplan_anpassen();
    kontenarten_speichern();
    close();
}

void form64::drucken() {
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck der Bilanzgliederung ..."));
    bilanzgliederung_drucken(ziel);
}

void form64::original() {
    const int antwort = meldung_zeigen(
        QString::fromUtf8("Wollen Sie die bestehende Gliederung löschen und durch die Original-Gliederung ersetzen ?"),
        MB_JANEIN + MB_FRAGE, QStringLiteral("Gliederung"));
    if (antwort != ANTWORT_JA) return;
    standardgliederung_anlegen();
    // Both structures now count as replaced, which kontenbezuege_anwenden receives along with the
    // old references.
    bezuege_.ersetzt = {true, true};
    bilanzart_zeigen(aktive_gliederungsnummer());
    liste_fuellen();
    verschieben_verbergen();
}

void form64::laden() {
    // The mark is set only if a structure was really taken over; after a cancelled import the
    // recorded references stay as they were.
    if (gliederung_uebernehmen(this)) bezuege_.ersetzt = {true, true};
    liste_fuellen();
}

// The message only informs and offers no way back: the chosen option becomes the active structure
// in any case. It must be set before liste_fuellen, so that the list is filled for the new choice.
void form64::bilanzart_geklickt(int option) {
    meldung_zeigen(QStringLiteral("Achtung !") + QLatin1Char('\r') +
                       QString::fromUtf8("Beachten Sie, daß Sie bei einer Änderung der Gliederungsart, Ihre kompletten "
                                         "Konten auf die neue Kontenart umstellen müssen!"),
                   MB_OK + MB_INFORMATION, QStringLiteral("Info"));
    verschieben_verbergen();
    Gliederungen.aktive_gliederung = static_cast<int16_t>(option);
    liste_fuellen();
}

}  // namespace konten
