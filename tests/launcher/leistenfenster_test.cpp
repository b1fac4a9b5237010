// The launcher bar's windows: the short bar Form1, the detail window Form2 and the options
// dialog Form3, driven by their controls as a user drives them.
#include "leistentest.h"

#include "launcher/leiste.h"
#include "programs/LUMO_NT/Form1.h"
#include "programs/LUMO_NT/Form2.h"
#include "launcher/windows/Form3.h"
#include "programs/LUMO_NT/leistenstart.h"
#include "platform/meldung.h"
#include "foundation/windows/fenstergroesse.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>

using namespace startleiste;
using namespace startleistenprogramm;

namespace {
// Buttons of the bar from the top, with the program each starts (by number).
const int REIHENFOLGE[] = {1, 2, 3, 7, 6, 5, 4, 8};
const char* const BESCHRIFTUNGEN[] = {"ZELVO", "QUOTRIX", "TSKV", "Kontaxa", "ITMO", "SCRV", "SRVTS", "Depotix"};

// The picture areas of Form2 that start a program, with its number.
const struct {
    const char* bereich;
    int programm;
} BEREICHSPROGRAMME[] = {{"Image3", 1}, {"Image5", 2}, {"Image1", 3}, {"Image8", 4},
                         {"Image7", 5}, {"Image6", 6}, {"Image2", 7}};

// Runs aktion on the modal dialog that opens next.
template <class Dialog, class Aktion>
void im_dialog(Aktion aktion) {
    QTimer::singleShot(0, [aktion] {
        auto* d = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        aktion(*d);
    });
}

// The object names of the program buttons below eltern from the top.
QStringList knoepfe_von_oben(QWidget& eltern) {
    QList<QPushButton*> knoepfe;
    for (QPushButton* k : eltern.findChildren<QPushButton*>())
        if (k->objectName().startsWith(QLatin1String("SSCommand")) && k->objectName() != QLatin1String("SSCommand9"))
            knoepfe.append(k);
    std::sort(knoepfe.begin(), knoepfe.end(), [](QPushButton* a, QPushButton* b) { return a->y() < b->y(); });
    QStringList namen;
    for (QPushButton* k : knoepfe) namen.append(k->objectName());
    return namen;
}
}  // namespace

class Leistenfenster : public LeisteTest {
protected:
    // Clicks every program button below eltern and checks the program each one started.
    void knoepfe_pruefen(QWidget& eltern) {
        QStringList erwartet;
        for (const int nummer : REIHENFOLGE) erwartet.append(QStringLiteral("SSCommand%1").arg(nummer));
        EXPECT_EQ(knoepfe_von_oben(eltern), erwartet);
        for (int nummer = 1; nummer <= 8; ++nummer) {
            SCOPED_TRACE(nummer);
            auto* knopf = kind<QPushButton>(eltern, QStringLiteral("SSCommand%1").arg(nummer).toLatin1().constData());
            ASSERT_NE(knopf, nullptr);
            EXPECT_EQ(knopf->text(), QString::fromUtf8(BESCHRIFTUNGEN[nummer - 1]));
            EXPECT_EQ(knopf->size(), QSize(129, 25));
            aufrufe_.clear();
            knopf->click();
            ASSERT_EQ(aufrufe_.size(), 1);
            EXPECT_EQ(aufrufe_[0].programm, programmordner() + ERWARTETE_PROGRAMME[nummer - 1]);
            EXPECT_TRUE(aufrufe_[0].argumente.isEmpty());
        }
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    }
};

TEST_F(Leistenfenster, KurzeLeisteStartetJedesProgramm) {
    alle_programme_anlegen();
    Form1 leiste;
    EXPECT_EQ(leiste.windowTitle(), QStringLiteral("VANTORO"));
    EXPECT_TRUE(leiste.windowFlags() & Qt::Tool);
    // Above every main window: the window the system shows carries the flag too.
    EXPECT_TRUE(leiste.windowFlags() & Qt::WindowStaysOnTopHint);
    leiste.show();
    ASSERT_NE(leiste.windowHandle(), nullptr);
    EXPECT_TRUE(leiste.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    leiste.hide();
    knoepfe_pruefen(leiste);
    // 360 twips from one button's top to the next.
    EXPECT_EQ(kind<QPushButton>(leiste, "SSCommand7")->y() - kind<QPushButton>(leiste, "SSCommand3")->y(), 24);
    EXPECT_EQ(kind<QPushButton>(leiste, "SSCommand9")->text(), QStringLiteral("Opt."));
}

TEST_F(Leistenfenster, DetailfensterStartetJedesProgramm) {
    alle_programme_anlegen();
    Form2 fenster;
    auto* panel = kind<QFrame>(fenster, "SSPanel2");
    ASSERT_NE(panel, nullptr);
    knoepfe_pruefen(*panel);
    for (const auto& b : BEREICHSPROGRAMME) {
        SCOPED_TRACE(b.bereich);
        auto* bereich = kind<QWidget>(fenster, b.bereich);
        ASSERT_NE(bereich, nullptr);
        aufrufe_.clear();
        maus_klicken(bereich);
        ASSERT_EQ(aufrufe_.size(), 1);
        EXPECT_EQ(aufrufe_[0].programm, programmordner() + ERWARTETE_PROGRAMME[b.programm - 1]);
        EXPECT_TRUE(aufrufe_[0].argumente.isEmpty());
    }
    // The stock program's area and the presentation area start nothing.
    aufrufe_.clear();
    maus_klicken(kind<QWidget>(fenster, "Image4"));
    maus_klicken(kind<QWidget>(fenster, "Image9"));
    EXPECT_TRUE(aufrufe_.isEmpty());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// The clock and the text program are configured programs; an area without one is hidden.
TEST_F(Leistenfenster, ZubehoerbereicheNurWennEingerichtet) {
    {
        Form2 fenster;
        EXPECT_TRUE(kind<QWidget>(fenster, "Image10")->isHidden());
        EXPECT_TRUE(kind<QWidget>(fenster, "Image11")->isHidden());
    }
    const QString uhr = programm_anlegen(QStringLiteral("zubehoer/uhr"));
    leiste_ini_anlegen(QStringLiteral("[Zubehoer]\r\nUhr=%1\r\nSchreibprogramm=write\r\n").arg(uhr).toUtf8());
    Form2 fenster;
    auto* image10 = kind<QWidget>(fenster, "Image10");
    EXPECT_FALSE(image10->isHidden());
    EXPECT_TRUE(kind<QWidget>(fenster, "Image11")->isHidden());
    maus_klicken(image10);
    ASSERT_EQ(aufrufe_.size(), 1);
    EXPECT_EQ(aufrufe_[0].programm, uhr);
    EXPECT_TRUE(aufrufe_[0].argumente.isEmpty());
    // A configured program that has gone is reported, and the bar goes on.
    QFile::remove(uhr);
    maus_klicken(image10);
    EXPECT_EQ(aufrufe_.size(), 1);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Datei_Laden:Fehler"));
}

// The hover label names the area under the mouse beside the mouse; at the right edge it
// opens to the left; a free spot of the window hides it and the panel.
TEST_F(Leistenfenster, HinweisUndPanel) {
    Form2 fenster;
    fenster.show();
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(fenster.size(), QSize(644, 481));
    EXPECT_EQ(fenster.pos(), QPoint(schirm.width() / 2 - 322, schirm.height() / 2 - 240));
    EXPECT_TRUE(fenster.windowFlags() & Qt::FramelessWindowHint);

    auto* label1 = kind<QLabel>(fenster, "Label1");
    auto* panel = kind<QFrame>(fenster, "SSPanel2");
    ASSERT_TRUE(label1 && panel);
    EXPECT_EQ(label1->text(), QStringLiteral("VANTORO NT"));
    EXPECT_TRUE(label1->isVisible());
    EXPECT_FALSE(panel->isVisible());

    auto* image3 = kind<QWidget>(fenster, "Image3");
    maus_bewegen(image3, QPoint(10, 20));
    EXPECT_EQ(label1->text(), QStringLiteral("Zelvora NT"));
    EXPECT_EQ(label1->pos(), QPoint(((10 + image3->x()) * 15 + 250) / 15, ((20 + image3->y()) * 15 + 250) / 15));

    auto* image2 = kind<QWidget>(fenster, "Image2");
    maus_bewegen(image2, QPoint(100, 10));
    EXPECT_EQ(label1->text(), QStringLiteral("Servitas NT"));
    EXPECT_EQ(label1->x(), ((100 + image2->x()) * 15 - 2050) / 15);
    EXPECT_LE(label1->geometry().right(), fenster.width());

    auto* image9 = kind<QWidget>(fenster, "Image9");
    maus_bewegen(image9, QPoint(30, 10));
    EXPECT_EQ(label1->text(), QStringLiteral("Präsentation"));
    EXPECT_EQ(label1->x(), ((30 + image9->x()) * 15 - 1250) / 15);
    maus_bewegen(kind<QWidget>(fenster, "Image4"), QPoint(140, 70));
    EXPECT_EQ(label1->text(), QStringLiteral("Depotix NT"));
    EXPECT_LE(label1->geometry().right(), fenster.width());
    EXPECT_LE(label1->geometry().bottom(), fenster.height());

    auto* command1 = kind<QPushButton>(fenster, "Command1");
    EXPECT_EQ(command1->text(), QStringLiteral("V"));
    command1->click();
    EXPECT_TRUE(panel->isVisible());
    // A move over the panel's buttons belongs to them.
    maus_bewegen(kind<QPushButton>(*panel, "SSCommand5"), QPoint(3, 3));
    EXPECT_TRUE(panel->isVisible());
    maus_bewegen(&fenster, QPoint(5, fenster.height() - 5));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(label1->isVisible());
    command1->click();
    EXPECT_TRUE(panel->isVisible());
    command1->click();
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(Leistenfenster, EndeNurNachJa) {
    Form2 fenster;
    fenster.show();
    auto* panel = kind<QFrame>(fenster, "SSPanel2");
    auto* command3 = kind<QPushButton>(*panel, "Command3");
    EXPECT_EQ(command3->text(), QStringLiteral("Exit / Ende"));
    kind<QPushButton>(fenster, "Command1")->click();
    meldungen_.antworten({ANTWORT_NEIN});
    command3->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Wollen Sie wirklich beenden ?"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Zelvora Office NT"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN + MB_FRAGE);
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_FALSE(panel->isVisible());

    kind<QPushButton>(fenster, "Command1")->click();
    meldungen_.antworten({ANTWORT_JA});
    command3->click();
    EXPECT_FALSE(fenster.isVisible());
}

// On a screen of 1280 x 1024, as the program's frame sets the windows up: the question before
// the end stands centred over the detail window it was asked from, wherever that stands, and
// inside the screen's free area (moved in as little as it takes where the window stands half
// off the screen). The window opens centred on the screen, and stays there for the program
// when the desktop reports it at the corner of the frame it puts around it (0, 0) while it is
// being shown, as one window manager does, so that the question is not asked at the top left.
TEST_F(Leistenfenster, EndefrageStehtMittigUeberDemFenster) {
    if (!bildschirm_1280x1024()) GTEST_SKIP() << "runs in a process with a screen of 1280 x 1024";
    grundlage::fenstergroesse_einrichten(true);
    const auto aus = qScopeGuard([] { grundlage::fenstergroesse_einrichten(false); });
    leiste_ini_anlegen("[Fenster]\r\nAnsicht= 1\r\n");
    QPointer<QWidget> fenster = leiste_oeffnen();
    ASSERT_NE(dynamic_cast<Form2*>(fenster.data()), nullptr);
    const QPoint mitte(1280 / 2 - fenster->width() / 2, 1024 / 2 - fenster->height() / 2);
    EXPECT_EQ(fenster->pos(), mitte);
    fenster->move(0, 0);  // the desktop's report, before the window is first painted
    QApplication::processEvents();
    EXPECT_EQ(fenster->pos(), mitte);
    const struct {
        const char* wo;
        std::optional<QPoint> ort;  // the window's place; none: where the program opens it
    } faelle[] = {{"as opened", std::nullopt},
                  {"top left", QPoint(0, 0)},
                  {"half off the bottom right", QPoint(1000, 800)}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wo);
        if (fall.ort) fenster->move(*fall.ort);
        QApplication::processEvents();
        kind<QPushButton>(*fenster, "Command1")->click();
        meldungen_.leeren();
        meldungen_.echte_boxen(true);
        meldungen_.antworten({ANTWORT_NEIN});
        maus_klicken(kind<QPushButton>(*fenster, "Command3"));
        meldungen_.echte_boxen(false);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const GezeigteMeldung& m = meldungen_.meldungen()[0];
        EXPECT_EQ(m.text, QStringLiteral("Wollen Sie wirklich beenden ?"));
        EXPECT_EQ(m.fenstername, QStringLiteral("Form2"));
        mittig_darueber(m.platz, fenster->frameGeometry());
        ASSERT_TRUE(fenster && fenster->isVisible());
    }
    fenster->close();
}

TEST(Bildschirm1280x1024, EndefrageDerLeiste) {
    mit_bildschirm_1280x1024(QStringLiteral("Leistenfenster.EndefrageStehtMittigUeberDemFenster"));
}

// The short bar sits where it was closed; a minimised or maximised bar stores nothing;
// a place on no screen is not taken.
TEST_F(Leistenfenster, LageDerKurzenLeiste) {
    leiste_ini_anlegen("[Fenster]\r\nAnsicht= 0\r\nLeiste_Top= 1500\r\nLeiste_Left= 3000\r\n");
    {
        Form1 leiste;
        leiste.show();
        EXPECT_EQ(leiste.geometry().topLeft(), QPoint(200, 100));
        leiste.setGeometry(QRect(QPoint(30, 45), leiste.size()));
        leiste.close();
    }
    const QByteArray geschlossen = leiste_ini();
    EXPECT_TRUE(
        geschlossen.startsWith("[Fenster]\r\nAnsicht= 0\r\nLeiste_Top= 675\r\nLeiste_Left= 450\r\n"
                               "Leiste_Width= "))
        << geschlossen.constData();
    EXPECT_EQ(leistenlage_lesen().Top, 675);

    leiste_ini_anlegen("[Fenster]\r\nLeiste_Top= 1500\r\nLeiste_Left= 3000\r\nLeiste_WindowState= 2\r\n");
    {
        Form1 leiste;
        leiste.show();
        EXPECT_TRUE(leiste.isMaximized());
        leiste.close();
    }
    EXPECT_EQ(leiste_ini(), QByteArrayLiteral("[Fenster]\r\nLeiste_Top= 1500\r\nLeiste_Left= 3000\r\n"
                                              "Leiste_WindowState= 2\r\n"));

    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    leiste_ini_anlegen(QStringLiteral("[Fenster]\r\nLeiste_Top= 1500\r\nLeiste_Left= %1\r\n")
                           .arg((schirm.right() + 100) * 15)
                           .toLatin1());
    Form1 weg;
    EXPECT_EQ(weg.pos(), QPoint(0, 0));

    // A place that cannot be stored is said so as the bar closes.
    QFile::remove(windowsordner() + QStringLiteral("Leiste.INI"));
    ASSERT_TRUE(QDir().mkpath(windowsordner() + QStringLiteral("Leiste.INI")));
    weg.show();
    weg.close();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Die Lage der Leiste konnte nicht in Leiste.INI gespeichert werden."));
}

// A click on an option stores the view at once; a double click stores it and closes the
// dialog; the running view stays.
TEST_F(Leistenfenster, OptionenSpeichernDieAnsicht) {
    leiste_ini_anlegen("[Fenster]\r\nAnsicht= 0\r\n");
    Form3 optionen;
    EXPECT_EQ(optionen.windowTitle(), QStringLiteral("Optionen"));
    auto* kurz = kind<QRadioButton>(optionen, "Option1(0)");
    auto* detail = kind<QRadioButton>(optionen, "Option1(1)");
    ASSERT_TRUE(kurz && detail);
    EXPECT_EQ(kurz->text(), QStringLiteral("Kurzdarstellung"));
    EXPECT_EQ(detail->text(), QStringLiteral("Detail-Darstellung"));
    EXPECT_TRUE(kurz->isChecked());
    optionen.show();
    detail->click();
    EXPECT_EQ(leiste_ini(), QByteArrayLiteral("[Fenster]\r\nAnsicht= 1\r\n"));
    EXPECT_TRUE(optionen.isVisible());
    QMouseEvent doppel(QEvent::MouseButtonDblClick, QPointF(5, 5), kurz->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(kurz, &doppel);
    EXPECT_EQ(leiste_ini(), QByteArrayLiteral("[Fenster]\r\nAnsicht= 0\r\n"));
    EXPECT_FALSE(optionen.isVisible());
    EXPECT_EQ(optionen.result(), QDialog::Accepted);

    // A view that cannot be stored is said so.
    QFile::remove(windowsordner() + QStringLiteral("Leiste.INI"));
    ASSERT_TRUE(QDir().mkpath(windowsordner() + QStringLiteral("Leiste.INI")));
    Form3 nochmal;
    kind<QRadioButton>(nochmal, "Option1(0)")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Die Darstellung konnte nicht in Leiste.INI gespeichert werden."));
}

TEST_F(Leistenfenster, AndereAnsichtZeigtNichts) {
    leiste_ini_anlegen("[Fenster]\r\nAnsicht= 2\r\n");
    EXPECT_EQ(leiste_oeffnen(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

// A first start from an empty folder: the detail window, the switch to the short bar in
// the options, the short bar at the next start, and back.
TEST_F(Leistenfenster, WegVomLeerenOrdnerDurchBeideAnsichten) {
    alle_programme_anlegen();
    QWidget* erstes = leiste_oeffnen();
    auto* form2 = dynamic_cast<Form2*>(erstes);
    ASSERT_NE(form2, nullptr);
    EXPECT_TRUE(form2->isVisible());
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(form2->geometry().center().x() / 10, schirm.center().x() / 10);

    maus_klicken(kind<QWidget>(*form2, "Image8"));
    kind<QPushButton>(*form2, "Command1")->click();
    im_dialog<Form3>([](Form3& d) {
        EXPECT_TRUE(kind<QRadioButton>(d, "Option1(1)")->isChecked());
        kind<QRadioButton>(d, "Option1(0)")->click();
        d.close();
    });
    kind<QPushButton>(*form2, "Command2")->click();
    EXPECT_FALSE(kind<QFrame>(*form2, "SSPanel2")->isVisible());
    EXPECT_TRUE(form2->isVisible());  // the running view stays
    EXPECT_EQ(leiste_ini(), QByteArrayLiteral("[Fenster]\r\nAnsicht= 0\r\n"));
    QPointer<QWidget> weg = form2;
    kind<QPushButton>(*form2, "Command1")->click();
    meldungen_.antworten({ANTWORT_JA});
    kind<QPushButton>(*form2, "Command3")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(weg.isNull());

    QWidget* zweites = leiste_oeffnen();
    auto* form1 = dynamic_cast<Form1*>(zweites);
    ASSERT_NE(form1, nullptr);
    EXPECT_EQ(form1->pos(), QPoint(0, 0));
    kind<QPushButton>(*form1, "SSCommand3")->click();
    im_dialog<Form3>([](Form3& d) {
        EXPECT_TRUE(kind<QRadioButton>(d, "Option1(0)")->isChecked());
        auto* detail = kind<QRadioButton>(d, "Option1(1)");
        QMouseEvent doppel(QEvent::MouseButtonDblClick, QPointF(5, 5), detail->mapToGlobal(QPointF(5, 5)),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(detail, &doppel);
    });
    kind<QPushButton>(*form1, "SSCommand9")->click();
    EXPECT_TRUE(form1->isVisible());
    form1->setGeometry(QRect(QPoint(60, 90), form1->size()));
    weg = form1;
    form1->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(weg.isNull());
    const QByteArray ini = leiste_ini();
    EXPECT_TRUE(ini.startsWith("[Fenster]\r\nAnsicht= 1\r\nLeiste_Width= ")) << ini.constData();
    EXPECT_TRUE(ini.endsWith("\r\nLeiste_Top= 1350\r\nLeiste_Left= 900\r\n")) << ini.constData();

    QStringList gestartet;
    for (const Programmaufruf& a : aufrufe_) gestartet.append(a.programm.mid(programmordner().size()));
    EXPECT_EQ(gestartet, QStringList({QStringLiteral("NEXAR_NT"), QStringLiteral("TASKV_NT")}));
    // The only box was the question before the end.
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Wollen Sie wirklich beenden ?"));

    QWidget* drittes = leiste_oeffnen();
    EXPECT_NE(dynamic_cast<Form2*>(drittes), nullptr);
    drittes->close();
}
