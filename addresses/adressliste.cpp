#include "addresses/adressliste.h"

#include "platform/datenbank.h"

#include <algorithm>
#include <numeric>

void Adressliste::setzen(std::vector<Adresslisteneintrag> eintraege) {
    std::vector<QString> grund;
    grund.reserve(eintraege.size());
    for (const Adresslisteneintrag& e : eintraege) grund.push_back(jet_grundform(e.schluessel));
    // The database gives its rows in this order; a list from elsewhere is sorted here.
    if (!std::is_sorted(grund.begin(), grund.end())) {
        std::vector<size_t> folge(eintraege.size());
        std::iota(folge.begin(), folge.end(), size_t{0});
        std::stable_sort(folge.begin(), folge.end(), [&](size_t a, size_t b) {
            return jet_vergleichen(eintraege[a].schluessel, eintraege[b].schluessel) < 0;
        });
        std::vector<Adresslisteneintrag> sortiert;
        std::vector<QString> grund_sortiert;
        sortiert.reserve(folge.size());
        grund_sortiert.reserve(folge.size());
        for (size_t i : folge) {
            sortiert.push_back(std::move(eintraege[i]));
            grund_sortiert.push_back(std::move(grund[i]));
        }
        eintraege = std::move(sortiert);
        grund = std::move(grund_sortiert);
    }
    eintraege_ = std::move(eintraege);
    grundform_ = std::move(grund);
    gefaltet_.clear();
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
        if (gefaltet_.size() != eintraege_.size()) {
            gefaltet_.clear();
            gefaltet_.reserve(eintraege_.size());
            for (const Adresslisteneintrag& e : eintraege_) gefaltet_.push_back(e.schluessel.toCaseFolded());
        }
        const QString teil = text.mid(1).toCaseFolded();
        // A key holding the longer text holds the shorter one too: the first hit of the
        // longer text lies at or after the first hit of the shorter.
        size_t ab = 0;
        if (letzter_text_.startsWith(QLatin1Char('*')) && text.startsWith(letzter_text_))
            ab = letzter_treffer_ >= 0 ? static_cast<size_t>(letzter_treffer_) : gefaltet_.size();
        for (size_t i = ab; i < gefaltet_.size(); ++i)
            if (gefaltet_[i].contains(teil)) {
                treffer = static_cast<int>(i);
                break;
            }
    } else {
        // Every key that begins with the text has a ground form that begins with the text's:
        // they stand together from the first such ground form on.
        const QString grund = jet_grundform(text);
        auto it = std::lower_bound(grundform_.begin(), grundform_.end(), grund);
        for (; it != grundform_.end() && it->startsWith(grund); ++it) {
            const auto i = static_cast<size_t>(it - grundform_.begin());
            if (eintraege_[i].schluessel.startsWith(text, Qt::CaseInsensitive)) {
                treffer = static_cast<int>(i);
                break;
            }
        }
    }
    letzter_text_ = text;
    letzter_treffer_ = treffer;
    return treffer;
}
