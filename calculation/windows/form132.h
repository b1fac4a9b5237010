#pragma once
// "Angebots-Übersicht": the document on the worksheet as plain text in fixed columns, in
// one scrolling box to read and copy from ("Druck in Textfeld"). Built once on opening.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace kalkulation {

class form132 : public QDialog {
public:
    explicit form132(QWidget* eltern = nullptr);

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* SSCommand1 = nullptr;
};

// Opens the text overview of the current document without waiting.
void textuebersicht_zeigen(QWidget* eltern);

}  // namespace kalkulation
