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
void steuerzeilen_vorbelegen(Steuerartenliste& arten) {
    for (int i = 1; i <= STEUERARTEN_MAX; ++i) arten[static_cast<size_t>(i)] = steuerart({}, 0, {});
    arten[1] = steuerart(QStringLiteral("2600"), 19, QStringLiteral("Vorsteuer 19 %"));
    arten[2] = steuerart(QStringLiteral("4800"), 19, QStringLiteral("Mehrwertsteuer 19 %"));
    arten[3] = steuerart(QStringLiteral("2600"), 7, QStringLiteral("Vorsteuer 7 %"));
    arten[4] = steuerart(QStringLiteral("4800"), 7, QStringLiteral("Mehrwertsteuer 7 %"));
}

// Reads the keys after the tag into stand; false for a file of another kind or a key count
// refused (said).
bool steuerarten_einlesen(Zeilenleser& leser, const QString& tag, const QString& pfad, Steuerartenstand& stand) {
    // A stored file is read as it is: the reduced-rate keys of a program start are no keys of
    // that year.
    stand.arten[3] = stand.arten[4] = steuerart({}, 0, {});
    if (!kennung_ab(tag, QStringLiteral("STEUERN1"))) return false;
    int16_t anzahl = 6;
    int16_t zeile2 = 0;
    if (leser.ganzzahl(zeile2)) stand.zeile2 = zeile2;
    if (kennung_ab(tag, QStringLiteral("STEUERN2")) && !leser.anzahl(anzahl, STEUERARTEN_MAX, pfad)) return false;
    const bool mit_mwst = kennung_ab(tag, QStringLiteral("STEUERN3"));
    for (int i = 1; i <= anzahl; ++i) {
        SteuerartSatz& s = stand.arten[static_cast<size_t>(i)];
        leser.text(s.Konto, steuerkonto_breite);
        leser.zahl(s.Satz);
        leser.text(s.Text1, steuertext_breite);
        leser.text(s.Text2, steuertext_breite);
        leser.text(s.Text3, steuertext_breite);
        if (mit_mwst) leser.ganzzahl(s.MwSt);
    }
    return true;
}

}  // namespace

void steuerarten_vorbelegen() {
    Steuerarten[0] = steuerart(QStringLiteral("keiner"), 0, QStringLiteral("0-ohne"));
    steuerzeilen_vorbelegen(Steuerarten);
}

QStringList steuerarten_dateizeilen(const Steuerartenstand& stand) {
    QStringList zeilen{QStringLiteral("STEUERN3"), zahlposten(stand.zeile2), zahl_text(STEUERARTEN_MAX)};
    for (int i = 1; i <= STEUERARTEN_MAX; ++i) {
        const SteuerartSatz& s = stand.arten[static_cast<size_t>(i)];
        zeilen << text_fest(s.Konto, steuerkonto_breite) << zahl_text(s.Satz) << text_fest(s.Text1, steuertext_breite)
               << text_fest(s.Text2, steuertext_breite) << text_fest(s.Text3, steuertext_breite) << zahl_text(s.MwSt);
    }
    return zeilen;
}

bool steuerarten_aus_inhalt(const QByteArray& inhalt, const QString& pfad, Steuerartenstand& stand) {
    stand = {};
    steuerzeilen_vorbelegen(stand.arten);
    if (inhalt.isEmpty()) return true;
    Zeilenleser leser(inhalt);
    QString tag;
    leser.posten(tag);
    return steuerarten_einlesen(leser, tag, pfad, stand) && leser.schaden().isEmpty();
}

QString steuerarten_pfad() {
    return Mandantenkontext.Jahresordner.isEmpty()
               ? QString()
               : datei_finden(ordner_abschliessen(Mandantenkontext.Jahresordner) + steuerdateiname);
}

void steuerarten_gespeichert(const Steuerartenstand& stand) {
    for (int i = 1; i <= STEUERARTEN_MAX; ++i)
        Steuerarten[static_cast<size_t>(i)] = stand.arten[static_cast<size_t>(i)];
    Steuerarten_Zeile2 = stand.zeile2;
    steuerarten_ordner = Mandantenkontext.Jahresordner;
    steuerarten_quelle.merken(ordner_abschliessen(steuerarten_ordner) + steuerdateiname);
}

bool steuerarten_speichern() {
    // Without an open year there is no folder to store into.
    if (Mandantenkontext.Jahresordner.isEmpty()) return false;
    warten_beginnen();
    Steuerartenstand stand{Steuerarten, Steuerarten_Zeile2};
    const bool ok = textdatei_sichern(Mandantenkontext.Jahresordner + steuerdateiname, steuerarten_dateizeilen(stand));
    if (ok) steuerarten_gespeichert(stand);
    warten_beenden();
    return ok;
}

void steuerarten_lesen(int16_t meldung) { steuerarten_lesen_aus(Mandantenkontext.Jahresordner, meldung); }

void steuerarten_lesen_aus(const QString& ordner, int16_t meldung) {
    // Remembered before it is read: a write meanwhile is read at the next refresh.
    steuerarten_ordner = ordner;
    steuerarten_quelle.merken(ordner.isEmpty() ? QString() : ordner_abschliessen(ordner) + steuerdateiname);
    // Emptied first, so that no key of the year read before stays.
    Steuerartenstand stand;
    steuerzeilen_vorbelegen(stand.arten);
    stand.zeile2 = Steuerarten_Zeile2;  // kept unless the file gives it
    const auto uebernehmen = [&stand] {
        for (int i = 1; i <= STEUERARTEN_MAX; ++i)
            Steuerarten[static_cast<size_t>(i)] = stand.arten[static_cast<size_t>(i)];
        Steuerarten_Zeile2 = stand.zeile2;
    };
    if (ordner.isEmpty() || !datei_pruefen(ordner, steuerdateiname, 0)) {
        uebernehmen();
        if (meldung == -1)
            meldung_zeigen(QStringLiteral("Kann leider keine STEUER.ART-Datei finden; dadurch werden keine "
                                          "Steuerkennungen angezeigt ..."),
                           MB_OK, Programmname);
        return;
    }
    const QString pfad = ordner_abschliessen(ordner) + steuerdateiname;
    Zeilenleser leser;
    QString tag;
    bool gelesen = false;
    if (leser.oeffnen(pfad, tag))
        gelesen = steuerarten_einlesen(leser, tag, pfad, stand);
    else
        stand.arten[3] = stand.arten[4] = steuerart({}, 0, {});
    uebernehmen();
    // A refused count was said where it was read.
    if (gelesen && !leser.schaden().isEmpty()) datei_beschaedigt_melden(pfad, leser.schaden());
}

void steuerarten_auffrischen() {
    // Only the keys of the open year: another year's were read for a look at them.
    if (steuerarten_ordner == Mandantenkontext.Jahresordner && steuerarten_quelle.veraendert())
        steuerarten_lesen_aus(steuerarten_ordner, 0);
}
