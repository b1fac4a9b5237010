// Every window of the bookkeeping program opens large enough: each grid column at least
// as wide as its heading, every column of a grid in view, every control inside the window; a
// larger stored size stays.
#include "buchungstest.h"

#include "foundation/fenstergeometrie.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/fenstergroesse.h"
#include "programs/ZELVO_NT/fensterliste.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTableWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

namespace {

class Fenstergroesse : public BuchungsTest {
protected:
    void SetUp() override {
        BuchungsTest::SetUp();
        grundlage::fenstergroesse_einrichten(true);
    }
    void TearDown() override {
        grundlage::fenstergroesse_einrichten(false);
        BuchungsTest::TearDown();
    }
};

// The headings of a grid whose column is narrower than the heading's text.
QStringList abgeschnittene_spalten(QAbstractItemView* gitter, QHeaderView* kopf) {
    QStringList zu_schmal;
    if (!kopf || kopf->isHidden() || !kopf->model()) return zu_schmal;
    for (int i = 0; i < kopf->count(); ++i) {
        if (kopf->isSectionHidden(i) || kopf->sectionSize(i) <= 2) continue;
        const QString text = kopf->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
        if (text.isEmpty()) continue;
        int breite = 0;
        for (const QString& z : text.split(QLatin1Char('\n')))
            breite = std::max(breite, kopf->fontMetrics().horizontalAdvance(z.trimmed()));
        if (kopf->sectionSize(i) < breite)
            zu_schmal << QStringLiteral("%1 \"%2\" %3 < %4")
                             .arg(gitter->objectName(), text)
                             .arg(kopf->sectionSize(i))
                             .arg(breite);
    }
    return zu_schmal;
}

}  // namespace

TEST_F(Fenstergroesse, JedesFensterZeigtSeineSpaltenkoepfeGanz) {
    const QHash<QString, Fensterbauer>& liste = zelvo_fensterliste();
    ASSERT_GT(liste.size(), 20);
    for (auto it = liste.begin(); it != liste.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        QPointer<QWidget> w = it.value()(nullptr);
        ASSERT_NE(w, nullptr);
        w->setWindowFlag(Qt::Window);
        w->show();
        QApplication::processEvents();
        int gitter_gezaehlt = 0;
        for (QAbstractItemView* g : w->findChildren<QAbstractItemView*>()) {
            if (!g->isVisibleTo(w)) continue;
            QHeaderView* kopf = nullptr;
            if (auto* t = qobject_cast<QTableView*>(g))
                kopf = t->horizontalHeader();
            else if (auto* b = qobject_cast<QTreeView*>(g))
                kopf = b->isHeaderHidden() ? nullptr : b->header();
            if (!kopf) continue;
            ++gitter_gezaehlt;
            const QStringList zu_schmal = abgeschnittene_spalten(g, kopf);
            EXPECT_TRUE(zu_schmal.isEmpty()) << zu_schmal.join(QStringLiteral("; ")).toStdString();
        }
        // A text box of a layout shows the text it opens with.
        for (QLineEdit* feld : w->findChildren<QLineEdit*>()) {
            if (!feld->isVisibleTo(w) || feld->text().isEmpty() || !feld->parentWidget()->layout() ||
                feld->parentWidget()->layout()->indexOf(feld) < 0)
                continue;
            EXPECT_GE(feld->width(), std::min(400, feld->fontMetrics().horizontalAdvance(feld->text())))
                << feld->objectName().toStdString() << " \"" << feld->text().toStdString() << "\"";
        }
        // Every control shown lies inside the window.
        const QRect innen(QPoint(0, 0), w->size());
        for (QWidget* kind : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!kind->isVisibleTo(w) || kind->isWindow()) continue;
            EXPECT_TRUE(innen.contains(kind->geometry()))
                << kind->objectName().toStdString() << " " << kind->geometry().right() << ","
                << kind->geometry().bottom() << " in " << w->width() << "x" << w->height();
        }
        delete w.data();
        QApplication::processEvents();
    }
}

TEST_F(Fenstergroesse, GroessereGespeicherteGroesseBleibt) {
    // The chart window stored wider and higher than it needs (and inside the screen) opens
    // at that size.
    const QSize gross = QGuiApplication::primaryScreen()->availableGeometry().size() * 3 / 4;
    Fenstergeometrie g;
    g.Left = g.Top = 150;
    g.Width = twips_aus_pixel(gross.width());
    g.Height = twips_aus_pixel(gross.height());
    ASSERT_TRUE(fenstergeometrie_schreiben(QStringLiteral("Probe"), g));
    QWidget fenster;
    fenster.resize(100, 50);
    grundlage::fenstergeometrie_anwenden(&fenster, QStringLiteral("Probe"));
    fenster.show();
    QApplication::processEvents();
    EXPECT_EQ(fenster.size(), gross);

    // Stored smaller than its table needs: the window grows to show the headings.
    QWidget klein;
    auto* tabelle = new QTableWidget(1, 2, &klein);
    tabelle->setHorizontalHeaderLabels({QStringLiteral("Kurzbezeichnung des Kontos"), QStringLiteral("Steuersatz")});
    tabelle->setColumnWidth(0, 20);
    tabelle->setGeometry(5, 5, 60, 40);
    klein.resize(70, 50);
    klein.show();
    QApplication::processEvents();
    EXPECT_TRUE(abgeschnittene_spalten(tabelle, tabelle->horizontalHeader()).isEmpty());
    EXPECT_GE(klein.width(), tabelle->geometry().right());

    // A table whose heads stand in its first row (the heading hidden), laid out in a window too
    // small for its columns: the window grows until every column is in view.
    QWidget uebersicht;
    auto* aufbau = new QVBoxLayout(&uebersicht);
    auto* gitter = new QTableWidget(2, 4, &uebersicht);
    gitter->horizontalHeader()->hide();
    gitter->verticalHeader()->hide();
    for (int s = 0; s < 4; ++s) gitter->setColumnWidth(s, 100);
    aufbau->addWidget(gitter);
    uebersicht.resize(150, 150);
    uebersicht.show();
    QApplication::processEvents();
    EXPECT_GE(gitter->viewport()->width(), 400);
}

// The window other windows of the bookkeeping program ask for by name (the opening balance
// and the start assistant: the new-account window Form13) opens; a name no window answers to
// opens nothing.
TEST_F(Fenstergroesse, FensterNachNamenAusAnderenFenstern) {
    ASSERT_TRUE(fensterliste_zeigen(QStringLiteral("Form13"), nullptr));
    QApplication::processEvents();
    QWidget* offen = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form13") && w->isVisible()) offen = w;
    ASSERT_NE(offen, nullptr);
    offen->close();
    EXPECT_FALSE(fensterliste_zeigen(QStringLiteral("Form999"), nullptr));
}

// Every window opens inside the screen's available area with room for its title bar: one
// placed at the screen's corner (its title bar would be above the screen), one past the
// bottom right, one larger than the screen; a maximised one stays as it is.
TEST_F(Fenstergroesse, FensterOeffnetImFreienBildschirmMitTitelleiste) {
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    struct Fall {
        QRect gespeichert;
    };
    const Fall faelle[] = {{QRect(frei.topLeft(), QSize(300, 200))},
                           {QRect(frei.right() - 100, frei.bottom() - 50, 400, 300)},
                           {QRect(frei.left() + 40, frei.top() + 200, frei.width() + 200, frei.height() + 100)}};
    for (const Fall& f : faelle) {
        QWidget fenster;
        fenster.setGeometry(f.gespeichert);
        fenster.show();
        QApplication::processEvents();
        const QRect g = fenster.geometry();
        SCOPED_TRACE(QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).toStdString());
        const int titel = fenster.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &fenster);
        EXPECT_GT(titel, 0);
        EXPECT_GE(g.top(), frei.top() + titel);
        EXPECT_GE(g.left(), frei.left());
        EXPECT_LE(g.right(), frei.right());
        EXPECT_LE(g.bottom(), frei.bottom());
    }
    QWidget gross;
    gross.setGeometry(0, 0, 200, 100);
    gross.showMaximized();
    QApplication::processEvents();
    EXPECT_TRUE(gross.isMaximized());
}
