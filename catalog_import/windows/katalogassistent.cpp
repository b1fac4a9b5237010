/*
 * Leads through six pages, from welcome through file choice, options, start and status to the
 * result, and imports a DATANORM or ELDANORM catalogue. The constructor builds and wires the
 * pages, and art_ decides which texts, controls and reader apply. einlesen_starten copies the
 * widgets into the global Katalogeinstellung, puts the wizard into Katalogstatus and calls the
 * reader, which returns only when the run is over. During the run fortschritt processes window
 * events, so a confirmed cancel can set abbruch_, which abbrechen returns. laeuft_ marks this time
 * and changes what cancel, Escape and closing do.
 */
#include "catalog_import/windows/katalogassistent.h"

#include "addresses/adressuebergabe.h"
#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "articles/windows/Form130.h"
#include "catalog_import/katalogeinlesen.h"
#include "catalog_import/windows/Form135.h"
#include "catalog_import/windows/katalogfensterteile.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <set>

namespace katalog {

namespace {

// Where the folder of the last catalogue read is kept (ZELVO_K.INI).
const QString KATALOG_ABSCHNITT = QStringLiteral("Katalog");
// Read when page 2 is built but written only when a run starts, so merely looking through folders
// does not change the stored one.
const QString KATALOG_ORDNER = QStringLiteral("Letzter_Ordner");

// Word wrap lets the long sentences break within the page. The label belongs to eltern, but the
// caller still has to put it into a layout.
QLabel* assistent_text(QWidget* eltern, const QString& text, bool fett = false) {
    auto* l = new QLabel(text, eltern);
    l->setWordWrap(true);
    if (fett) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The button belongs to eltern; placing it, usually through assistent_fusszeile, and connecting it
// are left to the caller.
QPushButton* assistent_knopf(QWidget* eltern, const QString& name, const QString& text) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    return k;
}

// The row of page buttons at the foot of a page.
void assistent_fusszeile(QVBoxLayout* seite, std::initializer_list<QPushButton*> knoepfe) {
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    for (QPushButton* k : knoepfe) zeile->addWidget(k);
    seite->addStretch();
    seite->addLayout(zeile);
}

}  // namespace

// The pages must be created in the order 1 to 6, because seite_zeigen and the Seiten->widget calls
// below take page n to be stack index n - 1. The fills at the end come last, since they rely on
// the widgets and connections made before.
Katalogassistent::Katalogassistent(Art art, QWidget* eltern) : QWidget(eltern), art_(art) {
    const bool dn = art == Art::Datanorm;
    setObjectName(dn ? QStringLiteral("Form137a") : QStringLiteral("Form134"));
    // Qt::Window and Qt::Tool both make this a window of its own even when eltern is given;
    // without them it would be drawn inside its parent.
    setWindowFlags(
        dn ? (Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
           : (Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
    auto* aufbau = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* knoepfe = grundlage::menueleiste_anlegen(this, aufbau, &leiste);
    // The button sits in the bar and not in Seiten, so it stays usable while einlesen_starten has
    // the pages disabled.
    Abbrechen = grundlage::dialogknopf(leiste, QStringLiteral("Abbrechen"), QStringLiteral("i_abbrec"),
                                       dn ? QStringLiteral("Abbrech.") : QStringLiteral("Abbrechen"));
    knoepfe->addWidget(Abbrechen);
    knoepfe->addStretch();

    auto* mitte = new QHBoxLayout;
    aufbau->addLayout(mitte);
    auto* bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("Image1"));
    // At 96 dpi a pixel is 15 twips, so 1,935 / 15 = 129.
    bild->setFixedWidth(129);  // 1,935 twips
    bild->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    bild->setPixmap(grundlage::symbolbild_laden(QStringLiteral("i_kopier")));
    mitte->addWidget(bild);
    Seiten = new QStackedWidget(this);
    Seiten->setObjectName(QStringLiteral("Seiten"));
    mitte->addWidget(Seiten, 1);

    // Adds page n to the stack at once, so that Seiten->widget(n - 1) is valid for the code that
    // fills the page. The returned layout is already installed on it.
    const auto seite_anlegen = [this](int n) {
        QWidget* s = grundlage::dialogseite(Seiten, QStringLiteral("Seite(%1)").arg(n));
        Seiten->addWidget(s);
        return new QVBoxLayout(s);
    };
    // 1 welcome
    {
        QVBoxLayout* s = seite_anlegen(1);
        s->addWidget(
            assistent_text(Seiten->widget(0),
                           dn ? QStringLiteral("Dieser Assistent unterstützt Sie dabei, Disketten mit DATANORM-Dateien "
                                               "(Version 4.0) in Ihre eigene Datenbank einzuspielen:")
                              : QStringLiteral("Dieser Assistent unterstützt Sie dabei, Disketten mit ELDANORM-Dateien "
                                               "(Version 96) in Ihre eigene Datenbank einzuspielen:")));
        weiter[1] = assistent_knopf(Seiten->widget(0), QStringLiteral("weiter(1)"), QStringLiteral("weiter >>"));
        assistent_fusszeile(s, {weiter[1]});
    }
    // 2 file
    {
        QVBoxLayout* s = seite_anlegen(2);
        QWidget* w = Seiten->widget(1);
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(new QLabel(QStringLiteral("Laufwerk:"), w));
        Drive1 = new QComboBox(w);
        Drive1->setObjectName(QStringLiteral("Drive1"));
        // Filled before the signal is connected below: the first entry added becomes the current
        // one and would otherwise call ordner_setzen while the models and File1 do not exist yet.
        for (const QFileInfo& d : QDir::drives()) Drive1->addItem(d.absoluteFilePath());
        zeile->addWidget(Drive1, 1);
        s->addLayout(zeile);
        auto* listen = new QHBoxLayout;
        // The folder list shows the chosen folder with the chain of its parents and its own
        // subfolders, nothing else of the file system; a click on one of them chooses it.
        ordnermodell_ = new QStandardItemModel(this);
        Dir1 = new QTreeView(w);
        Dir1->setObjectName(QStringLiteral("Dir1"));
        Dir1->setModel(ordnermodell_);
        Dir1->setHeaderHidden(true);
        Dir1->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The user cannot fold the tree; ordnerliste_fuellen opens it completely after each
        // rebuild.
        Dir1->setItemsExpandable(false);
        Dir1->setRootIsDecorated(false);
        // Resize events of a scroll area's contents arrive at its viewport, so the filter watches
        // that and not Dir1 itself.
        Dir1->viewport()->installEventFilter(this);
        dateimodell_ = new QFileSystemModel(this);
        dateimodell_->setFilter(QDir::Files);
        File1 = new QListView(w);
        File1->setObjectName(QStringLiteral("File1"));
        File1->setModel(dateimodell_);
        listen->addWidget(Dir1);
        listen->addWidget(File1);
        s->addLayout(listen, 1);
        zurueck[2] = assistent_knopf(w, QStringLiteral("zurueck(2)"), QStringLiteral("<< zurück"));
        weiter[2] = assistent_knopf(w, QStringLiteral("weiter(2)"), QStringLiteral("weiter >>"));
        assistent_fusszeile(s, {zurueck[2], weiter[2]});
        connect(Drive1, &QComboBox::currentTextChanged, this, [this](const QString& laufwerk) {
            // A drive that cannot be opened as a folder, such as one without a disk, leaves the
            // present folder as it is.
            if (QFileInfo(laufwerk).isDir()) ordner_setzen(laufwerk);
        });
        // The list is built anew for the folder chosen, once the view is done with the click.
        const auto ordner_gewaehlt = [this](const QModelIndex& i) {
            // The full path stored by ordnerliste_fuellen; the text shown is only the last part of
            // it.
            const QString gewaehlt = i.data(Qt::UserRole).toString();
            if (!gewaehlt.isEmpty()) ordner_setzen(gewaehlt);
        };
        connect(Dir1, &QTreeView::clicked, this, ordner_gewaehlt, Qt::QueuedConnection);
        connect(Dir1, &QTreeView::activated, this, ordner_gewaehlt, Qt::QueuedConnection);
        // Keeps the bare file name. The folder comes from ordner(), and the reader gets the two
        // separately.
        connect(File1, &QListView::clicked, this, [this](const QModelIndex& i) { datei_ = dateimodell_->fileName(i); });
        // The folder used last, kept in the settings; the home folder the first time.
        QString start = ini_lesen(KATALOG_ABSCHNITT, KATALOG_ORDNER, QString(), QStringLiteral("ZELVO_K.INI"));
        // A stored folder that has gone since, for example on a removed drive, also falls back to
        // the home folder.
        if (start.isEmpty() || !QFileInfo(start).isDir()) start = QDir::homePath();
        // Has to come after both models and both views are set up, because it fills all of them.
        ordner_setzen(start);
    }
    // 3 options
    {
        QVBoxLayout* s = seite_anlegen(3);
        QWidget* w = Seiten->widget(2);
        auto* raster = new QGridLayout;
        raster->addWidget(new QLabel(QStringLiteral("Lieferant:"), w), 0, 0);
        Combo1 = new QComboBox(w);
        Combo1->setObjectName(QStringLiteral("Combo1"));
        raster->addWidget(Combo1, 0, 1);
        Command3D1 = assistent_knopf(w, QStringLiteral("Command3D1"), QStringLiteral("L"));
        raster->addWidget(Command3D1, 0, 2);
        raster->addWidget(new QLabel(QStringLiteral("Listenkennung"), w), 1, 0);
        Text1 = new QLineEdit(w);
        Text1->setObjectName(QStringLiteral("Text1"));
        raster->addWidget(Text1, 1, 1);
        raster->addWidget(new QLabel(QStringLiteral("Standard-Faktor"), w), 2, 0);
        Text2 = new QLineEdit(QStringLiteral("1"), w);
        Text2->setObjectName(QStringLiteral("Text2"));
        // The rule allows four decimals and values up to 99.999.999,99, and each text names its
        // limit. The button to page 4 runs the check again through zahlbox_pruefen.
        grundlage::zahlbox_einrichten(Text2, [] {
            return Zahlregel{4, 99999999.99, true, QStringLiteral("Der Faktor hat höchstens 4 Nachkommastellen ..."),
                             QStringLiteral("Der Faktor ist höchstens 99.999.999,99 ...")};
        });
        raster->addWidget(Text2, 2, 1);
        raster->addWidget(new QLabel(QStringLiteral("Adresse"), w), 3, 0);
        Command3D2 = assistent_knopf(w, QStringLiteral("Command3D2"), QStringLiteral("A"));
        // An address can be picked only in the ELDANORM variant; for DATANORM the button stays
        // visible but disabled.
        Command3D2->setEnabled(!dn);
        raster->addWidget(Command3D2, 3, 2);
        for (int i = 0; i < 4; ++i) {
            Adresse[static_cast<size_t>(i)] = weisse_zeile(w, QStringLiteral("Adresse(%1)").arg(i));
            // The four address lines take the grid rows 3 to 6, the first one beside the label and
            // the button.
            raster->addWidget(Adresse[static_cast<size_t>(i)], 3 + i, 1);
        }
        s->addLayout(raster);
        s->addWidget(new QLabel(QStringLiteral("Woraus besteht der Artikel-Schlüssel ?"), w));
        auto* gruppe = new QButtonGroup(this);
        const char* optionen[] = {"EAN-Code", "Hersteller-Artikel-Nummer", "Großhändler-Artikel-Nummer"};
        for (int i = 0; i < 3; ++i) {
            auto* o = new QRadioButton(QString::fromUtf8(optionen[i]), w);
            o->setObjectName(QStringLiteral("Option3D1(%1)").arg(i));
            // The group makes the three options exclude each other. The index i is also the value
            // that einlesen_starten stores as schluesselwahl, so reordering the texts changes what
            // a choice means to the reader.
            gruppe->addButton(o, i);
            s->addWidget(o);
            Option3D1[static_cast<size_t>(i)] = o;
        }
        // One option is checked from the start, so a run finds a choice even if the user touches
        // none; here that is 2, the wholesaler's article number.
        Option3D1[2]->setChecked(true);
        Check3D1 = new QCheckBox(QStringLiteral("Umlaute wandeln"), w);
        Check3D1->setObjectName(QStringLiteral("Check3D1"));
        Check3D2 = new QCheckBox(QStringLiteral("Abbruchabfrage alle 500 DS"), w);
        Check3D2->setObjectName(QStringLiteral("Check3D2"));
        Check3D2->setChecked(true);
        s->addWidget(Check3D1);
        s->addWidget(Check3D2);
        // The box is created only for ELDANORM, which is why einlesen_starten tests the pointer
        // before asking for its state.
        if (!dn) {
            Check3D3 = new QCheckBox(QStringLiteral("Zuschlag: VK gleich Listenpreis"), w);
            Check3D3->setObjectName(QStringLiteral("Check3D3"));
            s->addWidget(Check3D3);
        }
        zurueck[3] = assistent_knopf(w, QStringLiteral("zurueck(3)"), QStringLiteral("<< zurück"));
        weiter[3] = assistent_knopf(w, QStringLiteral("weiter(3)"), QStringLiteral("weiter >>"));
        assistent_fusszeile(s, {zurueck[3], weiter[3]});
    }
    // 4 start
    {
        QVBoxLayout* s = seite_anlegen(4);
        QWidget* w = Seiten->widget(3);
        s->addWidget(assistent_text(w, QStringLiteral("Die Disketten werden nun eingelesen ...")));
        if (dn) {
            s->addWidget(
                assistent_text(w,
                               QStringLiteral("Diese Schnittstelle ist noch nicht fertiggestellt. Bisher werden "
                                              "folgenden Datensätze unterstützt:"),
                               true));
            for (const char* z :
                 {"Hauptsatz A", "Rabattsatz R", "(Preispflege P in der Testphase)", "Hauptsatz B in der Testphase)"})
                s->addWidget(assistent_text(w, QString::fromUtf8(z)));
            s->addWidget(assistent_text(
                w,
                QStringLiteral(
                    "Alle weiteren Datensätze werden derzeit integriert. Bitte haben Sie hierfür Verständnis."),
                true));
        } else {
            QLabel* l = assistent_text(
                w, QStringLiteral("Diese Schnittstelle ist noch nicht fertiggestellt. Es wird nur Datensatz A "
                                  "und B eingelesen. Alle weiteren Datensätze werden derzeit integriert. "
                                  "Bitte haben Sie hierfür Verständnis."));
            QFont f = l->font();
            f.setBold(true);
            f.setItalic(true);
            // Scaled from the label's own size, so it follows the system font: 9 points become
            // 11.7.
            f.setPointSizeF(f.pointSizeF() * 1.3);
            l->setFont(f);
            s->addWidget(l);
        }
        zurueck[4] = assistent_knopf(w, QStringLiteral("zurueck(4)"), QStringLiteral("<< zurück"));
        weiter[4] = assistent_knopf(w, QStringLiteral("weiter(4)"), QStringLiteral("weiter >>"));
        assistent_fusszeile(s, {zurueck[4], weiter[4]});
    }
    // 5 status
    {
        QVBoxLayout* s = seite_anlegen(5);
        QWidget* w = Seiten->widget(4);
        s->addWidget(new QLabel(QStringLiteral("Status:"), w));
        // Only the object names differ between the variants. status() fills the lines by position,
        // so Label27 shows entry 0 and Label4 entry 1.
        const char* eldanorm_namen[12] = {"Label27", "Label4",  "Label5",  "Label6",  "Label7",  "Label9",
                                          "Label10", "Label11", "Label12", "Label13", "Label14", "Label15"};
        for (int i = 0; i < 12; ++i) {
            const QString name = dn ? QStringLiteral("status1(%1)").arg(i) : QString::fromLatin1(eldanorm_namen[i]);
            Statuszeile[static_cast<size_t>(i)] = weisse_zeile(w, name);
            s->addWidget(Statuszeile[static_cast<size_t>(i)]);
        }
        Fortschritt = new QProgressBar(w);
        Fortschritt->setObjectName(QStringLiteral("Fortschritt"));
        // The bar counts in thousandths, matching the scaling in fortschritt, so its range does
        // not depend on the size of the catalogue.
        Fortschritt->setRange(0, 1000);
        Fortschritt->setValue(0);
        s->addWidget(Fortschritt);
        Zaehler = new QLabel(w);
        Zaehler->setObjectName(QStringLiteral("Zaehler"));
        s->addWidget(Zaehler);
        zurueck[5] = assistent_knopf(w, QStringLiteral("zurueck(5)"), QStringLiteral("<< &zurück"));
        assistent_fusszeile(s, {zurueck[5]});
    }
    // 6 done
    {
        QVBoxLayout* s = seite_anlegen(6);
        QWidget* w = Seiten->widget(5);
        auto* ende = new QLabel(w);
        ende->setObjectName(QStringLiteral("Image2"));
        ende->setPixmap(grundlage::symbolbild_laden(QStringLiteral("i_ende")));
        s->addWidget(ende);
        s->addWidget(assistent_text(w, QStringLiteral("Die Daten sind nun eingelesen ...")));
        if (dn)
            s->addWidget(assistent_text(
                w, QStringLiteral("Die Rabatte müssen noch in Artikel-Rabattsätze neu berechnet werden ...")));
        // Created empty; einlesen_starten puts the report of the run here before it shows the
        // page.
        Bericht = assistent_text(w, QString());
        Bericht->setObjectName(QStringLiteral("Bericht"));
        s->addWidget(Bericht);
        zurueck[6] = assistent_knopf(w, QStringLiteral("zurueck(6)"), QStringLiteral("<< zurück"));
        Fertig = assistent_knopf(w, QStringLiteral("Fertig"), QStringLiteral("Fertig"));
        assistent_fusszeile(s, {zurueck[6], Fertig});
    }
    // With 15 twips to the pixel, 7,575 / 15 = 505 and 4,245 / 15 = 283.
    resize(505, 283);  // about 7,575 by 4,245 twips

    // Buttons that do nothing but change the page. weiter[3] and weiter[4] are left out because
    // they first check the factor or start the run. From the status page the way back skips the
    // start page and leads to the options.
    const std::pair<QPushButton*, int> wege[] = {{weiter[1], 2},  {zurueck[2], 1}, {weiter[2], 3}, {zurueck[3], 2},
                                                 {zurueck[4], 3}, {zurueck[5], 3}, {zurueck[6], 4}};
    // The target is copied into the lambda as z: C++17 does not let a structured binding be
    // captured by its name, and a reference would outlive the table.
    for (const auto& [knopf, ziel] : wege)
        connect(knopf, &QPushButton::clicked, this, [this, z = ziel] { seite_zeigen(z); });
    // The options' page is left only with a standard factor that is a number; else it says why.
    connect(weiter[3], &QPushButton::clicked, this, [this] {
        if (grundlage::zahlbox_pruefen(Text2)) seite_zeigen(4);
    });
    connect(weiter[4], &QPushButton::clicked, this, &Katalogassistent::einlesen_starten);
    connect(Fertig, &QPushButton::clicked, this, &QWidget::close);
    // Without a run the window closes at once and unasked; during a run the question comes first.
    connect(Abbrechen, &QPushButton::clicked, this, [this] {
        if (laeuft_)
            abbruch_fragen();
        else
            close();
    });
    connect(Command3D1, &QPushButton::clicked, this, [this] {
        auto* liste = new Form135(this);
        liste->setAttribute(Qt::WA_DeleteOnClose);
        // A supplier stored in the list is offered at once, the one just added chosen.
        for (QPushButton* k : {liste->Command3D2, liste->Command3D3})
            connect(k, &QPushButton::clicked, this, [this] { lieferanten_auswahl_fuellen(true); });
        // The delete button of the list is not connected here, so a removed supplier disappears
        // from the combo box when the list is closed and thereby destroyed.
        connect(liste, &QObject::destroyed, this, [this] { lieferanten_auswahl_fuellen(false); });
        liste->show();
    });
    grundlage::statushilfe_anbinden(Command3D1, QStringLiteral("Ein neuer Lieferant kann angelegt werden ..."),
                                    QStringLiteral("Lieferanten"));
    connect(Command3D2, &QPushButton::clicked, this, [this] {
        // Only an address picked now is shown; a cancelled pick shows none of an earlier one.
        const std::optional<Adressuebergabe> a = adresse_waehlen();
        if (!a) return;
        adresszeilen_zeigen(Adresse, *a);
    });
    // Proposes the catalogue id of the chosen supplier as list id and replaces what stands in
    // Text1. The combo box carries only the row number, so the id is looked up in lieferanten_.
    // Clearing the combo box reports index -1, which is passed over.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        const qlonglong nr = Combo1->itemData(i).toLongLong();
        for (const auto& [n, kennung] : lieferanten_)
            if (n == nr) Text1->setText(trimmen(kennung));
    });

    grundlage::fenster_positionieren(this, 1, 0);
    if (!dn) mengeneinheiten_vorbelegen();
    // Called after Combo1 is connected, so the first supplier selected already fills Text1.
    lieferanten_auswahl_fuellen();
    seite_zeigen(1);
}

Katalogassistent::~Katalogassistent() {
    // The global pointer must not outlive the window. It is cleared only if it points here, so
    // another wizard that has registered itself keeps its place.
    if (Katalogstatus == this) Katalogstatus = nullptr;
}

// Pages count from 1 and stack entries from 0: index 4 is page 5, the status page.
int Katalogassistent::seite() const { return Seiten->currentIndex() + 1; }
void Katalogassistent::seite_zeigen(int seite) { Seiten->setCurrentIndex(seite - 1); }

// The file model is the only keeper of the chosen folder; there is no second copy that could
// differ from it.
QString Katalogassistent::ordner() const { return dateimodell_->rootPath(); }
QString Katalogassistent::datei() const { return datei_; }

// Changes the folder for the file list and the folder list together, whether it comes from the
// drive box, a click or the settings.
void Katalogassistent::ordner_setzen(const QString& ordner) {
    dateimodell_->setRootPath(ordner);
    File1->setRootIndex(dateimodell_->index(ordner));
    // A file name counts only within its folder; kept, it would be handed to the reader together
    // with the new one.
    datei_.clear();
    ordnerliste_fuellen(ordner);
}

// Rebuilds the tree from nothing. For C:/Daten/Katalog the chain is C:/, C:/Daten and
// C:/Daten/Katalog, each nested in the one before, and the subfolders of Katalog hang below the
// last.
void Katalogassistent::ordnerliste_fuellen(const QString& ordner) {
    const QString pfad = QDir(ordner).absolutePath();
    QStringList kette{pfad};
    // cdUp fails at the root, which ends the loop. Putting each parent in front leaves the root as
    // the first entry.
    for (QDir d(pfad); d.cdUp();) kette.prepend(d.absolutePath());
    ordnermodell_->clear();
    QStandardItem* eltern = ordnermodell_->invisibleRootItem();
    const auto eintrag = [](const QString& ordnerpfad, const QIcon& bild) {
        const QString name = QDir(ordnerpfad).dirName();
        // A root such as C:/ has no directory name, so its path is shown instead, in the
        // platform's own spelling.
        auto* e = new QStandardItem(bild, name.isEmpty() ? QDir::toNativeSeparators(ordnerpfad) : name);
        e->setData(ordnerpfad, Qt::UserRole);
        e->setEditable(false);
        return e;
    };
    for (const QString& glied : kette) {
        QStandardItem* e = eintrag(glied, style()->standardIcon(QStyle::SP_DirOpenIcon));
        eltern->appendRow(e);
        // Each entry becomes the parent of the next, so after the loop eltern is the chosen
        // folder.
        eltern = e;
    }
    QStandardItem* gewaehlt = eltern;
    for (const QFileInfo& unter :
         QDir(pfad).entryInfoList(QDir::AllDirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        gewaehlt->appendRow(eintrag(unter.absoluteFilePath(), style()->standardIcon(QStyle::SP_DirClosedIcon)));
    // Expanded before the current index is set and aligned, so that the chosen folder has a
    // visible row whose position can be measured.
    Dir1->expandAll();
    Dir1->setCurrentIndex(gewaehlt->index());
    ordnerliste_ausrichten();
}

void Katalogassistent::ordnerliste_ausrichten() {
    // The chain from the top; a chain too deep for the list puts the chosen folder at the top.
    Dir1->scrollToTop();
    // Measured after scrolling to the top, since visualRect gives viewport coordinates that depend
    // on the scroll position. A row that is only partly in view counts as out of sight.
    const QRect platz = Dir1->visualRect(Dir1->currentIndex());
    if (!Dir1->viewport()->rect().contains(platz))
        Dir1->scrollTo(Dir1->currentIndex(), QAbstractItemView::PositionAtTop);
}

bool Katalogassistent::eventFilter(QObject* ziel, QEvent* ereignis) {
    // Laid out or resized (the page shown): the chain and the chosen folder in sight again.
    if (Dir1 && ziel == Dir1->viewport() && ereignis->type() == QEvent::Resize) ordnerliste_ausrichten();
    // The resize is only observed here; passing it on lets the view carry out its own handling.
    return QWidget::eventFilter(ziel, ereignis);
}

void Katalogassistent::datei_waehlen(const QString& name) {
    // Set directly because setCurrentIndex sends no clicked signal, which is what sets datei_
    // otherwise. The name is kept even if the model has no entry for it, and then nothing is
    // highlighted.
    datei_ = name;
    const QModelIndex i = dateimodell_->index(QDir(ordner()).filePath(name));
    if (i.isValid()) File1->setCurrentIndex(i);
}

// Reads the supplier table again and rebuilds both lieferanten_ and the combo box, which belong
// together through the row number.
void Katalogassistent::lieferanten_auswahl_fuellen(bool neuen_waehlen) {
    // The supplier shown stays chosen; with neuen_waehlen one that was not listed before is.
    const QVariant vorher = Combo1->currentData();
    // The row numbers listed before the rebuild; they have to be collected before the clear, as a
    // new supplier is recognised by not being among them.
    std::set<qlonglong> bekannt;
    for (int i = 0; i < Combo1->count(); ++i) bekannt.insert(Combo1->itemData(i).toLongLong());
    lieferanten_.clear();
    Combo1->clear();
    try {
        // With the database closed, the list and the combo box stay empty.
        if (!Artikeldatenbank.offen()) return;
        const QString tabelle = QStringLiteral("LIEFERANTEN");
        // The ids are read before the combo box is filled: its first addItem selects that entry,
        // and the handler of Combo1 then already looks for the id in lieferanten_.
        Artikeldatenbank.spalten_lesen(
            Abfrage{tabelle, {}, {{QStringLiteral("Kennung")}}}, {QStringLiteral("Kennung")},
            [this](int64_t nr, const QVariantList& w) { lieferanten_.emplace_back(nr, w.value(0).toString()); });
        if (lieferanten_.empty()) return;
        Artikeldatenbank.spalten_lesen(
            Abfrage{tabelle, {}, {}}, {QStringLiteral("Schlüssel")}, [this](int64_t nr, const QVariantList& w) {
                // The address key is the text shown, and the row number goes along as item data to
                // tie the entry to its id.
                Combo1->addItem(trimmen(w.value(0).toString()), QVariant::fromValue<qlonglong>(nr));
            });
    } catch (const Laufzeitfehler& f) {
        // After a failed read the code goes on with the entries that were added before the error.
        fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text);
    }
    // The first entry is the default, and -1 stands for an empty combo box.
    int platz = Combo1->count() > 0 ? 0 : -1;
    for (int i = 0; i < Combo1->count(); ++i) {
        const qlonglong nr = Combo1->itemData(i).toLongLong();
        // With rows 3 and 5 known and 3, 5 and 8 read now, 8 is the new one: platz becomes 2 and
        // the search ends.
        if (neuen_waehlen && !bekannt.empty() && !bekannt.count(nr)) {
            platz = i;
            break;
        }
        if (neuen_waehlen && bekannt.empty())
            platz = i;  // the first supplier ever: the newest row
        else if (vorher.isValid() && nr == vorher.toLongLong() && !neuen_waehlen)
            platz = i;
    }
    // For platz 0 no signal follows, because the first addItem has already selected that entry and
    // filled Text1.
    if (platz >= 0) Combo1->setCurrentIndex(platz);
}

// Runs the whole import within this call. Settings, Katalogstatus and the flags must be set before
// the reader starts and are taken back after it returns; its result decides which page comes next.
void Katalogassistent::einlesen_starten() {
    seite_zeigen(5);
    // A folder that cannot be stored is only reported; the import goes on regardless.
    if (!ini_schreiben_ok(KATALOG_ABSCHNITT, KATALOG_ORDNER, ordner(), QStringLiteral("ZELVO_K.INI")))
        statuszeile_setzen(QStringLiteral("Der Katalogordner konnte nicht gemerkt werden."), QString());
    Katalogeinstellungen e;
    e.lieferant = Combo1->currentText();
    e.listenkennung = Text1->text();
    // The factor is handed over as text after zahltext_angleichen, not as a number.
    e.standardfaktor = zahltext_angleichen(Text2->text()).trimmed();
    for (int i = 0; i < 3; ++i)
        if (Option3D1[static_cast<size_t>(i)]->isChecked()) e.schluesselwahl = i;
    e.umlaute_wandeln = Check3D1->isChecked();
    e.abbruchabfrage = Check3D2->isChecked();
    e.zuschlag = Check3D3 && Check3D3->isChecked();
    Katalogeinstellung = e;
    Katalogstatus = this;
    laeuft_ = true;
    // A cancel left over from an earlier run would otherwise end this one as well.
    abbruch_ = false;
    Fortschritt->setValue(0);
    Zaehler->clear();
    // fortschritt processes events while the reader is at work, so without this a click on a page
    // button could change the page or start a second run inside the first.
    Seiten->setEnabled(false);
    // Only the drive letter and colon are passed: C:/ becomes C:.
    const QString laufwerk = Drive1->currentText().left(2);
    const int16_t ergebnis = art_ == Art::Datanorm ? datanorm_einlesen(laufwerk, ordner(), datei())
                                                   : eldanorm_einlesen(laufwerk, ordner(), datei());
    // From here on the window can be closed again and the pages can be used.
    Katalogstatus = nullptr;
    laeuft_ = false;
    Seiten->setEnabled(true);
    const Katalogbericht& b = Letzter_Katalogbericht;
    Bericht->setText(b.text());
    // The reader returns -1 for a complete run; other results lead to the part below.
    if (ergebnis == -1) {
        // A whole ELDANORM run: the article window reopens on the rows as they are now.
        if (art_ == Art::Eldanorm) artikel::artikelfenster_entladen();
        seite_zeigen(6);
        return;
    }
    if (b.datei_fehlt) {
        meldung_zeigen(art_ == Art::Datanorm ? QStringLiteral("Kann die DATANORM-Datei nicht finden !")
                                             : QStringLiteral("Kann die Eldanorm-Datei nicht finden !"),
                       MB_KRITISCH, QStringLiteral("Diskette"));
    }
    // A run ended early says nothing more: its counts stand on the status page.
    Zaehler->setText(b.text());
    // DATANORM goes back to the options and ELDANORM to the welcome page, both with the inputs
    // still in place for another try.
    seite_zeigen(art_ == Art::Datanorm ? 3 : 1);
}

// Entry i goes to status line i, whatever the label is called in this variant.
void Katalogassistent::status(const std::array<QString, 12>& zeilen) {
    for (size_t i = 0; i < 12; ++i) Statuszeile[i]->setText(zeilen[i]);
    // Draws the first line at once; the others are drawn when events are next processed.
    Statuszeile[0]->repaint();
}

// Only an explicit yes gives true, so stil has to offer a yes button. Other answers count as no.
bool Katalogassistent::frage(const QString& text, int stil, const QString& titel) {
    return meldung_zeigen(text, stil, titel) == ANTWORT_JA;
}

// Shows how far the run is and then processes waiting events. These can call abbruch_fragen,
// keyPressEvent or closeEvent while the reader is still in the middle of its work, which is why
// they look at laeuft_.
void Katalogassistent::fortschritt(const Katalogbericht& b, int64_t gelesen, int64_t gesamt) {
    // Multiplied before dividing, as the integer division would otherwise give 0 until the end:
    // 250 of 2,000 gives 125. A total of 0 shows a full bar instead of dividing by zero.
    Fortschritt->setValue(gesamt > 0 ? static_cast<int>(gelesen * 1000 / gesamt) : 1000);
    Zaehler->setText(QStringLiteral("Zeilen: %1   Neu: %2   Geändert: %3   Gelöscht: %4   Abgewiesen: %5")
                         .arg(b.zeilen)
                         .arg(b.hinzugefuegt)
                         .arg(b.geaendert)
                         .arg(b.geloescht)
                         .arg(b.abgewiesen));
    // The window answers between blocks: the cancel button is pressed here.
    QApplication::processEvents();
}

// Just returns the flag; ending the run is up to the caller. The flag holds until einlesen_starten
// resets it for the next run.
bool Katalogassistent::abbrechen() { return abbruch_; }

// Asks in both situations but acts differently on a yes: during a run it only sets the flag,
// because the reader is still active further up the call stack, and otherwise it closes the
// window.
void Katalogassistent::abbruch_fragen() {
    if (meldung_zeigen(QStringLiteral("Einlesen abbrechen ?"), MB_JANEIN | MB_FRAGE, QStringLiteral("Abbruch")) !=
        ANTWORT_JA)
        return;
    if (laeuft_)
        abbruch_ = true;
    else
        close();
}

void Katalogassistent::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        // DATANORM asks on Escape at any time, ELDANORM only during a run. Otherwise the key is
        // swallowed and the window stays open.
        if (art_ == Art::Datanorm || laeuft_) abbruch_fragen();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void Katalogassistent::closeEvent(QCloseEvent* ereignis) {
    if (laeuft_) {
        // The run ends after its current block; the window closes after it.
        abbruch_fragen();
        // The window has to stay because einlesen_starten still uses its widgets once the reader
        // returns. A yes to the question sets abbruch_ but does not accept this close event.
        ereignis->ignore();
        return;
    }
    QWidget::closeEvent(ereignis);
}

}  // namespace katalog
