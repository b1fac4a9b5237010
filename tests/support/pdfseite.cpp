/*
 * Has the command-line tools of Poppler read a PDF, so that a test can check where its words
 * landed on the page. pdf_lesen runs pdftotext and builds a PdfDokument from its XML, one PdfSeite
 * per page with each word's box and line number. The searches and the layout checks work on that
 * result alone and do not touch the PDF again; the checks return findings as text, an empty list
 * meaning none. Separately, pdf_als_bilder has pdftoppm draw the pages as PNG files, whose paths
 * bilder_ablegen can take to copy them into a folder named by the environment.
 */
#include "pdfseite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QXmlStreamReader>

#include <algorithm>

namespace {
QString beschreiben(const PdfWort& w) {
    return QStringLiteral("\"%1\" (%2, %3 - %4, %5)")
        .arg(w.text)
        .arg(w.box.left(), 0, 'f', 1)
        .arg(w.box.top(), 0, 'f', 1)
        .arg(w.box.right(), 0, 'f', 1)
        .arg(w.box.bottom(), 0, 'f', 1);
}

QRectF box_lesen(const QXmlStreamAttributes& a) {
    const double x1 = a.value(QStringLiteral("xMin")).toDouble();
    const double y1 = a.value(QStringLiteral("yMin")).toDouble();
    const double x2 = a.value(QStringLiteral("xMax")).toDouble();
    const double y2 = a.value(QStringLiteral("yMax")).toDouble();
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

QString zeilen_text(const QList<PdfWort>& woerter) {
    QString text;
    int zeile = -1;
    for (const PdfWort& w : woerter) {
        if (zeile >= 0) text += w.zeile == zeile ? QStringLiteral(" ") : QStringLiteral("\n");
        text += w.text;
        zeile = w.zeile;
    }
    return text;
}
}  // namespace

QString PdfSeite::text() const { return zeilen_text(woerter); }

// A word counts only when its whole box lies in the widened rectangle; one that merely reaches
// into it is left out.
QList<PdfWort> PdfSeite::woerter_in(const QRectF& rechteck, double toleranz) const {
    const QRectF weit = rechteck.adjusted(-toleranz, -toleranz, toleranz, toleranz);
    QList<PdfWort> drin;
    for (const PdfWort& w : woerter)
        if (weit.contains(w.box)) drin.append(w);
    return drin;
}

QString PdfSeite::text_in(const QRectF& rechteck, double toleranz) const {
    return zeilen_text(woerter_in(rechteck, toleranz));
}

// The pointer leads into woerter, so it holds only while the page lives and its list is unchanged.
const PdfWort* PdfSeite::wort(const QString& gesucht) const {
    for (const PdfWort& w : woerter)
        if (w.text == gesucht) return &w;
    return nullptr;
}

QList<PdfWort> PdfSeite::alle(const QString& gesucht) const {
    QList<PdfWort> treffer;
    for (const PdfWort& w : woerter)
        if (w.text == gesucht) treffer.append(w);
    return treffer;
}

// Each page ends with a form feed, the last one too.
QString PdfDokument::text() const {
    QString text;
    for (const PdfSeite& s : seiten) text += s.text() + QLatin1Char('\f');
    return text;
}

// seite counts from 1; a number outside the document gives nullptr, just as a word not found does.
const PdfWort* PdfDokument::wort(int seite, const QString& gesucht) const {
    return seite >= 1 && seite <= seiten.size() ? seiten[seite - 1].wort(gesucht) : nullptr;
}

QList<PdfWort> PdfDokument::woerter() const {
    QList<PdfWort> alle;
    for (const PdfSeite& s : seiten) alle += s.woerter;
    return alle;
}

// Goes by height on the page, not by zeile, because pdftotext can put the columns of one printed
// row into different lines. With the word's centre at 100 and its height 10, words with centres
// between 95 and 105 belong to the row. Only the first page that has the word is used.
QString PdfDokument::druckzeile(const QString& wort) const {
    for (const PdfSeite& seite : seiten) {
        const PdfWort* erstes = seite.wort(wort);
        if (!erstes) continue;
        QList<PdfWort> zeile;
        for (const PdfWort& w : seite.woerter)
            if (qAbs(w.box.center().y() - erstes->box.center().y()) < erstes->box.height() / 2) zeile << w;
        std::stable_sort(zeile.begin(), zeile.end(),
                         [](const PdfWort& a, const PdfWort& b) { return a.box.left() < b.box.left(); });
        QStringList texte;
        for (const PdfWort& w : zeile) texte << w.text;
        return texte.join(QLatin1Char(' '));
    }
    return {};
}

PdfDokument pdf_lesen(const QString& pfad) {
    PdfDokument dok;
    if (!QFileInfo::exists(pfad)) {
        dok.fehler = QStringLiteral("no file %1").arg(pfad);
        return dok;
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pfad, QStringLiteral("-")});
    // waitForFinished is also false when the program could not be started; stderr is empty then
    // and errorString carries the reason.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        dok.fehler = QStringLiteral("pdftotext failed on %1: %2")
                         .arg(pfad, QString::fromUtf8(p.readAllStandardError()) + p.errorString());
        return dok;
    }
    QXmlStreamReader xml(p.readAllStandardOutput());
    PdfSeite* seite = nullptr;
    int fluss = -1, block = -1, zeile = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        const QXmlStreamAttributes a = xml.attributes();
        if (name == QLatin1String("page")) {
            dok.seiten.append(PdfSeite{});
            // Fetched anew after each append, since growing the list may move the pages and leave
            // an older pointer dangling.
            seite = &dok.seiten.last();
            seite->nummer = int(dok.seiten.size());
            seite->breite = a.value(QStringLiteral("width")).toDouble();
            seite->hoehe = a.value(QStringLiteral("height")).toDouble();
            // The counters start over only with a page, not with a flow or block, so a line number
            // is unique within its page; zeilen_text relies on that to tell lines apart.
            fluss = block = zeile = -1;
        } else if (name == QLatin1String("flow")) {
            ++fluss;
        } else if (name == QLatin1String("block")) {
            ++block;
        } else if (name == QLatin1String("line")) {
            ++zeile;
        } else if (name == QLatin1String("word") && seite) {
            PdfWort w;
            w.box = box_lesen(a);
            w.seite = seite->nummer;
            w.fluss = fluss;
            w.block = block;
            w.zeile = zeile;
            w.text = xml.readElementText();
            seite->woerter.append(w);
        }
    }
    // Pages read before the error stay in dok, so a caller has to look at fehler and not only at
    // seiten.
    if (xml.hasError()) dok.fehler = QStringLiteral("unreadable pdftotext output: %1").arg(xml.errorString());
    return dok;
}

QStringList ueberlappungen(const PdfSeite& seite, double toleranz) {
    QStringList befunde;
    const auto& w = seite.woerter;
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QRectF a = w[i].box.adjusted(toleranz, toleranz, -toleranz, -toleranz);
        for (qsizetype j = i + 1; j < w.size(); ++j) {
            const QRectF b = w[j].box.adjusted(toleranz, toleranz, -toleranz, -toleranz);
            // Shrinking lets boxes touch or overlap slightly: with toleranz 0.5, 10 to 20 and 19.5
            // to 30 become 10.5 to 19.5 and 20 to 29.5, no finding. A box no wider than the
            // shrinking takes away turns invalid and is passed over.
            if (a.isValid() && b.isValid() && a.intersects(b))
                befunde << QStringLiteral("page %1: %2 overlaps %3")
                               .arg(seite.nummer)
                               .arg(beschreiben(w[i]), beschreiben(w[j]));
        }
    }
    return befunde;
}

QRectF bedruckbarer_bereich(const PdfSeite& seite, double rand_pt) {
    return QRectF(rand_pt, rand_pt, seite.breite - 2 * rand_pt, seite.hoehe - 2 * rand_pt);
}

QStringList ausserhalb(const PdfSeite& seite, const QRectF& bereich, double toleranz) {
    const QRectF weit = bereich.adjusted(-toleranz, -toleranz, toleranz, toleranz);
    QStringList befunde;
    for (const PdfWort& w : seite.woerter)
        if (!weit.contains(w.box))
            befunde << QStringLiteral("page %1: %2 outside").arg(seite.nummer).arg(beschreiben(w));
    return befunde;
}

// The right margin is the larger of the two values: width 595, blattrand_pt 10 and rechts_pt 30
// put the right edge at 565, while a rechts_pt below 10 changes nothing.
QStringList am_rand(const PdfSeite& seite, double blattrand_pt, double rechts_pt) {
    const QPointF oben_links(blattrand_pt, blattrand_pt);
    const QPointF unten_rechts(seite.breite - std::max(blattrand_pt, rechts_pt), seite.hoehe - blattrand_pt);
    return ausserhalb(seite, QRectF(oben_links, unten_rechts));
}

QStringList seite_pruefen(const PdfSeite& seite, double rand_pt) {
    return ueberlappungen(seite) + ausserhalb(seite, bedruckbarer_bereich(seite, rand_pt));
}

// A twip is a twentieth of a point: 1440 twips are 72 pt, one inch.
double twips_zu_pt(double twips) { return twips / 20.0; }

// erste or letzte of 0 or less leaves that end of the page range open. An empty list means that
// pdftoppm failed or no image was found.
QStringList pdf_als_bilder(const QString& pdf, const QString& praefix, int dpi, bool grau, int erste, int letzte) {
    QStringList argumente{QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi)};
    if (grau) argumente << QStringLiteral("-gray");
    if (erste > 0) argumente << QStringLiteral("-f") << QString::number(erste);
    if (letzte > 0) argumente << QStringLiteral("-l") << QString::number(letzte);
    argumente << pdf << praefix;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), argumente);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    // pdftoppm pads the page number to the width of the last page's number.
    const QFileInfo basis(praefix);
    QDir ordner(basis.absolutePath());
    QStringList bilder;
    const QStringList namen = ordner.entryList({basis.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
    QList<QPair<int, QString>> nummeriert;
    for (const QString& name : namen) {
        bool ok = false;
        // Cuts the prefix with its hyphen and the ".png" away: "x-03.png" gives "03", so 3. A name
        // that matches the pattern without a plain number there, such as "x-a-1.png", is skipped.
        const int n = name.mid(basis.fileName().size() + 1).chopped(4).toInt(&ok);
        if (ok) nummeriert.append({n, ordner.filePath(name)});
    }
    std::sort(nummeriert.begin(), nummeriert.end());
    for (const auto& [n, pfad] : nummeriert) bilder << pfad;
    return bilder;
}

QString bilderablage() { return qEnvironmentVariable("ZELVO_DRUCKBILDER"); }

QStringList bilder_ablegen(const QStringList& bilder, const QString& name) {
    const QString ablage = bilderablage();
    if (ablage.isEmpty()) return {};
    QDir().mkpath(ablage);
    QStringList abgelegt;
    for (qsizetype i = 0; i < bilder.size(); ++i) {
        // The number is the place in bilder, not the page in the PDF: images drawn from page 3 on
        // are still stored from seite1.
        const QString ziel = QDir(ablage).filePath(QStringLiteral("%1-seite%2.png").arg(name).arg(i + 1));
        // QFile::copy does not overwrite, so without this an image from an earlier run would stay
        // and the new one be missing from the result.
        QFile::remove(ziel);
        if (QFile::copy(bilder[i], ziel)) abgelegt << ziel;
    }
    return abgelegt;
}
