// The demo installation's partners: they load on a company and are enough to
// issue documents to clients and from suppliers, at home and in the EU.

#include "partner_fixture.h"

#include "platform/db/steps.h"
#include "shell/text/small_routines.h"

namespace {

class PartnerDemoDb : public catalog::test::PartnerFixture {};

TEST_F(PartnerDemoDb, TheDemoPartnersLoadWithTheirBankAccounts)
{
    platform::db::applySteps(db, QStringLiteral("demo"));
    EXPECT_GE(count(QStringLiteral("select count(*) from PARTENERI where IDPARTENER <> 0")), 25);
    // every client and supplier has a bank account (the demo warehouses are partners too, without one)
    EXPECT_EQ(count(QStringLiteral("select count(*) from PARTENERI p where IDPARTENER <> 0 and not exists "
                                   "(select 1 from PBCONT b where b.IDPART = p.IDPARTENER) and not exists "
                                   "(select 1 from GESTIONAR g where g.IDGESTIONAR = p.IDPARTENER)")),
              0);
    EXPECT_GE(count(QStringLiteral("select count(*) from PARTENERI where INCADRARE containing 'Client'")), 5);
    EXPECT_GE(count(QStringLiteral("select count(*) from PARTENERI where INCADRARE containing 'Furnizor'")), 5);
    EXPECT_GE(count(QStringLiteral("select count(*) from PARTENERI where ISEXTERN = 'T' and TIPPARTINT = 3")), 4);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PARTENERI where PERSFIZICA = 1")), 1);
    // the Romanian companies' codes pass the check digit, as CODBUN says
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select CODFISC, CODBUN from PARTENERI where CODBUN = 'T'"));
    int romanian = 0;
    for (q.open(); !q.eof(); q.next(), ++romanian)
        EXPECT_TRUE(shell::ValideazaCodFiscal(q.field(0).asString())) << q.field(0).asString().toStdString();
    EXPECT_GE(romanian, 15);
}

} // namespace
