#include "platform/inidatei.h"
#include "platform/sperrdatei.h"

#include "platform/codepage.h"
#include "platform/dateien.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct IniInhalt {
    QStringList zeilen;
    // Read as UTF-8 (an editor wrote it so), and whether it began with the byte order mark.
    bool utf8 = false;
    bool bom = false;
    // folded section -> folded key -> value
    QHash<QString, QHash<QString, QString>> werte;
    QHash<QString, QList<QPair<QString, QString>>> reihenfolge;
};

struct Kennung {
    dev_t geraet = 0;
    ino_t knoten = 0;
    qint64 groesse = -1;
    qint64 zeit_ns = 0;
    bool operator==(const Kennung& o) const {
        return geraet == o.geraet && knoten == o.knoten && groesse == o.groesse && zeit_ns == o.zeit_ns;
    }
};

struct Puffereintrag {
    Kennung kennung;
    IniInhalt inhalt;
};

QMutex& puffer_sperre() {
    static QMutex m;
    return m;
}

QHash<QString, Puffereintrag>& puffer() {
    static QHash<QString, Puffereintrag> p;
    return p;
}

QString falten(const QString& s) { return s.toCaseFolded(); }

QString ohne_rand(const QString& s) {
    qsizetype a = 0, e = s.size();
    while (a < e && (s[a] == u' ' || s[a] == u'\t')) ++a;
    while (e > a && (s[e - 1] == u' ' || s[e - 1] == u'\t')) --e;
    return s.mid(a, e - a);
}

// Section name of a line "[name]", or a null text when the line is none.
QString abschnitt_der_zeile(const QString& zeile) {
    const QString t = ohne_rand(zeile);
    if (!t.startsWith(QLatin1Char('['))) return {};
    qsizetype ende = t.indexOf(QLatin1Char(']'));
    if (ende < 0) ende = t.size();
    QString name = ohne_rand(t.mid(1, ende - 1));
    if (name.isNull()) name = QStringLiteral("");
    return name;
}

bool schluessel_der_zeile(const QString& zeile, QString& schluessel, QString& wert) {
    const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
    if (gleich < 0) return false;
    schluessel = ohne_rand(zeile.left(gleich));
    wert = ohne_rand(zeile.mid(gleich + 1));
    if (wert.size() >= 2 && (wert.front() == u'"' || wert.front() == u'\'') && wert.back() == wert.front())
        wert = wert.mid(1, wert.size() - 2);
    return !schluessel.isEmpty();
}

// A file whose bytes are valid UTF-8 and hold a character beyond ASCII (or begin with the byte
// order mark) was written so by an editor: it is read as UTF-8. Any other file is code page
// 1252, as the suite writes its files.
bool als_utf8_lesen(const QByteArray& bytes) {
    if (!bytes.startsWith("\xEF\xBB\xBF") &&
        std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return false;
    QStringDecoder pruefung(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString probe = pruefung(bytes);
    return !pruefung.hasError();
}

IniInhalt zerlegen(const QByteArray& bytes) {
    IniInhalt inhalt;
    inhalt.utf8 = als_utf8_lesen(bytes);
    inhalt.bom = inhalt.utf8 && bytes.startsWith("\xEF\xBB\xBF");
    qsizetype anfang = inhalt.bom ? 3 : 0;
    const qsizetype n = bytes.size();
    while (anfang < n) {
        qsizetype ende = bytes.indexOf('\n', anfang);
        if (ende < 0) ende = n;
        qsizetype e = ende;
        if (e > anfang && bytes[e - 1] == '\r') --e;
        inhalt.zeilen.append(inhalt.utf8 ? QString::fromUtf8(bytes.constData() + anfang, e - anfang)
                                         : ansi_nach_text(bytes.constData() + anfang, e - anfang));
        anfang = ende + 1;
    }
    QString abschnitt;
    bool in_abschnitt = false;
    QSet<QString> gesehen;
    bool abschnitt_zaehlt = false;
    for (const QString& z : inhalt.zeilen) {
        const QString a = abschnitt_der_zeile(z);
        if (!a.isNull()) {
            abschnitt = falten(a);
            in_abschnitt = true;
            // Only the first section of a name counts, as with the old functions.
            abschnitt_zaehlt = !gesehen.contains(abschnitt);
            gesehen.insert(abschnitt);
            if (abschnitt_zaehlt) inhalt.werte[abschnitt];
            continue;
        }
        if (!in_abschnitt || !abschnitt_zaehlt) continue;
        QString s, w;
        if (!schluessel_der_zeile(z, s, w)) continue;
        auto& werte = inhalt.werte[abschnitt];
        const QString f = falten(s);
        if (werte.contains(f)) continue;
        werte.insert(f, w);
        inhalt.reihenfolge[abschnitt].append({s, w});
    }
    return inhalt;
}

bool kennung_holen(const QString& pfad, Kennung& k) {
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode)) return false;
    k.geraet = st.st_dev;
    k.knoten = st.st_ino;
    k.groesse = st.st_size;
    k.zeit_ns = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return true;
}

// The parsed file, read again only when it changed on disk. False when there is no file.
bool inhalt_holen(const QString& pfad, IniInhalt& ziel) {
    Kennung k;
    if (!kennung_holen(pfad, k)) return false;
    QMutexLocker sperre(&puffer_sperre());
    auto it = puffer().find(pfad);
    if (it != puffer().end() && it->kennung == k) {
        ziel = it->inhalt;
        return true;
    }
    // Anything but a regular file that came under the name meanwhile is refused, not waited on.
    QByteArray bytes;
    if (!datei_lesen(pfad, bytes)) return false;
    Kennung nachher;
    IniInhalt inhalt = zerlegen(bytes);
    // Keep it only when the file did not change while it was read.
    if (kennung_holen(pfad, nachher) && nachher == k) puffer().insert(pfad, {k, inhalt});
    ziel = std::move(inhalt);
    return true;
}

// Reads a value without copying the whole parsed file.
bool wert_holen(const QString& pfad, const QString& abschnitt, const QString& schluessel, QString& wert) {
    Kennung k;
    if (!kennung_holen(pfad, k)) return false;
    {
        QMutexLocker sperre(&puffer_sperre());
        auto it = puffer().constFind(pfad);
        if (it != puffer().constEnd() && it->kennung == k) {
            auto a = it->inhalt.werte.constFind(falten(abschnitt));
            if (a == it->inhalt.werte.constEnd()) return false;
            auto s = a->constFind(falten(schluessel));
            if (s == a->constEnd()) return false;
            wert = *s;
            return true;
        }
    }
    IniInhalt inhalt;
    if (!inhalt_holen(pfad, inhalt)) return false;
    auto a = inhalt.werte.constFind(falten(abschnitt));
    if (a == inhalt.werte.constEnd()) return false;
    auto s = a->constFind(falten(schluessel));
    if (s == a->constEnd()) return false;
    wert = *s;
    return true;
}

QString dateipfad(const QString& datei) { return datei_finden(ini_pfad(datei)); }

enum class Aenderung { setzen, schluessel_weg, abschnitt_weg };

struct Einzelaenderung {
    QString abschnitt;
    QString schluessel;
    QString wert;
    Aenderung art;
};

// Applies one change to the lines of a file; false when nothing had to change.
bool zeilen_aendern(QStringList& zeilen, const Einzelaenderung& a) {
    const QString a_gefaltet = falten(a.abschnitt);
    const QString s_gefaltet = falten(a.schluessel);
    // Find the first section of that name and its line range.
    qsizetype a_anfang = -1, a_ende = -1;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString name = abschnitt_der_zeile(zeilen[i]);
        if (name.isNull()) continue;
        if (a_anfang >= 0) {
            a_ende = i;
            break;
        }
        if (falten(name) == a_gefaltet) a_anfang = i;
    }
    if (a_anfang >= 0 && a_ende < 0) a_ende = zeilen.size();
    const QString neue_zeile = a.schluessel + QLatin1Char('=') + a.wert;

    if (a.art == Aenderung::abschnitt_weg) {
        if (a_anfang < 0) return false;
        zeilen.remove(a_anfang, a_ende - a_anfang);
    } else if (a_anfang < 0) {
        if (a.art == Aenderung::schluessel_weg) return false;
        while (!zeilen.isEmpty() && ohne_rand(zeilen.back()).isEmpty()) zeilen.removeLast();
        if (!zeilen.isEmpty()) zeilen.append(QString());
        zeilen.append(QLatin1Char('[') + a.abschnitt + QLatin1Char(']'));
        zeilen.append(neue_zeile);
    } else {
        qsizetype treffer = -1, letzte_belegte = a_anfang;
        for (qsizetype i = a_anfang + 1; i < a_ende; ++i) {
            if (!ohne_rand(zeilen[i]).isEmpty()) letzte_belegte = i;
            QString s, w;
            if (treffer < 0 && schluessel_der_zeile(zeilen[i], s, w) && falten(s) == s_gefaltet) treffer = i;
        }
        if (a.art == Aenderung::schluessel_weg) {
            if (treffer < 0) return false;
            zeilen.remove(treffer);
        } else if (treffer >= 0) {
            QString s, w;
            schluessel_der_zeile(zeilen[treffer], s, w);
            zeilen[treffer] = s + QLatin1Char('=') + a.wert;
        } else {
            zeilen.insert(letzte_belegte + 1, neue_zeile);
        }
    }
    return true;
}

// The lines as the file is written: in code page 1252, the suite's own, also where the file
// was read as UTF-8 (every umlaut and every other character it holds has its 1252 byte). In
// UTF-8 (with the byte order mark where the file had one) where 1252 would lose a character
// (one it lacks would become "?"), or where its bytes would be read back as UTF-8 and so as
// other characters ("ß“" in 1252 is a valid UTF-8 character): what is written reads back as it
// was meant.
QByteArray dateiinhalt(const IniInhalt& inhalt) {
    const auto ohne_1252 = [](const QString& zeile) {
        return std::any_of(zeile.cbegin(), zeile.cend(),
                           [](QChar c) { return zeichen_nach_ansi(c) == '?' && c != u'?'; });
    };
    QByteArray ansi;
    for (const QString& z : inhalt.zeilen) {
        ansi += text_nach_ansi(z);
        ansi += "\r\n";
    }
    if (!std::any_of(inhalt.zeilen.cbegin(), inhalt.zeilen.cend(), ohne_1252) && !als_utf8_lesen(ansi)) return ansi;
    QByteArray bytes;
    if (inhalt.bom) bytes += "\xEF\xBB\xBF";
    for (const QString& z : inhalt.zeilen) {
        bytes += z.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

// One locked read, the changes (built from what was read) in their order, one atomic
// replace. The builder may refuse (false): nothing is written then.
bool aendern_nach_inhalt(const QString& datei,
                         const std::function<bool(const IniInhalt&, QList<Einzelaenderung>&)>& bilden,
                         QString* fehler = nullptr) {
    const QString pfad = dateipfad(datei);
    if (pfad.isEmpty()) return false;
    // A link in the file's place is neither read nor written through.
    if (ist_verknuepfung(pfad)) {
        if (fehler) *fehler = verknuepfung_text(pfad);
        return false;
    }
    Ordnersperre sperre(pfad);
    if (!sperre.gilt()) return false;

    // A missing file is made; anything but a regular file (a folder, a FIFO) is refused.
    QByteArray gelesen;
    QString grund;
    if (!eigene_datei_lesen(pfad, gelesen, &grund) && !grund.isEmpty()) {
        if (fehler) *fehler = grund;
        return false;
    }
    IniInhalt inhalt = zerlegen(gelesen);
    QList<Einzelaenderung> aenderungen;
    if (!bilden(inhalt, aenderungen)) return false;
    QStringList& zeilen = inhalt.zeilen;
    bool geaendert = false;
    for (const Einzelaenderung& a : aenderungen) geaendert = zeilen_aendern(zeilen, a) || geaendert;
    if (!geaendert) return true;

    const QByteArray bytes = dateiinhalt(inhalt);
    if (!datei_atomar_schreiben(pfad, bytes, fehler)) return false;
    QMutexLocker p(&puffer_sperre());
    puffer().remove(pfad);
    return true;
}

bool aendern(const QString& datei, const QList<Einzelaenderung>& aenderungen, QString* fehler = nullptr) {
    return aendern_nach_inhalt(
        datei,
        [&](const IniInhalt&, QList<Einzelaenderung>& a) {
            a = aenderungen;
            return true;
        },
        fehler);
}

}  // namespace

QString profil_lesen(const QString& datei, const QString& abschnitt, const QString& schluessel, const QString& vorgabe,
                     int groesse) {
    QString wert;
    if (!wert_holen(dateipfad(datei), abschnitt, schluessel, wert)) wert = vorgabe;
    const int grenze = groesse > 0 ? groesse - 1 : 0;
    if (wert.size() > grenze) wert.truncate(grenze);
    return wert;
}

std::optional<QString> profil_wert(const QString& datei, const QString& abschnitt, const QString& schluessel) {
    QString wert;
    if (!wert_holen(dateipfad(datei), abschnitt, schluessel, wert)) return std::nullopt;
    wert.truncate(254);
    return wert;
}

QString profil_wie_gelesen(const QString& wert) {
    QString schluessel, gelesen;
    schluessel_der_zeile(QStringLiteral("k=") + wert, schluessel, gelesen);
    gelesen.truncate(254);
    return gelesen;
}

bool profil_schreiben(const QString& datei, const QString& abschnitt, const QString& schluessel, const QString& wert,
                      QString* fehler) {
    if (abschnitt.isEmpty() || schluessel.isEmpty()) return false;
    return aendern(datei, {{abschnitt, schluessel, wert, Aenderung::setzen}}, fehler);
}

bool profil_schreiben_mehrere(const QString& datei, const QList<Profilwert>& werte, QString* fehler) {
    QList<Einzelaenderung> aenderungen;
    aenderungen.reserve(werte.size());
    for (const Profilwert& w : werte) {
        if (w.abschnitt.isEmpty() || w.schluessel.isEmpty()) return false;
        aenderungen.append({w.abschnitt, w.schluessel, w.wert, Aenderung::setzen});
    }
    if (aenderungen.isEmpty()) return true;
    return aendern(datei, aenderungen, fehler);
}

bool profil_schluessel_loeschen(const QString& datei, const QString& abschnitt, const QString& schluessel,
                                QString* fehler) {
    return aendern(datei, {{abschnitt, schluessel, {}, Aenderung::schluessel_weg}}, fehler);
}

bool profil_abschnitt_loeschen(const QString& datei, const QString& abschnitt, QString* fehler) {
    return aendern(datei, {{abschnitt, {}, {}, Aenderung::abschnitt_weg}}, fehler);
}

QList<QPair<QString, QString>> profil_abschnitt_lesen(const QString& datei, const QString& abschnitt) {
    IniInhalt inhalt;
    if (!inhalt_holen(dateipfad(datei), inhalt)) return {};
    return inhalt.reihenfolge.value(falten(abschnitt));
}

namespace {

// The counter's value as read under the lock: vorgabe when the key is missing or no number.
qint64 zaehlerstand(const IniInhalt& inhalt, const QString& abschnitt, const QString& schluessel, qint64 vorgabe) {
    auto ab = inhalt.werte.constFind(falten(abschnitt));
    if (ab == inhalt.werte.constEnd()) return vorgabe;
    auto s = ab->constFind(falten(schluessel));
    if (s == ab->constEnd()) return vorgabe;
    bool zahl = false;
    const qint64 gelesen = s->trimmed().toLongLong(&zahl);
    return zahl ? gelesen : vorgabe;
}

}  // namespace

std::optional<QList<Profilablehnung>> profil_aendern_wie_gezeigt(const QString& datei,
                                                                 const QList<Profilaenderung>& aenderungen,
                                                                 QString* fehler) {
    for (const Profilaenderung& a : aenderungen)
        if (a.abschnitt.isEmpty() || a.schluessel.isEmpty()) return std::nullopt;
    if (aenderungen.isEmpty()) return QList<Profilablehnung>();
    QList<Profilablehnung> abgelehnt;
    const bool ok = aendern_nach_inhalt(
        datei,
        [&](const IniInhalt& inhalt, QList<Einzelaenderung>& a) {
            abgelehnt.clear();
            const auto gespeichert = [&](const Profilaenderung& p) {
                QString wert = p.vorgabe;
                auto ab = inhalt.werte.constFind(falten(p.abschnitt));
                if (ab != inhalt.werte.constEnd()) wert = ab->value(falten(p.schluessel), p.vorgabe);
                // As profil_lesen gives it back.
                wert.truncate(254);
                return wert;
            };
            const auto wie_gezeigt = [&](const Profilaenderung& p) {
                const QString wert = gespeichert(p);
                return p.gleich ? p.gleich(wert, p.gezeigt) : wert == p.gezeigt;
            };
            QSet<int> verweigert;
            for (const Profilaenderung& p : aenderungen)
                if (!wie_gezeigt(p)) verweigert.insert(p.eintrag);
            for (const Profilaenderung& p : aenderungen) {
                if (verweigert.contains(p.eintrag))
                    abgelehnt.append({p.eintrag, p.abschnitt, p.schluessel, gespeichert(p), !wie_gezeigt(p)});
                else
                    a.append({p.abschnitt, p.schluessel, p.neu, Aenderung::setzen});
            }
            return true;
        },
        fehler);
    if (!ok) return std::nullopt;
    return abgelehnt;
}

std::optional<qint64> profil_zaehler_ziehen(const QString& datei, const QString& abschnitt, const QString& schluessel,
                                            qint64 vorgabe, qint64 hoechstwert, QString* fehler) {
    if (abschnitt.isEmpty() || schluessel.isEmpty()) return std::nullopt;
    std::optional<qint64> gezogen;
    const bool ok = aendern_nach_inhalt(
        datei,
        [&](const IniInhalt& inhalt, QList<Einzelaenderung>& a) {
            const qint64 wert = zaehlerstand(inhalt, abschnitt, schluessel, vorgabe);
            if (wert >= hoechstwert) return false;
            gezogen = wert;
            a.append({abschnitt, schluessel, QString::number(wert + 1), Aenderung::setzen});
            return true;
        },
        fehler);
    if (!ok) return std::nullopt;
    return gezogen;
}

std::optional<qint64> profil_zaehler_anheben(const QString& datei, const QString& abschnitt, const QString& schluessel,
                                             qint64 vorgabe, qint64 mindestens) {
    if (abschnitt.isEmpty() || schluessel.isEmpty()) return std::nullopt;
    std::optional<qint64> stand;
    const bool ok = aendern_nach_inhalt(datei, [&](const IniInhalt& inhalt, QList<Einzelaenderung>& a) {
        stand = zaehlerstand(inhalt, abschnitt, schluessel, vorgabe);
        if (*stand >= mindestens) return true;
        stand = mindestens;
        a.append({abschnitt, schluessel, QString::number(mindestens), Aenderung::setzen});
        return true;
    });
    if (!ok) return std::nullopt;
    return stand;
}

void profil_puffer_leeren() {
    QMutexLocker sperre(&puffer_sperre());
    puffer().clear();
}
