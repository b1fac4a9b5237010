/*
 * Configures the shared list window for cost rows by handing its constructor the heads, the
 * widths, the column indexes and the reader kostenliste_lesen, then adds buttons that refill the
 * list for all projects or ask for one.
 */
#include "projects/windows/Form203.h"

#include "projects/projektlisten.h"
#include "projects/windows/projektfenster.h"

#include <QPushButton>

namespace projekte {

// The index list 4 to 10 counts the empty head as column 0 and so covers Anzahl through Gesamt; a
// column inserted before them shifts it.
Form203::Form203(QWidget* eltern)
    : Projektlistenfenster(
          eltern, QStringLiteral("Form203"), QStringLiteral("Ausgabe aller Kosten"),
          {QString(), QStringLiteral("Nr."), QStringLiteral("Projekt"), QStringLiteral("Datum"),
           QStringLiteral("Anzahl"), QStringLiteral("Material"), QStringLiteral("Lager"), QStringLiteral("Fremd"),
           QStringLiteral("Maschinen"), QStringLiteral("Lohn"), QStringLiteral("Gesamt"), QStringLiteral("Text")},
          {1, 800, 1500, 800, 800, 1500, 1500, 1500, 1500, 1500, 1500, 4500}, {4, 5, 6, 7, 8, 9, 10},
          kostenliste_lesen) {
    setWindowTitle(QStringLiteral("Ausgabe aller Kosten"));
    befehl1 = ok_;
    befehl2 = knopf_anlegen(QStringLiteral("befehl2"), QStringLiteral("Alle"));
    befehl3 = knopf_anlegen(QStringLiteral("befehl3"), QStringLiteral("Projekt"));
    connect(befehl2, &QPushButton::clicked, this, [this] { liste_fuellen(std::nullopt); });
    connect(befehl3, &QPushButton::clicked, this, &Projektlistenfenster::projekt_fragen);
    // std::nullopt stands for no single project, so the window opens with the list that befehl2
    // gives.
    liste_fuellen(std::nullopt);
}

void kostenliste_zeigen(QWidget* eltern) { projektfenster_zeigen<Form203>(eltern, true); }

void kostenliste_entladen() { projektfenster_entladen<Form203>(); }

}  // namespace projekte
