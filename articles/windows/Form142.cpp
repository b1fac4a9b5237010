#include "articles/windows/Form142.h"

#include "articles/artikeldatenbank.h"
#include "articles/artikelfelder.h"
#include "articles/neukalkulation.h"
#include "articles/windows/artikelfensterhilfe.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/fenstergeometrie.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace artikel {

Form142::Form142(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form142"));
    setWindowTitle(QStringLiteral("Artikel-Neu-Berechnung"));
    auto* aufbau = new QVBoxLayout(this);
    QHBoxLayout* leiste = grundlage::menueleiste_anlegen(this, aufbau);
    SSCommand2 = grundlage::dialogknopf(this, QStringLiteral("SSCommand2"), QStringLiteral("i_abbrec"),
                                        QStringLiteral("Abbrechen"));
    leiste->addWidget(SSCommand2);
    leiste->addStretch();

    auto* feld = new QWidget(this);
    feld->setObjectName(QStringLiteral("SSPanel1"));
    auto* raster = new QGridLayout(feld);
    Label8 =
        new QLabel(QStringLiteral("Bitte geben Sie die Kennung für die Artikelgruppe ein, bei denen die Berechnungen "
                                  "durchgeführt werden sollen:"),
                   feld);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setWordWrap(true);
    Text1 = new QLineEdit(feld);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(50);
    Label1 = new QLabel(QStringLiteral("Bitte geben Sie den Zuschlags-Faktor ein:"), feld);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text2 = new QLineEdit(QStringLiteral("1"), feld);
    Text2->setObjectName(QStringLiteral("Text2"));
    grundlage::zahlbox_einrichten(Text2, artikel_zahlregel);
    Label2 = new QLabel(feld);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("background: white;"));
    Label2->setWordWrap(true);
    Label2->hide();
    Command4 = new QPushButton(QStringLiteral("weiter >>"), feld);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setAutoDefault(false);
    grundlage::eingabetaste_drueckt_knopf(Command4);
    raster->addWidget(Label8, 0, 0, 1, 2);
    raster->addWidget(Text1, 1, 0, 1, 2);
    raster->addWidget(Label1, 2, 0, 1, 2);
    raster->addWidget(Text2, 3, 0);
    raster->addWidget(Command4, 3, 1);
    raster->addWidget(Label2, 4, 0, 1, 2);
    aufbau->addWidget(feld, 1);
    resize(pixel_aus_twips(7500), pixel_aus_twips(4155));

    connect(SSCommand2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command4, &QPushButton::clicked, this, &Form142::neu_berechnen);
    grundlage::fenster_positionieren(this, 1, -1);
    artikeldatenbank_oeffnen(0, 0);  // a failure has been shown; the run tries again
}

void Form142::neu_berechnen() {
    Laufanzeige* anzeige = nullptr;
    // The progress line and the progress display appear when the run begins.
    const Laufmelder melder = [this, &anzeige](const Laufstand& s) {
        if (!anzeige) {
            Label2->show();
            anzeige = new Laufanzeige(this, QStringLiteral("Neu-Berechnung"), Label2);
        }
        return anzeige->melder()(s);
    };
    // A factor that is no number is said beside it, and nothing is calculated.
    if (!grundlage::zahlbox_pruefen(Text2)) return;
    const std::optional<Laufergebnis> e = artikel_neu_berechnen(Text1->text(), Text2->text(), melder);
    delete anzeige;
    // The progress line of a run that has ended says so, with its report: the window stays for
    // the next group, and shows no article count as if the run went on.
    if (!e) return;
    Label2->setText(QString(neuberechnung_bericht(*e)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Label2->show();
}

namespace {

// The program's one recalculation window, when loaded.
QPointer<Form142>& neuberechnungsfenster() {
    static QPointer<Form142> fenster;
    return fenster;
}

}  // namespace

void neuberechnung_zeigen(QWidget* eltern) { einzelfenster_zeigen(neuberechnungsfenster(), eltern); }

void neuberechnungsfenster_entladen() { delete neuberechnungsfenster().data(); }

}  // namespace artikel
