#include "calculation/worksheet/zeilenbefehle.h"

#include "calculation/worksheet/preisberechnung.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <cmath>

void dokument_leeren() {
    warten_beginnen();
    const bool zeilen = Dokument.Zeilenanzahl > 0;
    dokument_leeren(Dokument);
    if (zeilen)
        for (int n = 1; n <= ZEILEN_HOECHSTZAHL; ++n) Anzeige.zeile_zeigen(n);
    Anzeige.zeilenanzahl_zeigen();
    Anzeige.kopfdaten_anzeigen();
    // The empty document starts at its first row, with its own (empty) sums.
    Aktuelle_Zeile = 1;
    Anzeige.aktuelle_zeile_zeigen();
    kostensummen_berechnen();
    kostenanteile_berechnen();
    dokumentsummen_berechnen();
    warten_beenden();
}

bool sonderzeile_einfuegen(int16_t art, const QString& text) {
    if (art == ZA_TITELKOPF && titelkoepfe_zaehlen(Dokument) >= TITEL_LETZTER) {
        titelmaximum_melden();
        return false;
    }
    Dokumentzeile& z = Vorbereitete_Zeile;
    z.Artikelnummer.clear();
    z.Position.clear();
    z.Menge = z.EP = z.GP = 0;
    z.Titel = 0;
    z.Langtext = text;
    z.Zeilenart = art;
    // A VAT line is on the net amount unless the gross command marks it afterwards.
    if (art == ZA_MWST) z.Zeilen_Reserve1 = 0;
    Anzeige.eingabefelder_leeren();
    if (!zeile_einfuegen(Aktuelle_Zeile)) return false;
    dokumentsummen_berechnen();
    Anzeige.arbeitsblatt_auffrischen();
    return true;
}

namespace {

// The edit panel into line z (the text goes by the line's own text choice).
void eingabe_uebernehmen(Dokumentzeile& z, const Eingabefelder& f) {
    const auto& t = f.Text1;
    z.Artikelnummer = t[15];
    z.Menge = zahl_lesen(t[2]);
    (z.Textwahl == 0 ? z.Langtext : z.Kurztext) = t[3];
    z.Zeilenart = Neue_Zeilenart >= 0 && Neue_Zeilenart <= ZEILENART_LETZTE ? Neue_Zeilenart : int16_t(ZA_POSITION);
    z.Mengeneinheit = f.Combo4;
    z.Material = zahl_lesen(t[5]);
    z.Faktor_Material = zahl_lesen(t[6]);
    z.Lager = zahl_lesen(t[7]);
    z.Faktor_Lager = zahl_lesen(t[8]);
    z.Fremd = zahl_lesen(t[9]);
    z.Faktor_Fremd = zahl_lesen(t[10]);
    z.Maschinen = zahl_lesen(t[11]);
    z.Faktor_Maschinen = zahl_lesen(t[12]);
    z.Lohn = zahl_lesen(t[13]);
    z.Satzindex = f.Combo3 >= 0 && f.Combo3 <= 2 ? f.Combo3 : int16_t(0);
    z.Faktor_Lohn = zahl_lesen(t[14]);
    z.Lieferantenartikelnummer = f.Text18;
    z.Position = t[1];
    z.Titel = titel_pruefen(zahl_lesen(t[0]));
    // On other lines the field is the line's note (the position dialog's info text).
    if (z.Zeilenart == ZA_ZUSCHLAG && !f.Zuschlag_Prozent.isEmpty()) z.Zuschlag_Prozent = f.Zuschlag_Prozent;
}

// A unit price typed into the edit panel for a line that the engine prices from its costs:
// when it differs from the cost price, the user chooses before anything is stored whether
// it goes into the line's costs (every later calculation gives it back) or gives way to the
// cost price at the next calculation.
void getippten_preis_klaeren(Dokumentzeile& z, const QString& ep_text) {
    if (ep_text.trimmed().isEmpty() || (z.Zeilenart != ZA_POSITION && z.Zeilenart != ZA_ALTERNATIV)) return;
    const double getippt = zahl_lesen(ep_text);
    const double aus_kosten = einheitspreis(Dokument, z);
    if (std::fabs(getippt - aus_kosten) < 0.005) return;
    const QString frage = QStringLiteral(
                              "Der getippte Einzelpreis %1 weicht vom Preis aus den Kosten der Position (%2) "
                              "ab. Jede Berechnung setzt den Preis aus den Kosten ein.\r\nSoll der getippte "
                              "Preis in die Kosten übernommen werden ?")
                              .arg(betrag_in_meldung(getippt, false), betrag_in_meldung(aus_kosten, false));
    if (meldung_zeigen(frage, MB_JANEIN + MB_FRAGE, QStringLiteral("Einzelpreis")) == ANTWORT_JA)
        einheitspreis_in_kosten(Dokument, z, getippt);
}

}  // namespace

Dokumentzeile zeile_aus_eingabe(const Eingabefelder& felder) {
    Dokumentzeile z;
    eingabe_uebernehmen(z, felder);
    getippten_preis_klaeren(z, felder.Text1[4]);
    z.EP = felder.Text1[4].trimmed().isEmpty() ? einheitspreis(Dokument, z) : zahl_lesen(felder.Text1[4]);
    z.GP = z.Menge * z.EP;
    return z;
}

void zeile_aus_eingabe_vorbereiten(const Eingabefelder& felder) { Vorbereitete_Zeile = zeile_aus_eingabe(felder); }

bool zeile_anhaengen(const Eingabefelder& felder) {
    if (Dokument.Zeilenanzahl > ZEILEN_HOECHSTZAHL - 1) {
        zeilenmaximum_melden();
        return false;
    }
    const Dokumentzeile neu = zeile_aus_eingabe(felder);
    zeilenanzahl_erhoehen();
    const int n = Dokument.Zeilenanzahl;
    Dokument.zeile(n) = neu;
    if (neu.Zeilenart == ZA_ZUSCHLAG) zeile_berechnen(n);
    Anzeige.eingabefelder_leeren();
    dokumentsummen_berechnen();
    Anzeige.zeile_zeigen(n);
    return true;
}

bool zeile_aendern(int n, const Eingabefelder& felder) {
    if (n < 1 || n > Dokument.Zeilenanzahl) return false;
    eingabe_uebernehmen(Dokument.zeile(n), felder);
    getippten_preis_klaeren(Dokument.zeile(n), felder.Text1[4]);
    position_berechnen(n, felder.Text1[4], Neue_Zeilenart);
    Anzeige.eingabefelder_leeren();
    dokumentsummen_berechnen();
    Dokument_gespeichert = 0;
    Anzeige.zeile_zeigen(n);
    dokument_berechnen();
    return true;
}
