/*
 * Writes a catalogue file into a temporary folder and offers a store that takes the import's rows
 * without keeping them. The constructor of Katalogdatei does all the writing, so pfad and bytes
 * are ready once the object exists. Each value derives from the article's running number, which
 * ties an article's four records together and makes the file repeatable. Katalogleerspeicher
 * answers column widths from the real article table and otherwise just counts new rows.
 */
#pragma once
// A generated DATANORM 4 catalogue for the benchmarks of the catalogue import: for each
// article an A record, a B record, a long text and a price record, and before them the
// discount groups as R records when asked for. Written once in pieces (never whole in
// memory), the same for every run; and a store that writes nothing.
#include "articles/artikeldatenbank.h"
#include "catalog_import/katalogimport.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

struct Katalogdatei {
    // Deletes the folder with the object, so pfad is usable only while the Katalogdatei lives.
    QTemporaryDir ordner;
    QString pfad;
    int64_t bytes = 0;
    explicit Katalogdatei(int anzahl, int rabattgruppen = 0) {
        pfad = ordner.path() + QStringLiteral("/DATANORM.001");
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        // The header has fixed columns: 8 characters, then fields padded to 40, 40 and 35, so
        // "04EUR" starts after 123 characters.
        QByteArray v = "V 141226";
        v += QByteArray("Elektro Grosshandel Sued GmbH").leftJustified(40, ' ');
        v += QByteArray("Preisliste 2027").leftJustified(40, ' ');
        v += QByteArray("Alle Preise netto").leftJustified(35, ' ');
        f.write(v + "04EUR\r\n");
        // Byte 0x81 is ü in code page 437. That literal is split in two because the letters "be"
        // after it would otherwise be read as further hex digits of the escape.
        static const char* const texte[] = {"Kupferrohr",
                                            "Winkel 90 Grad",
                                            "Muffe",
                                            "Mantelleitung NYM-J 3x1,5",
                                            "Schalter",
                                            "Steckdose",
                                            "Verteiler",
                                            "Klemme",
                                            "D\x81"
                                            "bel",
                                            "Schraube"};
        std::string stueck;
        char zeile[512];
        for (int g = 0; g < rabattgruppen; ++g) {
            const int n = std::snprintf(zeile, sizeof zeile, "R;N;RG%d;1;%d;Rabattgruppe %d;\r\n", g, 500 + g * 10, g);
            stueck.append(zeile, static_cast<size_t>(n));
        }
        // Without R records the articles still name groups RG0 to RG49; with them, i % gruppen
        // stays within the groups written above.
        const int gruppen = rabattgruppen > 0 ? rabattgruppen : 50;
        for (int i = 0; i < anzahl; ++i) {
            const int nr = 10000000 + i;
            const char* text = texte[i % 10];
            // The product is taken in 64 bits because it would exceed an int from i = 271,182 on.
            // Article 100 gives 791,900 % 500,000 + 100 = 292,000. As 7919 shares no factor with
            // 500,000, prices repeat only after 500,000 articles.
            const int preis = static_cast<int>(100 + (int64_t(i) * 7919) % 500000);
            int n = std::snprintf(zeile, sizeof zeile, "A;N;%d;00;%s;Ausf\x81hrung %d;1;1;Stk;%d;RG%d;%d;T%d;\r\n", nr,
                                  text, i % 97, preis, i % gruppen, i % 400, nr);
            stueck.append(zeile, static_cast<size_t>(n));
            // The precision cuts the text to ten bytes, so "Mantelleitung NYM-J 3x1,5" becomes
            // "Mantelleit".
            n = std::snprintf(zeile, sizeof zeile, "B;N;%d;%.10s;;S%d;;;;;;;WG%d;;%d;;\r\n", nr, text, i % 900, i % 300,
                              1 + i % 50);
            stueck.append(zeile, static_cast<size_t>(n));
            // Carries the same T number that the A record names, which links the long text to its
            // article.
            n = std::snprintf(zeile, sizeof zeile,
                              "T;N;T%d;1;%s in handels\x81"
                              "blicher Verpackung, nach DIN, verzinkt;\r\n",
                              nr, text);
            stueck.append(zeile, static_cast<size_t>(n));
            n = std::snprintf(zeile, sizeof zeile, "P;A;%d;1;%d;1;;;;;;;;\r\n", nr, preis);
            stueck.append(zeile, static_cast<size_t>(n));
            // Checked after a whole article, so the buffer passes 1 MiB by less than one article's
            // records. The write after the loop takes the rest.
            if (stueck.size() > (1u << 20)) {
                f.write(stueck.data(), static_cast<qint64>(stueck.size()));
                stueck.clear();
            }
        }
        f.write(stueck.data(), static_cast<qint64>(stueck.size()));
        bytes = f.size();
        if (bytes > (int64_t(1) << 30)) std::abort();
    }
};

// A store that writes nothing: the run's own part alone.
class Katalogleerspeicher : public Katalogspeicher {
public:
    Katalogleerspeicher() : t_(artikel_tabelle()) {}
    // Gives 0 for a column the article table lacks, the defined size for a text field and 1 for a
    // field of another type.
    int spaltenbreite(Katalogspalte s) const override {
        const Felddefinition* f = t_.feld(katalogspalte_name(s));
        return !f ? 0 : f->typ == Feldtyp::Text ? f->groesse : 1;
    }
    // Never calls the function, so the import gets no existing values from here.
    void werte_lesen(Katalogspalte, const std::function<void(const QString&)>&) const override {}
    int64_t suchen(Katalogspalte, const QString&) const override { return -1; }
    Rabattergebnis block_schreiben(const Block& b) override {
        zeilen += static_cast<int64_t>(b.neu.size());
        return {};
    }
    int64_t zeilen = 0;

protected:
    // Derived stores may hold pointers got from t_.feld, as Zeilenaufnahme does, so the definition
    // must stay unchanged while they live.
    Tabellendefinition t_;
};
