#pragma once
// "InfoDatenbank": the register of the stored documents, grouped by kind; one row shown
// in a form, added, changed and deleted by hand. Its load opens the shared recordset of
// the register.
#include "foundation/windows/zeilenauffrischung.h"
#include "platform/datenbank.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

struct Hostmodul;

namespace adressen {

class Form131 : public QDialog {
public:
    explicit Form131(QWidget* eltern = nullptr);

    void infoliste_fuellen();
    void infosatz_anzeigen();
    bool infosatz_speichern(bool neu);
    void infosatz_loeschen();
    // The window's refresh (grundlage::Zeilenauffrischung), as showing it again or activating
    // it runs it: the list and, with nothing typed, the shown row follow the rows registered
    // meanwhile.
    grundlage::Zeilenstand auffrischen();
    // Loaded hidden, to be shown later: its first showing reads anew.
    void verborgen_geladen() { auffrischung_.verborgen_geladen(); }
    // "OK": changes of the shown row are stored into it when the user says so.
    void ok();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void zeile_gewaehlt(int zeile);
    // The list read anew; rows registered while none was shown: one of them shown.
    void infoliste_auffrischen();
    void felder_leeren(bool projekt);
    void hinzufuegen();
    void aendern();
    // The inputs emptied for a new entry; hinzugefuegt: after "Hinzufüg.", no entry of the
    // list chosen. Otherwise a long list shows its entry chosen last again.
    void nach_speichern(bool hinzugefuegt);

    QList<QLineEdit*> Text1;
    QPlainTextEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QListWidget* List1 = nullptr;
    bool geaendert_ = false;
    bool neuanlage_ = false;
    // The row as it was read when a display put it into the inputs, empty once they were emptied
    // for a new entry: "Ändern" and "Löschen" act on it only while it is shown and stored so.
    Zeilenbild bild_;
    // After a refused change: the row shown read as stored now and shown.
    void gespeichertes_zeigen();
    bool fuellen_ = false;
    int letzter_listenplatz_ = -1;
    grundlage::Zeilenauffrischung auffrischung_{this};
};

// Installs the address book, the info window and the document view as the windows of
// the address database and the info register.
void adressfenster_einrichten();

}  // namespace adressen
