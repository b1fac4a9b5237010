#pragma once
// The transfer database window "Überweisungen-Datenbank": the recorded transfers grouped
// by recipient, the fields of the chosen row, adding, changing in place and deleting
// rows, the recipient on the clipboard or through the address hand-over, and a recorded
// transfer put back into the pending list with its own accounts.
#include "payments/ueberweisungsdatenbank.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zahlungen {

class Form111 : public QWidget {
public:
    explicit Form111(QWidget* eltern = nullptr);

    // The open database window, if any.
    static Form111* offen();

    void ok();                   // Command3D1, Esc
    void hinzufuegen();          // neu, F2
    void aendern();              // Command3D3, F3
    void loeschen();             // löschen, F4
    void neu();                  // Command3D4, F5
    void zwischenablage();       // Command3, F7
    void uebergeben();           // Command4, F8
    void zurueck();              // Command1 "<<"
    void vor();                  // Command2 ">>"
    void erneut_durchfuehren();  // Command5
    // A click on an entry of the list: a recipient empties the fields, a purpose shows its row.
    void eintrag_waehlen(QTreeWidgetItem* eintrag);
    // The rows read anew into the list (rows added elsewhere appear).
    void liste_fuellen();

    bool geaendert() const { return geaendert_; }
    bool neu_modus() const { return neu_modus_; }
    // Whether the boxes show a stored row (not a new entry).
    bool zeile_gezeigt() const;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyReleaseEvent(QKeyEvent* ereignis) override;

private:
    bool taste_verarbeiten(int taste);
    void datensatz_anzeigen();
    // Stores the fields as a new row or into the shown one; false when nothing could be
    // stored (reported) and the fields stay as typed.
    bool datensatz_speichern(bool neu);
    // Before a move away from the fields: stores a new entry, asks before storing edits
    // of a shown row. False when the fields must stay.
    bool aenderungen_sichern();
    void felder_leeren();
    void suchen(const QString& text);
    // The quick find's look-up of one text (grundlage::schnellsuche_ausfuehren): whether an
    // entry was found and marked.
    bool eintrag_suchen(const QString& text);
    void blaettern(int richtung);
    // The fields over the given row (the columns the window does not show stay).
    UeberweisungsdatenbankSatz felder_lesen(UeberweisungsdatenbankSatz z) const;
    // The amount box read into the row: its number to the cent; an empty box leaves the row's.
    void betrag_lesen(UeberweisungsdatenbankSatz& z) const;

    std::array<QLineEdit*, 14> text1_{};  // Text1(0) to Text1(13)
    QCheckBox* Kontroll1 = nullptr;
    QCheckBox* Kontroll2 = nullptr;
    QTreeWidget* Outline1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* SSPanel2 = nullptr;
    std::optional<Recordset> dynaset_;
    bool bereit_ = false;
    bool geaendert_ = false;
    // The row as it was read when it was shown: changed and deleted only while stored so.
    Zeilenbild bild_;
    // After a refused change: the row shown read as stored now and shown.
    void gespeichertes_zeigen();
    bool neu_modus_ = false;
    bool fuellt_ = false;  // fields set by the window itself
    static QPointer<Form111> offen_;
};

}  // namespace zahlungen
