/*
 * Plots the twelve records of Monatstabelle and a day-by-day balance curve on four pages, one of
 * them visible at a time. A click in Outline1 goes through seite_waehlen, which swaps the page and
 * redraws it from the current global values. The two curve pages share verlauf_: drawing one
 * replaces it, and the mouse readout then takes its amounts from there. Zeichenbox keeps its lines
 * in twips and converts them to pixels only while painting. Printing depends on Graph1 being
 * visible, so the drawing methods also show or hide it.
 */
#include "closing/windows/Form25.h"

#include "books/jahreskopf.h"
#include "closing/monatsabschluss.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/diagramm.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"
#include "printing/windows/druckfensterhilfe.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace abschluss {

Zeichenbox::Zeichenbox(QWidget* eltern, const QString& name) : QWidget(eltern) {
    setObjectName(name);
    setCursor(Qt::CrossCursor);
    // Without tracking, Qt sends move events only while a button is held, and the readout would
    // not follow the bare pointer.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void Zeichenbox::leeren() {
    linien_.clear();
    update();
}

// Only records the line and requests a repaint. Qt merges pending update() calls, so the hundreds
// of lines of one curve do not cause hundreds of paintings.
void Zeichenbox::linie(double x1, double y1, double x2, double y2, const QColor& farbe) {
    linien_.append({QLineF(x1, y1, x2, y2), farbe});
    update();
}

int Zeichenbox::breite_twips() const { return twips_aus_pixel(width()); }
int Zeichenbox::hoehe_twips() const { return twips_aus_pixel(height()); }

void Zeichenbox::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    // Stretches the twip coordinates over the actual pixel size, so a line ending at
    // breite_twips() ends at the right edge. The lower bound of 1 avoids a division by zero in a
    // box without extent.
    maler.scale(double(width()) / std::max(1, breite_twips()), double(height()) / std::max(1, hoehe_twips()));
    for (const Linie& l : linien_) {
        // A pen of width 0 is cosmetic and stays one pixel wide whatever the scale; any other
        // width would be shrunk along with the twips.
        maler.setPen(QPen(l.Farbe, 0));
        maler.drawLine(l.Strecke);
    }
}

namespace {
// The position is the page number: the clicked row goes unchanged to seite_waehlen and indexes
// Pic_Kenn.
const char* const SEITEN[4] = {"Einzelgrafik", "Gesamtgrafik", "Kapitalentwicklung", "Gewinnentwicklung"};
}  // namespace

Form25::Form25(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form25"));
    setWindowTitle(QStringLiteral("Monatsabschluß Grafik 1"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(pixel_aus_twips(10785), pixel_aus_twips(6315));
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* bar = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    befehl1 = grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    befehl2 = grundlage::dialogknopf(leiste, QStringLiteral("befehl2"), QStringLiteral("i_drucke"),
                                     QStringLiteral("Drucken"));
    bar->addWidget(befehl1);
    bar->addWidget(befehl2);
    bar->addStretch(1);
    connect(befehl1, &QPushButton::clicked, this, &QWidget::close);
    connect(befehl2, &QPushButton::clicked, this, &Form25::drucken);
    grundlage::statushilfe_anbinden(befehl1, QStringLiteral("Die Grafikanzeige wird beendet ..."), QString());

    auto* mitte = new QHBoxLayout;
    Outline1 = new QListWidget(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    Outline1->setFixedWidth(pixel_aus_twips(1215));
    mitte->addWidget(Outline1);
    for (int k = 0; k < 4; ++k) {
        Pic_Kenn[size_t(k)] = grundlage::dialogseite(this, QStringLiteral("Pic_Kenn(%1)").arg(k));
        mitte->addWidget(Pic_Kenn[size_t(k)], 1);
    }
    auto* klein = new QGridLayout(Pic_Kenn[0]);
    for (int i = 0; i < 4; ++i) {
        Graph2[size_t(i)] = new grundlage::Diagramm(Pic_Kenn[0], QStringLiteral("Graph2(%1)").arg(i));
        klein->addWidget(Graph2[size_t(i)], i / 2, i % 2);
    }
    auto* gesamt = new QVBoxLayout(Pic_Kenn[1]);
    Graph1 = new grundlage::Diagramm(Pic_Kenn[1], QStringLiteral("Graph1"));
    gesamt->addWidget(Graph1);
    for (int i = 0; i < 2; ++i) {
        auto* l = new QVBoxLayout(Pic_Kenn[size_t(2 + i)]);
        Bild1[size_t(i)] = new Zeichenbox(Pic_Kenn[size_t(2 + i)], QStringLiteral("Bild1(%1)").arg(i));
        Bild1[size_t(i)]->installEventFilter(this);
        l->addWidget(Bild1[size_t(i)]);
    }
    spalte->addLayout(mitte, 1);
    auto* stand = new QHBoxLayout;
    auto* label6 = new QLabel(QStringLiteral("Stand:"), this);
    label6->setObjectName(QStringLiteral("Label6"));
    Bezeichnung12 = new QLabel(this);
    Bezeichnung12->setObjectName(QStringLiteral("Bezeichnung12"));
    Bezeichnung16 = new QLabel(this);
    Bezeichnung16->setObjectName(QStringLiteral("Bezeichnung16"));
    Bezeichnung14 = new QLabel(this);
    Bezeichnung14->setObjectName(QStringLiteral("Bezeichnung14"));
    Bezeichnung14->setAlignment(Qt::AlignHCenter);
    for (QLabel* l : {label6, Bezeichnung12, Bezeichnung16, Bezeichnung14}) stand->addWidget(l);
    stand->addStretch(1);
    spalte->addLayout(stand);

    // Load.
    if (Monatsnamen.value(1).isEmpty()) monatsnamen_vorbelegen();
    grundlage::fenster_positionieren(this, 0, -1);
    grundlage::fensterlage_anwenden(this, QStringLiteral("Grafik1"));
    for (const char* s : SEITEN) Outline1->addItem(QString::fromUtf8(s));
    Outline1->setCurrentRow(0);
    connect(Outline1, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { seite_waehlen(Outline1->row(e)); });
    // setCurrentRow raises no itemClicked, so the first page is drawn by this call. The month
    // names must be filled by now because they label the graphs.
    seite_waehlen(0);
    installEventFilter(this);
    // Comes after all widgets are built, since findChildren sees only existing ones. The boxes
    // already have this filter, but Qt moves a filter installed twice instead of calling it twice.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// A number outside 0 to 3 leaves the current page standing. The print button is hidden for each
// page first, and only gesamtgrafik_zeichnen brings it back.
void Form25::seite_waehlen(int seite) {
    if (seite < 0 || seite > 3) return;
    for (QWidget* p : Pic_Kenn) p->hide();
    Pic_Kenn[size_t(seite)]->show();
    befehl2->hide();
    seite_ = seite;
    switch (seite) {
    case 0: einzelgrafik_zeichnen(); break;
    case 1: gesamtgrafik_zeichnen(); break;
    // Both curves come from the same routine and differ in their start: the equity begins at
    // Altes_Eigenkapital, the profit at 0.
    case 2: entwicklungsgrafik_zeichnen(Kennzahlenwerte.Altes_Eigenkapital, Bild1[0]); break;
    default: entwicklungsgrafik_zeichnen(0, Bild1[1]); break;
    }
}

void Form25::einzelgrafik_zeichnen() {
    Graph1->hide();
    const char* titel[4] = {"Monatsabschluß: Aufwand", "Monatsabschluß: Ertrag", "Monatsabschluß: Verlust",
                            "Monatsabschluß: Gewinn"};
    for (int i = 0; i < 4; ++i) {
        grundlage::Diagrammdaten d;
        d.Titel = QString::fromUtf8(titel[i]);
        QList<double> werte;
        for (int m = 1; m <= 12; ++m) {
            const MonatsabschlussSatz& z = Monatstabelle[size_t(m)];
            // The figures as stored, without the Euro display conversion.
            const double w[4] = {z.SummeSoll, z.SummeHaben, z.SaldoSoll, z.SaldoHaben};
            // The order in w must match titel: index 0 puts SummeSoll under "Aufwand", index 3
            // puts SaldoHaben under "Gewinn".
            werte << w[i];
            d.Beschriftungen << Monatsnamen.value(m).left(2);
        }
        d.Reihen << werte;
        Graph2[size_t(i)]->zeichnen(d);
    }
}

void Form25::gesamtgrafik_zeichnen() {
    befehl2->show();
    grundlage::Diagrammdaten d;
    d.Titel = QStringLiteral("Monatsabschluß: Gesamtübersicht");
    // Four empty series that gain one value per month below. Their order ties them to Reihennamen
    // and Farben, so all three change together.
    d.Reihen = QList<QList<double>>(4);
    d.Reihennamen = {QStringLiteral("Gewinn"), QStringLiteral("Verlust"), QStringLiteral("Ertrag"),
                     QStringLiteral("Aufwand")};
    d.Farben = {QColor(0, 128, 0), QColor(255, 0, 255), QColor(0, 0, 255), QColor(255, 0, 0)};
    for (int m = 1; m <= 12; ++m) {
        const MonatsabschlussSatz& z = Monatstabelle[size_t(m)];
        // Expenses and losses below the zero line, revenues and profits above it.
        d.Reihen[0] << z.SaldoHaben;
        d.Reihen[1] << -z.SaldoSoll;
        d.Reihen[2] << z.SummeHaben;
        d.Reihen[3] << -z.SummeSoll;
        d.Beschriftungen << Monatsnamen.value(m).left(2);
    }
    Graph1->art_setzen(4);
    Graph1->zeichnen(d);
    Graph1->show();
}

void Form25::entwicklungsgrafik_zeichnen(double startwert, Zeichenbox* box) {
    warten_beginnen();
    Graph1->hide();
    box->leeren();
    const double M = box->hoehe_twips() / 2.0;
    const double W = box->breite_twips();
    // The year is laid out as 12 * 31 = 372 equal fields, whatever the length of a month. A box
    // 7440 twips wide gives 20 twips per field.
    const double schritt = std::round(W / 372);
    verlauf_ = tagesverlauf_berechnen(startwert);
    const double max = verlauf_.maximum;
    // The scaling below divides by the maximum, so without a positive one the box stays empty.
    if (max > 0) {
        const QColor cyan(0, 255, 255);
        box->linie(0, M, W, M, cyan);
        for (int m = 0; m <= 11; ++m) box->linie(W / 12 * m, 0, W / 12 * m, 3 * M, cyan);
        for (int k = 1; k <= 371; ++k) {
            // Segment k runs from the balance of field k - 1 to that of field k; the first one
            // takes startwert in place of field 0.
            const double p = k == 1 ? startwert : verlauf_.felder[size_t(k - 1)].Stand;
            const double r = verlauf_.felder[size_t(k)].Stand;
            // M is the zero line and y grows downwards. With M = 3000 and max = 500, a balance of
            // 250 lies at 1500 and one of -500 at 6000, the lower edge.
            box->linie(schritt * k, M - p * M / max, schritt * k + schritt, M - r * M / max, Qt::black);
        }
    }
    box->show();
    warten_beenden();
}

// Turns the position back into a field of the 372. At 1010 of 7440 twips the quotient 50.5 is
// floored to 50, giving field 51; that is month 50 / 31 + 1 = 2 and day 51 - 31 = 20, shown as
// "20.2".
void Form25::maus_ueber_kurve(int x_twips, Zeichenbox* box) {
    const int breite = std::max(1, box->breite_twips());
    int feld = static_cast<int>(std::floor(double(x_twips) / breite * 372)) + 1;
    const int monat = (feld - 1) / 31 + 1;
    const int tag = feld - 31 * (monat - 1);
    Bezeichnung12->setText(zahl_text(tag) + QLatin1Char('.') + zahl_text(monat));
    // Done after the date is set, so the first field still reads "1.1" while its amount comes from
    // index 1 instead of index 0.
    feld = std::clamp(feld, 2, TAGESFELDER);
    const double wert = verlauf_.felder[size_t(feld - 1)].Stand;
    Bezeichnung16->setText(betrag_formatieren(wert, 0, 0, -1, 2));
    Bezeichnung14->setText(wert >= 0 ? QStringLiteral("Gewinn") : QStringLiteral("Verlust"));
}

void Form25::drucken() {
    if (Graph1->isVisible()) druck::diagramm_drucken(*Graph1);
}

bool Form25::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::MouseMove) {
        for (Zeichenbox* b : Bild1)
            if (ziel == b)
                maus_ueber_kurve(twips_aus_pixel(static_cast<QMouseEvent*>(ereignis)->position().toPoint().x()), b);
    }
    // The filter sits on the window and its children, so Escape closes the window whichever of
    // them has the focus.
    if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(ziel, ereignis);
}

void Form25::closeEvent(QCloseEvent* ereignis) {
    // The key must equal the one given to fensterlage_anwenden in the constructor, or the saved
    // position is not found again.
    grundlage::fensterlage_sichern(this, QStringLiteral("Grafik1"));
    QWidget::closeEvent(ereignis);
}

}  // namespace abschluss
