/*
 * Reports a run-time error number in a critical message box. A small table supplies the German
 * text and the button code, and a number it lacks is shown with the text of fehlertext. Number 70
 * has its own branch with a longer text, and only that branch writes the shared Antwort. An
 * exception raised while reporting ends here and does not reach the caller.
 */
#include "foundation/laufzeitfehlerbericht.h"

#include "foundation/globale.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

namespace {
struct BekannterFehler {
    int nummer;
    const char* text;
    // Added to MB_KRITISCH when the box is shown, so it holds the button part of the box code
    // alone.
    int knoepfe;
};

// UTF-8 texts of the errors the programs name themselves.
const BekannterFehler bekannte_fehler[] = {
    {6, "Überlauf !", 0},
    {7, "Nicht genügend Speicherkapazität !", 0},
    {11, "Division durch Null !", 0},
    {14, "Speicher für Zeichenfolge nicht ausreichend !", 0},
    {17, "Programmausführung nicht fortführbar !", 0},
    {28, "Nicht genügend Stackspeicher !", 0},
    {48, "Fehler beim Laden einer DLL !", 0},
    {51, "Interner Fehler !", 0},
    {52, "Falscher Dateiname oder falsche Dateinummer !", 0},
    {53, "Datei nicht gefunden !", 0},
    {61, "Diskette/Festplatte voll !", 5},
    {64, "Falscher Dateiname !", 0},
    {67, "Zu viele geöffnete Dateien !", 0},
    {68, "Gerät nicht verfügbar !", 0},
    {71, "Diskette/Festplatte nicht bereit !", 5},
    {150, "falsches Codewort !", 0},
    {482, "Druckerfehler !", 5},
};

QString netzwerktext() {
    return QStringLiteral("Sie müssen SHARE.EXE vor dem Ausführen von ") + Programmname +
           QStringLiteral(" ausführen. Beenden Sie den ") + Programmname +
           QStringLiteral("und WINDOWs, führen Sie SHARE.EXE aus, und starten ") + QStringLiteral("WINDOWs und ") +
           Programmname + QStringLiteral(" erneut. Starten Sie SHARE.EXE ") +
           QStringLiteral("nicht in einer MS-DOS-Shell. Dadurch können andere ") +
           QStringLiteral("Programme u. U. bis zum nächsten Systemstart nicht ") +
           QStringLiteral("mehr ausgeführt werden ! ");
}
}  // namespace

QString laufzeitfehler_text(int nummer) {
    // 70 has no row in the table, so laufzeitfehler_knoepfe gives 0 for it.
    if (nummer == 70) return netzwerktext();
    for (const BekannterFehler& f : bekannte_fehler)
        if (f.nummer == nummer) return QString::fromUtf8(f.text);
    return {};
}

int laufzeitfehler_knoepfe(int nummer) {
    for (const BekannterFehler& f : bekannte_fehler)
        if (f.nummer == nummer) return f.knoepfe;
    return 0;
}

void laufzeitfehler_melden(QString& kontext, int& nummer) {
    try {
        if (nummer == 70) {
            Antwort = meldung_zeigen(netzwerktext() + QLatin1Char(':') + zahl_text(nummer), MB_KRITISCH,
                                     QStringLiteral("Netzwerk-Fähigkeit-Fehler !") + kontext);
            return;
        }
        // Numbers the table does not name are told with the runtime's own text.
        QString text = laufzeitfehler_text(nummer);
        // An empty text means the number is not listed; the buttons then fall back to 0 as well.
        if (text.isEmpty()) text = fehlertext(nummer);
        // For 61 the box code is 5 + MB_KRITISCH and the title ends in the number.
        meldung_zeigen(
            QStringLiteral("Ein Fehler ist aufgetreten ") + kontext + QStringLiteral(" :") + QLatin1Char('\r') + text,
            laufzeitfehler_knoepfe(nummer) + MB_KRITISCH, QStringLiteral("Fehler !") + zahl_text(nummer));
    } catch (...) {
    }
}

void laufzeitfehler_melden(const QString& kontext, int nummer) {
    QString k = kontext;
    // The named copies are modifiable, so the call picks the overload taking references instead of
    // calling itself.
    int n = nummer;
    laufzeitfehler_melden(k, n);
}
