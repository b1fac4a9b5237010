// The start of the bookkeeping program, the start assistant and the host's hooks.
#include "testhilfe.h"

#include "books/buecherports.h"
#include "accounts/kontenarten.h"
#include "accounts/kontenplan_export.h"
#include "accounts/nachbardienste.h"
#include "accounts/ust_erklaerung.h"
#include "books/buchen.h"
#include "books/buchung_aendern.h"
#include "books/buecherdateien.h"
#include "books/jahr_oeffnen.h"
#include "books/jahr_anlegen.h"
#include "books/jahreskopf.h"
#include "books/nebendateien.h"
#include "books/rechnungsimport.h"
#include "books/startwerte.h"
#include "books/termine.h"
#include "programs/ZELVO_NT/buchhaltungshost.h"
#include "books/windows/Form21.h"
#include "books/windows/Form27.h"
#include "books/windows/Form46a.h"
#include "programs/ZELVO_NT/form80a.h"
#include "programs/ZELVO_NT/MDIForm1.h"
#include "foundation/textdateien.h"
#include "foundation/benachrichtigung.h"
#include "foundation/einstellungsspeicher.h"
#include "payments/mahntexte.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mahntexte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/windows/Form15.h"
#include "foundation/windows/Form87.h"
#include "foundation/stammdaten.h"
#include "foundation/steuerarten.h"
#include "foundation/zugriffscodes.h"
#include "platform/klang.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/briefkopf.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

class Programmstart : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        JahrOffen = 0;
        Jahresstatus = 0;
        Mandantenkontext = {};
        Programmversion = QStringLiteral("5.06-50.696");
        Neustart_Kennung = false;
        buchhaltung_hostmodul_einrichten();
    }
    void TearDown() override {
        QList<QPointer<QWidget>> offen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("form80a") || w->objectName() == QLatin1String("MDIForm1") ||
                w->objectName() == QLatin1String("ZELVO_Titelbild"))
                offen << w;
        for (const QPointer<QWidget>& w : offen) delete w.data();
        hostmodul_einrichten(Hostmodul{});
        for (int n = 1; n <= 5; ++n) buecherdatei_schliessen(n);
        JahrOffen = 0;
        OrdnerTest::TearDown();
    }
    static buchhaltungsprogramm::form80a* assistent() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<buchhaltungsprogramm::form80a*>(w); f && f->isVisible()) return f;
        return nullptr;
    }
};

TEST_F(Programmstart, OhneKontextzeileOeffnetDerAssistent) {
    for (const QString& zeile : {QString(), QStringLiteral("ABC")}) {
        programm_start(zeile);
        buchhaltungsprogramm::MDIForm1* h = buchhaltungsprogramm::hauptfenster();
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(h->isVisible());
        EXPECT_EQ(h->windowTitle(), QStringLiteral("ZELVO NT"));
        EXPECT_EQ(JahrOffen, 0);
        buchhaltungsprogramm::form80a* a = assistent();
        ASSERT_NE(a, nullptr) << zeile.toStdString();
        EXPECT_EQ(a->Label2->text(), QStringLiteral("ZELVO NT 5.06"));
        EXPECT_FALSE(h->Zeit2->isActive());  // off while the assistant is open
        // "erst mal nichts": the assistant goes, the timer runs again.
        a->Option1[6]->click();
        a->SSCommand1->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(assistent(), nullptr);
        EXPECT_TRUE(h->Zeit2->isActive());
    }
    // 1990 to five years after today's.
    const int heute = QDate::currentDate().year();
    EXPECT_EQ(Jahresliste.size(), heute + 5 - 1990 + 1);
    EXPECT_EQ(Jahresliste.first(), QStringLiteral("1990"));
    EXPECT_EQ(Jahresliste.last(), QString::number(heute + 5));
}

TEST_F(Programmstart, AssistentAusgeschaltet) {
    ini_schreiben(QStringLiteral("Allgemein"), QStringLiteral("Anzeige_Assistent_Start"), QStringLiteral("0"),
                  QStringLiteral("ZELVO_S.INI"));
    programm_start(QString());
    EXPECT_EQ(assistent(), nullptr);
}

TEST_F(Programmstart, WeiterOhneWahlOeffnetDieMandantenwahl) {
    programm_start(QString());
    buchhaltungsprogramm::form80a* a = assistent();
    ASSERT_NE(a, nullptr);
    // A year open: the box, and the assistant stays.
    int gewaehlt = 0;
    JahrOffen = 1;
    a->SSCommand1->click();
    EXPECT_EQ(gewaehlt, 0);
    ASSERT_FALSE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Es existiert bereits eine FIBU !"));
    EXPECT_EQ(assistent(), a);
    JahrOffen = 0;
    QTimer::singleShot(0, [&gewaehlt] {
        if (auto* f = qobject_cast<grundlage::Form87*>(QApplication::activeModalWidget())) {
            ++gewaehlt;
            f->close();
        }
    });
    a->SSCommand1->click();
    EXPECT_EQ(gewaehlt, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(assistent(), nullptr);
}

TEST_F(Programmstart, AndereFensterSchliessenBehaeltDenAufrufer) {
    programm_start(QString());
    ASSERT_NE(assistent(), nullptr);
    hostmodul().andere_fenster_schliessen(80);
    EXPECT_NE(assistent(), nullptr);
    hostmodul().andere_fenster_schliessen(87);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(assistent(), nullptr);
}

// A first start on a fresh program folder: the assistant leads to the client window, a
// new client gets its first year, and loading that year opens it in the main window.
TEST_F(Programmstart, ErsterStartLegtMandantUndJahrAnUndOeffnetEs) {
    QStringList gezeigt;
    hostmodul().fenster_zeigen = [&gezeigt](const QString& name) { gezeigt << name; };
    programm_start(QString());
    buchhaltungsprogramm::MDIForm1* h = buchhaltungsprogramm::hauptfenster();
    ASSERT_NE(h, nullptr);
    buchhaltungsprogramm::form80a* a = assistent();
    ASSERT_NE(a, nullptr);

    // "Weiter >>" on the first choice: the client window. A new key for entry 0 and the
    // year 2024, which does not exist yet: "Anlegen".
    bool angelegt_gefragt = false;
    QTimer::singleShot(0, [&angelegt_gefragt] {
        auto* f = qobject_cast<grundlage::Form87*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->knopf_klicken(0);
        f->Text3->setText(QStringLiteral("MUSTER"));
        emit f->Text3->textEdited(f->Text3->text());
        emit f->Text3->editingFinished();
        f->jahr_klicken(34);
        angelegt_gefragt = f->befehl5->isVisibleTo(f) && !f->befehl1->isVisibleTo(f);
        f->befehl5->click();
    });
    meldungen_.antworten({ANTWORT_JA});  // store the client list
    a->SSCommand1->click();
    EXPECT_TRUE(angelegt_gefragt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(assistent(), nullptr);
    const QString jahr = programmordner() + QStringLiteral("MUSTER/2024/");
    EXPECT_TRUE(QFileInfo(jahr + QStringLiteral("fkonten.dat")).isFile());
    EXPECT_TRUE(QFileInfo(jahr + QStringLiteral("fkonten.rel")).isFile());
    // The four system accounts of the start got their account files.
    for (const char* n : {"F8000.KON", "F8010.KON", "F8020.KON", "F3000.KON"})
        EXPECT_TRUE(QFileInfo(jahr + QString::fromLatin1(n)).isFile()) << n;
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("Form12")});
    EXPECT_EQ(Mandantenliste[0].Mandant, QStringLiteral("MUSTER"));
    EXPECT_EQ(JahrOffen, 0);

    // "Laden" of the main window: the client window again, now with the year black.
    bool laden_gezeigt = false;
    QTimer::singleShot(0, [&laden_gezeigt] {
        auto* f = qobject_cast<grundlage::Form87*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->knopf_klicken(0);
        f->jahr_klicken(34);
        laden_gezeigt = f->jahr_vorhanden(34) && f->befehl1->isVisibleTo(f);
        f->befehl1->click();
    });
    h->ausloesen(QStringLiteral("p_laden"));
    EXPECT_TRUE(laden_gezeigt);
    EXPECT_EQ(JahrOffen, 1);
    EXPECT_EQ(Buchungsjahr, QStringLiteral("2024"));
    EXPECT_EQ(h->windowTitle(), QStringLiteral("ZELVO NT MUSTER(2024)"));
    EXPECT_EQ(h->panel(7), QStringLiteral("MUSTER"));
    EXPECT_TRUE(h->eintrag(QStringLiteral("e_buchen"))->isEnabled());
    EXPECT_TRUE(h->knopf(QStringLiteral("Save"))->isEnabled());
    EXPECT_FALSE(h->knopf(QStringLiteral("EBK"))->isEnabled());
    // The account quick list holds the chart of the year.
    EXPECT_GE(h->Combo2->count(), 4);
    for (const GezeigteMeldung& m : meldungen_.meldungen())
        EXPECT_NE(m.titel, QStringLiteral("FIBU:Jahr-Anlegen2 ! ")) << m.text.toStdString();
    hostmodul().fenster_zeigen = [](const QString&) {};
}

// A context line naming a coded year: the code prompt asks, the user of the code gets the
// year, the quick list is filled and no assistant opens.
TEST_F(Programmstart, KontextzeileOeffnetJahrMitCode) {
    jahresliste_fuellen();
    mandantenliste_lesen();
    Mandantenliste[0].Mandant = QStringLiteral("MUSTER");
    Mandantenliste[0].Basispfad = programmordner();
    Mandantenkontext.Basispfad = programmordner();
    NeuanlageIndex = 0;
    Mandantenkontext.Jahresindex = 34;
    zugriffsrechte_vorbelegen();
    ASSERT_TRUE(zugriffscode_setzen(1, QStringLiteral("zweiter")));
    systemkonten_vorbelegen();
    KontoSatz& kasse = Kontentabelle[1][0];
    kasse.Nummer = QStringLiteral("1000 ");
    kasse.Kurzzeichen = QStringLiteral("KAS  ");
    kasse.Klasse = 1;
    kasse.Frei = 1;
    ASSERT_TRUE(mandant_anlegen(0));
    kasse = KontoSatz{};
    ASSERT_TRUE(mandantenliste_aendern());
    for (int n = 1; n <= 5; ++n) buecherdatei_schliessen(n);
    Mandantenkontext = {};
    zugriffsrechte_vorbelegen();
    buchhaltung_ports_einrichten();

    // The prompt shows inside the start; it is answered as soon as it is there.
    bool gefragt = false;
    QTimer warten;
    warten.setInterval(5);
    QObject::connect(&warten, &QTimer::timeout, [&gefragt, &warten] {
        auto* f = qobject_cast<grundlage::Form15*>(QApplication::activeModalWidget());
        if (!f) return;
        warten.stop();
        gefragt = true;
        f->Text1->setText(QStringLiteral("zweiter"));
        f->befehl1->click();
    });
    warten.start();
    programm_start(programmordner() + QStringLiteral(",muster,2024"));
    Buecherports.codeabfrage = nullptr;
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(JahrOffen, 1);
    EXPECT_EQ(Zugriffsrechte.Benutzerindex, 1);
    EXPECT_EQ(assistent(), nullptr);
    buchhaltungsprogramm::MDIForm1* h = buchhaltungsprogramm::hauptfenster();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("ZELVO NT MUSTER(2024)"));
    EXPECT_EQ(Kontentabelle[1][0].Nummer, QStringLiteral("1000 "));  // the chart of the year
    EXPECT_GE(h->Combo2->count(), 5);
    // A changed chart announced through the notifier reaches the main window's account box.
    const int konten_vorher = h->Combo2->count();
    Kontentabelle[4][9].Nummer = QStringLiteral("4909 ");
    Kontentabelle[4][9].Klasse = 4;
    Kontentabelle[4][9].Frei = 1;
    EXPECT_EQ(h->Combo2->findText(QStringLiteral("4909 ")), -1);
    emit benachrichtigung().stammdaten_geaendert(Stammdatenart::konten, QStringLiteral("4909"));
    EXPECT_EQ(h->Combo2->count(), konten_vorher + 1);
    EXPECT_NE(h->Combo2->findText(QStringLiteral("4909 ")), -1);
    Kontentabelle[4][9] = KontoSatz{};

    // "Neu": the start runs again without the year and ignores the line it began with.
    Afaliste[3].Objekt = QStringLiteral("PKW");
    Terminliste.Anzahl = 1;  // a reminder of the client in memory
    Terminliste.Termin[1].Textzeile1 = text_fest(QStringLiteral("von MUSTER"), 40);
    LetzteBuchungen[0].Beleg = QStringLiteral("B1");
    Kontentabelle[1][0].Art1 = 7;
    meldungen_.antworten({ANTWORT_JA});
    h->ausloesen(QStringLiteral("p_neu"));
    EXPECT_TRUE(Neustart_Kennung);
    EXPECT_EQ(JahrOffen, 0);
    EXPECT_TRUE(Buchungsjahr.isEmpty());
    EXPECT_EQ(Zugriffsrechte.Benutzerindex, 0);
    h = buchhaltungsprogramm::hauptfenster();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("ZELVO NT"));
    EXPECT_NE(assistent(), nullptr);
    EXPECT_TRUE(rechts_trimmen(Kontentabelle[1][0].Nummer).isEmpty());  // the year's chart is gone
    EXPECT_EQ(Kontentabelle[1][0].Frei, 0);
    EXPECT_EQ(Kontentabelle[1][0].Art1, 7);  // only the fields the restart names are cleared
    EXPECT_TRUE(Afaliste[3].Objekt.isEmpty());
    EXPECT_EQ(Terminliste.Anzahl, 0);  // the client's reminders go with it
    EXPECT_TRUE(LetzteBuchungen[0].Beleg.isEmpty());
    EXPECT_EQ(Kontentabelle[8][0].Nummer, QStringLiteral("8000 "));  // the system accounts are set again
    programm_start(programmordner() + QStringLiteral(",MUSTER,2024"));
    EXPECT_EQ(JahrOffen, 0);
}

// An error in a step of the start shows the start's box and the start goes on.
TEST_F(Programmstart, FehlerImStartUndInDerAktualisierung) {
    // The step after the settings opens the opening-balance assistant, which fails.
    ini_schreiben(QStringLiteral("Allgemein"), QStringLiteral("Anzeige_Assistent_Start"), QStringLiteral("0"),
                  QStringLiteral("ZELVO_S.INI"));
    hostmodul().fenster_zeigen = [](const QString&) { throw Laufzeitfehler(5); };
    int klaenge = 0;
    klangspieler_setzen([&klaenge](const QString&) { ++klaenge; });
    programm_start(QString());
    klangspieler_setzen({});
    hostmodul().fenster_zeigen = [](const QString&) {};
    buchhaltungsprogramm::MDIForm1* haupt = buchhaltungsprogramm::hauptfenster();
    ASSERT_NE(haupt, nullptr);
    EXPECT_TRUE(haupt->isVisible());
    EXPECT_EQ(assistent(), nullptr);
    QStringList titel;
    for (const GezeigteMeldung& m : meldungen_.meldungen()) titel << m.titel;
    EXPECT_TRUE(titel.contains(QStringLiteral("MAIN: Fehler ! 5"))) << titel.join(QLatin1Char('|')).toStdString();
    // The start went on after the error: the start sound played.
    EXPECT_EQ(klaenge, 1);
}

// The tables the start fills before any settings are read.
TEST_F(Programmstart, VorgabenDesStarts) {
    Kontentabelle[3][0] = KontoSatz{};
    Kontentabelle[3][0].Namen2 = QStringLiteral("bleibt");
    Exportkontentabelle[5][7].Nummer = QStringLiteral("alt  ");
    Buchungsart[0].Name.clear();
    IST_B_ART = 2;
    DruckLayout.Rand_unten = 0;
    programm_start(QString());

    struct Zelle {
        int klasse, slot;
        const char *nummer, *kurz, *name, *unter;
        int art1, art3;
    };
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).left(8);
    for (const Zelle& z : {Zelle{8, 0, "8000 ", "EBK  ", "Eröffnungsbilanz", "     ", 3, 27},
                           Zelle{8, 1, "8010 ", "SBK  ", "Schlußbilanz", "     ", 3, 27},
                           Zelle{8, 2, "8020 ", "GuV  ", "Gewinn- und Verlust Konto", "EK   ", 3, 27},
                           Zelle{3, 0, "3000 ", "EK   ", "Eigenkapital", "     ", 10, 12}}) {
        const KontoSatz& k = Kontentabelle[size_t(z.klasse)][size_t(z.slot)];
        EXPECT_EQ(k.Nummer, QString::fromLatin1(z.nummer)) << z.nummer;
        EXPECT_EQ(k.Kurzzeichen, QString::fromLatin1(z.kurz)) << z.nummer;
        EXPECT_EQ(rechts_trimmen(k.Namen1), QString::fromUtf8(z.name)) << z.nummer;
        EXPECT_EQ(k.Namen1.size(), 40);
        EXPECT_EQ(k.Unterkonto, QString::fromLatin1(z.unter)) << z.nummer;
        EXPECT_EQ(k.Klasse, z.klasse);
        EXPECT_EQ(k.Frei, 1);
        EXPECT_EQ(k.Art1, z.art1);
        EXPECT_EQ(k.Art2, 0);
        EXPECT_EQ(k.Art3, z.art3);
        EXPECT_EQ(k.Anlegen, heute);
        // The export chart is a copy of the chart.
        EXPECT_EQ(Exportkontentabelle[size_t(z.klasse)][size_t(z.slot)].Nummer, k.Nummer);
    }
    EXPECT_EQ(Kontentabelle[3][0].Namen2, QStringLiteral("bleibt"));  // the other fields stay
    EXPECT_EQ(Exportkontentabelle[5][7].Nummer, Kontentabelle[5][7].Nummer);
    EXPECT_EQ(Systemkonten.GuV_Klasse, 8);
    EXPECT_EQ(Systemkonten.GuV_Slot, 2);
    EXPECT_EQ(Systemkonten.EK_Klasse, 3);

    // The booking kinds: the first name is cut to 20 characters, ending in "Mon".
    EXPECT_EQ(Buchungsart[0].Name, QStringLiteral("Normal (Saldenl.+Mon"));
    EXPECT_EQ(Buchungsart[1].Name, QStringLiteral("Eröffnungsbilanz    "));
    EXPECT_EQ(Buchungsart[2].Code, QStringLiteral("00010"));
    EXPECT_EQ(Buchungsart_Letzter, 2);
    EXPECT_EQ(IST_B_ART, 0);
    EXPECT_EQ(buchungsartcode(1), QStringLiteral("00001"));
    EXPECT_EQ(buchungsartcode(7), QStringLiteral("00000"));

    EXPECT_EQ(Mahntext[1], QStringLiteral("Sehr geehrte Damen und Herren,"));
    EXPECT_EQ(Mahntext[8], QStringLiteral("Mit freundlichen Grüßen"));
    EXPECT_EQ(Steuerarten[0].Konto.left(5), QStringLiteral("keine"));
    EXPECT_EQ(rechts_trimmen(Steuerarten[2].Text1), QStringLiteral("Mehrwertsteuer 19 %"));
    EXPECT_EQ(rechts_trimmen(Steuerarten[4].Text1), QStringLiteral("Mehrwertsteuer 7 %"));
    EXPECT_EQ(MWST_1, 19);
    EXPECT_EQ(MWST_2, 7);
    EXPECT_TRUE(UstTabelleAufgebaut);
    // The default structures are in memory; the print settings then read their own.
    EXPECT_GT(Gliederungen.gliederung[0].letzte_zeile + Gliederungen.gliederung[1].letzte_zeile, 0);
    EXPECT_EQ(rechts_trimmen(Vorbuchungsliste[0].Name), QStringLiteral("- keine -"));
}

TEST_F(Programmstart, StartklangUeberDieKlangschnittstelle) {
    QStringList gespielt;
    klangspieler_setzen([&gespielt](const QString& d) { gespielt << d; });
    programm_start(QString());
    klangspieler_setzen({});
    ASSERT_EQ(gespielt.size(), 1);
    EXPECT_TRUE(gespielt[0].endsWith(QStringLiteral("Ding.WAV"), Qt::CaseInsensitive)) << gespielt[0].toStdString();
}

// The list files of a client: nothing of the client read before stays when the next one
// has no file of its own.
TEST_F(Programmstart, DateienLadenLeertWasDerNeueMandantNichtHat) {
    programm_start(QString());
    const auto vorgabe = BriefkopfPositionen;
    BriefkopfPositionen[0] = {99, 99};
    termin_eintragen(QStringLiteral("01.01.2024"), QStringLiteral("07:00"), {}, {}, 0, 0, 0, 0, 2);
    Afa_Letzter = 5;
    Bankliste.Letzter = 3;
    Gliederungen.gliederung[0].letzte_zeile = 1;
    hostmodul().programm_dateien_laden(0);
    EXPECT_EQ(BriefkopfPositionen[0].x, vorgabe[0].x);
    EXPECT_EQ(BriefkopfPositionen[0].y, vorgabe[0].y);
    EXPECT_TRUE(Terminliste.Anzahl == 0);
    EXPECT_EQ(Afa_Letzter, 0);
    EXPECT_EQ(Bankliste.Letzter, 0);

    // A client with its own letterhead positions gets them.
    Koord_Pfad = programmordner();
    datei_anlegen(QStringLiteral("KOORD.STA"), "2\r\n 0 \r\n 4.5\r\n 7.25\r\n");
    hostmodul().programm_dateien_laden(0);
    EXPECT_DOUBLE_EQ(BriefkopfPositionen[0].x, 4.5);
    EXPECT_DOUBLE_EQ(BriefkopfPositionen[0].y, 7.25);
    EXPECT_EQ(BriefkopfPositionen[1].x, vorgabe[1].x);
}

TEST_F(Programmstart, BerichtsbestandAusDenListen) {
    programm_start(QString());
    Afa_Letzter = 4;
    Vorbuchungen_Letzter = 2;
    Debitoren_Letzter = 7;
    Kreditoren_Letzter = 1;
    Dauerbuchungen_Anzahl = 3;
    Terminliste.leeren();
    Terminliste.Anzahl = 2;
    Gliederungen.aktive_gliederung = 1;
    Gliederungen.gliederung[1].letzte_zeile = 42;
    const buecher::BerichtsbestandSatz b = berichtsbestand_ermitteln();
    EXPECT_EQ(b.Afa, 4);
    EXPECT_EQ(b.Vorbuchungen, 2);
    EXPECT_EQ(b.Debitoren, 7);
    EXPECT_EQ(b.Kreditoren, 1);
    EXPECT_EQ(b.Dauerbuchungen, 3);
    EXPECT_EQ(b.Termine, 2);
    EXPECT_EQ(b.Gliederungsart, 1);
    EXPECT_EQ(b.Gliederungszeilen, 42);
    EXPECT_EQ(b.Aenderungszaehler, 0);  // no year open: no changes counted
    // With a year open: the changes its header counts.
    JahrOffen = 1;
    Aenderungszaehler = 5;
    Aenderungsdatum = QStringLiteral("03.04.2024");
    const buecher::BerichtsbestandSatz offen = berichtsbestand_ermitteln();
    EXPECT_EQ(offen.Aenderungszaehler, 5);
    EXPECT_EQ(offen.Aenderungsdatum, QStringLiteral("03.04.2024"));
    jahreskopfwerte_leeren();
    Terminliste.leeren();
}

// The dunning texts of the client: written in one go, and a refused write reaches the
// caller that reports it.
TEST_F(Programmstart, MahntexteGeschriebenOderAblehnungGemeldet) {
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO3.INI");
    const auto vorher = Mahntext;
    for (int n = 1; n <= 8; ++n) Mahntext[static_cast<size_t>(n)] = QStringLiteral("Mahnung %1").arg(n);
    const Hostmodul h = buchhaltung_hostmodul();
    const Speicherergebnis gut = h.programm_texte_schreiben(QStringLiteral("Mandant-FIRMA-"));
    EXPECT_TRUE(gut.ok());
    EXPECT_EQ(
        ini_lesen(QStringLiteral("Mandant-FIRMA-OP"), QStringLiteral("Mahntext8"), QString(), mandantendatei_pfad()),
        QStringLiteral("Mahnung 8"));
    // The settings file cannot be written: a folder stands where it would be.
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO4.INI");
    ASSERT_TRUE(QDir().mkpath(mandantendatei_pfad()));
    const Speicherergebnis abgelehnt = h.programm_texte_schreiben(QStringLiteral("Mandant-FIRMA-"));
    EXPECT_FALSE(abgelehnt.ok());
    EXPECT_EQ(abgelehnt.abgelehnte_schluessel, 8);
    EXPECT_EQ(abgelehnt.abgelehnte_dateien, QStringList{mandantendatei_pfad()});
    Mahntext = vorher;
}

// Reading the dunning texts: a client without the section keeps the default wording, a
// key stored empty gives an empty line.
TEST_F(Programmstart, MahntexteGelesenUeberDieVorgaben) {
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO5.INI");
    const auto vorher = Mahntext;
    mahntext_vorbelegen();
    const Hostmodul h = buchhaltung_hostmodul();
    h.programm_texte_lesen(QStringLiteral("Mandant-FIRMA-"));
    EXPECT_EQ(Mahntext, mahntext_vorgaben());
    ASSERT_TRUE(ini_schreiben_ok(QStringLiteral("Mandant-FIRMA-OP"), QStringLiteral("Mahntext2"), QString(),
                                 mandantendatei_pfad()));
    h.programm_texte_lesen(QStringLiteral("Mandant-FIRMA-"));
    EXPECT_EQ(Mahntext[2], QString());
    EXPECT_EQ(Mahntext[3], mahntext_vorgaben()[3]);
    Mahntext = vorher;
}
