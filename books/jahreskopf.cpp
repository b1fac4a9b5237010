/*
 * Moves year-header values between record texts, indexed by record number, and the globals that
 * hold them in memory. Loading clears the globals, then parses the records the version provides;
 * storing formats the numbers back into texts. Both directions reach the key figures through one
 * record-to-member mapping.
 */
#include "books/jahreskopf.h"

#include "platform/laufzeit.h"
#include "platform/meldung.h"

namespace {
// Each number here needs a case in fuer_satz, because the loops dereference its result without a
// null check.
constexpr std::array<int, 13> KENNZAHLEN_SAETZE = {16, 18, 19, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};

void aeltere_version_melden() {
    meldung_zeigen(QStringLiteral("Dies ist eine ältere Version! Bitte auf neuen Stand abspeichern!"), MB_AUSRUF,
                   QStringLiteral("Fehler !"));
}
}  // namespace

double* KennzahlenwerteSatz::fuer_satz(int nr) {
    switch (nr) {
    case 16: return &Gewinn_Verlust;
    case 18: return &Neues_Eigenkapital;
    case 19: return &Altes_Eigenkapital;
    case 25: return &Summe_Aktiv;
    case 26: return &Summe_Passiv;
    case 27: return &Ertraege;
    case 28: return &Aufwendungen;
    case 29: return &Verbindlichkeiten_kurz;
    case 30: return &Verbindlichkeiten_lang;
    case 31: return &Forderungen_kurz;
    case 32: return &Forderungen_lang;
    case 33: return &Bank;
    case 34: return &Kasse;
    default: return nullptr;
    }
}

void jahreskopfwerte_leeren() {
    Jahreswerte.fill(0);
    Kennzahlenwerte = KennzahlenwerteSatz();
    Aenderungszaehler = 0;
    Aenderungsdatum.clear();
    Systemkontennummern = SystemkontennummernSatz();
}

void jahreskopfwerte_lesen(const std::array<QString, 41>& saetze, const QString& version) {
    // Clearing first keeps a previous year's values from surviving the early return below.
    jahreskopfwerte_leeren();
    for (size_t i = 0; i < JAHRESWERTE_SAETZE.size(); ++i)
        Jahreswerte[i] = zahl_lesen(saetze[size_t(JAHRESWERTE_SAETZE[i])]);
    for (const int nr : {16, 18, 19}) *Kennzahlenwerte.fuer_satz(nr) = zahl_lesen(saetze[size_t(nr)]);
    // Versions compare as text, character by character; "4.0" sorts before both limits, so the
    // message appears twice.
    if (version < QStringLiteral("4.01")) {
        aeltere_version_melden();
    } else {
        const double zaehler = zahl_lesen(saetze[23]);
        // Checked before the cast, since converting an out-of-range double is undefined; -1 or
        // 2147483647 gives 0, 12.7 gives 12.
        Aenderungszaehler = zaehler >= 0 && zaehler < 2147483647.0 ? int32_t(zaehler) : 0;
        Aenderungsdatum = saetze[24];
    }
    if (version < QStringLiteral("4.02")) {
        aeltere_version_melden();
        return;
    }
    // Records 16, 18 and 19 were already read above for every version.
    for (const int nr : KENNZAHLEN_SAETZE)
        if (nr >= 25) *Kennzahlenwerte.fuer_satz(nr) = zahl_lesen(saetze[size_t(nr)]);
    Systemkontennummern.EBK = saetze[35];
    Systemkontennummern.GuV = saetze[36];
    Systemkontennummern.EK = saetze[37];
    Systemkontennummern.SBK = saetze[38];
}

// Records 35 to 38 are not filled here and keep what the caller put in saetze.
void jahreskopfwerte_eintragen(std::array<QString, 41>& saetze) {
    for (size_t i = 0; i < JAHRESWERTE_SAETZE.size(); ++i)
        saetze[size_t(JAHRESWERTE_SAETZE[i])] = zahl_text(Jahreswerte[i]);
    for (const int nr : KENNZAHLEN_SAETZE) saetze[size_t(nr)] = zahl_text(*Kennzahlenwerte.fuer_satz(nr));
    saetze[23] = zahl_text(Aenderungszaehler);
    saetze[24] = Aenderungsdatum;
}
