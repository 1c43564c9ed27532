/*
 * Drives the choice of company and working month against real test databases: a users database
 * with companies and rights, and one company and one document database per company. A choice goes
 * through AlegeSocietate, which opens the databases in the shared data module tg, fills the shared
 * context ctx and hands the window texts to a callback. Most tests therefore make a choice first
 * and then look at tg, ctx, the stored rows and the message log. The others call the free
 * functions for company lists, month locks, serials and settings on the databases opened that way.
 */
#include "shell/core/company_choice.h"
#include "shell/core/company_data.h"
#include "shell/testing/company_fixture.h"

#include "platform/ini/ini_file.h"
#include "platform/testing/damaged_databases.h"

#include <QDir>
#include <QFile>

using namespace shell::test;

namespace {

// Starts each test with user 5, who has rights on two companies: Alfa in the default month, March
// 2026, and Beta in January 2026. No company is open yet when SetUp ends.
class CompanyChoiceDb : public Instalare {
protected:
    void SetUp() override
    {
        Instalare::SetUp();
        utilizator(5, QStringLiteral("ana"));
        ctx.IdUtilizator = 5;
        caleA = firma(1, QStringLiteral("Alfa SRL"));
        caleB = firma(2, QStringLiteral("Beta SA"), QStringLiteral("01"), QStringLiteral("2026"), QStringLiteral("Ianuarie"));
        drept(1, 5);
        drept(2, 5, QStringLiteral("01"), QStringLiteral("2026"), QStringLiteral("Ianuarie"));
        alegere = std::make_unique<shell::AlegereSocietate>(ctx, *tg, mesaje);
        // Both callbacks capture this and work on fixture members: afisat keeps the texts of the
        // last display, and deschise is read at the moment of the call, so a test can change the
        // open windows after SetUp.
        alegere->afiseaza = [this](const shell::TexteLunaDeLucru& t) { afisat = t; };
        alegere->ferestreDeschise = [this] { return deschise; };
    }

    QString caleA, caleB;
    std::unique_ptr<shell::AlegereSocietate> alegere;
    shell::TexteLunaDeLucru afisat;
    QStringList deschise;
};

TEST_F(CompanyChoiceDb, UserOpensAllowedCompanyInHisMonth)
{
    ASSERT_TRUE(alegere->AlegeSocietateaSiLuna(1, 5));
    EXPECT_TRUE(tg->dgest.isOpen());
    EXPECT_EQ(tg->dgest.path(), caleA);
    EXPECT_TRUE(tg->dbDoc.isOpen());
    EXPECT_EQ(ctx.IdFirma, 1);
    // The suffix is the two-digit month followed by the year: 03 and 2026 give 032026.
    EXPECT_EQ(ctx.sufixLuna(), u"032026");
    EXPECT_EQ(ctx.DenumireFirma, u"Alfa SRL");
    EXPECT_EQ(ctx.FolderFirma, u"F1/");
    EXPECT_EQ(ctx.IdLunaCurenta, 1);
    EXPECT_TRUE(ctx.EstePrimaLuna);
    EXPECT_EQ(ctx.DataFirma.CodFiscalCu00, u"001231");
    EXPECT_EQ(afisat.lunaSiAnul, u"Martie - 2026");
    EXPECT_EQ(afisat.fisaContului, u"Fisa contului din luna Martie");
    EXPECT_EQ(afisat.titluFereastra, u"Alfa SRL  Martie 2026");
    // The opened company is remembered in the ini file as well as in ctx.
    EXPECT_EQ(platform::ini::IniFile(ctx.CaleIni).readInteger(QStringLiteral("CALE"), QStringLiteral("IdFirma")), 1);
}

TEST_F(CompanyChoiceDb, RefusedChoicesLeaveThePreviousCompanyOpen)
{
    ASSERT_TRUE(alegere->AlegeSocietateaSiLuna(1, 5));
    firma(3, QStringLiteral("Fara drept"));
    firma(4, QStringLiteral("Blocata"));
    drept(4, 5);
    run(tg->useri, QStringLiteral("update FIRMENEW set BLOCAT='T' where ID=4"));
    firma(6, QStringLiteral("Cale gresita"));
    drept(6, 5);
    run(tg->useri, QStringLiteral("update FIRMENEW set CODSERVER='lipsa.fdb' where ID=6"));
    firma(7, QStringLiteral("Fara cale"));
    drept(7, 5);
    run(tg->useri, QStringLiteral("update FIRMENEW set CALESERVER=null, CODSERVER=null where ID=7"));

    // One id for each reason to refuse: 3 has no right for the user, 4 is blocked, 6 points to a
    // database file that does not exist, 7 has no path at all and 99 is no company. The rounds run
    // one after the other on the same objects, so a refusal that changed tg or ctx halfway would
    // also show in the rounds after it.
    for (int id : {3, 4, 6, 7, 99}) {
        EXPECT_FALSE(alegere->AlegeSocietateaSiLuna(id, 5)) << id;
        EXPECT_TRUE(tg->dgest.isOpen()) << id;
        EXPECT_EQ(tg->dgest.path(), caleA) << id;
        EXPECT_EQ(ctx.IdFirma, 1) << id;
        EXPECT_EQ(ctx.CaleBazaFirma, caleA) << id;
        EXPECT_EQ(ctx.DenumireFirma, u"Alfa SRL") << id;
    }
    // An actual read through the attachment, which proves more than the open flag and the path do.
    EXPECT_EQ(scalar(tg->dgest, QStringLiteral("select DENUMIRE from DATEFIRMA")), u"Alfa SRL");
}

TEST_F(CompanyChoiceDb, UnusableCompanyDatabaseIsReportedAtLoginWithItsCause)
{
    ASSERT_TRUE(alegere->AlegeSocietateaSiLuna(1, 5));
    const struct {
        platform::testing::Damage stricare;
        QString mesaj;
    } cases[] = {
        {platform::testing::Damage::Missing, QStringLiteral("Baza de date \"%1\" nu exista !!! ")},
        {platform::testing::Damage::Directory, QStringLiteral("Calea \"%1\" este un folder, nu o baza de date !!! ")},
        {platform::testing::Damage::NotADatabase, QStringLiteral("Fisierul \"%1\" nu este o baza de date !!! ")},
        {platform::testing::Damage::Empty, QStringLiteral("Fisierul \"%1\" nu este o baza de date !!! ")},
        // attaches, but would fail at the first read of its lost pages
        {platform::testing::Damage::Truncated, QStringLiteral("Baza de date \"%1\" este deteriorata: fisierul este incomplet !!! "
                                               "Restaurati baza de date dintr-o copie de siguranta. ")},
    };
    // Company 3 is created afresh for each kind of damage and then spoiled on disk. The cause has
    // to reach the user as exactly one message, and lastFailure() has to hold the same text with
    // the path filled in, while company 1 stays open throughout.
    for (const auto& c : cases) {
        const QString cale = firma(3, QStringLiteral("Gama"));
        drept(3, 5);
        platform::testing::damageDatabase(cale, c.stricare);
        mesaje.log.clear();
        alegere->chooseAtLogin(3, 5);
        ASSERT_EQ(mesaje.log.size(), 1u) << c.mesaj.toStdString();
        EXPECT_EQ(mesaje.last().titlu, u"Korvane");
        EXPECT_EQ(mesaje.lastText(), c.mesaj.arg(cale));
        EXPECT_EQ(alegere->lastFailure(), c.mesaj.arg(cale));
        EXPECT_EQ(tg->dgest.path(), caleA);   // the open company stays
        EXPECT_EQ(ctx.IdFirma, 1);
        // The next round uses id 3 again, so both files and both rows must go. Two removals are
        // needed for the same path because QFile::remove does not delete a folder, which is what
        // the Directory case leaves there.
        QFile::remove(cale);
        QDir(cale).removeRecursively();
        QFile::remove(dir.filePath(QStringLiteral("doc3.fdb")));
        run(tg->useri, QStringLiteral("delete from DREPTURIFIRME where IDFIRMA = 3"));
        run(tg->useri, QStringLiteral("delete from FIRMENEW where ID = 3"));
    }

    // a structure step that cannot run is not a missing database
    platform::db::Database b(caleB);
    // Beta is changed through a connection of its own, closed again before the choice opens the
    // same file. The file itself is sound; only the recorded checksum of step 0010 differs, so the
    // text must name the structure step and not call the database missing or damaged.
    b.open();
    run(b, QStringLiteral("update KORVANE_STRUCTURA set SUMA_CONTROL = 'alta' where PASUL starting with '0010'"));
    b.close();
    EXPECT_FALSE(alegere->AlegeSocietateaSiLuna(2, 5));
    // Only the beginning is compared, up to the number of the step; what follows it is left open.
    EXPECT_TRUE(alegere->lastFailure().startsWith(
        QStringLiteral("Nu pot aduce baza de date \"%1\" la structura acestei versiuni a programului !!! \rPasul de "
                       "structura 0010")
            .arg(caleB)))
        << alegere->lastFailure().toStdString();

    // refusals for want of a right say nothing here
    EXPECT_FALSE(alegere->AlegeSocietateaSiLuna(99, 5));
    // The previous choice left the step 0010 text here, so an empty result also proves that an old
    // failure does not survive into the next choice.
    EXPECT_TRUE(alegere->lastFailure().isEmpty());
}

TEST_F(CompanyChoiceDb, LoginWithoutAnyCompanyToOpenSaysSo)
{
    // a remembered company the user may no longer open: silent, he has others
    mesaje.log.clear();
    // User 5 still has rights on two companies, so having none remembered is no reason for a
    // message.
    alegere->chooseAtLogin(-1, 5);
    EXPECT_TRUE(mesaje.empty());

    utilizator(8, QStringLiteral("nou"));
    // User 8 exists but has no row in DREPTURIFIRME, which gives the message about having no
    // companies.
    alegere->chooseAtLogin(-1, 8);
    ASSERT_EQ(mesaje.log.size(), 1u);
    EXPECT_EQ(mesaje.lastText(), shell::kMesajFaraSocietati);
    EXPECT_FALSE(tg->dgest.isOpen());

    mesaje.log.clear();
    run(tg->useri, QStringLiteral("update FIRMENEW set BLOCAT = 'T'"));
    // User 0 is not limited by rights, so for him the list is empty only when every company is
    // blocked, and that case has a message of its own.
    alegere->chooseAtLogin(-1, 0);
    EXPECT_EQ(mesaje.lastText(), shell::kMesajNicioSocietateDeblocata);

    // with a company the login opens it and says nothing
    run(tg->useri, QStringLiteral("update FIRMENEW set BLOCAT = null"));
    mesaje.log.clear();
    alegere->chooseAtLogin(1, 5);
    EXPECT_TRUE(mesaje.empty());
    EXPECT_TRUE(tg->dgest.isOpen());
}

TEST_F(CompanyChoiceDb, SwitchKeepsTheTransactionObjects)
{
    ASSERT_TRUE(alegere->AlegeSocietateaSiLuna(1, 5));
    // The reference and the query on it are taken before the switch and used after it. They stay
    // valid only because the data module keeps its transaction objects and changes the database
    // beneath them; replacing rTrans would leave both dangling.
    platform::db::Transaction& citire = tg->rTrans;
    platform::db::Query q(citire);
    q.setSql(QStringLiteral("select DENUMIRE from DATEFIRMA"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("DENUMIRE")).asString(), u"Alfa SRL");
    q.close();
    ASSERT_TRUE(alegere->AlegeSocietateaSiLuna(2, 5));
    // Opened again without a new setSql: the same statement now has to be run against Beta's
    // database.
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("DENUMIRE")).asString(), u"Beta SA");
    q.close();
    // the write transaction of the data module works on the new company
    tg->wtrans.start();
    platform::db::Query w(tg->wtrans);
    w.setSql(QStringLiteral("update DATEFIRMA set LOCALITATEA='Iasi'"));
    w.execute();
    // scalar() is given the database and not wtrans, so the update is committed before it is read
    // back.
    tg->wtrans.commit();
    EXPECT_EQ(scalar(tg->dgest, QStringLiteral("select LOCALITATEA from DATEFIRMA")), u"Iasi");
    EXPECT_EQ(ctx.sufixLuna(), u"012026");
    EXPECT_EQ(tg->dbDoc.path(), dir.filePath(QStringLiteral("doc2.fdb")));
}

TEST_F(CompanyChoiceDb, UserZeroUsesTheCompanyMonthAndStoresNothing)
{
    // The month is moved to February in the company's own row, while user 5's right on Beta still
    // says January. Getting 02 shows that user 0 takes the month from FIRMENEW and not from
    // anybody's rights.
    run(tg->useri, QStringLiteral("update FIRMENEW set LUNACUR='02', LUNASTR='Februarie' where ID=2"));
    ctx.IdUtilizator = 0;
    ASSERT_TRUE(alegere->AlegeSocietateaSiLuna(2, 0));
    EXPECT_EQ(ctx.LunaCurenta, u"02");
    EXPECT_EQ(ctx.IdFirma, 2);
    // no such month in this company: no id, no flags
    EXPECT_EQ(ctx.IdLunaCurenta, 0);
    EXPECT_FALSE(ctx.EstePrimaLuna);
    // Unlike a choice made by user 5, this one must not be remembered as the last company.
    EXPECT_FALSE(platform::ini::IniFile(ctx.CaleIni).keyExists(QStringLiteral("CALE"), QStringLiteral("IdFirma")));
}

TEST_F(CompanyChoiceDb, CompanyListFollowsRightsAndBlocks)
{
    firma(3, QStringLiteral("Gama"));
    run(tg->useri, QStringLiteral("update FIRMENEW set BLOCAT='T' where ID=2"));
    auto nume = [](const std::vector<shell::RandSocietate>& l) {
        QStringList n;
        for (const auto& r : l)
            n << r.denumire;
        return n.join(QLatin1Char(','));
    };
    // User 5 has rights on 1 and 2, but 2 is blocked, and he has none on 3, so only Alfa is left.
    // User 0 needs no rights and sees each unblocked company, Alfa and Gama. User 8 has no rights
    // and gets an empty list.
    EXPECT_EQ(nume(shell::SocietatiPermise(tg->useri, tg->rUsers, 5)), u"Alfa SRL");
    EXPECT_EQ(nume(shell::SocietatiPermise(tg->useri, tg->rUsers, 0)), u"Alfa SRL,Gama");
    utilizator(8, QStringLiteral("fara"));
    EXPECT_TRUE(shell::SocietatiPermise(tg->useri, tg->rUsers, 8).empty());
}

TEST_F(CompanyChoiceDb, MonthChangeSetsFlagsAndStoresTheUsersMonth)
{
    ASSERT_TRUE(alegere->AlegeSocietateaSiLuna(1, 5));
    // April is closed for accounting but has a null payroll flag, so the two lock flags in ctx
    // must come out different: a null reads as not closed.
    run(tg->dgest, QStringLiteral("insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL, ISINCHIS, SALARIZARE) values "
                                  "(2, 'Aprilie', '04', '2026', 'T', null)"));
    // The rate is looked up by period: April 2026 lies between the two dates, hence 21 for the
    // month.
    run(tg->dgest, QStringLiteral("insert into PROCENTETVA (DATAMIN, DATAMAX, VALTVA) values ('2025-08-01', '2099-12-31', 21)"));
    const auto luni = shell::LunileFirmei(tg->dgest, tg->rTrans);
    // Must hold before luni[1] is used; index 1 is April, so the months come with the earlier one
    // first.
    ASSERT_EQ(luni.size(), 2u);
    platform::db::Transaction trUseri(tg->useri);
    alegere->SchimbaLuna(luni[1], trUseri);
    EXPECT_EQ(ctx.sufixLuna(), u"042026");
    EXPECT_EQ(ctx.IdLunaCurenta, 2);
    EXPECT_TRUE(ctx.LunaInchisa);
    EXPECT_FALSE(ctx.SalarizareInchisa);
    EXPECT_FALSE(ctx.EstePrimaLuna);
    EXPECT_DOUBLE_EQ(ctx.CotaTVALuna, 21.0);
    EXPECT_EQ(afisat.lunaSiAnul, u"Aprilie - 2026");
    // The three columns are joined into one value, 04 + 2026 + Aprilie. In SQL a null in one of
    // them makes the whole result null, so a single comparison covers all three.
    EXPECT_EQ(scalar(tg->useri, QStringLiteral("select LUNACUR||ANULCUR||LUNASTR from DREPTURIFIRME where IDFIRMA=1 and IDUSER=5")),
              u"042026Aprilie");
}

TEST_F(CompanyChoiceDb, OpenWindowsGuardTheChange)
{
    // The argument selects the list to check: false asks whether the company may be changed, true
    // whether the month may. TForm94 is thus found only with true, while the pair further down
    // blocks both changes.
    EXPECT_FALSE(alegere->SchimbareBlocata(false));
    deschise = {QStringLiteral("TForm94")};
    EXPECT_FALSE(alegere->SchimbareBlocata(false));   // the trial balance only holds the month
    EXPECT_TRUE(alegere->SchimbareBlocata(true));
    deschise = {QStringLiteral("TForm1"), QStringLiteral("TForm96")};
    EXPECT_TRUE(alegere->SchimbareBlocata(false));
    EXPECT_TRUE(alegere->SchimbareBlocata(true));
    // The sizes pin both lists, so adding or removing a blocking window means changing the number
    // here too.
    EXPECT_EQ(shell::FerestreBlocanteSocietate().size(), 42);
    EXPECT_EQ(shell::FerestreBlocanteLuna().size(), 43);
}

TEST_F(CompanyChoiceDb, LockingMonthsWritesOneAuditRowEach)
{
    ASSERT_TRUE(alegere->AlegeSocietateaSiLuna(1, 5));
    run(tg->dgest, QStringLiteral("insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL) values (2, 'Aprilie', '04', '2026')"));
    run(tg->dgest, QStringLiteral("insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL) values (3, 'Mai', '05', '2026')"));
    const auto luni = shell::LunileFirmei(tg->dgest, tg->rTrans);
    platform::db::Transaction w(tg->dgest);
    shell::BlocheazaLuni(shell::BlocareLuna::BlocheazaLuna, luni, ctx, tg->dgest, w, mesaje);
    EXPECT_TRUE(mesaje.empty());
    EXPECT_EQ(scalar(tg->dgest, QStringLiteral("select count(*) from IDLUNA where ISINCHIS='T'")), u"3");
    EXPECT_EQ(scalar(tg->dgest, QStringLiteral("select list(DESCRIERE, ';') from (select DESCRIERE from LOGINREGISTRARI order by ID)")),
              u"Luna Martie Anul 2026;Luna Aprilie Anul 2026;Luna Mai Anul 2026");
    // max() folds the three audit rows into the one value that scalar() can return; the parts
    // compared are the same for each month, unlike DESCRIERE above.
    EXPECT_EQ(scalar(tg->dgest, QStringLiteral("select max(MODUL||'/'||REFERIRE||'/'||OPERATIE||'/'||UTILIZATOR||'/'||STATIADELUCRU) from LOGINREGISTRARI")),
              u"Blocare luna/Blocare/Prelucrare/Ion Pop/statia1");
    shell::BlocheazaLuni(shell::BlocareLuna::DeblocheazaSalarizarea, {luni[0]}, ctx, tg->dgest, w, mesaje);
    // The newest row is picked by its highest ID, since the three rows of the first lock are still
    // in the table.
    EXPECT_EQ(scalar(tg->dgest, QStringLiteral("select MODUL from LOGINREGISTRARI where ID=(select max(ID) from LOGINREGISTRARI)")),
              u"Deblocare luna salarii");
}

TEST_F(CompanyChoiceDb, MonthSerialCounter)
{
    ASSERT_TRUE(alegere->AlegeSocietateaSiLuna(1, 5));
    platform::db::Transaction w(tg->dgest);
    // A month nobody has saved a serial for starts at 20000, and a saved value replaces that.
    // Month 9 does not exist in this company and gives 0, so a caller can tell it from a fresh
    // month.
    EXPECT_EQ(shell::SeriaLunii(1, tg->dgest, w), 20000);
    shell::SalveazaSeriaLunii(1, 20015, tg->dgest, w);
    EXPECT_EQ(shell::SeriaLunii(1, tg->dgest, w), 20015);
    EXPECT_EQ(shell::SeriaLunii(9, tg->dgest, w), 0);
}

TEST_F(CompanyChoiceDb, CompanySettingsAndTheirFallbacks)
{
    platform::db::Database db(caleA);
    db.open();
    // Values a reader may stumble over: 'multe' is not a number and gives 44, 'gri' is not a
    // colour number and gives the default colour instead of the 1 set below, and 'da' does not
    // switch traceability on. The font has no row here and takes its default too.
    for (const char* s : {"insert into CONSTANTE (DENUMIRE, VALOARE) values ('Nr coduri bare print', 'multe')",
                          "insert into CONSTANTE (DENUMIRE, VALOARE) values ('Culoare antet tabel', 'gri')",
                          "insert into CONSTANTE (DENUMIRE, VALOARE) values ('Trasabilitate pe cod UIC', 'da')",
                          "insert into CONSTANTE (DENUMIRE, VALOARE) values ('Atribut articol 1', 'Culoare')",
                          "insert into SERVERSMS (SERVERGATEWAY, ISACTIV, ISPRINCIPAL, ISTOKEN, TOKEN, SECRETKEY) values "
                          "('https://sms.test/?', 1, 1, 1, 'tok', 'sec')"})
        run(db, QString::fromLatin1(s));
    db.close();
    ctx.CuloareAntetTabel = 1;
    ASSERT_TRUE(alegere->AlegeSocietateaSiLuna(1, 5));
    EXPECT_EQ(ctx.NrCoduriBare, 44);
    EXPECT_EQ(ctx.CuloareAntetTabel, shell::kCuloareAntetImplicita);
    EXPECT_FALSE(ctx.TrasabilitateUIC);
    EXPECT_EQ(ctx.AtributArticol1, u"Culoare");
    EXPECT_EQ(ctx.FontAntet, shell::kFontAntetImplicit);
    EXPECT_FALSE(ctx.DataFirma.ExistaEmail);
    EXPECT_TRUE(ctx.ConstanteSms.Activ);
    EXPECT_EQ(ctx.ConstanteSms.TipAutentificare, u"Token");
    // With ISTOKEN set, the token takes the place of the user name.
    EXPECT_EQ(ctx.ConstanteSms.Utilizator, u"tok");

    run(tg->dgest, QStringLiteral("update CONSTANTE set VALOARE='10' where DENUMIRE='Nr coduri bare print'"));
    run(tg->dgest, QStringLiteral("update CONSTANTE set VALOARE='' where DENUMIRE='Culoare antet tabel'"));
    ctx.CuloareAntetTabel = 7;
    // Reloads the settings of the open company without choosing it again, so ctx still holds what
    // was put there before the call.
    shell::IncarcaDateSocietate(ctx, tg->dgest, tg->rTrans);
    EXPECT_EQ(ctx.NrCoduriBare, 10);
    // The 7 set by hand survives this reload, whereas the 'gri' row had replaced the earlier value
    // with the default.
    EXPECT_EQ(ctx.CuloareAntetTabel, 7);
}

} // namespace
