// The partner lists by grouping, contact person and bank account: what each
// lists, groupings given one partner at a time, taken away all or nothing.

#include "catalog/tests/partner_ui_fixture.h"
#include "catalog/ui/partner_lists_window.h"

#include "platform/ui/grid_tree_view.h"
#include "shell/commands/command_registry.h"

#include <QComboBox>

namespace catalog::test {
namespace {

class PartnerListsUi : public PartnerUiFixture {
protected:
    void SetUp() override
    {
        PartnerUiFixture::SetUp();
        exec("insert into PERSCONTACTPART (IDPARTENER, POZITIA, PERSCONTACT) values (5, 2, 'Ion Rus')");
        exec("insert into GRUPAPART (IDGRUPAP, IDPARTENER) select g.IDGRUPAP, p.IDPARTENER from GRUPAREPART g "
             "cross join PARTENERI p where g.DENUMIRE = 'Clienti mari' and p.IDPARTENER in (5, 6, 7)");
        grupe = scalar("select list(IDGRUPAP) from (select IDGRUPAP from GRUPAREPART order by DENUMIRE)").split(u',');
    }
    int links(const QString& grupa) { return count(QStringLiteral("select count(*) from GRUPAPART where IDGRUPAP = %1").arg(grupa)); }
    QStringList grupe;   // Clienti mari, Furnizori
};

TEST_F(PartnerListsUi, ListsAndGroupingsOfTheListedPartners)
{
    auto* w = ts.registry.sharedWindow<TForm799>();
    ASSERT_TRUE(w);
    w->show();
    EXPECT_EQ(listed(*w->grupare), (QStringList{"Alfa SRL", "Beta SA", "Gamma"}));
    EXPECT_EQ(listed(*w->persoane), (QStringList{"Alfa SRL", "Alfa SRL"}));   // two contact persons
    EXPECT_EQ(listed(*w->conturi, QStringLiteral("NRCONT")).size(), 3);       // Gamma has no account

    w->AdaugaLaGrupareClick();
    EXPECT_EQ(ts.mesaje.last().text, QStringLiteral("Selectati grupa !!!"));
    exec("create exception E_REFUZ 'refuzat'");
    exec(QStringLiteral("create trigger T_REFUZ for GRUPAPART before insert as begin "
                        "if (new.IDPARTENER = 6 and new.IDGRUPAP = %1) then exception E_REFUZ; end").arg(grupe[1]));
    w->grupa->setCurrentIndex(w->grupa->findText(QStringLiteral("Furnizori")));
    w->grupare->view()->selectAll();
    w->AdaugaLaGrupareClick();
    EXPECT_EQ(links(grupe[1]), 2);
    EXPECT_FALSE(w->panouGrupa->isVisible());   // the refused partner in the middle leaves the others added
    EXPECT_EQ(ts.mesaje.last().titlu, QStringLiteral("Parteneri"));

    exec("create trigger T_REFUZ2 for GRUPAPART before delete as begin if (old.IDPARTENER = 7) then exception E_REFUZ; end");
    w->grupare->view()->selectAll();
    w->StergeGrupareaClick();
    EXPECT_EQ(links(grupe[0]) + links(grupe[1]), 5);   // all or nothing
    EXPECT_EQ(w->grupare->data().rowCount(), 5);
    w->close();
}

} // namespace
} // namespace catalog::test
