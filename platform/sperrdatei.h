#pragma once
// Whole text files read and written under a lock of the whole file, as the side files
// of the year (structure files, export charts) are. Writing goes through a temporary
// file and an atomic rename, so a failed write leaves the former file as it was; the
// lock is taken on the file being replaced and waits a while for another holder.
#include "platform/dateien.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads the whole file while holding its lock. False (and the reason) when the file is
// missing, cannot be opened, or stays locked by another program.
bool datei_gesperrt_lesen(const QString& pfad, QByteArray& inhalt, QString* fehler = nullptr,
                          int wartezeit_ms = 2000);
// Replaces the whole file while holding the lock of the file being replaced.
bool datei_gesperrt_ersetzen(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr,
                             int wartezeit_ms = 2000, Dateirechte rechte = Dateirechte::wie_bisher);

// The same for text files of the suite: code page 1252, lines ended by CR LF (reading
// accepts LF alone too).
bool textdatei_gesperrt_lesen(const QString& pfad, QStringList& zeilen, QString* fehler = nullptr,
                              int wartezeit_ms = 2000);
bool textdatei_gesperrt_schreiben(const QString& pfad, const QStringList& zeilen, QString* fehler = nullptr,
                                  int wartezeit_ms = 2000, Dateirechte rechte = Dateirechte::wie_bisher);
// Appends one line (code page 1252, CR LF) to the end of a text file while holding its
// lock; the file is created when it is missing. False (and the reason) when it failed.
bool textzeile_gesperrt_anhaengen(const QString& pfad, const QString& zeile, QString* fehler = nullptr,
                                  int wartezeit_ms = 2000);
