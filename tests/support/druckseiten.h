#pragma once
// A printed PDF checked as pages fit to send: on no page are two words drawn over each
// other, none reaches past the printable area of the PDF sheet, and on the pages a customer
// gets none lies within 5 mm of the sheet's edge or past the right margin and the firm's
// letterhead block stands aligned; the amounts of its pages for comparing them with the
// data; its first pages as reference pictures.
#include "pdfseite.h"

#include "foundation/druckeinstellungen.h"
#include "foundation/firmenstammdaten.h"
#include "printing/druckerausgabe.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

// The printable area's edge of the PDF sheet, and the edge of the sheet that a page sent out
// keeps free (many printers print nothing in the outer millimetres), in points.
inline constexpr double PDF_RAND_PT = PDF_RAND_MM / 25.4 * 72;
inline constexpr double BLATTRAND_PT = 5.0 / 25.4 * 72;
// The right margin of the print settings (Rand_rechts) in points from the sheet's right
// edge: the layout counts it from the printable area's edge.
inline double rechter_rand_pt() { return PDF_RAND_PT + std::max(0.0, DruckLayout.Rand_rechts) * 72 / 2.54; }

// The margins of a page sent out: no word within the sheet's 5 mm edge or past the right
// margin (Rand_rechts), the letterhead's lines included, from the default places or stored ones.
inline QStringList raender_pruefen(const PdfSeite& s) { return am_rand(s, BLATTRAND_PT, rechter_rand_pt()); }

// The lines of the firm's name and address in the letterhead (of a firm whose name, second
// name, street and postcode appear nowhere else in the top 3 cm of the page but in its
// sender line and info lines, which stand further left) stand aligned: they begin at one x,
// or, where the block had to end at the right margin, they end at one x.
inline void firmenblock_pruefen(const PdfSeite& s) {
    const FirmenstammdatenSatz& f = Firmenstammdaten;
    QList<double> links, rechts;
    for (const QString& zeile : {f.Name1, f.Name2, f.Strasse, f.PLZ + QLatin1Char(' ') + f.Ort}) {
        const QStringList woerter = zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const PdfWort* erstes = nullptr;
        for (const PdfWort& w : s.woerter)
            if (w.text == woerter.first() && w.box.top() < PDF_RAND_PT + 3 * 72 / 2.54 &&
                (!erstes || w.box.left() > erstes->box.left()))
                erstes = &w;
        ASSERT_NE(erstes, nullptr) << zeile.toStdString();
        double ende = erstes->box.right();
        for (const PdfWort& w : s.woerter)
            if (w.text == woerter.last() && std::abs(w.box.top() - erstes->box.top()) < 0.5)
                ende = std::max(ende, w.box.right());
        links << erstes->box.left();
        rechts << ende;
    }
    const auto gleich = [](const QList<double>& x) {
        return std::all_of(x.begin(), x.end(), [&x](double v) { return std::abs(v - x.first()) < 0.5; });
    };
    EXPECT_TRUE(gleich(links) || gleich(rechts))
        << "Seite " << s.nummer << ": lines from " << links[0] << ", " << links[1] << ", " << links[2] << ", "
        << links[3] << " to " << rechts[0] << ", " << rechts[1] << ", " << rechts[2] << ", " << rechts[3];
}

// Reads the PDF and checks every page; the document for the checks of its content.
inline PdfDokument pdf_seiten_pruefen(const QString& pdf) {
    PdfDokument d = pdf_lesen(pdf);
    EXPECT_TRUE(d.gelesen()) << d.fehler.toStdString();
    EXPECT_FALSE(d.seiten.isEmpty());
    for (const PdfSeite& s : d.seiten) {
        const QStringList fehler = seite_pruefen(s, PDF_RAND_PT);
        EXPECT_TRUE(fehler.isEmpty()) << "Seite " << s.nummer << ":\n" << fehler.join(QLatin1Char('\n')).toStdString();
    }
    return d;
}

// The same for the pages a customer gets (a document, a letter, a price list): also their
// margins and, with the letterhead printed, its firm block.
inline PdfDokument pdf_blaetter_pruefen(const QString& pdf, bool mit_briefkopf = true) {
    PdfDokument d = pdf_seiten_pruefen(pdf);
    for (const PdfSeite& s : d.seiten) {
        const QStringList fehler = raender_pruefen(s);
        EXPECT_TRUE(fehler.isEmpty()) << "Seite " << s.nummer << ":\n" << fehler.join(QLatin1Char('\n')).toStdString();
    }
    if (mit_briefkopf && !d.seiten.isEmpty()) firmenblock_pruefen(d.seiten.first());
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

// An amount of whole cents as the lists print it (decimal comma, no grouping, no zero before
// the comma: "1000000000029,99", ",05", "-12,00"), built in whole numbers apart from the code
// that prints it.
inline QString listenform_aus_cent(int64_t cent) {
    const uint64_t b = cent < 0 ? 0 - static_cast<uint64_t>(cent) : static_cast<uint64_t>(cent);
    const QString ganz = b >= 100 ? QString::number(b / 100) : QString();
    const QString rest = QStringLiteral("%1").arg(b % 100, 2, 10, QLatin1Char('0'));
    return (cent < 0 ? QStringLiteral("-") : QString()) + ganz + QLatin1Char(',') + rest;
}

// The first two pages as reference pictures "<name>-seite<n>.png", where the tests are told
// to keep them (bilderablage).
inline void pdf_fuer_druckbilder(const QString& pdf, const QString& name) {
    if (bilderablage().isEmpty()) return;
    bilder_ablegen(pdf_als_bilder(pdf, QFileInfo(pdf).absolutePath() + QStringLiteral("/bild"), 60, true, 1, 2), name);
}
