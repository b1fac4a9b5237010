#include "printing/druckerausgabe.h"

#include "foundation/einstellungsspeicher.h"
#include "foundation/globale.h"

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

QString pdf_grundname() {
    QString name = Programmname.isEmpty() ? QStringLiteral("Ausdruck") : Programmname;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name;
}

QString pdf_vorgabedatei() { return QDir(dokumentenordner()).filePath(pdf_grundname() + QStringLiteral(".pdf")); }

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
    drucker.setFullPage(true);
}

QSizeF blatt_in_twips(const QPrinter& drucker) {
    const QRectF mm = drucker.pageLayout().fullRect(QPageLayout::Millimeter);
    if (mm.width() <= 0 || mm.height() <= 0) return {11906, 16838};
    return {twips_aus_mm(mm.width()), twips_aus_mm(mm.height())};
}

// Where drawing starts and how much it may use: the printable area of the printer (its
// unprintable edges), on a PDF sheet PDF_RAND_MM on every side. Twips.
QRectF druckbereich_in_twips(const QPrinter& drucker, bool pdf) {
    const QSizeF blatt = blatt_in_twips(drucker);
    QMarginsF rand(PDF_RAND_MM, PDF_RAND_MM, PDF_RAND_MM, PDF_RAND_MM);
    if (!pdf) {
        QPageLayout lage = drucker.pageLayout();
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
        if (wahl.Pdf != 0) datei_ = wahl.Pdfdatei;
    }
    bool beginnen() override {
        if (!maler_.begin(&drucker_)) {
            fehler_ = ziel_;
            return false;
        }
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
            seite_ausstehend_ = true;
            return;
        }
        if (op.art == Druckoperationsart::SeiteLeeren) return;
        if (op.art == Druckoperationsart::Text && op.text.isEmpty()) return;
        if (seite_ausstehend_) {
            seite_ausstehend_ = false;
            drucker_.newPage();
        }
        druckoperation_zeichnen(maler_, op);
    }
    bool beenden() override {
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
    static DruckerwahlSatz wahl = [] {
        DruckerwahlSatz w;
        w.Pdfdatei = pdf_vorgabedatei();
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
    QPrinter drucker(QPrinter::HighResolution);
    drucker_einstellen(drucker, aktueller_drucker());
    return blatt_in_twips(drucker);
}

QString pdf_vorschlag() {
    QString ordner = ini_lesen(PDF_ORDNER_ABSCHNITT, PDF_ORDNER_SCHLUESSEL, QString(), QStringLiteral("ZELVO_S.INI"));
    if (ordner.trimmed().isEmpty() || !QFileInfo(ordner).isDir()) {
        ordner = dokumentenordner();
        QDir().mkpath(ordner);
    }
    const QDir d(ordner);
    QString datei = d.filePath(pdf_grundname() + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(datei); ++n)
        datei = d.filePath(pdf_grundname() + QStringLiteral("_%1.pdf").arg(n));
    return datei;
}

void pdf_datei_merken(const QString& datei) {
    QString pfad = datei;
    if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".pdf");
    aktueller_drucker().Pdfdatei = pfad;
    ini_schreiben(PDF_ORDNER_ABSCHNITT, PDF_ORDNER_SCHLUESSEL, QFileInfo(pfad).absolutePath(),
                  QStringLiteral("ZELVO_S.INI"));
}

std::unique_ptr<Druckausgabe> druckerausgabe_erzeugen() {
    return std::make_unique<Druckerausgabe>(aktueller_drucker());
}
