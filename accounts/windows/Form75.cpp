/*
 * Edits a shared table of export accounts one class at a time: the grid lists the slots of a
 * class, a click copies one account into the entry fields, and aendern passes the fields on and
 * redraws. The records live in Exportkontentabelle and the type texts in Exportgliederung, while
 * the window keeps positions, flags and the file name. zeile_klick sets the edited class and slot
 * that art_klick, aendern and loeschen then work on; the class shown is held separately and can
 * differ. gespeichert_ decides whether done asks about saving.
 */
#include "accounts/windows/Form75.h"

#include "accounts/gliederungsdateien.h"
#include "accounts/jahresdienste.h"
#include "accounts/kontenarten.h"
#include "accounts/kontenplan_druck.h"
#include "accounts/kontenplan_export.h"
#include "accounts/kontoauswahl.h"
#include "accounts/nachbardienste.h"
#include "accounts/windows/kontenfensterkit.h"
#include "books/gitterzellen.h"
#include "books/kontodienste.h"
#include "foundation/windows/gitter.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace konten {

namespace {
// Headings and widths are matched by index, and the loops over the columns run to a fixed 8, so
// both arrays and the value list in gitter_zeichnen must keep eight entries in the same order.
const char* const EXPORT_SPALTEN[] = {"Nr.",          "Kurzbez.", "Bezeichnung", "Kontenart I",
                                      "Kontenart II", "Steuerb.", "Unterk.",     "Erlösb."};
// Widths are in twips and pass through pixel_aus_twips before they reach the grid.
const int EXPORT_BREITEN[] = {800, 800, 3700, 2000, 2000, 800, 800, 800};

// Returns a reference into the shared table, so an assignment through it changes the account at
// once. There is no range check here: callers must pass a valid class and slot, as a negative
// number would turn into a huge index.
KontoSatz& exportkonto(int klasse, int slot) {
    return Exportkontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
}
// Texts never set hold NUL characters; they are shown without them.
QString export_anzeige(const QString& text) { return QString(text).remove(QChar(0)); }

QLineEdit* export_feld(QWidget* eltern, const char* name, int breite) {
    auto* f = new QLineEdit(eltern);
    f->setObjectName(QLatin1String(name));
    f->setMaxLength(breite);
    return f;
}

// Finds the position of the *.KPL entry in Dateifilter, counted from 1 for the file dialog: an
// entry at index 2 gives 3. Without such an entry the result is 0.
int kpl_filter() {
    for (qsizetype i = 0; i < Dateifilter.size(); ++i)
        if (Dateifilter[i].Muster == QStringLiteral("*.KPL")) return static_cast<int>(i + 1);
    return 0;
}
// The window deletes itself on closing; QPointer then becomes null by itself, so no dangling
// pointer is left for the next zeigen.
QPointer<Form75> offenes_form75;
}  // namespace

void Form75::zeigen() { nach_vorn(einzelfenster(offenes_form75)); }

Form75::Form75(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form75"));
    setWindowTitle(QStringLiteral("Export-Kontenplan erstellen"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* aufbau = new QVBoxLayout(this);
    auto* menue = new QMenuBar(this);
    aufbau->setMenuBar(menue);
    // Object names go through fromUtf8 because some, such as be_ändern, contain umlauts.
    auto eintrag = [this](QMenu* m, const char* name, const QString& text, std::function<void()> aktion) {
        QAction* a = m->addAction(text);
        a->setObjectName(QString::fromUtf8(name));
        connect(a, &QAction::triggered, this, aktion);
    };
    QMenu* da = menue->addMenu(QStringLiteral("Kontenplan"));
    da->setObjectName(QStringLiteral("da"));
    eintrag(da, "da_neu", QStringLiteral("neu"), [this] { neu(); });
    eintrag(da, "da_laden", QStringLiteral("laden"), [this] { laden(); });
    eintrag(da, "da_save", QStringLiteral("speichern"), [this] { speichern(); });
    eintrag(da, "da_save_as", QStringLiteral("speichern als"), [this] { speichern_als(); });
    eintrag(da, "da_drucken", QStringLiteral("drucken"), [this] { drucken(); });
    eintrag(da, "da_ende", QStringLiteral("Ende"), [this] { accept(); });
    QMenu* gl = menue->addMenu(QStringLiteral("Gliederung"));
    gl->setObjectName(QStringLiteral("gl"));
    eintrag(gl, "gl_laden", QStringLiteral("laden"), [this] { gliederung_laden(); });
    QMenu* be = menue->addMenu(QStringLiteral("Bearbeiten"));
    be->setObjectName(QStringLiteral("be"));
    eintrag(be, "be_hinzu", QStringLiteral("Hinzufügen"), [this] { hinzufuegen(); });
    eintrag(be, "be_ändern", QStringLiteral("Ändern"), [this] { aendern(); });
    eintrag(be, "be_löschen", QStringLiteral("Löschen"), [this] { loeschen(); });
    eintrag(be, "be_übernahme", QStringLiteral("Übernahme des alten Kontenplanes"), [this] { uebernahme(); });

    QList<QPushButton*> k;
    QWidget* leiste = kontenleiste_anlegen(this,
                                           {{"command1", "i_ok", QStringLiteral("OK")},
                                            {"command2", "i_hinzuf", QStringLiteral("Hinzufüg.")},
                                            {"command3", "i_aender", QStringLiteral("Ändern")},
                                            {"command4", "i_loesch", QStringLiteral("Löschen")},
                                            {"Command3D2", "i_copy", QStringLiteral("Kopieren")}},
                                           k);
    // k holds the buttons in the order of the table above, so index 2 is Ändern and 3 is Löschen.
    // Moving an entry there means changing these indexes and the connections below.
    command3 = k[2];
    command4 = k[3];
    SSPanel1 = new QLabel(leiste);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->hide();
    leiste->layout()->addWidget(SSPanel1);
    aufbau->addWidget(leiste);
    grundlage::statushilfe_anbinden(k[0], QStringLiteral("'Kontenplan erstellen' verlassen ..."), QString());
    grundlage::statushilfe_anbinden(k[1], QStringLiteral("Konto hinzufügen ..."), QStringLiteral("Hinzufügen"));
    grundlage::statushilfe_anbinden(k[2], QStringLiteral("Konto ändern ..."), QStringLiteral("Ändern"));
    grundlage::statushilfe_anbinden(k[3], QStringLiteral("Konto löschen ..."), QStringLiteral("Löschen"));
    // The help gets a function instead of a value, so it can read whether a source is already
    // chosen at the time it is needed.
    kopierhilfe_anbinden(k[4], [this] { return quelle_gewaehlt_; });
    connect(k[0], &QPushButton::clicked, this, [this] { accept(); });
    connect(k[1], &QPushButton::clicked, this, [this] { hinzufuegen(); });
    connect(k[2], &QPushButton::clicked, this, [this] {
        aendern();
        Text3->setFocus();
    });
    connect(k[3], &QPushButton::clicked, this, [this] { loeschen(); });
    connect(k[4], &QPushButton::clicked, this, [this] { tauschen(); });

    auto* klassen = new QHBoxLayout;
    for (int i = 0; i < KLASSEN; ++i) {
        auto* b = new QPushButton(QString::number(i), this);
        b->setObjectName(grundlage::feldname("Command5", i));
        b->setAutoDefault(false);
        // aktuelle_klasse is shared beyond this window and is the class that laden, speichern_als
        // and uebernahme redraw, so it has to follow the button. The edit buttons are hidden until
        // an account is clicked or an entry field gets the focus.
        connect(b, &QPushButton::clicked, this, [this, i] {
            aktuelle_klasse = static_cast<int16_t>(i);
            gitter_zeichnen(i);
            bearbeiten_zeigen(false);
        });
        klassen->addWidget(b);
        klassenknoepfe_ << b;
    }
    aufbau->addLayout(klassen);

    auto* mitte = new QGridLayout;
    mitte_ = mitte;
    auto* ssPanel2 = new QWidget(this);
    SSPanel2 = ssPanel2;
    ssPanel2->setObjectName(QStringLiteral("SSPanel2"));
    auto* pa2 = new QVBoxLayout(ssPanel2);
    // One row more than there are slots, because row 0 carries the headings; slot n therefore sits
    // in row n + 1.
    gitter_ = new grundlage::Gitter(SLOTS + 1, 8, ssPanel2);
    gitter_->setObjectName(QStringLiteral("gitter(0)"));
    // Cells can't be typed into; changes go through the entry fields, so the grid stays a plain
    // view of the table.
    gitter_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter_->horizontalHeader()->hide();
    gitter_->verticalHeader()->hide();
    gitter_->setShowGrid(Gitter_Kontenplan != 0);
    for (int s = 0; s < 8; ++s) {
        gitterzelle_schreiben(gitter_, 0, s, QString::fromUtf8(EXPORT_SPALTEN[s]));
        gitter_->setColumnWidth(s, pixel_aus_twips(EXPORT_BREITEN[s]));
    }
    pa2->addWidget(gitter_);
    connect(gitter_, &QTableWidget::cellClicked, this, [this](int zeile, int) { zeile_klick(zeile); });
    connect(gitter_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { gitter_doppelklick(); });
    mitte->addWidget(ssPanel2, 0, 0, 3, 1);
    Text8 = export_feld(this, "Text8", 255);
    mitte->addWidget(Text8, 3, 0);
    auto* p3 = new QLabel(QStringLiteral("einfache Gliederung"), this);
    p3->setObjectName(QStringLiteral("SSPanel3"));
    auto* p4 = new QLabel(QStringLiteral("komplexe Gliederung"), this);
    p4->setObjectName(QStringLiteral("SSPanel4"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    Text7 = new QPlainTextEdit(this);
    Text7->setObjectName(QStringLiteral("Text7"));
    auto* listen = new QGridLayout;
    listen->addWidget(p3, 0, 0);
    listen->addWidget(p4, 0, 1);
    listen->addWidget(List1, 1, 0);
    listen->addWidget(List2, 1, 1);
    listen->addWidget(Text7, 2, 0, 1, 2);
    mitte->addLayout(listen, 0, 1, 4, 1);
    connect(List1, &QListWidget::itemClicked, this, [this] { art_klick(0); });
    connect(List2, &QListWidget::itemClicked, this, [this] { art_klick(1); });

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel3D1"));
    auto* pr = new QGridLayout(panel);
    Text3 = export_feld(panel, "Text3", 5);
    Text4 = export_feld(panel, "Text4", 5);
    Text2 = export_feld(panel, "Text2", 40);
    Text1 = export_feld(panel, "Text1", 40);
    Text5 = export_feld(panel, "Text5", 40);
    Text6 = export_feld(panel, "Text6", 5);
    Text9 = export_feld(panel, "Text9", 5);
    kontroll1 = new QCheckBox(QStringLiteral("Steuerabzug durchf."), panel);
    kontroll1->setObjectName(QStringLiteral("kontroll1"));
    Combo1 = new QComboBox(panel);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    auto* optionen = new QButtonGroup(this);
    // The button ids 0 and 1 are the very values stored in UStSpalte, so the id can be written to
    // the record without conversion.
    for (int i = 0; i < 2; ++i) {
        option_[i] = new QRadioButton(i == 0 ? QStringLiteral("Spalte 1") : QStringLiteral("Spalte 2"), panel);
        option_[i]->setObjectName(grundlage::feldname("SSOption1", i));
        optionen->addButton(option_[i], i);
        pr->addWidget(option_[i], 5, 2 + i);
    }
    pr->addWidget(new QLabel(QStringLiteral("Nr."), panel), 0, 0);
    pr->addWidget(Text3, 0, 1);
    pr->addWidget(new QLabel(QStringLiteral("Kürzel"), panel), 0, 2);
    pr->addWidget(Text4, 0, 3);
    pr->addWidget(new QLabel(QStringLiteral("Bez."), panel), 1, 0);
    pr->addWidget(Text2, 1, 1, 1, 3);
    pr->addWidget(Text1, 2, 1, 1, 3);
    pr->addWidget(Text5, 3, 1, 1, 3);
    pr->addWidget(new QLabel(QStringLiteral("Unterkonto von:"), panel), 4, 0);
    pr->addWidget(Text6, 4, 1);
    pr->addWidget(kontroll1, 4, 2, 1, 2);
    pr->addWidget(new QLabel(QStringLiteral("Konto Erlösberichtigung"), panel), 5, 0);
    pr->addWidget(Text9, 5, 1);
    pr->addWidget(new QLabel(QStringLiteral("Umsatzsteuerkennung"), panel), 6, 0);
    pr->addWidget(Combo1, 6, 1, 1, 3);
    mitte->addWidget(panel, 4, 0, 1, 2);
    aufbau->addLayout(mitte);
    // The column choice goes straight into the edited record and doesn't wait for aendern.
    // idClicked answers clicks only, so the setChecked in zeile_klick writes nothing back.
    connect(optionen, &QButtonGroup::idClicked, this,
            [this](int i) { exportkonto(bearbeitet_klasse_, bearbeitet_slot_).UStSpalte = static_cast<int16_t>(i); });
    // clicked is used rather than toggled, since zeile_klick also sets this box while filling the
    // fields and must not start a change by that.
    connect(kontroll1, &QCheckBox::clicked, this, [this] { aendern(); });
    // These seven fields share the key handling in eventFilter; Text8, the text of the whole
    // chart, is left out.
    for (QLineEdit* f : {Text3, Text4, Text2, Text1, Text5, Text6, Text9}) f->installEventFilter(this);

    // Opening.
    resize(pixel_aus_twips(9600), pixel_aus_twips(6810));
    // This is the default place. The stored position below uses the same numbers as fallback and
    // is set afterwards, so a saved place wins.
    move(pixel_aus_twips(Bildschirmmitte - 9600 / 2), pixel_aus_twips(1040));
    const QString ini = QStringLiteral("ZELVO_K.INI");
    const int oben =
        static_cast<int>(ini_ganzzahl_lesen(QStringLiteral("Fenster"), QStringLiteral("KoPlEr_Top"), 1040, ini));
    const int links = static_cast<int>(ini_ganzzahl_lesen(QStringLiteral("Fenster"), QStringLiteral("KoPlEr_Left"),
                                                          static_cast<int16_t>(Bildschirmmitte - 9600 / 2), ini));
    // The stored numbers are twips, as done writes them, and are converted back to pixels here.
    grundlage::fensterplatz_setzen(this, QPoint(pixel_aus_twips(links), pixel_aus_twips(oben)));
    // Only a stored 2, maximized, is restored; a window closed while minimized (1) opens at normal
    // size.
    if (ini_ganzzahl_lesen(QStringLiteral("Fenster"), QStringLiteral("KoPlEr_WindowState"), 0, ini) == 2)
        setWindowState(Qt::WindowMaximized);
    meldung_zeigen(
        QStringLiteral("Anmerkung !") + QLatin1Char('\r') +
            QStringLiteral("Dieser Kontenplan hat nur die Bedeutung der Erstellung eines neuen Kontenplanes, "
                           "um diesen entweder weiterzugeben, bzw. um diesen in der Eröffnungsbilanz zu "
                           "übernehmen !"),
        MB_OK + MB_INFORMATION, QStringLiteral("Kontenplan"));
    bearbeiten_zeigen(false);
    // The list has to be filled before an index can be selected; zeile_klick later checks its
    // count too.
    ustliste_fuellen(Combo1, false);
    Combo1->setCurrentIndex(0);
    gitter_zeichnen(aktuelle_klasse);
    listen_fuellen();
    // Opening alone counts as saved, so closing an untouched window asks nothing.
    gespeichert_ = true;
}

void Form75::bearbeiten_zeigen(bool sichtbar) {
    command3->setVisible(sichtbar);
    command4->setVisible(sichtbar);
}

// Redraws the grid from the table and makes the class the shown one. A class outside the range
// falls back to 0. The text field is also reset from Kontenplantext, so text typed there and not
// yet stored is replaced.
void Form75::gitter_zeichnen(int klasse) {
    if (klasse < 0 || klasse >= KLASSEN) klasse = 0;
    warten_beginnen();
    klasse_ = klasse;
    Text8->setText(Kontenplantext);
    // The mark for accounts with tax deduction is the configured text, or X if none is set.
    const QString steuer = STEUER_TEXT.isEmpty() ? QStringLiteral("X") : STEUER_TEXT;
    for (int slot = 0; slot < SLOTS; ++slot) {
        const KontoSatz& k = exportkonto(klasse, slot);
        // Type texts are looked up only for slots with Frei equal to 1. In other slots, and where
        // zeile finds no line, the pointer is null and the cell stays empty.
        const KontenartSatz* art1 = k.Frei == 1 ? Exportgliederung.gliederung[0].zeile(k.Art1) : nullptr;
        const KontenartSatz* art3 = k.Frei == 1 ? Exportgliederung.gliederung[1].zeile(k.Art3) : nullptr;
        const QString werte[] = {k.Nummer,
                                 k.Kurzzeichen,
                                 k.Namen1,
                                 art1 ? art1->TEXT : QString(),
                                 art3 ? art3->TEXT : QString(),
                                 k.Art2 == -1 ? steuer : QString(),
                                 k.Unterkonto,
                                 k.Erloeskonto};
        // Row 0 is skipped by the + 1, so slot 0 lands in row 1 below the headings.
        for (int s = 0; s < 8; ++s) gitterzelle_schreiben(gitter_, slot + 1, s, export_anzeige(werte[s]));
    }
    // The larger font is what tells the user which class is shown, so every button is set again
    // and the previous one shrinks back.
    for (int i = 0; i < KLASSEN; ++i) {
        QFont f = klassenknoepfe_[i]->font();
        f.setPointSizeF(i == klasse ? 13.5 : 8.25);
        klassenknoepfe_[i]->setFont(f);
    }
    warten_beenden();
}

// Fills both lists from the structures in Exportgliederung. clear drops the selection, so the
// current row is -1 until an account or a line is chosen again.
void Form75::listen_fuellen() {
    for (int s = 0; s < 2; ++s) {
        QListWidget* liste = s == 0 ? List1 : List2;
        liste->clear();
        const Gliederung& g = Exportgliederung.gliederung[static_cast<size_t>(s)];
        // letzte_zeile is the last index and not a count, hence the <=.
        for (int i = 0; i <= g.letzte_zeile; ++i) {
            const KontenartSatz* z = g.zeile(i);
            if (!z) continue;
            // Indents by level: KOMMENTAR 4 gets no spaces, 1 gets three and 0 gets four. Values
            // outside 0 to 4 get five.
            const int einzug = z->KOMMENTAR >= 0 && z->KOMMENTAR <= 4 ? 4 - z->KOMMENTAR : 5;
            liste->addItem(QString(einzug, QLatin1Char(' ')) + z->TEXT);
        }
    }
}

// Turns a grid row into the edited account and fills the fields from it: row 1 is slot 0, and the
// heading row is ignored. The edited class is taken from klasse_ at this moment and stays when
// another class is shown later.
void Form75::zeile_klick(int zeile) {
    if (zeile < 1 || zeile > SLOTS) return;
    // These must be set before the art_klick calls below, which write into the record they name;
    // otherwise the previous account would receive this one's types.
    bearbeitet_klasse_ = klasse_;
    bearbeitet_slot_ = zeile - 1;
    bearbeiten_zeigen(true);
    const KontoSatz& k = exportkonto(bearbeitet_klasse_, bearbeitet_slot_);
    Text3->setText(trimmen(export_anzeige(k.Nummer)));
    Text4->setText(trimmen(export_anzeige(k.Kurzzeichen)));
    Text2->setText(trimmen(export_anzeige(k.Namen1)));
    Text1->setText(trimmen(export_anzeige(k.Namen2)));
    Text5->setText(trimmen(export_anzeige(k.Namen3)));
    Text6->setText(trimmen(export_anzeige(k.Unterkonto)));
    // The controls Ändern writes back show this account's values too.
    Text9->setText(trimmen(export_anzeige(k.Erloeskonto)));
    // A stored key the list doesn't have selects the first entry rather than leaving the box
    // empty.
    Combo1->setCurrentIndex(k.UStKennung >= 0 && k.UStKennung < Combo1->count() ? k.UStKennung : 0);
    // option_ has two elements, so other values must not be used as an index; the buttons then
    // keep their state.
    if (k.UStSpalte == 0 || k.UStSpalte == 1) option_[k.UStSpalte]->setChecked(true);
    // Both lists start without a row. If the account has no valid type, -1 stays and aendern
    // passes it on as such.
    List1->clearSelection();
    List1->setCurrentRow(-1);
    List2->setCurrentRow(-1);
    if (k.Art1 >= 0 && k.Art1 <= Exportgliederung.gliederung[0].letzte_zeile) {
        List1->setCurrentRow(k.Art1);
        // setCurrentRow doesn't emit itemClicked, so the handler is called by hand to show the
        // description. It writes back the value just read. With both types valid, Text7 ends up
        // with the text from List2.
        art_klick(0);
    }
    if (k.Art3 >= 0 && k.Art3 <= Exportgliederung.gliederung[1].letzte_zeile) {
        List2->setCurrentRow(k.Art3);
        art_klick(1);
    }
    kontroll1->setChecked(k.Art2 == -1);
    Text3->setFocus();
}

// Takes the type chosen in a list over into the edited account and shows its description.
// Structure 0 means List1 and Art1, structure 1 means List2 and Art3; the row number of the list
// is used as the line number of the structure. The record changes at once, before any aendern,
// while the grid shows it only after the next redraw.
void Form75::art_klick(int struktur) {
    QListWidget* liste = struktur == 0 ? List1 : List2;
    const int i = liste->currentRow();
    const KontenartSatz* z = Exportgliederung.gliederung[static_cast<size_t>(struktur)].zeile(i);
    // Leaves the record alone when no row is current or the structure has no such line.
    if (i < 0 || !z) return;
    KontoSatz& k = exportkonto(bearbeitet_klasse_, bearbeitet_slot_);
    (struktur == 0 ? k.Art1 : k.Art3) = static_cast<int16_t>(i);
    Text7->setPlainText(trimmen(z->TEXT) + QLatin1Char(' ') + trimmen(z->INFO));
}

// Collects the fields into one entry and lets exportkonto_aendern decide. If that returns false,
// the grid isn't redrawn and the saved flag stays as it was. Return in a field, F3, the button,
// the menu and the tax box all end here.
void Form75::aendern() {
    Exportkontoeingabe e;
    e.Nummer = Text3->text();
    e.Kurzzeichen = Text4->text();
    e.Namen1 = Text2->text();
    e.Namen2 = Text1->text();
    e.Namen3 = Text5->text();
    e.Unterkonto = Text6->text();
    e.Erloeskonto = Text9->text();
    e.Art1 = static_cast<int16_t>(List1->currentRow());
    e.Art3 = static_cast<int16_t>(List2->currentRow());
    // -1 is the stored form of a ticked box; gitter_zeichnen and zeile_klick test for exactly this
    // value.
    e.Art2 = kontroll1->isChecked() ? -1 : 0;
    // An empty box reports -1, which qMax turns into 0.
    e.UstZeilennummer = static_cast<int16_t>(qMax(0, Combo1->currentIndex()));
    if (!exportkonto_aendern(bearbeitet_klasse_, bearbeitet_slot_, e)) return;
    // Draws the class of the edited account, so the grid jumps back to it if another class was
    // being shown.
    gitter_zeichnen(bearbeitet_klasse_);
    gespeichert_ = false;
}

void Form75::loeschen() {
    exportkonto_loeschen(bearbeitet_klasse_, bearbeitet_slot_);
    gespeichert_ = false;
}

void Form75::hinzufuegen() {
    gespeichert_ = false;
    funktion_fehlt_anzeigen();
}

// Works in two presses. The first remembers the current account as source and shows its number;
// the second swaps it with the account then current. The source keeps its own class, so the
// classes may be switched in between and accounts swapped across them.
void Form75::tauschen() {
    // Both the heading row (0 gives -1) and no current row (-1 gives -2) fall below zero and end
    // the call without losing a source already chosen.
    const int slot = gitter_->currentRow() - 1;
    if (slot < 0 || slot >= SLOTS) return;
    if (!quelle_gewaehlt_) {
        // A system account is refused as source without a message; as target it is left to
        // exportkonten_tauschen, whose refusal is reported below.
        if (ist_systemkonto(klasse_, slot)) return;
        quelle_klasse_ = klasse_;
        quelle_slot_ = slot;
        SSPanel1->setText(export_anzeige(exportkonto(klasse_, slot).Nummer));
        SSPanel1->show();
        quelle_gewaehlt_ = true;
        return;
    }
    // The source is dropped before the swap is tried, so after a refusal the next press starts
    // again with a new source.
    SSPanel1->hide();
    SSPanel1->clear();
    quelle_gewaehlt_ = false;
    if (!exportkonten_tauschen(quelle_klasse_, quelle_slot_, klasse_, slot)) {
        fehler_anzeigen(QStringLiteral("Ein Systemkonto (EBK, SBK, GuV, EK) kann nicht verschoben werden !"), MB_AUSRUF,
                        QStringLiteral("Vertauschen"));
        return;
    }
    gitter_zeichnen(klasse_);
    gespeichert_ = false;
}

// Clears the chart only after a clear yes; any other answer leaves the table untouched.
void Form75::neu() {
    if (frage_zeigen(QStringLiteral("Wollen Sie den ganzen Konteplan löschen und einen neuen beginnen ?"),
                     MB_JANEIN + MB_FRAGE, QStringLiteral("Neu")) != ANTWORT_JA)
        return;
    exportkontenplan_leeren();
}

// Loads a chart picked in the file dialog; cancelling gives an empty name and changes nothing. The
// name is kept, so speichern can later write to it without asking.
void Form75::laden() {
    QString name = dateiauswahl_zeigen(this, kpl_filter(), 1, Mandantenkontext.Mandantenordner);
    if (name.isEmpty()) return;
    kontenplan_laden(name);
    dateiname_ = name;
    gitter_zeichnen(aktuelle_klasse);
    gespeichert_ = true;
}

// Without a file name this becomes speichern_als. The result tells whether the chart was written,
// and only a successful write marks it as saved.
bool Form75::speichern() {
    if (dateiname_.isEmpty()) return speichern_als();
    if (!kontenplan_schreiben(dateiname_)) return false;
    gespeichert_ = true;
    return true;
}

// Asks for a name, which then becomes the one speichern uses. The dialog gets 2 here and 1 in
// laden. Cancelling returns false and keeps the old name.
bool Form75::speichern_als() {
    const QString name = dateiauswahl_zeigen(this, kpl_filter(), 2, Mandantenkontext.Mandantenordner);
    if (name.isEmpty()) return false;
    dateiname_ = ohne_endung(name);
    bool ok = false;
    if (!dateiname_.isEmpty()) {
        // Must come before the redraw below, which fills Text8 from Kontenplantext and would
        // otherwise discard what was typed.
        Kontenplantext = Text8->text();
        ok = kontenplan_schreiben(dateiname_);
    }
    gitter_zeichnen(aktuelle_klasse);
    if (ok) gespeichert_ = true;
    return ok;
}

// With FO_KP_LISTE at -1 one short list is printed. Otherwise there is one long printout for each
// number from FO_KP_VON to FO_KP_BIS, both included: 2 to 4 gives three, and a start above the end
// gives none.
void Form75::drucken() {
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck des Export-Kontenplanes ..."));
    if (DruckLayout.FO_KP_LISTE == -1) {
        exportkontenplan_kurz_drucken(ziel);
        return;
    }
    for (int c = static_cast<int>(DruckLayout.FO_KP_VON); c <= static_cast<int>(DruckLayout.FO_KP_BIS); ++c)
        exportkontenplan_lang_drucken(ziel, c);
}

// Both views depend on the structure: the lists show its lines and the grid its texts in the two
// type columns, so both are rebuilt after the import.
void Form75::gliederung_laden() {
    gliederung_importieren(this);
    listen_fuellen();
    gitter_zeichnen(bearbeitet_klasse_);
}

void Form75::uebernahme() {
    exportkontenplan_uebernehmen();
    gitter_zeichnen(aktuelle_klasse);
}

// accept, Escape and the window's close button all lead here, so place and save question are
// handled in one spot. geschlossen_ makes that part run once even if done is entered again.
void Form75::done(int ergebnis) {
    if (!geschlossen_) {
        geschlossen_ = true;
        const QString ini = QStringLiteral("ZELVO_K.INI");
        const QPoint platz = grundlage::fensterplatz(this);
        // Position and state are read while the window still exists on screen, before
        // QDialog::done hides it.
        ini_schreiben(QStringLiteral("Fenster"), QStringLiteral("KoPlEr_Top"), zahl_text(twips_aus_pixel(platz.y())),
                      ini);
        ini_schreiben(QStringLiteral("Fenster"), QStringLiteral("KoPlEr_Left"), zahl_text(twips_aus_pixel(platz.x())),
                      ini);
        ini_schreiben(QStringLiteral("Fenster"), QStringLiteral("KoPlEr_WindowState"),
                      zahl_text(isMaximized()   ? 2
                                : isMinimized() ? 1
                                                : 0),
                      ini);
        if (!gespeichert_ && frage_zeigen(QStringLiteral("Wollen Sie den Kontenplan abspeichern ?"),
                                          MB_JANEIN + MB_FRAGE, QStringLiteral("Kontenplan")) == ANTWORT_JA)
            speichern();
    }
    QDialog::done(ergebnis);
}

// Gives the entry fields their keys: Return applies the change on press and moves on at release,
// while the arrows only move.
bool Form75::eventFilter(QObject* ziel, QEvent* ereignis) {
    auto* feld = qobject_cast<QLineEdit*>(ziel);
    if (feld && ereignis->type() == QEvent::FocusIn) bearbeiten_zeigen(true);
    if (feld && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            aendern();
            // Swallows the key press, so the dialog doesn't also handle Return, for instance by
            // pressing a default button.
            return true;
        }
    }
    if (feld && ereignis->type() == QEvent::KeyRelease) {
        // The ring follows the order on the form. Text9 isn't part of it, so these keys don't move
        // the focus from there.
        QLineEdit* ring[] = {Text3, Text4, Text2, Text1, Text5, Text6};
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        for (int i = 0; i < 6; ++i) {
            if (ring[i] != feld) continue;
            if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Down)
                ring[(i + 1) % 6]->setFocus();
            else if (taste == Qt::Key_Up)
                ring[(i + 5) % 6]->setFocus();
        }
    }
    return QDialog::eventFilter(ziel, ereignis);
}

void Form75::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    // Escape accepts instead of rejecting; either way done runs and may ask about saving.
    case Qt::Key_Escape: accept(); return;
    case Qt::Key_F2: hinzufuegen(); return;
    case Qt::Key_F3: aendern(); return;
    case Qt::Key_F4: loeschen(); return;
    default: QDialog::keyPressEvent(ereignis);
    }
}

// A double click on the grid widens its panel over the structure lists, and the next
// one narrows it again; only in a window wider than 10335 twips.
void Form75::gitter_doppelklick() {
    if (width() <= pixel_aus_twips(10335)) return;
    // The span of a widget is fixed when it is added to the layout, so it has to be taken out and
    // added again with the new one.
    mitte_->removeWidget(SSPanel2);
    breit_ = !breit_;
    mitte_->addWidget(SSPanel2, 0, 0, 3, breit_ ? 2 : 1);
    // The lists keep their place in column 1, so the widened panel must be raised to lie over
    // them.
    if (breit_) SSPanel2->raise();
}

}  // namespace konten
