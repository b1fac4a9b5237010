/*
 * Turns magazine entries into text lines and back, one value per line, and hands these functions
 * to the shared code that loads the register and applies changes to its file. The lines carry no
 * labels, so writing and reading must keep the same order.
 */
#include "planning/zeitschriften.h"

#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "foundation/textdateien.h"
#include "platform/laufzeit.h"

namespace {

// Writes eleven lines per entry; a new value needs its counterpart in zeitschrift_lesen.
void zeitschrift_schreiben(QStringList& z, const ZeitschriftSatz& s) {
    z << s.Zeitschrift << s.Verlag << zahl_text(s.Betrag) << s.Kundennummer << s.Reservetext << zahl_text(s.Von)
      << zahl_text(s.Bis) << zahl_text(s.Frei) << bemerkung_kodieren(s.Bemerkung) << zahl_text(s.Zahlperiode)
      << zahl_text(s.Jahresbetrag);
}

void zeitschrift_lesen(Zeilenleser& l, ZeitschriftSatz& s, bool mit_periode) {
    l.zeile(s.Zeitschrift);
    l.zeile(s.Verlag);
    l.zahl(s.Betrag);
    l.zeile(s.Kundennummer);
    l.zeile(s.Reservetext);
    l.zahl(s.Von);
    l.zahl(s.Bis);
    l.ganzzahl(s.Frei);
    QString bemerkung;
    if (l.zeile(bemerkung)) s.Bemerkung = bemerkung_dekodieren(bemerkung);
    // Such an entry ends after nine lines; reading on would take the first two lines of whatever
    // follows.
    if (!mit_periode) return;
    l.ganzzahl(s.Zahlperiode);
    l.zahl(s.Jahresbetrag);
}

}  // namespace

QString zeitschriften_pfad() { return ordner_abschliessen(Zeitschriften_Pfad) + Dateinamen.Zeitschriften; }

QStringList zeitschriften_zeilen(const Zeitschriftenliste_t& liste) {
    return registerzeilen(liste, KENNUNG_ZEITSCHRIFTEN, zeitschrift_schreiben);
}

namespace {
bool zeitschrift_liest(const QString& tag) { return kennung_ab(tag, QStringLiteral("ZEITSCHRIFTEN1")); }
void zeitschrift_einlesen(Zeilenleser& l, ZeitschriftSatz& s, const QString& tag) {
    // A tag accepted above but below KENNUNG_ZEITSCHRIFTEN marks entries without period and yearly
    // amount.
    zeitschrift_lesen(l, s, kennung_ab(tag, KENNUNG_ZEITSCHRIFTEN));
}
}  // namespace

void zeitschriften_lesen(const QString& ordner, const QString& name) {
    registerdatei_laden(Zeitschriftenliste, ordner, name, QStringLiteral(".ZEI"), zeitschrift_liest,
                        zeitschrift_einlesen);
}

Nebendateiliste<Zeitschriftenliste_t, ZeitschriftSatz>& zeitschriftenaenderungen() {
    // Created on the first call and shared by all later ones, so changes held back survive between
    // calls.
    static Nebendateiliste<Zeitschriftenliste_t, ZeitschriftSatz> l(registerart<ZeitschriftSatz, ZEITSCHRIFTEN_MAX>(
        QStringLiteral("Zeitschriften"), zeitschrift_liest, zeitschrift_einlesen, zeitschriften_zeilen));
    return l;
}
