/*
 * Shows the accounts of one class as fixed-width lines and lets one be taken. It runs either as a
 * single modeless window, tracked by a file-wide pointer, or as a modal pick with a window of its
 * own. Both work on global state: aktuelle_klasse decides which class is shown at the start, and
 * the number taken goes into Kurzplanwahl, where it outlives the window.
 */
#include "accounts/windows/Form109.h"

#include "accounts/kontoauswahl.h"
#include "accounts/windows/kontenfensterkit.h"
#include "books/buecherdateien.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"

#include <QFont>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace konten {

namespace {
QPointer<Form109> offenes_form109;
}  // namespace

void Form109::zeigen() { nach_vorn(einzelfenster(offenes_form109)); }

QString Form109::auswahl_zeigen() {
    // A short chart already shown as a reference cannot be shown modally: no pick.
    if (offenes_form109 && offenes_form109->isVisible()) return QString();
    ModalerDialog = -1;
    // exec() deletes the dialog when it ends, because of WA_DeleteOnClose, so the answer is read
    // from Kurzplanwahl and not from f.
    QPointer<Form109> f = new Form109();
    f->exec();
    ModalerDialog = 0;
    return Kurzplanwahl;
}

Form109::Form109(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form109"));
    setWindowTitle(QStringLiteral("Kurzkontenplan"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* aufbau = new QVBoxLayout(this);
    QList<QPushButton*> knoepfe;
    QWidget* leiste = kontenleiste_anlegen(
        this, {{"befehl1", "i_ok", QStringLiteral("OK")}, {"befehl2", "i_abbrec", QStringLiteral("Abbrechen")}},
        knoepfe);
    grundlage::statushilfe_anbinden(knoepfe[0],
                                    QStringLiteral("Der Kontenplan wird geschlossen und das Konto übernommen ..."),
                                    QStringLiteral("OK"));
    grundlage::statushilfe_anbinden(knoepfe[1], QStringLiteral("Der Kontenplan wird geschlossen ..."),
                                    QStringLiteral("Abbrechen"));
    grundlage::statuszeile_leeren_anbinden(leiste);
    aufbau->addWidget(leiste);
    auto* klassen = new QHBoxLayout;
    for (int i = 0; i < KLASSEN; ++i) {
        auto* k = new QPushButton(QStringLiteral("&%1").arg(i), this);
        k->setObjectName(grundlage::feldname("befehl3", i));
        k->setAutoDefault(false);
        // The class is kept in the global as well, so the next short chart opens on the class
        // clicked here.
        connect(k, &QPushButton::clicked, this, [this, i] {
            aktuelle_klasse = static_cast<int16_t>(i);
            liste_fuellen(i);
        });
        klassen->addWidget(k);
    }
    aufbau->addLayout(klassen);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    QFont schrift(QStringLiteral("Courier New"));
    schrift.setStyleHint(QFont::Monospace);
    schrift.setPointSizeF(8.25);
    List1->setFont(schrift);
    aufbau->addWidget(List1);
    connect(List1, &QListWidget::itemClicked, this, [this] { zeile_nehmen(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { ok(); });
    connect(knoepfe[0], &QPushButton::clicked, this, [this] { ok(); });
    connect(knoepfe[1], &QPushButton::clicked, this, [this] { reject(); });

    resize(pixel_aus_twips(3840), pixel_aus_twips(3900));
    move(pixel_aus_twips(Bildschirmmitte - 3840 / 2), pixel_aus_twips(1040));
    // Runs after the default size and place are set, under the same key that done() saves with.
    grundlage::fenstergeometrie_anwenden(this, QStringLiteral("Kontenplan_Kurz"));
    // aktuelle_klasse is also set by other windows (Form120), so a value outside 0 to KLASSEN - 1
    // becomes class 0 before it indexes the table.
    klasse_ = aktuelle_klasse >= 0 && aktuelle_klasse < KLASSEN ? aktuelle_klasse : 0;
    liste_fuellen(klasse_);
}

QString Form109::zeilentext(int klasse, int slot) {
    const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
    QString zeile = text_fest(k.Nummer, 5) + QLatin1Char(' ') + text_fest(k.Kurzzeichen, 5) + QLatin1Char(' ') +
                    text_fest(k.Namen1, 40);
    return zeile.replace(QChar(0), QLatin1Char(' '));  // a slot never written shows blanks, not boxes
}

void Form109::liste_fuellen(int klasse) {
    warten_beginnen();
    klasse_ = klasse;
    List1->clear();
    // Adds every slot, used or not, so that row n of the list is slot n, as zeile_nehmen() relies
    // on.
    for (int slot = 0; slot < SLOTS; ++slot) List1->addItem(zeilentext(klasse, slot));
    warten_beenden();
}

// Takes the number at the current row of class klasse_. Without a current row (-1) slot 0 is
// taken.
void Form109::zeile_nehmen() {
    int zeile = List1->currentRow();
    if (zeile < 0 || zeile >= SLOTS) zeile = 0;
    Kurzplanwahl = text_fest(Kontentabelle[static_cast<size_t>(klasse_)][static_cast<size_t>(zeile)].Nummer, 5);
}

// Reads the row again, so a row reached with the keyboard counts and not just the one clicked
// last.
void Form109::ok() {
    zeile_nehmen();
    gewaehlt_ = true;
    accept();
}

// Also runs for the modeless window, so closing that one clears Kurzplanwahl too.
void Form109::done(int ergebnis) {
    // Abbrechen, Escape and the close box take nothing: no pick from an earlier click.
    if (ergebnis == QDialog::Rejected) Kurzplanwahl.clear();
    grundlage::fenstergeometrie_sichern(this, QStringLiteral("Kontenplan_Kurz"));
    QDialog::done(ergebnis);
}

}  // namespace konten
