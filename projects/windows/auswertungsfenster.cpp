/*
 * Builds the part common to the evaluation windows and lets the user pick a project in it.
 * "Berechnen" opens the shared recordset Auswertungsprojekte anew and refills List1 by a separate
 * read of the project table; a click then moves that recordset to the item's nr and calls
 * projekt_gewaehlt, where the subclass reads the current row. The subclass puts the address keys
 * into kontakt_ and objekt_ before it calls projektadressen_anzeigen. Its constructor adds its own
 * widgets to aufbau_.
 */
#include "projects/windows/auswertungsfenster.h"

#include "foundation/feldtext.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "platform/datenbank.h"
#include "projects/projektansicht.h"
#include "projects/projektdatenbank.h"
#include "projects/windows/projektadressen.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace projekte {

namespace {

QLabel* auswertung_kopf(QWidget* eltern, const QString& name, const QString& text) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    return l;
}

}  // namespace

Auswertungsfenster::Auswertungsfenster(QWidget* eltern, const QString& name) : QDialog(eltern) {
    setObjectName(name);
    setWindowFlag(Qt::Window);
    aufbau_ = new QVBoxLayout(this);
    QHBoxLayout* leiste = grundlage::menueleiste_anlegen(this, aufbau_);
    befehl1 = grundlage::dialogknopf(this, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    befehl2 = grundlage::dialogknopf(this, QStringLiteral("befehl2"), QStringLiteral("i_berech"),
                                     QStringLiteral("Berechnen"));
    leiste->addWidget(befehl1);
    leiste->addWidget(befehl2);
    leiste->addStretch(1);

    auto* oben = new QHBoxLayout;
    auto* links = new QGridLayout;
    SSPanel1 = auswertung_kopf(this, QStringLiteral("SSPanel1"), QStringLiteral("Nummer"));
    SSPanel2 = auswertung_kopf(this, QStringLiteral("SSPanel2"), QStringLiteral("Kurzzeichen"));
    links->addWidget(SSPanel1, 0, 0);
    links->addWidget(SSPanel2, 0, 1);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    QFont schrift(QStringLiteral("Courier New"));
    schrift.setPointSizeF(8.25);
    List1->setFont(schrift);
    List1->setMinimumSize(329, 74);
    links->addWidget(List1, 1, 0, 1, 2);
    oben->addLayout(links, 1);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Makes one address tab. The labels join the list in the order of the names given, and the
    // list is later handed over whole, so this order decides which label is which address line.
    const auto adressseite = [this](const QString& titel, const QStringList& namen, QList<QLabel*>& labels) {
        auto* seite = new QWidget(SSTab1);
        auto* spalte = new QVBoxLayout(seite);
        for (const QString& n : namen) {
            auto* l = new QLabel(seite);
            l->setObjectName(n);
            spalte->addWidget(l);
            labels.append(l);
        }
        SSTab1->addTab(seite, titel);
    };
    adressseite(
        QStringLiteral("Kontaktadresse"),
        {QStringLiteral("Label13"), QStringLiteral("Label14"), QStringLiteral("Label15"), QStringLiteral("Label16")},
        kontaktadresse);
    adressseite(
        QStringLiteral("Objektadresse"),
        {QStringLiteral("Label18"), QStringLiteral("Label17"), QStringLiteral("Label12"), QStringLiteral("Label3")},
        objektadresse);
    oben->addWidget(SSTab1, 1);
    aufbau_->addLayout(oben);

    connect(befehl1, &QPushButton::clicked, this, &QWidget::hide);
    connect(befehl2, &QPushButton::clicked, this, &Auswertungsfenster::auswertungsprojekte_laden);
    // itemClicked comes from the mouse; moving the highlight by keys changes no project.
    connect(List1, &QListWidget::itemClicked, this, &Auswertungsfenster::listenklick);
}

// Closes the recordset again when opening or counting fails, so that no half-opened one stays
// behind for the windows that read it. List1 is refilled just when rows were counted: after a
// failure, or with no projects at all, it keeps its former entries.
void Auswertungsfenster::auswertungsprojekte_laden() {
    warten_beginnen();
    bool zeilen = false;
    // A database that cannot be opened said why; the list keeps what it showed.
    if (projektdatenbank_sicherstellen()) {
        try {
            auswertungsprojekte_oeffnen(Projektdatenbank);
            zeilen = Auswertungsprojekte->anzahl() > 0;
        } catch (const Datenbankfehler&) {
            auswertungsprojekte_schliessen();
        }
    }
    if (zeilen) auswertungsliste_fuellen();
    warten_beenden();
}

// The rows are collected first and List1 is cleared afterwards, so a read that breaks off after
// three projects leaves exactly these three in the list. The callback takes the columns by
// position: 0 is nr, 1 nummer, 2 kurztext. A project with nummer 4711 and kurztext Halle appears
// as "4711-Halle".
void Auswertungsfenster::auswertungsliste_fuellen() {
    std::vector<std::pair<QString, int64_t>> eintraege;
    try {
        Projektdatenbank.spalten_lesen(
            Abfrage{QStringLiteral("PROJEKT"), {}, {{QStringLiteral("nummer")}}},
            {QStringLiteral("nr"), QStringLiteral("nummer"), QStringLiteral("kurztext")},
            [&](int64_t, const QVariantList& w) {
                eintraege.emplace_back(feldtext_holen(w.value(1)) + QLatin1Char('-') + feldtext_holen(w.value(2)),
                                       w.value(0).toLongLong());
            });
    } catch (const Datenbankfehler&) {
        // The list shows what was read.
    }
    List1->clear();
    for (const auto& [text, nr] : eintraege) {
        auto* eintrag = new QListWidgetItem(text, List1);
        eintrag->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(nr));
    }
}

void Auswertungsfenster::projektadressen_anzeigen() {
    projektadressen_zeigen(kontakt_, kontaktadresse, objekt_, objektadresse);
}

// The project is found by the nr stored in the item, not by its row in the list, since list and
// recordset come from two reads. The recordset has to be moved before projekt_gewaehlt, which
// reads its current row.
void Auswertungsfenster::listenklick() {
    const QListWidgetItem* eintrag = List1->currentItem();
    if (!eintrag) return;
    // A project deleted since "Berechnen" is not shown in place of another.
    if (auswertungsprojekt_waehlen(eintrag->data(Qt::UserRole).toLongLong())) projekt_gewaehlt();
}

}  // namespace projekte
