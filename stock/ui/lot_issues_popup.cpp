/*
 * Shows the issues or the reservations of one lot and, for issues, lets the user delete rows, move
 * consumption to other lots or look up a code's stock. The mode given to the constructor decides
 * the title, the query and whether the context menu exists. Reads go through rTr_ and writes
 * through wTr_, both on dgest. The two writing actions work on the selected rows and then run
 * InterogareIesiri again, so the grid shows what the database holds, whatever became of the
 * writes.
 */
#include "stock/ui/lot_issues_popup.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "stock/stock_ops_issues.h"
#include "stock/ui/stock_controls.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

namespace {

const QString kStocuri = QStringLiteral("Stocuri");

QVector<GridColumn> issueColumns()
{
    auto text = [](const char* f, const char* c, int w = 100) {
        return GridColumn(QString::fromLatin1(f), QString::fromLatin1(c), ValueKind::Text, w);
    };
    // Only quantity and value ask for a total; a sum of unit prices would mean nothing, so
    // PRETUNITAR passes false.
    auto num = [](const char* f, const char* c, bool total) {
        GridColumn g(QString::fromLatin1(f), QString::fromLatin1(c), ValueKind::Number);
        g.formatted(QStringLiteral(",0.####"));
        if (total)
            g.sum(QStringLiteral(",0.00"));
        return g;
    };
    // The actions fetch values by these field names: ID for deleting and re-allocating, CODBARE,
    // IDPROD and IDGESTIONAR for the stock lookup. IDGESTIONAR is hidden from the user but has to
    // stay in the list.
    return {
        text("NRDOC", "Nr. document", 80).count(QStringLiteral("#")),
        text("TIPDOCSIR", "Tip document"),
        text("PARTENER", "Partener", 150),
        GridColumn(QStringLiteral("DATA"), QStringLiteral("Data"), ValueKind::Date, 80),
        text("IDPROD", "Cod articol"),
        text("CODBARE", "Cod bare/Lot"),
        num("CANTITATE", "Cantitate", true),
        text("DENLUCRARE", "Obiectiv"),
        text("DENUMIRE", "Denumire articol", 200),
        num("PRETUNITAR", "Pret unitar", false),
        num("VALOARE", "Valoare", true),
        text("OBS", "Observatii"),
        text("CODINTERN", "Atribut 1"),
        text("CALITATEMATERIAL", "Atribut 2"),
        text("UM", "U.M.", 50),
        GridColumn(QStringLiteral("ID"), QStringLiteral("Id Iesire"), ValueKind::Integer, 70),
        text("GESTIONAR", "Gestiune"),
        GridColumn(QStringLiteral("IDDOC"), QStringLiteral("Id document"), ValueKind::Integer, 70),
        text("CREDIT", "Credit", 70),
        text("DEBIT", "Debit", 70),
        GridColumn(QStringLiteral("IDGESTIONAR"), QStringLiteral("IDGESTIONAR"), ValueKind::Integer).hidden(),
    };
}

} // namespace

LotIssuesPopup::LotIssuesPopup(shell::Services& services, int lotId, bool reservations, QWidget* parent)
    : QDialog(parent), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest), lotId_(lotId),
      reservations_(reservations)
{
    setObjectName(QStringLiteral("LotIssuesPopup"));
    setWindowTitle(reservations ? QStringLiteral("Rezervari") : QStringLiteral("Iesiri"));
    grid = new platform::ui::Grid(this, issueColumns());
    grid->setObjectName(QStringLiteral("gridIesiri"));
    // Deleting and re-allocating take all selected rows, while the stock lookup uses the focused
    // row alone.
    grid->setMultiSelect(true);
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    lStoc = new QLabel(QStringLiteral("Stoc"), this);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grid, 1);
    l->addWidget(lStoc);
    resize(1100, 360);
    // The five actions are created in issues mode only; a reservations popup has no menu entries,
    // and their pointers are not set there.
    if (!reservations) {
        Stergepozitiadinconsum1 = menuAction(grid, QStringLiteral("Sterge pozitia din consum ..."), "Stergepozitiadinconsum1");
        Realocareconsumdupacodlot1 =
            menuAction(grid, QStringLiteral("Realocare consum dupa cod lot ..."), "Realocareconsumdupacodlot1");
        Realocareconsumdupacodarticol1 =
            menuAction(grid, QStringLiteral("Realocare consum dupa cod articol ..."), "Realocareconsumdupacodarticol1");
        Stocdupacodlot1 = menuAction(grid, QStringLiteral("Stoc dupa cod lot ..."), "Stocdupacodlot1");
        Stocdupacodarticol1 = menuAction(grid, QStringLiteral("Stoc dupa cod articol ..."), "Stocdupacodarticol1");
        // Right 1217 gates the three actions that change data; the two stock lookups only read and
        // stay enabled without it.
        const bool drept = s_.hasRight(1217);
        for (QAction* a : {Stergepozitiadinconsum1, Realocareconsumdupacodlot1, Realocareconsumdupacodarticol1})
            a->setEnabled(drept);
        connect(Stergepozitiadinconsum1, &QAction::triggered, this, &LotIssuesPopup::StergePozitiile);
        connect(Realocareconsumdupacodlot1, &QAction::triggered, this, [this] { Realoca(true); });
        connect(Realocareconsumdupacodarticol1, &QAction::triggered, this, [this] { Realoca(false); });
        connect(Stocdupacodlot1, &QAction::triggered, this, [this] { StocDupaCod(true); });
        connect(Stocdupacodarticol1, &QAction::triggered, this, [this] { StocDupaCod(false); });
    }
    platform::ui::closeOnEscape(this);
    InterogareIesiri();
}

// Serves both modes, as reservations_ picks the rows in prepareLotIssues. It refills the whole
// grid, so row numbers taken before a call must not be used after it.
void LotIssuesPopup::InterogareIesiri()
{
    shell::readScoped(rTr_, s_.messages(), kStocuri, [&] {
        platform::db::Query q(rTr_);
        prepareLotIssues(q, lotId_, reservations_);
        q.execute();
        grid->fill(q);
    });
}

void LotIssuesPopup::StergePozitiile()
{
    const QList<int> rows = grid->selectedRows();
    if (rows.isEmpty() || grid->currentRow() < 0)
        return;
    // The whole selection is deleted within one ScrieInBaza call, unlike Realoca, which makes
    // separate calls for each row.
    shell::ScrieInBaza(wTr_, s_.messages(), kStocuri, [&] {
        for (int r : rows)
            deleteIssue(wTr_, grid->value(r, QStringLiteral("ID")).toInt());
    });
    InterogareIesiri();
}

// Handles the selected rows one after another: read the issue, check that it can be re-allocated,
// delete it, issue its content again. With three rows selected and one not reallocatable, that
// makes two deletions and two re-issues, four ScrieInBaza calls in all.
void LotIssuesPopup::Realoca(bool byLotCode)
{
    const QList<int> rows = grid->selectedRows();
    if (rows.isEmpty() || grid->currentRow() < 0)
        return;
    for (int r : rows) {
        // Holds the issue as read before the deletion; reissueFromOldestLots works from this copy
        // once deleteIssue has been called for the row.
        std::optional<IssueRow> row;
        // Starts false, so a row whose read fails before the check is skipped and not deleted.
        bool deRealocat = false;
        shell::readScoped(rTr_, s_.messages(), kStocuri, [&] {
            row = readIssue(rTr_, grid->value(r, QStringLiteral("ID")).toInt());
            // The test of row comes first because an ID that yields no issue leaves it empty, and
            // dereferencing it would be undefined.
            deRealocat = row && reallocatable(rTr_, *row, byLotCode);
        });
        if (!deRealocat)
            continue;
        // the deletion and the new issues commit apart: a failed second step
        // leaves the row in OUTARTOLD
        shell::ScrieInBaza(wTr_, s_.messages(), QString(), [&] { deleteIssue(wTr_, row->id); });
        shell::ScrieInBaza(wTr_, s_.messages(), QString(), [&] { reissueFromOldestLots(wTr_, *row, byLotCode); });
    }
    // Refilled only after the loop, since rows holds positions in the grid as it was when the
    // action started.
    InterogareIesiri();
}

void LotIssuesPopup::StocDupaCod(bool byLotCode)
{
    const int r = grid->currentRow();
    if (r < 0)
        return;
    // Stays empty when the lookup fails or gives no value; the label then shows its caption
    // without a number, which keeps "no value" distinct from a stock of 0.
    std::optional<double> stoc;
    shell::readScoped(rTr_, s_.messages(), kStocuri, [&] {
        // The code comes from the lot code or the item column, and byLotCode also tells codeStock
        // which kind it received, so the two must agree.
        const QString cod = grid->value(r, byLotCode ? QStringLiteral("CODBARE") : QStringLiteral("IDPROD")).toString();
        stoc = codeStock(rTr_, byLotCode, cod, grid->value(r, QStringLiteral("IDGESTIONAR")).toInt());
    });
    // Four decimals in Romanian notation: 1234.5 is shown as 1.234,5000.
    lStoc->setText((byLotCode ? QStringLiteral("Stoc cod lot ") : QStringLiteral("Stoc cod articol ")) +
                   (stoc ? QLocale(QLocale::Romanian).toString(*stoc, 'f', 4) : QString()));
}

} // namespace stock
