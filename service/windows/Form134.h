#pragma once
// The report windows: "Wartungsberichte" lists the service objects and shows the invoice
// address of the one picked; "Störungsmeldungen" lists the fault reports. Neither changes
// the database.
#include "platform/datenbank.h"

#include <QDialog>
#include <QList>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;

namespace kundendienst {

class Form134 : public QDialog {
    Q_OBJECT
public:
    explicit Form134(QWidget* eltern = nullptr);
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QList<QLineEdit*> Text1;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;

protected:
    // Shown again: the object list as it is stored now.
    void showEvent(QShowEvent* ereignis) override;

private:
    void bericht_objekt_anzeigen();
    std::optional<Recordset> objekte_;
    QString objektschluessel_;
    QString rechnungsschluessel_;
    int16_t geaendert_ = 0;
    int letzter_index_ = 0;
    bool neu_geladen_ = true;
};

class Form135 : public QDialog {
    Q_OBJECT
public:
    explicit Form135(QWidget* eltern = nullptr);
    QListWidget* List1 = nullptr;
    QList<QLineEdit*> Text1;

protected:
    // Shown again: the list of fault reports as it is stored now.
    void showEvent(QShowEvent* ereignis) override;

private:
    void stoerungsliste_fuellen();
    void stoerung_anzeigen(const QVariant& nr);
    std::optional<Recordset> objekte_;
    int16_t geaendert_ = 0;
    int letzter_index_ = 0;
    bool neu_geladen_ = true;
};

// Show the report windows modeless; a hidden one is shown with its list read anew.
Form134* wartungsberichte_zeigen();
Form135* stoerungsmeldungen_zeigen();

}  // namespace kundendienst
