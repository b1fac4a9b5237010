/*
 * Runs the shell of a companion program: its main window, its start sequence and its change of
 * client. The start works through the global Begleitrahmen, whose optional functions let a program
 * insert or replace steps, and each such function is tested before it is called. The window's
 * constructor registers the window as the running one and hands the foundation callbacks for
 * status and help text; its destructor takes both back. Menu items and toolbar buttons are kept in
 * hashes, so that they can be found and triggered by caption or key. Closing the window goes
 * through several stages, several of which can keep the program running.
 */
#include "foundation/windows/begleitrahmen.h"

#include "foundation/benachrichtigung.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fenstergroesse.h"
#include "foundation/windows/kleindialoge.h"
#include "platform/klang.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace grundlage {

namespace {

// A QPointer turns null by itself when the window is destroyed, so begleithauptfenster() gives
// nullptr rather than a dangling pointer.
QPointer<Begleithauptfenster>& laufendes_hauptfenster() {
    static QPointer<Begleithauptfenster> f;
    return f;
}

// Captions are stored and looked up in this form, so "&Datei" and "Datei" find the same entry.
QString ohne_kuerzel(QString text) { return text.remove(QLatin1Char('&')); }

}  // namespace

Begleithauptfenster* begleithauptfenster() { return laufendes_hauptfenster().data(); }

Begleithauptfenster::Begleithauptfenster(const QString& titel, const QString& endefrage, QWidget* eltern)
    : QMainWindow(eltern), endefrage_(endefrage) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(titel);
    laufendes_hauptfenster() = this;

    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);

    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    Picture1 = new QWidget(mitte);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedHeight(pixel_aus_twips(390));
    statuszeile_leeren_anbinden(Picture1);
    auto* zeile = new QHBoxLayout(Picture1);
    zeile->setContentsMargins(2, 2, 2, 2);
    Combo1 = new QComboBox(Picture1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEnabled(false);
    Label3 = new QLabel(QStringLiteral("dieser Menue-Punkt bedeutet:"), Picture1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label1 = new QLabel(Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFrameShape(QFrame::Box);
    Label1->setAutoFillBackground(true);
    QPalette gelb = Label1->palette();
    gelb.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    Label1->setPalette(gelb);
    zeile->addWidget(Combo1);
    zeile->addWidget(Label3);
    zeile->addWidget(Label1);
    zeile->addStretch(1);
    Label1->hide();
    Label3->hide();
    bereich = new QMdiArea(mitte);
    bereich->setObjectName(QStringLiteral("bereich"));
    bereich->setBackground(QColor(0x80, 0x80, 0x80));
    spalte->addWidget(Picture1);
    spalte->addWidget(bereich, 1);
    setCentralWidget(mitte);

    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    const char* vorgaben[] = {"FEST", "NUM", "EINFG", "ROLL", "", "", "", ""};
    const int breiten[] = {1058, 1058, 1058, 1058, 1940, 1085, 1940, 3528};
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(QString::fromUtf8(vorgaben[i]), StatusBar1);
        l->setObjectName(QStringLiteral("Panel(%1)").arg(i + 1));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(pixel_aus_twips(breiten[i]));
        Panels[i] = l;
        // The last panel, which shows the status text, has stretch 1 and takes the width the
        // others leave.
        StatusBar1->addWidget(l, i == 7 ? 1 : 0);
    }
    auto uhr = [this] {
        Panels[4]->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        Panels[5]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
    };
    // Called once directly, because the timer first fires after ten seconds and date and time
    // would be missing until then.
    uhr();
    auto* takt = new QTimer(this);
    connect(takt, &QTimer::timeout, this, uhr);
    takt->start(10000);

    // The callbacks capture this window, so they must not outlive it; the destructor replaces them
    // with an empty set.
    Hauptfensterzugang zugang;
    // Painted at once: a store that waits for another program's lock keeps the program from
    // painting until it ends, and its note must show meanwhile.
    zugang.statustext_setzen = [this](const QString& t) {
        Panels[7]->setText(t);
        Panels[7]->repaint();
    };
    zugang.hilfetext_setzen = [this](const QString& t) { Label1->setText(t); };
    zugang.hilfezeile_zeigen = [this](bool sichtbar) {
        Label1->setVisible(sichtbar);
        Label3->setVisible(sichtbar);
    };
    hauptfensterzugang_setzen(std::move(zugang));
    resize(pixel_aus_twips(9600), pixel_aus_twips(7000));
    // The splash window goes when the main window is there.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("ZELVO_Titelbild")) w->close();
}

Begleithauptfenster::~Begleithauptfenster() {
    // Only the window still registered clears the registration. If a second main window has been
    // created meanwhile, destroying the first leaves the second one's registration and callbacks
    // in place.
    if (laufendes_hauptfenster() == this) {
        laufendes_hauptfenster() = nullptr;
        hauptfensterzugang_setzen(Hauptfensterzugang{});
    }
}

QAction* Begleithauptfenster::eintrag(const QString& text) const {
    return eintraege_.value(ohne_kuerzel(text), nullptr);
}
QAction* Begleithauptfenster::knopf(const QString& schluessel) const { return knoepfe_.value(schluessel, nullptr); }

void Begleithauptfenster::ausloesen(const QString& text) {
    // A disabled item is passed over, as is a caption that was never entered.
    if (QAction* a = eintrag(text); a && a->isEnabled()) a->trigger();
}

QString Begleithauptfenster::panel(int nummer) const {
    // Numbers count from 1, the array from 0: panel 7, the client key, is Panels[6]. Numbers
    // outside 1 to 8 give an empty text.
    if (nummer < 1 || nummer > 8) return {};
    return Panels[nummer - 1]->text();
}

void Begleithauptfenster::aktualisieren() {
    Panels[6]->setText(Mandantenkontext.Mandant);
    Picture1->setVisible(Kleine_Hilfe == -1);
}

QMenu* Begleithauptfenster::menue(QMenu* eltern, const QString& text) {
    QMenu* m = eltern ? eltern->addMenu(text) : menuBar()->addMenu(text);
    m->setObjectName(ohne_kuerzel(text));
    // Menus and their items share one hash, so a caption used twice leads to the entry made last.
    eintraege_.insert(ohne_kuerzel(text), m->menuAction());
    return m;
}

QAction* Begleithauptfenster::punkt(QMenu* m, const QString& text, std::function<void()> aktion) {
    QAction* a = m->addAction(text);
    a->setObjectName(ohne_kuerzel(text));
    eintraege_.insert(ohne_kuerzel(text), a);
    // An empty function is not connected, since calling it would throw. With this window as the
    // context object the connection ends when the window does.
    if (aktion) connect(a, &QAction::triggered, this, [aktion = std::move(aktion)] { aktion(); });
    return a;
}

QAction* Begleithauptfenster::werkzeugknopf(const QString& schluessel, std::function<void()> aktion) {
    QAction* a = Toolbar1->addAction(schluessel);
    a->setObjectName(QStringLiteral("Toolbar1:") + schluessel);
    a->setToolTip(schluessel);
    knoepfe_.insert(schluessel, a);
    if (aktion) connect(a, &QAction::triggered, this, [aktion = std::move(aktion)] { aktion(); });
    return a;
}

void Begleithauptfenster::closeEvent(QCloseEvent* ereignis) {
    // The stages run in a fixed order: the end question, the program's ende_erlaubt, the other
    // windows, then beim_beenden. A refusal in one of the first three ignores the event and leaves
    // endet_ false. Once endet_ is true, a further close asks neither the question nor
    // ende_erlaubt again.
    if (!endet_ && meldung_zeigen(endefrage_, MB_JANEIN + MB_FRAGE, endetitel) != ANTWORT_JA) {
        ereignis->ignore();
        return;
    }
    if (!endet_ && ende_erlaubt && !ende_erlaubt()) {
        ereignis->ignore();
        return;
    }
    // The program ends with its main window: the windows inside it and the other top-level
    // windows close first, each with its own question; one that refuses keeps the program
    // running, and the end question comes again on the next try.
    QList<QPointer<QWidget>> fenster;
    for (QMdiSubWindow* w : bereich->subWindowList()) fenster << w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this) fenster << w;
    bool verweigert = false;
    // The loop goes on after a refusal, so the remaining windows are still asked and may close
    // although the program keeps running. Hidden windows are not asked and cannot refuse.
    for (const QPointer<QWidget>& w : fenster)
        if (w && w->isVisible() && !w->close()) verweigert = true;
    if (verweigert) {
        ereignis->ignore();
        return;
    }
    endet_ = true;
    if (beim_beenden) beim_beenden();
    ereignis->accept();
}

void druckraender_vorbelegen() {
    DruckLayout.Rand_links = 1;
    DruckLayout.Rand_rechts = 1;
    DruckLayout.Rand_unten = 6;
    DruckLayout.Rand_oben = 1;
}

void neuer_mandant_beginnen(int16_t frage) {
    // Only -1 asks; the start passes 0 and goes straight to the client choice.
    if (frage == -1 && meldung_zeigen(Begleitrahmen.neuer_mandant_frage, MB_JANEIN + MB_FRAGE,
                                      Begleitrahmen.neuer_mandant_titel) != ANTWORT_JA)
        return;
    mandantenwechsel();
}

void mandantenwechsel() {
    // The signal goes out before the choice, while the old client is still the current one, so its
    // receivers act on the context that is being left. Cancelling the choice does not skip the
    // reload below.
    emit benachrichtigung().mandant_gewechselt();
    hostmodul().mandant_auswaehlen(0);
    warten_beginnen();
    einstellungen_laden(0);
    warten_beenden();
}

void begleitprogramm_starten(const QString& kontextzeile) {
    // Each step's errors are reported by the step itself or passed over; the next one runs.
    auto schritt = [](const std::function<void()>& arbeit) {
        try {
            arbeit();
        } catch (const Laufzeitfehler&) {
        }
    };
    schritt(programmpfad_ermitteln);
    schritt(dlltest_lesen);
    if (Begleitrahmen.laufzeitdateien_pruefen) schritt(laufzeitdateien_pruefen);
    // The main window's constructor also closes the splash window by its object name, and closing
    // deletes it. The guarded pointer makes the later close harmless if it is already gone.
    QPointer<ZELVO_Titelbild> titel = new ZELVO_Titelbild;
    titel->setAttribute(Qt::WA_DeleteOnClose);
    titel->show();
    if (Begleitrahmen.beschaeftigt_starten) warten_beginnen();
    Bildschirmmitte = bildschirmmitte_ermitteln();
    schritt(dateifilter_vorbelegen);
    if (Begleitrahmen.vorbelegen) schritt(Begleitrahmen.vorbelegen);
    schritt(dateinamen_vorbelegen);
    schritt(oberflaeche_lesen);
    schritt(mandantenliste_lesen);
    if (Begleitrahmen.nach_mandantenliste) schritt(Begleitrahmen.nach_mandantenliste);

    // A program without a main window function, or one whose function gives nullptr, starts
    // without a window; each later use of haupt tests for that.
    QPointer<Begleithauptfenster> haupt =
        Begleitrahmen.hauptfenster_anlegen ? Begleitrahmen.hauptfenster_anlegen() : nullptr;
    if (haupt) {
        haupt->setAttribute(Qt::WA_DeleteOnClose);
        if (!Begleitrahmen.hauptfenster_zuletzt_zeigen) haupt->show();
    }
    if (titel) titel->close();

    // A line that is not a context line (no comma) counts as none, unless the program
    // checks every line that is not blank; a refused one has been reported by the check and
    // the program's own beginning or the client window follows as without one.
    QString zeile = Begleitrahmen.jede_zeile_pruefen          ? kontextzeile.trimmed()
                    : kontextzeile.contains(QLatin1Char(',')) ? kontextzeile
                                                              : QString();
    // Only the working copy is cleared. The test for a blank command line below still looks at
    // kontextzeile as it was passed.
    if (Begleitrahmen.kontextzeile_lesen && !Begleitrahmen.kontextzeile_lesen()) zeile.clear();
    auto mandant_einstellungen = [&schritt] {
        if (Begleitrahmen.mandant_einstellungen_laden) schritt(Begleitrahmen.mandant_einstellungen_laden);
    };
    // The context is set only for a line that is not empty; if that fails, control falls through
    // to the branches below.
    if (!zeile.isEmpty() && mandantenkontext_setzen(zeile, -1)) {
        if (Begleitrahmen.kontext_uebernommen) schritt(Begleitrahmen.kontext_uebernommen);
        if (Begleitrahmen.mandant_einstellungen_laden)
            mandant_einstellungen();
        else
            schritt([] { einstellungen_laden(0); });
        if (Begleitrahmen.nach_kontextstart) schritt(Begleitrahmen.nach_kontextstart);
    } else if (kontextzeile.trimmed().isEmpty() && Begleitrahmen.ohne_kontextzeile) {
        schritt(Begleitrahmen.ohne_kontextzeile);
    } else if (Begleitrahmen.eigener_beginn) {
        // An error in the program's own beginning is caught in its step, so the client settings
        // are loaded afterwards all the same.
        schritt(Begleitrahmen.eigener_beginn);
        mandant_einstellungen();
    } else {
        schritt([] { neuer_mandant_beginnen(0); });
    }
    emit benachrichtigung().hauptfenster_geaendert();
    if (Begleitrahmen.hauptfenster_zuletzt_zeigen && haupt) haupt->show();
    if (Begleitrahmen.zuletzt) schritt(Begleitrahmen.zuletzt);
    if (SOUND_BEGINN == -1) klang_abspielen(SOUND_FILE_BEGINN);
    // Ends the busy state begun after the splash window was shown; both calls depend on the same
    // flag, so they stay paired.
    if (Begleitrahmen.beschaeftigt_starten) warten_beenden();
}

}  // namespace grundlage
