// The partner register's bulk actions on the fixture company: alerts and
// restrictions, mass updates (all or nothing), supplier discounts, top
// partners, statements of account and the files attached to a partner.

#include "catalog/partner_alerts.h"
#include "catalog/partner_files.h"
#include "catalog/partner_mass_update.h"
#include "catalog/partner_statement.h"
#include "catalog/partner_statement_report.h"
#include "catalog/supplier_discounts.h"
#include "catalog/tests/partner_fixture.h"
#include "catalog/top_partners.h"

#include "platform/report/report.h"
#include "shell/core/write_pattern.h"
#include "shell/reports/query_rows.h"

namespace catalog::test {
namespace {

// Checks the register's actions on many partners by calling the catalog functions and reading the
// tables back. write runs the work through shell::ScrieInBaza in one transaction, so a false
// result means that all of it was rolled back. Top partners and statements go another way: a run
// stores its rows under a run number, the queries read by that number, and the run's rows are
// deleted at the end. Attached files are tested on a separate database with a fixture of its own.
class PartnerActionsDb : public PartnerFixture {
protected:
    PartnerActionsDb()
    {
        // The attribute brings its own quotes because its place in the statement has none, which
        // lets Beta get a real null while the other two get text.
        for (const auto& [id, den, cf, atribut] : {std::tuple{5, "Alfa SRL", "123456789", "'DE'"},
                                                    std::tuple{6, "Beta SA", "14399840", "null"},
                                                    std::tuple{7, "Gamma", "X1", "'RO'"}})
            exec(QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE, CODFISC, ATRIBUT) values (%1, '%2', '%3', %4)")
                     .arg(id)
                     .arg(QLatin1String(den), QLatin1String(cf), QLatin1String(atribut)));
    }

    // Runs a write the way a window does; false when it was rolled back.
    bool write(const std::function<void(platform::db::Transaction&)>& work)
    {
        // Each call has a new transaction, so two writes in one test are independent of each
        // other. The title "Parteneri" is the one an error message will carry.
        platform::db::Transaction w(db);
        return shell::ScrieInBaza(w, mesaje, QStringLiteral("Parteneri"), [&] { work(w); });
    }
};

TEST_F(PartnerActionsDb, AnAlertForEveryPlaceAndRestrictionsKeptOnePerCode)
{
    // Place 0 stands for every place: 3 partners times 11 places make 33 rows, and each of the
    // three partners gets its mark once.
    ASSERT_TRUE(write([](auto& w) { SalveazaAtentionari(w, {5, 6, 7}, 0, QStringLiteral("Plata in avans"), "Ion Pop"); }));
    EXPECT_EQ(count("select count(*) from ATENTIONAREPARTENERI"), 33);
    EXPECT_EQ(count("select count(*) from PARTENERI where ISCOMENTARIU = 'X'"), 3);
    // Counting distinct codes shows that the 11 rows of partner 5 are 11 different places and not
    // repeats.
    EXPECT_EQ(count("select count(distinct CODAPLICATIE) from ATENTIONAREPARTENERI where IDPARTENER = 5 "
                    "and ATENTIONAREACTIVA = 1 and OPERATOR = 'Ion Pop'"),
              11);
    // one place: one row; two alerts for one place may coexist
    ASSERT_TRUE(write([](auto& w) { SalveazaAtentionari(w, {5}, 3, QStringLiteral("Doar cu aviz"), "Ion Pop"); }));
    // Partner 5 already had an alert at place 3 from the first write, so the place's name is
    // listed twice.
    EXPECT_EQ(scalar("select list(DENAPLICATIE) from ATENTIONAREPARTENERI where IDPARTENER = 5 and CODAPLICATIE = 3"),
              QStringLiteral("Vanzari,Vanzari"));

    PartnerRestrictions r;
    r.plafonAchizitii = true;
    r.sumaAchizitii = 5000;
    ASSERT_TRUE(write([&](auto& w) { SalveazaRestrictii(w, {6}, r, "Ion Pop"); }));
    // The second save changes the amount, adds a restriction and comes from another operator, so a
    // row left over from the first save would show.
    r.sumaAchizitii = 7000;
    r.receptieCantitativa = true;
    ASSERT_TRUE(write([&](auto& w) { SalveazaRestrictii(w, {6}, r, "Ana Pop"); }));
    // Code 14 is the purchase ceiling and appears once, with the new amount and operator, so the
    // second save replaced the first. Code 11 is the added restriction, which has no amount and is
    // stored with 0. The inner select fixes the order in which list() joins the rows.
    EXPECT_EQ(scalar("select list(CODAPLICATIE || ':' || SUMA || ':' || OPERATOR) from (select * from ATENTIONAREPARTENERI "
                     "where IDPARTENER = 6 and ISRESTRICTIE = 1 order by CODAPLICATIE)"),
              QStringLiteral("11:0.00:Ana Pop,14:7000.00:Ana Pop"));

    // a partner's alerts go with it
    exec("delete from PARTENERI where IDPARTENER = 7");
    // Only the partner's row was deleted, by plain SQL, so the alerts go by a rule of the database
    // itself.
    EXPECT_EQ(count("select count(*) from ATENTIONAREPARTENERI where IDPARTENER = 7"), 0);
}

TEST_F(PartnerActionsDb, ACeilingWithoutAnAmountIsRefusedBeforeAnyWrite)
{
    // A ticked ceiling needs an amount above zero, so 0 and -1 are both refused, and sales is
    // checked before purchases. In the third case sales is not ticked, so its amount of 0 does not
    // matter.
    struct Case {
        bool vanzari, achizitii;
        double sumaV, sumaA;
        const char* refuz;
    } cases[] = {{true, false, 0, 0, "Introduceti plafonul la vanzari "},
                 {true, true, 100, -1, "Introduceti plafonul la cumparari "},
                 {false, true, 0, 5000, ""},
                 {false, false, 0, 0, ""}};
    for (const Case& c : cases) {
        PartnerRestrictions r;
        // Set in every case, so the empty refusals also show that a restriction of this kind needs
        // no amount.
        r.receptieContabila = true;
        r.plafonVanzari = c.vanzari;
        r.plafonAchizitii = c.achizitii;
        r.sumaVanzari = c.sumaV;
        r.sumaAchizitii = c.sumaA;
        EXPECT_EQ(restrictionRefusal(r), QString::fromUtf8(c.refuz));
    }
}

TEST_F(PartnerActionsDb, MassUpdatesSetTheirColumnsAndSkipWhereTheyMust)
{
    // Category 1 puts the attribute into the code: 01 + DE + 123456789 for partner 5 and 01 + RO +
    // X1 for partner 7. Beta has no attribute, so it is passed over and keeps category -1 and no
    // code.
    ASSERT_TRUE(write([](auto& w) { AplicaSelectiei(w, {5, 6, 7}, saftCategoryUpdate(1)); }));
    // no attribute: the partner keeps its category and code
    EXPECT_EQ(scalar("select list(IDPARTENER || ':' || coalesce(CODSAFT, '-') || ':' || TIPPARTSAFT) from "
                     "(select * from PARTENERI where IDPARTENER in (5, 6, 7) order by IDPARTENER)"),
              QStringLiteral("5:01DE123456789:1,6:-:-1,7:01ROX1:1"));
    // Category 7 does without the attribute, so Beta is updated this time. Its code begins with 09
    // and not 07, because the digits differ from the category number here.
    ASSERT_TRUE(write([](auto& w) { AplicaSelectiei(w, {6}, saftCategoryUpdate(7)); }));
    EXPECT_EQ(scalar("select TIPPARTSAFT || ':' || CODSAFT from PARTENERI where IDPARTENER = 6"), QStringLiteral("7:0914399840"));

    // days halves to the even number
    ASSERT_TRUE(write([](auto& w) { AplicaSelectiei(w, {5}, partnerDaysUpdate("NRZILEPLATA", 12.5)); }));
    ASSERT_TRUE(write([](auto& w) { AplicaSelectiei(w, {6}, partnerDaysUpdate("NRZILEPLATA", 13.5)); }));
    // 12.5 becomes 12 and 13.5 becomes 14; rounding halves upwards would have given 13 for the
    // first.
    EXPECT_EQ(scalar("select list(NRZILEPLATA) from (select * from PARTENERI where IDPARTENER in (5, 6) order by IDPARTENER)"),
              QStringLiteral("12,14"));

    exec("update PARTENERI set ISEXTERN = 'T' where IDPARTENER = 5");
    // An empty QVariant is written as null, which is how a mark is taken off again.
    ASSERT_TRUE(write([](auto& w) { AplicaSelectiei(w, {5}, partnerColumnUpdate("ISEXTERN", QVariant())); }));
    EXPECT_EQ(count("select count(*) from PARTENERI where IDPARTENER = 5 and ISEXTERN is null"), 1);
    // The argument is one less than the number stored: 4 gives type 5 together with its
    // description.
    ASSERT_TRUE(write([](auto& w) { AplicaSelectiei(w, {7}, d394TypeUpdate(4)); }));
    EXPECT_EQ(scalar("select TIPPARTINT || ':' || TIPPARTSIR from PARTENERI where IDPARTENER = 7"),
              QStringLiteral("5:Persoane fizice"));
    ASSERT_TRUE(write([](auto& w) { AplicaSelectiei(w, {7}, countyUpdate({}, QStringLiteral(" "), {})); }));
    // Joining with || gives null as soon as one part is null, so "[]" proves that all three
    // columns hold empty strings. The single blank given for one of them was trimmed.
    EXPECT_EQ(scalar("select '[' || CODJUDET || JUDET || CODJUDETROM || ']' from PARTENERI where IDPARTENER = 7"),
              QStringLiteral("[]"));

    exec("insert into PBCONT (ID, IDPART, NRCONT) values (51, 5, 'RO01')");
    const QString remark(100, u'x');
    // The selection holds the ID of a bank account here, not of a partner, since this update works
    // on PBCONT. The remark of 100 characters must come back uncut.
    ASSERT_TRUE(write([&](auto& w) { AplicaSelectiei(w, {51}, bankAccountUpdate("OBS", remark)); }));
    EXPECT_EQ(scalar("select OBS from PBCONT where ID = 51"), remark);
}

TEST_F(PartnerActionsDb, AFailureOnOnePartnerLeavesEveryPartnerUnchanged)
{
    exec("create exception E_REFUZ 'refuzat'");
    // The trigger refuses only partner 6, the middle one of the selection, so another partner may
    // already be updated when the error comes. The count of 0 below shows that such an update is
    // undone as well.
    exec("create trigger T_REFUZ for PARTENERI before update as begin "
         "if (new.IDPARTENER = 6 and new.TVALAINCASARE = 1) then exception E_REFUZ; end");
    EXPECT_FALSE(write([](auto& w) { AplicaSelectiei(w, {5, 6, 7}, partnerColumnUpdate("TVALAINCASARE", 1)); }));
    EXPECT_EQ(count("select count(*) from PARTENERI where TVALAINCASARE = 1"), 0);
    ASSERT_EQ(mesaje.log.size(), 1u);
    EXPECT_EQ(mesaje.last().titlu, QStringLiteral("Parteneri"));
}

TEST_F(PartnerActionsDb, DiscountsAreOnePerItemTheLastLineWinning)
{
    exec("insert into PRODUSE (IDPROD, DENUMIRE) values ('A1', 'Surub')");
    exec("insert into PRODUSE (IDPROD, DENUMIRE) values ('B2', 'Piulita')");
    exec("insert into PRODUSE (IDPROD, DENUMIRE) values ('C3', 'Saiba')");
    // A1 comes twice and its last value, 5.5, is kept. B2 has no value and gets no row, while the
    // 0 of C3 is a value and is stored.
    ASSERT_TRUE(write([](auto& w) {
        SalveazaDiscounturi(w, 5, {{"A1", "Surub", 3.0}, {"B2", "Piulita", std::nullopt}, {"A1", "Surub", 5.5}, {"C3", "Saiba", 0.0}});
    }));
    EXPECT_EQ(scalar("select list(IDPROD || ':' || DISCOUNT) from (select * from DISCOUNTPROD order by IDPROD)"),
              QStringLiteral("A1:5.5000,C3:0.0000"));
    // Saving again for the same partner replaces the discount of A1, and a negative discount is
    // allowed.
    ASSERT_TRUE(write([](auto& w) { SalveazaDiscounturi(w, 5, {{"A1", "Surub", -2.0}}); }));
    EXPECT_EQ(scalar("select DISCOUNT from DISCOUNTPROD where IDPROD = 'A1'"), QStringLiteral("-2.0000"));
    // the item's code renamed or the item deleted: its discounts follow
    exec("update PRODUSE set IDPROD = 'A9' where IDPROD = 'A1'");
    exec("delete from PRODUSE where IDPROD = 'C3'");
    EXPECT_EQ(scalar("select list(IDPROD) from DISCOUNTPROD"), QStringLiteral("A9"));
    // count returns the number in the first column, so it can fetch the ID here; that works
    // because a single discount is left.
    const int id = count("select ID from DISCOUNTPROD");
    ASSERT_TRUE(write([&](auto& w) { StergeDiscounturi(w, {id}); }));
    EXPECT_EQ(count("select count(*) from DISCOUNTPROD"), 0);
    // The check on a discount turns 0 away and accepts a negative one, whereas SalveazaDiscounturi
    // stores either.
    EXPECT_FALSE(discountAccepted(0));
    EXPECT_TRUE(discountAccepted(-5));
}

TEST_F(PartnerActionsDb, TopPartnersAddUpTheConfiguredTurnoverPerKind)
{
    // Account 3 will be configured for its credit side, so Alfa's value there is 100 + 50 = 150
    // and the two debit amounts of 7 must not count. On account 1 the debit side counts, 20 + 5 =
    // 25.
    exec("insert into SP112024 (IDCONT, IDPART, POZITIA, RULAJPC, RULAJCC, RULAJPD, RULAJCD) values (3, 5, 1, 100, 50, 7, 7)");
    exec("insert into SP112024 (IDCONT, IDPART, POZITIA, RULAJPD, RULAJCD) values (1, 5, 2, 20, 5)");
    // Beta has no turnover and Gamma's is on account 4, which is not configured at first, so
    // neither is in the first ranking.
    exec("insert into SP112024 (IDCONT, IDPART, POZITIA, RULAJPC, RULAJCC) values (3, 6, 1, 0, 0)");
    exec("insert into SP112024 (IDCONT, IDPART, POZITIA, RULAJPC) values (4, 7, 1, 999)");
    platform::db::Transaction w(db);
    // Does a whole run: calculates, reads the rows under the run's number and deletes them again,
    // so that one ranking cannot add to the next.
    auto ranking = [&] {
        QStringList out;
        const int rulare = CalculeazaTopParteneri(w, QStringLiteral("112024"));
        platform::db::Query q(w);
        prepareTopPartners(q, rulare);
        for (q.open(); !q.eof(); q.next())
            out << q.field("DENUMIRE").asString() + u':' + q.field("DENUMIREFELTOP").asString() + u':'
                       + QString::number(q.field("VALOARE").asDouble());
        StergeRulareTop(w, rulare);
        out.sort();
        return out;
    };
    EXPECT_TRUE(ranking().isEmpty());
    SalveazaTopCont(w, {3, false, true}, false, 0);   // 4111 credit, clients
    SalveazaTopCont(w, {1, true, false}, false, 0);   // 401 debit, suppliers
    // A second row for account 1, naming neither side, is refused with an exception, and the
    // transaction can still be used for the rankings that follow.
    EXPECT_THROW(SalveazaTopCont(w, {1, false, false}, false, 0), platform::db::DbError);
    EXPECT_EQ(ranking(), (QStringList{"Alfa SRL:Clienti:150", "Alfa SRL:Furnizori:25"}));
    EXPECT_EQ(count("select count(*) from TOPPARTENERI"), 0);
    // "Modifica" moves the row to another account
    SalveazaTopCont(w, {4, false, true}, true, 3);
    EXPECT_EQ(ranking(), (QStringList{"Alfa SRL:Furnizori:25", "Gamma:Clienti:999"}));
    platform::db::Query c(w);
    // The account filter matches the beginning of the account and ignores the blank in front of
    // it, so "53" finds 5311.
    prepareTopConfiguration(c, QStringLiteral("112024"), QStringLiteral(" 53"));
    c.open();
    ASSERT_FALSE(c.eof());
    EXPECT_EQ(c.field("CONT").asString(), QStringLiteral("5311"));
}

// Adds balances and the list of statement accounts to the partners of PartnerActionsDb, whose
// constructor has already run, so partner 5 exists when it is updated here. Only accounts 1 and 3
// are put on the statement list; account 4 stays off it on purpose.
class PartnerStatementDb : public PartnerActionsDb {
protected:
    PartnerStatementDb()
    {
        exec("insert into EXTRASCONT (IDCONT, DENCONT) values (3, '4111')");
        exec("insert into EXTRASCONT (IDCONT, DENCONT) values (1, '401')");
        exec("update PARTENERI set REGISTRUCOMERTULUI = 'J22/1/2000', TELFIX = '0232 ', FAX = '0233' where IDPARTENER = 5");
        exec("insert into SP112024 (IDCONT, IDPART, POZITIA, SOLDFD) values (3, 5, 1, 1200.50)");
        exec("insert into SP112024 (IDCONT, IDPART, POZITIA, SOLDFC) values (1, 5, 2, 300)");
        // A row without any balance, on an account off the list, which must give no statement
        // line.
        exec("insert into SP112024 (IDCONT, IDPART, POZITIA) values (4, 5, 3)");
        // Beta owes only on an account no statement lists
        exec("insert into SP112024 (IDCONT, IDPART, POZITIA, SOLDFD) values (4, 6, 1, 80)");
        ctx.DataFirma.denumire = QStringLiteral("Firma Demo SRL");
        ctx.DataFirma.codfiscal = QStringLiteral("RO1");
        ctx.DataFirma.direconomic = QStringLiteral("Maria Ion");
    }
};

TEST_F(PartnerStatementDb, HeadsAndLinesOfOneRunOnly)
{
    platform::db::Transaction w(db);
    // A number that is no partner drops out without spoiling the run, and the others keep the
    // order in which they were given.
    const int rulare = PregatesteExtrase(w, {7, 6, 5, 999});
    // A second run for Gamma stands beside the first, so reading or deleting without regard to the
    // run number would show.
    const int alta = PregatesteExtrase(w, {7});
    EXPECT_EQ(statementPartners(w, rulare), (QList<int>{7, 6, 5}));   // 999 refused by its key
    platform::db::Query h(w);
    prepareStatementHeads(h, QStringLiteral("112024"), rulare);
    QStringList capete;
    for (h.open(); !h.eof(); h.next())
        capete << h.field("PARTENER").asString() + u'|' + h.field("CODFISC").asString() + u'|' + h.field("TELFIXFAX").asString()
                      + u'|' + h.field("TOTALFD").asString();
    // The heads come by name, not in the order of the run. Gamma has no balance row and gets no
    // head, while Beta gets one with a total of 0.00 because its 80 is on an account off the list.
    // Empty parts keep their separators, hence the blank after Beta's code and the lone semicolon.
    EXPECT_EQ(capete, (QStringList{"Alfa SRL|123456789 J22/1/2000|0232;0233|1200.50", "Beta SA|14399840 |;|0.00"}));
    platform::db::Query l(w);
    prepareStatementLines(l, QStringLiteral("112024"), rulare, 5);
    QStringList linii;
    for (l.open(); !l.eof(); l.next())
        linii << l.field("NRDOC").asString() + u':' + l.field("SOLDFD").asString() + u':' + l.field("SOLDFC").asString();
    // Alfa's 300 is a credit balance on 401 and its 1200.50 a debit balance on 4111, each in its
    // own column.
    EXPECT_EQ(linii, (QStringList{"401:0.00:300.00", "4111:1200.50:0.00"}));
    // each run removes its own partners only (committed: seen from outside)
    StergeRulareExtrase(w, rulare);
    EXPECT_EQ(scalar("select list(IDPARTENER) from EXTRASCONTPART"), QStringLiteral("7"));
    StergeRulareExtrase(w, alta);
    EXPECT_EQ(count("select count(*) from EXTRASCONTPART"), 0);
}

TEST_F(PartnerStatementDb, ThePreviewHasAPagePerPartnerWithItsTotals)
{
    IncarcaMachetaExtrase();
    platform::report::Report r = platform::report::Report::fromResource(QStringLiteral("rv"), QStringLiteral("rextrasnew"));
    platform::db::Transaction w(db);
    const int rulare = PregatesteExtrase(w, {5, 6});
    // The report is bound to these buffers by plain pointer, so they must outlive generate.
    // Copying the rows into them lets the queries end with the block below.
    std::unique_ptr<platform::report::RowBuffer> capete, linii;
    {
        platform::db::Query q(w);
        prepareStatementHeads(q, QStringLiteral("112024"), rulare);
        capete = shell::bufferQueryRows(q);
        platform::db::Query l(w);
        // Without a partner the lines of the whole run are read, and the report sorts them out
        // under their heads.
        prepareStatementLines(l, QStringLiteral("112024"), rulare);
        linii = shell::bufferQueryRows(l);
    }
    StatementTexts texte = statementTexts(db, w, ctx, {QStringLiteral("12/2024"), {}, true, true});
    applyStatementTexts(r, texte);
    r.bind(QStringLiteral("RvExtrasPart"), capete.get());
    r.bind(QStringLiteral("RvExtras"), linii.get());
    const platform::report::Document doc = r.generate();
    ASSERT_EQ(doc.pageCount(), 2);
    // Collects what one report item printed, in page order, so value(0) is its text on the first
    // page where it appears.
    auto texts = [&](const char* item) {
        QStringList out;
        for (const auto& p : doc.pages)
            for (const auto& op : p.ops)
                if (op.item == QLatin1String(item))
                    out << op.text;
        return out;
    };
    EXPECT_EQ(texts("PARTENER"), (QStringList{"Alfa SRL", "Beta SA"}));
    // Both lines belong to Alfa; Beta's page has a head and a total but no line.
    EXPECT_EQ(texts("NRDOC"), (QStringList{"401", "4111"}));
    EXPECT_EQ(texts("TOTALFD"), (QStringList{"1.200,50", "0,00"}));
    EXPECT_EQ(texts("param_numefirma").value(0), QStringLiteral("Firma Demo SRL"));
    EXPECT_EQ(texts("param_directoreconomic").value(0), QStringLiteral("Maria Ion"));
    EXPECT_EQ(texts("param_dataDoc").value(0), QStringLiteral("30.11.2024"));
    EXPECT_EQ(texts("lblTitlu").value(0), QStringLiteral("EXTRAS DE CONT"));
    StergeRulareExtrase(w, rulare);
}

TEST(PartnerStatement, OneFilePerPartnerNameInsideTheFolder)
{
    // A folder of blanks counts as none, so the path falls back to the second argument.
    EXPECT_EQ(statementPdfPath(QStringLiteral("  "), QStringLiteral("/d/Documente"), QStringLiteral("Alfa SRL")),
              QStringLiteral("/d/Documente/Alfa SRL.pdf"));
    // Slashes in the partner's name become underscores, so the name cannot add folders to the path
    // or lead out of the given one.
    EXPECT_EQ(statementPdfPath(QStringLiteral("/x"), QStringLiteral("/d"), QStringLiteral("../A/B")),
              QStringLiteral("/x/.._A_B.pdf"));
}

// Works on a temporary copy of the documents template, so what a test stores never reaches the
// template.
class PartnerFilesDb : public ::testing::Test {
protected:
    PartnerFilesDb()
    {
        path = dir.filePath(QStringLiteral("doc.fdb"));
        QFile::copy(platform::testing::templateDatabase(QStringLiteral("documents")), path);
        // QFile::copy takes over the permissions of its source, so write access is granted in case
        // the template is read-only.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        db.setPath(path);
        db.open();
    }
    QString file(const QString& name, const QByteArray& content)
    {
        // The file is closed when f goes out of scope, so its content is on disk by the time the
        // caller uses the path.
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return f.fileName();
    }
    QStringList stored()
    {
        // Reads in a transaction of its own and so sees only files that are already committed.
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select NUMEFISIER, EXTENSIE, OBS, OPERATOR, DOCUMENT from FISIERE_PARTENERI order by ID"));
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << QStringList{q.field(0).asString(), q.field(1).asString(), q.field(2).asString(), q.field(3).asString(),
                               QString::fromUtf8(q.field(4).asBytes())}
                       .join(u'|');
        return out;
    }
    // Members are destroyed in reverse order, so the database goes before the folder that holds
    // its file is removed.
    QTemporaryDir dir;
    QString path;
    platform::db::Database db;
};

TEST_F(PartnerFilesDb, DroppedFilesAreStoredOneByOneUntilOneFails)
{
    platform::db::Transaction w(db);
    // The second path names a file that was never made, so storing fails between two files that do
    // exist.
    const QStringList paths{file(QStringLiteral("contract.pdf"), "PDF1"), dir.filePath(QStringLiteral("lipsa.txt")),
                            file(QStringLiteral("oferta"), "O")};
    EXPECT_THROW(StocheazaFisiere(db, w, {5, QStringLiteral(" contract "), QStringLiteral("Ion Pop")}, paths),
                 platform::files::AttachmentError);
    // The first file stays stored although the call threw, and the third was never reached. The
    // extension keeps its dot and the remark loses its blanks.
    EXPECT_EQ(stored(), QStringList{"contract.pdf|.pdf|contract|Ion Pop|PDF1"});
    StocheazaFisiere(db, w, {5, {}, QStringLiteral("Ion Pop")}, {paths.last()});
    // A name without a dot gives an empty extension, and a null remark reads back as empty text.
    EXPECT_EQ(stored().last(), QStringLiteral("oferta|||Ion Pop|O"));
}

} // namespace
} // namespace catalog::test
