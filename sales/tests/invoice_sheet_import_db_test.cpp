/*
 * Follows invoices from a spreadsheet into the database: a workbook is written to a temporary
 * folder, read back into rows, the rows are matched to known clients and invoices, and then saved.
 * The save depends on that matching, since it refuses rows without a client and, unless
 * reimporting is allowed, rows whose invoice exists. The tests cover the reading, the refusals and
 * the saved headers, lines and open items, the last of them including a second import of the same
 * number.
 */
#include "platform/files/sheet_export.h"
#include "platform/files/workbook.h"
#include "sales/invoice_sheet_import_read.h"
#include "sales/invoice_sheet_import_save.h"
#include "sales/tests/invoice_exchange_test_rows.h"
#include "sales/tests/invoice_fixture.h"

#include <QTemporaryDir>

namespace sales::test {
namespace {

using platform::files::CellKind;

// A workbook of invoice rows under two title rows and a caption row (data from row 4).
class Foaie : public platform::files::SheetSource {
public:
    // Takes the rows by value and moves them in, so the source owns its data while the export
    // runs.
    explicit Foaie(QList<QVariantList> r) : randuri(std::move(r)) {}
    QVector<platform::files::SheetColumn> columns() const override
    {
        QVector<platform::files::SheetColumn> c;
        // Thirteen columns, matching the thirteen values of rand() below. Only the second is a
        // date; the numbers are written as text so that the reader has to parse them.
        for (int i = 0; i < 13; ++i) c.push_back({QStringLiteral("C%1").arg(i), i == 1 ? CellKind::Date : CellKind::Text});
        return c;
    }
    qint64 rowCount() const override { return randuri.size(); }
    void row(qint64 i, platform::files::SheetRow& out) const override
    {
        out.cells = QVector<QVariant>(randuri[int(i)].begin(), randuri[int(i)].end());
    }
    QList<QVariantList> randuri;
};

// One sheet row in column order. Unit, price and account are fixed, so the price is 100 even where
// the value given is not quantity times price; the amounts expected further down depend on that.
QVariantList rand(const char* nr, QDate data, const char* client, const char* cod, const char* articol, const char* cant,
                  const char* valoare, const char* tva, const char* serie = "FX")
{
    return {QLatin1String(nr), data, QLatin1String(client), QLatin1String(cod), QLatin1String(articol), QStringLiteral("ora"),
            QLatin1String(cant), QStringLiteral("100"), QLatin1String(valoare), QLatin1String(tva), QStringLiteral("704"),
            QLatin1String(serie), QString()};
}

class InvoiceSheetImportDb : public InvoiceFixture {
protected:
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        // New clients get ids after 100, clear of the fixture's clients 1 and 2, whose fiscal
        // codes are set for the matching. Account 704 gets id 41. The EUR rate exists for 10
        // November only.
        admin::test::runAll(t->db, {
            QStringLiteral("set generator GIDPARTENER to 100"),
            QStringLiteral("update PARTENERI set CODFISC = '12345678' where IDPARTENER = 1"),
            QStringLiteral("update PARTENERI set CODFISC = '99887766' where IDPARTENER = 2"),
            QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, FELCONT, NRANALITIC, NIVEL) "
                           "values (41, '704', 'Venituri servicii', 7, 70, 0, 'F', 0, 1)"),
            QStringLiteral("insert into CONSTANTE (ID, DENUMIRE, VALOARE) values (900, 'Lista implicita TVA livrari', 'TVA19')"),
            QStringLiteral("insert into CURSVALNEW (SIMBOL, DATACURS, CURS) values ('EUR', '2024-11-10', 5)"),
        });
        // Drops messages from the set-up, so that a test can require an empty log.
        mesaje.log.clear();
    }

    // Writes the rows to a workbook, reads them from row primul on and marks the client and
    // invoice found for each. A primul past the last row gives an empty list.
    QList<RandFacturaFoaie> citeste(const QList<QVariantList>& randuri, int primul = 4)
    {
        const QString cale = dir.filePath(QStringLiteral("facturi.xlsx"));
        platform::files::ExportOptions o;
        o.titleRows = {QStringLiteral("Facturi de importat")};
        EXPECT_TRUE(platform::files::exportSheet(cale, Foaie(randuri), o));
        platform::files::Workbook carte(cale);
        QList<RandFacturaFoaie> out;
        citesteFoaie(carte.firstSheet(), {}, primul, out);
        platform::db::Transaction r(t->db);
        marcheazaRanduri(r, out);
        return out;
    }

    RezultatSalvareFoaie salveaza(const QList<RandFacturaFoaie>& randuri, bool reimporta = true)
    {
        // The same pair of read and write transactions as for other invoices. Month 11 of 2024 is
        // the current month that invoice dates are checked against, and 19 is the VAT rate put on
        // the header.
        platform::db::Transaction r(t->db), w(t->db);
        MediuSalvareFoaie m{t->db, r, w, mesaje, QStringLiteral("Ion Pop"), QStringLiteral("11"), QStringLiteral("2024"), 19,
                            reimporta, true};
        return salveazaFacturiFoaie(randuri, m);
    }

    QTemporaryDir dir;
    // Lies in the current month and on the one day that has a EUR rate.
    const QDate zi{2024, 11, 10};
};

TEST_F(InvoiceSheetImportDb, ReadingAndLooseMarking)
{
    const QList<RandFacturaFoaie> r = citeste({
        rand("F7", zi, "Alfa SRL", "ro12345678", "Consultanta", "1.5", "150", "28.5"),
        rand("F7", zi, "Alfa SRL", "000", "Suport", "1,5", "20", "3.8"),            // same name: the first one's result
        rand("F8", zi, "Beta", "1234", "Transport", "1.234,5", "10", "1.9"),       // contained in 12345678
        rand("F9", QDate(), "Gama", "", "Transport", "2", "10", "1.9"),            // no code: no client
        rand("F10", zi, "Delta", "ro 555", "Montaj", "x", "10", "1.9"),
    });
    ASSERT_EQ(r.size(), 5);
    // The "ro" prefix is removed in either case, but a space after it is kept, as the next check
    // shows.
    EXPECT_EQ(r[0].codFiscal, QStringLiteral("12345678"));
    EXPECT_EQ(r[4].codFiscal, QStringLiteral(" 555"));
    EXPECT_EQ(r[0].data, zi);
    EXPECT_FALSE(r[3].data.isValid());
    EXPECT_EQ(r[0].cant, 1.5);
    EXPECT_EQ(r[1].cant, 1.5);
    // "1.5" and "1,5" both read as 1.5. A text with both separators, or with letters, gives no
    // quantity rather than a guess.
    EXPECT_FALSE(r[2].cant);
    EXPECT_FALSE(r[4].cant);
    QStringList clienti;
    for (const RandFacturaFoaie& x : r) clienti << QString::number(x.idPart);
    // The second row has an unknown code but repeats the name of the first, so it gets client 1 as
    // well. The last two match nobody and stay 0.
    EXPECT_EQ(clienti, QStringList({"1", "1", "1", "0", "0"}));
    // Rows are numbered from 1 within the list, not by their row in the sheet; the messages about
    // a position rely on such numbers.
    EXPECT_EQ(r[0].nr, 1);
    EXPECT_EQ(r[4].nr, 5);
    // the first row is beyond the sheet: nothing read
    EXPECT_TRUE(citeste({rand("F7", zi, "Alfa SRL", "1", "A", "1", "1", "0")}, 9).isEmpty());
}

TEST_F(InvoiceSheetImportDb, ChecksStopBeforeAnyWrite)
{
    // A row that passes the checks; each case below spoils one field of it, so the message can
    // only come from that field.
    QList<RandFacturaFoaie> r = citeste({rand("F7", zi, "Alfa SRL", "12345678", "Consultanta", "1", "100", "19")});
    struct Caz { std::function<void(RandFacturaFoaie&)> schimba; bool reimporta; const char* titlu; const char* text; };
    // An existing invoice is refused only with reimporting off, which is why that case alone
    // passes false. A number made of a space counts as missing.
    const Caz cazuri[] = {
        {[](RandFacturaFoaie& x) { x.idPart = 0; }, true, "Korvane", "La pozitia 1 clientul nu este in baza de date. Nu pot salva facturile !!! "},
        {[](RandFacturaFoaie& x) { x.idDoc = 5; }, false, "Korvane", "La pozitia 1 factura exista in baza de date . Nu pot salva facturile !!! "},
        {[](RandFacturaFoaie& x) { x.data = {}; }, true, "Korvane", "La pozitia 1 data facturii nu este o data valida !!! "},
        {[](RandFacturaFoaie& x) { x.data = QDate(2024, 10, 31); }, true, "KORVANE",
         "La pozitia 1 factura nu este din luna curenta !!! Puteti importa doar facturile din luna curenta !!! "},
        {[](RandFacturaFoaie& x) { x.nrDoc = QStringLiteral(" "); }, true, "Korvane", "La pozitia 1 ati introdus nr. facturii !!! "},
        {[](RandFacturaFoaie& x) { x.serieDoc.clear(); }, true, "Korvane", "La pozitia 1 ati introdus seria facturii !!! "},
    };
    for (const Caz& c : cazuri) {
        // A fresh copy for each case, so that one change does not leak into the next.
        QList<RandFacturaFoaie> x = r;
        c.schimba(x[0]);
        EXPECT_EQ(salveaza(x, c.reimporta), RezultatSalvareFoaie::Oprita);
        // Title and text are joined so that both are compared at once.
        EXPECT_EQ(mesaje.log.back().titlu + u'|' + mesaje.log.back().text, QLatin1String(c.titlu) + u'|' + QLatin1String(c.text));
    }
    // After six refused saves there is still no invoice, not even a partial one.
    EXPECT_EQ(t->scalar(QStringLiteral("select count(*) from DOCIES")), QStringLiteral("0"));
}

TEST_F(InvoiceSheetImportDb, SavedInvoicesServiceLinesAndOpenItems)
{
    // The first and third rows belong to the same invoice F7, and their service names differ only
    // in case and a trailing space.
    QList<RandFacturaFoaie> r = citeste({
        rand("F7", zi, "Alfa SRL", "12345678", "Consultanta", "1.5", "150", "28.5"),
        rand("F8", QDate(2024, 11, 12), "Nou SRL", "4040", "Transport", "2", "10", "1.9"),
        rand("F7", zi, "Alfa SRL", "12345678", "consultanta ", "1", "100", "19"),
    });
    // the new client from the sheet, for every row with its fiscal code
    platform::db::Transaction w(t->db);
    // The last argument is the index of the row to take the client from, here 'Nou SRL'. The call
    // also writes the new id into the rows passed in, which the save needs.
    const int nou = adaugaClientFoaie(t->db, w, QStringLiteral("Ion Pop"), r, 1);
    EXPECT_EQ(r[1].idPart, nou);
    EXPECT_EQ(citesteRanduri(t->db, QStringLiteral("select DENUMIRE, CODFISC, TIPPARTINT, INCADRARE from PARTENERI where IDPARTENER = %1")
                                        .arg(nou)),
              QList<QStringList>({{"DENUMIRE=Nou SRL", "CODFISC=4040", "TIPPARTINT=2", "INCADRARE=Import"}}));

    ASSERT_EQ(salveaza(r), RezultatSalvareFoaie::Salvata);
    EXPECT_TRUE(mesaje.log.empty()) << mesaje.lastText().toStdString();
    // row 3 finds F7 (made by row 1) by number and adds its line; the totals become the lines' sums
    EXPECT_EQ(citesteRanduri(t->db, QStringLiteral(
                  "select a.NRDOC, a.SERIADOC, a.CURSVAL, a.VALFTVA, a.VALTVA, a.VALCTVA, a.VALINVALUTA, a.INCADRARE, a.COTATVA, "
                  "d.TOTAL, d.VALINVALUTA as DVALUTA, d.ISEXTERN from DOCIES a join DOCUMENTE d on d.IDDOCFACT = a.IDDOC order by a.NRDOC")),
              QList<QStringList>({{"NRDOC=F7", "SERIADOC=FX", "CURSVAL=5", "VALFTVA=250", "VALTVA=47.5", "VALCTVA=297.5",
                                   "VALINVALUTA=50", "INCADRARE=Import Excel", "COTATVA=19", "TOTAL=297.5", "DVALUTA=50", "ISEXTERN=F"},
                                  {"NRDOC=F8", "SERIADOC=FX", "CURSVAL=1", "VALFTVA=10", "VALTVA=1.9", "VALCTVA=11.9",
                                   "VALINVALUTA=11.9", "INCADRARE=Import Excel", "COTATVA=19", "TOTAL=11.9", "DVALUTA=11.9",
                                   "ISEXTERN=F"}}));
    // The currency price is the sheet price over the rate: 100 / 5 = 20 for F7. Rows are ordered
    // by id because both F7 lines have position 1. F8 shows 200 from 2 * 100, independent of the
    // value of 10 in the sheet.
    EXPECT_EQ(citesteRanduri(t->db, QStringLiteral(
                  "select s.NRDOC, s.POZITIA, s.DENUMIRE, s.PRETINVALUTA, s.VALINVALUTA, s.IDCONTCORESP, s.IDLISTA, s.COTATVA "
                  "from IESSERVICII s order by s.NRDOC, s.ID")),
              QList<QStringList>({{"NRDOC=F7", "POZITIA=1", "DENUMIRE=Consultanta", "PRETINVALUTA=20", "VALINVALUTA=30",
                                   "IDCONTCORESP=41", "IDLISTA=9001", "COTATVA=19"},
                                  {"NRDOC=F7", "POZITIA=1", "DENUMIRE=consultanta", "PRETINVALUTA=20", "VALINVALUTA=20",
                                   "IDCONTCORESP=41", "IDLISTA=9001", "COTATVA=19"},
                                  {"NRDOC=F8", "POZITIA=1", "DENUMIRE=Transport", "PRETINVALUTA=100", "VALINVALUTA=200",
                                   "IDCONTCORESP=41", "IDLISTA=9001", "COTATVA=19"}}));
    // one service definition per name in any case
    EXPECT_EQ(t->scalar(QStringLiteral("select count(*) from SERVICIIFACTURATE")), QStringLiteral("2"));

    // read again: F7 is marked existing; saved again with "Reimporta facturile" its lines are replaced,
    // its series and client taken from its first row
    QList<RandFacturaFoaie> doi = citeste({rand("f7", zi, "Beta SA", "99887766", "Consultanta", "1", "100", "19", "FZ")});
    // The marking ignores case, so "f7" is recognised as the existing F7.
    EXPECT_TRUE(doi[0].isFactura);
    ASSERT_EQ(salveaza(doi), RezultatSalvareFoaie::Salvata);
    // the save matches the number exactly: "f7" is a new invoice, F7 lost its lines to the reimport
    EXPECT_EQ(t->scalar(QStringLiteral("select list(NRDOC || '/' || VALFTVA, ' ') from (select NRDOC, VALFTVA from DOCIES order by NRDOC)")),
              QStringLiteral("F7/250.00 F8/10.00 f7/100.00"));
    EXPECT_EQ(t->scalar(QStringLiteral("select count(*) from IESSERVICII s join DOCIES a on a.IDDOC = s.IDDOC where a.NRDOC = 'F7'")),
              QStringLiteral("0"));
}

}  // namespace
}  // namespace sales::test
