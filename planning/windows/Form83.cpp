/*
 * Takes one income and shows the tax and the remaining net amount by two methods side by side. The
 * income is typed into Text1; the button or F2 runs splitting_berechnen, which checks the box,
 * passes its text to the free function of the same name and writes the four results into labels.
 * F2 and Escape are handled twice: in the event filter while Text1 has the focus, and in
 * keyPressEvent for keys that reach the dialog itself. A new window key has to be added in both
 * places.
 */
#include "planning/windows/Form83.h"

#include "foundation/windows/dialogbausteine.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "planning/splittingrechner.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace planung {

namespace {

// Makes a result field: a framed label on white. A label normally leaves its background unpainted,
// so the white palette colour shows only together with setAutoFillBackground.
QLabel* steuerfeld(QWidget* eltern, const QString& name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    return l;
}

QLabel* steuerlabel(QWidget* eltern, const QString& name, const QString& text) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

}  // namespace

Form83::Form83(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form83"));
    setWindowTitle(QStringLiteral("Einkommens-Steuer-Splitting"));
    // This list replaces the dialog's default flags as a whole. A title bar button not named here
    // is not asked for.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* knoepfe = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    QPushButton* ok =
        grundlage::dialogknopf(leiste, QStringLiteral("Command3D1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    auto* rechnen = new QPushButton(QStringLiteral("Steuer berechnen"), leiste);
    rechnen->setObjectName(QStringLiteral("Command3D2"));
    // Push buttons in a QDialog are auto-default, so Enter in a field could press one. This one
    // opts out, and Enter does not pick it as the default.
    rechnen->setAutoDefault(false);
    rechnen->setIcon(grundlage::symbolbild_icon(QStringLiteral("i_nichts")));
    knoepfe->addWidget(ok);
    knoepfe->addWidget(rechnen);
    knoepfe->addStretch(1);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    connect(rechnen, &QPushButton::clicked, this, [this] { splitting_berechnen(); });

    auto* rahmen = new QGroupBox(QStringLiteral("Einkommenssteuer-Splitting/Progressionstabelle"), this);
    rahmen->setObjectName(QStringLiteral("Frame3D1"));
    auto* raster = new QGridLayout(rahmen);
    Text1 = new QLineEdit(rahmen);
    Text1->setObjectName(QStringLiteral("Text1"));
    grundlage::eingabetaste_anbinden(Text1);
    grundlage::zahlbox_einrichten(Text1, grundlage::freie_zahlregel());
    // Qt asks the filter installed last first. Installed after the two set-up calls above, the
    // dialog sees Escape and F2 before any filter those calls may have put on the box.
    Text1->installEventFilter(this);
    Label5 = steuerfeld(rahmen, QStringLiteral("Label5"));
    Label6 = steuerfeld(rahmen, QStringLiteral("Label6"));
    Label8 = steuerfeld(rahmen, QStringLiteral("Label8"));
    Label9 = steuerfeld(rahmen, QStringLiteral("Label9"));
    raster->addWidget(steuerlabel(rahmen, QStringLiteral("Label2"), QStringLiteral("Einkommen")), 0, 0);
    raster->addWidget(Text1, 0, 1);
    raster->addWidget(steuerlabel(rahmen, QStringLiteral("Label3"), QStringLiteral("Steuer nach Grundtabelle")), 1, 0);
    // Column 1 holds the figures of the Grundtabelle (Label5, Label8), column 2 those of the
    // splitting method (Label6, Label9). Tax and net of one method thus stand under each other.
    raster->addWidget(Label5, 1, 1);
    raster->addWidget(steuerlabel(rahmen, QStringLiteral("Label4"), QStringLiteral("Steuer nach Splitting")), 2, 0);
    raster->addWidget(Label6, 2, 2);
    raster->addWidget(steuerlabel(rahmen, QStringLiteral("Label1"), QStringLiteral("Netto")), 3, 0);
    raster->addWidget(Label8, 3, 1);
    raster->addWidget(Label9, 3, 2);
    spalte->addWidget(rahmen);
    grundlage::statuszeile_leeren_anbinden(this);
    grundlage::statuszeile_leeren_anbinden(rahmen);
    grundlage::fenster_positionieren(this, 0, -1);
}

// Writes the four figures together or clears them together, so that tax and net on display belong
// to the same income.
void Form83::splitting_berechnen() {
    // An income that is no number computes nothing: no figures stand beside it.
    if (!grundlage::zahlboxen_genommen({Text1})) {
        for (QLabel* l : {Label5, Label8, Label6, Label9}) l->clear();
        return;
    }
    // The leading :: is needed: inside the class the plain name means this method, which takes no
    // argument.
    const Splittingergebnis e = ::splitting_berechnen(grundlage::zahlbox_text(Text1));
    Label5->setText(splitting_text(e.Steuer_Grundtabelle));
    Label8->setText(splitting_text(e.Netto_Grundtabelle));
    Label6->setText(splitting_text(e.Steuer_Splitting));
    Label9->setText(splitting_text(e.Netto_Splitting));
}

// Returning true ends the key here. If F2 were passed on and the box ignored it, it would reach
// keyPressEvent and calculate a second time.
bool Form83::eventFilter(QObject* ziel, QEvent* ereignis) {
    // The window sees the keys before its controls.
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Escape) {
            close();
            return true;
        }
        if (taste == Qt::Key_F2) {
            splitting_berechnen();
            return true;
        }
    }
    return QDialog::eventFilter(ziel, ereignis);
}

// Serves the keys when the focus is not in Text1, for example on a button. Other keys go on to
// QDialog, which has its own handling of Enter.
void Form83::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_F2) {
        splitting_berechnen();
        return;
    }
    if (ereignis->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

}  // namespace planung
