#pragma once
// INI files with the behaviour of the old profile functions: section and key names
// compare without regard to case, a missing file, section or key gives the default,
// a write creates what is missing. Files are code page 1252 with CR LF lines; a file an
// editor wrote in UTF-8 (its bytes valid UTF-8, with a character beyond ASCII) is read as
// UTF-8, and a write stores it in 1252 unless it holds a character 1252 lacks.
// A write is a locked read, change and atomic replace, so writers of different keys
// of one file, in any process, never lose each other's keys.
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

// The value of a key, cut to groesse - 1 characters (the old 255-character buffer
// gives at most 254), or the default. Blanks around the value are not part of it,
// and a value in matching quotes loses them. A bare file name lies in the folder
// of windowsordner_ermitteln().
QString profil_lesen(const QString& datei, const QString& abschnitt, const QString& schluessel, const QString& vorgabe,
                     int groesse = 255);

// The value of a key as profil_lesen gives it (at most 254 characters), or nothing when the
// file, section or key is missing.
std::optional<QString> profil_wert(const QString& datei, const QString& abschnitt, const QString& schluessel);
// The text profil_lesen gives back for a key written with this value: without the blanks
// around it and matching quotes, at most 254 characters.
QString profil_wie_gelesen(const QString& wert);

// Writes the value as it stands ("key=value"); false (and the reason, where fehler is given)
// when the file could not be written. A symbolic link in the file's place is refused (every
// writer below does so): nothing is written, the file it points to stays as it was.
bool profil_schreiben(const QString& datei, const QString& abschnitt, const QString& schluessel, const QString& wert,
                      QString* fehler = nullptr);

// Several keys written in one locked read, change and atomic replace, in the order given,
// as profil_schreiben would write them one after the other; false (file unchanged) when
// the file could not be written or a section or key name is empty.
struct Profilwert {
    QString abschnitt;
    QString schluessel;
    QString wert;
};
bool profil_schreiben_mehrere(const QString& datei, const QList<Profilwert>& werte, QString* fehler = nullptr);

// A change of one key made against the value a window showed. The key is written only where it
// still holds what was shown (vorgabe standing for a missing key, the value cut as profil_lesen
// cuts it), compared by gleich (the texts equal where none is given). The keys of one entry
// (eintrag) are written together or not at all.
struct Profilaenderung {
    QString abschnitt;
    QString schluessel;
    QString gezeigt;
    QString neu;
    QString vorgabe;
    int eintrag = 0;
    std::function<bool(const QString& gespeichert, const QString& gezeigt)> gleich = {};
};
// A key of a refused entry with the value the file holds now (vorgabe where it is missing).
struct Profilablehnung {
    int eintrag = 0;
    QString abschnitt;
    QString schluessel;
    QString gespeichert;
    bool abweichend = false;  // this key no longer holds what was shown
};
// Under one lock, the file read as it stands: the entries whose every key still holds what was
// shown are written in one atomic replace, every other key as the file holds it; an entry with a
// key another program changed meanwhile is left as the file holds it and given back, each of its
// keys with its stored value. Nothing (file unchanged) when the file could not be written or a
// section or key name is empty.
std::optional<QList<Profilablehnung>> profil_aendern_wie_gezeigt(const QString& datei,
                                                                 const QList<Profilaenderung>& aenderungen,
                                                                 QString* fehler = nullptr);

// A running number drawn: the key's value (vorgabe when missing or no number) is returned
// and the key is written with that value plus one, read and written under one lock, so
// that two programs drawing at once never get the same value. Nothing (file unchanged)
// when the file could not be written or the value has reached hoechstwert.
std::optional<qint64> profil_zaehler_ziehen(const QString& datei, const QString& abschnitt, const QString& schluessel,
                                            qint64 vorgabe, qint64 hoechstwert, QString* fehler = nullptr);
// The running number raised to at least mindestens (a number given out by hand that
// reached it), read and written under the same lock; a counter already there stays. The
// value the key holds afterwards; nothing when the file could not be written.
std::optional<qint64> profil_zaehler_anheben(const QString& datei, const QString& abschnitt, const QString& schluessel,
                                             qint64 vorgabe, qint64 mindestens);

// Removes one key, or a whole section; false when the file could not be written.
bool profil_schluessel_loeschen(const QString& datei, const QString& abschnitt, const QString& schluessel,
                                QString* fehler = nullptr);
bool profil_abschnitt_loeschen(const QString& datei, const QString& abschnitt, QString* fehler = nullptr);

// Every key of a section with its value, in file order.
QList<QPair<QString, QString>> profil_abschnitt_lesen(const QString& datei, const QString& abschnitt);

// Forgets what was read; the next read reads the file again.
void profil_puffer_leeren();
