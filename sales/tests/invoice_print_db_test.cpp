// The printable lines, the print checks, the Romanian and bilingual layouts
// filled from the database and read back as text, and the batch of PDF files.
#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "sales/batch_pdf.h"
#include "sales/invoice_print_checks.h"
#include "sales/invoice_print_lines.h"
#include "sales/invoice_print_serials.h"
#include "sales/tests/invoice_print_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace sales;
using sales::test::texte;

namespace {

class InvoicePrintDb : public sales::test::InvoicePrintFixture {
protected:
    // The printable lines as "description|quantity|value" in the procedure's order.
    QStringList linii(const OptiuniTiparire& o, int idDoc = 501)
    {
        platform::db::Transaction tr(t->db);
        platform::db::Query q(tr);
        InterogarePozitiiFactura(q, idDoc, o);
        // Each entry has seven parts: printable name, English name, quantity, value without VAT,
        // item code, weight and remark. The tests cut out the first few with section() when the
        // rest does not matter.
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.field("DENTIPARIBIL").asString() + u'|' + q.field("DENENGLEZA").asString() + u'|' +
                       QString::number(q.field("CANTITATE").asDouble()) + u'|' + QString::number(q.field("VALFTVA").asDouble()) +
                       u'|' + q.field("IDPROD").asString() + u'|' + QString::number(q.field("GREUTATE").asDouble()) + u'|' +
                       q.field("OBS").asString();
        return out;
    }

    // Reads the header of invoice 501 and replaces some of its fields in memory, so a case can
    // pretend that the address is missing without touching the database. The result is the message
    // of the failed condition, or nothing when printing is allowed.
    std::optional<QString> verifica(const QVariantMap& schimbari, const ComutatoareTiparire& c)
    {
        platform::db::Transaction tr(t->db);
        QVariantMap antet = citesteAntetFactura(tr, 501);
        for (auto it = schimbari.begin(); it != schimbari.end(); ++it) antet[it.key()] = it.value();
        return VerificaConditiiFactura(tr, antet, c);
    }
};

}  // namespace

// Invoice 501 has the same item in two lots, 2 units for 40 and 3 units for 60, plus one service.
// Without options the lots merge into 5 units for 100.
TEST_F(InvoicePrintDb, GoodsLinesMergeUnlessDetailedOrByLot) {
    OptiuniTiparire o;
    EXPECT_EQ(linii(o), QStringList({"Marfa unu|Goods one|5|100|MARFA1|0|", "Transport|Transport|1|120| |0|Transport"}));
    o.lotProduse = true;
    EXPECT_EQ(linii(o).mid(0, 2), QStringList({"Marfa unu /Lot L1|Goods one /Lot L1|2|40|MARFA1|0|",
                                               "Marfa unu /Lot L2|Goods one /Lot L2|3|60|MARFA1|0|"}));
    o = {};
    o.detaliata = o.codArticol = true;
    // Detailed printing keeps the two goods lines apart, which makes three with the service.
    EXPECT_EQ(linii(o).size(), 3);
    EXPECT_TRUE(linii(o)[0].startsWith("MARFA1 Marfa unu|MARFA1 Goods one|"));
    // The options are reset before each combination, because leftovers from the previous one would
    // change the descriptions.
    o = {};
    o.denArtRomEngleza = true;
    EXPECT_EQ(linii(o)[0].section(u'|', 0, 1), "Goods one / Marfa unu|Goods one / Marfa unu");
    // lines without remarks print an empty description
    o = {};
    o.obsCaArticol = true;
    EXPECT_EQ(linii(o)[0].section(u'|', 0, 2), "||5");
    // the client's own code of the item
    t->exec("insert into CODURIEXTERNEC (ID, IDPROD, IDPARTENER, CODEXTERN) values (1, 'MARFA1', 1, 'X-9')");
    o = {};
    o.codExternClient = o.denArtRomInvoice = true;
    // The client's own code is added after the name, in both languages.
    EXPECT_EQ(linii(o)[0].section(u'|', 0, 1), "Marfa unu / X-9|Marfa unu / X-9");
}

TEST_F(InvoicePrintDb, ChecksStopAtTheFirstFailedCondition) {
    // The two switches are told apart by position: the first turns on the completeness conditions,
    // the second the approval of service lines.
    const ComutatoareTiparire nimic, conditie{true, false}, restrictie{false, true};
    t->exec("insert into CONTRACTEVANZARI (ID, APROBAREFACTURA) values (4, 1)");
    const QString aprobare = QStringLiteral("Solicitati aprobare pentru tiparirea facturii !!!! Nu pot tipari factura !!!");
    struct Caz {
        const char* nume;
        QVariantMap antet;
        ComutatoareTiparire c;
        QString mesaj;
    };
    // Each case changes only the header fields it names. A bank account of one space counts as
    // missing. TIPARESTEFACTURA lifts the conditions and the service restriction, but not the
    // approval asked for by a contract: that needs APROBARE, and it applies even with both
    // switches off. A contract id without a row, such as 99, imposes nothing.
    const Caz cazuri[] = {
        {"switches off, no contract", {{"CONTUL", ""}, {"SEDIU", ""}}, nimic, {}},
        {"no bank account", {{"CONTUL", " "}}, conditie, "Contul bancar la client nu este introdus !!! Nu pot tipari factura !!!"},
        {"no address", {{"SEDIU", ""}}, conditie, "Adresa  la client nu este introdusa !!! Nu pot tipari factura !!!"},
        {"goods lines not closed on orders", {}, conditie,
         "Exista pozitii facturate care nu se regasesc in pozitii inchise pe comenzi de la clienti !!! Nu pot tipari factura !!!"},
        {"without restrictions", {{"TIPARESTEFACTURA", 1}}, conditie, {}},
        {"service lines need approval", {}, restrictie, aprobare},
        {"service restriction lifted", {{"TIPARESTEFACTURA", 1}}, restrictie, {}},
        {"contract requires approval", {{"IDCONTRACT", 4}, {"TIPARESTEFACTURA", 1}}, nimic, aprobare},
        {"contract approved", {{"IDCONTRACT", 4}, {"APROBARE", 1}}, nimic, {}},
        {"contract gone", {{"IDCONTRACT", 99}}, nimic, {}},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        // No message and an expected empty text are made equal here, so the table needs no
        // separate flag for success.
        EXPECT_EQ(verifica(c.antet, c.c).value_or(QString()), c.mesaj);
    }
    // every goods line closed; the service line on order line 0 passes once validated
    t->exec("insert into REZOLVCOM (ID, IDDOC, IDOUTART) values (1, 501, 601)");
    // Both goods lines, 601 and 602, need an order row before the check moves on to the service
    // line and its own message.
    t->exec("insert into REZOLVCOM (ID, IDDOC, IDOUTART) values (2, 501, 602)");
    EXPECT_EQ(verifica({}, conditie).value_or(QString()),
              "Exista pozitii de prestari servicii care nu sunt inchise cu comenzi clienti !!!! Nu pot tipari factura !!!");
    t->exec("update IESSERVICII set VALIDAT = 'T' where ID = 701");
    EXPECT_FALSE(verifica({}, conditie));
}

// Components of the layouts are found by name and their text is read from the generated pages, so
// renaming one in a layout breaks these checks.
TEST_F(InvoicePrintDb, RomanianLayoutPrintsTheInvoiceAndItsTotals) {
    platform::db::Transaction tr(t->db);
    OptiuniTiparire o;
    MediuTiparire m = mediu(tr, o);
    auto f = pregatesteFactura(m, 501, 0);
    ASSERT_TRUE(f);
    platform::report::Document doc = f->raport->generate();
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(texte(doc, "DataText3"), QStringList{"Seria FV Nr. 101"});
    EXPECT_EQ(texte(doc, "DataText2"), QStringList{"Data: 15.11.2024"});
    EXPECT_EQ(texte(doc, "CalcText4"), QStringList({"1", "2"}));
    EXPECT_EQ(texte(doc, "DataMemo2"), QStringList({"Marfa unu", "Transport"}));
    // At 19% VAT the lines are 100 + 19 = 119 and 120 + 22.80 = 142.80, which add up to 261.80.
    EXPECT_EQ(texte(doc, "CalcText3"), QStringList({"119,00", "142,80"}));
    EXPECT_EQ(texte(doc, "CalcText1"), QStringList{"261,80"});
    // The total quantity is printed only on request. Once it is switched on below, it is 5 + 1 =
    // 6.
    EXPECT_TRUE(texte(doc, "CalcText9").isEmpty());
    EXPECT_TRUE(texte(doc, "DataMemo1")[0].startsWith("Adresa Str. Lunga 1\n"));
    bool umplut = false;
    // Looks through the drawing operations of the first page for at least one area filled with the
    // light grey; where it lies is not checked.
    for (const auto& op : doc.pages[0].ops) umplut |= op.kind == platform::report::DrawOp::Fill && op.color == QColor(0xea, 0xea, 0xea);
    EXPECT_TRUE(umplut);
    EXPECT_EQ(f->numeFisier, "Factura101.pdf");

    o.totalCantitate = true;
    MediuTiparire cuTotal = mediu(tr, o);
    EXPECT_EQ(texte(pregatesteFactura(cuTotal, 501, 0)->raport->generate(), "CalcText9"), QStringList{"6,00"});
    // every layout holds the components its print adjusts
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // Invoice 502 has a single line, so each of the nine layouts must print the line number 1
        // and nothing more.
        auto v = pregatesteFactura(cuTotal, 502, i);
        EXPECT_EQ(texte(v->raport->generate(), "CalcText4"), QStringList{"1"});
    }
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        // The bilingual model is chosen by its number as text, and the six models share the same
        // title and file name.
        m.optiuni.modelInvoice = QString::number(i);
        auto v = pregatesteInvoice(m, 502);
        EXPECT_EQ(texte(v->raport->generate(), "Text2"), QStringList{"Invoice/Factura"});
        EXPECT_EQ(v->numeFisier, "Invoice102.pdf");
    }
}

TEST_F(InvoicePrintDb, PdfFileReadsBackAsTheInvoice) {
    QTemporaryDir dir;
    platform::db::Transaction tr(t->db);
    MediuTiparire m = mediu(tr);
    auto f = pregatesteFactura(m, 501, 4);
    const QString cale = dir.filePath(f->numeFisier);
    // A file with other content already stands at the target path, so the test also shows that
    // writing the PDF replaces it.
    QFile vechi(cale);
    ASSERT_TRUE(vechi.open(QIODevice::WriteOnly));
    vechi.write("vechi");
    vechi.close();
    QString eroare;
    ASSERT_TRUE(scriePdf(*f, cale, &eroare)) << eroare.toStdString();
    QProcess p;
    // The external pdftotext program must be installed. The final "-" sends the text to standard
    // output, and if the program cannot start, the wait below returns false and ends the test.
    p.start("pdftotext", {"-layout", cale, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* s : {"FACTURA", "Seria FV Nr. 101", "Marfa unu", "Transport", "261,80", "Cota TVA 19%", "CHITANTA"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s;
}

// Files go to a directory and attachments to a second database, so both are checked after each
// batch, together with the count and the error text.
TEST_F(InvoicePrintDb, BatchWritesAFileAndAnAttachmentPerInvoice) {
    platform::testing::TestDb doc(QStringLiteral("documents"));
    // a second attachment of invoice 102 fails
    doc.exec("create trigger FISFACTURI_TEST for FISFACTURI before insert as begin if (new.IDDOC = 502 and exists "
             "(select 1 from FISFACTURI where IDDOC = 502)) then new.IDDOC = 1 / 0; end");
    QTemporaryDir dir;
    platform::db::Transaction tr(t->db);
    MediuTiparire m = mediu(tr);
    // Invoice 501 is listed twice. It counts as two files and gets two attachments, but both
    // writes go to the same name, so only two files exist afterwards.
    RezultatLotPdf r = genereazaPdfLot(m, doc.db, {501, 502, 501}, 0, dir.path());
    EXPECT_EQ(r.eroare, "");
    EXPECT_EQ(r.fisiere, 3);
    EXPECT_TRUE(QFile::exists(dir.filePath("101_FV.pdf")));
    // The name is made of number and series joined by an underscore; invoice 502 has no series,
    // which leaves the underscore at the end.
    EXPECT_TRUE(QFile::exists(dir.filePath("102_.pdf")));
    {
        platform::db::Transaction d(doc.db);
        platform::db::Query q(d);
        // Sorting by ID returns the attachments in the order they were added, which follows the
        // list of invoices.
        q.setSql("select IDDOC, NUMEFISIER, EXTENSIE, OBS, OPERATOR, octet_length(DOCUMENT) L from FISFACTURI order by ID");
        QStringList randuri;
        for (q.open(); !q.eof(); q.next()) {
            randuri << q.field("IDDOC").asString() + ' ' + q.field("NUMEFISIER").asString() + ' ' + q.field("EXTENSIE").asString() +
                           ' ' + q.field("OBS").asString() + ' ' + q.field("OPERATOR").asString();
            // A size limit is enough to show that the PDF itself was stored and not an empty
            // field.
            EXPECT_GT(q.field("L").asInt(), 1000);
        }
        EXPECT_EQ(randuri, QStringList({"501 101_FV.pdf .pdf Factura Ion Pop", "502 102_.pdf .pdf Factura Ion Pop",
                                        "501 101_FV.pdf .pdf Factura Ion Pop"}));
    }
    // export invoices are left alone; a failed attachment stops the batch after its file
    t->exec("update DOCIES set EXPORT = 'T' where IDDOC = 502");
    EXPECT_EQ(genereazaPdfLot(m, doc.db, {502}, 0, dir.path()).fisiere, 0);
    t->exec("update DOCIES set EXPORT = null where IDDOC = 502");
    // Files of the first batch are removed so that the checks below see only what this run writes.
    QFile::remove(dir.filePath("101_FV.pdf"));
    QFile::remove(dir.filePath("102_.pdf"));
    // Invoice 502 already has an attachment from the first batch, so the trigger now divides by
    // zero. Its file is on disk by then but is not counted, and 501 after it is never reached.
    r = genereazaPdfLot(m, doc.db, {502, 501}, 0, dir.path());
    EXPECT_EQ(r.fisiere, 0);
    EXPECT_TRUE(r.eroare.contains("zero")) << r.eroare.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("102_.pdf")));
    EXPECT_FALSE(QFile::exists(dir.filePath("101_FV.pdf")));
}

TEST_F(InvoicePrintDb, SerialAnnexGroupsTheInvoicesSerialsByItem) {
    t->exec("insert into PRODUSE (IDPROD, DENUMIRE, DENTIPARIBIL, IDUM) values ('MARFA2', 'Marfa doi', 'Marfa doi', 901)");
    platform::db::Transaction tr(t->db);
    // An invoice without serial numbers gets no annex at all, not an empty one.
    EXPECT_FALSE(pregatesteAnexaSerii(tr, 502, ctx.DataFirma, {}));
    // Ends the transaction that has already read the empty table, before the serials are added; tr
    // is then used again for the second call.
    tr.commit();
    // Serials S1, S2 and S4 belong to the first item and S3 to the second. S5 goes to invoice 502
    // and must not appear in the annex of 501.
    for (int i = 1; i <= 5; ++i)
        t->exec(QStringLiteral("insert into SERIIUNICE (ID, IDPROD, SERIA, IDDOCFACT) values (%1, '%2', 'S%1', %3)")
                    .arg(i).arg(i == 3 ? "MARFA2" : "MARFA1").arg(i == 5 ? 502 : 501));
    // With an empty series the fixed text around it stays, which explains the two spaces after
    // "seria" in the expected title.
    t->exec("update DOCIES set SERIADOC = '' where IDDOC = 501");
    // The spaces around the tax code must be gone in the printed label.
    ctx.DataFirma.codfiscal = QStringLiteral(" 18547290 ");
    auto a = pregatesteAnexaSerii(tr, 501, ctx.DataFirma, {});
    ASSERT_TRUE(a);
    const platform::report::Document doc = a->raport->generate();
    EXPECT_EQ(texte(doc, "ppLabel20"), QStringList{"Anexa la factura nr. 101 seria  din data 15.11.2024"});
    EXPECT_EQ(texte(doc, "ppLabel12"), QStringList{"CF 18547290"});
    EXPECT_EQ(texte(doc, "ppDBText94"), QStringList({"Marfa unu", "Marfa doi"}));
    // S4 comes before S3 because the serials are listed by item, and the counts of 3 and 1 below
    // follow the same groups.
    EXPECT_EQ(texte(doc, "ppDBText93"), QStringList({"S1", "S2", "S4", "S3"}));
    EXPECT_EQ(texte(doc, "ppDBCalc5"), QStringList({"3", "1"}));
    EXPECT_TRUE(texte(doc, "ppLabel103")[0].endsWith("de la firma Firma Mea SRL,conform facturii nr. 101 seria "));
}
