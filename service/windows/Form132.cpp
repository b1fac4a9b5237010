#include "service/windows/Form132.h"

#include "foundation/nebendateiliste.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fremdaenderung.h"
#include "service/kundendienstdaten.h"
#include "service/windows/Form93.h"
#include "service/windows/kundendienstbausteine.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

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
    gezeigt_ = Anlagentypen;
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
    // It shows the client's file: another client's types are not its to store.
    beim_mandantenwechsel_schliessen(this);
}

void Form132::zeigen(int i) {
    Text1[i]->setText(gezeigt_[static_cast<size_t>(i)].name);
    Text2[i]->setText(gezeigt_[static_cast<size_t>(i)].option);
}

void Form132::ok() {
    QList<Eintragsaenderung<Anlagentypeintrag>> aenderungen;
    for (int i = 0; i < 5; ++i) {
        const AnlagentypSatz neu{Text1[i]->text(), Text2[i]->text()};
        if (neu != gezeigt_[static_cast<size_t>(i)])
            aenderungen.append({Anlagentypeintrag{i, gezeigt_[static_cast<size_t>(i)]}, Anlagentypeintrag{i, neu}});
    }
    bool geschrieben = false;
    const auto ergebnisse = anlagentypen_aendern(aenderungen, &geschrieben);
    // Not stored: the window stays open with what was typed, the table as the file has it.
    if (!geschrieben) return;
    std::array<bool, 5> abgelehnt{};
    for (qsizetype k = 0; k < ergebnisse.size(); ++k)
        if (!ergebnisse[k].angewandt()) abgelehnt[static_cast<size_t>(aenderungen[k].neu->Nummer)] = true;
    // What was stored, and what the file now holds where nothing was typed, is shown as stored.
    for (int i = 0; i < 5; ++i) {
        if (abgelehnt[static_cast<size_t>(i)]) continue;
        gezeigt_[static_cast<size_t>(i)] = Anlagentypen[static_cast<size_t>(i)];
        zeigen(i);
    }
    bool alle = true;
    for (qsizetype k = 0; k < ergebnisse.size(); ++k) {
        const Eintragsergebnis<Anlagentypeintrag> r = ergebnisse[k];
        if (r.angewandt()) continue;
        alle = false;
        const int i = aenderungen[k].neu->Nummer;
        grundlage::fremde_aenderung_melden(r.ausgang, [this, i, r] {
            gezeigt_[static_cast<size_t>(i)] =
                r.gespeichert ? r.gespeichert->Satz : Anlagentypen[static_cast<size_t>(i)];
            zeigen(i);
        });
    }
    // Stored all: the window goes. A hidden object window is unloaded, so that its next load
    // shows the new names; an open one shows them at once and keeps what is typed in it.
    if (alle) hide();
    if (Form93* objekte = objektfenster()) {
        if (objekte->isVisible())
            objekte->anlagentypen_zeigen();
        else
            objekte->deleteLater();
    }
}

Form132* anlagentypenfenster_zeigen() { return einzelfenster_zeigen(anlagentypenfenster); }

}  // namespace kundendienst
