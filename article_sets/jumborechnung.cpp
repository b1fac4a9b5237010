/*
 * Reads the item rows of a set, prices them and writes changes back. The listing collects the rows
 * first, then looks up the article or time of each one and adds those it finds to the sums; the
 * grid functions turn that result into text cells without touching a database. Changes and
 * deletions take the row picture a window got earlier and hand it on with the write, so that a row
 * altered since is noticed. Items are tied to their set by its key alone, which is why deleting a
 * set first looks for other rows with that key.
 */
#include "article_sets/jumborechnung.h"

#include "articles/artikelfelder.h"
#include "foundation/feldtext.h"
#include "foundation/formate.h"
#include "foundation/schluesselsuche.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"

#include <QDateTime>

#include <cmath>

namespace {

// Line p's amounts of kind k into the sums, each rounded once to the cent, added in whole cents.
void jumbo_addieren(Jumbosummen& s, int k, const Jumboposten& p) {
    const auto i = static_cast<size_t>(k);
    // The sum passes through Geld on every call, so it is a whole number of cents after each line.
    // Three lines of 1 x 0.333 add 0.33 each and give 0.99, where rounding only at the end would
    // give 1.00.
    s.ek[i] = (Geld::aus_wert(s.ek[i]) + Geld::produkt(p.menge, p.wert[i])).wert();
    s.vk[i] = (Geld::aus_wert(s.vk[i]) + Geld::produkt(p.menge, kostenart_vk(p.wert[i], p.faktor[i]))).wert();
}

const QString POSTENTABELLE = QStringLiteral("JUMBO_ARTIKEL");
const QString POSTENSCHLUESSEL = QStringLiteral("Schlüssel");
const QString POSTENARTIKEL = QStringLiteral("Artikel_Schlüssel");
// Index k pairs a factor with its value in both arrays and in the sums. The wage entries must stay
// at index 4, the only kind a labour time fills.
const char* const POSTENFAKTOREN[5] = {"f_material", "f_lager", "f_fremd", "f_maschinen", "f_lohn"};
const char* const ARTIKELWERTE[5] = {"material", "lager", "fremd", "maschinen", "lohn"};

// The order is a contract with posten_aus_werten, which reads by position: six fixed fields at 0
// to 5, then the factors from 6 on. A new field has to be added in both places.
QStringList postenfelder() {
    QStringList f = {POSTENSCHLUESSEL, QStringLiteral("Anzahl"), QStringLiteral("Kurztext"),
                     POSTENARTIKEL,    QStringLiteral("Infos"),  QStringLiteral("Art")};
    for (const char* n : POSTENFAKTOREN) f << QString::fromUtf8(n);
    return f;
}

Jumbozeile posten_aus_werten(int64_t nr, const QVariantList& w) {
    Jumbozeile z;
    z.nr = nr;
    z.schluessel = w.value(0).toString();
    z.anzahl = w.value(1).toString();
    z.kurztext = w.value(2).toString();
    z.artikel_schluessel = w.value(3).toString();
    z.infos = w.value(4).toString();
    // A row without a kind gets 0, which is neither article nor time: it is listed, but never
    // looked up, priced or marked as missing.
    z.art = w.value(5).isNull() ? 0 : w.value(5).toInt();
    for (int k = 0; k < 5; ++k) z.faktoren[k] = w.value(6 + k).toString();
    return z;
}

// The day number with the time of day as its fraction: 18:00 is 64800000 of 86400000 milliseconds
// and adds 0.75.
double posten_jetzt() {
    const QDateTime jetzt = QDateTime::currentDateTime();
    return static_cast<double>(tagnummer(jetzt.date())) + jetzt.time().msecsSinceStartOfDay() / 86400000.0;
}

Recordset posten_satz(const Datenbank& jumbo, int64_t nr) {
    return jumbo.recordset(
        Abfrage{POSTENTABELLE, {{QStringLiteral("nr"), Vergleich::Gleich, QVariant::fromValue<qlonglong>(nr)}}, {}});
}

QString posten_format(double wert, int stil, int null_zeigen, int dezimalen) {
    return betrag_formatieren(wert, stil, null_zeigen, 0, dezimalen);
}

}  // namespace

// Every kind but a time gets the article text, so callers ask only for items of kind 1 or 2.
QString jumbo_fehlt_text(int art) {
    return art == JUMBO_ART_ZEIT ? QStringLiteral("Zeit nicht mehr vorhanden")
                                 : QStringLiteral("Artikel nicht mehr vorhanden");
}

// Position 3 gives 10 to the power of 3, so 1000. Text that is no number and positions outside the
// range fall back to 1, so the result can be used as a divisor without a test for zero.
double preiseinheit_aus_position(const QVariant& position) {
    bool ok = false;
    const int p = position.toInt(&ok);
    if (!ok || p < 0 || p > 6) return 1;
    return std::pow(10.0, p);
}

Jumboauflistung jumbo_auflisten(const Datenbank& jumbo, const Datenbank& artikel, const Datenbank& zeiten,
                                const QString& schluessel) {
    Jumboauflistung a;
    std::vector<Jumbozeile> zeilen;
    // The rows are collected before any price is looked up, so no article or time query runs
    // inside this read.
    jumbo.spalten_lesen(Abfrage{POSTENTABELLE, {{POSTENSCHLUESSEL, Vergleich::Gleich, schluessel}}, {}}, postenfelder(),
                        [&zeilen](int64_t nr, const QVariantList& w) { zeilen.push_back(posten_aus_werten(nr, w)); });
    // The article's values are given per price unit; a database without that field
    // prices per piece.
    QStringList artikelfelder;
    // The five values take positions 0 to 4, and the price unit, when the table has it, is
    // appended as position 5. The callback below reads by these positions.
    for (const char* n : ARTIKELWERTE) artikelfelder << QString::fromUtf8(n);
    bool mit_preiseinheit = false;
    if (artikel.offen()) {
        const Tabellendefinition t = artikel.tabelle(QStringLiteral("Artikel"));
        mit_preiseinheit = t.feld(QStringLiteral("B_Preiseinheit")) != nullptr;
    }
    if (mit_preiseinheit) artikelfelder << QStringLiteral("B_Preiseinheit");

    a.posten.reserve(zeilen.size());
    for (Jumbozeile& z : zeilen) {
        Jumboposten p;
        p.menge = zahl_lesen(z.anzahl);
        // Factors are read before the lookup and whatever its outcome, so an item whose article is
        // gone still shows them.
        for (int k = 0; k < 5; ++k) p.faktor[k] = zahl_lesen(z.faktoren[k]);
        // With the article database closed, an item of kind 1 matches neither branch; it stays in
        // the list as not found and adds nothing. The same holds for times and their database.
        if (z.art == JUMBO_ART_ARTIKEL && artikel.offen()) {
            artikel.spalten_lesen(
                Abfrage{QStringLiteral("Artikel"),
                        {{QStringLiteral("kurztext"), Vergleich::Gleich, z.artikel_schluessel}},
                        {}},
                artikelfelder,
                [&p, mit_preiseinheit](int64_t, const QVariantList& w) {
                    // A stored value of 250 with position 2 is a price per 100 and becomes 2.50
                    // per piece.
                    const double einheit = mit_preiseinheit ? preiseinheit_aus_position(w.value(5)) : 1;
                    for (int k = 0; k < 5; ++k) p.wert[k] = zahl_lesen(w.value(k).toString()) / einheit;
                    p.gefunden = true;
                },
                1);
            if (p.gefunden)
                for (int k = 0; k < 5; ++k) jumbo_addieren(a.summen, k, p);
        } else if (z.art == JUMBO_ART_ZEIT && zeiten.offen()) {
            zeiten.spalten_lesen(
                Abfrage{QStringLiteral("ZEITEN"),
                        {{QStringLiteral("Schlüssel"), Vergleich::Gleich, z.artikel_schluessel}},
                        {}},
                {QStringLiteral("lohn")},
                [&p](int64_t, const QVariantList& w) {
                    // Only the wage kind is filled; the other four values stay 0, and only kind 4
                    // goes into the sums below.
                    p.wert[4] = zahl_lesen(w.value(0).toString());
                    p.gefunden = true;
                },
                1);
            if (p.gefunden) jumbo_addieren(a.summen, 4, p);
        }
        // The row is moved out last, because the lookups above still need its kind and article
        // key.
        p.zeile = std::move(z);
        a.posten.push_back(std::move(p));
    }
    return a;
}

// Each cost kind k owns four cells from 4 + 4 * k: value, factor, sales value per piece and line
// total. Kind 4 therefore takes cells 20 to 23, and the remark follows in 24. The sums row and the
// captions use the same layout and must change with it.
std::array<QString, 25> jumbo_gitterzeile(int j, const Jumboposten& p) {
    std::array<QString, 25> c;
    c[0] = posten_format(j, 1, -1, 0);
    c[1] = posten_format(p.menge, 0, -1, 4);
    c[2] = text_fest(p.zeile.artikel_schluessel, 40);
    c[3] = text_fest(p.zeile.kurztext, 40);
    for (int k = 0; k < 5; ++k) c[5 + 4 * k] = posten_format(p.faktor[k], 0, 0, 4);
    c[24] = text_fest(p.zeile.infos, 40);
    const bool art_bekannt = p.zeile.art == JUMBO_ART_ARTIKEL || p.zeile.art == JUMBO_ART_ZEIT;
    // An unknown kind is not reported as missing, since nothing was looked up for it; it keeps its
    // remark and gets no cost cells.
    if (art_bekannt && !p.gefunden) {
        // Shown without costs and marked; the sums leave it out.
        c[24] = jumbo_fehlt_text(p.zeile.art);
        return c;
    }
    if (p.zeile.art == JUMBO_ART_ARTIKEL) {
        for (int k = 0; k < 5; ++k) {
            c[4 + 4 * k] = posten_format(p.wert[k], 0, 0, 2);
            c[6 + 4 * k] = posten_format(kostenart_vk(p.wert[k], p.faktor[k]), 0, 0, 2);
            c[7 + 4 * k] = posten_format(p.menge * kostenart_vk(p.wert[k], p.faktor[k]), 0, 0, 2);
        }
    } else if (p.zeile.art == JUMBO_ART_ZEIT) {
        c[20] = posten_format(p.wert[4], 0, 0, 2);
        c[22] = posten_format(kostenart_vk(p.wert[4], p.faktor[4]), 0, 0, 2);
        c[23] = posten_format(p.menge * kostenart_vk(p.wert[4], p.faktor[4]), 0, 0, 2);
        for (int s : {4, 6, 7, 9, 10, 12, 13, 15}) c[s].clear();
    }
    return c;
}

std::array<QString, 25> jumbo_summenzeile(const Jumbosummen& s) {
    std::array<QString, 25> c;
    c[3] = QStringLiteral("Summe");
    for (int k = 0; k < 5; ++k) {
        c[4 + 4 * k] = posten_format(s.ek[k], 0, 0, 2);
        c[7 + 4 * k] = posten_format(s.vk[k], 0, 0, 2);
        // The average factor of the kind: ek 100 and vk 150 show 1.5. Without a purchase sum the
        // cell stays empty, which also avoids dividing by zero.
        if (s.ek[k] != 0) c[5 + 4 * k] = posten_format(s.vk[k] / s.ek[k], 0, 0, 4);
    }
    return c;
}

std::array<QString, 25> jumbo_gitterkopf(const std::array<QString, 5>& n) {
    std::array<QString, 25> c;
    c[0] = QStringLiteral("Nr.");
    c[1] = QStringLiteral("Anz.");
    c[2] = QStringLiteral("Art-Schl.");
    c[3] = QStringLiteral("Kurztext");
    for (int k = 0; k < 5; ++k) {
        // Kind 4 is captioned in minutes, because its value is a time and not a purchase price.
        c[4 + 4 * k] = (k == 4 ? QStringLiteral("min-") : QStringLiteral("EK-")) + n[k];
        c[5 + 4 * k] = QStringLiteral("F-") + n[k];
        c[6 + 4 * k] = QStringLiteral("Su-") + n[k];
        c[7 + 4 * k] = QStringLiteral("GesSu-") + n[k];
    }
    c[24] = QStringLiteral("Infos");
    return c;
}

Jumbozeile jumbozeile_lesen(const Datenbank& jumbo, int64_t nr) {
    Jumbozeile z;
    jumbo.spalten_lesen(
        Abfrage{POSTENTABELLE, {{QStringLiteral("nr"), Vergleich::Gleich, QVariant::fromValue<qlonglong>(nr)}}, {}},
        postenfelder(), [&z](int64_t n, const QVariantList& w) { z = posten_aus_werten(n, w); }, 1);
    return z;
}

int64_t jumbozeile_anlegen(Datenbank& jumbo, const Jumbozeile& z) {
    // Checked on the trimmed key and before anything is opened, so a key of blanks is refused too
    // and no item without a set is written.
    if (trimmen(z.schluessel).isEmpty())
        throw Datenbankfehler(DB_ALLGEMEIN, QStringLiteral("Bitte zuerst einen Jumbo wählen oder speichern!"));
    // The number -1 stands for no row, so the recordset serves only to take the new one.
    Recordset r = jumbo.recordset(
        Abfrage{POSTENTABELLE, {{QStringLiteral("nr"), Vergleich::Gleich, QVariant::fromValue<qlonglong>(-1)}}, {}});
    const Zeilenergebnis e = zeile_speichern(r, true, [&z](Recordset& s) {
        // The set key and the quantity are only cut to their width, not padded like the article
        // key, short text and factors.
        s.setzen(POSTENSCHLUESSEL, z.schluessel.left(50));
        s.setzen(POSTENARTIKEL, text_fest(z.artikel_schluessel, 50));
        s.setzen(QStringLiteral("Anzahl"), z.anzahl.left(15));
        s.setzen(QStringLiteral("Kurztext"), text_fest(z.kurztext, 40));
        s.setzen(QStringLiteral("Infos"), QStringLiteral(" "));
        for (int k = 0; k < 5; ++k) s.setzen(QString::fromUtf8(POSTENFAKTOREN[k]), text_fest(z.faktoren[k], 15));
        s.setzen(QStringLiteral("datum"), posten_jetzt());
        s.setzen(QStringLiteral("Art"), z.art);
    });
    if (!e.gespeichert) throw Datenbankfehler(e.nummer, e.text);
    return e.schluessel;
}

void jumbozeile_aendern(Datenbank& jumbo, const Zeilenbild& gezeigt, const Jumbozeile& neu) {
    Recordset r = posten_satz(jumbo, gezeigt.schluessel);
    const Zeilenergebnis e = zeile_speichern(
        r, false,
        [&neu](Recordset& s) {
            // An empty text means unchanged, so this call cannot clear a field. The kind and the
            // set key are never written here.
            if (!neu.artikel_schluessel.isEmpty()) s.setzen(POSTENARTIKEL, neu.artikel_schluessel.left(50));
            if (!neu.anzahl.isEmpty()) s.setzen(QStringLiteral("Anzahl"), neu.anzahl.left(15));
            if (!neu.kurztext.isEmpty()) s.setzen(QStringLiteral("Kurztext"), neu.kurztext.left(40));
            for (int k = 0; k < 5; ++k)
                if (!neu.faktoren[k].isEmpty())
                    s.setzen(QString::fromUtf8(POSTENFAKTOREN[k]), neu.faktoren[k].left(15));
            s.setzen(QStringLiteral("Infos"), QStringLiteral(" "));
            s.setzen(QStringLiteral("datum"), posten_jetzt());
        },
        &gezeigt);
    if (!e.gespeichert) throw Datenbankfehler(e.nummer, e.text);
}

void jumbozeile_loeschen(Datenbank& jumbo, const Zeilenbild& gezeigt) {
    Recordset r = posten_satz(jumbo, gezeigt.schluessel);
    r.loeschen(gezeigt);
}

Zeilenbild jumbozeile_bild(const Datenbank& jumbo, int64_t nr, Jumbozeile* zeile) {
    Recordset r = posten_satz(jumbo, nr);
    Zeilenbild bild = r.zeilenbild();
    if (zeile) {
        // The fields from the same read as the row's picture.
        *zeile = {};
        if (!bild.leer()) {
            QVariantList w;
            // Reading in the order of postenfelder gives the list the positions that
            // posten_aus_werten expects.
            for (const QString& feld : postenfelder()) w << r.wert(feld);
            *zeile = posten_aus_werten(bild.schluessel, w);
        }
    }
    return bild;
}

int64_t jumbo_postenzahl(const Datenbank& jumbo, const QString& schluessel) {
    return jumbo.anzahl(Abfrage{POSTENTABELLE, {{POSTENSCHLUESSEL, Vergleich::Gleich, schluessel}}, {}});
}

void jumbo_mit_posten_loeschen(Datenbank& jumbo, Recordset& satz, const Zeilenbild& gezeigt) {
    // Key and number are taken while the recordset still stands on the set row; both are needed
    // before that row is deleted.
    const QString schluessel = satz.text(POSTENSCHLUESSEL);
    const int64_t nr = satz.schluessel();
    jumbo.transaktion([&] {
        // The check comes before the first deletion, so a set row changed since it was shown stops
        // the work while its items are untouched.
        satz.pruefen(gezeigt);
        // Items belong to a key: while another set row keeps that key, they stay its items.
        if (!jumboschluessel_vorhanden(jumbo, QStringLiteral("JUMBO_TEXTE"), schluessel, nr)) {
            Recordset posten =
                jumbo.recordset(Abfrage{POSTENTABELLE, {{POSTENSCHLUESSEL, Vergleich::Gleich, schluessel}}, {}});
            // Each item is deleted against a picture taken just now, as no window has shown these
            // rows for this deletion.
            for (posten.erster(); !posten.eof(); posten.naechster()) posten.loeschen(posten.zeilenbild());
        }
        satz.loeschen(gezeigt);
    });
}

bool jumboschluessel_vorhanden(const Datenbank& db, const QString& tabelle, const QString& schluessel,
                               int64_t ausser_nr) {
    return schluessel_gespeichert(db, tabelle, QStringLiteral("Schlüssel"), schluessel, ausser_nr);
}
