/*
 * Edits the global Dokumentarten table in place, with one grid row of widgets per document kind.
 * The constructor refreshes the table, copies each entry into its boxes and only then connects
 * their signals. From there, each edit or toggle leads to zeile_uebernehmen, which writes the
 * whole row back. closeEvent turns the window back while a copies box is refused, takes all rows
 * once more and then deals with the file. The boxes hold no state of their own beyond that: the
 * table is what the rest of the program shares.
 */
#include "calculation/windows/Form108.h"

#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/formularlayout.h"
#include "calculation/windows/kalkulationsfenster.h"
#include "foundation/dokumentarten.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"
#include "platform/meldung.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalkulation {

namespace {

// At 96 dpi a pixel is 1440 / 96 = 15 twips, so the size 5055 x 4860 becomes 337 x 324 pixels.
constexpr int FORM108_TWIPS_JE_PIXEL = 15;
// Becomes null by itself when the window is deleted on closing, so the test in
// ausgabemoeglichkeiten_zeigen never meets a dangling pointer.
QPointer<Form108> Offene_Ausgabemoeglichkeiten;

// The table's flags use -1 for "on". A different nonzero value, such as 1, shows as unchecked and
// is written back as 0 when the row is next taken.
QCheckBox* form108_kasten(QWidget* eltern, const char* name, int i, int16_t wert) {
    auto* k = new QCheckBox(eltern);
    k->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
    k->setChecked(wert == -1);
    return k;
}

}  // namespace

Form108::Form108(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form108"));
    setWindowTitle(QStringLiteral("Ausgabemöglichkeiten"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing deletes the object, so the window has to be created with new, as
    // ausgabemoeglichkeiten_zeigen does.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(5055 / FORM108_TWIPS_JE_PIXEL, 4860 / FORM108_TWIPS_JE_PIXEL);

    auto* aufbau = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    befehl1 = leistenknopf(this, leiste, "befehl1", "i_ok", QString(), QString(), QStringLiteral("OK"));
    befehl2 = leistenknopf(this, leiste, "befehl2", "i_aender", QString(), QString(), QStringLiteral("Ändern"));
    befehl2->hide();
    leiste->addStretch(1);
    aufbau->addLayout(leiste);
    connect(befehl1, &QPushButton::clicked, this, &QDialog::close);

    // Has to run before the rows are built: the boxes copy their starting values from
    // Dokumentarten once and do not follow later changes to it.
    dokumentarten_auffrischen();
    auto* raster = new QGridLayout;
    const QStringList koepfe = {QStringLiteral("Bezeichnung"), QStringLiteral("Menge"), QStringLiteral("EP"),
                                QStringLiteral("GP"),          QStringLiteral("KALK"),  QStringLiteral("Kopien")};
    for (int s = 0; s < koepfe.size(); ++s) raster->addWidget(new QLabel(koepfe[s], this), 0, s);
    // The last index is included. The widget arrays hold ten entries, so DOKUMENTARTEN_LETZTE may
    // be at most 9. Kind i sits in grid row i + 1, below the headings.
    for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i) {
        const auto k = static_cast<size_t>(i);
        const DokumentartSatz& d = Dokumentarten[k];
        Text13[k] = new QLineEdit(d.Name, this);
        Text13[k]->setObjectName(QStringLiteral("Text13(%1)").arg(i));
        // Kinds 0 to 6 show their names locked. The same limit stands in zeile_uebernehmen, and
        // the two must be changed together.
        Text13[k]->setEnabled(i >= 7);
        grundlage::eingabetaste_anbinden(Text13[k]);
        Check1[k] = form108_kasten(this, "Check1", i, d.Druckoption[Menge_drucken]);
        Check2[k] = form108_kasten(this, "Check2", i, d.Druckoption[EP_drucken]);
        Check3[k] = form108_kasten(this, "Check3", i, d.Druckoption[GP_drucken]);
        Check4[k] = form108_kasten(this, "Check4", i, d.Druckoption[Kalk_drucken]);
        Text1[k] = new QLineEdit(QString::number(d.Kopien), this);
        Text1[k]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        // The copies are a whole number read by the one reader: "2,5" or "12a" is refused in
        // words beside the box, also when the box is left, and changes nothing.
        grundlage::zahlbox_einrichten(Text1[k], kopienregel());
        Text1[k]->installEventFilter(this);
        QWidget* reihe[] = {Text13[k], Check1[k], Check2[k], Check3[k], Check4[k], Text1[k]};
        for (int s = 0; s < 6; ++s) raster->addWidget(reihe[s], i + 1, s);
        // Connected after the starting values are set, so filling the boxes does not write back.
        // The row number is captured by value, which gives each connection its own i.
        for (QLineEdit* t : {Text13[k], Text1[k]})
            connect(t, &QLineEdit::editingFinished, this, [this, i] { zeile_uebernehmen(i); });
        for (QCheckBox* c : {Check1[k], Check2[k], Check3[k], Check4[k]})
            connect(c, &QCheckBox::toggled, this, [this, i] { zeile_uebernehmen(i); });
    }
    aufbau->addLayout(raster);
}

// Takes all the boxes of the row whichever one changed, so calling it again without an edit leaves
// the same values. A refused copies text leaves the former Kopien in place while the name and
// flags are still taken. The cast to int16_t relies on kopienregel admitting no wider number.
void Form108::zeile_uebernehmen(int i) {
    if (i < 0 || i > DOKUMENTARTEN_LETZTE) return;
    const auto k = static_cast<size_t>(i);
    DokumentartSatz& d = Dokumentarten[k];
    if (i >= 7) d.Name = Text13[k]->text();
    const Zahlbefund kopien = grundlage::zahlbox_lesen(Text1[k]);
    if (kopien.genommen()) d.Kopien = static_cast<int16_t>(kopien.wert);
    const auto flag = [](const QCheckBox* c) { return int16_t(c->isChecked() ? -1 : 0); };
    d.Druckoption[Menge_drucken] = flag(Check1[k]);
    d.Druckoption[EP_drucken] = flag(Check2[k]);
    d.Druckoption[GP_drucken] = flag(Check3[k]);
    d.Druckoption[Kalk_drucken] = flag(Check4[k]);
}

// Sees the event before the box does, so a refusal is reported before editingFinished is emitted.
// The event is then passed on, because the box still needs it for its own focus handling.
bool Form108::eventFilter(QObject* ziel, QEvent* ereignis) {
    // A count the box refuses is said as the box is left (it changes nothing).
    if (ereignis->type() == QEvent::FocusOut)
        for (QLineEdit* box : Text1)
            if (ziel == box) grundlage::zahlboxen_melden({box});
    return QDialog::eventFilter(ziel, ereignis);
}

void Form108::closeEvent(QCloseEvent* ereignis) {
    // A count a box refuses keeps the window open, its words beside the box; nothing is taken.
    for (QLineEdit* box : Text1)
        if (!grundlage::zahlboxen_genommen({box})) {
            ereignis->ignore();
            return;
        }
    // The box that has the focus when the window closes counts too.
    for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i) zeile_uebernehmen(i);
    // "Nein" skips only the file: the rows are already in Dokumentarten and stay changed in
    // memory. Both answers let the window close.
    if (meldung_zeigen(QStringLiteral("Wollen Sie die Ausgabemöglichkeiten abspeichern ?"), MB_JANEIN + MB_FRAGE,
                       QStringLiteral("Ausgabemöglichkeiten")) == ANTWORT_JA) {
        warten_beginnen();
        dokumentarten_speichern(dokumentartendatei_pfad());
        warten_beenden();
    }
    ereignis->accept();
}

// While a window is open, a further call only brings it to the front. It is not reloaded, and the
// eltern given is not used.
void ausgabemoeglichkeiten_zeigen(QWidget* eltern) {
    if (Offene_Ausgabemoeglichkeiten) {
        Offene_Ausgabemoeglichkeiten->raise();
        return;
    }
    Offene_Ausgabemoeglichkeiten = new Form108(eltern);
    Offene_Ausgabemoeglichkeiten->show();
}

}  // namespace kalkulation
