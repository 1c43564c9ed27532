/*
 * Changes account data that lives in several tables, in two styles. runChartBatch,
 * applyProfitCategory and changeSymbol each hand shell::ScrieInBaza one lambda holding all their
 * statements and return its result. applySaftCodes drives the write transaction itself and commits
 * after every account. symbolRefusal only reads; changeSymbol does not repeat its tests, so the
 * caller has to ask for the refusal first. Charts kept per month are reached through table names
 * from monthChart or forEveryChart, which are put into the SQL text.
 */
#include "setup/chart_operations.h"
#include "setup/every_chart.h"
#include "setup/month_charts.h"

#include "platform/db/query.h"
#include "shell/core/error_texts.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"
#include "shell/text/date_text_routines.h"

namespace setup {

namespace {

const QString kBatchTitle = QStringLiteral(" ");

// Sets the text once and then binds and executes it for each row, so `bind` must fill the
// parameters of this same `q`, and all of them. An empty list executes nothing.
void forEachRow(platform::db::Query& q, const QString& sql, const QList<ChartRow>& rows,
                const std::function<void(const ChartRow&)>& bind)
{
    q.setSql(sql);
    for (const ChartRow& r : rows) {
        bind(r);
        q.execute();
        q.close();
    }
}

} // namespace

bool runChartBatch(platform::db::Database& db, platform::db::Transaction& wTrans, shell::Mesaje& messages,
                   ChartBatch batch, const QList<ChartRow>& rows)
{
    return shell::ScrieInBaza(wTrans, messages, kBatchTitle, [&] {
        platform::db::Query q(wTrans);
        // Serves the two deletes, whose only parameter is the account id.
        const auto byId = [&q](const ChartRow& r) { q.set("IDCONT", r.idCont); };
        switch (batch) {
        case ChartBatch::AddToStatements:
            forEachRow(q, QStringLiteral("insert into EXTRASCONT (IDCONT, DENCONT) values (:IDCONT, :DENCONT)"), rows,
                       [&q](const ChartRow& r) {
                           q.set("IDCONT", r.idCont);
                           q.set("DENCONT", r.simbol);
                       });
            break;
        case ChartBatch::RemoveFromStatements:
            forEachRow(q, QStringLiteral("delete from EXTRASCONT where IDCONT = :IDCONT"), rows, byId);
            break;
        case ChartBatch::ReportInSaft:
        case ChartBatch::RemoveFromSaft:
            // forEachRow does not fit here, because the table name is part of the text and changes
            // with every chart. The text is therefore set again for each pair of row and chart: 2
            // rows over 13 charts make 26 updates.
            for (const ChartRow& r : rows)
                forEveryChart(db, wTrans, [&](const QString& table) {
                    q.setSql(QStringLiteral("update %1 set ISSAFT = :v where IDCONT = :IDCONT").arg(table));
                    q.set("v", batch == ChartBatch::ReportInSaft ? 1 : 0);
                    q.set("IDCONT", r.idCont);
                    q.execute();
                    q.close();
                });
            break;
        case ChartBatch::SaftCustomer:
        case ChartBatch::SaftSupplier:
            // Matching on IDCONT replaces the type an account already has: marking a customer as
            // supplier turns "Client" 0 into "Furnizor" 1 instead of adding a second row.
            forEachRow(q, QStringLiteral("update or insert into D406SAFTTIPCONT (IDCONT, TIPCONT, TIPINTCONT) "
                                         "values (:IDCONT, :TIPCONT, :TIPINTCONT) matching (IDCONT)"),
                       rows, [&q, batch](const ChartRow& r) {
                           const bool client = batch == ChartBatch::SaftCustomer;
                           q.set("IDCONT", r.idCont);
                           q.set("TIPCONT", client ? QStringLiteral("Client") : QStringLiteral("Furnizor"));
                           q.set("TIPINTCONT", client ? 0 : 1);
                       });
            break;
        case ChartBatch::RemoveSaftType:
            forEachRow(q, QStringLiteral("delete from D406SAFTTIPCONT where IDCONT = :IDCONT"), rows, byId);
            break;
        }
    });
}

bool applyProfitCategory(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QList<ChartRow>& rows,
                         int idCategorie)
{
    return shell::ScrieInBaza(wTrans, messages, kBatchTitle, [&] {
        platform::db::Query q(wTrans);
        // An account that already has a category is moved to the new one, since the match is on
        // the account alone.
        forEachRow(q, QStringLiteral("update or insert into CORESPCONTVENCHELT (IDCONT, IDCATEGVENCHET) "
                                     "values (:IDCONT, :IDCATEG) matching (IDCONT)"),
                   rows, [&q, idCategorie](const ChartRow& r) {
                       q.set("IDCONT", r.idCont);
                       q.set("IDCATEG", idCategorie);
                   });
    });
}

bool applySaftCodes(platform::db::Database& db, platform::db::Transaction& wTrans, shell::Mesaje& messages)
{
    try {
        QStringList tables;
        {
            // The table names are gathered before the first write, with the months first and NCONT
            // last, which is also the order in which the codes are written.
            shell::RestartTranzactie(wTrans);
            for (const QString& s : monthSuffixes(db, wTrans))
                tables << monthChart(s);
            tables << QStringLiteral("NCONT");
        }
        for (const QString& table : tables) {
            QList<ChartRow> accounts;
            platform::db::Query list(wTrans);
            list.setSql(QStringLiteral("select IDCONT, DENCONT from %1").arg(table));
            // The accounts are copied into memory and the list is closed before the updates begin.
            // The loop below restarts and commits this same transaction for each account, and a
            // cursor still open on it would not survive that.
            for (list.open(); !list.eof(); list.next())
                accounts << ChartRow{list.field(0).asInt(), list.field(1).asString()};
            list.close();
            platform::db::Query q(wTrans);
            q.setSql(QStringLiteral("update %1 set CODSAFT = :c where IDCONT = :IDCONT").arg(table));
            for (const ChartRow& a : accounts) {
                shell::RestartTranzactie(wTrans);
                // Only digits are kept, so "401.02" gives the code 40102.
                q.set("c", shell::DoarCifre(a.simbol.trimmed()));
                q.set("IDCONT", a.idCont);
                q.execute();
                shell::ConfirmaTranzactie(wTrans);
            }
        }
        return true;
    } catch (const std::exception& e) {
        // The exception has left both loops, so the remaining accounts and tables are skipped.
        // Only the update in progress is still there to undo, as the earlier ones were committed
        // one by one.
        const QString text = shell::MesajEroareBD(e);
        shell::undoFailedWrite(wTrans);
        messages.eroare(QString(), text);
        return false;
    }
}

QString symbolRefusal(platform::db::Database& db, platform::db::Transaction& rTrans, const QString& nou,
                      const std::function<void()>& eachMonth)
{
    const QString simbol = nou.trimmed();
    if (simbol.isEmpty())
        return QStringLiteral(" Introduceti simbol cont nou !!! ");
    const QString exists = QStringLiteral("Simbol cont ") + simbol
                           + QStringLiteral(" exista deja !!! Introduceti un alt simbol  !!!");
    // Looks for the trimmed symbol in one table; a single row is enough to refuse it, hence "first
    // 1".
    const auto found = [&](const QString& table) {
        platform::db::Query q(rTrans);
        q.setSql(QStringLiteral("select first 1 1 from %1 where DENCONT = :s").arg(table));
        q.set("s", simbol);
        q.open();
        return !q.eof();
    };
    // The two fixed tables come before the months, so a symbol found there is refused without
    // walking the month charts or calling `eachMonth`.
    if (found(QStringLiteral("NCONT")) || found(QStringLiteral("PLANCONT")))
        return exists;
    for (const QString& s : monthSuffixes(db, rTrans)) {
        if (eachMonth)
            eachMonth();
        // The existence test must stay on the left: a select from a month chart that is not there
        // would raise an error instead of answering no.
        if (monthChartExists(db, rTrans, s) && found(monthChart(s)))
            return exists;
    }
    return {};
}

bool changeSymbol(platform::db::Database& db, platform::db::Transaction& wTrans, shell::Mesaje& messages, int idCont,
                  const QString& vechi, const QString& nou, const std::function<void()>& eachStatement)
{
    const QString v = vechi.trimmed(), n = nou.trimmed();
    return shell::ScrieInBaza(wTrans, messages, QString(), [&] {
        platform::db::Query q(wTrans);
        // Binds just the parameters the statement names, because the statements differ: the charts
        // are found by account id, the journal by the old symbol in `value`. `eachStatement` runs
        // while the transaction is still open.
        const auto run = [&](const QString& sql, const QString& value) {
            q.setSql(sql);
            q.set("nou", n);
            if (sql.contains(QLatin1String(":IDCONT")))
                q.set("IDCONT", idCont);
            if (sql.contains(QLatin1String(":vechi")))
                q.set("vechi", value);
            q.execute();
            q.close();
            if (eachStatement)
                eachStatement();
        };
        run(QStringLiteral("update PLANCONT set DENCONT = :nou where IDCONT = :IDCONT"), {});
        const QStringList months = lockedMonthSuffixes(db, wTrans);
        run(QStringLiteral("update NCONT set DENCONT = :nou where IDCONT = :IDCONT"), {});
        // The journal rows are found by symbol text, not by id, and each side has its own update,
        // so a row with the old symbol on both sides is changed by both.
        run(QStringLiteral("update JURNALGESTCUMULAT set DEBIT = :nou where DEBIT = :vechi"), v);
        run(QStringLiteral("update JURNALGESTCUMULAT set CREDIT = :nou where CREDIT = :vechi"), v);
        // With 12 month charts this brings the total to 16 statements, and so 16 calls of
        // `eachStatement`: four above and one per month.
        for (const QString& s : months)
            run(QStringLiteral("update %1 set DENCONT = :nou where IDCONT = :IDCONT").arg(monthChart(s)), {});
    });
}

} // namespace setup
