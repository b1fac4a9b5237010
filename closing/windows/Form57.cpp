/*
 * Shows an interim balance in three grids, one per page, and offers computing, loading, storing,
 * printing and graphing it. The window does not own the figures: abschluss() and laden() have the
 * closing functions work on the global Zwischenbilanztabelle, and zwischenbilanz_anzeigen() then
 * copies that table into the grids. A successful calculation or load therefore has to be followed
 * by that call, and the constructor makes it too for whatever the table holds on opening. Buttons
 * and keys lead to the same methods, and the window's place is restored on opening and stored on
 * closing.
 */
#include "closing/windows/Form57.h"

#include "closing/bilanz_druck.h"
#include "foundation/windows/ansichtshilfe.h"
#include "closing/windows/auswertungshilfe.h"
#include "closing/zwischenbilanz.h"
#include "foundation/dateidienste.h"
#include "foundation/einstellungswerte.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/hilfe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace abschluss {

namespace {
// Key for both fensterlage_anwenden() in the constructor and fensterlage_sichern() in
// closeEvent(); with two different names the stored place would not be found again.
const QString FENSTERNAME_ZWISCHENBILANZ = QStringLiteral("Zwischenbilanz");
// In twips, 1/1440 inch each, so 1300 is about 0.9 inch; it equals the figure given for column 4
// when the grids are built.
constexpr int SUMME_BREITE = 1300;
}  // namespace

Form57::Form57(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form57"));
    setWindowTitle(QStringLiteral("Zwischenbilanz"));
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* bar = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    // The strip must exist by now: menueleiste_anlegen() hands it back through its pointer
    // argument. Each entry ends with the action of its button, and keyPressEvent() offers the same
    // actions as keys, except for the help.
    auswertungsknoepfe_anlegen(
        leiste, bar,
        {{"befehl1", "i_ok", "OK", "Die Zwischenbilanz wird verlassen ...", "OK", [this] { close(); }},
         {"befehl2", "i_abschl", "Abschluß", "Die Berechnungen zur Zwischenbilanz werden durchgeführt ...", "Berechnen",
          [this] { abschluss(); }},
         {"befehl3", "i_grafik", "Grafik", "Hier erhalten Sie eine grafische Darstellung der Zwischenbilanz ...",
          "Grafik", [this] { grafik(); }},
         {"befehl4", "i_load", "Laden", "Eine bestehende Zwischenbilanz kann geladen werden ...", "Laden",
          [this] { laden(); }},
         {"befehl5", "i_save", "Speichern", "Eine angezeigte Zwischenbilanz kann gesichert werden ...", "Speichern",
          [this] { speichern(); }},
         {"befehl6", "i_drucke", "Drucken", "Die angezeigte Zwischenbilanz kann ausgedruckt werden ...", "Drucken",
          [this] { drucken(); }},
         {"Command3D1", "i_hilfe", "Hilfe", "Es wird eine Hilfe angezeigt ...", "Hilfe", [] { hilfe_zeigen(5710); }}});
    Check3D1 = new QCheckBox(QStringLiteral("Summe"), leiste);
    Check3D1->setObjectName(QStringLiteral("Check3D1"));
    bar->addWidget(Check3D1);
    bar->addStretch(1);

    auto* titel = new QLabel(QStringLiteral("Zwischenbilanz-Auswertungen"), this);
    titel->setObjectName(QStringLiteral("SSPanel1"));
    spalte->addWidget(titel);
    Bezeichnung7 = new QLabel(this);
    Bezeichnung7->setObjectName(QStringLiteral("Bezeichnung7"));
    Bezeichnung7->setFont(QFont(QStringLiteral("Times New Roman"), 15, QFont::Bold));
    Bezeichnung7->setAlignment(Qt::AlignCenter);
    grundlage::statuszeile_leeren_anbinden(Bezeichnung7);
    spalte->addWidget(Bezeichnung7);

    auto* mitte = new QHBoxLayout;
    Outline1 = new QListWidget(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    Outline1->setMaximumWidth(pixel_aus_twips(1400));
    mitte->addWidget(Outline1);
    const QStringList seiten = {QStringLiteral("Aktiv"), QStringLiteral("Passiv"), QStringLiteral("GuV")};
    const QStringList kopf = {QStringLiteral("Ebene"), QStringLiteral("Konto"), QStringLiteral("Soll"),
                              QStringLiteral("Haben"), QStringLiteral("Summe"), QStringLiteral("Text")};
    QList<QWidget*> seitenliste;
    // The index i ties a page together: object names, label, Pic_Kenn and Gitter_ all use it. For
    // i = 1 the page Pic_Kenn(1) holds Gitter(1) under the label "Passiv".
    for (int i = 0; i < 3; ++i) {
        QWidget* seite = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(%1)").arg(i));
        auto* l = new QVBoxLayout(seite);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(seiten[i], seite));
        QTableWidget* g = auswertungsgitter(
            seite, QStringLiteral("Gitter(%1)").arg(i), {2900, 800, 1300, 1300, 1300, 5000},
            {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft},
            Gitter_Zwi_Bi != 0);
        // The headings sit in row 0 of the grid itself, so data starts at row 1 and a refill must
        // keep row 0.
        for (int s = 0; s < 6; ++s) zelle_setzen(g, 0, s, kopf[s]);
        grundlage::statushilfe_anbinden(g->viewport(),
                                        QStringLiteral("Die Auflistung der GuV bzw. der Schlußbilanz ..."), QString());
        l->addWidget(g);
        Pic_Kenn[size_t(i)] = seite;
        Gitter_[size_t(i)] = g;
        seitenliste << seite;
        mitte->addWidget(seite, 1);
    }
    spalte->addLayout(mitte, 1);
    // Titles and pages go in with the same order, so list row i stands for page i;
    // bilanzseite_zeigen() depends on that.
    grundlage::gliederung_anbinden(Outline1, seiten, seitenliste);

    // Load.
    resize(pixel_aus_twips(10230), pixel_aus_twips(6060));
    grundlage::fensterlage_anwenden(this, FENSTERNAME_ZWISCHENBILANZ);
    // The box is set before toggled is connected, so this line does not reach summe_umschalten();
    // the next one applies the starting state directly.
    Check3D1->setChecked(Zwi_Bi_erweitert != 0);
    summe_umschalten(Zwi_Bi_erweitert != 0);
    // Without the extended view the name column starts one pixel wide. It still exists, so filling
    // can write to column 5 in either case.
    if (Zwi_Bi_erweitert == 0)
        for (QTableWidget* g : Gitter_) g->setColumnWidth(5, 1);
    connect(Check3D1, &QCheckBox::toggled, this, [this](bool an) { summe_umschalten(an); });
    zwischenbilanz_anzeigen();
}

// Only moves the current row of the list; the page change follows from the link made by
// gliederung_anbinden(). Numbers outside 0..2 are ignored.
void Form57::bilanzseite_zeigen(int seite) {
    if (seite < 0 || seite > 2) return;
    Outline1->setCurrentRow(seite);
}

// Shrinks the sum column to one pixel instead of removing it, so the column numbers stay the same
// and the sums are there again, without a refill, when it is widened.
void Form57::summe_umschalten(bool an) {
    for (QTableWidget* g : Gitter_) g->setColumnWidth(4, an ? pixel_aus_twips(SUMME_BREITE) : 1);
}

void Form57::zwischenbilanz_anzeigen() {
    const ZwischenbilanztabelleSatz& t = Zwischenbilanztabelle;
    Bezeichnung7->setText(QStringLiteral("Zwischenbilanz-Datum: ") + t.Stempel);
    // The constants index both Gitter_ and the pages of the table, so they have to agree with the
    // order in which the constructor built the pages.
    for (int seite : {BILANZ_GUV, BILANZ_AKTIV, BILANZ_PASSIV}) {
        QTableWidget* g = Gitter_[size_t(seite)];
        const Zwischenbilanzseite& s = t.seiten[size_t(seite)];
        // The count comes from the table, which may have been loaded from a file; clamping keeps
        // the loop within the rows it may read. A negative count gives an empty page.
        const int n = std::clamp(s.anzahl, 0, ZWISCHENBILANZZEILEN);
        // Going down to one row first discards all old cells below the headings. Otherwise cells
        // the loop skips, such as column 4 of a row without a sum, would keep text from the
        // previous balance.
        g->setRowCount(1);
        // Heading, n data rows, a blank row and the "Salden" row: n = 10 gives 13 rows, with row
        // 11 blank and the balances in row 12.
        g->setRowCount(n + 3);
        for (int r = 1; r <= n; ++r) {
            const Bilanzzeile& z = s.zeilen[size_t(r)];
            zelle_setzen(g, r, 0, z.Text);
            zelle_setzen(g, r, 1, z.Kurzzeichen);
            zelle_setzen(g, r, 2, betrag_anzeige(z.Links));
            zelle_setzen(g, r, 3, betrag_anzeige(z.Rechts));
            // Only rows marked -1 carry a subtotal; in the others the cell stays empty rather than
            // showing a zero.
            if (z.Summenkennung == -1) zelle_setzen(g, r, 4, betrag_anzeige(z.Zwischensumme));
            zelle_setzen(g, r, 5, z.Name);
        }
        const Zwischenbilanzsalden salden = zwischenbilanz_salden(seite);
        zelle_setzen(g, n + 2, 0, QStringLiteral("Salden"));
        zelle_setzen(g, n + 2, 2, betrag_anzeige(salden.links));
        zelle_setzen(g, n + 2, 3, betrag_anzeige(salden.rechts));
    }
    zwischenbilanz_salden_merken();
}

// If the calculation reports failure, the grids are left as they were.
void Form57::abschluss() {
    if (!zwischenbilanz_rechnen()) return;
    zwischenbilanz_anzeigen();
}

void Form57::laden() {
    const QString gewaehlt = dateiauswahl_zeigen(this, 1, 1, Mandantenkontext.Mandantenordner, true);
    if (gewaehlt.isEmpty()) return;
    QString pfad = zwischenbilanz_dateiname(gewaehlt);
    // The path check works on a copy, so pfad remains the full name for reading and for the error
    // text, whatever the check does to its argument.
    QString ordner = pfad;
    if (!dateipfad_pruefen(ordner, 1)) return;
    // Only a complete read refills the grids; the other three results leave the display alone, and
    // a file of another kind does so without a message.
    switch (zwischenbilanz_lesen(pfad)) {
    case Zwischenbilanzladung::Gelesen: zwischenbilanz_anzeigen(); break;
    case Zwischenbilanzladung::Fremd: break;  // another kind of .SBK: nothing to load
    case Zwischenbilanzladung::Beschaedigt:
        datentraegerfehler_zeigen(QStringLiteral("Die Datei ") + pfad +
                                      QStringLiteral(" ist beschädigt; die angezeigte Zwischenbilanz bleibt."),
                                  62);
        break;
    case Zwischenbilanzladung::Fehlt: datentraegerfehler_zeigen(fehlertext(53), 53); break;
    }
}

void Form57::speichern() {
    const QString gewaehlt = dateiauswahl_zeigen(this, 1, 2, Mandantenkontext.Mandantenordner, true);
    if (gewaehlt.isEmpty()) return;
    const QString pfad = zwischenbilanz_dateiname(gewaehlt);
    // Tested on the final name, not on the one chosen, because zwischenbilanz_dateiname() may have
    // changed it into the reserved one.
    if (zwischenbilanz_name_reserviert(pfad)) {
        meldung_zeigen(
            QStringLiteral("Der Name ABSCHLUS.SBK gehört dem Jahresabschluß.\rBitte wählen Sie einen anderen "
                           "Namen für die Zwischenbilanz !"),
            MB_OK | MB_AUSRUF, QStringLiteral("Zwischenbilanz"));
        return;
    }
    // The dialog asked about the name chosen; a file under the changed name is asked about here.
    if (pfad != pfad_nativ(gewaehlt) && QFileInfo::exists(pfad) &&
        meldung_zeigen(
            QStringLiteral("Die Datei ") + pfad + QStringLiteral(" besteht bereits.\rSoll sie überschrieben werden ?"),
            MB_JANEIN | MB_FRAGE | MB_ZWEITER_STANDARD, QStringLiteral("Zwischenbilanz")) != ANTWORT_JA)
        return;
    // Filled by the writing function and shown only if it returns false; success is silent.
    QString fehler;
    if (!zwischenbilanz_schreiben(pfad, &fehler)) datentraegerfehler_zeigen(fehler);
}

void Form57::drucken() {
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck der Zwischenbilanz ..."));
    bilanz_drucken(ziel, 1);
}

void Form57::grafik() { fenster_zeigen(QStringLiteral("Form84")); }

void Form57::keyPressEvent(QKeyEvent* ereignis) {
    // Handled keys return at once; the rest goes to QWidget so that normal key handling continues.
    switch (ereignis->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F2: abschluss(); return;
    case Qt::Key_F3: grafik(); return;
    case Qt::Key_F4: laden(); return;
    case Qt::Key_F5: speichern(); return;
    case Qt::Key_F6: drucken(); return;
    case Qt::Key_Insert: {
        QTableWidget* aktiv = nullptr;
        // The copy takes the grid that has the focus; aktiv stays null if none of the three has
        // it.
        for (QTableWidget* g : Gitter_)
            if (g->hasFocus()) aktiv = g;
        grundlage::gitterauswahl_kopieren(aktiv);
        return;
    }
    default: QWidget::keyPressEvent(ereignis);
    }
}

void Form57::closeEvent(QCloseEvent* ereignis) {
    grundlage::fensterlage_sichern(this, FENSTERNAME_ZWISCHENBILANZ);
    QWidget::closeEvent(ereignis);
}

}  // namespace abschluss
