// Account and partner balances over the company's months and the treasury
// procedures.

#include "ledger/tests/journal_lines.h"
#include "ledger/balances.h"

#include <map>
#include <optional>

using namespace admin::test;

namespace {

class BalancesDb : public MonthFixture {
protected:
    void SetUp() override
    {
        MonthFixture::SetUp();
        runAll(t->db, {
            contMaster(30, "Activ"), contMaster(40, "Bifunctional"), contMaster(50, "Pasiv"), contMaster(60, "Altceva"),
            contLuna("112024", 30, "Activ", 100, 0, 0, 0),
            contLuna("112024", 40, "Bifunctional", 0, 0, 40, 10),
            contLuna("112024", 50, "Pasiv", 0, 70, 0, 0),
            contLuna("112024", 60, "Altceva", 10, 0, 0, 0),
        });
    }
    double sold(int cont)
    {
        platform::db::Transaction r(t->db);
        return ledger::SoldCont(cont, t->db, r);
    }
    double soldPartener(int cont, int partener)
    {
        platform::db::Transaction r(t->db);
        return ledger::SoldContPartener(cont, partener, t->db, r);
    }
    void lunaDecembrie()
    {
        createFirstMonth("12", "2024");
        runAll(t->db, {contLuna("122024", 30, "Activ", 999, 0, 0, 0), contLuna("122024", 40, "Bifunctional"),
                       contLuna("122024", 50, "Pasiv"), contLuna("122024", 10, "Pasiv"), contLuna("122024", 20, "Activ")});
    }
};

TEST_F(BalancesDb, AccountTypesOverTheMonths)
{
    lunaDecembrie();
    adaugaLinie(t->db, {1, 0, "A", QDate(2024, 11, 2), 30, 50, 20});
    adaugaLinie(t->db, {2, 0, "B", QDate(2024, 12, 2), 30, 50, 30});
    adaugaLinie(t->db, {3, 0, "C", QDate(2024, 12, 3), 50, 30, 30}, "122024");
    adaugaLinie(t->db, {4, 0, "D", QDate(2024, 12, 3), 20, 40, 50}, "122024");
    // opening from November only (December's 999 is not an opening): 100 + 50 - 30
    EXPECT_DOUBLE_EQ(sold(30), 120);
    EXPECT_DOUBLE_EQ(sold(50), 70 + 30 - 30 + 20);
    // bifunctional: debit opening 30, credits 50 -> 20 returned positive
    EXPECT_DOUBLE_EQ(sold(40), 20);
    EXPECT_DOUBLE_EQ(sold(60), 0);      // unknown type
    EXPECT_DOUBLE_EQ(sold(99), 0);      // no such account
}

TEST_F(BalancesDb, PartnerBalanceKeepsThePartnersLines)
{
    runAll(t->db, {"insert into SP112024 (IDCONT, IDPART, POZITIA, SOLDID) values (30, 2, 1, 10)"});
    adaugaLinie(t->db, {1, 0, "A", QDate(2024, 11, 2), 30, 50, 20, 0, 2, 1});
    adaugaLinie(t->db, {2, 0, "B", QDate(2024, 11, 2), 30, 50, 7, 0, 1, 2});
    adaugaLinie(t->db, {3, 0, "C", QDate(2024, 11, 2), 50, 30, 5, 0, 1, 2});
    EXPECT_DOUBLE_EQ(soldPartener(30, 2), 10 + 20 - 5);
    EXPECT_DOUBLE_EQ(soldPartener(30, 1), 7);
}

TEST_F(BalancesDb, MonthWithoutTablesOrCompanyWithoutMonths)
{
    adaugaLinie(t->db, {1, 0, "A", QDate(2024, 11, 2), 30, 50, 20});
    // a month row whose tables do not exist adds nothing
    runAll(t->db, {"insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL) values (gen_id(GIDLUNA, 1), 'Decembrie', '12', '2030')",
                   "insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL) values (gen_id(GIDLUNA, 1), 'X', '1;', '2030')"});
    EXPECT_DOUBLE_EQ(sold(30), 120);
    // a first month with its chart but without a journal opens the balance alone
    runAll(t->db, {"create table NCONT102024 (IDCONT integer, SOLDID decimal(15,2), SOLDIC decimal(15,2), "
                   "RULAJPD decimal(15,2), RULAJPC decimal(15,2))"});
    runAll(t->db, {"insert into NCONT102024 values (30, 40, 0, 5, 1)",
                   "insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL) values (-1, 'Octombrie', '10', '2024')"});
    EXPECT_DOUBLE_EQ(sold(30), 40 + 5 - 1 + 20);
    runAll(t->db, {"delete from IDLUNA where IDLUNA <> -1"});
    EXPECT_DOUBLE_EQ(sold(30), 44);
    runAll(t->db, {"delete from IDLUNA"});
    EXPECT_DOUBLE_EQ(sold(30), 0);
    EXPECT_DOUBLE_EQ(soldPartener(30, 1), 0);
}

// A journal line kept by the test in cents, to sum it independently.
struct Miscare {
    int contD, contC, partD, partC;
    qint64 bani;
};

// November 2024 from the template, then 129 later months with journals of
// their own: enough for more than one statement's worth of months, with
// months whose tables are missing and months without lines.
class BalancesManyMonthsDb : public BalancesDb {
protected:
    void SetUp() override
    {
        BalancesDb::SetUp();
        runAll(t->db, {"insert into SP112024 (IDCONT, IDPART, POZITIA, SOLDID) values (30, 2, 1, 10)",
                       "insert into SP112024 (IDCONT, IDPART, POZITIA, SOLDIC, RULAJPD) values (40, 1, 1, 25.5, 3)"});
        luni.push_back(linii(0));
        for (const Miscare& m : *luni.back())
            adaugaLinie(t->db, {++idLinie, 0, "N", QDate(2024, 11, 2), m.contD, m.contC, m.bani / 100.0, 0, m.partD, m.partC});
        // a journal with only the columns the balance reads
        const auto jurnal = [](const QString& sufix) {
            return QStringLiteral("create table JURNCONT%1 (IDCONTD integer not null, IDCONTC integer not null, VALOARE "
                                  "decimal(15,2) not null, IDPARTD integer not null, IDPARTC integer not null)").arg(sufix);
        };
        QStringList tabele, sql;
        for (int k = 1; k < 130; ++k) {
            const QDate luna = QDate(2024, 11, 1).addMonths(k);
            const QString simbol = QStringLiteral("%1").arg(luna.month(), 2, 10, QChar(u'0'));
            const QString sufix = simbol + QString::number(luna.year());
            sql << QStringLiteral("insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL) values (gen_id(GIDLUNA, 1), 'L', '%1', '%2')")
                       .arg(simbol).arg(luna.year());
            if (k % 17 == 5) {            // registered, but its tables are missing
                luni.push_back(std::nullopt);
                continue;
            }
            tabele << jurnal(sufix);
            luni.push_back(k % 11 == 3 ? std::vector<Miscare>{} : linii(k));
            for (const Miscare& m : *luni.back())
                sql << QStringLiteral("insert into JURNCONT%1 values (%2, %3, %4, %5, %6)")
                           .arg(sufix).arg(m.contD).arg(m.contC).arg(m.bani / 100.0, 0, 'f', 2).arg(m.partD).arg(m.partC);
        }
        // white space other than blanks around the month's texts, trimmed away as for any month
        sql << "insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL) values (gen_id(GIDLUNA, 1), 'L', ascii_char(9) || '1', '2040')";
        tabele << jurnal("12040");
        luni.push_back(std::vector<Miscare>{{30, 50, 2, 1, 1234}});
        sql << "insert into JURNCONT12040 values (30, 50, 12.34, 2, 1)";
        runAll(t->db, tabele);   // a table is usable once its creation is committed
        runAll(t->db, sql);
    }

    // A few lines of month k over the accounts and partners, one of them on
    // the same account on both sides.
    static std::vector<Miscare> linii(int k)
    {
        std::vector<Miscare> v;
        for (int j = 0; j < 4; ++j) {
            const int d = conturi[(k + j) % 6], c = j == 3 ? d : conturi[(3 * k + 2 * j + 1) % 6];
            v.push_back({d, c, 1 + (k + j) % 2, 1 + (k * j) % 2, (k * 7919 + j * 104729) % 500000 + 1});
        }
        return v;
    }

    // What the balance must be: the opening row plus every month's sums,
    // each month's sum exact in cents and added in the months' order.
    double referinta(int cont, std::optional<int> partener) const
    {
        static const std::map<std::pair<int, int>, ledger::RulajeCont> deschideri = {
            {{10, 0}, {0, 500, 10, 20}}, {{20, 0}, {300, 0, 0, 0}}, {{30, 0}, {100, 0, 0, 0}},
            {{40, 0}, {0, 0, 40, 10}},   {{50, 0}, {0, 70, 0, 0}},  {{60, 0}, {10, 0, 0, 0}},
            {{30, 2}, {10, 0, 0, 0}},    {{40, 1}, {0, 25.5, 3, 0}},
        };
        static const std::map<int, QString> tipuri = {{10, "Pasiv"}, {20, "Activ"}, {30, "Activ"},
                                                      {40, "Bifunctional"}, {50, "Pasiv"}, {60, "Altceva"}};
        if (!tipuri.count(cont))
            return 0;
        ledger::RulajeCont r;
        if (const auto it = deschideri.find({cont, partener.value_or(0)}); it != deschideri.end())
            r = it->second;
        for (const auto& luna : luni) {
            if (!luna)
                continue;
            qint64 debit = 0, credit = 0;
            for (const Miscare& m : *luna) {
                if (m.contD == cont && (!partener || m.partD == *partener))
                    debit += m.bani;
                if (m.contC == cont && (!partener || m.partC == *partener))
                    credit += m.bani;
            }
            r.debit += debit / 100.0;
            r.credit += credit / 100.0;
        }
        return ledger::RotunjireSold(ledger::SoldDupaTip(tipuri.at(cont), r));
    }

    static constexpr int conturi[] = {10, 20, 30, 40, 50, 60};
    std::vector<std::optional<std::vector<Miscare>>> luni;   // std::nullopt: no tables
    int idLinie = 0;
};

TEST_F(BalancesManyMonthsDb, EveryAccountAndPartnerMatchesTheReference)
{
    for (int cont : {10, 20, 30, 40, 50, 60, 99}) {
        SCOPED_TRACE(cont);
        EXPECT_DOUBLE_EQ(sold(cont), referinta(cont, std::nullopt));
        for (int partener : {1, 2, 3})
            EXPECT_DOUBLE_EQ(soldPartener(cont, partener), referinta(cont, partener)) << "partener " << partener;
    }
}

TEST_F(BalancesDb, TreasuryProceduresAnswerForAPartner)
{
    platform::db::Transaction r(t->db);
    EXPECT_DOUBLE_EQ(ledger::SoldTrezorerie(1, t->db, r), 0);
    EXPECT_DOUBLE_EQ(ledger::SoldTrezorerieClient(1, t->db, r), 0);
    EXPECT_DOUBLE_EQ(ledger::SoldAvans(1, "Primit", t->db, r), 0);
}

} // namespace
