/*
 * Tests VerificaDrept and ContRestrictionat against rows written to the users database. The
 * fixture seeds a small chain from user to role to profile to operation, and the tests ask about
 * single pairs of user and operation, or user and account. Every test starts from the rows SetUp
 * writes; one of them then takes the database away and another adds an account row.
 */
#include "shell/core/rights.h"
#include "shell/testing/company_fixture.h"

using namespace shell::test;

namespace {

// user 5 -> role 10 -> profiles 20, 21 -> operations; user 6 has no role;
// user 7's role has a profile whose row for operation 300 carries ACCESS 0.
class RightsCheckDb : public Instalare {
protected:
    void SetUp() override
    {
        Instalare::SetUp();
        utilizator(5, QStringLiteral("ana"));
        utilizator(6, QStringLiteral("dan"));
        utilizator(7, QStringLiteral("eva"));
        // Roles, profiles and operations go in before the LEG_ rows that point at them. Operations
        // use update or insert with matching (ID), so a row already there under the same ID is
        // overwritten instead of failing on a duplicate key.
        for (const char* s : {
                 "insert into ROLURI (ID, IDPARENT, DENUMIRE) values (10, 1, 'Contabili')",
                 "insert into ROLURI (ID, IDPARENT, DENUMIRE) values (11, 1, 'Vizitatori')",
                 "insert into PROFILE (ID, DENUMIRE) values (20, 'Contabilitate')",
                 "insert into PROFILE (ID, DENUMIRE) values (21, 'Salarii')",
                 "insert into PROFILE (ID, DENUMIRE) values (22, 'Oprit')",
                 "update or insert into OPERATII (ID, DENUMIRE) values (100, 'Note contabile') matching (ID)",
                 "update or insert into OPERATII (ID, DENUMIRE) values (200, 'Calcul salarii') matching (ID)",
                 "update or insert into OPERATII (ID, DENUMIRE) values (300, 'Administrare') matching (ID)",
                 "insert into LEG_USER_ROLURI (IDUSER, IDROLURI) values (5, 10)",
                 "insert into LEG_USER_ROLURI (IDUSER, IDROLURI) values (7, 11)",
                 "insert into LEG_PROFIL_ROLURI (IDROLURI, IDPROFIL) values (10, 20)",
                 "insert into LEG_PROFIL_ROLURI (IDROLURI, IDPROFIL) values (10, 21)",
                 "insert into LEG_PROFIL_ROLURI (IDROLURI, IDPROFIL) values (11, 22)",
                 "insert into LEG_OPERATII_PROFILE (IDOPERATIE, IDPROFILE, ACCESS) values (100, 20, 1)",
                 "insert into LEG_OPERATII_PROFILE (IDOPERATIE, IDPROFILE, ACCESS) values (200, 21, 1)",
                 "insert into LEG_OPERATII_PROFILE (IDOPERATIE, IDPROFILE, ACCESS) values (200, 20, 1)",
                 "insert into LEG_OPERATII_PROFILE (IDOPERATIE, IDPROFILE, ACCESS) values (300, 22, 0)",
             })
            run(tg->useri, QString::fromLatin1(s));
    }
};

TEST_F(RightsCheckDb, FollowsUserRoleProfileOperation)
{
    // Each case is one path through the seeded links. For user 5 and operation 200, role 10 leads
    // to profiles 20 and 21, both with ACCESS 1, so the answer must stay true when two links
    // match.
    struct Caz {
        int user, operatie;
        bool permis;
    } cazuri[] = {
        {5, 100, true},    // through profile 20
        {5, 200, true},    // granted by two profiles
        {5, 300, false},   // no profile of the role grants it
        {6, 100, false},   // no role at all
        {7, 300, false},   // ACCESS other than 1
        {42, 100, false},  // unknown user
        {0, 300, true},    // user 0 passes everything
        {0, 99999, true},
    };
    for (const Caz& c : cazuri)
        EXPECT_EQ(shell::VerificaDrept(c.operatie, c.user, tg->useri, tg->tranzuseri), c.permis)
            << "user " << c.user << " op " << c.operatie;
}

TEST_F(RightsCheckDb, UnreadableRightsDenyAllButUserZero)
{
    // the users database is gone: every statement fails
    tg->useri.forceClose();
    // A path with no database behind it keeps a reconnect from succeeding, so the rights cannot be
    // read at all.
    tg->useri.setPath(dir.filePath(QStringLiteral("lipsa.fdb")));
    EXPECT_FALSE(shell::VerificaDrept(100, 5, tg->useri, tg->tranzuseri));
    // User 0 passes even now, so the answer for it cannot depend on rows in the users database.
    EXPECT_TRUE(shell::VerificaDrept(100, 0, tg->useri, tg->tranzuseri));
}

TEST_F(RightsCheckDb, RestrictedAccountIsPerUserAndExact)
{
    run(tg->useri, QStringLiteral("insert into DREPTURIPLANCONT (IDUSER, DENCONT) values (5, '5311')"));
    EXPECT_TRUE(shell::ContRestrictionat(tg->useri, tg->rUsers, 5, QStringLiteral("5311")));
    EXPECT_FALSE(shell::ContRestrictionat(tg->useri, tg->rUsers, 6, QStringLiteral("5311")));
    // 531 is only the start of the stored 5311; a prefix match would report it as restricted.
    EXPECT_FALSE(shell::ContRestrictionat(tg->useri, tg->rUsers, 5, QStringLiteral("531")));
}

} // namespace
