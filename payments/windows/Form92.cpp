/*
 * Asks for the options of a DTA run in a dialog and hooks this dialog and the transfer database
 * window into Zahlungsports. The radio buttons write into auswahl_ at the moment they are clicked,
 * while the two combo boxes and the three check boxes are read only when OK is pressed, so
 * auswahl_ is complete only after befehl1_klick has run. The callbacks set by
 * payments_fenster_einrichten are how callers reach the windows, so it has to run before the first
 * call through those ports.
 */
#include "payments/zahlungsports.h"
#include "payments/windows/Form92.h"

#include "foundation/stammdaten.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "payments/dta_lauf.h"
#include "payments/windows/Form111.h"
#include "platform/laufzeit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace zahlungen {

namespace {

// The frame is the button's parent, and Qt makes radio buttons with the same parent exclusive.
// This keeps the three groups independent: a click in Frame3D1 clears nothing in Frame3D2.
QRadioButton* option(QGroupBox* rahmen, QVBoxLayout* spalte, const QString& name, const QString& text) {
    auto* o = new QRadioButton(text, rahmen);
    o->setObjectName(name);
    spalte->addWidget(o);
    return o;
}

// Starts checked, so a dialog confirmed untouched asks for all three printouts.
QCheckBox* schalter(QWidget* eltern, const QString& name, const QString& text) {
    auto* c = new QCheckBox(text, eltern);
    c->setObjectName(name);
    c->setChecked(true);
    return c;
}

}  // namespace

Form92::Form92(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form92"));
    // CustomizeWindowHint with the title alone leaves out the close button, which goes with the
    // empty reject(): OK remains as the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* aufbau = new QVBoxLayout(this);

    Label2 = new QLabel(QStringLiteral("Bitte wählen Sie das Kreditinstitut an, mit dem Sie den Datenträgeraustausch "
                                       "durchführen wollen:"),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    aufbau->addWidget(Label2);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Bankliste counts from 1, and BANKLISTE_MAX keeps the index in range should Letzter be
    // larger. The item text is also what OK stores as the bank, so a change to the 27 here changes
    // the stored name too.
    for (int i = 1; i <= Bankliste.Letzter && i <= BANKLISTE_MAX; ++i)
        Combo1->addItem(text_fest(Bankliste.Eintrag[size_t(i)].Name, 27));
    // A combo box selects its first item by itself when it is filled. Going back to -1 keeps a
    // bank from being chosen without the user, and befehl1_klick turns -1 into an empty name.
    Combo1->setCurrentIndex(-1);
    aufbau->addWidget(Combo1);

    // The drive list stands for a folder: the mounted volumes, the home folder, or any
    // folder picked with the button.
    Label1 = new QLabel(QStringLiteral("Bitte wählen Sie ein Laufwerk für den Datenträgeraustauisch aus:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    aufbau->addWidget(Label1);
    auto* laufwerk = new QHBoxLayout;
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    // Has to be editable: setCurrentText in the folder button's handler could otherwise only
    // select a folder already in the list.
    Drive1->setEditable(true);
    Drive1->addItem(QDir::homePath());
    // Offers only volumes that can be written to now. The root "/" is left out; the home folder,
    // added before, is the preset.
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !v.isReadOnly() && v.rootPath() != QLatin1String("/"))
            Drive1->addItem(v.rootPath());
    Drive1->setCurrentIndex(0);
    laufwerk->addWidget(Drive1, 1);
    Drive1_Wahl = new QPushButton(QStringLiteral("..."), this);
    Drive1_Wahl->setObjectName(QStringLiteral("Drive1_Wahl"));
    // A cancelled folder dialog returns an empty string, and the entry then stays as it was.
    connect(Drive1_Wahl, &QPushButton::clicked, this, [this] {
        const QString o = QFileDialog::getExistingDirectory(this, QString(), Drive1->currentText());
        if (!o.isEmpty()) Drive1->setCurrentText(o);
    });
    laufwerk->addWidget(Drive1_Wahl);
    aufbau->addLayout(laufwerk);

    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    Frame3D1 = new QGroupBox(QStringLiteral("Gut-/Lastschrift"), this);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    auto* s1 = new QVBoxLayout(Frame3D1);
    Option1[0] = option(Frame3D1, s1, QStringLiteral("Option1(0)"), QStringLiteral("Gutschrift"));
    Option1[1] = option(Frame3D1, s1, QStringLiteral("Option1(1)"), QStringLiteral("Lastschrift"));
    links->addWidget(Frame3D1);
    Frame3D2 = new QGroupBox(QStringLiteral("Diskettenangabe"), this);
    Frame3D2->setObjectName(QStringLiteral("Frame3D2"));
    auto* s2 = new QVBoxLayout(Frame3D2);
    Option2[0] = option(Frame3D2, s2, QStringLiteral("Option2(0)"), QStringLiteral("Kundendiskette"));
    Option2[1] = option(Frame3D2, s2, QStringLiteral("Option2(1)"), QStringLiteral("Bankdiskette"));
    links->addWidget(Frame3D2);
    Check1 = schalter(this, QStringLiteral("Check1"), QStringLiteral("Kopie des DTA-Begleitzettels ausdrucken"));
    Check2 = schalter(this, QStringLiteral("Check2"), QStringLiteral("Absender-Kopf ausdrucken"));
    Check3 = schalter(this, QStringLiteral("Check3"), QStringLiteral("Kontrolliste der Überweisungen ausdrucken"));
    links->addWidget(Check1);
    links->addWidget(Check2);
    links->addWidget(Check3);
    mitte->addLayout(links);
    Frame3D3 = new QGroupBox(QStringLiteral("Zahlungsart"), this);
    Frame3D3->setObjectName(QStringLiteral("Frame3D3"));
    auto* s3 = new QVBoxLayout(Frame3D3);
    // Button, Textschluessel entry and the stored Zahlungsart share one index, so reordering the
    // table changes what a choice means.
    for (size_t i = 0; i < Option3.size(); ++i)
        Option3[i] = option(Frame3D3, s3, QStringLiteral("Option3(%1)").arg(i),
                            QString::fromUtf8(Textschluessel[i].beschriftung));
    mitte->addWidget(Frame3D3);
    aufbau->addLayout(mitte);

    Befehl1 = grundlage::dialogknopf(this, QStringLiteral("Befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    aufbau->addWidget(Befehl1, 0, Qt::AlignRight);

    // setChecked does not emit clicked, so the handlers below don't see the presets. Zahlungsart
    // is therefore set by hand and must match the button checked in Option3; Lastschrift and
    // Bankdiskette keep the record's own initial values, which must be 0 to match Option1[0] and
    // Option2[0].
    auswahl_.Zahlungsart = 6;
    Option1[0]->setChecked(true);
    Option2[0]->setChecked(true);
    Option3[6]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { auswahl_.Lastschrift = int16_t(i); });
        connect(Option2[size_t(i)], &QRadioButton::clicked, this, [this, i] { auswahl_.Bankdiskette = int16_t(i); });
    }
    for (int i = 0; i < int(Option3.size()); ++i)
        connect(Option3[size_t(i)], &QRadioButton::clicked, this, [this, i] { auswahl_.Zahlungsart = int16_t(i); });
    connect(Befehl1, &QPushButton::clicked, this, &Form92::befehl1_klick);

    grundlage::statushilfe_anbinden(Frame3D1, QStringLiteral("Wählen Sie ob Gut-/ oder Lastschrift"), QString());
    grundlage::statushilfe_anbinden(Frame3D2, QStringLiteral("Wählen Sie detailierter ..."), QString());
    grundlage::statushilfe_anbinden(Frame3D3, QStringLiteral("Wählen Sie die Zahlungsart ..."),
                                    QStringLiteral("Zahlungsart"));
    grundlage::statushilfe_anbinden(Check1, QStringLiteral("Sie erhalten einen 2. Ausdruck zum DTA-Begleitzettel ..."),
                                    QStringLiteral("Begleitzettel"));
    grundlage::statushilfe_anbinden(
        Check2, QStringLiteral("Der Absender-Kopf (gem. anderen Ausdrucken) wird auf Begleitzettel aufgedruckt ..."),
        QStringLiteral("Absender"));
    grundlage::statushilfe_anbinden(
        Check3, QStringLiteral("Eine Kontrolliste aller Überweisungen gem. DTA wird ausgedruckt ..."),
        QStringLiteral("Kontrolliste"));
    grundlage::statushilfe_anbinden(Befehl1, QStringLiteral("DTA-Verfahren einleiten ..."), QStringLiteral("DTA"));
    grundlage::statuszeile_leeren_anbinden(this);
    grundlage::fenster_positionieren(this, 1, 0);
}

// Collects what the click handlers have not stored yet, then closes with accept(). The print flags
// are stored as -1 for on and 0 for off, so test them against 0, not against 1.
void Form92::befehl1_klick() {
    auswahl_.Laufwerk = Drive1->currentText();
    auswahl_.Auftraggeberbank = Combo1->currentIndex() >= 0 ? Combo1->currentText() : QString();
    auswahl_.Begleitzettel_Kopie = Check1->isChecked() ? -1 : 0;
    auswahl_.Absenderkopf = Check2->isChecked() ? -1 : 0;
    auswahl_.Kontrolliste = Check3->isChecked() ? -1 : 0;
    accept();
}

void payments_fenster_einrichten() {
    Zahlungsports.ueberweisungsdatenbank_zeigen = [](bool modal) {
        // One window is reused while it is open. A new one has no parent and deletes itself on
        // closing, so nobody may keep the pointer.
        Form111* f = Form111::offen();
        if (!f) {
            f = new Form111();
            f->setAttribute(Qt::WA_DeleteOnClose);
        }
        // Set before the window is brought forward, since Qt applies a modality when the window is
        // shown.
        if (modal) f->setWindowModality(Qt::ApplicationModal);
        grundlage::fenster_nach_vorn(f);
    };
    // With no window open there is no list to refresh, and nothing is created for it.
    Zahlungsports.ueberweisungsdatenbank_erweitert = [] {
        if (Form111* f = Form111::offen()) f->liste_fuellen();
    };
    // exec() blocks until OK. The whole record of the caller is replaced, and it has to be copied
    // before f goes out of scope. As the dialog has no cancel, the answer is true in every case.
    Zahlungsports.optionen_abfragen = [](DtaAuswahlSatz& auswahl) {
        Form92 f;
        f.exec();
        auswahl = f.auswahl();
        return true;
    };
}

}  // namespace zahlungen
