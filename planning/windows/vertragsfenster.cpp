/*
 * Fits the shared register window to the contract lists. The constructor describes the fields and
 * texts and loads the list; afterwards an entry travels from the list into the fields in
 * eintrag_zeigen and back in felder_uebernehmen, so both must use the same field numbers. art_
 * selects the list, its file and its changes throughout.
 */
#include "planning/windows/vertragsfenster.h"

#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "platform/laufzeit.h"

#include <QLineEdit>

namespace planung {

Vertragsfenster::Vertragsfenster(Vertragsart art, QWidget* eltern) : Listenfenster(eltern), art_(art) {
    const Vertragsregister& r = vertragsregister(art);
    Aufbau a;
    a.fenstername = r.Fenster;
    a.titel = r.Titel;
    a.knopfvorsatz = QStringLiteral("Befehl");
    a.ok_status = r.Okstatus;
    a.ok_hilfe = r.Okhilfe;
    a.hinzu_status = QStringLiteral("Es wird ein neuer Datensatz hinzugefügt ...");
    a.gittername = QStringLiteral("Gitter(0)");
    a.kopfzeile = {QStringLiteral("Versicherung"), QStringLiteral("Gesellschaft"), QStringLiteral("Beitrag/Jahr")};
    a.spaltenbreiten = {2500, 2167, 2000};
    a.summenname = QStringLiteral("Label8");
    a.felder = {{"Text1", r.Erstes_Feld, 80, Feldart::Text},  {"Text2", "Gesellschaft", 80, Feldart::Text},
                {"Text3", "Vertrags-Nr.", 80, Feldart::Text}, {"Text4", "Beitrag", 15, Feldart::Zahl},
                {"Text5", "Beginn", 10, Feldart::Datum},      {"Text6", "Ende", 10, Feldart::Datum}};
    a.mit_periode = true;
    a.nach_aenderung_speichern = true;
    a.grenztitel = r.Grenztitel;
    a.frage = QStringLiteral("Wollen Sie die Versicherungs-Liste abspeichern ?");
    a.fragetitel = r.Fragetitel;
    aufbauen(a);
    dateipfad_ = vertraege_pfad(art);
    vertraege_lesen(art, Versicherungen_Pfad, vertraege_basisname(art));
    // Last, because it needs the grid from aufbauen and the list just read. During construction
    // its virtual calls reach the overrides of this class and its bases, not those of a derived
    // window.
    gitter_fuellen();
}

QStringList Vertragsfenster::gitterzeile(int i, double& betrag) const {
    const VertragSatz& s = vertragsliste(art_).Slots[size_t(i)];
    // The total adds the yearly amounts, so contracts with different payment periods can be
    // summed.
    betrag = s.Jahresbeitrag;
    return {s.Name, s.Gesellschaft, betrag_formatieren(s.Jahresbeitrag, 0, 0, -1, 2)};
}

void Vertragsfenster::eintrag_zeigen(int i) {
    const VertragSatz& s = vertragsliste(art_).Slots[size_t(i)];
    text(1)->setText(s.Name);
    text(2)->setText(s.Gesellschaft);
    text(3)->setText(s.Vertragsnummer);
    // The stored amount in DM, not converted: the field is read back as it stands.
    text(4)->setText(betrag_formatieren(s.Beitrag, 1, -1, 0, 2));
    datum_zeigen(5, s.Beginn);
    datum_zeigen(6, s.Ende);
    periode_setzen(s.Zahlperiode);
}

void Vertragsfenster::felder_uebernehmen(VertragSatz& s) const {
    s.Name = text(1)->text();
    s.Gesellschaft = text(2)->text();
    s.Vertragsnummer = text(3)->text();
    s.Beitrag = zahl(4);
    datum_aus_feld(5, s.Beginn);
    datum_aus_feld(6, s.Ende);
    s.Zahlperiode = int16_t(periode());
    // Derived from the two values above and to be renewed whenever either changes, as the grid and
    // the total show this one: with a factor of 12, 50.00 becomes 600.00.
    s.Jahresbeitrag = s.Beitrag * zahlperiode_faktor(periode());
}

Nebendateiliste<Vertragsfenster::Liste, VertragSatz>& Vertragsfenster::aenderungen() const {
    return vertragsaenderungen(art_);
}

}  // namespace planung
