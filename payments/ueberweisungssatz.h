#pragma once
// One bank transfer order, as the transfers list and the DTA file hold it.
#include <QString>

#include <cstdint>

// One transfer; texts are held in their full width, blank-padded.
struct UeberweisungSatz {
    QString AUFTR_BANK;                  // 27: name of the ordering (own) bank
    QString AUFTR_BLZ;                   // 8
    double DATUM = 0;                    // day number of the order
    QString EMPF_NAME;                   // 27: the sort key of the list
    QString EMPF_KONTO;                  // 10
    QString EMPF_BLZ;                    // 8
    QString EMPF_BANK;                   // 27
    double BETRAG = 0;                   // DM
    QString VERW1, VERW2, VERW3, VERW4;  // 27 each
    QString AG;                          // 27: ordering party
    QString KONTO;                       // 10: ordering party's account
    int16_t Reserve1 = 0;                // -1 once the transfer was posted into the books, else 0
    int16_t Reserve2 = 0;                // always 0
    QString BELEG;                       // 9
    QString SOLL;                        // 5
    QString HABEN;                       // 5
    int16_t BUCHEN = 0;                  // -1: "Buchung bei DTA durchführen"

    // Every text blank-filled to its width, every number 0.
    static UeberweisungSatz leer();
    bool gebucht() const { return Reserve1 == -1; }
    bool operator==(const UeberweisungSatz&) const = default;
};
