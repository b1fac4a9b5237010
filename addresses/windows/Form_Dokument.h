#pragma once
// "Dokumentenanzeige": one registered document, read-only. Every call opens a window of
// its own, so several documents can be viewed side by side.
#include <QDialog>

#include <cstdint>

class Recordset;

namespace adressen {

// How the info windows show a total (zero as empty, two decimals, a point) and a date
// field of the register ("dd.mm.yyyy", Null as empty).
QString infosumme_text(double wert);
QString infodatum_text(const Recordset& r, const QString& feld);

class Form_Dokument : public QDialog {
public:
    explicit Form_Dokument(QWidget* eltern = nullptr);
    // Fills the window from the row nr of the info register; false when there is none
    // (the window then stays empty).
    bool fuellen(int64_t nr);

protected:
    void closeEvent(QCloseEvent* ereignis) override;
};

// Opens a new document view for the row nr of the info register and shows it.
Form_Dokument* dokument_anzeigen(int64_t nr);

}  // namespace adressen
