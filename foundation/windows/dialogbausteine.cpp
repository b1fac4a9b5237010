#include "foundation/windows/dialogbausteine.h"

#include "foundation/windows/fensterdienste.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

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

// Enter on a button that has the focus presses it, as Space does: once a press, the key
// strokes the keyboard repeats while Enter is held press nothing.
class Eingabeknopffilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress || !ist_eingabetaste(ereignis)) return false;
        auto* knopf = qobject_cast<QPushButton*>(ziel);
        if (!knopf || !knopf->isEnabled() || !knopf->isVisible()) return false;
        if (!static_cast<QKeyEvent*>(ereignis)->isAutoRepeat()) knopf->click();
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
    using QObject::QObject;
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
        if (!ist_eingabetaste(ereignis)) return false;
        // Enter held down: the keyboard repeats its strokes, and each would press the
        // button, move to the next box or act on a list once more. Only the press itself
        // counts, wherever it goes; a text box of several lines takes its new lines.
        if (static_cast<QKeyEvent*>(ereignis)->isAutoRepeat()) return !nimmt_zeilen(ziel);
        if (ereignis->type() != QEvent::KeyPress) return false;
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
    gliederung->setCurrentRow(0);
    zeigen(0);
}

void komma_als_punkt(QLineEdit* feld) {
    if (feld) feld->installEventFilter(new Kommafilter(feld));
}

}  // namespace grundlage
