/*
 * Checks a year text, makes its folder in the client folder or in a building folder, and then
 * points the global year and the context at it. The globals change only after mkdir has succeeded,
 * so a failed call leaves the former year selected.
 */
#include "books/jahresordner.h"

#include "books/buecherdateien.h"
#include "foundation/dateidienste.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDir>
#include <QFileInfo>

bool jahr_als_ordner_zulaessig(const QString& j) {
    if (j.size() == 4 && ordnername_zulaessig(j) && Jahresliste.contains(j)) return true;
    fehler_anzeigen(QStringLiteral("Das Jahr '") + j + QStringLiteral("' ist nicht zulässig !"), MB_KRITISCH,
                    QStringLiteral("Fehler !"));
    return false;
}

bool jahresordner_anlegen(const QString& /*laufwerk*/, QString& ordner, const QString& jahr, const QString& bauordner) {
    if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
    const QString j = trimmen(jahr);
    if (!jahr_als_ordner_zulaessig(j)) return false;
    const QString eltern = ordner;
    // The caller's path already carries the year when the check below finds an existing folder and
    // returns false.
    ordner += j;
    if (QFileInfo::exists(datei_finden(ordner))) {
        meldung_zeigen(QStringLiteral("Dieses Jahr gibt es auf diesem Laufwerk schon !"), MB_AUSRUF,
                       QStringLiteral("Fehler !"));
        return false;
    }
    const QString ort = bauordner.isEmpty() ? eltern : bauordner;
    if (!QDir(ort).mkdir(j)) return false;
    // The balance file of the year left behind is closed, so no rebuild or posting of the
    // new year writes into it.
    buecherdatei_schliessen(5);
    Buchungsjahr = j;
    // The bauordner needs its trailing "/": "/d/2025.NEU/" and "2025" give the context
    // "/d/2025.NEU/2025/", while ordner reads "/d/2025".
    Mandantenkontext.Jahresordner = (bauordner.isEmpty() ? ordner : ort + j) + QLatin1Char('/');
    return true;
}
