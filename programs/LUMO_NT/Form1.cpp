#include "programs/LUMO_NT/Form1.h"

#include "foundation/fenstergeometrie.h"
#include "foundation/windows/fensterdienste.h"
#include "launcher/leiste.h"
#include "launcher/windows/Form3.h"
#include "launcher/windows/leistenknoepfe.h"
#include "platform/meldung.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

using namespace startleiste;

namespace startleistenprogramm {

namespace {
// The small picture below the program buttons.
QPixmap leistenbild(int breite, int hoehe) {
    QPixmap bild(breite, hoehe);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verlauf(0, 0, breite, 0);
    verlauf.setColorAt(0, QColor(0, 40, 120));
    verlauf.setColorAt(1, QColor(70, 130, 200));
    maler.setBrush(verlauf);
    maler.setPen(Qt::NoPen);
    maler.drawRoundedRect(QRectF(1, 1, breite - 2, hoehe - 2), 4, 4);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setBold(true);
    schrift.setPixelSize(hoehe / 2);
    maler.setFont(schrift);
    maler.setPen(Qt::white);
    maler.drawText(QRect(0, 0, breite, hoehe), Qt::AlignCenter, QStringLiteral("VANTORO NT"));
    return bild;
}
}  // namespace

Form1::Form1(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("VANTORO"));
    // A fixed bar without an entry in the task bar, kept above the programs it starts.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);

    const int unten = programmknoepfe_anlegen(this, 0, 0);
    const int breite = leiste_pixel(1935);
    auto* bild = new QLabel(this);
    bild->setPixmap(leistenbild(breite - 8, leiste_pixel(375)));
    bild->setGeometry(4, unten + 4, breite - 8, leiste_pixel(375));
    auto* SSCommand9 = new QPushButton(QStringLiteral("Opt."), this);
    SSCommand9->setObjectName(QStringLiteral("SSCommand9"));
    SSCommand9->setGeometry(0, bild->geometry().bottom() + 5, breite, leiste_pixel(375));
    connect(SSCommand9, &QPushButton::clicked, this, [this] {
        Form3 optionen(this);
        optionen.exec();
    });
    setFixedSize(breite, SSCommand9->geometry().bottom() + 1);

    // The place of the last session; a place on no screen (a screen that is gone) is not
    // taken, the bar then sits at the top left corner as on a first start.
    const Leistenlage lage = leistenlage_lesen();
    const QPoint ort(pixel_aus_twips(lage.Left), pixel_aus_twips(lage.Top));
    if (QGuiApplication::screenAt(ort))
        grundlage::fensterplatz_setzen(this, ort);
    else
        move(0, 0);
    if (lage.WindowState == 1)
        setWindowState(Qt::WindowMinimized);
    else if (lage.WindowState == 2)
        setWindowState(Qt::WindowMaximized);
}

void Form1::closeEvent(QCloseEvent* ereignis) {
    // A minimised or maximised bar keeps the place stored before.
    if ((windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
        Leistenlage lage;
        lage.Width = twips_aus_pixel(frameGeometry().width());
        lage.Height = twips_aus_pixel(frameGeometry().height());
        const QPoint platz = grundlage::fensterplatz(this);
        lage.Top = twips_aus_pixel(platz.y());
        lage.Left = twips_aus_pixel(platz.x());
        if (!leistenlage_schreiben(lage))
            meldung_zeigen(QStringLiteral("Die Lage der Leiste konnte nicht in ") + LEISTE_INI +
                               QStringLiteral(" gespeichert werden."),
                           MB_AUSRUF, windowTitle());
    }
    ereignis->accept();
}

}  // namespace startleistenprogramm
