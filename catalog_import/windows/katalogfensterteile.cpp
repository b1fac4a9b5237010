/*
 * Gives labels a white sunken look and writes an address hand-over into an array of exactly four
 * of them, looked up by field name.
 */
#include "catalog_import/windows/katalogfensterteile.h"

#include "addresses/adressuebergabe.h"

#include <QLabel>
#include <QPalette>

namespace katalog {

QLabel* weisse_zeile(QWidget* eltern, const QString& name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    // A label paints no background of its own; without this the white Window colour below would
    // not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumHeight(16);
    return l;
}

void adresszeilen_zeigen(QLabel* const (&zeilen)[4], const Adressuebergabe& a) {
    zeilen[0]->setText(a.wert(QStringLiteral("nachname")) + QLatin1Char(' ') + a.wert(QStringLiteral("vorname")));
    zeilen[1]->setText(a.wert(QStringLiteral("straße")));
    zeilen[2]->setText(a.wert(QStringLiteral("plz1")));
    zeilen[3]->setText(a.wert(QStringLiteral("ort1")));
}

}  // namespace katalog
