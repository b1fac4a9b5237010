/*
 * Converts between date values, clock times and their texts, builds appointment records from typed
 * fields and keeps the shared Terminliste without gaps. termin_satz checks the input and fills a
 * record; termin_einfuegestelle finds the place of a record by comparing due moments. The moments
 * of the listed appointments come from termin_faelligkeit, which reads the shown texts back, so
 * the order follows what the user sees. Deleting and searching work directly on Terminliste, whose
 * used slots start at 1.
 */
#include "books/termine.h"

#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/textdateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <cmath>

namespace {
constexpr int SEKUNDEN_JE_TAG = 24 * 60 * 60;

// The day and the seconds of a date value, the seconds rounded as the dates are shown.
void datumswert_zerlegen(double wert, int64_t& tag, int& sekunden) {
    // floor keeps the fraction positive for negative values too: -0.25 is day -1 with 64800
    // seconds. Rounding can reach a full day: 0.999999 gives 86400 seconds, carried over to day 1,
    // second 0. Without the carry QTime::addSecs would wrap to midnight of the old day.
    tag = int64_t(std::floor(wert));
    sekunden = int(std::llround((wert - double(tag)) * SEKUNDEN_JE_TAG));
    if (sekunden >= SEKUNDEN_JE_TAG) {
        ++tag;
        sekunden -= SEKUNDEN_JE_TAG;
    }
}
}  // namespace

void Terminlistensatz::leeren() {
    Anzahl = 0;
    Termin.fill(TerminSatz{});
}

QDateTime wanduhrzeit(const QDate& tag, const QTime& uhr) { return QDateTime(tag, uhr, Qt::UTC); }

double datumswert(const QDateTime& zeitpunkt) {
    return double(tagnummer(zeitpunkt.date())) + zeitpunkt.time().msecsSinceStartOfDay() / 1000.0 / SEKUNDEN_JE_TAG;
}

QDateTime zeitpunkt_aus_datumswert(double wert) {
    int64_t tag = 0;
    int sekunden = 0;
    datumswert_zerlegen(wert, tag, sekunden);
    return wanduhrzeit(datum_aus_tagnummer(tag), QTime(0, 0).addSecs(sekunden));
}

QString termin_datum_text(const TerminSatz& termin) {
    return zeitpunkt_aus_datumswert(std::floor(termin.Datum)).date().toString(QStringLiteral("dd.MM.yyyy"));
}

QString termin_zeit_text(const TerminSatz& termin) {
    const double anteil = termin.Uhrzeit - std::floor(termin.Uhrzeit);
    return zeitpunkt_aus_datumswert(anteil).time().toString(QStringLiteral("hh:mm"));
}

QDateTime termin_faelligkeit(const TerminSatz& termin) {
    return wanduhrzeit(datum_lesen(termin_datum_text(termin)), uhrzeit_lesen(termin_zeit_text(termin)));
}

QTime uhrzeit_lesen(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    const QRegularExpressionMatch m = form.match(trimmen(text));
    if (!m.hasMatch()) return {};
    // The pattern limits the digits, not their range; QTime does that, so 25:00 matches but comes
    // back invalid.
    return QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
}

std::optional<TerminSatz> termin_satz(const QString& datum, const QString& zeit, const QString& text1,
                                      const QString& text2, const std::array<int16_t, 4>& vorwarnung, int16_t art) {
    if (trimmen(datum).isEmpty() || trimmen(zeit).isEmpty()) return std::nullopt;
    const QDate tag = datum_lesen(datum);
    const QTime uhr = uhrzeit_lesen(zeit);
    if (!tag.isValid() || !uhr.isValid()) {
        // A date or time that is none would file the appointment at day 0.
        fehlerbox_zeigen(QStringLiteral("Fehler !"), 13, fehlertext(13));
        return std::nullopt;
    }
    TerminSatz neu;
    neu.Datum = double(tagnummer(tag));
    // 30.12.1899 is day 0, so just the fraction remains: 12:00 gives 0.5.
    neu.Uhrzeit = datumswert(wanduhrzeit(QDate(1899, 12, 30), uhr));
    neu.Textzeile1 = text_fest(text1, 40);
    neu.Textzeile2 = text_fest(text2, 40);
    neu.Vorwarnung = vorwarnung;
    const double moment = neu.Datum + neu.Uhrzeit;
    // For day 45000 at 12:00 the moments are 45000.49305, 44999.5, 44997.5 and 44993.5.
    for (int w = 0; w < 4; ++w) neu.Vorwarnzeit[size_t(w)] = moment - VORWARNUNG_ABSTAND[w];
    neu.Art = art >= TERMIN_NORMAL && art <= TERMIN_DAUERBUCHUNG ? art : int16_t(TERMIN_NORMAL);
    return neu;
}

// The list must already be in due order, as the search stops at the first later appointment. For
// 09:30 among 09:00, 09:30 and 10:00 of one day it returns 2, counted from 0, unlike the slots.
int termin_einfuegestelle(const QList<TerminSatz>& termine, const TerminSatz& neu) {
    const QDateTime zeitpunkt = zeitpunkt_aus_datumswert(neu.Datum + neu.Uhrzeit);
    int stelle = 0;
    while (stelle < termine.size() && !(termin_faelligkeit(termine[stelle]) > zeitpunkt)) ++stelle;
    return stelle;
}

void termin_loeschen(int slot) {
    Terminlistensatz& l = Terminliste;
    if (slot < 1 || slot > l.Anzahl) return;
    // Deleting slot 2 of 4 moves 3 to 2 and 4 to 3, then empties slot 4. This must happen before
    // the count falls, since Anzahl names the slot to empty.
    for (int j = slot; j < l.Anzahl; ++j) l.Termin[size_t(j)] = l.Termin[size_t(j + 1)];
    termin_leeren(l.Anzahl);
    --l.Anzahl;
}

void termin_leeren(int slot) {
    if (slot < 0 || slot > TERMINE_MAX) return;
    Terminliste.Termin[size_t(slot)] = TerminSatz{};
}

int termin_finden(const TerminSatz& termin) {
    for (int i = 1; i <= Terminliste.Anzahl; ++i)
        if (Terminliste.Termin[size_t(i)] == termin) return i;
    return 0;
}

QString standard_uhrzeit_text() {
    const double anteil = Standard_Uhrzeit - std::floor(Standard_Uhrzeit);
    // Rounded to the nearest minute; the remainder turns a value just before midnight, such as
    // 0.9999 with 1440 minutes, into 00:00.
    const int minuten = int(std::floor(anteil * 24 * 60 + 0.5)) % (24 * 60);
    return QTime(minuten / 60, minuten % 60).toString(QStringLiteral("hh:mm"));
}
