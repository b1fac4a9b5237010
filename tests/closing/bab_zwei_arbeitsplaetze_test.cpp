// A BAB sheet on two workstations at once: "Speichern" onto the file the sheet was loaded from
// changes only the rows A changed, onto the file as it stands.
#include "listenprobe.h"

#include "closing/bab.h"
#include "closing/windows/Form116.h"
#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QPushButton>
#include <QTableWidget>

namespace {

QString babdatei() { return Mandantenkontext.Mandantenordner + QStringLiteral("KOSTEN.BAB"); }

// The place of the sheet's row of that number; -1 (a failure) for none.
int babzeile_stelle(const QString& nummer) {
    return listenprobe_stelle(nummer, BabTabelle.anzahl, [](int i) { return BabTabelle.zeilen[size_t(i)].Nummer; });
}

// A free row: column 4 takes all of group I, the amount is the percentage of column 5.
BabSatz freie_babzeile(const QString& nummer, double betrag) {
    BabSatz z;
    z.Art = 1;
    z.Nummer = nummer;
    z.Text = QStringLiteral("Zeile ") + nummer;
    z.Prozent[0] = 100;
    z.Prozent[1] = betrag;
    return z;
}

template <typename T = QPushButton>
T* babkind(QWidget& f, const QString& name) {
    T* w = f.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

Dokumentprobe babprobe() {
    Dokumentprobe p;
    p.name = "BAB";
    p.einrichten = [](const QString& basis) {
        listenprobe_mandant(basis, false);
        // The file choice picks the sheet's file.
        dateiauswahlanzeige_setzen([](QObject*, const QString&, int, int, const QString&) {
            Dateiauswahlergebnis e;
            e.datei = babdatei();
            return e;
        });
    };
    p.aendern = [](const QString& nummer, int betrag) {
        if (bab_laden(babdatei()) != Babladung::Gelesen) return false;
        const int i = babzeile_stelle(nummer);
        if (i < 1) return false;
        BabTabelle.zeilen[size_t(i)].Prozent[1] = betrag;
        QList<Eintragsausgang> abgelehnt;
        return bab_speichern(babdatei(), nullptr, &abgelehnt) && abgelehnt.isEmpty();
    };
    p.datei = [] {
        return listenprobe_datei(
            bab_art(), babdatei(), [](const BabSatz& z) { return z.Nummer; },
            [](const BabSatz& z) { return z.Prozent[1]; });
    };
    p.oeffnen = [](Meldungsrecorder& meldungen) {
        BabTabelle = BabTabelleSatz();
        BabHerkunft = Babherkunft();
        BabTabelle.zeilen[1] = freie_babzeile(QStringLiteral("K03"), 100);
        BabTabelle.zeilen[2] = freie_babzeile(QStringLiteral("K07"), 100);
        BabTabelle.anzahl = 2;
        EXPECT_TRUE(bab_speichern(babdatei()));
        BabTabelle = BabTabelleSatz();
        auto f = std::make_unique<abschluss::Form116>();
        meldungen.antworten({ANTWORT_JA});  // "Soll der bestehende BAB auf dem Bildschirm gelöscht werden ?"
        babkind(*f, QStringLiteral("befehl5"))->click();
        meldungen.antworten_verwerfen();
        return std::unique_ptr<QWidget>(std::move(f));
    };
    p.waehlen = [](QWidget& f, const QString& nummer) {
        auto* gitter = babkind<QTableWidget>(f, QStringLiteral("gitter(0)"));
        gitter->setCurrentCell(-1, -1);
        gitter->setCurrentCell(babzeile_stelle(nummer) + 4, 0);
    };
    p.betragsbox = [](QWidget& f) { return babkind<QLineEdit>(f, QStringLiteral("Text2(1)")); };
    p.aendern_und_speichern = [](QWidget& f, Meldungsrecorder&) {
        babkind(f, QStringLiteral("Befehl3"))->click();
        babkind(f, QStringLiteral("befehl6"))->click();
    };
    return p;
}

const std::vector<Dokumentprobe>& babproben() {
    static const std::vector<Dokumentprobe> proben{babprobe()};
    return proben;
}

}  // namespace

KINDAUFGABE(bab_aendern) { return dokumentprobe_kind(babproben(), argumente); }

class BabZweiArbeitsplaetze : public OrdnerTest {
protected:
    void TearDown() override {
        dateiauswahlanzeige_setzen({});
        BabTabelle = BabTabelleSatz();
        BabHerkunft = Babherkunft();
        Mandantenkontext = MandantenkontextSatz();
        OrdnerTest::TearDown();
    }
};

TEST_F(BabZweiArbeitsplaetze, SpeichernLaesstDieZeilenDesAnderenStehen) {
    dokumentprobe_pruefen(babproben()[0], programmordner(), "bab_aendern", meldungen_);
}
