#pragma once
// The catalogue import tests: an article database in a fresh folder (on each engine),
// catalogue files written byte for byte, a run with feedback that records what it was
// told and answers its questions, and the rows read back.
#include "articles/artikeldatenbank.h"
#include "catalog_import/artikelspeicher.h"
#include "catalog_import/katalogimport.h"
#include "datenbanktest.h"
#include "testhilfe.h"

#include <QFile>

#include <deque>
#include <functional>
#include <memory>

// Feedback that records the questions and answers them from a queue (then Yes).
class Katalogprotokoll : public Katalogrueckmeldung {
public:
    struct Frage {
        QString text;
        int stil = 0;
        QString titel;
        std::array<QString, 12> status;
    };
    std::vector<Frage> fragen;
    std::deque<bool> antworten;
    std::array<QString, 12> status_zuletzt;
    int fortschritte = 0;
    int abbrechen_nach = -1;                                         // ends the run after this many blocks
    std::function<void(const std::array<QString, 12>&)> bei_status;  // told of each record shown
    void status(const std::array<QString, 12>& z) override {
        status_zuletzt = z;
        if (bei_status) bei_status(z);
    }
    bool frage(const QString& text, int stil, const QString& titel) override {
        fragen.push_back({text, stil, titel, status_zuletzt});
        if (antworten.empty()) return true;
        const bool a = antworten.front();
        antworten.pop_front();
        return a;
    }
    void fortschritt(const Katalogbericht&, int64_t, int64_t) override { ++fortschritte; }
    bool abbrechen() override { return abbrechen_nach >= 0 && fortschritte >= abbrechen_nach; }
};

class KatalogTest : public DatenbankTest {
protected:
    void SetUp() override {
        DatenbankTest::SetUp();
        if (IsSkipped()) return;
        db_pfad_ = db_pfad(QStringLiteral("ARTIKEL.MDB"));
        db_ = Datenbank::anlegen(db_pfad_, {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()});
    }
    void TearDown() override {
        db_.schliessen();
        DatenbankTest::TearDown();
    }
    // Writes the catalogue file (bytes as given) and gives its path.
    QString katalog(const QByteArray& inhalt, const QString& name = QStringLiteral("KATALOG.DAT")) {
        return datei_anlegen(name, inhalt);
    }
    Katalogbericht einlesen(Katalogformat& format, const QString& pfad, const Katalogeinstellungen& e) {
        Artikelspeicher speicher(db_);
        Katalogimport lauf(format, speicher, protokoll_);
        return lauf.ausfuehren(pfad, e, merkmal_);
    }
    // The row of that key as field -> text (Null as "<null>"); empty when there is none.
    std::map<QString, QString> zeile(const QString& kurztext) {
        Recordset r = db_.recordset(
            Abfrage{QStringLiteral("Artikel"), {{QStringLiteral("kurztext"), Vergleich::Gleich, kurztext}}, {}});
        std::map<QString, QString> z;
        if (r.eof()) return z;
        for (const Felddefinition& f : r.definition().felder)
            z[f.name] = r.ist_null(f.name) ? QStringLiteral("<null>") : r.text(f.name);
        return z;
    }
    int64_t artikelzahl() { return db_.anzahl(Abfrage{QStringLiteral("Artikel"), {}, {}}); }
    int64_t rabattzahl() { return db_.anzahl(Abfrage{QStringLiteral("RABATTE"), {}, {}}); }

    QString db_pfad_;
    Datenbank db_;
    Katalogprotokoll protokoll_;
    QString merkmal_;
};
