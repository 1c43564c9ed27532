// The default accounts per item and warehouse: applied to the selected items
// for the warehouse of the panel, one column at a time, the warehouse and the
// item typed by a prefix, and rows deleted without a question.
#include "accounting_fixture.h"

#include "setup/ui/item_accounts_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace {

using setup::TForm779;
using setup::test::runAll;

// Each test starts from the same three items in warehouse 1 and from a shown window. The tests
// type into the panel, select rows in the grid, press a button and then compare the whole table
// through rows(), so an unwanted write to another item or warehouse fails as well.
class ItemAccountsUi : public setup::test::AccountingFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the statements below already work through t->db.
        AccountingFixture::SetUp();
        // The values are chosen for the prefix searches. "a1" fits both A1 and A10, "b" fits B2
        // alone, "DEP" fits two warehouses and "mag" one. The blanks around Saiba are there to be
        // trimmed. The merges add a partner when its id is missing and leave an existing one as it
        // is.
        runAll(t->db, {
            QStringLiteral("insert into PRODUSE (IDPROD, DENUMIRE, GRUPA) values ('A1', 'Surub', 'Feronerie')"),
            QStringLiteral("insert into PRODUSE (IDPROD, DENUMIRE, GRUPA) values ('A10', 'Piulita', 'Feronerie')"),
            QStringLiteral("insert into PRODUSE (IDPROD, DENUMIRE, GRUPA) values ('B2', ' Saiba ', 'Diverse')"),
            QStringLiteral("merge into PARTENERI p using rdb$database on p.IDPARTENER = 1 when not matched then "
                           "insert (IDPARTENER, DENUMIRE) values (1, 'Depozit A')"),
            QStringLiteral("insert into GESTIONAR (IDGESTIONAR, DENUMIRE) values (1, 'Depozit A')"),
            QStringLiteral("merge into PARTENERI p using rdb$database on p.IDPARTENER = 2 when not matched then "
                           "insert (IDPARTENER, DENUMIRE) values (2, 'Depozit B')"),
            QStringLiteral("insert into GESTIONAR (IDGESTIONAR, DENUMIRE) values (2, 'Depozit B')"),
            QStringLiteral("merge into PARTENERI p using rdb$database on p.IDPARTENER = 3 when not matched then "
                           "insert (IDPARTENER, DENUMIRE) values (3, 'Magazin')"),
            QStringLiteral("insert into GESTIONAR (IDGESTIONAR, DENUMIRE) values (3, 'Magazin')"),
            QStringLiteral("insert into CONTARIPRODUSE (IDPROD, IDGESTIUNE, CONTCONSUM, CONTRECEPTIE) values ('A1', 1, 1, 1)"),
            QStringLiteral("insert into CONTARIPRODUSE (IDPROD, IDGESTIUNE, CONTCONSUM) values ('A10', 1, 1)"),
            QStringLiteral("insert into CONTARIPRODUSE (IDPROD, IDGESTIUNE) values ('B2', 1)"),
            QStringLiteral("update or insert into CONTARIPRODUSE (IDPROD, IDGESTIUNE) values ('-', 1) matching (IDPROD, IDGESTIUNE)"),
        });
        // These openers stand in for the registers. They record the register, the mode and the
        // search text handed over, for example "TForm67/95/a1", and choose nothing. The name is
        // captured by value because the lambda outlives its turn of the loop.
        for (const char* picker : {"TForm67", "TForm174"})
            ts.services.pickers().setOpener(QLatin1String(picker), [this, picker](int mode) {
                // takeSearch is called here, inside the opener, so the text recorded is the one
                // set for this opening.
                opened << QStringLiteral("%1/%2/%3")
                              .arg(QLatin1String(picker))
                              .arg(mode)
                              .arg(ts.services.pickers().takeSearch(QLatin1String(picker)).text);
            });
        w = ts.registry.sharedWindow<TForm779>();
        w->show();
        w->cxComboBox2->setCurrentIndex(0);
        // QLineEdit signals a change only when its text really changes. Clearing a box that is
        // already empty would signal nothing, so a blank is put in first.
        w->caut->setText(QStringLiteral(" "));
        w->caut->clear();
    }
    // setText alone does not count as the user finishing an entry. Leaving the box is what makes
    // the window look the text up, so the tests can read the completed value straight after this
    // call.
    void type(QLineEdit* e, const QString& text)
    {
        e->setText(text);
        leave(e);
    }
    // The list must not be empty, since its first item becomes the current row. An item that the
    // grid does not show is passed over silently, so a misspelt code surfaces only in the later
    // comparison of rows().
    void select(const QStringList& items)
    {
        platform::ui::Grid& g = *w->cxGridDBTableView3;
        g.positionOn(QStringLiteral("IDPROD"), items.first());
        // This drops whatever positioning has selected but keeps the current row. It has to come
        // after positionOn, or the selection could hold more than the items asked for.
        g.view()->selectionModel()->clearSelection();
        // Codes are compared whole, so A1 does not also pick A10. Select adds to the selection
        // without clearing it, which lets several items build up across the loop.
        for (const QString& item : items)
            for (int r = 0; r < g.data().rowCount(); ++r)
                if (g.value(r, QStringLiteral("IDPROD")).toString() == item)
                    g.view()->selectionModel()->select(g.model().indexOfDataRow(r),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Gives item/warehouse:reception:consumption for each row, so "A10/1:n:1" has no reception
    // account and consumption account 1. The coalesce is needed because one null would make the
    // whole concatenated text null and list() would drop that row. Ordering in the inner select
    // keeps the text comparable.
    QString rows()
    {
        return scalar(QStringLiteral("select list(IDPROD || '/' || IDGESTIUNE || ':' || coalesce(CONTRECEPTIE, 'n') || ':' || "
                                     "coalesce(CONTCONSUM, 'n'), ' ') from (select * from CONTARIPRODUSE where IDPROD <> '-' "
                                     "order by IDPROD, IDGESTIUNE)"));
    }

    TForm779* w = nullptr;
    // Filled by the openers from SetUp, in the order in which the registers were asked for.
    QStringList opened;
};

// Two things decide what is written: the mark beside a field picks the column, and the selection
// picks the items. The reception column is not marked, so it stays null in the new rows.
TEST_F(ItemAccountsUi, TheMarkedColumnGoesToTheSelectedItemsInThePanelsWarehouse)
{
    EXPECT_EQ(w->cxGridDBTableView3->data().rowCount(), 3);   // the row of item "-" is not listed
    EXPECT_EQ(w->cxGridDBTableView3->value(0, QStringLiteral("GESTIUNEA")).toString(), QStringLiteral("Depozit A"));
    w->Aplicagestiunesiconturicontabile1Click();
    // The prefix is matched whatever its case, and as one warehouse alone fits, its full name
    // replaces the typed text.
    type(w->camp[TForm779::CampGestiune], QStringLiteral("mag"));
    EXPECT_EQ(w->camp[TForm779::CampGestiune]->text(), QStringLiteral("Magazin"));
    type(w->camp[TForm779::CampConsum], QStringLiteral("4111"));
    w->bifa[TForm779::CampConsum]->setChecked(true);
    select({QStringLiteral("A1"), QStringLiteral("A10")});
    w->cxButton14Click();
    EXPECT_TRUE(ts.mesaje.empty()) << ts.mesaje.lastText().toStdString();
    // Account 4111 has id 3, so A1 and A10 gain a row in warehouse 3 with consumption 3. Their
    // rows in warehouse 1 and the unselected B2 are unchanged.
    EXPECT_EQ(rows(), QStringLiteral("A1/1:1:1 A1/3:n:3 A10/1:n:1 A10/3:n:3 B2/1:n:n"));
    EXPECT_FALSE(w->cxTabControl7->isVisible());

    // a marked field left empty clears its column
    w->Aplicagestiunesiconturicontabile1Click();
    // The warehouse and the mark are not set again: both are still in force from the first round,
    // so the empty account goes to warehouse 3.
    type(w->camp[TForm779::CampConsum], QString());
    select({QStringLiteral("A1")});
    w->cxButton14Click();
    // A cleared account is stored as 0, not as null. Null remains the value of a column that was
    // never written.
    EXPECT_EQ(scalar(QStringLiteral("select CONTCONSUM from CONTARIPRODUSE where IDPROD = 'A1' and IDGESTIUNE = 3")), QStringLiteral("0"));
}

// With cxCheckBox1 ticked the item comes from the typed code and no grid selection is made. The
// first press is refused for want of a mark, the second goes through once an account is marked.
TEST_F(ItemAccountsUi, OneItemIsAddedByItsCodeAndNothingIsWrittenWithoutAMarkedAccount)
{
    w->Aplicagestiunesiconturicontabile1Click();
    type(w->cxButtonEdit1, QStringLiteral("b"));
    EXPECT_EQ(w->cxButtonEdit1->text(), QStringLiteral("B2"));
    // The name is stored as " Saiba " and shown without its blanks.
    EXPECT_EQ(w->cxButtonEdit2->text(), QStringLiteral("Saiba"));
    w->cxCheckBox1->setChecked(true);
    w->cxButton14Click();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Bifati cel putin un cont!"));
    type(w->camp[TForm779::CampReceptie], QStringLiteral("401"));
    w->bifa[TForm779::CampReceptie]->setChecked(true);
    w->cxButton14Click();
    // No warehouse was typed, so the new row of B2 carries warehouse 0 and sorts before its row
    // for warehouse 1, which keeps both nulls. The 1 after "B2/0:" is the id of account 401.
    EXPECT_EQ(rows(), QStringLiteral("A1/1:1:1 A10/1:n:1 B2/0:1:n B2/1:n:n"));
}

// A prefix has three outcomes: one match is filled in, several open the register, and none gives a
// message. This covers the last two.
TEST_F(ItemAccountsUi, APrefixOfSeveralItemsOrWarehousesOpensTheirRegister)
{
    w->Aplicagestiunesiconturicontabile1Click();
    type(w->cxButtonEdit1, QStringLiteral("a1"));
    type(w->camp[TForm779::CampGestiune], QStringLiteral("DEP"));
    // "a1" opens the register although A1 is itself a full code, because A10 fits too. The item
    // register receives the typed text as its search, the warehouse register an empty one.
    EXPECT_EQ(opened, (QStringList{QStringLiteral("TForm67/95/a1"), QStringLiteral("TForm174/43/")}));
    // the register wrote nothing: both boxes are empty again, the warehouse keeps the typed text
    EXPECT_TRUE(w->cxButtonEdit1->text().isEmpty());
    // 0 means that no warehouse is chosen, even while the box still shows the typed "DEP".
    EXPECT_EQ(w->IdGestiune, 0);
    type(w->camp[TForm779::CampGestiune], QStringLiteral("xyz"));
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Gestiunea introdusa nu exista in baza de date !!!"));
}

// The empty message log at the end is what proves that nothing was asked. B2 goes although it has
// no accounts, and the unselected A10 stays.
TEST_F(ItemAccountsUi, SelectedRowsAreDeletedWithoutAQuestion)
{
    select({QStringLiteral("A1"), QStringLiteral("B2")});
    w->Stergeconturilesigestiunicontabile1Click();
    EXPECT_EQ(rows(), QStringLiteral("A10/1:n:1"));
    EXPECT_TRUE(ts.mesaje.empty());
}

} // namespace
