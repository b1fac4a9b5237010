#pragma once
// What the print engine emits: operations in twips (1/1440 inch) from the top-left
// corner of the sheet, each with everything a sink needs to draw it, and the sinks
// that receive them. One font-metrics provider measures for the engine and for every
// sink, so that the preview and the paper break lines and pages alike.
#include <QFont>
#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>

class QPainter;

// The font of one text as the engine set it (name as the layout names it).
struct Druckschrift {
    QString Name = QStringLiteral("Arial");
    double Groesse = 9;  // points
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    bool operator==(const Druckschrift&) const = default;
};

enum class Druckoperationsart : uint8_t {
    Text,         // text with its top-left corner at (x1, y1)
    Linie,        // line from (x1, y1) to (x2, y2)
    Rechteck,     // unfilled rectangle with the corners (x1, y1) and (x2, y2)
    NeueSeite,    // the printer feeds a new page
    SeiteLeeren,  // a preview page box is cleared (index in seitenbild)
};

struct Druckoperation {
    Druckoperationsart art = Druckoperationsart::Text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString text;
    Druckschrift schrift;
    int16_t seitenbild = 0;  // the preview page box drawn on (0 for the printer)
};

// A receiver of operations: the printer, the preview pages, a recording.
class Druckausgabe {
public:
    virtual ~Druckausgabe() = default;
    // Opens the output for a run; false when it cannot be opened.
    virtual bool beginnen() { return true; }
    virtual void ausgeben(const Druckoperation& op) = 0;
    // Ends the document; false when handing it on failed.
    virtual bool beenden() { return true; }
    // The sheet in twips.
    virtual double seitenbreite() const = 0;
    virtual double seitenhoehe() const = 0;
    // Why beginnen or beenden failed, for the message.
    virtual QString fehlertext() const { return {}; }
    // The file the output goes into (a PDF file), empty for a printer or the screen.
    virtual QString zieldatei() const { return {}; }
};

// Records every operation (tests, and whoever wants to look at a run).
class Aufzeichnungsausgabe : public Druckausgabe {
public:
    Aufzeichnungsausgabe(double breite = 11906, double hoehe = 16838) : breite_(breite), hoehe_(hoehe) {}
    bool beginnen() override;
    void ausgeben(const Druckoperation& op) override { operationen.append(op); }
    bool beenden() override;
    double seitenbreite() const override { return breite_; }
    double seitenhoehe() const override { return hoehe_; }
    QString fehlertext() const override { return QStringLiteral("Aufzeichnung abgelehnt"); }

    QVector<Druckoperation> operationen;
    int begonnen = 0;
    int beendet = 0;
    bool beginnen_ablehnen = false;  // stands for a printer that cannot be opened
    bool beenden_ablehnen = false;   // stands for a spooler that refuses the job

private:
    double breite_, hoehe_;
};

// The font-metrics provider. Fonts are sized in twips (points x 20) as pixel sizes, so
// that they keep their size under any scale; the Windows names map to the metric-
// compatible free fonts.
class Schriftmetrik {
public:
    // The family drawn for a layout's font name.
    static QString familie(const QString& name);
    QFont schrift(const Druckschrift& s) const;
    double textbreite(const Druckschrift& s, const QString& text) const;  // twips
    double zeilenhoehe(const Druckschrift& s) const;                      // twips
    double oberlaenge(const Druckschrift& s) const;                       // ascent, twips

private:
    struct Eintrag;
    const Eintrag& eintrag(const Druckschrift& s) const;
};
Schriftmetrik& schriftmetrik();

// Draws one operation on a painter whose coordinates are twips.
void druckoperation_zeichnen(QPainter& maler, const Druckoperation& op);
// The width of lines and frames, twips.
inline constexpr double DRUCK_STRICHBREITE = 15;
