#pragma once
// The client selection window of the companion programs: one button per entry of the
// client list, the chosen entry's key, remark and base path, "Öffnen" for a client whose
// folder exists and "Anlegen" for one whose folder is missing. It only sets the client
// context (or leaves the create request for the program); cancelling changes nothing.
#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace grundlage {

class Mandantenordnertafel;

class Form87a : public QDialog {
    Q_OBJECT
public:
    explicit Form87a(QWidget* eltern = nullptr);
    ~Form87a() override;

    // How the window was left.
    enum class Ende { Abgebrochen, Geoeffnet, Anlegen };
    Ende ende() const { return ende_; }

    std::array<QPushButton*, 21> knopf1{};
    QFrame* Menue_Leiste = nullptr;
    QPushButton* befehl1 = nullptr;     // Öffnen
    QPushButton* befehl2 = nullptr;     // Abbrech.
    QPushButton* befehl7 = nullptr;     // Anlegen
    QPushButton* Command3D1 = nullptr;  // Hilfe
    QPushButton* befehl5 = nullptr;     // Präsentat.
    QFrame* Frame3D1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* befehl4 = nullptr;
    QFrame* panel1 = nullptr;
    QComboBox* Drive1 = nullptr;
    QTreeView* Dir1 = nullptr;
    QPushButton* befehl3 = nullptr;
    QPushButton* Befehl6 = nullptr;

    int gewaehlter_eintrag() const { return eintrag_; }
    void knopf_klicken(int i);
    void oeffnen();
    void anlegen();
    void abbrechen();
    void pfadpanel_zeigen();
    void ordner_waehlen(const QString& ordner);
    void pfad_uebernehmen(bool uebernehmen);
    void praesentation_starten();

protected:
    void reject() override;
    void done(int ergebnis) override;

private:
    void eintrag_zeigen();
    bool mandant_uebernehmen();
    void bemerkung_uebernehmen();

    int eintrag_ = 0;
    bool unveraendert_ = true;
    bool geschlossen_ = false;
    Ende ende_ = Ende::Abgebrochen;
    std::unique_ptr<Mandantenordnertafel> ordnertafel_;
};

// The slide viewer of the window's "Präsentat.": ZELVO_S.INI [Sonstiges]
// "Praesentationsprogramm", a program given with its full path; empty (the default) or
// any other value hides the button.
QString praesentationsprogramm();

// What a companion program's hook mandant_auswaehlen does: shows Form87a modally; after
// "Anlegen" the client's folder is created (or found), and the context stays as it was:
// the new client is opened with "Öffnen". Gives how the window was left.
Form87a::Ende begleitmandant_auswaehlen();

}  // namespace grundlage
