/*
 * Turns the text typed for a depreciated asset into a stored record and posts a depreciation
 * amount from one account to another. Entry has two steps: one function names the first empty
 * field, the other parses the text and fills the record. Posting is separate and takes its own
 * texts: it checks both accounts and the date, compares the balance of the credit account with the
 * amount, asks for confirmation, then fills the journal record and books it. The account check
 * leaves its result in the global Kontoposition, so the order of the calls matters there.
 */
#include "planning/abschreibung.h"

#include "accounts/kontoinfo.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/startwerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "platform/codepage.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QString AFA_BUCHENTITEL = QStringLiteral("AFA-Buchen");

// A booking date "dd.mm" that the open year has.
bool afa_buchungsdatum_pruefen(const QString& datum) {
    // An empty text means the date is accepted; otherwise the text is itself the message shown.
    const QString fehler = buchungsdatum_fehler(datum, true);
    if (fehler.isEmpty()) return true;
    meldung_zeigen(fehler, MB_KRITISCH, AFA_BUCHENTITEL);
    return false;
}

}  // namespace

// The order of the table decides which field is reported when several are empty.
// Abschreibungskonto is not in it, so that account may stay empty. Only an empty text counts as a
// gap: a blank passes.
std::optional<AfaFeld> afa_eingabe_luecke(const AfaEingabe& e) {
    const std::pair<const QString*, AfaFeld> felder[] = {{&e.Objekt, AfaFeld::Objekt},
                                                         {&e.Datum, AfaFeld::Datum},
                                                         {&e.Wert, AfaFeld::Wert},
                                                         {&e.Laufzeit, AfaFeld::Laufzeit},
                                                         {&e.SatzProzent, AfaFeld::SatzProzent},
                                                         {&e.SatzDM, AfaFeld::SatzDM},
                                                         {&e.Anlagenkonto, AfaFeld::Anlagenkonto}};
    for (const auto& [text, feld] : felder)
        if (text->isEmpty()) return feld;
    return std::nullopt;
}

bool afa_eingabe_lesen(const AfaEingabe& e, AfaSatz& s) {
    // Rounded before the range check: 0.5 becomes 1 and passes, 0.4 becomes 0 and is refused. The
    // check also bounds the value before it is narrowed to int16_t below.
    const double jahre = std::round(zahl_lesen(e.Laufzeit));
    if (jahre < 1 || jahre > AFA_LAUFZEIT_MAX) {
        meldung_zeigen(QStringLiteral("Die Laufzeit muss zwischen 1 und ") + QString::number(AFA_LAUFZEIT_MAX) +
                           QStringLiteral(" Jahren liegen !"),
                       MB_KRITISCH, QStringLiteral("AFA-Eingabe"));
        return false;
    }
    const QDate tag = datum_lesen(e.Datum);
    if (!tag.isValid()) {
        meldung_zeigen(QStringLiteral("Das Anschaffungsdatum ist kein gültiges Datum !"), MB_KRITISCH,
                       QStringLiteral("AFA-Eingabe"));
        return false;
    }
    // Reached only after both checks, so a refused entry leaves the caller's record as it was.
    s = AfaSatz{};
    s.Objekt = text_fest(e.Objekt, 40);
    s.Anschaffungstag = double(tagnummer(tag));
    s.Anlagenkonto = text_fest(e.Anlagenkonto, 5);
    s.Abschreibungskonto = text_fest(e.Abschreibungskonto, 5);
    s.Anschaffungswert = zahl_lesen(e.Wert);
    s.Laufzeit = int16_t(jahre);
    s.SatzProzent = zahl_lesen(e.SatzProzent);
    s.SatzDM = zahl_lesen(e.SatzDM);
    // Any method other than 1 is stored as 0, and a set half-year rule as -1.
    s.Methode = e.Methode == 1 ? 1 : 0;
    s.Halbjahresregel = e.Halbjahresregel ? -1 : 0;
    return true;
}

AfaBuchungsausgang afa_buchen(const AfaBuchungsdaten& d, QObject* form) {
    // The one refusal without a message.
    if (Jahresstatus == -1) return AfaBuchungsausgang::Abgewiesen;
    const QString betrag = betrag_formatieren(zahl_lesen(d.Betrag), 1, 0, 0, 2);
    QString soll = d.Sollkonto.left(5);
    if (!konto_pruefen(soll)) {
        meldung_zeigen(QStringLiteral("Soll-Konto existiert nicht !"), MB_INFORMATION, AFA_BUCHENTITEL);
        return AfaBuchungsausgang::Abgewiesen;
    }
    // Copied at once, because the check of the credit account below puts its own position into the
    // same global.
    const KontopositionSatz soll_platz = Kontoposition;
    QString haben = d.Habenkonto.left(5);
    if (!konto_pruefen(haben)) {
        meldung_zeigen(QStringLiteral("Haben-Konto existiert nicht !"), MB_INFORMATION, AFA_BUCHENTITEL);
        return AfaBuchungsausgang::Abgewiesen;
    }
    const KontopositionSatz haben_platz = Kontoposition;
    if (!afa_buchungsdatum_pruefen(d.Datum)) return AfaBuchungsausgang::Abgewiesen;
    // Read back from the formatted text, so that the balance check and the posting use the amount
    // the user sees in the questions.
    const double wert = zahl_lesen(betrag);
    double summe_soll = 0, summe_haben = 0;
    kontostand_lesen(haben_platz.Klasse, haben_platz.Slot, summe_soll, summe_haben);
    // Debit less credit of the credit account: with 1000 and 800 the balance is 200, so an amount
    // of 250 asks first, while 200 goes through without this question.
    const double saldo = summe_soll - summe_haben;
    if (saldo < wert) {
        const QString frage =
            QStringLiteral(
                "Achtung, auf diesem Konto ist der Saldo geringer, als der AFA-Betrag. Wollen Sie trotzdem "
                "buchen ?\rSaldo: ") +
            betrag_formatieren(saldo, 1, -1, -1, 2) + QStringLiteral("/ AFA-Betrag") + betrag;
        if (meldung_zeigen(frage, MB_JANEIN + MB_FRAGE, QStringLiteral("geringer Saldo")) != ANTWORT_JA) {
            meldung_zeigen(QStringLiteral("Es erfolgte keine Buchung !"));
            return AfaBuchungsausgang::Abgewiesen;
        }
    }
    const QString sollkonto = d.Sollkonto, habenkonto = d.Habenkonto;
    const QString bestaetigung = QStringLiteral("Wollen Sie wirklich diese Buchung durchführen ?\r\r") + d.Beleg +
                                 QString(8, QLatin1Char(' ')) + d.Datum + QLatin1Char('\r') + sollkonto +
                                 QStringLiteral(" / ") + habenkonto + QString(13, QLatin1Char(' ')) + betrag +
                                 QStringLiteral("\rAbschreibung ") + d.Objekt;
    if (meldung_zeigen(bestaetigung, MB_JANEIN + MB_FRAGE, QStringLiteral("AFA")) != ANTWORT_JA)
        return AfaBuchungsausgang::Abgewiesen;
    const QString text1 = QStringLiteral("Abschreibung ") + d.Objekt;
    const QString text2 = sollkonto + QStringLiteral(" / ") + habenkonto;
    // Refuses zero and negative amounts; written as a negation, it also catches a value that is
    // not a number.
    if (!(wert > 0)) {
        meldung_zeigen(QStringLiteral("Es ist leider keine Buchung erfolgt !"), MB_KRITISCH,
                       QStringLiteral("AFA-Fehler"));
        return AfaBuchungsausgang::Abgewiesen;
    }
    // Slot 0 carries the debit account and slot 4 the credit account, both with the full amount;
    // the other slots stay empty and zero.
    std::array<QString, 8> splittkonten;
    std::array<double, 8> splittbetraege{};
    splittkonten[0] = soll;
    splittkonten[4] = haben;
    splittbetraege[0] = splittbetraege[4] = wert;
    journalsatz_fuellen(0, 0, d.Beleg, d.Datum, soll, haben, betrag, text1, text2, QString(), 0, 0, 0, 0, 0, 0, 0,
                        splittkonten, splittbetraege);
    // The journal record must be filled before this call, which is given only positions and the
    // amount, not the texts. A failure here is returned as Fehlgeschlagen, apart from the refusals
    // above, which all end before anything is booked.
    if (!buchung_verbuchen(Buchungsart[0].Code, -1, form, 0, soll_platz.Klasse, soll_platz.Slot, haben_platz.Klasse,
                           haben_platz.Slot, wert))
        return AfaBuchungsausgang::Fehlgeschlagen;
    meldung_zeigen(QStringLiteral("Buchung ist erfolgt !"), MB_INFORMATION, QStringLiteral("AFA-Buchung"));
    return AfaBuchungsausgang::Gebucht;
}
