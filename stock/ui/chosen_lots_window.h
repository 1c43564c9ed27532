#pragma once
// TForm222 "Stocuri selectate pentru iesiri": the lots chosen in the stock
// picker, with the quantity to take from each; "&Valideaza alegerea" turns
// them into lines of the receiving document of its mode (registered by that
// document's area in shell::StockChoice) and closes itself and the picker.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"
#include "stock/chosen_lots.h"

#include <QDialog>

#include <functional>

class QAction;
class QProgressBar;
class QPushButton;

namespace platform::ui { class Grid; }

namespace stock {

class TForm222 : public QDialog {
    Q_OBJECT
public:
    explicit TForm222(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int Mod);
    Q_INVOKABLE void SeteazaCodBareComanda(const QString& Cod) { codBareComanda_ = Cod; }
    Q_INVOKABLE void SeteazaIdGestionar(int Id) { idGestionar_ = Id; }
    Q_INVOKABLE void SeteazaDenumireGestionar(const QString& Den) { denGestionar_ = Den; }
    Q_INVOKABLE void SeteazaIdComandaIncarcare(int Id) { idComandaIncarcare_ = Id; }
    Q_INVOKABLE void SeteazaIdUnic(int Id) { idUnic_ = Id; }

    // One stc row; the quantity to take starts at the lot's stock.
    void adaugaLot(const ChosenLot& lot);
    const QList<ChosenLot>& loturi() const { return loturi_; }
    // What a successful validation also closes (the stock picker).
    void setOnChosen(std::function<void()> f) { onChosen_ = std::move(f); }

    // The quantity editor of the focused row.
    void cantPropertiesValidate(int row, std::optional<double> entry);
    void ValideazaInIesiri();

    platform::ui::Grid* stc;
    QProgressBar* progres;
    QPushButton* cxButton1;
    QPushButton* cxButton9;
    QAction* Valideazaalegerea1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void cantEdited(const QModelIndex& index);

    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    QList<ChosenLot> loturi_;
    int mod_ = 0;
    QString codBareComanda_, denGestionar_;
    int idGestionar_ = 0, idComandaIncarcare_ = 0, idUnic_ = 0;
    bool greutateDinArticole_ = false;
    bool detaliiFacturaLaConsum_ = false;
    bool scriuCant_ = false;
    std::function<void()> onChosen_;
};

} // namespace stock
