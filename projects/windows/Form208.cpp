/*
 * Shows one project at a time: planned and actual sums with the long text, its cost rows, its
 * service rows, and a floating panel with the details of a clicked row. Choosing a project
 * refreshes the head and then the grid of the current tab; the other grid is read when its tab is
 * chosen. The rows last read stay in kosten_ and leistungen_, because the detail panel looks them
 * up there and not in the database. The current record of Auswertungsprojekte decides which
 * project is meant, so the display methods return early when it stands on no record.
 */
#include "projects/windows/Form208.h"

#include "foundation/feldtext.h"
#include "foundation/meldungen.h"
#include "foundation/windows/begleitmodul.h"
#include "platform/datenbank.h"
#include "projects/projektansicht.h"
#include "projects/projektdatenbank.h"
#include "projects/windows/projektfenster.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace projekte {

namespace {

// One grid column; its position in the arrays below is its column number in the grid.
struct Ansichtsspalte {
    const char* kopf;
    int breite;  // twips
    bool rechts;
};
// Column 0 is a hidden filler, so the value lists written later start at column 1. A change of
// order here has to be matched by the order of the values that kostengitter_lesen delivers.
const Ansichtsspalte ANSICHT_KOSTENSPALTEN[] = {
    {"", 1, false},           {"Nr.", 800, false},    {"Datum", 800, false}, {"Anzahl", 800, true},
    {"Material", 1500, true}, {"Lager", 1500, true},  {"Fremd", 1500, true}, {"Maschinen", 1500, true},
    {"Lohn", 1500, true},     {"Gesamt", 1500, true}, {"Text", 3500, false}};
const Ansichtsspalte ANSICHT_LEISTUNGSSPALTEN[] = {
    {"", 1, false}, {"Nr.", 800, false}, {"Datum", 1200, false}, {"Erlöse", 1200, true}, {"Text", 4500, false}};

// The array length N sets the column count, so a column added to a table widens its grid without a
// second number to keep in step.
template <size_t N>
QTableWidget* ansicht_gitter(QWidget* eltern, int index, const Ansichtsspalte (&spalten)[N]) {
    auto* g = new QTableWidget(2, static_cast<int>(N), eltern);
    g->setObjectName(QStringLiteral("gitter(%1)").arg(index));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int s = 0; s < static_cast<int>(N); ++s) {
        g->setItem(0, s, new QTableWidgetItem(QString::fromUtf8(spalten[s].kopf)));
        // The division drops the remainder: 800 twips become 53 pixels and 1500 become 100.
        g->setColumnWidth(s, spalten[s].breite / 15);  // twips to pixels
    }
    g->setColumnHidden(0, true);
    return g;
}

QLineEdit* ansicht_detailfeld(QWidget* eltern, const QString& name) {
    auto* t = new QLineEdit(eltern);
    t->setObjectName(name);
    t->setReadOnly(true);
    return t;
}

// Index 0 means the cost grid and any other index the service grid. spalte is not checked, so it
// has to lie within the chosen table: up to 10 for costs, up to 4 for services.
bool ansicht_spalte_rechts(int index, int spalte) {
    return index == 0 ? ANSICHT_KOSTENSPALTEN[spalte].rechts : ANSICHT_LEISTUNGSSPALTEN[spalte].rechts;
}

}  // namespace

Form208::Form208(QWidget* eltern) : Auswertungsfenster(eltern, QStringLiteral("Form208")) {
    setWindowTitle(QStringLiteral("Projektansicht"));
    resize(545, 432);
    SSTab2 = new QTabWidget(this);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    auto* ergebnis = new QWidget(SSTab2);
    auto* tabelle = new QGridLayout(ergebnis);
    tabelle->addWidget(new QLabel(QStringLiteral("Soll"), ergebnis), 0, 1);
    tabelle->addWidget(new QLabel(QStringLiteral("Ist"), ergebnis), 0, 2);
    tabelle->addWidget(new QLabel(QStringLiteral("Kosten"), ergebnis), 1, 0);
    tabelle->addWidget(new QLabel(QStringLiteral("Leistungen"), ergebnis), 2, 0);
    Label8 = projekt_zahlfeld(ergebnis, QStringLiteral("Label8"));
    Label6 = projekt_zahlfeld(ergebnis, QStringLiteral("Label6"));
    Label9 = projekt_zahlfeld(ergebnis, QStringLiteral("Label9"));
    Label7 = projekt_zahlfeld(ergebnis, QStringLiteral("Label7"));
    Label9->setVisible(false);
    tabelle->addWidget(Label8, 1, 1);
    tabelle->addWidget(Label6, 1, 2);
    tabelle->addWidget(Label9, 2, 1);
    tabelle->addWidget(Label7, 2, 2);
    Text2 = new QPlainTextEdit(ergebnis);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    tabelle->addWidget(Text2, 3, 0, 1, 3);
    SSTab2->addTab(ergebnis, QStringLiteral("Ergebnis"));
    // Both grids are tabs behind "Ergebnis", so a grid's index is one less than its tab index:
    // costs are grid 0 on tab 1, services grid 1 on tab 2.
    gitter = {ansicht_gitter(SSTab2, 0, ANSICHT_KOSTENSPALTEN), ansicht_gitter(SSTab2, 1, ANSICHT_LEISTUNGSSPALTEN)};
    SSTab2->addTab(gitter[0], QStringLiteral("Kosten"));
    SSTab2->addTab(gitter[1], QStringLiteral("Leistungen"));
    // Set before currentChanged is connected, so choosing the starting tab does not yet try to
    // fill a grid.
    SSTab2->setCurrentIndex(1);
    aufbau_->addWidget(SSTab2, 1);

    // The detail panel lies over the grids, apart from the layout.
    Panel3D1 = new QFrame(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setFrameShape(QFrame::Panel);
    Panel3D1->setFrameShadow(QFrame::Raised);
    Panel3D1->setAutoFillBackground(true);
    Panel3D1->resize(393, 161);
    auto* panel = new QGridLayout(Panel3D1);
    Command3D1 = new QPushButton(QStringLiteral("x"), Panel3D1);
    Command3D1->setObjectName(QStringLiteral("Command3D1"));
    panel->addWidget(Command3D1, 0, 0, Qt::AlignLeft);
    Text10 = new QPlainTextEdit(Panel3D1);
    Text10->setObjectName(QStringLiteral("Text10"));
    Text10->setReadOnly(true);
    Text10->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    panel->addWidget(Text10, 1, 0, 1, 6);
    Text1 = ansicht_detailfeld(Panel3D1, QStringLiteral("Text1"));
    Text3 = ansicht_detailfeld(Panel3D1, QStringLiteral("Text3"));
    Text4 = ansicht_detailfeld(Panel3D1, QStringLiteral("Text4"));
    panel->addWidget(new QLabel(QStringLiteral("Lieferant"), Panel3D1), 2, 0);
    panel->addWidget(Text1, 2, 1);
    panel->addWidget(new QLabel(QStringLiteral("Rechnungs-Nr."), Panel3D1), 2, 2);
    panel->addWidget(Text3, 2, 3);
    panel->addWidget(new QLabel(QStringLiteral("Datum"), Panel3D1), 2, 4);
    panel->addWidget(Text4, 2, 5);
    Panel3D1->move(10, 150);
    Panel3D1->setVisible(false);

    connect(Command3D1, &QPushButton::clicked, Panel3D1, &QWidget::hide);
    // Every choice of a tab fills its grid, a click on the tab shown included.
    connect(SSTab2, &QTabWidget::currentChanged, this, &Form208::ansichtsgitter_fuellen);
    // A click on the current tab emits no currentChanged, hence this second way in. The comparison
    // limits it to that case.
    connect(SSTab2, &QTabWidget::tabBarClicked, this, [this](int seite) {
        if (seite == SSTab2->currentIndex()) ansichtsgitter_fuellen();
    });
    for (int i = 0; i < 2; ++i) {
        connect(gitter[i], &QTableWidget::cellDoubleClicked, this, &Form208::detail_zeigen);
        // A click updates the details while the panel is open. The double click above just brings
        // the panel up and writes no texts itself.
        connect(gitter[i], &QTableWidget::cellClicked, this, [this, i] {
            if (!Panel3D1->isHidden()) kostendetail_anzeigen(i);
        });
        // Mouse events of a table arrive at its viewport, so a filter on the table widget itself
        // would miss the dragging.
        gitter[i]->viewport()->installEventFilter(this);
    }
    // Comes last so that the labels, grids and panel exist before projects are loaded.
    auswertungsprojekte_laden();
}

void Form208::projekt_gewaehlt() {
    projektkopf_anzeigen();
    ansichtsgitter_fuellen();
}

void Form208::projektkopf_anzeigen() {
    // Without a current record the head keeps what it showed before.
    if (!Auswertungsprojekte || Auswertungsprojekte->eof() || Auswertungsprojekte->bof()) return;
    const Projektkopf k = projektkopf_lesen(*Auswertungsprojekte);
    Label8->setText(k.soll_kosten);
    Label9->clear();
    Label7->setText(k.ist_leistungen);
    Label6->setText(k.ist_kosten);
    Text2->setPlainText(k.langtext);
    // Both are set before the addresses are shown, so that call runs with the contact and object
    // of the new project.
    kontakt_ = k.kontakt;
    objekt_ = k.objekt;
    projektadressen_anzeigen();
}

// Reads the project number from the current record and refills the grid of the visible tab alone.
// On the "Ergebnis" tab nothing is read, and if the number cannot be read the grids stay as they
// are.
void Form208::ansichtsgitter_fuellen() {
    if (!Auswertungsprojekte || Auswertungsprojekte->eof() || Auswertungsprojekte->bof()) return;
    QString nummer;
    try {
        nummer = feldtext_holen(Auswertungsprojekte->wert(QStringLiteral("nummer")));
    } catch (const Datenbankfehler&) {
        return;
    }
    switch (SSTab2->currentIndex()) {
    case 1: kostengitter_fuellen(nummer); break;
    case 2: leistungsgitter_fuellen(nummer); break;
    default: break;
    }
}

// Rebuilds a grid from the rows read: heads in row 0, data from row 1, the sum directly below.
// Three data rows give 5 grid rows with the sum in row 4. Shrinking to one row first removes the
// old cells.
void Form208::gitter_schreiben(int index, const Ansichtsgitter& g) {
    QTableWidget* t = gitter[index];
    const int spalten = t->columnCount();
    const int n = static_cast<int>(g.zeilen.size());
    t->setRowCount(1);
    t->setRowCount(n + 2);
    for (int z = 1; z < n + 2; ++z)
        for (int s = 1; s < spalten; ++s) {
            auto* zelle = new QTableWidgetItem;
            if (ansicht_spalte_rechts(index, s)) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(z, s, zelle);
        }
    // Value s - 1 goes into column s because column 0 is the filler. Surplus values are ignored,
    // and missing or empty ones leave the prepared cell blank.
    const auto schreiben = [this, index, spalten](int zeile, const QStringList& werte) {
        for (int s = 1; s < spalten && s <= werte.size(); ++s)
            if (!werte[s - 1].isEmpty())
                grundlage::gitter_zelle_schreiben(static_cast<int16_t>(index), this, zeile, s, werte[s - 1]);
    };
    for (int r = 1; r <= n; ++r) schreiben(r, g.zeilen[static_cast<size_t>(r - 1)]);
    schreiben(n + 1, g.summe);
}

void Form208::kostengitter_fuellen(const QString& nummer) {
    warten_beginnen();
    // The result is stored as well as shown: kostendetail_anzeigen() later searches kosten_ by the
    // number in the grid, so the two have to change together.
    kosten_ = kostengitter_lesen(Projektdatenbank, nummer);
    gitter_schreiben(0, kosten_);
    warten_beenden();
}

void Form208::leistungsgitter_fuellen(const QString& nummer) {
    warten_beginnen();
    // Grid row z and leistungen_.details[z - 1] have to mean the same service, which holds as long
    // as this member and the grid are replaced together.
    leistungen_ = leistungsgitter_lesen(Projektdatenbank, nummer);
    gitter_schreiben(1, leistungen_);
    warten_beenden();
}

// Fills the open panel from the current row of the given grid. Cost rows are found by their
// number, service rows by their position. A hidden panel, an index other than 0 or 1 and a grid
// without a current row end it at once.
void Form208::kostendetail_anzeigen(int index) {
    if (Panel3D1->isHidden() || index < 0 || index > 1) return;
    QTableWidget* t = gitter[index];
    const int zeile = t->currentRow();
    if (zeile < 0) return;
    // Moves the current cell to the first visible column of the same row.
    t->setCurrentCell(zeile, 1);
    const Kostendetail* d = nullptr;
    if (index == 0) {
        // The first column names the cost row; only a whole number is looked up.
        const QTableWidgetItem* zelle = t->item(zeile, 1);
        if (const std::optional<int64_t> nr = gitter_zeilennummer(zelle ? zelle->text() : QString()))
            d = kostendetail_finden(kosten_, *nr);
    } else if (zeile >= 1 && zeile <= static_cast<int>(leistungen_.details.size())) {
        // A service row shows its own text, invoice number and date.
        d = &leistungen_.details[static_cast<size_t>(zeile - 1)];
    }
    // A row that names none (the sum row) leaves the panel as it was.
    if (!d) return;
    // The text is cut to its first 2100 characters.
    Text10->setPlainText(d->kurztext.left(2100));
    Text1->setText(d->lieferant);
    Text3->setText(d->re_nr);
    Text4->setText(d->datum);
}

void Form208::detail_zeigen() {
    // raise() is needed because the panel sits outside the layout as a sibling of the tab widget
    // and must lie above it.
    Panel3D1->setVisible(true);
    Panel3D1->raise();
}

bool Form208::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The right button held over a grid drags the detail panel with the pointer.
    if (ereignis->type() == QEvent::MouseMove) {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        // buttons() gives the buttons held down; button() would be empty for a move event. mapTo
        // turns the viewport position into window coordinates: with the viewport at (12, 60) and
        // the pointer at (100, 40) in it, the panel's top left corner goes to (112, 100).
        if ((maus->buttons() & Qt::RightButton) && objekt->isWidgetType())
            Panel3D1->move(static_cast<QWidget*>(objekt)->mapTo(this, maus->position().toPoint()));
    }
    // The move is passed on and not swallowed, so the base class and the grid still receive it as
    // usual.
    return Auswertungsfenster::eventFilter(objekt, ereignis);
}

void projektansicht_zeigen(QWidget* eltern) { projektfenster_zeigen<Form208>(eltern, false); }

void projektansicht_entladen() { projektfenster_entladen<Form208>(); }

}  // namespace projekte
