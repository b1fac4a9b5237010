#pragma once
// The one message box of the suite. The old style values and answers are kept:
// buttons 0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore, 3 Yes/No/Cancel, 4 Yes/No,
// 5 Retry/Cancel; icons +16 critical, +32 question, +48 exclamation, +64 information;
// +256 / +512 make the second / third button the default.
// The box is drawn by whatever display the program installed; tests install one that
// records the texts and answers as told.
#include <QString>

#include <functional>

enum Meldungsantwort {
    ANTWORT_OK = 1,
    ANTWORT_ABBRECHEN = 2,
    ANTWORT_ABBRUCH = 3,
    ANTWORT_WIEDERHOLEN = 4,
    ANTWORT_IGNORIEREN = 5,
    ANTWORT_JA = 6,
    ANTWORT_NEIN = 7
};

enum Meldungsstil {
    MB_OK = 0,
    MB_OKABBRECHEN = 1,
    MB_ABBRUCHWIEDERHOLENIGNORIEREN = 2,
    MB_JANEINABBRECHEN = 3,
    MB_JANEIN = 4,
    MB_WIEDERHOLENABBRECHEN = 5,
    MB_KRITISCH = 16,
    MB_FRAGE = 32,
    MB_AUSRUF = 48,
    MB_INFORMATION = 64,
    MB_ZWEITER_STANDARD = 256,
    MB_DRITTER_STANDARD = 512
};

using Meldungsanzeige = std::function<int(const QString& text, int stil, const QString& titel)>;

// Shows the box and returns the answer. While an error the user chose by an answer is handled
// (Beantwortet), a box about it would tell him nothing he did not say: none is shown, and the
// default button answers.
int meldung_zeigen(const QString& text, int stil = MB_OK, const QString& titel = {});
// The mark of such an error (a "Nein" to the question whether a database is to be made).
struct Beantwortet {
    virtual ~Beantwortet() = default;
};
// Installs the display; an empty one restores the default, which writes the box to
// the standard error output and answers with the default button.
void meldungsanzeige_setzen(Meldungsanzeige anzeige);
// The answer of the default button of a style.
int standardantwort(int stil);
// The text of a failed database step: the sentence kopf, a line break, "Fehlernr : ",
// the error's number, a blank and its text; zusammen writes "Fehlernr :" with the
// number right after the colon, as the open error of the info database does (a blank still
// parts the number from the text).
QString fehlernr_text(const QString& kopf, int nummer, const QString& text, bool zusammen = false);
