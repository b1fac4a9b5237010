#include "payments/steuersaetze.h"

#include "books/buchen.h"
#include "foundation/formate.h"
#include "foundation/mandantenkontext.h"
#include "foundation/steuerarten.h"
#include "foundation/nebendateilader.h"
#include "foundation/textdateien.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/sperrdatei.h"

#include <QFile>

namespace {

constexpr int KONTOBREITE = 5;
constexpr int TEXTBREITE = 40;

// A key as the window shows it.
SteuersatzZeile steuersatz_zeile(const SteuerartSatz& s) {
    return {rechts_trimmen(s.Konto), steuersatz_anzeigen(s.Satz), rechts_trimmen(s.Text1), s.MwSt};
}

// Two rows that say the same (the rate by its number: the window shows " 19.00" where its box
// gives "19.00").
bool gleiche_zeile(const SteuersatzZeile& a, const SteuersatzZeile& b) {
    return trimmen(a.Konto) == trimmen(b.Konto) && zahl_lesen(a.Satz) == zahl_lesen(b.Satz) &&
           rechts_trimmen(a.Text) == rechts_trimmen(b.Text) && (a.MwSt != 0) == (b.MwSt != 0);
}

}  // namespace

QString steuersatz_anzeigen(double satz) { return betrag_formatieren(satz, 1, 0, 0, 2); }

Steuersatzzeilen steuersaetze_vorlegen() {
    steuerarten_auffrischen();
    Steuersatzzeilen zeilen;
    for (int i = 0; i < STEUERSATZ_ZEILEN; ++i)
        zeilen[static_cast<size_t>(i)] = steuersatz_zeile(Steuerarten[static_cast<size_t>(i + 1)]);
    return zeilen;
}

bool steuersatz_zeile_gefuellt(const SteuersatzZeile& zeile) {
    return !trimmen(zeile.Konto).isEmpty() || zahl_lesen(zeile.Satz) != 0 || !trimmen(zeile.Text).isEmpty() ||
           zeile.MwSt != 0;
}

bool steuerkonto_finden(const QString& text, QString& nummer) {
    QString konto = text_fest(text, KONTOBREITE);
    if (trimmen(konto).isEmpty() || !konto_pruefen(konto)) return false;
    nummer = konto;
    return true;
}

Steuersatzausgang steuersaetze_speichern(const Steuersatzzeilen& gezeigt, const Steuersatzzeilen& zeilen) {
    // Every row first: a mistyped account in any filled row keeps everything as it was.
    std::array<QString, STEUERSATZ_ZEILEN> konten;
    for (int i = 0; i < STEUERSATZ_ZEILEN; ++i) {
        const SteuersatzZeile& z = zeilen[static_cast<size_t>(i)];
        if (!steuerkonto_finden(z.Konto, konten[static_cast<size_t>(i)]) && steuersatz_zeile_gefuellt(z))
            return {Steuersatzergebnis::konto_fehlt, i};
    }
    const QString pfad = steuerarten_pfad();
    QString fehler;
    if (pfad.isEmpty() || !mandantendatei_ziel_pruefen(pfad, fehler)) {
        speicherfehler_zeigen(pfad.isEmpty() ? QStringLiteral("STEUERN.ART") : pfad,
                              pfad.isEmpty() ? QStringLiteral("Es ist kein Buchungsjahr geöffnet.") : fehler);
        return {Steuersatzergebnis::schreibfehler, -1};
    }
    // Only the rows changed here go into the file as it stands, each where its key is still as
    // the window showed it; every other key stays as stored (also another workstation's change).
    Steuersatzausgang ausgang;
    Steuerartenstand stand;
    QString aufbewahrt;
    const bool ok = datei_gesperrt_umschreiben(
        pfad,
        [&](QByteArray& inhalt, QString* grund) {
            const bool ganz = steuerarten_aus_inhalt(inhalt, pfad, stand);
            // Every changed row is checked before any is applied: a refusal leaves the keys as
            // the file holds them, here too.
            for (int i = 0; ganz && i < STEUERSATZ_ZEILEN; ++i) {
                const size_t n = static_cast<size_t>(i);
                if (!gleiche_zeile(zeilen[n], gezeigt[n]) &&
                    !gleiche_zeile(steuersatz_zeile(stand.arten[n + 1]), gezeigt[n])) {
                    ausgang = {Steuersatzergebnis::fremd_geaendert, i};
                    return true;  // nothing written
                }
            }
            bool geaendert = false;
            for (int i = 0; i < STEUERSATZ_ZEILEN; ++i) {
                const size_t n = static_cast<size_t>(i);
                if (gleiche_zeile(zeilen[n], gezeigt[n])) continue;
                SteuerartSatz& s = stand.arten[n + 1];
                const QString& konto = konten[n];
                const bool leer = konto.isEmpty();
                s.Konto = text_fest(konto, KONTOBREITE);
                s.Satz = leer ? 0 : zahl_lesen(zeilen[n].Satz);
                s.Text1 = text_fest(leer ? QString() : zeilen[n].Text, TEXTBREITE);
                s.MwSt = leer ? int16_t(0) : (zeilen[n].MwSt ? int16_t(-1) : int16_t(0));
                geaendert = true;
            }
            if (!geaendert && ganz && !inhalt.isEmpty()) return true;
            QString warum;
            if (!nebendatei_aufbewahren(pfad, !ganz, aufbewahrt, warum)) {
                if (grund) *grund = warum;
                return false;
            }
            inhalt = textzeilen_verbinden(steuerarten_dateizeilen(stand));
            return true;
        },
        &fehler, -1, Dateirechte::wie_bisher, true);
    if (!ok) {
        if (!aufbewahrt.isEmpty()) QFile::remove(aufbewahrt);
        speicherfehler_zeigen(pfad, fehler);
        return {Steuersatzergebnis::schreibfehler, -1};
    }
    nebendatei_aufbewahrt_melden(pfad, aufbewahrt, QStringLiteral("Steuersätze"));
    // The program's keys are the file's as it stands now, also after a refusal.
    steuerarten_gespeichert(stand);
    return ausgang;
}
