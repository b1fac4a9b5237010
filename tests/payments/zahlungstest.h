#pragma once
// The fixture of the transfer tests: a year of the client FIRMA with a few accounts, two
// own banks, the transfers folder in the client folder, recording print sinks for both
// targets and message boxes answered by their title.
#include "jahrtest.h"
#include "druckhilfe.h"

#include "foundation/globale.h"
#include "foundation/modulordner.h"
#include "foundation/stammdaten.h"
#include "foundation/startschritte.h"
#include "payments/dta.h"
#include "payments/dta_lauf.h"
#include "payments/ueberweisungsdatenbank.h"
#include "payments/ueberweisungen.h"
#include "payments/ueberweisungslayout.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QHash>
#include <QList>

class ZahlungsTest : public DruckTestAuf<JahrTest> {
protected:
    void SetUp() override;
    void TearDown() override;

    // The chart (1200 bank, 4900 costs with short code "KOST", 1600 creditors) written as a
    // fresh, open year 2024.
    void jahr_mit_konten();
    // Inserts a transfer of the first own bank (or the bank given) through the list's insert.
    bool ueberweisung(const QString& name, double betrag, const QString& konto = QStringLiteral("1234567"),
                      const QString& blz = QStringLiteral("10020030"),
                      const QString& bank = QStringLiteral("Stadtsparkasse"),
                      const QString& soll = QStringLiteral("1600"), const QString& haben = QStringLiteral("1200"));
    // The options the dialog stand-in hands to the run.
    DtaAuswahlSatz optionen(const QString& bank = QStringLiteral("Stadtsparkasse")) const;
    QString dtaus_pfad() const { return programmordner() + QStringLiteral("diskette/DTAUS0"); }

    // Message boxes: the answer to the box of a title (default button otherwise).
    void antwort(const QString& titel, int antwort) { antworten_[titel] = antwort; }
    QStringList titel() const;
    const QList<GezeigteMeldung>& kaesten() const { return kaesten_; }
    void kaesten_leeren() { kaesten_.clear(); }
    // The bookings of the journal (count of its records).
    int journalbuchungen() const;

    // The recipients of the rows of the transfer database, in the order they were added.
    QStringList datenbank_namen() const;

    QString auswahl_bank_;
    int dialoge_ = 0;
    DtaAuswahlSatz dialog_;

private:
    QHash<QString, int> antworten_;
    QList<GezeigteMeldung> kaesten_;
};
