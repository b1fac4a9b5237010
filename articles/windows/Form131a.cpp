#include "articles/windows/Form131a.h"

#include "articles/artikeldatenbank.h"
#include "articles/artikeluebersicht.h"
#include "foundation/meldungen.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

Form131a::Form131a(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form131a"));
    setWindowTitle(QStringLiteral("Artikel-Übersichtsliste"));
    auto* haupt = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    befehl1 = new QPushButton(QStringLiteral("OK"), this);
    befehl1->setObjectName(QStringLiteral("befehl1"));
    SSCommand1 = new QPushButton(QStringLiteral("Ablage"), this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    SSCommand2 = new QPushButton(QStringLiteral("Drucken"), this);
    SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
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
    connect(befehl1, &QPushButton::clicked, this, &QWidget::close);
    // The selected cells as lines of tab-separated texts.
    const auto ablage = [this] {
        QString text;
        int zeile = -1;
        for (const QModelIndex& i : DBGrid1->selectionModel()->selectedIndexes()) {
            if (zeile >= 0) text += i.row() == zeile ? QStringLiteral("\t") : QStringLiteral("\r\n");
            text += i.data().toString();
            zeile = i.row();
        }
        QApplication::clipboard()->setText(text);
    };
    connect(SSCommand1, &QPushButton::clicked, this, ablage);
    for (int taste : {int(Qt::Key_F2), int(Qt::Key_Insert)}) {
        auto* s = new QShortcut(QKeySequence(taste), this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, ablage);
    }
    connect(SSCommand2, &QPushButton::clicked, this, [] { funktion_fehlt_anzeigen(); });
}
