// The print dialog Form102 driven by its controls: opened from the worksheet's menu and
// button and the main window's button, the kind chosen (also when the dialog is then
// cancelled), the kind's print flags and copies, printing on the printer and the preview.
#include "kalkulationstest.h"
#include "steuerelemente.h"

#include "druckhilfe.h"
#include "pdfseite.h"
#include "zahlboxtabelle.h"

#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/dokumentdruck.h"
#include "calculation/windows/Form102.h"
#include "calculation/windows/Form110.h"
#include "calculation/windows/Form73.h"
#include "programs/QUOTR_NT/MDIForm1.h"
#include "foundation/dokumentarten.h"
#include "platform/laufzeit.h"
#include "foundation/windows/fenstergroesse.h"
#include "platform/meldung.h"
#include "printing/windows/Form94.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <QScopeGuard>

#include <memory>

using namespace kalkulation;

namespace {

class DruckdialogTest : public DruckTestAuf<KalkulationsTest> {
protected:
    void SetUp() override {
        DruckTestAuf<KalkulationsTest>::SetUp();
        dokumentarten_vorbelegen();
        Menge_unterdruecken = Einzelpreise_unterdruecken = Gesamtpreise_unterdruecken = 0;
        druckbeobachter().druckerauswahl_zeigen = [this](const QString& titel) {
            titel_ << titel;
            Druckzustand.Druckwahl = antwort_drucker_ ? 1 : 0;
        };
        Dokumentzeile p = position(2, 4, 1);
        p.Langtext = QStringLiteral("Ware");
        dokument_fuellen({p});
        Dokument.Dokumentart_Index = DA_RECHNUNG;
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Form102") || w->objectName() == QStringLiteral("Form110")) delete w;
        Kalk_Zelvo = 0;
        Menge_unterdruecken = Einzelpreise_unterdruecken = Gesamtpreise_unterdruecken = 0;
        DruckTestAuf<KalkulationsTest>::TearDown();
    }
    // The open print dialog (after deferred deletions), or nullptr.
    static Form102* dialog() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Form102* gefunden = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* f = qobject_cast<Form102*>(w); f && f->isVisible()) gefunden = f;
        return gefunden;
    }
    // The open hand-over window (after deferred deletions), or nullptr.
    static QWidget* uebergabe() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Form110") && w->isVisible()) return w;
        return nullptr;
    }
    // Closes the hand-over window; true when one was open.
    static bool uebergabe_schliessen() {
        QWidget* f = uebergabe();
        if (!f) return false;
        f->close();
        delete f;
        return true;
    }
    int anzahl(const QString& text) const {
        int n = 0;
        for (const Druckoperation& op : drucker_.operationen)
            n += op.art == Druckoperationsart::Text && op.text == text;
        return n;
    }

    bool antwort_drucker_ = true;
    QStringList titel_;
};

TEST_F(DruckdialogTest, DruckbefehleZeigenDenDialogMitDenSchalternDerArt) {
    Kalk_Zelvo = -1;
    Form73 blatt;
    blatt.menuepunkt(QStringLiteral("&Projekt/&Drucken .../&drucken"))->trigger();
    Form102* f = dialog();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Druckausgabe"));
    EXPECT_TRUE(uebergabe_schliessen());  // an invoice also opens the hand-over
    auto* combo = kind<QComboBox>(*f, "Combo1");
    ASSERT_EQ(combo->count(), 10);
    EXPECT_EQ(combo->itemText(9), QStringLiteral("GUTSCHRIFT"));
    EXPECT_EQ(combo->currentIndex(), DA_RECHNUNG);
    EXPECT_EQ(kind<QLabel>(*f, "Label85")->text(), QStringLiteral("RECHNUNG"));
    for (const char* name : {"CheckD1", "CheckD2", "CheckD3"})
        EXPECT_TRUE(kind<QCheckBox>(*f, name)->isChecked()) << name;
    EXPECT_FALSE(kind<QCheckBox>(*f, "CheckD4")->isChecked());
    EXPECT_EQ(kind<QLineEdit>(*f, "Text1")->text(), QStringLiteral(" 3"));
    EXPECT_TRUE(kind<QCheckBox>(*f, "SSCheck1")->isHidden());
    EXPECT_TRUE(kind<QCheckBox>(*f, "SSCheck3")->isHidden());
    EXPECT_EQ(kind<QCheckBox>(*f, "SSCheck2")->text(), QStringLiteral("Gesamtpreise unterdrücken, aber keine Summe"));

    // The worksheet's button and the main window's button open it again, one at a time,
    // each with the hand-over beside it.
    kind<QPushButton>(blatt, "command6")->click();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(uebergabe_schliessen());
    auto h = std::make_unique<kalkulationsprogramm::MDIForm1>();
    h->knopf(QStringLiteral("Drucken"))->trigger();
    int offen = 0;
    for (QWidget* w : QApplication::allWidgets()) offen += qobject_cast<Form102*>(w) && w->isVisible();
    EXPECT_EQ(offen, 1);
    EXPECT_TRUE(uebergabe_schliessen());
    EXPECT_TRUE(drucker_.operationen.isEmpty());  // nothing printed before OK
}

// On a screen of 1280 x 1024, as the program's frame sets its windows up: "Druckausgabe" and
// the print dialog its OK opens stand centred over the worksheet they were opened from, and
// the print dialog keeps its width and place whatever PDF file name was remembered (a long
// one shortened in its middle, whole in the tooltip), so that "Drucker" is where it was.
TEST_F(DruckdialogTest, DruckdialogeStehenMittigUeberIhremFenster) {
    if (!bildschirm_1280x1024()) GTEST_SKIP() << "runs in a process with a screen of 1280 x 1024";
    grundlage::fenstergroesse_einrichten(true);
    const auto aus = qScopeGuard([] { grundlage::fenstergroesse_einrichten(false); });
    Kalk_Zelvo = 0;
    Form73 blatt;
    blatt.setGeometry(90, 120, 760, 600);
    blatt.show();
    QApplication::processEvents();
    struct Gesehen {
        QRect platz;
        QRect drucker;
        QString pdf;
        QString tipp;
    };
    QList<Gesehen> auswahl;
    druckbeobachter().druckerauswahl_zeigen = [&auswahl](const QString& titel) {
        druck::Form94 fenster;
        fenster.setWindowTitle(titel);
        fenster.show();
        QApplication::processEvents();
        const auto* pdf = fenster.findChild<QRadioButton*>(QStringLiteral("pdf_datei"));
        const auto* drucker = fenster.findChild<QWidget*>(QStringLiteral("Option1(1)"));
        auswahl.append({fenster.frameGeometry(), QRect(drucker->mapToGlobal(QPoint(0, 0)), drucker->size()),
                        pdf->text(), pdf->toolTip()});
        fenster.close();
        Druckzustand.Druckwahl = 1;
    };
    // A name that fits, whatever the temporary folder is called: in the current folder.
    const QString kurz = QStringLiteral("a.pdf");
    const QString lang = programmordner() + QString(200, QLatin1Char('x')) + QStringLiteral(".pdf");
    for (const QString& datei : {kurz, lang}) {
        SCOPED_TRACE(datei.size());
        aktueller_drucker().Pdf = -1;
        aktueller_drucker().Pdfdatei = datei;
        blatt.menuepunkt(QStringLiteral("&Projekt/&Drucken .../&drucken"))->trigger();
        Form102* f = dialog();
        ASSERT_NE(f, nullptr);
        QApplication::processEvents();
        mittig_darueber(f->frameGeometry(), blatt.frameGeometry());
        kind<QPushButton>(*f, "befehl1")->click();
    }
    ASSERT_EQ(auswahl.size(), 2);
    for (const Gesehen& g : auswahl) mittig_darueber(g.platz, blatt.frameGeometry());
    EXPECT_EQ(auswahl[0].platz, auswahl[1].platz);
    EXPECT_EQ(auswahl[0].drucker, auswahl[1].drucker);
    EXPECT_EQ(auswahl[0].pdf, QStringLiteral("PDF-Datei: ") + kurz);
    EXPECT_TRUE(auswahl[0].tipp.isEmpty());
    EXPECT_LT(auswahl[1].pdf.size(), lang.size());
    EXPECT_TRUE(auswahl[1].pdf.startsWith(QStringLiteral("PDF-Datei: ")));
    EXPECT_TRUE(auswahl[1].pdf.endsWith(QStringLiteral("x.pdf")));
    EXPECT_EQ(auswahl[1].tipp, QStringLiteral("PDF-Datei: ") + lang);
    EXPECT_EQ(drucker_.begonnen, 2);

    // An invoice opens the hand-over with it: next to "Druckausgabe", not under it.
    Kalk_Zelvo = -1;
    blatt.menuepunkt(QStringLiteral("&Projekt/&Drucken .../&drucken"))->trigger();
    QApplication::processEvents();
    Form102* f = dialog();
    QWidget* u = uebergabe();
    ASSERT_TRUE(f && u);
    mittig_darueber(f->frameGeometry(), blatt.frameGeometry());
    EXPECT_FALSE(f->frameGeometry().intersects(u->frameGeometry()));
    EXPECT_TRUE(blatt.frameGeometry().contains(u->frameGeometry().center()));
    im_bildschirm(u, "mit der Druckausgabe");
    EXPECT_TRUE(uebergabe_schliessen());
}

TEST(Bildschirm1280x1024, DruckdialogeDerKalkulation) {
    mit_bildschirm_1280x1024(QStringLiteral("DruckdialogTest.DruckdialogeStehenMittigUeberIhremFenster"));
}

TEST_F(DruckdialogTest, EineAndereArtGiltAuchOhneDruck) {
    Dokument_gespeichert = -1;
    druckausgabe_zeigen(nullptr);
    Form102* f = dialog();
    ASSERT_NE(f, nullptr);
    auto* combo = kind<QComboBox>(*f, "Combo1");
    combo->setCurrentIndex(DA_ANGEBOT);
    EXPECT_EQ(Dokument.Dokumentart_Index, DA_ANGEBOT);
    EXPECT_EQ(Dokument_gespeichert, 0);  // the kind is part of the document
    EXPECT_EQ(kind<QLabel>(*f, "Label85")->text(), QStringLiteral("ANGEBOT"));
    EXPECT_EQ(kind<QLineEdit>(*f, "Text1")->text(), QStringLiteral(" 2"));
    combo->setCurrentIndex(1);  // ANFRAGE prints neither unit prices nor totals
    EXPECT_FALSE(kind<QCheckBox>(*f, "CheckD2")->isChecked());
    EXPECT_FALSE(kind<QCheckBox>(*f, "CheckD3")->isChecked());
    kind<QPushButton>(*f, "befehl2")->click();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(Dokument.Dokumentart_Index, 1);
    EXPECT_TRUE(drucker_.operationen.isEmpty());
    EXPECT_TRUE(titel_.isEmpty());
}

TEST_F(DruckdialogTest, OkDrucktDieKopienMitDenSchalternDesDialogs) {
    aktueller_drucker().Pdf = 0;  // copies are printed on paper
    druckausgabe_zeigen(nullptr);
    Form102* f = dialog();
    ASSERT_NE(f, nullptr);
    kind<QLineEdit>(*f, "Text1")->setText(QStringLiteral("2"));
    kind<QCheckBox>(*f, "CheckD2")->setChecked(false);
    kind<QCheckBox>(*f, "SSCheck2")->setChecked(true);
    kind<QPushButton>(*f, "befehl1")->click();
    EXPECT_EQ(dialog(), nullptr);  // gone: printing again needs the command again
    EXPECT_EQ(titel_, QStringList{QStringLiteral("Ausdruck des Dokumentes ...")});
    EXPECT_EQ(drucker_.begonnen, 2);
    EXPECT_EQ(anzahl(QStringLiteral("RECHNUNG")), 2);
    EXPECT_EQ(anzahl(QStringLiteral("EP")), 0);
    EXPECT_EQ(anzahl(QStringLiteral("Ware")), 2);
    EXPECT_EQ(Gesamtpreise_unterdruecken, -1);
    EXPECT_EQ(Dokumentarten[DA_RECHNUNG].Druckoption[EP_drucken], 0);
    EXPECT_EQ(Dokumentarten[DA_RECHNUNG].Kopien, 3);  // the count was for this print only

    // Shown again: the flags as stored, the kind's copies.
    druckausgabe_zeigen(nullptr);
    f = dialog();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(kind<QCheckBox>(*f, "CheckD2")->isChecked());
    EXPECT_EQ(kind<QLineEdit>(*f, "Text1")->text(), QStringLiteral(" 3"));
}

TEST_F(DruckdialogTest, VorschauMitEinerKopieLeereZahlOhneDruck) {
    // The preview always gets one copy.
    antwort_drucker_ = false;
    druckausgabe_zeigen(nullptr);
    Form102* f = dialog();
    ASSERT_NE(f, nullptr);
    kind<QPushButton>(*f, "befehl1")->click();
    EXPECT_TRUE(drucker_.operationen.isEmpty());
    EXPECT_EQ(texte(vorschauseiten().seite(0)).count(QStringLiteral("RECHNUNG")), 1);

    // An empty count prints no page on the printer.
    antwort_drucker_ = true;
    druckausgabe_zeigen(nullptr);
    f = dialog();
    ASSERT_NE(f, nullptr);
    kind<QLineEdit>(*f, "Text1")->clear();
    kind<QPushButton>(*f, "befehl1")->click();
    EXPECT_EQ(drucker_.begonnen, 0);

    // A count beyond reason is refused in words beside the box; the dialog stays for a better one.
    druckausgabe_zeigen(nullptr);
    f = dialog();
    ASSERT_NE(f, nullptr);
    kind<QLineEdit>(*f, "Text1")->setText(QStringLiteral("40000"));
    kind<QPushButton>(*f, "befehl1")->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(zahlbox_worte(kind<QLineEdit>(*f, "Text1")),
              QStringLiteral("Die Zahl der Kopien ist eine ganze Zahl von 0 bis 32.767 ..."));
    ASSERT_EQ(dialog(), f);
    EXPECT_EQ(drucker_.begonnen, 0);
    kind<QLineEdit>(*f, "Text1")->setText(QStringLiteral("1"));
    kind<QPushButton>(*f, "befehl1")->click();
    EXPECT_EQ(drucker_.begonnen, 1);
}

// The copies typed and pasted with every text of the table and the bounds of the box's rule: a
// number the box reads prints the document, or the dialog stays with the words beside the box
// and nothing is printed ("2,5" and "12a" are refused, never cut to 2 or 12). Printed into a PDF
// file, which takes the document once whatever the count (on paper each copy is a job of its
// own, as OkDrucktDieKopienMitDenSchalternDesDialogs shows; the largest count would be many
// thousand jobs here).
TEST_F(DruckdialogTest, KopienLesenGetipptWieEingefuegt) {
    aktueller_drucker().Pdf = -1;
    aktueller_drucker().Pdfdatei = QStringLiteral("kopien.pdf");
    Dokument.Dokumentart_Index = DA_ANGEBOT;
    druckausgabe_zeigen(nullptr);
    Zahlboxbefehl b;
    // The print closes the dialog: each case has a dialog of its own.
    b.fenster = [] {
        if (!dialog()) druckausgabe_zeigen(nullptr);
        return static_cast<QWidget*>(dialog());
    };
    b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) { drucker_.begonnen = 0; };
    b.ausfuehren = [](const Zahlbox&) { kind<QPushButton>(*dialog(), "befehl1")->click(); };
    b.gespeichert = [&](const Zahlbox&) -> std::optional<double> {
        if (dialog()) return std::nullopt;
        return drucker_.begonnen;
    };
    b.gespeichert_als = [](double kopien) { return std::min(kopien, 1.0); };
    zahlboxen_durchgehen(dialog(), {ganzzahlbox(QStringLiteral("Text1"), 0, KOPIEN_HOECHSTENS)}, b);
}

// An invoice whose VAT leaves positions out says so before anything is printed, naming the
// VAT line: No (the default) prints nothing and keeps the dialog; Yes prints it as it stands.
TEST_F(DruckdialogTest, SummenDieNichtStimmenWerdenVorDemDruckGenannt) {
    aktueller_drucker().Pdf = 0;
    MWST_1 = 19;
    Dokumentzeile rabatt = position(1, -29.02, 1);
    dokument_fuellen({position(1, 580.32, 1), zeile_der_art(ZA_ZWISCHENSUMME), rabatt, zeile_der_art(ZA_ZWISCHENSUMME),
                      zeile_der_art(ZA_MWST), zeile_der_art(ZA_SUMME)});
    druckausgabe_zeigen(nullptr);
    Form102* f = dialog();
    ASSERT_NE(f, nullptr);
    kind<QPushButton>(*f, "befehl1")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Summen des Dokumentes"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN + MB_AUSRUF + MB_ZWEITER_STANDARD);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Die MwSt. in Zeile 5 wird aus Zeile 4")));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.endsWith(QStringLiteral("Trotzdem drucken ?")));
    EXPECT_EQ(dialog(), f);
    EXPECT_TRUE(titel_.isEmpty());
    EXPECT_EQ(drucker_.begonnen, 0);
    meldungen_.antworten({ANTWORT_JA});
    kind<QPushButton>(*f, "befehl1")->click();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(drucker_.begonnen, 3);
}

}  // namespace

// The print dialog of an invoice opens the hand-over beside it, by default the window
// Form110, or what its caller gives; an offer opens none.
TEST_F(DruckdialogTest, RechnungOeffnetDieUebergabeNebenDemDruckdialog) {
    Kalk_Zelvo = -1;
    Form73 blatt;
    druckausgabe_zeigen(&blatt);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(uebergabe_schliessen());
    int uebergaben = 0;
    druckausgabe_zeigen(&blatt, [&uebergaben] { ++uebergaben; });
    EXPECT_EQ(uebergaben, 1);
    EXPECT_EQ(uebergabe(), nullptr);
    Dokument.Dokumentart_Index = DA_ANGEBOT;
    druckausgabe_zeigen(&blatt);
    druckausgabe_zeigen(&blatt, [&uebergaben] { ++uebergaben; });
    EXPECT_EQ(uebergabe(), nullptr);  // an offer is not handed over
    EXPECT_EQ(uebergaben, 1);
}

// A user's first print into a PDF file, in a home without a documents folder: the folder is
// made, the file asked for under the program's and the document's name, and named when written.
TEST_F(DruckdialogTest, DerErsteDruckInEinePdfDateiLegtDenDokumentenordnerAn) {
    Pdfdialog pdf(programmordner() + QStringLiteral("heim"));
    Dokument.Kopf.Dokumentnummer = QStringLiteral("2026017");
    druckausgabe_zeigen(nullptr);
    Form102* f = dialog();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(kind<QLineEdit>(*f, "Text1")->text(), QStringLiteral(" 3"));  // three copies: one file, asked once
    kind<QPushButton>(*f, "befehl1")->click();
    const QString datei = programmordner() + QStringLiteral("heim/Documents/") +
                          QString(Programmname).replace(QLatin1Char(' '), QLatin1Char('_')) +
                          QStringLiteral("_RECHNUNG_2026017.pdf");
    EXPECT_EQ(pdf.vorschlaege, QStringList{datei});
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_NE(pdf_lesen(datei).wort(1, QStringLiteral("RECHNUNG")), nullptr);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, pdf_mitteilungstext(datei));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Druck-Mitteilung"));
}
