#pragma once
// The service-object window "Kundendienst-Verwaltung": the objects of the table KD with
// their number, short text, object and invoice address and the descriptions and option
// flags of the first four plant types.
#include "foundation/windows/zeilenauffrischung.h"
#include "platform/datenbank.h"

#include <QDialog>
#include <QList>

#include <optional>

#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kundendienst {

class Form93 : public QDialog {
    Q_OBJECT
public:
    explicit Form93(QWidget* eltern = nullptr);

    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QListWidget* List3 = nullptr;
    QList<QLineEdit*> Text1;  // 0 number, 1 short text, 2..5 Bereich1..4
    QLineEdit* Text22 = nullptr;
    QLineEdit* Text23 = nullptr;
    QLineEdit* Text24 = nullptr;
    QLineEdit* Text25 = nullptr;
    QLineEdit* Text26 = nullptr;
    QLineEdit* Text27 = nullptr;
    QLineEdit* Text28 = nullptr;
    QLineEdit* Text29 = nullptr;
    QLineEdit* Text30 = nullptr;
    QLineEdit* Text31 = nullptr;
    QLineEdit* Text32 = nullptr;
    QLineEdit* Text33 = nullptr;
    QLineEdit* Text34 = nullptr;
    QLineEdit* Text35 = nullptr;
    QList<QLabel*> Label11;
    QList<QCheckBox*> SSCheck1;
    QList<QRadioButton*> Option1;
    QTabWidget* SSTab1 = nullptr;
    QTabWidget* SSTab2 = nullptr;

    // The names and option captions of the plant types as the table has them.
    void anlagentypen_zeigen();

    int16_t geaendert() const { return geaendert_; }
    int16_t neu() const { return neu_; }

private:
    bool aktuell() const { return objekte_ && !objekte_->bof() && !objekte_->eof(); }
    void objektliste_fuellen();
    void objekt_anzeigen();
    // Stores the inputs (modus -1: as a new object). False when the user declined to add an
    // object under a number stored already, or the number could not be looked up (said so):
    // the inputs stay.
    bool objekt_speichern(int16_t modus);
    void objektadressen_anzeigen();
    void liste_geklickt(QListWidgetItem* eintrag);
    void hinzufuegen(bool neu_liste, int16_t modus);
    void felder_leeren();
    void loeschen();
    void adresse_waehlen(bool rechnung);

    std::optional<Recordset> objekte_;
    QString objektschluessel_;
    QString nummer_gezeigt_;  // the number as the shown object's display showed it
    QString rechnungsschluessel_;
    int16_t geaendert_ = 0;
    int16_t neu_ = 0;
    // The object as it was read when a display put it into the inputs, empty once they were
    // emptied for a new entry: "Ändern" and "Löschen" act on it only while it is shown and
    // stored so.
    Zeilenbild bild_;
    // After a refused change: the object shown read as stored now and shown.
    void gespeichertes_zeigen();
    int16_t liste_ = 0;
    int letzter_index_ = 0;
    // Shown again or activated: the plant types, the object list and the shown object as
    // they are stored now (another program may have changed them); inputs typed and not
    // stored stay.
    grundlage::Zeilenauffrischung auffrischung_{this};
};

// The open object window of the program, or nullptr.
Form93* objektfenster();
// Shows the object window, loading it first when it is not loaded.
void objektfenster_zeigen(bool modal);

}  // namespace kundendienst
