// The calculation program's windows driven by their control names: the worksheet's edit
// panel and its preview, the line commands on selections, copy and paste, storing and
// opening through the menus, the closing questions, and a road from an empty folder
// through the program's start.
#include "eintragsprobe.h"
#include "mandantenhilfe.h"
#include "kalkulationstest.h"
#include "steuerelemente.h"

#include "addresses/adressdatenbank.h"
#include "addresses/windows/Form131.h"
#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/kalkulationseinstellungen.h"
#include "calculation/documents/rechnungsuebergabe.h"
#include "articles/artikeldatenbank.h"
#include "calculation/windows/Form73.h"
#include "calculation/windows/warenauswahl.h"
#include "programs/QUOTR_NT/MDIForm1.h"
#include "calculation/windows/arbeitsblattmodell.h"
#include "calculation/worksheet/zeilenbefehle.h"
#include "programs/QUOTR_NT/form80a.h"
#include "programs/QUOTR_NT/kalkulationshost.h"
#include "calculation/windows/projektauswahl.h"
#include "foundation/windows/hilfefenster.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/dateiliste.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungswerte.h"
#include "foundation/benachrichtigung.h"
#include "foundation/hostmodul.h"
#include "foundation/programmkennungen.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/windows/Form87a.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/begleitrahmen.h"
#include "foundation/windows/fenstergroesse.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "platform/hilfe.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

#include <sodium.h>

#include <functional>
#include <memory>
#include <string>

using namespace kalkulation;
using namespace kalkulationsprogramm;

namespace {

void taste(QWidget* w, int k, const QString& text = {}) {
    QKeyEvent druck(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &druck);
    QKeyEvent los(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &los);
}

void tippen(QWidget* w, const QString& text) {
    for (QChar c : text) {
        if (c == QLatin1Char('\n'))
            taste(w, Qt::Key_Return, QStringLiteral("\r"));
        else
            taste(w,
                  c == QLatin1Char(',')   ? Qt::Key_Comma
                  : c == QLatin1Char('.') ? Qt::Key_Period
                                          : c.toUpper().unicode(),
                  QString(c));
    }
}

// The fields in which two lines differ, for a readable failure.
std::string unterschiede(const Dokumentzeile& a, const Dokumentzeile& b) {
    std::string t;
    const auto zahl = [&t](const char* name, double x, double y) {
        if (x != y) t += std::string(" ") + name + "=" + std::to_string(x) + "/" + std::to_string(y);
    };
    const auto text = [&t](const char* name, const QString& x, const QString& y) {
        if (x != y) t += std::string(" ") + name + "=" + x.toStdString() + "/" + y.toStdString();
    };
    text("Artikelnummer", a.Artikelnummer, b.Artikelnummer);
    text("Lieferantenartikelnummer", a.Lieferantenartikelnummer, b.Lieferantenartikelnummer);
    text("Mengeneinheit", a.Mengeneinheit, b.Mengeneinheit);
    text("Position", a.Position, b.Position);
    text("Langtext", a.Langtext, b.Langtext);
    text("Kurztext", a.Kurztext, b.Kurztext);
    text("Zuschlag_Prozent", a.Zuschlag_Prozent, b.Zuschlag_Prozent);
    zahl("Titel", a.Titel, b.Titel);
    zahl("Menge", a.Menge, b.Menge);
    zahl("Material", a.Material, b.Material);
    zahl("Faktor_Material", a.Faktor_Material, b.Faktor_Material);
    zahl("Lohn", a.Lohn, b.Lohn);
    zahl("Satzindex", a.Satzindex, b.Satzindex);
    zahl("Faktor_Lohn", a.Faktor_Lohn, b.Faktor_Lohn);
    zahl("EP", a.EP, b.EP);
    zahl("EK_Summe", a.EK_Summe, b.EK_Summe);
    zahl("GP", a.GP, b.GP);
    zahl("Zeilenart", a.Zeilenart, b.Zeilenart);
    zahl("Lager", a.Lager, b.Lager);
    zahl("Faktor_Lager", a.Faktor_Lager, b.Faktor_Lager);
    zahl("Fremd", a.Fremd, b.Fremd);
    zahl("Faktor_Fremd", a.Faktor_Fremd, b.Faktor_Fremd);
    zahl("Maschinen", a.Maschinen, b.Maschinen);
    zahl("Faktor_Maschinen", a.Faktor_Maschinen, b.Faktor_Maschinen);
    zahl("Markiert", a.Markiert, b.Markiert);
    zahl("Textwahl", a.Textwahl, b.Textwahl);
    zahl("Zeilen_Reserve1", a.Zeilen_Reserve1, b.Zeilen_Reserve1);
    zahl("Zeilen_Reserve2", a.Zeilen_Reserve2, b.Zeilen_Reserve2);
    return t;
}

}  // namespace

class Arbeitsblatt : public KalkulationsTest {
protected:
    void SetUp() override {
        KalkulationsTest::SetUp();
        Dateiliste = {};
        Kalkulationsansicht = 0;
        Kleine_Hilfe = 0;
        Verrechnungssatz.Stundensatznamen = {QStringLiteral("Meister"), QStringLiteral("Geselle"),
                                             QStringLiteral("Helfer")};
        adressen::adressfenster_einrichten();
        kalkulation_hostmodul_einrichten(haken());
        dokumentarten_vorbelegen();
        for (DokumentartSatz& d : Dokumentarten) d.Ordner = mandantenordner();
        dateiauswahlanzeige_setzen([this](QObject*, const QString&, int, int aktion, const QString& start) {
            ++dialoge_;
            letzter_start_ = start;
            letzte_aktion_ = aktion;
            Dateiauswahlergebnis e;
            if (dialogantwort_.isEmpty()) e.fehler = 32755;
            e.datei = dialogantwort_;
            return e;
        });
    }
    void TearDown() override {
        dateiauswahlanzeige_setzen({});
        hostmodul_einrichten({});
        grundlage::Begleitrahmen = {};
        adressdaten_entladen();
        KalkulationsTest::TearDown();
    }
    // The main window with the pick windows and the help installed, as the program has them
    // when its menu entries run (its help pages as the build puts them beside the program).
    std::unique_ptr<MDIForm1> hauptfenster_fuer_eintraege() {
        Waren_Pfad = Jumbo_Pfad = Zeiten_Pfad = mandantenordner();
        warenfenster_installieren();
        projektfenster_installieren();
        grundlage::hilfefenster_einrichten(programmhilfe_der_ausgabe("QUOTR_NT"));
        auto h = std::make_unique<MDIForm1>();
        h->show();
        QApplication::processEvents();
        return h;
    }
    // After the entries: the help and the data windows gone, the main window closes.
    void hauptfenster_nach_eintraegen_schliessen(MDIForm1& h) {
        hilfeanzeige_setzen({});
        emit benachrichtigung().mandant_gewechselt();
        meldungen_.antworten({ANTWORT_JA});
        EXPECT_TRUE(h.close());
    }

    static QLineEdit* feld(QWidget& f, int i) {
        return kind<QLineEdit>(f, QStringLiteral("Text1(%1)").arg(i).toLatin1().constData());
    }
    static QPlainTextEdit* textfeld(QWidget& f) { return kind<QPlainTextEdit>(f, "Text1(3)"); }
    static QString label(QWidget& f, const char* name) { return kind<QLabel>(f, name)->text(); }
    static QTableView* gitter(QWidget& f) { return kind<QTableView>(f, "Gitter(0)"); }
    static QString zelle(QWidget& f, int zeile, int spalte) {
        QTableView* g = gitter(f);
        return g->model()->index(zeile - 1, spalte).data().toString();
    }
    // A new line typed into the panel and added with F2 from the keyboard: the empty row after
    // the document clicked first (the panel, which shows the line added last, empties for it).
    static void zeile_tippen(Form73& f, const QString& menge, const QString& text, const QString& material,
                             const QString& faktor) {
        neue_zeile_anklicken(f);
        feld(f, 2)->setFocus();
        ueberschreiben(f, 2, menge);
        ueberschreiben(f, 3, text);
        ueberschreiben(f, 5, material);
        ueberschreiben(f, 6, faktor);
        taste(feld(f, 6), Qt::Key_F2);
    }
    static void neue_zeile_anklicken(Form73& f) {
        f.arbeitsblatt_auffrischen();
        tabellenzeile_klicken(gitter(f), Dokument.Zeilenanzahl + 1);
    }
    // A box's text selected and typed over.
    static void ueberschreiben(Form73& f, int i, const QString& text) {
        if (i == 3) {
            textfeld(f)->selectAll();
            tippen(textfeld(f), text);
        } else {
            feld(f, i)->selectAll();
            tippen(feld(f, i), text);
        }
    }
    static QStringList texte() {
        QStringList t;
        for (int n = 1; n <= Dokument.Zeilenanzahl; ++n) t << Dokument.zeile(n).Langtext;
        return t;
    }
    void fuenf_zeilen() {
        std::vector<Dokumentzeile> z;
        for (int i = 1; i <= 5; ++i) z.push_back(zeile_der_art(ZA_TEXT, QString::number(i)));
        dokument_fuellen(z);
    }

    // The program's hook set with the test's client choice while one is set, else with the
    // client window.
    Hostmodul haken() {
        return kalkulation_hostmodul([this] {
            if (mandantenauswahl_)
                mandantenauswahl_();
            else
                grundlage::begleitmandant_auswaehlen();
        });
    }

    QString dialogantwort_;
    QString letzter_start_;
    int letzte_aktion_ = 0;
    int dialoge_ = 0;
    std::function<void()> mandantenauswahl_;
};

TEST_F(Arbeitsblatt, PanelZeigtVerkaufswerteBeimTippen) {
    Form73 f;
    f.show();
    QApplication::processEvents();
    // A click on the kind's label offers the kinds; the choice is the document's kind.
    QMouseEvent klick(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(kind<QLabel>(f, "Label2"), &klick);
    auto* arten = kind<QComboBox>(f, "Combo2");
    EXPECT_TRUE(arten->isVisible());
    arten->setCurrentIndex(DA_RECHNUNG);
    emit arten->activated(DA_RECHNUNG);
    EXPECT_EQ(Dokument.Dokumentart_Index, DA_RECHNUNG);
    EXPECT_EQ(label(f, "Label2"), Dokumentarten[DA_RECHNUNG].Name);
    kind<QPushButton>(f, "SSCommand3")->click();  // the calculation view shows the cost rows
    EXPECT_EQ(Kalkulationsansicht, -1);
    tippen(feld(f, 2), QStringLiteral("1,5"));
    EXPECT_EQ(feld(f, 2)->text(), QStringLiteral("1.5"));
    // The article numbers are texts: their commas stay.
    tippen(feld(f, 15), QStringLiteral("R,7"));
    EXPECT_EQ(feld(f, 15)->text(), QStringLiteral("R,7"));
    tippen(kind<QLineEdit>(f, "Text18"), QStringLiteral("L,2"));
    EXPECT_EQ(kind<QLineEdit>(f, "Text18")->text(), QStringLiteral("L,2"));
    tippen(feld(f, 5), QStringLiteral("10"));
    tippen(feld(f, 6), QStringLiteral("1,2"));
    tippen(feld(f, 13), QStringLiteral("30"));
    tippen(feld(f, 14), QStringLiteral("1"));
    // The live values keep their plain number form, a blank before a positive value.
    EXPECT_EQ(label(f, "Label30"), QStringLiteral(" 12.00"));
    EXPECT_EQ(label(f, "Label34"), QStringLiteral(" 30.00"));  // rate 60 of "Meister"
    EXPECT_EQ(feld(f, 4)->text(), QStringLiteral(" 42.00"));
    // Another hourly rate prices the wage anew. A typed EP stays the user's through cost
    // changes (the store asks about it); emptied, the next cost change proposes again.
    kind<QComboBox>(f, "Combo3")->setCurrentIndex(1);
    EXPECT_EQ(label(f, "Label34"), QStringLiteral(" 40.00"));
    EXPECT_EQ(feld(f, 4)->text(), QStringLiteral(" 52.00"));
    feld(f, 4)->selectAll();
    tippen(feld(f, 4), QStringLiteral("50"));
    tippen(feld(f, 7), QStringLiteral("1"));
    EXPECT_EQ(feld(f, 4)->text(), QStringLiteral("50"));
    EXPECT_EQ(label(f, "Label31"), QString());  // no storage factor yet
    feld(f, 4)->selectAll();
    taste(feld(f, 4), Qt::Key_Backspace);
    tippen(feld(f, 8), QStringLiteral("1"));
    EXPECT_EQ(feld(f, 4)->text(), QStringLiteral(" 53.00"));
    feld(f, 8)->clear();
    // A negative cost shows its minus sign in place of the blank; zero shows nothing.
    feld(f, 7)->clear();
    tippen(feld(f, 7), QStringLiteral("-3"));
    tippen(feld(f, 8), QStringLiteral("1"));
    EXPECT_EQ(label(f, "Label31"), QStringLiteral("-3.00"));
    feld(f, 7)->clear();
    EXPECT_EQ(label(f, "Label31"), QString());
    // Enter goes on to the next box.
    feld(f, 0)->setFocus();
    taste(feld(f, 0), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), feld(f, 1));
}

TEST_F(Arbeitsblatt, TastaturErfasstZeilenUndGitterZeigtJedeZeile) {
    Form73 f;
    f.show();
    QApplication::processEvents();
    zeile_tippen(f, QStringLiteral("2"), QStringLiteral("Wand streichen"), QStringLiteral("10"), QStringLiteral("1,5"));
    ASSERT_EQ(Dokument.Zeilenanzahl, 1);
    EXPECT_EQ(Dokument.zeile(1).Langtext, QStringLiteral("Wand streichen"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 15);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 30);
    EXPECT_EQ(Dokument_gespeichert, 0);
    EXPECT_EQ(label(f, "Label51"), QStringLiteral(" 1"));
    EXPECT_EQ(zelle(f, 1, 6), QStringLiteral("Wand streichen"));
    EXPECT_EQ(zelle(f, 1, 8), QStringLiteral("30,00"));
    // The added line is the chosen one, and the panel shows it as stored.
    EXPECT_EQ(f.auswahl(), (std::pair<int, int>{1, 1}));
    EXPECT_EQ(feld(f, 2)->text(), QStringLiteral("2.00"));
    EXPECT_EQ(textfeld(f)->toPlainText(), QStringLiteral("Wand streichen"));
    zeile_tippen(f, QStringLiteral("1"), QStringLiteral("Decke"), QStringLiteral("5"), QStringLiteral("1"));
    ASSERT_EQ(Dokument.Zeilenanzahl, 2);

    // Down in the grid loads the next line into the panel; F3 stores the changed panel.
    gitter(f)->setFocus();
    f.zeilen_waehlen(1, 1, 1);
    f.zeile_laden(1);
    gitter(f)->setCurrentIndex(gitter(f)->model()->index(0, 0));
    taste(gitter(f), Qt::Key_Down);
    EXPECT_EQ(Aktuelle_Zeile, 2);
    EXPECT_EQ(textfeld(f)->toPlainText(), QStringLiteral("Decke"));
    EXPECT_EQ(label(f, "Label52"), QStringLiteral(" 2"));
    feld(f, 2)->setText(QStringLiteral("4"));
    taste(feld(f, 2), Qt::Key_F3);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).Menge, 4);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).GP, 20);
    EXPECT_DOUBLE_EQ(Nettosumme, 50);

    // A document longer than the old grid shows every line.
    std::vector<Dokumentzeile> viele;
    for (int i = 1; i <= 700; ++i) viele.push_back(zeile_der_art(ZA_TEXT, QStringLiteral("Z%1").arg(i)));
    dokument_fuellen(viele);
    f.arbeitsblatt_auffrischen();
    EXPECT_EQ(gitter(f)->model()->rowCount(), 701);
    EXPECT_EQ(zelle(f, 700, 6), QStringLiteral("Z700"));
    EXPECT_EQ(label(f, "Label51"), QStringLiteral(" 700"));
}

// Lines of large amounts, up to the boxes' bounds, opened and then one more added: the grid
// shows each quantity, unit price and total whole, no cell cut short with an ellipsis.
TEST_F(Arbeitsblatt, GitterZeigtGrosseBetraegeGanz) {
    const std::array<std::pair<double, double>, 4> faelle{
        {{1, 87654321.09}, {3, 1234567.89}, {-1, 2345678.9}, {-MENGE_HOECHSTENS, BETRAG_HOECHSTENS}}};
    std::vector<Dokumentzeile> zeilen;
    for (const auto& [menge, ep] : faelle) {
        Dokumentzeile z = position(menge, 0, 0);
        z.Langtext = QStringLiteral("Schaltanlage");
        z.EP = ep;
        z.GP = std::round(menge * ep * 100) / 100;
        zeilen.push_back(z);
    }
    dokument_fuellen({zeilen.front()});
    Form73 f;
    f.show();
    // The rest arrive while the window is open, as a hand-over brings them.
    dokument_fuellen(zeilen);
    QTableView* g = gitter(f);
    static_cast<Arbeitsblattmodell*>(g->model())->alle_neu();
    const int rand = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
    for (int r = 0; r < int(zeilen.size()); ++r)
        for (const int spalte : {4, 7, 8}) {
            const QString text = g->model()->index(r, spalte).data().toString().trimmed();
            ASSERT_FALSE(text.isEmpty());
            EXPECT_EQ(g->fontMetrics().elidedText(text, Qt::ElideRight, g->columnWidth(spalte) - rand).toStdString(),
                      text.toStdString())
                << "row " << r << ", column " << spalte;
        }
}

// A unit price typed into the panel for a line priced from its costs is not lost: asked
// before the line is stored, Yes carries it into the costs so that "neu berechnen" gives it
// back; No gives the line the price of its costs at once, as the question says: the command
// prices the document as storing does.
TEST_F(Arbeitsblatt, GetippterEinzelpreisGehtNichtStillVerloren) {
    Form73 f;
    f.show();
    QApplication::processEvents();
    const auto zeile_mit_preis = [&](const QString& menge, const QString& text, const QString& material,
                                     const QString& faktor, const QString& preis) {
        neue_zeile_anklicken(f);
        feld(f, 2)->setFocus();
        ueberschreiben(f, 2, menge);
        ueberschreiben(f, 3, text);
        ueberschreiben(f, 5, material);
        ueberschreiben(f, 6, faktor);
        ueberschreiben(f, 4, preis);
        taste(feld(f, 6), Qt::Key_F2);
    };
    // A labour line without any cost, 3 hours at 58.
    meldungen_.antworten({ANTWORT_JA});
    zeile_mit_preis(QStringLiteral("3"), QStringLiteral("Montage"), QString(), QString(), QStringLiteral("58"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Einzelpreis"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN + MB_FRAGE);
    // Both prices read as every amount of the worksheet does.
    const QString frage = meldungen_.meldungen()[0].text;
    EXPECT_TRUE(frage.contains(QStringLiteral("Einzelpreis 58,00 weicht")) && frage.contains(QStringLiteral("(0,00)")))
        << frage.toStdString();
    // Material 10 at factor 1.5 (cost price 15), 18 typed: carried into the factors.
    meldungen_.antworten({ANTWORT_JA});
    zeile_mit_preis(QStringLiteral("2"), QStringLiteral("Dose"), QStringLiteral("10"), QStringLiteral("1,5"),
                    QStringLiteral("18"));
    // Material 10 at factor 1, 30 typed and No: the cost price.
    meldungen_.antworten({ANTWORT_NEIN});
    zeile_mit_preis(QStringLiteral("1"), QStringLiteral("Kabel"), QStringLiteral("10"), QStringLiteral("1"),
                    QStringLiteral("30"));
    // The cost price typed as it is: no question.
    zeile_mit_preis(QStringLiteral("1"), QStringLiteral("Schalter"), QStringLiteral("4"), QStringLiteral("2"),
                    QStringLiteral("8"));
    ASSERT_EQ(Dokument.Zeilenanzahl, 4);
    EXPECT_EQ(meldungen_.meldungen().size(), 3);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 58);
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).EP, 10);
    EXPECT_TRUE(
        meldungen_.meldungen()[2].text.contains(QStringLiteral("Nein: die Zeile erhält den Preis aus den "
                                                               "Kosten, 10,00")))
        << meldungen_.meldungen()[2].text.toStdString();

    f.menuepunkt(QStringLiteral("&Kalkulation/neu &berechnen"))->trigger();
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 58);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 174);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Fremd, 58);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).EP, 18);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).Material, 10);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).GP, 36);
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).EP, 10);
    EXPECT_DOUBLE_EQ(Dokument.zeile(4).EP, 8);
    EXPECT_DOUBLE_EQ(Nettosumme, 174 + 36 + 10 + 8);
}

TEST_F(Arbeitsblatt, AuswahlInBeideRichtungenLoeschtGenauDieGewaehltenZeilen) {
    struct Fall {
        int von, bis, aktuell;
        QStringList bleiben;
    };
    const QList<Fall> faelle = {
        {2, 3, 2, {"1", "4", "5"}},       // from the top down
        {4, 2, 4, {"1", "5"}},            // from the bottom up: the same rows, not from the current one
        {4, 6, 4, {"1", "2", "3"}},       // reaching beyond the last line: only the lines there
        {5, 5, 5, {"1", "2", "3", "4"}},  // the last line alone
        {1, 5, 5, {}},                    // everything
    };
    for (const Fall& fall : faelle) {
        fuenf_zeilen();
        Form73 f;
        f.zeilen_waehlen(fall.von, fall.bis, fall.aktuell);
        kind<QPushButton>(f, "command4")->click();
        EXPECT_EQ(texte(), fall.bleiben) << fall.von << ".." << fall.bis;
        EXPECT_EQ(Dokument.Zeilenanzahl, fall.bleiben.size());
        // The freed slots are empty and the grid ends one row after the last line.
        EXPECT_TRUE(Dokument.zeile(Dokument.Zeilenanzahl + 1).Langtext.isEmpty());
        EXPECT_EQ(gitter(f)->model()->rowCount(), Dokument.Zeilenanzahl + 1);
        EXPECT_EQ(Dokument_gespeichert, 0);
    }
    // A selection below the last line removes nothing.
    fuenf_zeilen();
    Form73 f;
    f.zeilen_waehlen(6, 6, 6);
    kind<QPushButton>(f, "command4")->click();
    EXPECT_EQ(Dokument.Zeilenanzahl, 5);
}

// "Löschen" right after "Hinzufügen" removes the added line: the added line is the chosen
// one, from the tool strip as from the menu; the file stored afterwards holds the document
// as it was before. "Ändern" right after it changes that line.
TEST_F(Arbeitsblatt, HinzugefuegteZeileIstGewaehltUndWirdGeloescht) {
    Form73 f;
    f.show();
    QApplication::processEvents();
    zeile_tippen(f, QStringLiteral("2"), QStringLiteral("Wand"), QStringLiteral("10"), QStringLiteral("1"));
    zeile_tippen(f, QStringLiteral("1"), QStringLiteral("Decke"), QStringLiteral("5"), QStringLiteral("1"));
    dialogantwort_ = mandantenordner() + QStringLiteral("ANGEBOT2.REC");
    f.menuepunkt(QStringLiteral("&Projekt/&Speichern"))->trigger();
    ASSERT_EQ(Dokument_gespeichert, -1);
    const Kalkulationsdokument vorher = Dokument;
    const auto gespeichert = [this] {
        Kalkulationsdokument d;
        bool erkannt = false;
        EXPECT_FALSE(dokumentdatei_auswerten(datei_lesen(dialogantwort_), d, erkannt));
        EXPECT_TRUE(erkannt);
        return d;
    };
    const Kalkulationsdokument vorher_datei = gespeichert();
    ASSERT_EQ(vorher_datei.Zeilenanzahl, 2);

    const QList<std::function<void()>> loeschen = {
        [&f] { f.menuepunkt(QStringLiteral("&Bearbeiten/&Editieren/&Löschen"))->trigger(); },
        [&f] { kind<QPushButton>(f, "command4")->click(); },
        [&f] { taste(gitter(f), Qt::Key_F4); },
    };
    for (qsizetype i = 0; i < loeschen.size(); ++i) {
        SCOPED_TRACE(i);
        zeile_tippen(f, QStringLiteral("3"), QStringLiteral("Sockel"), QStringLiteral("4"), QStringLiteral("1"));
        ASSERT_EQ(Dokument.Zeilenanzahl, 3);
        EXPECT_EQ(Aktuelle_Zeile, 3);
        EXPECT_EQ(label(f, "Label52"), QStringLiteral(" 3"));
        EXPECT_EQ(gitter(f)->currentIndex().row(), 2);
        EXPECT_EQ(f.auswahl(), (std::pair<int, int>{3, 3}));
        loeschen[i]();
        EXPECT_EQ(texte(), (QStringList{"Wand", "Decke"}));
        EXPECT_EQ(Dokument.zeile(1), vorher.zeile(1));
        EXPECT_EQ(Dokument.zeile(2), vorher.zeile(2));
        EXPECT_TRUE(Dokument.zeile(3).Langtext.isEmpty());
        EXPECT_EQ(zelle(f, 3, 6), QString());
        EXPECT_DOUBLE_EQ(Nettosumme, 25);
        EXPECT_EQ(Dokument_gespeichert, 0);
    }
    f.menuepunkt(QStringLiteral("&Projekt/&Speichern"))->trigger();
    EXPECT_EQ(dialoge_, 1);
    const Kalkulationsdokument datei = gespeichert();
    ASSERT_EQ(datei.Zeilenanzahl, 2);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(datei.zeile(n), vorher_datei.zeile(n)) << n << unterschiede(datei.zeile(n), vorher_datei.zeile(n));

    // Added, then typed over in the panel, which shows it, and "Ändern": the added line takes
    // what was typed and keeps the rest.
    zeile_tippen(f, QStringLiteral("3"), QStringLiteral("Sockel"), QStringLiteral("4"), QStringLiteral("1"));
    ueberschreiben(f, 3, QStringLiteral("Sockelleiste"));
    ueberschreiben(f, 2, QStringLiteral("4"));
    taste(feld(f, 2), Qt::Key_F3);
    EXPECT_EQ(texte(), (QStringList{"Wand", "Decke", "Sockelleiste"}));
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).Menge, 4);
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).Material, 4);
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).GP, 16);

    // A line inserted right after "Hinzufügen" follows the added line, by each insert command.
    f.zeile_laden(1);
    f.menuepunkt(QStringLiteral("&Bearbeiten/Position kopieren"))->trigger();
    f.eingabefelder_leeren();
    const QList<std::pair<const char*, std::function<void()>>> einfuegen = {
        {"Einfügen",
         [&f] {
             f.text1_setzen(3, QStringLiteral("Eingefügt"));
             taste(gitter(f), Qt::Key_F7);
         }},
        {"Leerzeile", [&f] { taste(gitter(f), Qt::Key_F8); }},
        {"Strich", [&f] { f.menuepunkt(QStringLiteral("&Eingaben/&Einfügen/Strich &-"))->trigger(); }},
        {"Position einfügen", [&f] { f.menuepunkt(QStringLiteral("&Bearbeiten/Position einfügen"))->trigger(); }},
    };
    for (const auto& [name, aktion] : einfuegen) {
        SCOPED_TRACE(name);
        zeile_tippen(f, QStringLiteral("1"), QStringLiteral("Zuletzt"), QStringLiteral("1"), QStringLiteral("1"));
        const int n = Dokument.Zeilenanzahl;
        aktion();
        ASSERT_EQ(Dokument.Zeilenanzahl, n + 1);
        EXPECT_EQ(Dokument.zeile(n).Langtext, QStringLiteral("Zuletzt"));
        EXPECT_NE(Dokument.zeile(n + 1).Langtext, QStringLiteral("Zuletzt"));
    }
}

// A line command that finds no line to act on says why in the status line, the command's
// name in the help line, and changes nothing; the mouse-over help of the button clicked
// leaves the reason standing until the mouse leaves the button.
TEST_F(Arbeitsblatt, BefehleOhneZeileSagenWarum) {
    QStringList status;
    statuszeile_aufzeichnen(status);
    Form73 f;
    f.resize(900, 600);
    f.show();
    QApplication::processEvents();
    // A position dialog opened by mistake is counted and closed.
    const auto positionsdialoge = std::make_shared<int>(0);
    const auto positionsdialog_schliessen = [positionsdialoge] {
        QTimer::singleShot(0, [positionsdialoge] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("Form103") && w->isVisible()) {
                    ++*positionsdialoge;
                    w->close();
                }
        });
    };
    struct Fall {
        const char* befehl;
        std::function<void()> ausloesen;
        const char* getan;
    };
    const QList<Fall> faelle = {
        {"Ändern", [&f] { taste(gitter(f), Qt::Key_F3); }, "geändert"},
        {"Ändern", [&f] { f.menuepunkt(QStringLiteral("&Bearbeiten/&Editieren/Än&dern"))->trigger(); }, "geändert"},
        {"Löschen", [&f] { kind<QPushButton>(f, "command4")->click(); }, "gelöscht"},
        {"Löschen", [&f] { f.menuepunkt(QStringLiteral("&Bearbeiten/&Editieren/&Löschen"))->trigger(); }, "gelöscht"},
        {"Position kopieren", [&f] { f.menuepunkt(QStringLiteral("&Bearbeiten/Position kopieren"))->trigger(); },
         "kopiert"},
        {"positionsweise Kalkulation",
         [&f, positionsdialog_schliessen] {
             positionsdialog_schliessen();
             f.menuepunkt(QStringLiteral("&Kalkulation/&positionsweise Kalkulation"))->trigger();
             QApplication::processEvents();
         },
         "kalkuliert"},
        {"Lang-/Kurztext", [&f] { kind<QRadioButton>(f, "SSOption1(1)")->click(); }, "umgestellt"},
    };
    for (const bool leer : {true, false}) {
        if (leer) {
            dokument_fuellen({});
        } else {
            fuenf_zeilen();
        }
        f.arbeitsblatt_auffrischen();
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.befehl) + (leer ? " leer" : " unter der letzten Zeile"));
            // The empty row after the document chosen by a click.
            f.zeilen_waehlen(Dokument.Zeilenanzahl + 1, Dokument.Zeilenanzahl + 1, Dokument.Zeilenanzahl + 1);
            f.zeile_laden(Dokument.Zeilenanzahl + 1);
            f.text1_setzen(3, QStringLiteral("getippt"));
            const Kalkulationsdokument vorher = Dokument;
            Dokument_gespeichert = -1;
            status.clear();
            fall.ausloesen();
            const QString grund =
                leer ? QStringLiteral("Das Dokument hat noch keine Zeile, die %1 werden kann ...")
                           .arg(QString::fromUtf8(fall.getan))
                     : QStringLiteral("Keine Zeile gewählt: bitte erst die Zeile anklicken, die %1 werden soll ...")
                           .arg(QString::fromUtf8(fall.getan));
            EXPECT_EQ(status, (QStringList{grund, QStringLiteral("Hilfe: ") + QString::fromUtf8(fall.befehl)}));
            EXPECT_TRUE(Dokument.Zeilen == vorher.Zeilen);
            EXPECT_EQ(Dokument.Zeilenanzahl, vorher.Zeilenanzahl);
            EXPECT_EQ(Dokument_gespeichert, -1);
            EXPECT_EQ(textfeld(f)->toPlainText(), QStringLiteral("getippt"));
        }
    }
    EXPECT_FALSE(f.menuepunkt(QStringLiteral("&Bearbeiten/Position einfügen"))->isEnabled());
    EXPECT_EQ(*positionsdialoge, 0);

    // Clicked with the mouse: a small move on the button keeps the reason; moving off it
    // gives the status line back to the mouse-over help.
    QPushButton* loeschen = kind<QPushButton>(f, "command4");
    const QPoint mitte = loeschen->rect().center();
    QCursor::setPos(loeschen->mapToGlobal(mitte));
    status.clear();
    loeschen->click();
    ASSERT_EQ(status.size(), 2);
    const auto bewegen = [](QWidget* w, QPoint p) {
        QMouseEvent m(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &m);
    };
    bewegen(loeschen, mitte + QPoint(2, 1));
    EXPECT_EQ(status.size(), 2);
    QEvent verlassen(QEvent::Leave);
    QApplication::sendEvent(loeschen, &verlassen);
    bewegen(loeschen, mitte);
    ASSERT_GE(status.size(), 4);
    EXPECT_EQ(status[2], QStringLiteral("Eine bestehende Zeile wird (heraus-)gelöscht ..."));
    hauptfensterzugang_setzen({});
}

// The status line of the program's main window under the mouse on the worksheet: over a
// button of a strip (the tool strip, the insert strip) the button's help and caption stay,
// though the move passes on to the strip; over the strip's empty part, or over the worksheet
// itself, the line is cleared to the program's name.
TEST_F(Arbeitsblatt, KnopfhilfeBleibtUeberDerWerkzeugleiste) {
    programmkonstanten_setzen(KALKULATION_PROGRAMMNAME, QStringLiteral("5.06-17.231"));
    Kleine_Hilfe = -1;
    auto h = std::make_unique<MDIForm1>();
    h->show();
    h->arbeitsblatt_zeigen();
    QApplication::processEvents();
    Form73& f = *h->arbeitsblatt;
    const std::string leer = (KALKULATION_PROGRAMMNAME + QStringLiteral(" 5.06-17.231")).toStdString();
    const auto bewegen = [](QWidget* w, QPoint p) {
        QMouseEvent m(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &m);
    };
    // A spot of the strip where none of its controls is.
    const auto freie_stelle = [](QWidget* leiste) {
        for (int x = leiste->width() - 2; x > 0; --x)
            if (!leiste->childAt(x, leiste->height() / 2)) return QPoint(x, leiste->height() / 2);
        ADD_FAILURE() << leiste->objectName().toStdString() << " has no free spot";
        return QPoint();
    };
    struct Fall {
        const char* knopf;
        const char* leiste;
        const char* status;
        const char* hilfe;
    };
    const Fall faelle[] = {
        {"command2", "Menue_Leiste", "Eine neue Zeile wird der Rechnung hinzugefügt ...", "Hinzufügen"},
        {"command6", "Menue_Leiste", "Ein Dokument wird ausgedruckt ...", "Drucken"},
        {"Befehl_Einfügen_Itemora", "Frame3D2", "Ein Artikel wird in das Dokument eingefügt ...", "Artikel EINFÜGEN"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        auto* knopf = f.findChild<QPushButton*>(QString::fromUtf8(fall.knopf));
        auto* leiste = kind<QWidget>(f, fall.leiste);
        ASSERT_TRUE(knopf && leiste);
        ASSERT_EQ(knopf->parentWidget(), leiste);
        bewegen(knopf, knopf->rect().center());
        EXPECT_EQ(h->panel(8).toStdString(), fall.status);
        EXPECT_EQ(h->Label1->text().toStdString(), fall.hilfe);
        EXPECT_TRUE(h->Label1->isVisible());
        EXPECT_TRUE(h->Label3->isVisible());
        bewegen(leiste, freie_stelle(leiste));
        EXPECT_EQ(h->panel(8).toStdString(), leer);
        EXPECT_FALSE(h->Label1->isVisible());
        EXPECT_FALSE(h->Label3->isVisible());
        // Back on the button, then on the worksheet's free frame around the grid.
        bewegen(knopf, knopf->rect().center());
        EXPECT_EQ(h->panel(8).toStdString(), fall.status);
        auto* rahmen = kind<QWidget>(f, "SSFrame1");
        bewegen(rahmen, QPoint(0, 0));
        EXPECT_EQ(h->panel(8).toStdString(), leer);
        EXPECT_FALSE(h->Label1->isVisible());
    }
    h->hide();
}

// The line-kind list opens below its box, as a plain list with every kind in view: the same
// place on the screen picks the same kind, whichever kind is chosen when it opens.
TEST_F(Arbeitsblatt, ZeilenartenlisteOeffnetUnterIhremFeld) {
    Form73 f;
    f.setWindowState(Qt::WindowNoState);  // it opens maximised
    f.resize(900, 600);
    f.show();
    QApplication::processEvents();
    QComboBox* liste = kind<QComboBox>(f, "Combo1");
    const QRect schirm = liste->screen()->availableGeometry();
    // The window placed so that the box stands near the screen's top, the room below it.
    f.move(f.pos() + QPoint(0, schirm.top() + 40 - liste->mapToGlobal(QPoint(0, 0)).y()));
    QApplication::processEvents();
    const QRect feld(liste->mapToGlobal(QPoint(0, 0)), liste->size());
    ASSERT_TRUE(schirm.contains(feld));
    ASSERT_EQ(liste->count(), ZEILENART_LETZTE + 1);
    QList<QRect> erste;
    for (const int art : {ZA_POSITION, ZA_SUMME, ZA_ZUSCHLAG, ZA_TEXT}) {
        SCOPED_TRACE(art);
        liste->setCurrentIndex(art);
        liste->showPopup();
        QApplication::processEvents();
        QAbstractItemView* ansicht = liste->view();
        QWidget* aufklapp = ansicht->window();
        ASSERT_NE(aufklapp, &f);
        ASSERT_TRUE(aufklapp->isVisible());
        const QRect g = aufklapp->geometry();
        EXPECT_GE(g.top(), feld.bottom());
        EXPECT_LE(g.top(), feld.bottom() + 3);
        EXPECT_EQ(g.left(), feld.left());
        QList<QRect> orte;
        for (int i = 0; i < liste->count(); ++i) {
            const QRect r = ansicht->visualRect(liste->model()->index(i, 0));
            const QRect global(ansicht->viewport()->mapToGlobal(r.topLeft()), r.size());
            EXPECT_TRUE(g.contains(global)) << i;
            orte << global;
        }
        if (erste.isEmpty())
            erste = orte;
        else
            EXPECT_EQ(orte, erste);
        liste->hidePopup();
        QApplication::processEvents();
    }
}

TEST_F(Arbeitsblatt, LeerzeilenAnDerAuswahl) {
    fuenf_zeilen();
    Form73 f;
    f.zeilen_waehlen(4, 2, 4);
    taste(gitter(f), Qt::Key_F8);
    EXPECT_EQ(texte(), (QStringList{"1", "", "", "", "2", "3", "4", "5"}));
    EXPECT_EQ(Dokument.zeile(3).Zeilenart, ZA_POSITION);
    f.zeilen_waehlen(1, 1, 1);
    kind<QPushButton>(f, "Command9")->click();
    EXPECT_EQ(Dokument.Zeilenanzahl, 9);
    EXPECT_TRUE(Dokument.zeile(1).Langtext.isEmpty());
}

TEST_F(Arbeitsblatt, PositionKopierenUndEinfuegen) {
    fuenf_zeilen();
    Dokument.zeile(2) = position(3, 10, 2);
    Dokument.zeile(2).Langtext = QStringLiteral("Fenster\nmit Rahmen");
    dokument_berechnen();
    Form73 f;
    QAction* kopieren = f.menuepunkt(QStringLiteral("&Bearbeiten/Position kopieren"));
    QAction* einfuegen = f.menuepunkt(QStringLiteral("&Bearbeiten/Position einfügen"));
    ASSERT_TRUE(kopieren && einfuegen);
    EXPECT_FALSE(einfuegen->isEnabled());
    f.zeile_laden(2);
    kopieren->trigger();
    EXPECT_TRUE(einfuegen->isEnabled());
    const Dokumentzeile kopie = Dokument.zeile(2);
    f.zeilen_waehlen(5, 5, 5);
    einfuegen->trigger();
    EXPECT_EQ(texte(), (QStringList{"1", "Fenster\nmit Rahmen", "3", "4", "Fenster\nmit Rahmen", "5"}));
    EXPECT_EQ(Dokument.zeile(5), kopie);
    EXPECT_DOUBLE_EQ(Nettosumme, 2 * 60);
    EXPECT_EQ(zelle(f, 5, 6), QStringLiteral("Fenster ..."));
    // Insert copies the grid's selected rows to the clipboard.
    f.zeilen_waehlen(2, 3, 2);
    taste(gitter(f), Qt::Key_Insert);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("\r\n")));
}

// The main window at its default place (the screen's corner) opens below the screen's top by
// its title bar, and inside the screen.
TEST_F(Arbeitsblatt, HauptfensterOeffnetMitTitelleisteImBildschirm) {
    grundlage::fenstergroesse_einrichten(true);
    auto h = std::make_unique<MDIForm1>();
    h->show();
    QApplication::processEvents();
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect g = h->geometry();
    EXPECT_GE(g.top(), frei.top() + h->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, h.get()));
    EXPECT_GE(g.left(), frei.left());
    // Inside the screen as far as the window's least size lets it.
    EXPECT_LE(g.height(), std::max(frei.height(), h->minimumSize().height()));
    EXPECT_LE(g.width(), std::max(frei.width(), h->minimumSize().width()));
    EXPECT_LE(g.bottom(), std::max(frei.bottom(), frei.top() + h->minimumSize().height() + 64));
    h.reset();
    grundlage::fenstergroesse_einrichten(false);
}

TEST_F(Arbeitsblatt, GetipptGespeichertGeschlossenGeoeffnetGleich) {
    auto h = std::make_unique<MDIForm1>();
    h->show();
    h->arbeitsblatt_zeigen();
    Form73& f = *h->arbeitsblatt;
    QApplication::processEvents();
    zeile_tippen(f, QStringLiteral("2"), QStringLiteral("Tür einbauen\nmit Zarge"), QStringLiteral("100"),
                 QStringLiteral("1,25"));
    zeile_tippen(f, QStringLiteral("10"), QStringLiteral("Schrauben ÄÖÜß"), QStringLiteral("0,5"), QStringLiteral("2"));
    f.zeilen_waehlen(2, 2, 2);
    f.markierung_umschalten(2);
    Dokument.Kopf.Name = QStringLiteral("Müller");
    Dokument.Kopf.Dokumentnummer = QStringLiteral("4711");
    const QString pfad = mandantenordner() + QStringLiteral("ANGEBOT1.REC");
    dialogantwort_ = pfad;
    f.menuepunkt(QStringLiteral("&Projekt/&Speichern"))->trigger();
    EXPECT_EQ(dialoge_, 1);  // never named: the name is asked
    EXPECT_EQ(letzte_aktion_, 2);
    ASSERT_TRUE(QFile::exists(pfad));
    EXPECT_EQ(Dokument_gespeichert, -1);
    EXPECT_EQ(Dokumentname, mandantenordner() + QStringLiteral("ANGEBOT1"));
    EXPECT_TRUE(h->windowTitle().startsWith(Dokumentname));
    const Kalkulationsdokument gespeichert = Dokument;
    // Storing again writes the same file without asking.
    f.menuepunkt(QStringLiteral("&Projekt/&Speichern"))->trigger();
    EXPECT_EQ(dialoge_, 1);

    // Closed (nothing to ask), a new document begun, the file opened again.
    meldungen_.leeren();
    taste(gitter(f), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_FALSE(h->arbeitsblattfenster->isVisible());
    ASSERT_EQ(arbeitsblatt(), &f);  // hidden, not gone
    Mandantenkontext.Mandant.clear();
    mandantenauswahl_ = [] { Mandantenkontext.Mandant = QStringLiteral("FIRMA"); };
    meldungen_.antworten({ANTWORT_JA});
    h->menuepunkt(QStringLiteral("&Projekt/&Neu"))->trigger();
    EXPECT_EQ(Dokument.Zeilenanzahl, 0);
    EXPECT_TRUE(Dokumentname.isEmpty());
    EXPECT_TRUE(Dokument.Kopf.Name.isEmpty());
    EXPECT_TRUE(h->arbeitsblattfenster->isVisible());
    EXPECT_TRUE(h->windowTitle().startsWith(KALKULATION_PROGRAMMNAME));
    // Opened while the worksheet is hidden: it is shown with the document, whose name is the
    // main window's caption.
    taste(gitter(f), Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_FALSE(h->arbeitsblattfenster->isVisible());
    f.menuepunkt(QStringLiteral("&Projekt/Öffn&en"))->trigger();
    EXPECT_EQ(letzte_aktion_, 1);
    EXPECT_TRUE(h->arbeitsblattfenster->isVisible());
    EXPECT_TRUE(h->windowTitle().startsWith(mandantenordner() + QStringLiteral("ANGEBOT1")));
    ASSERT_EQ(Dokument.Zeilenanzahl, gespeichert.Zeilenanzahl);
    for (int n = 1; n <= Dokument.Zeilenanzahl; ++n) {
        const Dokumentzeile& a = Dokument.zeile(n);
        const Dokumentzeile& b = gespeichert.zeile(n);
        EXPECT_EQ(a, b) << n << unterschiede(a, b);
    }
    EXPECT_EQ(Dokument.zeile(1).Langtext, QStringLiteral("Tür einbauen\r\nmit Zarge"));
    EXPECT_EQ(Dokument.Kopf.Name, QStringLiteral("Müller"));
    EXPECT_EQ(Dokument.Kopf.Dokumentnummer, QStringLiteral("4711"));
    EXPECT_EQ(Dokument_gespeichert, -1);
    EXPECT_EQ(zelle(f, 2, 9), QStringLiteral("X"));
    EXPECT_EQ(zelle(f, 1, 6), QStringLiteral("Tür einbauen ..."));
    EXPECT_EQ(label(f, "Label4"), QStringLiteral("4711"));
    EXPECT_DOUBLE_EQ(Nettosumme, 2 * 125 + 10 * 1);
}

TEST_F(Arbeitsblatt, SchliessenMitUngespeicherterArbeitFragt) {
    auto h = std::make_unique<MDIForm1>();
    h->show();
    h->arbeitsblatt_zeigen();
    Form73& f = *h->arbeitsblatt;
    zeile_tippen(f, QStringLiteral("1"), QStringLiteral("Arbeit"), QStringLiteral("10"), QStringLiteral("1"));
    ASSERT_EQ(Dokument_gespeichert, 0);

    // The program: end? yes - store? cancel: it stays, the document unchanged.
    meldungen_.antworten({ANTWORT_JA, ANTWORT_ABBRECHEN});
    EXPECT_FALSE(h->close());
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Wollen Sie wirklich den Quotarix beenden ?"));
    EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Wollen Sie dieses Dokument abspeichern ?"));
    EXPECT_EQ(meldungen_.meldungen()[1].titel, QStringLiteral("Quotarix"));
    EXPECT_EQ(Dokument.Zeilenanzahl, 1);
    // Yes to storing, but the name dialog cancelled: nothing stored, the program stays.
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_JA});
    EXPECT_FALSE(h->close());
    EXPECT_EQ(dialoge_, 1);
    EXPECT_EQ(Dokument_gespeichert, 0);
    // The worksheet asks the same.
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_ABBRECHEN});
    EXPECT_FALSE(f.close());
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    // Yes with a name: stored, then the program ends.
    dialogantwort_ = mandantenordner() + QStringLiteral("ENDE.REC");
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_JA});
    EXPECT_TRUE(h->close());
    EXPECT_TRUE(QFile::exists(dialogantwort_));
    h.release();  // deleted by its close
}

TEST_F(Arbeitsblatt, NeuesDokumentOhneLetztenDateinamenUndMitSpeicherfrage) {
    fuenf_zeilen();
    Dokumentname = mandantenordner() + QStringLiteral("ALT");
    Form73 f;
    Dokument_gespeichert = 0;  // changed after the window opened
    // Yes to the new document, Cancel to storing: the old document stays.
    meldungen_.antworten({ANTWORT_JA, ANTWORT_ABBRECHEN});
    taste(gitter(f), Qt::Key_F5);
    EXPECT_EQ(Dokument.Zeilenanzahl, 5);
    EXPECT_EQ(meldungen_.meldungen().size(), 2);
    // No: the new document begins without the old file's name, and with an empty edit panel,
    // no box keeping what the old document's line or the user put there.
    f.zeile_laden(2);
    for (const char* box : {"Text2", "Text18"}) kind<QLineEdit>(f, box)->setText(QStringLiteral("12.50"));
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN, ANTWORT_NEIN});  // not stored; the same client
    taste(gitter(f), Qt::Key_F5);
    EXPECT_EQ(Dokument.Zeilenanzahl, 0);
    EXPECT_TRUE(Dokumentname.isEmpty());
    for (QLineEdit* box : f.Frame3D2->findChildren<QLineEdit*>())
        if (box->parentWidget() != f.Combo4) EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(f.Text1_3->toPlainText().isEmpty());
    EXPECT_EQ(f.Combo4->currentText(), f.Combo4->itemText(0));  // the unit a new window starts with
    EXPECT_FALSE(QFile::exists(mandantenordner() + QStringLiteral("ALT.REC")));
    // The first store of the new document asks for a name and overwrites nothing.
    f.menuepunkt(QStringLiteral("&Projekt/&Speichern"))->trigger();
    EXPECT_EQ(dialoge_, 1);
    EXPECT_FALSE(QFile::exists(mandantenordner() + QStringLiteral("ALT.REC")));
}

// "Neu" of the tool strip, its key F5 and the menu's "&Neu" are one command: the same questions
// (a new document, the store question of changed work, the client), and the new document begins
// as stored, so that "Öffnen" right after it asks nothing and opens the file chosen.
TEST_F(Arbeitsblatt, NeuAusLeisteTasteUndMenueBeginntUngeaendert) {
    auto h = std::make_unique<MDIForm1>();
    h->show();
    h->arbeitsblatt_zeigen();
    Form73& f = *h->arbeitsblatt;
    QApplication::processEvents();
    zeile_tippen(f, QStringLiteral("2"), QStringLiteral("Tür einbauen"), QStringLiteral("100"), QStringLiteral("1"));
    dialogantwort_ = mandantenordner() + QStringLiteral("ANGEBOT7.REC");
    f.menuepunkt(QStringLiteral("&Projekt/&Speichern"))->trigger();
    ASSERT_TRUE(QFile::exists(dialogantwort_));
    struct Weg {
        const char* name;
        std::function<void()> neu;
    };
    const Weg wege[] = {
        {"Menü", [&f] { f.menuepunkt(QStringLiteral("&Projekt/&Neu"))->trigger(); }},
        {"Leiste", [&f] { kind<QPushButton>(f, "command5")->click(); }},
        {"F5", [&f] { taste(gitter(f), Qt::Key_F5); }},
    };
    const auto gefragt = [this] {
        QStringList t;
        for (const GezeigteMeldung& m : meldungen_.meldungen()) t << m.titel + QStringLiteral(": ") + m.text;
        return t;
    };
    QStringList fragen_des_menues;
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        // Work not stored: a line typed into the document opened.
        zeile_tippen(f, QStringLiteral("1"), QStringLiteral("Zarge"), QStringLiteral("20"), QStringLiteral("1"));
        ASSERT_EQ(Dokument_gespeichert, 0);
        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN, ANTWORT_NEIN});  // new; not stored; the same client
        weg.neu();
        meldungen_.antworten_verwerfen();
        EXPECT_EQ(Dokument.Zeilenanzahl, 0);
        EXPECT_EQ(Dokument_gespeichert, -1);
        if (fragen_des_menues.isEmpty())
            fragen_des_menues = gefragt();
        else
            EXPECT_EQ(gefragt(), fragen_des_menues);
        // "Öffnen" at once asks nothing (a store question would be cancelled) and opens the file.
        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_ABBRECHEN});
        f.menuepunkt(QStringLiteral("&Projekt/Öffn&en"))->trigger();
        meldungen_.antworten_verwerfen();
        EXPECT_EQ(gefragt(), QStringList());
        ASSERT_EQ(Dokument.Zeilenanzahl, 1);
        EXPECT_EQ(Dokument.zeile(1).Langtext, QStringLiteral("Tür einbauen"));
        EXPECT_EQ(Dokument_gespeichert, -1);
    }
    EXPECT_EQ(fragen_des_menues.size(), 3);
    meldungen_.antworten({ANTWORT_JA});
    EXPECT_TRUE(h->close());
}

// A question asked while the start menu stands (kept above the other windows) is kept above
// them too, so that it stands in front of the menu, not hidden behind it: "Neu" of the main
// window's tool strip and menu, and of the worksheet's tool strip. With the start menu closed,
// the question is kept above nothing.
TEST_F(Arbeitsblatt, FrageStehtVorDemStartmenue) {
    auto h = std::make_unique<MDIForm1>();
    h->show();
    h->arbeitsblatt_zeigen();
    QApplication::processEvents();
    h->menuepunkt(QStringLiteral("&?/&Starthilfe ..."))->trigger();
    auto* start = h->findChild<form80a*>();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->isVisible());
    ASSERT_TRUE(start->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QAction* neu = h->knopf(QStringLiteral("Neu"));
    ASSERT_NE(neu, nullptr);
    auto* leistenknopf = qobject_cast<QAbstractButton*>(h->Toolbar1->widgetForAction(neu));
    ASSERT_NE(leistenknopf, nullptr);
    struct Weg {
        const char* name;
        std::function<void()> neu;
    };
    const Weg wege[] = {
        {"Werkzeugleiste", [leistenknopf] { leistenknopf->click(); }},
        {"Menü", [&h] { h->menuepunkt(QStringLiteral("&Projekt/&Neu"))->trigger(); }},
        {"Arbeitsblatt", [&h] { kind<QPushButton>(*h->arbeitsblatt, "command5")->click(); }},
    };
    meldungen_.echte_boxen(true);
    // "Ja" to the new document, "Nein" to another client: both questions stand in front of it.
    meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN});
    kind<QPushButton>(*h->arbeitsblatt, "command5")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Neuen Mandanten ?"));
    for (const GezeigteMeldung& m : meldungen_.meldungen()) {
        EXPECT_TRUE(m.sichtbar.contains(QStringLiteral("form80a"))) << m.text.toStdString();
        EXPECT_TRUE(m.obenauf) << m.text.toStdString();
    }
    for (const bool offen : {true, false}) {
        if (!offen) {
            start->close();
            QApplication::processEvents();
        }
        for (const Weg& weg : wege) {
            SCOPED_TRACE(testing::Message() << weg.name << (offen ? " before the start menu" : " alone"));
            meldungen_.leeren();
            meldungen_.antworten({ANTWORT_NEIN});
            weg.neu();
            ASSERT_EQ(meldungen_.meldungen().size(), 1);
            const GezeigteMeldung& m = meldungen_.meldungen().first();
            EXPECT_EQ(m.text, QStringLiteral("Wollen Sie wirklich ein neues Dokument beginnen ?"));
            EXPECT_EQ(m.sichtbar.contains(QStringLiteral("form80a")), offen);
            EXPECT_EQ(m.obenauf, offen);
        }
    }
    meldungen_.echte_boxen(false);
    meldungen_.antworten({ANTWORT_JA});
    EXPECT_TRUE(h->close());
}

TEST_F(Arbeitsblatt, BeschaedigteDateiLaesstDokumentUndNamen) {
    fuenf_zeilen();
    Dokumentname = mandantenordner() + QStringLiteral("GUT");
    const QString kaputt = datei_anlegen(QStringLiteral("FIRMA/KAPUTT.REC"), "QUOTRIX-RECHNUNG\r\n35\r\n");
    Form73 f;
    dialogantwort_ = kaputt;
    f.menuepunkt(QStringLiteral("&Projekt/Öffn&en"))->trigger();
    EXPECT_EQ(texte(), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Dokumentname, mandantenordner() + QStringLiteral("GUT"));
    EXPECT_FALSE(meldungen_.meldungen().isEmpty());  // the damaged file is reported
    EXPECT_EQ(zelle(f, 5, 6), QStringLiteral("5"));
    // A cancelled dialog opens nothing and leaves no name: the next store asks for one.
    dialogantwort_.clear();
    f.menuepunkt(QStringLiteral("&Projekt/Öffn&en"))->trigger();
    EXPECT_EQ(Dokument.Zeilenanzahl, 5);
    EXPECT_TRUE(Dokumentname.isEmpty());
}

// An invoice stored by an earlier version, which kept its line totals unrounded (1,5 × 0,37 =
// 0,555) and their unrounded sum as the net (12,89), and handed over to the books with the
// gross it showed (14,82). Opened, it shows its lines rounded by the cent rule and sums that
// add them up (0,56 + 0,56 + 9,26 + 2,53 = 12,91), and says once what differs from the stored
// figures and what the books received, which stays as it is. "Ändern" of line 4's text
// changes no other line, nor does "neu berechnen" or storing.
TEST_F(Arbeitsblatt, FruehereVersionMitGerundetenZeilenUndGenanntemUnterschied) {
    fruehere_rechnung_fuellen();
    const QString pfad = datei_anlegen(QStringLiteral("FIRMA/FRUEHER.REC"), dokumentdatei_inhalt(Dokument));
    const QByteArray datei = datei_lesen(pfad);
    ASSERT_TRUE(datei.contains("\r\n .555\r\n") && datei.contains("\r\n 9.255\r\n"));
    // Handed over as the earlier version proposed it: the gross it showed, 14,82.
    ASSERT_TRUE(fruehere_rechnung_uebergeben());
    const QByteArray uebergabe = datei_lesen(rechnungsuebergabe_pfad());
    Dokument = Kalkulationsdokument{};

    Form73 f;
    f.show();
    dialogantwort_ = pfad;
    f.menuepunkt(QStringLiteral("&Projekt/Öffn&en"))->trigger();
    ASSERT_EQ(Dokument.Zeilenanzahl, 7);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Summen des Dokumentes"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_INFORMATION);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Die Datei FRUEHER.REC hält Beträge, die das Dokument, wie es jetzt gerechnet wird, "
                             "nicht ergibt (eine frühere Version speicherte die Gesamtpreise der Zeilen ungerundet; "
                             "Einzelpreise und MwSt. folgen den Kosten und dem MwSt.-Satz von jetzt). Das Dokument "
                             "wird gezeigt, wie es gedruckt und gespeichert wird: jede Zeile auf Cent gerundet, die "
                             "Summen aus den gezeigten Zeilen."
                             "\rNetto: gespeichert 12,89, jetzt 12,91\rBrutto: gespeichert 14,82, jetzt 14,85"
                             "\rZeile 5: 12,89 wird 12,91\rZeile 6: 1,93 wird 1,94\rZeile 7: 14,82 wird 14,85"
                             "\rRECHNUNG R-103 wurde am 03.03.2026 an Zelvora übergeben.\rIn ") +
                  rechnungsuebergabe_pfad() +
                  QStringLiteral(" wartet Zeile 1 mit dem Beleg \"R-103\" und dem Betrag 14,82 darauf, dass Zelvora "
                                 "sie bucht.\rDie Buchhaltung wird hier nicht geändert. Die Brutto-Summe jetzt, 14,85, "
                                 "weicht um 0,03 davon ab: der Unterschied ist in Zelvora zu buchen.\rIn der Datei "
                                 "bleiben die gespeicherten Beträge, bis das Dokument gespeichert wird."));
    EXPECT_EQ(Dokument_gespeichert, 0);  // the sheet shows what the file does not hold
    // The rows add up to the sum line and the net shown, net and VAT to the gross.
    const auto cent = [](const QString& t) { return QString(t).remove(QLatin1Char(',')).toLongLong(); };
    const auto gezeigt = [&] {
        QStringList z;
        for (int n = 1; n <= 7; ++n) z << zelle(f, n, 8);
        return z;
    };
    const auto summen_pruefen = [&] {
        qint64 reihen = 0;
        for (int n = 1; n <= 4; ++n) reihen += cent(zelle(f, n, 8));
        EXPECT_EQ(reihen, cent(label(f, "Label14")));
        EXPECT_EQ(reihen, cent(zelle(f, 5, 8)));
        EXPECT_EQ(cent(label(f, "Label14")) + cent(zelle(f, 6, 8)), cent(label(f, "Label17")));
        EXPECT_EQ(label(f, "Label17"), zelle(f, 7, 8));
    };
    EXPECT_EQ(gezeigt(), (QStringList{",56", ",56", "9,26", "2,53", "12,91", "1,94", "14,85"}));
    EXPECT_EQ(label(f, "Label14"), QStringLiteral("12,91"));
    summen_pruefen();
    const Kalkulationsdokument geoeffnet = Dokument;

    // Line 4 clicked, its text typed over in the panel, "Ändern": lines 1 to 3 stay as shown.
    tabellenzeile_klicken(gitter(f), 4);
    ASSERT_EQ(textfeld(f)->toPlainText(), QStringLiteral("Schelle"));
    ueberschreiben(f, 3, QStringLiteral("Schelle verzinkt"));
    taste(gitter(f), Qt::Key_F3);
    EXPECT_EQ(Dokument.zeile(4).Langtext, QStringLiteral("Schelle verzinkt"));
    for (int n = 1; n <= 7; ++n) {
        Dokumentzeile erwartet = geoeffnet.zeile(n);
        if (n == 4) erwartet.Langtext = QStringLiteral("Schelle verzinkt");
        EXPECT_EQ(Dokument.zeile(n), erwartet) << n << unterschiede(Dokument.zeile(n), erwartet);
    }
    EXPECT_EQ(gezeigt(), (QStringList{",56", ",56", "9,26", "2,53", "12,91", "1,94", "14,85"}));
    summen_pruefen();
    // Priced again and stored: no line changes, the file holds what the sheet shows, and the
    // hand-over stays as it was; nothing more is said.
    f.menuepunkt(QStringLiteral("&Kalkulation/neu &berechnen"))->trigger();
    f.menuepunkt(QStringLiteral("&Projekt/&Speichern"))->trigger();
    EXPECT_EQ(gezeigt(), (QStringList{",56", ",56", "9,26", "2,53", "12,91", "1,94", "14,85"}));
    EXPECT_EQ(Dokument_gespeichert, -1);
    Kalkulationsdokument gespeichert;
    bool erkannt = false;
    ASSERT_FALSE(dokumentdatei_auswerten(datei_lesen(pfad), gespeichert, erkannt));
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(gespeichert.zeile(n).GP, Dokument.zeile(n).GP) << n;
    EXPECT_DOUBLE_EQ(gespeichert.zeile(1).GP, 0.56);
    EXPECT_EQ(datei_lesen(rechnungsuebergabe_pfad()), uebergabe);
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
}

TEST_F(Arbeitsblatt, PositionskalkulationOhneZeileZeigtKeinenHinweis) {
    int hinweise = 0;
    Dienstfenster dienste;
    dienste.funktion_fehlt_zeigen = [&hinweise] { ++hinweise; };
    dienstfenster_setzen(dienste);
    Form73 f;
    // The position calculation needs a selected line first.
    Aktuelle_Zeile = 0;
    f.menuepunkt(QStringLiteral("&Kalkulation/&positionsweise Kalkulation"))->trigger();
    EXPECT_EQ(hinweise, 0);
    dienstfenster_setzen({});
    Kalk_Info = 0;
    meldungen_.leeren();
    f.menuepunkt(QStringLiteral("&Projekt/&Info-Datenbank"))->trigger();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Die Info-Datenbank ist nicht aktiviert !"));
}

// The master-data entries open the article program's windows as normal windows.
TEST_F(Arbeitsblatt, StammdatenOeffnenDieFensterDesArtikelprogramms) {
    warenfenster_installieren();
    const QString vorher = Waren_Pfad;
    Waren_Pfad = mandantenordner();
    Form73 f;
    const auto sichtbar = [](const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible()) return true;
        return false;
    };
    meldungen_.leeren();
    f.menuepunkt(QStringLiteral("&Projekt/&Stammdaten/&Artikelverwaltung"))->trigger();
    EXPECT_TRUE(sichtbar("Form130"));
    f.menuepunkt(QStringLiteral("&Projekt/&Stammdaten/&Texteverwaltung"))->trigger();
    EXPECT_TRUE(sichtbar("Form136"));
    f.menuepunkt(QStringLiteral("&Optionen/&Kostenarten bestimmen"))->trigger();
    EXPECT_TRUE(sichtbar("Form111"));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form130") || w->objectName() == QLatin1String("Form136") ||
            w->objectName() == QLatin1String("Form111"))
            w->close();
    artikeldatenbank_schliessen();
    Waren_Pfad = vorher;
}

TEST_F(Arbeitsblatt, DienstcodeNurAusDerEinstellung) {
    EXPECT_TRUE(grundlage::dienstcode_stimmt(QStringLiteral("QZT-Dienst Code"), QStringLiteral("QZT-Dienst Code")));
    EXPECT_FALSE(grundlage::dienstcode_stimmt(QStringLiteral("QZT-Dienst"), QStringLiteral("QZT-Dienst Code")));
    EXPECT_FALSE(grundlage::dienstcode_stimmt(QString(), QString()));  // an empty setting opens nothing
    char hash[crypto_pwhash_STRBYTES];
    ASSERT_EQ(crypto_pwhash_str(hash, "geheim", 6, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN), 0);
    EXPECT_TRUE(grundlage::dienstcode_stimmt(QStringLiteral("geheim"), QString::fromLatin1(hash)));
    EXPECT_FALSE(grundlage::dienstcode_stimmt(QStringLiteral("QZT-Dienst Code"), QString::fromLatin1(hash)));
}

TEST_F(Arbeitsblatt, StartAusLeeremOrdnerBisZumGespeichertenAngebot) {
    // An empty program folder: no client yet. The first new document opens the client
    // window, which offers to create the client FIRMA.
    QDir(mandantenordner()).removeRecursively();
    Mandantenkontext = {};
    Mandantenliste = {};
    int mandantenfenster = 0;
    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, &warten, [&] {
        if (auto* m = dynamic_cast<grundlage::Form87a*>(QApplication::activeModalWidget()); m && m->isVisible()) {
            warten.stop();
            // The first time it creates the client's folder, the second time it opens it.
            if (++mandantenfenster == 1) {
                EXPECT_TRUE(m->befehl7->isVisible());
                m->befehl7->click();
            } else {
                EXPECT_TRUE(m->befehl1->isVisible());
                m->befehl1->click();
            }
        }
    });
    warten.start(5);
    kalkulation_starten(QString(), haken());
    MDIForm1* h = kalkulationshauptfenster();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(h->windowTitle().startsWith(QStringLiteral("QUOTRIX NT")));
    // The start menu: a new offer.
    h->menuepunkt(QStringLiteral("&?/&Starthilfe ..."))->trigger();
    auto* start = QApplication::activeModalWidget() ? nullptr : h->findChild<form80a*>();
    ASSERT_NE(start, nullptr);
    kind<QPushButton>(*start, "SSCommand1")->click();
    EXPECT_EQ(mandantenfenster, 1);
    EXPECT_TRUE(QFileInfo(mandantenordner()).isDir());
    // Creating leaves the context as it was (none): the next new document asks again.
    EXPECT_TRUE(Mandantenkontext.Mandant.isEmpty());
    meldungen_.antworten({ANTWORT_JA});
    warten.start(5);
    h->menuepunkt(QStringLiteral("&Projekt/&Neu"))->trigger();
    EXPECT_EQ(mandantenfenster, 2);
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("FIRMA"));
    EXPECT_EQ(h->Panels[6]->text(), QStringLiteral("FIRMA"));
    Form73& f = *h->arbeitsblatt;
    EXPECT_TRUE(h->arbeitsblattfenster->isVisible());
    EXPECT_EQ(kind<QComboBox>(f, "Combo3")->itemText(0), QStringLiteral("Standard"));
    zeile_tippen(f, QStringLiteral("3"), QStringLiteral("Steckdose setzen"), QStringLiteral("4"), QStringLiteral("2"));
    Dokument.Kopf.Dokumentnummer = QStringLiteral("12");
    Dokument.Kopf.Name = QStringLiteral("Kunde");
    f.menuepunkt(QStringLiteral("&Projekt/Speichern &als (QUOTRIX-Format) ..."))->trigger();
    const QString datei = Dokumentarten[DA_ANGEBOT].Ordner + QStringLiteral("AN12Kunde.REC");
    EXPECT_TRUE(QFile::exists(datei)) << datei.toStdString();
    EXPECT_EQ(Dokument_gespeichert, -1);
    // The toolbar opens the shared address book beside the worksheet.
    h->knopf(QStringLiteral("Kontaxa"))->trigger();
    bool adressbuch = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        adressbuch = adressbuch || (w->objectName() == QStringLiteral("Form330") && w->isVisible());
    EXPECT_TRUE(adressbuch);
    meldungen_.antworten({ANTWORT_JA});
    EXPECT_TRUE(h->close());
}

// The document dialogs start in the client's document folder: storing an invoice under a
// name in the folder of its kind (by default the client's, as for every kind), opening in
// the client's folder, also from the start menu's "Fortsetzen"; a kind's folder that is
// gone, or no client at all, never leaves the start to the folder of the process.
TEST_F(Arbeitsblatt, DokumentdialogeBeginnenImOrdnerDesMandanten) {
    const QString mandant = QDir::cleanPath(mandantenordner());
    dokumentartenordner_setzen(mandantenordner());
    dokumentarten_vorbelegen();
    auto h = std::make_unique<MDIForm1>();
    h->show();
    h->arbeitsblatt_zeigen();
    Form73& f = *h->arbeitsblatt;
    Dokument.Dokumentart_Index = DA_RECHNUNG;
    dokument_fuellen({position(1, 10, 1)});
    // Never stored: "Speichern als" in the invoices' folder, the client's.
    dialogantwort_ = mandantenordner() + QStringLiteral("RE1001KUNDE.REC");
    f.menuepunkt(QStringLiteral("&Projekt/Speichern &als ..."))->trigger();
    EXPECT_EQ(letzter_start_, mandant);
    ASSERT_TRUE(QFile::exists(dialogantwort_));
    // Stored: the next dialogs propose its name in that folder.
    f.menuepunkt(QStringLiteral("&Projekt/Speichern &als ..."))->trigger();
    EXPECT_EQ(letzter_start_, mandant + QStringLiteral("/RE1001KUNDE"));
    dialogantwort_.clear();
    f.menuepunkt(QStringLiteral("&Projekt/Öffn&en"))->trigger();
    EXPECT_EQ(letzte_aktion_, 1);
    EXPECT_EQ(letzter_start_, mandant + QStringLiteral("/RE1001KUNDE"));

    // A folder of its own for the invoices is where they are stored; once gone, the client's.
    const QString eigener = mandantenordner() + QStringLiteral("Rechnungen/");
    ASSERT_TRUE(QDir().mkpath(eigener));
    Dokumentarten[DA_RECHNUNG].Ordner = eigener;
    f.menuepunkt(QStringLiteral("&Projekt/Speichern &als ..."))->trigger();
    EXPECT_EQ(letzter_start_, QDir::cleanPath(eigener));
    ASSERT_TRUE(QDir(eigener).removeRecursively());
    f.menuepunkt(QStringLiteral("&Projekt/Speichern &als ..."))->trigger();
    EXPECT_EQ(letzter_start_, mandant);

    // "Fortsetzen eines bestehenden Dokumentes": the client chosen first, then its folder;
    // with no client chosen, the program folder.
    for (const bool gewaehlt : {true, false}) {
        SCOPED_TRACE(gewaehlt);
        Dokument_gespeichert = -1;
        Mandantenkontext = {};
        mandantenauswahl_ = [gewaehlt, this] {
            if (gewaehlt) testmandant_setzen(programmordner(), QStringLiteral("ZELVO0.INI"));
        };
        h->menuepunkt(QStringLiteral("&?/&Starthilfe ..."))->trigger();
        form80a* start = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* s = dynamic_cast<form80a*>(w); s && s->isVisible()) start = s;
        ASSERT_NE(start, nullptr);
        kind<QRadioButton>(*start, "Option1(1)")->click();
        const int vorher = dialoge_;
        kind<QPushButton>(*start, "SSCommand1")->click();
        EXPECT_EQ(dialoge_, vorher + 1);
        EXPECT_EQ(letzte_aktion_, 1);
        EXPECT_EQ(letzter_start_, gewaehlt ? mandant : QDir::cleanPath(programmordner()));
    }
    meldungen_.antworten({ANTWORT_JA});
    EXPECT_TRUE(h->close());
}

// The start by its command line: without one the main window alone or, with the start
// assistant on, the start menu over it; a client the line names is taken with the
// program's own settings; a line that names none is reported and a new document begins,
// which chooses the client. The worksheet stays hidden until the user asks for it: only
// the new document of the refused line shows it; "Dokument ansehen" shows it on every road.
TEST_F(Arbeitsblatt, DieKommandozeileEntscheidetDenStart) {
    struct Fall {
        QString zeile;
        const char* assistent;
        bool startmenue;
        int gewaehlt;
        const char* mandant;
        bool gemeldet;
        bool blatt;
    };
    const Fall faelle[] = {
        {QString(), "0", false, 0, "", false, false},
        {QString(), "-1", true, 0, "", false, false},
        {programmordner() + QStringLiteral(",FIRMA,2026"), "-1", false, 0, "FIRMA", false, false},
        {QStringLiteral("FIRMA"), "-1", false, 1, "", true, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile.toStdString() + " / " + fall.assistent);
        ASSERT_TRUE(profil_schreiben(windowsordner() + QStringLiteral("ZELVO_S.INI"), QStringLiteral("Allgemein"),
                                     QStringLiteral("Anzeige_Assistent_Start"), QString::fromLatin1(fall.assistent)));
        Mandantenkontext = {};
        Kalkulationsabschnitt = QStringLiteral("?");
        meldungen_.leeren();
        int gewaehlt = 0;
        mandantenauswahl_ = [&gewaehlt] { ++gewaehlt; };
        kalkulation_starten(fall.zeile, haken());
        MDIForm1* h = kalkulationshauptfenster();
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(h->isVisible());
        EXPECT_EQ(h->arbeitsblattfenster->isVisible(), fall.blatt);
        EXPECT_EQ(gewaehlt, fall.gewaehlt);
        EXPECT_EQ(Mandantenkontext.Mandant, QString::fromLatin1(fall.mandant));
        // The client's settings are the calculation program's own, read after the client
        // is taken or chosen; without a command line none is read.
        const QString abschnitt = *fall.mandant ? QStringLiteral("Mandant-FIRMA-") : QString();
        EXPECT_EQ(Kalkulationsabschnitt, fall.zeile.isEmpty() ? QStringLiteral("?") : abschnitt);
        bool gemeldet = false;
        for (const GezeigteMeldung& m : meldungen_.meldungen())
            gemeldet = gemeldet || m.text.contains(QStringLiteral("nennt nicht Pfad, Mandant und Jahr"));
        EXPECT_EQ(gemeldet, fall.gemeldet);
        const form80a* start = h->findChild<form80a*>();
        EXPECT_EQ(start && start->isVisible(), fall.startmenue);
        h->menuepunkt(QStringLiteral("&Bearbeiten/Dokument &ansehen"))->trigger();
        EXPECT_TRUE(h->arbeitsblattfenster->isVisible());
        EXPECT_TRUE(h->arbeitsblatt->isVisible());
        meldungen_.antworten({ANTWORT_JA});
        EXPECT_TRUE(h->close());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Arbeitsblatt, KalkulationsfensterOeffnenSichAusDemKalkulationsmenue) {
    Form73 f;
    dokument_fuellen({position(2, 10, 2)});
    Aktuelle_Zeile = 1;
    // The position dialog is modal: OK is pressed once it shows; the document is then repriced.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Form103")) {
                auto* material = w->findChild<QLineEdit*>(QStringLiteral("Text14"));
                material->setText(QStringLiteral("12"));
                w->findChild<QPushButton*>(QStringLiteral("befehl1"))->click();
            }
    });
    f.menuepunkt(QStringLiteral("&Kalkulation/&positionsweise Kalkulation"))->trigger();
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 24);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 48);

    const auto offen = [](const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
        return static_cast<QWidget*>(nullptr);
    };
    for (const auto& [pfad, fenster] : {std::pair{"&Kalkulation/Kalkulations-Über&sicht", "Form101"},
                                        {"&Kalkulation/&Titelkalkulation", "Form109"},
                                        {"&Kalkulation/Kalkulations&gesamtübersicht", "Form105"}}) {
        f.menuepunkt(QString::fromUtf8(pfad))->trigger();
        QWidget* w = offen(fenster);
        ASSERT_NE(w, nullptr) << fenster;
        w->close();
    }
    EXPECT_FALSE(f.menuepunkt(QStringLiteral("&Kalkulation/Materialliste erstellen"))->isEnabled());
}

// Every entry of the main window's menu and toolbar does what it is for: a window (the help
// window with its page for help), a question or message, a file dialog, the worksheet or its
// view; none does nothing, none ends the program.
TEST_F(Arbeitsblatt, JederEintragDesHauptfenstersTutEtwas) {
    auto h = hauptfenster_fuer_eintraege();
    Eintragsprobe probe(meldungen_);
    const QSet<QWidget*> bleiben = Eintragsprobe::offene_fenster();
    QList<QPair<QString, QAction*>> eintraege = menueeintraege(h->menuBar());
    werkzeugeintraege_anhaengen(eintraege, h->Toolbar1);
    const QStringList pfade = eintragspfade(eintraege);
    for (const char* p : {"&?/&Info", "&?/&Hilfe", "Toolbar1/Hilfe", "Toolbar1/neu_berechnen", "&Projekt/&Quit"})
        ASSERT_TRUE(pfade.contains(QString::fromUtf8(p))) << p;
    for (const auto& [pfad, aktion] : eintraege) {
        SCOPED_TRACE(pfad.toStdString());
        h->arbeitsblattfenster->hide();
        Kalkulationsansicht = 1;
        dokument_fuellen({position(2, 10, 1)});
        Dokument.zeile(1).GP = 0;  // stale: a new calculation prices it
        const int dialoge_vorher = dialoge_;
        const Eintragswirkung w = probe.verneinend_ausloesen(aktion);
        const bool blatt = h->arbeitsblattfenster->isVisible();
        const bool gerechnet = Dokument.zeile(1).GP == 20;
        EXPECT_TRUE(w.etwas() || dialoge_ > dialoge_vorher || blatt || gerechnet || Kalkulationsansicht != 1);
        EXPECT_TRUE(h->isVisible());
        if (pfad.endsWith(QStringLiteral("&Hilfe")) || pfad == QStringLiteral("Toolbar1/Hilfe"))
            EXPECT_EQ(w.fenster, QStringList{QStringLiteral("Hilfefenster")});
        if (pfad == QStringLiteral("&?/&Info")) EXPECT_EQ(w.fenster, QStringList{QStringLiteral("Form19a")});
        if (pfad.startsWith(QStringLiteral("&Bearbeiten/An&sicht/"))) EXPECT_TRUE(blatt);
        if (pfad == QStringLiteral("Toolbar1/neu_berechnen")) EXPECT_TRUE(gerechnet);
        Eintragsprobe::neue_fenster_schliessen(bleiben);
    }
    hauptfenster_nach_eintraegen_schliessen(*h);
}

// Every entry of the worksheet's own menus does what it is for: a window (the help window with
// its page for help), a question or message, a file dialog, a change of the document or of its
// view, the worksheet shown or closed, or the copied position offered for insertion; none does
// nothing, none ends the program.
TEST_F(Arbeitsblatt, JederEintragDesArbeitsblattsTutEtwas) {
    auto h = hauptfenster_fuer_eintraege();
    Form73& blatt = *h->arbeitsblatt;
    Eintragsprobe probe(meldungen_);
    const QSet<QWidget*> bleiben = Eintragsprobe::offene_fenster();
    // "&Quit" closes the worksheet with its menus: it comes last.
    QList<QPair<QString, QAction*>> eintraege;
    QPair<QString, QAction*> schluss;
    for (const auto& e : menueeintraege(blatt.Menueleiste)) {
        if (e.first == QStringLiteral("&Projekt/&Quit"))
            schluss = e;
        else
            eintraege.append(e);
    }
    ASSERT_NE(schluss.second, nullptr);
    eintraege.append(schluss);
    const QStringList pfade = eintragspfade(eintraege);
    for (const char* p : {"&?/&Info", "&?/&Hilfe", "&Bearbeiten/Dokument &ansehen", "&Kalkulation/neu &berechnen",
                          "&Eingaben/&Hinzufügen/&Summen/&Gesamtsumme", "&Finanzbuchhaltung/Übergabe an &Zelvora"})
        ASSERT_TRUE(pfade.contains(QString::fromUtf8(p))) << p;
    for (const auto& [pfad, aktion] : eintraege) {
        SCOPED_TRACE(pfad.toStdString());
        h->arbeitsblattfenster->show();
        const bool ansehen = pfad == QStringLiteral("&Bearbeiten/Dokument &ansehen");
        blatt.setVisible(!ansehen);
        Kalkulationsansicht = 1;
        dokument_fuellen({position(2, 10, 1), position(1, 5, 1)});
        Dokument.zeile(1).GP = 0;  // stale: a new calculation prices it
        Dokument.zeile(2).Textwahl = 1;
        Dokument.zeile(2).EP = 5;  // priced: the numbering counts it
        // The first line clicked and a quantity typed into the panel, which shows it.
        blatt.arbeitsblatt_auffrischen();
        blatt.zeile_laden(1);
        blatt.text1_setzen(2, QStringLiteral("3"));
        const std::vector<Dokumentzeile> zeilen = Dokument.Zeilen;
        const int16_t anzahl = Dokument.Zeilenanzahl;
        const bool einfuegbar = blatt.Position_einfuegen->isEnabled();
        const int dialoge_vorher = dialoge_;
        const Eintragswirkung w = probe.verneinend_ausloesen(aktion);
        const bool geaendert = Dokument.Zeilenanzahl != anzahl || Dokument.Zeilen != zeilen;
        const bool gezeigt = ansehen && blatt.isVisible();
        const bool zu = !h->arbeitsblattfenster->isVisible();
        EXPECT_TRUE(w.etwas() || dialoge_ > dialoge_vorher || geaendert || gezeigt || zu || Kalkulationsansicht != 1 ||
                    blatt.Position_einfuegen->isEnabled() != einfuegbar);
        EXPECT_TRUE(h->isVisible());
        if (pfad == QStringLiteral("&?/&Hilfe")) EXPECT_EQ(w.fenster, QStringList{QStringLiteral("Hilfefenster")});
        if (pfad == QStringLiteral("&?/&Info")) EXPECT_EQ(w.fenster, QStringList{QStringLiteral("Form19a")});
        if (ansehen) EXPECT_TRUE(gezeigt);
        if (pfad == QStringLiteral("&Projekt/&Quit")) EXPECT_TRUE(zu);
        Eintragsprobe::neue_fenster_schliessen(bleiben);
    }
    hauptfenster_nach_eintraegen_schliessen(*h);
}

// The calculation dialogs close one another: each but the caller's own is unloaded.
TEST_F(Arbeitsblatt, AndereFensterSchliessenLaesstDasEigeneOffen) {
    auto h = std::make_unique<MDIForm1>();
    h->show();
    const auto offen = [](const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible()) return true;
        return false;
    };
    h->knopf(QStringLiteral("Kalkulationsübersicht"))->trigger();
    ASSERT_TRUE(offen("Form101"));
    hostmodul().andere_fenster_schliessen(101);
    EXPECT_TRUE(offen("Form101"));
    // The start menu's opening unloads the other dialogs.
    h->menuepunkt(QStringLiteral("&?/&Starthilfe ..."))->trigger();
    ASSERT_TRUE(offen("form80a"));
    EXPECT_FALSE(offen("Form101"));
    hostmodul().andere_fenster_schliessen(80);
    EXPECT_TRUE(offen("form80a"));
    hostmodul().andere_fenster_schliessen(0);
    EXPECT_FALSE(offen("form80a"));
    meldungen_.antworten({ANTWORT_JA});
    EXPECT_TRUE(h->close());
}

// "Wie beginne ich ... ?" of the start menu shows the page of its topic in the help window,
// and the menu stays.
TEST_F(Arbeitsblatt, WieBeginneIchZeigtDieHilfe) {
    grundlage::hilfefenster_einrichten(programmhilfe_der_ausgabe("QUOTR_NT"));
    form80a start;
    start.show();
    const QSet<QWidget*> bleiben = Eintragsprobe::offene_fenster();
    Eintragsprobe probe(meldungen_);
    const Eintragswirkung w = probe.ausfuehren([&start] {
        kind<QRadioButton>(start, "Option1(2)")->click();
        kind<QPushButton>(start, "SSCommand1")->click();
    });
    hilfeanzeige_setzen({});
    EXPECT_EQ(w.nicht_verfuegbar, 0);
    EXPECT_EQ(w.fenster, QStringList{QStringLiteral("Hilfefenster")});
    EXPECT_TRUE(start.isVisible());
    Eintragsprobe::neue_fenster_schliessen(bleiben);
}
