/*
 * Shows the raw year files of the bookkeeping in two grids and lets the user look up and correct
 * one cell of the chart in memory. The constructor builds three pages and fills both grids at
 * once; each fill runs through datei_zeigen, which opens, locks and closes books file 3 around a
 * callback. The correction page works on Kontentabelle, not on the files: suchen keeps the chosen
 * class and slot in klasse_ and slot_ and fills the boxes, and aendern writes the boxes back to
 * that cell. The entry function checks a right and keeps a single window.
 */
#include "books/windows/form76b.h"

#include "books/buecherdateien.h"
#include "books/gitterzellen.h"
#include "foundation/windows/gitter.h"
#include "foundation/fehlersuche.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace buecher {

namespace {
// The access-code record of the year header is shown as this, never as stored.
const QString diagnose_verdeckt = QStringLiteral("(nicht angezeigt)");

// Widths are divided by 15, and columns past the list repeat its last width: {720, 700} with 14
// columns gives 48 for column 0 and 46 for columns 1 to 13. The list must not be empty, because
// its last element is read for the remaining columns. The first right-aligned column is stored as
// a property of the grid, where diagnose_zelle finds it again.
void diagnose_spalten(grundlage::Gitter* g, int anzahl, std::initializer_list<int> breiten, int rechts_ab) {
    g->setColumnCount(anzahl);
    int i = 0;
    for (int b : breiten) g->setColumnWidth(i++, b / 15);
    for (; i < anzahl; ++i) g->setColumnWidth(i, *(breiten.end() - 1) / 15);
    g->setProperty("rechts_ab", rechts_ab);
}

// index and g have to mean the same grid, 0 with kopf_ and 1 with konten_: the text is set through
// form and index, the alignment on the item of g. The alignment comes second because it needs an
// item in the cell.
void diagnose_zelle(grundlage::Gitter* g, int index, QWidget* form, int zeile, int spalte, const QString& text) {
    gitter_zelle_setzen(index, form, zeile, spalte, text);
    const int rechts_ab = g->property("rechts_ab").toInt();
    // 0 switches right alignment off, also for a grid whose property was never set, since toInt
    // then gives 0.
    if (rechts_ab > 0 && spalte >= rechts_ab)
        if (QTableWidgetItem* z = g->item(zeile, spalte)) z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// A class or slot outside the chart.
void zelle_abweisen() {
    meldung_zeigen(QStringLiteral("Klasse (0 bis 9) und Nummer (0 bis 330) prüfen !"), MB_AUSRUF,
                   QStringLiteral("Fehlersuche"));
}
}  // namespace

form76b::form76b(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("form76b"));
    setWindowTitle(QStringLiteral("Fehlersuche "));
    auto* aufbau = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    auto* leistenaufbau = grundlage::menueleiste_anlegen(this, aufbau, &leiste);
    auto* schliessen =
        grundlage::dialogknopf(leiste, QStringLiteral("Command3D1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    leistenaufbau->addWidget(schliessen);
    auto* panel = new QLabel(QStringLiteral("Fehlerkorrektur"), leiste);
    panel->setObjectName(QStringLiteral("SSPanel2"));
    leistenaufbau->addWidget(panel, 1);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::close);
    grundlage::statuszeile_leeren_anbinden(this);

    auto* info = new QHBoxLayout;
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    info->addWidget(new QLabel(QStringLiteral("Dateilänge in Bytes"), this));
    info->addWidget(Label2);
    info->addWidget(new QLabel(QStringLiteral("gesuchte Datensätze"), this));
    info->addWidget(Label4);
    aufbau->addLayout(info);

    const grundlage::Gliederungsseiten mitte =
        grundlage::gliederungsseiten_anlegen(this, aufbau, QStringLiteral("Pic_Form"), 3);
    QListWidget* outline1 = mitte.gliederung;
    const QList<QWidget*>& seiten = mitte.seiten;

    auto* form = new QFormLayout(seiten[0]);
    const char* const namen[7] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};
    const char* const beschriftungen[7] = {"Klasse", "Nummer", "Nummer", "Kurzzeichen", "Text", "", ""};
    for (int i = 0; i < 7; ++i) {
        auto* t = new QLineEdit(seiten[0]);
        t->setObjectName(QLatin1String(namen[i]));
        form->addRow(QLatin1String(beschriftungen[i]), t);
    }
    // Class and slot are whole numbers read by the one reader: "2,5", "12a" or a cell outside the
    // chart is refused in words beside the box.
    grundlage::zahlbox_einrichten(findChild<QLineEdit*>(QStringLiteral("Text1")),
                                  ganzzahlregel(QStringLiteral("Die Klasse"), 0, KLASSEN - 1));
    grundlage::zahlbox_einrichten(findChild<QLineEdit*>(QStringLiteral("Text2")),
                                  ganzzahlregel(QStringLiteral("Die Nummer"), 0, SLOTS - 1));
    Check1 = new QCheckBox(QStringLiteral("es ist ein Konto vorhanden"), seiten[0]);
    Check1->setObjectName(QStringLiteral("Check1"));
    form->addRow(Check1);
    befehl3 = grundlage::dialogknopf(seiten[0], QStringLiteral("befehl3"), QStringLiteral("i_suchen"),
                                     QStringLiteral("Suchen"));
    befehl2 = grundlage::dialogknopf(seiten[0], QStringLiteral("befehl2"), QStringLiteral("i_aender"),
                                     QStringLiteral("Ändern"));
    auto* befehl1 =
        grundlage::dialogknopf(seiten[0], QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    auto* knoepfe = new QHBoxLayout;
    for (auto* k : {befehl3, befehl2, befehl1}) knoepfe->addWidget(k);
    form->addRow(knoepfe);
    // "Ändern" stays hidden until a lookup has chosen a cell; suchen shows it and aendern hides it
    // again.
    befehl2->hide();
    connect(befehl3, &QPushButton::clicked, this, [this] { suchen(); });
    connect(befehl2, &QPushButton::clicked, this, [this] { aendern(); });
    connect(befehl1, &QPushButton::clicked, this, [this] { kopf_->show(); });

    kopf_ = new grundlage::Gitter(1, 2, seiten[1]);
    kopf_->setObjectName(QStringLiteral("gitter(0)"));
    kopf_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    (new QVBoxLayout(seiten[1]))->addWidget(kopf_);
    konten_ = new grundlage::Gitter(1, 14, seiten[2]);
    konten_->setObjectName(QStringLiteral("gitter(1)"));
    konten_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    (new QVBoxLayout(seiten[2]))->addWidget(konten_);

    // Loading.
    grundlage::fenster_positionieren(this, 1, -1);
    // Entries and pages are paired by position, so the order here must match seiten: page 0 holds
    // the correction, page 1 kopf_, page 2 konten_.
    grundlage::gliederung_anbinden(
        outline1, {QStringLiteral("Kontenänderung"), QStringLiteral("FKONTEN.DAT"), QStringLiteral("FKONTEN.REL")},
        seiten);
    kopf_->setColumnWidth(1, 5500 / 15);
    konten_->setColumnWidth(1, 5500 / 15);
    // The order decides the final state: each of these three calls sets the window title, so the
    // last one leaves the neutral title. It also widens kopf_ from 2 to 8 columns, and the rows
    // filled before stay in the grid.
    jahreskopf_zeigen();
    kontensaetze_zeigen();
    kopfgitter_einrichten();
}

void form76b::grid_fehler(int nummer, const QString& text) {
    // The wait state begun by datei_zeigen ends here on the failure path, before the message waits
    // for the user.
    warten_beenden();
    fehler_setzen(nummer, text);
    meldung_zeigen(QStringLiteral("Ein Fehler ist aufgetreten ! Nr.:") + zahl_text(nummer) + QLatin1Char('\r') + text,
                   MB_OK, QStringLiteral("Fehler !") + zahl_text(nummer));
}

void form76b::datei_zeigen(const QString& datei, void (*oeffnen)(), const std::function<void(Satzdatei&)>& zeilen) {
    warten_beginnen();
    try {
        // The diagnostics read; they never make a missing file.
        const QString pfad = datei_finden(jahresordner() + datei);
        // Thrown inside the try block, so that a missing file takes the same way out as a failed
        // open or read.
        if (!QFileInfo(pfad).isFile()) throw Laufzeitfehler(53);
        // oeffnen has to open the file under number 3, because that number is fetched right after
        // it and closed at the end.
        oeffnen();
        Satzdatei& d = buecherdatei(3);
        // The lock is taken before the length is read and held until zeilen has finished, so
        // length and rows describe the same state of the file.
        d.sperren_warten();
        Label2->setText(zahl_text(static_cast<double>(QFileInfo(pfad).size())));
        zeilen(d);
        d.entsperren();
        buecherdatei_schliessen(3);
        warten_beenden();
    } catch (const Laufzeitfehler& f) {
        buecherdatei_schliessen(3);
        // An error without a text of its own gets the standard text of its number.
        grid_fehler(f.nummer, f.text.isEmpty() ? fehlertext(f.nummer) : f.text);
    }
}

void form76b::jahreskopf_zeigen() {
    kopf_->show();
    setWindowTitle(QStringLiteral("Fehlersuche für FKONTEN.DAT"));
    diagnose_spalten(kopf_, 2, {720, 7500}, 0);
    datei_zeigen(QStringLiteral("fkonten.dat"), kopfdatei_oeffnen, [this](Satzdatei&) {
        // A negative count is treated as 0, which leaves the grid without record rows.
        const int anzahl = std::max<int>(0, Suchanzahl);
        Label4->setText(zahl_text(anzahl));
        // Records count from 1 and row 0 stays free for titles, so record nr stands in row nr; the
        // grid grows by one row before each record is written.
        for (int nr = 1; nr <= anzahl; ++nr) {
            kopf_->setRowCount(nr + 1);
            diagnose_zelle(kopf_, 0, this, nr, 0, zahl_text(nr));
            // Record 3 is the access-code record. It is replaced before anything is read, so its
            // content never reaches the grid or the clipboard copy made from it.
            diagnose_zelle(kopf_, 0, this, nr, 1, nr == 3 ? diagnose_verdeckt : kopfsatz_lesen(nr));
        }
    });
}

void form76b::kontensaetze_zeigen() {
    konten_->show();
    setWindowTitle(QStringLiteral("Fehlersuche für FKONTEN.REL"));
    // Right alignment from column 8 covers the number columns "Klasse" to "Art3"; the text columns
    // before them stay as they are.
    diagnose_spalten(konten_, 14, {720, 700}, 8);
    datei_zeigen(QStringLiteral("fkonten.rel"), kontendatei_oeffnen, [this](Satzdatei& d) {
        const char* const titel[13] = {"",        "Nummer",     "Kurzzeichen", "Namen 1", "Namen 2",
                                       "Namen 3", "Unterkonto", "Anlegen",     "Klasse",  "Frei",
                                       "Art1",    "Art2",       "Art3"};
        // Row 0 takes the titles; column 0 has none, as it carries the running number.
        for (int s = 1; s <= 12; ++s) diagnose_zelle(konten_, 1, this, 0, s, QLatin1String(titel[s]));
        konten_->setRowCount(KONTENZELLEN + 2);
        int zeile = 0;
        // Rows follow class first, then slot, so a cell stands in row k * SLOTS + s + 1. With
        // slots 0 to 330, class 1 slot 0 is in row 332.
        for (int k = 0; k < KLASSEN; ++k)
            for (int s = 0; s < SLOTS; ++s) {
                const KontoSatz c = KontoSatz::aus_satz(d.lesen(zellensatz(k, s)));
                ++zeile;
                const QString werte[13] = {zahl_text(zeile),  c.Nummer,          c.Kurzzeichen,
                                           c.Namen1,          c.Namen2,          c.Namen3,
                                           c.Unterkonto,      c.Anlegen,         zahl_text(c.Klasse),
                                           zahl_text(c.Frei), zahl_text(c.Art1), zahl_text(c.Art2),
                                           zahl_text(c.Art3)};
                for (int sp = 0; sp < 13; ++sp) diagnose_zelle(konten_, 1, this, zeile, sp, werte[sp]);
            }
    });
}

void form76b::kopfgitter_einrichten() {
    setWindowTitle(QStringLiteral("Fehlersuche für ?"));
    kopf_->show();
    diagnose_spalten(kopf_, 8, {2850, 1300}, 2);
}

// Takes class and slot from the boxes Text1 and Text2. The number rules set in the constructor
// keep them within KLASSEN and SLOTS, which is what lets suchen index the table without a check of
// its own. On false both outputs are untouched.
bool form76b::zelle_lesen(int& klasse, int& slot) {
    QLineEdit* const klassenfeld = findChild<QLineEdit*>(QStringLiteral("Text1"));
    QLineEdit* const slotfeld = findChild<QLineEdit*>(QStringLiteral("Text2"));
    if (!grundlage::zahlboxen_genommen({klassenfeld, slotfeld})) return false;
    klasse = static_cast<int>(grundlage::zahlbox_lesen(klassenfeld).wert);
    slot = static_cast<int>(grundlage::zahlbox_lesen(slotfeld).wert);
    return true;
}

bool form76b::suchen() {
    int klasse = 0, slot = 0;
    if (!zelle_lesen(klasse, slot)) return false;
    // The choice is remembered here, so editing the class or number box afterwards does not change
    // which cell aendern writes. A refused lookup returns earlier and leaves the former choice in
    // place.
    klasse_ = klasse;
    slot_ = slot;
    const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
    findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(k.Nummer);
    findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(k.Kurzzeichen);
    findChild<QLineEdit*>(QStringLiteral("Text5"))->setText(k.Namen1);
    findChild<QLineEdit*>(QStringLiteral("Text6"))->setText(k.Namen2);
    findChild<QLineEdit*>(QStringLiteral("Text7"))->setText(k.Namen3);
    // Only the value 1 ticks the box; any other value shows as unticked and becomes 0 when aendern
    // stores the cell.
    Check1->setChecked(k.Frei == 1);
    befehl2->show();
    return true;
}

bool form76b::aendern() {
    // Both members start at -1, so a change before the first successful lookup is refused here
    // instead of indexing outside the table.
    if (klasse_ < 0 || klasse_ >= KLASSEN || slot_ < 0 || slot_ >= SLOTS) {
        zelle_abweisen();
        return false;
    }
    KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse_)][static_cast<size_t>(slot_)];
    // The texts are brought to the fixed widths of the record fields, 5 characters for number and
    // short code and 40 for each name. The change goes into Kontentabelle only; the two files are
    // not written here.
    k.Nummer = text_fest(findChild<QLineEdit*>(QStringLiteral("Text3"))->text(), 5);
    k.Kurzzeichen = text_fest(findChild<QLineEdit*>(QStringLiteral("Text4"))->text(), 5);
    k.Namen1 = text_fest(findChild<QLineEdit*>(QStringLiteral("Text5"))->text(), 40);
    k.Namen2 = text_fest(findChild<QLineEdit*>(QStringLiteral("Text6"))->text(), 40);
    k.Namen3 = text_fest(findChild<QLineEdit*>(QStringLiteral("Text7"))->text(), 40);
    k.Frei = Check1->isChecked() ? 1 : 0;
    befehl3->show();
    befehl2->hide();
    return true;
}

void form76b::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (ereignis->key() == Qt::Key_Insert) {
        // The selected cells of the header grid, rows by lines and columns by tabs.
        QString text;
        // Several selected ranges are appended one after the other. A block of two rows and two
        // columns gives "a", tab, "b", line break, "c", tab, "d", line break.
        for (const QTableWidgetSelectionRange& b : kopf_->selectedRanges())
            for (int z = b.topRow(); z <= b.bottomRow(); ++z) {
                QStringList zeile;
                for (int s = b.leftColumn(); s <= b.rightColumn(); ++s) {
                    const QTableWidgetItem* zelle = kopf_->item(z, s);
                    // A cell without an item still adds an empty field, otherwise the columns
                    // after it would shift to the left.
                    zeile << (zelle ? zelle->text() : QString());
                }
                text += zeile.join(QLatin1Char('\t')) + QLatin1Char('\n');
            }
        // With nothing selected the text is empty and replaces what the clipboard held.
        QApplication::clipboard()->setText(text);
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void fehlersuche_fenster_zeigen() {
    if (!recht_vorhanden(9)) return;
    // The pointer becomes null by itself when closing deletes the window. The next call then
    // builds a new one, which reads both files again; a window still open is only brought forward
    // with the rows it has.
    static QPointer<form76b> offen;
    if (!offen) {
        offen = new form76b;
        offen->setAttribute(Qt::WA_DeleteOnClose);
    }
    grundlage::fenster_nach_vorn(offen);
}

}  // namespace buecher
