/*
 * Keeps a second chart of accounts in memory, apart from the Kontentabelle, and moves it to and
 * from a text file that holds one field a line. Writing flattens the table slot by slot and,
 * within a slot, class by class. Loading reads in that same order into a copy and replaces the
 * shared table and its description only once the last field has been read. The editing functions
 * change Exportkontentabelle directly, so an edit reaches the file only with a later write.
 */
#include "accounts/kontenplan_export.h"

#include "accounts/jahresdienste.h"
#include "accounts/konto_neu.h"
#include "foundation/dateidienste.h"
#include "foundation/meldungen.h"
#include "foundation/textdateien.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QFileInfo>
#include <QStringList>

#include <memory>

QString ohne_endung(const QString& dateiname) {
    const qsizetype trenner =
        std::max(dateiname.lastIndexOf(QLatin1Char('/')), dateiname.lastIndexOf(QLatin1Char('\\')));
    // A dot counts only behind the last separator of either kind. In "a.b/plan" the separator is
    // at 3 and the dot at 1, so the name stays whole; in "a.b/plan.kpl" the dot is at 8 and
    // "a.b/plan" is left. Without a dot and a separator both are -1 and nothing is cut.
    const qsizetype punkt = dateiname.lastIndexOf(QLatin1Char('.'));
    return punkt > trenner ? dateiname.left(punkt) : dateiname;
}

namespace {
KontoSatz& exportzelle(int klasse, int slot) {
    return Exportkontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
}

// A text field with its full width: a field never set is written as NUL characters.
QString feldzeile(const QString& wert, int breite) {
    // A field of blanks is not empty and goes through text_fest, so a cleared cell and a cell
    // never set look different in the file.
    if (wert.isEmpty()) return QString(breite, QChar(0));
    return text_fest(wert, breite);
}

void zelle_anfuegen(QStringList& z, const KontoSatz& k) {
    // Fifteen lines a cell, in the order in which kontenplan_laden reads them. No line names its
    // field, so a change here needs the same change there.
    z << feldzeile(k.Nummer, 5) << feldzeile(k.Kurzzeichen, 5) << feldzeile(k.Namen1, 40) << feldzeile(k.Namen2, 40)
      << feldzeile(k.Namen3, 40) << feldzeile(k.Unterkonto, 5) << feldzeile(k.Anlegen, 8) << zahl_text(k.Klasse)
      << zahl_text(k.Frei) << zahl_text(k.Art1) << zahl_text(k.Art2) << zahl_text(k.Art3) << feldzeile(k.Erloeskonto, 5)
      << zahl_text(k.UStKennung) << zahl_text(k.UStSpalte);
}

void kpl_fehler(const Laufzeitfehler& f, const QString& titel) {
    // Set before the message is built, because the message takes its text back from
    // aktueller_fehler.
    fehler_setzen(f.nummer, f.text);
    fehler_anzeigen(QStringLiteral("Ein Fehler auf dem Datenträger ist aufgetreten ...") + QLatin1Char('\r') +
                        aktueller_fehler().text,
                    MB_OK, titel + zahl_text(f.nummer));
}

// A text field of the next line, cut or filled to its width.
QString feld(Zeilenleser& l, int breite) { return text_fest(l.zeile_pflicht(), breite); }

// Numbers and short codes share one set of names: the text is compared with both fields of every
// other cell, so a number may not equal another account's short code either.
bool nummer_oder_kurz_vergeben(const QString& text, int klasse, int slot) {
    const QString t = text_fest(text, 5);
    // Cleared cells hold blank numbers and codes; without this exit a blank short code would match
    // the first of them.
    if (trimmen(t).isEmpty()) return false;
    for (int c = 0; c < KLASSEN; ++c)
        for (int s = 0; s < SLOTS; ++s) {
            // The cell being edited is left out, or an account could not be saved with its number
            // unchanged.
            if (c == klasse && s == slot) continue;
            const KontoSatz& k = exportzelle(c, s);
            if (text_fest(k.Nummer, 5) == t || text_fest(k.Kurzzeichen, 5) == t) return true;
        }
    return false;
}
}  // namespace

QStringList kontenplan_zeilen(const Kontenplantabelle& tabelle, const QString& text) {
    QStringList z;
    z.reserve(4 + KONTENZELLEN * 15);
    // The head carries the highest indexes, not the counts, which is why the reader loops up to
    // and including them.
    z << KONTENPLAN_KENNUNG << zahl_text(SLOTS - 1) << zahl_text(KLASSEN - 1) << text;
    for (int slot = 0; slot < SLOTS; ++slot)
        for (int klasse = 0; klasse < KLASSEN; ++klasse)
            zelle_anfuegen(z, tabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)]);
    return z;
}

bool kontenplan_schreiben(const QString& dateiname) {
    warten_beginnen();
    const QString pfad = datei_finden(ohne_endung(dateiname) + QStringLiteral(".KPL"));
    QString grund;
    if (!textdatei_schreiben(pfad, kontenplan_zeilen(Exportkontentabelle, Kontenplantext), &grund)) {
        kpl_fehler(Laufzeitfehler(57, grund.isEmpty() ? fehlertext(57) : grund), QStringLiteral("Fehler !"));
        return false;
    }
    warten_beenden();
    return true;
}

bool kontenplan_laden(QString& dateiname) {
    // Shortened before any check, so the caller's name has lost its extension even when the load
    // then fails.
    dateiname = ohne_endung(dateiname);
    const QString pfad = dateiname + QStringLiteral(".KPL");
    const QFileInfo info(pfad);
    if (!pfad_pruefen(info.path(), 1)) return false;
    QStringList zeilen;
    if (!datei_existiert(pfad) || !textdatei_lesen(pfad, zeilen)) return false;
    // The tags are compared as text, which works because they differ only in a digit. A first line
    // that sorts at or above the 2.0 tag is read in the 2.0 layout.
    if (zeilen.isEmpty() || zeilen.first() < KONTENPLAN_KENNUNG_ALT) return false;
    warten_beginnen();
    const bool version2 = zeilen.first() >= KONTENPLAN_KENNUNG;
    // Starting from the current table is what lets cells and fields absent from the file keep
    // their values. As a local array all the records would lie on the stack, so the copy is on the
    // heap.
    auto neu = std::make_unique<Kontenplantabelle>(Exportkontentabelle);
    QString text = Kontenplantext;
    try {
        Zeilenleser l(zeilen);
        // The tag has been judged already; this only moves the reader past it.
        l.zeile_pflicht();
        const int16_t letzter_slot = l.ganzzahl_pflicht();
        const int16_t letzte_klasse = l.ganzzahl_pflicht();
        // Both numbers come from the file and bound the indexes below, so they are tested before
        // the first cell is touched. Error 9 takes the same way out as a reading error.
        if (letzter_slot < 0 || letzter_slot >= SLOTS || letzte_klasse < 0 || letzte_klasse >= KLASSEN)
            throw Laufzeitfehler(9);
        if (version2) text = l.zeile_pflicht();
        // A smaller table is accepted: with 1 and 2 in the head, 2 slots x 3 classes = 6 cells are
        // read and the others stay as they are.
        for (int slot = 0; slot <= letzter_slot; ++slot)
            for (int klasse = 0; klasse <= letzte_klasse; ++klasse) {
                KontoSatz& k = (*neu)[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
                k.Nummer = feld(l, 5);
                k.Kurzzeichen = feld(l, 5);
                k.Namen1 = feld(l, 40);
                k.Namen2 = feld(l, 40);
                k.Namen3 = feld(l, 40);
                k.Unterkonto = feld(l, 5);
                k.Anlegen = feld(l, 8);
                k.Klasse = l.ganzzahl_pflicht();
                k.Frei = l.ganzzahl_pflicht();
                k.Art1 = l.ganzzahl_pflicht();
                k.Art2 = l.ganzzahl_pflicht();
                k.Art3 = l.ganzzahl_pflicht();
                // A cell of the older layout ends after twelve lines; reading on would take the
                // next cell's number as this one's revenue account.
                if (version2) {
                    k.Erloeskonto = feld(l, 5);
                    k.UStKennung = l.ganzzahl_pflicht();
                    k.UStSpalte = l.ganzzahl_pflicht();
                }
            }
    } catch (const Laufzeitfehler& f) {
        kpl_fehler(f, QStringLiteral("KP-Laden: Fehler !"));
        return false;
    } catch (const Zeilenfehler& f) {
        kpl_fehler(Laufzeitfehler(f.nummer,
                                  f.text.isEmpty() ? QString() : fehlertext(f.nummer) + QStringLiteral(": ") + f.text),
                   QStringLiteral("KP-Laden: Fehler !"));
        return false;
    }
    Exportkontentabelle = *neu;
    Kontenplantext = text;
    warten_beenden();
    return true;
}

void exportkontenplan_leeren() {
    warten_beginnen();
    for (auto& klasse : Exportkontentabelle)
        for (KontoSatz& k : klasse) {
            k.Nummer = k.Kurzzeichen = k.Unterkonto = QString(5, QLatin1Char(' '));
            k.Namen1 = k.Namen2 = k.Namen3 = QString(40, QLatin1Char(' '));
            k.Art1 = 0;
            k.Frei = 0;
        }
    warten_beenden();
}

void exportkontenplan_uebernehmen() {
    warten_beginnen();
    Exportkontentabelle = Kontentabelle;
    warten_beenden();
}

bool exportkonto_aendern(int klasse, int slot, const Exportkontoeingabe& e) {
    if (klasse < 0 || klasse >= KLASSEN || slot < 0 || slot >= SLOTS) return false;
    // All checks come before the first assignment, so a refused entry leaves the cell whole.
    if (!kontonummer_pruefen(e.Nummer) || !kurzzeichen_pruefen(e.Kurzzeichen)) return false;
    if (nummer_oder_kurz_vergeben(e.Nummer, klasse, slot) || nummer_oder_kurz_vergeben(e.Kurzzeichen, klasse, slot)) {
        fehler_anzeigen(QStringLiteral("Konto existiert bereits !"), MB_AUSRUF, QStringLiteral("Ändern"));
        return false;
    }
    KontoSatz& k = exportzelle(klasse, slot);
    k.Nummer = text_fest(e.Nummer, 5);
    k.Kurzzeichen = text_fest(e.Kurzzeichen, 5);
    k.Namen1 = text_fest(e.Namen1, 40);
    k.Namen2 = text_fest(e.Namen2, 40);
    k.Namen3 = text_fest(e.Namen3, 40);
    k.Unterkonto = text_fest(e.Unterkonto, 5);
    k.Erloeskonto = text_fest(e.Erloeskonto, 5);
    k.Art1 = e.Art1;
    k.Art2 = e.Art2;
    k.Art3 = e.Art3;
    // Marks the cell as used; clearing and deleting set 0.
    k.Frei = 1;
    k.Klasse = static_cast<int16_t>(klasse);
    k.UStKennung = e.UstZeilennummer;
    return true;
}

void exportkonto_loeschen(int klasse, int slot) {
    if (klasse < 0 || klasse >= KLASSEN || slot < 0 || slot >= SLOTS) return;
    KontoSatz& k = exportzelle(klasse, slot);
    k.Nummer = k.Kurzzeichen = k.Unterkonto = QString(5, QLatin1Char(' '));
    k.Namen1 = k.Namen2 = k.Namen3 = QString(40, QLatin1Char(' '));
    k.Art1 = 0;
    k.Frei = 0;
    k.Klasse = static_cast<int16_t>(klasse);
}

bool exportkonten_tauschen(int qk, int qs, int zk, int zs) {
    if (qk < 0 || qk >= KLASSEN || zk < 0 || zk >= KLASSEN || qs < 0 || qs >= SLOTS || zs < 0 || zs >= SLOTS)
        return false;
    // Systemkonten finds its accounts by class and slot, so moving such a cell would leave that
    // position pointing at another account.
    if (ist_systemkonto(qk, qs) || ist_systemkonto(zk, zs)) return false;
    std::swap(exportzelle(qk, qs), exportzelle(zk, zs));
    return true;
}
