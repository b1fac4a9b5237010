#include "programs/LUMO_NT/Form2.h"

#include "foundation/fenstergeometrie.h"
#include "launcher/leiste.h"
#include "launcher/windows/Form3.h"
#include "launcher/windows/leistenknoepfe.h"
#include "platform/meldung.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

using namespace startleiste;

namespace startleistenprogramm {

namespace {
constexpr int FORM2_BREITE_TWIPS = 9660;
constexpr int FORM2_HOEHE_TWIPS = 7215;

// Where each picture area lies: column and row of a grid of 3 × 4 areas (the right column
// holds the areas whose label opens to the left), and its look.
struct Bereichslage {
    const char* name;
    int spalte;
    int zeile;
    Bildkachel::Bild bild;
    QColor farbe;
};
const Bereichslage BEREICHSLAGEN[] = {
    {"Image3", 0, 0, Bildkachel::Bild::Aufschrift, QColor(30, 80, 170)},
    {"Image5", 1, 0, Bildkachel::Bild::Aufschrift, QColor(40, 130, 70)},
    {"Image2", 2, 0, Bildkachel::Bild::Aufschrift, QColor(150, 60, 40)},
    {"Image1", 0, 1, Bildkachel::Bild::Aufschrift, QColor(120, 70, 150)},
    {"Image8", 1, 1, Bildkachel::Bild::Aufschrift, QColor(30, 120, 140)},
    {"Image9", 2, 1, Bildkachel::Bild::Praesentation, QColor(90, 90, 110)},
    {"Image7", 0, 2, Bildkachel::Bild::Aufschrift, QColor(170, 120, 20)},
    {"Image6", 1, 2, Bildkachel::Bild::Aufschrift, QColor(60, 100, 60)},
    {"Image4", 2, 2, Bildkachel::Bild::Aufschrift, QColor(110, 110, 110)},
    {"Image10", 0, 3, Bildkachel::Bild::Uhr, QColor(70, 90, 130)},
    {"Image11", 1, 3, Bildkachel::Bild::Blatt, QColor(70, 90, 130)},
};
constexpr int BEREICH_LINKS = 40, BEREICH_OBEN = 76, BEREICH_BREITE = 150, BEREICH_HOEHE = 80, BEREICH_ABSTAND_X = 200,
              BEREICH_ABSTAND_Y = 98;

const Bereichslage* bereichslage(const QString& name) {
    for (const Bereichslage& lage : BEREICHSLAGEN)
        if (name == QLatin1String(lage.name)) return &lage;
    return nullptr;
}

}  // namespace

Form2::Form2(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("VANTORO"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(leiste_pixel(FORM2_BREITE_TWIPS), leiste_pixel(FORM2_HOEHE_TWIPS));
    setMouseTracking(true);

    auto* titel = new QLabel(QStringLiteral("VANTORO"), this);
    QFont titelschrift(QStringLiteral("Arial"));
    titelschrift.setPointSizeF(20.25);
    titelschrift.setBold(true);
    titel->setFont(titelschrift);
    titel->setStyleSheet(QStringLiteral("color: white;"));
    titel->move(24, 12);
    titel->adjustSize();

    for (const Bildbereich& bereich : bildbereiche()) {
        const Bereichslage* lage = bereichslage(bereich.name);
        if (!lage) continue;
        auto* kachel = new Bildkachel(bereich.name, lage->bild,
                                      bereich.programm ? leistenprogramm(bereich.programm).beschriftung : QString(),
                                      lage->farbe, this);
        kachel->setGeometry(BEREICH_LINKS + lage->spalte * BEREICH_ABSTAND_X,
                            BEREICH_OBEN + lage->zeile * BEREICH_ABSTAND_Y, BEREICH_BREITE, BEREICH_HOEHE);
        if (!bereich.hinweistext.isEmpty()) {
            const QString text = bereich.hinweistext;
            const int versatz = bereich.hinweis_links;
            kachel->bewegt = [this, kachel, text, versatz](const QPoint& maus) {
                hinweis_zeigen(text, twips_aus_pixel(maus.x() + kachel->x()) + versatz,
                               twips_aus_pixel(maus.y() + kachel->y()) + 250);
            };
        }
        if (bereich.startet) {
            const QString dateiname = leistenprogramm(bereich.programm).dateiname;
            kachel->geklickt = [dateiname] { programm_starten(dateiname); };
            kachel->setCursor(Qt::PointingHandCursor);
        } else if (bereich.zubehoer != Zubehoer::Keins) {
            // An accessory that is not configured has no area.
            const QString befehl = zubehoer_befehl(bereich.zubehoer);
            if (befehl.isEmpty()) kachel->hide();
            kachel->geklickt = [befehl] { zubehoer_starten(befehl); };
            kachel->setCursor(Qt::PointingHandCursor);
        }
    }

    Label1 = new QLabel(QStringLiteral("VANTORO NT"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(
        QStringLiteral("background-color: #ffff00; color: black; border: 1px solid black; "
                       "padding: 1px 4px;"));
    Label1->adjustSize();
    Label1->move(titel->geometry().right() + 16, titel->geometry().center().y() - Label1->height() / 2);

    auto* Command1 = new QPushButton(QStringLiteral("V"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(width() - 32, 6, 24, 22);

    SSPanel2 = new QFrame(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    SSPanel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel2->setLineWidth(2);
    SSPanel2->setAutoFillBackground(true);
    const int knopfbreite = leiste_pixel(1935), knopfhoehe = leiste_pixel(375);
    auto* Command2 = new QPushButton(QStringLiteral("Einstellungen"), SSPanel2);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(10, 10, knopfbreite, knopfhoehe);
    auto* Command3 = new QPushButton(QStringLiteral("Exit / Ende"), SSPanel2);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(10, Command2->geometry().bottom() + 3, knopfbreite, knopfhoehe);
    const int unten = programmknoepfe_anlegen(SSPanel2, 10, Command3->geometry().bottom() + 12);
    SSPanel2->setGeometry(width() - knopfbreite - 28, Command1->geometry().bottom() + 6, knopfbreite + 20, unten + 10);
    SSPanel2->hide();

    connect(Command1, &QPushButton::clicked, this, [this] { SSPanel2->setVisible(SSPanel2->isHidden()); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        Form3 optionen(this);
        optionen.exec();
        SSPanel2->hide();
    });
    connect(Command3, &QPushButton::clicked, this, [this] { beenden_fragen(); });

    // A mouse move over the title, the label, the button or the panel is theirs: only a
    // free spot of the window itself hides the label and the panel.
    for (QWidget* kind : {static_cast<QWidget*>(titel), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Command1),
                          static_cast<QWidget*>(SSPanel2)})
        kind->setAttribute(Qt::WA_NoMousePropagation);

    // Centred on the screen.
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect flaeche = schirm->geometry();
        move(flaeche.x() + flaeche.width() / 2 - width() / 2, flaeche.y() + flaeche.height() / 2 - height() / 2);
    }
    platz_ = pos();
}

void Form2::moveEvent(QMoveEvent* ereignis) {
    QWidget::moveEvent(ereignis);
    // Some desktops report a borderless window at the corner of the frame they put around it
    // (0, 0) while it is being shown, although it stands where it was put: the program would
    // then take that corner for the window's place, and the question before the end would stand
    // centred over it, at the top left of the screen. Until the window is first painted it
    // stands where it was put; a place reported meanwhile is answered with that place (a few
    // times at most, so that a desktop insisting on its own place is not fought without end).
    if (!gemalt_ && pos() != platz_ && platz_erneuert_ < 3) {
        ++platz_erneuert_;
        move(platz_);
    }
}

void Form2::hinweis_zeigen(const QString& text, int left, int top) {
    Label1->setText(text);
    Label1->adjustSize();
    const int x = std::clamp(pixel_aus_twips(left), 0, std::max(0, width() - Label1->width()));
    const int y = std::clamp(pixel_aus_twips(top), 0, std::max(0, height() - Label1->height()));
    Label1->move(x, y);
    Label1->show();
    Label1->raise();
    if (SSPanel2->isVisible()) SSPanel2->raise();
}

void Form2::beenden_fragen() {
    if (meldung_zeigen(QStringLiteral("Wollen Sie wirklich beenden ?"), MB_JANEIN + MB_FRAGE,
                       QStringLiteral("Zelvora Office NT")) == ANTWORT_JA) {
        close();
        return;
    }
    SSPanel2->hide();
}

void Form2::mouseMoveEvent(QMouseEvent* ereignis) {
    Label1->hide();
    SSPanel2->hide();
    ereignis->accept();
}

void Form2::paintEvent(QPaintEvent*) {
    gemalt_ = true;
    QPainter maler(this);
    QLinearGradient verlauf(0, 0, 0, height());
    verlauf.setColorAt(0, QColor(10, 30, 90));
    verlauf.setColorAt(1, QColor(60, 110, 180));
    maler.fillRect(rect(), verlauf);
    // The three-dimensional frame of lines around the picture areas.
    const QRect rahmen(BEREICH_LINKS - 14, BEREICH_OBEN - 14, 2 * BEREICH_ABSTAND_X + BEREICH_BREITE + 28,
                       3 * BEREICH_ABSTAND_Y + BEREICH_HOEHE + 28);
    for (int i = 0; i < 2; ++i) {
        const QRect r = rahmen.adjusted(i, i, -i, -i);
        maler.setPen(i == 0 ? QColor(20, 20, 40) : QColor(40, 40, 70));
        maler.drawLine(r.topLeft(), r.topRight());
        maler.drawLine(r.topLeft(), r.bottomLeft());
        maler.setPen(i == 0 ? QColor(230, 235, 255) : QColor(170, 185, 220));
        maler.drawLine(r.bottomLeft(), r.bottomRight());
        maler.drawLine(r.topRight(), r.bottomRight());
    }
    // The window's own raised edge.
    maler.setPen(QColor(200, 210, 240));
    maler.drawLine(0, 0, width() - 1, 0);
    maler.drawLine(0, 0, 0, height() - 1);
    maler.setPen(QColor(0, 0, 20));
    maler.drawLine(0, height() - 1, width() - 1, height() - 1);
    maler.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

}  // namespace startleistenprogramm
