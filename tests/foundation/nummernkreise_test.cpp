#include "foundation/nummernkreise.h"
#include "foundation/windows/Form107.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/windows/begleitmodul.h"

#include "diensthilfe.h"
#include "mandantenhilfe.h"
#include "zahlboxtabelle.h"
#include "foundation/einstellungsspeicher.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTextStream>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

class NummernkreiseTest : public DienstTest {
protected:
    void SetUp() override {
        DienstTest::SetUp();
        Nummernkreise = {};
        for (int i = 0; i < 10; ++i) Dokumentarten[static_cast<size_t>(i)].Name = QStringLiteral("ART%1").arg(i);
    }
    void TearDown() override {
        for (DokumentartSatz& d : Dokumentarten) d = DokumentartSatz{};
        DienstTest::TearDown();
    }
    void firma() { testmandant_setzen(programmordner(), QStringLiteral("ZELVO3.INI")); }
    QString firmendatei() const { return programmordner() + QStringLiteral("ZELVO3.INI"); }
    void firmendatei_schreiben(const QString& inhalt) {
        datei_anlegen(QStringLiteral("ZELVO3.INI"), text_nach_ansi(inhalt));
        profil_puffer_leeren();
    }
    QString gespeichert(const QString& schluessel) {
        profil_puffer_leeren();
        return profil_lesen(firmendatei(), QStringLiteral("Mandant-FIRMA-Nummern"), schluessel,
                            QStringLiteral("<fehlt>"));
    }
};

TEST_F(NummernkreiseTest, EinNeuerMandantBeginntUeberallMitEins) {
    firma();
    nummern_lesen(Abschnittsvorsatz());
    EXPECT_EQ(Nummernkreise.Beleg, 1);
    EXPECT_EQ(Nummernkreise.KD, 1);
    for (int32_t r : Nummernkreise.Rechnung) EXPECT_EQ(r, 1);
}

TEST_F(NummernkreiseTest, GespeichertWerdenAlleZehnArtenInDerReihenfolgeDerSchluessel) {
    firma();
    nummern_lesen(Abschnittsvorsatz());
    QList<Nummernaenderung> aenderungen{{QStringLiteral("Beleg"), 1, 41}, {QStringLiteral("KD"), 1, 10007}};
    for (int i = 0; i < 9; ++i) aenderungen.append({rechnungsschluessel(i), 1, 100 * i});
    aenderungen.append({rechnungsschluessel(9), 1, 309});
    const std::optional<QList<Nummernablehnung>> abgelehnt = nummern_aendern(aenderungen);
    ASSERT_TRUE(abgelehnt && abgelehnt->isEmpty());
    QStringList erwartet{"[Mandant-FIRMA-Nummern]", "Beleg= 41", "KD= 10007"};
    for (int i = 0; i < 9; ++i) erwartet << QStringLiteral("Rechnung( %1)= %2").arg(i).arg(100 * i);
    erwartet << QStringLiteral("Rechnung( 9)= 309");
    EXPECT_EQ(datei_lesen(firmendatei()).toStdString(),
              (erwartet.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toStdString());
    // The tenth kind's range comes back like the others.
    Nummernkreise = {};
    nummern_lesen(Abschnittsvorsatz());
    EXPECT_EQ(Nummernkreise.Rechnung[9], 309);
    EXPECT_EQ(Nummernkreise.Rechnung[8], 800);
    EXPECT_EQ(Nummernkreise.KD, 10007);
}

TEST_F(NummernkreiseTest, SchluesselOhneBlankUndWerteJenseitsDesBereichs) {
    firma();
    firmendatei_schreiben(
        QStringLiteral("[Mandant-FIRMA-Nummern]\r\nBeleg= 3000000000\r\nKD= 2.5\r\n"
                       "Rechnung(0)= 77\r\nRechnung( 1)= 3.5\r\nRechnung( 2)= -4\r\n"));
    nummern_lesen(Abschnittsvorsatz());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("Beleg")));
    EXPECT_EQ(Nummernkreise.Beleg, 1);
    // Halves go to the even neighbour.
    EXPECT_EQ(Nummernkreise.KD, 2);
    EXPECT_EQ(Nummernkreise.Rechnung[0], 1);
    EXPECT_EQ(Nummernkreise.Rechnung[1], 4);
    EXPECT_EQ(Nummernkreise.Rechnung[2], -4);
}

TEST_F(NummernkreiseTest, OhneMandantWirdNichtsGeschriebenUndEinAbgelehntesSchreibenGemeldet) {
    const QList<Nummernaenderung> beleg{{QStringLiteral("Beleg"), 0, 7}};
    const std::optional<QList<Nummernablehnung>> ohne = nummern_aendern(beleg);
    ASSERT_TRUE(ohne && ohne->isEmpty());
    EXPECT_EQ(Nummernkreise.Beleg, 7);
    EXPECT_EQ(belegnummer_ziehen(), 8);
    EXPECT_FALSE(QFile::exists(firmendatei()));
    firma();
    Mandantenkontext.Mandantendatei = QStringLiteral("fehlt/ZELVO3.INI");
    EXPECT_FALSE(nummern_aendern({{QStringLiteral("Beleg"), 1, 9}}));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehler ! 75"));
    EXPECT_FALSE(warten_aktiv());
    // A number that cannot be stored as given out is not given out, in the words of every draw.
    meldungen_.leeren();
    EXPECT_FALSE(kundennummer_ziehen());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(
        QStringLiteral("Die nächste Kundennummer konnte nicht vergeben werden: die Datei ")));
}

// Two workstations draw booking and customer numbers at once while a third read the numbers at
// its start: every number is given out once, and each goes on from the number stored, the
// document ranges another drew meanwhile untouched.
KINDAUFGABE(nummern_ziehen) {
    // argumente: program folder, Windows folder, settings file, count
    Meldungsrecorder meldungen;
    ordner_umlenken(argumente[0], argumente[1]);
    Programmordner = programmordner_ermitteln();
    testmandant_setzen(Programmordner, argumente[2]);
    nummern_lesen(Abschnittsvorsatz());
    QTextStream aus(stdout);
    for (int i = 0; i < argumente[3].toInt(); ++i) {
        const std::optional<int32_t> beleg = belegnummer_ziehen();
        const std::optional<int32_t> kunde = kundennummer_ziehen();
        const std::optional<int32_t> dokument = dokumentnummer_ziehen(3);
        if (!beleg || !kunde || !dokument) return 1;
        aus << "B" << *beleg << " K" << *kunde << "\n";
    }
    aus.flush();
    return meldungen.meldungen().isEmpty() ? 0 : 1;
}

TEST_F(NummernkreiseTest, ZweiArbeitsplaetzeVergebenJedeNummerEinmal) {
    firma();
    firmendatei_schreiben(QStringLiteral("[Mandant-FIRMA-Nummern]\r\nBeleg= 41\r\nKD= 10007\r\nRechnung( 3)= 500\r\n"));
    // This workstation read the numbers when it started.
    nummern_lesen(Abschnittsvorsatz());
    constexpr int je = 30;
    QProcess b1, b2;
    for (QProcess* b : {&b1, &b2})
        b->start(testprogramm_pfad(),
                 {QStringLiteral("--kindprozess"), QStringLiteral("nummern_ziehen"), programmordner(), windowsordner(),
                  QStringLiteral("ZELVO3.INI"), QString::number(je)});
    QSet<int> belege, kunden;
    for (QProcess* b : {&b1, &b2}) {
        ASSERT_TRUE(b->waitForFinished(120000));
        ASSERT_EQ(b->exitCode(), 0) << b->readAllStandardError().toStdString();
        const QStringList zeilen = QString::fromLatin1(b->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(zeilen.size(), je);
        for (const QString& z : zeilen) {
            belege.insert(z.section(u' ', 0, 0).mid(1).toInt());
            kunden.insert(z.section(u' ', 1, 1).mid(1).toInt());
        }
    }
    // 60 numbers each, none twice, one after the other from the number stored.
    ASSERT_EQ(belege.size(), 2 * je);
    ASSERT_EQ(kunden.size(), 2 * je);
    for (int i = 1; i <= 2 * je; ++i) {
        EXPECT_TRUE(belege.contains(41 + i)) << 41 + i;
        EXPECT_TRUE(kunden.contains(10007 + i)) << 10007 + i;
    }
    // This workstation's next numbers come after them, not after what it read at its start.
    EXPECT_EQ(belegnummer_ziehen(), 42 + 2 * je);
    EXPECT_EQ(kundennummer_ziehen(), 10008 + 2 * je);
    EXPECT_EQ(gespeichert(QStringLiteral("Beleg")), QString::number(42 + 2 * je));
    EXPECT_EQ(gespeichert(QStringLiteral("Rechnung( 3)")), QString::number(500 + 2 * je));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// ---------------------------------------------------------------------------------------
// Form107

class Form107Test : public NummernkreiseTest {
protected:
    void SetUp() override {
        NummernkreiseTest::SetUp();
        // As in the calculation program: the grid cells written into the window, the
        // calculation settings stored with all settings.
        Hostmodul h;
        h.gitter_zelle_setzen = grundlage::gitter_zelle_schreiben;
        h.programm_einstellungen_schreiben = kalkeinstellungen_speichern;
        hostmodul_einrichten(h);
        firma();
        firmendatei_schreiben(QStringLiteral("[Mandant-FIRMA-Nummern]\r\nBeleg= 5\r\nKD= 9\r\nRechnung( 9)= 309\r\n"));
    }
    template <typename T>
    T* element(grundlage::Form107& f, const char* name) {
        T* e = f.findChild<T*>(QString::fromLatin1(name));
        if (!e) ADD_FAILURE() << "no " << name;
        return e;
    }
};

TEST_F(Form107Test, LadenZeigtDieNummernkreise) {
    Menue_Texte_Anzeigen = -1;
    grundlage::Form107 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Nummernkreisvergabe"));
    EXPECT_EQ(element<QPushButton>(f, "befehl1")->text(), QStringLiteral("OK"));
    EXPECT_EQ(element<QPushButton>(f, "befehl3")->text(), QStringLiteral("Ändern"));
    EXPECT_EQ(element<QLineEdit>(f, "Text1")->text(), QStringLiteral(" 5"));
    EXPECT_EQ(element<QLineEdit>(f, "Text3")->text(), QStringLiteral(" 9"));
    auto* g = element<QTableWidget>(f, "gitter(0)");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->item(9, 1)->text(), QStringLiteral("ART9"));
    EXPECT_EQ(g->item(9, 2)->text(), QStringLiteral(" 309"));
    EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral(" 1"));
    auto* o = element<QTreeWidget>(f, "Outline1");
    ASSERT_EQ(o->topLevelItemCount(), 3);
    EXPECT_EQ(o->topLevelItem(2)->text(0), QStringLiteral("Kontaxa"));
    EXPECT_FALSE(element<QWidget>(f, "Pic_Kenn(0)")->isHidden());
    EXPECT_TRUE(element<QWidget>(f, "Pic_Kenn(1)")->isHidden());
}

// The three running numbers typed and pasted with every text of the table: OK (the document and
// customer numbers) and "Ändern" (a kind's number) take the whole number each box read, or
// nothing with the words beside the box and the dialog open ("12a" is refused, never taken as
// 12, "2,5" never as 2).
TEST_F(Form107Test, NummernLesenGetipptWieEingefuegt) {
    // Each case in a window opened afresh over numbers no case gives, so that a number taken
    // is a change the window stores.
    constexpr int32_t marke = 7654321;
    std::unique_ptr<grundlage::Form107> f;
    Zahlboxbefehl b;
    b.fenster = [&]() -> QWidget* {
        firmendatei_schreiben(
            QStringLiteral("[Mandant-FIRMA-Nummern]\r\nBeleg= 7654321\r\nKD= 7654321\r\n"
                           "Rechnung( 0)= 7654321\r\n"));
        f = std::make_unique<grundlage::Form107>();
        f->show();
        return f.get();
    };
    b.ausfuehren = [&](const Zahlbox& box) {
        element<QPushButton>(*f, box.name == QLatin1String("Text2") ? "befehl3" : "befehl1")->click();
    };
    // What the window took: a kind's range in its grid, the other numbers in the settings file.
    b.gespeichert = [&](const Zahlbox& box) -> std::optional<double> {
        const QString text =
            box.name == QLatin1String("Text2")
                ? element<QTableWidget>(*f, "gitter(0)")->item(0, 2)->text()
                : gespeichert(box.name == QLatin1String("Text1") ? QStringLiteral("Beleg") : QStringLiteral("KD"));
        const double wert = zahl_lesen(text);
        if (wert == marke) return std::nullopt;
        return wert;
    };
    // Read back as at the next start: OK stores a kind's range too (the other numbers as shown).
    b.neu_gelesen = [&](const Zahlbox& box) -> std::optional<double> {
        if (box.name == QLatin1String("Text2")) {
            for (const char* andere : {"Text1", "Text3"})
                element<QLineEdit>(*f, andere)->setText(QString::number(marke));
            element<QPushButton>(*f, "befehl1")->click();
        }
        nummern_lesen(Abschnittsvorsatz());
        return box.name == QLatin1String("Text1")   ? Nummernkreise.Beleg
               : box.name == QLatin1String("Text3") ? Nummernkreise.KD
                                                    : Nummernkreise.Rechnung[0];
    };
    const int32_t hoechstens = std::numeric_limits<int32_t>::max();
    grundlage::Form107 erstes;
    zahlboxen_durchgehen(
        &erstes,
        {ganzzahlbox(QStringLiteral("Text1"), 0, hoechstens), ganzzahlbox(QStringLiteral("Text2"), 0, hoechstens),
         ganzzahlbox(QStringLiteral("Text3"), 0, hoechstens)},
        b);
}

// The words of a running number the window refuses stand beside its box, whole and over
// nothing else, on each page, although the window places its widgets itself and the box of
// the invoice numbers stands at the bottom of its page.
TEST_F(Form107Test, DieWorteEinerNummerStehenNebenIhrerBox) {
    grundlage::Form107 f;
    f.show();
    auto* seiten = element<QTreeWidget>(f, "Outline1");
    for (int seite = 0; seite < seiten->topLevelItemCount(); ++seite) {
        SCOPED_TRACE(seite);
        seiten->setCurrentItem(seiten->topLevelItem(seite));
        zahlhinweise_decken_nichts(
            &f,
            [&](QLineEdit* box) {
                element<QPushButton>(f, box->objectName() == QLatin1String("Text2") ? "befehl3" : "befehl1")->click();
            },
            [](const QLineEdit* box) { return box->isVisible(); });
    }
    EXPECT_TRUE(f.isVisible());
}

TEST_F(Form107Test, OkSpeichertDieGeleseneZahl) {
    grundlage::Form107 f;
    element<QLineEdit>(f, "Text1")->setText(QStringLiteral(" 7 "));
    element<QLineEdit>(f, "Text3")->setText(QStringLiteral("12"));
    element<QPushButton>(f, "befehl1")->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // As read back: the leading blank is not part of the value.
    EXPECT_EQ(gespeichert(QStringLiteral("Beleg")), QStringLiteral("7"));
    EXPECT_EQ(gespeichert(QStringLiteral("KD")), QStringLiteral("12"));
    EXPECT_EQ(gespeichert(QStringLiteral("Rechnung( 9)")), QStringLiteral("309"));
}

// Another workstation sets the booking number and draws a document number of kind 9 while the
// window is open. OK stores only what was changed here, each against the number shown: the
// customer number; the booking number B set is refused in words naming the number stored, the
// typed number stays in its box, and B's document number is not put back. OK once more, after
// the words, stores the typed number over B's.
TEST_F(Form107Test, OkSpeichertNurGeaendertesUndWeistEineInzwischenGeaenderteNummerAb) {
    grundlage::Form107 f;
    f.show();
    ASSERT_TRUE(profil_schreiben_mehrere(
        firmendatei(),
        {{QStringLiteral("Mandant-FIRMA-Nummern"), QStringLiteral("Beleg"), QStringLiteral(" 8")},
         {QStringLiteral("Mandant-FIRMA-Nummern"), QStringLiteral("Rechnung( 9)"), QStringLiteral("310")}}));
    auto* seiten = element<QTreeWidget>(f, "Outline1");
    const auto tippen = [&](int seite, const char* box, const char* text) {
        seiten->setCurrentItem(seiten->topLevelItem(seite));
        zahl_tippen(element<QLineEdit>(f, box), QString::fromLatin1(text));
    };
    tippen(1, "Text1", "20");
    tippen(2, "Text3", "30");
    element<QPushButton>(f, "befehl1")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Die Nummer 'letzter Buchungsbeleg' ist geändert: ein anderer Benutzer hat 8 "
                             "gespeichert, nachdem sie hier gelesen wurde. Ihre Eingabe 20 wurde nicht gespeichert."));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(element<QLineEdit>(f, "Text1")->text(), QStringLiteral("20"));
    EXPECT_EQ(gespeichert(QStringLiteral("Beleg")), QStringLiteral("8"));
    EXPECT_EQ(gespeichert(QStringLiteral("KD")), QStringLiteral("30"));
    EXPECT_EQ(gespeichert(QStringLiteral("Rechnung( 9)")), QStringLiteral("310"));
    meldungen_.leeren();
    element<QPushButton>(f, "befehl1")->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(gespeichert(QStringLiteral("Beleg")), QStringLiteral("20"));
    EXPECT_EQ(gespeichert(QStringLiteral("Rechnung( 9)")), QStringLiteral("310"));
    EXPECT_EQ(Nummernkreise.Beleg, 20);
}

TEST_F(Form107Test, AendernUebernimmtInsGitterAbbrechenSpeichertNichts) {
    grundlage::Form107 f;
    auto* g = element<QTableWidget>(f, "gitter(0)");
    g->setCurrentCell(9, 1);
    EXPECT_EQ(element<QLineEdit>(f, "Text2")->text(), QStringLiteral("309"));
    EXPECT_EQ(element<QLabel>(f, "Panel3D1")->text(), QStringLiteral("ART9"));
    element<QLineEdit>(f, "Text2")->setText(QStringLiteral("410"));
    element<QPushButton>(f, "befehl3")->click();
    EXPECT_EQ(g->item(9, 2)->text(), QStringLiteral(" 410"));
    element<QPushButton>(f, "befehl2")->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(gespeichert(QStringLiteral("Rechnung( 9)")), QStringLiteral("309"));
    // The change was the window's own: the range in use stays the one stored.
    EXPECT_EQ(Nummernkreise.Rechnung[9], 309);
}

TEST_F(Form107Test, AendernOhneGewaehlteZeileGiltArtNull) {
    grundlage::Form107 f;
    element<QLineEdit>(f, "Text2")->setText(QStringLiteral("55"));
    element<QPushButton>(f, "befehl3")->click();
    EXPECT_EQ(element<QTableWidget>(f, "gitter(0)")->item(0, 2)->text(), QStringLiteral(" 55"));
}

TEST_F(Form107Test, DieSeitenDerGliederung) {
    grundlage::Form107 f;
    auto* o = element<QTreeWidget>(f, "Outline1");
    o->setCurrentItem(o->topLevelItem(1));
    EXPECT_TRUE(element<QWidget>(f, "Pic_Kenn(0)")->isHidden());
    EXPECT_FALSE(element<QWidget>(f, "Pic_Kenn(1)")->isHidden());
    EXPECT_TRUE(element<QPushButton>(f, "befehl3")->isHidden());
    o->setCurrentItem(o->topLevelItem(2));
    EXPECT_FALSE(element<QWidget>(f, "Pic_Kenn(2)")->isHidden());
    EXPECT_TRUE(element<QPushButton>(f, "befehl3")->isHidden());
    element<QLineEdit>(f, "Text3")->setText(QStringLiteral("20"));
    element<QPushButton>(f, "befehl1")->click();
    EXPECT_EQ(gespeichert(QStringLiteral("KD")), QStringLiteral("20"));
    EXPECT_EQ(gespeichert(QStringLiteral("Beleg")), QStringLiteral("5"));
    o->setCurrentItem(o->topLevelItem(0));
    EXPECT_FALSE(element<QPushButton>(f, "befehl3")->isHidden());
}

// A number too large, on a page not shown, is refused beside its box, its page brought forward.
TEST_F(Form107Test, EineZuGrosseNummerWirdAbgewiesen) {
    grundlage::Form107 f;
    f.show();
    element<QLineEdit>(f, "Text1")->setText(QStringLiteral("99999999999"));
    element<QPushButton>(f, "befehl1")->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(zahlbox_worte(element<QLineEdit>(f, "Text1")),
              QStringLiteral("Die Nummer ist eine ganze Zahl von 0 bis 2.147.483.647 ..."));
    EXPECT_FALSE(element<QWidget>(f, "Pic_Kenn(1)")->isHidden());
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(gespeichert(QStringLiteral("Beleg")), QStringLiteral("5"));
}

TEST_F(Form107Test, StatuszeileUeberDenKnoepfen) {
    grundlage::Form107 f;
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(element<QPushButton>(f, "befehl1"), &bewegung);
    EXPECT_EQ(status_, QStringLiteral("Die Werte werden gesichert ..."));
    EXPECT_EQ(hilfe_, QStringLiteral("Sichern"));
    QCoreApplication::sendEvent(element<QPushButton>(f, "befehl2"), &bewegung);
    EXPECT_EQ(status_, QStringLiteral("Das Modul wird geschlossen ..."));
    QCoreApplication::sendEvent(element<QPushButton>(f, "befehl3"), &bewegung);
    EXPECT_EQ(status_, Programmname + QLatin1Char(' ') + Programmversion);
}
