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
#include <optional>

namespace {

// A change of a list: with a required field empty it is refused with a message.
bool vorlagen_vollstaendig(bool vollstaendig, const QString& titel) {
    if (vollstaendig) return true;
    meldung_zeigen(QStringLiteral("Es sind nicht alle Pflichtfelder ausgefüllt ! Die Änderung wurde nicht übernommen."),
                   MB_AUSRUF, titel);
    return false;
}

// A change into the list's file as it stands, at once with the automatic store (Auto_Save), else
// held back; nothing when the file could not be read or written (said), a full list said under
// the title.
template <typename Satz, typename Aendern>
std::optional<Eintragsergebnis<Satz>> vorlagen_tun(const Aendern& aendern, const Eintragsaenderung<Satz>& a,
                                                   const QString& titel, int symbol) {
    bool geschrieben = false;
    const Eintragsergebnis<Satz> r = aendern(a, Auto_Save == -1, &geschrieben);
    if (!geschrieben) return std::nullopt;
    if (r.ausgang == Eintragsausgang::voll) {
        meldung_zeigen(QStringLiteral("Das Maximum ist erreicht !"), symbol, titel);
        return std::nullopt;
    }
    return r;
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

namespace {

// The template of the fields; none (nothing said) without name, Soll or Haben. A booking kind
// above 2 is reported and stored as 0; a tax line outside 0..12 is stored as 0.
std::optional<VorbuchungSatz> vorbuchung_bilden(const Vorbuchungsfelder& f) {
    if (!vorbuchungsfelder_vollstaendig(f)) return std::nullopt;
    VorbuchungSatz s;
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
        meldung_zeigen(QStringLiteral("IST_B_ART ist zu groß:") + zahl_text(f.Buchungsart), MB_OK, QString());
        s.Buchungsart = 0;
    }
    // Every tax key 1 to 12 is booked with its VAT line, so every one is kept.
    s.Steuerzeile = f.Steuerzeile > STEUERARTEN_MAX || f.Steuerzeile < 0 ? 0 : f.Steuerzeile;
    return s;
}

const QString VORBUCHEN_TITEL = QStringLiteral("Vorbuchen-Eingabe");

std::optional<Eintragsergebnis<VorbuchungSatz>> vorbuchung_tun(const Eintragsaenderung<VorbuchungSatz>& a) {
    return vorlagen_tun(vorbuchungen_aendern, a, VORBUCHEN_TITEL, MB_KRITISCH);
}

}  // namespace

std::optional<Eintragsergebnis<VorbuchungSatz>> vorbuchung_einfuegen(const Vorbuchungsfelder& f) {
    if (Vorbuchungen_Letzter >= VORBUCHUNGEN_MAX) {
        meldung_zeigen(QStringLiteral("Das Maximum ist erreicht !"), MB_KRITISCH, VORBUCHEN_TITEL);
        return std::nullopt;
    }
    const std::optional<VorbuchungSatz> s = vorbuchung_bilden(f);
    if (!s) return std::nullopt;
    return vorbuchung_tun({std::nullopt, *s});
}

std::optional<Eintragsergebnis<VorbuchungSatz>> vorbuchung_entfernen(int n) {
    if (n < 1 || n > vorlagen_vorbuchungen_letzter()) return std::nullopt;
    return vorbuchung_tun({Vorbuchungsliste[size_t(n)], std::nullopt});
}

std::optional<Eintragsergebnis<VorbuchungSatz>> vorbuchung_aendern(int n, const Vorbuchungsfelder& f) {
    if (n < 1 || n > vorlagen_vorbuchungen_letzter()) return std::nullopt;
    if (!vorlagen_vollstaendig(vorbuchungsfelder_vollstaendig(f), VORBUCHEN_TITEL)) return std::nullopt;
    const std::optional<VorbuchungSatz> s = vorbuchung_bilden(f);
    if (!s) return std::nullopt;
    return vorbuchung_tun({Vorbuchungsliste[size_t(n)], *s});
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

namespace {

const QString DAUERBUCHEN_TITEL = QStringLiteral("Dauerbuchungen");

// The standing booking of the fields; none (nothing said) with a required field empty. A date
// field that is no date becomes today's date after the message of the date check.
std::optional<DauerbuchungSatz> dauerbuchung_bilden(const Dauerbuchungsfelder& f) {
    if (!dauerbuchungsfelder_vollstaendig(f)) return std::nullopt;
    // Both dates first: their check may show a message.
    const QDate faellig = vorlagen_datum(f.Faelligkeit);
    const QDate datum = vorlagen_datum(f.Datum);
    DauerbuchungSatz s;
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
    return s;
}

// The change; a new or changed standing booking gets its appointment once it is in the list.
std::optional<Eintragsergebnis<DauerbuchungSatz>> dauerbuchung_tun(const Eintragsaenderung<DauerbuchungSatz>& a) {
    const auto r = vorlagen_tun(dauerbuchungen_aendern, a, DAUERBUCHEN_TITEL, MB_AUSRUF);
    if (r && r->angewandt() && a.neu) vorlagen_termin_eintragen(*a.neu);
    return r;
}

}  // namespace

std::optional<Eintragsergebnis<DauerbuchungSatz>> dauerbuchung_einfuegen(const Dauerbuchungsfelder& f) {
    if (Dauerbuchungen_Anzahl >= DAUERBUCHUNGEN_MAX) {
        meldung_zeigen(QStringLiteral("Das Maximum ist erreicht !"), MB_AUSRUF, DAUERBUCHEN_TITEL);
        return std::nullopt;
    }
    const std::optional<DauerbuchungSatz> s = dauerbuchung_bilden(f);
    if (!s) return std::nullopt;
    return dauerbuchung_tun({std::nullopt, *s});
}

std::optional<Eintragsergebnis<DauerbuchungSatz>> dauerbuchung_entfernen(int n) {
    if (n < 1 || n > vorlagen_dauerbuchungen_anzahl()) return std::nullopt;
    return dauerbuchung_tun({Dauerbuchungsliste[size_t(n)], std::nullopt});
}

std::optional<Eintragsergebnis<DauerbuchungSatz>> dauerbuchung_aendern(int n, const Dauerbuchungsfelder& f) {
    if (n < 1 || n > vorlagen_dauerbuchungen_anzahl()) return std::nullopt;
    if (!vorlagen_vollstaendig(dauerbuchungsfelder_vollstaendig(f), QStringLiteral("Dauerbuchung")))
        return std::nullopt;
    const std::optional<DauerbuchungSatz> s = dauerbuchung_bilden(f);
    if (!s) return std::nullopt;
    return dauerbuchung_tun({Dauerbuchungsliste[size_t(n)], *s});
}
