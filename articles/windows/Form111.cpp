/*
 * Lets the user edit the five cost kind names and hands the edits to the settings as pairs of
 * shown and typed text. The constructor fills the inputs and gezeigt_ from the same global names,
 * so both start equal. OK runs uebernehmen(), which closes the dialog only when it returns true;
 * after a refusal gezeigt_ moves on to the stored names while the inputs keep what was typed.
 */
#include "articles/windows/Form111.h"

#include "articles/artikelbefehle.h"
#include "articles/windows/Form130.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/meldung.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QSize>
#include <QStringList>
#include <QVBoxLayout>

#include <array>
#include <cstddef>
#include <optional>

namespace artikel {

Form111::Form111(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form111"));
    setWindowTitle(QStringLiteral("Kostenarten bestimmen"));
    // A fixed dialog without minimise and maximise buttons and without a taskbar entry.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* haupt = new QVBoxLayout(this);
    auto* leiste = new QWidget(this);
    leiste->setObjectName(QStringLiteral("Menue_Leiste"));
    auto* leiste_l = new QHBoxLayout(leiste);
    command1 = new QPushButton(QStringLiteral("OK"), leiste);
    command1->setObjectName(QStringLiteral("command1"));
    command2 = new QPushButton(QStringLiteral("Abbrechen"), leiste);
    command2->setObjectName(QStringLiteral("command2"));
    leiste_l->addWidget(command1);
    leiste_l->addWidget(command2);
    leiste_l->addStretch();
    haupt->addWidget(leiste);
    auto* form = new QFormLayout;
    haupt->addLayout(form);
    // The order is that of the indexes of Kostenarten, Kosten_Art and gezeigt_: a label moved here
    // alone would stand beside another kind's name.
    const char* beschriftung[] = {"Materialkosten", "Lagerkosten", "Fremdleistungen", "Maschinenkosten", "Lohnkosten"};
    for (int i = 0; i < 5; ++i) {
        Kosten_Art[i] = new QLineEdit(Kostenarten[i], this);
        gezeigt_[static_cast<size_t>(i)] = Kostenarten[i];
        Kosten_Art[i]->setObjectName(QStringLiteral("Kosten_Art(%1)").arg(i));
        form->addRow(QString::fromUtf8(beschriftung[i]), Kosten_Art[i]);
    }
    grundlage::knopf_einkleiden(command1, QStringLiteral("i_ok"), QStringLiteral("OK"));
    grundlage::knopf_einkleiden(command2, QStringLiteral("i_abbrec"), QStringLiteral("Abbrechen"));
    // The design size, or what the fonts of this screen need.
    setFixedSize(QSize(pixel_aus_twips(4200), pixel_aus_twips(2640)).expandedTo(sizeHint()));
    grundlage::fenster_positionieren(this, 1, 0);
    connect(command1, &QPushButton::clicked, this, [this] {
        if (uebernehmen()) accept();
    });
    connect(command2, &QPushButton::clicked, this, &QDialog::reject);
}

bool Form111::uebernehmen() {
    std::array<QString, 5> neu;
    for (int i = 0; i < 5; ++i) neu[static_cast<size_t>(i)] = Kosten_Art[i]->text();
    const std::optional<QList<Kostenartablehnung>> abgelehnt = kostenarten_aendern(gezeigt_, neu);
    // Without a result gezeigt_ stays as it was, so the next OK compares against the same names.
    if (!abgelehnt) return false;
    // The article window shows the names: it reopens with the new ones.
    artikelfenster_entladen();
    // The message below quotes the names shown until now, which the next line overwrites.
    const std::array<QString, 5> vorher = gezeigt_;
    gezeigt_ = neu;
    if (abgelehnt->isEmpty()) return true;
    QStringList texte;
    // Only refused kinds are set back from the typed to the stored name. With "Lohn" shown,
    // "Personal" typed and "Gehalt" stored elsewhere, gezeigt_ becomes "Gehalt" and the input
    // keeps "Personal". a.art is used as an index unchecked, so it must lie in 0 to 4.
    for (const Kostenartablehnung& a : *abgelehnt) {
        const size_t k = static_cast<size_t>(a.art);
        gezeigt_[k] = a.gespeichert;
        texte << QStringLiteral("Der Name '") + vorher[k] +
                     QStringLiteral("' ist geändert: ein anderer Benutzer hat '") + a.gespeichert +
                     QStringLiteral("' gespeichert, nachdem er hier gelesen wurde. Ihre Eingabe '") + neu[k] +
                     QStringLiteral("' wurde nicht gespeichert.");
    }
    meldung_zeigen(texte.join(QLatin1Char('\r')), MB_AUSRUF, QStringLiteral("Datensatz geändert"));
    return false;
}

}  // namespace artikel
