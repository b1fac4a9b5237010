/*
 * Closes months of the open year and shows the month tables of three years, one page per year with
 * a twelve-month grid and a one-row year grid. The pages are all filled through the one global
 * Monatstabelle: monatsabschluss_lesen() loads a year into it and monatstabelle_zeigen() copies it
 * to a page, so it need not hold the year that is visible. Calculating refills page 0 only, while
 * seite_ remembers the page shown for printing and copying. An event filter on the window and its
 * children turns keys into the button actions and the copy.
 */
#include "closing/windows/Form6.h"

#include "accounts/kontoauswahl.h"
#include "accounts/windows/kontenfensterkit.h"
#include "closing/monatsabschluss_druck.h"
#include "foundation/windows/ansichtshilfe.h"
#include "books/buecherdateien.h"
#include "foundation/windows/gitter.h"
#include "closing/monatsabschluss.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "printing/druckmodul.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace abschluss {

namespace {

// Shared by the month grid and the year grid below it, so that the columns of both line up.
const int MONATSSPALTEN[6] = {1000, 1700, 1700, 1700, 1700, 1300};

QString monatsbetrag(double wert) { return betrag_formatieren(wert, 0, 0, -1, 2); }

// The open year and the two before it in the year list (counted back where the list ends).
QStringList drei_jahre() {
    const QString offen = aktuelles_jahr();
    QStringList jahre{offen};
    // The global list is used if it is already filled; otherwise it is built here for this call
    // only and not stored in Jahresliste.
    const QStringList liste = Jahresliste.isEmpty() ? jahresliste_bilden() : Jahresliste;
    const qsizetype i = liste.indexOf(offen);
    // The list is walked backwards from the open year. With 1997, 1998, 1999 and 1999 open, i is 2
    // and both earlier years come from the list. With only 1998 and 1999, i is 1, so k = 2 falls
    // to the calculation 1999 - 2 = 1997. If the open year is not listed, i is -1 and both are
    // calculated.
    for (int k = 1; k <= 2; ++k) {
        if (i >= k)
            jahre << liste.at(i - k);
        else
            jahre << QString::number(offen.toInt() - k);
    }
    return jahre;
}

}  // namespace

Form6::Form6(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Monatsabschluß"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(pixel_aus_twips(10830), pixel_aus_twips(6045));
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* bar = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    befehl6 = grundlage::dialogknopf(leiste, QStringLiteral("befehl6"), QStringLiteral("i_abbrec"),
                                     QStringLiteral("Abbrechen"));
    befehl1 = grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_berech"),
                                     QStringLiteral("Berechnen"));
    befehl5 = grundlage::dialogknopf(leiste, QStringLiteral("befehl5"), QStringLiteral("i_alle_e"),
                                     QStringLiteral("Alle erst."));
    befehl7 = grundlage::dialogknopf(leiste, QStringLiteral("befehl7"), QStringLiteral("i_tabell"),
                                     QStringLiteral("Tabelle"));
    befehl4 =
        grundlage::dialogknopf(leiste, QStringLiteral("befehl4"), QStringLiteral("i_grafik"), QStringLiteral("Grafik"));
    befehl3 = grundlage::dialogknopf(leiste, QStringLiteral("befehl3"), QStringLiteral("i_drucke"),
                                     QStringLiteral("Drucken"));
    befehl2 =
        grundlage::dialogknopf(leiste, QStringLiteral("befehl2"), QStringLiteral("i_load"), QStringLiteral("Laden"));
    // This order decides how the buttons stand in the bar; it does not follow their numbers.
    for (QPushButton* k : {befehl6, befehl1, befehl5, befehl7, befehl4, befehl3, befehl2}) bar->addWidget(k);
    bar->addStretch(1);
    connect(befehl6, &QPushButton::clicked, this, &QWidget::close);
    connect(befehl1, &QPushButton::clicked, this, &Form6::berechnen);
    connect(befehl5, &QPushButton::clicked, this, &Form6::alle_erstellen);
    // This action and the graph below exist only as lambdas, which is why the key handler clicks
    // these two buttons instead of calling a method.
    connect(befehl7, &QPushButton::clicked, this, [] { fenster_zeigen(QStringLiteral("Form66")); });
    connect(befehl4, &QPushButton::clicked, this, [] { fenster_zeigen(QStringLiteral("Form25")); });
    connect(befehl3, &QPushButton::clicked, this, &Form6::drucken);
    connect(befehl2, &QPushButton::clicked, this, &Form6::laden);
    const struct {
        QPushButton* k;
        const char *status, *hilfe;
    } hilfen[] = {
        {befehl6, "Der Monatsabschluß wird verlassen ...", ""},
        {befehl1, "Es wird ein Monatsabschluß durchgeführt ...", "Monatsabschluß"},
        {befehl5, "alle Monate werden der Reihe nach abgeschlossen ...", "Berechnen"},
        {befehl7, "Eine Gesamtliste der Monate und Konten wird ausgegeben ...", "Liste"},
        {befehl4, "Die einzelnen Monate werden grafisch dargestellt ...", "Grafik"},
        {befehl3, "Der Monatsabschluß wird ausgedruckt ...", "Drucken"},
        {befehl2, "Es wird ein Monatsabschluß zum Ansehen geladen ...", "Laden"},
    };
    // The table holds plain char literals with umlauts, hence the conversion from UTF-8. An empty
    // second text means that the button has no help entry.
    for (const auto& h : hilfen)
        grundlage::statushilfe_anbinden(h.k, QString::fromUtf8(h.status), QString::fromUtf8(h.hilfe));

    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    auto* ssp1 = new QLabel(QStringLiteral("Liste"), this);
    ssp1->setObjectName(QStringLiteral("SSPanel1"));
    links->addWidget(ssp1);
    Outline1 = new QListWidget(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    Outline1->setFixedWidth(pixel_aus_twips(855));
    links->addWidget(Outline1, 1);
    mitte->addLayout(links);
    auto* rechts = new QVBoxLayout;
    auto* ssp2 = new QLabel(QStringLiteral("Jahr"), this);
    ssp2->setObjectName(QStringLiteral("SSPanel2"));
    rechts->addWidget(ssp2);
    const QStringList kopf = {QStringLiteral("Monat"),
                              QStringLiteral("Summe Soll  (Aufw.)"),
                              QStringLiteral("Summe Haben (Erträge)"),
                              QStringLiteral("Saldo Soll  (Verlust)"),
                              QStringLiteral("Saldo Haben (Gewinn)"),
                              QStringLiteral("Datum")};
    const std::initializer_list<Qt::Alignment> ausrichtung = {Qt::AlignLeft,  Qt::AlignRight, Qt::AlignRight,
                                                              Qt::AlignRight, Qt::AlignRight, Qt::AlignHCenter};
    // The array behind this initializer list lives as long as breiten itself, so it can be used in
    // each pass of the loop.
    const auto breiten = {MONATSSPALTEN[0], MONATSSPALTEN[1], MONATSSPALTEN[2],
                          MONATSSPALTEN[3], MONATSSPALTEN[4], MONATSSPALTEN[5]};
    // Page k owns the grids 2k (months) and 2k + 1 (year): page 0 has 0 and 1, page 1 has 2 and 3,
    // page 2 has 4 and 5. The other methods compute grid numbers by the same rule.
    for (int k = 0; k < 3; ++k) {
        QWidget* seite = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(%1)").arg(k));
        auto* l = new QVBoxLayout(seite);
        auto* titel = new QLabel(QStringLiteral("Jahr:"), seite);
        titel->setObjectName(QStringLiteral("Bezeichnung%1").arg(k + 1));
        QFont f = titel->font();
        f.setPointSize(12);
        f.setBold(true);
        titel->setFont(f);
        titel->setAlignment(Qt::AlignHCenter);
        l->addWidget(titel);
        // Thirteen rows: the headings in row 0 and the months in rows 1 to 12, so a row number is
        // also the month number.
        grundlage::Gitter* monate = grundlage::ansichtsgitter_anlegen(seite, QStringLiteral("Gitter(%1)").arg(2 * k),
                                                                      13, breiten, ausrichtung, Gitter_Monat != 0);
        grundlage::Gitter* jahr = grundlage::ansichtsgitter_anlegen(seite, QStringLiteral("Gitter(%1)").arg(2 * k + 1),
                                                                    1, breiten, ausrichtung, Gitter_Monat != 0);
        monate->setRowHeight(0, pixel_aus_twips(500));
        for (int s = 0; s < 6; ++s) monate->item(0, s)->setText(kopf.at(s));
        // Just high enough for the single year row and a few pixels of frame, which leaves the
        // remaining height to the months.
        jahr->setFixedHeight(pixel_aus_twips(285) + 4);
        l->addWidget(monate, 1);
        l->addWidget(jahr);
        Pic_Kenn[size_t(k)] = seite;
        Bezeichnung_[size_t(k)] = titel;
        Gitter_[size_t(2 * k)] = monate;
        Gitter_[size_t(2 * k + 1)] = jahr;
        rechts->addWidget(seite, 1);
        for (grundlage::Gitter* g : {monate, jahr}) {
            // The number is captured by value, since k and g are gone or changed by the time of a
            // double click.
            const int nummer = g == monate ? 2 * k : 2 * k + 1;
            connect(g, &QTableWidget::cellDoubleClicked, this,
                    [this, nummer](int zeile, int) { gitter_doppelklick(nummer, zeile); });
        }
    }
    mitte->addLayout(rechts, 1);
    spalte->addLayout(mitte, 1);

    // Load.
    if (Monatsnamen.value(1).isEmpty()) monatsnamen_vorbelegen();
    grundlage::fensterlage_anwenden(this, QStringLiteral("Monatsabschluß"));
    statuszeile_setzen(QStringLiteral("Monatsabschluß ") + aktuelles_jahr(), QString());
    // Has to be set before monatstabelle_zeigen() runs, which takes the year of the page from this
    // list.
    jahre_ = drei_jahre();
    Outline1->addItems(jahre_);
    Outline1->setCurrentRow(0);
    // The two earlier years stay hidden and unfilled until seite_waehlen() reads them on a click.
    for (int k = 1; k < 3; ++k) Pic_Kenn[size_t(k)]->hide();
    // itemClicked answers to the mouse only, so moving through the list with the arrow keys does
    // not change the page.
    connect(Outline1, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { seite_waehlen(Outline1->row(e)); });
    monatstabelle_zeigen(0);
    // The window sees the keys before its controls.
    installEventFilter(this);
    // findChildren() returns the widgets that exist at this moment, so this must come after the
    // whole window is built; a control added later would need its own filter.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Loads the page's year into Monatstabelle and copies it to the two grids, whether or not the page
// is visible. A failed read returns before anything is changed, so the page keeps its former
// contents.
void Form6::monatstabelle_zeigen(int seite) {
    if (seite < 0 || seite > 2) return;
    if (!monatsabschluss_lesen(jahre_.at(seite), seite == 0 ? 0 : -1)) return;
    Bezeichnung_[size_t(seite)]->setText(QStringLiteral("Jahr: ") + jahre_.at(seite));
    grundlage::Gitter* monate = Gitter_[size_t(2 * seite)];
    for (int m = 1; m <= 12; ++m) {
        const MonatsabschlussSatz& z = Monatstabelle[size_t(m)];
        const QString texte[6] = {Monatsnamen.value(m),      monatsbetrag(z.SummeSoll),  monatsbetrag(z.SummeHaben),
                                  monatsbetrag(z.SaldoSoll), monatsbetrag(z.SaldoHaben), z.Datum};
        for (int s = 0; s < 6; ++s) monate->item(m, s)->setText(texte[s]);
    }
    // Entry 0 of the table is the whole year, entries 1 to 12 are the months.
    const MonatsabschlussSatz& j = Monatstabelle[0];
    const QString jahr[4] = {monatsbetrag(j.SummeSoll), monatsbetrag(j.SummeHaben), monatsbetrag(j.SaldoSoll),
                             monatsbetrag(j.SaldoHaben)};
    // jahr counts from 0 but belongs in columns 1 to 4, hence s - 1; the month and date columns of
    // the year grid are not written.
    for (int s = 1; s <= 4; ++s) Gitter_[size_t(2 * seite + 1)]->item(0, s)->setText(jahr[s - 1]);
}

void Form6::seite_waehlen(int seite) {
    if (seite < 0 || seite > 2) return;
    monatstabelle_zeigen(seite);
    for (QWidget* p : Pic_Kenn) p->hide();
    Pic_Kenn[size_t(seite)]->show();
    // drucken() and kopieren() work on this page, so it has to change together with the visible
    // one.
    seite_ = seite;
}

void Form6::berechnen() {
    // Asked before the wait state begins, so that the selection is not made under it.
    const int16_t monat = konten::monat_waehlen();
    warten_beginnen();
    std::vector<Abschlussperiode> perioden;
    // A result outside 1..12 adds no month, and then only the year is calculated. For March the
    // list holds two periods, month 3 and the year as 0.
    if (monat >= 1 && monat <= 12) perioden.push_back({monatsblatt_name(monat), monat});
    // The year row and the year sheet are always brought up to date.
    perioden.push_back({QStringLiteral("GUV"), 0});
    monatsabschluesse_rechnen(perioden);
    // The calculation concerns the open year, so page 0 is refilled even if another page is
    // showing; the visible page does not change.
    monatstabelle_zeigen(0);
    update();
    warten_beenden();
}

void Form6::alle_erstellen() {
    warten_beginnen();
    std::vector<Abschlussperiode> perioden;
    // Twelve months in order and then the year, thirteen periods handed over in one run.
    for (int m = 1; m <= 12; ++m) perioden.push_back({monatsblatt_name(m), m});
    perioden.push_back({QStringLiteral("GUV"), 0});
    // The callback lets page 0 be refilled from within the run; it ignores the number it is given.
    // The call after the run shows the final state, including the year row.
    monatsabschluesse_rechnen(perioden, [this](int) { monatstabelle_zeigen(0); });
    monatstabelle_zeigen(0);
    update();
    warten_beenden();
}

// Form17 is opened by name without arguments, so the kind of statement and the sheet name are
// passed in globals and have to be set before it opens.
void Form6::blatt_zeigen(const QString& name) {
    Auszugsart = 2;
    Blattname = name;
    fenster_zeigen(QStringLiteral("Form17"));
}

void Form6::laden() {
    const int16_t monat = konten::monat_waehlen();
    // Any result outside 1..12 opens the year sheet instead of a month.
    blatt_zeigen(monat >= 1 && monat <= 12 ? monatsblatt_name(monat) : QStringLiteral("GuV"));
}

// Only grids 0 and 1, those of the open year, react; double clicks on the pages of earlier years
// do nothing. Row 0 of the month grid is the heading and is left out, while the year grid has a
// single row and needs no check.
void Form6::gitter_doppelklick(int gitter, int zeile) {
    if (gitter == 0 && zeile >= 1 && zeile <= 12) blatt_zeigen(monatsblatt_name(zeile));
    if (gitter == 1) blatt_zeigen(QStringLiteral("GuV"));
}

void Form6::drucken() {
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck der Monatsaufstellung ..."));
    // The statement prints the page shown, titled with its year: its rows are read anew,
    // since a closing may have filled the table with the open year's rows meanwhile.
    monatsabschluss_lesen(jahre_.at(seite_), 0);
    // Only the target is passed on; the rows to print were put into Monatstabelle by the read just
    // before, so the two calls belong together in this order.
    monatsaufstellung_drucken(ziel);
}

void Form6::kopieren() {
    grundlage::gitterauswahl_kopieren(Gitter_[size_t(2 * seite_)]);
    funktion_fehlt_anzeigen();
}

// Returning true consumes the key, so the focused list, grid or button does not also act on it.
// Everything else passes through unchanged.
bool Form6::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(ereignis)->key()) {
        case Qt::Key_Escape: close(); return true;
        case Qt::Key_F2: berechnen(); return true;
        case Qt::Key_F3: alle_erstellen(); return true;
        case Qt::Key_F4: befehl7->click(); return true;
        case Qt::Key_F5: befehl4->click(); return true;
        case Qt::Key_F6: drucken(); return true;
        case Qt::Key_F7: laden(); return true;
        case Qt::Key_Insert: kopieren(); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(ziel, ereignis);
}

void Form6::closeEvent(QCloseEvent* ereignis) {
    // Must be the same name the constructor gives to fensterlage_anwenden().
    grundlage::fensterlage_sichern(this, QStringLiteral("Monatsabschluß"));
    QWidget::closeEvent(ereignis);
}

}  // namespace abschluss
