#pragma once
// What the print tests share: recording sinks for both targets, the print layout at its
// defaults and an observer that keeps what the engine tells the status line; the print into a
// PDF file, named by the test (pdf_drucken_nach) or chosen in the file dialog (Pdfdialog).
// pdfseite.h reads the file back.
#include "testhilfe.h"

#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/firmenstammdaten.h"
#include "foundation/mandantenkontext.h"
#include "printing/briefkopf.h"
#include "printing/druckerausgabe.h"
#include "printing/druckmodul.h"
#include "printing/vorschauseiten.h"
#include "platform/speicherwahl.h"

#include <QDir>
#include <QFile>
#include <QStringList>

// Hands every operation on to a recording that outlives the engine's sink.
class Weiterleitung final : public Druckausgabe {
public:
    explicit Weiterleitung(Aufzeichnungsausgabe& ziel) : ziel_(ziel) {}
    bool beginnen() override { return ziel_.beginnen(); }
    void ausgeben(const Druckoperation& op) override { ziel_.ausgeben(op); }
    bool beenden() override { return ziel_.beenden(); }
    double seitenbreite() const override { return ziel_.seitenbreite(); }
    double seitenhoehe() const override { return ziel_.seitenhoehe(); }
    QString fehlertext() const override { return ziel_.fehlertext(); }

private:
    Aufzeichnungsausgabe& ziel_;
};

// A user's print into a PDF file through the real printer sink: the home folder is the
// given folder (made, without a documents folder), the platform's file dialog records
// each proposal and answers with the queued files, then with the proposal, and the
// current PDF file counts as printed into, so that the next print asks for its file.
struct Pdfdialog {
    explicit Pdfdialog(const QString& heimordner)
        : heim("HOME", heimordner.toUtf8()), konfiguration("XDG_CONFIG_HOME", (heimordner + "/.config").toUtf8()) {
        QDir().mkpath(heimordner);
        speicheranzeige_setzen([this](const QString&, const QString& vorschlag, const QString&) {
            vorschlaege << vorschlag;
            return antworten.isEmpty() ? vorschlag : antworten.takeFirst();
        });
        druckerausgabe_setzen({});
        aktueller_drucker().Pdf = -1;
        pdf_datei_verbrauchen();
    }
    ~Pdfdialog() { speicheranzeige_setzen({}); }
    Umgebung heim;
    Umgebung konfiguration;
    QStringList vorschlaege;
    QStringList antworten;
};

// The master data of a real firm (three info lines, no managing director), every print flag
// at its default.
inline void firma_eintragen() {
    FirmenstammdatenSatz& f = Firmenstammdaten;
    f = {};
    f.Name1 = QStringLiteral("Elektro Sonnleitner GmbH");
    f.Name2 = QStringLiteral("Meisterbetrieb");
    f.Strasse = QStringLiteral("Lindenstraße 14");
    f.PLZ = QStringLiteral("83022");
    f.Ort = QStringLiteral("Rosenheim");
    f.Telefon = QStringLiteral("08031 / 40 75 12");
    f.Telefax = QStringLiteral("08031 / 40 75 13");
    f.Bank_Name = QStringLiteral("Sparkasse Rosenheim-Bad Aibling");
    f.Bank_BLZ = QStringLiteral("711 500 00");
    f.Bank_Konto = QStringLiteral("38 402 117");
    f.Steuer_Nummer = QStringLiteral("St.-Nr. 156/123/45678");
    f.HGB_Eintrag = QStringLiteral("Amtsgericht Traunstein HRB 4711");
    f.Infozeile1 = QStringLiteral("Elektroinstallation");
    f.Infozeile2 = QStringLiteral("Photovoltaik · Speicher");
    f.Infozeile3 = QStringLiteral("Notdienst rund um die Uhr");
    Druckschalter = {};
}

// KOORD.STA as a client stored it with the former default places: the 16-point info lines
// half a centimetre apart, the second name line 0.8 cm below the 22-point name, the lines
// of the foot 0.3 cm apart.
inline const QByteArray FRUEHERER_BRIEFKOPF =
    "2\r\n 20 \r\n"
    " 14.5\r\n 0\r\n 14.5\r\n .8\r\n 14.5\r\n 1.4\r\n 14.5\r\n 1.9\r\n"
    " 14\r\n 28.5\r\n 14\r\n 28.8\r\n 0\r\n 0\r\n 14\r\n 29.1\r\n 0\r\n 28.5\r\n 0\r\n 28.8\r\n"
    " 0\r\n 0\r\n 0\r\n .5\r\n 0\r\n 1\r\n 0\r\n 1.5\r\n 0\r\n 2\r\n"
    " 8\r\n 28.5\r\n 8\r\n 28.8\r\n 8\r\n 29.1\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n";

// The firm of firma_eintragen with all five info lines filled: the letterhead's upper half
// at its tallest.
inline void firma_mit_fuenf_infozeilen_eintragen() {
    firma_eintragen();
    Firmenstammdaten.Infozeile4 = QStringLiteral("Meisterbetrieb der Elektro-Innung");
    Firmenstammdaten.Infozeile5 = QStringLiteral("www.elektro-sonnleitner.de");
}

// The letterhead's places: the defaults, or those of FRUEHERER_BRIEFKOPF stored as
// KOORD.STA in the folder and read from there.
inline void briefkopf_positionen_setzen(bool gespeichert, const QString& ordner) {
    briefkopf_positionen_vorgeben();
    if (!gespeichert) return;
    QFile datei(QDir(ordner).filePath(QStringLiteral("KOORD.STA")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write(FRUEHERER_BRIEFKOPF), FRUEHERER_BRIEFKOPF.size());
    datei.close();
    briefkopf_positionen_lesen(ordner, KOORD_BASISNAME, 0);
}

// The print set-up on top of a fixture with the test folders (OrdnerTest or one built on it).
template <class Basis>
class DruckTestAuf : public Basis {
protected:
    void SetUp() override {
        Basis::SetUp();
        Druckzustand = {};
        druckbeobachter_setzen({});
        druck_ansicht_zuruecksetzen();
        druck_beenden(ZIEL_DRUCKER);
        druckerausgabe_setzen([this] { return std::make_unique<Weiterleitung>(drucker_); });
        vorschauausgabe_setzen(nullptr);
        aktueller_drucker() = DruckerwahlSatz{};
        aktueller_drucker().Pdf = -1;
        aktueller_drucker().Pdfdatei = this->programmordner() + QStringLiteral("ausdruck.pdf");
        DruckLayout = {};
        druckeinstellungen_lesen(Abschnittsvorsatz());
        formulare_lesen(Abschnittsvorsatz());
        briefkopf_lesen();
        rechnungskopf_lesen();
        Druck_Linie = 0;
        Firmenstammdaten = {};
        Druckschalter = {};
        briefkopf_positionen_vorgeben();
        briefkopf_hinweis_zuruecksetzen();
        Druckbeobachter b;
        b.statuszeile = [this](const QString& s, const QString& h) { status_ << s + QLatin1Char('|') + h; };
        b.vorschau_panel_setzen = [this](const QString& t) { panel_ = t; };
        druckbeobachter_setzen(b);
    }
    void TearDown() override {
        druck_beenden(ZIEL_DRUCKER);
        briefkopf_positionen_vorgeben();  // no letterhead a test stored reaches the next
        Druckzustand = {};
        druck_ansicht_zuruecksetzen();
        druckbeobachter_setzen({});
        druckerausgabe_setzen({});
        vorschauausgabe_setzen(nullptr);
        Basis::TearDown();
    }

    // The prints from here on go through the real printer sink into the PDF file of that name
    // in the program folder, no longer into the recording; its path.
    QString pdf_drucken_nach(const QString& name) {
        druckerausgabe_setzen({});
        aktueller_drucker().Pdf = -1;
        aktueller_drucker().Pdfdatei = this->programmordner() + name;
        return aktueller_drucker().Pdfdatei;
    }
    // Every print flag of the letterhead off.
    static void alle_schalter_aus() {
        for (int16_t* s : {&Druckschalter.Name1, &Druckschalter.Name2, &Druckschalter.Strasse, &Druckschalter.Ort,
                           &Druckschalter.Bank_Name, &Druckschalter.Telefon, &Druckschalter.Telefax,
                           &Druckschalter.Infozeile1, &Druckschalter.Infozeile2, &Druckschalter.Infozeile3,
                           &Druckschalter.Infozeile4, &Druckschalter.Infozeile5, &Druckschalter.Geschaeftsfuehrer,
                           &Druckschalter.HGB_Eintrag, &Druckschalter.Steuer_Nummer})
            *s = 0;
    }
    // The operations of the recording, page by page (split at the printer's page feeds).
    QList<QVector<Druckoperation>> seiten() const {
        QList<QVector<Druckoperation>> s(1);
        for (const Druckoperation& op : drucker_.operationen) {
            if (op.art == Druckoperationsart::NeueSeite)
                s.append(QVector<Druckoperation>());
            else
                s.last().append(op);
        }
        return s;
    }
    // The texts drawn on a preview box, in order.
    static QStringList texte(const QVector<Druckoperation>& ops) {
        QStringList t;
        for (const Druckoperation& op : ops)
            if (op.art == Druckoperationsart::Text) t << op.text;
        return t;
    }
    static const Druckoperation* text_suchen(const QVector<Druckoperation>& ops, const QString& text) {
        for (const Druckoperation& op : ops)
            if (op.art == Druckoperationsart::Text && op.text == text) return &op;
        return nullptr;
    }
    static Druckschrift schrift(const QString& name, double groesse, bool fett = false, bool kursiv = false) {
        Druckschrift s;
        s.Name = name;
        s.Groesse = groesse;
        s.Fett = fett;
        s.Kursiv = kursiv;
        return s;
    }

    Aufzeichnungsausgabe drucker_;
    QStringList status_;
    QString panel_;
};
using DruckTest = DruckTestAuf<OrdnerTest>;
