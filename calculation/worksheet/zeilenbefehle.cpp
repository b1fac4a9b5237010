#include "calculation/worksheet/zeilenbefehle.h"

#include "calculation/worksheet/preisberechnung.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "platform/laufzeit.h"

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

bool positionsart(int16_t art) { return art == ZA_POSITION || art == ZA_ALTERNATIV; }

// The fields the panel holds, from the line being edited into line z; the other fields of z
// (the mark, the purchase sum, a position's note, the reserves) stay.
void eingabe_uebernehmen(Dokumentzeile& z, const Dokumentzeile& e) {
    z.Artikelnummer = e.Artikelnummer;
    z.Lieferantenartikelnummer = e.Lieferantenartikelnummer;
    z.Mengeneinheit = e.Mengeneinheit;
    z.Titel = titel_pruefen(e.Titel);
    z.Position = e.Position;
    z.Menge = e.Menge;
    z.Langtext = e.Langtext;
    z.Kurztext = e.Kurztext;
    z.Textwahl = e.Textwahl;
    z.Material = e.Material;
    z.Faktor_Material = e.Faktor_Material;
    z.Lager = e.Lager;
    z.Faktor_Lager = e.Faktor_Lager;
    z.Fremd = e.Fremd;
    z.Faktor_Fremd = e.Faktor_Fremd;
    z.Maschinen = e.Maschinen;
    z.Faktor_Maschinen = e.Faktor_Maschinen;
    z.Lohn = e.Lohn;
    z.Faktor_Lohn = e.Faktor_Lohn;
    z.Satzindex = e.Satzindex >= 0 && e.Satzindex <= 2 ? e.Satzindex : int16_t(0);
    z.Zeilenart = e.Zeilenart >= 0 && e.Zeilenart <= ZEILENART_LETZTE ? e.Zeilenart : int16_t(ZA_POSITION);
    // On other lines the field is the line's note (the position dialog's info text).
    if (z.Zeilenart == ZA_ZUSCHLAG && !e.Zuschlag_Prozent.isEmpty()) z.Zuschlag_Prozent = e.Zuschlag_Prozent;
}

// What a new line of its kind takes of the line being edited (the boxes the kind shows): a
// position all of it; a text, VAT, sum, batch or surcharge line its text; a title line its
// title and text; a subtotal, rule, page break or empty line nothing. Its price is then that
// of the costs it keeps.
Eingabezeile nach_art(const Eingabezeile& e) {
    const int16_t art = e.zeile.Zeilenart;
    if (positionsart(art)) return e;
    Eingabezeile n;
    n.zeile.Zeilenart = art;
    const bool titel = art == ZA_TITELKOPF || art == ZA_TITELSUMME || art == ZA_TITELZUSAMMENSTELLUNG;
    const bool text = titel || art == ZA_TEXT || art == ZA_MWST || art == ZA_SUMME || art == ZA_LOSKOPF ||
                      art == ZA_LOSSUMME || art == ZA_ZUSCHLAG;
    if (titel) n.zeile.Titel = e.zeile.Titel;
    if (text) {
        n.zeile.Textwahl = e.zeile.Textwahl;
        (n.zeile.Textwahl != 0 ? n.zeile.Kurztext : n.zeile.Langtext) =
            e.zeile.Textwahl != 0 ? e.zeile.Kurztext : e.zeile.Langtext;
    }
    if (art == ZA_ZUSCHLAG) n.zeile.Zuschlag_Prozent = e.zeile.Zuschlag_Prozent;
    return n;
}

// The unit price into line z, which holds the value's costs: the price of the costs, the price
// kept, or the typed one, carried into the costs when the answer says so.
void preis_setzen(const Kalkulationsdokument& d, Dokumentzeile& z, const Eingabezeile& e, Preisantwort a) {
    const std::optional<Preisfrage> frage = preisfrage(d, e);
    if (frage && a == Preisantwort::In_die_Kosten) einheitspreis_in_kosten(d, z, frage->getippt);
    z.EP = e.preis == Preisherkunft::Kosten ? einheitspreis(d, z) : e.zeile.EP;
}

bool endlich(const Dokumentzeile& z) {
    for (const double w : {z.Menge, z.EP, z.Material, z.Faktor_Material, z.Lager, z.Faktor_Lager, z.Fremd,
                           z.Faktor_Fremd, z.Maschinen, z.Faktor_Maschinen, z.Lohn, z.Faktor_Lohn})
        if (!std::isfinite(w)) return false;
    return true;
}

}  // namespace

Eingabezeile eingabezeile_laden(const Kalkulationsdokument& d, const Dokumentzeile& z) {
    Eingabezeile e{z, Preisherkunft::Gespeichert};
    if (positionsart(z.Zeilenart) && std::fabs(einheitspreis(d, z) - z.EP) < 0.005) e.preis = Preisherkunft::Kosten;
    return e;
}

double eingabepreis(const Kalkulationsdokument& d, const Eingabezeile& e) {
    return e.preis == Preisherkunft::Kosten ? einheitspreis(d, e.zeile) : e.zeile.EP;
}

std::optional<QString> eingabe_pruefen(const Kalkulationsdokument& d, const Eingabezeile& e) {
    const double preis = eingabepreis(d, e);
    if (!endlich(e.zeile) || !std::isfinite(preis))
        return QStringLiteral("Die Eingabe enthält eine Zahl, die keine ist: die Zeile wird nicht gespeichert ...");
    if (std::fabs(e.zeile.Menge) > MENGE_HOECHSTENS)
        return QStringLiteral("Die Menge ist höchstens 9.999.999,9999: die Zeile wird nicht gespeichert ...");
    if (std::fabs(preis) > BETRAG_HOECHSTENS)
        return QStringLiteral("Der Einzelpreis ist höchstens 99.999.999,99: die Zeile wird nicht gespeichert ...");
    if (std::fabs(e.zeile.Menge * preis) > BETRAG_HOECHSTENS)
        return QStringLiteral(
            "Menge × Einzelpreis ergibt mehr als 99.999.999,99: die Zeile wird nicht gespeichert ...");
    return std::nullopt;
}

std::optional<Preisfrage> preisfrage(const Kalkulationsdokument& d, const Eingabezeile& e) {
    if (e.preis != Preisherkunft::Getippt || !positionsart(e.zeile.Zeilenart)) return std::nullopt;
    const double aus_kosten = einheitspreis(d, e.zeile);
    if (std::fabs(e.zeile.EP - aus_kosten) < 0.005) return std::nullopt;
    return Preisfrage{e.zeile.EP, aus_kosten};
}

QString preisfrage_text(const Preisfrage& f) {
    return QStringLiteral(
               "Der getippte Einzelpreis %1 weicht vom Preis aus den Kosten der Position (%2) "
               "ab. Jede Berechnung setzt den Preis aus den Kosten ein.\r\nSoll der getippte "
               "Preis in die Kosten übernommen werden ?")
        .arg(betrag_in_meldung(f.getippt, false), betrag_in_meldung(f.aus_kosten, false));
}

Dokumentzeile zeile_aus_eingabe(const Eingabezeile& e, Preisantwort a) {
    const Eingabezeile f = nach_art(e);
    Dokumentzeile z;
    eingabe_uebernehmen(z, f.zeile);
    preis_setzen(Dokument, z, f, a);
    z.GP = gesamtpreis(z.Menge, z.EP);
    return z;
}

void zeile_aus_eingabe_vorbereiten(const Eingabezeile& e, Preisantwort a) {
    Vorbereitete_Zeile = zeile_aus_eingabe(e, a);
}

bool zeile_anhaengen(const Eingabezeile& e, Preisantwort a) {
    if (Dokument.Zeilenanzahl > ZEILEN_HOECHSTZAHL - 1) {
        zeilenmaximum_melden();
        return false;
    }
    if (eingabe_pruefen(Dokument, e)) return false;
    const Dokumentzeile neu = zeile_aus_eingabe(e, a);
    zeilenanzahl_erhoehen();
    const int n = Dokument.Zeilenanzahl;
    Dokument.zeile(n) = neu;
    if (neu.Zeilenart == ZA_ZUSCHLAG) zeile_berechnen(n);
    dokumentsummen_berechnen();
    Anzeige.zeile_zeigen(n);
    return true;
}

bool zeile_aendern(int n, const Eingabezeile& e, Preisantwort a) {
    if (n < 1 || n > Dokument.Zeilenanzahl || eingabe_pruefen(Dokument, e)) return false;
    Dokumentzeile& z = Dokument.zeile(n);
    eingabe_uebernehmen(z, e.zeile);
    preis_setzen(Dokument, z, e, a);
    // As position_berechnen does; a line priced from the lines above it is priced again.
    if (z.Zeilenart == ZA_TEXT || z.Zeilenart == ZA_POSITION)
        z.GP = gesamtpreis(z.Menge, z.EP);
    else if (z.Zeilenart != ZA_ALTERNATIV)
        zeile_berechnen(n);
    dokumentsummen_berechnen();
    Dokument_gespeichert = 0;
    Anzeige.zeile_zeigen(n);
    return true;
}
