// The address book, the hand-over, the info window and the document view, driven by
// their control names on the real databases.
#include "accounts/kontenports.h"
#include "zahlboxtabelle.h"
#include "naechster_start.h"
#include "fremdaenderung.h"
#include "accounts/kontoauswahl.h"
#include "accounts/nachbardienste.h"
#include "addresses/adressdatenbank.h"
#include "addresses/adressuebergabe.h"
#include "addresses/infodatenbank.h"
#include "addresses/windows/Form131.h"
#include "addresses/windows/Form330.h"
#include "addresses/windows/Form_Dokument.h"
#include "addresses/windows/datenfenster.h"
#include "booking/offene_posten_erfassen.h"
#include "datenbanktest.h"
#include "schnellsuchefaelle.h"
#include "foundation/windows/datenfensterkit.h"
#include "foundation/benachrichtigung.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungswerte.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/schluesselsuche.h"
#include "foundation/startschritte.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "foundation/nummernkreise.h"
#include "foundation/mandantenkontext.h"
#include "mandantenhilfe.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QMouseEvent>
#include <QPointF>
#include <QPointer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QModelIndex>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <iostream>
#include <optional>
#include <tuple>

using namespace adressen;

namespace {

const QString ABSCHNITT = QStringLiteral("Nexaro_Zwischenspeicher");

template <typename T>
T* kind(QWidget* f, const QString& name) {
    T* k = f->findChild<T*>(name);
    EXPECT_NE(k, nullptr) << name.toStdString();
    return k;
}
void klicken(QWidget* f, const QString& name) { kind<QPushButton>(f, name)->click(); }
// Types into a box as the user does: the box changes and says it was edited.
void tippen(QWidget* f, const QString& name, const QString& text) {
    auto* feld = kind<QLineEdit>(f, name);
    feld->setText(text);
    emit feld->textEdited(text);
}
QLineEdit* feld(QWidget* f, int i) { return kind<QLineEdit>(f, QStringLiteral("Text1(%1)").arg(i)); }
QStringList listeneintraege(QWidget* f) {
    QStringList s;
    auto* liste = kind<QListView>(f, QStringLiteral("List1"));
    for (int i = 0; i < liste->model()->rowCount(); ++i) s << liste->model()->index(i, 0).data().toString();
    return s;
}
QString gewaehlt(QWidget* f) { return kind<QListView>(f, QStringLiteral("List1"))->currentIndex().data().toString(); }
void listenklick(QWidget* f, int zeile) {
    auto* liste = kind<QListView>(f, QStringLiteral("List1"));
    emit liste->clicked(liste->model()->index(zeile, 0));
}

class Adressfenster : public DatenbankTest {
protected:
    void SetUp() override {
        DatenbankTest::SetUp();
        Adressen_Pfad = datenordner();
        Dateinamen.Adressen = QStringLiteral("ADRESSEN");
        max_Darstellung_Adressen = 300;
        Kalk_Info = -1;
        Dokumentarten[1].Name = QStringLiteral("Rechnung");
        Dokumentarten[2].Name = QStringLiteral("Angebot");
        zugriffsrechte_vorbelegen();
        Zugriffsrechte.Benutzerindex = 0;
        Zugriffsrechte.Benutzer[0].recht(21) = -1;
        adressdienste_einrichten();
        adressfenster_einrichten();
        ASSERT_TRUE(adressdatenbank_bereitstellen());
        meldungen_.leeren();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QDialog")) delete w;
        Inforecordset.reset();
        Infodatenbank = Datenbank();
        Adressdatenbank = Datenbank();
        Kontenports.adressbuch_anzeigen = nullptr;
        Kontenports.adresse_lesen = nullptr;
        Adressenfenster = {};
        suchbegriff_vorgeben({});
        DatenbankTest::TearDown();
    }
    int64_t adresse(const QString& schluessel, const QString& nachname, const QString& ort = QStringLiteral("Köln")) {
        Recordset r = Adressdatenbank.recordset(QStringLiteral("NEXARO"));
        r.neu();
        r.setzen(QStringLiteral("schluessel"), schluessel);
        r.setzen(QStringLiteral("anrede"), QStringLiteral("Herrn"));
        r.setzen(QStringLiteral("nachname"), nachname);
        r.setzen(QStringLiteral("vorname"), QStringLiteral("Hans"));
        r.setzen(QStringLiteral("straße"), QStringLiteral("Hauptstraße 5"));
        r.setzen(QStringLiteral("plz1"), QStringLiteral("50667"));
        r.setzen(QStringLiteral("ort1"), ort);
        r.setzen(QStringLiteral("postfach"), QStringLiteral("1234"));
        r.setzen(QStringLiteral("geburtstag"), 20000.0);
        r.setzen(QStringLiteral("bank"), QStringLiteral("Sparkasse"));
        r.speichern();
        return r.letzte_aenderung();
    }
    // An invoice of MEIER in the info register.
    bool rechnung_registrieren() {
        int16_t nachfrage = 0;
        return dokument_registrieren(QStringLiteral("/d/RE1.KLK"), QStringLiteral("RE1"), QStringLiteral("Bonn"),
                                     45000.0, QString(), QString(), QString(), QStringLiteral("Text"), 1, 1.0, 1.0,
                                     QStringLiteral("MEIER"), nachfrage, QString());
    }
    // The address book as a free window (what the menu shows).
    Form330* adressbuch() {
        adressbuch_oeffnen(0, -1);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form330")) return static_cast<Form330*>(w);
        ADD_FAILURE() << "no address book";
        return nullptr;
    }
    // A pick in which handeln works the shown address book.
    std::optional<AdressuebergabeSatz> auswahl(const std::function<void(Form330*)>& handeln) {
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("Form330") && w->isVisible()) {
                    handeln(static_cast<Form330*>(w));
                    return;
                }
            ADD_FAILURE() << "the pick showed no address book";
        });
        return adresse_auswaehlen();
    }
    QStringList abschnitt_schluessel() const {
        QStringList s;
        profil_puffer_leeren();
        for (const auto& p : profil_abschnitt_lesen(ini_pfad(QStringLiteral("ABLAGE.INI")), ABSCHNITT)) s << p.first;
        return s;
    }
    // The info window shown as the menu shows it; nullptr when it is not shown.
    static QWidget* infofenster() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a closed window is gone
        infodatenbank_oeffnen(false, 1);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form131") && w->isVisible()) return w;
        return nullptr;
    }
    int meldungen_mit(const QString& text) const {
        int n = 0;
        for (const GezeigteMeldung& m : meldungen_.meldungen()) n += m.text.contains(text) ? 1 : 0;
        return n;
    }
};

TEST_P(Adressfenster, AblageUebergibtDieAngezeigteAdresseUndDerEmpfaengerLeertDenAbschnitt) {
    adresse(QStringLiteral("MEIER"), QStringLiteral("Meier"));
    adresse(QStringLiteral("O_BRIEN"), QStringLiteral("O'Brien"), QStringLiteral("Düren"));
    QStringList geschrieben;
    QFileDevice::Permissions rechte;
    const auto a = auswahl([&](Form330* f) {
        EXPECT_EQ(listeneintraege(f), (QStringList{QStringLiteral("MEIER"), QStringLiteral("O_BRIEN")}));
        listenklick(f, 1);
        EXPECT_EQ(feld(f, 2)->text(), QStringLiteral("O'Brien"));
        tippen(f, QStringLiteral("Text1(11)"), QStringLiteral("0221 1"));  // an unsaved edit goes as typed
        klicken(f, QStringLiteral("Command4"));
        geschrieben = abschnitt_schluessel();
        rechte = QFile::permissions(ini_pfad(QStringLiteral("ABLAGE.INI")));
    });
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->Schluessel, QStringLiteral("O_BRIEN"));
    EXPECT_EQ(a->Nachname, QStringLiteral("O'Brien"));
    EXPECT_EQ(a->Strasse, QStringLiteral("Hauptstraße 5"));
    EXPECT_EQ(a->PLZ1, QStringLiteral("50667"));
    EXPECT_EQ(a->Ort1, QStringLiteral("Düren"));
    EXPECT_EQ(a->Telefon, QStringLiteral("0221 1"));
    EXPECT_EQ(geschrieben, adressuebergabe_schluessel());
    EXPECT_EQ(geschrieben.size(), 23);
    EXPECT_EQ(rechte & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(
        rechte & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
        QFileDevice::Permissions());
    EXPECT_TRUE(abschnitt_schluessel().isEmpty());  // read once, then gone
}

// "N" gives out the customer number after the one stored, not after the one this workstation
// read at its start: another workstation gave out numbers up to 10007 meanwhile.
TEST_P(Adressfenster, KundennummerFolgtDerGespeichertenNummer) {
    testmandant_setzen(programmordner(), QStringLiteral("ZELVO3.INI"));
    const QString nummern = Abschnittsvorsatz() + QStringLiteral("Nummern");
    ASSERT_TRUE(profil_schreiben(mandantendatei_pfad(), nummern, QStringLiteral("KD"), QStringLiteral(" 10007")));
    Nummernkreise.KD = 10000;
    Form330* f = adressbuch();
    ASSERT_NE(f, nullptr);
    klicken(f, QStringLiteral("Command5"));
    EXPECT_EQ(feld(f, 15)->text(), QStringLiteral(" 10008"));
    EXPECT_EQ(profil_lesen(mandantendatei_pfad(), nummern, QStringLiteral("KD"), {}), QStringLiteral("10008"));
    Nummernkreise = {};
    Mandantenkontext = {};
}

// Another program changes the shown address and adds one while the address book stays
// loaded: the next pick lists and shows them as stored now, and hands that over.
TEST_P(Adressfenster, EinAnderesProgrammAendertDieAdresseUndDieNaechsteWahlZeigtSie) {
    adresse(QStringLiteral("MEIER"), QStringLiteral("Meier"));
    adresse(QStringLiteral("ZANDER"), QStringLiteral("Zander"));
    const auto erste = auswahl([](Form330* f) {
        listenklick(f, 0);
        klicken(f, QStringLiteral("Command4"));
    });
    ASSERT_TRUE(erste.has_value());
    EXPECT_EQ(erste->Ort1, QStringLiteral("Köln"));
    {
        Datenbank andere = Datenbank::oeffnen(Adressdatenbank.pfad());
        Recordset r =
            andere.recordset(Abfrage{QStringLiteral("NEXARO"),
                                     {{QStringLiteral("schluessel"), Vergleich::Gleich, QStringLiteral("MEIER")}},
                                     {}});
        ASSERT_FALSE(r.eof());
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("ort1"), QStringLiteral("Bonn"));
        r.speichern();
        r.neu();
        r.setzen(QStringLiteral("schluessel"), QStringLiteral("NEU"));
        r.setzen(QStringLiteral("nachname"), QStringLiteral("Neumann"));
        r.speichern();
    }
    QStringList liste;
    const auto zweite = auswahl([&liste](Form330* f) {
        liste = listeneintraege(f);
        klicken(f, QStringLiteral("Command4"));
    });
    ASSERT_TRUE(zweite.has_value());
    EXPECT_EQ(zweite->Schluessel, QStringLiteral("MEIER"));
    EXPECT_EQ(zweite->Ort1, QStringLiteral("Bonn"));
    EXPECT_EQ(liste, (QStringList{QStringLiteral("MEIER"), QStringLiteral("NEU"), QStringLiteral("ZANDER")}));
    const auto dritte = auswahl([](Form330* f) {
        listenklick(f, 1);
        klicken(f, QStringLiteral("Command4"));
    });
    ASSERT_TRUE(dritte.has_value());
    EXPECT_EQ(dritte->Nachname, QStringLiteral("Neumann"));
}

TEST_P(Adressfenster, EinAbgebrochenesAuswaehlenLiefertNichts) {
    adresse(QStringLiteral("MEIER"), QStringLiteral("Meier"));
    // An older hand-over of another program stays unread.
    profil_schreiben(ini_pfad(QStringLiteral("ABLAGE.INI")), ABSCHNITT, QStringLiteral("Nachname"),
                     QStringLiteral("Fremd"));
    EXPECT_FALSE(auswahl([](Form330* f) { klicken(f, QStringLiteral("Command3D1")); }).has_value());
    EXPECT_FALSE(auswahl([](Form330* f) {
                     QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                     QApplication::sendEvent(f, &esc);
                 }).has_value());
    // The double click hands over in a pick only.
    const auto a = auswahl([](Form330* f) {
        auto* liste = kind<QListView>(f, QStringLiteral("List1"));
        emit liste->doubleClicked(liste->model()->index(0, 0));
    });
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->Nachname, QStringLiteral("Meier"));
    Form330* frei = adressbuch();
    auto* liste = kind<QListView>(frei, QStringLiteral("List1"));
    emit liste->doubleClicked(liste->model()->index(0, 0));
    EXPECT_TRUE(frei->isVisible());
    EXPECT_TRUE(abschnitt_schluessel().isEmpty());
    // A pick while the book is open as a free window is refused.
    EXPECT_FALSE(adresse_auswaehlen().has_value());
    EXPECT_EQ(meldungen_mit(QStringLiteral("Kann die Adressenverwaltung nur einmal anzeigen !")), 1);
}

TEST_P(Adressfenster, SchnellsucheNachAnfangUndIrgendwo) {
    for (const char* s : {"Zander", "müller", "Meier", "Mueller", "Aller"})
        adresse(QString::fromUtf8(s), QStringLiteral("X"));
    Form330* f = adressbuch();
    EXPECT_EQ(listeneintraege(f),
              (QStringList{QStringLiteral("Aller"), QStringLiteral("Meier"), QStringLiteral("Mueller"),
                           QStringLiteral("müller"), QStringLiteral("Zander")}));
    tippen(f, QStringLiteral("Text3"), QStringLiteral("M"));
    EXPECT_EQ(gewaehlt(f), QStringLiteral("Meier"));
    tippen(f, QStringLiteral("Text3"), QStringLiteral("MÜ"));
    EXPECT_EQ(gewaehlt(f), QStringLiteral("müller"));
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("müller"));
    tippen(f, QStringLiteral("Text3"), QStringLiteral("MÜq"));  // matches nothing: the letter stays
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("Text3"))->text(), QStringLiteral("MÜq"));
    EXPECT_EQ(gewaehlt(f), QStringLiteral("müller"));
    tippen(f, QStringLiteral("Text3"), QStringLiteral("*l"));
    EXPECT_EQ(gewaehlt(f), QStringLiteral("Aller"));
    tippen(f, QStringLiteral("Text3"), QStringLiteral("*ll"));
    tippen(f, QStringLiteral("Text3"), QStringLiteral("*lle"));
    tippen(f, QStringLiteral("Text3"), QStringLiteral("*ller"));
    EXPECT_EQ(gewaehlt(f), QStringLiteral("Aller"));
    tippen(f, QStringLiteral("Text3"), QStringLiteral("*ELLE"));
    EXPECT_EQ(gewaehlt(f), QStringLiteral("Mueller"));
}

// The cases decided by rows another program stores, on both engines.
class AdressfensterZweiProgramme : public Adressfenster {};

// On the server the address book opened with 301 keys listed costs the statements of its list
// and of the one address it shows, not one for each field shown. Counted by the server.
TEST_P(AdressfensterZweiProgramme, AdressbuchMitVollerListeKostetWenigeAnweisungen) {
    if (!auf_server()) GTEST_SKIP() << "betrifft nur den Datenbankserver";
    Adressdatenbank = Datenbank();
    Serveranweisungen zaehler(*testserver());
    ASSERT_TRUE(adressdatenbank_bereitstellen());
    Adressdatenbank.transaktion([&] {
        for (int i = 0; i < 400; ++i)
            adresse(QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("N%1").arg(i));
    });
    int gelistet = 0;
    const int64_t oeffnen = zaehler.von([&] {
        Form330 f;
        f.show();
        QApplication::processEvents();
        gelistet = kind<QListView>(&f, QStringLiteral("List1"))->model()->rowCount();
    });
    std::cerr << "Anweisungen: Adressbuch mit " << gelistet << " gelistet " << oeffnen << "\n";
    EXPECT_EQ(gelistet, 301);
    EXPECT_LE(oeffnen, 20);
}

// Keys typed into the quick-find box as the keyboard sends them: an address another program
// added after the list was read is found and shown (in the list when it can hold it, alone
// beyond its limit); a letter that finds nothing stays and the status line says so.
TEST_P(AdressfensterZweiProgramme, SchnellsucheFindetEineVonAnderswoGespeicherteAdresse) {
    adresse(QStringLiteral("MEIER"), QStringLiteral("Meier"));
    adresse(QStringLiteral("ZANDER"), QStringLiteral("Zander"));
    Form330* f = adressbuch();
    auto* suche = kind<QLineEdit>(f, QStringLiteral("Text3"));
    const auto tasten = [&suche](const QString& text) {
        for (const QChar c : text) {
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(suche, &druck);
        }
    };
    Datenbank andere = Datenbank::oeffnen(Adressdatenbank.pfad());
    const auto von_anderswo = [&andere](const QString& schluessel, const QString& nachname) {
        Recordset r = andere.recordset(QStringLiteral("NEXARO"));
        r.neu();
        r.setzen(QStringLiteral("schluessel"), schluessel);
        r.setzen(QStringLiteral("nachname"), nachname);
        r.speichern();
    };
    Statuszeilenaufnahme status;
    von_anderswo(QStringLiteral("NEU1"), QStringLiteral("Neumann"));
    tasten(QStringLiteral("neu1"));
    EXPECT_EQ(suche->text(), QStringLiteral("neu1"));
    EXPECT_EQ(gewaehlt(f), QStringLiteral("NEU1"));
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("NEU1"));
    EXPECT_EQ(feld(f, 2)->text(), QStringLiteral("Neumann"));
    EXPECT_EQ(listeneintraege(f),
              (QStringList{QStringLiteral("MEIER"), QStringLiteral("NEU1"), QStringLiteral("ZANDER")}));
    EXPECT_TRUE(status.texte.filter(QStringLiteral("Kein Eintrag")).isEmpty());
    tasten(QStringLiteral("X"));
    EXPECT_EQ(suche->text(), QStringLiteral("neu1X"));
    ASSERT_FALSE(status.texte.isEmpty());
    EXPECT_EQ(status.texte.last(), QStringLiteral("Kein Eintrag beginnt mit \"neu1X\"."));
    ASSERT_NE(grundlage::schnellsuchhinweis(suche), nullptr);
    EXPECT_EQ(grundlage::schnellsuchhinweis(suche)->text(), status.texte.last());
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("NEU1"));
    // Anywhere in the key.
    suche->clear();
    von_anderswo(QStringLiteral("BAUMANN"), QStringLiteral("Baumann"));
    tasten(QStringLiteral("*umA"));
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("BAUMANN"));
    EXPECT_EQ(gewaehlt(f), QStringLiteral("BAUMANN"));
    // Beyond the list's limit (two keys listed): shown without a place in the list.
    delete f;
    max_Darstellung_Adressen = 1;
    f = adressbuch();
    suche = kind<QLineEdit>(f, QStringLiteral("Text3"));
    ASSERT_EQ(listeneintraege(f), (QStringList{QStringLiteral("BAUMANN"), QStringLiteral("MEIER")}));
    von_anderswo(QStringLiteral("ZZ-NEU"), QStringLiteral("Zett"));
    tasten(QStringLiteral("zz"));
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("ZZ-NEU"));
    EXPECT_EQ(feld(f, 2)->text(), QStringLiteral("Zett"));
    EXPECT_EQ(gewaehlt(f), QString());
    EXPECT_EQ(listeneintraege(f), (QStringList{QStringLiteral("BAUMANN"), QStringLiteral("MEIER")}));
    // One that sorts within the listed keys is listed.
    suche->clear();
    von_anderswo(QStringLiteral("CAESAR"), QStringLiteral("Cäsar"));
    tasten(QStringLiteral("ca"));
    EXPECT_EQ(gewaehlt(f), QStringLiteral("CAESAR"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// A quick-find text with blanks at its end that finds an address shows it and says nothing of
// "Kein Eintrag", one another program stored after the list was read too: an address's key
// counts without its own blanks at its end. Only a text that finds none says so.
TEST_P(AdressfensterZweiProgramme, SchnellsucheMitLeerzeichenAmEndeZeigtDieAdresse) {
    for (const QString& k : schnellsuche_leerzeichenschluessel()) adresse(k, QStringLiteral("X"));
    Form330* f = adressbuch();
    auto* suche = kind<QLineEdit>(f, QStringLiteral("Text3"));
    const auto pruefen = [&](const QString& text, const QString& zeigt, bool kein_eintrag) {
        SCOPED_TRACE(text.toStdString());
        suche->clear();
        Statuszeilenaufnahme status;
        zeichen_tippen(suche, text);
        EXPECT_EQ(suche->text(), text);
        EXPECT_EQ(jet_vergleichen(feld(f, 0)->text(), zeigt), 0) << feld(f, 0)->text().toStdString();
        if (kein_eintrag) {
            ASSERT_FALSE(status.texte.isEmpty());
            EXPECT_EQ(status.texte.last(), schnellsuche_ohne_treffer_text(text));
        } else {
            EXPECT_TRUE(status.texte.filter(QStringLiteral("Kein Eintrag")).isEmpty())
                << status.texte.join('|').toStdString();
            EXPECT_EQ(grundlage::schnellsuchhinweis(suche), nullptr);
        }
    };
    for (const auto& [text, zeigt, kein_eintrag] : schnellsuche_leerzeichenfaelle())
        pruefen(QString::fromUtf8(text), QString::fromUtf8(zeigt), kein_eintrag);
    // Stored by another program after the list was read.
    Datenbank andere = Datenbank::oeffnen(Adressdatenbank.pfad());
    Recordset r = andere.recordset(QStringLiteral("NEXARO"));
    r.neu();
    r.setzen(QStringLiteral("schluessel"), QStringLiteral("NEU1"));
    r.speichern();
    pruefen(QStringLiteral("neu1 "), QStringLiteral("NEU1"), false);
    EXPECT_EQ(gewaehlt(f), QStringLiteral("NEU1"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// "Hinzufüg." of a key that an address has already (another program stored it after the
// list was read) asks, No by default: No stores nothing and keeps the fields, Yes adds the
// address. "Ändern" keeps the changed address shown as stored.
TEST_P(AdressfensterZweiProgramme, HinzufuegenEinesGespeichertenSchluesselsFragtUndAendernZeigtDieAdresse) {
    adresse(QStringLiteral("MEIER"), QStringLiteral("Meier"));
    Form330* f = adressbuch();
    {
        Datenbank andere = Datenbank::oeffnen(Adressdatenbank.pfad());
        Recordset r = andere.recordset(QStringLiteral("NEXARO"));
        r.neu();
        r.setzen(QStringLiteral("schluessel"), QStringLiteral("NEU1"));
        r.setzen(QStringLiteral("nachname"), QStringLiteral("Neumann"));
        r.speichern();
    }
    const auto unter = [](const QString& schluessel) {
        return Adressdatenbank.anzahl(
            Abfrage{QStringLiteral("NEXARO"), {{QStringLiteral("schluessel"), Vergleich::Gleich, schluessel}}, {}});
    };
    klicken(f, QStringLiteral("Command3D4"));
    tippen(f, QStringLiteral("Text1(0)"), QStringLiteral("neu1"));
    tippen(f, QStringLiteral("Text1(2)"), QStringLiteral("Zweiter"));
    klicken(f, QStringLiteral("neu"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Unter dem Schlüssel \"neu1\" ist bereits ein Eintrag gespeichert. Einen weiteren "
                             "Eintrag mit diesem Schlüssel hinzufügen ?"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN | MB_FRAGE | MB_ZWEITER_STANDARD);
    EXPECT_EQ(unter(QStringLiteral("NEU1")), 1);
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("neu1"));
    EXPECT_EQ(feld(f, 2)->text(), QStringLiteral("Zweiter"));
    meldungen_.antworten({ANTWORT_JA});
    klicken(f, QStringLiteral("neu"));
    EXPECT_EQ(unter(QStringLiteral("NEU1")), 2);
    EXPECT_TRUE(feld(f, 0)->text().isEmpty());  // emptied for the next address

    // "Ändern" of MEIER, the key changed too: shown as stored, marked in the list read anew.
    listenklick(f, 0);
    ASSERT_EQ(feld(f, 0)->text(), QStringLiteral("MEIER"));
    tippen(f, QStringLiteral("Text1(0)"), QStringLiteral("MAIER"));
    tippen(f, QStringLiteral("Text1(7)"), QStringLiteral("Bonn"));
    klicken(f, QStringLiteral("Command3D3"));
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("MAIER"));
    EXPECT_EQ(feld(f, 2)->text(), QStringLiteral("Meier"));
    EXPECT_EQ(feld(f, 7)->text(), QStringLiteral("Bonn"));
    EXPECT_EQ(gewaehlt(f), QStringLiteral("MAIER"));
    EXPECT_EQ(unter(QStringLiteral("MAIER")), 1);
    EXPECT_EQ(unter(QStringLiteral("MEIER")), 0);
    EXPECT_EQ(meldungen_.meldungen().size(), 2);
}

// An address key stored with trailing blanks by an earlier version is shown without them and
// stays as stored while "Ändern" stores the other fields; a changed key is stored as typed.
TEST_P(Adressfenster, EinSchluesselMitBlanksBleibtWieGespeichertBisErGeaendertWird) {
    const int64_t nr = adresse(text_fest(QStringLiteral("ALT"), 40), QStringLiteral("Alt"));
    const auto gespeichert = [nr](const char* feld) {
        Recordset r = Adressdatenbank.recordset(
            Abfrage{QStringLiteral("NEXARO"),
                    {{QStringLiteral("nr"), Vergleich::Gleich, QVariant::fromValue<qlonglong>(nr)}},
                    {}});
        return r.text(QString::fromUtf8(feld));
    };
    Form330* f = adressbuch();
    EXPECT_EQ(listeneintraege(f), QStringList{QStringLiteral("ALT")});
    listenklick(f, 0);
    ASSERT_EQ(feld(f, 0)->text(), QStringLiteral("ALT"));
    tippen(f, QStringLiteral("Text1(7)"), QStringLiteral("Bonn"));
    klicken(f, QStringLiteral("Command3D3"));
    EXPECT_EQ(gespeichert("ort1"), QStringLiteral("Bonn"));
    EXPECT_EQ(gespeichert("schluessel"), text_fest(QStringLiteral("ALT"), 40));
    tippen(f, QStringLiteral("Text1(0)"), QStringLiteral("ALT 2"));
    klicken(f, QStringLiteral("Command3D3"));
    EXPECT_EQ(gespeichert("schluessel"), QStringLiteral("ALT 2"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_P(Adressfenster, SucheNimmtApostrophUndPlatzhalterWoertlich) {
    adresse(QStringLiteral("OBRIEN"), QStringLiteral("O'Brien"));
    adresse(QStringLiteral("OBRIAN"), QStringLiteral("OxBrian"));
    adresse(QStringLiteral("STERN"), QStringLiteral("Stern*chen"));
    adresse(QStringLiteral("PROZENT"), QStringLiteral("100%"));
    Form330* f = adressbuch();
    suchbegriff_vorgeben({});
    klicken(f, QStringLiteral("SSCommand1"));
    EXPECT_TRUE(kind<QWidget>(f, QStringLiteral("SSPanel1"))->isVisible());
    const struct {
        const char* begriff;
        QStringList treffer;
    } faelle[] = {
        {"O'B", {QStringLiteral("OBRIEN")}},
        {"*", {QStringLiteral("STERN")}},
        {"?B", {}},
        {"%", {QStringLiteral("PROZENT")}},
        {"' OR '1'='1", {}},
        {"r", {QStringLiteral("OBRIAN"), QStringLiteral("OBRIEN"), QStringLiteral("STERN")}},
    };
    for (const auto& fall : faelle) {
        Suchbegriff = QString::fromUtf8(fall.begriff);
        klicken(f, QStringLiteral("Command10"));
        EXPECT_EQ(listeneintraege(f), fall.treffer) << fall.begriff;
    }
    klicken(f, QStringLiteral("Command9"));
    EXPECT_EQ(listeneintraege(f).size(), 4);
    EXPECT_FALSE(kind<QWidget>(f, QStringLiteral("SSPanel1"))->isVisible());
}

// The search term is asked with ModalerDialog set, through the shared dialog where the
// program installs none; "Suchen" hides the panel again; a row another program added after
// the book was loaded is listed by "Komplettliste" and shown on a click.
TEST_P(Adressfenster, SuchbegriffUndEineSpaeterHinzugefuegteZeile) {
    adresse(QStringLiteral("MEIER"), QStringLiteral("Meier"));
    Form330* f = adressbuch();
    klicken(f, QStringLiteral("SSCommand1"));
    klicken(f, QStringLiteral("SSCommand1"));
    EXPECT_FALSE(kind<QWidget>(f, QStringLiteral("SSPanel1"))->isVisible());
    suchbegriff_vorgeben([] {
        EXPECT_EQ(ModalerDialog, -1);
        return QStringLiteral("eie");
    });
    klicken(f, QStringLiteral("Command10"));
    EXPECT_EQ(ModalerDialog, 0);
    EXPECT_EQ(listeneintraege(f), QStringList{QStringLiteral("MEIER")});
    suchbegriff_vorgeben({});
    bool gefragt = false;
    QTimer::singleShot(0, [&gefragt] {
        auto* d = dynamic_cast<grundlage::Form35*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        gefragt = true;
        d->Text1->setText(QStringLiteral("xyz"));
        d->befehl1->click();
    });
    klicken(f, QStringLiteral("Command10"));
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(Suchbegriff, QStringLiteral("xyz"));
    EXPECT_TRUE(listeneintraege(f).isEmpty());
    EXPECT_EQ(ModalerDialog, 0);

    adresse(QStringLiteral("ZANDER"), QStringLiteral("Zander"), QStringLiteral("Ulm"));
    klicken(f, QStringLiteral("Command9"));
    ASSERT_EQ(listeneintraege(f), (QStringList{QStringLiteral("MEIER"), QStringLiteral("ZANDER")}));
    listenklick(f, 1);
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("ZANDER"));
    EXPECT_EQ(feld(f, 7)->text(), QStringLiteral("Ulm"));
}

// A failed database step of a data window: the error's text after the prompt, its number
// after the title.
TEST_P(Adressfenster, DatenfehlerNenntTextUndNummer) {
    datenfehler_zeigen(Datenbankfehler(3022, QStringLiteral("Doppelter Schlüssel")),
                       QStringLiteral("Nexaro:Sichern !"));
    datenfehler_zeigen(QStringLiteral("Gesperrt"), 3260, QStringLiteral("Info:Löschen !"));
    const QList<GezeigteMeldung>& m = meldungen_.meldungen();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].text, QStringLiteral("Ein Fehler ist aufgetreten :\rDoppelter Schlüssel"));
    EXPECT_EQ(m[0].titel, QStringLiteral("Nexaro:Sichern ! 3022"));
    EXPECT_EQ(m[0].stil, MB_KRITISCH);
    EXPECT_EQ(m[1].text, QStringLiteral("Ein Fehler ist aufgetreten :\rGesperrt"));
    EXPECT_EQ(m[1].titel, QStringLiteral("Info:Löschen ! 3260"));
}

TEST_P(Adressfenster, SpeichernGeburtstagUndNeuDsVorAendern) {
    const int64_t meier = adresse(QStringLiteral("MEIER"), QStringLiteral("Meier"));
    Form330* f = adressbuch();
    // A new address without a birthday keeps it empty; the key takes no apostrophe.
    klicken(f, QStringLiteral("Command3D4"));
    tippen(f, QStringLiteral("Text1(0)"), QStringLiteral("O'Neil"));
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("O_Neil"));
    tippen(f, QStringLiteral("Text1(2)"), QStringLiteral("O'Neil"));
    tippen(f, QStringLiteral("Text1(17)"), QString(50, QLatin1Char('b')));
    klicken(f, QStringLiteral("neu"));
    EXPECT_EQ(meldungen_mit(QStringLiteral("überschrieben")), 0);  // Hinzufüg. adds, it does not ask
    Recordset r =
        Adressdatenbank.recordset(Abfrage{QStringLiteral("NEXARO"),
                                          {{QStringLiteral("schluessel"), Vergleich::Gleich, QStringLiteral("O_Neil")}},
                                          {}});
    ASSERT_FALSE(r.eof());
    EXPECT_TRUE(r.ist_null(QStringLiteral("geburtstag")));
    EXPECT_EQ(r.text(QStringLiteral("nachname")), QStringLiteral("O'Neil"));
    EXPECT_EQ(r.text(QStringLiteral("branche")), QString(40, QLatin1Char('b')));
    EXPECT_EQ(r.text(QStringLiteral("postfach")), QStringLiteral(" "));
    EXPECT_EQ(listeneintraege(f), (QStringList{QStringLiteral("MEIER"), QStringLiteral("O_Neil")}));

    // A date that does not exist is refused and nothing is stored.
    listenklick(f, 0);
    EXPECT_EQ(feld(f, 13)->text(), datum_aus_tagnummer(20000).toString(QStringLiteral("dd.MM.yyyy")));
    tippen(f, QStringLiteral("Text1(13)"), QStringLiteral("31.02.1970"));
    klicken(f, QStringLiteral("Command3D3"));
    EXPECT_EQ(meldungen_mit(QStringLiteral("Falsches Datum ! Dieses Datum existiert nicht !")), 1);
    EXPECT_EQ(feld(f, 13)->text(), QStringLiteral("31.02.1970"));
    Recordset m = Adressdatenbank.recordset(QStringLiteral("NEXARO"));
    ASSERT_TRUE(m.gehe_zu(meier));
    EXPECT_EQ(m.zahl(QStringLiteral("geburtstag")), 20000.0);
    // An emptied birthday is stored empty, not as today.
    tippen(f, QStringLiteral("Text1(13)"), QString());
    klicken(f, QStringLiteral("Command3D3"));
    m.neu_abfragen();
    ASSERT_TRUE(m.gehe_zu(meier));
    EXPECT_TRUE(m.ist_null(QStringLiteral("geburtstag")));

    // "Neu DS" over a shown address, then "Ändern": asked first; No keeps the address.
    listenklick(f, 0);
    klicken(f, QStringLiteral("Command3D4"));
    tippen(f, QStringLiteral("Text1(0)"), QStringLiteral("NEU"));
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_NEIN});
    klicken(f, QStringLiteral("Command3D3"));
    EXPECT_EQ(meldungen_mit(QStringLiteral("überschrieben")), 1);
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("NEU"));
    m.neu_abfragen();
    ASSERT_TRUE(m.gehe_zu(meier));
    EXPECT_EQ(m.text(QStringLiteral("schluessel")), QStringLiteral("MEIER"));
    meldungen_.antworten({ANTWORT_JA});
    klicken(f, QStringLiteral("Command3D3"));
    m.neu_abfragen();
    ASSERT_TRUE(m.gehe_zu(meier));
    EXPECT_EQ(m.text(QStringLiteral("schluessel")), QStringLiteral("NEU"));
}

// Every box typed past its width key by key stops within its field of the address table,
// and the new address holds exactly what the boxes show.
TEST_P(Adressfenster, JedesFeldNimmtNurSovielAlsSeinFeldSpeichert) {
    Form330* f = adressbuch();
    klicken(f, QStringLiteral("Command3D4"));
    const Tabellendefinition tabelle = nexaro_tabelle();
    const QString lang = QStringLiteral("ABCDEFGHIJ").repeated(6);
    // The boxes Text1(0) to Text1(22) and their fields; the birthday (13) is stored as a day number.
    const char* const spalten[23] = {"schluessel", "anrede",       "nachname", "vorname",  "titel",        "straße",
                                     "plz1",       "ort1",         "postfach", "plz2",     "ort2",         "telefon",
                                     "telefax",    nullptr,        "beruf",    "kundennr", "zahlungsziel", "branche",
                                     "konto_ford", "konto_erlöse", "bank",     "blz",      "konto"};
    std::vector<std::pair<QString, QString>> gezeigt;  // field, text of its box
    for (int i = 0; i < 23; ++i) {
        if (!spalten[i]) continue;
        QLineEdit* box = feld(f, i);
        box->clear();
        zeichen_tippen(box, lang);
        const QString spalte = QString::fromUtf8(spalten[i]);
        SCOPED_TRACE(box->objectName().toStdString());
        const Felddefinition* definition = tabelle.feld(spalte);
        ASSERT_NE(definition, nullptr);
        EXPECT_GT(box->maxLength(), 0);
        EXPECT_LE(box->maxLength(), definition->groesse);
        EXPECT_EQ(box->text(), lang.left(box->maxLength()));
        gezeigt.emplace_back(spalte, box->text());
    }
    klicken(f, QStringLiteral("neu"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    Recordset r = Adressdatenbank.recordset(QStringLiteral("NEXARO"));
    ASSERT_FALSE(r.eof());
    for (const auto& [spalte, text] : gezeigt) EXPECT_EQ(r.text(spalte), text) << spalte.toStdString();
}

TEST_P(Adressfenster, OhneAdressrechtNurAnsehenUndUebergeben) {
    adresse(QStringLiteral("MEIER"), QStringLiteral("Meier"));
    Zugriffsrechte.Benutzer[0].recht(21) = 0;
    const auto a = auswahl([](Form330* f) {
        for (const char* k : {"neu", "Command3D3", "löschen", "Command3D4"})
            EXPECT_FALSE(kind<QPushButton>(f, QString::fromUtf8(k))->isEnabled()) << k;
        EXPECT_TRUE(feld(f, 2)->isReadOnly());
        QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
        QApplication::sendEvent(f, &f4);
        klicken(f, QStringLiteral("Command4"));
    });
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->Schluessel, QStringLiteral("MEIER"));
    EXPECT_EQ(Adressdatenbank.anzahl(Abfrage{QStringLiteral("NEXARO"), {}, {}}), 1);
}

TEST_P(Adressfenster, LoeschenZwischenablageUndWord) {
    adresse(QStringLiteral("A"), QStringLiteral("Alpha"));
    adresse(QStringLiteral("B"), QStringLiteral("Beta"));
    Form330* f = adressbuch();
    listenklick(f, 1);
    tippen(f, QStringLiteral("Text1(3)"), QString());
    klicken(f, QStringLiteral("Command3"));
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Herrn\r\nBeta \r\n\r\nHauptstraße 5\r\n\r\n50667 Köln\r\n"));
    klicken(f, QStringLiteral("Command8"));
    EXPECT_EQ(meldungen_mit(QStringLiteral("Stellen Sie sicher, daß Word gestartet")), 1);
    EXPECT_TRUE(f->isVisible());
    meldungen_.antworten({ANTWORT_JA});
    klicken(f, QStringLiteral("löschen"));
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("A"));  // the last row went: the one before it shows
    EXPECT_EQ(listeneintraege(f), QStringList{QStringLiteral("A")});
    meldungen_.antworten({ANTWORT_JA});
    klicken(f, QStringLiteral("löschen"));
    EXPECT_EQ(meldungen_mit(QStringLiteral("Keine weiteren Datensätze vorhanden")), 1);
    EXPECT_TRUE(listeneintraege(f).isEmpty());
    EXPECT_TRUE(feld(f, 0)->text().isEmpty());
}

// After "Hinzufüg." or "Ändern" the fields stand cleared for a new entry; an address picked
// from the list then is the one "Löschen" asks about and deletes, from the list and the file.
TEST_P(Adressfenster, NachHinzufuegenOderAendernLoeschtDieGewaehlteAdresse) {
    adresse(QStringLiteral("A"), QStringLiteral("Alpha"));
    adresse(QStringLiteral("B"), QStringLiteral("Beta"));
    Form330* f = adressbuch();
    const auto schluessel_in_datei = [] {
        QStringList s;
        for (const Adresslisteneintrag& e : adressschluessel_lesen({}, -1)) s << e.schluessel;
        return s;
    };
    // "Ändern" on B (B stays shown as stored), then B picked and deleted.
    listenklick(f, 1);
    tippen(f, QStringLiteral("Text1(2)"), QStringLiteral("Beta-Neu"));
    klicken(f, QStringLiteral("Command3D3"));
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("B"));
    EXPECT_EQ(gewaehlt(f), QStringLiteral("B"));
    listenklick(f, 1);
    EXPECT_EQ(feld(f, 2)->text(), QStringLiteral("Beta-Neu"));
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    klicken(f, QStringLiteral("löschen"));
    EXPECT_EQ(meldungen_mit(QStringLiteral("Datensatz Löschen ?")), 1);
    EXPECT_EQ(listeneintraege(f), QStringList{QStringLiteral("A")});
    EXPECT_EQ(schluessel_in_datei(), QStringList{QStringLiteral("A")});

    // "Hinzufüg." of C, then C picked: "Nein" keeps it, "Ja" deletes it.
    klicken(f, QStringLiteral("Command3D4"));
    tippen(f, QStringLiteral("Text1(0)"), QStringLiteral("C"));
    klicken(f, QStringLiteral("neu"));
    EXPECT_TRUE(feld(f, 0)->text().isEmpty());
    ASSERT_EQ(listeneintraege(f), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    listenklick(f, 1);
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_NEIN});
    klicken(f, QStringLiteral("löschen"));
    EXPECT_EQ(meldungen_mit(QStringLiteral("Datensatz Löschen ?")), 1);
    EXPECT_EQ(schluessel_in_datei(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    meldungen_.antworten({ANTWORT_JA});
    klicken(f, QStringLiteral("löschen"));
    EXPECT_EQ(meldungen_mit(QStringLiteral("Datensatz Löschen ?")), 2);
    EXPECT_EQ(listeneintraege(f), QStringList{QStringLiteral("A")});
    EXPECT_EQ(schluessel_in_datei(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("A"));
}

// The four ticks of an address are stored with it and shown again after the address book
// and its file were closed and opened anew; an address without ticks shows none.
TEST_P(Adressfenster, DieHakenEinerAdresseWerdenGespeichert) {
    adresse(QStringLiteral("A"), QStringLiteral("Alpha"));
    adresse(QStringLiteral("B"), QStringLiteral("Beta"));
    const auto haken = [](Form330* f, int i) { return kind<QCheckBox>(f, QStringLiteral("Check1(%1)").arg(i)); };
    const auto gezeigt = [&haken](Form330* f) {
        QList<bool> h;
        for (int i = 0; i < 4; ++i) h << haken(f, i)->isChecked();
        return h;
    };
    Form330* f = adressbuch();
    EXPECT_EQ(haken(f, 0)->text(), QStringLiteral("Kunde"));
    EXPECT_EQ(haken(f, 3)->text(), QStringLiteral("Sonstige"));
    // Ticked on A and stored with "Ändern"; a new address D gets "Lieferant".
    listenklick(f, 0);
    haken(f, 0)->click();
    haken(f, 2)->click();
    klicken(f, QStringLiteral("Command3D3"));
    EXPECT_EQ(gezeigt(f), (QList<bool>{true, false, true, false}));
    klicken(f, QStringLiteral("Command3D4"));
    tippen(f, QStringLiteral("Text1(0)"), QStringLiteral("D"));
    haken(f, 1)->click();
    klicken(f, QStringLiteral("neu"));

    adressdaten_entladen();
    f = adressbuch();
    ASSERT_EQ(listeneintraege(f), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")}));
    listenklick(f, 0);
    EXPECT_EQ(gezeigt(f), (QList<bool>{true, false, true, false}));
    listenklick(f, 1);
    EXPECT_EQ(gezeigt(f), (QList<bool>{false, false, false, false}));
    listenklick(f, 2);
    EXPECT_EQ(gezeigt(f), (QList<bool>{false, true, false, false}));
    // A tick taken off is stored too.
    listenklick(f, 0);
    haken(f, 0)->click();
    klicken(f, QStringLiteral("Command3D3"));
    listenklick(f, 0);
    EXPECT_EQ(gezeigt(f), (QList<bool>{false, false, true, false}));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_P(Adressfenster, BelegeUndDokumentansicht) {
    adresse(QStringLiteral("MEIER"), QStringLiteral("Meier"));
    int16_t nachfrage = 0;
    ASSERT_TRUE(dokument_registrieren(QStringLiteral("/d/RE1.KLK"), QStringLiteral("RE1_Meier's"),
                                      QStringLiteral("Bonn"), 45000.0, QStringLiteral("Objekt"),
                                      QStringLiteral("Projekt"), QStringLiteral("Z"), QString(2500, QLatin1Char('x')),
                                      1, 1234.5, 1469.06, QStringLiteral("MEIER"), nachfrage, QStringLiteral("P-1")));
    ASSERT_TRUE(dokument_registrieren(QStringLiteral("/d/AN1.KLK"), QStringLiteral("AN1_Meier"), QStringLiteral("Bonn"),
                                      45001.0, QStringLiteral("Brief"), QString(), QString(), QStringLiteral("Text"), 2,
                                      0.0, 0.0, QStringLiteral("MEIER"), nachfrage, QString()));
    Form330* f = adressbuch();
    listenklick(f, 0);
    kind<QListWidget>(f, QStringLiteral("Outline1"))->setCurrentRow(4);
    auto* belege = kind<QListWidget>(f, QStringLiteral("List2"));
    ASSERT_EQ(belege->count(), 2);
    EXPECT_EQ(belege->item(0)->text(), QStringLiteral("Angebot   \t") +
                                           datum_aus_tagnummer(45001).toString(QStringLiteral("dd.MM.yyyy")) +
                                           QStringLiteral("\tAN1_Meier") + QString(31, QLatin1Char('_')));
    emit belege->itemDoubleClicked(belege->item(0));
    emit belege->itemDoubleClicked(belege->item(1));
    QList<Form_Dokument*> ansichten;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form_Dokument") && w->isVisible())
            ansichten << static_cast<Form_Dokument*>(w);
    ASSERT_EQ(ansichten.size(), 2);
    QStringList adressaten;
    for (Form_Dokument* d : ansichten) {
        adressaten << kind<QLabel>(d, QStringLiteral("Label23"))->text();
        if (kind<QLabel>(d, QStringLiteral("Label13"))->text() == QLatin1String("Angebot")) {
            EXPECT_TRUE(kind<QLabel>(d, QStringLiteral("Label17"))->text().isEmpty());  // a letter shows no totals
        } else {
            EXPECT_EQ(kind<QLabel>(d, QStringLiteral("Label17"))->text(), QStringLiteral("1234.50"));
            EXPECT_EQ(kind<QLabel>(d, QStringLiteral("Label15"))->text(), QStringLiteral("P-1"));
            EXPECT_EQ(kind<QPlainTextEdit>(d, QStringLiteral("Text1"))->toPlainText().size(), 2500);
        }
    }
    adressaten.sort();
    EXPECT_EQ(adressaten, (QStringList{QStringLiteral("AN1_Meier"), QStringLiteral("RE1_Meier's")}));
}

TEST_P(Adressfenster, InfofensterOkFragtUndEscVerwirft) {
    int16_t nachfrage = 0;
    ASSERT_TRUE(dokument_registrieren(QStringLiteral("/d/RE1.KLK"), QStringLiteral("RE1_Meier"), QStringLiteral("Bonn"),
                                      45000.0, QStringLiteral("Objekt"), QString(), QString(), QStringLiteral("Text"),
                                      1, 100.0, 119.0, QStringLiteral("MEIER"), nachfrage, QString()));
    auto zeilen = [] { return Infodatenbank.anzahl(Abfrage{QStringLiteral("Info_DB"), {}, {}}); };
    auto ort = [] {
        Recordset r = Infodatenbank.recordset(QStringLiteral("Info_DB"));
        return r.text(QStringLiteral("Ort"));
    };
    QWidget* f = infofenster();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("RE1_Meier"));
    EXPECT_EQ(feld(f, 4)->text(), QStringLiteral("100.00"));
    EXPECT_EQ(kind<QListWidget>(f, QStringLiteral("List1"))->count(), 2);  // the group line and the row
    EXPECT_EQ(feld(f, 11)->maxLength(), 40);
    // Esc leaves without storing.
    feld(f, 1)->setText(QStringLiteral("Ulm"));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f, &esc);
    EXPECT_EQ(zeilen(), 1);
    EXPECT_EQ(ort(), QStringLiteral("Bonn"));
    // OK asks: No stores nothing, Yes stores into the shown row (never a second row).
    f = infofenster();
    ASSERT_NE(f, nullptr);
    feld(f, 1)->setText(QStringLiteral("Ulm"));
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_NEIN});
    klicken(f, QStringLiteral("Command3D1"));
    EXPECT_EQ(meldungen_mit(QStringLiteral("Sollen die Änderungen gespeichert werden ?")), 1);
    EXPECT_EQ(zeilen(), 1);
    EXPECT_EQ(ort(), QStringLiteral("Bonn"));
    f = infofenster();
    ASSERT_NE(f, nullptr);
    // Typed: the place keeps its comma, the amount takes it as its point.
    feld(f, 1)->clear();
    zeichen_tippen(feld(f, 1), QStringLiteral("Ulm, Söflingen"));
    feld(f, 4)->clear();
    zeichen_tippen(feld(f, 4), QStringLiteral("12,5"));
    EXPECT_EQ(feld(f, 4)->text(), QStringLiteral("12.5"));
    meldungen_.antworten({ANTWORT_JA});
    klicken(f, QStringLiteral("Command3D1"));
    EXPECT_EQ(zeilen(), 1);
    EXPECT_EQ(ort(), QStringLiteral("Ulm, Söflingen"));
    Recordset r = Infodatenbank.recordset(QStringLiteral("Info_DB"));
    EXPECT_EQ(r.zahl(QStringLiteral("Summe_netto")), 12.5);
}

// The info register's quick find reads the register anew when its list holds no match: a
// document registered after the list was read is found; a letter that finds nothing stays.
TEST_P(Adressfenster, InfofensterSchnellsucheFindetEinSpaeterRegistriertesDokument) {
    const auto registrieren = [](const QString& name, const QString& adressat) {
        int16_t nachfrage = 0;
        return dokument_registrieren(QStringLiteral("/d/") + name + QStringLiteral(".KLK"), name,
                                     QStringLiteral("Bonn"), 45000.0, QString(), QString(), QString(),
                                     QStringLiteral("Text"), 1, 1.0, 1.0, adressat, nachfrage, QString());
    };
    ASSERT_TRUE(registrieren(QStringLiteral("RE1"), QStringLiteral("MEIER")));
    infodatenbank_oeffnen(false, 1);
    QWidget* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form131") && w->isVisible()) f = w;
    ASSERT_NE(f, nullptr);
    auto* liste = kind<QListWidget>(f, QStringLiteral("List1"));
    ASSERT_EQ(liste->count(), 2);
    ASSERT_TRUE(registrieren(QStringLiteral("RE2"), QStringLiteral("ZANDER")));
    auto* suche = kind<QLineEdit>(f, QStringLiteral("Text3"));
    Statuszeilenaufnahme status;
    zeichen_tippen(suche, QStringLiteral("re2"));
    EXPECT_EQ(liste->count(), 3);
    ASSERT_NE(liste->currentItem(), nullptr);
    EXPECT_EQ(liste->currentItem()->text().trimmed(), QStringLiteral("RE2"));
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("RE2"));
    // Nothing found: the text stays, and the shown row stays marked.
    zeichen_tippen(suche, QStringLiteral("x"));
    EXPECT_EQ(suche->text(), QStringLiteral("re2x"));
    ASSERT_FALSE(status.texte.isEmpty());
    EXPECT_EQ(status.texte.last(), QStringLiteral("Kein Eintrag beginnt mit \"re2x\"."));
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("RE2"));
    ASSERT_NE(liste->currentItem(), nullptr);
    EXPECT_EQ(liste->currentItem()->text().trimmed(), QStringLiteral("RE2"));
}

TEST_P(Adressfenster, OffenerPostenDesBuchungsfenstersNimmtDieGewaehlteAdresse) {
    adresse(QStringLiteral("MEIER"), QStringLiteral("Meier"), QStringLiteral("Ulm"));
    Postenadresse p;
    p.Name1 = QStringLiteral("Alt");
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form330") && w->isVisible()) klicken(w, QStringLiteral("Command3D1"));
    });
    EXPECT_FALSE(adresse_aus_adressbuch(p));
    EXPECT_EQ(p.Name1, QStringLiteral("Alt"));
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form330") && w->isVisible()) klicken(w, QStringLiteral("Command4"));
    });
    ASSERT_TRUE(adresse_aus_adressbuch(p));
    EXPECT_EQ(p.Name1, QStringLiteral("Meier"));
    EXPECT_EQ(p.Name2, QStringLiteral("Hans"));
    EXPECT_EQ(p.Ort, QStringLiteral("Ulm"));
    EXPECT_EQ(p.Adressschluessel, QStringLiteral("MEIER"));
}

// Up and Down walk the fields as Shift+Tab and Tab, except where the neighbour on the other
// side is hidden: Up in the town and Down in the telephone beside the post-office box do
// nothing. Enter moves on as Tab. The info window walks all its fields.
TEST_P(Adressfenster, PfeiltastenLaufenDurchDieFelder) {
    adresse(QStringLiteral("MEIER"), QStringLiteral("Meier"));
    auto druecken = [](QWidget* w, int taste) {
        QKeyEvent k(QEvent::KeyPress, taste, Qt::NoModifier);
        QApplication::sendEvent(w, &k);
    };
    Form330* f = adressbuch();
    QApplication::setActiveWindow(f);
    const struct {
        int von, taste, nach;
    } faelle[] = {{3, Qt::Key_Up, 2},     {3, Qt::Key_Down, 4}, {7, Qt::Key_Up, 7},     {7, Qt::Key_Down, 11},
                  {11, Qt::Key_Down, 11}, {11, Qt::Key_Up, 7},  {2, Qt::Key_Return, 3}, {0, Qt::Key_Down, 1}};
    for (const auto& fall : faelle) {
        feld(f, fall.von)->setFocus();
        druecken(feld(f, fall.von), fall.taste);
        EXPECT_EQ(QApplication::focusWidget(), feld(f, fall.nach)) << fall.von << " -> " << fall.nach;
    }
    EXPECT_EQ(feld(f, 7)->text(), QStringLiteral("Köln"));  // the keys typed nothing

    ASSERT_TRUE(rechnung_registrieren());
    infodatenbank_oeffnen(false, 1);
    QWidget* info = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form131") && w->isVisible()) info = w;
    ASSERT_NE(info, nullptr);
    QApplication::setActiveWindow(info);
    for (const auto& [von, taste, nach] : {std::tuple{4, Qt::Key_Up, 3}, std::tuple{4, Qt::Key_Down, 5}}) {
        feld(info, von)->setFocus();
        druecken(feld(info, von), taste);
        EXPECT_EQ(QApplication::focusWidget(), feld(info, nach)) << von << " -> " << nach;
    }
}

// A click on the list header widens a narrow list and narrows a wide one, its bevel
// following: the address book's to 3135 twips, the info window's to 3315.
TEST_P(Adressfenster, ListenkopfSchaltetDieBreiteDerListe) {
    adresse(QStringLiteral("MEIER"), QStringLiteral("Meier"));
    Form330* buch = adressbuch();
    infodatenbank_oeffnen(false, 1);
    QWidget* info = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form131") && w->isVisible()) info = w;
    ASSERT_NE(info, nullptr);
    const struct {
        QWidget* fenster;
        const char* kopf;
        int breit;
    } faelle[] = {{buch, "SSPanel2", 3135}, {info, "SSPanel3", 3315}};
    for (const auto& fall : faelle) {
        auto* kopf = kind<QFrame>(fall.fenster, QString::fromUtf8(fall.kopf));
        QWidget* liste = kind<QWidget>(fall.fenster, QStringLiteral("List1"));
        auto klick = [kopf] {
            const QPointF mitte(kopf->width() / 2.0, kopf->height() / 2.0);
            QMouseEvent druck(QEvent::MouseButtonPress, mitte, kopf->mapToGlobal(mitte), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QMouseEvent los(QEvent::MouseButtonRelease, mitte, kopf->mapToGlobal(mitte), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
            QApplication::sendEvent(kopf, &druck);
            QApplication::sendEvent(kopf, &los);
        };
        EXPECT_EQ(liste->width() * 15, 2175) << fall.kopf;
        klick();
        EXPECT_EQ(liste->width(), fall.breit / 15) << fall.kopf;
        EXPECT_EQ(kopf->frameShadow(), QFrame::Raised) << fall.kopf;
        klick();
        EXPECT_EQ(liste->width() * 15, 2175) << fall.kopf;
        EXPECT_EQ(kopf->frameShadow(), QFrame::Sunken) << fall.kopf;
    }
}

// Resizing a window moves its lower edge's controls and grows its lists and text boxes by
// just as much as the window grows: the pages, the page selector, the key list and the
// quick-find box of the address book, the long text, the outline and the quick find of the
// info window, the long text and the totals of the document view.
TEST_P(Adressfenster, GroesseAendernWaechstMitDemFenster) {
    adresse(QStringLiteral("MEIER"), QStringLiteral("Meier"));
    ASSERT_TRUE(rechnung_registrieren());
    infodatenbank_oeffnen(false, 2);
    QWidget* dokument = dokument_anzeigen(1);
    // The window shown (the info window anew each time: the documents page loads it hidden).
    auto fenster = [this, dokument](const QString& name) -> QWidget* {
        if (name == QLatin1String("Form330")) return adressbuch();
        if (name == QLatin1String("Form_Dokument")) return dokument;
        infodatenbank_oeffnen(false, 1);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) return w;
        return nullptr;
    };
    // What grows (breiter, hoeher) and what moves down (tiefer) with the window.
    struct Regel {
        const char* fenster;
        const char* element;
        int seite;  // the address book's page to show first, -1 none
        bool breiter, hoeher, tiefer;
    };
    const Regel regeln[] = {
        {"Form330", "Pic_Kenn(0)", 0, true, true, false},     {"Form330", "Outline1", -1, false, true, false},
        {"Form330", "List1", -1, false, true, false},         {"Form330", "Text3", -1, false, false, true},
        {"Form330", "Text2", 3, true, true, false},           {"Form330", "List2", 4, true, true, false},
        {"Form131", "Text2", -1, true, true, false},          {"Form131", "List1", -1, false, true, false},
        {"Form131", "Text3", -1, false, false, true},         {"Form_Dokument", "Text1", -1, true, true, false},
        {"Form_Dokument", "Label17", -1, false, false, true},
    };
    constexpr int MEHR_BREIT = 150, MEHR_HOCH = 120;
    for (const Regel& r : regeln) {
        SCOPED_TRACE(std::string(r.fenster) + " " + r.element);
        QWidget* f = fenster(QString::fromUtf8(r.fenster));
        ASSERT_NE(f, nullptr);
        if (r.seite >= 0) kind<QListWidget>(f, QStringLiteral("Outline1"))->setCurrentRow(r.seite);
        f->resize(900, 700);
        QApplication::processEvents();
        QWidget* w = kind<QWidget>(f, QString::fromUtf8(r.element));
        const QRect vorher(w->mapTo(f, QPoint(0, 0)), w->size());
        f->resize(900 + MEHR_BREIT, 700 + MEHR_HOCH);
        QApplication::processEvents();
        const QRect nachher(w->mapTo(f, QPoint(0, 0)), w->size());
        EXPECT_EQ(nachher.top() - vorher.top(), r.tiefer ? MEHR_HOCH : 0);
        if (r.tiefer) continue;  // what stands in the lower panel is placed freely
        EXPECT_EQ(nachher.width() - vorher.width(), r.breiter ? MEHR_BREIT : 0);
        EXPECT_EQ(nachher.height() - vorher.height(), r.hoeher ? MEHR_HOCH : 0);
        EXPECT_EQ(nachher.left(), vorher.left());
    }
}

// Without a stored place the address book and the document view open 1040 twips from the
// top, centred across the screen; the info window is centred on the screen, also when a
// place is stored for it.
TEST_P(Adressfenster, FensterOhneGespeichertenPlatz) {
    adresse(QStringLiteral("MEIER"), QStringLiteral("Meier"));
    ASSERT_TRUE(rechnung_registrieren());
    Bildschirmmitte = 9000;
    ASSERT_TRUE(ini_schreiben_ok(QStringLiteral("Fenster"), QStringLiteral("INFO_DB_Top"), QStringLiteral(" 15"),
                                 QStringLiteral("ZELVO_K.INI")));
    ASSERT_TRUE(ini_schreiben_ok(QStringLiteral("Fenster"), QStringLiteral("INFO_DB_Left"), QStringLiteral(" 15"),
                                 QStringLiteral("ZELVO_K.INI")));
    for (QWidget* w : {static_cast<QWidget*>(adressbuch()), static_cast<QWidget*>(dokument_anzeigen(1))}) {
        // (give or take the frame the screen adds)
        EXPECT_NEAR(w->y(), 1040 / 15, 3) << w->objectName().toStdString();
        EXPECT_NEAR(w->x(), 600 - w->width() / 2, 3) << w->objectName().toStdString();
    }
    infodatenbank_oeffnen(false, 1);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form131")) {
            EXPECT_LE((w->geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center())
                          .manhattanLength(),
                      6);
        }
    Bildschirmmitte = 0;

    // Unloaded maximised, the book stores its state alone; in the normal state its place too.
    auto gespeichert = [](const char* schluessel) {
        profil_puffer_leeren();
        return ini_lesen(QStringLiteral("Fenster"), QString::fromUtf8(schluessel), QStringLiteral("-"),
                         QStringLiteral("ZELVO_K.INI"));
    };
    Form330* buch = adressbuch();
    buch->showMaximized();
    delete buch;
    EXPECT_EQ(gespeichert("Nexaro_WindowState"), QStringLiteral("2"));
    EXPECT_EQ(gespeichert("Nexaro_Top"), QStringLiteral("-"));
    buch = adressbuch();
    EXPECT_TRUE(buch->isMaximized());  // as it was left
    buch->showNormal();
    delete buch;
    EXPECT_EQ(gespeichert("Nexaro_WindowState"), QStringLiteral("0"));
    EXPECT_NE(gespeichert("Nexaro_Top"), QStringLiteral("-"));
}

// A change of the data folders unloads the address book and the info window, shown or
// hidden, and closes their databases: opened again, the book lists the new folder's
// addresses. Closing the book through its frame unloads it too, and a pick closed so
// hands nothing over.
TEST_P(Adressfenster, OrdnerwechselUndRahmenEntladenDasAdressbuch) {
    adresse(QStringLiteral("MEIER"), QStringLiteral("Meier"));
    adressfenster_einrichten();
    QPointer<Form330> alt = adressbuch();
    ASSERT_TRUE(alt);
    EXPECT_EQ(listeneintraege(alt), QStringList{QStringLiteral("MEIER")});
    klicken(alt, QStringLiteral("Command3D1"));  // hidden, still loaded
    ASSERT_TRUE(alt);
    infodatenbank_oeffnen(false, 2);
    ASSERT_TRUE(Inforecordset.has_value());

    const QString neuer_ordner = datenordner() + QStringLiteral("neu/");
    ASSERT_TRUE(QDir().mkpath(neuer_ordner));
    Adressen_Pfad = neuer_ordner;
    // The change as a program has it: its listener closes the databases, the windows go by
    // themselves.
    QObject programm;
    QObject::connect(&benachrichtigung(), &Benachrichtigung::mandant_gewechselt, &programm, adressdaten_entladen);
    emit benachrichtigung().mandant_gewechselt();
    EXPECT_FALSE(alt);
    EXPECT_FALSE(Adressdatenbank.offen());
    EXPECT_FALSE(Infodatenbank.offen());
    EXPECT_FALSE(Inforecordset.has_value());
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), QStringLiteral("Form131"));
    profil_puffer_leeren();
    EXPECT_FALSE(ini_lesen(QStringLiteral("Fenster"), QStringLiteral("Nexaro_WindowState"), QString(),
                           QStringLiteral("ZELVO_K.INI"))
                     .isEmpty());

    Form330* neu = adressbuch();
    ASSERT_NE(neu, nullptr);
    EXPECT_TRUE(QFile::exists(neuer_ordner + QStringLiteral("ADRESSEN.MDB")));
    EXPECT_TRUE(listeneintraege(neu).isEmpty());
    adresse(QStringLiteral("SCHULZE"), QStringLiteral("Schulze"));

    // Closed through its frame the book is unloaded; the next opening builds it anew.
    QPointer<Form330> offen = neu;
    offen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(offen);
    EXPECT_EQ(listeneintraege(adressbuch()), QStringList{QStringLiteral("SCHULZE")});
    klicken(adressbuch(), QStringLiteral("Command3D1"));

    ASSERT_TRUE(adressuebergabe_schreiben(QStringList{QStringLiteral("ALT")}));
    EXPECT_FALSE(auswahl([](Form330* f) {
                     listenklick(f, 0);
                     f->close();
                 }).has_value());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), QStringLiteral("Form330"));
}

// A program without the books picks through the address book's own hand-over: the
// address after "Ablage" (keys asked in any case), nothing after "Abbrechen", and the
// section empty once read.
TEST_P(Adressfenster, JedesProgrammWaehltUeberDieAblage) {
    adresse(QStringLiteral("MEIER"), QStringLiteral("Meier"), QStringLiteral("Ulm"));
    Kontenports.adressbuch_anzeigen = nullptr;
    Kontenports.adresse_lesen = nullptr;
    auto im_adressbuch = [](const char* knopf) {
        QTimer::singleShot(0, [knopf] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("Form330") && w->isVisible()) {
                    EXPECT_EQ(ModalerDialog, -1);
                    klicken(w, QString::fromUtf8(knopf));
                    return;
                }
            ADD_FAILURE() << "no address book";
        });
    };
    ASSERT_TRUE(adressuebergabe_schreiben(QStringList{QStringLiteral("ALT"), QString(), QStringLiteral("Alt")}));
    im_adressbuch("Command3D1");
    EXPECT_FALSE(adresse_waehlen().has_value());
    EXPECT_EQ(ModalerDialog, 0);
    im_adressbuch("Command4");
    const std::optional<Adressuebergabe> a = adresse_waehlen();
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->wert(QStringLiteral("Schluessel")), QStringLiteral("MEIER"));
    EXPECT_EQ(a->wert(QStringLiteral("NACHNAME")), QStringLiteral("Meier"));
    EXPECT_EQ(a->wert(QStringLiteral("Straße")), QStringLiteral("Hauptstraße 5"));
    EXPECT_EQ(a->wert(QStringLiteral("ORT1")), QStringLiteral("Ulm"));
    EXPECT_EQ(a->wert(QStringLiteral("postfach")), QStringLiteral("1234"));
    EXPECT_TRUE(a->wert(QStringLiteral("Kundennummer")).isEmpty());
    EXPECT_TRUE(abschnitt_schluessel().isEmpty());
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(SQLite, Adressfenster, ::testing::Values(Testmaschine::SQLite), testmaschine_name);
DATENBANK_MASCHINEN(AdressfensterZweiProgramme);

namespace {

// The info window and the address book on both engines, with a second program beside them.
class Infoauffrischung : public Adressfenster {};

// The info window shown again after another program deleted its shown row opens, says so once
// and shows the next row, here the one before it as the last went (it said "Datenbank konnte
// nicht geöffnet werden!" and did not open).
TEST_P(Infoauffrischung, InfofensterNachEinemGeloeschtenEintrag) {
    int16_t nachfrage = 0;
    for (const char* name : {"RE1_Meier", "RE2_Meier"})
        ASSERT_TRUE(dokument_registrieren(QStringLiteral("/d/%1.KLK").arg(QString::fromLatin1(name)),
                                          QString::fromLatin1(name), QStringLiteral("Bonn"), 45000.0, QString(),
                                          QString(), QString(), QStringLiteral("Text"), 1, 100.0, 119.0,
                                          QStringLiteral("MEIER"), nachfrage, QString()));
    QWidget* f = infofenster();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(feld(f, 0)->text(), QStringLiteral("RE2_Meier"));  // the one registered last
    {
        Datenbank andere = Datenbank::oeffnen(Infodatenbank.pfad());
        Recordset r = andere.recordset(QStringLiteral("Info_DB"));
        ASSERT_TRUE(r.finde_erste({{QStringLiteral("Adressat"), Vergleich::Gleich, QStringLiteral("RE2_Meier")}}));
        r.loeschen(r.zeilenbild());
    }
    meldungen_.leeren();
    f->hide();
    f = infofenster();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(meldungen_mit(QStringLiteral("Datenbank konnte nicht geöffnet werden!")), 0);
    EXPECT_EQ(
        meldungen_mit(QStringLiteral("Der angezeigte Datensatz wurde inzwischen von einem anderen Programm gelöscht.")),
        1);
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("RE1_Meier"));            // the one before it
    EXPECT_EQ(kind<QListWidget>(f, QStringLiteral("List1"))->count(), 2);  // the group line and the row
}

// The address book hands over an address another program changed as stored, and one the
// user typed into as typed.
TEST_P(Infoauffrischung, AdressbuchUebergibtDieGespeicherteAdresseAusserEinerGetippten) {
    adresse(QStringLiteral("MEIER"), QStringLiteral("Meier"));
    const auto ort_setzen = [](const QString& ort) {
        Datenbank andere = Datenbank::oeffnen(Adressdatenbank.pfad());
        Recordset r = andere.recordset(QStringLiteral("NEXARO"));
        ASSERT_FALSE(r.eof());
        r.bearbeiten(r.zeilenbild());
        r.setzen(QStringLiteral("ort1"), ort);
        r.speichern();
    };
    Form330* f = adressbuch();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(feld(f, 0)->text(), QStringLiteral("MEIER"));
    ort_setzen(QStringLiteral("Bonn"));
    const auto uebergeben = [f] {
        f->show();
        klicken(f, QStringLiteral("Command4"));
        profil_puffer_leeren();
        return profil_lesen(ini_pfad(QStringLiteral("ABLAGE.INI")), ABSCHNITT, QStringLiteral("ORT1"), QString());
    };
    EXPECT_EQ(uebergeben(), QStringLiteral("Bonn"));
    ort_setzen(QStringLiteral("Ulm"));
    QLineEdit* ort = feld(f, 7);
    ASSERT_EQ(ort->text(), QStringLiteral("Bonn"));
    ort->selectAll();
    zeichen_tippen(ort, QStringLiteral("Jena"));
    EXPECT_EQ(uebergeben(), QStringLiteral("Jena"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// "Hinzufüg." in the address book and in the info window stores the entry and empties every
// box for the next one, over a short list and over a long one (more than 20 entries), whether
// an entry of it was chosen before or the first one is shown: nothing of a stored entry comes
// back into the boxes, no entry of the list is chosen, and the next entry typed into the
// emptied boxes is stored as typed.
class AdressfensterHinzufuegen : public Adressfenster {
protected:
    // The table of the address book or of the info window emptied and filled with entries keyed
    // K00, K01, ...
    void eintraege_anlegen(bool info, int anzahl) {
        tabelle_leeren(info ? Infodatenbank : Adressdatenbank,
                       info ? QStringLiteral("Info_DB") : QStringLiteral("NEXARO"));
        for (int i = 0; i < anzahl; ++i) {
            const QString schluessel = QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'));
            if (info) {
                int16_t nachfrage = 0;
                ASSERT_TRUE(dokument_registrieren(QStringLiteral("/d/%1.KLK").arg(schluessel), schluessel,
                                                  QStringLiteral("Bonn"), 45000.0, QString(), QString(), QString(),
                                                  QStringLiteral("Text"), 1, 1.0, 1.0, QStringLiteral("MEIER"),
                                                  nachfrage, QString()));
            } else {
                adresse(schluessel, QStringLiteral("Name %1").arg(i));
            }
        }
    }
};

TEST_P(AdressfensterHinzufuegen, HinzufuegenLeertDieEingabenFuerDenNaechstenEintrag) {
    struct Fenster {
        bool info;
        const char* tabelle;
        const char* schluesselspalte;
        const char* zweitspalte;  // stored from Text1(2)
    };
    struct Fall {
        int eintraege;     // stored before
        const char* wahl;  // clicked in the list first; none: the first entry is shown
    };
    for (const Fenster& fenster :
         {Fenster{false, "NEXARO", "schluessel", "nachname"}, Fenster{true, "Info_DB", "Adressat", "Art"}})
        for (const Fall& fall :
             {Fall{3, nullptr}, Fall{3, "K01"}, Fall{25, nullptr}, Fall{25, "K12"}, Fall{25, "K24"}}) {
            SCOPED_TRACE(testing::Message()
                         << fenster.tabelle << " " << fall.eintraege << " " << (fall.wahl ? fall.wahl : "-"));
            ASSERT_TRUE(fenster.info ? infodatenbank_oeffnen(false, 0) : true);
            Datenbank& db = fenster.info ? Infodatenbank : Adressdatenbank;
            const QString tabelle = QString::fromLatin1(fenster.tabelle);
            const QString spalte = QString::fromLatin1(fenster.schluesselspalte);
            ASSERT_NO_FATAL_FAILURE(eintraege_anlegen(fenster.info, fall.eintraege));
            QWidget* f = fenster.info ? infofenster() : adressbuch();
            ASSERT_NE(f, nullptr);
            auto* liste = kind<QAbstractItemView>(f, QStringLiteral("List1"));
            if (fall.wahl) {
                const QModelIndexList treffer = liste->model()->match(
                    liste->model()->index(0, 0), Qt::DisplayRole,
                    (fenster.info ? QStringLiteral("    ") : QString()) + QString::fromLatin1(fall.wahl), 1,
                    Qt::MatchExactly);
                ASSERT_EQ(treffer.size(), 1);
                liste->scrollTo(treffer.first());
                const QPointF punkt = liste->visualRect(treffer.first()).center();
                for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                    QMouseEvent maus(art, punkt, liste->viewport()->mapToGlobal(punkt), Qt::LeftButton,
                                     art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(liste->viewport(), &maus);
                }
                ASSERT_EQ(feld(f, 0)->text(), QString::fromLatin1(fall.wahl));
            }
            ASSERT_FALSE(feld(f, 0)->text().isEmpty());
            meldungen_.leeren();
            klicken(f, QStringLiteral("Command3D4"));
            for (const QString& schluessel : {QStringLiteral("NEU1"), QStringLiteral("NEU2")}) {
                SCOPED_TRACE(schluessel.toStdString());
                zeichen_tippen(feld(f, 0), schluessel);
                zeichen_tippen(feld(f, 2), QStringLiteral("Eintrag ") + schluessel);
                klicken(f, QStringLiteral("neu"));
                EXPECT_TRUE(meldungen_.meldungen().isEmpty());
                EXPECT_EQ(gefuellte_eingaben(f, {QStringLiteral("Text3")}), QStringList());
                EXPECT_FALSE(liste->currentIndex().isValid());
                EXPECT_TRUE(liste->selectionModel()->selectedIndexes().isEmpty());
                Recordset r = db.recordset(tabelle);
                ASSERT_TRUE(r.finde_erste({{spalte, Vergleich::Gleich, schluessel}}));
                EXPECT_EQ(trimmen(r.text(QString::fromLatin1(fenster.zweitspalte))),
                          QStringLiteral("Eintrag ") + schluessel);
                // The info window lists its entries indented under the lines of their kinds.
                const QString eintrag = (fenster.info ? QStringLiteral("    ") : QString()) + schluessel;
                EXPECT_EQ(liste->model()
                              ->match(liste->model()->index(0, 0), Qt::DisplayRole, eintrag, -1, Qt::MatchExactly)
                              .size(),
                          1);
            }
            EXPECT_EQ(db.anzahl(Abfrage{tabelle, {}, {}}), fall.eintraege + 2);
            delete f;
        }
}

// "Ändern" right after "Hinzufüg." emptied the boxes, in the address book and in the info
// window over a long list: no stored entry is shown, so none is changed; the refusal is said in
// words and what was typed stays for "Hinzufüg.".
TEST_P(AdressfensterHinzufuegen, AendernNachHinzufuegenAendertNichtsGespeichertes) {
    for (const bool info : {false, true}) {
        SCOPED_TRACE(info ? "Form131" : "Form330");
        ASSERT_TRUE(info ? infodatenbank_oeffnen(false, 0) : true);
        Datenbank& db = info ? Infodatenbank : Adressdatenbank;
        const QString tabelle = info ? QStringLiteral("Info_DB") : QStringLiteral("NEXARO");
        const QStringList spalten = info ? QStringList{QStringLiteral("Adressat"), QStringLiteral("Art")}
                                         : QStringList{QStringLiteral("schluessel"), QStringLiteral("nachname")};
        const auto gespeichert = [&] {
            QStringList z;
            Recordset r = db.recordset(tabelle);
            for (; !r.eof(); r.naechster())
                z << QString::number(r.schluessel()) + QLatin1Char('|') + trimmen(r.text(spalten[0])) +
                         QLatin1Char('|') + trimmen(r.text(spalten[1]));
            z.sort();
            return z;
        };
        ASSERT_NO_FATAL_FAILURE(eintraege_anlegen(info, 25));
        QWidget* f = info ? infofenster() : adressbuch();
        ASSERT_NE(f, nullptr);
        klicken(f, QStringLiteral("Command3D4"));
        zeichen_tippen(feld(f, 0), QStringLiteral("ERST"));
        zeichen_tippen(feld(f, 2), QStringLiteral("Erst"));
        klicken(f, QStringLiteral("neu"));
        ASSERT_EQ(db.anzahl(Abfrage{tabelle, {}, {}}), 26);
        const QStringList vorher = gespeichert();
        meldungen_.leeren();
        zeichen_tippen(feld(f, 0), QStringLiteral("NEU"));
        zeichen_tippen(feld(f, 2), QStringLiteral("Neu"));
        klicken(f, QStringLiteral("Command3D3"));
        EXPECT_EQ(gespeichert(), vorher);
        QStringList texte;
        for (const GezeigteMeldung& m : meldungen_.meldungen()) texte << m.text;
        EXPECT_EQ(texte, QStringList{grundlage::keine_zeile_zum_aendern_text()});
        EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("NEU"));
        EXPECT_EQ(feld(f, 2)->text(), QStringLiteral("Neu"));
        // Stored with "Hinzufüg.", it is a new entry beside the others.
        klicken(f, QStringLiteral("neu"));
        const QStringList nachher = gespeichert();
        EXPECT_EQ(nachher.size(), 27);
        for (const QString& z : vorher) EXPECT_TRUE(nachher.contains(z)) << z.toStdString();
        delete f;
    }
}

// An entry of the info window chosen in a long list and changed with "Ändern" is shown again as
// stored; the first "Löschen" then asks about it and deletes it.
TEST_P(AdressfensterHinzufuegen, InfofensterLoeschtNachAendernDenGezeigtenEintrag) {
    ASSERT_TRUE(infodatenbank_oeffnen(false, 0));
    ASSERT_NO_FATAL_FAILURE(eintraege_anlegen(true, 25));
    QWidget* f = infofenster();
    ASSERT_NE(f, nullptr);
    auto* liste = kind<QListWidget>(f, QStringLiteral("List1"));
    const QList<QListWidgetItem*> k12 = liste->findItems(QStringLiteral("    K12"), Qt::MatchExactly);
    ASSERT_EQ(k12.size(), 1);
    liste->setCurrentItem(k12.first());
    emit liste->itemClicked(k12.first());
    ASSERT_EQ(feld(f, 0)->text(), QStringLiteral("K12"));
    feld(f, 2)->selectAll();
    zeichen_tippen(feld(f, 2), QStringLiteral("Geändert"));
    klicken(f, QStringLiteral("Command3D3"));
    EXPECT_EQ(feld(f, 0)->text(), QStringLiteral("K12"));
    EXPECT_EQ(feld(f, 2)->text(), QStringLiteral("Geändert"));
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA});
    klicken(f, QStringLiteral("löschen"));
    EXPECT_EQ(meldungen_mit(QStringLiteral("Datensatz Löschen ?")), 1);
    EXPECT_EQ(Infodatenbank.anzahl(Abfrage{QStringLiteral("Info_DB"), {}, {}}), 24);
    EXPECT_EQ(Infodatenbank.anzahl(Abfrage{QStringLiteral("Info_DB"),
                                           {{QStringLiteral("Adressat"), Vergleich::Gleich, QStringLiteral("K12")}},
                                           {}}),
              0);
    delete f;
}

}  // namespace

DATENBANK_MASCHINEN(Infoauffrischung);
// Another workstation changed, renamed or deleted the entry the info window A shows: A's
// "Ändern" and "Löschen" are refused in words, the other's entry stands, and what A typed stays.
TEST_P(AdressfensterHinzufuegen, InfofensterAendernUndLoeschenUeberEineFremdeAenderungAbgewiesen) {
    ASSERT_TRUE(infodatenbank_oeffnen(false, 0));
    QWidget* f = nullptr;
    Fremdaenderungsfenster w;
    w.pfad = Infodatenbank.pfad();
    w.tabelle = QStringLiteral("Info_DB");
    w.feld = QStringLiteral("Ort");
    w.wert = QStringLiteral("Von B");
    w.schluesselfeld = QStringLiteral("Adressat");
    w.neuer_schluessel = QStringLiteral("K99");
    w.anlegen = [this] {
        eintraege_anlegen(true, 3);
        return Infodatenbank
            .recordset(Abfrage{QStringLiteral("Info_DB"), {{QStringLiteral("Adressat"), Vergleich::Gleich, "K01"}}, {}})
            .schluessel();
    };
    w.zeigen = [&] {
        f = infofenster();
        ASSERT_NE(f, nullptr);
        auto* liste = kind<QListWidget>(f, QStringLiteral("List1"));
        const auto treffer = liste->findItems(QStringLiteral("K01"), Qt::MatchContains);
        ASSERT_EQ(treffer.size(), 1);
        emit liste->itemClicked(treffer.first());
        ASSERT_EQ(feld(f, 0)->text(), QStringLiteral("K01"));
    };
    w.tippen = [&] {
        feld(f, 1)->selectAll();
        zeichen_tippen(feld(f, 1), QStringLiteral("Aachen"));
    };
    w.getipptes_steht = [&] { return feld(f, 1)->text() == QStringLiteral("Aachen"); };
    w.druecken = [&] { klicken(f, QStringLiteral("Command3D3")); };
    w.schliessen = [&] { delete f; };
    fremdaenderungen_pruefen(w, meldungen_);
    fremdaenderungen_pruefen(beim_loeschen(
                                 w, [&] { klicken(f, QStringLiteral("löschen")); },
                                 [&] { return feld(f, 0)->text() == "K01" && feld(f, 1)->text() == "Bonn"; }),
                             meldungen_);
}

DATENBANK_MASCHINEN(AdressfensterHinzufuegen);

// The net and gross sums of an info entry, typed and pasted with every text of the table:
// "Hinzufüg." keeps the number each box read, or nothing with the words beside the box. What is
// stored is read back as at the next start (the database opened anew) and shown again as that
// number when the entry is chosen: the window stores an entry as its boxes show it.
TEST_P(Adressfenster, InfosummenLesenGetipptWieEingefuegt) {
    QWidget* f = infofenster();
    ASSERT_NE(f, nullptr);
    int nr = 0;
    QString adressat;
    Zahlboxbefehl b;
    b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
        klicken(f, QStringLiteral("Command3D4"));
        adressat = QStringLiteral("I%1").arg(++nr);
        feld(f, 0)->setText(adressat);
    };
    b.ausfuehren = [&](const Zahlbox&) { klicken(f, QStringLiteral("neu")); };
    b.gespeichert = [&](const Zahlbox& box) -> std::optional<double> {
        const std::optional<double> wert = zahl_beim_naechsten_start(
            Infodatenbank, QStringLiteral("Info_DB"), QStringLiteral("Adressat"), adressat,
            box.name == QLatin1String("Text1(4)") ? QStringLiteral("Summe_netto") : QStringLiteral("Summe_brutto"));
        if (!wert) return std::nullopt;
        auto* liste = kind<QListWidget>(f, QStringLiteral("List1"));
        const QList<QListWidgetItem*> eintrag = liste->findItems(QStringLiteral("    ") + adressat, Qt::MatchExactly);
        EXPECT_EQ(eintrag.size(), 1);
        if (eintrag.size() == 1) emit liste->itemClicked(eintrag.front());
        EXPECT_EQ(grundlage::zahlbox_lesen(kind<QLineEdit>(f, box.name)).wert, *wert);
        return wert;
    };
    zahlboxen_durchgehen(f, {centbox(QStringLiteral("Text1(4)")), centbox(QStringLiteral("Text1(5)"))}, b);
}

namespace {

// The address book of two workstations on one address.
class AdressbuchZweiArbeitsplaetze : public Adressfenster {};

// Another workstation changed, renamed or deleted the address A shows: A's "Ändern" and
// "Löschen" are refused in words, the other's address stands, and what A typed stays.
TEST_P(AdressbuchZweiArbeitsplaetze, AendernUndLoeschenUeberEineFremdeAenderungWerdenAbgewiesen) {
    Form330* f = nullptr;
    Fremdaenderungsfenster w;
    w.pfad = Adressdatenbank.pfad();
    w.tabelle = QStringLiteral("NEXARO");
    w.feld = QStringLiteral("nachname");
    w.wert = QStringLiteral("Beimann");
    w.schluesselfeld = QStringLiteral("schluessel");
    w.neuer_schluessel = QStringLiteral("MEIER2");
    w.anlegen = [this] { return adresse(QStringLiteral("MEIER"), QStringLiteral("Meier")); };
    w.zeigen = [&] {
        f = adressbuch();
        ASSERT_NE(f, nullptr);
        listenklick(f, 0);
        ASSERT_EQ(feld(f, 0)->text(), QStringLiteral("MEIER"));
    };
    w.tippen = [&] {
        feld(f, 7)->selectAll();
        zeichen_tippen(feld(f, 7), QStringLiteral("Bonn"));
    };
    w.getipptes_steht = [&] { return feld(f, 7)->text() == QStringLiteral("Bonn") && feld(f, 0)->text() == "MEIER"; };
    w.druecken = [&] { klicken(f, QStringLiteral("Command3D3")); };
    w.schliessen = [&] { delete f; };
    fremdaenderungen_pruefen(w, meldungen_);
    fremdaenderungen_pruefen(beim_loeschen(
                                 w, [&] { klicken(f, QStringLiteral("löschen")); },
                                 [&] {
                                     return feld(f, 0)->text() == QStringLiteral("MEIER") &&
                                            feld(f, 7)->text() == QStringLiteral("Köln");
                                 }),
                             meldungen_);
}

}  // namespace

DATENBANK_MASCHINEN(AdressbuchZweiArbeitsplaetze);
