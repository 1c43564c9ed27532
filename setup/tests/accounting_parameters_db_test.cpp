// The accounting parameters in their four places: what a load gives for
// missing places and gone records, and what a save writes into each.
#include "accounting_fixture.h"

#include "setup/param_catalogue.h"
#include "setup/param_storage.h"

namespace {

using setup::ParamConturi;
using setup::test::runAll;

class AccountingParametersDb : public setup::test::AccountingFixture {
protected:
    void SetUp() override
    {
        AccountingFixture::SetUp();
        runAll(t->db, {QStringLiteral("insert into NOMNOTE (IDNOTA, NRNOTA) values (905, 97)"),
                       QStringLiteral("insert into NOMNOTE (IDNOTA, NRNOTA) values (906, 98)"),
                       QStringLiteral("insert into CONTGEST (IDCONT, SIMBOL) values (1, ' CG1 ')"),
                       QStringLiteral("merge into PARTENERI p using rdb$database on p.IDPARTENER = 1 when not matched then "
                                      "insert (IDPARTENER, DENUMIRE) values (1, 'Depozit A')"),
                       QStringLiteral("insert into GESTIONAR (IDGESTIONAR, DENUMIRE) values (1, 'Depozit A')"),
                       QStringLiteral("merge into PARTENERI p using rdb$database on p.IDPARTENER = 2 when not matched then "
                                      "insert (IDPARTENER, DENUMIRE) values (2, 'Depozit B')"),
                       QStringLiteral("insert into GESTIONAR (IDGESTIONAR, DENUMIRE) values (2, 'Depozit B')")});
    }
    ParamConturi load()
    {
        platform::db::Transaction rTrans(t->db);
        return setup::loadParameters(rTrans);
    }
    void save(const ParamConturi& p)
    {
        platform::db::Transaction wTrans(t->db);
        setup::writeParameters(wTrans, p);
        wTrans.commit();
    }
};

TEST_F(AccountingParametersDb, AllParametersAreEmptyWithoutTheirPlacesAndTheFirstSaveMakesThem)
{
    const ParamConturi empty = load();
    for (const setup::ParamEntry& e : setup::paramCatalogue()) {
        EXPECT_EQ(empty.*e.id, 0) << e.edit;
        EXPECT_TRUE((empty.*e.text).isEmpty()) << e.edit << " " << (empty.*e.text).toStdString();
    }
    ParamConturi p;
    p.IdGestiune = 1;
    p.IdContReceptie = 3;
    p.IdContFurnizor = 1;
    p.IdContDebitGirari = 4;
    p.IdNotaGirari = 905;
    p.IdNotaReevaluari = 906;
    p.IdNotaInchidereTVA = 905;
    p.IdContGestiuneCreditor = 1;
    save(p);
    EXPECT_EQ(scalar(QStringLiteral("select list(ID || ':' || DENUMIRE || ':' || IDCONTDEBIT || ':' || IDCONTCREDIT || ':' || IDNOTA, '|') "
                                    "from (select * from CONTARITREZO where ID in (1, 5, 13, 14, 17) order by ID)")),
              u"1:Efecte de plata:0:0:0|5:Girari:4:0:905|13:Reevaluari mijloace fixe:0:0:906|14:Venit/Chelt. reevaluari:0:0:906|"
              u"17:Inchidere TVA:0:0:905");
    EXPECT_EQ(count(QStringLiteral("select count(*) from CONTARITREZO")), 17);
    EXPECT_EQ(scalar(QStringLiteral("select IDGESTIUNE || ':' || CONTRECEPTIE || ':' || CONTCONSUM from CONTARIPRODUSE where IDPROD = '-'")),
              u"1:3:0");
    EXPECT_EQ(scalar(QStringLiteral("select IDCONTFURNIZOR || ':' || IDCONTCLIENT from PARTENERI where IDPARTENER = 0")), u"1:0");
    EXPECT_EQ(scalar(QStringLiteral("select CENTRUDECONTARE || ':' || IDCONTLOHN from DATEFIRMA")), u"1:0");

    // loaded back with the texts of their records
    const ParamConturi back = load();
    EXPECT_EQ(back.Gestiune, u"Depozit A");
    EXPECT_EQ(back.ContReceptie, u"4111");
    EXPECT_EQ(back.NrNotaGirari, u"97");
    EXPECT_EQ(back.NrNotaReevaluari, u"98");
    EXPECT_EQ(back.ContGestiuneCreditor, u"CG1");
}

TEST_F(AccountingParametersDb, GoneRecordsKeepTheirIdsButTheCompanyDataAndTheSharedNoteShowsRow14)
{
    runAll(t->db, {QStringLiteral("update DATEFIRMA set CENTRUDECONTARE = 99"),
                   QStringLiteral("update or insert into CONTARIPRODUSE (IDPROD, IDGESTIUNE, CONTRECEPTIE) values ('-', 1, 999) "
                                  "matching (IDPROD, IDGESTIUNE)"),
                   QStringLiteral("insert into CONTARITREZO (ID, IDNOTA) values (14, 906)"),
                   QStringLiteral("insert into CONTARITREZO (ID, IDNOTA) values (13, 905)"),
                   QStringLiteral("insert into CONTARITREZO (ID, IDNOTA) values (18, 905)")});
    ParamConturi p = load();
    EXPECT_EQ(p.IdContReceptie, 999);
    EXPECT_TRUE(p.ContReceptie.isEmpty());
    EXPECT_EQ(p.IdContGestiuneCreditor, 0);
    EXPECT_EQ(p.IdNotaReevaluari, 906);

    // another warehouse makes its own row "-"; the first stays
    p.IdGestiune = 2;
    p.IdContReceptie = 1;
    save(p);
    EXPECT_EQ(scalar(QStringLiteral("select list(IDGESTIUNE || ':' || CONTRECEPTIE, ' ') from (select * from CONTARIPRODUSE "
                                    "where IDPROD = '-' order by IDGESTIUNE)")),
              u"1:999 2:1");
}

} // namespace
