// The help of every program, shown from the pages the build puts beside the programs into the
// program's help folder (hilfe/<PROGRAM>/): each help entry of a main window's menus and
// toolbar, and of the worksheet's menus where the program has one, shows the page of its topic
// in the help window, and so do "Wie beginne ich ... ?" of the start menus and "Hilfe" of the
// companion programs' client window, and every help button of the bookkeeping program's windows.
// Only what shows something else on purpose does: the project program's "Hilfe" the
// not-available notice, the toolbar "Hilfe" of the article and address programs the about box.
// The launcher bar has no help.
#include "eintragsprobe.h"
#include "kalkulationstest.h"
#include "steuerelemente.h"
#include "tagesbuecher.h"

#include "books/buchungsspeicher.h"
#include "books/buecherports.h"
#include "closing/windows/Form115.h"
#include "books/buecherdateien.h"
#include "calculation/windows/Form73.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/programmkennungen.h"
#include "foundation/windows/Form87a.h"
#include "foundation/windows/begleitrahmen.h"
#include "foundation/windows/fenstergroesse.h"
#include "foundation/windows/hilfefenster.h"
#include "foundation/zugriffscodes.h"
#include "letters/windows/brieffenster.h"
#include "platform/dateien.h"
#include "platform/hilfe.h"
#include "programs/ITEMO_NT/artikelhauptfenster.h"
#include "programs/ITEMO_NT/artikelhost.h"
#include "programs/NEXAR_NT/MDIForm1.h"
#include "programs/NEXAR_NT/adressprogrammhost.h"
#include "programs/QUOTR_NT/MDIForm1.h"
#include "programs/QUOTR_NT/form80a.h"
#include "programs/QUOTR_NT/kalkulationshost.h"
#include "programs/SCRIV_NT/briefhauptfenster.h"
#include "programs/SCRIV_NT/briefhost.h"
#include "programs/SCRIV_NT/briefstartmenue.h"
#include "programs/SERVI_NT/MDIForm1.h"
#include "programs/SERVI_NT/kundendiensthost.h"
#include "programs/TASKV_NT/projekthauptfenster.h"
#include "programs/TASKV_NT/projekthost.h"
#include "programs/ZELVO_NT/MDIForm1.h"
#include "programs/ZELVO_NT/buchhaltungshost.h"
#include "programs/ZELVO_NT/form80a.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// What a help entry shows: the page of a topic (its number), or on purpose something else.
constexpr int HINWEIS = 0;       // the not-available notice
constexpr int INFOFENSTER = -1;  // the about box

struct Hilfeeintrag {
    const char* pfad;
    int seite;
};

// A program as its start sets it up: its name and version, and its hook set.
struct Programmangaben {
    const char* programm;
    QString name;
    const char* version;
    std::function<Hostmodul()> haken;
};

const Programmangaben& angaben(const char* programm) {
    static const Programmangaben alle[] = {
        {"ZELVO_NT", QStringLiteral("ZELVO NT"), "5.06-50.696", buchhaltung_hostmodul},
        {"QUOTR_NT", kalkulationsprogramm::KALKULATION_PROGRAMMNAME, "5.06-17.231",
         [] { return kalkulation_hostmodul(); }},
        {"ITEMO_NT", QStringLiteral("ITMO NT"), "5.06-09.104", artikel_hostmodul},
        {"TASKV_NT", QStringLiteral("TSKV NT"), "5.06-8.079", projekt_hostmodul},
        {"SCRIV_NT", QStringLiteral("SCRV NT"), "5.06-05.043", brief_hostmodul},
        {"SERVI_NT", QStringLiteral("SRVTS NT -Alpha-"), "5.06-04.038", kundendienst_hostmodul},
        {"NEXAR_NT", QStringLiteral("Kontaxa NT"), "5.06-07.047", adressprogramm_hostmodul},
    };
    for (const Programmangaben& a : alle)
        if (QByteArray(a.programm) == programm) return a;
    ADD_FAILURE() << programm;
    return alle[0];
}

// One program's main window, built and shown into `fenster`, giving the entries of its menus
// and toolbar and, as "Blatt/...", those of the worksheet inside it; and its help entries:
// every entry captioned "Hilfe", and the further topics of the bookkeeping program's help menu.
using Eintraege = QList<QPair<QString, QAction*>>;
struct Hilfeweg {
    const char* programm;
    std::function<Eintraege(std::unique_ptr<QWidget>&)> hauptfenster;
    std::vector<Hilfeeintrag> hilfe;
};

template <class Fenster>
Eintraege mit_werkzeugleiste(std::unique_ptr<QWidget>& fenster) {
    auto* f = new Fenster;
    fenster.reset(f);
    f->show();
    return hauptfenstereintraege(*f, f->Toolbar1);
}

void blatt_anhaengen(Eintraege& eintraege, QMenuBar* blatt) {
    for (const auto& [pfad, aktion] : menueeintraege(blatt))
        eintraege.append({QStringLiteral("Blatt/") + pfad, aktion});
}

// The caption of an entry as the user reads it: its last part, without "&" and blanks.
QString beschriftung(const QString& pfad) {
    return pfad.section(QLatin1Char('/'), -1).remove(QLatin1Char('&')).remove(QStringLiteral("Toolbar1:")).trimmed();
}

QTextBrowser* hilfefenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Hilfefenster") && w->isVisible()) return qobject_cast<QTextBrowser*>(w);
    return nullptr;
}

// The page the help window shows, with a check that it shows text; "" while none is shown.
QString gezeigte_seite() {
    QTextBrowser* f = hilfefenster();
    if (!f) return {};
    EXPECT_FALSE(f->toPlainText().trimmed().isEmpty()) << f->source().toLocalFile().toStdString();
    return QDir::cleanPath(f->source().toLocalFile());
}

QString seite_im_ordner(const char* programm, int seite) {
    return QDir::cleanPath(programmhilfe_der_ausgabe(programm) + QStringLiteral("/%1.html").arg(seite));
}

class Hilfeseiten : public KalkulationsTest {
protected:
    void SetUp() override {
        KalkulationsTest::SetUp();
        liste_ = Mandantenliste;
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Hilfefenster")) w->close();
        hilfeanzeige_setzen({});
        // The bookkeeping year a test opened goes as the program's end takes it.
        buchungsspeicher_schliessen();
        for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
        for (auto& klasse : Kontentabelle)
            for (auto& k : klasse) k = KontoSatz();
        kontenindex_erneuern();
        Zugriffsrechte = ZugriffsrechteSatz();
        JahrOffen = 0;
        Jahresstatus = 0;
        Buchungsjahr.clear();
        Mandantenliste = liste_;
        hostmodul_einrichten(Hostmodul{});
        grundlage::Begleitrahmen = {};
        KalkulationsTest::TearDown();
    }
    // The program's constants, its hook set and its help window, as its start sets them.
    static void programm_einrichten(const char* programm) {
        const Programmangaben& a = angaben(programm);
        programmkonstanten_setzen(a.name, QString::fromLatin1(a.version));
        hostmodul_einrichten(a.haken());
        grundlage::hilfefenster_einrichten(programmhilfe_der_ausgabe(programm));
    }
    // Runs the action and checks what it showed: the page of the topic in the help window,
    // the notice or the about box.
    void pruefen(Eintragsprobe& probe, const char* programm, const std::function<void()>& aktion, int seite) {
        const QSet<QWidget*> bleiben = Eintragsprobe::offene_fenster();
        const Eintragswirkung w = probe.ausfuehren(aktion);
        if (seite > 0) {
            EXPECT_EQ(w.nicht_verfuegbar, 0);
            EXPECT_EQ(w.fenster.join(QLatin1Char(' ')).toStdString(), "Hilfefenster");
            EXPECT_EQ(gezeigte_seite().toStdString(), seite_im_ordner(programm, seite).toStdString());
        } else if (seite == HINWEIS) {
            EXPECT_EQ(w.nicht_verfuegbar, 1);
            EXPECT_TRUE(w.fenster.isEmpty());
        } else {
            EXPECT_EQ(w.nicht_verfuegbar, 0);
            EXPECT_EQ(w.fenster.join(QLatin1Char(' ')).toStdString(), "Form19a");
        }
        EXPECT_EQ(w.meldungen, 0);
        Eintragsprobe::neue_fenster_schliessen(bleiben);
    }

    // The client's open year with its chart, books files and a user who holds every right.
    void buchhaltungsjahr_oeffnen() {
        Buchungsjahr = QStringLiteral("2026");
        Mandantenkontext.Jahresordner = mandantenordner() + QStringLiteral("2026/");
        ASSERT_TRUE(QDir().mkpath(Mandantenkontext.Jahresordner));
        ASSERT_NO_FATAL_FAILURE(
            tagesjahr_anlegen(Mandantenkontext.Jahresordner, {{1, 0, "1400"}, {1, 5, "1776"}, {8, 10, "8400", -1}}));
        ASSERT_TRUE(saldendatei_oeffnen());
        zugriffsrechte_vorbelegen();
        JahrOffen = 1;
        Jahresstatus = 0;
    }

private:
    std::array<Mandanteneintrag, MANDANTEN_ANZAHL> liste_;
};

TEST_F(Hilfeseiten, JederHilfeeintragDerHauptfensterZeigtDieSeiteSeinesThemas) {
    const Hilfeweg wege[] = {
        {"ZELVO_NT",
         mit_werkzeugleiste<buchhaltungsprogramm::MDIForm1>,
         {{" &?/I&ndex", 41049},
          {" &?/Inhaltsverzeichnis", 1110},
          {" &?/Wie beginne ich ?", 1025},
          {"Toolbar1/Toolbar1:Hilfe", 1000}}},
        {"QUOTR_NT",
         [](std::unique_ptr<QWidget>& fenster) {
             Eintraege e = mit_werkzeugleiste<kalkulationsprogramm::MDIForm1>(fenster);
             auto* h = static_cast<kalkulationsprogramm::MDIForm1*>(fenster.get());
             h->arbeitsblattfenster->show();
             blatt_anhaengen(e, h->arbeitsblatt->Menueleiste);
             return e;
         },
         {{"&?/&Hilfe", 1110}, {"Toolbar1/Hilfe", 1110}, {"Blatt/&?/&Hilfe", 1110}}},
        {"SCRIV_NT",
         [](std::unique_ptr<QWidget>& fenster) {
             Eintraege e = mit_werkzeugleiste<schreibprogramm::Briefhauptfenster>(fenster);
             blatt_anhaengen(e,
                             static_cast<schreibprogramm::Briefhauptfenster*>(fenster.get())->arbeitsblatt()->menues);
             return e;
         },
         {{"Toolbar1/Hilfe", 1110}, {"Blatt/ &?/&Hilfe", 1110}}},
        {"SERVI_NT",
         mit_werkzeugleiste<kundendienstprogramm::MDIForm1>,
         {{"&?/&Hilfe", 1110}, {"Toolbar1/Toolbar1:Hilfe", 1110}}},
        {"TASKV_NT",
         mit_werkzeugleiste<projektprogramm::Projekthauptfenster>,
         {{" &?/Hilfe", HINWEIS}, {"Toolbar1/Toolbar1:Hilfe", HINWEIS}}},
        {"ITEMO_NT",
         mit_werkzeugleiste<artikelprogramm::Artikelhauptfenster>,
         {{"Toolbar1/Toolbar1:Hilfe", INFOFENSTER}}},
        {"NEXAR_NT", mit_werkzeugleiste<adressprogramm::MDIForm1>, {{"Toolbar1/Toolbar1:Hilfe", INFOFENSTER}}},
    };
    for (const Hilfeweg& weg : wege) {
        SCOPED_TRACE(weg.programm);
        programm_einrichten(weg.programm);
        std::unique_ptr<QWidget> fenster;
        const Eintraege eintraege = weg.hauptfenster(fenster);
        // Every entry captioned "Hilfe" is one of the program's help entries below.
        QStringList erwartet;
        for (const Hilfeeintrag& e : weg.hilfe) erwartet << QString::fromUtf8(e.pfad);
        for (const auto& [pfad, aktion] : eintraege)
            if (beschriftung(pfad) == QLatin1String("Hilfe")) {
                EXPECT_TRUE(erwartet.contains(pfad)) << pfad.toStdString();
            }
        Eintragsprobe probe(meldungen_);
        for (const Hilfeeintrag& e : weg.hilfe) {
            SCOPED_TRACE(e.pfad);
            QAction* aktion = nullptr;
            for (const auto& [pfad, a] : eintraege)
                if (pfad == QString::fromUtf8(e.pfad)) aktion = a;
            ASSERT_NE(aktion, nullptr);
            pruefen(
                probe, weg.programm, [aktion] { aktion->trigger(); }, e.seite);
        }
        hilfeanzeige_setzen({});
        // The main window goes as the program's end takes it, with what it still holds.
        fenster.reset();
        QApplication::processEvents();
        hostmodul_einrichten(Hostmodul{});
    }
}

// "Wie beginne ich ... ?" of each start menu, chosen and run with the menu's button.
TEST_F(Hilfeseiten, WieBeginneIchDerStartmenuesZeigtDieSeite1025) {
    struct Startweg {
        const char* programm;
        std::function<QWidget*()> startmenue;
        const char* knopf;  // the button that runs the choice
    };
    const Startweg wege[] = {
        {"ZELVO_NT", [] { return new buchhaltungsprogramm::form80a; }, "SSCommand1"},
        {"QUOTR_NT", [] { return new kalkulationsprogramm::form80a; }, "SSCommand1"},
        {"SCRIV_NT", [] { return new schreibprogramm::Briefstartmenue; }, "befehl1(2)"},
        {"TASKV_NT", [] { return new projektprogramm::Projektstartmenue; }, "SSCommand1"},
    };
    for (const Startweg& weg : wege) {
        SCOPED_TRACE(weg.programm);
        programm_einrichten(weg.programm);
        std::unique_ptr<QWidget> menue(weg.startmenue());
        menue->show();
        Eintragsprobe probe(meldungen_);
        pruefen(
            probe, weg.programm,
            [&menue, &weg] {
                kind<QRadioButton>(*menue, "Option1(2)")->click();
                kind<QPushButton>(*menue, weg.knopf)->click();
            },
            1025);
        // The help leaves the start menu open.
        EXPECT_TRUE(menue->isVisible());
        menue.reset();
        hilfeanzeige_setzen({});
        hostmodul_einrichten(Hostmodul{});
    }
}

// "Hilfe" of the client window in each companion program that offers it: the topic of opening
// a client while "Öffnen" is offered, that of creating one while "Anlegen" is.
TEST_F(Hilfeseiten, DieMandantenauswahlZeigtDieSeitenZumOeffnenUndAnlegen) {
    // The first client's folder is there, the second's is not.
    ASSERT_TRUE(QDir().mkpath(programmordner() + QStringLiteral("DA")));
    Mandantenliste[0] = {QString(), QStringLiteral("DA"), programmordner()};
    Mandantenliste[1] = {QString(), QStringLiteral("NEU"), programmordner()};
    for (const char* programm : {"QUOTR_NT", "ITEMO_NT", "TASKV_NT", "SCRIV_NT", "SERVI_NT", "NEXAR_NT"}) {
        SCOPED_TRACE(programm);
        programm_einrichten(programm);
        // Shown without its modal loop: the probe would take the window for the entry's own.
        grundlage::Form87a f;
        f.setWindowModality(Qt::NonModal);
        f.show();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Mandantenauswahl ") + angaben(programm).name);
        Eintragsprobe probe(meldungen_);
        ASSERT_TRUE(f.befehl1->isVisible());
        pruefen(
            probe, programm, [&f] { f.Command3D1->click(); }, 3000);
        f.knopf1[1]->click();
        ASSERT_TRUE(f.befehl7->isVisible());
        pruefen(
            probe, programm, [&f] { f.Command3D1->click(); }, 12000);
        f.befehl2->click();
        hilfeanzeige_setzen({});
        hostmodul_einrichten(Hostmodul{});
    }
}

// Every help button of the bookkeeping program's windows, each window opened as the user opens
// it from the main window's menus (the opening balance through the EBK assistant's "Weiter >>"):
// "Hilfe" of the booking window and its key F8 in the Beleg field, "Backup" and "Rücks." of the
// backup window and the help button of its first page, and "Hilfe" of the balance-sheet structure, the opening balance,
// the system accounts and the interim balance.
TEST_F(Hilfeseiten, DieHilfeknoepfeDerBuchhaltungsfensterZeigenDieSeitenIhrerThemen) {
    struct Fensterhilfe {
        const char* eintrag;  // the main window's entry that opens the window
        const char* ueber;    // the window the entry opens on the way, if any,
        const char* weiter;   // and its button that leads on to the window
        const char* fenster;
        const char* knopf;  // the help button; none: F8 pressed in the field `feld`
        const char* feld;
        int seite;
    };
    const Fensterhilfe hilfen[] = {
        {"&Eingabe/Buchen", nullptr, nullptr, "Form2", "Command3D2", nullptr, 22},
        {"&Eingabe/Buchen", nullptr, nullptr, "Form2", nullptr, "Text1", 22},
        {"&Projekt/Datensicherung/Sicherung", nullptr, nullptr, "Form46a", "Command3D1", nullptr, 4610},
        {"&Projekt/Datensicherung/Sicherung", nullptr, nullptr, "Form46a", "Command3D2", nullptr, 4620},
        {"&Projekt/Datensicherung/Sicherung", nullptr, nullptr, "Form46a", "Command3D1(1)", nullptr, 4610},
        {"&Eingabe/Bilanzgliederung", nullptr, nullptr, "form64", "Command3D1", nullptr, 6410},
        {" &?/Assistent für EBK", "form98b", "SSCommand11", "Form12", "Befehl10", nullptr, 12100},
        {"A&bschluß/Systemkonten", nullptr, nullptr, "Form115", "SSCommand3", nullptr, 11500},
        {"A&bschluß/Jahresabschluß /Zwischenbilanz", nullptr, nullptr, "Form57", "Command3D1", nullptr, 5710},
    };
    ASSERT_NO_FATAL_FAILURE(buchhaltungsjahr_oeffnen());
    programm_einrichten("ZELVO_NT");
    std::unique_ptr<QWidget> hauptfenster;
    const Eintraege eintraege = mit_werkzeugleiste<buchhaltungsprogramm::MDIForm1>(hauptfenster);
    const QSet<QWidget*> bleiben = Eintragsprobe::offene_fenster();
    const auto offen = [](const char* name) -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
        return nullptr;
    };
    Eintragsprobe probe(meldungen_);
    for (const Fensterhilfe& h : hilfen) {
        SCOPED_TRACE(std::string(h.fenster) + " " + (h.knopf ? h.knopf : "F8"));
        QAction* eintrag = nullptr;
        for (const auto& [pfad, a] : eintraege)
            if (pfad == QString::fromUtf8(h.eintrag)) eintrag = a;
        ASSERT_NE(eintrag, nullptr) << h.eintrag;
        eintrag->trigger();
        QApplication::processEvents();
        if (h.ueber) {
            QWidget* unterwegs = offen(h.ueber);
            ASSERT_NE(unterwegs, nullptr) << h.ueber;
            kind<QPushButton>(*unterwegs, h.weiter)->click();
            QApplication::processEvents();
        }
        QWidget* fenster = offen(h.fenster);
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(meldungen_.meldungen().size(), 0) << meldungen_.meldungen().value(0).text.toStdString();
        if (h.knopf) {
            QPushButton* knopf = kind<QPushButton>(*fenster, h.knopf);
            ASSERT_TRUE(knopf->isVisibleTo(fenster));
            pruefen(
                probe, "ZELVO_NT", [knopf] { knopf->click(); }, h.seite);
        } else {
            QLineEdit* feld = kind<QLineEdit>(*fenster, h.feld);
            pruefen(
                probe, "ZELVO_NT",
                [feld] {
                    QKeyEvent taste(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
                    QApplication::sendEvent(feld, &taste);
                },
                h.seite);
        }
        // The window stays open beside the help.
        EXPECT_TRUE(fenster->isVisible());
        Eintragsprobe::neue_fenster_schliessen(bleiben);
        meldungen_.leeren();
    }
    hilfeanzeige_setzen({});
}

}  // namespace

namespace {

// Help asked for with the button of the modal window shown now, read from `ordner`: it shows
// its page in front of the window (the window system keeps a window over the one it belongs
// to), over it and inside the screen; it takes the keys while the window is open (a page
// down scrolls it) and closes while the window stays. The window is closed afterwards.
void modale_hilfe_pruefen(const char* fenster, const char* knopf, const QString& seite) {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    const auto schliessen = qScopeGuard([dialog] { dialog->close(); });
    ASSERT_EQ(dialog->objectName().toStdString(), fenster);
    kind<QPushButton>(*dialog, knopf)->click();
    QApplication::processEvents();
    const QPointer<QTextBrowser> hilfe = hilfefenster();
    ASSERT_NE(hilfe, nullptr);
    EXPECT_EQ(QDir::cleanPath(hilfe->source().toLocalFile()), QDir::cleanPath(seite));
    EXPECT_EQ(hilfe->parentWidget(), dialog);
    ASSERT_NE(hilfe->windowHandle(), nullptr);
    EXPECT_EQ(hilfe->windowHandle()->transientParent(), dialog->windowHandle());
    EXPECT_TRUE(dialog->frameGeometry().contains(hilfe->frameGeometry().center()));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(hilfe->frameGeometry()))
        << hilfe->frameGeometry().x() << "," << hilfe->frameGeometry().y();
    const int oben = hilfe->verticalScrollBar()->value();
    QTest::keyClick(hilfe->windowHandle(), Qt::Key_PageDown);
    EXPECT_GT(hilfe->verticalScrollBar()->value(), oben);
    hilfe->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(hilfe, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), dialog);
}

// A help folder of pages longer than the help window.
QString lange_hilfeseiten(const QString& ordner, std::initializer_list<int> seiten) {
    EXPECT_TRUE(QDir().mkpath(ordner));
    for (int seite : seiten) {
        QByteArray html = "<html><body><h1>Hilfe</h1>";
        for (int i = 0; i < 200; ++i) html += "<p>Absatz " + QByteArray::number(i) + "</p>";
        html += "</body></html>";
        EXPECT_TRUE(datei_atomar_schreiben(ordner + QStringLiteral("/%1.html").arg(seite), html));
    }
    return ordner;
}

}  // namespace

// Help from a modal window, as the user meets it: the client window of the address program and
// the system accounts the EBK assistant asks for, each opened with its modal loop running, the
// windows fitted to the screen as every program's frame fits them.
TEST_F(Hilfeseiten, DieHilfeEinesModalenFenstersStehtDavorUndBleibtBedienbar) {
    grundlage::fenstergroesse_einrichten(true);
    const auto ohne_filter = qScopeGuard([] { grundlage::fenstergroesse_einrichten(false); });
    const QString ordner = lange_hilfeseiten(programmordner() + QStringLiteral("langehilfe"), {3000, 11500});
    // A client whose folder is there: the client window offers to open it.
    ASSERT_TRUE(QDir().mkpath(programmordner() + QStringLiteral("DA")));
    Mandantenliste[0] = {QString(), QStringLiteral("DA"), programmordner()};
    bool gesehen = false;
    programm_einrichten("NEXAR_NT");
    grundlage::hilfefenster_einrichten(ordner);
    QTimer::singleShot(0, [&] {
        gesehen = true;
        modale_hilfe_pruefen("Form87a", "Command3D1", ordner + QStringLiteral("/3000.html"));
    });
    hostmodul().mandant_auswaehlen(0);
    EXPECT_TRUE(gesehen);
    hostmodul_einrichten(Hostmodul{});

    ASSERT_NO_FATAL_FAILURE(buchhaltungsjahr_oeffnen());
    programm_einrichten("ZELVO_NT");
    abschluss::Form115::als_systemkontenwahl_einrichten();
    grundlage::hilfefenster_einrichten(ordner);
    std::unique_ptr<QWidget> hauptfenster;
    const Eintraege eintraege = mit_werkzeugleiste<buchhaltungsprogramm::MDIForm1>(hauptfenster);
    const QSet<QWidget*> bleiben = Eintragsprobe::offene_fenster();
    for (const auto& [pfad, a] : eintraege)
        if (pfad == QStringLiteral(" &?/Assistent für EBK")) a->trigger();
    QApplication::processEvents();
    QWidget* assistent = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("form98b") && w->isVisible()) assistent = w;
    ASSERT_NE(assistent, nullptr);
    gesehen = false;
    QTimer::singleShot(0, [&] {
        gesehen = true;
        modale_hilfe_pruefen("Form115", "SSCommand3", ordner + QStringLiteral("/11500.html"));
    });
    kind<QPushButton>(*assistent, "SSCommand1")->click();
    EXPECT_TRUE(gesehen);
    Eintragsprobe::neue_fenster_schliessen(bleiben);
    Buecherports.systemkontenwahl = nullptr;
}
