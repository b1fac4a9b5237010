/*
 * Edits the global BabTabelle through a grid and an input area below it. Adding, changing,
 * computing and loading work on BabTabelle, after which bab_anzeigen redraws the grid from it; the
 * grid itself is not read back as data. The chosen row is handed to wahl_ by its contents, and its
 * place in the table is looked up again before use. The mode of each factor column is held twice,
 * in its radio buttons and in modus_, and modus_ is what goes into the row, so the two have to be
 * changed together.
 */
#include "closing/windows/Form116.h"

#include "books/buchen.h"
#include "closing/bab.h"
#include "closing/schlusssalden.h"
#include "closing/windows/auswertungshilfe.h"
#include "foundation/dateidienste.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/formate.h"
#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace abschluss {

namespace {
const QString FENSTERNAME_BAB = QStringLiteral("BAB");
// Grid rows 0 to 4 are headings, so table row i, counted from 1, stands in grid row i + 4.
// bab_anzeigen and zeile_waehlen write this offset as plain numbers and must follow a change here.
constexpr int KOPFZEILEN = 5;
const char* const KOPF[KOPFZEILEN][10] = {
    {"RK I", "", "", "", "Abgrenzungsrechnung", "", "", "", "KuL", ""},
    {"", "", "", "", "Unternehmensbezogen", "", "Kostenrechn.Korr.", "", "", ""},
    {"", "", "", "", "betriebsfr.", "", "a.o.,/p.f.", "", "", ""},
    {"Spaltengruppe", "", "I", "I", "II", "II", "III", "III", "IV", "IV"},
    {"Konto-Nr.", "Konto", "Aufw.", "Ertr.", "Aufw.", "Ertr.", "Aufw.", "verr.kalk.Kosten", "Kosten", "Leistungen"},
};
}  // namespace

Form116::Form116(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form116"));
    setWindowTitle(QStringLiteral("Betriebsabrechnungsbogen"));
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* bar = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    auswertungsknoepfe_anlegen(
        leiste, bar,
        {{"Befehl1", "i_abbrec", "Abbrechen", "Das Modul BAB wird beendet ...", "Abbrechen", [this] { close(); }},
         {"Befehl2", "i_hinzuf", "Hinzufüg.", "Es wird eine Zeile im BAB hinzugefügt ...", "Hinzufügen",
          [this] { hinzufuegen(); }},
         {"Befehl3", "i_aender", "Ändern", "Die ausgewählte Zeile im BAB wird geändert ...", "Ändern",
          [this] { aendern(); }},
         {"Befehl4", "i_berech", "Berechnen", "Der BAB wird berechnet ...", "Berechnen", [this] { berechnen(); }},
         {"befehl5", "i_load", "Laden", "Ein BAB wird geladen ...", "Laden", [this] { laden(); }},
         {"befehl6", "i_save", "Speichern", "Der BAB wird gesichert ...", "Speichern", [this] { speichern(); }}});
    bar->addStretch(1);

    gitter0 = auswertungsgitter(this, QStringLiteral("gitter(0)"),
                                {800, 1600, 1480, 1480, 1700, 1700, 1480, 1480, 1480, 1480},
                                {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight,
                                 Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight});
    gitter0->setSelectionBehavior(QAbstractItemView::SelectRows);
    spalte->addWidget(gitter0, 1);
    // The signal comes for mouse and keyboard moves alike, and for heading and total rows too;
    // zeile_waehlen sorts those out.
    connect(gitter0, &QTableWidget::currentCellChanged, this, [this](int zeile) { zeile_waehlen(zeile); });

    // The row input: an account or a free row.
    auto* eingabe = new QGridLayout;
    Option1[0] = new QRadioButton(QStringLiteral("Konto"), this);
    Option1[1] = new QRadioButton(QStringLiteral("sonst. Zeile"), this);
    for (int i = 0; i < 2; ++i) Option1[size_t(i)]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // Enter in the editable box must not add the typed text to the list, which holds the account
    // rows of the table.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text5 = new QLineEdit(this);
    Text5->setObjectName(QStringLiteral("Text5"));
    Text6 = new QLineEdit(this);
    Text6->setObjectName(QStringLiteral("Text6"));
    auto* label2 = new QLabel(QStringLiteral("sonst. Text"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    eingabe->addWidget(Option1[0], 0, 0);
    eingabe->addWidget(Combo1, 0, 1);
    eingabe->addWidget(Label1, 0, 2, 1, 3);
    eingabe->addWidget(Option1[1], 1, 0);
    eingabe->addWidget(Text5, 1, 1);
    eingabe->addWidget(label2, 1, 2);
    eingabe->addWidget(Text6, 1, 3, 1, 2);
    spalte->addLayout(eingabe);
    // eventFilter uses the focus of these boxes to set the row kind: the account box selects
    // "Konto", either text box "sonst. Zeile".
    for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Text5), static_cast<QWidget*>(Text6)})
        w->installEventFilter(this);
    // The cell is read directly after konto_pruefen because the place of the account is passed
    // through the global Kontoposition, which the next check may move.
    connect(Combo1, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        QString nummer = t;
        if (konto_pruefen(nummer))
            Label1->setText(text_fest(kontozelle(Kontoposition.Klasse, Kontoposition.Slot).Namen1, 40));
    });

    // The factors of groups II to IV: percentage or amount of each column.
    auto* label6 = new QLabel(QStringLiteral("Faktoren für den Betriebsabrechnungbogen (Prozentual oder DM)"), this);
    label6->setObjectName(QStringLiteral("Label6"));
    spalte->addWidget(label6);
    auto* gruppen = new QHBoxLayout;
    const char* const titel[3] = {"betriebsfr.Erg.", "Korrekturergebnis", "Betriebsergebnis"};
    const char* const spalten[3][2] = {{"Aufw.", "Erträge"}, {"Aufw.", "kalk.Kost."}, {"Kosten", "Leistungen"}};
    for (int g = 0; g < 3; ++g) {
        auto* rahmen = new QGroupBox(QString::fromUtf8(titel[g]), this);
        auto* r = new QGridLayout(rahmen);
        for (int s = 0; s < 2; ++s) {
            // Numbers the six factor columns across the groups: group 1, side 1 gives 2 * 1 + 1 =
            // 3. modusgruppen_, modus_ and the Modus of a row all use this index.
            const int index = 2 * g + s;
            r->addWidget(new QLabel(QString::fromUtf8(spalten[g][s]), rahmen), 0, 1 + s);
            auto* gruppe = new QButtonGroup(this);
            for (int m = 0; m < 2; ++m) {
                auto* o = new QRadioButton(m == 0 ? QStringLiteral("%") : QStringLiteral("DM"), rahmen);
                o->setObjectName(QStringLiteral("SSOption%1%2(%3)").arg(g + 2).arg(s + 1).arg(m));
                // The button id is the mode itself: 0 for percent, 1 for DM.
                gruppe->addButton(o, m);
                r->addWidget(o, 1 + m, 3 + s);
            }
            gruppe->button(0)->setChecked(true);
            // idClicked comes from a user's click and not from setChecked. Code that checks a
            // button itself has to call modus_setzen as well, as zeile_waehlen and eventFilter do.
            connect(gruppe, &QButtonGroup::idClicked, this, [this, index](int m) { modus_setzen(index, m); });
            modusgruppen_[size_t(index)] = gruppe;
        }
        // The upper two boxes are the percentages of the two sides, the lower two the amounts,
        // each pair in line with its "%" or "DM" buttons. Box 3 of group 2 lands in row 2, column
        // 2 and becomes faktoren_[4 * 2 + 3], the last of the twelve.
        for (int i = 0; i < 4; ++i) {
            auto* feld = new QLineEdit(rahmen);
            feld->setObjectName(QStringLiteral("Text%1(%2)").arg(g + 2).arg(i));
            grundlage::zahlbox_einrichten(feld, grundlage::freie_zahlregel());
            feld->installEventFilter(this);
            r->addWidget(feld, 1 + i / 2, 1 + i % 2);
            faktoren_[size_t(4 * g + i)] = feld;
        }
        gruppen->addWidget(rahmen);
    }
    spalte->addLayout(gruppen);

    auto* rechnung = new QHBoxLayout;
    SSOption5[0] = new QRadioButton(QStringLiteral("Jahresberechnung"), this);
    SSOption5[1] = new QRadioButton(QStringLiteral("Monatsberechnung"), this);
    for (int i = 0; i < 2; ++i) {
        SSOption5[size_t(i)]->setObjectName(QStringLiteral("SSOption5(%1)").arg(i));
        rechnung->addWidget(SSOption5[size_t(i)]);
    }
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    // Month m gets index m - 1; berechnen adds the 1 back.
    for (int m = 1; m <= 12; ++m) Combo2->addItem(Monatsnamen.value(m));
    rechnung->addWidget(Combo2);
    rechnung->addStretch(1);
    spalte->addLayout(rechnung);
    // This signal needs a change of state. The month button starts unchecked and stays so during
    // construction, which is why Combo2 is also hidden by hand further down.
    connect(SSOption5[1], &QRadioButton::toggled, Combo2, &QWidget::setVisible);
    // Radio buttons with the same parent exclude one another. These two choices share this window
    // as parent, so without a group for each, picking "Jahresberechnung" would clear "Konto".
    auto* art = new QButtonGroup(this);
    art->addButton(SSOption5[0]);
    art->addButton(SSOption5[1]);
    auto* zeilenart = new QButtonGroup(this);
    zeilenart->addButton(Option1[0]);
    zeilenart->addButton(Option1[1]);

    // Load.
    resize(pixel_aus_twips(15600), pixel_aus_twips(7800));
    grundlage::fenstergeometrie_anwenden(this, FENSTERNAME_BAB);
    gespeichert_ = true;
    Combo2->setCurrentIndex(QDate::currentDate().month() - 1);
    SSOption5[0]->setChecked(true);
    Combo2->hide();
    // The account list and the grid below are both filled from BabTabelle, so this call has to
    // come before them.
    bab_zeilen_aufbauen();
    for (int i = 1; i <= BabTabelle.anzahl; ++i)
        if (BabTabelle.zeilen[size_t(i)].Art == 0) Combo1->addItem(BabTabelle.zeilen[size_t(i)].Nummer);
    // The first item added to an empty box becomes its current one; -1 undoes that, so the window
    // opens with no account entered.
    Combo1->setCurrentIndex(-1);
    bab_anzeigen();
}

void Form116::bab_anzeigen() {
    const BabTabelleSatz& t = BabTabelle;
    // Held to the size of the table, so the row loop stays inside zeilen whatever the count says.
    const int n = std::clamp(t.anzahl, 0, BABZEILEN);
    // Shrinking the grid can move its current cell. Unblocked, that would reach zeile_waehlen and
    // overwrite what the user has typed in the boxes.
    const QSignalBlocker still(gitter0);
    gitter0->clearContents();
    // With n = 3 the grid has 12 rows: headings 0 to 4, table rows 5 to 7, row 8 left empty, sums
    // in 9, balances in 10 and the result titles in 11.
    gitter0->setRowCount(n + 9);
    for (int z = 0; z < KOPFZEILEN; ++z)
        for (int s = 0; s < 10; ++s) zelle_setzen(gitter0, z, s, QString::fromUtf8(KOPF[z][s]));
    for (int i = 1; i <= n; ++i) {
        const BabSatz& z = t.zeilen[size_t(i)];
        zelle_setzen(gitter0, i + 4, 0, z.Nummer);
        zelle_setzen(gitter0, i + 4, 1, z.Text);
        for (int s = 0; s < 8; ++s) zelle_setzen(gitter0, i + 4, s + 2, betrag_anzeige(z.Werte[size_t(s)]));
    }
    zelle_setzen(gitter0, n + 6, 1, QStringLiteral("Summen"));
    for (int s = 0; s < 8; ++s) zelle_setzen(gitter0, n + 6, s + 2, betrag_anzeige(t.Summen[size_t(s)]));
    zelle_setzen(gitter0, n + 7, 1, QStringLiteral("Salden"));
    // The difference of each pair goes into the column of the larger side. Sums of 300 and 500 in
    // the first pair put 200 into column 3; equal sums put a zero into the first column of the
    // pair.
    for (int p = 0; p < 4; ++p) {
        const double erste = t.Summen[size_t(2 * p)], zweite = t.Summen[size_t(2 * p + 1)];
        if (erste < zweite)
            zelle_setzen(gitter0, n + 7, 2 * p + 3, betrag_anzeige(zweite - erste));
        else
            zelle_setzen(gitter0, n + 7, 2 * p + 2, betrag_anzeige(erste - zweite));
    }
    const char* const ergebnisse[4] = {"Gesamtergebnis", "betriebfr.Erg.", "Korrekturerg.", "Betriebsergeb."};
    for (int p = 0; p < 4; ++p) zelle_setzen(gitter0, n + 8, 2 * p + 2, QString::fromLatin1(ergebnisse[p]));
}

namespace {
// Gives wahl_ access to the table rows by number, counted from 1, for looking up the chosen one.
BabSatz babzeile_an(int i) { return BabTabelle.zeilen[size_t(i)]; }
}  // namespace

// A negative result of the lookup becomes 0, so callers can test for 1 or more.
int Form116::gewaehlte_zeile() { return std::max(0, wahl_.stelle(1, BabTabelle.anzahl, babzeile_an)); }

void Form116::zeile_waehlen(int gitterzeile) {
    // Grid row 5 becomes table row 1. Headings, and the -1 of a grid without a current cell, give
    // 0 or less; the empty line and the totals lie beyond anzahl. All of these leave the choice
    // and the boxes as they are.
    const int zeile = gitterzeile - 4;
    if (zeile <= 0 || zeile > BabTabelle.anzahl) return;
    const BabSatz& z = BabTabelle.zeilen[size_t(zeile)];
    wahl_.waehlen(z);
    // A changed text also sets off the handler in the constructor that looks up the account and
    // fills Label1.
    if (z.Art == 0) Combo1->setEditText(z.Nummer);
    Text5->setText(z.Nummer);
    Text6->setText(z.Text);
    if (z.Art == 0 || z.Art == 1) Option1[size_t(z.Art)]->setChecked(true);
    // Buttons and modus_ are set side by side. A mode other than 0 or 1 moves no button but is
    // still kept in modus_, so it goes back into the row as it was.
    for (int s = 0; s < 6; ++s) {
        const int m = z.Modus[size_t(s)];
        if (m == 0 || m == 1) modusgruppen_[size_t(s)]->button(m)->setChecked(true);
        modus_setzen(s, m);
    }
    const Babfaktoren f = bab_faktoren(z);
    for (size_t i = 0; i < 12; ++i) faktoren_[i]->setText(betrag_formatieren(f[i], 1, 0, 0, 2).trimmed());
}

void Form116::modus_setzen(int spalte, int modus) {
    // modus_ has six places; a column outside 0 to 5 is ignored.
    if (spalte >= 0 && spalte < 6) modus_[size_t(spalte)] = int16_t(modus);
}

Babfaktoren Form116::faktoren() const {
    Babfaktoren f{};
    for (size_t i = 0; i < 12; ++i) f[i] = grundlage::zahlbox_lesen(faktoren_[i]).wert;
    return f;
}

bool Form116::faktoren_genommen() {
    for (QLineEdit* feld : faktoren_)
        if (!grundlage::zahlboxen_genommen({feld})) return false;
    return true;
}

// True means the factors may be taken, either because they are plausible or because the user
// insists. faktoren() takes the value of each box without looking at how the reading went, so the
// callers run faktoren_genommen first.
bool Form116::bab_eingabe_pruefen() {
    const Babfaktoren f = faktoren();
    if (bab_eingabe_plausibel(f)) return true;
    return meldung_zeigen(QStringLiteral("Diese Eingabe ist nicht logisch ! Trotzdem übernehmen ?"),
                          MB_JANEIN | MB_FRAGE, QStringLiteral("BAB")) == ANTWORT_JA;
}

// Writes the input area into one table row. The row kind decides the source: account box and
// Label1, or the two free texts. With neither kind selected, Art, Nummer and Text stay as they
// were and just the factors are set.
void Form116::zeile_fuellen(int zeile) {
    if (zeile < 0 || zeile > BABZEILEN) return;
    BabSatz& z = BabTabelle.zeilen[size_t(zeile)];
    if (Option1[0]->isChecked()) {
        z.Art = 0;
        z.Nummer = Combo1->currentText();
        z.Text = Label1->text();
    } else if (Option1[1]->isChecked()) {
        z.Art = 1;
        z.Nummer = Text5->text();
        z.Text = Text6->text();
    }
    bab_faktoren_setzen(z, modus_, faktoren());
}

void Form116::hinzufuegen() {
    if (!faktoren_genommen()) return;
    if (bab_eingabe_pruefen() && BabTabelle.anzahl < BABZEILEN) {
        // The append has to come first: zeile_fuellen writes into row anzahl, which must already
        // be the new one. The test against BABZEILEN keeps the append inside the table.
        bab_zeile_anhaengen();
        zeile_fuellen(BabTabelle.anzahl);
        // The boxes now stand for the new row: no row stays chosen.
        wahl_.beenden(gitter0);
    }
    bab_anzeigen();
}

void Form116::aendern() {
    // Only the row the user chose and sees; without one the press says why.
    const int platz = wahl_.zum_aendern(1, BabTabelle.anzahl, babzeile_an, Text5);
    if (platz < 1) return;
    if (!faktoren_genommen()) return;
    if (!bab_eingabe_pruefen()) {
        meldung_zeigen(QStringLiteral("Diese Eingabe ist nicht korrekt. Bitte überprüfen !"), MB_OK);
        return;
    }
    zeile_fuellen(platz);
    // wahl_ was given the row as it stood before the change, so the choice ends here rather than
    // being looked up with outdated contents.
    wahl_.beenden(gitter0);
    bab_anzeigen();
}

void Form116::berechnen() {
    // The chosen row stays chosen with its computed values.
    const int platz = gewaehlte_zeile();
    // 0 asks for the whole year, 1 to 12 for a month: list index 2 becomes month 3.
    bab_berechnen(SSOption5[1]->isChecked() ? Combo2->currentIndex() + 1 : 0);
    if (platz >= 1) wahl_.waehlen(BabTabelle.zeilen[size_t(platz)]);
    bab_anzeigen();
}

void Form116::laden() {
    const QString name = dateiauswahl_zeigen(this, 14, 1, Mandantenkontext.Mandantenordner, true);
    if (name.size() >= 256) return;
    if (meldung_zeigen(QStringLiteral("Soll der bestehende BAB auf dem Bildschirm gelöscht werden ?"),
                       MB_JANEIN | MB_FRAGE, QStringLiteral("Überschreiben ?")) != ANTWORT_JA)
        return;
    if (!name.isEmpty()) {
        // The path goes into a separate variable for the check, and loading is tried only if
        // dateipfad_pruefen accepts it. The load itself and the message start again from the
        // chosen name.
        QString ordner = bab_dateiname(name);
        if (dateipfad_pruefen(ordner, 1) && bab_laden(name) == Babladung::Beschaedigt)
            datentraegerfehler_zeigen(QStringLiteral("Die Datei ") + bab_dateiname(name) +
                                          QStringLiteral(" ist beschädigt; der angezeigte BAB bleibt."),
                                      62);
    }
    // A row of the sheet shown before is no row of the sheet now shown.
    wahl_.beenden(gitter0);
    bab_anzeigen();
    gespeichert_ = true;
}

void Form116::speichern() {
    const QString name = dateiauswahl_zeigen(this, 14, 2, Mandantenkontext.Mandantenordner, true);
    if (name.size() >= 256) return;
    QString fehler;
    QList<Eintragsausgang> abgelehnt;
    // After a failed store the method ends before the redraw, and the grid keeps showing what it
    // showed.
    if (!bab_speichern(name, &fehler, &abgelehnt)) {
        datentraegerfehler_zeigen(fehler);
        return;
    }
    // The sheet is now the file as it stands: another workstation's rows with it.
    bab_anzeigen();
    // Reported after the redraw, so the user reads about the refused changes with the stored sheet
    // in view.
    grundlage::abgelehnte_aenderungen_melden(abgelehnt, QStringLiteral("BAB"));
    gespeichert_ = true;
}

bool Form116::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::FocusIn) {
        if (ziel == Combo1)
            Option1[0]->setChecked(true);
        else if (ziel == Text5 || ziel == Text6)
            Option1[1]->setChecked(true);
        for (size_t i = 0; i < 12; ++i)
            if (ziel == faktoren_[i]) {
                // Percentage boxes choose "%", amount boxes "DM" of their column.
                const int gruppe = int(i / 4), feld = int(i % 4);
                // Traced for i = 7: gruppe 1, feld 3, so index is 2 * 1 + 1 = 3 and modus is 3 / 2
                // = 1. Entering that box selects "DM" for the second column of
                // "Korrekturergebnis".
                const int index = 2 * gruppe + feld % 2, modus = feld / 2;
                modusgruppen_[size_t(index)]->button(modus)->setChecked(true);
                modus_setzen(index, modus);
            }
    }
    return QWidget::eventFilter(ziel, ereignis);
}

void Form116::keyPressEvent(QKeyEvent* ereignis) {
    // Escape and F2 to F6 follow the order of the toolbar buttons. A key handled here is not
    // passed on to QWidget.
    switch (ereignis->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F2: hinzufuegen(); return;
    case Qt::Key_F3: aendern(); return;
    case Qt::Key_F4: berechnen(); return;
    case Qt::Key_F5: laden(); return;
    case Qt::Key_F6: speichern(); return;
    default: QWidget::keyPressEvent(ereignis);
    }
}

void Form116::closeEvent(QCloseEvent* ereignis) {
    // Stored under the same window name from which the constructor restores size and position.
    grundlage::fenstergeometrie_sichern(this, FENSTERNAME_BAB);
    QWidget::closeEvent(ereignis);
}

}  // namespace abschluss
