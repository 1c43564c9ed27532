#pragma once
// The fixture month (November 2024) of the month-end runs with the months
// that follow it, for the re-closing's tests.

#include "ledger/tests/month_end_fixture.h"

namespace ledger::test {

class MonthRecloseFixture : public MonthEndFixture {
protected:
    // A month made from the template after `anterior`, registered in IDLUNA.
    void lunaNoua(const QString& luna, const QString& an, const QString& anterior, bool primaDinAn)
    {
        const QString s = luna + an;
        platform::db::Transaction tr(t->db);
        platform::db::Query q(tr);
        for (const auto& st : admin::monthStatements(s, anterior, luna == QLatin1String("01"))) {
            q.setRawSql(st.sql);
            q.execute();
            q.close();
        }
        tr.commit();
        runAll(t->db, {QStringLiteral("insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL, ISPRIMA) values (gen_id(GIDLUNA, 1), "
                                      "'Luna %1', '%1', '%2', %3)").arg(luna, an, primaDinAn ? "'T'" : "null")});
        conturileLunii(t->db, s);
    }

    void peLuna(const QString& luna, const QString& an)
    {
        ctx.LunaCurenta = luna;
        ctx.AnulCurent = an;
        ctx.IdLunaCurenta = count(QStringLiteral("select IDLUNA from IDLUNA where SIMBOL='%1' and ANUL='%2'").arg(luna, an));
    }

    // A line in another month's journal.
    void posteazaIn(const QString& sufix, int debit, int credit, double valoare)
    {
        platform::db::Transaction tr(t->db);
        ScriitorJurnal s(tr, sufix, {QStringLiteral("NCD"), QStringLiteral("Nota contabila"), QStringLiteral("T")});
        s.adauga(s.notaNoua(), 0, LinieInLei(9, QStringLiteral("NC"), QDate(2024, 12, 10), debit, credit, valoare, QString()),
                 Audit{QStringLiteral("Ion Pop")});
        tr.commit();
    }
};

} // namespace ledger::test
