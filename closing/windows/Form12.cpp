/*
 * Books the opening balance of a year line by line and ends the work either by storing it
 * unfinished or by closing it. While the user types, konto_anzeigen and konto_verlassen show the
 * booking button once both accounts are found; eroeffnungsbuchung_buchen then packs the boxes into
 * an Eroeffnungszeile and hands it on. Jahresstatus 2 marks an opening balance that is still open
 * and enables both ways of ending. Those two ways set ohne_frage_schliessen_ before close(),
 * because closeEvent may otherwise stop them, and afterwards close all windows. Account lookups
 * pass their result through the global Kontoposition, so a cell has to be read before the next
 * lookup.
 */
#include "closing/windows/Form12.h"

#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/jahr_anlegen.h"
#include "books/jahresspeicherung.h"
#include "books/kontodienste.h"
#include "closing/eroeffnung.h"
#include "closing/schlusssalden.h"
#include "foundation/benachrichtigung.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "foundation/zugriffscodes.h"
#include "platform/hilfe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace abschluss {

namespace {

// breite is a limit in characters, not a width on the screen.
QLineEdit* textfeld(QWidget* eltern, const char* name, int breite) {
    auto* t = new QLineEdit(eltern);
    t->setObjectName(QString::fromLatin1(name));
    t->setMaxLength(breite);
    return t;
}

// A place outside the class and slot ranges gives an empty text instead of reading past the
// account table, so a system account without a place shows as a blank label.
QString systemkontonummer(int klasse, int slot) {
    if (klasse < 0 || klasse >= KLASSEN || slot < 0 || slot >= SLOTS) return QString();
    return kontozelle(klasse, slot).Nummer;
}

// The amount the box holds as its reader reads it; none for an empty box.
std::optional<double> form12_betrag(const QLineEdit* box) {
    // Anything but a readable number becomes "no value". An empty box thereby stays distinct from
    // a typed 0, and the booking can tell the two apart.
    const Zahlbefund b = grundlage::zahlbox_lesen(box);
    return b.art == Zahlbefund::Art::Zahl ? std::optional(b.wert) : std::nullopt;
}

}  // namespace

Form12::Form12(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Eröffnungsbilanz buchen"));
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* knoepfe = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    befehl3_ = grundlage::dialogknopf(leiste, QStringLiteral("befehl3"), QStringLiteral("I_buchen"),
                                      QStringLiteral("EBK-Buchen"));
    auto* befehl2 = grundlage::dialogknopf(leiste, QStringLiteral("befehl2"), QStringLiteral("i_anlege"),
                                           QStringLiteral("Anlegen"));
    auto* befehl4 =
        grundlage::dialogknopf(leiste, QStringLiteral("befehl4"), QStringLiteral("i_neu"), QStringLiteral("Neu"));
    befehl7_ = grundlage::dialogknopf(leiste, QStringLiteral("Befehl7"), QStringLiteral("i_save"),
                                      QStringLiteral("Save>Ende"));
    befehl1_ = grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("I_ebk_ab"),
                                      QStringLiteral("Abschluß"));
    auto* befehl11 = grundlage::dialogknopf(leiste, QStringLiteral("befehl11"), QStringLiteral("i_buchen"),
                                            QStringLiteral("Buchen"));
    auto* befehl5 = grundlage::dialogknopf(leiste, QStringLiteral("Befehl5"), QStringLiteral("i_kont_p"),
                                           QStringLiteral("Konten-Pl."));
    auto* befehl6 = grundlage::dialogknopf(leiste, QStringLiteral("Befehl6"), QStringLiteral("i_journa"),
                                           QStringLiteral("Journal"));
    befehl8_ = new QPushButton(QStringLiteral("Konten&plan laden"), leiste);
    befehl8_->setObjectName(QStringLiteral("Befehl8"));
    // Gone after the first booking, it leaves its place empty.
    grundlage::knopfplatz_halten(befehl8_);
    auto* befehl9 = new QPushButton(QStringLiteral("Kontenarten bestimm."), leiste);
    befehl9->setObjectName(QStringLiteral("befehl9"));
    auto* befehl10 =
        grundlage::dialogknopf(leiste, QStringLiteral("Befehl10"), QStringLiteral("i_hilfe"), QStringLiteral("Hilfe"));
    for (QPushButton* k :
         {befehl3_, befehl2, befehl4, befehl8_, befehl7_, befehl1_, befehl11, befehl5, befehl6, befehl9, befehl10})
        knoepfe->addWidget(k);
    knoepfe->addStretch(1);
    grundlage::statushilfe_anbinden(befehl3_, QStringLiteral("Es werden die Buchungen für das EBK gebildet ..."),
                                    QStringLiteral("EBK-Buchen"));
    grundlage::statushilfe_anbinden(
        befehl7_, QStringLiteral("Die Eröffnungsbilanz kann vor dem Abschluß zwischengespeichert werden ..."),
        QStringLiteral("Zwischenspeichern"));
    grundlage::statushilfe_anbinden(befehl1_, QStringLiteral("Es wird ein Abschluß für die EBK gebildet ..."),
                                    QStringLiteral("Abschluß EBK"));
    grundlage::statushilfe_anbinden(befehl8_,
                                    QStringLiteral("Sie können hier einen externen Kontenplan übernehmen ..."),
                                    QStringLiteral("Kontenplan übernehmen"));
    grundlage::statushilfe_anbinden(befehl11, QStringLiteral("Es werden die normalen Buchungen durchgeführt ..."),
                                    QStringLiteral("Buchen"));
    grundlage::statushilfe_anbinden(befehl2, QStringLiteral("Es wird ein neues Konto angelegt ..."),
                                    QStringLiteral("Neues Konto"));
    grundlage::statushilfe_anbinden(befehl4, QStringLiteral("Die Eingabe-Felder werden gelöscht ..."),
                                    QStringLiteral("Neu"));
    grundlage::statushilfe_anbinden(befehl5, QStringLiteral("Es wird der Kontenplan angezeigt ..."),
                                    QStringLiteral("Kontenplan"));
    grundlage::statushilfe_anbinden(befehl6, QStringLiteral("Das Journal wird angezeigt ..."),
                                    QStringLiteral("Journal"));
    grundlage::statushilfe_anbinden(
        befehl10, QStringLiteral("Man kann sich eine Vorgehensweise zur Eröffnungsbilanz ansehen ..."),
        QStringLiteral("Hilfe"));
    grundlage::statushilfe_anbinden(befehl9,
                                    QStringLiteral("Sie können hier die Kontenarten bestimmen (Bilanzgliederung)"),
                                    QStringLiteral("Bilanzgliederung"));
    grundlage::statuszeile_leeren_anbinden(leiste);
    befehl5_ = befehl5;
    befehl6_ = befehl6;

    auto* raster = new QGridLayout;
    text5_ = textfeld(this, "Text5", 5);
    text6_ = textfeld(this, "Text6", 9);
    text3_ = textfeld(this, "Text3", 20);
    grundlage::zahlbox_einrichten(text3_, grundlage::centregel());
    text4_ = textfeld(this, "Text4", 40);
    text1_ = textfeld(this, "Text1", 40);
    text2_ = textfeld(this, "Text2", 40);
    combo1_ = grundlage::eingabebox(this, QStringLiteral("Combo1"));
    combo2_ = grundlage::eingabebox(this, QStringLiteral("Combo2"));
    label9_ = new QLabel(QStringLiteral("?"), this);
    label9_->setObjectName(QStringLiteral("Label9"));
    label10_ = new QLabel(QStringLiteral("?"), this);
    label10_->setObjectName(QStringLiteral("Label10"));
    check1_ = new QCheckBox(this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check2_ = new QCheckBox(this);
    check2_->setObjectName(QStringLiteral("Check2"));
    int z = 0;
    // Adds one line to the grid and moves z on, so the order of the calls below is the order on
    // the screen. Column 2 takes the check box of an account line and column 3 its name label.
    const auto zeile = [&](const QString& text, QWidget* feld, QWidget* neben = nullptr, QWidget* dritt = nullptr) {
        raster->addWidget(new QLabel(text, this), z, 0);
        raster->addWidget(feld, z, 1);
        if (neben) raster->addWidget(neben, z, 2);
        if (dritt) raster->addWidget(dritt, z, 3);
        ++z;
    };
    zeile(QStringLiteral("Datum"), text5_);
    zeile(QStringLiteral("Beleg"), text6_);
    zeile(QStringLiteral("Konto Soll"), combo1_, check1_, label9_);
    zeile(QStringLiteral("Konto Haben"), combo2_, check2_, label10_);
    zeile(QStringLiteral("Betrag"), text3_);
    zeile(QStringLiteral("Text"), text4_);
    zeile(QString(), text1_);
    zeile(QString(), text2_);
    spalte->addLayout(raster);

    auto* hilfe = new QGridLayout;
    const QStringList namen = {QStringLiteral("EBK"), QStringLiteral("GuV"), QStringLiteral("Eigenkapital"),
                               QStringLiteral("SBK")};
    // The order EBK, GuV, EK, SBK becomes the object names label5 to label8. kontenplan_laden
    // finds the labels by those names and must keep to the same order.
    const QString nummern[4] = {systemkontonummer(Systemkonten.EBK_Klasse, Systemkonten.EBK_Slot),
                                systemkontonummer(Systemkonten.GuV_Klasse, Systemkonten.GuV_Slot),
                                systemkontonummer(Systemkonten.EK_Klasse, Systemkonten.EK_Slot),
                                systemkontonummer(Systemkonten.SBK_Klasse, Systemkonten.SBK_Slot)};
    for (int i = 0; i < 4; ++i) {
        hilfe->addWidget(new QLabel(namen.at(i), this), 0, 2 * i);
        auto* l = new QLabel(nummern[i], this);
        l->setObjectName(QStringLiteral("label%1").arg(5 + i));
        hilfe->addWidget(l, 0, 2 * i + 1);
    }
    spalte->addLayout(hilfe);
    auto* hinweis = new QLabel(QStringLiteral("Bitte beachten Sie, daß Sie AKTIV an EBK buchen, bzw. EBK an PASSIV "
                                              "(die Konten können Sie hier ersehen) !!"),
                               this);
    hinweis->setObjectName(QStringLiteral("Label11"));
    spalte->addWidget(hinweis);
    label13_ = new QLabel(QStringLiteral("HINWEIS: Ein Kontenplan muß vor dem Anlegen eines Kontos, bzw. Ausführen "
                                         "einer Buchung erfolgen. Dies ist nur einmal möglich."),
                          this);
    label13_->setObjectName(QStringLiteral("Label13"));
    spalte->addWidget(label13_);

    gitter_ = new QTableWidget(5, 6, this);
    gitter_->setObjectName(QStringLiteral("Gitter(0)"));
    gitter_->horizontalHeader()->hide();
    gitter_->verticalHeader()->hide();
    gitter_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    spalte->addWidget(gitter_);

    // Day and month without the year, such as "07.03", fill exactly the five characters the box
    // allows.
    text5_->setText(QDate::currentDate().toString(QStringLiteral("dd.MM")));
    text6_->setText(QStringLiteral("EBK"));
    text4_->setText(QStringLiteral("Anfangsbestand"));
    kontenlisten_fuellen();
    // Both account fields start empty, so there is nothing to book yet; konto_anzeigen shows the
    // button when that changes.
    befehl3_->setVisible(false);
    // Only an opening balance that is still open can be stored unfinished or closed.
    const bool eroeffnung = Jahresstatus == 2;
    befehl7_->setEnabled(eroeffnung);
    befehl1_->setEnabled(eroeffnung);
    letzte_buchungen_zeigen(0, this);
    // A chart is loaded before the first bookings only.
    if (journalsaetze_des_jahres() > 4) {
        befehl8_->hide();
        label13_->hide();
    }
    // Enter and Down move on, Up back; the date is checked when it is left.
    for (QWidget* w : std::initializer_list<QWidget*>{text5_, text6_, combo1_, combo2_, text3_, text4_, text1_, text2_,
                                                      befehl5_, befehl6_, befehl7_, befehl8_})
        w->installEventFilter(this);

    // editTextChanged comes for typing and for setEditText alike, so name label and booking button
    // also follow when the code fills or empties an account field.
    connect(combo1_, &QComboBox::editTextChanged, this, [this] { konto_anzeigen(combo1_, label9_); });
    connect(combo2_, &QComboBox::editTextChanged, this, [this] { konto_anzeigen(combo2_, label10_); });
    connect(befehl3_, &QPushButton::clicked, this, [this] { eroeffnungsbuchung_buchen(); });
    connect(befehl4, &QPushButton::clicked, this, [this] { eingabefelder_leeren(); });
    connect(befehl7_, &QPushButton::clicked, this, [this] { eroeffnungsbilanz_zwischenspeichern(); });
    connect(befehl1_, &QPushButton::clicked, this, [this] { eroeffnungsbilanz_abschliessen(); });
    connect(befehl8_, &QPushButton::clicked, this, [this] { kontenplan_laden(); });
    // The lists are filled again as soon as fenster_zeigen returns, so an account created by then
    // is offered in both fields.
    connect(befehl2, &QPushButton::clicked, this, [this] {
        fenster_zeigen(QStringLiteral("Form13"));
        kontenlisten_fuellen();
    });
    // Kept for F3, which clicks the button and so runs the handler above with its refill.
    befehl2_ = befehl2;
    connect(befehl11, &QPushButton::clicked, this, [] { fenster_zeigen(QStringLiteral("Form2")); });
    connect(befehl5, &QPushButton::clicked, this, [] { fenster_zeigen(QStringLiteral("Form109")); });
    connect(befehl6, &QPushButton::clicked, this, [] { fenster_zeigen(QStringLiteral("Form18")); });
    connect(befehl9, &QPushButton::clicked, this, [] { fenster_zeigen(QStringLiteral("form64")); });
    connect(befehl10, &QPushButton::clicked, this, [] { hilfe_zeigen(12100); });
    grundlage::fenster_positionieren(this, 1, -1);
}

void Form12::kontenlisten_fuellen() {
    for (QComboBox* c : {combo1_, combo2_}) {
        // clear() also empties the edit line, so the typed text is saved and put back. Signals are
        // blocked meanwhile, or konto_anzeigen would run on the empty state in between and hide
        // the booking button.
        const QString text = c->currentText();
        c->blockSignals(true);
        c->clear();
        // Accounts are listed by class and, within a class, by slot; cells that hold no account
        // are left out.
        for (int klasse = 0; klasse < KLASSEN; ++klasse)
            for (int slot = 0; slot < SLOTS; ++slot)
                if (kontozelle(klasse, slot).ist_konto()) c->addItem(kontotext_bilden(slot, klasse));
        c->setEditText(text);
        c->blockSignals(false);
    }
}

void Form12::konto_anzeigen(QComboBox* feld, QLabel* name) {
    // A picked list entry is the longer text from kontotext_bilden, of which the first five
    // characters are looked up. The lookup gets a local copy, so the field itself is not altered
    // here.
    QString t = feld->currentText().left(5);
    // The order counts: blank text ends the test before any lookup, and ist_konto reads the cell
    // that konto_pruefen has just placed in Kontoposition.
    const bool gefunden =
        !trimmen(t).isEmpty() && konto_pruefen(t) && kontozelle(Kontoposition.Klasse, Kontoposition.Slot).ist_konto();
    name->setText(gefunden ? rechts_trimmen(kontozelle(Kontoposition.Klasse, Kontoposition.Slot).Namen1)
                           : QStringLiteral("?"));
    // Both sides are checked again whichever field changed, since the button depends on the pair.
    // This has to follow the name label: the two lookups move Kontoposition away from the account
    // just shown.
    QString s = combo1_->currentText().left(5), h = combo2_->currentText().left(5);
    const bool beide = !trimmen(s).isEmpty() && konto_pruefen(s) && !trimmen(h).isEmpty() && konto_pruefen(h);
    befehl3_->setVisible(beide);
}

void Form12::eroeffnungsbuchung_buchen() {
    // An amount that is no number to the cent says why beside its box; nothing is booked.
    if (!grundlage::zahlboxen_genommen({text3_})) return;
    // Filled by position: receipt, date, debit, credit, amount, three texts. Receipt and date
    // stand the other way round than on the screen. Each account is cut to the five characters
    // that konto_anzeigen looked up as well.
    Eroeffnungszeile z{text6_->text(),
                       text5_->text(),
                       combo1_->currentText().left(5),
                       combo2_->currentText().left(5),
                       form12_betrag(text3_),
                       text4_->text(),
                       text1_->text(),
                       text2_->text()};
    QString fehler;
    int feld = 0;
    warten_beginnen();
    // After the first booking no chart can be loaded any more.
    befehl8_->hide();
    label13_->hide();
    const bool ok = eroeffnungszeile_buchen(z, this, fehler, feld);
    // The waiting state ends before the result is looked at, so it is over on success and refusal
    // alike when a message appears or the focus moves.
    warten_beenden();
    if (!ok) {
        // feld says which entry was refused: 1 the debit account, 2 the credit account, 3 the
        // date, any other value but 0 the amount. Accounts are reported in the status line, date
        // and amount in a message box, and the focus goes to the box concerned. With 0 no box is
        // to blame, and this method adds neither message nor focus change.
        if (feld == 1 || feld == 2) {
            statuszeile_setzen(fehler, QStringLiteral("?"));
            (feld == 1 ? combo1_ : combo2_)->setFocus();
        } else if (feld != 0) {
            meldung_zeigen(fehler, MB_AUSRUF, QStringLiteral("EBK-Buchen"));
            (feld == 3 ? text5_ : text3_)->setFocus();
        }
        return;
    }
    statuszeile_setzen(trimmen(z.Soll) + QLatin1Char('/') + trimmen(z.Haben) + QStringLiteral(" : ") +
                           betrag_formatieren(z.Betrag.value_or(0), 1, 0, 0, 2),
                       QString());
    // A ticked box keeps its account for the next line. When a row of assets is booked against
    // EBK, ticking the credit side saves typing EBK each time. A side that is not ticked is
    // emptied, which hides the booking button through konto_anzeigen.
    combo1_->setEditText(check1_->isChecked() ? z.Soll : QString());
    combo2_->setEditText(check2_->isChecked() ? z.Haben : QString());
    // The empty amount also tells closeEvent that no line is waiting. Date, receipt and texts stay
    // for the next line.
    text3_->clear();
    combo1_->setFocus();
}

// Goes further than the clearing after a booking: date, receipt and the preset "Anfangsbestand"
// are emptied too. The check boxes keep their state, and emptying the accounts hides the booking
// button.
void Form12::eingabefelder_leeren() {
    combo1_->setEditText(QString());
    combo2_->setEditText(QString());
    for (QLineEdit* t : {text3_, text4_, text5_, text6_, text1_, text2_}) t->clear();
}

void Form12::eroeffnungsbilanz_zwischenspeichern() {
    // The button was enabled or disabled once, when the window was built. The status is a global
    // that may have changed since, so it is asked again before storing.
    if (Jahresstatus != 2) {
        meldung_zeigen(QStringLiteral("Die Eröffnungsbilanz dieses Jahres ist bereits abgeschlossen !"), MB_AUSRUF,
                       QStringLiteral("EBK"));
        return;
    }
    if (!jahresspeicherung_ausfuehren()) return;  // reported by the store; the window stays
    JahrOffen = 0;
    // Set before close(): with a line typed in, closeEvent would ask its question and could keep
    // the window open although the year is already stored.
    ohne_frage_schliessen_ = true;
    close();
    // No year is open any more: opening it again brings the opening balance back.
    Jahresstatus = 0;
    Mandantenkontext.Jahresordner.clear();
    // Sent after status and year folder are reset, so whoever reacts to it finds no open year.
    emit benachrichtigung().hauptfenster_geaendert();
    grundlage::alle_fenster_schliessen();
}

void Form12::eroeffnungsbilanz_abschliessen() {
    const QString titel = QStringLiteral("EBK abschließen ?");
    // Two questions in a row, and anything but yes to either leaves everything untouched, the
    // window included.
    if (meldung_zeigen(QStringLiteral("Sind Sie absolut sicher ?"), MB_JANEIN + MB_FRAGE, titel) != ANTWORT_JA) return;
    if (meldung_zeigen(QStringLiteral("Wollen Sie wirklich die Eröffnungsbilanz abschließen ?"), MB_JANEIN + MB_FRAGE,
                       titel) != ANTWORT_JA)
        return;
    Eroeffnungsabschluss e;
    QString fehler;
    // On failure the window stays open with its entries. ohne_frage_schliessen_ is not set at that
    // point, so closing by hand still asks about a line that was not booked.
    if (!eroeffnungsbilanz_abschluss_buchen(text6_->text(), text5_->text(), this, e, fehler)) {
        meldung_zeigen(fehler, MB_KRITISCH, QStringLiteral("Fehler"));
        return;
    }
    ohne_frage_schliessen_ = true;
    close();
    meldung_zeigen(QStringLiteral("Die Eröffnungsbilanz ist abgeschlossen !"), MB_INFORMATION,
                   QStringLiteral("Mitteilung !"));
    emit benachrichtigung().hauptfenster_geaendert();
    grundlage::alle_fenster_schliessen();
}

// Runs the whole choice of a chart and returns true only if one was taken over. False covers three
// cases: a chart can no longer be loaded, no file was chosen, or the takeover failed. It uses
// nothing of Form12 and needs the window for the file dialog alone.
bool eroeffnung_kontenplan_waehlen(QWidget* fenster, const std::function<void()>& gewaehlt) {
    const QString titel = QStringLiteral("Kontenplan laden");
    if (!kontenplan_ladbar()) {
        meldung_zeigen(KONTENPLAN_SCHON_GELADEN, MB_INFORMATION, titel);
        return false;
    }
    const QString datei = dateiauswahl_zeigen(fenster, 9, 1, Programmordner);
    if (datei.isEmpty()) return false;
    // Called between the choice of the file and the takeover, so a caller can act before the work
    // starts. An empty function is allowed, and Form12 passes none.
    if (gewaehlt) gewaehlt();
    QString fehler;
    if (kontenplan_uebernehmen(datei, fehler)) return true;
    // A failure without a text is not announced here; the caller still gets false.
    if (!fehler.isEmpty()) meldung_zeigen(fehler, MB_INFORMATION, titel);
    return false;
}

void Form12::kontenplan_laden() {
    if (!eroeffnung_kontenplan_waehlen(this)) return;
    kontenlisten_fuellen();
    // The places of the system accounts are read afresh from Systemkonten, because the labels
    // still show the numbers from before the takeover. The index order must match the one that
    // named the labels in the constructor: i = 2 is "label7", Eigenkapital.
    for (int i = 0; i < 4; ++i) {
        const int klasse[] = {Systemkonten.EBK_Klasse, Systemkonten.GuV_Klasse, Systemkonten.EK_Klasse,
                              Systemkonten.SBK_Klasse};
        const int slot[] = {Systemkonten.EBK_Slot, Systemkonten.GuV_Slot, Systemkonten.EK_Slot, Systemkonten.SBK_Slot};
        if (auto* l = findChild<QLabel*>(QStringLiteral("label%1").arg(5 + i)))
            l->setText(systemkontonummer(klasse[i], slot[i]));
    }
    befehl8_->hide();
    label13_->hide();
}

// Runs when an account field loses the focus. Where konto_anzeigen just shows a name or "?", this
// reduces the field to its number and reports an unknown account in the status line.
void Form12::konto_verlassen(QComboBox* feld, QComboBox* anderes) {
    statuszeile_setzen(QString(), QString());
    // The account's number, or nothing when the field names no account.
    const auto nummer = [](QComboBox* c) {
        QString t = c->currentText().left(5);
        return konto_pruefen(t) && kontozelle(Kontoposition.Klasse, Kontoposition.Slot).ist_konto() ? trimmen(t)
                                                                                                    : QString();
    };
    const QString eigene = nummer(feld);
    if (eigene.isEmpty()) {
        statuszeile_setzen(QStringLiteral("Dieses Konto gibt es nicht !"), QStringLiteral("?"));
        // One unknown account is enough to rule out a booking, so the other field is not looked
        // at.
        befehl3_->setVisible(false);
        return;
    }
    // A picked list entry shrinks to its number alone, the form the booking and the check boxes
    // work with.
    feld->setEditText(eigene);
    const QString andere = nummer(anderes);
    // No message here: the user may simply not have reached the other field yet. It gets its own
    // check when it is left.
    if (andere.isEmpty()) return;
    anderes->setEditText(andere);
    befehl3_->setVisible(true);
}

bool Form12::eventFilter(QObject* ziel, QEvent* e) {
    // What the status line says while a field or button has the focus.
    static const struct {
        const char *name, *status, *hilfe;
    } fokustexte[] = {
        {"Befehl8", "Ein bestehender Kontenplan wird von Diskette geladen ...", "Export-Kontenplan"},
        {"Befehl5", "Der aktuelle Kontenplan wird angezeigt ...", "Kontenplan"},
        {"Befehl6", "Das aktuelle Journal wird angezeigt ...", "Journal"},
        {"Befehl7", "Das bisherige EBK und die Buchungen werden gesichert ...", ""},
        {"Combo1", "Bitte SOLL-Konto angeben ...", ""},
        {"Combo2", "Bitte HABEN-Konto angeben ...", ""},
        {"Text6", "Der Beleg kann 9 Zeilen lang sein ...", ""},
        {"Text5", "Datumsformat : TT.MM", ""},
        {"Text3", "Bitte positiven Betrag eingeben ... (123.45)", ""},
        {"Text4", "Textzeile für Bemerkungen für diese Buchung ...", ""},
        {"Text1", "Textzeile für Bemerkungen für diese Buchung ...", ""},
        {"Text2", "Textzeile für Bemerkungen für diese Buchung ...", ""},
    };
    // The first matching branch wins, so the special cases must stay above the general ones:
    // leaving the date or an account before the FocusOut that just clears the status line, and the
    // comma before the general KeyPress.
    if (e->type() == QEvent::FocusIn) {
        // Entries are matched by object name, so renaming a widget silently loses its text. A
        // widget without an entry leaves the status line as it is.
        for (const auto& f : fokustexte)
            if (ziel->objectName() == QLatin1String(f.name)) {
                statuszeile_setzen(QString::fromUtf8(f.status), QString::fromUtf8(f.hilfe));
                break;
            }
    } else if (e->type() == QEvent::FocusOut && ziel == text5_) {
        statuszeile_setzen(QString(), QString());
        // The box gets back what datum_pruefen returns, so a later booking reads the result of the
        // check and not the raw typing.
        QString t = text5_->text();
        const QString geprueft = datum_pruefen(t, 1);
        text5_->setText(geprueft);
    } else if (e->type() == QEvent::FocusOut && (ziel == combo1_ || ziel == combo2_)) {
        if (ziel == combo1_)
            konto_verlassen(combo1_, combo2_);
        else
            konto_verlassen(combo2_, combo1_);
    } else if (e->type() == QEvent::FocusOut) {
        statuszeile_setzen(QString(), QString());
    } else if (e->type() == QEvent::KeyRelease && (ziel == combo1_ || ziel == combo2_)) {
        // An account field holds a number or short code of at most 5 characters.
        auto* c = static_cast<QComboBox*>(ziel);
        // Works on key release, when the typed character is already in the field. A list entry
        // such as "12345 Kasse" reached with the arrow keys is cut to "12345"; one picked with the
        // mouse is shortened later by konto_verlassen.
        if (c->currentText().size() > 4) c->setEditText(c->currentText().left(5));
    } else if (e->type() == QEvent::KeyPress && ziel == text5_ &&
               static_cast<QKeyEvent*>(e)->text() == QLatin1String(",")) {
        // A comma typed into the date is its point.
        text5_->insert(QStringLiteral("."));
        // The key is used up here, or the comma would be typed after the point.
        return true;
    } else if (e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        const bool enter = taste == Qt::Key_Return || taste == Qt::Key_Enter;
        const bool runter = taste == Qt::Key_Down, hoch = taste == Qt::Key_Up;
        if (enter || runter || hoch) {
            // Field, then where Enter, Down and Up lead (none: the key keeps its own use).
            const struct {
                QWidget *feld, *enter, *runter, *hoch;
            } wege[] = {
                {text5_, text6_, text6_, text4_},    {text6_, combo1_, combo1_, text5_},
                {combo1_, combo2_, nullptr, text6_}, {combo2_, text3_, nullptr, combo1_},
                {text3_, text4_, text4_, combo2_},   {text4_, text1_, text1_, text3_},
                {text1_, text2_, text2_, text4_},    {text2_, befehl3_, text5_, text1_},
            };
            // The buttons carry this filter for their status texts alone and have no row in wege,
            // so Enter and the arrows keep their usual effect there. From text2_, Enter leads on
            // to the booking button, while Down starts again at the date.
            for (const auto& w : wege) {
                if (w.feld != ziel) continue;
                QWidget* nach = enter ? w.enter : runter ? w.runter : w.hoch;
                // Down in an account field has no target, which leaves the key to the combo box
                // for moving through its list.
                if (!nach) break;
                nach->setFocus();
                // The event stops here. Passed on, Enter could reach QDialog and press a default
                // button in the middle of the typing.
                return true;
            }
        }
    }
    return QDialog::eventFilter(ziel, e);
}

void Form12::closeEvent(QCloseEvent* e) {
    // A line typed in full but not booked is not left behind without a word.
    const bool offen = !trimmen(text3_->text()).isEmpty() && !trimmen(combo1_->currentText()).isEmpty() &&
                       !trimmen(combo2_->currentText()).isEmpty();
    // All three of amount, debit and credit must be filled. The amount is cleared after each
    // booking, so accounts kept by the check boxes do not raise the question by themselves.
    if (offen && !ohne_frage_schliessen_ &&
        meldung_zeigen(QStringLiteral("Die eingegebene Buchung wurde noch nicht gebucht. Wollen Sie das Fenster "
                                      "trotzdem schließen ?"),
                       MB_JANEIN + MB_FRAGE, QStringLiteral("Eröffnungsbilanz buchen")) != ANTWORT_JA) {
        // Ignoring the event keeps the window open, and returning here keeps the base class from
        // accepting it.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void Form12::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    // QDialog would dismiss the window on Escape. Caught here, the key brings just a message and
    // the entries stay.
    case Qt::Key_Escape:
        meldung_zeigen(QStringLiteral("Tut mir leid, mit der ESC-Taste können Sie diesen Befehl nicht anklicken !"),
                       MB_INFORMATION, QStringLiteral("Sorry"));
        return;
    case Qt::Key_F2:
        // The visible button stands for two accounts that were found. F2 therefore books under the
        // same condition as a click and does nothing otherwise.
        if (befehl3_->isVisible()) eroeffnungsbuchung_buchen();
        return;
    // Clicking the button, rather than opening Form13 directly, keeps the refill of the account
    // lists that belongs to it.
    case Qt::Key_F3: befehl2_->click(); return;
    case Qt::Key_F4: eingabefelder_leeren(); return;
    default: QDialog::keyPressEvent(e);
    }
}

}  // namespace abschluss
