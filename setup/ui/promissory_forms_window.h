#pragma once
// TForm322 "Aloca serii bilete la ordin/Cec": the promissory-note and cheque
// forms received from the bank, their states, signature and instrument type,
// the files attached to them; the payment-instrument windows open it as a
// picker (mode 1 or 2) to choose a form.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace platform::ui { class Grid; }

namespace setup {

class TForm322 : public QWidget {
    Q_OBJECT
public:
    explicit TForm322(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod) { modAlegere_ = mod; }
    void InterogSerieBo();
    void InterogFisiere();
    void ValideazaAlegerea();
    void SalveazaSeriiNoi();        // "&Salveaza" of the new-forms panel
    void aplica(int action);        // the status actions of the pop-up menu (FormAction)
    void SalveazaTrimiseLaBanca();  // "&Salveaza" of the return-to-bank panel
    void SalveazaSemnatura();
    void SalveazaTipInstrument();
    void SalveazaFisier();
    void StergeFisier();
    void DeschideFisier();
    void InterogFisiereBO();
    void DeschideFisierBO();
    // What the bank-accounts register writes (mode 10).
    void seteazaBanca(const QString& banca);

    QLineEdit* dxEdit1;
    QComboBox* cxComboBox1;
    QPushButton* LMDButton7;   // "&Valideaza alegerea"
    platform::ui::Grid* cxGrid2DBTableView1;
    platform::ui::Grid* cxGridDBTableView6;   // the files
    platform::ui::Grid* fisiereBO;            // the instrument's attachments ("Fisiere BO")
    QWidget* LMDSimplePanel4;
    QPushButton* seriiNoi;
    QPushButton* sterge;
    QPushButton* iesire;
    QCheckBox* toateSeriile;
    QPushButton* exportExcel;
    QPushButton* tipareste;
    QPushButton* expandare;
    QPushButton* compactare;

    QWidget* LMDSimplePanel3;   // new forms
    QLineEdit* cxTextEdit1;     // "Seria"
    QLineEdit* cxTextEdit2;     // "De la nr."
    QLineEdit* cxTextEdit3;     // "Pana la nr."
    QLineEdit* cxButtonEdit1;   // "Banca"
    QToolButton* alegeBanca;
    QComboBox* cxComboBox2;     // "Tip instrument"
    QLineEdit* cxTextEdit5;     // "Nr. cerere"
    QWidget* panouFisier;
    QLineEdit* cxButtonEdit2;   // "Fisier"
    QLineEdit* cxTextEdit4;     // "Observatii"
    QWidget* panouSemnatura;
    QComboBox* cxComboBox3;
    QWidget* panouTip;
    QComboBox* cxComboBox4;
    QWidget* panouBanca;
    QLineEdit* cxTextEdit6;
    QDateEdit* cxDateEdit1;

    QAction* nealocata;
    QAction* alocata;
    QAction* anulata;
    QAction* rezervare;
    QAction* trimisaLaBanca;
    QAction* statusSemnatura;
    QAction* tipInstrument;
    QAction* aplicaFisiere;
    QAction* fisiereInstrument;
    QAction* stergeFisier;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* panou(const QString& name, const QList<QPair<QString, QWidget*>>& fields, std::function<void()> save);
    void arataPanoul(QWidget* p);
    QList<int> selectate() const;
    void deschide(const QByteArray& bytes, const QString& name);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    platform::db::Transaction docTrans_;
    int modAlegere_ = 0;
};

// The forms as a picker: a new window in `mode`, shown modally.
void alegeFormular(shell::Services& services, int mode);

} // namespace setup
