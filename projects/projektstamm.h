#pragma once
// What the project master data window stores, lists, searches, deletes and hands over:
// the logic under Form201, which only collects the inputs and shows the outcome.
#include "platform/datenbank.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// One entry of the project list: the row's nr and the text shown.
struct Projekteintrag {
    int64_t nr = 0;
    QString text;
};
// Every project as "nummer-kurztext" (both trimmed), in table order.
std::vector<Projekteintrag> projektliste_lesen(const Datenbank& db);
// The projects whose field (nummer, kurztext or langtext; any other name finds nothing)
// holds the term anywhere, every character of it taken literally and letters without
// regard to case; each as nummer and kurztext run together.
std::vector<Projekteintrag> projekte_suchen_lesen(const Datenbank& db, const QString& feld, const QString& begriff);

// The cost and service rows booked on a project number.
struct Projektzeilenzahl {
    int64_t kosten = 0;
    int64_t leistungen = 0;
};
Projektzeilenzahl projektzeilen_zaehlen(const Datenbank& db, const QString& nummer);
// The question before a project is deleted, naming the rows that go with it.
QString projekt_loeschfrage(const Projektzeilenzahl& zahl);
// Deletes the project row as the window showed it (gezeigt) with every cost and service row of
// its number, all in one transaction: a failure or a kill leaves all of them. A project another
// program changed or deleted since it was shown is refused (3197, 3167), an empty gezeigt too
// (3021). Errors reach the caller.
void projekt_mit_zeilen_loeschen(Datenbank& db, const Zeilenbild& gezeigt);

// The amounts of a shown row: the stored texts of VOR_material .. VOR_lohn and
// KO_material .. KO_lohn and the texts the window shows for them.
struct Projektbetraege {
    std::array<QString, 10> gespeichert;
    std::array<QString, 10> angezeigt;
};
inline const std::array<const char*, 10> PROJEKTBETRAGSFELDER = {
    "VOR_material", "VOR_lager", "VOR_fremd", "VOR_maschinen", "VOR_lohn",
    "KO_material",  "KO_lager",  "KO_fremd",  "KO_maschinen",  "KO_lohn"};
// The decimals an amount box of the projects takes.
inline constexpr int PROJEKTBETRAG_STELLEN = 4;
// An amount text as the window shows it, in the plain form its box takes again: with a point,
// every decimal up to PROJEKTBETRAG_STELLEN and at least two ("12.50", "0.0001",
// "999999999.9999"), zero empty; while the Euro display is on, converted by EURO_FAKTOR to
// two decimals.
QString projektbetrag_anzeigen(const QString& gespeichert);
Projektbetraege projektbetraege_lesen(const Recordset& r);
// The stored-currency value of an amount field: the stored value while the field still
// shows what it showed, otherwise the input, converted back (÷ EURO_FAKTOR, rounded to
// cents) while the Euro display is on.
double projektbetrag_wert(const QString& eingabe, const QString& angezeigt, const QString& gespeichert);
// The text stored for an amount field: the stored text while the field still shows what it
// showed; otherwise the input as typed, or while the Euro display is on its value converted
// back; cut to 15 characters, an empty input stored as one blank.
QString projektbetrag_speichern(const QString& eingabe, const QString& angezeigt, const QString& gespeichert);

// The inputs of the window as they stand.
struct Projekteingaben {
    std::array<QString, 13> text1;  // Text1(0) .. Text1(12)
    QString langtext;               // Text2
    bool abgerechnet = false;       // Check3D1
    QString kunde;                  // the customer address key
    QString objekt;                 // the object address key
};

// Stores the inputs as a new row (neu) or over the recordset's current one; betraege: what
// the shown row held and showed (nullptr for a new entry over empty fields); jetzt: the day
// number with the time of day for datum; gezeigt: the row as the window showed it (an edit is
// refused when another program changed or deleted it since, see Recordset::bearbeiten).
Zeilenergebnis projekt_schreiben(Recordset& r, bool neu, const Projekteingaben& e, const Projektbetraege* betraege,
                                 double jetzt, const Zeilenbild* gezeigt = nullptr);
// The same, unless another row than ausser_nr (-1: any row) carries the project number
// (compared as the database compares text: without regard to case and trailing blanks),
// looked up in the store's own transaction, so that a number another program stores at the
// same moment is seen: nullopt when the number is taken (nothing stored).
std::optional<Zeilenergebnis> projekt_mit_freier_nummer_schreiben(Recordset& r, bool neu, const Projekteingaben& e,
                                                                  const Projektbetraege* betraege, double jetzt,
                                                                  int64_t ausser_nr,
                                                                  const Zeilenbild* gezeigt = nullptr);
// The current date and time as a day number with its fraction.
double projekt_jetzt();

// The hand-over of a project: the section Projekte_Zwischenspeicher of ZELVO.INI and the
// long text in langtext.txt, both in the suite's per-user folder, for their owner alone;
// amounts in the stored currency. False, with the reason in fehler, when anything could
// not be written.
bool projektuebergabe_schreiben(const Projekteingaben& e, const Projektbetraege* betraege, const QString& datum,
                                QString* fehler);
// The keys of the section in the order they are written.
const QStringList& projektuebergabe_schluessel();
