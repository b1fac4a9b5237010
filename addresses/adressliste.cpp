#include "addresses/adressliste.h"

#include <algorithm>
#include <numeric>

void Adressliste::setzen(std::vector<Adresslisteneintrag> eintraege) {
    std::vector<QString> gefaltet;
    gefaltet.reserve(eintraege.size());
    for (const Adresslisteneintrag& e : eintraege) gefaltet.push_back(e.schluessel.toCaseFolded());
    std::vector<size_t> folge(eintraege.size());
    std::iota(folge.begin(), folge.end(), size_t{0});
    std::stable_sort(folge.begin(), folge.end(), [&](size_t a, size_t b) {
        const int v = gefaltet[a].compare(gefaltet[b]);
        return v != 0 ? v < 0 : eintraege[a].schluessel < eintraege[b].schluessel;
    });
    eintraege_.clear();
    gefaltet_.clear();
    eintraege_.reserve(folge.size());
    gefaltet_.reserve(folge.size());
    for (size_t i : folge) {
        eintraege_.push_back(std::move(eintraege[i]));
        gefaltet_.push_back(std::move(gefaltet[i]));
    }
    letzter_text_.clear();
    letzter_treffer_ = -1;
}

int Adressliste::platz_der_nummer(int64_t nr) const {
    for (size_t i = 0; i < eintraege_.size(); ++i)
        if (eintraege_[i].nr == nr) return static_cast<int>(i);
    return -1;
}

int Adressliste::finden(const QString& text) {
    int treffer = -1;
    if (text.startsWith(QLatin1Char('*'))) {
        const QString teil = text.mid(1).toCaseFolded();
        // A key holding the longer text holds the shorter one too: the first hit of the
        // longer text lies at or after the first hit of the shorter.
        size_t ab = 0;
        if (letzter_text_.startsWith(QLatin1Char('*')) && text.startsWith(letzter_text_) && letzter_treffer_ >= 0)
            ab = static_cast<size_t>(letzter_treffer_);
        else if (letzter_text_.startsWith(QLatin1Char('*')) && text.startsWith(letzter_text_) && letzter_treffer_ < 0)
            ab = gefaltet_.size();
        for (size_t i = ab; i < gefaltet_.size(); ++i)
            if (gefaltet_[i].contains(teil)) {
                treffer = static_cast<int>(i);
                break;
            }
    } else {
        const QString anfang = text.toCaseFolded();
        const auto it = std::lower_bound(gefaltet_.begin(), gefaltet_.end(), anfang,
                                         [](const QString& a, const QString& b) { return a.compare(b) < 0; });
        if (it != gefaltet_.end() && it->startsWith(anfang)) treffer = static_cast<int>(it - gefaltet_.begin());
    }
    letzter_text_ = text;
    letzter_treffer_ = treffer;
    return treffer;
}
