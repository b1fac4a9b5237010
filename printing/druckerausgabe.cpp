#include "printing/druckerausgabe.h"

#include "foundation/globale.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {
const QList<Druckerangabe>* vorgegebene_drucker = nullptr;

QString pdf_vorgabedatei() {
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty()) ordner = QDir::homePath();
    QString name = Programmname.isEmpty() ? QStringLiteral("Ausdruck") : Programmname;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QDir(ordner).filePath(name + QStringLiteral(".pdf"));
}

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
    return {mm.width() * 1440.0 / 25.4, mm.height() * 1440.0 / 25.4};
}

class Druckerausgabe final : public Druckausgabe {
public:
    explicit Druckerausgabe(const DruckerwahlSatz& wahl) : drucker_(QPrinter::HighResolution) {
        drucker_einstellen(drucker_, wahl);
        blatt_ = blatt_in_twips(drucker_);
        ziel_ = wahl.Pdf != 0 ? wahl.Pdfdatei : druckername_anzeigen();
    }
    bool beginnen() override {
        if (!maler_.begin(&drucker_)) {
            fehler_ = ziel_;
            return false;
        }
        const double faktor = drucker_.resolution() / 1440.0;
        maler_.scale(faktor, faktor);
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
    double seitenbreite() const override { return blatt_.width(); }
    double seitenhoehe() const override { return blatt_.height(); }
    QString fehlertext() const override { return fehler_; }

private:
    QPrinter drucker_;
    QPainter maler_;
    QSizeF blatt_;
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

std::unique_ptr<Druckausgabe> druckerausgabe_erzeugen() {
    return std::make_unique<Druckerausgabe>(aktueller_drucker());
}
