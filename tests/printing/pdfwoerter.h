/*
 * Runs pdftotext on a PDF and gathers the words of its output into one flat list, tagged with
 * their page, which wort_suchen then searches by page and text.
 */
#pragma once
// The words of a PDF with their boxes, read back with poppler's pdftotext -bbox.
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

struct Wort {
    int seite = 0;
    double x = 0, y = 0;  // top-left corner, points
    QString text;
    double x2 = 0;        // right edge, points
};

inline QList<Wort> woerter_lesen(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<Wort> woerter;
    int seite = 0;
    // One pattern takes page tags and words in document order, so a word gets the number of the
    // last page tag before it, from 1.
    static const QRegularExpression wort(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    for (auto it = wort.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++seite;
            continue;
        }
        woerter.append({seite, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(4),
                        m.captured(3).toDouble()});
    }
    return woerter;
}

// Returns the first exact match as a pointer into the list, so the list must outlive it unchanged.
inline const Wort* wort_suchen(const QList<Wort>& woerter, int seite, const QString& text) {
    for (const Wort& w : woerter)
        if (w.seite == seite && w.text == text) return &w;
    return nullptr;
}
