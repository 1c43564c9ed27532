// The item register's structure: the base rows the month tables' keys point
// to, the defaults of an item, and every item code column of the company
// database covered by a cascading foreign key or by the rename's list.

#include "item_fixture.h"

#include "platform/db/script.h"
#include "platform/db/steps.h"

namespace {

class ItemStructureDb : public catalog::test::ItemFixture {};

TEST_F(ItemStructureDb, TheNoneRowsAndTheOwnUnitsComeWithTheCompany)
{
    for (const char* sql : {"select count(*) from PRODUSE where IDPROD = '-'", "select count(*) from PARTENERI where IDPARTENER = 0",
                            "select count(*) from CONTGEST where IDCONT = 0",
                            "select count(*) from CONTCLASIFICARE where IDCLASIF = 0",
                            "select count(*) from CONTGESTIUNI where IDGESTIUNE = 0",
                            "select count(*) from CLASIFMF where IDCLASIF = 0", "select count(*) from UM where IDUM = 0"})
        EXPECT_EQ(count(QString::fromUtf8(sql)), 1) << sql;
    EXPECT_EQ(scalar(QStringLiteral("select list(trim(DENUMIRE) || '=' || trim(CODEFACTURA), ',') from "
                                    "(select DENUMIRE, CODEFACTURA from UM where IDUM > 0 order by IDUM)")),
              u"buc=H87,kg=KGM,m=MTR,mp=MTK,l=LTR,set=SET,ora=HUR");
    // a journal line of the month with every reference left to its default
    run({QStringLiteral("insert into JURNGEST112024 (ID, IDJURNCONT, DATA, VALOARE) values (1, 1, '2024-11-05', 10)")});
    EXPECT_EQ(scalar(QStringLiteral("select IDPRODD || '/' || IDPRODC || '/' || IDPARTD from JURNGEST112024")), u"-/-/0");
}

TEST_F(ItemStructureDb, AnItemGivenOnlyItsCodeIsActiveWithoutCommercialTwinAndWithoutWeight)
{
    run({QStringLiteral("insert into PRODUSE (IDPROD, GREUTATE) values ('N1', null)")});
    EXPECT_EQ(scalar(QStringLiteral("select ARHIVAT || '/' || IDPRODSERIE || '/' || coalesce(GREUTATE, 'null') || '/' || IDUM "
                                    "from PRODUSE where IDPROD = 'N1'")),
              u"0/0/null/0");
    // the key is exact: codes that differ only in letter case are two items
    run({QStringLiteral("insert into PRODUSE (IDPROD) values ('n1')")});
    EXPECT_EQ(count(QStringLiteral("select count(*) from PRODUSE where lower(IDPROD) = 'n1'")), 2);
}

// Every text column named IDPROD% (the month tables included) either cascades
// from PRODUSE or is updated by the rename's list, so no code is left behind.
TEST_F(ItemStructureDb, EveryItemCodeColumnFollowsARename)
{
    platform::db::Transaction tr(ts.tg.dgest);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral(
        "select trim(rf.RDB$RELATION_NAME) as TABELA, trim(rf.RDB$FIELD_NAME) as COLOANA, "
        "  (select count(*) from RDB$RELATION_CONSTRAINTS rc "
        "   join RDB$REF_CONSTRAINTS r on r.RDB$CONSTRAINT_NAME = rc.RDB$CONSTRAINT_NAME "
        "   join RDB$RELATION_CONSTRAINTS u on u.RDB$CONSTRAINT_NAME = r.RDB$CONST_NAME_UQ "
        "   join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME "
        "   where rc.RDB$RELATION_NAME = rf.RDB$RELATION_NAME and s.RDB$FIELD_NAME = rf.RDB$FIELD_NAME "
        "     and u.RDB$RELATION_NAME = 'PRODUSE' and r.RDB$UPDATE_RULE = 'CASCADE') as CHEI, "
        "  (select count(*) from COLOANECODARTICOL c "
        "   where upper(c.TABELA) = rf.RDB$RELATION_NAME and upper(c.COLOANA) = rf.RDB$FIELD_NAME) as LISTATE "
        "from RDB$RELATION_FIELDS rf "
        "join RDB$RELATIONS rel on rel.RDB$RELATION_NAME = rf.RDB$RELATION_NAME "
        "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
        "where rel.RDB$VIEW_BLR is null and coalesce(rel.RDB$SYSTEM_FLAG, 0) = 0 "
        "  and rf.RDB$FIELD_NAME starting with 'IDPROD' and f.RDB$FIELD_TYPE in (14, 37) "
        "  and not (rf.RDB$RELATION_NAME = 'PRODUSE' and rf.RDB$FIELD_NAME = 'IDPROD') "
        "order by 1, 2"));
    QStringList uncovered, seen;
    for (q.open(); !q.eof(); q.next()) {
        const QString col = q.field("TABELA").asString() + u'.' + q.field("COLOANA").asString();
        seen << col;
        if (q.field("CHEI").asInt() == 0 && q.field("LISTATE").asInt() == 0)
            uncovered << col;
    }
    q.close();
    tr.commit();
    EXPECT_TRUE(uncovered.isEmpty()) << uncovered.join(u", ").toStdString();
    // the query does find the columns (integer ones like IDPRODSERIE are not text)
    for (const char* c : {"JURNGEST112024.IDPRODD", "JURNGEST122024.IDPRODC", "MIFIX112024.IDPRODGEST", "INART.IDPROD",
                          "MAPAREARTICOLE.IDPROD", "NORMECONSUM1.IDPROD_PARINTE"})
        EXPECT_TRUE(seen.contains(QString::fromUtf8(c))) << c;
    EXPECT_FALSE(seen.contains(QStringLiteral("PRODUSE.IDPRODSERIE")));
}

// A month made before the fixed assets' management item had its key gets it
// from the step; a month that has it already is left alone.
TEST_F(ItemStructureDb, TheStepGivesExistingMonthsTheFixedAssetsItemKey)
{
    run({QStringLiteral("alter table MIFIX112024 drop constraint FK_MIFIX112024_5")});
    QString block;
    for (const auto& step : platform::db::stepsOf(QStringLiteral("company")))
        if (step.name == u"0402_items_keys.sql")
            for (const QString& st : platform::db::splitScript(QString::fromUtf8(step.text)))
                if (st.contains(u"execute block", Qt::CaseInsensitive))
                    block = st;
    ASSERT_FALSE(block.isEmpty());
    ts.tg.dgest.clearStatementCache();
    run({block});
    EXPECT_EQ(count(QStringLiteral("select count(*) from RDB$REF_CONSTRAINTS where RDB$CONSTRAINT_NAME in "
                                   "('FK_MIFIX112024_5', 'FK_MIFIX122024_5') and RDB$UPDATE_RULE = 'CASCADE'")),
              2);
}

} // namespace
