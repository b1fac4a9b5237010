#pragma once
// The transfer entry window "Überweisungen": the pending transfers sorted by recipient,
// one transfer in fields drawn like a slip (ordering bank, recipient, amount, purpose,
// ordering party) with its posting data, and the slip print and the DTA run. It works on
// the program's pending list; the list is stored at once with Auto_Save, else on the
// question when the window closes.
#include "foundation/windows/eintragswahl.h"
#include "payments/ueberweisungen.h"
#include "payments/ueberweisungssatz.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zahlungen {

// The transfers file as the notes beside the boxes whose text goes into it name it.
inline const QString UEBERWEISUNGSDATEI = QStringLiteral("die Überweisungsdatei");

class Form86 : public QWidget {
public:
    explicit Form86(QWidget* eltern = nullptr);
    ~Form86() override;

    // The open entry window, if any.
    static Form86* offen();

    void hinzufuegen();    // befehl2, F2
    void aendern();        // befehl3, F3
    void loeschen();       // befehl4, F4
    void neu();            // befehl5, F5
    void drucken();        // befehl6, F6
    void speichern();      // Befehl9, F8: the DTA run
    void ok();             // befehl1, Esc
    void absender();       // Command1 "Ab"
    void adresse_holen();  // befehl8 "A"
    // Row r of the list (from 0) becomes the chosen transfer (slot r + 1) in the fields.
    void zeile_waehlen(int zeile);
    // The ordering bank at position i of the bank box (-1: none of the list).
    void bank_waehlen(int position);

    // The chosen transfer's place now (1 to the count), 0 for none.
    int ausgewaehlt();
    bool gespeichert() const { return gespeichert_; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    bool taste_verarbeiten(int taste);
    void ueberweisungsliste_anzeigen();
    // The transfer the fields hold; none after a refusal said.
    std::optional<UeberweisungSatz> ueberweisung_aus_feldern(double betrag) const;
    // Whether a change was made; a refusal by the file as it stands is said, what was typed stays.
    bool angewandt(const std::optional<Ueberweisungsergebnis>& r);
    void ueberweisungsfelder_leeren();
    void nach_aenderung();
    bool felder_vollstaendig() const;
    bool betrag_pruefen(double& betrag);
    // Every text the transfers file keeps in its own code page, checked before it is stored.
    bool zeichensatz_pruefen();
    void datum_verlassen();
    void konto_zeigen(const QString& text);
    void banksumme_zeigen(int zeile);
    QWidget* naechstes_feld(QObject* feld, bool vor) const;

    QComboBox* text1 = nullptr;
    QLineEdit *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr,
              *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr,
              *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QListWidget* List1 = nullptr;
    QFrame* Label15 = nullptr;
    QLabel *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label9 = nullptr;
    QPushButton *befehl1 = nullptr, *befehl2 = nullptr, *befehl3 = nullptr, *befehl4 = nullptr, *befehl5 = nullptr,
                *befehl6 = nullptr, *befehl7 = nullptr, *befehl8 = nullptr, *Befehl9 = nullptr, *Command1 = nullptr;
    grundlage::Eintragswahl<UeberweisungSatz> wahl_;  // the chosen transfer as read
    bool gespeichert_ = true;
    static QPointer<Form86> offen_;
};

}  // namespace zahlungen
