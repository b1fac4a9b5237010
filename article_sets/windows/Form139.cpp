/*
 * Shows one set at a time with its items in a grid, and lets the user add, change, delete, print
 * and hand over. jumbo_berechnen reads the items of the key in text1(0) into auflistung_ and
 * zeilen_nr_ and fills both grids from them. Choosing a grid row reads that item from the database
 * again and keeps it in posten_bild_, and change and delete work over that image. A stored change
 * is followed by a new listing, which also drops the chosen item. A hand-over sets the global
 * Uebergabemerker and hides the window, and whoever opened it for a selection gets that flag back.
 */
#include "article_sets/windows/Form139.h"

#include "article_sets/jumbodatenbank.h"
#include "article_sets/jumbodruck.h"
#include "article_sets/jumbouebergabe.h"
#include "article_sets/windows/Form137.h"
#include "article_sets/windows/Form140.h"
#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikelfelder.h"
#include "articles/artikeluebergabe.h"
#include "foundation/benachrichtigung.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

namespace jumbo {

namespace {

// The pointer becomes null by itself when the window is deleted, for example on a change of
// client, so the next request for the window builds a new one instead of using a dead pointer.
QPointer<Form139> jumbo_geladen;

// Whether the item as stored now shows as the listed one does.
bool wie_gelistet(const Jumbozeile& jetzt, const Jumbozeile& gelistet) {
    // Quantity, short text and factors are compared as texts, so "1" and "1,0" count as different
    // and lead to a new listing. The row number is left out because the stored item was read by
    // it.
    return jetzt.art == gelistet.art && jetzt.artikel_schluessel == gelistet.artikel_schluessel &&
           jetzt.anzahl == gelistet.anzahl && jetzt.kurztext == gelistet.kurztext &&
           jetzt.faktoren == gelistet.faktoren;
}

// The first entry of each button is the name under which knopf() finds it, so a name changed here
// must also be changed in the connects of the constructor.
const QList<Jumbostammfenster::Knopf>& jumbo_knoepfe() {
    static const QList<Jumbostammfenster::Knopf> k = {
        {"Command3D1", "Abbrechen", "i_Abbrec", "Die Artikelverwaltung wird beendet ...", "Sichern", 0},
        grundlage::hinzufuegen_knopf(),
        grundlage::aendern_knopf(),
        grundlage::loeschen_knopf(),
        {"Command3D4", "Neu", "i_neu", "Ein neuer Datensatz kann eingegeben werden ...", "Neu", Qt::Key_F5},
        {"Command3D2", "Drucken", "i_drucke", "Ein einzelner Jumbo wird ausgedruckt (Kurztext und Artikelliste) ...",
         "Jumbo drucken", Qt::Key_F6},
        {"Command3", "Zwisch-Abl.", "i_clip", "Übergabe in die Zwischenablage ...", "Zwischenablage", Qt::Key_F7},
        {"Command4", "Ablage", "i_ablage", "Übergabe an Quotarix ...", "Übergabe", Qt::Key_F8},
        {"SSCommand1", "Suchen", "i_suchen", "Die Jumbos werden durchsucht ...", "Suchen", 0}};
    return k;
}

// Default widths in twips, 15 to a pixel: 1200 becomes 80 pixels. Columns 4 to 23 repeat the same
// four widths five times, and the first four columns and the last stand outside that pattern.
const int JUMBO_SPALTENBREITEN[25] = {500, 900,  1200, 2200, 1200, 700,  1200, 1200, 1200, 700,  1200, 1200, 1200,
                                      700, 1200, 1200, 1200, 700,  1200, 1200, 1200, 700,  1200, 1200, 2200};

QString jumbo_p(double wert, int dezimalen) { return betrag_formatieren(wert, 1, 0, 0, dezimalen); }

}  // namespace

Form139::Form139(QWidget* eltern)
    : Jumbostammfenster(QStringLiteral("Form139"), QStringLiteral("Jumboverwaltung"), QStringLiteral("Jumbo"),
                        QStringLiteral("Jumbo"), QStringLiteral("JUMBO_TEXTE"), Jumbodatenbank, jumbo_knoepfe(),
                        eltern) {
    setWindowTitle(QStringLiteral("Jumboverwaltung"));
    // A change of client unloads the program's window: it reads the old client's database.
    connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, this, [] { delete jumbofenster(); });
    // "Neu": the inputs empty for a new set; nothing of the set shown before stays in them.
    connect(knopf(QStringLiteral("Command3D4")), &QPushButton::clicked, this, [this] {
        // The flag is cleared after the fields are emptied, so whatever the emptying did to it,
        // the new set starts out as unchanged.
        felder_leeren();
        text1(0)->setFocus();
        geaendert = false;
    });
    connect(knopf(QStringLiteral("Command3D2")), &QPushButton::clicked, this, &Form139::drucken);

    auto* reihe = new QHBoxLayout;
    zusatz->addLayout(reihe);
    const QList<std::pair<const char*, const char*>> postenknoepfe = {{"Command8", "Ändern"},
                                                                      {"Command9", "Artikel Hinzuf."},
                                                                      {"Command10", "Zeit Hinzufügen"},
                                                                      {"Command15", "Löschen"}};
    for (const auto& [name, text] : postenknoepfe) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        // In a dialog Qt makes push buttons auto-default, and Enter in an input field could then
        // press one of them. Switching it off leaves Enter without that side effect.
        b->setAutoDefault(false);
        merke(b, QString::fromUtf8(name));
        reihe->addWidget(b);
    }
    reihe->addStretch();
    // Stays disabled until jumbozeile_anzeigen has read an item; that method is the one place that
    // enables it.
    knopf(QStringLiteral("Command8"))->setEnabled(false);
    grundlage::statushilfe_anbinden(
        knopf(QStringLiteral("Command9")),
        QStringLiteral("Adressenverwaltung aufrufen, um den Adressenschlüssel zu hinterlegen ..."),
        QStringLiteral("Adressenschlüssel"));
    connect(knopf(QStringLiteral("Command8")), &QPushButton::clicked, this, [this] {
        // The item is read again before the panel opens. With no current row the grid gives -1,
        // which jumbozeile_anzeigen turns down, and the empty image then keeps the panel closed.
        jumbozeile_anzeigen(0, Gitter[0]->currentRow());
        if (!posten_bild_.leer()) SSPanel2->show();
    });
    connect(knopf(QStringLiteral("Command9")), &QPushButton::clicked, this, &Form139::jumboartikel_hinzufuegen);
    connect(knopf(QStringLiteral("Command10")), &QPushButton::clicked, this, &Form139::jumbozeit_hinzufuegen);
    connect(knopf(QStringLiteral("Command15")), &QPushButton::clicked, this, &Form139::jumbozeile_loeschen);

    const std::array<QString, 25> kopf = jumbo_gitterkopf(Kostenarten);
    for (int g = 0; g < 2; ++g) {
        Gitter[g] = new QTableWidget(g == 0 ? 2 : 2, 25, this);
        merke(Gitter[g], QStringLiteral("Gitter(%1)").arg(g));
        // The captions are ordinary cells in row 0 instead of a header. Items therefore start at
        // row 1, and every access to zeilen_nr_ or auflistung_.posten has to subtract 1 from the
        // grid row.
        Gitter[g]->horizontalHeader()->hide();
        Gitter[g]->verticalHeader()->hide();
        Gitter[g]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        Gitter[g]->setShowGrid(Gitter_Rechnung != 0);
        Gitter[g]->setContextMenuPolicy(Qt::CustomContextMenu);
        for (int s = 0; s < 25; ++s) {
            zelle(g, 0, s, kopf[s]);
            // Both grids read the same entry for a column, so the sums start out in line with the
            // items above them. An empty entry means no width was stored and the default applies.
            const QString gespeichert = profil_lesen(ini_pfad(QStringLiteral("ZELVO_K.INI")), QStringLiteral("Fenster"),
                                                     QStringLiteral("Jumbo_Gitter%1").arg(s), QString());
            const int breite =
                gespeichert.isEmpty() ? JUMBO_SPALTENBREITEN[s] : static_cast<int>(zahl_lesen(gespeichert));
            // Converts twips to whole pixels and keeps a column wide enough to be grabbed: 900
            // gives 60 pixels, while 150 would give 10 and is raised to 20.
            Gitter[g]->setColumnWidth(s, std::max(20, breite / 15));
        }
        zusatz->addWidget(Gitter[g], g == 0 ? 1 : 0);
        // A plain click only chooses the item and fills the panel's fields; it does not open the
        // panel. A click in the sums grid passes g = 1 and so clears the choice.
        connect(Gitter[g], &QTableWidget::cellClicked, this,
                [this, g](int zeile, int) { jumbozeile_anzeigen(g, zeile); });
        connect(Gitter[g], &QTableWidget::customContextMenuRequested, this, [this, g](const QPoint& p) {
            // rowAt gives -1 below the last row, which counts as no item. The panel opens only
            // when the item could be read and still matched the listing.
            jumbozeile_anzeigen(g, Gitter[g]->rowAt(p.y()));
            if (!posten_bild_.leer()) SSPanel2->show();
        });
    }
    Gitter[1]->setMaximumHeight(80);
    // Needed for the Insert key: without the filter the grid would get its key presses without
    // eventFilter seeing them.
    Gitter[0]->installEventFilter(this);

    SSPanel2 = new QWidget(this);
    merke(SSPanel2, QStringLiteral("SSPanel2"));
    auto* p = new QGridLayout(SSPanel2);
    p->addWidget(new QLabel(QStringLiteral("Schlüssel"), SSPanel2), 0, 0);
    Label23 = new QLabel(SSPanel2);
    merke(Label23, QStringLiteral("Label23"));
    p->addWidget(Label23, 0, 1, 1, 3);
    p->addWidget(new QLabel(QStringLiteral("Kurztext"), SSPanel2), 1, 0);
    Label24 = new QLabel(SSPanel2);
    merke(Label24, QStringLiteral("Label24"));
    p->addWidget(Label24, 1, 1, 1, 3);
    p->addWidget(new QLabel(QStringLiteral("Anzahl"), SSPanel2), 2, 0);
    Text6 = new QLineEdit(SSPanel2);
    merke(Text6, QStringLiteral("Text6"));
    p->addWidget(Text6, 2, 1);
    // The quantity with the decimals the grid shows, the factors as the article's.
    grundlage::zahlbox_einrichten(Text6, [] { return mengenregel(4); });
    // One panel row for each cost kind, in rows 3 to 7: its name, its value, the factor to be
    // typed and the product of the two. Index k means the same kind in all four arrays and in the
    // item's factors.
    for (int k = 0; k < 5; ++k) {
        Kosten_Art[k] = new QLabel(Kostenarten[k], SSPanel2);
        merke(Kosten_Art[k], QStringLiteral("Kosten_Art(%1)").arg(k));
        Label15[k] = new QLabel(SSPanel2);
        merke(Label15[k], QStringLiteral("Label15(%1)").arg(k));
        Text5[k] = new QLineEdit(SSPanel2);
        merke(Text5[k], QStringLiteral("Text5(%1)").arg(k));
        grundlage::zahlbox_einrichten(Text5[k], artikel_zahlregel);
        Label18[k] = new QLabel(SSPanel2);
        merke(Label18[k], QStringLiteral("Label18(%1)").arg(k));
        // textChanged also fires for texts set by code, so the product follows both typing and the
        // filling of the panel.
        connect(Text5[k], &QLineEdit::textChanged, this, [this, k] { verkaufswert_zeigen(k); });
        for (QLabel* l : {Label15[k], Label18[k]}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        p->addWidget(Kosten_Art[k], 3 + k, 0);
        p->addWidget(Label15[k], 3 + k, 1);
        p->addWidget(Text5[k], 3 + k, 2);
        p->addWidget(Label18[k], 3 + k, 3);
    }
    std::vector<std::pair<QString, QString>> laengen = {{QStringLiteral("Text6"), QStringLiteral("Anzahl")}};
    int k = 0;
    // The order has to match the index of the factor boxes: f_material belongs to Text5(0) and
    // f_lohn to Text5(4). posten_hinzufuegen fills the factors in the same order.
    for (const char* faktor : {"f_material", "f_lager", "f_fremd", "f_maschinen", "f_lohn"})
        laengen.emplace_back(QStringLiteral("Text5(%1)").arg(k++), QString::fromUtf8(faktor));
    grundlage::eingabelaengen_setzen(this, jumboartikel_tabelle(), laengen);
    auto* speichern_knopf = new QPushButton(QStringLiteral("Ä&ndern"), SSPanel2);
    merke(speichern_knopf, QStringLiteral("SSCommand2"));
    auto* abbrechen_knopf = new QPushButton(QStringLiteral("&Abbr."), SSPanel2);
    merke(abbrechen_knopf, QStringLiteral("SSCommand3"));
    for (QPushButton* b : {speichern_knopf, abbrechen_knopf}) b->setAutoDefault(false);
    p->addWidget(speichern_knopf, 8, 1);
    p->addWidget(abbrechen_knopf, 8, 2);
    connect(speichern_knopf, &QPushButton::clicked, this, &Form139::jumbozeile_speichern);
    // Cancelling writes nothing and leaves posten_bild_ as it is. The change button is enabled
    // again by the next click on an item row.
    connect(abbrechen_knopf, &QPushButton::clicked, this, [this] {
        SSPanel2->hide();
        knopf(QStringLiteral("Command8"))->setEnabled(false);
    });
    SSPanel2->hide();
    zusatz->addWidget(SSPanel2);
    // Has to stay last. The overrides nach_anzeigen and zusatz_leeren use the grids and the panel
    // without a null check, and calls to virtual methods reach the overrides of this class only
    // once the base constructor has finished.
    laden();
}

Form139::~Form139() {
    // The column widths of the item grid, as twips.
    QList<Profilwert> breiten;
    // The grids still exist here, because Qt deletes child widgets in the base destructor, after
    // this body. Only the item grid's widths are kept. Whole pixels make the value settle: a
    // default of 500 is shown as 33 pixels, stored as 495, and read back as 33 again.
    for (int s = 0; s < 25; ++s)
        breiten.append({QStringLiteral("Fenster"), QStringLiteral("Jumbo_Gitter%1").arg(s),
                        zahl_text(Gitter[0]->columnWidth(s) * 15)});
    profil_schreiben_mehrere(ini_pfad(QStringLiteral("ZELVO_K.INI")), breiten);
}

void Form139::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    Text3->setFocus();
}

bool Form139::eventFilter(QObject* ziel, QEvent* ereignis) {
    // Insert puts the selected cells of the item grid on the clipboard.
    if (ziel == Gitter[0]) {
        // Only the item grid is handled here, and its events do not reach the base class's filter.
        // For the Insert key the result true stops the grid from handling it too; false lets every
        // other event through.
        if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Insert) {
            QStringList zeilen;
            // Separate selections are written below each other, one line per grid row, with tabs
            // between cells and CRLF between lines. Two rows of two cells become "a\tb\r\nc\td". A
            // cell without an item gives an empty text, so the columns keep their places.
            for (const QTableWidgetSelectionRange& b : Gitter[0]->selectedRanges())
                for (int z = b.topRow(); z <= b.bottomRow(); ++z) {
                    QStringList zellen;
                    for (int s = b.leftColumn(); s <= b.rightColumn(); ++s)
                        zellen << (Gitter[0]->item(z, s) ? Gitter[0]->item(z, s)->text() : QString());
                    zeilen << zellen.join(QLatin1Char('\t'));
                }
            QApplication::clipboard()->setText(zeilen.join(QStringLiteral("\r\n")));
            return true;
        }
        return false;
    }
    return Jumbostammfenster::eventFilter(ziel, ereignis);
}

// Writes a text into a cell, adding rows and creating the cell's item when they are missing. The
// grid owns the item, and later calls reuse it and replace only its text.
void Form139::zelle(int gitter, int zeile, int spalte, const QString& text) {
    QTableWidget* t = Gitter[gitter];
    if (zeile >= t->rowCount()) t->setRowCount(zeile + 1);
    auto* item = t->item(zeile, spalte);
    if (!item) {
        item = new QTableWidgetItem;
        // Column 1 and columns 4 to 23 are aligned right, except in the caption row. The alignment
        // is set once, when the item is created.
        if (zeile > 0 && (spalte == 1 || (spalte >= 4 && spalte <= 23)))
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(zeile, spalte, item);
    }
    item->setText(text);
}

void Form139::nach_anzeigen() {
    // The items are looked up by the text in the key field, so that field has to hold the new
    // set's key before this runs.
    knopf(QStringLiteral("Command8"))->setEnabled(false);
    jumbo_berechnen(text1(0)->text());
}

void Form139::zusatz_leeren() {
    // No set shown: no items and no sums, and no item open for a change.
    posten_leeren();
    SSPanel2->hide();
    knopf(QStringLiteral("Command8"))->setEnabled(false);
}

void Form139::posten_leeren() {
    // These three belong together. jumbozeile_anzeigen checks a row against the size of zeilen_nr_
    // and then indexes auflistung_.posten with it, so one must not be emptied without the other.
    posten_bild_ = {};
    zeilen_nr_.clear();
    auflistung_ = {};
    for (int g = 0; g < 2; ++g)
        for (int z = 1; z < Gitter[g]->rowCount(); ++z)
            for (int s = 0; s < 25; ++s)
                if (QTableWidgetItem* i = Gitter[g]->item(z, s)) i->setText(QString());
    // Cuts the item grid back to the captions and one empty row. The sums grid keeps its rows and
    // only loses its texts from row 1 on.
    Gitter[0]->setRowCount(2);
}

// Lists the items of a set anew and fills both grids. Afterwards no item is chosen, and references
// into the old auflistung_ are no longer valid.
void Form139::jumbo_berechnen(const QString& schluessel) {
    warten_beginnen();
    posten_leeren();
    try {
        // The items refer to the client's article and time databases.
        artikeldatenbank_oeffnen(0, 0);
        zeitendatenbank_oeffnen(0, 0);
        auflistung_ = jumbo_auflisten(Jumbodatenbank, Artikeldatenbank, Zeitendatenbank, schluessel);
    } catch (const Laufzeitfehler& f) {
        // A failed listing is shown as an empty one: the message appears, the loop below adds no
        // rows, and the sums row is built from the sums of an empty listing.
        auflistung_ = {};
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten :\r") + f.text, MB_KRITISCH,
                        QStringLiteral("Jumbo:Artikel-auflisten!") + zahl_text(f.nummer));
    }
    for (size_t i = 0; i < auflistung_.posten.size(); ++i) {
        const int j = static_cast<int>(i) + 1;
        // Leaves two empty rows below the last item: with one item the grid has 4 rows, with three
        // items 6.
        Gitter[0]->setRowCount(j + 3);
        const std::array<QString, 25> zellen = jumbo_gitterzeile(j, auflistung_.posten[i]);
        for (int s = 0; s < 25; ++s) zelle(0, j, s, zellen[s]);
        // Pushed in the same order as the rows are filled, so grid row j finds its number at index
        // j - 1.
        zeilen_nr_.push_back(auflistung_.posten[i].zeile.nr);
    }
    const std::array<QString, 25> summe = jumbo_summenzeile(auflistung_.summen);
    // The sums go into row 1 of the second grid, below its own captions.
    for (int s = 0; s < 25; ++s) zelle(1, 1, s, summe[s]);
    warten_beenden();
}

// Adds an article or a labour time: the user picks it in the window for that kind, its values
// arrive through the hand-over, the quantity is asked for, and the new item is stored and listed.
void Form139::posten_hinzufuegen(int art) {
    // An item belongs to the set of the key field: without a key there is none to add to.
    if (trimmen(text1(0)->text()).isEmpty()) {
        meldung_zeigen(QStringLiteral("Bitte Kurztext eingeben!"), MB_KRITISCH, QStringLiteral("Problem"));
        text1(0)->setFocus();
        return;
    }
    // Only what this pick hands over counts.
    Uebergabemerker = false;
    if (art == JUMBO_ART_ARTIKEL)
        artikeldatenbank_oeffnen(-1, -1);
    else
        zeitendatenbank_oeffnen(-1, -1);
    // Closing the pick window without handing anything over leaves the flag false. This return
    // comes before warten_beginnen, so there is no wait to end.
    if (!Uebergabemerker) return;
    warten_beginnen();
    Jumbozeile z;
    z.schluessel = text1(0)->text().left(50);
    z.art = art;
    z.artikel_schluessel = warenuebergabe_lesen(QStringLiteral("Schluessel"));
    z.kurztext = warenuebergabe_lesen(QStringLiteral("Bezeichnung1"));
    if (art == JUMBO_ART_ARTIKEL) {
        const char* faktoren[5] = {"Material_GK", "Lager_GK", "Fremd_GK", "Maschinen_GK", "Lohn_GK"};
        for (int k = 0; k < 5; ++k) z.faktoren[k] = warenuebergabe_lesen(QString::fromUtf8(faktoren[k]));
    } else {
        // A labour time has only a labour factor, at index 4. The other four are stored as "0",
        // not left empty.
        for (int k = 0; k < 4; ++k) z.faktoren[k] = QStringLiteral("0");
        z.faktoren[4] = warenuebergabe_lesen(QStringLiteral("Lohn_GK"));
    }
    // The quantity travels through this global: it is preset to 1 for the prompt, and what it
    // holds afterwards is stored.
    Eingabemenge = 1;
    mengenabfrage_zeigen();
    z.anzahl = zahl_text(Eingabemenge);
    try {
        sperrwartend([&z] { jumbozeile_anlegen(Jumbodatenbank, z); });
    } catch (const Laufzeitfehler& f) {
        fehler_anzeigen(QStringLiteral("Eingabe nicht korrekt. Ein Fehler ist aufgetreten :\r") + f.text, MB_KRITISCH,
                        QStringLiteral("Artikel:Sichern-Fehler !") + zahl_text(f.nummer));
    }
    // Runs after a failed insert too, so the grid shows what is stored in either case.
    jumbo_berechnen(text1(0)->text());
    warten_beenden();
}

void Form139::jumboartikel_hinzufuegen() { posten_hinzufuegen(JUMBO_ART_ARTIKEL); }
void Form139::jumbozeit_hinzufuegen() { posten_hinzufuegen(JUMBO_ART_ZEIT); }

// Makes the item of a grid row the chosen one and fills the panel's fields, without opening the
// panel. Callers tell success by posten_bild_ not being empty.
void Form139::jumbozeile_anzeigen(int gitter, int zeile) {
    QPushButton* aendern_knopf = knopf(QStringLiteral("Command8"));
    // The caption row, the empty rows below the items and the sums row hold no item.
    if (gitter != 0 || zeile < 1 || zeile > static_cast<int>(zeilen_nr_.size())) {
        aendern_knopf->setEnabled(false);
        posten_bild_ = {};
        return;
    }
    // The item is the one of this row, found by its row number.
    const Jumboposten& p = auflistung_.posten[static_cast<size_t>(zeile - 1)];
    const int64_t nr = zeilen_nr_[static_cast<size_t>(zeile - 1)];
    try {
        Jumbozeile jetzt;
        posten_bild_ = jumbozeile_bild(Jumbodatenbank, nr, &jetzt);
        // Changed or deleted by another program since the listing: the items are listed as
        // stored now, and none is chosen; a change is only ever made over the item as shown.
        if (posten_bild_.leer() || !wie_gelistet(jetzt, p.zeile)) {
            posten_bild_ = {};
            SSPanel2->hide();
            aendern_knopf->setEnabled(false);
            jumbo_berechnen(text1(0)->text());
            return;
        }
    } catch (const Laufzeitfehler& f) {
        // An item that could not be read is not chosen.
        posten_bild_ = {};
        aendern_knopf->setEnabled(false);
        fehlerbox_zeigen(QStringLiteral("Liste !"), f.nummer, f.text);
        return;
    }
    aendern_knopf->setEnabled(true);
    Label23->setText(p.gefunden ? trimmen(p.zeile.artikel_schluessel) : QString());
    for (int k = 0; k < 5; ++k) {
        // An article shows all five cost values, a labour time only the one at index 4, and an
        // item whose article or time was not found shows none. The factors are filled in every
        // case.
        const bool zeigen = p.gefunden && (p.zeile.art == JUMBO_ART_ARTIKEL || k == 4);
        Label15[k]->setText(zeigen ? jumbo_p(p.wert[k], 2) : QString());
        Text5[k]->setText(jumbo_p(p.faktor[k], 4));
        // Needed although Text5 is connected: setText with an unchanged text emits no signal, and
        // the product would then still belong to the value of the item shown before.
        verkaufswert_zeigen(k);
    }
    Label24->setText(trimmen(p.zeile.kurztext));
    Text6->setText(trimmen(p.zeile.anzahl));
}

void Form139::verkaufswert_zeigen(int k) {
    // Multiplies the value as displayed, with two decimals, not the exact one from the listing. A
    // value of 10.004 is shown as 10.00, and a factor of 100 then gives 1000.00 and not 1000.40.
    const Zahlbefund faktor = grundlage::zahlbox_lesen(Text5[k]);
    Label18[k]->setText(faktor.genommen() ? jumbo_p(zahl_lesen(Label15[k]->text()) * faktor.wert, 2) : QString());
}

// Stores the panel's fields over the chosen item. If a box is refused or storing fails with an
// ordinary error, the panel stays open with what was typed.
void Form139::jumbozeile_speichern() {
    // A new listing empties the image, so a panel left open from before it cannot store into an
    // item that is no longer chosen.
    if (posten_bild_.leer()) {
        meldung_zeigen(QStringLiteral("Bitte zuerst einen Artikel des Jumbos wählen!"), MB_KRITISCH,
                       QStringLiteral("Problem"));
        return;
    }
    // A quantity or factor that is no number is said beside it, and nothing is stored.
    if (!grundlage::zahlbox_pruefen(Text6)) return;
    for (QLineEdit* e : Text5)
        if (!grundlage::zahlbox_pruefen(e)) return;
    // Carries only the key, short text, quantity and factors. Which row is changed follows from
    // posten_bild_, passed along with it.
    Jumbozeile z;
    z.artikel_schluessel = Label23->text();
    // The number each box read in its plain form, no zero before it that a column's width would
    // keep in its place.
    z.anzahl = grundlage::zahlbox_text(Text6);
    z.kurztext = Label24->text();
    for (int k = 0; k < 5; ++k) z.faktoren[k] = grundlage::zahlbox_text(Text5[k]);
    try {
        sperrwartend([this, &z] { jumbozeile_aendern(Jumbodatenbank, posten_bild_, z); });
    } catch (const Laufzeitfehler& f) {
        // Asked first, because a refusal over another program's change has its own message. Only
        // other errors go on to the general one.
        if (posten_fremd_geaendert(f)) return;
        fehler_anzeigen(QStringLiteral("Eingabe nicht korrekt. Ein Fehler ist aufgetreten :\r") + f.text, MB_KRITISCH,
                        QStringLiteral("Artikel:Sichern-Fehler !") + zahl_text(f.nummer));
        return;
    }
    // The new listing brings the changed costs and sums, and it also empties posten_bild_, so the
    // panel and the button are closed after it.
    jumbo_berechnen(text1(0)->text());
    SSPanel2->hide();
    knopf(QStringLiteral("Command8"))->setEnabled(false);
}

void Form139::jumbozeile_loeschen() {
    if (posten_bild_.leer()) return;
    if (meldung_zeigen(QStringLiteral("Artikel aus Jumbo löschen ?"), MB_JANEIN | MB_FRAGE, QStringLiteral("FRAGE")) !=
        ANTWORT_JA)
        return;
    warten_beginnen();
    try {
        // The leading :: is needed: inside the class the plain name finds the member method, which
        // takes no arguments and hides the free function.
        sperrwartend([this] { ::jumbozeile_loeschen(Jumbodatenbank, posten_bild_); });
    } catch (const Laufzeitfehler& f) {
        // The wait is ended here as well, because both ways out of this block skip the call at the
        // end of the method. It comes first, so that the messages are not shown while waiting.
        warten_beenden();
        if (posten_fremd_geaendert(f)) return;
        fehlerbox_zeigen(QStringLiteral("Löschen !"), f.nummer, f.text);
        return;
    }
    int64_t rest = 0;
    try {
        rest = jumbo_postenzahl(Jumbodatenbank, text1(0)->text());
    } catch (const Laufzeitfehler&) {
        rest = 0;
    }
    if (rest == 0)
        meldung_zeigen(QStringLiteral("Keine weiteren Datensätze vorhanden"), MB_KRITISCH, QStringLiteral("Hinweis"));
    else
        geaendert = false;
    jumbo_berechnen(text1(0)->text());
    warten_beenden();
}

bool Form139::posten_fremd_geaendert(const Laufzeitfehler& f) {
    // The lambda is the step back to the stored state: it closes the panel, drops the chosen item
    // and lists the set again. The old image cannot be kept, since another try over it would be
    // refused again.
    return grundlage::fremde_aenderung_melden(f.nummer, f.text, [this] {
        SSPanel2->hide();
        knopf(QStringLiteral("Command8"))->setEnabled(false);
        posten_bild_ = {};
        jumbo_berechnen(text1(0)->text());
    });
}

bool Form139::zeile_entfernen() {
    // Taken from the record and not from the key field, so text typed into the field does not
    // change which items are counted.
    const QString schluessel = rs_->text(QStringLiteral("Schlüssel"));
    const int64_t posten = jumbo_postenzahl(db_, schluessel);
    QString frage = QStringLiteral("Datensatz Löschen ?");
    // Names the number of items that go with the set, so the user confirms their loss too. For a
    // set without items the short question stands alone.
    if (posten > 0)
        frage += QStringLiteral("\r\nMit dem Jumbo werden auch seine %1 Artikel und Zeiten gelöscht.").arg(posten);
    if (meldung_zeigen(frage, MB_JANEIN | MB_FRAGE, QStringLiteral("FRAGE")) != ANTWORT_JA) return false;
    // Deleted only while it is stored as shown: checked in the delete's transaction.
    sperrwartend([this] { jumbo_mit_posten_loeschen(db_, *rs_, bild_); });
    return true;
}

void Form139::drucken() {
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck eines Jumbos ..."));
    // The key and the two texts are passed as they stand on the screen, including typing that has
    // not been stored.
    jumbo_drucken(ziel, {text1(0)->text(), text1(1)->text(), text1(2)->text()});
}

bool Form139::uebergeben() {
    // A set another program changed is handed over as stored, unless the user typed.
    if (!auffrischung_.vor_der_uebergabe()) return false;
    QString fehler;
    // Text fields and sums are read only after the check above, since that check can bring in the
    // set as stored.
    if (!warenuebergabe_schreiben(jumbo_uebergabewerte(text1(0)->text(), auflistung_.summen), Text2->toPlainText(),
                                  text1(1)->text(), text1(2)->text(), &fehler)) {
        Uebergabemerker = false;
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !\r") + fehler, MB_KRITISCH,
                        QStringLiteral("Jumbo:Übergabe-Fehler !"));
        return false;
    }
    // Set before hiding: hiding a dialog ends its exec(), and the caller waiting there then
    // returns this flag.
    Uebergabemerker = true;
    hide();
    return true;
}

// Null before the first use and after the window was deleted. Deleting the result is harmless in
// both cases.
Form139* jumbofenster() { return jumbo_geladen.data(); }

void jumbofenster_installieren() {
    zeitenfenster_installieren();
    Jumbofenster.jumbofenster_zeigen = [](bool auswahl) {
        if (!jumbo_geladen) jumbo_geladen = new Form139;
        // For a selection the flag is cleared before exec(), so closing the window without a
        // hand-over returns false. Without a selection the window is only brought to the front,
        // and the result is false at once.
        Form139* f = jumbo_geladen.data();
        f->auswahl = auswahl;
        f->uebergabe_anbieten(auswahl);
        if (auswahl) {
            Uebergabemerker = false;
            f->exec();
            Auswahlmodus = false;
            return Uebergabemerker;
        }
        grundlage::fenster_nach_vorn(f);
        return false;
    };
}

}  // namespace jumbo
