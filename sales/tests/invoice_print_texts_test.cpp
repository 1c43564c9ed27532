// The texts the invoice layouts print, from an invoice header and its extras.
#include "sales/bilingual_print_texts.h"
#include "sales/invoice_print_lines.h"
#include "sales/invoice_print_texts.h"

#include <gtest/gtest.h>

using namespace sales;

namespace {

// Base header that the tests copy and then change. Some values are chosen for their effect: SEDIU
// is padded to show the trimming, a rate of 1 prints no rate line, and both loading indexes are 0
// so their lines stay out.
DateFactura factura() {
    DateFactura d;
    d.antet = {{"IDDOC", 5},           {"NRDOC", "101"},          {"SERIADOC", "FV"},
               {"DATADOC", QDate(2024, 11, 15)}, {"DATA", QDate(2024, 11, 15)}, {"CUMPARATOR", "Alfa SRL"},
               {"DENUMIRE", "Alfa SRL"}, {"SEDIU", " Str. Lunga 1 "}, {"JUDETUL", "Cluj"},
               {"ATRIBUT", "RO"},        {"CODFISC", "123456"},     {"REGISTRUCOMERTULUI", "J12/1/2000"},
               {"CONTUL", "RO49AAAA"},   {"BANCA", "Banca X"},     {"MONEDA", "RON"},
               {"CURSVAL", 1.0},         {"COTATVA", 19.0},         {"VALFTVA", 100.0},
               {"VALTVA", 19.0},         {"VALCTVA", 119.0},        {"VALINVALUTA", 0.0},
               {"VALTVAVALUTA", 0.0},    {"OPERATOR", "Ion Pop"},   {"INDEXINCARCARE", 0},
               {"INDEXDESCARCARE", 0},   {"NUMEDELGAT", "Vasile"}};
    d.antetGeneral = QStringLiteral("Firma Mea SRL");
    d.antetInvoice = QStringLiteral("My Company Ltd");
    return d;
}

// Passed in place of the clock, so the parameters come out the same on each run.
const QTime kOra(10, 5, 7);

// Takes the variant number counted from 1, while variantaFactura counts from 0: ro(9, d) asks for
// index 8.
QHash<QString, QString> ro(int varianta, const DateFactura& d, const OptiuniTiparire& o = {}) {
    shell::DateFirma f;
    f.denumire = QStringLiteral("Firma Mea SRL");
    f.capitals = 200;
    return parametriFactura(variantaFactura(varianta - 1), d, o, f, kOra);
}

// The layout goes in as text, the form variantaInvoice takes. The user name is padded on purpose;
// the bilingual test expects it trimmed to "Ana Pop".
TexteInvoice en(int layout, const DateFactura& d, const OptiuniTiparire& o = {}, std::optional<double> cant = {}) {
    shell::DateFirma f;
    f.adresa = QStringLiteral("Str. Scurta 2");
    return texteInvoice(variantaInvoice(QString::number(layout)), d, o, f, QStringLiteral(" Ana Pop "), cant);
}

}  // namespace

TEST(InvoicePrintTexts, VariantsPickTheirReportsAndNoChoiceGivesTheFirst) {
    // Both -1, a combo box with nothing chosen, and 0 must give the first report. The indexes here
    // are one less than the variant numbers used with ro below: index 3 is variant 4, the one with
    // a receipt.
    EXPECT_EQ(variantaFactura(-1).raport, "rFactFirst");
    EXPECT_EQ(variantaFactura(0).raport, "rFactFirst");
    EXPECT_EQ(variantaFactura(8).raport, "rFacturaChitFA");
    EXPECT_TRUE(variantaFactura(3).chitanta);
    EXPECT_FALSE(variantaFactura(6).siglaSus);
    // An empty choice is a case of its own and does not fall back to the report of layout 3.
    EXPECT_EQ(variantaInvoice("").raport, "rinvoice2");
    EXPECT_EQ(variantaInvoice("3").raport, "rInvoice");
    EXPECT_EQ(variantaInvoice("6").raport, "rinvoice5");
}

TEST(InvoicePrintTexts, NumberClientAndSupplierBlocks) {
    DateFactura d = factura();
    auto p = ro(1, d);
    EXPECT_EQ(p["nr_fact"], "Seria FV Nr. 101");
    EXPECT_EQ(p["data_fact"], "15.11.2024");
    EXPECT_EQ(p["furn_conturi"], "Firma Mea SRL\rCapital Social: 200 RON\rMoneda RON\rCota TVA 19%\r");
    // The fiscal code is ATRIBUT and CODFISC joined, "RO" + "123456". The lines end in a bare
    // carriage return, and the leading spaces of the last three belong to the expected text.
    EXPECT_EQ(p["dateClient"], "Adresa Str. Lunga 1 Judetul Cluj\rCUI/CNP RO123456 Nr. Reg.Com. J12/1/2000\r"
                               " Cont bancar RO49AAAA\r Banca Banca X\r Delegat Vasile\r");
    d.antet["SERIADOC"] = QString();
    EXPECT_EQ(ro(1, d)["nr_fact"], " Nr. 101");
    // the client's own bank account from its card, only in variants 3 to 6 and 9
    d.arePartener = true;
    // These differ from the header's RO49AAAA and Banca X, so the check proves that the supplier
    // block takes the card's account.
    d.contBancarPartener = QStringLiteral("RO11BBBB");
    d.bancaPartener = QStringLiteral("Banca Y");
    EXPECT_FALSE(ro(1, d)["furn_conturi"].contains("IBAN"));
    // Variant 3 also prints the capital without "RON" and leaves out the VAT rate line, unlike
    // variant 1 above.
    EXPECT_EQ(ro(3, d)["furn_conturi"], "Firma Mea SRL\rIBAN: RO11BBBB\rBANCA: Banca Y\rCapital Social: 200\rMoneda RON\r");
}

TEST(InvoicePrintTexts, VatLinesByVariant) {
    DateFactura d = factura();
    d.tvaLaIncasare = true;
    d.taxareInversa = true;
    // Expected result for one variant: the rate inside the supplier block, the two VAT notices in
    // that block, and the rate as a parameter of its own. In the table the rate is in the block or
    // separate, never both, and variants 2, 3 and 4 have neither.
    struct Caz {
        int varianta;
        bool cotaInBloc, liniiTva, cotaSeparata;
    };
    for (const Caz& c : {Caz{1, true, true, false}, Caz{2, false, false, false}, Caz{3, false, false, false},
                         Caz{4, false, false, false}, Caz{5, false, true, true}, Caz{6, false, true, true},
                         Caz{7, true, true, false}, Caz{8, true, true, false}, Caz{9, false, true, true}}) {
        SCOPED_TRACE(c.varianta);
        // Being const, the hash returns an empty string for a missing key and does not insert it,
        // so reading a key cannot disturb the contains checks.
        const auto p = ro(c.varianta, d);
        EXPECT_EQ(p["furn_conturi"].contains("Cota TVA 19%"), c.cotaInBloc);
        EXPECT_EQ(p["furn_conturi"].contains("TVA LA INCASARE\rTAXARE INVERSA\r"), c.liniiTva);
        // A missing key and an empty value both pass here, because Qt treats a null and an empty
        // string as equal.
        EXPECT_EQ(p.value("cotatva"), c.cotaSeparata ? "Cota TVA 19%" : QString());
        EXPECT_EQ(p.contains("furnizor"), c.varianta >= 8);
        // The amount in words goes with the variants that carry a cash receipt: 4, 5 and 9.
        EXPECT_EQ(p.contains("sumalitere"), c.varianta == 4 || c.varianta == 5 || c.varianta == 9);
        EXPECT_EQ(p["dateexpeditie"].endsWith("..\r"), c.varianta != 7);
    }
}

TEST(InvoicePrintTexts, DocumentDataBlock) {
    DateFactura d = factura();
    OptiuniTiparire o;
    // Both options are on from the start, yet the first check prints neither line: the rate is 1
    // and the header has no due date.
    o.cursValutar = o.dataScadentei = true;
    EXPECT_EQ(ro(1, d, o)["datefact"], "Intocmit de Ion Pop\r");   // a lei rate of 1 prints no rate line
    d.antet["CURSVAL"] = 4.9765;
    d.antet["MONEDA"] = QStringLiteral("EUR");
    d.antet["SCADENTA"] = QDate(2024, 12, 15);
    d.antet["DATACOM"] = QDate(2024, 11, 1);
    d.antet["NRCOMANDA"] = QStringLiteral(" C7 ");
    d.antet["NRCUTII"] = QStringLiteral("3");
    // Only one of the two indexes is set here, so the block below must still show no index line.
    // Both appear once INDEXDESCARCARE is set as well.
    d.antet["INDEXINCARCARE"] = 11;
    // The middle delivery note has a blank number and must be skipped, so the list goes from 12
    // straight to 13.
    d.avize = {{"12", QDate(2024, 11, 2)}, {" ", QDate(2024, 11, 3)}, {"13", QDate(2024, 11, 4)}};
    // The rate keeps its four decimals with a decimal comma, and the lei value is VALFTVA, 100.
    // The order number is trimmed from " C7 " and joined to its date.
    EXPECT_EQ(ro(1, d, o)["datefact"], "Factura scadenta la data 15.12.2024\r1 EUR= 4,9765 VAL RON= 100\r"
                                       "Comanda cu nr: C7/01.11.2024\r"
                                       "Aviz de insotire a marfii: 12/02.11.2024;13/04.11.2024;\r"
                                       "Nr. cutii/pachete: 3\rIntocmit de Ion Pop\r");
    d.antet["INDEXDESCARCARE"] = 12;
    EXPECT_TRUE(ro(1, d, o)["datefact"].endsWith(
        "Index de incarcare: 11\rIndex de descarcare: 12\r"));
}

TEST(InvoicePrintTexts, CashReceiptOrEmptyFields) {
    DateFactura d = factura();
    auto p = ro(4, d);
    // Variant 4 has a receipt part, but without a receipt its fields stay empty.
    EXPECT_EQ(p["suma"], "");
    d.chitanta = QVariantMap{{"SERIA", "CH"}, {"NRDOC", "7"}, {"DATA", QDate(2024, 11, 15)}, {"DENUMIRE", "Alfa SRL"},
                             {"VALOARE", 1234.5}, {"EXPLICATII", "Factura 101"}};
    p = ro(9, d);
    EXPECT_EQ(p["seria"], "CH");
    EXPECT_EQ(p["suma"], "1.234,50");
    // 1234.5 is spelled as 1234 lei and 50 bani, in one run of letters without spaces.
    EXPECT_EQ(p["sumalitere"], "unamiedouasutetreizecisipatruleisicincizecibani");
    EXPECT_EQ(p["facturi"], "Factura 101");
}

TEST(InvoicePrintTexts, BilingualParameters) {
    DateFactura d = factura();
    d.antet["SERIADOC"] = QString();
    d.antet["SWIFT"] = QStringLiteral("BTRLRO22");
    auto t = en(1, d);
    EXPECT_EQ(t.parametri["nr_fact"], " No 101");
    EXPECT_EQ(t.parametri["client_cui"], "RO123456");
    EXPECT_EQ(t.parametri["contbancar"], "RO49AAAA Swift BTRLRO22");
    EXPECT_EQ(t.parametri["tara"], "Cluj");
    // Layout 1 leaves a zero currency VAT blank, while layout 2 in EUR prints it as "0,00" further
    // down.
    EXPECT_EQ(t.parametri["valtva"], "");   // no currency VAT
    EXPECT_TRUE(t.parametri["vat"].startsWith("VAT rate - except"));
    EXPECT_EQ(t.texte["Memo6"], "Unit price RON\nPret unitar RON");
    // layout 2 in lei: the lei columns and totals
    t = en(2, d);
    EXPECT_EQ(t.campuri["CalcText3"], "VALFTVA");
    // In lei the totals come from the lei columns, VALCTVA 119, and not from the currency ones,
    // which are 0 in this header.
    EXPECT_EQ(t.parametri["valcutva"], "119,00");
    EXPECT_EQ(t.parametri["vat"], "VAT/TVA");
    // in EUR without VAT: the exemption and a money zero
    d.antet["MONEDA"] = QStringLiteral("EUR");
    d.antet["VALINVALUTA"] = 20.1;
    t = en(2, d);
    EXPECT_EQ(t.campuri["CalcText3"], "VALINVALUTA");
    EXPECT_EQ(t.parametri["valtva"], "0,00");
    EXPECT_TRUE(t.parametri["vat"].startsWith("VAT rate - except"));
    t = en(4, d);
    // Layout 4 prints the currency total and the lei total side by side, each with its currency
    // after the amount.
    EXPECT_EQ(t.parametri["valftva"], "20,10 EUR");
    EXPECT_EQ(t.parametri["valcutva1"], "119,00 RON");
    EXPECT_EQ(en(3, d).parametri["nume"], "Ana Pop");
}

TEST(InvoicePrintTexts, BilingualDetailsByLayout) {
    DateFactura d = factura();
    d.antet["SCADENTA"] = QDate(2024, 12, 15);
    d.antet["NRCUTII"] = QStringLiteral("4");
    OptiuniTiparire o;
    // The quantity line needs this option; the quantity itself, 8, is handed in by the caller and
    // not taken from the header.
    o.totalCantitate = true;
    const QString l1 = en(1, d, o, 8.0).parametri["datefact"];
    EXPECT_EQ(l1, "No of packages/Nr. cutii/pachete: 4\rTotal QTY. / Cantitate 8\r");
    const QString l2 = en(2, d, o, 8.0).parametri["datefact"];
    // From 15.11.2024 to 15.12.2024 there are 30 days. Layout 1 above has the same due date and
    // prints no payment term.
    EXPECT_EQ(l2, "Payment term / Termen de plata: 30 days / zile \rNo of packages / Nr. cutii/pachete: 4\r"
                  "Total QTY. / Cantitate 8\r");
    // Zero goods must print as "0,00" and not as a blank, next to services of 1500 with a
    // thousands point.
    d.valutaMarfuri = 0;
    d.valutaServicii = 1500;
    EXPECT_EQ(en(6, d).parametri["produseliiv"], "0,00");
    EXPECT_EQ(en(6, d).parametri["avansandserv"], "1.500,00");
    o.invoiceProforma = o.denArtRomInvoice = true;
    EXPECT_EQ(en(5, d, o).texte["Text2"], "Pro forma invoice");
    EXPECT_EQ(en(5, d, o).campuri["DataMemo2"], "DENTIPARIBIL");
    // With the same options layout 3 must leave DataMemo2 out of its field changes, whereas layout
    // 5 points it at the Romanian name.
    EXPECT_FALSE(en(3, d, o).campuri.contains("DataMemo2"));
}

TEST(InvoicePrintTexts, DescriptionExpressionsFollowTheOptions) {
    OptiuniTiparire o;
    // These are SQL expressions put into the line query, so they are compared letter by letter,
    // aliases a and b included.
    EXPECT_EQ(descrieriPozitie(o).romana, "coalesce(b.dentiparibil,b.denumire)");
    o.codArticol = o.comandaClient = true;
    const DescrieriPozitie d = descrieriPozitie(o);
    // The code goes in front and the client's order after the name. The coalesce around atribut2
    // matters, because joining a null in SQL would make the whole description null.
    EXPECT_EQ(d.romana, "b.idprod||' '||coalesce(b.dentiparibil,b.denumire)||' /Comanda '||coalesce(a.atribut2,'')");
    EXPECT_EQ(d.engleza,
              "b.idprod||' '||coalesce(b.DENUMIREENGLEZA,b.dentiparibil,b.denumire)||' /From order '||coalesce(a.atribut2,'')");
    // The line's remark replaces the whole description, even with the code and order options still
    // on.
    o.obsCaArticol = true;
    EXPECT_EQ(descrieriPozitie(o).romana, "a.obs");
}
