/*
 * Helps viewer windows with grids that grow row by row, copying from them, error messages and a
 * page list. A grid starts with its heading as row 0 and carries the list of its right-aligned
 * columns as a property, which the row writer reads back later. Copying and the basic grid form
 * are taken from the shared viewer helpers.
 */
#include "foundation/windows/betrachterhilfe.h"

#include "foundation/fenstergeometrie.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/ansichtshilfe.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/gitter.h"
#include "foundation/windows/kleindialoge.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QClipboard>
#include <QBoxLayout>
#include <QTreeWidget>

namespace grundlage {

Gitter* betrachtergitter_anlegen(QWidget* eltern, const QString& name, const QStringList& kopf,
                                 std::initializer_list<int> breiten, std::initializer_list<int> rechts) {
    Gitter* g = ansichtsgitter_grundform(eltern, name, 1, static_cast<int>(kopf.size()), breiten);
    g->setSelectionMode(QAbstractItemView::ContiguousSelection);
    for (int s = 0; s < kopf.size(); ++s) g->setItem(0, s, new QTableWidgetItem(kopf.at(s)));
    QList<int> rechtsbuendig(rechts);
    // Kept on the grid itself, so that rows written later are aligned like the heading without the
    // caller passing the list again.
    g->setProperty("ansicht_rechts", QVariant::fromValue(rechtsbuendig));
    for (int s : rechtsbuendig)
        if (QTableWidgetItem* z = g->item(0, s)) z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return g;
}

void betrachtergitter_zeile_setzen(Gitter* gitter, int zeile, const QString* texte, int anzahl) {
    // The grid grows but never shrinks here: writing row 5 into a grid of one row gives six rows,
    // and rows 1 to 4 have no items until they are written.
    if (gitter->rowCount() <= zeile) gitter->setRowCount(zeile + 1);
    const QList<int> rechts = gitter->property("ansicht_rechts").value<QList<int>>();
    // Texts beyond the last column are dropped; if there are fewer texts than columns, the
    // remaining cells keep what they had.
    for (int s = 0; s < anzahl && s < gitter->columnCount(); ++s) {
        QTableWidgetItem* z = gitter->item(zeile, s);
        if (!z) {
            z = new QTableWidgetItem;
            // Alignment is set only on a new item; an existing one keeps its own and gets just the
            // new text.
            if (rechts.contains(s)) z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            gitter->setItem(zeile, s, z);
        }
        z->setText(texte[s]);
    }
}

void betrachtergitter_kopieren(Gitter* gitter) {
    // For a missing or explicitly hidden grid the clipboard is emptied, so no older copy remains
    // there to be mistaken for this one.
    if (!gitter || gitter->isHidden()) {
        QApplication::clipboard()->setText(QString());
        return;
    }
    gitterauswahl_kopieren(gitter);
}

void ansicht_fehler_zeigen(const Laufzeitfehler& fehler, bool nummer_im_text, const QString& titel) {
    // The error is stored first because the message takes its text from aktueller_fehler(), not
    // from the exception directly.
    fehler_setzen(fehler.nummer, fehler.text);
    QString text = QStringLiteral("Fehler ! ");
    if (nummer_im_text) text += zahl_text(fehler.nummer);
    text += QLatin1Char('\r') + aktueller_fehler().text;
    fehler_anzeigen(text, MB_KRITISCH, titel + zahl_text(fehler.nummer));
}

QTreeWidget* seitenwahl_anlegen(QWidget* fenster, QBoxLayout* aufbau, const QString& name, const QStringList& eintraege,
                                QWidget** seiten) {
    auto* mitte = new QHBoxLayout;
    auto* gliederung = new QTreeWidget(fenster);
    gliederung->setObjectName(name);
    gliederung->setHeaderHidden(true);
    gliederung->setMaximumWidth(pixel_aus_twips(1300));
    mitte->addWidget(gliederung);
    for (int i = 0; i < eintraege.size(); ++i) {
        gliederung->addTopLevelItem(new QTreeWidgetItem(QStringList(eintraege.at(i))));
        // The caller's array must have room for one pointer per entry. The pages belong to fenster
        // and are all placed side by side; none is hidden here, and the list is not connected to
        // them.
        seiten[i] = new QWidget(fenster);
        seiten[i]->setObjectName(feldname("Pic_Kenn", i));
        mitte->addWidget(seiten[i], 1);
    }
    aufbau->addLayout(mitte, 1);
    return gliederung;
}

}  // namespace grundlage
