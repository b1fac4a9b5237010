/*
 * Builds five small dialogs in their constructors, which create the widgets, connect the signals
 * and place the window, and supplies the functions that ask for a search term and for the service
 * code. Both prompts run modally inside a block with ModalerDialog at -1 and are destroyed before
 * it returns to 0. Results travel by different routes: the search prompt keeps its text in a
 * member that the caller reads after exec(), while the service code comes in through the global
 * Zugriffscode. The about box, the disk browser and the service window delete themselves on
 * closing, so they have to be created with new.
 */
#include "foundation/windows/kleindialoge.h"

#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/meldungen.h"
#include "foundation/windows/Form15.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include <sodium.h>

namespace grundlage {

namespace {

// The object name given here is the key under which findChild or a style sheet can reach the
// label; the parent owns it.
QLabel* namenslabel(QWidget* eltern, const QString& name, const QString& text = {}) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

// Without a primary screen the size is 0 x 0 rather than an error, so callers can calculate with
// it unchecked.
QSize bildschirmgroesse() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(0, 0);
}

// Reserves a sign position: 1080 becomes " 1080", while -5 stays "-5". In the about box this gives
// " 1920 x  1080", with two blanks after the x.
QString zahl_mit_blank(int wert) { return (wert >= 0 ? QStringLiteral(" ") : QString()) + QString::number(wert); }

}  // namespace

// Shared by the disk browser and the client folder panel. It connects no signals: the caller has
// to link drive list and tree itself.
QFileSystemModel* ordnerbaum_einrichten(QComboBox* laufwerke, QTreeView* baum) {
    for (const QStorageInfo& l : QStorageInfo::mountedVolumes())
        if (l.isValid() && l.isReady()) laufwerke->addItem(l.rootPath());
    // A view does not take ownership of its model, so the tree is made the parent and the model is
    // deleted with it. The returned pointer is valid only as long as the tree exists.
    auto* modell = new QFileSystemModel(baum);
    modell->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    modell->setRootPath(QDir::rootPath());
    baum->setModel(modell);
    // Column 0 holds the name; the model's further columns (size, type, date) are hidden from 1
    // upwards.
    for (int s = 1; s < modell->columnCount(); ++s) baum->hideColumn(s);
    return modell;
}

// ---------------------------------------------------------------- splash window

ZELVO_Titelbild::ZELVO_Titelbild(QWidget* eltern) : QDialog(eltern, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("ZELVO_Titelbild"));
    fenster_obenhalten(this);
    Image1 = namenslabel(this, QStringLiteral("Image1"));
    // Only the first four characters of the version appear here: "7.25.3" would show as "7.25".
    // The about box shows the whole text.
    Label8 =
        namenslabel(this, QStringLiteral("Label8"), Programmname + QStringLiteral(" - ") + Programmversion.left(4));
    Label1 = namenslabel(this, QStringLiteral("Label1"), QStringLiteral("VANTORO NT/95"));
    QFont gross = Label8->font();
    gross.setPointSize(18);
    gross.setBold(true);
    Label8->setFont(gross);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(Image1, 0, Qt::AlignHCenter);
    aufbau->addWidget(Label8, 0, Qt::AlignHCenter);
    aufbau->addWidget(Label1, 0, Qt::AlignHCenter);
    const QPixmap logo = symbolbild_laden(QStringLiteral("logo_tit"));
    if (!logo.isNull()) Image1->setPixmap(logo);
    const QScreen* schirm = QGuiApplication::primaryScreen();
    // The background needs a screen with at least 8 bits per pixel and a picture that really
    // loads. In every other case hintergrund_ stays false and the window keeps its plain look.
    if (schirm && schirm->depth() >= 8) {
        const QString hintergrund = symbolbild_suchen(QStringLiteral("logo_hin"));
        if (!symbolbild_laden(QStringLiteral("logo_hin")).isNull()) {
            hintergrund_ = true;
            setStyleSheet(QStringLiteral("ZELVO_Titelbild { background-image: url(%1); }").arg(hintergrund));
        }
    }
    // The size has to be set before the move, because the centring uses width() and height(). On a
    // 1920 x 1080 screen the corner lands at 960 - 240 = 720 and 540 - 150 = 390.
    resize(480, 300);
    const QSize s = bildschirmgroesse();
    move(s.width() / 2 - width() / 2, s.height() / 2 - height() / 2);
}

// ---------------------------------------------------------------- about box

QString betriebssystem_text() {
    // Neither of the two systems the line names: the line stays empty.
    return {};
}

Form19a::Form19a(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form19a"));
    // After closing, Qt deletes the object, so a pointer kept by the caller must not be used any
    // more.
    setAttribute(Qt::WA_DeleteOnClose);
    Command1 = dialogknopf(this, QStringLiteral("Command1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    statushilfe_anbinden(Command1, QStringLiteral("Das Modul wird beendet ..."), QStringLiteral("OK"));
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    setWindowTitle(QStringLiteral("Info über ") + Programmname);
    Picture1 = namenslabel(this, QStringLiteral("Picture1"));
    const QPixmap logo = symbolbild_laden(QStringLiteral("logo_tit"));
    // The proportions are kept within the 64 x 64 square: a 128 x 96 logo becomes 64 x 48.
    if (!logo.isNull()) Picture1->setPixmap(logo.scaled(64, 64, Qt::KeepAspectRatio));
    // Keeps the label at a size that can be hit with the mouse even when no logo was loaded, since
    // the double click on it must still work.
    Picture1->setMinimumSize(64, 64);
    // QLabel has no signal for a double click, so the dialog watches the label's events itself.
    Picture1->installEventFilter(this);
    Label1 = namenslabel(this, QStringLiteral("Label1"), Programmname);
    Label2 = namenslabel(this, QStringLiteral("Label2"), Programmversion);
    Label4 = namenslabel(this, QStringLiteral("Label4"), Versionsdatum);
    Label17 = namenslabel(this, QStringLiteral("Label17"), betriebssystem_text());
    const QSize s = bildschirmgroesse();
    Label14 = namenslabel(this, QStringLiteral("Label14"),
                          zahl_mit_blank(s.width()) + QStringLiteral(" x ") + zahl_mit_blank(s.height()));
    auto* aufbau = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(Picture1);
    kopf->addWidget(Label1, 1);
    aufbau->addLayout(kopf);
    // Adds one row of caption and value; the stretch of 1 gives the spare width to the value. The
    // lambda captures the layout by reference and may therefore be used only inside this
    // constructor.
    auto zeile = [&](const QString& text, QLabel* wert) {
        auto* z = new QHBoxLayout;
        z->addWidget(new QLabel(text, this));
        z->addWidget(wert, 1);
        aufbau->addLayout(z);
    };
    zeile(QStringLiteral("Version:"), Label2);
    zeile(QStringLiteral("vom"), Label4);
    zeile(QStringLiteral("Betriebssystem"), Label17);
    zeile(QStringLiteral("Bildschirmauflösung"), Label14);
    aufbau->addWidget(Command1, 0, Qt::AlignHCenter);
    fenster_positionieren(this, 1, -1);
}

// Returning true consumes the double click, so the label does not process it as well. Every other
// event goes on to QDialog unchanged.
bool Form19a::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == Picture1 && ereignis->type() == QEvent::MouseButtonDblClick) {
        hostmodul().geheimeinstellungen_oeffnen();
        return true;
    }
    return QDialog::eventFilter(ziel, ereignis);
}

// ---------------------------------------------------------------- search term

Form35::Form35(const QString& suchbegriff, QWidget* eltern) : QDialog(eltern, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form35"));
    setModal(true);
    // The label shows the old term exactly as passed in, while the edit box receives it after
    // rechts_trimmen.
    bezeichnung3 = namenslabel(this, QStringLiteral("bezeichnung3"), suchbegriff);
    bezeichnung3->setFrameShape(QFrame::Panel);
    Text1 = new QLineEdit(rechts_trimmen(suchbegriff), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    befehl1 = dialogknopf(this, QStringLiteral("befehl1"), QStringLiteral("i_suchen"), QStringLiteral("&OK"));
    statushilfe_anbinden(befehl1, QStringLiteral("Suche beginnen ..."), QStringLiteral("Suchen"));
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // The button is not in the layout, so it keeps this position outside the visible area. As the
    // default button it takes an Enter key that reaches the dialog, and it confirms just as
    // befehl1 does.
    Command1->setGeometry(-100, -100, 10, 10);
    Command1->setDefault(true);
    connect(befehl1, &QPushButton::clicked, this, [this] { uebernehmen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { uebernehmen(); });
    eingabetaste_anbinden(Text1);
    // Qt asks the filter installed last first, so this one sees the keys before any filter that
    // eingabetaste_anbinden may have put on the box.
    Text1->installEventFilter(this);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(new QLabel(QStringLiteral("alter Suchbegriff"), this));
    aufbau->addWidget(bezeichnung3);
    aufbau->addWidget(new QLabel(QStringLiteral("neuer Suchbegriff"), this));
    aufbau->addWidget(Text1);
    aufbau->addWidget(befehl1, 0, Qt::AlignHCenter);
    // Gives suchbegriff() a sensible value even before the prompt has been left.
    ergebnis_ = rechts_trimmen(suchbegriff);
    fenster_positionieren(this, 1, 0);
}

// The common way out for both buttons, the keys and reject(). The text is stored before accept(),
// because accept() ends exec() and the caller then reads the result. It is taken as typed, without
// another trimming; an emptied box therefore returns an empty term.
void Form35::uebernehmen() {
    ergebnis_ = Text1->text();
    accept();
}

// Esc confirms as well: there is no way out that drops the text.
void Form35::reject() { uebernehmen(); }

// Watches press and release of the keys in the edit box only; other keys reach the box as usual.
bool Form35::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == Text1 && (ereignis->type() == QEvent::KeyRelease || ereignis->type() == QEvent::KeyPress)) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Down) {
            // Enter confirms on the press already. Down confirms only on release: its press fails
            // both halves of the condition and is merely swallowed by the return below.
            if (ereignis->type() == QEvent::KeyRelease || taste != Qt::Key_Down) uebernehmen();
            return true;
        }
    }
    return QDialog::eventFilter(ziel, ereignis);
}

// The caller's text is overwritten in every case, since the prompt has no cancelling exit. An
// unchanged term can still come back different, because the box was filled with the trimmed form.
void suchbegriff_abfragen(QString& suchbegriff) {
    ModalerDialog = -1;
    {
        // The inner block destroys the dialog before ModalerDialog is reset, so the flag covers
        // its whole lifetime.
        Form35 f(suchbegriff, QApplication::activeWindow());
        f.exec();
        suchbegriff = f.suchbegriff();
    }
    ModalerDialog = 0;
}

// ---------------------------------------------------------------- disk browser

Form20::Form20(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form20"));
    setWindowTitle(QStringLiteral("Directory"));
    setAttribute(Qt::WA_DeleteOnClose);
    hostmodul().andere_fenster_schliessen(20);
    fenster_obenhalten(this);
    Laufwerk1 = new QComboBox(this);
    Laufwerk1->setObjectName(QStringLiteral("Laufwerk1"));
    Verzeichnis1 = new QTreeView(this);
    Verzeichnis1->setObjectName(QStringLiteral("Verzeichnis1"));
    ordner_ = ordnerbaum_einrichten(Laufwerk1, Verzeichnis1);
    // A second model is needed because the filter belongs to the model: the tree's model admits
    // folders only, this one files only.
    dateien_ = new QFileSystemModel(this);
    dateien_->setFilter(QDir::Files);
    Datei1 = new QListView(this);
    Datei1->setObjectName(QStringLiteral("Datei1"));
    Datei1->setModel(dateien_);
    auto* leiste = new QFrame(this);
    leiste->setObjectName(QStringLiteral("Menue_Leiste"));
    auto* leistenaufbau = new QHBoxLayout(leiste);
    befehl1 = dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    leistenaufbau->addWidget(befehl1);
    statushilfe_anbinden(befehl1, QStringLiteral("Das Directory-Fenster wird geschlossen ..."), QString());
    connect(befehl1, &QPushButton::clicked, this, &QDialog::close);
    // activated is sent only for a choice by the user, not when the list is filled or its index is
    // set by code.
    connect(Laufwerk1, &QComboBox::activated, this, [this](int i) { laufwerk_waehlen(Laufwerk1->itemText(i)); });
    connect(Verzeichnis1, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { ordner_waehlen(ordner_->filePath(i)); });
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(leiste);
    aufbau->addWidget(Laufwerk1);
    auto* listen = new QHBoxLayout;
    listen->addWidget(Verzeichnis1);
    listen->addWidget(Datei1);
    aufbau->addLayout(listen);
    // Has to come after both models and views exist, because ordner_waehlen uses all of them. An
    // empty Programmordner falls back to the current directory.
    ordner_waehlen(Programmordner.isEmpty() ? QDir::currentPath() : Programmordner);
    fenster_positionieren(this, 1, -1);
}

void Form20::laufwerk_waehlen(const QString& laufwerk) { ordner_waehlen(laufwerk); }

// Drive list, folder tree and constructor all end here, which keeps tree and file list on the same
// folder. The path is normalised first: "/daten/a/../b/" becomes "/daten/b". If it is not an
// existing folder, both views stay as they were.
void Form20::ordner_waehlen(const QString& ordner) {
    const QString sauber = QDir::cleanPath(ordner);
    if (!QFileInfo(sauber).isDir()) return;
    Verzeichnis1->setCurrentIndex(ordner_->index(sauber));
    // setRootPath returns the index of the folder, and the list needs it as its root: changing the
    // model's path alone does not change what a view shows.
    Datei1->setRootIndex(dateien_->setRootPath(sauber));
}

// The file model's root path serves as the record of the current folder, so no separate member can
// drift away from it.
QString Form20::dateiordner() const { return dateien_->rootPath(); }

// ---------------------------------------------------------------- service window

Form71::Form71(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form71"));
    setWindowTitle(QStringLiteral("Top-Secret"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* kopf = new QLabel(QStringLiteral("Geheime Einstellmöglichkeiten:"), this);
    QFont f(QStringLiteral("Arial"), 18);
    f.setBold(true);
    kopf->setFont(f);
    kopf->setStyleSheet(QStringLiteral("color: blue;"));
    // The prompt for the access code is never skipped: the box shows that it is off.
    Check3D1 = new QCheckBox(QStringLiteral("Umgehen der Code-Abfrage beim Laden eines Jahres"), this);
    Check3D1->setObjectName(QStringLiteral("Check3D1"));
    Check3D1->setChecked(false);
    Check3D1->setEnabled(false);
    Check3D2 = new QCheckBox(this);
    Check3D2->setObjectName(QStringLiteral("Check3D2"));
    // The hidden box carries Bild_Dienst through the window. Any value other than 0 counts as
    // checked, so the OK button writes a 5 back as -1.
    Check3D2->setChecked(Bild_Dienst != 0);
    Check3D2->hide();
    Text1 = new QLineEdit(QStringLiteral("3"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // The count is a whole number read by the one reader: "2,5" or "12a" is refused in words
    // beside the box, and the diagnostics window does not open.
    zahlbox_einrichten(Text1, ganzzahlregel(QStringLiteral("Die Such-Anzahl"), 0, 32767));
    auto* warnung = new QLabel(QStringLiteral("Vergessen Sie nicht, Ihr Codewort wieder einzugeben, denn es wird nach "
                                              "dem Schließen dieses Fensters, gelöscht !"),
                               this);
    warnung->setWordWrap(true);
    Command3D1 = dialogknopf(this, QStringLiteral("Command3D1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    Command3D2 =
        dialogknopf(this, QStringLiteral("Command3D2"), QStringLiteral("i_fehler"), QStringLiteral("Fehlerkorr."));
    // Only this button writes the flags back; closing the window by other means leaves them
    // untouched. The count in Text1 is not taken over here.
    connect(Command3D1, &QPushButton::clicked, this, [this] {
        Bild_Dienst = Check3D2->isChecked() ? -1 : 0;
        CodeabfrageUmgehen = 0;
        close();
    });
    connect(Command3D2, &QPushButton::clicked, this, [this] {
        if (!zahlboxen_genommen({Text1})) return;
        // The cast loses nothing because the rule set on the box ends at 32767, the largest
        // int16_t. A wider rule would need a wider type here.
        Suchanzahl = static_cast<int16_t>(zahlbox_lesen(Text1).wert);
        hostmodul().fehlersuche_zeigen();
    });
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(kopf);
    aufbau->addWidget(Check3D1);
    auto* such = new QHBoxLayout;
    such->addWidget(new QLabel(QStringLiteral("Such-Anzahl:"), this));
    such->addWidget(Text1);
    aufbau->addLayout(such);
    aufbau->addWidget(warnung);
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(Command3D1);
    leiste->addWidget(Command3D2);
    aufbau->addLayout(leiste);
    fenster_positionieren(this, 1, -1);
}

QString dienstcode() {
    return ini_lesen(QStringLiteral("Sonstiges"), QStringLiteral("Dienstcode"), QStringLiteral("QZT-Dienst Code"),
                     QStringLiteral("ZELVO_S.INI"));
}

bool dienstcode_stimmt(const QString& eingabe, const QString& gespeichert) {
    // sodium_init returns 0 on the first call, 1 when already initialised and a negative value on
    // failure. Without a working library no code is accepted.
    if (gespeichert.isEmpty() || sodium_init() < 0) return false;
    QByteArray e = eingabe.toUtf8();
    bool passt = false;
    if (gespeichert.startsWith(QStringLiteral("$argon2"))) {
        // An argon2 string is plain ASCII, so Latin-1 keeps it intact, and constData() supplies
        // the terminating zero that the verification expects. That function returns 0 for a match.
        const QByteArray hash = gespeichert.toLatin1();
        passt =
            crypto_pwhash_str_verify(hash.constData(), e.constData(), static_cast<unsigned long long>(e.size())) == 0;
    } else {
        // Both sides hashed to one length, then compared in constant time.
        const QByteArray g = gespeichert.toUtf8();
        unsigned char a[crypto_generichash_BYTES];
        unsigned char b[crypto_generichash_BYTES];
        // No key is passed, so equal input gives equal digests on both sides. Codes of 4 and 20
        // bytes both end up as crypto_generichash_BYTES bytes, which sodium_memcmp needs, as it
        // takes a single length.
        crypto_generichash(a, sizeof a, reinterpret_cast<const unsigned char*>(e.constData()),
                           static_cast<size_t>(e.size()), nullptr, 0);
        crypto_generichash(b, sizeof b, reinterpret_cast<const unsigned char*>(g.constData()),
                           static_cast<size_t>(g.size()), nullptr, 0);
        passt = sodium_memcmp(a, b, sizeof a) == 0;
    }
    // Reached by both branches, so the UTF-8 copy is wiped whatever the result. The QString passed
    // in is the caller's to clear.
    sodium_memzero(e.data(), static_cast<size_t>(e.size()));
    return passt;
}

void geheimeinstellungen_anbieten() {
    // Emptied first, so that a code left over from an earlier prompt cannot count when Form15 is
    // left without an entry.
    Zugriffscode.clear();
    ModalerDialog = -1;
    {
        Form15 abfrage(QApplication::activeWindow());
        abfrage.exec();
    }
    ModalerDialog = 0;
    const QString code = dienstcode();
    const bool passt = dienstcode_stimmt(Zugriffscode, code);
    // clear() alone would release the characters without overwriting them, so they are filled with
    // NUL first. This stands before the branch and thus covers acceptance and refusal alike.
    Zugriffscode.fill(QChar(0));
    Zugriffscode.clear();
    if (!passt) {
        kein_zugriff_anzeigen();
        return;
    }
    CodeabfrageUmgehen = 0;
    // Shown without exec(): the function returns while the window is still open, and the window
    // frees itself on closing.
    auto* f = new Form71(QApplication::activeWindow());
    f->show();
}

}  // namespace grundlage
