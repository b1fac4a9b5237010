/*
 * Declares a dialog whose account data lies in shared tables outside it, so its members hold
 * widgets, positions and flags. Three positions are kept apart: the class shown, the account being
 * edited and the source of a pending swap.
 */
#pragma once
// "Export-Kontenplan erstellen": edits the export chart, stores and loads it as .KPL.
#include <QDialog>

namespace grundlage {
class Gitter;
}
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace konten {

class Form75 : public QDialog {
public:
    explicit Form75(QWidget* eltern = nullptr);
    // The one export chart window: made on first use, shown and brought to the front.
    static void zeigen();

    int klasse() const { return klasse_; }
    bool gespeichert() const { return gespeichert_; }
    const QString& dateiname() const { return dateiname_; }
    // Also makes the class the shown one; a class out of range becomes 0.
    void gitter_zeichnen(int klasse);

    void done(int ergebnis) override;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void listen_fuellen();
    void zeile_klick(int zeile);
    void art_klick(int struktur);
    void aendern();
    void loeschen();
    void hinzufuegen();
    // Needs two calls for one swap: the first picks the source, the second the target.
    void tauschen();
    void neu();
    void laden();
    // False means nothing was written, also when the file dialog was cancelled.
    bool speichern();
    bool speichern_als();
    void drucken();
    void gliederung_laden();
    void uebernahme();
    void bearbeiten_zeigen(bool sichtbar);
    void gitter_doppelklick();

    grundlage::Gitter* gitter_ = nullptr;
    QGridLayout* mitte_ = nullptr;
    QWidget* SSPanel2 = nullptr;
    bool breit_ = false;  // the grid panel covers the structure lists
    QPushButton* command3 = nullptr;
    QPushButton* command4 = nullptr;
    QLabel* SSPanel1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QPlainTextEdit* Text7 = nullptr;
    QCheckBox* kontroll1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QRadioButton* option_[2] = {nullptr, nullptr};
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QList<QPushButton*> klassenknoepfe_;
    int klasse_ = 0;  // the class the grid shows
    // The account in the entry fields, set by a click on a grid row. It stays when another class
    // is shown.
    int bearbeitet_klasse_ = 0, bearbeitet_slot_ = 0;
    bool gespeichert_ = true;
    bool quelle_gewaehlt_ = false;
    // Valid only while quelle_gewaehlt_ is true.
    int quelle_klasse_ = 0, quelle_slot_ = 0;
    // Empty until a chart is loaded or saved under a name; speichern then asks for one.
    QString dateiname_;
    // Keeps the closing work in done from running twice.
    bool geschlossen_ = false;
};

}  // namespace konten
