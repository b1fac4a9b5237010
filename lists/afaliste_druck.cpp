/*
 * Prints the depreciation list as plain text lines, laid out with blanks instead of measured
 * columns. The print routine walks Afaliste from entry 1 and hands its lines to the line routine,
 * which repeats the head whenever a full page forces a new one. The vertical position lives in the
 * print module, so lines must be issued in reading order.
 */
#include "lists/afaliste_druck.h"

#include "books/afaplan.h"
#include "books/nebendateien.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "platform/laufzeit.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"

#include <QDate>

#include <algorithm>

namespace {

void afaliste_kopf_drucken(int16_t ziel) {
    DruckLayoutSatz& l = DruckLayout;
    listenseite_einrichten(ziel, l.STAMM_DRUCKEN, 6);
    listenschrift_setzen(ziel, l.ZEICHEN_TAB);
    druck_text_ausgeben(ziel, l.Rand_links, l.Zeichen_oben, listentitel(QStringLiteral("Abschreibungsliste")));
    druck_leerzeile_ausgeben(ziel);
    druck_tabellenzeile_ausgeben(ziel, zeile_y_cm(ziel), {{l.Rand_links, QStringLiteral("Bez.")}});
}

}  // namespace

void afaliste_zeile_drucken(int16_t ziel, const QString& text) {
    const DruckLayoutSatz& l = DruckLayout;
    // Checked for each line, so an asset's schedule may continue on the next page. The rule must
    // be drawn before druck_seite_neu, while the current y still belongs to the full page.
    if (seitenumbruch_faellig(ziel, l.Rand_unten)) {
        druck_hilfslinie_ziehen(ziel, 0, 0, Druckzustand.Seitenbreite, druck_y_lesen(ziel), 1);
        druck_seite_neu(ziel, 0);
        afaliste_kopf_drucken(ziel);
    }
    druck_text_ausgeben(ziel, l.Rand_links, zeile_y_cm(ziel), text);
}

void afaliste_drucken(int16_t ziel) {
    listenlauf_beginnen(ziel);
    afaliste_kopf_drucken(ziel);
    const QString einzug(10, QLatin1Char(' '));
    // A count of 0 or below skips the loop, leaving just head and footer; one above AFA_MAX stops
    // at AFA_MAX.
    const int letzter = std::clamp<int>(Afa_Letzter, 0, AFA_MAX);
    for (int i = 1; i <= letzter; ++i) {
        const AfaSatz& s = Afaliste[size_t(i)];
        afaliste_zeile_drucken(ziel, text_fest(s.Objekt, 40));
        afaliste_zeile_drucken(
            ziel, einzug + QStringLiteral("Anschaffungsdatum: ") +
                      datum_aus_tagnummer(int64_t(s.Anschaffungstag)).toString(QStringLiteral("dd.MM.yyyy")) +
                      QStringLiteral(" AFA-Satz:") +
                      zahl_rechtsbuendig(betrag_formatieren(s.SatzProzent, 0, 0, 0, 2), 5) + QStringLiteral(" %"));
        // For other values the asset keeps its two lines and no schedule is calculated.
        if (Druck_Zeile != 1 && Druck_Zeile != -1) continue;
        // The schedule the list window shows, line by line: a column whose widest amount needs
        // more than its 13 characters widens on every line of the asset, its head and the rule
        // with it.
        const QList<AfaJahr> tabelle = afa_tabelle_berechnen(s);
        const AfaSpalten b = afa_spaltenbreiten(tabelle);
        const QLatin1Char blank(' ');
        // At width 13 the gaps are 8, 10 and 10 blanks; with b.AB at 15 the first grows to 10 and
        // the rule below from 45 to 47 dashes.
        afaliste_zeile_drucken(ziel, einzug + QStringLiteral("Jahr") + QString(8 + b.AB - 13, blank) +
                                         QStringLiteral("AB") + QString(10 + b.AFA - 13, blank) +
                                         QStringLiteral("AFA") + QString(10 + b.EB - 13, blank) + QStringLiteral("EB"));
        afaliste_zeile_drucken(ziel, einzug + QString(45 + b.AB + b.AFA + b.EB - 3 * 13, QLatin1Char('-')));
        for (const QString& zeile : afa_tabellenzeilen(tabelle)) afaliste_zeile_drucken(ziel, einzug + blank + zeile);
    }
    druck_fusszeile_ausgeben(ziel, DruckLayout.Rand_links);
    druck_leerzeile_ausgeben(ziel);
    druck_beenden(ziel);
    druck_status_zuruecksetzen();
}
