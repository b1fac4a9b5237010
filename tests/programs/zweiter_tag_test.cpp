// The tradesman's second day, its second half, through the programs' real windows: a second
// invoice typed on the worksheet with a subtotal, a discount and the VAT, which the print
// refuses twice until the user has mended its totals; its print into a PDF file and its
// hand-over; a credit note and its hand-over with the accounts the other way round; the
// bookkeeping program's import and posting of both; the debtor's open item in the
// open-items window, opened again by a click; the customer's short payment posted in the
// booking window and set off in the item; the dunning letter for the rest; then every
// program closed and opened again. Every figure is checked to the cent in the files written
// (the documents, the hand-over lines, the journal, the account files, the balances, the
// open items) and in the PDFs' text.
//
// The client starts with an empty year 2026 as its bookkeeper set it up: receivables 1400,
// bank 1200, VAT 1776 (tax key 2, 19 %), revenue 8400 carrying VAT; the invoices of the
// first day are numbered up to 2026017, no credit note was written yet.
//
// The figures, worked out by hand:
//
//   Invoice 2026018 of 15.12.2026 to Jürgen Müller, Neubau Garage, accounts 1400 / 8400
//      1  Unterverteilung 2-reihig        1 x 412,40 =  412,40
//      2  Steckdose Schuko, weiß         12 x   8,45 =  101,40
//      3  Kabelbinder                   100 x   0,15 =   15,00
//      4  Zwischen-Summe                                528,80
//      5  Nachlass 5 %                    1 x -26,44 =  -26,44   (5 % of 528,80)
//      6  Strich -
//      7  Summe (net)                                   502,36
//      8  MwSt. 19 %                     502,36 x 0,19 = 95,4484, to the cent 95,45
//      9  Strich -
//     10  Summe (gross)                  502,36 + 95,45 = 597,81
//     11  Strich =
//   The user's first try put the discount as "einfacher Zuschlag" -5 % (also -26,44) on the
//   subtotal, the VAT straight under it and a sum: a surcharge is in no total. Made a
//   position, the discount is in the net, but the VAT under it is priced from it alone
//   (-26,44 x 0,19). The VAT under a net sum of all positions mends it.
//
//   Credit note 2026001 of 16.12.2026, same customer, accounts 8400 / 1400
//      1  Steckdose Schuko, weiß, zurückgenommen  2 x 8,45 = 16,90
//      2  Abdeckrahmen, zurückgenommen            2 x 0,85 =  1,70
//         net 18,60, VAT 18,60 x 0,19 = 3,534, to the cent 3,53, gross 18,60 + 3,53 = 22,13
//
//   Posted (the import takes the VAT out of the gross amount to the cent), then the payment:
//     2026018 15.12  1400 / 8400  597,81
//     2026018 15.12  8400 / 1776   95,45   (597,81 x 19 / 119 = 95,4477)
//     2026001 16.12  8400 / 1400   22,13
//     2026001 16.12  1776 / 8400    3,53   (22,13 x 19 / 119 = 3,5333)
//     BA-52   28.12  1200 / 1400  575,00   (the customer keeps 0,68 back)
//   Balances after the import: 1400 S 597,81 H 22,13 = 575,68 S; 1776 S 3,53 H 95,45 =
//   91,92 H; 8400 S 95,45 + 22,13 = 117,58, H 597,81 + 3,53 = 601,34 = 483,76 H
//   (575,68 = 91,92 + 483,76). After the payment: 1400 H 597,13 = 0,68 S; 1200 575,00 S.
//   Open item 2026018: claim 597,81; paid 22,13 (the credit note), rest 575,68; then paid
//   597,13 (and the transfer), rest 0,68: each time the receivables account's balance.
#include "kalkulationstest.h"
#include "tagesbuecher.h"
#include "steuerelemente.h"
#include "druckhilfe.h"
#include "pdfseite.h"

#include "books/buchungsspeicher.h"
#include "books/buecherdateien.h"
#include "books/jahr_anlegen.h"
#include "books/jahr_oeffnen.h"
#include "books/kontenblattleser.h"
#include "books/kontodienste.h"
#include "books/nebendateien.h"
#include "books/rechnungsimport.h"
#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/dokumentdatei.h"
#include "calculation/documents/rechnungsuebergabe.h"
#include "calculation/windows/Form102.h"
#include "calculation/windows/Form110.h"
#include "calculation/windows/Form73.h"
#include "calculation/windows/form104.h"
#include "calculation/worksheet/preisberechnung.h"
#include "calculation/worksheet/zeilenbefehle.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mahntexte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/nummernkreise.h"
#include "foundation/stammdaten.h"
#include "foundation/startschritte.h"
#include "foundation/steuerarten.h"
#include "foundation/zugriffscodes.h"
#include "booking/windows/Form2.h"
#include "payments/mahntexte.h"
#include "payments/windows/Form59.h"
#include "platform/codepage.h"
#include "platform/eingabebox.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "programs/QUOTR_NT/kalkulationshost.h"
#include "programs/ZELVO_NT/buchhaltungshost.h"
#include "programs/ZELVO_NT/MDIForm1.h"
#include "printing/listenrahmen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <memory>
#include <vector>

using namespace kalkulation;

namespace {

class ZweiterTag : public DruckTestAuf<KalkulationsTest> {
protected:
    void SetUp() override {
        DruckTestAuf<KalkulationsTest>::SetUp();
        rechnungsspalten_lesen();
        MWST_1 = 19;
        Kalk_Zelvo = -1;
        Buchungsjahr = QStringLiteral("2026");
        jahresordner_ = mandantenordner() + QStringLiteral("2026/");
        Mandantenkontext.Jahresordner = jahresordner_;
        QDir().mkpath(jahresordner_);
        hostmodul_einrichten(kalkulation_hostmodul());
        dokumentarten_vorbelegen();
        for (DokumentartSatz& d : Dokumentarten) d.Ordner = mandantenordner();
        // The next numbers: the first day's invoices ended at 2026017, no credit note yet.
        const QString nummern = Abschnittsvorsatz() + QStringLiteral("Nummern");
        profil_schreiben(mandantendatei_pfad(), nummern, rechnungsschluessel(DA_RECHNUNG), QStringLiteral("2026018"));
        profil_schreiben(mandantendatei_pfad(), nummern, rechnungsschluessel(DA_GUTSCHRIFT), QStringLiteral("2026001"));
        eingabeanzeige_setzen([this](const QString& text, const QString& titel, const QString&) {
            fragen_ << titel + QLatin1Char('|') + text;
            return antworten_.isEmpty() ? QString() : antworten_.takeFirst();
        });
        // The open items of the client's debtors, in the folder the settings give.
        Dateinamen.OP_Debitoren = QStringLiteral("DEBITORE");
        Debitorenliste.fill(OffenerPostenSatz{});
        Debitoren_Letzter = 0;
        mahntext_vorbelegen();
    }
    void TearDown() override {
        eingabeanzeige_setzen({});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Form102") || w->objectName() == QStringLiteral("Form110") ||
                w->objectName() == QStringLiteral("form104"))
                delete w;
        hostmodul().fenster_zeigen = [](const QString&) {};
        dateiauswahlanzeige_setzen({});
        buchhaltung_beenden();
        Mahntext = {};
        hostmodul_einrichten({});
        Kalk_Zelvo = 0;
        Buchungsjahr.clear();
        DruckTestAuf<KalkulationsTest>::TearDown();
    }

    // The year 2026 as its bookkeeper set it up, stored whole, so that the bookkeeping
    // program can open it again.
    void buchhaltungsjahr_anlegen() {
        ASSERT_NO_FATAL_FAILURE(
            tagesjahr_anlegen(jahresordner_, {{1, 0, "1400"}, {1, 2, "1200"}, {1, 5, "1776"}, {8, 10, "8400", -1}}));
        ASSERT_TRUE(jahresdaten_schreiben());
        zugriffsrechte_vorbelegen();
        ASSERT_TRUE(zugriffscodes_speichern());
        buchhaltung_beenden();
    }
    // What the bookkeeping program's end leaves: no year open, no chart, no open items in
    // memory.
    static void buchhaltung_beenden() {
        buchungsspeicher_schliessen();
        for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
        for (auto& klasse : Kontentabelle)
            for (auto& k : klasse) k = KontoSatz();
        kontenindex_erneuern();
        steuerarten_vorbelegen();
        JahrOffen = 0;
        Jahresstatus = 0;
        Debitorenliste.fill(OffenerPostenSatz{});
        Debitoren_Letzter = 0;
        OP_Debitoren_Pfad.clear();
    }
    // The bookkeeping program opens the client's year 2026, and its main window.
    std::unique_ptr<buchhaltungsprogramm::MDIForm1> buchhaltung_starten() {
        hostmodul_einrichten(buchhaltung_hostmodul());
        hostmodul().fenster_zeigen = [](const QString& name) {
            // The windows the menus name, as the program's window list makes them.
            QWidget* f = nullptr;
            if (name == QLatin1String("Form59"))
                f = new zahlungen::Form59(buchhaltungsprogramm::hauptfenster());
            else if (name == QLatin1String("Form2"))
                f = new buchen::Form2(buchhaltungsprogramm::hauptfenster());
            if (!f) return;
            f->setAttribute(Qt::WA_DeleteOnClose);
            f->setWindowFlag(Qt::Window);
            f->show();
        };
        Mandantenkontext.Jahresordner = jahresordner_;
        meldungen_.leeren();
        EXPECT_TRUE(jahr_oeffnen(mandantenordner()));
        EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().value(0).text.toStdString();
        EXPECT_EQ(JahrOffen, 1);
        auto h = std::make_unique<buchhaltungsprogramm::MDIForm1>();
        h->show();
        return h;
    }

    // --- the windows -------------------------------------------------------------------

    static QWidget* fenster(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
        return nullptr;
    }
    static void menue(Form73& blatt, const char* pfad) {
        QAction* a = blatt.menuepunkt(QString::fromUtf8(pfad));
        ASSERT_NE(a, nullptr) << pfad;
        a->trigger();
    }
    static void taste(QWidget* w, int k) {
        QKeyEvent druck(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(w, &los);
    }
    static void klick(QWidget* w, QPoint p) {
        for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(art, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                          art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
    }
    // A click on a line of the worksheet's grid.
    static void zeile_klicken(Form73& blatt, int zeile) {
        QTableView* g = blatt.Gitter0;
        const QModelIndex i = g->model()->index(zeile - 1, 6);
        g->scrollTo(i);
        klick(g->viewport(), g->visualRect(i).center());
    }
    // A box of the edit panel emptied and typed into, key by key.
    static void feld_tippen(Form73& blatt, const char* name, const QString& text) {
        QWidget* feld = blatt.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(feld, nullptr) << name;
        feld->setFocus();
        if (auto* zeile = qobject_cast<QLineEdit*>(feld)) zeile->clear();
        if (auto* text_feld = qobject_cast<QPlainTextEdit*>(feld)) text_feld->clear();
        zeichen_tippen(feld, text);
    }
    // A priced line typed into the panel and added with F2; the typed price goes into the
    // line's costs (the question answered Yes).
    void position_tippen(Form73& blatt, const QString& menge, const QString& text, const QString& preis) {
        ASSERT_NO_FATAL_FAILURE(feld_tippen(blatt, "Text1(2)", menge));
        ASSERT_NO_FATAL_FAILURE(feld_tippen(blatt, "Text1(3)", text));
        ASSERT_NO_FATAL_FAILURE(feld_tippen(blatt, "Text1(4)", preis));
        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_JA});
        taste(blatt.Text1[4], Qt::Key_F2);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Einzelpreis"));
    }
    // The document's head typed into the header dialog of the worksheet's menu; OK draws
    // the kind's number.
    void kopf_ausfuellen(Form73& blatt, int art, const char* datum, const char* soll, const char* haben) {
        menue(blatt, "&Eingaben/&Adresse");
        auto* kopf = dynamic_cast<form104*>(fenster("form104"));
        ASSERT_NE(kopf, nullptr);
        kind<QLineEdit>(*kopf, "Text1")->setText(QStringLiteral("Jürgen Müller"));
        kind<QLineEdit>(*kopf, "Text2")->setText(QStringLiteral("Hauptstraße 5"));
        kind<QLineEdit>(*kopf, "Text16")->setText(QStringLiteral("12345"));
        kind<QLineEdit>(*kopf, "Text3")->setText(QStringLiteral("Musterstadt"));
        kind<QLineEdit>(*kopf, "Text9")->setText(QStringLiteral("Neubau Garage"));
        kind<QLineEdit>(*kopf, "Text11")->setText(QString::fromLatin1(soll));
        kind<QLineEdit>(*kopf, "Text12")->setText(QString::fromLatin1(haben));
        kind<QLineEdit>(*kopf, "Text6")->setText(QString::fromLatin1(datum));
        QComboBox* combo = kind<QComboBox>(*kopf, "Combo1");
        combo->setCurrentIndex(art);
        emit combo->activated(art);
        kind<QPushButton>(*kopf, "befehl1")->click();
    }
    // "Speichern als (QUOTRIX-Format)": under the name of kind, number and customer, with no
    // word about the sums.
    void speichern(Form73& blatt, const QString& datei) {
        meldungen_.leeren();
        menue(blatt, "&Projekt/Speichern &als (QUOTRIX-Format) ...");
        EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().value(0).text.toStdString();
        ASSERT_EQ(Dokumentname + QStringLiteral(".REC"), datei);
    }
    // The print dialog of the worksheet: one copy, "Drucken".
    static void drucken_klicken() {
        auto* druck = dynamic_cast<Form102*>(fenster("Form102"));
        ASSERT_NE(druck, nullptr);
        druck->Text1->setText(QStringLiteral("1"));
        druck->befehl1->click();
    }

    // --- what was written -----------------------------------------------------------------

    SaldoSatz saldo(int klasse, int slot) const { return tagessaldo(jahresordner_, klasse, slot); }
    QList<JournalSatz> buchungen() const { return tagesbuchungen(jahresordner_); }
    // The bookings of an account file as the books' reader hands them: "Beleg Datum
    // Gegenkonto Soll Haben", the amounts with two decimals.
    static QStringList kontenblatt(const char* konto) {
        QStringList l;
        const Kontenblattergebnis e = konto_durchlaufen(
            text_fest(QString::fromLatin1(konto), 5), Kontenblattsperre::lesend, Kontenblattfehlend::fehler,
            [&l](const Kontenblattzeile& z) {
                const KontenblattSatz s = z.satz();
                l << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(s.Beleg.trimmed(), s.Datum, s.Gegenkonto.trimmed())
                         .arg(z.soll(), 0, 'f', 2)
                         .arg(z.haben(), 0, 'f', 2);
            },
            2);
        EXPECT_TRUE(e.ok) << e.meldung().toStdString();
        return l;
    }

    // The kinds and amounts of a document's lines, in order.
    static void dokumentzeilen_pruefen(const Kalkulationsdokument& d,
                                       const std::vector<std::pair<int16_t, double>>& zeilen) {
        ASSERT_EQ(d.Zeilenanzahl, int(zeilen.size()));
        for (size_t i = 0; i < zeilen.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(d.zeile(int(i) + 1).Zeilenart, zeilen[i].first);
            EXPECT_NEAR(d.zeile(int(i) + 1).GP, zeilen[i].second, 1e-9);
        }
    }
    // The hand-over window confirmed with the tax key 2 (19 %) chosen.
    void uebergabe_bestaetigen(Form110& f) {
        f.List1->setCurrentRow(2);
        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
        f.befehl1->click();
        ASSERT_EQ(meldungen_.meldungen().size(), 2);
        EXPECT_EQ(meldungen_.meldungen()[0].text,
                  QStringLiteral("Wollen Sie diese Rechnung in den Zelvora übernehmen ?"));
        EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Der Übertrag ist erfolgt !"));
    }
    // A list of texts as one text, for readable messages.
    static std::string liste(const QStringList& l) { return l.join(QStringLiteral(" | ")).toStdString(); }

    // --- the PDFs -------------------------------------------------------------------------

    // A printed PDF read back, every page whole on the paper and without words over words.
    static PdfDokument pdf_pruefen(const QString& pfad) {
        const PdfDokument d = pdf_lesen(pfad);
        EXPECT_TRUE(d.gelesen()) << pfad.toStdString() << " " << d.fehler.toStdString();
        for (const PdfSeite& s : d.seiten) EXPECT_EQ(liste(seite_pruefen(s, 0)), std::string()) << pfad.toStdString();
        bilder_ablegen(pdf_als_bilder(pfad, pfad.chopped(4)), QFileInfo(pfad).completeBaseName());
        return d;
    }

    QString jahresordner_;
    QStringList fragen_;
    QStringList antworten_;
};

TEST_F(ZweiterTag, RechnungMitNachlassGutschriftBuchungOffenePostenMahnungUndNeustart) {
    ASSERT_NO_FATAL_FAILURE(buchhaltungsjahr_anlegen());
    firma_eintragen();
    ASSERT_TRUE(stammdaten_schreiben().ok());
    // The calculation program works in the client folder, without a year in its context.
    Mandantenkontext.Jahresordner = mandantenordner();
    Pdfdialog pdf(programmordner() + QStringLiteral("heim"));
    druckbeobachter().druckerauswahl_zeigen = [](const QString&) { Druckzustand.Druckwahl = 1; };

    // 1. The second invoice: its head, then three positions typed into the panel.
    Form73 blatt;
    blatt.show();
    ASSERT_NO_FATAL_FAILURE(kopf_ausfuellen(blatt, DA_RECHNUNG, "15.12.2026", "1400", "8400"));
    ASSERT_EQ(Dokument.Dokumentart_Index, DA_RECHNUNG);
    EXPECT_EQ(Dokument.Kopf.Dokumentnummer.trimmed(), QStringLiteral("2026018"));
    ASSERT_NO_FATAL_FAILURE(position_tippen(blatt, QStringLiteral("1"), QStringLiteral("Unterverteilung 2-reihig"),
                                            QStringLiteral("412,40")));
    ASSERT_NO_FATAL_FAILURE(
        position_tippen(blatt, QStringLiteral("12"), QStringLiteral("Steckdose Schuko, weiß"), QStringLiteral("8,45")));
    ASSERT_NO_FATAL_FAILURE(
        position_tippen(blatt, QStringLiteral("100"), QStringLiteral("Kabelbinder"), QStringLiteral("0,15")));
    ASSERT_EQ(Dokument.Zeilenanzahl, 3);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 412.4);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).GP, 101.4);
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).GP, 15);
    EXPECT_EQ(Dokument.zeile(2).Langtext, QStringLiteral("Steckdose Schuko, weiß"));

    // 2. The subtotal, the discount as the user first enters it (a surcharge of -5 % on the
    // subtotal), the VAT and the sum, each from the menu.
    menue(blatt, "&Eingaben/&Hinzufügen/&Summen/&Zwischensumme");
    antworten_ = {QStringLiteral("Nachlass 5 %"), QStringLiteral("-5")};
    menue(blatt, "&Eingaben/&Hinzufügen/&Berechnen/&Zuschlag");
    ASSERT_EQ(fragen_.size(), 2);  // its text, then its percentage
    EXPECT_TRUE(fragen_[0].startsWith(QStringLiteral("Zuschlag|Text für Zu-/Abschlag :"))) << fragen_[0].toStdString();
    menue(blatt, "&Eingaben/&Hinzufügen/&Berechnen/&Mehrwertsteuer aus Netto errechnen");
    menue(blatt, "&Eingaben/&Hinzufügen/&Summen/&Gesamtsumme");
    ASSERT_EQ(Dokument.Zeilenanzahl, 7);
    EXPECT_EQ(Dokument.zeile(4).Zeilenart, ZA_ZWISCHENSUMME);
    EXPECT_NEAR(Dokument.zeile(4).GP, 528.80, 1e-9);
    EXPECT_EQ(Dokument.zeile(5).Zeilenart, ZA_ZUSCHLAG);
    EXPECT_NEAR(Dokument.zeile(5).GP, -26.44, 1e-9);
    EXPECT_EQ(Dokument.zeile(6).Zeilenart, ZA_MWST);
    EXPECT_EQ(Dokument.zeile(7).Zeilenart, ZA_SUMME);

    // 3. Printed: the print dialog and the hand-over open; "Drucken" names the surcharge
    // that is in no total, No keeps the dialog and prints nothing.
    menue(blatt, "&Projekt/&Drucken .../&drucken");
    ASSERT_NE(fenster("Form102"), nullptr);
    ASSERT_NE(fenster("Form110"), nullptr);
    meldungen_.leeren();
    ASSERT_NO_FATAL_FAILURE(drucken_klicken());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Summen des Dokumentes"));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral(
        "Der Zu-/Abschlag in Zeile 5 (-26,44) steht über der MwSt. in Zeile 6, geht aber in keine Summe ein")))
        << meldungen_.meldungen()[0].text.toStdString();
    EXPECT_NE(fenster("Form102"), nullptr);
    EXPECT_TRUE(pdf.vorschlaege.isEmpty());

    // 4. As the message says, the discount becomes a position with a negative price: the
    // line clicked, its kind changed to "Normal-Position" (asked, as it takes the discount's
    // amount away, and answered Yes), one at -26,44, changed with F3.
    // "Drucken" again: the VAT is priced from the discount line alone; No again.
    ASSERT_NO_FATAL_FAILURE(zeile_klicken(blatt, 5));
    ASSERT_EQ(Aktuelle_Zeile, 5);
    EXPECT_EQ(blatt.text1(3), QStringLiteral("Nachlass 5 %"));
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    blatt.Combo1->setCurrentIndex(ZA_POSITION);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Zeilenart"));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(
        QStringLiteral("Zeile 5 \"Nachlass 5 %\" (-26,44) wird zur Zeilenart \"Normal-Position\" (danach 0,00)")))
        << meldungen_.meldungen()[0].text.toStdString();
    ASSERT_NO_FATAL_FAILURE(feld_tippen(blatt, "Text1(2)", QStringLiteral("1")));
    ASSERT_NO_FATAL_FAILURE(feld_tippen(blatt, "Text1(4)", QStringLiteral("-26,44")));
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    taste(blatt.Text1[4], Qt::Key_F3);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Einzelpreis"));
    ASSERT_EQ(Dokument.zeile(5).Zeilenart, ZA_POSITION);
    EXPECT_DOUBLE_EQ(Dokument.zeile(5).GP, -26.44);
    EXPECT_EQ(Dokument.zeile(5).Langtext, QStringLiteral("Nachlass 5 %"));
    meldungen_.leeren();
    ASSERT_NO_FATAL_FAILURE(drucken_klicken());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(
        QStringLiteral("Die MwSt. in Zeile 6 wird aus Zeile 5 (Normal-Position: -26,44) berechnet, die Positionen "
                       "darüber ergeben aber netto 502,36.")))
        << meldungen_.meldungen()[0].text.toStdString();
    EXPECT_TRUE(pdf.vorschlaege.isEmpty());

    // 5. The VAT and the sum below the discount deleted (the two lines chosen with Shift+Down,
    // F4), the net sum, VAT and gross sum added by the menu's macro: "Drucken" prints.
    ASSERT_NO_FATAL_FAILURE(zeile_klicken(blatt, 6));
    {
        QKeyEvent runter(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
        QApplication::sendEvent(blatt.Gitter0, &runter);
    }
    ASSERT_EQ(blatt.auswahl(), std::make_pair(6, 7));
    taste(blatt.Gitter0, Qt::Key_F4);
    ASSERT_EQ(Dokument.Zeilenanzahl, 5);
    menue(blatt, "&Eingaben/&Hinzufügen/&Makro/&Summe + MwSt. + Summe");
    ASSERT_EQ(Dokument.Zeilenanzahl, 11);
    meldungen_.leeren();
    ASSERT_NO_FATAL_FAILURE(drucken_klicken());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);  // where the PDF file went, nothing about the sums
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Der Ausdruck steht in der PDF-Datei")))
        << meldungen_.meldungen()[0].text.toStdString();
    EXPECT_EQ(fenster("Form102"), nullptr);
    const auto rechnung_pruefen = [](const Kalkulationsdokument& d) {
        ASSERT_NO_FATAL_FAILURE(dokumentzeilen_pruefen(d, {{ZA_POSITION, 412.40},
                                                           {ZA_POSITION, 101.40},
                                                           {ZA_POSITION, 15.00},
                                                           {ZA_ZWISCHENSUMME, 528.80},
                                                           {ZA_POSITION, -26.44},
                                                           {ZA_STRICH, 0},
                                                           {ZA_SUMME, 502.36},
                                                           {ZA_MWST, 95.45},
                                                           {ZA_STRICH, 0},
                                                           {ZA_SUMME, 597.81},
                                                           {ZA_DOPPELSTRICH, 0}}));
        EXPECT_DOUBLE_EQ(d.zeile(3).EP, 0.15);
        EXPECT_DOUBLE_EQ(d.zeile(5).EP, -26.44);
        EXPECT_EQ(d.Kopf.Dokumentnummer.trimmed(), QStringLiteral("2026018"));
        EXPECT_EQ(d.Kopf.Forderungskonto.trimmed(), QStringLiteral("1400"));
        EXPECT_EQ(d.Kopf.Erloeskonto.trimmed(), QStringLiteral("8400"));
        EXPECT_EQ(datum_aus_tagzahl(d.Kopf.Datum), QDate(2026, 12, 15));
    };
    ASSERT_NO_FATAL_FAILURE(rechnung_pruefen(Dokument));
    dokumentsummen_berechnen(Dokument);
    EXPECT_NEAR(Nettosumme, 502.36, 1e-9);
    EXPECT_NEAR(Bruttosumme, 597.81, 1e-9);

    // The invoice's PDF: every line with its figures to the cent, amounts below 1 with
    // their zero.
    ASSERT_EQ(pdf.vorschlaege.size(), 1);
    EXPECT_TRUE(pdf.vorschlaege[0].endsWith(QStringLiteral("_RECHNUNG_2026018.pdf")))
        << pdf.vorschlaege[0].toStdString();
    const PdfDokument rechnungsdruck = pdf_pruefen(pdf.vorschlaege[0]);
    // Each line found by a word of its own.
    const auto zeilen_pruefen = [](const PdfDokument& d,
                                   std::initializer_list<std::pair<const char*, std::string>> zeilen) {
        for (const auto& [wort, zeile] : zeilen)
            EXPECT_EQ(d.druckzeile(QString::fromUtf8(wort)).toStdString(), zeile) << d.text().toStdString();
    };
    zeilen_pruefen(rechnungsdruck, {{"RECHNUNG", "RECHNUNG Datum :15.12.26"},
                                    {"Nummer:2026018", "Neubau Garage Nummer:2026018"},
                                    {"Unterverteilung", "1,00 Stück Unterverteilung 2-reihig 412,40 412,40"},
                                    {"Steckdose", "12,00 Stück Steckdose Schuko, weiß 8,45 101,40"},
                                    {"Kabelbinder", "100,00 Stück Kabelbinder 0,15 15,00"},
                                    {"Zwischen-Summe", "Zwischen-Summe 528,80"},
                                    {"Nachlass", "1,00 Nachlass 5 % -26,44 -26,44"},
                                    {"Mehrwertsteuer", "Mehrwertsteuer 95,45"},
                                    {"502,36", "Summe 502,36"},
                                    {"597,81", "Summe 597,81"}});

    // 6. The hand-over opened beside the print dialog: the invoice as printed, tax key 2.
    auto* uebergabe = dynamic_cast<Form110*>(fenster("Form110"));
    ASSERT_NE(uebergabe, nullptr);
    EXPECT_EQ(uebergabe->Text1->text().trimmed(), QStringLiteral("2026018"));
    EXPECT_EQ(uebergabe->Text2->text(), QStringLiteral("15.12"));
    EXPECT_EQ(uebergabe->Text7->text(), QStringLiteral("1400"));
    EXPECT_EQ(uebergabe->Text8->text(), QStringLiteral("8400"));
    ASSERT_NO_FATAL_FAILURE(uebergabe_bestaetigen(*uebergabe));

    // 7. Stored under the name of kind, number and customer; its file holds the lines as
    // printed.
    const QString rechnung = QDir(mandantenordner()).filePath(QStringLiteral("RE2026018Jürgen Müller.REC"));
    ASSERT_NO_FATAL_FAILURE(speichern(blatt, rechnung));
    {
        SCOPED_TRACE("Rechnung gespeichert");
        ASSERT_NO_FATAL_FAILURE(rechnung_pruefen(tagesdokument(rechnung)));
    }

    // 8. The credit note for two sockets and frames the customer gave back: a new document,
    // its head with the kind GUTSCHRIFT (the customer's accounts as on the invoice), two
    // positions, the net sum, VAT and gross sum by the macro; stored and printed.
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN});  // a new document, of the same client
    menue(blatt, "&Projekt/&Neu");
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Neuen Mandanten ?"));
    ASSERT_EQ(Dokument.Zeilenanzahl, 0);
    ASSERT_NO_FATAL_FAILURE(kopf_ausfuellen(blatt, DA_GUTSCHRIFT, "16.12.2026", "1400", "8400"));
    ASSERT_EQ(Dokument.Dokumentart_Index, DA_GUTSCHRIFT);
    EXPECT_EQ(Dokument.Kopf.Dokumentnummer.trimmed(), QStringLiteral("2026001"));
    ASSERT_NO_FATAL_FAILURE(position_tippen(
        blatt, QStringLiteral("2"), QStringLiteral("Steckdose Schuko, weiß, zurückgenommen"), QStringLiteral("8,45")));
    ASSERT_NO_FATAL_FAILURE(position_tippen(blatt, QStringLiteral("2"), QStringLiteral("Abdeckrahmen, zurückgenommen"),
                                            QStringLiteral("0,85")));
    menue(blatt, "&Eingaben/&Hinzufügen/&Makro/&Summe + MwSt. + Summe");
    const auto gutschrift_pruefen = [](const Kalkulationsdokument& d) {
        ASSERT_NO_FATAL_FAILURE(dokumentzeilen_pruefen(d, {{ZA_POSITION, 16.90},
                                                           {ZA_POSITION, 1.70},
                                                           {ZA_STRICH, 0},
                                                           {ZA_SUMME, 18.60},
                                                           {ZA_MWST, 3.53},
                                                           {ZA_STRICH, 0},
                                                           {ZA_SUMME, 22.13},
                                                           {ZA_DOPPELSTRICH, 0}}));
        EXPECT_DOUBLE_EQ(d.zeile(2).EP, 0.85);
        EXPECT_EQ(d.Dokumentart_Index, DA_GUTSCHRIFT);
        EXPECT_EQ(d.Kopf.Dokumentnummer.trimmed(), QStringLiteral("2026001"));
        EXPECT_EQ(datum_aus_tagzahl(d.Kopf.Datum), QDate(2026, 12, 16));
    };
    ASSERT_NO_FATAL_FAILURE(gutschrift_pruefen(Dokument));
    const QString gutschrift = QDir(mandantenordner()).filePath(QStringLiteral("GU2026001Jürgen Müller.REC"));
    ASSERT_NO_FATAL_FAILURE(speichern(blatt, gutschrift));
    {
        SCOPED_TRACE("Gutschrift gespeichert");
        ASSERT_NO_FATAL_FAILURE(gutschrift_pruefen(tagesdokument(gutschrift)));
    }
    EXPECT_TRUE(QFile::exists(rechnung));
    menue(blatt, "&Projekt/&Drucken .../&drucken");
    EXPECT_EQ(fenster("Form110"), nullptr);  // beside the print of an invoice only
    meldungen_.leeren();
    ASSERT_NO_FATAL_FAILURE(drucken_klicken());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    ASSERT_EQ(pdf.vorschlaege.size(), 2);
    EXPECT_TRUE(pdf.vorschlaege[1].endsWith(QStringLiteral("_GUTSCHRIFT_2026001.pdf")))
        << pdf.vorschlaege[1].toStdString();
    const PdfDokument gutschriftdruck = pdf_pruefen(pdf.vorschlaege[1]);
    zeilen_pruefen(gutschriftdruck, {{"GUTSCHRIFT", "GUTSCHRIFT Datum :16.12.26"},
                                     {"Nummer:2026001", "Neubau Garage Nummer:2026001"},
                                     // Typed into a new document's panel: the first unit of
                                     // the list, nothing of a line clicked on the invoice.
                                     {"Steckdose", "2,00 Stück Steckdose Schuko, weiß, zurückgenommen 8,45 16,90"},
                                     {"Abdeckrahmen,", "2,00 Stück Abdeckrahmen, zurückgenommen 0,85 1,70"},
                                     {"18,60", "Summe 18,60"},
                                     {"Mehrwertsteuer", "Mehrwertsteuer 3,53"},
                                     {"22,13", "Summe 22,13"}});

    // 9. Its hand-over from the menu: the accounts the other way round, the amount without a
    // sign, the kind in the text; tax key 2.
    menue(blatt, "&Finanzbuchhaltung/Übergabe an &Zelvora");
    uebergabe = dynamic_cast<Form110*>(fenster("Form110"));
    ASSERT_NE(uebergabe, nullptr);
    EXPECT_EQ(uebergabe->Text7->text(), QStringLiteral("8400"));
    EXPECT_EQ(uebergabe->Text8->text(), QStringLiteral("1400"));
    EXPECT_EQ(uebergabe->Text3->text(), QStringLiteral(" 22.13"));
    ASSERT_NO_FATAL_FAILURE(uebergabe_bestaetigen(*uebergabe));

    // The hand-over file: two lines of 176 characters, column by column.
    const QList<QByteArray> uebergabezeilen = datei_lesen(rechnungsuebergabe_pfad()).split('\n');
    ASSERT_EQ(uebergabezeilen.size(), 3);
    EXPECT_TRUE(uebergabezeilen[2].isEmpty());
    const auto spalten = [](const QByteArray& z) {
        return QStringList{ansi_nach_text(z.mid(0, 9)),
                           ansi_nach_text(z.mid(9, 5)),
                           ansi_nach_text(z.mid(14, 5)),
                           ansi_nach_text(z.mid(19, 5)),
                           ansi_nach_text(z.mid(24, 15)),
                           ansi_nach_text(z.mid(39, 1)),
                           ansi_nach_text(z.mid(40, 15)),
                           ansi_nach_text(z.mid(55, 40)).trimmed(),
                           ansi_nach_text(z.mid(95, 40)).trimmed(),
                           ansi_nach_text(z.mid(135, 40)).trimmed(),
                           ansi_nach_text(z.mid(175))};
    };
    EXPECT_EQ(liste(spalten(uebergabezeilen[0])),
              liste(QStringList{QStringLiteral("2026018  "), QStringLiteral("15.12"), QStringLiteral("1400 "),
                                QStringLiteral("8400 "), QStringLiteral("         597.81"), QStringLiteral("2"),
                                QStringLiteral("           0.00"), QStringLiteral("Ausgangsrechnung 2026018"),
                                QStringLiteral("Com.:Jürgen Müller/"), QStringLiteral("Neubau Garage"),
                                QStringLiteral("0\r")}));
    EXPECT_EQ(liste(spalten(uebergabezeilen[1])),
              liste(QStringList{QStringLiteral("2026001  "), QStringLiteral("16.12"), QStringLiteral("8400 "),
                                QStringLiteral("1400 "), QStringLiteral("          22.13"), QStringLiteral("2"),
                                QStringLiteral("           0.00"), QStringLiteral("GUTSCHRIFT 2026001"),
                                QStringLiteral("Com.:Jürgen Müller/"), QStringLiteral("Neubau Garage"),
                                QStringLiteral("0\r")}));

    // 10. The bookkeeping program, the year 2026 open: "Übernahme aus Quotarix" offers the
    // list, each line with its booking; the user posts both and lets the list be deleted.
    std::unique_ptr<buchhaltungsprogramm::MDIForm1> buchhaltung = buchhaltung_starten();
    ASSERT_EQ(JahrOffen, 1);
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_JA, ANTWORT_JA, ANTWORT_JA});
    buchhaltung->eintrag(QStringLiteral("projekt_übernahme_quotrix"))->trigger();
    {
        QStringList texte;
        for (const GezeigteMeldung& m : meldungen_.meldungen()) texte << m.text;
        ASSERT_EQ(texte.size(), 4) << texte.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(texte[0],
                  QStringLiteral("Ich konnte eine Offene-Posten-Übergabe-Liste finden. Wollen Sie diese bearbeiten ?"));
        EXPECT_TRUE(
            texte[1].startsWith(QStringLiteral("Wollen Sie folgende Buchung durchführen ?\rBeleg:2026018  , "
                                               "Datum:15.12\rBuchung: 1400 /8400 "
                                               "  "
                                               "         597.81\rAusgangsrechnung 2026018")))
            << texte[1].toStdString();
        EXPECT_TRUE(
            texte[2].startsWith(QStringLiteral("Wollen Sie folgende Buchung durchführen ?\rBeleg:2026001  , "
                                               "Datum:16.12\rBuchung: 8400 /1400 "
                                               "  "
                                               "          22.13\rGUTSCHRIFT 2026001")))
            << texte[2].toStdString();
        EXPECT_EQ(texte[3], QStringLiteral("Soll die Offene-Posten-Übergabe-Liste gelöscht werden ?"));
    }
    EXPECT_FALSE(QFile::exists(rechnungsuebergabe_pfad()));
    EXPECT_FALSE(QFile::exists(uebergabe_arbeitsdatei_pfad()));

    // The books to the cent: the journal, each account's file, the balances.
    // With the customer's payment or without.
    const auto buecher_pruefen = [this](bool zahlung) {
        const QList<JournalSatz> j = buchungen();
        QStringList journal;
        for (const JournalSatz& b : j)
            journal << QStringLiteral("%1 %2 %3 %4 %5 %6")
                           .arg(b.Beleg.trimmed(), b.Datum, b.Soll.trimmed(), b.Haben.trimmed())
                           .arg(b.Betrag, 0, 'f', 2)
                           .arg(b.Text1.trimmed());
        EXPECT_EQ(liste(journal),
                  liste(QStringList{QStringLiteral("2026018 15.12 1400 8400 597.81 Ausgangsrechnung 2026018"),
                                    QStringLiteral("2026018 15.12 8400 1776 95.45 USt:Ausgangsrechnung 2026018"),
                                    QStringLiteral("2026001 16.12 8400 1400 22.13 GUTSCHRIFT 2026001"),
                                    QStringLiteral("2026001 16.12 1776 8400 3.53 USt:GUTSCHRIFT 2026001")} +
                        (zahlung ? QStringList{QStringLiteral("BA-52 28.12 1200 1400 575.00 Zahlung Müller 2026018")}
                                 : QStringList{})));
        for (const JournalSatz& b : j) EXPECT_EQ(b.Betrag, cent_runden(b.Betrag));
        EXPECT_EQ(liste(kontenblatt("1400")),
                  liste(QStringList{QStringLiteral("2026018 15.12 8400 597.81 0.00"),
                                    QStringLiteral("2026001 16.12 8400 0.00 22.13")} +
                        (zahlung ? QStringList{QStringLiteral("BA-52 28.12 1200 0.00 575.00")} : QStringList{})));
        EXPECT_EQ(liste(kontenblatt("1200")),
                  liste(zahlung ? QStringList{QStringLiteral("BA-52 28.12 1400 575.00 0.00")} : QStringList{}));
        EXPECT_EQ(liste(kontenblatt("1776")), liste(QStringList{QStringLiteral("2026018 15.12 8400 0.00 95.45"),
                                                                QStringLiteral("2026001 16.12 8400 3.53 0.00")}));
        EXPECT_EQ(liste(kontenblatt("8400")), liste(QStringList{QStringLiteral("2026018 15.12 1400 0.00 597.81"),
                                                                QStringLiteral("2026018 15.12 1776 95.45 0.00"),
                                                                QStringLiteral("2026001 16.12 1400 22.13 0.00"),
                                                                QStringLiteral("2026001 16.12 1776 0.00 3.53")}));
        const SaldoSatz forderungen = saldo(1, 0), bank = saldo(1, 2), ust = saldo(1, 5), erloese = saldo(8, 10);
        EXPECT_NEAR(forderungen.SummeSoll, 597.81, 1e-9);
        EXPECT_NEAR(forderungen.SummeHaben, zahlung ? 597.13 : 22.13, 1e-9);
        EXPECT_NEAR(forderungen.SaldoSoll, zahlung ? 0.68 : 575.68, 1e-9);
        EXPECT_NEAR(bank.SaldoSoll, zahlung ? 575 : 0, 1e-9);
        EXPECT_NEAR(ust.SummeSoll, 3.53, 1e-9);
        EXPECT_NEAR(ust.SummeHaben, 95.45, 1e-9);
        EXPECT_NEAR(ust.SaldoHaben, 91.92, 1e-9);
        EXPECT_NEAR(erloese.SummeSoll, 117.58, 1e-9);
        EXPECT_NEAR(erloese.SummeHaben, 601.34, 1e-9);
        EXPECT_NEAR(erloese.SaldoHaben, 483.76, 1e-9);
    };
    ASSERT_NO_FATAL_FAILURE(buecher_pruefen(false));

    // 11. The open item of the debtor, typed into the open-items window of the menu
    // "Offene Posten", "Debitoren": the invoice's claim of 597,81, due in two weeks.
    buchhaltung->eintrag(QStringLiteral("d_op_d"))->trigger();
    auto* posten = dynamic_cast<zahlungen::Form59*>(fenster("Form59"));
    ASSERT_NE(posten, nullptr);
    const auto op_feld = [posten](int nr) { return posten->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(nr)); };
    for (const auto& [nr, text] :
         {std::pair{1, "Müller"}, std::pair{2, "Jürgen"}, std::pair{3, "2026018"}, std::pair{4, "15.12.2026"},
          std::pair{5, "29.12.2026"}, std::pair{8, "597,81"}, std::pair{9, "Hauptstraße 5"}, std::pair{19, "12345"},
          std::pair{10, "Musterstadt"}}) {
        op_feld(nr)->setFocus();
        zeichen_tippen(op_feld(nr), QString::fromUtf8(text));
    }
    kind<QPlainTextEdit>(*posten, "Text7")->setPlainText(QStringLiteral("Neubau Garage"));
    meldungen_.leeren();
    kind<QPushButton>(*posten, "befehl2")->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().value(0).text.toStdString();
    ASSERT_EQ(Debitoren_Letzter, 1);
    auto* op_liste = kind<QListWidget>(*posten, "Outline2");
    ASSERT_EQ(op_liste->count(), 2);
    EXPECT_NEAR(posten->summe(), 597.81, 1e-9);

    // The credit note set off against it: the item opened by a click on its line, the 22,13
    // typed as paid, changed; the rest is the balance of the receivables account.
    klick(op_liste->viewport(), op_liste->visualItemRect(op_liste->item(1)).center());
    ASSERT_EQ(posten->ausgewaehlt(), 1);
    EXPECT_EQ(op_feld(3)->text(), QStringLiteral("2026018"));
    EXPECT_EQ(op_feld(8)->text(), QStringLiteral(" 597.81"));
    op_feld(6)->setFocus();
    op_feld(6)->clear();
    zeichen_tippen(op_feld(6), QStringLiteral("22,13"));
    kind<QPlainTextEdit>(*posten, "Text7")->setPlainText(QStringLiteral("Neubau Garage, Gutschrift 2026001"));
    kind<QPushButton>(*posten, "befehl3")->click();
    ASSERT_EQ(Debitoren_Letzter, 1);
    // With the customer's payment or without.
    const auto posten_pruefen = [](const OffenerPostenSatz& p, bool zahlung) {
        EXPECT_EQ(p.Name1.trimmed(), QStringLiteral("Müller"));
        EXPECT_EQ(p.Name2.trimmed(), QStringLiteral("Jürgen"));
        EXPECT_EQ(p.Beleg.trimmed(), QStringLiteral("2026018"));
        EXPECT_EQ(tagesdatum_text(p.Forderungsdatum), QStringLiteral("15.12.2026"));
        EXPECT_EQ(tagesdatum_text(p.Termin), QStringLiteral("29.12.2026"));
        EXPECT_DOUBLE_EQ(p.Forderung, 597.81);
        EXPECT_DOUBLE_EQ(p.Gezahlt, zahlung ? 597.13 : 22.13);
        EXPECT_NEAR(p.Forderung - p.Gezahlt, zahlung ? 0.68 : 575.68, 1e-9);
        EXPECT_EQ(p.Bemerkungen.trimmed(), QStringLiteral("Neubau Garage, Gutschrift 2026001"));
    };
    ASSERT_NO_FATAL_FAILURE(posten_pruefen(Debitorenliste[1], false));
    EXPECT_NEAR(posten->summe(), 575.68, 1e-9);
    EXPECT_NEAR(posten->summe(), saldo(1, 0).SaldoSoll, 1e-9);

    // 12. The customer's transfer of 575,00 on 28.12 (he keeps 0,68 back): posted in the
    // booking window of the menu "Eingabe", "Buchen" (bank to receivables, without tax), and
    // typed into the open item as paid with the credit note: 597,13.
    buchhaltung->eintrag(QStringLiteral("e_buchen"))->trigger();
    auto* buchungsfenster = dynamic_cast<buchen::Form2*>(fenster("Form2"));
    ASSERT_NE(buchungsfenster, nullptr);
    for (const auto& [name, text] :
         {std::pair{"Text1", "BA-52"}, std::pair{"Text2", "28.12"}, std::pair{"Kombo3", "1200"},
          std::pair{"Kombo4", "1400"}, std::pair{"Text5", "575,00"}, std::pair{"Text6", "Zahlung Müller 2026018"}}) {
        QWidget* feld = buchungsfenster->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(feld, nullptr) << name;
        if (auto* k = qobject_cast<QComboBox*>(feld)) feld = k->lineEdit();
        feld->setFocus();
        zeichen_tippen(feld, QString::fromUtf8(text));
    }
    kind<QListWidget>(*buchungsfenster, "List5")->setCurrentRow(0);
    meldungen_.leeren();
    taste(buchungsfenster, Qt::Key_F2);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().value(0).text.toStdString();
    buchungsfenster->close();
    ASSERT_NO_FATAL_FAILURE(buecher_pruefen(true));
    klick(op_liste->viewport(), op_liste->visualItemRect(op_liste->item(1)).center());
    ASSERT_EQ(posten->ausgewaehlt(), 1);
    op_feld(6)->setFocus();
    op_feld(6)->clear();
    zeichen_tippen(op_feld(6), QStringLiteral("597,13"));
    kind<QPushButton>(*posten, "befehl3")->click();
    ASSERT_EQ(Debitoren_Letzter, 1);
    ASSERT_NO_FATAL_FAILURE(posten_pruefen(Debitorenliste[1], true));
    EXPECT_NEAR(posten->summe(), 0.68, 1e-9);
    EXPECT_NEAR(posten->summe(), saldo(1, 0).SaldoSoll, 1e-9);

    // 13. The dunning letter for the 0,68 kept back, the item opened again by a click: into a
    // PDF file.
    klick(op_liste->viewport(), op_liste->visualItemRect(op_liste->item(1)).center());
    ASSERT_EQ(posten->ausgewaehlt(), 1);
    meldungen_.leeren();
    taste(posten, Qt::Key_F6);
    ASSERT_EQ(pdf.vorschlaege.size(), 3) << meldungen_.meldungen().value(0).text.toStdString();
    const PdfDokument mahnung = pdf_pruefen(pdf.vorschlaege[2]);
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The claims written with the decimal comma; the remark, too long for its column before
    // the right margin, whole on a line of its own below the item (the page checked as a
    // whole above).
    zeilen_pruefen(mahnung, {{"Mahnliste", "Mahnliste MüllerJürgen, Stand: " + heute.toStdString()},
                             {"2026018", "2026018 15.12.2026 29.12.2026 597,81 0,68 0"},
                             {"Garage,", "Neubau Garage, Gutschrift 2026001"}});
    EXPECT_EQ(mahnung.seiten.size(), 1);

    // 14. Every program closed: the open-items window, the books and the worksheet; nothing
    // of them left in memory.
    // The client stores the open items at every change (the setting's default): closing
    // asks nothing.
    ASSERT_EQ(Auto_Save, -1);
    EXPECT_TRUE(posten->gespeichert());
    meldungen_.leeren();
    posten->close();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().value(0).text.toStdString();
    const QString opd = QDir(OP_Debitoren_Pfad).filePath(QStringLiteral("DEBITORE.OPD"));
    ASSERT_TRUE(QFile::exists(opd));
    buchhaltung.reset();
    buchhaltung_beenden();
    meldungen_.leeren();
    blatt.close();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().value(0).text.toStdString();
    dokument_leeren();
    hostmodul_einrichten({});
    // What the day left on the disk.
    QStringList dateien = {opd};
    for (const QString& d :
         {QStringLiteral("RE2026018Jürgen Müller.REC"), QStringLiteral("GU2026001Jürgen Müller.REC"),
          QStringLiteral("2026/FJOURNAL.KON"), QStringLiteral("2026/FSALDEN.DAT"), QStringLiteral("2026/F1400.KON"),
          QStringLiteral("2026/F1776.KON"), QStringLiteral("2026/F8400.KON"), QStringLiteral("2026/F1200.KON")})
        dateien << mandantenordner() + d;
    std::vector<QByteArray> vorher;
    for (const QString& d : dateien) vorher.push_back(datei_lesen(d));

    // 15. The bookkeeping program opens the client's year again: the books as they were,
    // the open item back in its window with its figures.
    buchhaltung = buchhaltung_starten();
    ASSERT_EQ(JahrOffen, 1);
    ASSERT_NO_FATAL_FAILURE(buecher_pruefen(true));
    ASSERT_EQ(Debitoren_Letzter, 1);
    ASSERT_NO_FATAL_FAILURE(posten_pruefen(Debitorenliste[1], true));
    buchhaltung->eintrag(QStringLiteral("d_op_d"))->trigger();
    posten = dynamic_cast<zahlungen::Form59*>(fenster("Form59"));
    ASSERT_NE(posten, nullptr);
    op_liste = kind<QListWidget>(*posten, "Outline2");
    ASSERT_EQ(op_liste->count(), 2);
    EXPECT_NEAR(posten->summe(), 0.68, 1e-9);
    klick(op_liste->viewport(), op_liste->visualItemRect(op_liste->item(1)).center());
    ASSERT_EQ(posten->ausgewaehlt(), 1);
    const auto op_feld_neu = [posten](int nr) {
        return posten->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(nr));
    };
    EXPECT_EQ(op_feld_neu(3)->text(), QStringLiteral("2026018"));
    EXPECT_EQ(op_feld_neu(8)->text(), QStringLiteral(" 597.81"));
    EXPECT_EQ(op_feld_neu(6)->text(), QStringLiteral(" 597.13"));
    EXPECT_EQ(kind<QLabel>(*posten, "bezeichnung15")->text(), QStringLiteral(" .68"));
    meldungen_.leeren();
    posten->close();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().value(0).text.toStdString();
    buchhaltung.reset();
    hostmodul().fenster_zeigen = [](const QString&) {};

    // 16. The calculation program opens both documents again: lines and sums as stored.
    hostmodul_einrichten(kalkulation_hostmodul());
    Mandantenkontext.Jahresordner = mandantenordner();
    QStringList antworten = {rechnung, gutschrift};
    dateiauswahlanzeige_setzen([&antworten](QObject*, const QString&, int, int, const QString&) {
        Dateiauswahlergebnis e;
        e.datei = antworten.takeFirst();
        return e;
    });
    Form73 wieder;
    wieder.show();
    menue(wieder, "&Projekt/Öffn&en");
    ASSERT_NO_FATAL_FAILURE(rechnung_pruefen(Dokument));
    dokumentsummen_berechnen(Dokument);
    EXPECT_NEAR(Nettosumme, 502.36, 1e-9);
    EXPECT_NEAR(Bruttosumme, 597.81, 1e-9);
    menue(wieder, "&Projekt/Öffn&en");
    ASSERT_NO_FATAL_FAILURE(gutschrift_pruefen(Dokument));
    dokumentsummen_berechnen(Dokument);
    EXPECT_NEAR(Nettosumme, 18.60, 1e-9);
    EXPECT_NEAR(Bruttosumme, 22.13, 1e-9);
    dateiauswahlanzeige_setzen({});
    // Reading changed nothing of what the day wrote.
    for (size_t i = 0; i < vorher.size(); ++i)
        EXPECT_EQ(datei_lesen(dateien[int(i)]), vorher[i]) << dateien[int(i)].toStdString();
}

}  // namespace
