/*
 * Shows a message through the installed display or, without one, prints it to standard error and
 * answers with the default button. The display lives in one function-local object, which
 * meldungsanzeige_setzen replaces and meldung_zeigen calls. The texts of failed database steps are
 * put together here too.
 */
#include "platform/meldung.h"

#include <cstdio>
#include <exception>

namespace {
Meldungsanzeige& anzeige() {
    static Meldungsanzeige a;
    return a;
}
}  // namespace

int standardantwort(int stil) {
    // The low three bits choose the row, bits 8 and 9 the column: 4 + 32 + 256 = 292 gives row 4,
    // column 1, so ANTWORT_NEIN.
    const int knoepfe = stil & 7;
    const int standard = (stil & 768) >> 8;  // 0, 1 or 2
    static const int antworten[6][3] = {{ANTWORT_OK, ANTWORT_OK, ANTWORT_OK},
                                        {ANTWORT_OK, ANTWORT_ABBRECHEN, ANTWORT_ABBRECHEN},
                                        {ANTWORT_ABBRUCH, ANTWORT_WIEDERHOLEN, ANTWORT_IGNORIEREN},
                                        {ANTWORT_JA, ANTWORT_NEIN, ANTWORT_ABBRECHEN},
                                        {ANTWORT_JA, ANTWORT_NEIN, ANTWORT_NEIN},
                                        {ANTWORT_WIEDERHOLEN, ANTWORT_ABBRECHEN, ANTWORT_ABBRECHEN}};
    if (knoepfe > 5) return ANTWORT_OK;
    return antworten[knoepfe][standard];
}

int meldung_zeigen(const QString& text, int stil, const QString& titel) {
    if (const std::exception_ptr behandelt = std::current_exception()) {
        // Rethrowing is the way to learn the type of the exception in hand; another type is
        // swallowed here and the box is shown as usual.
        try {
            std::rethrow_exception(behandelt);
        } catch (const Beantwortet&) {
            return standardantwort(stil);
        } catch (...) {
        }
    }
    if (anzeige()) return anzeige()(text, stil, titel);
    std::fprintf(stderr, "[%s] %s\n", titel.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    return standardantwort(stil);
}

void meldungsanzeige_setzen(Meldungsanzeige a) { anzeige() = std::move(a); }

QString fehlernr_text(const QString& kopf, int nummer, const QString& text, bool zusammen) {
    if (zusammen) return kopf + QStringLiteral("\r\nFehlernr :") + QString::number(nummer) + QLatin1Char(' ') + text;
    return kopf + QStringLiteral("\r\nFehlernr : ") + QString::number(nummer) + QLatin1Char(' ') + text;
}
