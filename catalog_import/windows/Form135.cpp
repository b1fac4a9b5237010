/*
 * Keeps the table LIEFERANTEN, which pairs a supplier's catalogue identifier (Kennung) with an
 * address key (Schlüssel), through a list and two input boxes. The recordset zeilen_ stands on the
 * row being worked on, and bild_ holds that row as it was when last shown, so that a change or
 * deletion can be checked against it. Showing a row fills the boxes and renews bild_; storing or
 * deleting then moves zeilen_, refills the list and shows the row reached. neu_ marks boxes that
 * belong to no stored row, geaendert_ marks typed input, and both have to be reset whenever a
 * stored row is shown.
 */
#include "catalog_import/windows/Form135.h"

#include "addresses/adressuebergabe.h"
#include "articles/artikeldatenbank.h"
#include "catalog_import/windows/katalogfensterteile.h"
#include "foundation/meldungen.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "platform/datenbank.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace katalog {

namespace {

const QString LIEFERANTENLISTE_TABELLE = QStringLiteral("LIEFERANTEN");
const QString LIEFERANTENLISTE_KENNUNG = QStringLiteral("Kennung");
const QString LIEFERANTENLISTE_SCHLUESSEL = QStringLiteral("Schlüssel");

// Records the error with fehler_setzen before showing it; the error number follows the caller's
// title in the title bar.
void lieferantenliste_fehler(const Laufzeitfehler& f, const QString& titel) {
    fehler_setzen(f.nummer, f.text);
    fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten :") + QLatin1Char('\r') + f.text, MB_KRITISCH,
                    titel + zahl_text(f.nummer));
}

}  // namespace

Form135::Form135(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form135"));
    setWindowTitle(QStringLiteral("Lieferantenliste für Schnittstellen"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::Tool);
    auto* aufbau = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* knoepfe = grundlage::menueleiste_anlegen(this, aufbau, &leiste);
    Command3D1 =
        grundlage::dialogknopf(leiste, QStringLiteral("Command3D1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    Command3D2 = grundlage::dialogknopf(leiste, QStringLiteral("Command3D2"), QStringLiteral("i_hinzuf"),
                                        QStringLiteral("Hinzufüg."));
    Command3D3 = grundlage::dialogknopf(leiste, QStringLiteral("Command3D3"), QStringLiteral("i_aender"),
                                        QStringLiteral("Ändern"));
    Command3D4 = grundlage::dialogknopf(leiste, QStringLiteral("Command3D4"), QStringLiteral("i_loesch"),
                                        QStringLiteral("Löschen"));
    for (QPushButton* k : {Command3D1, Command3D2, Command3D3, Command3D4}) knoepfe->addWidget(k);
    knoepfe->addStretch();

    auto* kopf = new QHBoxLayout;
    auto* panel1 = new QLabel(QStringLiteral("Kennung"), this);
    panel1->setObjectName(QStringLiteral("Panel3D1"));
    panel1->setFrameShape(QFrame::Panel);
    // At 15 twips a pixel: 3000 / 15 = 200.
    panel1->setFixedWidth(200);  // 3,000 twips
    auto* panel2 = new QLabel(QStringLiteral("Schlüssel Kontaxa"), this);
    panel2->setObjectName(QStringLiteral("Panel3D2"));
    panel2->setFrameShape(QFrame::Panel);
    kopf->addWidget(panel1);
    kopf->addWidget(panel2);
    aufbau->addLayout(kopf);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    // Each entry is one string holding both columns, so the keys line up only in a font of fixed
    // pitch.
    List1->setFont(QFont(QStringLiteral("Courier New"), 9));
    aufbau->addWidget(List1);

    auto* raster = new QGridLayout;
    raster->addWidget(new QLabel(QStringLiteral("Lieferant"), this), 0, 0);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    raster->addWidget(Text1, 0, 1);
    Command3D5 = new QPushButton(QStringLiteral("A"), this);
    Command3D5->setObjectName(QStringLiteral("Command3D5"));
    raster->addWidget(Command3D5, 0, 2);
    // The four address lines take grid rows 1 to 4, which is why the Kennung box below goes into
    // row 5.
    for (int i = 0; i < 4; ++i) {
        Adresse[i] = weisse_zeile(this, QStringLiteral("Adresse(%1)").arg(i));
        raster->addWidget(Adresse[i], 1 + i, 1, 1, 2);
    }
    raster->addWidget(new QLabel(QStringLiteral("Elda-/Datanorm-Kennung:"), this), 5, 0);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    raster->addWidget(Text2, 5, 1, 1, 2);
    aufbau->addLayout(raster);
    resize(439, 268);  // about 6,585 by 4,020 twips

    // OK just closes the window; storing is left to the two buttons connected next.
    connect(Command3D1, &QPushButton::clicked, this, &QDialog::close);
    // Both buttons run the same method: true appends a row, false changes the row shown.
    connect(Command3D2, &QPushButton::clicked, this, [this] { lieferant_hinzufuegen(true); });
    connect(Command3D3, &QPushButton::clicked, this, [this] { lieferant_hinzufuegen(false); });
    connect(Command3D4, &QPushButton::clicked, this, [this] {
        lieferant_loeschen();
        adresszeilen_leeren();
    });
    // itemClicked comes from the mouse alone, so code that selects an entry has to call
    // eintrag_waehlen itself.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { eintrag_waehlen(List1->row(e)); });
    // textEdited stays silent on setText and clear, so filling the boxes from a row does not mark
    // them as changed.
    for (QLineEdit* t : {Text1, Text2}) connect(t, &QLineEdit::textEdited, this, [this] { geaendert_ = true; });
    Text1->installEventFilter(this);
    connect(Command3D5, &QPushButton::clicked, this, [this] {
        // Only an address picked now fills the boxes: a cancelled pick leaves them.
        const std::optional<Adressuebergabe> a = adresse_waehlen();
        if (!a) return;
        Text1->setText(a->wert(QStringLiteral("Schluessel")));
        adresszeilen_zeigen(Adresse, *a);
    });
    grundlage::statushilfe_anbinden(Command3D5,
                                    QStringLiteral("Die Adresse des Lieferanten aus dem Adressbuch übernehmen ..."),
                                    QStringLiteral("Lieferanten"));

    grundlage::fenster_positionieren(this, 1, -1);
    // Has to come before the list and the boxes are filled: zeilen_ stays null when the database
    // cannot be opened.
    zeilen_oeffnen();
    if (!zeilen_ || zeilen_->anzahl() == 0) {
        // With no row to show, the window starts in the state for a new entry; bild_ is still
        // empty, so Ändern and Löschen find no row to work on.
        neu_ = true;
        return;
    }
    lieferantenliste_fuellen();
    zeilen_->erster();
    lieferant_anzeigen();
    neu_ = geaendert_ = false;
}

Form135::~Form135() = default;

// Covers a recordset that was never opened as well as one standing before the first or after the
// last row.
bool Form135::zeile_da() const { return zeilen_ && !zeilen_->eof() && !zeilen_->bof(); }

// Entering the key box empties the address lines, since they describe a picked address that the
// key may soon no longer name. The event is passed on so that the box still takes the focus.
bool Form135::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == Text1 && ereignis->type() == QEvent::FocusIn) adresszeilen_leeren();
    return QDialog::eventFilter(objekt, ereignis);
}

void Form135::zeilen_oeffnen() {
    try {
        // An early return leaves zeilen_ null, which zeile_da reports as no row.
        if (!Artikeldatenbank.offen() && !artikeldatenbank_bereitstellen()) return;
        zeilen_ = std::make_unique<Recordset>(
            Artikeldatenbank.recordset(Abfrage{LIEFERANTENLISTE_TABELLE, {}, {{LIEFERANTENLISTE_KENNUNG}}}));
    } catch (const Laufzeitfehler& f) {
        lieferantenliste_fehler(f, QStringLiteral("Fehler !"));
    }
}

// Reads the table with a query of its own, apart from zeilen_, so the position of zeilen_ is not
// disturbed by refilling the list.
void Form135::lieferantenliste_fuellen() {
    List1->clear();
    try {
        Artikeldatenbank.spalten_lesen(
            Abfrage{LIEFERANTENLISTE_TABELLE, {}, {}}, {LIEFERANTENLISTE_KENNUNG, LIEFERANTENLISTE_SCHLUESSEL},
            [this](int64_t nr, const QVariantList& w) {
                auto* e = new QListWidgetItem(text_fest(w.value(0).toString(), 28) + w.value(1).toString(), List1);
                // The row key travels with the entry, so eintrag_waehlen finds the row without
                // relying on list position and recordset order being the same.
                e->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(nr));
            });
    } catch (const Laufzeitfehler& f) {
        lieferantenliste_fehler(f, QStringLiteral("Fehler !"));
    }
}

void Form135::lieferant_anzeigen() {
    if (!zeile_da()) return;
    Text1->setText(trimmen(zeilen_->text(LIEFERANTENLISTE_SCHLUESSEL)));
    Text2->setText(trimmen(zeilen_->text(LIEFERANTENLISTE_KENNUNG)));
    // Taken from the very row the boxes now show; saving and deleting pass this image along, so a
    // row shown by another route would be checked against the wrong one.
    bild_ = zeilen_->zeilenbild();
}

// Handed to fremde_aenderung_melden as the way to reload: what was typed gives way to the stored
// values and a new bild_. If the row can no longer be found, boxes and flags stay as they are.
void Form135::gespeichertes_zeigen() {
    try {
        if (!zeilen_->gehe_zu(bild_.schluessel)) return;
        lieferantenliste_fuellen();
        lieferant_anzeigen();
        neu_ = geaendert_ = false;
    } catch (const Laufzeitfehler& f) {
        lieferantenliste_fehler(f, QStringLiteral("Fehler !"));
    }
}

void Form135::adresszeilen_leeren() {
    for (QLabel* l : Adresse) l->clear();
}

void Form135::eintrag_waehlen(int i) {
    // item gives null for a place outside the list, such as place 0 of an empty one.
    QListWidgetItem* e = List1->item(i);
    if (!e || !zeilen_) return;
    warten_beginnen();
    zeilen_->gehe_zu(e->data(Qt::UserRole).toLongLong());
    // Remembered as the starting place for the list after the next save.
    gewaehlt_ = i;
    lieferant_anzeigen();
    geaendert_ = false;
    neu_ = false;
    warten_beenden();
}

// Returns true when the caller may go on and empty the boxes, false when the input has to stay for
// correction.
bool Form135::lieferant_speichern(bool als_neue_zeile) {
    // An untouched stored row counts as done, so Hinzufüg. on it writes no second copy.
    if (!neu_ && !geaendert_) return true;
    if (Text2->text().isEmpty()) {
        meldung_zeigen(QStringLiteral("Bitte Kennung eingeben!"), MB_KRITISCH, QStringLiteral("Problem"));
        Text2->setFocus();
        return false;
    }
    if (!zeilen_) return false;
    // A change goes only into the row the boxes show.
    if (!als_neue_zeile && !grundlage::zeile_zum_aendern_gezeigt(!bild_.leer() && zeile_da(), Text2)) return false;
    const bool war_neu = neu_;
    const bool neu = als_neue_zeile;
    const Zeilenergebnis z = sperrwartend([&] {
        // A change hands over bild_ for the comparison with the stored row; a new row has no
        // earlier state, hence nullptr.
        return zeile_speichern(
            *zeilen_, neu,
            [this](Recordset& r) {
                // An empty key box leaves the column unset. Both values are cut to 40 characters:
                // of 45 typed, the last 5 are dropped.
                if (!Text1->text().isEmpty()) r.setzen(LIEFERANTENLISTE_SCHLUESSEL, Text1->text().left(40));
                r.setzen(LIEFERANTENLISTE_KENNUNG, Text2->text().left(40));
            },
            neu ? nullptr : &bild_);
    });
    if (!z.gespeichert) {
        // A true result means the failure was another program's change and has been reported; any
        // other failure gets the general error message.
        if (!grundlage::fremde_aenderung_melden(z.nummer, z.text, [this] { gespeichertes_zeigen(); }))
            lieferantenliste_fehler(Laufzeitfehler(z.nummer, z.text), QStringLiteral("Nexaro:Sichern !"));
        return false;
    }
    // Moves to the row just added, so that lieferant_anzeigen reads that row and not the one
    // zeilen_ stood on before.
    if (war_neu || neu) zeilen_->gehe_zu(z.schluessel);
    lieferantenliste_fuellen();
    lieferant_anzeigen();
    neu_ = geaendert_ = false;
    return true;
}

void Form135::lieferant_hinzufuegen(bool als_neue_zeile) {
    // What could not be stored stays in the boxes to be completed.
    if (!lieferant_speichern(als_neue_zeile)) return;
    // Taken before the list is handled below, because eintrag_waehlen may move zeilen_; -1 stands
    // for no row.
    const int64_t gespeichert = zeile_da() ? zeilen_->schluessel() : -1;
    geaendert_ = false;
    neu_ = true;
    Text1->clear();
    Text2->clear();
    // Emptied together with the boxes, so a later Ändern or Löschen cannot hit the row shown
    // before.
    bild_ = {};
    Text1->setFocus();
    // Needed besides setFocus: a box that already has the focus gets no FocusIn event, and the
    // event filter would not run.
    adresszeilen_leeren();
    // "Hinzufüg.": the boxes stay empty for the next supplier, none of the list chosen;
    // "Ändern" in a long list shows the supplier changed again.
    grundlage::liste_nach_speichern(List1, gewaehlt_ >= 0 ? gewaehlt_ : 0, gespeichert, als_neue_zeile,
                                    [this](int platz) {
                                        // setCurrentRow only marks the entry; the call after it
                                        // loads the row into the boxes.
                                        List1->setCurrentRow(platz);
                                        eintrag_waehlen(platz);
                                    });
}

void Form135::lieferant_loeschen() {
    // No stored row shown (the inputs emptied for a new entry, or a change refused): refused in
    // words, what was typed stays and nothing is deleted.
    if (neu_ || bild_.leer()) {
        grundlage::zeile_zum_loeschen_gezeigt(false);
        return;
    }
    if (!grundlage::zeile_zum_loeschen_gezeigt(zeile_da())) return;
    if (meldung_zeigen(QStringLiteral("Datensatz Löschen ?"), MB_JANEIN | MB_FRAGE, QStringLiteral("FRAGE")) !=
        ANTWORT_JA)
        return;
    try {
        // Deleted only while it is stored as shown: checked in the delete's transaction.
        sperrwartend([this] { zeilen_->loeschen(bild_); });
        // Goes on to the following row, or back when the last one was deleted: of A, B and C,
        // deleting B shows C and deleting C shows B.
        zeilen_->naechster();
        if (zeilen_->eof()) zeilen_->vorheriger();
    } catch (const Laufzeitfehler& f) {
        // The row stays; the list below shows what the table holds.
        if (grundlage::fremde_aenderung_melden(f.nummer, f.text, [this] { gespeichertes_zeigen(); })) return;
    }
    if (!zeile_da()) {
        meldung_zeigen(QStringLiteral("Keine weiteren Datensätze vorhanden"), MB_KRITISCH, QStringLiteral("Hinweis"));
        // The last row is gone, so the window returns to the same state as at a start with an
        // empty table.
        Text1->clear();
        Text2->clear();
        bild_ = {};
        neu_ = true;
        lieferantenliste_fuellen();
        return;
    }
    lieferant_anzeigen();
    // neu_ needs no reset here, as the check at the top lets the method go on only while it is
    // false.
    geaendert_ = false;
    lieferantenliste_fuellen();
}

}  // namespace katalog
