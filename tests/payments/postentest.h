#pragma once
// The fixture of the open-item tests: the client FIRMA with its open-item folders, empty
// debtor and creditor lists and appointments, the dunning text at its defaults, print
// choices answered "printer" into the recording, and the window helpers that type, press
// and choose by control name.
#include "jahrtest.h"
#include "druckhilfe.h"

#include "books/nebendateien.h"
#include "books/offeneposten.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>

class PostenTest : public DruckTestAuf<JahrTest> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts an item into the list through the core's insert (as the booking window does).
    static void debitor(const QString& name1, const QString& name2, const QString& beleg, const QString& betrag,
                        const QString& kunde = {});
    static void kreditor(const QString& name1, const QString& name2, const QString& beleg, const QString& betrag);
    // Another workstation's change of the item at stelle (1 to the count), written into the
    // list's file at once; the list in memory is then the file.
    static void posten_aendern(bool debitor, int stelle, const std::function<void(OffenerPostenSatz&)>& aendern);

    template <typename T = QLineEdit>
    static T* kind(QWidget& f, const QString& name) {
        T* w = f.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    static QLineEdit* text(QWidget& f, int nr) { return kind(f, QStringLiteral("Text%1").arg(nr)); }
    static void klicken(QWidget& f, const char* name) { kind<QPushButton>(f, QLatin1String(name))->click(); }
    static void taste(QWidget* w, int k, const QString& zeichen = {});
    static void tippen(QWidget* w, const QString& zeichen);
    // The texts of the overview's lines, and choosing the line that holds the text.
    static QStringList zeilen(QWidget& f, const char* liste);
    static void waehlen(QWidget& f, const char* liste, const QString& enthaelt);

    QStringList auswahltitel_;
    QStringList texte_gedruckt() const;
};
