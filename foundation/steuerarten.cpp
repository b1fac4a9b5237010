#include "foundation/steuerarten.h"

#include "foundation/dateidienste.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/textdateien.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

namespace {

constexpr int steuerkonto_breite = 5;
constexpr int steuertext_breite = 40;

const QString steuerdateiname = QStringLiteral("STEUERN.ART");

// The year folder the keys were read from last, and its file then.
QString steuerarten_ordner;
Dateiquelle steuerarten_quelle;

SteuerartSatz steuerart(const QString& konto, double satz, const QString& text) {
    SteuerartSatz s;
    s.Konto = text_fest(konto, steuerkonto_breite);
    s.Satz = satz;
    s.Text1 = text_fest(text, steuertext_breite);
    s.Text2 = text_fest(QString(), steuertext_breite);
    s.Text3 = text_fest(QString(), steuertext_breite);
    return s;
}

// Rows 1 to 12 as at a program start: input and output tax at today's normal and
// reduced rates.
void steuerzeilen_vorbelegen() {
    for (int i = 1; i <= STEUERARTEN_MAX; ++i) Steuerarten[static_cast<size_t>(i)] = steuerart({}, 0, {});
    Steuerarten[1] = steuerart(QStringLiteral("2600"), 19, QStringLiteral("Vorsteuer 19 %"));
    Steuerarten[2] = steuerart(QStringLiteral("4800"), 19, QStringLiteral("Mehrwertsteuer 19 %"));
    Steuerarten[3] = steuerart(QStringLiteral("2600"), 7, QStringLiteral("Vorsteuer 7 %"));
    Steuerarten[4] = steuerart(QStringLiteral("4800"), 7, QStringLiteral("Mehrwertsteuer 7 %"));
    Steuerarten_Zeile2 = 0;
}

}  // namespace

void steuerarten_vorbelegen() {
    Steuerarten[0] = steuerart(QStringLiteral("keiner"), 0, QStringLiteral("0-ohne"));
    steuerzeilen_vorbelegen();
}

bool steuerarten_speichern() {
    // Without an open year there is no folder to store into.
    if (Mandantenkontext.Jahresordner.isEmpty()) return false;
    warten_beginnen();
    QStringList zeilen{QStringLiteral("STEUERN3"), zahlposten(Steuerarten_Zeile2), zahl_text(STEUERARTEN_MAX)};
    for (int i = 1; i <= STEUERARTEN_MAX; ++i) {
        const SteuerartSatz& s = Steuerarten[static_cast<size_t>(i)];
        zeilen << text_fest(s.Konto, steuerkonto_breite) << zahl_text(s.Satz) << text_fest(s.Text1, steuertext_breite)
               << text_fest(s.Text2, steuertext_breite) << text_fest(s.Text3, steuertext_breite) << zahl_text(s.MwSt);
    }
    const bool ok = textdatei_sichern(Mandantenkontext.Jahresordner + steuerdateiname, zeilen);
    if (ok) {
        steuerarten_ordner = Mandantenkontext.Jahresordner;
        steuerarten_quelle.merken(ordner_abschliessen(steuerarten_ordner) + steuerdateiname);
    }
    warten_beenden();
    return ok;
}

void steuerarten_lesen(int16_t meldung) { steuerarten_lesen_aus(Mandantenkontext.Jahresordner, meldung); }

void steuerarten_lesen_aus(const QString& ordner, int16_t meldung) {
    // Remembered before it is read: a write meanwhile is read at the next refresh.
    steuerarten_ordner = ordner;
    steuerarten_quelle.merken(ordner.isEmpty() ? QString() : ordner_abschliessen(ordner) + steuerdateiname);
    // Emptied first, so that no key of the year read before stays.
    steuerzeilen_vorbelegen();
    if (ordner.isEmpty() || !datei_pruefen(ordner, steuerdateiname, 0)) {
        if (meldung == -1)
            meldung_zeigen(QStringLiteral("Kann leider keine STEUER.ART-Datei finden; dadurch werden keine "
                                          "Steuerkennungen angezeigt ..."),
                           MB_OK, Programmname);
        return;
    }
    // A stored file is read as it is: the reduced-rate keys of a program start are no
    // keys of that year.
    Steuerarten[3] = Steuerarten[4] = steuerart({}, 0, {});
    const QString pfad = ordner_abschliessen(ordner) + steuerdateiname;
    Zeilenleser leser;
    QString tag;
    if (!leser.oeffnen(pfad, tag)) return;
    if (!kennung_ab(tag, QStringLiteral("STEUERN1"))) return;
    int16_t anzahl = 6;
    int16_t zeile2 = 0;
    if (leser.ganzzahl(zeile2)) Steuerarten_Zeile2 = zeile2;
    if (kennung_ab(tag, QStringLiteral("STEUERN2")) && !leser.anzahl(anzahl, STEUERARTEN_MAX, pfad)) return;
    const bool mit_mwst = kennung_ab(tag, QStringLiteral("STEUERN3"));
    for (int i = 1; i <= anzahl; ++i) {
        SteuerartSatz& s = Steuerarten[static_cast<size_t>(i)];
        leser.text(s.Konto, steuerkonto_breite);
        leser.zahl(s.Satz);
        leser.text(s.Text1, steuertext_breite);
        leser.text(s.Text2, steuertext_breite);
        leser.text(s.Text3, steuertext_breite);
        if (mit_mwst) leser.ganzzahl(s.MwSt);
    }
    if (!leser.schaden().isEmpty()) datei_beschaedigt_melden(pfad, leser.schaden());
}

void steuerarten_auffrischen() {
    // Only the keys of the open year: another year's were read for a look at them.
    if (steuerarten_ordner == Mandantenkontext.Jahresordner && steuerarten_quelle.veraendert())
        steuerarten_lesen_aus(steuerarten_ordner, 0);
}
