#pragma once
// The accounting lists printed from a small year of the client FIRMA (built with the
// books' posting routines in the test folder) into a recording of the printer target.
#include "jahrtest.h"
#include "druckhilfe.h"

#include "books/buchen.h"
#include "platform/eingabebox.h"
#include "platform/laufzeit.h"

#include <QDate>
#include <QStringList>

#include <deque>

class ListenTest : public DruckTestAuf<JahrTest> {
protected:
    void SetUp() override {
        DruckTestAuf<JahrTest>::SetUp();
        Buchungsjahr = QStringLiteral("2024");
        Druck_Zeile = 0;
        Druck_Linie = 0;
        EURO_WAEHRUNG = 0;
        eingabeanzeige_setzen([this](const QString& text, const QString& titel, const QString& vorgabe) {
            eingaben_ << text + QLatin1Char('|') + titel + QLatin1Char('|') + vorgabe;
            if (antworten_.empty()) return vorgabe;
            const QString a = antworten_.front();
            antworten_.pop_front();
            return a;
        });
    }
    void TearDown() override {
        eingabeanzeige_setzen({});
        Druck_Zeile = 0;
        Druck_Linie = 0;
        Buchungsjahr.clear();
        DruckTestAuf<JahrTest>::TearDown();
    }

    static QVector<Druckoperation> nur(const QVector<Druckoperation>& ops, Druckoperationsart art) {
        QVector<Druckoperation> r;
        for (const Druckoperation& op : ops)
            if (op.art == art) r << op;
        return r;
    }
    QVector<Druckoperation> alle(Druckoperationsart art) const { return nur(drucker_.operationen, art); }
    // The texts printed on one line (same y as the given text), by x.
    static QStringList zeile(const QVector<Druckoperation>& ops, const QString& text) {
        const Druckoperation* t = text_suchen(ops, text);
        if (!t) return {};
        QList<const Druckoperation*> auf;
        for (const Druckoperation& op : ops)
            if (op.art == Druckoperationsart::Text && std::abs(op.y1 - t->y1) < 1e-6) auf << &op;
        std::sort(auf.begin(), auf.end(), [](auto* a, auto* b) { return a->x1 < b->x1; });
        QStringList r;
        for (auto* op : auf) r << op->text;
        return r;
    }
    // The right end of a printed text, twips.
    static double ende(const Druckoperation& op) { return op.x1 + schriftmetrik().textbreite(op.schrift, op.text); }
    // The same text on the line of another one.
    static const Druckoperation* auf_zeile(const QVector<Druckoperation>& ops, const QString& zeilentext,
                                           const QString& text) {
        const Druckoperation* t = text_suchen(ops, zeilentext);
        if (!t) return nullptr;
        for (const Druckoperation& op : ops)
            if (op.art == Druckoperationsart::Text && op.text == text && std::abs(op.y1 - t->y1) < 1e-6) return &op;
        return nullptr;
    }
    static QString heute() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }
    static double zeilenhoehe_tab() { return schriftmetrik().zeilenhoehe(schrift("Arial", 8)); }

    QStringList eingaben_;
    std::deque<QString> antworten_;
};
