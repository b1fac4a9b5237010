/*
 * Loads, changes and saves the line-based lists kept beside the books: booking templates, standing
 * bookings, open items, depreciation entries and budget plans. Every kind has one function that
 * reads its lines through a Zeilenleser and one that produces them, and the two must agree on the
 * order of the lines. Loading clears the list in memory, parses into a separate copy and takes
 * that over only when the loader reports gelesen. Later changes run through a Nebendateiliste,
 * which is a static object for most kinds and is made per call for the budget; Programmliste ties
 * a static one to its global array, last index and path.
 */
#include "books/nebendateien.h"

#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "foundation/dateidienste.h"
#include "foundation/einstellungswerte.h"
#include "foundation/meldungen.h"
#include "foundation/nebendateilader.h"
#include "foundation/startschritte.h"
#include "foundation/textdateien.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/sperrdatei.h"

namespace {

// A failed write in the standard error box with the writer's heading.
void listenfehler_melden(const QString& ueberschrift, const QString& fehler) {
    // One number serves twice: it picks the message text and is appended to the heading, so the
    // title and the text of the box always belong to the same error.
    constexpr int nummer = 75;
    QString text = QStringLiteral("Ein Fehler ist aufgetreten !") + QLatin1Char('\r') + fehlertext(nummer);
    if (!fehler.isEmpty()) text += QLatin1Char('\r') + fehler;
    fehler_anzeigen(text, MB_OK, ueberschrift + zahl_text(nummer));
}

// Writes the lines under the file lock through a temporary file; a failure is shown in
// the standard error box with the writer's heading.
bool nebendatei_schreiben(const QString& pfad, const QStringList& zeilen, const QString& ueberschrift) {
    QString fehler;
    const QString ziel = datei_existiert(pfad) ? datei_finden(pfad) : pfad;
    // A file that was refused on reading is kept aside before it is replaced.
    if (nebendatei_ersetzen(ziel, zeilen, ueberschrift, fehler)) return true;
    listenfehler_melden(ueberschrift, fehler);
    return false;
}

QString zahlzeile(double wert) { return zahl_text(wert); }

// Twelve lines per template, in the order in which vorbuchung_lesen takes them when names are
// present. A field added on one side only would shift everything after it in the file.
void vorbuchung_schreiben(QStringList& z, const VorbuchungSatz& s) {
    z << text_fest(s.Name, 40) << text_fest(s.Text1, 40) << text_fest(s.Text2, 40) << text_fest(s.Text3, 40)
      << text_fest(s.Soll, 5) << text_fest(s.Haben, 5) << text_fest(s.Datum, 5) << zahlzeile(s.Buchungsart)
      << zahlzeile(s.Frei1) << zahlzeile(s.Frei2) << zahlzeile(s.Steuerzeile) << zahlzeile(s.Betrag);
}

// With mit_name a template takes twelve lines, without it eleven. The flag has to fit the file's
// version: with the wrong one the name would land in Text1 and each later field would be read from
// its neighbour's line.
void vorbuchung_lesen(Zeilenleser& l, VorbuchungSatz& s, bool mit_name) {
    if (mit_name) l.text(s.Name, 40);
    l.text(s.Text1, 40);
    l.text(s.Text2, 40);
    l.text(s.Text3, 40);
    l.text(s.Soll, 5);
    l.text(s.Haben, 5);
    l.text(s.Datum, 5);
    l.ganzzahl(s.Buchungsart);
    l.ganzzahl(s.Frei1);
    l.ganzzahl(s.Frei2);
    l.ganzzahl(s.Steuerzeile);
    l.betrag(s.Betrag);
}

// Eleven lines per booking, matched one by one in dauerbuchung_lesen. Datum and Faelligkeit are
// written as numbers here, while the Datum of a template is a text of five characters.
void dauerbuchung_schreiben(QStringList& z, const DauerbuchungSatz& s) {
    z << text_fest(s.Name, 40) << zahlzeile(s.Datum) << text_fest(s.Beleg, 9) << text_fest(s.Soll, 5)
      << text_fest(s.Haben, 5) << zahlzeile(s.Betrag) << text_fest(s.Text1, 40) << text_fest(s.Text2, 40)
      << text_fest(s.Text3, 40) << zahlzeile(s.Faelligkeit) << zahlzeile(s.Intervallart);
}

void dauerbuchung_lesen(Zeilenleser& l, DauerbuchungSatz& s) {
    l.text(s.Name, 40);
    l.tagnummer(s.Datum);
    l.text(s.Beleg, 9);
    l.text(s.Soll, 5);
    l.text(s.Haben, 5);
    l.betrag(s.Betrag);
    l.text(s.Text1, 40);
    l.text(s.Text2, 40);
    l.text(s.Text3, 40);
    l.tagnummer(s.Faelligkeit);
    l.ganzzahl(s.Intervallart);
}

// The open-item lines of a file version. Debtor tags are "DEPITOREN" + digit, creditor
// tags "KREDITOREN" + digit; both numbered the same way from version 2 on.
struct PostenVersion {
    // Selects which of the two tag families ab() compares with. The spelling DEPITOREN is what the
    // files are matched against, so correcting it would make existing debtor files unreadable.
    bool debitor = true;
    QString kennung;
    bool ab(int version) const {
        return kennung_ab(
            kennung, (debitor ? QStringLiteral("DEPITOREN") : QStringLiteral("KREDITOREN")) + QString::number(version));
    }
};

// Writes the full layout only, 25 lines for either kind. A debtor item starts with Anrede and PLZ,
// a creditor item has them after Adressschluessel, and posten_lesen expects them in just these
// places. The tag put at the head of the file must therefore stand for version 7 or later.
void posten_schreiben(QStringList& z, const OffenerPostenSatz& s, bool debitor) {
    if (debitor) z << s.Anrede << s.PLZ;
    // The two remarks may hold line breaks: each stays on its one line.
    z << s.Name1 << s.Name2 << s.Titel << text_fest(s.Beleg, 20) << zahlzeile(s.Forderungsdatum) << zahlzeile(s.Termin)
      << zahlzeile(s.Gezahlt) << bemerkung_kodieren(text_fest(s.Bemerkungen, 80)) << zahlzeile(s.Forderung)
      << zahlzeile(s.Mahnstufe) << zahlzeile(s.Frei1) << zahlzeile(s.Frei2) << s.Strasse << s.Ort << s.Telefon
      << s.Telefax << s.Kundennummer << bemerkung_kodieren(s.Bemerkung) << s.Adressschluessel;
    if (debitor)
        z << s.KontoSoll << s.KontoHaben << s.AusgleichSoll << s.AusgleichHaben;
    else  // the lines of version 7 of the creditor file
        z << s.Anrede << s.PLZ << s.KontoSoll << s.KontoHaben << s.AusgleichSoll << s.AusgleichHaben;
}

// A remark of an item as the windows hold it: its line breaks as the text boxes give them.
QString postenbemerkung_lesen(const QString& zeile) {
    // Decoding has to come first, because the line breaks are back in the text only after it;
    // replacing them in the raw line would miss them.
    return bemerkung_dekodieren(zeile).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Each version test adds the lines that came with that version, so the length of an item depends
// on the tag. A debtor item has 8 lines before version 2, then 11 from version 2, 17 from 3, 19
// from 4, 20 from 5, 21 from 6 and 25 from 7. Fields without a line keep the value the record
// already had, which is why the caller hands in fresh records.
void posten_lesen(Zeilenleser& l, OffenerPostenSatz& s, const PostenVersion& v) {
    if (v.debitor && v.ab(4)) {
        l.zeile(s.Anrede);
        l.zeile(s.PLZ);
    }
    l.zeile(s.Name1);
    l.zeile(s.Name2);
    // Titel arrived at different versions in the two files: version 5 for debtors, version 4 for
    // creditors. A shared number here would shift the rest of the item by one line in one of them.
    if (v.ab(v.debitor ? 5 : 4)) l.zeile(s.Titel);
    l.text(s.Beleg, 20);
    l.tagnummer(s.Forderungsdatum);
    l.tagnummer(s.Termin);
    l.betrag(s.Gezahlt);
    // The width of 80 counts for the decoded remark, just as posten_schreiben sets the width
    // before it encodes. Fixing the width of the raw line would count the characters of the
    // encoding as well.
    if (l.zeile(s.Bemerkungen)) s.Bemerkungen = text_fest(postenbemerkung_lesen(s.Bemerkungen), 80);
    l.betrag(s.Forderung);
    if (v.ab(2)) {
        l.ganzzahl(s.Mahnstufe);
        l.ganzzahl(s.Frei1);
        l.ganzzahl(s.Frei2);
    }
    if (v.ab(3)) {
        l.zeile(s.Strasse);
        l.zeile(s.Ort);
        l.zeile(s.Telefon);
        l.zeile(s.Telefax);
        l.zeile(s.Kundennummer);
        if (l.zeile(s.Bemerkung)) s.Bemerkung = postenbemerkung_lesen(s.Bemerkung);
    }
    if (v.ab(6)) l.zeile(s.Adressschluessel);
    if (!v.ab(7)) return;
    // For creditors Anrede and PLZ come only with version 7 and stand here, before the four
    // account fields; debtors had them at the top of the item.
    if (!v.debitor) {
        l.zeile(s.Anrede);
        l.zeile(s.PLZ);
    }
    l.zeile(s.KontoSoll);
    l.zeile(s.KontoHaben);
    l.zeile(s.AusgleichSoll);
    l.zeile(s.AusgleichHaben);
}

// Reads an open-item file into the list: false for another kind of file or a count refused.
bool postendatei_lesen(Zeilenleser& l, OffenePostenliste& k, const QString& pfad, bool debitor) {
    PostenVersion v{debitor, {}};
    l.posten(v.kennung);
    // The family tag without a digit is the lowest one accepted, so older versions pass and
    // posten_lesen sorts out their lines. Handing a creditor file to the debtor list ends here,
    // before any item is read.
    if (!kennung_ab(v.kennung, debitor ? QStringLiteral("DEPITOREN") : QStringLiteral("KREDITOREN"))) return false;
    if (!l.anzahl(k.letzter, OFFENE_POSTEN_MAX, pfad)) return false;
    // The count line holds the last index and not the number of items. With 3 in it, four items
    // follow, for slots 0 to 3; slot 0 is stored like the others although the change functions
    // below work from slot 1.
    for (int i = 0; i <= k.letzter; ++i) posten_lesen(l, k.saetze[i], v);
    return true;
}

void postenliste_laden(std::array<OffenerPostenSatz, OFFENE_POSTEN_MAX + 1>& liste, int16_t& letzter,
                       const QString& ordner, const QString& name, const QString& endung, bool debitor,
                       int16_t meldung) {
    // Emptied before the read, so that a missing or refused file leaves an empty list and not the
    // items of the file loaded before.
    liste.fill(OffenerPostenSatz{});
    letzter = 0;
    OffenePostenliste gelesen;
    const auto ladung = nebendatei_laden(ordner, name + endung, meldung, gelesen, gelesen,
                                         [debitor](Zeilenleser& l, OffenePostenliste& k, const QString& pfad) {
                                             return postendatei_lesen(l, k, pfad, debitor);
                                         });
    // A failed read may have left some items in gelesen. Leaving here keeps them out of the global
    // list, which is replaced as a whole or not at all.
    if (ladung != Nebendateiladung::gelesen) return;
    liste = std::move(gelesen.saetze);
    letzter = gelesen.letzter;
}

// Slot 0 goes into the file as well. With letzter at 2 the result is the tag, the count line and
// three items of 25 lines, 77 lines in all.
QStringList postenliste_zeilen(const std::array<OffenerPostenSatz, OFFENE_POSTEN_MAX + 1>& liste, int16_t letzter,
                               bool debitor) {
    QStringList z{debitor ? KENNUNG_OPD : KENNUNG_OPK, zahlposten(letzter)};
    for (int i = 0; i <= letzter && i <= OFFENE_POSTEN_MAX; ++i) posten_schreiben(z, liste[i], debitor);
    return z;
}

// Eleven lines per entry, mirrored by afa_lesen.
void afa_schreiben(QStringList& z, const AfaSatz& s) {
    z << text_fest(s.Objekt, 40) << text_fest(s.Anlagenkonto, 5) << text_fest(s.Abschreibungskonto, 5)
      << zahlzeile(s.Anschaffungstag) << zahlzeile(s.Anschaffungswert) << zahlzeile(s.Laufzeit)
      << zahlzeile(s.SatzProzent) << zahlzeile(s.SatzDM) << zahlzeile(s.Methode) << zahlzeile(s.Halbjahresregel)
      << zahlzeile(s.Frei);
}

// Neighbouring lines go through different readers: Laufzeit is a whole number, SatzProzent a plain
// number and SatzDM an amount. Moving a field therefore means moving its reader with it, and its
// place in afa_schreiben too.
void afa_lesen(Zeilenleser& l, AfaSatz& s) {
    l.text(s.Objekt, 40);
    l.text(s.Anlagenkonto, 5);
    l.text(s.Abschreibungskonto, 5);
    l.tagnummer(s.Anschaffungstag);
    l.betrag(s.Anschaffungswert);
    l.ganzzahl(s.Laufzeit);
    l.zahl(s.SatzProzent);
    l.betrag(s.SatzDM);
    l.ganzzahl(s.Methode);
    l.ganzzahl(s.Halbjahresregel);
    l.ganzzahl(s.Frei);
}

// The result has no file extension. The loaders and the Programmliste functions append it
// themselves, so adding one here would double it.
QString listenpfad(const QString& ordner, const QString& name) { return ordner_abschliessen(ordner) + name; }

}  // namespace

// Entry 0 is no real template but the placeholder text. vorbuchungen_laden calls this before it
// reads, so the placeholder is there even when no file could be taken over.
void vorbuchungsliste_vorbelegen() {
    Vorbuchungsliste.fill(VorbuchungSatz{});
    Vorbuchungen_Letzter = 0;
    Vorbuchungsliste[0].Name = text_fest(KEINE_VORBUCHUNG, 40);
    Vorbuchungsliste[0].Text1 = text_fest(KEINE_VORBUCHUNG, 40);
}

namespace {

// The templates' list as a missing file gives it: entry 0 the placeholder.
Vorbuchungseintraege vorbuchungen_leer() {
    Vorbuchungseintraege k;
    // Must give the same entry 0 as vorbuchungsliste_vorbelegen. This copy is also the empty list
    // that the templates' change list is set up with, so a difference between the two would show
    // up depending on which path was taken.
    k.saetze[0].Name = text_fest(KEINE_VORBUCHUNG, 40);
    k.saetze[0].Text1 = text_fest(KEINE_VORBUCHUNG, 40);
    return k;
}

bool vorbuchungsdatei_lesen(Zeilenleser& l, Vorbuchungseintraege& k, const QString& pfad) {
    QString kennung;
    l.posten(kennung);
    // Tags below 11 are refused, 11 itself is read without names and 12 or later with them.
    if (!kennung_ab(kennung, QStringLiteral("11"))) return false;
    if (!l.anzahl(k.letzter, VORBUCHUNGEN_MAX, pfad)) return false;
    // Version 11 has no name lines: the names stay empty, entry 0 keeps its name.
    const bool mit_name = kennung_ab(kennung, QStringLiteral("12"));
    for (int i = 0; i <= k.letzter; ++i) vorbuchung_lesen(l, k.saetze[size_t(i)], mit_name);
    return true;
}

QStringList vorbuchungsdatei_zeilen(const Vorbuchungseintraege& k) {
    QStringList z{KENNUNG_VOR, zahlposten(k.letzter)};
    for (int i = 0; i <= k.letzter && i <= VORBUCHUNGEN_MAX; ++i) vorbuchung_schreiben(z, k.saetze[size_t(i)]);
    return z;
}

// Both tags must match exactly; no older layout is accepted, unlike for the templates. The records
// start at slot 1, so a count line of 3 means three bookings here, whereas it means four entries
// in the files that store slot 0.
bool dauerbuchungsdatei_lesen(Zeilenleser& l, Dauerbuchungseintraege& k, const QString& pfad) {
    QString kennung, kennung2;
    l.posten(kennung);
    l.posten(kennung2);
    if (kennung != KENNUNG_DBU || kennung2 != KENNUNG_DBU2) return false;
    if (!l.anzahl(k.letzter, DAUERBUCHUNGEN_MAX, pfad)) return false;
    for (int i = 1; i <= k.letzter; ++i) dauerbuchung_lesen(l, k.saetze[size_t(i)]);
    return true;
}

// Three lines of header, then eleven per booking from slot 1 on: with letzter at 2 that makes 25
// lines. Slot 0 is never written, so nothing that must survive a save may be kept there.
QStringList dauerbuchungsdatei_zeilen(const Dauerbuchungseintraege& k) {
    QStringList z{KENNUNG_DBU, KENNUNG_DBU2, zahlposten(k.letzter)};
    for (int i = 1; i <= k.letzter && i <= DAUERBUCHUNGEN_MAX; ++i) dauerbuchung_schreiben(z, k.saetze[size_t(i)]);
    return z;
}

}  // namespace

void vorbuchungen_laden(const QString& ordner, const QString& name, int16_t meldung) {
    vorbuchungsliste_vorbelegen();
    // Starts from the placeholder list and not from empty records: a version 11 file brings no
    // names, so entry 0 would otherwise end up without its own.
    Vorbuchungseintraege gelesen = vorbuchungen_leer();
    const auto ladung =
        nebendatei_laden(ordner, name + QStringLiteral(".VOR"), meldung, gelesen, gelesen, vorbuchungsdatei_lesen);
    if (ladung != Nebendateiladung::gelesen) return;
    Vorbuchungsliste = std::move(gelesen.saetze);
    Vorbuchungen_Letzter = gelesen.letzter;
}

void dauerbuchungen_laden(const QString& ordner, const QString& name, int16_t meldung) {
    Dauerbuchungsliste.fill(DauerbuchungSatz{});
    Dauerbuchungen_Anzahl = 0;
    Dauerbuchungseintraege gelesen;
    const auto ladung =
        nebendatei_laden(ordner, name + QStringLiteral(".DBU"), meldung, gelesen, gelesen, dauerbuchungsdatei_lesen);
    if (ladung != Nebendateiladung::gelesen) return;
    Dauerbuchungsliste = std::move(gelesen.saetze);
    // Because slot 0 is left out of the file, the last index is also the number of bookings, and
    // so it can be stored as a count.
    Dauerbuchungen_Anzahl = gelesen.letzter;
}

void debitoren_laden(const QString& ordner, const QString& name, int16_t meldung) {
    postenliste_laden(Debitorenliste, Debitoren_Letzter, ordner, name, QStringLiteral(".OPD"), true, meldung);
}

void kreditoren_laden(const QString& ordner, const QString& name, int16_t meldung) {
    postenliste_laden(Kreditorenliste, Kreditoren_Letzter, ordner, name, QStringLiteral(".OPK"), false, meldung);
}

namespace {

bool afadatei_lesen(Zeilenleser& l, Afaeintraege& k, const QString& pfad) {
    QString kennung;
    l.posten(kennung);
    // Version 11 is the oldest one read. There are no further version tests, so later tags are
    // taken to have the same eleven lines per entry.
    if (!kennung_ab(kennung, QStringLiteral("11"))) return false;
    if (!l.anzahl(k.letzter, AFA_MAX, pfad)) return false;
    for (int i = 0; i <= k.letzter; ++i) afa_lesen(l, k.saetze[i]);
    return true;
}

QStringList afadatei_zeilen(const Afaeintraege& k) {
    QStringList z{KENNUNG_AFA, zahlposten(k.letzter)};
    for (int i = 0; i <= k.letzter && i <= AFA_MAX; ++i) afa_schreiben(z, k.saetze[size_t(i)]);
    return z;
}

}  // namespace

void afa_laden(const QString& ordner, const QString& name, int16_t meldung) {
    Afaliste.fill(AfaSatz{});
    Afa_Letzter = 0;
    Afaeintraege gelesen;
    const auto ladung = nebendatei_laden(
        ordner, name + QStringLiteral(".AFA"), meldung, gelesen, gelesen,
        [](Zeilenleser& l, Afaeintraege& k, const QString& pfad) { return afadatei_lesen(l, k, pfad); });
    if (ladung != Nebendateiladung::gelesen) return;
    Afaliste = std::move(gelesen.saetze);
    Afa_Letzter = gelesen.letzter;
}

// Blank texts in the widths the file uses. This entry stands in at index 0 wherever a budget plan
// would otherwise have no entry at all.
BudgetSatz budget_leereintrag() {
    BudgetSatz s;
    s.Konto = text_fest({}, 5);
    s.Kurzzeichen = text_fest({}, 5);
    s.Text1 = s.Text2 = s.Text3 = text_fest({}, 40);
    return s;
}

namespace {

bool budgetdatei_lesen(Zeilenleser& l, Budgetdatei& k, const QString& pfad) {
    QString kennung;
    l.posten(kennung);
    // The first six characters decide the kind of file, so the bare tag BUDGET of the older
    // version and longer tags that begin with it both pass.
    if (kennung.left(6) != QStringLiteral("BUDGET")) return false;
    int16_t letzter = 0;
    if (!l.anzahl(letzter, BUDGET_MAX, pfad)) return false;
    // The count line is the last index again: with 4 in it, five entries are made, and the loop
    // below fills each of them.
    k.eintraege = QList<BudgetSatz>(letzter + 1);
    // Only the exact current tag has the Zeile line, which makes eight lines per entry; under any
    // other accepted tag an entry has seven. The comparison must not be loosened to a prefix, or
    // the older files would lose their first text line to Zeile.
    const bool mit_zeile = kennung == KENNUNG_BUD;
    for (BudgetSatz& s : k.eintraege) {
        l.text(s.Konto, 5);
        l.text(s.Kurzzeichen, 5);
        l.betrag(s.BetragSoll);
        l.betrag(s.BetragIst);
        if (mit_zeile) l.ganzzahl(s.Zeile);
        l.text(s.Text1, 40);
        l.text(s.Text2, 40);
        l.text(s.Text3, 40);
    }
    // The selection of the structure rows follows, in files that have it.
    k.mit_auswahl = !l.ende() && l.ganzzahl(k.auswahl_letzte);
    k.auswahl.clear();
    // Stops at the end of the file too, so the list may turn out shorter than auswahl_letzte + 1.
    // The code that uses it checks the size and takes a missing row as not selected.
    for (int j = 0; k.mit_auswahl && j <= k.auswahl_letzte && !l.ende(); ++j) {
        QString wert;
        l.zeile(wert);
        // Both the German and the English word count as selected and any other text as not
        // selected. budgetdatei_zeilen writes the English words.
        k.auswahl << (wert == QStringLiteral("Wahr") || wert == QStringLiteral("True"));
    }
    // The older version has no structure lines: each entry's is its account's in the chart.
    k.alte_fassung = kennung == QStringLiteral("BUDGET");
    if (k.alte_fassung)
        for (BudgetSatz& s : k.eintraege) {
            // konto_pruefen gets a copy that it may alter, and the text goes back into the entry
            // whether or not the account was found. On a hit the account is read through the
            // shared Kontoposition, so no other lookup may come between the check and the use of
            // that position.
            QString konto = s.Konto;
            const bool gefunden = konto_pruefen(konto);
            s.Konto = konto;
            if (!gefunden) continue;
            const KontoSatz& konto_satz = Kontentabelle[Kontoposition.Klasse][Kontoposition.Slot];
            // The structure chosen in Budgetauswahl decides which field supplies the row:
            // Gliederung 0 takes Art1, any other value Art3. The choice therefore has to be set
            // before an old file is loaded.
            s.Zeile = Budgetauswahl.Gliederung == 0 ? konto_satz.Art1 : konto_satz.Art3;
        }
    return true;
}

QStringList budgetdatei_zeilen(const Budgetdatei& k) {
    // An empty list gives -1, which is raised to 0, so one blank entry is still written and the
    // reader finds an entry 0. Five entries give 4, and indexes above BUDGET_MAX are cut off to
    // fit the limit the reader enforces.
    const int letzter = std::clamp(int(k.eintraege.size()) - 1, 0, BUDGET_MAX);
    QStringList z{KENNUNG_BUD, zahlposten(letzter)};
    for (int i = 0; i <= letzter; ++i) {
        const BudgetSatz s = i < k.eintraege.size() ? k.eintraege[i] : budget_leereintrag();
        z << text_fest(s.Konto, 5) << text_fest(s.Kurzzeichen, 5) << zahlzeile(s.BetragSoll) << zahlzeile(s.BetragIst)
          << zahlzeile(s.Zeile) << text_fest(s.Text1, 40) << text_fest(s.Text2, 40) << text_fest(s.Text3, 40);
    }
    z << zahlposten(k.auswahl_letzte);
    // Writes as many flags as the line above announces, even when fewer are stored: with
    // auswahl_letzte at 3 and two stored flags, four lines follow and the last two are False.
    for (int j = 0; j <= k.auswahl_letzte; ++j)
        z << ((j < k.auswahl.size() && k.auswahl[j]) ? QStringLiteral("True") : QStringLiteral("False"));
    return z;
}

// The file's plan into memory: its entries, and its selection as far as the selected structure's rows reach.
void budgetdatei_uebernehmen(Budgetdatei k) {
    Budgetliste = std::move(k.eintraege);
    // Guarantees an entry 0, so that Budget_Letzter cannot drop to -1 in the next line.
    if (Budgetliste.isEmpty()) Budgetliste << budget_leereintrag();
    Budget_Letzter = int16_t(Budgetliste.size() - 1);
    // A file without a selection leaves the present one in the window as it is.
    if (!k.mit_auswahl) return;
    // Goes over all rows in memory, so rows out of reach are switched off and keep nothing from an
    // earlier plan. If the file has flags for rows 0 to 2 but LetzteZeile is 1, row 2 becomes
    // false whatever its flag says.
    for (int j = 0; j < Budgetauswahl.Zeilen.size(); ++j)
        Budgetauswahl.Zeilen[j] =
            j < k.auswahl.size() && j <= k.auswahl_letzte && j <= Budgetauswahl.LetzteZeile && k.auswahl[j];
}

// The window's structure selection as the file keeps it.
void budgetauswahl_setzen(Budgetdatei& k) {
    // Replaces whatever selection the plan carried. LetzteZeile is an index, so a value of 4 gives
    // five flags, and a row that Zeilen does not hold counts as not selected.
    k.mit_auswahl = true;
    k.auswahl_letzte = Budgetauswahl.LetzteZeile;
    k.auswahl.clear();
    for (int j = 0; j <= Budgetauswahl.LetzteZeile; ++j)
        k.auswahl << (j < Budgetauswahl.Zeilen.size() && Budgetauswahl.Zeilen[j]);
}

}  // namespace

// Describes to the Nebendateiliste how a budget file is read, written, compared and changed. It is
// built once on the first call and then shared as a constant, so a caller that needs a variation
// has to copy it, as budget_aendern does.
const Nebendateiart<Budgetdatei, BudgetSatz>& budget_art() {
    static const Nebendateiart<Budgetdatei, BudgetSatz> art = [] {
        Nebendateiart<Budgetdatei, BudgetSatz> a;
        a.titel = QStringLiteral("Budget-Save: Fehler !");
        a.hoechstzahl = BUDGET_MAX;
        a.neu_einsortieren = false;
        a.leer = [] {
            Budgetdatei k;
            k.eintraege << budget_leereintrag();
            return k;
        };
        a.lesen = budgetdatei_lesen;
        a.zeilen = budgetdatei_zeilen;
        // Entry 0 is hidden from the change logic: four stored entries appear as three.
        // eintraege_setzen is the counterpart and puts the file's own entry 0 back in front, so
        // the two must be changed together.
        a.eintraege = [](const Budgetdatei& k) { return k.eintraege.mid(1); };
        a.eintraege_setzen = [](Budgetdatei& k, const QList<BudgetSatz>& e) {
            const BudgetSatz null = k.eintraege.isEmpty() ? budget_leereintrag() : k.eintraege.first();
            k.eintraege = QList<BudgetSatz>{null} + e;
        };
        // New entries go to the end, because a budget plan keeps the order of its entries and is
        // not sorted by name like the other lists.
        a.einfuegestelle = [](const QList<BudgetSatz>& e, const BudgetSatz&) { return int(e.size()); };
        a.gleich = [](const BudgetSatz& x, const BudgetSatz& y) { return x == y; };
        // An entry is found again by its account number alone, with the surrounding blanks
        // ignored, while gleich compares the whole record to tell whether it was changed.
        a.derselbe = [](const BudgetSatz& x, const BudgetSatz& y) { return trimmen(x.Konto) == trimmen(y.Konto); };
        a.fehler_melden = [](const QString&, const QString& fehler) {
            listenfehler_melden(QStringLiteral("Budget-Save: Fehler !"), fehler);
        };
        return a;
    }();
    return art;
}

Budgetdatei budgetdatei_aus_speicher() {
    Budgetdatei k;
    // Bounded by the list's size as well as by Budget_Letzter: after a load that took nothing
    // over, the index is 0 while the list is empty. The next line then supplies the blank entry 0.
    for (int i = 0; i <= Budget_Letzter && i < Budgetliste.size(); ++i) k.eintraege << Budgetliste[i];
    if (k.eintraege.isEmpty()) k.eintraege << budget_leereintrag();
    budgetauswahl_setzen(k);
    return k;
}

// With flag -1 the wait state is shown and an old file version is announced; other values do
// neither. A 0 is handed to the loader as 1, and the remaining values go through unchanged.
void budget_laden(const QString& ordner, const QString& name, int16_t flag) {
    Budgetliste.clear();
    Budget_Letzter = 0;
    Budgetdatei gelesen;
    if (flag == -1) warten_beginnen();
    const auto ladung = nebendatei_laden(ordner, name + QStringLiteral(".BUD"), flag == 0 ? 1 : flag, gelesen, gelesen,
                                         budgetdatei_lesen);
    if (ladung == Nebendateiladung::gelesen) {
        // Has to be copied before the next line moves the plan away, since the message below still
        // needs it.
        const bool alt = gelesen.alte_fassung;
        budgetdatei_uebernehmen(std::move(gelesen));
        if (alt && flag == -1)
            meldung_zeigen(QStringLiteral("Achtung ! Alte Version, bitte abspeichern !"), MB_AUSRUF,
                           QStringLiteral("Neue Version !"));
    }
    if (flag == -1) warten_beenden();
}

bool budget_speichern(const QString& pfad) {
    warten_beginnen();
    // An empty path or one that ends in a separator has no file name, and appending the extension
    // would give a file called just ".BUD". It is refused before anything is written, and the wait
    // state is ended on this way out too.
    if (pfad.isEmpty() || pfad.endsWith(QLatin1Char('/')) || pfad.endsWith(QLatin1Char('\\'))) {
        meldung_zeigen(QStringLiteral("Sie sollten das nächste mal einen Monat angeben !"), MB_KRITISCH,
                       QStringLiteral("Fehler !"));
        warten_beenden();
        return false;
    }
    const bool ok = nebendatei_schreiben(pfad + QStringLiteral(".BUD"), budgetdatei_zeilen(budgetdatei_aus_speicher()),
                                         QStringLiteral("Budget-Save: Fehler !"));
    warten_beenden();
    return ok;
}

// Applies a set of changes to the budget file in one go and returns just the ones that were not
// applied, so an empty result means all went in. Whether the file was written at all is reported
// apart from that in geschrieben.
QList<Eintragsergebnis<BudgetSatz>> budget_aendern(const QString& pfad, const Budgetdatei& gelesen,
                                                   const QList<Eintragsaenderung<BudgetSatz>>& aenderungen,
                                                   bool auswahl_uebernehmen, bool& geschrieben) {
    // A copy, because eintraege_setzen may be replaced below; the shared description must not
    // carry this window's selection into later calls.
    Nebendateiart<Budgetdatei, BudgetSatz> art = budget_art();
    QList<Eintragsaenderung<BudgetSatz>> alle = aenderungen;
    if (auswahl_uebernehmen) {
        // The window's selection goes in with the entries; a change of nothing makes the write
        // happen where the selection is all the window changed.
        Budgetdatei auswahl;
        budgetauswahl_setzen(auswahl);
        // The earlier function is captured before the assignment replaces it, so the new one can
        // still call it and then lay the selection over the one read from the file. The selection
        // is captured by value and does not depend on the local variable.
        art.eintraege_setzen = [setzen = art.eintraege_setzen, auswahl](Budgetdatei& k, const QList<BudgetSatz>& e) {
            setzen(k, e);
            k.mit_auswahl = true;
            k.auswahl_letzte = auswahl.auswahl_letzte;
            k.auswahl = auswahl.auswahl;
        };
        alle << Eintragsaenderung<BudgetSatz>{};
    }
    // Made for this call only, unlike the static change lists further down, so it carries nothing
    // over to the next call.
    Nebendateiliste<Budgetdatei, BudgetSatz> liste(art);
    Budgetdatei speicher = gelesen;
    warten_beginnen();
    const QList<Eintragsergebnis<BudgetSatz>> ergebnisse =
        liste.zusammen_aendern(pfad + QStringLiteral(".BUD"), speicher, alle, &geschrieben);
    warten_beenden();
    // The plan in memory is replaced only when the file was written; otherwise the window keeps
    // what it had.
    if (geschrieben) budgetdatei_uebernehmen(std::move(speicher));
    QList<Eintragsergebnis<BudgetSatz>> abgelehnt;
    for (const Eintragsergebnis<BudgetSatz>& r : ergebnisse)
        if (!r.angewandt()) abgelehnt << r;
    return abgelehnt;
}

QString vorbuchungen_pfad() { return listenpfad(Vorbuchen_Pfad, Dateinamen.Vorbuchen); }
QString dauerbuchungen_pfad() { return listenpfad(Dauerbuchen_Pfad, Dateinamen.Dauerbuchen); }
QString debitoren_pfad() { return listenpfad(OP_Debitoren_Pfad, Dateinamen.OP_Debitoren); }
QString kreditoren_pfad() { return listenpfad(OP_Kreditoren_Pfad, Dateinamen.OP_Kreditoren); }
QString afa_pfad() { return listenpfad(Afa_Pfad, Dateinamen.Afa); }

// Index DAUERBUCHUNGEN_MAX itself is valid, since the list has one slot more than that for the
// unused slot 0. Dauerbuchungen_Anzahl is not adjusted here, so emptying a slot does not shorten
// the list.
void dauerbuchung_leeren(int index) {
    if (index < 0 || index > DAUERBUCHUNGEN_MAX) return;
    DauerbuchungSatz& s = Dauerbuchungsliste[index];
    s = DauerbuchungSatz{};
    s.Name = text_fest({}, 40);
    s.Beleg = text_fest({}, 9);
    s.Soll = text_fest({}, 5);
    s.Haben = text_fest({}, 5);
    s.Text1 = s.Text2 = s.Text3 = text_fest({}, 40);
}

// Empties the cell in memory and nothing else; konto_loeschen is the function that also removes
// the account file and the balance record. As there, the table is indexed by class first although
// the slot is the first parameter.
void kontosatz_leeren(int slot, int klasse) {
    if (slot < 0 || slot >= SLOTS || klasse < 0 || klasse >= KLASSEN) return;
    KontoSatz& k = Kontentabelle[klasse][slot];
    k.Nummer = text_fest({}, 5);
    k.Kurzzeichen = text_fest({}, 5);
    k.Namen1 = k.Namen2 = k.Namen3 = text_fest({}, 40);
    k.Unterkonto = text_fest({}, 5);
    k.Anlegen = text_fest({}, 8);
    k.Klasse = 0;
    k.Frei = 0;
    k.Art2 = 0;
}

namespace {

// The entries of a list of slots 1 to the last index; slot 0 stays as the file holds it, the
// slots above the entries are empty.
template <typename Satz, size_t N>
QList<Satz> nebenlisten_eintraege(const Nebenliste<Satz, N>& l) {
    QList<Satz> e;
    for (int i = 1; i <= l.letzter && i < int(N); ++i) e << l.saetze[size_t(i)];
    return e;
}

// A list of slots 1 to the last index in its file: name(entry) is the name it is sorted by and
// found again by when another changed it (compared without the blanks around it), neuer_name(entry)
// the name of a new entry as typed; a new or changed entry goes behind every entry whose name, by
// the code-page bytes, does not sort after it.
template <typename Satz, size_t N, typename Lesen, typename Zeilen, typename Name, typename NeuerName>
Nebendateiart<Nebenliste<Satz, N>, Satz> nebenlistenart(const QString& ueberschrift, int hoechstzahl,
                                                        Nebenliste<Satz, N> leer, Lesen lesen, Zeilen zeilen, Name name,
                                                        NeuerName neuer_name) {
    Nebendateiart<Nebenliste<Satz, N>, Satz> a;
    a.titel = ueberschrift;
    a.hoechstzahl = hoechstzahl;
    a.leer = [leer] { return leer; };
    a.lesen = lesen;
    a.zeilen = zeilen;
    a.eintraege = nebenlisten_eintraege<Satz, N>;
    a.eintraege_setzen = [](Nebenliste<Satz, N>& l, const QList<Satz>& e) {
        // Entry 0 of e lands in slot 1, and slots beyond the entries are reset so that a removed
        // entry leaves no remains. Two entries fill slots 1 and 2, empty the rest and set letzter
        // to 2, while slot 0 is left alone.
        for (size_t i = 1; i < N; ++i) l.saetze[i] = i <= size_t(e.size()) ? e[qsizetype(i - 1)] : Satz{};
        l.letzter = int16_t(e.size());
    };
    a.einfuegestelle = [name, neuer_name](const QList<Satz>& e, const Satz& neu) {
        const QByteArray n = text_nach_ansi(neuer_name(neu));
        // Looks for the first name that is strictly greater. Among A, C, C a new B gets position 1
        // and a new C position 3, behind its equals. Positions count from 0 within the entries, so
        // position 1 is slot 2 of the list.
        for (qsizetype i = 0; i < e.size(); ++i)
            if (text_nach_ansi(name(e[i])) > n) return int(i);
        return int(e.size());
    };
    a.gleich = [](const Satz& x, const Satz& y) { return x == y; };
    a.derselbe = [name](const Satz& x, const Satz& y) { return trimmen(name(x)) == trimmen(name(y)); };
    a.fehler_melden = [ueberschrift](const QString&, const QString& fehler) {
        listenfehler_melden(ueberschrift, fehler);
    };
    return a;
}

// A program-wide list in memory (its slots and its last index), its file and its changes: each
// change takes the list from memory and leaves it there as the file then stands.
template <typename Satz, size_t N>
struct Programmliste {
    std::array<Satz, N>& saetze;
    int16_t& letzter;
    Nebendateiliste<Nebenliste<Satz, N>, Satz>& aenderungen;
    QString datei;

    template <typename Tun>
    auto im_speicher(const Tun& tun) const {
        // Works on a full copy of the slots and writes it back whatever tun reports, so tun must
        // leave k in a state fit for memory even when it fails. An exception thrown from tun skips
        // the write-back.
        Nebenliste<Satz, N> k{saetze, letzter};
        auto r = tun(k);
        saetze = k.saetze;
        letzter = k.letzter;
        return r;
    }
    Eintragsergebnis<Satz> aendern(const Eintragsaenderung<Satz>& a, bool sofort, bool* geschrieben) const {
        return im_speicher(
            [&](Nebenliste<Satz, N>& k) { return aenderungen.aendern(datei, k, a, sofort, geschrieben); });
    }
    QList<Eintragsergebnis<Satz>> speichern(bool& ok) const {
        return im_speicher([&](Nebenliste<Satz, N>& k) { return aenderungen.speichern(datei, k, ok); });
    }
    bool offen() const { return aenderungen.offen(datei); }
    void verwerfen() const {
        im_speicher([&](Nebenliste<Satz, N>& k) {
            aenderungen.verwerfen(datei, k);
            // im_speicher keeps the result of the call in a variable, so the function passed in
            // has to return something; the value itself is not used.
            return true;
        });
    }
};

QString postenname(const OffenerPostenSatz& p) { return p.Name1; }

Nebendateiliste<OffenePostenliste, OffenerPostenSatz>& postenaenderungen(bool debitor) {
    const auto art = [](bool d) {
        auto a = nebenlistenart(
            d ? QStringLiteral("Debitoren-speichern: Fehler !") : QStringLiteral("Kreditoren-speichern: Fehler !"),
            OFFENE_POSTEN_MAX, OffenePostenliste{},
            [d](Zeilenleser& l, OffenePostenliste& k, const QString& pfad) { return postendatei_lesen(l, k, pfad, d); },
            [d](const OffenePostenliste& k) { return postenliste_zeilen(k.saetze, k.letzter, d); }, postenname,
            postenname);
        // An item of the same debtor is one of the same name lines and document number.
        a.derselbe = [](const OffenerPostenSatz& x, const OffenerPostenSatz& y) {
            // Replaces the comparison by name that nebenlistenart sets up. One customer can have
            // several open items, and with Name1 alone they could not be told apart.
            return trimmen(x.Name1) == trimmen(y.Name1) && trimmen(x.Name2) == trimmen(y.Name2) &&
                   trimmen(x.Beleg) == trimmen(y.Beleg);
        };
        return a;
    };
    // Both lists are created on the first call, whichever kind it asks for, and live until the
    // program ends. Changes that are still open survive in them, while the Programmliste around
    // them is rebuilt for every call.
    static Nebendateiliste<OffenePostenliste, OffenerPostenSatz> debitoren(art(true));
    static Nebendateiliste<OffenePostenliste, OffenerPostenSatz> kreditoren(art(false));
    return debitor ? debitoren : kreditoren;
}

// The flag picks the array, last index, change list and extension together, so debtor data cannot
// be paired with the creditor file. The path is formed anew each time and follows the current
// folder and name settings.
Programmliste<OffenerPostenSatz, OFFENE_POSTEN_MAX + 1> postenliste_von(bool debitor) {
    if (debitor)
        return {Debitorenliste, Debitoren_Letzter, postenaenderungen(true), debitoren_pfad() + QStringLiteral(".OPD")};
    return {Kreditorenliste, Kreditoren_Letzter, postenaenderungen(false), kreditoren_pfad() + QStringLiteral(".OPK")};
}

// Stored names are compared at their full width of 40 and a new name without its trailing blanks.
// A padded name sorts after the same name without padding, so a new "Auto" goes in front of a
// stored "Auto"; for open items, where both sides use Name1 as it is, it would go behind.
Programmliste<AfaSatz, AFA_MAX + 1> afaliste() {
    static Nebendateiliste<Afaeintraege, AfaSatz> aenderungen(nebenlistenart(
        QStringLiteral("AFA-Speichern: Fehler !"), AFA_MAX, Afaeintraege{}, afadatei_lesen, afadatei_zeilen,
        [](const AfaSatz& s) { return text_fest(s.Objekt, 40); },
        [](const AfaSatz& s) { return rechts_trimmen(s.Objekt); }));
    return {Afaliste, Afa_Letzter, aenderungen, afa_pfad() + QStringLiteral(".AFA")};
}

// The empty list passed here is the one with the placeholder in slot 0, not a default-made one.
// Slot 0 lies outside the entries that are sorted and changed, so the placeholder keeps its place.
Programmliste<VorbuchungSatz, VORBUCHUNGEN_MAX + 1> vorbuchungsliste() {
    static Nebendateiliste<Vorbuchungseintraege, VorbuchungSatz> aenderungen(nebenlistenart(
        QStringLiteral("Vorbuchen-Speichern: Fehler !"), VORBUCHUNGEN_MAX, vorbuchungen_leer(), vorbuchungsdatei_lesen,
        vorbuchungsdatei_zeilen, [](const VorbuchungSatz& s) { return text_fest(s.Name, 40); },
        [](const VorbuchungSatz& s) { return rechts_trimmen(s.Name); }));
    return {Vorbuchungsliste, Vorbuchungen_Letzter, aenderungen, vorbuchungen_pfad() + QStringLiteral(".VOR")};
}

// The only list of this group whose file leaves out slot 0. The shared entry functions begin at
// slot 1 anyway, so the same description works for it.
Programmliste<DauerbuchungSatz, DAUERBUCHUNGEN_MAX + 1> dauerbuchungsliste() {
    static Nebendateiliste<Dauerbuchungseintraege, DauerbuchungSatz> aenderungen(nebenlistenart(
        QStringLiteral("Dauerbuchen-Speichern: Fehler !"), DAUERBUCHUNGEN_MAX, Dauerbuchungseintraege{},
        dauerbuchungsdatei_lesen, dauerbuchungsdatei_zeilen,
        [](const DauerbuchungSatz& s) { return text_fest(s.Name, 40); },
        [](const DauerbuchungSatz& s) { return rechts_trimmen(s.Name); }));
    return {Dauerbuchungsliste, Dauerbuchungen_Anzahl, aenderungen, dauerbuchungen_pfad() + QStringLiteral(".DBU")};
}

}  // namespace

const Nebendateiart<OffenePostenliste, OffenerPostenSatz>& offene_posten_art(bool debitor) {
    return postenaenderungen(debitor).art();
}
Postenergebnis offene_posten_aendern(bool debitor, const Postenaenderung& a, bool sofort, bool* geschrieben) {
    return postenliste_von(debitor).aendern(a, sofort, geschrieben);
}
QList<Postenergebnis> offene_posten_speichern(bool debitor, bool& ok) { return postenliste_von(debitor).speichern(ok); }
bool offene_posten_offen(bool debitor) { return postenliste_von(debitor).offen(); }
// Dropping the open changes also rewrites the list in memory, because im_speicher copies back
// whatever the change list leaves in it.
void offene_posten_verwerfen(bool debitor) { postenliste_von(debitor).verwerfen(); }

// The Programmliste is a temporary that ends with this statement, but the description comes from
// the static change list it refers to. The same holds for the templates and the standing bookings
// below.
const Nebendateiart<Afaeintraege, AfaSatz>& afa_art() { return afaliste().aenderungen.art(); }
Afaergebnis afa_aendern(const Afaaenderung& a, bool sofort, bool* geschrieben) {
    return afaliste().aendern(a, sofort, geschrieben);
}
QList<Afaergebnis> afa_speichern(bool& ok) { return afaliste().speichern(ok); }
bool afa_offen() { return afaliste().offen(); }
void afa_verwerfen() { afaliste().verwerfen(); }

const Nebendateiart<Vorbuchungseintraege, VorbuchungSatz>& vorbuchungen_art() {
    return vorbuchungsliste().aenderungen.art();
}
Eintragsergebnis<VorbuchungSatz> vorbuchungen_aendern(const Eintragsaenderung<VorbuchungSatz>& a, bool sofort,
                                                      bool* geschrieben) {
    return vorbuchungsliste().aendern(a, sofort, geschrieben);
}
QList<Eintragsergebnis<VorbuchungSatz>> vorbuchungen_speichern(bool& ok) { return vorbuchungsliste().speichern(ok); }
bool vorbuchungen_offen() { return vorbuchungsliste().offen(); }
void vorbuchungen_verwerfen() { vorbuchungsliste().verwerfen(); }

const Nebendateiart<Dauerbuchungseintraege, DauerbuchungSatz>& dauerbuchungen_art() {
    return dauerbuchungsliste().aenderungen.art();
}
Eintragsergebnis<DauerbuchungSatz> dauerbuchungen_aendern(const Eintragsaenderung<DauerbuchungSatz>& a, bool sofort,
                                                          bool* geschrieben) {
    return dauerbuchungsliste().aendern(a, sofort, geschrieben);
}
QList<Eintragsergebnis<DauerbuchungSatz>> dauerbuchungen_speichern(bool& ok) {
    return dauerbuchungsliste().speichern(ok);
}
bool dauerbuchungen_offen() { return dauerbuchungsliste().offen(); }
void dauerbuchungen_verwerfen() { dauerbuchungsliste().verwerfen(); }
