#pragma once
// TForm123 "Centralizator incasari-plati-compensari-girari-storno": every
// settlement allocation of every treasury document with its open item and
// partner, the totals of payments per supplier and of receipts per client,
// the journal note of an allocation's document and the deletion of allocations.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui { class Grid; }

namespace treasury {

class TForm123 : public QWidget {
    Q_OBJECT
public:
    explicit TForm123(shell::Services& services, QWidget* parent = nullptr);

    void InterogarePDocumente();
    void InterogareListaSinteticaPlati();
    void InterogareListaSinteticaIncasari();
    void OperatiiContabile(bool numaiDacaEDeschis);
    void Sterge();

    QLineEdit* cxTextEdit1;   // "Filtru ..."
    QComboBox* sort;          // "Optiuni filtru "
    QTabWidget* pagini;
    platform::ui::Grid* cxGrid1DBTableView1;   // the listing
    platform::ui::Grid* cxGrid2DBTableView1;   // payments per supplier
    platform::ui::Grid* cxGrid3DBTableView1;   // receipts per client
    QLineEdit *platiDeLa, *platiPinaLa, *docPlatiDeLa, *docPlatiPinaLa;
    QLineEdit *incasariDeLa, *incasariPinaLa, *docIncasariDeLa, *docIncasariPinaLa;
    QPushButton *cxButton1, *cxButton2, *cxButton3;   // "Operatii contabile", "&Expandare", "&Compactare"
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;   // "&Iesire", "&Sterge", "&Tipareste", "Export in Excel"

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* paginaTotaluri(bool plati);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
};

} // namespace treasury
