/*
 * Writes a grid cell through Qt properties by name; the form variant finds its grid by object
 * name, "gitter(3)" for index 3, and a failed lookup changes nothing.
 */
#include "books/gitterzellen.h"

#include <QVariant>

void gitterzelle_schreiben(QObject* gitter, int zeile, int spalte, const QString& text) {
    if (gitter == nullptr) return;
    gitter->setProperty("Col", spalte);
    gitter->setProperty("Row", zeile);
    gitter->setProperty("Text", text);
}

void gitter_zelle_setzen(int gitterindex, QObject* form, int zeile, int spalte, const QString& text) {
    if (form == nullptr) return;
    gitterzelle_schreiben(form->findChild<QObject*>(QStringLiteral("gitter(%1)").arg(gitterindex)), zeile, spalte,
                          text);
}
