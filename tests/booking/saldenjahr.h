#pragma once
// A year of the client FIRMA for the trial balance, the sum list and the class totals: a
// small chart over several classes with the account types of a small structure in force,
// the windows' shared state reset, and a record of the windows opened by name and of
// the print runs (the printer's recording of the print tests).
#include "jahrtest.h"
#include "druckhilfe.h"

#include "accounts/kontenarten.h"
#include "foundation/hostmodul.h"
#include "accounts/kontoauswahl.h"
#include "booking/saldenliste.h"
#include "booking/saldenliste_druck.h"
#include "books/salden.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "printing/druckerausgabe.h"
#include "printing/druckmodul.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QWidget>

#include <array>

struct Saldenkonto {
    int klasse, slot;
    const char* nummer;
    const char* kurz;
    int16_t art1, art3;  // type line in the simple and the complex structure
};

// The structure in force (complex): 0 "Ohne Zuordnung", 1 "Kasse" (level 1), 2 "Bank",
// 3 "Erloese"; the simple one: 0 "Alles", 1 "Geld", 2 "Sonst".
inline const Saldenkonto SALDENKONTEN[] = {
    {0, 0, "0100", "", 0, 0},  {0, 5, "0200", "", 0, 0},    {1, 0, "1000", "KA", 1, 1}, {1, 1, "1200", "BK", 1, 1},
    {1, 7, "1400", "", 1, 2},  {3, 2, "3000", "", 2, 0},    {3, 330, "3900", "", 2, 0}, {4, 0, "4000", "", 2, 7},
    {4, 10, "4400", "", 2, 2}, {8, 0, "8400", "ERL", 2, 3}, {8, 3, "8300", "", 2, 3},   {9, 1, "9000", "", 2, 0},
};

class Saldenjahr : public DruckTestAuf<JahrTest> {
protected:
    void SetUp() override {
        DruckTestAuf<JahrTest>::SetUp();
        zustand_zuruecksetzen();
        Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO1.INI");
        const char* komplex[] = {"Ohne Zuordnung", "Kasse", "Bank", "Erloese"};
        const char* einfach[] = {"Alles", "Geld", "Sonst"};
        zeilen_setzen(Gliederungen.gliederung[1], komplex, 4);
        zeilen_setzen(Gliederungen.gliederung[0], einfach, 3);
        Gliederungen.gliederung[1].zeilen[1].KOMMENTAR = 1;
        Gliederungen.aktive_gliederung = GLIEDERUNG_KOMPLEX;
        for (const Saldenkonto& k : SALDENKONTEN) {
            konto_eintragen(k.klasse, k.slot, QString::fromLatin1(k.nummer), QString::fromLatin1(k.kurz));
            KontoSatz& s = Kontentabelle[static_cast<size_t>(k.klasse)][static_cast<size_t>(k.slot)];
            s.Art1 = k.art1;
            s.Art3 = k.art3;
            s.Namen2 = text_fest(QStringLiteral("zweiter ") + QLatin1String(k.nummer), 40);
        }
        jahr_anlegen();
        hostmodul().fenster_zeigen = [this](const QString& name) {
            geoeffnet_ << name + QLatin1Char(':') + QString::number(Kontoauswahl.Klasse) + QLatin1Char('/') +
                              QString::number(Kontoauswahl.Slot) + QLatin1Char(':') + QString::number(Auszugsart);
        };
        Druckbeobachter b;
        b.druckerauswahl_zeigen = [this](const QString& titel) {
            druckziele_ << titel;
            Druckzustand.Druckwahl = 1;
        };
        druckbeobachter_setzen(b);
        meldungen_.leeren();
    }
    void TearDown() override {
        QList<QPointer<QWidget>> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(QLatin1String("Form"))) fenster << w;
        for (const QPointer<QWidget>& w : fenster) delete w.data();
        zustand_zuruecksetzen();
        DruckTestAuf<JahrTest>::TearDown();
    }
    static void zustand_zuruecksetzen() {
        aktuelle_klasse = 0;
        Kontoauswahl = {};
        Auszugsart = 0;
        hostmodul().fenster_zeigen = [](const QString&) {};
        Gliederungen = {};
        druckklasse_von = 0;
        druckklasse_bis = 0;
        DruckLayout.Von_Tag = 1;
        DruckLayout.Von_Monat = 1;
        DruckLayout.Bis_Tag = 31;
        DruckLayout.Bis_Monat = 12;
        EURO_WAEHRUNG = 0;
        EURO_FAKTOR = 0.529;
        Gitter_Saldenliste = 0;
        Gitter_Summenliste = 0;
        Gitter_Salden_Summen = 0;
        ModalerDialog = 0;
        zugriffsrechte_vorbelegen();
    }
    static void zeilen_setzen(Gliederung& g, const char* const* texte, int n) {
        for (int i = 0; i < n; ++i) g.zeilen[static_cast<size_t>(i)].TEXT = kontenart_text(QString::fromUtf8(texte[i]));
        g.letzte_zeile = static_cast<int16_t>(n - 1);
    }

    // A year of anzahl bookings between the accounts of the chart, posted as the booking
    // window posts them: amounts in cents (some negative), dates over the whole year.
    void buchungsjahr_anlegen(int anzahl) {
        QRandomGenerator zufall(20261213);
        const int n = static_cast<int>(std::size(SALDENKONTEN));
        buchungslauf_beginnen();
        for (int i = 0; i < anzahl; ++i) {
            const int s = zufall.bounded(n);
            int h = zufall.bounded(n);
            if (h == s) h = (h + 1) % n;
            const qint64 cent = i % 40 == 0 ? -zufall.bounded(1, 50000) : zufall.bounded(1, 5000000);
            const QString datum = QStringLiteral("%1.%2")
                                      .arg(zufall.bounded(1, 29), 2, 10, QLatin1Char('0'))
                                      .arg(zufall.bounded(1, 13), 2, 10, QLatin1Char('0'));
            ASSERT_TRUE(buchen(QStringLiteral("B%1").arg(i), datum, QLatin1String(SALDENKONTEN[s].nummer),
                               QLatin1String(SALDENKONTEN[h].nummer), cent / 100.0));
        }
        ASSERT_TRUE(buchungslauf_beenden());
    }

    // The Soll and Haben totals of an account file, added record by record to the cent.
    std::array<double, 2> dateisummen(const QString& nummer) const {
        const QByteArray d = inhalt(QStringLiteral("F") + nummer + QStringLiteral(".KON"));
        std::array<double, 2> s{};
        for (int r = 1; r < d.size() / KONTENBLATTSATZ_LAENGE; ++r) {
            const KontenblattSatz k =
                KontenblattSatz::aus_satz(Satz(d.mid(r * KONTENBLATTSATZ_LAENGE, KONTENBLATTSATZ_LAENGE)));
            s[0] = cent_runden(s[0] + k.Sollbetrag);
            s[1] = cent_runden(s[1] + k.Habenbetrag);
        }
        return s;
    }
    SaldoSatz saldo(int klasse, int slot) const {
        return SaldoSatz::aus_satz(
            Satz(satz_bytes(QStringLiteral("FSALDEN.DAT"), SALDOSATZ_LAENGE, zellensatz(klasse, slot))));
    }
    // Writes a balance record directly.
    void saldo_schreiben(int klasse, int slot, double soll, double haben) {
        SaldoSatz z;
        z.SummeSoll = soll;
        z.SummeHaben = haben;
        buecherdatei(5).schreiben(zellensatz(klasse, slot), z.satz());
    }
    static QString betrag(double wert) { return betrag_formatieren(wert, 0, 0, -1, 2); }

    QStringList geoeffnet_;
    QStringList druckziele_;
};
