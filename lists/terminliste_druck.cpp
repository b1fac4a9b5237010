/*
 * Prints the appointments as a table over as many pages as it needs. terminliste_drucken opens the
 * run, has terminliste_kopf_drucken write the title and column line, prints the items and closes
 * the run. Both work from the current y position of the target, so the order of the calls fixes
 * where a line lands.
 */
#include "lists/terminliste_druck.h"

#include "books/termine.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "platform/laufzeit.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"

#include <QDate>

#include <algorithm>

void terminliste_kopf_drucken(int16_t ziel) {
    DruckLayoutSatz& l = DruckLayout;
    listenseite_einrichten(ziel, l.STAMM_DRUCKEN, 3);
    listenschrift_setzen(ziel, l.ZEICHEN_TAB);
    druck_text_ausgeben(
        ziel, l.Rand_links, l.Zeichen_oben,
        QStringLiteral("Termin-Liste, Stand: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    druck_position_setzen(ziel, 0, druck_y_lesen(ziel));
    druck_zeile_ausgeben(ziel, QStringLiteral("Tag      Zeit  Termin"));
    querlinie_ziehen(ziel, false);
    druck_position_setzen(ziel, 0, druck_y_lesen(ziel));
}

void terminliste_drucken(int16_t ziel) {
    const DruckLayoutSatz& l = DruckLayout;
    listenlauf_beginnen(ziel);
    terminliste_kopf_drucken(ziel);
    // Items are read at index 1 up to the count, so it is held to 0 to TERMINE_MAX; a negative
    // count prints just the head and the closing line.
    const int anzahl = std::clamp<int>(Terminliste.Anzahl, 0, TERMINE_MAX);
    for (int i = 1; i <= anzahl; ++i) {
        const TerminSatz& t = Terminliste.Termin[size_t(i)];
        const QString zeile = termin_datum_text(t) + QLatin1Char(' ') + termin_zeit_text(t) + QLatin1Char(' ') +
                              text_fest(t.Textzeile1, 40);
        // A rule closes the full page first, and the new page gets its head before the pending
        // line is printed.
        if (seitenumbruch_faellig(ziel, l.Rand_unten)) {
            druck_hilfslinie_ziehen(ziel, 0, 0, Druckzustand.Seitenbreite, druck_y_lesen(ziel), 1);
            druck_seite_neu(ziel, 0);
            terminliste_kopf_drucken(ziel);
        }
        druck_position_setzen(ziel, 0, druck_y_lesen(ziel));
        druck_zeile_ausgeben(ziel, zeile);
        // Both 1 and -1 count as set.
        if ((Druck_Zeile == 1 || Druck_Zeile == -1) && !trimmen(t.Textzeile2).isEmpty()) {
            druck_position_setzen(ziel, 0, druck_y_lesen(ziel));
            druck_zeile_ausgeben(ziel, QString(15, QLatin1Char(' ')) + t.Textzeile2);
        }
    }
    querlinie_ziehen(ziel, true);
    listenlauf_beenden(ziel);
}
