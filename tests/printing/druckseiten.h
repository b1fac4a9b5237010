#pragma once
// A printed PDF checked as pages fit to send: on no page are two words drawn over each
// other, none reaches past the printable area of the PDF sheet; the amounts of its pages
// for comparing them with the data; a copy for the reference pictures.
#include "pdfseite.h"

#include "printing/druckerausgabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

// Reads the PDF and checks every page; the document for the checks of its content.
inline PdfDokument pdf_seiten_pruefen(const QString& pdf) {
    PdfDokument d = pdf_lesen(pdf);
    EXPECT_TRUE(d.gelesen()) << d.fehler.toStdString();
    EXPECT_FALSE(d.seiten.isEmpty());
    const double rand = PDF_RAND_MM / 25.4 * 72;
    for (const PdfSeite& s : d.seiten) {
        const QStringList ueber = ueberlappungen(s);
        EXPECT_TRUE(ueber.isEmpty()) << "Seite " << s.nummer << ":\n" << ueber.join(QLatin1Char('\n')).toStdString();
        const QStringList draussen = ausserhalb(s, bedruckbarer_bereich(s, rand));
        EXPECT_TRUE(draussen.isEmpty()) << "Seite " << s.nummer << ":\n" << draussen.join(QLatin1Char('\n')).toStdString();
    }
    return d;
}

// Every word of the document that is an amount as the lists print it ("1234,56", ",50",
// "-12,00", "1.234,56"), page by page in reading order, sorted.
inline QStringList pdf_betraege(const PdfDokument& d) {
    static const QRegularExpression betrag(QStringLiteral("^-?[\\d.]*,\\d\\d$"));
    QStringList r;
    for (const PdfSeite& s : d.seiten)
        for (const PdfWort& w : s.woerter)
            if (betrag.match(w.text).hasMatch()) r << w.text;
    r.sort();
    return r;
}

// With ZELVO_DRUCKBILDER set to a folder, the PDF is kept there under the name, for the
// reference pictures of docs/druckbilder.
inline void pdf_fuer_druckbilder(const QString& pdf, const QString& name) {
    const QString ordner = qEnvironmentVariable("ZELVO_DRUCKBILDER");
    if (ordner.isEmpty()) return;
    QDir().mkpath(ordner);
    const QString ziel = QDir(ordner).filePath(name + QStringLiteral(".pdf"));
    QFile::remove(ziel);
    QFile::copy(pdf, ziel);
}

#include "foundation/firmenstammdaten.h"

// The master data of a firm as a real one enters them: a long name, umlauts, its bank.
inline void druckfirma_eintragen() {
    FirmenstammdatenSatz& f = Firmenstammdaten;
    f = {};
    f.Name1 = QStringLiteral("Müller & Söhne Haustechnik GmbH & Co. KG");
    f.Name2 = QStringLiteral("Heizung, Sanitär und Lüftung");
    f.Strasse = QStringLiteral("Industriestraße 127");
    f.PLZ = QStringLiteral("35390");
    f.Ort = QStringLiteral("Gießen");
    f.Telefon = QStringLiteral("0641 9876543");
    f.Telefax = QStringLiteral("0641 9876544");
    f.Bank_Name = QStringLiteral("Volksbank Mittelhessen eG");
    f.Bank_BLZ = QStringLiteral("51390000");
    f.Bank_Konto = QStringLiteral("0012345678");
    f.Steuer_Nummer = QStringLiteral("020 234 56789");
    f.HGB_Eintrag = QStringLiteral("HRA 4711, Amtsgericht Gießen");
}
