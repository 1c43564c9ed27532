#pragma once
// The two month-end windows of VAT on collection: the month's rows, all rows,
// and the month's note; "&Start" rebuilds the month, the undo clears it.
// TForm678 (supplier invoices) also reverses rows into another month and
// deletes rows; TForm679 (customer invoices) deletes rows.

#include "ledger/vat_on_collection_parts.h"
#include "platform/db/transaction.h"
#include "platform/ui/grid.h"
#include "shell/commands/services.h"

#include <QWidget>

class QAction;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;

namespace ledger {

class FereastraTvaLaIncasare : public QWidget {
    Q_OBJECT
public:
    FereastraTvaLaIncasare(shell::Services& services, const tvaincasare::Latura& latura, const QString& tabLuna,
                           const QString& tabCumulat, QWidget* parent);

    void Start();
    void AnuleazaInchiderea();
    void Reincarca();

    QTabWidget* pagini;
    platform::ui::Grid* inLuna;
    platform::ui::Grid* cumulat;
    platform::ui::Grid* note;
    QPushButton* LMDButton1;   // "&Start"
    QPushButton* LMDButton2;   // "&Anuleaza inchiderea"
    QPushButton* LMDButton3;   // "I&esire"

protected:
    void showEvent(QShowEvent* e) override;
    MediuInchidere mediu();
    QVector<int> idsAlese() const;
    QAction* actiuneCumulat(const QString& text, const std::function<void()>& fapta);

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    const tvaincasare::Latura& l_;
    QList<QAction*> actiuni_;

private:
    void incarca(platform::ui::Grid* g, bool doarLuna);
};

// "Prelucrare  TVA exigibil pentru facturile de la furnizori cu tva la incasare"
class TForm678 : public FereastraTvaLaIncasare {
    Q_OBJECT
public:
    explicit TForm678(shell::Services& services, QWidget* parent = nullptr);

    void StorneazaOperatiunea();   // the reversal panel
    void SalveazaStornarea();

    QGroupBox* panouStornare;
    QComboBox* luna;
    QPushButton* BitBtnSalveaza;
    QPushButton* BitBtnIesirePanou;

protected:
    void showEvent(QShowEvent* e) override;
};

// "Prelucrare  TVA exigibil pentru facturile de la clienti incasate pentru care se aplica tva la incasare"
class TForm679 : public FereastraTvaLaIncasare {
    Q_OBJECT
public:
    explicit TForm679(shell::Services& services, QWidget* parent = nullptr);
};

} // namespace ledger
