#pragma once
// The account statement ("Kontoauszug") of one account file, optionally of one month, or
// a month-closing sheet; and the cash book of one day from the cash account's file, with
// the day's sums and the opening and closing cash stock.
#include <QString>

#include <cstdint>

// Modes of the statement head: 1 and 3 an account (number or short code), 2 a
// month-closing sheet named by its text.
inline constexpr int16_t KONTOAUSZUG_KONTO = 1;
inline constexpr int16_t KONTOAUSZUG_MONATSBLATT = 2;
inline constexpr int16_t KONTOAUSZUG_DRUCKMENUE = 3;

// monat 1 to 12 lists only the bookings of that month; 0 lists all.
void kontoauszug_drucken(int16_t ziel, const QString& konto, int16_t modus, int monat);
// The same from the file of another year of the client (the year a statement window shows).
void kontoauszug_jahr_drucken(int16_t ziel, const QString& jahr, const QString& konto, int16_t modus, int monat);
// The cash book of day tag.monat (a day outside 1..31 or a month outside 1..12 is today's).
void kassenbuch_drucken(int16_t ziel, int tag, int monat, const QString& konto);
// The page head; on the first page of a run it opens the account file as file 2, later
// pages keep the file open with its lock.
void kontoauszug_kopf_drucken(int16_t ziel, const QString& konto, int16_t modus);
// The column rules from the table top down to y (twips).
void kontoauszug_linien_drucken(int16_t ziel, double y);
