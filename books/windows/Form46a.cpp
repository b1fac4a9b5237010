/*
 * Builds the seven-page backup wizard and keeps its fields in step with the global record
 * Datensicherung. The constructor lays out the pages and loads the path boxes; from then on the
 * step buttons drive the work. Going from page 1 to page 2 copies paths and drive into
 * Datensicherung, has the backup list built and shows it, and "Sichern >>" on page 6 copies the
 * paths again and runs the backup. One folder picker below the pages serves the 13 path boxes,
 * with auswahlindex_ naming the box that asked.
 */
#include "books/windows/Form46a.h"

#include "books/buecherdateien.h"
#include "books/datensicherung.h"
#include "foundation/dateidienste.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/zugriffscodes.h"
#include "platform/hilfe.h"
#include "platform/laufzeit.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace buecher {

namespace {
// The index is that of text2_: 0 and 1 label the account and program paths, and from 2 on box i +
// 2 belongs to Datensicherung.Modulpfade[i], so "AFA" at index 3 labels Modulpfade[1].
// MODULPFADE_ANZAHL may therefore be 11 at most, or the loops over i + 2 would run past the 13
// boxes.
const char* const sicherung_beschriftungen[13] = {"Konten-Pfad", "Programmpfad", "Termine",    "AFA",       "Vorbuchen",
                                                  "OP Debit.",   "OP Kredit.",   "Dauerbuch.", "Überweis.", "Zeitschr.",
                                                  "Freistell.",  "Versich.",     "Kontokorr."};

// Runs an action when the watched widget loses the focus. The widget it is created for is its
// parent and deletes it.
class Verlassenfilter : public QObject {
public:
    Verlassenfilter(QObject* eltern, std::function<void()> aktion) : QObject(eltern), aktion_(std::move(aktion)) {}
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::FocusOut) aktion_();
        // Returning false lets the event go on to the widget, which needs it to end its own
        // editing state.
        return false;
    }

private:
    std::function<void()> aktion_;
};

QLabel* sicherung_text(const QString& text, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    l->setWordWrap(true);
    return l;
}
}  // namespace

Form46a::Form46a(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form46a"));
    setWindowTitle(QStringLiteral("Datensicherung: SICHERN"));
    // An instance created directly survives close() and stays with its creator;
    // datensicherung_zeigen switches deletion on for the one it manages.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* aufbau = new QVBoxLayout(this);

    QWidget* leiste = nullptr;
    auto* leistenaufbau = grundlage::menueleiste_anlegen(this, aufbau, &leiste);
    befehl1 = grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_abbrec"),
                                     QStringLiteral("Abbrechen"));
    auto* hilfe1 = grundlage::dialogknopf(leiste, QStringLiteral("Command3D1"), QString(), QStringLiteral("Backup"));
    auto* hilfe2 = grundlage::dialogknopf(leiste, QStringLiteral("Command3D2"), QString(), QStringLiteral("Rücks."));
    leistenaufbau->addWidget(befehl1);
    leistenaufbau->addWidget(hilfe1);
    leistenaufbau->addWidget(hilfe2);
    leistenaufbau->addStretch(1);
    connect(befehl1, &QPushButton::clicked, this, &QDialog::close);
    connect(hilfe1, &QPushButton::clicked, this, [] { hilfe_zeigen(4610); });
    connect(hilfe2, &QPushButton::clicked, this, [] { hilfe_zeigen(4620); });
    grundlage::statushilfe_anbinden(befehl1, QStringLiteral("Die Datensicherung wird beendet/verlassen ..."),
                                    QStringLiteral("Abbrechen"));
    grundlage::statushilfe_anbinden(hilfe1, QStringLiteral("Es wird eine Vorgehensweise zum Backup angezeigt ..."),
                                    QStringLiteral("Hilfe"));
    grundlage::statushilfe_anbinden(hilfe2,
                                    QStringLiteral("Es wird eine Vorgehensweise zur Datensücksicherung angezeigt ..."),
                                    QStringLiteral("Hilfe"));
    grundlage::statuszeile_leeren_anbinden(leiste);

    seiten_ = new QStackedWidget(this);
    aufbau->addWidget(seiten_, 1);
    // The names skip "Picture3", so the number in a name is not the page number: seitenfelder_[2]
    // is "Picture4" and holds page 3.
    const char* const namen[7] = {"Picture1", "Picture2", "Picture4", "Picture5", "Picture6", "Picture7", "Picture8"};
    for (int i = 0; i < 7; ++i) {
        seitenfelder_[i] = grundlage::dialogseite(seiten_, QString::fromLatin1(namen[i]));
        seiten_->addWidget(seitenfelder_[i]);
    }
    // Buttons back and forth of each page: name, page it is on, page it leads to.
    struct Schritt {
        const char* name;
        int seite;
        int ziel;
        const char* text;
    };
    // Pages count from 1 here but from 0 in the arrays. Buttons of one page appear from left to
    // right in table order, which is why the way back stands before the way on. The target 0 of
    // "Command7" is not a page; its click closes the window before the target is used.
    const Schritt schritte[] = {
        {"Command2", 1, 2, "weiter >>"},  {"Command3", 2, 1, "<< zurück"},   {"Command1", 2, 3, "weiter >>"},
        {"Command5", 3, 2, "<< zurück"},  {"Command4", 3, 4, "weiter >>"},   {"Command8", 4, 3, "<< zurück"},
        {"Command9", 4, 5, "weiter >>"},  {"Command21", 5, 4, "<< zurück"},  {"Command22", 5, 6, "weiter >>"},
        {"Command11", 6, 5, "<< zurück"}, {"Command10", 6, 7, "Sichern >>"}, {"Command6", 7, 6, "<< zurück"},
        {"Command7", 7, 0, "! Ende !"}};
    // The layouts exist before any page is filled, so the loops below can add to them in any
    // order. The step rows get their parent only when they are added to the page layouts at the
    // end.
    QList<QVBoxLayout*> seitenaufbau;
    QList<QHBoxLayout*> schrittleisten;
    for (int i = 0; i < 7; ++i) {
        auto* v = new QVBoxLayout(seitenfelder_[i]);
        seitenaufbau << v;
        schrittleisten << new QHBoxLayout;
    }
    // Page 1.
    seitenaufbau[0]->addWidget(sicherung_text(
        QStringLiteral("Mit dieser internen Datensicherung werden alle wichtigen Daten dieser Finanzbuchhaltung "
                       "abgespeichert. Die Daten der anderen Module (QUOTRIX, Projekte, etc. ) müssen separat "
                       "gesichert werden. Es werden nur die Konten, Konteplan, Saldenliste, etc. gesichert."),
        seitenfelder_[0]));
    seitenaufbau[0]->addWidget(sicherung_text(
        QStringLiteral("Bei der Datensicherung werden nur Disketten- und Festplatten- laufwerke unterstützt."),
        seitenfelder_[0]));
    // Page 2.
    List1 = new QListWidget(seitenfelder_[1]);
    List1->setObjectName(QStringLiteral("List1"));
    Laufwerk1 = new QComboBox(seitenfelder_[1]);
    Laufwerk1->setObjectName(QStringLiteral("Laufwerk1"));
    Laufwerk1->addItems(sicherungslaufwerke());
    bezeichnung9 = new QLabel(seitenfelder_[1]);
    bezeichnung9->setObjectName(QStringLiteral("bezeichnung9"));
    bezeichnung6 = new QLabel(seitenfelder_[1]);
    bezeichnung6->setObjectName(QStringLiteral("bezeichnung6"));
    // Shows the size of the selected list entry and stays hidden until a row is selected.
    Panel1 = new QLabel(seitenfelder_[1]);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->hide();
    auto* raster2 = new QGridLayout;
    raster2->addWidget(List1, 0, 0, 4, 1);
    raster2->addWidget(new QLabel(QStringLiteral("Laufwerk"), seitenfelder_[1]), 0, 1);
    raster2->addWidget(Laufwerk1, 0, 2);
    raster2->addWidget(bezeichnung9, 1, 2);
    raster2->addWidget(new QLabel(QStringLiteral("Platz- bedarf:"), seitenfelder_[1]), 2, 1);
    raster2->addWidget(bezeichnung6, 2, 2);
    raster2->addWidget(Panel1, 3, 2);
    seitenaufbau[1]->addLayout(raster2);
    grundlage::statushilfe_anbinden(Laufwerk1, QStringLiteral("Laufwerk für die Datensicherung ..."), QString());
    // The row number serves directly as index into Anzeigeliste, which holds only because
    // anzeige_auffrischen adds the items in that order. Row -1 means no current row and is
    // ignored.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile < 0 || zeile >= Datensicherung.Anzeigeliste.size()) return;
        Panel1->show();
        Panel1->setText(QString::number(Datensicherung.Anzeigeliste[zeile].Groesse));
    });
    // Connected after addItems, because filling an empty combo box already changes its current
    // text and would call laufwerk_gewechselt while the window is still being built.
    connect(Laufwerk1, &QComboBox::currentTextChanged, this, [this] { laufwerk_gewechselt(); });
    // Pages 3 to 5: the path boxes.
    seitenaufbau[2]->addWidget(sicherung_text(
        QStringLiteral("Sie können hier noch überprüfen, ob die Pfadeingaben richtig hinterlegt sind und evtl. noch "
                       "Änderungen durchführen:"),
        seitenfelder_[2]));
    seitenaufbau[3]->addWidget(sicherung_text(
        QStringLiteral("Hier sehen Sie den 1. Teil der Pfade für die einzelnen Modul-Dateien. Bitte prüfen Sie "
                       "diese auf Korrektheit:"),
        seitenfelder_[3]));
    seitenaufbau[4]->addWidget(sicherung_text(
        QStringLiteral("Hier sehen Sie den 2. Teil der Pfade für die einzelnen Modul-Dateien. Bitte prüfen Sie "
                       "diese auf Korrektheit:"),
        seitenfelder_[4]));
    for (int i = 0; i < 13; ++i) {
        // Boxes 0 and 1 go to page 3, boxes 2 to 7 to page 4 and boxes 8 to 12 to page 5. Box 8,
        // "Überweis.", thus gets index 4 and is the first on page 5. The layout below must be
        // picked by the same rule.
        QWidget* seite = seitenfelder_[i < 2 ? 2 : (i < 8 ? 3 : 4)];
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(new QLabel(QString::fromUtf8(sicherung_beschriftungen[i]), seite));
        text2_[i] = new QLineEdit(seite);
        text2_[i]->setObjectName(QStringLiteral("text2(%1)").arg(i));
        zeile->addWidget(text2_[i], 1);
        auto* waehlen =
            grundlage::dialogknopf(seite, QStringLiteral("Command20(%1)").arg(i), QString(), QStringLiteral("..."));
        zeile->addWidget(waehlen);
        seitenaufbau[i < 2 ? 2 : (i < 8 ? 3 : 4)]->addLayout(zeile);
        grundlage::eingabetaste_anbinden(text2_[i]);
        // Qt also sends FocusOut when the whole window is deactivated, so the path check runs then
        // too and not only when the user moves to another field.
        text2_[i]->installEventFilter(new Verlassenfilter(text2_[i], [this, i] { pfadfeld_verlassen(i); }));
        connect(waehlen, &QPushButton::clicked, this, [this, i] { auswahl_oeffnen(i); });
        if (i == 0) zeile->addWidget(new QLabel(QStringLiteral("Muster-Konten"), seite));
        if (i == 1) zeile->addWidget(new QLabel(QStringLiteral("Muster-Prg."), seite));
    }
    seitenaufbau[5]->addWidget(
        sicherung_text(QStringLiteral("Jetzt kann mit der Datensicherung begonnen werden:"), seitenfelder_[5]));
    for (const Schritt& s : schritte) {
        auto* knopf = grundlage::dialogknopf(seitenfelder_[s.seite - 1], QString::fromLatin1(s.name), QString(),
                                             QString::fromUtf8(s.text));
        schrittleisten[s.seite - 1]->addWidget(knopf);
        // Target and name are copied because the click handler outlives the local table schritte.
        const int ziel = s.ziel;
        const QString name = QString::fromLatin1(s.name);
        connect(knopf, &QPushButton::clicked, this, [this, ziel, name] {
            if (name == QLatin1String("Command7")) {
                close();
                return;
            }
            if (name == QLatin1String("Command10")) {
                // Paths may have been edited on pages 3 to 5 after the list was built, so they are
                // taken over again before the backup runs. The refresh must come last, as it
                // overwrites the module path boxes from Datensicherung.
                pfade_uebernehmen();
                datensicherung_ausfuehren();
                anzeige_auffrischen();
            }
            seite_zeigen(ziel);
            if (name == QLatin1String("Command2")) {
                // Paints at once instead of waiting for the event loop, so that page 2 is drawn
                // before the list is built. Only this button builds the list; coming back from
                // page 3 shows it as it was.
                repaint();
                liste_aufbauen();
            }
        });
    }
    // Pages 1 to 6 carry a help button of their own beside their steps, as the bar's "Backup".
    for (int i = 1; i <= 6; ++i) {
        auto* hilfe = grundlage::dialogknopf(seitenfelder_[i - 1], QStringLiteral("Command3D1(%1)").arg(i), QString(),
                                             QStringLiteral("Hilfe"));
        // Inserted in front of the step buttons added above, with a stretch behind it: help sits
        // at the left and the steps at the right. Page 7 gets no help button.
        schrittleisten[i - 1]->insertWidget(0, hilfe);
        schrittleisten[i - 1]->insertStretch(1, 1);
        connect(hilfe, &QPushButton::clicked, this, [] { hilfe_zeigen(4610); });
        grundlage::statushilfe_anbinden(hilfe, QStringLiteral("Es wird eine Vorgehensweise zum Backup angezeigt ..."),
                                        QStringLiteral("Hilfe"));
    }
    for (int i = 0; i < 7; ++i) {
        // The stretch takes up the free height, which keeps the step row at the bottom of each
        // page however little the page holds.
        seitenaufbau[i]->addStretch(1);
        seitenaufbau[i]->addLayout(schrittleisten[i]);
    }

    // The folder picker.
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* auswahlaufbau = new QVBoxLayout(Panel2);
    Drive1 = new QComboBox(Panel2);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->addItems(sicherungslaufwerke());
    ordnermodell_ = new QFileSystemModel(Panel2);
    // Only folders are offered, without the entries "." and "..", since a path box takes a folder
    // and not a file.
    ordnermodell_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    Dir1 = new QTreeView(Panel2);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(ordnermodell_);
    auswahlaufbau->addWidget(new QLabel(QStringLiteral("Pfadeingabe:"), Panel2));
    auswahlaufbau->addWidget(Drive1);
    auswahlaufbau->addWidget(Dir1, 1);
    auto* auswahlknoepfe = new QHBoxLayout;
    auto* befehl7 =
        grundlage::dialogknopf(Panel2, QStringLiteral("Befehl7"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    auto* befehl8 = grundlage::dialogknopf(Panel2, QStringLiteral("Befehl8"), QStringLiteral("i_abbrec"),
                                           QStringLiteral("Abbrechen"));
    auswahlknoepfe->addWidget(befehl7);
    auswahlknoepfe->addWidget(befehl8);
    auswahlaufbau->addLayout(auswahlknoepfe);
    aufbau->addWidget(Panel2);
    Panel2->hide();
    // setRootPath returns the index of the drive in the model; the view needs it as its root, or
    // it would go on showing the previous drive.
    connect(Drive1, &QComboBox::currentTextChanged, this,
            [this](const QString& laufwerk) { Dir1->setRootIndex(ordnermodell_->setRootPath(laufwerk)); });
    // Drive1 was filled before its signal was connected, so the first drive has to be set as root
    // by hand.
    Dir1->setRootIndex(ordnermodell_->setRootPath(Drive1->currentText()));
    connect(befehl7, &QPushButton::clicked, this, [this] { auswahl_schliessen(true); });
    connect(befehl8, &QPushButton::clicked, this, [this] { auswahl_schliessen(false); });

    // Loading.
    grundlage::fenster_positionieren(this, 1, -1);
    // Set directly, so the free space label stays empty until the list is built or the drive is
    // changed.
    Datensicherung.Ziellaufwerk = Laufwerk1->currentText();
    text2_[0]->setText(jahresordner());
    text2_[1]->setText(Programmordner);
    // Both 1 and -1 count as an open year. Without one the boxes 2 to 12 stay empty, and only the
    // account and program paths are filled.
    if (JahrOffen == 1 || JahrOffen == -1) {
        modulpfade_anzeigen();
        for (int i = 0; i < MODULPFADE_ANZAHL; ++i) text2_[i + 2]->setText(Datensicherung.Modulpfade[i]);
    }
    seite_zeigen(1);
}

// A number outside 1 to 7 is ignored and the current page stays.
void Form46a::seite_zeigen(int seite) {
    if (seite < 1 || seite > 7) return;
    seite_ = seite;
    seiten_->setCurrentWidget(seitenfelder_[seite - 1]);
}

// Escape takes the same way as befehl1, through close(), instead of the reject() that QDialog
// would call.
void Form46a::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

// Copies all path boxes into Datensicherung without checking them; the check happens when a box is
// left. It has to run before anzeige_auffrischen, which would otherwise replace typed module paths
// with the old ones.
void Form46a::pfade_uebernehmen() {
    Datensicherung.Konten_Pfad = text2_[0]->text();
    Datensicherung.Programmpfad = text2_[1]->text();
    for (int i = 0; i < MODULPFADE_ANZAHL; ++i) Datensicherung.Modulpfade[i] = text2_[i + 2]->text();
}

// Shows Datensicherung in the window: the entries in the order of Anzeigeliste, the space needed
// and free, and the module paths. The boxes 0 and 1 are not touched, so their text is whatever was
// loaded, typed or picked.
void Form46a::anzeige_auffrischen() {
    List1->clear();
    for (const SicherungseintragSatz& e : Datensicherung.Anzeigeliste) List1->addItem(e.Name);
    bezeichnung6->setText(zahl_text(Datensicherung.Platzbedarf));
    bezeichnung9->setText(zahl_text(static_cast<double>(Datensicherung.Freier_Platz)));
    for (int i = 0; i < MODULPFADE_ANZAHL; ++i) text2_[i + 2]->setText(Datensicherung.Modulpfade[i]);
}

// Paths and drive must be in Datensicherung before sicherungsliste_aufbauen is called, and the
// display follows it. Panel1 is hidden first because its size belongs to a row of the previous
// list.
void Form46a::liste_aufbauen() {
    Panel1->hide();
    pfade_uebernehmen();
    Datensicherung.Ziellaufwerk = Laufwerk1->currentText();
    sicherungsliste_aufbauen();
    anzeige_auffrischen();
}

// The free space is rewritten only when ziellaufwerk_setzen reports success; otherwise the label
// keeps its earlier number. warten_beenden runs in both cases, so the waiting state begun above
// always ends.
void Form46a::laufwerk_gewechselt() {
    warten_beginnen();
    if (ziellaufwerk_setzen(Laufwerk1->currentText()))
        bezeichnung9->setText(zahl_text(static_cast<double>(Datensicherung.Freier_Platz)));
    warten_beenden();
}

// A path that fails the check is replaced by Programmordner, whichever box it is, so the typed
// text is lost. Setting the text moves no focus and so does not start the check again.
void Form46a::pfadfeld_verlassen(int index) {
    statuszeile_setzen(QString(), QString());
    if (!pfad_pruefen(text2_[index]->text(), 1)) text2_[index]->setText(Programmordner);
}

// Remembers which box receives the folder. Pressing "..." of another box while the picker is open
// only redirects it to that box. befehl1 stays hidden until auswahl_schliessen shows it again.
void Form46a::auswahl_oeffnen(int index) {
    auswahlindex_ = index;
    befehl1->hide();
    Panel2->show();
    Panel2->raise();
}

void Form46a::auswahl_schliessen(bool uebernehmen) {
    if (uebernehmen && auswahlindex_ >= 0 && auswahlindex_ < 13) {
        const QModelIndex ordner = Dir1->currentIndex();
        // filePath returns a folder below the drive without a closing slash, so one is added:
        // "D:/Daten" becomes "D:/Daten/". With no folder selected the box keeps its text.
        if (ordner.isValid()) text2_[auswahlindex_]->setText(ordnermodell_->filePath(ordner) + QLatin1Char('/'));
    }
    Panel2->hide();
    befehl1->show();
}

void datensicherung_zeigen() {
    if (!(JahrOffen == 1 || JahrOffen == -1)) return;
    if (!recht_vorhanden(14)) return;
    // The QPointer becomes null when the window is deleted, so a call after closing builds a fresh
    // wizard on page 1, while a call during use only brings the open one to the front.
    static QPointer<Form46a> offen;
    if (!offen) {
        offen = new Form46a;
        // Without this a closed window would live on behind the pointer and come back with its old
        // page and contents.
        offen->setAttribute(Qt::WA_DeleteOnClose);
    }
    grundlage::fenster_nach_vorn(offen);
}

}  // namespace buecher
