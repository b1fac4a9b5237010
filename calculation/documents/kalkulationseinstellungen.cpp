/*
 * Moves the calculation settings between the client settings file and the globals
 * Kalkulationsdruck, Verrechnungssatz and Dokument. Tables tie each numeric key to the address of
 * its variable and a default, so one table drives both reading and writing and the two cannot
 * drift apart. The keys lie in the section formed from Abschnittsvorsatz() and "RE_KALK".
 * mandant_einstellungen_laden runs the full load for a client, in which the base rates also
 * replace those of the current document.
 */
#include "calculation/documents/kalkulationseinstellungen.h"

#include "calculation/worksheet/kalkulationsdokument.h"
#include "foundation/benachrichtigung.h"
#include "foundation/dateiliste.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/mandantenkontext.h"
#include "foundation/nummernkreise.h"
#include "foundation/stammdaten.h"
#include "foundation/startschritte.h"
#include "platform/laufzeit.h"
#include "printing/briefkopf.h"

#include <variant>
#include <vector>

namespace {

const QString RE_KALK = QStringLiteral("RE_KALK");

// One key of the section "RE_KALK": a position (number) or a print switch (16-bit flag).
struct Kalkschluessel {
    const char* schluessel;
    // The held pointer type decides the conversion: a double takes the number as read, an int16_t
    // goes through ganzzahl16. The pointers aim into global objects, so a table may be built anew
    // for each call.
    std::variant<double*, int16_t*> ziel;
    // Kept as double for both kinds of key. For a switch it must be a whole number within the
    // 16-bit range, because the fallback in tabelle_lesen casts it unchecked.
    double vorgabe;
};

// The defaults of the cost and factor columns leave each column room for a five-digit
// amount in the printout's font, the unit price and the total on their own line.
std::vector<Kalkschluessel> drucklayout_tabelle() {
    Kalkulationsdrucklayout& l = Kalkulationsdruck;
    // The five cost columns repeat every 2.9 cm (3.7, 6.6, 9.5, 12.4, 15.3), each with its factor
    // 1.2 cm further right (3.7 + 1.2 = 4.9). Moving one default therefore means checking its
    // neighbours. Switches default to -1, which is on.
    return {{"re_kalk_titel", &l.re_kalk_titel, 1},
            {"re_kalk_pos", &l.re_kalk_pos, 2},
            {"re_kalk_menge", &l.re_kalk_menge, 3},
            {"re_kalk_artikel", &l.re_kalk_artikel, 4},
            {"re_kalk_artikel_drucken", &l.re_kalk_artikel_drucken, -1},
            {"re_kalk_bez", &l.re_kalk_bez, 5},
            {"re_kalk_ep", &l.re_kalk_ep, 2},
            {"re_kalk_ep_drucken", &l.re_kalk_ep_drucken, -1},
            {"re_kalk_gp", &l.re_kalk_gp, 18},
            {"re_kalk_gp_drucken", &l.re_kalk_gp_drucken, -1},
            {"re_kalk_mat", &l.re_kalk_mat, 3.7},
            {"re_kalk_mat_drucken", &l.re_kalk_mat_drucken, -1},
            {"re_kalk_f_mat", &l.re_kalk_f_mat, 4.9},
            {"re_kalk_f_mat_drucken", &l.re_kalk_f_mat_drucken, -1},
            {"re_kalk_lager", &l.re_kalk_lager, 6.6},
            {"re_kalk_lager_drucken", &l.re_kalk_lager_drucken, -1},
            {"re_kalk_f_lager", &l.re_kalk_f_lager, 7.8},
            {"re_kalk_f_lager_drucken", &l.re_kalk_f_lager_drucken, -1},
            {"re_kalk_fremd", &l.re_kalk_fremd, 9.5},
            {"re_kalk_fremd_drucken", &l.re_kalk_fremd_drucken, -1},
            {"re_kalk_f_fremd", &l.re_kalk_f_fremd, 10.7},
            {"re_kalk_f_fremd_drucken", &l.re_kalk_f_fremd_drucken, -1},
            {"re_kalk_masch", &l.re_kalk_masch, 12.4},
            {"re_kalk_masch_drucken", &l.re_kalk_masch_drucken, -1},
            {"re_kalk_f_masch", &l.re_kalk_f_masch, 13.6},
            {"re_kalk_f_masch_drucken", &l.re_kalk_f_masch_drucken, -1},
            {"re_kalk_lohn", &l.re_kalk_lohn, 15.3},
            {"re_kalk_lohn_drucken", &l.re_kalk_lohn_drucken, -1},
            {"re_kalk_f_lohn", &l.re_kalk_f_lohn, 16.5},
            {"re_kalk_f_lohn_drucken", &l.re_kalk_f_lohn_drucken, -1}};
}

// Holds the rates only, since a Kalkschluessel cannot point to a text; the names belonging to them
// go through NAMENSSCHLUESSEL.
std::vector<Kalkschluessel> grundsatz_tabelle() {
    auto& s = Verrechnungssatz.Grundstundensaetze;
    return {{"RE_Grund_Verrechnungssatz1", &s[0], 60},
            {"RE_Grund_Verrechnungssatz2", &s[1], 60},
            {"RE_Grund_Verrechnungssatz3", &s[2], 60}};
}

// Index i names the same rate as entry i of Grundstundensaetze, so the order must match
// grundsatz_tabelle.
const char* const NAMENSSCHLUESSEL[3] = {"RE_VerRechnungssatz_Bezeichnung1", "RE_VerRechnungssatz_Bezeichnung2",
                                         "RE_VerRechnungssatz_Bezeichnung3"};

void tabelle_lesen(const std::vector<Kalkschluessel>& tabelle, const QString& abschnitt) {
    const QString datei = mandantendatei_pfad();
    for (const Kalkschluessel& k : tabelle) {
        // The default is passed as text made by zahl_text, the same formatting tabelle_schreiben
        // uses for stored values.
        const double wert = ini_zahl_lesen(abschnitt, QString::fromLatin1(k.schluessel), zahl_text(k.vorgabe), datei);
        if (auto* zahl = std::get_if<double*>(&k.ziel)) {
            **zahl = wert;
        } else {
            int16_t* flag = std::get<int16_t*>(k.ziel);
            // A number that ganzzahl16 rejects costs only this one switch its stored value: it
            // gets its default and the loop goes on with the remaining keys.
            try {
                *flag = ganzzahl16(wert);
            } catch (const Laufzeitfehler&) {
                *flag = static_cast<int16_t>(k.vorgabe);
            }
        }
    }
}

// Each value as its number text; the keys are not written while no client is open (the
// client settings file is unnamed then).
Speicherergebnis wert_schreiben(const QString& abschnitt, const char* schluessel, const QString& wert) {
    if (Mandantenkontext.Mandantendatei.isEmpty()) return {};
    const QString datei = mandantendatei_pfad();
    return speicherergebnis_aus(ini_schreiben_ok(abschnitt, QString::fromLatin1(schluessel), wert, datei), datei, 1);
}

// A failed key does not end the loop; the remaining keys are still written and e gathers all
// outcomes.
Speicherergebnis tabelle_schreiben(const std::vector<Kalkschluessel>& tabelle, const QString& abschnitt) {
    Speicherergebnis e;
    for (const Kalkschluessel& k : tabelle) {
        // Switches are widened to double, which is exact for 16 bits, so both kinds share one text
        // format.
        const double wert =
            std::holds_alternative<double*>(k.ziel) ? *std::get<double*>(k.ziel) : double(*std::get<int16_t*>(k.ziel));
        e += wert_schreiben(abschnitt, k.schluessel, zahl_text(wert));
    }
    return e;
}

}  // namespace

void kalkulationsdruck_einstellungen_lesen(QString& abschnitt) {
    // The caller's text is overwritten, never read: it receives the bare prefix, without
    // "RE_KALK".
    abschnitt = Abschnittsvorsatz();
    tabelle_lesen(drucklayout_tabelle(), abschnitt + RE_KALK);
}

Speicherergebnis kalkulationsdruck_einstellungen_schreiben(QString& abschnitt) {
    abschnitt = Abschnittsvorsatz();
    return tabelle_schreiben(drucklayout_tabelle(), abschnitt + RE_KALK);
}

void grundverrechnungssaetze_lesen() {
    const QString abschnitt = Abschnittsvorsatz() + RE_KALK;
    tabelle_lesen(grundsatz_tabelle(), abschnitt);
    // The default names are fetched once and serve, by index, for each name key the file does not
    // have.
    const std::array<QString, 3> vorgaben = stundensatznamen_vorgabe();
    for (int i = 0; i < 3; ++i)
        Verrechnungssatz.Stundensatznamen[static_cast<size_t>(i)] =
            ini_lesen(abschnitt, QString::fromLatin1(NAMENSSCHLUESSEL[i]), vorgaben[static_cast<size_t>(i)],
                      mandantendatei_pfad());
}

Speicherergebnis grundverrechnungssaetze_schreiben() {
    const QString abschnitt = Abschnittsvorsatz() + RE_KALK;
    Speicherergebnis e = tabelle_schreiben(grundsatz_tabelle(), abschnitt);
    for (int i = 0; i < 3; ++i)
        e += wert_schreiben(abschnitt, NAMENSSCHLUESSEL[i], Verrechnungssatz.Stundensatznamen[static_cast<size_t>(i)]);
    return e;
}

void grundsaetze_in_dokument() {
    // Reads the file first, so rates changed in Verrechnungssatz but not yet written are lost
    // here.
    grundverrechnungssaetze_lesen();
    Dokument.Stundensaetze = Verrechnungssatz.Grundstundensaetze;
    Dokument.Stundensatznamen = Verrechnungssatz.Stundensatznamen;
}

// Finds the names to show for a document's own rates. Each rate is compared only with the base
// rate at the same index, and after rounding to the cent: with a base rate of 60, a first rate of
// 60.004 keeps the base name, while 60.01 becomes "Satz 1 des Dokumentes".
std::array<QString, 3> stundensatznamen_binden(const std::array<double, 3>& saetze, const Verrechnungssaetze& grund) {
    std::array<QString, 3> namen;
    for (size_t i = 0; i < namen.size(); ++i)
        namen[i] = cent_runden(saetze[i]) == cent_runden(grund.Grundstundensaetze[i])
                       ? grund.Stundensatznamen[i]
                       : QStringLiteral("Satz %1 des Dokumentes").arg(i + 1);
    return namen;
}

Speicherergebnis programm_einstellungen_schreiben(const QString& abschnitt) {
    // The nine keys are the shared calculation settings group.
    return kalkeinstellungen_speichern(abschnitt);
}

// The folders come from Koord_Pfad and Banken_Pfad, which must be set before the call. Document
// kinds and letterhead positions are read under the same folder and base name.
void kalkulationsdateien_laden(int16_t meldung) {
    dokumentarten_lesen(Koord_Pfad, Dateinamen.Koord, meldung);
    bankliste_lesen(Banken_Pfad, Dateinamen.Banken, meldung);
    // Must precede the read, because presetting afterwards would overwrite the positions just
    // loaded.
    briefkopf_positionen_vorgeben();
    briefkopf_positionen_lesen(Koord_Pfad, Dateinamen.Koord, meldung);
}

void mandant_einstellungen_laden(int16_t meldung) {
    const QString vorsatz = Abschnittsvorsatz();
    Kalkulationsabschnitt = vorsatz;
    grundeinstellungen_lesen(vorsatz);
    kalkeinstellungen_lesen(vorsatz);
    assistent_lesen(vorsatz);
    druckeinstellungen_lesen(vorsatz);
    stammdaten_lesen();
    pfade_lesen(vorsatz);
    briefkopf_lesen();
    mwst_lesen(vorsatz);
    sound_lesen(vorsatz);
    nummern_lesen(vorsatz);
    // Only receives the prefix that the call hands back; the steps below go on using vorsatz.
    QString abschnitt;
    kalkulationsdruck_einstellungen_lesen(abschnitt);
    seitenzahl_lesen(vorsatz);
    grundsaetze_in_dokument();
    // Follows grundsaetze_in_dokument so that the new client's rates are already in place when the
    // list is built.
    Anzeige.verrechnungssaetze_auflisten();
    kalkulationsdateien_laden(meldung);
    dateiliste_lesen();
    // Sent last, so that whoever reacts to it finds the settings of the new client loaded.
    emit benachrichtigung().hauptfenster_geaendert();
}
