#include "foundation/windows/zahlbox.h"

#include "platform/laufzeit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLayoutItem>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QVariant>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace grundlage {

namespace {

const char* const HINWEIS = "Zahlhinweis";
// The box the label speaks of.
const char* const HINWEIS_BOX = "zahlbox";
// A label made here, shown over the window beside its box.
const char* const SCHWEBEND = "schwebend";
// A page that an outline list shows: the list and the page's row in it.
const char* const SEITENWAHL = "seitenwahl";
const char* const SEITENZEILE = "seitenzeile";
// The largest limit of characters a line box has, which is none.
constexpr int KEINE_ZEICHENGRENZE = 32767;

// The window of the box: its top-level window, or the form in a sub-window of a main window.
QWidget* fenster_von(const QLineEdit* box) {
    QWidget* w = box->parentWidget();
    while (w && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget())) w = w->parentWidget();
    return w ? w : box->window();
}

// The control the user sees as the box: the box, or the combo or spin box it is the edit of.
const QWidget* feld_von(const QLineEdit* box) {
    QWidget* eltern = box->parentWidget();
    if (qobject_cast<const QComboBox*>(eltern) || qobject_cast<const QAbstractSpinBox*>(eltern)) return eltern;
    return box;
}

QLabel* vorhandener_hinweis(const QLineEdit* box) {
    return fenster_von(box)->findChild<QLabel*>(QString::fromLatin1(HINWEIS), Qt::FindDirectChildrenOnly);
}

// Whether the label of the box's window speaks of this box now.
bool spricht_von(const QLineEdit* box) {
    const QLabel* l = vorhandener_hinweis(box);
    return l && l->property(HINWEIS_BOX).value<QObject*>() == box;
}

// The words follow their box: a box hidden takes them back, a box moved takes them along once
// its window has laid itself out (a box moves while the widgets after it in the layout still
// stand where they stood).
class Hinweisbegleiter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        const QEvent::Type art = ereignis->type();
        if (art != QEvent::Hide && art != QEvent::Move && art != QEvent::Resize) return false;
        auto* box = static_cast<QLineEdit*>(ziel);
        if (!spricht_von(box)) return false;
        if (art == QEvent::Hide) {
            zahlgrund_zeigen(box, {});
        } else if (!wartet_) {
            wartet_ = true;
            QMetaObject::invokeMethod(
                this,
                [this, box] {
                    wartet_ = false;
                    if (spricht_von(box)) zahlgrund_zeigen(box, vorhandener_hinweis(box)->text());
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool wartet_ = false;
};

// Whether words laid over the widget would hide something of it: a control (a label, a box, a
// button, a list and its parts, a combo box, a spin box) or a widget that holds no visible
// widget, but not one that only holds others (a page, a frame).
bool zeigt_eigenes(const QWidget* w) {
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
        qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w))
        return true;
    for (const QObject* o : w->children())
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isVisible() &&
            !static_cast<const QWidget*>(o)->isWindow())
            return false;
    return true;
}

// The places in the window that the words of the box must leave free: every widget shown beside
// them that shows something of its own (the combo box the box is the edit of too), and the title
// of a group box. A widget that holds the box (a group box, a scrolled area) may hold its words
// too.
std::vector<QRect> belegte_plaetze(const QWidget* fenster, const QLabel* l, const QLineEdit* box) {
    std::vector<QRect> belegt;
    const QWidget* feld = feld_von(box);
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w == l || !w->isVisible() || w->window() != l->window() || w->isAncestorOf(l) || l->isAncestorOf(w) ||
            (w != box && w != feld && w->isAncestorOf(box)))
            continue;
        const QPoint ecke = w->mapTo(fenster, QPoint(0, 0));
        if (zeigt_eigenes(w))
            belegt.emplace_back(ecke, w->size());
        else if (const auto* gruppe = qobject_cast<const QGroupBox*>(w); gruppe && !gruppe->title().isEmpty())
            belegt.emplace_back(ecke, QSize(w->width(), w->fontMetrics().height()));
    }
    return belegt;
}

// How far words beside their box stand from it at most: the gap between them, squared.
constexpr long long DANEBEN = 8 * 8;

// How far the place lies from the box: the gap between them, squared.
long long abstand(const QRect& platz, const QRect& feld) {
    const long long dx = std::max({0, feld.left() - platz.right(), platz.left() - feld.right()});
    const long long dy = std::max({0, feld.top() - platz.bottom(), platz.top() - feld.bottom()});
    return dx * dx + dy * dy;
}

// Where a label made here shows the words of the box: whole inside the window, over nothing the
// window shows (no box, label or button), as near the box as such a place is; only beside the
// box (touching it below, above or at a side) where nur_daneben says so. The words are as wide
// as their text needs up to 480 pixels (the wider, the fewer lines) and narrower where only a
// narrower place is free; of places as near, one below the box goes first, then one beside it,
// then one above it, and the wider first. None where the window has no such place.
std::optional<QRect> freier_hinweisplatz(const QLineEdit* box, const QLabel* l, bool nur_daneben) {
    const QWidget* fenster = l->parentWidget();
    const QRect innen = fenster->rect();
    const QRect feld(feld_von(box)->mapTo(fenster, QPoint(0, 0)), feld_von(box)->size());
    const std::vector<QRect> belegt = belegte_plaetze(fenster, l, box);
    // A place and its rank: nearer first, then below the box before beside it before above it,
    // then the wider, then the one whose left edge is nearer the box's.
    using Kandidat = std::pair<std::uint64_t, QRect>;
    const auto rang = [&feld](const QRect& platz) {
        const std::uint64_t seite = platz.top() > feld.bottom() ? 0 : platz.bottom() < feld.top() ? 2 : 1;
        const std::uint64_t versatz = std::min(std::abs(platz.left() - feld.left()), 4095);
        return static_cast<std::uint64_t>(abstand(platz, feld)) << 26 | seite << 24 |
               static_cast<std::uint64_t>(4095 - std::min(platz.width(), 4095)) << 12 | versatz;
    };
    std::vector<Kandidat> kandidaten;
    const int breiteste = std::clamp(std::max(box->width(), 480), 1, std::max(1, innen.width() - 8));
    for (int breite = breiteste; breite >= std::min(breiteste, 120); breite = breite * 3 / 4) {
        const int hoehe = l->heightForWidth(breite) > 0 ? l->heightForWidth(breite) : l->sizeHint().height();
        if (hoehe > innen.height()) continue;
        // A free place, moved as far as it goes towards the box, touches the box, another
        // widget or the edge of the window: those edges are where one is found.
        std::vector<int> xs = {
            feld.left(), feld.right() + 5,          feld.left() - breite - 4, feld.right() + 1 - breite,
            4,           innen.width() - breite - 4};
        std::vector<int> ys = {feld.bottom() + 1, feld.top() - hoehe, feld.top(), 0, innen.height() - hoehe};
        for (const QRect& r : belegt) {
            if (nur_daneben) break;
            xs.insert(xs.end(), {r.right() + 1, r.left() - breite});
            ys.insert(ys.end(), {r.bottom() + 1, r.top() - hoehe});
        }
        const auto innerhalb = [](std::vector<int>& werte, int bis) {
            std::erase_if(werte, [bis](int w) { return w < 0 || w > bis; });
            std::sort(werte.begin(), werte.end());
            werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
        };
        innerhalb(xs, innen.width() - breite);
        innerhalb(ys, innen.height() - hoehe);
        for (const int x : xs)
            for (const int y : ys) {
                const QRect platz(x, y, breite, hoehe);
                if (!nur_daneben || abstand(platz, feld) <= DANEBEN) kandidaten.emplace_back(rang(platz), platz);
            }
    }
    // The first in rank that covers nothing: taken from a heap, as the first is mostly free.
    const auto spaeter = [](const Kandidat& a, const Kandidat& b) { return a.first > b.first; };
    std::make_heap(kandidaten.begin(), kandidaten.end(), spaeter);
    for (auto ende = kandidaten.end(); ende != kandidaten.begin(); --ende) {
        std::pop_heap(kandidaten.begin(), ende, spaeter);
        const QRect& platz = (ende - 1)->second;
        if (std::none_of(belegt.begin(), belegt.end(), [&platz](const QRect& r) { return r.intersects(platz); }))
            return platz;
    }
    return std::nullopt;
}

// Lays out every layout of the box's window that waits to be laid out: a layout laid out asks
// the one around it to lay itself out anew, a level at a time up to the window.
void auslegen(const QWidget* box) {
    for (const QWidget* w = box; w; w = w->isWindow() ? nullptr : w->parentWidget())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The layout in the tree below wurzel that holds the item (a widget or a layout), and the
// item's index there; none where no layout of the tree holds it.
std::pair<QLayout*, int> halter(QLayout* wurzel, const QObject* teil) {
    for (int i = 0; i < wurzel->count(); ++i) {
        QLayoutItem* item = wurzel->itemAt(i);
        if (item->widget() == teil || item->layout() == teil) return {wurzel, i};
        if (QLayout* innen = item->layout())
            if (const auto h = halter(innen, teil); h.first) return h;
    }
    return {nullptr, -1};
}

// Room that the layout of the box's window makes for the words just below the box's row, where
// the window has no free place beside the box: the nearest layout around the box that stacks
// rows makes it (a column a gap after the row, a form an empty row after it, a grid its row
// taller, the row's widgets at the row's top, the room as wide as the columns beside the box
// that no widget reaching over more rows fills), and the window grows where it must. Taken
// back with the words, or when they go to another box.
class Hinweisraum : public QObject {
public:
    Hinweisraum(QLabel* hinweis, QLineEdit* box) : QObject(hinweis), box_(box), fenster_(hinweis->parentWidget()) {
        setObjectName(QStringLiteral("Hinweisraum"));
    }
    const QLineEdit* box() const { return box_; }
    // Whether the words, as they read now, stand whole in the room made for earlier ones, at the
    // width the room has now (a window laid out anew may have made it narrower).
    bool fasst(const QLabel* hinweis) const {
        if (!layout_ && !von_hand_) return true;
        const std::optional<QRect> b = band();
        const int breite = b ? std::min(breite_, b->width()) : breite_;
        return std::max(hinweis->heightForWidth(breite), hinweis->sizeHint().height()) <= hoehe_;
    }

    // Makes room for the words, as tall as they are at that width or at the room's if it is
    // narrower, in the nearest layout around the box that stacks rows; false where none does.
    bool machen(const QLabel* hinweis, int breite) {
        const QObject* teil = box_;
        for (QWidget* w = box_->parentWidget(); w; w = w->parentWidget()) {
            if (QLayout* wurzel = w->layout())
                for (auto [l, i] = halter(wurzel, teil); l; std::tie(l, i) = halter(wurzel, l)) {
                    if (raum_in(l, i, hinweis, breite)) {
                        vorher_ = fenster_->size();
                        fest_ = fenster_->minimumSize() == fenster_->maximumSize();
                        fenster_anpassen();
                        nachmessen(hinweis);
                        return true;
                    }
                    if (l == wurzel) break;
                }
            if (w == fenster_) break;
            teil = w;
        }
        return von_hand_machen(hinweis, breite);
    }

    // Whether the room was made in a window that places its widgets itself.
    bool von_hand() const { return von_hand_; }

    // The room grown to the height the words ask at the width it has now (the window laid out
    // with the room, or made narrower, may give it less width than it had when it was made);
    // false where they still do not stand whole in it.
    bool nachmessen(const QLabel* hinweis) {
        for (int runde = 0; runde < 3 && !fasst(hinweis); ++runde) {
            const std::optional<QRect> b = band();
            bemessen(hinweis, breite_, b ? b->width() : breite_);
            hoehe_setzen();
            fenster_anpassen();
        }
        return fasst(hinweis);
    }

    // The words' place in the room made, in the window, as near the box's left edge as the room
    // lets them stand; none where no room was made.
    std::optional<QRect> platz() const {
        if (von_hand_ && box_ && fenster_) {
            const int links = std::clamp(feld_von(box_)->mapTo(fenster_, QPoint(0, 0)).x(), 4,
                                         std::max(4, fenster_->width() - 4 - breite_));
            return QRect(links, zeile_unten_ + 2, breite_, hoehe_);
        }
        const std::optional<QRect> b = band();
        if (!b || !box_) return std::nullopt;
        const int breite = std::min(breite_, b->width());
        const int links = std::clamp(box_->mapTo(fenster_, QPoint(0, 0)).x(), b->left(), b->right() + 1 - breite);
        return QRect(links, b->top() + 1, breite, hoehe_);
    }

    // The layout as it was, and the window of the size it had where it grew by the room.
    void zuruecknehmen() {
        if (von_hand_ && fenster_) {
            von_hand_ = false;
            for (auto it = verschoben_.rbegin(); it != verschoben_.rend(); ++it)
                if (it->first) it->first->setGeometry(it->second);
            verschoben_.clear();
            if (fenster_->size() == nachher_ && fest_)
                fenster_->setFixedSize(vorher_);
            else if (fenster_->size() == nachher_)
                fenster_->resize(vorher_);
            return;
        }
        if (!layout_ || !fenster_) return;
        if (auto* spalte = qobject_cast<QBoxLayout*>(layout_.data())) {
            if (const int i = spalte->indexOf(abstand_); i >= 0) delete spalte->takeAt(i);
        } else if (auto* form = qobject_cast<QFormLayout*>(layout_.data())) {
            int zeile = -1;
            QFormLayout::ItemRole rolle{};
            form->getLayoutPosition(formzeile_, &zeile, &rolle);
            if (zeile >= 0) form->removeRow(zeile);
        } else if (auto* gitter = qobject_cast<QGridLayout*>(layout_.data())) {
            gitter->setRowMinimumHeight(gitterzeile_, alte_hoehe_);
            for (const auto& [item, ausrichtung] : ausrichtungen_) item->setAlignment(ausrichtung);
            gitter->invalidate();
        }
        layout_ = nullptr;
        const bool gewachsen = fenster_->size() == nachher_ && nachher_ != vorher_;
        if (fest_ && gewachsen) fenster_->setFixedSize(vorher_);
        if (QLayout* oben = fenster_->layout()) oben->activate();
        auslegen(box_ ? static_cast<QWidget*>(box_) : fenster_.data());
        if (!fest_ && gewachsen && fenster_->isWindow()) fenster_->resize(vorher_);
    }

private:
    // Room in a window that places the box's widgets itself (no layout holds the box): the
    // window grows by the words below the box's row, every widget below the row moves down by
    // as much and every one reaching across it grows, a level at a time down from the window.
    bool von_hand_machen(const QLabel* hinweis, int breite) {
        if (!fenster_->isWindow() || feld_von(box_)->parentWidget()->layout()) return false;
        bemessen(hinweis, breite, fenster_->width() - 8);
        zeile_unten_ = feld_von(box_)->mapTo(fenster_, QPoint(0, 0)).y() + feld_von(box_)->height();
        const int dy = hoehe_ + 4;
        vorher_ = fenster_->size();
        fest_ = fenster_->minimumSize() == fenster_->maximumSize();
        std::vector<QWidget*> ebene = {fenster_};
        while (!ebene.empty()) {
            QWidget* eltern = ebene.back();
            ebene.pop_back();
            if (eltern != fenster_ && eltern->layout()) continue;
            for (QObject* o : eltern->children()) {
                auto* w = qobject_cast<QWidget*>(o);
                if (!w || w->isWindow() || w == hinweis) continue;
                const int oben = w->mapTo(fenster_, QPoint(0, 0)).y();
                if (oben >= zeile_unten_) {
                    verschoben_.emplace_back(w, w->geometry());
                    w->move(w->x(), w->y() + dy);
                } else if (oben + w->height() > zeile_unten_) {
                    verschoben_.emplace_back(w, w->geometry());
                    w->resize(w->width(), w->height() + dy);
                    ebene.push_back(w);
                }
            }
        }
        if (fest_)
            fenster_->setFixedSize(vorher_.width(), vorher_.height() + dy);
        else
            fenster_->resize(vorher_.width(), vorher_.height() + dy);
        nachher_ = fenster_->size();
        von_hand_ = true;
        return true;
    }

    // The room made as the window lays it out now, in the window; none where no room was made.
    std::optional<QRect> band() const {
        if (!layout_ || !fenster_ || !layout_->parentWidget()) return std::nullopt;
        QRect band;
        if (abstand_) {
            band = abstand_->geometry();
        } else if (formzeile_) {
            band = formzeile_->geometry();
        } else if (auto* gitter = qobject_cast<QGridLayout*>(layout_.data())) {
            const QRect links = gitter->cellRect(gitterzeile_, erste_spalte_);
            const QRect rechts = gitter->cellRect(gitterzeile_, letzte_spalte_);
            band = QRect(QPoint(links.left(), links.top() + belegt_), QPoint(rechts.right(), links.bottom()));
        }
        if (!band.isValid()) return std::nullopt;
        band.moveTopLeft(layout_->parentWidget()->mapTo(fenster_, band.topLeft()));
        return band;
    }

    // The words' width in a room as wide as raumbreite, and their height there.
    void bemessen(const QLabel* hinweis, int breite, int raumbreite) {
        breite_ = std::max(1, std::min(breite, raumbreite));
        hoehe_ = std::max(hinweis->heightForWidth(breite_), hinweis->sizeHint().height());
    }

    // The columns of the grid beside the box's item i that the room below its last row may
    // take: every column around the box's that no other widget or layout fills in that row
    // from a row above or down to a row below.
    void freie_spalten(const QGridLayout* gitter, int i) {
        int zeile = 0, spalte = 0, zeilen = 0, spalten = 0;
        gitter->getItemPosition(i, &zeile, &spalte, &zeilen, &spalten);
        std::vector<bool> frei(static_cast<std::size_t>(std::max(gitter->columnCount(), spalte + spalten)), true);
        for (int k = 0; k < gitter->count(); ++k) {
            int z = 0, s = 0, zs = 0, ss = 0;
            gitter->getItemPosition(k, &z, &s, &zs, &ss);
            if (k == i || z > gitterzeile_ || z + zs - 1 < gitterzeile_ || (z == gitterzeile_ && zs == 1)) continue;
            for (int c = std::max(0, s); c < s + ss && c < static_cast<int>(frei.size()); ++c)
                frei[static_cast<std::size_t>(c)] = false;
        }
        erste_spalte_ = spalte;
        letzte_spalte_ = spalte + spalten - 1;
        while (erste_spalte_ > 0 && frei[static_cast<std::size_t>(erste_spalte_ - 1)]) --erste_spalte_;
        while (letzte_spalte_ + 1 < static_cast<int>(frei.size()) && frei[static_cast<std::size_t>(letzte_spalte_ + 1)])
            ++letzte_spalte_;
    }

    bool raum_in(QLayout* l, int i, const QLabel* hinweis, int breite) {
        if (auto* spalte = qobject_cast<QBoxLayout*>(l)) {
            if (spalte->direction() != QBoxLayout::TopToBottom) return false;
            bemessen(hinweis, breite, l->geometry().width());
            spalte->insertSpacing(i + 1, hoehe_ + 2);
            abstand_ = spalte->itemAt(i + 1);
        } else if (auto* form = qobject_cast<QFormLayout*>(l)) {
            int zeile = -1;
            QFormLayout::ItemRole rolle{};
            form->getItemPosition(i, &zeile, &rolle);
            if (zeile < 0) return false;
            bemessen(hinweis, breite, l->geometry().width());
            formzeile_ = new QVBoxLayout;
            formzeile_->addSpacing(hoehe_ + 2);
            form->insertRow(zeile + 1, formzeile_);
        } else if (auto* gitter = qobject_cast<QGridLayout*>(l)) {
            int zeile = 0, spalte = 0, zeilen = 0, spalten = 0;
            gitter->getItemPosition(i, &zeile, &spalte, &zeilen, &spalten);
            gitterzeile_ = zeile + zeilen - 1;
            freie_spalten(gitter, i);
            bemessen(hinweis, breite,
                     gitter->cellRect(gitterzeile_, letzte_spalte_).right() + 1 -
                         gitter->cellRect(gitterzeile_, erste_spalte_).left());
            alte_hoehe_ = gitter->rowMinimumHeight(gitterzeile_);
            int belegt = 0;
            for (int k = 0; k < gitter->count(); ++k) {
                gitter->getItemPosition(k, &zeile, &spalte, &zeilen, &spalten);
                if (zeile != gitterzeile_ || zeilen != 1) continue;
                QLayoutItem* item = gitter->itemAt(k);
                ausrichtungen_.emplace_back(item, item->alignment());
                item->setAlignment((item->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
                belegt = std::max(belegt, item->sizeHint().height());
            }
            belegt_ = belegt;
            gitter->setRowMinimumHeight(gitterzeile_, belegt + hoehe_ + 2);
            gitter->invalidate();
        } else {
            return false;
        }
        layout_ = l;
        return true;
    }

    // The room's height made what the words' height asks now.
    void hoehe_setzen() {
        if (abstand_ && abstand_->spacerItem()) {
            abstand_->spacerItem()->changeSize(0, hoehe_ + 2, QSizePolicy::Minimum, QSizePolicy::Fixed);
        } else if (formzeile_ && formzeile_->count() > 0 && formzeile_->itemAt(0)->spacerItem()) {
            formzeile_->itemAt(0)->spacerItem()->changeSize(0, hoehe_ + 2, QSizePolicy::Minimum, QSizePolicy::Fixed);
            formzeile_->invalidate();
        } else if (auto* gitter = qobject_cast<QGridLayout*>(layout_.data())) {
            gitter->setRowMinimumHeight(gitterzeile_, belegt_ + hoehe_ + 2);
        }
        if (layout_) layout_->invalidate();
    }

    // Lays the window out at once with the room, so that the words find it; a window too low
    // for it grows by it, one of fixed size too.
    void fenster_anpassen() {
        QLayout* oben = fenster_->layout();
        // The layouts below the window take the room first, so that the window's asks for it.
        auslegen(box_);
        if (oben && fenster_->isWindow()) {
            const int hoehe = oben->hasHeightForWidth() ? oben->totalHeightForWidth(fenster_->width())
                                                        : oben->totalMinimumSize().height();
            if (hoehe > fenster_->height() && fest_)
                fenster_->setFixedSize(fenster_->width(), hoehe);
            else if (hoehe > fenster_->height())
                fenster_->resize(fenster_->width(), std::min(hoehe, fenster_->maximumHeight()));
        }
        if (oben) oben->activate();
        auslegen(box_);
        nachher_ = fenster_->size();
    }

    QPointer<QLineEdit> box_;
    QPointer<QWidget> fenster_;
    QPointer<QLayout> layout_;
    QLayoutItem* abstand_ = nullptr;
    QVBoxLayout* formzeile_ = nullptr;
    int gitterzeile_ = -1;
    // The grid's columns the room spans.
    int erste_spalte_ = 0;
    int letzte_spalte_ = 0;
    int alte_hoehe_ = 0;
    // The height of the grid row's widgets, above the room.
    int belegt_ = 0;
    // The words' width and height in the room.
    int breite_ = 0;
    int hoehe_ = 0;
    std::vector<std::pair<QLayoutItem*, Qt::Alignment>> ausrichtungen_;
    bool fest_ = false;
    QSize vorher_, nachher_;
    // In a window that places its widgets itself: the room's top in the window, and each widget
    // moved or grown with its place before.
    bool von_hand_ = false;
    int zeile_unten_ = 0;
    std::vector<std::pair<QPointer<QWidget>, QRect>> verschoben_;
};

Hinweisraum* hinweisraum_von(const QLabel* l) {
    return static_cast<Hinweisraum*>(l->findChild<QObject*>(QStringLiteral("Hinweisraum"), Qt::FindDirectChildrenOnly));
}

void hinweisraum_zuruecknehmen(const QLabel* l) {
    if (Hinweisraum* raum = hinweisraum_von(l)) {
        raum->zuruecknehmen();
        delete raum;
    }
}

// Lays the words of the box over its window: at the nearest free place beside the box; where
// none is, in the room the layout makes below the box's row; where no layout makes room, at
// the nearest free place of the window; where the window has none, at its bottom.
void hinweis_legen(QLineEdit* box, QLabel* l) {
    // Making room moves the box, which lays the words again: once is enough.
    static bool legt = false;
    if (legt) return;
    legt = true;
    // A room made for another box is taken back, and one too low for the words as they read now
    // where the window places its widgets itself; one a layout made grows.
    if (const Hinweisraum* raum = hinweisraum_von(l);
        raum && (raum->box() != box || (raum->von_hand() && !raum->fasst(l))))
        hinweisraum_zuruecknehmen(l);
    Hinweisraum* raum = hinweisraum_von(l);
    if (raum) raum->nachmessen(l);
    QWidget* fenster = l->parentWidget();
    // Every layout laid out as it stands now, a room taken back too, before a place is sought.
    auslegen(box);
    std::optional<QRect> platz = freier_hinweisplatz(box, l, true);
    if (!platz && !raum) {
        raum = new Hinweisraum(l, box);
        raum->machen(l, std::clamp(std::max(box->width(), 480), 1, std::max(1, fenster->width() - 8)));
    }
    if (!platz && raum) {
        // In the room made, where it covers nothing.
        const std::vector<QRect> belegt = belegte_plaetze(fenster, l, box);
        const std::optional<QRect> im_raum = raum->platz();
        if (im_raum && fenster->rect().contains(*im_raum) &&
            std::none_of(belegt.begin(), belegt.end(), [&im_raum](const QRect& r) { return r.intersects(*im_raum); }))
            platz = im_raum;
        else
            platz = freier_hinweisplatz(box, l, true);
    }
    if (!platz) platz = freier_hinweisplatz(box, l, false);
    if (!platz) {
        const int breite = std::max(1, fenster->width() - 8);
        const int hoehe = l->heightForWidth(breite) > 0 ? l->heightForWidth(breite) : l->sizeHint().height();
        platz = QRect(4, std::max(0, fenster->height() - hoehe), breite, std::min(hoehe, fenster->height()));
    }
    l->setGeometry(*platz);
    legt = false;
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
    l->setStyleSheet(QStringLiteral("color: #b00000; background: #ffffe1; border: 1px solid #b00000; padding: 2px;"));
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
            hinweisraum_zuruecknehmen(l);
        }
        return;
    }
    QLabel* l = zahlhinweis(box);
    l->setText(grund);
    l->setProperty(HINWEIS_BOX, QVariant::fromValue<QObject*>(box));
    if (l->property(SCHWEBEND).toBool()) {
        // Bold in the font the window has now, which may have changed since the words were made.
        QFont fett = l->parentWidget()->font();
        fett.setBold(true);
        l->setFont(fett);
        hinweis_legen(box, l);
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

void zahlpruefung_setzen(QLineEdit* box, Zahlpruefung* pruefung) {
    const QValidator* vorher = box->validator();
    box->setValidator(pruefung);
    if (vorher && vorher != pruefung && vorher->parent() == box) delete vorher;
    box->setMaxLength(KEINE_ZEICHENGRENZE);
}

bool ist_zahlbox(const QLineEdit* box) { return dynamic_cast<const Zahlpruefung*>(box->validator()) != nullptr; }

void zahlbox_einrichten(QLineEdit* box, std::function<Zahlregel()> regel) {
    zahlpruefung_setzen(box, new Zahlpruefung(std::move(regel), box));
    zahlhinweis_anbinden(box);
}

void seite_anmelden(QWidget* seite, QObject* gliederung, int zeile) {
    seite->setProperty(SEITENWAHL, QVariant::fromValue(gliederung));
    seite->setProperty(SEITENZEILE, zeile);
}

bool zahlbox_pruefen(QLineEdit* box) {
    const Zahlbefund b = zahlbox_lesen(box);
    if (b.genommen()) {
        zahlgrund_zeigen(box, {});
        return true;
    }
    // A box on a page that is not shown: its page is chosen, so that the box and its words are seen.
    for (QWidget* w = box; w && !w->isWindow(); w = w->parentWidget())
        if (QObject* gliederung = w->property(SEITENWAHL).value<QObject*>(); gliederung && w->isHidden())
            gliederung->setProperty("currentRow", w->property(SEITENZEILE));
    zahlgrund_zeigen(box, b.grund);
    box->setFocus();
    return false;
}

}  // namespace grundlage
