/*
 * Shows articles in a read-only table and copies the chosen ones to the clipboard as tab-separated
 * text. A copy runs from the view's selection to article numbers, then to cell texts in a hidden
 * table, and from there to the clipboard, so the hidden table is refilled before it is read. A
 * refresh re-reads the model and finds the former place again by article number, since row
 * positions may shift. Open windows enter themselves in a shared list, through which a change of
 * client deletes them.
 */
#include "articles/windows/Form131a.h"

#include "articles/artikeldatenbank.h"
#include "articles/artikeluebersicht.h"
#include "articles/preisliste.h"
#include "articles/windows/Form132.h"
#include "foundation/benachrichtigung.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/meldungen.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zeilenauffrischung.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>
#include <set>

namespace artikel {

namespace {

QList<QPointer<Form131a>>& uebersichtsfenster() {
    // Created on first use and shared by all windows of this class. A QPointer turns null when its
    // window is destroyed, so an entry does not dangle.
    static QList<QPointer<Form131a>> fenster;
    return fenster;
}

}  // namespace

Form131a::Form131a(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form131a"));
    setWindowTitle(QStringLiteral("Artikel-Übersichtsliste"));
    resize(pixel_aus_twips(7830), pixel_aus_twips(4950));
    auto* haupt = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    befehl1 = new QPushButton(QStringLiteral("OK"), this);
    befehl1->setObjectName(QStringLiteral("befehl1"));
    SSCommand1 = new QPushButton(QStringLiteral("Ablage"), this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    SSCommand2 = new QPushButton(QStringLiteral("Drucken"), this);
    SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
    grundlage::knopf_einkleiden(befehl1, QStringLiteral("i_ok"), QStringLiteral("OK"));
    grundlage::knopf_einkleiden(SSCommand1, QStringLiteral("i_ablage"), QStringLiteral("Ablage"));
    grundlage::knopf_einkleiden(SSCommand2, QStringLiteral("i_drucke"), QStringLiteral("Drucken"));
    leiste->addWidget(befehl1);
    leiste->addWidget(SSCommand1);
    leiste->addWidget(SSCommand2);
    leiste->addStretch();
    haupt->addLayout(leiste);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    modell = new Artikeluebersicht(Artikeldatenbank, this);
    DBGrid1->setModel(modell);
    // Every row is as high as the first: the view need not measure 100,000 rows.
    DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DBGrid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    haupt->addWidget(DBGrid1, 1);

    // The hidden list table: its header row and column widths.
    gitter0 = new QTableWidget(1, 13, this);
    gitter0->setObjectName(QStringLiteral("gitter(0)"));
    gitter0->hide();
    gitter0->setColumnWidth(0, pixel_aus_twips(2300));
    for (int s = 1; s <= 11; ++s) gitter0->setColumnWidth(s, pixel_aus_twips(1200));
    gitter0->setColumnWidth(12, pixel_aus_twips(2900));
    // Row 0 keeps these heads from here on, because gitter_fuellen writes from row 1. Thirteen are
    // needed: at() has no fallback for a missing one.
    for (int s = 0; s < 13; ++s) grundlage::gitter_zelle_schreiben(0, this, 0, s, uebersicht_listenkoepfe().at(s));

    grundlage::fenster_positionieren(this, 1, -1);
    // The print window started from here uses the price list's layout.
    preisliste_layout_lesen();

    connect(befehl1, &QPushButton::clicked, this, &QWidget::close);
    connect(SSCommand1, &QPushButton::clicked, this, &Form131a::ablage);
    for (int taste : {int(Qt::Key_F2), int(Qt::Key_Insert)}) {
        auto* s = new QShortcut(QKeySequence(taste), this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, &Form131a::ablage);
    }
    // The price list's print window comes with the price list.
    connect(SSCommand2, &QPushButton::clicked, this, [this] { preisliste_zeigen(this); });
    // Shown again or activated after another program or window, the rows as stored now.
    auto* auffrischung = new grundlage::Zeilenauffrischung(this);
    auffrischung->einrichten({[this] { zeilen_auffrischen(); }, [] { return static_cast<Recordset*>(nullptr); },
                              [] { return int64_t{-1}; }, [] {}, [] {}},
                             {});
    uebersichtsfenster().append(this);
    // Each open window makes this connection, and the first call already deletes all of them. The
    // other connections end with their context object, and the lambda captures nothing of the
    // window it destroys.
    connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, this, [] { artikeluebersichten_entladen(); });
}

// Runs while the QPointer entries still point here, so the comparison with this finds the entry.
Form131a::~Form131a() { uebersichtsfenster().removeAll(this); }

void Form131a::gitter_fuellen() {
    // The first chosen rows in key order, read from the ranges of the choice (which may
    // span every article) without walking more than the list takes.
    std::set<int> zeilen;
    if (QItemSelectionModel* auswahl = DBGrid1->selectionModel()) {
        for (const QItemSelectionRange& bereich : auswahl->selection()) {
            // A range gives at most its first UEBERSICHT_LISTE_HOECHSTENS rows; later ones could
            // not be among the lowest anyway. The set sorts the rows and absorbs one met in
            // several ranges, and the surplus is cut from its high end. With a limit of 1500,
            // ranges 5000 to 5099 and 0 to 99999 put in 100 and 1500 rows; dropping the highest
            // 100 leaves 0 to 1499.
            for (int z = bereich.top(); z <= bereich.bottom() && z < bereich.top() + UEBERSICHT_LISTE_HOECHSTENS; ++z)
                zeilen.insert(z);
            while (static_cast<int>(zeilen.size()) > UEBERSICHT_LISTE_HOECHSTENS) zeilen.erase(std::prev(zeilen.end()));
        }
    }
    std::vector<int64_t> nummern;
    for (const int z : zeilen) nummern.push_back(modell->nummer(z));
    std::vector<QStringList> inhalt;
    // On failure inhalt stays empty, the table shrinks to its header row and ablage then copies an
    // empty text.
    try {
        inhalt = uebersicht_listenzeilen(Artikeldatenbank, nummern);
    } catch (const Laufzeitfehler& f) {
        meldung_zeigen(QStringLiteral("Die Artikel konnten nicht gelesen werden!\r\n") + f.text, MB_KRITISCH,
                       QStringLiteral("Problem"));
    }
    gitter0->setRowCount(1 + static_cast<int>(inhalt.size()));
    for (int z = 0; z < static_cast<int>(inhalt.size()); ++z) {
        for (int s = 0; s < 13; ++s) {
            // The amounts stand right-aligned.
            auto* zelle = new QTableWidgetItem;
            if (s >= 1 && s <= 11) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            gitter0->setItem(z + 1, s, zelle);
            grundlage::gitter_zelle_schreiben(0, this, z + 1, s, inhalt[static_cast<size_t>(z)].value(s));
        }
    }
}

void Form131a::zeilen_auffrischen() {
    // The chosen article and the place scrolled to, by article: rows before them may come or go.
    const QModelIndex aktuell = DBGrid1->currentIndex();
    const int64_t gewaehlt = aktuell.isValid() ? modell->nummer(aktuell.row()) : -1;
    const int oben_zeile = DBGrid1->rowAt(0);
    const int64_t oben = oben_zeile >= 0 ? modell->nummer(oben_zeile) : -1;
    try {
        modell->zeilen_neu_lesen();
    } catch (const Laufzeitfehler& f) {
        statuszeile_setzen(QStringLiteral("Die Artikel konnten nicht neu gelesen werden: ") + f.text, QString());
        return;
    }
    // Set only when the re-read left the view without a current cell. An article formerly in row
    // 40 with two new ones before it is found in row 42; a negative row skips the step. The column
    // number is still usable though the old index is not.
    if (const int z = gewaehlt >= 0 ? modell->zeile_von(gewaehlt) : -1; z >= 0 && !DBGrid1->currentIndex().isValid())
        DBGrid1->setCurrentIndex(modell->index(z, aktuell.column()));
    // Done last, because setting the current cell can itself scroll the view to it.
    if (const int z = oben >= 0 ? modell->zeile_von(oben) : -1; z >= 0 && DBGrid1->rowAt(0) != z)
        DBGrid1->scrollTo(modell->index(z, 0), QAbstractItemView::PositionAtTop);
}

void Form131a::ablage() {
    gitter_fuellen();
    QString text;
    // A table of one row holds just the heads; without this test they would be copied although no
    // article is chosen.
    if (gitter0->rowCount() > 1) {
        for (int z = 0; z < gitter0->rowCount(); ++z) {
            for (int s = 0; s < gitter0->columnCount(); ++s) {
                if (s > 0) text += QLatin1Char('\t');
                // The tab is written even where a cell has no item, so the columns stay aligned.
                if (const QTableWidgetItem* zelle = gitter0->item(z, s)) text += zelle->text();
            }
            text += QStringLiteral("\r\n");
        }
    }
    QApplication::clipboard()->setText(text);
}

void artikeluebersichten_entladen() {
    // Iterates over a copy, since each destructor removes its window from the shared list. A
    // window already gone gives a null pointer, which delete ignores.
    const QList<QPointer<Form131a>> fenster = uebersichtsfenster();
    for (const QPointer<Form131a>& f : fenster) delete f.data();
}

}  // namespace artikel
