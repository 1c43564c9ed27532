// The lines the consumption, delivery, transfer, reservation and dismantling
// modes hand to their receiving document (registered here by the test), with their work rows.

#include "stock/chosen_lots.h"
#include "stock/tests/stock_fixture.h"

namespace stock::test {

// Calls writeChosenLots directly, without windows. The registered mode keeps the header and every
// line it is handed, so that a test can check the line's fields beside the work rows in IESTMP.
class IssueLinesDb : public StockFixture {
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        // The account number is stored with a trailing blank on purpose: the lines are expected to
        // carry it as "371".
        exec(QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL, FELCONT) "
                            "values (51, '371 ', 'Marfuri', 3, 37, 0, 0, 0, 'F')"));
        exec(QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL, FELCONT) "
                            "values (52, '602', 'Consum', 6, 60, 0, 0, 0, 'F')"));
        // Only SURUB gets a consumption account, so the same run shows a line with the account and
        // one without.
        exec(QStringLiteral("insert into CONTARIPRODUSE (ID, IDPROD, IDGESTIUNE, CONTCONSUM) values (1, 'SURUB', 1, 52)"));
        exec(QStringLiteral("update PRODUSE set GRUPA = 'Feronerie', GRUPAMATPRIME = 'Metal'"));
        exec(QStringLiteral("update PARTENERI set DENUMIRE = 'Furnizor SRL' where IDPARTENER = 1"));
        lot(1, QStringLiteral("SURUB"), 10, 1, QStringLiteral("2026-12-01"), 2.5);
        lot(2, QStringLiteral("PIULITA"), 6, 1, QStringLiteral("2026-11-20"), 1);
        // The blanks around the remark and the attribute are there to show that the lines receive
        // them trimmed.
        exec(QStringLiteral("update INART set IDGESTCONT = 51, IDFURNIZOR = 1, OBS = ' de pe raft ', ATRIBUT1 = ' rosu '"));
        // Lot 2 has no reception date, which makes its line fall back to another date.
        exec(QStringLiteral("update INART set DATARECEPTIEI = null where ID = 2"));
    }

    // Runs `mode` over the rows with a receiving document that keeps each line.
    ChosenLotsRun run(int mode, const QList<ChosenLot>& rows, bool invoiceDetails = false,
                      bool weightFromItems = false, int loadingOrder = 0)
    {
        shell::IssueLineMode m;
        m.begin = [this](const shell::ChosenLotsHeader& h) { header = h; };
        // The warehouse comes from the header, so begin must have been called before the first
        // line. The position is the index in lines, and a test that clears lines starts again at
        // 0.
        m.appendLine = [this](const shell::PickedRow& row) -> std::optional<shell::IssueLineTarget> {
            lines << row;
            return shell::IssueLineTarget{QStringLiteral("BON"), int(lines.size()) - 1, header.warehouse, {}};
        };
        platform::db::Transaction rTr(ts.tg.dgest), wTr(ts.tg.dgest);
        const IssueLineContext context{{1, QStringLiteral("Depozit"), QString()}, invoiceDetails, weightFromItems,
                                       loadingOrder};
        // Any row that cannot be written marks the test as failed, while the run goes on with the
        // rest.
        return writeChosenLots(rTr, wTr, mode, m, context, rows, [](const std::exception&) { ADD_FAILURE(); });
    }
    // Sets just the lot and the quantity; the other members keep their defaults, so a test that
    // needs more sets it on the copy.
    static ChosenLot row(int id, double cant)
    {
        ChosenLot c;
        c.id = id;
        c.cant = cant;
        return c;
    }

    shell::ChosenLotsHeader header;
    QList<shell::PickedRow> lines;
};

TEST_F(IssueLinesDb, RowsTakenPerMode)
{
    // One negative, one positive and one zero quantity. Mode 15 takes the negative one, 18, 13 and
    // 16 the positive one, 22 both, and none of them takes the zero.
    const QList<ChosenLot> rows = {row(1, -2), row(2, 3), row(1, 0)};
    const QList<std::pair<int, QList<double>>> cases = {
        {15, {-2}}, {18, {3}}, {22, {-2, 3}}, {13, {3}}, {16, {3}}};
    for (const auto& [mode, quantities] : cases) {
        SCOPED_TRACE(mode);
        // Lines and work rows would otherwise pile up from mode to mode and spoil the counts and
        // the sum.
        lines.clear();
        exec(QStringLiteral("delete from IESTMP"));
        const ChosenLotsRun r = run(mode, rows);
        EXPECT_EQ(header.warehouseName, QStringLiteral("Depozit"));
        QList<double> got;
        for (const shell::PickedRow& l : lines)
            got << l.number(QStringLiteral("lcCantitate"));
        EXPECT_EQ(got, quantities);
        EXPECT_EQ(r.workRows, quantities.size());
        // the work rows carry the line's sign
        EXPECT_EQ(scalar(QStringLiteral("select sum(CANTITATE) from IESTMP where IDDOCTMP = 'BON'")).toDouble(),
                  std::accumulate(quantities.begin(), quantities.end(), 0.0));
    }
}

TEST_F(IssueLinesDb, ConsumptionLineValues)
{
    run(22, {row(1, -2), row(2, 4)});
    ASSERT_EQ(lines.size(), 2);
    const shell::PickedRow& reversal = lines[0];
    EXPECT_DOUBLE_EQ(reversal.number(QStringLiteral("lcValoare")), -5);
    EXPECT_EQ(reversal.text(QStringLiteral("lcContGest")), QStringLiteral("371"));
    EXPECT_EQ(reversal.value(QStringLiteral("lcAtribut1")).toString(), QStringLiteral("rosu"));
    EXPECT_EQ(reversal.text(QStringLiteral("lcgrupa")), QStringLiteral("Feronerie"));
    EXPECT_EQ(reversal.text(QStringLiteral("lcgrupasec")), QStringLiteral("Metal"));
    EXPECT_EQ(reversal.integer(QStringLiteral("lcIdStocIn")), 1);
    // the per-item accounts of the voucher's warehouse: only the item that has a row gets one
    EXPECT_EQ(reversal.integer(QStringLiteral("lcIdContConsum")), 52);
    EXPECT_EQ(reversal.text(QStringLiteral("lcContCons")), QStringLiteral("602"));
    // The field must be absent from the line, not merely empty.
    EXPECT_FALSE(lines[1].has(QStringLiteral("lcContCons")));
    EXPECT_DOUBLE_EQ(lines[1].number(QStringLiteral("lcValoare")), 4);
}

TEST_F(IssueLinesDb, ReservationRemarksAndReceptionDate)
{
    run(13, {row(1, 1), row(2, 1)});
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].value(QStringLiteral("lcObservatii")).toString(), QStringLiteral("de pe raft"));
    // Lot 1 still has its reception date. Lot 2 had it set to null, so its line shows the date the
    // lot was created with.
    EXPECT_EQ(lines[0].value(QStringLiteral("lcDataReceptie")).toDate(), QDate(2026, 12, 1));
    // no reception date: the document date
    EXPECT_EQ(lines[1].value(QStringLiteral("lcDataReceptie")).toDate(), QDate(2026, 11, 20));
    EXPECT_FALSE(lines[0].has(QStringLiteral("lcContCons")));
    // run() appends to lines, so without this lines[0] would still be the line of the first run.
    lines.clear();
    // With invoiceDetails set, the lot's own remark gives way to the number, date and supplier of
    // its receipt.
    run(13, {row(1, 1)}, true);
    EXPECT_EQ(lines[0].value(QStringLiteral("lcObservatii")).toString(),
              QStringLiteral("NIR 1 / 01.12.2026 / Furnizor SRL"));
}

// Runs the delivery modes 5 and 19 over the same two lots, one tied to a client order and one to a
// technical offer, then the transfer mode 6 over the first lot.
TEST_F(IssueLinesDb, DeliveryAndTransferLines)
{
    exec(QStringLiteral("insert into UM (IDUM, DENUMIRE) values (902, ' cutie ')"));
    // The item weighs 0.5 and the lots get 0.4 below, so the weight on a line tells which of the
    // two it was taken from.
    exec(QStringLiteral("update PRODUSE set IDUMLIV = 902, GREUTATE = 0.5, GREUTATEABRUTAMBALAJ = 0.1"));
    // The row's ID (70), its IDCOMANDA (7) and the two order numbers all differ, so a line that
    // picks the wrong one is noticed.
    exec(QStringLiteral("insert into COMENZICLIENTI (ID, IDCOMANDA, NRCOMANDA, NRCOMCLIENT, IDCLIENT, IDPROD) "
                        "values (70, 7, 'CMD-7', 'PO-99', 2, 'SURUB')"));
    exec(QStringLiteral("update INART set KGPRODUS = 0.4, ATRIBUT2 = 'A2', REVIZIE = ' r1 ', CODEXTERN = 'X1', "
                        "DATAEXPIRARII = '2027-03-01', IDLUCRARE = 5, DENLUCRARE = ' Hala '"));
    exec(QStringLiteral("update INART set IDCOMCLIENT = 70, IDOFTEHNICA = 0 where ID = 1"));
    exec(QStringLiteral("update INART set IDCOMCLIENT = 0, IDOFTEHNICA = 33 where ID = 2"));
    ChosenLot offered = row(2, 2);
    // The offer is set on the chosen row as well as on the lot in INART, as the row made by row()
    // has none.
    offered.idOfTehnica = 33;

    struct Case {
        int mode;
        bool weightFromItems;
        double deliveredFirst, deliveredSecond;   // "Cantitate livrata" of the lots 1 and 2
        // A QVariant because mode 5 gives the order number as text and mode 19 gives the order's
        // id, 7, as a number.
        QVariant orderNumber;                     // "Nr. com. clienti interna" of lot 1
        double weight;                            // "Greutate neta (teoretica)"
    };
    // a lot of a technical offer is delivered by the offer; the scanning window delivers nothing itself
    for (const Case& c : {Case{5, false, 3, 0, QStringLiteral("CMD-7"), 0.4}, Case{5, true, 3, 0, QStringLiteral("CMD-7"), 0.5},
                          Case{19, true, 0, 0, 7, 0.4}}) {
        SCOPED_TRACE(c.mode);
        lines.clear();
        exec(QStringLiteral("delete from IESTMP"));
        run(c.mode, {row(1, 3), offered}, false, c.weightFromItems, 12);
        ASSERT_EQ(lines.size(), 2);
        const shell::PickedRow& l = lines[0];
        EXPECT_DOUBLE_EQ(l.number(QStringLiteral("lcCantitate")), 3);
        EXPECT_DOUBLE_EQ(l.number(QStringLiteral("lcCantFact")), c.deliveredFirst);
        // Lot 2 belongs to an offer, so its line has 0 here in both modes although 2 pieces are
        // chosen.
        EXPECT_DOUBLE_EQ(lines[1].number(QStringLiteral("lcCantFact")), c.deliveredSecond);
        EXPECT_EQ(l.text(QStringLiteral("lcUMFact")), QStringLiteral("cutie"));
        // Mode 5 uses the lot's 0.4, or the item's 0.5 when weightFromItems is set. Mode 19 stays
        // at 0.4 even with the flag on.
        EXPECT_DOUBLE_EQ(l.number(QStringLiteral("lckgprodus")), c.weight);
        EXPECT_DOUBLE_EQ(l.number(QStringLiteral("lcGreutateAmbalaj")), 0.1);
        EXPECT_EQ(l.value(QStringLiteral("lcNrComClient")), c.orderNumber);
        EXPECT_EQ(l.text(QStringLiteral("lcNrCom")), QStringLiteral("PO-99"));
        // Lot 2 has no client order, so its ATRIBUT2 takes the place of the client's order number.
        EXPECT_EQ(lines[1].text(QStringLiteral("lcNrCom")), QStringLiteral("A2"));
        // 3 pieces at 2.5.
        EXPECT_DOUBLE_EQ(l.number(QStringLiteral("lcValoare")), 7.5);
        EXPECT_EQ(l.has(QStringLiteral("lcCodExtern")), c.mode == 5);
        // the work rows carry the loading order, the offer and what the line delivers
        EXPECT_EQ(scalar(QStringLiteral("select list(ID || ':' || IDCOMINCARCARE || ':' || IDOFERTATEHNICA || ':' || "
                                        "cast(CANTFACTURATA as integer), ',') from (select * from IESTMP order by ID)")),
                  QStringLiteral("1:12:0:%1,2:12:33:0").arg(int(c.deliveredFirst)));
    }

    // The transfer starts from an empty table, so the count at the end sees its single work row
    // and nothing of the deliveries.
    lines.clear();
    exec(QStringLiteral("delete from IESTMP"));
    run(6, {row(1, 4)});
    ASSERT_EQ(lines.size(), 1);
    const shell::PickedRow& t = lines[0];
    // 4 pieces at 2.5.
    EXPECT_DOUBLE_EQ(t.number(QStringLiteral("lcValoare")), 10);
    // The source side is filled from the lot's warehouse and account, while the destination
    // account further down must be absent from the line.
    EXPECT_EQ(t.integer(QStringLiteral("lcIdgestiunes")), 1);
    EXPECT_EQ(t.text(QStringLiteral("lcContGestSursa")), QStringLiteral("371"));
    EXPECT_EQ(t.value(QStringLiteral("lcDataExpirarii")).toDate(), QDate(2027, 3, 1));
    EXPECT_EQ(t.value(QStringLiteral("lcdenlucrare")).toString(), QStringLiteral("Hala"));
    EXPECT_EQ(t.value(QStringLiteral("lcRevizie")).toString(), QStringLiteral("r1"));
    EXPECT_EQ(t.integer(QStringLiteral("lavIdComClient")), 70);
    EXPECT_FALSE(t.has(QStringLiteral("lcContGestDest")));
    // other modes leave the delivery fields of the work row empty
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from IESTMP where CANTFACTURATA is null and IDCOMINCARCARE is null")),
              QStringLiteral("1"));
}

} // namespace stock::test
