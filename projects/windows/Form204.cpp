/*
 * Configures the shared list window for service rows, read through leistungsliste_lesen, and fills
 * it for all projects at once; its two added buttons refill it or ask for a project.
 */
#include "projects/windows/Form204.h"

#include "projects/projektlisten.h"
#include "projects/windows/projektfenster.h"

#include <QPushButton>

namespace projekte {

// Heads and widths run in parallel, six of each; the index 4 names Erlöse, counted from the empty
// head at 0.
Form204::Form204(QWidget* eltern)
    : Projektlistenfenster(eltern, QStringLiteral("Form204"), QStringLiteral("Ausgabe aller Leistungen"),
                           {QString(), QStringLiteral("Nr."), QStringLiteral("Projekt"), QStringLiteral("Datum"),
                            QString::fromUtf8("Erlöse"), QStringLiteral("Text")},
                           {1, 800, 1200, 1200, 1200, 4500}, {4}, leistungsliste_lesen) {
    setWindowTitle(QStringLiteral("Ausgabe aller Leistungen"));
    // No button is created here: befehl1 is a second pointer to the base window's ok_.
    befehl1 = ok_;
    Command3D1 = knopf_anlegen(QStringLiteral("Command3D1"), QStringLiteral("Alle"));
    Command3D2 = knopf_anlegen(QStringLiteral("Command3D2"), QStringLiteral("Projekt"));
    connect(Command3D1, &QPushButton::clicked, this, [this] { liste_fuellen(std::nullopt); });
    connect(Command3D2, &QPushButton::clicked, this, &Projektlistenfenster::projekt_fragen);
    liste_fuellen(std::nullopt);
}

void leistungsliste_zeigen(QWidget* eltern) { projektfenster_zeigen<Form204>(eltern, true); }

void leistungsliste_entladen() { projektfenster_entladen<Form204>(); }

}  // namespace projekte
