/*
 * Resolves the name against a directory fixed at compile time and accepts only an existing,
 * executable file.
 */
#include "frueheretreiber.h"

#include <QDir>
#include <QFileInfo>

QString frueher_treiber_pfad(const QString& name) {
    const QString ordner = QStringLiteral(ZELVO_FRUEHER_BIN);
    if (ordner.isEmpty()) return {};
    const QFileInfo programm(QDir(ordner).filePath(name));
    return programm.isFile() && programm.isExecutable() ? programm.absoluteFilePath() : QString();
}
