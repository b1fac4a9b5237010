/*
 * Builds the search page and the split panel for the windows that show bookings, and reports a
 * books file that cannot be shown. The building functions hand the created widgets back through
 * reference parameters or the return value, while the widgets stay owned by their parents.
 * splittpanel_anlegen has to run before splittzeilen_zeigen, which fills the grid it returned.
 */
#include "booking/windows/buchungsbetrachter.h"

#include "booking/journalansicht.h"
#include "books/buecherdateien.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/windows/betrachterhilfe.h"
#include "foundation/windows/gitter.h"
#include "platform/meldung.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

namespace buchen {

// Call it once per page: seite gets its layout here and must not have one yet.
void suchseite_anlegen(QWidget* seite, bool panelnamen, QLabel*& label20, QListWidget*& list2) {
    auto* aufbau = new QVBoxLayout(seite);
    auto* begriff = new QHBoxLayout;
    begriff->addWidget(new QLabel(QStringLiteral("Suchbegriff:"), seite));
    label20 = new QLabel(seite);
    label20->setObjectName(QStringLiteral("Label20"));
    begriff->addWidget(label20, 1);
    aufbau->addLayout(begriff);
    auto* koepfe = new QHBoxLayout;
    int nummer = 1;
    for (const char* kopf : {"Beleg", "Datum", "Soll", "Haben", "Betrag", "Text"}) {
        auto* p = new QLabel(QString::fromUtf8(kopf), seite);
        // The counter moves only with panelnamen; without it the headings stay unnamed.
        if (panelnamen) p->setObjectName(QStringLiteral("SSPanel%1").arg(nummer++));
        koepfe->addWidget(p);
    }
    aufbau->addLayout(koepfe);
    list2 = new QListWidget(seite);
    list2->setObjectName(QStringLiteral("List2"));
    list2->setFont(QFont(QStringLiteral("Courier")));
    aufbau->addWidget(list2, 1);
}

grundlage::Gitter* splittpanel_anlegen(QWidget* eltern, QWidget*& panel) {
    panel = new QWidget(eltern);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAutoFillBackground(true);
    auto* aufbau = new QVBoxLayout(panel);
    aufbau->setContentsMargins(0, 0, 0, 0);
    grundlage::Gitter* g = grundlage::betrachtergitter_anlegen(panel, QStringLiteral("gitter(1)"),
                                                               {QString(), QString(), QString(), QString()},
                                                               {1043, 1043, 1043, 1043}, {1, 3});
    // The grid starts with one row, whose empty headings serve as the first split row.
    g->setRowCount(4);
    aufbau->addWidget(g);
    panel->resize(pixel_aus_twips(4 * 1043 + 60), pixel_aus_twips(4 * 300));
    panel->hide();
    return g;
}

void splittzeilen_zeigen(grundlage::Gitter* gitter, const std::array<QString, 8>& konten,
                         const std::array<double, 8>& betraege) {
    for (size_t i = 0; i < 4; ++i) {
        // For i = 2 the cells are account 2, amount 2, account 6, amount 6, counted from 0. All
        // four rows are rewritten on each call, so no text of the booking shown before remains.
        const QString zellen[4] = {konten[i], ansichtsbetrag(betraege[i]), konten[i + 4],
                                   ansichtsbetrag(betraege[i + 4])};
        grundlage::betrachtergitter_zeile_setzen(gitter, static_cast<int>(i), zellen, 4);
    }
}

void buecherdatei_nicht_gezeigt(const QString& art, const QString& pfad, int fehlernummer, const QString& titel) {
    meldung_zeigen(
        buecherdatei_fehlermeldung(art, pfad, fehlernummer) + QStringLiteral("\rEs wird keine Buchung gezeigt."),
        MB_KRITISCH, titel);
}

}  // namespace buchen
