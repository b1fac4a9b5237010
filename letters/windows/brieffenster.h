#pragma once
// The windows of the letter program: the worksheet Form473 in which the letter is written,
// the letter-head dialog form404 and the layout editor Form478. The main window and the start
// menu are the program's (programs/SCRIV_NT).
#include "addresses/windows/adresseneingabe.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QFont;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QFrame;

namespace briefprogramm {

// The worksheet "Arbeitsblatt".
class Form473 : public QWidget {
    Q_OBJECT
public:
    // startmenue_zeigen: what "Starthilfe ..." opens over the worksheet, the program's start
    // menu; empty: nothing.
    explicit Form473(QWidget* eltern = nullptr, std::function<void(QWidget* eltern)> startmenue_zeigen = {});
    ~Form473() override;

    QMenuBar* menues = nullptr;
    QFrame* Shape1 = nullptr;
    std::array<QLabel*, 5> name1{};
    QLabel *Label5 = nullptr, *Label3 = nullptr, *Label2 = nullptr, *Label1 = nullptr, *Label4 = nullptr;
    QLabel *Label7 = nullptr, *Label26 = nullptr;
    QFrame* SSFrame1 = nullptr;
    QPlainTextEdit* word_betreff = nullptr;
    QPlainTextEdit* word_text = nullptr;

    // A menu item by its caption without "&"; nullptr when there is none.
    QAction* eintrag(const QString& text) const;

    // dokumentkopf_anzeigen and brief_anzeigen on this window.
    void kopf_anzeigen();
    void texte_anzeigen();
    // The texts of the boxes as the file stores them (lines broken by CR LF).
    QString betreff_box() const;
    QString text_box() const;
    // The letter layout's fonts on the two boxes.
    void schriften_anwenden();

    // The commands of the menu.
    void neuer_brief();
    void kopfdialog_oeffnen();
    void layouteditor_oeffnen();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QAction* punkt(QMenu* menue, const QString& text, std::function<void()> aktion);
    void menues_anlegen();
    void texte_uebernehmen();
    bool anzeigen_ = false;
    std::function<void(QWidget* eltern)> startmenue_zeigen_;
};

// The letter-head dialog "Adresseneingabe"; the address boxes, the date, "D", "OK" and
// "Ablage" come from Adresseneingabe.
class form404 : public adressen::Adresseneingabe {
    Q_OBJECT
public:
    explicit form404(QWidget* eltern = nullptr);

    QLineEdit *Text5 = nullptr, *Text10 = nullptr;
    QPushButton* Command2 = nullptr;
    QCheckBox* Check3D1 = nullptr;
    QPlainTextEdit* Text9 = nullptr;

    void uebernehmen();    // "OK"
    void projekt_holen();  // "P"
};

// The layout editor "Formular-Generator für Briefe".
class Form478 : public QDialog {
    Q_OBJECT
public:
    // schriftwahl: the font dialog of the "S" buttons, true when a font was chosen into the
    // given one; empty: the common font dialog.
    explicit Form478(QWidget* eltern = nullptr, std::function<bool(QFont& schrift, QWidget* eltern)> schriftwahl = {});

    QListWidget* Outline1 = nullptr;
    std::array<QWidget*, 2> Pic_Kenn{};
    QPushButton *Command3D1 = nullptr, *Command3D2 = nullptr, *Command3D3 = nullptr, *Command3D4 = nullptr;
    // The fourteen value boxes in the order OK takes them.
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text9 = nullptr, *Text20 = nullptr, *Text21 = nullptr, *Text18 = nullptr,
              *Text24 = nullptr, *Text26 = nullptr, *Text11 = nullptr, *Text8 = nullptr, *Text19 = nullptr;
    QPushButton *Command2 = nullptr, *Command4 = nullptr, *Command5 = nullptr;
    QWidget* Picture7 = nullptr;
    QLabel *Label24 = nullptr, *Label25 = nullptr, *Label26 = nullptr;
    QCheckBox *Check2 = nullptr, *Check4 = nullptr, *SSCheck1 = nullptr;

    void speichern();  // "OK"

private:
    void schrift_waehlen(int welche);

    std::function<bool(QFont& schrift, QWidget* eltern)> schriftwahl_;
};

}  // namespace briefprogramm
