/*
 * Keeps the three contract lists in memory and moves them to and from their .VER files through the
 * shared register helpers. The Vertragsart picks the list, the base name and the row of a constant
 * table; the tag in that row goes into the file's lines and is demanded again on reading. Loading
 * a whole file and changing it entry by entry share the reader vertrag_lesen, and
 * vertrag_schreiben is its counterpart, so the two must stay in step.
 */
#include "planning/vertraege.h"

#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "foundation/textdateien.h"
#include "platform/laufzeit.h"

namespace {

Vertragsliste Versicherungsliste;
Vertragsliste Bausparliste;
Vertragsliste Sparliste;

// A contract takes twelve lines: nine named fields, then the three of Frei. Their order is the
// file format. A field moved, added or dropped here without the same step in vertrag_lesen puts
// the later values into the wrong fields.
void vertrag_schreiben(QStringList& z, const VertragSatz& s) {
    z << s.Name << s.Gesellschaft << s.Vertragsnummer << zahl_text(s.Beitrag) << zahl_text(s.Jahresbeitrag)
      << zahl_text(s.Zahlperiode) << zahl_text(s.Beginn) << zahl_text(s.Ende) << zahl_text(s.Reserve);
    for (int16_t f : s.Frei) z << zahl_text(f);
}

void vertrag_lesen(Zeilenleser& l, VertragSatz& s) {
    l.zeile(s.Name);
    l.zeile(s.Gesellschaft);
    l.zeile(s.Vertragsnummer);
    l.zahl(s.Beitrag);
    l.zahl(s.Jahresbeitrag);
    l.ganzzahl(s.Zahlperiode);
    l.zahl(s.Beginn);
    l.zahl(s.Ende);
    l.zahl(s.Reserve);
    for (int16_t& f : s.Frei) l.ganzzahl(f);
}

}  // namespace

const Vertragsregister& vertragsregister(Vertragsart art) {
    static const QString beenden =
        QStringLiteral("Das Versicherungs-Modul wird beendet. Die Daten werden eventuell gesichert ...");
    static const std::array<Vertragsregister, 3> register_ = {{
        {Vertragsart::Versicherungen, QStringLiteral("Form90"), QStringLiteral("Versicherungen"),
         QStringLiteral("Versicherung"), QStringLiteral("VERSICHERUNGEN1"), QStringLiteral("Versicherungen"),
         QStringLiteral("versicherungen-Eingabe"), beenden, QStringLiteral("Sichern")},
        {Vertragsart::Bausparen, QStringLiteral("Form113"), QStringLiteral("Bausparverträge"),
         QStringLiteral("Bausparkasse"), QStringLiteral("Bausparen1"), QStringLiteral("Bausparen"),
         QStringLiteral("Bausparen-Eingabe"),
         QStringLiteral("Das Bausparkassen-Modul wird beendet. Die Daten werden eventuell gesichert ..."), QString()},
        {Vertragsart::Sparen, QStringLiteral("Form114"), QStringLiteral("Sparverträge"), QStringLiteral("Bank"),
         QStringLiteral("Sparen1"), QStringLiteral("Sparen"), QStringLiteral("Sparen-Eingabe"), beenden,
         QStringLiteral("Sichern")},
    }};
    // The enum value is the index: Sparen is 2 and yields the third row, so the rows must stand in
    // the order of Vertragsart.
    return register_[size_t(art)];
}

// Versicherungen is reached through default. A further Vertragsart needs its own case here and in
// vertraege_basisname, or it would share the insurance list and file name.
Vertragsliste& vertragsliste(Vertragsart art) {
    switch (art) {
    case Vertragsart::Bausparen: return Bausparliste;
    case Vertragsart::Sparen: return Sparliste;
    default: return Versicherungsliste;
    }
}

QString vertraege_basisname(Vertragsart art) {
    switch (art) {
    case Vertragsart::Bausparen: return Dateinamen.Bausparen;
    case Vertragsart::Sparen: return Dateinamen.Sparen;
    default: return Dateinamen.Versicherungen;
    }
}

QString vertraege_pfad(Vertragsart art) { return ordner_abschliessen(Versicherungen_Pfad) + vertraege_basisname(art); }

QStringList vertraege_zeilen(Vertragsart art, const Vertragsliste& liste) {
    return registerzeilen(liste, vertragsregister(art).Kennung, vertrag_schreiben);
}

void vertraege_lesen(Vertragsart art, const QString& ordner, const QString& name) {
    // Only a file of the register's own tag, case included.
    const QString kennung = vertragsregister(art).Kennung;
    registerdatei_laden(
        vertragsliste(art), ordner, name, QStringLiteral(".VER"),
        [&kennung](const QString& tag) { return tag == kennung; },
        [](Zeilenleser& l, VertragSatz& s, const QString&) { vertrag_lesen(l, s); });
}

// The tag and the kind are captured by value, because the local kennung ends with bilden while the
// list objects stay for the program run.
Nebendateiliste<Vertragsliste, VertragSatz>& vertragsaenderungen(Vertragsart art) {
    const auto bilden = [](Vertragsart a) {
        const QString kennung = vertragsregister(a).Kennung;
        return Nebendateiliste<Vertragsliste, VertragSatz>(registerart<VertragSatz, VERTRAEGE_MAX>(
            vertragsregister(a).Fragetitel, [kennung](const QString& tag) { return tag == kennung; },
            [](Zeilenleser& l, VertragSatz& s, const QString&) { vertrag_lesen(l, s); },
            [a](const Vertragsliste& l) { return vertraege_zeilen(a, l); }));
    };
    // All three are built at the first call, in the order of Vertragsart, which serves as the
    // index below.
    static std::array<Nebendateiliste<Vertragsliste, VertragSatz>, 3> listen = {
        bilden(Vertragsart::Versicherungen), bilden(Vertragsart::Bausparen), bilden(Vertragsart::Sparen)};
    return listen[size_t(art)];
}
