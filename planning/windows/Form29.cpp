/*
 * Shows and edits the budget plan of a month in a table with an entry panel, a graph and a file
 * panel. The plan lives in shared globals (Budgetliste, Budget_Letzter, Budgetauswahl); the
 * handlers change it through the budget functions and then redraw with budgetgitter_fuellen. Table
 * row i stands for entry i, and row 0 is the heading. Changing an entry, comparing and equalising
 * end in nach_aenderung, which marks the plan as not stored and then tries the automatic store.
 * gespeichert_ decides whether closeEvent asks to store.
 */
#include "planning/windows/Form29.h"

#include "accounts/kontenarten.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/windows/ansichtshilfe.h"
#include "books/buecherdateien.h"
#include "books/nebendateien.h"
#include "foundation/windows/gitter.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "foundation/zugriffscodes.h"
#include "lists/budgetliste_druck.h"
#include "planning/budget.h"
#include "planning/windows/Form68.h"
#include "planning/windows/planungsknoepfe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace planung {

namespace {

// Holds the format arguments shared by table, sums and graph captions, so that these amounts look
// alike. What differs is null_zeigen: 0 for cells and captions, -1 for the two sums above the
// entry panel.
QString budgetbetrag(double wert, int null_zeigen) { return betrag_formatieren(wert, 0, null_zeigen, -1, 2); }

// The bar graph of the two sums: "Budget Unter-/Überdeckung".
class Budgetgrafik : public QWidget {
public:
    explicit Budgetgrafik(QWidget* eltern) : QWidget(eltern) { setMinimumSize(200, 160); }
    void werte_setzen(double soll, double ist) {
        soll_ = soll;
        ist_ = ist;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawText(rect().adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("Budget Unter-/Überdeckung"));
        // The larger magnitude fills the full bar height and the other bar is scaled to it. The
        // floor of 1.0 prevents a division by zero when both sums are 0.
        const double groesste = std::max({std::abs(soll_), std::abs(ist_), 1.0});
        // Leaves 10 pixels below the bars and 30 above them for the title. At a height of 160 the
        // bars stand on 150 and reach at most 120 upwards; sums of 400 and 300 give bars of 120
        // and 90.
        const int unten = height() - 10, hoehe = height() - 40;
        const int breite = width() / 5;
        const double werte[2] = {soll_, ist_};
        const QColor farben[2] = {QColor(40, 90, 180), QColor(200, 120, 30)};
        for (int i = 0; i < 2; ++i) {
            const int h = int(std::abs(werte[i]) / groesste * hoehe);
            // The width is split into fifths: gap, bar, gap, bar, gap. At a width of 200 the bars
            // begin at 40 and 120. The sign is dropped, so a negative sum also grows upwards.
            p.fillRect(QRect(breite * (1 + 2 * i), unten - h, breite, h), farben[i]);
        }
    }

private:
    double soll_ = 0, ist_ = 0;
};

}  // namespace

// The order matters towards the end: the controls must exist before the plan is built, and the
// plan before the account box and the table are filled from it.
Form29::Form29(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form29"));
    setWindowTitle(QStringLiteral("Budget-Planung"));
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* knoepfe = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    planungsknoepfe_anlegen(
        this, leiste, knoepfe,
        {{"befehl1", "i_ok", "OK", "Die Budget-Planung wird verlassen ...", "", {}},
         {"befehl5", "i_vergle", "Vergleich",
          "Es wird ein Vergleich mit der Planung vorgenommen (Soll/Ist), auf Grund der ausgewählten Kontenarten ...",
          "Vergleich", [this] { budget_vergleichen(); }},
         {"befehl2", "i_aender", "Ändern", "Eine Planung für ein bestehendes Konto wird geändert ...", "Ändern",
          [this] { budgeteintrag_aendern(); }},
         {"befehl3", "i_loesch", "Löschen", "Es wird die komplette Budget-Planung gelöscht ...", "Löschen",
          [this] { budget_loeschen(); }},
         {"befehl4", "i_grafik", "Grafik", "Es wird eine graf. Darstellung der Über- und Unterdeckung angezeigt ...",
          "Grafik", [this] { grafik(); }},
         {"befehl9", "i_drucke", "Drucken", "Die Budget-Daten werden ausgedruckt ...", "Drucken",
          [this] { drucken(); }},
         {"befehl7", "i_load", "Laden", "Die Budget-Daten werden geladen ...", "Laden", [this] { laden(); }},
         {"befehl8", "i_save", "Speichern", "Die Budget-Daten werden gespeichert ...", "Speichern",
          [this] { speichern(); }},
         {"befehl6", "i_tabell", "Tabelle", "Es wird eine Gesamt-Übersicht aller Budget-Planungen ausgegeben ...",
          "Gesamt-Übersicht", [this] { tabelle(); }},
         {"Command3D1", "i_gleich", "Gleichsetz.", "Die Budget-Daten werden im Soll mit den Ist-Werten geändert ...",
          "Soll-Anpassung", [this] { gleichsetzen(); }}});

    // Month and year.
    auto* kopf = new QHBoxLayout;
    spalte->addLayout(kopf);
    kopf->addWidget(new QLabel(QStringLiteral("Monat:"), this));
    Kombo2 = new QComboBox(this);
    Kombo2->setObjectName(QStringLiteral("Kombo2"));
    // The names are indexed from 1. When the first is empty the defaults are entered, so the box
    // does not show blank months.
    if (Monatsnamen.value(1).isEmpty()) monatsnamen_vorbelegen();
    // No signal is tied to the month and year boxes. A change there leaves the plan on the screen
    // as it is and takes effect when the user next compares, loads or stores with the button.
    for (int m = 1; m <= 12; ++m) Kombo2->addItem(Monatsnamen[m]);
    grundlage::statushilfe_anbinden(Kombo2, QStringLiteral("Wählen Sie Sie hier den Planungsmonat ..."), QString());
    kopf->addWidget(Kombo2);
    kopf->addWidget(new QLabel(QStringLiteral("Jahr"), this));
    Kombo3 = new QComboBox(this);
    Kombo3->setObjectName(QStringLiteral("Kombo3"));
    grundlage::statushilfe_anbinden(Kombo3, QStringLiteral("Wählen Sie hier das Planungsjahr ..."), QString());
    kopf->addWidget(Kombo3);
    auto* command2 = new QPushButton(QStringLiteral("D"), this);
    command2->setObjectName(QStringLiteral("Command2"));
    connect(command2, &QPushButton::clicked, this, &Form29::dateien);
    kopf->addWidget(command2);
    kopf->addStretch(1);

    // The plan table and the structure list.
    auto* mitte = new QGridLayout;
    spalte->addLayout(mitte, 1);
    // The table's own headers are hidden and row 0 carries the captions instead. That keeps the
    // row number equal to the entry number in Budgetliste, which starts at 1.
    gitter_ = new grundlage::Gitter(1, 6, this);
    gitter_->setObjectName(QStringLiteral("Gitter"));
    gitter_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter_->horizontalHeader()->hide();
    gitter_->verticalHeader()->hide();
    statushilfe_anbinden(
        gitter_, QStringLiteral("Hier sind die Planungsdaten aufgelistet und können gezielt angewählt werden ..."),
        QString());
    connect(gitter_, &QTableWidget::cellClicked, this, &Form29::zelle_gewaehlt);
    mitte->addWidget(gitter_, 0, 0, 2, 1);
    mitte->addWidget(new QLabel(QStringLiteral("Gliederung"), this), 0, 1);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    grundlage::statushilfe_anbinden(
        List1, QStringLiteral("Hier wählen Sie die Kontenklassen, die zum Vergleich herangezogen werden ..."),
        QString());
    // The selected rows go straight into Budgetauswahl, so the choice is held there and not just
    // in the list.
    connect(List1, &QListWidget::itemSelectionChanged, this, &Form29::auswahl_uebernehmen);
    mitte->addWidget(List1, 1, 1);

    // The entry panel.
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel3D1"));
    auto* raster = new QGridLayout(panel);
    raster->addWidget(new QLabel(QStringLiteral("Saldo"), panel), 0, 0);
    bezeichnung11 = new QLabel(panel);
    bezeichnung11->setObjectName(QStringLiteral("bezeichnung11"));
    bezeichnung12 = new QLabel(panel);
    bezeichnung12->setObjectName(QStringLiteral("bezeichnung12"));
    raster->addWidget(bezeichnung11, 0, 1);
    raster->addWidget(bezeichnung12, 0, 2);
    raster->addWidget(new QLabel(QStringLiteral("Konto"), panel), 1, 0);
    kombo1 = new QComboBox(panel);
    kombo1->setObjectName(QStringLiteral("kombo1"));
    kombo1->setEditable(true);
    kombo1->setInsertPolicy(QComboBox::NoInsert);
    grundlage::statushilfe_anbinden(kombo1, QStringLiteral("Wählen Sie hier das Planungskonto ..."), QString());
    raster->addWidget(kombo1, 1, 1);
    bezeichnung6 = new QLabel(panel);
    bezeichnung6->setObjectName(QStringLiteral("bezeichnung6"));
    raster->addWidget(bezeichnung6, 1, 2);
    const QString status[5] = {QStringLiteral("Geben Sie hier tatsächliche Werte an (werden normal vorgegeben) ..."),
                               QStringLiteral("Geben Sie den geplanten Betrag (123.45) ein ..."),
                               QStringLiteral("1. Textzeile für Bemerkungen"),
                               QStringLiteral("2. Textzeile für Bemerkungen"),
                               QStringLiteral("3. Textzeile für Bemerkungen")};
    // Index 0 is the actual amount and 1 the planned one, although the planned one stands first on
    // the screen; 2 to 4 are the remarks. The handlers below rely on these positions.
    for (int i = 0; i < 5; ++i) {
        texte_[i] = new QLineEdit(panel);
        texte_[i]->setObjectName(QStringLiteral("text%1").arg(i + 1));
        grundlage::eingabetaste_anbinden(texte_[i]);
        grundlage::statushilfe_anbinden(texte_[i], status[i], QString());
        // The planned and the actual amount are compared with the books, to the cent.
        if (i < 2) grundlage::zahlbox_einrichten(texte_[i], grundlage::centregel());
        if (i >= 2) texte_[i]->setMaxLength(40);
    }
    raster->addWidget(new QLabel(QStringLiteral("Betrag Soll"), panel), 2, 0);
    raster->addWidget(texte_[1], 2, 1);
    raster->addWidget(new QLabel(QStringLiteral("Betrag Ist"), panel), 2, 2);
    raster->addWidget(texte_[0], 2, 3);
    raster->addWidget(new QLabel(QStringLiteral("Text"), panel), 3, 0);
    // Remark i goes to grid row 1 + i: index 2 to row 3 beside the label, index 4 to row 5, each
    // across three columns.
    for (int i = 2; i < 5; ++i) raster->addWidget(texte_[i], 1 + i, 1, 1, 3);
    spalte->addWidget(panel);
    // On releasing Enter (and Down where the field has it) the entry moves on, Up moves back;
    // Enter in the last text changes the plan.
    {
        QLineEdit* const soll = texte_[1];
        QLineEdit* const ist = texte_[0];
        // Found by its object name, so the button bar must already be built and the name must stay
        // the same as in the list above.
        auto* aendern_knopf = findChild<QPushButton*>(QStringLiteral("befehl2"));
        // The targets are given in the order Enter, Down, Up. The account box has none for Down
        // and Up, so those keys remain for moving through its own list.
        feldschritt_anbinden(kombo1, grundlage::Feldschritt{soll, nullptr, nullptr, false}, true);
        feldschritt_anbinden(soll, grundlage::Feldschritt{ist, ist, kombo1, false}, true);
        feldschritt_anbinden(ist, grundlage::Feldschritt{texte_[2], texte_[2], soll, false}, true);
        feldschritt_anbinden(texte_[2], grundlage::Feldschritt{texte_[3], texte_[3], ist, false}, true);
        feldschritt_anbinden(texte_[3], grundlage::Feldschritt{texte_[4], texte_[4], texte_[2], false}, true);
        // The end of the chain: Enter leads to the change button, Down starts again at the account
        // box, Up returns to the second remark.
        feldschritt_anbinden(texte_[4], grundlage::Feldschritt{aendern_knopf, kombo1, texte_[3], true}, true);
    }
    // Runs while the user types as well as on a choice from the list. When several entries match
    // the text, the last one found stays in the fields.
    connect(kombo1, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        for (int i : budgeteintraege_suchen(text)) budgeteintrag_anzeigen(i);
    });

    // The graph panel and the file panel, hidden at first.
    Panel3D3 = new QWidget(this);
    Panel3D3->setObjectName(QStringLiteral("Panel3D3"));
    auto* grafikspalte = new QGridLayout(Panel3D3);
    Graph1 = new Budgetgrafik(Panel3D3);
    Graph1->setObjectName(QStringLiteral("Graph1"));
    grafikspalte->addWidget(Graph1, 0, 0, 1, 2);
    grafikspalte->addWidget(new QLabel(QStringLiteral("Soll"), Panel3D3), 1, 0);
    grafikspalte->addWidget(new QLabel(QStringLiteral("Ist"), Panel3D3), 1, 1);
    bezeichnung3 = new QLabel(Panel3D3);
    bezeichnung3->setObjectName(QStringLiteral("bezeichnung3"));
    bezeichnung4 = new QLabel(Panel3D3);
    bezeichnung4->setObjectName(QStringLiteral("bezeichnung4"));
    grafikspalte->addWidget(bezeichnung3, 2, 0);
    grafikspalte->addWidget(bezeichnung4, 2, 1);
    auto* command3 = new QPushButton(QStringLiteral("X"), Panel3D3);
    command3->setObjectName(QStringLiteral("Command3"));
    // The close button of the panel hides it and keeps the widgets; grafik() can show it again.
    connect(command3, &QPushButton::clicked, Panel3D3, &QWidget::hide);
    grafikspalte->addWidget(command3, 3, 1);
    Panel3D3->hide();
    spalte->addWidget(Panel3D3);
    Panel3D2 = new QWidget(this);
    Panel3D2->setObjectName(QStringLiteral("Panel3D2"));
    auto* dateispalte = new QVBoxLayout(Panel3D2);
    File1 = new QListWidget(Panel3D2);
    File1->setObjectName(QStringLiteral("File1"));
    dateispalte->addWidget(File1);
    auto* command1 = new QPushButton(QStringLiteral("X"), Panel3D2);
    command1->setObjectName(QStringLiteral("Command1"));
    connect(command1, &QPushButton::clicked, Panel3D2, &QWidget::hide);
    dateispalte->addWidget(command1);
    Panel3D2->hide();
    spalte->addWidget(Panel3D2);

    // Opening: the current month, the open year, a fresh plan of the chart for them.
    const int offenes_jahr = budget_jahr_lesen(Buchungsjahr);
    const int heute = QDate::currentDate().year();
    // When the open year does not read as a positive number, the current year takes its place,
    // both for the list and for the choice.
    Kombo3->addItems(budget_jahresliste(heute, offenes_jahr > 0 ? offenes_jahr : heute));
    Kombo3->setCurrentText(QString::number(offenes_jahr > 0 ? offenes_jahr : heute));
    Kombo2->setCurrentIndex(QDate::currentDate().month() - 1);
    // Has to follow the settings of both boxes, because monat() and jahr() read them, and to
    // precede the loops below, which read the new plan.
    budgetplan_aufbauen(monat(), jahr());
    // Entry 0 is not used. Both limits are checked, since Budget_Letzter is a separate global and
    // the list could be shorter.
    for (int i = 1; i <= Budget_Letzter && i < Budgetliste.size(); ++i)
        kombo1->addItem(Budgetliste[i].Konto + QLatin1Char(' ') + Budgetliste[i].Kurzzeichen);
    // Qt makes the first entry added to an empty box the current one; this takes that choice back,
    // so the window opens with no account chosen.
    kombo1->setCurrentIndex(-1);
    const Gliederung& g = Gliederungen.gliederung[size_t(Budgetauswahl.Gliederung)];
    for (int z = 0; z <= g.letzte_zeile; ++z) {
        const KontenartSatz* zeile = g.zeile(z);
        // Rows with KOMMENTAR 1 are indented by two blanks to set them off in the list.
        if (zeile) List1->addItem((zeile->KOMMENTAR == 1 ? QStringLiteral("  ") : QString()) + zeile->TEXT);
    }
    gitter_->setColumnCount(6);
    const int breiten[6] = {1275, 1700, 1700, 4000, 4000, 4000};
    for (int s = 0; s < 6; ++s) gitter_->setColumnWidth(s, pixel_aus_twips(breiten[s]));
    // The user's setting: 0 switches the lines of the table off.
    if (Gitter_Budget == 0) gitter_->setShowGrid(false);
    budgetgitter_fuellen();
    grundlage::statuszeile_leeren_anbinden(this);
    // The name "Budget" is the key under which closeEvent stores the geometry, so both must match.
    grundlage::fenstergeometrie_anwenden(this, QStringLiteral("Budget"));
}

// The box counts from 0 and the months from 1: the first entry gives 1. With nothing chosen Qt
// reports -1 and the result is 0.
int Form29::monat() const { return Kombo2->currentIndex() + 1; }
int Form29::jahr() const { return budget_jahr_lesen(Kombo3->currentText()); }

void Form29::budgetgitter_fuellen() {
    // The last entry that may be shown, limited by both the counter and the list. A counter of 12
    // with a list of size 10 gives 9; an empty list gives 0, which leaves just the heading.
    const int n = std::max(0, std::min<int>(Budget_Letzter, int(Budgetliste.size()) - 1));
    gitter_->clearContents();
    // One row more than there are entries, for the heading in row 0. The heading is set anew below
    // because clearContents has removed it too.
    gitter_->setRowCount(n + 1);
    const QStringList kopf{QStringLiteral("Konto"), QStringLiteral("DM Soll"), QStringLiteral("DM Ist"),
                           QStringLiteral("Text"),  QStringLiteral("Text"),    QStringLiteral("Text")};
    for (int s = 0; s < 6; ++s) gitter_->setItem(0, s, new QTableWidgetItem(kopf[s]));
    for (int i = 1; i <= n; ++i) {
        const BudgetSatz& b = Budgetliste[i];
        const QString zellen[6] = {b.Konto + QLatin1Char(' ') + b.Kurzzeichen,
                                   budgetbetrag(b.BetragSoll, 0),
                                   budgetbetrag(b.BetragIst, 0),
                                   b.Text1,
                                   b.Text2,
                                   b.Text3};
        for (int s = 0; s < 6; ++s) {
            auto* z = new QTableWidgetItem(zellen[s]);
            // The two amount columns are aligned to the right so that the decimals stand under
            // each other.
            if (s == 1 || s == 2) z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            gitter_->setItem(i, s, z);
        }
    }
    // The sums are worked out again with each redraw, so they follow every change that ends in
    // this method.
    const Budgetsummen summen = budget_summen();
    bezeichnung11->setText(budgetbetrag(summen.Soll.wert(), -1));
    bezeichnung12->setText(budgetbetrag(summen.Ist.wert(), -1));
}

void Form29::budgeteintrag_anzeigen(int k) {
    // Rejects row 0, the heading, and positions past the end, so callers may pass a clicked row or
    // a search result unchecked.
    if (k < 1 || k >= Budgetliste.size()) return;
    const BudgetSatz& b = Budgetliste[k];
    // Without the blocker setEditText would fire currentTextChanged, whose handler searches the
    // text and calls this method again.
    const QSignalBlocker sperre(kombo1);
    kombo1->setEditText(b.Konto + QLatin1Char(' ') + b.Kurzzeichen);
    texte_[0]->setText(betrag_formatieren(b.BetragIst, 1, 0, 0, 2));
    texte_[1]->setText(betrag_formatieren(b.BetragSoll, 1, 0, 0, 2));
    texte_[2]->setText(rechts_trimmen(b.Text1));
    texte_[3]->setText(rechts_trimmen(b.Text2));
    texte_[4]->setText(rechts_trimmen(b.Text3));
    const Gliederung& g = Gliederungen.gliederung[size_t(Budgetauswahl.Gliederung)];
    // A row number without a row in the structure yields null; the label is then emptied and does
    // not keep the text of the entry shown before.
    const KontenartSatz* zeile = g.zeile(b.Zeile);
    bezeichnung6->setText(zeile ? zeile->TEXT : QString());
}

// A click on an entry loads it into the panel, a click on the heading empties the panel for new
// input. The focus then goes to the field that belongs to the clicked column.
void Form29::zelle_gewaehlt(int zeile, int spalte) {
    if (zeile == 0) {
        // Keeps the search handler from running for the text being cleared.
        const QSignalBlocker sperre(kombo1);
        kombo1->setEditText(QString());
        for (QLineEdit* t : texte_) t->clear();
        bezeichnung6->clear();
    } else {
        budgeteintrag_anzeigen(zeile);
    }
    QWidget* ziel = kombo1;
    // Column 1 is the planned amount in texte_[1] and column 2 the actual one in texte_[0].
    // Columns 3 to 5 are the remarks, one index lower: column 4 leads to texte_[3]. Column 0 stays
    // with the account box.
    if (spalte == 1) ziel = texte_[1];
    if (spalte == 2) ziel = texte_[0];
    if (spalte >= 3 && spalte <= 5) ziel = texte_[spalte - 1];
    ziel->setFocus();
}

void Form29::nach_aenderung() {
    budgetgitter_fuellen();
    // Must come before the automatic store, which sets the flag back to true when it succeeds; in
    // the reverse order a stored plan would still count as not stored.
    gespeichert_ = false;
    budget_automatisch_speichern();
}

void Form29::budgeteintrag_aendern() {
    // Unless both amount boxes accept their input, nothing is changed and the typed values stay in
    // the panel.
    if (!grundlage::zahlboxen_genommen({texte_[1], texte_[0]})) return;
    // The members are filled by position: account, planned amount, actual amount, three remarks.
    // The planned amount is texte_[1], so the indexes do not run in order.
    const Budgeteingabe e{kombo1->currentText(),
                          grundlage::zahlbox_text(texte_[1]),
                          grundlage::zahlbox_text(texte_[0]),
                          texte_[2]->text(),
                          texte_[3]->text(),
                          texte_[4]->text()};
    Eintragsergebnis<BudgetSatz> abgelehnt;
    // The :: is needed: inside the class the bare name means this member function, which takes no
    // arguments.
    if (!::budgeteintrag_aendern(e, &abgelehnt)) {
        // Another workstation changed or deleted the entry in the month's file since the plan
        // was read: what was typed stays, unless the user asks for the entry as stored.
        grundlage::fremde_aenderung_melden(abgelehnt.ausgang, [this, &abgelehnt] {
            // The stored state replaces the entry in the plan first; the table and then the panel
            // are redrawn from it.
            budgeteintrag_wie_gespeichert(*abgelehnt.gespeichert);
            budgetgitter_fuellen();
            for (int i : budgeteintraege_suchen(abgelehnt.gespeichert->Konto)) budgeteintrag_anzeigen(i);
        });
        // Leaves before the fields are cleared and before nach_aenderung, so a refused change
        // neither alters gespeichert_ nor starts the automatic store.
        return;
    }
    {
        const QSignalBlocker sperre(kombo1);
        // The panel is emptied for the next entry, with the signal blocked so that the cleared
        // text starts no search.
        kombo1->setEditText(QString());
    }
    for (QLineEdit* t : texte_) t->clear();
    nach_aenderung();
}

void Form29::budget_vergleichen() {
    ::budget_vergleichen(monat(), jahr());
    nach_aenderung();
}

void Form29::gleichsetzen() {
    budget_gleichsetzen();
    nach_aenderung();
}

// Does not go through nach_aenderung: even with the automatic store switched on, the emptied plan
// is not written at once but at a later store.
void Form29::budget_loeschen() {
    if (meldung_zeigen(QStringLiteral("Wollen Sie alle Budget-Plan-Daten löschen ?"), MB_JANEIN + MB_FRAGE,
                       QStringLiteral("Budget löschen ?")) == ANTWORT_JA)
        budget_leeren();
    budgetgitter_fuellen();
    gespeichert_ = false;
}

void Form29::budget_automatisch_speichern() {
    // The value -1 means switched on. With another value the plan stays marked as not stored until
    // the user stores it or is asked on closing.
    if (Auto_Save != -1) return;
    QList<Eintragsausgang> abgelehnt;
    // Takes no month or year from the window, unlike the store button, which passes what the boxes
    // show. If it fails, gespeichert_ stays false and closing will ask.
    if (budget_in_zeitraum_speichern(&abgelehnt)) gespeichert_ = true;
    gespeichert_melden(abgelehnt);
}

void Form29::gespeichert_melden(const QList<Eintragsausgang>& abgelehnt) {
    // The plan is the file as it stands: the entries another workstation changed are shown as stored.
    budgetgitter_fuellen();
    auswahl_zeigen();
    // Reported after the redraw, so the table behind the message already shows the entries as they
    // are stored.
    grundlage::abgelehnte_aenderungen_melden(abgelehnt, QStringLiteral("Budget-Planung"));
}

// The question comes first because loading replaces the plan on the screen; any answer but yes
// leaves it alone.
void Form29::laden() {
    if (meldung_zeigen(QStringLiteral("Soll die bestehende Planung auf dem Bildschirm gelöscht werden ?"),
                       MB_JANEIN + MB_FRAGE, QStringLiteral("Überschreiben ?")) != ANTWORT_JA)
        return;
    // On failure the table, the selection and gespeichert_ are left untouched.
    if (!budget_monat_laden(monat(), jahr())) return;
    budgetgitter_fuellen();
    auswahl_zeigen();
    // The screen now shows what the file holds, so closing straight afterwards asks nothing.
    gespeichert_ = true;
}

void Form29::speichern() {
    // A path of blanks counts as no folder. The folder window is shown and the method ends without
    // storing, even if a folder was chosen there; the user has to store again.
    if (trimmen(Budget_Pfad).isEmpty()) {
        ModalerDialog = -1;
        fenster_zeigen(QStringLiteral("Form32"));
        ModalerDialog = 0;
        return;
    }
    // The file is looked for first: when there is none for this month, the overwrite question is
    // skipped.
    if (budgetdatei_vorhanden(monat(), jahr()) &&
        meldung_zeigen(QStringLiteral("Planung auf Platte überschreiben ?"), MB_JANEIN + MB_FRAGE,
                       QStringLiteral("Überschreiben ?")) != ANTWORT_JA)
        return;
    QList<Eintragsausgang> abgelehnt;
    // A failed store leaves gespeichert_ as it was, so unsaved changes still lead to the question
    // on closing.
    if (!budget_monat_speichern(monat(), jahr(), &abgelehnt)) return;
    gespeichert_ = true;
    gespeichert_melden(abgelehnt);
}

void Form29::drucken() {
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck der Budget-Planung ..."));
    // The heading of the printout is the month and year as the boxes show them, for example "Mai
    // 1999".
    budgetliste_drucken(ziel, Kombo2->currentText() + QLatin1Char(' ') + Kombo3->currentText());
}

void Form29::grafik() {
    // The button works as a switch: a second press hides the panel again.
    if (Panel3D3->isVisible()) {
        Panel3D3->hide();
        return;
    }
    // The sums are taken when the panel opens. A later change of the plan shows in the graph after
    // the panel has been hidden and opened again.
    const Budgetsummen s = budget_summen();
    bezeichnung3->setText(budgetbetrag(s.Soll.wert(), 0));
    bezeichnung4->setText(budgetbetrag(s.Ist.wert(), 0));
    // The cast holds because the constructor creates Graph1 as a Budgetgrafik; another widget
    // there would need a change here.
    static_cast<Budgetgrafik*>(Graph1)->werte_setzen(s.Soll.wert(), s.Ist.wert());
    Panel3D3->show();
    Panel3D3->raise();
}

void Form29::tabelle() {
    auto* f = new Form68(parentWidget());
    // The window deletes itself on closing, so no pointer to it is kept here.
    f->setAttribute(Qt::WA_DeleteOnClose);
    // Makes it a window of its own although it has a parent; without the flag it would be drawn
    // inside the parent. Set before show(), since changing the flags hides a visible widget.
    f->setWindowFlag(Qt::Window);
    f->show();
}

void Form29::dateien() {
    if (Panel3D2->isVisible()) {
        Panel3D2->hide();
        return;
    }
    // The list is read anew at each opening, so files added since then appear.
    File1->clear();
    // Without this check QDir would take an empty path as the current directory and list the files
    // found there.
    if (!trimmen(Budget_Pfad).isEmpty())
        File1->addItems(
            QDir(rechts_trimmen(Budget_Pfad)).entryList({QStringLiteral("*.bud")}, QDir::Files, QDir::Name));
    Panel3D2->show();
    Panel3D2->raise();
}

void Form29::auswahl_uebernehmen() {
    // While auswahl_zeigen sets the rows one by one, each change fires this handler. It would
    // write the half-set list back over the choice being shown.
    if (auswahl_wird_gesetzt_) return;
    // Stops at the shorter of the two, so neither the list nor Zeilen is read past its end.
    for (int z = 0; z < List1->count() && z < Budgetauswahl.Zeilen.size(); ++z)
        Budgetauswahl.Zeilen[z] = List1->item(z)->isSelected();
}

// The reverse of auswahl_uebernehmen: Budgetauswahl is shown in the list. Rows beyond the stored
// choice become unselected.
void Form29::auswahl_zeigen() {
    auswahl_wird_gesetzt_ = true;
    for (int z = 0; z < List1->count(); ++z)
        List1->item(z)->setSelected(z < Budgetauswahl.Zeilen.size() && Budgetauswahl.Zeilen[z]);
    auswahl_wird_gesetzt_ = false;
}

void Form29::resizeEvent(QResizeEvent* ereignis) {
    // The structure list takes the width beyond 8040 twips of a window wider than 8400,
    // else it is 1695 wide; the heights follow the window through the layout.
    if (!isMinimized()) List1->setFixedWidth(width() > 8400 / 15 ? width() - 8040 / 15 : 1695 / 15);
    QWidget::resizeEvent(ereignis);
}

// The function keys call the same methods as the buttons, with the same questions. A handled key
// ends here; others go on to QWidget.
void Form29::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    // Goes through closeEvent, so Escape also asks about a plan that is not stored.
    case Qt::Key_Escape: close(); return;
    case Qt::Key_Insert: grundlage::gitterauswahl_kopieren(gitter_); return;
    case Qt::Key_F2: budget_vergleichen(); return;
    case Qt::Key_F3: budgeteintrag_aendern(); return;
    case Qt::Key_F4: budget_loeschen(); return;
    case Qt::Key_F5: grafik(); return;
    case Qt::Key_F6: drucken(); return;
    case Qt::Key_F7: laden(); return;
    case Qt::Key_F8: speichern(); return;
    case Qt::Key_F9: tabelle(); return;
    default: QWidget::keyPressEvent(ereignis);
    }
}

void Form29::closeEvent(QCloseEvent* ereignis) {
    // Saved before the question, so the position is kept even when the window then stays open.
    grundlage::fenstergeometrie_sichern(this, QStringLiteral("Budget"));
    // The question is asked just for a plan that is not stored. With no, the window closes and the
    // changes since the last store are not written.
    if (!gespeichert_ && meldung_zeigen(QStringLiteral("Wollen Sie die BUDGET-Planung abspeichern ?"),
                                        MB_JANEIN + MB_FRAGE, QStringLiteral("Budget-Planung")) == ANTWORT_JA) {
        // Without a budget folder the folder window is shown first; the plan stays open.
        if (trimmen(Budget_Pfad).isEmpty()) {
            speichern();
            // speichern() has shown the folder window and stored nothing, so accepting the event
            // here would lose the plan.
            ereignis->ignore();
            return;
        }
        warten_beginnen();
        QList<Eintragsausgang> abgelehnt;
        const bool ok = budget_in_zeitraum_speichern(&abgelehnt);
        // The waiting state ends before messages about refused entries appear and before a failure
        // returns, so it is not left switched on.
        warten_beenden();
        if (ok) gespeichert_melden(abgelehnt);
        // Not stored (reported, or refused at the question): the window stays open.
        if (!ok) {
            ereignis->ignore();
            return;
        }
        // The flag is brought in line with the file, so that a further close of the same window
        // would not ask again.
        gespeichert_ = true;
    }
    ereignis->accept();
}

}  // namespace planung
