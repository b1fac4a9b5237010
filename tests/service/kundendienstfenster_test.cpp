#include "kundendiensttest.h"
#include "zahlboxtabelle.h"
#include "naechster_start.h"
#include "steuerelemente.h"
#include "eintragsprobe.h"
#include "fremdaenderung.h"
#include "listenprobe.h"

#include "addresses/adressdatenbank.h"
#include "addresses/windows/Form131.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/nebendateiliste.h"
#include "foundation/schluesselsuche.h"
#include "foundation/windows/begleitrahmen.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/fenstergroesse.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/hilfefenster.h"
#include "foundation/einstellungsspeicher.h"
#include "platform/laufzeit.h"
#include "platform/hilfe.h"
#include "platform/datenbank.h"
#include "platform/datenbank_typen.h"
#include "platform/meldung.h"
#include "service/kundendienstdaten.h"
#include "service/windows/Form132.h"
#include "service/windows/Form133.h"
#include "service/windows/Form134.h"
#include "service/windows/Form93.h"
#include "service/windows/kundendienstprogramm.h"
#include "programs/SERVI_NT/MDIForm1.h"
#include "programs/SERVI_NT/kundendiensthost.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <map>
#include <memory>

using namespace kundendienst;
using namespace kundendienstprogramm;

namespace {

// A window over a long list: the window, its list, the table the list shows and its "Ändern".
struct Langeliste {
    std::unique_ptr<QDialog> fenster;
    QListWidget* liste = nullptr;
    QString tabelle;
    const char* aendern;
};

// Every stored row of the table: its key, number and short text.
QStringList gespeicherte_zeilen(const QString& tabelle) {
    QStringList z;
    Recordset r = Kundendienstdatenbank.recordset(tabelle);
    for (; !r.eof(); r.naechster())
        z << QStringLiteral("%1|%2|%3")
                 .arg(r.schluessel())
                 .arg(r.text(QStringLiteral("nummer")).trimmed(), r.text(QStringLiteral("kurztext")).trimmed());
    z.sort();
    return z;
}

}  // namespace

class KundendienstfensterTest : public KundendienstTest {
protected:
    static QLineEdit* text1(QWidget& f, int i) {
        return kind<QLineEdit>(f, QStringLiteral("Text1(%1)").arg(i).toLatin1());
    }
    static void klicken(QWidget& f, const char* knopf) { kind<QPushButton>(f, knopf)->click(); }
    static void eintrag_klicken(QListWidget* liste, int zeile) {
        ASSERT_LT(zeile, liste->count());
        liste->setCurrentRow(zeile);
        emit liste->itemClicked(liste->item(zeile));
    }
    QStringList texte() const {
        QStringList t;
        for (const GezeigteMeldung& m : meldungen_.meldungen()) t << m.text;
        return t;
    }
    // The object window (Form93) or the maintenance-work window (Form133, the work of the object
    // OBJ) over a list of 25 entries, the short texts "Arbeit 1" .. "Arbeit 25".
    Langeliste lange_liste_zeigen(bool arbeiten) {
        Langeliste l{nullptr, nullptr, arbeiten ? QStringLiteral("WARTUNG_ANLAGEN") : QStringLiteral("KD"),
                     arbeiten ? "Befehl3" : "befehl3"};
        EXPECT_TRUE(kundendienstdatenbank_bereitstellen());
        for (const char* tabelle : {"KD", "WARTUNG_ANLAGEN"})
            tabelle_leeren(Kundendienstdatenbank, QString::fromLatin1(tabelle));
        if (arbeiten)
            objekt_anlegen(QStringLiteral("OBJ"), QStringLiteral("Objekt"), 25);
        else
            for (int i = 0; i < 25; ++i)
                objekt_anlegen(QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')),
                               QStringLiteral("Arbeit %1").arg(i + 1));
        l.fenster.reset(arbeiten ? static_cast<QDialog*>(new Form133) : new Form93);
        l.fenster->resize(900, 600);
        l.fenster->show();
        QApplication::processEvents();
        l.liste = l.fenster->findChild<QListWidget*>(arbeiten ? QStringLiteral("List2") : QStringLiteral("List1"));
        if (arbeiten) {
            auto* objekte = l.fenster->findChild<QListWidget*>(QStringLiteral("List1"));
            objekte->setCurrentRow(0);
            emit objekte->itemClicked(objekte->item(0));
        }
        EXPECT_EQ(l.liste->count(), 25);
        return l;
    }
};
DATENBANK_MASCHINEN(KundendienstfensterTest);

TEST_P(KundendienstfensterTest, LoeschenDesLetztenObjektsLaesstDasFensterLeerZurNeueingabeOffen) {
    Form93 f;
    EXPECT_EQ(f.neu(), -1);  // an empty table: ready for the first object
    EXPECT_EQ(f.List1->count(), 0);
    text1(f, 0)->setText(QStringLiteral("A-1"));
    text1(f, 1)->setText(QStringLiteral("Heizung Keller"));
    klicken(f, "befehl2");
    ASSERT_EQ(f.List1->count(), 1);
    EXPECT_EQ(f.List1->item(0)->text(), QStringLiteral("A-1         Heizung Keller"));
    EXPECT_TRUE(text1(f, 0)->text().isEmpty());

    // Right after "Hinzufüg." no stored object is shown: "Löschen" is refused in words and
    // loads nothing over the boxes.
    meldungen_.leeren();
    klicken(f, "befehl4");
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, grundlage::keine_zeile_zum_loeschen_text());
    EXPECT_EQ(zeilen(QStringLiteral("KD")), 1);
    EXPECT_TRUE(text1(f, 0)->text().isEmpty());
    EXPECT_TRUE(text1(f, 1)->text().isEmpty());
    // The object chosen in the list is deleted.
    emit f.List1->itemClicked(f.List1->item(0));
    EXPECT_EQ(text1(f, 0)->text(), QStringLiteral("A-1"));
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    bool beendet = false;
    MDIForm1 haupt([&] { beendet = true; });
    klicken(f, "befehl4");
    EXPECT_EQ(texte(), QStringList({QStringLiteral("Datensatz Löschen ?"),
                                    QStringLiteral("Keine weiteren Datensätze vorhanden")}));
    EXPECT_FALSE(beendet);
    EXPECT_EQ(zeilen(QStringLiteral("KD")), 0);
    EXPECT_EQ(f.List1->count(), 0);
    EXPECT_EQ(f.neu(), -1);

    // The window goes on: the next object is added as the first one was.
    text1(f, 0)->setText(QStringLiteral("B-2"));
    klicken(f, "befehl2");
    EXPECT_EQ(zeilen(QStringLiteral("KD")), 1);
    EXPECT_EQ(f.List1->count(), 1);
}

// "Hinzufüg." of a number that an object has already (stored after the window read its list)
// asks, No by default: No stores nothing and keeps the inputs; Yes adds the object.
TEST_P(KundendienstfensterTest, HinzufuegenEinerGespeichertenNummerFragtErst) {
    Form93 f;
    objekt_anlegen(QStringLiteral("A-1"), QStringLiteral("Aufzug"), 0);
    meldungen_.leeren();  // the notice that the database was created
    text1(f, 0)->setText(QStringLiteral("a-1"));
    text1(f, 1)->setText(QStringLiteral("Zweiter"));
    klicken(f, "befehl2");
    EXPECT_EQ(texte(), QStringList{schluessel_doppelt_frage(QStringLiteral("a-1"))});
    ASSERT_FALSE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN | MB_FRAGE | MB_ZWEITER_STANDARD);
    EXPECT_EQ(zeilen(QStringLiteral("KD")), 1);
    EXPECT_EQ(text1(f, 0)->text(), QStringLiteral("a-1"));
    EXPECT_EQ(text1(f, 1)->text(), QStringLiteral("Zweiter"));
    meldungen_.antworten({ANTWORT_JA});
    klicken(f, "befehl2");
    EXPECT_EQ(zeilen(QStringLiteral("KD")), 2);
    EXPECT_TRUE(text1(f, 0)->text().isEmpty());
    // A number stored nowhere is added without a question, as typed.
    text1(f, 0)->setText(QStringLiteral("B-2"));
    klicken(f, "befehl2");
    EXPECT_EQ(zeilen(QStringLiteral("KD")), 3);
    EXPECT_EQ(meldungen_.meldungen().size(), 2);
    Recordset b2 = Kundendienstdatenbank.recordset(
        Abfrage{QStringLiteral("KD"), {{QStringLiteral("nummer"), Vergleich::Gleich, QStringLiteral("B-2")}}, {}});
    EXPECT_EQ(b2.text(QStringLiteral("nummer")), QStringLiteral("B-2"));
    // A store the database refuses is reported and keeps the inputs.
    datenbankbeobachter_setzen([](const Datenbankvorgang& v) {
        if (v.art == QLatin1String("einfuegen")) throw Datenbankfehler(DB_GESPERRT, QStringLiteral("gesperrt"));
    });
    text1(f, 0)->setText(QStringLiteral("C-3"));
    text1(f, 1)->setText(QStringLiteral("Dritter"));
    klicken(f, "befehl2");
    datenbankbeobachter_setzen({});
    EXPECT_EQ(meldungen_.meldungen().size(), 3);
    EXPECT_EQ(zeilen(QStringLiteral("KD")), 3);
    EXPECT_EQ(text1(f, 0)->text(), QStringLiteral("C-3"));
    EXPECT_EQ(text1(f, 1)->text(), QStringLiteral("Dritter"));
}

// "Neu" after an object was shown: its option marks, both address keys and their boxes leave
// the window with its texts, and the new object stores only what was typed.
TEST_P(KundendienstfensterTest, NeuNachEinemGezeigtenObjektSpeichertNurDasGetippte) {
    objekt_anlegen(QStringLiteral("A-1"), QStringLiteral("Aufzug"));
    ASSERT_TRUE(adressdatenbank_bereitstellen());
    {
        Recordset a = Adressdatenbank.recordset(QStringLiteral("NEXARO"));
        for (const char* schluessel : {"MEIER", "HUBER"}) {
            Adresszeile zeile;
            zeile.texte = {{QStringLiteral("schluessel"), QString::fromUtf8(schluessel)},
                           {QStringLiteral("nachname"), QString::fromUtf8(schluessel)}};
            ASSERT_TRUE(adresszeile_speichern(a, true, zeile).gespeichert);
        }
        Recordset kd = Kundendienstdatenbank.recordset(QStringLiteral("KD"));
        ASSERT_TRUE(kd.finde_erste({{QStringLiteral("nummer"), Vergleich::Gleich, QStringLiteral("A-1")}}));
        kd.bearbeiten(kd.zeilenbild());
        kd.setzen(QStringLiteral("Bereich1"), QStringLiteral("Kessel"));
        kd.setzen(QStringLiteral("KD1_Option"), -1);
        kd.setzen(QStringLiteral("KD3_Option"), -1);
        kd.setzen(QStringLiteral("Objekt_Adresse"), QStringLiteral("MEIER"));
        kd.setzen(QStringLiteral("Rechnungs_Adresse"), QStringLiteral("HUBER"));
        kd.speichern();
    }
    Form93 f;
    ASSERT_EQ(text1(f, 2)->text(), QStringLiteral("Kessel"));
    ASSERT_TRUE(f.SSCheck1[0]->isChecked());
    ASSERT_EQ(f.Text22->text(), QStringLiteral("MEIER"));
    ASSERT_EQ(f.Text29->text(), QStringLiteral("HUBER"));
    meldungen_.leeren();  // the notices that the databases were created
    klicken(f, "befehl5");
    for (int i = 0; i <= 5; ++i) EXPECT_TRUE(text1(f, i)->text().isEmpty()) << i;
    for (QCheckBox* h : std::as_const(f.SSCheck1)) EXPECT_FALSE(h->isChecked()) << h->objectName().toStdString();
    EXPECT_TRUE(f.Text22->text().isEmpty());
    EXPECT_TRUE(f.Text29->text().isEmpty());
    EXPECT_EQ(f.geaendert(), 0);
    text1(f, 0)->setText(QStringLiteral("B-2"));
    text1(f, 1)->setText(QStringLiteral("Brenner"));
    klicken(f, "befehl2");
    EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << texte().join('|').toStdString();
    ASSERT_EQ(zeilen(QStringLiteral("KD")), 2);
    Recordset kd = Kundendienstdatenbank.recordset(QStringLiteral("KD"));
    ASSERT_TRUE(kd.finde_erste({{QStringLiteral("nummer"), Vergleich::Gleich, QStringLiteral("B-2")}}));
    for (const char* leer : {"Bereich1", "Objekt_Adresse", "Rechnungs_Adresse"})
        EXPECT_TRUE(trimmen(kd.text(QString::fromUtf8(leer))).isEmpty()) << leer;
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(kd.zahl(QStringLiteral("KD%1_Option").arg(i)), 0) << i;
}

TEST_P(KundendienstfensterTest, LoeschenEinesObjektsNenntDieZahlSeinerArbeitenUndLoeschtSieMit) {
    objekt_anlegen(QStringLiteral("A-1"), QStringLiteral("Aufzug"), 3);
    objekt_anlegen(QStringLiteral("B-2"), QStringLiteral("Brenner"), 1);
    Form93 f;
    ASSERT_EQ(f.List1->count(), 2);
    EXPECT_EQ(text1(f, 0)->text(), QStringLiteral("A-1"));  // the first by short text

    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_NEIN});
    klicken(f, "befehl4");
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Datensatz Löschen ?\r\nMit dem Objekt werden seine 3 Wartungsarbeiten gelöscht."));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN + MB_FRAGE);
    EXPECT_EQ(zeilen(QStringLiteral("WARTUNG_ANLAGEN")), 4);

    meldungen_.antworten({ANTWORT_JA});
    klicken(f, "befehl4");
    EXPECT_EQ(zeilen(QStringLiteral("KD")), 1);
    EXPECT_EQ(zeilen(QStringLiteral("WARTUNG_ANLAGEN")), 1);
    EXPECT_EQ(text1(f, 0)->text(), QStringLiteral("B-2"));
    EXPECT_EQ(f.List1->count(), 1);
}

TEST_P(KundendienstfensterTest, DatumUndUhrzeitWerdenGeprueftBevorEineZeileBeginnt) {
    objekt_anlegen(QStringLiteral("A-1"), QStringLiteral("Aufzug"));
    Form133 f;
    eintrag_klicken(f.List1, 0);
    EXPECT_EQ(text1(f, 0)->text(), QStringLiteral("A-1"));
    struct Fall {
        const char* datum;
        const char* zeit;
        int fokusfeld;  // the box that must be corrected
    };
    for (const Fall& fall : {Fall{"31.02.26", "10:00", 2}, Fall{"heute", "10:00", 2}, Fall{"01.03.26", "25:00", 3},
                             Fall{"01.03.26", "zehn", 3}}) {
        meldungen_.leeren();
        klicken(f, "befehl5");
        text1(f, 0)->setText(QStringLiteral("A-1"));
        text1(f, 2)->setText(QString::fromLatin1(fall.datum));
        text1(f, 3)->setText(QString::fromLatin1(fall.zeit));
        klicken(f, "Befehl2");
        ASSERT_EQ(meldungen_.meldungen().size(), 1) << fall.datum << " " << fall.zeit;
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Problem"));
        EXPECT_EQ(zeilen(QStringLiteral("WARTUNG_ANLAGEN")), 0);
        // What was typed stays for the correction.
        EXPECT_EQ(text1(f, 2)->text(), QString::fromLatin1(fall.datum));
    }
    // Corrected, the same piece of work is stored; blank date and time are the present ones.
    meldungen_.leeren();
    text1(f, 2)->clear();
    text1(f, 3)->clear();
    for (QChar c : QStringLiteral("12,50")) {
        QKeyEvent taste(QEvent::KeyPress, c == QLatin1Char(',') ? Qt::Key_Comma : Qt::Key_0, Qt::NoModifier,
                        QString(c));
        QApplication::sendEvent(text1(f, 7), &taste);
    }
    EXPECT_EQ(text1(f, 7)->text(), QStringLiteral("12.50"));
    const QDate heute = QDate::currentDate();
    klicken(f, "Befehl2");
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    ASSERT_EQ(zeilen(QStringLiteral("WARTUNG_ANLAGEN")), 1);
    Recordset w = Kundendienstdatenbank.recordset(QStringLiteral("WARTUNG_ANLAGEN"));
    EXPECT_EQ(w.text(QStringLiteral("material")), QStringLiteral("12.50          "));
    EXPECT_EQ(datum_aus_seriell(w.zahl(QStringLiteral("Datum"))), heute);
    EXPECT_EQ(w.text(QStringLiteral("nummer")).trimmed(), QStringLiteral("A-1"));
    ASSERT_EQ(f.List2->count(), 1);
    eintrag_klicken(f.List2, 0);
    EXPECT_EQ(text1(f, 7)->text(), QStringLiteral("12.50"));
    EXPECT_EQ(text1(f, 2)->text(), heute.toString(QStringLiteral("dd.MM.yy")));
}

TEST_P(KundendienstfensterTest, MandantenwechselSchliesstDieDatenbankUndFensterDesAltenMandanten) {
    objekt_anlegen(QStringLiteral("A-1"), QStringLiteral("Aufzug"));
    const QString alt = Kundendienstdatenbank_Datei;
    QPointer<Form133> arbeit = wartungsfenster_zeigen();
    ASSERT_EQ(arbeit->List1->count(), 1);

    const QString neu = datenordner() + QStringLiteral("NEU/");
    ASSERT_TRUE(QDir().mkpath(neu));
    Hostmodul h = kundendienst_hostmodul();
    h.mandant_auswaehlen = [&](int16_t) { Mandantenkontext.Mandantenordner = neu; };
    kundendienst_hostmodul_einrichten(h);
    grundlage::neuer_mandant_beginnen(0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(arbeit.isNull());
    EXPECT_FALSE(Kundendienstdatenbank.offen());
    EXPECT_EQ(Kundendienstdatenbank_offen, 0);

    // The next window opens the new client's database, not the old one.
    Kundendienst_Pfad = neu;
    meldungen_.leeren();
    QPointer<Form133> wieder = wartungsfenster_zeigen();
    EXPECT_NE(Kundendienstdatenbank_Datei, alt);
    EXPECT_EQ(wieder->List1->count(), 0);
    hostmodul_einrichten(Hostmodul{});
}

TEST_P(KundendienstfensterTest, StoerungsmeldungZeigtIhreEigeneNummerUndBerichteAendernNichts) {
    objekt_anlegen(QStringLiteral("A-1"), QStringLiteral("Aufzug"));
    {
        Recordset s = Kundendienstdatenbank.recordset(QStringLiteral("STÖRUNGS_MELDUNG"));
        s.neu();
        s.setzen(QStringLiteral("Nummer"), QStringLiteral("S-7"));
        s.setzen(QStringLiteral("Kurztext"), QStringLiteral("Ausfall"));
        s.speichern();
    }
    Form135 f;
    EXPECT_EQ(text1(f, 0)->text(), QStringLiteral("A-1"));  // the first object by short text
    ASSERT_EQ(f.List1->count(), 1);
    eintrag_klicken(f.List1, 0);
    EXPECT_EQ(text1(f, 0)->text(), QStringLiteral("S-7"));
    EXPECT_EQ(text1(f, 1)->text(), QStringLiteral("Ausfall"));
    klicken(f, "befehl5");
    EXPECT_TRUE(text1(f, 0)->text().isEmpty());
    EXPECT_EQ(f.List1->count(), 1);

    Form134 b;
    ASSERT_EQ(b.List1->count(), 1);
    EXPECT_TRUE(text1(b, 0)->text().isEmpty());  // nothing shown until an object is picked
    eintrag_klicken(b.List1, 0);
    EXPECT_EQ(text1(b, 1)->text(), QStringLiteral("Aufzug"));
    EXPECT_EQ(zeilen(QStringLiteral("KD")), 1);
}

// The work window and the report window list the objects alike and show the invoice address
// of the one picked; an object without one empties the address.
TEST_P(KundendienstfensterTest, ArbeitsUndBerichtsfensterZeigenDieRechnungsadresseDesObjekts) {
    const int64_t aufzug = objekt_anlegen(QStringLiteral("A-1"), QStringLiteral("Aufzug"));
    objekt_anlegen(QStringLiteral("B-2"), QStringLiteral("Brenner"));
    ASSERT_TRUE(adressdatenbank_bereitstellen());
    {
        Recordset a = Adressdatenbank.recordset(QStringLiteral("NEXARO"));
        Adresszeile zeile;
        zeile.texte = {{QStringLiteral("schluessel"), QStringLiteral("MEIER")},
                       {QStringLiteral("anrede"), QStringLiteral("Herrn")},
                       {QStringLiteral("nachname"), QStringLiteral("Meier")},
                       {QStringLiteral("vorname"), QStringLiteral("Jörg")},
                       {QStringLiteral("straße"), QStringLiteral("Hauptstr. 1")},
                       {QStringLiteral("plz1"), QStringLiteral("12345")},
                       {QStringLiteral("ort1"), QStringLiteral("Berlin")}};
        ASSERT_TRUE(adresszeile_speichern(a, true, zeile).gespeichert);
        Recordset kd = Kundendienstdatenbank.recordset(
            Abfrage{QStringLiteral("KD"),
                    {{QStringLiteral("nr"), Vergleich::Gleich, QVariant::fromValue<qlonglong>(aufzug)}},
                    {}});
        kd.bearbeiten(kd.zeilenbild());
        kd.setzen(QStringLiteral("Rechnungs_Adresse"), text_fest(QStringLiteral("MEIER"), 40));
        kd.speichern();
    }
    meldungen_.leeren();
    const auto adresse = [](QLabel* l4, QLabel* l3, QLabel* l2, QLabel* l1) {
        return QStringList{l4->text(), l3->text(), l2->text(), l1->text()};
    };
    const QStringList meier = {QStringLiteral("Meier Jörg"), QStringLiteral("Hauptstr. 1"), QStringLiteral("12345"),
                               QStringLiteral("Berlin")};
    Form133 arbeit;
    Form134 bericht;
    for (QListWidget* liste : {arbeit.List1, bericht.List1}) {
        ASSERT_EQ(liste->count(), 2);
        EXPECT_EQ(liste->item(0)->text().trimmed(), QStringLiteral("A-1                  Aufzug"));
        EXPECT_EQ(liste->item(1)->text().trimmed(), QStringLiteral("B-2                  Brenner"));
    }
    eintrag_klicken(arbeit.List1, 0);
    eintrag_klicken(bericht.List1, 0);
    EXPECT_EQ(adresse(arbeit.Label4, arbeit.Label3, arbeit.Label2, arbeit.Label1), meier);
    EXPECT_EQ(adresse(bericht.Label4, bericht.Label3, bericht.Label2, bericht.Label1), meier);
    eintrag_klicken(arbeit.List1, 1);
    eintrag_klicken(bericht.List1, 1);
    EXPECT_EQ(adresse(arbeit.Label4, arbeit.Label3, arbeit.Label2, arbeit.Label1), QStringList(4, QString()));
    EXPECT_EQ(adresse(bericht.Label4, bericht.Label3, bericht.Label2, bericht.Label1), QStringList(4, QString()));
    // The object window shows the whole invoice address, its salutation with it.
    Form93 objekt;
    eintrag_klicken(objekt.List1, 0);
    EXPECT_EQ(
        (QStringList{objekt.Text29->text(), objekt.Text30->text(), objekt.Text31->text(), objekt.Text35->text(),
                     objekt.Text32->text(), objekt.Text33->text(), objekt.Text34->text()}),
        (QStringList{QStringLiteral("MEIER"), QStringLiteral("Herrn"), QStringLiteral("Meier"), QStringLiteral("Jörg"),
                     QStringLiteral("Hauptstr. 1"), QStringLiteral("12345"), QStringLiteral("Berlin")}));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_P(KundendienstfensterTest, AnlagentypenOkZeigtDieNeuenNamenImOffenenObjektfensterUndEntlaedtEinVerborgenes) {
    Anlagentypen = {};
    objektfenster_zeigen(false);
    QPointer<Form93> objekt = objektfenster();
    ASSERT_NE(objekt, nullptr);
    text1(*objekt, 1)->setText(QStringLiteral("noch nicht gespeichert"));

    QPointer<Form132> typen = anlagentypenfenster_zeigen();
    typen->Text1[0]->setText(QStringLiteral("Heizung"));
    typen->Text2[0]->setText(QStringLiteral("mit Wartungsvertrag"));
    typen->Text1[3]->setText(QStringLiteral("Lüftung"));
    klicken(*typen, "SSCommand1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The open window stays with what is typed in it and shows the new names at once.
    ASSERT_EQ(objektfenster(), objekt.data());
    EXPECT_TRUE(objekt->isVisible());
    EXPECT_EQ(text1(*objekt, 1)->text(), QStringLiteral("noch nicht gespeichert"));
    EXPECT_EQ(objekt->Label11[0]->text(), QStringLiteral("Heizung"));
    EXPECT_EQ(objekt->SSCheck1[0]->text(), QStringLiteral("mit Wartungsvertrag"));
    EXPECT_EQ(objekt->Label11[3]->text(), QStringLiteral("Lüftung"));

    // A hidden object window is unloaded; its next load reads the names again.
    objekt->hide();
    typen = anlagentypenfenster_zeigen();
    typen->Text1[0]->setText(QStringLiteral("Kälte"));
    klicken(*typen, "SSCommand1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(objekt.isNull());
    objektfenster_zeigen(false);
    ASSERT_NE(objektfenster(), nullptr);
    EXPECT_EQ(objektfenster()->Label11[0]->text(), QStringLiteral("Kälte"));
    delete objektfenster();
    delete typen.data();
    Anlagentypen = {};
}

// A new user's first hour with the program: from an empty folder through the main window's
// menus to a plant type, an object and its first piece of work, and out again.
TEST_P(KundendienstfensterTest, StrasseDurchDieFensterDesProgramms) {
    kundendienst_hostmodul_einrichten();
    bool beendet = false;
    auto* haupt = new MDIForm1([&] { beendet = true; });
    QPointer<MDIForm1> hauptfenster = haupt;
    haupt->show();
    EXPECT_EQ(haupt->windowTitle(), QStringLiteral("SRVTS NT -Alpha-"));
    EXPECT_FALSE(haupt->knopf(QStringLiteral("Drucken"))->isEnabled());

    // Plant types.
    haupt->menuepunkt(QStringLiteral("stamm_anlagen"))->trigger();
    auto* typen = qobject_cast<Form132*>(QApplication::activeModalWidget());
    if (!typen)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<Form132*>(w)) typen = t;
    ASSERT_NE(typen, nullptr);
    typen->Text1[0]->setText(QStringLiteral("Heizung"));
    typen->Text2[0]->setText(QStringLiteral("mit Wartungsvertrag"));
    kind<QPushButton>(*typen, "SSCommand1")->click();
    EXPECT_FALSE(typen->isVisible());
    EXPECT_TRUE(QFile::exists(datenordner() + QStringLiteral("ANLAGTYP.KDA")));

    // The object window, modal, from the menu: the database is created on the way.
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        Form93* f = objektfenster();
        ASSERT_NE(f, nullptr);
        gesehen = true;
        EXPECT_EQ(f->Label11[0]->text(), QStringLiteral("Heizung"));
        EXPECT_EQ(f->SSCheck1[0]->text(), QStringLiteral("mit Wartungsvertrag"));
        text1(*f, 0)->setText(QStringLiteral("4711"));
        text1(*f, 1)->setText(QStringLiteral("Kessel Müller"));
        text1(*f, 2)->setText(QStringLiteral("Gas-Brennwert"));
        f->SSCheck1[0]->setChecked(true);
        klicken(*f, "befehl2");
        klicken(*f, "Befehl1");
    });
    haupt->menuepunkt(QStringLiteral("d_neu"))->trigger();
    EXPECT_TRUE(gesehen);
    ASSERT_EQ(zeilen(QStringLiteral("KD")), 1);
    {
        Recordset kd = Kundendienstdatenbank.recordset(QStringLiteral("KD"));
        EXPECT_EQ(kd.text(QStringLiteral("Bereich1")).trimmed(), QStringLiteral("Gas-Brennwert"));
        EXPECT_EQ(kd.zahl(QStringLiteral("KD1_Option")), -1);
        EXPECT_GT(kd.zahl(QStringLiteral("datum")), datum_seriell(QDate(2026, 1, 1)));
    }

    // Its first piece of work.
    haupt->menuepunkt(QStringLiteral("eingabe_wartungstermine"))->trigger();
    Form133* arbeit = wartungsfenster_zeigen();
    eintrag_klicken(arbeit->List1, 0);
    arbeit->Text1_4->setPlainText(QStringLiteral("Brenner gereinigt"));
    text1(*arbeit, 2)->setText(QStringLiteral("14.12.26"));
    text1(*arbeit, 3)->setText(QStringLiteral("08:30"));
    text1(*arbeit, 5)->setText(QStringLiteral("2"));
    klicken(*arbeit, "Befehl2");
    ASSERT_EQ(arbeit->List2->count(), 1);
    EXPECT_TRUE(arbeit->List2->item(0)->text().startsWith(QStringLiteral("4711             Kessel Müller")));
    klicken(*arbeit, "Befehl1");

    // The report lists it; closing asks, keeps running on No, ends on Yes.
    haupt->menuepunkt(QStringLiteral("eingabe_wartungsberichte"))->trigger();
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_NEIN});
    haupt->close();
    EXPECT_TRUE(haupt->isVisible());
    EXPECT_FALSE(beendet);
    meldungen_.antworten({ANTWORT_JA});
    haupt->close();
    EXPECT_TRUE(beendet);
    EXPECT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Wollen Sie wirklich den Servitas3 beenden ?"));
    EXPECT_FALSE(Kundendienstdatenbank.offen());
    EXPECT_FALSE(ini_lesen(QStringLiteral("Fenster"), QStringLiteral("KD_Hauptmenue_Width"), QString(),
                           QStringLiteral("ZELVO_K.INI"))
                     .isEmpty());
    delete hauptfenster.data();
    hostmodul_einrichten(Hostmodul{});
}

// The work window's buttons explain themselves when the mouse passes over them; moving on
// over the window itself gives the status line back.
TEST_P(KundendienstfensterTest, KnoepfeDesArbeitsfenstersErklaerenSichBeimUeberfahren) {
    QStringList status;
    Hauptfensterzugang z;
    z.statustext_setzen = [&](const QString& t) { status << t; };
    z.hilfetext_setzen = [&](const QString& t) { status << QStringLiteral("Hilfe: ") + t; };
    z.hilfezeile_zeigen = [&](bool sichtbar) {
        status << (sichtbar ? QStringLiteral("zeigen") : QStringLiteral("verbergen"));
    };
    hauptfensterzugang_setzen(z);
    Form133 f;
    f.show();
    const auto bewegen = [](QWidget* w) {
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &bewegung);
    };
    struct Fall {
        const char* knopf;
        const char* status;
        const char* hilfe;
    };
    for (const Fall& fall : {Fall{"Befehl1", "Das Modul wird verlassen ...", "OK"},
                             Fall{"Befehl2", "Eine Wartungsarbeit wird hinzugefügt ...", "Hinzufügen"},
                             Fall{"Befehl3", "Die ausgewählte Arbeit wird geändert ...", "Ändern"},
                             Fall{"befehl4", "Die ausgewählte Arbeit wird gelöscht ...", "Löschen"},
                             Fall{"befehl5", "Felder für Neueingabe freimachen ...", "Neu"}}) {
        status.clear();
        bewegen(kind<QPushButton>(f, fall.knopf));
        // Set once and not taken back by the window behind the button.
        EXPECT_EQ(status,
                  (QStringList{QString::fromUtf8(fall.status),
                               QStringLiteral("Hilfe: ") + QString::fromUtf8(fall.hilfe), QStringLiteral("zeigen")}))
            << fall.knopf;
        status.clear();
        bewegen(&f);
        EXPECT_EQ(status, (QStringList{Programmname + QLatin1Char(' ') + Programmversion, QStringLiteral("verbergen")}))
            << fall.knopf;
    }
    // A press alone no longer writes the status line.
    status.clear();
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(kind<QPushButton>(f, "befehl5"), &druck);
    EXPECT_TRUE(status.isEmpty());
    hauptfensterzugang_setzen({});
}

// The main window's options and print items are there, under their names and captions:
// each option opens the suite's window for it, help its page, and what the program has no
// window for shows the not-available notice. None opens the service database.
TEST_P(KundendienstfensterTest, OptionenUndDruckpunkteDesHauptfenstersSindDaUndZeigenIhrFensterOderDenHinweis) {
    QTemporaryDir hilfeordner;
    ASSERT_TRUE(hilfeordner.isValid());
    {
        QFile seite(hilfeordner.filePath(QStringLiteral("1110.html")));
        ASSERT_TRUE(seite.open(QIODevice::WriteOnly));
        seite.write("<html><body>Kundendienst</body></html>");
    }
    grundlage::hilfefenster_einrichten(hilfeordner.path());
    auto* haupt = new MDIForm1;
    QPointer<MDIForm1> hauptfenster = haupt;
    haupt->show();
    const QSet<QWidget*> bleiben = Eintragsprobe::offene_fenster();
    Eintragsprobe probe(meldungen_);
    struct Fall {
        const char* name;
        const char* text;
        const char* menue;
        const char* fenster;  // empty: the not-available notice
    };
    for (const Fall& fall :
         {Fall{"opt_pfade", "Pfade eingeben", "opt", "Form32"}, Fall{"opt_einstell", "Einstellungen", "opt", "Form43"},
          Fall{"opt_nummern", "Nummernkreisvorgabe", "opt", "Form107"},
          Fall{"datei_drucken_drucken", "Drucken", "datei_drucken", ""},
          Fall{"datei_drucken_briefkopf", "Briefkopf", "datei_drucken", ""},
          Fall{"datei_drucken_formular", "Formular-Gestaltung", "datei_drucken", ""},
          Fall{"d_anlegen", "Anlegen", "d_datei", ""}, Fall{"datei_eigene", "eigene Adresse", "datei_stamm", "Form41"},
          Fall{"Hilfe_Hilfe", "&Hilfe", "Hilfe", "Hilfefenster"},
          Fall{"Hilfe_starthilfe", "Starthilfe ...", "Hilfe", ""}}) {
        QAction* punkt = haupt->menuepunkt(QString::fromLatin1(fall.name));
        ASSERT_NE(punkt, nullptr) << fall.name;
        EXPECT_EQ(punkt->text(), QString::fromUtf8(fall.text)) << fall.name;
        EXPECT_TRUE(punkt->isEnabled()) << fall.name;
        auto* menue = haupt->findChild<QMenu*>(QString::fromLatin1(fall.menue));
        ASSERT_NE(menue, nullptr) << fall.menue;
        EXPECT_TRUE(menue->actions().contains(punkt)) << fall.name;
        meldungen_.leeren();
        const Eintragswirkung w = probe.ausloesen(punkt);
        const bool hinweis = *fall.fenster == 0;
        EXPECT_EQ(w.fenster, hinweis ? QStringList() : QStringList{QString::fromLatin1(fall.fenster)}) << fall.name;
        EXPECT_EQ(w.nicht_verfuegbar, hinweis ? 1 : 0) << fall.name;
        EXPECT_FALSE(Kundendienstdatenbank.offen()) << fall.name;
        Eintragsprobe::neue_fenster_schliessen(bleiben);
    }
    hilfeanzeige_setzen({});
    EXPECT_EQ(haupt->menuepunkt(QStringLiteral("datei_drucken_drucken"))->shortcut(), QKeySequence(Qt::Key_F6));
    // The options menu holds its three items in this order, and nothing else.
    QStringList optionen;
    for (QAction* a : haupt->findChild<QMenu*>(QStringLiteral("opt"))->actions()) optionen << a->objectName();
    EXPECT_EQ(optionen, (QStringList{QStringLiteral("opt_pfade"), QStringLiteral("opt_einstell"),
                                     QStringLiteral("opt_nummern")}));
    delete hauptfenster.data();
}

// Every entry of the main window's menu and toolbar does something: a window, a question
// or message, or the not-available notice; none ends the program or closes the window.
TEST_P(KundendienstfensterTest, JederEintragDesHauptfenstersTutEtwas) {
    adressen::adressfenster_einrichten();
    kundendienst_hostmodul_einrichten();
    grundlage::hilfefenster_einrichten(programmhilfe_der_ausgabe("SERVI_NT"));
    bool beendet = false;
    auto* haupt = new MDIForm1([&beendet] { beendet = true; });
    QPointer<MDIForm1> hauptfenster = haupt;
    haupt->show();
    const QSet<QWidget*> bleiben = Eintragsprobe::offene_fenster();
    Eintragsprobe probe(meldungen_);
    jeden_eintrag_pruefen(
        probe, *haupt, haupt->Toolbar1, bleiben,
        {"Projekt/Ende", "Projekt/Drucken/Drucken", "&?/Starthilfe ...", "Optionen/Nummernkreisvorgabe"},
        [&beendet] { EXPECT_FALSE(beendet); });
    hilfeanzeige_setzen({});
    Adressenfenster.adressbuch_zeigen = {};
    delete hauptfenster.data();
}

// Every box takes only as many characters as its field stores: what is typed beyond is
// refused as it is typed, so what the window shows is what is stored.
TEST_P(KundendienstfensterTest, FelderNehmenNurSovielAufWieGespeichertWird) {
    Form93 f;
    text1(f, 0)->setFocus();
    zeichen_tippen(text1(f, 0), QStringLiteral("A-1"));
    const QString lang = QStringLiteral("Heizungsanlage im Keller mit Warmwasserspeicher");  // 47
    zeichen_tippen(text1(f, 1), lang);
    EXPECT_EQ(text1(f, 1)->text(), lang.left(40));
    klicken(f, "befehl2");
    Recordset r = Kundendienstdatenbank.recordset(QStringLiteral("KD"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.text(QStringLiteral("kurztext")).trimmed(), lang.left(40));

    Form133 w;
    // The line boxes of the work window and its work text of several lines; a number box keeps
    // no count of characters (its rule bounds the number, whose plain form fits the column).
    EXPECT_EQ(text1(w, 1)->maxLength(), 40);
    EXPECT_EQ(text1(w, 7)->maxLength(), QLineEdit().maxLength());
    auto* arbeiten = kind<QPlainTextEdit>(w, "Text1(4)");
    zeichen_tippen(arbeiten, QString(118, QLatin1Char('x')) + QStringLiteral("abcd"));
    EXPECT_EQ(arbeiten->toPlainText(), QString(118, QLatin1Char('x')) + QStringLiteral("ab"));
    // Pasted into the middle: only what fits is kept, where it was put.
    arbeiten->setPlainText(QString(110, QLatin1Char('x')));
    QTextCursor c = arbeiten->textCursor();
    c.setPosition(5);
    arbeiten->setTextCursor(c);
    arbeiten->insertPlainText(QString(20, QLatin1Char('y')));
    EXPECT_EQ(arbeiten->toPlainText(),
              QString(5, QLatin1Char('x')) + QString(10, QLatin1Char('y')) + QString(105, QLatin1Char('x')));
}

// A text the program puts into the work box of several lines (as a stored work is shown)
// keeps its beginning, as a typed one does, and the box says that the rest was not taken;
// the note goes with a text that fits.
TEST_P(KundendienstfensterTest, EinGesetzterLangerTextBehaeltSeinenAnfangUndSagtDenRest) {
    Form133 w;
    w.show();
    QApplication::processEvents();
    auto* arbeiten = kind<QPlainTextEdit>(w, "Text1(4)");
    const QString anfang = QStringLiteral("Brenner reinigen\nDüse tauschen\n") + QString(89, QLatin1Char('x'));
    ASSERT_EQ(anfang.size(), 120);
    arbeiten->setPlainText(anfang + QStringLiteral("\nAbgasmessung durchführen"));
    EXPECT_EQ(arbeiten->toPlainText(), anfang);
    ASSERT_NE(laengenhinweis_pruefen(&w, arbeiten, 120), nullptr);
    EXPECT_TRUE(laengenhinweis_pruefen(&w, arbeiten, 120)->text().contains(QStringLiteral("nicht übernommen")));
    arbeiten->setPlainText(QStringLiteral("Brenner reinigen"));
    EXPECT_EQ(arbeiten->toPlainText(), QStringLiteral("Brenner reinigen"));
    EXPECT_EQ(grundlage::laengenhinweis(arbeiten), nullptr);
}

// A description typed past the 40 characters its field keeps leaves a note beside its box,
// in the object window as the program shows it; the text stored is the one the box shows.
TEST_P(KundendienstfensterTest, ZuLangeBeschreibungHinterlaesstEinenHinweisNebenDemFeld) {
    Form93 f;
    f.show();
    QApplication::processEvents();
    text1(f, 0)->setFocus();
    zeichen_tippen(text1(f, 0), QStringLiteral("A-1"));
    QLineEdit* beschreibung = text1(f, 2);
    beschreibung->setFocus();
    zeichen_tippen(beschreibung, QStringLiteral("Unterverteilung Keller mit FI Schutzschalter 40 A"));
    EXPECT_EQ(beschreibung->text(), QStringLiteral("Unterverteilung Keller mit FI Schutzscha"));
    QLabel* hinweis = laengenhinweis_pruefen(&f, beschreibung, 40);
    ASSERT_NE(hinweis, nullptr);
    klicken(f, "befehl2");
    Recordset r = Kundendienstdatenbank.recordset(QStringLiteral("KD"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.text(QStringLiteral("Bereich1")).trimmed(), QStringLiteral("Unterverteilung Keller mit FI Schutzscha"));
    // The boxes emptied for the next object: the note is gone with the long text.
    EXPECT_TRUE(beschreibung->text().isEmpty());
    EXPECT_EQ(grundlage::laengenhinweis(beschreibung), nullptr);
}

// The report windows store nothing: the buttons without an effect are greyed out (their keys
// do nothing either), and the window says where reports are entered; OK and Neu still act.
TEST_P(KundendienstfensterTest, BerichtsfensterGrauenKnoepfeOhneWirkungAusUndNennenDieEingabe) {
    objekt_anlegen(QStringLiteral("A-1"), QStringLiteral("Aufzug"));
    Form134 bericht;
    Form135 stoerung;
    for (QDialog* f : {static_cast<QDialog*>(&bericht), static_cast<QDialog*>(&stoerung)}) {
        SCOPED_TRACE(f->objectName().toStdString());
        for (const char* tot : {"Befehl2", "Befehl3", "befehl4"})
            EXPECT_FALSE(kind<QPushButton>(*f, tot)->isEnabled()) << tot;
        for (const char* lebt : {"Befehl1", "befehl5"}) EXPECT_TRUE(kind<QPushButton>(*f, lebt)->isEnabled()) << lebt;
        const QString hinweis = kind<QLabel>(*f, "Hinweis")->text();
        EXPECT_TRUE(hinweis.contains(QStringLiteral("\"Wartungstermine\""))) << hinweis.toStdString();
        EXPECT_TRUE(hinweis.contains(QStringLiteral("nur angezeigt"))) << hinweis.toStdString();
        f->show();
        QApplication::processEvents();
        EXPECT_TRUE(kind<QLabel>(*f, "Hinweis")->isVisible());
    }
    for (const char* tot : {"Command1", "Command2"}) EXPECT_FALSE(kind<QPushButton>(stoerung, tot)->isEnabled()) << tot;
    EXPECT_EQ(zeilen(QStringLiteral("KD")), 1);
}

// On a screen of 1280 x 1024: the main window of the customer-service program and every data
// window its menus open stand inside the screen; those without a place of their own open over
// the main window, here in the screen's corner, not at the corner of the screen.
TEST_P(KundendienstfensterTest, HauptUndDatenfensterStehenImBildschirm1280x1024) {
    if (!bildschirm_1280x1024()) GTEST_SKIP() << "runs in a process with a screen of 1280 x 1024";
    grundlage::fenstergroesse_einrichten(true);
    objekt_anlegen(QStringLiteral("A-1"), QStringLiteral("Aufzug"));
    for (const auto& [schluessel, wert] :
         {std::pair{"KD_Hauptmenue_Top", " 1500"}, std::pair{"KD_Hauptmenue_Left", " 6000"}})
        ini_schreiben(QStringLiteral("Fenster"), QString::fromLatin1(schluessel), QString::fromLatin1(wert),
                      QStringLiteral("ZELVO_K.INI"));
    kundendienst_hostmodul_einrichten();
    bool beendet = false;
    auto* haupt = new MDIForm1([&beendet] { beendet = true; });
    QPointer<MDIForm1> hauptfenster = haupt;
    haupt->show();
    QApplication::processEvents();
    im_bildschirm(haupt, "Hauptfenster");
    const auto pruefen = [haupt](QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        im_bildschirm(w, "geöffnet");
        EXPECT_TRUE(haupt->frameGeometry().contains(w->frameGeometry().center()))
            << w->objectName().toStdString() << " " << w->frameGeometry().x() << "," << w->frameGeometry().y();
    };
    const auto sichtbar = [](const char* name) -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
        return nullptr;
    };
    for (const auto& [punkt, fenster] :
         {std::pair{"eingabe_wartungstermine", "Form133"}, std::pair{"eingabe_wartungsberichte", "Form134"},
          std::pair{"eingabe_störungsmeldung", "Form135"}}) {
        SCOPED_TRACE(fenster);
        haupt->menuepunkt(QString::fromUtf8(punkt))->trigger();
        QApplication::processEvents();
        pruefen(sichtbar(fenster));
        sichtbar(fenster)->close();
    }
    // The object window and the plant types come modally.
    int gesehen = 0;
    sobald_gezeigt([] { return QApplication::activeModalWidget(); },
                   [&](QWidget* w) {
                       ++gesehen;
                       pruefen(w);
                       kind<QPushButton>(*w, "Befehl1")->click();
                   });
    haupt->menuepunkt(QStringLiteral("d_neu"))->trigger();
    EXPECT_EQ(gesehen, 1);
    haupt->menuepunkt(QStringLiteral("stamm_anlagen"))->trigger();
    QApplication::processEvents();
    QWidget* typen = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : sichtbar("Form132");
    pruefen(typen);
    if (typen) typen->close();
    EXPECT_FALSE(beendet);
    delete hauptfenster.data();
    grundlage::fenstergroesse_einrichten(false);
}

TEST(Bildschirm1280x1024, KundendienstHauptUndDatenfenster) {
    mit_bildschirm_1280x1024(
        QStringLiteral("Maschinen/KundendienstfensterTest.HauptUndDatenfensterStehenImBildschirm1280x1024/SQLite"));
}

// The quantity and the costs of a piece of work, typed and pasted with every text of the
// table: "Hinzufüg." keeps the number each box read, or nothing with the words beside the box.
// What is stored is read back as at the next start (the database opened anew), and the window
// shows it again as that number: a work is stored from its boxes, so a decimal the window
// does not show would be lost at its next change.
TEST_P(KundendienstfensterTest, MengeUndKostenLesenGetipptWieEingefuegt) {
    objekt_anlegen(QStringLiteral("A-1"), QStringLiteral("Aufzug"));
    Form133 f;
    f.show();
    eintrag_klicken(f.List1, 0);
    int nr = 0;
    QString merkmal;
    const std::map<QString, QString> spalten{
        {QStringLiteral("Text1(5)"), QStringLiteral("anzahl")},
        {QStringLiteral("Text1(7)"), QString::fromLatin1(ARBEITSKOSTENFELDER[0])},
        {QStringLiteral("Text1(11)"), QString::fromLatin1(ARBEITSKOSTENFELDER[4])}};
    Zahlboxbefehl b;
    b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
        klicken(f, "befehl5");
        merkmal = QStringLiteral("M%1").arg(++nr);
        text1(f, 0)->setText(QStringLiteral("A-1"));
        text1(f, 6)->setText(merkmal);
    };
    b.ausfuehren = [&](const Zahlbox&) { klicken(f, "Befehl2"); };
    b.gespeichert = [&](const Zahlbox& box) -> std::optional<double> {
        const std::optional<double> wert =
            zahl_beim_naechsten_start(Kundendienstdatenbank, QStringLiteral("WARTUNG_ANLAGEN"),
                                      QStringLiteral("Materialtext"), merkmal, spalten.at(box.name));
        if (!wert) return std::nullopt;
        // The work chosen in the list shows the number again.
        int gezeigt = 0;
        for (int i = 0; i < f.List2->count(); ++i)
            if (f.List2->item(i)->text().trimmed().endsWith(QLatin1Char(' ') + merkmal)) {
                eintrag_klicken(f.List2, i);
                ++gezeigt;
            }
        EXPECT_EQ(gezeigt, 1);
        EXPECT_EQ(grundlage::zahlbox_lesen(kind<QLineEdit>(f, box.name.toLatin1())).wert, *wert);
        return wert;
    };
    const Zahlregel r = grundlage::hundertstelregel();
    std::vector<Zahlbox> boxen;
    for (const auto& [name, spalte] : spalten) boxen.push_back({name, r.stellen, r.grenze, r.vorzeichen});
    zahlboxen_durchgehen(&f, boxen, b);
}

// "Hinzufüg." in the object window and in the maintenance-work window stores the entry and
// empties every box for the next one, over a short list and over a long one (more than 20
// entries), whether an entry of it was chosen before or none: the entry chosen last does not
// come back into the boxes, no entry of the list is chosen, and the next entry typed into the
// emptied boxes is stored as typed.
TEST_P(KundendienstfensterTest, HinzufuegenLeertDieEingabenFuerDenNaechstenEintrag) {
    struct Fall {
        int eintraege;     // objects, or pieces of work of the object OBJ
        const char* wahl;  // the entry clicked in the list first, by its short text; none: none
    };
    // The rows of the table whose short text is the one given, blanks at its end aside.
    const auto gespeichert = [](const QString& tabelle, const QString& kurztext) {
        int n = 0;
        Recordset r = Kundendienstdatenbank.recordset(tabelle);
        for (; !r.eof(); r.naechster()) n += r.text(QStringLiteral("kurztext")).trimmed() == kurztext ? 1 : 0;
        return n;
    };
    for (const bool arbeiten : {false, true})
        for (const Fall& fall :
             {Fall{3, nullptr}, Fall{3, "Arbeit 2"}, Fall{25, nullptr}, Fall{25, "Arbeit 12"}, Fall{25, "Arbeit 24"}}) {
            SCOPED_TRACE(testing::Message() << (arbeiten ? "Form133 " : "Form93 ") << fall.eintraege << " "
                                            << (fall.wahl ? fall.wahl : "-"));
            ASSERT_TRUE(kundendienstdatenbank_bereitstellen());
            for (const char* tabelle : {"KD", "WARTUNG_ANLAGEN"})
                tabelle_leeren(Kundendienstdatenbank, QString::fromLatin1(tabelle));
            if (arbeiten)
                objekt_anlegen(QStringLiteral("OBJ"), QStringLiteral("Objekt"), fall.eintraege);
            else
                for (int i = 0; i < fall.eintraege; ++i)
                    objekt_anlegen(QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')),
                                   QStringLiteral("Arbeit %1").arg(i + 1));
            const QString tabelle = arbeiten ? QStringLiteral("WARTUNG_ANLAGEN") : QStringLiteral("KD");
            const std::unique_ptr<QDialog> f(arbeiten ? static_cast<QDialog*>(new Form133) : new Form93);
            f->resize(900, 600);
            f->show();
            QApplication::processEvents();
            auto* liste = kind<QListWidget>(*f, arbeiten ? "List2" : "List1");
            if (arbeiten) {
                eintrag_klicken(kind<QListWidget>(*f, "List1"), 0);
                ASSERT_EQ(liste->count(), fall.eintraege);
            }
            if (fall.wahl) {
                int zeile = -1;
                for (int i = 0; i < liste->count(); ++i)
                    if ((liste->item(i)->text() + QLatin1Char(' '))
                            .contains(QString::fromLatin1(fall.wahl) + QLatin1Char(' ')))
                        zeile = i;
                ASSERT_GE(zeile, 0);
                eintrag_klicken(liste, zeile);
                ASSERT_EQ(text1(*f, 1)->text(), QString::fromLatin1(fall.wahl));
            }
            meldungen_.leeren();
            klicken(*f, "befehl5");
            for (const QString& neu : {QStringLiteral("NEU1"), QStringLiteral("NEU2")}) {
                SCOPED_TRACE(neu.toStdString());
                zeichen_tippen(text1(*f, 0), arbeiten ? QStringLiteral("OBJ") : neu);
                zeichen_tippen(text1(*f, 1), QStringLiteral("Eintrag ") + neu);
                klicken(*f, arbeiten ? "Befehl2" : "befehl2");
                EXPECT_EQ(texte(), QStringList());
                EXPECT_EQ(gefuellte_eingaben(f.get()), QStringList());
                EXPECT_EQ(liste->currentItem(), nullptr);
                EXPECT_TRUE(liste->selectedItems().isEmpty());
                EXPECT_EQ(gespeichert(tabelle, QStringLiteral("Eintrag ") + neu), 1);
                EXPECT_EQ(liste->findItems(QStringLiteral("Eintrag ") + neu, Qt::MatchContains).size(), 1);
            }
            EXPECT_EQ(zeilen(tabelle), fall.eintraege + 2);
        }
}

// "Ändern" while the boxes show no stored entry (emptied by "Hinzufüg.", or by "Neu" after an
// entry was chosen) changes none; the refusal is said in words and what was typed stays, to be
// stored with "Hinzufüg." as a new entry beside the others.
TEST_P(KundendienstfensterTest, AendernNachHinzufuegenAendertNichtsGespeichertes) {
    for (const bool arbeiten : {false, true})
        for (const bool nach_neu : {false, true}) {
            SCOPED_TRACE(testing::Message() << (arbeiten ? "Form133" : "Form93") << (nach_neu ? " Neu" : " Hinzufüg."));
            Langeliste l = lange_liste_zeigen(arbeiten);
            QDialog& f = *l.fenster;
            if (nach_neu) {
                eintrag_klicken(l.liste, 12);
                ASSERT_FALSE(text1(f, 1)->text().isEmpty());
                klicken(f, "befehl5");
            } else {
                klicken(f, "befehl5");
                zeichen_tippen(text1(f, 0), arbeiten ? QStringLiteral("OBJ") : QStringLiteral("ERST"));
                zeichen_tippen(text1(f, 1), QStringLiteral("Erst"));
                klicken(f, arbeiten ? "Befehl2" : "befehl2");
                ASSERT_EQ(zeilen(l.tabelle), 26);
            }
            const QStringList vorher = gespeicherte_zeilen(l.tabelle);
            meldungen_.leeren();
            zeichen_tippen(text1(f, 0), arbeiten ? QStringLiteral("OBJ") : QStringLiteral("NEU"));
            zeichen_tippen(text1(f, 1), QStringLiteral("Neu"));
            klicken(f, l.aendern);
            EXPECT_EQ(gespeicherte_zeilen(l.tabelle), vorher);
            EXPECT_EQ(texte(), QStringList{grundlage::keine_zeile_zum_aendern_text()});
            EXPECT_EQ(text1(f, 1)->text(), QStringLiteral("Neu"));
            klicken(f, arbeiten ? "Befehl2" : "befehl2");
            const QStringList nachher = gespeicherte_zeilen(l.tabelle);
            EXPECT_EQ(nachher.size(), vorher.size() + 1);
            for (const QString& z : vorher) EXPECT_TRUE(nachher.contains(z)) << z.toStdString();
        }
}

// "Ändern" of the shown object with its key emptied stores nothing, names the box as the window
// does, and keeps every box as typed.
TEST_P(KundendienstfensterTest, AendernOhneSchluesselSagtWarumUndBehaeltDieEingaben) {
    Langeliste l = lange_liste_zeigen(false);
    QDialog& f = *l.fenster;
    eintrag_klicken(l.liste, 3);
    const QStringList vorher = gespeicherte_zeilen(l.tabelle);
    text1(f, 0)->selectAll();
    text1(f, 0)->del();
    text1(f, 1)->selectAll();
    zeichen_tippen(text1(f, 1), QStringLiteral("Neuer Name"));
    meldungen_.leeren();
    klicken(f, l.aendern);
    EXPECT_EQ(texte(), QStringList{QStringLiteral("Bitte Schlüssel eingeben!")});
    EXPECT_EQ(text1(f, 0)->text(), QString());
    EXPECT_EQ(text1(f, 1)->text(), QStringLiteral("Neuer Name"));
    EXPECT_EQ(gespeicherte_zeilen(l.tabelle), vorher);
}

// "Ändern" of an entry chosen in a long list shows it again as stored; the first "Löschen"
// then asks about that entry and deletes it.
TEST_P(KundendienstfensterTest, ErstesLoeschenNachAendernLoeschtDieGezeigteZeile) {
    for (const bool arbeiten : {false, true}) {
        SCOPED_TRACE(arbeiten ? "Form133" : "Form93");
        Langeliste l = lange_liste_zeigen(arbeiten);
        QDialog& f = *l.fenster;
        eintrag_klicken(l.liste, 12);
        const QString gewaehlt = text1(f, 1)->text();
        ASSERT_TRUE(gewaehlt.startsWith(QStringLiteral("Arbeit ")));
        text1(f, 1)->selectAll();
        zeichen_tippen(text1(f, 1), QStringLiteral("Geändert"));
        klicken(f, l.aendern);
        ASSERT_EQ(text1(f, 1)->text(), QStringLiteral("Geändert"));
        ASSERT_EQ(zeilen(l.tabelle), 25);
        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_JA});
        klicken(f, "befehl4");
        EXPECT_EQ(texte().size(), 1);
        EXPECT_TRUE(texte().value(0).startsWith(QStringLiteral("Datensatz Löschen ?")));
        EXPECT_EQ(zeilen(l.tabelle), 24);
        for (const QString& z : gespeicherte_zeilen(l.tabelle)) EXPECT_FALSE(z.endsWith(QStringLiteral("|Geändert")));
        EXPECT_NE(text1(f, 1)->text(), QStringLiteral("Geändert"));
    }
}

// Another workstation changed, renumbered or deleted the object (Form93) or the piece of work
// (Form133) A shows: A's "Ändern" and "Löschen" are refused in words, the other's row stands,
// and what A typed stays.
TEST_P(KundendienstfensterTest, AendernUndLoeschenUeberEineFremdeAenderungWerdenAbgewiesen) {
    for (const bool arbeiten : {false, true}) {
        SCOPED_TRACE(arbeiten ? "Form133" : "Form93");
        Langeliste l;
        QString gezeigt;
        ASSERT_TRUE(kundendienstdatenbank_bereitstellen());
        Fremdaenderungsfenster w;
        w.pfad = Kundendienstdatenbank.pfad();
        w.tabelle = arbeiten ? QStringLiteral("WARTUNG_ANLAGEN") : QStringLiteral("KD");
        w.feld = QStringLiteral("kurztext");
        w.wert = QStringLiteral("Von B");
        w.schluesselfeld = QStringLiteral("nummer");
        w.neuer_schluessel = QStringLiteral("K99");
        w.anlegen = [&] {
            l = lange_liste_zeigen(arbeiten);
            return l.liste->item(12)->data(Qt::UserRole).toLongLong();
        };
        w.zeigen = [&] {
            eintrag_klicken(l.liste, 12);
            gezeigt = text1(*l.fenster, 1)->text();
            ASSERT_TRUE(gezeigt.startsWith(QStringLiteral("Arbeit ")));
        };
        w.tippen = [&] {
            text1(*l.fenster, 1)->selectAll();
            zeichen_tippen(text1(*l.fenster, 1), QStringLiteral("Von A"));
        };
        w.getipptes_steht = [&] { return text1(*l.fenster, 1)->text() == QStringLiteral("Von A"); };
        w.druecken = [&] { klicken(*l.fenster, l.aendern); };
        w.schliessen = [&] { l.fenster.reset(); };
        fremdaenderungen_pruefen(w, meldungen_);
        fremdaenderungen_pruefen(
            beim_loeschen(
                w, [&] { klicken(*l.fenster, "befehl4"); }, [&] { return text1(*l.fenster, 1)->text() == gezeigt; }),
            meldungen_);
    }
}

namespace {
// The plant types as ANLAGTYP.KDA holds them now: name and option text of each, with "/".
QStringList anlagentypen_der_datei() {
    QStringList r;
    for (const AnlagentypSatz& t : listenprobe_stand(anlagentypen_art(), anlagentypen_datei()))
        r << t.name + QLatin1Char('/') + t.option;
    return r;
}

// The client FIRMA with its folder at basis.
void anlagentypen_mandant(const QString& basis) {
    Mandantenkontext.Mandant = QStringLiteral("FIRMA");
    Mandantenkontext.Mandantenordner = basis;
}
}  // namespace

// Another workstation changes the plant type at a place (0 to 4) as its window does: basis,
// place, name, option text.
KINDAUFGABE(anlagentyp_aendern) {
    anlagentypen_mandant(argumente.value(0));
    anlagentypen_lesen();
    const int i = argumente.value(1).toInt();
    bool geschrieben = false;
    const auto r = anlagentypen_aendern({{Anlagentypeintrag{i, Anlagentypen[size_t(i)]},
                                          Anlagentypeintrag{i, {argumente.value(2), argumente.value(3)}}}},
                                        &geschrieben);
    return geschrieben && r.value(0).angewandt() ? 0 : 2;
}

class Anlagentypenfenster : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        anlagentypen_mandant(programmordner());
        Anlagentypen = {};
    }
    void TearDown() override {
        Anlagentypen = {};
        Mandantenkontext = MandantenkontextSatz();
        OrdnerTest::TearDown();
    }
};

// Two workstations on the plant types: A's "OK" stores only the types changed in the window,
// each against the type as it showed it. B's change of another type stays; A's change of a
// type B changed meanwhile is refused in the database layer's words, what A typed staying in
// the box and A's other change stored.
TEST_F(Anlagentypenfenster, ZweiArbeitsplaetzeAendernNurIhreTypen) {
    const auto b = [this](int platz, const char* name, const char* option) {
        listenprobe_platz_aendern("anlagentyp_aendern", {programmordner(), QString::number(platz),
                                                         QString::fromUtf8(name), QString::fromUtf8(option)});
    };
    ASSERT_NO_FATAL_FAILURE(b(0, "Heizung", "Öl"));
    ASSERT_NO_FATAL_FAILURE(b(1, "Lüftung", "Filter"));

    // B changes type 2; A changes type 1.
    QPointer<Form132> a = anlagentypenfenster_zeigen();
    ASSERT_NO_FATAL_FAILURE(b(1, "Klima", "Split"));
    listenprobe_tippen(a->Text1[0], QStringLiteral("Kessel"));
    kind<QPushButton>(*a, "SSCommand1")->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_FALSE(a->isVisible());
    const QStringList leer{QStringLiteral("/"), QStringLiteral("/"), QStringLiteral("/")};
    EXPECT_EQ(anlagentypen_der_datei(),
              QStringList({QStringLiteral("Kessel/Öl"), QStringLiteral("Klima/Split")}) + leer);
    EXPECT_EQ(Anlagentypen[1].name, QStringLiteral("Klima"));

    // B changes type 1; A changes type 1 and the option of type 3.
    a = anlagentypenfenster_zeigen();
    EXPECT_EQ(a->Text1[1]->text(), QStringLiteral("Klima"));
    ASSERT_NO_FATAL_FAILURE(b(0, "Brenner", "Gas"));
    listenprobe_tippen(a->Text1[0], QStringLiteral("Therme"));
    listenprobe_tippen(a->Text2[2], QStringLiteral("Wartung"));
    kind<QPushButton>(*a, "SSCommand1")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(datenbank_fehlertext(DB_VON_ANDEREM_GEAENDERT)))
        << meldungen_.meldungen()[0].text.toStdString();
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->Text1[0]->text(), QStringLiteral("Therme"));
    EXPECT_EQ(anlagentypen_der_datei(),
              QStringList({QStringLiteral("Brenner/Gas"), QStringLiteral("Klima/Split"), QStringLiteral("/Wartung"),
                           QStringLiteral("/"), QStringLiteral("/")}));
    delete a.data();
}
