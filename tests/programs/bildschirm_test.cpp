// Every main and data window of the eight programs on a screen of 1280 x 1024 pixels, the
// first screen of many a new user: each program started through its own start with a
// client, its main window, and every window its menus, toolbar and windows open, the way
// the user opens them. Each lies wholly inside the screen's free area, its frame and title
// bar included (a window inside a main window's work area: inside that area), no label of it
// cuts its text, and a dialog stands over the window it belongs to.
#include "eintragsprobe.h"
#include "kalkulationstest.h"
#include "tagesbuecher.h"
#include "testhilfe.h"

#include "books/buecherdateien.h"
#include "books/jahr_anlegen.h"
#include "books/startwerte.h"
#include "calculation/windows/Form73.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/programmkennungen.h"
#include "foundation/windows/begleitrahmen.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fenstergroesse.h"
#include "foundation/zugriffscodes.h"
#include "addresses/windows/Form_Dokument.h"
#include "launcher/leiste.h"
#include "letters/windows/brieffenster.h"
#include "programs/ITEMO_NT/artikelhost.h"
#include "programs/LUMO_NT/leistenstart.h"
#include "programs/NEXAR_NT/adressprogrammhost.h"
#include "programs/QUOTR_NT/MDIForm1.h"
#include "programs/QUOTR_NT/kalkulationshost.h"
#include "programs/SCRIV_NT/briefhauptfenster.h"
#include "programs/SCRIV_NT/briefhost.h"
#include "programs/SERVI_NT/kundendiensthost.h"
#include "programs/TASKV_NT/projekthauptfenster.h"
#include "programs/TASKV_NT/projekthost.h"
#include "programs/ZELVO_NT/MDIForm1.h"
#include "programs/ZELVO_NT/buchhaltungshost.h"
#include "programs/ZELVO_NT/fensterliste.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QScrollBar>
#include <QTableView>

#include <functional>
#include <utility>
#include <vector>

namespace {

// The window shown under that object name: a window of its own, or the window inside a
// subwindow of a main window's work area.
QWidget* schirmfenster(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QMdiArea* bereich : w->findChildren<QMdiArea*>())
            for (QMdiSubWindow* s : bereich->subWindowList())
                if (s->isVisible() && s->widget() && s->widget()->objectName() == name) return s->widget();
    return nullptr;
}

template <class T>
T* schirmkind(const char* fenster, const char* name) {
    QWidget* f = schirmfenster(QLatin1String(fenster));
    T* k = f ? f->findChild<T*>(QLatin1String(name)) : nullptr;
    EXPECT_NE(k, nullptr) << fenster << " " << name;
    return k;
}

void schirmklick(const char* fenster, const char* knopf) {
    if (auto* k = schirmkind<QPushButton>(fenster, knopf)) k->click();
}

// One window of a program: the menu entry that opens it, as "Menu/Entry" of the main
// window's menu bar ("Arbeitsblatt/Menu/Entry" of the worksheet's, "Werkzeugleiste/Button"
// of the toolbar), and where no entry does, or after it, what the user does in the window
// it opened (or the window's own show function); a dialog names the window it stands over.
// vorher: what is there before the entry (a line of the document) and the answer to a
// window the entry shows first; antwort: the answer to the question it asks first.
struct Schirmzeile {
    const char* fenster;
    const char* weg = nullptr;
    const char* ueber = nullptr;
    std::function<void()> danach = {};
    std::function<void()> vorher = {};
    int antwort = 0;
    const char* tabelle = nullptr;  // a table the window shows whole across, every column in view
};

void schirmtaste(QWidget* w, int taste) {
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
}

// In the account choice the receivables account, then "OK": its statement opens.
void konto_1400_waehlen() {
    auto* liste = schirmkind<QListWidget>("Form120", "List1");
    if (!liste) return;
    const QList<QListWidgetItem*> konto = liste->findItems(QStringLiteral("1400"), Qt::MatchStartsWith);
    ASSERT_EQ(konto.size(), 1);
    liste->setCurrentItem(konto[0]);
    emit liste->itemClicked(konto[0]);
    schirmklick("Form120", "befehl2");
}

// One booking of the bank on the receivables, typed into the booking window and booked with
// F2.
void buchung_eintippen() {
    buchhaltungsprogramm::hauptfenster()->ausloesen(QStringLiteral("e_buchen"));
    QWidget* buchen = schirmfenster(QStringLiteral("Form2"));
    ASSERT_NE(buchen, nullptr);
    buchen->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("BA-1"));
    buchen->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("02.01"));
    buchen->findChild<QComboBox*>(QStringLiteral("Kombo3"))->setEditText(QStringLiteral("1200"));
    buchen->findChild<QComboBox*>(QStringLiteral("Kombo4"))->setEditText(QStringLiteral("1400"));
    buchen->findChild<QLineEdit*>(QStringLiteral("Text5"))->setText(QStringLiteral("100,00"));
    buchen->findChild<QLineEdit*>(QStringLiteral("Text6"))->setText(QStringLiteral("Zahlung"));
    schirmtaste(buchen, Qt::Key_F2);
    EXPECT_TRUE(buchen->findChild<QLineEdit*>(QStringLiteral("Text5"))->text().isEmpty());  // booked
    buchen->close();
}

// The printer choice answered with the screen: the print goes into the preview.
void auf_den_bildschirm() {
    sobald_gezeigt([] { return schirmfenster(QStringLiteral("Form94")); },
                   [](QWidget* wahl) {
                       wahl->findChild<QAbstractButton*>(QStringLiteral("Option1(0)"))->click();
                       wahl->findChild<QAbstractButton*>(QStringLiteral("Befehl1"))->click();
                   });
}

// A bar the rows name their entries on, with the name that leads their paths (empty: the
// main window's menu bar).
struct Schirmleiste {
    QString name;
    QWidget* leiste;
};

// The path of an entry as the user reads it: the captions without "&", the blanks around
// the "/" between them left out.
QString schirmpfad(QString t) {
    static const QRegularExpression trenner(QStringLiteral("\\s*/\\s*"));
    return t.remove(QLatin1Char('&')).replace(trenner, QStringLiteral("/")).trimmed();
}

QAction* schirmeintrag(const std::vector<Schirmleiste>& leisten, const QString& weg) {
    const QString gesucht = schirmpfad(weg);
    for (const Schirmleiste& l : leisten) {
        const QString vorsatz = l.name.isEmpty() ? QString() : l.name + QLatin1Char('/');
        if (auto* werkzeug = qobject_cast<QToolBar*>(l.leiste)) {
            for (QAction* a : werkzeug->actions())
                if (schirmpfad(vorsatz + a->text()) == gesucht && a->isVisible()) return a;
            continue;
        }
        for (const auto& [pfad, aktion] : menueeintraege(static_cast<QMenuBar*>(l.leiste)))
            if (schirmpfad(vorsatz + pfad) == gesucht) return aktion;
    }
    return nullptr;
}

// The window lies inside the screen's free area, one inside a work area inside that area
// (its main window inside the screen); a dialog's middle lies over the window it belongs to.
// No label of the window cuts its text: a line of plain text fits its label across (one that
// leaves its width to its layout on purpose, a value that must not widen its column, aside),
// no control after it covers the text, its parent shows it, and the label is high enough for
// the accents of capitals (the dots of an Ü) and for descenders.
void beschriftungen_pruefen(QWidget* w) {
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(w) || l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText) continue;
        SCOPED_TRACE(l->objectName().toStdString() + " \"" + l->text().toStdString() + "\"");
        const QFontMetrics m = l->fontMetrics();
        const QStringList zeilen = l->text().split(QLatin1Char('\n'));
        int breite = 0;
        for (const QString& z : zeilen) breite = std::max(breite, m.horizontalAdvance(z));
        const QRect innen = l->contentsRect();
        QRect text(innen.left(), innen.top(), breite, innen.height());
        if (l->alignment() & Qt::AlignHCenter) text.moveLeft(innen.center().x() - breite / 2);
        if (l->alignment() & Qt::AlignRight) text.moveRight(innen.right());
        if (l->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored) EXPECT_GE(innen.width(), breite);
        const QRect im_eltern = text.translated(l->pos());
        EXPECT_TRUE(l->parentWidget()->rect().contains(im_eltern));
        bool danach = false;
        for (QObject* o : l->parentWidget()->children()) {
            auto* g = qobject_cast<QWidget*>(o);
            if (g == l) danach = true;
            if (g && g != l && danach && g->isVisibleTo(w) && !g->isWindow())
                EXPECT_FALSE(g->geometry().intersects(im_eltern)) << g->objectName().toStdString();
        }
        const int hoehe = int(zeilen.size()) * m.height();
        int oben = innen.top();
        if (l->alignment() & Qt::AlignVCenter) oben += (innen.height() - hoehe) / 2;
        if (l->alignment() & Qt::AlignBottom) oben = innen.bottom() + 1 - hoehe;
        EXPECT_GE(oben + m.ascent() + m.tightBoundingRect(QStringLiteral("ÄÖÜ")).top(), 0);
        EXPECT_LT(oben + hoehe - m.height() + m.ascent() + m.tightBoundingRect(QStringLiteral("gjpq")).bottom(),
                  l->height());
    }
}

// Every column of the table in view, none behind the scroll bar.
void tabelle_ganz(QWidget* w, const char* name) {
    auto* t = w->findChild<QTableView*>(QLatin1String(name));
    ASSERT_NE(t, nullptr) << name;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    int breite = 0;
    for (int s = 0; s < t->model()->columnCount(); ++s)
        if (!t->isColumnHidden(s)) breite += t->columnWidth(s);
    EXPECT_LE(breite, t->viewport()->width()) << name;
    EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0) << name;
}

void schirm_pruefen(QWidget* w, const char* ueber) {
    if (w->isWindow() && w->isMaximized()) {
        // Laid out by the window system over the whole free area.
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(w->frameGeometry()));
    } else if (w->isWindow()) {
        im_bildschirm(w, "geöffnet");
    } else {
        auto* unter = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_NE(unter, nullptr);
        QWidget* flaeche = unter->mdiArea()->viewport();
        const QRect r(unter->mapToGlobal(QPoint(0, 0)), unter->size());
        const QRect innen(flaeche->mapToGlobal(QPoint(0, 0)), flaeche->size());
        EXPECT_TRUE(innen.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " in "
                                       << innen.x() << "," << innen.y() << " " << innen.width() << "x"
                                       << innen.height();
        im_bildschirm(unter->window(), "um das Fenster");
    }
    beschriftungen_pruefen(w);
    if (!ueber) return;
    QWidget* bezug = schirmfenster(QLatin1String(ueber));
    ASSERT_NE(bezug, nullptr) << ueber;
    const QRect r = w->frameGeometry();
    EXPECT_TRUE(bezug->frameGeometry().contains(r.center()))
        << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " over " << ueber << " "
        << bezug->frameGeometry().x() << "," << bezug->frameGeometry().y() << " " << bezug->frameGeometry().width()
        << "x" << bezug->frameGeometry().height();
}

// A program: its start with the client, giving its main window, the bars its rows name,
// and its windows.
struct Schirmprogramm {
    const char* programm;
    std::function<QWidget*(const QString& programmordner)> starten;
    std::function<std::vector<Schirmleiste>(QWidget* haupt)> leisten;
    std::vector<Schirmzeile> fenster;
};

void PrintTo(const Schirmprogramm& p, std::ostream* aus) { *aus << p.programm; }

// The bookkeeping program: the client MUSTER with its year 2026 (receivables, bank, VAT
// and revenue), started with its context line.
QWidget* buchhaltung_mit_jahr(const QString& ordner) {
    programmkonstanten_setzen(QStringLiteral("ZELVO NT"), QStringLiteral("5.06-50.696"));
    jahresliste_fuellen();
    mandantenliste_lesen();
    Mandantenliste[0].Mandant = QStringLiteral("MUSTER");
    Mandantenliste[0].Basispfad = ordner;
    Mandantenkontext.Basispfad = ordner;
    NeuanlageIndex = 0;
    Mandantenkontext.Jahresindex = int16_t(2026 - ERSTES_JAHR);
    zugriffsrechte_vorbelegen();
    systemkonten_vorbelegen();
    EXPECT_TRUE(mandant_anlegen(0));
    tagesjahr_anlegen(ordner + QStringLiteral("MUSTER/2026/"),
                      {{1, 0, "1400"}, {1, 2, "1200"}, {1, 5, "1776"}, {8, 10, "8400", -1}});
    EXPECT_TRUE(jahresdaten_schreiben());
    EXPECT_TRUE(mandantenliste_aendern());
    for (int n = 1; n <= 6; ++n) buecherdatei_schliessen(n);
    Mandantenkontext = {};
    buchhaltung_starten(ordner + QStringLiteral(",MUSTER,2026"));
    EXPECT_EQ(JahrOffen, 1);
    return buchhaltungsprogramm::hauptfenster();
}

// A companion program's context line: the client MEIER below the program folder.
QString begleitkontext(const QString& ordner) {
    QDir().mkpath(ordner + QStringLiteral("MEIER"));
    return ordner.chopped(1) + QStringLiteral(",MEIER,2026");
}

// A companion program started as its executable starts it, with that context line; its main
// window.
std::function<QWidget*(const QString&)> begleitstart(const char* name, const char* version,
                                                     void (*starten)(const QString& kontextzeile)) {
    return [=](const QString& ordner) -> QWidget* {
        programmkonstanten_setzen(QString::fromUtf8(name), QString::fromUtf8(version));
        starten(begleitkontext(ordner));
        return grundlage::begleithauptfenster();
    };
}

std::vector<Schirmleiste> menue_und_werkzeug(QWidget* haupt) {
    auto* h = static_cast<QMainWindow*>(haupt);
    return {{QString(), h->menuBar()},
            {QStringLiteral("Werkzeugleiste"), h->findChild<QToolBar*>(QStringLiteral("Toolbar1"))}};
}

const Schirmprogramm PROGRAMME[] = {
    {"ZELVO_NT",
     buchhaltung_mit_jahr,
     menue_und_werkzeug,
     {
         {"Form2", "Eingabe/Buchen"},
         {"Form41", "Eingabe/Firmen-Stammdaten", "MDIForm1"},
         {"form64", "Eingabe/Bilanzgliederung"},
         {"Form28", "Eingabe/Vorbuchungen"},
         {"Form67", "Eingabe/Dauerbuchungen"},
         {"Form86", "Eingabe/Überweisungen/bearbeiten"},
         {"Form81b", "Eingabe/Überweisungen/drucken .../Druckereinrichtung ÜW"},
         {"Form111", "Eingabe/Überweisungen/Datenbank"},
         {"Form9", "Eingabe/Umsatzsteuer/Steuersätze"},
         {"Form97", "Eingabe/Umsatzsteuer/Umsatzsteuererklärung"},
         {"Form75", "Eingabe/Export-Dateien/Kontenplan erstellen"},
         {"form64a", "Eingabe/Export-Dateien/Bilanzgliederung erstellen"},
         {"Form7", "Datei/Kontenplan/Standard Kontenplan"},
         {"Form13", "Datei/Kontenplan/Standard Kontenplan", "Form7", [] { schirmklick("Form7", "befehl12"); }},
         {"Form24", "Datei/Kontenplan/Standard Kontenplan", "Form7",
          [] {
              if (auto* plan = schirmkind<QTableWidget>("Form7", "Gitter(0)")) emit plan->cellClicked(1, 0);
              schirmklick("Form7", "befehl13");
          }},
         {"Form109", "Datei/Kontenplan/Kurz-Kontenplan"},
         {"Form120", "Datei/Kontoauszug", "MDIForm1"},
         {"Form17", "Datei/Kontoauszug", nullptr, konto_1400_waehlen},
         {"Form52", "Datei/Kontoauszug", nullptr,
          [] {
              konto_1400_waehlen();
              if (QWidget* auszug = schirmfenster(QStringLiteral("Form17"))) schirmtaste(auszug, Qt::Key_F8);
          }},
         {"Form22", "Datei/Saldenliste"},
         {"Form36k", "Datei/Saldenliste", "Form22", [] { schirmklick("Form22", "befehl5"); }},
         // The trial balance printed on the screen: the preview in the main window.
         {"Form79", "Datei/Saldenliste", nullptr, [] { schirmklick("Form22", "befehl5"); },
          [] {
              sobald_gezeigt(
                  [] { return schirmfenster(QStringLiteral("Form36k")); },
                  [](QWidget* klassen) { klassen->findChild<QAbstractButton*>(QStringLiteral("befehl1"))->click(); });
              auf_den_bildschirm();
          }},
         // Sum lists no entry opens: through the window list.
         {"Form47", nullptr, nullptr,
          [] { fensterliste_zeigen(QStringLiteral("Form47"), buchhaltungsprogramm::hauptfenster()); }},
         {"Form48", nullptr, nullptr,
          [] { fensterliste_zeigen(QStringLiteral("Form48"), buchhaltungsprogramm::hauptfenster()); }},
         {"Form18", "Datei/Journal"},
         // The change of a booking typed in the booking window, chosen in the journal.
         {"Form34", "Datei/Journal", nullptr,
          [] {
              auto* journal = schirmkind<QTableWidget>("Form18", "gitter(0)");
              for (int r = 0; journal && r < journal->rowCount(); ++r)
                  if (journal->item(r, 0) && journal->item(r, 0)->text().trimmed() == QLatin1String("BA-1"))
                      emit journal->cellClicked(r, 0);
              schirmklick("Form18", "befehl3");
          },
          buchung_eintippen},
         {"Form85", "Datei/Kassenbuch"},
         {"Form60", "Datei/Offene Posten/Kreditoren"},
         {"Form59", "Datei/Offene Posten/Debitoren"},
         {"Form330", "Datei/Adressen"},
         {"Form131", "Datei/Info-Datenbank"},
         {"Form5", "Datei/Terminplanung"},
         {"Form21", "Optionen/Report"},
         {"Form72", "Optionen/Report", nullptr, [] { schirmklick("Form21", "befehl3"); }},
         {"Form32", "Optionen/Datei-Pfade", "MDIForm1"},
         {"Form43", "Optionen/Programmeinstellungen", "MDIForm1"},
         {"Form107", "Optionen/Nummernkreis einstellen", "MDIForm1"},
         {"Form8", "BWL/Grafik/Grafische Einzel-Darstellung"},
         {"Form110", "BWL/Grafik/Erlöse- und Aufwandsvergleich"},
         {"Form6", "BWL/Monatsabschluß"},
         {"Form66", "BWL/Monatsabschluß", nullptr, [] { schirmklick("Form6", "befehl7"); }},
         {"Form25", "BWL/Monatsabschluß", nullptr, [] { schirmklick("Form6", "befehl4"); }},
         {"Form30", "BWL/AFA-Liste"},
         {"Form29", "BWL/Budget-Planung"},
         {.fenster = "Form68",
          .weg = "BWL/Budget-Planung",
          .danach = [] { schirmklick("Form29", "befehl6"); },
          .tabelle = "Gitter"},
         {"Form49", "BWL/Bilanz-Kennzahlen"},
         {"Form83", "BWL/Einkommenssteuer"},
         {"Form91", "BWL/Kontokorrent"},
         {"Form113", "BWL/Bausparverträge"},
         {"Form89", "BWL/Freistellungsanträge"},
         {"Form114", "BWL/Sparverträge"},
         {"Form90", "BWL/Versicherungen"},
         {"Form88", "BWL/Zeitschriften-Abo"},
         {"Form116", "BWL/KuL/Betriebsabrechnungsbogen"},
         // The cost-centre and cost-unit accounts and the advance return, whose entries are
         // greyed out: through the window list.
         {"Form117", nullptr, nullptr,
          [] { fensterliste_zeigen(QStringLiteral("Form117"), buchhaltungsprogramm::hauptfenster()); }},
         {"Form118", nullptr, nullptr,
          [] { fensterliste_zeigen(QStringLiteral("Form118"), buchhaltungsprogramm::hauptfenster()); }},
         {"Form119", nullptr, nullptr,
          [] { fensterliste_zeigen(QStringLiteral("Form119"), buchhaltungsprogramm::hauptfenster()); }},
         {"Form115", "Abschluß/Systemkonten"},
         {"Form57", "Abschluß/Jahresabschluß/Zwischenbilanz"},
         {"Form84", "Abschluß/Jahresabschluß/Zwischenbilanz", nullptr, [] { schirmklick("Form57", "befehl3"); }},
         {"Form16", "Abschluß/Jahresabschluß/endgültige SBK"},
         // The opening balance of a year that has its books already: through the window list.
         {"Form12", nullptr, nullptr,
          [] { fensterliste_zeigen(QStringLiteral("Form12"), buchhaltungsprogramm::hauptfenster()); }},
         {"Form69", nullptr, nullptr,
          [] { fensterliste_zeigen(QStringLiteral("Form69"), buchhaltungsprogramm::hauptfenster()); }},
         {"Form65", nullptr, "MDIForm1",
          [] { fensterliste_zeigen(QStringLiteral("Form65"), buchhaltungsprogramm::hauptfenster()); }},
         {"form76b", nullptr, "MDIForm1",
          [] { fensterliste_zeigen(QStringLiteral("form76b"), buchhaltungsprogramm::hauptfenster()); }},
         {"Form33", "Projekt/speichern als ...", "MDIForm1"},
         {"Form46a", "Projekt/Datensicherung/Sicherung", "MDIForm1"},
         {"Form4a", "Projekt/Drucken .../Drucken", "MDIForm1"},
         {"Form81a", "Projekt/Drucken .../Drucken", nullptr, [] { schirmklick("Form4a", "Command3D4"); }},
         {"Form81", "Projekt/Drucken .../Drucken", nullptr, [] { schirmklick("Form4a", "Command3D33"); }},
         {"Form81c", nullptr, nullptr,
          [] { fensterliste_zeigen(QStringLiteral("Form81c"), buchhaltungsprogramm::hauptfenster()); }},
         {"Form106", "Projekt/Drucken .../Briefkopf", "MDIForm1"},
         {"Form37", "Projekt/Drucken .../Druckereinrichtung", "MDIForm1"},
         {"Form20", "Projekt/Disk-Verzeichnisse", "MDIForm1"},
         {"Form27", "?/Kurzanleitung"},
         // The opening-balance assistant keeps to the screen's lower right corner.
         {"form98b", "?/Assistent für EBK"},
         {"form80a", "?/Starthilfe-Assistent", "MDIForm1"},
         // Another year, last: the open one is left (the question answered Yes) and the
         // program begins anew before the client window asks.
         {.fenster = "Form87", .weg = "Projekt/Laden", .ueber = "MDIForm1", .antwort = ANTWORT_JA},
     }},
    {"QUOTR_NT",
     begleitstart("QUOTRIX NT", "5.06-17.231", [](const QString& zeile) { kalkulation_starten(zeile); }),
     [](QWidget* haupt) {
         std::vector<Schirmleiste> l = menue_und_werkzeug(haupt);
         l.push_back({QStringLiteral("Arbeitsblatt"),
                      static_cast<kalkulationsprogramm::MDIForm1*>(haupt)->arbeitsblatt->Menueleiste});
         return l;
     },
     {
         {"Form73", "Bearbeiten/Dokument ansehen"},
         {"Form131", "Projekt/Info-Datenbank"},
         {"Form330", "Werkzeugleiste/Adressbuch"},
         {"Form130", "Arbeitsblatt/Projekt/Stammdaten/Artikelverwaltung"},
         {"Form139", "Arbeitsblatt/Projekt/Stammdaten/Jumboverwaltung"},
         {"Form140", "Arbeitsblatt/Projekt/Stammdaten/Zeitenverwaltung"},
         {"Form201", "Arbeitsblatt/Projekt/Stammdaten/Projektverwaltung"},
         {"Form136", "Arbeitsblatt/Projekt/Stammdaten/Texteverwaltung"},
         {"Form41", "Arbeitsblatt/Projekt/Stammdaten/eigene Adresse", "MDIForm1"},
         {"Form108", "Arbeitsblatt/Projekt/Ausgabemöglichkeiten", "MDIForm1"},
         {"Form102", "Arbeitsblatt/Projekt/Drucken .../drucken", "MDIForm1"},
         {"form132", "Arbeitsblatt/Projekt/Drucken .../Druck in Textfeld"},
         {"Form106", "Arbeitsblatt/Projekt/Drucken .../Briefkopf", "MDIForm1"},
         {"Form78", "Arbeitsblatt/Projekt/Drucken .../Formulargenerator"},
         {"Form37", "Arbeitsblatt/Projekt/Drucken .../Druckereinrichtung", "MDIForm1"},
         {"form104", "Arbeitsblatt/Eingaben/Adresse", "MDIForm1"},
         {"Form103",
          "Arbeitsblatt/Kalkulation/positionsweise Kalkulation",
          "MDIForm1",
          {},
          [] {
              // A line of the document, the current one.
              dokument_fuellen({position(2, 10, 1)});
              Aktuelle_Zeile = 1;
              kalkulationsprogramm::kalkulationshauptfenster()->arbeitsblatt->arbeitsblatt_auffrischen();
          }},
         {"Form109", "Arbeitsblatt/Kalkulation/Titelkalkulation"},
         {"Form101", "Arbeitsblatt/Kalkulation/Kalkulations-Übersicht"},
         {"Form105", "Arbeitsblatt/Kalkulation/Kalkulationsgesamtübersicht"},
         {"Form32", "Optionen/Pfade einstellen", "MDIForm1"},
         {"Form43", "Optionen/Einstellungen", "MDIForm1"},
         {"Form107", "Optionen/Nummernkreisvergabe", "MDIForm1"},
         {"Form111", "Optionen/Kostenarten bestimmen", "MDIForm1"},
         {"Form113", "Arbeitsblatt/Optionen/Pfade einstellen für Dokumente", "MDIForm1"},
         {"Form115", "Arbeitsblatt/Optionen/Grund-Stundenverrechnungssätze", "MDIForm1"},
         {"form80a", "?/Starthilfe ...", "MDIForm1"},
     }},
    {"ITEMO_NT",
     begleitstart("ITMO NT", "5.06-09.104", artikelprogramm_starten),
     menue_und_werkzeug,
     {
         {"Form130", "Datenbank/Artikel .../Artikelverwaltung"},
         {"Form139", "Datenbank/Artikel .../Jumboverwaltung"},
         {"Form140", "Datenbank/Artikel .../Zeitenverwaltung"},
         {"Form135", "Datenbank/Artikel .../Lieferantenliste"},
         {"Form141", "Datenbank/Artikel .../Artikel-Rabattsätze"},
         {"Form330", "Datenbank/Adressenverwaltung"},
         {"Form136", "Datenbank/Texteverwaltung"},
         {"Form111", "Datenbank/Kosten-Arten", "MDIForm1"},
         {"Form131a", "Datenbank/Artikel-Gesamt-Übersicht"},
         {"Form137a", "Schnittstellen/Datanorm"},
         {"Form134", "Schnittstellen/ELDANorm"},
         {"Form142", "Bearbeiten/Datensätze neu berechnen", "MDIForm1"},
         {"Form132", "Datei/Drucken .../Artikelliste", "MDIForm1"},
         {"Form106", "Datei/Drucken .../Briefkopf", "MDIForm1"},
         {"Form133", "Datei/Drucken .../Druckereinrichtung", "MDIForm1"},
         {"Form20", "Datei/Directory", "MDIForm1"},
         {"Form32", "Optionen/Datei-Pfade", "MDIForm1"},
         {"Form43", "Optionen/Einstellungen", "MDIForm1"},
         // The client window, the question of a new beginning answered Yes.
         {.fenster = "Form87a", .weg = "Datei/Neu / Neuer Mandant", .ueber = "MDIForm1", .antwort = ANTWORT_JA},
     }},
    {"TASKV_NT",
     begleitstart("TSKV NT", "5.06-8.079", projektprogramm_starten),
     menue_und_werkzeug,
     {
         {"Form201", "Projekte-Stammdaten/Erfassen"},
         {"Form202", "Datenerfassung/Kosten Erfassen"},
         {"Form205", "Datenerfassung/Leistungen Erfassen"},
         {"Form208", "Auswertungen/Projektansicht"},
         {"Form211", "Auswertungen/Projektüberwachung"},
         {"Form203", "Auswertungen/alle Kosten auflisten"},
         {"Form204", "Auswertungen/alle Leistungen auflisten"},
         {.fenster = "Form206", .weg = "Auswertungen/Gesamtübersicht", .tabelle = "gitter(0)"},
         {"Form207", "Datei/Drucken .../Drucken/Projekt-Bewegungen", "MDIForm1"},
         {"Form94", "Datei/Drucken .../Drucken/Projekt-Liste", "MDIForm1"},
         {"Form79", "Datei/Drucken .../Drucken/Projekt-Liste", nullptr, {}, auf_den_bildschirm},
         {"Form330", "Datei/Stammdaten/Kontaxa"},
         {"Form130", "Datei/Stammdaten/Itemora"},
         {"Form131", "Datei/Stammdaten/InfoDatenbank"},
         {"Form106", "Datei/Drucken .../Briefkopf", "MDIForm1"},
         {"Form43", "Optionen/Einstellungen", "MDIForm1"},
         {"form80a", nullptr, "MDIForm1", projektprogramm::projektstartmenue_zeigen},
     }},
    {"SCRIV_NT",
     begleitstart("SCRV NT", "5.06-05.043", [](const QString& zeile) { briefprogramm_starten(zeile); }),
     [](QWidget* haupt) {
         std::vector<Schirmleiste> l = menue_und_werkzeug(haupt);
         l.push_back({QStringLiteral("Arbeitsblatt"),
                      static_cast<schreibprogramm::Briefhauptfenster*>(haupt)->arbeitsblatt()->menues});
         return l;
     },
     {
         // The letter worksheet is there from the start.
         {"Form473"},
         {"form404", "Arbeitsblatt/Eingaben/Adresse", "MDIForm1"},
         {"Form478", "Arbeitsblatt/Projekt/Drucken .../Formular-Generator"},
         {"Form106", "Arbeitsblatt/Projekt/Drucken .../Briefkopf", "MDIForm1"},
         {"Form37", "Arbeitsblatt/Projekt/Drucken .../Druckereinrichtung", "MDIForm1"},
         {"Form94", "Arbeitsblatt/Projekt/Drucken .../drucken", "MDIForm1"},
         {"Form79", "Arbeitsblatt/Projekt/Drucken .../drucken", nullptr, {}, auf_den_bildschirm},
         {"Form41", "Arbeitsblatt/Projekt/Stammdaten/eigene Adresse", "MDIForm1"},
         {"Form32", "Arbeitsblatt/Optionen/Pfade eingeben", "MDIForm1"},
         {"Form43", "Arbeitsblatt/Optionen/Einstellungen", "MDIForm1"},
         {"Form107", "Arbeitsblatt/Optionen/Nummernkreisvergabe", "MDIForm1"},
         {"form80a", "Datei/Starthilfe ...", "MDIForm1"},
         {"Form330", "Werkzeugleiste/Kontaxa"},
     }},
    {"SERVI_NT",
     begleitstart("SRVTS NT -Alpha-", "5.06-04.038", kundendienstprogramm_starten),
     menue_und_werkzeug,
     {
         {"Form93", "Bearbeiten/Objekte"},
         {"Form132", "Bearbeiten/Anlagen-Typen", "MDIForm1"},
         {"Form133", "Eingaben/Wartungstermine"},
         {"Form134", "Eingaben/Wartungsberichte"},
         {"Form135", "Eingaben/Störungsmeldungen"},
         {"Form330", "Projekt/Stammdaten/Kontaxa"},
         {"Form41", "Projekt/Stammdaten/eigene Adresse", "MDIForm1"},
         {"Form32", "Optionen/Pfade eingeben", "MDIForm1"},
         {"Form43", "Optionen/Einstellungen", "MDIForm1"},
         {"Form107", "Optionen/Nummernkreisvorgabe", "MDIForm1"},
     }},
    {"NEXAR_NT",
     begleitstart("Kontaxa NT", "5.06-07.047", [](const QString& zeile) { adressprogramm_starten(zeile, [] {}); }),
     menue_und_werkzeug,
     {
         {"Form330", "Datei/Nexaroverwaltung"},
         {"Form131", "Datei/Info-Datenbank"},
         // A document of the register in its view, shown as the address book's list of
         // documents shows it.
         {"Form_Dokument", nullptr, nullptr, [] { adressen::dokument_anzeigen(1); }},
     }},
    {"LUMO_NT",
     [](const QString&) -> QWidget* {
         programmkonstanten_setzen(QStringLiteral("VANTORO"), QString());
         return startleistenprogramm::leiste_oeffnen();
     },
     {},
     {
         {"Form3", nullptr, "Form2",
          [] {
              schirmklick("Form2", "Command1");
              schirmklick("Form2", "Command2");
          }},
         // The short bar, the view stored for the next start.
         {"Form1", nullptr, nullptr,
          [] {
              ansicht_schreiben(ANSICHT_KURZ);
              startleistenprogramm::leiste_oeffnen();
          }},
         {"Form3", nullptr, "Form1",
          [] {
              if (!schirmfenster(QStringLiteral("Form1"))) startleistenprogramm::leiste_oeffnen();
              schirmklick("Form1", "SSCommand9");
          }},
     }},
};

// A test on the screen of 1280 x 1024, its windows set up as every program's frame sets them
// up; what it leaves open is closed after it.
class Schirmtest : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        if (!bildschirm_1280x1024()) GTEST_SKIP() << "runs in a process with a screen of 1280 x 1024";
        // As every program's frame sets them up.
        grundlage::fenstergroesse_einrichten(true);
        Bildschirmmitte = grundlage::bildschirmmitte_ermitteln();
    }
    void TearDown() override {
        if (bildschirm_1280x1024()) {
            QList<QPointer<QWidget>> offen;
            for (QWidget* w : QApplication::topLevelWidgets()) offen << w;
            if (auto* h = grundlage::begleithauptfenster()) h->beim_beenden = {};
            for (const QPointer<QWidget>& w : offen)
                if (w && !w->parentWidget()) delete w.data();
            grundlage::Begleitrahmen = {};
            hostmodul_einrichten(Hostmodul{});
            for (int n = 1; n <= 6; ++n) buecherdatei_schliessen(n);
            grundlage::fenstergroesse_einrichten(false);
        }
        OrdnerTest::TearDown();
    }
    // Closes every window the test left open, as TearDown does, so that a program can start
    // anew.
    void alles_schliessen() {
        TearDown();
        SetUp();
    }
};

class Bildschirmfenster : public Schirmtest, public ::testing::WithParamInterface<Schirmprogramm> {};

TEST_P(Bildschirmfenster, HauptUndDatenfensterImBildschirm) {
    const Schirmprogramm& p = GetParam();
    // The bookkeeping program's last row begins the program anew, with a main window of its
    // own.
    const QPointer<QWidget> haupt = p.starten(programmordner());
    ASSERT_NE(haupt, nullptr);
    QApplication::processEvents();
    im_bildschirm(haupt, "Hauptfenster");
    const std::vector<Schirmleiste> leisten = p.leisten ? p.leisten(haupt) : std::vector<Schirmleiste>{};
    const QSet<QWidget*> bleiben{haupt.data()};
    QSet<QMdiSubWindow*> innen;
    for (QMdiArea* bereich : haupt->findChildren<QMdiArea*>())
        for (QMdiSubWindow* s : bereich->subWindowList()) innen.insert(s);
    // What the row before opened closes, in the main window's work area too.
    const auto aufraeumen = [&] {
        if (!haupt) return;
        Eintragsprobe::neue_fenster_schliessen(bleiben);
        for (QMdiArea* bereich : haupt->findChildren<QMdiArea*>())
            for (QMdiSubWindow* s : bereich->subWindowList())
                if (!innen.contains(s)) s->close();
        QApplication::processEvents();
    };
    for (const Schirmzeile& z : p.fenster) {
        const QString name = QLatin1String(z.fenster);
        SCOPED_TRACE(std::string(z.fenster) + " " + (z.weg ? z.weg : ""));
        aufraeumen();
        meldungen_.leeren();
        // A window shown modally is looked at as soon as it is there, and closed; a modal
        // window that stays (one that no step of the row answers, or that does not close) is a
        // failure, ended after a minute.
        bool modal_gesehen = false;
        QPointer<QWidget> bleibend;
        QDeadlineTimer bleibt_bis;
        QTimer wache;
        QObject::connect(&wache, &QTimer::timeout, &wache, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || !m->isVisible()) return;
            if (m->objectName() == name && !modal_gesehen) {
                modal_gesehen = true;
                schirm_pruefen(m, z.ueber);
                m->close();
            } else if (m != bleibend) {
                bleibend = m;
                bleibt_bis = QDeadlineTimer(60000);
            } else if (bleibt_bis.hasExpired()) {
                ADD_FAILURE() << "a modal window " << m->objectName().toStdString() << " stays";
                if (auto* d = qobject_cast<QDialog*>(m))
                    d->reject();
                else
                    m->hide();
                bleibend = nullptr;
            }
        });
        wache.start(5);
        if (z.antwort) meldungen_.antworten({z.antwort});
        if (z.vorher) z.vorher();
        if (z.weg) {
            QAction* eintrag = schirmeintrag(leisten, QString::fromUtf8(z.weg));
            EXPECT_NE(eintrag, nullptr);
            if (eintrag) eintrag->trigger();
            QApplication::processEvents();
        }
        if (z.danach) z.danach();
        QApplication::processEvents();
        wache.stop();
        if (modal_gesehen) continue;
        QWidget* w = schirmfenster(name);
        EXPECT_NE(w, nullptr) << "not shown";
        if (w) schirm_pruefen(w, z.ueber);
        if (w && z.tabelle) tabelle_ganz(w, z.tabelle);
    }
    aufraeumen();
}

INSTANTIATE_TEST_SUITE_P(Programme, Bildschirmfenster, ::testing::ValuesIn(PROGRAMME),
                         [](const ::testing::TestParamInfo<Schirmprogramm>& i) {
                             return std::string(i.param.programm);
                         });

// The calculation program on the next day: its main window stands where the user left it
// the day before, whatever frame the desktop draws around it, and its start menu opens where
// it opened that day, over the main window, and its article window where it opened that day.
TEST_F(Schirmtest, KalkulationAmZweitenTagWieAmErsten) {
    const auto starten = [this] {
        programmkonstanten_setzen(QStringLiteral("QUOTRIX NT"), QStringLiteral("5.06-17.231"));
        kalkulation_starten(begleitkontext(programmordner()));
        QApplication::processEvents();
        return kalkulationsprogramm::kalkulationshauptfenster();
    };
    // The article window, opened from the worksheet's master-data menu and closed.
    const auto artikelfenster = [](kalkulationsprogramm::MDIForm1* haupt) {
        QAction* eintrag = nullptr;
        for (const auto& [pfad, aktion] : menueeintraege(haupt->arbeitsblatt->Menueleiste))
            if (schirmpfad(pfad) == QStringLiteral("Projekt/Stammdaten/Artikelverwaltung")) eintrag = aktion;
        EXPECT_NE(eintrag, nullptr);
        if (!eintrag) return QRect();
        eintrag->trigger();
        QApplication::processEvents();
        QWidget* artikel = schirmfenster(QStringLiteral("Form130"));
        EXPECT_NE(artikel, nullptr);
        if (!artikel) return QRect();
        im_bildschirm(artikel, "geöffnet");
        const QRect platz = artikel->frameGeometry();
        artikel->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return platz;
    };
    const auto startmenue = [](kalkulationsprogramm::MDIForm1* haupt) {
        haupt->startmenue_zeigen();
        QApplication::processEvents();
        QWidget* menue = schirmfenster(QStringLiteral("form80a"));
        EXPECT_NE(menue, nullptr);
        if (!menue) return QRect();
        const QRect platz = menue->frameGeometry();
        mittig_darueber(platz, haupt->frameGeometry());
        menue->close();
        return platz;
    };
    QRect haupt_erster, menue_erster, artikel_erster;
    {
        kalkulationsprogramm::MDIForm1* haupt = starten();
        ASSERT_NE(haupt, nullptr);
        haupt->move(30, 50);  // as the user drags its frame
        QApplication::processEvents();
        haupt_erster = haupt->frameGeometry();
        menue_erster = startmenue(haupt);
        artikel_erster = artikelfenster(haupt);
        meldungen_.antworten({ANTWORT_JA});
        haupt->close();
    }
    for (int tag = 2; tag <= 3; ++tag) {
        SCOPED_TRACE(testing::Message() << "day " << tag);
        alles_schliessen();
        kalkulationsprogramm::MDIForm1* haupt = starten();
        ASSERT_NE(haupt, nullptr);
        EXPECT_EQ(haupt->frameGeometry(), haupt_erster);
        EXPECT_EQ(startmenue(haupt), menue_erster);
        EXPECT_EQ(artikelfenster(haupt), artikel_erster);
        meldungen_.antworten({ANTWORT_JA});
        haupt->close();
    }
}

}  // namespace

TEST(Bildschirm1280x1024, KalkulationAmZweitenTag) {
    mit_bildschirm_1280x1024(QStringLiteral("Schirmtest.KalkulationAmZweitenTagWieAmErsten"));
}

// Each program in a process of its own whose screen is 1280 x 1024 pixels.
TEST(Bildschirm1280x1024, HauptUndDatenfensterAllerProgramme) {
    for (const Schirmprogramm& p : PROGRAMME) {
        SCOPED_TRACE(p.programm);
        mit_bildschirm_1280x1024(QStringLiteral("Programme/Bildschirmfenster.HauptUndDatenfensterImBildschirm/") +
                                 QLatin1String(p.programm));
    }
}
