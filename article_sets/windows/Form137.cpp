#include "article_sets/windows/Form137.h"

#include "article_sets/jumbodatenbank.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace jumbo {

Form137::Form137(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form137"));
    setWindowTitle(QStringLiteral("Mengeneingabe"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* haupt = new QVBoxLayout(this);
    auto* leiste = new QWidget(this);
    leiste->setObjectName(QStringLiteral("Menue_Leiste"));
    auto* leiste_l = new QHBoxLayout(leiste);
    leiste_l->setContentsMargins(0, 0, 0, 0);
    Befehl1 = new QPushButton(QStringLiteral("OK"), leiste);
    Befehl1->setObjectName(QStringLiteral("Befehl1"));
    Befehl1->setAutoDefault(false);
    grundlage::knopf_einkleiden(Befehl1, QStringLiteral("i_ok"), QStringLiteral("OK"));
    leiste_l->addWidget(Befehl1);
    leiste_l->addStretch();
    haupt->addWidget(leiste);
    haupt->addWidget(new QLabel(QStringLiteral("Bitte Menge eingeben, für diesen Artikel:"), this));
    Text1 = new QLineEdit(QStringLiteral("1"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    haupt->addWidget(Text1);
    // A set keeps a quantity with the decimals its grid shows.
    grundlage::zahlbox_einrichten(Text1, [] { return mengenregel(4); });
    Zahlhinweis = new QLabel(this);
    Zahlhinweis->setObjectName(QStringLiteral("Zahlhinweis"));
    Zahlhinweis->setWordWrap(true);
    Zahlhinweis->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    Zahlhinweis->hide();
    haupt->addWidget(Zahlhinweis);
    // The room the window kept when the words went stays below them: the button and the box
    // stay where they are as the words come and go.
    haupt->addStretch(1);
    connect(Befehl1, &QPushButton::clicked, this, &Form137::bestaetigen);
    grundlage::fenster_positionieren(this, 0, 0);
    // Typing replaces the proposed 1.
    Text1->setFocus();
    Text1->setSelection(0, 1);
}

void Form137::bestaetigen() {
    const Zahlbefund b = grundlage::zahlbox_lesen(Text1);
    const std::optional<QString> grund = b.genommen() ? menge_pruefen(b.wert) : std::optional(b.grund);
    if (grund) {
        grundlage::zahlgrund_zeigen(Text1, *grund);
        Text1->setFocus();
        return;
    }
    Eingabemenge = b.wert;
    accept();
}

std::optional<QString> Form137::menge_pruefen(double) const { return std::nullopt; }

void Form137::keyPressEvent(QKeyEvent* ereignis) {
    const int t = ereignis->key();
    if (t == Qt::Key_Return || t == Qt::Key_Enter || t == Qt::Key_Escape) {
        bestaetigen();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

// There is no way out of the prompt but a confirmation: the close box confirms too.
void Form137::reject() { bestaetigen(); }

void mengenabfrage_zeigen() {
    warten_beenden();
    Form137 fenster;
    fenster.exec();
}

}  // namespace jumbo
