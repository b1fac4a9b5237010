/*
 * Charts one account of the year and shows its name and totals. The account comes from the combo
 * box or, when the window is opened for a given account, from the globals Aufrufmodus and
 * Aufrufkonto; it is kept in konto_. statistik_waehlen sets modus_ and calls one of the two
 * drawing methods, which store their figures in monate_ or tage_. Mouse moves over the chart read
 * those stored figures, while a change of size calculates and draws anew. Labels are reached by
 * object name through feld().
 */
#include "closing/windows/Form8.h"

#include "accounts/kontoauswahl.h"
#include "accounts/windows/Form24.h"
#include "books/buchen.h"
#include "books/kontodienste.h"
#include "closing/schlusssalden.h"
#include "closing/windows/auswertungshilfe.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/windows/diagramm.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"

#include <QChart>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace abschluss {

namespace {
// Counted from 0, while the month figures in monate_ run from 1 to 12. The umlaut in "MÄR" is why
// the names are converted with fromUtf8 and not fromLatin1.
const char* const MONATE[12] = {"JAN", "FEB", "MÄR", "APR", "MAI", "JUN", "JUL", "AUG", "SEP", "OKT", "NOV", "DEZ"};
}  // namespace

// Creates the widgets first, then fills the account list and takes over a given account, and
// connects the combo box last, so that filling it does not set off any lookup.
Form8::Form8(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Statistik ") + Buchungsjahr);
    setMouseTracking(true);
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* bar = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    auto* befehl1 =
        grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    auto* befehl2 =
        grundlage::dialogknopf(leiste, QStringLiteral("befehl2"), QStringLiteral("i_info"), QStringLiteral("Info"));
    bar->addWidget(befehl1);
    bar->addWidget(befehl2);
    bar->addStretch(1);
    connect(befehl1, &QPushButton::clicked, this, &QWidget::close);
    connect(befehl2, &QPushButton::clicked, this, [this] { info(); });
    grundlage::statushilfe_anbinden(befehl1, QStringLiteral("Die Statistik wird verlassen ..."), QString());
    grundlage::statushilfe_anbinden(befehl2, QStringLiteral("Die Konten-Info wird aufgerufen ..."), QString());

    // The month names above the chart, the chart with its scale marks at the right.
    auto* monate = new QHBoxLayout;
    for (int k = 0; k < 12; ++k) {
        auto* l = new QLabel(QString::fromUtf8(MONATE[k]), this);
        l->setObjectName(QStringLiteral("bez_monat(%1)").arg(k));
        l->setAlignment(Qt::AlignCenter);
        monate->addWidget(l, 1);
    }
    spalte->addLayout(monate);
    auto* grafik = new QHBoxLayout;
    Bild1 = new grundlage::Diagramm(this, QStringLiteral("Bild1"));
    Bild1->doppelklick_schaltet_art(false);
    // Move events go to the viewport of the chart view, and without a pressed button they arrive
    // only if tracking is on there. The filter is therefore installed on the viewport and not on
    // Bild1.
    Bild1->viewport()->setMouseTracking(true);
    Bild1->viewport()->installEventFilter(this);
    grafik->addWidget(Bild1, 1);
    auto* skala = new QVBoxLayout;
    // The two marks without text are filled by skala_zeigen with the scale of the account drawn.
    const std::pair<const char*, const char*> marken[] = {{"Bezeichnung1", "+ 100 %"},
                                                          {"Bezeichnung13", ""},
                                                          {"Bezeichnung2", "0%"},
                                                          {"Bezeichnung14", ""},
                                                          {"Bezeichnung3", "- 100 %"}};
    for (const auto& [name, text] : marken) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        skala->addWidget(l);
        // A stretch after each mark except the last spreads the five over the height of the chart,
        // the first at the top and the last at the bottom.
        if (std::string_view(name) != "Bezeichnung3") skala->addStretch(1);
    }
    grafik->addLayout(skala);
    spalte->addLayout(grafik, 1);

    auto* raster = new QGridLayout;
    const auto beschriftung = [this](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    raster->addWidget(beschriftung("Bezeichnung4", "Nummer"), 0, 0);
    raster->addWidget(beschriftung("Bezeichnung5", "Kontenbezeichnung"), 0, 1);
    Kombo1 = new QComboBox(this);
    Kombo1->setObjectName(QStringLiteral("Kombo1"));
    Kombo1->setEditable(true);
    Kombo1->setInsertPolicy(QComboBox::NoInsert);
    Kombo1->setFont(QFont(QStringLiteral("Courier New")));
    raster->addWidget(Kombo1, 1, 0);
    raster->addWidget(anzeigefeld(this, QStringLiteral("bezeichnung7")), 1, 1);
    raster->addWidget(beschriftung("Bezeichnung8", "Saldo S/H"), 2, 0);
    raster->addWidget(anzeigefeld(this, QStringLiteral("bezeichnung10")), 2, 1);
    raster->addWidget(anzeigefeld(this, QStringLiteral("bezeichnung11")), 2, 2);
    raster->addWidget(beschriftung("Bezeichnung15", ""), 3, 0, 1, 3);
    raster->addWidget(beschriftung("Bezeichnung9", "Datum"), 4, 0);
    raster->addWidget(anzeigefeld(this, QStringLiteral("bezeichnung12")), 4, 1);
    raster->addWidget(anzeigefeld(this, QStringLiteral("bezeichnung16")), 4, 2);
    const char* const knoepfe[3] = {"Tagesstatistik", "Monatsstatistik", "Jahrestatistik"};
    // Index i is the mode handed to statistik_waehlen; the buttons are named Befehl3 to Befehl5.
    // The pair for mode 0 is created but hidden, so the array indexes stay equal to the modes.
    for (int i = 0; i < 3; ++i) {
        Option1[size_t(i)] = new QRadioButton(this);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1[size_t(i)]->setEnabled(false);  // set by the buttons only
        auto* k = new QPushButton(QString::fromLatin1(knoepfe[i]), this);
        k->setObjectName(QStringLiteral("Befehl%1").arg(i + 3));
        raster->addWidget(Option1[size_t(i)], i, 3);
        raster->addWidget(k, i, 4);
        connect(k, &QPushButton::clicked, this, [this, i] { statistik_waehlen(i); });
        if (i == 0) {
            Option1[0]->hide();
            k->hide();
        }
    }
    spalte->addLayout(raster);
    // Date and value mean nothing before a chart is drawn; statistik_waehlen shows these fields.
    for (const char* n : {"Bezeichnung9", "bezeichnung12", "bezeichnung16"})
        findChild<QWidget*>(QString::fromLatin1(n))->hide();

    // Load.
    resize(pixel_aus_twips(9000), pixel_aus_twips(6000));
    grundlage::fenster_positionieren(this, 0, -1);
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = kontozelle(klasse, slot);
            // The number takes the first five places of an entry and the short name follows after
            // a blank. statistik_waehlen and info rely on this when they cut the text with
            // left(5).
            if (k.ist_konto()) Kombo1->addItem(text_fest(k.Nummer, 5) + QLatin1Char(' ') + text_fest(k.Kurzzeichen, 5));
        }
    // Adding the first entry to a combo box selects it, so the selection and the text are emptied
    // again and the window starts without an account.
    Kombo1->setCurrentIndex(-1);
    Kombo1->setEditText(QString());
    if (Aufrufmodus == 2) {
        konto_ = Aufrufkonto;
        kontoangaben_zeigen();
    }
    // Fires on typing as well as on choosing from the list, so konto_ may hold an unfinished
    // number or a whole entry with its short name.
    connect(Kombo1, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        konto_ = t;
        kontoangaben_zeigen();
    });
}

// Gives null when no label has that name, and the callers use the result unchecked. Names are
// case-sensitive: "bezeichnung7" and "Bezeichnung8" must be written exactly as in the constructor.
QLabel* Form8::feld(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

// Shows name and totals of konto_. A number that fails the check leaves the fields as they are,
// which happens while a number is still being typed.
void Form8::kontoangaben_zeigen() {
    if (Kombo1->currentText() != konto_) {
        // The text differs when konto_ was set from outside the combo box. Without the blocker,
        // setting it would fire currentTextChanged and enter this method again.
        const QSignalBlocker still(Kombo1);
        Kombo1->setEditText(konto_);
    }
    QString nummer = konto_;
    if (!konto_pruefen(nummer)) return;
    // A successful check leaves the place of the account in the global Kontoposition, so it is
    // copied right after the check.
    const int klasse = Kontoposition.Klasse, slot = Kontoposition.Slot;
    feld("bezeichnung7")->setText(rechts_trimmen(kontozelle(klasse, slot).Namen1));
    SaldoSatz s;
    // Totals that could not be read from FSALDEN.DAT are left empty, not shown as 0.
    const bool gelesen = saldosatz_lesen(klasse, slot, s);
    feld("bezeichnung10")->setText(gelesen ? betrag_anzeige(s.SummeSoll, true) : QString());
    feld("bezeichnung11")->setText(gelesen ? betrag_anzeige(s.SummeHaben, true) : QString());
}

void Form8::skala_zeigen(double m) {
    feld("Bezeichnung13")->setText(betrag_anzeige(m));
    feld("Bezeichnung14")->setText(betrag_anzeige(-m));
}

// Draws the twelve net movements as two series around a zero line in the middle. The figures stay
// in monate_ for zeigerwerte_setzen.
void Form8::monatsstatistik_zeichnen() {
    monate_ = monatsstatistik_rechnen(konto_);
    const double m = monate_.Skala;
    skala_zeigen(m);
    // With a scale of 0 the value range would run from 0 to 0, so an empty chart is drawn instead.
    if (m <= 0) {
        Bild1->zeichnen(grundlage::Diagrammdaten());
        return;
    }
    // Up is a Haben surplus (black), down a Soll surplus (red).
    grundlage::Diagrammdaten d;
    d.Titel = QStringLiteral("Monatsstatistik");
    QList<double> haben, soll;
    for (int k = 1; k <= 12; ++k) {
        d.Beschriftungen << QString::fromUtf8(MONATE[k - 1]);
        // Each month enters both series, with 0 in the one that does not apply, so the positions
        // match and each direction has its colour. Haben 500 and Soll 300 give 200 in haben and 0
        // in soll; Haben 100 and Soll 400 give 0 and -300.
        const double v = monate_.Haben[size_t(k)] - monate_.Soll[size_t(k)];
        haben << (v > 0 ? v : 0);
        soll << (v < 0 ? v : 0);
    }
    d.Reihen = {haben, soll};
    d.Farben = {QColor(Qt::black), QColor(Qt::red)};
    d.Wertebereich = std::pair{-m, m};
    // Both statistics share Bild1, so each sets its own chart kind before drawing; otherwise the
    // kind of the other one would remain.
    Bild1->art_setzen(9);
    Bild1->zeichnen(d);
}

// Works like monatsstatistik_zeichnen but with a single series of running balances, kept in tage_.
// Slots count from 1 to TAGESSLOTS.
void Form8::jahresstatistik_zeichnen() {
    tage_ = jahresstatistik_rechnen(konto_);
    const double m = tage_.Skala;
    skala_zeigen(m);
    if (m <= 0) {
        Bild1->zeichnen(grundlage::Diagrammdaten());
        return;
    }
    // The running balance slot by slot; up is a Soll balance.
    grundlage::Diagrammdaten d;
    d.Titel = QStringLiteral("Jahrestatistik");
    QList<double> saldo;
    for (int s = 1; s <= TAGESSLOTS; ++s) saldo << tage_.Saldo[size_t(s)];
    d.Reihen = {saldo};
    d.Farben = {QColor(Qt::black)};
    d.Wertebereich = std::pair{-m, m};
    Bild1->art_setzen(3);
    Bild1->zeichnen(d);
}

// Entry point of the three buttons. The mode is also an index into Option1, so values outside 0 to
// 2 are turned away first.
void Form8::statistik_waehlen(int modus) {
    if (modus < 0 || modus > 2) return;
    Option1[size_t(modus)]->setChecked(true);
    const QString text = Kombo1->currentText();
    QString nummer = konto_;
    if (trimmen(text).isEmpty() || !konto_pruefen(nummer)) return;
    const bool zeigen = modus != 0;
    for (const char* n : {"Bezeichnung9", "bezeichnung12", "bezeichnung16"}) feld(n)->setVisible(zeigen);
    modus_ = modus;
    if (modus == 0) return;  // the day statistics draw nothing
    // Cuts a list entry down to its number, so "12345 ABCDE" becomes "12345"; trimming removes the
    // padding of shorter numbers. The drawing methods calculate from this value.
    konto_ = trimmen(text.left(5));
    if (modus == 1)
        monatsstatistik_zeichnen();
    else
        jahresstatistik_zeichnen();
}

// Turns a share of the chart's width into a slot or month and shows its date and value. In mode 0
// it does nothing.
void Form8::zeigerwerte_setzen(double anteil) {
    // Keeps the index inside the arrays. A share of 1 would give month 13; held at 0.999999 it
    // gives floor(11.999988) + 1 = 12.
    anteil = std::clamp(anteil, 0.0, 0.999999);
    if (modus_ == 2) {
        const int a = int(std::floor(anteil * TAGESSLOTS)) + 1;
        // Each month takes 31 slots whatever its real length. Slot 45 gives day 44 % 31 + 1 = 14
        // and month 44 / 31 + 1 = 2, shown as "14.2".
        feld("bezeichnung12")->setText(zahl_text((a - 1) % 31 + 1) + QLatin1Char('.') + zahl_text((a - 1) / 31 + 1));
        feld("bezeichnung16")->setText(betrag_anzeige(tage_.Saldo[size_t(a == 1 ? 1 : a - 1)]));
    } else if (modus_ == 1) {
        // A share of 0.5 gives floor(6) + 1 = 7. The value has the sign of the bar drawn, Haben
        // minus Soll.
        const int k = int(std::floor(anteil * 12)) + 1;
        feld("bezeichnung12")->setText(Monatsnamen.value(k));
        feld("bezeichnung16")->setText(betrag_anzeige(monate_.Haben[size_t(k)] - monate_.Soll[size_t(k)]));
    }
}

// Checks the text in the combo box itself and not konto_, so it works before a statistic has been
// chosen.
void Form8::info() {
    QString nummer = Kombo1->currentText().left(5);
    if (!konto_pruefen(nummer)) {
        feld("Bezeichnung15")->setText(QStringLiteral("Dieses Konto gibt es nicht !"));
        return;
    }
    feld("Bezeichnung15")->clear();
    // Form24::zeigen() takes no argument; the account is handed over through this global, which
    // must be set before the call.
    Kontoauswahl.Klasse = Kontoposition.Klasse;
    Kontoauswahl.Slot = Kontoposition.Slot;
    konten::Form24::zeigen();
}

// Keeps a minimum height and draws the current statistic again, calculating its figures afresh.
// With an empty combo box or in mode 0 nothing is drawn.
void Form8::statistik_anordnen() {
    if (isMinimized()) return;
    const int mindesthoehe = pixel_aus_twips(2600);
    // Resizing from within a resize event leads to another one; by then the height is sufficient,
    // so this does not go on endlessly.
    if (height() < mindesthoehe) resize(width(), mindesthoehe);
    if (!trimmen(Kombo1->currentText()).isEmpty()) {
        if (modus_ == 1)
            monatsstatistik_zeichnen();
        else if (modus_ == 2)
            jahresstatistik_zeichnen();
    }
}

// Translates the mouse position into a share of the plot area. The event is passed on, so the
// chart still receives it.
bool Form8::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == Bild1->viewport() && ereignis->type() == QEvent::MouseMove && modus_ != 0) {
        const QRectF flaeche = Bild1->chart()->plotArea();
        const QPointF ort = Bild1->mapToScene(static_cast<QMouseEvent*>(ereignis)->position().toPoint());
        // With the plot area starting at 50 and 600 wide, a pointer at 350 gives 300 / 600 = 0.5.
        // Positions beside the area give shares below 0 or above 1, which zeigerwerte_setzen
        // clamps. The width test avoids dividing by zero.
        if (flaeche.width() > 0) zeigerwerte_setzen((ort.x() - flaeche.left()) / flaeche.width());
    }
    return QWidget::eventFilter(ziel, ereignis);
}

void Form8::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F2: info(); return;
    default: QWidget::keyPressEvent(ereignis);
    }
}

void Form8::closeEvent(QCloseEvent* ereignis) {
    // The constructor of the next window reads this global; left at 2, it would open with the
    // account of the last call again.
    Aufrufmodus = 0;
    QWidget::closeEvent(ereignis);
}

void Form8::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    statistik_anordnen();
}

}  // namespace abschluss
