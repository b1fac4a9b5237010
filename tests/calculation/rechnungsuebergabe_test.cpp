// The invoice hand-over: the line of ZELVO_RU.DAT byte for byte, the window Form110 driven
// by its control names, errors that write nothing, and lines appended while the
// bookkeeping program takes the file or while the appender is killed.
#include "erwartung.h"
#include "kalkulationstest.h"
#include "zahlboxtabelle.h"
#include "zahlboxtest.h"
#include "steuerelemente.h"

#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/rechnungsuebergabe.h"
#include "calculation/documents/summenabgleich.h"
#include "calculation/windows/Form102.h"
#include "calculation/windows/Form110.h"
#include "calculation/windows/Form73.h"
#include "calculation/windows/form104.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/nummernkreise.h"
#include "foundation/rechnungsuebergabesatz.h"
#include "foundation/steuerarten.h"
#include "foundation/globale.h"
#include "foundation/windows/fenstergroesse.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/mauszeiger.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"
#include "platform/sperrdatei.h"
#include "platform/windows/zeigeranzeige.h"

#include <QAction>
#include <QCryptographicHash>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

#include <QPointer>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kalkulation;

namespace {

// Expected lines built by hand, column by column, apart from the writer.
QByteArray uebergabe_erwartet(const char* beleg, const char* datum, const char* soll, const char* haben,
                              const char* betrag15, char steuer, const char* t1, const char* t2, const char* t3) {
    const auto feld = [](const char* t, int breite) { return QByteArray(t).leftJustified(breite, ' ', true); };
    QByteArray z = feld(beleg, 9) + feld(datum, 5) + feld(soll, 5) + feld(haben, 5) + QByteArray(betrag15) +
                   QByteArray(1, steuer) + QByteArray("           0.00") + feld(t1, 40) + feld(t2, 40) + feld(t3, 40) +
                   "0";
    return z;
}

RechnungsuebergabeSatz uebergabe_satz(const QString& betrag, int steuer) {
    RechnungsuebergabeSatz s;
    s.Beleg = QStringLiteral("RE4711");
    s.Datum = QStringLiteral("05.03");
    s.Sollkonto = QStringLiteral("1400");
    s.Habenkonto = QStringLiteral("8400");
    s.Betrag = betrag;
    s.Steuerschluessel = steuer;
    s.Buchungstext = {QStringLiteral("Ausgangsrechnung RE4711"), QStringLiteral("Com.:Maier/P1"),
                      QStringLiteral("Bad")};
    return s;
}

class RechnungsuebergabeTest : public KalkulationsTest {
protected:
    void SetUp() override {
        KalkulationsTest::SetUp();
        Kalk_Zelvo = -1;
        Mandantenkontext.Jahresordner = mandantenordner() + QStringLiteral("2026/");
        QDir().mkpath(Mandantenkontext.Jahresordner);
        steuerarten_vorbelegen();
        for (int n = 1; n <= STEUERARTEN_MAX; ++n) Steuerarten[size_t(n)].Text1 = QStringLiteral("Steuer %1").arg(n);
        ASSERT_TRUE(steuerarten_speichern());
    }
    void TearDown() override {
        Kalk_Zelvo = 0;
        KalkulationsTest::TearDown();
    }
    QByteArray uebergabedatei() const { return datei_lesen(rechnungsuebergabe_pfad()); }
    // The next number of a kind as the client settings hold it.
    static QString gespeicherte_nummer(const QString& abschnitt, int art) {
        profil_puffer_leeren();
        return profil_lesen(mandantendatei_pfad(), abschnitt, rechnungsschluessel(art), QStringLiteral("?"));
    }
    // The document's kind and number, dated 14.12.2026, to the customer Maier with the
    // accounts 1400 and 8400.
    static void kopf_setzen(Dokumentartindex art, const QString& nummer) {
        Dokument.Dokumentart_Index = int16_t(art);
        Dokument.Kopf.Dokumentnummer = nummer;
        Dokument.Kopf.Datum = QDate(1899, 12, 30).daysTo(QDate(2026, 12, 14));
        Dokument.Kopf.Name = QStringLiteral("Maier");
        Dokument.Kopf.Forderungskonto = QStringLiteral("1400");
        Dokument.Kopf.Erloeskonto = QStringLiteral("8400");
    }
    // The invoice 2026021 so, with the lines given, priced.
    static void rechnung_anlegen(const std::vector<Dokumentzeile>& zeilen) {
        dokumentarten_vorbelegen();
        dokument_fuellen(zeilen);
        kopf_setzen(DA_RECHNUNG, QStringLiteral("2026021"));
        dokument_berechnen();
    }
    static Uebergabedokument rechnung_2026021() {
        return {DA_RECHNUNG, QStringLiteral("2026021"), double(QDate(1899, 12, 30).daysTo(QDate(2026, 12, 14)))};
    }
    // A note with its check: the first eight hex digits of the MD5 of what stands between its
    // state and the check.
    static QByteArray geprueft(const QByteArray& vermerk) {
        return vermerk + " #" +
               QCryptographicHash::hash(vermerk.mid(2), QCryptographicHash::Md5).toHex().left(8).toUpper();
    }
    // Its note as a hand-over today writes it, done ("E") or begun ("B"), with its check; without
    // a state (nor a check) as the notes of a record made before the mark existed.
    static QByteArray vermerk_von_heute(const char* stand = "E ", const QByteArray& nummer = "2026021") {
        const QByteArray vermerk =
            "5 " + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toLatin1() + " 14.12.2026 " + nummer;
        return *stand ? geprueft(stand + vermerk) : vermerk;
    }
    static QByteArray kennzeile() { return "ZELVO_RU.UEB 3\r\n"; }
    // The end of the question that offers to renew a record that cannot be read.
    inline static const QString erneuern_frage = QStringLiteral(
        "\rSoll das Verzeichnis jetzt erneuert werden ? Mit \"Nein\" bleibt es, wie es ist, und das Dokument wird "
        "trotzdem noch einmal übergeben; mit \"Abbrechen\" geschieht nichts.");
    // The hand-over window open now (after deferred deletions), or nullptr.
    static Form110* offene_uebergabe() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Form110* offen = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<Form110*>(w); f && f->isVisible()) offen = f;
        return offen;
    }
    // Closes the print dialog and the hand-over window.
    static void fenster_schliessen() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<Form102*>(w) || dynamic_cast<Form110*>(w)) w->close();
        offene_uebergabe();
    }
    // Prints the document and hands it over through the window beside the print dialog.
    void drucken_und_uebergeben() {
        druckausgabe_zeigen(nullptr);
        Form110* f = offene_uebergabe();
        ASSERT_NE(f, nullptr);
        meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
        f->befehl1->click();
        fenster_schliessen();
    }
    // Takes away whatever stands under a name: a file, a link, a socket, an empty folder.
    static void wegraeumen(const QString& pfad) {
        const QByteArray n = QFile::encodeName(pfad);
        if (::unlink(n.constData()) != 0) ::rmdir(n.constData());
    }
};

TEST_F(RechnungsuebergabeTest, ZeileHat176BytesUndDieSpaltenDesBuchhaltungsprogramms) {
    struct Fall {
        const char* betrag;
        int steuer;
        const char* betrag15;
        char ziffer;
    };
    // The amount as typed and as written; the tax key as chosen and as written.
    const Fall faelle[] = {{"1160.5", 3, "        1160.50", '3'},     {"", 0, "           0.00", '0'},
                           {"0.5", 1, "            .50", '1'},        {"-12.346", 9, "         -12.35", '9'},
                           {"  99.999x", -1, "         100.00", '0'}, {"7", 10, "           7.00", '0'}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.betrag);
        const QByteArray zeile =
            text_nach_ansi(uebergabezeile_bilden(uebergabe_satz(QString::fromLatin1(f.betrag), f.steuer)));
        EXPECT_EQ(zeile, uebergabe_erwartet("RE4711", "05.03", "1400", "8400", f.betrag15, f.ziffer,
                                            "Ausgangsrechnung RE4711", "Com.:Maier/P1", "Bad"));
        EXPECT_EQ(zeile.size(), 176);
    }
    // Fields longer than their columns are cut; the file gets the line and CR LF only.
    RechnungsuebergabeSatz lang = uebergabe_satz(QStringLiteral("1"), 2);
    lang.Beleg = QStringLiteral("1234567890AB");
    lang.Datum = QStringLiteral("05.03.26");
    lang.Buchungstext[1] = QString(45, QLatin1Char('x'));
    ASSERT_TRUE(rechnung_anhaengen(lang));
    ASSERT_TRUE(rechnung_anhaengen(lang));
    const QByteArray eine = uebergabe_erwartet("123456789", "05.03", "1400", "8400", "           1.00", '2',
                                               "Ausgangsrechnung RE4711", QByteArray(40, 'x').constData(), "Bad") +
                            "\r\n";
    EXPECT_EQ(uebergabedatei(), eine + eine);
}

TEST_F(RechnungsuebergabeTest, ZeilenumbruchOderFremdesZeichenErgibtKeineZweiteBuchung) {
    RechnungsuebergabeSatz s = uebergabe_satz(QStringLiteral("10"), 0);
    // A forged second booking in a text field, a euro sign, and a character outside 1252.
    s.Buchungstext[0] = QStringLiteral("Fliesen\r\nRE1    05.031400 8400 999999.00");
    s.Buchungstext[2] = QStringLiteral("5 € – ł\t");
    ASSERT_TRUE(rechnung_anhaengen(s));
    const QByteArray datei = uebergabedatei();
    ASSERT_EQ(datei.size(), 178);
    EXPECT_EQ(datei.count('\n'), 1);
    EXPECT_TRUE(datei.endsWith("0\r\n"));
    EXPECT_EQ(datei.mid(55, 40), QByteArray("Fliesen  RE1    05.031400 8400 999999.00"));
    EXPECT_EQ(datei.mid(135, 40), (QByteArray("5 \x80 \x96 ? ")).leftJustified(40, ' '));
}

TEST_F(RechnungsuebergabeTest, FensterIstAusDemDokumentVorbelegtUndSchreibtWasGetipptIst) {
    Dokument.Kopf.Dokumentnummer = QStringLiteral("RE-2026-00017");
    Dokument.Kopf.Datum = QDate(1899, 12, 30).daysTo(QDate(2026, 12, 14));
    Dokument.Kopf.Name = QStringLiteral("Maier");
    Dokument.Kopf.Projektnummer = QStringLiteral("P7");
    Dokument.Kopf.Objekt = QStringLiteral("  Bad OG  ");
    Dokument.Kopf.Forderungskonto = QStringLiteral("1400 ");
    Dokument.Kopf.Erloeskonto = QStringLiteral(" 8400");
    dokument_fuellen({position(2, 50, 1), zeile_der_art(ZA_SUMME)});
    Dokument.zeile(1).EP = 50;
    Bruttosumme = 777;  // left by an earlier computation: not taken
    QPointer<Form110> fenster = new Form110;
    Form110& f = *fenster;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Übergabe an Zelvora"));
    EXPECT_EQ(kind<QLineEdit>(f, "Text1")->text(), QStringLiteral("RE-2026-0"));
    EXPECT_EQ(kind<QLineEdit>(f, "Text2")->text(), QStringLiteral("14.12"));
    EXPECT_EQ(kind<QLineEdit>(f, "Text3")->text(), QStringLiteral(" 100.00"));
    EXPECT_EQ(kind<QLineEdit>(f, "Text4")->text(), QStringLiteral("Ausgangsrechnung RE-2026-00017"));
    EXPECT_EQ(kind<QLineEdit>(f, "Text5")->text(), QStringLiteral("Com.:Maier/P7"));
    EXPECT_EQ(kind<QLineEdit>(f, "Text6")->text(), QStringLiteral("Bad OG"));
    EXPECT_EQ(kind<QLineEdit>(f, "Text7")->text(), QStringLiteral("1400"));
    EXPECT_EQ(kind<QLineEdit>(f, "Text8")->text(), QStringLiteral("8400"));
    // Only the keys one digit can carry; none chosen.
    QListWidget* liste = kind<QListWidget>(f, "List1");
    ASSERT_EQ(liste->count(), 10);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("0-ohne"));
    EXPECT_EQ(liste->item(9)->text(), QStringLiteral("9-Steuer 9"));
    EXPECT_TRUE(liste->selectedItems().isEmpty());
    EXPECT_EQ(f.satz().Steuerschluessel, 0);

    // A comma typed in the amount becomes a point.
    QLineEdit* betrag = kind<QLineEdit>(f, "Text3");
    betrag->clear();
    zeichen_tippen(betrag, QStringLiteral("1160,5"));
    EXPECT_EQ(betrag->text(), QStringLiteral("1160.5"));
    liste->setCurrentRow(2);

    // No to the question: nothing written, the window stays.
    meldungen_.antworten({ANTWORT_NEIN});
    EXPECT_FALSE(f.rechnung_uebergeben());
    EXPECT_FALSE(QFile::exists(rechnungsuebergabe_pfad()));
    meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
    kind<QPushButton>(f, "befehl1")->click();
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Der Übertrag ist erfolgt !"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
    EXPECT_EQ(uebergabedatei(), uebergabe_erwartet("RE-2026-0", "14.12", "1400", "8400", "        1160.50", '2',
                                                   "Ausgangsrechnung RE-2026-00017", "Com.:Maier/P7", "Bad OG") +
                                    "\r\n");
}

// A credit note lowers the customer's debt: revenue on the debit side, the receivable on the
// credit side, the amount without its sign (whether its lines were typed with one or not) and
// the kind in the text; the line the bookkeeping posts is built so.
TEST_F(RechnungsuebergabeTest, GutschriftGehtMitVertauschtenKontenUndOhneVorzeichenUeber) {
    dokumentarten_vorbelegen();
    for (const double preis : {-50.0, 50.0}) {
        SCOPED_TRACE(preis);
        dokument_fuellen({position(1, 50, 1)});
        Dokument.zeile(1).EP = preis;
        kopf_setzen(DA_GUTSCHRIFT, QStringLiteral("G-17"));
        std::unique_ptr<Form110> f(new Form110);
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_EQ(f->Text7->text(), QStringLiteral("8400"));
        EXPECT_EQ(f->Text8->text(), QStringLiteral("1400"));
        EXPECT_EQ(f->Text3->text(), QStringLiteral(" 50.00"));
        EXPECT_EQ(f->Text4->text(), QStringLiteral("GUTSCHRIFT G-17"));
        meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
        ASSERT_TRUE(f->rechnung_uebergeben());
        EXPECT_EQ(uebergabedatei(), uebergabe_erwartet("G-17", "14.12", "8400", "1400", "          50.00", '0',
                                                       "GUTSCHRIFT G-17", "Com.:Maier/", "") +
                                        "\r\n");
        ASSERT_TRUE(QFile::remove(rechnungsuebergabe_pfad()));
    }
}

// The hand-over file as the window writes it for three documents, compared with its expected
// file byte for byte: an invoice to a customer with umlauts and a euro sign in its texts and
// the tax key 2, a credit note (accounts swapped, the amount without its sign, no tax key), and
// the widest amount its columns hold, typed by the user, with the last tax key. The import's
// reading gives back every field as the window showed it.
TEST_F(RechnungsuebergabeTest, UebergabedateiWieErwartetUndVomImportGelesen) {
    dokumentarten_vorbelegen();
    const auto uebergeben = [this](Dokumentartindex art, const char* nummer, int tag, const char* name,
                                   const char* objekt, double preis, const QString& getippt, int steuerzeile) {
        dokument_fuellen({position(3, 1, 1)});
        Dokument.zeile(1).EP = preis;
        Dokument.Dokumentart_Index = int16_t(art);
        Dokument.Kopf.Dokumentnummer = QString::fromUtf8(nummer);
        Dokument.Kopf.Datum = QDate(1899, 12, 30).daysTo(QDate(2026, 12, tag));
        Dokument.Kopf.Name = QString::fromUtf8(name);
        Dokument.Kopf.Projektnummer = QStringLiteral("P7");
        Dokument.Kopf.Objekt = QString::fromUtf8(objekt);
        Dokument.Kopf.Forderungskonto = QStringLiteral("1400");
        Dokument.Kopf.Erloeskonto = QStringLiteral("8400");
        std::unique_ptr<Form110> f(new Form110);
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        if (!getippt.isEmpty()) {
            f->Text3->clear();
            zeichen_tippen(f->Text3, getippt);
        }
        if (steuerzeile >= 0) f->List1->setCurrentRow(steuerzeile);
        meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
        kind<QPushButton>(*f, "befehl1")->click();
        EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Der Übertrag ist erfolgt !"));
    };
    uebergeben(DA_RECHNUNG, "RE2026017", 14, "Jürgen Müller-Lüdenscheidt", "Bäder im Erdgeschoß, Öltank 5 €", 385.5, {},
               2);
    uebergeben(DA_GUTSCHRIFT, "G-17", 15, "Schäfer", "Rückgabe", -49.9, {}, -1);
    uebergeben(DA_RECHNUNG, "RE2026018", 16, "Groß", "Halle", 10, QStringLiteral("99999999999,99"), 9);
    EXPECT_TRUE(wie_erwartet(uebergabedatei(), QStringLiteral("uebergabe/ZELVO_RU.DAT")));

    QStringList zeilen;
    ASSERT_TRUE(textdatei_lesen(rechnungsuebergabe_pfad(), zeilen));
    struct Gelesen {
        const char *beleg, *datum, *soll, *haben;
        double betrag;
        int steuer;
        const char *text1, *text2, *text3;
    };
    const Gelesen erwartet[] = {
        {"RE2026017", "14.12", "1400", "8400", 1156.5, 2, "Ausgangsrechnung RE2026017",
         "Com.:Jürgen Müller-Lüdenscheidt/P7", "Bäder im Erdgeschoß, Öltank 5 €"},
        {"G-17", "15.12", "8400", "1400", 149.7, 0, "GUTSCHRIFT G-17", "Com.:Schäfer/P7", "Rückgabe"},
        {"RE2026018", "16.12", "1400", "8400", 99999999999.99, 9, "Ausgangsrechnung RE2026018", "Com.:Groß/P7",
         "Halle"},
    };
    ASSERT_EQ(zeilen.size(), std::size(erwartet));
    for (size_t i = 0; i < std::size(erwartet); ++i) {
        SCOPED_TRACE(i);
        const Gelesen& e = erwartet[i];
        const Uebergabezeile z = uebergabezeile_lesen(zeilen[qsizetype(i)]);
        EXPECT_EQ(z.Laenge, UEBERGABEZEILE_LAENGE);
        EXPECT_EQ(z.satz.Beleg.trimmed(), QString::fromUtf8(e.beleg));
        EXPECT_EQ(z.satz.Datum, QString::fromUtf8(e.datum));
        EXPECT_EQ(z.Tag, 14 + int(i));
        EXPECT_EQ(z.Monat, 12);
        EXPECT_EQ(z.satz.Sollkonto.trimmed(), QString::fromUtf8(e.soll));
        EXPECT_EQ(z.satz.Habenkonto.trimmed(), QString::fromUtf8(e.haben));
        ASSERT_TRUE(z.Betrag.has_value());
        EXPECT_DOUBLE_EQ(*z.Betrag, e.betrag);
        EXPECT_EQ(z.satz.Steuerschluessel, e.steuer);
        EXPECT_EQ(z.satz.Buchungstext[0].trimmed(), QString::fromUtf8(e.text1));
        EXPECT_EQ(z.satz.Buchungstext[1].trimmed(), QString::fromUtf8(e.text2));
        EXPECT_EQ(z.satz.Buchungstext[2].trimmed(), QString::fromUtf8(e.text3));
        EXPECT_EQ(z.Splittkennung, 0);
    }
}

// An invoice handed over is named when it is printed again, with the day it was handed over;
// the hand-over opens again, and can append a second line, only when the user asks for it.
TEST_F(RechnungsuebergabeTest, EinZweiterDruckEinerUebergebenenRechnungFragtErst) {
    dokumentarten_vorbelegen();
    dokument_fuellen({position(2, 50, 1)});
    Dokument.zeile(1).EP = 50;
    Dokument.Dokumentart_Index = DA_RECHNUNG;
    Dokument.Kopf.Dokumentnummer = QStringLiteral(" 2026017");
    const auto schliessen = [] { fenster_schliessen(); };

    ASSERT_NO_FATAL_FAILURE(drucken_und_uebergeben());
    const QByteArray uebergeben = uebergabedatei();
    ASSERT_EQ(uebergeben.size(), 178);

    // Printed again: said, and with the default answer nothing opens and nothing is appended.
    meldungen_.leeren();
    druckausgabe_zeigen(nullptr);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    const GezeigteMeldung& m = meldungen_.meldungen()[0];
    EXPECT_EQ(m.text,
              QStringLiteral("RECHNUNG 2026017 wurde am ") +
                  QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) +
                  QStringLiteral(" schon an Zelvora übergeben.\rSoll das Dokument noch einmal übergeben werden ?"));
    EXPECT_EQ(m.titel, QStringLiteral("Übergabe an Zelvora"));
    EXPECT_EQ(standardantwort(m.stil), ANTWORT_NEIN);
    EXPECT_EQ(offene_uebergabe(), nullptr);
    schliessen();
    EXPECT_EQ(uebergabedatei(), uebergeben);

    // Asked for again: the window, and a second line.
    meldungen_.antworten({ANTWORT_JA});
    ASSERT_NO_FATAL_FAILURE(drucken_und_uebergeben());
    EXPECT_EQ(uebergabedatei(), uebergeben + uebergeben);

    // Another invoice, the same number under another kind, and the number used again on
    // another day were never handed over.
    struct Anderes {
        Dokumentartindex art;
        const char* nummer;
        int tage_spaeter;
    };
    const double datum = Dokument.Kopf.Datum;
    for (const Anderes& a : {Anderes{DA_RECHNUNG, " 2026018", 0}, Anderes{DA_GUTSCHRIFT, " 2026017", 0},
                             Anderes{DA_RECHNUNG, " 2026017", 365}}) {
        SCOPED_TRACE(a.nummer);
        Dokument.Dokumentart_Index = int16_t(a.art);
        Dokument.Kopf.Dokumentnummer = QString::fromLatin1(a.nummer);
        Dokument.Kopf.Datum = datum + a.tage_spaeter;
        meldungen_.leeren();
        fibu_uebergabe_zeigen();
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        EXPECT_NE(offene_uebergabe(), nullptr);
        schliessen();
    }
}

// A number with a character the hand-over cannot carry (outside code page 1252, an emoji, a
// tab) reaches the hand-over all the same where the document holds it from elsewhere: taken
// before the header dialog said so, or from a document file. Its note and its line hold the
// number as the hand-over file carries it ("?" for each character outside the code page, a
// blank for a tab), and the note is found by it: printed again as it stands, after its file
// was stored and read back (which gives "?" for what the code page lacks), or with a note an
// earlier version wrote, the document is asked about (No the default) and never handed over
// again without a word.
TEST_F(RechnungsuebergabeTest, NummernMitFremdenZeichenWerdenBeimZweitenDruckGefragt) {
    struct Fall {
        const char* name;
        QString nummer;
        QByteArray beleg;  // the number as the note and the line hold it
        QString geladen;   // the number as the document file gives it back
    };
    const Fall faelle[] = {
        {"Omega", QStringLiteral("RΩ-702"), "R?-702", QStringLiteral("R?-702")},
        {"Emoji", QStringLiteral("R😀-702"), "R\?\?-702", QStringLiteral("R\?\?-702")},
        {"Tabulator", QStringLiteral("R\t702"), "R 702", QStringLiteral("R\t702")},
    };
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // Printed: asked about with the day it went over, and with No nothing opens or is appended.
    const auto zweiter_druck_fragt = [this, &heute](const QByteArray& vorher) {
        meldungen_.leeren();
        druckausgabe_zeigen(nullptr);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const GezeigteMeldung& m = meldungen_.meldungen()[0];
        EXPECT_EQ(m.text, dokument_bezeichnung(DA_RECHNUNG, Dokument.Kopf.Dokumentnummer) +
                              QStringLiteral(" wurde am ") + heute +
                              QStringLiteral(" schon an Zelvora übergeben.\rSoll das Dokument noch einmal übergeben "
                                             "werden ?"));
        EXPECT_EQ(standardantwort(m.stil), ANTWORT_NEIN);
        EXPECT_EQ(offene_uebergabe(), nullptr);
        fenster_schliessen();
        EXPECT_EQ(uebergabedatei(), vorher);
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const QString& p : {rechnungsuebergabe_pfad(), uebergabevermerk_pfad()}) QFile::remove(p);
        rechnung_anlegen({position(2, 50, 1)});
        Dokument.Kopf.Dokumentnummer = f.nummer;
        ASSERT_NO_FATAL_FAILURE(drucken_und_uebergeben());
        const QByteArray uebergeben = uebergabedatei();
        ASSERT_EQ(uebergeben.size(), 178);
        EXPECT_EQ(uebergeben.left(9), f.beleg.leftJustified(9, ' '));
        EXPECT_EQ(datei_lesen(uebergabevermerk_pfad()), kennzeile() + vermerk_von_heute("E ", f.beleg) + "\r\n");
        ASSERT_NO_FATAL_FAILURE(zweiter_druck_fragt(uebergeben));

        QString name = mandantenordner() + QStringLiteral("R702");
        ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
        dokument_leeren(Dokument);
        ASSERT_TRUE(dokumentdatei_lesen(name));
        EXPECT_EQ(Dokument.Kopf.Dokumentnummer, f.geladen);
        ASSERT_NO_FATAL_FAILURE(zweiter_druck_fragt(uebergeben));

        // A record an earlier version wrote, with the number as the code page turned it.
        QFile::remove(rechnungsuebergabe_pfad());
        QFile vermerke(uebergabevermerk_pfad());
        ASSERT_TRUE(vermerke.open(QIODevice::WriteOnly | QIODevice::Truncate));
        vermerke.write(vermerk_von_heute("").replace("2026021", text_nach_ansi(f.nummer)) + "\r\n");
        vermerke.close();
        Dokument.Kopf.Dokumentnummer = f.nummer;
        ASSERT_NO_FATAL_FAILURE(zweiter_druck_fragt(QByteArray()));
    }
}

// A number longer than the Beleg's 9 columns beside a line still waiting with its first 9
// ("RE2026-012" beside "RE2026-01"): the window says what the bookkeeping receives of it, and
// the question before a second line with that Beleg names the cut and says that the lines
// cannot be told apart, instead of claiming that the document would be booked twice; No
// appends nothing, and Yes with another Beleg typed appends the line with it. The other way round
// ("RE2026-01" beside a line whose Beleg fills its columns) is not claimed either.
TEST_F(RechnungsuebergabeTest, LangeNummerNebenWartenderZeileIhresAnfangsIstNichtDieselbe) {
    rechnung_anlegen({position(2, 50, 1)});
    Dokument.Kopf.Dokumentnummer = QStringLiteral("RE2026-01");
    ASSERT_NO_FATAL_FAILURE(drucken_und_uebergeben());
    const QByteArray erste = uebergabedatei();
    ASSERT_EQ(erste.size(), 178);
    const QString betrag = QString::fromLatin1(erste.mid(24, 15)).trimmed();

    Dokument.Kopf.Dokumentnummer = QStringLiteral("RE2026-012");
    meldungen_.leeren();
    druckausgabe_zeigen(nullptr);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());  // its notes tell the two numbers apart
    Form110* w = offene_uebergabe();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("RE2026-01"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("Ausgangsrechnung RE2026-012"));
    const auto* hinweis = w->findChild<QLabel*>(QStringLiteral("beleg_hinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_EQ(hinweis->text(),
              QStringLiteral("Die Dokumentnummer \"RE2026-012\" hat mehr als 9 Zeichen: die Buchhaltung "
                             "erhält nur den Beleg \"RE2026-01\"."));
    // The waiting line as the question shows it, with its first text.
    const auto wartende_zeile = [&betrag](const QString& text1) {
        return QStringLiteral("In ") + rechnungsuebergabe_pfad() +
               QStringLiteral(
                   " steht in Zeile 1 schon eine Buchungszeile mit dem Beleg \"RE2026-01\":\r"
                   "Datum:14.12, Buchung: 1400/8400  ") +
               betrag + QLatin1Char('\r') + text1 + QLatin1Char('\r');
    };
    const QString kopf = wartende_zeile(QStringLiteral("Ausgangsrechnung RE2026-01"));
    meldungen_.leeren();
    w->befehl1->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    GezeigteMeldung m = meldungen_.meldungen()[0];
    const QString abgeschnitten = QStringLiteral(
        "Die Buchungszeile nimmt vom Beleg nur 9 Zeichen auf: von der Dokumentnummer \"RE2026-012\" erhält die "
        "Buchhaltung \"RE2026-01\".\rOb diese Zeile von RECHNUNG RE2026-012 stammt oder von einem anderen Dokument "
        "mit demselben Beleg, ist in der Übergabedatei nicht zu erkennen.\r");
    const QString frage = QStringLiteral("Soll das Dokument trotzdem übergeben werden ?");
    EXPECT_EQ(m.text, kopf + abgeschnitten +
                          QStringLiteral("In der Buchhaltung trügen beide Buchungen den Beleg \"RE2026-01\"; mit einem "
                                         "anderen Beleg im Feld \"Beleg\" bleiben sie dort zu unterscheiden.\r") +
                          frage);
    EXPECT_FALSE(m.text.contains(QStringLiteral("zweimal")));
    EXPECT_EQ(m.titel, QStringLiteral("Übernahme"));
    EXPECT_EQ(standardantwort(m.stil), ANTWORT_NEIN);
    EXPECT_EQ(offene_uebergabe(), w);
    EXPECT_EQ(uebergabedatei(), erste);

    // Another Beleg: the books tell the two apart; whether the waiting line is this document's
    // is still not known, and asked so.
    w->Text1->clear();
    zeichen_tippen(w->Text1, QStringLiteral("RE26-012"));
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
    w->befehl1->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].text, kopf + abgeschnitten + frage);
    const QByteArray zweite = uebergabe_erwartet("RE26-012", "14.12", "1400", "8400", erste.mid(24, 15).constData(),
                                                 '0', "Ausgangsrechnung RE2026-012", "Com.:Maier/", "") +
                              "\r\n";
    EXPECT_EQ(uebergabedatei(), erste + zweite);
    fenster_schliessen();

    // "RE2026-01" again, beside its Beleg, which fills the columns a longer number is cut to.
    QFile::remove(rechnungsuebergabe_pfad());
    QFile lang(rechnungsuebergabe_pfad());
    ASSERT_TRUE(lang.open(QIODevice::WriteOnly));
    lang.write(erste.left(55) + QByteArray("Ausgangsrechnung RE2026-019").leftJustified(40, ' ') + erste.mid(95));
    lang.close();
    Dokument.Kopf.Dokumentnummer = QStringLiteral("RE2026-01");
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    druckausgabe_zeigen(nullptr);
    w = offene_uebergabe();
    ASSERT_NE(w, nullptr);
    const auto* ohne_hinweis = w->findChild<QLabel*>(QStringLiteral("beleg_hinweis"));
    ASSERT_NE(ohne_hinweis, nullptr);
    EXPECT_FALSE(ohne_hinweis->isVisible());
    meldungen_.leeren();
    w->befehl1->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    m = meldungen_.meldungen()[0];
    EXPECT_TRUE(m.text.startsWith(wartende_zeile(QStringLiteral("Ausgangsrechnung RE2026-019")) +
                                  QStringLiteral("Der Beleg füllt alle 9 Zeichen der Buchungszeile: von einer längeren "
                                                 "Dokumentnummer stehen dort ebenso nur die ersten 9.\rOb diese Zeile "
                                                 "von RECHNUNG RE2026-01 stammt")))
        << m.text.toStdString();
    EXPECT_FALSE(m.text.contains(QStringLiteral("zweimal")));
    EXPECT_EQ(standardantwort(m.stil), ANTWORT_NEIN);
    fenster_schliessen();
}

// A number longer than the Beleg typed in the header dialog for an invoice or a credit note
// while the hand-over is on: said with what the bookkeeping will receive; No keeps the dialog
// open with the part the line loses marked, Yes takes the number (without the blanks around
// it). Without the hand-over, for another kind, or for a number the Beleg holds whole, nothing
// is said.
TEST_F(RechnungsuebergabeTest, KopfdialogSagtWasDieBuchhaltungVonEinerLangenNummerErhaelt) {
    struct Fall {
        const char* name;
        int16_t zelvo;
        Dokumentartindex art;
        const char* nummer;
        bool gesagt;
    };
    const Fall faelle[] = {
        {"Rechnung", -1, DA_RECHNUNG, "RE2026-012", true},
        {"Gutschrift", -1, DA_GUTSCHRIFT, " GU-2026-0007 ", true},
        {"neun Zeichen", -1, DA_RECHNUNG, "RE2026-01", false},
        {"Angebot", -1, DA_ANGEBOT, "AN2026-012", false},
        {"Übergabe aus", 0, DA_RECHNUNG, "RE2026-012", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Kalk_Zelvo = f.zelvo;
        Dokument.Dokumentart_Index = int16_t(f.art);
        Dokument.Kopf.Dokumentnummer = QStringLiteral("7");
        const QString nummer = QString::fromUtf8(f.nummer).trimmed();
        form104 d;
        d.Text5->clear();
        zeichen_tippen(d.Text5, QString::fromUtf8(f.nummer));
        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_NEIN});
        if (!f.gesagt) {
            EXPECT_TRUE(d.uebernehmen());
            EXPECT_TRUE(meldungen_.meldungen().isEmpty());
            EXPECT_EQ(Dokument.Kopf.Dokumentnummer, nummer);
            continue;
        }
        EXPECT_FALSE(d.uebernehmen());
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const GezeigteMeldung& m = meldungen_.meldungen()[0];
        EXPECT_EQ(m.text, QStringLiteral("Die Dokumentnummer \"%1\" hat %2 Zeichen, die Buchungszeile der Übergabe an "
                                         "Zelvora nimmt nur 9 auf: die Buchhaltung erhält den Beleg \"%3\".\rSoll "
                                         "die Nummer so übernommen werden ?")
                              .arg(nummer, QString::number(nummer.size()), nummer.left(9)));
        EXPECT_EQ(m.titel, QStringLiteral("Dokumentnummer"));
        EXPECT_EQ(standardantwort(m.stil), ANTWORT_JA);
        EXPECT_EQ(Dokument.Kopf.Dokumentnummer, QStringLiteral("7"));
        EXPECT_EQ(d.Text5->selectedText(), nummer.mid(9));
        meldungen_.antworten({ANTWORT_JA});
        EXPECT_TRUE(d.uebernehmen());
        EXPECT_EQ(Dokument.Kopf.Dokumentnummer, nummer);
    }
}

// A number is stored as typed, without blanks around it, and a proposed one without the blank
// of a number text: "1002" typed over the proposal of the invoices, and the proposal "1" of the
// credit notes taken as it stands, are stored and handed over so, in the Beleg and in the
// booking text. A number an earlier version stored with its blank (" 1002") is still found:
// its note, and its line waiting in the hand-over file.
TEST_F(RechnungsuebergabeTest, NummernOhneLeerzeichenGespeichertUndUebergeben) {
    dokumentarten_vorbelegen();
    const QString nummern = Abschnittsvorsatz() + QStringLiteral("Nummern");
    ASSERT_TRUE(
        profil_schreiben(mandantendatei_pfad(), nummern, rechnungsschluessel(DA_RECHNUNG), QStringLiteral("1002")));
    ASSERT_TRUE(
        profil_schreiben(mandantendatei_pfad(), nummern, rechnungsschluessel(DA_GUTSCHRIFT), QStringLiteral("1")));
    struct Fall {
        Dokumentartindex art;
        const char* getippt;  // over the proposal; nullptr: the proposal taken
        const char *nummer, *soll, *haben, *text1;
    };
    const Fall faelle[] = {{DA_RECHNUNG, "1002", "1002", "1400", "8400", "Ausgangsrechnung 1002"},
                           {DA_GUTSCHRIFT, nullptr, "1", "8400", "1400", "GUTSCHRIFT 1"}};
    QByteArray erwartet;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nummer);
        dokument_fuellen({position(2, 50, 1)});
        kopf_setzen(DA_ANGEBOT, QString());
        {
            form104 d;
            d.Combo1->setCurrentIndex(f.art);
            emit d.Combo1->activated(f.art);
            EXPECT_EQ(d.Text5->text(), QString::fromLatin1(f.nummer));
            if (f.getippt) {
                d.Text5->selectAll();
                zeichen_tippen(d.Text5, QString::fromLatin1(f.getippt));
            }
            ASSERT_TRUE(d.uebernehmen());
        }
        EXPECT_EQ(Dokument.Kopf.Dokumentnummer, QString::fromLatin1(f.nummer));
        meldungen_.leeren();
        fibu_uebergabe_zeigen();
        Form110* w = offene_uebergabe();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Text1->text(), QString::fromLatin1(f.nummer));
        EXPECT_EQ(w->Text4->text(), QString::fromLatin1(f.text1));
        meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
        w->befehl1->click();
        erwartet +=
            uebergabe_erwartet(f.nummer, "14.12", f.soll, f.haben, "         100.00", '0', f.text1, "Com.:Maier/", "") +
            "\r\n";
        EXPECT_EQ(uebergabedatei(), erwartet);
        fenster_schliessen();
    }
    EXPECT_EQ(gespeicherte_nummer(nummern, DA_RECHNUNG), QStringLiteral("1003"));

    // The invoice as an earlier version stored it: handed over, and its line still waiting.
    dokument_fuellen({position(2, 50, 1)});
    kopf_setzen(DA_RECHNUNG, QStringLiteral(" 1002"));
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    fibu_uebergabe_zeigen();
    ASSERT_GE(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("RECHNUNG 1002 wurde am ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) +
                  QStringLiteral(" schon an Zelvora übergeben.\rSoll das Dokument noch einmal übergeben werden ?"));
    Form110* w = offene_uebergabe();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("1002"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("Ausgangsrechnung 1002"));
    meldungen_.leeren();
    w->befehl1->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(
        QStringLiteral("In ") + rechnungsuebergabe_pfad() +
        QStringLiteral(" steht in Zeile 1 schon eine Buchungszeile mit dem Beleg \"1002\":")));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.endsWith(
        QStringLiteral("\rNoch einmal übergeben, wird RECHNUNG 1002 zweimal gebucht.\rSoll das Dokument trotzdem "
                       "noch einmal übergeben werden ?")));
    EXPECT_EQ(uebergabedatei(), erwartet);
    fenster_schliessen();
}

// Each kind of document numbers from 1: the credit note 1 handed over beside the invoice 1 whose
// line still waits with the same Beleg "1" is another document and goes over without the question
// of a second posting. Its own line, waiting, is named before it goes over again (No the default,
// nothing appended); the invoice is asked about by its own line. The state of the bookkeeping
// shown for each document read names its own waiting line too.
TEST_F(RechnungsuebergabeTest, GutschriftNebenWartenderRechnungDerselbenNummerIstEinAnderesDokument) {
    dokumentarten_vorbelegen();
    dokument_fuellen({position(2, 50, 1)});
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const auto fenster = [this](Dokumentartindex art, std::initializer_list<int> antworten) {
        kopf_setzen(art, QStringLiteral("1"));
        meldungen_.leeren();
        meldungen_.antworten(antworten);
        fibu_uebergabe_zeigen();
        return offene_uebergabe();
    };
    const auto texte = [this] {
        QStringList t;
        for (const GezeigteMeldung& m : meldungen_.meldungen()) t << m.text;
        return t;
    };
    const QStringList ohne_frage = {QStringLiteral("Wollen Sie diese Rechnung in den Zelvora übernehmen ?"),
                                    QStringLiteral("Der Übertrag ist erfolgt !")};
    for (const Dokumentartindex art : {DA_RECHNUNG, DA_GUTSCHRIFT}) {
        SCOPED_TRACE(int(art));
        Form110* w = fenster(art, {});
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
        w->befehl1->click();
        EXPECT_EQ(texte(), ohne_frage);
        fenster_schliessen();
    }
    const QByteArray zwei = uebergabedatei();
    ASSERT_EQ(zwei.size(), 2 * 178);
    EXPECT_EQ(zwei.mid(178, 9), QByteArray("1        "));
    EXPECT_EQ(zwei.mid(178 + 55, 12), QByteArray("GUTSCHRIFT 1"));

    struct Wieder {
        Dokumentartindex art;
        const char *zeile, *text;
    };
    for (const Wieder& f : {Wieder{DA_GUTSCHRIFT, "2", "GUTSCHRIFT 1"}, Wieder{DA_RECHNUNG, "1", "RECHNUNG 1"}}) {
        SCOPED_TRACE(f.text);
        Form110* w = fenster(f.art, {ANTWORT_JA});
        const Buchhaltungsstand stand = buchhaltungsstand(Dokument);
        ASSERT_TRUE(stand.wartend);
        EXPECT_EQ(stand.wartend->Zeilennummer, QByteArray(f.zeile).toInt());
        ASSERT_EQ(texte(), QStringList{QString::fromLatin1(f.text) + QStringLiteral(" wurde am ") + heute +
                                       QStringLiteral(" schon an Zelvora übergeben.\rSoll das Dokument noch einmal "
                                                      "übergeben werden ?")});
        ASSERT_NE(w, nullptr);
        meldungen_.leeren();
        w->befehl1->click();
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const GezeigteMeldung& m = meldungen_.meldungen()[0];
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("In ") + rechnungsuebergabe_pfad() +
                                      QStringLiteral(" steht in Zeile ") + QString::fromLatin1(f.zeile) +
                                      QStringLiteral(" schon eine Buchungszeile mit dem Beleg \"1\":")))
            << m.text.toStdString();
        EXPECT_TRUE(m.text.endsWith(QStringLiteral("\rNoch einmal übergeben, wird ") + QString::fromLatin1(f.text) +
                                    QStringLiteral(" zweimal gebucht.\rSoll das Dokument trotzdem noch einmal "
                                                   "übergeben werden ?")))
            << m.text.toStdString();
        EXPECT_EQ(standardantwort(m.stil), ANTWORT_NEIN);
        EXPECT_EQ(uebergabedatei(), zwei);
        fenster_schliessen();
    }
}

// The search of a hand-over file of many lines for a line with the document's Beleg shows the
// busy pointer while it reads, from the first block of the file to its last, and the question
// after it comes with the normal pointer again.
TEST_F(RechnungsuebergabeTest, SucheInDerUebergabedateiZeigtDieSanduhr) {
    rechnung_anlegen({position(2, 50, 1)});
    // Lines of other documents, a few blocks of the read.
    QByteArray andere;
    RechnungsuebergabeSatz s = uebergabe_satz(QStringLiteral("10"), 0);
    for (int i = 0; i < 2000; ++i) {
        s.Beleg = QStringLiteral("A%1").arg(i);
        andere += text_nach_ansi(uebergabezeile_bilden(s)) + "\r\n";
    }
    QFile datei(rechnungsuebergabe_pfad());
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(andere);
    datei.close();
    plattform::zeigeranzeige_einrichten();
    const auto zurueck = qScopeGuard([] {
        lesepruefpunkt() = {};
        mauszeigeranzeige_setzen({});
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    });
    int bloecke = 0, ohne_sanduhr = 0, nach_frage = 0;
    lesepruefpunkt() = [&](const QString& pfad) {
        if (QFileInfo(pfad).fileName() != QLatin1String("ZELVO_RU.DAT")) return;
        ++bloecke;
        const QCursor* zeiger = QApplication::overrideCursor();
        if (!zeiger || zeiger->shape() != Qt::WaitCursor) ++ohne_sanduhr;
        if (!meldungen_.meldungen().isEmpty()) ++nach_frage;
    };
    std::unique_ptr<Form110> f(new Form110);
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_NEIN});
    f->befehl1->click();
    EXPECT_GE(bloecke, 5);
    EXPECT_EQ(ohne_sanduhr, 0);
    EXPECT_EQ(nach_frage, 0);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Wollen Sie diese Rechnung in den Zelvora übernehmen ?"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(mauszeiger_aktuell(), ZEIGER_STANDARD);
    EXPECT_EQ(uebergabedatei(), andere);
}

// A FIFO under the name of the record of handed-over documents or of the hand-over file is
// never waited on: the print asks as for a record that cannot be read, naming the file, the
// hand-over asks whether to go on without knowing the lines the hand-over file holds, and
// the hand-over asked for says by the file's name that it cannot be made; the window stays,
// and the FIFO is left as it is.
TEST_F(RechnungsuebergabeTest, KeineGewoehnlicheDateiWirdGesagtStattAbgewartet) {
    rechnung_anlegen({position(2, 50, 1)});
    for (const QString& fifo : {uebergabevermerk_pfad(), rechnungsuebergabe_pfad()}) {
        SCOPED_TRACE(fifo.toStdString());
        for (const QString& p : {uebergabevermerk_pfad(), rechnungsuebergabe_pfad()}) wegraeumen(p);
        fifo_anlegen(fifo);
        const bool vermerke = fifo == uebergabevermerk_pfad();
        meldungen_.leeren();
        if (vermerke) meldungen_.antworten({ANTWORT_JA});
        EXPECT_TRUE(ohne_warten({fifo}, [] { druckausgabe_zeigen(nullptr); }));
        ASSERT_EQ(meldungen_.meldungen().size(), vermerke ? 1 : 0);
        if (vermerke)
            EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral(":\r") + keine_datei_text(fifo) +
                                                                QStringLiteral("\rOb RECHNUNG 2026021")))
                << meldungen_.meldungen()[0].text.toStdString();
        Form110* w = offene_uebergabe();
        ASSERT_NE(w, nullptr);
        meldungen_.antworten_verwerfen();
        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
        EXPECT_TRUE(ohne_warten({fifo}, [w] { w->befehl1->click(); }));
        ASSERT_EQ(meldungen_.meldungen().size(), 2);
        // Whether a line of the invoice stands in a hand-over file that cannot be read is not
        // known: asked, No the default.
        if (!vermerke) {
            const GezeigteMeldung& frage = meldungen_.meldungen()[0];
            EXPECT_EQ(frage.text, QStringLiteral("Ob eine Buchungszeile von RECHNUNG 2026021 schon in ") + fifo +
                                      QStringLiteral(" steht, kann nicht geprüft werden:\r") + keine_datei_text(fifo) +
                                      QStringLiteral("\rSoll das Dokument trotzdem übergeben werden ?"));
            EXPECT_EQ(standardantwort(frage.stil), ANTWORT_NEIN);
        }
        const QString gesagt = meldungen_.meldungen().last().text;
        EXPECT_TRUE(gesagt.startsWith(QStringLiteral("Die Rechnung konnte nicht übergeben werden !\r")))
            << gesagt.toStdString();
        EXPECT_TRUE(gesagt.contains(keine_datei_text(fifo))) << gesagt.toStdString();
        EXPECT_EQ(offene_uebergabe(), w);
        fenster_schliessen();
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
}

TEST_F(RechnungsuebergabeTest, OhneMwStZeileIstBruttoDasNetto) {
    dokument_fuellen({position(3, 10, 1)});
    Dokument.zeile(1).EP = 10;
    Bruttosumme = 500;
    auto* f = new Form110;
    EXPECT_EQ(kind<QLineEdit>(*f, "Text3")->text(), QStringLiteral(" 30.00"));
    delete f;
}

TEST_F(RechnungsuebergabeTest, SchreibfehlerWirdGemeldetUndDasFensterBleibt) {
    // The client folder is gone (a removed share, say): a message, nothing written, the
    // window stays open for another try.
    ASSERT_TRUE(QDir(mandantenordner()).removeRecursively());
    std::unique_ptr<Form110> fenster(new Form110);
    Form110& f = *fenster;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.show();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
    EXPECT_FALSE(f.rechnung_uebergeben());
    EXPECT_EQ(meldungen_.meldungen().last().titel, QStringLiteral("Übernahme"));
    EXPECT_TRUE(
        meldungen_.meldungen().last().text.startsWith(QStringLiteral("Die Rechnung konnte nicht übergeben werden !")));
    EXPECT_FALSE(QFile::exists(rechnungsuebergabe_pfad()));
    EXPECT_TRUE(f.isVisible());

    // The file held locked by another program past the wait: the same, and the file unchanged.
    QDir().mkpath(mandantenordner());
    ASSERT_TRUE(rechnung_anhaengen(uebergabe_satz(QStringLiteral("1"), 0)));
    const QByteArray vorher = uebergabedatei();
    {
        Satzdatei halter;
        halter.oeffnen(rechnungsuebergabe_pfad(), 1, false);
        halter.sperren();
        meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
        EXPECT_FALSE(f.rechnung_uebergeben());
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(uebergabedatei(), vorher);
    }
    meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
    EXPECT_TRUE(f.rechnung_uebergeben());
    EXPECT_EQ(uebergabedatei().size(), 2 * 178);
}

TEST_F(RechnungsuebergabeTest, AusgeschaltetZeigtNichts) {
    Kalk_Zelvo = 0;
    fibu_uebergabe_zeigen();
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<Form110*>(w), nullptr);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    Kalk_Zelvo = -1;
    fibu_uebergabe_zeigen();
    Form110* offen = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<Form110*>(w); f && f->isVisible()) offen = f;
    ASSERT_NE(offen, nullptr);
    offen->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The menu entry of the worksheet: switched off, it says where the setting is and opens
// nothing; switched on, the window.
TEST_F(RechnungsuebergabeTest, MenuepunktNenntDieEinstellungWennSieAusIst) {
    Form73 blatt;
    QAction* punkt = blatt.menuepunkt(QStringLiteral("&Finanzbuchhaltung/Übergabe an &Zelvora"));
    ASSERT_NE(punkt, nullptr);
    const auto offene = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<Form110*>(w); f && f->isVisible()) ++n;
        return n;
    };
    Kalk_Zelvo = 0;
    meldungen_.antworten({ANTWORT_OK});
    punkt->trigger();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    const QString text = meldungen_.meldungen()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("ausgeschaltet"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"Einstellungen\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"Übergabe an Zelvora aktivieren\""))) << text.toStdString();
    EXPECT_EQ(offene(), 0);
    EXPECT_FALSE(QFile::exists(rechnungsuebergabe_pfad()));

    meldungen_.leeren();
    Kalk_Zelvo = -1;
    punkt->trigger();
    EXPECT_EQ(offene(), 1);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<Form110*>(w)) f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The tax keys come from the year of the context line, else from the client's latest year;
// a client opened without a year (as the client window opens it) finds them all the same.
TEST_F(RechnungsuebergabeTest, SteuerschluesselAusDemJahrDerKalkulation) {
    const auto jahr_anlegen = [this](const QString& jahr, const QString& text) {
        Mandantenkontext.Jahresordner = mandantenordner() + jahr + QLatin1Char('/');
        QDir().mkpath(Mandantenkontext.Jahresordner);
        steuerarten_vorbelegen();
        Steuerarten[1].Text1 = text;
        ASSERT_TRUE(steuerarten_speichern());
    };
    jahr_anlegen(QStringLiteral("2024"), QStringLiteral("Vorsteuer alt"));
    jahr_anlegen(QStringLiteral("2026"), QStringLiteral("Vorsteuer neu"));
    QDir().mkpath(mandantenordner() + QStringLiteral("Briefe"));
    struct Fall {
        QString jahresordner;
        QString erwartet;
    };
    const Fall faelle[] = {{mandantenordner() + QStringLiteral("2024/"), QStringLiteral("1-Vorsteuer alt")},
                           {mandantenordner(), QStringLiteral("1-Vorsteuer neu")},
                           {QString(), QStringLiteral("1-Vorsteuer neu")}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.jahresordner.toStdString());
        steuerarten_vorbelegen();
        Mandantenkontext.Jahresordner = fall.jahresordner;
        meldungen_.leeren();
        std::unique_ptr<Form110> f(new Form110);
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        EXPECT_EQ(kind<QListWidget>(*f, "List1")->item(1)->text(), fall.erwartet);
    }
    // A client without any year: the notice that no keys are found, as before.
    ASSERT_TRUE(QDir(mandantenordner() + QStringLiteral("2024")).removeRecursively());
    ASSERT_TRUE(QDir(mandantenordner() + QStringLiteral("2026")).removeRecursively());
    Mandantenkontext.Jahresordner = mandantenordner();
    meldungen_.leeren();
    std::unique_ptr<Form110> f(new Form110);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Kann leider keine STEUER.ART-Datei finden")));
}

// The discount typed under a subtotal of its own, with a second subtotal before the VAT: the
// VAT is priced from the discount alone (-5,44) and the gross 538,49 falls below the net
// 543,93. Whichever way the hand-over window was opened (with the print, from the menu, with a
// second print, with a second print of an invoice handed over before), its OK names the VAT
// line first, once, and hands nothing over on No (the default); on Yes the invoice goes over
// as the window proposes it.
TEST_F(RechnungsuebergabeTest, SummenDieNichtStimmenNenntDasOkAufJedemWeg) {
    MWST_1 = 19;
    Form73 blatt;
    const auto drucken = [&blatt] { blatt.menuepunkt(QStringLiteral("&Projekt/&Drucken .../&drucken"))->trigger(); };
    struct Weg {
        const char* name;
        std::function<void()> oeffnen;
        bool vorher_uebergeben;
    };
    const Weg wege[] = {
        {"mit dem Druck", drucken, false},
        {"aus dem Menü",
         [&blatt] { blatt.menuepunkt(QStringLiteral("&Finanzbuchhaltung/Übergabe an &Zelvora"))->trigger(); }, false},
        {"mit einem zweiten Druck",
         [&] {
             drucken();
             ASSERT_NE(offene_uebergabe(), nullptr);
             offene_uebergabe()->befehl2->click();  // the first window cancelled
             drucken();
         },
         false},
        {"mit einem zweiten Druck nach der Übergabe",
         [&] {
             meldungen_.antworten({ANTWORT_JA});  // handed over before: again
             drucken();
             meldungen_.leeren();
         },
         true},
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        for (const QString& p : {rechnungsuebergabe_pfad(), uebergabevermerk_pfad()}) QFile::remove(p);
        rechnung_anlegen({position(1, 500, 1), position(1, 72.56, 1), zeile_der_art(ZA_ZWISCHENSUMME),
                          position(1, -28.63, 1), zeile_der_art(ZA_ZWISCHENSUMME), zeile_der_art(ZA_MWST),
                          zeile_der_art(ZA_SUMME)});
        EXPECT_NEAR(Nettosumme, 543.93, 1e-9);
        EXPECT_NEAR(Dokument.zeile(6).GP, -5.44, 1e-9);  // -5,4397 to the cent
        QByteArray vorher;
        if (weg.vorher_uebergeben) {
            RechnungsuebergabeSatz s = uebergabe_satz(QStringLiteral("538.49"), 0);
            ASSERT_TRUE(rechnung_uebergeben_und_vermerken(s, rechnung_2026021(), QDate::currentDate()));
            vorher = uebergabedatei();
        }
        meldungen_.leeren();
        ASSERT_NO_FATAL_FAILURE(weg.oeffnen());
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());  // nothing said before the OK
        Form110* f = offene_uebergabe();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Text3->text(), QStringLiteral(" 538.49"));

        // No, the default: nothing handed over, the window stays for the document to be mended.
        f->befehl1->click();
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const GezeigteMeldung m = meldungen_.meldungen()[0];
        EXPECT_EQ(m.titel, QStringLiteral("Summen des Dokumentes"));
        EXPECT_TRUE(
            m.text.startsWith(QStringLiteral("Die MwSt. in Zeile 6 wird aus Zeile 5 (Zwischen-Summe: -28,63) "
                                             "berechnet, die Positionen darüber ergeben aber netto 543,93.")))
            << m.text.toStdString();
        EXPECT_TRUE(m.text.endsWith(QStringLiteral("Trotzdem an Zelvora übergeben ?")));
        EXPECT_EQ(standardantwort(m.stil), ANTWORT_NEIN);
        EXPECT_EQ(uebergabedatei(), vorher);
        EXPECT_EQ(offene_uebergabe(), f);

        // Yes: the hand-over's own question, and the line.
        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_JA, ANTWORT_JA, ANTWORT_OK});
        f->befehl1->click();
        ASSERT_EQ(meldungen_.meldungen().size(), 3);
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Summen des Dokumentes"));
        EXPECT_EQ(meldungen_.meldungen()[1].text,
                  QStringLiteral("Wollen Sie diese Rechnung in den Zelvora übernehmen ?"));
        EXPECT_EQ(meldungen_.meldungen()[2].text, QStringLiteral("Der Übertrag ist erfolgt !"));
        const QByteArray datei = uebergabedatei();
        ASSERT_EQ(datei.size(), vorher.size() + 178);
        EXPECT_EQ(datei.mid(vorher.size() + 24, 15), QByteArray("         538.49"));
        fenster_schliessen();
    }
}

// The notes of the documents handed over that cannot be read, or a note in them that cannot
// be read: said with what could not be read, and asked as for a document handed over before
// (No the default: nothing opens, nothing is appended). Notes whose lines end in CR alone are
// read. On Yes the hand-over notes itself on a line of its own and appends its line where the
// notes can be written, and hands nothing over where they cannot.
TEST_F(RechnungsuebergabeTest, UnlesbareVermerkeWerdenGesagtUndGefragt) {
    const QString pfad = uebergabevermerk_pfad();
    const QString fremd = programmordner() + QStringLiteral("fremd.UEB");
    const QByteArray andere = "5 01.12.2026 01.12.2026 2026001\r\n";
    const auto datei = [](const QString& p, const QByteArray& inhalt) {
        QFile d(p);
        if (!d.open(QIODevice::WriteOnly) || d.write(inhalt) != inhalt.size()) ADD_FAILURE() << p.toStdString();
    };
    struct Fall {
        const char* name;
        std::function<void()> anlegen;
        QString gesagt;                      // the start of what is said
        std::optional<QByteArray> vermerke;  // the notes before; none: none can be written
        bool erneuerbar = false;             // the way out of a record that was read is offered
        QByteArray vorbereitet = {};         // a record that reads whole as the hand-over gives it its present form
    };
    const QString kann_nicht = QStringLiteral("Das Verzeichnis der übergebenen Dokumente ") + pfad +
                               QStringLiteral(" kann nicht gelesen werden:\r");
    const QString ohne_anfang =
        kann_nicht +
        QStringLiteral("Die Datei beginnt nicht mit ihrer ersten Zeile \"ZELVO_RU.UEB 3\", ihr Anfang fehlt.");
    const QString zeile2 =
        QStringLiteral("Im Verzeichnis der übergebenen Dokumente ") + pfad + QStringLiteral(" ist Zeile 2 ");
    const QByteArray abgerissen = andere + "5 14.12.2026 14.1";
    const QByteArray geleert = andere + "\r\n" + "5 02.12.2026 02.12.2026 2026002\r\n";
    const QByteArray verstuemmelt = andere + QByteArray("5 14.12\0\0\0\0\x01\r\n", 14);
    const QByteArray nur_cr = "5 01.12.2026 01.12.2026 2026001\r" + vermerk_von_heute("") + "\r";
    const QByteArray nur_cr_jetzt =
        kennzeile() + geprueft("E 5 01.12.2026 01.12.2026 2026001") + "\r\n" + vermerk_von_heute() + "\r\n";
    // The record as it was made and noted to, emptied; cut at its start after its mark, and
    // within it; a record made before the mark existed whose first line is cut.
    const QByteArray mit_kennzeile = kennzeile() + "E 5 01.12.2026 01.12.2026 2026001\r\n";
    const QByteArray ohne_kennzeile = mit_kennzeile.mid(kennzeile().size());
    const QByteArray kennzeile_halb = mit_kennzeile.mid(6);
    const QByteArray alt_vorne_abgeschnitten = andere.mid(3) + "5 02.12.2026 02.12.2026 2026002\r\n";
    const Fall faelle[] = {
        {"nicht lesbar",
         [&] {
             // A socket: nobody can open it for reading, the owner neither. Named through its
             // folder's descriptor, as the whole path may be longer than a socket's address.
             const QFileInfo info(pfad);
             const int ordner =
                 ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
             ASSERT_GE(ordner, 0);
             const QByteArray n =
                 "/proc/self/fd/" + QByteArray::number(ordner) + '/' + QFile::encodeName(info.fileName());
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un a{};
             a.sun_family = AF_UNIX;
             ASSERT_LT(size_t(n.size()), sizeof(a.sun_path));
             std::memcpy(a.sun_path, n.constData(), size_t(n.size()));
             EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
             ::close(fd);
             ::close(ordner);
         },
         kann_nicht,
         {}},
        {"ein Ordner", [&] { ASSERT_TRUE(QDir().mkdir(pfad)); }, kann_nicht, {}},
        {"eine Verknüpfung",
         [&] {
             datei(fremd, andere);
             ASSERT_EQ(::symlink(QFile::encodeName(fremd).constData(), QFile::encodeName(pfad).constData()), 0);
         },
         kann_nicht + verknuepfung_text(pfad),
         {}},
        {"abgerissen", [&] { datei(pfad, abgerissen); },
         zeile2 + QStringLiteral("unvollständig: \"5 14.12.2026 14.1\""), abgerissen, true},
        {"geleert", [&] { datei(pfad, geleert); }, zeile2 + QStringLiteral("nicht lesbar: \"\""), geleert, true},
        {"verstümmelt", [&] { datei(pfad, verstuemmelt); }, zeile2 + QStringLiteral("nicht lesbar: \"5 14.12?????\""),
         verstuemmelt, true},
        {"Zeilenenden nur CR", [&] { datei(pfad, nur_cr); },
         QStringLiteral("RECHNUNG 2026021 wurde am ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) +
             QStringLiteral(" schon an Zelvora übergeben."),
         nur_cr, false, nur_cr_jetzt},
        {"ohne Kennzeile", [&] { datei(pfad, ohne_kennzeile); }, ohne_anfang, ohne_kennzeile, true},
        {"in der Kennzeile abgeschnitten", [&] { datei(pfad, kennzeile_halb); }, ohne_anfang, kennzeile_halb, true},
        {"alt, vorne abgeschnitten", [&] { datei(pfad, alt_vorne_abgeschnitten); }, ohne_anfang,
         alt_vorne_abgeschnitten, true},
    };
    const QString sicherung = mandantenordner() + QStringLiteral("ZELVO_RU_") +
                              QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".UEB");
    rechnung_anlegen({position(2, 50, 1)});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const QString& p : {pfad, rechnungsuebergabe_pfad()}) wegraeumen(p);
        ASSERT_NO_FATAL_FAILURE(f.anlegen());
        meldungen_.leeren();
        druckausgabe_zeigen(nullptr);
        EXPECT_EQ(meldungen_.meldungen().size(), 1);
        const GezeigteMeldung m = meldungen_.meldungen().value(0);
        EXPECT_TRUE(m.text.startsWith(f.gesagt)) << m.text.toStdString();
        const QString ob =
            QStringLiteral("\rOb RECHNUNG 2026021 schon an Zelvora übergeben wurde, ist daher nicht bekannt.\r");
        if (f.erneuerbar) {
            // The way out named, and nothing done by default.
            EXPECT_TRUE(m.text.contains(ob +
                                        QStringLiteral("Das Verzeichnis kann erneuert werden: Die Datei wird "
                                                       "unter dem Namen ") +
                                        sicherung + QStringLiteral(" aufbewahrt")))
                << m.text.toStdString();
            EXPECT_TRUE(m.text.endsWith(erneuern_frage)) << m.text.toStdString();
            EXPECT_EQ(standardantwort(m.stil), ANTWORT_ABBRECHEN);
        } else {
            if (f.gesagt.startsWith(QStringLiteral("Das Verzeichnis"))) {
                EXPECT_TRUE(m.text.endsWith(ob + QStringLiteral("Soll das Dokument noch einmal übergeben werden ?")))
                    << m.text.toStdString();
            }
            EXPECT_TRUE(m.text.endsWith(QStringLiteral("\rSoll das Dokument noch einmal übergeben werden ?")));
            EXPECT_EQ(standardantwort(m.stil), ANTWORT_NEIN);
        }
        EXPECT_EQ(m.titel, QStringLiteral("Übergabe an Zelvora"));
        EXPECT_EQ(offene_uebergabe(), nullptr);
        EXPECT_FALSE(QFile::exists(rechnungsuebergabe_pfad()));
        if (f.vermerke) {
            EXPECT_EQ(datei_lesen(pfad), *f.vermerke);
        }
        EXPECT_FALSE(QFile::exists(sicherung));
        fenster_schliessen();

        // Handed over all the same: on Yes, or on No to the way out.
        meldungen_.leeren();
        meldungen_.antworten({f.erneuerbar ? ANTWORT_NEIN : ANTWORT_JA});
        druckausgabe_zeigen(nullptr);
        Form110* w = offene_uebergabe();
        ASSERT_NE(w, nullptr);
        meldungen_.antworten_verwerfen();
        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
        w->befehl1->click();
        if (!f.vermerke) {
            EXPECT_TRUE(meldungen_.meldungen().last().text.startsWith(
                QStringLiteral("Die Rechnung konnte nicht übergeben werden !\r") + pfad +
                QStringLiteral("\rDie Übergabe kann nicht vermerkt werden: ")))
                << meldungen_.meldungen().last().text.toStdString();
            EXPECT_FALSE(QFile::exists(rechnungsuebergabe_pfad()));
            EXPECT_EQ(offene_uebergabe(), w);
        } else {
            EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Der Übertrag ist erfolgt !"));
            EXPECT_EQ(uebergabedatei().size(), 178);
            // The note on a line of its own, after the lines that were there, a cut one marked as
            // such; a record that does not read whole is not given its mark.
            const QByteArray& vorher = f.vorbereitet.isEmpty() ? *f.vermerke : f.vorbereitet;
            const QByteArray ende = vorher.endsWith('\n') ? "" : vorher.endsWith('\r') ? "\n" : "\x1A\r\n";
            EXPECT_EQ(datei_lesen(pfad), vorher + ende + vermerk_von_heute() + "\r\n");
            const Uebergabestand stand = uebergeben_am(rechnung_2026021());
            EXPECT_EQ(stand.art, Uebergabestand::Art::uebergeben);
            EXPECT_EQ(stand.am, QDate::currentDate());
        }
        fenster_schliessen();
        if (QFile::exists(fremd)) {
            EXPECT_EQ(datei_lesen(fremd), andere);  // the link's target as it was
        }
    }
}

// The note goes first, as begun, the line after it, and then the note is done: a line that
// cannot be written takes its note back (a record made for it keeps its mark, one of an earlier
// version its present form), a note that cannot be written lets no line go, and a note that
// cannot be done stays begun.
TEST_F(RechnungsuebergabeTest, KeineUebergabeOhneIhrenVermerk) {
    rechnung_anlegen({position(2, 50, 1)});
    const QString pfad = uebergabevermerk_pfad(), dat = rechnungsuebergabe_pfad();
    // A record made before the mark existed, and as it reads once given its present form.
    const QByteArray andere = "5 01.12.2026 01.12.2026 2026001\r\n";
    const QByteArray andere_jetzt = kennzeile() + geprueft("E 5 01.12.2026 01.12.2026 2026001") + "\r\n";
    const RechnungsuebergabeSatz satz = uebergabe_satz(QStringLiteral("100"), 0);
    using Art = Uebergabestand::Art;
    struct Fall {
        const char* name;
        std::optional<QByteArray> vorher;  // the record before; none: there is none
        int schreiben_davor;               // the write that fails: the note's, the line's, the note's being done
        const QString* datei;              // the file named when the hand-over fails; none: it went over
        QByteArray nachher;                // the record after
        Art art;
    };
    const Fall faelle[] = {
        {"der Vermerk", andere, 0, &pfad, andere_jetzt, Art::nie},
        {"die Zeile", andere, 1, &dat, andere_jetzt, Art::nie},
        {"die Zeile, ohne Verzeichnis", std::nullopt, 1, &dat, kennzeile(), Art::nie},
        {"die Bestätigung", andere, 2, nullptr, andere_jetzt + vermerk_von_heute("B ") + "\r\n", Art::begonnen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const QString& p : {pfad, dat}) QFile::remove(p);
        if (f.vorher) {
            QFile d(pfad);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(*f.vorher);
        }
        QString fehler;
        satzdatei_testfehler_setzen(f.schreiben_davor, 61);
        const bool ok = rechnung_uebergeben_und_vermerken(satz, rechnung_2026021(), QDate::currentDate(), &fehler);
        satzdatei_testfehler_setzen(-1, 0);
        EXPECT_TRUE(satzdatei_testfehler_ausgeloest());
        EXPECT_EQ(ok, f.datei == nullptr);
        if (f.datei) {
            EXPECT_TRUE(fehler.startsWith(*f.datei + QLatin1Char('\r'))) << fehler.toStdString();
        }
        EXPECT_EQ(datei_lesen(pfad), f.nachher);
        EXPECT_EQ(uebergabedatei().size(), ok ? 178 : 0);
        const Uebergabestand stand = uebergeben_am(rechnung_2026021());
        EXPECT_EQ(stand.art, f.art);
        EXPECT_TRUE(stand.grund.isEmpty()) << stand.grund.toStdString();
    }
}

// Killed while the record is made, in the middle of the note's write, of the line's, or of
// the note's being done: the hand-over file never holds any of the invoice without its whole
// note, the record never stands without its mark, and the next print says what the record
// knows. A note cut off is named; a hand-over begun, whether its line reached the hand-over
// file or not, is said to be one whose way to the books is not known, with the line and the
// file to look for; a hand-over done is said as such. Each is asked (No, the default, opens
// nothing); with no record and no line nothing went over, and the window opens at once.
TEST_F(RechnungsuebergabeTest, AbgebrocheneUebergabeWirdEhrlichGefragt) {
    rechnung_anlegen({position(2, 50, 1)});
    const QString pfad = uebergabevermerk_pfad(), dat = rechnungsuebergabe_pfad();
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QByteArray begonnen = kennzeile() + vermerk_von_heute("B ") + "\r\n";
    // The note as a kill in the middle of its write leaves it: its first half.
    const QByteArray halb = (vermerk_von_heute("B ") + "\r\n").left((vermerk_von_heute("B ").size() + 2) / 2);
    const QString unbekannt =
        QStringLiteral("Die Übergabe von RECHNUNG 2026021 an Zelvora wurde am ") + heute +
        QStringLiteral(
            " begonnen, aber nicht als erfolgt vermerkt. Ob das Dokument die Buchhaltung erreicht hat, ist "
            "daher nicht bekannt.\rBitte prüfen Sie, ob die Buchungszeile mit dem Beleg \"2026021\" in ") +
        dat +
        QStringLiteral(" steht oder im Zelvora schon gebucht ist.\rSoll das Dokument noch einmal übergeben werden ?");
    struct Tod {
        int schreiben_davor;  // -1: the record made, not yet named; 0 to 2: the note's write, the line's, the
                              // note's being done; 3: none
        QByteArray vermerke;  // the record after
        qsizetype zeile;      // bytes of the hand-over file
        QString gesagt;       // what the next print says (the start); empty: nothing
    };
    const Tod tode[] = {
        {-1, {}, 0, {}},
        {0, kennzeile() + halb, 0,
         QStringLiteral("Im Verzeichnis der übergebenen Dokumente ") + pfad +
             QStringLiteral(" ist Zeile 2 unvollständig: \"") + QString::fromLatin1(halb) + QLatin1Char('"')},
        {1, begonnen, 89, unbekannt},
        {2, begonnen, 178, unbekannt},
        {3, kennzeile() + vermerk_von_heute() + "\r\n", 178,
         QStringLiteral("RECHNUNG 2026021 wurde am ") + heute +
             QStringLiteral(" schon an Zelvora übergeben.\rSoll das Dokument noch einmal übergeben werden ?")},
    };
    for (const Tod& t : tode) {
        SCOPED_TRACE(t.schreiben_davor);
        for (const QString& p : {pfad, dat}) QFile::remove(p);
        QProcess p;
        p.start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("uebergabe_bis_zum_tod"),
                                      mandantenordner(), QString::number(t.schreiben_davor)});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus() == QProcess::CrashExit, t.schreiben_davor < 3);
        EXPECT_EQ(datei_lesen(pfad), t.vermerke);
        EXPECT_EQ(QFile::exists(pfad), t.schreiben_davor >= 0);
        EXPECT_EQ(uebergabedatei().size(), t.zeile);

        meldungen_.leeren();
        druckausgabe_zeigen(nullptr);
        if (t.gesagt.isEmpty()) {
            EXPECT_TRUE(meldungen_.meldungen().isEmpty());
            EXPECT_NE(offene_uebergabe(), nullptr);
        } else {
            ASSERT_EQ(meldungen_.meldungen().size(), 1);
            const GezeigteMeldung& m = meldungen_.meldungen()[0];
            EXPECT_TRUE(m.text.startsWith(t.gesagt)) << m.text.toStdString();
            // A cut note offers to renew the record, and does nothing by default.
            const bool erneuerbar = t.schreiben_davor == 0;
            EXPECT_TRUE(m.text.endsWith(
                erneuerbar ? erneuern_frage : QStringLiteral("\rSoll das Dokument noch einmal übergeben werden ?")));
            EXPECT_EQ(m.titel, QStringLiteral("Übergabe an Zelvora"));
            EXPECT_EQ(standardantwort(m.stil), erneuerbar ? ANTWORT_ABBRECHEN : ANTWORT_NEIN);
            EXPECT_EQ(offene_uebergabe(), nullptr);
            EXPECT_EQ(uebergabedatei().size(), t.zeile);
        }
        fenster_schliessen();
    }
}

KINDAUFGABE(uebergabe_bis_zum_tod) {
    // argumente: client folder, the write of a record file that kills the process (-1: the
    // making of the record of the notes, before its name is given).
    Mandantenkontext.Mandantenordner = argumente[0];
    const int schreiben_davor = argumente[1].toInt();
    if (schreiben_davor < 0)
        schreibpruefpunkt() = [](const QString&) { return ::raise(SIGKILL) != 0; };
    else
        satzdatei_testfehler_setzen(schreiben_davor, -1);
    RechnungsuebergabeSatz s = uebergabe_satz(QStringLiteral("100"), 0);
    return rechnung_uebergeben_und_vermerken(
               s, {DA_RECHNUNG, QStringLiteral("2026021"), double(QDate(1899, 12, 30).daysTo(QDate(2026, 12, 14)))},
               QDate::currentDate())
               ? 0
               : 1;
}

// A record emptied after a hand-over (0 bytes, as a file server's crash, a restore or a tool
// leaves it; the program's own writes never do) is a record that cannot be read: printed again,
// the invoice is asked about with the renewal offered, nothing happening by default. A hand-over
// of another document into it on the user's word leaves every earlier document asked about,
// never "never handed over". Renewed, the invoice reads as never handed over, but its line still
// stands in ZELVO_RU.DAT: the hand-over asks before a second one (No the default), and appends it
// on Yes. A renewal of the empty record itself keeps the empty file under its dated name.
TEST_F(RechnungsuebergabeTest, GeleertesVerzeichnisWirdErfragtUndErneuert) {
    rechnung_anlegen({position(2, 50, 1)});
    const QString pfad = uebergabevermerk_pfad();
    const QString tag = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString sicherung = mandantenordner() + QStringLiteral("ZELVO_RU_") + tag + QStringLiteral(".UEB");
    const QString zweite = mandantenordner() + QStringLiteral("ZELVO_RU_") + tag + QStringLiteral("_2.UEB");
    const Uebergabedokument andere{DA_RECHNUNG, QStringLiteral("2026022"), rechnung_2026021().Datum};
    const auto leeren = [&pfad] {
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
    };
    const QString leer_grund =
        QStringLiteral("Das Verzeichnis der übergebenen Dokumente ") + pfad +
        QStringLiteral(
            " kann nicht gelesen werden:\rDie Datei ist leer (0 Byte), auch ihre erste Zeile \"ZELVO_RU.UEB "
            "3\" fehlt. Sie wurde außerhalb des Programms geleert, ihre Vermerke sind verloren.\rOb ");
    const auto leer_erneuern = [&](const QString& name) {
        return QStringLiteral("Das Verzeichnis kann erneuert werden: Die leere Datei wird unter dem Namen ") + name +
               QStringLiteral(
                   " aufbewahrt, an ihre Stelle tritt ein neues Verzeichnis ohne Vermerk. Jedes Dokument "
                   "gilt danach als nie übergeben, auch ein schon übergebenes; steht seine Buchungszeile "
                   "noch in ") +
               rechnungsuebergabe_pfad() + QStringLiteral(", wird vor seiner Übergabe gefragt.") + erneuern_frage;
    };
    ASSERT_NO_FATAL_FAILURE(drucken_und_uebergeben());
    const QByteArray eine_zeile = uebergabedatei();
    ASSERT_EQ(eine_zeile.size(), 178);
    ASSERT_NO_FATAL_FAILURE(leeren());
    for (const Uebergabedokument& d : {rechnung_2026021(), andere}) {
        const Uebergabestand stand = uebergeben_am(d);
        EXPECT_EQ(stand.art, Uebergabestand::Art::unbekannt);
        EXPECT_TRUE(stand.erneuerbar);
        EXPECT_TRUE(stand.leer);
    }

    // Printed again: asked, with what renewal means; by default nothing happens.
    meldungen_.leeren();
    druckausgabe_zeigen(nullptr);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    GezeigteMeldung m = meldungen_.meldungen()[0];
    EXPECT_EQ(m.text, leer_grund +
                          QStringLiteral("RECHNUNG 2026021 schon an Zelvora übergeben wurde, ist daher nicht "
                                         "bekannt.\r") +
                          leer_erneuern(sicherung));
    EXPECT_EQ(m.titel, QStringLiteral("Übergabe an Zelvora"));
    EXPECT_EQ(standardantwort(m.stil), ANTWORT_ABBRECHEN);
    EXPECT_EQ(offene_uebergabe(), nullptr);
    fenster_schliessen();
    EXPECT_EQ(datei_lesen(pfad), QByteArray());
    EXPECT_FALSE(QFile::exists(sicherung));
    EXPECT_EQ(uebergabedatei(), eine_zeile);

    // Another invoice handed over all the same ("Nein"): its note goes into the record as it
    // stands, and the first invoice is still asked about.
    Dokument.Kopf.Dokumentnummer = andere.Nummer;
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_NEIN});
    ASSERT_NO_FATAL_FAILURE(drucken_und_uebergeben());
    ASSERT_EQ(meldungen_.meldungen().size(), 3);
    EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Wollen Sie diese Rechnung in den Zelvora übernehmen ?"));
    const QByteArray zwei_zeilen = uebergabedatei();
    ASSERT_EQ(zwei_zeilen.size(), 2 * 178);
    const QByteArray vermerk_andere = vermerk_von_heute("E ", "2026022") + "\r\n";
    EXPECT_EQ(datei_lesen(pfad), vermerk_andere);
    EXPECT_EQ(uebergeben_am(andere).art, Uebergabestand::Art::uebergeben);
    EXPECT_EQ(uebergeben_am(rechnung_2026021()).art, Uebergabestand::Art::unbekannt);
    Dokument.Kopf.Dokumentnummer = rechnung_2026021().Nummer;

    // Renewed on the user's word: the hand-over window opens, and its line still waiting in the
    // file is named before a second one; No appends nothing and the window stays.
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    druckausgabe_zeigen(nullptr);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.endsWith(erneuern_frage));
    EXPECT_EQ(datei_lesen(sicherung), vermerk_andere);
    EXPECT_EQ(datei_lesen(pfad), kennzeile() + vermerk_andere);
    EXPECT_EQ(uebergeben_am(rechnung_2026021()).art, Uebergabestand::Art::nie);
    Form110* w = offene_uebergabe();
    ASSERT_NE(w, nullptr);
    const Uebergabezeile erste = uebergabezeile_lesen(QString::fromLatin1(eine_zeile.left(176)));
    // The question before a second line of the invoice, whose first stands in the file's line 1.
    const QString frage = QStringLiteral("In ") + rechnungsuebergabe_pfad() +
                          QStringLiteral(
                              " steht in Zeile 1 schon eine Buchungszeile mit dem Beleg \"2026021\":\r"
                              "Datum:14.12, Buchung: 1400/8400  ") +
                          erste.satz.Betrag.trimmed() +
                          QStringLiteral(
                              "\rAusgangsrechnung 2026021\rNoch einmal übergeben, wird RECHNUNG 2026021 "
                              "zweimal gebucht.\rSoll das Dokument trotzdem noch einmal übergeben werden ?");
    meldungen_.leeren();
    w->befehl1->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    m = meldungen_.meldungen()[0];
    EXPECT_EQ(m.text, frage);
    EXPECT_EQ(m.titel, QStringLiteral("Übernahme"));
    EXPECT_EQ(standardantwort(m.stil), ANTWORT_NEIN);
    EXPECT_EQ(offene_uebergabe(), w);
    EXPECT_EQ(uebergabedatei(), zwei_zeilen);
    // Yes: the second line, and its note.
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
    w->befehl1->click();
    EXPECT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(uebergabedatei(), zwei_zeilen + eine_zeile);
    EXPECT_EQ(uebergeben_am(rechnung_2026021()).art, Uebergabestand::Art::uebergeben);
    fenster_schliessen();

    // The empty record renewed: kept under the next dated name, a record with its mark alone in
    // its place; the hand-over asks again before a third line.
    ASSERT_NO_FATAL_FAILURE(leeren());
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    druckausgabe_zeigen(nullptr);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.endsWith(leer_erneuern(zweite)))
        << meldungen_.meldungen()[0].text.toStdString();
    ASSERT_TRUE(QFile::exists(zweite));
    EXPECT_EQ(datei_lesen(zweite), QByteArray());
    EXPECT_EQ(datei_lesen(pfad), kennzeile());
    EXPECT_EQ(uebergeben_am(andere).art, Uebergabestand::Art::nie);
    w = offene_uebergabe();
    ASSERT_NE(w, nullptr);
    meldungen_.leeren();
    w->befehl1->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, frage);
    EXPECT_EQ(uebergabedatei(), zwei_zeilen + eine_zeile);
    fenster_schliessen();
}

// A record that cannot be read, of this version or of the one before, renewed as the question
// offers: the old record is kept whole under the dated name the question names, the new one
// holds its mark and every note that read, with its state, and nothing else. The document
// printed was never in it: its hand-over opens at once, without a second question; a document
// whose note went over is asked about, one whose note was cut reads as never handed over. A
// second renewal on the same day takes the next name; a name taken meanwhile leaves the record
// as it was.
TEST_F(RechnungsuebergabeTest, UnlesbaresVerzeichnisWirdErneuert) {
    rechnung_anlegen({position(2, 50, 1)});
    const QString pfad = uebergabevermerk_pfad();
    const QString tag = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString sicherung = mandantenordner() + QStringLiteral("ZELVO_RU_") + tag + QStringLiteral(".UEB");
    const QString zweite = mandantenordner() + QStringLiteral("ZELVO_RU_") + tag + QStringLiteral("_2.UEB");
    const QByteArray e1 = "E 5 01.12.2026 14.12.2026 2026001", b2 = "B 5 02.12.2026 14.12.2026 2026002",
                     e3 = "E 5 03.12.2026 14.12.2026 2026003";
    struct Fall {
        const char* name;
        QByteArray vorher;
        QByteArray nachher;
    };
    const Fall faelle[] = {
        {"Fassung 2, verstümmelt und abgerissen",
         "ZELVO_RU.UEB 2\r\n" + e1 + "\r\n" + b2 + "\r\n" + QByteArray("5 14.12\0\0\x01\r\n", 12) + e3,
         kennzeile() + geprueft(e1) + "\r\n" + geprueft(b2) + "\r\n"},
        {"Fassung 2, vorne abgeschnitten", "UEB 2\r\n" + e1 + "\r\n" + b2 + "\r\n",
         kennzeile() + geprueft(e1) + "\r\n" + geprueft(b2) + "\r\n"},
        {"alt, ohne Stand", "5 01.12.2026 14.12.2026 2026001\r\n5 14.12.2026 14", kennzeile() + geprueft(e1) + "\r\n"},
        {"Fassung 3, ein Vermerk abgerissen",
         kennzeile() + geprueft(e1) + "\r\n" + geprueft(e3).chopped(3) + "\x1A\r\n" + geprueft(b2) + "\r\n" +
             geprueft("E 5 04.12.2026 14.12.2026 2026021").left(20),
         kennzeile() + geprueft(e1) + "\r\n" + geprueft(b2) + "\r\n"},
    };
    const auto stand = [](const char* nummer) {
        return uebergeben_am({DA_RECHNUNG, QString::fromLatin1(nummer), rechnung_2026021().Datum}).art;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const QString& p : {pfad, rechnungsuebergabe_pfad(), sicherung, zweite}) QFile::remove(p);
        {
            QFile d(pfad);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(f.vorher);
        }
        ASSERT_EQ(stand("2026021"), Uebergabestand::Art::unbekannt);
        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_JA});
        druckausgabe_zeigen(nullptr);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(sicherung)) << meldungen_.meldungen()[0].text.toStdString();
        EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(
            QStringLiteral("Ein Dokument, dessen Vermerk nicht lesbar ist, gilt danach als nie übergeben.")));
        EXPECT_NE(offene_uebergabe(), nullptr);
        fenster_schliessen();
        EXPECT_EQ(datei_lesen(sicherung), f.vorher);
        EXPECT_EQ(Umask022::modus(sicherung), QStringLiteral("600"));
        EXPECT_EQ(datei_lesen(pfad), f.nachher);
        EXPECT_EQ(stand("2026001"), Uebergabestand::Art::uebergeben);
        EXPECT_EQ(stand("2026002"),
                  f.nachher.contains("2026002") ? Uebergabestand::Art::begonnen : Uebergabestand::Art::nie);
        EXPECT_EQ(stand("2026003"), Uebergabestand::Art::nie);
        EXPECT_EQ(stand("2026021"), Uebergabestand::Art::nie);
        EXPECT_FALSE(QFile::exists(rechnungsuebergabe_pfad()));

        // Printed again: nothing to ask; a document whose note went over is asked about.
        meldungen_.leeren();
        druckausgabe_zeigen(nullptr);
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        fenster_schliessen();
        Dokument.Kopf.Dokumentnummer = QStringLiteral("2026001");
        meldungen_.leeren();
        druckausgabe_zeigen(nullptr);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("RECHNUNG 2026001 wurde am 01.12.2026")));
        fenster_schliessen();
        Dokument.Kopf.Dokumentnummer = rechnung_2026021().Nummer;

        // The next renewal of the day is kept under the next name; a record renewed meanwhile by
        // another program is left as it is, and one taken meanwhile is not written over, the
        // record staying as it was.
        EXPECT_EQ(vermerkverzeichnis_sicherung(QDate::currentDate()), zweite);
        QString fehler;
        EXPECT_TRUE(vermerkverzeichnis_erneuern(zweite, &fehler)) << fehler.toStdString();
        EXPECT_FALSE(QFile::exists(zweite));
        EXPECT_EQ(datei_lesen(pfad), f.nachher);
        {
            QFile d(pfad);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
            d.write(f.vorher);
        }
        EXPECT_FALSE(vermerkverzeichnis_erneuern(sicherung, &fehler));
        EXPECT_TRUE(fehler.startsWith(QStringLiteral("Das Verzeichnis der übergebenen Dokumente ") + pfad +
                                      QStringLiteral(" kann nicht erneuert werden:\r") + sicherung))
            << fehler.toStdString();
        EXPECT_EQ(datei_lesen(sicherung), f.vorher);
        EXPECT_EQ(datei_lesen(pfad), f.vorher);
    }
}

// A note cut after each of its characters (a power cut, a copy of the folder taken while it was
// written), done or begun, and then another document handed over behind it: the cut note is
// never read as that of another document whose number it begins with or that begins with it,
// nor as never handed over while it may be its document's; whole, it reads as it says. In a
// record of the version before, whose notes carry no check, a cut note is kept one that does
// not read, and everything it may name is asked about as before.
TEST_F(RechnungsuebergabeTest, AbgerissenerVermerkWirdNieZumVermerkEinesAnderen) {
    using Art = Uebergabestand::Art;
    const QDate heute = QDate::currentDate();
    const double datum = rechnung_2026021().Datum;
    const auto stand = [datum](const char* nummer) {
        return uebergeben_am({DA_RECHNUNG, QString::fromLatin1(nummer), datum}).art;
    };
    const QByteArray rumpf = "5 05.03.2026 14.12.2026 R-12";
    for (const bool mit_pruefung : {true, false}) {
        for (const char* s : {"E ", "B "}) {
            const QByteArray vermerk = mit_pruefung ? geprueft(s + rumpf) : s + rumpf;
            const QByteArray zeile = vermerk + "\r\n";
            const Art ganz = *s == 'E' ? Art::uebergeben : Art::begonnen;
            for (qsizetype n = 0; n <= zeile.size(); ++n) {
                SCOPED_TRACE((mit_pruefung ? "geprüft, " : "ohne Prüfung, ") + zeile.left(n).toStdString());
                for (const QString& p : {uebergabevermerk_pfad(), rechnungsuebergabe_pfad()}) QFile::remove(p);
                QFile d(uebergabevermerk_pfad());
                ASSERT_TRUE(d.open(QIODevice::WriteOnly));
                d.write((mit_pruefung ? kennzeile() + geprueft("E 5 01.03.2026 14.12.2026 R-7")
                                      : "ZELVO_RU.UEB 2\r\nE 5 01.03.2026 14.12.2026 R-7") +
                        "\r\n" + zeile.left(n));
                d.close();
                ASSERT_TRUE(rechnung_uebergeben_und_vermerken(uebergabe_satz(QStringLiteral("1"), 0),
                                                              {DA_RECHNUNG, QStringLiteral("R-3"), datum}, heute));
                // What the cut line may be the beginning of.
                const QByteArray teil = zeile.left(std::min(n, vermerk.size()));
                const auto anfang_von = [&](const QByteArray& nummer) {
                    return n > 0 && (QByteArray(s) + "5 05.03.2026 14.12.2026 " + nummer + " #").startsWith(teil);
                };
                // A note without its check whose line was ended (by CR) reads as it stands.
                const bool whole = mit_pruefung ? n >= vermerk.size() : n > vermerk.size();
                EXPECT_EQ(stand("R-12"), n == 0 ? Art::nie : whole ? ganz : Art::unbekannt);
                if (mit_pruefung) {
                    EXPECT_EQ(stand("R-1"), anfang_von("R-1") ? Art::unbekannt : Art::nie);
                    EXPECT_EQ(stand("R-123"), anfang_von("R-123") ? Art::unbekannt : Art::nie);
                    EXPECT_EQ(stand("S-12"), anfang_von("S-12") ? Art::unbekannt : Art::nie);
                } else {
                    for (const char* andere : {"R-1", "R-123", "S-12"})
                        EXPECT_EQ(stand(andere), n == 0 || whole ? Art::nie : Art::unbekannt) << andere;
                }
                EXPECT_EQ(stand("R-3"), Art::uebergeben);
                EXPECT_EQ(stand("R-7"), Art::uebergeben);
            }
        }
    }
}

// Killed at each write of the record's rewrites (its renewal, of a damaged or an emptied
// record: the old record kept under its dated name, then the new one put in its place; the
// present form given to a record of the version before): the record stands whole under its
// name, as it was or as it is to be, the old one is never lost, and the rewrite done again
// afterwards ends as one never stopped would. An emptied record is never given its mark
// without its renewal.
TEST_F(RechnungsuebergabeTest, AbbruchBeimUmschreibenDesVerzeichnissesVerliertNichts) {
    const QString pfad = uebergabevermerk_pfad();
    const QString tag = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString sicherung = mandantenordner() + QStringLiteral("ZELVO_RU_") + tag + QStringLiteral(".UEB");
    const QByteArray e1 = "E 5 01.12.2026 14.12.2026 2026001";
    const QByteArray defekt = "ZELVO_RU.UEB 2\r\n" + e1 + "\r\n5 14.1";
    const QByteArray alt = "ZELVO_RU.UEB 2\r\n" + e1 + "\r\n";
    const QByteArray neu = kennzeile() + geprueft(e1) + "\r\n";
    struct Tod {
        const char* aufgabe;  // erneuern or vorbereiten
        QByteArray vorher;
        int pruefpunkt;      // the whole-file write killed before its rename (from 1); 0: none
        QByteArray nachher;  // the record after
        bool gesichert;      // whether the old record stands under its dated name
        QByteArray am_ende;  // the record once the rewrite is done again
    };
    const Tod tode[] = {
        {"erneuern", defekt, 1, defekt, false, neu}, {"erneuern", defekt, 2, defekt, true, neu},
        {"erneuern", defekt, 0, neu, true, neu},     {"vorbereiten", alt, 1, alt, false, neu},
        {"vorbereiten", alt, 0, neu, false, neu},    {"erneuern", "", 1, "", false, kennzeile()},
        {"erneuern", "", 2, "", true, kennzeile()},  {"vorbereiten", "", 0, "", false, ""},
    };
    for (const Tod& t : tode) {
        SCOPED_TRACE(std::string(t.aufgabe) + " " + std::to_string(t.pruefpunkt) + " " +
                     t.vorher.left(14).toStdString());
        for (const QString& p : QDir(mandantenordner()).entryList({QStringLiteral("*.UEB")}, QDir::Files))
            QFile::remove(mandantenordner() + p);
        {
            QFile d(pfad);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(t.vorher);
        }
        QProcess p;
        p.start(testprogramm_pfad(),
                {QStringLiteral("--kindprozess"), QStringLiteral("verzeichnis_umschreiben_bis_zum_tod"),
                 mandantenordner(), QString::fromLatin1(t.aufgabe), QString::number(t.pruefpunkt), sicherung});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus() == QProcess::CrashExit, t.pruefpunkt > 0);
        EXPECT_EQ(datei_lesen(pfad), t.nachher);
        EXPECT_EQ(QFile::exists(sicherung), t.gesichert);
        if (t.gesichert) {
            EXPECT_EQ(datei_lesen(sicherung), t.vorher);
        }
        // Read as before the rewrite began, or as after it.
        EXPECT_EQ(uebergeben_am(
                      {DA_RECHNUNG, QStringLiteral("2026001"), double(QDate(1899, 12, 30).daysTo(QDate(2026, 12, 14)))})
                      .art,
                  t.vorher.isEmpty() ? Uebergabestand::Art::unbekannt : Uebergabestand::Art::uebergeben);

        QString fehler;
        const QString naechste = vermerkverzeichnis_sicherung(QDate::currentDate());
        EXPECT_EQ(naechste == sicherung, !t.gesichert);
        if (QByteArray(t.aufgabe) == "erneuern") {
            if (t.nachher != t.am_ende) {
                EXPECT_TRUE(vermerkverzeichnis_erneuern(naechste, &fehler)) << fehler.toStdString();
                EXPECT_EQ(datei_lesen(naechste), t.vorher);
            }
        } else {
            EXPECT_TRUE(vermerkverzeichnis_vorbereiten(&fehler)) << fehler.toStdString();
        }
        EXPECT_EQ(datei_lesen(pfad), t.am_ende);
        EXPECT_TRUE(
            QDir(mandantenordner()).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

KINDAUFGABE(verzeichnis_umschreiben_bis_zum_tod) {
    // argumente: client folder, erneuern or vorbereiten, the whole-file write killed before its
    // rename (from 1; 0 none), the dated name of a renewal.
    Mandantenkontext.Mandantenordner = argumente[0];
    const int tod = argumente[2].toInt();
    if (tod > 0) {
        schreibpruefpunkt() = [tod, n = 0](const QString&) mutable { return ++n < tod || ::raise(SIGKILL) != 0; };
    }
    QString fehler;
    return (argumente[1] == QLatin1String("erneuern") ? vermerkverzeichnis_erneuern(argumente[3], &fehler)
                                                      : vermerkverzeichnis_vorbereiten(&fehler))
               ? 0
               : 1;
}

KINDAUFGABE(uebergabe_anhaengen) {
    // argumente: client folder, prefix, count; every appended line is acknowledged on stdout.
    Mandantenkontext.Mandantenordner = argumente[0];
    QFile aus;
    aus.open(stdout, QIODevice::WriteOnly);
    for (int i = 0; i < argumente[2].toInt(); ++i) {
        RechnungsuebergabeSatz s = uebergabe_satz(QStringLiteral("1"), 0);
        s.Beleg = argumente[1] + QString::number(i);
        if (!rechnung_anhaengen(s)) return 1;
        aus.write(QByteArray::number(i) + '\n');
        aus.flush();
    }
    return 0;
}

QStringList uebergabe_belege(const QByteArray& inhalt) {
    QStringList belege;
    for (const QString& z : textzeilen_zerlegen(inhalt))
        if (!z.isEmpty()) belege << z.left(9).trimmed();
    return belege;
}

// Two calculation programs append while the bookkeeping program takes the file (with
// nehmen, which gives the lines it took) again and again: every line is taken exactly once.
void zwei_schreiber_waehrend(const QString& ordner, const std::function<QStringList()>& nehmen) {
    const int anzahl = 60;
    QProcess a, b;
    for (auto [p, vorsatz] : {std::pair{&a, "A"}, std::pair{&b, "B"}})
        p->start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("uebergabe_anhaengen"), ordner,
                                       QString::fromLatin1(vorsatz), QString::number(anzahl)});
    QStringList genommen;
    while (a.state() != QProcess::NotRunning || b.state() != QProcess::NotRunning) {
        if (QFile::exists(rechnungsuebergabe_pfad())) genommen += nehmen();
        a.waitForFinished(5);
        b.waitForFinished(5);
    }
    if (QFile::exists(rechnungsuebergabe_pfad())) genommen += nehmen();
    EXPECT_EQ(a.exitCode(), 0);
    EXPECT_EQ(b.exitCode(), 0);
    EXPECT_EQ(genommen.size(), 2 * anzahl);
    const std::set<QString> verschieden(genommen.begin(), genommen.end());
    EXPECT_EQ(verschieden.size(), size_t(2 * anzahl));
}

TEST_F(RechnungsuebergabeTest, ZeilenWaehrendDerUebernahmeGehenNichtVerloren) {
    zwei_schreiber_waehrend(mandantenordner(), [] {
        QStringList genommen;
        datei_gesperrt_uebernehmen(rechnungsuebergabe_pfad(), [&](const QByteArray& inhalt) {
            EXPECT_EQ(inhalt.size() % 178, 0);
            genommen += uebergabe_belege(inhalt);
            return true;
        });
        return genommen;
    });
}

// The same when the file is taken by renaming it to the work file, as the import does.
TEST_F(RechnungsuebergabeTest, ZeilenWaehrendDesUmbenennensGehenNichtVerloren) {
    const QString arbeit = mandantenordner() + QStringLiteral("ZELVO_RU.ARB");
    zwei_schreiber_waehrend(mandantenordner(), [&arbeit] {
        if (!datei_gesperrt_umbenennen(rechnungsuebergabe_pfad(), arbeit)) return QStringList();
        QFile f(arbeit);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        EXPECT_EQ(inhalt.size() % 178, 0);
        // A work file left stands in the way: the next rename is refused, nothing replaced.
        EXPECT_FALSE(QFile::exists(rechnungsuebergabe_pfad()) &&
                     datei_gesperrt_umbenennen(rechnungsuebergabe_pfad(), arbeit));
        f.remove();
        return uebergabe_belege(inhalt);
    });
}

TEST_F(RechnungsuebergabeTest, AbbruchDesSchreibersVerliertKeineBestaetigteZeile) {
    QProcess p;
    p.start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("uebergabe_anhaengen"),
                                  mandantenordner(), QStringLiteral("K"), QStringLiteral("100000")});
    QStringList bestaetigt;
    while (bestaetigt.size() < 30 && p.waitForReadyRead(60000))
        while (p.canReadLine()) bestaetigt << QStringLiteral("K") + QString::fromLatin1(p.readLine()).trimmed();
    p.kill();
    p.waitForFinished();
    ASSERT_GE(bestaetigt.size(), 30);
    const QByteArray inhalt = uebergabedatei();
    EXPECT_EQ(inhalt.size() % 178, 0);
    const QStringList belege = uebergabe_belege(inhalt);
    for (const QString& beleg : bestaetigt) EXPECT_TRUE(belege.contains(beleg)) << beleg.toStdString();
}

}  // namespace

namespace {

// Under the usual umask 022 the hand-over file is its owner's alone from its first byte,
// and one that others could read is tightened by the next line appended.
TEST_F(RechnungsuebergabeTest, UebergabedateiGehoertNurDemBesitzer) {
    Umask022 umask;
    RechnungsuebergabeSatz satz;
    satz.Beleg = QStringLiteral("R1");
    satz.Datum = QStringLiteral("05.03");
    satz.Sollkonto = QStringLiteral("1400");
    satz.Habenkonto = QStringLiteral("8400");
    satz.Betrag = QStringLiteral("119.00");
    ASSERT_TRUE(rechnung_anhaengen(satz));
    EXPECT_EQ(Umask022::modus(rechnungsuebergabe_pfad()), QStringLiteral("600"));
    ASSERT_EQ(::chmod(QFile::encodeName(rechnungsuebergabe_pfad()).constData(), 0644), 0);
    satz.Beleg = QStringLiteral("R2");
    ASSERT_TRUE(rechnung_anhaengen(satz));
    EXPECT_EQ(Umask022::modus(rechnungsuebergabe_pfad()), QStringLiteral("600"));
    EXPECT_EQ(uebergabe_belege(uebergabedatei()), (QStringList{QStringLiteral("R1"), QStringLiteral("R2")}));
}

}  // namespace

namespace {

// On a screen of 1280 x 1024: the hand-over window of a credit note, opened from the menu of a
// worksheet that stands away from the screen's corner, opens over the worksheet and inside the
// screen, and the question and the closing "Der Übertrag ist erfolgt !" stand over it.
TEST_F(RechnungsuebergabeTest, UebergabefensterUndSeineMeldungenStehenUeberDemArbeitsblatt) {
    if (!bildschirm_1280x1024()) GTEST_SKIP() << "runs in a process with a screen of 1280 x 1024";
    grundlage::fenstergroesse_einrichten(true);
    Bildschirmmitte = 9600;
    dokumentarten_vorbelegen();
    dokument_fuellen({position(3, 1, 1)});
    Dokument.zeile(1).EP = -49.9;
    Dokument.Dokumentart_Index = int16_t(DA_GUTSCHRIFT);
    Dokument.Kopf.Dokumentnummer = QStringLiteral("G-17");
    Dokument.Kopf.Datum = QDate(1899, 12, 30).daysTo(QDate(2026, 12, 15));
    Dokument.Kopf.Forderungskonto = QStringLiteral("1400");
    Dokument.Kopf.Erloeskonto = QStringLiteral("8400");
    for (const auto& [schluessel, wert] : {std::pair{"Rechnung_WindowState", " 0"}, std::pair{"Rechnung_Top", " 5700"},
                                           std::pair{"Rechnung_Left", " 7800"}, std::pair{"Rechnung_Width", " 10500"},
                                           std::pair{"Rechnung_Height", " 8400"}})
        ini_schreiben(QStringLiteral("Fenster"), QString::fromLatin1(schluessel), QString::fromLatin1(wert),
                      QStringLiteral("ZELVO_K.INI"));
    Form73 blatt;
    blatt.show();
    QApplication::processEvents();
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_FALSE(blatt.frameGeometry().contains(QPoint(300, 200)));
    blatt.menuepunkt(QStringLiteral("&Finanzbuchhaltung/Übergabe an &Zelvora"))->trigger();
    QApplication::processEvents();
    Form110* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* u = dynamic_cast<Form110*>(w); u && u->isVisible()) f = u;
    ASSERT_NE(f, nullptr);
    im_bildschirm(f, "geöffnet");
    EXPECT_TRUE(blatt.frameGeometry().contains(f->frameGeometry().center()))
        << f->frameGeometry().x() << "," << f->frameGeometry().y();
    EXPECT_EQ(f->Text7->text(), QStringLiteral("8400"));
    meldungen_.echte_boxen(true);
    meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
    const QRect uebergabe = f->frameGeometry();
    f->befehl1->click();
    meldungen_.echte_boxen(false);
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Der Übertrag ist erfolgt !"));
    for (const GezeigteMeldung& m : meldungen_.meldungen()) {
        SCOPED_TRACE(m.text.toStdString());
        EXPECT_EQ(m.fenstername, QStringLiteral("Form110"));
        EXPECT_TRUE(uebergabe.contains(m.platz.center())) << m.platz.x() << "," << m.platz.y();
        EXPECT_TRUE(schirm.contains(m.platz));
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    grundlage::fenstergroesse_einrichten(false);
}

TEST(Bildschirm1280x1024, UebergabefensterUndSeineMeldungen) {
    mit_bildschirm_1280x1024(
        QStringLiteral("RechnungsuebergabeTest.UebergabefensterUndSeineMeldungenStehenUeberDemArbeitsblatt"));
}

}  // namespace

// The hand-over line with the largest and the smallest amounts its box takes, in the plain form
// the box gives: 176 characters, and the amount read back by the bookkeeping's reader equal.
TEST_F(RechnungsuebergabeTest, DieGroesstenBetraegeDerBoxHinUndZurueck) {
    for (const char* betrag : {"99999999999.99", "-99999999999.99", "0.01", "-0.01"}) {
        SCOPED_TRACE(betrag);
        RechnungsuebergabeSatz s;
        s.Beleg = QStringLiteral("RE-1");
        s.Datum = QStringLiteral("14.12");
        s.Sollkonto = QStringLiteral("1400");
        s.Habenkonto = QStringLiteral("8400");
        s.Betrag = QString::fromLatin1(betrag);
        ASSERT_TRUE(uebergabe_betrag_passt(zahl_lesen(s.Betrag)));
        const QString zeile = uebergabezeile_bilden(s);
        EXPECT_EQ(zeile.size(), UEBERGABEZEILE_LAENGE);
        const Uebergabezeile gelesen = uebergabezeile_lesen(zeile);
        ASSERT_TRUE(gelesen.Betrag.has_value());
        EXPECT_EQ(*gelesen.Betrag, zahl_lesen(s.Betrag));
    }
}

// The amount of the hand-over reads a text typed key by key as pasted, up to the widest amount
// its columns hold.
TEST_F(RechnungsuebergabeTest, DerBetragLiestGetipptWieEingefuegt) {
    dokument_fuellen({position(2, 50, 1), zeile_der_art(ZA_SUMME)});
    QPointer<Form110> fenster = new Form110;
    fenster->setAttribute(Qt::WA_DeleteOnClose, false);
    fenster->show();
    zahlboxen_pruefen(*fenster, {QStringLiteral("Text3")}, 2, 99999999999.99);
    delete fenster.data();
}

// The words of an amount the hand-over refuses stand beside its box, over no other box, the
// list of tax keys or a label, and whole, at every size and font of the window.
TEST_F(RechnungsuebergabeTest, DieWorteDesBetragsStehenNebenSeinerBox) {
    dokument_fuellen({position(2, 50, 1), zeile_der_art(ZA_SUMME)});
    QPointer<Form110> fenster = new Form110;
    fenster->setAttribute(Qt::WA_DeleteOnClose, false);
    zahlhinweise_decken_nichts(fenster, [&](QLineEdit*) { kind<QPushButton>(*fenster, "befehl1")->click(); });
    delete fenster.data();
}
