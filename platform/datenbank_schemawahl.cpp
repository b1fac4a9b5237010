// Which schema serves a database, from the facts alone (see datenbank_schemawahl.h); the words are
// made apart, from the decision's data (datenbank_schemaworte.cpp).
#include "platform/datenbank_schemawahl.h"

#include "platform/datenbank_typen.h"

#include <QByteArray>
#include <QChar>
#include <QCryptographicHash>
#include <QLatin1Char>
#include <QLatin1String>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

QString genannt(const QString& name) { return QLatin1Char('\'') + name + QLatin1Char('\''); }

// The folder's name of a schema "FOLDER/FILE" (empty for a name without one).
QString ordner_von(const QString& schema) { return schema.section(QLatin1Char('/'), 0, -2); }

// The marks of a schema's comment, each apart ("a; b").
QStringList kennzeichen_von(const QString& kommentar) {
    QStringList teile;
    for (const QString& t : kommentar.split(QStringLiteral("; "), Qt::SkipEmptyParts)) teile << t;
    return teile;
}
bool hat(const Schemastand& s, const QString& kennzeichen) {
    return kennzeichen_von(s.kennzeichen).contains(kennzeichen);
}

}  // namespace

QString herkunft_kennzeichen(const QString& alt) { return QStringLiteral("zelvo: übernommen aus ") + genannt(alt); }

QString einstellung_gross(const QString& einstellung) {
    QStringList teile = einstellung.normalized(QString::NormalizationForm_C).split(QChar(0x00DF));
    for (QString& t : teile) t = t.toUpper();
    return teile.join(QChar(0x00DF)).normalized(QString::NormalizationForm_C);
}

namespace {

const QString IDENTITAET = QStringLiteral("zelvo: Identität ");

QString identitaet_wert(const QString& wert) {
    return QString(wert)
        .replace(QLatin1Char('%'), QLatin1String("%25"))
        .replace(QLatin1Char(' '), QLatin1String("%20"))
        .replace(QLatin1Char(';'), QLatin1String("%3B"));
}

}  // namespace

QString Datenbankidentitaet::kennzeichen() const {
    QString k = IDENTITAET + QStringLiteral("Programmordner=") +
                identitaet_wert(buero.normalized(QString::NormalizationForm_C));
    if (!des_programmordners)
        k += QStringLiteral(" Ordner=") + identitaet_wert(mandant.normalized(QString::NormalizationForm_C));
    return k + QStringLiteral(" Datei=") + identitaet_wert(datei.toUpper());
}

QString Datenbankidentitaet::schluessel() const {
    if (!buero_bekannt) return {};
    return (des_programmordners ? QStringLiteral("P\n") : QStringLiteral("M\n")) + einstellung_gross(buero) +
           QLatin1Char('\n') + (des_programmordners ? QString() : name_einheitlich(mandant)) + QLatin1Char('\n') +
           datei.toUpper();
}

QString Datenbankidentitaet::voller_name() const {
    const QString f = datei.toUpper();
    if (des_programmordners) return (buero.isEmpty() ? QString() : einstellung_gross(buero) + QLatin1Char('/')) + f;
    const QChar t = QLatin1Char('\\');
    return (buero.isEmpty() ? QString() : einstellung_gross(buero) + t) + name_einheitlich(mandant) + t + f;
}

QString Datenbankidentitaet::schemaname() const { return schemaname_bilden(voller_name()); }

QStringList Datenbankidentitaet::sperren() const {
    const QString vorn = des_programmordners ? schemaname_bilden(datei.toUpper()) : name_nach_ordner(mandant, datei);
    QStringList s{vorn};
    if (schemaname() != vorn) s << schemaname();
    return s;
}

std::optional<Datenbankidentitaet> Datenbankidentitaet::lesen(const QString& kommentar) {
    for (const QString& teil : kommentar.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
        if (!teil.startsWith(IDENTITAET)) continue;
        const QStringList felder = teil.mid(IDENTITAET.size()).split(QLatin1Char(' '));
        const auto wert = [](const QString& f) {
            return QUrl::fromPercentEncoding(f.section(QLatin1Char('='), 1).toUtf8());
        };
        const auto ist = [&](int i, const char* art) {
            return felder[i].section(QLatin1Char('='), 0, 0) == QLatin1String(art) && felder[i].contains('=');
        };
        Datenbankidentitaet i;
        if (felder.size() == 2 && ist(1, "Datei") && ist(0, "Programmordner")) {
            i.des_programmordners = true;
            i.buero = wert(felder[0]);
        } else if (felder.size() == 2 && ist(1, "Datei") && ist(0, "Ordner")) {
            // An earlier version's mark of a client's database: no office.
            i.mandant = wert(felder[0]);
            i.buero_bekannt = false;
        } else if (felder.size() == 3 && ist(0, "Programmordner") && ist(1, "Ordner") && ist(2, "Datei")) {
            i.buero = wert(felder[0]);
            i.mandant = wert(felder[1]);
        } else {
            continue;
        }
        i.datei = wert(felder.back()).toUpper();
        return i;
    }
    return std::nullopt;
}

Datenbankidentitaet Datenbankidentitaet::von(const QString& buero, bool des_programmordners, const QString& mandant,
                                             const QString& datei) {
    Datenbankidentitaet i;
    i.des_programmordners = des_programmordners;
    i.buero = buero;
    if (!des_programmordners) i.mandant = mandant;
    i.datei = datei;
    return i;
}

QString name_nach_ordner(const QString& ordner, const QString& datei) {
    return schemaname_bilden((ordner + QLatin1Char('/') + datei).toUpper());
}

std::optional<QString> identitaet_einstellung(const QString& kommentar) {
    const std::optional<Datenbankidentitaet> i = Datenbankidentitaet::lesen(kommentar);
    if (!i || !i->des_programmordners) return std::nullopt;
    return i->buero;
}

Datenbankidentitaet identitaet(const Schemabefund& b) {
    return Datenbankidentitaet::von(b.des_programmordners ? b.einstellung : b.buero, b.des_programmordners, b.ordner,
                                    b.datei.isEmpty() ? b.eigen.name.section(QLatin1Char('/'), -1) : b.datei);
}

QString name_einheitlich(const QString& name) {
    return name.normalized(QString::NormalizationForm_C).toUpper().normalized(QString::NormalizationForm_C);
}

QString schemaname_frueher_gekuerzt(const QString& voll) {
    QString name = voll;
    while (name.toUtf8().size() > 63) name.chop(1);
    return name;
}

QString als_sql_name(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

namespace {

// A text's front part of at most bytes bytes of UTF-8, never half a character.
QString vorn_bis(const QString& text, qsizetype bytes) {
    QString vorn = text;
    while (vorn.toUtf8().size() > bytes) vorn.chop(vorn.size() > 1 && vorn.back().isLowSurrogate() ? 2 : 1);
    return vorn;
}

bool ist_pruefziffer(const QChar c) { return c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f')); }

// Whether a folder's part of a name ends as schemaname_bilden ends a long one: "~" and 8
// hexadecimal digits (the database of a setting past 63 bytes).
bool endet_mit_pruefzeichen(const QString& ordner) {
    if (ordner.size() < 9 || ordner.at(ordner.size() - 9) != QLatin1Char('~')) return false;
    for (const QChar c : ordner.right(8))
        if (!ist_pruefziffer(c)) return false;
    return true;
}

// Whether a text holds a "~" that no digest made (one not followed by 8 hexadecimal digits and the
// end of the text or of the folder's part).
bool tilde_ohne_pruefzeichen(const QString& text) {
    for (qsizetype i = text.indexOf(QLatin1Char('~')); i >= 0; i = text.indexOf(QLatin1Char('~'), i + 1)) {
        bool pruef = i + 9 <= text.size();
        for (qsizetype k = i + 1; pruef && k < i + 9; ++k) pruef = ist_pruefziffer(text.at(k));
        if (!(pruef && (i + 9 == text.size() || text.at(i + 9) == QLatin1Char('/')))) return true;
    }
    return false;
}

}  // namespace

QString schemaname_bilden(const QString& voll) {
    const QByteArray bytes = voll.toUtf8();
    if (bytes.size() <= 63) return voll;
    // "~" and 8 hexadecimal digits of the whole name's digest after the readable part; the file's
    // name stays whole at the end where there is room for it.
    const QString zeichen =
        QLatin1Char('~') +
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(8));
    // The file follows the last "/" (the program folder's) or "\\" (a client's).
    const qsizetype schraeg = std::max(voll.lastIndexOf(QLatin1Char('/')), voll.lastIndexOf(QLatin1Char('\\')));
    const QString datei = schraeg >= 0 ? voll.mid(schraeg) : QString();
    if (schraeg > 0 && (zeichen + datei).toUtf8().size() <= 63 - 8)
        return vorn_bis(voll.left(schraeg), 63 - (zeichen + datei).toUtf8().size()) + zeichen + datei;
    return vorn_bis(voll, 63 - zeichen.toUtf8().size()) + zeichen;
}

QStringList schemanamen_gekuerzt(const QString& einstellung, const QString& datei) {
    QStringList namen;
    const QString f = datei.toUpper();
    for (const auto form : {QString::NormalizationForm_C, QString::NormalizationForm_D}) {
        const QString voll =
            ((einstellung.isEmpty() ? QString() : einstellung.normalized(form) + QLatin1Char('/')) + f).toUpper();
        const QString alt = schemaname_frueher_gekuerzt(voll);
        if (alt != schemaname_bilden(voll) && !alt.endsWith(QLatin1String(".MDB")) && !namen.contains(alt))
            namen << alt;
    }
    return namen;
}

bool gekuerzte_form(const QString& name, const QString& datei) {
    const qsizetype bytes = name.toUtf8().size();
    if (bytes < 59 || bytes > 63) return false;
    const qsizetype schraeg = name.lastIndexOf(QLatin1Char('/'));
    if (schraeg < 0) return true;
    const QString rest = name.mid(schraeg + 1);
    return rest.size() < datei.size() && datei.toUpper().startsWith(rest);
}

bool gekuerzt_mit_tilde(const QString& name, const QString& datei) {
    const qsizetype schraeg = name.lastIndexOf(QLatin1Char('/'));
    return gekuerzte_form(name, datei) && tilde_ohne_pruefzeichen(schraeg >= 0 ? name.left(schraeg) : name);
}

namespace {

bool ist_mandant(const Schemabefund& b, const QString& ordner) {
    return !ordner.isEmpty() && b.mandanten.contains(name_einheitlich(ordner));
}

QString datei_von(const Schemabefund& b) {
    return b.datei.isEmpty() ? b.eigen.name.section(QLatin1Char('/'), -1) : b.datei.toUpper();
}

// The setting Programmordner is refused: it holds "~", or it is a client's key.
bool tilde_eingestellt(const Schemabefund& b) {
    return b.des_programmordners && b.einstellung.contains(QLatin1Char('~'));
}
bool mandant_eingestellt(const Schemabefund& b) { return b.des_programmordners && ist_mandant(b, b.einstellung); }

}  // namespace

// --- the names of the facts, and the server's schemas sorted into them ----------------------------

Schemabefund befund_vorbereiten(const Schemaanfrage& a, std::optional<Schemastand>* frueher_programm) {
    const auto nur_name = [](const QString& name) {
        Schemastand s;
        s.name = name;
        return s;
    };
    const QString f = a.datei.toUpper();
    Schemabefund b;
    b.anlegen = a.anlegen;
    b.des_programmordners = a.des_programmordners;
    b.mandanten = a.mandanten;
    b.datei = f;
    b.ordner = a.ordner;
    b.buero = a.einstellung;
    const QString voll_frueher = (a.ordner + QLatin1Char('/') + a.datei).toUpper();
    if (a.des_programmordners) b.einstellung = a.einstellung;
    const QString voll = identitaet(b).voller_name();
    if (a.des_programmordners) {
        // An earlier version's name of a setting with "ß", written "SS" as the setting with "ss" is.
        if (const QString ss = schemaname_bilden(
                ((a.einstellung.isEmpty() ? QString() : a.einstellung + QLatin1Char('/')) + a.datei).toUpper());
            ss != schemaname_bilden(voll))
            b.ss_frueher = nur_name(ss);
    }
    b.eigen.name = schemaname_bilden(voll);
    if (a.des_programmordners && !a.einstellung.isEmpty())
        if (const QString ohne = schemaname_bilden(f); ohne != b.eigen.name) b.ohne_einstellung = nur_name(ohne);
    if (const QString alt = schemaname_bilden(voll_frueher); alt != b.eigen.name) b.frueher = nur_name(alt);
    if (frueher_programm) {
        frueher_programm->reset();
        if (a.des_programmordners)
            if (const QString alt = schemaname_bilden((a.programmordner + QLatin1Char('/') + a.datei).toUpper());
                alt != b.eigen.name && (!b.frueher || alt != b.frueher->name))
                *frueher_programm = nur_name(alt);
    }
    // The names an earlier version cut to the server's 63 bytes: of the setting (as typed in either
    // form) or the file name alone, and of the earlier naming by the folder.
    QStringList gekuerzt = a.des_programmordners ? schemanamen_gekuerzt(a.einstellung, a.datei) : QStringList();
    for (const QString& alt : schemanamen_gekuerzt(a.ordner, a.datei))
        if (!gekuerzt.contains(alt)) gekuerzt << alt;
    for (const QString& alt : gekuerzt)
        if (alt != b.eigen.name) b.gekuerzt.push_back(nur_name(alt));
    return b;
}

QStringList befund_namen(const Schemabefund& b, const std::optional<Schemastand>& frueher_programm) {
    QStringList namen{b.eigen.name};
    if (b.ohne_einstellung) namen << b.ohne_einstellung->name;
    if (b.frueher) namen << b.frueher->name;
    if (frueher_programm) namen << frueher_programm->name;
    if (b.ss_frueher) namen << b.ss_frueher->name;
    for (const Schemastand& s : b.gekuerzt) namen << s.name;
    namen.removeDuplicates();
    return namen;
}

namespace {

// The name a schema was taken over from, where that was a name the version before last cut from a
// setting's name so that every file of the folder (or every one that begins alike) shared it: this
// database's rows may have gone with it. Empty: none such.
QString herkunft_gekuerzt(const Schemabefund& b, const Schemastand& s) {
    const QString vorn = herkunft_kennzeichen(QString()).chopped(1);
    for (const QString& teil : s.kennzeichen.split(QStringLiteral("; "), Qt::SkipEmptyParts))
        if (teil.startsWith(vorn) && teil.endsWith(QLatin1Char('\''))) {
            const QString alt = teil.mid(vorn.size(), teil.size() - vorn.size() - 1);
            if (alt.endsWith(QLatin1Char('/') + datei_von(b)) || !gekuerzte_form(alt, datei_von(b))) continue;
            // Only a name cut from this database's own full name (the setting in either form, or the
            // file name alone) can have held its rows.
            for (const auto form : {QString::NormalizationForm_C, QString::NormalizationForm_D}) {
                const QString voll =
                    ((b.einstellung.isEmpty() ? QString() : b.einstellung.normalized(form) + QLatin1Char('/')) +
                     datei_von(b))
                        .toUpper();
                if (voll.startsWith(alt)) return alt;
            }
        }
    return {};
}

// The i-th name a schema put aside takes: "_ALT" (i > 1: "_ALT<i>") before the file's extension,
// at most 63 bytes (the server's names).
QString beiseite_form(const QString& name, int i) {
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    const bool endung = punkt > name.lastIndexOf(QLatin1Char('/'));
    const QString zusatz =
        QStringLiteral("_ALT") + (i > 1 ? QString::number(i) : QString()) + (endung ? name.mid(punkt) : QString());
    QString vorn = endung ? name.left(punkt) : name;
    while ((vorn + zusatz).toUtf8().size() > 63) vorn.chop(1);
    return vorn + zusatz;
}

// Whether the name is one a take-over gives a schema it puts aside from one of the database's own
// names: such a schema keeps its mark, and is never one renamed by hand.
bool beiseitegelegt(const Schemabefund& b, const QString& name) {
    static const QRegularExpression alt(QStringLiteral("_ALT([0-9]*)"));
    QStringList eigene{b.eigen.name};
    for (const std::optional<Schemastand>* s : {&b.ohne_einstellung, &b.frueher, &b.ss_frueher})
        if (*s) eigene << (*s)->name;
    for (const Schemastand& g : b.gekuerzt) eigene << g.name;
    for (auto treffer = alt.globalMatch(name); treffer.hasNext();) {
        const QString nummer = treffer.next().captured(1);
        const int i = nummer.isEmpty() ? 1 : nummer.toInt();
        if (nummer.startsWith(QLatin1Char('0')) || (!nummer.isEmpty() && i < 2)) continue;
        for (const QString& von : eigene)
            if (beiseite_form(von, i) == name) return true;
    }
    return false;
}

}  // namespace

void schemas_zuordnen(Schemabefund& b, const std::vector<Schemastand>& gelesen,
                      const std::optional<Schemastand>& frueher_programm) {
    const QString datei = QLatin1Char('/') + datei_von(b);
    // The names this database had: a schema whose mark says it was taken over from one of them
    // holds its data.
    QStringList eigene_namen{b.eigen.name};
    for (const Schemastand& g : b.gekuerzt) eigene_namen << g.name;
    std::optional<Schemastand> programm;
    const QString wer = identitaet(b).schluessel();
    for (const Schemastand& gelesen_s : gelesen) {
        if (!gelesen_s.da) continue;
        Schemastand s = gelesen_s;
        const std::optional<Datenbankidentitaet> ident = Datenbankidentitaet::lesen(s.kennzeichen);
        s.identitaet = ident ? ident->schluessel() : QString();
        if (ident && ident->buero_bekannt) s.buero = ident->buero;
        const QString& name = s.name;
        b.vergeben << name;
        // The offices of which databases lie on the server, whatever their file: two offices whose
        // clients have one key shared a client's database of the earlier naming, whether or not
        // either has another database of that file yet.
        if (ident && ident->buero_bekannt && s.der_suite &&
            einstellung_gross(ident->buero) != einstellung_gross(identitaet(b).buero) &&
            std::none_of(b.andere_bueros.begin(), b.andere_bueros.end(),
                         [&](const QString& a) { return einstellung_gross(a) == einstellung_gross(ident->buero); }))
            b.andere_bueros << ident->buero;
        // A database of the program folder that a version before the marks of identity made under a
        // setting: its name is the setting's, upper case, and the file's (a cut or a digest name
        // tells no setting whole, and one without a setting names none).
        if (!ident && s.der_suite && hat(s, SCHEMA_MIT_EINSTELLUNG) && !hat(s, SCHEMA_NACH_ORDNER) &&
            name.contains(QLatin1Char('/')) && !gekuerzte_form(name, name.section(QLatin1Char('/'), -1)) &&
            !name.contains(QLatin1Char('~'))) {
            const QString buero = ordner_von(name);
            const auto eins = [](const QString& x, const QString& y) {
                return name_einheitlich(x) == name_einheitlich(y);
            };
            if (!eins(buero, identitaet(b).buero) && std::none_of(b.andere_bueros.begin(), b.andere_bueros.end(),
                                                                  [&](const QString& a) { return eins(a, buero); }))
                b.andere_bueros << buero;
        }
        if (!s.identitaet.isEmpty() && s.identitaet == wer && name != b.eigen.name &&
            !(b.ss_frueher && name == b.ss_frueher->name) &&
            std::none_of(b.gekuerzt.begin(), b.gekuerzt.end(), [&](const Schemastand& g) { return g.name == name; })) {
            // Renamed by hand, its mark naming exactly this database; one a take-over put aside
            // under one of its names keeps the mark, and is left aside.
            if (!beiseitegelegt(b, name)) b.von_hand.push_back(s);
            continue;
        }
        if (!s.identitaet.isEmpty() && s.identitaet != wer) {
            // Another database's: never one of this one's names, only in the way under the own one.
            if (name == b.eigen.name) b.eigen = s;
            // Another office's client of the same key, given the client's earlier database (its mark
            // says it was taken over from that name, not made new beside it).
            if (!b.des_programmordners && b.frueher && s.der_suite && ident->buero_bekannt &&
                !ident->des_programmordners && name_einheitlich(ident->mandant) == name_einheitlich(b.ordner) &&
                ident->datei == datei_von(b) && hat(s, herkunft_kennzeichen(b.frueher->name)) &&
                !hat(s, SCHEMA_NICHT_UEBERNOMMEN))
                b.bei_anderem_buero.push_back(s);
            if (b.des_programmordners && s.der_suite && identitaet_einstellung(s.kennzeichen) &&
                ident->datei == datei_von(b) && name != b.eigen.name)
                b.andere_einstellungen.push_back(s);
            continue;
        }
        if (b.ss_frueher && name == b.ss_frueher->name) {
            b.ss_frueher = s;
            continue;
        }
        for (Schemastand& g : b.gekuerzt)
            if (g.name == name) g = s;
        if (name != b.eigen.name &&
            (std::any_of(eigene_namen.begin(), eigene_namen.end(),
                         [&](const QString& n) { return s.kennzeichen.contains(herkunft_kennzeichen(n)); }) ||
             (b.des_programmordners && !herkunft_gekuerzt(b, s).isEmpty())))
            b.weitergegeben.push_back(s);
        if (name == b.eigen.name)
            b.eigen = s;
        else if (b.ohne_einstellung && name == b.ohne_einstellung->name)
            b.ohne_einstellung = s;
        else if (b.frueher && name == b.frueher->name)
            b.frueher = s;
        else if (frueher_programm && name == frueher_programm->name && name.endsWith(datei))
            programm = s;
        else if (b.des_programmordners &&
                 std::none_of(b.gekuerzt.begin(), b.gekuerzt.end(),
                              [&](const Schemastand& g) { return g.name == name; }) &&
                 (name.endsWith(datei) || (hat(s, SCHEMA_MIT_EINSTELLUNG) && gekuerzte_form(name, datei_von(b)))))
            b.anderswo.push_back(s);
    }
    // Where nothing lies under the earlier name of the folder the settings name, the one of the
    // program folder's own name is this workstation's earlier name.
    if (programm) {
        if (!(b.frueher && b.frueher->da))
            b.frueher = *programm;
        else
            b.anderswo.push_back(*programm);
    }
    // The ones renamed by hand are weighed only where neither the own name (a database of this
    // suite: something else there is put aside first) nor the earlier one holds the database.
    if ((b.eigen.da && b.eigen.der_suite) || frueher_uebernehmbar(b)) b.von_hand.clear();
    std::sort(b.anderswo.begin(), b.anderswo.end(),
              [](const Schemastand& x, const Schemastand& y) { return x.name < y.name; });
}

Schemabefund befund_bilden(const Schemaanfrage& a, const std::vector<Schemastand>& katalog, bool sperren,
                           const std::function<void(Schemastand&, bool)>& zaehlen_mit,
                           const std::function<void(Schemastand&)>& leer_fragen) {
    std::optional<Schemastand> frueher_programm;
    Schemabefund b = befund_vorbereiten(a, &frueher_programm);
    b.lokale_datei = a.lokale_datei;
    b.dateipfad = a.dateipfad;
    b.dateizeilen = a.dateizeilen;
    b.unbenannte_sitzungen = a.unbenannte_sitzungen;
    schemas_zuordnen(b, katalog, frueher_programm);
    const auto zaehlen = [&](Schemastand& s, bool halten) {
        if (!s.da || !s.der_suite || s.zeilen) return;
        zaehlen_mit(s, halten);
    };
    // The rows, where the decision weighs them: of the earlier name and the own one beside it; of
    // the schemas under other names that may be the office's, with the own one where it is there;
    // every one of them where the setting is refused (a client's key, a "~": its message says where
    // the office's data lie, and what a workstation without the setting finds). Only what may be
    // taken over is held.
    const bool abgelehnt = tilde_eingestellt(b) || mandant_eingestellt(b);
    const bool halten = sperren && !abgelehnt;
    if (frueher_uebernehmbar(b)) {
        zaehlen(*b.frueher, halten);
        zaehlen(b.eigen, halten);
    }
    bool daneben = false;
    for (Schemastand& s : b.gekuerzt)
        if (s.da) {
            zaehlen(s, halten);
            daneben = true;
        }
    for (Schemastand& s : b.anderswo) {
        const Anderswo art = anderswo_art(b, s);
        if (art == Anderswo::nichts && !abgelehnt) continue;
        zaehlen(s, halten && uebernehmbar(art));
        daneben = true;
    }
    // Renamed by hand, its mark naming this database: the only one is taken under the own name.
    for (Schemastand& s : b.von_hand) zaehlen(s, halten && b.von_hand.size() == 1);
    // Under the file name alone, while the setting names another: whether it is empty is weighed
    // against the office's rows under another name of this setting.
    if (daneben && b.ohne_einstellung) zaehlen(*b.ohne_einstellung, false);
    if (abgelehnt) {
        zaehlen(b.eigen, false);
        if (b.ohne_einstellung) zaehlen(*b.ohne_einstellung, false);
        if (b.frueher) zaehlen(*b.frueher, false);
    }
    // The rows of the database the server holds, where another lies beside it, or the
    // workstation's own file holds rows too.
    if (daneben || (b.lokale_datei && b.dateizeilen != int64_t(0))) zaehlen(b.eigen, halten);
    for (Schemastand& s : b.weitergegeben) zaehlen(s, false);
    if (b.ss_frueher && !b.eigen.da) zaehlen(*b.ss_frueher, halten);
    // An own one beside the file's databases under other settings: whether it is still empty, where
    // that was not said yet.
    if (!b.andere_einstellungen.empty() && !a.leer_gesagt && b.eigen.da && b.eigen.der_suite && !b.eigen.zeilen) {
        if (leer_fragen)
            leer_fragen(b.eigen);
        else
            zaehlen(b.eigen, false);
    }
    // Where the setting is refused, the step that reaches the office's data is the one a
    // workstation without it takes: its facts, gathered from the same catalogue as it gathers them.
    if (abgelehnt) {
        Schemaanfrage ohne = a;
        ohne.anlegen = false;
        ohne.einstellung.clear();
        b.ohne_einstellung_befund =
            std::make_shared<const Schemabefund>(befund_bilden(ohne, katalog, false, zaehlen_mit, leer_fragen));
    }
    return b;
}

bool frueher_uebernehmbar(const Schemabefund& b) {
    if (!b.frueher || !b.frueher->da || !b.frueher->der_suite || b.frueher->name == b.eigen.name) return false;
    return !b.des_programmordners ||
           (!ist_mandant(b, ordner_von(b.frueher->name)) && !hat(*b.frueher, SCHEMA_MIT_EINSTELLUNG));
}

namespace {

// Whether the name is the one an earlier version gave the database past 63 bytes from the
// setting as typed in its other form, an umlaut as letter and accent: more bytes than the one
// form, so that the name holds the digest where the one form's name is whole.
bool lang_in_anderer_form(const Schemabefund& b, const QString& name) {
    if (b.einstellung.isEmpty() || !name.contains(QLatin1Char('/'))) return false;
    const QString zerlegt = b.einstellung.normalized(QString::NormalizationForm_D);
    if (zerlegt == b.einstellung) return false;
    const QString voll = (zerlegt + QLatin1Char('/') + name.section(QLatin1Char('/'), -1)).toUpper();
    return voll.toUtf8().size() > 63 && name == schemaname_bilden(voll);
}

}  // namespace

Anderswo anderswo_art(const Schemabefund& b, const Schemastand& s) {
    if (!b.des_programmordners || !s.da || !s.der_suite || s.name == b.eigen.name) return Anderswo::nichts;
    const QString datei = datei_von(b);
    // A name the version before last cut from a setting with "~" (every file of the folder may have
    // gone into it): the office's under a setting now refused.
    if (!s.name.endsWith(QLatin1Char('/') + datei)) {
        if (!hat(s, SCHEMA_MIT_EINSTELLUNG) || !gekuerzte_form(s.name, datei)) return Anderswo::nichts;
        if (gekuerzt_mit_tilde(s.name, datei))
            return hat(s, SCHEMA_NACH_ORDNER) ? Anderswo::gemischt : Anderswo::abgelehnte_einstellung;
        // Cut from another setting: said to a workstation without one, as a whole name is.
        return b.einstellung.isEmpty() ? Anderswo::andere_einstellung : Anderswo::nichts;
    }
    const QString ordner = ordner_von(s.name);
    const bool mandant = ist_mandant(b, ordner);
    if (hat(s, SCHEMA_MIT_EINSTELLUNG)) {
        // Under the name of a client's folder: the office's earlier name and the client's database
        // name at once, the client's rows may lie in it.
        if (mandant) return Anderswo::gemischt;
        // Under the name of a setting that holds "~" (not a long setting's name): no workstation
        // reaches it under its setting any more.
        if (tilde_ohne_pruefzeichen(ordner))
            return hat(s, SCHEMA_NACH_ORDNER) ? Anderswo::gemischt : Anderswo::abgelehnte_einstellung;
        if (b.einstellung.isEmpty()) return Anderswo::andere_einstellung;
        if (name_einheitlich(ordner) == name_einheitlich(b.einstellung) || lang_in_anderer_form(b, s.name))
            return Anderswo::anders_geschrieben;
        // Another setting's: a workstation with another setting works with its own (as another
        // office would).
        return Anderswo::nichts;
    }
    // An earlier version's, named by a folder that may have been another workstation's program
    // folder, or a folder a client's database lay in: never a client's of the list.
    if (s.kennzeichen.isEmpty() && !mandant) return Anderswo::frueher_benannt;
    return Anderswo::nichts;
}

namespace {

bool neu_angelegt(const Schemastand& s) { return s.kennzeichen.startsWith(SCHEMA_NEU_ANGELEGT); }

// A cut name of this setting that is the office's by its mark: taken over as one of a setting in
// another form is.
bool gekuerzt_uebernehmbar(const Schemastand& s) {
    return s.da && s.der_suite && hat(s, SCHEMA_MIT_EINSTELLUNG) && !hat(s, SCHEMA_NACH_ORDNER);
}

// A free name for a schema put aside: "_ALT" (then "_ALT2", ...) before the file's extension, at
// most 63 bytes (the server's names).
QString beiseite_name(const Schemabefund& b, const QString& name, const QStringList& auch_vergeben) {
    for (int i = 1;; ++i) {
        const QString kandidat = beiseite_form(name, i);
        if (!b.vergeben.contains(kandidat) && !auch_vergeben.contains(kandidat)) return kandidat;
    }
}

Schemawahl ablehnen(Schemafall fall, int nummer, const QString& da_unter, bool vorhanden) {
    Schemawahl w;
    w.ausgang = Schemaausgang::ablehnen;
    w.fall = fall;
    w.fehlernummer = nummer;
    w.vorhanden = vorhanden;
    w.da_unter = da_unter;
    return w;
}
Schemawahl ablehnen(Schemafall fall, int nummer, const QString& da_unter) {
    return ablehnen(fall, nummer, da_unter, !da_unter.isEmpty());
}

// The step that brings the schema name under the own name: an empty database there put aside first.
Schemaschritt unter_den_eigenen(const Schemabefund& b, const QString& name) {
    Schemaschritt s;
    if (b.eigen.da) s.umbenennen.push_back({b.eigen.name, beiseite_name(b, b.eigen.name, {name})});
    s.umbenennen.push_back({name, b.eigen.name});
    return s;
}

// A take-over whose rows could not be counted: nothing changes (genannt: the one taken over, the
// one whose count failed).
Schemawahl nicht_zaehlbar(const Schemastand& alt, const Schemastand& s) {
    Schemawahl w = ablehnen(Schemafall::nicht_zaehlbar, s.fehlernummer ? s.fehlernummer : DB_SERVERFEHLER, alt.name);
    w.genannt = {alt.name, s.name};
    return w;
}

// The schema alt comes under the own name, which the server lacks.
Schemawahl umbenennen(const Schemastand& alt) {
    if (!alt.zeilen) return nicht_zaehlbar(alt, alt);
    Schemawahl w;
    w.ausgang = Schemaausgang::uebernehmen;
    w.fall = Schemafall::umbenannt;
    w.uebernommen = true;
    w.kommt = alt.name;
    w.genannt = {alt.name};
    w.zeilen = {{alt.name, *alt.zeilen}};
    w.vorhanden = true;
    w.da_unter = alt.name;
    return w;
}

// Both the own name and an earlier one there (left by workstations of earlier versions): the
// rows of the earlier one serve where the own one is empty or was made new by a workstation that
// did not find it (one made new and empty goes, any other is kept whole aside); otherwise the own
// one serves and the earlier one is kept whole aside (an empty one made new goes).
Schemawahl beide(const Schemabefund& b, const Schemastand& alt) {
    const Schemastand& eigen = b.eigen;
    const QString& neu = eigen.name;
    if (!alt.zeilen) return nicht_zaehlbar(alt, alt);
    if (!eigen.zeilen) return nicht_zaehlbar(alt, eigen);
    const int64_t alt_zeilen = *alt.zeilen, neu_zeilen = *eigen.zeilen;
    Schemawahl w;
    w.ausgang = Schemaausgang::uebernehmen;
    w.vorhanden = true;
    w.da_unter = neu;
    w.genannt = {alt.name};
    w.zeilen = {{alt.name, alt_zeilen}, {neu, neu_zeilen}};
    if (alt_zeilen > 0 && (neu_zeilen == 0 || neu_angelegt(eigen))) {
        w.fall = Schemafall::beide_uebernommen;
        w.beiseite_von = neu;
        w.beiseite_nach = beiseite_name(b, neu, {alt.name});
        w.kommt = alt.name;
        w.uebernommen = true;
        if (neu_zeilen == 0 && neu_angelegt(eigen)) w.loeschen = w.beiseite_nach;
        return w;
    }
    if (alt_zeilen == 0 && neu_angelegt(alt)) {
        // Made empty under the earlier name by a workstation of the previous version, and empty still.
        w.loeschen = alt.name;
        return w;
    }
    w.fall = Schemafall::beide_beiseite;
    w.beiseite_von = alt.name;
    w.beiseite_nach = beiseite_name(b, alt.name, {});
    return w;
}

// The own name holds an empty database while the office's lies under another name to be taken over
// (a setting now refused, another form, a cut one): that one comes under the own name, and the empty
// one goes aside (or goes, made new by an earlier version).
Schemawahl leere_ersetzen(const Schemabefund& b, const Schemastand& alt) {
    const Schemastand& eigen = b.eigen;
    if (!alt.zeilen) return nicht_zaehlbar(alt, alt);
    Schemawahl w;
    w.ausgang = Schemaausgang::uebernehmen;
    w.fall = Schemafall::leere_ersetzt;
    w.uebernommen = true;
    w.vorhanden = true;
    w.da_unter = eigen.name;
    w.genannt = {alt.name};
    w.zeilen = {{alt.name, *alt.zeilen}, {eigen.name, 0}};
    w.beiseite_von = eigen.name;
    w.beiseite_nach = beiseite_name(b, eigen.name, {alt.name});
    w.kommt = alt.name;
    if (neu_angelegt(eigen)) w.loeschen = w.beiseite_nach;
    return w;
}

// The setting Programmordner names a schema the server lacks, while the database lies under its file
// name: said, and nothing is made; the step is to remove the setting.
Schemawahl einstellung_melden(const Schemabefund& b) {
    Schemawahl w = ablehnen(Schemafall::einstellung_nennt_fehlendes, DB_DATEI_NICHT_GEFUNDEN, b.ohne_einstellung->name);
    w.genannt = {b.ohne_einstellung->name};
    w.schritt.einstellung = QString();
    return w;
}

// A client's database of an earlier version, without its office, while other offices' databases of
// the file lie on the server: named with the offices, and the step that gives it to each whose own
// database of the client is not there yet (none for one whose is).
Schemawahl ohne_buero_melden(const Schemabefund& b, const Schemastand& alt) {
    Schemawahl w = ablehnen(Schemafall::ohne_buero, DB_DATEI_NICHT_OEFFNEN, alt.name);
    w.genannt = {alt.name};
    QStringList bueros{identitaet(b).buero};
    bueros << b.andere_bueros;
    for (const QString& buero : bueros) {
        Datenbankidentitaet i = identitaet(b);
        i.buero = buero;
        // An office whose own database is already there gets no rename onto it: its step is empty,
        // and the words say so.
        Schemaschritt schritt;
        if (!b.vergeben.contains(i.schemaname())) schritt.umbenennen.push_back({alt.name, i.schemaname()});
        if (buero == bueros.front())
            w.schritt = schritt;
        else
            w.auch.push_back(schritt);
    }
    return w;
}

// None of the own names is there, while data of this database lie under folders' names: said,
// naming them and the step that reaches them, and nothing is made.
Schemawahl anderswo_melden(const Schemabefund& b, const std::vector<const Schemastand*>& schemas) {
    Schemawahl w = ablehnen(Schemafall::anderswo, DB_DATEI_NICHT_GEFUNDEN, schemas.front()->name);
    const Schemastand* frueher_erstes = nullptr;
    for (const Schemastand* s : schemas) {
        w.genannt << s->name;
        const Anderswo art = anderswo_art(b, *s);
        const QString ordner = ordner_von(s->name);
        if (art == Anderswo::andere_einstellung && !w.schritt.einstellung) {
            // Written out, or only its beginning where the name holds the digest of a long one or
            // was cut inside the setting.
            const bool anfang = endet_mit_pruefzeichen(ordner) || !s->name.contains(QLatin1Char('/'));
            w.schritt.einstellung = anfang ? QString() : ordner;
            w.schritt.frei = anfang;
        }
        if (art == Anderswo::frueher_benannt && !frueher_erstes) frueher_erstes = s;
    }
    if (w.schritt.einstellung) return w;
    if (frueher_erstes) {
        // A folder's name of the earlier naming is no setting of the others: the step that reaches
        // the data is the take-over into the name this workstation gives them, by a program of that
        // folder, or by whoever looks after the server.
        Schemaschritt programm;
        programm.programm_ordner = ordner_von(frueher_erstes->name);
        const Schemaschritt umbenennen = unter_den_eigenen(b, frueher_erstes->name);
        if (b.einstellung.isEmpty()) {
            w.schritt = programm;
            w.auch = {umbenennen};
        } else {
            w.schritt = umbenennen;
        }
        return w;
    }
    // Several to be taken over: the one with the rows comes under the own name.
    const Schemastand* mit_zeilen = schemas.front();
    for (const Schemastand* s : schemas)
        if (s->zeilen && *s->zeilen > 0) {
            mit_zeilen = s;
            break;
        }
    w.schritt = unter_den_eigenen(b, mit_zeilen->name);
    return w;
}

// The office's data lie in a schema of a client's name, with the client's rows perhaps: named with
// both and the step (the own name put aside first, where an empty database lies under it).
Schemawahl gemischt_melden(const Schemabefund& b, const Schemastand& s) {
    Schemawahl w = ablehnen(Schemafall::gemischt, DB_DATEI_NICHT_GEFUNDEN, s.name);
    w.genannt = {s.name};
    w.schritt = unter_den_eigenen(b, s.name);
    if (b.eigen.da) w.genannt << b.eigen.name << w.schritt.umbenennen.front().second;
    return w;
}

// What each schema the words of w name is (genannt, daneben, kommt), found once, with the decision.
void arten_finden(const Schemabefund& b, Schemawahl& w) {
    QStringList namen = w.genannt + w.daneben;
    if (!w.kommt.isEmpty()) namen << w.kommt;
    std::vector<Schemastand> alle = b.anderswo;
    if (b.frueher) alle.push_back(*b.frueher);
    for (const QString& n : namen)
        for (const Schemastand& s : alle)
            if (s.name == n) {
                w.arten.emplace_back(n, anderswo_art(b, s));
                break;
            }
}

Schemawahl waehlen(const Schemabefund& b);
Schemawahl entscheiden(const Schemabefund& b);

// Where the data of the program folder lie under the names earlier versions gave this setting:
// the own name, the cut ones, those of the other form (the first with rows; none: nothing there
// to reach).
const Schemastand* daten_der_einstellung(const Schemabefund& b) {
    std::vector<const Schemastand*> dort;
    if (b.eigen.da && b.eigen.der_suite) dort.push_back(&b.eigen);
    for (const Schemastand& s : b.gekuerzt)
        if (s.da && s.der_suite && !hat(s, SCHEMA_NACH_ORDNER)) dort.push_back(&s);
    for (const Schemastand& s : b.anderswo)
        if (anderswo_art(b, s) == Anderswo::anders_geschrieben) dort.push_back(&s);
    for (const Schemastand* s : dort)
        if (!s->zeilen || *s->zeilen > 0) return s;
    return nullptr;
}

// The setting Programmordner holds "~", the mark of a name past the server's 63 bytes: it could
// name another setting's database. Refused, naming where its data lie and the step that reaches
// them: without the setting (or under a name without "~") a workstation takes over a name whose
// "~" shows; one whose "~" the digest hides is renamed under the file name by whoever looks after
// the server.
Schemawahl tilde_melden(const Schemabefund& b) {
    const Schemastand* dort = daten_der_einstellung(b);
    Schemawahl w = ablehnen(Schemafall::tilde, DB_DATEI_NICHT_OEFFNEN, dort ? dort->name : QString());
    Schemaschritt entfernen;
    entfernen.einstellung = QString();
    Schemaschritt andere;
    andere.einstellung = QString(b.einstellung).remove(QLatin1Char('~'));
    andere.frei = true;
    if (!b.ohne_einstellung_befund) {
        if (dort) w.genannt = {dort->name};
        w.schritt = entfernen;
        return w;
    }
    const Schemabefund& ohne = *b.ohne_einstellung_befund;
    const Schemawahl weiter = entscheiden(ohne);
    if (!dort) {
        // Nothing of this setting: what a workstation without it is told, with the setting removed.
        if (weiter.ausgang == Schemaausgang::ablehnen && !weiter.schritt.leer()) {
            w.schritt = weiter.schritt;
            w.schritt.einstellung = QString();
            w.schritt.frei = false;
            return w;
        }
        w.schritt = entfernen;
        w.auch = {andere};
        return w;
    }
    w.genannt = {dort->name};
    if ((weiter.ausgang == Schemaausgang::uebernehmen && weiter.kommt == dort->name) ||
        (weiter.ausgang == Schemaausgang::finden && ohne.eigen.name == dort->name)) {
        w.schritt = entfernen;
        // Under another setting, the file name is none of its names: it takes the data over only
        // where nothing lies under the file name.
        if (!ohne.eigen.da) w.auch = {andere};
        return w;
    }
    w.schritt = unter_den_eigenen(ohne, dort->name);
    w.schritt.einstellung = QString();
    return w;
}

// The setting Programmordner names a client's folder: the office's databases and the client's
// would share their names. The step that reaches the office's data is the one a workstation
// without the setting would be told, or takes.
Schemawahl mandant_melden(const Schemabefund& b) {
    Schemawahl w = ablehnen(Schemafall::mandant, DB_DATEI_NICHT_OEFFNEN, b.eigen.da ? b.eigen.name : QString());
    w.schritt.einstellung = QString();
    if (!b.ohne_einstellung_befund) {
        w.genannt = {b.eigen.name, datei_von(b)};
        return w;
    }
    const Schemabefund& ohne = *b.ohne_einstellung_befund;
    const Schemawahl weiter = entscheiden(ohne);
    w.genannt = {b.eigen.name, ohne.eigen.name};
    if (weiter.ausgang == Schemaausgang::ablehnen && (weiter.vorhanden || !weiter.schritt.leer())) {
        w.genannt << weiter.genannt;
        w.schritt = weiter.schritt;
        w.schritt.einstellung = QString();
        w.auch = weiter.auch;
        for (Schemaschritt& s : w.auch) s.einstellung = QString();
        Schemawahl gesagt = weiter;
        arten_finden(ohne, gesagt);
        w.text = schemawahl_worte(ohne, gesagt);
    } else if (weiter.ausgang == Schemaausgang::finden || weiter.ausgang == Schemaausgang::uebernehmen) {
        // Where a workstation without the setting takes the data from, named third.
        if (!weiter.kommt.isEmpty()) w.genannt << weiter.kommt;
    } else {
        // Nothing of the office anywhere: any name that is no client's serves as well.
        Schemaschritt andere;
        andere.frei = true;
        for (QString name = QStringLiteral("BUERO"); !andere.einstellung; name += QLatin1Char('1'))
            if (!ist_mandant(b, name)) andere.einstellung = name;
        w.auch = {andere};
    }
    return w;
}

// The schema of a client's name holds the office's database, made under a setting named as the
// client.
Schemawahl anderer_art_melden(const Schemabefund& b) {
    Schemawahl w = ablehnen(Schemafall::anderer_art, DB_DATEI_NICHT_OEFFNEN, b.eigen.name);
    w.genannt = {b.eigen.name};
    return w;
}

// A cut name of an earlier version lies there, not the office's by its mark: whose data it holds
// cannot be told (two files of a folder may have gone into it), so nothing is taken, opened or
// made; named, with the step.
Schemawahl gekuerzt_melden(const Schemabefund& b, const Schemastand& s) {
    if (b.eigen.da && b.eigen.zeilen != int64_t(0)) {
        Schemawahl w = ablehnen(Schemafall::gekuerzt_zweimal, DB_DATEI_NICHT_GEFUNDEN, s.name);
        w.genannt = {s.name};
        return w;
    }
    Schemawahl w = ablehnen(Schemafall::gekuerzt, DB_DATEI_NICHT_GEFUNDEN, s.name);
    w.genannt = {s.name};
    w.schritt = unter_den_eigenen(b, s.name);
    return w;
}

// The own name is gone, taken over into another one (its mark says so): the data lie there, and
// nothing is made new under the own name.
Schemawahl weitergegeben_melden(const Schemabefund& b, const Schemastand& s) {
    Schemawahl w = ablehnen(Schemafall::weitergegeben, DB_DATEI_NICHT_GEFUNDEN, s.name);
    w.genannt = {s.name};
    if (const QString alt = herkunft_gekuerzt(b, s); !alt.isEmpty()) w.genannt << alt;
    return w;
}

// The mark of the schema under the own name once the outcome w is done: a schema found keeps its
// marks (the setting's added), one taken over keeps its own (but the mark of being made new) and
// gets the one of where it came from, one made new gets the mark of what it is.
QString kennzeichen_nach(const Schemabefund& b, const Schemawahl& w) {
    const auto mit = [](QStringList k, const QString& dazu) {
        if (!k.contains(dazu)) k << dazu;
        return k;
    };
    const bool einstellung = b.des_programmordners && !b.einstellung.isEmpty();
    // A client's earlier name, where nothing is left under it once this is done: named in the mark,
    // so that a workstation of an earlier version, which looks for the database there, is told where
    // it lies and makes none beside it.
    const bool frueher_frei = !b.des_programmordners && b.frueher && b.frueher->name != b.eigen.name &&
                              (!b.frueher->da || w.kommt == b.frueher->name || w.loeschen == b.frueher->name ||
                               w.beiseite_von == b.frueher->name);
    QStringList k;
    switch (w.ausgang) {
    case Schemaausgang::ablehnen: return {};
    case Schemaausgang::anlegen:
    case Schemaausgang::datei_uebernehmen:
        if (!b.des_programmordners)
            k << SCHEMA_NACH_ORDNER;
        else if (einstellung)
            k << SCHEMA_MIT_EINSTELLUNG;
        if (frueher_frei) k << herkunft_kennzeichen(b.frueher->name) << SCHEMA_NICHT_UEBERNOMMEN;
        return mit(k, identitaet(b).kennzeichen()).join(QStringLiteral("; "));
    case Schemaausgang::finden:
        k = kennzeichen_von(b.eigen.kennzeichen);
        if (frueher_frei && !k.contains(herkunft_kennzeichen(b.frueher->name))) {
            // Given to this office by hand (its mark names no office: the earlier database itself), or
            // made new by a version that did not name the earlier name yet.
            const std::optional<Datenbankidentitaet> i = Datenbankidentitaet::lesen(b.eigen.kennzeichen);
            k << herkunft_kennzeichen(b.frueher->name);
            if (i && i->buero_bekannt) k << SCHEMA_NICHT_UEBERNOMMEN;
        }
        break;
    case Schemaausgang::uebernehmen:
        if (w.kommt.isEmpty()) {
            k = kennzeichen_von(b.eigen.kennzeichen);
            break;
        }
        for (const auto* liste : {&b.anderswo, &b.gekuerzt})
            for (const Schemastand& s : *liste)
                if (s.name == w.kommt) k = kennzeichen_von(s.kennzeichen);
        if (b.frueher && b.frueher->name == w.kommt) k = kennzeichen_von(b.frueher->kennzeichen);
        k.removeAll(SCHEMA_NEU_ANGELEGT);
        k = mit(k, herkunft_kennzeichen(w.kommt));
        break;
    }
    if (einstellung) k = mit(k, SCHEMA_MIT_EINSTELLUNG);
    // Whose it is, written in the transaction that finds it, makes it or takes it over, in place of
    // the one an earlier version wrote (a client's without its office).
    k.erase(std::remove_if(k.begin(), k.end(),
                           [&](const QString& teil) {
                               return teil.startsWith(IDENTITAET) && teil != identitaet(b).kennzeichen();
                           }),
            k.end());
    return mit(k, identitaet(b).kennzeichen()).join(QStringLiteral("; "));
}

}  // namespace

namespace {

// The earlier name of a setting with "ß" lies there in place of the own one.
bool ss_frueher_da(const Schemabefund& b) {
    return !b.eigen.da && b.ss_frueher && b.ss_frueher->da && b.ss_frueher->der_suite;
}

// The first schema of something else under a name the decision would take (the own one, the
// earlier one, a cut one), where there is one: none of the database's names, never taken over,
// renamed or dropped.
std::optional<QString> fremd_im_weg(const Schemabefund& b) {
    if (b.eigen.da) return b.eigen.der_suite ? std::nullopt : std::optional<QString>(b.eigen.name);
    if (tilde_eingestellt(b) || mandant_eingestellt(b) || ss_frueher_da(b)) return std::nullopt;
    if (b.frueher && b.frueher->da && !b.frueher->der_suite && b.frueher->name != b.eigen.name &&
        (!b.des_programmordners || !ist_mandant(b, ordner_von(b.frueher->name))))
        return b.frueher->name;
    for (const Schemastand& s : b.gekuerzt)
        if (s.da && !s.der_suite) return s.name;
    return std::nullopt;
}

// The decision once every schema of something else in the way is aside.
Schemawahl entscheiden_frei(Schemabefund b) {
    if (tilde_eingestellt(b)) return tilde_melden(b);
    if (mandant_eingestellt(b)) return mandant_melden(b);
    // The own name holds another database (its mark names another identity, or a client's of an
    // earlier version under the name of a setting that is the client's key): never served.
    const std::optional<Datenbankidentitaet> dort = Datenbankidentitaet::lesen(b.eigen.kennzeichen);
    if (b.eigen.da && ((!b.eigen.identitaet.isEmpty() && b.eigen.identitaet != identitaet(b).schluessel()) ||
                       (b.des_programmordners && dort && !dort->buero_bekannt))) {
        Schemawahl w = ablehnen(Schemafall::andere_identitaet, DB_DATEI_NICHT_OEFFNEN, QString(), false);
        w.genannt = {b.eigen.name};
        return w;
    }
    // An earlier version's name of a setting with "ß" is the name of the setting with "ss" too:
    // without an identity nothing tells whose rows lie there, so it is named with both and the step.
    if (ss_frueher_da(b)) {
        if (b.ss_frueher->identitaet == identitaet(b).schluessel()) return umbenennen(*b.ss_frueher);
        Schemawahl w = ablehnen(Schemafall::ss_mehrdeutig, DB_DATEI_NICHT_GEFUNDEN, b.ss_frueher->name);
        w.genannt = {b.ss_frueher->name};
        w.schritt = unter_den_eigenen(b, b.ss_frueher->name);
        return w;
    }
    // A client's database under whose name the office's lies (made under a setting named as the
    // client): the office's rows are not the client's. Another folder's name may be the setting's
    // on purpose (Programmordner=BIN keeps the earlier names): that one serves.
    if (b.eigen.da && !b.des_programmordners && ist_mandant(b, ordner_von(b.eigen.name)) &&
        hat(b.eigen, SCHEMA_MIT_EINSTELLUNG))
        return anderer_art_melden(b);
    if (b.ohne_einstellung && !b.ohne_einstellung->der_suite) b.ohne_einstellung->da = false;
    Schemawahl w = waehlen(b);
    if (b.lokale_datei && w.vorhanden &&
        (w.ausgang == Schemaausgang::finden || w.ausgang == Schemaausgang::uebernehmen) &&
        (!b.dateizeilen || *b.dateizeilen > 0))
        w.datei_genannt = true;
    // A schema of something else under the earlier name, while the own one serves: named, whatever
    // the order in which the workstations decided.
    if (b.frueher && b.frueher->da && !b.frueher->der_suite && b.frueher->name != b.eigen.name &&
        w.ausgang == Schemaausgang::finden && (!b.des_programmordners || !ist_mandant(b, ordner_von(b.frueher->name))))
        w.fremd_daneben = b.frueher->name;
    return w;
}

// The decision. A schema of something else under a name the workstation would take is said, with
// the step that puts it aside; every such one is put aside in the facts at once (its name free, the
// name it is to take given), and the decision over what is left, made once, gives the step that
// reaches the data after it.
Schemawahl entscheiden(const Schemabefund& gesammelt) {
    Schemabefund b = gesammelt;
    std::vector<std::pair<QString, QString>> beiseite;
    while (const std::optional<QString> name = fremd_im_weg(b)) {
        beiseite.emplace_back(*name, beiseite_name(b, *name, {}));
        b.vergeben << beiseite.back().second;
        const auto weg = [&name](Schemastand& s) {
            if (s.name != *name) return;
            s = Schemastand{};
            s.name = *name;
        };
        weg(b.eigen);
        for (auto* s : {&b.ohne_einstellung, &b.frueher})
            if (*s) weg(**s);
        for (Schemastand& s : b.gekuerzt) weg(s);
    }
    const Schemawahl weiter = entscheiden_frei(b);
    if (beiseite.empty()) return weiter;
    const QString& erster = beiseite.front().first;
    Schemawahl w = ablehnen(Schemafall::fremd, DB_UNBEKANNTES_FORMAT, erster, erster == gesammelt.eigen.name);
    for (const auto& [von, nach] : beiseite) w.genannt << von;
    w.schritt.umbenennen = beiseite;
    if (weiter.ausgang != Schemaausgang::ablehnen || weiter.schritt.leer()) return w;
    w.genannt << weiter.genannt;
    w.schritt = weiter.schritt;
    w.schritt.umbenennen.insert(w.schritt.umbenennen.begin(), beiseite.begin(), beiseite.end());
    for (Schemaschritt a : weiter.auch) {
        a.umbenennen.insert(a.umbenennen.begin(), beiseite.begin(), beiseite.end());
        w.auch.push_back(a);
    }
    return w;
}

}  // namespace

namespace {

// A take-over while another session on the server's database names no program: a workstation of an
// earlier version may have open what it renames or drops. Refused, naming the schema it would rename
// and where it would go; the step is to end those programs, and the next opening takes it over.
Schemawahl frueher_geoeffnet_melden(const Schemabefund& b, const Schemawahl& uebernahme) {
    Schemawahl w = ablehnen(Schemafall::frueher_geoeffnet, DB_DATEI_NICHT_OEFFNEN, uebernahme.da_unter, true);
    if (!uebernahme.kommt.isEmpty())
        w.genannt = {uebernahme.kommt, b.eigen.name};
    else if (!uebernahme.beiseite_von.isEmpty())
        w.genannt = {uebernahme.beiseite_von, uebernahme.beiseite_nach};
    else
        w.genannt = {uebernahme.loeschen};
    w.schritt.fruehere_beenden = true;
    return w;
}

}  // namespace

Schemawahl schema_waehlen(const Schemabefund& gesammelt) {
    Schemabefund b = gesammelt;
    if (b.ohne_einstellung && !b.ohne_einstellung->der_suite) b.ohne_einstellung->da = false;
    Schemawahl w = entscheiden(gesammelt);
    if (w.ausgang == Schemaausgang::uebernehmen && !b.unbenannte_sitzungen.empty()) w = frueher_geoeffnet_melden(b, w);
    arten_finden(b, w);
    w.text = schemawahl_worte(b, w);
    w.kennzeichen = kennzeichen_nach(b, w);
    if (w.ausgang == Schemaausgang::anlegen &&
        (w.fall == Schemafall::andere_einstellungen || w.fall == Schemafall::bei_anderem_buero)) {
        // The question, and the words of "Nein": the refusal a workstation that opens it is told.
        w.frage = w.fall == Schemafall::andere_einstellungen ? anlegen_frage(b) : bei_anderem_buero_frage(b, w);
        Schemawahl nein = w;
        nein.ausgang = Schemaausgang::ablehnen;
        w.nein = schemawahl_worte(b, nein);
        w.text.clear();
    }
    if (w.ausgang == Schemaausgang::finden && b.des_programmordners && b.eigen.zeilen == int64_t(0) &&
        !b.andere_einstellungen.empty())
        w.leer_hinweis = leer_neben_anderen_hinweis(b);
    return w;
}

namespace {

Schemawahl waehlen(const Schemabefund& b) {
    const Schemastand& eigen = b.eigen;
    // The earlier name counts where it can be this database: the program folder's of the earlier
    // naming, never a client's.
    const Schemastand* frueher = frueher_uebernehmbar(b) ? &*b.frueher : nullptr;
    // A client's database an earlier version named by folder and file, without its office: taken
    // over only where no other office's databases of the file lie on the server; otherwise refused,
    // naming the offices, and served to none until it is given to one.
    if (frueher && !b.des_programmordners && !b.andere_bueros.isEmpty()) {
        if (!eigen.da) return ohne_buero_melden(b, *frueher);
        frueher = nullptr;
    }
    // Renamed by hand, its mark naming exactly this database: the only one comes under the own name.
    std::vector<const Schemastand*> von_hand;
    for (const Schemastand& s : b.von_hand)
        if (s.der_suite) von_hand.push_back(&s);
    if (!eigen.da && !frueher && von_hand.size() > 1) {
        Schemawahl w = ablehnen(Schemafall::von_hand_mehrere, DB_DATEI_NICHT_GEFUNDEN, von_hand.front()->name);
        for (const Schemastand* s : von_hand) w.genannt << s->name;
        return w;
    }
    if (!eigen.da && !frueher && von_hand.size() == 1) {
        if (!b.anlegen) return umbenennen(*von_hand.front());
        Schemawahl w = ablehnen(Schemafall::schon_da, DB_DATEI_NICHT_OEFFNEN, von_hand.front()->name);
        w.genannt = {w.da_unter};
        return w;
    }
    if (b.anlegen && (eigen.da || frueher)) {
        Schemawahl w = ablehnen(Schemafall::schon_da, DB_DATEI_NICHT_OEFFNEN, eigen.da ? eigen.name : frueher->name);
        w.genannt = {w.da_unter};
        return w;
    }
    // The office's data under other names, by what each is: to be taken over (a setting in
    // another form, one now refused, a cut name marked the office's), the client's too, only said.
    std::vector<const Schemastand*> nehmbar, gemischt, sagen;
    const Schemastand* gekuerzt_fraglich = nullptr;
    for (const Schemastand& s : b.gekuerzt) {
        if (gekuerzt_uebernehmbar(s))
            nehmbar.push_back(&s);
        else if (s.da && s.der_suite && !gekuerzt_fraglich)
            gekuerzt_fraglich = &s;
    }
    std::vector<Schemastand> anderswo = b.anderswo;
    if (b.frueher && b.frueher->da && !frueher) anderswo.insert(anderswo.begin(), *b.frueher);
    for (const Schemastand& s : anderswo) {
        switch (anderswo_art(b, s)) {
        case Anderswo::nichts: break;
        case Anderswo::anders_geschrieben:
        case Anderswo::abgelehnte_einstellung: nehmbar.push_back(&s); break;
        case Anderswo::gemischt: gemischt.push_back(&s); break;
        case Anderswo::andere_einstellung: sagen.push_back(&s); break;
        case Anderswo::frueher_benannt:
            // Whether it holds rows yet or not is weighed: an empty one is nothing to lose.
            if (!s.zeilen || *s.zeilen > 0) sagen.push_back(&s);
            break;
        }
    }
    const auto mit_zeilen = [](const Schemastand* s) { return !s->zeilen || *s->zeilen > 0; };
    if (eigen.da) {
        if (frueher) return beide(b, *frueher);
        if (gekuerzt_fraglich && (eigen.zeilen != int64_t(0) || gekuerzt_fraglich->zeilen != int64_t(0)))
            return gekuerzt_melden(b, *gekuerzt_fraglich);
        // The own name and a cut one of the office's, both with rows: both named, neither opened.
        for (const Schemastand& s : b.gekuerzt)
            if (gekuerzt_uebernehmbar(s) && eigen.zeilen != int64_t(0) && s.zeilen != int64_t(0))
                return gekuerzt_melden(b, s);
        const bool leer = eigen.zeilen == int64_t(0);
        if (leer && !nehmbar.empty() && gemischt.empty()) {
            // The nehmbar one with rows (a cut one first) comes; several with rows are named.
            std::vector<const Schemastand*> voll;
            for (const Schemastand* s : nehmbar)
                if (mit_zeilen(s)) voll.push_back(s);
            if (voll.size() <= 1) return leere_ersetzen(b, voll.empty() ? *nehmbar.front() : *voll.front());
        }
        if (leer && !gemischt.empty() && std::any_of(gemischt.begin(), gemischt.end(), mit_zeilen))
            return gemischt_melden(b, **std::find_if(gemischt.begin(), gemischt.end(), mit_zeilen));
        if (leer && std::any_of(sagen.begin(), sagen.end(), mit_zeilen)) {
            std::vector<const Schemastand*> alle = sagen;
            alle.insert(alle.end(), nehmbar.begin(), nehmbar.end());
            return anderswo_melden(b, alle);
        }
        Schemawahl w;
        w.ausgang = Schemaausgang::finden;
        w.vorhanden = true;
        w.da_unter = eigen.name;
        for (const auto* liste : {&nehmbar, &gemischt})
            for (const Schemastand* s : *liste)
                if (mit_zeilen(s)) w.daneben << s->name;
        return w;
    }
    // Under the file name alone, while the setting names another: said, unless that one is empty and
    // the data of this very setting lie under an earlier name of it.
    if (b.ohne_einstellung && b.ohne_einstellung->da &&
        !(b.ohne_einstellung->zeilen == int64_t(0) && std::any_of(nehmbar.begin(), nehmbar.end(), mit_zeilen)))
        return einstellung_melden(b);
    if (frueher) return umbenennen(*frueher);
    if (gekuerzt_fraglich) return gekuerzt_melden(b, *gekuerzt_fraglich);
    if (!gemischt.empty()) {
        const auto s = std::find_if(gemischt.begin(), gemischt.end(), mit_zeilen);
        return gemischt_melden(b, s != gemischt.end() ? **s : *gemischt.front());
    }
    std::vector<const Schemastand*> voll;
    for (const Schemastand* s : nehmbar)
        if (mit_zeilen(s)) voll.push_back(s);
    if (!nehmbar.empty() && voll.size() <= 1 && sagen.empty()) {
        const Schemastand& kommt = voll.empty() ? *nehmbar.front() : *voll.front();
        if (b.anlegen) {
            Schemawahl w = ablehnen(Schemafall::schon_da, DB_DATEI_NICHT_OEFFNEN, kommt.name);
            w.genannt = {kommt.name};
            return w;
        }
        return umbenennen(kommt);
    }
    sagen.insert(sagen.end(), nehmbar.begin(), nehmbar.end());
    if (!sagen.empty()) return anderswo_melden(b, sagen);
    // The own name was taken over into another one (its mark says so): the data lie there.
    for (const Schemastand& s : b.weitergegeben)
        if (s.da && s.der_suite) return weitergegeben_melden(b, s);
    // The client's earlier database was given to another office (its mark says so): said, naming
    // where it went, and made new only where the user is asked and answers so. A file of this
    // workstation is its own rows, and goes to the server as ever.
    if (!b.bei_anderem_buero.empty() && !b.lokale_datei) {
        Schemawahl w = ablehnen(Schemafall::bei_anderem_buero, DB_DATEI_NICHT_GEFUNDEN, QString());
        if (b.anlegen) w.ausgang = Schemaausgang::anlegen;
        w.genannt = {b.bei_anderem_buero.front().name};
        return w;
    }
    Schemawahl w;
    if (b.anlegen) {
        w.ausgang = Schemaausgang::anlegen;
        // Made new only once asked, where the file's databases lie under other settings.
        if (!b.andere_einstellungen.empty()) w.fall = Schemafall::andere_einstellungen;
    } else if (b.lokale_datei) {
        w.ausgang = Schemaausgang::datei_uebernehmen;
    } else if (!b.andere_einstellungen.empty()) {
        w = ablehnen(Schemafall::andere_einstellungen, DB_DATEI_NICHT_GEFUNDEN, QString());
    } else {
        return ablehnen(Schemafall::nicht_gefunden, DB_DATEI_NICHT_GEFUNDEN, QString());
    }
    if (w.fall == Schemafall::andere_einstellungen) {
        for (const Schemastand& s : b.andere_einstellungen) w.genannt << s.name;
        w.schritt.einstellung = identitaet_einstellung(b.andere_einstellungen.front().kennzeichen).value_or(QString());
    }
    return w;
}

}  // namespace
