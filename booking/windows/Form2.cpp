/*
 * Builds and runs the dialog in which bookings are entered, either one debit and one credit
 * account or a split of up to four lines, with an open-item panel beside it. aufbauen() makes and
 * connects the widgets, then oeffnen() fills them from the program's tables. Typing an account
 * runs konto_reaktion(), which updates name, balance, panel and preview; leaving a field refreshes
 * the preview, which also decides whether "Buchen" is offered. The booking methods gather the
 * fields into a record, pass it on and clear the fields unless it was refused. splittmodus_,
 * steuerautomatik_ and op_art_ steer these paths.
 */
#include "booking/windows/Form2.h"

#include "books/buchen.h"
#include "platform/geld.h"
#include "books/buecherdateien.h"
#include "books/dauerbuchungen.h"
#include "books/gitterzellen.h"
#include "books/kontodienste.h"
#include "books/nebendateien.h"
#include "books/rechnungsimport.h"
#include "books/startwerte.h"
#include "books/windows/fenster_schliessen.h"
#include "foundation/windows/gitter.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/nummernkreise.h"
#include "foundation/steuerarten.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "foundation/zugriffscodes.h"
#include "platform/hilfe.h"
#include "platform/klang.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMargins>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSize>
#include <QSizePolicy>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace buchen {

namespace {

// A note on a line of its own: a line of its font high at least, also while it is hidden, so
// that words coming and going move no box; as wide as the window gives it and never wider,
// its words wrapped to that width.
class Hinweiszeile : public QLabel {
public:
    explicit Hinweiszeile(QWidget* eltern) : QLabel(eltern) {
        setWordWrap(true);
        // Ignoring the width hint keeps a long note from widening the window. The height may
        // follow the width, so the layout asks heightForWidth() and gives wrapped words the lines
        // they need.
        QSizePolicy politik(QSizePolicy::Ignored, QSizePolicy::Preferred);
        politik.setHeightForWidth(true);
        politik.setRetainSizeWhenHidden(true);
        setSizePolicy(politik);
    }
    QSize sizeHint() const override { return QLabel::sizeHint().expandedTo(QSize(0, zeilenhoehe())); }
    QSize minimumSizeHint() const override { return QLabel::minimumSizeHint().expandedTo(QSize(0, zeilenhoehe())); }
    // A label without text could ask for less than a line; the larger of the two values keeps the
    // place of one line free.
    int heightForWidth(int breite) const override { return std::max(QLabel::heightForWidth(breite), zeilenhoehe()); }

private:
    int zeilenhoehe() const { return fontMetrics().height() + contentsMargins().top() + contentsMargins().bottom(); }
};

const QString form2_ini = QStringLiteral("ZELVO_K.INI");

// Builds the names of numbered controls: "gitter" and 1 give "gitter(1)". vorschauzeile_setzen()
// looks the preview grid up by exactly this name, so the pattern must not change on one side
// alone.
QString form2_name(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

QLabel* form2_anzeige(QWidget* eltern, const QString& name, const QString& text = {}) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

QPushButton* form2_knopf(QWidget* eltern, const QString& name, const QString& text) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    // In a dialog, Enter can press a button that is an automatic default. Here Enter moves from
    // field to field, so the buttons must not claim it.
    k->setAutoDefault(false);
    return k;
}

// Makes a read-only grid whose cells are filled with empty items from the start, so that the
// alignment of the amount columns is set once and later writes need not care. Widths are given in
// twips, and rechts lists the columns aligned to the right, counted from 0.
grundlage::Gitter* form2_gitter(QWidget* eltern, int index, int zeilen, const QStringList& titel,
                                const QList<int>& breiten, const QList<int>& rechts) {
    auto* g = new grundlage::Gitter(zeilen, int(titel.size()), eltern);
    g->setObjectName(form2_name("gitter", index));
    g->setHorizontalHeaderLabels(titel);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < breiten.size(); ++i) g->setColumnWidth(i, breiten[i] / TWIPS_JE_PIXEL);
    for (int z = 0; z < zeilen; ++z)
        for (int s = 0; s < titel.size(); ++s) {
            auto* zelle = new QTableWidgetItem;
            if (rechts.contains(s)) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(z, s, zelle);
        }
    if (Gitter_Buchen == 0) g->setShowGrid(false);
    return g;
}

// The amount an amount box holds as its reader reads it (0 for an empty box); none while it
// holds a text its rule refuses.
std::optional<double> form2_betrag(const QLineEdit* box) {
    // An empty optional and 0 mean different things to the callers: betrag_reaktion() clears the
    // balances for a refused text but calculates with 0 for an empty box.
    const Zahlbefund b = grundlage::zahlbox_lesen(box);
    return b.genommen() ? std::optional(b.wert) : std::nullopt;
}

}  // namespace

// --- building --------------------------------------------------------------------------------

Form2::Form2(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form2"));
    // The order matters: oeffnen() fills lists and sets options that aufbauen() has to have
    // created.
    aufbauen();
    oeffnen();
}

void Form2::aufbauen() {
    auto* aufbau = new QVBoxLayout(this);
    QHBoxLayout* leiste = grundlage::menueleiste_anlegen(this, aufbau);
    // Each row names the member that receives the button, then object name, picture, caption,
    // status text and help word. An empty status text means no status help is attached. The
    // captions hold umlauts and are therefore read as UTF-8.
    const struct {
        QPushButton** knopf;
        const char *name, *bild, *text, *status, *hilfe;
    } knoepfe[] = {
        {&befehl4, "befehl4", "i_abbrec", "Abbrechen", "Das Buchungs-Fenster wird verlassen ...", ""},
        {&befehl3, "befehl3", "i_neu", "Neu DS", "Die Textfelder werden gelöscht ...", "Neu"},
        {&befehl5, "befehl5", "i_buchen", "Buchen", "Die eingegebene Buchung wird gesichert ...", "Buchen"},
        {&befehl10, "befehl10", "i_buchen", "Buchen", "Die eingegebene Buchung wird gesichert ...", "Splitting-Buchen"},
        {&befehl1, "befehl1", "i_kont_p", "Konten-Pl.", "", ""},
        {&befehl2, "befehl2", "i_forder", "Debitoren", "Es wird das Fenster für die Debitoren geöffnet und gebucht ...",
         "Debitoren"},
        {&befehl6, "befehl6", "i_verbin", "Kreditoren",
         "Es wird das Fenster für die Kreditoren geöffnet und gebucht ...", "Kreditoren"},
        {&Command3D1, "Command3D1", "i_nichts", "USt", "Es wird die Umsatzsteuer-Automatik de-/aktiviert ...",
         "Umsatzsteuer"},
        {&Command3D3, "Command3D3", "i_nichts", "Art", "Die Buchungskennung EBK, Normal, SBK wird geändert ...",
         "Buchungsartenkennung"},
        {&Command3D2, "Command3D2", "i_hilfe", "Hilfe", "Es wird eine spezielle Hilfe angezeigt ...", "Hilfe"},
    };
    for (const auto& k : knoepfe) {
        *k.knopf =
            grundlage::dialogknopf(this, QLatin1String(k.name), QLatin1String(k.bild), QString::fromUtf8(k.text));
        leiste->addWidget(*k.knopf);
        if (*k.status)
            grundlage::statushilfe_anbinden(*k.knopf, QString::fromUtf8(k.status), QString::fromUtf8(k.hilfe));
    }
    // "USt" and "Art" always show their caption and the empty picture.
    Command3D1->setText(QStringLiteral("USt"));
    Command3D3->setText(QStringLiteral("Art"));
    // "Buchen" of the single and of the split booking stand at one place.
    grundlage::an_einem_platz({befehl5, befehl10});
    // The window opens with the single entry, so the split button starts hidden. F2 presses
    // whichever of the two is not hidden, so they must not be shown together.
    befehl10->hide();
    // Why there is no "Buchen": a closed year or an account the chart does not hold, on its own
    // line under the bar.
    buchen_hinweis = new Hinweiszeile(this);
    buchen_hinweis->setObjectName(QStringLiteral("buchen_hinweis"));
    buchen_hinweis->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold"));
    buchen_hinweis->hide();
    aufbau->addWidget(buchen_hinweis);

    // The three tabs and their picture boxes.
    auto* reiter = new QHBoxLayout;
    const char* reiternamen[] = {"SSPanel2", "SSPanel3", "SSPanel4"};
    const char* reitertexte[] = {"Vorbuchen", "UST", "Art"};
    // The tab buttons and the pages made below share the index, which reiter_zeigen() uses to pick
    // the page.
    for (int i = 0; i < 3; ++i) {
        auto* r = form2_knopf(this, QLatin1String(reiternamen[i]), QLatin1String(reitertexte[i]));
        connect(r, &QPushButton::clicked, this, [this, i] { reiter_zeigen(i); });
        reiter->addWidget(r);
    }
    aufbau->addLayout(reiter);
    for (int i = 0; i < 3; ++i) {
        Pic_Kenn[size_t(i)] = grundlage::dialogseite(this, form2_name("Pic_Kenn", i));
        aufbau->addWidget(Pic_Kenn[size_t(i)]);
    }
    Kombo1 = new QComboBox(Pic_Kenn[0]);
    Kombo1->setObjectName(QStringLiteral("Kombo1"));
    (new QHBoxLayout(Pic_Kenn[0]))->addWidget(Kombo1);
    auto* ust = new QHBoxLayout(Pic_Kenn[1]);
    auto* ust_gruppe = new QButtonGroup(this);
    // Index 1 stands for the automatic and 0 for no tax, because steuerautomatik_setzen() derives
    // the index from its flag. The automatic is placed first on the page, hence the loop over 1
    // and then 0.
    Option3D1[1] = new QRadioButton(QStringLiteral("Steuer automatisch herausbuchen"), Pic_Kenn[1]);
    Option3D1[0] = new QRadioButton(QStringLiteral("keine Steuer buchen"), Pic_Kenn[1]);
    for (int i : {1, 0}) {
        Option3D1[size_t(i)]->setObjectName(form2_name("Option3D1", i));
        ust_gruppe->addButton(Option3D1[size_t(i)]);
        ust->addWidget(Option3D1[size_t(i)]);
    }
    auto* art = new QHBoxLayout(Pic_Kenn[2]);
    auto* art_gruppe = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        option1[size_t(i)] = new QRadioButton(Buchungsart[size_t(i)].Name.left(20), Pic_Kenn[2]);
        option1[size_t(i)]->setObjectName(form2_name("option1", i));
        art_gruppe->addButton(option1[size_t(i)]);
        art->addWidget(option1[size_t(i)]);
        // clicked comes from the user and not from setChecked(). Code that selects a kind itself,
        // as vorlage_gewaehlt() does, therefore has to set IST_B_ART on its own.
        connect(option1[size_t(i)], &QRadioButton::clicked, this, [i] { IST_B_ART = int16_t(i); });
        grundlage::statushilfe_anbinden(
            option1[size_t(i)],
            QStringLiteral("Hier wird die Buchungsart festgelegt (wichtig für Auswertungen : "
                           "Monatsabschluß,...) ..."),
            {});
    }

    // Single entry.
    Picture1 = grundlage::dialogseite(this, QStringLiteral("Picture1"));
    aufbau->addWidget(Picture1);
    auto* einzel = new QGridLayout(Picture1);
    Text1 = grundlage::eingabefeld(Picture1, QStringLiteral("Text1"), 9);
    // Room for a date typed with its year: leaving the field checks the year and keeps
    // "dd.mm" (DATUMSEINGABE_LAENGE).
    Text2 = grundlage::eingabefeld(Picture1, QStringLiteral("Text2"), DATUMSEINGABE_LAENGE);
    grundlage::komma_als_punkt(Text2);
    Kombo3 = grundlage::eingabebox(Picture1, QStringLiteral("Kombo3"));
    Kombo4 = grundlage::eingabebox(Picture1, QStringLiteral("Kombo4"));
    Text5 = grundlage::eingabefeld(Picture1, QStringLiteral("Text5"), 20);
    // An amount to book is positive and kept to the cent: a third decimal is refused, never
    // rounded away.
    grundlage::zahlbox_einrichten(Text5, grundlage::centregel(false));
    List5 = new QListWidget(Picture1);
    List5->setObjectName(QStringLiteral("List5"));
    Text3 = grundlage::eingabefeld(Picture1, QStringLiteral("Text3"));
    grundlage::zahlbox_einrichten(Text3, grundlage::freie_zahlregel());
    Label27 = form2_anzeige(Picture1, QStringLiteral("Label27"), QStringLiteral("%"));
    Text6 = grundlage::eingabefeld(Picture1, QStringLiteral("Text6"), 40);
    Text7 = grundlage::eingabefeld(Picture1, QStringLiteral("Text7"), 40);
    Text8 = grundlage::eingabefeld(Picture1, QStringLiteral("Text8"), 40);
    auto* Command2 = form2_knopf(Picture1, QStringLiteral("Command2"), QStringLiteral("N"));
    auto* Command4 = form2_knopf(Picture1, QStringLiteral("Command4"), QStringLiteral("K"));
    auto* Command6 = form2_knopf(Picture1, QStringLiteral("Command6"), QStringLiteral("OP"));
    auto* Command9 = form2_knopf(Picture1, QStringLiteral("Command9"), QStringLiteral(">> &Doppelbuchungen ..."));
    einzel->addWidget(new QLabel(QStringLiteral("Beleg"), Picture1), 0, 0);
    einzel->addWidget(new QLabel(QStringLiteral("Datum"), Picture1), 0, 1);
    einzel->addWidget(new QLabel(QStringLiteral("Konto Soll"), Picture1), 0, 2);
    einzel->addWidget(new QLabel(QStringLiteral("Konto Haben"), Picture1), 0, 3);
    einzel->addWidget(new QLabel(QStringLiteral("Betrag"), Picture1), 0, 4);
    einzel->addWidget(Text1, 1, 0);
    einzel->addWidget(Text2, 1, 1);
    einzel->addWidget(Kombo3, 1, 2);
    einzel->addWidget(Kombo4, 1, 3);
    einzel->addWidget(Text5, 1, 4);
    einzel->addWidget(Command2, 1, 5);
    einzel->addWidget(Command4, 1, 6);
    einzel->addWidget(Command6, 1, 7);
    einzel->addWidget(List5, 2, 0, 3, 2);
    einzel->addWidget(Text3, 2, 2);
    einzel->addWidget(Label27, 2, 3);
    einzel->addWidget(new QLabel(QStringLiteral("Text"), Picture1), 2, 4);
    einzel->addWidget(Text6, 2, 5, 1, 3);
    einzel->addWidget(Text7, 3, 5, 1, 3);
    einzel->addWidget(Text8, 4, 5, 1, 3);
    einzel->addWidget(Command9, 5, 5, 1, 3);
    einzel->addWidget(form2_anzeige(Picture1, QStringLiteral("Label28"), QStringLiteral("Kontostände")), 6, 0);
    Bezeichnung10 = form2_anzeige(Picture1, QStringLiteral("Bezeichnung10"));
    Bezeichnung11 = form2_anzeige(Picture1, QStringLiteral("Bezeichnung11"));
    Bezeichnung15 = form2_anzeige(Picture1, QStringLiteral("Bezeichnung15"));
    Bezeichnung16 = form2_anzeige(Picture1, QStringLiteral("Bezeichnung16"));
    Bezeichnung17 = form2_anzeige(Picture1, QStringLiteral("Bezeichnung17"));
    Bezeichnung18 = form2_anzeige(Picture1, QStringLiteral("Bezeichnung18"));
    Label1 = form2_anzeige(Picture1, QStringLiteral("Label1"), QStringLiteral("negativer Kassenbestand"));
    einzel->addWidget(Bezeichnung10, 7, 0, 1, 2);
    einzel->addWidget(Bezeichnung15, 7, 2);
    einzel->addWidget(Bezeichnung17, 7, 3);
    einzel->addWidget(Bezeichnung11, 8, 0, 1, 2);
    einzel->addWidget(Bezeichnung16, 8, 2);
    einzel->addWidget(Bezeichnung18, 8, 3);
    einzel->addWidget(Label1, 8, 4, 1, 2);
    Label1->hide();

    // Split entry.
    Picture6 = grundlage::dialogseite(this, QStringLiteral("Picture6"));
    aufbau->addWidget(Picture6);
    auto* splitt = new QGridLayout(Picture6);
    Text4 = grundlage::eingabefeld(Picture6, QStringLiteral("Text4"));
    Text12 = grundlage::eingabefeld(Picture6, QStringLiteral("Text12"), DATUMSEINGABE_LAENGE);
    grundlage::komma_als_punkt(Text12);
    auto* Command3 = form2_knopf(Picture6, QStringLiteral("Command3"), QStringLiteral("N"));
    auto* Command5 = form2_knopf(Picture6, QStringLiteral("Command5"), QStringLiteral("K"));
    auto* Command8 = form2_knopf(Picture6, QStringLiteral("Command8"), QStringLiteral("<< &Einfachbuchungen ..."));
    splitt->addWidget(new QLabel(QStringLiteral("Beleg"), Picture6), 0, 0);
    splitt->addWidget(Text4, 0, 1);
    splitt->addWidget(Command3, 0, 2);
    splitt->addWidget(Command5, 0, 3);
    splitt->addWidget(new QLabel(QStringLiteral("Datum"), Picture6), 0, 4);
    splitt->addWidget(Text12, 0, 5);
    const char* spalten[] = {"Soll", "Betrag", "Haben", "Betrag", "Zusatztext (3. Zeile)"};
    for (int s = 0; s < 5; ++s) splitt->addWidget(new QLabel(QLatin1String(spalten[s]), Picture6), 1, s);
    // The four split lines sit in grid rows 2 to 5, below the captions. Index i links account,
    // amount and text of a line here, in splittdaten() and in the preview.
    for (int i = 0; i < 4; ++i) {
        const size_t z = size_t(i);
        Combo_S[z] = grundlage::eingabebox(Picture6, form2_name("Combo_S", i));
        Betrag_S[z] = grundlage::eingabefeld(Picture6, form2_name("Betrag_S", i));
        Combo_H[z] = grundlage::eingabebox(Picture6, form2_name("Combo_H", i));
        Betrag_H[z] = grundlage::eingabefeld(Picture6, form2_name("Betrag_H", i));
        Text_3[z] = grundlage::eingabefeld(Picture6, form2_name("Text_3", i), 40);
        // Split amounts follow the same rule as the single amount in Text5, so a refused text is
        // handled alike in both modes.
        grundlage::zahlbox_einrichten(Betrag_S[z], grundlage::centregel(false));
        grundlage::zahlbox_einrichten(Betrag_H[z], grundlage::centregel(false));
        splitt->addWidget(Combo_S[z], 2 + i, 0);
        splitt->addWidget(Betrag_S[z], 2 + i, 1);
        splitt->addWidget(Combo_H[z], 2 + i, 2);
        splitt->addWidget(Betrag_H[z], 2 + i, 3);
        splitt->addWidget(Text_3[z], 2 + i, 4);
    }
    Text13 = grundlage::eingabefeld(Picture6, QStringLiteral("Text13"), 40);
    Text14 = grundlage::eingabefeld(Picture6, QStringLiteral("Text14"), 40);
    Bezeichnung25 = form2_anzeige(Picture6, QStringLiteral("Bezeichnung25"));
    splitt->addWidget(new QLabel(QStringLiteral("Text"), Picture6), 6, 0);
    splitt->addWidget(Text13, 6, 1, 1, 4);
    splitt->addWidget(Text14, 7, 1, 1, 4);
    splitt->addWidget(Bezeichnung25, 8, 0, 1, 4);
    splitt->addWidget(Command8, 8, 4);
    Picture6->hide();

    // The open-item panel.
    SSPanel1 = grundlage::dialogseite(this, QStringLiteral("SSPanel1"));
    aufbau->addWidget(SSPanel1);
    auto* op = new QGridLayout(SSPanel1);
    Bezeichnung21 = form2_anzeige(SSPanel1, QStringLiteral("Bezeichnung21"));
    Text9 = grundlage::eingabefeld(SSPanel1, QStringLiteral("Text9"), 40);
    Text10 = grundlage::eingabefeld(SSPanel1, QStringLiteral("Text10"), 40);
    Text11 = grundlage::eingabefeld(SSPanel1, QStringLiteral("Text11"), 10);
    grundlage::komma_als_punkt(Text11);
    Text15 = grundlage::eingabefeld(SSPanel1, QStringLiteral("Text15"));
    Befehl8 = form2_knopf(SSPanel1, QStringLiteral("Befehl8"), QStringLiteral("-> Terminverw."));
    Befehl7 = form2_knopf(SSPanel1, QStringLiteral("Befehl7"), QStringLiteral("&OK"));
    Befehl9 = form2_knopf(SSPanel1, QStringLiteral("Befehl9"), QStringLiteral("ohne OP"));
    auto* Command1 = form2_knopf(SSPanel1, QStringLiteral("Command1"), QStringLiteral("A"));
    auto* Command7 = form2_knopf(SSPanel1, QStringLiteral("Command7"), QStringLiteral("K"));
    op->addWidget(Bezeichnung21, 0, 0);
    op->addWidget(Text9, 0, 1);
    op->addWidget(Text10, 0, 2);
    op->addWidget(Command1, 0, 3);
    op->addWidget(Command7, 0, 4);
    op->addWidget(form2_anzeige(SSPanel1, QStringLiteral("Bezeichnung22"), QStringLiteral("Termin")), 1, 0);
    op->addWidget(Text11, 1, 1);
    op->addWidget(form2_anzeige(SSPanel1, QStringLiteral("Label2"), QStringLiteral("Beleg")), 1, 2);
    op->addWidget(Text15, 1, 3);
    op->addWidget(Befehl8, 2, 0);
    op->addWidget(Befehl7, 2, 1);
    op->addWidget(Befehl9, 2, 2);
    SSPanel1->hide();

    // The preview and the five most recent bookings.
    auto* Bez20 = grundlage::dialogseite(this, QStringLiteral("Bez20"));
    aufbau->addWidget(Bez20);
    // The preview has four rows: a single booking uses the first two, for the booking and its tax
    // line, and a split uses one per line. Columns 3 and 5 are the amounts.
    gitter1 = form2_gitter(
        Bez20, 1, 4,
        {QStringLiteral("Beleg"), QStringLiteral("Datum"), QStringLiteral("Soll"), QStringLiteral("Betrag"),
         QStringLiteral("Haben"), QStringLiteral("Betrag"), QStringLiteral("Text")},
        {800, 800, 800, 1100, 800, 1100, 3500}, {3, 5});
    (new QVBoxLayout(Bez20))->addWidget(gitter1);
    gitter0 = form2_gitter(this, 0, 5,
                           {QStringLiteral("Beleg"), QStringLiteral("Datum"), QStringLiteral("Soll"),
                            QStringLiteral("Haben"), QStringLiteral("Betrag"), QStringLiteral("Text")},
                           {800, 600, 600, 600, 1100, 2555}, {4});
    aufbau->addWidget(gitter0);
    auto* CMDialog1 = new QWidget(this);
    CMDialog1->setObjectName(QStringLiteral("CMDialog1"));
    CMDialog1->hide();

    // Commands.
    connect(befehl4, &QPushButton::clicked, this, &Form2::close);
    // Clears the fields of the mode in use; the panel is closed first, so no open item stays
    // pending for the emptied booking.
    connect(befehl3, &QPushButton::clicked, this, [this] {
        panel_verbergen();
        buchungsfelder_leeren(splittmodus_ ? 1 : 0);
    });
    connect(befehl5, &QPushButton::clicked, this, &Form2::einzelbuchung_ausfuehren);
    connect(befehl10, &QPushButton::clicked, this, &Form2::splittbuchung_ausfuehren);
    connect(befehl1, &QPushButton::clicked, this, [this] { buchungsfelder_leeren(0); });
    // Opens the panel by hand, without an account having called for it, and goes straight to the
    // name.
    connect(befehl2, &QPushButton::clicked, this, [this] {
        debitorenfeld_zeigen();
        Text9->setFocus();
    });
    connect(befehl6, &QPushButton::clicked, this, [this] {
        kreditorenfeld_zeigen();
        Text9->setFocus();
    });
    // Switches the automatic for this window and shows its tab. The preview has to follow, since
    // the tax line depends on the flag.
    connect(Command3D1, &QPushButton::clicked, this, [this] {
        reiter_zeigen(1);
        steuerautomatik_setzen(!steuerautomatik_);
        buchung_vorschau_zeigen();
    });
    connect(Command3D3, &QPushButton::clicked, this, [this] { reiter_zeigen(2); });
    connect(Command3D2, &QPushButton::clicked, this, [] { hilfe_zeigen(22); });
    connect(Command2, &QPushButton::clicked, this, [this] { naechste_belegnummer(Text1); });
    connect(Command3, &QPushButton::clicked, this, [this] { naechste_belegnummer(Text4); });
    // "OP" shows the open items of the debtors, under the right of the open-item lists.
    connect(Command6, &QPushButton::clicked, this, [] {
        constexpr int recht_offene_posten = 8;
        if (recht_vorhanden(recht_offene_posten))
            fenster_zeigen(QStringLiteral("Form59"));
        else
            kein_zugriff_anzeigen();
    });
    // buchungsmodus_wechseln() toggles, so this button and its counterpart below check the mode
    // first. Each can then switch in its own direction alone.
    connect(Command9, &QPushButton::clicked, this, [this] {
        if (!splittmodus_) buchungsmodus_wechseln();
    });
    connect(Command8, &QPushButton::clicked, this, [this] {
        if (splittmodus_) buchungsmodus_wechseln();
    });
    connect(Befehl7, &QPushButton::clicked, this, &Form2::offenen_posten_anlegen);
    connect(Befehl8, &QPushButton::clicked, this, &Form2::op_termin_anlegen);
    connect(Befehl9, &QPushButton::clicked, this, &Form2::ohne_op);
    connect(Command1, &QPushButton::clicked, this, &Form2::adresse_aus_adressbuch_holen);

    // Reactions of the fields.
    connect(Kombo1, &QComboBox::activated, this, &Form2::vorlage_gewaehlt);
    // editTextChanged also fires when code sets the text, so presets and templates update name,
    // balance, panel and preview without further calls. Where that is unwanted, as while filling
    // the lists, the signals are blocked.
    connect(Kombo3, &QComboBox::editTextChanged, this, [this] { konto_reaktion(true); });
    connect(Kombo4, &QComboBox::editTextChanged, this, [this] { konto_reaktion(false); });
    connect(Text5, &QLineEdit::textChanged, this, &Form2::betrag_reaktion);
    // A new row writes its rate into Text3 whether it was chosen by key, mouse or template. The
    // preview is refreshed by a click or on leaving the list.
    connect(List5, &QListWidget::currentRowChanged, this, &Form2::steuerschluessel_gewaehlt);
    connect(List5, &QListWidget::itemClicked, this, [this] { buchung_vorschau_zeigen(); });
    for (size_t i = 0; i < 4; ++i)
        for (QComboBox* k : {Combo_S[i], Combo_H[i]})
            connect(k, &QComboBox::editTextChanged, this, [this, k] {
                // Works on a copy because konto_pruefen() is given a variable of its own.
                // Kontoposition is read right after a successful check, as it tells where that
                // account was found. The name shares its label with the split sums, which the next
                // preview writes back.
                QString t = k->currentText();
                if (konto_pruefen(t))
                    Bezeichnung25->setText(
                        text_fest(Kontentabelle[size_t(Kontoposition.Klasse)][size_t(Kontoposition.Slot)].Namen1, 40));
            });

    // Enter or Down moves on, Up moves back.
    auto panel_in_gebrauch = [this] { return op_art_ != 0; };
    // The targets are functions, called when the key is pressed, because some depend on the mode
    // or on what is shown at that moment. A target of nullptr leaves the focus where it is. The
    // last argument, when true, leaves Down to the field itself, which lists and account boxes
    // need.
    sprung_anlegen(
        Text1, [this] { return Text2; }, [] { return nullptr; });
    sprung_anlegen(
        Text2, [this] { return Kombo3; }, [this] { return Text1; });
    sprung_anlegen(
        Kombo3, [this] { return Kombo4; }, [] { return nullptr; }, true);
    sprung_anlegen(
        Kombo4, [this] { return Text5; }, [] { return nullptr; }, true);
    // With the tax automatic on, Enter goes from the amount to the tax list; with it off that list
    // is hidden, so the first text line comes next. Text6 goes back by the same rule.
    sprung_anlegen(
        Text5, [this]() -> QWidget* { return steuerautomatik_ ? static_cast<QWidget*>(List5) : Text6; },
        [this] { return Kombo4; });
    sprung_anlegen(
        List5, [this] { return Text6; }, [] { return nullptr; }, true);
    sprung_anlegen(
        Text3, [this] { return Text6; }, [this] { return List5; });
    sprung_anlegen(
        Text6, [this] { return Text7; },
        [this]() -> QWidget* { return steuerautomatik_ ? static_cast<QWidget*>(List5) : Text5; });
    sprung_anlegen(
        Text7, [this] { return Text8; }, [this] { return Text6; });
    // After the last text line the way leads into the open-item panel if one is in use, otherwise
    // to "Buchen". When that button is hidden there is no target and the focus stays.
    sprung_anlegen(
        Text8,
        [this, panel_in_gebrauch]() -> QWidget* {
            if (panel_in_gebrauch()) return Text9;
            return befehl5->isHidden() ? nullptr : befehl5;
        },
        [this] { return Text7; });
    sprung_anlegen(
        Text9, [this] { return Text10; }, [this] { return Text8; });
    sprung_anlegen(
        Text10, [this] { return Text11; }, [this] { return Text9; });
    sprung_anlegen(
        Text11, [this] { return Text15; }, [this] { return Text10; });
    // Down does nothing here: the flag bars it from moving on, and eventFilter() swallows it for
    // this field by name.
    sprung_anlegen(
        Text15, [this] { return Befehl7; }, [this] { return Text10; }, true);
    // The split fields form a ring: Up from the document number leads to the last text line, and
    // Enter there comes back here when "Buchen" is hidden.
    sprung_anlegen(
        Text4, [this] { return Text12; }, [this] { return Text14; });
    sprung_anlegen(
        Text12, [this] { return Combo_S[0]; }, [this] { return Text4; });
    for (size_t i = 0; i < 4; ++i) {
        sprung_anlegen(
            Combo_S[i], [this, i] { return Betrag_S[i]; }, [] { return nullptr; }, true);
        sprung_anlegen(
            Betrag_S[i], [this, i] { return Combo_H[i]; }, [this, i] { return Combo_S[i]; });
        sprung_anlegen(
            Combo_H[i], [this, i] { return Betrag_H[i]; }, [] { return nullptr; }, true);
        sprung_anlegen(
            Betrag_H[i], [this, i] { return Text_3[i]; }, [this, i] { return Combo_H[i]; });
        // Enter runs through a line and on to the next: from i = 0 to Combo_S[1], and from the
        // last line, i = 3, to the common text in Text13.
        sprung_anlegen(
            Text_3[i], [this, i]() -> QWidget* { return i < 3 ? static_cast<QWidget*>(Combo_S[i + 1]) : Text13; },
            [this, i] { return Betrag_H[i]; });
    }
    sprung_anlegen(
        Text13, [this] { return Text14; }, [this] { return Text_3[3]; });
    sprung_anlegen(
        Text14, [this]() -> QWidget* { return befehl10->isHidden() ? static_cast<QWidget*>(Text4) : befehl10; },
        [this] { return Text13; });
    // Enter on "Buchen" books, then the next booking starts at its document number.
    sprung_anlegen(
        befehl5,
        [this] {
            befehl5->click();
            return Text1;
        },
        [] { return nullptr; }, true);

    // Help texts on entering a field.
    const QString beleg = QStringLiteral("Bitte die Beleg-Nummer eingeben (bis 9 Zeichen) ...");
    const QString datum = QStringLiteral("Bitte Datum eingeben (Format: TT-MM) ...");
    const QString soll = QStringLiteral("Bitte SOLL-Konto eingeben oder mit Cursor-Tasten auswählen ...");
    const QString haben = QStringLiteral("Bitte HABEN-Konto eingeben oder mit Cursor-Tasten auswählen ...");
    const QString betrag = QStringLiteral("Bitte positiven Betrag eingeben (123.45) ...");
    const QString text1 = QStringLiteral("1. Textzeile für Bemerkungen ...");
    const QString text2 = QStringLiteral("2. Textzeile für Bemerkungen");
    const QString text3 = QStringLiteral("3. Textzeile für Bemerkungen ...");
    // Maps a field to the status text that feld_betreten() shows when the focus arrives. The keys
    // also serve as the list of fields to watch, so a field added here gets its event filter
    // below.
    hilfetexte_ = {{Text1, beleg},
                   {Text4, beleg},
                   {Text2, datum},
                   {Text12, datum},
                   {Kombo3, soll},
                   {Kombo4, haben},
                   {Text5, betrag},
                   {Text6, text1},
                   {Text7, text2},
                   {Text13, text2},
                   {Text8, text3},
                   {Text14, text3},
                   {Text9, QStringLiteral("Bitte den Nachnamen eingeben ...")},
                   {Text10, QStringLiteral("Bitte Vornamen eingeben ...")},
                   {Text11, QStringLiteral("Bitte Termin-Datum (TT.MM.JJ) eingeben ...")},
                   {Kombo1, QStringLiteral("Bitte vorgebuchten Buchungssatz auswählen ...")},
                   {gitter0, QStringLiteral("Dies sind die letzten Buchungssätze ...")},
                   {gitter1, QStringLiteral("Dies sind die letzten Buchungssätze ...")}};
    for (size_t i = 0; i < 4; ++i) {
        hilfetexte_.insert(Combo_S[i], soll);
        hilfetexte_.insert(Combo_H[i], haben);
        hilfetexte_.insert(Betrag_S[i], betrag);
        hilfetexte_.insert(Betrag_H[i], betrag);
        hilfetexte_.insert(Text_3[i], text1);
    }
    for (QObject* feld : hilfetexte_.keys()) feld->installEventFilter(this);
    // These fields have no entry in the map but still need their keys or their leaving handled.
    // Some already got the filter with their jump; Qt does not call the same filter twice for one
    // event.
    for (QObject* feld : {static_cast<QObject*>(Text3), static_cast<QObject*>(List5), static_cast<QObject*>(Text15),
                          static_cast<QObject*>(befehl5)})
        feld->installEventFilter(this);
    // Keys typed into an editable box reach its inner line edit. Without a filter there, Enter and
    // the function keys would pass eventFilter() by.
    for (QComboBox* k : {Kombo3, Kombo4})
        if (k->lineEdit()) k->lineEdit()->installEventFilter(this);
    for (size_t i = 0; i < 4; ++i)
        for (QComboBox* k : {Combo_S[i], Combo_H[i]})
            if (k->lineEdit()) k->lineEdit()->installEventFilter(this);
    grundlage::statuszeile_leeren_anbinden(this);
    grundlage::statuszeile_leeren_anbinden(Picture1);
}

void Form2::sprung_anlegen(QWidget* feld, std::function<QWidget*()> weiter, std::function<QWidget*()> zurueck,
                           bool nur_enter) {
    // A second call for the same field replaces its jump. The filter is installed here so that a
    // jump cannot be registered without its keys being watched.
    spruenge_.insert(feld, Sprung{std::move(weiter), std::move(zurueck), nur_enter});
    feld->installEventFilter(this);
}

// --- opening and closing -----------------------------------------------------------------------

void Form2::oeffnen() {
    warten_beginnen();
    // Runs one part of the opening by itself. A runtime error in it is shown, and the parts after
    // it still run, so one unreadable table does not leave the rest of the window empty.
    auto schritt = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const Laufzeitfehler& e) {
            fehlerbox_zeigen(QStringLiteral("Fehler !"), e.nummer, e.text, MB_KRITISCH);
        }
    };
    schritt([this] {
        // Positions are stored in twips. Without a stored left edge the window is centred: on a
        // screen 1920 pixels wide with a hint of 800, 960 - 400 gives 560 pixels, converted to
        // twips for the default.
        const int top = int(
            ini_zahl_lesen(QStringLiteral("Fenster"), QStringLiteral("Buchen_Top"), QStringLiteral("1040"), form2_ini));
        const QScreen* bildschirm = QApplication::primaryScreen();
        const int mitte = bildschirm ? bildschirm->geometry().width() / 2 : 0;
        const int links_vorgabe = twips_aus_pixel(mitte - sizeHint().width() / 2);
        const int links = int(ini_zahl_lesen(QStringLiteral("Fenster"), QStringLiteral("Buchen_Left"),
                                             zahl_text(links_vorgabe), form2_ini));
        // Kept as a member because the frame can still shift the window when it is shown;
        // lage_angleichen() compares with this point.
        gewuenschte_lage_ =
            grundlage::fensterlage_ohne_statuszeile(this, QPoint(pixel_aus_twips(links), pixel_aus_twips(top)));
        move(gewuenschte_lage_);
    });
    schritt([this] { setWindowTitle(QStringLiteral("Buchen ") + aktuelles_jahr().left(4)); });
    schritt([this] { letzte_buchungen_zeigen(0, this); });
    schritt([this] {
        // The names are read again here, inside a guarded step. A kind outside 0 to 2 falls back
        // to the first option, without IST_B_ART itself being changed.
        for (int i = 0; i < 3; ++i) option1[size_t(i)]->setText(Buchungsart[size_t(i)].Name.left(20));
        const int art = IST_B_ART >= 0 && IST_B_ART <= 2 ? IST_B_ART : 0;
        option1[size_t(art)]->setChecked(true);
    });
    schritt([this] {
        Kombo1->clear();
        // The stored count is limited to the size of the table. The position in the box equals the
        // index in the table, which vorlage_gewaehlt() relies on; entry 0 is listed but applies
        // nothing.
        const int letzter = std::clamp<int>(Vorbuchungen_Letzter, 0, VORBUCHUNGEN_MAX);
        for (int i = 0; i <= letzter; ++i)
            Kombo1->addItem(text_fest(Vorbuchungsliste[size_t(i)].Name, 40) + QStringLiteral(": ") +
                            text_fest(Vorbuchungsliste[size_t(i)].Text1, 40));
    });
    schritt([this] { steuerautomatik_setzen(Steuer == -1); });
    schritt([this] {
        // The account texts are collected once and kept, so splittlisten_fuellen() can fill its
        // eight boxes without going through the table again.
        kontentexte_.clear();
        for (int klasse = 0; klasse < KLASSEN; ++klasse)
            for (int slot = 0; slot < SLOTS; ++slot)
                if (Kontentabelle[size_t(klasse)][size_t(slot)].ist_konto())
                    kontentexte_ << kontotext_bilden(slot, klasse);
        for (QComboBox* k : {Kombo3, Kombo4}) {
            // Blocked signals keep the filling from running konto_reaktion() and with it the panel
            // detection. Index -1 and an empty text then leave the box without a chosen account.
            const QSignalBlocker sperre(k);
            k->addItems(kontentexte_);
            k->setCurrentIndex(-1);
            k->setEditText({});
        }
    });
    schritt([this] {
        // In a closed year the button is not offered, and the line under the bar gives the reason.
        befehl5->setVisible(!jahr_geschlossen());
        buchen_hinweis_zeigen();
    });
    schritt([this] {
        // Row and tax key are the same number: row 0 is "ohne" and row i is Steuerarten[i]. The
        // booking passes the row as the key, so the list must be neither sorted nor shortened.
        steuerarten_auffrischen();
        const QSignalBlocker sperre(List5);
        List5->clear();
        List5->addItem(QStringLiteral("0-ohne"));
        for (int i = 1; i <= STEUERARTEN_MAX; ++i)
            List5->addItem(QString::number(i) + QLatin1Char('-') + trimmen(Steuerarten[size_t(i)].Text1));
    });
    Text11->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    reiter_zeigen(0);
    warten_beenden();
}

// Runs once per window although closing can come by two ways: QDialog's own close handling calls
// reject(), which leads here again. Without the guard the message could appear twice.
void Form2::schliessen_vorbereiten() {
    if (geschlossen_) return;
    geschlossen_ = true;
    if (posten_ohne_buchung_)
        meldung_zeigen(QStringLiteral("Der Offene Posten ist gespeichert, die Buchung dazu wurde aber nicht "
                                      "ausgeführt !"),
                       MB_AUSRUF, QStringLiteral("Buchen"));
    // The place of the window's own area: it is where the window opens again, whatever
    // frame the desktop draws around it.
    ini_schreiben(QStringLiteral("Fenster"), QStringLiteral("Buchen_Top"), zahl_text(twips_aus_pixel(geometry().y())),
                  form2_ini);
    ini_schreiben(QStringLiteral("Fenster"), QStringLiteral("Buchen_Left"), zahl_text(twips_aus_pixel(geometry().x())),
                  form2_ini);
    // Makes splittlisten_fuellen() build the split lists again, should the window be used after
    // this.
    splittlisten_gefuellt_ = false;
}

void Form2::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // The window's own area where it was stored, whatever frame the desktop puts around it.
    lage_angleichen();
    // A second try once the event loop runs again, since a desktop may add its frame after the
    // show event. The timer is bound to the window and is dropped if the window is gone by then.
    QTimer::singleShot(0, this, [this] { lage_angleichen(); });
}

void Form2::lage_angleichen() {
    // Two corrections belong to the opening; after that the user may move the window and show it
    // again without being pulled back.
    if (lage_angeglichen_ >= 2) return;
    ++lage_angeglichen_;
    // geometry() leaves the frame out and pos() includes it, so the difference of the inner areas
    // is added to pos(). Wanted (100, 80) but found at (108, 111), the window moves by (-8, -31).
    const QPoint abstand = gewuenschte_lage_ - geometry().topLeft();
    if (!abstand.isNull()) move(pos() + abstand);
}

void Form2::closeEvent(QCloseEvent* ereignis) {
    schliessen_vorbereiten();
    QDialog::closeEvent(ereignis);
}

// Escape handled by QDialog and other rejections pass here without a close event, so the closing
// steps have to hang on this way too.
void Form2::reject() {
    schliessen_vorbereiten();
    QDialog::reject();
}

bool Form2::jahr_geschlossen() const { return Jahresstatus == -1; }

// The options of this window decide the kind of the booking, not IST_B_ART. With none checked it
// falls back to 0, so the result is a valid index into Buchungsart.
int Form2::buchungsart() const {
    for (int i = 0; i < 3; ++i)
        if (option1[size_t(i)]->isChecked()) return i;
    return 0;
}

// --- keys ------------------------------------------------------------------------------------------

void Form2::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Escape: close(); return;
    // Presses the booking button of the current mode. isHidden() asks for the button's own state,
    // which the mode and the preview set; a hidden button means booking is not possible now.
    case Qt::Key_F2:
        if (!befehl5->isHidden()) befehl5->click();
        if (!befehl10->isHidden()) befehl10->click();
        return;
    case Qt::Key_F3: befehl1->click(); return;
    case Qt::Key_F4: befehl3->click(); return;
    case Qt::Key_F5: befehl2->click(); return;
    case Qt::Key_F6: befehl6->click(); return;
    case Qt::Key_F7: Command3D1->click(); return;
    case Qt::Key_F8: Command3D2->click(); return;
    default: break;
    }
    QDialog::keyPressEvent(ereignis);
}

bool Form2::eventFilter(QObject* objekt, QEvent* ereignis) {
    // A combo box's own text field acts for the box.
    QObject* feld = objekt;
    // Keys come from the inner line edit, while jumps and help texts are registered for the box.
    // From here on feld is the box and objekt the actual receiver.
    if (auto* t = qobject_cast<QLineEdit*>(objekt); t && qobject_cast<QComboBox*>(t->parentWidget()))
        feld = t->parentWidget();
    switch (ereignis->type()) {
    case QEvent::KeyPress: {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        const int k = taste->key();
        // The window sees its keys first.
        if (k == Qt::Key_Escape || (k >= Qt::Key_F2 && k <= Qt::Key_F8)) {
            keyPressEvent(taste);
            return true;
        }
        const auto s = spruenge_.find(feld);
        if (s == spruenge_.end()) break;
        const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
        QWidget* ziel = nullptr;
        // Down in a field marked nur_enter matches none of the jump branches, except for Text15,
        // and goes on to the field, so a list can move its selection.
        if (enter || (k == Qt::Key_Down && !s->nur_enter)) {
            // Asking for the target can itself do work: the jump of befehl5 books before it names
            // Text1.
            ziel = s->weiter();
        } else if (k == Qt::Key_Up) {
            ziel = s->zurueck();
            if (!ziel && (feld == List5 || qobject_cast<QComboBox*>(feld))) break;  // the list moves itself
        } else if (k == Qt::Key_Down && feld == Text15) {
            return true;  // stays
        } else {
            break;
        }
        if (ziel) ziel->setFocus();
        // Enter is swallowed even without a target, so it cannot reach the dialog and press a
        // button there. Up in the first field ends here in the same way.
        return enter || ziel != nullptr || k == Qt::Key_Up || k == Qt::Key_Down;
    }
    case QEvent::KeyRelease: {
        // An account field keeps its first 5 characters.
        if (feld == Kombo3 || feld == Kombo4) {
            auto* k = static_cast<QComboBox*>(feld);
            // Longer text, such as a whole entry taken from the list with the arrow keys, is cut
            // when the key is released. Setting it fires editTextChanged, so konto_reaktion() runs
            // again with the short text.
            if (k->currentText().size() > 5) k->setEditText(k->currentText().left(5));
        }
        break;
    }
    case QEvent::FocusIn:
        // For an account box the event of the box itself counts; that of its inner line edit is
        // passed over, so entering is handled once.
        if (objekt == feld) feld_betreten(qobject_cast<QWidget*>(feld));
        break;
    case QEvent::FocusOut: {
        auto* w = qobject_cast<QWidget*>(feld);
        // By now Qt already knows the new focus widget. Moving between a box and a part inside it
        // is not leaving it; losing the focus with no new widget is.
        QWidget* neu = QApplication::focusWidget();
        if (w && (neu == nullptr || (neu != w && !w->isAncestorOf(neu)))) feld_verlassen(w);
        break;
    }
    default: break;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// Shows the field's help and selects its content, so typing replaces it. An account box also runs
// its reaction, which brings name, balance and panel up to date for a text that was already there.
void Form2::feld_betreten(QWidget* feld) {
    if (!feld) return;
    const auto h = hilfetexte_.find(feld);
    if (h != hilfetexte_.end()) statuszeile_setzen(*h, {});
    if (auto* t = qobject_cast<QLineEdit*>(feld)) t->selectAll();
    if (auto* k = qobject_cast<QComboBox*>(feld); k && k->lineEdit()) k->lineEdit()->selectAll();
    if (feld == Kombo3) konto_reaktion(true);
    if (feld == Kombo4) konto_reaktion(false);
    if (feld == befehl5)
        statuszeile_setzen(QStringLiteral("Die eingegebene Buchung wird gesichert ..."), QStringLiteral("Buchen"));
}

void Form2::feld_verlassen(QWidget* feld) {
    if (!feld) return;
    // The status line is emptied first, so that the message about an unknown account further down
    // is not wiped out again.
    statuszeile_setzen(QString(), {});
    if (feld == Text2) {
        // The date is brought into its short form before the preview, which reads it from the
        // field.
        datum_normalisieren(Text2);
        buchung_vorschau_zeigen();
        return;
    }
    if (feld == Text12) {
        datum_normalisieren(Text12);
        splittbuchung_vorschau_zeigen();
        return;
    }
    if (feld == Text1 || feld == Text5 || feld == Text6 || feld == Text3 || feld == List5) {
        buchung_vorschau_zeigen();
        return;
    }
    if (feld == Kombo3 || feld == Kombo4) {
        const bool soll = feld == Kombo3;
        // The reaction comes before the check, so name, balances and preview match the text. The
        // check then adds a status message, and the hint line is renewed last, now that the
        // account counts as fully typed.
        konto_reaktion(soll);
        QString t = static_cast<QComboBox*>(feld)->currentText();
        if (!konto_pruefen(t))
            statuszeile_setzen(QStringLiteral("Dieses Konto gibt es nicht !"),
                               soll ? QStringLiteral("Fehler") : QString());
        buchen_hinweis_zeigen();
        return;
    }
    for (size_t i = 0; i < 4; ++i)
        if (feld == Combo_S[i] || feld == Combo_H[i] || feld == Betrag_S[i] || feld == Betrag_H[i] ||
            feld == Text_3[i]) {
            splittbuchung_vorschau_zeigen();
            return;
        }
}

// Brings a date to the five characters "dd.mm": a result of "03.07.2024" would be cut to "03.07".
// An empty result leaves the typed text alone, and any result that is not five long sends the
// focus back, so the user cannot simply pass over a bad date.
void Form2::datum_normalisieren(QLineEdit* feld) {
    QString t = feld->text();
    const QString ergebnis = datum_pruefen(t, 1).left(5);
    // A date of another year was refused: it stays as typed, to be mended.
    if (!ergebnis.isEmpty()) feld->setText(ergebnis);
    if (ergebnis.size() != 5) feld->setFocus();
}

// --- presets ------------------------------------------------------------------------------------

void Form2::vorbelegen(const Dauerbuchungsvorschlag& d) {
    // Every field is set, also an empty one, and the chart button is hidden.
    Text1->setText(d.Text1);
    Text2->setText(d.Text2);
    Kombo3->setEditText(d.Kombo3);
    Kombo4->setEditText(d.Kombo4);
    Text5->setText(d.Text5);
    Text6->setText(d.Text6);
    Text7->setText(d.Text7);
    Text8->setText(d.Text8);
    befehl1->hide();
    buchung_vorschau_zeigen();
}

void dauerbuchung_im_buchungsfenster(const Dauerbuchungsvorschlag& vorschlag) {
    // The window lives on the stack and exec() returns when it is closed, so it must not be set to
    // delete itself. The caller does not learn whether a booking was made.
    Form2 fenster(QApplication::activeWindow());
    fenster.setWindowModality(Qt::ApplicationModal);
    fenster.vorbelegen(vorschlag);
    fenster.exec();
}

// --- tabs, VAT automatic, templates --------------------------------------------------------------

void Form2::reiter_zeigen(int reiter) {
    // Shows one page and hides the others; a number outside 0 to 2 would hide all three.
    for (int i = 0; i < 3; ++i) Pic_Kenn[size_t(i)]->setVisible(i == reiter);
}

// The one place that changes the flag together with what it governs: the tax list, the rate box
// and the option. Jumps, preview and booking read the flag, so setting it elsewhere would let them
// disagree with the display. The program-wide value Steuer stays as it is.
void Form2::steuerautomatik_setzen(bool an) {
    steuerautomatik_ = an;
    List5->setVisible(an);
    Text3->setVisible(an);
    Option3D1[an ? 1 : 0]->setChecked(true);
}

void Form2::steuerschluessel_gewaehlt(int index) {
    // A list without a current row reports -1, and the upper limit protects the table. The rates
    // are refreshed before one is read, so a rate changed in the meantime is shown.
    if (index < 0 || index > STEUERARTEN_MAX) return;
    steuerarten_auffrischen();
    Text3->setText(betrag_formatieren(Steuerarten[size_t(index)].Satz, 1, -1, 0, 2));
}

void Form2::vorlage_gewaehlt(int index) {
    // Entry 0 applies nothing, and a negative index means no choice. Both the number of templates
    // in use and the table size are checked, as the first comes from stored data.
    if (index <= 0 || index > Vorbuchungen_Letzter || index > VORBUCHUNGEN_MAX) return;
    const VorbuchungSatz& v = Vorbuchungsliste[size_t(index)];
    // An empty date or an amount not above 0 in the template keeps what the user has typed.
    // Accounts and texts are taken over as they are, also when they are empty.
    if (!trimmen(v.Datum).isEmpty()) Text2->setText(v.Datum);
    Kombo3->setEditText(v.Soll);
    Kombo4->setEditText(v.Haben);
    if (v.Betrag > 0) Text5->setText(zahl_text(v.Betrag));
    Text6->setText(rechts_trimmen(v.Text1));
    Text7->setText(rechts_trimmen(v.Text2));
    Text8->setText(rechts_trimmen(v.Text3));
    // The template's tax line is turned into a usable row first. Setting the row fires its signal,
    // which writes the rate into Text3 if the row changes.
    List5->setCurrentRow(steuerschluessel_gueltig(v.Steuerzeile));
    // A kind outside 0 to 2 leaves the current option standing. IST_B_ART is set by hand because
    // setChecked() does not trigger the handler for clicks.
    if (v.Buchungsart >= 0 && v.Buchungsart <= 2) {
        option1[size_t(v.Buchungsart)]->setChecked(true);
        IST_B_ART = v.Buchungsart;
    }
    buchung_vorschau_zeigen();
}

// When no number can be drawn, the field keeps its content.
void Form2::naechste_belegnummer(QLineEdit* feld) {
    // Drawn from the number stored, so that another workstation's number is never given twice.
    if (const std::optional<int32_t> nummer = belegnummer_ziehen()) feld->setText(zahl_text(*nummer));
}

// --- balances and amount ------------------------------------------------------------------------

void Form2::konto_reaktion(bool soll) {
    QComboBox* feld = soll ? Kombo3 : Kombo4;
    QLabel* name = soll ? Bezeichnung10 : Bezeichnung11;
    QLabel* stand = soll ? Bezeichnung15 : Bezeichnung16;
    QString t = feld->currentText();
    if (konto_pruefen(t)) {
        // Copied at once: Kontoposition is shared, and the lookups that follow in this chain use
        // it again.
        const int klasse = Kontoposition.Klasse, slot = Kontoposition.Slot;
        name->setText(text_fest(Kontentabelle[size_t(klasse)][size_t(slot)].Namen1, 40));
        double wert = 0;
        if (kontostand_lesen(klasse, slot, wert)) stand->setText(betrag_formatieren(wert, 1, -1, -1, 2));
    } else {
        name->setText(QStringLiteral("?"));
    }
    if (soll)
        debitor_adresse_holen();
    else
        kreditor_adresse_holen();
    // Has to come last, because it calculates from the balance text just written to the label.
    betrag_reaktion();
}

// Finds the one reason to show, in order of weight: a closed year, then an unknown debit account,
// then an unknown credit account. An empty account is not complained about, and in split mode the
// single accounts are left out, since their fields are hidden.
void Form2::buchen_hinweis_zeigen() {
    QString hinweis;
    if (jahr_geschlossen()) {
        hinweis = QStringLiteral("Dieses Jahr ist abgeschlossen: es kann nicht mehr gebucht werden !");
    } else if (!splittmodus_) {
        for (const auto& [feld, seite] : {std::pair{Kombo3, "Soll"}, std::pair{Kombo4, "Haben"}}) {
            QString t = rechts_trimmen(feld->currentText());
            if (trimmen(t).isEmpty() || konto_pruefen(t)) continue;
            hinweis = QStringLiteral("Das %1-Konto \"%2\" gibt es nicht !")
                          .arg(QLatin1String(seite), trimmen(feld->currentText()));
            break;
        }
    }
    buchen_hinweis->setText(hinweis);
    // The label keeps its height while hidden, so the fields below do not jump when a reason comes
    // or goes.
    buchen_hinweis->setVisible(!hinweis.isEmpty());
}

void Form2::betrag_reaktion() {
    // The balances after the booking, from the amount as the box reads it; none while the box
    // holds a text it refuses.
    const std::optional<double> a_gelesen = form2_betrag(Text5);
    if (!a_gelesen) {
        Bezeichnung17->clear();
        Bezeichnung18->clear();
        Label1->hide();
        return;
    }
    const double a = *a_gelesen;
    // The balances are read back from the labels, so konto_reaktion() must have written them
    // before. With 100 on the debit side, 50 on the credit side and an amount of 80, the new
    // balances are 180 and -30.
    const double soll = zahl_lesen(Bezeichnung15->text());
    const double haben = zahl_lesen(Bezeichnung16->text());
    Bezeichnung17->setText(betrag_formatieren(soll + a, 0, -1, -1, 2));
    Bezeichnung18->setText(betrag_formatieren(haben - a, 0, -1, -1, 2));
    // A negative balance is reported for cash accounts. With the -30 from above the warning and
    // the sound come if the credit account is one, and a smaller amount that leaves 0 or more
    // takes the warning away.
    if (haben - a < 0) {
        if (konto_ist_kasse(Kombo4->currentText())) {
            Label1->show();
            klang_abspielen(SOUND_FILE_OKOFF);
        }
    } else {
        Label1->hide();
    }
}

// --- previews --------------------------------------------------------------------------------------

void Form2::vorschauzeile_setzen(int zeile, const QString& beleg, const QString& datum, const QString& soll,
                                 const QString& haben, const QString& betrag_soll, const QString& betrag_haben,
                                 const QString& text) {
    const bool weit = zeile > 1;
    QObject* vorschau = findChild<QObject*>(QStringLiteral("gitter(1)"));
    gitterzelle_schreiben(vorschau, zeile, 0, weit ? QString() : beleg);
    gitterzelle_schreiben(vorschau, zeile, 1, datum);
    gitterzelle_schreiben(vorschau, zeile, 2, soll);
    gitterzelle_schreiben(vorschau, zeile, 3, trimmen(betrag_soll));
    gitterzelle_schreiben(vorschau, zeile, 4, haben);
    gitterzelle_schreiben(vorschau, zeile, 5, trimmen(betrag_haben));
    gitterzelle_schreiben(vorschau, zeile, 6, weit ? QString() : text);
}

void Form2::buchung_vorschau_zeigen() {
    // Asks for the amount message in single mode alone; in split mode Text5 is hidden and its
    // content doesn't matter.
    if (!splittmodus_) grundlage::zahlboxen_melden({Text5});
    const QString beleg = rechts_trimmen(Text1->text());
    const QString datum = rechts_trimmen(Text2->text());
    const QString soll = rechts_trimmen(Kombo3->currentText());
    const QString haben = rechts_trimmen(Kombo4->currentText());
    // The amount as the box reads it (to the cent); no line while it holds a text it refuses.
    const double betrag = form2_betrag(Text5).value_or(0);
    const QString betragtext = betrag_formatieren(betrag, 1, -1, 0, 2);
    const QString text1 = rechts_trimmen(Text6->text());
    // An empty, zero or refused amount all arrive here as 0 and clear the row. The same amount
    // otherwise stands on both sides.
    if (betrag == 0)
        vorschauzeile_setzen(0, {}, {}, {}, {}, {}, {}, {});
    else
        vorschauzeile_setzen(0, beleg, datum, soll, haben, betragtext, betragtext, text1);
    buchen_hinweis_zeigen();
    // Without the automatic there is no second row to work out, and the state of "Buchen" stays as
    // it was.
    if (!steuerautomatik_) return;
    // The check gets copies, so the account texts used below for the tax line stay exactly as
    // typed.
    QString s = soll;
    if (!konto_pruefen(s)) {
        befehl5->hide();
        return;
    }
    QString h = haben;
    if (!konto_pruefen(h)) return;
    // In split mode "Buchen" stays hidden: F2 would book the hidden single entry too.
    befehl5->setVisible(!jahr_geschlossen() && !splittmodus_);
    // Emptied before the tax is worked out, so that the line of an earlier input does not stay
    // when this booking has none.
    vorschauzeile_setzen(1, {}, {}, {}, {}, {}, {}, {});
    const int schluessel = List5->currentRow();
    const Steuerzeile z = steuerzeile_ermitteln(soll, haben, betrag, schluessel);
    if (!z.vorhanden) return;
    const QString ust = betrag_formatieren(z.Betrag, 1, -1, -1, 2);
    // The tax line carries its own accounts and one amount on both sides, under the number and
    // date of the main booking.
    vorschauzeile_setzen(1, beleg, datum, rechts_trimmen(z.Soll), rechts_trimmen(z.Haben), ust, ust,
                         QStringLiteral("USt:") + text1);
}

// Collects the split fields for preview and booking alike, so both see the same values. A refused
// amount counts as 0 here; splittbuchung_ausfuehren() therefore checks the boxes before it comes
// this far.
Splittbuchungsdaten Form2::splittdaten() const {
    Splittbuchungsdaten d;
    d.Beleg = Text4->text();
    d.Datum = Text12->text();
    d.Text1 = Text13->text();
    d.Text2 = Text14->text();
    for (size_t i = 0; i < 4; ++i) {
        d.Zeilen[i].Soll = Combo_S[i]->currentText();
        d.Zeilen[i].BetragSoll = form2_betrag(Betrag_S[i]).value_or(0);
        d.Zeilen[i].Haben = Combo_H[i]->currentText();
        d.Zeilen[i].BetragHaben = form2_betrag(Betrag_H[i]).value_or(0);
        d.Zeilen[i].Text3 = Text_3[i]->text();
    }
    d.Buchungsartcode = Buchungsart[size_t(buchungsart())].Code;
    return d;
}

void Form2::splittbuchung_vorschau_zeigen() {
    // An amount that is no number counts 0, and its words stand beside it.
    if (splittmodus_)
        grundlage::zahlboxen_melden(
            {Betrag_S[0], Betrag_H[0], Betrag_S[1], Betrag_H[1], Betrag_S[2], Betrag_H[2], Betrag_S[3], Betrag_H[3]});
    const Splittbuchungsdaten d = splittdaten();
    const Splittsummen s = splittsummen_ermitteln(d);
    const QString beleg = rechts_trimmen(d.Beleg), datum = rechts_trimmen(d.Datum);
    // A box that holds a text it refuses shows no figure, and no sum counts without it.
    bool alle_gelesen = true;
    // Gives the text for an amount cell and notes on the side whether a box was refused. That box
    // shows an empty cell instead of the 0 it counts as in the sums.
    const auto zelle = [&alle_gelesen](const QLineEdit* box, Geld wert) {
        if (form2_betrag(box)) return betrag_formatieren(wert.wert(), 1, 0, -1, 2);
        alle_gelesen = false;
        return QString();
    };
    // Number and date stand in the first row alone. Texts are passed for the first two rows, the
    // ones for which vorschauzeile_setzen() writes a text.
    for (int i = 0; i < 4; ++i) {
        const Splittzeilendaten& z = d.Zeilen[size_t(i)];
        vorschauzeile_setzen(i, i == 0 ? beleg : QString(), i == 0 ? datum : QString(), rechts_trimmen(z.Soll),
                             rechts_trimmen(z.Haben), zelle(Betrag_S[size_t(i)], s.Soll[size_t(i)]),
                             zelle(Betrag_H[size_t(i)], s.Haben[size_t(i)]), i <= 1 ? z.Text3 : QString());
    }
    // Leaves before the button is touched: sums that lack an amount must not decide whether
    // booking is offered.
    if (!alle_gelesen) {
        Bezeichnung25->clear();
        return;
    }
    // The sums also steer the button. Debit 150 against credit 150 shows it in an open year, 150
    // against 140 hides it. With a debit sum of 0 its state stays as it was.
    Bezeichnung25->setText(QStringLiteral("Soll = ") + trimmen(betrag_formatieren(s.SummeSoll.wert(), 1, -1, -1, 2)) +
                           QStringLiteral(" / Haben = ") +
                           trimmen(betrag_formatieren(s.SummeHaben.wert(), 1, -1, -1, 2)));
    // In single mode "Splitting-Buchen" stays hidden: F2 would book the hidden split too.
    if (s.SummeSoll > Geld() && splittmodus_)
        befehl10->setVisible(splittsummen_gleich_angezeigt(s) && !jahr_geschlossen());
}

// --- clearing and mode -----------------------------------------------------------------------------

void Form2::buchungsfelder_leeren(int modus) {
    if (modus == 0) {
        if (Buchen_Beleg == 0) Text1->clear();
        if (Buchen_Datum == 0) Text2->clear();
        if (Buchen_Soll == 0) Kombo3->setEditText({});
        if (Buchen_Haben == 0) Kombo4->setEditText({});
        Text5->clear();
        if (Buchen_Text == 0) {
            Text6->clear();
            Text7->clear();
            Text8->clear();
        }
        Text9->clear();
        Text10->clear();
        Text11->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        // The names are cleared after the accounts, because emptying an account runs its reaction,
        // which writes "?" for a text that is no account.
        Bezeichnung10->clear();
        Bezeichnung11->clear();
        for (int z = 0; z < 2; ++z) vorschauzeile_setzen(z, {}, {}, {}, {}, {}, {}, {});
    } else {
        if (Buchen_Beleg == 0) Text4->clear();
        if (Buchen_Datum == 0) Text12->clear();
        for (size_t i = 0; i < 4; ++i) {
            if (Buchen_Soll == 0) Combo_S[i]->setEditText({});
            if (Buchen_Haben == 0) Combo_H[i]->setEditText({});
            Betrag_S[i]->clear();
            Betrag_H[i]->clear();
            if (Buchen_Text == 0) Text_3[i]->clear();
        }
        if (Buchen_Text == 0) {
            Text13->clear();
            Text14->clear();
        }
        // A split can fill all four preview rows, so all four are emptied, while the single entry
        // above needs two.
        for (int z = 0; z < 4; ++z) vorschauzeile_setzen(z, {}, {}, {}, {}, {}, {}, {});
    }
    update();
}

void Form2::splittlisten_fuellen() {
    // The lists are built on the first switch to split entry, not on opening, and then kept. Later
    // switches leave here at once.
    if (splittlisten_gefuellt_) return;
    warten_beginnen();
    for (size_t i = 0; i < 4; ++i)
        for (QComboBox* k : {Combo_S[i], Combo_H[i]}) {
            const QSignalBlocker sperre(k);
            // Clearing the box and setting index -1 also empty its text, so what stands in it is
            // saved first and put back at the end. Blocked signals keep the account names from
            // flickering through the sums label.
            const QString text = k->currentText();
            k->clear();
            k->addItems(kontentexte_);
            k->setCurrentIndex(-1);
            k->setEditText(text);
        }
    splittlisten_gefuellt_ = true;
    warten_beenden();
}

// Toggles between the two entry pages. Document number and date are carried over in either
// direction; accounts, amounts and texts stay in their own page.
void Form2::buchungsmodus_wechseln() {
    if (!splittmodus_) {
        // The mode is set first: the field that loses the focus below shows its preview.
        splittmodus_ = true;
        splittlisten_fuellen();
        befehl5->hide();
        Kombo1->hide();
        // Offered at first in an open year; the preview right after hides it again if there is a
        // debit sum that the credit side does not match.
        befehl10->setVisible(!jahr_geschlossen());
        splittbuchung_vorschau_zeigen();
        Text4->setText(Text1->text());
        Text12->setText(Text2->text());
        Text4->setFocus();
        Picture1->hide();
        Picture6->show();
    } else {
        befehl5->setVisible(!jahr_geschlossen());
        Kombo1->show();
        befehl10->hide();
        // Must be reset before the preview, which shows "Buchen" again in single mode alone and
        // hides it if the debit account is unknown.
        splittmodus_ = false;
        buchung_vorschau_zeigen();
        Text1->setFocus();
        Text1->setText(Text4->text());
        Text2->setText(Text12->text());
        Picture6->hide();
        Picture1->show();
    }
}

// --- booking ---------------------------------------------------------------------------------------

void Form2::buchen_beenden(QWidget* fokus) {
    letzte_buchung_vermerken();
    fokus->setFocus();
    op_art_ = 0;
    Label1->hide();
    if (warten_aktiv()) warten_beenden();
}

// Books the single entry: check the amount, settle an open item still pending, collect the fields,
// book, then clear. A refused amount stops it before anything is changed.
void Form2::einzelbuchung_ausfuehren() {
    if (!grundlage::zahlboxen_genommen({Text5})) return;
    warten_beginnen();
    // Both conditions are needed: op_art_ says an open item was begun, and the visible panel that
    // it was neither written nor dismissed. The default answer is No, so a quick Enter does not
    // lose the item.
    if (op_art_ != 0 && !SSPanel1->isHidden()) {
        // An open item not yet written with "OK" is lost by booking: the user decides.
        if (buchungsmeldung(QStringLiteral("Der Offene Posten wurde noch nicht mit \"OK\" gespeichert und geht "
                                           "verloren.\rTrotzdem buchen ?"),
                            MB_JANEIN | MB_FRAGE | MB_ZWEITER_STANDARD, QStringLiteral("Buchen")) != ANTWORT_JA) {
            Text9->setFocus();
            return;
        }
    }
    // Resets op_art_ too, so the question above does not return for the same item.
    panel_verbergen();
    buecher::kontoansichten_schliessen();
    Einzelbuchungsdaten d;
    d.Beleg = Text1->text();
    d.Datum = Text2->text();
    d.Soll = Kombo3->currentText();
    d.Haben = Kombo4->currentText();
    // The value can be taken without a further test, because a refused text already ended the
    // method at the top.
    d.Betrag = grundlage::zahlbox_lesen(Text5).wert;
    d.Text1 = Text6->text();
    d.Text2 = Text7->text();
    d.Text3 = Text8->text();
    d.Steuerautomatik = steuerautomatik_;
    // The row is the tax key, as oeffnen() fills the list in key order. It is -1 when no row is
    // chosen.
    d.Steuerschluessel = List5->currentRow();
    // The kind shown in this window's own options.
    d.Buchungsartcode = Buchungsart[size_t(buchungsart())].Code;
    const Buchungsausgang a = einzelbuchung_buchen(d, this);
    // Any outcome other than a refusal counts as booked: the fields are cleared and an open item
    // written before now has its booking. After a refusal the input stays to be corrected.
    if (a != Buchungsausgang::Abgewiesen) {
        posten_ohne_buchung_ = false;
        buchungsfelder_leeren(0);
    }
    buchen_beenden(Text1);
}

void Form2::splittbuchung_ausfuehren() {
    // The boxes are checked line by line before anything else, because splittdaten() would turn a
    // refused text into 0 and the split would be booked without it.
    for (size_t i = 0; i < 4; ++i)
        if (!grundlage::zahlboxen_genommen({Betrag_S[i], Betrag_H[i]})) return;
    warten_beginnen();
    panel_verbergen();
    buecher::kontoansichten_schliessen();
    // Brings the preview, the sums and the button up to the current input, since F2 can book while
    // a field has not been left yet.
    splittbuchung_vorschau_zeigen();
    const Splittbuchungsdaten d = splittdaten();
    const Buchungsausgang a = splittbuchung_buchen(d, this);
    // After a refusal the lines stay as typed. If the sums differ, the button goes until the
    // preview finds them equal again.
    if (a == Buchungsausgang::Abgewiesen) {
        const Splittsummen s = splittsummen_ermitteln(d);
        if (!splittsummen_gleich_angezeigt(s)) befehl10->hide();
    } else {
        posten_ohne_buchung_ = false;
        buchungsfelder_leeren(1);
        Bezeichnung25->clear();
    }
    panel_verbergen();
    buchen_beenden(Text4);
}

// --- open items ------------------------------------------------------------------------------------

void Form2::panel_zeigen(int art) {
    op_art_ = art;
    Bezeichnung21->setText(art == 1 ? QStringLiteral("Schuldner") : QStringLiteral("Gläubiger"));
    SSPanel1->show();
    SSPanel1->raise();
}

// Hides the panel and resets the state together. Hiding alone would send Enter in Text8 to a field
// that cannot be seen.
void Form2::panel_verbergen() {
    SSPanel1->hide();
    op_art_ = 0;
}

void Form2::debitorenfeld_zeigen() { panel_zeigen(1); }
void Form2::kreditorenfeld_zeigen() { panel_zeigen(2); }

void Form2::adresse_zeigen(const Postenadresse& adresse) {
    // The whole address is kept although the panel shows two names of it, so that the rest is
    // there when the item is written.
    adresse_ = adresse;
    Text9->setText(adresse.Name1);
    Text10->setText(adresse.Name2);
}

// Detection and address after a reaction of an account field: a debtor in the debit
// field or a creditor in the credit field opens the panel and brings the account's address.
void Form2::op_erkennen(bool soll) {
    buchung_vorschau_zeigen();
    // The preview is refreshed in both modes, but the panel belongs to the single entry and must
    // not open over the split page.
    if (splittmodus_) return;
    const QString konto = (soll ? Kombo3 : Kombo4)->currentText();
    const int art = soll ? 1 : 2;
    // The account has to be of the kind that fits its side: 1 on the debit side, 2 on the credit
    // side. Anything else leaves an open panel as it is.
    if (op_art_des_kontos(konto, soll) != art) return;
    panel_zeigen(art);
    // The lookup works on a copy with the typed names in it. If it finds nothing, both the kept
    // address and the fields stay unchanged.
    Postenadresse a = adresse_;
    a.Name1 = Text9->text();
    a.Name2 = Text10->text();
    if (adresse_des_kontos(konto, a)) adresse_zeigen(a);
}

void Form2::debitor_adresse_holen() { op_erkennen(true); }
void Form2::kreditor_adresse_holen() { op_erkennen(false); }

void Form2::adresse_aus_adressbuch_holen() {
    // Names typed by the user go into the copy, so the address book starts from them and not from
    // an earlier address. Without a result nothing is replaced.
    Postenadresse a = adresse_;
    a.Name1 = Text9->text();
    a.Name2 = Text10->text();
    if (adresse_aus_adressbuch(a)) adresse_zeigen(a);
}

// Writes the open item from the panel and the single entry. The typed names replace those of the
// kept address, while its other parts go along unchanged.
void Form2::offenen_posten_anlegen() {
    Postendaten p;
    p.op_art = int16_t(op_art_);
    p.adresse = adresse_;
    p.adresse.Name1 = Text9->text();
    p.adresse.Name2 = Text10->text();
    p.Termin = Text11->text();
    p.Beleg = Text15->text();
    p.Buchungsdatum = Text2->text();
    // A refused amount ends the method with the panel still open, so the item can be written after
    // the correction.
    if (!grundlage::zahlboxen_genommen({Text5})) return;
    p.Betrag = grundlage::zahlbox_lesen(Text5).wert;
    p.Text = Text6->text() + Text7->text() + Text8->text();
    p.Soll = Kombo3->currentText();
    p.Haben = Kombo4->currentText();
    // Remembers that an item is stored whose booking is still to come. A booking that is not
    // refused clears the mark; if the window closes first, schliessen_vorbereiten() tells the
    // user.
    if (offenen_posten_schreiben(p)) posten_ohne_buchung_ = true;
    panel_verbergen();
    // The item is settled either way, so the next step is booking, unless the button is hidden,
    // where setting the focus would lead nowhere.
    if (!befehl5->isHidden()) befehl5->setFocus();
}

void Form2::op_termin_anlegen() {
    posten_termin_schreiben(int16_t(op_art_), Text9->text(), Text10->text(), Text1->text(), Text11->text());
    // The panel stays open after the appointment, as the item itself is still to be written; the
    // focus waits on "OK" for that.
    Befehl7->setFocus();
}

// Goes on without an open item: nothing is written, and as op_art_ is 0 again the booking asks no
// question about it.
void Form2::ohne_op() {
    panel_verbergen();
    if (!befehl5->isHidden()) befehl5->setFocus();
}

}  // namespace buchen
