// The project view Form208 and the project monitoring Form211 by their controls: the head
// against the budget, the cost grid whose kind sums weigh each row by its quantity like its
// totals, the service grid, the detail panel that looks a row up only by a whole number,
// the project both windows share, numbers with a quote, and the documents registered for a
// project sorted into their eight tabs.
#include "projekttest.h"

#include "addresses/adressdatenbank.h"
#include "addresses/infodatenbank.h"
#include "addresses/windows/Form_Dokument.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "platform/meldung.h"
#include "programs/TASKV_NT/projekthost.h"
#include "projects/projektansicht.h"
#include "projects/projektdatenbank.h"
#include "projects/windows/Form208.h"
#include "projects/windows/Form211.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <memory>

using namespace projekte;

namespace {

class Projektansicht : public ProjektTest {
protected:
    void SetUp() override {
        ProjektTest::SetUp();
        projekt_hostmodul_einrichten();
        // "Bad" comes first by short text, "Anbau" by number.
        projekttest_projekt(QStringLiteral("2026-2"), QStringLiteral("Anbau"),
                            {QStringLiteral("100.40"), QStringLiteral("200.30")}, QStringLiteral(" 1500.5 "));
        projekttest_projekt(QStringLiteral("2026-1"), QStringLiteral("Bad"));
        projekttest_kosten(QStringLiteral("2026-2"), QStringLiteral("Holz"), 2.5, {QStringLiteral("10")});
        projekttest_kosten(QStringLiteral("2026-2"), QStringLiteral("Montage"), 0,
                           {QString(), QString(), QString(), QString(), QStringLiteral("20")});
        projekttest_kosten(QStringLiteral("2026-2"), QStringLiteral("Fliesen"), 2,
                           {QStringLiteral("3"), QStringLiteral("4")});
        projekttest_kosten(QStringLiteral("2026-1"), QStringLiteral("Wanne"), 1, {QStringLiteral("800")});
        projekttest_leistung(QStringLiteral("2026-2"), QStringLiteral("Abschlag"), QStringLiteral("150"));
        projekttest_leistung(QStringLiteral("2026-2"), QStringLiteral("Schluss"), QStringLiteral("49.5"));
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form_Dokument")) delete w;
        ueberwachung_.reset();
        ansicht_.reset();
        EURO_WAEHRUNG = 0;
        EURO_FAKTOR = 0.529;
        hostmodul_einrichten(Hostmodul{});
        ProjektTest::TearDown();
    }
    Form208& ansicht() {
        if (!ansicht_) ansicht_ = std::make_unique<Form208>();
        return *ansicht_;
    }
    Form211& ueberwachung() {
        if (!ueberwachung_) ueberwachung_ = std::make_unique<Form211>();
        return *ueberwachung_;
    }
    static QStringList eintraege(const QListWidget* l) {
        QStringList t;
        for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
        return t;
    }
    // A click on the entry of the project list that begins with the number.
    static void waehlen(QDialog& f, const QString& nummer) {
        auto* l = f.findChild<QListWidget*>(QStringLiteral("List1"));
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text().startsWith(nummer + QLatin1Char('-'))) {
                l->setCurrentRow(i);
                emit l->itemClicked(l->item(i));
                return;
            }
        ADD_FAILURE() << "not listed: " << nummer.toStdString();
    }
    static QString zelle(const QTableWidget* g, int z, int s) {
        return g->item(z, s) ? g->item(z, s)->text() : QString();
    }
    static QStringList zeile(const QTableWidget* g, int z) {
        QStringList t;
        for (int s = 1; s < g->columnCount(); ++s) t << zelle(g, z, s);
        return t;
    }
    // A click on a tab: the bar reports it, then the tab becomes the current one.
    static void reiter(Form208& f, int seite) {
        emit f.SSTab2->tabBarClicked(seite);
        f.SSTab2->setCurrentIndex(seite);
    }
    QTableWidget* gitter(int i) { return ansicht().findChild<QTableWidget*>(QStringLiteral("gitter(%1)").arg(i)); }
    QString label(const char* name) { return ansicht().findChild<QLabel*>(QString::fromUtf8(name))->text(); }

    std::unique_ptr<Form208> ansicht_;
    std::unique_ptr<Form211> ueberwachung_;
};

TEST_F(Projektansicht, KopfUndKostengitterEinesProjekts) {
    Form208& f = ansicht();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Projektansicht"));
    EXPECT_EQ(eintraege(f.List1), (QStringList{QStringLiteral("2026-1-Bad"), QStringLiteral("2026-2-Anbau")}));
    EXPECT_EQ(f.SSTab2->tabText(f.SSTab2->currentIndex()), QStringLiteral("Kosten"));
    // Nothing shown before a click.
    EXPECT_EQ(label("Label8"), QString());
    EXPECT_EQ(gitter(0)->rowCount(), 2);

    waehlen(f, QStringLiteral("2026-2"));
    EXPECT_EQ(label("Label8"), QStringLiteral("300,70"));
    // The actual costs are what the overview last wrote back: none yet (zero shown as "00").
    EXPECT_EQ(label("Label6"), QStringLiteral("00"));
    EXPECT_EQ(label("Label7"), QStringLiteral("1500,50"));
    EXPECT_FALSE(f.findChild<QLabel*>(QStringLiteral("Label9"))->isVisibleTo(&f));

    QTableWidget* g = gitter(0);
    ASSERT_EQ(g->rowCount(), 5);
    EXPECT_EQ(zelle(g, 0, 9), QStringLiteral("Gesamt"));
    const QStringList holz = zeile(g, 1);
    EXPECT_EQ(holz.mid(1),
              (QStringList{QStringLiteral("14.12.26"), QStringLiteral(" 2.50"), QStringLiteral("10,00"), QString(),
                           QString(), QString(), QString(), QStringLiteral("25,00"), QStringLiteral("Holz")}));
    EXPECT_EQ(holz[0].trimmed().toLongLong(), 1);  // the row's own nr
    // An empty quantity counts 0 in the total; its amount is shown all the same.
    EXPECT_EQ(zelle(g, 2, 3), QString());
    EXPECT_EQ(zelle(g, 2, 8), QStringLiteral("20,00"));
    EXPECT_EQ(zelle(g, 2, 9), QString());
    // The sum row weighs each kind by the quantity, so the kinds add up to the total:
    // material 2.5 x 10 + 2 x 3 = 31, stock 2 x 4 = 8, wages 0 x 20.
    EXPECT_EQ(zeile(g, 4), (QStringList{QString(), QStringLiteral("Summe"), QString(), QStringLiteral("31,00"),
                                        QStringLiteral("8,00"), QString(), QString(), QString(),
                                        QStringLiteral("39,00"), QString()}));

    reiter(f, 2);
    QTableWidget* l = gitter(1);
    ASSERT_EQ(l->rowCount(), 4);
    EXPECT_EQ(zeile(l, 1), (QStringList{QStringLiteral("2026-2"), QStringLiteral("15.12.26"), QStringLiteral("150,00"),
                                        QStringLiteral("Abschlag")}));
    EXPECT_EQ(zeile(l, 3), (QStringList{QString(), QString(), QStringLiteral("199,50"), QString()}));
}

TEST_F(Projektansicht, EuroAnzeigeOhneMengenUndEinProjektOhneZeilen) {
    EURO_WAEHRUNG = -1;
    EURO_FAKTOR = 0.5;
    Form208& f = ansicht();
    waehlen(f, QStringLiteral("2026-2"));
    EXPECT_EQ(label("Label8"), QStringLiteral("150,35"));
    EXPECT_EQ(zelle(gitter(0), 1, 3), QStringLiteral(" 2.50"));
    EXPECT_EQ(zelle(gitter(0), 1, 4), QStringLiteral("5,00"));
    EXPECT_EQ(zelle(gitter(0), 4, 9), QStringLiteral("19,50"));

    projekttest_projekt(QStringLiteral("2026-3"), QStringLiteral("Carport"));
    f.befehl2->click();
    waehlen(f, QStringLiteral("2026-3"));
    ASSERT_EQ(gitter(0)->rowCount(), 2);
    EXPECT_EQ(zeile(gitter(0), 1), (QStringList{QString(), QStringLiteral("Summe"), QString(), QString(), QString(),
                                                QString(), QString(), QString(), QString(), QString()}));
    EXPECT_EQ(label("Label8"), QStringLiteral("00"));
}

TEST_F(Projektansicht, DetailfeldNurUeberEineGanzeZeilennummer) {
    Form208& f = ansicht();
    waehlen(f, QStringLiteral("2026-2"));
    {
        Recordset r = Projektdatenbank.recordset(
            Abfrage{QStringLiteral("KOSTEN"),
                    {{QStringLiteral("kurztext"), Vergleich::Gleich, QStringLiteral("Fliesen")}},
                    {}});
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("lieferant"), QStringLiteral("Baustoff Kunz"));
        r.setzen(QStringLiteral("re_nr"), QStringLiteral("R-77"));
        r.speichern();
    }
    reiter(f, 1);
    QTableWidget* g = gitter(0);
    // The first double click shows the panel as it was: empty.
    g->setCurrentCell(3, 4);
    emit g->cellDoubleClicked(3, 4);
    EXPECT_FALSE(f.Panel3D1->isHidden());
    EXPECT_EQ(f.Text10->toPlainText(), QString());
    emit g->cellClicked(3, 4);
    EXPECT_EQ(g->currentColumn(), 1);
    EXPECT_EQ(f.Text10->toPlainText(), QStringLiteral("Fliesen"));
    EXPECT_EQ(f.Text1->text(), QStringLiteral("Baustoff Kunz"));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("R-77"));
    EXPECT_EQ(f.Text4->text(), QStringLiteral("14.12.2026"));
    // The sum row names no cost row: the panel keeps what it showed.
    g->setCurrentCell(4, 2);
    emit g->cellClicked(4, 2);
    EXPECT_EQ(f.Text10->toPlainText(), QStringLiteral("Fliesen"));
    // A service row shows its own text.
    reiter(f, 2);
    gitter(1)->setCurrentCell(2, 3);
    emit gitter(1)->cellClicked(2, 3);
    EXPECT_EQ(f.Text10->toPlainText(), QStringLiteral("Schluss"));
    EXPECT_EQ(f.Text1->text(), QString());
    // The right button held over a grid drags the panel's corner to the pointer.
    QWidget* flaeche = gitter(1)->viewport();
    const QPoint zeiger(40, 30);
    QMouseEvent ziehen(QEvent::MouseMove, QPointF(zeiger), flaeche->mapToGlobal(QPointF(zeiger)), Qt::NoButton,
                       Qt::RightButton, Qt::NoModifier);
    f.show();
    QApplication::processEvents();
    QApplication::sendEvent(flaeche, &ziehen);
    EXPECT_EQ(f.Panel3D1->pos(), flaeche->mapTo(&f, zeiger));
    f.Command3D1->click();
    EXPECT_TRUE(f.Panel3D1->isHidden());

    // Only a whole number in the cell is looked up.
    const std::pair<const char*, std::optional<int64_t>> faelle[] = {{"12", 12},
                                                                     {" 7 ", 7},
                                                                     {"", std::nullopt},
                                                                     {"2026-17", std::nullopt},
                                                                     {"1 or 1=1", std::nullopt},
                                                                     {"-3", std::nullopt},
                                                                     {"1.5", std::nullopt},
                                                                     {"99999999999999999999", std::nullopt}};
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(gitter_zeilennummer(QString::fromUtf8(text)), erwartet) << text;
}

TEST_F(Projektansicht, AnsichtUndUeberwachungTeilenDasProjekt) {
    Form208& a = ansicht();
    Form211& u = ueberwachung();
    EXPECT_EQ(u.windowTitle(), QString::fromUtf8("Projektüberwachung"));
    // A tab click before any choice shows the first project by short text, the head empty.
    reiter(a, 1);
    EXPECT_EQ(zelle(gitter(0), 1, 10), QStringLiteral("Holz"));
    EXPECT_EQ(label("Label8"), QString());
    // A click in the monitoring's list moves the project the view's next tab click shows.
    waehlen(u, QStringLiteral("2026-1"));
    reiter(a, 1);
    EXPECT_EQ(zelle(gitter(0), 1, 10), QStringLiteral("Wanne"));
    // "Berechnen" in either window creates the shared recordset anew for both.
    u.befehl2->click();
    reiter(a, 1);
    EXPECT_EQ(zelle(gitter(0), 1, 10), QStringLiteral("Holz"));
    // OK hides; what was shown stays.
    a.show();
    a.befehl1->click();
    EXPECT_FALSE(a.isVisible());
    EXPECT_EQ(zelle(gitter(0), 1, 10), QStringLiteral("Holz"));
}

TEST_F(Projektansicht, ProjektnummerMitHochkommaUndOhneProjekte) {
    projekttest_projekt(QStringLiteral("O'Neil"), QStringLiteral("Zaun"));
    projekttest_kosten(QStringLiteral("O'Neil"), QStringLiteral("Pfosten"), 1, {QStringLiteral("12")});
    Form208& f = ansicht();
    waehlen(f, QStringLiteral("O'Neil"));
    ASSERT_EQ(gitter(0)->rowCount(), 3);
    EXPECT_EQ(zelle(gitter(0), 1, 10), QStringLiteral("Pfosten"));
    EXPECT_TRUE(f.kosten().fehler.isEmpty());

    // With no project at all "Berechnen" leaves the list as it was.
    Projektdatenbank.transaktion([] {
        Recordset r = Projektdatenbank.recordset(QStringLiteral("PROJEKT"));
        while (!r.eof()) {
            r.loeschen(r.zeilenbild());
            r.naechster();
        }
    });
    f.befehl2->click();
    EXPECT_EQ(f.List1->count(), 3);
}

TEST_F(Projektansicht, AdressenDesProjekts) {
    projekttest_adresse_meier();
    {
        Recordset p = Projektdatenbank.recordset(
            Abfrage{QStringLiteral("PROJEKT"),
                    {{QStringLiteral("nummer"), Vergleich::Gleich, QStringLiteral("2026-1")}},
                    {}});
        p.bearbeiten(p.zeilenbild());
        p.setzen(QStringLiteral("ersatz1"), QStringLiteral("MEIER"));
        p.setzen(QStringLiteral("ersatz2"), QStringLiteral("WEG"));
        p.speichern();
    }
    for (QDialog* f : std::initializer_list<QDialog*>{&ansicht(), &ueberwachung()}) {
        waehlen(*f, QStringLiteral("2026-1"));
        const auto text = [f](const char* name) { return f->findChild<QLabel*>(QString::fromUtf8(name))->text(); };
        EXPECT_EQ(text("Label13"), QStringLiteral("Meier Jörg"));
        EXPECT_EQ(text("Label14"), QStringLiteral("Hauptstr. 1"));
        EXPECT_EQ(text("Label15"), QStringLiteral("12345"));
        EXPECT_EQ(text("Label16"), QStringLiteral("Berlin"));
        EXPECT_EQ(text("Label18"), QStringLiteral("(Adresse WEG nicht vorhanden)"));
        // A project without addresses empties them.
        waehlen(*f, QStringLiteral("2026-2"));
        EXPECT_EQ(text("Label13"), QString());
        EXPECT_EQ(text("Label18"), QString());
    }
}

// Registers a document for a project straight into the info register.
void projektansicht_dokument(const QString& art, const QString& adressat, const QString& projekt) {
    Recordset r = Infodatenbank.recordset(QStringLiteral("Info_DB"));
    r.neu();
    r.setzen(QStringLiteral("Art"), art);
    r.setzen(QStringLiteral("Adressat"), adressat);
    r.setzen(QStringLiteral("Datum1"), 46370.0);
    r.setzen(QStringLiteral("reserve2"), projekt);
    r.speichern();
}

TEST_F(Projektansicht, UeberwachungSortiertDieDokumenteNachArt) {
    ASSERT_TRUE(infodatenbank_oeffnen(false, 0));
    projektansicht_dokument(QStringLiteral("RECHNUNG"), QStringLiteral("Meier Bau"), QStringLiteral("2026-2"));
    projektansicht_dokument(QString::fromUtf8("Auftragsbestät."), QStringLiteral("Meier Bau AG"),
                            QStringLiteral("2026-2"));
    projektansicht_dokument(QStringLiteral("DOKUMENT"), QStringLiteral("Notiz"), QStringLiteral("2026-2"));
    projektansicht_dokument(QStringLiteral("Mahnung"), QStringLiteral("Meier"), QStringLiteral("2026-2"));
    projektansicht_dokument(QString(), QStringLiteral("ohne Art"), QStringLiteral("2026-2"));
    projektansicht_dokument(QStringLiteral("RECHNUNG"), QStringLiteral("anderes Projekt"), QStringLiteral("2026-1"));
    projektansicht_dokument(QStringLiteral("RECHNUNG"), QStringLiteral("Nachtrag"), QStringLiteral("2026-2"));

    Form211& u = ueberwachung();
    EXPECT_EQ(u.SSTab2->tabText(u.SSTab2->currentIndex()), QStringLiteral("Dokumente"));
    waehlen(u, QStringLiteral("2026-2"));
    const QString tag = QStringLiteral("\t14.12.2026\t");
    EXPECT_EQ(
        eintraege(u.List2[5]),
        (QStringList{QStringLiteral("RECHNUNG  ") + tag + QStringLiteral("Meier Bau") + QString(31, QLatin1Char('_')),
                     QStringLiteral("RECHNUNG  ") + tag + QStringLiteral("Nachtrag") + QString(32, QLatin1Char('_'))}));
    ASSERT_EQ(u.List2[1]->count(), 1);
    // A kind is cut to ten characters; an addressee of twelve gets 28 underscores.
    EXPECT_EQ(u.List2[1]->item(0)->text(),
              QStringLiteral("Auftragsbe") + tag + QStringLiteral("Meier Bau AG") + QString(28, QLatin1Char('_')));
    EXPECT_EQ(eintraege(u.List2[7]).size(), 1);
    int gelistet = 0;
    for (QListWidget* l : u.List2) gelistet += l->count();
    EXPECT_EQ(gelistet, 4);  // the reminder and the row without a kind nowhere

    // Each double click opens one more document view of that row.
    const auto ansichten = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->objectName() == QLatin1String("Form_Dokument") && w->isVisible();
        return n;
    };
    emit u.List2[5]->itemDoubleClicked(u.List2[5]->item(1));
    emit u.List2[5]->itemDoubleClicked(u.List2[5]->item(1));
    EXPECT_EQ(ansichten(), 2);

    // A project without documents: all eight lists empty.
    waehlen(u, QStringLiteral("2026-1"));
    EXPECT_EQ(u.List2[5]->count(), 1);
    projektansicht_dokument(QStringLiteral("ANGEBOT"), QStringLiteral("O'Neil"), QStringLiteral("O'Neil"));
    projekttest_projekt(QStringLiteral("O'Neil"), QStringLiteral("Zaun"));
    projekttest_projekt(QStringLiteral("2026-9"), QStringLiteral("leer"));
    u.befehl2->click();
    waehlen(u, QStringLiteral("O'Neil"));
    EXPECT_EQ(u.List2[0]->count(), 1);
    waehlen(u, QStringLiteral("2026-9"));
    for (QListWidget* l : u.List2) EXPECT_EQ(l->count(), 0) << l->objectName().toStdString();
    for (const GezeigteMeldung& m : meldungen_.meldungen())
        EXPECT_FALSE(m.titel.contains(QStringLiteral("Beleg"))) << m.text.toStdString();

    // A register that cannot be read is reported; the window goes on.
    Infodatenbank.tabelle_umbenennen(QStringLiteral("Info_DB"), QStringLiteral("Info_alt"));
    meldungen_.leeren();
    waehlen(u, QStringLiteral("2026-2"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen().front().text.startsWith(QStringLiteral("Ein Fehler ist aufgetreten :\r")));
    EXPECT_EQ(meldungen_.meldungen().front().titel, QStringLiteral("Projekte:Beleg-Update ! 3011"));
}

}  // namespace
