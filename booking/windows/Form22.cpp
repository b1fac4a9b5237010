/*
 * Shows the balances of one account class in a grid and offers the statement, the two sum windows,
 * recalculation and print through buttons, keys and a pop-up menu alike. A left press in the grid
 * runs through eventFilter to konto_druecken, which keeps the account in the window and copies it
 * to the shared Kontoauswahl; kontoauszug later works from the window's own copy. A class button
 * leads through klasse_waehlen to saldenklasse_zeigen, which fills the grid and updates the shared
 * class. The constructor reads place, state and class from the settings, and done writes them back
 * once.
 */
#include "booking/windows/Form22.h"

#include "accounts/kontoauswahl.h"
#include "accounts/windows/kontenfensterkit.h"
#include "booking/saldenliste.h"
#include "booking/saldenliste_druck.h"
#include "booking/windows/Form36k.h"
#include "booking/windows/Form47.h"
#include "booking/windows/Form48.h"
#include "foundation/windows/ansichtshilfe.h"
#include "books/buchen.h"
#include "books/salden.h"
#include "foundation/benachrichtigung.h"
#include "foundation/windows/gitter.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace buchen {

namespace {
// The constructor writes these headings into grid row 0, which is why the accounts begin at row 1.
const char* const SALDENLISTE_KOPF[] = {"Nr.", "Kurbez.", "Summe S", "Summe H", "Saldo S", "Saldo H"};
// Sizes here are twips and pass through pixel_aus_twips before Qt gets them. The columns take 800
// + 1500 + 4 * 1700 = 9100 of the 9430, which leaves 330 for what is not a column.
constexpr int SALDENLISTE_BREITE = 9430;
constexpr int SALDENLISTE_MINDESTHOEHE = 2100;

// A QPointer turns null by itself when its window is destroyed, so no stale address is left after
// a close.
QPointer<Form22> offenes_form22;
QPointer<Form47> offenes_form47;
QPointer<Form48> offenes_form48;

// Returns the open window or builds one; eltern counts only when a new one is built.
// WA_DeleteOnClose makes closing destroy the window, which empties the QPointer and lets the
// following call create a fresh one.
template <typename F>
F* saldenfenster_einzeln(QPointer<F>& offen, QWidget* eltern) {
    if (!offen) {
        offen = new F(eltern);
        offen->setAttribute(Qt::WA_DeleteOnClose);
    }
    return offen;
}

void saldenfenster_vorn(QWidget* f) { grundlage::fenster_nach_vorn(f); }
}  // namespace

// Builds the controls, then restores place and state, and fills the grid last, because
// saldenklasse_zeigen needs the grid and the class buttons to exist. With a Jahresstatus other
// than 0 the constructor writes nothing into the grid but the headings.
Form22::Form22(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form22"));
    setWindowTitle(QStringLiteral("Saldenliste"));
    // Registers the window even when it is built directly, so that saldenfenster_holen finds this
    // one.
    offenes_form22 = this;
    auto* aufbau = new QVBoxLayout(this);

    // k follows the order of the list below, not the numbers in the names: befehl6 (recalculate)
    // is k[4] and befehl5 (print) is k[5].
    QList<QPushButton*> k;
    aufbau->addWidget(konten::kontenleiste_anlegen(this,
                                                   {{"befehl1", "i_ok", QStringLiteral("OK")},
                                                    {"befehl2", "i_kontoa", QStringLiteral("Kontoausz.")},
                                                    {"befehl3", "i_nichts", QString()},
                                                    {"befehl4", "i_nichts", QString()},
                                                    {"befehl6", "i_berech", QStringLiteral("Berechnen")},
                                                    {"befehl5", "i_drucke", QStringLiteral("Drucken")}},
                                                   k));
    // The two list buttons always carry their captions.
    k[2]->setText(QStringLiteral("&Salden"));
    k[3]->setText(QStringLiteral("Su&mmen"));
    befehl2_ = k[1];
    connect(k[0], &QPushButton::clicked, this, [this] { accept(); });
    connect(k[1], &QPushButton::clicked, this, [this] { kontoauszug(); });
    connect(k[2], &QPushButton::clicked, this, [this] { klassensummen(); });
    connect(k[3], &QPushButton::clicked, this, [this] { summenliste(); });
    connect(k[4], &QPushButton::clicked, this, [this] { berechnen(); });
    connect(k[5], &QPushButton::clicked, this, [this] { drucken(); });
    grundlage::statushilfe_anbinden(k[0], QStringLiteral("Die Saldenliste wird geschlossen ..."), QString());
    grundlage::statushilfe_anbinden(k[1], QStringLiteral("Vom angewählten Konto erhalten Sie den Kontoauszug ..."),
                                    QStringLiteral("Kontoauszug"));
    grundlage::statushilfe_anbinden(
        k[2], QStringLiteral("Sie erhalten eine Liste mit den Salden der einzelnen Kontenklassen ..."),
        QStringLiteral("Summenliste"));
    grundlage::statushilfe_anbinden(
        k[3], QStringLiteral("Sie erhalten eine Liste mit den Salden der einzelnen Kontenarten ..."),
        QStringLiteral("Saldensummen"));
    grundlage::statushilfe_anbinden(k[5], QStringLiteral("Die Saldenliste wird auf dem Drucker ausgegeben ..."),
                                    QStringLiteral("Drucker"));
    grundlage::statushilfe_anbinden(k[4], QStringLiteral("Die Saldenliste wird neu berechnet ..."),
                                    QStringLiteral("Neu berechnen"));
    // eventFilter recognises this button by the object name befehl6 when it gets the focus;
    // another name would drop that status text.
    k[4]->installEventFilter(this);

    auto* klassen = new QHBoxLayout;
    for (int i = 0; i < KLASSEN; ++i) {
        // The ampersand makes Alt plus the digit choose the class. Auto-default is switched off
        // because push buttons in a QDialog have it on, and Enter could then press a class button.
        auto* b = new QPushButton(QStringLiteral("&%1").arg(i), this);
        b->setObjectName(grundlage::feldname("Befehl7", i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { klasse_waehlen(i); });
        b->installEventFilter(this);
        klassen->addWidget(b);
        klassenknoepfe_ << b;
    }
    aufbau->addLayout(klassen);

    // One row more than SLOTS because of the headings: slot 0 stands in row 1, the last slot in
    // row SLOTS.
    gitter_ = grundlage::ansichtsgitter_anlegen(
        this, QStringLiteral("Gitter(0)"), SLOTS + 1, {800, 1500, 1700, 1700, 1700, 1700},
        {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight},
        Gitter_Saldenliste != 0);
    gitter_->setFixedWidth(pixel_aus_twips(SALDENLISTE_BREITE));
    for (int s = 0; s < 6; ++s) saldenliste_zelle_setzen(this, 0, s, QString::fromUtf8(SALDENLISTE_KOPF[s]));
    gitter_->installEventFilter(this);
    // Mouse events of a table arrive at its viewport, focus events at the table itself, so the
    // filter has to sit on both.
    gitter_->viewport()->installEventFilter(this);
    // Qt reports the second press of a double click as an event type of its own, which eventFilter
    // does not handle. The row is therefore pressed here, and released at once so that the name
    // label does not stay behind the statement.
    connect(gitter_, &QTableWidget::cellDoubleClicked, this, [this](int zeile, int) {
        konto_druecken(zeile);
        konto_loslassen();
        kontoauszug();
    });
    aufbau->addWidget(gitter_, 1);

    // Seen just while the mouse button is held: konto_druecken shows it, konto_loslassen hides it.
    bezeichnung2_ = new QLabel(this);
    bezeichnung2_->setObjectName(QStringLiteral("Bezeichnung2"));
    bezeichnung2_->hide();
    aufbau->addWidget(bezeichnung2_);

    // The totals stand under the four amount columns of the grid, each as wide as its column.
    auto* summen = new QHBoxLayout;
    summen->setSpacing(0);
    // Skips the frame, the row header if there is one, and the first two columns, so that the
    // first total begins where column 2 does. The widths are read once; columns resized later do
    // not move the totals.
    summen->addSpacing(gitter_->frameWidth() +
                       (gitter_->verticalHeader()->isHidden() ? 0 : gitter_->verticalHeader()->width()) +
                       gitter_->columnWidth(0) + gitter_->columnWidth(1));
    int spalte = 2;
    for (const char* name : {"Bezeichnung1", "Bezeichnung8", "Bezeichnung9", "Bezeichnung10"}) {
        // The class keeps no pointer to these labels; as children of the window they can be found
        // by object name.
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFixedWidth(gitter_->columnWidth(spalte++));
        summen->addWidget(l);
    }
    summen->addStretch(1);
    aufbau->addLayout(summen);

    popup_ = new QWidget(this);
    popup_->setObjectName(QStringLiteral("PopUpMenue"));
    popup_->setAutoFillBackground(true);
    auto* pa = new QVBoxLayout(popup_);
    pa->setContentsMargins(2, 2, 2, 2);
    // Entry i clicks button k[i], so this order must match the button row above.
    const std::pair<const char*, const char*> eintraege[] = {
        {"SSCommand1", "Menue"},       {"SSCommand2", "Kontoauszug"}, {"SSCommand3", "Saldenliste"},
        {"SSCommand4", "Summenliste"}, {"SSCommand5", "Berechnen"},   {"SSCommand6", "Drucken"}};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(eintraege[i].second), popup_);
        b->setObjectName(QLatin1String(eintraege[i].first));
        b->setAutoDefault(false);
        // k is captured by value because the local list ends with the constructor. click() works
        // on a hidden button too, so the statement entry can run with no account pressed;
        // kontoauszug returns in that case.
        connect(b, &QPushButton::clicked, this, [this, i, k] {
            popup_->hide();
            k[i]->click();
        });
        pa->addWidget(b);
    }
    popup_->adjustSize();
    popup_->hide();

    // Placed from the stored keys; only position and state are kept.
    resize(pixel_aus_twips(SALDENLISTE_BREITE + 400), pixel_aus_twips(6800));
    const int oben = static_cast<int>(ini_ganzzahl_lesen(QStringLiteral("Fenster"), QStringLiteral("Saldenliste_Top"),
                                                         1040, QStringLiteral("ZELVO_K.INI")));
    // Without a stored value the left edge is Bildschirmmitte less half the window width, so the
    // resize above has to come first.
    const int links = static_cast<int>(ini_ganzzahl_lesen(
        QStringLiteral("Fenster"), QStringLiteral("Saldenliste_Left"),
        static_cast<int16_t>(Bildschirmmitte - twips_aus_pixel(width()) / 2), QStringLiteral("ZELVO_K.INI")));
    grundlage::fensterplatz_setzen(
        this, grundlage::fensterlage_ohne_statuszeile(this, QPoint(pixel_aus_twips(links), pixel_aus_twips(oben))));
    // done writes 2 for maximized, 1 for minimized and 0 for normal. Just the 2 is acted on here:
    // a window closed while minimized opens at normal size.
    if (ini_ganzzahl_lesen(QStringLiteral("Fenster"), QStringLiteral("Saldenliste_WindowState"), 0,
                           QStringLiteral("ZELVO_K.INI")) == 2)
        setWindowState(windowState() | Qt::WindowMaximized);

    klasse_ = klasse_lesen();
    aktuelle_klasse = static_cast<int16_t>(klasse_);
    Saldenklasse = static_cast<int16_t>(klasse_);
    // Posting refreshes the open window, outside the opening balance and when the setting
    // asks for it.
    connect(&benachrichtigung(), &Benachrichtigung::gebucht, this, [this] {
        // The window can still receive the signal between done and its destruction, hence the test
        // of geschlossen_.
        if (geschlossen_ || Jahresstatus == 2 || (BS_Saldenliste != 1 && BS_Saldenliste != -1)) return;
        int16_t klasse_gezeigt = Saldenklasse;
        saldenliste_fuellen(klasse_gezeigt, this);
    });
    if (Jahresstatus == 0) {
        setWindowTitle(QStringLiteral("Saldenliste ") + aktuelles_jahr());
        saldendatei_pruefen();
        saldenklasse_zeigen(klasse_);
    }
    // Without a pressed account there is no statement to open; konto_druecken brings the button
    // back.
    befehl2_->hide();
}

Form22::~Form22() = default;

// Fills the grid with the class and marks its button by a larger font, 13.5 against 8.25 points.
// klasse must lie between 0 and KLASSEN - 1. It leaves the pressed account and aktuelle_klasse
// alone; klasse_waehlen is the way that also sets the latter.
void Form22::saldenklasse_zeigen(int klasse) {
    warten_beginnen();
    int16_t k = static_cast<int16_t>(klasse);
    saldenliste_fuellen(k, this);
    // Window and program take the class from k as it stands after the fill, not from the
    // parameter.
    klasse_ = k;
    Saldenklasse = k;
    for (int i = 0; i < KLASSEN; ++i) {
        QFont f = klassenknoepfe_[i]->font();
        f.setPointSizeF(i == klasse_ ? 13.5 : 8.25);
        klassenknoepfe_[i]->setFont(f);
    }
    warten_beenden();
}

// The statement button goes because no row of the newly shown class has been pressed yet.
void Form22::klasse_waehlen(int klasse) {
    aktuelle_klasse = static_cast<int16_t>(klasse);
    saldenklasse_zeigen(klasse);
    befehl2_->hide();
}

// Row 3 means slot 2. The heading row and the -1 for a press below the last row show an empty
// label and leave the earlier selection untouched.
void Form22::konto_druecken(int zeile) {
    popup_->hide();
    if (zeile < 1 || zeile > SLOTS) {
        bezeichnung2_->clear();
        bezeichnung2_->show();
        return;
    }
    // The window's own pair outlives changes other windows make to Kontoauswahl; the shared pair
    // is set as well, for code outside this window.
    auswahl_klasse_ = klasse_;
    auswahl_slot_ = zeile - 1;
    Kontoauswahl.Klasse = static_cast<int16_t>(auswahl_klasse_);
    Kontoauswahl.Slot = static_cast<int16_t>(auswahl_slot_);
    const KontoSatz& k = Kontentabelle[static_cast<size_t>(auswahl_klasse_)][static_cast<size_t>(auswahl_slot_)];
    bezeichnung2_->setText(k.Namen1 + QLatin1Char('\r') + k.Namen2 + QLatin1Char('\r') + k.Namen3);
    bezeichnung2_->show();
    befehl2_->show();
}

void Form22::konto_loslassen() { bezeichnung2_->hide(); }

// Both indexes start at -1, so nothing happens before the first press. The table is read again
// because the pressed slot may be empty or may have lost its account since.
void Form22::kontoauszug() {
    if (auswahl_klasse_ < 0 || auswahl_slot_ < 0) return;
    const KontoSatz& k = Kontentabelle[static_cast<size_t>(auswahl_klasse_)][static_cast<size_t>(auswahl_slot_)];
    if (!k.ist_konto()) return;
    // The statement takes the account this window pressed, whatever another window chose since.
    Kontoauswahl.Klasse = static_cast<int16_t>(auswahl_klasse_);
    Kontoauswahl.Slot = static_cast<int16_t>(auswahl_slot_);
    // The shared values are set before the call so that they are in place when Form17 opens.
    Auszugsart = 1;
    fenster_zeigen(QStringLiteral("Form17"));
}

void Form22::klassensummen() { klassensummen_zeigen(); }
void Form22::summenliste() { summenliste_zeigen(); }

// Recalculates for the class on show. klasse_ and the button fonts stay as they are, since the
// class does not change.
void Form22::berechnen() {
    int16_t k = static_cast<int16_t>(klasse_);
    warten_beginnen();
    saldenliste_berechnen(k, this);
    warten_beenden();
}

void Form22::drucken() {
    // Closed without "OK": nothing is printed.
    if (klassenbereich_abfragen(this)) saldenliste_ausgeben();
}

// x and y are relative to this window, the parent of the pop-up. raise() lifts it above the grid,
// which is a sibling and would otherwise be able to cover it.
void Form22::saldenmenue_zeigen(int x, int y) {
    popup_->move(x, y);
    popup_->show();
    popup_->raise();
}

void Form22::saldenliste_kopieren() { grundlage::gitterauswahl_kopieren(gitter_); }

// Keeps the window at least 2100 twips high. The resize leads back here through resizeEvent, and
// the second pass ends because the height is then reached. A minimized window is left alone, or it
// would be forced to a size it does not show.
void Form22::saldenliste_anordnen() {
    if (isMinimized()) return;
    if (height() < pixel_aus_twips(SALDENLISTE_MINDESTHOEHE)) {
        // A maximized window takes its size from the desktop, so that state has to go before the
        // resize.
        setWindowState(windowState() & ~Qt::WindowMaximized);
        resize(width(), pixel_aus_twips(SALDENLISTE_MINDESTHOEHE));
    }
}

// QDialog sends accept, reject and a close of the visible window through done, so saving here
// covers them together. geschlossen_ keeps a second call from writing again and also stops the
// refresh after postings.
void Form22::done(int ergebnis) {
    if (!geschlossen_) {
        geschlossen_ = true;
        // The place is read before QDialog::done hides the window.
        const QPoint normal = grundlage::fensterplatz(this);
        const QString datei = QStringLiteral("ZELVO_K.INI");
        ini_schreiben(QStringLiteral("Fenster"), QStringLiteral("Saldenliste_Top"),
                      zahl_text(twips_aus_pixel(normal.y())), datei);
        ini_schreiben(QStringLiteral("Fenster"), QStringLiteral("Saldenliste_Left"),
                      zahl_text(twips_aus_pixel(normal.x())), datei);
        ini_schreiben(QStringLiteral("Fenster"), QStringLiteral("Saldenliste_WindowState"),
                      zahl_text(isMaximized()   ? 2
                                : isMinimized() ? 1
                                                : 0),
                      datei);
        klasse_schreiben(static_cast<int16_t>(klasse_));
    }
    QDialog::done(ergebnis);
}

// Turns mouse presses in the grid into account selection or the pop-up menu, and focus changes
// into status texts. Except for the right press, events go on to their target, so the table still
// handles the left press itself.
bool Form22::eventFilter(QObject* ziel, QEvent* ereignis) {
    const QEvent::Type art = ereignis->type();
    if (ziel == gitter_->viewport()) {
        if (art == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(ereignis);
            const QPoint p = m->position().toPoint();
            if (m->button() == Qt::LeftButton) {
                const int zeile = gitter_->rowAt(p.y());
                // rowAt gives -1 below the last row, and then no cell is made current. Right of
                // the last column columnAt gives -1, which is raised to column 0.
                if (zeile >= 0) gitter_->setCurrentCell(zeile, qMax(gitter_->columnAt(p.x()), 0));
                konto_druecken(zeile);
            } else if (m->button() == Qt::RightButton) {
                // The press is given in viewport coordinates, so the grid's position is added to
                // get window coordinates. Returning true keeps the right press from the table,
                // whose selection stays as it was.
                saldenmenue_zeigen(gitter_->x() + p.x(), gitter_->y() + p.y());
                return true;
            }
        } else if (art == QEvent::MouseButtonRelease) {
            konto_loslassen();
        }
    } else if (art == QEvent::FocusIn) {
        if (ziel == gitter_)
            statuszeile_setzen(QStringLiteral("Aufstellung der einzelnen Konten und deren Salden ..."), QString());
        else if (klassenknoepfe_.contains(qobject_cast<QPushButton*>(ziel)))
            statuszeile_setzen(QStringLiteral("Eine neue Kontenklasse wird ausgewählt ..."), QString());
        else if (ziel->objectName() == QLatin1String("befehl6"))
            statuszeile_setzen(QStringLiteral("Die Saldenliste wird neu berechnet ..."),
                               QStringLiteral("Neu Berechnen"));
    } else if (art == QEvent::FocusOut) {
        statuszeile_setzen(QString(), QString());
    }
    return QDialog::eventFilter(ziel, ereignis);
}

// Escape goes through accept, where QDialog itself would reject. F2 calls kontoauszug even while
// its button is hidden and relies on the checks there.
void Form22::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Escape: accept(); return;
    case Qt::Key_F2: kontoauszug(); return;
    case Qt::Key_F3: klassensummen(); return;
    case Qt::Key_F4: summenliste(); return;
    case Qt::Key_F5: berechnen(); return;
    case Qt::Key_F6: drucken(); return;
    case Qt::Key_Insert: saldenliste_kopieren(); return;
    default: QDialog::keyPressEvent(ereignis);
    }
}

// Gets presses on the window's free area; those in the grid are dealt with in eventFilter, where a
// left press closes the pop-up through konto_druecken.
void Form22::mousePressEvent(QMouseEvent* ereignis) {
    popup_->hide();
    if (ereignis->button() == Qt::RightButton) {
        const QPoint p = ereignis->position().toPoint();
        saldenmenue_zeigen(p.x(), p.y());
    }
    QDialog::mousePressEvent(ereignis);
}

void Form22::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    saldenliste_anordnen();
}

// A window newly built here has no parent, so closing the trial balance does not destroy it.
void klassensummen_zeigen() { saldenfenster_vorn(saldenfenster_einzeln(offenes_form48, nullptr)); }
void summenliste_zeigen() { saldenfenster_vorn(saldenfenster_einzeln(offenes_form47, nullptr)); }

// An unknown name yields nullptr, which the caller has to test. The window is returned as it is,
// neither shown nor raised here.
QWidget* saldenfenster_holen(const QString& name, QWidget* eltern) {
    if (name == QLatin1String("Form22")) return saldenfenster_einzeln(offenes_form22, eltern);
    if (name == QLatin1String("Form47")) return saldenfenster_einzeln(offenes_form47, eltern);
    if (name == QLatin1String("Form48")) return saldenfenster_einzeln(offenes_form48, eltern);
    return nullptr;
}

}  // namespace buchen
