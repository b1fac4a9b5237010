/*
 * Shows the stored addresses as a list of keys beside an input form, with adding, changing,
 * deleting, searching and handing over. A pick in the list moves one shared recordset to the row
 * and adresse_anzeigen copies it into the inputs; saving gathers the inputs into an Adresszeile
 * and writes it through the same recordset. The flags geaendert_, neuanlage_ and nach_neu_ds_
 * decide what the buttons may act on, so each path that fills or empties the inputs has to set
 * them afterwards. The dialog runs either modally, to choose one address, or as a free window, and
 * rights are applied before each showing.
 */
#include "addresses/windows/Form330.h"

#include "addresses/adressdatenbank.h"
#include "addresses/adressuebergabe.h"
#include "addresses/infodatenbank.h"
#include "addresses/windows/Form_Dokument.h"
#include "addresses/windows/datenfenster.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/meldungen.h"
#include "foundation/nummernkreise.h"
#include "foundation/schluesselsuche.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdint>
#include <optional>
#include <utility>

namespace adressen {

namespace {

const QString NEXARO = QStringLiteral("NEXARO");
// The number of entries in ADRESSFELDER. Text1 is filled in the same order, so one index names
// both the input and its table entry.
constexpr int FELDER = 23;
// The birthday's index in ADRESSFELDER and Text1. It needs its own path in display and storing
// because its column holds a day number, not text.
constexpr int GEBURTSTAG = 13;

// Per field: label, column, stored width, input limit, page (-1 the fixed part).
struct Adressfeld {
    const char* beschriftung;
    const char* spalte;
    // Saving cuts the text to this length. The birthday's 0 is not used for cutting, since the
    // saving loop skips that field.
    int breite;
    // Becomes the input's maximum length. It can be smaller than the stored width, as with the
    // telefax: 25 characters to type, 50 in the column.
    int eingabe;
    int seite;
};
// The order is fixed by indexes used elsewhere: 0 is the key, 1 to 7 go to the clipboard, 8 to 10
// are hidden, 13 is the birthday, 15 takes the drawn customer number, 18 and 19 the chosen
// accounts. Inserting a row in the middle shifts all of these, and also the order of the texts
// handed over.
const Adressfeld ADRESSFELDER[FELDER] = {{"Schlüssel", "schluessel", 40, 40, -1},
                                         {"Anrede", "anrede", 15, 15, -1},
                                         {"Nachname", "nachname", 30, 30, -1},
                                         {"Vorname", "vorname", 30, 30, -1},
                                         {"Titel", "titel", 40, 40, -1},
                                         {"Straße", "straße", 50, 50, -1},
                                         {"PLZ", "plz1", 8, 8, -1},
                                         {"Ort", "ort1", 50, 50, -1},
                                         {"Postfach", "postfach", 10, 10, -1},
                                         {"PLZ", "plz2", 8, 8, -1},
                                         {"Ort", "ort2", 50, 50, -1},
                                         {"Telefon", "telefon", 25, 25, -1},
                                         {"Telefax", "telefax", 50, 25, -1},
                                         {"Geburtstag", "geburtstag", 0, 10, 0},
                                         {"Beruf", "beruf", 40, 40, 0},
                                         {"Kundennummer", "kundennr", 40, 40, 1},
                                         {"Zahlungsziel", "zahlungsziel", 40, 40, 1},
                                         {"Branche", "branche", 40, 40, 1},
                                         {"Forderungs-Konto", "konto_ford", 5, 5, 1},
                                         {"Erlös-Konto", "konto_erlöse", 5, 5, 1},
                                         {"Bank", "bank", 27, 27, 2},
                                         {"BLZ", "blz", 8, 8, 2},
                                         {"Konto", "konto", 10, 10, 2}};

// The search buttons and the columns they search.
struct Suchknopf {
    const char* name;
    const char* text;
    const char* spalte;
};
// The column names must be those of the table, as they become the condition of the search. The
// constructor makes one button per entry.
const Suchknopf SUCHKNOEPFE[] = {{"Command11", "in Schlüssel suchen", "schluessel"},
                                 {"Command10", "in Nachname suchen", "nachname"},
                                 {"Command16", "in Vorname suchen", "vorname"},
                                 {"Command15", "in Titel suchen", "titel"},
                                 {"Command14", "in Straße suchen", "straße"},
                                 {"Command13", "in PLZ suchen", "plz1"},
                                 {"Command12", "in Ort suchen", "ort1"},
                                 {"Command20", "in Telefon suchen", "telefon"},
                                 {"Command19", "in Telefax suchen", "telefax"},
                                 {"Command18", "in Beruf suchen", "beruf"},
                                 {"Command21", "in KD-Nr. suchen", "kundennr"},
                                 {"Command17", "in Bemerkung suchen", "bemerkung"}};

// The tables hold plain char texts with umlauts, in captions and in column names such as "straße";
// decoding them as UTF-8 keeps both intact.
QString u(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// The reset tells the view that all its indexes are void, so its current entry is lost. Callers
// that want an address marked afterwards have to set the current index again.
void Adresslistenmodell::setzen(std::vector<Adresslisteneintrag> eintraege) {
    beginResetModel();
    liste_.setzen(std::move(eintraege));
    endResetModel();
}

// The list is flat: a valid parent is an entry, and entries have no children.
int Adresslistenmodell::rowCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : liste_.anzahl(); }

// The view gets the key as its text; the user role carries the row number, which stays unambiguous
// where two addresses share a key.
QVariant Adresslistenmodell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || index.row() >= liste_.anzahl()) return {};
    if (rolle == Qt::DisplayRole) return liste_.eintrag(index.row()).schluessel;
    if (rolle == Qt::UserRole) return QVariant::fromValue<qlonglong>(liste_.eintrag(index.row()).nr);
    return {};
}

// Widgets come first, then the connections, then the refresh, and the data last, because the first
// display writes into all inputs. If opening the data fails, the window still exists with
// recordset_ empty, which is why the methods test it before use.
Form330::Form330(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form330"));
    setWindowTitle(QStringLiteral("Adressenverwaltung"));
    auto* aufbau = new QVBoxLayout(this);
    const grundlage::Knopfleiste leiste = grundlage::knopfleiste_anlegen(
        this, aufbau, QStringLiteral("Menue_Leiste"),
        {{"Command3D1", "Abbrechen", "i_abbrec", "Die Adressenverwaltung wird beendet ...", "Sichern", 0,
          [this] { abbrechen(); }},
         grundlage::hinzufuegen_knopf([this] { hinzufuegen(); }),
         grundlage::aendern_knopf([this] { aendern(); }),
         grundlage::loeschen_knopf([this] { adresse_loeschen(); }),
         {"Command3D4", "Neu DS", "i_neu", "Ein neuer Datensatz kann eingegeben werden ...", "Neu", Qt::Key_F5,
          [this] { neuer_datensatz(); }},
         {"Command3D2", "Konvert."},
         {"Command3", "ZwiAblage", "i_clip", "Übergabe in die Zwischenablage ...", "Zwischenablage", Qt::Key_F7,
          [this] { adresse_kopieren(); }},
         {"Command4", "Ablage", "i_ablage", "Übergabe an Scrivano ...", "Übergabe", Qt::Key_F8,
          [this] { adresse_uebergeben(); }},
         {"SSCommand1", "Suchen", "i_suchen"}});
    neu_ = leiste.knopf(QStringLiteral("neu"));
    aendern_ = leiste.knopf(QStringLiteral("Command3D3"));
    loeschen_ = leiste.knopf(QStringLiteral("löschen"));
    neu_ds_ = leiste.knopf(QStringLiteral("Command3D4"));
    QPushButton* suchen = leiste.knopf(QStringLiteral("SSCommand1"));

    auto* mitte = new QHBoxLayout;
    aufbau->addLayout(mitte, 1);
    auto* links = new QVBoxLayout;
    mitte->addLayout(links);
    List1 = new QListView(this);
    List1->setUniformItemSizes(true);
    modell_ = new Adresslistenmodell(List1);
    List1->setModel(modell_);
    Text3 = listenspalte(this, links, QStringLiteral("SSPanel2"), List1, 3135);
    auto* blaettern = new QHBoxLayout;
    links->addLayout(blaettern);
    auto* zurueck = new QPushButton(QStringLiteral("<<"), this);
    zurueck->setObjectName(QStringLiteral("Command1"));
    auto* weiter = new QPushButton(QStringLiteral(">>"), this);
    weiter->setObjectName(QStringLiteral("Command2"));
    blaettern->addWidget(zurueck);
    blaettern->addWidget(weiter);

    auto* rechts = new QVBoxLayout;
    mitte->addLayout(rechts, 1);
    auto* eingabe = new QLabel(QStringLiteral("Adresseneingabe"), this);
    eingabe->setObjectName(QStringLiteral("SSPanel3"));
    rechts->addWidget(eingabe);
    auto* fest = new QGridLayout;
    rechts->addLayout(fest);
    auto* seitenleiste = new QHBoxLayout;
    rechts->addLayout(seitenleiste, 1);
    Outline1 = new QListWidget(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    Outline1->setMaximumWidth(110);
    seitenleiste->addWidget(Outline1);
    QList<QGridLayout*> seitenraster;
    // The page order matches the entries given to the outline further down: 0 to 2 take fields of
    // the table, 3 the remark, 4 the list of documents.
    for (int i = 0; i < 5; ++i) {
        QWidget* s = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(%1)").arg(i));
        seitenleiste->addWidget(s, 1);
        seiten_.append(s);
        seitenraster.append(new QGridLayout(s));
    }
    for (int i = 0; i < FELDER; ++i) {
        const Adressfeld& f = ADRESSFELDER[i];
        // Page -1 puts the field directly into the window, so it stays visible whichever page is
        // chosen.
        QWidget* eltern_widget = f.seite < 0 ? static_cast<QWidget*>(this) : seiten_[f.seite];
        auto* feld = new QLineEdit(eltern_widget);
        feld->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        feld->setMaxLength(f.eingabe);
        auto* beschriftung = new QLabel(u(f.beschriftung), eltern_widget);
        QGridLayout* raster = f.seite < 0 ? fest : seitenraster[f.seite];
        const int zeile = raster->rowCount();
        raster->addWidget(beschriftung, zeile, 0);
        raster->addWidget(feld, zeile, 1);
        if (i >= 8 && i <= 10) {  // the post-office box: filled, stored and handed over, never shown
            feld->hide();
            beschriftung->hide();
        }
        // Up and Down walk the fields unless the neighbour on the other side is hidden
        // (so they stop at the town and at the telephone beside the post-office box).
        feldtasten_anbinden(feld, [this, i](bool hoch) {
            // Up looks at the following field, Down at the preceding one. Up in field 7 finds the
            // hidden 8 and yields false, as does Down in field 11 with the hidden 10; beyond
            // either end of the list the answer is true.
            const int nachbar = hoch ? i + 1 : i - 1;
            return nachbar < 0 || nachbar >= Text1.size() || !Text1[nachbar]->isHidden();
        });
        Text1.append(feld);
        // textEdited comes from typing, not from setText, so filling the inputs from the recordset
        // does not mark the address as changed. Code that puts a value in for the user has to set
        // geaendert_ itself.
        connect(feld, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            geaendert_ = true;
            if (i == 0) {
                // A typed key may change the address's place in the list, so saving has to read
                // the list again.
                liste_auffrischen_ = true;
                // The key stands between quotes in the texts of the older programs.
                if (text.contains(QLatin1Char('\''))) {
                    // setText moves the cursor to the end. One character replaces one character,
                    // so the old position still fits: "A'B" becomes "A_B" with the cursor where it
                    // was.
                    const int stelle = Text1[0]->cursorPosition();
                    Text1[0]->setText(QString(text).replace(QLatin1Char('\''), QLatin1Char('_')));
                    Text1[0]->setCursorPosition(stelle);
                }
            }
        });
    }
    grundlage::komma_als_punkt(Text1[GEBURTSTAG]);
    // A data control beside the salutation, bound to no database.
    auto* data1 = new QLabel(QStringLiteral("Kontaxa"), this);
    data1->setObjectName(QStringLiteral("Data1"));
    data1->setFrameShape(QFrame::Panel);
    fest->addWidget(data1, 1, 2);
    for (const char* s : {"Kunde", "Lieferant", "Privat", "Sonstige"}) {
        auto* haken = new QCheckBox(u(s), seiten_[0]);
        haken->setObjectName(QStringLiteral("Check1(%1)").arg(Check1.size()));
        seitenraster[0]->addWidget(haken, seitenraster[0]->rowCount(), 1);
        // Unlike textEdited, toggled is also emitted when the program sets the mark. fuellen_
        // keeps a mere display from counting as a change.
        connect(haken, &QCheckBox::toggled, this, [this] {
            if (!fuellen_) geaendert_ = true;
        });
        // The position in Check1 is the bit of the mark in the stored number, so the order of the
        // four captions must not change.
        Check1.append(haken);
    }
    auto* nummer = new QPushButton(QStringLiteral("N"), seiten_[1]);
    nummer->setObjectName(QStringLiteral("Command5"));
    seitenraster[1]->addWidget(nummer, 0, 2);
    auto* konto_ford = new QPushButton(QStringLiteral("K"), seiten_[1]);
    konto_ford->setObjectName(QStringLiteral("Command6"));
    seitenraster[1]->addWidget(konto_ford, 3, 2);
    auto* konto_erloese = new QPushButton(QStringLiteral("K"), seiten_[1]);
    konto_erloese->setObjectName(QStringLiteral("Command7"));
    seitenraster[1]->addWidget(konto_erloese, 4, 2);
    Text2 = new QPlainTextEdit(seiten_[3]);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFont(QFont(QStringLiteral("Courier New")));
    seitenraster[3]->addWidget(Text2, 0, 0);
    List2 = new QListWidget(seiten_[4]);
    List2->setObjectName(QStringLiteral("List2"));
    seitenraster[4]->addWidget(List2, 0, 0);
    auto* word = new QPushButton(QStringLiteral("> &Word"), this);
    word->setObjectName(QStringLiteral("Command8"));
    grundlage::statushilfe_anbinden(word, QStringLiteral("Die Adresse wird an Word für Windows übergeben ..."),
                                    QStringLiteral("Übergabe an Word"));
    rechts->addWidget(word);

    SSPanel1 = new QWidget(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    auto* suchraster = new QGridLayout(SSPanel1);
    auto* komplett = new QPushButton(QStringLiteral("Komplettliste"), SSPanel1);
    komplett->setObjectName(QStringLiteral("Command9"));
    suchraster->addWidget(komplett, 0, 0);
    // Cell 0 of the four-column grid belongs to "Komplettliste", so counting starts at 1. The
    // fifth search button has n = 5 and lands in row 1, column 1.
    int n = 1;
    for (const Suchknopf& s : SUCHKNOEPFE) {
        auto* k = new QPushButton(u(s.text), SSPanel1);
        k->setObjectName(u(s.name));
        suchraster->addWidget(k, n / 4, n % 4);
        ++n;
        // The lambda keeps its own copy of the column name, as this variable ends with the loop
        // pass.
        const QString spalte = u(s.spalte);
        connect(k, &QPushButton::clicked, this, [this, spalte] { adressen_suchen(spalte); });
    }
    aufbau->addWidget(SSPanel1);
    SSPanel1->hide();

    grundlage::gliederung_anbinden(Outline1,
                                   {QStringLiteral("Persönl."), QStringLiteral("Firma"), QStringLiteral("Bank"),
                                    QStringLiteral("Bem."), QStringLiteral("Belege")},
                                   seiten_);
    // The row is -1 when no entry is current; the page shown then stays.
    connect(Outline1, &QListWidget::currentRowChanged, this, [this](int seite) {
        if (seite >= 0) adressseite_zeigen(seite);
    });

    // textChanged is also emitted by setPlainText, hence the same guard as for the check marks.
    connect(Text2, &QPlainTextEdit::textChanged, this, [this] {
        if (!fuellen_) geaendert_ = true;
    });
    // The first callback looks through the keys loaded into the list, the last one through the
    // stored addresses. The second is needed because an address can lie beyond the list's limit or
    // have been added since the list was read.
    schnellsuche_anbinden(
        Text3, [this](const QString& text) { return modell_->liste().finden(text); },
        [this](int platz) { listenklick(platz); }, [this](const QString& text) { return gespeichert_suchen(text); });
    connect(List1, &QListView::clicked, this, [this](const QModelIndex& i) { listenklick(i.row()); });
    // Outside the choosing mode a double click does no more than a click. In it, the row is loaded
    // before the hand-over, because the hand-over takes its texts from the inputs.
    connect(List1, &QListView::doubleClicked, this, [this](const QModelIndex& i) {
        if (!auswahlmodus_) return;
        listenklick(i.row());
        adresse_uebergeben();
    });
    connect(weiter, &QPushButton::clicked, this, [this] {
        // Without a current entry the row is -1, so ">>" starts at the first address, while "<<"
        // does nothing.
        const int platz = List1->currentIndex().row() + 1;
        if (platz < modell_->rowCount()) listenklick(platz);
    });
    connect(zurueck, &QPushButton::clicked, this, [this] {
        const int platz = List1->currentIndex().row();
        if (platz > 0) listenklick(platz - 1);
    });
    // The number stored with each line by adressdokumente_zeigen identifies the document; the
    // visible text is not evaluated.
    connect(List2, &QListWidget::itemDoubleClicked, this,
            [](QListWidgetItem* zeile) { dokument_anzeigen(zeile->data(Qt::UserRole).toLongLong()); });
    connect(word, &QPushButton::clicked, this, &Form330::adresse_an_word_uebergeben);
    suchfeld_anbinden(suchen, SSPanel1, komplett, [this] { adressliste_fuellen(); });
    connect(nummer, &QPushButton::clicked, this, [this] {
        // Drawn from the number stored, so that another workstation's number is never given twice.
        const std::optional<int32_t> kd = kundennummer_ziehen();
        if (!kd) return;
        // setText does not report typing, so the change is marked by hand; otherwise saving would
        // return early and the drawn number would not reach the row.
        Text1[15]->setText(zahl_text(*kd));
        geaendert_ = true;
    });
    // A program that chooses no account gives back nothing: the stored account stays.
    auto konto_holen = [this](int feld) {
        const QString konto = hostmodul().konto_auswaehlen(0);
        if (konto.isEmpty()) return;
        Text1[feld]->setText(konto);
        geaendert_ = true;
    };
    connect(konto_ford, &QPushButton::clicked, this, [konto_holen] { konto_holen(18); });
    connect(konto_erloese, &QPushButton::clicked, this, [konto_holen] { konto_holen(19); });

    // These are the inputs the refresh knows. felder_leeren empties through it, so an input left
    // out here would keep the previous address's value.
    QList<QWidget*> zeileneingaben(Text1.begin(), Text1.end());
    zeileneingaben << Text2;
    for (QCheckBox* h : std::as_const(Check1)) zeileneingaben << h;
    // The refresh works through these callbacks: read the list, give the recordset, give the
    // number of the row shown, show it, empty the inputs, and tell whether something was typed.
    auffrischung_.einrichten(
        {[this] {
             try {
                 // The running search is kept. Without one the list is limited; with one, -1 lifts
                 // the limit so that all hits appear.
                 modell_->setzen(adressschluessel_lesen(suche_, suche_.empty() ? adressliste_hoechstens() : -1));
             } catch (const Datenbankfehler& f) {
                 datenfehler_zeigen(f, QStringLiteral("Nexaro-Form: Load !"));
             }
         },
         [this] { return recordset_ ? &*recordset_ : nullptr; },
         [this]() -> int64_t {
             // -1 stands for no stored address shown. After "Neu DS" the recordset still stands on
             // a row, so its position alone would give the wrong answer. The callback needs an
             // open recordset, since it reads it without a test.
             if (neuanlage_ || nach_neu_ds_ || recordset_->eof() || recordset_->bof()) return -1;
             return recordset_->schluessel();
         },
         [this] {
             adresse_anzeigen();
             geaendert_ = false;
         },
         [this] {
             felder_leeren();
             neuanlage_ = true;
             geaendert_ = false;
         },
         {},
         [this] { return geaendert_; }},
        zeileneingaben);
    grundlage::datenfenster_platzieren(this, QStringLiteral("Nexaro"), 8985, 6435, false);
    try {
        // Sorted by key, like the list beside it. The recordset stays open as long as the window
        // and carries the current address for all methods.
        recordset_ = Adressdatenbank.recordset(Abfrage{NEXARO, {}, {{QStringLiteral("schluessel")}}});
        if (recordset_->anzahl() == 0) {
            // With no address stored, the empty inputs count as a new entry, so even "Ändern" can
            // store the first one.
            neuanlage_ = true;
            return;
        }
        adressliste_fuellen();
        recordset_->erster();
        adresse_anzeigen();
        // Reset after the display, so that the window starts with an address regarded as
        // unchanged.
        geaendert_ = false;
        neuanlage_ = false;
    } catch (const Datenbankfehler& f) {
        datenfehler_zeigen(f, QStringLiteral("Nexaro-Form: Load !"));
    }
}

// Runs the window modally and blocks until it is left. True means an address was handed over;
// "Abbrechen", Esc, the frame and a failed hand-over followed by leaving all give false.
bool Form330::auswaehlen() {
    auswahlmodus_ = true;
    // Cleared before each run, or a hand-over from an earlier one would count for this one.
    uebergabe_erfolgt_ = false;
    rechte_anwenden();
    setWindowModality(Qt::ApplicationModal);
    // Closing through the frame schedules the window's deletion while exec is running. The guarded
    // pointer shows whether the object still exists before a member is read.
    const QPointer<Form330> selbst(this);
    Text3->setFocus();
    const int ergebnis = exec();
    // Closed through its frame: unloaded, and nothing was handed over.
    if (!selbst) return false;
    return ergebnis == QDialog::Accepted && uebergabe_erfolgt_;
}

void Form330::frei_zeigen() {
    // Both mode and modality are set anew at each showing, because a hidden window is reused and
    // may last have served the other way.
    auswahlmodus_ = false;
    rechte_anwenden();
    setWindowModality(Qt::NonModal);
    // Shown again, the window reads itself anew; one already shown is read anew here.
    if (isVisible()) auffrischung_.auffrischen();
    grundlage::fenster_nach_vorn(this);
    Text3->setFocus();
}

void Form330::rechte_anwenden() {
    // Without the address right the book only shows and hands over.
    const bool darf = recht_vorhanden(21);
    // The right is asked at each showing. Text inputs become read-only, so that their content can
    // still be selected and copied; check boxes have no such state and are disabled.
    for (QPushButton* k : {neu_, aendern_, loeschen_, neu_ds_}) k->setEnabled(darf);
    for (QLineEdit* f : Text1) f->setReadOnly(!darf);
    Text2->setReadOnly(!darf);
    for (QCheckBox* h : Check1) h->setEnabled(darf);
}

void Form330::adressliste_fuellen() {
    // Forgetting the search matters beyond this call: the refresh, "Ändern" and the quick search
    // read the list with whatever suche_ holds.
    suche_.clear();
    try {
        modell_->setzen(adressschluessel_lesen({}, adressliste_hoechstens()));
    } catch (const Datenbankfehler& f) {
        datenfehler_zeigen(f, QStringLiteral("Nexaro-Form: Load !"));
    }
}

// The term has to be asked for before the condition is built from Suchbegriff. The condition stays
// in suche_, so later rereads show the same hits until the whole list is asked for again.
void Form330::adressen_suchen(const QString& feld) {
    suchbegriff_erfragen();
    warten_beginnen();
    suche_ = {{feld, Vergleich::Wie, suchbegriff_muster(Suchbegriff)}};
    try {
        // The term is a value, its wildcards taken as the characters they are; every hit is listed.
        modell_->setzen(adressschluessel_lesen(suche_, -1));
    } catch (const Datenbankfehler& f) {
        datenfehler_zeigen(f, QStringLiteral("Nexaro:Suchen !"));
    }
    warten_beenden();
}

// Loads the address at a place of the list into the inputs and discards what was typed there. The
// recordset moves first; flags and inputs follow after it has arrived, so a failure leaves the
// shown address usable.
void Form330::listenklick(int platz) {
    if (platz < 0 || platz >= modell_->rowCount() || !recordset_) return;
    warten_beginnen();
    // A key typed for the previous address no longer calls for a new list.
    liste_auffrischen_ = false;
    List1->setCurrentIndex(modell_->index(platz));
    const int64_t nr = modell_->liste().eintrag(platz).nr;
    try {
        grundlage::zeile_ansteuern(*recordset_, [this, nr] { zeile_aufsuchen(*recordset_, nr); });
    } catch (const Datenbankfehler& f) {
        // The address shown stays, with the recordset on it.
        datenfehler_zeigen(f, QStringLiteral("Nexaro-Form: Load !"));
        // The mark was set before the move and goes back to the last address reached, so that list
        // and inputs agree. The range is tested because the list may have become shorter since.
        if (letzter_listenplatz_ >= 0 && letzter_listenplatz_ < modell_->rowCount())
            List1->setCurrentIndex(modell_->index(letzter_listenplatz_));
        warten_beenden();
        return;
    }
    letzter_listenplatz_ = platz;
    // The picked address is shown: whatever "Hinzufüg." or "Ändern" left cleared for a new
    // entry is gone, and "Löschen" and "Ändern" act on this address (one that could not be
    // reached leaves the inputs, and what they may act on, as they were).
    neuanlage_ = false;
    adresse_anzeigen();
    geaendert_ = false;
    // adresse_anzeigen empties the document list, so it has to be filled again if its page is the
    // one in view.
    if (seite_ == 4) adressdokumente_zeigen(aktueller_schluessel_);
    warten_beenden();
}

// Finds a typed key in the database and shows the address, with a mark in the list if it has a
// place there. False means that nothing was found or an error was already reported; the inputs
// then stay as they were.
bool Form330::gespeichert_suchen(const QString& text) {
    if (!recordset_) return false;
    std::optional<Schluesseltreffer> treffer;
    try {
        // The running search is passed along, so the quick search stays within its hits.
        treffer = schnellsuche_gespeichert(Adressdatenbank, NEXARO, QStringLiteral("schluessel"), text, suche_);
        if (!treffer) return false;
        // The list is read anew where it can hold the address: a list below its limit, or
        // one whose last key sorts after the address's.
        const Adressliste& liste = modell_->liste();
        const int64_t grenze = suche_.empty() ? adressliste_hoechstens() : -1;
        // With a limit of 3 and the keys A, C, F, a hit on D sorts before F and the list is read
        // again; a hit on K lies behind the end and reading would not bring it in. The tests run
        // in this order, so the last entry is looked at only in a list that has reached its limit.
        if (grenze < 0 || liste.anzahl() < grenze ||
            jet_vergleichen(treffer->schluessel, liste.eintrag(liste.anzahl() - 1).schluessel) < 0)
            modell_->setzen(adressschluessel_lesen(suche_, grenze));
    } catch (const Datenbankfehler& f) {
        datenfehler_zeigen(f, QStringLiteral("Nexaro-Form: Load !"));
        return false;
    }
    // Looked up by number, because several addresses may carry the same key.
    if (const int platz = modell_->liste().platz_der_nummer(treffer->nr); platz >= 0) {
        listenklick(platz);
        return true;
    }
    // Beyond the list's limit: the address is shown without a place in the list.
    try {
        zeile_aufsuchen(*recordset_, treffer->nr);
    } catch (const Datenbankfehler& f) {
        datenfehler_zeigen(f, QStringLiteral("Nexaro-Form: Load !"));
        return false;
    }
    liste_auffrischen_ = false;
    neuanlage_ = false;
    // No entry is marked, as a mark would point to an address other than the one in the inputs.
    List1->setCurrentIndex({});
    adresse_anzeigen();
    geaendert_ = false;
    if (seite_ == 4) adressdokumente_zeigen(aktueller_schluessel_);
    return true;
}

// Copies the recordset's current row into the inputs and remembers it as the basis for later
// changes. It leaves geaendert_ and neuanlage_ alone; callers set them after it. Without a current
// row the inputs are emptied and bild_ keeps its old content.
void Form330::adresse_anzeigen() {
    fuellen_ = true;
    nach_neu_ds_ = false;
    if (!recordset_ || recordset_->eof() || recordset_->bof()) {
        felder_leeren();
        fuellen_ = false;
        return;
    }
    for (int i = 0; i < FELDER; ++i) {
        const QString spalte = u(ADRESSFELDER[i].spalte);
        if (i == GEBURTSTAG) {
            const double tag = recordset_->zahl(spalte);
            // The column holds a day number. NULL and 0 both mean no birthday and give an empty
            // input instead of a date.
            Text1[i]->setText(
                recordset_->ist_null(spalte) || tag == 0
                    ? QString()
                    : datum_aus_tagnummer(static_cast<int64_t>(tag)).toString(QStringLiteral("dd.MM.yyyy")));
        } else {
            Text1[i]->setText(trimmen(recordset_->text(spalte)));
        }
    }
    Text2->setPlainText(trimmen(recordset_->text(QStringLiteral("bemerkung"))));
    const int merkmale = recordset_->ist_null(MERKMALSPALTE) ? 0 : static_cast<int>(recordset_->zahl(MERKMALSPALTE));
    // One bit per mark: 5 is binary 0101 and sets the first and third box, "Kunde" and "Privat".
    for (int i = 0; i < Check1.size(); ++i) Check1[i]->setChecked((merkmale & (1 << i)) != 0);
    aktueller_schluessel_ = trimmen(recordset_->text(QStringLiteral("schluessel")));
    // Must be taken together with the display: saving and deleting pass this picture along, and it
    // has to describe what the user is looking at.
    bild_ = recordset_->zeilenbild();
    // The documents listed belong to the previous address.
    List2->clear();
    fuellen_ = false;
    auffrischung_.gezeigt();
}

void Form330::felder_leeren() {
    // adresse_anzeigen calls this while it is filling, so the earlier state is restored instead of
    // simply being set to false.
    const bool vorher = fuellen_;
    fuellen_ = true;
    // Every input of the address, its marks included.
    auffrischung_.eingaben_leeren();
    fuellen_ = vorher;
}

// Stores the inputs, as a new row with neu, otherwise into the shown one. All checks come before
// the write, so a refusal leaves row and inputs untouched. True also covers the case that there
// was nothing to store; false means the caller should keep what was typed.
bool Form330::adresse_speichern(bool neu) {
    // In a new entry the save goes on even with nothing typed, so that a missing key is reported.
    if (!neuanlage_ && !geaendert_) return true;
    if (trimmen(Text1[0]->text()).isEmpty()) {
        // The box is named as the window names it.
        meldung_zeigen(QStringLiteral("Bitte Schlüssel eingeben!"), MB_KRITISCH, QStringLiteral("Problem"));
        Text1[0]->setFocus();
        return false;
    }
    // An empty birthday stays empty; a text that is no date is refused and nothing stored.
    QVariant geburtstag;
    const QString geburtstext = trimmen(Text1[GEBURTSTAG]->text());
    if (!geburtstext.isEmpty()) {
        const QDate d = datum_lesen(geburtstext);
        if (!d.isValid()) {
            meldung_zeigen(QStringLiteral("Falsches Datum ! Dieses Datum existiert nicht !"), 0,
                           QStringLiteral("Fehler !") + zahl_text(13));
            Text1[GEBURTSTAG]->setFocus();
            return false;
        }
        // Stored as the day number that adresse_anzeigen turns back into a date. An empty input
        // leaves the variant invalid.
        geburtstag = static_cast<double>(tagnummer(d));
    }
    const bool aktueller_satz = recordset_ && !recordset_->eof() && !recordset_->bof();
    // "Neu DS" cleared the fields over a shown address: "Ändern" would store the new
    // entry over it, so it asks first.
    if (!neu && nach_neu_ds_ && aktueller_satz &&
        meldung_zeigen(QStringLiteral("Die angezeigte Adresse \"") + aktueller_schluessel_ +
                           QStringLiteral("\" wird mit den neuen Eingaben überschrieben. Fortfahren ?"),
                       MB_JANEIN | MB_FRAGE, QStringLiteral("FRAGE")) != ANTWORT_JA)
        return false;
    if (!recordset_) return false;
    // "Hinzufüg." or "Ändern" emptied the inputs for a new entry: no stored address is shown,
    // and a change goes into none.
    if (!neu && !grundlage::zeile_zum_aendern_gezeigt(!neuanlage_ || !aktueller_satz, Text1[0])) return false;
    // Without a current row there is nothing to change, so "Ändern" on an empty table adds: neu is
    // false, aktueller_satz is false, als_neu becomes true.
    const bool als_neu = neu || !aktueller_satz;
    Adresszeile zeile;
    for (int i = 0; i < FELDER; ++i) {
        if (i == GEBURTSTAG) continue;
        // Into the shown address its key goes only when it was changed: a key stored with
        // blanks by an earlier version stays as stored until then.
        if (i == 0 && !als_neu && Text1[0]->text() == aktueller_schluessel_) continue;
        // Cut to the column's width.
        zeile.texte.emplace_back(u(ADRESSFELDER[i].spalte), Text1[i]->text().left(ADRESSFELDER[i].breite));
    }
    zeile.geburtstag = geburtstag;
    zeile.bemerkung = Text2->toPlainText();
    int16_t merkmale = 0;
    // The reverse of the display: "Lieferant" and "Sonstige" are bits 1 and 3 and give 2 + 8 = 10.
    for (int i = 0; i < Check1.size(); ++i)
        if (Check1[i]->isChecked()) merkmale = static_cast<int16_t>(merkmale | (1 << i));
    zeile.merkmale = merkmale;
    // The picture of the row goes along only for a change; a new row has no earlier state to
    // compare with. zeile is captured by reference, so the call must not outlive this method.
    const auto speichern = [this, &zeile, als_neu] {
        return adresszeile_speichern(*recordset_, als_neu, zeile, als_neu ? nullptr : &bild_);
    };
    // Keys are not unique among the stored addresses: an address under a key stored already is
    // added only when the user says so, and the addresses stored under it stay as they are.
    const auto ergebnis =
        grundlage::eintrag_speichern(*recordset_, neu, QStringLiteral("schluessel"),
                                     Text1[0]->text().left(ADRESSFELDER[0].breite), speichern, Text1[0]);
    // No result means that nothing was stored, and there is no error left to report here.
    if (!ergebnis) return false;
    const Zeilenergebnis& e = *ergebnis;
    // A row changed elsewhere is reported in its own words and then shown as stored; other errors
    // go to the general message.
    if (!e.gespeichert) {
        if (!grundlage::fremde_aenderung_melden(e.nummer, e.text, [this] { gespeichertes_zeigen(); }))
            datenfehler_zeigen(Datenbankfehler(e.nummer, e.text), QStringLiteral("Nexaro:Sichern !"));
        return false;
    }
    try {
        if (neuanlage_ || !aktueller_satz) recordset_->letzter();
        adresse_anzeigen();
    } catch (const Datenbankfehler& f) {
        datenfehler_zeigen(f, QStringLiteral("Nexaro:Sichern !"));
        return false;
    }
    // adressliste_fuellen also ends a running search, so after a changed key the whole list
    // appears.
    if (liste_auffrischen_) adressliste_fuellen();
    geaendert_ = false;
    neuanlage_ = false;
    return true;
}

void Form330::nach_speichern(bool hinzugefuegt) {
    geaendert_ = false;
    // From here the inputs stand for a new entry: "Ändern" and "Löschen" are refused while a
    // stored row is current, and the next save does not return early as unchanged.
    neuanlage_ = true;
    felder_leeren();
    Text1[0]->setFocus();
    // After "Hinzufüg." the inputs stay empty for the next address, none of the list chosen.
    grundlage::liste_nach_speichern(List1, letzter_listenplatz_, -1, hinzugefuegt,
                                    [this](int platz) { listenklick(platz); });
}

void Form330::hinzufuegen() {
    liste_auffrischen_ = true;
    // Read before saving, as saving shows the row anew. An empty key is reported by
    // adresse_speichern, but the inputs are emptied all the same; other refusals keep them.
    const bool schluessel_fehlt = trimmen(Text1[0]->text()).isEmpty();
    // A refused date or a declined question keeps the fields for another try.
    if (!adresse_speichern(true) && !schluessel_fehlt) return;
    nach_speichern(true);
}

void Form330::aendern() {
    // A refused change (an empty key too) keeps what was typed.
    if (!adresse_speichern(false)) return;
    statuszeile_setzen(QStringLiteral("Änderung"), QStringLiteral("Ändern"));
    // The address stays shown as it is stored now, marked in the list (read anew when its
    // key changed).
    const int64_t nr = recordset_ && !recordset_->eof() && !recordset_->bof() ? recordset_->schluessel() : -1;
    int platz = modell_->liste().platz_der_nummer(nr);
    // The place is found by number and can still carry the old key. Then, or if the address has no
    // place, the list is read again under the running search.
    if (platz < 0 || modell_->liste().eintrag(platz).schluessel != aktueller_schluessel_) {
        try {
            modell_->setzen(adressschluessel_lesen(suche_, suche_.empty() ? adressliste_hoechstens() : -1));
        } catch (const Datenbankfehler& f) {
            datenfehler_zeigen(f, QStringLiteral("Nexaro-Form: Load !"));
        }
        platz = modell_->liste().platz_der_nummer(nr);
    }
    // Reading the list resets the view, so the mark is set again; an address beyond the limit
    // leaves none.
    List1->setCurrentIndex(platz >= 0 ? modell_->index(platz) : QModelIndex());
    if (platz >= 0) letzter_listenplatz_ = platz;
    Text1[0]->setFocus();
}

// Empties the inputs but leaves the recordset on its address. nach_neu_ds_ records this: "Ändern"
// asks before overwriting that row, and deleting is refused, until an address is displayed again.
void Form330::neuer_datensatz() {
    felder_leeren();
    Text1[0]->setFocus();
    geaendert_ = false;
    nach_neu_ds_ = true;
}

void Form330::adresse_loeschen() {
    liste_auffrischen_ = true;
    // No stored row shown (the inputs emptied for a new entry, or a change refused): refused in
    // words, what was typed stays and nothing is deleted.
    if (neuanlage_ || nach_neu_ds_) {
        grundlage::zeile_zum_loeschen_gezeigt(false);
        return;
    }
    if (!recordset_) return;
    try {
        // The picture of the row is passed so that the deletion can be tied to the row as shown.
        // Nein leaves everything as it is, Leer means no address remains, and otherwise the
        // recordset's current row is shown next.
        const Loeschergebnis e = datensatz_loeschen(*recordset_, bild_);
        if (e == Loeschergebnis::Nein) return;
        if (e == Loeschergebnis::Leer) {
            felder_leeren();
            modell_->setzen({});
            aktueller_schluessel_.clear();
            // With the table empty, the inputs become a new entry, as after loading an empty
            // table.
            neuanlage_ = true;
            return;
        }
        adresse_anzeigen();
        geaendert_ = false;
        adressliste_fuellen();
    } catch (const Datenbankfehler& f) {
        if (!grundlage::fremde_aenderung_melden(f.nummer, f.text, [this] { gespeichertes_zeigen(); }))
            datenfehler_zeigen(f, QStringLiteral("Nexaro:Löschen !"));
    }
}

void Form330::gespeichertes_zeigen() {
    try {
        // The row is found by the number kept in bild_, not by its key, which the other change may
        // have altered. If it cannot be reached, the inputs keep what was typed.
        zeile_aufsuchen(*recordset_, bild_.schluessel);
        adresse_anzeigen();
        adressliste_fuellen();
        geaendert_ = false;
    } catch (const Datenbankfehler& f) {
        datenfehler_zeigen(f, QStringLiteral("Nexaro:Sichern !"));
    }
}

void Form330::adressseite_zeigen(int seite) {
    if (seite < 0 || seite >= seiten_.size()) return;
    seite_ = seite;
    for (int i = 0; i < seiten_.size(); ++i) seiten_[i]->setVisible(i == seite);
    // Setting the row makes the outline call this method again. The comparison ends that: on the
    // second call the row already matches.
    if (Outline1->currentRow() != seite) Outline1->setCurrentRow(seite);
    if (seite == 4) adressdokumente_zeigen(aktueller_schluessel_);
}

// Documents are tied to an address by the key text, so addresses sharing a key show the same
// documents. Nothing is changed if the register cannot be opened.
void Form330::adressdokumente_zeigen(const QString& schluessel) {
    if (!infodatenbank_oeffnen(false, 2)) return;
    warten_beginnen();
    List2->clear();
    try {
        Recordset r = Infodatenbank.recordset(Abfrage{QStringLiteral("Info_DB"),
                                                      {{QStringLiteral("reserve1"), Vergleich::Gleich, schluessel}},
                                                      {{QStringLiteral("Art")}}});
        for (; !r.eof(); r.naechster()) {
            const double datum = r.zahl(QStringLiteral("Datum1"));
            const QString zeile =
                r.text(QStringLiteral("Art")).leftJustified(10, QLatin1Char(' '), true) + QLatin1Char('\t') +
                datum_aus_tagnummer(static_cast<int64_t>(datum)).toString(QStringLiteral("dd.MM.yyyy")) +
                QLatin1Char('\t') + r.text(QStringLiteral("Adressat")).leftJustified(40, QLatin1Char('_'), true);
            auto* eintrag = new QListWidgetItem(zeile, List2);
            // The double click needs this number to open the document.
            eintrag->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(r.schluessel()));
        }
    } catch (const Datenbankfehler& f) {
        datenfehler_zeigen(f, QStringLiteral("Nexaro:Beleg-Update !"));
    }
    warten_beenden();
}

// Hands over what the inputs show, including typed text that is not stored. The refresh has to run
// first, because the texts are read from the inputs right after it.
void Form330::adresse_uebergeben() {
    // An address another program changed is handed over as stored, unless the user typed.
    if (!auffrischung_.vor_der_uebergabe()) return;
    QStringList werte;
    // The receiver gets all 23 texts in the order of the table, the hidden post-office box
    // included.
    for (QLineEdit* f : Text1) werte.append(f->text());
    if (!adressuebergabe_schreiben(werte)) return;  // nothing handed over: the book stays open
    // Set before accept, since auswaehlen reads it as soon as exec returns.
    uebergabe_erfolgt_ = true;
    // Modal, accept ends the exec in auswaehlen. The free window is just hidden and keeps its
    // state for the next showing.
    if (isModal())
        accept();
    else
        hide();
}

void Form330::adresse_kopieren() {
    // The texts come from the inputs, so changes not yet saved are copied too.
    QApplication::clipboard()->setText(adressblock(Text1[1]->text(), Text1[2]->text(), Text1[3]->text(),
                                                   Text1[4]->text(), Text1[5]->text(), Text1[6]->text(),
                                                   Text1[7]->text(), Adressen_Zeilenumbruch, false));
}

void Form330::adresse_an_word_uebergeben() {
    // No word processor takes an address through automation here: the user gets the
    // message of a word processor that is not running and uses the clipboard instead.
    QApplication::beep();
    meldung_zeigen(
        QStringLiteral("Die Adresse konnte nicht übergeben werden. Stellen Sie sicher, daß Word gestartet und "
                       "ein Dokument geöffnet ist!"),
        MB_AUSRUF, QStringLiteral("Adresse übergeben"));
}

void Form330::abbrechen() {
    // The typed text is given up: with the flag cleared, the refresh at the next showing is free
    // to replace it by the stored row.
    geaendert_ = false;
    uebergabe_erfolgt_ = false;
    if (isModal())
        reject();
    else
        hide();
}

void Form330::keyPressEvent(QKeyEvent* ereignis) {
    // Esc leaves as "Abbrechen" does; the function keys are the bar's.
    if (ereignis->key() == Qt::Key_Escape)
        abbrechen();
    else
        QDialog::keyPressEvent(ereignis);
}

void Form330::closeEvent(QCloseEvent* ereignis) {
    // Closing through the frame unloads the book; "Abbrechen" and a hand-over only hide it.
    uebergabe_erfolgt_ = false;
    QDialog::closeEvent(ereignis);
    // Deletion waits for the event loop, as the object is still handling its own event here. A
    // refused close keeps the window.
    if (ereignis->isAccepted()) deleteLater();
}

// Saves the window's position under the name with which the constructor places it. This happens on
// unloading, not when the window is hidden.
Form330::~Form330() { grundlage::datenfenster_lage_sichern(this, QStringLiteral("Nexaro")); }

}  // namespace adressen
