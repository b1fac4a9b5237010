#include "payments/steuersaetze.h"

#include "books/buchen.h"
#include "foundation/formate.h"
#include "foundation/mandantenkontext.h"
#include "foundation/steuerarten.h"
#include "foundation/textdateien.h"
#include "platform/laufzeit.h"

namespace {

constexpr int KONTOBREITE = 5;
constexpr int TEXTBREITE = 40;

}  // namespace

QString steuersatz_anzeigen(double satz) { return betrag_formatieren(satz, 1, 0, 0, 2); }

Steuersatzzeilen steuersaetze_vorlegen() {
    steuerarten_auffrischen();
    Steuersatzzeilen zeilen;
    for (int i = 0; i < STEUERSATZ_ZEILEN; ++i) {
        const SteuerartSatz& s = Steuerarten[static_cast<size_t>(i + 1)];
        zeilen[static_cast<size_t>(i)] = {rechts_trimmen(s.Konto), steuersatz_anzeigen(s.Satz), rechts_trimmen(s.Text1),
                                          s.MwSt};
    }
    return zeilen;
}

bool steuersatz_zeile_gefuellt(const SteuersatzZeile& zeile) {
    return !trimmen(zeile.Konto).isEmpty() || zahl_lesen(zeile.Satz) != 0 || !trimmen(zeile.Text).isEmpty() ||
           zeile.MwSt != 0;
}

bool steuerkonto_finden(const QString& text, QString& nummer) {
    QString konto = text_fest(text, KONTOBREITE);
    if (trimmen(konto).isEmpty() || !konto_pruefen(konto)) return false;
    nummer = konto;
    return true;
}

Steuersatzausgang steuersaetze_speichern(const Steuersatzzeilen& zeilen) {
    // Every row first: a mistyped account in any filled row keeps everything as it was.
    std::array<QString, STEUERSATZ_ZEILEN> konten;
    for (int i = 0; i < STEUERSATZ_ZEILEN; ++i) {
        const SteuersatzZeile& z = zeilen[static_cast<size_t>(i)];
        if (!steuerkonto_finden(z.Konto, konten[static_cast<size_t>(i)]) && steuersatz_zeile_gefuellt(z))
            return {Steuersatzergebnis::konto_fehlt, i};
    }
    // What another workstation stored since the rows were shown stays where the rows do not
    // say otherwise (the second and third text of each key).
    steuerarten_auffrischen();
    const auto vorher = Steuerarten;
    for (int i = 0; i < STEUERSATZ_ZEILEN; ++i) {
        const SteuersatzZeile& z = zeilen[static_cast<size_t>(i)];
        SteuerartSatz& s = Steuerarten[static_cast<size_t>(i + 1)];
        const QString& konto = konten[static_cast<size_t>(i)];
        const bool leer = konto.isEmpty();
        s.Konto = text_fest(konto, KONTOBREITE);
        s.Satz = leer ? 0 : zahl_lesen(z.Satz);
        s.Text1 = text_fest(leer ? QString() : z.Text, TEXTBREITE);
        s.MwSt = leer ? int16_t(0) : (z.MwSt ? int16_t(-1) : int16_t(0));
    }
    bool geschrieben = false;
    if (Mandantenkontext.Jahresordner.isEmpty())
        speicherfehler_zeigen(QStringLiteral("STEUERN.ART"), QStringLiteral("Es ist kein Buchungsjahr geöffnet."));
    else
        geschrieben = steuerarten_speichern();
    if (!geschrieben) {
        Steuerarten = vorher;
        return {Steuersatzergebnis::schreibfehler, -1};
    }
    return {};
}
