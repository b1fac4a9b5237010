#pragma once
// The text editor "Editor": the program's short guide and the management report of the
// year, each loaded from and stored to any text file, searched, printed and cleared.
#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;

namespace buecher {

class Form27 : public QDialog {
public:
    explicit Form27(QWidget* eltern = nullptr);

    int seite() const { return seite_; }
    const QString& aktuelle_datei() const { return datei_; }
    // Loads the file into the page's text; an empty path asks for a file first.
    void textdatei_laden(const QString& pfad, int seite);
    // "Speichern": asks for a file and writes the current text with a line break at its end.
    bool speichern();
    void suchen();
    void loeschen();
    void drucken();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    QPlainTextEdit* text_() const;
    // Loading and storing a file of the page: right 5 for the short guide, right 10 for
    // the management report.
    bool darf_dateien() const;

    int seite_ = 0;
    QString datei_;
    QString suchbegriff_;
    QPlainTextEdit* Text1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QLabel* bezeichnung1 = nullptr;
    QLabel* bezeichnung2 = nullptr;
};

}  // namespace buecher
