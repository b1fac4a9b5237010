// The road of one invoice, as a tradesman goes it: a supplier's DATANORM catalogue read
// into the article database, an article and a labour time picked into an invoice on the
// worksheet, the header with its drawn number, the sums and VAT, the invoice stored,
// printed to PDF and read back, handed over, and imported and posted by the bookkeeping
// program: journal, accounts, VAT and the open claim on the customer's account. The
// tradesman's whole day walks on from there through the other programs' windows.
#include "service/kundendienstdaten.h"
#include "service/windows/Form133.h"
#include "service/windows/Form93.h"
#include "service/windows/kundendienstprogramm.h"
#include "kalkulationstest.h"
#include "tagesbuecher.h"
#include "steuerelemente.h"
#include "druckhilfe.h"
#include "pdfseite.h"

#include "article_sets/jumbodatenbank.h"
#include "article_sets/windows/Form137.h"
#include "article_sets/windows/Form139.h"
#include "article_sets/windows/Form140.h"
#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikeluebergabe.h"
#include "articles/windows/Form130.h"
#include "addresses/adressdatenbank.h"
#include "addresses/windows/Form131.h"
#include "booking/saldenliste_druck.h"
#include "books/buchen.h"
#include "books/buchungsspeicher.h"
#include "books/buecherdateien.h"
#include "books/jahr_anlegen.h"
#include "books/kontodienste.h"
#include "books/rechnungsimport.h"
#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/dokumentdatei.h"
#include "calculation/documents/dokumentdruck.h"
#include "calculation/documents/rechnungsuebergabe.h"
#include "calculation/windows/Form102.h"
#include "calculation/windows/Form110.h"
#include "calculation/windows/Form73.h"
#include "calculation/windows/form104.h"
#include "programs/QUOTR_NT/kalkulationshost.h"
#include "calculation/windows/warenauswahl.h"
#include "catalog_import/katalogeinlesen.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/benachrichtigung.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/nummernkreise.h"
#include "foundation/stammdaten.h"
#include "foundation/startschritte.h"
#include "foundation/steuerarten.h"
#include "foundation/zugriffscodes.h"
#include "letters/windows/brieffenster.h"
#include "programs/SCRIV_NT/briefhauptfenster.h"
#include "programs/SCRIV_NT/briefhost.h"
#include "programs/SERVI_NT/kundendiensthost.h"
#include "projects/projektdatenbank.h"
#include "projects/projektsummen.h"
#include "projects/windows/Form201.h"
#include "projects/windows/Form202.h"
#include "platform/codepage.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/windows/druckfenster.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <tuple>

using namespace kalkulation;

namespace {

QWidget* rechnungsweg_fenster(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
    return nullptr;
}

void rechnungsweg_menue(Form73& f, const char* pfad) {
    QAction* a = f.menuepunkt(QString::fromUtf8(pfad));
    ASSERT_NE(a, nullptr) << pfad;
    a->trigger();
}

class Rechnungsweg : public DruckTestAuf<KalkulationsTest> {
protected:
    void SetUp() override {
        DruckTestAuf<KalkulationsTest>::SetUp();
        pdf_drucken_nach(QStringLiteral("rechnung.pdf"));
        rechnungsspalten_lesen();  // the invoice columns as a new client has them
        MWST_1 = 19;
        Kalk_Zelvo = -1;
        Buchungsjahr = QStringLiteral("2026");
        Mandantenkontext.Jahresordner = mandantenordner() + QStringLiteral("2026/");
        QDir().mkpath(Mandantenkontext.Jahresordner);
        // The article program's databases in the client folder.
        artikeldatenbank_schliessen();
        jumbodatenbanken_schliessen();
        Waren_Pfad = Jumbo_Pfad = Zeiten_Pfad = mandantenordner();
        Dateinamen.Waren = QStringLiteral("ARTIKEL");
        Dateinamen.Jumbo = QStringLiteral("JUMBO");
        Dateinamen.Zeiten = QStringLiteral("ZEITEN");
        Artikeldatenbank_erweitert = false;
        Artikeldatenbank_Datei.clear();
        kostenarten_vorbelegen();
        projektdatenbank_schliessen();
        Projekt_Pfad = mandantenordner();
        Dateinamen.Projekt = QStringLiteral("PROJEKT");
        Uebergabemerker = false;
        Auswahlmodus = false;
        // The calculation program's hooks; the quantity prompt answers with menge_.
        Hostmodul h = kalkulation_hostmodul();
        h.menge_abfragen = [this] { Eingabemenge = menge_; };
        kalkulation_hostmodul_einrichten(h);
        warenfenster_installieren();
        dokumentarten_vorbelegen();
        for (DokumentartSatz& d : Dokumentarten) d.Ordner = mandantenordner();
        profil_schreiben(mandantendatei_pfad(), Abschnittsvorsatz() + QStringLiteral("Nummern"), rechnungsschluessel(5),
                         QStringLiteral("2026017"));
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Form102") || w->objectName() == QStringLiteral("Form110")) delete w;
        // The article, set and labour-times windows go as at a change of client.
        emit benachrichtigung().mandant_gewechselt();
        Artikelfenster = {};
        Jumbofenster = {};
        artikeldatenbank_schliessen();
        jumbodatenbanken_schliessen();
        projektdatenbank_schliessen();
        Projekt_Pfad.clear();
        hostmodul_einrichten({});
        buchungsspeicher_schliessen();
        for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
        for (auto& klasse : Kontentabelle)
            for (auto& k : klasse) k = KontoSatz();
        kontenindex_erneuern();
        JahrOffen = 0;
        Kalk_Zelvo = 0;
        Buchungsjahr.clear();
        DruckTestAuf<KalkulationsTest>::TearDown();
    }

    // The bookkeeping year 2026 of the client: receivables, revenue (carrying VAT) and the
    // VAT account, the tax key 2 at 19 %, the account files, journal and totals file.
    void buchhaltungsjahr_anlegen() {
        tagesjahr_anlegen(Mandantenkontext.Jahresordner, {{1, 0, "1400"}, {1, 5, "1776"}, {8, 10, "8400", -1}});
        ASSERT_TRUE(saldendatei_oeffnen());
        zugriffsrechte_vorbelegen();
        JahrOffen = 1;
        Jahresstatus = 0;
    }
    SaldoSatz saldo(int klasse, int slot) const { return tagessaldo(Mandantenkontext.Jahresordner, klasse, slot); }
    QList<JournalSatz> buchungen() const { return tagesbuchungen(Mandantenkontext.Jahresordner); }
    // The wholesaler's DATANORM catalogue read into the article database (a cable at 1.20 per
    // metre, markup 1.5).
    void katalog_einlesen() {
        QByteArray katalog = "V 141226";
        katalog += QByteArray("Elektro Grosshandel Sued").leftJustified(40, ' ');
        katalog += QByteArray("Preisliste 2027").leftJustified(40, ' ');
        katalog += QByteArray("Waehrung EUR").leftJustified(35, ' ') + "04EUR\r\n";
        katalog += "A;N;NYM315;00;Mantelleitung NYM-J;3x1,5 mm2;1;0;m;120;R01;123;\r\n";
        katalog += "A;N;NYM325;00;Mantelleitung NYM-J;3x2,5 mm2;1;0;m;190;R01;123;\r\n";
        datei_anlegen(QStringLiteral("KATALOG/DATANORM.001"), katalog);
        ASSERT_TRUE(artikeldatenbank_bereitstellen());
        Katalogeinstellung = Katalogeinstellungen{};
        Katalogeinstellung.listenkennung = QStringLiteral("EL");
        Katalogeinstellung.lieferant = QStringLiteral("GH1");
        Katalogeinstellung.standardfaktor = QStringLiteral("1.5");
        Katalogstatus = nullptr;
        ASSERT_EQ(
            datanorm_einlesen(QString(), programmordner() + QStringLiteral("KATALOG"), QStringLiteral("DATANORM.001")),
            -1);
        EXPECT_EQ(Letzter_Katalogbericht.hinzugefuegt, 2);
    }
    // The document's head as the customer's order gives it (an invoice unless told); OK
    // draws the number.
    void rechnungskopf_ausfuellen(int art = DA_RECHNUNG) {
        form104 kopf;
        anschrift_eintragen(kopf);
        kind<QLineEdit>(kopf, "Text9")->setText(QStringLiteral("Neubau Garage"));
        kind<QLineEdit>(kopf, "Text11")->setText(QStringLiteral("1400"));
        kind<QLineEdit>(kopf, "Text12")->setText(QStringLiteral("8400"));
        kind<QLineEdit>(kopf, "Text6")->setText(QStringLiteral("14.12.2026"));
        dokumentart_waehlen(kopf, art);
    }
    // The customer's address typed into an address dialog (the invoice's head, the letter's).
    static void anschrift_eintragen(adressen::Adresseneingabe& d) {
        kind<QLineEdit>(d, "Text1")->setText(QStringLiteral("Jürgen Müller"));
        kind<QLineEdit>(d, "Text2")->setText(QStringLiteral("Hauptstraße 5"));
        kind<QLineEdit>(d, "Text16")->setText(QStringLiteral("12345"));
        kind<QLineEdit>(d, "Text3")->setText(QStringLiteral("Musterstadt"));
    }
    // Another kind chosen in the head dialog of the document at hand (an invoice made from
    // the offer): OK draws the new kind's number, the lines stay.
    static void dokumentart_waehlen(form104& kopf, int art) {
        QComboBox* combo = kind<QComboBox>(kopf, "Combo1");
        combo->setCurrentIndex(art);
        emit combo->activated(art);
        kind<QPushButton>(kopf, "befehl1")->click();
    }
    // A stored document read back from its file.
    Kalkulationsdokument gespeichert(const QString& pfad) const {
        Kalkulationsdokument d;
        bool erkannt = false;
        const auto fehler = dokumentdatei_auswerten(datei_lesen(pfad), d, erkannt);
        EXPECT_TRUE(erkannt && !fehler) << pfad.toStdString();
        return d;
    }
    // An amount as the prints show it.
    static QString betrag(double wert) { return QLocale(QLocale::German).toString(wert, 'f', 2); }
    // The cable picked in the article window into line 1.
    void kabel_waehlen(Form73& blatt, double menge) {
        kabel_im_artikelfenster();
        menge_ = menge;
        Aktuelle_Zeile = 1;
        rechnungsweg_menue(blatt, "&Eingaben/&Einfügen/&Artikel");
        ASSERT_EQ(Dokument.zeile(1).Artikelnummer, QStringLiteral("ELNYM315"));
    }
    // The cable picked in the article window as soon as it shows.
    static void kabel_im_artikelfenster() {
        sobald_gezeigt([] { return rechnungsweg_fenster("Form130"); },
                       [](QWidget* w) {
                           auto* f = static_cast<artikel::Form130*>(w);
                           const auto treffer = f->List1->findItems(QStringLiteral("ELNYM315"), Qt::MatchExactly);
                           ASSERT_EQ(treffer.size(), 1);
                           f->List1->setCurrentItem(treffer.first());
                           emit f->List1->itemDoubleClicked(treffer.first());
                       });
    }
    // The labour time "Leitung verlegen": 60 minutes at factor 1.
    static void zeit_anlegen() {
        ASSERT_TRUE(zeitendatenbank_bereitstellen());
        Recordset r = Zeitendatenbank.recordset(QStringLiteral("ZEITEN"));
        const Zeilenergebnis e = zeile_speichern(r, true, [](Recordset& s) {
            s.setzen(QStringLiteral("Schlüssel"), QStringLiteral("VERLEGEN"));
            s.setzen(QStringLiteral("lohn"), QStringLiteral("60"));
            s.setzen(QStringLiteral("f_lohn"), QStringLiteral("1"));
            s.setzen(QStringLiteral("Bezeichnung1"), QStringLiteral("Leitung verlegen"));
            s.setzen(QStringLiteral("langtext"), QStringLiteral("Leitung verlegen\r\nim Leerrohr"));
            s.setzen(QStringLiteral("Liste"), 0);
        });
        ASSERT_TRUE(e.gespeichert) << e.text.toStdString();
    }
    // An entry clicked in a pick list (also the one that is current already).
    static void eintrag_waehlen(QListWidget* liste, const QString& text) {
        const auto treffer = liste->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << text.toStdString();
        if (liste->currentItem() == treffer.first())
            emit liste->itemClicked(treffer.first());
        else
            liste->setCurrentItem(treffer.first());
    }
    // The labour time picked in the time window as soon as it shows.
    static void zeit_waehlen() {
        sobald_gezeigt([] { return static_cast<QWidget*>(jumbo::zeitenfenster()); },
                       [](QWidget* w) {
                           auto* f = static_cast<jumbo::Form140*>(w);
                           ASSERT_NO_FATAL_FAILURE(eintrag_waehlen(f->List1, QStringLiteral("VERLEGEN")));
                           f->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
                       });
    }
    // The set window's own quantity prompt: the quantity typed over its proposed 1, then OK.
    static void menge_eingeben(const QString& menge) {
        sobald_gezeigt(
            [] { return static_cast<QWidget*>(qobject_cast<jumbo::Form137*>(QApplication::activeModalWidget())); },
            [menge](QWidget* w) {
                auto* m = static_cast<jumbo::Form137*>(w);
                zeichen_tippen(m->Text1, menge);
                m->Befehl1->click();
            });
    }
    double menge_ = 1;
};

TEST_F(Rechnungsweg, KatalogArtikelUndZeitBisZurGebuchtenForderung) {
    buchhaltungsjahr_anlegen();

    // 1. The wholesaler's catalogue: a cable at 1.20 per metre, read with the markup 1.5.
    ASSERT_NO_FATAL_FAILURE(katalog_einlesen());
    ASSERT_NO_FATAL_FAILURE(zeit_anlegen());
    meldungen_.leeren();

    // 2. The invoice's head: customer, accounts and kind; OK draws the number.
    Form73 blatt;
    blatt.show();
    rechnungskopf_ausfuellen();
    ASSERT_EQ(Dokument.Dokumentart_Index, DA_RECHNUNG);
    const QString nummer = Dokument.Kopf.Dokumentnummer.trimmed();
    EXPECT_EQ(nummer, QStringLiteral("2026017"));

    // 3. 25 m of the cable picked in the article window, 2 hours of the time in the time window.
    ASSERT_NO_FATAL_FAILURE(kabel_waehlen(blatt, 25));
    zeit_waehlen();
    menge_ = 2;
    Aktuelle_Zeile = 2;
    rechnungsweg_menue(blatt, "&Eingaben/&Einfügen/&Zeit-Kalkulation");
    ASSERT_GE(Dokument.Zeilenanzahl, 2);
    // Net sum, VAT and gross sum below.
    Aktuelle_Zeile = Dokument.Zeilenanzahl;
    rechnungsweg_menue(blatt, "&Eingaben/&Hinzufügen/&Makro/&Summe + MwSt. + Summe");
    rechnungsweg_menue(blatt, "&Kalkulation/neu &berechnen");
    const Dokumentzeile& kabel = Dokument.zeile(1);
    EXPECT_DOUBLE_EQ(kabel.EP, 1.8);  // 1.20 x 1.5
    EXPECT_DOUBLE_EQ(kabel.GP, 45);
    const Dokumentzeile& zeit = Dokument.zeile(2);
    EXPECT_EQ(zeit.Langtext.left(16), QStringLiteral("Leitung verlegen"));
    EXPECT_DOUBLE_EQ(zeit.EP, 60);  // 60 minutes at 60 an hour
    EXPECT_DOUBLE_EQ(zeit.GP, 120);
    dokumentsummen_berechnen(Dokument);
    EXPECT_DOUBLE_EQ(Nettosumme, 165);
    EXPECT_NEAR(Bruttosumme, 196.35, 1e-9);

    // 4. Stored under the name built from kind, number and customer.
    rechnungsweg_menue(blatt, "&Projekt/Speichern &als (QUOTRIX-Format) ...");
    EXPECT_EQ(Dokument_gespeichert, -1);
    const QString datei = QDir(mandantenordner()).filePath(QStringLiteral("RE2026017Jürgen Müller.REC"));
    EXPECT_TRUE(QFile::exists(datei)) << Dokumentname.toStdString();

    // 5. Printed through the print dialog onto the PDF printer; the hand-over of the
    // invoice opens beside the dialog before anything is printed.
    druckbeobachter().druckerauswahl_zeigen = [](const QString&) { Druckzustand.Druckwahl = 1; };
    const QString pdf = aktueller_drucker().Pdfdatei;
    rechnungsweg_menue(blatt, "&Projekt/&Drucken .../&drucken");
    auto* druck = dynamic_cast<Form102*>(rechnungsweg_fenster("Form102"));
    ASSERT_NE(druck, nullptr);
    auto* uebergabe = dynamic_cast<Form110*>(rechnungsweg_fenster("Form110"));
    ASSERT_NE(uebergabe, nullptr);
    EXPECT_FALSE(QFile::exists(pdf));
    druck->Text1->setText(QStringLiteral("1"));
    druck->befehl1->click();
    ASSERT_TRUE(QFile::exists(pdf));
    const PdfDokument woerter = pdf_lesen(pdf);
    for (const char* wort : {"RECHNUNG", "Müller", "Nummer:2026017", "Mantelleitung", "Leerrohr", "1,80", "45,00",
                             "60,00", "120,00", "165,00", "31,35", "196,35"})
        EXPECT_NE(woerter.wort(1, QString::fromUtf8(wort)), nullptr) << wort;
    // The quantity with its unit right behind it.
    bool menge = false;
    for (const PdfWort& w : woerter.woerter()) menge |= w.text.startsWith(QStringLiteral("25,00"));
    EXPECT_TRUE(menge);

    // 6. Handed over with the tax key 2.
    EXPECT_EQ(uebergabe->Text3->text(), QStringLiteral(" 196.35"));
    EXPECT_EQ(uebergabe->List1->item(2)->text(), QStringLiteral("2-Umsatzsteuer 19 %"));
    uebergabe->List1->setCurrentRow(2);
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
    uebergabe->befehl1->click();
    const QByteArray zeile = datei_lesen(rechnungsuebergabe_pfad());
    ASSERT_EQ(zeile.size(), 178);
    EXPECT_TRUE(zeile.endsWith("0\r\n"));
    // The number as the header holds it: the drawn number, without the blank of a number text.
    EXPECT_EQ(zeile.left(39), QByteArray("2026017  14.121400 8400          196.35"));
    EXPECT_EQ(zeile.mid(39, 16), QByteArray("2           0.00"));
    EXPECT_EQ(ansi_nach_text(zeile.mid(55, 40)).trimmed(), QStringLiteral("Ausgangsrechnung 2026017"));
    EXPECT_EQ(ansi_nach_text(zeile.mid(95, 40)).trimmed(), QStringLiteral("Com.:Jürgen Müller/"));
    EXPECT_EQ(ansi_nach_text(zeile.mid(135, 40)).trimmed(), QStringLiteral("Neubau Garage"));

    // 7. The bookkeeping program opens the client: the list, the booking, deleting the list.
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_JA, ANTWORT_JA});
    rechnungsuebergabe_buchen();
    EXPECT_FALSE(QFile::exists(rechnungsuebergabe_pfad()));
    const QList<JournalSatz> j = buchungen();
    ASSERT_EQ(j.size(), 2);
    EXPECT_EQ(j[0].Beleg.trimmed(), QStringLiteral("2026017"));
    EXPECT_EQ(j[0].Datum, QStringLiteral("14.12"));
    EXPECT_EQ(j[0].Soll, QStringLiteral("1400 "));
    EXPECT_EQ(j[0].Haben, QStringLiteral("8400 "));
    EXPECT_DOUBLE_EQ(j[0].Betrag, 196.35);
    EXPECT_EQ(j[1].Soll, QStringLiteral("8400 "));
    EXPECT_EQ(j[1].Haben, QStringLiteral("1776 "));
    EXPECT_DOUBLE_EQ(j[1].Betrag, 31.35);
    EXPECT_EQ(j[1].Text1.trimmed(), QStringLiteral("USt:Ausgangsrechnung 2026017"));
    // The customer's claim stays open on the receivables; revenue net 165, VAT 31.35 owed.
    EXPECT_DOUBLE_EQ(saldo(1, 0).SummeSoll, 196.35);
    EXPECT_DOUBLE_EQ(saldo(1, 0).SaldoSoll, 196.35);
    EXPECT_DOUBLE_EQ(saldo(8, 10).SaldoHaben, 165);
    EXPECT_DOUBLE_EQ(saldo(1, 5).SaldoHaben, 31.35);
    EXPECT_GT(QFileInfo(kontenblatt_pfad(QStringLiteral("2026"), QStringLiteral("1400 "))).size(),
              KONTENBLATTSATZ_LAENGE);
}

// The tradesman's day on its invoice's road, with the client opened as the launcher opens it
// (through the client window, no year in its context): two customers entered in the address
// book with the right a client without access codes has, an offer with a picked cable, a
// labour line whose typed price survives every calculation and the store, and a set made in
// the set window; the invoice made from the offer, stored and printed into a PDF file through
// the file dialog; the hand-over that first says where it is switched on and then finds the
// tax keys of the client's year, the posting and the trial balance; the job as a project with
// its costs; the cover letter printed into a PDF file. Every figure to the cent in the files
// written.
TEST_F(Rechnungsweg, TagesablaufMitGetippterLohnzeileBisZurBuchung) {
    buchhaltungsjahr_anlegen();
    const QString jahresordner = Mandantenkontext.Jahresordner;
    Mandantenkontext.Jahresordner = mandantenordner();
    Kalk_Zelvo = 0;

    // 1. Two customers in the address book, with the right the address program decides.
    adressen::adressfenster_einrichten();
    zugriffsrechte_leeren();
    Zugriffsrechte.Benutzerindex = 3;
    EXPECT_FALSE(rechte_ohne_jahr_bestimmen());
    ASSERT_TRUE(recht_vorhanden(21));
    adressbuch_anzeigen(0, -1);  // shown free: nothing is handed over
    auto* buch = rechnungsweg_fenster("Form330");
    ASSERT_NE(buch, nullptr);
    const auto feld = [buch](int i) { return buch->findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(i)); };
    for (const auto& [schluessel, name, ort] :
         {std::tuple{"MUELLER", "Müller", "Musterstadt"}, std::tuple{"KUHN", "Kühn", "Neustadt"}}) {
        buch->findChild<QPushButton*>(QStringLiteral("Command3D4"))->click();
        for (const auto& [i, text] : {std::pair{0, schluessel}, std::pair{2, name}, std::pair{7, ort}}) {
            feld(i)->setText(QString::fromUtf8(text));
            emit feld(i)->textEdited(feld(i)->text());
        }
        buch->findChild<QPushButton*>(QStringLiteral("neu"))->click();
    }
    EXPECT_EQ(Adressdatenbank.anzahl(Abfrage{QStringLiteral("NEXARO"), {}, {}}), 2);
    adressdaten_entladen();

    // 2. The catalogue, the offer's head, 25 m of the cable.
    ASSERT_NO_FATAL_FAILURE(katalog_einlesen());
    meldungen_.leeren();
    Form73 blatt;
    blatt.show();
    rechnungskopf_ausfuellen(DA_ANGEBOT);
    ASSERT_EQ(Dokument.Dokumentart_Index, DA_ANGEBOT);
    ASSERT_NO_FATAL_FAILURE(kabel_waehlen(blatt, 25));

    // 3. The labour line typed into the panel: 3 hours at 58.00, no cost; its price goes into
    // the line's costs.
    auto* menge = kind<QLineEdit>(blatt, "Text1(2)");
    auto* text = kind<QPlainTextEdit>(blatt, "Text1(3)");
    auto* preis = kind<QLineEdit>(blatt, "Text1(4)");
    menge->setFocus();
    zeichen_tippen(menge, QStringLiteral("3"));
    zeichen_tippen(text, QStringLiteral("Montagearbeiten"));
    preis->selectAll();
    zeichen_tippen(preis, QStringLiteral("58"));
    meldungen_.antworten({ANTWORT_JA});
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(preis, &f2);
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    int lohn = 0;
    for (int n = 1; n <= Dokument.Zeilenanzahl; ++n)
        if (Dokument.zeile(n).Langtext.startsWith(QStringLiteral("Montagearbeiten"))) lohn = n;
    ASSERT_GT(lohn, 1);

    // A set made in the set window: 10 m of the cable and the hour of laying it, picked
    // through their windows; then picked into the document below the labour line.
    ASSERT_NO_FATAL_FAILURE(zeit_anlegen());
    ASSERT_TRUE(jumbodatenbank_oeffnen(0, -1));
    jumbo::Form139* satzfenster = jumbo::jumbofenster();
    ASSERT_NE(satzfenster, nullptr);
    satzfenster->text1(0)->setText(QStringLiteral("ZULEITUNG"));
    satzfenster->text1(1)->setText(QStringLiteral("Zuleitung Garage"));
    satzfenster->Text2->setPlainText(QStringLiteral("Zuleitung Garage verlegt"));
    satzfenster->knopf(QStringLiteral("neu"))->click();
    ASSERT_NO_FATAL_FAILURE(eintrag_waehlen(satzfenster->List1, QStringLiteral("ZULEITUNG")));
    kabel_im_artikelfenster();
    menge_eingeben(QStringLiteral("10"));
    satzfenster->knopf(QStringLiteral("Command9"))->click();
    zeit_waehlen();
    menge_eingeben(QStringLiteral("1"));
    satzfenster->knopf(QStringLiteral("Command10"))->click();
    ASSERT_EQ(satzfenster->auflistung().posten.size(), 2u);
    EXPECT_NEAR(satzfenster->auflistung().summen.vk[0], 18, 1e-9);  // 10 x 1.20 x 1.5
    EXPECT_NEAR(satzfenster->auflistung().summen.vk[4], 60, 1e-9);  // minutes
    satzfenster->hide();
    sobald_gezeigt([] { return rechnungsweg_fenster("Form139"); },
                   [](QWidget* w) {
                       auto* f = static_cast<jumbo::Form139*>(w);
                       ASSERT_NO_FATAL_FAILURE(eintrag_waehlen(f->List1, QStringLiteral("ZULEITUNG")));
                       emit f->List1->itemDoubleClicked(f->List1->currentItem());
                   });
    Aktuelle_Zeile = static_cast<int16_t>(lohn + 1);
    menge_ = 1;
    rechnungsweg_menue(blatt, "&Eingaben/&Einfügen/&Jumbo");
    const int satz = lohn + 1;
    ASSERT_EQ(Dokument.zeile(satz).Artikelnummer.trimmed(), QStringLiteral("ZULEITUNG"));

    Aktuelle_Zeile = Dokument.Zeilenanzahl;
    rechnungsweg_menue(blatt, "&Eingaben/&Hinzufügen/&Makro/&Summe + MwSt. + Summe");
    rechnungsweg_menue(blatt, "&Kalkulation/neu &berechnen");
    rechnungsweg_menue(blatt, "&Projekt/Speichern &als (QUOTRIX-Format) ...");
    EXPECT_EQ(Dokument_gespeichert, -1);
    const QString angebot = Dokumentname + QStringLiteral(".REC");
    // The offer's file holds the picked cable and the typed labour line with their prices.
    // The set's price: the cable at 18.00 and the hour at 60.00.
    const auto preise_pruefen = [lohn, satz](Kalkulationsdokument d) {
        EXPECT_DOUBLE_EQ(d.zeile(1).EP, 1.8);
        EXPECT_DOUBLE_EQ(d.zeile(1).GP, 45);
        EXPECT_DOUBLE_EQ(d.zeile(lohn).EP, 58);
        EXPECT_DOUBLE_EQ(d.zeile(lohn).GP, 174);
        EXPECT_DOUBLE_EQ(d.zeile(satz).EP, 78);
        EXPECT_DOUBLE_EQ(d.zeile(satz).GP, 78);
        int mwst = 0;
        for (int n = 1; n <= d.Zeilenanzahl; ++n)
            if (d.zeile(n).Zeilenart == ZA_MWST) mwst = n;
        ASSERT_GT(mwst, satz);
        EXPECT_NEAR(d.zeile(mwst).GP, 56.43, 1e-9);
        dokumentsummen_berechnen(d);
        EXPECT_DOUBLE_EQ(Nettosumme, 297);
        EXPECT_NEAR(Bruttosumme, 353.43, 1e-9);
    };
    {
        SCOPED_TRACE("Angebot");
        const Kalkulationsdokument d = gespeichert(angebot);
        EXPECT_EQ(d.Dokumentart_Index, DA_ANGEBOT);
        preise_pruefen(d);
    }

    // 4. The invoice made from the offer: the head's kind changed, the invoice's number
    // drawn, stored under its own name beside the offer.
    {
        form104 kopf;
        dokumentart_waehlen(kopf, DA_RECHNUNG);
    }
    ASSERT_EQ(Dokument.Dokumentart_Index, DA_RECHNUNG);
    EXPECT_EQ(Dokument.Kopf.Dokumentnummer.trimmed(), QStringLiteral("2026017"));
    rechnungsweg_menue(blatt, "&Projekt/Speichern &als (QUOTRIX-Format) ...");
    EXPECT_EQ(Dokument_gespeichert, -1);
    const QString rechnung = QDir(mandantenordner()).filePath(QStringLiteral("RE2026017Jürgen Müller.REC"));
    EXPECT_EQ(Dokumentname + QStringLiteral(".REC"), rechnung);
    EXPECT_TRUE(QFile::exists(angebot));
    {
        SCOPED_TRACE("Rechnung");
        const Kalkulationsdokument d = gespeichert(rechnung);
        EXPECT_EQ(d.Dokumentart_Index, DA_RECHNUNG);
        preise_pruefen(d);
    }

    // 5. Printed into a PDF file through the file dialog: every position's prices and the
    // sums as the worksheet has them.
    Pdfdialog pdf(programmordner() + QStringLiteral("heim"));
    druckbeobachter().druckerauswahl_zeigen = [](const QString&) { Druckzustand.Druckwahl = 1; };
    rechnungsweg_menue(blatt, "&Projekt/&Drucken .../&drucken");
    {
        auto* druck = dynamic_cast<Form102*>(rechnungsweg_fenster("Form102"));
        ASSERT_NE(druck, nullptr);
        druck->Text1->setText(QStringLiteral("1"));
        druck->befehl1->click();
    }
    ASSERT_EQ(pdf.vorschlaege.size(), 1);
    EXPECT_TRUE(pdf.vorschlaege[0].endsWith(QStringLiteral("_RECHNUNG_2026017.pdf")))
        << pdf.vorschlaege[0].toStdString();
    const PdfDokument rechnungsdruck = pdf_lesen(pdf.vorschlaege[0]);
    ASSERT_TRUE(rechnungsdruck.gelesen()) << rechnungsdruck.fehler.toStdString();
    const QString gedruckt = rechnungsdruck.text();
    EXPECT_TRUE(gedruckt.contains(QStringLiteral("RECHNUNG"))) << gedruckt.toStdString();
    for (const char* text : {"2026017", "Jürgen Müller", "Mantelleitung", "Montagearbeiten", "Zuleitung Garage"})
        EXPECT_TRUE(gedruckt.contains(QString::fromUtf8(text))) << text << "\n" << gedruckt.toStdString();
    int positionen = 0;
    for (int n = 1; n <= Dokument.Zeilenanzahl; ++n) {
        const Dokumentzeile& z = Dokument.zeile(n);
        if (z.Zeilenart != ZA_POSITION || (z.Langtext.trimmed().isEmpty() && z.Artikelnummer.trimmed().isEmpty()))
            continue;
        ++positionen;
        EXPECT_TRUE(gedruckt.contains(betrag(z.EP) + QLatin1Char(' ')) ||
                    gedruckt.contains(betrag(z.EP) + QLatin1Char('\n')))
            << n << " " << betrag(z.EP).toStdString();
        EXPECT_TRUE(gedruckt.contains(betrag(z.GP))) << n << " " << betrag(z.GP).toStdString();
    }
    EXPECT_EQ(positionen, 3);
    for (const char* summe : {"297,00", "56,43", "353,43"})
        EXPECT_TRUE(gedruckt.contains(QString::fromLatin1(summe))) << summe;

    // 6. The hand-over: switched off it says where it is switched on and opens nothing; on,
    // it offers the tax keys of the client's year 2026 although the context names no year.
    meldungen_.leeren();
    rechnungsweg_menue(blatt, "&Finanzbuchhaltung/Übergabe an &Zelvora");
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("Übergabe an Zelvora aktivieren")));
    EXPECT_EQ(rechnungsweg_fenster("Form110"), nullptr);
    Kalk_Zelvo = -1;
    meldungen_.leeren();
    rechnungsweg_menue(blatt, "&Finanzbuchhaltung/Übergabe an &Zelvora");
    auto* uebergabe = dynamic_cast<Form110*>(rechnungsweg_fenster("Form110"));
    ASSERT_NE(uebergabe, nullptr);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(uebergabe->Text3->text(), QStringLiteral(" 353.43"));
    EXPECT_EQ(uebergabe->List1->item(2)->text(), QStringLiteral("2-Umsatzsteuer 19 %"));
    uebergabe->List1->setCurrentRow(2);
    meldungen_.antworten({ANTWORT_JA, ANTWORT_OK});
    uebergabe->befehl1->click();
    const QByteArray zeile = datei_lesen(rechnungsuebergabe_pfad());
    ASSERT_EQ(zeile.size(), 178);
    EXPECT_EQ(zeile.mid(9, 30), QByteArray("14.121400 8400          353.43"));
    EXPECT_EQ(zeile.at(39), '2');

    // 7. The bookkeeping program opens the year and posts it.
    Mandantenkontext.Jahresordner = jahresordner;
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_JA, ANTWORT_JA});
    rechnungsuebergabe_buchen();
    const QList<JournalSatz> j = buchungen();
    ASSERT_EQ(j.size(), 2);
    EXPECT_DOUBLE_EQ(j[0].Betrag, 353.43);
    EXPECT_DOUBLE_EQ(j[1].Betrag, 56.43);
    EXPECT_DOUBLE_EQ(saldo(1, 0).SaldoSoll, 353.43);
    EXPECT_DOUBLE_EQ(saldo(8, 10).SaldoHaben, 297);
    EXPECT_DOUBLE_EQ(saldo(1, 5).SaldoHaben, 56.43);

    // 8. The trial balance of the year into a PDF file: per account its year totals, its
    // balance and the balance of the whole year as the period.
    meldungen_.leeren();
    DruckLayout.Von_Tag = 1;
    DruckLayout.Von_Monat = 1;
    DruckLayout.Bis_Tag = 31;
    DruckLayout.Bis_Monat = 12;
    saldenliste_drucken(ZIEL_DRUCKER, 0, 9);
    ASSERT_EQ(pdf.vorschlaege.size(), 2);
    const PdfDokument saldenliste = pdf_lesen(pdf.vorschlaege[1]);
    ASSERT_TRUE(saldenliste.gelesen()) << saldenliste.fehler.toStdString();
    EXPECT_EQ(saldenliste.druckzeile(QStringLiteral("1400")), QStringLiteral("1400 353,43 353,43 353,43"))
        << saldenliste.text().toStdString();
    EXPECT_EQ(saldenliste.druckzeile(QStringLiteral("1776")), QStringLiteral("1776 56,43 56,43 56,43"));
    EXPECT_EQ(saldenliste.druckzeile(QStringLiteral("8400")), QStringLiteral("8400 56,43 353,43 297,00 297,00"));

    // 9. The job as a project, made in the project window; its costs entered in the cost
    // entry: the cable bought (35 m at 1.20) and the hours worked (4 at 45.00).
    ASSERT_TRUE(projektdatenbank_sicherstellen());
    {
        projekte::Form201 stamm;
        stamm.zeigen(false);
        stamm.Text1[0]->setText(QStringLiteral("2026-17"));
        stamm.Text1[1]->setText(QStringLiteral("Neubau Garage"));
        kind<QPushButton>(stamm, "neu")->click();
    }
    projekte::Form202 kosten;
    kosten.show();
    for (const auto& [anzahl, feld, betrag, text] :
         {std::tuple{"35", "Text5", "1.20", "Mantelleitung NYM-J"}, std::tuple{"4", "Text9", "45", "Montage"}}) {
        ASSERT_NO_FATAL_FAILURE(eintrag_waehlen(kosten.List1, QStringLiteral("2026-17\tNeubau Garage")));
        emit kosten.List1->itemClicked(kosten.List1->currentItem());
        ASSERT_EQ(kosten.Combo1->text(), QStringLiteral("2026-17"));
        kind<QLineEdit>(kosten, "Text2")->setText(QString::fromLatin1(anzahl));
        kind<QLineEdit>(kosten, feld)->setText(QString::fromLatin1(betrag));
        kind<QPlainTextEdit>(kosten, "Text10")->setPlainText(QString::fromLatin1(text));
        kind<QPushButton>(kosten, "befehl2")->click();
    }
    Projektkostensummen summen;
    Recordset r =
        Projektdatenbank.recordset(Abfrage{QStringLiteral("KOSTEN"),
                                           {{QStringLiteral("nummer"), Vergleich::Gleich, QStringLiteral("2026-17")}},
                                           {}});
    for (; !r.eof(); r.naechster()) {
        std::array<double, 5> betraege{};
        for (size_t i = 0; i < 5; ++i) betraege[i] = r.text(QString::fromLatin1(KOSTENFELDER[i])).toDouble();
        summen.addieren(r.text(QStringLiteral("anzahl")).toDouble(), betraege);
    }
    EXPECT_EQ(summen.zeilen, 2);
    EXPECT_EQ(summen.arten[0].cent(), 4200);
    EXPECT_EQ(summen.arten[4].cent(), 18000);
    EXPECT_EQ(summen.gesamt.cent(), 22200);

    // 10. The cover letter in the letter program: to the customer, its text typed, printed
    // into a PDF file through the file dialog.
    firma_eintragen();
    ASSERT_TRUE(stammdaten_schreiben().ok());
    Hostmodul brief_haken = brief_hostmodul();
    brief_haken.mandant_auswaehlen = [](int16_t) {};
    brief_hostmodul_einrichten(brief_haken);
    QPointer<schreibprogramm::Briefhauptfenster> brief = new schreibprogramm::Briefhauptfenster;
    brief->show();
    druck::druckfenster_einrichten(brief->bereich);
    druckbeobachter().druckerauswahl_zeigen = [](const QString&) { Druckzustand.Druckwahl = 1; };
    briefprogramm::Form473* briefblatt = brief->arbeitsblatt();
    briefblatt->eintrag(QStringLiteral("Adresse"))->trigger();
    {
        auto* d = dynamic_cast<briefprogramm::form404*>(rechnungsweg_fenster("form404"));
        ASSERT_NE(d, nullptr);
        anschrift_eintragen(*d);
        d->befehl1->click();
    }
    zeichen_tippen(briefblatt->word_betreff, QStringLiteral("Ihre Rechnung 2026017"));
    zeichen_tippen(briefblatt->word_text, QStringLiteral("anbei erhalten Sie unsere Rechnung über 353,43 EUR."));
    meldungen_.leeren();
    briefblatt->eintrag(QStringLiteral("drucken"))->trigger();
    ASSERT_EQ(pdf.vorschlaege.size(), 3);
    const PdfDokument briefdruck = pdf_lesen(pdf.vorschlaege[2]);
    ASSERT_TRUE(briefdruck.gelesen()) << briefdruck.fehler.toStdString();
    const QString brieftext = briefdruck.text();
    for (const char* wort : {"Jürgen Müller", "Hauptstraße 5", "12345 Musterstadt", "Ihre Rechnung 2026017",
                             "353,43 EUR", "Elektro Sonnleitner GmbH"})
        EXPECT_TRUE(brieftext.contains(QString::fromUtf8(wort))) << wort << "\n" << brieftext.toStdString();
    meldungen_.antworten({ANTWORT_NEIN, ANTWORT_JA});
    brief->close();
    delete brief;

    // 11. The customer's heating in the customer-service program: the object in its object
    // window, then its first maintenance work in the work window, both in the client's
    // service database.
    Kundendienst_Pfad = mandantenordner();
    Dateinamen.Kundendienst = QStringLiteral("KUNDENDI");
    kundendienstfenster_einrichten();
    meldungen_.leeren();
    bool objekt_gezeigt = false;
    QTimer::singleShot(0, [&] {
        kundendienst::Form93* f = kundendienst::objektfenster();
        ASSERT_NE(f, nullptr);
        objekt_gezeigt = true;
        f->Text1[0]->setText(QStringLiteral("KD-1001"));
        f->Text1[1]->setText(QStringLiteral("Heizung Jürgen Müller"));
        f->Text1[2]->setText(QStringLiteral("Gas-Brennwert"));
        f->findChild<QPushButton*>(QStringLiteral("befehl2"))->click();
        f->findChild<QPushButton*>(QStringLiteral("Befehl1"))->click();
    });
    kundendienst::objektfenster_zeigen(true);
    ASSERT_TRUE(objekt_gezeigt);
    kundendienst::Form133* arbeit = kundendienst::wartungsfenster_zeigen();
    ASSERT_NE(arbeit, nullptr);
    ASSERT_EQ(arbeit->List1->count(), 1);
    arbeit->List1->setCurrentRow(0);
    emit arbeit->List1->itemClicked(arbeit->List1->item(0));
    arbeit->Text1_4->setPlainText(QStringLiteral("Brenner gereinigt, Abgaswerte gemessen"));
    arbeit->Text1[2]->setText(QStringLiteral("14.12.26"));
    arbeit->Text1[3]->setText(QStringLiteral("08:30"));
    arbeit->findChild<QPushButton*>(QStringLiteral("Befehl2"))->click();
    ASSERT_EQ(arbeit->List2->count(), 1);
    arbeit->findChild<QPushButton*>(QStringLiteral("Befehl1"))->click();
    {
        Recordset kd = Kundendienstdatenbank.recordset(QStringLiteral("KD"));
        ASSERT_FALSE(kd.eof());
        EXPECT_EQ(kd.text(QStringLiteral("nummer")).trimmed(), QStringLiteral("KD-1001"));
        EXPECT_EQ(kd.text(QStringLiteral("kurztext")).trimmed(), QStringLiteral("Heizung Jürgen Müller"));
        EXPECT_EQ(kd.text(QStringLiteral("Bereich1")).trimmed(), QStringLiteral("Gas-Brennwert"));
        kd.naechster();
        EXPECT_TRUE(kd.eof());
        Recordset w = Kundendienstdatenbank.recordset(QStringLiteral("WARTUNG_ANLAGEN"));
        ASSERT_FALSE(w.eof());
        EXPECT_EQ(w.text(QStringLiteral("nummer")).trimmed(), QStringLiteral("KD-1001"));
        EXPECT_EQ(datum_aus_seriell(w.zahl(QStringLiteral("Datum"))), QDate(2026, 12, 14));
        w.naechster();
        EXPECT_TRUE(w.eof());
    }
    // The first object of the client makes its service database, with the program's notice.
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Datenbank nicht vorhanden, Datenbank wird angelegt !"));
    EXPECT_TRUE(QFileInfo::exists(mandantenordner() + QStringLiteral("KUNDENDI.MDB")));
    // The service windows go as at a change of client.
    emit benachrichtigung().mandant_gewechselt();
    kundendienstdatenbank_schliessen();
    Kundendienstfenster = {};
}

}  // namespace
