#pragma once
// The service entry "Eingabe der Leistungen": the revenues of projects typed, browsed and
// changed; the project number stays for the next entry.
#include "projects/projektbuchungen.h"
#include "projects/windows/buchungsfenster.h"

namespace projekte {

class Form205 : public Buchungsfenster {
    Q_OBJECT
public:
    explicit Form205(QWidget* eltern = nullptr);

    QPlainTextEdit* Text4 = nullptr;
    QPushButton* Command1 = nullptr;  // <<
    QPushButton* Command2 = nullptr;  // >>

    void leistungssatz_anzeigen() { zeile_anzeigen(); }
    bool leistungssatz_speichern(bool neu) { return speichern(neu); }

protected:
    QString eingaben_pruefen() const override;
    QString aenderung_fehlt_text() const override;
    Zeilenergebnis schreiben(Recordset& r, bool neu, const Zeilenbild* gezeigt) override;
    void anzeigen(const Recordset& r) override;
    void eigene_felder_leeren() override;
    QStringList letzte_werte() const override;

private:
    // The inputs, the revenue by the number its box holds.
    Leistungseingaben eingaben() const;
    QString gespeichert_;
    QString angezeigt_;
};

void leistungserfassung_zeigen(QWidget* eltern);
void leistungserfassung_entladen();

}  // namespace projekte
