#pragma once
// What the windows of the small registers share (contracts, magazines, exemption orders):
// the button bar OK, "Hinzufüg.", "Ändern", "Löschen", "Neu" with Esc and F2 to F5, the
// grid of the entries with its total, the entry fields in a ring, the date fields, the
// period options, the chosen row, the changed flag, the automatic store and the store
// question on closing.
//
// A row is chosen by clicking it and stays chosen while it is shown in the fields: "Neu",
// and every add, change or delete clear the fields and the choice, so "Ändern" and
// "Löschen" act only on the entry the user chose and sees (grundlage::Eintragswahl), never on
// one the list moved under it; without a chosen entry they say why. Every change goes into the
// register's file as it stands, entry by entry (foundation/nebendateiliste.h): at once with
// the automatic store, else held back until the store on closing.
#include "foundation/windows/eintragswahl.h"
#include "foundation/windows/fremdaenderung.h"
#include "planning/registerliste.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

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

    // The chosen entry's place now (1 to the count), 0 for none.
    int ausgewaehlt() { return gewaehlte_stelle(); }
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
    // The choice: the entry at place i as shown; where it stands now (0: none, the choice ended).
    virtual void waehlen(int i) = 0;
    virtual bool gewaehlt() const = 0;
    virtual int gewaehlte_stelle() = 0;
    virtual void wahl_beenden() = 0;
    // An entry made from the fields added, the chosen one changed by them, the chosen one
    // deleted; false (said) when the file refused it or could not be written.
    virtual bool eintrag_einfuegen() = 0;
    virtual bool eintrag_aendern() = 0;
    virtual bool eintrag_loeschen() = 0;
    // Whether changes are held back; their store (false when it failed), or their end.
    virtual bool offen() const = 0;
    virtual bool liste_speichern() = 0;
    virtual void liste_verwerfen() = 0;

    // Whether a change goes into the file at once (the automatic store).
    bool sofort() const;
    void maximum_melden();
    const QString& fragetitel() const { return aufbau_.fragetitel; }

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
    // The register's changes and its file's extension (".ZEI").
    virtual Nebendateiliste<Liste, Satz>& aenderungen() const = 0;
    virtual QString endung() const = 0;
    // The fields into the entry; a date field without a date leaves that date as it was.
    virtual void felder_uebernehmen(Satz& s) const = 0;

    int anzahl() const override { return liste().Anzahl; }
    int hoechstzahl() const override { return Max; }
    void waehlen(int i) override { wahl_.waehlen(liste().Slots[size_t(i)]); }
    bool gewaehlt() const override { return wahl_.gewaehlt(); }
    int gewaehlte_stelle() override {
        return std::max(0, wahl_.stelle(1, liste().Anzahl, [this](int i) { return liste().Slots[size_t(i)]; }));
    }
    void wahl_beenden() override { wahl_.beenden(); }
    bool eintrag_einfuegen() override {
        Satz s;
        felder_uebernehmen(s);
        return ausfuehren({std::nullopt, s});
    }
    bool eintrag_aendern() override {
        Satz s = wahl_.eintrag();
        felder_uebernehmen(s);
        return ausfuehren({wahl_.eintrag(), s});
    }
    bool eintrag_loeschen() override { return ausfuehren({wahl_.eintrag(), std::nullopt}); }
    bool offen() const override { return aenderungen().offen(datei()); }
    bool liste_speichern() override {
        bool ok = false;
        const QString herkunft = liste().Herkunft;
        const auto abgelehnt = aenderungen().speichern(datei(), liste(), ok);
        liste().Herkunft = herkunft;
        QList<Eintragsausgang> ausgaenge;
        for (const auto& r : abgelehnt) ausgaenge << r.ausgang;
        grundlage::abgelehnte_aenderungen_melden(ausgaenge, fragetitel());
        return ok;
    }
    void liste_verwerfen() override {
        const QString herkunft = liste().Herkunft;
        aenderungen().verwerfen(datei(), liste());
        liste().Herkunft = herkunft;
    }

private:
    QString datei() const { return dateipfad_ + endung(); }

    // One change into the file as it stands; a refusal is said, what was typed staying.
    bool ausfuehren(const Eintragsaenderung<Satz>& a) {
        const QString herkunft = liste().Herkunft;
        bool gelesen = false;
        const Eintragsergebnis<Satz> r = aenderungen().aendern(datei(), liste(), a, sofort(), &gelesen);
        liste().Herkunft = herkunft;
        if (!gelesen) return false;
        if (r.ausgang == Eintragsausgang::voll) {
            maximum_melden();
            gitter_fuellen();
            return false;
        }
        if (!r.angewandt()) {
            grundlage::fremde_aenderung_melden(r.ausgang, [this, &r] {
                for (int i = 1; i <= liste().Anzahl; ++i)
                    if (liste().Slots[size_t(i)] == *r.gespeichert) {
                        waehlen(i);
                        eintrag_zeigen(i);
                        return;
                    }
            });
            if (r.ausgang == Eintragsausgang::fremd_geloescht) wahl_.beenden();
            gitter_fuellen();
            return false;
        }
        return true;
    }

    grundlage::Eintragswahl<Satz> wahl_;  // the chosen entry as it was shown
};

}  // namespace planung
