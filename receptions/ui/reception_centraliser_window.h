#pragma once
// TForm335 "Centralizator receptii cantitative": every receipt lot of the
// quantitative receptions with its reception, supplier and warehouse; the
// location, quality documents and quality-control attention applied to the
// selected lots; the list exported or printed, with bilingual captions.

#include "platform/db/transaction.h"
#include "receptions/ui/quality_documents_panel.h"
#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class FloatingPanel; class Grid; }

namespace receptions {

class TForm335 : public QWidget {
    Q_OBJECT
public:
    explicit TForm335(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaIdLocatie(int id) { idLocatie_ = id; }
    void InterogarePozitii();
    void Bilingv();
    void salveazaLocatia();
    void salveazaDocumenteCalitate();
    void salveazaRnc();
    void dezactiveazaCtc();
    void tiparesteCentralizator();
    void justificaLoturiAutomat();   // "Justifica pozitia automat cu necesare de achizitii ..."

    QLineEdit* filtru;
    QComboBox* optiuneFiltru;
    QCheckBox* toateLunile;
    QCheckBox* totiAnii;
    QCheckBox* bilingv;
    QPushButton* cauta;
    QPushButton* schimbaLocatia;
    QPushButton* exportExcel;
    QPushButton* tipareste;
    QPushButton* iesire;
    platform::ui::Grid* cxGrid2DBTableView1;
    platform::ui::FloatingPanel* panouLocatie;
    QLineEdit* locatia;
    QualityDocumentsPanel calitate;
    platform::ui::FloatingPanel* panouRnc;
    QLineEdit* nrRnc;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QList<int> loturiSelectate() const;
    // One transaction for the whole selection; the list again after it.
    bool scrie(const QString& titlu, const std::function<void(platform::db::Transaction&, const QList<int>&)>& f);

    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    int idLocatie_ = 0;
    bool started_ = false;
};

} // namespace receptions
