#pragma once
// The print layout of the open client: general print settings and page number, list
// layouts, letterhead fonts and positions, document layout. Positions and margins are
// centimetres, font sizes points, switches 16-bit (-1 on, 0 off). Each field is named by
// its key; a font is named by the base name of its four keys.
#include <QString>

#include <cstdint>

// One print font, stored as the four keys base_FONT, base_SIZE, base_BOLD, base_ITALIC.
struct SchriftSatz {
    QString Name;        // _FONT
    double Groesse = 0;  // _SIZE, points
    int16_t Fett = 0;    // _BOLD, -1 bold
    int16_t Kursiv = 0;  // _ITALIC, -1 italic
    bool operator==(const SchriftSatz&) const = default;
};

struct DruckLayoutSatz {
    // [Drucken]
    int16_t NLQ = 0;
    int16_t Datei_Druck = 0;
    QString Kopfzeile;
    QString Fusszeile;  // key Fußzeile
    int16_t STAMM_DRUCKEN = 0;
    SchriftSatz ZEICHEN_FIRMA1, ZEICHEN_FIRMA2, ZEICHEN_FIRMA3;
    SchriftSatz ZEICHEN_FIRMA;  // the firm font of document printing
    SchriftSatz ZEICHEN_TAB;
    int16_t Druck_Option = 0;
    double Rand_links = 0, Rand_rechts = 0, Rand_unten = 0, Rand_oben = 0;
    double Kopfzeile_oben = 0, Fusszeile_oben = 0;
    int16_t Kopfzeile_drucken = 0, Fusszeile_drucken = 0;  // 1 prints the line
    double Zeichen_oben = 0;
    int16_t Von_Tag = 0, Von_Monat = 0, Bis_Tag = 0, Bis_Monat = 0;

    // [Formular]: page number
    double FO_SEITENZAHL_LINKS = 0, FO_SEITENZAHL_OBEN = 0;
    SchriftSatz FO_SEITENZAHL;

    // [Formular]: list layouts. FO_<list>_KOPF is the letterhead switch of a list; its
    // first head font (keys FO_<list>_KOPF_FONT ...) is FO_<list>_KOPF1.
    double FO_SA_OBEN = 0, FO_SA_UNTEN = 0, FO_SA_LINKS = 0, FO_SA_KONTO_OBEN = 0;
    int16_t FO_SA_KOPF = 0;
    double FO_SA_KONTO = 0, FO_SA_KURZZ = 0, FO_SA_SOLL = 0, FO_SA_HABEN = 0, FO_SA_SALDO1S = 0, FO_SA_SALDO1H = 0,
           FO_SA_SALDO2S = 0, FO_SA_SALDO2H = 0;
    double FO_KA_OBEN = 0, FO_KA_UNTEN = 0, FO_KA_LINKS = 0, FO_KA_BELEG_OBEN = 0;
    int16_t FO_KA_KOPF = 0;
    double FO_KA_BELEG = 0, FO_KA_DATUM = 0, FO_KA_GEGEN = 0, FO_KA_SOLL = 0, FO_KA_HABEN = 0, FO_KA_TEXT = 0;
    double FO_KP_OBEN = 0, FO_KP_VON = 0, FO_KP_BIS = 0, FO_KP_UNTEN = 0, FO_KP_LINKS = 0, FO_KP_NR_OBEN = 0,
           FO_KP_NR = 0, FO_KP_KURZZ = 0, FO_KP_UNTERK = 0, FO_KP_BEZ = 0, FO_KP_STEUERK = 0, FO_KP_KONTEN_ART = 0;
    int16_t FO_KP_LISTE = 0, FO_KP_KOPF = 0;
    SchriftSatz FO_KP_KOPF1, FO_KP_KOPF2, FO_KP_TAB;
    SchriftSatz FO_FUSS, FO_KOPF;  // fonts of the page footer and header line of every list
    int16_t KOPF_CENTER = 0;
    SchriftSatz FO_SA_KOPF1, FO_SA_KOPF2, FO_SA_TAB;
    SchriftSatz FO_KA_KOPF1, FO_KA_KOPF2, FO_KA_TAB;
    double FO_JO_OBEN = 0, FO_JO_UNTEN = 0, FO_JO_LINKS = 0, FO_JO_BELEG_OBEN = 0;
    int16_t FO_JO_KOPF = 0;
    double FO_JO_BELEG = 0, FO_JO_DATUM = 0, FO_JO_BETRAG = 0, FO_JO_SOLL = 0, FO_JO_HABEN = 0, FO_JO_TEXT = 0;
    double FO_BI_OBEN = 0, FO_BI_UNTEN = 0, FO_BI_LINKS = 0, FO_BI_KONTO_OBEN = 0;
    int16_t FO_BI_KOPF = 0;
    double FO_BI_KONTO = 0, FO_BI_KURZZ = 0, FO_BI_SOLL = 0, FO_BI_HABEN = 0, FO_BI_SUMME = 0, FO_BI_TEXT = 0;
    int16_t FO_BI_KURZ = 0, FO_BI_DR_SOLL = 0, FO_BI_DR_HABEN = 0, FO_BI_DR_SUMME = 0, FO_BI_DR_TEXT = 0;
    SchriftSatz FO_JO_KOPF1, FO_JO_KOPF2, FO_JO_TAB;
    SchriftSatz FO_BI_KOPF1, FO_BI_KOPF2, FO_BI_TAB;

    // [Rechnungen]: letterhead fonts and positions
    SchriftSatz RE_KOPF_A1, RE_KOPF_A2, RE_KOPF_A3, RE_KOPF_A4, RE_KOPF_A5;
    SchriftSatz RE_KOPF_b1, RE_KOPF_b2, RE_KOPF_b3, RE_KOPF_t1, RE_KOPF_t2;
    SchriftSatz RE_KOPF_i1, RE_KOPF_i2, RE_KOPF_i3, RE_KOPF_i4, RE_KOPF_i5;
    SchriftSatz RE_KOPF2;
    double RE_AN_OBEN = 0, RE_AN_LINKS = 0, RE_BRIEF_ABSENDER_OBEN = 0, RE_BRIEF_ABSENDER_LINKS = 0;

    // [Rechnungen]: document layout
    int16_t RE_KOPF_CENTER = 0;
    double RE_AB_OBEN = 0, RE_AB_LINKS = 0;
    int16_t RE_AB_ZENTRIERT = 0, RE_AB_DRUCKEN = 0, RE_ab_Seite2_drucken = 0, RE_AR_DRUCKEN = 0;
    double RE_RE_OBEN = 0, RE_RE_LINKS = 0, RE_DA_OBEN = 0, RE_DA_LINKS = 0;
    double RE_PROJEKT_NUMMER_OBEN = 0, RE_PROJEKT_NUMMER_LINKS = 0, RE_PROJEKT_NAME_OBEN = 0, RE_PROJEKT_NAME_LINKS = 0;
    double RE_KU_OBEN = 0, RE_KU_LINKS = 0, RE_NR_OBEN = 0, RE_NR_LINKS = 0;
    double RE_MENGE_OBEN = 0, RE_ME2_OBEN = 0;
    double RE_OBJEKT_LINKS = 0, RE_OBJEKT_OBEN = 0, RE_PROJEKT_LINKS = 0, RE_PROJEKT_OBEN = 0;
    double RE_MENGE_LINKS = 0, RE_MEEINH_LINKS = 0, RE_TIT_LINKS = 0, RE_POS_LINKS = 0, RE_AR_LINKS = 0,
           RE_BE_LINKS = 0, RE_EP_LINKS = 0, RE_GP_LINKS = 0;
    double RE_RAND_OBEN = 0, RE_RAND_UNTEN = 0, RE_RAND_LINKS = 0, RE_RAND_RECHTS = 0;
    SchriftSatz RE_TAB, RE_Objekt, RE_Dokument_Art;
};

inline DruckLayoutSatz DruckLayout;
