#pragma once
// The exemption-order register "Freistellungsanträge": orders of bank and account with
// amount, last change and limit date, and the total of the amounts. The hidden box
// Combo1 carries a text of each order that the window does not show.
#include "planning/freistellungen.h"
#include "planning/windows/registerfenster.h"

class QComboBox;

namespace planung {

class Form89 : public Listenfenster<FreistellungSatz, FREISTELLUNGEN_MAX> {
public:
    explicit Form89(QWidget* eltern = nullptr);

protected:
    Liste& liste() const override { return Freistellungsliste; }
    void felder_uebernehmen(FreistellungSatz& s) const override;
    QStringList gitterzeile(int i, double& betrag) const override;
    void eintrag_zeigen(int i) override;
    Nebendateiliste<Liste, FreistellungSatz>& aenderungen() const override;
    QString endung() const override { return QStringLiteral(".FRE"); }
    void felder_leeren() override;

private:
    QComboBox* Combo1 = nullptr;
};

}  // namespace planung
