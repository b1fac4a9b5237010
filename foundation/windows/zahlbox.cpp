#include "foundation/windows/zahlbox.h"

#include "platform/laufzeit.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPoint>
#include <QRect>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace grundlage {

namespace {

const char* const HINWEIS = "Zahlhinweis";
// The box the label speaks of.
const char* const HINWEIS_BOX = "zahlbox";
// A label made here, shown over the window just below its box.
const char* const SCHWEBEND = "schwebend";

// The window of the box: its top-level window, or the form in a sub-window of a main window.
QWidget* fenster_von(const QLineEdit* box) {
    QWidget* w = box->parentWidget();
    while (w && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget())) w = w->parentWidget();
    return w ? w : box->window();
}

QLabel* vorhandener_hinweis(const QLineEdit* box) {
    return fenster_von(box)->findChild<QLabel*>(QString::fromLatin1(HINWEIS), Qt::FindDirectChildrenOnly);
}

// Whether the label of the box's window speaks of this box now.
bool spricht_von(const QLineEdit* box) {
    const QLabel* l = vorhandener_hinweis(box);
    return l && l->property(HINWEIS_BOX).value<QObject*>() == box;
}

// The words follow their box: a box hidden takes them back, a box moved takes them along.
class Hinweisbegleiter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        const QEvent::Type art = ereignis->type();
        if (art != QEvent::Hide && art != QEvent::Move && art != QEvent::Resize) return false;
        auto* box = static_cast<QLineEdit*>(ziel);
        if (spricht_von(box)) zahlgrund_zeigen(box, art == QEvent::Hide ? QString() : vorhandener_hinweis(box)->text());
        return false;
    }
};

// Where a label made here shows the words of the box: whole inside the window, as wide as the
// text needs (the wider, the fewer lines), just below the box, else just above it, at the first
// place that covers no button; where every place covers one, the first place inside the window.
QRect hinweisplatz(const QLineEdit* box, const QLabel* l) {
    const QWidget* fenster = l->parentWidget();
    const QRect feld(box->mapTo(fenster, QPoint(0, 0)), box->size());
    const int breite = std::clamp(std::max(box->width(), 480), 1, std::max(1, fenster->width() - 8));
    const int hoehe = l->heightForWidth(breite) > 0 ? l->heightForWidth(breite) : l->sizeHint().height();
    const int x = std::clamp(feld.x(), 4, std::max(4, fenster->width() - breite - 4));
    const QRect plaetze[] = {QRect(x, feld.bottom() + 1, breite, hoehe), QRect(x, feld.top() - hoehe, breite, hoehe)};
    const auto deckt_knopf = [fenster, l](const QRect& platz) {
        for (const QAbstractButton* k : fenster->findChildren<QAbstractButton*>())
            if (k->isVisible() && k->window() == l->window() &&
                QRect(k->mapTo(fenster, QPoint(0, 0)), k->size()).intersects(platz))
                return true;
        return false;
    };
    const QRect innen = fenster->rect();
    for (const QRect& platz : plaetze)
        if (innen.contains(platz) && !deckt_knopf(platz)) return platz;
    for (const QRect& platz : plaetze)
        if (innen.contains(platz)) return platz;
    // Taller than the window has room for below or above: at its bottom, as far as it goes.
    return QRect(x, std::max(0, innen.height() - hoehe), breite, std::min(hoehe, innen.height()));
}

}  // namespace

Zahlpruefung::Zahlpruefung(std::function<Zahlregel()> regel, QObject* eltern)
    : QValidator(eltern), regel_(std::move(regel)) {}

QValidator::State Zahlpruefung::validate(QString& text, int& stelle) const {
    const QString angeglichen = zahltext_angleichen(text);
    if (angeglichen != text) {
        text = angeglichen;
        stelle = static_cast<int>(text.size());
    }
    return lesen(text).genommen() ? Acceptable : Intermediate;
}

Zahlbefund Zahlpruefung::lesen(const QString& text) const { return zahltext_lesen(text, regel_()); }

Zahlbefund zahlbox_lesen(const QLineEdit* box) {
    if (const auto* pruefung = dynamic_cast<const Zahlpruefung*>(box->validator())) return pruefung->lesen(box->text());
    if (box->text().trimmed().isEmpty()) return {};
    return {Zahlbefund::Art::Zahl, zahl_lesen(box->text()), {}};
}

QLabel* zahlhinweis(QLineEdit* box) {
    if (QLabel* l = vorhandener_hinweis(box)) return l;
    auto* l = new QLabel(fenster_von(box));
    l->setObjectName(QString::fromLatin1(HINWEIS));
    l->setProperty(SCHWEBEND, true);
    l->setWordWrap(true);
    l->setStyleSheet(
        QStringLiteral("color: #b00000; font-weight: bold; background: #ffffe1; border: 1px solid #b00000; "
                       "padding: 2px;"));
    l->hide();
    return l;
}

void zahlgrund_zeigen(QLineEdit* box, const QString& grund) {
    if (grund.isEmpty()) {
        if (spricht_von(box)) {
            QLabel* l = vorhandener_hinweis(box);
            l->hide();
            l->clear();
            l->setProperty(HINWEIS_BOX, QVariant());
        }
        return;
    }
    QLabel* l = zahlhinweis(box);
    l->setText(grund);
    l->setProperty(HINWEIS_BOX, QVariant::fromValue<QObject*>(box));
    if (l->property(SCHWEBEND).toBool()) {
        l->setGeometry(hinweisplatz(box, l));
        l->raise();
        l->show();
        return;
    }
    // A label the window lays out itself: the window grows to show the words whole.
    l->show();
    QWidget* fenster = l->parentWidget();
    if (!fenster->isWindow() || !fenster->layout()) return;
    fenster->layout()->activate();
    const int hoehe =
        fenster->hasHeightForWidth() ? fenster->heightForWidth(fenster->width()) : fenster->sizeHint().height();
    if (hoehe > fenster->height()) fenster->resize(fenster->width(), hoehe);
}

void zahlhinweis_anbinden(QLineEdit* box) {
    box->installEventFilter(new Hinweisbegleiter(box));
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        const Zahlbefund b = zahlbox_lesen(box);
        if (b.genommen())
            zahlgrund_zeigen(box, {});
        else if (b.art == Zahlbefund::Art::Keine || spricht_von(box))
            zahlgrund_zeigen(box, b.grund);
    });
}

void zahlbox_einrichten(QLineEdit* box, std::function<Zahlregel()> regel) {
    const QValidator* vorher = box->validator();
    box->setValidator(new Zahlpruefung(std::move(regel), box));
    if (vorher && vorher->parent() == box) delete vorher;
    zahlhinweis_anbinden(box);
}

bool zahlbox_pruefen(QLineEdit* box) {
    const Zahlbefund b = zahlbox_lesen(box);
    if (b.genommen()) {
        zahlgrund_zeigen(box, {});
        return true;
    }
    zahlgrund_zeigen(box, b.grund);
    box->setFocus();
    return false;
}

}  // namespace grundlage
