#pragma once
// What the account statement and the journal window share beside the viewers' helpers:
// the search page over the bookings, the panel of a booking's split lines, and (with the
// cash book) the message of a books file they cannot show.
#include <QString>

#include <array>

class QLabel;
class QListWidget;
class QWidget;

namespace grundlage {
class Gitter;
}

namespace buchen {

// The search page: "Suchbegriff:" with the term in Label20, the heading panels "Beleg" to
// "Text" (named SSPanel1 to SSPanel6 with panelnamen) and the list List2 in Courier.
void suchseite_anlegen(QWidget* seite, bool panelnamen, QLabel*& label20, QListWidget*& list2);
// The hidden panel Panel1 holding the split grid gitter(1): 4 rows of 4 columns.
grundlage::Gitter* splittpanel_anlegen(QWidget* eltern, QWidget*& panel);
// Row i of the split grid: split account i + 1 and its amount, split account i + 5 and its amount.
void splittzeilen_zeigen(grundlage::Gitter* gitter, const std::array<QString, 8>& konten,
                         const std::array<double, 8>& betraege);
// A books file a viewer could not take whole (torn, held by another program, unreadable):
// "<art> <file> ist beschädigt (...)." or "... kann nicht gelesen werden (...).", then
// "Es wird keine Buchung gezeigt.", in a critical box under the viewer's title.
void buecherdatei_nicht_gezeigt(const QString& art, const QString& pfad, int fehlernummer, const QString& titel);

}  // namespace buchen
