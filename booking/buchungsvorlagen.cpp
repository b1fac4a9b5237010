#include "booking/buchungsvorlagen.h"

#include "books/nebendateien.h"
#include "books/termine.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/steuerarten.h"
#include "platform/codepage.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>

#include <algorithm>

namespace {

// The place of a new name among entries 1 to letzter - 1 (letzter: the new last index):
// the first whose stored name, padded to 40, is greater by character code, else letzter.
template <typename Tabelle>
int vorlagen_stelle(const Tabelle& tabelle, int letzter, const QString& name) {
    const QByteArray neu = text_nach_ansi(name);
    for (int i = 1; i < letzter; ++i)
        if (text_nach_ansi(text_fest(tabelle[size_t(i)].Name, 40)) > neu) return i;
    return letzter;
}

// Entries i to letzter - 1 move one place down, making room at i.
template <typename Tabelle>
void vorlagen_platz_machen(Tabelle& tabelle, int i, int letzter) {
    for (int k = letzter; k > i; --k) tabelle[size_t(k)] = tabelle[size_t(k - 1)];
}

// Entries n + 1 to letzter move one place up over entry n.
template <typename Tabelle>
void vorlagen_aufruecken(Tabelle& tabelle, int n, int letzter) {
    for (int k = n; k < letzter; ++k) tabelle[size_t(k)] = tabelle[size_t(k + 1)];
}

// Entry n of entries 1 to letzter goes: the ones after it move up, the last place is
// emptied and the count (zaehler) lessens by one.
template <typename Tabelle>
void vorlagen_entfernen(Tabelle& tabelle, int n, int letzter, void (*leeren)(int), int16_t& zaehler) {
    if (letzter == 0 || n < 1 || n > letzter) return;
    vorlagen_aufruecken(tabelle, n, letzter);
    leeren(letzter);
    zaehler = int16_t(letzter - 1);
}

// A change is a removal and an insertion, made only when every required field holds text.
template <typename Felder>
bool vorlagen_aendern(int n, int letzter, const Felder& f, bool vollstaendig, const QString& titel,
                      void (*entfernen)(int), int (*einfuegen)(const Felder&)) {
    if (n < 1 || n > letzter) return false;
    if (!vollstaendig) {
        meldung_zeigen(
            QStringLiteral("Es sind nicht alle Pflichtfelder ausgefüllt ! Die Änderung wurde nicht übernommen."),
            MB_AUSRUF, titel);
        return false;
    }
    entfernen(n);
    return einfuegen(f) > 0;
}

// The list is stored into its file only while the automatic store (Auto_Save) is on.
bool vorlagen_automatisch_speichern(bool (*speichern)(const QString&), QString (*pfad)()) {
    if (Auto_Save != -1) return false;
    return speichern(pfad());
}

bool vorlagen_text_da(const QString& t) { return !t.isEmpty(); }

int vorlagen_vorbuchungen_letzter() { return std::clamp<int>(Vorbuchungen_Letzter, 0, VORBUCHUNGEN_MAX); }
int vorlagen_dauerbuchungen_anzahl() { return std::clamp<int>(Dauerbuchungen_Anzahl, 0, DAUERBUCHUNGEN_MAX); }

// A date field as the window's date check leaves it: "dd.mm.yyyy", today for an empty
// field, today after the message for a text that is no date.
QDate vorlagen_datum(const QString& text) {
    QString t = text;
    return datum_lesen(datum_pruefen(t, 0));
}

void vorlagen_termin_eintragen(const DauerbuchungSatz& s) {
    const QDate faellig = datum_aus_tagzahl(s.Faelligkeit);
    termin_eintragen(faellig.toString(QStringLiteral("dd.MM.yyyy")), standard_uhrzeit_text(),
                     QStringLiteral("DAUERBUCHUNG"), text_fest(s.Text1, 40), 0, 0, 0, 0, 4);
}

}  // namespace

// ---- booking templates -----------------------------------------------------------------

QStringList vorbuchungsliste_zeilen() {
    QStringList zeilen;
    for (int i = 0; i <= vorlagen_vorbuchungen_letzter(); ++i) {
        const VorbuchungSatz& s = Vorbuchungsliste[size_t(i)];
        zeilen << text_fest(s.Name, 40).left(29) + QStringLiteral(": ") + text_fest(s.Text1, 40);
    }
    return zeilen;
}

Vorbuchungsfelder vorbuchung_felder(int n) {
    Vorbuchungsfelder f;
    if (n < 0 || n > vorlagen_vorbuchungen_letzter()) return f;
    const VorbuchungSatz& s = Vorbuchungsliste[size_t(n)];
    f.Name = rechts_trimmen(s.Name);
    f.Soll = rechts_trimmen(s.Soll);
    f.Haben = rechts_trimmen(s.Haben);
    f.Betrag = trimmen(betrag_formatieren(s.Betrag, 1, 0, 0, 2));
    f.Text1 = rechts_trimmen(s.Text1);
    f.Text2 = rechts_trimmen(s.Text2);
    f.Text3 = rechts_trimmen(s.Text3);
    f.Datum = rechts_trimmen(s.Datum);
    f.Buchungsart = s.Buchungsart;
    f.Steuerzeile = s.Steuerzeile;
    return f;
}

bool vorbuchungsfelder_vollstaendig(const Vorbuchungsfelder& f) {
    return vorlagen_text_da(f.Name) && vorlagen_text_da(f.Soll) && vorlagen_text_da(f.Haben);
}

int vorbuchung_einfuegen(const Vorbuchungsfelder& f) {
    if (Vorbuchungen_Letzter >= VORBUCHUNGEN_MAX) {
        meldung_zeigen(QStringLiteral("Das Maximum ist erreicht !"), MB_KRITISCH, QStringLiteral("Vorbuchen-Eingabe"));
        return 0;
    }
    warten_beginnen();
    if (!vorbuchungsfelder_vollstaendig(f)) {
        warten_beenden();
        return 0;
    }
    const int letzter = vorlagen_vorbuchungen_letzter() + 1;
    const int i = vorlagen_stelle(Vorbuchungsliste, letzter, f.Name);
    vorlagen_platz_machen(Vorbuchungsliste, i, letzter);
    Vorbuchungen_Letzter = int16_t(letzter);
    VorbuchungSatz& s = Vorbuchungsliste[size_t(i)];
    s = VorbuchungSatz{};
    s.Name = text_fest(f.Name, 40);
    s.Soll = text_fest(f.Soll, 5);
    s.Haben = text_fest(f.Haben, 5);
    s.Betrag = zahl_lesen(f.Betrag);
    s.Text1 = text_fest(f.Text1, 40);
    s.Text2 = text_fest(f.Text2, 40);
    s.Text3 = text_fest(f.Text3, 40);
    s.Datum = text_fest(f.Datum, 5);
    s.Buchungsart = f.Buchungsart;
    if (f.Buchungsart > 2 || f.Buchungsart < 0) {
        warten_beenden();
        meldung_zeigen(QStringLiteral("IST_B_ART ist zu groß:") + zahl_text(f.Buchungsart), MB_OK, QString());
        s.Buchungsart = 0;
    }
    // Every tax key 1 to 12 is booked with its VAT line, so every one is kept.
    s.Steuerzeile = f.Steuerzeile > STEUERARTEN_MAX || f.Steuerzeile < 0 ? 0 : f.Steuerzeile;
    warten_beenden();
    return i;
}

void vorbuchung_leeren(int n) {
    if (n < 0 || n > VORBUCHUNGEN_MAX) return;
    VorbuchungSatz& s = Vorbuchungsliste[size_t(n)];
    s = VorbuchungSatz{};
    s.Name = text_fest({}, 40);
    s.Datum = text_fest({}, 5);
    s.Soll = text_fest({}, 5);
    s.Haben = text_fest({}, 5);
    s.Text1 = s.Text2 = s.Text3 = text_fest({}, 40);
}

void vorbuchung_entfernen(int n) {
    vorlagen_entfernen(Vorbuchungsliste, n, vorlagen_vorbuchungen_letzter(), vorbuchung_leeren, Vorbuchungen_Letzter);
}

bool vorbuchung_aendern(int n, const Vorbuchungsfelder& f) {
    return vorlagen_aendern(n, vorlagen_vorbuchungen_letzter(), f, vorbuchungsfelder_vollstaendig(f),
                            QStringLiteral("Vorbuchen-Eingabe"), vorbuchung_entfernen, vorbuchung_einfuegen);
}

bool vorbuchungen_automatisch_speichern() {
    return vorlagen_automatisch_speichern(vorbuchungen_speichern, vorbuchungen_pfad);
}

// ---- standing bookings -----------------------------------------------------------------

QStringList dauerbuchungsliste_zeilen() {
    QStringList zeilen;
    for (int i = 1; i <= vorlagen_dauerbuchungen_anzahl(); ++i)
        zeilen << text_fest(Dauerbuchungsliste[size_t(i)].Name, 40);
    return zeilen;
}

Dauerbuchungsfelder dauerbuchung_felder(int n) {
    Dauerbuchungsfelder f;
    if (n < 1 || n > vorlagen_dauerbuchungen_anzahl()) return f;
    const DauerbuchungSatz& s = Dauerbuchungsliste[size_t(n)];
    f.Name = text_fest(s.Name, 40);
    f.Beleg = text_fest(s.Beleg, 9);
    f.Soll = text_fest(s.Soll, 5);
    f.Haben = text_fest(s.Haben, 5);
    f.Text1 = text_fest(s.Text1, 40);
    f.Text2 = text_fest(s.Text2, 40);
    f.Text3 = text_fest(s.Text3, 40);
    f.Datum = datum_aus_tagzahl(s.Datum).toString(QStringLiteral("dd.MM.yyyy"));
    f.Faelligkeit = datum_aus_tagzahl(s.Faelligkeit).toString(QStringLiteral("dd.MM.yyyy"));
    f.Betrag = zahl_text_ohne_blank(s.Betrag);
    f.Intervallart = s.Intervallart;
    return f;
}

bool dauerbuchungsfelder_vollstaendig(const Dauerbuchungsfelder& f) {
    return vorlagen_text_da(f.Name) && vorlagen_text_da(f.Faelligkeit) && vorlagen_text_da(f.Datum) &&
           vorlagen_text_da(f.Soll) && vorlagen_text_da(f.Haben) && vorlagen_text_da(f.Betrag);
}

int dauerbuchung_einfuegen(const Dauerbuchungsfelder& f) {
    if (Dauerbuchungen_Anzahl >= DAUERBUCHUNGEN_MAX) {
        meldung_zeigen(QStringLiteral("Das Maximum ist erreicht !"), MB_AUSRUF, QStringLiteral("Dauerbuchungen"));
        return 0;
    }
    if (!dauerbuchungsfelder_vollstaendig(f)) return 0;
    // Both dates first: their check may show a message.
    const QDate faellig = vorlagen_datum(f.Faelligkeit);
    const QDate datum = vorlagen_datum(f.Datum);
    const int anzahl = vorlagen_dauerbuchungen_anzahl() + 1;
    const int i = vorlagen_stelle(Dauerbuchungsliste, anzahl, f.Name);
    vorlagen_platz_machen(Dauerbuchungsliste, i, anzahl);
    Dauerbuchungen_Anzahl = int16_t(anzahl);
    DauerbuchungSatz& s = Dauerbuchungsliste[size_t(i)];
    s = DauerbuchungSatz{};
    s.Name = text_fest(f.Name, 40);
    s.Faelligkeit = double(tagnummer(faellig));
    s.Datum = double(tagnummer(datum));
    s.Beleg = text_fest(f.Beleg, 9);
    s.Soll = text_fest(f.Soll, 5);
    s.Haben = text_fest(f.Haben, 5);
    s.Betrag = zahl_lesen(f.Betrag);
    s.Text1 = text_fest(f.Text1, 40);
    s.Text2 = text_fest(f.Text2, 40);
    s.Text3 = text_fest(f.Text3, 40);
    s.Intervallart = std::clamp<int16_t>(f.Intervallart, 0, 6);
    vorlagen_termin_eintragen(s);
    return i;
}

void dauerbuchung_entfernen(int n) {
    vorlagen_entfernen(Dauerbuchungsliste, n, vorlagen_dauerbuchungen_anzahl(), dauerbuchung_leeren,
                       Dauerbuchungen_Anzahl);
}

bool dauerbuchung_aendern(int n, const Dauerbuchungsfelder& f) {
    return vorlagen_aendern(n, vorlagen_dauerbuchungen_anzahl(), f, dauerbuchungsfelder_vollstaendig(f),
                            QStringLiteral("Dauerbuchung"), dauerbuchung_entfernen, dauerbuchung_einfuegen);
}

bool dauerbuchungen_automatisch_speichern() {
    return vorlagen_automatisch_speichern(dauerbuchungen_speichern, dauerbuchungen_pfad);
}
