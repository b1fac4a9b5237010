#pragma once
// The result of a writer of settings: the files that refused a write, how many keys were
// refused, and the keys left as stored because another workstation changed them too
// ("section/key").
#include <QString>
#include <QStringList>

struct [[nodiscard]] Speicherergebnis {
    QStringList abgelehnte_dateien;
    int abgelehnte_schluessel = 0;
    QStringList anderswo_geaendert;
    bool ok() const { return abgelehnte_schluessel == 0; }
    Speicherergebnis& operator+=(const Speicherergebnis& weiteres);
};

// The result of one write of several keys to one file (anzahl keys, all or none stored).
Speicherergebnis speicherergebnis_aus(bool geschrieben, const QString& datei, int anzahl);
