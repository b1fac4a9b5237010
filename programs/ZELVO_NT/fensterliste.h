/*
 * Turns a window name into a window. One table, built on first use and shared by its callers, maps
 * each name to a builder that takes the parent widget, and fensterliste_zeigen looks the name up,
 * runs the builder and sets ownership, window type and modality before showing the result. Most
 * builders allocate a new widget on each call, but those of Form86 and Form97 may hand back a
 * window that is already open. The code after a builder therefore has to suit both a fresh window
 * and a visible one. A name missing from the table goes on to the chart's window set.
 */
#pragma once
// The windows of the bookkeeping program that its menus open by name, each with the
// function that makes it. The program and the window tests walk the same list.
#include "programs/ZELVO_NT/programmablauf.h"
#include "accounts/windows/Form109.h"
#include "accounts/windows/Form120.h"
#include "accounts/windows/Form7.h"
#include "accounts/windows/Form75.h"
#include "accounts/windows/form64.h"
#include "accounts/windows/form64a.h"
#include "accounts/windows/kontenfenster.h"
#include "booking/windows/Form17.h"
#include "booking/windows/Form18.h"
#include "booking/windows/Form22.h"
#include "booking/windows/Form85.h"
#include "booking/windows/Form2.h"
#include "booking/windows/Form28.h"
#include "booking/windows/Form67.h"
#include "booking/windows/Form72.h"
#include "books/windows/Form21.h"
#include "books/windows/Form27.h"
#include "books/windows/Form33.h"
#include "books/windows/Form46a.h"
#include "books/windows/Form65.h"
#include "books/windows/form76b.h"
#include "closing/windows/Form115.h"
#include "closing/windows/Form116.h"
#include "closing/windows/Form16.h"
#include "closing/windows/Form12.h"
#include "closing/windows/Form110.h"
#include "closing/windows/Form25.h"
#include "closing/windows/Form6.h"
#include "closing/windows/Form66.h"
#include "closing/windows/Form49.h"
#include "closing/windows/Form57.h"
#include "closing/windows/Form69.h"
#include "closing/windows/Form8.h"
#include "closing/windows/Form84.h"
#include "closing/windows/form98b.h"
#include "closing/windows/kostenrechnung.h"
#include "foundation/windows/Form107.h"
#include "foundation/windows/Form32.h"
#include "foundation/windows/Form41.h"
#include "foundation/windows/Form43.h"
#include "lists/windows/Form4a.h"
#include "lists/windows/Form81.h"
#include "payments/windows/Form59.h"
#include "payments/windows/Form60.h"
#include "payments/windows/Form81b.h"
#include "payments/windows/Form81c.h"
#include "payments/windows/Form86.h"
#include "payments/windows/Form9.h"
#include "payments/windows/Form97.h"
#include "planning/windows/Form29.h"
#include "planning/windows/Form30.h"
#include "planning/windows/Form5.h"
#include "planning/windows/Form83.h"
#include "planning/windows/Form88.h"
#include "planning/windows/Form89.h"
#include "planning/windows/Form91.h"
#include "planning/windows/vertragsfenster.h"
#include "printing/windows/Form106.h"
#include "printing/windows/Form37.h"
#include "printing/windows/Form81a.h"
#include "printing/windows/Form94.h"
#include "foundation/globale.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>

using Fensterbauer = std::function<QWidget*(QWidget*)>;

// F must be a complete type derived from QWidget with a constructor that accepts the parent as its
// only argument. That is why the full window headers are included above. A window that needs more
// than a parent gets its own lambda in the table, as Form21 does for the function that supplies
// its report data.
template <typename F>
Fensterbauer fensterbauer() {
    // The lambda captures nothing and makes no window until it is called. The new widget belongs
    // to eltern, which deletes it along with its other children. With a null parent, only closing
    // the window or the caller frees it.
    return [](QWidget* eltern) -> QWidget* { return new F(eltern); };
}

// The reference stays valid until the program ends, so callers need no copy. Keys are
// case-sensitive and mix both spellings: "form64" is found, "Form64" is not. A QHash has no fixed
// order, so code that walks the list must not depend on the sequence written here.
inline const QHash<QString, Fensterbauer>& zelvo_fensterliste() {
    // Filled once, at the first call; since the function is inline, the files that include it
    // share this one table. Only builders are stored, so filling it opens no window. Names must be
    // unique: if one were listed twice, the later entry would replace the earlier without any
    // message.
    static const QHash<QString, Fensterbauer> fenster = {
        {QStringLiteral("Form7"), fensterbauer<konten::Form7>()},
        {QStringLiteral("Form109"), fensterbauer<konten::Form109>()},
        {QStringLiteral("Form120"), fensterbauer<konten::Form120>()},
        {QStringLiteral("Form75"), fensterbauer<konten::Form75>()},
        {QStringLiteral("form64"), fensterbauer<konten::form64>()},
        {QStringLiteral("form64a"), fensterbauer<konten::form64a>()},
        {QStringLiteral("Form21"),
         [](QWidget* e) -> QWidget* { return new buecher::Form21(e, berichtsbestand_ermitteln); }},
        {QStringLiteral("Form27"), fensterbauer<buecher::Form27>()},
        {QStringLiteral("Form33"), fensterbauer<buecher::Form33>()},
        {QStringLiteral("Form46a"), fensterbauer<buecher::Form46a>()},
        {QStringLiteral("Form65"), fensterbauer<buecher::Form65>()},
        {QStringLiteral("form76b"), fensterbauer<buecher::form76b>()},
        {QStringLiteral("Form107"), fensterbauer<grundlage::Form107>()},
        {QStringLiteral("Form32"), fensterbauer<grundlage::Form32>()},
        {QStringLiteral("Form41"), fensterbauer<grundlage::Form41>()},
        {QStringLiteral("Form43"), fensterbauer<grundlage::Form43>()},
        {QStringLiteral("Form106"), fensterbauer<druck::Form106>()},
        {QStringLiteral("Form37"), fensterbauer<druck::Form37>()},
        {QStringLiteral("Form94"), fensterbauer<druck::Form94>()},
        {QStringLiteral("Form72"), fensterbauer<buchen::Form72>()},
        {QStringLiteral("Form28"), fensterbauer<buchen::Form28>()},
        {QStringLiteral("Form67"), fensterbauer<buchen::Form67>()},
        {QStringLiteral("Form22"), [](QWidget* e) { return buchen::saldenfenster_holen(QStringLiteral("Form22"), e); }},
        {QStringLiteral("Form47"), [](QWidget* e) { return buchen::saldenfenster_holen(QStringLiteral("Form47"), e); }},
        {QStringLiteral("Form48"), [](QWidget* e) { return buchen::saldenfenster_holen(QStringLiteral("Form48"), e); }},
        {QStringLiteral("Form17"), fensterbauer<buchen::Form17>()},
        {QStringLiteral("Form18"), fensterbauer<buchen::Form18>()},
        {QStringLiteral("Form85"), fensterbauer<buchen::Form85>()},
        {QStringLiteral("Form2"), fensterbauer<buchen::Form2>()},
        {QStringLiteral("Form83"), fensterbauer<planung::Form83>()},
        {QStringLiteral("Form91"), fensterbauer<planung::Form91>()},
        {QStringLiteral("Form90"), fensterbauer<planung::Form90>()},
        {QStringLiteral("Form113"), fensterbauer<planung::Form113>()},
        {QStringLiteral("Form114"), fensterbauer<planung::Form114>()},
        {QStringLiteral("Form88"), fensterbauer<planung::Form88>()},
        {QStringLiteral("Form89"), fensterbauer<planung::Form89>()},
        {QStringLiteral("Form4a"), fensterbauer<listen::Form4a>()},
        {QStringLiteral("Form81a"), fensterbauer<druck::Form81a>()},
        {QStringLiteral("Form81"), fensterbauer<listen::Form81>()},
        {QStringLiteral("Form16"), fensterbauer<abschluss::Form16>()},
        {QStringLiteral("Form115"), fensterbauer<abschluss::Form115>()},
        {QStringLiteral("Form12"), fensterbauer<abschluss::Form12>()},
        {QStringLiteral("Form69"), fensterbauer<abschluss::Form69>()},
        {QStringLiteral("Form117"), fensterbauer<abschluss::Form117>()},
        {QStringLiteral("Form118"), fensterbauer<abschluss::Form118>()},
        {QStringLiteral("form98b"), fensterbauer<abschluss::form98b>()},
        {QStringLiteral("Form30"), fensterbauer<planung::Form30>()},
        {QStringLiteral("Form29"), fensterbauer<planung::Form29>()},
        {QStringLiteral("Form5"), fensterbauer<planung::Form5>()},
        // One entry window: asked again, the open one comes to the front.
        {QStringLiteral("Form86"),
         [](QWidget* e) -> QWidget* {
             // An open window is returned with the parent it already has; e counts only when a new
             // one is made.
             return zahlungen::Form86::offen() ? zahlungen::Form86::offen() : new zahlungen::Form86(e);
         }},
        {QStringLiteral("Form81b"), fensterbauer<zahlungen::Form81b>()},
        {QStringLiteral("Form6"), fensterbauer<abschluss::Form6>()},
        {QStringLiteral("Form66"), fensterbauer<abschluss::Form66>()},
        {QStringLiteral("Form25"), fensterbauer<abschluss::Form25>()},
        {QStringLiteral("Form110"), fensterbauer<abschluss::Form110>()},
        {QStringLiteral("Form59"), fensterbauer<zahlungen::Form59>()},
        {QStringLiteral("Form60"), fensterbauer<zahlungen::Form60>()},
        {QStringLiteral("Form81c"), fensterbauer<zahlungen::Form81c>()},
        {QStringLiteral("Form57"), fensterbauer<abschluss::Form57>()},
        {QStringLiteral("Form84"), fensterbauer<abschluss::Form84>()},
        {QStringLiteral("Form49"), fensterbauer<abschluss::Form49>()},
        {QStringLiteral("Form8"), fensterbauer<abschluss::Form8>()},
        {QStringLiteral("Form116"), fensterbauer<abschluss::Form116>()},
        {QStringLiteral("Form9"), fensterbauer<zahlungen::Form9>()},
        {QStringLiteral("Form119"), fensterbauer<zahlungen::Form119>()},
        {QStringLiteral("Form97"),
         [](QWidget* e) -> QWidget* {
             // One return window: opening it again brings it to the front.
             if (zahlungen::Form97* f = zahlungen::Form97::offen()) {
                 // Raising alone changes the stacking order; the activation after it asks for the
                 // keyboard focus as well.
                 f->raise();
                 f->activateWindow();
                 // fensterliste_zeigen handles this pointer like a new window: it sets the same
                 // attributes again, and show() on a visible window changes nothing.
                 return f;
             }
             return new zahlungen::Form97(e);
         }},
    };
    return fenster;
}

// Shows the window of the list with that name as the menus do: a window of its own, modal
// while a caller has set ModalerDialog. The new-account and account-info windows, which the
// opening balance and the start assistant ask for by name, come from the chart's own
// window set. False when the name is neither.
inline bool fensterliste_zeigen(const QString& name, QWidget* eltern) {
    const QHash<QString, Fensterbauer>& fenster = zelvo_fensterliste();
    const auto b = fenster.find(name);
    // The parent is not passed on here, and the answer of the chart's window set becomes the
    // result. A caller can therefore tell an unknown name only from the false returned.
    if (b == fenster.end()) return konten::kontenfenster_zeigen(name);
    // The pointer is valid only while the window is open. Callers of this function never receive
    // it, they learn only whether the name was known.
    QWidget* w = (*b)(eltern);
    // Closing then deletes the window instead of hiding it, so the next request for the same name
    // builds a fresh one with fresh contents. Without this, closed windows would pile up as hidden
    // children of eltern.
    w->setAttribute(Qt::WA_DeleteOnClose);
    // A widget with a parent is otherwise drawn inside that parent. The flag gives it a frame of
    // its own while eltern remains its owner. It has to come before show(), because turning a
    // visible child into a window hides it.
    w->setWindowFlag(Qt::Window);
    // Here -1 stands for true, and with other values the modality stays as the window has it. Qt
    // ignores a change of modality on a visible window until it is hidden and shown again, so this
    // too must come before show().
    if (ModalerDialog == -1) w->setWindowModality(Qt::ApplicationModal);
    // Returns at once, even for a modal window: modality blocks input to the other windows, not
    // the calling code. A caller that needs the user's entries cannot read them after this call.
    w->show();
    return true;
}
