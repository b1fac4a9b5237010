/*
 * Builds a register window from a description and carries the user's actions to the subclass
 * through its virtual methods. Entries are numbered from 1 and grid row i shows entry i, so a
 * clicked row serves directly as the entry number. Add, change and delete share one path: check
 * the input, let the subclass work on the list, refill the grid, clear the fields and the choice,
 * then ask the list whether changes are still held back. Closing acts on that answer. aufbauen has
 * to run first, since it creates the grid and the fields the other methods use.
 */
#include "planning/windows/registerfenster.h"

#include "foundation/fenstergeometrie.h"
#include "foundation/windows/gitter.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/windows/fensterdienste.h"
#include "planning/registerliste.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace planung {

Registerfenster::Registerfenster(QWidget* eltern) : QWidget(eltern) {}

void Registerfenster::aufbauen(const Aufbau& a) {
    // Kept as a copy: the event filter, the grid header, the messages and sofort() read the
    // description long after the caller's local one is gone.
    aufbau_ = a;
    setObjectName(a.fenstername);
    setWindowTitle(a.titel);
    auto* spalte = new QVBoxLayout(this);

    // The button bar.
    QWidget* leiste = nullptr;
    QHBoxLayout* knoepfe = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    const struct {
        const char* bild;
        const char* text;
        const char* status;
        const char* hilfe;
    } knopfdaten[] = {
        {"i_ok", "OK", nullptr, nullptr},
        {"i_hinzuf", "Hinzufüg.", nullptr, "Hinzufügen"},
        {"i_aender", "Ändern", "Es wird ein bestehender Datensatz geändert ...", "Ändern"},
        {"i_loesch", "Löschen", "Es wird ein bestehender Datensatz gelöscht ...", "Löschen"},
        {"i_neu", "Neu", "Die Felder werden für eine Neueingabe gelöscht ...", "Neu"},
    };
    // Same order as knopfdaten. Index 0 is OK, which has no method here because it is connected to
    // close() below.
    const std::array<void (Registerfenster::*)(), 5> aktionen = {nullptr, &Registerfenster::hinzufuegen,
                                                                 &Registerfenster::aendern, &Registerfenster::loeschen,
                                                                 &Registerfenster::neu};
    for (int i = 0; i < 5; ++i) {
        const auto& k = knopfdaten[i];
        const QString text = i > 0 && a.knopftexte_nur_ok ? QString() : QString::fromUtf8(k.text);
        // The names count from 1: index 0 with the prefix "Befehl" becomes "Befehl1".
        QPushButton* knopf =
            grundlage::dialogknopf(leiste, a.knopfvorsatz + QString::number(i + 1), QString::fromLatin1(k.bild), text);
        knoepfe->addWidget(knopf);
        if (i == 0) {
            connect(knopf, &QPushButton::clicked, this, &QWidget::close);
            grundlage::statushilfe_anbinden(knopf, a.ok_status, a.ok_hilfe);
        } else {
            const auto aktion = aktionen[size_t(i)];
            connect(knopf, &QPushButton::clicked, this, [this, aktion] { (this->*aktion)(); });
            // The table has no status text for index 1; that one differs between the registers and
            // comes from the description.
            grundlage::statushilfe_anbinden(knopf, i == 1 ? a.hinzu_status : QString::fromUtf8(k.status),
                                            QString::fromUtf8(k.hilfe));
        }
    }
    knoepfe->addStretch(1);

    // The grid: row 0 the header, row i entry i; the last column right-aligned.
    gitter_ = new grundlage::Gitter(1, int(a.kopfzeile.size()), this);
    gitter_->setObjectName(a.gittername);
    gitter_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter_->horizontalHeader()->hide();
    gitter_->verticalHeader()->hide();
    for (int s = 0; s < a.spaltenbreiten.size(); ++s) gitter_->setColumnWidth(s, pixel_aus_twips(a.spaltenbreiten[s]));
    connect(gitter_, &QTableWidget::cellClicked, this, [this](int zeile, int) { zeile_waehlen(zeile); });
    statuszeile_leeren_anbinden(gitter_);
    spalte->addWidget(gitter_, 1);
    summe_ = new QLabel(this);
    summe_->setObjectName(a.summenname);
    summe_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    summe_->setFrameShape(QFrame::Panel);
    spalte->addWidget(summe_, 0, Qt::AlignRight);

    // The entry frame.
    auto* rahmen = new QGroupBox(this);
    rahmen->setObjectName(QStringLiteral("Frame3D1"));
    grundlage::statuszeile_leeren_anbinden(rahmen);
    auto* raster = new QGridLayout(rahmen);
    int zeile = 0;
    // The order of the description is the order on the screen and in the focus ring. The first
    // single-line field has a special part: hinzufuegen tests it for emptiness and loeschen sends
    // the focus there.
    for (const Feld& f : a.felder) {
        raster->addWidget(new QLabel(f.label, rahmen), zeile, 0, Qt::AlignTop);
        QWidget* feld = nullptr;
        if (f.art == Feldart::Mehrzeilig) {
            mehrzeilig_ = new QPlainTextEdit(rahmen);
            mehrzeilig_->setObjectName(QString::fromLatin1(f.name));
            mehrzeilig_->setTabChangesFocus(true);
            feld = mehrzeilig_;
        } else {
            auto* t = new QLineEdit(rahmen);
            t->setObjectName(QString::fromLatin1(f.name));
            t->setMaxLength(f.laenge);
            grundlage::eingabetaste_anbinden(t);
            if (f.art == Feldart::Datum) grundlage::komma_als_punkt(t);
            // The numbers of a register are its amounts (contribution, price), kept to the cent.
            if (f.art == Feldart::Zahl) {
                grundlage::zahlbox_einrichten(t, grundlage::centregel());
                zahlfelder_ << t;
            }
            texte_ << t;
            feld = t;
        }
        // Qt calls the filter installed last first, so the window sees the keys and focus changes
        // of a field before any filter the calls above may have set.
        feld->installEventFilter(this);
        raster->addWidget(feld, zeile++, 1);
        ring_ << feld;
    }
    if (a.mit_periode) {
        auto* je = new QLabel(QStringLiteral("je:"), rahmen);
        raster->addWidget(je, 0, 2, Qt::AlignTop);
        auto* perioden = new QGridLayout;
        for (int i = 0; i < ZAHLPERIODEN; ++i) {
            optionen_[size_t(i)] = new QRadioButton(Zahlperiodentexte[size_t(i)], rahmen);
            optionen_[size_t(i)]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
            connect(optionen_[size_t(i)], &QRadioButton::clicked, this, [this, i] { periode_ = i; });
            // The options run down in columns of four: i = 5 lands in row 1 of column 1.
            perioden->addWidget(optionen_[size_t(i)], i % 4, i / 4);
        }
        // The options span all field rows; qMax keeps the span at 1 if the description has no
        // fields.
        raster->addLayout(perioden, 0, 3, qMax(1, zeile), 1, Qt::AlignTop);
        periode_setzen(0);
    }
    spalte->addWidget(rahmen);
    // With the filter on the grid too, Esc and F2 to F5 work while the focus is there.
    gitter_->installEventFilter(this);
    grundlage::statuszeile_leeren_anbinden(this);
    grundlage::fenster_positionieren(this, 1, 0);
}

// The search goes by object name, so nr is the number in the name and not the place in the list.
// An unknown number or the multi-line field gives nullptr, which a caller must rule out before
// using the result.
QLineEdit* Registerfenster::text(int nr) const {
    for (QLineEdit* t : texte_)
        if (t->objectName() == QStringLiteral("Text%1").arg(nr)) return t;
    return nullptr;
}

bool Registerfenster::zahlfelder_genommen() {
    for (QLineEdit* t : zahlfelder_)
        if (!grundlage::zahlboxen_genommen({t})) return false;
    return true;
}

// Takes just the value of the reading, so the text has to be checked before: hinzufuegen and
// aendern call zahlfelder_genommen ahead of the subclass. A number without a field gives 0.
double Registerfenster::zahl(int nr) const {
    const QLineEdit* t = text(nr);
    return t ? grundlage::zahlbox_lesen(t).wert : 0;
}

// A refused period leaves the selected option and periode_ as they were. Windows without period
// options end here too, as their button pointers stay null.
void Registerfenster::periode_setzen(int periode) {
    // A period outside the table (from a foreign file) clicks no option.
    if (!zahlperiode_gueltig(periode) || !optionen_[size_t(periode)]) return;
    optionen_[size_t(periode)]->setChecked(true);
    // setChecked emits no clicked signal, so the handler that follows the user's clicks does not
    // run and the number is set here.
    periode_ = periode;
}

bool Registerfenster::datum_aus_feld(int nr, double& tag) const {
    const QLineEdit* t = text(nr);
    return t && registerdatum_lesen(t->text(), tag);
}

void Registerfenster::datum_zeigen(int nr, double tag) {
    if (QLineEdit* t = text(nr)) t->setText(registerdatum_text(tag));
}

void Registerfenster::gitter_fuellen() {
    const int n = anzahl();
    // One row more than entries for the header: 3 entries give 4 rows. Surplus rows vanish, and
    // setItem deletes the item it replaces, so the grid can be refilled at will.
    gitter_->setRowCount(n + 1);
    const int spalten = gitter_->columnCount();
    const auto zelle = [this, spalten](int z, int s, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment((s == spalten - 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        gitter_->setItem(z, s, item);
    };
    for (int s = 0; s < spalten; ++s) zelle(0, s, aufbau_.kopfzeile.value(s));
    // The sum of the entries in whole cents.
    Geld summe;
    for (int i = 1; i <= n; ++i) {
        double betrag = 0;
        const QStringList zellen = gitterzeile(i, betrag);
        // Each amount becomes cents before it is added: two amounts of 10.004 count as 10.00 each
        // and give 20.00.
        summe += Geld::aus_wert(betrag);
        // value() yields an empty text past the end, so a row with fewer cells than columns leaves
        // blanks.
        for (int s = 0; s < spalten; ++s) zelle(i, s, zellen.value(s));
    }
    summe_->setText(betrag_formatieren(summe, 0, -1, -1));
}

// The period option is not touched here: the next entry starts with the one last selected.
void Registerfenster::felder_leeren() {
    for (QLineEdit* t : texte_) t->clear();
    if (mehrzeilig_) mehrzeilig_->clear();
    wahl_beenden();
}

void Registerfenster::zeile_waehlen(int zeile) {
    // A click on the header or below the last entry keeps the present choice and the fields.
    if (zeile < 1 || zeile > anzahl()) return;
    waehlen(zeile);
    eintrag_zeigen(zeile);
}

bool Registerfenster::sofort() const { return aufbau_.nach_aenderung_speichern && Auto_Save == -1; }

void Registerfenster::maximum_melden() {
    meldung_zeigen(QStringLiteral("Das Maximum ist erreicht !"), MB_OK + MB_KRITISCH, aufbau_.grenztitel);
}

void Registerfenster::hinzufuegen() {
    if (anzahl() >= hoechstzahl()) {
        maximum_melden();
        return;
    }
    if (!zahlfelder_genommen()) return;
    // An empty first field means there is nothing to add; the grid is just drawn again from the
    // list.
    if (!texte_.isEmpty() && texte_.first()->text().isEmpty()) {
        gitter_fuellen();
        return;
    }
    // A refused entry returns before the clearing below, so the user need not start over.
    if (!eintrag_einfuegen()) return;
    felder_leeren();
    gitter_fuellen();
    // Asked of the list and not simply set to true: a change already in the file leaves nothing to
    // ask about on closing.
    geaendert_ = offen();
}

void Registerfenster::aendern() {
    // value(0) passes a null pointer when the window has no single-line field, where first() would
    // fail.
    if (!grundlage::zeile_zum_aendern_gezeigt(gewaehlt(), texte_.value(0))) return;
    if (!zahlfelder_genommen() || !eintrag_aendern()) return;
    gitter_fuellen();
    felder_leeren();
    geaendert_ = offen();
}

void Registerfenster::loeschen() {
    if (grundlage::zeile_zum_loeschen_gezeigt(gewaehlt()) && eintrag_loeschen()) {
        gitter_fuellen();
        felder_leeren();
        geaendert_ = offen();
    }
    // The focus returns to the first field whether or not an entry was deleted.
    if (!texte_.isEmpty()) texte_.first()->setFocus();
}

void Registerfenster::neu() { felder_leeren(); }

// Tells whether the key was used up. The event filter asks here for keys in the fields and the
// grid, keyPressEvent for those that reach the window itself.
bool Registerfenster::tasten_ausfuehren(int taste) {
    switch (taste) {
    case Qt::Key_Escape: close(); return true;
    case Qt::Key_F2: hinzufuegen(); return true;
    case Qt::Key_F3: aendern(); return true;
    case Qt::Key_F4: loeschen(); return true;
    case Qt::Key_F5: neu(); return true;
    default: return false;
    }
}

void Registerfenster::datumsfeld_verlassen(QLineEdit* feld) {
    statuszeile_setzen(QString(), QString());
    QString eingabe = feld->text();
    // An empty field becomes today's date; a text that is no date shows the message of
    // datum_pruefen, gets today's date and keeps the focus.
    const bool gueltig = trimmen(eingabe).isEmpty() || datum_lesen(eingabe).isValid();
    // The message of datum_pruefen takes the focus and can cause another FocusOut; the flag keeps
    // eventFilter from starting a second check meanwhile.
    datum_wird_geprueft_ = true;
    feld->setText(datum_pruefen(eingabe, 0).left(10));
    datum_wird_geprueft_ = false;
    if (!gueltig) feld->setFocus();
}

bool Registerfenster::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (tasten_ausfuehren(taste)) return true;
        // The grid is not in the ring, so indexOf gives -1 and it keeps its arrow keys. The
        // multi-line field is left out as well, since it needs Return and the arrows for its own
        // lines.
        const int stelle = int(ring_.indexOf(static_cast<QWidget*>(ziel)));
        if (stelle >= 0 && ziel != mehrzeilig_) {
            const bool vor = taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Down;
            if (vor || taste == Qt::Key_Up) {
                const int n = int(ring_.size());
                // Adding n - 1 steps back without a negative index: with 6 fields, Up on field 0
                // gives (0 + 5) % 6 = 5, and Return on field 5 gives 6 % 6 = 0.
                ring_[(stelle + (vor ? 1 : n - 1)) % n]->setFocus();
                return true;
            }
        }
    } else if (ereignis->type() == QEvent::FocusOut && !datum_wird_geprueft_) {
        // The match by name and kind also makes the cast valid, because aufbauen creates date
        // fields as QLineEdit. The event still goes on to the field afterwards.
        for (const Feld& f : aufbau_.felder)
            if (f.art == Feldart::Datum && ziel->objectName() == QLatin1String(f.name))
                datumsfeld_verlassen(static_cast<QLineEdit*>(ziel));
    }
    return QWidget::eventFilter(ziel, ereignis);
}

void Registerfenster::keyPressEvent(QKeyEvent* ereignis) {
    // Reached for instance when a button has the focus: it ignores F2, and Qt passes the key up to
    // the window.
    if (!tasten_ausfuehren(ereignis->key())) QWidget::keyPressEvent(ereignis);
}

void Registerfenster::closeEvent(QCloseEvent* ereignis) {
    // Yes enters this branch. Any other answer falls through to the one that drops the changes,
    // since geaendert_ is still set; without changes neither runs and no question appears.
    if (geaendert_ && meldung_zeigen(aufbau_.frage, MB_JANEIN + MB_FRAGE, aufbau_.fragetitel) == ANTWORT_JA) {
        warten_beginnen();
        const bool gespeichert = liste_speichern();
        // Ended before the result is tested, so that a failed store does not leave the program in
        // its waiting state.
        warten_beenden();
        // A failed store has been reported: the window stays open with its changes, so
        // that the user can store again or close without storing.
        if (!gespeichert) {
            ereignis->ignore();
            return;
        }
    } else if (geaendert_) {
        // The changes held back are dropped: the list is the file as it stands.
        liste_verwerfen();
    }
    // close() merely hides a window not marked for deletion on close; the reset keeps a later
    // close from asking again.
    geaendert_ = false;
    ereignis->accept();
}

}  // namespace planung
