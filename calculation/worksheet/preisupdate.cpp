#include "calculation/worksheet/preisupdate.h"

#include "articles/artikeldatenbank.h"
#include "calculation/worksheet/preisberechnung.h"
#include "foundation/feldtext.h"
#include "foundation/meldungen.h"
#include "platform/datenbank.h"
#include "platform/meldung.h"
#include "platform/laufzeit.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <vector>

int preise_uebernehmen(Kalkulationsdokument& d, const Artikelsuche& suche, const std::function<void(int n)>& gefunden) {
    int treffer = 0;
    for (int n = 1; n <= d.Zeilenanzahl; ++n) {
        Dokumentzeile& z = d.zeile(n);
        if (z.Artikelnummer.trimmed().isEmpty()) continue;
        if (const std::optional<Artikelkosten> k = suche(z.Artikelnummer)) {
            if (gefunden) gefunden(n);
            z.Material = k->Material;
            z.Lager = k->Lager;
            z.Fremd = k->Fremd;
            z.Maschinen = k->Maschinen;
            z.Lohn = k->Lohn;
            ++treffer;
        }
        position_berechnen(d, n, QString(), z.Zeilenart);
    }
    return treffer;
}

bool preise_aktualisieren() {
    warten_beginnen();
    if (!artikeldatenbank_oeffnen(0, 0)) {
        warten_beenden();
        return false;
    }
    const QStringList felder{QStringLiteral("material"), QStringLiteral("lager"), QStringLiteral("fremd"),
                             QStringLiteral("maschinen"), QStringLiteral("lohn")};
    Datenbank& db = Artikeldatenbank;
    // One indexed look-up per article number (a number on several lines is read once); the
    // first row of that number counts. The query is built once; only its value changes.
    Abfrage abfrage{QStringLiteral("Artikel"), {{QStringLiteral("kurztext"), Vergleich::Gleich, QString()}}, {}};
    QHash<QString, std::optional<Artikelkosten>> gelesen;
    const auto lesen = [&](const QString& nummer) {
        std::optional<Artikelkosten> k;
        abfrage.bedingungen[0].wert = nummer;
        db.spalten_lesen(
            abfrage, felder,
            [&k](int64_t, const QVariantList& w) {
                const auto wert = [&w](int i) { return zahl_lesen(feldtext_holen(w.value(i))); };
                k = Artikelkosten{wert(0), wert(1), wert(2), wert(3), wert(4)};
            },
            1);
        gelesen.insert(nummer, k);
    };
    const Artikelsuche suche = [&gelesen, &lesen](const QString& nummer) -> std::optional<Artikelkosten> {
        auto schon = gelesen.constFind(nummer);
        if (schon == gelesen.constEnd()) {
            lesen(nummer);
            schon = gelesen.constFind(nummer);
        }
        return *schon;
    };
    int zuletzt_gefunden = 0;
    try {
        // The numbers are read in the order of the index first, so that neighbouring
        // look-ups find their pages of the index still at hand.
        std::vector<QString> nummern;
        nummern.reserve(static_cast<size_t>(std::max<int>(Dokument.Zeilenanzahl, 0)));
        for (int n = 1; n <= Dokument.Zeilenanzahl; ++n) {
            const QString& nummer = Dokument.zeile(n).Artikelnummer;
            if (!nummer.trimmed().isEmpty()) nummern.push_back(nummer);
        }
        std::sort(nummern.begin(), nummern.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        const auto alle_lesen = [&] {
            for (const QString& nummer : nummern)
                if (!gelesen.contains(nummer)) lesen(nummer);
        };
        // In one transaction the engine takes its locks once for all look-ups, not once for
        // each. Where none can be begun (a file opened for reading only, another program
        // writing just then) the look-ups run one by one; a failure there is reported below.
        if (db.nur_lesen()) {
            alle_lesen();
        } else {
            try {
                db.transaktion(alle_lesen);
            } catch (const Datenbankfehler&) {
                alle_lesen();
            }
        }
        // Prices that would take a line or a sum past what the document keeps to the cent
        // change nothing: the refusal is shown and the document stays as it was.
        const QString grenze = zeilen_in_grenzen_aendern(Dokument, [&](Kalkulationsdokument& k) {
            preise_uebernehmen(k, suche, [&zuletzt_gefunden](int n) { zuletzt_gefunden = n; });
        });
        if (!grenze.isEmpty()) {
            warten_beenden();
            meldung_zeigen(grenze, MB_AUSRUF, QStringLiteral("Preis-Update"));
            return false;
        }
    } catch (const Datenbankfehler& f) {
        warten_beenden();
        meldung_zeigen(fehlernr_text(QStringLiteral("Die Preise konnten nicht vollständig aktualisiert werden."),
                                     f.nummer, f.text),
                       MB_KRITISCH, QStringLiteral("Preis-Update"));
    }
    // The status line names the article taken last (the screen is not redrawn in between).
    if (zuletzt_gefunden > 0) {
        const Dokumentzeile& z = Dokument.zeile(zuletzt_gefunden);
        statuszeile_setzen(z.Artikelnummer + QLatin1Char('/') + z.Langtext, QString());
    }
    Dokument_gespeichert = 0;
    // The sums, VAT and title lines follow the new prices at once, as storing would give them.
    dokument_berechnen();
    warten_beenden();
    return true;
}
