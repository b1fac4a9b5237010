/*
 * Builds and fills the widgets of the viewer windows and holds their small shared actions:
 * copying, asking for a search term, showing an error. A grid comes from betrachtergitter_anlegen,
 * which stores its right-aligned columns in the property ansicht_rechts;
 * betrachtergitter_zeile_setzen reads them back when it creates cells. The split panel is such a
 * grid and is filled through the same row function.
 */
#include "booking/windows/betrachterhilfe.h"

#include "accounts/kontoauswahl.h"
#include "accounts/windows/kontenfenster.h"
#include "books/windows/gitter.h"
#include "booking/windows/ansichtshilfe.h"
#include "booking/journalansicht.h"
#include "foundation/meldungen.h"
#include "foundation/windows/kleindialoge.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QClipboard>
#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

// Row 0 is an ordinary row holding the headings, so a caller that writes row 0 overwrites them.
Gitter* betrachtergitter_anlegen(QWidget* eltern, const QString& name, const QStringList& kopf,
                               std::initializer_list<int> breiten, std::initializer_list<int> rechts) {
    Gitter* g = ansichtsgitter_grundform(eltern, name, 1, static_cast<int>(kopf.size()), breiten);
    g->setSelectionMode(QAbstractItemView::ContiguousSelection);
    for (int s = 0; s < kopf.size(); ++s) g->setItem(0, s, new QTableWidgetItem(kopf.at(s)));
    QList<int> rechtsbuendig(rechts);
    // Kept on the grid itself, since rows are filled later by a function that is given only the
    // grid.
    g->setProperty("ansicht_rechts", QVariant::fromValue(rechtsbuendig));
    for (int s : rechtsbuendig)
        if (QTableWidgetItem* z = g->item(0, s)) z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return g;
}

// texte must hold at least anzahl entries or as many as the grid has columns, whichever is less.
// Cells beyond anzahl keep their old text.
void betrachtergitter_zeile_setzen(Gitter* gitter, int zeile, const QString* texte, int anzahl) {
    // The grid only grows: writing row 7 of a 3-row grid makes 8 rows, with rows 3 to 6 still
    // without cells.
    if (gitter->rowCount() <= zeile) gitter->setRowCount(zeile + 1);
    const QList<int> rechts = gitter->property("ansicht_rechts").value<QList<int>>();
    for (int s = 0; s < anzahl && s < gitter->columnCount(); ++s) {
        QTableWidgetItem* z = gitter->item(zeile, s);
        if (!z) {
            z = new QTableWidgetItem;
            if (rechts.contains(s)) z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            gitter->setItem(zeile, s, z);
        }
        z->setText(texte[s]);
    }
}

void betrachtergitter_kopieren(Gitter* gitter) {
    if (!gitter || gitter->isHidden()) {
        // With no grid, or a hidden one, the clipboard is emptied, so that a paste does not bring
        // up older content.
        QApplication::clipboard()->setText(QString());
        return;
    }
    gitterauswahl_kopieren(gitter);
}

void ansicht_suchbegriff_abfragen() {
    if (Suchbegriffdialog) {
        suchbegriff_abfragen();
        return;
    }
    suchbegriff_abfragen(Suchbegriff);
}

void ansicht_fehler_zeigen(const Laufzeitfehler& fehler, bool nummer_im_text, const QString& titel) {
    // Must come before the text is built, which reads the message back from aktueller_fehler.
    fehler_setzen(fehler.nummer, fehler.text);
    QString text = QStringLiteral("Fehler ! ");
    if (nummer_im_text) text += zahl_text(fehler.nummer);
    text += QLatin1Char('\r') + aktueller_fehler().text;
    fehler_anzeigen(text, MB_KRITISCH, titel + zahl_text(fehler.nummer));
}

// seiten needs room for one pointer per entry. Nothing here ties the tree's selection to the
// pages; that is left to the caller.
QTreeWidget* seitenwahl_anlegen(QWidget* fenster, QBoxLayout* aufbau, const QString& name,
                                const QStringList& eintraege, QWidget** seiten) {
    auto* mitte = new QHBoxLayout;
    auto* gliederung = new QTreeWidget(fenster);
    gliederung->setObjectName(name);
    gliederung->setHeaderHidden(true);
    gliederung->setMaximumWidth(twips_pixel(1300));
    mitte->addWidget(gliederung);
    for (int i = 0; i < eintraege.size(); ++i) {
        gliederung->addTopLevelItem(new QTreeWidgetItem(QStringList(eintraege.at(i))));
        seiten[i] = new QWidget(fenster);
        seiten[i]->setObjectName(feldname("Pic_Kenn", i));
        mitte->addWidget(seiten[i], 1);
    }
    aufbau->addLayout(mitte, 1);
    return gliederung;
}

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
        if (panelnamen) p->setObjectName(QStringLiteral("SSPanel%1").arg(nummer++));
        koepfe->addWidget(p);
    }
    aufbau->addLayout(koepfe);
    list2 = new QListWidget(seite);
    list2->setObjectName(QStringLiteral("List2"));
    list2->setFont(QFont(QStringLiteral("Courier")));
    aufbau->addWidget(list2, 1);
}

Gitter* splittpanel_anlegen(QWidget* eltern, QWidget*& panel) {
    panel = new QWidget(eltern);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAutoFillBackground(true);
    auto* aufbau = new QVBoxLayout(panel);
    aufbau->setContentsMargins(0, 0, 0, 0);
    Gitter* g = betrachtergitter_anlegen(panel, QStringLiteral("gitter(1)"), {QString(), QString(), QString(), QString()},
                                       {1043, 1043, 1043, 1043}, {1, 3});
    g->setRowCount(4);
    aufbau->addWidget(g);
    // The panel is put in no layout of eltern, so it gets its size here: 4 columns of 1043 and 60
    // more make 4232 twips, by 4 rows of 300, 1200 twips.
    panel->resize(twips_pixel(4 * 1043 + 60), twips_pixel(4 * 300));
    panel->hide();
    return g;
}

void splittzeilen_zeigen(Gitter* gitter, const std::array<QString, 8>& konten, const std::array<double, 8>& betraege) {
    for (size_t i = 0; i < 4; ++i) {
        // Row 1 takes entries 1 and 5: the arrays hold two groups of four, shown side by side.
        const QString zellen[4] = {konten[i], ansichtsbetrag(betraege[i]), konten[i + 4], ansichtsbetrag(betraege[i + 4])};
        betrachtergitter_zeile_setzen(gitter, static_cast<int>(i), zellen, 4);
    }
}
