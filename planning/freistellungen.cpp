/*
 * Tells the shared register code how an exemption order lies in its text file, so that loading,
 * storing and single changes use one record layout. The tag on the file's first line decides
 * whether the file is accepted and whether its records carry the time limit.
 */
#include "planning/freistellungen.h"

#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "foundation/textdateien.h"
#include "platform/laufzeit.h"

namespace {

void freistellung_schreiben(QStringList& z, const FreistellungSatz& s) {
    // The order of these seven lines must match freistellung_lesen, which tells the fields apart
    // by position alone.
    z << s.Bank << s.Konto << zahl_text(s.Betrag) << zahl_text(s.Geaendert) << s.Zusatz << zahl_text(s.Frei)
      << zahl_text(s.Befristet);
}

void freistellung_lesen(Zeilenleser& l, FreistellungSatz& s, bool mit_frist) {
    l.zeile(s.Bank);
    l.zeile(s.Konto);
    l.zahl(s.Betrag);
    l.zahl(s.Geaendert);
    l.zeile(s.Zusatz);
    l.ganzzahl(s.Frei);
    // Records under the older tag have six lines. Reading a seventh would take the next record's
    // bank as the date and shift everything after it.
    if (mit_frist) l.zahl(s.Befristet);
}

}  // namespace

QString freistellungen_pfad() { return ordner_abschliessen(Freistellungen_Pfad) + Dateinamen.Freistellungen; }

QStringList freistellungen_zeilen(const Freistellungsliste_t& liste) {
    return registerzeilen(liste, KENNUNG_FREISTELLUNGEN, freistellung_schreiben);
}

namespace {
bool freistellung_liest(const QString& tag) { return kennung_ab(tag, QStringLiteral("FREISTELLUNG1")); }
void freistellung_einlesen(Zeilenleser& l, FreistellungSatz& s, const QString& tag) {
    freistellung_lesen(l, s, kennung_ab(tag, KENNUNG_FREISTELLUNGEN));
}
}  // namespace

void freistellungen_lesen(const QString& ordner, const QString& name) {
    registerdatei_laden(Freistellungsliste, ordner, name, QStringLiteral(".FRE"), freistellung_liest,
                        freistellung_einlesen);
}

Nebendateiliste<Freistellungsliste_t, FreistellungSatz>& freistellungsaenderungen() {
    // Built at the first call; later calls share the same object.
    static Nebendateiliste<Freistellungsliste_t, FreistellungSatz> l(registerart<FreistellungSatz, FREISTELLUNGEN_MAX>(
        QStringLiteral("Freistellungen"), freistellung_liest, freistellung_einlesen, freistellungen_zeilen));
    return l;
}
