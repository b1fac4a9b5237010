// The article window driven by its controls: list and searches, browsing at both ends,
// storing, deleting, quick find and the hand-over of a pick.
#include "addresses/adressdatenbank.h"
#include "addresses/adressuebergabe.h"
#include "articles/artikeldatenbank.h"
#include "articles/artikeluebergabe.h"
#include "articles/windows/Form130.h"
#include "articles/windows/Form131a.h"
#include "articles/windows/Form136.h"
#include "artikeltesthilfe.h"
#include "datenbanktest.h"
#include "fremdaenderung.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/schluesselsuche.h"
#include "schnellsuchefaelle.h"
#include "zahlboxtabelle.h"
#include "zahlfaelle.h"
#include "foundation/startschritte.h"
#include "foundation/benachrichtigung.h"
#include "foundation/hostmodul.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/windows/fensterdienste.h"
#include "programs/ITEMO_NT/artikelhost.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "foundation/windows/programmrahmen.h"
#include "platform/laufzeit.h"
#include "platform/mauszeiger.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/wartezeit.h"
#include "platform/windows/warteanzeige.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QStatusBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QClipboard>
#include <QDir>
#include <QItemSelectionModel>
#include <QPointer>
#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTableWidget>

#include <iostream>
#include <memory>
#include <set>
#include <utility>
#include <QTimer>

using namespace artikel;

namespace {

// Typing as the user does: each character a key press on the input.
void tippen(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &druck);
    }
}
// Runs the action on the article window once it is shown modally.
void sobald_gezeigt(std::function<void(Form130*)> aktion) {
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [t, aktion] {
        Form130* f = artikelfenster();
        if (!f || !f->isVisible()) return;
        t->stop();
        t->deleteLater();
        aktion(f);
    });
    t->start(5);
}
void taste(QWidget* w, int key) {
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
}

class Form130_Test : public ArtikelTest {
protected:
    void SetUp() override {
        ArtikelTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        max_Darstellung_Artikel = 300;
        Suchbegriff.clear();
        Uebergabemerker = false;
    }
    void TearDown() override {
        suchbegriff_vorgeben({});
        ArtikelTest::TearDown();
    }
    void anlegen(const QList<QStringList>& zeilen) {
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        for (const QStringList& z : zeilen) {
            r.neu();
            r.setzen(QStringLiteral("kurztext"), z.value(0));
            r.setzen(QStringLiteral("ersatz2"), z.value(1));
            r.setzen(QStringLiteral("A_Bezeichnung2"), z.value(2));
            r.setzen(QStringLiteral("material"), z.value(3));
            r.speichern();
        }
    }
    static QPushButton* knopf(Form130& f, const QString& name) {
        auto* b = f.findChild<QPushButton*>(name);
        EXPECT_NE(b, nullptr) << name.toStdString();
        return b;
    }
    static QPushButton* blaetterknopf(Form130& f, const QString& text) {
        for (auto* b : f.findChildren<QPushButton*>())
            if (b->text() == text) return b;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }
    static QString feld(Form130& f, const QString& name) { return f.findChild<QLineEdit*>(name)->text(); }
    static Bedingung schluessel_ist(const QString& schluessel) {
        return {QStringLiteral("kurztext"), Vergleich::Gleich, schluessel};
    }
    // Sets further fields of the article with the key.
    void aendern(const QString& schluessel, const QList<QPair<const char*, QVariant>>& werte) {
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        ASSERT_TRUE(r.finde_erste({schluessel_ist(schluessel)}));
        r.bearbeiten(r.zeilenbild());
        for (const auto& [f, w] : werte) r.setzen(QString::fromUtf8(f), w);
        r.speichern();
    }
    Recordset gespeichert(const QString& schluessel) {
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        EXPECT_TRUE(r.finde_erste({schluessel_ist(schluessel)}));
        return r;
    }
    static QStringList liste(Form130& f) {
        QStringList l;
        for (int i = 0; i < f.List1->count(); ++i) l << f.List1->item(i)->text();
        return l;
    }
    void suchen(Form130& f, int art, const QString& begriff) {
        suchbegriff_vorgeben([begriff] { return begriff; });
        knopf(f, QStringLiteral("Suchknopf(%1)").arg(art))->click();
    }
    // The list entry of the key clicked.
    static void waehlen(Form130& f, const QString& schluessel) {
        const auto treffer = f.List1->findItems(schluessel, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << schluessel.toStdString();
        f.List1->setCurrentItem(treffer.first());
        emit f.List1->itemClicked(treffer.first());
    }
    // Another program (a connection of its own) sets a field of the article, or deletes it
    // (no field).
    void anderes_programm(const QString& schluessel, const char* feld = nullptr, const QString& wert = {}) {
        Datenbank andere = Datenbank::oeffnen(Artikeldatenbank.pfad());
        Recordset r = andere.recordset(QStringLiteral("Artikel"));
        ASSERT_TRUE(r.finde_erste({schluessel_ist(schluessel)}));
        if (!feld) {
            r.loeschen(r.zeilenbild());
            return;
        }
        r.bearbeiten(r.zeilenbild());
        r.setzen(QString::fromUtf8(feld), wert);
        r.speichern();
    }
    static QString gewaehlt(Form130& f) { return f.List1->currentItem() ? f.List1->currentItem()->text() : QString(); }
};

TEST_P(Form130_Test, LadenZeigtDieListeSortiertUndDenErstenArtikel) {
    anlegen({{"Zange", "Kombizange"}, {"Bohrer", "HSS 6mm"}, {"anker", "Dübel"}});
    Form130 f;
    EXPECT_EQ(liste(f), (QStringList{"anker", "Bohrer", "Zange"}));
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("anker"));
    EXPECT_EQ(feld(f, "Text1(13)"), QStringLiteral("Dübel"));
    EXPECT_FALSE(f.geaendert);
    EXPECT_FALSE(f.eingabe_leer);
    EXPECT_EQ(f.List1->currentRow(), -1);
}

TEST_P(Form130_Test, DieListeEndetNachDerGrenzePlusEins) {
    QList<QStringList> z;
    for (int i = 0; i < 500; ++i) z << QStringList{QStringLiteral("A%1").arg(499 - i, 3, 10, QLatin1Char('0'))};
    anlegen(z);
    Form130 f;
    const QStringList l = liste(f);
    ASSERT_EQ(l.size(), 301);
    // Table order decides which are taken: the first 301 rows added, keys 499 down to 199.
    EXPECT_EQ(l.first(), QStringLiteral("A199"));
    EXPECT_EQ(l.last(), QStringLiteral("A499"));
}

TEST_P(Form130_Test, SuchenNimmtDenBegriffWoertlichUndKurztextInBeidenZeilen) {
    anlegen({{"K1", "Kabel", "O'Reilly 5%"}, {"K2", "Schalter", "grau"}, {"K3", "O_Reilly", "50"}, {"K4", "x", "y"}});
    Form130 f;
    suchen(f, 1, QStringLiteral("O'Re"));
    EXPECT_EQ(liste(f), QStringList{"K1"});
    EXPECT_EQ(f.suchart, 1);
    suchen(f, 1, QStringLiteral("5%"));
    EXPECT_EQ(liste(f), QStringList{"K1"});
    suchen(f, 1, QStringLiteral("O_R"));
    EXPECT_EQ(liste(f), QStringList{"K3"});
    suchen(f, 1, QStringLiteral("SCHALT"));
    EXPECT_EQ(liste(f), QStringList{"K2"});
    suchen(f, 0, QStringLiteral("*"));
    EXPECT_TRUE(liste(f).isEmpty());
    // The shown article does not change with a search.
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("K1"));
    knopf(f, "Suchknopf(8)")->click();
    EXPECT_EQ(liste(f).size(), 4);
    EXPECT_EQ(f.suchart, 8);
}

TEST_P(Form130_Test, BlaetternAnBeidenEnden) {
    anlegen({{"B"}, {"A"}, {"C"}});
    Form130 f;
    blaetterknopf(f, "<")->click();
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("A"));
    blaetterknopf(f, ">>")->click();
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("C"));
    blaetterknopf(f, ">")->click();
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("C"));
    blaetterknopf(f, "<<")->click();
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("A"));
    blaetterknopf(f, ">")->click();
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("B"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_P(Form130_Test, BlaetternNachEinerAenderungFragtUndSpeichertNurAufJa) {
    anlegen({{"A", "alt"}, {"B"}});
    Form130 f;
    tippen(f.text1(13), QStringLiteral("X"));
    meldungen_.antworten({ANTWORT_NEIN});
    blaetterknopf(f, ">")->click();
    blaetterknopf(f, "<<")->click();
    EXPECT_EQ(feld(f, "Text1(13)"), QStringLiteral("alt"));
    tippen(f.text1(13), QStringLiteral("Y"));
    meldungen_.antworten({ANTWORT_JA});
    blaetterknopf(f, ">")->click();
    blaetterknopf(f, "<<")->click();
    EXPECT_EQ(feld(f, "Text1(13)"), QStringLiteral("altY"));
    EXPECT_EQ(f.anzahl(), 2);
}

TEST_P(Form130_Test, AendernSpeichertInDenGezeigtenArtikel) {
    anlegen({{"A", "alt", "", "10"}});
    aendern(QStringLiteral("A"), {{"lieferant", "HAUPT"}});
    Form130 f;
    // Typing stops at the size of the column behind an input.
    EXPECT_EQ(f.text1(35)->maxLength(), 20);
    EXPECT_EQ(f.text1(40)->maxLength(), 40);
    EXPECT_EQ(f.Combo7->lineEdit()->maxLength(), 7);
    f.text1(1)->setFocus();
    f.text1(1)->selectAll();
    tippen(f.text1(1), QStringLiteral("12,5"));
    EXPECT_EQ(feld(f, "Text1(1)"), QStringLiteral("12.5"));
    tippen(f.text1(2), QStringLiteral("2"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral(" 25.00"));
    f.Combo7->setEditText(QStringLiteral("Stück"));
    knopf(f, "Command3D3")->click();
    // The article stays shown as it is stored now, with its new price; nothing goes blank.
    EXPECT_FALSE(f.eingabe_leer);
    EXPECT_FALSE(f.geaendert);
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("A"));
    EXPECT_EQ(feld(f, "Text1(13)"), QStringLiteral("alt"));
    EXPECT_EQ(feld(f, "Text1(1)"), QStringLiteral("12.50"));
    EXPECT_EQ(feld(f, "Text1(2)"), QStringLiteral("2.0000"));
    EXPECT_EQ(feld(f, "Text1(11)"), QStringLiteral("HAUPT"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral(" 25.00"));
    EXPECT_EQ(f.zw_summe[0]->text(), f.Text4->text().trimmed().replace(QLatin1Char('.'), QLatin1Char(',')));
    EXPECT_EQ(f.Panel3D1->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
    EXPECT_EQ(f.List1->currentItem() ? f.List1->currentItem()->text() : QString(), QStringLiteral("A"));
    // A second "Ändern" of the shown article stores what is typed into it.
    f.text1(2)->setFocus();
    f.text1(2)->selectAll();
    tippen(f.text1(2), QStringLiteral("2,5"));
    knopf(f, "Command3D3")->click();
    EXPECT_EQ(feld(f, "Text1(2)"), QStringLiteral("2.5000"));
    EXPECT_EQ(trimmen(gespeichert(QStringLiteral("A")).text(QStringLiteral("f_material"))), QStringLiteral("2.5"));
    Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
    EXPECT_EQ(trimmen(r.text(QStringLiteral("material"))), QStringLiteral("12.5"));
    EXPECT_EQ(trimmen(r.text(QStringLiteral("B_ME"))), QStringLiteral("Stück"));
    EXPECT_EQ(r.anzahl(), 1);
}

TEST_P(Form130_Test, EinAbgelehntesSpeichernBehaeltDieEingaben) {
    anlegen({{"A"}});
    Form130 f;
    knopf(f, "Command3D4")->click();
    tippen(f.text1(13), QStringLiteral("ohne Schlüssel"));
    knopf(f, "neu")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Bitte Kurztext eingeben!"));
    EXPECT_EQ(feld(f, "Text1(13)"), QStringLiteral("ohne Schlüssel"));
    // A price unit outside the list is refused the same way.
    tippen(f.text1(0), QStringLiteral("NEU"));
    f.Combo8->setEditText(QStringLiteral("50"));
    knopf(f, "neu")->click();
    EXPECT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("NEU"));
    EXPECT_EQ(f.anzahl(), 1);
    f.Combo8->setEditText(QStringLiteral("100"));
    knopf(f, "neu")->click();
    EXPECT_EQ(f.anzahl(), 2);
    EXPECT_EQ(liste(f), (QStringList{"A", "NEU"}));
}

TEST_P(Form130_Test, LoeschenNachHinzufuegenZeigtNurUndDannFragtEs) {
    anlegen({{"A"}, {"B"}, {"C"}});
    Form130 f;
    suchen(f, 0, QStringLiteral("B"));
    knopf(f, "Command3D4")->click();
    tippen(f.text1(0), QStringLiteral("D"));
    knopf(f, "neu")->click();
    EXPECT_TRUE(f.eingabe_leer);
    knopf(f, "löschen")->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("D"));
    EXPECT_EQ(f.anzahl(), 4);
    meldungen_.antworten({ANTWORT_NEIN});
    knopf(f, "löschen")->click();
    EXPECT_EQ(f.anzahl(), 4);
    meldungen_.antworten({ANTWORT_JA});
    knopf(f, "löschen")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Datensatz Löschen ?"));
    EXPECT_EQ(f.anzahl(), 3);
    EXPECT_EQ(Artikeldatenbank.anzahl(Abfrage{QStringLiteral("Artikel"), {}, {}}), 3);
    // The list shows all articles again, whatever search filled it.
    EXPECT_EQ(liste(f), (QStringList{"A", "B", "C"}));
}

// Another workstation changed, renamed or deleted the article A shows: A's "Ändern" and
// "Löschen" are refused in words, the other's article stands, and what A typed stays.
TEST_P(Form130_Test, AendernUndLoeschenUeberEineFremdeAenderungWerdenAbgewiesen) {
    std::unique_ptr<Form130> f;
    Fremdaenderungsfenster w;
    w.pfad = Artikeldatenbank.pfad();
    w.tabelle = QStringLiteral("Artikel");
    w.feld = QStringLiteral("ersatz2");
    w.wert = QStringLiteral("von B");
    w.schluesselfeld = QStringLiteral("kurztext");
    w.neuer_schluessel = QStringLiteral("B9");
    w.anlegen = [this] {
        anlegen({{"A", "eins"}, {"B", "zwei"}, {"C", "drei"}});
        return gespeichert(QStringLiteral("B")).schluessel();
    };
    w.zeigen = [&] {
        f = std::make_unique<Form130>();
        waehlen(*f, QStringLiteral("B"));
        ASSERT_EQ(feld(*f, "Text1(13)"), QStringLiteral("zwei"));
    };
    w.tippen = [&] {
        f->text1(13)->setFocus();
        f->text1(13)->selectAll();
        tippen(f->text1(13), QStringLiteral("von A"));
    };
    w.getipptes_steht = [&] {
        return feld(*f, "Text1(13)") == QStringLiteral("von A") && feld(*f, "Text1(0)") == QStringLiteral("B");
    };
    w.druecken = [&] { knopf(*f, "Command3D3")->click(); };
    w.schliessen = [&] { f.reset(); };
    fremdaenderungen_pruefen(w, meldungen_);
    fremdaenderungen_pruefen(beim_loeschen(
                                 w, [&] { knopf(*f, "löschen")->click(); },
                                 [&] {
                                     return feld(*f, "Text1(0)") == QStringLiteral("B") &&
                                            feld(*f, "Text1(13)") == QStringLiteral("zwei");
                                 }),
                             meldungen_);
}

TEST_P(Form130_Test, DasLetzteLoeschenMeldetKeineWeiteren) {
    anlegen({{"A"}});
    Form130 f;
    meldungen_.antworten({ANTWORT_JA});
    knopf(f, "löschen")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Keine weiteren Datensätze vorhanden"));
    EXPECT_EQ(f.List1->count(), 0);
    EXPECT_EQ(feld(f, "Text1(0)"), QString());
}

TEST_P(Form130_Test, SchnellsucheWaehltDenErstenTrefferUndBehaeltEinZeichenOhneTreffer) {
    anlegen({{"Xaver"}, {"abDeckung"}, {"AbZweig"}, {"kabel"}});
    Form130 f;
    tippen(f.Text3, QStringLiteral("AB"));
    EXPECT_EQ(f.List1->currentItem()->text(), QStringLiteral("abDeckung"));
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("abDeckung"));
    Statuszeilenaufnahme status;
    // A letter that no key follows with stays as typed, and the status line says so.
    tippen(f.Text3, QStringLiteral("q"));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("ABq"));
    EXPECT_EQ(status.texte, QStringList{QStringLiteral("Kein Eintrag beginnt mit \"ABq\".")});
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("abDeckung"));
    taste(f.Text3, Qt::Key_Backspace);
    EXPECT_EQ(f.Text3->text(), QStringLiteral("AB"));
    EXPECT_EQ(status.texte.size(), 2);  // the notice is taken back
    EXPECT_FALSE(status.texte.last().contains(QStringLiteral("Kein Eintrag")));
    f.Text3->clear();
    tippen(f.Text3, QStringLiteral("*BEL"));
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("kabel"));
    tippen(f.Text3, QStringLiteral("x"));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("*BELx"));
    EXPECT_EQ(status.texte.last(), QStringLiteral("Kein Eintrag enthält \"BELx\"."));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// A quick-find text with blanks at its end that finds an article shows it and says nothing of
// "Kein Eintrag": an article's key counts without its own blanks at its end, so the text
// without them names it. Only a text that finds no article says so; the text stays as typed.
TEST_P(Form130_Test, SchnellsucheMitLeerzeichenAmEndeZeigtDenArtikel) {
    QList<QStringList> zeilen;
    for (const QString& k : schnellsuche_leerzeichenschluessel()) zeilen << QStringList{k};
    anlegen(zeilen);
    Form130 f;
    for (const auto& [text, zeigt, kein_eintrag] : schnellsuche_leerzeichenfaelle()) {
        SCOPED_TRACE(text);
        f.Text3->clear();
        Statuszeilenaufnahme status;
        tippen(f.Text3, QString::fromUtf8(text));
        EXPECT_EQ(f.Text3->text(), QString::fromUtf8(text));
        EXPECT_EQ(jet_vergleichen(feld(f, "Text1(0)"), QString::fromUtf8(zeigt)), 0)
            << feld(f, "Text1(0)").toStdString();
        if (kein_eintrag) {
            ASSERT_FALSE(status.texte.isEmpty());
            EXPECT_EQ(status.texte.last(), schnellsuche_ohne_treffer_text(QString::fromUtf8(text)));
        } else {
            EXPECT_TRUE(status.texte.filter(QStringLiteral("Kein Eintrag")).isEmpty())
                << status.texte.join('|').toStdString();
            EXPECT_EQ(grundlage::schnellsuchhinweis(f.Text3), nullptr);
        }
    }
    // Pasted at once while another article is shown.
    f.Text3->clear();
    tippen(f.Text3, QStringLiteral("ende"));
    ASSERT_EQ(feld(f, "Text1(0)"), QStringLiteral("Ende"));
    Statuszeilenaufnahme status;
    QApplication::clipboard()->setText(QStringLiteral("meier "));
    f.Text3->selectAll();
    QKeyEvent einfuegen(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(f.Text3, &einfuegen);
    EXPECT_EQ(f.Text3->text(), QStringLiteral("meier "));
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("Meier"));
    EXPECT_EQ(f.List1->currentItem() ? f.List1->currentItem()->text() : QString(), QStringLiteral("Meier"));
    EXPECT_TRUE(status.texte.filter(QStringLiteral("Kein Eintrag")).isEmpty()) << status.texte.join('|').toStdString();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// The quick find looks among the articles as stored now when the list read earlier holds no
// match: an article another program added since is found and shown, in the list when it can
// hold it, and alone beyond the list's limit; a search list only among what its search finds.
TEST_P(Form130_Test, SchnellsucheFindetEinenVonAnderswoGespeichertenArtikel) {
    anlegen({{"K001"}, {"K002"}, {"K003"}});
    Form130 f;
    Statuszeilenaufnahme status;
    Datenbank andere = Datenbank::oeffnen(Artikeldatenbank.pfad());
    const auto von_anderswo = [&andere](const QString& schluessel, const QString& material) {
        Recordset r = andere.recordset(QStringLiteral("Artikel"));
        r.neu();
        r.setzen(QStringLiteral("kurztext"), schluessel);
        r.setzen(QStringLiteral("material"), material);
        r.speichern();
    };
    von_anderswo(QStringLiteral("NEU1"), QStringLiteral("7"));
    tippen(f.Text3, QStringLiteral("neu1"));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("neu1"));
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("NEU1"));
    EXPECT_EQ(feld(f, "Text1(1)"), QStringLiteral("7.00"));
    EXPECT_EQ(liste(f), (QStringList{"K001", "K002", "K003", "NEU1"}));
    EXPECT_EQ(f.List1->currentItem() ? f.List1->currentItem()->text() : QString(), QStringLiteral("NEU1"));
    // Found anywhere in the key.
    von_anderswo(QStringLiteral("ZANGE"), QStringLiteral("3"));
    f.Text3->clear();
    tippen(f.Text3, QStringLiteral("*ang"));
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("ZANGE"));

    // A full list holds the first articles of the table: one added beyond it is shown alone.
    max_Darstellung_Artikel = 3;
    Form130 voll;
    ASSERT_EQ(liste(voll), (QStringList{"K001", "K002", "K003", "NEU1"}));
    von_anderswo(QStringLiteral("A-NEU"), QStringLiteral("9"));
    tippen(voll.Text3, QStringLiteral("A-"));
    EXPECT_EQ(feld(voll, "Text1(0)"), QStringLiteral("A-NEU"));
    EXPECT_EQ(feld(voll, "Text1(1)"), QStringLiteral("9.00"));
    EXPECT_EQ(voll.List1->currentItem(), nullptr);
    EXPECT_EQ(voll.List1->count(), 4);
    // A click in the list shows that article again.
    voll.List1->setCurrentRow(1);
    EXPECT_EQ(feld(voll, "Text1(0)"), QStringLiteral("K002"));
    EXPECT_TRUE(status.texte.filter(QStringLiteral("Kein Eintrag")).isEmpty()) << status.texte.join('|').toStdString();

    // A search list looks among the articles its search finds (either designation line):
    // one added since that the search finds is found, one it does not find is not.
    suchen(voll, 1, QStringLiteral("schuh"));
    ASSERT_TRUE(liste(voll).isEmpty());
    von_anderswo(QStringLiteral("Z-ANDERS"), QStringLiteral("1"));
    Recordset r = andere.recordset(QStringLiteral("Artikel"));
    r.neu();
    r.setzen(QStringLiteral("kurztext"), QStringLiteral("Z-SCHUH"));
    r.setzen(QStringLiteral("A_Bezeichnung2"), QStringLiteral("Kabelschuh"));
    r.speichern();
    voll.Text3->clear();
    tippen(voll.Text3, QStringLiteral("z"));
    EXPECT_EQ(feld(voll, "Text1(0)"), QStringLiteral("Z-SCHUH"));
    EXPECT_EQ(liste(voll), QStringList{"Z-SCHUH"});
    voll.Text3->clear();
    tippen(voll.Text3, QStringLiteral("z-a"));
    EXPECT_EQ(feld(voll, "Text1(0)"), QStringLiteral("Z-SCHUH"));
    ASSERT_FALSE(status.texte.isEmpty());
    EXPECT_EQ(status.texte.last(), QStringLiteral("Kein Eintrag beginnt mit \"z-a\"."));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// "Hinzufüg." of a key that an article has already (stored by another program, after the
// list was read, in other case) asks first, No by default: No stores nothing and keeps the
// inputs; Yes stores a second article under the key, and the first stays as it was.
TEST_P(Form130_Test, HinzufuegenEinesGespeichertenSchluesselsFragtErst) {
    anlegen({{"K001", "Kabel", "", "10"}});
    Form130 f;
    {
        Datenbank andere = Datenbank::oeffnen(Artikeldatenbank.pfad());
        Recordset r = andere.recordset(QStringLiteral("Artikel"));
        r.neu();
        r.setzen(QStringLiteral("kurztext"), QStringLiteral("NEU1"));
        r.setzen(QStringLiteral("material"), QStringLiteral("5"));
        r.speichern();
    }
    knopf(f, "Command3D4")->click();
    tippen(f.text1(0), QStringLiteral("neu1"));
    tippen(f.text1(13), QStringLiteral("zweiter"));
    tippen(f.text1(1), QStringLiteral("8"));
    knopf(f, "neu")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Unter dem Schlüssel \"neu1\" ist bereits ein Eintrag gespeichert. Einen weiteren "
                             "Eintrag mit diesem Schlüssel hinzufügen ?"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN | MB_FRAGE | MB_ZWEITER_STANDARD);
    EXPECT_EQ(Artikeldatenbank.anzahl(Abfrage{QStringLiteral("Artikel"), {}, {}}), 2);
    EXPECT_EQ(Artikeldatenbank.anzahl(Abfrage{QStringLiteral("Artikel"), {schluessel_ist(QStringLiteral("NEU1"))}, {}}),
              1);
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("neu1"));
    EXPECT_EQ(feld(f, "Text1(13)"), QStringLiteral("zweiter"));
    // Yes adds it.
    meldungen_.antworten({ANTWORT_JA});
    knopf(f, "neu")->click();
    EXPECT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(Artikeldatenbank.anzahl(Abfrage{QStringLiteral("Artikel"), {schluessel_ist(QStringLiteral("NEU1"))}, {}}),
              2);
    EXPECT_EQ(trimmen(gespeichert(QStringLiteral("NEU1")).text(QStringLiteral("material"))), QStringLiteral("5"));
    EXPECT_TRUE(feld(f, "Text1(0)").isEmpty());  // emptied for the next article
    // A key stored nowhere is added without a question.
    tippen(f.text1(0), QStringLiteral("K002"));
    knopf(f, "neu")->click();
    EXPECT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(Artikeldatenbank.anzahl(Abfrage{QStringLiteral("Artikel"), {}, {}}), 4);
}

// A key is stored as typed. One an earlier version padded to the column's 50 places is
// found by the quick find and the search and shown without its blanks, and stays as stored
// while "Ändern" stores the article's other inputs, until the key itself is changed.
TEST_P(Form130_Test, SchluesselOhneAuffuellenGespeichertUndGepolsterteBleibenFindbar) {
    const QString gepolstert = text_fest(QStringLiteral("SWSW1000001"), 50);
    anlegen({{"K001", "Kabel", "", "10"}, {gepolstert, "Schalter", "", "4"}});
    const auto gespeicherter_schluessel = [](const char* ersatz2) {
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        EXPECT_TRUE(r.finde_erste({{QStringLiteral("ersatz2"), Vergleich::Gleich, QString::fromUtf8(ersatz2)}}));
        return r.text(QStringLiteral("kurztext"));
    };
    Form130 f;
    EXPECT_EQ(liste(f), (QStringList{"K001", "SWSW1000001"}));
    tippen(f.Text3, QStringLiteral("swsw1"));
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("SWSW1000001"));
    EXPECT_EQ(gewaehlt(f), QStringLiteral("SWSW1000001"));
    suchen(f, 0, QStringLiteral("SWSW1000001"));
    EXPECT_EQ(liste(f), QStringList{"SWSW1000001"});
    // Another input changed: the key stays as stored.
    f.text1(1)->setFocus();
    f.text1(1)->selectAll();
    tippen(f.text1(1), QStringLiteral("5"));
    knopf(f, "Command3D3")->click();
    EXPECT_EQ(trimmen(gespeichert(QStringLiteral("SWSW1000001")).text(QStringLiteral("material"))),
              QStringLiteral("5"));
    EXPECT_EQ(gespeicherter_schluessel("Schalter"), gepolstert);
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("SWSW1000001"));
    // The key changed: stored as typed.
    f.text1(0)->setFocus();
    f.text1(0)->end(false);
    tippen(f.text1(0), QStringLiteral("-B"));
    knopf(f, "Command3D3")->click();
    EXPECT_EQ(gespeicherter_schluessel("Schalter"), QStringLiteral("SWSW1000001-B"));
    // "Hinzufüg." stores the key as typed too, a blank typed at its end included.
    knopf(f, "Command3D4")->click();
    tippen(f.text1(0), QStringLiteral("NEU 1 "));
    tippen(f.text1(13), QStringLiteral("Dose"));
    knopf(f, "neu")->click();
    EXPECT_EQ(gespeicherter_schluessel("Dose"), QStringLiteral("NEU 1 "));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// Another program storing the same new key at the moment "Hinzufüg." stores it cannot come
// between the window's look-up and its store: it waits for the store, and its own
// "Hinzufüg." then finds the key and asks.
TEST_P(Form130_Test, EinZugleichGespeicherterSchluesselKommtNichtDazwischen) {
    anlegen({{"K001", "Kabel", "", "10"}});
    Form130 f;
    datenbank_wartezeit_setzen(300);
    Datenbank andere = Datenbank::oeffnen(Artikeldatenbank.pfad());
    datenbank_wartezeit_setzen(10000);
    Recordset dort = andere.recordset(QStringLiteral("Artikel"));
    const auto dort_speichern = [&dort] {
        return zeile_speichern(dort, true,
                               [](Recordset& r) { r.setzen(QStringLiteral("kurztext"), QStringLiteral("neu2")); });
    };
    int dazwischen = 0;
    datenbankbeobachter_setzen([&](const Datenbankvorgang& v) {
        if (v.art != QLatin1String("einfuegen") || dazwischen != 0) return;
        dazwischen = -1;  // the other program's own store comes here too
        const Zeilenergebnis d = dort_speichern();
        dazwischen = d.gespeichert ? 1 : d.nummer;
    });
    knopf(f, "Command3D4")->click();
    tippen(f.text1(0), QStringLiteral("NEU2"));
    knopf(f, "neu")->click();
    datenbankbeobachter_setzen({});
    EXPECT_EQ(dazwischen, DB_GESPERRT);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(Artikeldatenbank.anzahl(Abfrage{QStringLiteral("Artikel"), {schluessel_ist(QStringLiteral("NEU2"))}, {}}),
              1);
    EXPECT_FALSE(grundlage::eintrag_speichern(dort, true, QStringLiteral("kurztext"), QStringLiteral("neu2"),
                                              dort_speichern, nullptr));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, schluessel_doppelt_frage(QStringLiteral("neu2")));
    EXPECT_EQ(Artikeldatenbank.anzahl(Abfrage{QStringLiteral("Artikel"), {schluessel_ist(QStringLiteral("NEU2"))}, {}}),
              1);
}

// Another program holds the article table: "Hinzufüg." and "Ändern" wait for it with the
// hourglass and the note of the wait in the status line, both from the store's first moment
// and seen while it waits; let go, the store goes through, and the pointer and the status line
// are as before.
TEST_P(Form130_Test, DasWartenAufEineSperreZeigtSanduhrUndHinweis) {
    anlegen({{"K001", "Kabel", "", "10"}});
    Form130 f;
    const QString programm = Programmname + QLatin1Char(' ') + Programmversion;
    for (const char* befehl : {"Command3D3", "neu"}) {
        SCOPED_TRACE(befehl);
        const bool neu = QLatin1String(befehl) == QLatin1String("neu");
        if (neu) {
            knopf(f, "Command3D4")->click();
            tippen(f.text1(0), QStringLiteral("NEU1"));
        }
        tippen(f.text1(13), QStringLiteral("Dose"));
        statuszeile_setzen(QString(), QString());
        Anzeigeaufnahme anzeige;
        Fremdsperre sperre(Artikeldatenbank.pfad(), QStringLiteral("Artikel"));
        int zeiger = -1;
        QString status;
        EXPECT_TRUE(beim_sperrwarten(
            Artikeldatenbank.pfad(), QStringLiteral("Artikel"), [&] { knopf(f, befehl)->click(); },
            [&] {
                zeiger = anzeige.zeiger();
                status = anzeige.status();
                sperre.freigeben();
            }));
        EXPECT_EQ(zeiger, ZEIGER_SANDUHR);
        EXPECT_EQ(status, sperrwartetext());
        EXPECT_EQ(status, QStringLiteral("Es wird gespeichert ... Hält ein anderes Programm die Daten gesperrt, wird "
                                         "bis zu 10 Sekunden auf die Freigabe gewartet."));
        const QStringList verlauf = anzeige.verlauf();
        ASSERT_GE(verlauf.size(), 4) << verlauf.join('|').toStdString();
        EXPECT_EQ(verlauf.mid(0, 2), (QStringList{QStringLiteral("Zeiger 11"), QStringLiteral("Status ") + status}));
        EXPECT_EQ(verlauf.mid(2, 2), (QStringList{QStringLiteral("Zeiger 0"), QStringLiteral("Status ") + programm}));
        EXPECT_EQ(anzeige.zeiger(), ZEIGER_STANDARD);
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        const QString schluessel = neu ? QStringLiteral("NEU1") : QStringLiteral("K001");
        EXPECT_EQ(trimmen(gespeichert(schluessel).text(QStringLiteral("ersatz2"))), neu ? "Dose" : "KabelDose");
    }
    EXPECT_EQ(Artikeldatenbank.anzahl(Abfrage{QStringLiteral("Artikel"), {}, {}}), 2);
}

// After the wait another program's lock is refused as before: the message says the database
// is locked, nothing is stored, and the hourglass and the note go before the message shows.
TEST_P(Form130_Test, NachDemWartenAufEineSperreWirdNichtsGespeichert) {
    anlegen({{"K001", "Kabel", "", "10"}});
    // A shorter wait than the ten seconds: the outcome is what counts here.
    artikeldatenbank_schliessen();
    datenbank_wartezeit_setzen(1000);
    ASSERT_TRUE(artikeldatenbank_bereitstellen());
    {
        Form130 f;
        knopf(f, "Command3D4")->click();
        tippen(f.text1(0), QStringLiteral("NEU1"));
        statuszeile_setzen(QString(), QString());
        Anzeigeaufnahme anzeige;
        Fremdsperre sperre(Artikeldatenbank.pfad(), QStringLiteral("Artikel"));
        QStringList bis_zur_meldung;
        meldungsanzeige_setzen([&](const QString& text, int, const QString&) {
            bis_zur_meldung = anzeige.verlauf();
            bis_zur_meldung << text;
            return ANTWORT_OK;
        });
        knopf(f, "neu")->click();
        meldungsanzeige_setzen({});
        ASSERT_GE(bis_zur_meldung.size(), 5) << bis_zur_meldung.join('|').toStdString();
        EXPECT_EQ(bis_zur_meldung.mid(0, 4),
                  (QStringList{QStringLiteral("Zeiger 11"), QStringLiteral("Status ") + sperrwartetext(),
                               QStringLiteral("Zeiger 0"),
                               QStringLiteral("Status ") + Programmname + QLatin1Char(' ') + Programmversion}));
        EXPECT_TRUE(bis_zur_meldung.last().contains(QStringLiteral("gesperrt")))
            << bis_zur_meldung.last().toStdString();
        EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("NEU1"));
    }
    datenbank_wartezeit_setzen(10000);
    EXPECT_EQ(Artikeldatenbank.anzahl(Abfrage{QStringLiteral("Artikel"), {schluessel_ist(QStringLiteral("NEU1"))}, {}}),
              0);
    EXPECT_EQ(Artikeldatenbank.anzahl(Abfrage{QStringLiteral("Artikel"), {}, {}}), 1);
}

TEST_P(Form130_Test, UebergabeSetztDenMerkerUndAbbrechenLoeschtIhn) {
    anlegen({{"A", "Kabel", "grau", "250"}});
    Form130 f;
    f.Combo8->setEditText(QStringLiteral("100"));
    f.show();
    knopf(f, "Befehl8_130")->click();
    EXPECT_TRUE(Uebergabemerker);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Material")), QStringLiteral("2.5"));
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Bezeichnung2")), QStringLiteral("grau"));
    f.show();
    tippen(f.text1(13), QStringLiteral("neu"));
    knopf(f, "Command3D1")->click();
    EXPECT_FALSE(Uebergabemerker);
    EXPECT_FALSE(f.isVisible());
    // The edit is discarded.
    EXPECT_EQ(feld(f, "Text1(13)"), QStringLiteral("Kabel"));
}

// A hand-over that cannot be written is reported and does not count: the window stays.
TEST_P(Form130_Test, EineMisslungeneUebergabeZaehltNicht) {
    anlegen({{"A"}});
    ASSERT_TRUE(QDir().mkpath(windowsordner() + QStringLiteral("Kurztext.txt/x")));
    Form130 f;
    f.show();
    Uebergabemerker = true;
    knopf(f, "Befehl8_130")->click();
    EXPECT_FALSE(Uebergabemerker);
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("Kurztext.txt")));
}

TEST_P(Form130_Test, EinPickOhneUebergabeLiefertNichts) {
    anlegen({{"A"}});
    artikelfenster_installieren();
    Uebergabemerker = true;  // left over from an earlier pick
    // Closed through its title bar, then by Esc: both without a hand-over.
    sobald_gezeigt([](Form130* f) { f->close(); });
    EXPECT_TRUE(artikeldatenbank_oeffnen(-1, -1));
    EXPECT_FALSE(Uebergabemerker);
    sobald_gezeigt([](Form130* f) { taste(f, Qt::Key_Escape); });
    EXPECT_TRUE(artikeldatenbank_oeffnen(-1, -1));
    EXPECT_FALSE(Uebergabemerker);
    sobald_gezeigt([](Form130* f) { f->findChild<QPushButton*>(QStringLiteral("Befehl8_130"))->click(); });
    EXPECT_TRUE(artikeldatenbank_oeffnen(-1, -1));
    EXPECT_TRUE(Uebergabemerker);
    artikelfenster_entladen();
    EXPECT_EQ(artikelfenster(), nullptr);
}

// The supplier's box takes the 40 characters its column stores: a longer key handed over
// keeps its beginning, as a typed one does, and the box says that the rest was not taken.
TEST_P(Form130_Test, DerLieferantKommtNurAusEinerUebergebenenAdresse) {
    anlegen({{"A"}});
    Adressen_Pfad = datenordner();
    Dateinamen.Adressen = QStringLiteral("ADRESSEN");
    bool uebergeben = false;
    QString schluessel = QStringLiteral("LIEF9");
    Adressenfenster.adressbuch_zeigen = [&uebergeben, &schluessel](bool) {
        QStringList werte(adressuebergabe_schluessel().size());
        werte[0] = schluessel;
        if (uebergeben) adressuebergabe_schreiben(werte);
        return uebergeben;
    };
    Form130 f;
    f.show();
    QApplication::processEvents();
    QLineEdit* lieferant = f.text1(11);
    ASSERT_EQ(lieferant->maxLength(), 40);
    lieferant->setText(QStringLiteral("ALT"));
    knopf(f, "Command9")->click();
    EXPECT_EQ(feld(f, "Text1(11)"), QStringLiteral("ALT"));
    uebergeben = true;
    const QString anfang = QStringLiteral("GROSSHANDEL-MUELLER-UND-SOEHNE-ELEKTRO-1");
    ASSERT_EQ(anfang.size(), 40);
    schluessel = anfang + QStringLiteral("-NORD");
    knopf(f, "Command9")->click();
    EXPECT_EQ(lieferant->text(), anfang);
    QLabel* hinweis = laengenhinweis_pruefen(&f, lieferant, 40);
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->text().contains(QStringLiteral("nicht übernommen")));
    // A key that fits is taken whole, and the note goes.
    schluessel = QStringLiteral("LIEF9");
    knopf(f, "Command9")->click();
    EXPECT_EQ(feld(f, "Text1(11)"), QStringLiteral("LIEF9"));
    EXPECT_EQ(grundlage::laengenhinweis(lieferant), nullptr);
    EXPECT_TRUE(f.geaendert);
    Adressenfenster.adressbuch_zeigen = {};
    adressdaten_entladen();
}

// Each supplier row hands the article over with its own supplier, value and factor, and
// the caller sees a hand-over; the fifth row is hidden with its button.
TEST_P(Form130_Test, DieLieferantenzeileUebergibtMitIhremLieferanten) {
    anlegen({{"A", "Kabel", "grau", "250"}});
    aendern(QStringLiteral("A"), {{"lieferant", "HAUPT"},
                                  {"ersatz1", "4711"},
                                  {"f_material", "1.2"},
                                  {"Lieferant3_Name", "DRITTER"},
                                  {"material3", "180"},
                                  {"Rabatt3", "1.1"}});
    Form130 f;
    f.Combo8->setEditText(QStringLiteral("100"));
    f.text1(31)->setText(QStringLiteral("L-3"));
    EXPECT_TRUE(f.findChild<QPushButton*>(QStringLiteral("SSCommand7"))->isHidden());
    for (int zeile = 1; zeile <= 4; ++zeile)
        EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("SSCommand%1").arg(zeile + 2))->isHidden()) << zeile;
    f.show();
    knopf(f, "SSCommand5")->click();
    EXPECT_TRUE(Uebergabemerker);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Lieferant")), QStringLiteral("DRITTER"));
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Lieferanten_Nr")), QStringLiteral("L-3"));
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Material")), QStringLiteral("1.8"));
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Material_GK")), QStringLiteral("1.1"));
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Bezeichnung1")), QStringLiteral("Kabel"));
    // Row 1 shows the main supplier with its number.
    f.show();
    knopf(f, "SSCommand3")->click();
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Lieferant")), QStringLiteral("HAUPT"));
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Lieferanten_Nr")), QStringLiteral("4711"));
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Material")), QStringLiteral("2.5"));
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Material_GK")), QStringLiteral("1.2"));
}

// The right mouse button on "A" shows the supplier's address and hides it again; a key of
// no address says so, and a new supplier hides the panel.
TEST_P(Form130_Test, DieRechteMaustasteAufAZeigtDieLieferantenadresse) {
    anlegen({{"A"}});
    aendern(QStringLiteral("A"), {{"lieferant", "LIEF'1"}});
    Adressen_Pfad = datenordner();
    Dateinamen.Adressen = QStringLiteral("ADRESSEN");
    ASSERT_TRUE(adressdatenbank_bereitstellen());
    {
        Recordset a = Adressdatenbank.recordset(QStringLiteral("NEXARO"));
        a.neu();
        const QList<QPair<const char*, const char*>> werte = {
            {"schluessel", "lief'1"},  {"nachname", "Müller KG  "}, {"vorname", "Sanitär"},
            {"straße", "Hauptstr. 1"}, {"plz1", "12345"},           {"ort1", "Musterstadt"},
            {"telefon", "0123 456"},   {"telefax", "0123 457"},     {"kundennr", "K-77"}};
        for (const auto& [feld, wert] : werte) a.setzen(QString::fromUtf8(feld), QString::fromUtf8(wert));
        a.speichern();
    }
    meldungen_.leeren();
    Form130 f;
    QWidget* a_knopf = knopf(f, "Command9");
    const auto rechtsklick = [a_knopf] {
        QMouseEvent loslassen(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::NoButton,
                              Qt::NoModifier);
        QApplication::sendEvent(a_knopf, &loslassen);
    };
    const auto zeilen = [&f] {
        QStringList z;
        for (const char* n : {"Label6", "Label7", "Label56", "Label57", "Label58", "Label59"})
            z << f.findChild<QLabel*>(QString::fromLatin1(n))->text();
        return z;
    };
    QWidget* panel = f.findChild<QWidget*>(QStringLiteral("SSPanel2"));
    ASSERT_TRUE(panel->isHidden());
    rechtsklick();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(zeilen(), (QStringList{"Müller KG Sanitär", "Hauptstr. 1", "12345 Musterstadt", "0123 456", "0123 457",
                                     "KD:K-77"}));
    rechtsklick();
    EXPECT_TRUE(panel->isHidden());
    rechtsklick();
    f.text1(11)->setText(QStringLiteral("LIEF2"));
    EXPECT_TRUE(panel->isHidden());
    rechtsklick();
    EXPECT_EQ(zeilen().at(0), QStringLiteral("Keine Adresse zu diesem Schlüssel"));
    EXPECT_EQ(zeilen().mid(1), QStringList(5));
    rechtsklick();
    f.text1(11)->clear();
    rechtsklick();
    EXPECT_EQ(zeilen(), QStringList(6));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    adressdaten_entladen();
}

// "Ändern" and "Löschen" act only on the article the inputs show: after "Neu" a typed new
// article is refused by "Ändern" and kept, and "Löschen" deletes nothing.
TEST_P(Form130_Test, NurEinGezeigterArtikelWirdGeaendertOderGeloescht) {
    anlegen({{"A", "alt"}, {"B"}});
    Form130 f;
    knopf(f, "Command3D4")->click();
    tippen(f.text1(0), QStringLiteral("NEU"));
    tippen(f.text1(13), QStringLiteral("neuer Artikel"));
    knopf(f, "Command3D3")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("NEU"));
    EXPECT_EQ(feld(f, "Text1(13)"), QStringLiteral("neuer Artikel"));
    EXPECT_EQ(trimmen(gespeichert(QStringLiteral("A")).text(QStringLiteral("ersatz2"))), QStringLiteral("alt"));
    EXPECT_EQ(f.anzahl(), 2);
    // "Hinzufüg." stores it as a new article; then "Ändern" with a newly typed one is refused too.
    knopf(f, "neu")->click();
    EXPECT_EQ(f.anzahl(), 3);
    tippen(f.text1(0), QStringLiteral("NOCH"));
    knopf(f, "Command3D3")->click();
    EXPECT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(f.anzahl(), 3);
    EXPECT_EQ(trimmen(gespeichert(QStringLiteral("NEU")).text(QStringLiteral("ersatz2"))),
              QStringLiteral("neuer Artikel"));
    knopf(f, "Command3D4")->click();
    knopf(f, "löschen")->click();
    EXPECT_EQ(meldungen_.meldungen().size(), 2);  // no question: nothing to delete
    EXPECT_EQ(f.anzahl(), 3);
    EXPECT_FALSE(feld(f, "Text1(0)").isEmpty());
}

// "Neu" after an article was shown: every input starts as the window was loaded (the price
// unit "1", the first quantity unit), and the new article stores only what was typed; no
// text, price, discount, mark or catalogue value of the article shown before goes with it.
TEST_P(Form130_Test, NeuNachEinemGezeigtenArtikelSpeichertNurDasGetippte) {
    anlegen({{"SW100", "Schalter", "für alle Einsätze der Serie reinweiß", "8.5"}});
    aendern(QStringLiteral("SW100"), {{"B_Preis", "12.50"},
                                      {"B_Rabattsatz", "10"},
                                      {"Liste", -1},
                                      {"langtext", "Serie reinweiß"},
                                      {"lieferant", "GROSS"},
                                      {"ersatz1", "L-77"},
                                      {"A_EAN", "4011234567890"},
                                      {"B_Matchcode", "SCHALT"},
                                      {"B_Gewicht", 3},
                                      {"B_Preiseinheit", 2},
                                      {"B_ME", "m"},
                                      {"datum", 46000}});
    Form130 f;
    f.show();
    ASSERT_EQ(feld(f, "Text1(34)"), QStringLiteral("für alle Einsätze der Serie reinweiß"));
    ASSERT_EQ(feld(f, "Text1(60)"), QStringLiteral("12.50"));
    ASSERT_TRUE(f.SSCheck1->isChecked());
    ASSERT_EQ(f.Combo8->currentText(), QStringLiteral("100"));
    ASSERT_FALSE(f.Panel3D1->text().isEmpty());
    QTest::keyClick(f.text1(0), Qt::Key_F5);
    for (int i = 0; i <= 65; ++i) EXPECT_TRUE(f.text1(i)->text().isEmpty()) << i;
    EXPECT_TRUE(f.Text2->toPlainText().isEmpty());
    EXPECT_FALSE(f.SSCheck1->isChecked());
    EXPECT_EQ(f.Combo8->currentText(), QStringLiteral("1"));
    EXPECT_EQ(f.Combo7->currentIndex(), 0);
    EXPECT_TRUE(f.Panel3D1->text().isEmpty());
    EXPECT_EQ(trimmen(f.Text4->text()), QStringLiteral("0.00"));
    EXPECT_FALSE(f.geaendert);
    tippen(f.text1(0), QStringLiteral("NEU1"));
    tippen(f.text1(13), QStringLiteral("Neuer Schalter"));
    knopf(f, "neu")->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    ASSERT_EQ(f.anzahl(), 2);
    Recordset r = gespeichert(QStringLiteral("NEU1"));
    EXPECT_EQ(trimmen(r.text(QStringLiteral("ersatz2"))), QStringLiteral("Neuer Schalter"));
    for (const char* leer : {"A_Bezeichnung2", "B_Preis", "B_Rabattsatz", "langtext", "lieferant", "ersatz1", "A_EAN",
                             "B_Matchcode", "material"})
        EXPECT_TRUE(trimmen(r.text(QString::fromUtf8(leer))).isEmpty()) << leer;
    EXPECT_EQ(r.zahl(QStringLiteral("Liste")), 0);
    EXPECT_EQ(r.zahl(QStringLiteral("B_Gewicht")), 0);
    EXPECT_EQ(r.zahl(QStringLiteral("B_Preiseinheit")), 0);
    EXPECT_EQ(trimmen(r.text(QStringLiteral("B_ME"))), f.Combo7->itemText(0));
    // The article shown before is as it was.
    Recordset alt = gespeichert(QStringLiteral("SW100"));
    EXPECT_EQ(trimmen(alt.text(QStringLiteral("A_Bezeichnung2"))),
              QStringLiteral("für alle Einsätze der Serie reinweiß"));
    EXPECT_EQ(alt.zahl(QStringLiteral("B_Preiseinheit")), 2);
}

// "Hinzufüg." empties the inputs for the next article, over a short list and over a long one
// (more than 20 keys), whether an article of it was chosen before or the first one is shown:
// no key, text or value of a stored article comes back into them, none is chosen in the list,
// and the list keeps the chosen entry in sight. The next article typed is stored as typed.
TEST_P(Form130_Test, HinzufuegenLeertDieEingabenFuerDenNaechstenArtikel) {
    struct Fall {
        int artikel;       // stored before
        const char* wahl;  // clicked in the list first; none: the first article is shown
    };
    for (const Fall& fall : {Fall{3, nullptr}, Fall{25, nullptr}, Fall{25, "K12"}, Fall{25, "K24"}}) {
        SCOPED_TRACE(testing::Message() << fall.artikel << " " << (fall.wahl ? fall.wahl : "-"));
        Recordset alle = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        while (!alle.eof()) {
            alle.loeschen(alle.zeilenbild());
            alle.naechster();
        }
        QList<QStringList> z;
        for (int i = 0; i < fall.artikel; ++i)
            z << QStringList{QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Text %1").arg(i),
                             QStringLiteral("Zeile %1").arg(i), QStringLiteral("%1.5").arg(i + 1)};
        anlegen(z);
        Form130 f;
        f.resize(900, 600);
        f.show();
        QApplication::processEvents();
        if (fall.wahl) waehlen(f, QString::fromLatin1(fall.wahl));
        ASSERT_FALSE(feld(f, "Text1(0)").isEmpty());
        const QStringList neu = {QStringLiteral("NEU1"), QStringLiteral("NEU2")};
        for (const QString& schluessel : neu) {
            SCOPED_TRACE(schluessel.toStdString());
            knopf(f, "Command3D4")->click();
            tippen(f.text1(0), schluessel);
            tippen(f.text1(13), QStringLiteral("Artikel ") + schluessel);
            tippen(f.text1(1), QStringLiteral("2"));
            knopf(f, "neu")->click();
            EXPECT_TRUE(meldungen_.meldungen().isEmpty());
            for (int i = 0; i <= 33; ++i) EXPECT_TRUE(f.text1(i)->text().isEmpty()) << i;
            EXPECT_TRUE(f.Text2->toPlainText().isEmpty());
            EXPECT_TRUE(f.eingabe_leer);
            EXPECT_FALSE(f.geaendert);
            EXPECT_EQ(gewaehlt(f), QString());
            if (fall.wahl) {
                const auto eintrag = f.List1->findItems(QString::fromLatin1(fall.wahl), Qt::MatchExactly);
                ASSERT_EQ(eintrag.size(), 1);
                EXPECT_TRUE(f.List1->viewport()->rect().intersects(f.List1->visualItemRect(eintrag.first())));
            }
            Recordset r = gespeichert(schluessel);
            EXPECT_EQ(trimmen(r.text(QStringLiteral("ersatz2"))), QStringLiteral("Artikel ") + schluessel);
            EXPECT_EQ(trimmen(r.text(QStringLiteral("material"))), QStringLiteral("2"));
        }
        EXPECT_EQ(f.anzahl(), fall.artikel + 2);
        EXPECT_EQ(f.List1->count(), fall.artikel + 2);
    }
}

// A stored long text longer than the typing limit is shown and stored whole; typing stops
// at the limit.
TEST_P(Form130_Test, EinLangerLangtextBleibtGanz) {
    anlegen({{"A"}, {"B"}});
    aendern(QStringLiteral("A"), {{"langtext", QString(3000, QLatin1Char('x'))}});
    aendern(QStringLiteral("B"), {{"langtext", QString(2398, QLatin1Char('y'))}});
    Form130 f;
    EXPECT_EQ(f.Text2->toPlainText().size(), 3000);
    tippen(f.text1(13), QStringLiteral("z"));
    knopf(f, "Command3D3")->click();
    EXPECT_EQ(gespeichert(QStringLiteral("A")).text(QStringLiteral("langtext")).size(), 3000);
    blaetterknopf(f, ">>")->click();
    f.Text2->moveCursor(QTextCursor::End);
    tippen(f.Text2, QStringLiteral("abc"));
    EXPECT_EQ(f.Text2->toPlainText(), QString(2398, QLatin1Char('y')) + QStringLiteral("ab"));
}

// Amounts shown rounded keep their stored decimals unless they are changed; a changed one
// is stored as typed.
TEST_P(Form130_Test, GerundetGezeigteBetraegeBehaltenIhreStellen) {
    anlegen({{"A", "alt", "", "12.345"}});
    aendern(QStringLiteral("A"), {{"f_material", "1.23456"}, {"lohn", "7.125"}});
    Form130 f;
    EXPECT_EQ(feld(f, "Text1(1)"), QStringLiteral("12.35"));
    tippen(f.text1(13), QStringLiteral("X"));
    knopf(f, "Command3D3")->click();
    Recordset r = gespeichert(QStringLiteral("A"));
    EXPECT_EQ(trimmen(r.text(QStringLiteral("material"))), QStringLiteral("12.345"));
    EXPECT_EQ(trimmen(r.text(QStringLiteral("f_material"))), QStringLiteral("1.23456"));
    EXPECT_EQ(trimmen(r.text(QStringLiteral("lohn"))), QStringLiteral("7.125"));
    EXPECT_EQ(trimmen(r.text(QStringLiteral("ersatz2"))), QStringLiteral("altX"));
    blaetterknopf(f, "<<")->click();
    f.text1(9)->setFocus();
    f.text1(9)->selectAll();
    tippen(f.text1(9), QStringLiteral("8"));
    knopf(f, "Command3D3")->click();
    Recordset neu = gespeichert(QStringLiteral("A"));
    EXPECT_EQ(trimmen(neu.text(QStringLiteral("lohn"))), QStringLiteral("8"));
    EXPECT_EQ(trimmen(neu.text(QStringLiteral("material"))), QStringLiteral("12.345"));
}

// Every number input of the article window reads a text typed key by key as the same text
// pasted, and says in words in the window why it holds no number. Stored, the material price is
// the number it read, in the plain form its column keeps, and comes back as that number; a text
// that is no number is refused in words and nothing is stored.
TEST_P(Form130_Test, ZahlenfelderSpeichernDieGeleseneZahl) {
    anlegen({{"A", "alt", "", "10"}});
    auto fenster = std::make_unique<Form130>();
    fenster->show();
    zahlboxen_ohne_zeichengrenze(fenster.get());
    const auto hinweis = [&fenster] {
        const auto* l = fenster->findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
        return l && l->isVisible() ? l->text() : QString();
    };
    Form130& f = *fenster;
    std::vector<int> felder;
    for (int i = 1; i <= 10; ++i) felder.push_back(i);
    for (int i = 21; i <= 28; ++i) felder.push_back(i);
    felder.insert(felder.end(), {60, 61});
    for (const int i : felder)
        for (const Zahlfall& fall : zahlfaelle()) {
            SCOPED_TRACE(std::string("Text1(") + std::to_string(i) + "): \"" + fall.text + "\"");
            const QString text = QString::fromUtf8(fall.text);
            zahl_tippen(f.text1(i), text);
            const Zahlbefund b_getippt = grundlage::zahlbox_lesen(f.text1(i));
            const QString worte_getippt = grundlage::zahlbox_pruefen(f.text1(i)) ? QString() : hinweis();
            zahl_einfuegen(f.text1(i), text);
            const Zahlbefund b = grundlage::zahlbox_lesen(f.text1(i));
            const QString worte = grundlage::zahlbox_pruefen(f.text1(i)) ? QString() : hinweis();
            EXPECT_EQ(b.art, b_getippt.art);
            EXPECT_EQ(b.wert, b_getippt.wert);
            EXPECT_EQ(worte, worte_getippt);
            const std::optional<double> erwartet = zahlfall_erwartet(fall, 4, 99999999.99, true);
            EXPECT_EQ(b.art == Zahlbefund::Art::Zahl ? std::optional(b.wert) : std::nullopt, erwartet);
            EXPECT_EQ(worte.isEmpty(), erwartet.has_value()) << worte.toStdString();
        }
    // Stored from a window opened afresh.
    fenster = std::make_unique<Form130>();
    fenster->show();
    Form130& g = *fenster;
    for (const Zahlfall& fall : zahlfaelle())
        for (const Zahlweg weg : {Zahlweg::getippt, Zahlweg::eingefuegt}) {
            SCOPED_TRACE(std::string("\"") + fall.text + "\" " + zahlweg_name(weg));
            aendern(QStringLiteral("A"), {{"material", "10"}});
            blaetterknopf(g, "<<")->click();
            meldungen_.leeren();
            zahl_geben(g.text1(1), QString::fromUtf8(fall.text), weg);
            const QString gezeigt = g.text1(1)->text();
            knopf(g, "Command3D3")->click();
            const QString gespeichert_text = trimmen(gespeichert(QStringLiteral("A")).text(QStringLiteral("material")));
            const std::optional<double> erwartet = zahlfall_erwartet(fall, 4, 99999999.99, true);
            if (!erwartet) {
                EXPECT_FALSE(hinweis().isEmpty());
                EXPECT_EQ(g.text1(1)->text(), gezeigt);
                EXPECT_EQ(gespeichert_text, QStringLiteral("10"));
                continue;
            }
            EXPECT_TRUE(hinweis().isEmpty()) << hinweis().toStdString();
            EXPECT_EQ(zahl_lesen(gespeichert_text), *erwartet) << gespeichert_text.toStdString();
            EXPECT_FALSE(gespeichert_text.contains(QLatin1Char(','))) << gespeichert_text.toStdString();
            EXPECT_EQ(zahl_lesen(gezeigt), *erwartet) << gezeigt.toStdString();
        }
}

// The weight, the multiplier switch, the price mark and the three discount marks are whole
// numbers of integer columns: each case typed and pasted reads alike; a fraction, a text that
// is no number or a number the column cannot hold is refused in words beside its box and
// nothing is stored; a whole number is stored as it reads.
TEST_P(Form130_Test, GanzzahlfelderSpeichernNurGanzeZahlen) {
    anlegen({{"A", "alt", "", "10"}});
    Form130 f;
    f.show();
    const std::map<QString, const char*> spalten = {
        {QStringLiteral("Text1(43)"), "B_Gewicht"},       {QStringLiteral("Text1(46)"), "B_Schalter_Multiplikator"},
        {QStringLiteral("Combo9"), "B_Preiskennzeichen"}, {QStringLiteral("Text1(50)"), "B_Kennziffer"},
        {QStringLiteral("Text1(52)"), "B_Kennziffer2"},   {QStringLiteral("Text1(54)"), "B_Kennziffer3"}};
    constexpr int MARKE = 777;
    // The article shown afresh: the text an earlier case left is not stored.
    const auto frisch_zeigen = [&] {
        meldungen_.antworten({ANTWORT_NEIN});
        blaetterknopf(f, QStringLiteral("<<"))->click();
        meldungen_.antworten_verwerfen();
        meldungen_.leeren();
    };
    Zahlboxbefehl b;
    b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
        QList<QPair<const char*, QVariant>> werte;
        for (const auto& [box, spalte] : spalten) werte.append({spalte, MARKE});
        aendern(QStringLiteral("A"), werte);
        frisch_zeigen();
    };
    b.ausfuehren = [&](const Zahlbox&) { knopf(f, QStringLiteral("Command3D3"))->click(); };
    b.gespeichert = [&](const Zahlbox& box) -> std::optional<double> {
        const double wert = gespeichert(QStringLiteral("A")).zahl(QString::fromUtf8(spalten.at(box.name)));
        if (wert == MARKE) return std::nullopt;
        return wert;
    };
    std::vector<Zahlbox> boxen;
    for (const auto& [box, spalte] : spalten) boxen.push_back(ganzzahlbox(box, 0, 32767));
    zahlboxen_durchgehen(&f, boxen, b);
    // A stored whole number is shown as one, and the article stored unchanged keeps it.
    aendern(QStringLiteral("A"), {{"B_Schalter_Multiplikator", 3}, {"B_Preiskennzeichen", 1}});
    frisch_zeigen();
    EXPECT_EQ(feld(f, QStringLiteral("Text1(46)")), QStringLiteral("3"));
    EXPECT_EQ(feld(f, QStringLiteral("Combo9")), QStringLiteral("1"));
    zahl_tippen(f.text1(43), QStringLiteral("12"));
    knopf(f, QStringLiteral("Command3D3"))->click();
    const Recordset r = gespeichert(QStringLiteral("A"));
    EXPECT_EQ(r.zahl(QStringLiteral("B_Gewicht")), 12);
    EXPECT_EQ(r.zahl(QStringLiteral("B_Schalter_Multiplikator")), 3);
    EXPECT_EQ(r.zahl(QStringLiteral("B_Preiskennzeichen")), 1);
}

// The words of a number input that holds no number stand beside it over no other input, label
// or button of the article window.
TEST_P(Form130_Test, DieWorteEinerZahlDeckenNichts) {
    anlegen({{"A", "alt", "", "10"}});
    Form130 f;
    zahlhinweise_decken_nichts(&f, [&](QLineEdit*) { knopf(f, "Command3D3")->click(); });
    EXPECT_EQ(trimmen(gespeichert(QStringLiteral("A")).text(QStringLiteral("material"))), QStringLiteral("10"));
}

// "1.000,5" typed as the material price, stored and picked: the pick hands over 1000,5; "12a"
// is said in words and neither stored nor handed over.
TEST_P(Form130_Test, EinDeutscherPreisWirdGespeichertUndUebergeben) {
    anlegen({{"A", "alt", "", "10"}});
    Form130 f;
    f.show();
    zahl_tippen(f.text1(1), QStringLiteral("1.000,5"));
    knopf(f, "Command3D3")->click();
    EXPECT_EQ(trimmen(gespeichert(QStringLiteral("A")).text(QStringLiteral("material"))), QStringLiteral("1000.5"));
    knopf(f, "Befehl8_130")->click();
    EXPECT_TRUE(Uebergabemerker);
    EXPECT_EQ(zahl_lesen(warenuebergabe_lesen(QStringLiteral("Material"))), 1000.5);
    f.show();
    Uebergabemerker = false;
    zahl_tippen(f.text1(1), QStringLiteral("12a"));
    // The prices show nothing for a value that is no number.
    EXPECT_EQ(f.Text4->text().trimmed(), QString());
    knopf(f, "Command3D3")->click();
    const auto* l = f.findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->text(), keine_zahl_grund());
    EXPECT_EQ(trimmen(gespeichert(QStringLiteral("A")).text(QStringLiteral("material"))), QStringLiteral("1000.5"));
    knopf(f, "Befehl8_130")->click();
    EXPECT_FALSE(Uebergabemerker);
}

// "12a" in the gross price or in its discount: the material value computed from them shows
// nothing, nor do the prices; numbers in their place bring them back.
TEST_P(Form130_Test, KeinMaterialwertAusEinemAbgelehntenBruttopreis) {
    anlegen({{"A", "alt", "", "10"}});
    Form130 f;
    f.show();
    for (const int i : {60, 61}) {
        SCOPED_TRACE(i);
        zahl_tippen(f.text1(60), QStringLiteral("100"));
        zahl_tippen(f.text1(61), QStringLiteral("10"));
        ASSERT_EQ(zahl_lesen(f.text1(1)->text()), 90);
        ASSERT_FALSE(f.Text4->text().trimmed().isEmpty());
        zahl_tippen(f.text1(i), QStringLiteral("12a"));
        EXPECT_EQ(f.text1(1)->text(), QString());
        EXPECT_EQ(f.Text4->text().trimmed(), QString());
        zahl_tippen(f.text1(i), i == 60 ? QStringLiteral("100") : QStringLiteral("10"));
        EXPECT_EQ(zahl_lesen(f.text1(1)->text()), 90);
        EXPECT_FALSE(f.Text4->text().trimmed().isEmpty());
    }
}

// The long text keeps its line breaks (CR LF) through showing and storing.
TEST_P(Form130_Test, DerLangtextBehaeltSeineZeilenenden) {
    anlegen({{"A"}});
    aendern(QStringLiteral("A"), {{"langtext", "Zeile 1\r\nZeile 2\r\n\r\nZeile 4"}});
    Form130 f;
    tippen(f.text1(13), QStringLiteral("z"));
    knopf(f, "Command3D3")->click();
    EXPECT_EQ(gespeichert(QStringLiteral("A")).text(QStringLiteral("langtext")),
              QStringLiteral("Zeile 1\r\nZeile 2\r\n\r\nZeile 4"));
    // Typed lines end in CR LF as well.
    blaetterknopf(f, "<<")->click();
    f.Text2->moveCursor(QTextCursor::End);
    QKeyEvent eingabe(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(f.Text2, &eingabe);
    tippen(f.Text2, QStringLiteral("5"));
    knopf(f, "Command3D3")->click();
    EXPECT_EQ(gespeichert(QStringLiteral("A")).text(QStringLiteral("langtext")),
              QStringLiteral("Zeile 1\r\nZeile 2\r\n\r\nZeile 4\r\n5"));
    // "Zwisch-Abl." puts the key, a blank and the long text on the clipboard.
    blaetterknopf(f, "<<")->click();
    knopf(f, "Command3")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("A Zeile 1\r\nZeile 2\r\n\r\nZeile 4\r\n5\r\n"));
}

// The check box "Liste", the price unit and the text boxes of the other pages mark the
// article as changed, so that "Ändern" stores them.
TEST_P(Form130_Test, JedeEingabeMarktDenArtikelAlsGeaendert) {
    anlegen({{"A"}});
    Form130 f;
    f.SSCheck1->click();
    EXPECT_TRUE(f.geaendert);
    knopf(f, "Command3D3")->click();
    EXPECT_EQ(gespeichert(QStringLiteral("A")).zahl(QStringLiteral("Liste")), -1);
    blaetterknopf(f, "<<")->click();
    tippen(f.findChild<QLineEdit*>(QStringLiteral("Combo4")), QStringLiteral("AT"));
    EXPECT_TRUE(f.geaendert);
    knopf(f, "Command3D3")->click();
    EXPECT_EQ(trimmen(gespeichert(QStringLiteral("A")).text(QStringLiteral("B_Ursprungsland"))), QStringLiteral("AT"));
    blaetterknopf(f, "<<")->click();
    tippen(f.Combo8->lineEdit(), QStringLiteral("10"));
    EXPECT_TRUE(f.geaendert);
    knopf(f, "Command3D3")->click();
    EXPECT_EQ(gespeichert(QStringLiteral("A")).zahl(QStringLiteral("B_Preiseinheit")), 1);
}

// Values and factors typed key by key whose sales values add, as doubles, to a cent off from
// 10^13 (more than half a cent): the window shows each sales value and their sum as integers add them, the VK panels
// adding up to the sales price.
TEST_P(Form130_Test, DerVerkaufspreisIstDieSummeDerGezeigtenVerkaufswerte) {
    Form130 f;
    const char* werte[5] = {"92055379,85", "97680442,06", "89209232,82", "84602589,80", "99348415,16"};
    const int64_t wert_cent[5] = {9205537985, 9768044206, 8920923282, 8460258980, 9934841516};
    const int64_t faktoren[5] = {40718, 45828, 64941, 68892, 38994};
    int64_t summe = 0;
    for (int i = 0; i < 5; ++i) {
        for (const auto& [box, text] : {std::pair{f.text1(2 * i + 1), QString::fromLatin1(werte[i])},
                                        std::pair{f.text1(2 * i + 2), QString::number(faktoren[i])}}) {
            box->setFocus();
            box->selectAll();
            tippen(box, text);
        }
        const int64_t vk = wert_cent[i] * faktoren[i];
        summe += vk;
        EXPECT_EQ(f.zw_summe[i]->text(), QStringLiteral("%1,%2").arg(vk / 100).arg(vk % 100, 2, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(f.Text4->text(), QStringLiteral(" %1.%2").arg(summe / 100).arg(summe % 100, 2, 10, QLatin1Char('0')));
}

// Another program changes and adds articles in the same database while the window stays
// loaded: a pick, a search and the window shown again read the article as stored now, and
// the hand-over carries the new price.
TEST_P(Form130_Test, EinAnderesProgrammAendertDenArtikelUndDasFensterZeigtIhnNeu) {
    anlegen({{"A", "Rahmen", "", "2.07"}, {"B", "Dose", "", "1"}});
    aendern(QStringLiteral("A"), {{"f_material", "1.3"}});
    Datenbank andere = Datenbank::oeffnen(Artikeldatenbank.pfad());
    const auto faktor_setzen = [&andere](const QString& faktor) {
        Recordset r = andere.recordset(QStringLiteral("Artikel"));
        ASSERT_TRUE(r.finde_erste({schluessel_ist(QStringLiteral("A"))}));
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("f_material"), faktor);
        r.speichern();
    };
    Form130 f;
    f.show();
    waehlen(f, QStringLiteral("A"));
    EXPECT_EQ(feld(f, "Text1(2)"), QStringLiteral("1.3000"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral(" 2.69"));
    // A pick.
    faktor_setzen(QStringLiteral("1.5"));
    waehlen(f, QStringLiteral("B"));
    waehlen(f, QStringLiteral("A"));
    EXPECT_EQ(feld(f, "Text1(2)"), QStringLiteral("1.5000"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral(" 3.11"));
    // A search, and the article it finds.
    faktor_setzen(QStringLiteral("1.6"));
    suchen(f, 0, QStringLiteral("A"));
    EXPECT_EQ(liste(f), QStringList{QStringLiteral("A")});
    waehlen(f, QStringLiteral("A"));
    EXPECT_EQ(feld(f, "Text1(2)"), QStringLiteral("1.6000"));
    // The window shown again, without a click: the list with its search and the article
    // shown read anew; an article added meanwhile is found and picked.
    knopf(f, "Suchknopf(8)")->click();
    knopf(f, "Command3D1")->click();
    EXPECT_FALSE(f.isVisible());
    faktor_setzen(QStringLiteral("1.5"));
    {
        Recordset r = andere.recordset(QStringLiteral("Artikel"));
        r.neu();
        r.setzen(QStringLiteral("kurztext"), QStringLiteral("C"));
        r.setzen(QStringLiteral("material"), QStringLiteral("4"));
        r.speichern();
    }
    f.show();
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("A"));
    EXPECT_EQ(feld(f, "Text1(2)"), QStringLiteral("1.5000"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral(" 3.11"));
    EXPECT_EQ(f.List1->currentItem() ? f.List1->currentItem()->text() : QString(), QStringLiteral("A"));
    EXPECT_EQ(liste(f), (QStringList{"A", "B", "C"}));
    waehlen(f, QStringLiteral("C"));
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("C"));
    EXPECT_EQ(feld(f, "Text1(1)"), QStringLiteral("4.00"));
    // Inputs typed and not stored stay when the window is shown again.
    waehlen(f, QStringLiteral("A"));
    f.hide();
    faktor_setzen(QStringLiteral("1.7"));
    f.Combo8->setEditText(QStringLiteral("10"));
    f.show();
    EXPECT_EQ(feld(f, "Text1(2)"), QStringLiteral("1.5000"));
    EXPECT_EQ(f.Combo8->currentText(), QStringLiteral("10"));
    // "Abbrechen" gives them up: the next showing and its hand-over carry the article as
    // stored now.
    knopf(f, "Command3D1")->click();
    f.show();
    EXPECT_EQ(feld(f, "Text1(2)"), QStringLiteral("1.7000"));
    EXPECT_NE(f.Combo8->currentText(), QStringLiteral("10"));
    knopf(f, "Befehl8_130")->click();
    EXPECT_TRUE(Uebergabemerker);
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Material")), QStringLiteral("2.07"));
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Material_GK")), QStringLiteral("1.7"));
}

// "Ablage" compares the shown article with the stored one first: a price another program
// stored meanwhile, with nothing typed, is shown and handed over as stored, by the bar's
// button and by a supplier row's; a price the user typed is handed over as typed, and the
// window shown again keeps it.
TEST_P(Form130_Test, AblageUebergibtDenGespeichertenPreisAusserEinemGetippten) {
    anlegen({{"K001", "Kabel", "", "10"}, {"K002", "Dose", "", "1"}});
    Form130 f;
    f.show();
    ASSERT_EQ(feld(f, "Text1(0)"), QStringLiteral("K001"));
    ASSERT_EQ(feld(f, "Text1(1)"), QStringLiteral("10.00"));
    anderes_programm(QStringLiteral("K001"), "material", QStringLiteral("77.5"));
    knopf(f, "Befehl8_130")->click();
    EXPECT_TRUE(Uebergabemerker);
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Material")), QStringLiteral("77.5"));
    EXPECT_EQ(feld(f, "Text1(1)"), QStringLiteral("77.50"));
    f.show();
    anderes_programm(QStringLiteral("K001"), "material", QStringLiteral("78"));
    knopf(f, "SSCommand3")->click();
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Material")), QStringLiteral("78"));
    // Typed: handed over as shown, and kept when the window is shown again.
    f.show();
    anderes_programm(QStringLiteral("K001"), "material", QStringLiteral("80"));
    f.text1(1)->selectAll();
    tippen(f.text1(1), QStringLiteral("12"));
    f.hide();
    f.show();
    EXPECT_EQ(feld(f, "Text1(1)"), QStringLiteral("12"));
    knopf(f, "Befehl8_130")->click();
    EXPECT_TRUE(Uebergabemerker);
    EXPECT_EQ(warenuebergabe_lesen(QStringLiteral("Material")), QStringLiteral("12"));
    EXPECT_EQ(feld(f, "Text1(1)"), QStringLiteral("12"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// Shown again after another program deleted the shown article: the window says so once and
// shows the next article (the one before when the last went), the list without it; a
// hand-over of a deleted article hands over nothing.
TEST_P(Form130_Test, EinGeloeschterArtikelWirdEinmalGesagtUndDerNaechsteGezeigt) {
    anlegen({{"K001", "", "", "1"}, {"K002", "", "", "2"}, {"K003", "", "", "3"}});
    const QString gesagt =
        QStringLiteral("Der angezeigte Datensatz wurde inzwischen von einem anderen Programm gelöscht.");
    Form130 f;
    f.show();
    waehlen(f, QStringLiteral("K002"));
    anderes_programm(QStringLiteral("K002"));
    f.hide();
    f.show();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().first().text, gesagt);
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("K003"));
    EXPECT_EQ(liste(f), (QStringList{"K001", "K003"}));
    EXPECT_EQ(gewaehlt(f), QStringLiteral("K003"));
    f.hide();
    f.show();
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("K003"));
    // The last article deleted, then "Ablage": nothing handed over, the one before shown.
    anderes_programm(QStringLiteral("K003"));
    Uebergabemerker = false;
    knopf(f, "Befehl8_130")->click();
    EXPECT_FALSE(Uebergabemerker);
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen().last().text, gesagt);
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("K001"));
    // None left: the inputs are empty for a new article.
    anderes_programm(QStringLiteral("K001"));
    EXPECT_EQ(f.auffrischen(), grundlage::Zeilenstand::Geloescht);
    EXPECT_EQ(feld(f, "Text1(0)"), QString());
    EXPECT_TRUE(liste(f).isEmpty());
}

// An article that cannot be read just now (the database gone for a moment) stays shown as it
// was, the status line saying why; nothing is said in a box and nothing emptied.
TEST_P(Form130_Test, EinGeradeNichtLesbarerArtikelBleibtGezeigt) {
    anlegen({{"K001", "Kabel", "", "10"}, {"K002", "", "", "2"}});
    QStringList status;
    statuszeile_aufzeichnen(status);
    Form130 f;
    f.show();
    f.hide();
    datenbanken_schliessen();
    f.show();
    hauptfensterzugang_setzen({});
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("K001"));
    EXPECT_EQ(feld(f, "Text1(1)"), QStringLiteral("10.00"));
    EXPECT_EQ(feld(f, "Text1(13)"), QStringLiteral("Kabel"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    ASSERT_FALSE(status.isEmpty());
    EXPECT_TRUE(status.last().startsWith(QStringLiteral("Der angezeigte Datensatz konnte nicht neu gelesen werden: ")))
        << status.last().toStdString();
}

// The program's connection to the server ended while the window shows an article: shown again,
// the window opens the connection anew (the main window's status line says so, painted while
// it waits) and shows the article as another program stored it meanwhile. Ended again while a price is typed into it:
// the typed price stays, and "Ändern" stores it on the connection opened anew.
TEST_P(Form130_Test, NachVerlorenerSerververbindungNeuGelesenUndDasGetippteBleibt) {
    if (!auf_server()) GTEST_SKIP() << "betrifft nur den Datenbankserver";
    anlegen({{"K001", "Kabel", "", "10"}, {"K002", "Dose", "", "1"}});
    aendern(QStringLiteral("K001"), {{"f_material", "1.3"}});
    const QString hinweis =
        QStringLiteral(
            "Die Verbindung zum Datenbankserver %1 ist unterbrochen und wird neu aufgebaut, bitte warten ...")
            .arg(testserver()->server);
    // The main window's status-text panel, with every text it painted.
    struct Statusfeld : QLabel {
        QStringList gemalt;
        void paintEvent(QPaintEvent* e) override {
            gemalt << text();
            QLabel::paintEvent(e);
        }
    };
    QMainWindow haupt;
    auto* feldanzeige = new Statusfeld;
    haupt.statusBar()->addWidget(feldanzeige);
    haupt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt, 60000));
    struct Zugang {
        explicit Zugang(Statusfeld* anzeige) {
            Hauptfensterzugang z;
            z.statustext_setzen = [anzeige](const QString& t) { anzeige->setText(t); };
            hauptfensterzugang_setzen(z);
            grundlage::datenbankhinweis_einrichten();
        }
        ~Zugang() {
            datenbank_wartehinweis_setzen({});
            hauptfensterzugang_setzen({});
        }
    } zugang(feldanzeige);
    const QStringList& status = feldanzeige->gemalt;
    Form130 f;
    f.show();
    waehlen(f, QStringLiteral("K001"));
    ASSERT_EQ(feld(f, "Text1(2)"), QStringLiteral("1.3000"));
    EXPECT_GE(serververbindungen_beenden(*testserver()), 1);
    anderes_programm(QStringLiteral("K001"), "f_material", QStringLiteral("1.7"));
    f.hide();
    f.show();
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("K001"));
    EXPECT_EQ(feld(f, "Text1(2)"), QStringLiteral("1.7000"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral(" 17.00"));
    EXPECT_EQ(status.count(hinweis), 1) << status.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    f.text1(1)->setFocus();
    f.text1(1)->selectAll();
    tippen(f.text1(1), QStringLiteral("12"));
    EXPECT_GE(serververbindungen_beenden(*testserver()), 1);
    f.hide();
    f.show();
    EXPECT_EQ(feld(f, "Text1(1)"), QStringLiteral("12"));
    knopf(f, "Command3D3")->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(status.count(hinweis), 2) << status.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(feld(f, "Text1(1)"), QStringLiteral("12.00"));
    EXPECT_EQ(trimmen(gespeichert(QStringLiteral("K001")).text(QStringLiteral("material"))), QStringLiteral("12"));
    EXPECT_EQ(trimmen(gespeichert(QStringLiteral("K001")).text(QStringLiteral("f_material"))), QStringLiteral("1.7"));
}

// The article database on a server cluster of the test's own, which the test may stop and start;
// every connection goes before the cluster does, and the wait's display and the tries of a lost
// connection are as before.
struct Artikelcluster {
    Wegwerfcluster cluster;
    QString grund;
    bool eingerichtet = false;
    bool bereit = false;
    Artikelcluster() {
        eingerichtet = cluster.einrichten(grund);
        if (!eingerichtet) return;
        artikeldatenbank_schliessen();
        datenbankserver_vorgeben(cluster.server());
        bereit = artikeldatenbank_bereitstellen();
        datenbank_wiederverbindung_setzen(2, 10);
    }
    ~Artikelcluster() {
        artikeldatenbank_schliessen();
        datenbanken_schliessen();
        datenbank_wiederverbindung_setzen(4, 500);
        warteanzeige_setzen({});
    }
};

// The server stopped while the article window is open, and started again: a ">" pressed
// meanwhile says that the server cannot be reached and leaves the window and its dynaset on the
// article shown (nothing was read), and once the connection is back the key list, read empty
// during the outage, is read again without the window being opened again.
TEST_P(Form130_Test, NachDemAusfallDesServersListeNeuGelesenUndBlaetternOhneLesenBleibtStehen) {
    if (!auf_server()) GTEST_SKIP() << "betrifft nur den Datenbankserver";
    Artikelcluster c;
    if (!c.eingerichtet) GTEST_SKIP() << "kein eigener PostgreSQL-Cluster: " << c.grund.toStdString();
    ASSERT_TRUE(c.bereit);
    meldungen_.leeren();
    Wegwerfcluster& cluster = c.cluster;
    anlegen({{"K001"}, {"K002"}, {"K003"}});
    Form130 f;
    f.show();
    ASSERT_EQ(liste(f), (QStringList{"K001", "K002", "K003"}));
    ASSERT_EQ(feld(f, "Text1(0)"), QStringLiteral("K001"));
    ASSERT_TRUE(cluster.anhalten()) << cluster.fehler().toStdString();
    f.hide();
    f.show();
    ASSERT_TRUE(liste(f).isEmpty());
    blaetterknopf(f, ">")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen().first().text.contains(QStringLiteral("ist nicht zu erreichen")))
        << meldungen_.meldungen().first().text.toStdString();
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("K001"));
    ASSERT_TRUE(cluster.starten()) << cluster.fehler().toStdString();
    blaetterknopf(f, ">")->click();
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("K002"));
    QDeadlineTimer frist(60000);
    while (liste(f).isEmpty() && !frist.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(liste(f), (QStringList{"K001", "K002", "K003"}));
    EXPECT_EQ(gewaehlt(f), QStringLiteral("K002"));
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
}

// The wait for the stopped server cancelled during a ">", then the server back: the next ">"
// shows the next article, and the key list, read again, marks the article shown.
TEST_P(Form130_Test, NachAbgebrochenemWartenMarkiertDieListeDenGezeigtenArtikel) {
    if (!auf_server()) GTEST_SKIP() << "betrifft nur den Datenbankserver";
    Artikelcluster c;
    if (!c.eingerichtet) GTEST_SKIP() << "kein eigener PostgreSQL-Cluster: " << c.grund.toStdString();
    ASSERT_TRUE(c.bereit);
    meldungen_.leeren();
    Wegwerfcluster& cluster = c.cluster;
    anlegen({{"SWSW1000001"}, {"SWSW1000002"}, {"SWSW1000003"}, {"SWSW1000004"}});
    Form130 f;
    f.show();
    ASSERT_EQ(feld(f, "Text1(0)"), QStringLiteral("SWSW1000001"));
    ASSERT_TRUE(cluster.anhalten()) << cluster.fehler().toStdString();
    // The pauses are long: the wait lasts until it is cancelled (a minute only guards a hang).
    datenbank_wiederverbindung_setzen(2, 60000);
    plattform::warteanzeige_einrichten(0);
    bool abgebrochen = false;
    std::function<void()> abbrechen = [&] {
        QDialog* d = plattform::wartedialog();
        if (d && d->isVisible()) {
            d->findChild<QPushButton*>(QStringLiteral("Abbrechen"))->click();
            abgebrochen = true;
            return;
        }
        QMetaObject::invokeMethod(
            &f, [&] { abbrechen(); }, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(
        &f, [&] { abbrechen(); }, Qt::QueuedConnection);
    blaetterknopf(f, ">")->click();
    ASSERT_TRUE(abgebrochen);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen().first().text.contains(QStringLiteral("abgebrochen")))
        << meldungen_.meldungen().first().text.toStdString();
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("SWSW1000001"));
    ASSERT_TRUE(cluster.starten()) << cluster.fehler().toStdString();
    datenbank_wiederverbindung_setzen(2, 10);
    blaetterknopf(f, ">")->click();
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("SWSW1000002"));
    QDeadlineTimer frist(60000);
    while (gewaehlt(f) != feld(f, "Text1(0)") && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(liste(f), (QStringList{"SWSW1000001", "SWSW1000002", "SWSW1000003", "SWSW1000004"}));
    EXPECT_EQ(gewaehlt(f), feld(f, "Text1(0)"));
    blaetterknopf(f, ">")->click();
    EXPECT_EQ(feld(f, "Text1(0)"), QStringLiteral("SWSW1000003"));
    EXPECT_EQ(gewaehlt(f), feld(f, "Text1(0)"));
}

// A client change of the article program unloads the article window, the overview list
// and the texts window.
TEST_P(Form130_Test, EinMandantenwechselEntlaedtUebersichtUndTexte) {
    anlegen({{"A"}});
    artikelfenster_installieren();
    artikel_hostmodul_einrichten();
    Artikelfenster.artikelfenster_zeigen(false);
    QPointer<Form130> fenster = artikelfenster();
    ASSERT_TRUE(fenster);
    QPointer<Form131a> uebersicht = new Form131a;
    QPointer<Form136> texte = new Form136;
    emit benachrichtigung().mandant_gewechselt();
    EXPECT_FALSE(fenster);
    EXPECT_FALSE(uebersicht);
    EXPECT_FALSE(texte);
    EXPECT_FALSE(Artikeldatenbank.offen());
    hostmodul_einrichten({});
    Artikelfenster = {};
}

DATENBANK_MASCHINEN(Form130_Test);

}  // namespace

// The cost-kind names dialog.
#include "articles/artikelbefehle.h"
#include "articles/windows/Form111.h"
#include "foundation/mandantenkontext.h"

namespace {

class Form111_Test : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        Mandantenkontext.Mandant = QStringLiteral("FIRMA");
        Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO0.INI");
    }
};

TEST_F(Form111_Test, OkSpeichertDieNamenUndEntlaedtDasArtikelfenster) {
    kostenarten_vorbelegen();
    artikelfenster_installieren();
    Artikelfenster.artikelfenster_zeigen(false);
    QPointer<Form130> artikelfenster_offen = artikelfenster();
    ASSERT_TRUE(artikelfenster_offen);
    {
        Form111 f;
        EXPECT_EQ(f.Kosten_Art[0]->text(), QStringLiteral("Material-Kosten"));
        f.Kosten_Art[1]->setText(QString());
        f.Kosten_Art[4]->setText(QStringLiteral(" Arbeit "));
        f.command1->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    // The article window shows the names: it is unloaded, to show the new ones when it opens.
    EXPECT_FALSE(artikelfenster_offen);
    EXPECT_EQ(Kostenarten[1], QString());
    EXPECT_EQ(Kostenarten[4], QStringLiteral(" Arbeit "));
    kostenarten_vorbelegen();
    kostenarten_lesen();
    EXPECT_EQ(Kostenarten[1], QString());
    EXPECT_EQ(trimmen(Kostenarten[4]), QStringLiteral("Arbeit"));
    Artikelfenster = {};
}

// Another workstation renames the second and third cost kinds while this one has the window
// open; this one renames the first and the second. OK stores the first; the second, changed
// meanwhile, is refused in words naming the name stored, the typed name stays and the dialog
// stays open; the other's third name stays. OK once more stores the typed name over the
// other's, as the words said.
TEST_F(Form111_Test, OkSpeichertNurGeaenderteNamenGegenDenGezeigten) {
    kostenarten_vorbelegen();
    kostenarten_lesen();
    Form111 f;
    f.show();
    const QString datei = programmordner() + QStringLiteral("ZELVO0.INI");
    const QString abschnitt = QStringLiteral("Mandant-FIRMA-Rechnungen");
    const auto gespeichert = [&](const char* schluessel) {
        return profil_lesen(datei, abschnitt, QString::fromLatin1(schluessel), QStringLiteral("<fehlt>"));
    };
    ASSERT_TRUE(
        profil_schreiben_mehrere(datei, {{abschnitt, QStringLiteral("KOSTEN_ARTEN2"), QStringLiteral("Lager B")},
                                         {abschnitt, QStringLiteral("KOSTEN_ARTEN3"), QStringLiteral("Fremd B")}}));
    for (const auto& [box, name] : {std::pair{0, "Holz"}, std::pair{1, "Stein"}}) {
        f.Kosten_Art[box]->setFocus();
        f.Kosten_Art[box]->selectAll();
        zeichen_tippen(f.Kosten_Art[box], QString::fromLatin1(name));
    }
    meldungen_.leeren();
    f.command1->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Der Name 'Lager-Kosten' ist geändert: ein anderer Benutzer hat 'Lager B' gespeichert, "
                             "nachdem er hier gelesen wurde. Ihre Eingabe 'Stein' wurde nicht gespeichert."));
    EXPECT_TRUE(f.isVisible());
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Kosten_Art[1]->text(), QStringLiteral("Stein"));
    EXPECT_EQ(gespeichert("KOSTEN_ARTEN1"), QStringLiteral("Holz"));
    EXPECT_EQ(gespeichert("KOSTEN_ARTEN2"), QStringLiteral("Lager B"));
    EXPECT_EQ(gespeichert("KOSTEN_ARTEN3"), QStringLiteral("Fremd B"));
    EXPECT_EQ(gespeichert("KOSTEN_ARTEN4"), QStringLiteral("<fehlt>"));
    // The names in use are those stored.
    EXPECT_EQ(Kostenarten[1], QStringLiteral("Lager B"));
    EXPECT_EQ(Kostenarten[2], QStringLiteral("Fremd B"));
    meldungen_.leeren();
    f.command1->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(gespeichert("KOSTEN_ARTEN2"), QStringLiteral("Stein"));
    EXPECT_EQ(gespeichert("KOSTEN_ARTEN3"), QStringLiteral("Fremd B"));
}

TEST_F(Form111_Test, AbbrechenAendertNichts) {
    kostenarten_vorbelegen();
    {
        Form111 f;
        f.Kosten_Art[0]->setText(QStringLiteral("Anders"));
        f.command2->click();
    }
    EXPECT_EQ(Kostenarten[0], QStringLiteral("Material-Kosten"));
    kostenarten_lesen();
    EXPECT_EQ(Kostenarten[0], QStringLiteral("Material-Kosten"));
}

}  // namespace

// The article texts window.
#include "articles/windows/Form136.h"
#include "foundation/startschritte.h"

#include "foundation/einstellungsspeicher.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

class Form136_Test : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        dateifilter_vorbelegen();
    }
    void TearDown() override {
        dateiauswahlanzeige_setzen({});
        OrdnerTest::TearDown();
    }
    void waehlen(const QString& datei) {
        dateiauswahlanzeige_setzen([datei](QObject*, const QString&, int, int, const QString&) {
            return datei.isEmpty() ? Dateiauswahlergebnis{32755, {}, {}} : Dateiauswahlergebnis{0, datei, {}};
        });
    }
};

TEST_F(Form136_Test, LadenUndSpeichernHaengenEinZeilenendeAn) {
    const QString datei = datei_anlegen(QStringLiteral("NOTIZ.TXT"), QByteArray("Zeile \xe4\r\nZwei"));
    Form136 f;
    waehlen(datei);
    f.findChild<QPushButton*>(QStringLiteral("befehl2"))->click();
    EXPECT_EQ(f.Text5->text(), datei);
    EXPECT_EQ(f.Text6->toPlainText(), QStringLiteral("Zeile ä\nZwei"));
    f.findChild<QPushButton*>(QStringLiteral("befehl3"))->click();
    EXPECT_EQ(datei_lesen(datei), QByteArray("Zeile \xe4\r\nZwei\r\n"));
    f.Text6->clear();
    f.findChild<QPushButton*>(QStringLiteral("befehl3"))->click();
    EXPECT_EQ(datei_lesen(datei), QByteArray("\r\n"));
    // A cancelled choice changes nothing.
    waehlen(QString());
    f.Text6->setPlainText(QStringLiteral("ungespeichert"));
    f.findChild<QPushButton*>(QStringLiteral("befehl3"))->click();
    EXPECT_EQ(datei_lesen(datei), QByteArray("\r\n"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// The stored size and state are taken, the place never: the window opens in the middle of
// the screen; unloading stores place, state and size.
TEST_F(Form136_Test, GroesseAusDenEinstellungenLageImmerMittig) {
    const QString ini = QStringLiteral("ZELVO_K.INI");
    const QString abschnitt = QStringLiteral("Fenster");
    ini_schreiben(abschnitt, QStringLiteral("Artikel_Texte_Width"), QStringLiteral(" 9000"), ini);
    ini_schreiben(abschnitt, QStringLiteral("Artikel_Texte_Height"), QStringLiteral(" 6000"), ini);
    ini_schreiben(abschnitt, QStringLiteral("Artikel_Texte_Top"), QStringLiteral(" 15"), ini);
    ini_schreiben(abschnitt, QStringLiteral("Artikel_Texte_Left"), QStringLiteral(" 15"), ini);
    {
        Form136 f;
        EXPECT_EQ(f.size(), QSize(600, 400));
        const QPoint mitte = QGuiApplication::primaryScreen()->availableGeometry().center();
        EXPECT_LE((f.geometry().center() - mitte).manhattanLength(), 2);
    }
    EXPECT_EQ(ini_lesen(abschnitt, QStringLiteral("Artikel_Texte_Width"), QString(), ini), QStringLiteral("9000"));
    EXPECT_EQ(ini_lesen(abschnitt, QStringLiteral("Artikel_Texte_Height"), QString(), ini), QStringLiteral("6000"));
    EXPECT_EQ(ini_lesen(abschnitt, QStringLiteral("Artikel_Texte_WindowState"), QString(), ini), QStringLiteral("0"));
    EXPECT_NE(ini_lesen(abschnitt, QStringLiteral("Artikel_Texte_Left"), QString(), ini), QStringLiteral("15"));
}

TEST_F(Form136_Test, EinFehlerBeimLadenZeigtDieFehlerbox) {
    Form136 f;
    EXPECT_FALSE(f.laden(programmordner() + QStringLiteral("FEHLT.TXT")));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Ein Fehler ist aufgetreten :")));
    EXPECT_FALSE(f.speichern(programmordner() + QStringLiteral("kein/ordner/X.TXT")));
    EXPECT_EQ(meldungen_.meldungen().size(), 2);
}

}  // namespace

// The article overview list.
#include "articles/artikeluebersicht.h"
#include "articles/windows/Form131a.h"
#include "articles/windows/Form132.h"

#include <QTableView>

namespace {

class Form131a_Test : public Form130_Test {};

TEST_P(Form131a_Test, DieListeLiestNurDieGezeigtenZeilen) {
    QList<QStringList> z;
    for (int i = 0; i < 3000; ++i)
        z << QStringList{QStringLiteral("K%1").arg(2999 - i, 4, 10, QLatin1Char('0')),
                         QStringLiteral("Zeile %1").arg(i)};
    anlegen(z);
    Form131a f;
    f.resize(800, 400);
    f.show();
    QApplication::processEvents();
    Artikeluebersicht* m = f.modell;
    ASSERT_EQ(m->rowCount(), 3000);
    EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Material- Preis"));
    f.DBGrid1->scrollToBottom();
    QApplication::processEvents();
    EXPECT_EQ(m->index(2999, 0).data().toString(), QStringLiteral("K2999"));
    EXPECT_EQ(m->index(2999, 1).data().toString(), QStringLiteral("Zeile 0"));
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("K0000"));
    EXPECT_LT(m->gelesene_zeilen(), 200);
    // Shown again in an unchanged database, the rows serve from memory.
    const int gelesen = m->gelesene_zeilen();
    f.DBGrid1->viewport()->repaint();
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("Zeile 2999"));
    EXPECT_EQ(m->gelesene_zeilen(), gelesen);
    // A row shown after another program changed the database is read as stored now.
    {
        Datenbank andere = Datenbank::oeffnen(Artikeldatenbank.pfad());
        Recordset r = andere.recordset(QStringLiteral("Artikel"));
        ASSERT_TRUE(r.finde_erste({schluessel_ist(QStringLiteral("K0000"))}));
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("ersatz2"), QStringLiteral("geändert"));
        r.speichern();
    }
    // Within one piece of work the row serves its one read; the next piece reaches it anew.
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("Zeile 2999"));
    QApplication::processEvents();
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("geändert"));
    // Every article chosen: the list table takes the first 1500 in key order.
    const auto vorher = hostmodul().gitter_zelle_setzen;
    hostmodul().gitter_zelle_setzen = grundlage::gitter_zelle_schreiben;
    f.DBGrid1->selectAll();
    f.SSCommand1->click();
    auto* gitter = f.findChild<QTableWidget*>(QStringLiteral("gitter(0)"));
    ASSERT_EQ(gitter->rowCount(), 1501);
    EXPECT_EQ(gitter->item(1, 0)->text(), QStringLiteral("K0000"));
    EXPECT_EQ(gitter->item(1500, 0)->text(), QStringLiteral("K1499"));
    hostmodul().gitter_zelle_setzen = vorher;
}

// The overview alone in its program while another program changes a price: the next repaint
// shows it as stored now, and so does the work a timer or a plain key of a menu's action
// starts, and the overview's own "Ablage" key; in an unchanged database a repaint reads no row.
TEST_P(Form131a_Test, ZeigtDenPreisEinesAnderenProgrammsAlsEinzigesFenster) {
    anlegen({{"K001", "", "", "10"}, {"K002", "", "", "20"}});
    Form131a f;
    f.resize(800, 400);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, 60000));
    Artikeluebersicht* m = f.modell;
    const auto material = [m] { return m->index(0, 4).data().toString(); };
    const auto neuer_preis = [](const QString& preis) {
        Datenbank andere = Datenbank::oeffnen(Artikeldatenbank.pfad());
        Recordset r = andere.recordset(QStringLiteral("Artikel"));
        ASSERT_TRUE(r.finde_erste({schluessel_ist(QStringLiteral("K001"))}));
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("material"), preis);
        r.speichern();
        // Meanwhile this program waits for its next event.
        QApplication::processEvents();
    };
    EXPECT_EQ(material(), QStringLiteral("10"));
    const int gelesen = m->gelesene_zeilen();
    f.DBGrid1->viewport()->repaint();
    EXPECT_EQ(m->gelesene_zeilen(), gelesen);
    // The next repaint.
    neuer_preis(QStringLiteral("77.5"));
    QString gezeichnet;
    f.DBGrid1->viewport()->repaint();
    EXPECT_GT(m->gelesene_zeilen(), gelesen);
    EXPECT_EQ(material(), QStringLiteral("77.5"));
    // Work a timer starts.
    neuer_preis(QStringLiteral("80"));
    QTimer::singleShot(0, &f, [&] { gezeichnet = material(); });
    for (int i = 0; i < 100 && gezeichnet.isEmpty(); ++i) QApplication::processEvents();
    EXPECT_EQ(gezeichnet, QStringLiteral("80"));
    // Work a plain key of a menu's action starts, the key as the window system sends it.
    neuer_preis(QStringLiteral("90"));
    QMenu menue(&f);
    QAction* aktion = menue.addAction(QStringLiteral("Preis"));
    aktion->setShortcut(QKeySequence(Qt::Key_F11));
    f.addAction(aktion);
    QObject::connect(aktion, &QAction::triggered, &f, [&] { gezeichnet = material(); });
    QTest::keyClick(f.windowHandle(), Qt::Key_F11);
    EXPECT_EQ(gezeichnet, QStringLiteral("90"));
    // The overview's own key for "Ablage" (F2) hands over the price as stored now.
    neuer_preis(QStringLiteral("95"));
    f.DBGrid1->selectRow(0);
    const auto vorher = hostmodul().gitter_zelle_setzen;
    hostmodul().gitter_zelle_setzen = grundlage::gitter_zelle_schreiben;
    QTest::keyClick(f.windowHandle(), Qt::Key_F2);
    hostmodul().gitter_zelle_setzen = vorher;
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("\r\nK001\t95.00\t")))
        << QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(material(), QStringLiteral("95"));
}

// Activated again after another program added one article and deleted another, the overview
// shows the rows as stored now, the added one in its place by key; the chosen article stays
// chosen, also after an activation with nothing changed.
TEST_P(Form131a_Test, ZeigtBeimAktivierenZeilenDieEinAnderesProgrammHinzufuegteUndLoeschte) {
    anlegen({{"A", "eins"}, {"C", "drei"}, {"E", "fünf"}});
    Form131a f;
    f.resize(800, 400);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, 60000));
    f.activateWindow();
    QApplication::processEvents();
    Artikeluebersicht* m = f.modell;
    const auto zeilen = [m] {
        QStringList z;
        for (int i = 0; i < m->rowCount(); ++i)
            z << m->index(i, 0).data().toString() + "/" + m->index(i, 1).data().toString();
        return z;
    };
    f.DBGrid1->setCurrentIndex(m->index(2, 1));
    {
        Datenbank andere = Datenbank::oeffnen(Artikeldatenbank.pfad());
        Recordset r = andere.recordset(QStringLiteral("Artikel"));
        r.neu();
        r.setzen(QStringLiteral("kurztext"), QStringLiteral("B"));
        r.setzen(QStringLiteral("ersatz2"), QStringLiteral("zwei"));
        r.speichern();
        ASSERT_TRUE(r.finde_erste({schluessel_ist(QStringLiteral("C"))}));
        r.loeschen(r.zeilenbild());
    }
    QWidget anderes_fenster;
    anderes_fenster.show();
    anderes_fenster.activateWindow();
    QApplication::processEvents();
    f.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(zeilen(), (QStringList{"A/eins", "B/zwei", "E/fünf"}));
    ASSERT_TRUE(f.DBGrid1->currentIndex().isValid());
    EXPECT_EQ(f.DBGrid1->currentIndex().row(), 2);
    EXPECT_EQ(f.DBGrid1->currentIndex().column(), 1);
    // Left and activated again with nothing changed: the same rows, the same choice.
    anderes_fenster.activateWindow();
    QApplication::processEvents();
    f.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(zeilen(), (QStringList{"A/eins", "B/zwei", "E/fünf"}));
    EXPECT_EQ(f.DBGrid1->currentIndex().row(), 2);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// "Ablage" fills the hidden list table from the chosen articles and puts it on the
// clipboard; with nothing chosen (an empty database too) the clipboard gets an empty text.
TEST_P(Form131a_Test, AblageFuelltDieListentabelleAusDenGewaehltenArtikeln) {
    const auto vorher = hostmodul().gitter_zelle_setzen;
    hostmodul().gitter_zelle_setzen = grundlage::gitter_zelle_schreiben;
    {
        Form131a leer;
        leer.SSCommand1->click();
        EXPECT_EQ(QApplication::clipboard()->text(), QString());
    }
    anlegen({{"C", "", "", "3"}, {"A", "", "", "10.5"}, {"B"}});
    aendern(QStringLiteral("A"),
            {{"f_material", "2"}, {"lohn", "30"}, {"f_lohn", "1"}, {"langtext", "Zwei\r\nZeilen"}});
    Form131a f;
    auto* gitter = f.findChild<QTableWidget*>(QStringLiteral("gitter(0)"));
    ASSERT_NE(gitter, nullptr);
    EXPECT_TRUE(gitter->isHidden());
    ASSERT_EQ(gitter->rowCount(), 1);
    EXPECT_EQ(gitter->item(0, 0)->text(), QStringLiteral("Schlüssel"));
    EXPECT_EQ(gitter->item(0, 12)->text(), QStringLiteral("Langtext"));
    // Rows 0 (A) and 2 (C) chosen.
    QItemSelectionModel* auswahl = f.DBGrid1->selectionModel();
    auswahl->select(f.modell->index(2, 3), QItemSelectionModel::Select);
    auswahl->select(f.modell->index(0, 0), QItemSelectionModel::Select);
    f.SSCommand1->click();
    ASSERT_EQ(gitter->rowCount(), 3);
    EXPECT_EQ(gitter->item(1, 11)->text(), QStringLiteral("51.00"));
    EXPECT_EQ(gitter->item(1, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    const QStringList zeilen = {
        QStringList{"Schlüssel", "EK Mat.", "Mat. %", "EK Lager", "Lager %", "EK Fremd", "Fremd %", "EK Masch.",
                    "Masch. %", "EK Lohn", "Lohn %", "EP", "Langtext"}
            .join(QLatin1Char('\t')),
        QStringList{"A", "10.50", "2.0000", "", "", "", "", "", "", "30.00", "1.0000", "51.00", "Zwei  Zeilen"}.join(
            QLatin1Char('\t')),
        QStringList{"C", "3.00", "", "", "", "", "", "", "", "", "", "", ""}.join(QLatin1Char('\t'))};
    EXPECT_EQ(QApplication::clipboard()->text(), zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    hostmodul().gitter_zelle_setzen = vorher;
}

// "Drucken" opens the price list's print window.
TEST_P(Form131a_Test, DruckenOeffnetDasDruckfensterDerPreisliste) {
    anlegen({{"A"}});
    Form131a f;
    f.SSCommand2->click();
    QApplication::processEvents();
    Form132* druck = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<Form132*>(w); d && d->isVisible()) druck = d;
    ASSERT_NE(druck, nullptr);
    druck->close();
}

// Another program commits price and factor of one article together, again and again, while
// the overview shows it: every piece of work (each a paint, a timer, a key would be) reads the
// row as one, and asks its fields several times; no row ever shows the price of one commit with
// the factor of another, and the commits do arrive. Read until the other program committed
// 1,500 times, however long the machine takes for them.
TEST_P(Form131a_Test, EineZeileZeigtNieFelderZweierStaende) {
    anlegen({{"K001", "", "", "0"}, {"K002", "", "", "5"}, {"K003"}});
    aendern(QStringLiteral("K001"), {{"f_material", "0"}});
    Form131a f;
    Artikeluebersicht* m = f.modell;
    QProcess schreiber;
    paarschreiber_starten(schreiber, Artikeldatenbank.pfad(), QStringLiteral("Artikel"), QStringLiteral("material"),
                          QStringLiteral("f_material"), m->nummer(0));
    ASSERT_TRUE(schreiber.waitForStarted());
    int64_t gelesen = 0, gemischt = 0;
    const std::set<int64_t> gesehen = lesen_waehrend_paarschreiber(
        schreiber,
        [&] {
            QApplication::processEvents();
            // Now and then another row first: the row is then reached after it, within the piece.
            if (gelesen % 3 == 0) EXPECT_EQ(m->index(1, 4).data().toString(), QStringLiteral("5"));
            const QString preis = m->index(0, 4).data().toString();
            const QString faktor = m->index(0, 5).data().toString();
            const QString nochmal = m->index(0, 4).data().toString();
            ++gelesen;
            if (preis != faktor || nochmal != preis) ++gemischt;
            return preis.toLongLong();
        },
        1500);
    EXPECT_EQ(schreiber.exitCode(), 0) << schreiber.readAllStandardError().toStdString();
    EXPECT_EQ(gemischt, 0) << "von " << gelesen;
    EXPECT_GT(gesehen.size(), 2u);
}

// On the server an action costs the statements of the rows it reaches, not one for each field
// shown: the article window opened over thousands of articles with its first article, a move
// to the next, the overview's first screen and a repaint of it. Counted by the server.
TEST_P(Form131a_Test, AnweisungenJeHandlungAufDemServer) {
    if (!auf_server()) GTEST_SKIP() << "betrifft nur den Datenbankserver";
    artikeldatenbank_schliessen();
    Serveranweisungen zaehler(*testserver());
    ASSERT_TRUE(artikeldatenbank_bereitstellen());
    QList<QStringList> viele;
    for (int i = 0; i < 3000; ++i)
        viele << QStringList{QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Artikel %1").arg(i),
                             QString(), QString::number(i)};
    Artikeldatenbank.transaktion([&] { anlegen(viele); });
    std::unique_ptr<Form130> fenster;
    const int64_t oeffnen = zaehler.von([&] {
        fenster = std::make_unique<Form130>();
        fenster->show();
        QApplication::processEvents();
    });
    EXPECT_EQ(feld(*fenster, "Text1(0)"), QStringLiteral("K0000"));
    const int64_t weiter = zaehler.von([&] {
        blaetterknopf(*fenster, ">")->click();
        QApplication::processEvents();
    });
    EXPECT_EQ(feld(*fenster, "Text1(0)"), QStringLiteral("K0003"));
    fenster.reset();
    std::unique_ptr<Form131a> uebersicht;
    const int64_t schirm = zaehler.von([&] {
        uebersicht = std::make_unique<Form131a>();
        uebersicht->resize(900, 600);
        uebersicht->show();
        QApplication::processEvents();
    });
    EXPECT_EQ(uebersicht->modell->index(0, 0).data().toString(), QStringLiteral("K0000"));
    const int64_t neu_zeichnen = zaehler.von([&] {
        QApplication::processEvents();
        uebersicht->DBGrid1->viewport()->repaint();
    });
    std::cerr << "Anweisungen: Artikelfenster öffnen " << oeffnen << ", nächster Artikel " << weiter
              << ", Übersicht erster Schirm " << schirm << ", neu gezeichnet " << neu_zeichnen << "\n";
    EXPECT_LE(oeffnen, 10);
    EXPECT_LE(weiter, 2);
    EXPECT_LE(schirm, 60);
    EXPECT_LE(neu_zeichnen, 60);
}

DATENBANK_MASCHINEN(Form131a_Test);

}  // namespace
