#pragma once
// Code pages of the old files: Windows ANSI 1252 both ways, DOS 437 for reading.
#include <QByteArray>
#include <QString>

// Every byte maps to one character and back: the five bytes that 1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081 ... as Windows does.
QString ansi_nach_text(const QByteArray& bytes);
QString ansi_nach_text(const char* daten, qsizetype laenge);
// The same into an existing text: its memory is used again when no other text shares it,
// so that a reader decoding record after record into one struct allocates nothing.
void ansi_nach_text(const char* daten, qsizetype laenge, QString& ziel);
// Characters without a 1252 byte become "?".
QByteArray text_nach_ansi(const QString& text);
char zeichen_nach_ansi(QChar c);
QChar ansi_nach_zeichen(unsigned char b);

QString dos_nach_text(const QByteArray& bytes);
