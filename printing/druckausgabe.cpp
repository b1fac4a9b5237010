/*
 * Measures and draws the texts of print operations with one set of fonts. A Druckschrift becomes a
 * QFont whose metrics are cached per font, together with the widths already measured. Drawing
 * takes font and ascent from the same shared Schriftmetrik, so a text is drawn in the font it was
 * measured in.
 */
#include "printing/druckausgabe.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPen>

#include <cmath>

bool Aufzeichnungsausgabe::beginnen() {
    if (beginnen_ablehnen) return false;
    ++begonnen;
    return true;
}

bool Aufzeichnungsausgabe::beenden() {
    // Counted even when the end is refused, whereas a refused beginnen leaves its counter alone.
    ++beendet;
    return !beenden_ablehnen;
}

QString Schriftmetrik::familie(const QString& name) {
    const QString n = name.trimmed().toLower();
    if (n == u"arial" || n == u"ms sans serif" || n == u"helvetica" || n == u"arial narrow")
        return QStringLiteral("Liberation Sans");
    if (n == u"times new roman" || n == u"times" || n == u"ms serif") return QStringLiteral("Liberation Serif");
    if (n == u"courier new" || n == u"courier") return QStringLiteral("Liberation Mono");
    return name.trimmed();
}

struct Schriftmetrik::Eintrag {
    QFont schrift;
    // Must stand before hoehe and oberlaenge, which are initialised from it: members are built in
    // the order of declaration.
    QFontMetricsF metrik;
    double hoehe = 0;
    double oberlaenge = 0;
    QHash<QString, double> breiten;
    explicit Eintrag(const QFont& f) : schrift(f), metrik(f), hoehe(metrik.height()), oberlaenge(metrik.ascent()) {}
};

namespace {
QString schriftschluessel(const Druckschrift& s) {
    // Every field of the font has to go into the key, or two fonts would share one entry and its
    // widths.
    return s.Name + QChar(1) + QString::number(s.Groesse) + QChar(1) + QChar(s.Fett ? '1' : '0') +
           QChar(s.Kursiv ? '1' : '0') + QChar(s.Unterstrichen ? '1' : '0');
}
}  // namespace

QFont Schriftmetrik::schrift(const Druckschrift& s) const {
    QFont f(familie(s.Name));
    // One pixel stands for one twip, so 9 points give 180. Qt refuses a pixel size of 0 or less,
    // hence the lower bound.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(s.Groesse * 20))));
    f.setBold(s.Fett);
    f.setItalic(s.Kursiv);
    f.setUnderline(s.Unterstrichen);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

const Schriftmetrik::Eintrag& Schriftmetrik::eintrag(const Druckschrift& s) const {
    // The entries sit behind pointers, so a returned reference stays good when the hash grows and
    // moves its contents.
    static QHash<QString, std::shared_ptr<Eintrag>> zwischenspeicher;
    const QString schluessel = schriftschluessel(s);
    auto it = zwischenspeicher.find(schluessel);
    if (it == zwischenspeicher.end()) it = zwischenspeicher.insert(schluessel, std::make_shared<Eintrag>(schrift(s)));
    return **it;
}

double Schriftmetrik::textbreite(const Druckschrift& s, const QString& text) const {
    auto& e = const_cast<Eintrag&>(eintrag(s));
    auto it = e.breiten.constFind(text);
    if (it != e.breiten.cend()) return *it;
    const double b = e.metrik.horizontalAdvance(text);
    // Once full, the table keeps what it has and further texts are measured anew at each call.
    if (e.breiten.size() < 4096) e.breiten.insert(text, b);
    return b;
}

double Schriftmetrik::zeilenhoehe(const Druckschrift& s) const { return eintrag(s).hoehe; }
double Schriftmetrik::oberlaenge(const Druckschrift& s) const { return eintrag(s).oberlaenge; }

Schriftmetrik& schriftmetrik() {
    static Schriftmetrik metrik;
    return metrik;
}

void druckoperation_zeichnen(QPainter& maler, const Druckoperation& op) {
    switch (op.art) {
    case Druckoperationsart::Text:
        if (op.text.isEmpty()) return;
        maler.setFont(schriftmetrik().schrift(op.schrift));
        maler.setPen(Qt::black);
        // drawText wants the baseline while y1 is the top of the text, so the ascent is added.
        maler.drawText(QPointF(op.x1, op.y1 + schriftmetrik().oberlaenge(op.schrift)), op.text);
        return;
    case Druckoperationsart::Linie:
        maler.setPen(QPen(Qt::black, DRUCK_STRICHBREITE));
        maler.drawLine(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
        return;
    case Druckoperationsart::Rechteck:
        maler.setPen(QPen(Qt::black, DRUCK_STRICHBREITE));
        maler.setBrush(Qt::NoBrush);
        maler.drawRect(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized());
        return;
    case Druckoperationsart::NeueSeite:
    case Druckoperationsart::SeiteLeeren: return;
    }
}
