#include "foundation/windows/fensterdienste.h"

#include "foundation/fenstergeometrie.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "platform/datenbank.h"
#include "platform/laufzeit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTextCursor>
#include <QWidget>

#include <algorithm>

namespace grundlage {

namespace {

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
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::MouseMove) statuszeile_setzen(status_, hilfe_);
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

void fenster_positionieren(QWidget* fenster, int modus, int halten) {
    if (!fenster) return;
    Fensterlage lage;
    lage.Top = twips_aus_pixel(fenster->y());
    lage.Left = twips_aus_pixel(fenster->x());
    lage.Width = twips_aus_pixel(fenster->frameGeometry().width());
    const QWidget* haupt = hauptfenster_suchen();
    const int hauptbreite = haupt ? twips_aus_pixel(haupt->frameGeometry().width()) : 0;
    fensterlage_berechnen(lage, modus, halten, hauptbreite);
    fenster->move(statuszeile_freihalten(fenster, QPoint(pixel_aus_twips(lage.Left), pixel_aus_twips(lage.Top))));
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
    fenster->move(pixel_aus_twips(left), pixel_aus_twips(top));
    if (zustand == 2) fenster->setWindowState(fenster->windowState() | Qt::WindowMaximized);
    if (zustand == 1) fenster->setWindowState(fenster->windowState() | Qt::WindowMinimized);
}

void fensterlage_sichern(const QWidget* fenster, const QString& name) {
    const QString ini = QStringLiteral("ZELVO_K.INI");
    const QString abschnitt = QStringLiteral("Fenster");
    const bool normal = !fenster->isMaximized() && !fenster->isMinimized();
    const QRect lage = normal ? fenster->geometry() : fenster->normalGeometry();
    ini_schreiben(abschnitt, name + QStringLiteral("_Top"), zahl_text(twips_aus_pixel(lage.y())), ini);
    ini_schreiben(abschnitt, name + QStringLiteral("_Left"), zahl_text(twips_aus_pixel(lage.x())), ini);
    ini_schreiben(abschnitt, name + QStringLiteral("_WindowState"),
                  zahl_text(fenster->isMaximized()   ? 2
                            : fenster->isMinimized() ? 1
                                                     : 0),
                  ini);
}

void knopf_einkleiden(QAbstractButton* knopf, const QString& bildname, const QString& text) {
    if (!knopf) return;
    if (Menue_Icons_Anzeigen != 0) knopf->setIcon(QIcon(symbolbild_suchen(bildname)));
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

void eingabelaengen_setzen(QWidget* fenster, const Tabellendefinition& tabelle,
                           const std::vector<std::pair<QString, QString>>& felder) {
    for (const auto& [box, name] : felder) {
        const Felddefinition* feld = tabelle.feld(name);
        if (!feld || feld->typ != Feldtyp::Text || feld->groesse <= 0) continue;
        const int laenge = feld->groesse;
        QWidget* w = fenster->findChild<QWidget*>(box);
        if (auto* zeile = qobject_cast<QLineEdit*>(w)) {
            zeile->setMaxLength(laenge);
        } else if (auto* mehrzeilig = qobject_cast<QPlainTextEdit*>(w)) {
            // What goes beyond the limit is taken back where it was typed.
            QObject::connect(mehrzeilig, &QPlainTextEdit::textChanged, mehrzeilig, [mehrzeilig, laenge] {
                const QString text = mehrzeilig->toPlainText();
                if (text.size() <= laenge) return;  // also after the removal below
                QTextCursor cursor = mehrzeilig->textCursor();
                const int ueber = static_cast<int>(text.size()) - laenge;
                const int bis = cursor.position();
                const int von = std::max(0, bis - ueber);
                cursor.setPosition(von);
                cursor.setPosition(von + ueber, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
                mehrzeilig->setTextCursor(cursor);
            });
        }
    }
}

}  // namespace grundlage
