#include "planning/zeitschriften.h"

#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "foundation/textdateien.h"
#include "platform/laufzeit.h"

namespace {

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
    if (!mit_periode) return;
    l.ganzzahl(s.Zahlperiode);
    l.zahl(s.Jahresbetrag);
}

bool zeilenumbruch_folgt(const QString& t, qsizetype i) {
    return i < t.size() && (t[i] == QLatin1Char('\r') || t[i] == QLatin1Char('\n'));
}

}  // namespace

QString bemerkung_kodieren(const QString& bemerkung) {
    QString z;
    z.reserve(bemerkung.size());
    for (qsizetype i = 0; i < bemerkung.size(); ++i) {
        const QChar c = bemerkung[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < bemerkung.size() && bemerkung[i + 1] == QLatin1Char('\n')) ++i;
            z += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\\')) {
            const bool mehrdeutig = i + 1 < bemerkung.size() &&
                                    (bemerkung[i + 1] == QLatin1Char('n') || bemerkung[i + 1] == QLatin1Char('\\') ||
                                     zeilenumbruch_folgt(bemerkung, i + 1));
            z += mehrdeutig ? QStringLiteral("\\\\") : QStringLiteral("\\");
        } else {
            z += c;
        }
    }
    return z;
}

QString bemerkung_dekodieren(const QString& zeile) {
    QString t;
    t.reserve(zeile.size());
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile[i];
        if (c == QLatin1Char('\\') && i + 1 < zeile.size()) {
            if (zeile[i + 1] == QLatin1Char('n')) {
                t += QStringLiteral("\r\n");
                ++i;
                continue;
            }
            if (zeile[i + 1] == QLatin1Char('\\')) {
                t += QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        t += c;
    }
    return t;
}

QString zeitschriften_pfad() { return ordner_abschliessen(Zeitschriften_Pfad) + Dateinamen.Zeitschriften; }

QStringList zeitschriften_zeilen(const Zeitschriftenliste_t& liste) {
    return registerzeilen(liste, KENNUNG_ZEITSCHRIFTEN, zeitschrift_schreiben);
}

void zeitschriften_lesen(const QString& ordner, const QString& name) {
    registerdatei_laden(
        Zeitschriftenliste, ordner, name, QStringLiteral(".ZEI"),
        [](const QString& tag) { return kennung_ab(tag, QStringLiteral("ZEITSCHRIFTEN1")); },
        [](Zeilenleser& l, ZeitschriftSatz& s, const QString& tag) {
            zeitschrift_lesen(l, s, kennung_ab(tag, KENNUNG_ZEITSCHRIFTEN));
        });
}

bool zeitschriften_speichern(const QString& pfad) {
    return registerdatei_schreiben(pfad + QStringLiteral(".ZEI"), zeitschriften_zeilen(Zeitschriftenliste),
                                   QStringLiteral("Zeitschriften"));
}
