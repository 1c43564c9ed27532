/*
 * Lists, writes and deletes the accounts set per item and IDGESTIUNE in CONTARIPRODUSE, and finds
 * an item by the start of its code. The columns that can be applied come from one list,
 * itemAccountColumns(), whose order ties together the marks, the values and the parameter names in
 * applyItemAccounts. The listing turns stored IDs into symbols by subqueries and can filter on
 * some of the same expressions.
 */
#include "setup/item_accounts.h"
#include "setup/list_filter.h"
#include "setup/row_delete.h"

#include "shell/core/write_pattern.h"

namespace setup {

namespace {

const QString kTitlu = QStringLiteral("Dosar articole");

// A subquery rather than a join: an account not found in NCONT gives null and the item's row is
// not lost for it. `column` must belong to the table aliased c.
QString accountSymbol(const char* column)
{
    return QStringLiteral("(select first 1 DENCONT from NCONT n where n.IDCONT = c.%1)").arg(QLatin1String(column));
}

// The expressions rely on the aliases c and p of openItemAccounts; an option outside 1 to 8
// filters on the item code.
QString filterColumn(int option)
{
    switch (option) {
    case 1: return QStringLiteral("p.DENUMIRE");
    case 2: return QStringLiteral("p.GRUPA");
    case 3: return QStringLiteral("p.GRUPAMATPRIME");
    case 4: return QStringLiteral("p.CODBARE");
    case 5: return QStringLiteral("(select first 1 DENUMIRE from GESTIONAR g where g.IDGESTIONAR = c.IDGESTIUNE)");
    case 6: return accountSymbol("CONTRECEPTIE");
    case 7: return accountSymbol("CONTCONSUM");
    case 8: return accountSymbol("CONTTRANSFER");
    default: return QStringLiteral("c.IDPROD");
    }
}

} // namespace

bool ItemAccountsApply::anyMarked() const
{
    for (bool m : marked)
        if (m)
            return true;
    return false;
}

// Position i here is also position i of marked and id in ItemAccountsApply, so a change of order
// must be matched where those are filled.
const QStringList& itemAccountColumns()
{
    static const QStringList c{QStringLiteral("CONTRECEPTIE"), QStringLiteral("CONTCONSUM"), QStringLiteral("CONTTRANSFER"),
                               QStringLiteral("CONTPRODUCTIE"), QStringLiteral("CONTGESTPROD"), QStringLiteral("CONTCLASIFICARE"),
                               QStringLiteral("CENTRUCOST"), QStringLiteral("CONTVENIT")};
    return c;
}

void openItemAccounts(platform::db::Query& q, int option, const QString& filter)
{
    q.setSql(QStringLiteral("select c.*, p.DENUMIRE, p.GRUPA, p.GRUPAMATPRIME, p.CODBARE, %1 as DENRECEPTIE, %2 as DENCONSUM, "
                            "%3 as DENTRANSFER, %4 as DENVENIT, %5 as DENPRODUCTIE, %6 as GESTIUNEA, "
                            "(select first 1 SIMBOL from CONTGEST g where g.IDCONT = c.CONTGESTPROD) as SIMBOLGEST, "
                            "(select first 1 SIMBOLC from CONTCLASIFICARE k where k.IDCLASIF = c.CONTCLASIFICARE) as SIMBOLC, "
                            "(select first 1 SIMBOL from CONTGESTIUNI s where s.IDGESTIUNE = c.CENTRUCOST) as SIMBOLCC "
                            "from CONTARIPRODUSE c join PRODUSE p on p.IDPROD = c.IDPROD "
                            "where c.IDPROD <> '-' and lower(%7) like :f")
                 .arg(accountSymbol("CONTRECEPTIE"), accountSymbol("CONTCONSUM"), accountSymbol("CONTTRANSFER"),
                      accountSymbol("CONTVENIT"), accountSymbol("CONTPRODUCTIE"), filterColumn(5), filterColumn(option)));
    q.set("f", likePrefix(filter));
    q.open();
}

bool applyItemAccounts(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QStringList& items,
                       const ItemAccountsApply& a)
{
    QStringList columns{QStringLiteral("IDPROD")}, values{QStringLiteral(":IDPROD")};
    for (int i = 0; i < itemAccountColumns().size(); ++i)
        if (a.marked[i]) {
            // With positions 0 and 2 marked, the lists become
            // IDPROD,CONTRECEPTIE,CONTTRANSFER,IDGESTIUNE and :IDPROD,:p0,:p2,:IDGESTIUNE.
            columns << itemAccountColumns().at(i);
            values << QStringLiteral(":p%1").arg(i);
        }
    columns << QStringLiteral("IDGESTIUNE");
    values << QStringLiteral(":IDGESTIUNE");
    return shell::ScrieInBaza(wTrans, messages, kTitlu, [&] {
        platform::db::Query q(wTrans);
        // An existing row for the item and IDGESTIUNE has just the listed columns changed, so
        // unmarked accounts keep their values; without such a row one is inserted.
        q.setSql(QStringLiteral("update or insert into CONTARIPRODUSE (%1) values (%2) matching (IDPROD, IDGESTIUNE)")
                     .arg(columns.join(u','), values.join(u',')));
        for (const QString& item : items) {
            q.set("IDPROD", item);
            // Must test the same marks as the loop above, since an unmarked position has no
            // parameter in the statement.
            for (int i = 0; i < itemAccountColumns().size(); ++i)
                if (a.marked[i])
                    q.set(QStringLiteral("p%1").arg(i), a.id[i]);
            q.set("IDGESTIUNE", a.idGestiune);
            q.execute();
            q.close();
        }
    });
}

bool deleteItemAccounts(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QList<int>& ids)
{
    return deleteRows(wTrans, messages, kTitlu, QStringLiteral("CONTARIPRODUSE"), QStringLiteral("ID"), ids);
}

ItemMatch matchItem(platform::db::Transaction& rTrans, const QString& text)
{
    platform::db::Query q(rTrans);
    // Two rows are enough to tell one match from several, so reading a second row means two or
    // more: with codes A1 and A10, "a1" finds both. The code and name kept are those of the first
    // row read.
    q.setSql(QStringLiteral("select first 2 IDPROD, DENUMIRE from PRODUSE where lower(IDPROD) starting with :t"));
    q.set("t", text.trimmed().toLower());
    ItemMatch m;
    for (q.open(); !q.eof(); q.next()) {
        if (m.count++ == 0) {
            m.code = q.field(0).asString().trimmed();
            m.name = q.field(1).asString().trimmed();
        }
    }
    return m;
}

} // namespace setup
