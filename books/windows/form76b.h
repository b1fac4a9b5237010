#pragma once
// The diagnostics window: the raw records of fkonten.dat and fkonten.rel of the open year,
// and the lookup and correction of one cell of the chart in memory. The access-code
// record of the year header is never shown.
#include <QDialog>

#include <functional>

namespace grundlage {
class Gitter;
}
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Satzdatei;

namespace buecher {

class form76b : public QDialog {
public:
    explicit form76b(QWidget* eltern = nullptr);

    // The header grid gitter(0) from fkonten.dat, the chart grid gitter(1) from fkonten.rel.
    void jahreskopf_zeigen();
    void kontensaetze_zeigen();
    void kopfgitter_einrichten();
    // "Suchen" and "Ändern" of the page "Kontenänderung"; class 0 to 9 and slot 0 to 330
    // only, anything else is refused with a message (false).
    bool suchen();
    bool aendern();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    bool zelle_lesen(int& klasse, int& slot);
    void grid_fehler(int nummer, const QString& text);
    // Opens the year's file datei (missing: error 53) with oeffnen as books file 3, shows
    // its length in bytes and lets zeilen fill the grid while the file is locked; a failure
    // closes the file and is reported.
    void datei_zeigen(const QString& datei, void (*oeffnen)(), const std::function<void(Satzdatei&)>& zeilen);

    int klasse_ = -1;
    int slot_ = -1;
    grundlage::Gitter* kopf_ = nullptr;
    grundlage::Gitter* konten_ = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* befehl2 = nullptr;
    QPushButton* befehl3 = nullptr;
};

// What the hook fehlersuche_zeigen of the bookkeeping program does: shows form76b (not
// modal) for a user who holds right 9 ("Code-Vergabe"); otherwise nothing happens.
void fehlersuche_fenster_zeigen();

}  // namespace buecher
