/*
 * Fills the shared table Dokumentarten with built-in defaults and answers small questions about a
 * kind by its index. dokumentarten_vorbelegen sets the ten kinds and the pattern switches;
 * muster_anwenden then copies the switches of a pattern into the kinds that use it.
 */
#include "calculation/documents/dokumentarten_vorgaben.h"

#include "foundation/globale.h"
#include "platform/laufzeit.h"

const std::array<QString, 4> Musternamen = {QStringLiteral("Muster 1-Standard"),
                                            QStringLiteral("Muster 2-Standard + Artikelnummer"),
                                            QStringLiteral("Muster 3-Kostenaufstellung"), QStringLiteral("Muster 4")};

void dokumentarten_vorbelegen() {
    struct Vorgabe {
        const char* name;
        int16_t menge, ep, gp, kalk;
        const char* kuerzel;
        int16_t kopien, muster;
    };
    // The row position is the kind's index, so rows must stay in the order of Dokumentartindex:
    // row 5 is the invoice, row 9 the credit note. -1 means on and 0 off; "BESTELLUNG" prints
    // quantity and unit price but no total.
    static const Vorgabe vorgaben[DOKUMENTARTEN_LETZTE + 1] = {
        {"ANGEBOT", -1, -1, -1, 0, "AN", 2, 0},
        {"ANFRAGE", -1, 0, 0, 0, "AF", 1, 0},
        {"BESTELLUNG", -1, -1, 0, 0, "BE", 2, 1},
        {"LEISTUNGSVERZEICHNIS", -1, 0, 0, 0, "LV", 2, 0},
        {"LIEFERSCHEIN", -1, 0, 0, 0, "LS", 2, 0},
        {"RECHNUNG", -1, -1, -1, 0, "RE", 3, 0},
        {"ZEITVORGABE", -1, 0, 0, 0, "ZV", 1, 0},
        {"KALKULATION", -1, -1, -1, -1, "KA", 1, 2},
        {"AUFTRAGSBESTÄTIGUNG", -1, -1, -1, 0, "AB", 2, 3},
        {"GUTSCHRIFT", -1, -1, -1, 0, "GU", 2, 0},
    };
    for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i) {
        const Vorgabe& v = vorgaben[i];
        DokumentartSatz& d = Dokumentarten[static_cast<size_t>(i)];
        // Read as UTF-8 because "AUFTRAGSBESTÄTIGUNG" holds an umlaut; the short codes are plain
        // ASCII.
        d.Name = QString::fromUtf8(v.name);
        d.Druckoption[EP_drucken] = v.ep;
        d.Druckoption[Menge_drucken] = v.menge;
        d.Druckoption[GP_drucken] = v.gp;
        d.Druckoption[Kalk_drucken] = v.kalk;
        d.Kurzzeichen = QString::fromLatin1(v.kuerzel);
        d.Kopien = v.kopien;
        d.Layouttyp = v.muster;
        d.Weitere = {-1, -1, -1};
        // Every kind keeps the client's folder the client context gave it: the documents of a
        // client lie with the client, never in the program folder that all clients share.
    }
    for (auto& muster : Formularschalter) muster = {-1, -1, -1};
}

void muster_anwenden() {
    // A kind whose pattern number lies outside Formularschalter keeps the switches it has.
    for (DokumentartSatz& d : Dokumentarten)
        if (d.Layouttyp >= 0 && d.Layouttyp < static_cast<int>(Formularschalter.size()))
            d.Weitere = Formularschalter[static_cast<size_t>(d.Layouttyp)];
}

QString dokumentart_kuerzel(int index) {
    if (index < 0 || index > DOKUMENTARTEN_LETZTE) return {};
    return trimmen(Dokumentarten[static_cast<size_t>(index)].Kurzzeichen);
}

bool dokumentart_mindert_forderung(int index) { return index == DA_GUTSCHRIFT; }
