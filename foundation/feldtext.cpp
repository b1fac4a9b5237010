/*
 * Turns database values into text, cuts text to a length and tests whether a file exists. The
 * three functions share no state and do not call each other; number text, trimming and file lookup
 * come from the platform helpers. text_kuerzen changes the caller's text and also returns it.
 */
#include "foundation/feldtext.h"

#include "foundation/meldungen.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString feldtext_holen(const QVariant& wert) {
    // Null is tested before the type, because a typed Null still carries its column type and would
    // otherwise be written as a value.
    if (wert.isNull() || !wert.isValid()) return {};
    QString t;
    switch (wert.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: t = zahl_text_ohne_blank(wert.toDouble()); break;
    case QMetaType::Bool: t = wert.toBool() ? QStringLiteral("Wahr") : QStringLiteral("Falsch"); break;
    case QMetaType::QDate: t = wert.toDate().toString(QStringLiteral("dd.MM.yyyy")); break;
    case QMetaType::QDateTime: {
        const QDateTime dt = wert.toDateTime();
        // A time of exactly midnight counts as a pure date: 05.03.2024 00:00:00 gives
        // "05.03.2024".
        t = dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd.MM.yyyy"))
                                     : dt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        break;
    }
    default: t = wert.toString();
    }
    return rechts_trimmen(t);
}

QString text_kuerzen(QString& text, int laenge) {
    if (laenge < 0) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), 5, {});
        return text;
    }
    // Length 0 empties a filled text, while an empty text still becomes one blank.
    if (text.isEmpty()) {
        text = QStringLiteral(" ");
    } else if (text.size() > laenge) {
        text.truncate(laenge);
    }
    return text;
}

bool datei_vorhanden(const QString& pfad) {
    const QString p = pfad_nativ(pfad);
    if (p.isEmpty()) return false;
    const QFileInfo fi(p);
    const QString name = fi.fileName();
    if (name.isEmpty()) return false;
    const bool platzhalter = name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
    if (!platzhalter) {
        const QFileInfo gefunden(datei_finden(p));
        return gefunden.exists() && gefunden.isFile() && !gefunden.fileName().startsWith(QLatin1Char('.'));
    }
    // Wildcards count only in the last part of the path; the folder is taken literally.
    const QString ordnerpfad = datei_finden(fi.path());
    const QDir ordner(ordnerpfad);
    if (!ordner.exists()) return false;
    // The expression covers the whole name: "*.dbf" finds "A.DBF" but not "a.dbf.bak".
    const QRegularExpression muster(QRegularExpression::wildcardToRegularExpression(name),
                                    QRegularExpression::CaseInsensitiveOption);
    const QStringList dateien = ordner.entryList(QDir::Files);
    for (const QString& d : dateien)
        if (!d.startsWith(QLatin1Char('.')) && muster.match(d).hasMatch()) return true;
    return false;
}
