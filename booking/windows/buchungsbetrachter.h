#pragma once
// What the account statement and the journal window share beside the viewers' helpers:
// the search page over the bookings and the panel of a booking's split lines.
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

}  // namespace buchen
