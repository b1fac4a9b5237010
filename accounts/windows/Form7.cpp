/*
 * Shows the chart of accounts one class at a time and starts the actions on a chosen account.
 * Three positions are kept apart: klasse_ is the class in the grid, auswahl_klasse_ and
 * auswahl_slot_ are the chosen cell, and Kontoauswahl is the shared copy other windows read. The
 * chosen cell may lie outside the class shown, as after a search. Actions therefore call
 * auswahl_setzen() before they open another window. Swaps are made in the table at once and saved
 * when done() runs.
 */
#include "accounts/windows/Form7.h"

#include "accounts/kontenarten.h"
#include "accounts/kontenplan_pflege.h"
#include "accounts/kontoauswahl.h"
#include "accounts/jahresdienste.h"
#include "accounts/kontoauszug_druck.h"
#include "accounts/nachbardienste.h"
#include "accounts/windows/Form13.h"
#include "accounts/windows/Form24.h"
#include "accounts/windows/kontenfensterkit.h"
#include "books/buchen.h"
#include "books/gitterzellen.h"
#include "books/kontodienste.h"
#include "books/salden.h"
#include "foundation/windows/gitter.h"
#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "printing/druckmodul.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace konten {

namespace {
// The order is shared with KONTENPLAN_BREITEN and with werte in gitter_fuellen; a column added or
// moved in one has to follow in the other two.
const char* const KONTENPLAN_SPALTEN[] = {"Nr.",        "Kurzbez.",  "Bezeichnung", "Kontenart",
                                          "Steuersatz", "Erlösber.", "Überkonto"};
// Widths in twips, converted to pixels when the grid is built.
const int KONTENPLAN_BREITEN[] = {800, 800, 3500, 3000, 1000, 1000, 1000};
// Turns null when the closed window deletes itself, so the next zeigen() does not meet a stale
// pointer.
QPointer<Form7> offenes_form7;
}  // namespace

void Form7::zeigen() { nach_vorn(einzelfenster(offenes_form7)); }

Form7::Form7(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form7"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* aufbau = new QVBoxLayout(this);
    QList<QPushButton*> k;
    // The buttons come back in k in the order of this list, and the code below picks them by
    // index. Inserting an entry shifts the connections and the help texts.
    aufbau->addWidget(kontenleiste_anlegen(this,
                                           {{"befehl16", "i_ok", QStringLiteral("OK")},
                                            {"befehl15", "i_loesch", QStringLiteral("Löschen")},
                                            {"befehl14", "i_drucke", QStringLiteral("Drucken")},
                                            {"befehl13", "i_info", QStringLiteral("Info")},
                                            {"befehl11", "i_kontoa", QStringLiteral("Kontoausz.")},
                                            {"befehl12", "i_anlege", QStringLiteral("Anlegen")},
                                            {"befehl17", "i_journa", QStringLiteral("Journal")},
                                            {"befehl2", "i_suchen", QStringLiteral("Suchen")}},
                                           k));
    // These three are kept as members because they are shown just while an account is chosen;
    // auswahl_zeigen() brings them up and a class change hides them.
    befehl15 = k[1];
    befehl13 = k[3];
    befehl11 = k[4];
    connect(k[0], &QPushButton::clicked, this, [this] { accept(); });
    connect(k[1], &QPushButton::clicked, this, [this] { loeschen(); });
    connect(k[2], &QPushButton::clicked, this, [this] { drucken(); });
    connect(k[3], &QPushButton::clicked, this, [this] { info(); });
    connect(k[4], &QPushButton::clicked, this, [this] { kontoauszug(); });
    // Opened non-modally, so the chart stays usable; new accounts appear through the redraw signal
    // connected at the end of this constructor.
    connect(k[5], &QPushButton::clicked, this, [] { Form13::zeigen(false); });
    connect(k[6], &QPushButton::clicked, this, [] { fenster_zeigen(QStringLiteral("Form18")); });
    connect(k[7], &QPushButton::clicked, this, [this] { suchen(); });
    grundlage::statushilfe_anbinden(k[4], QStringLiteral("Der Kontoauszug über das gewählte Konto wird angezeigt ..."),
                                    QStringLiteral("Kontoauszug"));
    grundlage::statushilfe_anbinden(
        k[0], QStringLiteral("Rückkehr ins Hauptmenue und evtl. Sicherung des neuen Kontenplanes ..."), QString());
    grundlage::statushilfe_anbinden(k[1], QStringLiteral("Ein &l&e&e&r&e&s Konto kann gelöscht werden ..."),
                                    QStringLiteral("Löschen"));
    grundlage::statushilfe_anbinden(k[5], QStringLiteral("Ein neues Konto wird im Kontenplan angelegt ..."),
                                    QStringLiteral("Neues Konto"));
    grundlage::statushilfe_anbinden(k[2], QStringLiteral("Ein angewähltes Konto kann ausgedruckt werden ..."),
                                    QStringLiteral("Drucken"));
    grundlage::statushilfe_anbinden(k[7], QStringLiteral("Ein Konto kann nach beliebigem Text gesucht werden ..."),
                                    QStringLiteral("Suchen"));
    grundlage::statushilfe_anbinden(
        k[3], QStringLiteral("Zu dem angewählten Konto können nähere Informationen angesehen werden ..."),
        QStringLiteral("Info"));
    grundlage::statushilfe_anbinden(k[6], QStringLiteral("Das Journal kann aufgelistet werden ..."),
                                    QStringLiteral("Journal"));

    auto* klassen = new QHBoxLayout;
    for (int i = 0; i < KLASSEN; ++i) {
        // The ampersand makes the digit a shortcut, so Alt+3 presses the button of class 3.
        auto* b = new QPushButton(QStringLiteral("&%1").arg(i), this);
        b->setObjectName(grundlage::feldname("Befehl1", i));
        grundlage::statushilfe_anbinden(b, QStringLiteral("Kontenklasse") + zahl_text(i), QString());
        connect(b, &QPushButton::clicked, this, [this, i] {
            // Remembered separately from klasse_ because done() writes this value back as the
            // class to start with next time.
            aktuelle_klasse = static_cast<int16_t>(i);
            gitter_fuellen(i);
            befehl13->hide();
            befehl15->hide();
            befehl11->hide();
        });
        klassen->addWidget(b);
        klassenknoepfe_ << b;
        b->installEventFilter(this);
    }
    aufbau->addLayout(klassen);

    // One row more than there are slots: row 0 carries the headings, so slot n stands in row n +
    // 1. The grid's own headers are hidden for that reason.
    gitter_ = new grundlage::Gitter(SLOTS + 1, 7, this);
    gitter_->setObjectName(QStringLiteral("Gitter(0)"));
    gitter_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter_->horizontalHeader()->hide();
    gitter_->verticalHeader()->hide();
    gitter_->setShowGrid(Gitter_Kontenplan != 0);
    for (int s = 0; s < 7; ++s) {
        gitterzelle_schreiben(gitter_, 0, s, QString::fromUtf8(KONTENPLAN_SPALTEN[s]));
        gitter_->setColumnWidth(s, pixel_aus_twips(KONTENPLAN_BREITEN[s]));
    }
    aufbau->addWidget(gitter_, 1);
    gitter_->installEventFilter(this);
    connect(gitter_, &QTableWidget::cellClicked, this, [this](int zeile, int) { zeile_waehlen(zeile); });
    connect(gitter_, &QTableWidget::cellDoubleClicked, this, [this](int zeile, int) {
        zeile_waehlen(zeile);
        // zeile_waehlen ignores the heading row, so without this test a double click there would
        // open the statement of the account chosen earlier.
        if (zeile >= 1) kontoauszug();
    });
    // Takes the place of the grid while a search is shown; suchen() keeps exactly one of the two
    // visible.
    Liste1 = new QListWidget(this);
    Liste1->setObjectName(QStringLiteral("Liste1"));
    Liste1->hide();
    aufbau->addWidget(Liste1, 1);
    connect(Liste1, &QListWidget::itemClicked, this, [this] { treffer_waehlen(false); });
    connect(Liste1, &QListWidget::itemDoubleClicked, this, [this] { treffer_waehlen(true); });

    auto* unten = new QHBoxLayout;
    Bezeichnung1 = new QLabel(this);
    Bezeichnung1->setObjectName(QStringLiteral("Bezeichnung1"));
    unten->addWidget(Bezeichnung1, 1);
    SSCommand1 = new QPushButton(this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    SSCommand1->setAutoDefault(false);
    connect(SSCommand1, &QPushButton::clicked, this, [this] { kopieren(); });
    SSCommand1->installEventFilter(this);
    // The help gets a function instead of a value, so it can ask for markiert_ anew and tell the
    // first step of a swap from the second.
    kopierhilfe_anbinden(SSCommand1, [this] { return markiert_; });
    unten->addWidget(SSCommand1);
    SSPanel1 = new QLabel(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->hide();
    unten->addWidget(SSPanel1);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel3D1"));
    auto* pa = new QHBoxLayout(panel);
    auto* label1 = new QLabel(QStringLiteral("Position:"), panel);
    label1->setObjectName(QStringLiteral("Label1"));
    pos1 = new QLabel(panel);
    pos1->setObjectName(QStringLiteral("pos1"));
    pos2 = new QLabel(panel);
    pos2->setObjectName(QStringLiteral("pos2"));
    pa->addWidget(label1);
    pa->addWidget(pos1);
    pa->addWidget(pos2);
    unten->addWidget(panel);
    aufbau->addLayout(unten);

    resize(pixel_aus_twips(9675), pixel_aus_twips(6000));
    // Half the window width is taken off the screen centre, in twips: with Bildschirmmitte at 9600
    // the left edge is 9600 - 4837 = 4763.
    move(pixel_aus_twips(Bildschirmmitte - 9675 / 2), pixel_aus_twips(1040));
    // Comes after resize and move, which thus act as defaults for the geometry that done() saves
    // under the same name.
    grundlage::fenstergeometrie_anwenden(this, QStringLiteral("Kontenplan"));
    aktuelle_klasse = klasse_lesen();
    // Each part falls back to 0 by itself when out of range, because both are used as table
    // indexes without another check.
    auswahl_klasse_ = Kontoauswahl.Klasse >= 0 && Kontoauswahl.Klasse < KLASSEN ? Kontoauswahl.Klasse : 0;
    auswahl_slot_ = Kontoauswahl.Slot >= 0 && Kontoauswahl.Slot < SLOTS ? Kontoauswahl.Slot : 0;
    setWindowTitle(QStringLiteral("Kontenplan ") + aktuelles_jahr());
    befehl11->hide();
    befehl13->hide();
    befehl15->hide();
    gitter_fuellen(aktuelle_klasse);
    geaendert_ = false;
    // A new account entered with "Kontenplan nach Eingabe updaten" is drawn at once.
    connect(&kontenplananzeige(), &Kontenplananzeige::neu_zeichnen, this, [this] { gitter_fuellen(klasse_); });
}

// Writes all slots of one class into the grid and marks its button. Each cell is overwritten,
// empty slots included, so nothing of the former class remains.
void Form7::gitter_fuellen(int klasse) {
    warten_beginnen();
    // The class read at start is not checked by the caller; a bad one shows class 0 here instead
    // of indexing past the table and the buttons. aktuelle_klasse is left unchanged.
    if (klasse < 0 || klasse >= KLASSEN) klasse = 0;
    klasse_ = klasse;
    const QString steuer = STEUER_TEXT.isEmpty() ? QStringLiteral("X") : STEUER_TEXT;
    for (int slot = 0; slot < SLOTS; ++slot) {
        const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
        // Frei == 1 marks a slot that holds an account, contrary to what the name suggests. For
        // other slots the type and the tax mark stay empty.
        const KontenartSatz* art = k.Frei == 1 ? kontenart_des_kontos(k) : nullptr;
        const QString werte[] = {k.Nummer,
                                 k.Kurzzeichen,
                                 k.Namen1,
                                 art ? art->TEXT : QString(),
                                 k.Frei == 1 && k.Art2 == -1 ? steuer : QString(),
                                 k.Erloeskonto,
                                 k.Unterkonto};
        // Row 0 is skipped so that the headings survive: slot 0 goes to row 1.
        for (int s = 0; s < 7; ++s) gitterzelle_schreiben(gitter_, slot + 1, s, werte[s]);
    }
    for (int i = 0; i < KLASSEN; ++i) {
        QFont f = klassenknoepfe_[i]->font();
        f.setPointSizeF(i == klasse ? 13.5 : 8.25);
        klassenknoepfe_[i]->setFont(f);
    }
    // Enter now presses the button of the class shown, unless another button that takes Enter has
    // the focus.
    klassenknoepfe_[klasse]->setDefault(true);
    warten_beenden();
}

// Makes a cell the chosen one for the grid and the search list alike. The members are set first
// because auswahl_setzen() copies them to Kontoauswahl. Class and slot must be in range, since
// they index the table unchecked.
void Form7::auswahl_zeigen(int klasse, int slot) {
    auswahl_klasse_ = klasse;
    auswahl_slot_ = slot;
    auswahl_setzen();
    befehl11->show();
    befehl13->show();
    befehl15->show();
    const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
    Bezeichnung1->setText(k.Namen1 + QLatin1Char('\r') + k.Namen2 + QLatin1Char('\r') + k.Namen3);
}

// Turns a grid row into a slot of the class shown: row 5 chooses slot 4, and pos1 then reads 4.
// The heading row and rows beyond the last slot are ignored.
void Form7::zeile_waehlen(int zeile) {
    if (zeile < 1 || zeile > SLOTS) return;
    auswahl_zeigen(klasse_, zeile - 1);
    pos1->setText(zahl_text(zeile - 1));
    pos2->setText(zahl_text(klasse_));
}

// Works as a switch: the first call shows the hit list and asks for the term, the next one returns
// to the grid without asking.
void Form7::suchen() {
    if (suche_) {
        suche_ = false;
        gitter_->show();
        SSCommand1->show();
        Liste1->hide();
        return;
    }
    suche_ = true;
    gitter_->hide();
    // The swap button goes too, because kopieren() works on the current row of the grid, which
    // can't be seen now.
    SSCommand1->hide();
    Liste1->show();
    grundlage::suchbegriff_abfragen(Suchbegriff);
    treffer_ = kontensuche(Suchbegriff);
    Liste1->clear();
    Liste1->addItems(treffer_);
}

void Form7::treffer_waehlen(bool doppelt) {
    // Without a current row the index is -1 and value() yields an empty string, which is then left
    // to konto_pruefen.
    QString text = treffer_.value(Liste1->currentRow());
    if (!konto_pruefen(text)) return;
    // konto_pruefen leaves the cell it found in Kontoposition, so it is read right after the
    // check. The grid keeps its class even if the hit lies in another one.
    auswahl_zeigen(Kontoposition.Klasse, Kontoposition.Slot);
    if (doppelt) info();
}

void Form7::auswahl_setzen() {
    Kontoauswahl.Klasse = static_cast<int16_t>(auswahl_klasse_);
    Kontoauswahl.Slot = static_cast<int16_t>(auswahl_slot_);
}

// Kontoauswahl is set again on each call, as other windows share it and may have moved it since
// the row was clicked. A slot without an account opens nothing.
void Form7::kontoauszug() {
    auswahl_setzen();
    const KontoSatz& k = Kontentabelle[static_cast<size_t>(auswahl_klasse_)][static_cast<size_t>(auswahl_slot_)];
    if (k.Frei != 1) return;
    // Set before Form17 is shown, so the window finds it when it loads.
    Auszugsart = 1;
    fenster_zeigen(QStringLiteral("Form17"));
}

void Form7::drucken() {
    Auszugsart = 1;
    auswahl_setzen();
    const KontoSatz& k = Kontentabelle[static_cast<size_t>(auswahl_klasse_)][static_cast<size_t>(auswahl_slot_)];
    QString nummer = k.Nummer;
    // Checked before the questions for month and target, so an empty or unknown number ends the
    // call without a dialog for either.
    if (!konto_pruefen(nummer)) return;
    const int16_t monat = monat_waehlen();
    const int16_t ziel =
        druckziel_waehlen(QStringLiteral("Ausdruck des Kontos ") + text_fest(nummer, 5) + QStringLiteral(" ..."));
    kontoauszug_drucken(ziel, nummer, KONTOAUSZUG_KONTO, monat);
}

void Form7::info() {
    // Form24 takes its cell from Kontoauswahl while it is being built, so this has to come first.
    auswahl_setzen();
    Form24::zeigen();
}

void Form7::loeschen() {
    // A refused removal leaves the grid alone. The redraw is for the class shown, while the
    // removed cell is the chosen one and may belong to another class.
    if (konto_entfernen(auswahl_klasse_, auswahl_slot_)) gitter_fuellen(klasse_);
}

// Swaps two accounts in two presses. Row 5 in class 1 marks cell (1, 4); after a change to class
// 2, row 8 swaps it with cell (2, 7). The heading row gives slot -1 and no current row gives -2,
// and both are refused.
void Form7::kopieren() {
    const int slot = gitter_->currentRow() - 1;
    if (slot < 0 || slot >= SLOTS) return;
    if (!markiert_) {
        // A source that is not allowed sets no mark, so the next press is again a first step.
        if (!tauschquelle_zulaessig(klasse_, slot)) return;
        quelle_klasse_ = klasse_;
        quelle_slot_ = slot;
        SSPanel1->setText(kontotext_bilden(slot, klasse_));
        SSPanel1->show();
        markiert_ = true;
        return;
    }
    // The mark is dropped before the swap is tried, so the next press starts afresh even when the
    // swap was refused.
    kopieren_ablegen();
    // Stays set once a swap succeeded; a later refused one must not cancel the save in done().
    if (konten_tauschen(quelle_klasse_, quelle_slot_, klasse_, slot)) geaendert_ = true;
    gitter_fuellen(klasse_);
}

void Form7::kopieren_ablegen() {
    SSPanel1->hide();
    SSPanel1->clear();
    markiert_ = false;
}

// accept(), reject() and the close button all end here, so this is the one place that stores the
// window's state. geschlossen_ keeps a repeated call from saving twice.
void Form7::done(int ergebnis) {
    if (!geschlossen_) {
        geschlossen_ = true;
        grundlage::fenstergeometrie_sichern(this, QStringLiteral("Kontenplan"));
        klasse_schreiben(aktuelle_klasse);
        // Only swaps made in this window count, and they are saved just with Jahresstatus 0. The
        // balances are rebuilt after saving, since accounts have changed places.
        if (geaendert_ && Jahresstatus == 0) {
            jahresdaten_speichern(0);
            salden_neu_aufbauen();
        }
    }
    QDialog::done(ergebnis);
}

// Sets the status line for the grid and the class buttons. The swap button is left out on FocusIn,
// but leaving it still clears the line. Events are passed on, not consumed.
bool Form7::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::FocusIn) {
        if (ziel == gitter_)
            statuszeile_setzen(QStringLiteral("Der Kontenplan mit seinen div. Konten ..."), QString());
        else if (ziel != SSCommand1)
            statuszeile_setzen(QStringLiteral("Kontenklasse ..."), QString());
    } else if (ereignis->type() == QEvent::FocusOut) {
        // Qt sends FocusOut to the old widget before FocusIn reaches the new one, so clearing here
        // does not wipe the text of the next field.
        statuszeile_setzen(QString(), QString());
    }
    return QDialog::eventFilter(ziel, ereignis);
}

void Form7::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    // Escape closes like OK, with the result Accepted instead of the Rejected that QDialog would
    // give.
    case Qt::Key_Escape: accept(); return;
    case Qt::Key_F2: Form13::zeigen(false); return;
    case Qt::Key_F3: info(); return;
    case Qt::Key_F4: loeschen(); return;
    case Qt::Key_F5: kontoauszug(); return;
    case Qt::Key_F6: drucken(); return;
    case Qt::Key_F7: fenster_zeigen(QStringLiteral("Form18")); return;
    case Qt::Key_F8: suchen(); return;
    // Joins the selected cells with tabs into one line, also when they come from several rows. An
    // empty selection puts an empty text on the clipboard.
    case Qt::Key_Insert: {
        QStringList zellen;
        for (QTableWidgetItem* z : gitter_->selectedItems()) zellen << z->text();
        QApplication::clipboard()->setText(zellen.join(QLatin1Char('\t')));
        return;
    }
    default: QDialog::keyPressEvent(ereignis);
    }
}

void Form7::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    if (isMinimized()) return;
    // Keeps a minimum height. The resize raises this event once more, but the height is then no
    // longer below the limit, so it ends there. A minimised window is skipped above.
    if (height() < pixel_aus_twips(2200)) resize(width(), pixel_aus_twips(2200));
}

}  // namespace konten
