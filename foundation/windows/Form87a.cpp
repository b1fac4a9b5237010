#include "foundation/windows/Form87a.h"

#include "foundation/dateidienste.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/kleindialoge.h"
#include "platform/dateien.h"
#include "platform/hilfe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/programmstart.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QString mit_trenner_87a(QString p) {
    if (!p.isEmpty() && !p.endsWith(QLatin1Char('/')) && !p.endsWith(QLatin1Char('\\'))) p += QLatin1Char('/');
    return p;
}

// A client key becomes a folder name: one plain name, nothing that leads elsewhere.
bool mandant_als_ordner_zulaessig(const QString& mandant) {
    return !mandant.isEmpty() && ordnername_zulaessig(mandant) && !mandant.contains(QLatin1String(".."));
}

void mandant_abweisen(const QString& mandant) {
    meldung_zeigen(QStringLiteral("Der Mandant '") + mandant + QStringLiteral("' ist als Ordnername nicht zulässig !"),
                   MB_AUSRUF, QStringLiteral("Mandant !"));
}

}  // namespace

QString praesentationsprogramm() {
    const QString p = pfad_nativ(trimmen(ini_lesen(QStringLiteral("Sonstiges"), QStringLiteral("Praesentationsprogramm"),
                                                   QString(), QStringLiteral("ZELVO_S.INI"))));
    if (p.isEmpty() || !QDir::isAbsolutePath(p)) return {};
    const QFileInfo info(p);
    return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

Form87a::Form87a(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form87a"));
    setWindowTitle(QStringLiteral("Mandanten"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Menue_Leiste = new QFrame(this);
    Menue_Leiste->setObjectName(QStringLiteral("Menue_Leiste"));
    statuszeile_leeren_anbinden(Menue_Leiste);
    auto* leiste = new QHBoxLayout(Menue_Leiste);
    befehl2 = dialogknopf(Menue_Leiste, QStringLiteral("befehl2"), QStringLiteral("i_abbrec"), QStringLiteral("Abbrech."));
    befehl1 = dialogknopf(Menue_Leiste, QStringLiteral("befehl1"), QStringLiteral("i_load"), QStringLiteral("Öffnen"));
    befehl7 = dialogknopf(Menue_Leiste, QStringLiteral("befehl7"), QStringLiteral("i_anlege"), QStringLiteral("Anlegen"));
    Command3D1 = dialogknopf(Menue_Leiste, QStringLiteral("Command3D1"), QStringLiteral("i_hilfe"), QStringLiteral("Hilfe"));
    befehl5 = dialogknopf(Menue_Leiste, QStringLiteral("befehl5"), QStringLiteral("i_film"), QStringLiteral("Präsentat."));
    for (QPushButton* k : {befehl2, befehl1, befehl7, Command3D1, befehl5}) {
        k->setAutoDefault(false);
        leiste->addWidget(k);
    }
    befehl7->hide();
    befehl5->setVisible(!praesentationsprogramm().isEmpty());
    statushilfe_anbinden(befehl1, QStringLiteral("Der angewählte Mandant wird geladen ..."), QStringLiteral("Mandant laden"));
    statushilfe_anbinden(befehl2, QStringLiteral("Es wird keine Änderung vorgenommen ..."), QStringLiteral("Abbrechen"));
    statushilfe_anbinden(Command3D1, QStringLiteral("Es wird eine Hilfe zum Laden/Anlegen eines Jahres gegeben ..."),
                         QStringLiteral("Hilfe"));
    statushilfe_anbinden(befehl5, QStringLiteral("Es wird ein neues Jahr für diesen Mandanten angelegt ..."),
                         QStringLiteral("Neues Jahr"));

    auto* knoepfe = new QGridLayout;
    for (int i = 0; i < MANDANTEN_ANZAHL; ++i) {
        auto* k = new QPushButton(QString::number(i + 1), this);
        k->setObjectName(QStringLiteral("knopf1(%1)").arg(i));
        k->setAutoDefault(false);
        connect(k, &QPushButton::clicked, this, [this, i] { knopf_klicken(i); });
        knoepfe->addWidget(k, i / 7, i % 7);
        knopf1[static_cast<size_t>(i)] = k;
    }

    Frame3D1 = new QFrame(this);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    Frame3D1->setFrameShape(QFrame::StyledPanel);
    auto* felder = new QGridLayout(Frame3D1);
    Text3 = new QLineEdit(Frame3D1);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setMaxLength(8);
    Text4 = new QLineEdit(Frame3D1);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setMaxLength(BEMERKUNG_LAENGE);
    Label5 = new QLabel(Frame3D1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFrameShape(QFrame::Box);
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

    panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("panel1"));
    panel1->setFrameShape(QFrame::StyledPanel);
    auto* pfadaufbau = new QVBoxLayout(panel1);
    Drive1 = new QComboBox(panel1);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new QTreeView(panel1);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    ordnermodell_ = ordnerbaum_einrichten(Drive1, Dir1);
    befehl3 = dialogknopf(panel1, QStringLiteral("befehl3"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    Befehl6 = dialogknopf(panel1, QStringLiteral("Befehl6"), QStringLiteral("i_abbrec"), QStringLiteral("Abbrech."));
    statushilfe_anbinden(befehl3, QStringLiteral("Der eingestellte Pfad wird übernommen ..."), QStringLiteral("Pfad"));
    statushilfe_anbinden(Befehl6, QStringLiteral("Es wird kein Pfad übernommen ..."), QString());
    auto* pfadknoepfe = new QHBoxLayout;
    pfadknoepfe->addWidget(befehl3);
    pfadknoepfe->addWidget(Befehl6);
    pfadaufbau->addWidget(Drive1);
    pfadaufbau->addWidget(Dir1);
    pfadaufbau->addLayout(pfadknoepfe);
    panel1->hide();

    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(Menue_Leiste);
    aufbau->addLayout(knoepfe);
    aufbau->addWidget(Frame3D1);
    aufbau->addWidget(panel1);

    connect(befehl1, &QPushButton::clicked, this, [this] { oeffnen(); });
    connect(befehl2, &QPushButton::clicked, this, [this] { abbrechen(); });
    connect(befehl7, &QPushButton::clicked, this, [this] { anlegen(); });
    connect(Command3D1, &QPushButton::clicked, this,
            [this] { hilfe_zeigen(befehl1->isVisibleTo(this) ? 3000 : 12000); });
    connect(befehl5, &QPushButton::clicked, this, [this] { praesentation_starten(); });
    connect(befehl4, &QPushButton::clicked, this, [this] { pfadpanel_zeigen(); });
    connect(befehl3, &QPushButton::clicked, this, [this] { pfad_uebernehmen(true); });
    connect(Befehl6, &QPushButton::clicked, this, [this] { pfad_uebernehmen(false); });
    connect(Drive1, &QComboBox::activated, this, [this](int i) { ordner_waehlen(Drive1->itemText(i)); });
    connect(Dir1, &QTreeView::clicked, this, [this] { ordner_waehlen(dir1_ordner()); });
    connect(Text3, &QLineEdit::textEdited, this, [this] { unveraendert_ = false; });
    connect(Text4, &QLineEdit::textEdited, this, [this] { unveraendert_ = false; });
    connect(Text3, &QLineEdit::editingFinished, this, [this] { mandant_uebernehmen(); });
    connect(Text4, &QLineEdit::editingFinished, this, [this] { bemerkung_uebernehmen(); });
    eingabetaste_anbinden(Text3);

    fenster_positionieren(this, 1, 0);
    hostmodul().andere_fenster_schliessen(87);
    setWindowTitle(QStringLiteral("Mandantenauswahl ") + Programmname);
    knopf_klicken(0);
}

void Form87a::knopf_klicken(int i) {
    if (i < 0 || i >= MANDANTEN_ANZAHL) return;
    for (int k = 0; k < MANDANTEN_ANZAHL; ++k) {
        QPushButton* knopf = knopf1[static_cast<size_t>(k)];
        QFont f = knopf->font();
        f.setPointSizeF(8.25);
        f.setBold(false);
        knopf->setFont(f);
        const QString schluessel = Mandantenliste[static_cast<size_t>(k)].Mandant;
        if (!schluessel.isEmpty()) knopf->setText(schluessel);
    }
    eintrag_ = i;
    QFont f = knopf1[static_cast<size_t>(i)]->font();
    f.setPointSizeF(9.75);
    f.setBold(true);
    knopf1[static_cast<size_t>(i)]->setFont(f);
    eintrag_zeigen();
    // Öffnen for a client whose folder exists, Anlegen otherwise.
    const Mandanteneintrag& e = Mandantenliste[static_cast<size_t>(i)];
    const QString mandant = trimmen(e.Mandant);
    const QString ordner = mit_trenner_87a(pfad_nativ(e.Basispfad)) + mandant;
    const bool da = !mandant.isEmpty() && !trimmen(e.Basispfad).isEmpty() && QFileInfo(datei_finden(ordner)).isDir();
    befehl7->setVisible(!da);
    befehl1->setVisible(da);
    if (Text3->isVisibleTo(this)) Text3->setFocus();
}

void Form87a::eintrag_zeigen() {
    const Mandanteneintrag& e = Mandantenliste[static_cast<size_t>(eintrag_)];
    Text3->setText(trimmen(e.Mandant));
    Text4->setText(trimmen(e.Bemerkung));
    Label5->setText(e.Basispfad);
}

bool Form87a::mandant_uebernehmen() {
    Mandanteneintrag& e = Mandantenliste[static_cast<size_t>(eintrag_)];
    const QString neu = trimmen(Text3->text()).left(8);
    if (neu == e.Mandant) return true;
    if (!neu.isEmpty() && !mandant_als_ordner_zulaessig(neu)) {
        mandant_abweisen(neu);
        Text3->setText(trimmen(e.Mandant));
        return false;
    }
    e.Mandant = neu;
    knopf_klicken(eintrag_);
    return true;
}

void Form87a::bemerkung_uebernehmen() {
    // Stored blank-padded to its 300 characters.
    Mandantenliste[static_cast<size_t>(eintrag_)].Bemerkung =
        trimmen(Text4->text()).left(BEMERKUNG_LAENGE).leftJustified(BEMERKUNG_LAENGE, QLatin1Char(' '));
}

void Form87a::pfadpanel_zeigen() {
    befehl2->hide();
    befehl1->hide();
    befehl7->show();
    panel1->show();
    panel1->raise();
    const QString basis = pfad_nativ(Mandantenliste[static_cast<size_t>(eintrag_)].Basispfad);
    if (QFileInfo(basis).isDir()) Dir1->setCurrentIndex(ordnermodell_->index(QDir::cleanPath(basis)));
}

QString Form87a::dir1_ordner() const {
    const QModelIndex i = Dir1->currentIndex();
    return i.isValid() ? ordnermodell_->filePath(i) : QString();
}

void Form87a::ordner_waehlen(const QString& ordner) {
    if (ordner.isEmpty()) return;
    if (!QFileInfo(ordner).isDir()) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), 71, fehlertext(71), MB_OK);
        return;
    }
    Dir1->setCurrentIndex(ordnermodell_->index(QDir::cleanPath(ordner)));
}

void Form87a::pfad_uebernehmen(bool uebernehmen) {
    if (uebernehmen) {
        const QString ordner = dir1_ordner();
        if (!ordner.isEmpty()) Mandantenliste[static_cast<size_t>(eintrag_)].Basispfad = mit_trenner_87a(ordner);
    }
    eintrag_zeigen();
    panel1->hide();
    Frame3D1->show();
    Frame3D1->raise();
    befehl2->show();
}

void Form87a::oeffnen() {
    // What is typed counts, even when the field still has the focus.
    if (!mandant_uebernehmen()) return;
    bemerkung_uebernehmen();
    const int index = eintrag_;
    const Mandanteneintrag e = Mandantenliste[static_cast<size_t>(index)];
    if (!mandant_als_ordner_zulaessig(trimmen(e.Mandant))) {
        mandant_abweisen(trimmen(e.Mandant));
        return;
    }
    QString jahr;
    if (!Jahresliste.isEmpty()) {
        const int j = Mandantenkontext.Jahresindex;
        jahr = Jahresliste.at(j >= 0 && j < Jahresliste.size() ? j : 0);
    }
    QString zeile = trimmen(e.Basispfad) + QLatin1Char(',') + trimmen(e.Mandant) + QLatin1Char(',') + jahr;
    ende_ = Ende::Geoeffnet;
    accept();
    // A refused line (a base folder that does not exist) is reported and changes nothing.
    if (mandantenkontext_setzen(zeile, 0)) {
        Mandantenkontext.Mandantendatei = mandantendatei_name(index);
        hostmodul().hauptfenster_aktualisieren();
    } else {
        ende_ = Ende::Abgebrochen;
    }
    NeuanlageAngefordert = 0;
}

void Form87a::anlegen() {
    if (!mandant_uebernehmen()) return;
    bemerkung_uebernehmen();
    const QString mandant = trimmen(Mandantenliste[static_cast<size_t>(eintrag_)].Mandant);
    if (!mandant_als_ordner_zulaessig(mandant)) {
        mandant_abweisen(mandant);
        return;
    }
    NeuanlageAngefordert = -1;
    NeuanlageIndex = static_cast<int16_t>(eintrag_);
    ende_ = Ende::Anlegen;
    accept();
}

void Form87a::abbrechen() {
    NeuanlageAngefordert = 0;
    reject();
}

void Form87a::reject() {
    ende_ = Ende::Abgebrochen;
    QDialog::reject();
}

void Form87a::praesentation_starten() {
    const QString programm = praesentationsprogramm();
    if (programm.isEmpty()) return;
    const QString schau = Programmordner + QStringLiteral("projekte.ppt");
    if (!programm_starten(programm, {schau}))
        meldung_zeigen(QStringLiteral("Es ist ein Fehler aufgetreten :\r") + fehlertext(53) + QLatin1Char('\r') + programm +
                           QLatin1Char(' ') + schau,
                       MB_KRITISCH, QStringLiteral("Fehler !") + zahl_text(53));
}

void Form87a::done(int ergebnis) {
    if (!geschlossen_) {
        geschlossen_ = true;
        if (!unveraendert_ &&
            meldung_zeigen(QStringLiteral("Wollen Sie die Mandanten abspeichern ?"), MB_JANEIN + MB_FRAGE,
                           QStringLiteral("Sichern")) == ANTWORT_JA) {
            warten_beginnen();
            mandantenliste_speichern();
            warten_beenden();
        }
    }
    QDialog::done(ergebnis);
}

Form87a::Ende begleitmandant_auswaehlen() {
    Form87a::Ende ende;
    const int16_t vorher = ModalerDialog;
    ModalerDialog = -1;
    {
        Form87a f(QApplication::activeWindow());
        f.exec();
        ende = f.ende();
    }
    ModalerDialog = vorher;
    if (ende != Form87a::Ende::Anlegen || NeuanlageAngefordert != -1) return ende;
    // The new client's folder, then the client itself as the current one.
    if (mandantenordner_bereitstellen() == Mandantenordnerstand::abgelehnt) return Form87a::Ende::Abgebrochen;
    const Mandanteneintrag& e = Mandantenliste[static_cast<size_t>(NeuanlageIndex)];
    QString zeile = trimmen(e.Basispfad) + QLatin1Char(',') + trimmen(e.Mandant) + QLatin1Char(',') +
                    (Jahresliste.isEmpty() ? QString() : Jahresliste.at(0));
    if (!mandantenkontext_setzen(zeile, 0)) return Form87a::Ende::Abgebrochen;
    Mandantenkontext.Mandantendatei = mandantendatei_name(NeuanlageIndex);
    hostmodul().hauptfenster_aktualisieren();
    return ende;
}
