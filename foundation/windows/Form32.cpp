/*
 * Edits the data folders of 19 modules, one row per module, from a table that ties a row to the
 * global string holding its folder. The constructor fills the boxes from these globals; typing and
 * the picker change just the boxes. The picker is a panel laid over the rows: auswahl_oeffnen
 * shows it for one row, auswahl_ordner_setzen follows the user's choice and auswahl_schliessen
 * writes the folder into that row. bestaetigen tests the rows first, then writes the globals,
 * saves the settings and sends mandant_gewechselt, so a cancelled window changes no setting.
 */
#include "foundation/windows/Form32.h"

#include "foundation/benachrichtigung.h"
#include "foundation/dateidienste.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungswerte.h"
#include "foundation/hostmodul.h"
#include "foundation/meldungen.h"
#include "foundation/modulordner.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/dateien.h"
#include "platform/datenbank.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace grundlage {

namespace {
// One row of the dialog. ordner points at the global setting itself, so a write through it changes
// the setting at once. modul and muster are the caption and file filter of the picker; they are
// null in a row that brings neither.
struct Modulzeile {
    const char* beschriftung;
    QString* ordner;
    const char* modul;
    const char* muster;
    const char* meldung;  // "": shown only, never stored
    // The folder of a database that lives on the database server when the workstation uses one:
    // it need not exist on this machine.
    bool datenbank = false;
};

// The index in this table is the row number used throughout the class: for the boxes in text1_,
// for the object names Text1(i) and Command1(i), and for the test on row 11 in bestaetigen. A new
// entry also touches the sizes 19 and the limit 18 in auswahl_oeffnen; moving an entry can touch
// the 11.
const Modulzeile modulzeilen[19] = {
    {"Termin-Datei", &Termin_Pfad, "(Terminverwaltung)", "*.TER", "Termin-Pfad stimmt nicht !"},
    {"AFA-Datei", &Afa_Pfad, "(AFA-Liste)", "*.AFA", "AFA-Pfad stimmt nicht !"},
    {"Budget", &Budget_Pfad, "(Budget-Planung)", "*.BUD", "Budget-Pfad stimmt nicht !"},
    {"Vorbuchen", &Vorbuchen_Pfad, "(Vorbuchungen)", "*.VOR", "Vorbuchen-Pfad stimmt nicht !"},
    {"Adressen + Info", &Adressen_Pfad, "(Nexaro)", "*.MDB", "Nexaro-Pfad stimmt nicht !", true},
    {"OP (Debitoren)", &OP_Debitoren_Pfad, "(OP-Debitoren)", "*.OP*", "OP-D-Pfad stimmt nicht !"},
    {"OP (Kreditoren)", &OP_Kreditoren_Pfad, "(OP-Kreditoren)", "*.OP*", "OP-K-Pfad stimmt nicht !"},
    {"Kontokorrent", &Kontokorrentordner, "(Kontokorrent-Berechnungen)", "*.*", ""},
    {"Dauerbuchungen", &Dauerbuchen_Pfad, "(Dauerbuchungen)", "*.DBU", "Dauerbuchen-Pfad stimmt nicht !"},
    {"Projektverwaltung", &Projekt_Pfad, "(Projekteverwaltung)", "*.MDB", "Projekte-Pfad stimmt nicht !", true},
    {"Artikelverwaltung", &Waren_Pfad, "(Artikelverwaltung)", "*.MDB", "Artikel-Pfad stimmt nicht !", true},
    {"Überweisungen", &Ueberweisungen_Pfad, "(Überweisungen)", "*.UEB", "Überweisungen-Pfad stimmt nicht !"},
    {"Zeitschriften", &Zeitschriften_Pfad, "(Zeitschriften)", "*.ZEI", "Zeitschriften-Pfad stimmt nicht !"},
    {"Freistellungen", &Freistellungen_Pfad, "(Freistellungsanträge)", "*.FRE", "Freistellungen-Pfad stimmt nicht !"},
    {"Vers./Bau-/Sparen", &Versicherungen_Pfad, "(Versicherungsliste)", "*.VER", "Versicherungen-Pfad stimmt nicht !"},
    {"Kundendienstverw.", &Kundendienst_Pfad, "(Kundendienstverwaltung)", "*.MDB", ""},
    {"Banken", &Banken_Pfad, "(Bankverbindungen)", "*.BAN", "Banken-Pfad stimmt nicht !"},
    {"Jumboverwaltung", &Jumbo_Pfad, nullptr, nullptr, "Jumbo-Pfad stimmt nicht !", true},
    {"Zeitenverwaltung", &Zeiten_Pfad, nullptr, nullptr, "Zeiten-Pfad stimmt nicht !", true},
};

// A folder as the settings hold it: "/" separators and a trailing "/".
QString modulordner_form(const QString& ordner) {
    QString o = pfad_nativ(ordner);
    // The slash is added only where it is missing, so a folder already in this form is not
    // changed: C:/FIBU/DATEN becomes C:/FIBU/DATEN/ and stays so.
    if (!o.endsWith(QLatin1Char('/'))) o += QLatin1Char('/');
    return o;
}

// Why the folder of a row is not taken (empty when it is): the settings take a folder by its
// full path (a path relative to the current folder would write the files wherever the program
// was started from) and one that exists; a database's folder on a server need not exist here.
QString ordner_abgelehnt(const Modulzeile& z, const QString& ordner) {
    const QString feld = QString::fromUtf8(z.beschriftung);
    // The order of the tests decides which reason the user reads: an empty box first, then a path
    // that is not absolute, then a folder that does not exist.
    if (ordner.isEmpty()) return QStringLiteral("Im Feld \"%1\" ist kein Pfad eingetragen.").arg(feld);
    if (!QDir::isAbsolutePath(pfad_nativ(ordner)))
        return QStringLiteral("Der Pfad (%1) im Feld \"%2\" ist nicht vollständig (Muster: C:\\FIBU\\DATEN).")
            .arg(ordner, feld);
    // With a database server set, the existence test is left out, but the path has already had to
    // pass the test for a full path above.
    if (z.datenbank && datenbankserver().gesetzt()) return {};
    if (!pfad_pruefen(ordner, 0))
        return QStringLiteral("Feld \"%1\": ").arg(feld) + QStringLiteral("Pfad (") + ordner +
               QStringLiteral(") existiert nicht !");
    return {};
}
}  // namespace

Form32::Form32(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form32"));
    setWindowTitle(QStringLiteral("Verzeichnis für Modul-Dateien"));
    auto* aufbau = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    auto* leistenaufbau = menueleiste_anlegen(this, aufbau, &leiste);
    befehl1 = dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    abbrechen_ =
        dialogknopf(leiste, QStringLiteral("Command3D2"), QStringLiteral("i_abbrec"), QStringLiteral("Abbrechen"));
    auto* verborgen = dialogknopf(leiste, QStringLiteral("SSCommand1"), QString(), QString());
    leistenaufbau->addWidget(befehl1);
    leistenaufbau->addWidget(abbrechen_);
    leistenaufbau->addWidget(verborgen);
    leistenaufbau->addStretch(1);
    connect(befehl1, &QPushButton::clicked, this, [this] { bestaetigen(); });
    connect(abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
    connect(verborgen, &QPushButton::clicked, this, [] { hostmodul().programm_verzeichnisse_zeigen(); });
    statushilfe_anbinden(
        befehl1, QStringLiteral("Die Pfadeinstellungen wird gesichert, das Fenster wird geschlossen ..."), QString());
    statushilfe_anbinden(abbrechen_,
                         QStringLiteral("Die Pfade werden nicht gesichert, das Fenster wird aber auch geschlossen ..."),
                         QString());
    statuszeile_leeren_anbinden(leiste);
    statuszeile_leeren_anbinden(this);

    auto* zeilen = new QWidget(this);
    auto* raster = new QGridLayout(zeilen);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->addWidget(new QLabel(QStringLiteral("Pfad"), this), 0, 1);
    // The index is captured by value, so the button of row i still opens row i when the loop is
    // over. Grid row 0 holds the heading, which is why module i stands in grid row i + 1 and the
    // hint below the last module in row 20.
    for (int i = 0; i < 19; ++i) {
        raster->addWidget(new QLabel(QString::fromUtf8(modulzeilen[i].beschriftung), this), i + 1, 0);
        text1_[i] = new QLineEdit(this);
        text1_[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        raster->addWidget(text1_[i], i + 1, 1);
        auto* waehlen = dialogknopf(this, QStringLiteral("Command1(%1)").arg(i), QString(), QStringLiteral(".."));
        raster->addWidget(waehlen, i + 1, 2);
        connect(waehlen, &QPushButton::clicked, this, [this, i] { auswahl_oeffnen(i); });
    }
    raster->addWidget(new QLabel(QStringLiteral("Muster: C:\\FIBU\\DATEN"), this), 20, 1);
    aufbau->addWidget(zeilen);

    Panel3D1 = new QWidget(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    auto* auswahl = new QGridLayout(Panel3D1);
    Drive1 = new QComboBox(Panel3D1);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    // Volumes that are not ready are not offered. The box is filled before its signal is
    // connected, so filling it does not set off the folder test below.
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady()) Drive1->addItem(v.rootPath());
    ordnermodell_ = new QFileSystemModel(Panel3D1);
    // The tree lists folders alone, without "." and ".."; the files of the chosen folder are shown
    // beside it by dateien_zeigen.
    ordnermodell_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    ordnermodell_->setRootPath(QStringLiteral("/"));
    Dir1 = new QTreeView(Panel3D1);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(ordnermodell_);
    File1 = new QListWidget(Panel3D1);
    File1->setObjectName(QStringLiteral("File1"));
    Label11 = new QLabel(Panel3D1);
    Label11->setObjectName(QStringLiteral("Label11"));
    auto* ok = dialogknopf(Panel3D1, QStringLiteral("Command3D1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    auto* weg =
        dialogknopf(Panel3D1, QStringLiteral("Command3D3"), QStringLiteral("i_abbrec"), QStringLiteral("Abbrechen"));
    auswahl->addWidget(new QLabel(QStringLiteral("Pfadeingabe :"), Panel3D1), 0, 0);
    auswahl->addWidget(Label11, 0, 1);
    auswahl->addWidget(Drive1, 1, 0);
    auswahl->addWidget(Dir1, 2, 0);
    auswahl->addWidget(File1, 2, 1);
    auswahl->addWidget(ok, 3, 0);
    auswahl->addWidget(weg, 3, 1);
    aufbau->addWidget(Panel3D1);
    // The picker stands in front of the rows, at their place.
    Panel3D1->setAutoFillBackground(true);
    an_einem_platz({zeilen, Panel3D1});
    Panel3D1->hide();
    statuszeile_leeren_anbinden(Panel3D1);
    connect(Drive1, &QComboBox::currentTextChanged, this, [this](const QString& laufwerk) {
        // A drive can become unavailable after the list was built. Error 71 is then recorded and
        // shown, and the picker keeps the folder it had.
        if (!pfad_pruefen(laufwerk, 0)) {
            fehler_setzen(71, fehlertext(71));
            meldung_zeigen(QStringLiteral("Ein Fehler ist aufgetreten !") + QLatin1Char('\r') + fehlertext(71), MB_OK,
                           QStringLiteral("Fehler !") + zahl_text(71));
            return;
        }
        auswahl_ordner_setzen(laufwerk);
    });
    connect(Dir1, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { auswahl_ordner_setzen(ordnermodell_->filePath(index)); });
    connect(ok, &QPushButton::clicked, this, [this] { auswahl_schliessen(true); });
    connect(weg, &QPushButton::clicked, this, [this] { auswahl_schliessen(false); });

    // Loading.
    fenster_positionieren(this, 1, 0);
    verborgen->hide();
    // The texts are trimmed first, so a setting made of blanks counts as empty. leer_geladen_ is
    // fixed here: a box that the user empties later does not get the exception for empty boxes in
    // bestaetigen.
    for (int i = 0; i < 19; ++i) {
        text1_[i]->setText(trimmen(*modulzeilen[i].ordner));
        leer_geladen_[i] = text1_[i]->text().isEmpty();
    }
}

void Form32::auswahl_oeffnen(int zeile) {
    // Rows run from 0 to 18; the number indexes both modulzeilen and text1_.
    if (zeile < 0 || zeile > 18) return;
    zeile_ = zeile;
    if (modulzeilen[zeile].modul) {
        Label11->setText(QString::fromUtf8(modulzeilen[zeile].modul));
        muster_ = QString::fromLatin1(modulzeilen[zeile].muster);
    }
    // OK and Abbrechen of the window are hidden while the picker stands, so the window cannot be
    // confirmed in the middle of a pick. auswahl_schliessen brings OK back.
    befehl1->hide();
    abbrechen_->hide();
    Panel3D1->show();
    Panel3D1->raise();
    // The picker starts in the folder typed in the box if that passes the test, otherwise in the
    // user's home folder.
    const QString start = trimmen(text1_[zeile]->text());
    auswahl_ordner_setzen(pfad_pruefen(start, 0) ? pfad_nativ(start) : QDir::homePath());
}

// ordner_ is the one record of the choice: the file list reads it, and the OK of the picker takes
// it. It has to be set before dateien_zeigen, which would otherwise list the previous folder.
void Form32::auswahl_ordner_setzen(const QString& ordner) {
    ordner_ = ordner;
    Dir1->setRootIndex(ordnermodell_->index(ordner));
    dateien_zeigen();
}

void Form32::dateien_zeigen() {
    File1->clear();
    if (ordner_.isEmpty()) return;
    // An empty filter shows all files. The list is there for orientation, so that the user
    // recognises the right folder; no selection is read from it.
    QStringList muster{muster_.isEmpty() ? QStringLiteral("*") : muster_};
    QDir ordner(ordner_);
    ordner.setNameFilters(muster);
    File1->addItems(ordner.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void Form32::auswahl_schliessen(bool uebernehmen) {
    // This changes the text of the row, not the setting behind it, which bestaetigen writes. A
    // cancelled pick leaves the text as it was.
    if (uebernehmen && zeile_ >= 0 && !ordner_.isEmpty()) text1_[zeile_]->setText(modulordner_form(ordner_));
    Panel3D1->hide();
    befehl1->show();
    // After a pick the window is left through OK only.
    abbrechen_->setVisible(!uebernehmen);
}

void Form32::bestaetigen() {
    // Every row is tested before anything is taken: a refused one is said once, naming its box,
    // with the focus on it, and the window stays open with nothing stored. A box that was empty
    // when the window opened (a folder this program keeps no setting for) may stay empty.
    std::array<QString, 19> texte;
    // The trimmed texts are kept, so the second loop stores exactly what was tested here and does
    // not read the boxes again.
    for (int i = 0; i < 19; ++i) {
        texte[i] = trimmen(text1_[i]->text());
        const Modulzeile& z = modulzeilen[i];
        if (*z.meldung == '\0') continue;  // rows 7 and 15 are shown only
        if (texte[i].isEmpty() && leer_geladen_[i]) continue;
        if (const QString grund = ordner_abgelehnt(z, texte[i]); !grund.isEmpty()) {
            meldung_zeigen(QString::fromUtf8(z.meldung) + QStringLiteral("\r\r") + grund, MB_KRITISCH,
                           QStringLiteral("Pfade"));
            text1_[i]->setFocus();
            text1_[i]->selectAll();
            return;
        }
    }
    // Reached only when no row was refused. An empty text here belongs to a box that was already
    // empty at opening; its setting is left alone, because modulordner_form would add a slash to
    // it.
    for (int i = 0; i < 19; ++i) {
        const Modulzeile& z = modulzeilen[i];
        if (*z.meldung == '\0' || texte[i].isEmpty()) continue;
        *z.ordner = modulordner_form(texte[i]);
        // Row 11 is the Überweisungen folder. The flag is set whenever that box holds a path, even
        // if the path is the same as before.
        if (i == 11) Ueberweisungen_neu_laden = -1;
    }
    // The settings are saved once, after the globals are written, and the signal follows the
    // saving, so a receiver that reads a folder again finds the new one.
    einstellungen_speichern();
    emit benachrichtigung().mandant_gewechselt();
    accept();
}

void Form32::keyPressEvent(QKeyEvent* ereignis) {
    // Escape leaves the window as "Abbrechen" does, without a test and without storing; during a
    // pick it does nothing.
    if (ereignis->key() == Qt::Key_Escape) {
        if (Panel3D1->isHidden()) reject();
        return;
    }
    // Escape must not get this far, since QDialog would reject the window even during a pick.
    QDialog::keyPressEvent(ereignis);
}

}  // namespace grundlage
