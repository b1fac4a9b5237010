/*
 * Shows one journal booking and lets the user reverse it or, after a code prompt, change it. The
 * constructor reads the booking into buchung_ and fills the fields; geladen_ becomes true at its
 * very end, and reversing, changing and opening the edit mode do nothing without it. Changing
 * takes two steps: a double-click on the button bar asks for the code and brings out the hidden
 * controls, then aendern() gathers the fields and hands them over. Success in either action resets
 * geladen_, so one window acts once. The chosen booking type lives in the global IST_B_ART, not in
 * the window.
 */
#include "books/windows/Form34.h"

#include "books/rechnungsimport.h"
#include "books/startwerte.h"
#include "books/windows/fenster_schliessen.h"
#include "foundation/benachrichtigung.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/Form15.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace buecher {

namespace {
// Indexed like text_, whose fields start at 1, so entry 0 is a filler that the loop in
// eventFilter() does not reach. The account fields 7 and 8 have no help text.
const char* const form34_fokustexte[7] = {
    nullptr,
    "Die Beleg-Nr. kann geändert werden ...",
    "Das Datum (TT.MM) kann geändert werden ...",
    "Der Betrag (123.45) kann geändert werden ...",
    "Die 1. Textzeile ...",
    "Die 2. Textzeile ...",
    "Die 3. Textzeile ...",
};
const char* const FORM34_OPTIONSTEXT = "Die Buchungsart (f. Monatsabschluß,...) kann geändert werden ...";

// Removes blanks inside the text as well as at its ends: "1 200" becomes "1200".
QString form34_ohne_blanks(QString s) {
    s.remove(QLatin1Char(' '));
    return s;
}
}  // namespace

Form34::Form34(int index, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form34"));
    setAttribute(Qt::WA_DeleteOnClose);
    // topLevelWidgets() returns a list of its own, so closing windows inside the loop does not
    // upset it. The window is found by its object name, which must stay the same for this to work.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("form80a")) w->close();

    auto* aufbau = new QVBoxLayout(this);
    auto* leiste = grundlage::menueleiste_anlegen(this, aufbau, &Menue_Leiste);
    Menue_Leiste->installEventFilter(this);
    befehl1 = grundlage::dialogknopf(Menue_Leiste, QStringLiteral("befehl1"), QStringLiteral("i_abbrec"),
                                     QStringLiteral("Abbrechen"));
    befehl2 = grundlage::dialogknopf(Menue_Leiste, QStringLiteral("befehl2"), QStringLiteral("i_aender"),
                                     QStringLiteral("Ändern"));
    befehl3 = new QPushButton(QStringLiteral("&Storno-Buchung"), Menue_Leiste);
    befehl3->setObjectName(QStringLiteral("befehl3"));
    grundlage::knopf_einkleiden(befehl3, QStringLiteral("i_nichts"), QStringLiteral("&Storno-Buchung"));
    befehl3->setText(QStringLiteral("&Storno-Buchung"));
    befehl4 = grundlage::dialogknopf(Menue_Leiste, QStringLiteral("befehl4"), QStringLiteral("i_nadel"),
                                     QStringLiteral("nadeln"));
    for (QPushButton* k : {befehl1, befehl2, befehl3, befehl4}) leiste->addWidget(k);
    leiste->addStretch(1);
    grundlage::statushilfe_anbinden(befehl1, QStringLiteral("Es werden keine Änderungen durchgeführt ..."), QString());
    grundlage::statushilfe_anbinden(befehl2,
                                    QStringLiteral("Der Buchungstext,... wird nach Ihrer Änderung gespeichert ..."),
                                    QStringLiteral("Ändern"));
    grundlage::statushilfe_anbinden(befehl3, QStringLiteral("Es wird eine Storno-Buchung durchgeführt ..."),
                                    QStringLiteral("Storno"));
    connect(befehl1, &QPushButton::clicked, this, &QWidget::close);
    connect(befehl2, &QPushButton::clicked, this, [this] { aendern(); });
    connect(befehl3, &QPushButton::clicked, this, [this] { storno(); });
    connect(befehl4, &QPushButton::clicked, this, [this] { nadeln(); });

    SSPanel2 = new QLabel(QStringLiteral("Achtung ! Bei Änderungen verstoßen Sie gegen das HGB !"), this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    aufbau->addWidget(SSPanel2);

    auto* raster = new QGridLayout;
    const char* const beschriftungen[9] = {nullptr, "Beleg:", "Datum:", "Betrag:", "Text:", "", "", "Soll:", "Haben:"};
    // The fields use indexes 1 to 8, matching their object names; text_[0] stays null and must not
    // be used.
    for (int i = 1; i <= 8; ++i) {
        text_[i] = new QLineEdit(this);
        text_[i]->setObjectName(QStringLiteral("Text%1").arg(i));
        grundlage::eingabetaste_anbinden(text_[i]);
        text_[i]->installEventFilter(this);
        raster->addWidget(new QLabel(QString::fromUtf8(beschriftungen[i]), this), i, 0);
        raster->addWidget(text_[i], i, 1);
    }
    text_[1]->setMaxLength(9);
    text_[2]->setMaxLength(DATUMSEINGABE_LAENGE);  // a year typed along is checked on leaving
    for (int i = 4; i <= 6; ++i) text_[i]->setMaxLength(40);
    text_[7]->setMaxLength(5);
    text_[8]->setMaxLength(5);
    // The amount is booked to the cent: a third decimal is refused, never rounded away.
    grundlage::zahlbox_einrichten(text_[3], grundlage::centregel());
    bezeichnung7 = new QLabel(this);
    bezeichnung7->setObjectName(QStringLiteral("bezeichnung7"));
    bezeichnung8 = new QLabel(this);
    bezeichnung8->setObjectName(QStringLiteral("bezeichnung8"));
    raster->addWidget(bezeichnung7, 7, 2);
    raster->addWidget(bezeichnung8, 8, 2);
    aufbau->addLayout(raster);

    auto* arten = new QHBoxLayout;
    arten->addWidget(new QLabel(QStringLiteral("Buchungsart:"), this));
    Bezeichnung19 = new QLabel(this);
    Bezeichnung19->setObjectName(QStringLiteral("Bezeichnung19"));
    arten->addWidget(Bezeichnung19);
    for (int i = 0; i < 3; ++i) {
        option1_[i] = new QRadioButton(rechts_trimmen(Buchungsart[static_cast<size_t>(i)].Name), this);
        option1_[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        option1_[i]->installEventFilter(this);
        // clicked comes from the user's choice and not from setChecked(), so preselecting a button
        // further down does not write to IST_B_ART.
        connect(option1_[i], &QRadioButton::clicked, this, [i] { IST_B_ART = int16_t(i); });
        arten->addWidget(option1_[i]);
    }
    aufbau->addLayout(arten);

    grundlage::fenster_positionieren(this, 1, 0);
    direktbearbeitung_ = false;

    // Leaving here keeps geladen_ false, which makes buchungsaenderung_zeigen() delete the window
    // instead of showing it.
    if (!buchung_lesen(index, buchung_)) return;  // reported
    const JournalSatz& j = buchung_.Journal;
    text_[1]->setText(rechts_trimmen(j.Beleg.left(9)));
    text_[2]->setText(j.Datum.left(5));
    text_[3]->setText(rechts_trimmen(betrag_formatieren(j.Betrag, 1, 0, 0, 2)));
    text_[4]->setText(rechts_trimmen(j.Text1));
    text_[5]->setText(rechts_trimmen(j.Text2));
    text_[6]->setText(rechts_trimmen(j.Text3));
    // The labels show the accounts as stored, the edit fields the same accounts without blanks, so
    // that they can be retyped within five characters.
    bezeichnung7->setText(j.Soll);
    bezeichnung8->setText(j.Haben);
    text_[7]->setText(form34_ohne_blanks(j.Soll));
    text_[8]->setText(form34_ohne_blanks(j.Haben));
    if (j.SollSatznummer > 0) Bezeichnung19->setText(buchung_.Artcode);
    // With a record on both sides, the code selects the type: "00010", for example, sets IST_B_ART
    // to 2 and checks the third button. Another code leaves the global as it was, possibly outside
    // 0 to 2, hence the range check before it is used as an index.
    if (j.SollSatznummer > 0 && j.HabenSatznummer > 0) {
        if (buchung_.Artcode == QLatin1String("00000"))
            IST_B_ART = 0;
        else if (buchung_.Artcode == QLatin1String("00001"))
            IST_B_ART = 1;
        else if (buchung_.Artcode == QLatin1String("00010"))
            IST_B_ART = 2;
        if (IST_B_ART >= 0 && IST_B_ART <= 2) option1_[IST_B_ART]->setChecked(true);
    }
    // These controls stay hidden until direktbearbeitung_oeffnen() shows them. The hidden state of
    // befehl2 also counts as a lock: aendern() and the F2 key both ask for it.
    text_[7]->hide();
    text_[8]->hide();
    befehl2->hide();
    SSPanel2->hide();
    // A split booking is reported and left with geladen_ still false, so its window is not shown.
    if (j.Splittkennung == -1) {
        meldung_zeigen(
            QStringLiteral("Dies ist eine Splitting-Buchung !\nEs kann leider keine Änderung vorgenommen werden !"),
            MB_OK, Programmname);
        return;
    }
    geladen_ = true;
}

void Form34::storno() {
    if (!geladen_) return;
    if (Jahresstatus == 0 && !recht_vorhanden(1)) {  // posting needs the booking right
        kein_zugriff_anzeigen();
        return;
    }
    // On failure the window stays open with geladen_ still set, so the reversal can be tried
    // again.
    if (!storno_buchen(buchung_)) return;
    geladen_ = false;  // once per opening
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form18")) w->close();
    close();
}

void Form34::aendern() {
    // Needs a loaded booking, the opened edit mode and a visible change button, because the method
    // is public and can be called without the button.
    if (!geladen_ || !direktbearbeitung_ || befehl2->isHidden()) return;
    if (buchung_.Journal.Splittkennung == 0 && (Jahresstatus == 0 || Jahresstatus == 2) && !recht_vorhanden(1)) {
        kein_zugriff_anzeigen();
        return;
    }
    // The amount has to pass the number box's own check before its text is taken over below.
    if (!grundlage::zahlboxen_genommen({text_[3]})) return;
    Buchungsaenderung a;
    a.Beleg = text_[1]->text();
    a.Datum = text_[2]->text();
    a.Betrag = grundlage::zahlbox_text(text_[3]);
    a.Text1 = text_[4]->text();
    a.Text2 = text_[5]->text();
    a.Text3 = text_[6]->text();
    a.Soll = text_[7]->text();
    a.Haben = text_[8]->text();
    // The type falls back to 0 when the global holds none of the three choices.
    a.Buchungsart = IST_B_ART >= 0 && IST_B_ART <= 2 ? IST_B_ART : int16_t(0);
    const JournalSatz& j = buchung_.Journal;
    // Worked out before the call because j refers into buchung_, which is handed to
    // buchung_aendern(). True for an unsplit booking in year state 0 or 2 with no record number on
    // either side: 0 and 0 gives true, 12 and 0 gives false. Retyping cannot help there, so the
    // window closes; after other failures it stays open with the entries.
    const bool unmoeglich = j.Splittkennung == 0 && (Jahresstatus == 0 || Jahresstatus == 2) && j.SollSatznummer <= 0 &&
                            j.HabenSatznummer <= 0;
    if (!buchung_aendern(buchung_, a)) {
        if (unmoeglich) close();
        return;
    }
    geladen_ = false;
    // With WA_DeleteOnClose the object is deleted later by the event loop, so the rest of this
    // method still runs on a live window.
    close();
    emit benachrichtigung().hauptfenster_geaendert();
}

void Form34::direktbearbeitung_oeffnen() {
    if (!geladen_) return;
    // The flag has to cover the whole time the prompt is open; the inner block destroys the prompt
    // before the flag is reset.
    ModalerDialog = -1;
    {
        grundlage::Form15 abfrage(this);
        abfrage.exec();
    }
    ModalerDialog = 0;
    const bool passt = direktbearbeitung_code_passt(Zugriffscode);
    // The entered code sits in a global, so it is emptied straight after the comparison, whether
    // it matched or not.
    Zugriffscode.clear();
    if (!passt) {
        kein_zugriff_anzeigen();
        return;
    }
    text_[7]->show();
    text_[8]->show();
    befehl2->show();
    SSPanel2->show();
    direktbearbeitung_ = true;
}

// Works once per window: the button hides itself, and nothing here takes the window down from the
// top again.
void Form34::nadeln() {
    andere_fenster_schliessen(34);
    grundlage::fenster_obenhalten(this);
    befehl4->hide();
}

bool Form34::eventFilter(QObject* ziel, QEvent* ereignis) {
    // The bar is settled first and apart from the fields. Its double-click is consumed by
    // returning true; its other events go on to normal handling.
    if (ziel == Menue_Leiste) {
        if (ereignis->type() == QEvent::MouseButtonDblClick) {
            direktbearbeitung_oeffnen();
            return true;
        }
        if (ereignis->type() == QEvent::MouseMove) statuszeile_setzen(QString(), QString());
        return false;
    }
    if (ereignis->type() == QEvent::FocusIn) {
        for (int i = 1; i <= 6; ++i)
            if (ziel == text_[i]) statuszeile_setzen(QString::fromUtf8(form34_fokustexte[i]), QString());
        for (QRadioButton* o : option1_)
            if (ziel == o) statuszeile_setzen(QString::fromUtf8(FORM34_OPTIONSTEXT), QString());
    } else if (ereignis->type() == QEvent::FocusOut) {
        // The date is checked when the field loses focus, and the result is cut to day and month:
        // "05.03.25" would be shown as "05.03".
        if (ziel == text_[2]) {
            QString datum = text_[2]->text();
            const QString ergebnis = datum_pruefen(datum, 1).left(5);
            if (!ergebnis.isEmpty()) text_[2]->setText(ergebnis);  // another year's date stays as typed
        }
        statuszeile_setzen(QString(), QString());
    }
    return false;
}

// The keys go through click(), so they take the same path as the mouse. click() works on a hidden
// button too, which is why F2 asks first whether the change button is shown.
void Form34::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Escape: befehl1->click(); return;
    case Qt::Key_F2:
        if (!befehl2->isHidden()) befehl2->click();
        return;
    case Qt::Key_F3: befehl3->click(); return;
    default: QDialog::keyPressEvent(ereignis);
    }
}

// A constructor cannot return a failure, so geladen() is asked afterwards. A window that was never
// shown is deleted here directly; once shown, it deletes itself on closing, and the returned
// pointer must not be used after that.
Form34* buchungsaenderung_zeigen(int index, QWidget* eltern) {
    auto* f = new Form34(index, eltern);
    if (!f->geladen()) {
        delete f;
        return nullptr;
    }
    f->show();
    return f;
}

}  // namespace buecher
