#pragma once
// What the chart window does to the chart: the search over every used account, deleting
// an account without bookings, and exchanging two cells.
#include <QString>
#include <QStringList>

// The display texts (kontotext_bilden) of the used accounts whose number, short code,
// three names and upper account, joined at their full widths, contain the text (with
// case); class then slot order, at most 101. An empty text matches every used account.
QStringList kontensuche(const QString& suchbegriff);

// Deletes the account of the cell after the question "Wollen Sie dieses Konto wirklich
// löschen ?": refused with a message when its file holds bookings, when it is a system
// account or when the user may not change the chart. Its account file is removed, its
// cell cleared and the cleared record written to fkonten.rel. True when deleted.
bool konto_entfernen(int klasse, int slot);

// Whether the cell may be marked as the source of an exchange (no system account).
bool tauschquelle_zulaessig(int klasse, int slot);
// Exchanges two cells of the Kontentabelle whole (memory only). Refused with a message
// unless the year is in its normal state, when either cell is a system account, or when
// the user may not change the chart.
bool konten_tauschen(int quelle_klasse, int quelle_slot, int ziel_klasse, int ziel_slot);
