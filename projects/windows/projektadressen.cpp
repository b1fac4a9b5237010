/*
 * Looks up address records by key and writes name, street, postcode and town into four labels. The
 * pair display runs the single display twice under the busy pointer and turns a database error
 * into a message; the single display lets that error pass to its caller.
 */
#include "projects/windows/projektadressen.h"

#include "addresses/adressdatenbank.h"
#include "foundation/meldungen.h"
#include "platform/datenbank.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QLabel>

namespace projekte {

void projektadresse_zeigen(const QString& schluessel, const QList<QLabel*>& labels) {
    const QString key = trimmen(schluessel);
    // A key of code-0 characters or blanks stands for no address.
    bool leer = true;
    // An empty key skips the loop and so counts as blank too.
    for (QChar c : key) leer &= c == QChar(0) || c == QLatin1Char(' ');
    if (leer) {
        for (QLabel* l : labels) l->clear();
        return;
    }
    // Without the database the labels keep their text; blank keys were settled above without
    // opening it.
    if (!adressdatenbank_bereitstellen()) return;
    AdresseSatz a;
    if (!adresse_lesen(key, a)) {
        for (QLabel* l : labels) l->clear();
        labels[0]->setText(QStringLiteral("(Adresse ") + key + QStringLiteral(" nicht vorhanden)"));
        return;
    }
    // From here labels must hold at least four entries, in this order.
    labels[0]->setText(a.NACHNAME + QLatin1Char(' ') + a.VORNAME);
    labels[1]->setText(a.STRASSE);
    labels[2]->setText(a.PLZ1);
    labels[3]->setText(a.ort1);
}

void projektadressen_zeigen(const QString& kunde, const QList<QLabel*>& kundenlabels, const QString& objekt,
                            const QList<QLabel*>& objektlabels) {
    warten_beginnen();
    try {
        projektadresse_zeigen(kunde, kundenlabels);
        projektadresse_zeigen(objekt, objektlabels);
    } catch (const Datenbankfehler& f) {
        // The busy pointer ends before the message waits for the user.
        warten_beenden();
        fehler_anzeigen(QStringLiteral("Fehler ! ") + zahl_text(f.nummer) + QLatin1Char('\r') + f.text, MB_KRITISCH,
                        QStringLiteral("Fehler !") + zahl_text(f.nummer));
        return;
    }
    warten_beenden();
}

}  // namespace projekte
