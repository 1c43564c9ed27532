#pragma once
// TForm799 "Dosar parteneri in functie de grupare/persoane de contact": the
// partners by grouping, with their contact persons and with their bank
// accounts; it gives the listed partners a grouping and takes theirs away.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QComboBox;
class QTabWidget;
class QWidget;

namespace platform::ui { class Grid; }

namespace catalog {

class TForm799 : public QDialog {
    Q_OBJECT
public:
    explicit TForm799(shell::Services& services, QWidget* parent = nullptr);

    void InterogareGrupareParteneri();
    void InterogareGrupe();
    void AdaugaLaGrupareClick();   // the grouping panel's "Salveaza"
    void StergeGrupareaClick();
    void ListeazaClick();

    QTabWidget* pagini;
    platform::ui::Grid* grupare;
    platform::ui::Grid* persoane;
    platform::ui::Grid* conturi;
    QWidget* panouGrupa;
    QComboBox* grupa;

protected:
    void showEvent(QShowEvent* e) override;

private:
    platform::ui::Grid* activeGrid() const;

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
};

} // namespace catalog
