#include "calculation/worksheet/warenuebernahme.h"

#include "articles/artikeluebergabe.h"
#include "calculation/worksheet/preisberechnung.h"
#include "foundation/uebergabetexte.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"

#include <QFileInfo>

#include <QStringList>

namespace {

double warenuebernahme_zahl(const char* schluessel) {
    return zahl_lesen(warenuebergabe_lesen(QString::fromLatin1(schluessel)));
}

// The lines of a hand-over text: joined by CR LF, or (a set) each followed by one.
QString warenuebernahme_text(int16_t kurztext, bool jede_zeile_abschliessen) {
    const int anzahl = uebergabetext_lesen(kurztext);
    QStringList zeilen;
    for (int i = 1; i <= anzahl && i < Uebergabetexte.size(); ++i) zeilen << Uebergabetexte[i];
    QString text = zeilen.join(QStringLiteral("\r\n"));
    if (jede_zeile_abschliessen && !zeilen.isEmpty()) text += QStringLiteral("\r\n");
    return text;
}

}  // namespace

Dokumentzeile warenzeile_bilden(Uebernahmeart art, const Dokumentzeile& gezeigt) {
    Dokumentzeile z;
    z.Titel = titel_pruefen(gezeigt.Titel);
    z.Position = gezeigt.Position;
    z.Satzindex = gezeigt.Satzindex >= 0 && gezeigt.Satzindex <= 2 ? gezeigt.Satzindex : int16_t(0);
    z.Textwahl = gezeigt.Textwahl != 0 ? int16_t(1) : int16_t(0);
    z.Artikelnummer = warenuebergabe_lesen(QStringLiteral("Schluessel"));
    z.Mengeneinheit = warenuebergabe_lesen(QStringLiteral("ME"));
    z.Zeilenart = gezeigt.Zeilenart == ZA_ALTERNATIV ? ZA_ALTERNATIV : ZA_POSITION;
    const bool zeit = art == Uebernahmeart::Zeit;
    z.Material = zeit ? 0 : warenuebernahme_zahl("Material");
    z.Faktor_Material = zeit ? 0 : warenuebernahme_zahl("Material_GK");
    z.Lager = zeit ? 0 : warenuebernahme_zahl("Lager");
    z.Faktor_Lager = zeit ? 0 : warenuebernahme_zahl("Lager_GK");
    z.Fremd = zeit ? 0 : warenuebernahme_zahl("Fremd");
    z.Faktor_Fremd = zeit ? 0 : warenuebernahme_zahl("Fremd_GK");
    z.Maschinen = zeit ? 0 : warenuebernahme_zahl("Maschinen");
    z.Faktor_Maschinen = zeit ? 0 : warenuebernahme_zahl("Maschinen_GK");
    warenzeile_lohn_uebernehmen(z);
    z.Lieferantenartikelnummer = warenuebergabe_lesen(QStringLiteral("Lieferanten_Nr"));
    if (art == Uebernahmeart::Artikel_mit_Zeit) z.Menge = 1;
    const bool jumbo = art == Uebernahmeart::Jumbo;
    z.Langtext = warenuebernahme_text(0, jumbo);
    z.Kurztext = warenuebernahme_text(1, jumbo);
    // An article, a set or a labour time without a long text says what it is by its short
    // text, as a typed line says it by the text typed.
    if (z.Langtext.simplified().remove(QLatin1Char(' ')).isEmpty()) z.Langtext = z.Kurztext;
    return z;
}

void warenzeile_lohn_uebernehmen(Dokumentzeile& z) {
    z.Lohn = warenuebernahme_zahl("Lohn");
    z.Faktor_Lohn = warenuebernahme_zahl("Lohn_GK");
}

std::optional<Dokumentzeile> textbausteinzeile_bilden(const QString& datei, QString* fehler) {
    // Read straight into the line: no scratch file between, and no line limit.
    QStringList zeilen;
    QString grund;
    if (!textdatei_lesen(datei, zeilen, &grund)) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei ") + QFileInfo(datei).fileName() +
                      QStringLiteral(" kann nicht gelesen werden.") +
                      (grund.isEmpty() ? QString() : QStringLiteral("\r") + grund);
        return std::nullopt;
    }
    Dokumentzeile z;
    z.Zeilenart = ZA_TEXT;
    for (const QString& zeile : zeilen) z.Langtext += zeile + QStringLiteral("\r\n");
    return z;
}

bool warenzeile_einsetzen(const Dokumentzeile& neu) {
    if (!zeile_einfuegen(Aktuelle_Zeile, neu)) return false;
    // The picked line and every sum below it priced and shown.
    dokument_berechnen();
    return true;
}
