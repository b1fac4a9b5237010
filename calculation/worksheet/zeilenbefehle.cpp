#include "calculation/worksheet/zeilenbefehle.h"

#include "calculation/worksheet/preisberechnung.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
    // Built from nothing: the kind and its text, nothing of a line inserted, copied or picked
    // before (a VAT line is on the net amount unless the gross command marks it afterwards).
    Dokumentzeile z;
    z.Langtext = text;
    z.Zeilenart = art;
    Anzeige.eingabefelder_leeren();
    if (!zeile_einfuegen(Aktuelle_Zeile, z)) return false;
    dokument_berechnen();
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
// position all of it; every other kind the text typed for it (a subtotal, a rule or a page
// break prints its words as a text line does, and the file keeps them), a title line its title
// too. Its price is then that of the costs it keeps.
Eingabezeile nach_art(const Eingabezeile& e) {
    const int16_t art = e.zeile.Zeilenart;
    if (positionsart(art)) return e;
    Eingabezeile n;
    n.zeile.Zeilenart = art;
    if (art == ZA_TITELKOPF || art == ZA_TITELSUMME || art == ZA_TITELZUSAMMENSTELLUNG) n.zeile.Titel = e.zeile.Titel;
    n.zeile.Textwahl = e.zeile.Textwahl;
    (n.zeile.Textwahl != 0 ? n.zeile.Kurztext : n.zeile.Langtext) =
        e.zeile.Textwahl != 0 ? e.zeile.Kurztext : e.zeile.Langtext;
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

// The stored line n with the line being edited, as "Ändern" stores it: the fields the panel
// holds, the unit price, and the total (a line priced from the lines above it priced again).
void aenderung_anwenden(Kalkulationsdokument& d, int n, const Eingabezeile& e, Preisantwort a) {
    Dokumentzeile& z = d.zeile(n);
    eingabe_uebernehmen(z, e.zeile);
    preis_setzen(d, z, e, a);
    // As position_berechnen does; a line priced from the lines above it is priced again.
    if (z.Zeilenart == ZA_TEXT || z.Zeilenart == ZA_POSITION)
        z.GP = gesamtpreis(z.Menge, z.EP);
    else if (z.Zeilenart != ZA_ALTERNATIV)
        zeile_berechnen(d, n);
}

// Amounts that differ by half a cent or more.
bool betraege_verschieden(double a, double b) { return Geld::aus_wert(a) != Geld::aus_wert(b); }

// A copy of the document and its sums, priced as storing prices it.
struct Bepreist {
    Kalkulationsdokument dokument;
    Dokumentsummen summen;
};
Bepreist bepreist(Kalkulationsdokument k) {
    const Dokumentsummen s = dokument_bepreisen(k);
    return {std::move(k), s};
}

bool summen_verschieden(const Dokumentsummen& a, const Dokumentsummen& b) {
    return betraege_verschieden(a.netto, b.netto) || betraege_verschieden(a.brutto, b.brutto);
}

// " Brutto vorher ..., nachher ..." where a VAT line makes a gross other than the net.
QString brutto_in_meldung(const Dokumentsummen& vorher, const Dokumentsummen& nachher) {
    if (!betraege_verschieden(vorher.brutto, vorher.netto) && !betraege_verschieden(nachher.brutto, nachher.netto))
        return {};
    return QStringLiteral("; Brutto vorher %1, nachher %2")
        .arg(betrag_in_meldung(Geld::aus_wert(vorher.brutto), true),
             betrag_in_meldung(Geld::aus_wert(nachher.brutto), true));
}

// The text a line shows (its long or short text, as it chooses).
const QString& gezeigter_text(const Dokumentzeile& z) { return z.Textwahl != 0 ? z.Kurztext : z.Langtext; }

bool mit_text(const Dokumentzeile& z) { return !gezeigter_text(z).trimmed().isEmpty(); }

// A line's amount as the grid shows it: a position's quantity × unit price (an alternative's,
// which no total takes), the total of a sum, VAT or surcharge line; none for the other kinds.
std::optional<double> zeilenbetrag(const Dokumentzeile& z) {
    switch (z.Zeilenart) {
    case ZA_POSITION:
    case ZA_ALTERNATIV: return gesamtpreis(z.Menge, z.EP);
    case ZA_ZWISCHENSUMME:
    case ZA_MWST:
    case ZA_SUMME:
    case ZA_TITELSUMME:
    case ZA_TITELZUSAMMENSTELLUNG:
    case ZA_ZUSCHLAG: return z.GP;
    default: return std::nullopt;
    }
}

bool betraege_verschieden(const std::optional<double>& a, const std::optional<double>& b) {
    return a.has_value() != b.has_value() || (a && betraege_verschieden(*a, *b));
}

// A line as a message names it: its number, the first line of its text in quotes (cut after
// 40 characters) and its amount, where it has one.
QString zeile_in_meldung(const Dokumentzeile& z, int n) {
    QString text;
    for (const QString& teil :
         QString(gezeigter_text(z)).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n')))
        if (!teil.trimmed().isEmpty()) {
            text = teil.trimmed();
            break;
        }
    if (text.size() > 40) text = text.left(40).trimmed() + QStringLiteral(" ...");
    const std::optional<double> betrag = zeilenbetrag(z);
    return QStringLiteral("Zeile %1%2%3")
        .arg(n)
        .arg(text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text),
             betrag ? QStringLiteral(" (%1)").arg(betrag_in_meldung(Geld::aus_wert(*betrag), true)) : QString());
}

bool endlich(const Dokumentzeile& z) {
    for (const double w : {z.Menge, z.EP, z.Material, z.Faktor_Material, z.Lager, z.Faktor_Lager, z.Fremd,
                           z.Faktor_Fremd, z.Maschinen, z.Faktor_Maschinen, z.Lohn, z.Faktor_Lohn})
        if (!std::isfinite(w)) return false;
    return true;
}

}  // namespace

bool preis_berechnet(int16_t art) {
    switch (art) {
    case ZA_ZWISCHENSUMME:
    case ZA_MWST:
    case ZA_ZUSCHLAG:
    case ZA_SUMME:
    case ZA_TITELSUMME:
    case ZA_TITELZUSAMMENSTELLUNG: return true;
    default: return false;
    }
}

Eingabezeile eingabezeile_laden(const Kalkulationsdokument& d, const Dokumentzeile& z) {
    Eingabezeile e{z, Preisherkunft::Gespeichert};
    if (positionsart(z.Zeilenart) && std::fabs(einheitspreis(d, z) - z.EP) < 0.005) e.preis = Preisherkunft::Kosten;
    return e;
}

double eingabepreis(const Kalkulationsdokument& d, const Eingabezeile& e) {
    return e.preis == Preisherkunft::Kosten ? einheitspreis(d, e.zeile) : e.zeile.EP;
}

std::optional<Eingabefehler> eingabefehler(const Kalkulationsdokument& d, const Eingabezeile& e) {
    using Feld = Eingabefehler::Feld;
    const Dokumentzeile& z = e.zeile;
    const double preis = eingabepreis(d, e);
    // The figure the unit price stands for: the price kept or typed, or the cost (or factor) of
    // the kind that adds most to the price of the costs.
    const auto beim_preis = [&](const QString& grund) {
        if (e.preis != Preisherkunft::Kosten) return Eingabefehler{grund, Feld::Preis};
        const double satz = d.stundensatz(z);
        size_t art = 0;
        double groesster = -1;
        for (size_t k = 0; k < 5; ++k) {
            const double w =
                std::fabs(verkaufswert(static_cast<int>(k), z.*Positionskostenfelder[2 * k], z.*kostenfaktor(k), satz));
            if (!(w <= groesster)) groesster = w, art = k;
        }
        const bool faktor = std::fabs(z.*kostenfaktor(art)) > std::fabs(z.*Positionskostenfelder[2 * art]);
        return Eingabefehler{grund, Feld::Kosten, static_cast<int>(2 * art + (faktor ? 1 : 0))};
    };
    const QString keine =
        QStringLiteral("Die Eingabe enthält eine Zahl, die keine ist: die Zeile wird nicht gespeichert ...");
    if (!std::isfinite(z.Menge)) return Eingabefehler{keine, Feld::Menge};
    for (size_t i = 0; i < Positionskostenfelder.size(); ++i)
        if (!std::isfinite(z.*Positionskostenfelder[i])) return Eingabefehler{keine, Feld::Kosten, static_cast<int>(i)};
    if (!endlich(z) || !std::isfinite(preis)) return beim_preis(keine);
    if (std::fabs(z.Menge) > MENGE_HOECHSTENS)
        return Eingabefehler{
            QStringLiteral("Die Menge ist höchstens 9.999.999,9999: die Zeile wird nicht gespeichert ..."),
            Feld::Menge};
    // A computed sum keeps what the lines above it give, whatever its size.
    if (preis_berechnet(z.Zeilenart)) return std::nullopt;
    // Compared in whole cents, as the line keeps them: the price and the total as stored.
    const Geld hoechstens = Geld::aus_wert(BETRAG_HOECHSTENS);
    const Geld ep = Geld::aus_wert(preis), gp = Geld::produkt(z.Menge, preis);
    if (ep > hoechstens || -ep > hoechstens)
        return beim_preis(
            QStringLiteral("Der Einzelpreis ist höchstens 99.999.999,99: die Zeile wird nicht gespeichert ..."));
    if (gp > hoechstens || -gp > hoechstens)
        return beim_preis(
            QStringLiteral("Menge × Einzelpreis ergibt mehr als 99.999.999,99: die Zeile wird nicht gespeichert ..."));
    return std::nullopt;
}

std::optional<QString> eingabe_pruefen(const Kalkulationsdokument& d, const Eingabezeile& e) {
    if (const std::optional<Eingabefehler> f = eingabefehler(d, e)) return f->grund;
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
               "Preis in die Kosten übernommen werden ?\r\n(Nein: die Zeile erhält den Preis aus den "
               "Kosten, %2.)")
        .arg(betrag_in_meldung(Geld::aus_wert(f.getippt), false),
             betrag_in_meldung(Geld::aus_wert(f.aus_kosten), false));
}

Dokumentzeile zeile_aus_eingabe(const Eingabezeile& e, Preisantwort a) {
    const Eingabezeile f = nach_art(e);
    Dokumentzeile z;
    eingabe_uebernehmen(z, f.zeile);
    preis_setzen(Dokument, z, f, a);
    z.GP = gesamtpreis(z.Menge, z.EP);
    return z;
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
    dokument_berechnen();
    return true;
}

bool zeile_aendern(int n, const Eingabezeile& e, Preisantwort a) {
    if (n < 1 || n > Dokument.Zeilenanzahl || eingabe_pruefen(Dokument, e)) return false;
    aenderung_anwenden(Dokument, n, e, a);
    Dokument_gespeichert = 0;
    dokument_berechnen();
    return true;
}

QString keine_zahl_text(const QString& eingabe) {
    return QStringLiteral("\"%1\" ist keine Zahl, die die Eingabe nimmt: die Zeile wird nicht gespeichert ...")
        .arg(eingabe);
}

std::optional<Leerfrage> leerfrage(const Kalkulationsdokument& d, int n, const Eingabezeile& e, Preisantwort a) {
    if (n < 1 || n > d.Zeilenanzahl) return std::nullopt;
    // Both as storing prices them: the document now, and with the change.
    const Bepreist vorher = bepreist(zeilen_kopieren(d));
    Kalkulationsdokument k = vorher.dokument;
    aenderung_anwenden(k, n, e, a);
    const Bepreist nachher = bepreist(std::move(k));
    const Dokumentzeile &alt = vorher.dokument.zeile(n), &neu = nachher.dokument.zeile(n);
    const std::optional<double> betrag_alt = zeilenbetrag(alt), betrag_neu = zeilenbetrag(neu);
    Leerfrage f;
    f.zeile = n;
    f.text_weg = mit_text(alt) && !mit_text(neu);
    f.betrag_weg =
        betrag_alt && betraege_verschieden(*betrag_alt, 0) && !(betrag_neu && betraege_verschieden(*betrag_neu, 0));
    if (!f.text_weg && !f.betrag_weg) return std::nullopt;
    f.zeile_vorher = alt;
    f.summen_vorher = vorher.summen;
    f.summen_nachher = nachher.summen;
    return f;
}

QString leerfrage_text(const Leerfrage& f) {
    const QString weg = f.text_weg && f.betrag_weg ? QStringLiteral("ihren Text und ihren Betrag")
                        : f.text_weg               ? QStringLiteral("ihren Text")
                                                   : QStringLiteral("ihren Betrag");
    return QStringLiteral(
               "%1 verliert mit dieser Eingabe %2.\rNetto vorher %3, nachher %4%5.\r"
               "Eine Zeile wird mit \"Löschen\" entfernt.\rSoll Zeile %6 trotzdem so gespeichert werden ?")
        .arg(zeile_in_meldung(f.zeile_vorher, f.zeile), weg,
             betrag_in_meldung(Geld::aus_wert(f.summen_vorher.netto), true),
             betrag_in_meldung(Geld::aus_wert(f.summen_nachher.netto), true),
             brutto_in_meldung(f.summen_vorher, f.summen_nachher))
        .arg(f.zeile);
}

void zeilenart_setzen(Kalkulationsdokument& d, int n, int16_t art) {
    if (n < 1 || n > d.Zeilenanzahl) return;
    Dokumentzeile& z = d.zeile(n);
    const bool kalkuliert = position_kalkulierbar(z);
    z.Zeilenart = art;
    // A line that becomes a position is priced from its costs; otherwise its price stays. A
    // line priced from the lines above it (a sum, VAT or surcharge) is priced as such.
    if (!kalkuliert && position_kalkulierbar(z)) z.EP = einheitspreis(d, z);
    if (art == ZA_TEXT || art == ZA_POSITION)
        z.GP = gesamtpreis(z.Menge, z.EP);
    else if (art != ZA_ALTERNATIV)
        zeile_berechnen(d, n);
}

std::optional<Artfrage> artfrage(const Kalkulationsdokument& d, int n, int16_t art) {
    if (n < 1 || n > d.Zeilenanzahl || d.zeile(n).Zeilenart == art) return std::nullopt;
    // The document as the worksheet shows it, and both as storing prices them: now and with
    // the kind. The copies are priced; the document and the program's totals stay as they are.
    const Kalkulationsdokument gezeigt = zeilen_kopieren(d);
    const Bepreist vorher = bepreist(gezeigt);
    Kalkulationsdokument k = vorher.dokument;
    zeilenart_setzen(k, n, art);
    const Bepreist nachher = bepreist(std::move(k));
    const bool summen = summen_verschieden(summen_der_zeilen(gezeigt), nachher.summen) ||
                        summen_verschieden(vorher.summen, nachher.summen);
    // The line's own amount changes or goes; a line without one that gets one (a blank line
    // made a sum line) moves no money by that.
    const auto betrag = [n](const Kalkulationsdokument& x) { return zeilenbetrag(x.zeile(n)); };
    const std::optional<double> jetzt = betrag(gezeigt);
    const bool zeile = jetzt && betraege_verschieden(*jetzt, 0) &&
                       (betraege_verschieden(jetzt, betrag(nachher.dokument)) ||
                        betraege_verschieden(betrag(vorher.dokument), betrag(nachher.dokument)));
    if (!summen && !zeile) return std::nullopt;
    return Artfrage{n,
                    art,
                    betrag(nachher.dokument),
                    vorher.summen.netto,
                    nachher.summen.netto,
                    vorher.summen.brutto,
                    nachher.summen.brutto};
}

QString artfrage_text(const Kalkulationsdokument& d, const Artfrage& f, bool art_bleibt) {
    const QString name =
        f.art >= 0 && f.art <= ZEILENART_LETZTE ? Zeilenartnamen[static_cast<size_t>(f.art)] : QString();
    QString text = QStringLiteral(
                       "%1 wird zur Zeilenart \"%2\" (%3): das ändert die Beträge des Dokumentes.\r"
                       "Netto vorher %4, nachher %5")
                       .arg(zeile_in_meldung(d.zeile(f.zeile), f.zeile), name,
                            f.betrag_nachher
                                ? QStringLiteral("danach ") + betrag_in_meldung(Geld::aus_wert(*f.betrag_nachher), true)
                                : QStringLiteral("danach ohne Betrag"),
                            betrag_in_meldung(Geld::aus_wert(f.netto_vorher), true),
                            betrag_in_meldung(Geld::aus_wert(f.netto_nachher), true));
    // The gross where a VAT line makes one.
    text += brutto_in_meldung({f.netto_vorher, f.brutto_vorher, false}, {f.netto_nachher, f.brutto_nachher, false});
    text += QStringLiteral(".\rSoll die Zeile wirklich umgestellt werden ?");
    if (art_bleibt)
        text += QStringLiteral(
            "\r(Nein: die Zeile bleibt, wie sie ist; die Zeilenart gilt für die nächste getippte "
            "Zeile.)");
    return text;
}
