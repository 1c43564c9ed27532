/*
 * Builds the SQL of the chart lists and opens it on the caller's query, which is left on the
 * result for the caller to read. The two filtered lists share filterColumn for the compared column
 * and likePrefix for the typed text, which travels as a bound parameter. Table and column names
 * are put into the text itself, because SQL cannot bind them. openSubtree takes no filter or month
 * and reads the master chart.
 */
#include "setup/chart_lists.h"
#include "setup/list_filter.h"
#include "setup/month_charts.h"

namespace setup {

namespace {

QString filterColumn(int option)
{
    switch (option) {
    case FilterName:
        return QStringLiteral("a.DENUMIRE");
    case FilterType:
        return QStringLiteral("a.TIPCONT");
    // FilterSymbol lands here, and so does an option outside the enum, so the condition has a
    // column in every case.
    default:
        return QStringLiteral("a.DENCONT");
    }
}

} // namespace

void openRegisterList(platform::db::Query& q, const QString& suffix, int filterOption, const QString& filterText)
{
    // The left join keeps an account with no D406SAFTTIPCONT row in the list, with TIPCONTSAFT
    // null.
    q.setSql(QStringLiteral("select a.*, b.SIMBOLMONEDA, d.TIPCONT as TIPCONTSAFT, "
                            "iif(a.FELCONT = 'P', 1, 0) as ESTEPARINTE, iif(a.SINTETIC = 'T', 1, 0) as VIZIBILSINTETIC "
                            "from %1 a join CONTURIVALUTA b on a.IDCONT = b.IDCONT "
                            "left join D406SAFTTIPCONT d on d.IDCONT = a.IDCONT "
                            "where a.IDCONT <> 0 and lower(%2) like :DEN order by a.DENCONT")
                 .arg(monthChart(suffix), filterColumn(filterOption)));
    q.set(QStringLiteral("DEN"), likePrefix(filterText));
    q.open();
}

void openPickerList(platform::db::Query& q, const QString& suffix, int code, int filterOption, const QString& filterText)
{
    QString sql = QStringLiteral("select a.*, b.SIMBOLMONEDA, iif(a.FELCONT = 'P', 1, 0) as ESTEPARINTE, "
                                 "iif(a.SINTETIC = 'T', 1, 0) as VIZIBILSINTETIC from %1 a, CONTURIVALUTA b "
                                 "where a.IDCONT <> 0 and a.IDCONT = b.IDCONT")
                      .arg(code == 27 ? QStringLiteral("NCONT") : monthChart(suffix));
    if (code == 27)
        sql += QStringLiteral(" and not exists (select c.IDCONT from CREANTESTATP c where a.IDCONT = c.IDCONT)");
    sql += QStringLiteral(" and lower(%1) like :DEN").arg(filterColumn(filterOption));
    if (code == 207 || code == 208)
        sql += QStringLiteral(" and b.SIMBOLMONEDA <> :SIMBOLMONEDA");
    if (code == 259)
        sql += QStringLiteral(" and a.ALTTIP = :ALTTIP");
    sql += QStringLiteral(" order by a.DENCONT");
    q.setSql(sql);
    q.set(QStringLiteral("DEN"), likePrefix(filterText));
    // Each parameter is bound under the same codes that put it in the text above, so the two tests
    // must change together.
    if (code == 207 || code == 208)
        q.set(QStringLiteral("SIMBOLMONEDA"), "RON");
    if (code == 259)
        q.set(QStringLiteral("ALTTIP"), "12");
    q.open();
}

} // namespace setup

namespace setup {

void openSubtree(platform::db::Query& q, const QString& symbol)
{
    // Rows come in symbol order, not tree order; IDPARENT is what ties a row to its parent.
    q.setSql(QStringLiteral("select n.DENCONT, n.DENUMIRE, n.GRUPA, n.CLASA, n.TIPCONT, n.FELCONT, "
                            "iif(n.FELCONT = 'P', 1, 0) as ESTEPARINTE, n.IDCONT, s.IDPARENT "
                            "from GET_SUBTREE_NCONTP(:DENCONT) s join NCONT n on n.IDCONT = s.NODE_ID "
                            "order by n.DENCONT"));
    q.set(QStringLiteral("DENCONT"), symbol);
    q.open();
}

} // namespace setup
