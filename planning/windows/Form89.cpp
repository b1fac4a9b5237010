/*
 * Registers exemption orders on top of the shared list window, with the amount as typed being the
 * one listed. The constructor builds the window, reads the list and fills the grid; the overrides
 * carry one record between the list, the grid row and the numbered fields. The text Zusatz has no
 * visible field and travels through the hidden Combo1, so showing, taking over and clearing must
 * each include that box.
 */
#include "planning/windows/Form89.h"

#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/startschritte.h"
#include "planning/freistellungen.h"
#include "platform/laufzeit.h"

#include <QComboBox>
#include <QLineEdit>

namespace planung {

Form89::Form89(QWidget* eltern) : Listenfenster(eltern) {
    Aufbau a;
    a.fenstername = QStringLiteral("Form89");
    a.titel = QStringLiteral("Freistellungsanträge");
    a.knopfvorsatz = QStringLiteral("befehl");
    a.ok_status =
        QStringLiteral("Das Modul Freistellungsanträge wird beendet. Die Daten werden eventuell gesichert ...");
    a.hinzu_status = QStringLiteral("Es wird ein Datensatz hinzugefügt ...");
    a.gittername = QStringLiteral("gitter(0)");
    a.kopfzeile = {QStringLiteral("Bank"), QStringLiteral("Betrag")};
    a.spaltenbreiten = {4000, 2437};
    a.summenname = QStringLiteral("Label6");
    a.felder = {{"Text1", QStringLiteral("Bank"), 27, Feldart::Text},
                {"Text2", QStringLiteral("Konto"), 10, Feldart::Text},
                {"Text3", QStringLiteral("Betrag"), 15, Feldart::Zahl},
                {"Text4", QStringLiteral("letzte Änderung"), 10, Feldart::Datum},
                {"Text5", QStringLiteral("befristet bis"), 10, Feldart::Datum}};
    a.nach_aenderung_speichern = true;
    a.grenztitel = QStringLiteral("Freistellungen-Eingabe");
    a.frage = QStringLiteral("Wollen Sie die Freistellungen abspeichern ?");
    a.fragetitel = QStringLiteral("Freistellungen");
    aufbauen(a);
    // eintrag_zeigen, felder_uebernehmen and felder_leeren use Combo1 without a null check, so it
    // is created before the grid is filled.
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Must stay editable: setEditText works on the box's line edit and has no effect without one.
    Combo1->setEditable(true);
    Combo1->hide();
    dateipfad_ = freistellungen_pfad();
    freistellungen_lesen(Freistellungen_Pfad, Dateinamen.Freistellungen);
    gitter_fuellen();
}

QStringList Form89::gitterzeile(int i, double& betrag) const {
    const FreistellungSatz& s = Freistellungsliste.Slots[size_t(i)];
    betrag = s.Betrag;
    return {s.Bank, betrag_formatieren(s.Betrag, 0, 0, -1, 2)};
}

void Form89::eintrag_zeigen(int i) {
    const FreistellungSatz& s = Freistellungsliste.Slots[size_t(i)];
    text(1)->setText(s.Bank);
    text(2)->setText(s.Konto);
    text(3)->setText(zahl_text_ohne_blank(s.Betrag));
    datum_zeigen(4, s.Geaendert);
    datum_zeigen(5, s.Befristet);
    // Loads the hidden text along with the order. Otherwise felder_uebernehmen would write the
    // text of the order shown before into this one.
    Combo1->setEditText(s.Zusatz);
}

void Form89::felder_uebernehmen(FreistellungSatz& s) const {
    s.Bank = text(1)->text();
    s.Konto = text(2)->text();
    s.Betrag = zahl(3);
    datum_aus_feld(4, s.Geaendert);
    datum_aus_feld(5, s.Befristet);
    s.Zusatz = Combo1->currentText();
}

Nebendateiliste<Form89::Liste, FreistellungSatz>& Form89::aenderungen() const { return freistellungsaenderungen(); }

// The base class knows nothing of Combo1. Without the extra line, an order entered into emptied
// fields would inherit the Zusatz of the last one shown.
void Form89::felder_leeren() {
    Registerfenster::felder_leeren();
    Combo1->setEditText(QString());
}

}  // namespace planung
