/*
 * Shows the balance sheet ratios on six pages built from one table of field names and captions.
 * Each value travels from the global Kennzahlenwerte through kennzahlen_auswerten to a label found
 * by its object name. The order of the three display methods matters: kennzahlen_allgemein_zeigen
 * has the figures computed for the period and stores profit and new equity in Kennzahlenwerte, and
 * rentabilitaet_zeigen and liquiditaet_zeigen read that record afterwards. Choosing a period runs
 * all three again. The old equity can be overwritten by hand, which changes the shared record
 * itself.
 */
#include "closing/windows/Form49.h"

#include "books/jahreskopf.h"
#include "books/windows/fenster_schliessen.h"
#include "closing/bilanzkennzahlen.h"
#include "closing/windows/auswertungshilfe.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/formate.h"
#include "foundation/windows/diagramm.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace abschluss {

namespace {
// The panels of each page with the label beside them; an empty name is a heading row.
struct Feldzeile {
    // Becomes the object name of the value label and is the key by which feld() finds it, so it
    // must be unique in the window. It is read as Latin-1, the caption as UTF-8.
    const char* name;
    const char* beschriftung;
};
// The outer index is the page number, shared with Pic_Kenn and the titles given to
// gliederung_anbinden. The order inside a page is the grid row, and the constructor relies on it
// for the old equity.
const std::array<std::vector<Feldzeile>, 6> KENNZAHLENSEITEN = {{
    {{"bezeichnung8", "Summe AKTIV-Konten"},
     {"bezeichnung9", "Summe PASSIV-Konten"},
     {"bezeichnung10", "Gewinn"},
     {"bezeichnung11", "Verlust"},
     {"bezeichnung6", "altes Eigenkapital"},
     {"bezeichnung12", "neues Eigenkapital"}},
    {{"bezeichnung13", "%"}},
    {{"Panel11", "altes Eigenkapital"},
     {"Panel12", "neues Eigenkapital"},
     {"Panel13", "Gewinn/Verlust"},
     {"Panel14", "kurzfr. Fremdkapital"},
     {"Panel15", "langfr. Fremdkapital"},
     {"Panel16", "Eigenkapital-Rent."},
     {"Panel17", "Gesamt-Kapital-Rent. (kurzfr.)"},
     {"Panel18", "Gesamt-Kapital-Rent. (langfr.)"},
     {"Panel19", "Gesamt-Kapital-Rent. (alle Verb.)"},
     {"Panel20", "Verschuldungsgrad= Fremdkapital / Eigenkapital"}},
    {{"Panel1", "Erträge"}, {"Panel2", "- Aufwendungen"}, {"Panel3", "einf. Cash Flow"}},
    {{"bezeichnung16", "Ertrag"}, {"bezeichnung17", "Aufwand"}, {"bezeichnung19", "%"}},
    {{"Panel21", "kurzfr. Forderungen"},
     {"Panel22", "langfr. Forderungen"},
     {"Panel23", "Bank"},
     {"Panel24", "Kasse"},
     {"Panel25", "kurzfr. Verbindlichkeiten"},
     {"Panel26", "langfr. Verbindlichkeiten"},
     {"Panel27", "liquide Mittel = Bargeld + Bank"},
     {"Panel28", "Liquidität 1. Grades = liquide Mittel /                                       kurzfr. Verb."},
     {"Panel29",
      "Liquidität 2. Grades = liquide Mittel + kurzfr. Forderungen /                                               "
      "kurzfr. Verb."},
     {"Panel30", ""},
     {"Panel31", ""}},
}};
}  // namespace

Form49::Form49(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form49"));
    setWindowTitle(QStringLiteral("Bilanzkennzahlen"));
    buecher::andere_fenster_schliessen(49);
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* bar = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    auto* befehl1 = grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_abbrec"),
                                           QStringLiteral("Abbrechen"));
    auto* befehl2 =
        grundlage::dialogknopf(leiste, QStringLiteral("befehl2"), QStringLiteral("i_nadel"), QStringLiteral("nadeln"));
    bar->addWidget(befehl1);
    bar->addWidget(befehl2);
    auto* monat = new QLabel(QStringLiteral("Monat"), leiste);
    monat->setObjectName(QStringLiteral("Label37"));
    bar->addWidget(monat);
    Combo1 = new QComboBox(leiste);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Entry 0 is the whole year, so the index of each later entry equals its month number and can
    // be passed on as the period.
    Combo1->addItem(QStringLiteral("komplettes Jahr"));
    for (int m = 1; m <= 12; ++m) Combo1->addItem(Monatsnamen.value(m));
    bar->addWidget(Combo1);
    bar->addStretch(1);
    connect(befehl1, &QPushButton::clicked, this, &QWidget::close);
    // Once the window is kept on top the button hides itself, so it works a single time per
    // window.
    connect(befehl2, &QPushButton::clicked, this, [this, befehl2] {
        grundlage::fenster_obenhalten(this);
        befehl2->hide();
    });
    grundlage::statushilfe_anbinden(befehl1, QStringLiteral("Die Bilanzkennzahlen werden verlassen ..."), QString());
    grundlage::statuszeile_leeren_anbinden(leiste);
    grundlage::statuszeile_leeren_anbinden(this);

    auto* titel = new QLabel(QStringLiteral("Kennzahlen"), this);
    titel->setObjectName(QStringLiteral("SSPanel1"));
    spalte->addWidget(titel);
    auto* mitte = new QHBoxLayout;
    Outline1 = new QListWidget(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    Outline1->setMaximumWidth(pixel_aus_twips(1800));
    mitte->addWidget(Outline1);
    QList<QWidget*> seiten;
    for (int i = 0; i < 6; ++i) {
        QWidget* seite = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(%1)").arg(i));
        auto* raster = new QGridLayout(seite);
        int zeile = 0;
        for (const Feldzeile& f : KENNZAHLENSEITEN[size_t(i)]) {
            auto* l = new QLabel(QString::fromUtf8(f.beschriftung), seite);
            raster->addWidget(l, zeile, 0);
            raster->addWidget(anzeigefeld(seite, QString::fromLatin1(f.name)), zeile, 1);
            // The four return ratios are percentages.
            const QString name = QString::fromLatin1(f.name);
            // Compared as text: "Panel2" and "Panel20" sort after "Panel19", "Panel1" before
            // "Panel16", and the lower-case names after all of them, so just the four intended
            // fields match.
            if (name >= QLatin1String("Panel16") && name <= QLatin1String("Panel19"))
                raster->addWidget(new QLabel(QStringLiteral("%"), seite), zeile, 2);
            ++zeile;
            // Keeps the caption, not the value field, so that kennzahlen_allgemein_zeigen can grey
            // out whichever of the two words does not apply. The string_view makes this a
            // comparison of text instead of pointers.
            if (f.name == std::string_view("bezeichnung10")) gewinn_ = l;
            if (f.name == std::string_view("bezeichnung11")) verlust_ = l;
        }
        if (i == 0) {
            auto* befehl4 = new QPushButton(QStringLiteral("Ä"), seite);
            befehl4->setObjectName(QStringLiteral("befehl4"));
            Text1 = new QLineEdit(seite);
            Text1->setObjectName(QStringLiteral("Text1"));
            // Being hidden also means that no edit is under way; eigenkapital_uebernehmen tests
            // exactly this.
            Text1->hide();
            // The old equity is an amount of the books, kept to the cent.
            grundlage::zahlbox_einrichten(Text1, grundlage::centregel());
            grundlage::eingabetaste_anbinden(Text1);
            Text1->installEventFilter(this);
            // Row 4 is the row of "altes Eigenkapital" in the table of page 0. Inserting a row
            // above it there means changing this number too.
            raster->addWidget(befehl4, 4, 2);
            raster->addWidget(Text1, 4, 3);
            connect(befehl4, &QPushButton::clicked, this, [this] { eigenkapital_bearbeiten(); });
        }
        if (i == 2) {
            bild1 = new grundlage::Diagramm(seite, QStringLiteral("bild1"));
            bild1->doppelklick_schaltet_art(false);
            bild1->art_setzen(2);
            // After the loop zeile is the first free row, so the diagram sits below the ten value
            // rows and spans caption and value.
            raster->addWidget(bild1, zeile, 0, 1, 2);
        }
        // An empty row below the content takes up the spare height; otherwise the value rows would
        // be spread over the page.
        raster->setRowStretch(zeile + 1, 1);
        Pic_Kenn[size_t(i)] = seite;
        seiten << seite;
        mitte->addWidget(seite, 1);
    }
    spalte->addLayout(mitte, 1);
    grundlage::gliederung_anbinden(
        Outline1,
        {QStringLiteral("Allgemein"), QStringLiteral("einf. Rentabilität"), QStringLiteral("Rentabilität"),
         QStringLiteral("Cash Flow"), QStringLiteral("Wirtschaftlichkeit"), QStringLiteral("Liquidität")},
        seiten);
    grundlage::fenster_positionieren(this, 1, 0);
    Combo1->setCurrentIndex(0);
    // Must run before the two calls that follow, because it computes the figures they show. All
    // pages exist by now, which the label lookups and bild1 need.
    kennzahlen_allgemein_zeigen(0);
    rentabilitaet_zeigen();
    liquiditaet_zeigen();
    // activated reports only a choice made by the user, so the setCurrentIndex call in
    // periode_waehlen does not lead back into it.
    connect(Combo1, &QComboBox::activated, this, [this](int i) { periode_waehlen(i); });
}

// Searches the whole widget tree below the window and gives null for an unknown name. setzen
// tolerates that, whereas the direct clear() calls need the name to exist in the table.
QLabel* Form49::feld(const QString& name) const { return findChild<QLabel*>(name); }

// Writes either an amount of money or, with betrag false, a plain ratio with its own formatting.
// null_zeigen is handed on in both cases to control how a zero appears.
void Form49::setzen(const QString& name, double wert, bool betrag, bool null_zeigen) {
    QLabel* l = feld(name);
    if (!l) return;
    l->setText(betrag ? betrag_anzeige(wert, null_zeigen) : betrag_formatieren(wert, 0, null_zeigen ? -1 : 0, 0, 2));
}

// Period 0 is the whole year, 1 to 12 a month. On failure it returns before touching a label or
// the record, so the earlier display remains.
void Form49::kennzahlen_allgemein_zeigen(int16_t periode) {
    // Figures that could not be computed (said, naming the file) are not shown.
    if (!bilanzkennzahlen_rechnen(periode)) return;
    KennzahlenwerteSatz& w = Kennzahlenwerte;
    const Kennzahlenauswertung a = kennzahlen_auswerten(w);
    setzen(QStringLiteral("bezeichnung8"), w.Summe_Aktiv, true, true);
    setzen(QStringLiteral("bezeichnung9"), w.Summe_Passiv, true, true);
    // Stored in the shared record because rentabilitaet_zeigen reads profit and new equity from
    // there and does not take them from its own evaluation.
    w.Gewinn_Verlust = a.Gewinn_Verlust;
    // Assets of 120000 against liabilities of 100000 count as profit. Equal sums fall on the loss
    // side, since the comparison is strict.
    const bool gewinn = w.Summe_Aktiv > w.Summe_Passiv;
    setzen(gewinn ? QStringLiteral("bezeichnung10") : QStringLiteral("bezeichnung11"), w.Gewinn_Verlust, true);
    gewinn_->setEnabled(gewinn);
    verlust_->setEnabled(!gewinn);
    setzen(QStringLiteral("bezeichnung6"), w.Altes_Eigenkapital, true);
    w.Neues_Eigenkapital = a.Neues_Eigenkapital;
    setzen(QStringLiteral("bezeichnung12"), w.Neues_Eigenkapital, true);
    // A ratio without a divisor (no old equity, no expenses) stays empty.
    const auto verhaeltnis = [this](const QString& name, const std::optional<double>& r) {
        // Clearing matters when the period changes: otherwise the ratio of the period shown before
        // would remain.
        if (r)
            setzen(name, *r, false);
        else
            feld(name)->clear();
    };
    verhaeltnis(QStringLiteral("bezeichnung13"), a.Einfache_Rentabilitaet);
    setzen(QStringLiteral("bezeichnung16"), w.Ertraege, true);
    setzen(QStringLiteral("bezeichnung17"), w.Aufwendungen, true);
    verhaeltnis(QStringLiteral("bezeichnung19"), a.Wirtschaftlichkeit);
    setzen(QStringLiteral("Panel1"), w.Ertraege, true);
    setzen(QStringLiteral("Panel2"), w.Aufwendungen, true);
    setzen(QStringLiteral("Panel3"), a.Cash_Flow, true);
}

void Form49::rentabilitaet_zeigen() {
    KennzahlenwerteSatz& w = Kennzahlenwerte;
    // The absolute values are written back before the evaluation, so the ratios are computed with
    // positive liabilities. Repeating this on every call changes nothing further.
    w.Verbindlichkeiten_kurz = std::fabs(w.Verbindlichkeiten_kurz);
    w.Verbindlichkeiten_lang = std::fabs(w.Verbindlichkeiten_lang);
    const Kennzahlenauswertung a = kennzahlen_auswerten(w);
    setzen(QStringLiteral("Panel11"), w.Altes_Eigenkapital, true);
    setzen(QStringLiteral("Panel12"), w.Neues_Eigenkapital, true);
    setzen(QStringLiteral("Panel13"), w.Gewinn_Verlust, true);
    setzen(QStringLiteral("Panel14"), w.Verbindlichkeiten_kurz, true);
    setzen(QStringLiteral("Panel15"), w.Verbindlichkeiten_lang, true);
    QList<double> balken;
    for (int k = 0; k < 4; ++k) {
        const QString name = QStringLiteral("Panel%1").arg(16 + k);
        const std::optional<double>& r = a.Rentabilitaet[size_t(k)];
        if (r)
            setzen(name, *r, false);
        else
            feld(name)->clear();
        // A ratio that cannot be computed still needs its place in the series, or the later bars
        // would slip under the wrong caption. It is drawn as 0 while its label stays blank.
        balken << r.value_or(0);
    }
    if (a.Verschuldungsgrad)
        setzen(QStringLiteral("Panel20"), *a.Verschuldungsgrad, false);
    else
        feld(QStringLiteral("Panel20"))->clear();
    // The four bars from a centre line, the longest at nine tenths of the half width.
    grundlage::Diagrammdaten d;
    d.Beschriftungen = {QStringLiteral("Eigenkapital-Rent."), QStringLiteral("Gesamt-Kapital-Rent. (kurzfr.)"),
                        QStringLiteral("Gesamt-Kapital-Rent. (langfr.)"),
                        QStringLiteral("Gesamt-Kapital-Rent. (alle Verb.)")};
    d.Reihen = {balken};
    d.Farben = {QColor(Qt::black)};
    // A scale of 18 gives 18 / 0.9 = 20 and thus a range from -20 to 20, in which a bar of 18
    // covers nine tenths of its half. The symmetric range keeps zero in the middle for negative
    // returns.
    const double m = rentabilitaet_skala(a) / 0.9;
    d.Wertebereich = std::pair{-m, m};
    bild1->zeichnen(d);
}

void Form49::liquiditaet_zeigen() {
    const KennzahlenwerteSatz& w = Kennzahlenwerte;
    const Kennzahlenauswertung a = kennzahlen_auswerten(w);
    // The signs are dropped in local copies only, so the shared record keeps its values here.
    const double fk = std::fabs(w.Forderungen_kurz), fl = std::fabs(w.Forderungen_lang), b = std::fabs(w.Bank),
                 k = std::fabs(w.Kasse), vkk = std::fabs(w.Verbindlichkeiten_kurz),
                 vkl = std::fabs(w.Verbindlichkeiten_lang);
    const std::pair<const char*, double> betraege[] = {
        {"Panel21", fk},       {"Panel22", fl},  {"Panel23", b},     {"Panel24", k},
        {"Panel25", vkk},      {"Panel26", vkl}, {"Panel27", k + b}, {"Panel30", fk + fl + b + k},
        {"Panel31", vkk + vkl}};
    // Three fields are sums. With fk = 500, fl = 200, b = 800 and k = 100, Panel27 shows 900 and
    // Panel30 shows 1600; Panel31 adds both kinds of liabilities.
    for (const auto& [name, wert] : betraege) setzen(QString::fromLatin1(name), wert, true);
    // Without short-term liabilities both ratios keep what they showed.
    if (a.Liquiditaet1) setzen(QStringLiteral("Panel28"), *a.Liquiditaet1, false);
    if (a.Liquiditaet2) setzen(QStringLiteral("Panel29"), *a.Liquiditaet2, false);
}

void Form49::kennzahlenseite_zeigen(int seite) {
    // Only moves the selection in the list; a number outside 0 to 5 is ignored.
    if (seite >= 0 && seite < 6) Outline1->setCurrentRow(seite);
}

// Serves the combo box as well as direct calls, hence the range check and the setting of the
// index, which for a user's choice is already right.
void Form49::periode_waehlen(int periode) {
    if (periode < 0 || periode > 12) return;
    Combo1->setCurrentIndex(periode);
    kennzahlen_allgemein_zeigen(int16_t(periode));
    rentabilitaet_zeigen();
    liquiditaet_zeigen();
}

// The field must receive the focus, because losing it is what later triggers
// eigenkapital_uebernehmen.
void Form49::eigenkapital_bearbeiten() {
    Text1->setText(zahl_text(Kennzahlenwerte.Altes_Eigenkapital));
    Text1->show();
    Text1->setFocus();
}

void Form49::eigenkapital_uebernehmen() {
    // Hiding the focused field below can itself cause a FocusOut and so a second call through
    // eventFilter. That call ends here, as does one without an edit under way.
    if (Text1->isHidden()) return;
    // A text that is no number stays as typed, its words beside it; the equity stays.
    const Zahlbefund b = grundlage::zahlbox_lesen(Text1);
    if (!b.genommen()) {
        grundlage::zahlgrund_zeigen(Text1, b.grund);
        return;
    }
    Kennzahlenwerte.Altes_Eigenkapital = b.wert;
    Text1->hide();
    // Recomputes for the whole year, after the new equity has been stored in the record.
    kennzahlen_allgemein_zeigen(0);
}

bool Form49::eventFilter(QObject* ziel, QEvent* ereignis) {
    // The event is passed on afterwards, since the line edit needs its own FocusOut handling as
    // well.
    if (ziel == Text1 && ereignis->type() == QEvent::FocusOut) eigenkapital_uebernehmen();
    return QWidget::eventFilter(ziel, ereignis);
}

// Receives the keys that the focused child leaves unhandled, as Qt passes these up to the parent.
void Form49::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

}  // namespace abschluss
