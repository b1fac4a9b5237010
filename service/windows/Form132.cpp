#include "service/windows/Form132.h"

#include "foundation/windows/dialogbausteine.h"
#include "service/kundendienstdaten.h"
#include "service/windows/Form93.h"
#include "service/windows/kundendienstbausteine.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace kundendienst {

namespace {
QPointer<Form132> anlagentypenfenster;
}

Form132::Form132(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form132"));
    setWindowTitle(QStringLiteral("Anlagen-Typen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* aufbau = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    aufbau->addLayout(raster);
    anlagentypen_lesen();
    for (int i = 0; i < 5; ++i) {
        auto* typ = new QLabel(QStringLiteral("Anlagen-Typ %1").arg(i + 1), this);
        auto* option = new QLabel(QStringLiteral("Anlagen-Option %1").arg(i + 1), this);
        auto* t1 = new QLineEdit(Anlagentypen[i].name, this);
        t1->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        auto* t2 = new QLineEdit(Anlagentypen[i].option, this);
        t2->setObjectName(QStringLiteral("Text2(%1)").arg(i));
        Text1 << t1;
        Text2 << t2;
        raster->addWidget(typ, i, 0);
        raster->addWidget(t1, i, 1);
        raster->addWidget(option, i, 2);
        raster->addWidget(t2, i, 3);
        // The fifth plant type is kept, not edited.
        if (i == 4)
            for (QWidget* w : {static_cast<QWidget*>(typ), static_cast<QWidget*>(option), static_cast<QWidget*>(t1),
                               static_cast<QWidget*>(t2)})
                w->setVisible(false);
    }
    auto* knoepfe = new QHBoxLayout;
    aufbau->addLayout(knoepfe);
    QPushButton* ok_knopf =
        grundlage::dialogknopf(this, QStringLiteral("SSCommand1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    QPushButton* abbrechen = grundlage::dialogknopf(this, QStringLiteral("SSCommand2"), QStringLiteral("i_abbrec"),
                                                    QStringLiteral("Abbrechen"));
    knoepfe->addWidget(ok_knopf);
    knoepfe->addWidget(abbrechen);
    connect(ok_knopf, &QPushButton::clicked, this, &Form132::ok);
    connect(abbrechen, &QPushButton::clicked, this, [this] { deleteLater(); });
}

void Form132::ok() {
    const auto vorher = Anlagentypen;
    for (int i = 0; i < 5; ++i) Anlagentypen[i] = {Text1[i]->text(), Text2[i]->text()};
    if (!anlagentypen_schreiben()) {
        // Not stored: the window stays open with what was typed, the table as the file has it.
        Anlagentypen = vorher;
        return;
    }
    hide();
    // A hidden object window is unloaded, so that its next load shows the new names; an open
    // one shows them at once and keeps what is typed in it.
    if (Form93* objekte = objektfenster()) {
        if (objekte->isVisible())
            objekte->anlagentypen_zeigen();
        else
            objekte->deleteLater();
    }
}

Form132* anlagentypenfenster_zeigen() { return einzelfenster_zeigen(anlagentypenfenster); }

}  // namespace kundendienst
