/*
 * Shows the cash book of one account for one day: its bookings in a grid, the day's totals and the
 * opening and closing balance. The account box is checked against the account table, and the
 * account found is remembered as the cash account for the calculation. Calculating reads the day
 * from the account's file and fills grid and labels, while printing passes day, month and account
 * on without needing the grid. The window opens with the remembered account and today's date, but
 * shows no figures until a calculation is started.
 */
#include "booking/windows/Form85.h"

#include "accounts/kontoauszug_druck.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "foundation/benachrichtigung.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/windows/gitter.h"
#include "booking/journalansicht.h"
#include "booking/windows/buchungsbetrachter.h"
#include "foundation/windows/betrachterhilfe.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"

#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace buchen {

namespace {
QLabel* kasse_label(QWidget* eltern, const QString& name, const QString& text = {}) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}
QLineEdit* kasse_feld(QWidget* eltern, const QString& name) {
    auto* f = new QLineEdit(eltern);
    f->setObjectName(name);
    return f;
}
}  // namespace

Form85::Form85(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form85"));
    // The dialog deletes itself when it is closed, by accept() as well. It must therefore be
    // created with new, and its pointer must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Kassenbuch"));
    auto* aufbau = new QVBoxLayout(this);

    auto* oben = new QHBoxLayout;
    Label1 = kasse_label(this, QStringLiteral("Label1"), QStringLiteral("Tag:"));
    Text1 = kasse_feld(this, QStringLiteral("Text1"));
    Text2 = kasse_feld(this, QStringLiteral("Text2"));
    Text3 = kasse_feld(this, QStringLiteral("Text3"));
    Label9 = kasse_label(this, QStringLiteral("Label9"));
    for (QLineEdit* f : {Text1, Text2}) f->setMaximumWidth(pixel_aus_twips(500));
    // Day and month are whole numbers read by the one reader ("2,5" and "12a" are refused in
    // words beside the box); an empty box stands for today's.
    grundlage::zahlbox_einrichten(Text1, ganzzahlregel(QStringLiteral("Der Tag"), 1, 31));
    grundlage::zahlbox_einrichten(Text2, ganzzahlregel(QStringLiteral("Der Monat"), 1, 12));
    Text3->setMaximumWidth(pixel_aus_twips(900));
    oben->addWidget(Label1);
    oben->addWidget(Text1);
    oben->addWidget(Text2);
    oben->addWidget(Text3);
    oben->addWidget(Label9, 1);
    aufbau->addLayout(oben);
    // Lets eventFilter see when the account box is clicked or loses the focus.
    Text3->installEventFilter(this);
    grundlage::eingabetaste_anbinden(Text1);
    grundlage::eingabetaste_anbinden(Text2);
    grundlage::eingabetaste_anbinden(Text3);

    gitter0_ = grundlage::betrachtergitter_anlegen(
        this, QStringLiteral("gitter(0)"),
        {QStringLiteral("Beleg"), QStringLiteral("Datum"), QStringLiteral("Gegenkonto"), QStringLiteral("Soll"),
         QStringLiteral("Haben"), QStringLiteral("Zwischensumme"), QStringLiteral("Text")},
        {1100, 700, 800, 1700, 1700, 1700, 4200}, {3, 4, 5});
    // The running subtotal in column 5 is shown only when the setting is exactly -1; every other
    // value hides it.
    if (Spalte_Kontoauszug != -1) gitter0_->setColumnHidden(5, true);
    aufbau->addWidget(gitter0_, 1);

    auto* unten = new QHBoxLayout;
    Panel3D1 = new QWidget(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    auto* bestand = new QGridLayout(Panel3D1);
    bestand->addWidget(new QLabel(QStringLiteral("Anfangsbestand"), Panel3D1), 0, 0);
    bestand->addWidget(new QLabel(QStringLiteral("Endbestand"), Panel3D1), 1, 0);
    Label6 = kasse_label(Panel3D1, QStringLiteral("Label6"));
    Label7 = kasse_label(Panel3D1, QStringLiteral("Label7"));
    bestand->addWidget(Label6, 0, 1);
    bestand->addWidget(Label7, 1, 1);
    unten->addWidget(Panel3D1);
    Label4 = kasse_label(this, QStringLiteral("Label4"));
    Label5 = kasse_label(this, QStringLiteral("Label5"));
    for (QLabel* l : {Label4, Label5, Label6, Label7}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(pixel_aus_twips(1500));
    }
    unten->addStretch(1);
    unten->addWidget(Label4);
    unten->addWidget(Label5);
    aufbau->addLayout(unten);

    auto* knoepfe = new QHBoxLayout;
    Command3D1 = new QPushButton(this);
    Command3D2 = new QPushButton(this);
    Command3D3 = new QPushButton(this);
    const char* const namen[3] = {"Command3D1", "Command3D2", "Command3D3"};
    const char* const bilder[3] = {"i_ok", "i_berech", "i_drucke"};
    const char* const texte[3] = {"OK", "Berechnen", "Drucken"};
    // Names, pictures, captions and buttons belong together by position, so the four lists must
    // keep the same order.
    QPushButton* const k[3] = {Command3D1, Command3D2, Command3D3};
    for (int i = 0; i < 3; ++i) {
        k[i]->setObjectName(QLatin1String(namen[i]));
        // Push buttons in a dialog react to Enter by default; switching this off stops Enter in an
        // entry box from pressing one of them.
        k[i]->setAutoDefault(false);
        grundlage::knopf_einkleiden(k[i], QLatin1String(bilder[i]), QLatin1String(texte[i]));
        knoepfe->addWidget(k[i]);
    }
    aufbau->addLayout(knoepfe);
    connect(Command3D1, &QPushButton::clicked, this, [this] { ok(); });
    connect(Command3D2, &QPushButton::clicked, this, [this] { kassentag_berechnen(); });
    connect(Command3D3, &QPushButton::clicked, this, [this] { kassenbuch_drucken_starten(); });
    grundlage::statushilfe_anbinden(
        Command3D2, QStringLiteral("Die Berechnung für einen bestimmten Tag wird begonnen ..."), QString());
    grundlage::statushilfe_anbinden(Command3D1, QStringLiteral("Das Kassenbuch wird geschlossen ..."), QString());

    resize(pixel_aus_twips(8745), pixel_aus_twips(4890));
    grundlage::fenster_positionieren(this, 0, -1);
    // Class and slot are checked separately before they index the account table, and each falls
    // back to 0 by itself: class -1 with a valid slot 5 leads to class 0, slot 5.
    const int klasse = KASSEY >= 0 && KASSEY < KLASSEN ? KASSEY : 0;
    const int slot = KASSEX >= 0 && KASSEX < SLOTS ? KASSEX : 0;
    const KontoSatz& konto = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
    Text3->setText(rechts_trimmen(konto.Nummer));
    Label9->setText(konto.Namen1);
    const QDate heute = QDate::currentDate();
    // Pads to two digits, so the 7th appears as "07".
    Text1->setText(QStringLiteral("%1").arg(heute.day(), 2, 10, QLatin1Char('0')));
    Text2->setText(QStringLiteral("%1").arg(heute.month(), 2, 10, QLatin1Char('0')));
}

// Checks the account box and, if it names an account, makes that the remembered cash account and
// tells the main window. On failure it returns false with label and remembered account unchanged.
// The parameter decides whether the account name is shown beside the box.
bool Form85::kassenkonto_pruefen(bool name_zeigen) {
    QString text = Text3->text();
    if (!konto_pruefen(text)) return false;
    // konto_pruefen leaves the place of the account in the shared Kontoposition, which is valid
    // here only because the check has just succeeded. It should be read before anything else looks
    // up an account.
    const KontoSatz& konto =
        Kontentabelle[static_cast<size_t>(Kontoposition.Klasse)][static_cast<size_t>(Kontoposition.Slot)];
    if (name_zeigen) Label9->setText(konto.Namen1);
    kassenkonto_merken(Kontoposition.Klasse, Kontoposition.Slot);
    emit benachrichtigung().hauptfenster_geaendert();
    return true;
}

// Fills the window for the chosen day. Account, day and month must all be accepted first; if the
// account fails, the number boxes are not looked at. The account is remembered before KASSENKONTO
// is read below.
void Form85::kassentag_berechnen() {
    if (!kassenkonto_pruefen(true) || !grundlage::zahlboxen_genommen({Text1, Text2})) return;
    warten_beginnen();
    const int tag = static_cast<int>(grundlage::zahlbox_lesen(Text1).wert);
    const int monat = static_cast<int>(grundlage::zahlbox_lesen(Text2).wert);
    // Cuts the grid back to its heading row before reading, so no bookings of the previous day
    // remain if the file cannot be read.
    gitter0_->setRowCount(1);
    // Stays as created when the file does not exist (error 53); the code below then writes a day
    // without bookings.
    Kassentag k;
    try {
        k = kassentag_lesen(KASSENKONTO, tag, monat);
    } catch (const Laufzeitfehler& f) {
        // A cash account without a file shows an empty day. A file that is damaged (its last
        // record cut off), held or unreadable is said, naming it, and no figure is shown.
        if (f.nummer != 53) {
            for (QLabel* l : {Label4, Label5, Label6, Label7}) l->clear();
            // This path returns early and so has to end the waiting state itself, before the
            // message appears.
            warten_beenden();
            buecherdatei_nicht_gezeigt(QStringLiteral("Die Kontodatei"),
                                       kontenblatt_pfad(aktuelles_jahr(), KASSENKONTO), f.nummer, windowTitle());
            return;
        }
    }
    // One row more than there are bookings, for the heading: three bookings need four rows and
    // fill rows 1 to 3.
    gitter0_->setRowCount(static_cast<int>(k.Zeilen.size()) + 1);
    int zeile = 1;
    for (const Kassenzeile& z : k.Zeilen) {
        const auto zellen = kassen_gitterzeile(z);
        grundlage::betrachtergitter_zeile_setzen(gitter0_, zeile++, zellen.data(), static_cast<int>(zellen.size()));
    }
    Label4->setText(ansichtssumme(k.TagSoll));
    Label5->setText(ansichtssumme(k.TagHaben));
    Label6->setText(ansichtssumme(k.Anfangsbestand));
    Label7->setText(ansichtssumme(k.Endbestand));
    warten_beenden();
}

// Prints for the values now in the boxes, whether or not that day was calculated before. Unlike
// the calculation it uses konto_pruefen directly, so printing changes neither the remembered cash
// account nor the name shown.
void Form85::kassenbuch_drucken_starten() {
    // The print gets the number of the account the box names, never the typed text.
    QString konto = Text3->text();
    // Works on the local copy of the text; the box keeps what the user typed.
    if (!konto_pruefen(konto) || !grundlage::zahlboxen_genommen({Text1, Text2})) return;
    const int tag = static_cast<int>(grundlage::zahlbox_lesen(Text1).wert);
    const int monat = static_cast<int>(grundlage::zahlbox_lesen(Text2).wert);
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck des Kassenbuches ..."));
    kassenbuch_drucken(ziel, tag, monat, konto);
}

// Tries to remember the account before closing. The result is ignored on purpose of closing: an
// unknown account does not hold the window open, and the name label is no longer needed.
void Form85::ok() {
    kassenkonto_pruefen(false);
    accept();
}

// Leaving the account box checks and remembers the account and shows its name; a click into it
// clears the name, which may soon no longer fit. Both events still go on to the box, so focus and
// cursor behave as usual.
bool Form85::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == Text3) {
        if (ereignis->type() == QEvent::FocusOut) kassenkonto_pruefen(true);
        if (ereignis->type() == QEvent::MouseButtonPress) Label9->clear();
    }
    return QDialog::eventFilter(ziel, ereignis);
}

}  // namespace buchen
