#pragma once
// The contact (customer) and the object address of a project in four labels each (name,
// street, postcode, town), as the master data window, the project view and the monitoring
// show them.
#include <QList>
#include <QString>

class QLabel;

namespace projekte {

// Shows the address of the key in the labels; a key of blanks or code-0 characters empties
// them, a key the address book does not hold says so in the name label. Errors of the
// address database reach the caller.
void projektadresse_zeigen(const QString& schluessel, const QList<QLabel*>& labels);
// Both addresses, under the busy pointer; a database error is reported ("Fehler ! " and its
// number) and ends the display, the labels not yet filled keep what they showed.
void projektadressen_zeigen(const QString& kunde, const QList<QLabel*>& kundenlabels, const QString& objekt,
                            const QList<QLabel*>& objektlabels);

}  // namespace projekte
