#pragma once
// What the launcher bar's tests share: an installation folder with program files, a
// program start that records instead of starting, the mouse on a picture area, and
// the bar's settings file as it lies on disk.
#include "steuerelemente.h"
#include "testhilfe.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

struct Programmaufruf {
    QString programm;
    QStringList argumente;
};

class LeisteTest : public OrdnerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A program file in the installation folder, executable unless told otherwise.
    QString programm_anlegen(const QString& name, bool ausfuehrbar = true) const;
    // The eight files of the bar's programs.
    void alle_programme_anlegen() const;
    // Writes the bar's settings file in the Windows folder.
    void leiste_ini_anlegen(const QByteArray& inhalt) const;
    QByteArray leiste_ini() const;

    // The mouse moved to / clicked at a point of a widget, as the window system sends it.
    static void maus_bewegen(QWidget* ziel, const QPoint& ort);
    static void maus_klicken(QWidget* ziel, const QPoint& ort = QPoint(5, 5));

    QList<Programmaufruf> aufrufe_;
    bool start_gelingt_ = true;
};

// The programs of the bar by number as the installation holds them.
inline const QStringList ERWARTETE_PROGRAMME = {
    QStringLiteral("ZELVO_NT"), QStringLiteral("QUOTR_NT"), QStringLiteral("TASKV_NT"), QStringLiteral("NEXAR_NT"),
    QStringLiteral("ITEMO_NT"), QStringLiteral("SCRIV_NT"), QStringLiteral("SERVI_NT"), QStringLiteral("STAVO_NT")};
