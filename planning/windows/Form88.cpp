/*
 * Registers magazine subscriptions on top of the shared list window. The constructor describes the
 * window in an Aufbau record, has it built, reads the list and fills the grid. The overrides then
 * move one record at a time: gitterzeile into a grid row, eintrag_zeigen into the fields,
 * felder_uebernehmen from the fields back into a record. They address the fields by number, so
 * these numbers must agree with the field list in the constructor.
 */
#include "planning/windows/Form88.h"

#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/startschritte.h"
#include "planning/zeitschriften.h"
#include "platform/laufzeit.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace planung {

Form88::Form88(QWidget* eltern) : Listenfenster(eltern) {
    Aufbau a;
    a.fenstername = QStringLiteral("Form88");
    a.titel = QStringLiteral("Zeitschriften-Verwaltung");
    a.knopfvorsatz = QStringLiteral("befehl");
    a.knopftexte_nur_ok = true;
    a.ok_status = QStringLiteral("Das Zeitschriften-Modul wird beendet. Die Daten werden eventuell gesichert ...");
    a.ok_hilfe = QStringLiteral("Sichern");
    a.hinzu_status = QStringLiteral("Es wird ein neuer Datensatz hinzugefügt ...");
    a.gittername = QStringLiteral("gitter(0)");
    a.kopfzeile = {QStringLiteral(" Zeitschrift"), QStringLiteral("Verlag"), QStringLiteral("Betrag")};
    a.spaltenbreiten = {2500, 2167, 2000};
    a.summenname = QStringLiteral("label8");
    // The number in the name is the one the overrides use: "Text3" is read by zahl(3) and written
    // by text(3). The 300 of the remark is repeated as the cut in felder_uebernehmen; change both
    // together.
    a.felder = {{"Text1", QStringLiteral("Zeitschrift"), 40, Feldart::Text},
                {"Text2", QStringLiteral("Verlag"), 40, Feldart::Text},
                {"Text3", QStringLiteral("Betrag"), 15, Feldart::Zahl},
                {"Text4", QStringLiteral("Kd-Nr."), 25, Feldart::Text},
                {"Text5", QStringLiteral("Zeitraum von:"), 10, Feldart::Datum},
                {"Text6", QStringLiteral("bis:"), 10, Feldart::Datum},
                {"Text7", QStringLiteral("Bemerkung:"), 300, Feldart::Mehrzeilig}};
    a.mit_periode = true;
    a.grenztitel = QStringLiteral("zeitschriften-Eingabe");
    a.frage = QStringLiteral("Wollen Sie die Zeitschriften-Liste abspeichern ?");
    a.fragetitel = QStringLiteral("Zeitschriften");
    // The order matters: the fields and the grid must exist, and the list must have been read,
    // before gitter_fuellen shows it.
    aufbauen(a);
    dateipfad_ = zeitschriften_pfad();
    zeitschriften_lesen(Zeitschriften_Pfad, Dateinamen.Zeitschriften);
    gitter_fuellen();
}

// The grid shows the yearly amount and hands the same value back in betrag, whereas the field
// "Betrag" shows the amount of one payment period.
QStringList Form88::gitterzeile(int i, double& betrag) const {
    const ZeitschriftSatz& s = Zeitschriftenliste.Slots[size_t(i)];
    betrag = s.Jahresbetrag;
    return {s.Zeitschrift, s.Verlag, betrag_formatieren(s.Jahresbetrag, 0, 0, -1, 2)};
}

void Form88::eintrag_zeigen(int i) {
    const ZeitschriftSatz& s = Zeitschriftenliste.Slots[size_t(i)];
    text(1)->setText(s.Zeitschrift);
    text(2)->setText(s.Verlag);
    text(3)->setText(betrag_formatieren(s.Betrag, 1, -1, 0, 2));
    text(4)->setText(s.Kundennummer);
    datum_zeigen(5, s.Von);
    datum_zeigen(6, s.Bis);
    // The remark keeps its lines; the field shows them with its own line breaks.
    QString bemerkung = s.Bemerkung;
    bemerkung.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    mehrzeilig()->setPlainText(bemerkung);
    periode_setzen(s.Zahlperiode);
}

// Counterpart of eintrag_zeigen: a field added to one must be added to the other, or showing and
// storing a record would lose it.
void Form88::felder_uebernehmen(ZeitschriftSatz& s) const {
    s.Zeitschrift = text(1)->text();
    s.Verlag = text(2)->text();
    s.Betrag = zahl(3);
    s.Kundennummer = text(4)->text();
    datum_aus_feld(5, s.Von);
    datum_aus_feld(6, s.Bis);
    // The cut comes before the line breaks are widened, so a break counts as one character. A
    // remark of 300 characters with 10 breaks is stored with 310.
    QString bemerkung = mehrzeilig()->toPlainText().left(300);
    bemerkung.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    s.Bemerkung = bemerkung;
    s.Zahlperiode = int16_t(periode());
    // Derived, never typed: the amount of one period times the factor of that period. With a
    // factor of 12, an amount of 10.00 gives 120.00. It needs s.Betrag, which is set above.
    s.Jahresbetrag = s.Betrag * zahlperiode_faktor(periode());
}

Nebendateiliste<Form88::Liste, ZeitschriftSatz>& Form88::aenderungen() const { return zeitschriftenaenderungen(); }

}  // namespace planung
