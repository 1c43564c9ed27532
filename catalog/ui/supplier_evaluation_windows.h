#pragma once
// The supplier evaluation windows: TForm969 "Nomenclator chestionare evaluari
// furnizori" (the criteria and their scales) with its editor TForm970
// "Chestionar evaluare furnizori"; TForm967 "Chestionar evaluare furnizori"
// (one supplier's scores of the working year; the supplier from the partner
// picker, mode 12); TForm968 "Centralizator  chestionare evaluari furnizori"
// (the evaluations and the year's score table).

#include "catalog/supplier_evaluation.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace platform::ui { class Grid; }

namespace catalog {

class TForm970 : public QDialog {
    Q_OBJECT
public:
    explicit TForm970(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModificare(int m) { mod_ = m; }
    Q_INVOKABLE void SeteazaIdCriteriu(int id) { idCriteriu_ = id; }
    int idCriteriu() const { return idCriteriu_; }
    void Incarca(const EvaluationCriterion& c);   // appends its scale to the grid's rows
    EvaluationCriterion criteriu() const;
    void AdaugaClick();
    void StergeClick();
    void SalveazaClick();

    QLineEdit *cod, *denumire, *descriere;
    QCheckBox* arhivat;
    QTableWidget* scala;

private:
    shell::Services& s_;
    platform::db::Transaction wTrans_;
    int mod_ = 0;
    int idCriteriu_ = 0;
};

class TForm969 : public QDialog {
    Q_OBJECT
public:
    explicit TForm969(shell::Services& services, QWidget* parent = nullptr);

    void InterogareCriterii();
    void InterogareNoteCriterii();
    void AdaugaClick();
    void ModificaClick();
    void StergeClick();
    // The editor's close: the criteria again, on its criterion.
    void PozitioneazaCriteriu(int id);

    platform::ui::Grid* criterii;
    platform::ui::Grid* note;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TForm970* editor();

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
};

class TForm967 : public QDialog {
    Q_OBJECT
public:
    explicit TForm967(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaIdFurnizor(int id) { idFurnizor_ = id; }
    Q_INVOKABLE void SeteazaModApelare(int m) { modApelare_ = m; }
    int idFurnizor() const { return idFurnizor_; }
    void CautaEvaluarea(int idFurnizor);
    void ClearValori();
    void PunctajValidat(int row);   // a typed score checked against the criterion's scale
    void SalveazaClick();
    QList<EvaluationRow> randuri() const;

    QDateEdit* dataEvaluarii;
    QSpinBox* anulEvaluarii;
    QLineEdit* cxButtonEdit1;   // "Furnizor"
    QTableWidget* grid;
    QLineEdit* total;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void furnizorValidat();
    void updateTotal();

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int idFurnizor_ = 0;
    int modApelare_ = 0;
    QString denValidata_;
};

class TForm968 : public QDialog {
    Q_OBJECT
public:
    explicit TForm968(shell::Services& services, QWidget* parent = nullptr);

    void InterogareEvaluari();
    void InterogareEvaluariPozitii();
    void SituatieFurnizori();
    void EvaluareNouaClick();
    void ModificaClick();
    void StergeClick();
    void PozitioneazaFurnizor(int idFurnizor);

    QTabWidget* pagini;
    platform::ui::Grid* evaluari;
    platform::ui::Grid* pozitii;
    platform::ui::Grid* punctaje;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
};

} // namespace catalog
