#pragma once
// The keys the address book lists, in alphabetical order as the database sorts them
// (without regard to case, an umlaut beside its base letter), with the quick find over
// them: a text finds the first key it begins, "*" and a text the first key that holds it
// anywhere. A find by the beginning is a binary search; a find anywhere that only extends
// the previous text goes on from the previous hit, so typing a key never walks the whole
// list again for every letter.
#include <QString>

#include <cstdint>
#include <vector>

struct Adresslisteneintrag {
    QString schluessel;  // as shown
    int64_t nr = 0;      // the row's number
};

class Adressliste {
public:
    // Takes the entries; entries that do not come in alphabetical order are sorted.
    void setzen(std::vector<Adresslisteneintrag> eintraege);
    void leeren() { setzen({}); }
    int anzahl() const { return static_cast<int>(eintraege_.size()); }
    const Adresslisteneintrag& eintrag(int i) const { return eintraege_[static_cast<size_t>(i)]; }
    // The place of the row's number, -1 when it is not listed.
    int platz_der_nummer(int64_t nr) const;
    // The place of the first match of a quick-find text, -1 without one.
    int finden(const QString& text);

private:
    std::vector<Adresslisteneintrag> eintraege_;
    std::vector<QString> grundform_;  // the keys' ground forms, in list order (ascending)
    std::vector<QString> gefaltet_;   // the keys folded for a find anywhere, made at the first
    QString letzter_text_;
    int letzter_treffer_ = -1;
};
