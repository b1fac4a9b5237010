/*
 * Builds the common window of the structure editors and carries out its list and line operations
 * on whichever structure the derived class returns from gliederung(). Choosing a row copies the
 * line into the controls; their signals keep the fields abschnitt_, abschluss_, gruppe_,
 * berechnung_ and kennung_ current, and eingabe_zeile() assembles a line from these again for
 * adding or changing. Row i of List1 stands for line i of the structure, so the list must follow
 * changes to it. A successful add, change or delete is reported through veraendert().
 */
#include "accounts/windows/gliederungsfenster.h"

#include "accounts/gliederungseditor.h"
#include "foundation/benachrichtigung.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace konten {

namespace {

// The status line while a control has the focus.
class Fokushilfe : public QObject {
public:
    // The filter is a child of the control it watches and is deleted with it. With leeren false
    // the text stays in the status line after the focus has left.
    Fokushilfe(QObject* eltern, QString text, bool leeren) : QObject(eltern), text_(std::move(text)), leeren_(leeren) {}
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::FocusIn)
            statuszeile_setzen(text_, QString());
        else if (ereignis->type() == QEvent::FocusOut && leeren_)
            statuszeile_setzen(QString(), QString());
        // The event is only observed; returning true would keep the focus change from the control
        // itself.
        return false;
    }

private:
    QString text_;
    bool leeren_;
};

// Clears the status line when the mouse moves over the widget itself, not over a child
// that shows a text of its own (whose moves reach the widget when the child passes them on).
class Statusleerung : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::MouseMove) return false;
        auto* w = qobject_cast<QWidget*>(ziel);
        if (!w) return false;
        const auto* bewegung = static_cast<QMouseEvent*>(ereignis);
        // Walks from the innermost child under the mouse up to w. A radio button may carry no mark
        // of its own, but if the frame around it does, the text of the frame is left standing.
        for (QWidget* k = w->childAt(bewegung->position().toPoint()); k && k != w; k = k->parentWidget())
            if (k->property("statushilfe").toBool()) return false;
        statuszeile_setzen(QString(), QString());
        return false;
    }
};

QPushButton* gliederungsknopf(QWidget* eltern, const QString& name, const QString& text) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    // Push buttons in a dialog are auto-default from the start, and Enter in an input field could
    // then press one of them.
    k->setAutoDefault(false);
    grundlage::knopfplatz_halten(k);
    return k;
}

// The position in the returned list is the option's number, which the signal handlers and
// option_setzen use as the code, so the order of the texts must match the stored codes. The common
// parent frame makes the buttons exclude one another. Object names follow the pattern
// "SSOption1(2)".
QList<QRadioButton*> optionen_anlegen(QGroupBox* rahmen, const QString& name, const QStringList& texte) {
    QList<QRadioButton*> liste;
    auto* layout = new QVBoxLayout(rahmen);
    for (int i = 0; i < texte.size(); ++i) {
        auto* o = new QRadioButton(texte[i], rahmen);
        o->setObjectName(name + QLatin1Char('(') + QString::number(i) + QLatin1Char(')'));
        layout->addWidget(o);
        liste << o;
    }
    return liste;
}

QGroupBox* gliederungsrahmen(QWidget* eltern, const QString& name, const QString& titel) {
    auto* r = new QGroupBox(titel, eltern);
    r->setObjectName(name);
    return r;
}

// Selects option i of the group without its click; an index outside the group changes nothing.
bool option_setzen(const QList<QRadioButton*>& optionen, int i) {
    if (i < 0 || i >= optionen.size()) return false;
    // Emits toggled when the mark really moves, and through it the matching field is updated;
    // clicked is not emitted, so the move buttons are not hidden by it.
    optionen[i]->setChecked(true);
    return true;
}

}  // namespace

// Works on any window that has a list with the object name "List1", and shows the structure in
// force rather than the one from gliederung(). A null window or a missing list is passed over.
void gliederungsliste_fuellen(QWidget* fenster) {
    if (!fenster) return;
    auto* liste = fenster->findChild<QListWidget*>(QStringLiteral("List1"));
    if (!liste) return;
    liste->clear();
    liste->addItems(gliederung_zeilentexte(aktive_gliederung()));
}

// The plan decides which optional controls are created: befehl10 only with mit_speichern, and
// either Kombi1 or List2 for the designation codes. Code that uses one of these two tests its
// pointer first. Overrides of a derived class are not reached while this constructor runs, so
// List1 is left empty here and the derived window has to fill it; the connected lambdas call the
// virtual methods only later, when the user acts.
Gliederungsfenster::Gliederungsfenster(const Bauplan& plan, QWidget* eltern) : QDialog(eltern) {
    setObjectName(plan.fenstername);
    setWindowTitle(plan.titel);
    auto* haupt = new QVBoxLayout(this);

    Menue_Leiste = new QWidget(this);
    Menue_Leiste->setObjectName(QStringLiteral("Menue_Leiste"));
    auto* leiste = new QHBoxLayout(Menue_Leiste);
    leiste->setContentsMargins(0, 0, 0, 0);
    befehl1 = gliederungsknopf(Menue_Leiste, QStringLiteral("befehl1"), QStringLiteral("OK"));
    befehl2 = gliederungsknopf(Menue_Leiste, QStringLiteral("befehl2"), QString::fromUtf8("Hinzufüg."));
    befehl3 = gliederungsknopf(Menue_Leiste, QStringLiteral("befehl3"), QString::fromUtf8("Ändern"));
    befehl4 = gliederungsknopf(Menue_Leiste, QStringLiteral("befehl4"), QString::fromUtf8("Löschen"));
    befehl7 = gliederungsknopf(Menue_Leiste, QStringLiteral("befehl7"), QStringLiteral("Drucken"));
    befehl8 = gliederungsknopf(Menue_Leiste, QStringLiteral("befehl8"), QStringLiteral("Original"));
    befehl9 = gliederungsknopf(Menue_Leiste, QStringLiteral("befehl9"), QStringLiteral("Laden"));
    for (QPushButton* k : {befehl1, befehl2, befehl3, befehl4, befehl7, befehl8, befehl9}) leiste->addWidget(k);
    if (plan.mit_speichern) {
        befehl10 = gliederungsknopf(Menue_Leiste, QStringLiteral("befehl10"), QStringLiteral("Speichern"));
        leiste->addWidget(befehl10);
    }
    Command3D1 = gliederungsknopf(Menue_Leiste, QStringLiteral("Command3D1"), QStringLiteral("Hilfe"));
    leiste->addWidget(Command3D1);
    leiste->addStretch();
    haupt->addWidget(Menue_Leiste);

    auto* raster = new QGridLayout;
    haupt->addLayout(raster);

    SSFrame6 = gliederungsrahmen(this, QStringLiteral("SSFrame6"), QStringLiteral("Bilanzart"));
    SSOption3 =
        optionen_anlegen(SSFrame6, QStringLiteral("SSOption3"), {QStringLiteral("einfach"), QStringLiteral("komplex")});
    raster->addWidget(SSFrame6, 0, 0);

    SSFrame4 = gliederungsrahmen(this, QStringLiteral("SSFrame4"), QStringLiteral("Kontenart"));
    Text1 = new QLineEdit(SSFrame4);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(KONTENART_TEXT_BREITE);
    (new QVBoxLayout(SSFrame4))->addWidget(Text1);
    raster->addWidget(SSFrame4, 0, 1, 1, 2);

    SSFrame7 = gliederungsrahmen(this, QStringLiteral("SSFrame7"), QStringLiteral("Bilanz-Ansicht"));
    auto* ansicht = new QGridLayout(SSFrame7);
    List1 = new QListWidget(SSFrame7);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    befehl5 = gliederungsknopf(SSFrame7, QStringLiteral("befehl5"), QString::fromUtf8("▲"));
    befehl6 = gliederungsknopf(SSFrame7, QStringLiteral("befehl6"), QString::fromUtf8("▼"));
    ansicht->addWidget(List1, 0, 0, 2, 1);
    ansicht->addWidget(befehl5, 0, 1);
    ansicht->addWidget(befehl6, 1, 1);
    raster->addWidget(SSFrame7, 1, 0, 3, 1);

    SSFrame1 = gliederungsrahmen(this, QStringLiteral("SSFrame1"), QStringLiteral("Gliederung"));
    SSOption1 = optionen_anlegen(
        SSFrame1, QStringLiteral("SSOption1"),
        {QStringLiteral("AKTIV"), QStringLiteral("PASSIV"), QStringLiteral("GuV"), QStringLiteral("ohne Gliederung")});
    raster->addWidget(SSFrame1, 1, 1);
    SSFrame2 = gliederungsrahmen(this, QStringLiteral("SSFrame2"), QString::fromUtf8("Abschluß auf:"));
    SSOption2 = optionen_anlegen(
        SSFrame2, QStringLiteral("SSOption2"),
        {QStringLiteral("SBK"), QStringLiteral("GuV"), QStringLiteral("Unterkonto"), QStringLiteral("System")});
    raster->addWidget(SSFrame2, 1, 2);

    SSFrame3 = gliederungsrahmen(this, QStringLiteral("SSFrame3"), plan.kennungsrahmen);
    auto* kennungslayout = new QVBoxLayout(SSFrame3);
    if (plan.kennung_als_kombi) {
        Kombi1 = new QComboBox(SSFrame3);
        Kombi1->setObjectName(QStringLiteral("Kombi1"));
        Kombi1->setEditable(true);
        // Typed text must not become a new row, because the row number is used as the index into
        // Kontenkennungen.
        Kombi1->setInsertPolicy(QComboBox::NoInsert);
        kennungslayout->addWidget(Kombi1);
    } else {
        List2 = new QListWidget(SSFrame3);
        List2->setObjectName(QStringLiteral("List2"));
        kennungslayout->addWidget(List2);
    }
    raster->addWidget(SSFrame3, 2, 1, 1, 2);

    Frame3D1 = gliederungsrahmen(this, QStringLiteral("Frame3D1"), QStringLiteral("Gruppe"));
    SSOption4 = optionen_anlegen(Frame3D1, plan.gruppenoptionen,
                                 {QStringLiteral("Untergruppe"), QStringLiteral("Hauptgruppe"),
                                  QStringLiteral("Obergruppe"), QStringLiteral("Bilanzgruppe")});
    raster->addWidget(Frame3D1, 3, 1);
    Frame3D2 = gliederungsrahmen(this, QStringLiteral("Frame3D2"), QStringLiteral("Berechnung"));
    SSOption5 = optionen_anlegen(Frame3D2, QStringLiteral("SSOption5"),
                                 {QStringLiteral("normale Auflistung"), QStringLiteral("addieren (+)"),
                                  QStringLiteral("subtrahieren (-)"), QStringLiteral("Ergebnis (=)")});
    Kontroll1 = new QCheckBox(Frame3D2);
    Kontroll1->setObjectName(plan.pruefkasten);
    // The layout used here was created by optionen_anlegen, so the check box can only be added
    // after the options.
    Frame3D2->layout()->addWidget(Kontroll1);
    raster->addWidget(Frame3D2, 3, 2);

    SSFrame5 = gliederungsrahmen(this, QStringLiteral("SSFrame5"), QStringLiteral("Kontenart-Info"));
    Text2 = new QPlainTextEdit(SSFrame5);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setMaximumHeight(70);
    (new QVBoxLayout(SSFrame5))->addWidget(Text2);
    raster->addWidget(SSFrame5, 4, 0, 1, 3);

    // The options as the window design shows them chosen.
    SSOption3[1]->setChecked(true);
    // These choices are made before the toggled handlers are connected and therefore do not reach
    // the fields. The fields have to start with the matching values: abschnitt_ 0, abschluss_ 0,
    // gruppe_ 4 and berechnung_ 0.
    SSOption1[0]->setChecked(true);
    SSOption2[0]->setChecked(true);
    SSOption4[3]->setChecked(true);
    SSOption5[0]->setChecked(true);

    // The designation codes in row order.
    for (const KontenkennungSatz& k : Kontenkennungen) {
        // Rows are added without sorting or gaps, so row n is entry n of Kontenkennungen and
        // kennung_ can hold either.
        if (List2) List2->addItem(k.name);
        if (Kombi1) Kombi1->addItem(k.name);
    }

    connect(befehl1, &QPushButton::clicked, this, [this] { ok(); });
    connect(befehl2, &QPushButton::clicked, this, [this] { kontenart_hinzufuegen(); });
    connect(befehl3, &QPushButton::clicked, this, [this] { kontenart_aendern(); });
    connect(befehl4, &QPushButton::clicked, this, [this] { kontenart_loeschen(); });
    connect(befehl5, &QPushButton::clicked, this, [this] { zeile_verschieben(-1); });
    connect(befehl6, &QPushButton::clicked, this, [this] { zeile_verschieben(1); });
    connect(befehl7, &QPushButton::clicked, this, [this] { drucken(); });
    connect(befehl8, &QPushButton::clicked, this, [this] { original(); });
    connect(befehl9, &QPushButton::clicked, this, [this] { laden(); });
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { zeile_waehlen(List1->row(e)); });
    // Only clicked is connected here, so bilanzart_zeigen can move the mark without switching the
    // structure.
    for (int i = 0; i < SSOption3.size(); ++i)
        connect(SSOption3[i], &QRadioButton::clicked, this, [this, i] { bilanzart_geklickt(i); });
    for (int i = 0; i < SSOption1.size(); ++i) {
        // toggled also fires when zeile_waehlen sets the option, which keeps the field in step
        // with the line shown. clicked comes from the user alone and therefore hides the move
        // buttons.
        connect(SSOption1[i], &QRadioButton::toggled, this, [this, i](bool an) {
            // The option that loses the mark emits toggled too; without this test it could
            // overwrite the new value with its own.
            if (!an) return;
            abschnitt_ = static_cast<int16_t>(i);
            // Option 3 has no section, so the choice of the closing is hidden; abschluss_ keeps
            // its value meanwhile.
            SSFrame2->setVisible(i != 3);
        });
        connect(SSOption1[i], &QRadioButton::clicked, this, [this] { verschieben_verbergen(); });
    }
    // Ties a group of options to one field. The inner handler keeps a reference to ziel and runs
    // long after this call, so only members of the window may be passed, not local variables.
    const auto wahl = [this](const QList<QRadioButton*>& optionen, int16_t& ziel, int16_t versatz) {
        for (int i = 0; i < optionen.size(); ++i) {
            connect(optionen[i], &QRadioButton::toggled, this, [&ziel, i, versatz](bool an) {
                if (an) ziel = static_cast<int16_t>(i + versatz);
            });
            connect(optionen[i], &QRadioButton::clicked, this, [this] { verschieben_verbergen(); });
        }
    };
    wahl(SSOption2, abschluss_, 0);
    // Levels are stored from 1, so the fourth option, index 3, gives gruppe_ 4. zeile_waehlen
    // subtracts the 1 again.
    wahl(SSOption4, gruppe_, 1);
    wahl(SSOption5, berechnung_, 0);
    if (List2) {
        connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) {
            kennung_ = List2->row(e);
            verschieben_verbergen();
        });
    }
    if (Kombi1) {
        // activated comes only from a choice by the user, so setting the index in kennung_zeigen
        // does not hide the move buttons.
        connect(Kombi1, qOverload<int>(&QComboBox::activated), this, [this](int i) {
            kennung_ = i;
            verschieben_verbergen();
        });
    }
    connect(Text2, &QPlainTextEdit::textChanged, this, [this] {
        // At most 160 characters, in one line.
        const QString t = Text2->toPlainText();
        QString rein = t;
        rein.remove(QLatin1Char('\n'));
        rein = rein.left(KONTENART_INFO_BREITE);
        if (rein != t) {
            // Setting the text triggers this handler once more. The second run finds nothing left
            // to remove and stops there: 170 characters are cut to 160, and 160 pass unchanged.
            // The cursor is put at the end because setting the text moves it to the start.
            Text2->setPlainText(rein);
            Text2->moveCursor(QTextCursor::End);
        }
        verschieben_verbergen();
    });

    // Moving lines is offered only right after a line was selected.
    verschieben_verbergen();
    // Changing and deleting need a chosen line; zeile_waehlen shows both buttons.
    befehl3->setVisible(false);
    befehl4->setVisible(false);

    grundlage::eingabetaste_anbinden(Text1);
    for (QWidget* w : {static_cast<QWidget*>(this), Menue_Leiste}) {
        // Without tracking, move events arrive only while a mouse button is held, and the status
        // line would not be cleared by mere hovering.
        w->setMouseTracking(true);
        w->installEventFilter(new Statusleerung(w));
    }
    statushilfe(befehl1, QString::fromUtf8("Die editierte Gliederung wird übernommen und gespeichert ..."), {});
    statushilfe(befehl2, QString::fromUtf8("Eine neue Kontenart wird hinzugefügt ..."), QStringLiteral("Hinzufügen"));
    statushilfe(befehl3, QString::fromUtf8("Eine angewählte Kontenart wird geändert ..."), QString::fromUtf8("Ändern"));
    statushilfe(befehl4, QString::fromUtf8("Eine angewählte Kontenart wird gelöscht ..."),
                QString::fromUtf8("Löschen"));
    statushilfe(befehl7, QStringLiteral("Die Gliederung wird auf dem Drucker ausgegeben ..."),
                QStringLiteral("Drucken"));
    statushilfe(befehl8,
                QStringLiteral("Hiermit wird die aktuelle Gliederung durch die Original-Gliederung ersetzt ..."),
                QStringLiteral("Original"));
    fokushilfe(befehl5, QStringLiteral("Eine angewählte Kontenart wird nach oben verlagert ..."));
    fokushilfe(befehl6, QStringLiteral("Eine angewählte Kontenart wird nach unten verlagert ..."));
    fokushilfe(List1, QStringLiteral("Die Liste der Kontenarten ..."), false);
    fokushilfe(Text1, QStringLiteral("Eine Kontenart wird editiert ..."));
    fokushilfe(Text2, QString::fromUtf8("Nähere Erläuterungen zu einer Kontenart ..."));
    for (QRadioButton* o : SSOption3)
        fokushilfe(o, QStringLiteral("Eine gespeicherte Form der Gliederung wird angewählt ..."));
    for (QRadioButton* o : SSOption1)
        fokushilfe(o, QStringLiteral("Art der Gliederung (wichtig f. Kennzahlen, SBK, ...)"));
    for (QRadioButton* o : SSOption2)
        fokushilfe(o, QString::fromUtf8("In welchen Teil der Schlußbilanz wird abgeschlossen ..."));
    const QString gruppenhilfe = QString::fromUtf8("Gruppierung der Zeile (hierfür gibt es Zwischensummen), ...");
    for (QRadioButton* o : SSOption4) {
        fokushilfe(o, gruppenhilfe);
        statushilfe(o, gruppenhilfe, {});
    }
    const QString kennungshilfe =
        QString::fromUtf8("nähere Bestimmung eines Kontos (offene Posten-Liste,Kennzahlen,...)");
    if (List2) fokushilfe(List2, kennungshilfe);
    if (Kombi1) fokushilfe(Kombi1, kennungshilfe);
}

void Gliederungsfenster::statushilfe(QWidget* element, const QString& text, const QString& kurz) {
    if (!element) return;
    // Statusleerung looks for this mark to decide whether the text under the mouse has to stay.
    element->setProperty("statushilfe", true);
    grundlage::statushilfe_anbinden(element, text, kurz);
}

void Gliederungsfenster::fokushilfe(QWidget* element, const QString& text, bool beim_verlassen_leeren) {
    if (element) element->installEventFilter(new Fokushilfe(element, text, beim_verlassen_leeren));
}

// Makes the window see the keys before its controls do, since a list or combo box may use function
// keys such as F2 or F4 itself. The checks for Text1 and Text2 in eventFilter depend on this call
// as well. Controls created afterwards are not covered.
void Gliederungsfenster::tasten_vorab_filtern() {
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void Gliederungsfenster::knoepfe_einkleiden(const QList<QPushButton*>& knoepfe, const QStringList& bilder,
                                            const QStringList& texte) {
    // value(i) gives an empty string when a list of pictures or captions is shorter than the list
    // of buttons, so no index runs past the end.
    for (int i = 0; i < knoepfe.size(); ++i) grundlage::knopf_einkleiden(knoepfe[i], bilder.value(i), texte.value(i));
}

// Hook for further keys of a derived window; false means the key was not used and goes on to the
// control.
bool Gliederungsfenster::taste(int) { return false; }

// Returns true when the key is used up. F3 and F4 are used up even while their buttons are hidden,
// but then do nothing, since no line has been chosen.
bool Gliederungsfenster::tastenvorschau(int taste_) {
    switch (taste_) {
    // Escape goes through the OK button and so through ok(), instead of the dialog's own
    // cancelling.
    case Qt::Key_Escape: befehl1->click(); return true;
    case Qt::Key_F2: kontenart_hinzufuegen(); return true;
    case Qt::Key_F3:
        if (!befehl3->isHidden()) kontenart_aendern();
        return true;
    case Qt::Key_F4:
        if (!befehl4->isHidden()) kontenart_loeschen();
        return true;
    case Qt::Key_F5: drucken(); return true;
    case Qt::Key_F6: original(); return true;
    default: return taste(taste_);
    }
}

bool Gliederungsfenster::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        auto* t = static_cast<QKeyEvent*>(ereignis);
        // Keys held together with Shift, Ctrl or Alt are left to the control. The keypad flag is
        // accepted because it only tells where the key lies.
        if (t->modifiers() == Qt::NoModifier || t->modifiers() == Qt::KeypadModifier)
            if (tastenvorschau(t->key())) return true;
        // Enter is swallowed in the explanation, which holds no line breaks.
        if (ziel == Text2 && (t->key() == Qt::Key_Return || t->key() == Qt::Key_Enter)) return true;
    }
    // A click on a row takes the focus from Text1 at the press, while the row is chosen at the
    // release, so the buttons hidden here appear again.
    if (ziel == Text1 && ereignis->type() == QEvent::FocusOut) verschieben_verbergen();
    return QDialog::eventFilter(ziel, ereignis);
}

// Takes the keys that arrive at the window itself, for instance when a control has passed them on.
void Gliederungsfenster::keyPressEvent(QKeyEvent* ereignis) {
    if (tastenvorschau(ereignis->key())) return;
    QDialog::keyPressEvent(ereignis);
}

void Gliederungsfenster::closeEvent(QCloseEvent* ereignis) {
    QDialog::closeEvent(ereignis);
    // Sent on each close event, whether or not something was edited, and after the dialog has
    // dealt with the event.
    emit benachrichtigung().stammdaten_geaendert(Stammdatenart::gliederungen, QString());
}

void Gliederungsfenster::verschieben_verbergen() {
    befehl5->setVisible(false);
    befehl6->setVisible(false);
}

// Moves the mark only; the caller has to run bilanzart_geklickt itself if the list should follow.
// An index outside the group is ignored.
void Gliederungsfenster::bilanzart_zeigen(int option) {
    if (option >= 0 && option < SSOption3.size()) SSOption3[option]->setChecked(true);
}

void Gliederungsfenster::liste_fuellen() {
    // Clearing also drops the current row, whereas aktuelle_zeile_ keeps its number.
    List1->clear();
    List1->addItems(gliederung_zeilentexte(gliederung()));
}

void Gliederungsfenster::kennung_zeigen() {
    // Guards the table access below; with no valid row the display stays as it is.
    if (kennung_ < 0 || kennung_ >= KONTENKENNUNGEN_ANZAHL) return;
    if (List2) List2->setCurrentRow(kennung_);
    if (Kombi1) {
        Kombi1->setCurrentIndex(kennung_);
        // Setting an index that is already current leaves typed text standing, so the name is
        // written explicitly.
        Kombi1->setEditText(Kontenkennungen[static_cast<size_t>(kennung_)].name);
    }
}

// Copies line p into the controls and makes it the target of changing and deleting. A position
// outside 0 to letzte_zeile leaves everything as it was.
void Gliederungsfenster::zeile_waehlen(int p) {
    const Gliederung& g = gliederung();
    if (p < 0 || p > g.letzte_zeile || !g.zeile(p)) return;
    aktuelle_zeile_ = p;
    // After a click the row is already current; after a move it still has to follow the line.
    if (List1->currentRow() != p) List1->setCurrentRow(p);
    const KontenartSatz& z = *g.zeile(p);
    Text1->setText(trimmen(z.TEXT));
    Text2->setPlainText(trimmen(z.INFO));
    option_setzen(SSOption2, z.ART);
    option_setzen(SSOption1, z.ART3);
    // Level 4 selects option 3. Level 0 has no option, so the mark is not moved.
    if (z.KOMMENTAR > 0) option_setzen(SSOption4, z.KOMMENTAR - 1);
    option_setzen(SSOption5, z.BERECHNUNG);
    Kontroll1->setChecked(z.INDEX3 != 0);
    const int zeile = kontenkennung_zeile(z.ART2);
    // A code that is not in the table leaves the previous choice in place.
    if (zeile >= 0) kennung_ = zeile;
    kennung_zeigen();
    // Has to come last: setting Text2 above fires textChanged, whose handler hides the move
    // buttons.
    for (QPushButton* k : {befehl5, befehl6, befehl4, befehl3}) k->setVisible(true);
}

// The counterpart of zeile_waehlen. Options are read from the fields, not from the buttons, so it
// relies on the toggled handlers having run.
KontenartSatz Gliederungsfenster::eingabe_zeile() const {
    KontenartSatz z;
    z.TEXT = kontenart_text(Text1->text());
    z.INFO = kontenart_info(Text2->toPlainText());
    z.ART = abschluss_;
    z.ART3 = abschnitt_;
    z.KOMMENTAR = gruppe_;
    z.BERECHNUNG = berechnung_;
    // kennung_ is a row number while the line stores the code, so it is translated here; without a
    // valid row the normal code is used.
    z.ART2 = kontenart_kennung(kennung_ >= 0 && kennung_ < KONTENKENNUNGEN_ANZAHL
                                   ? Kontenkennungen[static_cast<size_t>(kennung_)].kennung
                                   : KENNUNG_NORMAL);
    // A set box is stored as -1; when reading, any value other than 0 counts as set.
    z.INDEX3 = Kontroll1->isChecked() ? -1 : 0;
    return z;
}

void Gliederungsfenster::kontenart_hinzufuegen() {
    // letzte_zeile is the index of the last line, not a count, so equality already means that no
    // place is left.
    if (gliederung().letzte_zeile >= GLIEDERUNG_LETZTE_MOEGLICHE_ZEILE) {
        meldung_zeigen(QStringLiteral("Das Maximum ist erreicht !"), MB_OK + MB_AUSRUF,
                       QStringLiteral("Konten-Eingabe"));
    } else if (gliederungszeile_anhaengen(gliederung(), eingabe_zeile(), markieren())) {
        veraendert();
    }
    Text1->clear();
    Text2->clear();
    Text1->setFocus();
    liste_fuellen();
}

void Gliederungsfenster::kontenart_aendern() {
    // The target is the line last chosen by zeile_waehlen, not the current row of the list, which
    // is lost when the list is refilled.
    if (gliederungszeile_ersetzen(gliederung(), aktuelle_zeile_, eingabe_zeile())) veraendert();
    Text1->clear();
    liste_fuellen();
}

void Gliederungsfenster::kontenart_loeschen() {
    // The list is rebuilt only if a line was really removed, because the rows after it move up.
    if (gliederungszeile_entfernen(gliederung(), aktuelle_zeile_, markieren())) {
        veraendert();
        liste_fuellen();
    }
}

void Gliederungsfenster::zeile_verschieben(int richtung) {
    const int p = List1->currentRow();
    const int ziel = p + richtung;
    // No current row gives p = -1. Moving row 0 up gives -1 and moving the last row down gives
    // count(), and both end here.
    if (p < 0 || ziel < 0 || ziel >= List1->count()) return;
    if (!gliederungszeilen_tauschen(gliederung(), p, ziel)) return;
    // Only the two swapped rows get new text, so the list is not cleared and its current row
    // survives.
    List1->item(p)->setText(kontenart_zeilentext(gliederung().zeilen[static_cast<size_t>(p)]));
    List1->item(ziel)->setText(kontenart_zeilentext(gliederung().zeilen[static_cast<size_t>(ziel)]));
    // The choice goes along with the line: row 4 moved up becomes row 3 and stays selected, and
    // the arrows are shown again for the next step.
    zeile_waehlen(ziel);
}

}  // namespace konten
