/*
 * Prints the chart of accounts as a long list of one class or a short list over a range of
 * classes, from the year's table or the export table. The list functions choose the table and the
 * bottom margin; lang_aus and kurz_aus open the run, print the first head and leave the rows and
 * page breaks to klasse_aus. Each head records where its table starts, and the column rules are
 * drawn from there, so the head has to come before the rules on a page.
 */
#include "accounts/kontenplan_druck.h"

#include "accounts/kontenarten.h"
#include "accounts/kontenplan_export.h"
#include "books/buecherdateien.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "platform/laufzeit.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"

#include <cmath>

namespace {
// The y (twips) where the column rules start, and the class the long head names.
double kontenplan_tabellenkopf = 0;
// Heads are printed with the target alone, also after a page break, so the class reaches them
// through this variable. lang_aus sets it before the first head.
int kontenplan_kopfklasse = 0;

void kontenplan_kopf_drucken(int16_t ziel, const QString& titel) {
    DruckLayoutSatz& l = DruckLayout;
    listenseite_einrichten(ziel, l.FO_KP_KOPF, 5, l.FO_KP_NR_OBEN);
    listenschrift_setzen(ziel, l.FO_KP_KOPF2);
    listentitel_drucken(ziel, l.FO_KP_NR_OBEN, QStringLiteral("Kontenplan"), titel);
    druck_leerzeile_ausgeben(ziel);
    listenschrift_setzen(ziel, l.FO_KP_TAB);
    querlinie_ziehen(ziel, true);
    druck_tabellenzeile_ausgeben(ziel, zeile_y_cm(ziel),
                                 {{l.FO_KP_NR, QStringLiteral("Konto")},
                                  {l.FO_KP_KURZZ, QStringLiteral("Kurzz.")},
                                  {l.FO_KP_UNTERK, QStringLiteral("Unterk.")},
                                  {l.FO_KP_BEZ, QStringLiteral("Kontenbezeichnung")},
                                  {l.FO_KP_STEUERK, QStringLiteral("USt")},
                                  {l.FO_KP_KONTEN_ART, QStringLiteral("Art")}});
    // Read once the column titles are out, and again for each page, because
    // kontenplan_linien_drucken starts its rules here.
    kontenplan_tabellenkopf = druck_y_lesen(ziel);
}

void klasse_aus(const Kontenplantabelle& tabelle, double unten_cm, int16_t ziel, int klasse, int16_t kopfart) {
    if (klasse < 0 || klasse >= KLASSEN) return;
    const DruckLayoutSatz& l = DruckLayout;
    for (int slot = 0; slot < SLOTS; ++slot) {
        const KontoSatz& k = tabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
        if (!k.ist_konto()) continue;
        // Unused slots are skipped before this test, so empty slots at the end of a class cannot
        // start a page without rows.
        if (seitenumbruch_faellig(ziel, unten_cm)) {
            // The old page is finished first: its rules need its own end position and the table
            // start that the next head overwrites.
            const double y = druck_y_lesen(ziel);
            kontenplan_linien_drucken(ziel, y);
            druck_hilfslinie_ziehen(ziel, 0, 0, Druckzustand.Seitenbreite, y, 1);
            druck_seite_neu(ziel, 0);
            if (kopfart == KONTENPLAN_LANGKOPF)
                kontenplan_lang_kopf_drucken(ziel);
            else
                kontenplan_kurz_kopf_drucken(ziel);
        }
        // The type comes from the structure in force, for the export table too, not from
        // Exportgliederung. It can be nullptr, which leaves the type column empty.
        const KontenartSatz* art = kontenart_des_kontos(k);
        listenzeile_drucken(ziel, {{l.FO_KP_NR, k.Nummer},
                                   {l.FO_KP_KURZZ, k.Kurzzeichen},
                                   {l.FO_KP_UNTERK, k.Unterkonto},
                                   {l.FO_KP_BEZ, k.Namen1},
                                   {l.FO_KP_KONTEN_ART, art ? art->TEXT : QString()},
                                   {l.FO_KP_STEUERK, k.Art2 == -1 ? STEUER_TEXT : QString()}});
        folgezeilen_drucken(ziel, l.FO_KP_BEZ, {k.Namen2, k.Namen3});
    }
}

// A class outside the table still gives a page with head and closing line, since only klasse_aus
// checks the range.
void lang_aus(const Kontenplantabelle& tabelle, double unten_cm, int16_t ziel, int klasse) {
    listenlauf_beginnen(ziel);
    kontenplan_kopfklasse = klasse;
    kontenplan_lang_kopf_drucken(ziel);
    klasse_aus(tabelle, unten_cm, ziel, klasse, KONTENPLAN_LANGKOPF);
    const double y = druck_y_lesen(ziel);
    druck_hilfslinie_ziehen(ziel, 0, 0, Druckzustand.Seitenbreite, y, 1);
    kontenplan_linien_drucken(ziel, y);
    listenlauf_beenden(ziel);
}

void kurz_aus(const Kontenplantabelle& tabelle, double unten_cm, int16_t ziel) {
    listenlauf_beginnen(ziel);
    kontenplan_kurz_kopf_drucken(ziel);
    // The limits are rounded and then clamped to existing classes: -2 to 3 prints classes 0 to 3,
    // while the head still names -2 - 3. If the first exceeds the last, no rows are printed.
    const int von = static_cast<int>(std::lround(DruckLayout.FO_KP_VON));
    const int bis = static_cast<int>(std::lround(DruckLayout.FO_KP_BIS));
    for (int klasse = std::max(von, 0); klasse <= std::min(bis, KLASSEN - 1); ++klasse)
        klasse_aus(tabelle, unten_cm, ziel, klasse, KONTENPLAN_KURZKOPF);
    kontenplan_linien_drucken(ziel, druck_y_lesen(ziel));
    querlinie_ziehen(ziel, true);
    listenlauf_beenden(ziel);
}
}  // namespace

void kontenplan_lang_kopf_drucken(int16_t ziel) {
    kontenplan_kopf_drucken(ziel, QStringLiteral("Kontenplan KLASSE:") + zahl_text(kontenplan_kopfklasse));
}

void kontenplan_kurz_kopf_drucken(int16_t ziel) {
    kontenplan_kopf_drucken(ziel, QStringLiteral("Kontenplan (Kurzliste), Klasse :") +
                                      QString::number(std::lround(DruckLayout.FO_KP_VON)) + QStringLiteral(" - ") +
                                      QString::number(std::lround(DruckLayout.FO_KP_BIS)));
}

void kontenplan_linien_drucken(int16_t ziel, double y) {
    const DruckLayoutSatz& l = DruckLayout;
    spaltenlinien_ziehen(ziel, kontenplan_tabellenkopf, y,
                         {l.FO_KP_NR, l.FO_KP_KURZZ, l.FO_KP_UNTERK, l.FO_KP_BEZ, l.FO_KP_STEUERK, l.FO_KP_KONTEN_ART});
}

// Prints rows only; the run, first head and closing rules are up to the caller, as in lang_aus.
void kontenplan_klasse_drucken(int16_t ziel, int klasse, int16_t kopfart) {
    klasse_aus(Kontentabelle, DruckLayout.FO_KP_UNTEN, ziel, klasse, kopfart);
}

void kontenplan_lang_drucken(int16_t ziel, int klasse) {
    lang_aus(Kontentabelle, DruckLayout.FO_KP_UNTEN, ziel, klasse);
}

void kontenplan_kurz_drucken(int16_t ziel) { kurz_aus(Kontentabelle, DruckLayout.FO_KP_UNTEN, ziel); }

void exportkontenplan_klasse_drucken(int16_t ziel, int klasse, int16_t kopfart) {
    klasse_aus(Exportkontentabelle, DruckLayout.Rand_unten, ziel, klasse, kopfart);
}

void exportkontenplan_lang_drucken(int16_t ziel, int klasse) {
    lang_aus(Exportkontentabelle, DruckLayout.Rand_unten, ziel, klasse);
}

void exportkontenplan_kurz_drucken(int16_t ziel) { kurz_aus(Exportkontentabelle, DruckLayout.Rand_unten, ziel); }
