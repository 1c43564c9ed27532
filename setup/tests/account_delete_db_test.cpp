#include "chart_fixture.h"

#include "setup/account_delete.h"
#include "setup/chart_lists.h"

namespace {

using setup::test::runAll;

class AccountDeleteDb : public setup::test::ChartFixture {
protected:
    bool remove(int idCont)
    {
        platform::db::Transaction rTr(t->db), wTr(t->db);
        const bool r = setup::deleteAccount(t->db, rTr, wTr, mesaje, ctx, idCont);
        if (wTr.inTransaction())
            wTr.commit();
        return r;
    }
};

TEST_F(AccountDeleteDb, RemovesTheAccountFromEveryChartAfterTheQuestion)
{
    runAll(t->db, {QStringLiteral("insert into EXTRASCONT (IDCONT, DENCONT) values (4, '5121')")});
    mesaje.answer(false);
    EXPECT_FALSE(remove(4));
    EXPECT_EQ(inEveryChart(QStringLiteral("count(*)"), QStringLiteral("5121")), QStringList(3, QStringLiteral("1")));

    mesaje.answer(true);
    EXPECT_TRUE(remove(4));
    EXPECT_EQ(mesaje.last().text, u"Sigur sterg contul : \"5121 - Conturi la banci in lei\"");
    EXPECT_EQ(mesaje.last().icoana, 1);
    EXPECT_EQ(inEveryChart(QStringLiteral("count(*)"), QStringLiteral("5121")), QStringList(3, QStringLiteral("0")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from CONTURIVALUTA where IDCONT = 4")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from EXTRASCONT where IDCONT = 4")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select OPERATIE || '/' || REFERIRE || '/' || DESCRIERE from LOGINREGISTRARI")),
              u"Stergere/5121/Conturi la banci in lei");
}

TEST_F(AccountDeleteDb, AParentOrAnAccountWithJournalLinesInAnyMonthIsKept)
{
    // a line of November, before the working month
    runAll(t->db, {journalLine(QStringLiteral("112024"), 1, 3)});
    const std::pair<int, const char*> cases[] = {
        {2, "Contul are analitice . Nu poate fi sters"},
        {1, "Contul este folosit in JURNAL . Nu poate fi sters"},
        {3, "Contul este folosit in JURNAL . Nu poate fi sters"},
    };
    for (const auto& [id, text] : cases) {
        mesaje.log.clear();
        mesaje.answer(true);
        EXPECT_FALSE(remove(id));
        ASSERT_EQ(mesaje.log.size(), 1u);
        EXPECT_FALSE(mesaje.log[0].question);
        EXPECT_EQ(mesaje.log[0].text, QString::fromUtf8(text));
        mesaje.answers.clear();
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from NCONT")), 4);
}

TEST_F(AccountDeleteDb, TheSubtreeOfAnAccountStopsOnACycle)
{
    const auto subtree = [&](const QString& simbol) {
        platform::db::Transaction tr(t->db);
        platform::db::Query q(tr);
        setup::openSubtree(q, simbol);
        QStringList out;
        for (; !q.eof(); q.next())
            out << q.field("DENCONT").asString() + u'<' + q.field("IDPARENT").asString();
        return out;
    };
    EXPECT_EQ(subtree(QStringLiteral("411")), (QStringList{QStringLiteral("411<0"), QStringLiteral("4111<2")}));
    EXPECT_EQ(subtree(QStringLiteral("4111")), QStringList{QStringLiteral("4111<2")});
    EXPECT_EQ(subtree(QStringLiteral("999")), QStringList());
    runAll(t->db, {QStringLiteral("update NCONT set PARINTE = 3 where IDCONT = 2")});
    EXPECT_EQ(subtree(QStringLiteral("411")), (QStringList{QStringLiteral("411<3"), QStringLiteral("4111<2")}));
}

} // namespace
