#pragma once
// What the two VAT-code windows share (TForm1018 for deliveries, TForm1031 for
// purchases): the filtered list, the edit panel shown in place of the bottom
// bar, the two journal boxes with their journal picker, the save and the
// delete. Each window adds its own boxes and its choice.

#include "platform/db/transaction.h"
#include "platform/ui/grid_column.h"
#include "setup/vat_codes.h"
#include "shell/commands/services.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace setup {

// One text box of the edit panel: its control name, caption, column and length.
struct VatCodeBox {
    const char* name;
    const char* caption;
    const char* column;
    int maxLength = 0;
};

struct VatCodesWindowSetup {
    const char* objectName;
    const char* caption;
    QStringList filterOptions;
    QVector<platform::ui::GridColumn> columns;
    QVector<VatCodeBox> boxes;
    int journalModeBase;   // the journal picker's mode of the base journal box; the VAT box is the next one
};

// "Cota TVA", the hidden journal ids, "Rand decont D300" and the two journal numbers.
QVector<platform::ui::GridColumn> vatRateAndJournalColumns();
// "Arhivat", "Operator", "Data op", "Ora op"; not shown until the user asks when `hidden`.
QVector<platform::ui::GridColumn> vatAuditColumns(bool hidden);

class VatCodesWindow : public QDialog {
    Q_OBJECT
public:
    Q_INVOKABLE void SeteazaModAlegere(int mod) { modAlegere_ = mod; }
    void SeteazaModificare(int mod) { modificare_ = mod; }
    void SeteazaIdCodTva(int id) { idCodTva_ = id; }
    void SeteazaIdJurnalBaza(int id) { idJurnalBaza_ = id; }
    void SeteazaIdJurnalTva(int id) { idJurnalTva_ = id; }

    void Interogare();
    void ValideazaAlegerea();
    void AdaugaClick();
    void ModificaClick();
    void StergeClick();
    void SalveazaClick();
    void RenuntaClick();
    // Leaving a journal box: the journal of the number typed, or none.
    void VerificaJurnal(bool baza);
    // A journal into the base (or VAT) journal's id, box and name box.
    void setJournal(bool baza, int id, const QString& numar, const QString& denumire);

    QLineEdit* dxEdit1;
    QComboBox* dxPickEdit1;
    QPushButton* cxButton12;           // "Valideaza alegerea"
    platform::ui::Grid* cxGrid2DBTableView2;
    QWidget* cxTabControl3;            // bottom bar
    QPushButton* AdvGlowButton3;
    QPushButton* AdvGlowButton4;
    QPushButton* AdvGlowButton5;
    QPushButton* BitBtn4;
    QWidget* cxTabControl4;            // edit panel
    QHash<QString, QLineEdit*> boxes;  // by column
    QDoubleSpinBox* cxCurrencyEdit2;   // "Cota tva"
    QLineEdit* cxButtonEdit7;          // base journal number
    QLineEdit* cxButtonEdit8;          // VAT journal number
    QLineEdit* cxTextEdit6;            // base journal name
    QLineEdit* cxTextEdit7;            // VAT journal name
    QPushButton* BitBtn5;              // "&Salveaza"
    QPushButton* cxButton1;            // "&Iesire" of the panel

protected:
    VatCodesWindow(shell::Services& services, const VatCodeKind& kind, const VatCodesWindowSetup& setup, QWidget* parent);
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // Writes the chosen code into the caller of mode `mode`; false when the mode has no caller.
    virtual bool choose(int mode, const CodTva& cod) = 0;

    shell::Services& s_;
    const VatCodeKind& kind_;

private:
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int journalModeBase_;
    int modAlegere_ = 0, modificare_ = 0, idCodTva_ = 0, idJurnalBaza_ = 0, idJurnalTva_ = 0;
    QString lastBaza_, lastTva_;
};

} // namespace setup
