/*
 * Gives the launcher tests their shared ground: program starts are recorded rather than carried
 * out, program files and Leiste.INI are laid down in the test's folders, and mouse events are sent
 * straight to widgets. A test creates its files first, drives the bar, then compares the recorded
 * calls and the settings file's bytes.
 */
#include "leistentest.h"

#include "platform/inidatei.h"
#include "platform/programmstart.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QWidget>

void LeisteTest::SetUp() {
    OrdnerTest::SetUp();
    Programmstarter starter;
    starter.starten = [this](const QString& programm, const QStringList& argumente) {
        aufrufe_.append({programm, argumente});
        // Read at each call, so a test can switch between success and failure from one start to
        // the next.
        return start_gelingt_;
    };
    programmstarter_setzen(starter);
}

void LeisteTest::TearDown() {
    // The installed starter holds this fixture's pointer, so it must not outlive the test.
    programmstarter_setzen({});
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().startsWith(QLatin1String("Form"))) delete w;
    OrdnerTest::TearDown();
}

QString LeisteTest::programm_anlegen(const QString& name, bool ausfuehrbar) const {
    const QString pfad = datei_anlegen(name, QByteArrayLiteral("#!/bin/sh\n"));
    QFile::Permissions rechte = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    // Without these bits the file exists but its start is refused with error 70.
    if (ausfuehrbar) rechte |= QFile::ExeOwner | QFile::ExeUser;
    QFile::setPermissions(pfad, rechte);
    return pfad;
}

void LeisteTest::alle_programme_anlegen() const {
    for (const QString& name : ERWARTETE_PROGRAMME) programm_anlegen(name);
}

void LeisteTest::leiste_ini_anlegen(const QByteArray& inhalt) const {
    QFile f(windowsordner() + QStringLiteral("Leiste.INI"));
    // A failure here leaves only this helper; the calling test runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    profil_puffer_leeren();
}

QByteArray LeisteTest::leiste_ini() const { return datei_lesen(windowsordner() + QStringLiteral("Leiste.INI")); }

void LeisteTest::maus_bewegen(QWidget* ziel, const QPoint& ort) {
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(ort), ziel->mapToGlobal(QPointF(ort)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QApplication::sendEvent(ziel, &bewegung);
}

void LeisteTest::maus_klicken(QWidget* ziel, const QPoint& ort) {
    const QPointF global = ziel->mapToGlobal(QPointF(ort));
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(ort), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &druck);
    // On release the left button is the cause but no longer held, hence NoButton as the state.
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(ort), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &los);
}
