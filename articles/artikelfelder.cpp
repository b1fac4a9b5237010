/*
 * Ties the controls of the article window to the columns of the Artikel table and moves values
 * both ways. One table of fields, built on first use, says how each control is shown and stored;
 * artikel_anzeigetexte reads a row by it, and artikeleingaben_setzen writes one by it.
 * artikeleingaben_pruefen applies the same number rules before storing and gives a message instead
 * of an exception. Two helpers compare the inputs with the texts shown, so that the shortened
 * decimals of the display do not replace the stored ones. The price calculations at the end work
 * on the inputs alone.
 */
#include "articles/artikelfelder.h"

#include "foundation/feldtext.h"
#include "foundation/formate.h"
#include "platform/laufzeit.h"

#include <QDate>
#include <QSet>

#include <cmath>

namespace {

using A = Artikelanzeige;
using S = Artikelspeicherung;

// The result is the key of the inputs and must match literals such as "Text1(0)" in
// artikeleingaben_pruefen character for character.
QString t1(int i) { return QStringLiteral("Text1(%1)").arg(i); }

std::vector<Artikelfeld> tabelle_bauen() {
    std::vector<Artikelfeld> f;
    // Without ziel an input goes back to the column it is shown from; with ziel it goes to the
    // columns named there instead.
    auto add = [&f](const QString& st, const char* feld, A a, S s, QStringList ziel = {}) {
        f.push_back({st, QString::fromUtf8(feld), a, s, std::move(ziel)});
    };
    add(t1(0), "kurztext", A::Text, S::Schluessel);
    const char* werte[] = {"material", "lager", "fremd", "maschinen", "lohn"};
    const char* faktoren[] = {"f_material", "f_lager", "f_fremd", "f_maschinen", "f_lohn"};
    // Values stand in the odd boxes and factors in the even ones: i = 0 gives Text1(1) for
    // material and Text1(2) for f_material, i = 4 gives Text1(9) and Text1(10) for lohn.
    // artikelpreis_rechnen relies on the same numbering.
    for (int i = 0; i < 5; ++i) add(t1(2 * i + 1), werte[i], A::Dez2, S::Text);
    for (int i = 0; i < 5; ++i) add(t1(2 * i + 2), faktoren[i], A::Dez4, S::Text);
    add(QStringLiteral("Panel3D1"), "datum", A::Datum, S::DatumHeute);
    add(t1(11), "lieferant", A::Text, S::Text);
    add(t1(12), "ersatz1", A::Text, S::Text);
    // One input fills two columns, ersatz2 and A_Bezeichnung1, each cut to its own width.
    add(t1(13), "ersatz2", A::Text, S::Text, {QStringLiteral("ersatz2"), QStringLiteral("A_Bezeichnung1")});
    add(QStringLiteral("Text2"), "langtext", A::Text, S::Memo);
    add(QStringLiteral("SSCheck1"), "Liste", A::Haken, S::Haken);
    // This box and Text1(19) repeat columns that Text1(11) and Text1(1) store. They are not stored
    // themselves, or two boxes would compete for one column.
    add(t1(14), "lieferant", A::Text, S::Keine);
    add(t1(19), "material", A::Dez2, S::Keine);
    // Shows f_material but stores into Rabatt1; f_material itself is stored from Text1(2).
    add(t1(20), "f_material", A::Dez4, S::Text, {QStringLiteral("Rabatt1")});
    const char* namen[] = {"Lieferant2_Name", "Lieferant3_Name", "Lieferant4_Name"};
    const char* ek[] = {"material2", "material3", "material4"};
    const char* rabatt[] = {"Rabatt2", "Rabatt3", "Rabatt4"};
    // For r = 0 the boxes are Text1(15), Text1(21) and Text1(22), for r = 2 they are Text1(17),
    // Text1(25) and Text1(26).
    for (int r = 0; r < 3; ++r) {
        add(t1(15 + r), namen[r], A::Text, S::Text);
        add(t1(21 + 2 * r), ek[r], A::Dez2, S::Text);
        add(t1(22 + 2 * r), rabatt[r], A::Dez4, S::Text);
    }
    add(QStringLiteral("Combo14"), "A_Status", A::Text, S::StatusImmer);
    add(t1(35), "A_EAN", A::Text, S::Text);
    add(t1(37), "A_Hersteller_Artikel_Nummer", A::Text, S::Text);
    add(t1(36), "A_Grosshaendler_Artikel_Nr", A::Text, S::Text);
    add(t1(34), "A_Bezeichnung2", A::Text, S::Text);
    add(t1(38), "A_Typenbezeichnung", A::Text, S::Text);
    add(t1(39), "A_Herstellername", A::Text, S::Text);
    add(QStringLiteral("Combo5"), "B_Ursprung", A::Text, S::Text);
    add(QStringLiteral("Combo4"), "B_Ursprungsland", A::Text, S::Text);
    add(QStringLiteral("Combo13"), "B_UrsprungBRD", A::Text, S::Text);
    add(t1(41), "B_Zolltarif", A::Text, S::Text);
    add(t1(45), "B_Masseinheit", A::Text, S::Text);
    add(t1(42), "B_Katalog", A::Text, S::Text);
    add(t1(43), "B_Gewicht", A::Text, S::ZahlImmer);
    add(t1(44), "B_VE", A::Text, S::Text);
    add(QStringLiteral("Combo6"), "B_Verpackungsart", A::Text, S::Text);
    add(QStringLiteral("Combo7"), "B_ME", A::Text, S::Text);
    add(t1(46), "B_Schalter_Multiplikator", A::Text, S::Zahl);
    add(t1(47), "B_Wert_Multiplikator", A::Text, S::Text);
    add(QStringLiteral("Combo3"), "B_Mengeneinheit2", A::Text, S::Text);
    add(QStringLiteral("Combo9"), "B_Preiskennzeichen", A::Text, S::Zahl);
    add(QStringLiteral("Combo8"), "B_Preiseinheit", A::Position, S::Position);
    add(t1(60), "B_Preis", A::Text, S::Text);
    add(QStringLiteral("Combo10"), "B_Waehrung", A::Text, S::Text);
    add(t1(48), "B_Preisgruppe", A::Text, S::Text);
    add(QStringLiteral("Combo12"), "B_Rabattgruppe", A::Text, S::Text);
    add(t1(61), "B_Rabattsatz", A::Dez4, S::Text);
    add(t1(50), "B_Kennziffer", A::Text, S::ZahlImmer);
    add(t1(51), "B_Rabattsatz2", A::Text, S::Text);
    add(t1(52), "B_Kennziffer2", A::Text, S::ZahlImmer);
    add(t1(53), "B_Rabattsatz_Multi", A::Text, S::Text);
    add(t1(54), "B_Kennziffer3", A::Text, S::ZahlImmer);
    add(t1(55), "B_Rabattsatz_Multi2", A::Text, S::Text);
    add(QStringLiteral("Combo11"), "B_Kennung_Rohstoff", A::Text, S::Text);
    add(t1(40), "B_Matchcode", A::Text, S::Text);
    // The goods group has no entries to show; it is stored when the box holds a text.
    add(QStringLiteral("Combo1"), "B_Warengruppe", A::Keine, S::Text);
    return f;
}

// Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3.
QVariant ganzzahl_wert(double zahl) { return QVariant(static_cast<qlonglong>(std::llround(zahl))); }

}  // namespace

const std::vector<Artikelfeld>& artikelfelder() {
    static const std::vector<Artikelfeld> tabelle = tabelle_bauen();
    return tabelle;
}

const QStringList& preiseinheiten() {
    // The column holds the position in this list, not the number: "100" is stored as 2. A changed
    // order or an entry put in between would give stored rows another unit.
    static const QStringList liste = {QStringLiteral("1"),      QStringLiteral("10"),    QStringLiteral("100"),
                                      QStringLiteral("1000"),   QStringLiteral("10000"), QStringLiteral("100000"),
                                      QStringLiteral("1000000")};
    return liste;
}

QString artikelzahl_zeigen(double wert, int dezimalen) { return trimmen(betrag_formatieren(wert, 1, 0, 0, dezimalen)); }

Artikeleingaben artikel_anzeigetexte(const Recordset& rs) {
    Artikeleingaben e;
    for (const Artikelfeld& f : artikelfelder()) {
        // Such a control gets no entry at all, so the caller can tell it from one whose column is
        // empty.
        if (f.anzeige == A::Keine) continue;
        // Trimming takes off the blanks that artikeleingaben_setzen pads texts with.
        const QString text = trimmen(feldtext_holen(rs.wert(f.feld)));
        switch (f.anzeige) {
        case A::Text: e.insert(f.steuerelement, text); break;
        // The display keeps two decimals, so the text may say less than the column holds.
        // artikeleingaben_ohne_unveraenderte and artikeleingaben_ungerundet make up for that.
        case A::Dez2: e.insert(f.steuerelement, artikelzahl_zeigen(zahl_lesen(text), 2)); break;
        case A::Dez4: e.insert(f.steuerelement, artikelzahl_zeigen(zahl_lesen(text), 4)); break;
        case A::Datum: {
            // A null column or a number that gives no valid date is shown as empty text.
            const QDate d = rs.ist_null(f.feld) ? QDate() : datum_aus_tagzahl(rs.zahl(f.feld));
            e.insert(f.steuerelement, d.isValid() ? d.toString(QStringLiteral("dd.MM.yy")) : QString());
            break;
        }
        case A::Position: {
            const double pos = rs.zahl(f.feld);
            // The range is tested before the list is read. With seven entries, 0 to 6 are valid;
            // null, a negative position or 7 gives an empty text.
            const bool gueltig = !rs.ist_null(f.feld) && pos >= 0 && pos < preiseinheiten().size();
            e.insert(f.steuerelement, gueltig ? preiseinheiten().at(static_cast<int>(pos)) : QString());
            break;
        }
        case A::Haken:
            // Any number but 0 counts as ticked, which covers the -1 that artikeleingaben_setzen
            // stores.
            e.insert(f.steuerelement, rs.zahl(f.feld) != 0 ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case A::Keine: break;
        }
    }
    return e;
}

bool artikel_zahlenfeld(const QString& steuerelement) {
    static const QSet<QString> felder = [] {
        QSet<QString> f;
        // The set goes by control, not by kind of display: Text1(60) is shown as plain text and
        // still has to hold a number.
        for (int i = 1; i <= 10; ++i) f.insert(t1(i));
        for (int i = 19; i <= 28; ++i) f.insert(t1(i));
        f.insert(t1(60));
        f.insert(t1(61));
        return f;
    }();
    return felder.contains(steuerelement);
}

Zahlregel artikel_zahlregel() {
    // The limits also stand written out in the two messages, so a change to one needs the other.
    return {4, 99999999.99, true, QStringLiteral("Preise und Faktoren haben höchstens 4 Nachkommastellen ..."),
            QStringLiteral("Preise und Faktoren sind höchstens 99.999.999,99 ...")};
}

bool artikel_ganzzahlfeld(const QString& steuerelement) {
    // A control without an entry in the table is no whole number field. The status and the price
    // unit are not either, although they are stored as numbers, because they have storage kinds of
    // their own.
    for (const Artikelfeld& f : artikelfelder())
        if (f.steuerelement == steuerelement) return f.speicherung == S::Zahl || f.speicherung == S::ZahlImmer;
    return false;
}

Zahlregel artikel_ganzzahlregel(const QString& steuerelement) {
    // The wording set first serves the three discount code boxes Text1(50), Text1(52) and
    // Text1(54); the other whole number boxes replace it.
    QString was = QStringLiteral("Die Kennziffer Rabatt");
    if (steuerelement == t1(43))
        was = QStringLiteral("Das Gewicht");
    else if (steuerelement == t1(46))
        was = QStringLiteral("Der Schalter/Multiplikator");
    else if (steuerelement == QLatin1String("Combo9"))
        was = QStringLiteral("Das Preiskennzeichen");
    return ganzzahlregel(was, 0, ARTIKEL_GANZZAHL_HOECHSTENS);
}

QString artikeleingaben_pruefen(const Artikeleingaben& eingaben, QString* feld) {
    // A key missing from the inputs reads as empty and is refused like an empty one. An empty
    // result of this function means that everything passed; feld may be null and otherwise names
    // the control to correct.
    if (eingaben.value(QStringLiteral("Text1(0)")).isEmpty()) {
        if (feld) *feld = QStringLiteral("Text1(0)");
        return QStringLiteral("Bitte Kurztext eingeben!");
    }
    // Goes through the inputs handed over, not the table of fields, so a control that is absent is
    // not complained about.
    for (auto it = eingaben.cbegin(); it != eingaben.cend(); ++it) {
        const bool ganz = artikel_ganzzahlfeld(it.key());
        if (!ganz && !artikel_zahlenfeld(it.key())) continue;
        const Zahlbefund b = zahltext_lesen(it.value(), ganz ? artikel_ganzzahlregel(it.key()) : artikel_zahlregel());
        if (b.genommen()) continue;
        if (feld) *feld = it.key();
        return QStringLiteral("\"%1\" ist keine Zahl, die das Feld nimmt: %2").arg(it.value(), b.grund);
    }
    // An empty unit passes, because artikeleingaben_setzen then leaves the column alone.
    const QString einheit = eingaben.value(QStringLiteral("Combo8")).trimmed();
    if (!einheit.isEmpty() && !preiseinheiten().contains(einheit)) {
        if (feld) *feld = QStringLiteral("Combo8");
        return QStringLiteral("Bitte eine Preiseinheit der Liste wählen (1, 10, 100 ... 1000000)!");
    }
    return {};
}

void artikeleingaben_setzen(Recordset& rs, const Artikeleingaben& eingaben) {
    const Tabellendefinition& def = rs.definition();
    for (const Artikelfeld& f : artikelfelder()) {
        if (f.speicherung == S::Keine) continue;
        // A control missing from the inputs counts as empty. That leaves most columns untouched,
        // but a ZahlImmer field becomes 0 and a tick is taken away, so a partial set of inputs
        // changes more than it names.
        QString eingabe = eingaben.value(f.steuerelement);
        const QStringList ziele = f.speicherfelder.isEmpty() ? QStringList{f.feld} : f.speicherfelder;
        QVariant wert;
        switch (f.speicherung) {
        case S::Text:
        case S::Schluessel:
            // Empty means "leave the column as it is", and artikeleingaben_ohne_unveraenderte
            // builds on that.
            if (eingabe.isEmpty()) continue;
            if (artikel_zahlenfeld(f.steuerelement)) {
                // A number input is stored as the number it reads, in the plain form its column
                // keeps ("1.000,5" as "1000.5"), never as a text it does not read.
                const Zahlbefund b = zahltext_lesen(eingabe, artikel_zahlregel());
                // Inputs that went through artikeleingaben_pruefen meet the same rule here again;
                // the exception is for those that did not.
                if (!b.genommen()) throw Datenbankfehler(3421, b.grund);
                eingabe = b.art == Zahlbefund::Art::Leer ? QString() : zahltext_schlicht(eingabe);
                if (eingabe.isEmpty()) continue;
            }
            break;
        case S::Memo:
            if (eingabe.isEmpty()) continue;
            wert = eingabe;
            break;
        case S::Zahl:
        case S::ZahlImmer: {
            // An empty Text1(46) leaves its column alone, while an empty Text1(43) goes on and
            // sets B_Gewicht to 0.
            if (eingabe.isEmpty() && f.speicherung == S::Zahl) continue;
            // A whole number as its integer column keeps it; an empty input is 0.
            const Zahlbefund b = zahltext_lesen(eingabe, artikel_ganzzahlregel(f.steuerelement));
            if (!b.genommen()) throw Datenbankfehler(3421, b.grund);
            wert = ganzzahl_wert(b.wert);
            break;
        }
        // Just the first character is read, so an entry such as "2 text" is stored as 2.
        case S::StatusImmer: wert = ganzzahl_wert(zahl_lesen(eingabe.left(1))); break;
        case S::Haken: wert = eingabe == QStringLiteral("1") ? -1 : 0; break;
        // The date of storing is written whatever the panel shows; its input is ignored.
        case S::DatumHeute: wert = static_cast<double>(tagnummer(QDate::currentDate())); break;
        case S::Position: {
            if (eingabe.trimmed().isEmpty()) continue;
            const qsizetype pos = preiseinheiten().indexOf(eingabe.trimmed());
            if (pos < 0) throw Datenbankfehler(3349, QStringLiteral("Die Preiseinheit ist keine der Liste."));
            wert = static_cast<int>(pos);
            break;
        }
        case S::Keine: continue;
        }
        for (const QString& ziel : ziele) {
            if (f.speicherung == S::Text || f.speicherung == S::Schluessel) {
                // Each text keeps what its column holds: cut to the column's size, and padded
                // to it but for the key, which is stored as typed, so that it reads the same
                // however it is looked up.
                const Felddefinition* fd = def.feld(ziel);
                // The width comes from the open table, so B_Matchcode is cut at 10 characters in
                // an upgraded database and at 40 in a new one. Without a known size the text keeps
                // its own length.
                const int breite = fd && fd->groesse > 0 ? fd->groesse : static_cast<int>(eingabe.size());
                rs.setzen(ziel, f.speicherung == S::Schluessel ? eingabe.left(breite) : text_fest(eingabe, breite));
            } else {
                rs.setzen(ziel, wert);
            }
        }
    }
}

Zeilenergebnis artikelzeile_speichern(Recordset& rs, bool neu, const Artikeleingaben& eingaben,
                                      const Zeilenbild* gezeigt) {
    // The inputs are captured by reference and must stay alive until zeile_speichern returns.
    return zeile_speichern(
        rs, neu, [&eingaben](Recordset& r) { artikeleingaben_setzen(r, eingaben); }, gezeigt);
}

Artikeleingaben artikeleingaben_ohne_unveraenderte(const Artikeleingaben& eingaben, const Artikeleingaben& angezeigt) {
    // Empties inputs that still equal the text shown, so that artikeleingaben_setzen passes over
    // their columns: a material value of 2.3456 shown with two decimals keeps all four when the
    // box was not touched. An unchanged key is emptied too, and artikeleingaben_pruefen refuses an
    // empty key, so the check has to run on the full inputs before this.
    Artikeleingaben e = eingaben;
    for (const Artikelfeld& f : artikelfelder()) {
        // Decimals are shortened for display, and the key is shown trimmed although it is stored
        // as typed; in both cases the shown text can differ from the stored one.
        const bool anders_gezeigt = f.anzeige == A::Dez2 || f.anzeige == A::Dez4 || f.speicherung == S::Schluessel;
        // Only an input stored into the field it shows: the others take their value anew.
        const bool eigenes_feld = f.speicherfelder.isEmpty() && f.speicherung != S::Keine;
        if (anders_gezeigt && eigenes_feld && angezeigt.contains(f.steuerelement) &&
            e.value(f.steuerelement) == angezeigt.value(f.steuerelement))
            e[f.steuerelement] = QString();
    }
    return e;
}

Artikeleingaben artikel_gespeicherte_zahlen(const Recordset& rs) {
    // Takes the same trimmed text that artikel_anzeigetexte starts from, before it is formatted,
    // and under the same control names, so that the two sets can be compared entry by entry.
    Artikeleingaben e;
    for (const Artikelfeld& f : artikelfelder())
        if (f.anzeige == A::Dez2 || f.anzeige == A::Dez4)
            e.insert(f.steuerelement, trimmen(feldtext_holen(rs.wert(f.feld))));
    return e;
}

Artikeleingaben artikeleingaben_ungerundet(const Artikeleingaben& eingaben, const Artikeleingaben& angezeigt,
                                           const Artikeleingaben& gespeichert) {
    // An untouched input gets the stored number back, an edited one stays as typed. Unlike the
    // emptied inputs above, the result can be calculated with.
    Artikeleingaben e = eingaben;
    for (auto it = gespeichert.begin(); it != gespeichert.end(); ++it)
        if (e.contains(it.key()) && angezeigt.contains(it.key()) && e.value(it.key()) == angezeigt.value(it.key()))
            e[it.key()] = it.value();
    return e;
}

Artikelpreis artikelpreis_rechnen(const Artikeleingaben& eingaben, double mwst_satz) {
    Artikelpreis p;
    // Pairs value and factor by box number: Text1(1) with Text1(2), up to Text1(9) with Text1(10).
    // The sum adds the single amounts already worked out, so it agrees with the five prices handed
    // back.
    for (int i = 0; i < 5; ++i) {
        p.vk[i] =
            kostenart_vk_geld(zahl_lesen(eingaben.value(t1(2 * i + 1))), zahl_lesen(eingaben.value(t1(2 * i + 2))));
        p.summe += p.vk[i];
    }
    // mwst_satz is a percentage: 19 on a sum of 200.00 adds 38.00 and gives 238.00.
    p.brutto = p.summe + Geld::produkt(mwst_satz / 100, p.summe.wert());
    return p;
}

QString materialwert_aus_brutto(const QString& brutto, const QString& rabatt) {
    const double b = zahl_lesen(brutto);
    // The discount is a percentage taken off the gross price: 80 with 25 gives 80 - 80 * 25 / 100
    // = 60.
    return zahl_text(b - b * zahl_lesen(rabatt) / 100);
}
