#pragma once
// "Übergabe an Zelvora": the invoice on the worksheet as one booking for the bookkeeping
// program, prefilled from the document and changed at will; confirming appends it to the
// hand-over file.
#include "calculation/documents/rechnungsuebergabe.h"
#include "calculation/worksheet/summenpruefung.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kalkulation {

class Form110 : public QDialog {
public:
    explicit Form110(QWidget* eltern = nullptr);

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton *befehl1 = nullptr, *befehl2 = nullptr;
    // Beside the Beleg: shown while the document's number is longer than the line holds, with
    // what the bookkeeping receives of it.
    QLabel* beleg_hinweis = nullptr;

    // The booking as the fields hold it now.
    RechnungsuebergabeSatz satz() const;
    // Names the line where the document's totals do not hold together and goes on only on
    // the user's word (No is the default), asks (uebergabe_bestaetigen), notes the hand-over
    // and appends the line, and closes; an error is shown and the window stays open with
    // nothing written; true when the line was appended.
    bool rechnung_uebergeben();

private:
    void vorbelegen();
    // The question before the line is written: whether to hand the document over, or, when a
    // line with its Beleg (as the line holds it) still stands in the hand-over file (or the file
    // cannot be read), whether to hand it over all the same (No is the default). The file is
    // searched in the busy state, its pointer shown from the first moment of the search.
    bool uebergabe_bestaetigen() const;
    // The fields from the document's booking; with what they were filled with before, only
    // the fields that still hold it (the others the user changed).
    void felder_fuellen(const RechnungsuebergabeSatz& s, const RechnungsuebergabeSatz* bisher);
    // The document the window was filled from: noted as handed over once its line is in the file.
    Uebergabedokument dokument_;
    RechnungsuebergabeSatz vorbelegt_;
    // Where its totals did not hold together, as it was priced when the fields were filled.
    std::optional<Summenfehler> summenfehler_;
};

// Shows the hand-over window without waiting when the setting Kalk_Zelvo is on (one
// window, prefilled afresh); otherwise nothing. A document handed over before is named
// first with the day it was, one whose hand-over was begun and never confirmed with what the
// user can look at to learn whether it reached the books, one whose notes cannot be read (an
// emptied record among them) with what could not be read and the offer to renew the record
// once, and the window opens only when the user asks for it again (No is
// the default).
void fibu_uebergabe_zeigen();
// The menu entry "Übergabe an Zelvora": the hand-over window, or, while Kalk_Zelvo is off,
// a notice that names where the setting is switched on (and nothing else).
void fibu_uebergabe_waehlen();

}  // namespace kalkulation
