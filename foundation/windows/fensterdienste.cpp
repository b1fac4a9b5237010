#include "foundation/windows/fensterdienste.h"

#include "foundation/fenstergeometrie.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/zahlbox.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/datenbank.h"
#include "platform/laufzeit.h"
#include "platform/windows/meldungsfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>

namespace grundlage {

namespace {

// The stored place of a window without a size of its own yet, put there as it is first shown.
const char* const GESPEICHERTER_PLATZ = "zelvo_gespeicherter_platz";

QWidget* hauptfenster_suchen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("MDIForm1")) return w;
    return nullptr;
}

namespace {

// Where a window placed at lage keeps the main window's status line in sight, as the old
// frame kept its windows above it: moved up to end above the status line, or, when it is
// taller than the room there, beside the main window where the screen has the room.
QPoint statuszeile_freihalten(const QWidget* fenster, QPoint lage) {
    const QWidget* haupt = hauptfenster_suchen();
    if (!haupt || !haupt->isVisible() || haupt == fenster) return lage;
    const auto* leiste = haupt->findChild<QStatusBar*>();
    if (!leiste || !leiste->isVisible()) return lage;
    const QRect rahmen = haupt->frameGeometry();
    const int leiste_oben = leiste->mapToGlobal(QPoint(0, 0)).y();
    const int rand = fenster->frameGeometry().height() - fenster->height();  // title bar, 0 before it is shown
    const int hoehe = std::max(fenster->height(), fenster->sizeHint().height()) + std::max(rand, 0);
    const int breite = std::max(fenster->width(), fenster->sizeHint().width());
    const bool ueber_haupt = lage.x() < rahmen.right() && lage.x() + breite > rahmen.left();
    if (!ueber_haupt || lage.y() + hoehe <= leiste_oben) return lage;
    const int oben = haupt->mapToGlobal(QPoint(0, 0)).y();
    if (leiste_oben - hoehe >= oben) return QPoint(lage.x(), leiste_oben - hoehe);
    const QScreen* schirm = haupt->screen();
    const QRect flaeche = schirm ? schirm->availableGeometry() : QRect();
    if (flaeche.right() - rahmen.right() >= breite)
        return QPoint(rahmen.right() + 1, std::max(lage.y(), flaeche.top()));
    return QPoint(lage.x(), std::max(oben, flaeche.top()));
}

}  // namespace

class Statushilfe : public QObject {
public:
    Statushilfe(QObject* eltern, QString status, QString hilfe)
        : QObject(eltern), status_(std::move(status)), hilfe_(std::move(hilfe)) {}
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::MouseMove || !ziel->isWidgetType()) return false;
        // A move over a control inside the widget (a button of a tool strip) that the control
        // passes on is the control's: its own help, set as the move reached it, stays.
        auto* element = static_cast<QWidget*>(ziel);
        const QPoint ort = static_cast<QMouseEvent*>(ereignis)->position().toPoint();
        for (QWidget* w = element->childAt(ort); w && w != element; w = w->parentWidget())
            if (hat_statushilfe(w)) return false;
        statuszeile_setzen(status_, hilfe_);
        return false;
    }
    static bool hat_statushilfe(const QWidget* w) {
        for (const QObject* kind : w->children())
            if (dynamic_cast<const Statushilfe*>(kind)) return true;
        return false;
    }

private:
    QString status_;
    QString hilfe_;
};

class Eingabetastenfilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress) return false;
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() != Qt::Key_Return && taste->key() != Qt::Key_Enter) return false;
        int16_t code = 13;
        return eingabetaste_filtern(code) == 0;
    }
};

class Feldschrittfilter : public QObject {
public:
    Feldschrittfilter(QObject* feld, const Feldschritt& schritt, bool beim_loslassen)
        : QObject(feld), schritt_(schritt), art_(beim_loslassen ? QEvent::KeyRelease : QEvent::KeyPress) {}
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress && ereignis->type() != QEvent::KeyRelease) return false;
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        const bool eingabe = taste == Qt::Key_Return || taste == Qt::Key_Enter;
        QWidget* ziel = eingabe                 ? schritt_.weiter
                        : taste == Qt::Key_Down ? schritt_.runter
                        : taste == Qt::Key_Up   ? schritt_.zurueck
                                                : nullptr;
        if (!ziel) return false;
        // The other half of the key stroke is the move's too.
        if (ereignis->type() != art_) return true;
        auto* knopf = qobject_cast<QAbstractButton*>(ziel);
        if (eingabe && schritt_.druecken && knopf)
            knopf->click();
        else
            ziel->setFocus();
        return true;
    }

private:
    Feldschritt schritt_;
    QEvent::Type art_;
};

}  // namespace

QPoint fensterlage_ohne_statuszeile(const QWidget* fenster, QPoint lage) {
    return fenster ? statuszeile_freihalten(fenster, lage) : lage;
}

namespace {

// The size the window will have: its own once it was shown or sized, else what its layout
// asks for.
QSize erwartete_groesse(const QWidget* fenster) {
    if (fenster->isVisible() || fenster->testAttribute(Qt::WA_Resized)) return fenster->frameGeometry().size();
    return fenster->sizeHint().expandedTo(fenster->minimumSize()).expandedTo(fenster->minimumSizeHint());
}

QRect verfuegbare_flaeche(const QWidget* fenster, const QRect& bezug) {
    const QScreen* schirm = bezug.isValid() ? QGuiApplication::screenAt(bezug.center()) : nullptr;
    if (!schirm) schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    return schirm ? schirm->availableGeometry() : QRect();
}

// The place moved onto the screen, room left for a title bar above the window.
QPoint im_bildschirm_halten(const QWidget* fenster, QPoint lage, const QSize& groesse, const QRect& flaeche) {
    if (!flaeche.isValid()) return lage;
    const int titel = fenster->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenster);
    const int x = std::clamp(lage.x(), flaeche.left(), std::max(flaeche.left(), flaeche.right() + 1 - groesse.width()));
    const int y = std::clamp(lage.y(), flaeche.top() + titel,
                             std::max(flaeche.top() + titel, flaeche.bottom() + 1 - groesse.height()));
    return QPoint(x, y);
}

// The top left corner of a window of the size centred over the rectangle.
QPoint mittig_ueber(const QSize& groesse, const QRect& ueber) {
    QRect platz(QPoint(0, 0), groesse);
    platz.moveCenter(ueber.center());
    return platz.topLeft();
}

// Places the window once, with the size it has now: over the window it belongs to, centred
// (mode 0 and 1); in any other mode where the window stands, moved as the keep flag says.
void positionieren(QWidget* fenster, int modus, int halten) {
    const QSize groesse = erwartete_groesse(fenster);
    const QRect bezug = bezugsrahmen(fenster);
    const QRect flaeche = verfuegbare_flaeche(fenster, bezug);
    QPoint ziel;
    if (modus == 0 || modus == 1) {
        // The window the dialog belongs to stands for the screen (mode 1) and for the main
        // window (mode 0): the dialog opens centred over it; without such a window, over the
        // screen, its middle as the program found it at its start.
        QRect ueber = bezug.isValid() ? bezug : flaeche;
        if (!bezug.isValid() && Bildschirmmitte > 0)
            ueber.moveLeft(pixel_aus_twips(Bildschirmmitte) - ueber.width() / 2);
        ziel = mittig_ueber(groesse, ueber);
    } else {
        Fensterlage lage;
        lage.Top = twips_aus_pixel(fenster->y());
        lage.Left = twips_aus_pixel(fenster->x());
        lage.Width = twips_aus_pixel(groesse.width());
        fensterlage_berechnen(lage, modus, halten, twips_aus_pixel(flaeche.width()));
        ziel = QPoint(pixel_aus_twips(lage.Left), pixel_aus_twips(lage.Top));
    }
    ziel = statuszeile_freihalten(fenster, ziel);
    fenster->move(im_bildschirm_halten(fenster, ziel, groesse, flaeche));
}

// The placing of a window not shown yet, made again when it is first shown, with the size
// it then has, unless it was put elsewhere meanwhile. The application's filter of the
// windows' size makes it before it fits the window into the screen (platzierung_nachholen);
// without that filter the window's own show does.
class Platzierung : public QObject {
public:
    Platzierung(QWidget* fenster, int modus, int halten)
        : QObject(fenster), modus_(modus), halten_(halten), gesetzt_(fenster->pos()) {
        fenster->installEventFilter(this);
    }
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show && ziel == parent()) ausfuehren();
        return false;
    }
    // The placing made (when the window stands where it was placed), or dropped.
    void ausfuehren(bool platzieren = true) {
        if (erledigt_) return;
        erledigt_ = true;
        auto* fenster = static_cast<QWidget*>(parent());
        fenster->removeEventFilter(this);
        deleteLater();
        if (platzieren && fenster->pos() == gesetzt_) positionieren(fenster, modus_, halten_);
    }
    // The placings of the window still waiting for its show.
    static QList<Platzierung*> wartende(const QWidget* fenster) {
        QList<Platzierung*> liste;
        for (QObject* kind : fenster->children())
            if (auto* p = dynamic_cast<Platzierung*>(kind); p && !p->erledigt_) liste << p;
        return liste;
    }

private:
    int modus_;
    int halten_;
    QPoint gesetzt_;
    bool erledigt_ = false;
};

// Runs the action once, when the window is shown the first time (after the application's
// filters gave it its size).
class Erstes_zeigen : public QObject {
public:
    Erstes_zeigen(QWidget* fenster, std::function<void(QWidget*)> aktion)
        : QObject(fenster), aktion_(std::move(aktion)) {}
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::Show || ziel != parent()) return false;
        auto aktion = std::move(aktion_);
        deleteLater();
        parent()->removeEventFilter(this);
        aktion(static_cast<QWidget*>(ziel));
        return false;
    }

private:
    std::function<void(QWidget*)> aktion_;
};

}  // namespace

QRect bezugsrahmen(const QWidget* fenster) {
    if (!fenster) return {};
    if (const QWidget* eltern = fenster->parentWidget()) {
        const QWidget* w = eltern->window();
        if (w != fenster && w->isVisible() && !w->isMinimized()) {
            // The inner window of a main window's work area that holds the parent, else the
            // parent's own window: a dialog given the main window belongs to it, whichever
            // inner window is active.
            for (const QWidget* e = eltern; e && e != w; e = e->parentWidget())
                if (const auto* innen = qobject_cast<const QMdiSubWindow*>(e))
                    if (innen->isVisible() && !innen->isMinimized() && !innen->isMaximized())
                        return QRect(innen->mapToGlobal(QPoint(0, 0)), innen->size());
            return w->frameGeometry();
        }
    }
    return plattform::meldungsrahmen(plattform::meldungsbezug(fenster));
}

void beim_ersten_zeigen(QWidget* fenster, std::function<void(QWidget*)> aktion) {
    if (fenster) fenster->installEventFilter(new Erstes_zeigen(fenster, std::move(aktion)));
}

void fenster_positionieren(QWidget* fenster, int modus, int halten) {
    if (!fenster) return;
    // A placing asked for before replaces the one still waiting for the window's show.
    for (Platzierung* vorher : Platzierung::wartende(fenster)) vorher->ausfuehren(false);
    positionieren(fenster, modus, halten);
    if (!fenster->isVisible()) new Platzierung(fenster, modus, halten);
}

bool platzierung_nachholen(QWidget* fenster) {
    if (!fenster) return false;
    const QVariant platz = fenster->property(GESPEICHERTER_PLATZ);
    if (platz.isValid()) {
        fenster->setProperty(GESPEICHERTER_PLATZ, QVariant());
        if (fenster->pos() == platz.toPoint()) fenster->setGeometry(QRect(platz.toPoint(), fenster->size()));
        return true;
    }
    const QList<Platzierung*> wartend = Platzierung::wartende(fenster);
    for (Platzierung* p : wartend) p->ausfuehren();
    return !wartend.isEmpty();
}

void fenster_ueber_bezug_zentrieren(QWidget* fenster) {
    if (!fenster) return;
    const QSize groesse = erwartete_groesse(fenster);
    const QRect bezug = bezugsrahmen(fenster);
    const QRect flaeche = verfuegbare_flaeche(fenster, bezug);
    fenster->move(
        im_bildschirm_halten(fenster, mittig_ueber(groesse, bezug.isValid() ? bezug : flaeche), groesse, flaeche));
}

void neben_fenster_stellen(QWidget* fenster, const QWidget* anderes) {
    if (!fenster || !anderes || !anderes->isVisible()) return;
    const QRect neben = anderes->frameGeometry();
    const QSize groesse = erwartete_groesse(fenster);
    const QRect flaeche = verfuegbare_flaeche(fenster, neben);
    constexpr int ABSTAND = 8;
    QPoint ziel = mittig_ueber(groesse, neben);
    if (neben.bottom() + ABSTAND + groesse.height() <= flaeche.bottom())
        ziel.setY(neben.bottom() + 1 + ABSTAND);
    else if (neben.top() - ABSTAND - groesse.height() >= flaeche.top())
        ziel.setY(neben.top() - ABSTAND - groesse.height());
    else
        return;
    fenster->move(im_bildschirm_halten(fenster, ziel, groesse, flaeche));
}

void fenster_nach_vorn(QWidget* fenster) {
    if (!fenster) return;
    if (fenster->isMinimized()) fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
    fenster->show();
    if (auto* innen = qobject_cast<QMdiSubWindow*>(fenster->parentWidget())) {
        if (innen->isMinimized()) innen->showNormal();
        innen->show();
        if (QMdiArea* bereich = innen->mdiArea()) bereich->setActiveSubWindow(innen);
    }
    QWidget* rahmen = fenster->window();
    rahmen->raise();
    rahmen->activateWindow();
    if (fenster->isAncestorOf(QApplication::focusWidget())) return;
    QWidget* ziel = fenster->focusWidget();
    if (!ziel || !ziel->isVisible() || !ziel->isEnabled()) {
        ziel = fenster;
        for (QWidget* w = fenster->nextInFocusChain(); w && w != fenster; w = w->nextInFocusChain())
            if (fenster->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                ziel = w;
                break;
            }
    }
    ziel->setFocus(Qt::ActiveWindowFocusReason);
}

void fenster_obenhalten(QWidget* fenster) {
    if (!fenster) return;
    const bool sichtbar = fenster->isVisible();
    fenster->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (sichtbar) fenster->show();
}

namespace {

QMdiArea* hauptfensterbereich() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("MDIForm1"))
            if (auto* bereich = w->findChild<QMdiArea*>()) return bereich;
    return nullptr;
}

}  // namespace

void fenster_schliessen(const QStringList& namen) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (namen.contains(w->objectName()) && w->isVisible()) w->close();
    if (QMdiArea* bereich = hauptfensterbereich())
        for (QMdiSubWindow* s : bereich->subWindowList())
            if (s->widget() && namen.contains(s->widget()->objectName())) s->close();
}

void alle_fenster_schliessen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() != QLatin1String("MDIForm1") && w->isVisible()) w->close();
    if (QMdiArea* bereich = hauptfensterbereich()) bereich->closeAllSubWindows();
}

int bildschirmmitte_ermitteln() {
    const QScreen* schirm = QGuiApplication::primaryScreen();
    if (!schirm) return 0;
    return twips_aus_pixel(schirm->geometry().width()) / 2;
}

QPoint fensterplatz(const QWidget* fenster) {
    if (!fenster) return {};
    return (fenster->isMaximized() || fenster->isMinimized() ? fenster->normalGeometry() : fenster->geometry())
        .topLeft();
}

void fensterplatz_setzen(QWidget* fenster, QPoint platz) {
    if (!fenster) return;
    // A place given by move() before the first show is the frame's on one desktop and, once
    // the window is fitted into the screen, the window's own on another: its own area is set.
    // A window without a size of its own yet gets it as it is first shown (with the size it
    // then has, platzierung_nachholen).
    if (!fenster->isWindow()) {
        fenster->move(platz);
    } else if (fenster->isVisible() || fenster->testAttribute(Qt::WA_Resized)) {
        fenster->setGeometry(QRect(platz, fenster->size()));
    } else {
        fenster->move(platz);
        fenster->setProperty(GESPEICHERTER_PLATZ, platz);
    }
}

void fenstergeometrie_anwenden(QWidget* fenster, const QString& fenstername) {
    if (!fenster) return;
    Fenstergeometrie g;
    g.Top = twips_aus_pixel(fenster->y());
    g.Left = twips_aus_pixel(fenster->x());
    g.Width = twips_aus_pixel(fenster->width());
    g.Height = twips_aus_pixel(fenster->height());
    g.WindowState = fenster->isMaximized() ? 2 : fenster->isMinimized() ? 1 : 0;
    fenstergeometrie_lesen(fenstername, g);
    fenster->setGeometry(pixel_aus_twips(g.Left), pixel_aus_twips(g.Top), qMax(1, pixel_aus_twips(g.Width)),
                         qMax(1, pixel_aus_twips(g.Height)));
    if (g.WindowState == 2)
        fenster->setWindowState(fenster->windowState() | Qt::WindowMaximized);
    else if (g.WindowState == 1)
        fenster->setWindowState(fenster->windowState() | Qt::WindowMinimized);
}

bool fenstergeometrie_sichern(const QWidget* fenster, const QString& fenstername) {
    if (!fenster) return false;
    Fenstergeometrie g;
    // A maximised or minimised window keeps the geometry it returns to.
    const QRect normal =
        fenster->isMaximized() || fenster->isMinimized() ? fenster->normalGeometry() : fenster->geometry();
    g.Top = twips_aus_pixel(normal.y());
    g.Left = twips_aus_pixel(normal.x());
    g.Width = twips_aus_pixel(normal.width());
    g.Height = twips_aus_pixel(normal.height());
    g.WindowState = fenster->isMaximized() ? 2 : fenster->isMinimized() ? 1 : 0;
    return fenstergeometrie_schreiben(fenstername, g);
}

void fensterlage_anwenden(QWidget* fenster, const QString& name) {
    const QString ini = QStringLiteral("ZELVO_K.INI");
    const QString abschnitt = QStringLiteral("Fenster");
    const int top = int(ini_ganzzahl_lesen(abschnitt, name + QStringLiteral("_Top"), 1040, ini));
    const int left =
        int(ini_zahl_lesen(abschnitt, name + QStringLiteral("_Left"),
                           zahl_text(bildschirmmitte_ermitteln() - twips_aus_pixel(fenster->width()) / 2), ini));
    const int zustand = int(ini_ganzzahl_lesen(abschnitt, name + QStringLiteral("_WindowState"), 0, ini));
    fensterplatz_setzen(fenster, QPoint(pixel_aus_twips(left), pixel_aus_twips(top)));
    if (zustand == 2) fenster->setWindowState(fenster->windowState() | Qt::WindowMaximized);
    if (zustand == 1) fenster->setWindowState(fenster->windowState() | Qt::WindowMinimized);
}

void fensterlage_sichern(const QWidget* fenster, const QString& name) {
    const QString ini = QStringLiteral("ZELVO_K.INI");
    const QString abschnitt = QStringLiteral("Fenster");
    const QPoint lage = fensterplatz(fenster);
    ini_schreiben(abschnitt, name + QStringLiteral("_Top"), zahl_text(twips_aus_pixel(lage.y())), ini);
    ini_schreiben(abschnitt, name + QStringLiteral("_Left"), zahl_text(twips_aus_pixel(lage.x())), ini);
    ini_schreiben(abschnitt, name + QStringLiteral("_WindowState"),
                  zahl_text(fenster->isMaximized()   ? 2
                            : fenster->isMinimized() ? 1
                                                     : 0),
                  ini);
}

namespace {

// Every image of the picture file (an icon file holds several sizes); none when it cannot be read.
QList<QImage> symbolbilder(const QString& bildname) {
    QByteArray inhalt;
    if (!datei_lesen(symbolbild_suchen(bildname), inhalt)) return {};
    QBuffer puffer(&inhalt);
    QImageReader leser(&puffer);
    QList<QImage> bilder;
    do {
        const QImage bild = leser.read();
        if (bild.isNull()) break;
        bilder << bild;
    } while (leser.jumpToNextImage());
    return bilder;
}

}  // namespace

QPixmap symbolbild_laden(const QString& bildname) {
    const QList<QImage> bilder = symbolbilder(bildname);
    return bilder.isEmpty() ? QPixmap() : QPixmap::fromImage(bilder.first());
}

QIcon symbolbild_icon(const QString& bildname) {
    QIcon icon;
    for (const QImage& bild : symbolbilder(bildname)) icon.addPixmap(QPixmap::fromImage(bild));
    return icon;
}

void knopf_einkleiden(QAbstractButton* knopf, const QString& bildname, const QString& text) {
    if (!knopf) return;
    if (Menue_Icons_Anzeigen != 0) knopf->setIcon(symbolbild_icon(bildname));
    if (Menue_Texte_Anzeigen != 0) knopf->setText(text);
}

void knopfplatz_halten(QWidget* knopf) {
    if (!knopf) return;
    QSizePolicy platz = knopf->sizePolicy();
    platz.setRetainSizeWhenHidden(true);
    knopf->setSizePolicy(platz);
}

void an_einem_platz(const QList<QWidget*>& elemente) {
    if (elemente.isEmpty() || !elemente.front()->parentWidget()) return;
    QWidget* eltern = elemente.front()->parentWidget();
    auto* reihe = qobject_cast<QBoxLayout*>(eltern->layout());
    const int stelle = reihe ? reihe->indexOf(elemente.front()) : -1;
    if (stelle < 0) return;
    const int streckung = reihe->stretch(stelle);
    // One cell that holds them all, one over the other, as large as the largest.
    auto* platz = new QWidget(eltern);
    auto* zelle = new QGridLayout(platz);
    zelle->setContentsMargins(0, 0, 0, 0);
    for (QWidget* e : elemente) {
        reihe->removeWidget(e);
        knopfplatz_halten(e);
        zelle->addWidget(e, 0, 0);
    }
    reihe->insertWidget(stelle, platz, streckung);
}

void statushilfe_anbinden(QWidget* element, const QString& statustext, const QString& hilfetext) {
    if (!element) return;
    element->setMouseTracking(true);
    element->installEventFilter(new Statushilfe(element, statustext, hilfetext));
}

void statuszeile_leeren_anbinden(QWidget* element) { statushilfe_anbinden(element, QString(), QString()); }

void statushilfe_ersetzen(QWidget* element, const QString& statustext, const QString& hilfetext) {
    if (!element) return;
    for (QObject* kind : element->children())
        if (dynamic_cast<Statushilfe*>(kind)) delete kind;
    statushilfe_anbinden(element, statustext, hilfetext);
}

void eingabetaste_anbinden(QWidget* textfeld) {
    if (textfeld) textfeld->installEventFilter(new Eingabetastenfilter(textfeld));
}

QLineEdit* eingabefeld(QWidget* eltern, const QString& name, int laenge) {
    auto* f = new QLineEdit(eltern);
    f->setObjectName(name);
    if (laenge > 0) f->setMaxLength(laenge);
    laengenhinweis_anbinden(f);
    eingabetaste_anbinden(f);
    return f;
}

QComboBox* eingabebox(QWidget* eltern, const QString& name) {
    auto* k = new QComboBox(eltern);
    k->setObjectName(name);
    k->setEditable(true);
    k->setInsertPolicy(QComboBox::NoInsert);
    k->setCompleter(nullptr);
    return k;
}

void feldschritt_anbinden(QWidget* feld, const Feldschritt& schritt, bool beim_loslassen) {
    if (feld) feld->installEventFilter(new Feldschrittfilter(feld, schritt, beim_loslassen));
}

namespace {

constexpr int OHNE_GRENZE = 32767;  // a line box's limit when none was set

// Keeps one kind of note of one box (a holder named after the note, art + "halter") and lays
// it under the box (above it at the window's bottom edge) while the box moves or changes its
// size; the note goes with the box.
class Hinweishalter : public QObject {
public:
    Hinweishalter(QWidget* box, const QString& art) : QObject(box), box_(box), art_(art) {
        setObjectName(art + QStringLiteral("halter"));
        box->installEventFilter(this);
    }
    ~Hinweishalter() override { delete notiz_.data(); }
    QLabel* notiz() const { return notiz_.data(); }
    void zeigen(const QString& text) {
        QWidget* fenster = box_->window();
        if (!notiz_ || notiz_->parentWidget() != fenster) {
            delete notiz_.data();
            notiz_ = new QLabel(fenster);
            notiz_->setObjectName(art_);
            notiz_->setAttribute(Qt::WA_TransparentForMouseEvents);
            notiz_->setAutoFillBackground(true);
            notiz_->setFrameShape(QFrame::Box);
            QPalette p = notiz_->palette();
            p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
            p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
            notiz_->setPalette(p);
            notiz_->setMargin(2);
        }
        notiz_->setText(text);
        notiz_->adjustSize();
        legen();
        notiz_->show();
        notiz_->raise();
    }
    void verbergen() {
        if (notiz_) notiz_->hide();
    }
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (!notiz_ || notiz_->isHidden()) return false;
        if (ereignis->type() == QEvent::Hide)
            notiz_->hide();
        else if (ereignis->type() == QEvent::Move || ereignis->type() == QEvent::Resize)
            legen();
        return false;
    }

private:
    void legen() {
        QWidget* fenster = notiz_->parentWidget();
        const QPoint oben = box_->mapTo(fenster, QPoint(0, 0));
        QPoint p(oben.x(), oben.y() + box_->height());
        if (p.y() + notiz_->height() > fenster->height()) p.setY(std::max(0, oben.y() - notiz_->height()));
        p.setX(std::clamp(p.x(), 0, std::max(0, fenster->width() - notiz_->width())));
        notiz_->move(p);
    }
    QWidget* box_;
    QString art_;
    QPointer<QLabel> notiz_;
};

Hinweishalter* hinweishalter(const QWidget* box, const QString& art) {
    return box ? box->findChild<Hinweishalter*>(art + QStringLiteral("halter"), Qt::FindDirectChildrenOnly) : nullptr;
}

const QString LAENGENHINWEIS = QStringLiteral("Laengenhinweis");

// Every line box with a limit of its own: a key or a paste past it shows the note, a text
// shorter than the limit takes it away. One filter on the application binds each box the
// first time it is polished, focused or typed into.
class Laengenwaechter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        const QEvent::Type art = ereignis->type();
        if (art != QEvent::Polish && art != QEvent::FocusIn && art != QEvent::KeyPress && art != QEvent::Show &&
            art != QEvent::ContextMenu && art != QEvent::MouseButtonPress)
            return false;
        if (auto* box = qobject_cast<QLineEdit*>(ziel)) laengenhinweis_anbinden(box);
        return false;
    }
};

void laengenwaechter_einrichten() {
    static QPointer<Laengenwaechter> waechter;
    if (waechter || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    waechter = new Laengenwaechter(qApp);
    qApp->installEventFilter(waechter);
}

}  // namespace

// From the program's start on, so that no box is left out.
Q_COREAPP_STARTUP_FUNCTION(laengenwaechter_einrichten)

void laengenhinweis_anbinden(QLineEdit* box) {
    if (!box || box->property("zelvo_laenge_bewacht").toBool()) return;
    box->setProperty("zelvo_laenge_bewacht", true);
    QObject::connect(box, &QLineEdit::inputRejected, box, [box] {
        // Rejected for its length, not by a validator.
        if (box->maxLength() < OHNE_GRENZE && box->text().size() >= box->maxLength())
            laengenhinweis_zeigen(box, box->maxLength());
    });
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        if (text.size() < box->maxLength()) laengenhinweis_verbergen(box);
    });
}

void laengenhinweis_zeigen(QWidget* box, int laenge) {
    if (!box) return;
    QApplication::beep();
    statuszeile_setzen(
        QStringLiteral("Hier sind höchstens %1 Zeichen möglich: der Rest wird nicht übernommen ...").arg(laenge),
        QString());
    boxhinweis_zeigen(box, LAENGENHINWEIS,
                      QStringLiteral("Höchstens %1 Zeichen: der Rest wird nicht übernommen").arg(laenge));
}

void laengenhinweis_verbergen(QWidget* box) { boxhinweis_verbergen(box, LAENGENHINWEIS); }

QLabel* laengenhinweis(const QWidget* box) { return boxhinweis(box, LAENGENHINWEIS); }

void boxhinweis_zeigen(QWidget* box, const QString& art, const QString& text) {
    if (!box) return;
    Hinweishalter* halter = hinweishalter(box, art);
    if (!halter) halter = new Hinweishalter(box, art);
    halter->zeigen(text);
}

void boxhinweis_verbergen(QWidget* box, const QString& art) {
    if (Hinweishalter* halter = hinweishalter(box, art)) halter->verbergen();
}

QLabel* boxhinweis(const QWidget* box, const QString& art) {
    const Hinweishalter* halter = hinweishalter(box, art);
    QLabel* notiz = halter ? halter->notiz() : nullptr;
    return notiz && !notiz->isHidden() ? notiz : nullptr;
}

void begrenzt_setzen(QLineEdit* box, const QString& text) {
    laengenhinweis_anbinden(box);
    box->setText(text);
    if (text.size() > box->maxLength())
        laengenhinweis_zeigen(box, box->maxLength());
    else
        laengenhinweis_verbergen(box);
}

namespace {

const QString ZEICHENSATZHINWEIS = QStringLiteral("Zeichensatzhinweis");

// The first character of the text that code page 1252 has no byte for: where it stands and how
// many units it takes (a character beyond the basic plane two); none: -1.
std::pair<qsizetype, qsizetype> fremdes_zeichen(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('?') || zeichen_nach_ansi(c) != '?') continue;
        return {i, c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1};
    }
    return {-1, 0};
}

QString zeichensatztext(const QLineEdit* box, qsizetype stelle, qsizetype laenge) {
    return QStringLiteral("Das Zeichen \"") + box->text().mid(stelle, laenge) + QStringLiteral("\" nimmt ") +
           box->property("zelvo_zeichensatz_datei").toString() +
           QStringLiteral(" nicht auf (dort stünde \"?\"): bitte ersetzen");
}

}  // namespace

void zeichensatz_anbinden(QLineEdit* box, const QString& datei) {
    if (!box || box->property("zelvo_zeichensatz_datei").isValid()) return;
    box->setProperty("zelvo_zeichensatz_datei", datei);
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        const auto [stelle, laenge] = fremdes_zeichen(text);
        if (stelle < 0)
            boxhinweis_verbergen(box, ZEICHENSATZHINWEIS);
        else
            boxhinweis_zeigen(box, ZEICHENSATZHINWEIS, zeichensatztext(box, stelle, laenge));
    });
}

bool zeichensatz_pruefen(const std::vector<QLineEdit*>& boxen) {
    for (QLineEdit* box : boxen) {
        const auto [stelle, laenge] = box ? fremdes_zeichen(box->text()) : std::pair<qsizetype, qsizetype>{-1, 0};
        if (stelle < 0) continue;
        QApplication::beep();
        const QString text = zeichensatztext(box, stelle, laenge);
        statuszeile_setzen(text + QStringLiteral(", vorher wird nichts gespeichert ..."), QString());
        boxhinweis_zeigen(box, ZEICHENSATZHINWEIS, text);
        box->setFocus();
        box->setSelection(int(stelle), int(laenge));
        return false;
    }
    return true;
}

void eingabelaengen_setzen(QWidget* fenster, const Tabellendefinition& tabelle,
                           const std::vector<std::pair<QString, QString>>& felder) {
    for (const auto& [box, name] : felder) {
        const Felddefinition* feld = tabelle.feld(name);
        if (!feld || feld->typ != Feldtyp::Text || feld->groesse <= 0) continue;
        const int laenge = feld->groesse;
        QWidget* w = fenster->findChild<QWidget*>(box);
        if (auto* zeile = qobject_cast<QLineEdit*>(w)) {
            // A number box keeps no count of characters: its rule bounds the number, and the
            // plain form it stores fits the column.
            if (ist_zahlbox(zeile)) continue;
            zeile->setMaxLength(laenge);
            laengenhinweis_anbinden(zeile);
        } else if (auto* mehrzeilig = qobject_cast<QPlainTextEdit*>(w)) {
            // What goes beyond the limit is taken from the end of what was put in last, typed,
            // pasted or set by the program: its beginning stays, as in a line box. The end of
            // the last change is where the document says it was made (a text set whole is put
            // in from its first character on; the cursor stands before it).
            auto ende = std::make_shared<int>(0);
            QObject::connect(mehrzeilig->document(), &QTextDocument::contentsChange, mehrzeilig,
                             [ende](int stelle, int, int dazu) { *ende = stelle + dazu; });
            QObject::connect(mehrzeilig, &QPlainTextEdit::textChanged, mehrzeilig, [mehrzeilig, laenge, ende] {
                const QString text = mehrzeilig->toPlainText();
                if (text.size() < laenge) laengenhinweis_verbergen(mehrzeilig);
                if (text.size() <= laenge) return;  // also after the removal below
                laengenhinweis_zeigen(mehrzeilig, laenge);
                const int ueber = static_cast<int>(text.size()) - laenge;
                const int bis = std::clamp(*ende, ueber, static_cast<int>(text.size()));
                // A cursor of its own: the box's cursor moves with the removal.
                QTextCursor cursor(mehrzeilig->document());
                cursor.setPosition(bis - ueber);
                cursor.setPosition(bis, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            });
        }
    }
}

}  // namespace grundlage
