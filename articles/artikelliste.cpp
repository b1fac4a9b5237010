#include "articles/artikelliste.h"

#include "foundation/feldtext.h"
#include "platform/laufzeit.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <set>

namespace {
const QString LISTENTABELLE = QStringLiteral("Artikel");
const QString LISTENFELD = QStringLiteral("kurztext");

void lesen(const Datenbank& db, const std::vector<Bedingung>& bedingungen, int64_t hoechstens,
           std::map<int64_t, QString>& treffer) {
    db.spalten_lesen(
        Abfrage{LISTENTABELLE, bedingungen, {}}, {LISTENFELD},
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
        // The term is looked for as it is, letters compared without regard to case, so that
        // no character of it acts as a pattern. Each searched field is read alone; on SQLite
        // a field with an index of its own in the order of that index, which holds the field
        // and the row number, so that the rows themselves are not read. The rows found are
        // then taken in table order.
        QStringList felder = {feld};
        if (suchart == 1) felder << QStringLiteral("A_Bezeichnung2");
        const QString gesucht = rechts_trimmen(begriff);
        const Tabellendefinition tabelle = db.tabelle(LISTENTABELLE);
        const auto im_index = [&db, &tabelle](const QString& f) {
            if (db.maschine() != Datenbankmaschine::SQLite) return false;
            for (const Indexdefinition& ix : tabelle.indexe)
                if (!ix.felder.isEmpty() && ix.felder.first().compare(f, Qt::CaseInsensitive) == 0) return true;
            return false;
        };
        std::set<int64_t> gefunden;
        std::map<int64_t, QString> schluessel;  // of the rows found in the key field itself
        for (const QString& f : felder) {
            const bool schluesselfeld = f.compare(LISTENFELD, Qt::CaseInsensitive) == 0;
            // Equal texts stand together in index order: each is compared once.
            QString voriger;
            bool voriger_passt = false;
            bool erster = true;
            db.spalten_lesen(
                Abfrage{LISTENTABELLE, {}, im_index(f) ? std::vector<Sortierung>{{f}} : std::vector<Sortierung>{}}, {f},
                [&](int64_t nr, const QVariantList& werte) {
                    const QString text = werte.at(0).toString();
                    if (erster || text != voriger) {
                        voriger_passt = text.contains(gesucht, Qt::CaseInsensitive);
                        voriger = text;
                        erster = false;
                    }
                    if (!voriger_passt) return;
                    gefunden.insert(nr);
                    if (schluesselfeld) schluessel.emplace(nr, feldtext_holen(werte.at(0)));
                });
        }
        // The first rows found in table order, with their keys.
        int64_t genommen = 0;
        for (const int64_t nr : gefunden) {
            if (hoechstens >= 0 && genommen >= hoechstens) break;
            ++genommen;
            const auto bekannt = schluessel.find(nr);
            if (bekannt != schluessel.end())
                treffer.emplace(nr, bekannt->second);
            else
                lesen(db, {{QStringLiteral("nr"), Vergleich::Gleich, QVariant::fromValue<qlonglong>(nr)}}, 1, treffer);
        }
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

std::vector<std::vector<Bedingung>> suchart_bedingungen(int suchart, const QString& begriff) {
    const QString feld = suchart_feld(suchart);
    if (feld.isEmpty()) return {{}};
    // As the list is read: the term without its trailing blanks, taken literally, anywhere.
    const QString muster = suchbegriff_muster(rechts_trimmen(begriff));
    std::vector<std::vector<Bedingung>> b = {{{feld, Vergleich::Wie, muster}}};
    if (suchart == 1) b.push_back({{QStringLiteral("A_Bezeichnung2"), Vergleich::Wie, muster}});
    return b;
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

int listenplatz(const std::vector<Artikeleintrag>& liste, int64_t nr) {
    for (size_t i = 0; i < liste.size(); ++i)
        if (liste[i].nr == nr) return static_cast<int>(i);
    return -1;
}
