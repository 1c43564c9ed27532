// Deleting a partner: its own lists and its opening balances go with it; a
// partner that a journal line refers to stays, and the user reads why.

#include "partner_fixture.h"

#include "catalog/partner_delete.h"

namespace {

// Partner 5 starts with seven rows over six tables: one each in PARTENERI, PBCONT,
// PERSCONTACTPART, SEDIIPART and SP112024, and two in GRUPAPART. The tests compare against that 7,
// so a row added in SetUp changes the number they expect.
class PartnerDeleteDb : public catalog::test::PartnerFixture {
protected:
    void SetUp() override
    {
        partner(5, QStringLiteral("Alfa SRL"), QStringLiteral("18547290"));
        exec(QStringLiteral("insert into PBCONT (IDPART, NRCONT) values (5, 'RO49AAAA1B31007593840000')"));
        exec(QStringLiteral("insert into PERSCONTACTPART (IDPARTENER, POZITIA, PERSCONTACT) values (5, 1, 'Ana')"));
        exec(QStringLiteral("insert into SEDIIPART (IDPART, SEDIU, ADRESA) values (5, 'Depozit', 'Str. 1')"));
        // The select yields one link per grouping, and the fixture makes two groupings, hence two
        // rows here.
        exec(QStringLiteral("insert into GRUPAPART (IDGRUPAP, IDPARTENER) select IDGRUPAP, 5 from GRUPAREPART"));
        exec(QStringLiteral("insert into SP112024 (IDCONT, IDPART, POZITIA, SOLDID) values (3, 5, 1, 100)"));
    }

    // The answer is queued before the call because StergePartener asks during it. The name is
    // passed with spaces around it on purpose: the question shows them, while the log line holds
    // the bare name.
    bool erase(bool answer)
    {
        mesaje.answer(answer);
        platform::db::Transaction w(db);
        return catalog::StergePartener({5, QStringLiteral(" Alfa SRL "), QStringLiteral("18547290")}, ctx, db, w, mesaje);
    }

    int rowsOfPartner5()
    {
        // RDB$DATABASE has exactly one row, so the six counts come back as a single sum.
        return count(QStringLiteral("select (select count(*) from PARTENERI where IDPARTENER = 5) + "
                                    "(select count(*) from PBCONT where IDPART = 5) + "
                                    "(select count(*) from PERSCONTACTPART where IDPARTENER = 5) + "
                                    "(select count(*) from SEDIIPART where IDPART = 5) + "
                                    "(select count(*) from GRUPAPART where IDPARTENER = 5) + "
                                    "(select count(*) from SP112024 where IDPART = 5) from RDB$DATABASE"));
    }
};

TEST_F(PartnerDeleteDb, APartnerWithoutDocumentsGoesWithItsListsAndBalancesAndIsLogged)
{
    // Refusing comes first, on the same data, to show that a "no" leaves all seven rows for the
    // second call to delete.
    EXPECT_FALSE(erase(false));
    EXPECT_EQ(rowsOfPartner5(), 7);
    EXPECT_EQ(mesaje.last().text, u"Sigur sterg partenerul  Alfa SRL din baza de date ");
    EXPECT_EQ(mesaje.last().icoana, 1);

    EXPECT_TRUE(erase(true));
    EXPECT_EQ(rowsOfPartner5(), 0);
    // Only the links to the groupings go; the two groupings themselves stay.
    EXPECT_EQ(count(QStringLiteral("select count(*) from GRUPAREPART")), 2);
    EXPECT_EQ(scalar(QStringLiteral("select UTILIZATOR || '/' || MODUL || '/' || REFERIRE || '/' || DESCRIERE || '/' || "
                                    "OPERATIE from LOGINREGISTRARI")),
              u"Ion Pop/Parteneri/Alfa SRL/18547290/Stergere");
}

TEST_F(PartnerDeleteDb, APartnerOnAJournalLineIsRefusedAndKeepsEverything)
{
    // "update or insert ... matching" works whether or not the template already holds this row.
    exec(QStringLiteral("update or insert into NOMNOTE (IDNOTA, NRNOTA) values (1, 1) matching (IDNOTA)"));
    exec(QStringLiteral("update or insert into NOMJURNALE (IDJURNAL, NRJURNAL, DENUMIRE) values (0, 0, '-') matching (IDJURNAL)"));
    // Partner 5 stands only in IDPARTD, with 0 in IDPARTC, so one of the two columns is enough for
    // the refusal.
    exec(QStringLiteral("insert into JURNCONT112024 (ID, IDJURNCONT, POZITIA, IDNOTA, IDJURNAL, NRDOC, TIPDOC, DATA, IDCONTD, "
                        "IDCONTC, VALOARE, IDPARTD, IDPARTC, ISDELL) values (1, 1, 1, 1, 0, 'F1', 'NCD', '2024-11-05', 3, 1, 10, 5, 0, 'T')"));
    // The scripted answer is yes, so the false result comes from the journal line and not from the
    // user.
    EXPECT_FALSE(erase(true));
    EXPECT_EQ(mesaje.last().titlu, u"Korvane");
    EXPECT_EQ(mesaje.last().text, u"Partenerul nu poate fi sters. Este utilizat in baza de date !!! ");
    EXPECT_EQ(rowsOfPartner5(), 7);
    EXPECT_EQ(count(QStringLiteral("select count(*) from LOGINREGISTRARI")), 0);
}

} // namespace
