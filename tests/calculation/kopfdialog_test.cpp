// The header dialog form104 and the base-rate dialog Form115 driven by their control names:
// a document number is drawn only by OK (credit notes in their own range, kept between
// runs), two programs drawing at once never get the same number, a rate typed with a
// decimal comma keeps its decimals, and a picked address fills the header with its accounts,
// its key shown whole.
#include "kalkulationstest.h"
#include "zahlboxtest.h"
#include "steuerelemente.h"

#include "addresses/adressdatenbank.h"
#include "addresses/adressuebergabe.h"
#include "calculation/documents/dokumentdatei.h"
#include "calculation/documents/kalkulationseinstellungen.h"
#include "calculation/windows/dokumentablauf.h"
#include "calculation/windows/Form73.h"
#include "calculation/windows/form104.h"
#include "foundation/dokumentarten.h"
#include "foundation/mandantenkontext.h"
#include "foundation/nummernkreise.h"
#include "foundation/startschritte.h"
#include "foundation/windows/fenstergroesse.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QImage>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTimer>
#include <QKeyEvent>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

using namespace kalkulation;

namespace {

class KopfdialogTest : public KalkulationsTest {
protected:
    void SetUp() override {
        KalkulationsTest::SetUp();
        for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i)
            Dokumentarten[static_cast<size_t>(i)].Name = QStringLiteral("ART%1").arg(i);
        profil_schreiben(mandantendatei_pfad(), abschnitt(), rechnungsschluessel(5), QStringLiteral("100"));
        profil_schreiben(mandantendatei_pfad(), abschnitt(), rechnungsschluessel(9), QStringLiteral("7"));
    }
    static QString abschnitt() { return Abschnittsvorsatz() + QStringLiteral("Nummern"); }
    static QString gespeichert(int art) {
        profil_puffer_leeren();
        return profil_lesen(mandantendatei_pfad(), abschnitt(), rechnungsschluessel(art), QStringLiteral("?"));
    }
};

void kopfdialog_tippen(QLineEdit* feld, const QString& text) {
    for (QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(feld, &druck);
    }
}

void kopfdialog_art_waehlen(form104& d, int art) {
    QComboBox* c = kind<QComboBox>(d, "Combo1");
    c->setCurrentIndex(art);
    emit c->activated(art);
}

TEST_F(KopfdialogTest, EineArtZuWaehlenZeigtDieNummerNurUndOkZiehtSie) {
    {
        form104 d;
        kopfdialog_art_waehlen(d, 5);
        kopfdialog_art_waehlen(d, 5);
        // Shown as its digits, without the blank of a number text; nothing drawn yet.
        EXPECT_EQ(kind<QLineEdit>(d, "Text5")->text(), QStringLiteral("100"));
        EXPECT_EQ(gespeichert(5), QStringLiteral("100"));
        // Closed without OK: no gap, the kind unchanged.
    }
    EXPECT_EQ(gespeichert(5), QStringLiteral("100"));
    EXPECT_EQ(Dokument.Dokumentart_Index, 0);

    form104 d;
    kopfdialog_art_waehlen(d, 5);
    kind<QPushButton>(d, "befehl1")->click();
    EXPECT_EQ(Dokument.Kopf.Dokumentnummer, QStringLiteral("100"));
    EXPECT_EQ(Dokument.Dokumentart_Index, 5);
    EXPECT_EQ(Dokument_gespeichert, 0);
    EXPECT_EQ(gespeichert(5), QStringLiteral("101"));
}

// A number typed over the proposal is the document's number and counts as used: the next
// proposal of the kind follows it. A typed number below the range leaves the range alone;
// the proposal taken as it is draws it.
TEST_F(KopfdialogTest, EineGetippteNummerGiltAlsVergebenUndDerVorschlagFolgtIhr) {
    const auto mit_nummer = [](const QString& getippt) {
        form104 d;
        kopfdialog_art_waehlen(d, 5);
        QLineEdit* nummer = kind<QLineEdit>(d, "Text5");
        if (getippt.isNull()) return d.uebernehmen();
        nummer->clear();
        kopfdialog_tippen(nummer, getippt);
        return d.uebernehmen();
    };
    const auto vorschlag = [] {
        form104 d;
        kopfdialog_art_waehlen(d, 5);
        return kind<QLineEdit>(d, "Text5")->text();
    };
    ASSERT_TRUE(mit_nummer(QStringLiteral("1001")));
    EXPECT_EQ(Dokument.Kopf.Dokumentnummer, QStringLiteral("1001"));
    EXPECT_EQ(Dokument.Dokumentart_Index, 5);
    EXPECT_EQ(gespeichert(5), QStringLiteral("1002"));
    EXPECT_EQ(vorschlag(), QStringLiteral("1002"));
    // An older number typed again, and a number that is no running number, change nothing.
    ASSERT_TRUE(mit_nummer(QStringLiteral("100")));
    ASSERT_TRUE(mit_nummer(QStringLiteral("RE-2024/3")));
    EXPECT_EQ(gespeichert(5), QStringLiteral("1002"));
    // The proposal taken draws it; the range goes on after it.
    ASSERT_TRUE(mit_nummer(QString()));
    EXPECT_EQ(Dokument.Kopf.Dokumentnummer, QStringLiteral("1002"));
    EXPECT_EQ(gespeichert(5), QStringLiteral("1003"));
    // A number typed for the document's own kind, with no kind chosen, counts as well.
    {
        form104 d;
        QLineEdit* nummer = kind<QLineEdit>(d, "Text5");
        nummer->clear();
        kopfdialog_tippen(nummer, QStringLiteral("2000"));
        ASSERT_TRUE(d.uebernehmen());
    }
    EXPECT_EQ(gespeichert(5), QStringLiteral("2001"));
    EXPECT_EQ(gespeichert(9), QStringLiteral("7"));
}

// The keys of the header dialog shown: Down and Enter go on to the next box, Up back to
// the one before, in the order of the window; Enter never presses OK from a box; a comma
// typed into the date becomes its point.
TEST_F(KopfdialogTest, PfeiltastenUndEingabeGehenVonFeldZuFeld) {
    form104 d;
    d.show();
    d.activateWindow();
    QApplication::processEvents();
    const auto taste = [](int k) {
        QWidget* w = QApplication::focusWidget();
        QKeyEvent druck(QEvent::KeyPress, k, Qt::NoModifier, k == Qt::Key_Return ? QStringLiteral("\r") : QString());
        QApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, k, Qt::NoModifier, k == Qt::Key_Return ? QStringLiteral("\r") : QString());
        QApplication::sendEvent(w, &los);
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    kind<QLineEdit>(d, "Text7")->setFocus();
    EXPECT_EQ(taste(Qt::Key_Down), QStringLiteral("Text1"));
    EXPECT_EQ(taste(Qt::Key_Return), QStringLiteral("Text15"));
    EXPECT_EQ(taste(Qt::Key_Up), QStringLiteral("Text1"));
    EXPECT_EQ(taste(Qt::Key_Up), QStringLiteral("Text7"));
    const QStringList weiter = {
        QStringLiteral("Text1"),  QStringLiteral("Text15"), QStringLiteral("Text2"),  QStringLiteral("Text16"),
        QStringLiteral("Text3"),  QStringLiteral("Text8"),  QStringLiteral("Text4"),  QStringLiteral("Text5"),
        QStringLiteral("Text6"),  QStringLiteral("Text13"), QStringLiteral("Text14"), QStringLiteral("Text11"),
        QStringLiteral("Text12"), QStringLiteral("Text9"),  QStringLiteral("Text10"), QStringLiteral("Stundensatz(0)")};
    for (const QString& naechstes : weiter) EXPECT_EQ(taste(Qt::Key_Return), naechstes);
    // Nothing was taken: OK was not pressed, the dialog is open.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Dokument_gespeichert, -1);
    QLineEdit* datum = kind<QLineEdit>(d, "Text6");
    datum->setFocus();
    datum->clear();
    kopfdialog_tippen(datum, QStringLiteral("03,04,25"));
    EXPECT_EQ(datum->text(), QStringLiteral("03.04.25"));
    ASSERT_TRUE(d.uebernehmen());
    EXPECT_EQ(Dokument.Kopf.Datum, static_cast<double>(tagnummer(QDate(2025, 4, 3))));
}

// Enter in any box of the dialog presses no button: the date typed stays, however the date
// button "D" stands in the focus order, and OK takes it into the header.
TEST_F(KopfdialogTest, EnterInJedemFeldLaesstDasGetippteDatum) {
    const char* felder[] = {"Text7",          "Text1",  "Text15",  "Text2",  "Text16",         "Text3",
                            "Text8",          "Text4",  "Text5",   "Text6",  "Text13",         "Text14",
                            "Text11",         "Text12", "Text9",   "Text10", "Stundensatz(0)", "Stundensatz(1)",
                            "Stundensatz(2)", "Combo1", "Check3d1"};
    const double getippt = static_cast<double>(tagnummer(QDate(2021, 9, 17)));
    for (const char* name : felder) {
        SCOPED_TRACE(name);
        Dokument.Kopf.Datum = 0;
        Dokument_gespeichert = -1;
        form104 d;
        d.show();
        d.activateWindow();
        QApplication::processEvents();
        QLineEdit* datum = kind<QLineEdit>(d, "Text6");
        datum->clear();
        kopfdialog_tippen(datum, QStringLiteral("17.09.21"));
        QWidget* feld = d.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(feld, nullptr);
        feld->setFocus();
        for (QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent enter(art, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(feld, &enter);
        }
        // Nothing was pressed: the date as typed, the dialog open, nothing taken.
        EXPECT_EQ(datum->text(), QStringLiteral("17.09.21"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Dokument_gespeichert, -1);
        kind<QPushButton>(d, "befehl1")->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(Dokument.Kopf.Datum, getippt);
    }
}

TEST_F(KopfdialogTest, GutschriftenHabenIhrenEigenenKreisUndBehaltenIhnZwischenLaeufen) {
    EXPECT_EQ(dokumentnummer_ziehen(9), 7);
    EXPECT_EQ(dokumentnummer_ziehen(5), 100);
    EXPECT_EQ(dokumentnummer_ziehen(9), 8);
    // A new run reads the ranges from the file again.
    Nummernkreise = {};
    nummern_lesen(Abschnittsvorsatz());
    EXPECT_EQ(Nummernkreise.Rechnung[9], 9);
    EXPECT_EQ(Nummernkreise.Rechnung[5], 101);
    // A number another program drew in between is not given out again here.
    profil_schreiben(mandantendatei_pfad(), abschnitt(), rechnungsschluessel(9), QStringLiteral("20"));
    form104 d;
    kopfdialog_art_waehlen(d, 9);
    ASSERT_TRUE(d.uebernehmen());
    EXPECT_EQ(Dokument.Kopf.Dokumentnummer, QStringLiteral("20"));
    EXPECT_EQ(gespeichert(9), QStringLiteral("21"));
}

TEST_F(KopfdialogTest, ZweiProgrammeZiehenNieDieselbeNummer) {
    // Each drawer holds its own descriptor of the lock, as two programs do.
    const QString datei = mandantendatei_pfad();
    const QString ab = abschnitt();
    const QString schluessel = rechnungsschluessel(5);
    constexpr int drawer = 4, je = 40;
    std::vector<std::vector<qint64>> gezogen(drawer);
    std::vector<std::thread> laeufe;
    for (int t = 0; t < drawer; ++t)
        laeufe.emplace_back([&, t] {
            for (int i = 0; i < je; ++i)
                if (const auto n = profil_zaehler_ziehen(datei, ab, schluessel, 1, 1000000))
                    gezogen[static_cast<size_t>(t)].push_back(*n);
        });
    for (std::thread& l : laeufe) l.join();
    std::set<qint64> alle;
    size_t anzahl = 0;
    for (const auto& g : gezogen) {
        anzahl += g.size();
        alle.insert(g.begin(), g.end());
    }
    EXPECT_EQ(anzahl, size_t{drawer * je});
    EXPECT_EQ(alle.size(), anzahl);
    EXPECT_EQ(*alle.begin(), 100);
    EXPECT_EQ(*alle.rbegin(), 100 + drawer * je - 1);
    EXPECT_EQ(gespeichert(5), QString::number(100 + drawer * je));
}

TEST_F(KopfdialogTest, EinNichtBeschreibbarerKreisGibtKeineNummerUndLaesstDenDialogOffen) {
    form104 d;
    d.show();
    kopfdialog_art_waehlen(d, 5);
    // The settings file cannot be replaced (a folder stands in its place).
    const QString pfad = mandantendatei_pfad();
    ASSERT_TRUE(QFile::remove(pfad));
    ASSERT_TRUE(QDir().mkpath(pfad));
    EXPECT_FALSE(d.uebernehmen());
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(Dokument.Kopf.Dokumentnummer.isEmpty());
    EXPECT_EQ(Dokument.Dokumentart_Index, 0);
    EXPECT_EQ(Dokument_gespeichert, -1);
}

// The number reaches the books through the hand-over line: a character the line cannot carry
// (outside code page 1252, an emoji, a tab pasted with the number) is said on OK and marked in
// its box, the dialog stays open and nothing of the header is taken, the proposed number not
// drawn. The characters of the code page go through as typed.
TEST_F(KopfdialogTest, EineNummerMitZeichenOhneUebergabeWirdGesagt) {
    struct Fall {
        const char* name;
        QString nummer;
        bool eingefuegt;  // pasted from the clipboard, else typed
        QString gesagt;   // the first line of the message
        QString markiert;
    };
    const Fall faelle[] = {
        {"Omega", QStringLiteral("RΩ-702"), false, QStringLiteral("Die Dokumentnummer enthält das Zeichen \"Ω\" !"),
         QStringLiteral("Ω")},
        {"Emoji", QStringLiteral("R-702 😀"), true, QStringLiteral("Die Dokumentnummer enthält das Zeichen \"😀\" !"),
         QStringLiteral("😀")},
        {"Tabulator", QStringLiteral("R\t702"), true, QStringLiteral("Die Dokumentnummer enthält einen Tabulator !"),
         QStringLiteral("\t")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        form104 d;
        d.show();
        kopfdialog_art_waehlen(d, 5);
        QLineEdit* nummer = kind<QLineEdit>(d, "Text5");
        nummer->selectAll();
        if (f.eingefuegt) {
            QApplication::clipboard()->setText(f.nummer);
            QKeyEvent einfuegen(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
            QApplication::sendEvent(nummer, &einfuegen);
        } else {
            kopfdialog_tippen(nummer, f.nummer);
        }
        ASSERT_EQ(nummer->text(), f.nummer);
        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_OK});
        kind<QPushButton>(d, "befehl1")->click();
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const GezeigteMeldung& m = meldungen_.meldungen()[0];
        EXPECT_TRUE(m.text.startsWith(f.gesagt + QLatin1Char('\r'))) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QStringLiteral("Windows-Zeichensatzes"))) << m.text.toStdString();
        EXPECT_EQ(m.titel, QStringLiteral("Dokumentnummer"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(nummer->selectedText(), f.markiert);
        EXPECT_TRUE(Dokument.Kopf.Dokumentnummer.isEmpty());
        EXPECT_EQ(Dokument.Dokumentart_Index, 0);
        EXPECT_EQ(gespeichert(5), QStringLiteral("100"));
    }
    form104 d;
    QLineEdit* nummer = kind<QLineEdit>(d, "Text5");
    nummer->clear();
    kopfdialog_tippen(nummer, QStringLiteral("RÄ-702 € ß"));
    meldungen_.leeren();
    ASSERT_TRUE(d.uebernehmen());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(Dokument.Kopf.Dokumentnummer, QStringLiteral("RÄ-702 € ß"));
}

TEST_F(KopfdialogTest, KommaInDenSaetzenBehaeltDieNachkommastellen) {
    {
        form104 d;
        // A new document gets today's date already when the dialog opens.
        EXPECT_EQ(Dokument.Kopf.Datum, static_cast<double>(tagnummer(QDate::currentDate())));
        QLineEdit* satz = kind<QLineEdit>(d, "Stundensatz(0)");
        satz->clear();
        kopfdialog_tippen(satz, QStringLiteral("72,50"));
        EXPECT_EQ(satz->text(), QStringLiteral("72.50"));
        ASSERT_TRUE(d.uebernehmen());
    }
    EXPECT_DOUBLE_EQ(Dokument.Stundensaetze[0], 72.5);
    EXPECT_DOUBLE_EQ(Dokument.Stundensaetze[1], 80);

    Form115 g;
    QLineEdit* grund = kind<QLineEdit>(g, "Text1(1)");
    grund->clear();
    kopfdialog_tippen(grund, QStringLiteral("55,25"));
    kind<QLineEdit>(g, "Text2(1)")->setText(QStringLiteral("Meister"));
    kind<QPushButton>(g, "Befehl1")->click();
    // Stored: a new run reads them back; the open document keeps its own rates.
    Verrechnungssatz = {};
    grundverrechnungssaetze_lesen();
    EXPECT_DOUBLE_EQ(Verrechnungssatz.Grundstundensaetze[1], 55.25);
    EXPECT_EQ(Verrechnungssatz.Stundensatznamen[1], QStringLiteral("Meister"));
    EXPECT_DOUBLE_EQ(Dokument.Stundensaetze[1], 80);

    form104 d;
    kind<QPushButton>(d, "Command3")->click();
    EXPECT_EQ(kind<QLineEdit>(d, "Stundensatz(1)")->text(), QStringLiteral("55.25"));
    ASSERT_TRUE(d.uebernehmen());
    EXPECT_DOUBLE_EQ(Dokument.Stundensaetze[1], 55.25);
}

// "Übernahme aus Grund-Verrechnungssätze" in the header dialog opened from the worksheet fills
// the dialog's rate boxes only: closing the dialog without OK leaves the document's rates,
// figures and saved state as they were; OK takes the rates and the worksheet shows the document
// priced with them.
TEST_F(KopfdialogTest, GrundsaetzeGeltenErstMitOk) {
    Verrechnungssatz.Grundstundensaetze = {90, 120, 30};
    Dokumentzeile montage = position(2, 10, 1);
    montage.Lohn = 30;
    montage.Faktor_Lohn = 1;
    montage.Langtext = QStringLiteral("Montage");
    dokument_fuellen({montage});
    Form73 blatt;
    dokument_berechnen();
    blatt.arbeitsblatt_auffrischen();
    Dokument_gespeichert = -1;
    const Kalkulationsdokument vorher = Dokument;
    const QString netto = kind<QLabel>(blatt, "Label14")->text();
    const auto dialog = [&blatt] {
        blatt.menuepunkt(QStringLiteral("&Kalkulation/Objekt-&Verrechnungssätze"))->trigger();
        const auto offen = blatt.findChildren<form104*>();
        return offen.size() == 1 ? offen.front() : nullptr;
    };
    form104* d = dialog();
    ASSERT_NE(d, nullptr);
    kind<QPushButton>(*d, "Command3")->click();
    for (const auto& [i, text] : {std::pair{0, "90.00"}, {1, "120.00"}, {2, "30.00"}})
        EXPECT_EQ(kind<QLineEdit>(*d, QStringLiteral("Stundensatz(%1)").arg(i).toUtf8().constData())->text(),
                  QString::fromLatin1(text));
    EXPECT_EQ(Dokument.Stundensaetze, vorher.Stundensaetze);
    d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Dokument.Stundensaetze, vorher.Stundensaetze);
    EXPECT_EQ(Dokument.Zeilenanzahl, 1);
    EXPECT_EQ(Dokument.zeile(1), vorher.zeile(1));
    EXPECT_EQ(Dokument_gespeichert, -1);
    EXPECT_EQ(kind<QLabel>(blatt, "Label14")->text(), netto);

    d = dialog();
    ASSERT_NE(d, nullptr);
    kind<QPushButton>(*d, "Command3")->click();
    kind<QPushButton>(*d, "befehl1")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Dokument.Stundensaetze, (std::array<double, 3>{90, 120, 30}));
    // 10 + 90 × 30 / 60 = 55,00 a piece, two of them.
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 55);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 110);
    EXPECT_EQ(kind<QLabel>(blatt, "Label14")->text(), QStringLiteral("110,00"));
    EXPECT_EQ(Dokument_gespeichert, 0);
}

// A document shows its rates with its own names. A document begun before the base rates are
// changed and renamed keeps its rates and their names, in the header dialog and in the
// worksheet's rate list; "Übernahme aus Grund- Verrechnungs- sätze" shows the base rates with
// their names, and OK gives both to the document. Its file keeps the rates only: opened again,
// a rate that is the base rate of its place has that rate's name, any other is named as the
// document's own, never with the name of a base rate it is not.
TEST_F(KopfdialogTest, DasDokumentZeigtSeineSaetzeMitSeinenNamen) {
    using Namen = std::array<QString, 3>;
    const auto grundsaetze_speichern = [](std::array<double, 3> saetze, const Namen& namen) {
        Verrechnungssatz.Grundstundensaetze = saetze;
        Verrechnungssatz.Stundensatznamen = namen;
        ASSERT_TRUE(grundverrechnungssaetze_schreiben().ok());
    };
    grundsaetze_speichern({60, 50, 30},
                          {QStringLiteral("Meister"), QStringLiteral("Geselle"), QStringLiteral("Azubi")});
    Form73 blatt;
    meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN});  // a new document; the same client
    blatt.menuepunkt(QStringLiteral("&Projekt/&Neu"))->trigger();
    meldungen_.antworten_verwerfen();
    ASSERT_EQ(Dokument.Stundensaetze, (std::array<double, 3>{60, 50, 30}));
    const auto liste = [&blatt] {
        Namen n;
        QComboBox* c = kind<QComboBox>(blatt, "Combo3");
        EXPECT_EQ(c->count(), 3);
        for (int i = 0; i < 3 && i < c->count(); ++i) n[static_cast<size_t>(i)] = c->itemText(i);
        return n;
    };
    const auto im_dialog = [](form104& d) {
        Namen n;
        for (size_t i = 0; i < 3; ++i) n[i] = d.Stundensatz_Bezeichnung[i]->text();
        return n;
    };
    const auto saetze_im_dialog = [](form104& d) {
        QStringList s;
        for (QLineEdit* e : d.Stundensatz) s << e->text();
        return s;
    };
    const Namen eigene = {QStringLiteral("Meister"), QStringLiteral("Geselle"), QStringLiteral("Azubi")};
    EXPECT_EQ(liste(), eigene);

    // The base rates changed and renamed in their dialog.
    {
        Form115 g;
        const std::array<const char*, 3> saetze = {"80", "50", "20"};
        const Namen namen = {QStringLiteral("Obermeister"), QStringLiteral("Facharbeiter"), QStringLiteral("Helfer")};
        for (size_t i = 0; i < 3; ++i) {
            QLineEdit* satz = g.Text1[i];
            satz->clear();
            kopfdialog_tippen(satz, QString::fromLatin1(saetze[i]));
            g.Text2[i]->clear();
            kopfdialog_tippen(g.Text2[i], namen[i]);
        }
        ASSERT_TRUE(g.uebernehmen());
    }
    Anzeige.verrechnungssaetze_auflisten();  // as the worksheet does after the dialog
    EXPECT_EQ(Dokument.Stundensaetze, (std::array<double, 3>{60, 50, 30}));
    EXPECT_EQ(liste(), eigene);
    {
        form104 d;
        EXPECT_EQ(im_dialog(d), eigene);
        EXPECT_EQ(saetze_im_dialog(d), (QStringList{"60.00", "50.00", "30.00"}));
        ASSERT_TRUE(d.uebernehmen());
    }
    EXPECT_EQ(liste(), eigene);

    // Stored and opened again: the 50 is still the base rate of its place, the others are the
    // document's own.
    QString name = mandantenordner() + QStringLiteral("SAETZE");
    ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
    Dokument_gespeichert = -1;
    ASSERT_TRUE(dokument_laden(name, &blatt));
    EXPECT_EQ(Dokument.Stundensaetze, (std::array<double, 3>{60, 50, 30}));
    const Namen gelesen = {QStringLiteral("Satz 1 des Dokumentes"), QStringLiteral("Facharbeiter"),
                           QStringLiteral("Satz 3 des Dokumentes")};
    EXPECT_EQ(liste(), gelesen);
    form104 d;
    EXPECT_EQ(im_dialog(d), gelesen);
    kind<QPushButton>(d, "Command3")->click();
    const Namen grund = {QStringLiteral("Obermeister"), QStringLiteral("Facharbeiter"), QStringLiteral("Helfer")};
    EXPECT_EQ(im_dialog(d), grund);
    EXPECT_EQ(saetze_im_dialog(d), (QStringList{"80.00", "50.00", "20.00"}));
    EXPECT_EQ(Dokument.Stundensatznamen, gelesen);  // only with OK
    ASSERT_TRUE(d.uebernehmen());
    EXPECT_EQ(Dokument.Stundensaetze, (std::array<double, 3>{80, 50, 20}));
    EXPECT_EQ(Dokument.Stundensatznamen, grund);
    EXPECT_EQ(liste(), grund);

    // A base rate's name goes with its rate only: one typed otherwise after taking them over is
    // the document's own.
    form104 e;
    kind<QPushButton>(e, "Command3")->click();
    e.Stundensatz[0]->clear();
    kopfdialog_tippen(e.Stundensatz[0], QStringLiteral("85"));
    ASSERT_TRUE(e.uebernehmen());
    EXPECT_EQ(Dokument.Stundensaetze, (std::array<double, 3>{85, 50, 20}));
    const Namen getippt = {QStringLiteral("Satz 1 des Dokumentes"), QStringLiteral("Facharbeiter"),
                           QStringLiteral("Helfer")};
    EXPECT_EQ(Dokument.Stundensatznamen, getippt);
    EXPECT_EQ(liste(), getippt);
}

// "Ablage" puts a picked address into the boxes, with its accounts; OK takes it into the
// header.
TEST_F(KopfdialogTest, AblageTraegtDieGewaehlteAdresseMitIhrenKontenEin) {
    Dateinamen.Adressen = QStringLiteral("ADRESSEN");
    QStringList werte(adressuebergabe_schluessel().size());
    const auto setzen = [&werte](const char* schluessel, const char* wert) {
        werte[adressuebergabe_schluessel().indexOf(QString::fromUtf8(schluessel))] = QString::fromUtf8(wert);
    };
    setzen("Schluessel", "MEIER");
    setzen("anrede", "Frau");
    setzen("nachname", "Meier");
    setzen("vorname", "Anna");
    setzen("titel", "Dr.");
    setzen("straße", "Hauptstraße 5");
    setzen("plz1", "50667");
    setzen("ort1", "Köln");
    setzen("plz2", "10115");
    setzen("telefax", "0221 4711");
    setzen("kundennr", "K-17");
    setzen("konto_ford", "10017");
    setzen("konto_erlöse", "8400");
    Adressenfenster.adressbuch_zeigen = [werte](bool auswahl) {
        EXPECT_TRUE(auswahl);
        return adressuebergabe_schreiben(werte);
    };
    form104 d;
    kind<QPushButton>(d, "befehl2")->click();
    EXPECT_EQ(kind<QLineEdit>(d, "Text7")->text(), QStringLiteral("Frau"));
    EXPECT_EQ(kind<QLineEdit>(d, "Text1")->text(), QStringLiteral("Meier Anna"));
    EXPECT_EQ(kind<QLineEdit>(d, "Text15")->text(), QStringLiteral("Dr."));
    EXPECT_EQ(kind<QLineEdit>(d, "Text16")->text(), QStringLiteral("50667"));
    EXPECT_EQ(kind<QLineEdit>(d, "Text11")->text(), QStringLiteral("10017"));
    EXPECT_EQ(kind<QLabel>(d, "Label13")->text(), QStringLiteral("MEIER"));
    ASSERT_TRUE(d.uebernehmen());
    const Dokumentkopf& k = Dokument.Kopf;
    EXPECT_EQ(k.Name2, QStringLiteral("Dr."));
    EXPECT_EQ(k.Strasse, QStringLiteral("Hauptstraße 5"));
    EXPECT_EQ(k.Ort, QStringLiteral("Köln"));
    EXPECT_EQ(k.Kundennummer, QStringLiteral("K-17"));
    EXPECT_EQ(k.Fax, QStringLiteral("0221 4711"));
    EXPECT_EQ(k.Forderungskonto, QStringLiteral("10017"));
    EXPECT_EQ(k.Erloeskonto, QStringLiteral("8400"));
    EXPECT_EQ(k.Adressschluessel, QStringLiteral("MEIER"));
    Adressenfenster.adressbuch_zeigen = {};
    adressdaten_entladen();
}

TEST_F(KopfdialogTest, DieMenuesOeffnenKopfUndGrundsatzdialog) {
    Form73 blatt;
    blatt.menuepunkt(QStringLiteral("&Eingaben/&Adresse"))->trigger();
    blatt.menuepunkt(QStringLiteral("&Kalkulation/Objekt-&Verrechnungssätze"))->trigger();
    // Modeless and only once.
    EXPECT_EQ(blatt.findChildren<form104*>().size(), 1);
    // A double click on the address block opens the same dialog.
    blatt.findChildren<form104*>().front()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(blatt.findChildren<form104*>().empty());
    auto* zeile = blatt.findChild<QLabel*>(QStringLiteral("name1(2)"));
    ASSERT_NE(zeile, nullptr);
    QMouseEvent doppel(QEvent::MouseButtonDblClick, QPointF(5, 5), zeile->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zeile, &doppel);
    ASSERT_EQ(blatt.findChildren<form104*>().size(), 1);
    EXPECT_TRUE(blatt.findChildren<form104*>().front()->isVisible());
    bool gezeigt = false;
    QTimer::singleShot(0, [&gezeigt] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<Form115*>(w); g && g->isVisible()) {
                gezeigt = true;
                g->reject();
            }
    });
    blatt.menuepunkt(QStringLiteral("&Optionen/Grund-Stunden&verrechnungssätze"))->trigger();
    EXPECT_TRUE(gezeigt);
}

}  // namespace

namespace {

// The dark points of the widget's picture.
int tinte(QWidget& w) {
    const QImage bild = w.grab().toImage();
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128) ++n;
    return n;
}

}  // namespace

// The address key "MÜLLER" beside "Schlüssel", picked with "Ablage" in the dialog as every
// program shows it: the key shows whole, the dots of its Ü included, as the same text shows
// with room to spare.
TEST_F(KopfdialogTest, DerSchluesselZeigtSeineUmlauteGanz) {
    grundlage::fenstergroesse_einrichten(true);
    const auto ohne_filter = qScopeGuard([] { grundlage::fenstergroesse_einrichten(false); });
    Dateinamen.Adressen = QStringLiteral("ADRESSEN");
    QStringList werte(adressuebergabe_schluessel().size());
    werte[adressuebergabe_schluessel().indexOf(QStringLiteral("Schluessel"))] = QStringLiteral("MÜLLER");
    werte[adressuebergabe_schluessel().indexOf(QStringLiteral("nachname"))] = QStringLiteral("Müller");
    Adressenfenster.adressbuch_zeigen = [werte](bool) { return adressuebergabe_schreiben(werte); };
    form104 d;
    d.show();
    QApplication::processEvents();
    kind<QPushButton>(d, "befehl2")->click();
    QApplication::processEvents();
    auto* schluessel = kind<QLabel>(d, "Label13");
    ASSERT_EQ(schluessel->text(), QStringLiteral("MÜLLER"));
    QLabel frei(schluessel->text());
    frei.setFont(schluessel->font());
    frei.setAlignment(schluessel->alignment());
    frei.resize(schluessel->width(), schluessel->height() + 20);
    EXPECT_EQ(tinte(*schluessel), tinte(frei));
    Adressenfenster.adressbuch_zeigen = {};
    adressdaten_entladen();
}

// The hourly rates of the header dialog and of the base-rate dialog read a text typed key by key
// as pasted; a rate that is no number is said beside its box, and OK takes nothing.
TEST_F(KopfdialogTest, DieStundensaetzeLesenGetipptWieEingefuegt) {
    {
        form104 d;
        d.show();
        zahlboxen_pruefen(
            d, {QStringLiteral("Stundensatz(0)"), QStringLiteral("Stundensatz(1)"), QStringLiteral("Stundensatz(2)")},
            2, 99999999.99);
        const auto vorher = Dokument.Stundensaetze;
        zahl_tippen(kind<QLineEdit>(d, "Stundensatz(0)"), QStringLiteral("12a"));
        EXPECT_FALSE(d.uebernehmen());
        EXPECT_EQ(Dokument.Stundensaetze, vorher);
        zahl_tippen(kind<QLineEdit>(d, "Stundensatz(0)"), QStringLiteral("1.072,5"));
        ASSERT_TRUE(d.uebernehmen());
        EXPECT_DOUBLE_EQ(Dokument.Stundensaetze[0], 1072.5);
    }
    Form115 g;
    g.show();
    zahlboxen_pruefen(g, {QStringLiteral("Text1(0)"), QStringLiteral("Text1(1)"), QStringLiteral("Text1(2)")}, 2,
                      99999999.99);
}

namespace {

// A position of 1.000.000 × 60 wage minutes at the document's first hourly rate.
Dokumentzeile kopfdialog_lohnzeile() {
    Dokumentzeile z = position(1000000, 0, 0);
    z.Lohn = 60;
    z.Faktor_Lohn = 1;
    z.Satzindex = 0;
    return z;
}

}  // namespace

// A rate typed key by key that would price a line or the document's sum past what its 8-byte
// numbers keep to the cent (35.184.372.088.831,99) is refused in words naming the line or the
// sum and the limit: OK takes nothing, the document keeps its rates and figures, the dialog stays
// open. A rate up to it is taken and prices the document.
TEST_F(KopfdialogTest, EinSatzUeberDieGrenzeWirdInWortenAbgelehnt) {
    struct Fall {
        const char* satz;
        int zeilen;             // positions of 1.000.000 × 60 minutes at the first rate
        const char* abgelehnt;  // what the refusal names (nullptr: taken)
        double netto;           // the net afterwards, where taken
    };
    const Fall faelle[] = {
        {"35.184.372,08", 1, nullptr, 35184372080000.0},
        {"35.184.372,09", 1, "Zeile 1", 0},
        {"99.999.999,99", 1, "Zeile 1", 0},
        {"17.592.186,04", 2, nullptr, 35184372080000.0},
        {"17.592.186,05", 2, "Summe des Dokuments", 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.satz);
        std::vector<Dokumentzeile> zeilen(static_cast<size_t>(fall.zeilen), kopfdialog_lohnzeile());
        zeilen.push_back(position(3, 12.5, 1));
        dokument_fuellen(zeilen);
        dokument_berechnen();
        const Kalkulationsdokument vorher = Dokument;
        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_OK});
        form104 d;
        d.show();
        zahl_tippen(kind<QLineEdit>(d, "Stundensatz(0)"), QString::fromUtf8(fall.satz));
        kind<QPushButton>(d, "befehl1")->click();
        if (!fall.abgelehnt) {
            EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen()[0].text.toStdString();
            EXPECT_FALSE(d.isVisible());
            EXPECT_DOUBLE_EQ(Dokument.Summen.netto, fall.netto + 37.5);
            continue;
        }
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const QString text = meldungen_.meldungen()[0].text;
        EXPECT_TRUE(text.contains(QString::fromUtf8(fall.abgelehnt))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("35.184.372.088.831,99"))) << text.toStdString();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Dokument.Stundensaetze, vorher.Stundensaetze);
        for (int n = 1; n <= Dokument.Zeilenanzahl; ++n) EXPECT_EQ(Dokument.zeile(n), vorher.zeile(n)) << n;
        EXPECT_EQ(Dokument.Summen.netto, vorher.Summen.netto);
    }
}
