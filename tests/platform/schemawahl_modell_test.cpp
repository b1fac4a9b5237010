// The decision over a database's schema, followed as a user follows it, over every combination of
// facts the earlier versions can have left: a small model of the server's schemas, no server.
#include "platform/datenbank_schemawahl.h"

#include <QLatin1Char>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace schemawahl_modell {
namespace {

// The mark of a database's identity: the program folder's under the setting name, or client
// name's under the setting buero.
QString identitaet_kennzeichen(bool des_programmordners, const QString& name, const QString& datei,
                               const QString& buero = {}) {
    return Datenbankidentitaet::von(des_programmordners ? name : buero, des_programmordners, name, datei).kennzeichen();
}

// What a schema of the model holds.
enum class Inhalt { buero, buero_und_mandant, mandant, leer, fremd };

struct Modellschema {
    Inhalt inhalt;
    QString kennzeichen;
};

// The server: its schemas by name.
using Modell = std::map<QString, Modellschema>;

// A workstation: its setting as typed (empty: none) and its program folder's name, the one its
// settings name for the database too.
struct Platz {
    QString einstellung;
    QString ordner;
    // A workstation of an earlier version is connected to the server (its session names no program):
    // it may have open whatever a take-over would rename.
    bool fruehere = false;
};

const QString DATEI = QStringLiteral("A01.MDB");
const QStringList MANDANTEN = {QStringLiteral("MIX"), QStringLiteral("FIRMA")};

int64_t zeilen(Inhalt i) {
    switch (i) {
    case Inhalt::buero: return 3;
    case Inhalt::buero_und_mandant: return 4;
    case Inhalt::mandant: return 1;
    case Inhalt::leer: return 0;
    case Inhalt::fremd: return 2;
    }
    return 0;
}
bool mit_buero(Inhalt i) { return i == Inhalt::buero || i == Inhalt::buero_und_mandant; }

// The facts as the workstation gathers them: the model server's catalogue through the program's own
// gathering, which asks for the rows of the schemas it weighs (and only those).
Schemabefund befund(const Modell& m, const Platz& p) {
    Schemaanfrage a;
    a.des_programmordners = true;
    a.einstellung = p.einstellung.normalized(QString::NormalizationForm_C).trimmed();
    a.datei = DATEI;
    a.ordner = p.ordner;
    a.programmordner = p.ordner;
    for (const QString& k : MANDANTEN) a.mandanten << name_einheitlich(k);
    if (p.fruehere) a.unbenannte_sitzungen = {{QStringLiteral("10.0.0.7"), false}};
    std::vector<Schemastand> katalog;
    for (const auto& [name, s] : m) {
        Schemastand st;
        st.name = name;
        st.da = true;
        st.kennzeichen = s.kennzeichen;
        st.der_suite = s.inhalt != Inhalt::fremd;
        katalog.push_back(st);
    }
    return befund_bilden(a, katalog, true, [&m](Schemastand& s, bool) {
        s.gezaehlt = true;
        s.zeilen = zeilen(m.at(s.name).inhalt);
    });
}

struct Wegergebnis {
    bool gut = true;
    std::string warum;
};

// Follows the decision of workstation p over the server m, and each step of a refusal, as the
// user takes it (der_anderen: the setting the other workstations have); tiefe: how many steps it may
// still take.
void folgen(Modell m, Platz p, const QString& der_anderen, int tiefe, const std::string& weg, Wegergebnis& e) {
    if (!e.gut) return;
    const auto fehler = [&](const std::string& warum) {
        e.gut = false;
        e.warum = weg + ": " + warum;
    };
    bool buero_da = false;
    for (const auto& [name, s] : m) buero_da = buero_da || mit_buero(s.inhalt);
    const Schemabefund b = befund(m, p);
    const Schemawahl w = schema_waehlen(b);
    const std::string wo = " [" + w.text.toStdString() + "]";
    const QString eigen = b.eigen.name;
    // Whether the schema served under the own name is of another identity by its mark, whatever it
    // holds.
    const auto fremde_identitaet = [&](const QString& name) {
        const auto i = Datenbankidentitaet::lesen(m.at(name).kennzeichen);
        return i && i->buero_bekannt && i->schluessel() != identitaet(b).schluessel();
    };
    switch (w.ausgang) {
    case Schemaausgang::finden:
        if (fremde_identitaet(eigen)) return fehler("findet die Datenbank einer anderen Identität" + wo);
        if (buero_da && !mit_buero(m.at(eigen).inhalt)) fehler("findet eine Datenbank ohne die Daten des Büros" + wo);
        return;
    case Schemaausgang::anlegen:
    case Schemaausgang::datei_uebernehmen:
        if (buero_da) fehler("legt eine leere Datenbank an, während die Daten des Büros da sind" + wo);
        return;
    case Schemaausgang::uebernehmen: {
        if (p.fruehere) return fehler("benennt um, während ein früherer Arbeitsplatz verbunden ist" + wo);
        if (!w.beiseite_von.isEmpty()) {
            if (!m.count(w.beiseite_von) || m.count(w.beiseite_nach)) return fehler("beiseite unmöglich" + wo);
            m[w.beiseite_nach] = m.at(w.beiseite_von);
            m.erase(w.beiseite_von);
        }
        if (!w.kommt.isEmpty()) {
            if (!m.count(w.kommt) || m.count(eigen)) return fehler("Übernahme unmöglich" + wo);
            m[eigen] = m.at(w.kommt);
            m.erase(w.kommt);
        }
        if (!w.loeschen.isEmpty()) {
            if (!m.count(w.loeschen) || m.at(w.loeschen).inhalt != Inhalt::leer)
                return fehler("löscht, was nicht leer ist" + wo);
            m.erase(w.loeschen);
        }
        if (!m.count(eigen)) return fehler("nach der Übernahme fehlt die eigene" + wo);
        if (fremde_identitaet(eigen)) return fehler("übernimmt die Datenbank einer anderen Identität" + wo);
        if (buero_da && !mit_buero(m.at(eigen).inhalt)) fehler("übernimmt nicht die Daten des Büros" + wo);
        if (m.at(eigen).inhalt == Inhalt::buero_und_mandant)
            fehler("übernimmt die Daten eines Mandanten ungesagt" + wo);
        return;
    }
    case Schemaausgang::ablehnen: break;
    }
    std::vector<Schemaschritt> schritte{w.schritt};
    schritte.insert(schritte.end(), w.auch.begin(), w.auch.end());
    if (w.schritt.leer()) {
        // Nothing of the office to reach: a refusal without a step is an answer.
        if (buero_da) fehler("abgelehnt ohne einen Schritt, der die Daten erreicht" + wo);
        return;
    }
    // Without the office's rows anywhere, a refusal after the steps is an answer: one that names
    // other offices' settings leaves the choice of office to the user.
    if (tiefe == 0) {
        if (buero_da) fehler("nach mehreren Schritten noch abgelehnt" + wo);
        return;
    }
    for (const Schemaschritt& s : schritte) {
        // The words say the step.
        for (const auto& [von, nach] : s.umbenennen)
            if (!w.text.contains(
                    QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(als_sql_name(von), als_sql_name(nach))))
                return fehler("die Worte nennen die Umbenennung nicht" + wo);
        if (s.einstellung && !s.frei && !s.einstellung->isEmpty() &&
            !w.text.contains(QStringLiteral("Programmordner=") + *s.einstellung))
            return fehler("die Worte nennen die Einstellung nicht" + wo);
        if (s.einstellung && s.einstellung->isEmpty() && !s.frei && !w.text.contains(QStringLiteral("entfernen")))
            return fehler("die Worte sagen nicht, die Einstellung zu entfernen" + wo);
        if (s.fruehere_beenden != (w.fall == Schemafall::frueher_geoeffnet) ||
            (s.fruehere_beenden && (!p.fruehere || !w.text.contains(QStringLiteral("früheren Version")) ||
                                    !w.text.contains(QStringLiteral("beenden")))))
            return fehler("die Worte sagen nicht, die frühere Version zu beenden" + wo);
        Modell n = m;
        Platz q = p;
        if (s.fruehere_beenden) q.fruehere = false;
        for (const auto& [von, nach] : s.umbenennen) {
            if (!n.count(von) || n.count(nach)) return fehler("die Umbenennung geht nicht" + wo);
            n[nach] = n.at(von);
            n.erase(von);
        }
        if (s.einstellung) q.einstellung = s.frei && s.einstellung->isEmpty() ? der_anderen : *s.einstellung;
        if (!s.programm_ordner.isEmpty()) q = Platz{QString(), s.programm_ordner, q.fruehere};
        folgen(n, q, der_anderen, tiefe - 1, weg + " > " + schemaschritt_worte(s).left(120).toStdString(), e);
    }
}

// A setting of the given bytes as typed, of a family: letters; umlauts typed as one character each;
// the same typed as letter and accent; with "~" near the front; with "~" near the end.
QString einstellung_bilden(int familie, int bytes) {
    QString s;
    switch (familie) {
    case 0: return QString(bytes, QLatin1Char('B'));
    case 1:
    case 2: {
        // Six umlauts at the front, the rest letters: NFC counts 2 bytes each.
        s = QStringLiteral("B\u00FCro M\u00FCller K\u00F6ln \u00C4hren H\u00F6fe S\u00FCd ");
        while (s.toUtf8().size() < bytes) s += QLatin1Char('X');
        while (s.toUtf8().size() > bytes) s.chop(1);
        return familie == 1 ? s : s.normalized(QString::NormalizationForm_D);
    }
    case 3: s = QStringLiteral("GEM~"); break;
    case 4: s = QString(60, QLatin1Char('G')) + QLatin1Char('~'); break;
    }
    while (s.toUtf8().size() < bytes) s += QLatin1Char('X');
    while (s.toUtf8().size() > bytes) s.chop(1);
    return s;
}

QString voll(const QString& einstellung) {
    return ((einstellung.isEmpty() ? QString() : einstellung + QLatin1Char('/')) + DATEI).toUpper();
}

}  // namespace

// Every combination of a setting (letters, umlauts typed in either form, "~" near the front or the
// end, 52 to 72 bytes and a few shorter ones, and a client's key), where the office's rows lie (nowhere, under the name
// of the version before last: cut to 63 bytes or whole, marked or not, under the last one's digest name, under this
// version's, under the earlier naming by the folder, under a client's key with the client), what else lies there (an
// empty one under the own name, a schema of something else under the own name, the earlier one, or the cut one, a
// client's own database), and the workstation's setting now (the same in either form, none), with or without a
// workstation of an earlier version connected (for the program folder BIN): every decision, its step followed as the
// user takes it (the setting set, the rename run, the program of that folder started, the earlier version's program
// ended), ends at the office's rows or, with none, anywhere but at a loop; never at an empty database while the
// office's rows are there, and every step the words give is said in them; nothing is renamed while an earlier version's
// workstation is connected.
TEST(Schemawahl, JederWegEndetBeiDenDatenDesBueros) {
    struct Einstellung {
        QString getippt;
        bool mandant = false;
    };
    std::vector<Einstellung> einstellungen = {{QString()},
                                              {QStringLiteral("BUERO")},
                                              {QStringLiteral("MIX"), true},
                                              {QStringLiteral("Ku\u0308hn")},
                                              {QStringLiteral("A~B")}};
    for (int familie = 0; familie < 5; ++familie)
        for (int bytes = 52; bytes <= 72; ++bytes) einstellungen.push_back({einstellung_bilden(familie, bytes)});
    // Shorter ones whose full name fits in one form and not in the other.
    for (const int bytes : {44, 47, 49}) einstellungen.push_back({einstellung_bilden(2, bytes)});
    // Where the office's rows lie, by the setting the earlier version had.
    enum class Lage { nirgends, gekuerzt, gekuerzt_ohne_kennzeichen, pruefzeichen, eigen, ordner, mandant };
    const std::vector<Lage> lagen = {Lage::nirgends,     Lage::gekuerzt, Lage::gekuerzt_ohne_kennzeichen,
                                     Lage::pruefzeichen, Lage::eigen,    Lage::ordner,
                                     Lage::mandant};
    enum class Dazu { nichts, leer_eigen, fremd_eigen, fremd_frueher, fremd_gekuerzt, mandant_eigen, andere_bueros };
    const std::vector<Dazu> dazus = {Dazu::nichts,         Dazu::leer_eigen,    Dazu::fremd_eigen,  Dazu::fremd_frueher,
                                     Dazu::fremd_gekuerzt, Dazu::mandant_eigen, Dazu::andere_bueros};
    int faelle = 0, fehler = 0;
    for (const Einstellung& e : einstellungen) {
        const QString nfc = e.getippt.normalized(QString::NormalizationForm_C);
        const QString nfd = e.getippt.normalized(QString::NormalizationForm_D);
        // The workstation's setting now: as typed then, in the other form, none.
        const std::vector<QString> jetzt = {e.getippt, e.getippt == nfc ? nfd : nfc, QString()};
        for (const Lage lage : lagen)
            for (const Dazu dazu : dazus)
                for (size_t j = 0; j < jetzt.size(); ++j)
                    for (const QString& ordner : {QStringLiteral("BIN"), QStringLiteral("RELEASE")}) {
                        if (j == 1 && jetzt[1] == e.getippt) continue;
                        Modell m;
                        const QString mit = e.getippt.isEmpty() ? QString() : SCHEMA_MIT_EINSTELLUNG;
                        switch (lage) {
                        case Lage::nirgends: break;
                        case Lage::gekuerzt:
                        case Lage::gekuerzt_ohne_kennzeichen:
                            // Unmarked under a client's name: that client's database, not the office's.
                            // Unmarked under another setting's name: nothing tells whose it is.
                            if (lage == Lage::gekuerzt_ohne_kennzeichen && (e.mandant || j == 2)) continue;
                            m[schemaname_frueher_gekuerzt(voll(e.getippt))] = {
                                Inhalt::buero, lage == Lage::gekuerzt ? mit : QString()};
                            break;
                        case Lage::pruefzeichen: m[schemaname_bilden(voll(e.getippt))] = {Inhalt::buero, mit}; break;
                        case Lage::eigen: m[schemaname_bilden(voll(nfc))] = {Inhalt::buero, mit}; break;
                        case Lage::ordner: m[QStringLiteral("BIN/") + DATEI] = {Inhalt::buero, {}}; break;
                        case Lage::mandant:
                            if (!e.mandant) continue;
                            m[QStringLiteral("MIX/") + DATEI] = {Inhalt::buero_und_mandant, SCHEMA_MIT_EINSTELLUNG};
                            break;
                        }
                        const QString eigen_name =
                            schemaname_bilden(voll(jetzt[j].normalized(QString::NormalizationForm_C)));
                        const auto frei = [&m](const QString& n) { return !m.count(n); };
                        switch (dazu) {
                        case Dazu::nichts: break;
                        case Dazu::leer_eigen:
                            if (frei(eigen_name)) m[eigen_name] = {Inhalt::leer, SCHEMA_NEU_ANGELEGT};
                            break;
                        case Dazu::fremd_eigen:
                            if (frei(eigen_name)) m[eigen_name] = {Inhalt::fremd, {}};
                            break;
                        case Dazu::fremd_frueher:
                            if (frei(QStringLiteral("BIN/") + DATEI))
                                m[QStringLiteral("BIN/") + DATEI] = {Inhalt::fremd, {}};
                            break;
                        case Dazu::fremd_gekuerzt:
                            if (frei(schemaname_frueher_gekuerzt(voll(nfc))))
                                m[schemaname_frueher_gekuerzt(voll(nfc))] = {Inhalt::fremd, {}};
                            break;
                        case Dazu::mandant_eigen:
                            if (frei(QStringLiteral("FIRMA/") + DATEI))
                                m[QStringLiteral("FIRMA/") + DATEI] = {Inhalt::mandant, SCHEMA_NACH_ORDNER};
                            break;
                        case Dazu::andere_bueros:
                            // Another office's empty database of the program folder and its client FIRMA's,
                            // and an office's whose setting is the key FIRMA, with rows (not this office's).
                            for (const auto& [i, inhalt] :
                                 {std::make_pair(Datenbankidentitaet::von(QStringLiteral("ANDERES"), true, {}, DATEI),
                                                 Inhalt::leer),
                                  std::make_pair(Datenbankidentitaet::von(QStringLiteral("ANDERES"), false,
                                                                          QStringLiteral("FIRMA"), DATEI),
                                                 Inhalt::leer),
                                  std::make_pair(Datenbankidentitaet::von(QStringLiteral("FIRMA"), true, {}, DATEI),
                                                 Inhalt::mandant)})
                                if (frei(i.schemaname())) m[i.schemaname()] = {inhalt, i.kennzeichen()};
                            break;
                        }
                        // One step reaches the data: a schema of something else in the way is a second one,
                        // and so is the others' setting with "~" that a workstation without it is told to
                        // set where a digest name hides the "~" (that setting's refusal then reaches them).
                        // A workstation of an earlier version connected meanwhile: ending it is one more.
                        const bool zweiter = dazu == Dazu::fremd_eigen || dazu == Dazu::fremd_frueher ||
                                             dazu == Dazu::fremd_gekuerzt ||
                                             (j == 2 && e.getippt.contains(QLatin1Char('~')));
                        for (const bool fruehere : {false, true}) {
                            if (fruehere && ordner != QLatin1String("BIN")) continue;
                            ++faelle;
                            Wegergebnis r;
                            const std::string weg = "Einstellung '" + e.getippt.toStdString() + "', jetzt '" +
                                                    jetzt[j].toStdString() + "', Ordner " + ordner.toStdString() +
                                                    ", Lage " + std::to_string(int(lage)) + ", dazu " +
                                                    std::to_string(int(dazu)) +
                                                    (fruehere ? ", ein früherer Arbeitsplatz verbunden" : "");
                            folgen(m, Platz{jetzt[j], ordner, fruehere}, e.getippt, (zweiter ? 2 : 1) + int(fruehere),
                                   weg, r);
                            if (!r.gut && ++fehler <= 20) ADD_FAILURE() << r.warum;
                        }
                    }
    }
    EXPECT_EQ(fehler, 0) << "von " << faelle;
    EXPECT_GT(faelle, 5000);
}

}  // namespace schemawahl_modell

namespace schemawahl_modell {
namespace {

// A workstation of one of several offices on one server: its setting as typed, the database's
// owner (buero: two settings the file system takes for one folder, by case or Unicode form, are one
// office) and, for a client's database, the client's key (its folder's name): each office's client
// is an owner of its own.
struct Bueroplatz {
    QString einstellung;
    int buero;
    QString mandant;
    // A workstation of the earlier version: it looks for the client's database under its name by
    // folder and file alone.
    bool frueher = false;
};

// A schema of the server shared by several offices: whose rows it holds (a second office's too,
// where two offices' clients of one key shared it), its mark.
struct Bueroschema {
    int buero;
    QString kennzeichen;
    int zweites = -1;
    bool von(int b) const { return buero == b || zweites == b; }
};

// What a workstation of the earlier version does with its client's database on the server m: it is
// served the schema under the name by folder and file where there is one (as it always was), is
// refused in words where a schema's mark says it was taken over from that name, and makes it new
// and empty otherwise. Returns the failure, empty where none.
std::string frueher_oeffnen(std::map<QString, Bueroschema>& m, const Bueroplatz& p) {
    const QString alt = name_nach_ordner(p.mandant, DATEI);
    if (m.count(alt)) return {};
    for (const auto& [name, s] : m)
        if (s.kennzeichen.split(QStringLiteral("; ")).contains(herkunft_kennzeichen(alt))) return {};
    for (const auto& [name, s] : m)
        if (s.buero == p.buero)
            return "eine frühere Version legt '" + alt.toStdString() + "' leer an, neben " + name.toStdString();
    m[alt] = {p.buero, SCHEMA_NACH_ORDNER + QStringLiteral("; zelvo: Identität Ordner=") + name_einheitlich(p.mandant) +
                           QStringLiteral(" Datei=") + DATEI};
    return {};
}

// What the workstation asks: its office's clients are the keys of the clients of the workstations
// of its setting.
Schemaanfrage bueroanfrage(const Bueroplatz& p, const std::vector<Bueroplatz>& alle, bool anlegen) {
    Schemaanfrage a;
    a.anlegen = anlegen;
    a.des_programmordners = p.mandant.isEmpty();
    a.einstellung = p.einstellung.normalized(QString::NormalizationForm_C);
    a.datei = DATEI;
    a.ordner = p.mandant.isEmpty() ? QStringLiteral("BIN") : p.mandant;
    a.programmordner = QStringLiteral("BIN");
    for (const Bueroplatz& q : alle)
        if (!q.mandant.isEmpty() && einstellung_gross(q.einstellung) == einstellung_gross(p.einstellung) &&
            !a.mandanten.contains(name_einheitlich(q.mandant)))
            a.mandanten << name_einheitlich(q.mandant);
    return a;
}

// The workstation's decision over the server, gathered as the program gathers it; fruehere: a
// workstation of the earlier version is connected (its session names no program).
Schemawahl buero_entscheiden(const std::map<QString, Bueroschema>& m, const Bueroplatz& p,
                             const std::vector<Bueroplatz>& alle, bool anlegen, bool fruehere) {
    std::vector<Schemastand> katalog;
    for (const auto& [name, s] : m) {
        Schemastand st;
        st.name = name;
        st.da = true;
        st.kennzeichen = s.kennzeichen;
        katalog.push_back(st);
    }
    Schemaanfrage a = bueroanfrage(p, alle, anlegen);
    if (fruehere) a.unbenannte_sitzungen = {{QString(), true}};
    return schema_waehlen(befund_bilden(a, katalog, true, [](Schemastand& s, bool) {
        s.gezaehlt = true;
        s.zeilen = 1;
    }));
}

}  // namespace

// Several offices on one server, each made by this version in any order: settings that differ by "ß"
// and "ss", by case, by Unicode form, by one character, two long ones that share their first 63
// bytes, none, a client's folder without an office, offices with clients of their own of the same
// keys ("FIRMA", "Mandant1"), a setting equal to another office's client's key; once with the office
// of a long setting still under the name the version before last cut it to, which that office's
// workstation opens first; once with two schemas renamed by hand, marked with their identity; once
// with the client's database that two offices' clients of the key FIRMA shared under the earlier
// version ("FIRMA/<file>", the rows of both in it), with workstations of the earlier version of the
// three offices whose client is FIRMA among this version's. Every workstation opens (or makes) its
// database again and again in a seeded random order, as the program does (asked before it makes one
// beside another setting's, answered "Ja"; asked before it makes one whose earlier database went to
// another office, answered "Nein" where its rows lie there): it is always served its own database
// (its owner's, whether or not rows lie in another's), never another's, and never makes one new
// while its own lies there. Only the shared database is refused, to every office, naming the
// statement that gives it to that office; an office whose rows lie in it has the statement typed (every
// program ended first), is served it, and every other office is told where it went. A workstation of
// the earlier version is never given a new empty database beside this version's. It keeps the database
// it was served open until its next turn, when it reads there once more and ends: nothing is taken
// over while one is connected (this version's workstation is told to end it), and once the office of
// the setting BUERO is alone on the server with its client's database of the earlier naming, that is
// taken over by the first of its workstations that opens it while none is.
TEST(Schemawahl, MehrereBuerosAufEinemServerBleibenGetrennt) {
    const QString l70a = QString(63, QLatin1Char('G')) + QStringLiteral("AAAAAAA"),
                  l70b = QString(63, QLatin1Char('G')) + QStringLiteral("BBBBBBB");
    const std::vector<Bueroplatz> plaetze = {{{}, 0, {}},
                                             {QStringLiteral("BUERO"), 1, {}},
                                             {QStringLiteral("Buero"), 1, {}},
                                             {QStringLiteral("BUERO1"), 2, {}},
                                             {QStringLiteral("B\u00fcro-Stra\u00dfe"), 3, {}},
                                             {QStringLiteral("B\u00fcro-Strasse"), 4, {}},
                                             {QStringLiteral("K\u00fchn"), 5, {}},
                                             {QStringLiteral("Ku\u0308hn"), 5, {}},
                                             {l70a, 6, {}},
                                             {l70b, 7, {}},
                                             {QString(), 8, QStringLiteral("FIRMA")},
                                             // Offices with clients of their own of the same keys, a
                                             // setting equal to another office's client's key.
                                             {QStringLiteral("BUERO"), 9, QStringLiteral("FIRMA")},
                                             {QStringLiteral("BUERO1"), 10, QStringLiteral("FIRMA")},
                                             {QStringLiteral("BUERO1"), 11, QStringLiteral("Mandant1")},
                                             {QStringLiteral("B\u00fcro-Stra\u00dfe"), 12, QStringLiteral("Mandant1")},
                                             {QStringLiteral("B\u00fcro-Strasse"), 13, QStringLiteral("Mandant1")},
                                             {QStringLiteral("FIRMA"), 14, {}}};
    int wege = 0, uebernommen = 0, geteilt_abgelehnt = 0, gegeben = 0, gesagt = 0, frueher_abgewiesen = 0;
    // The layout of one office whose client's database of the earlier naming its earlier workstation
    // keeps open: refused while it is open, taken over once none is.
    int frueher_gewartet = 0, nach_frueheren_uebernommen = 0;
    // Renamed by hand, each marked with its identity: office 10's client's database and office 2's.
    const std::map<QString, Bueroschema> von_hand = {
        {QStringLiteral("VON HAND"),
         {10, Datenbankidentitaet::von(QStringLiteral("BUERO1"), false, QStringLiteral("FIRMA"), DATEI).kennzeichen()}},
        {QStringLiteral("HAND-2/") + DATEI,
         {2, Datenbankidentitaet::von(QStringLiteral("BUERO1"), true, {}, DATEI).kennzeichen()}}};
    const QString geteilt = name_nach_ordner(QStringLiteral("FIRMA"), DATEI);
    for (int lage = 0; lage < 5; ++lage)
        for (unsigned saat = 1; saat <= (lage >= 3 ? 60u : 150u); ++saat) {
            std::map<QString, Bueroschema> m;
            std::vector<Bueroplatz> folge;
            // The database each workstation of the earlier version (by its office) keeps open between
            // its turns: at its next turn it reads there once more and ends.
            std::map<int, QString> offen;
            for (const Bueroplatz& p : plaetze) {
                // The version before last's cut name holds office 6 alone: office 7 is not on the server then.
                if (lage == 1 && p.buero == 7) continue;
                // The office of the setting BUERO alone on the server.
                if (lage == 4 && einstellung_gross(p.einstellung) != QLatin1String("BUERO")) continue;
                folge.push_back(p);
                folge.push_back(p);
                // The earlier version's workstations of the offices whose client is FIRMA.
                if (lage >= 3 && p.mandant == QLatin1String("FIRMA")) {
                    Bueroplatz alt = p;
                    alt.frueher = true;
                    folge.push_back(alt);
                    folge.push_back(alt);
                }
            }
            if (lage == 1)
                m[schemaname_frueher_gekuerzt(l70a + QLatin1Char('/') + DATEI)] = {6, SCHEMA_MIT_EINSTELLUNG};
            if (lage == 2) m = von_hand;
            // Offices 9 and 10 shared their clients' database of the earlier naming, as the earlier
            // version marked it; each has a database of another file on the server (no workstation
            // here opens them), office 9's marked with its office by the earlier version, office 10's
            // by a version before the marks of identity, named by its setting alone.
            if (lage == 3) {
                m[geteilt] = {9, SCHEMA_NACH_ORDNER + QStringLiteral("; zelvo: Identität Ordner=FIRMA Datei=") + DATEI,
                              10};
                m[QStringLiteral("BUERO/B02.MDB")] = {
                    -1,
                    SCHEMA_MIT_EINSTELLUNG + QStringLiteral("; zelvo: Identität Programmordner=BUERO Datei=B02.MDB")};
                m[QStringLiteral("BUERO1/B02.MDB")] = {-1, SCHEMA_MIT_EINSTELLUNG};
            }
            // Office 9's client's database of the earlier naming, the office alone on the server.
            if (lage == 4)
                m[geteilt] = {9, SCHEMA_NACH_ORDNER + QStringLiteral("; zelvo: Identität Ordner=FIRMA Datei=") + DATEI};
            std::mt19937 zufall(saat);
            std::shuffle(folge.begin(), folge.end(), zufall);
            // The cut name is taken over first by its office (until then, a workstation without a
            // setting is told the setting that reaches it, as the office's own would be).
            if (lage == 1)
                std::stable_partition(folge.begin(), folge.end(), [&](const Bueroplatz& p) { return p.buero == 6; });
            std::string weg = "Lage " + std::to_string(lage) + ", Saat " + std::to_string(saat);
            for (const Bueroplatz& p : folge) {
                ++wege;
                weg += " > " + std::string(p.frueher ? "früher " : "") + p.einstellung.left(12).toStdString();
                const auto fehler = [&](const std::string& was, const Schemawahl& w) {
                    ADD_FAILURE() << weg << ": " << was << " [" << w.text.toStdString() << "]";
                };
                if (p.frueher) {
                    if (const auto o = offen.find(p.buero); o != offen.end()) {
                        if (!m.count(o->second))
                            return fehler("'" + o->second.toStdString() +
                                              "' wurde einem früheren Arbeitsplatz weggenommen, der sie offen hatte",
                                          {});
                        offen.erase(o);
                        continue;
                    }
                    const size_t vorher = m.size();
                    if (const std::string f = frueher_oeffnen(m, p); !f.empty()) return fehler(f, {});
                    if (m.size() == vorher && !m.count(name_nach_ordner(p.mandant, DATEI))) ++frueher_abgewiesen;
                    if (m.count(name_nach_ordner(p.mandant, DATEI)))
                        offen[p.buero] = name_nach_ordner(p.mandant, DATEI);
                    continue;
                }
                Schemawahl w = buero_entscheiden(m, p, plaetze, true, !offen.empty());
                if (w.ausgang != Schemaausgang::anlegen) w = buero_entscheiden(m, p, plaetze, false, !offen.empty());
                if (w.ausgang == Schemaausgang::anlegen && w.fall == Schemafall::bei_anderem_buero) {
                    // Asked, naming where the client's earlier database went: "Nein" where this
                    // office's rows lie there.
                    if (w.genannt.isEmpty() || !m.count(w.genannt.front()) ||
                        m.at(w.genannt.front()).buero == p.buero || !w.frage.contains(w.genannt.front()))
                        return fehler("sagt nicht, zu welchem anderen Büro die Datenbank ging", w);
                    if (m.at(w.genannt.front()).von(p.buero)) {
                        ++gesagt;
                        continue;
                    }
                }
                // The shared database is refused to every office, naming the statement that gives it
                // to this one; where this office's rows lie in it, the statement is typed.
                if (w.ausgang == Schemaausgang::ablehnen && w.fall == Schemafall::ohne_buero && lage == 3 &&
                    m.count(geteilt)) {
                    ++geteilt_abgelehnt;
                    if (!m.at(geteilt).von(p.buero)) continue;
                    if (w.schritt.umbenennen.size() != 1 || w.schritt.umbenennen.front().first != geteilt ||
                        !w.text.contains(
                            QStringLiteral("ALTER SCHEMA %1 RENAME TO %2")
                                .arg(als_sql_name(geteilt), als_sql_name(w.schritt.umbenennen.front().second))))
                        return fehler("nennt die Anweisung nicht, die sie diesem Büro gibt", w);
                    // Every program ended first, as the words say.
                    offen.clear();
                    m[w.schritt.umbenennen.front().second] = m.at(geteilt);
                    m[w.schritt.umbenennen.front().second].buero = p.buero;
                    m.erase(geteilt);
                    ++gegeben;
                    w = buero_entscheiden(m, p, plaetze, false, false);
                }
                QString eigen;
                switch (w.ausgang) {
                case Schemaausgang::anlegen:
                case Schemaausgang::datei_uebernehmen: {
                    for (const auto& [name, s] : m)
                        if (s.von(p.buero))
                            return fehler(
                                "legt neu an, während die eigenen Daten unter " + name.toStdString() + " liegen", w);
                    // The name it makes: the one of the decision's facts.
                    eigen = befund_vorbereiten(bueroanfrage(p, plaetze, true)).eigen.name;
                    if (m.count(eigen)) return fehler("legt unter einem vergebenen Namen an", w);
                    m[eigen] = {p.buero, w.kennzeichen};
                    break;
                }
                case Schemaausgang::uebernehmen:
                    if (!offen.empty()) return fehler("übernimmt, während ein früherer Arbeitsplatz verbunden ist", w);
                    ++(lage == 4 ? nach_frueheren_uebernommen : uebernommen);
                    [[fallthrough]];
                case Schemaausgang::finden: {
                    eigen = w.da_unter;
                    if (w.ausgang == Schemaausgang::uebernehmen) {
                        if (!w.beiseite_von.isEmpty()) {
                            m[w.beiseite_nach] = m.at(w.beiseite_von);
                            m.erase(w.beiseite_von);
                        }
                        if (!w.kommt.isEmpty()) {
                            if (w.kommt == geteilt && lage == 3)
                                return fehler("übernimmt die geteilte Datenbank ungefragt", w);
                            eigen = befund_vorbereiten(bueroanfrage(p, plaetze, false)).eigen.name;
                            m[eigen] = m.at(w.kommt);
                            m.erase(w.kommt);
                        }
                        if (!w.loeschen.isEmpty()) m.erase(w.loeschen);
                    }
                    if (!m.count(eigen)) return fehler("dient einer Datenbank, die es nicht gibt", w);
                    if (m.at(eigen).buero != p.buero)
                        return fehler("dient den Daten des Büros " + std::to_string(m.at(eigen).buero), w);
                    m[eigen].kennzeichen = w.kennzeichen;
                    break;
                }
                case Schemaausgang::ablehnen:
                    // A take-over while a workstation of the earlier version is connected: refused in
                    // words naming the database it would rename, with the step to end that program.
                    if (w.fall == Schemafall::frueher_geoeffnet) {
                        if (offen.empty() || !w.schritt.fruehere_beenden || w.genannt.isEmpty() ||
                            !m.count(w.genannt.front()) || !w.text.contains(w.genannt.front()))
                            return fehler("wartet auf einen früheren Arbeitsplatz, der nicht verbunden ist", w);
                        ++frueher_gewartet;
                        break;
                    }
                    // An office told where its client's earlier database went, its rows in it.
                    if (w.fall == Schemafall::bei_anderem_buero && !w.genannt.isEmpty() && m.count(w.genannt.front()) &&
                        m.at(w.genannt.front()).von(p.buero))
                        break;
                    // Nothing of this office in the shared one: it waits for the statement. Under the
                    // name of the setting FIRMA it is no database of the program folder.
                    if ((w.fall == Schemafall::ohne_buero ||
                         (w.fall == Schemafall::andere_identitaet && w.genannt == QStringList{geteilt})) &&
                        lage == 3 && m.count(geteilt) && !m.at(geteilt).von(p.buero))
                        break;
                    return fehler("abgelehnt " + std::to_string(int(w.fall)) + " " +
                                      w.genannt.join(QLatin1Char(',')).toStdString(),
                                  w);
                }
            }
        }
    EXPECT_GT(wege, 5000);
    // The cut name was taken over by the long setting's office, once in each walk of that layout, and
    // each schema renamed by hand by its owner.
    EXPECT_EQ(uebernommen, 150 + 2 * 150);
    // The shared database was refused and given by the statement in every walk, the other office
    // told where it went; the earlier version's workstations were refused in words once it went.
    EXPECT_GE(geteilt_abgelehnt, 60);
    EXPECT_EQ(gegeben, 60);
    EXPECT_GT(gesagt, 0);
    EXPECT_GT(frueher_abgewiesen, 0);
    EXPECT_GT(frueher_gewartet, 0);
    EXPECT_GT(nach_frueheren_uebernommen, 0);
}

}  // namespace schemawahl_modell

namespace schemawahl_modell {

// The name an earlier version gave the setting "Büro-Straße" is "BÜRO-STRASSE/<file>", the name of the
// setting "Büro-Strasse" too. Without an identity in its mark, the one with "ß" is never served it:
// named with both settings and the step, which reaches it; the one with "ss" finds it under its own
// name, and marks it its own. With the identity of either in the mark, that one's alone.
TEST(Schemawahl, DerFruehereNameEinerEinstellungMitSzWirdNichtBeidenGegeben) {
    const QString sz = QStringLiteral("B\u00fcro-Stra\u00dfe"), ss = QStringLiteral("B\u00fcro-Strasse");
    const QString alt = QStringLiteral("B\u00dcRO-STRASSE/") + DATEI,
                  neu = QStringLiteral("B\u00dcRO-STRA\u00dfE/") + DATEI;
    const auto waehlen = [](const QString& einstellung, const QString& name, const QString& kennzeichen) {
        Schemaanfrage a;
        a.des_programmordners = true;
        a.einstellung = einstellung;
        a.datei = DATEI;
        a.ordner = a.programmordner = QStringLiteral("BIN");
        Schemastand s;
        s.name = name;
        s.da = true;
        s.kennzeichen = kennzeichen;
        return schema_waehlen(befund_bilden(a, {s}, true, [](Schemastand& z, bool) {
            z.gezaehlt = true;
            z.zeilen = 3;
        }));
    };
    Schemawahl w = waehlen(sz, alt, SCHEMA_MIT_EINSTELLUNG);
    EXPECT_EQ(w.ausgang, Schemaausgang::ablehnen);
    ASSERT_EQ(w.schritt.umbenennen.size(), 1u);
    EXPECT_EQ(w.schritt.umbenennen.front(), std::make_pair(alt, neu));
    EXPECT_TRUE(
        w.text.contains(QStringLiteral("Programmordner=") + sz) &&
        w.text.contains(QStringLiteral("Programmordner=") + ss) &&
        w.text.contains(QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(als_sql_name(alt), als_sql_name(neu))))
        << w.text.toStdString();
    // The step taken: found under the own name, and marked the office's of "ß".
    w = waehlen(sz, neu, SCHEMA_MIT_EINSTELLUNG);
    EXPECT_EQ(w.ausgang, Schemaausgang::finden);
    EXPECT_TRUE(w.kennzeichen.contains(identitaet_kennzeichen(true, sz, DATEI)));
    // The one with "ss" finds it under its own name.
    w = waehlen(ss, alt, SCHEMA_MIT_EINSTELLUNG);
    EXPECT_EQ(w.ausgang, Schemaausgang::finden);
    EXPECT_TRUE(w.kennzeichen.contains(identitaet_kennzeichen(true, ss, DATEI)));
    // Marked the one with "ss"'s: the one with "ß" makes its own (once asked).
    w = waehlen(sz, alt, SCHEMA_MIT_EINSTELLUNG + QStringLiteral("; ") + identitaet_kennzeichen(true, ss, DATEI));
    EXPECT_EQ(w.ausgang, Schemaausgang::ablehnen);
    EXPECT_EQ(w.fall, Schemafall::andere_einstellungen);
    EXPECT_TRUE(w.schritt.umbenennen.empty());
    // Marked the one with "ß"'s (a rename by hand): that one takes it back under its name.
    w = waehlen(sz, alt, SCHEMA_MIT_EINSTELLUNG + QStringLiteral("; ") + identitaet_kennzeichen(true, sz, DATEI));
    EXPECT_EQ(w.ausgang, Schemaausgang::uebernehmen);
    EXPECT_EQ(w.kommt, alt);
}

// The question before a database is made beside the file's databases under other settings: its
// first lines give the setting as typed beside the nearest other one, the characters in which they
// differ marked "[ ]", then what "Ja" does, in a few lines without the names of the databases.
TEST(Schemawahl, DieFrageZeigtDenUnterschiedZurNaechstenEinstellung) {
    struct Fall {
        QString hier;
        QStringList dort;  // the nearest first among the others' order below
        QString hier_markiert, dort_markiert;
    };
    const QString lang = QString(80, QLatin1Char('L'));
    const std::vector<Fall> faelle = {
        {QStringLiteral("Hauptstra\u00dfe 12"),
         {QStringLiteral("Hauptstrasse 12")},
         QStringLiteral("Hauptstra[\u00df]e 12"),
         QStringLiteral("Hauptstra[ss]e 12")},
        {QStringLiteral("Hauptstra\u00dfe 12"),
         {QStringLiteral("Zentrale"), QStringLiteral("Hauptstra\u00dfe 21")},
         QStringLiteral("Hauptstra\u00dfe [12]"),
         QStringLiteral("Hauptstra\u00dfe [21]")},
        {lang + QStringLiteral("-A"),
         {lang + QStringLiteral("-B")},
         lang + QStringLiteral("-[A]"),
         lang + QStringLiteral("-[B]")},
        {QStringLiteral("Buero2"), {QStringLiteral("Buero")}, QStringLiteral("Buero[2]"), QStringLiteral("Buero[]")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.hier.toStdString());
        Schemaanfrage a;
        a.anlegen = true;
        a.des_programmordners = true;
        a.einstellung = f.hier;
        a.datei = DATEI;
        a.ordner = a.programmordner = QStringLiteral("BIN");
        std::vector<Schemastand> katalog;
        for (const QString& d : f.dort) {
            const Datenbankidentitaet i = Datenbankidentitaet::von(d, true, {}, DATEI);
            Schemastand s;
            s.name = i.schemaname();
            s.da = true;
            s.kennzeichen = i.kennzeichen();
            katalog.push_back(s);
        }
        const Schemawahl w = schema_waehlen(befund_bilden(a, katalog, true, [](Schemastand& s, bool) {
            s.gezaehlt = true;
            s.zeilen = 5;
        }));
        ASSERT_EQ(w.ausgang, Schemaausgang::anlegen);
        const QStringList zeilen = w.frage.split(QStringLiteral("\r\n"));
        ASSERT_GE(zeilen.size(), 4) << w.frage.toStdString();
        EXPECT_LE(zeilen.size(), 6) << w.frage.toStdString();
        EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("Programmordner=") + f.hier_markiert + QLatin1Char(' ')))
            << zeilen[0].toStdString();
        EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("Programmordner=") + f.dort_markiert + QLatin1Char(' ')))
            << zeilen[1].toStdString();
        EXPECT_TRUE(w.frage.contains(QStringLiteral("Ja legt sie neu und leer an")));
        EXPECT_TRUE(zeilen.back().endsWith(QStringLiteral(" trotzdem neu und leer angelegt werden?")));
        // No database is named by its name on the server (a long one's holds a digest).
        for (const Schemastand& s : katalog) EXPECT_FALSE(w.frage.contains(s.name)) << s.name.toStdString();
        EXPECT_FALSE(w.frage.contains(QLatin1Char('~')));
    }
}

}  // namespace schemawahl_modell

namespace schemawahl_modell {

// The words are made by one table: every kind of outcome has exactly one row, and each row's pattern
// names every part of the outcome and its step that the row gives it, and no other.
TEST(Schemawahl, JedeArtDesAusgangsHatGenauEineZeileDerWorte) {
    const std::vector<Schemawortzeile> zeilen = schemawahl_wortzeilen();
    const int arten = int(Schemafall::frueher_geoeffnet) + 1;
    EXPECT_EQ(zeilen.size(), size_t(arten));
    for (int fall = 0; fall < arten; ++fall)
        EXPECT_EQ(std::count_if(zeilen.begin(), zeilen.end(),
                                [fall](const Schemawortzeile& z) { return int(z.fall) == fall; }),
                  1)
            << "Art " << fall;
    for (const Schemawortzeile& z : zeilen)
        for (int teil = 1; teil <= 9; ++teil)
            EXPECT_EQ(z.muster.contains(QStringLiteral("%%1").arg(teil)), teil <= z.teile)
                << "Art " << int(z.fall) << ", Teil " << teil << ": " << z.muster.toStdString();
}

}  // namespace schemawahl_modell
