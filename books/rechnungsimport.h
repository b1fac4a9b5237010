#pragma once
// The import of invoices handed over by the calculation program: one fixed-column line
// per invoice in ZELVO_RU.DAT of the client folder (its columns in
// foundation/rechnungsuebergabesatz.h). Each confirmed line is posted once, with its VAT
// booking from the tax row its tax digit names.
//
// One import of a client runs at a time, on any workstation: it holds ZELVO_RU.SPR beside
// the list locked from start to end (the system releases the lock when its program ends,
// however it ends), and a second import finds it held and leaves every file alone.
//
// The file becomes the work file ZELVO_RU.ARB in one rename before it is read, so lines the
// calculation program appends meanwhile land in a new ZELVO_RU.DAT and are kept. Before a
// line is posted the step is noted in ZELVO_RU.LAU with the journal's length; after it the
// work file is rewritten without the line. An import killed in between is finished by the
// next one, which finds the booking in the journal and takes the line out without asking.
// At the end the lines not posted go back in front of the new ones, so nothing is offered
// or posted twice. These files hold customer data: their owner alone may read them.
//
// What becomes of a line is decided by the functions below, which take the line, the chart
// and the tax rows and ask nobody; rechnungsuebergabe_buchen asks the user and shows what
// they decided.
#include "books/buecherdateien.h"
#include "books/startwerte.h"  // IST_B_ART, the booking kind imports are posted under
#include "foundation/rechnungsuebergabesatz.h"
#include "foundation/steuerarten.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Runs only while the year opened completely (JahrOffen 1), its state is 0 and the user
// holds the booking right 1.
void rechnungsuebergabe_buchen();

// Posts one booking of the import between two accounts of the chart, the line's own or its
// VAT booking, when the amount is above 0; true when it was posted.
bool uebergabezeile_buchen(const QString& beleg, const QString& datum, const QString& soll, const QString& haben,
                           double betrag, const QString& text1, const QString& text2, const QString& text3);

// The work file of a running import, in the client folder.
QString uebergabe_arbeitsdatei_pfad();

// --- the decisions ------------------------------------------------------------------------

// An account of a line as the chart has it: whether it carries VAT (Art2 -1).
struct Importkonto {
    bool Umsatzsteuer = false;
};
// Looks an account text up in the chart; nothing when it is not there.
using Importkontosuche = std::function<std::optional<Importkonto>(const QString& konto)>;

// One booking of a line: its own, or its VAT booking.
struct Importbuchung {
    QString Soll, Haben;
    double Betrag = 0;
    QString Text1;  // Text 2 and 3 are the line's
};

enum class Importausgang {
    buchen,     // the bookings are posted and the line leaves the list
    behalten,   // nothing posted; the line stays in the list for a later import
    abbrechen,  // the import ends: this line and those after it stay in the list
};

// What becomes of a line, and what the user is told: for behalten and abbrechen before
// anything else, for buchen once the bookings are posted (a VAT booking that cannot be
// made). A status text goes to the status line.
struct Importentscheidung {
    Importausgang ausgang = Importausgang::behalten;
    std::vector<Importbuchung> buchungen;  // buchen: the line's booking, then its VAT booking
    QString meldung;
    int stil = 0;
    QString titel;
    QString status, statushilfe;
};

// Before any column of the line is read and the user is asked, in this order: a line that is
// not 176 characters long (cut off, or run into the next) is named with its length and its
// text, and kept; a line with a split mark ends the import; nothing otherwise.
std::optional<Importentscheidung> uebergabezeile_vorpruefen(const QString& zeile);
// The question for a line: "Wollen Sie folgende Buchung durchführen ?" and its fields.
QString uebergabezeile_frage(const Uebergabezeile& z);
// A line the check before let pass and the user confirmed. In this order: a day or month
// out of range, or a Soll account not in the chart, ends the import; a Haben account not in
// the chart keeps the line; an amount that is no number, or not above 0, keeps the line
// with its reason. Otherwise the line is posted, and
// with a tax digit other than 0 the VAT share (to the cent) of the tax row of that digit
// between the account that carries VAT and the row's account: none, with a word, when the
// row has no account, or when both or neither account carries VAT, or the share is 0.
Importentscheidung uebergabezeile_entscheiden(const Uebergabezeile& z, const Importkontosuche& konten,
                                              const std::array<SteuerartSatz, STEUERARTEN_MAX + 1>& steuerarten);
// Whether one of the journal records holds the booking of the line (an import killed after
// posting it): document, date, accounts, amount and first text alike.
bool uebergabe_im_journal(const Uebergabezeile& z, const std::vector<JournalSatz>& journal);
