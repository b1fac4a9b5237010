/*
 * Wraps the platform's dialogs for the printing windows and attaches small behaviours to their
 * widgets. Printer choices meet in the one record returned by aktueller_drucker(): the set-up
 * dialog is preset from it and writes back on acceptance, and diagramm_drucken reads printer, PDF
 * file and orientation from it. Yes/no values in this record and in the font record are written as
 * -1 and 0 and read as "not 0".
 */
#include "printing/windows/druckfensterhilfe.h"

#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/diagramm.h"
#include "foundation/windows/fensterdienste.h"
#include "printing/druckerausgabe.h"
#include "printing/druckausgabe.h"
#include "printing/druckmodul.h"
#include "platform/laufzeit.h"
#include "platform/speicherwahl.h"

#include <QEvent>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace druck {

Standarddialog::Standarddialog(const QString& name, QWidget* fenster) : QObject(fenster), fenster_(fenster) {
    setObjectName(name);
}

// An installed replacement takes over completely, before the printer record is touched. Otherwise
// a QPrinter is preset from the record, and the record changes only once the dialog was accepted.
bool Standarddialog::drucker_einrichten() {
    if (drucker_einrichten_ersatz) return drucker_einrichten_ersatz(fenster_);
    DruckerwahlSatz& wahl = aktueller_drucker();
    QPrinter drucker(QPrinter::HighResolution);
    if (wahl.Pdf != 0) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(wahl.Pdfdatei);
    } else if (!wahl.Druckername.isEmpty()) {
        drucker.setPrinterName(wahl.Druckername);
    }
    drucker.setPageOrientation(wahl.Ausrichtung == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialog(&drucker, fenster_);
    dialog.setWindowTitle(QStringLiteral("ZELVO NT"));
    if (dialog.exec() != QDialog::Accepted) return false;
    if (drucker.outputFormat() == QPrinter::PdfFormat) {
        wahl.Pdf = -1;
        // A file the user changed in the dialog is the chosen one; the file shown unchanged is
        // asked for again at the print.
        const QString datei = drucker.outputFileName();
        if (!datei.isEmpty() && datei != wahl.Pdfdatei) pdf_datei_merken(datei);
    } else {
        wahl.Pdf = 0;
        wahl.Druckername = drucker.printerName();
    }
    // Only 2 means landscape. Any other value was preset as portrait and is stored as 1 if the
    // dialog leaves it so: a 0 comes back as 1.
    wahl.Ausrichtung = drucker.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    return true;
}

bool Standarddialog::schrift_waehlen(SchriftSatz& schrift) {
    if (schrift_waehlen_ersatz) return schrift_waehlen_ersatz(schrift);
    QFont vorgabe(Schriftmetrik::familie(schrift.Name));
    // QFont needs a size above zero, so a record without one opens the dialog at 9 points.
    vorgabe.setPointSizeF(schrift.Groesse > 0 ? schrift.Groesse : 9);
    vorgabe.setBold(schrift.Fett != 0);
    vorgabe.setItalic(schrift.Kursiv != 0);
    bool ok = false;
    const QFont gewaehlt = QFontDialog::getFont(&ok, vorgabe, fenster_);
    if (!ok) return false;
    schrift.Name = gewaehlt.family();
    schrift.Groesse = gewaehlt.pointSizeF();
    schrift.Fett = gewaehlt.bold() ? -1 : 0;
    schrift.Kursiv = gewaehlt.italic() ? -1 : 0;
    return true;
}

QString Standarddialog::pdf_datei_waehlen(const QString& vorgabe) {
    if (pdf_datei_ersatz) return pdf_datei_ersatz(vorgabe);
    return speicherdatei_waehlen(PDF_DRUCKERNAME, vorgabe, QStringLiteral("PDF-Datei (*.pdf)"));
}

void komma_zu_punkt_anbinden(QLineEdit* feld) {
    // setText does not emit textEdited, so the handler does not call itself. It does move the
    // cursor to the end, hence the saved position; comma and point are one character each, so
    // "1,5" with the cursor after the comma becomes "1.5" with it after the point.
    QObject::connect(feld, &QLineEdit::textEdited, feld, [feld](const QString& text) {
        if (!text.contains(QLatin1Char(','))) return;
        const int stelle = feld->cursorPosition();
        QString neu = text;
        neu.replace(QLatin1Char(','), QLatin1Char('.'));
        feld->setText(neu);
        feld->setCursorPosition(stelle);
    });
}

Zahlregel laengenregel(int stellen) { return grundlage::zahlregel(stellen, 999999999.9999, false); }

namespace {
// Acts on the press of any mouse button, not on the release, and returns false so that the widget
// still receives the event.
class Klickfilter : public QObject {
public:
    Klickfilter(QObject* eltern, std::function<void()> aktion) : QObject(eltern), aktion_(std::move(aktion)) {}
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::MouseButtonPress) aktion_();
        return false;
    }

private:
    std::function<void()> aktion_;
};
}  // namespace

void klick_anbinden(QWidget* element, std::function<void()> aktion) {
    // The widget is the filter's parent, so the filter and its action are deleted with it.
    element->installEventFilter(new Klickfilter(element, std::move(aktion)));
}

// Rounds to two decimals and strips trailing zeros. The point ends the stripping, so 100 gives
// "100," and not "1". A lone zero before the point is dropped: 29.7 gives "29,7", 0.5 gives ",5"
// and -0.5 gives "-,5".
QString zahl_kurz_formatieren(double wert) {
    QString text = QString::number(dezimal_runden(wert, 2), 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    if (text.startsWith(QLatin1String("-0."))) text.remove(1, 1);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

// The buttons are appended to knoepfe, so its indexes match those of namen only if the list was
// empty on entry, as it is in editorleiste_anlegen.
QWidget* knopfleiste_anlegen(QWidget* eltern, const QStringList& namen, QList<QPushButton*>& knoepfe) {
    auto* leiste = new QWidget(eltern);
    leiste->setObjectName(QStringLiteral("Menue_Leiste"));
    auto* aufbau = new QHBoxLayout(leiste);
    aufbau->setContentsMargins(2, 2, 2, 2);
    for (const QString& name : namen) {
        auto* knopf = new QPushButton(leiste);
        knopf->setObjectName(name);
        grundlage::knopfplatz_halten(knopf);
        aufbau->addWidget(knopf);
        knoepfe.append(knopf);
    }
    return leiste;
}

Editorleiste editorleiste_anlegen(QWidget* fenster, Standarddialog* dialog, const QString& berechnen_hilfe) {
    QList<QPushButton*> k;
    Editorleiste e;
    e.leiste = knopfleiste_anlegen(
        fenster, {QStringLiteral("Command3D1"), QStringLiteral("Command3D2"), QStringLiteral("Command3D3")}, k);
    e.ok = k[0];
    e.abbrechen = k[1];
    e.berechnen = k[2];
    grundlage::knopf_einkleiden(e.ok, QStringLiteral("i_ok"), QStringLiteral("OK"));
    grundlage::knopf_einkleiden(e.abbrechen, QStringLiteral("i_abbrec"), QStringLiteral("Abbrechen"));
    grundlage::knopf_einkleiden(e.berechnen, QStringLiteral("i_berech"), QStringLiteral("Berechnen"));
    grundlage::statushilfe_anbinden(
        e.ok, QStringLiteral("Der Formular-Generator wird verlassen und die Einstellungen werden gespeichert ..."),
        QString());
    grundlage::statushilfe_anbinden(
        e.abbrechen, QStringLiteral("Die Werte werden nicht gespeichert, das Modul wird aber verlassen ..."),
        QString());
    grundlage::statushilfe_anbinden(e.berechnen, QStringLiteral("Es können Druckereinstellungen getätigt werden ..."),
                                    berechnen_hilfe);
    grundlage::statuszeile_leeren_anbinden(e.leiste);
    QObject::connect(e.abbrechen, &QPushButton::clicked, fenster, &QWidget::close);
    // The dialog is captured as a plain pointer and must live as long as the window. An accepted
    // set-up is in force at once, independent of OK.
    QObject::connect(e.berechnen, &QPushButton::clicked, fenster, [dialog] { dialog->drucker_einrichten(); });
    return e;
}

// The font record is captured by reference and must outlive the button. The dialog works on a
// copy, which replaces the record only when the choice was accepted.
void schriftknopf_anbinden(QPushButton* knopf, Standarddialog* dialog, SchriftSatz& schrift) {
    QObject::connect(knopf, &QPushButton::clicked, knopf, [dialog, &schrift] {
        SchriftSatz s = schrift;
        if (dialog->schrift_waehlen(s)) schrift = s;
    });
}

// The PDF file is settled first; if that returns false, nothing is printed. In PDF mode the
// printer name is passed empty, otherwise the file name is, and the finished file is reported only
// after a successful print.
bool diagramm_drucken(grundlage::Diagramm& graph) {
    if (!druck_pdfdatei_bereitstellen()) return false;
    const DruckerwahlSatz& wahl = aktueller_drucker();
    const bool gedruckt = graph.drucken(wahl.Pdf != 0 ? QString() : wahl.Druckername,
                                        wahl.Pdf != 0 ? wahl.Pdfdatei : QString(), wahl.Ausrichtung == 2);
    if (gedruckt && wahl.Pdf != 0) druck_pdfdatei_melden(wahl.Pdfdatei);
    return gedruckt;
}

}  // namespace druck
