/*
 * Lists the accounts in use across all classes, shows the details of the one clicked and opens
 * Form17 on OK. The constructor fills the list and, in step with it, nummern_, so a list row leads
 * back to an account number. eintrag_zeigen() turns that number into class and slot by way of
 * konto_pruefen() and Kontoposition, and ok() puts both into globals before Form17 is opened.
 */
#include "accounts/windows/Form120.h"

#include "accounts/kontoauswahl.h"
#include "accounts/windows/kontenfensterkit.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace konten {

Form120::Form120(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form120"));
    setWindowTitle(QStringLiteral("Bitte Konto auswählen"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* aufbau = new QVBoxLayout(this);
    QList<QPushButton*> knoepfe;
    aufbau->addWidget(kontenleiste_anlegen(
        this, {{"befehl1", "i_abbrec", QStringLiteral("&Abbrechen")}, {"befehl2", "i_ok", QStringLiteral("&OK")}},
        knoepfe));
    auto* raster = new QGridLayout;
    auto* liste = new QLabel(QStringLiteral("Liste"), this);
    liste->setObjectName(QStringLiteral("SSPanel1"));
    raster->addWidget(liste, 0, 0);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    raster->addWidget(List1, 1, 0, 6, 1);
    auto* info = new QLabel(QStringLiteral("Konteninformationen"), this);
    info->setObjectName(QStringLiteral("SSPanel2"));
    raster->addWidget(info, 0, 1, 1, 2);
    const QString titel[] = {QStringLiteral("Kontonummer"), QStringLiteral("Kurzzeichen"), QStringLiteral("Text 1"),
                             QStringLiteral("Text 2"), QStringLiteral("Text 3")};
    // Pairs each caption with its value box: i = 0 makes Label1 and Label6, i = 4 makes Label5 and
    // Label10. The order of werte_ must match the array in eintrag_zeigen().
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(titel[i], this);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        auto* w = new QLabel(this);
        w->setObjectName(QStringLiteral("Label%1").arg(i + 6));
        w->setFrameShape(QFrame::Box);
        w->setStyleSheet(QStringLiteral("background: white"));
        raster->addWidget(l, i + 1, 1);
        raster->addWidget(w, i + 1, 2);
        werte_ << w;
    }
    aufbau->addLayout(raster);
    connect(knoepfe[0], &QPushButton::clicked, this, [this] { reject(); });
    connect(knoepfe[1], &QPushButton::clicked, this, [this] { ok(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { eintrag_zeigen(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] {
        eintrag_zeigen();
        ok();
    });

    grundlage::fenster_positionieren(this, 1, -1);
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
            // Other slots are left out, so a list row is not a slot number and nummern_ must grow
            // along with the list.
            if (k.Frei != 1) continue;
            List1->addItem(text_fest(k.Nummer, 5) + QLatin1Char(' ') + text_fest(k.Kurzzeichen, 5));
            nummern_ << k.Nummer;
        }
}

void Form120::eintrag_zeigen() {
    const int i = List1->currentRow();
    if (i < 0 || i >= nummern_.size()) return;
    // konto_pruefen() gets a copy, so the number kept for this row stays as it is.
    QString nummer = nummern_[i];
    if (!konto_pruefen(nummer)) return;
    // Read straight after the check, because Kontoposition is a global that a later check may
    // change.
    klasse_ = Kontoposition.Klasse;
    slot_ = Kontoposition.Slot;
    const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse_)][static_cast<size_t>(slot_)];
    const QString werte[] = {k.Nummer, k.Kurzzeichen, k.Namen1, k.Namen2, k.Namen3};
    for (int j = 0; j < 5; ++j) werte_[j]->setText(werte[j]);
}

void Form120::ok() {
    Kontoauswahl.Klasse = static_cast<int16_t>(klasse_);
    Kontoauswahl.Slot = static_cast<int16_t>(slot_);
    aktuelle_klasse = static_cast<int16_t>(klasse_);
    // A slot not in use opens nothing and the dialog stays open; Kontoauswahl and aktuelle_klasse
    // have been set by then.
    if (Kontentabelle[static_cast<size_t>(klasse_)][static_cast<size_t>(slot_)].Frei != 1) return;
    Auszugsart = 1;
    accept();
    // This dialog is closed first; Form17 is named by its string, and no member is used after
    // accept().
    fenster_zeigen(QStringLiteral("Form17"));
}

}  // namespace konten
