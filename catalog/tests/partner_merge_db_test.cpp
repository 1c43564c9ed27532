// The partner merge over a company with two working months (a third month row
// whose tables were never made): references moved, balances summed month by
// month, memberships deleted, the replaced partner renamed; all or nothing.

#include "catalog/partner_merge.h"
#include "catalog/partner_merge_list.h"
#include "catalog/tests/partner_fixture.h"

#include <QRegularExpression>
#include <QSet>

namespace catalog::test {
namespace {

// Checks that merging partner 10 into partner 20 moves the references, adds up the monthly
// balances, and changes nothing when it is refused, declined or fails. The constructor makes the
// tables of a second month and puts the same rows in both months. A test sets the answer to the
// confirmation with mesaje.answer, calls merge, and reads the tables back with scalar and count.
// merge gives UnificaParteneri one transaction to read with and one to write with, and the checks
// afterwards go through neither of them.
class PartnerMergeDb : public PartnerFixture {
protected:
    PartnerMergeDb()
    {
        {
            // Firebird lets a new table be used only after the transaction that made it commits,
            // so the month's tables are made and committed here before runAll fills them.
            platform::db::Transaction tr(db);
            platform::db::Query q(tr);
            for (const auto& st : admin::monthStatements(QStringLiteral("122024"), QStringLiteral("112024"), false)) {
                q.setRawSql(st.sql);
                q.execute();
                q.close();
            }
            tr.commit();
        }
        // Partner 10 joins every grouping and partner 20 just one of them, so moving the
        // memberships would give 20 the same grouping twice.
        QStringList sql{
            "insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL, ISPRIMA, SERIA) values (2, 'Decembrie', '12', '2024', 'F', 10000)",
            // a month row whose tables are not there: its statements are left out
            "insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL, ISPRIMA, SERIA) values (3, 'Ianuarie', '01', '2025', 'F', 10000)",
            "insert into NCONT122024 select * from NCONT112024 where not exists (select 1 from NCONT122024)",
            "update or insert into NOMNOTE (IDNOTA, NRNOTA) values (1, 1) matching (IDNOTA)",
            "insert into PARTENERI (IDPARTENER, DENUMIRE) values (10, 'Vechi')",
            "insert into PARTENERI (IDPARTENER, DENUMIRE) values (20, 'Corect')",
            "insert into PARTENERI (IDPARTENER, DENUMIRE) values (30, 'Altul')",
            "insert into GRUPAPART (IDPARTENER, IDGRUPAP) select 10, IDGRUPAP from GRUPAREPART",
            "insert into GRUPAPART (IDPARTENER, IDGRUPAP) select first 1 20, IDGRUPAP from GRUPAREPART",
            "insert into PBCONT (ID, IDPART, NRCONT, BANCA) values (1, 10, 'RO49AAAA1B31007593840000', 'B1')"};
        // On account 3 both partners have a balance, so the merge must add them. On account 1 only
        // partner 10 has one, which must pass to 20, while partner 30's row on the same account
        // must stay as it is.
        for (const char* m : {"112024", "122024"}) {
            const QString s = QLatin1String(m);
            sql << QStringLiteral("insert into JURNCONT%1 (IDJURNCONT, POZITIA, IDNOTA, NRDOC, TIPDOC, DATA, IDCONTD, IDCONTC, "
                                  "VALOARE, IDPARTD, IDPARTC, ISDELL, ID) values (1, 1, 1, '1', 'NCD', '2024-11-30', 4, 1, 10, 0, 10, 'T', 1)").arg(s)
                << QStringLiteral("insert into SP%1 (IDCONT, IDPART, POZITIA, SOLDID, SOLDFD) values (3, 10, 1, 5, 7)").arg(s)
                << QStringLiteral("insert into SP%1 (IDCONT, IDPART, POZITIA, SOLDID, SOLDFD) values (3, 20, 1, 1, 2)").arg(s)
                << QStringLiteral("insert into SP%1 (IDCONT, IDPART, POZITIA, SOLDIC) values (1, 10, 1, 4)").arg(s)
                << QStringLiteral("insert into SP%1 (IDCONT, IDPART, POZITIA, SOLDIC) values (1, 30, 1, 9)").arg(s);
        }
        runAll(db, sql);
    }

    bool merge(const MergeRequest& r)
    {
        platform::db::Transaction rt(db), wt(db);
        return UnificaParteneri(rt, wt, mesaje, r);
    }
};

TEST_F(PartnerMergeDb, MovesSumsDeletesAndRenames)
{
    mesaje.answer(true);
    // The old name is passed with blanks around it, yet the expected new name is OLD_Vechi,
    // without them.
    ASSERT_TRUE(merge({10, 20, QStringLiteral("  Vechi "), QStringLiteral("Corect")}));
    for (const QString m : {QStringLiteral("112024"), QStringLiteral("122024")}) {
        EXPECT_EQ(scalar(QStringLiteral("select IDPARTC from JURNCONT%1").arg(m)), QStringLiteral("20")) << m.toStdString();
        EXPECT_EQ(count(QStringLiteral("select count(*) from SP%1 where IDPART = 10").arg(m)), 0);
        // Debit balances add up, 5 + 1 = 6 and 7 + 2 = 9. The position is not summed: both rows
        // had 1 and the remaining row still has 1.
        EXPECT_EQ(scalar(QStringLiteral("select SOLDID||'|'||SOLDFD||'|'||POZITIA from SP%1 where IDPART = 20 and IDCONT = 3").arg(m)),
                  QStringLiteral("6.00|9.00|1"));
        // Partner 20 had no row on account 1, so it ends up with partner 10's amount unchanged.
        EXPECT_EQ(scalar(QStringLiteral("select SOLDIC from SP%1 where IDPART = 20 and IDCONT = 1").arg(m)), QStringLiteral("4.00"));
        EXPECT_EQ(scalar(QStringLiteral("select SOLDIC from SP%1 where IDPART = 30 and IDCONT = 1").arg(m)), QStringLiteral("9.00"));
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from GRUPAPART where IDPARTENER = 10")), 0);
    // Partner 20 keeps the one membership it had and does not inherit the second one of partner
    // 10.
    EXPECT_EQ(count(QStringLiteral("select count(*) from GRUPAPART where IDPARTENER = 20")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select IDPART from PBCONT")), QStringLiteral("20"));
    EXPECT_EQ(scalar(QStringLiteral("select DENUMIRE from PARTENERI where IDPARTENER = 10")), QStringLiteral("OLD_Vechi"));
    EXPECT_EQ(scalar(QStringLiteral("select DENUMIRE from PARTENERI where IDPARTENER = 20")), QStringLiteral("Corect"));
}

TEST_F(PartnerMergeDb, RefusalsAndNoChangeNothing)
{
    const struct { int vechi, nou; const char* text; } cases[] = {
        {0, 20, "Selectati partenerul pe care doriti sa-l modificati!"},
        {10, 0, "Selectati partenerul pentru unificare!"},
        {10, 10, "Partenerii pentru unificare sunt aceeasi!"}};
    // The log is emptied for each case, so a size of one proves that the refusal is the only
    // message and no question was asked along with it.
    for (const auto& c : cases) {
        mesaje.log.clear();
        EXPECT_FALSE(merge({c.vechi, c.nou, QStringLiteral("a"), QStringLiteral("b")}));
        ASSERT_EQ(mesaje.log.size(), 1u);
        EXPECT_EQ(mesaje.lastText(), QString::fromUtf8(c.text));
    }
    // Here the request is valid and the user says no, so the journal and both memberships of
    // partner 10 must still be there.
    mesaje.answer(false);
    EXPECT_FALSE(merge({10, 20, QStringLiteral("Vechi"), QStringLiteral("Corect")}));
    EXPECT_EQ(scalar(QStringLiteral("select IDPARTC from JURNCONT112024")), QStringLiteral("10"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from GRUPAPART where IDPARTENER = 10")), 2);
}

TEST_F(PartnerMergeDb, AnErrorRollsTheWholeMergeBack)
{
    // both partners hold the same item discount: the unique key refuses the move
    exec(QStringLiteral("update or insert into PRODUSE (IDPROD, DENUMIRE) values ('A1', 'Surub')"));
    exec(QStringLiteral("insert into DISCOUNTPROD (IDPARTENER, IDPROD, DISCOUNT) values (10, 'A1', 1)"));
    exec(QStringLiteral("insert into DISCOUNTPROD (IDPARTENER, IDPROD, DISCOUNT) values (20, 'A1', 2)"));
    mesaje.answer(true);
    EXPECT_FALSE(merge({10, 20, QStringLiteral("Vechi"), QStringLiteral("Corect")}));
    // The journal, the name and the memberships are all as the constructor left them, so whatever
    // steps ran before the failing one were undone too.
    EXPECT_EQ(scalar(QStringLiteral("select IDPARTC from JURNCONT112024")), QStringLiteral("10"));
    EXPECT_EQ(scalar(QStringLiteral("select DENUMIRE from PARTENERI where IDPARTENER = 10")), QStringLiteral("Vechi"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from GRUPAPART where IDPARTENER = 10")), 2);
    // The last log entry is taken because the confirmation question may stand before the error in
    // the log.
    EXPECT_EQ(mesaje.log.back().titlu, QStringLiteral("Dosar parteneri"));
}

// Every partner column of the company database is on the merge list or left
// out on purpose: a table added later without a line here shows up.
TEST_F(PartnerMergeDb, EveryPartnerColumnIsMergedOrExcluded)
{
    // Gathers the five lists into keys of the form TABLE.COLUMN. Month tables are listed without
    // their month digits, which is why the table names read below are shortened before the lookup.
    QSet<QString> known;
    for (const auto* l : {&mergeColumnsBeforeGroups(), &mergeColumnsAfterGroups(), &mergeColumnsAfterMonths(),
                          &mergeMonthColumns(), &mergeExcludedColumns()})
        for (const MergeColumn& m : *l)
            known.insert(QLatin1String(m.table) + u'.' + QLatin1String(m.column));
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    // Reads the columns of user tables from Firebird's system tables, leaving out system relations
    // and views. Only the column names given here are looked for, so a partner column with a new
    // kind of name has to be added to this list to be checked.
    q.setSql(QStringLiteral(
        "select trim(f.RDB$RELATION_NAME), trim(f.RDB$FIELD_NAME) from RDB$RELATION_FIELDS f join RDB$RELATIONS r "
        "on r.RDB$RELATION_NAME = f.RDB$RELATION_NAME where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0 and r.RDB$VIEW_BLR is null "
        "and trim(f.RDB$FIELD_NAME) in ('IDPARTENER','IDPART','IDPARTC','IDPARTD','IDCLIENT','IDFURN','IDFURNIZOR',"
        "'ID_PARTENER','IDTRANSPORTATOR','IDPARTINCASARE','IDPARTPLATA','IDPARTENERCREDITOR','IDPARTENERJUST')"));
    q.execute();
    QStringList missing;
    // Cuts off a month only when exactly six digits end the name: JURNCONT112024 becomes JURNCONT,
    // while a name ending in fewer or more digits stays whole.
    static const QRegularExpression month(QStringLiteral("^(.*\\D)\\d{6}$"));
    for (; !q.eof(); q.next()) {
        QString table = q.field(0).asString();
        if (const auto m = month.match(table); m.hasMatch())
            table = m.captured(1);
        const QString key = table + u'.' + q.field(1).asString();
        if (!known.contains(key))
            missing << key;
    }
    // A column missing from the lists would turn up once for each month's table, 112024 and
    // 122024, under the same key.
    missing.removeDuplicates();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
}

} // namespace
} // namespace catalog::test
