#pragma once
// The magazine register "Zeitschriften-Verwaltung": the subscriptions with their yearly
// amounts and total; the remark takes several lines. The list is stored when the window
// closes.
#include "planning/zeitschriften.h"
#include "planning/windows/registerfenster.h"

namespace planung {

class Form88 : public Listenfenster<ZeitschriftSatz, ZEITSCHRIFTEN_MAX> {
public:
    explicit Form88(QWidget* eltern = nullptr);

protected:
    Liste& liste() const override { return Zeitschriftenliste; }
    void felder_uebernehmen(ZeitschriftSatz& s) const override;
    QStringList gitterzeile(int i, double& betrag) const override;
    void eintrag_zeigen(int i) override;
    Nebendateiliste<Liste, ZeitschriftSatz>& aenderungen() const override;
    QString endung() const override { return QStringLiteral(".ZEI"); }
};

}  // namespace planung
