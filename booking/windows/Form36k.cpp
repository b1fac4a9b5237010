/*
 * Asks for a range of account classes and a period before a print. The two lists start from
 * druckklasse_von and druckklasse_bis, the two date fields from fixed texts covering a whole year.
 * The OK button and Esc both run befehl1_klick, which hands all four inputs to
 * druckklassen_uebernehmen and closes the dialog only when that returns true.
 * klassenbereich_abfragen runs the dialog and turns its result into a bool for the caller.
 */
#include "booking/windows/Form36k.h"

#include "accounts/windows/kontenfensterkit.h"
#include "booking/saldenliste.h"
#include "foundation/globale.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"
#include "printing/windows/druckfensterhilfe.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace buchen {

Form36k::Form36k(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form36k"));
    setWindowTitle(QStringLiteral("Kontenklasse drucken"));
    auto* aufbau = new QVBoxLayout(this);
    QList<QPushButton*> k;
    QWidget* leiste = konten::kontenleiste_anlegen(this, {{"befehl1", "i_ok", QStringLiteral("OK")}}, k);
    grundlage::statuszeile_leeren_anbinden(leiste);
    grundlage::statushilfe_anbinden(
        k[0], QStringLiteral("Die ausgewählten Kontenklassen werden für den Ausdruck übernommen ..."), QString());
    connect(k[0], &QPushButton::clicked, this, [this] { befehl1_klick(); });
    aufbau->addWidget(leiste);

    auto* label3 = new QLabel(QStringLiteral("Bitte wählen Sie die zu druckende Kontenklasse aus:"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    aufbau->addWidget(label3);
    auto* raster = new QGridLayout;
    const auto beschriftung = [this](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo2_ = new QComboBox(this);
    combo2_->setObjectName(QStringLiteral("Combo2"));
    // Entry i stands for class i, so the current index can be passed on as the class number
    // without reading the text back. Changing the order or the start of these entries would change
    // the classes taken.
    for (int i = 0; i <= 9; ++i) {
        combo1_->addItem(zahl_text(i));
        combo2_->addItem(zahl_text(i));
    }
    // The stored bounds are clamped to the ten entries: 12 would select 9, and -1 would select 0.
    // An index outside the list would leave the box with no selection.
    combo1_->setCurrentIndex(qBound(0, static_cast<int>(druckklasse_von), 9));
    combo2_->setCurrentIndex(qBound(0, static_cast<int>(druckklasse_bis), 9));
    raster->addWidget(beschriftung("Label1", "von Kontenklasse"), 0, 0);
    raster->addWidget(combo1_, 0, 1);
    raster->addWidget(beschriftung("Label2", "bis Kontenklasse"), 1, 0);
    raster->addWidget(combo2_, 1, 1);
    auto* linie = new QFrame(this);
    linie->setObjectName(QStringLiteral("Line1"));
    linie->setFrameShape(QFrame::HLine);
    raster->addWidget(linie, 2, 0, 1, 2);
    text1_ = new QLineEdit(QStringLiteral("01.01"), this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text2_ = new QLineEdit(QStringLiteral("31.12"), this);
    text2_->setObjectName(QStringLiteral("Text2"));
    for (QLineEdit* t : {text1_, text2_}) {
        // Five characters are just enough for day and month with the point, as in "31.12".
        t->setMaxLength(5);
        grundlage::eingabetaste_anbinden(t);
        druck::komma_zu_punkt_anbinden(t);
    }
    raster->addWidget(beschriftung("Label5", "von Datum"), 3, 0);
    raster->addWidget(text1_, 3, 1);
    raster->addWidget(beschriftung("Label4", "bis Datum"), 4, 0);
    raster->addWidget(text2_, 4, 1);
    aufbau->addLayout(raster);
    grundlage::fenster_positionieren(this, 1, -1);
}

void Form36k::befehl1_klick() {
    // When the takeover returns false the dialog stays open with the inputs as typed, so accept
    // may only come after it.
    if (!druckklassen_uebernehmen(combo1_->currentIndex(), combo2_->currentIndex(), text1_->text(), text2_->text()))
        return;
    accept();
}

void Form36k::keyPressEvent(QKeyEvent* ereignis) {
    // Esc acts as the closing button "OK"; only the close box closes without taking anything.
    if (ereignis->key() == Qt::Key_Escape) {
        // QDialog itself would reject on Esc, so the key must not reach the base class. If the
        // takeover returns false here, Esc leaves the dialog open too.
        befehl1_klick();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

bool klassenbereich_abfragen(QWidget* eltern) {
    ModalerDialog = -1;
    bool genommen = false;
    {
        // The inner block destroys the dialog before ModalerDialog goes back to 0, so the flag
        // covers the dialog's whole lifetime.
        Form36k dialog(eltern);
        genommen = dialog.exec() == QDialog::Accepted;
    }
    ModalerDialog = 0;
    return genommen;
}

}  // namespace buchen
