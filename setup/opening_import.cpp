/*
 * Loads opening amounts from a worksheet into the month's tables, either per account into NCONT or
 * per account and partner into SP. Both imports hand their row loop to runImport, which owns the
 * transaction and the error message. Inside the loop, statements prepared once are run again for
 * each row: symbols become ids first, then the amounts are written. An unknown account or partner
 * is only collected in notFound, while an exception ends the whole import.
 */
#include "setup/opening_import.h"
#include "setup/amount_text.h"
#include "setup/month_charts.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "platform/files/workbook.h"
#include "shell/core/error_texts.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"

namespace setup {

namespace {

void prepareLookup(platform::db::Query& q, const QString& monthSuffix)
{
    // The column is lower-cased here and the text in idOf, so the two must change together.
    q.setSql(QStringLiteral("select first 1 IDCONT from %1 where lower(DENCONT) = :s").arg(monthChart(monthSuffix)));
}

int idOf(platform::db::Query& q, const QString& symbol)
{
    q.set("s", symbol.trimmed().toLower());
    q.open();
    // -1 stands for not found, so an id of 0 would still count as found. Closing the query lets
    // the next row reuse it.
    const int id = q.eof() ? -1 : q.field(0).asInt();
    q.close();
    return id;
}

// The frame of both imports: one transaction, the first error undoing every
// row and shown under " ".
OpeningImport runImport(platform::db::Transaction& wTrans, shell::Mesaje& messages,
                        const std::function<void(OpeningImport&)>& rows)
{
    OpeningImport result;
    // ok turns true only after the commit. On an error the rows are undone before the message
    // appears, and imported returns to 0 because the loop had already counted rows that no longer
    // stand; notFound keeps what it gathered.
    try {
        shell::RestartTranzactie(wTrans);
        rows(result);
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

double amount(platform::files::Worksheet& sheet, int row, int column)
{
    // The flag tells cellAmount whether the sheet holds the cell as a number, since the text alone
    // does not show it.
    return cellAmount(sheet.row(row).value(column), sheet.isNumber(row, column));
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
    return runImport(wTrans, messages, [&](OpeningImport& result) {
        // Runs in the import's own transaction, and is prepared outside the loop so that each row
        // only binds a new symbol.
        platform::db::Query lookup(wTrans);
        prepareLookup(lookup, monthSuffix);
        platform::db::Query update(wTrans);
        update.setSql(QStringLiteral("update %1 set SOLDID = :SOLDID, SOLDIC = :SOLDIC, RULAJPD = :RULAJPD, "
                                     "RULAJPC = :RULAJPC where IDCONT = :IDCONT")
                          .arg(monthChart(monthSuffix)));
        for (int r = 0; r < sheet.rowCount(); ++r) {
            const QString cont = sheet.row(r).value(columns.cont);
            if (cont.trimmed().isEmpty())
                continue;
            const int id = idOf(lookup, cont);
            if (id < 0) {
                // An unknown symbol does not stop the import: the other rows are still written and
                // committed.
                result.notFound << cont;
                continue;
            }
            update.set("SOLDID", amount(sheet, r, columns.soldId));
            update.set("SOLDIC", amount(sheet, r, columns.soldIc));
            update.set("RULAJPD", amount(sheet, r, columns.rulajPd));
            update.set("RULAJPC", amount(sheet, r, columns.rulajPc));
            update.set("IDCONT", id);
            update.execute();
            // Counts rows written, not distinct accounts: a symbol on two rows counts twice and
            // the later amounts stay.
            ++result.imported;
            // r is zero-based, so r + 1 is the row number as a spreadsheet shows it.
            if (progress)
                progress(result.imported, r + 1);
        }
    });
}

OpeningImport importPartnerOpening(platform::db::Transaction& wTrans, shell::Mesaje& messages,
                                   platform::files::Worksheet& sheet, const PartnerOpeningColumns& columns,
                                   const QString& monthSuffix, const std::function<void(int count, int row)>& progress)
{
    return runImport(wTrans, messages, [&](OpeningImport& result) {
        platform::db::Query account(wTrans);
        prepareLookup(account, monthSuffix);
        platform::db::Query partner(wTrans);
        // The order by puts a fiscal code match ahead of a name match: if the text is one
        // partner's name and another's code, the latter sorts as 0 and is taken. Partner 0 can
        // never be chosen.
        partner.setSql(QStringLiteral("select first 1 IDPARTENER from PARTENERI where IDPARTENER <> 0 and "
                                      "(lower(trim(CODFISC)) = :t or lower(trim(DENUMIRE)) = :t) "
                                      "order by iif(lower(trim(CODFISC)) = :t, 0, 1)"));
        platform::db::Query write(wTrans);
        // An existing pair has its amounts replaced, not added to, and its POZITIA set to 1. A
        // pair repeated in the sheet keeps the amounts of its last row.
        write.setSql(QStringLiteral("update or insert into %1 (IDCONT, IDPART, POZITIA, SOLDID, SOLDIC, RULAJPD, RULAJPC) "
                                    "values (:IDCONT, :IDPART, 1, :SOLDID, :SOLDIC, :RULAJPD, :RULAJPC) "
                                    "matching (IDCONT, IDPART)")
                         .arg(platform::db::checkedIdentifier(QStringLiteral("SP") + monthSuffix)));
        for (int r = 0; r < sheet.rowCount(); ++r) {
            const QString cont = sheet.row(r).value(columns.cont);
            const QString nume = sheet.row(r).value(columns.partener);
            // Only a row with both cells blank is passed over silently; with one blank it goes on
            // and is listed below, for example as "411 / ".
            if (cont.trimmed().isEmpty() && nume.trimmed().isEmpty())
                continue;
            const int idCont = cont.trimmed().isEmpty() ? -1 : idOf(account, cont);
            partner.set("t", nume.trimmed().toLower());
            partner.open();
            // A blank name is refused even if the query found a row, because the empty text would
            // equal a blank CODFISC or DENUMIRE.
            const int idPart = partner.eof() || nume.trimmed().isEmpty() ? -1 : partner.field(0).asInt();
            partner.close();
            // Both ids are looked up before this test, and the listed text shows both cells
            // whichever of the two was missing.
            if (idCont < 0 || idPart < 0) {
                result.notFound << cont.trimmed() + QStringLiteral(" / ") + nume.trimmed();
                continue;
            }
            write.set("IDCONT", idCont);
            write.set("IDPART", idPart);
            write.set("SOLDID", amount(sheet, r, columns.soldId));
            write.set("SOLDIC", amount(sheet, r, columns.soldIc));
            write.set("RULAJPD", amount(sheet, r, columns.rulajPd));
            write.set("RULAJPC", amount(sheet, r, columns.rulajPc));
            write.execute();
            ++result.imported;
            if (progress)
                progress(result.imported, r + 1);
        }
    });
}

} // namespace setup
