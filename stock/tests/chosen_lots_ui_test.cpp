// The stock road with a receiving document registered by a test: the picker
// lists, the chosen lots window writes one line and one work row per lot, and
// both windows close.

#include "platform/ui/grid.h"
#include "shell/commands/stock_choice.h"
#include "stock/tests/stock_fixture.h"
#include "stock/ui/chosen_lots_window.h"
#include "stock/ui/stock_picker_window.h"

#include <QApplication>
#include <QComboBox>
#include "platform/ui/grid_tree_view.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace stock::test {

// Plays the receiving document for mode 3: an appended lot leaves a text in lines, and the
// callback files the work row's id under the line's position. The tests compare these two with
// what is stored in IESTMP.
class ChosenLotsUi : public StockFixture {
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        lot(1, QStringLiteral("SURUB"), 10);
        lot(2, QStringLiteral("SURUB"), 4);
        lot(3, QStringLiteral("PIULITA"), 6);
        shell::IssueLineMode m;
        m.appendLine = [this](const shell::PickedRow& lot) -> std::optional<shell::IssueLineTarget> {
            lines << QStringLiteral("%1 %2 %3").arg(lot.text(QStringLiteral("IDPROD")), lot.text(QStringLiteral("UM")))
                         .arg(lot.number(QStringLiteral("CANT")));
            // Taken after the append, so the first line has position 0. The callback below
            // captures it by value, because it can run only after this function has returned.
            const int position = int(lines.size()) - 1;
            return shell::IssueLineTarget{QStringLiteral("FACT"), position, 1,
                                          [this, position](int idunic) { workRows[position] = idunic; }};
        };
        // Counting the calls shows whether the end step ran once for the whole run or once per
        // line.
        m.end = [this] { ++totals; };
        ts.services.state<shell::StockChoice>().addLineMode(3, m);
    }

    QStringList lines;
    QMap<int, int> workRows;   // line -> idunic
    int totals = 0;
};

// Both windows are modal, so open() does not return until they are closed. Each step is therefore
// queued with a zero timer before the call that opens its window, and fires inside that window's
// event loop.
TEST_F(ChosenLotsUi, ChosenLotsBecomeLinesAndWorkRows)
{
    ts.services.state<shell::StockChoice>().setRequest({1, QStringLiteral("FACT"), 0, 0, 0, {}});
    bool chosenLotsSeen = false;
    // the picker and then the chosen-lots window run modally: drive them from the event loop
    QTimer::singleShot(0, [&] {
        auto* picker = qobject_cast<TForm180*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        picker->cxComboBox1->setCurrentText(QStringLiteral("Cod articol"));
        // The lower-case text must find both SURUB lots and leave PIULITA out, hence the two rows
        // checked below.
        picker->cxTextEdit1->setText(QStringLiteral("sur"));
        picker->InterogareStoc();
        ASSERT_EQ(picker->cxGrid2DBTableView2->data().rowCount(), 2);
        picker->cxGrid2DBTableView2->view()->selectAll();
        // Has to be queued before ValideazaStoc, which blocks while the chosen lots window is
        // open.
        QTimer::singleShot(0, [&] {
            auto* chosen = qobject_cast<TForm222*>(QApplication::activeModalWidget());
            ASSERT_NE(chosen, nullptr);
            chosenLotsSeen = true;
            ASSERT_EQ(chosen->loturi().size(), 2);
            chosen->cantPropertiesValidate(0, 11);    // above the stock: undone
            // 2.5 of the 4 pieces of lot 2 is within the stock and is kept. Row 0 stays at 10, so
            // the lines expected below are 10 and 2.5.
            chosen->cantPropertiesValidate(1, 2.5);
            chosen->cxButton1->click();
        });
        picker->ValideazaStoc();
    });
    ASSERT_TRUE(ts.services.pickers().open(shell::kStockPicker, 3));
    EXPECT_TRUE(chosenLotsSeen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);   // both windows closed
    EXPECT_EQ(lines, (QStringList{QStringLiteral("SURUB buc 10"), QStringLiteral("SURUB buc 2.5")}));
    EXPECT_EQ(totals, 1);
    platform::db::Transaction tr(ts.tg.dgest);
    platform::db::Query q(tr);
    q.setRawSql(QStringLiteral("select IDUNIC, POZITIA, ID, CANTITATE, IDGESTIONAR from IESTMP where IDDOCTMP = 'FACT' "
                               "order by POZITIA"));
    QStringList rows;
    for (q.execute(); !q.eof(); q.next()) {
        // The id given to the line's callback must be the IDUNIC stored under the same position,
        // otherwise the line would be tied to another lot's work row.
        EXPECT_EQ(workRows.value(q["POZITIA"].asInt()), q["IDUNIC"].asInt());
        rows << QStringLiteral("%1:%2:%3:%4").arg(q["POZITIA"].asInt()).arg(q["ID"].asInt())
                    .arg(q["CANTITATE"].asDouble()).arg(q["IDGESTIONAR"].asInt());
    }
    EXPECT_EQ(rows, (QStringList{QStringLiteral("0:1:10:1"), QStringLiteral("1:2:2.5:1")}));
}

// The window is not run modally here; its methods are called directly, so no timers are needed.
// One lot that cannot be written must give one message and leave the lots after it unaffected.
TEST_F(ChosenLotsUi, AFailedWorkRowIsShownAndTheRunGoesOn)
{
    // another document takes lot 1 after the choice was listed
    exec(QStringLiteral("execute procedure INREGISTREAZA_IESTMP('ALT', 0)"));
    TForm222 w(ts.services);
    w.SeteazaModAlegere(3);
    w.adaugaLot(ChosenLot{1, QStringLiteral("SURUB"), {}, {}, {}, {}, 10, 10, 0, 0});
    w.adaugaLot(ChosenLot{3, QStringLiteral("PIULITA"), {}, {}, {}, {}, 6, 0, 0, 0});   // 0: skipped
    w.adaugaLot(ChosenLot{2, QStringLiteral("SURUB"), {}, {}, {}, {}, 4, 4, 0, 0});
    // The other document takes 1 of the 10 pieces of lot 1, so the 10 still listed for it in the
    // window can no longer be issued.
    exec(QStringLiteral("insert into IESTMP (IDDOCTMP, IDPROD, CANTITATE, ID) values ('ALT', 'SURUB', 1, 1)"));
    w.ValideazaInIesiri();
    ASSERT_EQ(ts.mesaje.log.size(), 1u);
    EXPECT_EQ(ts.mesaje.last().titlu, QStringLiteral("Stocuri"));
    // Lots 1 and 2 give a line, lot 3 with quantity 0 gives none. Only lot 2 gets a work row for
    // FACT, which is why the count below is 1 while two ids were handed out.
    EXPECT_EQ(lines.size(), 2);                 // the line stays, with the drawn id
    EXPECT_EQ(workRows.size(), 2);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from IESTMP where IDDOCTMP = 'FACT'")).toInt(), 1);
}

// SetUp registers mode 3 alone, so mode 6 has no receiver. The write is called directly, past the
// disabled button, to show that it stores nothing by itself.
TEST_F(ChosenLotsUi, AModeNobodyRegisteredWritesNothing)
{
    TForm222 w(ts.services);
    w.SeteazaModAlegere(6);
    w.adaugaLot(ChosenLot{1, QStringLiteral("SURUB"), {}, {}, {}, {}, 10, 10, 0, 0});
    w.ValideazaInIesiri();
    EXPECT_FALSE(w.cxButton1->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from IESTMP")).toInt(), 0);
}

TEST(ChosenLotQuantity, EditsOutsideTheRangeAreUndone)
{
    // The row has 10 in stock, a present quantity of 4 and -3 as the limit that applies to mode
    // 15.
    const ChosenLot row{1, {}, {}, {}, {}, {}, 10, 4, 0, -3};
    struct Case {
        int mode;
        std::optional<double> entry;
        // In mode 3 the range is 0 to 10, and an entry outside it brings back the 4. In mode 15 it
        // is -3 to 0, and an entry outside it gives -3, not the 4. An empty entry counts as 0 in
        // both.
        double kept;
    } cases[] = {
        {3, 7, 7}, {3, 10, 10}, {3, 11, 4}, {3, -1, 4}, {3, std::nullopt, 0}, {3, 0, 0},
        {15, 1, -3}, {15, -5, -3}, {15, -2, -2}, {15, std::nullopt, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(acceptedQuantity(c.mode, c.entry, row), c.kept) << c.mode << " " << c.entry.value_or(-99);
}

} // namespace stock::test
