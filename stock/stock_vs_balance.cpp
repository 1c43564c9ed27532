/*
 * Sets the value of the stock lots against the account balances, per account and month, and stores
 * both sides in STOCVSBALANTA. For each month the stock figures are read and written to that
 * month's columns, then the balance figures are merged into the same rows and the difference is
 * worked out from the stored stock value. The balance step therefore has to follow the stock step.
 * Reads go through rTr and writes through wTr, one ScrieInBaza call per account, with column names
 * built from the month's prefix.
 */
#include "stock/stock_vs_balance.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "stock/stock_report_lock.h"

#include <QDate>
#include <QVector>

namespace stock {

namespace {

const QString titlu = QStringLiteral("Corelatii stocuri vs balanta");

// One row of IDLUNA: luna is the month number, read from SIMBOL, while nume is the text of the
// column LUNA.
struct Month {
    int an = 0, luna = 0;
    QString nume;
};

// One account's amounts in a fixed order: opening, received, issued, closing. writeFigures pairs
// v[k] with the k-th column name, so the two readers and the column lists must keep this order.
struct AccountFigures {
    QString dencont, descont;
    int idcont = 0;
    double v[4] = {0, 0, 0, 0};
};

QVector<Month> monthsToProcess(const StockVsBalanceRun& run, bool wholeYear)
{
    QVector<Month> out;
    shell::readScoped(run.rTr, run.mesaje, titlu, [&] {
        platform::db::Query q(run.rTr);
        if (wholeYear) {
            q.setSql(QStringLiteral("select ANUL, SIMBOL, LUNA from IDLUNA where ANUL = :an order by IDLUNA"));
            q.set("an", run.ctx.AnulCurent);
        } else {
            q.setSql(QStringLiteral("select ANUL, SIMBOL, LUNA from IDLUNA where IDLUNA = :id"));
            q.set("id", run.ctx.IdLunaCurenta);
        }
        // The braces fill Month in its declared order. A SIMBOL that is not a number becomes 0,
        // which has no month prefix, so the run passes over that month.
        for (q.execute(); !q.eof(); q.next())
            out.push_back({q.field("ANUL").asString().trimmed().toInt(), q.field("SIMBOL").asString().trimmed().toInt(),
                           q.field("LUNA").asString().trimmed()});
    });
    return out;
}

QVector<AccountFigures> stockFigures(const StockVsBalanceRun& run, const QDate& start, const QDate& end)
{
    QVector<AccountFigures> out;
    shell::readScoped(run.rTr, run.mesaje, titlu, [&] {
        platform::db::Query q(run.rTr);
        // Each lot counts at quantity times its unit price: 10 opening, 5 received and 3 issued at
        // a price of 2 give a closing value of 24. The having clause tests the quantities, so an
        // account whose lots all have price 0 is still listed.
        q.setSql(QStringLiteral(
            "select c.DENCONT, c.IDCONT, c.DENUMIRE, sum(s.STOCINITIAL * i.PRETUNITAR) as SI, "
            "sum(s.INTRARI * i.PRETUNITAR) as VIN, sum(s.IESIRI * i.PRETUNITAR) as IES, "
            "sum((s.STOCINITIAL + s.INTRARI - s.IESIRI) * i.PRETUNITAR) as SF "
            "from STOCURILUNACURENTAGEST1(:dataMin, :dataMax, :gestname) s "
            "join INART i on i.ID = s.ID join NCONT c on c.IDCONT = i.IDGESTCONT "
            "where c.DENCONT like '3%' group by c.DENCONT, c.IDCONT, c.DENUMIRE "
            "having sum(s.STOCINITIAL) <> 0 or sum(s.INTRARI) <> 0 or sum(s.IESIRI) <> 0"));
        q.set("dataMin", start).set("dataMax", end).set("gestname", QStringLiteral("3%"));
        for (q.execute(); !q.eof(); q.next()) {
            AccountFigures a{q.field("DENCONT").asString(), q.field("DENUMIRE").asString(), q.field("IDCONT").asInt()};
            a.v[0] = q.field("SI").asDouble();
            a.v[1] = q.field("VIN").asDouble();
            a.v[2] = q.field("IES").asDouble();
            a.v[3] = q.field("SF").asDouble();
            out.push_back(a);
        }
    });
    return out;
}

// Asks Firebird's own catalogue, since a select from a table that does not exist would fail. The
// comparison is case sensitive, and unquoted names are stored in upper case, so table must be in
// upper case too.
bool monthTableExists(const StockVsBalanceRun& run, const QString& table)
{
    bool exists = false;
    shell::readScoped(run.rTr, run.mesaje, titlu, [&] {
        platform::db::Query q(run.rTr);
        q.setSql(QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :n"));
        q.set("n", table);
        q.execute();
        exists = !q.eof();
    });
    return exists;
}

QVector<AccountFigures> balanceFigures(const StockVsBalanceRun& run, const QString& table)
{
    QVector<AccountFigures> out;
    shell::readScoped(run.rTr, run.mesaje, titlu, [&] {
        platform::db::Query q(run.rTr);
        // The table name cannot be a parameter and is put into the text, so the caller has to pass
        // it through checkedIdentifier first. coalesce is needed because one null amount would
        // make the whole sum null.
        q.setSql(QStringLiteral(
            "select DENCONT, IDCONT, DENUMIRE, coalesce(SOLDID, 0) + coalesce(RULAJPD, 0) - coalesce(RULAJPC, 0) as SIB, "
            "coalesce(RULAJCD, 0) as INB, coalesce(RULAJCC, 0) as IESB, coalesce(SOLDFD, 0) as SFB from %1 "
            "where DENCONT like '3%' and FELCONT = 'F' and "
            "(coalesce(SOLDID, 0) + coalesce(RULAJPD, 0) - coalesce(SOLDIC, 0) - coalesce(RULAJPC, 0) <> 0 "
            "or coalesce(RULAJCD, 0) <> 0 or coalesce(RULAJCC, 0) <> 0 or coalesce(SOLDFD, 0) <> 0)")
                     .arg(table));
        for (q.execute(); !q.eof(); q.next()) {
            AccountFigures a{q.field("DENCONT").asString(), q.field("DENUMIRE").asString(), q.field("IDCONT").asInt()};
            a.v[0] = q.field("SIB").asDouble();
            a.v[1] = q.field("INB").asDouble();
            a.v[2] = q.field("IESB").asDouble();
            a.v[3] = q.field("SFB").asDouble();
            out.push_back(a);
        }
    });
    return out;
}

// update-or-insert of the row (DENCONT, IDCONT, DESCONT) with four month columns
void writeFigures(const StockVsBalanceRun& run, const AccountFigures& a, const QStringList& columns)
{
    // Column names go into the text and the amounts go in as :v0 to :v3. For March and the stock
    // side, names becomes ", MARSI, MARIN, MARIES, MARSF". columns must hold at least four names.
    QString names, values;
    for (int k = 0; k < 4; ++k) {
        names += QStringLiteral(", ") + platform::db::checkedIdentifier(columns[k]);
        values += QStringLiteral(", :v%1").arg(k);
    }
    platform::db::Query q(run.wTr);
    // A row with the same three key values has just these four columns overwritten, which lets the
    // months and the two sides share a row. They meet there only if number, id and name are all
    // equal.
    q.setSql(QStringLiteral("update or insert into STOCVSBALANTA (DENCONT, IDCONT, DESCONT%1) "
                            "values (:dencont, :idcont, :descont%2) matching (DENCONT, IDCONT, DESCONT)")
                 .arg(names, values));
    q.set("dencont", a.dencont).set("idcont", a.idcont).set("descont", a.descont);
    for (int k = 0; k < 4; ++k)
        q.set(QStringLiteral("v%1").arg(k), a.v[k]);
    q.execute();
}

void say(const StockVsBalanceRun& run, const QString& text)
{
    // The callback is optional, and calling an empty std::function would throw.
    if (run.progress)
        run.progress(text);
}

} // namespace

// A number outside 1 to 12 gives an empty string, which the run takes as the sign to leave the
// month out.
QString monthPrefix(int month)
{
    static const char* const p[] = {"IAN", "FEB", "MAR", "APR", "MAI", "IUN", "IUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    return month >= 1 && month <= 12 ? QString::fromLatin1(p[month - 1]) : QString();
}

bool PrelucrareStocVsBalanta(const StockVsBalanceRun& run, bool wholeYear)
{
    // A local of the whole function, so that its lifetime spans the emptying, the months and the
    // final update.
    StockReportLock lock(run.db, lucrare::StocVsBalanta, run.ctx.NumePrenumeUtilizator);
    if (!lock.taken()) {
        run.mesaje.eroare(titlu, lock.reason());
        return false;
    }
    // A run for the working month must not empty the table, since the other months' columns in it
    // are to stay.
    if (wholeYear)
        shell::ScrieInBaza(run.wTr, run.mesaje, QString(), [&] {
            platform::db::Query q(run.wTr);
            q.setSql(QStringLiteral("delete from STOCVSBALANTA"));
            q.execute();
        });

    for (const Month& m : monthsToProcess(run, wholeYear)) {
        const QString p = monthPrefix(m.luna);
        if (p.isEmpty())
            continue;
        // The last day is found by going one month on and one day back: 1 February 2026 becomes 1
        // March, then 28 February. Leap years need no case of their own.
        const QDate start(m.an, m.luna, 1);
        const QDate end = start.addMonths(1).addDays(-1);
        say(run, QStringLiteral("Prelucrare luna ") + m.nume);

        for (const AccountFigures& a : stockFigures(run, start, end)) {
            say(run, QStringLiteral("Prelucrare luna ") + m.nume + QStringLiteral(" Stocuri"));
            shell::ScrieInBaza(run.wTr, run.mesaje, QString(), [&] {
                writeFigures(run, a, {p + QStringLiteral("SI"), p + QStringLiteral("IN"), p + QStringLiteral("IES"),
                                      p + QStringLiteral("SF")});
            });
        }

        // Two digits for the month and four for the year, filled with zeros: March 2026 gives
        // NCONT032026.
        const QString table = platform::db::checkedIdentifier(
            QStringLiteral("NCONT%1%2").arg(m.luna, 2, 10, QLatin1Char('0')).arg(m.an, 4, 10, QLatin1Char('0')));
        // A missing table costs this month its balance side and nothing more: the stock figures
        // written above stay, and the loop goes on with the next month.
        if (!monthTableExists(run, table)) {
            run.mesaje.eroare(titlu, QStringLiteral("Tabelele lunii %1 %2 nu exista: balanta lunii nu poate fi comparata.")
                                         .arg(m.nume).arg(m.an));
            continue;
        }
        for (const AccountFigures& a : balanceFigures(run, table)) {
            say(run, QStringLiteral("Prelucrare luna ") + m.nume + QStringLiteral(" Balanta"));
            shell::ScrieInBaza(run.wTr, run.mesaje, QString(), [&] {
                writeFigures(run, a, {p + QStringLiteral("SIB"), p + QStringLiteral("INB"), p + QStringLiteral("IESB"),
                                      p + QStringLiteral("SFB")});
                platform::db::Query q(run.wTr);
                // Closing stock less closing balance: 120 against 100 gives 20. An account with a
                // balance but no stock has null in the SF column, counted as 0, so the result is
                // -100. The row exists by now because writeFigures has just inserted or updated
                // it.
                q.setSql(QStringLiteral("update STOCVSBALANTA set %1 = coalesce(%2, 0) - :soldfd where IDCONT = :idcont")
                             .arg(platform::db::checkedIdentifier(p + QStringLiteral("DIF")),
                                  platform::db::checkedIdentifier(p + QStringLiteral("SF"))));
                q.set("soldfd", a.v[3]).set("idcont", a.idcont);
                q.execute();
            });
        }
    }

    // TOTDIF takes December's difference as it stands; the months are not added up. The outcome of
    // this write is also what the function returns.
    const bool ok = shell::ScrieInBaza(run.wTr, run.mesaje, QString(), [&] {
        platform::db::Query q(run.wTr);
        q.setSql(QStringLiteral("update STOCVSBALANTA set TOTDIF = DECDIF"));
        q.execute();
    });
    say(run, QStringLiteral("Gata"));
    return ok;
}

} // namespace stock
