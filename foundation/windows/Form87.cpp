/*
 * Lets the user pick an entry of the client list and a booking year, edit the entry's key, remark
 * and base path, and then load that year or request a new one. Choosing an entry runs through
 * knopf_klicken, eintrag_zeigen and jahre_markieren into jahr_klicken, which decides whether Laden
 * or Anlegen is visible. Edits go straight into the global Mandantenliste, whereas the chosen year
 * stays in jahr_ until laden or anlegen uses it. Both accept and reject end in done, which raises
 * the question about saving the list once.
 */
#include "foundation/windows/Form87.h"

#include "foundation/dateidienste.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/mandantenfenster.h"
#include "platform/dateien.h"
#include "platform/hilfe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace grundlage {

namespace {

// The property "vorhanden" is the real state, which jahr_vorhanden reads back; the colour only
// displays it. Both must change together, so marks are set through this function alone.
void jahresfarbe_setzen(QRadioButton* option, bool vorhanden) {
    option->setProperty("vorhanden", vorhanden);
    QPalette p = option->palette();
    p.setColor(QPalette::WindowText, vorhanden ? Qt::black : Qt::white);
    p.setColor(QPalette::ButtonText, vorhanden ? Qt::black : Qt::white);
    option->setPalette(p);
}

}  // namespace

Form87::Form87(QWidget* eltern, std::function<void(bool kontext_gesetzt)> geladen)
    : QDialog(eltern), geladen_(std::move(geladen)) {
    setObjectName(QStringLiteral("Form87"));
    setWindowTitle(QStringLiteral("Mandanten auswählen"));
    setModal(true);

    // 1. The start assistant gives way.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("form80a")) w->close();

    QGridLayout* knoepfe = mandantenknoepfe_anlegen(this, knopf1, [this](int i) { knopf_klicken(i); });
    for (QPushButton* k : knopf1)
        statushilfe_anbinden(k, QStringLiteral("Sie wählen hier einen Mandanten aus ..."),
                             QStringLiteral("Mandentennamen"));

    Frame3D1 = new QFrame(this);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    Frame3D1->setFrameShape(QFrame::StyledPanel);
    auto* felder = new QGridLayout(Frame3D1);
    Text3 = new QLineEdit(Frame3D1);
    Text3->setObjectName(QStringLiteral("Text3"));
    mandantenfeld_pruefen(Text3);
    Text4 = new QLineEdit(Frame3D1);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setMaxLength(BEMERKUNG_LAENGE);
    Label5 = new QLabel(Frame3D1);
    Label5->setObjectName(QStringLiteral("Label5"));
    befehl4 = new QPushButton(QStringLiteral("P"), Frame3D1);
    befehl4->setObjectName(QStringLiteral("befehl4"));
    felder->addWidget(new QLabel(QStringLiteral("Mandant"), Frame3D1), 0, 0);
    felder->addWidget(Text3, 0, 1, 1, 6);
    felder->addWidget(new QLabel(QStringLiteral("Be- merkung"), Frame3D1), 1, 0);
    felder->addWidget(Text4, 1, 1, 1, 6);
    felder->addWidget(new QLabel(QStringLiteral("Pfad"), Frame3D1), 2, 0);
    felder->addWidget(Label5, 2, 1, 1, 5);
    felder->addWidget(befehl4, 2, 6);
    // The number of options is fixed here, while Jahresliste is global and read again later.
    // jahre_markieren, laden and anlegen therefore compare their index or count with the list's
    // current size before they use it.
    const QStringList jahre = Jahresliste.isEmpty() ? jahresliste_bilden() : Jahresliste;
    for (int i = 0; i < jahre.size(); ++i) {
        auto* o = new QRadioButton(jahre.at(i), Frame3D1);
        o->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        // clicked comes only from the user or click(), not from setChecked. jahr_klicken can
        // therefore check the option itself without being called again.
        connect(o, &QRadioButton::clicked, this, [this, i] { jahr_klicken(i); });
        statushilfe_anbinden(o, QStringLiteral("Wählen Sie ein Buchungsjahr aus ..."), QStringLiteral("Buchungsjahr"));
        // Seven years per row, below the three field rows: option 9 lands in row 3 + 9 / 7 = 4,
        // column 9 % 7 = 2.
        felder->addWidget(o, 3 + i / 7, i % 7);
        Option1.push_back(o);
    }

    ordnertafel_ =
        std::make_unique<Mandantenordnertafel>(this, QStringLiteral("Abbrechen"), QStringLiteral("Pfad übernehmen"));
    panel1 = ordnertafel_->panel1;
    Drive1 = ordnertafel_->Drive1;
    Dir1 = ordnertafel_->Dir1;
    befehl3 = ordnertafel_->befehl3;
    Befehl6 = ordnertafel_->Befehl6;

    Menue_Leiste = new QFrame(this);
    Menue_Leiste->setObjectName(QStringLiteral("Menue_Leiste"));
    auto* leiste = new QHBoxLayout(Menue_Leiste);
    befehl1 = dialogknopf(Menue_Leiste, QStringLiteral("befehl1"), QStringLiteral("i_load"), QStringLiteral("Laden"));
    befehl2 =
        dialogknopf(Menue_Leiste, QStringLiteral("befehl2"), QStringLiteral("i_abbrec"), QStringLiteral("Abbrechen"));
    befehl5 =
        dialogknopf(Menue_Leiste, QStringLiteral("befehl5"), QStringLiteral("i_anlege"), QStringLiteral("Anlegen"));
    Command3D1 =
        dialogknopf(Menue_Leiste, QStringLiteral("Command3D1"), QStringLiteral("i_hilfe"), QStringLiteral("Hilfe"));
    // Without autoDefault, Enter in an input field does not press one of these four buttons.
    for (QPushButton* k : {befehl1, befehl2, befehl5, Command3D1}) {
        k->setAutoDefault(false);
        leiste->addWidget(k);
    }
    statushilfe_anbinden(befehl1, QStringLiteral("Der angewählte Mandant wird geladen ..."),
                         QStringLiteral("Mandant laden"));
    statushilfe_anbinden(befehl2, QStringLiteral("Es wird keine Änderung vorgenommen ..."),
                         QStringLiteral("Abbrechen"));
    statushilfe_anbinden(befehl5, QStringLiteral("Es wird ein neues Jahr für diesen Mandanten angelegt ..."),
                         QStringLiteral("Jahr anlegen"));
    statushilfe_anbinden(Command3D1, QStringLiteral("Es wird eine Hilfe zum Laden/Anlegen eines Jahres gegeben ..."),
                         QStringLiteral("Hilfe"));

    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(Menue_Leiste);
    aufbau->addLayout(knoepfe);
    aufbau->addWidget(Frame3D1);
    aufbau->addWidget(panel1);
    // The folder panel stands in front of the client's fields, at their place.
    an_einem_platz({Frame3D1, panel1});

    connect(befehl1, &QPushButton::clicked, this, [this] { laden(); });
    connect(befehl2, &QPushButton::clicked, this, [this] { abbrechen(); });
    connect(befehl5, &QPushButton::clicked, this, [this] { anlegen(); });
    // The help number is chosen at the moment of the click, from the button that is on offer then:
    // 3000 with Laden, 12000 without it. jahr_klicken stores the same pair at the year option.
    connect(Command3D1, &QPushButton::clicked, this,
            [this] { hilfe_zeigen(befehl1->isVisibleTo(this) ? 3000 : 12000); });
    connect(befehl4, &QPushButton::clicked, this, [this] { pfadpanel_zeigen(); });
    ordnertafel_->anbinden(
        this, [this](bool uebernehmen) { pfad_uebernehmen(uebernehmen); },
        [this](const QString& ordner) { ordner_waehlen(ordner); });
    // textEdited reports typing only, not setText. Showing another entry therefore does not count
    // as a change.
    connect(Text3, &QLineEdit::textEdited, this, [this] { unveraendert_ = false; });
    connect(Text4, &QLineEdit::textEdited, this, [this] { unveraendert_ = false; });
    connect(Text3, &QLineEdit::editingFinished, this, [this] { mandant_uebernehmen(); });
    connect(Text4, &QLineEdit::editingFinished, this, [this] { bemerkung_uebernehmen(); });
    eingabetaste_anbinden(Text3);
    // The filter sees Escape and F2 to F4 before the field or button that has the focus, so these
    // keys work the same wherever the cursor stands.
    for (QWidget* w :
         {static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4), static_cast<QWidget*>(befehl1),
          static_cast<QWidget*>(befehl2), static_cast<QWidget*>(befehl5), static_cast<QWidget*>(Command3D1)})
        w->installEventFilter(this);

    // 2. to 5.: placing, the other dialogs, entry 0 and the year of today.
    fenster_positionieren(this, 1, 0);
    hostmodul().andere_fenster_schliessen(87);
    // The entry comes before the year: jahre_markieren must have set the marks that jahr_klicken
    // reads. At this point jahr_ is still -1, so no year is selected by this call.
    knopf_klicken(0);
    const int heute = QDate::currentDate().year();
    const int heute_index = jahre.indexOf(QString::number(heute));
    // indexOf gives -1 for a year that is not in the list. jahr_ then stays -1, and laden and
    // anlegen return without doing anything until the user picks a year.
    if (heute_index >= 1) {
        Option1[static_cast<size_t>(heute_index)]->setChecked(true);
        jahr_klicken(heute_index);
    }
}

// Defined here because the header only declares Mandantenordnertafel, and the unique_ptr needs the
// complete type to delete it.
Form87::~Form87() = default;

// An index outside the options counts as a year that does not exist.
bool Form87::jahr_vorhanden(int i) const {
    if (i < 0 || i >= jahresoptionen()) return false;
    return Option1[static_cast<size_t>(i)]->property("vorhanden").toBool();
}

// eintrag_ has to be set before eintrag_zeigen, which reads the entry through it. The range check
// here is what lets the other methods index Mandantenliste with eintrag_ unchecked.
void Form87::knopf_klicken(int i) {
    if (i < 0 || i >= MANDANTEN_ANZAHL) return;
    mandantenknoepfe_markieren(knopf1, i);
    eintrag_ = i;
    eintrag_zeigen();
}

void Form87::eintrag_zeigen() {
    const Mandanteneintrag& e = Mandantenliste[static_cast<size_t>(eintrag_)];
    Text3->setText(e.Mandant.trimmed());
    Text4->setText(e.Bemerkung.trimmed());
    Label5->setText(e.Basispfad);
    jahre_markieren(e.Basispfad, e.Mandant);
}

// Marks each year whose folder lies under base path and client key. The path is a parameter
// because ordner_waehlen also passes a folder that is only being looked at and is not yet stored
// in the entry.
void Form87::jahre_markieren(const QString& pfad, const QString& mandant) {
    const QString ordner = basispfad_mit_trenner(pfad_nativ(pfad)) + basispfad_mit_trenner(mandant.trimmed());
    // All marks are cleared first, so the early return for an empty key or a list that is too
    // short leaves no marks of the previous client.
    for (QRadioButton* o : Option1) jahresfarbe_setzen(o, false);
    if (Jahresliste.size() < jahresoptionen() || mandant.trimmed().isEmpty()) {
        if (jahr_ >= 0) jahr_klicken(jahr_);
        return;
    }
    for (int i = 0; i < jahresoptionen(); ++i) {
        const QString gefunden = datei_finden(ordner + Jahresliste[i]);
        const QFileInfo info(gefunden);
        // The hit must be a folder and must itself carry the year as its name, regardless of case.
        // A plain file called like the year does not count.
        const bool da = info.isDir() && info.fileName().compare(Jahresliste[i], Qt::CaseInsensitive) == 0;
        jahresfarbe_setzen(Option1[static_cast<size_t>(i)], da);
    }
    // The chosen year survives a change of client or path, but its folder may exist here and not
    // there. Running jahr_klicken again brings Laden and Anlegen into line with the new marks.
    if (jahr_ >= 0) jahr_klicken(jahr_);
}

void Form87::jahr_klicken(int i) {
    if (i < 0 || i >= jahresoptionen()) return;
    // The year stays the window's own until "Laden" or "Anlegen" takes it.
    jahr_ = i;
    // Calls from code arrive with the option still unchecked; after a click by the user it is
    // already checked.
    if (!Option1[static_cast<size_t>(i)]->isChecked()) Option1[static_cast<size_t>(i)]->setChecked(true);
    const bool da = jahr_vorhanden(i);
    befehl1->setVisible(da);
    befehl5->setVisible(!da);
    Option1[static_cast<size_t>(i)]->setProperty("hilfekontext", da ? 3000 : 12000);
}

// Runs when the key field is finished. The text is cut to 8 characters, so "MUSTERMANN" becomes
// "MUSTERMA", and the user is told. A key that differs from the stored one must pass
// mandant_als_ordner_pruefen; if refused, the field goes back to the stored key and the list stays
// as it was. An empty key is taken without this check and clears the entry's key.
void Form87::mandant_uebernehmen() {
    Mandanteneintrag& e = Mandantenliste[static_cast<size_t>(eintrag_)];
    const QString getippt = Text3->text().trimmed();
    const QString neu = getippt.left(8);
    if (getippt.size() > 8) {
        // The key holds 8 characters: the user is told what it becomes.
        Text3->setText(neu);
        meldung_zeigen(QStringLiteral("Ein Mandant hat höchstens 8 Zeichen: aus '") + getippt +
                           QStringLiteral("' wird '") + neu + QStringLiteral("'. Sie können ihn hier noch ändern."),
                       MB_AUSRUF, QStringLiteral("Mandant !"));
    }
    if (neu != e.Mandant) {
        if (!neu.isEmpty() && !mandant_als_ordner_pruefen(neu)) {
            Text3->setText(e.Mandant.trimmed());
            return;
        }
        e.Mandant = neu;
    }
    // The years on disk depend on the key, so the whole entry is shown and marked again.
    knopf_klicken(eintrag_);
}

void Form87::bemerkung_uebernehmen() {
    Mandantenliste[static_cast<size_t>(eintrag_)].Bemerkung = Text4->text().trimmed().left(BEMERKUNG_LAENGE);
}

// Abbrechen and Laden disappear while the folder panel is open, since the panel has its own pair
// of buttons. pfad_uebernehmen shows Abbrechen again; Laden returns through jahr_klicken if the
// chosen year exists.
void Form87::pfadpanel_zeigen() {
    befehl2->hide();
    befehl1->hide();
    ordnertafel_->zeigen(Mandantenliste[static_cast<size_t>(eintrag_)].Basispfad);
}

void Form87::ordner_waehlen(const QString& ordner) {
    if (!ordnertafel_->waehlen(ordner)) return;
    // A preview: the years are marked for the folder being looked at, while the entry keeps its
    // base path until pfad_uebernehmen takes the new one.
    jahre_markieren(ordner, Mandantenliste[static_cast<size_t>(eintrag_)].Mandant);
}

void Form87::pfad_uebernehmen(bool uebernehmen) {
    if (uebernehmen) {
        const QString ordner = ordnertafel_->ordner();
        if (!ordner.isEmpty()) Mandantenliste[static_cast<size_t>(eintrag_)].Basispfad = basispfad_mit_trenner(ordner);
        // Taking a folder counts as a change, even if it equals the old path. An empty folder
        // leaves both path and flag alone, and an earlier change is not forgotten.
        unveraendert_ = unveraendert_ && ordner.isEmpty();
    }
    // Needed after cancelling too: it replaces the preview marks of ordner_waehlen with those for
    // the stored path.
    eintrag_zeigen();
    panel1->hide();
    Frame3D1->show();
    Frame3D1->raise();
    befehl2->show();
}

// Closes the window, then sets the client context from a line of the form path,client,year. The
// entry is copied and the line built before accept, because accept runs done and with it the
// question about saving the list.
void Form87::laden() {
    if (jahr_ < 0 || jahr_ >= Jahresliste.size()) return;
    const int index = eintrag_;
    const Mandanteneintrag e = Mandantenliste[static_cast<size_t>(index)];
    QString zeile =
        e.Basispfad.trimmed() + QLatin1Char(',') + e.Mandant.trimmed() + QLatin1Char(',') + Jahresliste[jahr_];
    accept();
    // Kept so that a refusal or a Laufzeitfehler halfway through can put back the complete former
    // context, not just single fields.
    const MandantenkontextSatz vorher = Mandantenkontext;
    bool gesetzt = false;
    try {
        gesetzt = mandantenkontext_setzen(zeile, 0);
        if (gesetzt)
            Mandantenkontext.Mandantendatei = mandantendatei_name(index);
        else
            Mandantenkontext = vorher;
    } catch (const Laufzeitfehler& f) {
        Mandantenkontext = vorher;
        fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text, MB_OK);
    }
    NeuanlageAngefordert = 0;
    // Runs last and also after a failure, with false; by then the context is either fully set or
    // restored and the request for a new year is cleared.
    if (geladen_) geladen_(gesetzt);
}

// Creates nothing itself. It leaves the request in the globals, with NeuanlageAngefordert at -1
// and the entry's index in NeuanlageIndex, puts file name, key and year index into the context,
// and closes. geladen_ is not called on this path.
void Form87::anlegen() {
    if (jahr_ < 0 || jahr_ >= jahresoptionen() || jahr_ >= Jahresliste.size()) return;
    const Mandanteneintrag& e = Mandantenliste[static_cast<size_t>(eintrag_)];
    const QString mandant = e.Mandant.trimmed();
    if (!mandant_als_ordner_pruefen(mandant)) return;
    NeuanlageAngefordert = -1;
    NeuanlageIndex = static_cast<int16_t>(eintrag_);
    Mandantenkontext.Mandantendatei = mandantendatei_name(eintrag_);
    Mandantenkontext.Mandant = mandant;
    Mandantenkontext.Jahresindex = static_cast<int16_t>(jahr_);
    accept();
}

void Form87::abbrechen() {
    NeuanlageAngefordert = 0;
    reject();
}

// Closing by the window's close button also arrives here, because QDialog turns it into reject.
void Form87::reject() { done(QDialog::Rejected); }

// Cancelling asks about saving as well, because edits are already in Mandantenliste by then.
// geschlossen_ is set before the question, so a second call of done does not ask again.
void Form87::done(int ergebnis) {
    if (!geschlossen_) {
        geschlossen_ = true;
        mandantenliste_sichern_fragen(!unveraendert_);
    }
    QDialog::done(ergebnis);
}

bool Form87::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        switch (taste->key()) {
        case Qt::Key_Escape:
        case Qt::Key_F2:
        case Qt::Key_F3:
        // Returning true consumes the key, so the focused widget does not handle it a second time.
        case Qt::Key_F4: keyPressEvent(taste); return true;
        default: break;
        }
    }
    return QDialog::eventFilter(ziel, ereignis);
}

// F2 and F3 follow the visibility of their buttons, so a year with a folder can only be loaded and
// one without a folder only created. Before a year is chosen both are visible, and the index
// checks in laden and anlegen stop the call.
void Form87::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Escape: abbrechen(); return;
    case Qt::Key_F2:
        if (befehl1->isVisibleTo(this)) laden();
        return;
    case Qt::Key_F3:
        if (befehl5->isVisibleTo(this)) anlegen();
        return;
    case Qt::Key_F4: Command3D1->click(); return;
    default: QDialog::keyPressEvent(ereignis);
    }
}

}  // namespace grundlage
