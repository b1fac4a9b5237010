/*
 * Takes the details of a new account, has konto_anlegen() create it and shows how that ended. The
 * choice in the two type lists is not read from the lists: art_klick() writes it to a file-wide
 * array that outlives the window, and anlegen() reads it from there. The two account boxes share
 * one list of numbers, which has to be refilled together with them. After a creation the rest of
 * the program is told by signal, and the entry boxes are cleared for the next account. Leaving
 * passes through a question in done(), whose answer decides whether the window closes.
 */
#include "accounts/windows/Form13.h"

#include "accounts/jahresdienste.h"
#include "accounts/kontenarten.h"
#include "accounts/konto_neu.h"
#include "accounts/kontoauswahl.h"
#include "accounts/nachbardienste.h"
#include "accounts/windows/Form109.h"
#include "accounts/windows/kontenfensterkit.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/kontodienste.h"
#include "foundation/benachrichtigung.h"
#include "foundation/globale.h"
#include "foundation/windows/gitter.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace konten {

namespace {
// The type lines last clicked, kept for the whole program run.
int16_t neukonto_art_zeile[2] = {0, 0};
QPointer<Form13> offenes_form13;
}  // namespace

void Form13::zeigen(bool modal) {
    Form13* f = einzelfenster(offenes_form13);
    if (!modal) {
        nach_vorn(f);
        return;
    }
    // Qt takes up a change of modality only when a window is shown anew, so a window already open
    // is hidden before exec() makes it modal.
    if (f->isVisible()) f->hide();
    ModalerDialog = -1;
    f->exec();
    ModalerDialog = 0;
}

// Unlike Form109 and Form120 the constructor does not set WA_DeleteOnClose, so the window and its
// entries can be shown again after closing.
Form13::Form13(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Neues Konto anlegen"));
    auto* aufbau = new QVBoxLayout(this);
    // Filled by kontenleiste_anlegen() and used by position from k[0] to k[3], so the order of the
    // buttons below and the connections must change together.
    QList<QPushButton*> k;
    QWidget* leiste = kontenleiste_anlegen(this,
                                           {{"befehl1", "i_anlege", QStringLiteral("Anlegen")},
                                            {"befehl2", "i_kont_p", QStringLiteral("Konten-Pl.")},
                                            {"befehl3", "i_loesch", QStringLiteral("Löschen")},
                                            {"befehl4", "i_ok", QStringLiteral("OK")}},
                                           k);
    SSCheck1 = new QCheckBox(QStringLiteral("Kontenplan nach Eingabe updaten"), leiste);
    SSCheck1->setObjectName(QStringLiteral("SSCheck1"));
    SSCheck2 = new QCheckBox(QStringLiteral("Unterkontenliste updaten"), leiste);
    SSCheck2->setObjectName(QStringLiteral("SSCheck2"));
    leiste->layout()->addWidget(SSCheck1);
    leiste->layout()->addWidget(SSCheck2);
    aufbau->addWidget(leiste);
    grundlage::statushilfe_anbinden(k[0], QStringLiteral("Das neue Konto wird mit den u. g. Angaben neu angelegt ..."),
                                    QStringLiteral("Anlegen"));
    grundlage::statushilfe_anbinden(k[1], QStringLiteral("Der bisherige Kontenplan wird angezeigt ..."),
                                    QStringLiteral("Kontenplan"));
    grundlage::statushilfe_anbinden(k[2], QStringLiteral("Die Textfelder werden gelöscht ..."),
                                    QStringLiteral("Löschen"));
    grundlage::statushilfe_anbinden(k[3], QStringLiteral("Es wird kein neues Konto angelegt ..."), QString());
    connect(k[0], &QPushButton::clicked, this, [this] { anlegen(); });
    connect(k[1], &QPushButton::clicked, this, [] { Form109::zeigen(); });
    connect(k[2], &QPushButton::clicked, this, [this] { felder_leeren(); });
    connect(k[3], &QPushButton::clicked, this, [this] { reject(); });

    auto* r = new QGridLayout;
    Text1 = grundlage::eingabefeld(this, QStringLiteral("Text1"), 5);
    Text2 = grundlage::eingabefeld(this, QStringLiteral("Text2"), 5);
    Text3 = grundlage::eingabefeld(this, QStringLiteral("Text3"), 40);
    Text4 = grundlage::eingabefeld(this, QStringLiteral("Text4"), 40);
    Text5 = grundlage::eingabefeld(this, QStringLiteral("Text5"), 40);
    Text10 = grundlage::eingabefeld(this, QStringLiteral("Text10"), 1);
    // The class is a whole number read by the one reader: "2,5" or a letter is refused in words
    // beside the box, typed or pasted alike (the box cuts nothing).
    grundlage::zahlbox_einrichten(Text10, ganzzahlregel(QStringLiteral("Die Klasse"), 0, KLASSEN - 1));
    Text6 = grundlage::eingabefeld(this, QStringLiteral("Text6"), 40);
    r->addWidget(new QLabel(QStringLiteral("Konto-Nr.:"), this), 0, 0);
    r->addWidget(Text1, 0, 1);
    r->addWidget(new QLabel(QStringLiteral("Kurzzeichen"), this), 0, 2);
    r->addWidget(Text2, 0, 3);
    r->addWidget(new QLabel(QStringLiteral("Konten- Klasse"), this), 0, 4);
    r->addWidget(Text10, 0, 5);
    r->addWidget(new QLabel(QStringLiteral("Konten- Bezeichnung"), this), 1, 0);
    r->addWidget(Text3, 1, 1, 1, 5);
    r->addWidget(Text4, 2, 1, 1, 5);
    r->addWidget(Text5, 3, 1, 1, 5);
    Bezeichnung5 = new QLabel(QStringLiteral("Konto existiert bereits !"), this);
    Bezeichnung5->setObjectName(QStringLiteral("Bezeichnung5"));
    Bezeichnung5->setStyleSheet(QStringLiteral("color: yellow; background: blue; font: bold 12pt \"Times New Roman\""));
    Bezeichnung5->hide();
    r->addWidget(Bezeichnung5, 4, 0, 1, 6);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    r->addWidget(new QLabel(QStringLiteral("einfache Gliederung"), this), 5, 0, 1, 3);
    r->addWidget(new QLabel(QStringLiteral("komplexe Gliederung"), this), 5, 3, 1, 3);
    r->addWidget(List1, 6, 0, 1, 3);
    r->addWidget(List2, 6, 3, 1, 3);
    Text7 = new QPlainTextEdit(this);
    Text7->setObjectName(QStringLiteral("Text7"));
    r->addWidget(Text7, 7, 0, 1, 6);
    Check1 = new QCheckBox(QStringLiteral("Steuerabzug durchführen"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    r->addWidget(Check1, 8, 0, 1, 2);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    r->addWidget(new QLabel(QStringLiteral("Umsatzsteuerkennung"), this), 9, 0);
    r->addWidget(Combo2, 9, 1, 1, 3);
    auto* spalten = new QButtonGroup(this);
    auto* spalte1 = new QRadioButton(QStringLiteral("Spalte 1"), this);
    spalte1->setObjectName(grundlage::feldname("Option_spalte", 0));
    spalte2_ = new QRadioButton(QStringLiteral("Spalte2"), this);
    spalte2_->setObjectName(grundlage::feldname("Option_spalte", 1));
    spalten->addButton(spalte1, 0);
    spalten->addButton(spalte2_, 1);
    spalte1->setChecked(true);
    r->addWidget(spalte1, 9, 4);
    r->addWidget(spalte2_, 9, 5);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    r->addWidget(new QLabel(QStringLiteral("Erlös- berichtigung"), this), 10, 0);
    r->addWidget(Combo1, 10, 1);
    r->addWidget(Label4, 10, 2, 1, 4);
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->setEditable(true);
    r->addWidget(new QLabel(QStringLiteral("Unterkonto von:"), this), 11, 0);
    r->addWidget(Combo3, 11, 1);
    auto* command1 = new QPushButton(QStringLiteral("A"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setAutoDefault(false);
    r->addWidget(new QLabel(QStringLiteral("Debitoren/Kreditoren-Adresse"), this), 12, 0);
    r->addWidget(Text6, 12, 1, 1, 4);
    r->addWidget(command1, 12, 5);
    auto* label7 = new QLabel(QStringLiteral("letzte Eingabe"), this);
    label7->setObjectName(QStringLiteral("Label7"));
    Label8 = new QLabel(this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label9 = new QLabel(this);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label10 = new QLabel(this);
    Label10->setObjectName(QStringLiteral("Label10"));
    r->addWidget(label7, 13, 0);
    r->addWidget(Label8, 13, 1);
    r->addWidget(Label9, 13, 2);
    r->addWidget(Label10, 13, 3, 1, 3);
    aufbau->addLayout(r);

    const QString fokus[] = {
        QStringLiteral("Geben Sie hier die neue nummerische Kontonummer an (-5 Stellen) ..."),
        QStringLiteral("Geben Sie hier ein Kurzzeichen für dieses Konto an ..."),
        QStringLiteral("1. Textzeile für dieses Konto ..."),
        QStringLiteral("2. Textzeile für dieses Konto ..."),
        QStringLiteral("3. Textzeile für dieses Konto ..."),
        QStringLiteral("Geben Sie hier die Kontenklasse für das Konto an (wird normal vorgegeben)...")};
    // Same order as the texts in fokus, which are paired by index. eventFilter() reads the text
    // back from the property.
    QLineEdit* felder[] = {Text1, Text2, Text3, Text4, Text5, Text10};
    for (int i = 0; i < 6; ++i) {
        felder[i]->setProperty("fokustext", fokus[i]);
        felder[i]->installEventFilter(this);
    }
    // currentRowChanged also fires for the keyboard and for setCurrentRow(), and with -1 when no
    // row is current, which art_klick() ignores.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int z) { art_klick(0, z); });
    connect(List2, &QListWidget::currentRowChanged, this, [this](int z) { art_klick(1, z); });
    connect(Combo1, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { Label4->setText(kontoname_zur_eingabe(text)); });
    connect(command1, &QPushButton::clicked, this, [this] { adresse_holen(); });
    Combo1->installEventFilter(this);

    // Loading.
    grundlage::fenster_positionieren(this, 1, -1);
    strukturlisten_fuellen(List1, List2);
    // Restores the types chosen last, in this window or an earlier one. List2 comes second, so
    // when both lines are found Text7 ends up with the text for List2.
    for (int s = 0; s < 2; ++s) {
        const int16_t gemerkt = neukonto_art_zeile[s];
        if (gemerkt <= Gliederungen.gliederung[static_cast<size_t>(s)].letzte_zeile) {
            (s == 0 ? List1 : List2)->setCurrentRow(gemerkt);
            // setCurrentRow() sends no signal when the row is current already, so the description
            // is filled in directly.
            art_klick(s, gemerkt);
        }
    }
    Check1->setChecked(false);
    kontolisten_fuellen();
    ustliste_fuellen(Combo2, false);
    Combo2->setCurrentIndex(0);
}

// Box entries and kontonummern_ are filled in one call so that they stay in step:
// neukonto_gewaehlt() reads entry i as number i - 1.
void Form13::kontolisten_fuellen() {
    kontenboxen_fuellen(Combo1, Combo3, QStringLiteral("- keine Zuordnung"), kontonummern_);
}

// struktur is 0 for List1 and 1 for List2. Text7 is shared, so it shows the line chosen last in
// either list. An unknown or negative line leaves both the remembered type and Text7 unchanged.
void Form13::art_klick(int struktur, int zeile) {
    const KontenartSatz* z = Gliederungen.gliederung[static_cast<size_t>(struktur)].zeile(zeile);
    if (!z || zeile < 0) return;
    neukonto_art_zeile[struktur] = static_cast<int16_t>(zeile);
    Text7->setPlainText(trimmen(z->TEXT) + QLatin1Char('\r') + trimmen(z->INFO));
}

void Form13::adresse_holen() {
    // A cancelled pick leaves Text6 as it was.
    if (const auto a = adresse_auswaehlen()) grundlage::begrenzt_setzen(Text6, a->Schluessel);
}

namespace {
// The number of the chosen entry of an account list (entry 0 and typed texts: blank).
QString neukonto_gewaehlt(const QComboBox* box, const QStringList& nummern) {
    const int i = box->currentIndex();
    // The boxes can be typed in, and typing alone does not move currentIndex(). Without the text
    // comparison a typed text would count as the entry chosen before it.
    if (i < 1 || box->currentText() != box->itemText(i)) return QString(5, QLatin1Char(' '));
    // Entry 0 has no number, hence the shift: entry 3 gives nummern[2]. An index past the end
    // gives five blanks as well.
    return nummern.value(i - 1, QString(5, QLatin1Char(' ')));
}
}  // namespace

// Creates the account from the boxes and returns true only when that worked; after the other
// results Text1 to Text5 and Text10 keep their contents for correction.
bool Form13::anlegen() {
    // Has to come before warten_beginnen(): this return would otherwise skip warten_beenden(). It
    // also comes before the class is read from Text10 below.
    if (!grundlage::zahlboxen_genommen({Text10})) return false;
    warten_beginnen();
    NeuesKonto e;
    e.Nummer = Text1->text();
    e.Kurzzeichen = Text2->text();
    e.Namen1 = Text3->text();
    e.Namen2 = Text4->text();
    e.Namen3 = Text5->text();
    e.Klasse = static_cast<int>(grundlage::zahlbox_lesen(Text10).wert);
    e.Art1 = neukonto_art_zeile[0];
    e.Art3 = neukonto_art_zeile[1];
    e.Steuer = Check1->isChecked();
    e.Unterkonto = neukonto_gewaehlt(Combo3, kontonummern_);
    e.Erloeskonto = neukonto_gewaehlt(Combo1, kontonummern_);
    // The position in Combo2 is used directly as the line number, so its entries must stand in
    // line order from 0; no entry (-1) counts as 0.
    e.UstZeilennummer = static_cast<int16_t>(qMax(0, Combo2->currentIndex()));
    e.UstSpalte = spalte2_->isChecked() ? 1 : 0;
    e.Adressschluessel = Text6->text();
    int klasse = 0, slot = 0;
    const Anlegeergebnis r = konto_anlegen(e, klasse, slot);
    // For a duplicate the notice is shown and the cursor goes to the box concerned: Text1 for the
    // number, Text2 for the short code. For an invalid number or short code the notice stays as it
    // was; for the other results it is hidden.
    if (r == Anlegeergebnis::nummer_vorhanden || r == Anlegeergebnis::kurzzeichen_vorhanden) {
        Bezeichnung5->show();
        (r == Anlegeergebnis::nummer_vorhanden ? Text1 : Text2)->setFocus();
    } else if (r != Anlegeergebnis::nummer_ungueltig && r != Anlegeergebnis::kurzzeichen_ungueltig) {
        Bezeichnung5->hide();
    }
    if (r == Anlegeergebnis::angelegt) {
        const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
        // The boxes can be cleared before the labels are set because the labels are filled from
        // the stored record and not from the boxes.
        felder_leeren();
        Label8->setText(k.Nummer);
        Label9->setText(k.Kurzzeichen);
        Label10->setText(k.Namen1);
        // The chart changed: the main window's account box takes the new account.
        emit benachrichtigung().stammdaten_geaendert(Stammdatenart::konten, k.Nummer.trimmed());
        Text1->setFocus();
        if (SSCheck1->isChecked()) emit kontenplananzeige().neu_zeichnen();
    } else if (r == Anlegeergebnis::klasse_voll) {
        Text1->setFocus();
    }
    // Runs after the two chosen numbers were copied into e, since a refill may change
    // kontonummern_. It is not tied to success: of the results, only nummer_ungueltig skips it.
    if (SSCheck2->isChecked() && r != Anlegeergebnis::nummer_ungueltig) kontolisten_fuellen();
    warten_beenden();
    return r == Anlegeergebnis::angelegt;
}

// Leaves the type lines, VAT line and column, tax box, account boxes and address key alone, so
// similar accounts can be entered in a row without choosing them again.
void Form13::felder_leeren() {
    for (QLineEdit* f : {Text1, Text2, Text3, Text4, Text5, Text10}) f->clear();
}

// reject() ends here, so OK, Escape and the close box all lead to the question. Returning without
// QDialog::done() keeps the window open, and a running exec() goes on.
void Form13::done(int ergebnis) {
    // "OK" asks first; Yes hides the window, which stays loaded with its lists.
    if (frage_zeigen(QStringLiteral("Wollen Sie keine weiteren Konten mehr anlegen ? (Nein = noch anlegen)"),
                     MB_JANEIN + MB_FRAGE, QStringLiteral("Anlegen")) != ANTWORT_JA)
        return;
    QDialog::done(ergebnis);
}

// The signal goes out before QDialog::closeEvent(), and so before the question in done(); it is
// sent even if the user then answers No.
void Form13::closeEvent(QCloseEvent* ereignis) {
    emit benachrichtigung().stammdaten_geaendert(Stammdatenart::konten, QString());
    QDialog::closeEvent(ereignis);
}

bool Form13::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == Combo1 && ereignis->type() == QEvent::FocusOut) funktion_fehlt_anzeigen();
    auto* feld = qobject_cast<QLineEdit*>(ziel);
    if (!feld) return QDialog::eventFilter(ziel, ereignis);
    if (ereignis->type() == QEvent::FocusIn) {
        statuszeile_setzen(feld->property("fokustext").toString(), QString());
    } else if (ereignis->type() == QEvent::FocusOut) {
        statuszeile_setzen(QString(), QString());
        // The class follows the first character of the number: "8400" gives "8". This overwrites a
        // class typed earlier whenever Text1 loses the focus.
        if (feld == Text1) Text10->setText(Text1->text().left(1));
    } else if (ereignis->type() == QEvent::KeyRelease) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        const bool weiter = taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Down;
        // The order in which Return, Enter and Down go forward and Up goes back. Text10 comes
        // last, though it stands in the same row as Text1.
        QLineEdit* folge[] = {Text1, Text2, Text3, Text4, Text5, Text10};
        const int i = static_cast<int>(std::find(std::begin(folge), std::end(folge), feld) - std::begin(folge));
        if (weiter) {
            if (feld == Text1) {
                Text10->setText(Text1->text().left(1));
                // With an empty or blank number the forward keys do not leave Text1.
                if (trimmen(Text1->text()).isEmpty()) return false;
            }
            // From Text5 (i = 4) it goes on to Text10, and from Text10 (i = 5) to the Anlegen
            // button, which is found by its object name.
            if (i < 5)
                folge[i + 1]->setFocus();
            else
                findChild<QPushButton*>(QStringLiteral("befehl1"))->setFocus();
        } else if (taste == Qt::Key_Up && i > 0) {
            folge[i - 1]->setFocus();
        }
    }
    return QDialog::eventFilter(ziel, ereignis);
}

// F2, F3 and F4 do the same as the first three buttons. Escape is handled here and not by QDialog,
// but also ends in reject() and so in the question of done(). The result of anlegen() is not
// needed, as the window itself shows the outcome.
void Form13::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Escape: reject(); return;
    case Qt::Key_F2: anlegen(); return;
    case Qt::Key_F3: Form109::zeigen(); return;
    case Qt::Key_F4: felder_leeren(); return;
    default: QDialog::keyPressEvent(ereignis);
    }
}

}  // namespace konten
