#pragma once
// The maintenance-work window "Wartungsarbeiten": the pieces of work of WARTUNG_ANLAGEN,
// all or those of the object picked, with date, time, description, article and costs.
#include "platform/datenbank.h"

#include <QDialog>
#include <QList>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QRadioButton;

namespace kundendienst {

class Form133 : public QDialog {
    Q_OBJECT
public:
    explicit Form133(QWidget* eltern = nullptr);

    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QList<QLineEdit*> Text1;  // Text1(4), the description, is the multi-line box Text1_4
    QPlainTextEdit* Text1_4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QList<QRadioButton*> Option1;

    int16_t geaendert() const { return geaendert_; }
    int16_t neu() const { return neu_; }

private:
    QString feldtext(int i) const;
    void feld_setzen(int i, const QString& text);
    void wartung_objekt_anzeigen();
    void wartungsliste_fuellen();
    void wartung_anzeigen();
    void wartung_speichern(int16_t modus);
    void hinzufuegen(bool neu_liste, int16_t modus);
    void felder_leeren();
    void loeschen();
    bool arbeit_aktuell() const { return arbeiten_ && !arbeiten_->bof() && !arbeiten_->eof(); }

    std::optional<Recordset> objekte_;
    std::optional<Recordset> arbeiten_;
    int16_t filter_ = 1;
    QString objektschluessel_;
    QString rechnungsschluessel_;
    int16_t geaendert_ = 0;
    int16_t neu_ = 0;
    // The piece of work as it was read when a display put it into the inputs, empty once they
    // were emptied for a new entry or show an object picked: "Ändern" and "Löschen" act on it
    // only while it is shown and stored so.
    Zeilenbild bild_;
    // After a refused change: the piece of work shown read as stored now and shown.
    void gespeichertes_zeigen();
    int16_t liste_ = 0;
    int letzter_objektindex_ = 0;
    int letzter_arbeitsindex_ = 0;
};

}  // namespace kundendienst
