#pragma once
// The PDF file a printing benchmark wrote: its pages and its size as the benchmark's
// counters.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

// The pages of the PDF file, counted from its page objects.
inline int pdf_seiten(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray inhalt = f.readAll();
    return static_cast<int>(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r") +
                            inhalt.count("/Type /Page ") + inhalt.count("/Type /Page/"));
}

// The counters "Seiten" and "PDF_kB" of the file.
inline void pdf_zaehlen(benchmark::State& state, const QString& datei) {
    state.counters["Seiten"] = static_cast<double>(pdf_seiten(datei));
    state.counters["PDF_kB"] = static_cast<double>(QFileInfo(datei).size()) / 1024;
}
