/*
 * Moves the slip layout between the global UeberweisungsLayout and the settings file of the open
 * client. The table belegfelder() pairs each key part with two member pointers, and reading,
 * writing and the test for an empty layout all loop over it, so a slip field is added there and
 * not in the loops. Reading fills the global in place; writing collects all values first and hands
 * them over in one call.
 */
#include "payments/ueberweisungslayout.h"

#include "foundation/einstellungsspeicher.h"
#include "foundation/mandantenkontext.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"

#include <cmath>

namespace {

using V = UeberweisungsvarianteSatz;

// Key of one coordinate: variant 2, field "BETRAG" and ending "_OBEN" give "FO_UW2_BETRAG_OBEN".
QString schluessel(int variante, const char* feld, const char* endung) {
    return QStringLiteral("FO_UW") + QString::number(variante) + QLatin1Char('_') + QLatin1String(feld) +
           QLatin1String(endung);
}
// Keys that hold for all three variants carry no number: "FO_UW_SEITE_LAENGE".
QString gemeinsam(const char* name) { return QStringLiteral("FO_UW_") + QLatin1String(name); }

double zahl(const QString& abschnitt, const QString& key) {
    return ini_zahl_lesen(abschnitt, key, QString(), mandantendatei_pfad());
}
// A flag read as its nearest whole number; beyond 16 bits it is no flag and counts 0.
int16_t flag(const QString& abschnitt, const QString& key) {
    const double w = std::nearbyint(ini_ganzzahl_lesen(abschnitt, key, 0, mandantendatei_pfad()));
    // The range is tested before the cast, as converting a double that does not fit is undefined.
    // -1 stays -1, 40000 gives 0, and a NaN fails both comparisons and gives 0 too.
    return w >= -32768 && w <= 32767 ? static_cast<int16_t>(w) : 0;
}

void variante_lesen(const QString& a, int n, V& v) {
    for (const Belegfeld& f : belegfelder()) {
        v.*f.oben = zahl(a, schluessel(n, f.name, "_OBEN"));
        v.*f.links = zahl(a, schluessel(n, f.name, "_LINKS"));
    }
}

void variante_schreiben(QList<Profilwert>& w, const QString& a, int n, const V& v) {
    for (const Belegfeld& f : belegfelder()) {
        w << Profilwert{a, schluessel(n, f.name, "_OBEN"), zahl_text(v.*f.oben)};
        w << Profilwert{a, schluessel(n, f.name, "_LINKS"), zahl_text(v.*f.links)};
    }
}

}  // namespace

// The order here is the order in which the keys are written; it differs from the member order of
// the struct, where DATUM stands before AUFTR_BLZ.
const std::array<Belegfeld, 13>& belegfelder() {
    static const std::array<Belegfeld, 13> felder{{
        {"BANK", &V::BANK_OBEN, &V::BANK_LINKS},
        {"AUFTR_BLZ", &V::AUFTR_BLZ_OBEN, &V::AUFTR_BLZ_LINKS},
        {"DATUM", &V::DATUM_OBEN, &V::DATUM_LINKS},
        {"EMPF", &V::EMPF_OBEN, &V::EMPF_LINKS},
        {"BLZ", &V::BLZ_OBEN, &V::BLZ_LINKS},
        {"KONTO_EMP", &V::KONTO_EMP_OBEN, &V::KONTO_EMP_LINKS},
        {"KREDIT", &V::KREDIT_OBEN, &V::KREDIT_LINKS},
        {"BETRAG", &V::BETRAG_OBEN, &V::BETRAG_LINKS},
        {"VERW1", &V::VERW1_OBEN, &V::VERW1_LINKS},
        {"VERW2", &V::VERW2_OBEN, &V::VERW2_LINKS},
        {"AG", &V::AG_OBEN, &V::AG_LINKS},
        {"KONTO", &V::KONTO_OBEN, &V::KONTO_LINKS},
        {"BETRAG2", &V::BETRAG2_OBEN, &V::BETRAG2_LINKS},
    }};
    return felder;
}

// Only coordinates count. A page length, a font or DR_BANK alone leaves the layout empty, while a
// single coordinate other than 0 in one variant makes it set up.
bool ueberweisungslayout_leer(const UeberweisungsLayoutSatz& l) {
    for (const UeberweisungsvarianteSatz& v : l.Variante)
        for (const Belegfeld& f : belegfelder())
            if (v.*f.oben != 0 || v.*f.links != 0) return false;
    return true;
}

QString ueberweisungslayout_abschnitt() { return Abschnittsvorsatz() + QStringLiteral("Ueberweisungen"); }

// Each member is assigned, also where its key is missing, so that no value of a client read
// earlier stays behind.
void ueberweisungsformular_lesen() {
    const QString a = ueberweisungslayout_abschnitt();
    UeberweisungsLayoutSatz& l = UeberweisungsLayout;
    variante_lesen(a, 1, l.Variante[0]);
    l.Variante[0].DR_BANK = flag(a, QStringLiteral("FO_UW1_DR_BANK"));
    l.SEITENVORSCHUB = flag(a, gemeinsam("SEITENVORSCHUB"));
    l.SEITE_LAENGE = zahl(a, gemeinsam("SEITE_LAENGE"));
    variante_lesen(a, 2, l.Variante[1]);
    l.Variante[1].DR_BANK = flag(a, QStringLiteral("FO_UW2_DR_BANK"));
    variante_lesen(a, 3, l.Variante[2]);
    l.Variante[2].DR_BANK = flag(a, QStringLiteral("FO_UW3_DR_BANK"));
    l.KOPF_BOLD = flag(a, gemeinsam("KOPF_BOLD"));
    l.KOPF_ITALIC = flag(a, gemeinsam("KOPF_ITALIC"));
    // This key has a dot where its neighbours have an underscore; reading and writing must spell
    // it alike.
    l.KOPF_SIZE = zahl(a, gemeinsam("KOPF.SIZE"));
    l.KOPF_FONT = ini_lesen(a, gemeinsam("KOPF_FONT"), QStringLiteral("Courier New"), mandantendatei_pfad());
}

// The 87 keys are 3 variants of 13 fields with 2 coordinates (78), 3 DR_BANK flags and 6 shared
// values.
bool ueberweisungsformular_schreiben() {
    const QString a = ueberweisungslayout_abschnitt();
    const UeberweisungsLayoutSatz& l = UeberweisungsLayout;
    QList<Profilwert> w;
    variante_schreiben(w, a, 1, l.Variante[0]);
    // The shared keys stand between variants 1 and 2; moving these lines changes the key order of
    // a newly written section.
    w << Profilwert{a, gemeinsam("SEITE_LAENGE"), zahl_text(l.SEITE_LAENGE)};
    w << Profilwert{a, QStringLiteral("FO_UW1_DR_BANK"), zahl_text(l.Variante[0].DR_BANK)};
    w << Profilwert{a, gemeinsam("SEITENVORSCHUB"), zahl_text(l.SEITENVORSCHUB)};
    w << Profilwert{a, gemeinsam("KOPF_BOLD"), zahl_text(l.KOPF_BOLD)};
    w << Profilwert{a, gemeinsam("KOPF_ITALIC"), zahl_text(l.KOPF_ITALIC)};
    w << Profilwert{a, gemeinsam("KOPF.SIZE"), zahl_text(l.KOPF_SIZE)};
    w << Profilwert{a, gemeinsam("KOPF_FONT"), l.KOPF_FONT};
    variante_schreiben(w, a, 2, l.Variante[1]);
    w << Profilwert{a, QStringLiteral("FO_UW2_DR_BANK"), zahl_text(l.Variante[1].DR_BANK)};
    variante_schreiben(w, a, 3, l.Variante[2]);
    w << Profilwert{a, QStringLiteral("FO_UW3_DR_BANK"), zahl_text(l.Variante[2].DR_BANK)};
    return profil_schreiben_mehrere(mandantendatei_pfad(), w);
}
