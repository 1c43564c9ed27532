// Opening balances per account and partner in the working month: the entry
// window filled from the partner register and the chart picker, its checks and
// moves, the save onto existing pairs, and the import from a workbook.
#include "accounting_fixture.h"

#include "setup/opening_import.h"
#include "setup/ui/account_picker_window.h"
#include "setup/ui/opening_import_window.h"
#include "setup/ui/partner_opening_windows.h"

#include "platform/files/workbook.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <xlsxwriter.h>

namespace {

using setup::test::runAll;

// Works on the accounting month SP122024, with SP112024 beside it as the month that must stay
// untouched. Both hold a pair for account 1 and partner 7, but with different figures, so a save
// or delete that reaches the wrong table shows in pairs().
class PartnerOpeningUi : public setup::test::AccountingFixture {
protected:
    void SetUp() override
    {
        AccountingFixture::SetUp();
        // The fiscal code is stored with blanks around it and Beta SA has none, so the import has
        // to trim and ignore case for the first partner and fall back on the name for the second.
        runAll(t->db, {QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE, CODFISC) values (7, 'Alfa SRL', ' RO123 ')"),
                       QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE, CODFISC) values (8, 'Beta SA', null)"),
                       QStringLiteral("insert into SP122024 (IDCONT, IDPART, POZITIA, SOLDID, SOLDIC) values (1, 7, 3, 9, 9)"),
                       QStringLiteral("insert into SP112024 (IDCONT, IDPART, POZITIA, SOLDID) values (1, 7, 1, 4)")});
        // the partner register hands back the two partners, as if both were selected
        ts.services.pickers().setOpener(QStringLiteral("TForm68"), [this](int mode) {
            // The opener answers at once, inside the call that opens the register, so AdaugaClick
            // returns with both rows already in the grid. The trailing blank in the first name
            // must be gone by then.
            QList<shell::PickedRow> rows(2);
            rows[0].set(QStringLiteral("IDPARTENER"), 7);
            rows[0].set(QStringLiteral("DENUMIRE"), QStringLiteral("Alfa SRL "));
            rows[1].set(QStringLiteral("IDPARTENER"), 8);
            rows[1].set(QStringLiteral("DENUMIRE"), QStringLiteral("Beta SA"));
            ts.services.pickers().choose(QStringLiteral("TForm68"), mode, rows);
        });
    }
    // Gives each pair as account/partner:position:SOLDID:SOLDIC, sorted by the inner select so the
    // text can be compared whole. A null in any of these columns would make the entry null and
    // list() would drop it. A table without pairs gives an empty text.
    QString pairs(const char* table)
    {
        return scalar(QStringLiteral("select list(IDCONT || '/' || IDPART || ':' || POZITIA || ':' || SOLDID || ':' || SOLDIC, ' ') "
                                     "from (select * from %1 order by IDCONT, IDPART)")
                          .arg(QLatin1String(table)));
    }
};

TEST_F(PartnerOpeningUi, PartnersAndAnAccountFillTheGridAndTheSaveReplacesTheMonthsPairs)
{
    auto* w = new setup::Tform306(ts.services);
    w->show();
    ASSERT_TRUE(w->adauga->isEnabled());
    w->AdaugaClick();
    ASSERT_EQ(w->lav->data().rowCount(), 2);
    EXPECT_EQ(w->lav->value(0, QStringLiteral("PARTENER")).toString(), u"Alfa SRL");
    // No row has an account yet, so the save stops and names the first position.
    w->SalveazaClick();
    EXPECT_EQ(ts.mesaje.lastText(), u"La pozitia 1 nu ati introdus contul!");

    pick(74, QStringLiteral("401"));   // the top box gives every row its account
    EXPECT_EQ(w->lav->value(1, QStringLiteral("CONT")).toString(), u"401");
    // The move takes no row argument, so row 0 is made current first. A SOLDIC of 250 becomes a
    // SOLDID of -250 and SOLDIC drops to 0: the amount changes side and sign.
    w->lav->data().setValue(0, w->lav->data().columnIndex(QStringLiteral("SOLDIC")), 250.0);
    w->lav->positionOnRow(0);
    w->mutaSoldul(false);
    EXPECT_EQ(w->lav->value(0, QStringLiteral("SOLDID")).toDouble(), -250.0);
    EXPECT_EQ(w->lav->value(0, QStringLiteral("SOLDIC")).toDouble(), 0.0);
    w->SalveazaClick();
    // Pair 1/7 held position 3 with 9 and 9 and is replaced, not added to. Pair 1/8 is stored
    // although both its balances are zero.
    EXPECT_EQ(pairs("SP122024"), u"1/7:1:-250.00:0.00 1/8:1:0.00:0.00");
    EXPECT_EQ(pairs("SP112024"), u"1/7:1:4.00:0.00");
}

TEST_F(PartnerOpeningUi, TheListDeletesTheSelectedPairsOfTheWorkingMonthOnly)
{
    auto* w = ts.registry.sharedWindow<setup::TForm307>();
    w->show();
    ASSERT_EQ(w->cxGrid2DBTableView1->data().rowCount(), 1);
    EXPECT_EQ(w->cxGrid2DBTableView1->value(0, QStringLiteral("PARTENER")).toString(), u"Alfa SRL");
    // The answer is queued before the click because the question is asked and answered inside
    // StergeClick.
    ts.mesaje.answer(true);
    w->StergeClick();
    EXPECT_EQ(pairs("SP122024"), u"");
    EXPECT_EQ(pairs("SP112024"), u"1/7:1:4.00:0.00");
}

TEST_F(PartnerOpeningUi, AWorkbookOfAccountsAndPartnersReachesTheMonthsPairs)
{
    const QString path = t->dir.filePath(QStringLiteral("parteneri.xlsx"));
    lxw_workbook* book = workbook_new(path.toUtf8().constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    const auto text = [&](int r, int c, const char* v) { worksheet_write_string(sheet, r, c, v, nullptr); };
    text(0, 0, "401");
    text(0, 1, "ro123");            // the fiscal code, whatever its case
    worksheet_write_number(sheet, 0, 2, 10, nullptr);
    // A typed amount uses a dot for thousands and a comma for decimals, so this cell must arrive
    // as 1000.25, next to a true number cell in column 2.
    text(0, 3, "1.000,25");
    text(1, 0, "4111");
    text(1, 1, " beta sa ");        // or the name
    // Column 5 lands in RULAJPC, which pairs() does not show. That is why pair 3/8 reads 0.00:0.00
    // below and the 3 is checked by its own query.
    worksheet_write_number(sheet, 1, 5, 3, nullptr);
    text(2, 0, "4111");
    text(2, 1, "Gama");
    // libxlsxwriter writes the file only on close, so this must come before the window loads the
    // path.
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

    auto* w = ts.registry.sharedWindow<setup::TForm364>();
    w->show();
    ASSERT_TRUE(w->IncarcaFisierul(path));
    w->LMDButton10Click();
    // The unknown partner costs only its own row: it is reported, and the two rows before it are
    // still saved.
    EXPECT_EQ(w->cxMemo1->toPlainText(), u"Conturi sau parteneri care nu au fost gasiti:\n4111 / Gama");
    EXPECT_EQ(pairs("SP122024"), u"1/7:1:10.00:1000.25 3/8:1:0.00:0.00");
    EXPECT_EQ(scalar(QStringLiteral("select RULAJPC from SP122024 where IDCONT = 3")), u"3.00");
}

} // namespace
