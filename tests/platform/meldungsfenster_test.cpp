// The message box drawn with the widgets: it stands centred on the window it belongs to,
// also when no window of the program is the active one, and stays on the screen.
#include "platform/eingabebox.h"
#include "platform/meldung.h"
#include "platform/speicherwahl.h"
#include "platform/windows/meldungsfenster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

TEST(Meldungsplatz, MittigAufDemFensterUndAufDemBildschirm) {
    const QRect schirm(0, 0, 1000, 800);
    const QSize box(200, 100);
    const struct {
        QRect fenster;
        QPoint platz;
    } faelle[] = {
        {QRect(300, 200, 400, 300), QPoint(400, 300)},  // centred on the window
        {QRect(-300, 100, 400, 200), QPoint(0, 150)},   // a window half off the left edge: the box at the edge
        {QRect(900, 700, 300, 300), QPoint(800, 700)},  // beyond the right and the bottom edge
        {QRect(100, -200, 200, 200), QPoint(100, 0)},   // above the top edge
        {QRect(), QPoint(400, 350)},                    // no window: the screen's middle
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.fenster.x() << "," << fall.fenster.y());
        EXPECT_EQ(plattform::meldungsplatz(box, fall.fenster, schirm), fall.platz);
    }
}

class Meldungsfenster : public ::testing::Test {
protected:
    void SetUp() override { plattform::meldungsfenster_einrichten(); }
    void TearDown() override {
        meldungsanzeige_setzen({});
        eingabeanzeige_setzen({});
        speicheranzeige_setzen({});
    }
    // Shows a box while the timer looks at it: its frame's place, then its "Ja" pressed.
    QRect box_zeigen(int& antwort) {
        QRect gesehen;
        auto* t = new QTimer;
        QObject::connect(t, &QTimer::timeout, [t, &gesehen] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                t->stop();
                t->deleteLater();
                gesehen = box->frameGeometry();
                for (QAbstractButton* k : box->buttons())
                    if (k->text() == QStringLiteral("&Ja")) k->click();
                return;
            }
        });
        t->start(5);
        antwort = meldung_zeigen(QStringLiteral("Der Kopfsatz fehlt. Trotzdem einlesen ?"), MB_JANEIN | MB_FRAGE,
                                 QStringLiteral("DATANORM"));
        return gesehen;
    }
};

// The box stands centred on its window: the active one, and a window shown while no window
// of the program is the active one (a run that goes on while the user looks elsewhere).
TEST_F(Meldungsfenster, DieMeldungStehtMittigAufIhremFenster) {
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool aktiv : {true, false}) {
        SCOPED_TRACE(aktiv ? "active" : "not active");
        QMainWindow fenster;
        fenster.setGeometry(schirm.x() + schirm.width() / 2, schirm.y() + schirm.height() / 3, 360, 240);
        fenster.show();
        QApplication::processEvents();
        if (!aktiv) {
            QApplication::setActiveWindow(nullptr);
            QApplication::processEvents();
            ASSERT_EQ(QApplication::activeWindow(), nullptr);
        }
        ASSERT_EQ(plattform::meldungsbezug(), &fenster);
        int antwort = 0;
        const QRect box = box_zeigen(antwort);
        ASSERT_TRUE(box.isValid());
        EXPECT_EQ(antwort, ANTWORT_JA);
        const QPoint abstand = box.center() - fenster.frameGeometry().center();
        EXPECT_LE(abstand.manhattanLength(), 2) << abstand.x() << "," << abstand.y();
        EXPECT_TRUE(schirm.contains(box));
    }
}

}  // namespace
