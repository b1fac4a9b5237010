#pragma once
// The entry a list window's boxes show and "Ändern" and "Löschen" act on, held alike in every
// list window: the entry itself as it was read when it was chosen, never its place in a list
// that a new, changed or removed entry moves. "Neu" and "Hinzufüg." end the choice (the boxes
// then hold a new entry), and so do "Ändern" and "Löschen" once they are done. "Ändern" and
// "Löschen" without a chosen entry are refused in the words of the data windows
// (keine_zeile_zum_aendern_text, keine_zeile_zum_loeschen_text) before anything is loaded or
// asked, and the boxes stay as typed.
#include "foundation/windows/datenfensterkit.h"

#include <QAbstractItemView>

#include <optional>

class QWidget;

namespace grundlage {

template <typename Eintrag>
class Eintragswahl {
public:
    void waehlen(const Eintrag& eintrag) { eintrag_ = eintrag; }
    void beenden() { eintrag_.reset(); }
    bool gewaehlt() const { return eintrag_.has_value(); }
    const Eintrag& eintrag() const { return *eintrag_; }

    // Where the chosen entry stands now among the places erster to letzter, each read by
    // lesen(place) and compared with the entry as chosen; -1 without a choice or when no place
    // holds it any more (the choice then ends).
    template <typename Lesen>
    int stelle(int erster, int letzter, const Lesen& lesen) {
        if (!eintrag_) return -1;
        for (int i = erster; i <= letzter; ++i)
            if (lesen(i) == *eintrag_) return i;
        eintrag_.reset();
        return -1;
    }

    // "Ändern": the chosen entry's place as stelle finds it; without one the refusal is said,
    // the keyboard goes to box and -1 is returned.
    template <typename Lesen>
    int zum_aendern(int erster, int letzter, const Lesen& lesen, QWidget* box) {
        const int platz = stelle(erster, letzter, lesen);
        zeile_zum_aendern_gezeigt(platz >= 0, box);
        return platz;
    }
    // "Löschen": the same with the refusal of a deletion.
    template <typename Lesen>
    int zum_loeschen(int erster, int letzter, const Lesen& lesen) {
        const int platz = stelle(erster, letzter, lesen);
        zeile_zum_loeschen_gezeigt(platz >= 0);
        return platz;
    }

    // The choice ended (after "Neu", "Hinzufüg.", "Ändern" or "Löschen"): no line of liste
    // stays chosen, so that the list shows what the boxes hold.
    void beenden(QAbstractItemView* liste) {
        beenden();
        if (liste) liste_fuer_naechsten_eintrag(liste, -1);
    }

private:
    std::optional<Eintrag> eintrag_;
};

}  // namespace grundlage
