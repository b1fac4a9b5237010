#include "foundation/windows/fenstergroesse.h"

#include "foundation/windows/fensterdienste.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace grundlage {

namespace {

// The border assumed around a window whose frame is not known yet.
constexpr int FENSTERRAND = 4;

// The widest a text box grows for its text.
constexpr int TEXTFELD_HOECHSTBREITE = 420;

bool im_layout(const QWidget* w) {
    const QWidget* eltern = w->parentWidget();
    return eltern && eltern->layout() && eltern->layout()->indexOf(const_cast<QWidget*>(w)) >= 0;
}

// The rows of a table need more height than it has: its vertical scroll bar shows.
bool zeilen_zu_hoch(const QTableView* tabelle) {
    int hoehe = tabelle->height() - 2 * tabelle->frameWidth();
    if (tabelle->horizontalHeader()->isVisible()) hoehe -= tabelle->horizontalHeader()->sizeHint().height();
    return tabelle->verticalHeader()->length() > hoehe;
}

// Widens the columns of one grid to their headings; gives how much wider the grid must
// become to show them all. A table whose heads stand in its first row (its heading hidden)
// keeps its widths and is shown whole as well; its vertical scroll bar counts when it shows.
int gitter_anpassen(QAbstractItemView* gitter, QHeaderView* kopf) {
    if (!kopf || !kopf->model()) return 0;
    for (int i = 0; i < kopf->count() && !kopf->isHidden(); ++i) {
        if (spalte_verborgen(kopf, i)) continue;
        const int noetig = spalte_mindestbreite(kopf, i);
        if (kopf->sectionSize(i) >= noetig) continue;
        if (kopf->sectionResizeMode(i) == QHeaderView::Interactive || kopf->sectionResizeMode(i) == QHeaderView::Fixed)
            kopf->resizeSection(i, noetig);
    }
    int rand = 2 * gitter->frameWidth();
    auto* tabelle = qobject_cast<QTableView*>(gitter);
    if (tabelle && tabelle->verticalHeader()->isVisible()) rand += tabelle->verticalHeader()->width();
    const Qt::ScrollBarPolicy leiste = gitter->verticalScrollBarPolicy();
    if (leiste == Qt::ScrollBarAlwaysOn ||
        (leiste != Qt::ScrollBarAlwaysOff && (!kopf->isHidden() || (tabelle && zeilen_zu_hoch(tabelle)))))
        rand += gitter->verticalScrollBar()->sizeHint().width();
    int breite = 0;
    for (int i = 0; i < kopf->count(); ++i) {
        if (kopf->isSectionHidden(i)) continue;
        const bool dehnbar = kopf->sectionResizeMode(i) == QHeaderView::Stretch ||
                             (kopf->stretchLastSection() && kopf->logicalIndex(kopf->count() - 1) == i);
        breite += dehnbar ? std::max(kopf->sectionSize(i), spalte_mindestbreite(kopf, i)) : kopf->sectionSize(i);
    }
    return std::max(0, breite + rand - gitter->width());
}

void einpassen(QWidget* fenster, bool erstes_zeigen);

// A window shown the first time is placed with the size it has now, before it is fitted into
// the screen: a dialog placed by fenster_positionieren as that asked; one without a place of
// its own (none set by its code, or only the one Qt gives a dialog) over the window it
// belongs to, not where the window system puts a new window. A message box places itself.
void erstmals_platzieren(QWidget* fenster) {
    static const char* const gezeigt = "zelvo_schon_gezeigt";
    if (fenster->property(gezeigt).toBool()) return;
    fenster->setProperty(gezeigt, true);
    if (platzierung_nachholen(fenster)) return;
    if (fenster->testAttribute(Qt::WA_Moved) || qobject_cast<QMessageBox*>(fenster)) return;
    if (fenster->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    const Qt::WindowType art = fenster->windowType();
    if (art == Qt::Popup || art == Qt::ToolTip || art == Qt::Desktop || art == Qt::SplashScreen) return;
    fenster_ueber_bezug_zentrieren(fenster);
}

// What the text of a label needs beyond the line of its font: in some fonts and sizes the
// dots and accents of capitals (Ä, Ö, Ü) reach above the font's ascent, descenders below its
// descent, and a label just as high as the line would cut them. The label keeps that room
// above and below its text, whatever text it shows later; set again when its font changes.
void beschriftung_raum_geben(QLabel* beschriftung) {
    static const char* const gegeben = "zelvo_schriftraum";
    const QFontMetrics masse = beschriftung->fontMetrics();
    const QRect oben = masse.tightBoundingRect(QStringLiteral("ÄÖÜÂÉ"));
    const QRect unten = masse.tightBoundingRect(QStringLiteral("gjpqyÇ"));
    const QPoint raum(std::max(0, -oben.top() - masse.ascent()), std::max(0, unten.bottom() + 1 - masse.descent()));
    const QPoint vorher = beschriftung->property(gegeben).toPoint();
    if (raum == vorher) return;
    const QMargins r = beschriftung->contentsMargins();
    beschriftung->setContentsMargins(r.left(), r.top() - vorher.x() + raum.x(), r.right(),
                                     r.bottom() - vorher.y() + raum.y());
    beschriftung->setProperty(gegeben, raum);
}

class Fenstergroessenfilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (!ziel->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(ziel);
        if (ereignis->type() == QEvent::Polish || ereignis->type() == QEvent::FontChange) {
            if (auto* beschriftung = qobject_cast<QLabel*>(w)) beschriftung_raum_geben(beschriftung);
            return false;
        }
        if (ereignis->type() == QEvent::Show) {
            if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) fenster_mindestgroesse_herstellen(w);
            if (w->isWindow()) {
                erstmals_platzieren(w);
                einpassen(w, true);
            }
        } else if (ereignis->type() == QEvent::LayoutRequest && w->isWindow() && w->isVisible() && w->layout()) {
            // A shown window that its layout makes larger (a panel shown in it) stays inside
            // the screen: the layout takes its new size first.
            w->layout()->activate();
            einpassen(w, false);
        }
        return false;
    }
};

QPointer<Fenstergroessenfilter>& filter() {
    static QPointer<Fenstergroessenfilter> f;
    return f;
}

}  // namespace

int spalte_mindestbreite(const QHeaderView* kopf, int spalte) {
    if (!kopf || !kopf->model()) return 0;
    const QString text = kopf->model()->headerData(spalte, kopf->orientation(), Qt::DisplayRole).toString();
    if (text.trimmed().isEmpty()) return 0;
    int breite = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        breite = std::max(breite, kopf->fontMetrics().horizontalAdvance(zeile));
    // The heading's own margins as the style draws them.
    return breite + 2 * kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf) + 4;
}

bool spalte_verborgen(const QHeaderView* kopf, int spalte) {
    return kopf->isSectionHidden(spalte) || kopf->sectionSize(spalte) <= 2;
}

void fenster_mindestgroesse_herstellen(QWidget* fenster) {
    if (!fenster) return;
    fenster->ensurePolished();
    // Text boxes in a layout as wide as the text they hold.
    for (QLineEdit* feld : fenster->findChildren<QLineEdit*>()) {
        if (!im_layout(feld) || feld->text().isEmpty()) continue;
        const int noetig = std::min(TEXTFELD_HOECHSTBREITE, feld->fontMetrics().horizontalAdvance(feld->text()) + 16);
        if (feld->minimumWidth() < noetig && feld->maximumWidth() >= noetig) feld->setMinimumWidth(noetig);
    }
    if (fenster->layout()) fenster->layout()->activate();
    int mehr = 0;
    for (QAbstractItemView* gitter : fenster->findChildren<QAbstractItemView*>()) {
        QHeaderView* kopf = nullptr;
        if (auto* t = qobject_cast<QTableView*>(gitter))
            kopf = t->horizontalHeader();
        else if (auto* b = qobject_cast<QTreeView*>(gitter))
            kopf = b->isHeaderHidden() ? nullptr : b->header();
        if (!kopf) continue;
        const int fehlt = gitter_anpassen(gitter, kopf);
        if (fehlt <= 0) continue;
        if (im_layout(gitter))
            mehr = std::max(mehr, fehlt);
        else
            gitter->resize(gitter->width() + fehlt, gitter->height());
    }
    // A window inside a main window's work area grows no larger than that area, and one
    // maximised there keeps the size the area gives it.
    QSize grenze;
    if (auto* unter = qobject_cast<QMdiSubWindow*>(fenster); unter && unter->mdiArea()) {
        if (unter->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
        grenze = unter->mdiArea()->viewport()->size();
    } else if (const QScreen* schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen()) {
        grenze = schirm->availableGeometry().size();
    }
    QSize ziel = fenster->size();
    if (fenster->layout()) ziel = ziel.expandedTo(fenster->sizeHint());
    const QRect kinder = fenster->childrenRect();
    if (kinder.isValid()) ziel = ziel.expandedTo(QSize(kinder.right() + 1, kinder.bottom() + 1));
    ziel.rwidth() = std::max(ziel.width(), fenster->width() + mehr);
    if (grenze.isValid()) ziel = ziel.boundedTo(grenze).expandedTo(fenster->size());
    ziel = ziel.boundedTo(fenster->maximumSize());
    if (ziel != fenster->size()) fenster->resize(ziel);
}

void fenstergroesse_einrichten(bool an) {
    if (an && !filter()) {
        filter() = new Fenstergroessenfilter(qApp);
        qApp->installEventFilter(filter());
    } else if (!an && filter()) {
        qApp->removeEventFilter(filter());
        delete filter().data();
    }
}

void fenster_einpassen(QWidget* fenster) { einpassen(fenster, false); }

namespace {

// erstes_zeigen: the window is about to be shown, its frame perhaps not known yet.
void einpassen(QWidget* fenster, bool erstes_zeigen) {
    if (!fenster || !fenster->isWindow()) return;
    if (fenster->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    const Qt::WindowType art = fenster->windowType();
    if (art == Qt::Popup || art == Qt::ToolTip || art == Qt::Desktop || art == Qt::SubWindow) return;
    const QScreen* schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!schirm) return;
    const QRect innen = fenster->geometry();
    const QRect aussen = fenster->frameGeometry();
    QMargins rand;
    if (aussen != innen)
        rand = QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                        aussen.bottom() - innen.bottom());
    if (!(fenster->windowFlags() & Qt::FramelessWindowHint) && art != Qt::SplashScreen) {
        // Before the window is first shown its frame is not known (or known without its title
        // bar): room for a title bar and a thin border at the least, so the title bar is
        // never above the screen.
        const int titel = fenster->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenster);
        rand = QMargins(std::max(rand.left(), FENSTERRAND), std::max(rand.top(), titel + FENSTERRAND),
                        std::max(rand.right(), FENSTERRAND), std::max(rand.bottom(), FENSTERRAND));
    }
    const QRect platz = schirm->availableGeometry().marginsRemoved(rand);
    if (platz.isEmpty()) return;
    const QSize groesse = innen.size().boundedTo(platz.size()).expandedTo(fenster->minimumSize());
    const int x = std::clamp(innen.x(), platz.left(), std::max(platz.left(), platz.right() + 1 - groesse.width()));
    const int y = std::clamp(innen.y(), platz.top(), std::max(platz.top(), platz.bottom() + 1 - groesse.height()));
    const QRect ziel(QPoint(x, y), groesse);
    // A place given by move() is the frame's: before the frame is known the window system
    // would put the frame there and the window a title bar lower, past what was computed
    // here. The window's own place is set, so that it stands where it was fitted.
    if (ziel != innen || (erstes_zeigen && aussen == innen)) fenster->setGeometry(ziel);
}

}  // namespace

}  // namespace grundlage
