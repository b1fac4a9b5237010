#include "projects/windows/projektlistenfenster.h"

#include "foundation/hostmodul.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "platform/eingabebox.h"
#include "projects/projektdatenbank.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

Projektlistenfenster::Projektlistenfenster(QWidget* eltern, const QString& name, const QString& titel, const QStringList& koepfe,
                                           const QList<int>& breiten, const QList<int>& rechts, Leser leser)
    : QDialog(eltern), leser_(std::move(leser)), rechts_(rechts) {
    setObjectName(name);
    setWindowTitle(titel);
    setWindowFlag(Qt::Window);
    resize(531, 327);
    auto* aufbau = new QVBoxLayout(this);
    leiste_ = menueleiste_anlegen(this, aufbau);
    ok_ = dialogknopf(this, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    leiste_->addWidget(ok_);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);
    gitter0 = new QTableWidget(2, static_cast<int>(koepfe.size()), this);
    gitter0->setObjectName(QStringLiteral("gitter(0)"));
    gitter0->horizontalHeader()->hide();
    gitter0->verticalHeader()->hide();
    gitter0->setEditTriggers(QAbstractItemView::NoEditTriggers);
    aufbau->addWidget(gitter0, 1);
    for (int s = 0; s < koepfe.size(); ++s) {
        gitter0->setItem(0, s, new QTableWidgetItem(koepfe[s]));
        gitter0->setColumnWidth(s, breiten.value(s) / 15);  // twips to pixels
    }
    gitter0->setColumnHidden(0, true);
}

QPushButton* Projektlistenfenster::knopf_anlegen(const QString& name, const QString& text) {
    auto* k = new QPushButton(text, this);
    k->setObjectName(name);
    const QString bild = symbolbild_suchen(QStringLiteral("i_nichts"));
    if (!bild.isEmpty()) k->setIcon(QIcon(bild));
    leiste_->addWidget(k);
    return k;
}

void Projektlistenfenster::liste_fuellen(const std::optional<QString>& nummer) {
    warten_beginnen();
    // A database that cannot be opened lists no row (its opening said why).
    static const Datenbank keine;
    liste_ = leser_(projektdatenbank_sicherstellen() ? Projektdatenbank : keine, nummer);
    const int spalten = gitter0->columnCount();
    const int n = static_cast<int>(liste_.zeilen.size());
    gitter0->setRowCount(1);
    gitter0->setRowCount(n + 2);
    for (int z = 1; z < n + 2; ++z)
        for (int s = 1; s < spalten; ++s) {
            auto* zelle = new QTableWidgetItem;
            if (rechts_.contains(s)) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            gitter0->setItem(z, s, zelle);
        }
    const auto schreiben = [this, spalten](int zeile, const Listenzeile& werte) {
        for (int s = 1; s < spalten && s <= werte.size(); ++s)
            if (!werte[s - 1].isEmpty()) hostmodul().gitter_zelle_setzen(0, this, zeile, s, werte[s - 1]);
    };
    for (int r = 1; r <= n; ++r) schreiben(r, liste_.zeilen[static_cast<size_t>(r - 1)]);
    schreiben(n + 1, liste_.summe);
    warten_beenden();
}

void Projektlistenfenster::projekt_fragen() {
    const QString nummer = eingabebox_zeigen(QStringLiteral("Welches Projekt wollen Sie auflisten ?"), QStringLiteral("Projekt"), QString());
    liste_fuellen(nummer);
}
