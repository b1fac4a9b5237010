#include "calculation/worksheet/kalkulationsdokument.h"

#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <utility>

// The position in this list is the stored Zeilenart, so the order must follow the enum. ZA_LEER
// takes the last entry, without a name.
const std::array<QString, ZEILENART_LETZTE + 1> Zeilenartnamen = {QStringLiteral("nur einfacher Text"),
                                                                  QStringLiteral("Normal-Position"),
                                                                  QStringLiteral("Alternativ-Position"),
                                                                  QStringLiteral("Zwischen-Summe"),
                                                                  QStringLiteral("MwSt."),
                                                                  QStringLiteral("Strich -"),
                                                                  QStringLiteral("Strich ="),
                                                                  QStringLiteral("Summe"),
                                                                  QStringLiteral("Loskopf"),
                                                                  QStringLiteral("Lossumme"),
                                                                  QStringLiteral("Titelkopf/Anfang"),
                                                                  QStringLiteral("Titelsumme/Ende"),
                                                                  QStringLiteral("Titelzusammenstellung"),
                                                                  QStringLiteral("einfacher Zuschlag"),
                                                                  QStringLiteral("Seitenvorschub"),
                                                                  QString()};

// The values are matched by position, so their order must be that of the fields of Kopfanschrift:
// two swapped texts would still compile.
Kopfanschrift kopfanschrift(const Dokumentkopf& k) {
    return {trimmen(k.Anrede), trimmen(k.Name),         trimmen(k.Name2), trimmen(k.Strasse),         trimmen(k.PLZ),
            trimmen(k.Ort),    trimmen(k.Kundennummer), trimmen(k.Fax),   trimmen(k.Adressschluessel)};
}

// Stores the texts as they come, without trimming. Number, date, object, project and accounts of
// the header stay untouched.
void kopfanschrift_setzen(Dokumentkopf& k, const Kopfanschrift& a) {
    k.Anrede = a.Anrede;
    k.Name = a.Name;
    k.Name2 = a.Name2;
    k.Strasse = a.Strasse;
    k.PLZ = a.PLZ;
    k.Ort = a.Ort;
    k.Kundennummer = a.Kundennummer;
    k.Fax = a.Fax;
    k.Adressschluessel = a.Schluessel;
}

void zeile_leeren(Dokumentzeile& z) { z = Dokumentzeile{}; }

// A number outside 0 to 5000 is ignored. Slot 0 may be emptied too, and Zeilenanzahl stays as it
// is.
void zeile_leeren(int n) {
    if (n >= 0 && n <= ZEILEN_HOECHSTZAHL) zeile_leeren(Dokument.zeile(n));
}

void dokument_leeren(Kalkulationsdokument& d) {
    // Every slot, the spare one too: a new document holds nothing of an earlier one.
    for (Dokumentzeile& z : d.Zeilen) zeile_leeren(z);
    Dokumentkopf& k = d.Kopf;
    // Assigning a fresh header resets every field, so this one is carried across by hand.
    const int16_t reserve = k.Kopf_Reserve;
    k = Dokumentkopf{};
    k.Kopf_Reserve = reserve;
    k.Datum = static_cast<double>(tagnummer(QDate::currentDate()));
    d.Zeilenanzahl = 0;
}

// The count is raised before the port is called, so that a window reading it shows the new value.
void zeilenanzahl_erhoehen() {
    ++Dokument.Zeilenanzahl;
    Anzeige.zeilenanzahl_zeigen();
    Dokument_gespeichert = 0;
}

void zeilenmaximum_melden() {
    meldung_zeigen(QStringLiteral("Es ist leider das Maximum erreicht ! :") + zahl_text(ZEILEN_HOECHSTZAHL) +
                       QStringLiteral(" Zeilen !"),
                   MB_KRITISCH, QStringLiteral("Maximum"));
}

int titelkoepfe_zaehlen(const Kalkulationsdokument& d) {
    int anzahl = 0;
    for (int n = 1; n <= d.Zeilenanzahl; ++n)
        if (d.zeile(n).Zeilenart == ZA_TITELKOPF) ++anzahl;
    return anzahl;
}

void titelmaximum_melden() {
    meldung_zeigen(QStringLiteral("Es ist leider das Maximum erreicht ! :") + zahl_text(TITEL_LETZTER) +
                       QStringLiteral(" Titel !"),
                   MB_KRITISCH, QStringLiteral("Maximum"));
}

// Rounds to the nearest whole number before the range check: 999.4 gives 999, while 999.6 becomes
// 1000 and so 0. Non-finite values are sorted out first, because they have no int16_t value.
int16_t titel_pruefen(double wert) {
    if (!std::isfinite(wert)) return 0;
    const double r = std::nearbyint(wert);
    return r >= 0 && r <= TITEL_LETZTER ? static_cast<int16_t>(r) : int16_t(0);
}

// The full table is checked first, so a full document reports the maximum whatever row was asked
// for. `neu` must not refer to a line of d that is about to move.
bool zeile_einfuegen(Kalkulationsdokument& d, int n, const Dokumentzeile& neu) {
    if (d.Zeilenanzahl > ZEILEN_HOECHSTZAHL - 1) {
        zeilenmaximum_melden();
        return false;
    }
    if (n < 1 || n > ZEILEN_HOECHSTZAHL) return false;
    // A row beyond the last line is the end of the document: the line goes there, with no
    // empty rows before or after it.
    n = einfuegezeile(d, n);
    for (int i = d.Zeilenanzahl; i >= n; --i) d.zeile(i + 1) = std::move(d.zeile(i));
    ++d.Zeilenanzahl;
    d.zeile(n) = neu;
    return true;
}

// In an empty document every row becomes 1. At 5000 lines a row beyond the end gives 5001, which
// is no slot, so the inserting function refuses a full document before it asks here.
int einfuegezeile(const Kalkulationsdokument& d, int n) { return std::clamp(n, 1, d.Zeilenanzahl + 1); }

int zeilen_loeschen(Kalkulationsdokument& d, int von, int bis) {
    if (von > bis) std::swap(von, bis);
    von = std::max(von, 1);
    bis = std::min<int>(bis, d.Zeilenanzahl);
    if (von > bis) return 0;
    const int weg = bis - von + 1;
    const int letzte = d.Zeilenanzahl;
    for (int i = von; i + weg <= letzte; ++i) d.zeile(i) = d.zeile(i + weg);
    for (int i = letzte - weg + 1; i <= letzte; ++i) zeile_leeren(d.zeile(i));
    d.Zeilenanzahl = static_cast<int16_t>(letzte - weg);
    return weg;
}

bool zeile_einfuegen(int n, const Dokumentzeile& neu) {
    // Worked out before the insertion, because that raises Zeilenanzahl: with 3 lines and n = 10
    // the new line lands in row 4, but asking afterwards would give 5. The insertion still gets
    // the raw n, so that a row below 1 is refused.
    const int zeile = einfuegezeile(Dokument, n);
    if (!zeile_einfuegen(Dokument, n, neu)) return false;
    n = zeile;
    Dokument_gespeichert = 0;
    Anzeige.zeilenanzahl_zeigen();
    // Every line from the new one down has changed its place, so all of them are redrawn.
    for (int i = n; i <= Dokument.Zeilenanzahl; ++i) Anzeige.zeile_zeigen(i);
    // The user goes on below the new line: the next line typed or picked follows it.
    Aktuelle_Zeile = static_cast<int16_t>(std::min(n + 1, ZEILEN_HOECHSTZAHL));
    Anzeige.aktuelle_zeile_zeigen();
    return true;
}

// Counts the digits after the point in the mantissa and corrects them by the exponent: 1.25E-7 has
// 2 + 7 = 9 decimals, and 1.5E20 gives 1 - 20, which is raised to 0.
int dezimalstellen(double wert) {
    if (!std::isfinite(wert)) return 0;
    const QString text = zahl_text(wert).trimmed();
    const qsizetype exponent = text.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    const QString mantisse = exponent < 0 ? text : text.left(exponent);
    const qsizetype punkt = mantisse.indexOf(QLatin1Char('.'));
    int stellen = punkt < 0 ? 0 : static_cast<int>(mantisse.size() - punkt - 1);
    if (exponent >= 0) stellen -= text.mid(exponent + 1).toInt();
    return std::max(stellen, 0);
}

int mengen_dezimalen() {
    return Kalk_KommaStellen >= 1 && Kalk_KommaStellen <= MENGEN_DEZIMALEN_HOECHSTENS ? Kalk_KommaStellen : 2;
}

int preis_dezimalen() { return 2; }

// With the setting at 2, a quantity of 1.5 gets 2 decimals and 1.23456 gets 5.
int mengen_dezimalen(double menge) { return std::clamp(dezimalstellen(menge), mengen_dezimalen(), 15); }
