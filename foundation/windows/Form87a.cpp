/*
 * Lets the user choose a client from the list, without a choice of year, and either open it or
 * request its creation. knopf_klicken shows the entry and offers Öffnen or Anlegen depending on
 * whether the client's folder exists. oeffnen sets the client context itself, whereas anlegen only
 * leaves a request in the globals. How the window ended is kept in ende_, which
 * begleitmandant_auswaehlen reads after exec in order to provide the folder for a new client.
 * Edits to key, remark and path go straight into the global Mandantenliste.
 */
#include "foundation/windows/Form87a.h"

#include "foundation/benachrichtigung.h"
#include "foundation/dateidienste.h"
#include "foundation/einstellungsspeicher.h"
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
#include "platform/programmstart.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace grundlage {

// Gives the configured program only if it is an absolute path to an existing executable file,
// otherwise an empty string. A bare or relative name is refused, since it would be resolved
// against the current working folder. Callers treat empty as "no presentation available".
QString praesentationsprogramm() {
    const QString p =
        pfad_nativ(trimmen(ini_lesen(QStringLiteral("Sonstiges"), QStringLiteral("Praesentationsprogramm"), QString(),
                                     QStringLiteral("ZELVO_S.INI"))));
    if (p.isEmpty() || !QDir::isAbsolutePath(p)) return {};
    const QFileInfo info(p);
    return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

Form87a::Form87a(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form87a"));
    setWindowTitle(QStringLiteral("Mandanten"));
    setModal(true);
    // Replaces the window flags as a whole, so only the title bar and the close button are
    // requested.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Menue_Leiste = new QFrame(this);
    Menue_Leiste->setObjectName(QStringLiteral("Menue_Leiste"));
    statuszeile_leeren_anbinden(Menue_Leiste);
    auto* leiste = new QHBoxLayout(Menue_Leiste);
    befehl2 =
        dialogknopf(Menue_Leiste, QStringLiteral("befehl2"), QStringLiteral("i_abbrec"), QStringLiteral("Abbrech."));
    befehl1 = dialogknopf(Menue_Leiste, QStringLiteral("befehl1"), QStringLiteral("i_load"), QStringLiteral("Öffnen"));
    befehl7 =
        dialogknopf(Menue_Leiste, QStringLiteral("befehl7"), QStringLiteral("i_anlege"), QStringLiteral("Anlegen"));
    Command3D1 =
        dialogknopf(Menue_Leiste, QStringLiteral("Command3D1"), QStringLiteral("i_hilfe"), QStringLiteral("Hilfe"));
    befehl5 =
        dialogknopf(Menue_Leiste, QStringLiteral("befehl5"), QStringLiteral("i_film"), QStringLiteral("Präsentat."));
    // With autoDefault off, Enter in a field does not press a button; the client buttons and the
    // path button below are treated the same way.
    for (QPushButton* k : {befehl2, befehl1, befehl7, Command3D1, befehl5}) {
        k->setAutoDefault(false);
        leiste->addWidget(k);
    }
    befehl7->hide();
    // Checked once, while the window is built. praesentation_starten asks again at the click,
    // because the file may have gone since.
    befehl5->setVisible(!praesentationsprogramm().isEmpty());
    statushilfe_anbinden(befehl1, QStringLiteral("Der angewählte Mandant wird geladen ..."),
                         QStringLiteral("Mandant laden"));
    statushilfe_anbinden(befehl2, QStringLiteral("Es wird keine Änderung vorgenommen ..."),
                         QStringLiteral("Abbrechen"));
    statushilfe_anbinden(Command3D1, QStringLiteral("Es wird eine Hilfe zum Laden/Anlegen eines Jahres gegeben ..."),
                         QStringLiteral("Hilfe"));
    statushilfe_anbinden(befehl5, QStringLiteral("Es wird ein neues Jahr für diesen Mandanten angelegt ..."),
                         QStringLiteral("Neues Jahr"));

    QGridLayout* knoepfe = mandantenknoepfe_anlegen(this, knopf1, [this](int i) { knopf_klicken(i); });
    for (QPushButton* k : knopf1) k->setAutoDefault(false);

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
    Label5->setFrameShape(QFrame::Box);
    // A label does not paint its own background; without this the white Window colour set below
    // would not show.
    Label5->setAutoFillBackground(true);
    QPalette weiss = Label5->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    Label5->setPalette(weiss);
    befehl4 = new QPushButton(QStringLiteral("P"), Frame3D1);
    befehl4->setObjectName(QStringLiteral("befehl4"));
    befehl4->setAutoDefault(false);
    felder->addWidget(new QLabel(QStringLiteral("Mandant"), Frame3D1), 0, 0);
    felder->addWidget(Text3, 0, 1, 1, 2);
    felder->addWidget(new QLabel(QStringLiteral("Pfad"), Frame3D1), 1, 0);
    felder->addWidget(Label5, 1, 1);
    felder->addWidget(befehl4, 1, 2);
    felder->addWidget(new QLabel(QStringLiteral("Bemerkung"), Frame3D1), 2, 0);
    felder->addWidget(Text4, 2, 1, 1, 2);

    // The panel object creates these widgets; the members only hold copies of its pointers for
    // direct access.
    ordnertafel_ = std::make_unique<Mandantenordnertafel>(this, QStringLiteral("Abbrech."), QStringLiteral("Pfad"));
    panel1 = ordnertafel_->panel1;
    Drive1 = ordnertafel_->Drive1;
    Dir1 = ordnertafel_->Dir1;
    befehl3 = ordnertafel_->befehl3;
    Befehl6 = ordnertafel_->Befehl6;

    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(Menue_Leiste);
    aufbau->addLayout(knoepfe);
    aufbau->addWidget(Frame3D1);
    aufbau->addWidget(panel1);
    // The folder panel stands in front of the client's fields, at their place.
    an_einem_platz({Frame3D1, panel1});

    connect(befehl1, &QPushButton::clicked, this, [this] { oeffnen(); });
    connect(befehl2, &QPushButton::clicked, this, [this] { abbrechen(); });
    connect(befehl7, &QPushButton::clicked, this, [this] { anlegen(); });
    connect(Command3D1, &QPushButton::clicked, this,
            [this] { hilfe_zeigen(befehl1->isVisibleTo(this) ? 3000 : 12000); });
    connect(befehl5, &QPushButton::clicked, this, [this] { praesentation_starten(); });
    connect(befehl4, &QPushButton::clicked, this, [this] { pfadpanel_zeigen(); });
    ordnertafel_->anbinden(
        this, [this](bool uebernehmen) { pfad_uebernehmen(uebernehmen); },
        [this](const QString& ordner) { ordner_waehlen(ordner); });
    // Only typing clears the flag. The setText calls in eintrag_zeigen do not emit textEdited, so
    // browsing through the clients leaves it alone.
    connect(Text3, &QLineEdit::textEdited, this, [this] { unveraendert_ = false; });
    connect(Text4, &QLineEdit::textEdited, this, [this] { unveraendert_ = false; });
    connect(Text3, &QLineEdit::editingFinished, this, [this] { mandant_uebernehmen(); });
    connect(Text4, &QLineEdit::editingFinished, this, [this] { bemerkung_uebernehmen(); });
    eingabetaste_anbinden(Text3);

    fenster_positionieren(this, 1, 0);
    hostmodul().andere_fenster_schliessen(87);
    setWindowTitle(QStringLiteral("Mandantenauswahl ") + Programmname);
    // Stays last, because it fills the fields and sets the visibility of Öffnen and Anlegen, for
    // which all widgets must exist.
    knopf_klicken(0);
}

Form87a::~Form87a() = default;

// An index outside the list is ignored, so eintrag_ remains valid for the methods that index
// Mandantenliste with it.
void Form87a::knopf_klicken(int i) {
    if (i < 0 || i >= MANDANTEN_ANZAHL) return;
    mandantenknoepfe_markieren(knopf1, i);
    eintrag_ = i;
    eintrag_zeigen();
    // Öffnen for a client whose folder exists, Anlegen otherwise.
    const Mandanteneintrag& e = Mandantenliste[static_cast<size_t>(i)];
    const QString mandant = trimmen(e.Mandant);
    const QString ordner = basispfad_mit_trenner(pfad_nativ(e.Basispfad)) + mandant;
    // An empty key has to be excluded separately: the path would then be just the base folder,
    // which usually exists, and Öffnen would be offered for an entry without a client. An empty
    // base path is ruled out likewise, as it names no place to look in.
    const bool da = !mandant.isEmpty() && !trimmen(e.Basispfad).isEmpty() && QFileInfo(datei_finden(ordner)).isDir();
    befehl7->setVisible(!da);
    befehl1->setVisible(da);
    // isVisibleTo asks relative to the dialog, so it can already be true in the constructor,
    // before the window is shown. A field hidden behind the folder panel does not get the focus.
    if (Text3->isVisibleTo(this)) Text3->setFocus();
}

void Form87a::eintrag_zeigen() {
    const Mandanteneintrag& e = Mandantenliste[static_cast<size_t>(eintrag_)];
    Text3->setText(trimmen(e.Mandant));
    Text4->setText(trimmen(e.Bemerkung));
    Label5->setText(e.Basispfad);
}

// Returns false only if the typed key is refused; oeffnen and anlegen then stop. The key is cut to
// 8 characters, "NORDHANDEL" becoming "NORDHAND". An unchanged key returns true at once, and an
// empty one is stored without the folder name check.
bool Form87a::mandant_uebernehmen() {
    Mandanteneintrag& e = Mandantenliste[static_cast<size_t>(eintrag_)];
    const QString neu = trimmen(Text3->text()).left(8);
    if (neu == e.Mandant) return true;
    if (!neu.isEmpty() && !mandant_als_ordner_pruefen(neu)) {
        Text3->setText(trimmen(e.Mandant));
        return false;
    }
    e.Mandant = neu;
    // The new key may or may not have a folder, so the choice between Öffnen and Anlegen has to be
    // made again.
    knopf_klicken(eintrag_);
    return true;
}

// The padding stays in the list only: eintrag_zeigen trims the remark before it reaches the field.
// A remark of 5 characters is stored with 295 blanks behind it.
void Form87a::bemerkung_uebernehmen() {
    // Stored blank-padded to its 300 characters.
    Mandantenliste[static_cast<size_t>(eintrag_)].Bemerkung =
        trimmen(Text4->text()).left(BEMERKUNG_LAENGE).leftJustified(BEMERKUNG_LAENGE, QLatin1Char(' '));
}

void Form87a::pfadpanel_zeigen() {
    befehl2->hide();
    befehl1->hide();
    befehl7->show();
    ordnertafel_->zeigen(Mandantenliste[static_cast<size_t>(eintrag_)].Basispfad);
}

// Browsing changes only the panel; the entry gets the folder in pfad_uebernehmen.
void Form87a::ordner_waehlen(const QString& ordner) { ordnertafel_->waehlen(ordner); }

void Form87a::pfad_uebernehmen(bool uebernehmen) {
    if (uebernehmen) {
        const QString ordner = ordnertafel_->ordner();
        // With no folder chosen, the entry keeps its former base path.
        if (!ordner.isEmpty()) Mandantenliste[static_cast<size_t>(eintrag_)].Basispfad = basispfad_mit_trenner(ordner);
    }
    // Reads the entry back in both cases, so the label shows the new path after taking it and the
    // old one after cancelling.
    eintrag_zeigen();
    panel1->hide();
    Frame3D1->show();
    Frame3D1->raise();
    befehl2->show();
}

// Takes over the fields, closes the window and then sets the context from a line of the form
// path,client,year. An empty key, which mandant_uebernehmen lets through, still has to pass
// mandant_als_ordner_pruefen here.
void Form87a::oeffnen() {
    // What is typed counts, even when the field still has the focus.
    if (!mandant_uebernehmen()) return;
    bemerkung_uebernehmen();
    const int index = eintrag_;
    const Mandanteneintrag e = Mandantenliste[static_cast<size_t>(index)];
    if (!mandant_als_ordner_pruefen(trimmen(e.Mandant))) return;
    QString jahr;
    if (!Jahresliste.isEmpty()) {
        const int j = Mandantenkontext.Jahresindex;
        // The year of the current context is kept for the new client. An index outside the list
        // falls back to the first year: index 12 with 10 years gives entry 0. With an empty list
        // the year part of the line stays empty.
        jahr = Jahresliste.at(j >= 0 && j < Jahresliste.size() ? j : 0);
    }
    QString zeile = trimmen(e.Basispfad) + QLatin1Char(',') + trimmen(e.Mandant) + QLatin1Char(',') + jahr;
    // Set before accept and taken back below if the line is refused. The later value still reaches
    // the caller, because exec returns only after this click handler has finished.
    ende_ = Ende::Geoeffnet;
    accept();
    // A refused line (a base folder that does not exist) is reported and changes nothing.
    if (mandantenkontext_setzen(zeile, 0)) {
        Mandantenkontext.Mandantendatei = mandantendatei_name(index);
        // Sent only after the context is complete, including the client's file name, so that
        // receivers read the new values.
        emit benachrichtigung().hauptfenster_geaendert();
    } else {
        ende_ = Ende::Abgebrochen;
    }
    NeuanlageAngefordert = 0;
}

// Like oeffnen it takes over the typed fields first, but it leaves the context untouched.
// NeuanlageIndex tells which entry is meant, and begleitmandant_auswaehlen acts on the request
// once the window has closed.
void Form87a::anlegen() {
    if (!mandant_uebernehmen()) return;
    bemerkung_uebernehmen();
    const QString mandant = trimmen(Mandantenliste[static_cast<size_t>(eintrag_)].Mandant);
    if (!mandant_als_ordner_pruefen(mandant)) return;
    NeuanlageAngefordert = -1;
    NeuanlageIndex = static_cast<int16_t>(eintrag_);
    ende_ = Ende::Anlegen;
    accept();
}

void Form87a::abbrechen() {
    NeuanlageAngefordert = 0;
    reject();
}

// Escape and the close button come here without passing through abbrechen, so the result is set in
// this place and holds for every kind of cancelling.
void Form87a::reject() {
    ende_ = Ende::Abgebrochen;
    QDialog::reject();
}

void Form87a::praesentation_starten() {
    const QString programm = praesentationsprogramm();
    if (programm.isEmpty()) return;
    // The presentation is looked for under this fixed name in the program folder and handed over
    // as the only argument.
    const QString schau = Programmordner + QStringLiteral("projekte.ppt");
    if (!programm_starten(programm, {schau}))
        meldung_zeigen(QStringLiteral("Es ist ein Fehler aufgetreten :\r") + fehlertext(53) + QLatin1Char('\r') +
                           programm + QLatin1Char(' ') + schau,
                       MB_KRITISCH, QStringLiteral("Fehler !") + zahl_text(53));
}

// Runs for accept and reject alike. The flag is set before the question about saving the list, so
// another call of done cannot raise it twice.
void Form87a::done(int ergebnis) {
    if (!geschlossen_) {
        geschlossen_ = true;
        mandantenliste_sichern_fragen(!unveraendert_);
    }
    QDialog::done(ergebnis);
}

// Runs the window modally and returns how it ended. ModalerDialog is -1 meanwhile and then gets
// its previous value back, not 0, so a call from within another modal dialog leaves that dialog's
// mark in place.
Form87a::Ende begleitmandant_auswaehlen() {
    Form87a::Ende ende;
    const int16_t vorher = ModalerDialog;
    ModalerDialog = -1;
    {
        Form87a f(QApplication::activeWindow());
        f.exec();
        // Read inside the block, because the dialog is destroyed at its end; ModalerDialog is
        // reset only after that.
        ende = f.ende();
    }
    ModalerDialog = vorher;
    // Goes on only if Anlegen was chosen and its request still stands. If providing the folder is
    // then refused, the caller gets Abgebrochen, as if the user had cancelled.
    if (ende != Form87a::Ende::Anlegen || NeuanlageAngefordert != -1) return ende;
    // The new client's folder only: the current client stays the current one (and keeps its
    // settings file) until the new one is opened.
    if (mandantenordner_bereitstellen() == Mandantenordnerstand::abgelehnt) return Form87a::Ende::Abgebrochen;
    return ende;
}

}  // namespace grundlage
