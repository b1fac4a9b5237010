/*
 * Keeps the windows painted during a wait, holds the user's input back and, after a set time,
 * offers a button to cancel. One object serves all waits in turn: it filters the application's
 * events from beginnen() to enden(), and each call between two slices works the pending events and
 * reports whether the button was pressed. The callbacks installed look that object up at each
 * call, so they do nothing once it is gone.
 */
#include "platform/windows/warteanzeige.h"

#include "platform/wartezeit.h"
#include "platform/windows/meldungsfenster.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace plattform {

namespace {

// The user's input, which reaches no window but the wait's own while the wait runs.
bool ist_eingabe(QEvent::Type art) {
    switch (art) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close: return true;
    default: return false;
    }
}

class Warten : public QObject {
public:
    explicit Warten(int abbrechen_nach_ms) : abbrechen_nach_ms_(abbrechen_nach_ms) {}

    void beginnen(const QString& hinweis) {
        hinweis_ = hinweis;
        // The object is used again for the next wait, so an earlier cancel must not carry over.
        abgebrochen_ = false;
        uhr_.start();
        // Installed before the first round of events, so that clicks and keys already waiting are
        // dropped in it too.
        qApp->installEventFilter(this);
        // The note and the busy pointer set before are painted at once.
        ereignisse_abarbeiten();
    }

    bool zwischendurch() {
        // The clock is valid only between beginnen() and enden(), and the dialog is made once per
        // wait. With 3000 it appears at the first slice that ends 3000 ms or more after the start.
        if (!dialog_ && uhr_.isValid() && uhr_.elapsed() >= abbrechen_nach_ms_) dialog_zeigen();
        ereignisse_abarbeiten();
        return abgebrochen_;
    }

    // The dialog is deleted at once, which turns the guarded pointer null, so that the next wait
    // builds its own with its own note.
    void enden() {
        qApp->removeEventFilter(this);
        uhr_.invalidate();
        if (dialog_) {
            dialog_->hide();
            delete dialog_.data();
        }
    }

    QDialog* dialog() const { return dialog_.data(); }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        // Input to objects that are not widgets passes: Qt delivers it to the native window object
        // first, and it is stopped when it is handed on to a widget.
        if (!ist_eingabe(ereignis->type()) || !ziel->isWidgetType()) return false;
        const auto* w = static_cast<QWidget*>(ziel);
        // True swallows the event. Until the dialog exists this holds for every widget, afterwards
        // for all but the dialog and its children.
        return !(dialog_ && (w == dialog_ || dialog_->isAncestorOf(w)));
    }

private:
    static void ereignisse_abarbeiten() {
        // No timer and no socket of the program: the work they start waits until the wait is over.
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers | QEventLoop::ExcludeSocketNotifiers);
    }

    void dialog_zeigen() {
        auto* d = new QDialog(meldungsbezug(), Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
        d->setObjectName(QStringLiteral("Wartedialog"));
        d->setWindowTitle(QStringLiteral("Bitte warten"));
        // The dialog appears without taking the activation from the window the user was in.
        d->setAttribute(Qt::WA_ShowWithoutActivating);
        auto* aufbau = new QVBoxLayout(d);
        auto* text = new QLabel(hinweis_.isEmpty() ? QStringLiteral("Bitte warten ...") : hinweis_, d);
        text->setObjectName(QStringLiteral("Wartehinweis"));
        text->setWordWrap(true);
        aufbau->addWidget(text);
        auto* knopf = new QPushButton(QStringLiteral("Abbrechen"), d);
        knopf->setObjectName(QStringLiteral("Abbrechen"));
        // Enter does not press the button, so that someone typing on does not cancel the wait
        // unawares.
        knopf->setAutoDefault(false);
        aufbau->addWidget(knopf, 0, Qt::AlignHCenter);
        // The click only sets the flag; zwischendurch() returns it after the same round of events,
        // and the wait ends from there.
        connect(knopf, &QPushButton::clicked, d, [this] { abgebrochen_ = true; });
        // The size must be settled before the move, since the place is worked out from it.
        d->adjustSize();
        const QRect rahmen = meldungsrahmen(d->parentWidget());
        const QScreen* schirm = QGuiApplication::primaryScreen();
        d->move(meldungsplatz(d->size(), rahmen, schirm ? schirm->availableGeometry() : QRect()));
        d->show();
        dialog_ = d;
    }

    int abbrechen_nach_ms_;
    QString hinweis_;
    QElapsedTimer uhr_;
    QPointer<QDialog> dialog_;
    bool abgebrochen_ = false;
};

Warten*& warten_jetzt() {
    static Warten* w = nullptr;
    return w;
}

}  // namespace

void warteanzeige_einrichten(int abbrechen_nach_ms) {
    // Deleting the old object clears the shared pointer through its destroyed signal, so the new
    // one must be stored after this.
    delete warten_jetzt();
    auto* w = new Warten(abbrechen_nach_ms);
    warten_jetzt() = w;
    w->setParent(qApp);
    // The application owns the object and may delete it first; the pointer is then cleared and the
    // callbacks find nothing to call.
    QObject::connect(w, &QObject::destroyed, [w] {
        if (warten_jetzt() == w) warten_jetzt() = nullptr;
    });
    Warteanzeige a;
    a.beginnen = [](const QString& hinweis) {
        if (Warten* x = warten_jetzt()) x->beginnen(hinweis);
    };
    a.zwischendurch = [] {
        Warten* x = warten_jetzt();
        return x && x->zwischendurch();
    };
    a.enden = [] {
        if (Warten* x = warten_jetzt()) x->enden();
    };
    a.beim_malen = [] {
        // Qt sets this state on a widget while its paint event runs, so one widget with it is
        // enough.
        const QWidgetList alle = QApplication::allWidgets();
        return std::any_of(alle.cbegin(), alle.cend(),
                           [](const QWidget* w) { return w->testAttribute(Qt::WA_WState_InPaintEvent); });
    };
    a.jetzt_malen = [] {
        // Layout before painting, so that a label with a new text has its new place when it is
        // drawn. Only these two kinds of posted events are delivered, so no queued input or timer
        // runs here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    };
    warteanzeige_setzen(std::move(a));
}

QDialog* wartedialog() { return warten_jetzt() ? warten_jetzt()->dialog() : nullptr; }

}  // namespace plattform
