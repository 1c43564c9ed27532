#pragma once
// TForm121 "Receptii cantitative": one quantitative reception, its header and
// the line grid lav1; the save stores the header and one lot per line, then
// its follow-ups. One instance at a time, reached by the pickers that write
// into it.

#include "platform/db/transaction.h"
#include "receptions/reception.h"
#include "receptions/reception_lookups.h"
#include "shell/commands/services.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace platform::ui { class Grid; }

namespace receptions {

class TForm121 : public QDialog {
    Q_OBJECT
public:
    explicit TForm121(shell::Services& services, QWidget* parent = nullptr);
    ~TForm121() override;

    // the open reception window, if any
    static TForm121* instance();

    Q_INVOKABLE void SeteazaModificare(int Mod);
    Q_INVOKABLE void SeteazaIdTemporar(const QString& Id) { h_.idTemporar = Id; }
    Q_INVOKABLE void SeteazaIdDocTmp(int Id) { h_.idDocTmp = Id; }
    Q_INVOKABLE void SeteazaIdFurnizor(int Id) { h_.idFurnizor = Id; }
    Q_INVOKABLE void SeteazaDenumireFurnizor(const QString& Den) { denFurnizor_ = Den; }
    Q_INVOKABLE void SeteazaIdGestionar(int Id) { h_.idGestionar = Id; }
    Q_INVOKABLE void SeteazaDenGestionar(const QString& Den) { denGestionar_ = Den; }
    Q_INVOKABLE void SeteazaIdContract(int Id) { h_.idContract = Id; }
    Q_INVOKABLE void SeteazaIdInventar(int Id) { h_.idInventar = Id; }
    Q_INVOKABLE void SeteazaIsAjustareStoc(int Flag) { h_.ajustareStoc = Flag != 0; }
    Q_INVOKABLE void SeteazaIdJustificare(int Id) { h_.idJustificare = Id; }
    Q_INVOKABLE void SeteazaIdJurnContSimplu(int Id) { h_.idJurnContSimplu = Id; }
    Q_INVOKABLE void SeteazaNirAutomat(int Flag) { h_.nirAutomat = Flag != 0; }
    Q_INVOKABLE void SeteazaBlocat(int Flag) { h_.blocat = Flag != 0; }
    Q_INVOKABLE void SeteazaIsRestrictie(int Flag) { h_.restrictie = Flag != 0; }
    Q_INVOKABLE void SeteazaIsRestrictieDoc(int Flag) { restrictieDoc_ = Flag != 0; }
    Q_INVOKABLE void SeteazaToateGestiunile(int Flag) { toateGestiunile_ = Flag != 0; }
    Q_INVOKABLE void InitValori();

    const ReceptionHeader& antet() const { return h_; }
    const QList<ReceptionLine>& linii() const { return lines_; }
    // Opens a stored reception for modification (the register's modify).
    bool IncarcaReceptia(int idDocTmp);

    void BitBtn2Click();                 // "Adauga"
    void BitBtn3Click();                 // "S&terge"
    void BitBtn5Click();                 // save
    void CautaCodIntern();
    void CautaCodExtern();
    void LMDButton2Click();              // return lines from the stock picker
    void ImportReceptiiMobile();
    void Aplicacursvalutar1Click();
    void cxButton4Click();               // "Curs BNR"
    void LookupNir();
    void VerificaNrFactura();            // header popup: the same document stored already?
    void InterogareIstoric(const QString& idprod);
    void copiazaLaToate(const QString& command);   // "Toate cu ..." commands
    void Salveazagestiuneacontabilacaimplicitpentrureceptiileviitoare1Click();
    void cxButton54Click();              // spread "&Aplica"
    void LookupFurnizor();
    void LookupGestiune();

    // The focused line and a line appended by a picker or the stock road.
    int linieCurenta() const;
    int adaugaLinie(const ReceptionLine& line);
    void scrieLinie(int row, const ReceptionLine& line);
    // The typed value of a cell of `row`, as the cell's editor hands it over.
    bool editeazaCelula(int row, const QString& field, const QString& text);

    // header
    QLineEdit* LabeledEdit1;     // "Nr. document"
    QLineEdit* MaskEdit1;        // "din data"
    QLineEdit* dxEdit1;          // "Nr. nir "
    QLineEdit* dxMaskEdit1;      // "Data receptiei"
    QLineEdit* dxEdit2;          // "Observatii"
    QComboBox* dxPickEdit1;      // "Tip document"
    QLineEdit* cxCurrencyEdit1;  // "Curs valutar"
    QPushButton* cxButton4;      // "Curs BNR"
    QLineEdit* cxButtonEdit1;    // "Furnizor"
    QLineEdit* cxButtonEdit2;    // "Gestiune/Depozit"
    QLineEdit* cxButtonEdit3;    // "Contract"
    QComboBox* cxComboBox2;      // "Incadrare"
    QLineEdit* LabeledEdit6;
    QLineEdit* LabeledEdit7;
    QLineEdit* LabeledEdit8;
    QLineEdit* LabeledEdit5;
    QLineEdit* dxEdit4;
    QLineEdit* dxEdit3;
    QLineEdit* dxEdit5;
    QLineEdit* dxEdit8;
    QLineEdit* dxEdit7;
    QLineEdit* dxEdit6;
    QLineEdit* dxEdit9;
    QCheckBox* cxCheckBox4;
    QCheckBox* cxCheckBox1;
    QCheckBox* cxCheckBox2;
    QCheckBox* cxCheckBox3;
    QCheckBox* LMDCheckBox4;
    QLabel* cxLabel1;
    // scanning bar
    QLineEdit* dxCurrencyEdit2;  // "&Cantitate"
    QLineEdit* dxEdit16;         // "Cod &bare furnizor"
    QLineEdit* cxTextEdit1;      // "Cod bare int&ern"
    QPushButton* cxButton1;      // "&Adauga din centralizator"
    // lines
    platform::ui::Grid* lav1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* LMDButton2;
    QPushButton* BitBtn5;
    QPushButton* BitBtn4;
    QAction* Salveazaconfiguratia1;
    QAction* Importdatereceptiimobile1;
    QAction* Aplicacursvalutar1;
    QAction* Verificanrfactura1;
    QAction* Toatecuacelasiobiectiv1;
    QAction* Toatecuaceeasirevizie1;
    QAction* Aceeasidataaexpirarii1;
    QAction* Toatecuaceeasigestcont1;
    QAction* Aplicamariresaudiminuare1;
    QAction* Salveazagestiuneacontabila1;
    // panel "Valoare de repartizat"
    QWidget* panelRepartizare;
    QLineEdit* cxCurrencyEdit5;
    QRadioButton* cxRadioButton1;
    QRadioButton* cxRadioButton2;
    QRadioButton* cxRadioButton3;
    QPushButton* cxButton54;
    QPushButton* cxButton53;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The supplier and warehouse edits: the start of a name looked up when it
    // changed, one match taken, several handed to the register's picker.
    struct NameSearch {
        std::function<QList<NamedId>(const QString&)> find;
        QString notFound;
        QString picker;
        int mode;
        std::function<void(const NamedId&)> accept;
    };
    void lookupName(QLineEdit* edit, const QString& remembered, int& id, const NameSearch& search);
    void FormShow();
    QToolButton* buttonOf(QLineEdit* edit);
    // The picker of the focused cell; a double click opens only those of cells not typed into.
    void openCellPicker(int row, bool byKey);
    void applyItemToRow(int row, const QString& idprod, bool withRevision);
    bool lookupItemCell(int row, const QString& text, bool byName);
    void deleteWorkRows();
    double headerRate() const;

    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    ReceptionHeader h_;
    QList<ReceptionLine> lines_;
    QString denFurnizor_, denGestionar_;
    bool restrictieDoc_ = false, toateGestiunile_ = false, shown_ = false;
};

} // namespace receptions
