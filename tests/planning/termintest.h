#pragma once
// What the appointment tests share: the appointment file in the program folder, a clock the
// test sets (the moment the scan runs at: termine_pruefen(jetzt_)), and a pop-up that
// records what it shows and answers as told.
#include "testhilfe.h"

#include "books/termindatei.h"
#include "books/termine.h"
#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "planning/terminpruefung.h"

#include <QDateTime>
#include <QList>

#include <deque>
#include <optional>

class TerminTest : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        Mandantenkontext.Mandant = QStringLiteral("FIRMA");
        Terminliste.leeren();
        dateinamen_vorbelegen();
        Termin_Pfad = programmordner();
        Alte_Termine = 0;
        Auto_Save = 0;
        jetzt_ = QDateTime(QDate(1999, 3, 15), QTime(10, 30));
        Terminfensterports.meldung_zeigen = [this](const Terminmeldung& m) {
            gezeigt_ << m;
            if (meldung_waehrenddessen_) meldung_waehrenddessen_();
            if (antworten_.empty()) return Terminantwort{};
            const Terminantwort a = antworten_.front();
            antworten_.pop_front();
            return a;
        };
    }
    void TearDown() override {
        Terminliste.leeren();
        Terminfensterports = {};
        Alte_Termine = 0;
        Auto_Save = 0;
        Mandantenkontext = MandantenkontextSatz();
        Dateinamen = DateinamenSatz();
        Termin_Pfad.clear();
        OrdnerTest::TearDown();
    }

    QString terminpfad() const { return programmordner() + QStringLiteral("TERMINE.TER"); }
    static void eintragen(const char* datum, const char* zeit, const QString& text1, int16_t art = 0,
                          std::array<int16_t, 4> warnungen = {}) {
        termin_eintragen(QString::fromLatin1(datum), QString::fromLatin1(zeit), text1, QString(), warnungen[0],
                         warnungen[1], warnungen[2], warnungen[3], art);
    }
    // An appointment only in the list in memory (its file untouched), in its place by time.
    static void nur_im_speicher(const char* datum, const char* zeit, const QString& text1) {
        const std::optional<TerminSatz> t =
            termin_satz(QString::fromLatin1(datum), QString::fromLatin1(zeit), text1, QString(), {}, TERMIN_NORMAL);
        ASSERT_TRUE(t);
        const auto& art = termine_art();
        QList<TerminSatz> e = art.eintraege(Terminliste);
        eintrag_anwenden(art, e, {std::nullopt, t});
        art.eintraege_setzen(Terminliste, e);
    }
    // The first texts of the list, right-trimmed, in list order.
    static QStringList texte() {
        QStringList r;
        for (int i = 1; i <= Terminliste.Anzahl; ++i) r << Terminliste.Termin[size_t(i)].Textzeile1.trimmed();
        return r;
    }

    QDateTime jetzt_;
    QList<Terminmeldung> gezeigt_;
    std::deque<Terminantwort> antworten_;
    std::function<void()> meldung_waehrenddessen_;
};
