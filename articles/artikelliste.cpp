#include "articles/artikelliste.h"

#include "foundation/feldtext.h"
#include "platform/laufzeit.h"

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
        // One pass over the key and the searched fields: the term is looked for as it is,
        // letters compared without regard to case, so that no character of it acts as a
        // pattern. Both short-text lines are read in the same pass.
        QStringList felder = {LISTENFELD, feld};
        if (suchart == 1) felder << QStringLiteral("A_Bezeichnung2");
        const QString gesucht = rechts_trimmen(begriff);
        db.spalten_lesen(Abfrage{LISTENTABELLE, {}, {}}, felder, [&](int64_t nr, const QVariantList& werte) {
            if (hoechstens >= 0 && static_cast<int64_t>(treffer.size()) >= hoechstens) return;
            for (qsizetype i = 1; i < werte.size(); ++i)
                if (werte.at(i).toString().contains(gesucht, Qt::CaseInsensitive)) {
                    treffer.emplace(nr, feldtext_holen(werte.value(0)));
                    return;
                }
        });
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
