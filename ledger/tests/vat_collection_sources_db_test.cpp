// What the VAT-on-collection runs read from the open items: an invoice's VAT
// rows and the receivables whose 90th day falls in a range with what was
// collected by then.

#include "platform/testing/test_databases.h"

#include <gtest/gtest.h>

namespace {

// Queries two stored procedures of the company database over four invoices and two collections.
// Each test gets a new fixture object, and with it its own TestDb filled by SetUp. The invoices
// differ in one respect or another, so that a result shows which of them a procedure leaves out.
class VatCollectionSourcesDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        // F2 is a payable and F3 is not under VAT on collection, so neither is expected in a
        // result. F4 is dated 1 June, which puts its 90th day on 30 August.
        for (const char* sql : {
                 "update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (1, 'Alfa SRL') matching (IDPARTENER)",
                 "insert into DOCUMENTE (IDDOC, NRDOC, DATA, TOTAL, FELDOCUMENT, IDPARTENER, TVALAINCASARE, COTATVA) "
                 "values (1, 'F1', '2013-08-01', 1190, 'De incasat', 1, 1, 19)",
                 "insert into DOCUMENTE (IDDOC, NRDOC, DATA, TOTAL, FELDOCUMENT, IDPARTENER, TVALAINCASARE, COTATVA) "
                 "values (2, 'F2', '2013-08-01', 500, 'De plata', 1, 1, 19)",
                 "insert into DOCUMENTE (IDDOC, NRDOC, DATA, TOTAL, FELDOCUMENT, IDPARTENER, TVALAINCASARE, COTATVA) "
                 "values (3, 'F3', '2013-08-01', 500, 'De incasat', 1, 0, 19)",
                 "insert into DOCUMENTE (IDDOC, NRDOC, DATA, TOTAL, FELDOCUMENT, IDPARTENER, TVALAINCASARE, COTATVA) "
                 "values (4, 'F4', '2013-06-01', 800, 'De incasat', 1, 1, 9)",
                 // collected before and after the 90th day (30 October 2013)
                 "insert into PTREZORERIE (ID, IDDOCFACT, DATA, SUMA, TIPDOC) values (1, 1, '2013-09-01', 300, 'Incasare prin casa')",
                 "insert into PTREZORERIE (ID, IDDOCFACT, DATA, SUMA, TIPDOC) values (2, 1, '2013-11-15', 200, 'Incasare prin casa')",
             })
            t.exec(QString::fromLatin1(sql));
    }

    platform::testing::TestDb t{QStringLiteral("company")};
};

TEST_F(VatCollectionSourcesDb, RandurileTvaAleFacturii)
{
    // 1190 at 19% splits into a base of 1000 and a VAT of 190. An unknown document gives no rows.
    EXPECT_EQ(t.scalar("select BAZATVA||'/'||TVA||'/'||COTA from JURNALTVADOC1(1)"), QStringLiteral("1000.00/190.00/19.00"));
    EXPECT_EQ(t.scalar("select count(*) from JURNALTVADOC1(99)"), QStringLiteral("0"));
}

TEST_F(VatCollectionSourcesDb, CreanteleCuZiua90InInterval)
{
    // Just the 300 collected on 1 September counts for F1; the 200 of 15 November came after 30
    // October.
    EXPECT_EQ(t.scalar("select list(IDDOC||':'||TOTALDOC||'/'||EXIGIBIL, ' ') from TVALAVANZ1('2013-10-01', '2013-10-31')"),
              QStringLiteral("1:1190.00/300.00"));
    EXPECT_EQ(t.scalar("select list(IDDOC, ' ') from TVALAVANZ1('2013-08-01', '2013-08-31')"), QStringLiteral("4"));
    // The collection in November does not bring F1 into this range, since the 90th day decides.
    EXPECT_EQ(t.scalar("select count(*) from TVALAVANZ1('2013-11-01', '2013-11-30')"), QStringLiteral("0"));
}

} // namespace
