#include "chart_fixture.h"

#include "setup/account_save.h"

namespace {

using setup::AccountField;
using setup::test::runAll;
using setup::AccountFields;

class AccountSaveDb : public setup::test::ChartFixture {
protected:
    setup::AccountSaveResult save(AccountFields& f)
    {
        platform::db::Transaction rTr(t->db), wTr(t->db);
        const auto r = setup::saveAccount(t->db, rTr, wTr, mesaje, ctx, f);
        if (wTr.inTransaction())
            wTr.commit();
        return r;
    }

    static AccountFields synthetic(const QString& simbol)
    {
        AccountFields f;
        f.sintetic = true;
        f.analitic = simbol;
        f.denumire = QStringLiteral("Cheltuieli cu marfuri");
        f.functiune = 0;
        return f;
    }

    static AccountFields analytic(int idParinte, const QString& parinte, const QString& parte)
    {
        AccountFields f;
        f.idContParinte = idParinte;
        f.textParinte = parinte;
        f.prefix = parinte;
        f.analitic = parte;
        f.denumire = QStringLiteral("Analitic ") + parte;
        f.functiune = 1;
        return f;
    }

    int accounts() { return count(QStringLiteral("select count(*) from NCONT")); }
};

TEST_F(AccountSaveDb, NewSyntheticAccountGoesToTheMasterAndEveryMonthWithItsCurrency)
{
    AccountFields f = synthetic(QStringLiteral(" 607 "));
    f.mijloaceFixe = true;
    f.efecte = true;
    f.moneda = QStringLiteral("EUR");
    f.vizibilSintetic = true;
    mesaje.answer(true);
    ASSERT_TRUE(save(f).saved) << mesaje.lastText().toStdString();

    EXPECT_EQ(f.idCont, 101);
    EXPECT_EQ(mesaje.log.back().text, u"Sigur salvez contul 607");
    const QStringList expected(3, QStringLiteral("101"));
    EXPECT_EQ(inEveryChart(QStringLiteral("IDCONT"), QStringLiteral("607")), expected);
    EXPECT_EQ(inEveryChart(QStringLiteral("CLASA || '/' || GRUPA || '/' || PARINTE || '/' || NIVEL || '/' || FELCONT"),
                           QStringLiteral("607")),
              QStringList(3, QStringLiteral("6/60/0/0/F")));
    EXPECT_EQ(inEveryChart(QStringLiteral("ALTTIP || SINTETIC || CODSAFT || ISSAFT || TIPCONT"), QStringLiteral("607")),
              QStringList(3, QStringLiteral("67T6071Activ")));
    EXPECT_EQ(scalar(QStringLiteral("select SIMBOLMONEDA from CONTURIVALUTA where IDCONT = 101")), u"EUR");
    EXPECT_EQ(scalar(QStringLiteral("select OPERATIE || '/' || REFERIRE || '/' || MODUL from LOGINREGISTRARI")),
              u"Adaugare/607/Planul de conturi");
}

TEST_F(AccountSaveDb, AnalyticUnderAParentTakesItsClassGroupAndNextLevelWithoutAConversionQuestion)
{
    AccountFields f = analytic(2, QStringLiteral("411"), QStringLiteral("2"));
    mesaje.answer(true);
    ASSERT_TRUE(save(f).saved);
    ASSERT_EQ(mesaje.log.size(), 1u);   // only "Sigur salvez contul 4112"
    EXPECT_EQ(inEveryChart(QStringLiteral("CLASA || '/' || GRUPA || '/' || PARINTE || '/' || NIVEL || '/' || FELCONT"),
                           QStringLiteral("4112")),
              QStringList(3, QStringLiteral("4/41/2/1/F")));
    EXPECT_EQ(inEveryChart(QStringLiteral("FELCONT"), QStringLiteral("411")), QStringList(3, QStringLiteral("P")));
}

TEST_F(AccountSaveDb, FirstAnalyticTurnsTheAccountIntoAParentAndKeepsItsPostingsAndTemplates)
{
    runAll(t->db, {journalLine(QStringLiteral("112024"), 1, 4),
                   QStringLiteral("insert into SABLOANE (IDSABLON, SURSA, DEST) values (1, '401', '5121')"),
                   QStringLiteral("insert into PSABLOANE (IDSABLON, DEBIT, CREDIT) values (1, '5121', '401')")});
    AccountFields f = analytic(1, QStringLiteral("401"), QStringLiteral("1"));
    mesaje.answer(true);
    mesaje.answer(true);
    ASSERT_TRUE(save(f).saved) << mesaje.lastText().toStdString();
    ASSERT_EQ(mesaje.log.size(), 2u);
    EXPECT_TRUE(mesaje.log[0].text.startsWith(QStringLiteral("Atentie !!! Contul 401  se va transforma in cont parinte")));

    // the old id now carries the analytic symbol, one level down, below the new parent
    EXPECT_EQ(inEveryChart(QStringLiteral("IDCONT || '/' || PARINTE || '/' || NIVEL || '/' || FELCONT"), QStringLiteral("4011")),
              QStringList(3, QStringLiteral("1/101/1/F")));
    // the new parent carries the old symbol, name and balances of each chart
    EXPECT_EQ(inEveryChart(QStringLiteral("IDCONT || '/' || PARINTE || '/' || NIVEL || '/' || FELCONT || '/' || DENUMIRE"),
                           QStringLiteral("401")),
              QStringList(3, QStringLiteral("101/0/0/P/Furnizori")));
    EXPECT_EQ(inEveryChart(QStringLiteral("SOLDID"), QStringLiteral("401")),
              (QStringList{QStringLiteral("0.00"), QStringLiteral("101.00"), QStringLiteral("101.00")}));
    EXPECT_EQ(scalar(QStringLiteral("select IDCONTD from JURNCONT112024")), u"1");
    EXPECT_EQ(scalar(QStringLiteral("select SURSA || DEST from SABLOANE")), u"40115121");
    EXPECT_EQ(scalar(QStringLiteral("select DEBIT || CREDIT from PSABLOANE")), u"51214011");
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CONTURIVALUTA where IDCONT in (1, 101)")), u"2");
}

TEST_F(AccountSaveDb, RefusalsShowTheirMessageAndWriteNothing)
{
    // an account that exists only in a month's chart is found too
    runAll(t->db, {QStringLiteral("update NCONT112024 set DENCONT = '409' where IDCONT = 4")});
    struct Case {
        const char* name;
        AccountFields f;
        const char* text;
        AccountField focus;
    };
    AccountFields noName = synthetic(QStringLiteral("607"));
    noName.denumire = QStringLiteral("  ");
    AccountFields noFunction = synthetic(QStringLiteral("607"));
    noFunction.functiune = -1;
    AccountFields noParent = analytic(0, QString(), QStringLiteral("9"));
    const Case cases[] = {
        {"empty symbol", synthetic(QStringLiteral(" ")), "Introduceti simbolul contului !!!", AccountField::Analitic},
        {"empty name", noName, "Introduceti denumirea contului !!!", AccountField::Denumire},
        {"no function", noFunction, "Selectati functiunea contului !!!", AccountField::Functiune},
        {"symbol in the master", synthetic(QStringLiteral("5121")),
         "Contul \"5121\" exista in planul de conturi . Nu pot continua salvarea contului in baza de date !!!! ",
         AccountField::Analitic},
        {"symbol in one month", synthetic(QStringLiteral("409")),
         "Contul \"409\" exista in planul de conturi . Nu pot continua salvarea contului in baza de date !!!! ",
         AccountField::Analitic},
        {"analytic without a parent", noParent, "Selectati contul parinte !!!", AccountField::Parinte},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        mesaje.log.clear();
        mesaje.answer(true);
        const auto r = save(c.f);
        EXPECT_FALSE(r.saved);
        EXPECT_EQ(r.focus, c.focus);
        ASSERT_EQ(mesaje.log.size(), 1u);
        EXPECT_EQ(mesaje.log[0].text, QString::fromUtf8(c.text));
        mesaje.answers.clear();
    }
    EXPECT_EQ(accounts(), 4);
}

TEST_F(AccountSaveDb, AFailureInOneMonthLeavesTheMasterAndEveryMonthAsTheyWere)
{
    // December already holds the id the generator gives next
    runAll(t->db, {QStringLiteral("insert into NCONT122024 (IDCONT, DENCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
                                  "values (101, 'X', 0, 0, 0, 0, 0)")});
    AccountFields f = synthetic(QStringLiteral("607"));
    mesaje.answer(true);
    EXPECT_FALSE(save(f).saved);
    EXPECT_EQ(mesaje.last().titlu, u"Planul de conturi ");
    EXPECT_EQ(count(QStringLiteral("select count(*) from NCONT where DENCONT = '607'")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from NCONT112024 where DENCONT = '607'")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from CONTURIVALUTA where IDCONT = 101")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from LOGINREGISTRARI")), 0);

    // a synthetic symbol that does not start with a class digit fails the same way
    AccountFields letters = synthetic(QStringLiteral("A07"));
    mesaje.answer(true);
    EXPECT_FALSE(save(letters).saved);
    EXPECT_EQ(mesaje.lastText(), u"'A' nu este un numar intreg valid");
    EXPECT_EQ(count(QStringLiteral("select count(*) from NCONT where DENCONT = 'A07'")), 0);
}

TEST_F(AccountSaveDb, AChangeRewritesTheDefinitionEverywhereAndLeavesThePlaceInTheTree)
{
    AccountFields f = analytic(2, QStringLiteral("411"), QStringLiteral("1"));
    f.modificare = 1;
    f.idCont = 3;
    f.simbolInitial = QStringLiteral("4111");
    f.denumire = QStringLiteral("Clienti noi");
    f.functiune = 2;
    f.soldPeParteneri = true;
    f.raportatSaft = false;
    mesaje.answer(true);
    ASSERT_TRUE(save(f).saved);
    // the symbol did not change: no uniqueness check stood in the way
    EXPECT_EQ(inEveryChart(QStringLiteral("DENUMIRE || '/' || TIPCONT || '/' || ALTTIP || '/' || ISSAFT"),
                           QStringLiteral("4111")),
              QStringList(3, QStringLiteral("Clienti noi/Bifunctional/12/0")));

    f.analitic = QStringLiteral("8");
    mesaje.answer(true);
    ASSERT_TRUE(save(f).saved);
    EXPECT_EQ(inEveryChart(QStringLiteral("IDCONT || '/' || PARINTE || '/' || NIVEL || '/' || CODSAFT"), QStringLiteral("4118")),
              QStringList(3, QStringLiteral("3/2/1/4118")));
    EXPECT_EQ(scalar(QStringLiteral("select list(OPERATIE) from LOGINREGISTRARI")), u"Modificare,Modificare");
}

TEST_F(AccountSaveDb, AnsweringNoWritesNothing)
{
    AccountFields f = analytic(1, QStringLiteral("401"), QStringLiteral("1"));
    mesaje.answer(true);    // the conversion
    mesaje.answer(false);   // "Sigur salvez contul 4011"
    EXPECT_FALSE(save(f).saved);
    EXPECT_EQ(accounts(), 4);
    EXPECT_EQ(scalar(QStringLiteral("select DENCONT from NCONT where IDCONT = 1")), u"401");
}

} // namespace
