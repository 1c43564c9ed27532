/*
 * Creates whole companies from template databases in a temporary folder and checks what is left
 * behind on success and on failure. CreareSocietate works through the company chooser, which ties
 * together the working context, the open databases and the scripted messages, so a test sets the
 * answer to the confirmation before calling Executa. On success the users database, the new files
 * and the working context must all agree on the new company. After a failed check, a No or a
 * broken first month, no company may be registered and no business database may remain. Two tests
 * without the fixture cover the proposed names and the reference chart of accounts.
 */
#include "admin/company_create.h"
#include "admin/company_reference_data.h"
#include "admin/month_check.h"
#include "admin/tests/db_scalar.h"
#include "admin/tests/db_structure.h"

#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "platform/testing/test_databases.h"
#include "shell/core/data_module.h"
#include "shell/testing/scripted_messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using admin::test::scalar;
using admin::test::structura;

// Prepares valid input for a company starting in March 2026. Tests that need bad input change a
// copy, or spoil the templates on disk.
class CompanyCreateDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ctx.CaleDBServer = dir.filePath(QStringLiteral("DBServer"));
        // The templates have to be in place before any creation, because validation refuses to go
        // on when one is missing.
        admin::PregatesteSabloane(ctx.CaleDBServer);
        // Validation also requires the target folder to exist; it does not create it.
        QDir().mkpath(dir.filePath(QStringLiteral("DataBase")));
        // Works on a private copy of the users database, so registrations do not leak into other
        // tests.
        tg.useri.setPath(platform::testing::copyDatabase(QStringLiteral("users"), dir, QStringLiteral("useri.fdb")));
        tg.useri.open();
        ctx.IdUtilizator = 0;
        ctx.CaleIni = dir.filePath(QStringLiteral("korvane.ini"));
        d.denumire = QStringLiteral("Societatea Mea de Test");
        d.codFiscal = QStringLiteral("123456789012345");
        d.codCaen = QStringLiteral("6201");
        d.adresa = QStringLiteral("Str. Lunga 1");
        d.localitate = QStringLiteral("Iasi");
        d.judet = QStringLiteral("Iasi");
        d.cont = QStringLiteral("RO49AAAA1B31007593840000");
        d.numeDeclarant = QStringLiteral("Pop");
        d.prenumeDeclarant = QStringLiteral("Ion");
        d.functieDeclarant = QStringLiteral("Administrator");
        d.casaSanatate = QStringLiteral("IS");
        d.an = 2026;
        // The month index counts from zero: 2 stands for March and is stored as 03 and Martie.
        d.indexLuna = 2;
        d.platitorTva = true;
        d.folder = dir.filePath(QStringLiteral("DataBase"));
        // The name is not blank, so a proposal exists and can be dereferenced.
        const auto nume = admin::PropuneNume(d.denumire);
        d.fisierServer = nume->fisierServer;
        d.fisierDocumente = nume->fisierDocumente;
        d.folderLocal = nume->folderLocal;
    }

    // Declared first and therefore destroyed last, so the databases held by later members are
    // released before the folder is deleted.
    QTemporaryDir dir;
    shell::Tg tg;
    shell::WorkingContext ctx;
    shell::ScriptedMessages mesaje;
    // Takes the three members above it, so it has to stay declared after them.
    shell::AlegereSocietate alegere{ctx, tg, mesaje};
    admin::DateSocietateNoua d;
};

TEST(CompanyNames, ProposalFromTheName)
{
    // The last words, "de Test", do not reach the file names. The business file and the local
    // folder share one base name, while the documents file gets a shorter one with the prefix
    // DOC_.
    const auto n = admin::PropuneNume(QStringLiteral("Societatea Mea de Test"));
    ASSERT_TRUE(n);
    EXPECT_EQ(n->fisierServer, u"SOCIETATEAMEA.fdb");
    EXPECT_EQ(n->folderLocal, u"SOCIETATEAMEA");
    EXPECT_EQ(n->fisierDocumente, u"DOC_SOCIETATEA.fdb");
    // Removes every run of spaces, whatever its length, and converts to capitals.
    EXPECT_EQ(admin::EliminSpatii(QStringLiteral("a  b   c")), u"ABC");
    EXPECT_FALSE(admin::PropuneNume(QStringLiteral("   ")));
}

TEST(CompanyReference, ChartOfAccountsTree)
{
    const auto plan = admin::PlanConturiReferinta();
    // A lower bound, so accounts can be added to the reference without touching this test.
    ASSERT_GT(plan.size(), 500u);
    // An unknown symbol gives a default account, so a missing entry shows up as failed
    // comparisons.
    auto cont = [&](const QString& s) {
        for (const auto& c : plan)
            if (c.simbol == s)
                return c;
        return admin::ContReferinta{};
    };
    // An account with children is marked as such: 4111 names 411 as its parent, while 401 has none
    // below it. Class and group are the first one and two digits, so 4111 gives 4 and 41.
    EXPECT_EQ(cont(QStringLiteral("411")).areAnalitice, true);
    EXPECT_EQ(cont(QStringLiteral("4111")).parinte, u"411");
    EXPECT_EQ(cont(QStringLiteral("4111")).clasa, 4);
    EXPECT_EQ(cont(QStringLiteral("4111")).grupa, 41);
    EXPECT_EQ(cont(QStringLiteral("401")).areAnalitice, false);
    EXPECT_EQ(cont(QStringLiteral("401")).tip, u"Pasiv");
    EXPECT_EQ(cont(QStringLiteral("5311")).tip, u"Activ");
}

TEST_F(CompanyCreateDb, NewCompanyFromTheTemplates)
{
    // The answer is queued beforehand because Executa asks its question while it runs.
    mesaje.answer(true);
    admin::CreareSocietate creare(alegere);
    QStringList log;
    creare.jurnal = [&](const QString& l) { log << l; };
    ASSERT_TRUE(creare.Executa(d)) << mesaje.lastText().toStdString();
    EXPECT_EQ(mesaje.lastText(), u"Societatea a fost creata cu succes !!!");
    EXPECT_EQ(mesaje.log.size(), 2u);   // the question and the final message
    EXPECT_TRUE(log.contains(QStringLiteral("Societatea  a fost creata cu succes ")));

    // users database
    const int id = creare.IdFirmaNoua;
    // LUNACUR, ANULCUR and LUNASTR follow from month index 2 and year 2026: 03, 2026 and Martie.
    EXPECT_EQ(scalar(tg.useri, QStringLiteral("select DENUMIRE||'|'||CODSERVER||'|'||SERVERDOC||'|'||LUNACUR||ANULCUR||LUNASTR "
                                              "from FIRMENEW where ID=%1").arg(id)),
              u"Societatea Mea de Test|SOCIETATEAMEA.fdb|DOC_SOCIETATEA.fdb|032026Martie");
    // The folder is stored with a closing slash, because path and file name are later joined
    // without a separator.
    EXPECT_EQ(scalar(tg.useri, QStringLiteral("select CALESERVER from FIRMENEW where ID=%1").arg(id)),
              dir.filePath(QStringLiteral("DataBase")) + QLatin1Char('/'));
    // The right belongs to user 0, the one set in the working context, and starts at the company's
    // first month.
    EXPECT_EQ(scalar(tg.useri, QStringLiteral("select LUNACUR||ANULCUR from DREPTURIFIRME where IDFIRMA=%1 and IDUSER=0").arg(id)),
              u"032026");

    // the working context is the new company's
    EXPECT_EQ(ctx.IdFirma, id);
    EXPECT_EQ(ctx.sufixLuna(), u"032026");
    EXPECT_EQ(ctx.IdLunaCurenta, 1);
    EXPECT_TRUE(ctx.EstePrimaLuna);
    // Both connections must already point to the new files; the queries below use tg.dgest.
    EXPECT_EQ(tg.dgest.path(), creare.CaleServer);
    EXPECT_EQ(tg.dbDoc.path(), creare.CaleDocumente);
    EXPECT_EQ(ctx.DataFirma.denumire, u"Societatea Mea de Test");

    // its data in the business database
    platform::db::Database& db = tg.dgest;
    // The fifteen-character fiscal code must arrive uncut, and the VAT payer flag true is stored
    // as T.
    EXPECT_EQ(scalar(db, QStringLiteral("select CODFISCAL||'|'||CF||'|'||ISPLATITOR||'|'||TVAINCASARE||'|'||CODFNUASS||'|'||LUNACUR||ANULCUR "
                                        "from DATEFIRMA")),
              u"123456789012345|0|T|0|IS|032026");
    // Reads as month name Martie, symbol 03, year 2026, T for the first month and series 10000.
    EXPECT_EQ(scalar(db, QStringLiteral("select LUNA||SIMBOL||ANUL||ISPRIMA||SERIA from IDLUNA")), u"Martie032026T10000");
    // The number 1 matches the id of the first month in the working context.
    EXPECT_EQ(scalar(db, QStringLiteral("select VALNUMAR||VALSTR||VALSTR1 from CONSTFIRM where DENUMIRE='ultima'")), u"1Martie2026");
    // One row per day; 2026 is not a leap year.
    EXPECT_EQ(scalar(db, QStringLiteral("select count(*) from ZILE_AN where AN=2026")), u"365");

    // the national chart in the master and in the first month, and the lists
    const QString conturi = QString::number(admin::PlanConturiReferinta().size());
    EXPECT_EQ(scalar(db, QStringLiteral("select count(*) from NCONT")), conturi);
    EXPECT_EQ(scalar(db, QStringLiteral("select count(*) from NCONT032026")), conturi);
    // PARINTE holds the parent's id, not its symbol, so the link is checked by joining the month
    // table to itself.
    EXPECT_EQ(scalar(db, QStringLiteral("select p.DENCONT from NCONT032026 c join NCONT032026 p on p.IDCONT=c.PARINTE "
                                        "where c.DENCONT='4111'")),
              u"411");
    // The last letter of the unit name is outside ASCII, so this also shows that the text survives
    // the character set conversion.
    EXPECT_EQ(scalar(db, QStringLiteral("select ROMANA from UMEFACTURA where COD='H87'")), u"bucată");
    EXPECT_EQ(scalar(db, QStringLiteral("select CODD394 from JUDETNOU where CODJUDET='IS'")), u"22");
    EXPECT_EQ(scalar(db, QStringLiteral("select count(*) from MONEDE where SIMBOL in ('RON','EUR','USD')")), u"3");
    EXPECT_EQ(scalar(db, QStringLiteral("select DENUMIRE from TARI where COD='RO'")), u"Romania");

    // structure: every step landed, the same tables as a database built from
    // the steps, and the first month as the month template makes it
    QStringList pasi;
    for (const auto& s : platform::db::stepsOf(QStringLiteral("company")))
        pasi << s.name;
    // The recorded steps are sorted by name but compared with the list in its own order, so step
    // names have to sort in the order in which stepsOf gives them.
    EXPECT_EQ(scalar(db, QStringLiteral("select list(PASUL, ',') from (select PASUL from KORVANE_STRUCTURA order by PASUL)")),
              pasi.join(QLatin1Char(',')));
    platform::db::Database referinta(platform::testing::templateDatabase(QStringLiteral("company")));
    referinta.open();
    // A database built directly from the steps serves as the reference, so a template that drifts
    // from the steps is noticed here.
    EXPECT_EQ(structura(db, QStringLiteral("032026")), structura(referinta, QStringLiteral("032026")));
    platform::db::Transaction tr(db);
    // Each difference from the month template becomes its own failure with object and description;
    // an empty list passes.
    const auto diferente = admin::verificaLuna(db, tr, QStringLiteral("032026"), false, false);
    for (const auto& x : diferente)
        ADD_FAILURE() << x.obiect.toStdString() << ": " << x.descriere.toStdString();
    platform::db::Database doc(creare.CaleDocumente);
    // The documents database keeps its own step record, compared with its own list of steps.
    QStringList pasiDoc;
    for (const auto& s : platform::db::stepsOf(QStringLiteral("documents")))
        pasiDoc << s.name;
    EXPECT_EQ(scalar(doc, QStringLiteral("select list(PASUL, ',') from (select PASUL from KORVANE_STRUCTURA order by PASUL)")),
              pasiDoc.join(QLatin1Char(',')));
}

TEST_F(CompanyCreateDb, ChecksStopBeforeAnythingIsWritten)
{
    // Each case spoils one thing in otherwise valid input and names the expected message and the
    // control to focus, which is empty when no control applies.
    struct Caz {
        std::function<void(admin::DateSocietateNoua&)> strica;
        QString mesaj, focus;
    };
    // An empty file is enough, since the check concerns only whether the name is taken.
    QFile(dir.filePath(QStringLiteral("DataBase/EXISTA.fdb"))).open(QIODevice::WriteOnly);
    // The last case deletes the documents template and nothing puts it back, so new cases belong
    // before it. Message texts are compared exactly, including the double space in the one for the
    // server file.
    const Caz cazuri[] = {
        {[](auto& x) { x.denumire.clear(); }, QStringLiteral("Introduceti denumirea societatii !!!"), QStringLiteral("cxTextEdit13")},
        {[](auto& x) { x.codCaen.clear(); }, QStringLiteral("Selectati codul CAEN !!!"), QStringLiteral("cxLookupComboBox1")},
        {[](auto& x) { x.casaSanatate = QStringLiteral(" "); }, QStringLiteral("Selectati casa de asigurari de sanatate angajator !!!"),
         QStringLiteral("cxComboBox5")},
        {[&](auto& x) { x.folder = dir.filePath(QStringLiteral("nu-exista")); },
         QStringLiteral("Folderul introdus nu exista !!! Nu am unde salva serverul pentru noua firma creata !!! "), QString()},
        {[](auto& x) { x.fisierServer = QStringLiteral("EXISTA.fdb"); },
         QStringLiteral("Fisierul  EXISTA.fdb exista deja. introduceti o alta denumire pentru fisier !!!"), QStringLiteral("cxTextEdit1")},
        {[](auto& x) { x.fisierDocumente = QStringLiteral("EXISTA.fdb"); },
         QStringLiteral("Fisierul EXISTA.fdb exista deja. introduceti o alta denumire pentru fisier !!!"), QStringLiteral("cxTextEdit39")},
        {[&](auto&) { QFile::remove(QDir(ctx.CaleDBServer).filePath(admin::kSablonDocumente)); },
         QStringLiteral("Serverul sablon documente nu exista !!!"), QString()},
    };
    for (const Caz& c : cazuri) {
        admin::DateSocietateNoua x = d;
        c.strica(x);
        // Clearing the log ensures that the last message comes from this case and not from the one
        // before.
        mesaje.log.clear();
        admin::CreareSocietate creare(alegere);
        const auto focus = creare.Valideaza(x);
        // Valideaza returns no value for valid data. A value with an empty name still means
        // refusal, so its presence is tested before its content.
        ASSERT_TRUE(focus) << c.mesaj.toStdString();
        EXPECT_EQ(*focus, c.focus);
        EXPECT_EQ(mesaje.lastText(), c.mesaj);
        // Executa must refuse the same data itself, even if a caller skips Valideaza.
        EXPECT_FALSE(creare.Executa(x));
    }
    EXPECT_EQ(scalar(tg.useri, QStringLiteral("select count(*) from FIRMENEW")), u"0");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("DataBase/SOCIETATEAMEA.fdb"))));
}

TEST_F(CompanyCreateDb, NoToTheQuestionChangesNothing)
{
    mesaje.answer(false);
    admin::CreareSocietate creare(alegere);
    // A No ends the creation before the company is registered or its business file appears.
    EXPECT_FALSE(creare.Executa(d));
    EXPECT_EQ(scalar(tg.useri, QStringLiteral("select count(*) from FIRMENEW")), u"0");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("DataBase/SOCIETATEAMEA.fdb"))));
}

} // namespace

namespace {

// A first month that cannot be built leaves no company: nothing registered,
// no file in the folder.
TEST_F(CompanyCreateDb, AFailedFirstMonthLeavesNoCompany)
{
    {
        platform::db::Database sablon(QDir(ctx.CaleDBServer).filePath(admin::kSablonServer));
        sablon.open();
        platform::db::Transaction tr(sablon);
        platform::db::Query q(tr);
        // Takes an index name in the business template that the first month needs for its own
        // table. Index names are unique within a Firebird database, so building the month fails
        // after the templates have been copied.
        q.setRawSql(QStringLiteral("create index IDX_NCONT032026_3 on NCONT (CLASA)"));
        q.execute();
        tr.commit();
        // The change is committed and the template closed before the creation copies the file.
        sablon.close();
    }
    mesaje.answer(true);
    admin::CreareSocietate creare(alegere);
    EXPECT_FALSE(creare.Executa(d));
    EXPECT_EQ(mesaje.last().titlu, u"Creare societate ");
    EXPECT_EQ(scalar(tg.useri, QStringLiteral("select count(*) from FIRMENEW")), u"0");
    // FIRME_IN_CREARE must be empty too, so no trace of an unfinished creation stays behind.
    EXPECT_EQ(scalar(tg.useri, QStringLiteral("select count(*) from FIRME_IN_CREARE")), u"0");
    // Checks the whole folder, which covers the documents database as well as the business one.
    EXPECT_EQ(QDir(d.folder).entryList(QDir::Files), QStringList());
    // The context starts without a company and must not be left pointing to the one that failed.
    EXPECT_EQ(ctx.IdFirma, 0);
}

} // namespace
