// The catalogue wizards and the supplier list, driven by their controls: the supplier
// choice and list id, the factor typed with a comma, a run from the start page to the
// done page with its account, a missing file, and the supplier list's add, change and
// delete.
#include "articles/artikeldatenbank.h"
#include "articles/windows/Form130.h"
#include "programs/ITEMO_NT/artikelhauptfenster.h"
#include "catalog_import/katalogeinlesen.h"
#include "catalog_import/windows/Form134.h"
#include "catalog_import/windows/Form135.h"
#include "catalog_import/windows/Form137a.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "foundation/windows/datenfensterkit.h"
#include "platform/meldung.h"
#include "datenbanktest.h"
#include "fremdaenderung.h"
#include "testhilfe.h"
#include "zahlboxtest.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTreeView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QKeyEvent>

using namespace artikel;
using namespace artikelprogramm;

namespace {

// The article database in the program folder of the fixture Basis.
template <class Basis>
class Katalogfensterbasis : public Basis {
protected:
    void SetUp() override {
        Basis::SetUp();
        if (this->IsSkipped()) return;
        Waren_Pfad = this->programmordner();
        Dateinamen.Waren = QStringLiteral("ARTIKEL");
        Artikeldatenbank_Datei.clear();
        Artikelfenster = {};
        ASSERT_TRUE(artikeldatenbank_bereitstellen());
        this->meldungen_.leeren();
    }
    void TearDown() override {
        artikelfenster_entladen();
        artikeldatenbank_schliessen();
        Artikeldatenbank_Datei.clear();
        Artikelfenster = {};
        Basis::TearDown();
    }
    // The supplier's row; its key.
    int64_t lieferant_anlegen(const QString& kennung, const QString& schluessel) {
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("LIEFERANTEN"));
        const Zeilenergebnis z = zeile_speichern(r, true, [&](Recordset& x) {
            x.setzen(QStringLiteral("Kennung"), kennung);
            x.setzen(QStringLiteral("Schlüssel"), schluessel);
        });
        EXPECT_TRUE(z.gespeichert);
        return z.schluessel;
    }
    QStringList gezeigt() const {
        QStringList t;
        for (const GezeigteMeldung& m : this->meldungen_.meldungen()) t << m.text;
        return t;
    }
    int64_t artikelzahl() { return Artikeldatenbank.anzahl(Abfrage{QStringLiteral("Artikel"), {}, {}}); }
};

class KatalogfensterTest : public Katalogfensterbasis<OrdnerTest> {};
// Two workstations on one supplier of the list, on each engine.
class LieferantenlisteZweiArbeitsplaetze : public Katalogfensterbasis<DatenbankTest> {};
DATENBANK_MASCHINEN(LieferantenlisteZweiArbeitsplaetze);

TEST_F(KatalogfensterTest, DatanormAssistentVonDerWahlBisZumBericht) {
    lieferant_anlegen(QStringLiteral("ZZ"), QStringLiteral("70002"));
    lieferant_anlegen(QStringLiteral("AA"), QStringLiteral("70001"));
    const QString ordner = programmordner() + QStringLiteral("kataloge");
    datei_anlegen(QStringLiteral("kataloge/DATANORM.001"),
                  "A;N;4711;00;Kabel;rot;1;1;m;1250;R01;123;\r\nA;N;4712;00;Dose;;1;1;Stk;99;R01;123;\r\nX;?\r\n");
    katalog::Form137a f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "DATANORM-Übernahme-Schnittstelle");
    EXPECT_EQ(f.seite(), 1);
    EXPECT_FALSE(f.Command3D2->isEnabled());
    // The suppliers in table order; the first is chosen and gives its id.
    ASSERT_EQ(f.Combo1->count(), 2);
    EXPECT_EQ(f.Combo1->itemText(0), "70002");
    EXPECT_EQ(f.Text1->text(), "ZZ");
    f.Text1->setText(QStringLiteral("getippt"));
    f.Combo1->setCurrentIndex(1);
    EXPECT_EQ(f.Text1->text(), "AA");
    f.Text2->clear();
    zeichen_tippen(f.Text2, QStringLiteral("1,25"));
    EXPECT_EQ(f.Text2->text(), "1.25");

    for (int s : {1, 2, 3}) {
        f.weiter[static_cast<size_t>(s)]->click();
        EXPECT_EQ(f.seite(), s + 1);
    }
    f.zurueck[4]->click();
    EXPECT_EQ(f.seite(), 3);
    f.weiter[3]->click();
    f.ordner_setzen(ordner);
    f.datei_waehlen(QStringLiteral("DATANORM.001"));
    f.weiter[4]->click();  // the questions after the first two articles are answered Yes
    EXPECT_EQ(f.seite(), 6);
    EXPECT_EQ(gezeigt(),
              (QStringList{"Soll das Einlesen fortgesetzt werden ?", "Soll das Einlesen fortgesetzt werden ?"}));
    EXPECT_TRUE(f.Bericht->text().contains(QStringLiteral("Artikel neu: 2, geändert: 0, gelöscht: 0")));
    EXPECT_TRUE(f.Bericht->text().contains(QStringLiteral("Abgewiesene Datensätze: 1 (Zeile 3)")));
    EXPECT_EQ(f.Statuszeile[0]->objectName(), "status1(0)");
    Recordset r = Artikeldatenbank.recordset(Abfrage{QStringLiteral("Artikel"), {}, {{QStringLiteral("kurztext")}}});
    ASSERT_EQ(r.anzahl(), 2);
    EXPECT_EQ(r.text("kurztext"), "AA4711");
    EXPECT_EQ(r.text("lieferant"), "70001");
    EXPECT_EQ(r.text("f_material"), " 1.25          ");

    // Missing file: the message, and the options page again.
    meldungen_.leeren();
    f.zurueck[6]->click();
    f.datei_waehlen(QStringLiteral("FEHLT.001"));
    f.weiter[4]->click();
    EXPECT_EQ(gezeigt(), QStringList{"Kann die DATANORM-Datei nicht finden !"});
    EXPECT_EQ(meldungen_.meldungen().at(0).titel, "Diskette");
    EXPECT_EQ(f.seite(), 3);
}

TEST_F(KatalogfensterTest, NeinBeimErstenArtikelFuehrtZurueckOhneMeldungDesAbbruchs) {
    datei_anlegen(QStringLiteral("E.DAT"),
                  QByteArray("A0") + QByteArray(12, '4') + "  H1" + QByteArray(13, ' ') + "G1\r\n");
    artikel::artikelfenster_installieren();
    Artikelfenster.artikelfenster_zeigen(false);
    QPointer<QWidget> artikelfenster = artikel::artikelfenster();
    ASSERT_TRUE(artikelfenster);
    katalog::Form134 f;
    EXPECT_EQ(f.windowTitle(), "ELDANorm-Übernahme-Schnittstelle");
    EXPECT_EQ(f.Statuszeile[0]->objectName(), "Label27");
    EXPECT_EQ(f.Statuszeile[11]->objectName(), "Label15");
    EXPECT_TRUE(f.Command3D2->isEnabled());
    EXPECT_EQ(f.Combo1->count(), 0);
    EXPECT_TRUE(f.Text1->text().isEmpty());
    f.ordner_setzen(programmordner());
    f.datei_waehlen(QStringLiteral("E.DAT"));
    meldungen_.antworten({ANTWORT_NEIN});
    f.einlesen_starten();
    EXPECT_EQ(f.seite(), 1);  // the start page again
    EXPECT_TRUE(artikelfenster);
    EXPECT_EQ(artikelzahl(), 1);  // the article read before the No stays
    // The run again to its end closes the article window.
    meldungen_.leeren();
    f.einlesen_starten();
    EXPECT_EQ(f.seite(), 6);
    EXPECT_FALSE(artikelfenster);
    EXPECT_EQ(artikelzahl(), 1);
    Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
    EXPECT_EQ(r.text("kurztext"), "G1");
}

TEST_F(KatalogfensterTest, LieferantenlisteAnlegenAendernLoeschen) {
    auto f = std::make_unique<katalog::Form135>();
    EXPECT_EQ(f->windowTitle(), "Lieferantenliste für Schnittstellen");
    EXPECT_TRUE(f->neu());
    EXPECT_EQ(f->List1->count(), 0);
    // Without an id nothing is stored.
    zeichen_tippen(f->Text1, QStringLiteral("70001"));
    f->Command3D2->click();
    EXPECT_EQ(gezeigt(), QStringList{"Bitte Kennung eingeben!"});
    meldungen_.leeren();
    zeichen_tippen(f->Text2, QString(45, QLatin1Char('K')));
    f->Command3D2->click();
    ASSERT_EQ(f->List1->count(), 1);
    EXPECT_EQ(f->List1->item(0)->text(), QString(28, QLatin1Char('K')) + "70001");
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_TRUE(f->neu());
    Recordset r = Artikeldatenbank.recordset(QStringLiteral("LIEFERANTEN"));
    EXPECT_EQ(r.text("Kennung"), QString(40, QLatin1Char('K')));

    // A second one; then the first chosen and its id changed with "Ändern".
    zeichen_tippen(f->Text1, QStringLiteral("70002"));
    zeichen_tippen(f->Text2, QStringLiteral("AB"));
    f->Command3D2->click();
    ASSERT_EQ(f->List1->count(), 2);
    f->eintrag_waehlen(1);
    EXPECT_EQ(f->Text1->text(), "70002");
    EXPECT_FALSE(f->neu());
    f->Text2->clear();
    zeichen_tippen(f->Text2, QStringLiteral("XY"));
    f->Command3D3->click();
    EXPECT_EQ(Artikeldatenbank.anzahl(Abfrage{QStringLiteral("LIEFERANTEN"), {}, {}}), 2);
    EXPECT_EQ(Artikeldatenbank.anzahl(Abfrage{QStringLiteral("LIEFERANTEN"),
                                              {{QStringLiteral("Kennung"), Vergleich::Gleich, QStringLiteral("XY")}},
                                              {}}),
              1);

    // Deleting both rows: the last one leaves the notice and an empty list.
    f = std::make_unique<katalog::Form135>();
    EXPECT_FALSE(f->neu());
    meldungen_.leeren();
    f->Command3D4->click();
    f->Command3D4->click();
    EXPECT_EQ(gezeigt(),
              (QStringList{"Datensatz Löschen ?", "Datensatz Löschen ?", "Keine weiteren Datensätze vorhanden"}));
    EXPECT_EQ(f->List1->count(), 0);
    EXPECT_EQ(Artikeldatenbank.anzahl(Abfrage{QStringLiteral("LIEFERANTEN"), {}, {}}), 0);
}

// Over a long list (25 suppliers): "Ändern" right after "Hinzufüg." emptied the boxes changes no
// stored supplier and says why; a supplier chosen and changed with "Ändern" is shown again, and
// the first "Löschen" asks about it and deletes it.
TEST_F(KatalogfensterTest, LieferantenlisteAendertUndLoeschtNurDenGezeigten) {
    for (int i = 0; i < 25; ++i)
        lieferant_anlegen(QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')),
                          QStringLiteral("7%1").arg(i, 4, 10, QLatin1Char('0')));
    const auto gespeichert = [] {
        QStringList z;
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("LIEFERANTEN"));
        for (; !r.eof(); r.naechster())
            z << QString::number(r.schluessel()) + QLatin1Char('|') + r.text(QStringLiteral("Kennung")).trimmed() +
                     QLatin1Char('|') + r.text(QStringLiteral("Schlüssel")).trimmed();
        z.sort();
        return z;
    };
    katalog::Form135 f;
    ASSERT_EQ(f.List1->count(), 25);
    f.Command3D2->click();
    EXPECT_TRUE(f.Text2->text().isEmpty());
    f.Text2->selectAll();
    zeichen_tippen(f.Text2, QStringLiteral("ERST"));
    f.Command3D2->click();
    const QStringList vorher = gespeichert();
    ASSERT_EQ(vorher.size(), 26);
    meldungen_.leeren();
    f.Text2->selectAll();
    zeichen_tippen(f.Text2, QStringLiteral("NEU"));
    f.Command3D3->click();
    EXPECT_EQ(gespeichert(), vorher);
    EXPECT_EQ(gezeigt(), QStringList{grundlage::keine_zeile_zum_aendern_text()});
    EXPECT_EQ(f.Text2->text(), QStringLiteral("NEU"));

    f.List1->setCurrentRow(12);
    emit f.List1->itemClicked(f.List1->item(12));
    ASSERT_EQ(f.Text2->text(), QStringLiteral("K12"));
    f.Text2->selectAll();
    zeichen_tippen(f.Text2, QStringLiteral("GEAENDERT"));
    f.Command3D3->click();
    ASSERT_EQ(f.Text2->text(), QStringLiteral("GEAENDERT"));
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    f.Command3D4->click();
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("Datensatz Löschen ?")});
    const QStringList nachher = gespeichert();
    EXPECT_EQ(nachher.size(), 25);
    for (const QString& z : nachher) EXPECT_FALSE(z.contains(QStringLiteral("|GEAENDERT|"))) << z.toStdString();
}

// Another workstation changed, renamed or deleted the supplier A shows: A's "Ändern" and
// "Löschen" are refused in words, the other's supplier stands, and what A typed stays.
TEST_P(LieferantenlisteZweiArbeitsplaetze, AendernUndLoeschenUeberEineFremdeAenderungWerdenAbgewiesen) {
    std::unique_ptr<katalog::Form135> f;
    Fremdaenderungsfenster w;
    w.pfad = Artikeldatenbank.pfad();
    w.tabelle = QStringLiteral("LIEFERANTEN");
    w.feld = QStringLiteral("Schlüssel");
    w.wert = QStringLiteral("79999");
    w.schluesselfeld = QStringLiteral("Kennung");
    w.neuer_schluessel = QStringLiteral("ZZ");
    w.anlegen = [this] {
        lieferant_anlegen(QStringLiteral("AA"), QStringLiteral("70001"));
        const int64_t nr = lieferant_anlegen(QStringLiteral("BB"), QStringLiteral("70002"));
        lieferant_anlegen(QStringLiteral("CC"), QStringLiteral("70003"));
        return nr;
    };
    w.zeigen = [&] {
        f = std::make_unique<katalog::Form135>();
        ASSERT_EQ(f->List1->count(), 3);
        f->List1->setCurrentRow(1);
        emit f->List1->itemClicked(f->List1->item(1));
        ASSERT_EQ(f->Text2->text(), QStringLiteral("BB"));
    };
    w.tippen = [&] {
        f->Text2->selectAll();
        zeichen_tippen(f->Text2, QStringLiteral("NEU"));
    };
    w.getipptes_steht = [&] { return f->Text2->text() == QStringLiteral("NEU") && f->Text1->text() == "70002"; };
    w.druecken = [&] { f->Command3D3->click(); };
    w.schliessen = [&] { f.reset(); };
    fremdaenderungen_pruefen(w, meldungen_);
    fremdaenderungen_pruefen(
        beim_loeschen(
            w, [&] { f->Command3D4->click(); }, [&] { return f->Text2->text() == QStringLiteral("BB"); }),
        meldungen_);
}

// A supplier added through "L" is offered and chosen at once; the folder page starts in the
// home folder, then in the folder the last catalogue was read from.
TEST_F(KatalogfensterTest, NeuerLieferantSofortUndDerLetzteOrdner) {
    lieferant_anlegen(QStringLiteral("AA"), QStringLiteral("70001"));
    const auto baumordner = [](katalog::Form137a& f) { return f.Dir1->currentIndex().data(Qt::UserRole).toString(); };
    const QString ordner = programmordner() + QStringLiteral("kataloge");
    QDir().mkpath(ordner);
    {
        katalog::Form137a f;
        f.show();
        EXPECT_EQ(f.ordner(), QDir::homePath());
        EXPECT_EQ(baumordner(f), QDir::homePath());
        ASSERT_EQ(f.Combo1->count(), 1);
        f.Command3D1->click();
        katalog::Form135* liste = f.findChild<katalog::Form135*>();
        ASSERT_NE(liste, nullptr);
        liste->Text1->clear();
        liste->Text2->clear();
        zeichen_tippen(liste->Text1, QStringLiteral("70002"));
        zeichen_tippen(liste->Text2, QStringLiteral("BB"));
        liste->Command3D2->click();
        ASSERT_EQ(f.Combo1->count(), 2);
        EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("70002"));
        EXPECT_EQ(f.Text1->text(), QStringLiteral("BB"));
        // Closing the list keeps the choice.
        liste->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(f.findChild<katalog::Form135*>(), nullptr);
        EXPECT_EQ(f.Combo1->count(), 2);
        EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("70002"));

        f.ordner_setzen(ordner);
        f.datei_waehlen(QStringLiteral("FEHLT.001"));
        f.einlesen_starten();
        EXPECT_EQ(gezeigt(), QStringList{"Kann die DATANORM-Datei nicht finden !"});
    }
    {
        katalog::Form137a f;
        EXPECT_EQ(f.ordner(), ordner);
        EXPECT_EQ(baumordner(f), ordner);
    }
    // A remembered folder that is gone: the home folder again.
    ASSERT_TRUE(QDir(ordner).removeRecursively());
    katalog::Form137a f;
    EXPECT_EQ(f.ordner(), QDir::homePath());
}

// The folder page shows the remembered folder with the chain of its parents and its own
// subfolders, nothing else of the file system, from the top of the list; a click on a parent
// makes it the folder, with its own subfolders.
TEST_F(KatalogfensterTest, DieOrdnerseiteZeigtDenOrdnerMitSeinerKette) {
    const QString kataloge = programmordner() + QStringLiteral("kataloge");
    const QString ordner = kataloge + QStringLiteral("/unter");
    for (const char* o : {"kataloge/unter/b", "kataloge/unter/a", "kataloge/alt", "daneben"})
        ASSERT_TRUE(QDir().mkpath(programmordner() + QString::fromUtf8(o)));
    datei_anlegen(QStringLiteral("kataloge/unter/DATANORM.001"), "V ");
    ASSERT_TRUE(ini_schreiben_ok(QStringLiteral("Katalog"), QStringLiteral("Letzter_Ordner"), ordner,
                                 QStringLiteral("ZELVO_K.INI")));
    katalog::Form137a f;
    f.resize(700, 450);
    f.show();
    f.weiter[1]->click();
    ASSERT_EQ(f.seite(), 2);
    QApplication::processEvents();
    const auto pfad = [](const QModelIndex& i) { return i.data(Qt::UserRole).toString(); };
    const auto namen = [](const QModelIndex& eltern) {
        QStringList n;
        for (int i = 0; i < eltern.model()->rowCount(eltern); ++i)
            n << eltern.model()->index(i, 0, eltern).data().toString();
        return n;
    };
    QAbstractItemModel* modell = f.Dir1->model();
    // One line a level, each the parent of the next, from the file system's root down to the folder.
    ASSERT_EQ(modell->rowCount(), 1);
    QModelIndex glied = modell->index(0, 0);
    EXPECT_EQ(pfad(glied), QDir::rootPath());
    int stufen = 1;
    while (pfad(glied) != ordner) {
        ASSERT_EQ(modell->rowCount(glied), 1) << pfad(glied).toStdString();
        const QModelIndex kind = modell->index(0, 0, glied);
        EXPECT_EQ(QDir(pfad(kind) + QStringLiteral("/..")).canonicalPath(), QDir(pfad(glied)).canonicalPath());
        EXPECT_TRUE(f.Dir1->isExpanded(glied));
        glied = kind;
        ++stufen;
    }
    EXPECT_EQ(stufen, ordner.count(QLatin1Char('/')) + 1);
    EXPECT_EQ(namen(glied), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(f.Dir1->currentIndex(), glied);
    // In sight: the chain begins at the list's top, the folder is inside the list.
    EXPECT_EQ(f.Dir1->indexAt(QPoint(2, 2)), modell->index(0, 0));
    EXPECT_TRUE(f.Dir1->viewport()->rect().contains(f.Dir1->visualRect(glied)));
    EXPECT_EQ(f.ordner(), ordner);

    // A click on the parent: its subfolders, the folder left among them.
    emit f.Dir1->clicked(glied.parent());
    QApplication::processEvents();
    EXPECT_EQ(f.ordner(), kataloge);
    EXPECT_EQ(pfad(f.Dir1->currentIndex()), kataloge);
    EXPECT_EQ(namen(f.Dir1->currentIndex()), (QStringList{QStringLiteral("alt"), QStringLiteral("unter")}));
    EXPECT_EQ(modell->rowCount(f.Dir1->currentIndex().parent()), 1);
}

TEST_F(KatalogfensterTest, DieMenuepunkteDesArtikelprogrammsOeffnenDieFenster) {
    Artikelhauptfenster h;
    for (const char* punkt : {"Datanorm", "ELDANorm", "Lieferantenliste"}) h.ausloesen(QString::fromUtf8(punkt));
    QStringList offen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) offen << w->objectName();
    EXPECT_TRUE(offen.contains(QStringLiteral("Form137a")));
    EXPECT_TRUE(offen.contains(QStringLiteral("Form134")));
    EXPECT_TRUE(offen.contains(QStringLiteral("Form135")));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QStringLiteral("Form13"))) w->close();
}

}  // namespace

// The standard factor reads a text typed key by key as pasted; the options' page is left only
// with a number there, else the words stand beside the box.
TEST_F(KatalogfensterTest, DerStandardfaktorLiestGetipptWieEingefuegt) {
    lieferant_anlegen(QStringLiteral("AA"), QStringLiteral("70001"));
    katalog::Form137a f;
    f.show();
    for (int s : {1, 2}) f.weiter[static_cast<size_t>(s)]->click();
    ASSERT_EQ(f.seite(), 3);
    zahlboxen_pruefen(f, {QStringLiteral("Text2")}, 4, 99999999.99);
    zahl_tippen(f.Text2, QStringLiteral("12a"));
    f.weiter[3]->click();
    EXPECT_EQ(f.seite(), 3);
    const auto* hinweis = f.findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    zahl_tippen(f.Text2, QStringLiteral("1.000,5"));
    f.weiter[3]->click();
    EXPECT_EQ(f.seite(), 4);
}
