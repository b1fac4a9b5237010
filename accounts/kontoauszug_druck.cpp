#include "accounts/kontoauszug_druck.h"

#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/kontenblattleser.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/meldungen.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"

#include <QDate>

#include <vector>

namespace {
// The y (twips) where the column rules of the statement start.
double kontoauszug_tabellenkopf = 0;
// The year whose file a run prints; empty: the open year.
QString kontoauszug_druckjahr;

// The places (cm) of the table's columns for the run: the layout's, moved right for a statement
// whose amounts are wider than the stored gaps between the columns.
enum Auszugspalte { BELEG, DATUM, GEGEN, SOLL, HABEN, TEXT };

std::vector<double> kontoauszug_gespeicherte_lage() {
    const DruckLayoutSatz& l = DruckLayout;
    return {l.FO_KA_BELEG, l.FO_KA_DATUM, l.FO_KA_GEGEN, l.FO_KA_SOLL, l.FO_KA_HABEN, l.FO_KA_TEXT};
}
Spaltenlage auszugspalte(kontoauszug_gespeicherte_lage, {false, false, false, true, true, false});

// The texts a run prints into the table's columns, its heads included.
struct Auszugtexte {
    std::vector<QStringList> spalten{{QStringLiteral("Beleg")}, {QStringLiteral("Datum")}, {QStringLiteral("Geg.K")},
                                     {QStringLiteral("Soll")},  {QStringLiteral("Haben")}, {QStringLiteral("Text")}};
    void zeile(const QString& soll, const QString& haben) {
        spalten[SOLL] << soll;
        spalten[HABEN] << haben;
    }
};

// The columns placed for the widest text of each, in the table's font.
void kontoauszug_einpassen(int16_t ziel, const Auszugtexte& t) {
    listenschrift_setzen(ziel, DruckLayout.FO_KA_TAB);
    auszugspalte.einpassen(ziel, t.spalten);
}

QString kontoauszug_jahr() { return kontoauszug_druckjahr.isEmpty() ? aktuelles_jahr() : kontoauszug_druckjahr; }

// Opens the file the head names as file 2, unless the run has it open already: closing
// it would give up the lock taken for the run.
void kontoauszug_datei_oeffnen(const QString& name) {
    const QString pfad = kontenblatt_pfad(kontoauszug_jahr(), name);
    Satzdatei& d = buecherdatei(2);
    if (d.offen() && d.pfad() == pfad) return;
    kontenblatt_oeffnen_ohne_meldung(kontoauszug_jahr(), name, 2, false);
}

// Takes the lock of file 2 for the rest of the run and reads its records into inhalt. A
// file that is not open (the head said why, or the account is unknown) has no records.
// False, said once naming the file, when the file cannot be locked or read: nothing of it
// is printed then (a statement with lines missing would sum wrongly).
bool kontoauszug_einlesen(QByteArray& inhalt) {
    inhalt.clear();
    Satzdatei& d = buecherdatei(2);
    if (!d.offen()) return true;
    Kontenblattergebnis e;
    try {
        d.sperren_warten();
        kontenblatt_saetze_durchlaufen(
            d, [&inhalt](const Kontenblattzeile& z) { inhalt.append(z.daten, KONTENBLATTSATZ_LAENGE); });
        return true;
    } catch (const Laufzeitfehler& f) {
        e.ok = false;
        e.datei = d.pfad();
        e.fehlernummer = f.nummer;
    }
    inhalt.clear();
    warten_beenden();
    meldung_zeigen(e.meldung() + QStringLiteral("\rEs wird keine Buchung gedruckt."), MB_KRITISCH,
                   QStringLiteral("Kontoauszug"));
    return false;
}

int64_t kontoauszug_satzanzahl(const QByteArray& inhalt) { return inhalt.size() / KONTENBLATTSATZ_LAENGE; }

void kontoauszug_satz_lesen(const QByteArray& inhalt, int64_t nr, KontenblattSatz& satz) {
    satz.lesen(Satz(inhalt.mid((nr - 1) * KONTENBLATTSATZ_LAENGE, KONTENBLATTSATZ_LAENGE)));
}

// One booking line and its follow-up lines.
void buchungszeile_drucken(int16_t ziel, const KontenblattSatz& b) {
    listenzeile_drucken(ziel, {{auszugspalte(BELEG), b.Beleg},
                               {auszugspalte(DATUM), b.Datum},
                               {auszugspalte(GEGEN), b.Gegenkonto},
                               {auszugspalte(SOLL), listenbetrag(b.Sollbetrag), true},
                               {auszugspalte(HABEN), listenbetrag(b.Habenbetrag), true},
                               {auszugspalte(TEXT), b.Text1}});
    folgezeilen_drucken(ziel, auszugspalte(TEXT), {b.Text2, b.Text3});
}

// A closing line: the word at the text column and up to two amounts on its line.
void schlusszeile_drucken(int16_t ziel, const QString& wort, const QString& soll, const QString& haben) {
    const double y = zeile_y_cm(ziel);
    druck_text_ausgeben(ziel, auszugspalte(TEXT), y, wort);
    if (!soll.isNull()) rechtsbuendig_drucken(ziel, auszugspalte(SOLL), y, soll);
    if (!haben.isNull()) rechtsbuendig_drucken(ziel, auszugspalte(HABEN), y, haben);
}

// Two rules: one at the current y and one 80 twips lower.
void doppellinie_ziehen(int16_t ziel, bool ueber_die_seite) {
    const double y = druck_y_lesen(ziel);
    const double links = ueber_die_seite ? 0 : DruckLayout.Rand_links * 567;
    const double rechts =
        ueber_die_seite ? Druckzustand.Seitenbreite : Druckzustand.Seitenbreite - DruckLayout.Rand_rechts * 567;
    druck_linie_ziehen(ziel, links, y, rechts, y, 0);
    druck_linie_ziehen(ziel, links, y + 80, rechts, y + 80, 0);
}

void auszug_abschliessen(int16_t ziel) {
    druck_position_setzen(ziel, 0, druck_y_lesen(ziel) + 10);
    druck_leerzeile_ausgeben(ziel);
    buecherdatei_schliessen(2);
}

// A stock amount: above zero in the Soll column, else in the Haben column with its sign.
void bestand_drucken(int16_t ziel, const QString& wort, Geld bestand) {
    if (bestand > Geld())
        schlusszeile_drucken(ziel, wort, listenbetrag(bestand), QString());
    else
        schlusszeile_drucken(ziel, wort, QString(), listenbetrag(bestand));
}

// The number in a part of a date, 0 when there is none.
int datumszahl(const QString& teil) { return static_cast<int>(zahl_lesen(teil)); }
}  // namespace

namespace {
// The page head down to the account's names; the file of the account opened as file 2.
// False for an account that is not in the chart: its page has no table.
bool kontoauszug_seitenkopf_drucken(int16_t ziel, const QString& konto, int16_t modus) {
    DruckLayoutSatz& l = DruckLayout;
    try {
        listenseite_einrichten(ziel, l.FO_KA_KOPF, 2, l.FO_KA_BELEG_OBEN);
        listenschrift_setzen(ziel, l.FO_KA_KOPF1);
        if (modus == KONTOAUSZUG_MONATSBLATT) {
            listentitel_drucken(ziel, l.FO_KA_BELEG_OBEN, QStringLiteral("M"),
                                listentitel(QStringLiteral("Monatsabschluß ") + konto));
            randlinie_ziehen(ziel, true);
            kontoauszug_datei_oeffnen(konto);
        } else {
            QString nummer = konto;
            if (!konto_pruefen(nummer)) return false;
            const KontoSatz& k =
                Kontentabelle[static_cast<size_t>(Kontoposition.Klasse)][static_cast<size_t>(Kontoposition.Slot)];
            listentitel_drucken(ziel, l.FO_KA_BELEG_OBEN, QStringLiteral("K"),
                                listentitel(QStringLiteral("Kontoauszug")));
            druck_leerzeile_ausgeben(ziel);
            randlinie_ziehen(ziel, true);
            listenschrift_setzen(ziel, l.FO_KA_KOPF2, -1);
            const double y = zeile_y_cm(ziel);
            druck_text_ausgeben(ziel, l.FO_KA_BELEG, y, rechts_trimmen(k.Nummer));
            druck_text_ausgeben(ziel, l.FO_KA_DATUM, y, rechts_trimmen(k.Kurzzeichen));
            listenschrift_setzen(ziel, l.FO_KA_KOPF2);
            for (const QString& name : {k.Namen1, k.Namen2, k.Namen3})
                druck_text_ausgeben(ziel, l.FO_KA_DATUM, zeile_y_cm(ziel), rechts_trimmen(name));
            druck_leerzeile_ausgeben(ziel);
            randlinie_ziehen(ziel, true);
            kontoauszug_datei_oeffnen(nummer);
        }
    } catch (const Laufzeitfehler& f) {
        fehler_setzen(f.nummer, f.text);
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !") + QLatin1Char('\r') + aktueller_fehler().text, 0,
                        QStringLiteral("Fehler !") + zahl_text(f.nummer));
    }
    return true;
}

// The row of the column heads and the table top under it.
void kontoauszug_spaltenkopf_drucken(int16_t ziel) {
    DruckLayoutSatz& l = DruckLayout;
    listenschrift_setzen(ziel, l.FO_KA_TAB);
    const auto kopf = [ziel](double spalte, const char* text) {
        const QString t = QString::fromUtf8(text);
        return Tabellenspalte{rechtsbuendig_cm(ziel, spalte, t), t};
    };
    druck_tabellenzeile_ausgeben(ziel, zeile_y_cm(ziel),
                                 {{auszugspalte(BELEG), QStringLiteral("Beleg")},
                                  {auszugspalte(DATUM), QStringLiteral("Datum")},
                                  {auszugspalte(GEGEN), QStringLiteral("Geg.K")},
                                  kopf(auszugspalte(SOLL), "Soll"),
                                  kopf(auszugspalte(HABEN), "Haben"),
                                  {auszugspalte(TEXT), QStringLiteral("Text")}});
    druck_position_setzen(ziel, 0, Druckzustand.Block_y * 567);
    if (ziel == ZIEL_BILDSCHIRM && druckbeobachter().vorschau_neu_zeichnen) druckbeobachter().vorschau_neu_zeichnen();
    kontoauszug_tabellenkopf = druck_y_lesen(ziel);
}
}  // namespace

void kontoauszug_kopf_drucken(int16_t ziel, const QString& konto, int16_t modus) {
    if (kontoauszug_seitenkopf_drucken(ziel, konto, modus)) kontoauszug_spaltenkopf_drucken(ziel);
}

void kontoauszug_linien_drucken(int16_t ziel, double y) {
    spaltenlinien_ziehen(ziel, kontoauszug_tabellenkopf, y,
                         {auszugspalte(DATUM), auszugspalte(GEGEN), auszugspalte(SOLL), auszugspalte(HABEN)});
}

void kontoauszug_drucken(int16_t ziel, const QString& konto, int16_t modus, int monat) {
    const DruckLayoutSatz& l = DruckLayout;
    buecherdatei_schliessen(2);
    listenlauf_beginnen(ziel);
    auszugspalte.zuruecksetzen();
    const bool tabelle = kontoauszug_seitenkopf_drucken(ziel, konto, modus);

    Geld soll, haben;  // in whole cents
    QByteArray inhalt;
    if (!kontoauszug_einlesen(inhalt)) {
        if (tabelle) kontoauszug_spaltenkopf_drucken(ziel);
        buecherdatei_schliessen(2);
        listenlauf_beenden(ziel);
        return;
    }
    {
        // Every amount the statement will print, its sums and its balance, for its columns.
        Auszugtexte t;
        KontenblattSatz b;
        for (int64_t nr = 1; nr <= kontoauszug_satzanzahl(inhalt); ++nr) {
            kontoauszug_satz_lesen(inhalt, nr, b);
            if (monat != 0 && datumszahl(b.Datum.right(2)) != monat) continue;
            soll += Geld::aus_wert(b.Sollbetrag);
            haben += Geld::aus_wert(b.Habenbetrag);
            t.zeile(listenbetrag(b.Sollbetrag), listenbetrag(b.Habenbetrag));
        }
        t.zeile(listenbetrag(soll, true), listenbetrag(haben, true));
        t.zeile(haben > soll ? listenbetrag(haben - soll) : QString(),
                soll > haben ? listenbetrag(soll - haben) : QString());
        kontoauszug_einpassen(ziel, t);
        soll = haben = Geld();
    }
    if (tabelle) kontoauszug_spaltenkopf_drucken(ziel);
    warten_beginnen();
    wartefenster_dateien_zeigen(QStringLiteral("?"), QString());
    const int64_t anzahl = kontoauszug_satzanzahl(inhalt);
    KontenblattSatz b;
    for (int64_t nr = 1; nr <= anzahl; ++nr) {
        if (seitenumbruch_faellig(ziel, l.FO_KA_UNTEN)) {
            const double y = druck_y_lesen(ziel);
            kontoauszug_linien_drucken(ziel, y);
            druck_hilfslinie_ziehen(ziel, l.Rand_links * 567, kontoauszug_tabellenkopf,
                                    Druckzustand.Seitenbreite - l.Rand_rechts * 567, y, 1);
            druck_seite_neu(ziel, 0);
            kontoauszug_kopf_drucken(ziel, konto, modus);
            warten_beginnen();
        }
        kontoauszug_satz_lesen(inhalt, nr, b);
        wartefenster_dateien_zeigen(zahl_text(static_cast<double>(nr)) + QLatin1Char('/') +
                                        zahl_text(Druckzustand.Seitenzaehler + 1) + QStringLiteral(". ") +
                                        trimmen(b.Beleg) + QLatin1Char('/') + trimmen(b.Datum),
                                    trimmen(b.Text1));
        if (monat != 0 && datumszahl(b.Datum.right(2)) != monat) continue;
        soll += Geld::aus_wert(b.Sollbetrag);
        haben += Geld::aus_wert(b.Habenbetrag);
        buchungszeile_drucken(ziel, b);
    }

    randlinie_ziehen(ziel, false);
    schlusszeile_drucken(ziel, QStringLiteral("Summen"), listenbetrag(soll, true), listenbetrag(haben, true));
    if (soll > haben)
        schlusszeile_drucken(ziel, QStringLiteral("Saldo"), QString(), listenbetrag(soll - haben));
    else if (haben > soll)
        schlusszeile_drucken(ziel, QStringLiteral("Saldo"), listenbetrag(haben - soll), QString());
    else
        schlusszeile_drucken(ziel, QStringLiteral("Saldo"), QString(), QString());
    doppellinie_ziehen(ziel, false);
    auszug_abschliessen(ziel);
    druck_fusszeile_ausgeben(ziel, l.Rand_links);
    druck_beenden(ziel);
    warten_beenden();
    druck_status_zuruecksetzen();
    auszugspalte.zuruecksetzen();
}

void kontoauszug_jahr_drucken(int16_t ziel, const QString& jahr, const QString& konto, int16_t modus, int monat) {
    kontoauszug_druckjahr = trimmen(jahr);
    // Cleared however the print ends, so a later print of the open year reads its own file.
    struct Jahrende {
        ~Jahrende() { kontoauszug_druckjahr.clear(); }
    } jahrende;
    kontoauszug_drucken(ziel, konto, modus, monat);
}

void kassenbuch_drucken(int16_t ziel, int tag, int monat, const QString& konto) {
    const DruckLayoutSatz& l = DruckLayout;
    buecherdatei_schliessen(2);
    listenlauf_beginnen(ziel);
    auszugspalte.zuruecksetzen();
    const bool tabelle = kontoauszug_seitenkopf_drucken(ziel, konto, KONTOAUSZUG_KONTO);

    const QDate heute = QDate::currentDate();
    if (tag < 1 || tag > 31) tag = heute.day();
    if (monat < 1 || monat > 12) monat = heute.month();
    const int tagesschluessel = tag + 31 * monat;
    QByteArray inhalt;
    if (!kontoauszug_einlesen(inhalt)) {
        if (tabelle) kontoauszug_spaltenkopf_drucken(ziel);
        buecherdatei_schliessen(2);
        listenlauf_beenden(ziel);
        return;
    }
    {
        // Every amount the cash book will print, its sums, balance and stocks, for its columns.
        Auszugtexte t;
        KontenblattSatz b;
        Geld anfang, s, h;
        for (int64_t nr = 1; nr <= kontoauszug_satzanzahl(inhalt); ++nr) {
            kontoauszug_satz_lesen(inhalt, nr, b);
            const int t_ = datumszahl(b.Datum.mid(0, 2));
            const int m_ = datumszahl(b.Datum.mid(3, 2));
            if (t_ == tag && m_ == monat) {
                s += Geld::aus_wert(b.Sollbetrag);
                h += Geld::aus_wert(b.Habenbetrag);
                t.zeile(listenbetrag(b.Sollbetrag), listenbetrag(b.Habenbetrag));
            } else if (t_ + 31 * m_ < tagesschluessel) {
                anfang += Geld::aus_wert(b.Sollbetrag) - Geld::aus_wert(b.Habenbetrag);
            }
        }
        const Geld ende = anfang + s - h;
        t.zeile(listenbetrag(s, true), listenbetrag(h, true));
        t.zeile(s > h ? listenbetrag(s - h) : QString(), h > s ? listenbetrag(h - s) : QString());
        for (const Geld bestand : {anfang, ende})
            t.zeile(bestand > Geld() ? listenbetrag(bestand) : QString(),
                    bestand > Geld() ? QString() : listenbetrag(bestand));
        kontoauszug_einpassen(ziel, t);
    }
    if (tabelle) kontoauszug_spaltenkopf_drucken(ziel);

    // The opening stock is the balance of every booking dated before the day, wherever it
    // stands in the file; a date without numbers counts as before any day.
    Geld anfangsbestand, tag_soll, tag_haben;  // in whole cents
    const int64_t anzahl = kontoauszug_satzanzahl(inhalt);
    KontenblattSatz b;
    for (int64_t nr = 1; nr <= anzahl; ++nr) {
        if (seitenumbruch_faellig(ziel, l.Rand_unten)) {
            const double y = druck_y_lesen(ziel);
            kontoauszug_linien_drucken(ziel, y);
            druck_hilfslinie_ziehen(ziel, 0, 0, Druckzustand.Seitenbreite, y, 1);
            druck_seite_neu(ziel, 0);
            kontoauszug_kopf_drucken(ziel, konto, KONTOAUSZUG_KONTO);
        }
        kontoauszug_satz_lesen(inhalt, nr, b);
        const int t = datumszahl(b.Datum.mid(0, 2));
        const int m = datumszahl(b.Datum.mid(3, 2));
        if (t == tag && m == monat) {
            tag_soll += Geld::aus_wert(b.Sollbetrag);
            tag_haben += Geld::aus_wert(b.Habenbetrag);
            buchungszeile_drucken(ziel, b);
        } else if (t + 31 * m < tagesschluessel) {
            anfangsbestand += Geld::aus_wert(b.Sollbetrag) - Geld::aus_wert(b.Habenbetrag);
        }
    }
    const Geld endbestand = anfangsbestand + tag_soll - tag_haben;

    const double y = druck_y_lesen(ziel);
    querlinie_ziehen(ziel, false);
    kontoauszug_linien_drucken(ziel, y);
    druck_linie_ziehen(ziel, 0, y, Druckzustand.Seitenbreite, y, 0);
    schlusszeile_drucken(ziel, QStringLiteral("Summe"), listenbetrag(tag_soll, true), listenbetrag(tag_haben, true));
    if (tag_soll > tag_haben)
        schlusszeile_drucken(ziel, QStringLiteral("Saldo"), listenbetrag(tag_soll - tag_haben), QString());
    else if (tag_haben > tag_soll)
        schlusszeile_drucken(ziel, QStringLiteral("Saldo"), QString(), listenbetrag(tag_haben - tag_soll));
    else
        schlusszeile_drucken(ziel, QStringLiteral("Saldo"), QString(), QString());
    doppellinie_ziehen(ziel, true);
    druck_leerzeile_ausgeben(ziel);
    bestand_drucken(ziel, QStringLiteral("Kassenanfangsbestand"), anfangsbestand);
    bestand_drucken(ziel, QStringLiteral("Kassenendbestand"), endbestand);
    querlinie_ziehen(ziel, true);
    auszug_abschliessen(ziel);
    listenlauf_beenden(ziel);
    auszugspalte.zuruecksetzen();
}
