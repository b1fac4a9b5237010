#pragma once
// The client selection window "Mandanten auswählen": one button per entry of the client
// list, the chosen entry's key, remark and base path, and the years of that client that
// exist on disk. The client context changes only through "Laden" or "Anlegen".
#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace grundlage {

class Mandantenordnertafel;

class Form87 : public QDialog {
    Q_OBJECT
public:
    // geladen runs after "Laden" has set (true) or failed to set (false) the client
    // context: the program opens the year when it was set, refreshes its main window and
    // offers the handed-over invoices. Empty does nothing.
    explicit Form87(QWidget* eltern = nullptr, std::function<void(bool kontext_gesetzt)> geladen = {});
    ~Form87() override;

    std::array<QPushButton*, 21> knopf1{};
    // One option per entry of Jahresliste (the default list while it is empty).
    std::vector<QRadioButton*> Option1;
    QFrame* Menue_Leiste = nullptr;
    QPushButton* befehl1 = nullptr;
    QPushButton* befehl2 = nullptr;
    QPushButton* befehl5 = nullptr;
    QPushButton* Command3D1 = nullptr;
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
    // The year chosen in the window (index of Jahresliste), -1 while none is chosen.
    int gewaehltes_jahr() const { return jahr_; }
    // True when the year option's year folder exists (black caption).
    bool jahr_vorhanden(int i) const;

    void knopf_klicken(int i);
    void jahr_klicken(int i);
    void laden();
    void anlegen();
    void abbrechen();
    void pfadpanel_zeigen();
    void ordner_waehlen(const QString& ordner);
    void pfad_uebernehmen(bool uebernehmen);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void reject() override;
    void done(int ergebnis) override;

private:
    std::function<void(bool kontext_gesetzt)> geladen_;
    void eintrag_zeigen();
    void jahre_markieren(const QString& pfad, const QString& mandant);
    void mandant_uebernehmen();
    void bemerkung_uebernehmen();
    int jahresoptionen() const { return static_cast<int>(Option1.size()); }

    int eintrag_ = 0;
    int jahr_ = -1;
    bool unveraendert_ = true;
    bool geschlossen_ = false;
    std::unique_ptr<Mandantenordnertafel> ordnertafel_;
};

}  // namespace grundlage
