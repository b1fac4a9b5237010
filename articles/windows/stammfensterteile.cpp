#include "articles/windows/stammfensterteile.h"

#include "foundation/windows/fensterdienste.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

QWidget* knopfleiste_bauen(QWidget* fenster, const QList<Stammknopf>& knoepfe,
                           const std::function<void(QWidget*, const QString&)>& merke) {
    auto* leiste = new QWidget(fenster);
    merke(leiste, QStringLiteral("Menue_Leiste"));
    statuszeile_leeren_anbinden(leiste);
    auto* leiste_l = new QHBoxLayout(leiste);
    leiste_l->setContentsMargins(0, 0, 0, 0);
    for (const Stammknopf& k : knoepfe) {
        auto* b = new QPushButton(QString::fromUtf8(k.text), leiste);
        b->setAutoDefault(false);
        merke(b, QString::fromUtf8(k.name));
        leiste_l->addWidget(b);
        if (*k.bild) knopf_einkleiden(b, QString::fromUtf8(k.bild), b->text());
        if (*k.status || *k.hilfe) statushilfe_anbinden(b, QString::fromUtf8(k.status), QString::fromUtf8(k.hilfe));
        if (k.taste) {
            auto* s = new QShortcut(QKeySequence(k.taste), fenster);
            QObject::connect(s, &QShortcut::activated, b, [b] {
                if (b->isVisible()) b->click();
            });
        }
    }
    leiste_l->addStretch();
    return leiste;
}

void schluesselliste_fuellen(QListWidget* liste, const std::vector<Artikeleintrag>& eintraege) {
    liste->clear();
    for (const Artikeleintrag& e : eintraege) {
        auto* item = new QListWidgetItem(e.schluessel, liste);
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(e.nr));
    }
    liste->setCurrentRow(-1);
}

void stammfenster_platzieren(QWidget* fenster, const QString& fenstername) {
    fenstergeometrie_anwenden(fenster, fenstername);
    if (fenster->isMaximized()) return;
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        fenster->move(schirm->availableGeometry().center() - fenster->rect().center());
}

void komma_als_punkt(QLineEdit* eingabe, const QString& text) {
    if (!text.contains(QLatin1Char(','))) return;
    const int pos = eingabe->cursorPosition();
    eingabe->setText(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
    eingabe->setCursorPosition(pos);
}

int eingabetaste_richtung(const QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress) return 0;
    const int taste = static_cast<const QKeyEvent*>(ereignis)->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Down) return 1;
    if (taste == Qt::Key_Up) return -1;
    return 0;
}
