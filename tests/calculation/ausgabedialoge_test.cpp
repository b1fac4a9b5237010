// The document-kind dialogs Form108 and Form113 and the text overview form132, driven by
// their control names and opened from the worksheet's menus and the folder-settings hook.
#include "knopfplaetze.h"
#include "kalkulationstest.h"
#include "steuerelemente.h"
#include "zahlboxtabelle.h"

#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/textuebersicht.h"
#include "calculation/windows/Form108.h"
#include "calculation/windows/Form113.h"
#include "calculation/windows/Form73.h"
#include "calculation/windows/form132.h"
#include "programs/QUOTR_NT/kalkulationshost.h"
#include "foundation/dokumentarten.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/hostmodul.h"
#include "foundation/startschritte.h"
#include "platform/meldung.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cmath>

using namespace kalkulation;

namespace {

class Ausgabedialoge : public KalkulationsTest {
protected:
    void SetUp() override {
        KalkulationsTest::SetUp();
        Koord_Pfad = programmordner();
        Dateinamen.Koord = QStringLiteral("KOORD");
        dokumentarten_vorbelegen();
        for (DokumentartSatz& d : Dokumentarten) d.Ordner = mandantenordner();
        kalkulation_hostmodul_einrichten();
    }
    void TearDown() override {
        hostmodul_einrichten({});
        Koord_Pfad.clear();
        KalkulationsTest::TearDown();
    }
    QString rea() const { return programmordner() + QStringLiteral("KOORD.REA"); }
    // The table as the file holds it.
    std::array<DokumentartSatz, DOKUMENTARTEN_LETZTE + 1> gespeichert() const {
        const auto jetzt = Dokumentarten;
        QString ordner = programmordner();
        dokumentarten_lesen(ordner, QStringLiteral("KOORD"), 0);
        const auto datei = Dokumentarten;
        Dokumentarten = jetzt;
        return datei;
    }
};

QWidget* ausgabedialog_offen(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
    return nullptr;
}

TEST_F(Ausgabedialoge, TextuebersichtInFestenSpalten) {
    Dokumentkopf& k = Dokument.Kopf;
    k.Anrede = QStringLiteral("Herrn");
    k.Name = QStringLiteral("Max Maier");
    k.Strasse = QStringLiteral("Hauptstr. 1");
    k.PLZ = QStringLiteral("12345");
    k.Ort = QStringLiteral("Musterstadt");
    k.Dokumentnummer = QStringLiteral(" 17");
    k.Objekt = QStringLiteral("Bad OG");
    k.Projekt = QStringLiteral("Umbau");
    Dokumentzeile p = position(2, 0, 0);
    p.Langtext = QStringLiteral("Fliesen");
    p.EP = 1.5;
    p.GP = 3;
    Dokumentzeile drei = position(1, 0, 0);
    drei.Langtext = QStringLiteral("Wand\r\nBoden\nSockel");
    drei.EP = 1234.5;
    drei.GP = 1234.5;
    Dokumentzeile kurz = position(1, 0, 0);
    kurz.Langtext = QStringLiteral("lang");
    kurz.Kurztext = QStringLiteral("kurz");
    kurz.Textwahl = 1;
    dokument_fuellen(
        {p, zeile_der_art(ZA_TEXT, QStringLiteral("Hinweis")), drei, zeile_der_art(ZA_DOPPELSTRICH), kurz});
    const QString b40(40, QLatin1Char(' '));
    const auto spalte = [](const char* t) { return QString::fromLatin1(t).leftJustified(40) + QLatin1Char(' '); };
    const QString erwartet =
        QStringLiteral("Herrn\r\nMax Maier\r\n\r\nHauptstr. 1\r\n\r\n12345 Musterstadt\r\n\r\n\r\n") + b40 +
        QStringLiteral("Nummer      : 17\r\n\r\nBad OG\r\nUmbau\r\n\r\n") + QStringLiteral("       2,00 ") +
        spalte("Fliesen") + QStringLiteral("       1,50 ") + QStringLiteral("       3,00\r\n") + spalte("Hinweis") +
        QString(11, QLatin1Char(' ')) + QStringLiteral(" \r\n") + QStringLiteral("       1,00 ") + spalte("Wand") +
        QStringLiteral("\r\n") + QString(12, QLatin1Char(' ')) + spalte("Boden") + QStringLiteral("\r\n") +
        QString(12, QLatin1Char(' ')) + spalte("Sockel") + QStringLiteral("    1234,50 ") +
        QStringLiteral("    1234,50\r\n") + QString(66, QLatin1Char(' ')) + QStringLiteral("==========\r\n") +
        QStringLiteral("       1,00 ") + spalte("kurz") + QString(12 + 11, QLatin1Char(' ')) + QStringLiteral("\r\n");
    EXPECT_EQ(textuebersicht_bilden(Dokument).toStdString(), erwartet.toStdString());

    // A customer number fills row 8; a text of 300 rows shows every row.
    k.Kundennummer = QStringLiteral("K-9");
    QStringList reihen;
    for (int i = 1; i <= 300; ++i) reihen << QStringLiteral("Reihe %1").arg(i);
    dokument_fuellen({zeile_der_art(ZA_TEXT, reihen.join(QStringLiteral("\r\n")))});
    const QStringList zeilen = textuebersicht_bilden(Dokument).split(QStringLiteral("\r\n"));
    EXPECT_EQ(zeilen[7], b40 + QStringLiteral("Kundennummer:K-9"));
    EXPECT_EQ(zeilen[13], spalte("Reihe 1"));
    EXPECT_TRUE(zeilen[13 + 299].startsWith(QString(12, QLatin1Char(' ')) + QStringLiteral("Reihe 300 ")));
}

// Lines of large amounts, up to the worksheet boxes' bounds: the overview shows each quantity, unit
// price and line total whole with its sign, the columns one blank apart and the totals below
// each other.
TEST_F(Ausgabedialoge, TextuebersichtZeigtGrosseBetraegeGanz) {
    struct Fall {
        double menge, ep;
    };
    const Fall faelle[] = {{1, 87654321.09},
                           {3, 1234567.89},
                           {-1, 2345678.9},
                           {1, 100000000},
                           {-1, 10000000},
                           {9999999.9999, 99999999.99},
                           {-9999999.9999, 99999999.99}};
    std::vector<Dokumentzeile> zeilen;
    for (const Fall& f : faelle) {
        Dokumentzeile z = position(f.menge, 0, 0);
        z.Langtext = QStringLiteral("Posten");
        z.EP = f.ep;
        z.GP = std::round(f.menge * f.ep * 100) / 100;
        zeilen.push_back(z);
    }
    zeilen.push_back(zeile_der_art(ZA_STRICH));
    dokument_fuellen(zeilen);
    const QStringList reihen = textuebersicht_bilden(Dokument).split(QStringLiteral("\r\n"));
    const auto text = [](double wert, int stellen) { return QString::number(wert, 'f', stellen).replace(u'.', u','); };
    qsizetype gp_ende = -1;
    for (size_t i = 0; i < std::size(faelle); ++i) {
        const Fall& f = faelle[i];
        const QString reihe = reihen.value(qsizetype(13 + i));
        SCOPED_TRACE(reihe.toStdString());
        const QStringList woerter = reihe.split(u' ', Qt::SkipEmptyParts);
        ASSERT_EQ(woerter.size(), 4);
        EXPECT_EQ(woerter[0], text(f.menge, 2));
        EXPECT_EQ(woerter[2], text(f.ep, 2));
        EXPECT_EQ(woerter[3], text(std::round(f.menge * f.ep * 100) / 100, 2));
        if (gp_ende >= 0) EXPECT_EQ(reihe.size(), gp_ende);
        gp_ende = reihe.size();
    }
    // The rule under the totals' column.
    const QString strich = reihen.value(qsizetype(13 + std::size(faelle)));
    EXPECT_EQ(strich.size(), gp_ende);
    EXPECT_TRUE(strich.trimmed().startsWith(QStringLiteral("---")));
}

TEST_F(Ausgabedialoge, MenuepunkteOeffnenDieFensterUndDerHakenDenOrdnerdialogModal) {
    Dokumentzeile p = position(1, 0, 0);
    p.Langtext = QStringLiteral("Fliesen");
    dokument_fuellen({p});
    Form73 f;
    f.menuepunkt(QStringLiteral("&Projekt/&Drucken .../Druck in Textfeld"))->trigger();
    QWidget* text = ausgabedialog_offen("form132");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->windowTitle(), QStringLiteral("Angebots-Übersicht"));
    EXPECT_TRUE(kind<QPlainTextEdit>(*text, "Text1")->toPlainText().contains(QStringLiteral("Fliesen")));
    kind<QPushButton>(*text, "SSCommand1")->click();

    meldungen_.antworten({ANTWORT_NEIN});
    f.menuepunkt(QStringLiteral("&Projekt/&Ausgabemöglichkeiten"))->trigger();
    QWidget* arten = ausgabedialog_offen("Form108");
    ASSERT_NE(arten, nullptr);
    arten->close();
    f.menuepunkt(QStringLiteral("&Optionen/Pfade einstellen für &Dokumente"))->trigger();
    QWidget* ordner = ausgabedialog_offen("Form113");
    ASSERT_NE(ordner, nullptr);
    EXPECT_FALSE(ordner->isModal());
    ordner->close();

    // The shared folder dialog's hook opens it modally.
    bool modal = false;
    QTimer::singleShot(0, [&modal] {
        if (auto* d = dynamic_cast<Form113*>(ausgabedialog_offen("Form113"))) {
            modal = d->isModal();
            d->Command3D2->click();
        }
    });
    hostmodul().programm_verzeichnisse_zeigen();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(QFile::exists(rea()));
}

TEST_F(Ausgabedialoge, AusgabemoeglichkeitenAendernDieTabelleUndSpeichernNachFrage) {
    QPointer<Form108> d = new Form108;
    for (int i = 0; i <= 6; ++i) EXPECT_FALSE(d->Text13[size_t(i)]->isEnabled()) << i;
    for (int i = 7; i <= 9; ++i) EXPECT_TRUE(d->Text13[size_t(i)]->isEnabled()) << i;
    EXPECT_EQ(kind<QLineEdit>(*d, "Text13(5)")->text(), Dokumentarten[5].Name);
    EXPECT_EQ(kind<QCheckBox>(*d, "Check4(7)")->isChecked(), true);  // only the calculation prints its costs
    EXPECT_EQ(kind<QCheckBox>(*d, "Check4(5)")->isChecked(), false);

    kind<QCheckBox>(*d, "Check2(5)")->setChecked(false);
    kind<QCheckBox>(*d, "Check4(5)")->setChecked(true);
    kind<QLineEdit>(*d, "Text1(5)")->setText(QStringLiteral("3"));
    kind<QLineEdit>(*d, "Text13(8)")->setText(QStringLiteral("Abschlag"));
    kind<QLineEdit>(*d, "Text1(9)")->setText(QStringLiteral("999"));
    // No: the changes stay for this run, the file is not written.
    meldungen_.antworten({ANTWORT_NEIN});
    d->close();
    EXPECT_TRUE(d.isNull() || !d->isVisible());
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Wollen Sie die Ausgabemöglichkeiten abspeichern ?"));
    EXPECT_EQ(meldungen_.meldungen().last().titel, QStringLiteral("Ausgabemöglichkeiten"));
    EXPECT_EQ(Dokumentarten[5].Druckoption[EP_drucken], 0);
    EXPECT_EQ(Dokumentarten[5].Druckoption[Kalk_drucken], -1);
    EXPECT_EQ(Dokumentarten[5].Kopien, 3);
    EXPECT_EQ(Dokumentarten[8].Name, QStringLiteral("Abschlag"));
    EXPECT_EQ(Dokumentarten[9].Kopien, 999);
    EXPECT_FALSE(QFile::exists(rea()));

    // Yes, by the close box too: the file holds the table.
    Form108* zweiter = new Form108;
    EXPECT_EQ(zweiter->Text1[5]->text(), QStringLiteral("3"));
    zweiter->Check1[0]->setChecked(false);
    meldungen_.antworten({ANTWORT_JA});
    zweiter->close();
    const auto datei = gespeichert();
    EXPECT_EQ(datei[0].Druckoption[Menge_drucken], 0);
    EXPECT_EQ(datei[5].Kopien, 3);
    EXPECT_EQ(datei[8].Name, QStringLiteral("Abschlag"));
}

// The copies of the first and the last kind typed and pasted with every text of the table:
// closing the window takes the whole number each box read, or keeps the window open with the
// words beside the box and the table as it was ("2,5" and "12a" are refused, never cut).
// Every count of copies an earlier version kept in the kinds' file (a 16-bit number) is shown as
// a count the box takes: the dialog closes without a word about it and keeps it.
TEST_F(Ausgabedialoge, GespeicherteKopienBleibenNehmbar) {
    Dokumentarten[4].Kopien = 1000;
    Dokumentarten[6].Kopien = 32767;
    QPointer<Form108> d = new Form108;
    d->show();
    EXPECT_EQ(kind<QLineEdit>(*d, "Text1(4)")->text(), QStringLiteral("1000"));
    meldungen_.antworten({ANTWORT_NEIN});
    d->close();
    EXPECT_TRUE(d.isNull() || !d->isVisible());
    ASSERT_FALSE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Wollen Sie die Ausgabemöglichkeiten abspeichern ?"));
    EXPECT_EQ(Dokumentarten[4].Kopien, 1000);
    EXPECT_EQ(Dokumentarten[6].Kopien, 32767);
    delete d;
}

TEST_F(Ausgabedialoge, KopienLesenGetipptWieEingefuegt) {
    QPointer<Form108> d = new Form108;
    Zahlboxbefehl b;
    // Closing deletes the window: each case has a window of its own.
    b.fenster = [&d] {
        if (d.isNull() || !d->isVisible()) {
            if (d) delete d;
            d = new Form108;
            d->show();
        }
        return static_cast<QWidget*>(d);
    };
    const auto art = [](const Zahlbox& box) { return size_t(box.name.mid(6, 1).toInt()); };
    b.vorbereiten = [&](const Zahlbox& box, const Zahlfall&) { Dokumentarten[art(box)].Kopien = -77; };
    b.ausfuehren = [&](const Zahlbox&) {
        // No: the table is not stored (a refusal asks nothing).
        meldungen_.antworten_verwerfen();
        meldungen_.antworten({ANTWORT_NEIN});
        d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    b.gespeichert = [&](const Zahlbox& box) -> std::optional<double> {
        if (Dokumentarten[art(box)].Kopien == -77) return std::nullopt;
        EXPECT_TRUE(d.isNull() || !d->isVisible());
        return Dokumentarten[art(box)].Kopien;
    };
    zahlboxen_durchgehen(b.fenster(),
                         {ganzzahlbox(QStringLiteral("Text1(0)"), 0, KOPIEN_HOECHSTENS),
                          ganzzahlbox(QStringLiteral("Text1(9)"), 0, KOPIEN_HOECHSTENS)},
                         b);
    delete d;
    EXPECT_FALSE(QFile::exists(rea()));
}

// The picker stands in front of the rows and hides "OK" in its place: "Abbrechen" stays
// where it stood, and so it does when the picker closes.
TEST_F(Ausgabedialoge, DerOrdnerwaehlerLaesstDieKnoepfeStehen) {
    QPointer<Form113> d = new Form113;
    EXPECT_TRUE(knoepfe_bleiben_stehen(*d, [&] { kind<QPushButton>(*d, "Command1(5)")->click(); },
                                       {QStringLiteral("befehl1")}));
    EXPECT_TRUE(
        knoepfe_bleiben_stehen(*d, [&] { kind<QPushButton>(*d, "Command3D3")->click(); }, {QStringLiteral("befehl1")}));
    delete d;
}

TEST_F(Ausgabedialoge, DokumentordnerWieGetipptOderGewaehlt) {
    const QString gewaehlt = programmordner() + QStringLiteral("Rechnungen");
    ASSERT_TRUE(QDir().mkpath(gewaehlt));
    QPointer<Form113> d = new Form113;
    EXPECT_EQ(d->b1[5]->text(), Dokumentarten[5].Name);
    EXPECT_EQ(kind<QLineEdit>(*d, "KALK_Pfad(5)")->text(), mandantenordner());

    // The picker: a folder chosen, then "Abbrechen" leaves the row; "OK" takes it.
    kind<QPushButton>(*d, "Command1(5)")->click();
    EXPECT_TRUE(d->Panel3D1->isVisibleTo(d));
    EXPECT_FALSE(d->befehl1->isVisibleTo(d));
    EXPECT_EQ(d->Art->text(), QStringLiteral("(Rechnung)"));
    d->ordner_waehlen(gewaehlt);
    kind<QPushButton>(*d, "Command3D3")->click();
    EXPECT_EQ(d->KALK_Pfad[5]->text(), mandantenordner());
    EXPECT_FALSE(d->Panel3D1->isVisibleTo(d));
    EXPECT_TRUE(d->befehl1->isVisibleTo(d));
    kind<QPushButton>(*d, "Command1(5)")->click();
    d->ordner_waehlen(gewaehlt);
    kind<QPushButton>(*d, "Command3D1")->click();
    EXPECT_EQ(d->KALK_Pfad[5]->text(), gewaehlt);

    // A folder typed that does not exist is stored as typed; nothing before OK.
    d->KALK_Pfad[9]->setText(QStringLiteral("/gibt/es/nicht"));
    EXPECT_EQ(Dokumentarten[9].Ordner, mandantenordner());
    kind<QPushButton>(*d, "befehl1")->click();
    EXPECT_TRUE(d.isNull() || !d->isVisible());
    EXPECT_EQ(Dokumentarten[5].Ordner, gewaehlt);
    EXPECT_EQ(Dokumentarten[9].Ordner, QStringLiteral("/gibt/es/nicht"));
    const auto datei = gespeichert();
    EXPECT_EQ(datei[9].Ordner.left(14), QStringLiteral("/gibt/es/nicht"));

    // "Abbrechen" changes nothing.
    Form113* zweiter = new Form113;
    zweiter->KALK_Pfad[0]->setText(QStringLiteral("/anders"));
    zweiter->Command3D2->click();
    EXPECT_EQ(Dokumentarten[0].Ordner, mandantenordner());
}

TEST_F(Ausgabedialoge, DokumenttitelInDerSchriftDerDokumentart) {
    Form73 f;
    DruckLayout.RE_Dokument_Art = {QStringLiteral("Arial"), 14, -1, 0};
    Dokument.Dokumentart_Index = DA_RECHNUNG;
    Dokumentname = programmordner() + QStringLiteral("RE17");
    Anzeige.dokumenttitel_anzeigen();
    QLabel* art = kind<QLabel>(f, "Label2");
    EXPECT_EQ(art->text(), Dokumentarten[DA_RECHNUNG].Name);
    EXPECT_TRUE(art->font().bold());
    EXPECT_EQ(art->font().pointSizeF(), 14);
    DruckLayout = {};
}

}  // namespace
