#pragma once
// The input box that checks a number, driven through its real window (platform/windows/
// eingabefenster): a text typed key by key or pasted into its box, OK pressed; where the window
// stays open, its words are read and it is cancelled.
#include "hinweislage.h"
#include "zahlfaelle.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTimer>

// What the prompt did with the text.
struct Pruefabfrage {
    bool gezeigt = false;       // the checking prompt was shown
    bool blieb_offen = false;   // OK left it open
    QString worte;              // its words then, as shown in its window
    bool worte_ganz = false;    // the words lie whole inside the window and over no other control
    bool knoepfe_fest = false;  // OK and Abbrechen stayed where they were
};

// Answers the next checking prompt that a command shows; call it before the command.
inline void pruefabfrage_beantworten(const QString& text, Zahlweg weg, Pruefabfrage& ergebnis) {
    QTimer::singleShot(0, [text, weg, &ergebnis] {
        auto* fenster = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!fenster || fenster->objectName() != QStringLiteral("Eingabefenster")) return;
        ergebnis.gezeigt = true;
        auto* box = fenster->findChild<QLineEdit*>(QStringLiteral("Eingabe"));
        auto* ok = fenster->findChild<QPushButton*>(QStringLiteral("OK"));
        auto* abbrechen = fenster->findChild<QPushButton*>(QStringLiteral("Abbrechen"));
        if (!box || !ok || !abbrechen) return;
        const QRect ok_vorher = ok->geometry();
        const QRect abbrechen_vorher = abbrechen->geometry();
        zahl_geben(box, text, weg);
        ok->click();
        if (!fenster->isVisible()) return;
        ergebnis.blieb_offen = true;
        QApplication::processEvents();
        const auto* hinweis = fenster->findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
        ergebnis.worte = hinweis && hinweis->isVisible() ? hinweis->text() : QString();
        ergebnis.worte_ganz = hinweis && hinweis_ganz(fenster, hinweis);
        ergebnis.knoepfe_fest = ok->geometry() == ok_vorher && abbrechen->geometry() == abbrechen_vorher;
        abbrechen->click();
    });
}
