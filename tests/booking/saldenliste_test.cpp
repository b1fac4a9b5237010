// The trial balance: its list against the account files of a year of 2,000 bookings, the
// rebuild, the class it keeps, the account it hands to the statement, and its print with
// the class range.
#include "knopfplaetze.h"
#include "saldenjahr.h"

#include "booking/saldenliste.h"
#include "booking/windows/Form22.h"
#include "booking/windows/Form36k.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/windows/fenstergroesse.h"
#include "foundation/windows/gitter.h"
#include "foundation/meldungen.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/mandantenkontext.h"
#include "platform/satzdatei.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

#include <memory>

namespace {

QString saldenliste_zelle(const QWidget& f, int zeile, int spalte) {
    const auto* g = f.findChild<grundlage::Gitter*>(QStringLiteral("Gitter(0)"));
    const QTableWidgetItem* i = g ? g->item(zeile, spalte) : nullptr;
    return i ? i->text() : QStringLiteral("<fehlt>");
}
QString label(const QWidget& f, const char* name) {
    const auto* l = f.findChild<QLabel*>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<fehlt>");
}
QPushButton* knopf(const QWidget& f, const QString& name) { return f.findChild<QPushButton*>(name); }
void taste(QWidget& f, int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&f, &e);
}
// A press (and release) of a mouse button on a row of the grid.
void zeile_druecken(QWidget& f, int zeile, Qt::MouseButton knopf_ = Qt::LeftButton, bool loslassen = true) {
    auto* g = f.findChild<grundlage::Gitter*>(QStringLiteral("Gitter(0)"));
    g->scrollToItem(g->item(zeile, 0));
    const QRect r = g->visualItemRect(g->item(zeile, 0));
    const QPointF p = r.center();
    QMouseEvent druck(QEvent::MouseButtonPress, p, g->viewport()->mapToGlobal(p), knopf_, knopf_, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &druck);
    if (!loslassen) return;
    QMouseEvent los(QEvent::MouseButtonRelease, p, g->viewport()->mapToGlobal(p), knopf_, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &los);
}

// Acts on the modal class-range dialog once it is shown.
void klassenbereich_beantworten(std::function<void(buchen::Form36k&)> aktion) {
    QTimer::singleShot(0, [aktion] {
        auto* d = dynamic_cast<buchen::Form36k*>(QApplication::activeModalWidget());
        if (d == nullptr)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("Form36k") && w->isVisible()) d = static_cast<buchen::Form36k*>(w);
        ASSERT_NE(d, nullptr);
        aktion(*d);
    });
}

}  // namespace

// Arguments: FSALDEN.DAT. Locks a record, says "gesperrt" and holds it until a line comes on
// its input (or the input ends).
KINDAUFGABE(saldensatz_halten) {
    Satzdatei d;
    d.oeffnen(argumente.value(0), SALDOSATZ_LAENGE, false);
    d.satz_sperren(5, 5);
    melden_und_warten("gesperrt");
    d.satz_entsperren(5, 5);
    return 0;
}

class Saldenliste : public Saldenjahr {};

TEST_F(Saldenliste, ZweitausendBuchungen_ListeGleichKontendateien_BerechnenBautNeuAuf) {
    buchungsjahr_anlegen(2000);
    buchen::Form22 f;
    std::array<std::array<double, 2>, KLASSEN> klassen{};
    const auto pruefen = [&](const char* wann) {
        for (int c = 0; c < KLASSEN; ++c) {
            knopf(f, QStringLiteral("Befehl7(%1)").arg(c))->click();
            ASSERT_EQ(f.klasse(), c);
            klassen[static_cast<size_t>(c)] = {0, 0};
            for (int slot = 0; slot < SLOTS; ++slot) {
                const KontoSatz& k = Kontentabelle[static_cast<size_t>(c)][static_cast<size_t>(slot)];
                if (!k.ist_konto()) {
                    for (int s = 0; s < 6; ++s)
                        ASSERT_EQ(saldenliste_zelle(f, slot + 1, s), QString()) << wann << c << '/' << slot;
                    continue;
                }
                const auto summen = dateisummen(trimmen(k.Nummer));
                const SaldoSatz z = saldo(c, slot);
                EXPECT_DOUBLE_EQ(z.SummeSoll, summen[0]) << wann << k.Nummer.toStdString();
                EXPECT_DOUBLE_EQ(z.SummeHaben, summen[1]) << wann << k.Nummer.toStdString();
                EXPECT_EQ(saldenliste_zelle(f, slot + 1, 0), k.Nummer);
                EXPECT_EQ(saldenliste_zelle(f, slot + 1, 1), k.Kurzzeichen);
                EXPECT_EQ(saldenliste_zelle(f, slot + 1, 2), betrag(summen[0])) << wann << k.Nummer.toStdString();
                EXPECT_EQ(saldenliste_zelle(f, slot + 1, 3), betrag(summen[1])) << wann << k.Nummer.toStdString();
                const double saldo_s = summen[0] >= summen[1] ? summen[0] - summen[1] : 0;
                const double saldo_h = summen[0] >= summen[1] ? 0 : summen[1] - summen[0];
                EXPECT_EQ(saldenliste_zelle(f, slot + 1, 4), betrag(saldo_s)) << wann << k.Nummer.toStdString();
                EXPECT_EQ(saldenliste_zelle(f, slot + 1, 5), betrag(saldo_h)) << wann << k.Nummer.toStdString();
                klassen[static_cast<size_t>(c)][0] += summen[0];
                klassen[static_cast<size_t>(c)][1] += summen[1];
            }
            const auto& s = klassen[static_cast<size_t>(c)];
            EXPECT_EQ(label(f, "Bezeichnung1"), betrag_formatieren(s[0], 0, -1, -1, 2)) << wann << c;
            EXPECT_EQ(label(f, "Bezeichnung8"), betrag_formatieren(s[1], 0, -1, -1, 2)) << wann << c;
            EXPECT_EQ(label(f, "Bezeichnung9"), betrag_formatieren(s[0] > s[1] ? s[0] - s[1] : 0, 0, -1, -1, 2));
            EXPECT_EQ(label(f, "Bezeichnung10"), betrag_formatieren(s[0] > s[1] ? 0 : s[1] - s[0], 0, -1, -1, 2));
        }
    };
    pruefen("gebucht");
    // The books balance: Soll over all classes equals Haben.
    double soll = 0, haben = 0;
    for (const auto& k : klassen) {
        soll += k[0];
        haben += k[1];
    }
    EXPECT_GT(soll, 0);
    EXPECT_NEAR(soll, haben, 1e-6);

    // Damaged totals are rebuilt from the account files by "Berechnen" (F5) with the same bytes.
    const QByteArray gebucht = inhalt(QStringLiteral("FSALDEN.DAT"));
    for (const Saldenkonto& k : SALDENKONTEN) saldo_schreiben(k.klasse, k.slot, 999.99, 1.01);
    saldo_schreiben(2, 100, 5, 5);  // a slot without an account gets zeros
    knopf(f, QStringLiteral("Befehl7(1)"))->click();
    EXPECT_EQ(saldenliste_zelle(f, 1, 2), betrag(999.99));
    taste(f, Qt::Key_F5);
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), gebucht);
    EXPECT_EQ(saldenliste_zelle(f, 1, 2), betrag(dateisummen(QStringLiteral("1000"))[0]));
    pruefen("berechnet");

    // A balance file of the wrong length is rebuilt when the window opens.
    ASSERT_TRUE(QFile::resize(pfad(QStringLiteral("FSALDEN.DAT")), 1000));
    buchen::Form22 g;
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), gebucht);
}

TEST_F(Saldenliste, BerechnenNurMitDemRechtDerSaldenliste) {
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("1000"), QStringLiteral("8400"), 50));
    saldo_schreiben(1, 0, 7, 0);
    int verweigert = 0;
    Dienstfenster d;
    d.kein_zugriff_zeigen = [&verweigert] { ++verweigert; };
    dienstfenster_setzen(d);
    buchen::Form22 f;
    Zugriffsrechte.Benutzer[0].recht(2) = 0;
    knopf(f, QStringLiteral("befehl6"))->click();
    EXPECT_EQ(verweigert, 1);
    EXPECT_DOUBLE_EQ(saldo(1, 0).SummeSoll, 7);
    Zugriffsrechte.Benutzer[0].recht(2) = -1;
    knopf(f, QStringLiteral("befehl6"))->click();
    EXPECT_EQ(verweigert, 1);
    EXPECT_DOUBLE_EQ(saldo(1, 0).SummeSoll, 50);
    dienstfenster_setzen({});
}

// Another workstation stores account 4800 and posts 66,66 on it after this one read its chart:
// "Berechnen" rebuilds the balances from the chart on disk, so 4800 keeps its totals and its
// class shows them.
TEST_F(Saldenliste, BerechnenBehaeltDasKontoEinesAnderenArbeitsplatzes) {
    ASSERT_TRUE(konto_eines_anderen_arbeitsplatzes(4, 20, QStringLiteral("4800"), QStringLiteral("8400"), 66.66));
    buchen::Form22 f;
    knopf(f, QStringLiteral("Befehl7(4)"))->click();
    knopf(f, QStringLiteral("befehl6"))->click();
    EXPECT_DOUBLE_EQ(saldo(4, 20).SummeSoll, 66.66);
    EXPECT_DOUBLE_EQ(saldo(8, 0).SummeHaben, 66.66);
    EXPECT_EQ(saldenliste_zelle(f, 21, 2), betrag(66.66));
    EXPECT_EQ(label(f, "Bezeichnung1"), betrag_formatieren(66.66, 0, -1, -1, 2));
}

TEST_F(Saldenliste, NeuaufbauWartetAufDieSatzsperreEinesAnderenProgramms) {
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("1000"), QStringLiteral("8400"), 50));
    saldo_schreiben(0, 4, 3, 0);  // record 5: a slot without an account, not yet rebuilt
    saldo_schreiben(1, 0, 7, 0);
    QProcess kind;
    const KurzeSperrwartezeit kurz;
    kind.start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("saldensatz_halten"),
                                     pfad(QStringLiteral("FSALDEN.DAT"))});
    ASSERT_TRUE(zeile_abwarten(kind, "gesperrt")) << kind.readAllStandardError().toStdString();

    // While another program holds a record, the rebuild writes nothing at all.
    EXPECT_FALSE(salden_aufbauen());
    EXPECT_DOUBLE_EQ(saldo(1, 0).SummeSoll, 7);
    EXPECT_DOUBLE_EQ(saldo(0, 4).SummeSoll, 3);

    kind.write("weiter\n");
    ASSERT_TRUE(kind.waitForFinished(60000));
    ASSERT_EQ(kind.exitCode(), 0);
    EXPECT_TRUE(salden_aufbauen());
    EXPECT_DOUBLE_EQ(saldo(1, 0).SummeSoll, 50);
    EXPECT_DOUBLE_EQ(saldo(0, 4).SummeSoll, 0);
}

TEST_F(Saldenliste, KlasseAusDenEinstellungenUndBeimSchliessenGespeichert) {
    ini_schreiben(QStringLiteral("Fenster"), QStringLiteral("Klasse"), QStringLiteral("12"), mandantendatei_pfad());
    {
        buchen::Form22 f;
        EXPECT_EQ(f.klasse(), 0);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Saldenliste 2024"));
        EXPECT_EQ(saldenliste_zelle(f, 0, 0), QStringLiteral("Nr."));
        EXPECT_EQ(saldenliste_zelle(f, 0, 1), QStringLiteral("Kurbez."));
        EXPECT_EQ(saldenliste_zelle(f, 0, 5), QStringLiteral("Saldo H"));
        EXPECT_EQ(saldenliste_zelle(f, 1, 0), QStringLiteral("0100 "));
        EXPECT_EQ(knopf(f, QStringLiteral("Befehl7(0)"))->font().pointSizeF(), 13.5);
        EXPECT_EQ(knopf(f, QStringLiteral("Befehl7(1)"))->font().pointSizeF(), 8.25);
        EXPECT_TRUE(knopf(f, QStringLiteral("befehl2"))->isHidden());
        f.accept();
    }
    EXPECT_EQ(klasse_lesen(), 0);
    {
        buchen::Form22 f;
        knopf(f, QStringLiteral("Befehl7(2)"))->click();
        // Class 2 holds no account: every row empty, the four labels show zero as a number.
        for (int z = 1; z <= SLOTS; ++z)
            for (int s = 0; s < 6; ++s) ASSERT_EQ(saldenliste_zelle(f, z, s), QString()) << z;
        for (const char* l : {"Bezeichnung1", "Bezeichnung8", "Bezeichnung9", "Bezeichnung10"}) {
            EXPECT_EQ(label(f, l), betrag_formatieren(0.0, 0, -1, -1, 2)) << l;
            EXPECT_FALSE(label(f, l).isEmpty());
        }
        EXPECT_EQ(knopf(f, QStringLiteral("Befehl7(2)"))->font().pointSizeF(), 13.5);
        taste(f, Qt::Key_Escape);
    }
    EXPECT_EQ(klasse_lesen(), 2);
    EXPECT_EQ(ini_ganzzahl_lesen(QStringLiteral("Fenster"), QStringLiteral("Saldenliste_WindowState"), 7,
                                 QStringLiteral("ZELVO_K.INI")),
              0);
}

// On a screen of 1280 x 1024, as the program's frame sets the windows up: the window opens
// again where the user left it, on every start, whatever frame the desktop draws around it; a
// place stored off the screen (a screen gone since) opens inside the screen, and there again
// on the next start.
TEST_F(Saldenliste, OeffnetBeiJedemStartWiederWoSieStand) {
    if (!bildschirm_1280x1024()) GTEST_SKIP() << "runs in a process with a screen of 1280 x 1024";
    grundlage::fenstergroesse_einrichten(true);
    const auto aus = qScopeGuard([] { grundlage::fenstergroesse_einrichten(false); });
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    const auto starten = [] {
        auto f = std::make_unique<buchen::Form22>();
        f->show();
        QApplication::processEvents();
        return f;
    };
    QRect geschlossen;
    {
        auto f = starten();
        f->move(frei.left() + 40, frei.top() + 60);  // as the user drags its frame
        QApplication::processEvents();
        geschlossen = f->frameGeometry();
        f->accept();
    }
    for (int start = 2; start <= 3; ++start) {
        auto f = starten();
        EXPECT_EQ(f->frameGeometry(), geschlossen) << "start " << start;
        f->accept();
    }
    const QString ini = QStringLiteral("ZELVO_K.INI");
    ini_schreiben(QStringLiteral("Fenster"), QStringLiteral("Saldenliste_Left"),
                  zahl_text(twips_aus_pixel(frei.right() + 300)), ini);
    ini_schreiben(QStringLiteral("Fenster"), QStringLiteral("Saldenliste_Top"),
                  zahl_text(twips_aus_pixel(frei.bottom() + 200)), ini);
    QRect eingepasst;
    {
        auto f = starten();
        im_bildschirm(f.get(), "stored off the screen");
        eingepasst = f->frameGeometry();
        f->accept();
    }
    auto f = starten();
    EXPECT_EQ(f->frameGeometry(), eingepasst);
    f->accept();
}

TEST(Bildschirm1280x1024, SaldenlisteAnIhremPlatz) {
    mit_bildschirm_1280x1024(QStringLiteral("Saldenliste.OeffnetBeiJedemStartWiederWoSieStand"));
}

TEST_F(Saldenliste, GedruecktesKontoGehtAnDenKontoauszugAuchWennAndereFensterWaehlen) {
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("1200"), QStringLiteral("8400"), 50));
    aktuelle_klasse = 1;
    klasse_schreiben(1);
    buchen::Form22 f;
    // The statement button comes in its own place: the buttons after it stay where they stood.
    EXPECT_TRUE(
        knoepfe_bleiben_stehen(f, [&] { zeile_druecken(f, 2, Qt::LeftButton, false); }, {QStringLiteral("befehl2")}));
    auto* namen = f.findChild<QLabel*>(QStringLiteral("Bezeichnung2"));
    EXPECT_TRUE(namen->isVisibleTo(&f));
    EXPECT_EQ(namen->text(), Kontentabelle[1][1].Namen1 + QLatin1Char('\r') + Kontentabelle[1][1].Namen2 +
                                 QLatin1Char('\r') + Kontentabelle[1][1].Namen3);
    EXPECT_FALSE(knopf(f, QStringLiteral("befehl2"))->isHidden());
    EXPECT_EQ(Kontoauswahl.Klasse, 1);
    EXPECT_EQ(Kontoauswahl.Slot, 1);
    zeile_druecken(f, 2);
    EXPECT_FALSE(namen->isVisibleTo(&f));

    // Another window chooses another class and account; this window keeps its own.
    aktuelle_klasse = 8;
    Kontoauswahl = {8, 0};
    taste(f, Qt::Key_F2);
    EXPECT_EQ(geoeffnet_, QStringList{QStringLiteral("Form17:1/1:1")});

    // Each double-click on an account opens a new statement; an empty slot opens none.
    geoeffnet_.clear();
    auto* g = f.findChild<grundlage::Gitter*>(QStringLiteral("Gitter(0)"));
    emit g->cellDoubleClicked(1, 0);
    emit g->cellDoubleClicked(1, 0);
    emit g->cellDoubleClicked(4, 0);
    EXPECT_EQ(geoeffnet_, (QStringList{QStringLiteral("Form17:1/0:1"), QStringLiteral("Form17:1/0:1")}));

    // A class button hides the statement button; F2 still acts on the account pressed.
    knopf(f, QStringLiteral("Befehl7(3)"))->click();
    EXPECT_TRUE(knopf(f, QStringLiteral("befehl2"))->isHidden());
    geoeffnet_.clear();
    zeile_druecken(f, 4);  // an empty slot of class 3
    taste(f, Qt::Key_F2);
    EXPECT_TRUE(geoeffnet_.isEmpty());
}

TEST_F(Saldenliste, BuchungFrischtDieEigeneKlasseAuf) {
    BS_Saldenliste = 1;
    klasse_schreiben(1);
    buchen::Form22 f;
    aktuelle_klasse = 8;  // another window shows class 8
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("1000"), QStringLiteral("8400"), 75.5));
    EXPECT_EQ(saldenliste_zelle(f, 1, 0), QStringLiteral("1000 "));
    EXPECT_EQ(saldenliste_zelle(f, 1, 2), betrag(75.5));
    EXPECT_EQ(label(f, "Bezeichnung1"), betrag_formatieren(75.5, 0, -1, -1, 2));
    EXPECT_EQ(knopf(f, QStringLiteral("Befehl7(1)"))->font().pointSizeF(), 13.5);
}

// Posting refreshes the open window only outside the opening balance and while the setting
// asks for it; a closed window follows no more.
TEST_F(Saldenliste, BuchungFrischtNurAusserhalbDerEroeffnungUndMitDerEinstellungAuf) {
    BS_Saldenliste = 1;
    klasse_schreiben(1);
    buchen::Form22 f;
    const QString leer = saldenliste_zelle(f, 1, 2);
    Jahresstatus = 2;
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("01.01"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    EXPECT_EQ(saldenliste_zelle(f, 1, 2), leer);
    Jahresstatus = 0;
    ASSERT_TRUE(
        buchen(QStringLiteral("2"), QStringLiteral("02.01"), QStringLiteral("1000"), QStringLiteral("8400"), 5));
    EXPECT_EQ(saldenliste_zelle(f, 1, 2), betrag(15));
    BS_Saldenliste = 0;
    ASSERT_TRUE(
        buchen(QStringLiteral("3"), QStringLiteral("03.01"), QStringLiteral("1000"), QStringLiteral("8400"), 5));
    EXPECT_EQ(saldenliste_zelle(f, 1, 2), betrag(15));
    BS_Saldenliste = 1;
    f.show();
    f.close();
    ASSERT_TRUE(
        buchen(QStringLiteral("4"), QStringLiteral("04.01"), QStringLiteral("1000"), QStringLiteral("8400"), 5));
    EXPECT_EQ(saldenliste_zelle(f, 1, 2), betrag(15));
}

// A bulk run refreshes the open window once, at its end.
TEST_F(Saldenliste, EinBuchungslaufFrischtAmEndeAuf) {
    BS_Saldenliste = 1;
    klasse_schreiben(1);
    buchen::Form22 f;
    const QString leer = saldenliste_zelle(f, 1, 2);
    buchungslauf_beginnen();
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("1000"), QStringLiteral("8400"), 20));
    ASSERT_TRUE(
        buchen(QStringLiteral("2"), QStringLiteral("03.01"), QStringLiteral("1000"), QStringLiteral("8400"), 2.5));
    EXPECT_EQ(saldenliste_zelle(f, 1, 2), leer);
    ASSERT_TRUE(buchungslauf_beenden());
    EXPECT_EQ(saldenliste_zelle(f, 1, 2), betrag(22.5));
}

TEST_F(Saldenliste, AbgeschlossenesJahrZeigtErstNachKlassenwahl) {
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("1000"), QStringLiteral("8400"), 50));
    Jahresstatus = -1;
    buchen::Form22 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Saldenliste"));
    EXPECT_EQ(saldenliste_zelle(f, 1, 0), QString());
    EXPECT_EQ(saldenliste_zelle(f, 0, 2), QStringLiteral("Summe S"));
    knopf(f, QStringLiteral("Befehl7(1)"))->click();
    EXPECT_EQ(saldenliste_zelle(f, 1, 0), QStringLiteral("1000 "));
    EXPECT_EQ(saldenliste_zelle(f, 1, 2), betrag(50));
}

TEST_F(Saldenliste, RechtsklickZeigtDasMenueMitDerSummenliste) {
    buchen::Form22 f;
    auto* menue = f.findChild<QWidget*>(QStringLiteral("PopUpMenue"));
    EXPECT_FALSE(menue->isVisibleTo(&f));
    zeile_druecken(f, 3, Qt::RightButton);
    EXPECT_TRUE(menue->isVisibleTo(&f));
    knopf(f, QStringLiteral("SSCommand4"))->click();
    EXPECT_FALSE(menue->isVisibleTo(&f));
    QWidget* liste = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form47") && w->isVisible()) liste = w;
    EXPECT_NE(liste, nullptr);
    taste(f, Qt::Key_F3);
    QWidget* klassen = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form48") && w->isVisible()) klassen = w;
    EXPECT_NE(klassen, nullptr);
}

TEST_F(Saldenliste, EinfuegenKopiertDieMarkiertenZellen) {
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("1000"), QStringLiteral("8400"), 50));
    klasse_schreiben(1);
    buchen::Form22 f;
    auto* g = f.findChild<grundlage::Gitter*>(QStringLiteral("Gitter(0)"));
    g->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 2), true);
    taste(f, Qt::Key_Insert);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("1000 \tKA   \t") + betrag(50) + QStringLiteral("\n1200 \tBK   \t"));
}

// --- the print with its class range --------------------------------------------------------

TEST(Druckdatum, NurTagUndMonatDieEsGibt) {
    struct Fall {
        const char* text;
        bool ok;
        int tag, monat;
    };
    const Fall faelle[] = {
        {"15.03", true, 15, 3}, {"01.01", true, 1, 1},  {"31.12", true, 31, 12}, {"1.3", true, 1, 3},
        {"15,03", true, 15, 3}, {"29.02", true, 29, 2}, {"1.3.", false, 0, 0},   {"31.04", false, 0, 0},
        {"32.01", false, 0, 0}, {"00.05", false, 0, 0}, {"12.13", false, 0, 0},  {"15", false, 0, 0},
        {"", false, 0, 0},      {"ab.cd", false, 0, 0}, {"1.-3", false, 0, 0},   {"+1.03", false, 0, 0},
    };
    for (const Fall& f : faelle) {
        int16_t tag = -7, monat = -7;
        EXPECT_EQ(druckdatum_lesen(QString::fromLatin1(f.text), tag, monat), f.ok) << f.text;
        EXPECT_EQ(tag, f.ok ? f.tag : -7) << f.text;
        EXPECT_EQ(monat, f.ok ? f.monat : -7) << f.text;
    }
}

TEST_F(Saldenliste, KlassenbereichZeigtDasGanzeJahrUndDieLetztenKlassen) {
    DruckLayout.Von_Tag = 15;
    DruckLayout.Von_Monat = 3;
    {
        buchen::Form36k d;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Kontenklasse drucken"));
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("01.01"));
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("Text2"))->text(), QStringLiteral("31.12"));
        auto* von = d.findChild<QComboBox*>(QStringLiteral("Combo1"));
        EXPECT_EQ(von->count(), 10);
        EXPECT_EQ(von->itemText(3), QStringLiteral(" 3"));
        EXPECT_EQ(von->currentIndex(), 0);
        EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("Combo2"))->currentIndex(), 0);
        von->setCurrentIndex(1);
        d.findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(4);
        // A typed comma shows as a full stop.
        auto* text2 = d.findChild<QLineEdit*>(QStringLiteral("Text2"));
        text2->setFocus();
        text2->setCursorPosition(2);
        text2->del();
        QKeyEvent komma(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
        QApplication::sendEvent(text2, &komma);
        EXPECT_EQ(text2->text(), QStringLiteral("31.12"));
        knopf(d, QStringLiteral("befehl1"))->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(druckklasse_von, 1);
    EXPECT_EQ(druckklasse_bis, 4);
    EXPECT_EQ(DruckLayout.Von_Tag, 1);
    EXPECT_EQ(DruckLayout.Von_Monat, 1);
    EXPECT_EQ(DruckLayout.Bis_Tag, 31);
    EXPECT_EQ(DruckLayout.Bis_Monat, 12);
    buchen::Form36k d;
    EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("Combo1"))->currentIndex(), 1);
    EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("Combo2"))->currentIndex(), 4);
}

TEST_F(Saldenliste, KlassenbereichMitUnmoeglichemDatumNimmtNichts) {
    buchen::Form36k d;
    d.findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(9);
    d.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("1.3."));
    knopf(d, QStringLiteral("befehl1"))->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Falsches Datum ! Dieses Datum existiert nicht !"));
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(druckklasse_bis, 0);
    EXPECT_EQ(DruckLayout.Von_Monat, 1);
}

TEST_F(Saldenliste, DruckenMitKlassenbereichUndZeitraum) {
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("10.02"), QStringLiteral("1000"), QStringLiteral("8400"), 40));
    ASSERT_TRUE(
        buchen(QStringLiteral("2"), QStringLiteral("20.04"), QStringLiteral("3000"), QStringLiteral("1200"), 15));
    buchen::Form22 f;
    klassenbereich_beantworten([](buchen::Form36k& d) {
        d.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(1);
        d.findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(3);
        d.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("15.03"));
        d.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("30.06"));
        d.findChild<QPushButton*>(QStringLiteral("befehl1"))->click();
    });
    taste(f, Qt::Key_F6);
    EXPECT_EQ(ModalerDialog, 0);
    EXPECT_EQ(druckziele_, QStringList{QStringLiteral("Ausdruck der Saldenliste ...")});
    QStringList texte;
    for (const Druckoperation& op : drucker_.operationen)
        if (op.art == Druckoperationsart::Text) texte << op.text;
    EXPECT_TRUE(texte.contains(QStringLiteral("Summen:  15. 3 -  30. 6")))
        << texte.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("1000"))) << texte.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("3000")));
    EXPECT_FALSE(texte.contains(QStringLiteral("8400")));  // class 8 lies outside 1..3
    EXPECT_FALSE(texte.contains(QStringLiteral("0100")));
    // 1000 was booked on 10.02, before the period: its year total and balance only.
    EXPECT_EQ(texte.count(betrag(40)), 2);
    // 3000 and 1200 were booked on 20.04: year total, year balance and period balance each.
    EXPECT_EQ(texte.count(betrag(15)), 6);
}

// A class with one account's balance on the Soll side and another's on the Haben side: the
// footer adds the Soll and the Haben totals and shows the class's balance as the difference
// of the two totals as shown (not the sum of each balance column); with the Euro display it
// is the difference of the two converted totals. The printout has no total line at all.
TEST_F(Saldenliste, FussSummiertSollUndHabenUndZeigtDenSaldoDerKlasse) {
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("1000"), QStringLiteral("8400"), 100.02));
    ASSERT_TRUE(
        buchen(QStringLiteral("2"), QStringLiteral("03.01"), QStringLiteral("3000"), QStringLiteral("1200"), 15.01));
    klasse_schreiben(1);
    {
        buchen::Form22 f;
        ASSERT_EQ(saldenliste_zelle(f, 1, 4), QStringLiteral("100,02"));  // 1000: Saldo S
        ASSERT_EQ(saldenliste_zelle(f, 2, 5), QStringLiteral("15,01"));   // 1200: Saldo H
        EXPECT_EQ(label(f, "Bezeichnung1"), QStringLiteral("100,02"));
        EXPECT_EQ(label(f, "Bezeichnung8"), QStringLiteral("15,01"));
        EXPECT_EQ(label(f, "Bezeichnung9"), QStringLiteral("85,01"));                // each column added: 100,02
        EXPECT_EQ(label(f, "Bezeichnung10"), betrag_formatieren(0.0, 0, -1, 0, 2));  // and 15,01
    }
    // At the factor 0.5 the totals show 50,01 and 7,51 (7.505 rounded up); their difference
    // is 42,50, where the converted difference 85.01 x 0.5 would show 42,51.
    EURO_WAEHRUNG = -1;
    EURO_FAKTOR = 0.5;
    ASSERT_EQ(betrag_formatieren(100.02 - 15.01, 0, -1, -1, 2), QStringLiteral("42,51"));
    {
        buchen::Form22 f;
        EXPECT_EQ(label(f, "Bezeichnung1"), QStringLiteral("50,01"));
        EXPECT_EQ(label(f, "Bezeichnung8"), QStringLiteral("7,51"));
        EXPECT_EQ(label(f, "Bezeichnung9"), QStringLiteral("42,50"));
        EXPECT_EQ(label(f, "Bezeichnung10"), betrag_formatieren(0.0, 0, -1, 0, 2));
    }
    EURO_WAEHRUNG = 0;

    saldenliste_drucken(ZIEL_DRUCKER, 1, 1);
    QStringList betraege;
    for (const Druckoperation& op : drucker_.operationen)
        if (op.art == Druckoperationsart::Text &&
            QRegularExpression(QStringLiteral("^[0-9.]+,[0-9]{2}$")).match(op.text).hasMatch())
            betraege << op.text;
    // 1000: its Soll total and both balances; 1200: its Haben total and both balances.
    EXPECT_EQ(betraege, (QStringList{QStringLiteral("100,02"), QStringLiteral("100,02"), QStringLiteral("100,02"),
                                     QStringLiteral("15,01"), QStringLiteral("15,01"), QStringLiteral("15,01")}));
}

TEST_F(Saldenliste, KlassenbereichGeschlossenDrucktNichts) {
    buchen::Form22 f;
    klassenbereich_beantworten([](buchen::Form36k& d) {
        d.findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(9);
        d.reject();  // the close box
    });
    knopf(f, QStringLiteral("befehl5"))->click();
    EXPECT_TRUE(druckziele_.isEmpty());
    EXPECT_TRUE(drucker_.operationen.isEmpty());
    EXPECT_EQ(druckklasse_bis, 0);
    EXPECT_EQ(ModalerDialog, 0);
}

TEST_F(Saldenliste, SummenStehenUnterIhrenSpaltenUndLeereZeilenOhneNul) {
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("1000"), QStringLiteral("8400"), 50));
    buchen::Form22 f;
    f.show();
    auto* g = f.findChild<grundlage::Gitter*>(QStringLiteral("Gitter(0)"));
    ASSERT_NE(g, nullptr);
    // The totals of debit, credit and the two balances end where their columns end.
    int spalte = 2;
    for (const char* name : {"Bezeichnung1", "Bezeichnung8", "Bezeichnung9", "Bezeichnung10"}) {
        SCOPED_TRACE(name);
        auto* l = f.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(l, nullptr);
        const int rechts =
            g->viewport()->mapTo(&f, QPoint(g->columnViewportPosition(spalte) + g->columnWidth(spalte), 0)).x();
        EXPECT_NEAR(l->mapTo(&f, QPoint(l->width(), 0)).x(), rechts, 2);
        EXPECT_EQ(l->width(), g->columnWidth(spalte));
        ++spalte;
    }
    // A cell given a field never written shows blanks where the field holds NUL characters.
    g->setProperty("Row", 5);
    g->setProperty("Col", 1);
    g->setProperty("Text", QString(5, QChar(0)));
    EXPECT_EQ(g->item(5, 1)->text(), QStringLiteral("     "));
}

// Two bookings at the booking box's bound: the account's totals and balances, the class's
// footer and the printout each keep the last cent (19.999.999.999.999,98, not 20 billion even).
TEST_F(Saldenliste, ZweiBuchungenAnDerGrenzeBehaltenIhreCent) {
    for (const char* beleg : {"1", "2"})
        ASSERT_TRUE(buchen(QLatin1String(beleg), QStringLiteral("02.01"), QStringLiteral("1000"),
                           QStringLiteral("8400"), 9999999999999.99));
    const QString summe = QStringLiteral("19999999999999,98");
    klasse_schreiben(1);
    {
        buchen::Form22 f;
        EXPECT_EQ(saldenliste_zelle(f, 1, 2), summe);  // 1000: Summe Soll
        EXPECT_EQ(saldenliste_zelle(f, 1, 4), summe);  // and Saldo S
        EXPECT_EQ(label(f, "Bezeichnung1"), summe);
        EXPECT_EQ(label(f, "Bezeichnung9"), summe);
    }
    saldenliste_drucken(ZIEL_DRUCKER, 1, 8);
    QStringList texte;
    for (const Druckoperation& op : drucker_.operationen)
        if (op.art == Druckoperationsart::Text) texte << op.text;
    // 1000 and 8400 each: the year's total and balance and the period's balance.
    EXPECT_EQ(texte.count(summe), 6) << texte.join(QLatin1Char('|')).toStdString();
}
