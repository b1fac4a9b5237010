/*
 * Shows the appointments in a grid and lets the user add, change, delete and print them through
 * the fields below it. The grid is filled from the shared Terminliste, and row i is slot i.
 * Additions, changes and deletions go through termin_aendern as a pair of old and new appointment,
 * after which the grid is drawn again. wahl_ keeps the chosen appointment, and its slot is looked
 * up anew before a change or deletion, because the list can change while the window is open.
 * Changes not yet stored are tracked in gespeichert_ and settled in closeEvent. Function keys
 * reach taste_verarbeiten either through eventFilter or through keyPressEvent.
 */
#include "planning/windows/Form5.h"

#include "foundation/windows/gitter.h"
#include "foundation/windows/betrachterhilfe.h"
#include "foundation/benachrichtigung.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "foundation/nebendateiliste.h"
#include "books/termindatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"
#include "lists/terminliste_druck.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>

namespace planung {

// At most one window is remembered here, the one constructed last. The QPointer turns null by
// itself when that window is destroyed.
QPointer<Form5> Form5::offen_;

namespace {
// The index is the number stored as Art: choosing "OP Debitoren" sets art_ to 2. Reordering the
// texts would change the meaning of stored appointments.
const char* const form5_arten[5] = {"normaler Termin", "Datensicherung", "OP Debitoren", "OP Kreditoren",
                                    "Dauerbuchung"};
// Entry 0 is unused so that the index matches the checkbox number. Checkbox i stands for
// Vorwarnung[i - 1], so "1 Tag" (2) is Vorwarnung[1].
const char* const form5_warnungen[5] = {"", "10 Minuten", "1 Tag", "3 Tage", "1 Woche"};
// Indexed by field number, 1 to 4; eventFilter uses 0 for "no text field" and does not look up a
// text then.
const char* const form5_feldhilfe[5] = {"", "Geben Sie den Termin ein (TT.MM.JJ) ...",
                                        "Geben Sie hier die Uhrzeit ein (HH:MM) ...", "1. Textzeile für den Termin ...",
                                        "2. Textzeile für den Termin ..."};
const QString form5_warnhilfe = QStringLiteral("Bestimmen Sie die Vorwarnzeit, wann der Termin angemeldet wird ...");
}  // namespace

// Builds the window from top to bottom: button bar, grid, then fields, warning times and kinds
// side by side. The list is shown last, when the grid exists.
Form5::Form5(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Termine"));
    offen_ = this;
    // The path is taken once and kept. Changing, storing and dropping all use datei_, so they stay
    // with this file even if termindatei_pfad() would give another one later.
    datei_ = termindatei_pfad();
    // A change of client (its appointment file is read) closes the open window first; it
    // asks to store its changes into the file it was opened for.
    connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, this, [this] {
        // A window that is closed but not yet destroyed still receives the signal; offen_ no
        // longer points to it, so it does not go through closing a second time.
        if (offen_ == this) close();
    });
    auto* aufbau = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    auto* leistenaufbau = grundlage::menueleiste_anlegen(this, aufbau, &leiste);
    befehl1 = grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    befehl3 = grundlage::dialogknopf(leiste, QStringLiteral("befehl3"), QStringLiteral("i_hinzuf"),
                                     QStringLiteral("Hinzufüg."));
    befehl4 =
        grundlage::dialogknopf(leiste, QStringLiteral("befehl4"), QStringLiteral("i_aender"), QStringLiteral("Ändern"));
    befehl2 = grundlage::dialogknopf(leiste, QStringLiteral("befehl2"), QStringLiteral("i_loesch"),
                                     QStringLiteral("Löschen"));
    befehl5 = grundlage::dialogknopf(leiste, QStringLiteral("befehl5"), QStringLiteral("i_neu"), QStringLiteral("Neu"));
    befehl6 = grundlage::dialogknopf(leiste, QStringLiteral("befehl6"), QStringLiteral("i_drucke"),
                                     QStringLiteral("Drucken"));
    // The order in the bar differs from the numbering of the buttons: befehl2 deletes and stands
    // after befehl4.
    for (QPushButton* k : {befehl1, befehl3, befehl4, befehl2, befehl5, befehl6}) leistenaufbau->addWidget(k);
    leistenaufbau->addStretch(1);
    connect(befehl1, &QPushButton::clicked, this, &QWidget::close);
    connect(befehl3, &QPushButton::clicked, this, [this] { hinzufuegen(); });
    connect(befehl4, &QPushButton::clicked, this, [this] { aendern(); });
    connect(befehl2, &QPushButton::clicked, this, [this] { loeschen(); });
    connect(befehl5, &QPushButton::clicked, this, [this] { neu(); });
    connect(befehl6, &QPushButton::clicked, this, [this] { drucken(); });
    grundlage::statushilfe_anbinden(befehl1, QStringLiteral("Hier verlassen Sie die Terminverwaltung ..."), QString());
    grundlage::statushilfe_anbinden(befehl3, QStringLiteral("Es werden neue Termine in die Liste eingefügt ..."),
                                    QStringLiteral("Hinzufügen"));
    grundlage::statushilfe_anbinden(befehl4, QStringLiteral("Bestehende Termine werden geändert ..."),
                                    QStringLiteral("Ändern"));
    grundlage::statushilfe_anbinden(befehl2, QStringLiteral("Bestehende Termine werden gelöscht ..."),
                                    QStringLiteral("Löschen"));
    grundlage::statushilfe_anbinden(befehl5, QStringLiteral("Die Textfelder werden gelöscht ..."),
                                    QStringLiteral("Löschen"));
    grundlage::statushilfe_anbinden(befehl6, QStringLiteral("Die Termin-Liste wird auf dem Drucker ausgegeben ..."),
                                    QStringLiteral("Drucken"));
    grundlage::statuszeile_leeren_anbinden(this);

    // The grid: header row "Datum", "Tag", "Zeit", "Termin" and an empty fifth.
    wochentage_vorbelegen();
    gitter0_ = grundlage::betrachtergitter_anlegen(
        this, QStringLiteral("gitter(0)"),
        {QStringLiteral("Datum"), QStringLiteral("Tag"), QStringLiteral("Zeit"), QStringLiteral("Termin"), QString()},
        {900, 855, 660, 3100, 3100}, {});
    gitter0_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gitter0_->setSelectionMode(QAbstractItemView::SingleSelection);
    gitter0_->setShowGrid(Gitter_Termine != 0);
    connect(gitter0_, &QTableWidget::cellClicked, this, [this](int zeile, int) { zeile_waehlen(zeile); });
    statuszeile_leeren_anbinden(gitter0_);
    aufbau->addWidget(gitter0_, 1);

    auto* felder = new QGridLayout;
    const char* const beschriftung[5] = {"", "Datum", "Uhrzeit", "Termin", ""};
    // Maximum lengths for fields 1 to 4: ten characters hold TT.MM.JJJJ and five hold HH:MM.
    // datum_verlassen and uhrzeit_verlassen compare with these same full lengths.
    const int laenge[5] = {0, 10, 5, 40, 40};
    for (int i = 1; i <= 4; ++i) {
        QLineEdit* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Text%1").arg(i));
        t->setMaxLength(laenge[i]);
        t->installEventFilter(this);  // the window sees the keys first
        text_[size_t(i)] = t;
        // Field 4 is the second text line of the appointment and gets no label of its own.
        if (i < 4) {
            auto* l = new QLabel(QString::fromUtf8(beschriftung[i]), this);
            l->setObjectName(QStringLiteral("Bezeichnung%1").arg(i + 1));
            felder->addWidget(l, i - 1, 0);
        }
        felder->addWidget(t, i - 1, 1);
    }
    grundlage::komma_als_punkt(text_[1]);
    Bezeichnung6 = new QLabel(this);
    Bezeichnung6->setObjectName(QStringLiteral("Bezeichnung6"));
    felder->addWidget(Bezeichnung6, 4, 1);

    auto* warnungen = new QVBoxLayout;
    auto* bezeichnung5 = new QLabel(QStringLiteral("Vorwarnzeit:"), this);
    bezeichnung5->setObjectName(QStringLiteral("Bezeichnung5"));
    warnungen->addWidget(bezeichnung5);
    for (int i = 1; i <= 4; ++i) {
        auto* k = new QCheckBox(QString::fromUtf8(form5_warnungen[i]), this);
        k->setObjectName(QStringLiteral("kontroll%1").arg(i));
        k->installEventFilter(this);
        kontroll_[size_t(i)] = k;
        warnungen->addWidget(k);
    }
    auto* rahmen = new QGroupBox(QStringLiteral("Termin-Art"), this);
    rahmen->setObjectName(QStringLiteral("SSFrame1"));
    auto* rahmenaufbau = new QVBoxLayout(rahmen);
    for (int i = 0; i <= 4; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(form5_arten[i]), rahmen);
        o->setObjectName(QStringLiteral("SSOption1(%1)").arg(i));
        o->installEventFilter(this);
        // toggled fires for the button switched off as well as for the one switched on. Only the
        // latter may write art_, otherwise the result would depend on the order of the two
        // signals.
        connect(o, &QRadioButton::toggled, this, [this, i](bool an) {
            if (an) art_ = i;
        });
        option_[size_t(i)] = o;
        rahmenaufbau->addWidget(o);
    }
    auto* unten = new QHBoxLayout;
    unten->addLayout(felder, 2);
    unten->addLayout(warnungen, 1);
    unten->addWidget(rahmen, 1);
    aufbau->addLayout(unten);

    // Opening: the place, the stored mark, the plain kind, the grid; no row chosen yet.
    adjustSize();
    // Comes after adjustSize so that the stored placement is not overridden by the computed size.
    // closeEvent saves under the same key.
    grundlage::fensterlage_anwenden(this, QStringLiteral("Termine"));
    gespeichert_ = true;
    option_[0]->setChecked(true);
    art_ = 0;
    terminliste_anzeigen();
    // Changing and deleting need a chosen row; zeile_waehlen brings both buttons back. F3 and F4
    // work without the buttons, so aendern and loeschen check the slot themselves.
    befehl4->hide();
    befehl2->hide();
}

Form5::~Form5() {
    // A newer window may have taken over offen_ by now, and its pointer must survive the end of
    // this one.
    if (offen_ == this) offen_ = nullptr;
}

Form5* Form5::offen() { return offen_; }

void Form5::terminliste_anzeigen() {
    const Terminlistensatz& liste = Terminliste;
    // One row more than there are appointments, because row 0 is the header. With 3 appointments
    // the grid has 4 rows and slots 1 to 3 fill rows 1 to 3; an empty list leaves the header
    // alone.
    gitter0_->setRowCount(liste.Anzahl + 1);
    for (int i = 1; i <= liste.Anzahl; ++i) {
        const TerminSatz& t = liste.Termin[size_t(i)];
        const QString zeile[5] = {termin_datum_text(t), wochentag_name(t.Datum), termin_zeit_text(t), t.Textzeile1,
                                  t.Textzeile2};
        grundlage::betrachtergitter_zeile_setzen(gitter0_, i, zeile, 5);
    }
}

// Empties only the text fields. Warning times and kind stay as set and go into the next
// appointment entered.
void Form5::terminfelder_leeren() {
    for (int i = 1; i <= 4; ++i) text_[size_t(i)]->clear();
    text_[1]->setFocus();
}

// Looks for the chosen appointment among slots 1 to Anzahl as they are now. Results below 0 are
// raised to 0, which is no valid slot and so means none.
int Form5::ausgewaehlt() {
    return std::max(0, wahl_.stelle(1, Terminliste.Anzahl, [](int i) { return Terminliste.Termin[size_t(i)]; }));
}

void Form5::zeile_waehlen(int zeile) {
    // A click on the header gives row 0, which has no appointment behind it.
    if (zeile < 1 || zeile > Terminliste.Anzahl) return;
    const TerminSatz& t = Terminliste.Termin[size_t(zeile)];
    // The appointment itself is handed over, not its row number, since rows can shift when the
    // list changes.
    wahl_.waehlen(t);
    gitter0_->selectRow(zeile);
    text_[1]->setText(termin_datum_text(t));
    text_[2]->setText(termin_zeit_text(t));
    text_[3]->setText(rechts_trimmen(t.Textzeile1));
    text_[4]->setText(rechts_trimmen(t.Textzeile2));
    for (int i = 1; i <= 4; ++i) kontroll_[size_t(i)]->setChecked(vorwarnung_an(t.Vorwarnung[size_t(i - 1)]));
    // Art comes from stored data and is used as an index, so a value outside 0 to 4 is passed over
    // and the kind set before remains.
    if (t.Art >= 0 && t.Art <= 4) option_[size_t(t.Art)]->setChecked(true);
    befehl4->show();
    befehl2->show();
}

// Gathers the fields into one appointment, or none when termin_satz makes none of them. Callers
// must test the result before they pass it on.
std::optional<TerminSatz> Form5::termin_aus_feldern() const {
    std::array<int16_t, 4> warnung{};
    // A checked box is stored as -1, an unchecked one as 0. With "10 Minuten" and "3 Tage"
    // checked, warnung is -1, 0, -1, 0.
    for (int i = 0; i < 4; ++i) warnung[size_t(i)] = kontroll_[size_t(i + 1)]->isChecked() ? -1 : 0;
    return termin_satz(text_[1]->text(), text_[2]->text(), text_[3]->text(), text_[4]->text(), warnung, int16_t(art_));
}

// The one way into the list for all three operations: no gezeigt adds neu, no neu deletes gezeigt,
// and both together replace the one by the other. Returns true only when the change was both
// written and applied, so callers clear the fields only then.
bool Form5::termin_aendern(const std::optional<TerminSatz>& gezeigt, const std::optional<TerminSatz>& neu) {
    bool geschrieben = false;
    const Eintragsergebnis<TerminSatz> r = termine_aendern(datei_, {gezeigt, neu}, Auto_Save == -1, &geschrieben);
    // Asked of the file's state rather than derived from this change, since earlier changes may
    // still be waiting. The grid is redrawn even after a refusal, because the call may have
    // brought in other entries.
    gespeichert_ = !termine_offen(datei_);
    terminliste_anzeigen();
    if (!geschrieben) return false;
    if (r.ausgang == Eintragsausgang::voll) {
        meldung_zeigen(QStringLiteral("Das Maximum ist erreicht !"), MB_KRITISCH, QStringLiteral("Termineingabe"));
        return false;
    }
    if (r.angewandt()) return true;
    // Another workstation changed or deleted the appointment: what was typed stays, unless the
    // user asks for it as stored.
    grundlage::fremde_aenderung_melden(r.ausgang, [this, &r] {
        // The stored version may stand in another slot than the one shown before, so it is
        // searched for; without a match the fields stay as typed.
        const int i = termin_finden(*r.gespeichert);
        if (i > 0) zeile_waehlen(i);
    });
    // The chosen appointment no longer exists, so the choice is given up while the typed text
    // stays and can still be added as new.
    if (r.ausgang == Eintragsausgang::fremd_geloescht) wahl_.beenden(gitter0_);
    return false;
}

void Form5::hinzufuegen() {
    const std::optional<TerminSatz> neu = termin_aus_feldern();
    // A refused addition returns before the fields are cleared, so the user can correct or repeat
    // it.
    if (neu && !termin_aendern(std::nullopt, neu)) return;
    terminfelder_leeren();
    terminliste_anzeigen();
    wahl_.beenden(gitter0_);
    text_[1]->setFocus();
}

// Checks the date first, then the time, and names the first one that fails in Bezeichnung6. Here
// the texts are really parsed, whereas leaving a field looks only at the length.
bool Form5::felder_gueltig() {
    if (!datum_lesen(text_[1]->text()).isValid()) {
        Bezeichnung6->setText(QStringLiteral("Datum existiert nicht !"));
        return false;
    }
    if (!uhrzeit_lesen(text_[2]->text()).isValid()) {
        Bezeichnung6->setText(QStringLiteral("Uhrzeit existiert nicht !"));
        return false;
    }
    return true;
}

void Form5::aendern() {
    // Returns a copy, so the old appointment passed to termin_aendern does not alter when that
    // call rewrites the list.
    const auto termin = [](int i) { return Terminliste.Termin[size_t(i)]; };
    const int slot = wahl_.zum_aendern(1, Terminliste.Anzahl, termin, text_[1]);
    if (slot < 1) return terminliste_anzeigen();
    // The fields are checked before the chosen appointment is changed, so a change that cannot
    // be entered loses nothing.
    if (!felder_gueltig()) return;
    const std::optional<TerminSatz> neu = termin_aus_feldern();
    // The test of neu must come first: an empty neu would reach termin_aendern as a deletion of
    // the chosen appointment.
    if (!neu || !termin_aendern(termin(slot), neu)) return;
    terminfelder_leeren();
    wahl_.beenden(gitter0_);
    text_[1]->setFocus();
}

void Form5::loeschen() {
    const int slot = wahl_.zum_loeschen(1, Terminliste.Anzahl, [](int i) { return Terminliste.Termin[size_t(i)]; });
    // Refused: the list shows the appointments as they stand now (the booking window may
    // have changed them meanwhile).
    if (slot < 1) return terminliste_anzeigen();
    if (!termin_aendern(Terminliste.Termin[size_t(slot)], std::nullopt)) return;
    // The row now chosen is the next appointment, shown in the fields; past the last, none.
    if (slot <= Terminliste.Anzahl) {
        // After the deletion the same slot number holds the following entry. With 5 appointments,
        // deleting slot 3 leaves 4 and shows slot 3, the former fourth; deleting slot 5 leaves
        // nothing at that number and clears the fields.
        zeile_waehlen(slot);
    } else {
        wahl_.beenden(gitter0_);
        terminfelder_leeren();
    }
    text_[1]->setFocus();
}

void Form5::neu() {
    terminfelder_leeren();
    wahl_.beenden(gitter0_);
}

void Form5::drucken() {
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck der Termine ..."));
    terminliste_drucken(ziel);
}

// Returns true when the key was used up; eventFilter then stops it, so that it does not arrive
// again at keyPressEvent.
bool Form5::taste_verarbeiten(int taste) {
    switch (taste) {
    case Qt::Key_Escape: close(); return true;
    case Qt::Key_F2: hinzufuegen(); return true;
    case Qt::Key_F3: aendern(); return true;
    case Qt::Key_F4: loeschen(); return true;
    case Qt::Key_F5: neu(); return true;
    case Qt::Key_F6: drucken(); return true;
    default: return false;
    }
}

void Form5::datum_verlassen() {
    statuszeile_setzen(QString(), QString());
    QString t = text_[1]->text();
    // The checked form replaces what was typed, and its length decides about the message: only a
    // text of ten characters, such as 05.03.2024, counts as a date.
    text_[1]->setText(datum_pruefen(t, 0));
    Bezeichnung6->setText(text_[1]->text().size() == 10 ? QString() : QStringLiteral("Datum existiert nicht !"));
}

void Form5::uhrzeit_verlassen() {
    statuszeile_setzen(QString(), QString());
    Bezeichnung6->setText(text_[2]->text().size() == 5 ? QString() : QStringLiteral("Uhrzeit existiert nicht !"));
}

// Runs on release because the typed character is in the field only then; on key press there would
// be nothing to replace yet.
void Form5::uhrzeit_taste_los(int taste) {
    QLineEdit* feld = text_[2];
    if (taste == Qt::Key_Period || taste == Qt::Key_Comma || taste == Qt::Key_Minus) {
        // 9.30 becomes 9:30.
        QString t = feld->text();
        // Finds the first separator only, which is enough because every such key release comes
        // through here. After "9." the position is 1 and the field becomes "9:".
        const qsizetype stelle = t.indexOf(QRegularExpression(QStringLiteral("[.,-]")));
        if (stelle >= 0) {
            t[stelle] = QLatin1Char(':');
            feld->setText(t);
        }
        feld->setCursorPosition(int(feld->text().size()));
    }
    QLineEdit* ziel = nullptr;
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Down) ziel = text_[3];
    if (taste == Qt::Key_Up) ziel = text_[1];
    if (!ziel) return;
    // The time field is left only with a whole time "hh:mm".
    if (feld->text().size() == 5)
        ziel->setFocus();
    else
        feld->setFocus();
}

bool Form5::eventFilter(QObject* ziel, QEvent* ereignis) {
    // Number of the text field or checkbox the event belongs to, 0 for neither. Radio buttons
    // leave both at 0 and take part only in the function keys.
    int feld = 0;
    for (int i = 1; i <= 4; ++i)
        if (ziel == text_[size_t(i)]) feld = i;
    int kontroll = 0;
    for (int i = 1; i <= 4; ++i)
        if (ziel == kontroll_[size_t(i)]) kontroll = i;
    switch (ereignis->type()) {
    case QEvent::KeyPress: {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste_verarbeiten(taste)) return true;
        // The time field is left on key release in uhrzeit_taste_los, after its length has been
        // checked, so its arrow and Enter keys are not handled here.
        if (feld == 0 || feld == 2) break;
        const bool weiter = taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Down;
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            int16_t code = 13;
            eingabetaste_filtern(code);
        }
        // Enter in the last field leads to the add button, while the down arrow goes on below and
        // wraps round to the date.
        if (feld == 4 && (taste == Qt::Key_Return || taste == Qt::Key_Enter)) {
            befehl3->setFocus();
            return true;
        }
        if (weiter) {
            // Field 2 never gets here, so the cases are 1 to 2, 3 to 4 and 4 to 1.
            text_[size_t(feld == 1 ? 2 : feld == 3 ? 4 : 1)]->setFocus();
            return true;
        }
        if (taste == Qt::Key_Up) {
            // The reverse way: 1 to 4, 3 to 2 and 4 to 3.
            text_[size_t(feld == 1 ? 4 : feld == 3 ? 2 : 3)]->setFocus();
            return true;
        }
        break;
    }
    case QEvent::KeyRelease:
        if (feld == 2) uhrzeit_taste_los(static_cast<QKeyEvent*>(ereignis)->key());
        break;
    case QEvent::FocusIn:
        if (feld > 0) statuszeile_setzen(QString::fromUtf8(form5_feldhilfe[feld]), QString());
        if (kontroll > 0) statuszeile_setzen(form5_warnhilfe, QString());
        break;
    case QEvent::FocusOut: {
        // Only a move within the window leaves a field; another window coming up does not.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason) break;
        if (feld == 1)
            datum_verlassen();
        else if (feld == 2)
            uhrzeit_verlassen();
        else if (feld > 0 || kontroll > 0)
            statuszeile_setzen(QString(), QString());
        break;
    }
    default: break;
    }
    // Events not used up continue to their widget. The focus events must pass, or the fields would
    // not process gaining and losing the focus themselves.
    return QWidget::eventFilter(ziel, ereignis);
}

bool Form5::event(QEvent* ereignis) {
    // Back in the window: the list may have grown meanwhile (reminders of the booking window).
    if (ereignis->type() == QEvent::WindowActivate) terminliste_anzeigen();
    return QWidget::event(ereignis);
}

void Form5::keyPressEvent(QKeyEvent* ereignis) {
    // Catches keys pressed outside the filtered fields, for example on a button, when the focused
    // widget does not use them.
    if (!taste_verarbeiten(ereignis->key())) QWidget::keyPressEvent(ereignis);
}

// Settles waiting changes before the window goes: yes stores them, any other answer drops them.
// The question appears only when something is waiting, and there is no way to call off the
// closing.
void Form5::closeEvent(QCloseEvent* ereignis) {
    if (!gespeichert_ && meldung_zeigen(QStringLiteral("Wollen Sie die Termine abspeichern ?"), MB_JANEIN + MB_FRAGE,
                                        QStringLiteral("Termine")) == ANTWORT_JA) {
        warten_beginnen();
        bool ok = false;
        const QList<Eintragsergebnis<TerminSatz>> abgelehnt = termine_vorgemerkt_speichern(datei_, ok);
        // The waiting state ends before the refused changes are reported, since that report is
        // addressed to the user.
        warten_beenden();
        if (ok) gespeichert_ = true;
        QList<Eintragsausgang> ausgaenge;
        for (const auto& r : abgelehnt) ausgaenge << r.ausgang;
        grundlage::abgelehnte_aenderungen_melden(ausgaenge, QStringLiteral("Termine"));
    } else if (!gespeichert_) {
        // The changes held back are dropped: the list is the file as it stands.
        termine_verwerfen(datei_);
    }
    grundlage::fensterlage_sichern(this, QStringLiteral("Termine"));
    // Cleared on closing and not only on destruction, so that offen() does not hand out a window
    // that is closed but still exists.
    if (offen_ == this) offen_ = nullptr;
    ereignis->accept();
}

}  // namespace planung
