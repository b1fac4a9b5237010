#include "foundation/windows/fremdaenderung.h"

#include "platform/datenbank_typen.h"
#include "platform/meldung.h"

namespace grundlage {

bool fremde_aenderung_melden(int nummer, const QString& text, const std::function<void()>& gespeichertes_zeigen) {
    if (nummer == DB_SATZ_GELOESCHT) {
        meldung_zeigen(text, MB_AUSRUF, QStringLiteral("Datensatz gelöscht"));
        return true;
    }
    if (nummer != DB_VON_ANDEREM_GEAENDERT) return false;
    const QString frage = text + QStringLiteral(
                                     "\r\rDen gespeicherten Datensatz anzeigen? Was hier eingegeben "
                                     "ist, wird dann verworfen.");
    if (meldung_zeigen(frage, MB_JANEIN | MB_AUSRUF | MB_ZWEITER_STANDARD, QStringLiteral("Datensatz geändert")) ==
            ANTWORT_JA &&
        gespeichertes_zeigen)
        gespeichertes_zeigen();
    return true;
}

}  // namespace grundlage
