/*
 * Exercises company administration against real test databases: blocking, cloning, correcting and
 * granting on the users database, and loading, validating and saving master data on a company
 * database. Writes in the first fixture go through scrie, which gives each call its own committed
 * transaction, and the results are read back with scalar queries or the module's read functions.
 * The second fixture has a matching pair, citeste and salveaza, for the DATEFIRMA row. Tests build
 * on the seeded rows, so changing a seed changes expected values further down.
 */
#include "admin/companies.h"
#include "admin/company_master_data.h"

#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "shell/core/company_choice.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A users database with two companies and one more user.
struct CompaniesDb : ::testing::Test {
    platform::testing::TestDb u{QStringLiteral("users")};

    void SetUp() override
    {
        // Company 1 has paths in a folder that does not exist, so a connection test against them
        // fails. Its month, 03 / 2026 / Martie, is the one the grant test expects to find copied.
        u.exec(QStringLiteral("insert into FIRMENEW (ID, DENUMIRE, CODSERVER, CALESERVER, CALEWEB, SERVERDOC, "
                              "SERVERDOCLOCAL, SERVERDOCWEB, FOLDER, LUNACUR, ANULCUR, LUNASTR) values (1, 'Alfa', "
                              "'alfa.fdb', '/nu/exista/', 'web:/alfa/', 'docalfa.fdb', '/nu/exista/', 'web:/doc/', "
                              "'ALFA', '03', '2026', 'Martie')"));
        // Company 2 leaves the path columns null, and its different month keeps it distinct from
        // company 1.
        u.exec(QStringLiteral("insert into FIRMENEW (ID, DENUMIRE, LUNACUR, ANULCUR, LUNASTR) values "
                              "(2, 'Beta', '01', '2025', 'Ianuarie')"));
        // the new-company window takes its ids from the generator
        u.exec(QStringLiteral("alter sequence GFIRMENEW restart with 2"));
        u.exec(QStringLiteral("insert into UTILIZATORI (ID, NUMEPREN, USERNAME, ACTIV) values (7, 'Ion Pop', 'ion', 1)"));
    }
    // Runs the callable in a fresh transaction and commits afterwards. If the callable throws, the
    // commit is not reached. Reads that follow open their own transaction and therefore depend on
    // this commit.
    template <typename F>
    void scrie(F&& f)
    {
        platform::db::Transaction tr(u.db);
        f(tr);
        tr.commit();
    }
    QString s(const QString& sql) { return u.scalar(sql); }
};

} // namespace

TEST_F(CompaniesDb, BlockingHidesTheCompanyFromEveryoneAndKeepsItsRights)
{
    // The rights are granted before the block, so the count further down can show that blocking
    // left them in place.
    scrie([&](auto& tr) { admin::AcordaFirmeUtilizatorului(u.db, tr, {1, 2}, 7); });
    scrie([&](auto& tr) { admin::BlocheazaFirme(u.db, tr, {1}, true); });
    // User 0 has no rights rows in this test and user 7 has rights to both companies, yet each
    // must see only company 2.
    for (int user : {0, 7}) {
        platform::db::Transaction tr(u.db);
        const auto permise = shell::SocietatiPermise(u.db, tr, user);
        ASSERT_EQ(permise.size(), 1u) << user;
        EXPECT_EQ(permise[0].id, 2);
    }
    EXPECT_EQ(s(QStringLiteral("select count(*) from DREPTURIFIRME where IDFIRMA = 1")), QStringLiteral("1"));
    scrie([&](auto& tr) { admin::BlocheazaFirme(u.db, tr, {1}, false); });
    // Unblocking puts the column back to null, not to zero or an empty text; coalesce makes that
    // null visible as a word.
    EXPECT_EQ(s(QStringLiteral("select coalesce(BLOCAT, 'null') from FIRMENEW where ID = 1")), QStringLiteral("null"));
}

TEST_F(CompaniesDb, CloneCopiesEveryColumnUnderANewIdWithoutRights)
{
    // The source gets a right first, so the empty user list at the end proves that the clone did
    // not inherit it.
    scrie([&](auto& tr) { admin::AcordaFirmeUtilizatorului(u.db, tr, {1}, 7); });
    int nou = 0;
    scrie([&](auto& tr) { nou = admin::CloneazaFirma(u.db, tr, 1); });
    // Ids 1 and 2 belong to the seeded rows; the exact new value is left to the generator.
    EXPECT_NE(nou, 1);
    EXPECT_NE(nou, 2);
    platform::db::Transaction tr(u.db);
    const auto firme = admin::CitesteFirme(u.db, tr);
    ASSERT_EQ(firme.size(), 3);
    const admin::RandFirma& a = firme[0];
    const admin::RandFirma& c = firme[2];
    EXPECT_EQ(c.id, nou);
    // Compares the eleven copied columns as two lists in the same order. A column added to the
    // company row has to be added at the same position in both lists to be covered.
    EXPECT_EQ(QStringList({c.denumire, c.codServer, c.caleServer, c.caleWeb, c.serverDoc, c.serverDocLocal,
                           c.serverDocWeb, c.folder, c.lunaCur, c.anulCur, c.lunaStr}),
              QStringList({a.denumire, a.codServer, a.caleServer, a.caleWeb, a.serverDoc, a.serverDocLocal,
                           a.serverDocWeb, a.folder, a.lunaCur, a.anulCur, a.lunaStr}));
    EXPECT_TRUE(admin::UtilizatoriFirma(u.db, tr, nou).isEmpty());
}

TEST_F(CompaniesDb, TestPathsJoinTheStoredPartWithTheTextInTableOrder)
{
    admin::RandFirma f;
    f.caleServer = QStringLiteral("srv:/date/");
    f.caleWeb = QStringLiteral("web:/date/");
    f.codServer = QStringLiteral("a.fdb");
    f.serverDocLocal = QStringLiteral("srv:/doc/");
    f.serverDoc = QStringLiteral("d.fdb");
    // Text is joined with no separator, path part first. For a file-name field the stored local
    // folder precedes the typed text: "srv:/date/" and " x.fdb " give "srv:/date/x.fdb" after
    // trimming. For a path field the typed text precedes the stored file name, so "x.fdb" and
    // "a.fdb" give "x.fdba.fdb". The company name and the folder have no path to test and yield
    // nullopt.
    const std::pair<admin::CampFirma, std::optional<QString>> cazuri[] = {
        {admin::CampFirma::CodServer, QStringLiteral("srv:/date/x.fdb")},   // never the internet path
        {admin::CampFirma::ServerDoc, QStringLiteral("srv:/doc/x.fdb")},
        {admin::CampFirma::CaleServer, QStringLiteral("x.fdba.fdb")},
        {admin::CampFirma::CaleWeb, QStringLiteral("x.fdba.fdb")},
        {admin::CampFirma::ServerDocLocal, QStringLiteral("x.fdbd.fdb")},
        {admin::CampFirma::ServerDocWeb, QStringLiteral("x.fdbd.fdb")},
        {admin::CampFirma::Denumire, std::nullopt},
        {admin::CampFirma::Folder, std::nullopt},
    };
    for (const auto& [camp, asteptat] : cazuri)
        EXPECT_EQ(admin::CaleDeTest(f, camp, QStringLiteral(" x.fdb ")), asteptat) << static_cast<int>(camp);
}

TEST_F(CompaniesDb, CorrectionIsCheckedBeforeAnythingIsWritten)
{
    QTemporaryDir program;
    platform::db::Transaction tr(u.db);
    const auto firme = admin::CitesteFirme(u.db, tr);
    tr.commit();
    const QList<admin::RandFirma> alfa{firme[0]};
    const platform::db::Credentials c;
    // A name made only of spaces counts as empty.
    EXPECT_EQ(admin::VerificaModificarea(alfa, admin::CampFirma::Denumire, QStringLiteral("   "), c, program.path()),
              admin::RezultatModificare::CampGol);
    // /nu/exista/ + the new file name cannot be reached
    EXPECT_EQ(admin::VerificaModificarea(alfa, admin::CampFirma::CodServer, QStringLiteral("x.fdb"), c, program.path()),
              admin::RezultatModificare::ConexiuneEsuata);
    // the new local path with the stored file name: the users database copy stands in for it
    const QFileInfo users(u.path);
    // Only this in-memory row gets the file name of the users database, so the typed folder plus
    // the stored name leads to a database that really exists.
    admin::RandFirma local = firme[0];
    local.codServer = users.fileName();
    EXPECT_EQ(admin::VerificaModificarea({local}, admin::CampFirma::CaleServer, users.absolutePath() + QLatin1Char('/'),
                                         c, program.path()),
              admin::RezultatModificare::Salvat);
    // The folder must stay below the program directory; a path that climbs out with ".." is
    // refused.
    EXPECT_EQ(admin::VerificaModificarea(alfa, admin::CampFirma::Folder, QStringLiteral("../afara"), c, program.path()),
              admin::RezultatModificare::FolderInvalid);
    // This check has a side effect: it trims the name and creates the folder SIGLE below the
    // program directory.
    EXPECT_EQ(admin::VerificaModificarea(alfa, admin::CampFirma::Folder, QStringLiteral(" SIGLE "), c, program.path()),
              admin::RezultatModificare::Salvat);
    EXPECT_TRUE(QDir(program.filePath(QStringLiteral("SIGLE"))).exists());

    // One value is written to all the listed companies, trimmed like the checked input.
    scrie([&](auto& tr) { admin::ModificaFirme(u.db, tr, {1, 2}, admin::CampFirma::Denumire, QStringLiteral(" Gama ")); });
    EXPECT_EQ(s(QStringLiteral("select list(DENUMIRE, '|') from FIRMENEW")), QStringLiteral("Gama|Gama"));
}

TEST_F(CompaniesDb, GrantsStartAtTheCompanyMonthOrEmptyAndSkipWhatFails)
{
    // by company: the company's own month; user 0 when no user was chosen
    scrie([&](auto& tr) { EXPECT_EQ(admin::AcordaFirmeUtilizatorului(u.db, tr, {1, 2}, 7), 2); });
    scrie([&](auto& tr) { EXPECT_EQ(admin::AcordaFirmeUtilizatorului(u.db, tr, {1}, 0), 1); });
    // The pieces are position 1, month 03, year 2026 and Martie, which join to "1032026Martie".
    EXPECT_EQ(s(QStringLiteral("select POZITIA || LUNACUR || ANULCUR || LUNASTR from DREPTURIFIRME where IDFIRMA = 1 "
                               "and IDUSER = 7")),
              QStringLiteral("1032026Martie"));
    // by user: empty month; the existing pair and company 0 are skipped, the rest is written
    scrie([&](auto& tr) { EXPECT_EQ(admin::AcordaFirmaUtilizatorilor(u.db, tr, {7, 0}, 2), 1); });
    scrie([&](auto& tr) { EXPECT_EQ(admin::AcordaFirmaUtilizatorilor(u.db, tr, {7}, 0), 0); });
    // The brackets prove that the month fields are empty texts: a single null would turn the whole
    // concatenation into null.
    EXPECT_EQ(s(QStringLiteral("select '[' || LUNACUR || ANULCUR || LUNASTR || ']' from DREPTURIFIRME where IDFIRMA = 2 "
                               "and IDUSER = 0")),
              QStringLiteral("[]"));
    {
        platform::db::Transaction tr(u.db);
        const auto firmeIon = admin::FirmeUtilizator(u.db, tr, 7);
        ASSERT_EQ(firmeIon.size(), 2);
        EXPECT_EQ(firmeIon[0].denumire, QStringLiteral("Alfa"));
        // The listing gives the month's name, not the number 03 kept in LUNACUR.
        EXPECT_EQ(firmeIon[0].lunaCur, QStringLiteral("Martie"));
        const auto utilizatori = admin::UtilizatoriFirma(u.db, tr, 1);
        ASSERT_EQ(utilizatori.size(), 2);
    }
    // Pairs are company first, then user. Four rights exist here: 1:0, 1:7, 2:0 and 2:7. Two are
    // deleted, and 9:9 matches nothing and is ignored, which leaves 1:0 and 2:7.
    scrie([&](auto& tr) { admin::StergeDrepturiFirme(u.db, tr, {{1, 7}, {2, 0}, {9, 9}}); });
    EXPECT_EQ(s(QStringLiteral("select list(IDFIRMA || ':' || IDUSER, ' ') from (select * from DREPTURIFIRME order by "
                               "IDFIRMA, IDUSER)")),
              QStringLiteral("1:0 2:7"));
}

// The company's master data on a business database.
struct CompanyDataDb : ::testing::Test {
    platform::testing::TestDb c{QStringLiteral("company")};
    admin::ValoriDateFirma citeste()
    {
        platform::db::Transaction tr(c.db);
        return admin::CitesteDateFirma(c.db, tr);
    }
    // An exception from the save passes through to the test and skips the commit, so a rejected
    // row is not stored.
    void salveaza(const admin::ValoriDateFirma& v)
    {
        platform::db::Transaction tr(c.db);
        admin::SalveazaDateFirma(c.db, tr, v);
        tr.commit();
    }
};

TEST_F(CompanyDataDb, RowsFollowTheTableAndNullsLoadAsEmptyOrZero)
{
    // The count together with the first and last column guards the table's extent; adding a field
    // means updating these figures.
    EXPECT_EQ(admin::CampuriDateFirma().size(), 68);
    EXPECT_EQ(admin::CampuriDateFirma().first().coloana, QStringLiteral("DENUMIRE"));
    EXPECT_EQ(admin::CampuriDateFirma().last().coloana, QStringLiteral("IDLOCALITATEEMAG"));
    const auto& org = std::find_if(admin::CampuriDateFirma().begin(), admin::CampuriDateFirma().end(),
                                   [](const auto& x) { return x.coloana == QLatin1String("FORMAORGANIZARE"); })->lista;
    EXPECT_EQ(org.size(), 48);
    EXPECT_TRUE(org.last().isEmpty());

    // Loading must work before any company row exists and then give blanks and zeros.
    const auto gol = citeste();   // an empty table
    EXPECT_EQ(gol.value(QStringLiteral("DENUMIRE")).toString(), QString());
    EXPECT_EQ(gol.value(QStringLiteral("CAPITALS")).toDouble(), 0.0);

    c.exec(QStringLiteral("insert into DATEFIRMA (IDFIRMA, DENUMIRE, CAPITALS, DCZZ) values (1, 'X', null, null)"));
    const auto v = citeste();
    EXPECT_EQ(v.value(QStringLiteral("DENUMIRE")).toString(), QStringLiteral("X"));
    EXPECT_EQ(v.value(QStringLiteral("DCZZ")).toDouble(), 0.0);
    EXPECT_FALSE(v.value(QStringLiteral("ISPLATITOR")).toBool());
}

TEST_F(CompanyDataDb, SaveStoresFlagsNumbersAndNullsForEmptyRows)
{
    c.exec(QStringLiteral("insert into DATEFIRMA (IDFIRMA, DENUMIRE, EMAIL, ISPLATITOR) values (1, 'X', 'a@b.ro', 'T')"));
    // The whole set is loaded first and saved back, so fields left untouched are written too; that
    // is how DCZZ ends up as 0.00.
    auto v = citeste();
    v[QStringLiteral("DENUMIRE")] = QStringLiteral("  Firma");   // stored as typed
    v[QStringLiteral("LOCALITATEA")] = QStringLiteral("Iasi");
    v[QStringLiteral("JUDETUL")] = QStringLiteral("Iasi");
    v[QStringLiteral("EMAIL")] = QString();
    // The two flags are stored differently: ISPLATITOR as the letter F or T, TVAINCASARE as 1.
    v[QStringLiteral("ISPLATITOR")] = false;
    v[QStringLiteral("TVAINCASARE")] = true;
    v[QStringLiteral("CF")] = QStringLiteral("123");
    v[QStringLiteral("CAPITALS")] = 200.5;
    // An empty result means valid; otherwise the function returns the message to show.
    ASSERT_FALSE(admin::ValideazaDateFirma(v));
    salveaza(v);
    // EMAIL needs coalesce because its empty text was saved as null, which would blank the whole
    // concatenation. The amount 200.5 comes back with two decimals, as 200.50.
    EXPECT_EQ(c.scalar(QStringLiteral("select DENUMIRE || '|' || coalesce(EMAIL, 'null') || '|' || ISPLATITOR || '|' || "
                                      "TVAINCASARE || '|' || CF || '|' || CAPITALS || '|' || DCZZ from DATEFIRMA")),
              QStringLiteral("  Firma|null|F|1|123|200.50|0.00"));

    v[QStringLiteral("RN")] = QStringLiteral("abc");
    EXPECT_THROW(salveaza(v), platform::db::DbError);
}

TEST(CompanyData, RequiredRowsAreCheckedInOrder)
{
    // Each step fills one more required row, so the next message in the order name, locality,
    // county appears. Spaces alone do not count as a name.
    admin::ValoriDateFirma v{{QStringLiteral("DENUMIRE"), QStringLiteral("   ")}};
    EXPECT_EQ(admin::ValideazaDateFirma(v), QStringLiteral("Introduceti denumirea firmei!"));
    v[QStringLiteral("DENUMIRE")] = QStringLiteral("F");
    EXPECT_EQ(admin::ValideazaDateFirma(v), QStringLiteral("Introduceti localitatea firmei!"));
    v[QStringLiteral("LOCALITATEA")] = QStringLiteral("L");
    EXPECT_EQ(admin::ValideazaDateFirma(v), QStringLiteral("Introduceti judetul firmei!"));
    v[QStringLiteral("JUDETUL")] = QStringLiteral("J");
    EXPECT_FALSE(admin::ValideazaDateFirma(v));
}
