// Every document the e-Factura writer produces here is checked against the UBL 2.1
// schema and the EN 16931 / CIUS-RO rules; the content checks read the text.

#include "efactura_sample.h"
#include "sales/efactura_values.h"
#include "sales/efactura_writer.h"
#include "ubl_validation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace sales;
using namespace sales::testing;

namespace {

// The name becomes the XML file name and the key for named, so it must be unique. The change is
// applied to a fresh sample.
struct Case {
    const char* name;
    std::function<void(EfacturaInput&)> change;
};

// The list is built once and lives until the program ends, which lets named hand out references
// into it.
const QList<Case>& cases() {
    static const QList<Case> all = {
        {"plain_lei", [](EfacturaInput&) {}},
        {"in_eur_sent_in_lei",
         [](EfacturaInput& in) {
             in.header.openItemObs = "Factura in EUR, curs 4.9753";
             // The amounts are already in lei: 3 at 497.53 make 1492.59, with VAT of 283.59.
             in.lines = {efacturaLine("Servicii consultanta", 3, 497.53)};
             efacturaTotals(in);
         }},
        {"vat_on_collection", [](EfacturaInput& in) { in.header.tvaLaIncasare = true; }},
        {"reverse_charge",
         [](EfacturaInput& in) {
             in.lines = {efacturaLine("Deseuri feroase", 10, 12.5, 0, "AE")};
             // The rate is 0, so the group has no VAT and carries the exemption code instead.
             // efacturaTotals gives that code only to categories other than S.
             efacturaTotals(in, "VATEX-EU-AE");
         }},
        {"exempt_lines",
         [](EfacturaInput& in) {
             // Added to the standard lines, so the document has two groups: 1250 under S and 300
             // under E.
             in.lines << efacturaLine("Curs autorizat", 1, 300, 0, "E");
             efacturaTotals(in, "VATEX-EU-132-1I");
         }},
        {"two_vat_rates",
         [](EfacturaInput& in) {
             // The category is S again but the rate is 9, which makes a second group: base 149 and
             // VAT 13.41, next to 1250 and 237.5.
             in.lines << efacturaLine("Carte tehnica", 4, 37.25, 9);
             efacturaTotals(in);
         }},
        {"natural_person_without_cnp",
         [](EfacturaInput& in) {
             // The option alone is not enough for the case; the client must also be a natural
             // person, and the fiscal attribute and registration number of a firm are removed.
             in.options.persoanaFizicaFaraCnp = true;
             in.client.persFizica = true;
             in.client.atribut.clear();
             in.header.cumparator = "Popescu Maria";
             in.header.nrInmatriculare.clear();
         }},
        {"delivery_address",
         [](EfacturaInput& in) {
             // The sample has no delivery data, and without it the writer leaves the Delivery
             // element out, so this case is the one that puts the element through validation.
             auto& h = in.header;
             h.adresaLivrare = "Depozit Sud, Calea Turzii 100";
             h.judClientLiv = "CLUJ-NAPOCA";
             h.codJudetLiv = "CJ";
             h.codTaraLiv = "RO";
             h.dataLiv = QDate(2026, 12, 11);
             h.numeDelgat = "Vasile Ion";
             h.telClient = "0740000000";
             h.emailClient = "vasile@client.ro";
         }},
        {"attachments",
         [](EfacturaInput& in) {
             in.options.ataseazaFisiere = true;
             in.attachments = {{"Factura12.pdf", "Factura tiparita", QByteArray("%PDF-1.4 test\n")},
                               {"anexa.pdf", "", QByteArray("%PDF-1.4 anexa\n")}};
         }},
        {"reversal_lines",
         [](EfacturaInput& in) {
             // A return has a negative quantity and a positive price, since EN 16931 does not
             // allow a negative net price. The base falls from 1250 to 250 and the VAT to 47.5.
             in.lines << efacturaLine("Surub M8 retur", -2, 500);
             in.lines.back().nota = "Storno partial factura 11";
             efacturaTotals(in);
         }},
        {"discount_line",
         [](EfacturaInput& in) {
             // Ten percent of 1250 is 125, entered as quantity -1, which leaves 1125 net and
             // 213.75 VAT.
             in.lines << efacturaLine("Discount 10%", -1, 125);
             efacturaTotals(in);
         }},
        {"correction_in_lei",
         [](EfacturaInput& in) {
             // the rounding correction of the header comes as a line of its own
             in.lines = {efacturaLine("Servicii", 3, 33.33), efacturaLine("Corectie in RON", -1, 0.01)};
             // 99.99 less 0.01 gives a base of 99.98; the VAT of 18.9962 is rounded to 19.
             efacturaTotals(in);
         }},
        {"series_on_with_order_and_contract",
         [](EfacturaInput& in) {
             // Without this option the document id is the plain number 12; with it the series
             // comes first, as in "ABC 12".
             in.options.transmiteSerie = true;
             in.options.transmiteContract = true;
             in.header.idContract = 4;
             in.header.nrContract = "45/2026";
             in.header.nrComanda = "CMD-778";
             in.header.avizPlata = "OP 15";
             in.lines.front().codCpv = "44531000-3";
             in.lines.front().codIntrastat = "73181558";
         }},
        {"credit_note_of_a_reversal",
         [](EfacturaInput& in) {
             in.header.codFactura = "381";
             // With all quantities negative the totals are -1250, -237.5 and -1487.5; the writer
             // turns the sign for code 381.
             in.lines = {efacturaLine("Surub M8", -2, 500), efacturaLine("Piulita M8", -1, 250)};
             efacturaTotals(in);
         }},
    };
    return all;
}

// Starts from a new sample at each call, so no case sees the changes of another.
EfacturaInput caseInput(const Case& c) {
    EfacturaInput in = efacturaSample();
    c.change(in);
    return in;
}

const QString kControl = QStringLiteral("zz_control_unknown_payment_code.xml");

// Every case written to one folder and validated in one run (the validators' start-up is the cost).
TEST(EfacturaXml, EveryCasePassesSchemaAndNationalRules) {
    QTemporaryDir folder;
    // A failed ASSERT leaves only this lambda, not the test; the missing file is then noticed by
    // the contains check below. The file is closed when the lambda ends, before validation starts.
    const auto write = [&](const QString& name, const EfacturaInput& in) {
        QFile f(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(writeEfactura(in));
    };
    for (const auto& c : cases()) write(QString::fromLatin1(c.name) + ".xml", caseInput(c));
    // a control the rules must refuse, so a silent validator cannot pass the cases
    EfacturaInput bad = efacturaSample();
    // "ZZ" is not in the code list for payment means, which is what rule BR-CL-16 checks.
    bad.header.codIncasare = "ZZ";
    write(kControl, bad);

    const auto verdicts = validateUblFolder(folder.path());
    for (const auto& c : cases()) {
        const QString name = QString::fromLatin1(c.name) + ".xml";
        // value() returns an empty list for an unknown name as well, which would look like a pass,
        // so the presence of the file is tested first.
        ASSERT_TRUE(verdicts.contains(name));
        EXPECT_TRUE(verdicts.value(name).isEmpty()) << qPrintable(name + ": " + verdicts.value(name).join("; "));
    }
    EXPECT_TRUE(verdicts.value(kControl).join(' ').contains("BR-CL-16")) << qPrintable(verdicts.value(kControl).join("; "));
}

QString xmlOf(const Case& c) { return QString::fromUtf8(writeEfactura(caseInput(c))); }
const Case& named(const char* name) {
    for (const auto& c : cases())
        if (qstrcmp(c.name, name) == 0) return c;
    // A misspelled case name fails the test loudly instead of testing some other case.
    throw std::runtime_error(name);
}

// The sum 0.1 + 0.2 is slightly above 0.3 in binary and must still print as 0.3. Very small and
// very large values appear without an exponent, and negative zero loses its sign.
TEST(EfacturaValues, DecimalsInShortestPlainForm) {
    const QList<QPair<double, QString>> table = {
        {1250.5, "1250.5"}, {100, "100"},   {-2, "-2"},       {19, "19"},         {5.5, "5.5"},
        {0.1 + 0.2, "0.3"}, {1e-7, "0.0000001"}, {1e16, "10000000000000000"}, {-0.0, "0"}, {237.595, "237.595"},
    };
    for (const auto& [value, text] : table) EXPECT_EQ(efacturaDecimal(value), text) << value;
}

// Unknown text such as "ceva" falls back to 380, the same code as a plain invoice.
TEST(EfacturaValues, TypeTextsMapToOneCodeList) {
    const QList<QPair<QString, QString>> table = {
        {"Factura", "380"},       {"Factura storno", "381"}, {"Nota creditare", "381"}, {"Factura finala", "384"},
        {"Autofacturare", "389"}, {"Factura in scopuri contabile", "751"}, {"", "380"}, {"ceva", "380"},
    };
    for (const auto& [text, code] : table) EXPECT_EQ(untdidTypeCode(text), code) << qPrintable(text);
}

TEST(EfacturaWriter, HeaderRulesFromTheInvoice) {
    const QString plain = xmlOf(named("plain_lei"));
    EXPECT_TRUE(plain.startsWith(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"));
    EXPECT_TRUE(plain.contains("<cbc:ID>12</cbc:ID>"));
    EXPECT_TRUE(plain.contains("<cbc:Note>Factura cu nr. 12 Seria ABC</cbc:Note>"));
    // Code 3 is the default for the VAT date; with VAT on collection the same element holds 432,
    // as checked below.
    EXPECT_TRUE(plain.contains("<cbc:DescriptionCode>3</cbc:DescriptionCode>"));
    EXPECT_TRUE(plain.contains("<cbc:CompanyLegalForm>Capital social 200 RON</cbc:CompanyLegalForm>"));
    EXPECT_FALSE(plain.contains("cac:Delivery>"));
    EXPECT_FALSE(plain.contains("OrderReference"));

    EXPECT_TRUE(xmlOf(named("series_on_with_order_and_contract")).contains("<cbc:ID>ABC 12</cbc:ID>"));
    EXPECT_TRUE(xmlOf(named("series_on_with_order_and_contract")).contains("<cbc:ID>Contract nr.45/2026</cbc:ID>"));
    EXPECT_TRUE(xmlOf(named("vat_on_collection")).contains("<cbc:DescriptionCode>432</cbc:DescriptionCode>"));

    // Without a due date the invoice date is written as DueDate, and without an open item there is
    // no note at all.
    EfacturaInput in = efacturaSample();
    in.header.scadenta = QDate();
    in.header.hasOpenItem = false;
    const QString noDue = QString::fromUtf8(writeEfactura(in));
    EXPECT_TRUE(noDue.contains("<cbc:DueDate>2026-12-10</cbc:DueDate>"));
    EXPECT_FALSE(noDue.contains("cbc:Note"));
}

TEST(EfacturaWriter, NaturalPersonWithoutCnpHasNoTaxScheme) {
    const QString xml = xmlOf(named("natural_person_without_cnp"));
    // Cuts out the customer's part of the text, because the supplier may have a PartyTaxScheme of
    // its own. The first section drops everything up to the opening tag, the second everything
    // from the closing tag on.
    const QString customer = xml.section("<cac:AccountingCustomerParty>", 1).section("</cac:AccountingCustomerParty>", 0, 0);
    EXPECT_FALSE(customer.contains("PartyTaxScheme"));
    // Thirteen zeros stand in the two places where the person's number would be.
    EXPECT_EQ(customer.count("0000000000000"), 2);
}

TEST(EfacturaWriter, CreditNoteTurnsTheSignOfAReversal) {
    const QString xml = xmlOf(named("credit_note_of_a_reversal"));
    EXPECT_TRUE(xml.contains("<CreditNote xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2\""));
    EXPECT_TRUE(xml.contains("<cbc:CreditNoteTypeCode>381</cbc:CreditNoteTypeCode>"));
    // The quantity of -2 appears as 2, and the total of -1487.5 as 1487.5.
    EXPECT_TRUE(xml.contains(R"(<cbc:CreditedQuantity unitCode="H87">2</cbc:CreditedQuantity>)"));
    EXPECT_TRUE(xml.contains(R"(<cbc:PayableAmount currencyID="RON">1487.5</cbc:PayableAmount>)"));
    EXPECT_TRUE(xml.contains("<cbc:PaymentDueDate>2026-12-25</cbc:PaymentDueDate>"));
    EXPECT_FALSE(xml.contains("InvoiceLine"));
    // The two adjacent literals join into "-1487.5", so this looks for the total with its sign
    // left unturned.
    EXPECT_FALSE(xml.contains("-"  "1487.5"));
}

TEST(EfacturaWriter, LinesAndCategories) {
    EfacturaInput in = efacturaSample();
    in.lines[0].nota = "   ";
    // Longer than the 100 characters kept in Name; the Description carries all 120.
    in.lines[0].denumire = QString(120, 'x');
    in.lines[1].codEfactura = "O";
    in.lines[1].codIntrastat.clear();
    in.lines << efacturaLine("a", 1, 1) << efacturaLine("b", 1, 1) << efacturaLine("c", 1, 1) << efacturaLine("d", 1, 1);
    const QString xml = QString::fromUtf8(writeEfactura(in));
    EXPECT_TRUE(xml.contains("<cbc:Name>" + QString(100, 'x') + "</cbc:Name>"));
    EXPECT_TRUE(xml.contains("<cbc:Description>" + QString(120, 'x') + "</cbc:Description>"));
    // Looks only inside the tax category of the line with category O, since lines of other
    // categories do have a percent.
    const QString outOfScope = xml.section("<cbc:ID>O</cbc:ID>", 1).section("</cac:ClassifiedTaxCategory>", 0, 0);
    EXPECT_FALSE(outOfScope.contains("Percent"));
    EXPECT_FALSE(xml.contains("listID=\"STI\""));
    EXPECT_FALSE(xml.contains("listID=\"TSP\""));
    // Lines are numbered from 1, and the sample's two plus the four added make six.
    EXPECT_TRUE(xml.contains("<cbc:ID>6</cbc:ID>"));
    EXPECT_FALSE(xml.contains("<cbc:CityName/>"));
}

TEST(EfacturaWriter, FirstFailingCheckStopsTheWriting) {
    EfacturaInput in = efacturaSample();
    EXPECT_FALSE(efacturaCheck(in, false));
    // Both the address and the payment code are missing, but only the address is reported, so the
    // order of the checks is part of what is tested.
    in.header.sediu = "  ";
    in.header.codIncasare.clear();
    EXPECT_EQ(*efacturaCheck(in, false), "Introduceti adresa clientului !!! Nu pot genera XML pentru e-factura");
    in = efacturaSample();
    in.company.codJudet.clear();
    // With true as second argument the message names the screen to open, in quotes; with false the
    // quotes must be gone.
    EXPECT_TRUE(efacturaCheck(in, true)->contains("\"Date entitate comerciala\""));
    EXPECT_FALSE(efacturaCheck(in, false)->contains('"'));
    in = efacturaSample();
    // One line without a unit code is enough to stop the document, here the last one.
    in.lines.back().codUmEfactura.clear();
    EXPECT_TRUE(efacturaCheck(in, false)->startsWith(" Sunt pozitii in factura"));
}

}  // namespace
