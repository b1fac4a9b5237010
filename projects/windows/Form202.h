#pragma once
// The cost entry "Eingabe der Kosten": cost rows of any project typed, or taken from an
// article of the article window and a supplier of the address book; browsed and changed.
#include "projects/projektbuchungen.h"
#include "projects/windows/buchungsfenster.h"

class QCheckBox;

namespace projekte {

class Form202 : public Buchungsfenster {
    Q_OBJECT
public:
    explicit Form202(QWidget* eltern = nullptr);

    QPlainTextEdit* Text10 = nullptr;
    QList<QCheckBox*> Check3D;        // Check3D1 .. Check3D4
    QPushButton* Command3 = nullptr;  // supplier "A"
    QPushButton* Command4 = nullptr;  // article
    QPushButton* Command5 = nullptr;  // <<
    QPushButton* Command1 = nullptr;  // <
    QPushButton* Command2 = nullptr;  // >
    QPushButton* Command6 = nullptr;  // >>

    void kostensatz_anzeigen() { zeile_anzeigen(); }
    // false when refused (message shown, inputs kept, focus on the field to mend)
    bool kostensatz_speichern(bool neu) { return speichern(neu); }

protected:
    QString eingaben_pruefen() const override;
    QString aenderung_fehlt_text() const override;
    void vor_dem_schreiben() override;
    Zeilenergebnis schreiben(Recordset& r, bool neu, const Zeilenbild* gezeigt) override;
    void anzeigen(const Recordset& r) override;
    void eigene_felder_leeren() override;
    QStringList letzte_werte() const override;

private:
    Kosteneingaben eingaben() const;
    void artikel_holen();
    void lieferant_holen();

    Buchungsbetraege betraege_;
};

// The window of the program run, shown without waiting; unloaded on a change of client.
void kostenerfassung_zeigen(QWidget* eltern);
void kostenerfassung_entladen();

}  // namespace projekte
