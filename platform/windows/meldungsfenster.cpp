/*
 * Shows the program's message boxes and decides which window each belongs to and where it stands.
 * An event filter on the application keeps the windows in the order of their last use, and
 * meldungsbezug() searches that list from its end. The frame of the window found, narrowed to an
 * active inner window, gives the centre of the box, which is then pushed back onto the screen.
 * Busy windows carry a property that rules them out as owners and hides them while a box is up.
 */
#include "platform/windows/meldungsfenster.h"

#include "platform/meldung.h"
#include "platform/windows/eingabefenster.h"
#include "platform/windows/speicherfenster.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace plattform {

namespace {

const char* const WARTEFENSTER = "zelvo_wartefenster";

// Message boxes are refused along with popups, tooltips and splash screens: they go away by
// themselves or with their answer, and a box owned by one would lose its window with it.
bool bezugsfaehig(const QWidget* w) {
    if (!w || !w->isWindow() || !w->isVisible() || w->isMinimized() || ist_wartefenster(w)) return false;
    const Qt::WindowType art = w->windowType();
    return art != Qt::Popup && art != Qt::ToolTip && art != Qt::SplashScreen && art != Qt::Desktop &&
           !qobject_cast<const QMessageBox*>(w);
}

// The windows of the program in the order they were last shown, activated, clicked or typed
// into, the latest last: one filter on the application sees every window from the program's start on.
class Fensterfolge : public QObject {
public:
    using QObject::QObject;
    // Guarded pointers, since a window may be deleted while it is listed; its entry then turns
    // null.
    QList<QPointer<QWidget>> folge;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        const QEvent::Type art = ereignis->type();
        if ((art == QEvent::Show || art == QEvent::WindowActivate || art == QEvent::MouseButtonPress ||
             art == QEvent::KeyPress) &&
            ziel->isWidgetType()) {
            // Clicks and keys usually arrive at a child widget, so the event is credited to the
            // window around it.
            QWidget* w = static_cast<QWidget*>(ziel)->window();
            // A child being shown does not count as use of its window, or a label appearing in the
            // background would move that window to the end. The second test spares the list work
            // while the user stays in one window.
            if ((art != QEvent::Show || ziel == w) && (folge.isEmpty() || folge.constLast() != w)) {
                folge.removeAll(w);
                // Clears out the entries of deleted windows, so that the list does not grow with
                // each dialog opened.
                folge.removeAll(nullptr);
                folge.append(w);
            }
        }
        // The filter only watches: the event goes on to its target.
        return false;
    }
};

// The filter is a child of the application and dies with it; the guarded pointer then turns null,
// so that a later application object gets a new one.
QPointer<Fensterfolge>& fensterfolge() {
    static QPointer<Fensterfolge> f;
    return f;
}

void fensterfolge_einrichten() {
    // A second call changes nothing, and a program without widgets gets no filter.
    if (fensterfolge() || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    fensterfolge() = new Fensterfolge(qApp);
    qApp->installEventFilter(fensterfolge());
}

}  // namespace

// From the start of the program on, whichever function shows the first window.
Q_COREAPP_STARTUP_FUNCTION(fensterfolge_einrichten)

void wartefenster_kennzeichnen(QWidget* fenster) {
    if (fenster) fenster->setProperty(WARTEFENSTER, true);
}

bool ist_wartefenster(const QWidget* fenster) { return fenster && fenster->property(WARTEFENSTER).toBool(); }

// Needs a running QApplication, since the list of windows hangs on the filter installed there.
QWidget* meldungsbezug(const QWidget* ausser) {
    fensterfolge_einrichten();
    if (QWidget* w = QApplication::activeModalWidget(); w && w != ausser && bezugsfaehig(w)) return w;
    const QList<QPointer<QWidget>>& folge = fensterfolge()->folge;
    // From the latest backwards: with A, B, C in the list and C minimized, B is the answer.
    for (qsizetype i = folge.size() - 1; i >= 0; --i)
        if (QWidget* w = folge[i]; w && w != ausser && bezugsfaehig(w)) return w;
    // This step and the next ask only that the window is not a busy one, so they can still return
    // a window that bezugsfaehig() refuses, such as a message box.
    if (QWidget* w = QApplication::activeWindow(); w && w != ausser && !ist_wartefenster(w)) return w;
    if (QWidget* w = QApplication::focusWidget(); w && w->window() != ausser && !ist_wartefenster(w->window()))
        return w->window();
    QWidget* einziges = nullptr;
    int sichtbar = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == ausser || !bezugsfaehig(w)) continue;
        // A main window wins at once. Without one, the answer must be unambiguous: two visible
        // dialogs give nullptr.
        if (qobject_cast<QMainWindow*>(w)) return w;
        einziges = w;
        ++sichtbar;
    }
    return sichtbar == 1 ? einziges : nullptr;
}

QRect meldungsrahmen(const QWidget* fenster) {
    if (!fenster) return {};
    // An inner window that is maximized is passed over, and the box is then centred on the main
    // window's whole frame.
    if (qobject_cast<const QMainWindow*>(fenster))
        if (const auto* bereich = fenster->findChild<QMdiArea*>())
            if (const QMdiSubWindow* innen = bereich->activeSubWindow();
                innen && innen->isVisible() && !innen->isMinimized() && !innen->isMaximized())
                return QRect(innen->mapToGlobal(QPoint(0, 0)), innen->size());
    return fenster->frameGeometry();
}

QPoint meldungsplatz(const QSize& groesse, const QRect& fenster, const QRect& bildschirm) {
    const QPoint mitte = fenster.isValid() ? fenster.center() : bildschirm.center();
    QRect platz(QPoint(0, 0), groesse);
    platz.moveCenter(mitte);
    if (bildschirm.isValid()) {
        // Right and bottom come first, left and top last, so that a box larger than the screen
        // keeps its upper left corner in view. A 400 x 200 box over a 300 x 200 window at 0,0
        // would start at x = -50 and is moved to x = 0.
        if (platz.right() > bildschirm.right()) platz.moveRight(bildschirm.right());
        if (platz.bottom() > bildschirm.bottom()) platz.moveBottom(bildschirm.bottom());
        if (platz.left() < bildschirm.left()) platz.moveLeft(bildschirm.left());
        if (platz.top() < bildschirm.top()) platz.moveTop(bildschirm.top());
    }
    return platz.topLeft();
}

namespace {

// The box centred on its window once it has its size, whatever the window system would do,
// and again when its size changes while it stands (its frame drawn, its text laid out anew).
class Meldungsbox : public QMessageBox {
public:
    explicit Meldungsbox(QWidget* bezug) : QMessageBox(bezug), bezug_(bezug) {}

protected:
    void showEvent(QShowEvent* ereignis) override {
        QMessageBox::showEvent(ereignis);
        zentrieren();
        // Once more when the window system has shown it (and drawn its frame), so that the
        // first box of a program stands where the later ones do.
        QTimer::singleShot(0, this, [this] { zentrieren(); });
    }
    void resizeEvent(QResizeEvent* ereignis) override {
        QMessageBox::resizeEvent(ereignis);
        // Before the box is visible its size is not final; showEvent() places it then.
        if (isVisible()) zentrieren();
    }

private:
    // Measures the frame and not the bare contents, so that the title bar stays on the screen too.
    // If the owner has gone in the meantime, the box is centred on its own screen.
    void zentrieren() {
        const QScreen* schirm = bezug_ ? bezug_->screen() : screen();
        const QRect bildschirm = schirm ? schirm->availableGeometry() : QRect();
        const QPoint platz = meldungsplatz(frameGeometry().size(), meldungsrahmen(bezug_), bildschirm);
        if (platz != frameGeometry().topLeft()) move(platz);
    }

    QPointer<QWidget> bezug_;
};

// The busy windows hidden while a box stands, shown again afterwards (those still there).
class Wartefensterpause {
public:
    // Only windows visible now are noted. A second box opened over the first finds them hidden
    // already and leaves it to the first to bring them back.
    Wartefensterpause() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && ist_wartefenster(w)) {
                verborgen_ << w;
                w->hide();
            }
    }
    ~Wartefensterpause() {
        for (const QPointer<QWidget>& w : verborgen_)
            if (w) w->show();
    }
    Wartefensterpause(const Wartefensterpause&) = delete;
    Wartefensterpause& operator=(const Wartefensterpause&) = delete;

private:
    QList<QPointer<QWidget>> verborgen_;
};

// Whether a window of the program other than ausser is on the screen and kept above the
// others (a start menu).
bool obenhaltendes_fenster_offen(const QWidget* ausser) {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != ausser && bezugsfaehig(w) && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return true;
    return false;
}

}  // namespace

int meldungsfenster_zeigen(const QString& text, int stil, const QString& titel) {
    // Declared before the box and so destroyed after it: the busy windows return only once the box
    // is gone.
    const Wartefensterpause pause;
    Meldungsbox box(meldungsbezug());
    // In front of a window kept above the others (a start menu), not hidden behind it.
    if (obenhaltendes_fenster_offen(&box)) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.setWindowTitle(titel);
    QString t = text;
    // The pair must go first: replacing single returns first would turn one line end "\r\n" into
    // two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(t);
    // These bits choose the icon, the lowest three the set of buttons, and the two under 768 the
    // default button.
    switch (stil & 0x70) {
    case MB_KRITISCH: box.setIcon(QMessageBox::Critical); break;
    case MB_FRAGE: box.setIcon(QMessageBox::Question); break;
    case MB_AUSRUF: box.setIcon(QMessageBox::Warning); break;
    case MB_INFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Knopf {
        QString text;
        QMessageBox::ButtonRole rolle;
        int antwort;
    };
    QList<Knopf> knoepfe;
    const auto ok = Knopf{QStringLiteral("OK"), QMessageBox::AcceptRole, ANTWORT_OK};
    const auto abbrechen = Knopf{QStringLiteral("Abbrechen"), QMessageBox::RejectRole, ANTWORT_ABBRECHEN};
    const auto ja = Knopf{QStringLiteral("&Ja"), QMessageBox::YesRole, ANTWORT_JA};
    const auto nein = Knopf{QStringLiteral("&Nein"), QMessageBox::NoRole, ANTWORT_NEIN};
    const auto wiederholen = Knopf{QStringLiteral("&Wiederholen"), QMessageBox::AcceptRole, ANTWORT_WIEDERHOLEN};
    switch (stil & 7) {
    case MB_OKABBRECHEN: knoepfe = {ok, abbrechen}; break;
    case MB_ABBRUCHWIEDERHOLENIGNORIEREN:
        knoepfe = {{QStringLiteral("&Abbrechen"), QMessageBox::RejectRole, ANTWORT_ABBRUCH},
                   wiederholen,
                   {QStringLiteral("&Ignorieren"), QMessageBox::AcceptRole, ANTWORT_IGNORIEREN}};
        break;
    case MB_JANEINABBRECHEN: knoepfe = {ja, nein, abbrechen}; break;
    case MB_JANEIN: knoepfe = {ja, nein}; break;
    case MB_WIEDERHOLENABBRECHEN: knoepfe = {wiederholen, abbrechen}; break;
    default: knoepfe = {ok}; break;
    }
    QList<QPushButton*> gesetzt;
    // Keeps gesetzt in the order of knoepfe, since the answer is looked up by the same index
    // below.
    for (const Knopf& k : knoepfe) gesetzt.append(box.addButton(k.text, k.rolle));
    // The default button counts from 0: 256 gives 1, the second button. A number past the end
    // falls back to the last, so 768 gives 3 and, with Yes and No, becomes 1.
    const int standard = std::min<int>((stil & 768) >> 8, static_cast<int>(gesetzt.size()) - 1);
    box.setDefaultButton(gesetzt[standard]);
    box.exec();
    for (qsizetype i = 0; i < gesetzt.size(); ++i)
        if (box.clickedButton() == gesetzt[i]) return knoepfe[i].antwort;
    // Reached when none of the buttons above counts as clicked. The caller then gets
    // ANTWORT_ABBRECHEN even from a box that offers no such button, unless it is of the kind
    // MB_OK.
    return (stil & 7) == MB_OK ? ANTWORT_OK : ANTWORT_ABBRECHEN;
}

void meldungsfenster_einrichten() {
    meldungsanzeige_setzen(meldungsfenster_zeigen);
    eingabefenster_einrichten();
    speicherfenster_einrichten();
}

}  // namespace plattform
