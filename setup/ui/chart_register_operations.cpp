// TForm723's pop-up menu operations on the data kept beside the accounts:
// partner statements, SAF-T flag, type and code, operating-profit category and
// the change of an account symbol.
#include "setup/chart_operations.h"
#include "setup/ui/chart_register_window.h"
#include "setup/ui/lookup_box.h"
#include "setup/ui/named_control.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace setup {

namespace {
const QString kTitlu = QStringLiteral("Planul de conturi");
}

// Creates the menu actions and the two panels they open, places the panels in the given layout and
// connects the signals. It must run before the handlers below, which use the widgets made here.
void TForm723::buildOperations(QLayout* below)
{
    // The order of these calls is the order of the actions on the grid, so the separators have to
    // be added in between at the right moment.
    const auto action = [this](const char* caption) {
        auto* a = new QAction(QString::fromUtf8(caption), this);
        cxGrid2DBTableView1->addAction(a);
        return a;
    };
    const auto separator = [this] {
        auto* a = new QAction(this);
        a->setSeparator(true);
        cxGrid2DBTableView1->addAction(a);
    };
    Adaugapentruextrasdecont1 = action("Adauga pentru extras de cont ... (parteneri)");
    Stergecontulpentruextrasdecont1 = action("Sterge contul pentru extras de cont ... (parteneri)");
    separator();
    Aplicacategorieprivindanalizafinanciara1 = action("Aplica categorie privind analiza profitului din exploatare");
    Modificasimbolcont1 = action("Modifica simbol cont ...");
    AplicacodSAFT1 = action("Aplica cod SAF-T");
    separator();
    AdaugaincontullaraportareSAFT1 = action("Adauga in contul la raportare SAF-T");
    StergedinraportareSAFT1 = action("Sterge din raportare SAF-T");
    separator();
    AplicatipcontClientSAFT1 = action("Aplica tip cont Client - SAF-T");
    AplicatipcontFurnizorSAFT1 = action("Aplica tip cont Furnizor - SAF-T");
    StergetipcontSAFT1 = action("Sterge tip cont - SAF-T");

    cxTabControl4 = new QWidget(this);
    cxTabControl4->setObjectName(QStringLiteral("cxTabControl4"));
    cxLookupComboBox2 = lookupBox(cxTabControl4, QStringLiteral("cxLookupComboBox2"), {QStringLiteral("Categorie"), QStringLiteral("Tip")});
    cxButton8 = named<QPushButton>(cxTabControl4, "cxButton8", "&Salveaza");
    cxButton4 = named<QPushButton>(cxTabControl4, "cxButton4", "&Iesire");
    auto* cl = new QHBoxLayout(cxTabControl4);
    cl->addWidget(new QLabel(QStringLiteral("Categorie"), cxTabControl4));
    cl->addWidget(cxLookupComboBox2, 1);
    cl->addWidget(cxButton8);
    cl->addWidget(cxButton4);
    cxTabControl4->hide();

    cxTabControl5 = new QWidget(this);
    cxTabControl5->setObjectName(QStringLiteral("cxTabControl5"));
    cxTextEdit1 = new QLineEdit(cxTabControl5);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit1->setReadOnly(true);
    cxTextEdit2 = new QLineEdit(cxTabControl5);
    cxTextEdit2->setObjectName(QStringLiteral("cxTextEdit2"));
    cxButton2 = named<QPushButton>(cxTabControl5, "cxButton2", "&Salveaza");
    cxButton3 = named<QPushButton>(cxTabControl5, "cxButton3", "&Iesire");
    marquee = new QProgressBar(cxTabControl5);
    // A range of 0 to 0 turns the bar into a busy indicator that shows activity and not a
    // percentage.
    marquee->setRange(0, 0);
    marquee->hide();
    auto* sl = new QHBoxLayout(cxTabControl5);
    sl->addWidget(new QLabel(QStringLiteral("Simbol cont vechi"), cxTabControl5));
    sl->addWidget(cxTextEdit1);
    sl->addWidget(new QLabel(QStringLiteral("Simbol cont nou"), cxTabControl5));
    sl->addWidget(cxTextEdit2);
    sl->addWidget(marquee);
    sl->addWidget(cxButton2);
    sl->addWidget(cxButton3);
    cxTabControl5->hide();
    // Both panels stay in the layout for good; while hidden they take up no space.
    below->addWidget(cxTabControl4);
    below->addWidget(cxTabControl5);

    connect(Adaugapentruextrasdecont1, &QAction::triggered, this, &TForm723::Adaugapentruextrasdecont1Click);
    connect(Stergecontulpentruextrasdecont1, &QAction::triggered, this, &TForm723::Stergecontulpentruextrasdecont1Click);
    connect(Aplicacategorieprivindanalizafinanciara1, &QAction::triggered, this,
            &TForm723::Aplicacategorieprivindanalizafinanciara1Click);
    connect(Modificasimbolcont1, &QAction::triggered, this, &TForm723::Modificasimbolcont1Click);
    connect(AplicacodSAFT1, &QAction::triggered, this, &TForm723::AplicacodSAFT1Click);
    connect(AdaugaincontullaraportareSAFT1, &QAction::triggered, this, &TForm723::AdaugaincontullaraportareSAFT1Click);
    connect(StergedinraportareSAFT1, &QAction::triggered, this, &TForm723::StergedinraportareSAFT1Click);
    connect(AplicatipcontClientSAFT1, &QAction::triggered, this, &TForm723::AplicatipcontClientSAFT1Click);
    connect(AplicatipcontFurnizorSAFT1, &QAction::triggered, this, &TForm723::AplicatipcontFurnizorSAFT1Click);
    connect(StergetipcontSAFT1, &QAction::triggered, this, &TForm723::StergetipcontSAFT1Click);
    connect(cxButton8, &QPushButton::clicked, this, &TForm723::cxButton8Click);
    // Leaving a panel only hides it and writes nothing.
    connect(cxButton4, &QPushButton::clicked, cxTabControl4, &QWidget::hide);
    connect(cxButton2, &QPushButton::clicked, this, &TForm723::cxButton2Click);
    connect(cxButton3, &QPushButton::clicked, cxTabControl5, &QWidget::hide);
}

// Without a current row the result is empty, whatever is selected. The id and symbol are copied
// out of the grid, so the list stays usable after the grid is read again.
QList<ChartRow> TForm723::selectedAccounts() const
{
    QList<ChartRow> rows;
    if (cxGrid2DBTableView1->currentRow() < 0)
        return rows;
    for (int r : cxGrid2DBTableView1->selectedRows())
        rows << ChartRow{cxGrid2DBTableView1->value(r, QStringLiteral("IDCONT")).toInt(),
                         cxGrid2DBTableView1->value(r, QStringLiteral("DENCONT")).toString()};
    return rows;
}

// Runs one chart operation over the selected accounts; an empty selection ends it before anything
// is written. kind must be the number of a ChartBatch value, since it is cast back without a
// check.
void TForm723::batch(int kind, bool requeryOnError)
{
    const QList<ChartRow> rows = selectedAccounts();
    if (rows.isEmpty())
        return;
    const bool ok = runChartBatch(s_.tg().dgest, wTrans_, s_.messages(), ChartBatch(kind), rows);
    // After a success the register is read again. After a failure that happens only if the caller
    // asked for it; otherwise the grid and its position stay as they were.
    if (ok || requeryOnError)
        InterogarePlanCont();
}

// These seven handlers differ only in the operation and the flag. The two that add to or remove
// from SAF-T reporting pass false, so a failure there leaves the grid alone; the other five
// requery in both cases.
void TForm723::Adaugapentruextrasdecont1Click() { batch(int(ChartBatch::AddToStatements), true); }
void TForm723::Stergecontulpentruextrasdecont1Click() { batch(int(ChartBatch::RemoveFromStatements), true); }
void TForm723::AdaugaincontullaraportareSAFT1Click() { batch(int(ChartBatch::ReportInSaft), false); }
void TForm723::StergedinraportareSAFT1Click() { batch(int(ChartBatch::RemoveFromSaft), false); }
void TForm723::AplicatipcontClientSAFT1Click() { batch(int(ChartBatch::SaftCustomer), true); }
void TForm723::AplicatipcontFurnizorSAFT1Click() { batch(int(ChartBatch::SaftSupplier), true); }
void TForm723::StergetipcontSAFT1Click() { batch(int(ChartBatch::RemoveSaftType), true); }

// The categories are read each time the panel is opened, so changes made to them since then
// appear. Parent categories are left out, as only those with ISPARINTE = 0 can be applied.
void TForm723::Aplicacategorieprivindanalizafinanciara1Click()
{
    LookupRows rows;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select ID, DENUMIRE, TIPCATEGORIE from CATEGVENCHET where ISPARINTE = 0 order by DENUMIRE"));
        // The two texts follow the order of the headings given to lookupBox: category first, then
        // type.
        for (q.open(); !q.eof(); q.next())
            rows.push_back({q.field(0).asInt(), {q.field(1).asString().trimmed(), q.field(2).asString().trimmed()}});
    });
    fillLookup(cxLookupComboBox2, rows);
    cxTabControl4->show();
}

// The accounts are taken from the grid when saving and not when the panel was opened, so the
// selection may still be changed in between.
void TForm723::cxButton8Click()
{
    const int categorie = lookupId(cxLookupComboBox2);
    if (cxLookupComboBox2->currentIndex() < 0) {
        s_.messages().eroare(kTitlu, QStringLiteral("Selectati categoria"));
        return;
    }
    const QList<ChartRow> rows = selectedAccounts();
    // The panel stays open unless the category was applied, which keeps the choice at hand for
    // another try.
    if (applyProfitCategory(wTrans_, s_.messages(), rows, categorie))
        cxTabControl4->hide();
}

// Works on the current row alone, not on the whole selection. The id and old symbol are recorded
// now, and cxButton2Click uses those instead of the current row, so moving in the grid afterwards
// does not change the target.
void TForm723::Modificasimbolcont1Click()
{
    const int r = cxGrid2DBTableView1->currentRow();
    if (r < 0)
        return;
    SeteazaIdCont(cxGrid2DBTableView1->value(r, QStringLiteral("IDCONT")).toInt());
    cxTextEdit1->setText(cxGrid2DBTableView1->value(r, QStringLiteral("DENCONT")).toString());
    cxTabControl5->show();
    cxTextEdit2->setFocus();
}

// Replaces the symbol in steps: the new symbol is checked, the user confirms, and only then does
// changeSymbol write. A refusal or a declined question returns before the write and leaves the
// panel open.
void TForm723::cxButton2Click()
{
    const QString nou = cxTextEdit2->text().trimmed(), vechi = cxTextEdit1->text().trimmed();
    // Passed to the long calls so that the busy bar can move while they run. processEvents also
    // delivers clicks and keys, not just painting.
    const auto repaint = [] { QApplication::processEvents(); };
    marquee->show();
    QString refusal;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { refusal = symbolRefusal(s_.tg().dgest, rTrans_, nou, repaint); });
    marquee->hide();
    // An empty text means there is no objection to the symbol; any other text is the reason shown
    // to the user.
    if (!refusal.isEmpty()) {
        s_.messages().eroare(kTitlu, refusal);
        return;
    }
    // The extra question comes only when the length changes: 401.1 to 401.01 goes from 5 to 6
    // characters and asks, while 401.1 to 401.2 does not.
    if (nou.size() != vechi.size()
        && !s_.messages().confirma(kTitlu, QStringLiteral(" Atentie simbolul contului introdus nu are aceesi lungime cu "
                                                          "contul anterior . Continui prelucrarile ????"),
                                   2))
        return;
    // Both questions must be accepted, and the second is not asked once the first has been
    // declined.
    if (!s_.messages().confirma(kTitlu, QStringLiteral(" Atentie !!! Trebuie modificate contarile care implicau simbolul "
                                                       "contului vechi !!! Continui prelucrarile ???"),
                                3)
        || !s_.messages().confirma(kTitlu, QStringLiteral(" Modificarile sunt ireversibile !!! Sigur continui prelucrarile ??? "),
                                   3))
        return;
    marquee->show();
    // Since repaint delivers clicks during the change, the button is disabled to keep a second
    // click from starting the same change again.
    cxButton2->setEnabled(false);
    const bool ok = changeSymbol(s_.tg().dgest, wTrans_, s_.messages(), idCont_, vechi, nou, repaint);
    marquee->hide();
    cxButton2->setEnabled(true);
    if (!ok)
        return;
    cxTabControl5->hide();
    // The row is found again by its id, which still identifies the account after its symbol has
    // changed.
    InterogareSiPozitionare(idCont_);
}

// Unlike the batch operations, this passes no selected rows, so the grid's selection has no
// influence on it, and it does not requery the register afterwards.
void TForm723::AplicacodSAFT1Click()
{
    applySaftCodes(s_.tg().dgest, wTrans_, s_.messages());
}

} // namespace setup
