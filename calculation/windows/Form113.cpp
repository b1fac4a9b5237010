/*
 * Edits the folder stored for each document kind and writes the table back on OK. The constructor
 * fills one row per kind from the shared Dokumentarten table, and the rows' text boxes then hold
 * the working copy until uebernehmen puts them into the table and saves it. A row's "..." lays the
 * picker panel over the rows; its drive list and folder tree both go through ordner_waehlen, and
 * picker_schliessen copies the result into the row's box only. dokumentordner_zeigen keeps a
 * single window open, tracked by a guarded pointer.
 */
#include "calculation/windows/Form113.h"

#include "calculation/documents/formularlayout.h"
#include "calculation/windows/kalkulationsfenster.h"
#include "foundation/dokumentarten.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/kleindialoge.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace kalkulation {

namespace {

// Divides the window size in twips: 8400 by 3810 becomes 560 by 254 pixels.
constexpr int FORM113_TWIPS_JE_PIXEL = 15;
// Becomes null by itself when the dialog is deleted, so the test before closing an earlier window
// cannot meet a dead pointer.
QPointer<Form113> Offene_Dokumentordner;

// Indexed by row number, so the order must match Dokumentarten and DOKUMENTARTEN_LETZTE may not
// exceed 9. The umlaut is why the text is read with fromUtf8.
const std::array<const char*, 10> Form113_Artnamen = {
    "(Angebot)",  "(Anfrage)",     "(Bestellung)",  "(Leistungsverzeichnis)", "(Lieferschein)",
    "(Rechnung)", "(Zeitvorgabe)", "(Kalkulation)", "(Auftragsbestätigung)",  "(Gutschrift)"};

}  // namespace

// Builds the rows first and the picker second, because both have to exist before they are laid on
// one place and the picker is hidden.
Form113::Form113(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form113"));
    setWindowTitle(QStringLiteral("Verzeichnis für Quotarix-Dokumente"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing destroys the window, so folders typed without OK are lost and the next opening reads
    // the table again.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(8400 / FORM113_TWIPS_JE_PIXEL, 3810 / FORM113_TWIPS_JE_PIXEL);

    auto* aufbau = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    befehl1 = leistenknopf(this, leiste, "befehl1", "i_ok", QStringLiteral("OK"), QString(), QStringLiteral("OK"));
    Command3D2 = leistenknopf(this, leiste, "Command3D2", "i_abbrec", QStringLiteral("Abbrechen"), QString(),
                              QStringLiteral("Abbrechen"));
    leiste->addStretch(1);
    aufbau->addLayout(leiste);
    connect(befehl1, &QPushButton::clicked, this, &Form113::uebernehmen);
    connect(Command3D2, &QPushButton::clicked, this, &QDialog::close);

    auto* zeilen = new QWidget(this);
    auto* raster = new QGridLayout(zeilen);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->addWidget(new QLabel(QStringLiteral("Pfad"), this), 0, 1);
    auto* muster = new QLabel(QStringLiteral("Muster: C:\\FIBU\\DATEN"), this);
    muster->setStyleSheet(QStringLiteral("color: grey;"));
    raster->addWidget(muster, 0, 2);
    // Has to run before the loop, which copies names and folders out of the table.
    dokumentarten_auffrischen();
    for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i) {
        const auto k = static_cast<size_t>(i);
        b1[k] = new QLabel(Dokumentarten[k].Name, this);
        b1[k]->setObjectName(QStringLiteral("b1(%1)").arg(i));
        KALK_Pfad[k] = new QLineEdit(Dokumentarten[k].Ordner, this);
        KALK_Pfad[k]->setObjectName(QStringLiteral("KALK_Pfad(%1)").arg(i));
        Command1[k] = new QPushButton(QStringLiteral("..."), this);
        Command1[k]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        // Otherwise Enter in a path box could press one of these buttons and open the picker.
        Command1[k]->setAutoDefault(false);
        connect(Command1[k], &QPushButton::clicked, this, [this, i] { picker_oeffnen(i); });
        // Grid row 0 holds the heading and the sample path, so kind 0 stands in grid row 1.
        raster->addWidget(b1[k], i + 1, 0);
        raster->addWidget(KALK_Pfad[k], i + 1, 1, 1, 2);
        raster->addWidget(Command1[k], i + 1, 3);
    }
    aufbau->addWidget(zeilen);

    Panel3D1 = new QFrame(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setFrameShape(QFrame::Panel);
    Panel3D1->setAutoFillBackground(true);
    auto* panel = new QGridLayout(Panel3D1);
    panel->addWidget(new QLabel(QStringLiteral("Pfadeingabe :"), Panel3D1), 0, 0);
    Art = new QLabel(Panel3D1);
    Art->setObjectName(QStringLiteral("Label2"));
    panel->addWidget(Art, 0, 1);
    Drive1 = new QComboBox(Panel3D1);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new QTreeView(Panel3D1);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setHeaderHidden(true);
    // The returned model belongs to the tree; ordner_waehlen needs it to turn a path into a tree
    // index and back.
    ordner_ = grundlage::ordnerbaum_einrichten(Drive1, Dir1);
    dateien_ = new QFileSystemModel(Panel3D1);
    dateien_->setFilter(QDir::Files);
    dateien_->setNameFilters({QStringLiteral("*.REC"), QStringLiteral("*.rec")});
    // Files that do not match the filter are left out instead of being shown greyed.
    dateien_->setNameFilterDisables(false);
    File1 = new QListView(Panel3D1);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setModel(dateien_);
    // The files are only for looking at; what gets picked is the folder.
    File1->setEnabled(false);
    panel->addWidget(Drive1, 1, 0);
    panel->addWidget(Dir1, 2, 0);
    panel->addWidget(File1, 1, 1, 2, 1);
    auto* panelleiste = new QHBoxLayout;
    Command3D1 = leistenknopf(Panel3D1, panelleiste, "Command3D1", "i_ok", QStringLiteral("OK"), QString(),
                              QStringLiteral("OK"));
    Command3D3 = leistenknopf(Panel3D1, panelleiste, "Command3D3", "i_abbrec", QStringLiteral("Abbrechen"), QString(),
                              QStringLiteral("Abbrechen"));
    panel->addLayout(panelleiste, 3, 0, 1, 2);
    aufbau->addWidget(Panel3D1);
    // The picker stands in front of the rows, at their place.
    grundlage::an_einem_platz({zeilen, Panel3D1});
    Panel3D1->hide();
    connect(Drive1, &QComboBox::textActivated, this, [this](const QString& laufwerk) { ordner_waehlen(laufwerk); });
    connect(Dir1, &QTreeView::clicked, this, [this](const QModelIndex& i) { ordner_waehlen(ordner_->filePath(i)); });
    connect(Command3D1, &QPushButton::clicked, this, [this] { picker_schliessen(true); });
    connect(Command3D3, &QPushButton::clicked, this, [this] { picker_schliessen(false); });
    grundlage::fenster_positionieren(this, 1, 0);
}

// Starts in the row's folder, or in the home folder when the box is empty or names no existing
// folder. The dialog's own OK is hidden meanwhile, so the table cannot be stored with a pick still
// open.
void Form113::picker_oeffnen(int zeile) {
    if (zeile < 0 || zeile > DOKUMENTARTEN_LETZTE) return;
    Zeile = zeile;
    Art->setText(QString::fromUtf8(Form113_Artnamen[static_cast<size_t>(zeile)]));
    const QString ordner = KALK_Pfad[static_cast<size_t>(zeile)]->text();
    ordner_waehlen(QFileInfo(ordner).isDir() ? ordner : QDir::homePath());
    befehl1->hide();
    Panel3D1->show();
    Panel3D1->raise();
}

// Moves tree and file list together. A path that is no folder changes nothing, so the last valid
// choice stands. Cleaning turns "C:/FIBU/DATEN/" into "C:/FIBU/DATEN".
void Form113::ordner_waehlen(const QString& ordner) {
    const QString sauber = QDir::cleanPath(ordner);
    if (!QFileInfo(sauber).isDir()) return;
    Dir1->setCurrentIndex(ordner_->index(sauber));
    File1->setRootIndex(dateien_->setRootPath(sauber));
}

// The file list's root serves as the record of the choice; no separate field holds it.
QString Form113::gewaehlter_ordner() const { return dateien_->rootPath(); }

// The path must be written before Zeile goes back to -1, as Zeile names the box that receives it.
// Without a takeover the box keeps its text.
void Form113::picker_schliessen(bool uebernehmen) {
    if (uebernehmen && Zeile >= 0) KALK_Pfad[static_cast<size_t>(Zeile)]->setText(gewaehlter_ordner());
    Zeile = -1;
    Panel3D1->hide();
    befehl1->show();
    Command3D2->show();
}

void Form113::uebernehmen() {
    // Stored as typed; a folder that does not exist yet is the user's to make. What another
    // program stored meanwhile stays in everything but the folders.
    dokumentarten_auffrischen();
    // Follows the refresh, which would otherwise overwrite the folders just typed.
    for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i)
        Dokumentarten[static_cast<size_t>(i)].Ordner = KALK_Pfad[static_cast<size_t>(i)]->text();
    warten_beginnen();
    dokumentarten_speichern(dokumentartendatei_pfad());
    warten_beenden();
    close();
}

// An earlier window is closed first, dropping its unsaved input. Without modal the call returns at
// once; with it the call lasts until the dialog closes.
void dokumentordner_zeigen(QWidget* eltern, bool modal) {
    if (Offene_Dokumentordner) Offene_Dokumentordner->close();
    Offene_Dokumentordner = new Form113(eltern);
    if (!modal) {
        Offene_Dokumentordner->show();
        return;
    }
    // Stays -1 for as long as exec runs. The dialog is already deleted when exec returns, so
    // nothing after it may use the pointer.
    ModalerDialog = -1;
    Offene_Dokumentordner->exec();
    ModalerDialog = 0;
}

}  // namespace kalkulation
