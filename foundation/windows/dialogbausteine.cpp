#include "foundation/windows/dialogbausteine.h"

#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>
#include <map>

namespace grundlage {

QString feldname(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

namespace {
class Kommafilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress) return false;
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->text() != QLatin1String(",")) return false;
        if (auto* feld = qobject_cast<QLineEdit*>(ziel)) feld->insert(QStringLiteral("."));
        return true;
    }
};
bool ist_eingabetaste(const QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress && ereignis->type() != QEvent::KeyRelease) return false;
    const int taste = static_cast<const QKeyEvent*>(ereignis)->key();
    return taste == Qt::Key_Return || taste == Qt::Key_Enter;
}

// Enter on a button that has the focus presses it, as Space does. The strokes the keyboard
// repeats while Enter is held never come here: the application's key filter keeps them back.
class Eingabeknopffilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress || !ist_eingabetaste(ereignis)) return false;
        auto* knopf = qobject_cast<QPushButton*>(ziel);
        if (!knopf || !knopf->isEnabled() || !knopf->isVisible()) return false;
        knopf->click();
        return true;
    }
};

// A control that takes Enter as a new line of its text: the repeats of a held Enter are
// lines typed.
bool nimmt_zeilen(const QObject* ziel) {
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(ziel)) return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(ziel)) return !text->isReadOnly();
    return false;
}

// A control that takes Space as a blank typed.
bool nimmt_text(const QObject* ziel) {
    if (const auto* feld = qobject_cast<const QLineEdit*>(ziel)) return !feld->isReadOnly();
    if (const auto* zahl = qobject_cast<const QAbstractSpinBox*>(ziel)) return !zahl->isReadOnly();
    if (const auto* liste = qobject_cast<const QComboBox*>(ziel)) return liste->isEditable();
    return nimmt_zeilen(ziel);
}

// The keys whose press acts: Enter presses a button, moves on or chooses, Space presses the
// button with the focus, an F key runs its command.
bool handelnde_taste(int taste) {
    return taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Space ||
           (taste >= Qt::Key_F1 && taste <= Qt::Key_F35);
}

// Whether the control the key goes to takes the key's repeats as typing. The window itself,
// which sees a stroke of the window system first, hands it to its focus widget.
bool nimmt_wiederholungen(const QObject* ziel, int taste) {
    if (!ziel || !ziel->isWidgetType()) ziel = QApplication::focusWidget();
    if (taste == Qt::Key_Space) return nimmt_text(ziel);
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) return nimmt_zeilen(ziel);
    return false;
}

// Tells the strokes of a key held down from its presses. Under X11 the keyboard repeats a
// held key as a release and a press with one and the same time stamp; Qt marks the pair as
// repeated only when it finds the press already queued as it handles the release, so on a
// busy machine both come unmarked. Hence a release is only taken for the end of the hold
// when the next press does not bear its stamp, and a press while the key is held, pressed
// with no release since, is a repeat too. A stroke without a stamp (0) is none of the window
// system's but one the program made itself: a repeat only when marked. Of the releases, the
// first after a press counts (a control that acts on the release acts once); those after it
// end no press.
class Tastenstaende {
public:
    // Whether the key event, a press (or the shortcut check that goes before it), or a
    // release, is a stroke of its own; false for what a held key repeats.
    bool zaehlt(const QObject* ziel, const QKeyEvent* e) {
        Stand& s = staende_[e->key()];
        const quint64 zeit = e->timestamp();
        // The same event passed on to the next receiver (the window to its focus widget, a
        // widget to its parent), or the press (or another check of it) that follows its
        // shortcut check: one stroke, judged once.
        const bool weitergereicht = e == s.ereignis && e->type() == s.art && zeit == s.zeit && ziel != s.empfaenger;
        const bool nach_pruefung =
            e->type() != QEvent::KeyRelease && s.art == QEvent::ShortcutOverride && zeit == s.zeit && e != s.ereignis;
        if (!weitergereicht && !nach_pruefung) s.zaehlt = urteilen(s, e);
        s.ereignis = e;
        s.empfaenger = ziel;
        s.art = e->type();
        s.zeit = zeit;
        return s.zaehlt;
    }
    // Another window took the keyboard: a release may have gone to a window that could not
    // take it (one a modal dialog blocks), so no key counts as held any more. A repeat still
    // shows by its stamp.
    void fenster_gewechselt() {
        for (auto& [taste, s] : staende_) s.gehalten = false;
    }

private:
    struct Stand {
        bool gehalten = false;            // pressed, and no release since that is known to be one
        bool losgelassen = false;         // released since the last press; an end unless the
        quint64 loslasszeit = 0;          // next press bears this stamp
        bool loslassen_gezaehlt = false;  // the release of the last press has counted
        // The last event of the key seen, known by its address only (it may be gone).
        const void* ereignis = nullptr;
        const QObject* empfaenger = nullptr;
        QEvent::Type art = QEvent::None;
        quint64 zeit = 0;
        bool zaehlt = true;
    };

    static bool urteilen(Stand& s, const QKeyEvent* e) {
        if (e->type() == QEvent::KeyRelease) {
            if (e->isAutoRepeat()) return false;
            s.losgelassen = true;
            s.loslasszeit = e->timestamp();
            if (s.loslassen_gezaehlt) return false;
            s.loslassen_gezaehlt = true;
            return true;
        }
        const quint64 zeit = e->timestamp();
        const bool wiederholt =
            e->isAutoRepeat() || (zeit != 0 && (s.losgelassen ? zeit == s.loslasszeit : s.gehalten));
        s.losgelassen = false;
        if (wiederholt) return false;
        s.gehalten = true;
        s.loslassen_gezaehlt = false;
        return true;
    }

    std::map<int, Stand> staende_;
};

// The dialog a push button belongs to, looked up as Qt looks up a button's dialog: the
// nearest dialog among its parents up to its window.
QDialog* knopfdialog(const QWidget* knopf) {
    for (const QWidget* w = knopf; w && !w->isWindow();) {
        w = w->parentWidget();
        if (auto* dialog = qobject_cast<QDialog*>(const_cast<QWidget*>(w))) return dialog;
    }
    return nullptr;
}

// Marks a button whose choosing by itself this filter took away: Enter on it, while it has
// the focus, still presses it.
constexpr char SELBSTWAHL_ABGESCHALTET[] = "selbstwahl_abgeschaltet";

class Vorgabeknopffilter : public QObject {
public:
    explicit Vorgabeknopffilter(QObject* eltern) : QObject(eltern) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { tasten_.fenster_gewechselt(); });
    }
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Polish) {
            // Before the button is first shown, so before a dialog picks a default from its
            // buttons or the button takes the focus.
            auto* knopf = qobject_cast<QPushButton*>(ziel);
            if (knopf && knopf->autoDefault() && knopfdialog(knopf) &&
                !qobject_cast<QDialogButtonBox*>(knopf->parentWidget())) {
                knopf->setAutoDefault(false);
                knopf->setProperty(SELBSTWAHL_ABGESCHALTET, true);
            }
            return false;
        }
        if (wiederholung_zurueckhalten(ziel, ereignis)) return true;
        if (!ist_eingabetaste(ereignis) || ereignis->type() != QEvent::KeyPress) return false;
        // Enter that no control of the dialog took: the dialog would press its default
        // button. A button of ours that has the focus is pressed instead, as before.
        auto* dialog = qobject_cast<QDialog*>(ziel);
        if (!dialog) return false;
        auto* knopf = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (!knopf || !knopf->property(SELBSTWAHL_ABGESCHALTET).toBool() || knopfdialog(knopf) != dialog ||
            !knopf->isEnabled() || !knopf->isVisible())
            return false;
        knopf->click();
        return true;
    }

private:
    // A key held down: the keyboard repeats its strokes, and each would press the button,
    // move to the next box, act on a list or run the F key's command once more. Only the
    // press itself counts, wherever it goes; a text box takes its lines and blanks. A
    // repeat that would start a shortcut is taken as the window's own, so that the shortcut
    // does not run and the stroke comes here as a press to be kept back.
    bool wiederholung_zurueckhalten(QObject* ziel, QEvent* ereignis) {
        const QEvent::Type art = ereignis->type();
        if (art != QEvent::KeyPress && art != QEvent::KeyRelease && art != QEvent::ShortcutOverride) return false;
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (!handelnde_taste(taste->key())) return false;
        if (tasten_.zaehlt(ziel, taste) || nimmt_wiederholungen(ziel, taste->key())) return false;
        if (art == QEvent::ShortcutOverride) taste->accept();
        return true;
    }

    Tastenstaende tasten_;
};

QPointer<Vorgabeknopffilter>& vorgabeknopffilter() {
    static QPointer<Vorgabeknopffilter> f;
    return f;
}

}  // namespace

void vorgabeknoepfe_einrichten(bool an) {
    if (an && !vorgabeknopffilter()) {
        vorgabeknopffilter() = new Vorgabeknopffilter(qApp);
        qApp->installEventFilter(vorgabeknopffilter());
    } else if (!an && vorgabeknopffilter()) {
        qApp->removeEventFilter(vorgabeknopffilter());
        delete vorgabeknopffilter().data();
    }
}

void eingabetaste_drueckt_knopf(QPushButton* knopf) {
    if (knopf) knopf->installEventFilter(new Eingabeknopffilter(knopf));
}

QPushButton* dialogknopf(QWidget* eltern, const QString& name, const QString& bild, const QString& text) {
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(name);
    knopf->setAutoDefault(false);
    knopfplatz_halten(knopf);
    eingabetaste_drueckt_knopf(knopf);
    knopf_einkleiden(knopf, bild, text);
    return knopf;
}

QHBoxLayout* menueleiste_anlegen(QWidget* fenster, QVBoxLayout* aufbau, QWidget** leiste) {
    auto* bar = new QWidget(fenster);
    bar->setObjectName(QStringLiteral("Menue_Leiste"));
    aufbau->addWidget(bar);
    if (leiste) *leiste = bar;
    return new QHBoxLayout(bar);
}

QWidget* dialogseite(QWidget* eltern, const QString& name) {
    auto* seite = new QWidget(eltern);
    seite->setObjectName(name);
    return seite;
}

Gliederungsseiten gliederungsseiten_anlegen(QWidget* fenster, QVBoxLayout* aufbau, const QString& seitenname,
                                            int anzahl, int seitenstreckung) {
    Gliederungsseiten g;
    auto* mitte = new QHBoxLayout;
    g.gliederung = new QListWidget(fenster);
    g.gliederung->setObjectName(QStringLiteral("Outline1"));
    g.gliederung->setMaximumWidth(130);
    mitte->addWidget(g.gliederung);
    g.spalte = new QVBoxLayout;
    for (int i = 0; i < anzahl; ++i) {
        g.seiten << dialogseite(fenster, seitenname + QStringLiteral("(%1)").arg(i));
        g.spalte->addWidget(g.seiten.last(), seitenstreckung);
    }
    mitte->addLayout(g.spalte, 1);
    aufbau->addLayout(mitte, 1);
    return g;
}

void gliederung_anbinden(QListWidget* gliederung, const QStringList& eintraege, const QList<QWidget*>& seiten) {
    gliederung->clear();
    gliederung->addItems(eintraege);
    // The page shown goes first, then the chosen one comes: never are two shown at once, which
    // would make the window wider by itself.
    const auto zeigen = [seiten](int zeile) {
        for (int i = 0; i < seiten.size(); ++i)
            if (i != zeile) seiten[i]->hide();
        if (zeile >= 0 && zeile < seiten.size()) seiten[zeile]->show();
    };
    QObject::connect(gliederung, &QListWidget::currentRowChanged, gliederung, zeigen);
    for (int i = 0; i < seiten.size(); ++i) seite_anmelden(seiten[i], gliederung, i);
    gliederung->setCurrentRow(0);
    zeigen(0);
}

void komma_als_punkt(QLineEdit* feld) {
    if (feld) feld->installEventFilter(new Kommafilter(feld));
}

Zahlregel zahlregel(int stellen, double grenze, bool vorzeichen) {
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    const QString hoechstens = deutsch.toString(grenze, 'f', grenze == std::floor(grenze) ? 0 : stellen);
    return {stellen, grenze, vorzeichen,
            stellen == 0 ? QStringLiteral("Hier steht eine ganze Zahl ...")
                         : QStringLiteral("Hier stehen höchstens %1 Nachkommastellen ...").arg(stellen),
            vorzeichen ? QStringLiteral("Hier steht eine Zahl bis %1 ...").arg(hoechstens)
                       : QStringLiteral("Hier steht eine Zahl von 0 bis %1 ...").arg(hoechstens)};
}

Zahlregel freie_zahlregel(bool vorzeichen) { return zahlregel(ZAHLBOX_STELLEN, ZAHLBOX_HOECHSTENS, vorzeichen); }

Zahlregel centregel(bool vorzeichen) { return betragsregel(2, BETRAG_CENT_HOECHSTENS, vorzeichen); }

Zahlregel textfeldregel() { return zahlregel(4, 999999999.9999, true); }

Zahlregel hundertstelregel() { return zahlregel(2, 999999999.99, true); }

void zahlbox_einrichten(QLineEdit* feld, const Zahlregel& regel) {
    zahlbox_einrichten(feld, [regel] { return regel; });
}

bool zahlboxen_genommen(std::initializer_list<QLineEdit*> boxen) {
    for (QLineEdit* box : boxen)
        if (!zahlbox_pruefen(box)) return false;
    return true;
}

void zahlboxen_melden(std::initializer_list<QLineEdit*> boxen) {
    for (QLineEdit* box : boxen) {
        const Zahlbefund b = zahlbox_lesen(box);
        zahlgrund_zeigen(box, b.genommen() ? QString() : b.grund);
        if (!b.genommen()) return;
    }
}

QString zahlbox_text(const QLineEdit* feld) {
    const Zahlbefund b = zahlbox_lesen(feld);
    if (b.art != Zahlbefund::Art::Zahl) return {};
    // The digits as the box shows them, so that a file keeps no exponent and no digit the
    // user did not type.
    return zahltext_schlicht(feld->text());
}

}  // namespace grundlage
