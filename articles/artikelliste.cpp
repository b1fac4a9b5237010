#include "articles/artikelliste.h"

#include "foundation/feldtext.h"

#include <QStringList>

#include <algorithm>
#include <map>

namespace {
const QString LISTENTABELLE = QStringLiteral("Artikel");
const QString LISTENFELD = QStringLiteral("kurztext");

void lesen(const Datenbank& db, const std::vector<Bedingung>& bedingungen, int64_t hoechstens,
           std::map<int64_t, QString>& treffer) {
    db.spalten_lesen(Abfrage{LISTENTABELLE, bedingungen, {}}, {LISTENFELD},
                     [&treffer](int64_t nr, const QVariantList& werte) { treffer.emplace(nr, feldtext_holen(werte.value(0))); },
                     hoechstens);
}
}  // namespace

QString suchart_feld(int suchart) {
    static const QStringList felder = {QStringLiteral("kurztext"),
                                       QStringLiteral("ersatz2"),
                                       QStringLiteral("langtext"),
                                       QStringLiteral("A_EAN"),
                                       QStringLiteral("A_Grosshaendler_Artikel_Nr"),
                                       QStringLiteral("A_Hersteller_Artikel_Nummer"),
                                       QStringLiteral("A_Herstellername"),
                                       QStringLiteral("B_Matchcode")};
    return suchart >= 0 && suchart < felder.size() ? felder.at(suchart) : QString();
}

std::vector<Artikeleintrag> artikelliste_lesen(const Datenbank& db, int suchart, const QString& begriff,
                                               int64_t hoechstens) {
    std::map<int64_t, QString> treffer;
    const QString feld = suchart_feld(suchart);
    if (feld.isEmpty()) {
        lesen(db, {}, hoechstens, treffer);
    } else {
        const QString muster = suchbegriff_muster(begriff);
        lesen(db, {{feld, Vergleich::Wie, muster}}, hoechstens, treffer);
        // The short text has two lines: an article is found by either.
        if (suchart == 1) lesen(db, {{QStringLiteral("A_Bezeichnung2"), Vergleich::Wie, muster}}, hoechstens, treffer);
    }
    std::vector<Artikeleintrag> liste;
    liste.reserve(treffer.size());
    for (const auto& [nr, schluessel] : treffer) {
        if (hoechstens >= 0 && static_cast<int64_t>(liste.size()) >= hoechstens) break;
        liste.push_back({nr, schluessel});
    }
    std::stable_sort(liste.begin(), liste.end(), [](const Artikeleintrag& a, const Artikeleintrag& b) {
        return jet_vergleichen(a.schluessel, b.schluessel) < 0;
    });
    return liste;
}

int schnellsuche(const std::vector<Artikeleintrag>& liste, const QString& text) {
    const bool irgendwo = text.startsWith(QLatin1Char('*'));
    const QString gesucht = irgendwo ? text.mid(1) : text;
    for (size_t i = 0; i < liste.size(); ++i) {
        const QString& s = liste[i].schluessel;
        if (irgendwo ? s.contains(gesucht, Qt::CaseInsensitive) : s.startsWith(gesucht, Qt::CaseInsensitive))
            return static_cast<int>(i);
    }
    return -1;
}
