#pragma once
// The booking window: single bookings with their VAT line, split bookings of up to four
// debit and four credit lines, the open item of a debtor or creditor booking, the
// previews, the balances of the two accounts and the five most recent bookings.
#include "booking/buchungslogik.h"
#include "booking/offene_posten_erfassen.h"

#include <QDialog>
#include <QPoint>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace grundlage {
class Gitter;
}
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;
struct Dauerbuchungsvorschlag;

namespace buchen {

class Form2 : public QDialog {
public:
    explicit Form2(QWidget* eltern = nullptr);

    // The preset of the standing-booking run; the window reacts as to typing (names,
    // balances, open-item detection, previews). Nothing is posted until the user books.
    void vorbelegen(const Dauerbuchungsvorschlag& vorschlag);

    // The operations of the window (also reached through its buttons and keys).
    void buchung_vorschau_zeigen();
    // Says in the window why "Buchen" is missing (a closed year, an unknown account).
    void buchen_hinweis_zeigen();
    void splittbuchung_vorschau_zeigen();
    void buchungsfelder_leeren(int modus);
    void buchungsmodus_wechseln();
    void einzelbuchung_ausfuehren();  // befehl5
    void splittbuchung_ausfuehren();  // befehl10
    void debitorenfeld_zeigen();
    void kreditorenfeld_zeigen();
    void offenen_posten_anlegen();        // Befehl7
    void op_termin_anlegen();             // Befehl8
    void ohne_op();                       // Befehl9
    void adresse_aus_adressbuch_holen();  // Command1

    int op_art() const { return op_art_; }
    bool splittmodus() const { return splittmodus_; }
    bool steuerautomatik() const { return steuerautomatik_; }
    int buchungsart() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void reject() override;

private:
    void aufbauen();
    void oeffnen();
    void schliessen_vorbereiten();
    // Moves the window so that its own area stands at gewuenschte_lage_ (twice at most:
    // when shown, and once the desktop has put its frame around it).
    void lage_angleichen();
    QPoint gewuenschte_lage_;
    int lage_angeglichen_ = 0;
    void sprung_anlegen(QWidget* feld, std::function<QWidget*()> weiter, std::function<QWidget*()> zurueck,
                        bool nur_enter = false);
    void feld_betreten(QWidget* feld);
    void feld_verlassen(QWidget* feld);
    void konto_reaktion(bool soll);
    void betrag_reaktion();
    void debitor_adresse_holen();
    void kreditor_adresse_holen();
    void op_erkennen(bool soll);
    void adresse_zeigen(const Postenadresse& adresse);
    void panel_zeigen(int art);
    void panel_verbergen();
    void vorschauzeile_setzen(int zeile, const QString& beleg, const QString& datum, const QString& soll,
                              const QString& haben, const QString& betrag_soll, const QString& betrag_haben,
                              const QString& text);
    void vorlage_gewaehlt(int index);
    void steuerschluessel_gewaehlt(int index);
    void steuerautomatik_setzen(bool an);
    void reiter_zeigen(int reiter);
    void naechste_belegnummer(QLineEdit* feld);
    void splittlisten_fuellen();
    void datum_normalisieren(QLineEdit* feld);
    Splittbuchungsdaten splittdaten() const;
    bool jahr_geschlossen() const;
    void buchen_beenden(QWidget* fokus);

    // Controls, named as the window names them.
    QPushButton *befehl4 = nullptr, *befehl3 = nullptr, *befehl5 = nullptr, *befehl10 = nullptr, *befehl1 = nullptr,
                *befehl2 = nullptr, *befehl6 = nullptr, *Command3D1 = nullptr, *Command3D3 = nullptr,
                *Command3D2 = nullptr;
    std::array<QWidget*, 3> Pic_Kenn{};
    QComboBox* Kombo1 = nullptr;
    std::array<QRadioButton*, 2> Option3D1{};
    std::array<QRadioButton*, 3> option1{};
    QWidget* Picture1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text5 = nullptr, *Text6 = nullptr,
              *Text7 = nullptr, *Text8 = nullptr;
    QComboBox *Kombo3 = nullptr, *Kombo4 = nullptr;
    QListWidget* List5 = nullptr;
    QLabel *Label27 = nullptr, *Bezeichnung10 = nullptr, *Bezeichnung11 = nullptr, *Bezeichnung15 = nullptr,
           *Bezeichnung16 = nullptr, *Bezeichnung17 = nullptr, *Bezeichnung18 = nullptr, *Label1 = nullptr;
    QWidget* Picture6 = nullptr;
    QLineEdit *Text4 = nullptr, *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr;
    std::array<QComboBox*, 4> Combo_S{}, Combo_H{};
    std::array<QLineEdit*, 4> Betrag_S{}, Betrag_H{}, Text_3{};
    QLabel* Bezeichnung25 = nullptr;
    QLabel* buchen_hinweis = nullptr;
    QWidget* SSPanel1 = nullptr;
    QLabel* Bezeichnung21 = nullptr;
    QLineEdit *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr, *Text15 = nullptr;
    QPushButton *Befehl7 = nullptr, *Befehl8 = nullptr, *Befehl9 = nullptr;
    grundlage::Gitter* gitter0 = nullptr;
    grundlage::Gitter* gitter1 = nullptr;

    // State.
    bool splittmodus_ = false;
    int op_art_ = 0;
    bool splittlisten_gefuellt_ = false;
    bool steuerautomatik_ = false;
    bool geschlossen_ = false;
    bool posten_ohne_buchung_ = false;  // an open item was written and no booking since
    Postenadresse adresse_;             // the name and address values kept by the window
    QStringList kontentexte_;
    struct Sprung {
        std::function<QWidget*()> weiter, zurueck;
        bool nur_enter = false;
    };
    QHash<QObject*, Sprung> spruenge_;
    QHash<QObject*, QString> hilfetexte_;
};

// Shows the booking window modally with the standing booking preset; the run continues
// when it is closed. Installed as the books' standing-booking window by the program.
void dauerbuchung_im_buchungsfenster(const Dauerbuchungsvorschlag& vorschlag);

}  // namespace buchen
