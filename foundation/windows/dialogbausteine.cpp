#include "foundation/windows/dialogbausteine.h"

#include "foundation/windows/fensterdienste.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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
// Enter on a button that has the focus presses it, as Space does.
class Eingabeknopffilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress) return false;
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste != Qt::Key_Return && taste != Qt::Key_Enter) return false;
        auto* knopf = qobject_cast<QPushButton*>(ziel);
        if (!knopf || !knopf->isEnabled() || !knopf->isVisible()) return false;
        knopf->click();
        return true;
    }
};
}  // namespace

void eingabetaste_drueckt_knopf(QPushButton* knopf) {
    if (knopf) knopf->installEventFilter(new Eingabeknopffilter(knopf));
}

QPushButton* dialogknopf(QWidget* eltern, const QString& name, const QString& bild, const QString& text) {
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(name);
    knopf->setAutoDefault(false);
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
    QObject::connect(gliederung, &QListWidget::currentRowChanged, gliederung, [seiten](int zeile) {
        for (int i = 0; i < seiten.size(); ++i) seiten[i]->setVisible(i == zeile);
    });
    gliederung->setCurrentRow(0);
    for (int i = 0; i < seiten.size(); ++i) seiten[i]->setVisible(i == 0);
}

void komma_als_punkt(QLineEdit* feld) {
    if (feld) feld->installEventFilter(new Kommafilter(feld));
}

}  // namespace grundlage
