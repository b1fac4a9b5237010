/*
 * Draws print operations measured in twips on a QPrinter, which stands for a real printer or a PDF
 * file, and keeps the program's one printer choice. For a PDF file a name is proposed, the user
 * asked, the answer remembered, the file marked as used and its folder checked, before the sink is
 * made from the current choice. That sink wants beginnen first, then the operations, then beenden.
 * The choice and the used and chosen file names live in function statics.
 */
#include "printing/druckerausgabe.h"

#include "foundation/einstellungsspeicher.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "platform/meldung.h"

#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {
const QList<Druckerangabe>* vorgegebene_drucker = nullptr;

QString dokumentenordner() {
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty()) ordner = QDir::homePath();
    return ordner;
}

// A part of a file name: letters, digits, "-" and "." kept, every other run of characters
// one "_", none at either end.
QString dateinamenteil(const QString& text) {
    QString teil;
    for (const QChar c : text) {
        // An underscore in the text counts as one of the other characters, so it joins its
        // neighbours: "Artikel / _Liste" becomes "Artikel_Liste". The result is empty when nothing
        // usable is left, which pdf_grundname expects.
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('.'))
            teil += c;
        else if (!teil.endsWith(QLatin1Char('_')))
            teil += QLatin1Char('_');
    }
    while (teil.startsWith(QLatin1Char('_')) || teil.startsWith(QLatin1Char('.'))) teil.remove(0, 1);
    while (teil.endsWith(QLatin1Char('_')) || teil.endsWith(QLatin1Char('.'))) teil.chop(1);
    return teil;
}

QString pdf_grundname(const QString& dokument) {
    QString name = dateinamenteil(Programmname);
    if (name.isEmpty()) name = QStringLiteral("Ausdruck");
    const QString teil = dateinamenteil(dokument);
    if (!teil.isEmpty()) name += QLatin1Char('_') + teil;
    return name;
}

QString pdf_vorgabedatei() { return QDir(dokumentenordner()).filePath(pdf_grundname({}) + QStringLiteral(".pdf")); }

// The first name of the form grund.pdf, grund_2.pdf, ... not taken in the folder.
QString freie_datei(const QDir& ordner, const QString& grund) {
    QString datei = ordner.filePath(grund + QStringLiteral(".pdf"));
    // Numbering starts at 2: with Liste.pdf and Liste_2.pdf present the result is Liste_3.pdf. The
    // file is looked for, not created.
    for (int n = 2; QFileInfo::exists(datei); ++n) datei = ordner.filePath(grund + QStringLiteral("_%1.pdf").arg(n));
    return datei;
}

bool ordner_beschreibbar(const QString& ordner) {
    const QFileInfo info(ordner);
    return info.isDir() && info.isWritable();
}

// The file of the last print into a PDF file, and the last file the user chose.
struct Pdfstand {
    // Compared as plain text with the current Pdfdatei; when they are equal, the next print has to
    // ask for a file.
    QString verbraucht;
    QString gewaehlt;
};
Pdfstand& pdfstand() {
    static Pdfstand s;
    return s;
}

const QString PDF_ORDNER_ABSCHNITT = QStringLiteral("Sonstiges");
const QString PDF_ORDNER_SCHLUESSEL = QStringLiteral("PDF_Ordner");

// Twips of a length in millimetres.
double twips_aus_mm(double mm) { return mm * 1440.0 / 25.4; }

void drucker_einstellen(QPrinter& drucker, const DruckerwahlSatz& wahl) {
    if (wahl.Pdf != 0) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(wahl.Pdfdatei);
        drucker.setPageSize(QPageSize(QPageSize::A4));
    } else if (!wahl.Druckername.isEmpty()) {
        drucker.setPrinterName(wahl.Druckername);
    }
    drucker.setPageOrientation(wahl.Ausrichtung == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Puts the origin at the sheet's corner. beginnen moves it to the printable area itself;
    // without the full page the margins would be counted twice.
    drucker.setFullPage(true);
}

QSizeF blatt_in_twips(const QPrinter& drucker) {
    const QRectF mm = drucker.pageLayout().fullRect(QPageLayout::Millimeter);
    // An unknown page counts as A4 upright: 210 mm * 1440 / 25.4 is about 11906 twips, 297 mm
    // about 16838.
    if (mm.width() <= 0 || mm.height() <= 0) return {11906, 16838};
    return {twips_aus_mm(mm.width()), twips_aus_mm(mm.height())};
}

// Where drawing starts and how much it may use: the printable area of the printer (its
// unprintable edges), on a PDF sheet PDF_RAND_MM on every side. Twips.
QRectF druckbereich_in_twips(const QPrinter& drucker, bool pdf) {
    // On an A4 PDF sheet 4.2 mm are about 238 twips, which leaves about 11429 of the 11906 twips
    // of width. The lower bound of 1 keeps the area from becoming empty or negative when the
    // margins exceed the sheet.
    const QSizeF blatt = blatt_in_twips(drucker);
    QMarginsF rand(PDF_RAND_MM, PDF_RAND_MM, PDF_RAND_MM, PDF_RAND_MM);
    if (!pdf) {
        QPageLayout lage = drucker.pageLayout();
        // minimumMargins answers in the layout's own units, so the copy is switched to millimetres
        // first.
        lage.setUnits(QPageLayout::Millimeter);
        rand = lage.minimumMargins();
    }
    const double links = twips_aus_mm(rand.left()), oben = twips_aus_mm(rand.top());
    return {links, oben, std::max(1.0, blatt.width() - links - twips_aus_mm(rand.right())),
            std::max(1.0, blatt.height() - oben - twips_aus_mm(rand.bottom()))};
}

class Druckerausgabe final : public Druckausgabe {
public:
    explicit Druckerausgabe(const DruckerwahlSatz& wahl) : drucker_(QPrinter::HighResolution) {
        drucker_einstellen(drucker_, wahl);
        bereich_ = druckbereich_in_twips(drucker_, wahl.Pdf != 0);
        ziel_ = wahl.Pdf != 0 ? wahl.Pdfdatei : druckername_anzeigen();
        // Stays empty for a real printer; druck_beenden takes that as the sign that there is no
        // file to report.
        if (wahl.Pdf != 0) datei_ = wahl.Pdfdatei;
    }
    bool beginnen() override {
        if (!maler_.begin(&drucker_)) {
            fehler_ = ziel_;
            return false;
        }
        // From here on one unit is a twip: at 1200 dots per inch the factor is 0.833, so 1440
        // twips cover 1200 dots. The shift comes after the scaling because bereich_ is in twips
        // too.
        const double faktor = drucker_.resolution() / 1440.0;
        maler_.scale(faktor, faktor);
        // The old printers counted from their printable area, not from the sheet's edge.
        maler_.translate(bereich_.topLeft());
        maler_.setRenderHint(QPainter::Antialiasing, false);
        return true;
    }
    void ausgeben(const Druckoperation& op) override {
        if (!maler_.isActive()) return;
        if (op.art == Druckoperationsart::NeueSeite) {
            // Noted here and carried out before the next drawing. Several requests in a row
            // therefore feed one page, and a request at the end feeds none.
            seite_ausstehend_ = true;
            return;
        }
        // Neither clearing a page nor an empty text leaves a mark on paper, so both return before
        // the waiting page is fed.
        if (op.art == Druckoperationsart::SeiteLeeren) return;
        if (op.art == Druckoperationsart::Text && op.text.isEmpty()) return;
        if (seite_ausstehend_) {
            seite_ausstehend_ = false;
            drucker_.newPage();
        }
        druckoperation_zeichnen(maler_, op);
    }
    bool beenden() override {
        // A document that was not begun, or is already closed, counts as success. The printer's
        // state is looked at after end(), which finishes the painting.
        if (!maler_.isActive()) return true;
        const bool ok = maler_.end();
        if (!ok || drucker_.printerState() == QPrinter::Error) {
            fehler_ = ziel_;
            return false;
        }
        return true;
    }
    double seitenbreite() const override { return bereich_.width(); }
    double seitenhoehe() const override { return bereich_.height(); }
    QString fehlertext() const override { return fehler_; }
    QString zieldatei() const override { return datei_; }

private:
    QPrinter drucker_;
    // Declared after the printer and so destroyed before it: a painter that is still active at
    // that point needs its device to end.
    QPainter maler_;
    QRectF bereich_;
    QString datei_;
    QString ziel_;
    QString fehler_;
    bool seite_ausstehend_ = false;
};
}  // namespace

QList<Druckerangabe> drucker_auflisten() {
    if (vorgegebene_drucker) return *vorgegebene_drucker;
    QList<Druckerangabe> liste;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        liste.append({info.printerName(), info.location()});
    return liste;
}

void druckerliste_vorgeben(const QList<Druckerangabe>* liste) { vorgegebene_drucker = liste; }

DruckerwahlSatz& aktueller_drucker() {
    // Runs once, at the first call. A list given to druckerliste_vorgeben later no longer changes
    // whether the choice starts as the PDF file.
    static DruckerwahlSatz wahl = [] {
        DruckerwahlSatz w;
        w.Pdfdatei = pdf_vorgabedatei();
        pdfstand().verbraucht = w.Pdfdatei;  // only a proposal: the first print asks
        if (drucker_auflisten().isEmpty()) w.Pdf = -1;
        return w;
    }();
    return wahl;
}

QString druckername_anzeigen() {
    const DruckerwahlSatz& wahl = aktueller_drucker();
    if (wahl.Pdf != 0) return PDF_DRUCKERNAME;
    if (!wahl.Druckername.isEmpty()) return wahl.Druckername;
    const QList<Druckerangabe> liste = drucker_auflisten();
    const QString standard = QPrinterInfo::defaultPrinterName();
    if (!standard.isEmpty()) return standard;
    return liste.isEmpty() ? QString() : liste.first().Name;
}

QSizeF drucker_seitengroesse() {
    // A throwaway printer, set up like the sink's own, so that the preview gets the same sheet;
    // nothing is painted on it.
    QPrinter drucker(QPrinter::HighResolution);
    drucker_einstellen(drucker, aktueller_drucker());
    return blatt_in_twips(drucker);
}

QString pdf_vorschlag(const QString& dokument) {
    QString ordner = ini_lesen(PDF_ORDNER_ABSCHNITT, PDF_ORDNER_SCHLUESSEL, QString(), QStringLiteral("ZELVO_S.INI"));
    if (ordner.trimmed().isEmpty() || !ordner_beschreibbar(ordner)) {
        ordner = dokumentenordner();
        QDir().mkpath(ordner);
        if (!ordner_beschreibbar(ordner)) {
            const QString ersatz = QDir::homePath();
            const QChar cr('\r');
            meldung_zeigen(QStringLiteral("Der Ordner für die PDF-Dateien") + cr + QDir::toNativeSeparators(ordner) +
                               cr + QStringLiteral("kann nicht angelegt oder beschrieben werden.") + cr +
                               QStringLiteral("Vorgeschlagen wird statt dessen der Ordner ") +
                               QDir::toNativeSeparators(ersatz),
                           MB_AUSRUF, PDF_DRUCKERNAME);
            ordner = ersatz;
        }
    }
    return freie_datei(QDir(ordner), pdf_grundname(dokument));
}

QString pdf_datei_erfragen(const std::function<QString(const QString&)>& dialog, const QString& vorschlag) {
    QString angebot = vorschlag;
    for (;;) {
        QString datei = dialog(angebot).trimmed();
        if (datei.isEmpty()) return {};
        // Done before the test for existence, so that the question about replacing concerns the
        // name that will be written: "Liste" is tested as "Liste.pdf".
        if (QFileInfo(datei).suffix().isEmpty()) datei += QStringLiteral(".pdf");
        if (!QFileInfo::exists(datei)) return datei;
        if (meldung_zeigen(QStringLiteral("Die Datei") + QChar('\r') + QDir::toNativeSeparators(datei) + QChar('\r') +
                               QStringLiteral("besteht bereits. Soll sie ersetzt werden?"),
                           MB_JANEIN + MB_FRAGE + MB_ZWEITER_STANDARD, PDF_DRUCKERNAME) == ANTWORT_JA)
            return datei;
        // Not replaced: the dialog comes again with a name not yet taken in that folder.
        const QFileInfo info(datei);
        // A refused Liste.pdf leads to Liste_2.pdf, a refused Liste_2.pdf to Liste_2_2.pdf, if
        // those are free.
        angebot = freie_datei(info.absoluteDir(), info.completeBaseName());
    }
}

void pdf_datei_merken(const QString& datei) {
    QString pfad = datei;
    if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".pdf");
    aktueller_drucker().Pdfdatei = pfad;
    // The same text as Pdfdatei, which is how pdf_datei_vom_benutzer later tells the user's file
    // from one set directly.
    pdfstand().gewaehlt = pfad;
    ini_schreiben(PDF_ORDNER_ABSCHNITT, PDF_ORDNER_SCHLUESSEL, QFileInfo(pfad).absolutePath(),
                  QStringLiteral("ZELVO_S.INI"));
}

bool pdf_datei_vorgegeben() {
    const QString& datei = aktueller_drucker().Pdfdatei;
    return !datei.trimmed().isEmpty() && datei != pdfstand().verbraucht;
}

bool pdf_datei_vom_benutzer() {
    return !pdfstand().gewaehlt.isEmpty() && aktueller_drucker().Pdfdatei == pdfstand().gewaehlt;
}

// Has to follow the question to pdf_datei_vorgegeben, which answers false once this has run, until
// another path is set.
void pdf_datei_verbrauchen() { pdfstand().verbraucht = aktueller_drucker().Pdfdatei; }

bool pdf_ordner_pruefen() {
    const QString datei = aktueller_drucker().Pdfdatei;
    const QString ordner = QFileInfo(datei).absolutePath();
    if (ordner_beschreibbar(ordner)) return true;
    const QChar cr('\r');
    fehler_anzeigen(
        QStringLiteral("Die PDF-Datei") + cr + QDir::toNativeSeparators(datei) + cr +
            QStringLiteral("kann nicht geschrieben werden: der Ordner") + cr + QDir::toNativeSeparators(ordner) + cr +
            (QFileInfo(ordner).isDir() ? QStringLiteral("ist schreibgeschützt.") : QStringLiteral("besteht nicht.")) +
            cr + QStringLiteral("Es wird nichts gedruckt."),
        MB_KRITISCH, QStringLiteral("Druck-Fehler !"));
    return false;
}

std::unique_ptr<Druckausgabe> druckerausgabe_erzeugen() {
    return std::make_unique<Druckerausgabe>(aktueller_drucker());
}
