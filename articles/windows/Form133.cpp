/*
 * Edits the layout of the printed price list: positions, fonts and whether the article number is
 * printed. One table describes the number boxes and drives the window both ways, building and
 * filling them from the shared PreislistenLayout record and, on OK, checking them and writing them
 * back before the record is stored. The fonts take another path, going into the record as soon as
 * their dialog is confirmed. One window is kept behind a QPointer, through which it is shown and
 * unloaded.
 */
#include "articles/windows/Form133.h"

#include "articles/preisliste.h"
#include "articles/windows/artikelfensterhilfe.h"
#include "foundation/formate.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "platform/laufzeit.h"
#include "printing/windows/Form106.h"
#include "printing/windows/Form37.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace artikel {

namespace {

// Each number box of the window with the layout value it shows, its caption and its place
// on the drawing of the page (row, column); hidden boxes have no place.
struct FormularZahlfeld {
    // Serves as object name and as key in felder_, so it must be unique within the table.
    const char* name;
    // A pointer to member: applied to a layout record it names one of its values, so the same
    // entry serves for reading and for writing.
    double PreislistenLayoutSatz::*wert;
    const char* beschriftung;
    // A negative row marks a hidden box.
    int zeile;
    // Column of the caption; the box stands one further right, so entries in the same row need
    // columns at least two apart.
    int spalte;
};
// A new entry here is enough to have a value shown, checked and saved, since the constructor and
// uebernehmen both walk this table.
const FormularZahlfeld FORMULAR_ZAHLFELDER[] = {
    {"Text6", &PreislistenLayoutSatz::AR_TITEL_LINKS, "Titelname oben", 0, 0},
    {"Text5", &PreislistenLayoutSatz::AR_TITEL_OBEN, "Titelname links", 0, 2},
    {"Text26", &PreislistenLayoutSatz::AR_KOPF_LINKS, "Kopfzeile oben", 1, 0},
    {"Text24", &PreislistenLayoutSatz::AR_KOPF_OBEN, "Kopfzeile links", 1, 2},
    {"Text11", &PreislistenLayoutSatz::AR_BEZ_OBEN, "Bezeichnung oben", 2, 0},
    {"Text10", &PreislistenLayoutSatz::AR_BEZ_LINKS, "Bezeichnung", 3, 0},
    {"Text17", &PreislistenLayoutSatz::AR_ARTIKEL_LINKS, "Artikel-Nr.", 3, 2},
    {"Text12", &PreislistenLayoutSatz::AR_PREIS_LINKS, "Preis", 3, 4},
    {"Text27", &PreislistenLayoutSatz::AR_FUSS_LINKS, "Fußzeile oben", 5, 0},
    {"Text25", &PreislistenLayoutSatz::AR_FUSS_OBEN, "Fußzeile links", 5, 2},
    {"Text4", &PreislistenLayoutSatz::AR_RAND_UNTEN, "Rand unten", 6, 0},
    {"Text2", &PreislistenLayoutSatz::AR_RAND_OBEN, "Rand oben", -1, 0},
    {"Text1", &PreislistenLayoutSatz::AR_RAND_LINKS, "Rand links", -1, 0},
    {"Text3", &PreislistenLayoutSatz::AR_RAND_RECHTS, "Rand rechts", -1, 0},
};

// The font dialog for one of the two fonts; a cancelled dialog changes nothing.
void formular_schrift_waehlen(QWidget* eltern, QString& name, double& groesse, int16_t& fett, int16_t& kursiv) {
    QFont vorher(name);
    // QFont does not accept a point size of zero or less, so a layout without a size opens the
    // dialog at 9 points.
    vorher.setPointSizeF(groesse > 0 ? groesse : 9);
    vorher.setBold(fett != 0);
    vorher.setItalic(kursiv != 0);
    bool ok = false;
    const QFont neu = QFontDialog::getFont(&ok, vorher, eltern, QStringLiteral("Schriftart"));
    if (!ok) return;
    name = neu.family();
    groesse = neu.pointSizeF();
    // The layout holds yes as -1 and no as 0; reading above takes any value but 0 as yes.
    fett = neu.bold() ? -1 : 0;
    kursiv = neu.italic() ? -1 : 0;
}

}  // namespace

Form133::Form133(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form133"));
    setWindowTitle(QStringLiteral("Formular-Einstellungen"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->setSizeConstraint(QLayout::SetFixedSize);
    QHBoxLayout* leiste = grundlage::menueleiste_anlegen(this, aufbau);
    Command3D1 =
        grundlage::dialogknopf(this, QStringLiteral("Command3D1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    Command3D2 = grundlage::dialogknopf(this, QStringLiteral("Command3D2"), QStringLiteral("i_abbrec"),
                                        QStringLiteral("Abbrechen"));
    Command3D3 = grundlage::dialogknopf(this, QStringLiteral("Command3D3"), QStringLiteral("i_druckw"),
                                        QStringLiteral("Druck-Opt."));
    Command3D4 = grundlage::dialogknopf(this, QStringLiteral("Command3D4"), QStringLiteral("i_brief"),
                                        QStringLiteral("Briefkopf"));
    for (QPushButton* k : {Command3D1, Command3D2, Command3D3, Command3D4}) leiste->addWidget(k);
    leiste->addStretch();

    // Read before the boxes are built, because they take their texts from the record in the loop
    // below.
    preisliste_layout_lesen();

    // The page, light blue, with the boxes where they act.
    auto* seite = new QFrame(this);
    seite->setObjectName(QStringLiteral("Picture1"));
    seite->setFrameShape(QFrame::Box);
    seite->setStyleSheet(QStringLiteral("#Picture1 { background: #c0e0ff; }"));
    auto* raster = new QGridLayout(seite);
    aufbau->addWidget(seite);
    const PreislistenLayoutSatz& l = PreislistenLayout;
    for (const FormularZahlfeld& f : FORMULAR_ZAHLFELDER) {
        const QString name = QString::fromUtf8(f.name);
        auto* feld = new QLineEdit(seite);
        feld->setObjectName(name);
        // Its rule bounds the number (a German text is longer than the plain one it reads as: a
        // length cut would read a pasted text as another number than the same typed).
        grundlage::zahlbox_einrichten(feld, [] { return betragsregel(2, 9999999.99); });
        feld->setText(betrag_formatieren(l.*(f.wert), 1, 0, 0, 2));
        auto* beschriftung = new QLabel(QString::fromUtf8(f.beschriftung), seite);
        felder_.insert(name, feld);
        // A hidden box is already in felder_ at this point, so uebernehmen checks it and writes
        // its value back like the others. It only stays off the grid, and hiding it keeps it from
        // showing up unplaced on the page.
        if (f.zeile < 0) {
            feld->hide();
            beschriftung->hide();
            continue;
        }
        // "Artikel-Nr." with row 3 and column 2 has its caption in column 2 and its box in column
        // 3; "Preis" follows in 4 and 5.
        raster->addWidget(beschriftung, f.zeile, f.spalte);
        raster->addWidget(feld, f.zeile, f.spalte + 1);
    }
    Command4 = new QPushButton(QStringLiteral("S"), seite);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setToolTip(QStringLiteral("Schrift der Spaltenköpfe, des Titels, der Kopf- und Fußzeilen"));
    raster->addWidget(Command4, 2, 2);
    Command5 = new QPushButton(QStringLiteral("S"), seite);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setToolTip(QStringLiteral("Schrift der Artikelzeilen"));
    raster->addWidget(Command5, 4, 0);
    Check3 = new QCheckBox(QStringLiteral("drucken"), seite);
    Check3->setObjectName(QStringLiteral("Check3"));
    // Only -1 shows as ticked, which is the value uebernehmen writes for a ticked box.
    Check3->setChecked(l.AR_ARTIKEL_DRUCKEN == -1);
    raster->addWidget(Check3, 4, 2, 1, 2);
    // Sender and control line follow the print settings of the lists, not this window.
    Check2 = new QCheckBox(QStringLiteral("Absender ausdrucken"), seite);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check4 = new QCheckBox(QStringLiteral("Kontroll-Linie"), seite);
    Check4->setObjectName(QStringLiteral("Check4"));
    for (QCheckBox* c : {Check2, Check4}) c->setEnabled(false);
    raster->addWidget(Check2, 6, 2, 1, 2);
    raster->addWidget(Check4, 6, 4, 1, 2);

    // Buttons in a QDialog are auto-default, so without this Enter in a number box could open a
    // font dialog.
    for (QPushButton* k : {Command4, Command5}) k->setAutoDefault(false);
    // The references lead straight into the shared record, so a confirmed font is there at once;
    // it is stored when uebernehmen writes the record.
    connect(Command4, &QPushButton::clicked, this, [this] {
        PreislistenLayoutSatz& p = PreislistenLayout;
        formular_schrift_waehlen(this, p.AR_LISTE_KOPF_FONT, p.AR_LISTE_KOPF_SIZE, p.AR_LISTE_KOPF_BOLD,
                                 p.AR_LISTE_KOPF_ITALIC);
    });
    connect(Command5, &QPushButton::clicked, this, [this] {
        PreislistenLayoutSatz& p = PreislistenLayout;
        formular_schrift_waehlen(this, p.AR_LISTE_TAB_FONT, p.AR_LISTE_TAB_SIZE, p.AR_LISTE_TAB_BOLD,
                                 p.AR_LISTE_TAB_ITALIC);
    });
    // Closing is done here and not in uebernehmen, so a false result leaves the window open with
    // its entries for correction.
    connect(Command3D1, &QPushButton::clicked, this, [this] {
        if (uebernehmen()) close();
    });
    connect(Command3D2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command3D3, &QPushButton::clicked, this, [this] {
        // Deleted when it is closed, or together with this window as its parent, so no pointer to
        // it is kept. It is shown without blocking this window.
        auto* f = new druck::Form37(this);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
    });
    connect(Command3D4, &QPushButton::clicked, this, [this] {
        auto* f = new druck::Form106(this);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
    });
    grundlage::fenster_positionieren(this, 0, -1);
}

bool Form133::uebernehmen() {
    // A box that holds no number is said beside it, and nothing is taken.
    for (const FormularZahlfeld& f : FORMULAR_ZAHLFELDER)
        if (!grundlage::zahlbox_pruefen(felder_.value(QString::fromUtf8(f.name)))) return false;
    // Reached only when all boxes have passed. Checking and writing in one loop would leave the
    // first three values changed when the fourth box fails, and the shared record would hold a
    // mixture.
    PreislistenLayoutSatz& l = PreislistenLayout;
    for (const FormularZahlfeld& f : FORMULAR_ZAHLFELDER)
        l.*(f.wert) = grundlage::zahlbox_lesen(felder_.value(QString::fromUtf8(f.name))).wert;
    l.AR_ARTIKEL_DRUCKEN = Check3->isChecked() ? -1 : 0;
    // The new values are in the shared record whether or not storing succeeds; the result tells
    // only about the storing.
    return preisliste_layout_schreiben();
}

namespace {

// The program's one price-list layout window, when loaded.
QPointer<Form133>& formularfenster() {
    // Turns null by itself when the window is destroyed, so a later call does not meet a dangling
    // pointer.
    static QPointer<Form133> fenster;
    return fenster;
}

}  // namespace

// Unlike preisliste_zeigen this does not open the article database first; the window works on the
// layout record alone.
void formular_einstellungen_zeigen(QWidget* eltern) { einzelfenster_zeigen(formularfenster(), eltern); }

// Takes along the print-option and letterhead windows opened from it, as they are its children.
// With no window loaded it does nothing.
void formularfenster_entladen() { delete formularfenster().data(); }

}  // namespace artikel
