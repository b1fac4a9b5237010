/*
 * Calculates the costs, revenue and result of the projects and shows them in one grid with a sum
 * row. The constructor builds the grid with its heads and, if the database is ready and holds
 * projects, runs the first calculation; befehl2 runs it again. Each run replaces uebersicht_ first
 * and then rebuilds the grid from it, so both describe the same calculation. A failed database
 * access still passes through the grid code, and trouble is reported after the waiting state has
 * ended.
 */
#include "projects/windows/Form206.h"

#include "foundation/fenstergeometrie.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/dialogbausteine.h"
#include "platform/meldung.h"
#include "projects/projektdatenbank.h"
#include "projects/windows/projektfenster.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace projekte {

namespace {

QString uebersicht_betrag(Geld wert) { return betrag_formatieren(wert.wert(), 0, 0, -1, 2); }
QString uebersicht_prozent(double wert) { return betrag_formatieren(wert, 0, 0, 0, 2); }

}  // namespace

Form206::Form206(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form206"));
    setWindowTitle(QStringLiteral("Gesamtkostenübersicht"));
    setWindowFlag(Qt::Window);
    auto* aufbau = new QVBoxLayout(this);
    // The grid 120 twips from the left and 330 narrower than the window, its border included.
    aufbau->setContentsMargins(pixel_aus_twips(120), 0, pixel_aus_twips(90), pixel_aus_twips(120));
    QHBoxLayout* leiste = grundlage::menueleiste_anlegen(this, aufbau);
    befehl1 = grundlage::dialogknopf(this, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    befehl2 = grundlage::dialogknopf(this, QStringLiteral("befehl2"), QStringLiteral("i_berech"),
                                     QStringLiteral("Berechnen"));
    leiste->addWidget(befehl1);
    leiste->addWidget(befehl2);
    leiste->addStretch(1);
    gitter0 = new QTableWidget(2, 14, this);
    gitter0->setObjectName(QStringLiteral("gitter(0)"));
    gitter0->horizontalHeader()->hide();
    gitter0->verticalHeader()->hide();
    gitter0->setEditTriggers(QAbstractItemView::NoEditTriggers);
    aufbau->addWidget(gitter0, 1);
    const char* koepfe[] = {"",     "Nr.",           "Projekt", "Material", "Lager", "Fremd",   "Maschinen",
                            "Lohn", "Gesamt-Kosten", "Erlöse",  "Gewinn",   "%",     "Verlust", "%"};
    // The 14 heads match the 14 columns by position. The two "%" heads differ only by place:
    // column 11 belongs to the profit in 10, column 13 to the loss in 12.
    for (int s = 0; s < 14; ++s) {
        gitter0->setItem(0, s, new QTableWidgetItem(QString::fromUtf8(koepfe[s])));
        gitter0->setColumnWidth(s, s == 0 ? 0 : s == 1 ? 53 : 100);
    }
    gitter0->setColumnHidden(0, true);
    // Opens at its designed size, wider where the screen has room for every column.
    resize(pixel_aus_twips(7665), pixel_aus_twips(5430));
    connect(befehl1, &QPushButton::clicked, this, &QWidget::close);
    connect(befehl2, &QPushButton::clicked, this, &Form206::gesamtuebersicht_berechnen);
    // The buttons are connected before this return, so befehl2 can still start a calculation later
    // in a window that opened without a database.
    if (!projektdatenbank_sicherstellen()) return;
    try {
        // With no project stored the calculation is skipped, and with it the write-back that
        // belongs to it.
        if (Projektdatenbank.anzahl(Abfrage{QStringLiteral("PROJEKT"), {}, {}}) > 0) gesamtuebersicht_berechnen();
    } catch (const Datenbankfehler&) {
        // The grid keeps its heads; "Berechnen" tries again.
    }
}

void Form206::gesamtuebersicht_berechnen() {
    if (!projektdatenbank_sicherstellen()) return;
    warten_beginnen();
    // The leading :: in the call below is needed: inside the class the plain name finds the member
    // function, which takes no arguments, and not the free function that calculates.
    try {
        // The status line follows the rows; it keeps the last text after the calculation.
        uebersicht_ = ::gesamtuebersicht_berechnen(Projektdatenbank,
                                                   [](const QString& text) { statuszeile_setzen(text, QString()); });
    } catch (const Datenbankfehler& f) {
        // Rows and sums of an earlier run are dropped, so the grid does not show old figures
        // beside a new error; the text is kept for the message at the end.
        uebersicht_ = {};
        uebersicht_.fehler = f.text;
    }
    const Projektuebersicht& u = uebersicht_;
    const int n = static_cast<int>(u.zeilen.size());
    // Shrinking to the head row deletes the old cells before the grid grows again. The new size is
    // heads, n projects, one blank row and the sum row: 4 projects give 7 rows, with the projects
    // in 1 to 4 and the sum in 6.
    gitter0->setRowCount(1);
    gitter0->setRowCount(n + 3);
    for (int s = 1; s < 14; ++s)
        for (int z = 1; z < n + 3; ++z) {
            auto* zelle = new QTableWidgetItem;
            if (s >= 3) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            gitter0->setItem(z, s, zelle);
        }
    const auto zelle = [this](int zeile, int spalte, const QString& text) {
        grundlage::gitter_zelle_schreiben(0, this, zeile, spalte, text);
    };
    for (int r = 1; r <= n; ++r) {
        const Projektuebersichtzeile& p = u.zeilen[static_cast<size_t>(r - 1)];
        zelle(r, 1, p.nummer);
        zelle(r, 2, p.kurztext);
        // The five cost kinds land in columns 3 to 7, so the order of arten has to be that of the
        // heads Material to Lohn.
        for (int k = 0; k < 5; ++k) zelle(r, 3 + k, uebersicht_betrag(p.arten[static_cast<size_t>(k)]));
        zelle(r, 8, uebersicht_betrag(p.kosten));
        zelle(r, 9, uebersicht_betrag(p.erloese));
        const Projektergebnis e = projektergebnis(p.kosten, p.erloese);
        // Profit and loss exclude each other: a loss fills column 12, and 13 if there is a
        // percentage, while 10 and 11 stay empty.
        zelle(r, e.gewinn ? 10 : 12, uebersicht_betrag(e.betrag));
        if (e.mit_prozent) zelle(r, e.gewinn ? 11 : 13, uebersicht_prozent(e.prozent));
    }
    zelle(n + 2, 2, QStringLiteral("Summe"));
    for (int k = 0; k < 5; ++k) zelle(n + 2, 3 + k, uebersicht_betrag(u.arten[static_cast<size_t>(k)]));
    zelle(n + 2, 8, uebersicht_betrag(u.kosten));
    zelle(n + 2, 9, uebersicht_betrag(u.erloese));
    // The waiting state ends before the message, which would otherwise appear while it is still
    // on. The catch above does not return, so a database error gets here too.
    warten_beenden();
    if (!u.zurueckgeschrieben)
        meldung_zeigen(
            u.fehler.isEmpty() ? QStringLiteral("Die Projektsummen konnten nicht geschrieben werden.") : u.fehler,
            MB_KRITISCH, QStringLiteral("Fehler !"));
}

void gesamtuebersicht_zeigen(QWidget* eltern) { projektfenster_zeigen<Form206>(eltern, true); }

void gesamtuebersicht_entladen() { projektfenster_entladen<Form206>(); }

}  // namespace projekte
