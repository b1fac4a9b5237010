/*
 * Gives each contract register a window class that adds nothing but its kind, while the class
 * between them and Listenfenster supplies the list, the changes and the field handling for that
 * kind.
 */
#pragma once
// The windows of the three contract registers: Form90 "Versicherungen", Form113
// "Bausparverträge" and Form114 "Sparverträge". One design; each shows its own list.
#include "planning/vertraege.h"
#include "planning/windows/registerfenster.h"

namespace planung {

class Vertragsfenster : public Listenfenster<VertragSatz, VERTRAEGE_MAX> {
public:
    Vertragsart art() const { return art_; }

protected:
    // Protected, so that a window is created through a derived class that fixes the kind.
    Vertragsfenster(Vertragsart art, QWidget* eltern);

    Liste& liste() const override { return vertragsliste(art_); }
    void felder_uebernehmen(VertragSatz& s) const override;
    QStringList gitterzeile(int i, double& betrag) const override;
    void eintrag_zeigen(int i) override;
    Nebendateiliste<Liste, VertragSatz>& aenderungen() const override;
    // Appended to dateipfad_, which therefore must not carry an extension itself.
    QString endung() const override { return QStringLiteral(".VER"); }

private:
    // Set before the constructor body runs, which already reaches the list through it.
    Vertragsart art_;
};

class Form90 : public Vertragsfenster {
public:
    explicit Form90(QWidget* eltern = nullptr) : Vertragsfenster(Vertragsart::Versicherungen, eltern) {}
};
class Form113 : public Vertragsfenster {
public:
    explicit Form113(QWidget* eltern = nullptr) : Vertragsfenster(Vertragsart::Bausparen, eltern) {}
};
class Form114 : public Vertragsfenster {
public:
    explicit Form114(QWidget* eltern = nullptr) : Vertragsfenster(Vertragsart::Sparen, eltern) {}
};

}  // namespace planung
