#pragma once
// A document opened from its file is priced at once, as storing, printing and "neu
// berechnen" price it: every amount a line shows is rounded to cents by the cent rule where
// it is computed, and every sum adds the lines as shown, so nothing the user did not touch
// changes later. An earlier version stored its line totals unrounded (1,5 × 0,37 = 0,555)
// and showed their unrounded sum as the net (0,555 + 0,555 + 9,255 + 2,525 = 12,89, while
// the lines as shown, 0,56 + 0,56 + 9,26 + 2,53, give 12,91); the version after it rounded
// them to cents, but a half cent not always away from zero (0,50 × 2,05 = 1,025 gave 1,02,
// −0,75 × 12,34 = −9,255 gave −9,25). What pricing changed of the
// amounts the document showed as stored is compared here and named in a note, together with
// what the bookkeeping received of a document that was handed over; the hand-over itself is
// never touched.
#include "calculation/documents/rechnungsuebergabe.h"
#include "calculation/worksheet/kalkulationsdokument.h"

#include <QList>
#include <QString>

#include <optional>

// A line whose shown amount changed: its unit price (einzelpreis) or its total.
struct Betragsabweichung {
    int zeile = 0;
    bool einzelpreis = false;
    double gespeichert = 0;  // as the line showed it stored (rounded to cents)
    double jetzt = 0;

    bool operator==(const Betragsabweichung&) const = default;
};

struct Summenabgleich {
    double netto_gespeichert = 0, netto = 0;
    double brutto_gespeichert = 0, brutto = 0;
    bool mit_mwst = false;  // a VAT line gives a gross total of its own
    QList<Betragsabweichung> zeilen;
    // Why the stored line totals differ, as the stored positions show it: a total with
    // fractions of a cent (stored unrounded), or a total in whole cents that is the other
    // cent of its quantity × unit price (rounded another way).
    bool ungerundet = false;
    bool anders_gerundet = false;

    // Whether anything shown differs from what the document showed as stored.
    bool abweichend() const;
};

// Prices the document just read (dokument_berechnen) and tells what that changed of the
// amounts it showed as stored: its net and gross (as the stored lines add them up, rounded to
// cents) and each line's unit price and total, compared to the cent.
Summenabgleich gelesenes_dokument_berechnen(Kalkulationsdokument& d);

// What the bookkeeping received of a document: its hand-over note and, while the bookkeeping
// has not taken it, its line in the hand-over file (found by the document number).
struct Buchhaltungsstand {
    Uebergabestand vermerk;
    std::optional<WartendeUebergabezeile> wartend;
    QString fehler;  // the hand-over file could not be read
};
// Looks it up for the document (nothing when the notes never name it).
Buchhaltungsstand buchhaltungsstand(const Kalkulationsdokument& d);

// The note shown when the document of the file datei (its name) is opened: both nets and
// grosses, the lines whose amounts changed, and what the bookkeeping received and keeps.
QString summenabgleich_text(const QString& datei, const Kalkulationsdokument& d, const Summenabgleich& a,
                            const Buchhaltungsstand& b);
