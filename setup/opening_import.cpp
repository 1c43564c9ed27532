#include "setup/opening_import.h"
#include "setup/amount_text.h"
#include "setup/month_charts.h"

#include "platform/db/query.h"
#include "platform/files/workbook.h"
#include "shell/core/error_texts.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"

namespace setup {

namespace {

void prepareLookup(platform::db::Query& q, const QString& monthSuffix)
{
    q.setSql(QStringLiteral("select first 1 IDCONT from %1 where lower(DENCONT) = :s").arg(monthChart(monthSuffix)));
}

int idOf(platform::db::Query& q, const QString& symbol)
{
    q.set("s", symbol.trimmed().toLower());
    q.open();
    const int id = q.eof() ? -1 : q.field(0).asInt();
    q.close();
    return id;
}

} // namespace

int GetIdCont(platform::db::Transaction& tr, const QString& monthSuffix, const QString& symbol)
{
    platform::db::Query q(tr);
    prepareLookup(q, monthSuffix);
    return idOf(q, symbol);
}

OpeningImport importOpeningBalances(platform::db::Transaction& wTrans, shell::Mesaje& messages,
                                    platform::files::Worksheet& sheet, const OpeningColumns& columns,
                                    const QString& monthSuffix, const std::function<void(int count, int row)>& progress)
{
    OpeningImport result;
    try {
        shell::RestartTranzactie(wTrans);
        platform::db::Query lookup(wTrans);
        prepareLookup(lookup, monthSuffix);
        platform::db::Query update(wTrans);
        update.setSql(QStringLiteral("update %1 set SOLDID = :SOLDID, SOLDIC = :SOLDIC, RULAJPD = :RULAJPD, "
                                     "RULAJPC = :RULAJPC where IDCONT = :IDCONT")
                          .arg(monthChart(monthSuffix)));
        const auto amount = [&sheet](int row, int column) {
            return cellAmount(sheet.row(row).value(column), sheet.isNumber(row, column));
        };
        for (int r = 0; r < sheet.rowCount(); ++r) {
            const QString cont = sheet.row(r).value(columns.cont);
            if (cont.trimmed().isEmpty())
                continue;
            const int id = idOf(lookup, cont);
            if (id < 0) {
                result.notFound << cont;
                continue;
            }
            update.set("SOLDID", amount(r, columns.soldId));
            update.set("SOLDIC", amount(r, columns.soldIc));
            update.set("RULAJPD", amount(r, columns.rulajPd));
            update.set("RULAJPC", amount(r, columns.rulajPc));
            update.set("IDCONT", id);
            update.execute();
            ++result.imported;
            if (progress)
                progress(result.imported, r + 1);
        }
        shell::ConfirmaTranzactie(wTrans);
        result.ok = true;
    } catch (const std::exception& e) {
        const QString text = shell::MesajEroareBD(e);
        shell::undoFailedWrite(wTrans);
        messages.eroare(QStringLiteral(" "), text);
        result.imported = 0;
    }
    return result;
}

} // namespace setup
