#pragma once
// The one refresh of every data window. Several programs work on one database all day: a
// window shown again or activated reads its list and the row it shows as they are stored now,
// and a hand-over of the shown row takes the row as stored unless the user typed into it.
//
//  - With nothing typed into the inputs since the row was shown, the row is read anew and
//    shown as stored.
//  - A row another program deleted meanwhile is said once in words, and the next row is
//    shown (the one before when it was the last; empty inputs for a new entry when none is
//    left).
//  - A row that cannot be read just now (the database locked or gone for a moment) stays
//    as shown, and the status line says why: a failed read is no deletion.
//  - Inputs typed and not stored stay as typed; only the list is read anew.
//
// The same refresh runs in a shown window once a lost connection to the database server was
// opened anew (a list read during the loss may have come back empty, and every row may have
// changed meanwhile): at once when the window is idle, else as soon as the work it is in (a
// message in front of it, a wait) is over.
//
// The window names what it shows by the calls of Zeilenfenster and tells, after each
// display of a row, that its inputs show that row as stored (gezeigt); from then on the
// refresh knows whether the user typed anything into them.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <functional>

class QWidget;
class Recordset;

namespace grundlage {

// What the refresh asks of its window.
struct Zeilenfenster {
    // Reads the list anew, with the search it shows (may requery the recordset).
    std::function<void()> liste_lesen;
    // The recordset whose rows the window shows (nullptr: none, no database).
    std::function<Recordset*()> recordset;
    // The key of the stored row the inputs show, -1 when they show none (a new entry).
    std::function<int64_t()> gezeigte_nr;
    // Shows the current row of the recordset in the inputs.
    std::function<void()> anzeigen;
    // No row is left to show: the inputs emptied for a new entry.
    std::function<void()> leeren;
    // Marks the shown row in the list (may be empty).
    std::function<void()> markieren = {};
    // The window's own mark of an unstored change beyond its inputs (may be empty).
    std::function<bool()> geaendert = {};
};

// What a refresh of the shown row found.
enum class Zeilenstand {
    Keine,         // no stored row shown: only the list was read
    Eingegeben,    // the user typed into the shown row: the inputs stay as typed
    Gelesen,       // read anew and shown as stored
    Geloescht,     // deleted by another program: said, and the next row shown
    Nicht_lesbar,  // could not be read just now: kept as shown, the reason in the status line
};

// The values of inputs as they stand: the text of line edits, text boxes and combo boxes, the
// state of check boxes and other checkable buttons.
QStringList eingabewerte(const QList<QPointer<QWidget>>& eingaben);

class Zeilenauffrischung : public QObject {
public:
    // Watches fenster: shown again or activated, it is refreshed. Its first showing shows
    // what its loading read.
    explicit Zeilenauffrischung(QWidget* fenster);
    // The window was loaded without being shown (to be shown later): its first showing reads
    // anew as every later one does.
    void verborgen_geladen() { erstes_zeigen_ = false; }

    // The calls of the window and the inputs that show a row (once the window has built
    // them); more inputs (a derived window's own) are added by eingaben_hinzufuegen.
    void einrichten(Zeilenfenster fenster, const QList<QWidget*>& eingaben);
    void eingaben_hinzufuegen(const QList<QWidget*>& eingaben);

    // Called by the window after it showed a row: its inputs as they stand now are the row
    // as stored.
    void gezeigt();
    // A new entry: every input that shows a row back as the window's loading left it (empty
    // boxes, a combo box on its first entry, check boxes as loaded), so that nothing of the
    // entry shown before is stored with the new one. An input added after a row was shown
    // is emptied (a combo box on its first entry, a check box not ticked).
    void eingaben_leeren();
    // Whether the user typed nothing into the inputs since the row was shown (and the
    // window marks no change of its own).
    bool nichts_eingegeben() const;

    // The refresh: the list read anew and the shown row as above.
    Zeilenstand auffrischen();
    // Before a hand-over of the shown row: with nothing typed, the row is read anew and
    // shown as stored, so the hand-over takes what is stored now; with a typed change the
    // inputs stay and are handed over as they stand. False when the row was deleted
    // meanwhile (said, the next row shown): nothing is to be handed over then. A row that
    // cannot be read just now is handed over as shown, the status line saying why.
    bool vor_der_uebergabe();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    // After a lost connection was opened anew: the refresh of a shown window, once it is idle.
    void nach_wiederverbindung();
    // The key of the shown row, -1 for none (or when it cannot be told just now).
    int64_t gezeigte_nr(Recordset* r) const;
    Zeilenstand zeile_auffrischen(int64_t nr, int64_t platz);
    // After the shown row was found deleted: the row at its place, or the nearest one before
    // it, shown; the inputs emptied when none is left.
    void naechste_zeile_zeigen(Recordset& r, bool an_der_stelle, int64_t platz);

    QWidget* fenster_;
    Zeilenfenster f_;
    QList<QPointer<QWidget>> eingaben_;
    // The value of each input as the window's loading left it (empty: for nothing shown).
    QHash<QWidget*, QString> leerwerte_;
    QStringList gezeigte_werte_;
    bool werte_gemerkt_ = false;
    // Loaded and not yet shown: the first showing reads nothing anew.
    bool erstes_zeigen_ = true;
    // Left for another program or window: the next activation refreshes.
    bool nach_aktivierung_ = false;
    bool laeuft_ = false;
    // A refresh after a lost connection was opened anew waits for the window to be idle.
    bool wiederverbindung_wartet_ = false;
};

}  // namespace grundlage
