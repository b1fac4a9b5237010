/*
 * Provides one shared dialog for two menu entries that differ only in name, geometry key, title
 * and one button caption. The constructor builds the button bar and places the window; the first
 * show event then reports that the function is missing. Only the cancel button is connected.
 */
#include "closing/windows/kostenrechnung.h"

#include "foundation/fenstergeometrie.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace abschluss {

// The derived classes supply nothing but these texts; the object name also selects the design
// height further down.
Kostenrechnungsfenster::Kostenrechnungsfenster(const QString& name, const QString& schluessel, const QString& titel,
                                               const QString& hinzufuegen, QWidget* eltern)
    : QDialog(eltern) {
    setObjectName(name);
    setWindowTitle(titel);
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* knoepfe = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    leiste->setObjectName(QStringLiteral("Picture1"));
    const struct {
        const char *name, *bild;
        QString text;
    } befehle[] = {
        {"Befehl1", "i_abbrec", QStringLiteral("Abbrechen")}, {"Befehl2", "i_hinzuf", hinzufuegen},
        {"Befehl3", "i_aender", QStringLiteral("Ändern")},    {"Befehl4", "i_berech", QStringLiteral("Berechnen")},
        {"befehl5", "i_load", QStringLiteral("Laden")},       {"befehl6", "i_save", QStringLiteral("Speichern")}};
    for (const auto& b : befehle) {
        QPushButton* k =
            grundlage::dialogknopf(leiste, QString::fromLatin1(b.name), QString::fromLatin1(b.bild), b.text);
        knoepfe->addWidget(k);
        // Wrapped in QLatin1String so that the characters are compared; comparing the bare
        // pointers would test addresses.
        if (QLatin1String(b.name) == QLatin1String("Befehl1")) connect(k, &QPushButton::clicked, this, &QDialog::close);
    }
    knoepfe->addStretch(1);
    spalte->addStretch(1);
    // The place and size stored under the window's keys (never written by the window): by
    // default 1040 twips from the top, centred, in its design size.
    const int breite = 9000, hoehe = name == QLatin1String("Form117") ? 6090 : 6075;
    // Works in twips up to the final conversion: with the screen centre at 9600, the left edge is
    // 9600 - 4500 = 5100. This must come before the stored geometry is applied, as it supplies the
    // defaults.
    setGeometry(pixel_aus_twips(grundlage::bildschirmmitte_ermitteln() - breite / 2), pixel_aus_twips(1040),
                pixel_aus_twips(breite), pixel_aus_twips(hoehe));
    grundlage::fenstergeometrie_anwenden(this, schluessel);
}

// The show event comes again whenever the window is shown anew, so a flag limits the message to
// the first time. It is set before the message opens, so a further show event during the message
// cannot raise a second one.
void Kostenrechnungsfenster::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (gemeldet_) return;
    gemeldet_ = true;
    funktion_fehlt_anzeigen();
}

Form117::Form117(QWidget* eltern)
    : Kostenrechnungsfenster(QStringLiteral("Form117"), QStringLiteral("KuL"), QStringLiteral("Kostenträgerrechnung"),
                             QStringLiteral("Hinzufügen"), eltern) {}
Form118::Form118(QWidget* eltern)
    : Kostenrechnungsfenster(QStringLiteral("Form118"), QStringLiteral("KuL1"), QStringLiteral("Kostenstellenrechnung"),
                             QStringLiteral("Hinzufüg."), eltern) {}

}  // namespace abschluss
