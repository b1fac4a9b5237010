/*
 * Lets the user tick parts of a project's movements, pick the project and send the printout to a
 * chosen target. projekte_lesen() fills Combo1 with project numbers and namen_ with the matching
 * names, tied together by the row key stored as item data. The window is hidden after printing or
 * cancelling, so the ticks last while the object lives, and showEvent() refreshes the project list
 * when it appears again. neu_geladen_ keeps the first showing from repeating the read made in the
 * constructor.
 */
#include "projects/windows/Form207.h"

#include "foundation/feldtext.h"
#include "foundation/windows/dialogbausteine.h"
#include "platform/datenbank.h"
#include "platform/laufzeit.h"
#include "printing/druckmodul.h"
#include "projects/projektdatenbank.h"
#include "projects/projektdruck.h"
#include "projects/windows/projektfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace projekte {

void projektdruckwahl_zeigen(QWidget* eltern) { projektfenster_zeigen<Form207>(eltern, true); }

void projektdruckwahl_entladen() { projektfenster_entladen<Form207>(); }

Form207::Form207(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form207"));
    setWindowTitle(QStringLiteral("Ausdruck auswählen"));
    setWindowFlag(Qt::Window);
    auto* aufbau = new QVBoxLayout(this);
    QHBoxLayout* leiste = grundlage::menueleiste_anlegen(this, aufbau);
    befehl1 = grundlage::dialogknopf(this, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    befehl2 = grundlage::dialogknopf(this, QStringLiteral("befehl2"), QStringLiteral("i_abbrec"),
                                     QStringLiteral("Abbrechen"));
    leiste->addWidget(befehl1);
    leiste->addWidget(befehl2);
    leiste->addStretch(1);
    auto* frage = new QLabel(
        QStringLiteral("Welche Ausdrucke sollen durchgeführt werden ? (Mischeinstellungen sind möglich)"), this);
    frage->setObjectName(QStringLiteral("Label1"));
    aufbau->addWidget(frage);
    auto* raster = new QGridLayout;
    aufbau->addLayout(raster);
    const char* texte[] = {"Kosten-Ausdruck: Material",  "Kosten-Ausdruck: Lager", " Kosten-Ausdruck: Fremdleistungen",
                           "Kosten-Ausdruck: Maschinen", "Kosten-Ausdruck: Lohn",  "Leistungen-Ausdruck: Erlöse",
                           "Ausdruck: Gesamtübersicht"};
    for (int i = 0; i < 7; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(texte[i]), this);
        c->setObjectName(QStringLiteral("Check3D%1").arg(i + 1));
        // The five cost parts start ticked, the others not.
        c->setChecked(i < 5);
        Check3D.append(c);
        if (i < 6)
            raster->addWidget(c, i, 0);
        else
            raster->addWidget(c, 0, 1);
    }
    auto* projekt = new QLabel(QStringLiteral("Projekt"), this);
    projekt->setObjectName(QStringLiteral("Label2"));
    raster->addWidget(projekt, 2, 1);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    raster->addWidget(Combo1, 3, 1);
    Panel3D1 = new QLabel(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setFrameShape(QFrame::Panel);
    Panel3D1->setFrameShadow(QFrame::Sunken);
    raster->addWidget(Panel3D1, 4, 1);

    // The item data is the key into namen_. Clearing the list moves the index to -1, which empties
    // the name panel.
    connect(Combo1, &QComboBox::currentIndexChanged, this,
            [this](int i) { Panel3D1->setText(i < 0 ? QString() : namen_.value(Combo1->itemData(i).toLongLong())); });
    connect(befehl1, &QPushButton::clicked, this, &Form207::drucken);
    connect(befehl2, &QPushButton::clicked, this, &QWidget::hide);

    // Reading follows the connections, so the selection made while the list fills already puts the
    // project name into Panel3D1.
    if (projektdatenbank_sicherstellen()) projekte_lesen();
}

// std::exchange returns the old flag and clears it in one step: the first showing gets true and
// skips the read, the next gets false and reads.
void Form207::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // The first showing shows what loading read; every later one reads afresh.
    if (!std::exchange(neu_geladen_, false) && projektdatenbank_sicherstellen()) projekte_lesen();
}

void Form207::projekte_lesen() {
    // The chosen number has to be taken before clear() wipes it; it is matched by text afterwards.
    const QString gewaehlt = Combo1->currentText();
    namen_.clear();
    Combo1->clear();
    try {
        // Rows are collected here first and enter Combo1 once the read is complete. By then namen_
        // is filled too, which the change handler needs as soon as the first item becomes current.
        QList<QPair<QString, qlonglong>> nummern;
        Projektdatenbank.spalten_lesen(Abfrage{QStringLiteral("PROJEKT"), {}, {{QStringLiteral("nummer")}}},
                                       {QStringLiteral("nummer"), QStringLiteral("kurztext")},
                                       [&](int64_t nr, const QVariantList& w) {
                                           namen_.insert(nr, feldtext_holen(w.value(1)));
                                           nummern.append({feldtext_holen(w.value(0)), nr});
                                       });
        for (const auto& [nummer, nr] : nummern) Combo1->addItem(nummer, nr);
        // findText gives -1 if the former project is gone or none was chosen, and max turns that
        // into 0, the first project. A project found at index 2 stays chosen at 2.
        if (Combo1->count() > 0) Combo1->setCurrentIndex(std::max(0, Combo1->findText(gewaehlt)));
    } catch (const Datenbankfehler&) {
        // The list stays as far as it was read.
    }
}

void Form207::drucken() {
    std::array<int16_t, 6> auswahl{};
    // Entry i belongs to the box at index i, with -1 for ticked and 0 for not. The initial ticks
    // give -1 five times and then 0, so the order of the box texts fixes the meaning of the array.
    for (size_t i = 0; i < 6; ++i) auswahl[i] = Check3D[static_cast<int>(i)]->isChecked() ? -1 : 0;
    // The number is empty when the list holds no project; it is passed on as it is.
    const QString nummer = Combo1->currentText();
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck eines Projektes"));
    projekt_drucken(ziel, nummer, auswahl);
    hide();
}

}  // namespace projekte
