#pragma once
// What the windows of the small registers share (contracts, magazines, exemption orders):
// the button bar OK, "Hinzufüg.", "Ändern", "Löschen", "Neu" with Esc and F2 to F5, the
// grid of the entries with its total, the entry fields in a ring, the date fields, the
// period options, the chosen row, the changed flag, the automatic store and the store
// question on closing.
//
// A row is chosen by clicking it and stays chosen while it is shown in the fields: "Neu",
// and every add, change or delete clear the fields and the choice, so "Ändern" and
// "Löschen" act only on the row the user chose and see, never on one the list moved
// under it.
#include "planning/registerliste.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>

namespace grundlage {
class Gitter;
}
class QAbstractButton;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace planung {

class Registerfenster : public QWidget {
public:
    void hinzufuegen();  // F2
    void aendern();      // F3
    void loeschen();     // F4
    void neu();          // F5
    // A click into grid row zeile (row i is entry i; row 0 is the header).
    void zeile_waehlen(int zeile);

    int ausgewaehlt() const { return ausgewaehlt_; }
    bool geaendert() const { return geaendert_; }
    int periode() const { return periode_; }

protected:
    // One entry field: its name, label, maximum length and kind.
    enum class Feldart { Text, Zahl, Datum, Mehrzeilig };
    struct Feld {
        const char* name;
        QString label;
        int laenge;
        Feldart art;
    };
    struct Aufbau {
        QString fenstername;
        QString titel;
        QString knopfvorsatz;            // "Befehl" or "befehl"
        bool knopftexte_nur_ok = false;  // the other four buttons show their pictures alone
        QString ok_status, ok_hilfe, hinzu_status;
        QString gittername;
        QStringList kopfzeile;
        QList<int> spaltenbreiten;  // twips; the last column is right-aligned
        QString summenname;
        QList<Feld> felder;
        bool mit_periode = false;
        bool nach_aenderung_speichern = false;  // Auto_Save stores after every change
        QString grenztitel;
        QString frage;
        QString fragetitel;
    };

    explicit Registerfenster(QWidget* eltern);
    // Builds the window; the subclass reads its list before and fills the grid after.
    void aufbauen(const Aufbau& aufbau);

    // What the subclass knows of its list.
    virtual int anzahl() const = 0;
    virtual int hoechstzahl() const = 0;
    // The cells of entry i; betrag receives the amount the total adds up.
    virtual QStringList gitterzeile(int i, double& betrag) const = 0;
    virtual void eintrag_zeigen(int i) = 0;
    // Inserts an entry made from the fields; the list has room.
    virtual void eintrag_einfuegen() = 0;
    virtual void eintrag_aendern(int i) = 0;
    virtual void eintrag_loeschen(int i) = 0;
    virtual bool liste_speichern() = 0;

    void gitter_fuellen();
    // Clears the entry fields and the choice.
    virtual void felder_leeren();
    void periode_setzen(int periode);
    QLineEdit* text(int nr) const;  // Text<nr>
    // The number a number field Text<nr> holds (an empty field 0).
    double zahl(int nr) const;
    QPlainTextEdit* mehrzeilig() const { return mehrzeilig_; }
    // The day number a date field denotes; false (tag unchanged) when it holds no date.
    bool datum_aus_feld(int nr, double& tag) const;
    void datum_zeigen(int nr, double tag);

    // The file (without extension) the list was read from when the window opened: every
    // store of this window goes there, even when another client has been chosen meanwhile.
    QString dateipfad_;

    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void nach_knopf();
    bool tasten_ausfuehren(int taste);
    // Whether every number field holds a number or nothing; the first that does not says why.
    bool zahlfelder_genommen();
    void datumsfeld_verlassen(QLineEdit* feld);

    Aufbau aufbau_;
    grundlage::Gitter* gitter_ = nullptr;
    QLabel* summe_ = nullptr;
    QList<QWidget*> ring_;
    QList<QLineEdit*> texte_;  // Text1 .. TextN (the multi-line field is not among them)
    QList<QLineEdit*> zahlfelder_;
    QPlainTextEdit* mehrzeilig_ = nullptr;
    std::array<QRadioButton*, 6> optionen_{};
    int ausgewaehlt_ = 0;
    bool geaendert_ = false;
    int periode_ = 0;
    bool datum_wird_geprueft_ = false;
};

// A register window over one program-wide list: the subclass names its list, shows an
// entry and takes the fields into one; adding, changing and deleting go through the list.
template <typename Satz, int Max>
class Listenfenster : public Registerfenster {
protected:
    using Liste = Registerliste<Satz, Max>;
    explicit Listenfenster(QWidget* eltern) : Registerfenster(eltern) {}

    virtual Liste& liste() const = 0;
    // The fields into the entry; a date field without a date leaves that date as it was.
    virtual void felder_uebernehmen(Satz& s) const = 0;

    int anzahl() const override { return liste().Anzahl; }
    int hoechstzahl() const override { return Max; }
    void eintrag_einfuegen() override {
        Satz s;
        felder_uebernehmen(s);
        register_einfuegen(liste(), s);
    }
    void eintrag_aendern(int i) override { felder_uebernehmen(liste().Slots[size_t(i)]); }
    void eintrag_loeschen(int i) override { register_loeschen(liste(), i); }
};

}  // namespace planung
