/*
 * Shows a sketch of the dunning letter and lets the user edit four print margins. The constructor
 * fills the sketch from the company data and the dunning text, and the margin boxes from
 * DruckLayout, all as they stand in memory. Only the margins find their way back: ok() checks the
 * four boxes, writes them into DruckLayout and saves the settings. What is typed into the sketch
 * is gone when the window is.
 */
#include "payments/windows/Form81c.h"

#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/firmenstammdaten.h"
#include "foundation/mahntexte.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/zahlbox.h"
#include "platform/laufzeit.h"
#include "printing/windows/druckfensterhilfe.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zahlungen {

namespace {
// The value goes in as text made by zahl_text and comes back in ok() through zahlbox_lesen, so the
// two have to agree on how a number is written.
QLineEdit* randfeld(QWidget* eltern, const char* name, double wert) {
    auto* f = new QLineEdit(zahl_text(wert), eltern);
    f->setObjectName(QLatin1String(name));
    grundlage::eingabetaste_anbinden(f);
    // A margin in centimetres, a German number taken as typed.
    grundlage::zahlbox_einrichten(f, druck::laengenregel());
    return f;
}
}  // namespace

Form81c::Form81c(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form81c"));
    setWindowTitle(QString::fromUtf8("Formular-Generatur für Mahnungen"));
    setWindowFlag(Qt::Window);
    warten_beginnen();
    cmdialog1_ = new druck::Standarddialog(QStringLiteral("CMDialog1"), this);
    auto* aufbau = new QVBoxLayout(this);
    const druck::Editorleiste leiste = editorleiste_anlegen(this, cmdialog1_, QStringLiteral("Druckereinstellungen"));
    aufbau->addWidget(leiste.leiste);
    connect(leiste.ok, &QPushButton::clicked, this, &Form81c::ok);

    auto* mitte = new QHBoxLayout;
    aufbau->addLayout(mitte);
    auto* skizze = new QWidget(this);
    skizze->setObjectName(QStringLiteral("Picture17"));
    mitte->addWidget(skizze, 1);
    auto* blatt = new QGridLayout(skizze);
    const QString firma[3] = {Firmenstammdaten.Name1, Firmenstammdaten.Name2,
                              Firmenstammdaten.Strasse + QLatin1Char(' ') + Firmenstammdaten.Ort};
    // Counts the rows of the whole sketch: the company lines take rows 0 to 2, the heading row 3
    // and the letter lines rows 4 to 11, so line n of the letter stands in row n + 3.
    int zeile = 0;
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(firma[i], skizze);
        l->setObjectName(QStringLiteral("Firmenzeile(%1)").arg(i));
        blatt->addWidget(l, zeile++, 0, 1, 5);
    }
    blatt->addWidget(new QLabel(QStringLiteral("Zeile        X-Koord. Y-Koord. Mahntext"), skizze), zeile++, 0, 1, 5);
    // The rows: only the text column shows something, the lines of the dunning text.
    for (int n = 1; n <= 8; ++n, ++zeile) {
        blatt->addWidget(new QLabel(QStringLiteral("Anrede"), skizze), zeile, 0);
        for (int s = 1; s <= 2; ++s) {
            auto* koordinate = new QLineEdit(skizze);
            grundlage::eingabetaste_anbinden(koordinate);
            blatt->addWidget(koordinate, zeile, s);
        }
        // Entries 1 to 8 are shown and entry 0 is not, so Mahntext needs at least nine entries.
        // The box holds its own copy of the text; typing in it leaves Mahntext unchanged.
        auto* text = new QLineEdit(Mahntext[size_t(n)], skizze);
        text->setObjectName(QStringLiteral("Mahntext(%1)").arg(n));
        grundlage::eingabetaste_anbinden(text);
        blatt->addWidget(text, zeile, 3);
        auto* s = new QPushButton(QStringLiteral("S"), skizze);
        s->setAutoDefault(false);
        blatt->addWidget(s, zeile, 4);
    }

    auto* raender = new QFormLayout;
    mitte->addLayout(raender);
    const DruckLayoutSatz& l = DruckLayout;
    Text56 = randfeld(this, "Text56", l.Rand_oben);
    Text57 = randfeld(this, "Text57", l.Rand_unten);
    Text58 = randfeld(this, "Text58", l.Rand_links);
    Text59 = randfeld(this, "Text59", l.Zeichen_oben);
    raender->addRow(QStringLiteral("oben"), Text56);
    raender->addRow(QStringLiteral("unten"), Text57);
    raender->addRow(QStringLiteral("links"), Text58);
    raender->addRow(QStringLiteral("Titel"), Text59);
    for (const char* c : {"Kopf drucken", "Linien drucken", "2.+3. Zeile"})
        raender->addRow(new QCheckBox(QLatin1String(c), this));
    grundlage::fenster_positionieren(this, 0, -1);
    warten_beenden();
}

void Form81c::ok() {
    // The margins of every list; the letter lines in the sketch are not taken back.
    // A margin that is no number says why beside its box; nothing is stored.
    if (!grundlage::zahlboxen_genommen({Text56, Text57, Text58, Text59})) return;
    // Reached only when all four boxes hold an accepted number, so wert needs no further check and
    // the layout does not end up with a mix of new and old margins.
    DruckLayoutSatz& l = DruckLayout;
    l.Rand_links = grundlage::zahlbox_lesen(Text58).wert;
    l.Rand_unten = grundlage::zahlbox_lesen(Text57).wert;
    l.Zeichen_oben = grundlage::zahlbox_lesen(Text59).wert;
    l.Rand_oben = grundlage::zahlbox_lesen(Text56).wert;
    // Takes no arguments and so depends on what is in memory, which is why it follows the four
    // assignments.
    einstellungen_speichern();
    close();
}

}  // namespace zahlungen
