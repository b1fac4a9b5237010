#include "accounts/nachbardienste.h"

#include "foundation/globale.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"

void ust_zeilen_aufbauen() {
    for (UstZeile& z : UstErklaerung) {
        z.Text = QString(80, QLatin1Char(' '));
        z.Spalte1 = -1;
        z.Spalte2 = -1;
    }
    UstErklaerung_aufgebaut = true;
}

const std::array<UstZeile, 114>& ust_zeilen() {
    if (!UstErklaerung_aufgebaut) ust_zeilen_aufbauen();
    return UstErklaerung;
}

namespace {
const QString ABLAGE = QStringLiteral("ABLAGE.INI");
const QString UEBERGABE = QStringLiteral("Nexaro_Zwischenspeicher");
QString uebergabe(const char* schluessel) {
    return profil_lesen(ini_pfad(ABLAGE), UEBERGABE, QString::fromUtf8(schluessel), QString());
}
}  // namespace

AdressuebergabeSatz adressuebergabe_lesen() {
    AdressuebergabeSatz a;
    a.Nachname = uebergabe("Nachname");
    a.Vorname = uebergabe("Vorname");
    a.Titel = uebergabe("Titel");
    a.Strasse = uebergabe("Straße");
    a.PLZ1 = uebergabe("PLZ1");
    a.Ort1 = uebergabe("Ort1");
    a.Telefon = uebergabe("Telefon");
    a.Telefax = uebergabe("Telefax");
    a.Kundennummer = uebergabe("Kundennummer");
    if (a.Kundennummer.isEmpty()) a.Kundennummer = uebergabe("kundennr");
    a.Bemerkung = uebergabe("Bemerkung");
    a.Schluessel = uebergabe("Schluessel");
    a.Bank = uebergabe("Bank");
    a.BLZ = uebergabe("BLZ");
    a.Konto = uebergabe("Konto");
    return a;
}

void adressuebergabe_leeren() {
    profil_abschnitt_loeschen(ini_pfad(ABLAGE), UEBERGABE);
}

bool adressbuch_oeffnen(int16_t auswahl, int16_t zeigen) {
    if (!Adressbuchanzeige) return false;
    if (auswahl == -1 && zeigen == -1) ModalerDialog = -1;
    const bool uebergeben = Adressbuchanzeige(auswahl, zeigen);
    if (auswahl == -1 && zeigen == -1) ModalerDialog = 0;
    return uebergeben;
}

std::optional<AdressuebergabeSatz> adresse_auswaehlen() {
    adressuebergabe_leeren();
    if (!adressbuch_oeffnen(-1, -1)) return std::nullopt;
    AdressuebergabeSatz a = adressuebergabe_lesen();
    adressuebergabe_leeren();
    return a;
}

bool adresse_zum_schluessel(const QString& schluessel, AdresseSatz& adresse) {
    const QString k = rechts_trimmen(schluessel);
    if (k.isEmpty() || !Adressabfrage) return false;
    return Adressabfrage(k, adresse);
}

