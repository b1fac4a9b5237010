/*
 * Encodes the books' records to fixed byte offsets and back, and opens, loads and stores the year
 * folder's files through a table of numbered files. Loading fills Kontentabelle and a second table
 * of what was last read or written; a store of the whole chart compares the two to tell local
 * changes from cells to be kept as on disk. Number 3 serves both fkonten.dat and fkonten.rel, so
 * the openers close a number before using it again, and a record call needs the matching opener
 * first. Failures travel as Laufzeitfehler: some functions pass them on, others show a message and
 * return false.
 */
#include "books/buecherdateien.h"

#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Eight texts of 5 bytes end to end: from offset 194 the last one starts at 229 and ends at 234,
// just where the journal's split amounts begin.
void splittkonten_schreiben(Satz& s, int offset, const std::array<QString, 8>& konten) {
    for (int i = 0; i < 8; ++i) s.setze_text(offset + 5 * i, 5, konten[static_cast<size_t>(i)]);
}
void splittbetraege_schreiben(Satz& s, int offset, const std::array<double, 8>& betraege) {
    for (int i = 0; i < 8; ++i) s.setze_zahl(offset + 8 * i, betraege[static_cast<size_t>(i)]);
}
void splittkonten_lesen(const Satz& s, int offset, std::array<QString, 8>& konten) {
    for (int i = 0; i < 8; ++i) s.text_lesen(offset + 5 * i, 5, konten[static_cast<size_t>(i)]);
}
void splittbetraege_lesen(const Satz& s, int offset, std::array<double, 8>& betraege) {
    for (int i = 0; i < 8; ++i) betraege[static_cast<size_t>(i)] = s.zahl(offset + 8 * i);
}

// The first 153 bytes, common to every layout of fkonten.rel.
void kontokern_schreiben(const KontoSatz& k, Satz& s) {
    s.setze_text(0, 5, k.Nummer);
    s.setze_text(5, 5, k.Kurzzeichen);
    s.setze_text(10, 40, k.Namen1);
    s.setze_text(50, 40, k.Namen2);
    s.setze_text(90, 40, k.Namen3);
    s.setze_text(130, 5, k.Unterkonto);
    s.setze_text(135, 8, k.Anlegen);
    s.setze_ganzzahl(143, k.Klasse);
    s.setze_ganzzahl(145, k.Frei);
    s.setze_ganzzahl(147, k.Art1);
    s.setze_ganzzahl(149, k.Art2);
    s.setze_ganzzahl(151, k.Art3);
}
void kontokern_lesen(const Satz& s, KontoSatz& k) {
    k.Nummer = s.text(0, 5);
    k.Kurzzeichen = s.text(5, 5);
    k.Namen1 = s.text(10, 40);
    k.Namen2 = s.text(50, 40);
    k.Namen3 = s.text(90, 40);
    k.Unterkonto = s.text(130, 5);
    k.Anlegen = s.text(135, 8);
    k.Klasse = s.ganzzahl(143);
    k.Frei = s.ganzzahl(145);
    k.Art1 = s.ganzzahl(147);
    k.Art2 = s.ganzzahl(149);
    k.Art3 = s.ganzzahl(151);
}
// Bytes 153 to 161: Erloeskonto and the two carried Integers (168- and 302-byte layouts).
void kontomitte_schreiben(const KontoSatz& k, Satz& s) {
    s.setze_text(153, 5, k.Erloeskonto);
    s.setze_ganzzahl(158, k.Uebertrag1);
    s.setze_ganzzahl(160, k.Uebertrag2);
}
void kontomitte_lesen(const Satz& s, KontoSatz& k) {
    k.Erloeskonto = s.text(153, 5);
    k.Uebertrag1 = s.ganzzahl(158);
    k.Uebertrag2 = s.ganzzahl(160);
}

}  // namespace

// The fields fill the 302 bytes without a gap; the last text runs from 262 to 302.
Satz KontoSatz::satz() const {
    Satz s(KONTOSATZ_LAENGE);
    kontokern_schreiben(*this, s);
    kontomitte_schreiben(*this, s);
    // Cut to 14 bytes, then filled up with zeros, so the copy below has exactly 14 bytes to read
    // whatever length Reserviert has. Cutting first keeps the fill count from going negative.
    QByteArray r = Reserviert.left(14);
    r.append(QByteArray(14 - r.size(), '\0'));
    std::memcpy(s.daten().data() + 162, r.constData(), 14);
    s.setze_ganzzahl(176, UStSpalte);
    s.setze_ganzzahl(178, UStKennung);
    s.setze_ganzzahl(180, Gliederungszeile);
    s.setze_text(182, 40, Adressschluessel);
    s.setze_text(222, 40, Zusatztext1);
    s.setze_text(262, 40, Zusatztext2);
    return s;
}

KontoSatz KontoSatz::aus_satz(const Satz& s) {
    KontoSatz k;
    kontokern_lesen(s, k);
    kontomitte_lesen(s, k);
    k.Reserviert = s.daten().mid(162, 14);
    k.UStSpalte = s.ganzzahl(176);
    k.UStKennung = s.ganzzahl(178);
    k.Gliederungszeile = s.ganzzahl(180);
    k.Adressschluessel = s.text(182, 40);
    k.Zusatztext1 = s.text(222, 40);
    k.Zusatztext2 = s.text(262, 40);
    return k;
}

// This layout has no reserved bytes, so the three VAT and outline integers follow directly at 162
// instead of 176. Reserviert, the address key and the extra texts keep their defaults.
KontoSatz KontoSatz::aus_satz_403(const Satz& s) {
    KontoSatz k;
    kontokern_lesen(s, k);
    kontomitte_lesen(s, k);
    k.UStSpalte = s.ganzzahl(162);
    k.UStKennung = s.ganzzahl(164);
    k.Gliederungszeile = s.ganzzahl(166);
    return k;
}

// Everything from Erloeskonto on is absent from the 153 bytes and keeps the defaults of a new
// KontoSatz.
KontoSatz KontoSatz::aus_satz_alt(const Satz& s) {
    KontoSatz k;
    kontokern_lesen(s, k);
    return k;
}

// Reserviert, Adressschluessel and both extra texts have no place in the 168 bytes and are lost in
// this form.
Satz KontoSatz::satz_403() const {
    Satz s(KONTOSATZ_LAENGE_403);
    kontokern_schreiben(*this, s);
    kontomitte_schreiben(*this, s);
    s.setze_ganzzahl(162, UStSpalte);
    s.setze_ganzzahl(164, UStKennung);
    s.setze_ganzzahl(166, Gliederungszeile);
    return s;
}

Satz KontoSatz::satz_alt() const {
    Satz s(KONTOSATZ_LAENGE_ALT);
    kontokern_schreiben(*this, s);
    return s;
}

Satz JournalSatz::satz() const {
    Satz s(JOURNALSATZ_LAENGE);
    s.setze_zahl(0, SollSatznummer);
    s.setze_zahl(8, HabenSatznummer);
    s.setze_text(16, 9, Beleg);
    s.setze_text(25, 5, Datum);
    s.setze_text(30, 5, Soll);
    s.setze_text(35, 5, Haben);
    s.setze_zahl(40, Betrag);
    s.setze_text(48, 40, Text1);
    s.setze_text(88, 40, Text2);
    s.setze_text(128, 40, Text3);
    s.setze_ganzzahl(168, Splittkennung);
    s.setze_ganzzahl(170, Markierung);
    s.setze_ganzzahl(172, Frei1);
    s.setze_ganzzahl(174, Frei2);
    s.setze_zahl(176, Frei3);
    s.setze_zahl(184, Frei4);
    s.setze_ganzzahl(192, Frei5);
    splittkonten_schreiben(s, 194, Splittkonten);
    splittbetraege_schreiben(s, 234, Splittbetraege);
    return s;
}

namespace {
// The first 168 bytes, as the old journal record has them.
void journalkern_lesen(const Satz& s, JournalSatz& j) {
    // Texts are read into the strings j already has, which is what lets lesen use their memory
    // again. Fields behind byte 168 are not touched here.
    j.SollSatznummer = s.zahl(0);
    j.HabenSatznummer = s.zahl(8);
    s.text_lesen(16, 9, j.Beleg);
    s.text_lesen(25, 5, j.Datum);
    s.text_lesen(30, 5, j.Soll);
    s.text_lesen(35, 5, j.Haben);
    j.Betrag = s.zahl(40);
    s.text_lesen(48, 40, j.Text1);
    s.text_lesen(88, 40, j.Text2);
    s.text_lesen(128, 40, j.Text3);
}
}  // namespace

// Assigns every field, so a record used again for the next booking keeps nothing of the one
// before. A field added to the struct must be read here too.
void JournalSatz::lesen(const Satz& s) {
    journalkern_lesen(s, *this);
    Splittkennung = s.ganzzahl(168);
    Markierung = s.ganzzahl(170);
    Frei1 = s.ganzzahl(172);
    Frei2 = s.ganzzahl(174);
    Frei3 = s.zahl(176);
    Frei4 = s.zahl(184);
    Frei5 = s.ganzzahl(192);
    splittkonten_lesen(s, 194, Splittkonten);
    splittbetraege_lesen(s, 234, Splittbetraege);
}

JournalSatz JournalSatz::aus_satz(const Satz& s) {
    JournalSatz j;
    j.lesen(s);
    return j;
}

// Starts from a new JournalSatz because journalkern_lesen leaves the split fields and the other
// later fields alone; here they stay zero or empty.
JournalSatz JournalSatz::aus_altsatz(const Satz& s) {
    JournalSatz j;
    journalkern_lesen(s, j);
    return j;
}

Satz KontenblattSatz::satz() const {
    Satz s(KONTENBLATTSATZ_LAENGE);
    s.setze_text(0, 5, Buchungsartcode);
    s.setze_zahl(5, Frei1);
    s.setze_text(13, 9, Beleg);
    s.setze_text(22, 5, Datum);
    s.setze_text(27, 5, Gegenkonto);
    s.setze_zahl(32, Sollbetrag);
    s.setze_zahl(40, Habenbetrag);
    s.setze_text(48, 40, Text1);
    s.setze_text(88, 40, Text2);
    s.setze_text(128, 40, Text3);
    s.setze_ganzzahl(168, Splittkennung);
    s.setze_ganzzahl(170, Frei2);
    // The same cut and fill as in KontoSatz::satz, here to 10 bytes.
    QByteArray r = Reserviert.left(10);
    r.append(QByteArray(10 - r.size(), '\0'));
    std::memcpy(s.daten().data() + 172, r.constData(), 10);
    splittkonten_schreiben(s, 182, Splittkonten);
    splittbetraege_schreiben(s, 222, Splittbetraege);
    return s;
}

void KontenblattSatz::lesen(const Satz& s) {
    s.text_lesen(0, 5, Buchungsartcode);
    Frei1 = s.zahl(5);
    s.text_lesen(13, 9, Beleg);
    s.text_lesen(22, 5, Datum);
    s.text_lesen(27, 5, Gegenkonto);
    Sollbetrag = s.zahl(32);
    Habenbetrag = s.zahl(40);
    s.text_lesen(48, 40, Text1);
    s.text_lesen(88, 40, Text2);
    s.text_lesen(128, 40, Text3);
    Splittkennung = s.ganzzahl(168);
    Frei2 = s.ganzzahl(170);
    // Sized before the copy: a record used again may hold a Reserviert of another length, and
    // memcpy needs 10 bytes to write to.
    Reserviert.resize(10);
    std::memcpy(Reserviert.data(), s.daten().constData() + 172, 10);
    splittkonten_lesen(s, 182, Splittkonten);
    splittbetraege_lesen(s, 222, Splittbetraege);
}

KontenblattSatz KontenblattSatz::aus_satz(const Satz& s) {
    KontenblattSatz k;
    k.lesen(s);
    return k;
}

Satz SaldoSatz::satz() const {
    Satz s(SALDOSATZ_LAENGE);
    s.setze_zahl(0, SummeSoll);
    s.setze_zahl(8, SummeHaben);
    s.setze_zahl(16, SaldoSoll);
    s.setze_zahl(24, SaldoHaben);
    return s;
}

SaldoSatz SaldoSatz::aus_satz(const Satz& s) {
    SaldoSatz z;
    z.SummeSoll = s.zahl(0);
    z.SummeHaben = s.zahl(8);
    z.SaldoSoll = s.zahl(16);
    z.SaldoHaben = s.zahl(24);
    return z;
}

// Leaves the difference on the larger side and zero on the other. With sums of 500 Soll and 320
// Haben, SaldoSoll becomes 180 and SaldoHaben 0; equal sums take the first branch and give 0 on
// both sides.
void saldo_ausgleichen() {
    SaldoSatz& s = Saldosatz;
    if (s.SummeSoll >= s.SummeHaben) {
        s.SaldoSoll = s.SummeSoll - s.SummeHaben;
        s.SaldoHaben = 0;
    } else {
        s.SaldoSoll = 0;
        s.SaldoHaben = s.SummeHaben - s.SummeSoll;
    }
}

namespace {
// Built at the first call, so the order in which global objects are set up does not matter. Entry
// 0 is never handed out: buecherdatei accepts 1 to 15.
std::array<Satzdatei, 16>& dateitabelle() {
    static std::array<Satzdatei, 16> t;
    return t;
}
}  // namespace

Satzdatei& buecherdatei(int dateinummer) {
    if (dateinummer < 1 || dateinummer >= 16) throw Laufzeitfehler(52);
    return dateitabelle()[static_cast<size_t>(dateinummer)];
}

void buecherdatei_schliessen(int dateinummer) { buecherdatei(dateinummer).schliessen(); }

// An empty folder stays empty instead of becoming "/", so callers can tell that no year folder is
// set and no path starts at the root by accident.
QString jahresordner() {
    QString o = Mandantenkontext.Jahresordner;
    if (!o.isEmpty() && !o.endsWith(QLatin1Char('/'))) o += QLatin1Char('/');
    return o;
}

// For ".../2024/" the last slash is cut and "2024" is left. Without a year folder the result is
// empty: chop does nothing, lastIndexOf gives -1 and mid starts at 0.
QString aktuelles_jahr() {
    QString o = jahresordner();
    o.chop(1);
    return o.mid(o.lastIndexOf(QLatin1Char('/')) + 1);
}

// Tests the same seven characters that kontenblatt_name uses; later ones never reach the name. A
// blank text is refused because it would name the file "F.KON", shared by every blank account.
bool kontotext_als_dateiname_ok(const QString& konto) {
    const QString name = trimmen(konto.left(7));
    if (name.isEmpty()) return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32) return false;
    }
    return true;
}

// Trimmed on the right before the extension is added, so "1200 " gives "F1200.KON". Blanks at the
// front of the account text stay in the name.
QString kontenblatt_name(const QString& konto) {
    return rechts_trimmen(QStringLiteral("F") + konto.left(7)) + QStringLiteral(".KON");
}

QString splitt_gegenkonto() { return splitt_gegenkonto(BUCHUNG_DOP_TEXT); }

// The trimmed copy serves only the test for blank; the text returned is the one text_fest made,
// not trimmed.
QString splitt_gegenkonto(const QString& dop_text) {
    const QString t = text_fest(dop_text, 5);
    return trimmen(t).isEmpty() ? QStringLiteral("-DoB-") : t;
}

// Jahr decides the folder: the open year uses its own folder, another year is looked up below the
// client folder, for example client folder + "2023/" + "F1200.KON". The test for an empty year
// folder keeps an empty jahr from matching an empty current year, which would give a bare file
// name.
QString kontenblatt_pfad(const QString& jahr, const QString& konto) {
    const QString name = kontenblatt_name(konto);
    // The open year's files lie in its folder, whatever folder holds that folder (a year
    // rebuilt from its journal lives outside the client folder).
    if (!jahresordner().isEmpty() && trimmen(jahr) == aktuelles_jahr()) return datei_finden(jahresordner() + name);
    // Without a client folder in the context it is put together from the base path and the client,
    // with a slash after each part.
    QString mandantenordner = Mandantenkontext.Mandantenordner;
    if (mandantenordner.isEmpty()) {
        mandantenordner = Mandantenkontext.Basispfad;
        if (!mandantenordner.isEmpty() && !mandantenordner.endsWith(QLatin1Char('/')))
            mandantenordner += QLatin1Char('/');
        mandantenordner += Mandantenkontext.Mandant + QLatin1Char('/');
    }
    if (!mandantenordner.endsWith(QLatin1Char('/'))) mandantenordner += QLatin1Char('/');
    return datei_finden(mandantenordner + trimmen(jahr) + QLatin1Char('/') + name);
}

// --- fkonten.dat -------------------------------------------------------------------

void kopfdatei_oeffnen() {
    // Takes number 3 away from fkonten.rel if that was open; the chart must be opened again
    // afterwards.
    buecherdatei_schliessen(3);
    const QString pfad = datei_finden(jahresordner() + QStringLiteral("fkonten.dat"));
    // Asked before opening, because opening makes a missing file and the answer would then be
    // lost. The rights of an existing file are left as they are.
    const bool neu = !QFile::exists(pfad);
    buecherdatei(3).oeffnen(pfad, KOPFSATZ_LAENGE);
    // The header says whether the year has an access code: readable by its owner only.
    if (neu) buecherdatei(3).nur_fuer_besitzer();
}

// Reads whatever is open under number 3, so kopfdatei_oeffnen must have been the last opener of
// that number.
QString kopfsatz_lesen(int nummer) {
    Satz s(KOPFSATZ_LAENGE);
    buecherdatei(3).lesen(nummer, s);
    return s.kurztext(0, KOPFSATZ_LAENGE);
}

// Unlike kopfsatz_lesen this takes the file number from the caller, so a header file open under
// another number can be written. That file must have records of 40 bytes.
void kopfsatz_schreiben(int nummer, const QString& text, int dateinummer) {
    Satz s(KOPFSATZ_LAENGE);
    s.setze_kurztext(0, KOPFSATZ_LAENGE, text.size() > KOPFSATZ_LAENGE - 2 ? QString() : text);
    buecherdatei(dateinummer).schreiben(nummer, s);
}

// --- fkonten.rel -------------------------------------------------------------------

namespace {
// The chart as this workstation last read or wrote it: a store of the whole chart writes the
// cells changed here since, and leaves those another workstation stored meanwhile.
Kontentafel& kontentafel_abgeglichen() {
    static const auto tafel = std::make_unique<Kontentafel>();
    return *tafel;
}

void kontendatei_mit_laenge_oeffnen(int laenge) {
    buecherdatei_schliessen(3);
    buecherdatei(3).oeffnen(datei_finden(jahresordner() + QStringLiteral("fkonten.rel")), laenge);
}

// The bounds come from the year header and are used as indexes into a Kontentafel, so slots must
// lie in 0 to 330 and classes in 0 to 9.
bool grenzen_gueltig() {
    return Hoechster_Slot >= 0 && Hoechster_Slot < SLOTS && Hoechste_Klasse >= 0 && Hoechste_Klasse < KLASSEN;
}

// The three record lengths by name: 302, 168 and 153 bytes.
enum class Kontenlayout { aktuell, v403, alt };

bool kontendatei_laden(Kontenlayout layout) {
    const QString titel = layout == Kontenlayout::aktuell ? QStringLiteral("LADENKONTEN408: Fehler !")
                          : layout == Kontenlayout::v403  ? QStringLiteral("LADENKONTEN4031: Fehler !")
                                                          : QStringLiteral("LADENKONTEN: Fehler !");
    // Checked before opening, since the opener would make an empty fkonten.rel and the year would
    // seem to have a chart.
    if (!datei_existiert(jahresordner() + QStringLiteral("fkonten.rel"))) {
        meldung_zeigen(QStringLiteral("Es gibt noch keine FKONTEN.REL Datei"), MB_AUSRUF, titel);
        return false;
    }
    // kontendatei_einlesen refuses the same bounds with error 9; tested here first, the user sees
    // the counts. They are indexes, hence the + 1: slot 330 is shown as 331 accounts.
    if (!grenzen_gueltig()) {
        meldung_zeigen(QStringLiteral("Der Kontenrahmen dieses Jahres ist beschädigt (Klassen %1, Konten %2).")
                           .arg(Hoechste_Klasse + 1)
                           .arg(Hoechster_Slot + 1),
                       MB_AUSRUF, titel);
        return false;
    }
    const int laenge = layout == Kontenlayout::aktuell ? KONTOSATZ_LAENGE
                       : layout == Kontenlayout::v403  ? KONTOSATZ_LAENGE_403
                                                       : KONTOSATZ_LAENGE_ALT;
    warten_beginnen();
    // Read into a table of its own, so a read that fails halfway leaves Kontentabelle and the
    // comparison table as they were.
    auto neu = std::make_unique<Kontentafel>();
    try {
        kontendatei_mit_laenge_oeffnen(laenge);
        kontendatei_einlesen(buecherdatei(3), laenge, *neu);
        buecherdatei_schliessen(3);
    } catch (const Laufzeitfehler& f) {
        // File closed and wait display ended before the box appears, so neither is held while the
        // user reads it.
        buecherdatei_schliessen(3);
        warten_beenden();
        fehlerbox_zeigen(titel, f.nummer, f.text, MB_AUSRUF);
        return false;
    }
    warten_beenden();
    // The conversion itself is already done: reading turned the older records into KontoSatz. The
    // file on disk keeps its old layout until the user stores the chart, which the message below
    // asks for.
    if (layout != Kontenlayout::aktuell) {
        statuszeile_setzen(QStringLiteral("Ich beginne jetzt mit der Konvertierung ..."),
                           QStringLiteral("konvertieren"));
        warten_beginnen();
    }
    // Both tables take the same state. If only Kontentabelle were set, the next store would take
    // the loaded cells for local changes and write them over accounts stored by other
    // workstations. The index comes last because it is built from the new chart.
    Kontentabelle = *neu;
    kontentafel_abgeglichen() = *neu;
    kontenindex_erneuern();
    if (layout != Kontenlayout::aktuell) {
        warten_beenden();
        meldung_zeigen(QStringLiteral("Bitte speichern Sie den ZELVO NT erneut ab !"), MB_AUSRUF,
                       QStringLiteral("Konvertieren"));
    }
    return true;
}

// The whole chart in the current layout, cell (class, slot) at record class x 331 + slot + 1.
QByteArray kontendatei_inhalt() {
    QByteArray inhalt;
    inhalt.reserve(qsizetype(KONTENZELLEN) * KONTOSATZ_LAENGE);
    // Class outside, slot inside: the records follow one another without a number, so this order
    // alone puts each cell at its zellensatz position. Cells beyond the bounds of the year header
    // are written too.
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot)
            inhalt += Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)].satz().daten();
    return inhalt;
}

// A chart that is not complete in the current layout (missing, shorter, or in an older
// layout) is never written over record by record: the whole chart goes to a new file that
// takes the old one's place by a rename, the old file locked meanwhile. A kill at any
// moment leaves either the old chart or the new one.
void kontendatei_ersetzen() {
    const QString pfad = datei_finden(jahresordner() + QStringLiteral("fkonten.rel"));
    buecherdatei_schliessen(3);
    QString fehler;
    bool ok = true;
    if (QFileInfo::exists(pfad)) {
        Satzdatei& d = buecherdatei(3);
        // Opened without making the file, only to hold its lock. The lock lasts until file 3 is
        // closed, so the close must stay behind the replacement.
        d.oeffnen(pfad, KONTOSATZ_LAENGE, false);
        d.sperren_warten();
        ok = datei_atomar_schreiben(pfad, kontendatei_inhalt(), &fehler);
        buecherdatei_schliessen(3);
    } else {
        ok = datei_atomar_schreiben(pfad, kontendatei_inhalt(), &fehler);
    }
    if (!ok) throw Laufzeitfehler(75, fehler + QStringLiteral(": ") + pfad);
    // Reached only after the file was replaced; after a failure the local changes still count as
    // not stored.
    kontentafel_abgeglichen() = Kontentabelle;
}

// Exactly 3310 x 302 = 999,620 bytes. A missing file has size 0, and a full chart of 168-byte
// records has 556,080, so both go to kontendatei_ersetzen.
bool kontendatei_vollstaendig() {
    return QFileInfo(datei_finden(jahresordner() + QStringLiteral("fkonten.rel"))).size() ==
           qint64(KONTENZELLEN) * KONTOSATZ_LAENGE;
}

// A negative nur_slot stores the whole chart, otherwise the one cell is stored. If the file is not
// complete in the current layout, the whole chart is written even when one cell was asked for.
bool kontendatei_schreiben(int nur_slot, int nur_klasse) {
    kontenindex_erneuern();
    try {
        if (!kontendatei_vollstaendig()) {
            kontendatei_ersetzen();
            return true;
        }
        kontendatei_oeffnen();
        Satzdatei& d = buecherdatei(3);
        {
            // The inner block ends the lock before file 3 is closed, and the sync stands inside
            // it, so the records are flushed before another workstation gets its turn.
            const Sperrwache sperre = Sperrwache::sperren_warten(d);
            if (nur_slot >= 0) {
                kontosatz_schreiben(nur_slot, nur_klasse);
            } else {
                // Every cell as changed here, the others as they stand on disk: another
                // workstation's accounts stored since this one read the chart stay.
                const Kontentafel& abgeglichen = kontentafel_abgeglichen();
                QByteArray platte;
                // Read after the lock is held, so these bytes include what others stored up to now
                // and cannot change before they are written back.
                d.lesen_mehrere(1, KONTENZELLEN, platte);
                // Filled up with zeros if the file turned out shorter than when its size was
                // checked, so each cell below finds its full 302 bytes.
                platte.resize(qsizetype(KONTENZELLEN) * KONTOSATZ_LAENGE, '\0');
                for (int slot = 0; slot < SLOTS; ++slot)
                    for (int klasse = 0; klasse < KLASSEN; ++klasse) {
                        const auto k = static_cast<size_t>(klasse), z = static_cast<size_t>(slot);
                        // Compares the bytes as they would be stored, so a difference that does
                        // not reach the record does not count as a change.
                        if (Kontentabelle[k][z].satz().daten() != abgeglichen[k][z].satz().daten()) {
                            // Also brings the comparison table up to date for this cell, so the
                            // next store does not treat it as changed again.
                            kontosatz_schreiben(slot, klasse);
                            continue;
                        }
                        if (!schreibpruefpunkt_erlaubt(d.pfad())) throw Laufzeitfehler(57);
                        const int nr = zellensatz(klasse, slot);
                        // Record numbers start at 1, byte positions at 0: class 1, slot 0 is
                        // record 332 and its bytes start at 331 x 302 = 99,962. Kontentabelle does
                        // not take over what is found here.
                        d.schreiben(nr, Satz(platte.mid(qsizetype(nr - 1) * KONTOSATZ_LAENGE, KONTOSATZ_LAENGE)));
                    }
            }
            d.sync();
        }
        buecherdatei_schliessen(3);
    } catch (const Laufzeitfehler& f) {
        // Cells written before the failure already match the comparison table; the others still
        // differ from it, so a later store writes them.
        buecherdatei_schliessen(3);
        fehlerbox_zeigen(QStringLiteral("Kontenspeichern: Fehler !"), f.nummer, f.text);
        return false;
    }
    return true;
}
}  // namespace

void kontendatei_einlesen(Satzdatei& d, int satzlaenge, Kontentafel& tafel) {
    // Tested here as well because callers other than kontendatei_laden can come in directly, and
    // the bounds index tafel below.
    if (!grenzen_gueltig()) throw Laufzeitfehler(9);
    const Sperrwache sperre = Sperrwache::sperren_warten(d);
    // The whole chart with one read; records past the end of the file read as zeros.
    const int64_t saetze = int64_t(Hoechste_Klasse + 1) * (Hoechster_Slot + 1);
    QByteArray alle;
    d.lesen_mehrere(1, saetze, alle);
    alle.resize(qsizetype(saetze) * satzlaenge, '\0');
    Satz s(satzlaenge);
    for (int slot = 0; slot <= Hoechster_Slot; ++slot) {
        for (int klasse = 0; klasse <= Hoechste_Klasse; ++klasse) {
            // The width of a class in the file is Hoechster_Slot + 1, not SLOTS. With
            // Hoechster_Slot 199, class 2, slot 5 is record 2 x 200 + 5 + 1 = 406; only with 330
            // does this agree with zellensatz, which gives 668.
            const int64_t nr = klasse * (Hoechster_Slot + 1) + slot + 1;
            std::memcpy(s.daten().data(), alle.constData() + (nr - 1) * satzlaenge, size_t(satzlaenge));
            // Cells outside the bounds are not touched, so a caller that wants them empty passes a
            // new table, as kontendatei_laden does.
            KontoSatz& z = tafel[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
            z = satzlaenge == KONTOSATZ_LAENGE_403   ? KontoSatz::aus_satz_403(s)
                : satzlaenge == KONTOSATZ_LAENGE_ALT ? KontoSatz::aus_satz_alt(s)
                                                     : KontoSatz::aus_satz(s);
        }
    }
}

void kontendatei_oeffnen() { kontendatei_mit_laenge_oeffnen(KONTOSATZ_LAENGE); }
void kontendatei_oeffnen_403() { kontendatei_mit_laenge_oeffnen(KONTOSATZ_LAENGE_403); }
void kontendatei_oeffnen_alt() { kontendatei_mit_laenge_oeffnen(KONTOSATZ_LAENGE_ALT); }

// Needs fkonten.rel open under number 3 in the current layout. It neither locks nor syncs;
// kontendatei_schreiben does both around it.
void kontosatz_schreiben(int slot, int klasse) {
    if (slot < 0 || slot >= SLOTS || klasse < 0 || klasse >= KLASSEN) throw Laufzeitfehler(9);
    if (!schreibpruefpunkt_erlaubt(buecherdatei(3).pfad())) throw Laufzeitfehler(57);
    const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
    buecherdatei(3).schreiben(zellensatz(klasse, slot), k.satz());
    // Set after the write: if that throws, the cell still counts as changed.
    kontentafel_abgeglichen()[static_cast<size_t>(klasse)][static_cast<size_t>(slot)] = k;
}

bool konto_speichern(int slot, int klasse) {
    // The range must be tested here, since kontendatei_schreiben takes a negative slot as the
    // order to store the whole chart.
    if (slot < 0 || slot >= SLOTS || klasse < 0 || klasse >= KLASSEN) return false;
    return kontendatei_schreiben(slot, klasse);
}

// Ends a wait display on success and on failure; none is begun here or in kontendatei_schreiben.
bool konten_speichern() {
    const bool ok = kontendatei_schreiben(-1, -1);
    warten_beenden();
    return ok;
}

// The versions are compared as text, character by character: "4.03-24.411" itself gives 168, and
// "4.08" and "5.06-50.696" give 302. This is only the fallback when the file size matches no
// layout.
int kontendatei_satzlaenge(const QString& version) {
    const int nach_version = version < QStringLiteral("4.03-24.411") ? KONTOSATZ_LAENGE_ALT
                             : version < QStringLiteral("4.08")      ? KONTOSATZ_LAENGE_403
                                                                     : KONTOSATZ_LAENGE;
    if (!grenzen_gueltig()) return nach_version;
    const qint64 groesse = QFileInfo(datei_finden(jahresordner() + QStringLiteral("fkonten.rel"))).size();
    const qint64 zellen = qint64(Hoechste_Klasse + 1) * (Hoechster_Slot + 1);
    // With 3310 cells, a file of 556,080 bytes is read with 168 whatever the header version says.
    // A missing or empty file matches nothing.
    for (const int laenge : {KONTOSATZ_LAENGE, KONTOSATZ_LAENGE_403, KONTOSATZ_LAENGE_ALT})
        if (groesse > 0 && groesse == zellen * laenge) return laenge;
    return nach_version;
}

bool kontendatei_lesen() { return kontendatei_laden(Kontenlayout::aktuell); }
bool kontendatei_lesen_403() { return kontendatei_laden(Kontenlayout::v403); }
bool kontendatei_lesen_alt() { return kontendatei_laden(Kontenlayout::alt); }

// --- journal, account files, balance file -----------------------------------------

void journal_oeffnen(int dateinummer) {
    buecherdatei_schliessen(dateinummer);
    Satzdatei& d = buecherdatei(dateinummer);
    d.oeffnen(datei_finden(jahresordner() + QStringLiteral("FJOURNAL.KON")), JOURNALSATZ_LAENGE);
    // Counts header record 1 as well. altjournal_oeffnen sets the same global, so it holds the
    // count of whichever journal was opened last.
    Journallaenge = static_cast<double>(d.anzahl());
}

// With 298-byte records, 894 bytes give 3; 900 bytes leave a remainder of 6 and throw.
int64_t ganze_saetze(const Satzdatei& datei) {
    if (datei.laenge_bytes() % datei.satzlaenge() != 0) throw Laufzeitfehler(59);
    return datei.anzahl();
}

QString buecherdatei_fehlermeldung(const QString& art, const QString& pfad, int fehlernummer) {
    return art + QLatin1Char(' ') + QDir::toNativeSeparators(pfad) +
           (fehlernummer == 59 ? QStringLiteral(" ist beschädigt (") : QStringLiteral(" kann nicht gelesen werden (")) +
           fehlertext(fehlernummer) + QStringLiteral(").");
}

// Works through number 1 and leaves it closed, so a caller with a journal open there must open it
// again.
void journal_kopf_schreiben(const QString& datum) {
    JournalSatz kopf;
    kopf.Datum = datum.left(5);
    kopf.Text1 = QStringLiteral(":angelegt");
    journal_oeffnen(1);
    buecherdatei(1).schreiben(1, kopf.satz());
    buecherdatei_schliessen(1);
}

void altjournal_oeffnen(int dateinummer) {
    buecherdatei_schliessen(dateinummer);
    Satzdatei& d = buecherdatei(dateinummer);
    try {
        // Only read: a missing old journal is not made (its presence stops a conversion).
        d.oeffnen(datei_finden(jahresordner() + QStringLiteral("FJOURNAL.OLD")), ALTJOURNALSATZ_LAENGE, false);
        Journallaenge = static_cast<double>(d.anzahl());
    } catch (const Laufzeitfehler& f) {
        // Set first, because the message takes its text from aktueller_fehler.
        fehler_setzen(f.nummer, f.text);
        fehler_anzeigen(QStringLiteral("Es ist ein Fehler aufgetreten: ") + QLatin1Char('\r') + aktueller_fehler().text,
                        MB_INFORMATION, QStringLiteral("Alt-Reljournal: Fehler !") + zahl_text(f.nummer));
        // Thrown on after the message, so the caller does not read from a file that is not open;
        // it need not report the error again.
        throw;
    }
}

// The number is closed before the name is tested, so even a refused account leaves no earlier
// account file open under it. On an error Kontenblattlaenge keeps its old value.
void kontenblatt_oeffnen_ohne_meldung(const QString& jahr, const QString& konto, int dateinummer, bool anlegen) {
    buecherdatei_schliessen(dateinummer);
    Satzdatei& d = buecherdatei(dateinummer);
    if (!kontotext_als_dateiname_ok(konto)) throw Laufzeitfehler(52);
    d.oeffnen(kontenblatt_pfad(jahr, konto), KONTENBLATTSATZ_LAENGE, anlegen);
    Kontenblattlaenge = static_cast<double>(d.anzahl());
}

// Makes a missing account file, shows any error and then throws it on, as altjournal_oeffnen does.
void kontenblatt_oeffnen(const QString& jahr, const QString& konto, int dateinummer) {
    try {
        kontenblatt_oeffnen_ohne_meldung(jahr, konto, dateinummer, true);
    } catch (const Laufzeitfehler& f) {
        fehler_setzen(f.nummer, f.text);
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !") + QLatin1Char('\r') + aktueller_fehler().text,
                        MB_KRITISCH, QStringLiteral("Relkonto: Fehler !") + zahl_text(f.nummer));
        throw;
    }
}

bool saldendatei_oeffnen() {
    try {
        buecherdatei_schliessen(5);
        buecherdatei(5).oeffnen(datei_finden(jahresordner() + QStringLiteral("FSALDEN.DAT")), SALDOSATZ_LAENGE);
        // Changes the year state only once the file is open. The order of the two tests matters:
        // while the next year is being made, the second one overrides the first and leaves
        // JahrOffen 0 and Jahresstatus 2. With Jahresstatus already 2 and no new year, JahrOffen
        // stays as it was.
        if (Jahresstatus < 2) JahrOffen = 1;
        if (NeuesJahrModus == -1) {
            JahrOffen = 0;
            Jahresstatus = 2;
        }
        return true;
    } catch (const Laufzeitfehler& f) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text);
        return false;
    }
}

// --- readers of whole account files ------------------------------------------------

namespace {
// A two-character part of a date as the locale-free conversion reads it; false when it
// holds no number at all. Two digits are read at once, anything else through the text.
bool datumsteil_bytes(const char* p, int& wert) {
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    if (ziffer(p[0]) && ziffer(p[1])) {
        wert = (p[0] - '0') * 10 + (p[1] - '0');
        return true;
    }
    // The slower way for parts such as " 7". A part that is blank or starts with neither digit nor
    // sign gives false and leaves wert unchanged.
    const QString t = trimmen(ansi_nach_text(p, 2));
    if (t.isEmpty()) return false;
    const QChar c = t.at(0);
    if (!c.isDigit() && c != QLatin1Char('+') && c != QLatin1Char('-')) return false;
    wert = static_cast<int>(zahl_lesen(t));
    return true;
}
}  // namespace

// Needs 5 readable bytes; the separator at index 2 is not looked at. "31.01" gives 31 + 31 = 62
// and "01.02" gives 1 + 62 = 63, so keys of real dates rise with the calendar. Day and month are
// not checked for range.
bool datumsschluessel_bytes(const char* datum, int& schluessel, int& monat, bool& monat_ok) {
    int tag = 0;
    const bool tag_ok = datumsteil_bytes(datum, tag);
    // Read even when the day failed, so a caller can still use monat when monat_ok is true and the
    // result is false.
    monat_ok = datumsteil_bytes(datum + 3, monat);
    if (!tag_ok || !monat_ok) return false;
    schluessel = tag + monat * 31;
    return true;
}
