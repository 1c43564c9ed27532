// The company-data service on 127.0.0.1: the answer's slots, the card filled
// from the JSON and XML variants, and the register's run over selected partners.

#include "catalog/company_lookup.h"
#include "catalog/company_lookup_card.h"
#include "catalog/company_lookup_refresh.h"
#include "catalog/tests/partner_fixture.h"
#include "platform/net/net_error.h"
#include "platform/net/testing/local_http_server.h"
#include "shell/text/json_parser.h"
#include "shell/text/json_text.h"

#include <QLocale>

namespace catalog::test {
namespace {

using platform::net::testing::LocalHttpServer;
using platform::net::testing::Reply;

// Follows a company's data from the service's answer to the partner rows, with a local HTTP server
// in the service's place. An answer is first parsed into numbered text slots, then turned into
// typed company data, and from there fills a partner card together with the county codes read from
// the database. The XML variant fills the card directly. The last tests run the whole path over
// selected partners and check which were asked for, written or left alone.
RaspunsFirma parse(const QByteArray& json)
{
    shell::TJsonParser p;
    RaspunsFirma r;
    ShowDB(QString(), *p.ParseUtf8(json), r);
    return r;
}

TEST(CompanyAnswer, LastMemberOfANameAtAnyDepthWinsAndScalarsBecomeText)
{
    // "denumire" and "stare" occur twice each, and the later value wins even though it sits
    // deeper, inside an object or an array.
    const RaspunsFirma r = parse(R"({"denumire":"Prima","radiata":true,"tva":null,"cod_postal":700100,
        "inner":{"denumire":"A doua","x":[{"stare":"ACTIVA"},{"stare":"INACTIVA"}]},"necunoscut":"z"})");
    EXPECT_EQ(r[20], QStringLiteral("A doua"));
    EXPECT_EQ(r[12], QStringLiteral("true"));
    // A null and a name that is missing from the answer, as in slot 15, both read as empty text.
    EXPECT_EQ(r[9], QString());
    EXPECT_EQ(r[21], QStringLiteral("700100"));
    EXPECT_EQ(r[11], QStringLiteral("INACTIVA"));
    EXPECT_EQ(r[15], QString());
    // Slot 0 is the answer for an unknown name, and a capital letter is enough to make it unknown.
    EXPECT_EQ(companySlotOf(QStringLiteral("Denumire")), 0);   // names match exactly
}

TEST(CompanyAnswer, DerivedValues)
{
    // The date in "tva" also makes the company a VAT payer. "j22 / 123 / 2004" loses its spaces
    // and gains capitals, a date with a time keeps its day alone, and a tax missing from the
    // answer stays unset.
    const CompanyData d = companyData(parse(R"({"denumire":"abc srl","numar_reg_com":"j22 / 123 / 2004",
        "tva":"2004-01-01","radiata":false,"impozit_micro":"2019-02-01T00:00:00"})"));
    EXPECT_EQ(d.denumire, QStringLiteral("ABC SRL"));
    EXPECT_EQ(d.regCom, QStringLiteral("J22/123/2004"));
    EXPECT_TRUE(d.platitorTva);
    EXPECT_EQ(d.dataTva, QDate(2004, 1, 1));
    EXPECT_EQ(d.impozitMicro, QDate(2019, 2, 1));
    EXPECT_FALSE(d.impozitProfit);
    EXPECT_FALSE(d.radiata);
}

// Points both variants of the service at the local server and gives the context a key and a folder
// for the answers, so a test has just to route the codes it wants answered. A code without a route
// gets a 404.
class CompanyLookupDb : public PartnerFixture {
protected:
    CompanyLookupDb()
    {
        service.jsonBase = server.url();
        service.xmlBase = server.url();
        ctx.CaleJsonXMLFile = dir.path();
        ctx.DataFirma.CheieApi = QStringLiteral("cheie-secreta");
    }
    // Opens a transaction for the one lookup, which ends when the function returns.
    CountyCodes county(const QString& judet, const QString& adresa)
    {
        platform::db::Transaction tr(db);
        return countyCodes(db, tr, judet, adresa);
    }

    LocalHttpServer server;
    CompanyService service;
};

TEST_F(CompanyLookupDb, JsonRequestCarriesTheKeyAndSavesTheAnswer)
{
    server.route("/api/companies/14399840", Reply::json(R"({"denumire":"x"})"));
    // The spaces around the code must be gone from the request, or the route above would not
    // match. The answer is also saved in the folder under the code's name.
    const auto r = cereDateFirmaJson(service, ctx.DataFirma.CheieApi, QStringLiteral(" 14399840 "), dir.path());
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)[20], QStringLiteral("x"));
    EXPECT_EQ(server.requests().at(0).header("x-api-key"), "cheie-secreta");
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("14399840.json"))));
}

TEST_F(CompanyLookupDb, UnknownCodeGivesNoAnswerAndABrokenBodyRaises)
{
    // An unknown code is an ordinary result and gives an empty answer. A broken body or a failed
    // connection raises, each with its own type, so a caller can tell the three apart.
    EXPECT_FALSE(cereDateFirmaJson(service, QStringLiteral("k"), QStringLiteral("123"), dir.path()));   // 404
    server.route("/api/companies/19", Reply::json("{\"denumire\":"));
    EXPECT_THROW(cereDateFirmaJson(service, QStringLiteral("k"), QStringLiteral("19"), dir.path()), shell::EJsonError);
    // Nothing is expected to listen on this port, so the connection itself fails.
    service.jsonBase = QStringLiteral("http://127.0.0.1:1");
    EXPECT_THROW(cereDateFirmaJson(service, QStringLiteral("k"), QStringLiteral("27"), dir.path()),
                 platform::net::NetError);
}

TEST_F(CompanyLookupDb, CountyRules)
{
    // One county name and address with the codes expected. For an unknown county found is false,
    // the name is kept and the codes and town stay empty.
    const struct {
        const char* judet;
        const char* adresa;
        bool found;
        const char* judetOut;
        const char* d394;
        const char* rom;
        const char* loc;
    } cases[] = {
        {"ALBA", "", true, "ALBA", "01", "AB", "ALBA"},
        {"MUNICIPIUL BUCURESTI", "Str. X, Sect 3", true, "SECTOR3", "40", "B", "BUCURESTI"},
        {"MUNICIPIUL BUCURESTI", "Sect 1 si Sect 6", true, "SECTOR6", "40", "B", "BUCURESTI"},
        {"CLUJ", "", false, "CLUJ", "", "", ""},
    };
    // In Bucharest the sector is read from the address: "Sect 3" gives SECTOR3, and with "Sect 1
    // si Sect 6" the last one counts. Outside it the town takes the county's name.
    for (const auto& c : cases) {
        const CountyCodes k = county(QString::fromUtf8(c.judet), QString::fromUtf8(c.adresa));
        EXPECT_EQ(k.found, c.found) << c.judet;
        EXPECT_EQ(k.judet, QString::fromUtf8(c.judetOut)) << c.judet;
        EXPECT_EQ(k.codD394, QString::fromUtf8(c.d394)) << c.judet;
        EXPECT_EQ(k.codJudetRom, QString::fromUtf8(c.rom)) << c.judet;
        EXPECT_EQ(k.localitate, QString::fromUtf8(c.loc)) << c.judet;
    }
}

TEST_F(CompanyLookupDb, CardFromJsonAnswer)
{
    // The card starts as a VAT payer with the RO attribute and a typed town. The empty "tva" of
    // the answer must clear the first two, while the town stays.
    PartnerCard c;
    c.codFisc = QStringLiteral("14399840");
    c.localitatea = QStringLiteral("Blaj");
    c.atribut = QStringLiteral("RO");
    c.platitorTva = true;
    // Type "I" with a start date and no end date marks VAT on collection as in force, which sets
    // the card's flag and produces an alert.
    const RaspunsFirma r = parse(R"({"denumire":"alfa srl","judet":"Alba","adresa":"Str. 1","tva":"",
        "tip":"I","de_la":"2020-01-01","pana_la":"","ultima_prelucrare":"azi"})");
    const CompanyData d = companyData(r);
    fillCardFromJson(c, r, d, county(d.judet, d.adresa));
    EXPECT_EQ(c.denumire, QStringLiteral("ALFA SRL"));
    EXPECT_EQ(c.judet, QStringLiteral("ALBA"));
    EXPECT_EQ(c.codJudet, QStringLiteral("01"));
    EXPECT_EQ(c.localitatea, QStringLiteral("Blaj"));   // a town already typed stays
    EXPECT_EQ(c.platitorTva, std::optional<bool>(false));
    EXPECT_EQ(c.atribut, QString());
    EXPECT_TRUE(c.tvaLaIncasare);
    // The code is the fiscal code with two zeros in front.
    EXPECT_EQ(c.codSaft, QStringLiteral("0014399840"));
    // Filling from JSON leaves this flag off; the XML variant in the next test sets it.
    EXPECT_FALSE(c.dateAduse);
    const CompanyAlerts a = companyAlerts(r);
    EXPECT_TRUE(a.datePartener.startsWith(QStringLiteral("Ultima prelucrare azi")));
    EXPECT_FALSE(a.tvaIncasare.isEmpty());
}

TEST_F(CompanyLookupDb, CardFromXmlVariantMarksTheDataAsFetched)
{
    // The document has two names, and the card keeps the first, "beta sa", whereas in the JSON
    // answer the last one wins.
    server.route("/api/companies/14399840.xml",
                 Reply::text(200, "<company><name>beta sa</name><city>iasi</city><vat>1</vat>"
                                  "<registration-id>j22 / 1 / 2000</registration-id><name>alt</name></company>"));
    const auto x = cereDateFirmaXml(service, QStringLiteral("14399840"), dir.path());
    ASSERT_TRUE(x);
    PartnerCard c;
    fillCardFromXml(c, *x);
    EXPECT_EQ(c.denumire, QStringLiteral("BETA SA"));
    EXPECT_EQ(c.localitatea, QStringLiteral("IASI"));
    EXPECT_EQ(c.atribut, QStringLiteral("RO"));
    EXPECT_EQ(c.regCom, QStringLiteral("J22/1/2000"));
    EXPECT_TRUE(c.dateAduse);
    // The XML request is sent without the key.
    EXPECT_TRUE(server.requests().at(0).header("x-api-key").isEmpty());
    // an error answer or a damaged document: nothing to fill
    server.route("/api/companies/19.xml", Reply::text(200, "<company><name>x</nam"));
    // A document cut short gives an empty result here, where a broken JSON body raises.
    EXPECT_FALSE(cereDateFirmaXml(service, QStringLiteral("19"), dir.path()));
    EXPECT_FALSE(cereDateFirmaXml(service, QStringLiteral("27"), dir.path()));
}

TEST_F(CompanyLookupDb, RegisterRunWritesPartnerByPartner)
{
    partner(1, QStringLiteral("Vechi 1"), QStringLiteral("14399840"));
    // The same company with RO before its code. The run skips it, so three of the four partners
    // are asked for and this one keeps its name.
    partner(2, QStringLiteral("Vechi 2"), QStringLiteral("RO14399840"));
    partner(3, QStringLiteral("Vechi 3"), QStringLiteral("19"));
    partner(4, QStringLiteral("Vechi 4"), QStringLiteral("27"));
    // Partner 3 starts as a VAT payer, so the null "tva" of its answer has something to clear.
    exec(QStringLiteral("update PARTENERI set TVA = 'T', ATRIBUT = 'RO' where IDPARTENER = 3"));
    server.route("/api/companies/14399840",
                 Reply::json(R"({"denumire":"nou unu","judet":"Municipiul Bucuresti","adresa":"Sect 3",
                     "tva":"2004-01-01","radiata":true})"));
    server.route("/api/companies/19", Reply::json(R"({"denumire":"nou trei","tva":null,"judet":"ALBA"})"));
    // 27: unknown, answered 404
    const QList<SelectedPartner> sel{{1, QStringLiteral("14399840")}, {2, QStringLiteral("RO14399840")},
                                     {3, QStringLiteral("19")}, {4, QStringLiteral("27")}};
    platform::db::Transaction r(db), w(db);
    int steps = 0;
    // The callback runs once for each partner asked, here three times. The unknown code 27 counts
    // as asked but not as written, hence 3 and 2.
    const RefreshOutcome o = actualizeazaParteneriOnline(db, r, w, ctx, mesaje, service, sel, [&] { ++steps; });
    EXPECT_EQ(o.asked, 3);
    EXPECT_EQ(o.written, 2);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(server.requests().size(), 3);
    // The sector comes from the address "Sect 3" and brings codes 40 and B. The struck-off mark is
    // stored as 1.
    EXPECT_EQ(scalar(QStringLiteral("select DENUMIRE||'|'||JUDET||'|'||CODJUDET||'|'||CODJUDETROM||'|'||LOCALITATEA||'|'"
                                    "||TVA||'|'||ATRIBUT||'|'||RADIATA||'|'||OPERATOR from PARTENERI where IDPARTENER = 1")),
              QStringLiteral("NOU UNU|SECTOR3|40|B|BUCURESTI|T|RO|1|Ion Pop"));
    // coalesce keeps a null from turning the whole joined text into null, and shows that TVA was
    // cleared to null and not to another value.
    EXPECT_EQ(scalar(QStringLiteral("select DENUMIRE||'|'||coalesce(TVA,'null')||'|'||coalesce(ATRIBUT,'')||'|'||LOCALITATEA "
                                    "from PARTENERI where IDPARTENER = 3")),
              QStringLiteral("NOU TREI|null||ALBA"));
    EXPECT_EQ(scalar(QStringLiteral("select DENUMIRE from PARTENERI where IDPARTENER = 2")), QStringLiteral("Vechi 2"));
    EXPECT_EQ(scalar(QStringLiteral("select DENUMIRE from PARTENERI where IDPARTENER = 4")), QStringLiteral("Vechi 4"));
}

TEST_F(CompanyLookupDb, RunEndsOnAnUnreadableAnswerKeepingWhatWasWritten)
{
    partner(1, QStringLiteral("Vechi 1"), QStringLiteral("14399840"));
    partner(3, QStringLiteral("Vechi 3"), QStringLiteral("19"));
    server.route("/api/companies/14399840", Reply::json(R"({"denumire":"bun"})"));
    server.route("/api/companies/19", Reply::json("nu e json"));
    platform::db::Transaction r(db), w(db);
    // The good answer comes first in the selection and the unreadable one second. The exception
    // ends the run, but partner 1 was already written and keeps its new name, so the run is not
    // undone as a whole.
    EXPECT_THROW(actualizeazaParteneriOnline(db, r, w, ctx, mesaje, service,
                                             {{1, QStringLiteral("14399840")}, {3, QStringLiteral("19")}}),
                 shell::EJsonError);
    EXPECT_EQ(scalar(QStringLiteral("select DENUMIRE from PARTENERI where IDPARTENER = 1")), QStringLiteral("BUN"));
    // without the key nothing is asked
    ctx.DataFirma.CheieApi.clear();
    EXPECT_EQ(actualizeazaParteneriOnline(db, r, w, ctx, mesaje, service, {{1, QStringLiteral("14399840")}}).asked, 0);
}

} // namespace
} // namespace catalog::test
