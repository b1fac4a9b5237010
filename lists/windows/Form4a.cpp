/*
 * Builds a window of print buttons and turns a click into a print run. The constructor ties the
 * buttons to a right and a member function through listenknopf; on a click the right is tested
 * first, then the member function asks its questions, lets the user choose the target and hands
 * both to the print routine of the list. The books, the layout and the class range are global data
 * shared with those routines, so the window itself keeps no print settings. Esc, F2 and F3 are
 * caught by an event filter that presses the matching button of the tool bar.
 */
#include "lists/windows/Form4a.h"

#include "accounts/bilanzgliederung_druck.h"
#include "accounts/kontenplan_druck.h"
#include "accounts/kontoauszug_druck.h"
#include "accounts/windows/kontenfensterkit.h"
#include "booking/journal_druck.h"
#include "booking/saldenliste.h"
#include "booking/saldenliste_druck.h"
#include "booking/vorbuchungsliste_druck.h"
#include "booking/windows/Form36k.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/kontodienste.h"
#include "books/nebendateien.h"
#include "closing/bilanz_druck.h"
#include "closing/monatsabschluss_druck.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/zugriffscodes.h"
#include "lists/afaliste_druck.h"
#include "lists/opliste_druck.h"
#include "lists/terminliste_druck.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace listen {

namespace {
// The rights of the lists: the right of the window that shows the list on screen.
constexpr int RECHT_SALDENLISTE = 2;
constexpr int RECHT_KONTENPLAN = 3;
constexpr int RECHT_KONTOAUSZUG = 4;
constexpr int RECHT_EINSTELLUNGEN = 5;
// Shared by the journal, the asset list, the advance bookings, both open-items lists and the two
// lists of the month closing, so granting it opens them together.
constexpr int RECHT_AUSWERTUNGEN = 8;
constexpr int RECHT_SCHLUSSBILANZ = 10;
constexpr int RECHT_TERMINE = 13;
constexpr int RECHT_BILANZGLIEDERUNG = 17;
// Must stay apart from the numbers of the real rights, because recht_pruefen lets it through
// without asking for the user's rights.
constexpr int OHNE_RECHT = 0;

// Twips of the window's design to pixels.
int px(int twips) { return twips / 15; }

// Returns true when the action may go on. On a refusal the user has already been told when it
// returns false, so a caller just leaves and shows no second message.
bool recht_pruefen(int recht) {
    if (recht == OHNE_RECHT || recht_vorhanden(recht)) return true;
    kein_zugriff_anzeigen();
    return false;
}
}  // namespace

Form4a::Form4a(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form4a"));
    setWindowTitle(QStringLiteral("Druckermenue"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The design measures are divided by 15 as whole numbers: 7935 by 4095 becomes 529 by 273
    // pixels. The lowest row ends at 3600 + 255 = 3855, which is pixel 257 and still inside; a
    // further row would need a taller window.
    setFixedSize(px(7935), px(4095));

    auto* leiste = new QWidget(this);
    leiste->setObjectName(QStringLiteral("Menue_Leiste"));
    leiste->setGeometry(0, 0, px(7935), px(630));
    auto* command3d1 = knopf("Command3D1", QString(), 0, 0, 975, 615);
    auto* command3d2 = knopf("Command3D2", QString(), 960, 0, 975, 615);
    auto* command3d4 = knopf("Command3D4", QStringLiteral("Allg.Einstellungen"), 1920, 0, 2055, 615);
    auto* command3d33 = knopf("Command3D33", QStringLiteral("&Spez.Einstellungen"), 3960, 0, 1935, 615);
    auto* befehl5 = knopf("befehl5", QString(), 5880, 0, 975, 615);
    // knopf makes its buttons children of the window; these five move into the bar. findChild and
    // findChildren search all levels, so the key handling still reaches them there.
    for (QPushButton* k : {command3d1, command3d2, command3d4, command3d33, befehl5}) k->setParent(leiste);

    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setEditable(true);
    combo1_->setGeometry(px(1440), px(720), px(1095), px(315));

    // The two columns of list buttons: labels at 120 and 4320, buttons at 2640 and 6720.
    listenknopf("Label2", QStringLiteral("Kontoauszug"), "Command3D3", 120, 720, RECHT_KONTOAUSZUG,
                &Form4a::kontoauszug);
    listenknopf("Label3", QStringLiteral("alle Konten"), "Command3D11", 120, 1080, RECHT_KONTOAUSZUG,
                &Form4a::alle_konten);
    listenknopf("Label4", QStringLiteral("Saldenliste"), "Command3D12", 120, 1440, RECHT_SALDENLISTE,
                &Form4a::saldenliste);
    listenknopf("Label5", QStringLiteral("Journal"), "Command3D7", 120, 1800, RECHT_AUSWERTUNGEN, &Form4a::journal);
    listenknopf("Label6", QStringLiteral("Kontenplan"), "Command3D9", 120, 2160, RECHT_KONTENPLAN, &Form4a::kontenplan);
    listenknopf("Label1", QStringLiteral("Termine"), "Command3D19", 120, 2520, RECHT_TERMINE, &Form4a::termine);
    listenknopf("Label7", QStringLiteral("AFA-Liste"), "Command3D22", 120, 2880, RECHT_AUSWERTUNGEN, &Form4a::afaliste);
    // A null action leaves the button without a connection, so the right given here is not used.
    listenknopf("Label8", QStringLiteral("Budget-Planung"), "Command3D25", 120, 3240, OHNE_RECHT, nullptr);
    listenknopf("Label12", QStringLiteral("Dauerbuchungen"), "Command3D28", 4320, 720, OHNE_RECHT,
                &Form4a::nicht_vorhanden);
    listenknopf("Label13", QStringLiteral("Vorbuchungen"), "Command3D31", 4320, 1080, RECHT_AUSWERTUNGEN,
                &Form4a::vorbuchungen);
    listenknopf("Label14", QStringLiteral("Zwischenbilanz"), "Command5", 4320, 1440, RECHT_SCHLUSSBILANZ,
                &Form4a::zwischenbilanz);
    listenknopf("Label15", QString::fromUtf8("Jahresabschluß"), "command2", 4320, 1800, RECHT_SCHLUSSBILANZ,
                &Form4a::jahresabschluss);
    listenknopf("Label16", QString::fromUtf8("Steuersätze"), "Command3D40", 4320, 2160, OHNE_RECHT, nullptr);
    listenknopf("Label17", QStringLiteral("Bilanzgliederung"), "Command3D43", 4320, 2520, RECHT_BILANZGLIEDERUNG,
                &Form4a::bilanzgliederung);
    listenknopf("Label18", QStringLiteral("OP Debitoren"), "Command3D46", 4320, 2880, RECHT_AUSWERTUNGEN,
                &Form4a::op_debitoren);
    listenknopf("Label22", QStringLiteral("OP Kreditoren"), "Command3D49", 4320, 3240, RECHT_AUSWERTUNGEN,
                &Form4a::op_kreditoren);
    // The lists of the month closing, on a row of their own.
    listenknopf("Label_Monatsaufstellung", QStringLiteral("Monatsaufstellung"), "Command_Monatsaufstellung", 120, 3600,
                RECHT_AUSWERTUNGEN, &Form4a::monatsaufstellung);
    listenknopf("Label_Gesamtuebersicht", QString::fromUtf8("Gesamt-Übersicht"), "Command_Gesamtuebersicht", 4320, 3600,
                RECHT_AUSWERTUNGEN, &Form4a::gesamtuebersicht);
    // listenknopf hands nothing back, so the two buttons are looked up by object name. The names
    // must match those given above, because the pointers are used without a test further down.
    command5_ = findChild<QPushButton*>(QStringLiteral("Command5"));
    command2_ = findChild<QPushButton*>(QStringLiteral("command2"));

    // The tool bar opens the settings windows (the settings right).
    const auto fenster = [this](QPushButton* k, const char* name) {
        // The name is captured by value because the click comes long after the constructor has
        // ended; the string literals passed in live as long as the program. The right is tested at
        // the click, not while the window is built.
        connect(k, &QPushButton::clicked, this, [name] {
            if (recht_pruefen(RECHT_EINSTELLUNGEN)) fenster_zeigen(QLatin1String(name));
        });
    };
    // Leaving the menu needs no right, unlike the other four buttons of the bar.
    connect(command3d1, &QPushButton::clicked, this, &QWidget::close);
    fenster(command3d2, "Form37");
    fenster(command3d4, "Form81a");
    fenster(command3d33, "Form81");
    fenster(befehl5, "Form106");
    grundlage::statushilfe_anbinden(befehl5, QStringLiteral("Es kann ein Briefkopf eingestellt werden ..."),
                                    QStringLiteral("Briefkopf"));
    grundlage::statushilfe_anbinden(command3d2,
                                    QStringLiteral("Hier können Sie allgemeine Druck-Parameter einstellen ..."),
                                    QStringLiteral("Druckereinrichtung"));
    grundlage::statushilfe_anbinden(
        command3d33,
        QStringLiteral("Hier können Sie Formularabhängige Einstellungen vornehmen (Kontoauszug, "
                       "Saldenliste, ...) ..."),
        QString());
    grundlage::statushilfe_anbinden(command3d1, QStringLiteral("Druckmenue verlassen ..."), QString());
    grundlage::statuszeile_leeren_anbinden(this);

    // Loading.
    grundlage::fenster_positionieren(this, 0, -1);
    grundlage::knopf_einkleiden(command3d33, QStringLiteral("i_nichts"), command3d33->text());
    grundlage::knopf_einkleiden(command3d4, QStringLiteral("i_nichts"), command3d4->text());
    grundlage::knopf_einkleiden(command3d1, QStringLiteral("i_abbrec"), QStringLiteral("Abbrechen"));
    grundlage::knopf_einkleiden(command3d2, QStringLiteral("i_parame"), QStringLiteral("Parameter"));
    grundlage::knopf_einkleiden(befehl5, QStringLiteral("i_brief"), QStringLiteral("Briefkopf"));
    // Just one of the two balance sheet buttons is shown: with Jahresstatus 0 the interim balance,
    // with any other value the year-end closing. The choice is made once, when the window is
    // built.
    command2_->setVisible(Jahresstatus != 0);
    command5_->setVisible(Jahresstatus == 0);
    // The box is filled once, in class and slot order, and takes only slots that hold an account.
    // Note the order of the arguments: the table is indexed by class first, while kontotext_bilden
    // takes the slot first.
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot)
            if (Kontentabelle[size_t(klasse)][size_t(slot)].ist_konto())
                combo1_->addItem(kontotext_bilden(slot, klasse));
    // Qt makes the first entry current when it is added to an empty box. Clearing the choice
    // empties the text as well, so that kontoauszug can tell that no account was chosen.
    combo1_->setCurrentIndex(-1);
    combo1_->installEventFilter(this);
    // The window sees Esc, F2 and F3 before its controls.
    installEventFilter(this);
    // Has to come after the last control is created, since a control added later would not be
    // covered. The account box gets the filter a second time here, which does no harm: Qt moves a
    // repeated filter to the front instead of calling it twice.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Takes its measures in twips and makes the button a child of the window, which owns it. The
// object name matters, because buttons are later found by it.
QPushButton* Form4a::knopf(const char* name, const QString& text, int links, int oben, int breite, int hoehe) {
    auto* k = new QPushButton(text, this);
    k->setObjectName(QLatin1String(name));
    k->setAutoDefault(false);
    k->setGeometry(px(links), px(oben), px(breite), px(hoehe));
    return k;
}

// Creates one row: the label, its button and the connection to the action. The label's left edge
// picks the button column: "Journal" at 120 gets its button at 2640, "OP Debitoren" at 4320 gets
// it at 6720.
void Form4a::listenknopf(const char* label, const QString& text, const char* name, int links, int oben, int recht,
                         void (Form4a::*aktion)()) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QLatin1String(label));
    l->setGeometry(px(links), px(oben), px(2400), px(255));
    // The buttons stand in two columns of their own, at 2640 and 6720.
    QPushButton* k = knopf(name, QStringLiteral("Drucken"), links < 4320 ? 2640 : 6720, oben, 975, 255);
    if (!aktion) return;  // "Budget-Planung" and "Steuersätze" have no list
    // The right is asked at each click, so a button stays enabled for a user without the right,
    // who then gets the refusal.
    connect(k, &QPushButton::clicked, this, [this, recht, aktion] {
        if (recht_pruefen(recht)) (this->*aktion)();
    });
}

// Receives the events of the window and its controls before they do. Returning true swallows the
// event; the focus message for the account box only sets the status line and lets the event go on.
bool Form4a::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == combo1_ && ereignis->type() == QEvent::FocusIn)
        statuszeile_setzen(QStringLiteral("Konto für die Ansicht anwählen, ..."), QStringLiteral("Konto"));
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        const char* name = taste == Qt::Key_Escape ? "Command3D1"
                           : taste == Qt::Key_F2   ? "Command3D2"
                           : taste == Qt::Key_F3   ? "Command3D33"
                                                   : nullptr;
        if (name) {
            // Pressing the button instead of opening the window directly keeps one path, so F2 and
            // F3 pass the same test of rights as the mouse. The names must exist as object names,
            // for the result of the search is used at once.
            findChild<QPushButton*>(QLatin1String(name))->click();
            return true;
        }
    }
    return QWidget::eventFilter(ziel, ereignis);
}

void Form4a::kontoauszug() {
    // The account is taken from the box text at a width of 5, so a chosen entry and a typed number
    // go through the same checks.
    QString konto = text_fest(combo1_->currentText(), 5);
    if (trimmen(konto).isEmpty()) {
        meldung_zeigen(QString::fromUtf8("Bitte ein Konto auswählen !"), MB_INFORMATION, QStringLiteral("Drucken"));
        return;
    }
    // A failed check ends here, before the month and the target are asked.
    if (!konto_pruefen(konto)) return;
    const int16_t monat = konten::monat_waehlen();
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck eines Kontoauszuges ..."));
    kontoauszug_drucken(ziel, konto, KONTOAUSZUG_DRUCKMENUE, monat);
}

// Prints straight to the printer and asks for no target, which is why the question warns that
// there is no preview. The month is asked once and holds for the whole run.
void Form4a::alle_konten() {
    const int16_t monat = konten::monat_waehlen();
    const int antwort = meldung_zeigen(QString::fromUtf8("Wollen Sie wirklich alle Konten auf dem Drucker ausgeben ? "
                                                         "Bedenken Sie, daß es hierzu keine Seitenansicht gibt !"),
                                       MB_JANEIN + MB_FRAGE, QStringLiteral("Alle Ausdrucken"));
    // Only a clear yes goes on; any other answer drops the month already chosen.
    if (antwort != ANTWORT_JA) return;
    // One printer document per account, in class and slot order.
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = Kontentabelle[size_t(klasse)][size_t(slot)];
            if (k.ist_konto()) kontoauszug_drucken(ZIEL_DRUCKER, k.Nummer, KONTOAUSZUG_DRUCKMENUE, monat);
        }
}

void Form4a::saldenliste() {
    // A false answer cancels the list. The chosen range is not passed on as an argument.
    if (!buchen::klassenbereich_abfragen(this)) return;
    saldenliste_ausgeben();
}

void Form4a::journal() { journal_drucken(druckziel_waehlen(QStringLiteral("Ausdruck des Journales ..."))); }

void Form4a::kontenplan() {
    // The stored limits become the starting values of the prompt. They are doubles and are held to
    // 0 to 9 before the conversion, so a stored 12 becomes 9 and a stored -1 becomes 0, and no
    // value can overflow 16 bits.
    druckklasse_von = ganzzahl16(std::clamp(DruckLayout.FO_KP_VON, 0.0, 9.0));
    druckklasse_bis = ganzzahl16(std::clamp(DruckLayout.FO_KP_BIS, 0.0, 9.0));
    if (!buchen::klassenbereich_abfragen(this)) return;
    // -1 is what the layout window stores for its ticked "einf. Liste" box; any other value gives
    // the long plan.
    if (DruckLayout.FO_KP_LISTE == -1) {
        kontenplan_kurz_drucken(druckziel_waehlen(QStringLiteral("Ausdruck des Kurz-Kontenplanes ...")));
        return;
    }
    // The range is read back from the globals after the prompt. Each class is a print of its own
    // and asks for its target: 3 to 5 asks three times, and a start above the end prints nothing.
    for (int klasse = druckklasse_von; klasse <= druckklasse_bis; ++klasse)
        kontenplan_lang_drucken(druckziel_waehlen(QStringLiteral("Ausdruck des Lang-Kontenplanes ...")), klasse);
}

void Form4a::vorbuchungen() {
    vorbuchungsliste_drucken(druckziel_waehlen(QStringLiteral("Ausdruck der Vorbuchungen ...")));
}

void Form4a::termine() { terminliste_drucken(druckziel_waehlen(QStringLiteral("Ausdruck der Termine ..."))); }

void Form4a::afaliste() { afaliste_drucken(druckziel_waehlen(QStringLiteral("Ausdruck der AFA-Liste ..."))); }

void Form4a::monatsaufstellung() { monatsaufstellung_des_jahres_drucken(); }

void Form4a::gesamtuebersicht() { gesamtuebersicht_des_jahres_drucken(); }

// The interim balance sheet as the interim balance window last computed or loaded it.
void Form4a::zwischenbilanz() {
    // The last argument picks the sheet: 1 here, 0 for the year-end closing.
    bilanz_drucken(druckziel_waehlen(QStringLiteral("Ausdruck der Zwischenbilanz ...")), 1);
}

void Form4a::jahresabschluss() {
    bilanz_drucken(druckziel_waehlen(QString::fromUtf8("Ausdruck des Jahresabschlusses ...")), 0);
}

void Form4a::bilanzgliederung() {
    bilanzgliederung_drucken(druckziel_waehlen(QStringLiteral("Ausdruck der Bilanzgliederung ...")));
}

void Form4a::op_debitoren() {
    // The items count from 1, so the index of the last debtor is also the number of items; 0
    // prints no item.
    opliste_drucken(druckziel_waehlen(QStringLiteral("Ausdruck der Debitoren ...")), 0, Debitoren_Letzter);
}

void Form4a::op_kreditoren() {
    opliste_drucken(druckziel_waehlen(QStringLiteral("Ausdruck der Kreditoren ...")), 1, Kreditoren_Letzter);
}

// The lists of the balance sheets and the standing bookings are not part
// of this program yet.
void Form4a::nicht_vorhanden() { funktion_fehlt_anzeigen(); }

}  // namespace listen
