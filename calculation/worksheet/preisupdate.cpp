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
    const Datenbank& db = Artikeldatenbank;
    // One indexed look-up per article number (a number on several lines is read once); the
    // first row of that number counts.
    QHash<QString, std::optional<Artikelkosten>> gelesen;
    const Artikelsuche suche = [&db, &felder, &gelesen](const QString& nummer) -> std::optional<Artikelkosten> {
        if (const auto schon = gelesen.constFind(nummer); schon != gelesen.constEnd()) return *schon;
        std::optional<Artikelkosten> k;
        db.spalten_lesen(Abfrage{QStringLiteral("Artikel"), {{QStringLiteral("kurztext"), Vergleich::Gleich, nummer}}, {}},
                         felder,
                         [&k](int64_t, const QVariantList& w) {
                             const auto wert = [&w](int i) { return zahl_lesen(feldtext_holen(w.value(i))); };
                             k = Artikelkosten{wert(0), wert(1), wert(2), wert(3), wert(4)};
                         },
                         1);
        gelesen.insert(nummer, k);
        return k;
    };
    try {
        preise_uebernehmen(Dokument, suche, [](int n) {
            const Dokumentzeile& z = Dokument.zeile(n);
            statuszeile_setzen(z.Artikelnummer + QLatin1Char('/') + z.Langtext, QString());
        });
    } catch (const Datenbankfehler& f) {
        warten_beenden();
        meldung_zeigen(QStringLiteral("Die Preise konnten nicht vollständig aktualisiert werden.\r\nFehlernr : ") +
                           QString::number(f.nummer) + QLatin1Char(' ') + f.text,
                       MB_KRITISCH, QStringLiteral("Preis-Update"));
    }
    Dokument_gespeichert = 0;
    dokumentsummen_berechnen();
    Anzeige.arbeitsblatt_auffrischen();
    kostensummen_berechnen();
    kostenanteile_berechnen();
    warten_beenden();
    return true;
}
