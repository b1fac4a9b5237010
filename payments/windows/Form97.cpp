/*
 * Builds the window of the yearly VAT return, with eight pages chosen from a list, and the smaller
 * window of the advance return, which shares its button bar. The amounts live in the global table
 * UstErklaerung, not in the window: the constructor makes sure its lines exist, clears the amounts
 * and fills the five grids, and berechnen has the table computed anew and fills the grids again.
 * The line number of the return links it all, as it is both the index into the table and the
 * source of the grid row. Company details are preset from Firmenstammdaten.
 */
#include "payments/windows/Form97.h"

#include "accounts/nachbardienste.h"
#include "accounts/ust_erklaerung.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/firmenstammdaten.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/stammdaten.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "payments/ust_berechnung.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zahlungen {

namespace {

// One grid of the return: the lines it shows and what its amount columns hold.
enum class Ustbetrag { betrag1, betrag2 };
// Both ends of the range belong to it and index UstErklaerung directly. Each entry of spalten
// pairs a heading with the amount field shown below it; these columns follow the two fixed ones,
// line number and text.
struct Ustgitter {
    int erste, letzte;  // the lines shown, each in a row of its own
    std::vector<std::pair<const char*, Ustbetrag>> spalten;
};
const std::array<Ustgitter, 5>& ust_gitterarten() {
    static const std::array<Ustgitter, 5> g = {{
        {29, 30, {{"Betrag", Ustbetrag::betrag2}}},
        {32, 60, {{"Bemessungsgrundlage", Ustbetrag::betrag1}, {"Steuer", Ustbetrag::betrag2}}},
        {62, 68, {{"Steuer", Ustbetrag::betrag2}}},
        {87, 89, {{"abziehbar", Ustbetrag::betrag1}, {"zurückzuzahlen", Ustbetrag::betrag2}}},
        {92, 113, {{"Steuer", Ustbetrag::betrag2}}},
    }};
    return g;
}

// Gives the object name of one member of a control array, for example "Pic_Kenn(3)" for index 3.
QString form97_name(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// Takes two grid cells, the label at spalte and the field to its right. Two pairs in one row must
// therefore start at least two columns apart, as with 1 and 3 for "vom" and "bis". The page owns
// both widgets; the caller gets a pointer only for access.
QLineEdit* feld(QWidget* seite, QGridLayout* raster, int zeile, const char* name, const QString& text, int spalte = 0) {
    auto* f = new QLineEdit(seite);
    f->setObjectName(QString::fromLatin1(name));
    raster->addWidget(new QLabel(text, seite), zeile, spalte);
    raster->addWidget(f, zeile, spalte + 1);
    return f;
}

// The button bar of both return windows: OK, a gap, Berechnen, Drucken, Laden, Speichern.
void ust_knopfleiste(QWidget* fenster, QVBoxLayout* aufbau, const std::array<QPushButton**, 5>& knoepfe) {
    // The caller passes the addresses of its own button members, and the loop below fills them.
    // They must be null or unused before, as the old value is overwritten.
    struct Knopf {
        const char *name, *bild, *text;
    };
    // The order must match the addresses the callers pass: entry 1, "befehl6", lands in
    // *knoepfe[1], so &befehl6 has to stand second there. The compiler can't notice a swap, since
    // all five have the same type.
    static const Knopf art[] = {{"Befehl1", "i_ok", "OK"},
                                {"befehl6", "i_berech", "Berechnen"},
                                {"befehl5", "i_drucke", "Drucken"},
                                {"befehl7", "i_load", "Laden"},
                                {"befehl8", "i_save", "Speichern"}};
    QWidget* leiste = nullptr;
    auto* reihe = grundlage::menueleiste_anlegen(fenster, aufbau, &leiste);
    for (size_t i = 0; i < knoepfe.size(); ++i) {
        *knoepfe[i] = grundlage::dialogknopf(leiste, QString::fromLatin1(art[i].name), QString::fromLatin1(art[i].bild),
                                             QString::fromUtf8(art[i].text));
        reihe->addWidget(*knoepfe[i]);
        // Sets OK apart from the four working buttons.
        if (i == 0) reihe->addSpacing(16);
    }
    reihe->addStretch(1);
}

// Returns the page and hands out its layout through aufbau. The constructor passes the same
// variable s each time, so a page must be filled completely before the next one is made; later
// additions through s would land on the wrong page.
QWidget* seite_mit_titel(QWidget* eltern, int n, const QString& titel, QVBoxLayout*& aufbau) {
    QWidget* seite = grundlage::dialogseite(eltern, form97_name("Pic_Kenn", n));
    aufbau = new QVBoxLayout(seite);
    auto* kopf = new QLabel(titel, seite);
    QFont f = kopf->font();
    f.setBold(true);
    kopf->setFont(f);
    aufbau->addWidget(kopf);
    return seite;
}

}  // namespace

// Searches the application's top-level widgets, so no pointer to the window has to be kept and
// none can go stale. A hidden window is found as well; without one the result is null.
Form97* Form97::offen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form97*>(w)) return f;
    return nullptr;
}

Form97::Form97(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form97"));
    setWindowTitle(QStringLiteral("Umsatzsteuererklärung"));
    // Paired with warten_beenden at the end of the constructor. An early return put in between
    // would have to end the waiting too.
    warten_beginnen();
    auto* aufbau = new QVBoxLayout(this);
    ust_knopfleiste(this, aufbau, {&Befehl1, &befehl6, &befehl5, &befehl7, &befehl8});
    connect(Befehl1, &QPushButton::clicked, this, &QDialog::close);
    connect(befehl6, &QPushButton::clicked, this, &Form97::berechnen);
    for (QPushButton* k : {befehl5, befehl7, befehl8})
        connect(k, &QPushButton::clicked, this, [] { funktion_fehlt_anzeigen(); });
    grundlage::statushilfe_anbinden(Befehl1, QStringLiteral("Das Modul wird beendet ..."), QStringLiteral("OK"));
    grundlage::statushilfe_anbinden(befehl6, QStringLiteral("Die Umsatzsteuererklärung wird berechnet ..."),
                                    QStringLiteral("Berechnen"));
    grundlage::statuszeile_leeren_anbinden(this);

    auto* mitte = new QHBoxLayout;
    auto* formulare = new QGroupBox(QStringLiteral("Formulare"), this);
    auto* links = new QVBoxLayout(formulare);
    Outline1 = new QListWidget(formulare);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    links->addWidget(Outline1);
    mitte->addWidget(formulare);
    auto* erklaerungen = new QGroupBox(QStringLiteral("Erklärungen"), this);
    auto* rechts = new QVBoxLayout(erklaerungen);
    mitte->addWidget(erklaerungen, 1);
    aufbau->addLayout(mitte, 1);

    // Finanzamt
    QVBoxLayout* s = nullptr;
    Pic_Kenn[0] = seite_mit_titel(erklaerungen, 0, QStringLiteral("Finanzamt"), s);
    {
        // Columns 0 and 1 hold the address fields, column 2 the pick button beside the postcode,
        // columns 3 and 4 year and month.
        auto* r = new QGridLayout;
        Text1 = feld(Pic_Kenn[0], r, 0, "Text1", QStringLiteral("Finanzamt"));
        Text2 = feld(Pic_Kenn[0], r, 1, "Text2", QStringLiteral("Ort"));
        Text3 = feld(Pic_Kenn[0], r, 2, "Text3", QStringLiteral("Straße"));
        Text4 = feld(Pic_Kenn[0], r, 3, "Text4", QStringLiteral("PLZ Ort"));
        Command1 = new QPushButton(QStringLiteral("A"), Pic_Kenn[0]);
        Command1->setObjectName(QStringLiteral("Command1"));
        r->addWidget(Command1, 3, 2);
        Text20 = feld(Pic_Kenn[0], r, 4, "Text20", QStringLiteral("Steuernummer"));
        r->addWidget(new QLabel(QStringLiteral("Jahr"), Pic_Kenn[0]), 0, 3);
        Combo1 = new QComboBox(Pic_Kenn[0]);
        Combo1->setObjectName(QStringLiteral("Combo1"));
        r->addWidget(Combo1, 0, 4);
        r->addWidget(new QLabel(QStringLiteral("Monat"), Pic_Kenn[0]), 1, 3);
        Combo2 = new QComboBox(Pic_Kenn[0]);
        Combo2->setObjectName(QStringLiteral("Combo2"));
        r->addWidget(Combo2, 1, 4);
        s->addLayout(r);
        s->addStretch(1);
        connect(Command1, &QPushButton::clicked, this, &Form97::finanzamt_holen);
    }
    // Unterschrift
    Pic_Kenn[1] = seite_mit_titel(erklaerungen, 1, QStringLiteral("Unterschrift"), s);
    {
        s->addWidget(new QLabel(QStringLiteral("Ich habe dieser Steuererklärung die Anlage UR"), Pic_Kenn[1]));
        Option1[0] = new QRadioButton(QStringLiteral("beigefügt"), Pic_Kenn[1]);
        Option1[1] = new QRadioButton(QStringLiteral("nicht beigefügt, weil ich darin keine Angaben zu machen hatte."),
                                      Pic_Kenn[1]);
        // Both buttons have the page as parent and so exclude each other. Neither is preset; the
        // user has to make this statement.
        for (int i = 0; i < 2; ++i) {
            Option1[static_cast<size_t>(i)]->setObjectName(form97_name("Option1", i));
            s->addWidget(Option1[static_cast<size_t>(i)]);
        }
        auto* versicherung = new QLabel(
            QStringLiteral(
                "Ich versichere, die Angaben in dieser Steuererklärung einschließlich der beigefügten Anlagen "
                "wahrheitsgemäß nach bestem Wissen und Gewissen gemacht zu haben."),
            Pic_Kenn[1]);
        versicherung->setWordWrap(true);
        s->addWidget(versicherung);
        auto* r = new QGridLayout;
        Text10 = feld(Pic_Kenn[1], r, 0, "Text10", QStringLiteral("Datum"));
        Command2 = new QPushButton(QStringLiteral("D"), Pic_Kenn[1]);
        Command2->setObjectName(QStringLiteral("Command2"));
        r->addWidget(Command2, 0, 2);
        r->addWidget(new QLabel(QStringLiteral("Unterschrift"), Pic_Kenn[1]), 1, 0);
        auto* linie = new QFrame(Pic_Kenn[1]);
        linie->setFrameShape(QFrame::HLine);
        r->addWidget(linie, 1, 1, 1, 2);
        s->addLayout(r);
        s->addStretch(1);
        connect(Command2, &QPushButton::clicked, this,
                [this] { Text10->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))); });
    }
    // Formular A
    Pic_Kenn[2] = seite_mit_titel(erklaerungen, 2, QStringLiteral("A. Allgemeine Angaben"), s);
    {
        auto* r = new QGridLayout;
        Text15 = feld(Pic_Kenn[2], r, 0, "Text15", QStringLiteral("Unternehmen/Firma"));
        Text16 = feld(Pic_Kenn[2], r, 1, "Text16", QStringLiteral("Art des Unternehmens"));
        Text17 = feld(Pic_Kenn[2], r, 2, "Text17", QStringLiteral("Straße, Haus-Nr."));
        Text18 = feld(Pic_Kenn[2], r, 3, "Text18", QStringLiteral("PLZ, Ort"));
        Text19 = feld(Pic_Kenn[2], r, 4, "Text19", QStringLiteral("Telefon"));
        s->addLayout(r);
        s->addWidget(new QLabel(QStringLiteral("Dauer der Unternehmereigenschaft"), Pic_Kenn[2]));
        // The numbering runs down the columns: Text11 and Text12 are the two starts, Text13 and
        // Text14 the two ends. The first period is thus Text11 to Text13, not Text11 to Text12.
        auto* d = new QGridLayout;
        d->addWidget(new QLabel(QStringLiteral("1. Zeitraum"), Pic_Kenn[2]), 0, 0);
        Text11 = feld(Pic_Kenn[2], d, 0, "Text11", QStringLiteral("vom"), 1);
        Text13 = feld(Pic_Kenn[2], d, 0, "Text13", QStringLiteral("bis"), 3);
        d->addWidget(new QLabel(QStringLiteral("2. Zeitraum"), Pic_Kenn[2]), 1, 0);
        Text12 = feld(Pic_Kenn[2], d, 1, "Text12", QStringLiteral("vom"), 1);
        Text14 = feld(Pic_Kenn[2], d, 1, "Text14", QStringLiteral("bis"), 3);
        s->addLayout(d);
        s->addStretch(1);
    }
    // Formulare B to F: the grids, page E with its questions first.
    const char* titel[] = {"B. Angaben z. Besteuerung v. Kleinunternehmern", "C. Steuerpflichtige Leistungen",
                           "D. Abziehbare Vorsteuerbeträge", "E. Berichtigung d. Vorsteuerabzugs",
                           "F. Berechnung der zu entsichtenden Umsatzsteuer"};
    // The style hint lets Qt pick another fixed-width font where Courier New is not installed.
    QFont fest(QStringLiteral("Courier New"));
    fest.setStyleHint(QFont::TypeWriter);
    for (int g = 0; g < 5; ++g) {
        Pic_Kenn[static_cast<size_t>(g + 3)] = seite_mit_titel(erklaerungen, g + 3, QString::fromUtf8(titel[g]), s);
        QWidget* seite = Pic_Kenn[static_cast<size_t>(g + 3)];
        // Page E alone has questions. They are added to the layout before the grid and so stand
        // above it.
        if (g == 3) {
            const char* fragen[] = {"Sind Grundst.,etc. erstmals zur Ausführung v. Umsätzen verwendet worden ?",
                                    "Haben sich im Kalenderjahr, die f. die Beurteilung des Vorsteuerabzugs maßgebend "
                                    "waren, geändert ?"};
            for (const char* f : fragen) s->addWidget(new QCheckBox(QString::fromUtf8(f), seite));
            auto* hinweis =
                new QLabel(QStringLiteral("Die Verhältnisse die urspr. f. die Beurteilung d. Vorsteuerabzugs "
                                          "maßgebend waren, haben sich seitdem geändert durch"),
                           seite);
            hinweis->setWordWrap(true);
            s->addWidget(hinweis);
            auto* nebeneinander = new QHBoxLayout;
            nebeneinander->addWidget(new QCheckBox(QStringLiteral("Veräußerung"), seite));
            nebeneinander->addWidget(new QCheckBox(QStringLiteral("Entnahme durch Eigenverbrauch"), seite));
            s->addLayout(nebeneinander);
            s->addWidget(new QCheckBox(QStringLiteral("Nutzungsänderung, und zwar"), seite));
            const char* arten[] = {
                "Übergang v. steuerpfl. zu steuerfreier Vermietung ",
                "Steuerfreie Vermietung bisher eigengewerblich genutzter Räume oder umgekehrt.",
                "Übergang v. einer Vermietung f. NATO- oder ähnliche Zwecke zu einer steuerfreien Vermietung.",
                "Änderung des Verwendungsschlüssels bei gemischt genutzten Grundstücken."};
            for (const char* a : arten) {
                // The indent marks these boxes as kinds of the "Nutzungsänderung" above them; it
                // doesn't tie their states together.
                auto* eingerueckt = new QHBoxLayout;
                eingerueckt->addSpacing(24);
                eingerueckt->addWidget(new QCheckBox(QString::fromUtf8(a), seite));
                s->addLayout(eingerueckt);
            }
            // The last kind is free text: a box without a caption, with Text5 in its place.
            auto* frei = new QHBoxLayout;
            frei->addSpacing(24);
            frei->addWidget(new QCheckBox(seite));
            Text5 = new QLineEdit(seite);
            Text5->setObjectName(QStringLiteral("Text5"));
            frei->addWidget(Text5, 1);
            s->addLayout(frei);
        }
        const Ustgitter& art = ust_gitterarten()[static_cast<size_t>(g)];
        // Line number and text plus the amount columns: 4 for page C, 3 for page B.
        const int spalten = 2 + static_cast<int>(art.spalten.size());
        auto* t = new QTableWidget(art.letzte - art.erste + 2, spalten, seite);
        t->setObjectName(form97_name("gitter", g));
        t->setFont(fest);
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        // Display only. The values belong to UstErklaerung, and the next fill would overwrite
        // anything typed here.
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        QStringList koepfe{QStringLiteral("Zeile"), QStringLiteral("Steuertext")};
        for (const auto& sp : art.spalten) koepfe << QString::fromUtf8(sp.first);
        // Widths in twips by column. There are four, enough for two amount columns; a third one in
        // ust_gitterarten would read past the end.
        const int breiten[] = {600, 8400, 1600, 1600};
        for (int c = 0; c < spalten; ++c) {
            // The table takes ownership of each item, so every cell needs one of its own.
            auto* kopf = new QTableWidgetItem(koepfe[c]);
            QFont fett = fest;
            fett.setBold(true);
            kopf->setFont(fett);
            t->setItem(0, c, kopf);
            t->setColumnWidth(c, pixel_aus_twips(breiten[c]));
        }
        gitter[static_cast<size_t>(g)] = t;
        s->addWidget(t, 1);
    }
    for (QWidget* seite : Pic_Kenn) rechts->addWidget(seite);

    // The names stand in the order of Pic_Kenn, from 0 for Finanzamt to 7 for Formular F. A new
    // page has to go into both at the same position.
    grundlage::gliederung_anbinden(
        Outline1,
        {QStringLiteral("Finanzamt"), QStringLiteral("Unterschrift"), QStringLiteral("Formular A"),
         QStringLiteral("Formular B"), QStringLiteral("Formular C"), QStringLiteral("Formular D"),
         QStringLiteral("Formular E"), QStringLiteral("Formular F")},
        QList<QWidget*>(Pic_Kenn.begin(), Pic_Kenn.end()));

    // The years around the current and the open year; the current one chosen.
    const int heute = QDate::currentDate().year();
    // toInt gives 0 for an empty or unreadable year; the list is then built around the current
    // year alone.
    const int offenes = Buchungsjahr.toInt();
    Combo1->addItems(jahresliste_um(heute, offenes > 0 ? offenes : heute));
    Combo1->setCurrentIndex(Combo1->findText(QString::number(heute)));
    // Months are read at 1 to 12, so the list needs 13 entries. The default names are set only
    // when it is too short or its first month is empty, which keeps names already loaded.
    if (Monatsnamen.size() < 13 || Monatsnamen[1].isEmpty()) monatsnamen_vorbelegen();
    // The yearly return takes item 0, which makes the index of each later item its month number.
    Combo2->addItem(QStringLiteral("- Jahreserklärung -"));
    for (int m = 1; m <= 12; ++m) Combo2->addItem(Monatsnamen[m]);
    Combo2->setCurrentIndex(0);

    // The lines are built once for the whole program run, as the table outlives the window. The
    // amounts are cleared at each opening, so figures of an earlier calculation don't reappear,
    // and this must come before the grids are filled.
    if (!UstTabelleAufgebaut) ust_zeilen_aufbauen();
    ust_betraege_leeren();
    ust_gitter_fuellen();

    // Presets copied from the company data; text changed in these fields is not written back by
    // this class.
    Text15->setText(Firmenstammdaten.Name1);
    Text16->setText(Firmenstammdaten.Name2);
    Text17->setText(Firmenstammdaten.Strasse);
    Text18->setText(Firmenstammdaten.PLZ + QLatin1Char(' ') + Firmenstammdaten.Ort);
    Text19->setText(Firmenstammdaten.Telefon);
    Text1->setText(Firmenstammdaten.Finanzamt);
    Text20->setText(Firmenstammdaten.Steuer_Nummer);
    resize(pixel_aus_twips(12000) + 200, 560);
    warten_beenden();
}

// Copies the table into the grids and can be called any number of times: setItem deletes the item
// it replaces. The grids must exist, and UstErklaerung must reach at least index 113, the last
// line shown.
void Form97::ust_gitter_fuellen() {
    for (size_t g = 0; g < gitter.size(); ++g) {
        const Ustgitter& art = ust_gitterarten()[g];
        QTableWidget* t = gitter[g];
        for (int zeile = art.erste; zeile <= art.letzte; ++zeile) {
            const int r = zeile - art.erste + 1;
            const UstZeile& z = UstErklaerung[static_cast<size_t>(zeile)];
            // The order of texte is the column order, with the amounts appended as spalten lists
            // them, so its length equals the column count set in the constructor.
            QStringList texte{zahl_text(zeile), z.Zeilentext};
            for (const auto& sp : art.spalten)
                texte << betrag_formatieren(sp.second == Ustbetrag::betrag1 ? z.Betrag1 : z.Betrag2, 0, 0, -1, 2);
            for (int c = 0; c < texte.size(); ++c) t->setItem(r, c, new QTableWidgetItem(texte[c]));
        }
    }
}

// Shows page n and hides the others. An n outside 0 to 7 matches no page and leaves them all
// hidden.
void Form97::ust_seite_zeigen(int n) {
    for (size_t i = 0; i < Pic_Kenn.size(); ++i) Pic_Kenn[i]->setVisible(static_cast<int>(i) == n);
}

// Any answer but yes leaves table and grids as they are. After the notice the calculation runs on
// the global table, which the grids don't watch, so they show the new amounts only through the
// refill at the end.
void Form97::berechnen() {
    if (meldung_zeigen(QStringLiteral("Wollen Sie jetzt eine Umsatzsteuerberechnung durchführen ?"),
                       MB_JANEIN | MB_FRAGE, QStringLiteral("Umsatzsteuer")) != ANTWORT_JA)
        return;
    meldung_zeigen(QStringLiteral("Hinweis : Diese Umsatzsteuererklärung ist im Grunde funktionsfähig. Leider ist dies "
                                  "noch nicht durchgehend erprobt. Darum wird auf das Ergebnis keine Gewährleistung "
                                  "übernommen."),
                   MB_INFORMATION, QStringLiteral("UST"));
    ust_erklaerung_berechnen();
    ust_gitter_fuellen();
}

// Fills the tax office page from an address the user picks, replacing what was typed there. The
// town goes into Text2 and, behind the postcode, into Text4.
void Form97::finanzamt_holen() {
    // A cancelled pick hands nothing over and changes nothing.
    const auto gewaehlt = adresse_auswaehlen();
    if (!gewaehlt) return;
    Text1->setText(gewaehlt->Nachname);
    Text3->setText(gewaehlt->Strasse);
    Text2->setText(gewaehlt->Ort1);
    Text4->setText(gewaehlt->PLZ1 + QLatin1Char(' ') + gewaehlt->Ort1);
    // The tax number is the company's own and doesn't come from the picked address; a number typed
    // by hand is reset to the stored one.
    Text20->setText(Firmenstammdaten.Steuer_Nummer);
}

// Uses the same bar as Form97, passing its own five members in the order ust_knopfleiste expects.
// The stretch below keeps the bar at the top edge when the window grows.
Form119::Form119(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form119"));
    setWindowTitle(QStringLiteral("Umsatzsteuervoranmeldung"));
    warten_beginnen();
    auto* aufbau = new QVBoxLayout(this);
    ust_knopfleiste(this, aufbau, {&Befehl1, &befehl6, &befehl5, &befehl7, &befehl8});
    aufbau->addStretch(1);
    warten_beenden();
}

}  // namespace zahlungen
