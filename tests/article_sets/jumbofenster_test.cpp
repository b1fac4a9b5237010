// The set window, the labour-times window and the quantity prompt driven by their controls:
// picks and their hand-overs, items added through the pick windows and changed by their
// row, a set deleted with its items after a question naming them, and stores refused.
#include "fremdaenderung.h"
#include "jumbotesthilfe.h"
#include "pruefabfrage.h"
#include "zahlboxtest.h"
#include "zahlfaelle.h"

#include "article_sets/windows/Form137.h"
#include "article_sets/windows/Form139.h"
#include "article_sets/windows/Form140.h"
#include "article_sets/windows/jumbostammfenster.h"
#include "articles/windows/Form130.h"
#include "foundation/windows/fenstergroesse.h"
#include "programs/ITEMO_NT/artikelhauptfenster.h"
#include "foundation/globale.h"
#include "foundation/schluesselsuche.h"
#include "foundation/meldungen.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/zahleingabe.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

using namespace jumbo;

namespace {

void jumbofenster_tippen(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &druck);
    }
}
void jumbofenster_taste(QWidget* w, int key) {
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
}
void jumbofenster_waehlen(QListWidget* liste, const QString& text) {
    const auto treffer = liste->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1) << text.toStdString();
    // A click: also on the entry that is current already.
    if (liste->currentItem() == treffer.first())
        emit liste->itemClicked(treffer.first());
    else
        liste->setCurrentItem(treffer.first());
}

class JumboFensterTest : public JumboTest {
protected:
    void SetUp() override {
        JumboTest::SetUp();
        if (IsSkipped()) return;
        jumbo_bereit();
        jumbofenster_installieren();
        Artikelfenster = {};
        Verrechnungssaetze = {60, 0, 0};
    }
    void TearDown() override {
        mengenwaechter_.reset();
        delete jumbofenster();
        delete zeitenfenster();
        Jumbofenster = {};
        Artikelfenster = {};
        Verrechnungssaetze = {};
        suchbegriff_vorgeben({});
        JumboTest::TearDown();
    }
    QByteArray ablage() const {
        QFile f(windowsordner() + QStringLiteral("ABLAGE.INI"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // From now on every quantity prompt that shows is counted and answered with the menge
    // typed over its proposed 1 and Return.
    void mengen_beantworten(const QString& menge) {
        mengenwaechter_ = std::make_unique<QTimer>();
        QObject::connect(mengenwaechter_.get(), &QTimer::timeout, [this, menge] {
            auto* m = qobject_cast<Form137*>(QApplication::activeModalWidget());
            if (!m || !m->isVisible()) return;
            ++mengenfragen_;
            jumbofenster_tippen(m->Text1, menge);
            jumbofenster_taste(m->Text1, Qt::Key_Return);
        });
        mengenwaechter_->start(5);
    }
    int mengenfragen_ = 0;
    std::unique_ptr<QTimer> mengenwaechter_;
};

TEST_P(JumboFensterTest, ZeitenfensterZeigtRechnetUndUebergibtImAuswahlmodus) {
    zeit(QStringLiteral("MONTAGE"), QStringLiteral("90"), QStringLiteral("1.5"), QStringLiteral("Montage"));
    zeit(QStringLiteral("ABBAU"), QStringLiteral("30"), QStringLiteral("1"));
    Warenuebergabe vorher;
    for (int i = 0; i < warenuebergabe_schluessel().size(); ++i) vorher.werte << QStringLiteral("alt");
    ASSERT_TRUE(warenuebergabe_schreiben(vorher));

    Uebergabemerker = true;  // an earlier hand-over: this pick must report its own
    sobald_gezeigt([] { return zeitenfenster(); },
                   [](QWidget* w) {
                       auto* f = static_cast<Form140*>(w);
                       EXPECT_EQ(Zeitenauswahlmodus, -1);
                       jumbofenster_waehlen(f->List1, QStringLiteral("MONTAGE"));
                       EXPECT_EQ(f->Text4->text(), QStringLiteral(" 90.0000"));
                       EXPECT_EQ(f->Text5->text(), QStringLiteral(" 1.5000"));
                       EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label7(0)"))->text(), QStringLiteral(" 60.00"));
                       EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Label5(0)"))->text(), QStringLiteral("135,00"));
                       f->findChild<QLineEdit*>(QStringLiteral("Text1(2)"))->setText(QStringLiteral("je Stunde"));
                       f->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
                   });
    ASSERT_TRUE(zeitendatenbank_oeffnen(-1, -1));
    EXPECT_TRUE(Uebergabemerker);
    EXPECT_FALSE(zeitenfenster()->isVisible());
    EXPECT_EQ(ablage(),
              QByteArray("[Waren_Zwischenspeicher]\r\nSchluessel=MONTAGE\r\nLieferanten_Nr=Zeiten\r\nLohn= 90.0000\r\n"
                         "Lohn_GK= 1.5000\r\nLieferant=Zeiten\r\nBezeichnung1=Montage\r\nBezeichnung2=je Stunde\r\n"));

    // The close box reports no hand-over.
    sobald_gezeigt([] { return zeitenfenster(); }, [](QWidget* w) { w->close(); });
    ASSERT_TRUE(zeitendatenbank_oeffnen(-1, -1));
    EXPECT_FALSE(Uebergabemerker);
}

TEST_P(JumboFensterTest, ZeitenfensterVerweigertLeerenUndDoppeltenSchluesselOhneEingabenZuVerlieren) {
    // A key padded to its column by an earlier version.
    zeit(text_fest(QStringLiteral("MONTAGE"), 50), QStringLiteral("90"), QStringLiteral("1.5"));
    Form140 f;
    auto* schluessel = f.findChild<QLineEdit*>(QStringLiteral("Text1(0)"));
    auto* kurz = f.findChild<QLineEdit*>(QStringLiteral("Text1(1)"));
    jumbofenster_tippen(kurz, QStringLiteral("Rohbau"));
    jumbofenster_tippen(f.Text4, QStringLiteral("1,5"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral("1.5"));
    f.findChild<QPushButton*>(QStringLiteral("neu"))->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().at(0).text, QStringLiteral("Bitte Kurztext eingeben!"));
    EXPECT_EQ(kurz->text(), QStringLiteral("Rohbau"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral("1.5"));

    // A key stored already is asked about, No by default: nothing is stored, the inputs stay.
    jumbofenster_tippen(schluessel, QStringLiteral("montage"));
    f.findChild<QPushButton*>(QStringLiteral("neu"))->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen().at(1).text, schluessel_doppelt_frage(QStringLiteral("montage")));
    EXPECT_EQ(meldungen_.meldungen().at(1).stil, MB_JANEIN | MB_FRAGE | MB_ZWEITER_STANDARD);
    EXPECT_EQ(schluessel->text(), QStringLiteral("montage"));
    EXPECT_EQ(kurz->text(), QStringLiteral("Rohbau"));
    EXPECT_EQ(Zeitendatenbank.anzahl(Abfrage{QStringLiteral("ZEITEN"), {}, {}}), 1);

    schluessel->clear();
    jumbofenster_tippen(schluessel, QStringLiteral("ROHBAU"));
    f.findChild<QPushButton*>(QStringLiteral("neu"))->click();
    EXPECT_EQ(Zeitendatenbank.anzahl(Abfrage{QStringLiteral("ZEITEN"), {}, {}}), 2);
    EXPECT_EQ(f.List1->count(), 2);
    EXPECT_TRUE(schluessel->text().isEmpty());

    // "Ändern" with nothing on screen changes no row.
    jumbofenster_tippen(schluessel, QStringLiteral("NEU"));
    f.findChild<QPushButton*>(QStringLiteral("Command3D3"))->click();
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Bitte zuerst einen Eintrag aus der Liste wählen!"));
    EXPECT_EQ(schluessel->text(), QStringLiteral("NEU"));
    EXPECT_FALSE(jumboschluessel_vorhanden(Zeitendatenbank, QStringLiteral("ZEITEN"), QStringLiteral("NEU")));
    EXPECT_TRUE(jumboschluessel_vorhanden(Zeitendatenbank, QStringLiteral("ZEITEN"), QStringLiteral("MONTAGE")));
    // A list click keeps the input not stored; "Löschen" drops it.
    jumbofenster_waehlen(f.List1, QStringLiteral("MONTAGE"));
    EXPECT_EQ(schluessel->text(), QStringLiteral("NEU"));
    f.findChild<QPushButton*>(QStringLiteral("löschen"))->click();

    // ">>" after an edit asks, and "No" stores nothing new.
    jumbofenster_waehlen(f.List1, QStringLiteral("MONTAGE"));
    jumbofenster_tippen(kurz, QStringLiteral("x"));
    meldungen_.antworten({ANTWORT_NEIN});
    f.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    EXPECT_EQ(meldungen_.meldungen().last().titel, QStringLiteral("FRAGE"));
    EXPECT_EQ(Zeitendatenbank.anzahl(Abfrage{QStringLiteral("ZEITEN"), {}, {}}), 2);
    EXPECT_EQ(f.List1->currentItem()->text(), QStringLiteral("ROHBAU"));

    // "Ändern" stores into the shown row, which stays shown as stored; Esc discards an edit.
    jumbofenster_waehlen(f.List1, QStringLiteral("MONTAGE"));
    f.Text4->clear();
    jumbofenster_tippen(f.Text4, QStringLiteral("45"));
    f.findChild<QPushButton*>(QStringLiteral("Command3D3"))->click();
    EXPECT_EQ(schluessel->text(), QStringLiteral("MONTAGE"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral(" 45.0000"));
    EXPECT_EQ(f.List1->currentItem() ? f.List1->currentItem()->text() : QString(), QStringLiteral("MONTAGE"));
    EXPECT_EQ(f.gezeigte_nr(), f.aktuelle_nr());
    jumbofenster_waehlen(f.List1, QStringLiteral("MONTAGE"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral(" 45.0000"));
    jumbofenster_tippen(kurz, QStringLiteral("verworfen"));
    jumbofenster_taste(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(kurz->text(), QString());
    Recordset r =
        Zeitendatenbank.recordset(Abfrage{QStringLiteral("ZEITEN"),
                                          {{QStringLiteral("Schlüssel"), Vergleich::Gleich, QStringLiteral("MONTAGE")}},
                                          {}});
    EXPECT_EQ(r.text(QStringLiteral("Bezeichnung1")), QString());
    EXPECT_EQ(r.text(QStringLiteral("lohn")), QStringLiteral("45"));
    // Shown without its blanks, the key stays as stored while it is not changed.
    EXPECT_EQ(r.text(QStringLiteral("Schlüssel")), text_fest(QStringLiteral("MONTAGE"), 50));
    // "Hinzufüg." stored the new key as typed.
    const Recordset rohbau =
        Zeitendatenbank.recordset(Abfrage{QStringLiteral("ZEITEN"),
                                          {{QStringLiteral("Schlüssel"), Vergleich::Gleich, QStringLiteral("ROHBAU")}},
                                          {}});
    EXPECT_EQ(rohbau.text(QStringLiteral("Schlüssel")), QStringLiteral("ROHBAU"));
}

// The short texts of a set and of a labour time, typed key by key, keep their commas in the
// window, in the table, when shown again and in the hand-over that the offer takes its
// line from; a number box still takes a comma as its point.
TEST_P(JumboFensterTest, KurztexteBehaltenIhrKommaBisInDieUebergabe) {
    const QString text1 = QStringLiteral("inkl. Rahmen, Montage");
    const QString text2 = QStringLiteral("1,5 h, je Tür");
    const auto pruefen = [&](Jumbostammfenster& f, const QString& tabelle) {
        SCOPED_TRACE(tabelle.toStdString());
        jumbofenster_tippen(f.text1(0), QStringLiteral("TÜR"));
        jumbofenster_tippen(f.text1(1), text1);
        jumbofenster_tippen(f.text1(2), text2);
        EXPECT_EQ(f.text1(1)->text(), text1);
        EXPECT_EQ(f.text1(2)->text(), text2);
        f.findChild<QPushButton*>(QStringLiteral("neu"))->click();
        Datenbank& db = tabelle == QLatin1String("ZEITEN") ? Zeitendatenbank : Jumbodatenbank;
        Recordset r = db.recordset(
            Abfrage{tabelle, {{QStringLiteral("Schlüssel"), Vergleich::Gleich, QStringLiteral("TÜR")}}, {}});
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r.text(QStringLiteral("Bezeichnung1")).trimmed(), text1);
        EXPECT_EQ(r.text(QStringLiteral("Bezeichnung2")).trimmed(), text2);
        jumbofenster_waehlen(f.List1, QStringLiteral("TÜR"));
        EXPECT_EQ(f.text1(1)->text(), text1);
        f.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
        QFile kurz(windowsordner() + QStringLiteral("Kurztext.txt"));
        ASSERT_TRUE(kurz.open(QIODevice::ReadOnly));
        EXPECT_EQ(kurz.readAll(), QByteArray("inkl. Rahmen, Montage\r1,5 h, je T\xFCr\r\n"));
    };
    {
        Form140 zeiten;
        pruefen(zeiten, QStringLiteral("ZEITEN"));
        EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Bezeichnung1")), text1);
        zeiten.Text4->clear();
        jumbofenster_tippen(zeiten.Text4, QStringLiteral("2,5"));
        EXPECT_EQ(zeiten.Text4->text(), QStringLiteral("2.5"));
    }
    Form139 jumbo;
    pruefen(jumbo, QStringLiteral("JUMBO_TEXTE"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// A click in the labour-times list while the shown time has changes not stored keeps the
// time and its changes on screen, the list marking it; "Ändern" then stores them into it.
// Without changes the click shows the clicked time.
TEST_P(JumboFensterTest, ZeitenListenklickBehaeltDieUngespeicherteAenderung) {
    zeit(QStringLiteral("ABBAU"), QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("Abbau"));
    zeit(QStringLiteral("MONTAGE"), QStringLiteral("90"), QStringLiteral("1.5"), QStringLiteral("Montage"));
    Form140 f;
    f.show();
    QApplication::processEvents();
    jumbofenster_waehlen(f.List1, QStringLiteral("MONTAGE"));
    auto* kurz = f.text1(1);
    ASSERT_EQ(kurz->text(), QStringLiteral("Montage"));
    kurz->clear();
    jumbofenster_tippen(kurz, QStringLiteral("Montage neu"));
    f.Text4->clear();
    jumbofenster_tippen(f.Text4, QStringLiteral("120"));

    // A real click on the other entry.
    QListWidgetItem* abbau = f.List1->findItems(QStringLiteral("ABBAU"), Qt::MatchExactly).front();
    const QPoint p = f.List1->visualItemRect(abbau).center();
    for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(art, QPointF(p), f.List1->viewport()->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f.List1->viewport(), &e);
    }
    EXPECT_EQ(f.text1(0)->text(), QStringLiteral("MONTAGE"));
    EXPECT_EQ(kurz->text(), QStringLiteral("Montage neu"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral("120"));
    EXPECT_EQ(f.List1->currentItem()->text(), QStringLiteral("MONTAGE"));
    // The quick search finds, but does not show, while the changes stand.
    f.Text3->setText(QStringLiteral("AB"));
    EXPECT_EQ(kurz->text(), QStringLiteral("Montage neu"));

    f.findChild<QPushButton*>(QStringLiteral("Command3D3"))->click();
    Recordset r =
        Zeitendatenbank.recordset(Abfrage{QStringLiteral("ZEITEN"),
                                          {{QStringLiteral("Schlüssel"), Vergleich::Gleich, QStringLiteral("MONTAGE")}},
                                          {}});
    EXPECT_EQ(r.text(QStringLiteral("Bezeichnung1")).trimmed(), QStringLiteral("Montage neu"));
    EXPECT_EQ(r.text(QStringLiteral("lohn")), QStringLiteral("120"));
    Recordset a =
        Zeitendatenbank.recordset(Abfrage{QStringLiteral("ZEITEN"),
                                          {{QStringLiteral("Schlüssel"), Vergleich::Gleich, QStringLiteral("ABBAU")}},
                                          {}});
    EXPECT_EQ(a.text(QStringLiteral("Bezeichnung1")).trimmed(), QStringLiteral("Abbau"));
    // Stored: the click shows the clicked time.
    jumbofenster_waehlen(f.List1, QStringLiteral("ABBAU"));
    EXPECT_EQ(kurz->text(), QStringLiteral("Abbau"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// Both master windows, the sets and the labour times, by the same cases.
struct Stammfensterfall {
    const char* tabelle;
    std::function<std::unique_ptr<Jumbostammfenster>()> fenster;
    Datenbank& (*datenbank)();
};
const Stammfensterfall STAMMFENSTERFAELLE[] = {
    {"JUMBO_TEXTE", [] { return std::unique_ptr<Jumbostammfenster>(new Form139); },
     []() -> Datenbank& { return Jumbodatenbank; }},
    {"ZEITEN", [] { return std::unique_ptr<Jumbostammfenster>(new Form140); },
     []() -> Datenbank& { return Zeitendatenbank; }},
};

// The quick find finds a row another program added after the list was read (by the
// beginning and anywhere); a letter that finds nothing stays in the box and the status line
// says so. "Hinzufüg." of a key another program stored meanwhile asks; Yes adds the row.
// "Ändern" keeps the changed row shown as stored; a key changed into one another program
// stored meanwhile is refused, a key left as it was is not looked at.
class JumboFensterZweiProgramme : public JumboFensterTest {};

TEST_P(JumboFensterZweiProgramme, SchnellsucheHinzufuegenUndAendernSehenDieGespeichertenZeilen) {
    for (const Stammfensterfall& fall : STAMMFENSTERFAELLE) {
        SCOPED_TRACE(fall.tabelle);
        const QString tabelle = QString::fromUtf8(fall.tabelle);
        Datenbank andere = Datenbank::oeffnen(fall.datenbank().pfad());
        const auto von_anderswo = [&](const QString& schluessel, const QString& text) {
            Recordset r = andere.recordset(tabelle);
            ASSERT_TRUE(zeile_speichern(r, true, [&](Recordset& z) {
                            z.setzen(QStringLiteral("Schlüssel"), schluessel);
                            z.setzen(QStringLiteral("Bezeichnung1"), text);
                            z.setzen(QStringLiteral("Liste"), 0);
                        }).gespeichert);
        };
        const auto anzahl = [&](const QString& schluessel) {
            return fall.datenbank().anzahl(
                Abfrage{tabelle, {{QStringLiteral("Schlüssel"), Vergleich::Gleich, schluessel}}, {}});
        };
        von_anderswo(QStringLiteral("K001"), QStringLiteral("eins"));
        von_anderswo(QStringLiteral("K002"), QStringLiteral("zwei"));
        const std::unique_ptr<Jumbostammfenster> f = fall.fenster();
        ASSERT_EQ(f->List1->count(), 2);
        Statuszeilenaufnahme status;
        von_anderswo(QStringLiteral("NEU1"), QStringLiteral("neu"));
        jumbofenster_tippen(f->Text3, QStringLiteral("NEU1"));
        EXPECT_EQ(f->Text3->text(), QStringLiteral("NEU1"));
        EXPECT_EQ(f->text1(0)->text(), QStringLiteral("NEU1"));
        EXPECT_EQ(f->text1(1)->text(), QStringLiteral("neu"));
        EXPECT_EQ(f->List1->currentItem() ? f->List1->currentItem()->text() : QString(), QStringLiteral("NEU1"));
        EXPECT_TRUE(status.texte.filter(QStringLiteral("Kein Eintrag")).isEmpty());
        jumbofenster_tippen(f->Text3, QStringLiteral("X"));
        EXPECT_EQ(f->Text3->text(), QStringLiteral("NEU1X"));
        ASSERT_FALSE(status.texte.isEmpty());
        EXPECT_EQ(status.texte.last(), QStringLiteral("Kein Eintrag beginnt mit \"NEU1X\"."));
        // The window may lie over the main window's status line: the note stands at the box too.
        const QLabel* hinweis = grundlage::schnellsuchhinweis(f->Text3);
        ASSERT_NE(hinweis, nullptr);
        EXPECT_EQ(hinweis->text(), status.texte.last());
        EXPECT_EQ(hinweis->window(), f.get());
        EXPECT_EQ(f->text1(0)->text(), QStringLiteral("NEU1"));
        von_anderswo(QStringLiteral("ZANGE"), QStringLiteral("Zange"));
        f->Text3->clear();
        EXPECT_EQ(grundlage::schnellsuchhinweis(f->Text3), nullptr);
        jumbofenster_tippen(f->Text3, QStringLiteral("*ang"));
        EXPECT_EQ(f->text1(0)->text(), QStringLiteral("ZANGE"));

        // "Hinzufüg." of a key stored by another program since: asked, No stores nothing.
        von_anderswo(QStringLiteral("DOPPELT"), QStringLiteral("erster"));
        f->text1(0)->clear();
        f->text1(1)->clear();
        jumbofenster_tippen(f->text1(0), QStringLiteral("doppelt"));
        jumbofenster_tippen(f->text1(1), QStringLiteral("zweiter"));
        meldungen_.leeren();
        f->findChild<QPushButton*>(QStringLiteral("neu"))->click();
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].text, schluessel_doppelt_frage(QStringLiteral("doppelt")));
        EXPECT_EQ(anzahl(QStringLiteral("DOPPELT")), 1);
        EXPECT_EQ(f->text1(1)->text(), QStringLiteral("zweiter"));
        meldungen_.antworten({ANTWORT_JA});
        f->findChild<QPushButton*>(QStringLiteral("neu"))->click();
        EXPECT_EQ(anzahl(QStringLiteral("DOPPELT")), 2);
        EXPECT_TRUE(f->text1(0)->text().isEmpty());  // emptied for the next entry

        // "Ändern": the row stays shown as stored, marked in the list.
        jumbofenster_waehlen(f->List1, QStringLiteral("K002"));
        f->text1(1)->clear();
        jumbofenster_tippen(f->text1(1), QStringLiteral("zwei neu"));
        f->findChild<QPushButton*>(QStringLiteral("Command3D3"))->click();
        EXPECT_EQ(f->text1(0)->text(), QStringLiteral("K002"));
        EXPECT_EQ(f->text1(1)->text(), QStringLiteral("zwei neu"));
        EXPECT_FALSE(f->geaendert);
        EXPECT_EQ(f->List1->currentItem() ? f->List1->currentItem()->text() : QString(), QStringLiteral("K002"));
        Recordset r = fall.datenbank().recordset(
            Abfrage{tabelle, {{QStringLiteral("Schlüssel"), Vergleich::Gleich, QStringLiteral("K002")}}, {}});
        EXPECT_EQ(r.text(QStringLiteral("Bezeichnung1")).trimmed(), QStringLiteral("zwei neu"));
        EXPECT_EQ(meldungen_.meldungen().size(), 2);

        // A key changed into one another program stored a moment ago is refused; nothing stored.
        von_anderswo(QStringLiteral("K003"), QStringLiteral("drei"));
        f->text1(0)->clear();
        jumbofenster_tippen(f->text1(0), QStringLiteral("k003"));
        f->findChild<QPushButton*>(QStringLiteral("Command3D3"))->click();
        ASSERT_EQ(meldungen_.meldungen().size(), 3);
        EXPECT_EQ(meldungen_.meldungen()[2].text, QStringLiteral("Dieser Schlüssel ist bereits vorhanden!"));
        EXPECT_EQ(anzahl(QStringLiteral("K002")), 1);
        EXPECT_EQ(anzahl(QStringLiteral("K003")), 1);
        EXPECT_EQ(f->text1(0)->text(), QStringLiteral("k003"));
        // A row whose key another row has too (added after the question) is changed with its
        // key left as it is (the refused input dropped first, the row kept).
        f->findChild<QPushButton*>(QStringLiteral("löschen"))->click();
        meldungen_.leeren();
        jumbofenster_waehlen(f->List1, QStringLiteral("DOPPELT"));
        f->text1(1)->clear();
        jumbofenster_tippen(f->text1(1), QStringLiteral("geändert"));
        f->findChild<QPushButton*>(QStringLiteral("Command3D3"))->click();
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        EXPECT_EQ(fall.datenbank().anzahl(
                      Abfrage{tabelle,
                              {{QStringLiteral("Schlüssel"), Vergleich::Gleich, QStringLiteral("DOPPELT")},
                               {QStringLiteral("Bezeichnung1"), Vergleich::Gleich, QStringLiteral("geändert")}},
                              {}}),
                  1);
    }
}

TEST_P(JumboFensterTest, JumboAuswahlUebergibtDieSummenPerDoppelklick) {
    bad_anlegen();
    sobald_gezeigt([] { return jumbofenster(); },
                   [](QWidget* w) {
                       auto* f = static_cast<Form139*>(w);
                       jumbofenster_waehlen(f->List1, QStringLiteral("BAD"));
                       EXPECT_EQ(f->Gitter[0]->rowCount(), 4 + 3);
                       EXPECT_EQ(f->Gitter[0]->item(4, 24)->text(), QStringLiteral("Artikel nicht mehr vorhanden"));
                       EXPECT_EQ(f->Gitter[1]->item(1, 7)->text(), QStringLiteral("67,50"));
                       emit f->List1->itemDoubleClicked(f->List1->currentItem());
                   });
    ASSERT_TRUE(jumbodatenbank_oeffnen(-1, -1));
    EXPECT_TRUE(Uebergabemerker);
    // The profile reader drops the leading blank of the number text.
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Material")), QStringLiteral("50"));
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Lohn_GK")), QStringLiteral("1.51612903225806"));

    // Opened normally, a double-click hands nothing over; Esc hides and reports none.
    ASSERT_TRUE(jumbodatenbank_oeffnen(0, -1));
    Form139* f = jumbofenster();
    ASSERT_TRUE(f->isVisible());
    Uebergabemerker = false;
    emit f->List1->itemDoubleClicked(f->List1->currentItem());
    EXPECT_FALSE(Uebergabemerker);
    jumbofenster_taste(f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

TEST_P(JumboFensterTest, PostenKommenAusDenAuswahlfensternUndWerdenUeberIhreZeileGeaendert) {
    artikel(QStringLiteral("ROHR"), {QStringLiteral("10")});
    zeit(QStringLiteral("MONTAGE"), QStringLiteral("30"), QStringLiteral("1.2"));
    satz(QStringLiteral("S"));
    // The article window stands in: it hands ROHR over when told to.
    bool uebergeben = true;
    int gezeigt = 0;
    Artikelfenster.artikelfenster_zeigen = [&](bool auswahl) {
        EXPECT_TRUE(auswahl);
        EXPECT_FALSE(Uebergabemerker);
        ++gezeigt;
        if (!uebergeben) return false;
        Warenuebergabe u;
        u.werte = QStringList{QStringLiteral("ROHR"),
                              {},
                              QStringLiteral(" 10"),
                              QStringLiteral(" 1.5"),
                              QStringLiteral(" 0"),
                              QStringLiteral(" 1"),
                              QStringLiteral(" 0"),
                              QStringLiteral(" 1"),
                              QStringLiteral(" 0"),
                              QStringLiteral(" 1"),
                              QStringLiteral(" 0"),
                              QStringLiteral(" 1"),
                              {},
                              {},
                              QStringLiteral("Kupferrohr")};
        Uebergabemerker = warenuebergabe_schreiben(u);
        return Uebergabemerker;
    };
    Form139 f;
    auto* schluessel = f.findChild<QLineEdit*>(QStringLiteral("Text1(0)"));
    // The set window asks the quantity of each item with its own prompt.
    mengen_beantworten(QStringLiteral("3"));
    // Without a set key no item is added.
    f.findChild<QPushButton*>(QStringLiteral("Command9"))->click();
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Bitte Kurztext eingeben!"));

    jumbofenster_waehlen(f.List1, QStringLiteral("S"));
    EXPECT_EQ(schluessel->text(), QStringLiteral("S"));
    f.findChild<QPushButton*>(QStringLiteral("Command9"))->click();
    f.findChild<QPushButton*>(QStringLiteral("Command9"))->click();
    EXPECT_EQ(mengenfragen_, 2);
    // Left without a hand-over: nothing is added and no quantity asked, whatever an
    // earlier pick left in the flag.
    uebergeben = false;
    Uebergabemerker = true;
    f.findChild<QPushButton*>(QStringLiteral("Command9"))->click();
    EXPECT_EQ(mengenfragen_, 2);
    ASSERT_EQ(jumbo_postenzahl(Jumbodatenbank, QStringLiteral("S")), 2);
    const Jumboposten& erster = f.auflistung().posten.at(0);
    EXPECT_EQ(erster.zeile.artikel_schluessel, QStringLiteral("ROHR").leftJustified(50));
    EXPECT_EQ(erster.zeile.kurztext, QStringLiteral("Kupferrohr").leftJustified(40));
    EXPECT_EQ(erster.zeile.anzahl, QStringLiteral(" 3"));
    EXPECT_EQ(erster.zeile.faktoren[0], QStringLiteral("1.5").leftJustified(15));
    EXPECT_NEAR(f.auflistung().summen.vk[0], 2 * 3 * 10 * 1.5, 1e-9);

    // The second of the two equal rows is changed, the first stays.
    f.Gitter[0]->setCurrentCell(2, 1);
    emit f.Gitter[0]->cellClicked(2, 1);
    auto* aendern = f.findChild<QPushButton*>(QStringLiteral("Command8"));
    ASSERT_TRUE(aendern->isEnabled());
    aendern->click();
    EXPECT_TRUE(f.SSPanel2->isVisibleTo(&f));
    EXPECT_EQ(f.Label15[0]->text(), QStringLiteral(" 10.00"));
    EXPECT_EQ(f.Text5[0]->text(), QStringLiteral(" 1.5000"));
    f.Text6->setText(QStringLiteral("7"));
    f.findChild<QPushButton*>(QStringLiteral("SSCommand2"))->click();
    EXPECT_FALSE(aendern->isEnabled());
    EXPECT_EQ(f.auflistung().posten.at(0).zeile.anzahl, QStringLiteral(" 3"));
    EXPECT_EQ(f.auflistung().posten.at(1).zeile.anzahl, QStringLiteral("7"));

    // A labour time: its factor only.
    zeitenfenster_installieren();
    sobald_gezeigt([] { return zeitenfenster(); },
                   [](QWidget* w) {
                       auto* z = static_cast<Form140*>(w);
                       jumbofenster_waehlen(z->List1, QStringLiteral("MONTAGE"));
                       z->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
                   });
    f.findChild<QPushButton*>(QStringLiteral("Command10"))->click();
    ASSERT_EQ(f.auflistung().posten.size(), 3u);
    EXPECT_EQ(f.auflistung().posten.at(2).zeile.art, JUMBO_ART_ZEIT);
    EXPECT_EQ(f.auflistung().posten.at(2).zeile.faktoren[0], QStringLiteral("0").leftJustified(15));
    EXPECT_NEAR(f.auflistung().summen.ek[4], 3 * 30, 1e-9);
    EXPECT_NEAR(f.auflistung().summen.vk[4], 3 * 30 * 1.2, 1e-9);

    // The item row deleted after its question.
    f.Gitter[0]->setCurrentCell(3, 1);
    emit f.Gitter[0]->cellClicked(3, 1);
    meldungen_.antworten({ANTWORT_JA});
    f.findChild<QPushButton*>(QStringLiteral("Command15"))->click();
    EXPECT_EQ(jumbo_postenzahl(Jumbodatenbank, QStringLiteral("S")), 2);
}

TEST_P(JumboFensterTest, JumboLoeschenNenntSeinePostenUndNimmtSieMit) {
    satz(QStringLiteral("A"));
    satz(QStringLiteral("B"));
    posten(QStringLiteral("A"), JUMBO_ART_ARTIKEL, QStringLiteral("X"), QStringLiteral(" 1"), {});
    posten(QStringLiteral("A"), JUMBO_ART_ZEIT, QStringLiteral("Y"), QStringLiteral(" 1"), {});
    posten(QStringLiteral("B"), JUMBO_ART_ARTIKEL, QStringLiteral("X"), QStringLiteral(" 1"), {});
    Form139 f;
    jumbofenster_waehlen(f.List1, QStringLiteral("A"));
    meldungen_.antworten({ANTWORT_NEIN});
    f.findChild<QPushButton*>(QStringLiteral("löschen"))->click();
    EXPECT_EQ(meldungen_.meldungen().last().text,
              QStringLiteral("Datensatz Löschen ?\r\nMit dem Jumbo werden auch seine 2 Artikel und Zeiten gelöscht."));
    EXPECT_EQ(jumbo_postenzahl(Jumbodatenbank, QStringLiteral("A")), 2);
    meldungen_.antworten({ANTWORT_JA});
    f.findChild<QPushButton*>(QStringLiteral("löschen"))->click();
    EXPECT_EQ(jumbo_postenzahl(Jumbodatenbank, QStringLiteral("A")), 0);
    EXPECT_EQ(jumbo_postenzahl(Jumbodatenbank, QStringLiteral("B")), 1);
    EXPECT_EQ(f.List1->count(), 1);
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Text1(0)"))->text(), QStringLiteral("B"));
}

// "Neu" after a set was shown: key, short texts, long text and the hidden "Liste" mark start
// empty, the item grid holds no item of the set shown before, and "Hinzufüg." stores only
// what was typed. In the labour-times window the hidden mark of the time shown before does
// not go into the next one typed after "Hinzufüg." either.
TEST_P(JumboFensterTest, EinNeuerEintragNimmtNichtsVomGezeigtenMit) {
    zeit(QStringLiteral("X"), QStringLiteral("60"), QStringLiteral("1"));
    satz(QStringLiteral("A"), QStringLiteral("Bad"));
    posten(QStringLiteral("A"), JUMBO_ART_ZEIT, QStringLiteral("X"), QStringLiteral(" 2"), {});
    zeit(QStringLiteral("MONTAGE"), QStringLiteral("90"), QStringLiteral("1.5"), QStringLiteral("Montage"));
    const auto setzen = [](Datenbank& db, const QString& tabelle, const QString& schluessel) {
        Recordset r = db.recordset(tabelle);
        ASSERT_TRUE(r.finde_erste({{QStringLiteral("Schlüssel"), Vergleich::Gleich, schluessel}}));
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("Bezeichnung2"), QStringLiteral("reinweiß"));
        r.setzen(QStringLiteral("langtext"), QStringLiteral("für alle Einsätze"));
        r.setzen(QStringLiteral("Liste"), -1);
        r.speichern();
    };
    setzen(Jumbodatenbank, QStringLiteral("JUMBO_TEXTE"), QStringLiteral("A"));
    setzen(Zeitendatenbank, QStringLiteral("ZEITEN"), QStringLiteral("MONTAGE"));
    const auto gespeichert = [](Datenbank& db, const QString& tabelle, const QString& schluessel) {
        Recordset r = db.recordset(tabelle);
        EXPECT_TRUE(r.finde_erste({{QStringLiteral("Schlüssel"), Vergleich::Gleich, schluessel}}));
        return QStringList{trimmen(r.text(QStringLiteral("Bezeichnung1"))),
                           trimmen(r.text(QStringLiteral("Bezeichnung2"))), trimmen(r.text(QStringLiteral("langtext"))),
                           QString::number(r.zahl(QStringLiteral("Liste")))};
    };
    {
        Form139 f;
        jumbofenster_waehlen(f.List1, QStringLiteral("A"));
        ASSERT_TRUE(f.SSCheck1->isChecked());
        ASSERT_EQ(f.Gitter[0]->item(1, 2)->text().trimmed(), QStringLiteral("X"));
        f.findChild<QPushButton*>(QStringLiteral("Command3D4"))->click();
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.text1(i)->text().isEmpty()) << i;
        EXPECT_TRUE(f.Text2->toPlainText().isEmpty());
        EXPECT_FALSE(f.SSCheck1->isChecked());
        EXPECT_EQ(f.Gitter[0]->rowCount(), 2);
        EXPECT_TRUE(f.Gitter[0]->item(1, 2)->text().isEmpty());
        jumbofenster_tippen(f.text1(0), QStringLiteral("NEU"));
        jumbofenster_tippen(f.text1(1), QStringLiteral("Neuer Jumbo"));
        f.findChild<QPushButton*>(QStringLiteral("neu"))->click();
        EXPECT_EQ(gespeichert(Jumbodatenbank, QStringLiteral("JUMBO_TEXTE"), QStringLiteral("NEU")),
                  (QStringList{"Neuer Jumbo", "", "", "0"}));
        EXPECT_EQ(gespeichert(Jumbodatenbank, QStringLiteral("JUMBO_TEXTE"), QStringLiteral("A")),
                  (QStringList{"Bad", "reinweiß", "für alle Einsätze", "-1"}));
    }
    Form140 z;
    jumbofenster_waehlen(z.List1, QStringLiteral("MONTAGE"));
    ASSERT_TRUE(z.SSCheck1->isChecked());
    z.findChild<QPushButton*>(QStringLiteral("neu"))->click();
    jumbofenster_tippen(z.text1(0), QStringLiteral("ABBAU"));
    jumbofenster_tippen(z.Text4, QStringLiteral("30"));
    z.findChild<QPushButton*>(QStringLiteral("neu"))->click();
    EXPECT_EQ(gespeichert(Zeitendatenbank, QStringLiteral("ZEITEN"), QStringLiteral("ABBAU")),
              (QStringList{"", "", "", "0"}));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// Enter, Esc and OK confirm alike, a typed comma is a decimal point, an emptied box gives 0;
// a text that is no quantity ("3 Stück") is refused with words under the box, the prompt open
// and the box as typed, until a quantity is typed.
TEST_P(JumboFensterTest, MengeneingabeBestaetigtMitEnterEscUndOk) {
    struct Fall {
        QString eingabe;
        int taste;
        double menge;
        bool abgelehnt;
    };
    const Fall faelle[] = {{QString(), Qt::Key_Return, 1, false},
                           {QStringLiteral("2,5"), Qt::Key_Escape, 2.5, false},
                           {QStringLiteral("3 Stück"), 0, 3, true},
                           {QStringLiteral("\b"), Qt::Key_Return, 0, false}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.eingabe.toStdString());
        Eingabemenge = -1;
        sobald_gezeigt([] { return QApplication::activeModalWidget(); },
                       [fall](QWidget* w) {
                           auto* m = qobject_cast<Form137*>(w);
                           ASSERT_NE(m, nullptr);
                           EXPECT_EQ(m->Text1->text(), QStringLiteral("1"));
                           const auto bestaetigen = [&] {
                               if (fall.taste)
                                   jumbofenster_taste(m->Text1, fall.taste);
                               else
                                   m->Befehl1->click();
                           };
                           if (fall.eingabe == QStringLiteral("\b"))
                               m->Text1->clear();
                           else
                               jumbofenster_tippen(m->Text1, fall.eingabe);
                           bestaetigen();
                           EXPECT_EQ(m->isVisible(), fall.abgelehnt);
                           const auto* hinweis = m->findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
                           EXPECT_EQ(hinweis && hinweis->isVisible(), fall.abgelehnt);
                           if (!fall.abgelehnt) return;
                           EXPECT_EQ(m->Text1->text(), fall.eingabe);
                           EXPECT_TRUE(hinweis && hinweis->text().startsWith(QStringLiteral("Keine Zahl")));
                           m->Text1->selectAll();
                           jumbofenster_tippen(m->Text1, QString::number(fall.menge));
                           bestaetigen();
                       });
        mengenabfrage_zeigen();
        EXPECT_DOUBLE_EQ(Eingabemenge, fall.menge);
    }
}

TEST_P(JumboFensterTest, EinfgKopiertZellenUndSpaltenbreitenBleibenGespeichert) {
    bad_anlegen();
    {
        Form139 f;
        jumbofenster_waehlen(f.List1, QStringLiteral("BAD"));
        f.Gitter[0]->setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 2), true);
        jumbofenster_taste(f.Gitter[0], Qt::Key_Insert);
        EXPECT_EQ(QApplication::clipboard()->text(),
                  QStringLiteral("200,0000\t") + QStringLiteral("SCHRAUBE").leftJustified(40) +
                      QStringLiteral("\r\n2,5000\t") + QStringLiteral("ROHR").leftJustified(40));
        f.Gitter[0]->setColumnWidth(3, 250);
    }
    Form139 wieder;
    EXPECT_EQ(wieder.Gitter[0]->columnWidth(3), 250);
    EXPECT_EQ(wieder.Gitter[1]->columnWidth(3), 250);
}

// Each text box typed past its field's width key by key stops there, and the stored field
// holds exactly what the box shows; a number box takes the longest number its rule takes
// whole, and its field holds that number.
TEST_P(JumboFensterTest, FelderNehmenNurSovielAlsIhrFeldSpeichert) {
    struct Fall {
        QLineEdit* box;
        const char* spalte;
        QString gezeigt;
        const char* zahl = nullptr;  // a number box: the number typed
    };
    const auto tippen = [](std::vector<Fall>& faelle, const Tabellendefinition& tabelle) {
        for (Fall& fall : faelle) {
            SCOPED_TRACE(fall.spalte);
            const int breite = tabelle.feld(QString::fromUtf8(fall.spalte))->groesse;
            if (fall.zahl) {
                fall.gezeigt = QString::fromLatin1(fall.zahl);
                ASSERT_LE(fall.gezeigt.size(), breite);
                fall.box->clear();
                zeichen_tippen(fall.box, fall.gezeigt);
                EXPECT_EQ(fall.box->text(), fall.gezeigt);
                continue;
            }
            const QString lang = QStringLiteral("1234567890").repeated(6);
            ASSERT_GT(lang.size(), breite);
            fall.box->clear();
            zeichen_tippen(fall.box, lang);
            EXPECT_EQ(fall.box->text(), lang.left(breite));
            fall.gezeigt = fall.box->text();
        }
    };
    const auto gespeichert = [](Datenbank& db, const QString& tabelle, const std::vector<Fall>& faelle) {
        Recordset r = db.recordset(Abfrage{tabelle, {}, {}});
        ASSERT_FALSE(r.eof());
        for (const Fall& fall : faelle) {
            const QString text = r.text(QString::fromUtf8(fall.spalte));
            EXPECT_EQ(fall.zahl ? text.trimmed() : text, fall.gezeigt) << fall.spalte;
        }
    };

    Form140 zeiten;
    zeichen_tippen(zeiten.findChild<QLineEdit*>(QStringLiteral("Text1(0)")), QStringLiteral("LANG"));
    std::vector<Fall> zeitfaelle = {{zeiten.findChild<QLineEdit*>(QStringLiteral("Text1(1)")), "Bezeichnung1", {}},
                                    {zeiten.findChild<QLineEdit*>(QStringLiteral("Text1(2)")), "Bezeichnung2", {}},
                                    {zeiten.Text4, "lohn", {}, "-12345678.9012"},
                                    {zeiten.Text5, "f_lohn", {}, "-12345678.9012"}};
    tippen(zeitfaelle, zeiten_tabelle());
    zeiten.findChild<QPushButton*>(QStringLiteral("neu"))->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    gespeichert(Zeitendatenbank, QStringLiteral("ZEITEN"), zeitfaelle);

    // The item panel of a set: quantity and the five factors.
    artikel(QStringLiteral("ROHR"), {QStringLiteral("10")});
    satz(QStringLiteral("S"));
    posten(QStringLiteral("S"), JUMBO_ART_ARTIKEL, QStringLiteral("ROHR"), QStringLiteral(" 2"),
           {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")});
    Form139 f;
    jumbofenster_waehlen(f.List1, QStringLiteral("S"));
    f.Gitter[0]->setCurrentCell(1, 1);
    emit f.Gitter[0]->cellClicked(1, 1);
    f.findChild<QPushButton*>(QStringLiteral("Command8"))->click();
    ASSERT_TRUE(f.SSPanel2->isVisibleTo(&f));
    std::vector<Fall> postenfaelle = {{f.Text6, "Anzahl", {}, "-1234567.8901"}};
    for (int k = 0; k < 5; ++k)
        postenfaelle.push_back({f.Text5[k],
                                std::array{"f_material", "f_lager", "f_fremd", "f_maschinen", "f_lohn"}[k],
                                {},
                                "-12345678.9012"});
    tippen(postenfaelle, jumboartikel_tabelle());
    f.findChild<QPushButton*>(QStringLiteral("SSCommand2"))->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    gespeichert(Jumbodatenbank, QStringLiteral("JUMBO_ARTIKEL"), postenfaelle);

    // A quantity pasted with zeros before it, longer than the column: stored as the number it reads.
    f.Gitter[0]->setCurrentCell(1, 1);
    emit f.Gitter[0]->cellClicked(1, 1);
    f.findChild<QPushButton*>(QStringLiteral("Command8"))->click();
    zahl_einfuegen(f.Text6, QStringLiteral("0000000000000001,5"));
    f.findChild<QPushButton*>(QStringLiteral("SSCommand2"))->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    Recordset r = Jumbodatenbank.recordset(Abfrage{QStringLiteral("JUMBO_ARTIKEL"), {}, {}});
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.text(QStringLiteral("Anzahl")).trimmed(), QStringLiteral("1.5"));
}

TEST_P(JumboFensterTest, SucheNimmtDenBegriffWoertlichUndDieListeHatIhreGrenze) {
    for (const char* k : {"A*B", "AXB", "O'Neil", "Rohr_1", "Rohrx1"})
        satz(QString::fromUtf8(k), QStringLiteral("Satz ") + QString::fromUtf8(k));
    max_Darstellung_Artikel = 2;
    Form139 f;
    EXPECT_EQ(f.List1->count(), 3);
    QString begriff;
    suchbegriff_vorgeben([&begriff] { return begriff; });
    struct Fall {
        const char* knopf;
        const char* begriff;
        QStringList treffer;
    };
    const Fall faelle[] = {{"Command11", "*", {QStringLiteral("A*B")}},
                           {"Command11", "'", {QStringLiteral("O'Neil")}},
                           {"Command11", "_", {QStringLiteral("Rohr_1")}},
                           {"Command5", "satz a", {QStringLiteral("A*B"), QStringLiteral("AXB")}}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.begriff);
        begriff = QString::fromUtf8(fall.begriff);
        f.findChild<QPushButton*>(QString::fromUtf8(fall.knopf))->click();
        QStringList liste;
        for (int i = 0; i < f.List1->count(); ++i) liste << f.List1->item(i)->text();
        EXPECT_EQ(liste, fall.treffer);
    }
    suchbegriff_vorgeben({});
    f.findChild<QPushButton*>(QStringLiteral("Command7"))->click();
    EXPECT_EQ(f.List1->count(), 3);
    // Quick find: the beginning, or with "*" anywhere; a character that finds nothing stays.
    jumbofenster_tippen(f.Text3, QStringLiteral("ax"));
    EXPECT_EQ(f.List1->currentItem()->text(), QStringLiteral("AXB"));
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Text1(0)"))->text(), QStringLiteral("AXB"));
    jumbofenster_tippen(f.Text3, QStringLiteral("q"));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("axq"));
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Text1(0)"))->text(), QStringLiteral("AXB"));
}

TEST_P(JumboFensterTest, ArtikelprogrammOeffnetBeideFensterAusSeinemMenue) {
    artikelprogramm::Artikelhauptfenster h;
    h.ausloesen(QStringLiteral("Jumboverwaltung"));
    ASSERT_NE(jumbofenster(), nullptr);
    EXPECT_TRUE(jumbofenster()->isVisible());
    EXPECT_FALSE(jumbofenster()->auswahl);
    Zeitenauswahlmodus = -1;
    h.ausloesen(QStringLiteral("ZVEHNorm"));
    ASSERT_NE(zeitenfenster(), nullptr);
    EXPECT_TRUE(zeitenfenster()->isVisible());
    EXPECT_EQ(Zeitenauswahlmodus, -1);
    zeitenfenster()->hide();
    h.ausloesen(QStringLiteral("Zeitenverwaltung"));
    EXPECT_TRUE(zeitenfenster()->isVisible());
    EXPECT_EQ(Zeitenauswahlmodus, 0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// The article, set and labour-times windows opened as the calculation program opens them (a
// modal pick) stand inside a screen of 1280 x 1024, their frames and title bars included,
// also when "Suchen" shows the search panel and when the set window shows an item's panel.
TEST_P(JumboFensterTest, WarenfensterBleibenImBildschirm1280x1024) {
    if (!bildschirm_1280x1024()) GTEST_SKIP() << "runs in a process with a screen of 1280 x 1024";
    grundlage::fenstergroesse_einrichten(true);
    artikel::artikelfenster_installieren();
    artikel(QStringLiteral("ROHR"), {QStringLiteral("10")});
    satz(QStringLiteral("S"));
    posten(QStringLiteral("S"), JUMBO_ART_ARTIKEL, QStringLiteral("ROHR"), QStringLiteral(" 1"), {QStringLiteral("1")});
    zeit(QStringLiteral("MONTAGE"), QStringLiteral("30"), QStringLiteral("1"));
    const auto pruefen = [](const char* suchen, const char* abbrechen, std::function<void(QWidget*)> mehr) {
        return [=](QWidget* w) {
            im_bildschirm(w, "geöffnet");
            w->findChild<QPushButton*>(QLatin1String(suchen))->click();
            QApplication::processEvents();
            EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("SSPanel1"))->isVisible());
            im_bildschirm(w, "Suchen");
            w->findChild<QPushButton*>(QLatin1String(suchen))->click();
            if (mehr) mehr(w);
            w->findChild<QPushButton*>(QLatin1String(abbrechen))->click();
        };
    };
    sobald_gezeigt([] { return static_cast<QWidget*>(artikel::artikelfenster()); },
                   pruefen("Befehl9_130", "Command3D1", {}));
    artikeldatenbank_oeffnen(-1, -1);
    sobald_gezeigt([] { return static_cast<QWidget*>(jumbofenster()); },
                   pruefen("SSCommand1", "Command3D1", [](QWidget* w) {
                       auto* f = static_cast<Form139*>(w);
                       jumbofenster_waehlen(f->List1, QStringLiteral("S"));
                       f->Gitter[0]->setCurrentCell(1, 1);
                       emit f->Gitter[0]->cellClicked(1, 1);
                       f->findChild<QPushButton*>(QStringLiteral("Command8"))->click();
                       QApplication::processEvents();
                       EXPECT_TRUE(f->SSPanel2->isVisible());
                       im_bildschirm(w, "Posten ändern");
                   }));
    jumbodatenbank_oeffnen(-1, -1);
    sobald_gezeigt([] { return static_cast<QWidget*>(zeitenfenster()); }, pruefen("SSCommand1", "Command3D1", {}));
    zeitendatenbank_oeffnen(-1, -1);
    artikel::artikelfenster_entladen();
    grundlage::fenstergroesse_einrichten(false);
}

INSTANTIATE_TEST_SUITE_P(SQLite, JumboFensterTest, ::testing::Values(Testmaschine::SQLite), testmaschine_name);
DATENBANK_MASCHINEN(JumboFensterZweiProgramme);

// The set and labour-times windows on both engines, with a second program beside them.
class Stammfensterauffrischung : public JumboFensterTest {
protected:
    // Another program (a connection of its own) stores the labour time's minutes, or deletes
    // it (no minutes).
    void anderes_programm(const QString& schluessel, const QString& minuten = {}) {
        Datenbank andere = Datenbank::oeffnen(Zeitendatenbank.pfad());
        Recordset r = andere.recordset(QStringLiteral("ZEITEN"));
        ASSERT_TRUE(r.finde_erste({{QStringLiteral("Schlüssel"), Vergleich::Gleich, schluessel}}));
        if (minuten.isEmpty()) {
            r.loeschen(r.zeilenbild());
            return;
        }
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("lohn"), minuten);
        r.speichern();
    }
    static QStringList liste(const Form140& f) {
        QStringList l;
        for (int i = 0; i < f.List1->count(); ++i) l << f.List1->item(i)->text();
        return l;
    }
};

// Activated again after another window, the labour-times window shows the labour time as
// another program stored it; its hand-over takes the stored one unless the user typed, and
// typed inputs stay when the window is shown again.
TEST_P(Stammfensterauffrischung, ZeitenfensterZeigtUndUebergibtDenGespeichertenStand) {
    zeit(QStringLiteral("ABBAU"), QStringLiteral("30"), QStringLiteral("1"));
    zeit(QStringLiteral("MONTAGE"), QStringLiteral("90"), QStringLiteral("1.5"));
    Form140 f;
    f.show();
    QApplication::processEvents();
    jumbofenster_waehlen(f.List1, QStringLiteral("MONTAGE"));
    ASSERT_EQ(f.Text4->text(), QStringLiteral(" 90.0000"));
    anderes_programm(QStringLiteral("MONTAGE"), QStringLiteral("120"));
    QWidget anderes_fenster;
    anderes_fenster.show();
    anderes_fenster.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(f.Text4->text(), QStringLiteral(" 90.0000"));  // not active: nothing read
    f.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(f.Text4->text(), QStringLiteral(" 120.0000"));
    anderes_programm(QStringLiteral("MONTAGE"), QStringLiteral("100"));
    f.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    EXPECT_TRUE(Uebergabemerker);
    EXPECT_TRUE(ablage().contains("Lohn= 100.0000\r\nLohn_GK= 1.5000\r\n")) << ablage().toStdString();
    f.show();
    anderes_programm(QStringLiteral("MONTAGE"), QStringLiteral("110"));
    f.Text5->selectAll();
    jumbofenster_tippen(f.Text5, QStringLiteral("2"));
    f.hide();
    f.show();
    EXPECT_EQ(f.Text4->text(), QStringLiteral(" 100.0000"));
    EXPECT_EQ(f.Text5->text(), QStringLiteral("2"));
    f.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    EXPECT_TRUE(ablage().contains("Lohn= 100.0000\r\nLohn_GK=2\r\n")) << ablage().toStdString();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// Shown again after another program deleted the shown labour time, the window says so once
// and shows the next one; one that cannot be read just now (the database gone for a moment)
// stays shown as it was, the status line saying why, instead of being emptied.
TEST_P(Stammfensterauffrischung, GeloeschteUndGeradeNichtLesbareZeit) {
    zeit(QStringLiteral("ABBAU"), QStringLiteral("30"), QStringLiteral("1"));
    zeit(QStringLiteral("MONTAGE"), QStringLiteral("90"), QStringLiteral("1.5"));
    zeit(QStringLiteral("WARTUNG"), QStringLiteral("45"), QStringLiteral("1"));
    Form140 f;
    f.show();
    jumbofenster_waehlen(f.List1, QStringLiteral("MONTAGE"));
    anderes_programm(QStringLiteral("MONTAGE"));
    f.hide();
    f.show();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().first().text,
              QStringLiteral("Der angezeigte Datensatz wurde inzwischen von einem anderen Programm gelöscht."));
    EXPECT_EQ(f.text1(0)->text(), QStringLiteral("WARTUNG"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral(" 45.0000"));
    EXPECT_EQ(liste(f), (QStringList{"ABBAU", "WARTUNG"}));
    QStringList status;
    statuszeile_aufzeichnen(status);
    f.hide();
    datenbanken_schliessen();
    f.show();
    hauptfensterzugang_setzen({});
    EXPECT_EQ(f.text1(0)->text(), QStringLiteral("WARTUNG"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral(" 45.0000"));
    EXPECT_FALSE(f.neueingabe);
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    ASSERT_FALSE(status.isEmpty());
    EXPECT_TRUE(status.last().startsWith(QStringLiteral("Der angezeigte Datensatz konnte nicht neu gelesen werden: ")))
        << status.last().toStdString();
}

// The set window's "Ablage" prices the set with its articles as stored now when nothing was
// typed; with a typed change it hands over what it shows.
TEST_P(Stammfensterauffrischung, JumboAblageMitDenGespeichertenArtikeln) {
    bad_anlegen();
    const auto rohr_material = [](const QString& wert) {
        Datenbank andere = Datenbank::oeffnen(Artikeldatenbank.pfad());
        Recordset r = andere.recordset(QStringLiteral("Artikel"));
        ASSERT_TRUE(r.finde_erste({{QStringLiteral("kurztext"), Vergleich::Gleich, QStringLiteral("ROHR")}}));
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("material"), wert);
        r.speichern();
    };
    Form139 f;
    f.show();
    jumbofenster_waehlen(f.List1, QStringLiteral("BAD"));
    rohr_material(QStringLiteral("20"));  // 200 / 100 x 12.50 + 2.5 x 20
    f.knopf(QStringLiteral("Command4"))->click();
    EXPECT_TRUE(Uebergabemerker);
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Material")), QStringLiteral("75"));
    f.show();
    rohr_material(QStringLiteral("30"));
    f.text1(1)->selectAll();
    jumbofenster_tippen(f.text1(1), QStringLiteral("Bad neu"));
    f.knopf(QStringLiteral("Command4"))->click();
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Material")), QStringLiteral("75"));  // as shown, not 100
}

// Another workstation changed, renamed or deleted the set or the labour time that A shows: A's
// "Ändern" and "Löschen" are refused in words, the other's row stands, and what A typed stays.
TEST_P(Stammfensterauffrischung, AendernUndLoeschenUeberEineFremdeAenderungWerdenAbgewiesen) {
    struct Fall {
        QString tabelle;
        Datenbank* datenbank;
        std::function<int64_t()> anlegen;  // the row BAD, "Badezimmer", beside another one
        std::function<std::unique_ptr<Jumbostammfenster>()> fenster;
    };
    const std::vector<Fall> faelle = {
        {QStringLiteral("JUMBO_TEXTE"), &Jumbodatenbank,
         [this] {
             satz(QStringLiteral("ABC"));
             return satz(QStringLiteral("BAD"), QStringLiteral("Badezimmer"));
         },
         [] { return std::make_unique<Form139>(); }},
        {QStringLiteral("ZEITEN"), &Zeitendatenbank,
         [this] {
             zeit(QStringLiteral("ABC"), QStringLiteral("30"), QStringLiteral("1"));
             return zeit(QStringLiteral("BAD"), QStringLiteral("90"), QStringLiteral("1.5"),
                         QStringLiteral("Badezimmer"));
         },
         [] { return std::make_unique<Form140>(); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.tabelle.toStdString());
        std::unique_ptr<Jumbostammfenster> f;
        Fremdaenderungsfenster w;
        w.pfad = fall.datenbank->pfad();
        w.tabelle = fall.tabelle;
        w.feld = QStringLiteral("Bezeichnung2");
        w.wert = QStringLiteral("von B");
        w.schluesselfeld = QStringLiteral("Schlüssel");
        w.neuer_schluessel = QStringLiteral("BAD2");
        w.anlegen = fall.anlegen;
        w.zeigen = [&] {
            f = fall.fenster();
            jumbofenster_waehlen(f->List1, QStringLiteral("BAD"));
            ASSERT_EQ(f->text1(1)->text(), QStringLiteral("Badezimmer"));
        };
        w.tippen = [&] {
            f->text1(1)->selectAll();
            jumbofenster_tippen(f->text1(1), QStringLiteral("von A"));
        };
        w.getipptes_steht = [&] {
            return f->text1(1)->text() == QStringLiteral("von A") && f->text1(0)->text() == QStringLiteral("BAD");
        };
        w.druecken = [&] { f->knopf(QStringLiteral("Command3D3"))->click(); };
        w.schliessen = [&] { f.reset(); };
        fremdaenderungen_pruefen(w, meldungen_);
        fremdaenderungen_pruefen(beim_loeschen(
                                     w, [&] { f->knopf(QStringLiteral("löschen"))->click(); },
                                     [&] {
                                         return f->text1(0)->text() == QStringLiteral("BAD") &&
                                                f->text1(1)->text() == QStringLiteral("Badezimmer");
                                     }),
                                 meldungen_);
    }
}

// The same for an item of the set: opened through its row's "Ändern", its quantity typed, it is
// stored by the panel's store button; "Löschen" deletes the item of the clicked row.
TEST_P(Stammfensterauffrischung, JumbopostenAendernUndLoeschenUeberEineFremdeAenderungWerdenAbgewiesen) {
    satz(QStringLiteral("S"));
    std::unique_ptr<Form139> f;
    Fremdaenderungsfenster w;
    w.pfad = Jumbodatenbank.pfad();
    w.tabelle = QStringLiteral("JUMBO_ARTIKEL");
    w.feld = QStringLiteral("Anzahl");
    w.wert = QStringLiteral(" 9");
    w.schluesselfeld = QStringLiteral("Artikel_Schlüssel");
    w.neuer_schluessel = QStringLiteral("KUPFER");
    w.anlegen = [this] {
        return posten(QStringLiteral("S"), JUMBO_ART_ARTIKEL, QStringLiteral("ROHR"), QStringLiteral(" 3"),
                      {QStringLiteral("1.5")});
    };
    w.zeigen = [&] {
        f = std::make_unique<Form139>();
        jumbofenster_waehlen(f->List1, QStringLiteral("S"));
        f->Gitter[0]->setCurrentCell(1, 1);
        emit f->Gitter[0]->cellClicked(1, 1);
        f->findChild<QPushButton*>(QStringLiteral("Command8"))->click();
        ASSERT_EQ(f->Text6->text(), QStringLiteral("3"));
    };
    w.tippen = [&] {
        f->Text6->selectAll();
        jumbofenster_tippen(f->Text6, QStringLiteral("7"));
    };
    w.getipptes_steht = [&] { return f->Text6->text() == QStringLiteral("7") && f->SSPanel2->isVisibleTo(f.get()); };
    w.druecken = [&] { f->findChild<QPushButton*>(QStringLiteral("SSCommand2"))->click(); };
    w.schliessen = [&] { f.reset(); };
    fremdaenderungen_pruefen(w, meldungen_);
    fremdaenderungen_pruefen(beim_loeschen(
                                 w, [&] { f->findChild<QPushButton*>(QStringLiteral("Command15"))->click(); },
                                 [&] { return f->Text6->text() == QStringLiteral("3"); }),
                             meldungen_);
}

// B changes the item after A's set was listed and before A clicks its row: the click lists the
// items as stored now and chooses none, so A's store cannot put A's quantity over B's unseen
// one; clicked again, the row shows B's quantity.
TEST_P(Stammfensterauffrischung, JumbopostenNachDerAuflistungFremdGeaendert) {
    satz(QStringLiteral("S"));
    const int64_t nr = posten(QStringLiteral("S"), JUMBO_ART_ARTIKEL, QStringLiteral("ROHR"), QStringLiteral(" 3"),
                              {QStringLiteral("1.5")});
    Form139 f;
    f.show();
    jumbofenster_waehlen(f.List1, QStringLiteral("S"));
    {
        Datenbank b = Datenbank::oeffnen(Jumbodatenbank.pfad());
        Recordset r = b.recordset(QStringLiteral("JUMBO_ARTIKEL"));
        ASSERT_TRUE(r.gehe_zu(nr));
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("Anzahl"), QStringLiteral(" 9"));
        r.speichern();
    }
    QPushButton* aendern = f.findChild<QPushButton*>(QStringLiteral("Command8"));
    const auto oeffnen = [&] {
        f.Gitter[0]->setCurrentCell(1, 1);
        emit f.Gitter[0]->cellClicked(1, 1);
        aendern->click();
    };
    oeffnen();
    EXPECT_FALSE(aendern->isEnabled());
    EXPECT_FALSE(f.SSPanel2->isVisibleTo(&f));
    f.Text6->selectAll();
    jumbofenster_tippen(f.Text6, QStringLiteral("7"));
    f.findChild<QPushButton*>(QStringLiteral("SSCommand2"))->click();
    EXPECT_EQ(jumbozeile_lesen(Jumbodatenbank, nr).anzahl, QStringLiteral(" 9"));
    oeffnen();
    EXPECT_TRUE(f.SSPanel2->isVisibleTo(&f));
    EXPECT_EQ(f.Text6->text(), QStringLiteral("9"));
}

DATENBANK_MASCHINEN(Stammfensterauffrischung);

// Runs the test above in a process of its own whose screen is 1280 x 1024 pixels.
TEST(Bildschirm1280x1024, WarenfensterBleibenImBildschirm) {
    mit_bildschirm_1280x1024(QStringLiteral("SQLite/JumboFensterTest.WarenfensterBleibenImBildschirm1280x1024/SQLite"));
}

}  // namespace

// The quantity prompt's words for a text that is no number stand whole in its window at its
// usual size, over no other control, and its OK button and box stay where they are as the words
// come and go.
TEST(Mengenabfrage, DerHinweisStehtGanzUndDieKnoepfeBleibenStehen) {
    Form137 m;
    m.show();
    QApplication::processEvents();
    const QRect ok = m.Befehl1->geometry();
    const QRect box = m.Text1->geometry();
    for (const Zahlweg weg : {Zahlweg::getippt, Zahlweg::eingefuegt}) {
        SCOPED_TRACE(zahlweg_name(weg));
        zahl_geben(m.Text1, QStringLiteral("12a"), weg);
        m.Befehl1->click();
        QApplication::processEvents();
        ASSERT_TRUE(m.isVisible());
        const auto* hinweis = m.findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
        ASSERT_NE(hinweis, nullptr);
        EXPECT_TRUE(hinweis->isVisible());
        EXPECT_EQ(hinweis->text(), keine_zahl_grund());
        EXPECT_TRUE(hinweis_ganz(&m, hinweis))
            << hinweis->geometry().y() << "+" << hinweis->height() << " in " << m.height();
        EXPECT_EQ(m.Befehl1->geometry(), ok);
        EXPECT_EQ(m.Text1->geometry(), box);
        zahl_tippen(m.Text1, QStringLiteral("3"));
        QApplication::processEvents();
        EXPECT_FALSE(hinweis->isVisible());
        EXPECT_EQ(m.Befehl1->geometry(), ok);
        EXPECT_EQ(m.Text1->geometry(), box);
    }
    m.Befehl1->click();
    EXPECT_DOUBLE_EQ(Eingabemenge, 3);
}

// The set window's quantity and factors and the labour-times window's minutes and factor read a
// text typed key by key as pasted.
TEST_P(JumboFensterTest, ZahlenfelderLesenGetipptWieEingefuegt) {
    Form139 f;
    f.show();
    zahlboxen_pruefen(f, {QStringLiteral("Text6")}, 4, EINGABEMENGE_HOECHSTENS);
    QStringList faktoren;
    for (int k = 0; k < 5; ++k) faktoren << QStringLiteral("Text5(%1)").arg(k);
    zahlboxen_pruefen(f, faktoren, 4, 99999999.99);
    Form140 z;
    z.show();
    zahlboxen_pruefen(z, {QStringLiteral("Text4"), QStringLiteral("Text5")}, 4, 99999999.99);
}

// A factor of the chosen item typed: the sales value beside it is the item's value times the
// factor the box holds, and nothing while the box holds "12a".
TEST_P(JumboFensterTest, KeinVerkaufswertAusEinemAbgelehntenFaktor) {
    bad_anlegen();
    Form139 f;
    f.show();
    jumbofenster_waehlen(f.List1, QStringLiteral("BAD"));
    f.Gitter[0]->setCurrentCell(1, 1);
    emit f.Gitter[0]->cellClicked(1, 1);
    const double wert = zahl_lesen(f.Label15[0]->text());
    ASSERT_NE(wert, 0);
    zahl_tippen(f.Text5[0], QStringLiteral("3,0"));
    EXPECT_NEAR(zahl_lesen(f.Label18[0]->text()), wert * 3, 1e-9);
    zahl_tippen(f.Text5[0], QStringLiteral("12a"));
    EXPECT_EQ(f.Label18[0]->text(), QString());
}

// The labour-times window stores the minutes it read in the plain form ("1.000,5" as "1000.5"),
// and refuses "12a" in words, storing nothing.
TEST_P(JumboFensterTest, ZeitenfensterSpeichertDieGeleseneZahl) {
    zeit(QStringLiteral("MONTAGE"), QStringLiteral("90"), QStringLiteral("1.5"));
    const auto zeitfeld = [](const QString& schluessel, const QString& feld) {
        Recordset r = Zeitendatenbank.recordset(QStringLiteral("ZEITEN"));
        EXPECT_TRUE(r.finde_erste({{QStringLiteral("Schlüssel"), Vergleich::Gleich, schluessel}}));
        return trimmen(r.text(feld));
    };
    Form140 f;
    f.show();
    jumbofenster_waehlen(f.List1, QStringLiteral("MONTAGE"));
    zahl_tippen(f.Text4, QStringLiteral("12a"));
    f.findChild<QPushButton*>(QStringLiteral("Command3D3"))->click();
    const auto* hinweis = f.findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_EQ(hinweis->text(), keine_zahl_grund());
    EXPECT_EQ(zeitfeld(QStringLiteral("MONTAGE"), QStringLiteral("lohn")), QStringLiteral("90"));
    zahl_tippen(f.Text4, QStringLiteral("1.000,5"));
    f.findChild<QPushButton*>(QStringLiteral("Command3D3"))->click();
    EXPECT_EQ(zeitfeld(QStringLiteral("MONTAGE"), QStringLiteral("lohn")), QStringLiteral("1000.5"));
    // Pasted with zeros before it, longer than the column: stored as the number it reads.
    zahl_einfuegen(f.Text5, QStringLiteral("0000000000000001,5"));
    f.findChild<QPushButton*>(QStringLiteral("Command3D3"))->click();
    EXPECT_EQ(zeitfeld(QStringLiteral("MONTAGE"), QStringLiteral("f_lohn")), QStringLiteral("1.5"));
}

namespace {

class JumboHinzufuegen : public JumboFensterTest {};
DATENBANK_MASCHINEN(JumboHinzufuegen);

// "Hinzufüg." in the set window and in the labour-times window stores the entry and empties
// every box for the next one, over a short list and over a long one (more than 20 keys),
// whether an entry of it was chosen before or none: nothing of a stored
// entry comes back into the boxes, no entry of the list is chosen, the chosen one stays in
// sight, and the next entry typed into the emptied boxes is stored as typed.
TEST_P(JumboHinzufuegen, HinzufuegenLeertDieEingabenFuerDenNaechstenEintrag) {
    struct Fall {
        int eintraege;     // stored before
        const char* wahl;  // clicked in the list first; none: none
    };
    for (const bool zeiten : {false, true})
        for (const Fall& fall :
             {Fall{3, nullptr}, Fall{3, "K01"}, Fall{25, nullptr}, Fall{25, "K12"}, Fall{25, "K24"}}) {
            SCOPED_TRACE(testing::Message()
                         << (zeiten ? "Zeiten " : "Jumbo ") << fall.eintraege << " " << (fall.wahl ? fall.wahl : "-"));
            Datenbank& db = zeiten ? Zeitendatenbank : Jumbodatenbank;
            const QString tabelle = zeiten ? QStringLiteral("ZEITEN") : QStringLiteral("JUMBO_TEXTE");
            tabelle_leeren(db, tabelle);
            for (int i = 0; i < fall.eintraege; ++i) {
                const QString schluessel = QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'));
                if (zeiten)
                    zeit(schluessel, QStringLiteral("%1").arg(i + 10), QStringLiteral("1.5"),
                         QStringLiteral("Text %1").arg(i));
                else
                    satz(schluessel, QStringLiteral("Text %1").arg(i));
            }
            const std::unique_ptr<Jumbostammfenster> f(zeiten ? static_cast<Jumbostammfenster*>(new Form140)
                                                              : new Form139);
            f->resize(900, 600);
            f->show();
            QApplication::processEvents();
            if (fall.wahl) {
                jumbofenster_waehlen(f->List1, QString::fromLatin1(fall.wahl));
                ASSERT_EQ(f->text1(0)->text(), QString::fromLatin1(fall.wahl));
            }
            // "Neu" of the set window; the labour-times window has none, its "Hinzufüg." with
            // nothing typed empties the boxes.
            QPushButton* neu = f->findChild<QPushButton*>(QStringLiteral("Command3D4"));
            (neu ? neu : f->findChild<QPushButton*>(QStringLiteral("neu")))->click();
            meldungen_.leeren();
            for (const QString& schluessel : {QStringLiteral("NEU1"), QStringLiteral("NEU2")}) {
                SCOPED_TRACE(schluessel.toStdString());
                jumbofenster_tippen(f->text1(0), schluessel);
                jumbofenster_tippen(f->text1(1), QStringLiteral("Eintrag ") + schluessel);
                f->findChild<QPushButton*>(QStringLiteral("neu"))->click();
                EXPECT_TRUE(meldungen_.meldungen().isEmpty());
                EXPECT_EQ(gefuellte_eingaben(f.get(), {QStringLiteral("Text3")}), QStringList());
                EXPECT_FALSE(f->SSCheck1->isChecked());
                EXPECT_TRUE(f->neueingabe);
                EXPECT_EQ(f->List1->currentItem(), nullptr);
                EXPECT_TRUE(f->List1->selectedItems().isEmpty());
                if (fall.wahl) {
                    const auto eintrag = f->List1->findItems(QString::fromLatin1(fall.wahl), Qt::MatchExactly);
                    ASSERT_EQ(eintrag.size(), 1);
                    EXPECT_TRUE(f->List1->viewport()->rect().intersects(f->List1->visualItemRect(eintrag.first())));
                }
                Recordset r = db.recordset(tabelle);
                ASSERT_TRUE(r.finde_erste({{QStringLiteral("Schlüssel"), Vergleich::Gleich, schluessel}}));
                EXPECT_EQ(trimmen(r.text(QStringLiteral("Bezeichnung1"))), QStringLiteral("Eintrag ") + schluessel);
                EXPECT_EQ(f->List1->findItems(schluessel, Qt::MatchExactly).size(), 1);
            }
            EXPECT_EQ(db.anzahl(Abfrage{tabelle, {}, {}}), fall.eintraege + 2);
        }
}

}  // namespace
