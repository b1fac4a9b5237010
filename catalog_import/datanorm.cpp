#include "catalog_import/datanorm.h"

#include "foundation/formate.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <algorithm>
#include <array>

namespace {

const QString DATANORM_FORTSETZEN = QStringLiteral("\r\nWeitermachen ?");

// Columns von to bis (1-based) of a fixed-column record; a range beyond the line's end
// reads as empty, one the line reaches as far as it goes.
QString datanorm_spalten(const QString& zeile, int von, int bis) {
    if (von > zeile.size()) return {};
    return zeile.mid(von - 1, bis - von + 1);
}

// The fields 1 to n of a ";" record.
template <size_t N>
void datanorm_felder(const QString& zeile, std::array<QStringView, N>& felder) {
    const QStringView z(zeile);
    qsizetype anfang = 0;
    size_t i = 0;
    for (; i < N; ++i) {
        const qsizetype ende = z.indexOf(QLatin1Char(';'), anfang);
        if (ende < 0) {
            felder[i] = z.mid(anfang);
            ++i;
            break;
        }
        felder[i] = z.mid(anfang, ende - anfang);
        anfang = ende + 1;
    }
    for (; i < N; ++i) felder[i] = QStringView();
}

// A field's number as zahl_lesen reads it; a field of digits alone (most of them) without
// a copy of the text.
double datanorm_zahl(QStringView feld) {
    if (feld.isEmpty() || feld.size() > 15) return zahl_lesen(feld.toString());
    int64_t z = 0;
    for (const QChar c : feld) {
        if (c < u'0' || c > u'9') return zahl_lesen(feld.toString());
        z = z * 10 + (c.unicode() - u'0');
    }
    return static_cast<double>(z);
}

// A field filled with blanks or cut to breite characters (at most 16), as text_fest makes
// it, in the room given.
using Datanormraum = std::array<char16_t, 16>;
QStringView datanorm_fest(QStringView feld, int breite, Datanormraum& raum) {
    if (feld.size() >= breite) return feld.left(breite);
    std::fill(raum.begin(), raum.begin() + breite, u' ');
    std::copy(feld.utf16(), feld.utf16() + feld.size(), raum.begin());
    return QStringView(raum.data(), breite);
}

// The field without its leading and trailing blanks, as trimmen takes them off.
QStringView datanorm_trimmen(QStringView feld) {
    while (!feld.isEmpty() && feld.front() == u' ') feld = feld.mid(1);
    while (!feld.isEmpty() && feld.back() == u' ') feld.chop(1);
    return feld;
}

bool datanorm_vorlaufsatz_lesen(Katalogsatzlauf& lauf, const QString& zeile) {
    lauf.status(0, datanorm_spalten(zeile, 1, 1));
    lauf.status(1, datanorm_spalten(zeile, 2, 2));
    lauf.status(2, datanorm_spalten(zeile, 3, 8));
    lauf.status(3, datanorm_spalten(zeile, 9, 48));
    lauf.status(4, datanorm_spalten(zeile, 49, 88));
    lauf.status(5, datanorm_spalten(zeile, 89, 123));
    const QString version = datanorm_spalten(zeile, 124, 125);
    lauf.status(6, QStringLiteral("Version:") + version);
    if (version != QLatin1String("04"))
        return lauf.frage(QStringLiteral("Achtung ! Andere DATANORM-Version ") + version + DATANORM_FORTSETZEN,
                          MB_JANEIN | MB_FRAGE, {});
    lauf.status(7, QStringLiteral("Währungzeichen:") + datanorm_spalten(zeile, 126, 128));
    return lauf.frage(QStringLiteral("Vorlaufsatz wurde gelesen ...") + DATANORM_FORTSETZEN, MB_JANEIN | MB_FRAGE, {});
}

bool datanorm_kontrollsatz_lesen(Katalogsatzlauf& lauf, const QString& zeile) {
    lauf.status(1, datanorm_spalten(zeile, 1, 1));
    lauf.status(2, datanorm_spalten(zeile, 2, 2));
    lauf.status(3, datanorm_spalten(zeile, 3, 12));
    const QString art = datanorm_spalten(zeile, 13, 13);
    if (art == QLatin1String("N")) lauf.status(4, QStringLiteral("Netto"));
    if (art == QLatin1String("B")) lauf.status(5, QStringLiteral("Brutto"));
    return lauf.frage(QStringLiteral("Kundenkontrollsatz wurde gelesen ...") + DATANORM_FORTSETZEN,
                      MB_JANEIN | MB_FRAGE, {});
}

// A record: an article, new or to be changed, or (flag "L") to be deleted. False when
// the user ends the run at one of the first records. The fields go from the line to the
// article as they stand: no copy of their own.
bool datanorm_hauptsatz_a_lesen(Katalogsatzlauf& lauf, const QString& zeile) {
    lauf.zaehlen();
    std::array<QStringView, 13> f;
    datanorm_felder(zeile, f);
    const QStringView nummer = f[2];
    const QStringView kurz1 = f[4];
    const QStringView kurz2 = f[5];
    const double preis = datanorm_zahl(f[9]) / 100;
    const QStringView kennung = f[1].trimmed();
    const QStringView nr = datanorm_trimmen(nummer);
    const Katalogeinstellungen& e = lauf.einstellungen();
    if (lauf.status_zeigen()) {
        lauf.status(11, QString::number(lauf.zaehler()));
        lauf.status(5, QStringLiteral("Artikel-Nr.:") + nummer.toString());
        lauf.status(1, QStringLiteral("Kurztext1:") + kurz1.toString());
        lauf.status(2, QStringLiteral("Kurztext2:") + kurz2.toString());
        lauf.status(3, QStringLiteral("Preis:") + betrag_formatieren(preis, 0, -1, -1, 2));
        lauf.status(0, QStringLiteral("Schlüssel:") + nummer.toString());
    }
    if (kennung == QLatin1String("L")) {
        // The delete record: the article of that key goes.
        if (lauf.status_zeigen()) lauf.status(4, QStringLiteral("Löschen"));
        if (nr.isEmpty())
            lauf.abweisen();
        else
            lauf.artikel_loeschen(e.listenkennung + nr.toString());
    } else if (kennung != QLatin1String("A") && kennung != QLatin1String("N")) {
        lauf.abweisen();  // "Kann diesen Datensatz nicht lesen !"
    } else if (nr.isEmpty()) {
        lauf.abweisen();  // "Kann hierzu keinen Datensatz anlegen ..."
    } else {
        if (lauf.status_zeigen())
            lauf.status(4, kennung == QLatin1String("A") ? QStringLiteral("Pflege") : QStringLiteral("Neu"));
        QString schluessel;
        schluessel.reserve(e.listenkennung.size() + nr.size());
        schluessel.append(e.listenkennung).append(nr);
        Artikelaenderung& a = lauf.artikel(Katalogspalte::kurztext, schluessel, false);
        lauf.text_setzen(a, Katalogspalte::kurztext, schluessel);
        if (!nummer.isEmpty()) lauf.text_setzen(a, Katalogspalte::A_Grosshaendler_Artikel_Nr, nummer);
        if (!kurz1.isEmpty()) {
            lauf.text_setzen(a, Katalogspalte::A_Bezeichnung1, kurz1);
            lauf.text_setzen(a, Katalogspalte::ersatz2, kurz1);
        }
        if (!kurz2.isEmpty()) lauf.text_setzen(a, Katalogspalte::A_Bezeichnung2, kurz2);
        const QStringView langtext = f[12];
        if (!trimmen(e.lieferant).isEmpty())
            lauf.text_setzen(a, Katalogspalte::lieferant, e.lieferant);
        else if (!langtext.isEmpty())
            lauf.text_setzen(a, Katalogspalte::lieferant, langtext);
        if (lauf.standardfaktor() > 0) lauf.text_setzen(a, Katalogspalte::f_material, lauf.faktortext());
        const double preiskennzeichen = datanorm_zahl(f[6]);
        lauf.zahl_setzen(a, Katalogspalte::B_Preiskennzeichen, preiskennzeichen);
        if (preiskennzeichen == 2) lauf.text_setzen(a, Katalogspalte::B_Rabattsatz, QStringLiteral("1"));
        lauf.zahl_setzen(a, Katalogspalte::B_Preiseinheit, datanorm_zahl(f[7]));
        lauf.text_setzen(a, Katalogspalte::B_ME, f[8]);
        const QString preistext = katalog_preistext(preis);
        if (preis != 0) lauf.text_setzen(a, Katalogspalte::B_Preis, (preistext + QLatin1Char(' ')).left(9));
        lauf.text_setzen(a, Katalogspalte::material, preistext);
        Datanormraum raum;
        lauf.text_setzen(a, Katalogspalte::B_Warengruppe, datanorm_fest(f[11], 3, raum));
        lauf.text_setzen(a, Katalogspalte::B_Rabattgruppe, datanorm_fest(f[10], 4, raum));
        lauf.text_setzen(a, Katalogspalte::D40_LangTextKennung, datanorm_fest(langtext, 8, raum));
        if (!nummer.isEmpty()) lauf.text_setzen(a, Katalogspalte::ersatz1, nummer.left(40));
    }
    if (lauf.zaehler() < 3)
        return lauf.frage(QStringLiteral("Soll das Einlesen fortgesetzt werden ?"), MB_JANEIN | MB_FRAGE,
                          QStringLiteral("DATANORM"));
    return true;
}

// B record: the second part of an article (matchcode, catalogue page, goods group,
// packing unit).
void datanorm_hauptsatz_b_lesen(Katalogsatzlauf& lauf, const QString& zeile) {
    std::array<QStringView, 17> f;
    datanorm_felder(zeile, f);
    lauf.zaehlen();
    const QStringView nummer = f[2];
    const QStringView nr = datanorm_trimmen(nummer);
    const QStringView kennung = f[1].trimmed();
    if (lauf.status_zeigen()) {
        lauf.status(11, QString::number(lauf.zaehler()));
        lauf.status(0, QStringLiteral("Schlüssel:") + nummer.toString());
    }
    if ((kennung != QLatin1String("N") && kennung != QLatin1String("A")) || nr.isEmpty()) {
        lauf.abweisen();
        return;
    }
    // An article not read yet is opened under its key, so that its A record, wherever it
    // stands in the file, completes the same row.
    QString schluessel;
    schluessel.reserve(lauf.einstellungen().listenkennung.size() + nr.size());
    schluessel.append(lauf.einstellungen().listenkennung).append(nr);
    Artikelaenderung& a = lauf.artikel(Katalogspalte::kurztext, schluessel, true);
    Datanormraum raum;
    lauf.text_setzen(a, Katalogspalte::B_Matchcode, datanorm_fest(f[3], 10, raum));
    if (!f[5].isEmpty()) lauf.text_setzen(a, Katalogspalte::B_Katalog, f[5]);
    if (!f[12].isEmpty()) lauf.text_setzen(a, Katalogspalte::B_Warengruppe, f[12]);
    lauf.text_setzen(a, Katalogspalte::B_VE, datanorm_fest(f[14], 5, raum));
}

// R record: a discount group of the supplier, found and kept by supplier and group.
void datanorm_rabattsatz_lesen(Katalogsatzlauf& lauf, const QString& zeile) {
    lauf.zaehlen();
    std::array<QStringView, 6> f;
    datanorm_felder(zeile, f);
    const QString gruppe = f[2].toString();
    if (lauf.status_zeigen()) {
        lauf.status(11, QString::number(lauf.zaehler()));
        lauf.status(0, QStringLiteral("RabattGruppe:") + gruppe);
        lauf.status(1, QStringLiteral("Rabatt:") + f[4].toString());
        lauf.status(2, QStringLiteral("Rabattgruppenbezeichnung:") + f[5].toString());
        lauf.status(3, {});
    }
    if (trimmen(gruppe).isEmpty()) {
        lauf.abweisen();  // "Kann hierzu keinen Rabattsatz anlegen ..."
        return;
    }
    const Katalogeinstellungen& e = lauf.einstellungen();
    Rabattaenderung& r = lauf.rabatt(trimmen(e.lieferant).isEmpty() ? QString() : e.lieferant.left(40), gruppe);
    const QString text = f[5].toString();
    if (!trimmen(text).isEmpty()) r.bezeichnung1 = text.left(40);
    const QString art = f[3].trimmed().toString();
    const double satz = datanorm_zahl(f[4]);
    if (art == QLatin1String("1")) {
        r.satz = zahl_text(satz / 100).left(15);
        r.kennziffer = QStringLiteral("1");
    } else {
        if (!art.isEmpty()) r.satz = zahl_text(satz / 1000).left(15);
        r.kennziffer = QStringLiteral("2");
    }
}

}  // namespace

int datanorm_feld_suchen(int start, const QString& zeile, int& feldanfang, int& feldlaenge) {
    const qsizetype p = zeile.indexOf(QLatin1Char(';'), std::max(0, start - 1));
    if (p < 0) return -1;
    const qsizetype q = zeile.indexOf(QLatin1Char(';'), p + 1);
    const qsizetype ende = q < 0 ? zeile.size() : q;
    feldanfang = static_cast<int>(p + 2);  // 1-based
    feldlaenge = static_cast<int>(ende - p - 1);
    return feldlaenge;
}

QStringView datanorm_feld(const QString& zeile, int n) {
    std::array<QStringView, 20> f;
    datanorm_felder(zeile, f);
    return n >= 1 && n <= 20 ? f[static_cast<size_t>(n - 1)] : QStringView();
}

bool Datanormformat::ganz_lesen(char art) const {
    switch (art) {
    case 'P':
    case 'T':
    case 'S':
    case 'C':
    case 'D':
    case 'E':
    case 'J': return false;
    default: return true;
    }
}

bool Datanormformat::satz(Katalogsatzlauf& lauf, const QString& zeile) {
    switch (zeile.at(0).unicode()) {
    case 'V': return datanorm_vorlaufsatz_lesen(lauf, zeile);
    case 'K': return datanorm_kontrollsatz_lesen(lauf, zeile);
    case 'A': return datanorm_hauptsatz_a_lesen(lauf, zeile);
    case 'B': datanorm_hauptsatz_b_lesen(lauf, zeile); return true;
    case 'R': datanorm_rabattsatz_lesen(lauf, zeile); return true;
    case 'P':
    case 'T':
    case 'S':
        // Prices, long texts and goods groups: counted, not taken over.
        lauf.zaehlen();
        lauf.nicht_uebernehmen();
        return true;
    case 'C':
    case 'D':
    case 'E':
    case 'J': lauf.nicht_uebernehmen(); return true;
    default:
        lauf.abweisen();  // a record kind DATANORM does not have
        return true;
    }
}
