/*
 * Edits the two export structures held in the global Exportgliederung. gliederung() hands the
 * chosen one to the shared editor window by reference, so its lines are altered in place.
 * bilanzart_geklickt picks which of the two that is, and switching, loading or restoring the
 * default content refills the list. The flag geaendert_ is set through veraendert() and by
 * original(), and cleared by a successful load or save; ok() asks about saving only while it is
 * set.
 */
#include "accounts/windows/form64a.h"

#include "accounts/bilanzgliederung_druck.h"
#include "accounts/gliederungsdateien.h"
#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace konten {

form64a::form64a(QWidget* eltern)
    : Gliederungsfenster({QStringLiteral("form64a"), QStringLiteral("Export-Bilanzgliederung erstellen"),
                          QStringLiteral("Offene Posten-Buchung:"), true, QStringLiteral("SSOption4"),
                          QStringLiteral("kontroll1"), true},
                         eltern) {
    // Closing deletes the window, so it has to be created with new, and a pointer to it must not
    // be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    Command3D1->setText(QStringLiteral("Code"));
    Command3D1->setVisible(false);
    befehl8->setVisible(false);
    connect(befehl10, &QPushButton::clicked, this, [this] { speichern(false); });
    connect(Command3D1, &QPushButton::clicked, this, [this] { speichern(true); });

    statushilfe(befehl9, QStringLiteral("Eine Export-Gliederung wird geladen ..."), QStringLiteral("Laden"));
    statushilfe(befehl10, QStringLiteral("Die Export-Gliederung wird gespeichert ..."), QStringLiteral("Speichern"));
    statushilfe(SSFrame6, QString::fromUtf8("Wählen der Bilanzart ..."), QStringLiteral("Bilanzart"));
    statushilfe(SSFrame7, QStringLiteral("bisherige Aufstellung der Bilanz-Gliederung ..."),
                QStringLiteral("Bilanz-Ansicht"));
    statushilfe(SSFrame1, QString::fromUtf8("Gliederung für die Bilanz ..."), QStringLiteral("Gliederung"));
    statushilfe(SSFrame2, QStringLiteral("Wohin wird diese Kontenart abgeschlossen ?"), QString::fromUtf8("Abschluß"));
    statushilfe(SSFrame3, QStringLiteral("nähere Bestimmung einer Kontenart (Verb.,Ford.,Bank,Kasse,...)"),
                QStringLiteral("OP"));
    statushilfe(Frame3D1, QStringLiteral("optische Gliederung (einrücken) ..."), QStringLiteral("Gruppe"));
    statushilfe(Frame3D2, QStringLiteral("Kontenart berechnen ..."), QStringLiteral("Berechnung"));
    statushilfe(SSFrame5, QString::fromUtf8("nähere Informationen für eine Kontenart ..."), QStringLiteral("Info"));
    statushilfe(SSFrame4, QString(), QString());

    geaendert_ = false;
    grundlage::fenster_positionieren(this, 1, 0);
    // The three lists are matched by position, so button, picture and caption must keep the same
    // order in all of them.
    knoepfe_einkleiden({befehl1, befehl2, befehl3, befehl4, befehl7, befehl8, befehl9, befehl10},
                       {"i_ok", "i_hinzuf", "i_aender", "i_loesch", "i_drucke", "i_origin", "i_load", "i_save"},
                       {QStringLiteral("OK"), QString::fromUtf8("Hinzufüg."), QString::fromUtf8("Ändern"),
                        QString::fromUtf8("Löschen"), QStringLiteral("Drucken"), QStringLiteral("Original"),
                        QStringLiteral("Laden"), QStringLiteral("Speichern")});
    Exportgliederung.angezeigte_gliederung = 0;
    bilanzart_zeigen(0);
    // bilanzart_zeigen only sets the mark and triggers no click handler, so the handler is called
    // here to choose structure 0 and fill the list for the first time.
    bilanzart_geklickt(0);
    befehl4->setVisible(false);
    befehl3->setVisible(false);
    // Has to come after the controls exist, because only children present at this moment get the
    // key filter.
    tasten_vorab_filtern();
    setFixedSize(sizeHint());
}

// A stored value other than 1 selects structure 0, so the index stays within the two entries.
Gliederung& form64a::gliederung() {
    return Exportgliederung.gliederung[Exportgliederung.angezeigte_gliederung == 1 ? 1 : 0];
}

void form64a::ok() {
    if (geaendert_) {
        const int antwort =
            meldung_zeigen(QStringLiteral("Gliederung abspeichern ?"), MB_JANEIN, QStringLiteral("Gliederung"));
        if (antwort == ANTWORT_JA) speichern(false);
    }
    close();
}

void form64a::drucken() {
    // The structure being edited is printed, not the year's.
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck der Bilanz-Gliederung ..."));
    bilanzgliederung_drucken(ziel, gliederung(), Exportgliederung.angezeigte_gliederung == 1 ? 1 : 0);
}

void form64a::original() {
    const int antwort = meldung_zeigen(
        QString::fromUtf8("Wollen Sie die bestehende Gliederung löschen und durch die Original-Gliederung ersetzen ?"),
        MB_JANEIN + MB_FRAGE, QStringLiteral("Gliederung"));
    if (antwort != ANTWORT_JA) return;
    // The default content, made without touching the year's structures.
    const GliederungenSatz jahr = Gliederungen;
    // The default content is built in the global Gliederungen. The year's content is therefore
    // kept in jahr beforehand and put back only after the copy; both export structures are
    // replaced, not just the one shown.
    standardgliederung_anlegen();
    Exportgliederung.gliederung = Gliederungen.gliederung;
    Gliederungen = jahr;
    geaendert_ = true;
    liste_fuellen();
    verschieben_verbergen();
}

void form64a::laden() {
    // A cancelled or failed load keeps the changed flag: the edits are still unsaved.
    if (gliederung_importieren(this)) geaendert_ = false;
    liste_fuellen();
}

void form64a::bilanzart_geklickt(int option) {
    verschieben_verbergen();
    Exportgliederung.angezeigte_gliederung = static_cast<int16_t>(option == 1 ? 1 : 0);
    liste_fuellen();
}

bool form64a::speichern(bool text) {
    const QString gewaehlt = dateiauswahl_zeigen(this, 11, 2, Mandantenkontext.Mandantenordner);
    if (gewaehlt.isEmpty()) return false;
    // The last four characters are cut off before the export, so "abcd.xyz" is passed on as
    // "abcd". If nothing remains, no export runs and the result is false.
    const QString name = gliederungsdatei_name(gewaehlt).chopped(4);
    bool ok = false;
    if (!name.isEmpty()) ok = text ? gliederung_als_text_exportieren(name) : gliederung_exportieren(name);
    liste_fuellen();
    if (ok) geaendert_ = false;
    return ok;
}

}  // namespace konten
