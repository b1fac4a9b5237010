/*
 * Shows the pages that vorschauseiten() holds as widgets that can be paged, scrolled and zoomed.
 * Seitenbildfeld paints one page by index, scaled to its own width; Form79 owns eleven of these
 * boxes at full size and one more for the zoom view. The state shared by the handlers is
 * angezeigt_, the page counted from 0, and zoom_, and rollobjekt() derives from both which box is
 * scrolled and repainted. Paging changes angezeigt_ and then calls seite_zeigen(), while a timer
 * compares the page store's stand() with stand_ so that pages still being drawn appear. Sizes are
 * kept in twips and converted to pixels when a widget is placed.
 */
#include "printing/windows/Form79.h"

#include "foundation/einstellungsgruppen.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"
#include "printing/druckmodul.h"
#include "printing/vorschauseiten.h"
#include "printing/windows/druckfensterhilfe.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace druck {

// A page box: draws the operations of one preview page scaled to its own size.
class Seitenbildfeld : public QWidget {
public:
    // The opaque attribute tells Qt not to erase the background before painting, so paintEvent
    // must cover the whole rectangle itself; its white fill does that.
    Seitenbildfeld(int index, QWidget* eltern) : QWidget(eltern), index_(index) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::ClickFocus);
    }
    // A box is not tied to one page for life: the eleventh box and the zoom box get a new index
    // whenever another page is to appear in them.
    void index_setzen(int index) {
        index_ = index;
        update();
    }
    int index() const { return index_; }

protected:
    void focusInEvent(QFocusEvent* ereignis) override {
        QWidget::focusInEvent(ereignis);
        statuszeile_setzen(QStringLiteral("Druckansicht zu 100 % (Ausschnitt) ..."), QString());
    }
    void focusOutEvent(QFocusEvent* ereignis) override {
        QWidget::focusOutEvent(ereignis);
        statuszeile_setzen(QString(), QString());
    }
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.fillRect(rect(), Qt::white);
        maler.setRenderHint(QPainter::Antialiasing, true);
        // The scale follows from the box's width alone, so resizing the box is all that zooming
        // takes. A page 11906 twips wide gives a box of 794 pixels and 794 * 15 / 11906, about
        // 1.0; at 30 % the box has 238 pixels and the factor is about 0.3. The lower bound of 1.0
        // prevents a division by zero while the page width is still 0.
        const double faktor = width() * 15.0 / std::max(1.0, vorschauseiten().seitenbreite());
        vorschauseiten().seite_zeichnen(maler, index_, faktor);
    }

private:
    int index_;
};

namespace {
constexpr int TWIPS_JE_PIXEL = 15;
// Rounds to the nearest pixel, halves away from zero: 870 twips give 58 pixels, 630 give 42. Going
// to pixels and back with twips() can therefore differ from the start value by up to half a pixel.
int px(double twips) { return static_cast<int>(std::lround(twips / TWIPS_JE_PIXEL)); }
double twips(int pixel) { return pixel * static_cast<double>(TWIPS_JE_PIXEL); }
QString vorschau_name(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }
}  // namespace

Form79::Form79(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form79"));
    setWindowTitle(QStringLiteral("Druck-Ansicht"));

    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    auto* menue = new QMenuBar(this);
    auto* datei_m = menue->addMenu(QStringLiteral("Datei"));
    datei_m->setObjectName(QStringLiteral("datei_m"));
    QAction* datei_ende = datei_m->addAction(QStringLiteral("Ansicht beenden"));
    datei_ende->setObjectName(QStringLiteral("datei_ende"));
    aussen->setMenuBar(menue);
    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("flaeche"));
    aussen->addWidget(flaeche);

    // Page boxes and the zoom image lie under the tool bar.
    seitenbreite_ = vorschauseiten().seitenbreite();
    seitenhoehe_ = vorschauseiten().seitenhoehe();
    // The boxes are laid on top of each other and only the first is left visible. The paging
    // handlers rely on this: they hide the old box before seite_zeigen() shows the next.
    for (int i = 0; i < BILDER; ++i) {
        bild1_[i] = new Seitenbildfeld(i, flaeche);
        bild1_[i]->setObjectName(vorschau_name("bild1", i));
        bild1_[i]->resize(px(seitenbreite_), px(seitenhoehe_));
        if (i == 0)
            bild1_[i]->move(px(600), px(720));
        else {
            bild1_[i]->move(0, px(630));
            bild1_[i]->hide();
        }
        grundlage::statushilfe_anbinden(bild1_[i], QStringLiteral("Druckansicht ..."), QString());
    }
    bild_zoom1_ = new Seitenbildfeld(0, flaeche);
    bild_zoom1_->setObjectName(QStringLiteral("bild_zoom1"));
    // The zoom box starts at the first factor, 30 %, and keeps the size last chosen in
    // massstab_waehlen() when zoom is switched off and on again.
    bild_zoom1_->resize(px(seitenbreite_ * FAKTOREN[0]), px(seitenhoehe_ * FAKTOREN[0]));
    bild_zoom1_->move(0, px(870));
    bild_zoom1_->hide();

    QList<QPushButton*> knoepfe;
    QWidget* leiste =
        knopfleiste_anlegen(flaeche,
                            {QStringLiteral("befehl1"), QStringLiteral("befehl2"), QStringLiteral("befehl3"),
                             QStringLiteral("befehl4"), QStringLiteral("befehl5")},
                            knoepfe);
    // Scrolled pages slide under the bar, so it needs a filled background of its own; otherwise
    // they would show through between the buttons.
    leiste->setAutoFillBackground(true);
    // The cast is unchecked and relies on knopfleiste_anlegen() building the bar with a
    // QHBoxLayout.
    auto* leistenaufbau = static_cast<QHBoxLayout*>(leiste->layout());
    // The positions in knoepfe follow the order of the names passed above, so a name inserted
    // there shifts these indices and the ones used further down.
    befehl3_ = knoepfe[2];
    befehl4_ = knoepfe[3];
    befehl5_ = knoepfe[4];
    befehl5_->hide();
    for (int i = 0; i < BILDER; ++i) {
        option1_[i] = new QRadioButton(leiste);
        option1_[i]->setObjectName(vorschau_name("Option1", i));
        leistenaufbau->addWidget(option1_[i]);
    }
    auto* label1 = new QLabel(QStringLiteral("Seiten-Anzahl"), leiste);
    label1->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(leiste);
    label2_->setObjectName(QStringLiteral("label2"));
    label2_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* label3 = new QLabel(QStringLiteral("aktuelle Seite"), leiste);
    label3->setObjectName(QStringLiteral("Label3"));
    label4_ = new QLabel(leiste);
    label4_->setObjectName(QStringLiteral("label4"));
    label4_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    for (QWidget* w : {static_cast<QWidget*>(label1), static_cast<QWidget*>(label2_), static_cast<QWidget*>(label3),
                       static_cast<QWidget*>(label4_)})
        leistenaufbau->addWidget(w);
    leistenaufbau->addStretch();
    leiste->move(0, 0);
    // The surface has no layout, so the bar must be given its size by hand, and only after all its
    // widgets have been added, because sizeHint() counts them.
    leiste->resize(leiste->sizeHint().width() + 200, px(630));

    panel1_ = new QGroupBox(flaeche);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    auto* panelaufbau = new QVBoxLayout(panel1_);
    for (int i = 0; i < static_cast<int>(FAKTOREN.size()); ++i) {
        auto* o = new QRadioButton(QStringLiteral("%1 %").arg(FAKTOREN[static_cast<size_t>(i)] * 100), panel1_);
        o->setObjectName(vorschau_name("Option2", i));
        panelaufbau->addWidget(o);
        // The button's position is captured as the index into FAKTOREN, which keeps caption and
        // factor in step when the array changes.
        connect(o, &QRadioButton::clicked, this, [this, i] { massstab_waehlen(i); });
    }
    panel1_->adjustSize();
    panel1_->move(px(600), px(630));
    panel1_->hide();

    hscroll1_ = new QScrollBar(Qt::Horizontal, flaeche);
    hscroll1_->setObjectName(QStringLiteral("HScroll1"));
    vscroll1_ = new QScrollBar(Qt::Vertical, flaeche);
    vscroll1_->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar* s : {hscroll1_, vscroll1_}) {
        // The values are percentages of the scroll range; the extra 5 at either end let the page
        // be pushed a little past its edges.
        s->setRange(-5, 105);
        s->setPageStep(10);
        s->setValue(0);
    }
    // This y of 58 pixels is the one that lasts: resizeEvent() reads it back and sets only the x
    // position and the size anew.
    vscroll1_->move(0, px(870));
    connect(hscroll1_, &QScrollBar::valueChanged, this, [this](int v) { waagrecht_rollen(v); });
    connect(vscroll1_, &QScrollBar::valueChanged, this, [this](int v) { senkrecht_rollen(v); });

    // Loading: place, dress, read the print settings; the first box is shown.
    grundlage::fenster_positionieren(this, 0, -1);
    grundlage::knopf_einkleiden(knoepfe[0], QStringLiteral("i_ok"), QStringLiteral("OK"));
    grundlage::knopf_einkleiden(knoepfe[1], QStringLiteral("i_zoom"), QStringLiteral("ZOOM"));
    grundlage::knopf_einkleiden(befehl3_, QStringLiteral("i_pfeill"), QStringLiteral("ZURÜCK"));
    grundlage::knopf_einkleiden(befehl4_, QStringLiteral("i_pfeilr"), QStringLiteral("WEITER"));
    befehl5_->setIcon(grundlage::symbolbild_icon(QStringLiteral("i_nichts")));
    druckeinstellungen_lesen(Abschnittsvorsatz());
    angezeigt_ = 0;
    option1_[0]->setChecked(true);
    // Seitenbild is used as an index from 0, hence the 1 added for display; befehl4_klick() takes
    // the same value as the last page that can be reached.
    label2_->setText(QString::number(Druckzustand.Seitenbild + 1));
    label4_->setText(zahl_text(1));

    connect(knoepfe[0], &QPushButton::clicked, this, &QWidget::close);
    connect(datei_ende, &QAction::triggered, this, &QWidget::close);
    connect(knoepfe[1], &QPushButton::clicked, this, [this] { befehl2_klick(); });
    connect(befehl3_, &QPushButton::clicked, this, [this] { befehl3_klick(); });
    connect(befehl4_, &QPushButton::clicked, this, [this] { befehl4_klick(); });
    connect(befehl5_, &QPushButton::clicked, this, [this] { befehl5_klick(); });
    grundlage::statushilfe_anbinden(knoepfe[0], QStringLiteral("Die Druckansicht wird verlassen ..."), QString());
    grundlage::statushilfe_anbinden(knoepfe[1], QStringLiteral("Es wird gezoomt : auf 30 % bzw. zurück auf 100 % ..."),
                                    QStringLiteral("Zoomen"));
    grundlage::statushilfe_anbinden(befehl3_, QStringLiteral("Es wird ein Blatt zurück geblättert ..."),
                                    QStringLiteral("<-"));
    grundlage::statushilfe_anbinden(befehl4_, QStringLiteral("Es wird ein Blatt weiter geblättert ..."),
                                    QStringLiteral("->"));
    grundlage::statushilfe_anbinden(befehl5_, QStringLiteral("Der Darstellungsfaktor wird geändert ..."),
                                    QStringLiteral("Faktor"));
    grundlage::statuszeile_leeren_anbinden(leiste);
    grundlage::statuszeile_leeren_anbinden(panel1_);
    grundlage::statuszeile_leeren_anbinden(flaeche);
    // Widgets created later lie above earlier ones, so the bar is lifted last, over the panel and
    // the scroll bars as well.
    leiste->raise();

    // The boxes keep their drawing: repaint when the run has drawn more.
    auto* wache = new QTimer(this);
    // Five times a second the store's state is compared with the one last painted. Without a
    // change nothing is repainted, so an idle preview costs only the comparison.
    connect(wache, &QTimer::timeout, this, [this] {
        if (vorschauseiten().stand() != stand_) neu_zeichnen();
    });
    wache->start(200);
    resize(px(seitenbreite_) + 80, 700);
}

void Form79::panel_setzen(const QString& text) { panel1_->setTitle(text); }

// The state is noted before the repaint is requested. If the run draws more afterwards, the next
// timer tick sees a difference and asks for another repaint.
void Form79::neu_zeichnen() {
    stand_ = vorschauseiten().stand();
    rollobjekt()->update();
}

QWidget* Form79::rollobjekt() const {
    return zoom_ ? static_cast<QWidget*>(bild_zoom1_) : static_cast<QWidget*>(kasten(angezeigt_));
}

// Pages 0 to 9 have a box each, and every page from 10 on shares the last one: page 3 gives
// bild1_[3], page 14 gives bild1_[10]. The clamp also keeps the array access in range.
Seitenbildfeld* Form79::kasten(int seite) const {
    return bild1_[static_cast<size_t>(std::clamp(seite, 0, BILDER - 1))];
}

// Expects angezeigt_ to be set already and the previous box to be hidden. The index must be handed
// over each time because the shared last box still holds the page it showed before.
void Form79::seite_zeigen() {
    label2_->setText(QString::number(Druckzustand.Seitenzaehler + 1));
    kasten(angezeigt_)->index_setzen(angezeigt_);
    kasten(angezeigt_)->show();
    option1_[static_cast<size_t>(std::clamp(angezeigt_, 0, BILDER - 1))]->setChecked(true);
    label4_->setText(zahl_text(angezeigt_ + 1));
    // If the bar was not at 0, this calls senkrecht_rollen() at once, which moves the box now
    // shown; angezeigt_ must therefore be changed before this point.
    vscroll1_->setValue(0);
    neu_zeichnen();
}

// The zoom_ test is needed although the button is hidden in zoom view, because F4 calls this
// handler directly. From page 10 to page 11 the same box is hidden, given its new index and shown
// again.
void Form79::befehl4_klick() {
    if (zoom_ || angezeigt_ >= Druckzustand.Seitenbild) return;
    kasten(angezeigt_)->hide();
    ++angezeigt_;
    seite_zeigen();
}

// Counterpart of befehl4_klick(), stopping at page 0; F3 reaches it in zoom view too, hence the
// same test.
void Form79::befehl3_klick() {
    if (zoom_ || angezeigt_ <= 0) return;
    kasten(angezeigt_)->hide();
    --angezeigt_;
    seite_zeigen();
}

void Form79::befehl2_klick() {
    if (!zoom_) {
        befehl3_->hide();
        befehl4_->hide();
        befehl5_->show();
        // All boxes are hidden, not just the current one, so nothing of the full-size view is left
        // behind the smaller zoom box.
        for (auto* b : bild1_) b->hide();
        bild_zoom1_->hide();
        warten_beginnen();
        bild_zoom1_->index_setzen(angezeigt_);
        bild_zoom1_->show();
        bild_zoom1_->raise();
        // From here on rollobjekt() returns the zoom box, so the scroll bars and the timer act on
        // it. Any value other than 0 counts as zoomed.
        zoom_ = -1;
        warten_beenden();
    } else {
        bild_zoom1_->hide();
        // Paging is blocked while zoomed, so angezeigt_ still names the page that was left and its
        // box needs no new index.
        kasten(angezeigt_)->show();
        befehl3_->show();
        befehl4_->show();
        befehl5_->hide();
        zoom_ = 0;
    }
}

// The zoom box was raised when zoom began, so the panel has to be raised above it or it could open
// hidden behind the page.
void Form79::befehl5_klick() {
    panel1_->show();
    panel1_->raise();
}

// An index outside FAKTOREN is ignored and leaves the panel open. Index 1 with a page 11906 twips
// wide gives px(5953), a box of 397 pixels; the resize changes the factor that paintEvent works
// out.
void Form79::massstab_waehlen(int index) {
    if (index < 0 || index >= static_cast<int>(FAKTOREN.size())) return;
    panel1_->hide();
    const double f = FAKTOREN[static_cast<size_t>(index)];
    bild_zoom1_->resize(px(f * seitenbreite_), px(f * seitenhoehe_));
}

// At 0 the left edge lies at x = 0, at 100 the right edge meets the end of the visible part, which
// is the surface less 380 twips. With a surface of 874 pixels and a box of 1587, bereich is 23805
// - 12730 = 11075 twips, so 50 gives x = -369. A page narrower than the visible part makes bereich
// negative and moves right instead.
void Form79::waagrecht_rollen(int wert) {
    QWidget* objekt = rollobjekt();
    const double sichtbar = std::floor(twips(objekt->parentWidget()->width()) - 380);
    const double bereich = twips(objekt->width()) - sichtbar;
    objekt->move(px(-bereich * wert / 100), objekt->y());
}

// Works like waagrecht_rollen(), but starts 870 twips down, below the tool bar. With a surface of
// 700 pixels and a box of 1123, sichtbar is 8980 and bereich 7865 twips: 0 gives y = 58, 100 gives
// y = -466.
void Form79::senkrecht_rollen(int wert) {
    QWidget* objekt = rollobjekt();
    const double sichtbar = std::floor(twips(objekt->parentWidget()->height()) - 380 - 870 - 270);
    const double bereich = twips(objekt->height()) - sichtbar;
    objekt->move(objekt->x(), px(870 - bereich * wert / 100));
}

void Form79::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    if (isMinimized()) return;
    QWidget* flaeche = bild_zoom1_->parentWidget();
    const double w = twips(flaeche->width()), h = twips(flaeche->height());
    // Centres the zoom box horizontally and keeps its scrolled height; x becomes negative when the
    // box is wider than the surface.
    bild_zoom1_->move(px((w - twips(bild_zoom1_->width())) / 2), bild_zoom1_->y());
    // The bars are placed from the surface's new size, and the lower bound of 1 keeps their length
    // positive in a very small window.
    hscroll1_->setGeometry(0, px(h - 870 + 220), std::max(1, px(w - 380)), hscroll1_->sizeHint().height());
    vscroll1_->setGeometry(px(w - 380), vscroll1_->y(), vscroll1_->sizeHint().width(),
                           std::max(1, px(h - 380 - 870 - 270 + 240)));
}

void Form79::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F2: befehl2_klick(); return;
    case Qt::Key_F3: befehl3_klick(); return;
    case Qt::Key_F4: befehl4_klick(); return;
    default: QWidget::keyPressEvent(ereignis);
    }
}

// The OK button, the menu entry and Escape all go through close(), so this is the one place where
// the preview is unloaded.
void Form79::closeEvent(QCloseEvent* ereignis) {
    ereignis->accept();
    druck_vorschau_entladen();
}

}  // namespace druck
