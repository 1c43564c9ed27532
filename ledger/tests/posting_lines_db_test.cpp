// A found template applied to a document line: the accounts its patterns
// stand for, the amounts by formula, NEGATIV, the VAT data, the template
// without a note type, and the proposed rows grouped into the document's note.

#include "ledger/posting_lines.h"
#include "ledger/posting_note.h"
#include "ledger/tests/month_end_fixture.h"

using namespace ledger;
using namespace ledger::test;

namespace {

class PostingLinesDb : public MonthEndFixture {
protected:
    void SetUp() override
    {
        MonthEndFixture::SetUp();
        // template 1 (note type 9): supplier / stock with a distinct VAT line; template 2 without a note type
        runAll(t->db, {
            "update or insert into NOMNOTE (IDNOTA, NRNOTA, DENUMIRE) values (9, 9, 'Operatiuni diverse') matching (IDNOTA)",
            "insert into SABLOANE (IDSABLON, SURSA, DEST, TIPOP, IDNOTA) values (1, '401*', '628*', 'Servicii', 9)",
            "insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA, TAXDEBITCREDIT) "
            "values (1, 1, '628*', '401*', 'Valoare fara TVA', 9, 'Debit')",
            "insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA) values (1, 2, '4426', '401*', 'Valoare TVA', 9)",
            "insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA, NEGATIV) "
            "values (1, 3, '628*', '5311', 'Valoare fara TVA', 9, 'T')",
            "insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA, FARAJURNAL) "
            "values (1, 4, '40*', '473', 'Valoare TVA', 9, 1)",
            "insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA) values (1, 5, '628*', '401*', 'Valoare Adaos', 9)",
            "insert into SABLOANE (IDSABLON, SURSA, DEST, TIPOP, IDNOTA) values (2, '401*', '628*', 'Servicii', 0)",
            "insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA) values (2, 1, '628*', '401*', 'Valoare fara TVA', 0)",
        });
    }

    static LinieDocument linie(double faraTva, double tva)
    {
        LinieDocument l;
        l.sursa = QStringLiteral("401");
        l.dest = QStringLiteral("628");
        l.suma = [=](const QString& f) -> std::optional<double> {
            if (f == formula::FaraTva)
                return faraTva;
            if (f == formula::Tva)
                return tva;
            return std::nullopt;   // the document does not know the mark-up
        };
        l.tva = TvaLinie{4, QStringLiteral("Jurnal baza"), 5, QStringLiteral("Jurnal TVA"), QStringLiteral("300"),
                         QStringLiteral("S"), 19, tva};
        return l;
    }
};

TEST_F(PostingLinesDb, TiparelePrimescConturileLinieiSiSumeleFormulelor)
{
    platform::db::Transaction tr(t->db);
    AplicareSablon a(tr);
    const SablonGasit s{1, QStringLiteral("401*"), QStringLiteral("628*")};
    const QVector<RandPropus> r = a.EfectuareNotaContabilaPeLinie(s, linie(100, 19));
    // the mark-up the document does not know gives 0 and no row
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0].debit, QStringLiteral("628"));
    EXPECT_EQ(r[0].credit, QStringLiteral("401"));
    EXPECT_EQ(r[0].idContD, 40);
    EXPECT_EQ(r[0].idContC, 10);
    EXPECT_EQ(r[0].valoare, 100);
    EXPECT_EQ(r[0].idJurnal, 4);
    EXPECT_EQ(r[0].taxAmount, 19);    // "Debit" reporting carries the line's VAT
    EXPECT_EQ(r[0].nrNota, 9);
    EXPECT_EQ(r[1].debit, QStringLiteral("4426"));
    EXPECT_EQ(r[1].idJurnal, 5);
    EXPECT_EQ(r[1].taxAmount, 0);
    EXPECT_EQ(r[2].valoare, -100);    // NEGATIV
    // a pattern that is neither header text leaves the account empty; no journal when "Fara jurnal TVA"
    EXPECT_EQ(r[3].debit, QString());
    EXPECT_EQ(r[3].idContD, 0);
    EXPECT_EQ(r[3].idJurnal, 0);
    EXPECT_EQ(r[3].taxCode, QString());
}

TEST_F(PostingLinesDb, SablonulFaraTipDeNotaNuDaNimic)
{
    platform::db::Transaction tr(t->db);
    AplicareSablon a(tr);
    EXPECT_TRUE(a.EfectuareNotaContabilaPeLinie({2, QStringLiteral("401*"), QStringLiteral("628*")}, linie(100, 19)).isEmpty());
}

TEST_F(PostingLinesDb, RandurileDistincteNuSeContopesc)
{
    platform::db::Transaction tr(t->db);
    RandPropus r;
    r.debit = QStringLiteral("628");
    r.credit = QStringLiteral("401");
    r.idContD = 40;
    r.idContC = 10;
    r.idNota = 9;
    r.valoare = 30;
    RandPropus distinct = r;
    distinct.distinct = true;
    RandPropus zero = r;
    zero.debit = QStringLiteral("4426");
    zero.idContD = 50;
    RandPropus anulat = zero;
    anulat.valoare = -30;
    StergeNcTemp(tr, QStringLiteral("DOC"));
    ScrieNcTemp(tr, QStringLiteral("DOC"), {r, r, distinct, zero, anulat});
    AntetNotaDocument antet{{QStringLiteral("FCS"), QStringLiteral("Factura furnizor")}, {}};
    antet.antet.nrDoc = QStringLiteral("F-1");
    antet.antet.data = QDate(2024, 11, 12);
    antet.antet.idPartC = 3;
    const int id = ScrieNotaDocument(tr, QStringLiteral("112024"), QStringLiteral("DOC"), antet, Audit{QStringLiteral("Ion Pop")});
    tr.commit();
    ASSERT_NE(id, 0);
    EXPECT_EQ(liniile(QStringLiteral("FCS")), QStringLiteral("40/10:30.00 | 40/10:60.00"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNCONT112024 where IDJURNCONT=%1 and IDPARTC=3 and IDNOTA=9").arg(id)), 2);
}

} // namespace
