#pragma once
// What the cost entry and the service entry share: the button bar ("OK", "Hinzufüg.",
// "Ändern", the hidden "Löschen", "Neu"), the panel of the entry stored last, the project
// list with the number box and the project's name, the recordset of the rows browsed and
// changed, the store that refuses a missing project number and changes only a row that is
// shown, and the keys.
#include "foundation/windows/zeilenauffrischung.h"
#include "platform/datenbank.h"

#include <QDialog>
#include <QList>

#include <optional>
#include <utility>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace projekte {

class Buchungsfenster : public QDialog {
    Q_OBJECT
public:
    QPushButton* befehl1 = nullptr;  // OK
    QPushButton* befehl2 = nullptr;  // Hinzufüg.
    QPushButton* befehl3 = nullptr;  // Ändern
    QPushButton* befehl4 = nullptr;  // Löschen (hidden)
    QPushButton* befehl5 = nullptr;  // Neu
    QListWidget* List1 = nullptr;
    QLineEdit* Combo1 = nullptr;
    QLabel* Panel3D1 = nullptr;
    QList<QLineEdit*> Text;         // the one-line inputs Text1 .. at 0 ..
    QList<QLineEdit*> zahlfelder_;  // those of them that are number boxes
    QList<QLabel*> letzter;         // the entry stored last

    // All projects into List1, each with its number as item data.
    void projektliste_fuellen();
    // The highlighted project of List1 into Combo1 (nothing when none is highlighted).
    void projekt_waehlen();

protected:
    // koepfe: the heads and label names of the panel of the last entry.
    Buchungsfenster(QWidget* eltern, const QString& name,
                    const std::vector<std::pair<const char*, const char*>>& koepfe);
    // The input area beside the list (SSPanel2) and its grid.
    QWidget* eingabe_ = nullptr;
    QGridLayout* raster_ = nullptr;
    // What a one-line input holds: text as typed, a date (a comma typed becomes a point), an
    // amount (a number box; an amount shown unchanged keeps its stored text) or a quantity (a
    // number box to the hundredth, stored as the window shows it again).
    enum class Eingabeart { Text, Datum, Zahl, Menge };
    // A one-line input TextN at row zeile of the grid.
    QLineEdit* eingabefeld_anlegen(int zeile, const char* kopf, int laenge, Eingabeart art);
    // The several-line text under its head; any change marks the entry changed.
    QPlainTextEdit* textfeld_anlegen(const QString& name, int zeile);
    // Opens the rows of the table by number and fills the project list; at the end of the
    // subclass's constructor.
    void laden(const QString& tabelle);
    // Stores the inputs (neu: as a new row); false when refused (message shown, inputs
    // kept, focus on the field to mend).
    bool speichern(bool neu);
    // "Hinzufüg." (neu) and "Ändern": store, then the last entry shown (after a new one) and
    // the inputs emptied, the project number only when projekt_leeren.
    void nach_speichern(bool neu, bool projekt_leeren);
    // Moves through the rows (-2 first, -1 previous, 1 next, 2 last) and shows the row.
    void bewegen(int richtung);
    void felder_leeren(bool mit_projekt);
    void zeile_anzeigen();
    // The report of a failed read or write.
    void fehler_melden(const QString& text, int nummer);
    void keyPressEvent(QKeyEvent* ereignis) override;
    // The project list picks on Enter and on the release of a key that moves its highlight.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    // What each window knows of its own row.
    virtual QString eingaben_pruefen() const = 0;
    virtual QString aenderung_fehlt_text() const = 0;
    // Before a store: the defaults the fields then show.
    virtual void vor_dem_schreiben() {}
    // gezeigt: the row the fields show as it was read for them (nullptr when none is shown);
    // a change goes to it only while it is stored so.
    virtual Zeilenergebnis schreiben(Recordset& r, bool neu, const Zeilenbild* gezeigt) = 0;
    // Puts the current row into the fields (errors reach the caller).
    virtual void anzeigen(const Recordset& r) = 0;
    virtual void eigene_felder_leeren() = 0;
    // The texts of the last-entry panel, in its order.
    virtual QStringList letzte_werte() const = 0;

    std::optional<Recordset> zeilen_;
    bool geaendert_ = false;
    bool neuanlage_ = false;
    bool fuellen_ = false;
    // The row that navigation put into the fields and that they still show, as it was read
    // then (empty once they were emptied): only such a row is changed by "Ändern", and only
    // while it is stored so.
    Zeilenbild bild_;
    // After a refused change: the row shown read as stored now and shown.
    void gespeichertes_zeigen();
    // Shown again or activated: the project list and the shown row as they are stored now
    // (another program may have changed them); inputs typed and not stored stay.
    grundlage::Zeilenauffrischung auffrischung_{this};
    // Marks the entry changed unless the window itself is filling the fields.
    void als_geaendert() {
        if (!fuellen_) geaendert_ = true;
    }
};

}  // namespace projekte
