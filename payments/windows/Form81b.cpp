/*
 * Edits where each field is printed on the payment slips, with one page for each of the three slip
 * variants. The constructor reads the stored layout afresh, and seite_anlegen builds each page
 * from the table SEITENFELDER, noting for every box in felder_ which number of the global layout
 * it edits. The boxes are then filled through that list, and ok() goes the other way: it checks
 * all boxes first, writes them into the layout and stores it. The header font takes a shorter path
 * and goes from its dialog straight into the layout.
 */
#include "payments/windows/Form81b.h"

#include "foundation/druckeinstellungen.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "payments/ueberweisungen.h"
#include "payments/ueberweisungslayout.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/windows/druckfensterhilfe.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zahlungen {

namespace {

// A slip field on the editor's page: its caption, its line on the form and the numbers
// of its x and y boxes in the three variants.
struct Seitenfeld {
    const char* feld;  // as belegfelder() names it
    const char* beschriftung;
    int zeile;
    // Indexed by variant; each pair is the x box and then the y box. For BETRAG the first variant
    // has Text15 for x and Text16 for y, the second Text38 for x and Text37 for y. The y number
    // can be the lower one, so the order in the pair counts, not the size.
    std::array<std::pair<int, int>, 3> kaesten;
};
const std::array<Seitenfeld, 13> SEITENFELDER{{
    {"BANK", "Bankverbindung", 0, {{{1, 2}, {52, 51}, {84, 83}}}},
    {"AUFTR_BLZ", "BLZ", 0, {{{25, 26}, {28, 27}, {60, 59}}}},
    {"DATUM", "Datum", 0, {{{3, 4}, {50, 49}, {82, 81}}}},
    {"EMPF", "Empfänger", 1, {{{5, 6}, {48, 47}, {80, 79}}}},
    {"KONTO_EMP", "Konto Empf.", 2, {{{7, 8}, {46, 45}, {78, 77}}}},
    {"BLZ", "BLZ", 2, {{{9, 10}, {44, 43}, {76, 75}}}},
    {"KREDIT", "Kreditinst.", 3, {{{11, 12}, {42, 41}, {74, 73}}}},
    {"BETRAG", "Betrag", 4, {{{15, 16}, {38, 37}, {70, 69}}}},
    {"VERW1", "Verwendungszweck", 5, {{{13, 14}, {40, 39}, {72, 71}}}},
    {"VERW2", "Verwendungszweck", 6, {{{17, 18}, {36, 35}, {68, 67}}}},
    {"AG", "Auftraggeber", 7, {{{19, 20}, {34, 33}, {66, 65}}}},
    {"KONTO", "Konto-Nr.", 8, {{{21, 22}, {32, 31}, {64, 63}}}},
    {"BETRAG2", "Betrag", 8, {{{23, 24}, {30, 29}, {62, 61}}}},
}};

// An unknown name gives the first slip field and no error, so the names in SEITENFELDER have to
// match those of belegfelder() exactly, or a pair of boxes edits the position of another field.
const Belegfeld& belegfeld(const char* name) {
    for (const Belegfeld& f : belegfelder())
        if (qstrcmp(f.name, name) == 0) return f;
    return belegfelder()[0];
}

}  // namespace

Form81b::Form81b(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form81b"));
    setWindowTitle(QStringLiteral("Formular-Generatur für die Überweisungsträger, Schecks,..."));
    setWindowFlag(Qt::Window);
    // The layout as it is stored now (another program may have changed it).
    ueberweisungen_einmal_laden();
    ueberweisungsformular_lesen();
    cmdialog1_ = new druck::Standarddialog(QStringLiteral("CMDialog1"), this);
    auto* aufbau = new QVBoxLayout(this);
    const druck::Editorleiste leiste = editorleiste_anlegen(this, cmdialog1_, QStringLiteral("Druckereinstellungen"));
    aufbau->addWidget(leiste.leiste);
    connect(leiste.ok, &QPushButton::clicked, this, [this] { ok(); });

    auto* unten = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    auto* seite_kopf = new QLabel(QStringLiteral("Seite"), this);
    seite_kopf->setObjectName(QStringLiteral("SSPanel1"));
    links->addWidget(seite_kopf);
    Outline1 = new QListWidget(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    Outline1->setMaximumWidth(80);
    links->addWidget(Outline1, 1);
    unten->addLayout(links);
    auto* rechts = new QVBoxLayout;
    auto* formular_kopf = new QLabel(QStringLiteral("Formular"), this);
    formular_kopf->setObjectName(QStringLiteral("SSPanel2"));
    rechts->addWidget(formular_kopf);
    for (int v = 0; v < 3; ++v) rechts->addWidget(seite_anlegen(v));
    unten->addLayout(rechts, 1);
    aufbau->addLayout(unten, 1);

    // Loading: every position shown with two decimals, the flags ticked as stored.
    warten_beginnen();
    grundlage::fenster_positionieren(this, 0, -1);
    grundlage::gliederung_anbinden(Outline1, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                                   {pic_kenn_[0], pic_kenn_[1], pic_kenn_[2]});
    // ok() reads back every box, touched or not, so the two decimals shown here are also what gets
    // stored.
    for (const Positionsfeld& f : felder_) f.feld->setText(betrag_formatieren(*f.wert, 1, -1, 0, 2));
    for (int v = 0; v < 3; ++v) check_[size_t(v)]->setChecked(UeberweisungsLayout.Variante[size_t(v)].bank_drucken());
    Check3D1->setChecked(UeberweisungsLayout.SEITENVORSCHUB != 0);
    warten_beenden();
}

QWidget* Form81b::seite_anlegen(int variante) {
    UeberweisungsvarianteSatz& v = UeberweisungsLayout.Variante[size_t(variante)];
    QWidget* seite = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(%1)").arg(variante));
    pic_kenn_[size_t(variante)] = seite;
    auto* spalte = new QVBoxLayout(seite);
    spalte->addWidget(new QLabel(QStringLiteral("x/y (v. links/v. oben)"), seite));
    static const char* const formularnamen[3] = {"Picture17", "Picture3", "Picture5"};
    auto* formular = new QWidget(seite);
    formular->setObjectName(QLatin1String(formularnamen[variante]));
    auto* raster = new QGridLayout(formular);
    std::array<int, 9> spalten{};
    const auto kasten = [&](int nummer) {
        auto* k = new QLineEdit(formular);
        k->setObjectName(QStringLiteral("Text%1").arg(nummer));
        k->setMaximumWidth(70);
        // A position in centimetres from the edge of the slip as the window shows it, to the
        // hundredth; a German number taken as typed.
        grundlage::zahlbox_einrichten(k, druck::laengenregel(2));
        grundlage::eingabetaste_anbinden(k);
        return k;
    };
    for (const Seitenfeld& f : SEITENFELDER) {
        const Belegfeld& b = belegfeld(f.feld);
        int& s = spalten[size_t(f.zeile)];
        raster->addWidget(new QLabel(QString::fromUtf8(f.beschriftung), formular), f.zeile, s++);
        QLineEdit* x = kasten(f.kaesten[size_t(variante)].first);
        QLineEdit* y = kasten(f.kaesten[size_t(variante)].second);
        raster->addWidget(x, f.zeile, s++);
        raster->addWidget(y, f.zeile, s++);
        // links and oben are member pointers, so wert becomes the address of the number inside the
        // global layout itself. Loading and ok() go through it, and the layout must therefore stay
        // in place while the window lives.
        felder_.push_back({x, variante, &(v.*b.links)});
        felder_.push_back({y, variante, &(v.*b.oben)});
        if (f.zeile == 0 && s == 3) {
            // The print-bank flag of the variant, beside "Bankverbindung".
            auto* c = new QCheckBox(formular);
            c->setObjectName(QStringLiteral("Check%1").arg(variante + 1));
            check_[size_t(variante)] = c;
            raster->addWidget(c, 0, s++);
        }
    }
    if (variante == 0) {
        Command16 = new QPushButton(QStringLiteral("S"), formular);
        Command16->setObjectName(QStringLiteral("Command16"));
        Command16->setAutoDefault(false);
        connect(Command16, &QPushButton::clicked, this, [this] { schrift_waehlen(); });
        raster->addWidget(Command16, 0, spalten[0]);
    }
    spalte->addWidget(formular);
    if (variante == 0) {
        Check3D1 = new QCheckBox(QStringLiteral("autom. Seitenvorschub"), seite);
        Check3D1->setObjectName(QStringLiteral("Check3D1"));
        spalte->addWidget(Check3D1);
    }
    spalte->addStretch(1);
    return seite;
}

// The dialog starts with the font now in the layout, and a cancelled dialog changes nothing. A
// choice is held only in memory until ok() writes the layout to its file.
void Form81b::schrift_waehlen() {
    UeberweisungsLayoutSatz& l = UeberweisungsLayout;
    SchriftSatz s{l.KOPF_FONT, l.KOPF_SIZE, l.KOPF_BOLD, l.KOPF_ITALIC};
    if (!cmdialog1_->schrift_waehlen(s)) return;
    l.KOPF_FONT = s.Name;
    l.KOPF_SIZE = s.Groesse;
    l.KOPF_BOLD = s.Fett ? int16_t(-1) : int16_t(0);
    l.KOPF_ITALIC = s.Kursiv ? int16_t(-1) : int16_t(0);
}

void Form81b::ok() {
    UeberweisungsLayoutSatz& l = UeberweisungsLayout;
    // A position that is no number says why beside its box, its page shown; nothing is stored.
    for (const Positionsfeld& f : felder_)
        if (!grundlage::zahlbox_lesen(f.feld).genommen()) {
            // The row number equals the variant, because the constructor listed the pages in that
            // order. The page has to come up first, since the message belongs beside a box that
            // could otherwise be hidden.
            Outline1->setCurrentRow(f.variante);
            grundlage::zahlboxen_genommen({f.feld});
            return;
        }
    for (const Positionsfeld& f : felder_) *f.wert = grundlage::zahlbox_lesen(f.feld).wert;
    l.SEITENVORSCHUB = Check3D1->isChecked() ? int16_t(-1) : int16_t(0);
    // The print-bank flag is stored as 1 when ticked, unlike the page feed and the font flags,
    // which use -1.
    for (int v = 0; v < 3; ++v)
        l.Variante[size_t(v)].DR_BANK = check_[size_t(v)]->isChecked() ? int16_t(1) : int16_t(0);
    // The layout in memory already has the new values at this point. After a failure only the file
    // lacks them, and another OK tries again.
    if (!ueberweisungsformular_schreiben()) {
        // Nothing of the layout reached the file: the window stays open with the values.
        fehler_anzeigen(
            QStringLiteral("Ein Fehler ist aufgetreten !\rDas Überweisungs-Layout konnte nicht gespeichert werden."),
            MB_KRITISCH, QStringLiteral("Fehler !"));
        return;
    }
    close();
}

}  // namespace zahlungen
