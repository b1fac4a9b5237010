/*
 * Edits the list of booking templates: choosing a row of List1 loads it into the fields, and the
 * buttons or F-keys insert, change or delete entries. felder gathers the input, the vorbuchung_
 * functions apply it, and angewandt decides whether the step went through or another workstation
 * got there first. After a successful step the list is refilled, the selection in wahl_ ends and
 * geaendert notes whether changes are still held back. These reach the file or are dropped in
 * closeEvent, depending on the user's answer. The rows from 1 on match the indexes of
 * Vorbuchungsliste; row 0 is not an entry that can be changed or deleted.
 */
#include "booking/windows/Form28.h"

#include "booking/vorbuchungsliste_druck.h"
#include "books/buchen.h"
#include "books/kontodienste.h"
#include "books/nebendateien.h"
#include "books/rechnungsimport.h"
#include "books/startwerte.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/steuerarten.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fremdaenderung.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace buchen {

namespace {
// The object name matters beyond this helper: eventFilter looks up the help text of a field by it.
QLineEdit* form28_textfeld(QWidget* eltern, const QString& name, int laenge) {
    auto* t = new QLineEdit(eltern);
    t->setObjectName(name);
    t->setMaxLength(laenge);
    return t;
}
}  // namespace

// Builds the button row, the list on the left and the two views on the right, connects them, and
// then fills account boxes and list. The filling comes last because it works on the finished
// controls.
Form28::Form28(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form28"));
    auto* aufbau = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    auto* leistenaufbau = grundlage::menueleiste_anlegen(this, aufbau, &leiste);
    // The table order is the order on screen, while nr is the index in befehl_: change is 4 and
    // delete is 3 although change stands first. Code that uses befehl_ must go by the number.
    const struct {
        int nr;
        const char* bild;
        const char* text;
    } knoepfe[] = {
        {1, "i_ok", "OK"},   {2, "i_hinzuf", "Hinzufüg."}, {4, "i_aender", "Ändern"}, {3, "i_loesch", "Löschen"},
        {5, "i_neu", "Neu"}, {6, "i_drucke", "Drucken"},   {7, nullptr, ""},          {8, nullptr, ""}};
    for (const auto& k : knoepfe) {
        const QString name = QStringLiteral("befehl%1").arg(k.nr);
        // Without a picture name a plain button is made; this applies to 7 and 8, which stay
        // hidden until the split view is shown.
        befehl_[size_t(k.nr)] =
            k.bild ? grundlage::dialogknopf(leiste, name, QString::fromLatin1(k.bild), QString::fromUtf8(k.text))
                   : new QPushButton(leiste);
        befehl_[size_t(k.nr)]->setObjectName(name);
        befehl_[size_t(k.nr)]->setAutoDefault(false);
        leistenaufbau->addWidget(befehl_[size_t(k.nr)]);
    }
    leistenaufbau->addStretch(1);
    befehl_[7]->hide();
    befehl_[8]->hide();
    // Closes through closeEvent, so the question about saving comes here as with any other close.
    connect(befehl_[1], &QPushButton::clicked, this, &QWidget::close);
    connect(befehl_[2], &QPushButton::clicked, this, [this] { hinzufuegen(); });
    connect(befehl_[4], &QPushButton::clicked, this, [this] { aendern(); });
    connect(befehl_[3], &QPushButton::clicked, this, [this] { loeschen(); });
    connect(befehl_[5], &QPushButton::clicked, this, [this] { neu(); });
    connect(befehl_[6], &QPushButton::clicked, this, [this] { drucken(); });
    grundlage::statushilfe_anbinden(befehl_[1], QStringLiteral("Es wird die Vorbuchen-Liste verlassen ..."), QString());
    grundlage::statushilfe_anbinden(befehl_[2],
                                    QStringLiteral("Hier fügen Sie neue Buchungsfälle in die Liste ein ..."),
                                    QStringLiteral("Hinzufügen"));
    grundlage::statushilfe_anbinden(befehl_[4], QStringLiteral("Bestehende Einträgungen werden geändert ..."),
                                    QStringLiteral("Ändern"));
    grundlage::statushilfe_anbinden(befehl_[3], QStringLiteral("Bestehende Eintragungen werden gelöscht ..."),
                                    QStringLiteral("Löschen"));
    grundlage::statushilfe_anbinden(befehl_[5],
                                    QStringLiteral("Die Datenfelder werden für eine neue Eingabe leer gemacht ..."),
                                    QStringLiteral("Neu"));
    grundlage::statuszeile_leeren_anbinden(this);

    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    auto* panel1 = new QLabel(QStringLiteral("Bezeichnung"), this);
    panel1->setObjectName(QStringLiteral("SSPanel1"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    links->addWidget(panel1);
    links->addWidget(List1, 1);
    mitte->addLayout(links, 1);
    // Just a click loads an entry; moving through the list with the arrow keys leaves the fields
    // as they are.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { eintrag_waehlen(List1->row(i)); });

    auto* rechts = new QVBoxLayout;
    auto* panel2 = new QLabel(QStringLiteral("Eingabefeld"), this);
    panel2->setObjectName(QStringLiteral("SSPanel2"));
    rechts->addWidget(panel2);

    // The single-booking view.
    Picture4 = new QWidget(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    auto* raster = new QGridLayout(Picture4);
    // The lengths limit what can be typed: 40 characters for the name, and 5 for the date, which
    // is exactly TT.MM.
    Text21 = form28_textfeld(Picture4, QStringLiteral("Text21"), 40);
    Text7 = form28_textfeld(Picture4, QStringLiteral("Text7"), 5);
    Kombi1 = grundlage::eingabebox(Picture4, QStringLiteral("Kombi1"));
    Kombi2 = grundlage::eingabebox(Picture4, QStringLiteral("Kombi2"));
    bezeichnung9 = new QLabel(Picture4);
    bezeichnung9->setObjectName(QStringLiteral("bezeichnung9"));
    bezeichnung10 = new QLabel(Picture4);
    bezeichnung10->setObjectName(QStringLiteral("bezeichnung10"));
    Text3 = form28_textfeld(Picture4, QStringLiteral("Text3"), 20);
    // Index 0 to 2 becomes Text4 to Text6, the names under which eventFilter keeps their help
    // texts.
    for (int i = 0; i < 3; ++i) texte_[size_t(i)] = form28_textfeld(Picture4, QStringLiteral("Text%1").arg(i + 4), 40);
    raster->addWidget(new QLabel(QStringLiteral("Bezeichnung"), Picture4), 0, 0);
    raster->addWidget(Text21, 0, 1, 1, 2);
    raster->addWidget(new QLabel(QStringLiteral("Datum"), Picture4), 1, 0);
    raster->addWidget(Text7, 1, 1);
    raster->addWidget(new QLabel(QStringLiteral("Konto Soll"), Picture4), 2, 0);
    raster->addWidget(Kombi1, 2, 1);
    raster->addWidget(bezeichnung9, 2, 2);
    raster->addWidget(new QLabel(QStringLiteral("Konto Haben"), Picture4), 3, 0);
    raster->addWidget(Kombi2, 3, 1);
    raster->addWidget(bezeichnung10, 3, 2);
    raster->addWidget(new QLabel(QStringLiteral("Betrag"), Picture4), 4, 0);
    raster->addWidget(Text3, 4, 1);
    raster->addWidget(new QLabel(QStringLiteral("Buchungstext"), Picture4), 5, 0);
    for (int i = 0; i < 3; ++i) raster->addWidget(texte_[size_t(i)], 5 + i, 1, 1, 2);
    auto* typ = new QGroupBox(QStringLiteral("Buchungstyp"), Picture4);
    auto* typaufbau = new QVBoxLayout(typ);
    // clicked is sent for the user's choice but not for setChecked. Code that sets a button itself
    // must therefore set buchungsart_ too, as felder_leeren and eintrag_waehlen do.
    for (int i = 0; i < 3; ++i) {
        option_[size_t(i)] = new QRadioButton(rechts_trimmen(Buchungsart[size_t(i)].Name.left(20)), typ);
        option_[size_t(i)]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        typaufbau->addWidget(option_[size_t(i)]);
        // The editor keeps its own kind: the booking window posts with the kind it shows.
        connect(option_[size_t(i)], &QRadioButton::clicked, this, [this, i] { buchungsart_ = int16_t(i); });
        grundlage::statushilfe_anbinden(
            option_[size_t(i)],
            QStringLiteral("Bestimmen Sie hier den Buchungstyp (für Statistiken: Monatsabschluß,...) ..."), QString());
    }
    raster->addWidget(typ, 8, 0, 1, 2);
    auto* steuer = new QVBoxLayout;
    steuer->addWidget(new QLabel(QStringLiteral("Mehrwert- steuertyp"), Picture4));
    List2 = new QListWidget(Picture4);
    List2->setObjectName(QStringLiteral("List2"));
    // The row number serves as the tax type: row 0 is "ohne", row i belongs to Steuerarten[i]. An
    // entry inserted in between would shift the value that felder takes from currentRow.
    List2->addItem(QStringLiteral("0-ohne"));
    // Refreshed before the loop reads the names, so the list is not built from older ones.
    steuerarten_auffrischen();
    for (int i = 1; i <= STEUERARTEN_MAX; ++i)
        List2->addItem(QString::number(i) + QLatin1Char('-') + trimmen(Steuerarten[size_t(i)].Text1));
    List2->setCurrentRow(0);
    steuer->addWidget(List2);
    raster->addLayout(steuer, 8, 2);
    auto* Command1 = new QPushButton(QStringLiteral("&Doppelbuchungen >>"), Picture4);
    Command1->setObjectName(QStringLiteral("Command1"));
    raster->addWidget(Command1, 9, 2);
    rechts->addWidget(Picture4);

    // The split view: no function yet beyond its notice.
    Picture3 = new QWidget(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    auto* split = new QVBoxLayout(Picture3);
    auto* Command2 = new QPushButton(QStringLiteral("<< &Einfachbuchungen"), Picture3);
    Command2->setObjectName(QStringLiteral("Command2"));
    split->addWidget(Command2);
    Picture3->hide();
    rechts->addWidget(Picture3);
    // The view changes first, so the notice appears over the split view; Command2 leads back.
    connect(Command1, &QPushButton::clicked, this, [this] {
        aufteilung_zeigen(false);
        funktion_fehlt_anzeigen();
    });
    connect(Command2, &QPushButton::clicked, this, [this] { aufteilung_zeigen(true); });
    mitte->addLayout(rechts, 2);
    aufbau->addLayout(mitte, 1);

    // Keys and help of the fields.
    for (QLineEdit* t : {Text21, Text7, Text3, texte_[0], texte_[1], texte_[2]}) grundlage::eingabetaste_anbinden(t);
    grundlage::komma_als_punkt(Text7);
    // The amount is kept to the cent: a third decimal is refused, never rounded away.
    grundlage::zahlbox_einrichten(Text3, grundlage::centregel());
    for (QWidget* w : std::initializer_list<QWidget*>{Text21, Text7, Text3, texte_[0], texte_[1], texte_[2], Kombi1,
                                                      Kombi2, List1, List2})
        w->installEventFilter(this);
    // Code that changes the text sets this off as well, so the account names follow when
    // eintrag_waehlen loads an entry.
    connect(Kombi1, &QComboBox::currentTextChanged, this, [this] { konto_zeigen(Kombi1, bezeichnung9); });
    connect(Kombi2, &QComboBox::currentTextChanged, this, [this] { konto_zeigen(Kombi2, bezeichnung10); });

    // Opening.
    grundlage::fenster_positionieren(this, 0, -1);
    setWindowTitle(QStringLiteral("Vorbuchen-Liste ") + Buchungsjahr);
    // The value indexes the three radio buttons, so anything outside 0 to 2 becomes 0; an
    // IST_B_ART of 3, for instance, opens with the first kind.
    buchungsart_ = IST_B_ART >= 0 && IST_B_ART <= 2 ? IST_B_ART : 0;
    option_[size_t(buchungsart_)]->setChecked(true);
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot)
            if (Kontentabelle[size_t(klasse)][size_t(slot)].ist_konto()) {
                // The argument order is slot, then class, the reverse of the indexes of
                // Kontentabelle.
                const QString text = kontotext_bilden(slot, klasse);
                Kombi1->addItem(text);
                Kombi2->addItem(text);
            }
    // A combo box makes its first item current when it is filled. Index -1 and the empty text undo
    // that, so the first account is not preset as debit and credit.
    Kombi1->setCurrentIndex(-1);
    Kombi2->setCurrentIndex(-1);
    Kombi1->setEditText(QString());
    Kombi2->setEditText(QString());
    liste_fuellen();
    // Insert and change appear once an entry is loaded or the focus leaves an account box or the
    // first text line. Until then F2 and F3 do nothing either, since keyPressEvent asks whether
    // the button is hidden.
    befehl_[2]->hide();
    befehl_[4]->hide();
}

// Collects the input as it stands, with no check of its own; the amount is tested beforehand with
// zahlboxen_genommen by the methods that store it. The kind comes from buchungsart_, not from the
// radio buttons, so the two have to be kept in step.
Vorbuchungsfelder Form28::felder() const {
    Vorbuchungsfelder f;
    f.Name = Text21->text();
    f.Datum = Text7->text();
    f.Soll = Kombi1->currentText();
    f.Haben = Kombi2->currentText();
    f.Betrag = grundlage::zahlbox_text(Text3);
    f.Text1 = texte_[0]->text();
    f.Text2 = texte_[1]->text();
    f.Text3 = texte_[2]->text();
    f.Buchungsart = buchungsart_;
    f.Steuerzeile = int16_t(List2->currentRow());
    return f;
}

// Rebuilds the rows from the list in memory. clear() also removes the current row, which is one
// reason why the selection is kept in wahl_ and not in List1.
void Form28::liste_fuellen() {
    List1->clear();
    List1->addItems(vorbuchungsliste_zeilen());
    update();
}

// Goes further than eingaben_leeren by resetting the booking kind too. The row chosen in List2
// stays in both cases.
void Form28::felder_leeren() {
    eingaben_leeren();
    option_[0]->setChecked(true);
    buchungsart_ = 0;
}

// Asks whether changes are still held back and does not simply mark the list as changed, so
// closeEvent puts no question when nothing is open.
void Form28::geaendert() { unveraendert_ = !vorbuchungen_offen(); }

// Tells the callers whether to go on. An empty result gives false without a message, an applied
// one gives true. In the remaining cases the user is informed, the list is rebuilt and the answer
// is false, which makes the caller stop before it clears the fields.
bool Form28::angewandt(const Vorlagenergebnis<VorbuchungSatz>& r) {
    if (!r) return false;
    if (r->angewandt()) return true;
    // Another workstation changed or deleted the template: what was typed stays, unless the user
    // asks for the template as stored.
    grundlage::fremde_aenderung_melden(r->ausgang, [this, &r] {
        // The entry is searched by its content, because its row may differ from the one chosen
        // before. The search starts at 1 and is bounded by the last used place as well as by the
        // size of the array. With several equal entries the last one ends up loaded.
        for (int i = 1; i <= Vorbuchungen_Letzter && i <= VORBUCHUNGEN_MAX; ++i)
            if (Vorbuchungsliste[size_t(i)] == *r->gespeichert) eintrag_waehlen(i);
    });
    // A deleted entry can no longer be the target of a change, so the selection is given up; the
    // typed fields stay.
    if (r->ausgang == Eintragsausgang::fremd_geloescht) wahl_.beenden();
    liste_fuellen();
    return false;
}

// Works on a copy of the text, so the field itself is not altered. Kontoposition is shared and is
// read straight after the successful check, before anything else can set it. When the check fails
// the label keeps what it showed.
void Form28::konto_zeigen(QComboBox* feld, QLabel* name) {
    QString text = feld->currentText();
    if (konto_pruefen(text))
        name->setText(text_fest(Kontentabelle[size_t(Kontoposition.Klasse)][size_t(Kontoposition.Slot)].Namen1, 40));
}

// Switches between the single view (true) and the split view (false). Buttons 2 to 6 belong to the
// first, 7 and 8 to the second, and button 1 remains in both. Hiding 2 to 6 also disables F2 to F6
// through the test in keyPressEvent.
void Form28::aufteilung_zeigen(bool einfach) {
    Picture3->setVisible(!einfach);
    Picture4->setVisible(einfach);
    for (int i = 2; i <= 6; ++i) befehl_[size_t(i)]->setVisible(einfach);
    befehl_[7]->setVisible(!einfach);
    befehl_[8]->setVisible(!einfach);
}

// Place of the chosen entry within 1 to count - 1; with four rows that is 1 to 3, as row 0 is left
// out.
int Form28::gewaehlt() { return wahl_.stelle(1, List1->count() - 1, vorbuchung_felder); }

// Loads a row into the fields. Rows outside the list are ignored, including the -1 that row()
// gives for an item it does not find. Row 0 fills the fields but ends the selection, so what is
// loaded from it does not count as an entry to be changed.
void Form28::eintrag_waehlen(int zeile) {
    if (zeile < 0 || zeile >= List1->count()) return;
    const Vorbuchungsfelder f = vorbuchung_felder(zeile);
    if (zeile >= 1)
        wahl_.waehlen(f);
    else
        wahl_.beenden();
    Text21->setText(f.Name);
    Kombi1->setEditText(f.Soll);
    Kombi2->setEditText(f.Haben);
    Text3->setText(f.Betrag);
    texte_[0]->setText(f.Text1);
    texte_[1]->setText(f.Text2);
    texte_[2]->setText(f.Text3);
    Text7->setText(f.Datum);
    // A kind outside 0 to 2 leaves the present choice, whereas a tax row outside the list falls
    // back to row 0 below.
    if (f.Buchungsart >= 0 && f.Buchungsart <= 2) {
        buchungsart_ = f.Buchungsart;
        option_[size_t(f.Buchungsart)]->setChecked(true);
    }
    List2->setCurrentRow(f.Steuerzeile >= 0 && f.Steuerzeile < List2->count() ? f.Steuerzeile : 0);
    befehl_[2]->show();
    befehl_[4]->show();
}

// Empties the typed fields alone. Booking kind and tax type stay, so after an insertion the next
// template starts with the same ones.
void Form28::eingaben_leeren() {
    for (QLineEdit* t : {Text21, Text3, texte_[0], texte_[1], texte_[2], Text7}) t->clear();
    Kombi1->setEditText(QString());
    Kombi2->setEditText(QString());
}

// An amount the number box does not accept stops the insertion before anything is stored. If
// vorbuchung_einfuegen returns no result, the typed text stays for correction while list and
// selection are still renewed. A conflict reported by angewandt returns early and leaves the
// fields alone too.
void Form28::hinzufuegen() {
    if (!grundlage::zahlboxen_genommen({Text3})) return;
    const Vorlagenergebnis<VorbuchungSatz> r = vorbuchung_einfuegen(felder());
    if (r && !angewandt(r)) return;
    if (r) eingaben_leeren();
    liste_fuellen();
    wahl_.beenden(List1);
    Text7->setFocus();
    geaendert();
}

// A place below 1 means there is no entry to change. The amount is tested next, and the fields are
// cleared last, once the change has gone through, so a refusal costs the user no typing.
void Form28::aendern() {
    const int platz = wahl_.zum_aendern(1, List1->count() - 1, vorbuchung_felder, Text21);
    if (platz < 1 || !grundlage::zahlboxen_genommen({Text3})) return;
    // A change with a required field empty is refused; the template stays as it was.
    if (!angewandt(vorbuchung_aendern(platz, felder()))) return;
    eingaben_leeren();
    liste_fuellen();
    wahl_.beenden(List1);
    Text7->setFocus();
    geaendert();
}

// The amount is not tested here because deletion does not use the fields. They are emptied
// together with the booking kind afterwards, since they may still show the deleted entry.
void Form28::loeschen() {
    const int platz = wahl_.zum_loeschen(1, List1->count() - 1, vorbuchung_felder);
    if (platz < 1) return;
    if (!angewandt(vorbuchung_entfernen(platz))) return;
    liste_fuellen();
    wahl_.beenden(List1);
    felder_leeren();
    geaendert();
}

// Ending the selection belongs to the clearing: otherwise the empty fields would still stand for
// the entry clicked before.
void Form28::neu() {
    felder_leeren();
    wahl_.beenden(List1);
}

// The output runs for either answer: yes passes -1 for the printer, any other answer passes 0.
void Form28::drucken() {
    const int antwort = meldung_zeigen(QStringLiteral("Soll die Ausgabe auf dem Drucker erfolgen ?"),
                                       MB_JANEIN + MB_FRAGE, QStringLiteral("Druckausgabe"));
    vorbuchungsliste_drucken(antwort == ANTWORT_JA ? -1 : 0);
}

// Provides the help texts, shows the insert and change buttons, and moves the focus by key. On the
// way down the path is Text21, Text7, Kombi1, Kombi2, Text3, the three text lines and then the
// insert button.
bool Form28::eventFilter(QObject* ziel, QEvent* ereignis) {
    // Returning true consumes the key, so the field just left does not act on it as well.
    const auto weiter = [](QWidget* w) {
        w->setFocus();
        return true;
    };
    if (ereignis->type() == QEvent::FocusIn) {
        static const struct {
            const char* name;
            const char* hilfe;
        } hilfen[] = {{"Text7", "Geben Sie hier ein Datum (TT.MM) ein ..."},
                      {"Kombi1", "Geben Sie das SOLL-Konto ein ..."},
                      {"Kombi2", "Geben Sie das HABEN-Konto ein ..."},
                      {"Text3", "Geben Sie hier einen Betrag (123.45) ein ..."},
                      {"Text4", "1. Textzeile für Bemerkungen ..."},
                      {"Text5", "2. Textzeile für Bemerkungen ..."},
                      {"Text6", "3. Textzeile für Bemerkungen ..."},
                      {"List1", "Wählen Sie eine Eintragung zum Editieren aus ..."},
                      {"List2", "Wählen Sie hier den Mehrwertsteuertyp für das automatische Buchen an ..."}};
        // The lookup goes by object name; a widget without an entry here, such as Text21, leaves
        // the status line unchanged.
        for (const auto& h : hilfen)
            if (ziel->objectName() == QLatin1String(h.name)) statuszeile_setzen(QString::fromUtf8(h.hilfe), QString());
    } else if (ereignis->type() == QEvent::FocusOut) {
        // Leaving one of these fields counts as the start of an input, so the two buttons hidden
        // at opening appear.
        if (ziel == Kombi1 || ziel == Kombi2 || ziel == texte_[0]) {
            befehl_[2]->show();
            befehl_[4]->show();
        }
        // felder uses the current row as the tax type. If no row is current the value is -1, and
        // it is set back to 0 here.
        if (ziel == List2 && (List2->currentRow() < 0 || List2->currentRow() > STEUERARTEN_MAX))
            List2->setCurrentRow(0);
        if (ziel != List1) statuszeile_setzen(QString(), QString());
    } else if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        // Enter and Down both lead forward, but the account boxes test enter alone, so that the
        // arrow keys can still move through their accounts.
        const bool vor = taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Down;
        const bool enter = taste == Qt::Key_Return || taste == Qt::Key_Enter;
        const bool zurueck = taste == Qt::Key_Up;
        // Up from the first field wraps round to the last text line.
        if (ziel == Text21 && (vor || zurueck)) return weiter(vor ? static_cast<QWidget*>(Text7) : texte_[2]);
        if (ziel == Text7 && (vor || zurueck)) {
            // The date field keeps the focus until it holds five characters.
            if (vor && Text7->text().size() != 5) return true;
            // Up leaves the date with any length, while forward needs all five characters: "3.4"
            // holds the focus, "03.04" lets it go on to Kombi1.
            return weiter(vor ? static_cast<QWidget*>(Kombi1) : Text21);
        }
        if (ziel == Kombi1 && enter) return weiter(Kombi2);
        if (ziel == Kombi2 && enter) return weiter(Text3);
        if (ziel == Text3 && (vor || zurueck)) return weiter(vor ? static_cast<QWidget*>(texte_[0]) : Kombi2);
        if (ziel == texte_[0] && (vor || zurueck)) return weiter(vor ? texte_[1] : Text3);
        if (ziel == texte_[1] && (vor || zurueck)) return weiter(vor ? texte_[2] : texte_[0]);
        // This test must stand before the next one, because vor includes Enter: Enter goes to the
        // insert button, Down wraps round to the date.
        if (ziel == texte_[2] && enter) return weiter(befehl_[2]);
        if (ziel == texte_[2] && (vor || zurueck)) return weiter(vor ? Text7 : texte_[1]);
    } else if (ereignis->type() == QEvent::KeyRelease) {
        if (ziel == Kombi1 || ziel == Kombi2) {
            auto* k = static_cast<QComboBox*>(ziel);
            // Cuts the text to its first five characters, so an account picked by key shrinks
            // from, say, "12345 Name" to "12345". Shorter input is left alone while it is being
            // typed.
            if (k->currentText().size() > 4) k->setEditText(k->currentText().left(5));
        }
    }
    return QWidget::eventFilter(ziel, ereignis);
}

// The keys follow the order on screen and not the numbers: F3 is button 4 (change), F4 is button 3
// (delete).
void Form28::keyPressEvent(QKeyEvent* ereignis) {
    const auto ausfuehren = [this](int nr, void (Form28::*befehl)()) {
        // Calling the method directly would bypass the button, so its hidden state is tested here.
        // A key thus works just when its button is offered.
        if (!befehl_[size_t(nr)]->isHidden()) (this->*befehl)();
    };
    switch (ereignis->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F2: ausfuehren(2, &Form28::hinzufuegen); return;
    case Qt::Key_F3: ausfuehren(4, &Form28::aendern); return;
    case Qt::Key_F4: ausfuehren(3, &Form28::loeschen); return;
    case Qt::Key_F5: ausfuehren(5, &Form28::neu); return;
    case Qt::Key_F6: ausfuehren(6, &Form28::drucken); return;
    default: QWidget::keyPressEvent(ereignis);
    }
}

// With nothing held back the window closes without a question. On yes the changes are saved and
// those refused are reported; on any other answer they are dropped. The window closes in each
// case, also when entries were refused.
void Form28::closeEvent(QCloseEvent* ereignis) {
    if (!unveraendert_ && meldung_zeigen(QStringLiteral("Wollen Sie die Vorbuchungen abspeichern ?"),
                                         MB_JANEIN + MB_FRAGE, QStringLiteral("Vorbuchungen")) == ANTWORT_JA) {
        warten_beginnen();
        bool ok = false;
        const QList<Eintragsergebnis<VorbuchungSatz>> abgelehnt = vorbuchungen_speichern(ok);
        // The waiting state ends before the report, so the message does not appear while the
        // program still shows itself as busy.
        warten_beenden();
        QList<Eintragsausgang> ausgaenge;
        // The report needs just the outcome of each refused entry, not the record itself.
        for (const auto& r : abgelehnt) ausgaenge << r.ausgang;
        grundlage::abgelehnte_aenderungen_melden(ausgaenge, QStringLiteral("Vorbuchungen"));
    } else if (!unveraendert_) {
        // The changes held back are dropped: the list is the file as it stands.
        vorbuchungen_verwerfen();
    }
    ereignis->accept();
}

}  // namespace buchen
