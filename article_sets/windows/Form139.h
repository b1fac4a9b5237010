#pragma once
// "Jumboverwaltung": the sets of JUMBO.MDB with their items (articles and labour times with
// quantities and factors), their costs and sums, the item edit panel, the printout and
// the hand-over of a set to the window that picked it.
#include "article_sets/jumborechnung.h"
#include "article_sets/windows/jumbostammfenster.h"
#include "platform/laufzeit.h"

#include <vector>

class QLabel;
class QTableWidget;

namespace jumbo {

class Form139 : public Jumbostammfenster {
    Q_OBJECT
public:
    explicit Form139(QWidget* eltern = nullptr);
    ~Form139() override;

    QTableWidget* Gitter[2] = {};
    QWidget* SSPanel2 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label24 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLabel* Kosten_Art[5] = {};
    QLabel* Label15[5] = {};
    QLineEdit* Text5[5] = {};
    QLabel* Label18[5] = {};

    // The items and sums of the last listing.
    const Jumboauflistung& auflistung() const { return auflistung_; }
    // The row number of the item selected in the grid, -1 for none.
    int64_t ausgewaehlter_posten() const { return posten_bild_.schluessel; }

    void jumbo_berechnen(const QString& schluessel);
    void jumboartikel_hinzufuegen();
    void jumbozeit_hinzufuegen();
    void jumbozeile_anzeigen(int gitter, int zeile);
    void jumbozeile_speichern();
    void jumbozeile_loeschen();
    void drucken();
    bool uebergeben() override;

protected:
    void nach_anzeigen() override;
    void zusatz_leeren() override;
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    bool zeile_entfernen() override;

private:
    // The item grid and the sums emptied, no item selected.
    void posten_leeren();
    void posten_hinzufuegen(int art);
    void zelle(int gitter, int zeile, int spalte, const QString& text);
    // The sales value of cost kind k: its value times the factor its box holds, nothing while
    // the box holds no number.
    void verkaufswert_zeigen(int k);

    Jumboauflistung auflistung_;
    // The row number of each listed item, by grid row - 1.
    std::vector<int64_t> zeilen_nr_;
    // The item selected in the grid as it was read when it was shown, empty for none: changed
    // and deleted only while it is stored so.
    Zeilenbild posten_bild_;
    // Says a change or delete of the chosen item refused (true), offering to show the set as
    // stored; false for any other error.
    bool posten_fremd_geaendert(const Laufzeitfehler& f);
};

// Installs the set window as the one jumbodatenbank_oeffnen shows (one window a program
// run, loaded on first use), with the labour-times window; the loaded set window.
void jumbofenster_installieren();
Form139* jumbofenster();

}  // namespace jumbo
