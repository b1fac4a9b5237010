#pragma once
// Two workstations on one list kept in a side file of one client folder: A (the test process)
// has the list's window open, B (a second process, the test program started again) adds,
// changes and deletes entries through the logic the windows use. A's "Ändern" and "Löschen"
// change only the entry A chose: B's new entries stay, B's deleted entries stay deleted, and
// A's "Ändern" of an entry B changed or deleted meanwhile is refused in the database layer's
// words, with what A typed still in the box and B's entry as B left it. A test program names
// its lists in a table and runs one body over each.
#include "testhilfe.h"

#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/nebendateiliste.h"
#include "foundation/startschritte.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/datenbank.h"
#include "platform/datenbank_typen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

struct Listenprobe {
    const char* name;
    // The client at basis (a folder with "/"), the list's folder and file, automatic storing:
    // alike in A and B.
    std::function<void(const QString& basis)> einrichten;
    // The logic: the list read from its file; an entry of that name with an amount added, the
    // amount of the entry of that name changed, the entry deleted (true when done); the file
    // read afresh, the amount of each entry by name.
    std::function<void()> laden;
    std::function<bool(const QString& name, int betrag)> neu;
    std::function<bool(const QString& name, int betrag)> aendern;
    std::function<bool(const QString& name)> loeschen;
    std::function<QMap<QString, double>()> datei;
    // The window: opened; the entry of that name chosen as the user chooses it; the box of the
    // amount; "Ändern" and "Löschen" pressed.
    std::function<std::unique_ptr<QWidget>()> oeffnen;
    std::function<void(QWidget&, const QString& name)> waehlen;
    std::function<QLineEdit*(QWidget&)> betragsbox;
    std::function<void(QWidget&)> aendern_druecken;
    std::function<void(QWidget&)> loeschen_druecken;
};

// The client FIRMA at basis (a folder with "/"), its folder made, the file names set and the
// automatic store on or off: what every list's setting-up starts with.
inline void listenprobe_mandant(const QString& basis, bool automatisch) {
    Mandantenkontext.Basispfad = basis;
    Mandantenkontext.Mandant = QStringLiteral("FIRMA");
    Mandantenkontext.Mandantenordner = basis + QStringLiteral("FIRMA/");
    QDir().mkpath(Mandantenkontext.Mandantenordner);
    dateinamen_vorbelegen();
    Auto_Save = automatisch ? -1 : 0;
}

// The entries of a list as its file holds them now (read afresh, the list in memory untouched):
// the amount of each by its name (without the blanks around it).
template <typename Liste, typename Satz, typename Name, typename Betrag>
QMap<QString, double> listenprobe_datei(const Nebendateiart<Liste, Satz>& art, const QString& datei, const Name& name,
                                        const Betrag& betrag) {
    QByteArray inhalt;
    QFile f(datei_finden(datei));
    if (f.open(QIODevice::ReadOnly)) inhalt = f.readAll();
    Liste liste;
    EXPECT_TRUE(nebendatei_stand(art, inhalt, datei, liste)) << datei.toStdString();
    QMap<QString, double> r;
    for (const Satz& s : art.eintraege(liste)) r.insert(trimmen(name(s)), betrag(s));
    return r;
}

// A list as its file holds it now (read afresh, the list in memory untouched).
template <typename Liste, typename Satz>
Liste listenprobe_stand(const Nebendateiart<Liste, Satz>& art, const QString& datei) {
    QByteArray inhalt;
    QFile f(datei_finden(datei));
    if (f.open(QIODevice::ReadOnly)) inhalt = f.readAll();
    Liste liste{};
    EXPECT_TRUE(nebendatei_stand(art, inhalt, datei, liste)) << datei.toStdString();
    return liste;
}

// The place (1 to letzter) of the entry whose name name_an(place) gives; -1 (a failure) for none.
template <typename NameAn>
int listenprobe_stelle(const QString& name, int letzter, const NameAn& name_an) {
    for (int i = 1; i <= letzter; ++i)
        if (trimmen(name_an(i)) == name) return i;
    ADD_FAILURE() << "no entry " << name.toStdString();
    return -1;
}

// B's work in the second process: arguments list, basis, what ("neu", "aendern", "loeschen"),
// the entry's name and its amount. 0 when done.
inline int listenprobe_kind(const std::vector<Listenprobe>& proben, const QStringList& argumente) {
    for (const Listenprobe& p : proben) {
        if (argumente.value(0) != QLatin1String(p.name)) continue;
        p.einrichten(argumente.value(1));
        Auto_Save = -1;  // B's workstation stores every change at once
        p.laden();
        const QString was = argumente.value(2), name = argumente.value(3);
        const int betrag = argumente.value(4).toInt();
        const bool ok = was == QLatin1String("neu")       ? p.neu(name, betrag)
                        : was == QLatin1String("aendern") ? p.aendern(name, betrag)
                                                          : p.loeschen(name);
        return ok ? 0 : 2;
    }
    return 1;
}

// A list of fixed places (every entry known by its place, none added or deleted): B, a second
// process, changes the entry at one place through the logic, with the test program's
// KINDAUFGABE kindaufgabe and the arguments after its name. A failure of the test unless B
// ends with 0 (the change stored).
inline void listenprobe_platz_aendern(const char* kindaufgabe, const QStringList& argumente) {
    QProcess prozess;
    prozess.start(testprogramm_pfad(),
                  QStringList{QStringLiteral("--kindprozess"), QLatin1String(kindaufgabe)} + argumente);
    ASSERT_TRUE(prozess.waitForFinished(120000)) << argumente.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(prozess.exitCode(), 0) << argumente.join(QLatin1Char(' ')).toStdString() << " "
                                     << prozess.readAllStandardError().toStdString();
}

// A key of the window's tool bar (F3 "Ändern", F4 "Löschen") pressed in the window.
inline void listenprobe_taste(QWidget& f, int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(&f, &e);
}

// The amount typed key by key into the emptied box.
inline void listenprobe_tippen(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QKeyEvent weg(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(box, &weg);
    for (const QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &druck);
        QKeyEvent los(QEvent::KeyRelease, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &los);
    }
}

// The body: kindaufgabe is the name of the test program's KINDAUFGABE that calls listenprobe_kind.
inline void listenprobe_pruefen(const Listenprobe& p, const QString& basis, const char* kindaufgabe,
                                Meldungsrecorder& meldungen) {
    SCOPED_TRACE(p.name);
    const auto b = [&](const char* was, const QString& name, int betrag) {
        QProcess prozess;
        prozess.start(testprogramm_pfad(),
                      {QStringLiteral("--kindprozess"), QLatin1String(kindaufgabe), QLatin1String(p.name), basis,
                       QLatin1String(was), name, QString::number(betrag)});
        ASSERT_TRUE(prozess.waitForFinished(120000)) << was << " " << name.toStdString();
        ASSERT_EQ(prozess.exitCode(), 0) << was << " " << name.toStdString() << " "
                                         << prozess.readAllStandardError().toStdString();
    };
    using Stand = QMap<QString, double>;
    p.einrichten(basis);
    ASSERT_TRUE(p.neu(QStringLiteral("K03"), 100));
    ASSERT_TRUE(p.neu(QStringLiteral("K07"), 100));
    std::unique_ptr<QWidget> a = p.oeffnen();
    a->show();
    // A window that holds its changes back stores them when it closes ("Ja"); A opens it again.
    const auto schliessen_und_oeffnen = [&] {
        meldungen.antworten({ANTWORT_JA});
        a->close();
        meldungen.antworten_verwerfen();
        a = p.oeffnen();
        a->show();
    };

    // B adds K13; A changes K07: K13 stays.
    b("neu", QStringLiteral("K13"), 130);
    p.waehlen(*a, QStringLiteral("K07"));
    listenprobe_tippen(p.betragsbox(*a), QStringLiteral("777"));
    p.aendern_druecken(*a);
    schliessen_und_oeffnen();
    EXPECT_EQ(p.datei(),
              (Stand{{QStringLiteral("K03"), 100}, {QStringLiteral("K07"), 777}, {QStringLiteral("K13"), 130}}));

    // B changes K03; A's change of K03 as A showed it is refused, A's typed amount stays, B's stands.
    b("aendern", QStringLiteral("K03"), 555);
    p.waehlen(*a, QStringLiteral("K03"));
    listenprobe_tippen(p.betragsbox(*a), QStringLiteral("888"));
    meldungen.leeren();
    p.aendern_druecken(*a);
    ASSERT_EQ(meldungen.meldungen().size(), 1);
    EXPECT_TRUE(meldungen.meldungen()[0].text.startsWith(datenbank_fehlertext(DB_VON_ANDEREM_GEAENDERT)))
        << meldungen.meldungen()[0].text.toStdString();
    EXPECT_EQ(p.betragsbox(*a)->text(), QStringLiteral("888"));
    EXPECT_EQ(p.datei(),
              (Stand{{QStringLiteral("K03"), 555}, {QStringLiteral("K07"), 777}, {QStringLiteral("K13"), 130}}));

    // B adds K20 and deletes K07; A deletes K13: K20 stays, K07 stays deleted.
    b("neu", QStringLiteral("K20"), 200);
    b("loeschen", QStringLiteral("K07"), 0);
    p.waehlen(*a, QStringLiteral("K13"));
    meldungen.leeren();
    p.loeschen_druecken(*a);
    schliessen_und_oeffnen();
    EXPECT_EQ(p.datei(), (Stand{{QStringLiteral("K03"), 555}, {QStringLiteral("K20"), 200}}));

    // B deletes K03; A's change of K03 is refused as a deleted entry, nothing comes back.
    b("loeschen", QStringLiteral("K03"), 0);
    p.waehlen(*a, QStringLiteral("K03"));
    listenprobe_tippen(p.betragsbox(*a), QStringLiteral("999"));
    meldungen.leeren();
    p.aendern_druecken(*a);
    ASSERT_EQ(meldungen.meldungen().size(), 1);
    EXPECT_EQ(meldungen.meldungen()[0].text, datenbank_fehlertext(DB_SATZ_GELOESCHT));
    EXPECT_EQ(p.betragsbox(*a)->text(), QStringLiteral("999"));
    EXPECT_EQ(p.datei(), (Stand{{QStringLiteral("K20"), 200}}));
    meldungen.leeren();
    a->close();
    EXPECT_TRUE(meldungen.meldungen().isEmpty());
}

// A list kept in a document file that a window loads, changes and stores (a month's budget plan,
// a BAB sheet): A (the test process) has the file loaded in the window, B (a second process)
// loads the file, changes the amount of one entry and stores it. A's store keeps B's change of
// another entry; A's change of an entry B changed is refused in the list layer's words, with
// A's typed amount still in the box and B's entry in the file.
struct Dokumentprobe {
    const char* name;
    // The client at basis, the document's folder and automatic storing: alike in A and B.
    std::function<void(const QString& basis)> einrichten;
    // B: the file loaded, the amount of the entry of that name changed, stored (true when done).
    std::function<bool(const QString& name, int betrag)> aendern;
    // The file read afresh: the amount of each entry by its name.
    std::function<QMap<QString, double>()> datei;
    // A: the file of the entries K03 and K07 (amounts 100) written, and the window open with it
    // loaded as the user loads it (the questions answered).
    std::function<std::unique_ptr<QWidget>(Meldungsrecorder&)> oeffnen;
    std::function<void(QWidget&, const QString& name)> waehlen;
    std::function<QLineEdit*(QWidget&)> betragsbox;
    // "Ändern" pressed, then the store as the window's user makes it (nothing where "Ändern"
    // stores at once; its question answered).
    std::function<void(QWidget&, Meldungsrecorder&)> aendern_und_speichern;
};

// B's work in the second process: arguments the probe's name, basis, the entry's name and its amount.
inline int dokumentprobe_kind(const std::vector<Dokumentprobe>& proben, const QStringList& argumente) {
    for (const Dokumentprobe& p : proben) {
        if (argumente.value(0) != QLatin1String(p.name)) continue;
        p.einrichten(argumente.value(1));
        return p.aendern(argumente.value(2), argumente.value(3).toInt()) ? 0 : 2;
    }
    return 1;
}

inline void dokumentprobe_pruefen(const Dokumentprobe& p, const QString& basis, const char* kindaufgabe,
                                  Meldungsrecorder& meldungen) {
    SCOPED_TRACE(p.name);
    const auto b = [&](const QString& name, int betrag) {
        QProcess prozess;
        prozess.start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QLatin1String(kindaufgabe),
                                            QLatin1String(p.name), basis, name, QString::number(betrag)});
        ASSERT_TRUE(prozess.waitForFinished(120000)) << name.toStdString();
        ASSERT_EQ(prozess.exitCode(), 0) << name.toStdString() << " " << prozess.readAllStandardError().toStdString();
    };
    // The boxes that say another's change refused.
    const auto abgelehnt = [&] {
        qsizetype n = 0;
        for (const GezeigteMeldung& m : meldungen.meldungen())
            if (m.text.contains(datenbank_fehlertext(DB_VON_ANDEREM_GEAENDERT))) ++n;
        return n;
    };
    using Stand = QMap<QString, double>;
    p.einrichten(basis);
    std::unique_ptr<QWidget> a = p.oeffnen(meldungen);
    a->show();
    ASSERT_EQ(p.datei(), (Stand{{QStringLiteral("K03"), 100}, {QStringLiteral("K07"), 100}}));

    // B changes K03; A changes K07 and stores: B's K03 stays.
    b(QStringLiteral("K03"), 555);
    p.waehlen(*a, QStringLiteral("K07"));
    listenprobe_tippen(p.betragsbox(*a), QStringLiteral("777"));
    meldungen.leeren();
    p.aendern_und_speichern(*a, meldungen);
    EXPECT_EQ(abgelehnt(), 0);
    EXPECT_EQ(p.datei(), (Stand{{QStringLiteral("K03"), 555}, {QStringLiteral("K07"), 777}}));

    // B changes K07; A's change of K07 as A showed it is refused, A's typed amount stays, B's stands.
    b(QStringLiteral("K07"), 333);
    p.waehlen(*a, QStringLiteral("K07"));
    listenprobe_tippen(p.betragsbox(*a), QStringLiteral("888"));
    meldungen.leeren();
    p.aendern_und_speichern(*a, meldungen);
    EXPECT_EQ(abgelehnt(), 1);
    EXPECT_EQ(p.betragsbox(*a)->text(), QStringLiteral("888"));
    EXPECT_EQ(p.datei(), (Stand{{QStringLiteral("K03"), 555}, {QStringLiteral("K07"), 333}}));
    meldungen.antworten({ANTWORT_NEIN});
    a->close();
    meldungen.antworten_verwerfen();
}
