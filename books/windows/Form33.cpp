/*
 * Lets the user choose a storage format for the open year and starts the storing. The two radio
 * buttons set format_, and both OK and Escape end in bestaetigen(), which acts on it and closes
 * the window. speichern_als_zeigen() checks the conditions and reuses a window that is still open.
 */
#include "books/windows/Form33.h"

#include "books/buecherdateien.h"
#include "books/jahresspeicherung.h"
#include "foundation/globale.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/zugriffscodes.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace buecher {

// CustomizeWindowHint switches off the default title bar buttons, and none is requested in its
// place.
Form33::Form33(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form33"));
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPointSizeF(8.25);
    schrift.setBold(true);
    setFont(schrift);
    auto* aufbau = new QVBoxLayout(this);
    auto* eigenes = new QRadioButton(this);
    eigenes->setObjectName(QStringLiteral("Option1(0)"));
    auto* datev = new QRadioButton(QStringLiteral("DATEV-Format"), this);
    datev->setObjectName(QStringLiteral("Option1(1)"));
    auto* befehl1 =
        grundlage::dialogknopf(this, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    aufbau->addWidget(eigenes);
    aufbau->addWidget(datev);
    aufbau->addWidget(befehl1);
    connect(eigenes, &QRadioButton::clicked, this, [this] { format_ = 0; });
    connect(datev, &QRadioButton::clicked, this, [this] { format_ = 1; });
    connect(befehl1, &QPushButton::clicked, this, [this] { bestaetigen(); });
    grundlage::statuszeile_leeren_anbinden(this);
    grundlage::statuszeile_leeren_anbinden(befehl1);

    grundlage::fenster_positionieren(this, 1, -1);
    format_ = 0;
    eigenes->setText(Programmname + QStringLiteral(" - Format"));
    eigenes->setChecked(true);
    eigenes->show();
}

void Form33::bestaetigen() {
    if (format_ == 0) jahresspeicherung_ausfuehren();
    close();
}

void Form33::keyPressEvent(QKeyEvent* ereignis) {
    // Left to QDialog, Escape would reject the dialog without storing the year.
    if (ereignis->key() == Qt::Key_Escape) {
        bestaetigen();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void speichern_als_zeigen() {
    if (JahrOffen != 1 || !recht_vorhanden(1)) return;
    // The window deletes itself on closing, and QPointer then turns null where a plain pointer
    // would dangle. The next call therefore builds a new window, which starts at format 0 again.
    static QPointer<Form33> offen;
    if (!offen) {
        offen = new Form33;
        offen->setAttribute(Qt::WA_DeleteOnClose);
    }
    offen->show();
}

}  // namespace buecher
