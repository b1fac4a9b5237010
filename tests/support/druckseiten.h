#pragma once
// A printed PDF checked as pages fit to send: on no page are two words drawn over each
// other, none reaches past the printable area of the PDF sheet; the amounts of its pages
// for comparing them with the data; its first pages as reference pictures.
#include "pdfseite.h"

#include "printing/druckerausgabe.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

// Reads the PDF and checks every page; the document for the checks of its content.
inline PdfDokument pdf_seiten_pruefen(const QString& pdf) {
    PdfDokument d = pdf_lesen(pdf);
    EXPECT_TRUE(d.gelesen()) << d.fehler.toStdString();
    EXPECT_FALSE(d.seiten.isEmpty());
    for (const PdfSeite& s : d.seiten) {
        const QStringList fehler = seite_pruefen(s, PDF_RAND_MM / 25.4 * 72);
        EXPECT_TRUE(fehler.isEmpty()) << "Seite " << s.nummer << ":\n" << fehler.join(QLatin1Char('\n')).toStdString();
    }
    return d;
}

// Every word of the document that is an amount as the lists print it ("1234,56", ",50",
// "-12,00", "1.234,56") of all its pages, sorted.
inline QStringList pdf_betraege(const PdfDokument& d) {
    static const QRegularExpression betrag(QStringLiteral("^-?[\\d.]*,\\d\\d$"));
    QStringList r;
    for (const PdfSeite& s : d.seiten)
        for (const PdfWort& w : s.woerter)
            if (betrag.match(w.text).hasMatch()) r << w.text;
    r.sort();
    return r;
}

// The first two pages as reference pictures "<name>-seite<n>.png", where the tests are told
// to keep them (bilderablage).
inline void pdf_fuer_druckbilder(const QString& pdf, const QString& name) {
    if (bilderablage().isEmpty()) return;
    bilder_ablegen(pdf_als_bilder(pdf, QFileInfo(pdf).absolutePath() + QStringLiteral("/bild"), 60, true, 1, 2), name);
}
