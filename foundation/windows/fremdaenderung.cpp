/*
 * Tells the user that a record was changed or deleted by someone else while it was being edited. A
 * single save ends in one message, and after a foreign change the user may have the stored record
 * shown instead of the input; a batch of saves is summed up in one message.
 */
#include "foundation/windows/fremdaenderung.h"

#include "platform/datenbank.h"
#include "platform/datenbank_typen.h"
#include "platform/meldung.h"

#include <QStringList>

namespace grundlage {

// True means the user has been told; false means the number is neither of the two conflicts and
// nothing was shown, so the caller still has to report it.
bool fremde_aenderung_melden(int nummer, const QString& text, const std::function<void()>& gespeichertes_zeigen) {
    if (nummer == DB_SATZ_GELOESCHT) {
        meldung_zeigen(text, MB_AUSRUF, QStringLiteral("Datensatz gelöscht"));
        return true;
    }
    if (nummer != DB_VON_ANDEREM_GEAENDERT) return false;
    const QString frage = text + QStringLiteral(
                                     "\r\rDen gespeicherten Datensatz anzeigen? Was hier eingegeben "
                                     "ist, wird dann verworfen.");
    // An empty callback does not suppress the question, it only makes a yes do nothing.
    if (meldung_zeigen(frage, MB_JANEIN | MB_AUSRUF | MB_ZWEITER_STANDARD, QStringLiteral("Datensatz geändert")) ==
            ANTWORT_JA &&
        gespeichertes_zeigen)
        gespeichertes_zeigen();
    return true;
}

bool fremde_aenderung_melden(Eintragsausgang ausgang, const std::function<void()>& gespeichertes_zeigen) {
    // Every other outcome, voll included, becomes 0 and returns false without a message.
    const int nummer = ausgang == Eintragsausgang::fremd_geaendert   ? DB_VON_ANDEREM_GEAENDERT
                       : ausgang == Eintragsausgang::fremd_geloescht ? DB_SATZ_GELOESCHT
                                                                     : 0;
    return nummer != 0 && fremde_aenderung_melden(nummer, datenbank_fehlertext(nummer), gespeichertes_zeigen);
}

void abgelehnte_aenderungen_melden(const QList<Eintragsausgang>& ausgaenge, const QString& titel) {
    QStringList texte;
    // Equal texts are kept, so the count matches the rejected entries: fremd_geaendert twice and
    // voll once give "3 Änderungen".
    for (const Eintragsausgang a : ausgaenge) {
        if (a == Eintragsausgang::fremd_geaendert) texte << datenbank_fehlertext(DB_VON_ANDEREM_GEAENDERT);
        if (a == Eintragsausgang::fremd_geloescht) texte << datenbank_fehlertext(DB_SATZ_GELOESCHT);
        if (a == Eintragsausgang::voll) texte << QStringLiteral("Das Maximum ist erreicht !");
    }
    if (texte.isEmpty()) return;
    meldung_zeigen(QString::number(texte.size()) +
                       (texte.size() == 1 ? QStringLiteral(" Änderung wurde nicht gespeichert:\r")
                                          : QStringLiteral(" Änderungen wurden nicht gespeichert:\r")) +
                       texte.join(QLatin1Char('\r')),
                   MB_AUSRUF, titel);
}

}  // namespace grundlage
