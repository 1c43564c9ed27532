// The accounts per partner: one kind set on the selected partners from the
// working month's chart, the account kept between kinds, and partner 0 never
// listed or changed.
#include "accounting_fixture.h"

#include "setup/ui/partner_accounts_window.h"

#include "platform/ui/grid_tree_view.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using setup::test::runAll;

class PartnerAccountsUi : public setup::test::AccountingFixture {};

TEST_F(PartnerAccountsUi, TheKindsAccountGoesToTheSelectedPartnersOnly)
{
    runAll(t->db, {QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE, LOCALITATEA) values (7, 'Alfa SRL', 'Cluj')"),
                   QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE, LOCALITATEA) values (8, 'Beta SA', 'Iasi')")});
    auto* w = ts.registry.sharedWindow<setup::TForm393>();
    w->show();
    EXPECT_EQ(w->cxGridDBTableView2->data().rowCount(), 2);   // partner 0 is not listed
    w->meniu[0]->trigger();
    EXPECT_EQ(w->cxLabel1->text(), u"Cont furnizor");
    // the working month's chart: its own account is found, the master's alone is not
    w->cxButtonEdit10->setText(QStringLiteral("462"));
    EXPECT_FALSE(w->cxButtonEdit10Exit());
    EXPECT_EQ(ts.mesaje.lastText(), u"Contul introdus nu exista in baza de date !!!");
    w->cxButtonEdit10->setText(QStringLiteral("4426"));
    EXPECT_TRUE(w->cxButtonEdit10Exit());
    w->cxGridDBTableView2->view()->selectAll();
    w->BitBtn5Click();
    EXPECT_FALSE(w->cxTabControl4->isVisible());
    // "client" after "furnizor" keeps the account in the box
    w->sort->setCurrentIndex(2);
    w->caut->setText(QStringLiteral("clu"));
    ASSERT_EQ(w->cxGridDBTableView2->data().rowCount(), 1);
    w->meniu[1]->trigger();
    w->BitBtn5Click();
    EXPECT_EQ(scalar(QStringLiteral("select list(IDPARTENER || ':' || IDCONTFURNIZOR || ':' || IDCONTCLIENT, ' ') from "
                                    "(select * from PARTENERI where IDPARTENER <> 0 order by IDPARTENER)")),
              QStringLiteral("7:50:50 8:50:0"));
}

} // namespace
