// The treasury summaries: the category report's year and filters and its
// summary that ignores the other filters, the per-partner totals by the kind of
// open item, and the deletion of an allocation with its archived copy.

#include "treasury/tests/cash_register_fixture.h"
#include "shell/core/write_pattern.h"
#include "treasury/treasury_summary.h"

using namespace treasury;

namespace {

// Seeds category splits in two different years and two open items with one allocation each, then
// compares whole columns of the opened queries with short strings. coloana() does the reading, so
// each assertion needs only a column name and the function that opens the query.
class TreasurySummaryDb : public test::CashRegisterFixture {
protected:
    void SetUp() override
    {
        CashRegisterFixture::SetUp();
        const auto split = [](int id, const char* data, int categorie, int partD, double suma) {
            // The placeholders are filled by number and not by place: %4, the debit partner,
            // stands before %3, the category, and %1 gives both the id and the document number.
            // split(3, ..., 2, 0, 30) becomes OP3 with category 2, partner 0 and 30 in both
            // amounts.
            return QStringLiteral("insert into TREZORERIEPOZ (ID, NRDOC, DATADOC, TIPOPERATIUNE, IDCONTDEBIT, IDCONTCREDIT, "
                                  "IDPARTD, IDPARTC, IDCATEGORIE, CURENT, CURENTVAL, EXPLICATII) values (%1, 'OP%1', '%2', "
                                  "'Plati', 40, 90, %4, 0, %3, %5, %5, 'x')")
                .arg(id).arg(QLatin1String(data)).arg(categorie).arg(partD).arg(suma);
        };
        runAll(t->db, {
            "insert into CATEGORIITREZ (ID, CODCATEG, DENCATEG, APLICABIL) values (1, 'CH', 'Chirii', 'Plati')",
            "insert into CATEGORIITREZ (ID, CODCATEG, DENCATEG, APLICABIL) values (2, 'SAL', 'Salarii', 'Plati')",
            split(1, "2024-11-05", 1, 1, 100), split(2, "2024-11-06", 1, 2, 50), split(3, "2024-11-07", 2, 0, 30),
            split(4, "2023-12-07", 2, 1, 7),
            // open items: a supplier's invoice and a client's, each settled once
            "insert into DOCUMENTE (IDDOC, NRDOC, DATA, TOTAL, FELDOCUMENT, IDPARTENER) values (11, 'F1', '2024-11-01', 500, 'De plata', 1)",
            "insert into DOCUMENTE (IDDOC, NRDOC, DATA, TOTAL, FELDOCUMENT, IDPARTENER) values (12, 'F2', '2024-11-02', 300, 'De incasat', 2)",
            "insert into PTREZORERIE (ID, IDDOC, NRDOC, IDDOCFACT, IDPARTENER, SUMA, DATA, TIPDOC, FELDOC, IDDOCTREZ) "
            "values (21, 7, 'OP7', 11, 1, 120, '2024-11-10', 'Ordin de plata emis', 'Plata', 7)",
            "insert into PTREZORERIE (ID, IDDOC, NRDOC, IDDOCFACT, IDPARTENER, SUMA, DATA, TIPDOC, FELDOC, IDDOCTREZ) "
            "values (22, 8, 'OP8', 12, 2, 80, '2024-11-11', 'Ordin de plata de incasat', 'Incasare', 8)",
        });
    }

    // Returns the values of one column, sorted and joined with commas, so the expected strings do
    // not depend on row order. A query without rows gives an empty string.
    template <typename F>
    std::string coloana(const char* camp, F deschide)
    {
        // Declared before the query, so the query is destroyed first and the read scope last.
        shell::ReadScope scope(*rTrans);
        platform::db::Query q(*rTrans);
        deschide(q);
        QStringList out;
        for (; !q.eof(); q.next())
            out << q[QLatin1String(camp)].asString();
        // Sorts as text, which is why "150.00" comes before "30.00" in the expected strings.
        out.sort();
        return out.join(u',').toStdString();
    }
};

TEST_F(TreasurySummaryDb, TheCategoryReportKeepsTheYearAndItsSummaryOnlyTheCategoryFilters)
{
    // the working year; the split with no debit partner (0, "-") is in the detail too since partner 0 exists
    EXPECT_EQ(coloana("NRDOC", [](auto& q) { DeschideCategoriiDetaliu(q, "Nr. document", "", false, 2024); }),
              "OP1,OP2,OP3");
    // With all years asked for, the year 2024 is ignored and the split of December 2023 appears.
    EXPECT_EQ(coloana("NRDOC", [](auto& q) { DeschideCategoriiDetaliu(q, "Nr. document", "", true, 2024); }), "OP1,OP2,OP3,OP4");
    // The filter is trimmed and lowercased to "al%". OP4 has the same partner but is left out by
    // its year.
    EXPECT_EQ(coloana("NRDOC", [](auto& q) { DeschideCategoriiDetaliu(q, "Partener debit", " AL", false, 2024); }),
              "OP1");
    // The partner filter has no effect on the summary: category CH keeps 100 + 50 = 150 and SAL
    // its 30.
    EXPECT_EQ(coloana("CURENT", [](auto& q) { DeschideCategoriiSumar(q, "Partener debit", "al", false, 2024); }),
              "150.00,30.00");
    // A category filter does apply. The two SAL rows stay apart because the summary groups by
    // month and year.
    EXPECT_EQ(coloana("CURENT", [](auto& q) { DeschideCategoriiSumar(q, "Cod categorie", "sa", true, 2024); }),
              "30.00,7.00");
}

TEST_F(TreasurySummaryDb, TotalsFollowTheOpenItemAndADeletedAllocationIsArchived)
{
    EXPECT_EQ(coloana("DENUMIRE", [](auto& q) { DeschideTotaluriParteneri(q, "De plata", {}); }), "Alfa SRL");
    // The allocation of 80 is dated 11 November, one day before the start of the period, so
    // nothing is left to total.
    EXPECT_EQ(coloana("PLATIT", [](auto& q) {
                  DeschideTotaluriParteneri(q, "De incasat", {QDate(2024, 11, 12), {}, {}, {}});
              }), "");
    EXPECT_EQ(coloana("FACTURA", [](auto& q) { DeschideAlocari(q, "Partener", "bet"); }), "F2");
    // An option that is not recognised falls back to the allocation's document number, so "op7"
    // finds the row settling F1.
    EXPECT_EQ(coloana("FACTURA", [](auto& q) { DeschideAlocari(q, "text liber", "op7"); }), "F1");

    // The deletion uses only the id 21; the other values serve the description checked at the end.
    const AlocareDeSters a{21, "OP7", "Ordin de plata emis", "Plata", "Alfa SRL", 120};
    shell::ScrieInBaza(*wTrans, mesaje, "Trezorerie", [&] { StergeAlocarea(*wTrans, a, "Ion Pop"); });
    EXPECT_EQ(count("select count(*) from PTREZORERIE where ID=21"), 0);
    // The archived row keeps the allocation's own values and adds the user who deleted it.
    EXPECT_EQ(scalar("select NRDOC||'/'||SUMA||'/'||IDDOCFACT||'/'||OPERATOR from PTREZORERIESTERSE where ID=21"),
              QStringLiteral("OP7/120.00/11/Ion Pop"));
    EXPECT_EQ(DescriereStergereAlocare(a), QStringLiteral("Ordin de plata emis / Plata Alfa SRL Suma 120.00"));
}

} // namespace
