/*
 * Checks the XML exchange of invoices from the number texts up to a full export and import between
 * two company databases. The fixture saves an invoice with a goods line, adds a service line by
 * SQL and prepares a second company. A test then exports November 2024 to bytes, may alter them,
 * has them parsed and imports them into either database, comparing the rows written. Questions and
 * errors pass through mesaje, where a yes or no must be queued before the import that asks for it.
 * The database tests run once per locale, and since locales are process-wide state, they are put
 * back after each test.
 */
#include "sales/invoice_exchange_export.h"
#include "sales/invoice_exchange_import.h"
#include "sales/invoice_exchange_numbers.h"
#include "sales/tests/invoice_exchange_test_rows.h"
#include "sales/tests/invoice_fixture.h"

#include <QLocale>

#include <clocale>

namespace sales::test {
namespace {

TEST(ExchangeNumbers, FileFormsAndReadingIgnoreTheLocale)
{
    const QLocale anterior;
    // Romanian writes a decimal comma and groups thousands with a dot, so any conversion that
    // followed the default locale would give different texts here.
    QLocale::setDefault(QLocale(QStringLiteral("ro_RO")));
    struct Caz { const char* baza; const char* zecimal; const char* stocat; };
    // Trailing zeros are dropped, and so is the separator when nothing follows it: 1234.50 becomes
    // 1234.5 in the decimal form and 1234,5 in the stored form, while 19.00 becomes 19 in both.
    for (const Caz& c : {Caz{"1234.50", "1234.5", "1234,5"}, Caz{"19.00", "19", "19"}, Caz{"-0.0100", "-0.01", "-0,01"},
                         Caz{"0.00", "0", "0"}, Caz{"7", "7", "7"}}) {
        EXPECT_EQ(zecimalSchimb(QLatin1String(c.baza), false), QLatin1String(c.zecimal)) << c.baza;
        EXPECT_EQ(caStocatSchimb(QLatin1String(c.baza), false), QLatin1String(c.stocat)) << c.baza;
    }
    // The second argument marks a null, which gives an empty text whatever the first one holds.
    EXPECT_EQ(zecimalSchimb(QStringLiteral("5"), true), QString());
    // Reading takes either separator and ignores surrounding spaces.
    for (const char* t : {"1234.5", "1234,5", " 1234.50 "}) EXPECT_EQ(citesteNumarSchimb(QLatin1String(t)), 1234.5) << t;
    // Grouped digits, exponents and mixed separators are refused instead of guessed at. An empty
    // text is no number either, so it does not read as 0.
    for (const char* t : {"1.234,5", "", "abc", "1e5", "12,3.4"}) EXPECT_FALSE(citesteNumarSchimb(QLatin1String(t))) << t;
    struct General { double v; const char* text; };
    // At most 15 significant digits are kept: a third gives fifteen 3s, and 123456789012.345 has
    // exactly 15 digits and survives whole.
    for (const General& g : {General{12.5, "12.5"}, General{3, "3"}, General{-0.01, "-0.01"}, General{1.0 / 3, "0.333333333333333"},
                             General{123456789012.345, "123456789012.345"}})
        EXPECT_EQ(numarGeneral(g.v), QLatin1String(g.text)) << g.v;
    QLocale::setDefault(anterior);
}

TEST(ExchangeFileXml, DamagedOrForeignFilesAreRefused)
{
    QString eroare;
    // Here the elements are never closed, so the XML itself is broken. The next file is
    // well-formed but has no FacturaVanzari, and the two must give different messages.
    EXPECT_FALSE(citesteFisierSchimb("<FacturaVanzari><Factura NrFactura=\"1\">", eroare));
    EXPECT_TRUE(eroare.startsWith(QStringLiteral("Fisierul nu este un document XML valid")));
    EXPECT_FALSE(citesteFisierSchimb("<?xml version=\"1.0\"?><Invoice/>", eroare));
    EXPECT_TRUE(eroare.contains(QStringLiteral("FacturaVanzari")));
    // elements are found by name wherever they stand; every child of a Factura is a line
    const auto f = citesteFisierSchimb("<a><FacturaVanzari CodFiscal=\"9\"/><b><Factura NrFactura=\"7\"><Continut DenArticol=\"x\"/>"
                                       "<Altceva DenArticol=\"y\"><Adanc/></Altceva></Factura></b></a>", eroare);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->radacina.value("CodFiscal"), QStringLiteral("9"));
    ASSERT_EQ(f->facturi.size(), 1);
    // Only direct children count: Continut and Altceva are lines, while Adanc, nested inside
    // Altceva, is not.
    ASSERT_EQ(f->facturi[0].linii.size(), 2);
    EXPECT_EQ(f->facturi[0].linii[1].value("DenArticol"), QStringLiteral("y"));
}

// An invoice with a goods line and a service line in November 2024, exported
// and imported into a second company under the locale of the parameter.
class InvoiceExchangeDb : public InvoiceFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The base fixture comes first because it provides the database t. The locale changes before
    // the invoice is saved, so saving, export and import all run under the tested one.
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        anterior_ = QLocale();
        QLocale::setDefault(QLocale(QLatin1String(GetParam())));
        // Qt's default locale and the C library's numeric locale are separate settings, so both
        // are switched.
        std::setlocale(LC_NUMERIC, GetParam() == QLatin1String("C") ? "C" : "ro_RO.UTF-8");
        // The rows with id 0 may or may not exist already, and "update or insert ... matching"
        // works in both cases. The company's fiscal code becomes RO777, the one the exported file
        // will carry.
        admin::test::runAll(t->db, {
            QStringLiteral("update or insert into CONTRACTEVANZARI (ID, NRCONTRACT) values (0, '') matching (ID)"),
            QStringLiteral("update or insert into LOCATII (IDLOCATIE, DENLOCATIE) values (0, 'Fara locatie') matching (IDLOCATIE)"),
            QStringLiteral("update DATEFIRMA set CODFISCAL = 'RO777'"),
            QStringLiteral("update UM set CODEFACTURA = 'H87' where IDUM = 901"),
        });
        Factura f = factura();
        // The goods line is 2 x 100.5 = 201 without VAT and 38.19 VAT at 19%.
        adaugaMarfa(f, 2, 100.5);
        ASSERT_TRUE(salveaza(f));
        idDoc = f.idDoc;
        // The service line is written straight to its table: 1.5 x 10 = 15, VAT 2.85, 17.85 in
        // all. The header's totals are raised by the same three amounts, so that it still equals
        // the sum of its lines: 216, 41.04 and 257.04.
        admin::test::runAll(t->db, {
            QStringLiteral("update OUTART set IDLOCATIE = 0 where IDDOC = %1").arg(idDoc),
            QStringLiteral("insert into SERVICIIFACTURATE (ID, DENUMIRE, UM) values (500, 'Transport', 'km')"),
            QStringLiteral("insert into IESSERVICII (ID, IDDOC, NRDOC, DATA, POZITIA, IDSERVICIU, DENUMIRE, UM, CANTITATE, PRETUNITAR, "
                           "VALOARE, VALTVA, VALCTVA, PRETINVALUTA, VALINVALUTA, IDCONTCORESP, IDCLIENT, CODUMEFACTURA) values "
                           "(900, %1, '101', '2024-11-15', 1, 500, 'Transport', 'km', 1.5, 10, 15, 2.85, 17.85, 10, 15, 40, 1, 'KMT')")
                .arg(idDoc),
            QStringLiteral("update DOCIES set VALFTVA = VALFTVA + 15, VALTVA = VALTVA + 2.85, VALCTVA = VALCTVA + 17.85 where IDDOC = %1")
                .arg(idDoc),
        });
        // Name and code for the file's root element. The code must equal the CODFISCAL set above,
        // or importing into the company's own database would raise the question about a foreign
        // file.
        firma.denumire = QStringLiteral("Firma Test SRL");
        firma.codfiscal = QStringLiteral("RO777");

        doi = std::make_unique<platform::testing::TestDb>(QStringLiteral("company"));
        // The second company has another fiscal code, RO888, so importing the file here asks
        // first. Its constant names TVA19 as the default delivery rate, and the row 9001 with that
        // code is the one the imported header must refer to.
        admin::test::runAll(doi->db, {
            QStringLiteral("insert into DATEFIRMA (IDFIRMA, LUNACUR, ANULCUR, CODFISCAL) values (8, '11', '2024', 'RO888')"),
            QStringLiteral("update or insert into UM (IDUM, DENUMIRE, CODEFACTURA) values (901, 'buc', 'H87') matching (IDUM)"),
            QStringLiteral("insert into TVALIVRARI (ID, CODTAXA, CODSAF, TAXTYPE, CODEFACTURA, COTATVA, IDBAZA, IDTVA) "
                           "values (9001, 'TVA19', '310301', '300', 'S', 19, 1, 2)"),
            QStringLiteral("insert into CONSTANTE (ID, DENUMIRE, VALOARE) values (900, 'Lista implicita TVA livrari', 'TVA19')"),
        });
        // The tests count messages exactly, so none left over from the preparation may remain.
        mesaje.log.clear();
    }
    void TearDown() override
    {
        QLocale::setDefault(anterior_);
        std::setlocale(LC_NUMERIC, "C");
        InvoiceFixture::TearDown();
    }

    QByteArray exporta()
    {
        platform::db::Transaction r(t->db);
        return exportaFacturiLuna(r, firma, 11, 2024);
    }

    // Parses the bytes and imports them into db, reading through one transaction and writing
    // through another. The xml has to be a readable exchange file. The check is an EXPECT because
    // ASSERT can only be used in functions returning void.
    RezultatImportSchimb importa(const QByteArray& xml, platform::db::Database& db)
    {
        QString eroare;
        const auto f = citesteFisierSchimb(xml, eroare);
        EXPECT_TRUE(f) << eroare.toStdString();
        platform::db::Transaction r(db), w(db);
        MediuImportSchimb m{db, r, w, mesaje, QStringLiteral("Ion Pop"), codTvaImport(db, r)};
        return importaFacturiSchimb(*f, m);
    }

    int idDoc = 0;
    shell::DateFirma firma;
    // The second company's database, made anew for each test, so its counts start without imported
    // invoices.
    std::unique_ptr<platform::testing::TestDb> doi;
    QLocale anterior_;
};

TEST_P(InvoiceExchangeDb, ExportedMonthHasTheFileForms)
{
    const QByteArray xml = exporta();
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << xml.left(60).toStdString();
    EXPECT_TRUE(xml.contains("<FacturaVanzari xmlns=\"FacturiKorvane:v1\" lunaExp=\"11\" anExp=\"2024\" TipExp=\"Lunar\" "
                             "Nume=\"Firma Test SRL\" CodFiscal=\"RO777\""));
    QString eroare;
    const auto f = citesteFisierSchimb(xml, eroare);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->radacina.value("NrFacturi"), QStringLiteral("1"));
    // The root's total covers goods and services alike.
    EXPECT_EQ(f->radacina.value("ValFTva"), QStringLiteral("216"));   // 2 x 100.5 + 15
    ASSERT_EQ(f->facturi.size(), 1);
    const AtributeXml& a = f->facturi[0].antet;
    EXPECT_EQ(a.value("DataFactura"), QStringLiteral("2024-11-15"));
    EXPECT_EQ(a.value("CotaTVAClient"), QStringLiteral("19"));
    // 38.19 for the goods and 2.85 for the service.
    EXPECT_EQ(a.value("ValTvaClient"), QStringLiteral("41.04"));
    EXPECT_EQ(a.value("ContClient"), QStringLiteral("4111"));
    EXPECT_EQ(a.value("INDEXINCARCARE"), QStringLiteral("0"));
    ASSERT_EQ(f->facturi[0].linii.size(), 2);
    const AtributeXml& marfa = f->facturi[0].linii[0];
    const AtributeXml& serviciu = f->facturi[0].linii[1];
    EXPECT_EQ(marfa.value("TipContinut"), QStringLiteral("Articol"));
    EXPECT_EQ(marfa.value("PretVanzare"), QStringLiteral("100.5"));
    // A goods line carries no unit code although its unit has one in UM, while a service line
    // brings its own. An importer therefore has to look up the code for goods.
    EXPECT_FALSE(marfa.contains(QStringLiteral("CODUMEFACTURA")));
    EXPECT_EQ(serviciu.value("TipContinut"), QStringLiteral("Servicii"));
    EXPECT_EQ(serviciu.value("Cantitate"), QStringLiteral("1.5"));
    EXPECT_EQ(serviciu.value("ValTvaArticol"), QStringLiteral("2.85"));
    EXPECT_EQ(serviciu.value("ObsArticol"), QString());
    EXPECT_EQ(serviciu.value("CODUMEFACTURA"), QStringLiteral("KMT"));
    // a service line without its revenue account is left out
    t->exec(QStringLiteral("update IESSERVICII set IDCONTCORESP = 4040 where ID = 900"));
    const auto fara = citesteFisierSchimb(exporta(), eroare);
    EXPECT_EQ(fara->facturi[0].linii.size(), 1);
}

TEST_P(InvoiceExchangeDb, ImportIntoAnotherCompanyMapsEveryLineToAServiceLine)
{
    mesaje.answer(true);   // the file's company is not this one
    QByteArray xml = exporta();
    // Without this check, a change in the exported attribute would turn the replacement below into
    // a no-op and leave the empty flag untested.
    ASSERT_TRUE(xml.contains("PersFizicaClient=\"0\""));
    xml.replace("PersFizicaClient=\"0\"", "PersFizicaClient=\"\"");
    const RezultatImportSchimb r = importa(xml, doi->db);
    // Just the company question may appear; a second entry would be an error from the import, and
    // its text is printed.
    ASSERT_EQ(mesaje.log.size(), 1u) << mesaje.lastText().toStdString();
    EXPECT_EQ(mesaje.log[0].text, QStringLiteral("Codul fiscal de import RO777 nu corespunde cu codul fiscal al entitatii comerciale "
                                                 "pentru care faceti importul !!! Continui ?? "));
    EXPECT_EQ(r.facturiScrise, 1);
    const auto client = citesteRanduri(doi->db, QStringLiteral(
        "select CODFISC, DENUMIRE, PERSFIZICA, TIPPARTINT, TVA, TARA, INCADRARE from PARTENERI where CODFISC = 'RO1'"));
    ASSERT_EQ(client.size(), 1);
    // no fiscal attribute: not a VAT payer; an empty natural-person flag counts as one
    EXPECT_EQ(client[0], QStringList({"CODFISC=RO1", "DENUMIRE=Alfa SRL", "PERSFIZICA=1", "TIPPARTINT=2", "TVA=null",
                                       "TARA=Romania", "INCADRARE=Import XML"}))
        << client[0].join(u' ').toStdString();
    const auto antet = citesteRanduri(doi->db, QStringLiteral(
        "select a.NRDOC, a.SERIADOC, a.DATA, a.VALFTVA, a.VALCTVA, a.COTATVA, a.CODTAXA, a.IDLISTA, a.INCADRARE, a.IDCONTCLIENT, "
        "d.TOTAL, d.FELDOCUMENT, d.ISEXTERN from DOCIES a join DOCUMENTE d on d.IDDOCFACT = a.IDDOC"));
    ASSERT_EQ(antet.size(), 1);
    // Totals come over as 216 + 41.04 = 257.04, and the rate refers to this company's own row
    // 9001. The client account stays 0, although the file names 4111.
    EXPECT_EQ(antet[0], QStringList({"NRDOC=101", "SERIADOC=FV", "DATA=2024-11-15", "VALFTVA=216", "VALCTVA=257.04", "COTATVA=19",
                                      "CODTAXA=TVA19", "IDLISTA=9001", "INCADRARE=Import XML", "IDCONTCLIENT=0", "TOTAL=257.04",
                                      "FELDOCUMENT=De incasat", "ISEXTERN=T"}));
    const auto linii = citesteRanduri(doi->db, QStringLiteral(
        "select s.POZITIA, s.DENUMIRE, s.UM, s.CANTITATE, s.PRETUNITAR, s.VALOARE, s.VALTVA, s.CODUMEFACTURA, s.IDCONTCORESP, "
        "s.COTATVA, s.IDJURNBAZA, s.CODEFACTURA, d.CODSERVICIU from IESSERVICII s join SERVICIIFACTURATE d on d.ID = s.IDSERVICIU "
        "order by s.POZITIA"));
    ASSERT_EQ(linii.size(), 2);
    // the goods line comes back as a service named after the item, its unit's e-Factura code taken
    EXPECT_EQ(linii[0], QStringList({"POZITIA=1", "DENUMIRE=Marfa unu", "UM=buc", "CANTITATE=2", "PRETUNITAR=100.5", "VALOARE=201",
                                      "VALTVA=38.19", "CODUMEFACTURA=H87", "IDCONTCORESP=0", "COTATVA=19", "IDJURNBAZA=1",
                                      "CODEFACTURA=S", "CODSERVICIU=MARFA1"}));
    // KMT comes from the file itself, as this company has no such unit. The service's id in the
    // first company, 500, serves as its code here.
    EXPECT_EQ(linii[1], QStringList({"POZITIA=2", "DENUMIRE=Transport", "UM=km", "CANTITATE=1.5", "PRETUNITAR=10", "VALOARE=15",
                                      "VALTVA=2.85", "CODUMEFACTURA=KMT", "IDCONTCORESP=0", "COTATVA=19", "IDJURNBAZA=1",
                                      "CODEFACTURA=S", "CODSERVICIU=500"}));
}

TEST_P(InvoiceExchangeDb, SecondImportOverwritesTheInvoiceFoundInAnyCase)
{
    QByteArray xml = exporta();
    // Spaces around the number and a lower-case series must still match invoice 101, series FV. A
    // strict comparison would add a second invoice.
    xml.replace("NrFactura=\"101\" SerieFactura=\"FV\"", "NrFactura=\" 101 \" SerieFactura=\"fv \"");
    // into its own company: no question; the invoice is found and rewritten, even once posted
    const RezultatImportSchimb r = importa(xml, t->db);
    EXPECT_TRUE(mesaje.log.empty()) << mesaje.lastText().toStdString();
    EXPECT_EQ(r.facturiScrise, 1);
    const QString nr = QStringLiteral("select count(*) from %1");
    EXPECT_EQ(t->scalar(nr.arg("DOCIES")), QStringLiteral("1"));
    EXPECT_EQ(t->scalar(QStringLiteral("select INCADRARE from DOCIES")), QStringLiteral("Import XML"));
    // Both lines of the file are now service lines, so the count is 2 and not 3: the old service
    // line was replaced. The original goods row in OUTART stays where it was.
    EXPECT_EQ(t->scalar(QStringLiteral("select count(*) from IESSERVICII where IDDOC = %1").arg(idDoc)), QStringLiteral("2"));
    EXPECT_EQ(t->scalar(QStringLiteral("select count(*) from OUTART where IDDOC = %1").arg(idDoc)), QStringLiteral("1"));
    // Each import into the second company asks its question again, so each needs its own queued
    // answer.
    mesaje.answer(true);
    importa(xml, doi->db);
    // Counts after the first import. Repeating it must reuse the partner, the services and the
    // document, not add new ones.
    const QStringList inainte{doi->scalar(nr.arg("PARTENERI")), doi->scalar(nr.arg("SERVICIIFACTURATE")),
                              doi->scalar(nr.arg("DOCUMENTE"))};
    mesaje.answer(true);
    importa(xml, doi->db);
    EXPECT_EQ(QStringList({doi->scalar(nr.arg("PARTENERI")), doi->scalar(nr.arg("SERVICIIFACTURATE")),
                           doi->scalar(nr.arg("DOCUMENTE"))}),
              inainte);
    EXPECT_EQ(doi->scalar(nr.arg("DOCIES")), QStringLiteral("1"));
    EXPECT_EQ(doi->scalar(nr.arg("IESSERVICII")), QStringLiteral("2"));
}

TEST_P(InvoiceExchangeDb, RefusalsAndBadValues)
{
    // "Nu" to the company question: nothing written
    mesaje.answer(false);
    EXPECT_TRUE(importa(exporta(), doi->db).renuntat);
    EXPECT_EQ(doi->scalar(QStringLiteral("select count(*) from DOCIES")), QStringLiteral("0"));

    // a bad amount fails that invoice's header (its lines are not stored); a bad date stops the import there
    QByteArray xml = exporta();
    // Cuts out the whole invoice element. The space in "<Factura " keeps the search from stopping
    // at FacturaVanzari, and 10 is the length of the closing tag.
    const QByteArray factura = xml.mid(xml.indexOf("<Factura "), xml.indexOf("</Factura>") + 10 - xml.indexOf("<Factura "));
    QByteArray a = factura, b = factura, c = factura;
    // An x in front of the amount makes it unreadable as a number, while the rest of the invoice
    // stays as exported.
    a.replace("NrFactura=\"101\"", "NrFactura=\"A1\"").replace("ValValutaClient=\"", "ValValutaClient=\"x");
    b.replace("NrFactura=\"101\"", "NrFactura=\"B1\"");
    c.replace("NrFactura=\"101\"", "NrFactura=\"C1\"").replace("DataFactura=\"2024-11-15\"", "DataFactura=\"2024-13-45\"");
    // The order decides the result: A1 fails and is passed over, B1 is written, C1 stops the
    // import, and the untouched 101 behind it is never reached.
    xml.replace(factura, a + b + c + factura);
    mesaje.log.clear();
    mesaje.answer(true);
    const RezultatImportSchimb r = importa(xml, doi->db);
    EXPECT_EQ(r.facturiScrise, 1);
    EXPECT_EQ(doi->scalar(QStringLiteral("select list(NRDOC) from DOCIES")), QStringLiteral("B1"));
    // Both lines belong to B1; lines stored for A1 would raise the count to 4.
    EXPECT_EQ(doi->scalar(QStringLiteral("select count(*) from IESSERVICII")), QStringLiteral("2"));
    // The company question, then the bad amount, then the bad date.
    ASSERT_EQ(mesaje.log.size(), 3u);
    EXPECT_TRUE(mesaje.log[1].text.contains(QStringLiteral("ValValutaClient")));
    EXPECT_TRUE(mesaje.log[2].text.contains(QStringLiteral("2024-13-45")));
}

// The function gives the cases readable names in place of the default indexes. GoogleTest accepts
// only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Locales, InvoiceExchangeDb, ::testing::Values("C", "ro_RO"),
                         [](const auto& i) { return std::string(i.param) == "C" ? "C" : "ro_RO"; });

}  // namespace
}  // namespace sales::test
