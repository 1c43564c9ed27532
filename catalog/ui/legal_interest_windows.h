#pragma once
// TForm660 "Dobanda legala penalitati": one legal-interest template with its
// periods, new (Modificare 0) or changed (1, IdDobanda). TForm661 "Dosar
// dobanda legala penalitati": the templates and the periods of the current
// one; the default flag, delete, and the editor to add, modify or clone. In
// mode 1 it is the partner register's template picker.

#include "catalog/legal_interest.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace platform::ui { class Grid; }

namespace catalog {

class TForm660 : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Modificare MEMBER Modificare)
    Q_PROPERTY(int IdDobanda MEMBER IdDobanda)
public:
    explicit TForm660(shell::Services& services, QWidget* parent = nullptr);

    int Modificare = 0;
    int IdDobanda = 0;
    // The template's name, default flag and periods put in the window.
    void Incarca(const InterestTemplate& t);
    InterestTemplate sablon() const;

    void LMDButton10Click();   // "&Adauga"
    void LMDButton11Click();   // "S&terge"
    void BitBtn5Click();       // "&Salveaza"

    QLineEdit* LabeledEdit1;
    QCheckBox* cxCheckBox2;
    QDateEdit* cxDateEdit3;
    QTableWidget* lav;

private:
    void endDateEdited(int row, int column);
    void lockEndDates();

    shell::Services& s_;
    platform::db::Transaction wTrans_;
};

class TForm661 : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int ModAlegere READ modAlegere WRITE SeteazaModAlegere)
public:
    explicit TForm661(shell::Services& services, QWidget* parent = nullptr);

    int modAlegere() const { return mod_; }
    Q_INVOKABLE void SeteazaModAlegere(int mod) { mod_ = mod; }

    void InterogareDobanzi();
    void InterogareDobanziP();
    void ValideazaAlegerea();
    void AdaugaClick();
    void ModificaClick(bool cloneaza = false);
    void StergeClick();
    void AplicaImplicitClick();

    QLineEdit* filtru;
    platform::ui::Grid* sqldob;     // the templates
    platform::ui::Grid* sqldobp;    // the current template's periods

protected:
    void showEvent(QShowEvent* e) override;

private:
    void openEditor(const InterestTemplate* t, bool modificare);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int mod_ = 0;
};

// The picker's opener: a new register in `mode`, shown modally.
void openInterestTemplatePicker(shell::Services& services, int mode);

} // namespace catalog
