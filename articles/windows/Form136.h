#pragma once
// "Artikel-Texte": a small editor for free texts in plain text files of the client folder.
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace artikel {

class Form136 : public QWidget {
    Q_OBJECT
public:
    explicit Form136(QWidget* eltern = nullptr);
    // Stores the window's place, state and size under Artikel_Texte in ZELVO_K.INI.
    ~Form136() override;
    QLineEdit* Text5 = nullptr;
    QPlainTextEdit* Text6 = nullptr;
    QPushButton* Command3D1 = nullptr;
    QPushButton* befehl2 = nullptr;
    QPushButton* befehl3 = nullptr;

    // Reads the file whole (code page 1252) into the text; false after its error box.
    bool laden(const QString& datei);
    // Writes the text and a line break as the whole file, replacing it in one step;
    // false after its error box (the file is then unchanged).
    bool speichern(const QString& datei);
};

// Unloads the texts window when it is loaded (a client change).
void artikeltexte_entladen();
// Shows the texts window, modeless; one a program run, it keeps its text while hidden.
void artikeltexte_zeigen(QWidget* eltern);

}  // namespace artikel
