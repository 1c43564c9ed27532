// The rights windows' grids: ticks set in place and saved, the rows a card
// removes, and the rows a picker hands over taken by their place in its list
// whatever the sort on screen.
#include "admin/tests/grid_selection.h"
#include "admin/tests/links_fixture.h"
#include "admin/tests/users_fixture.h"
#include "admin/ui/operations_window.h"
#include "admin/ui/profile_card_window.h"
#include "admin/ui/role_profiles_window.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using admin::test::selecteaza;

namespace {

// The users link is opened on the database inside f, so what the windows save can be read back
// through f.
struct Fixture : admin::test::LegaturiTest {
    Fixture() { deschideUseri(f.t.path); }
    admin::test::UsersDb f;
};

QList<int> ids(const QList<admin::Operatie>& operatii)
{
    QList<int> out;
    for (const auto& o : operatii)
        out << o.id;
    return out;
}

} // namespace

TEST(RightsGridsUi, ProfilesTickedInPlaceAreTheRolesProfilesSaved)
{
    // Only Vanzari is attached to the role at the start. The other two profiles show that the grid
    // also lists those the role does not have, unticked.
    Fixture x;
    const int vanzari = x.f.profil(QStringLiteral("Vanzari"), {});
    const int achizitii = x.f.profil(QStringLiteral("Achizitii"), {});
    x.f.profil(QStringLiteral("Salarii"), {});
    const int rol = x.f.rol(QStringLiteral("Comercial"), 1, {vanzari});
    admin::TfRoluriProfile w(x.services);
    w.SeteazaIdRol(rol);
    w.show();
    platform::ui::Grid& g = *w.grila;
    // Gives the row's place in the data, not on screen, or -1 when the name is not there. Data
    // places do not follow the sort or the filter, so the lookup keeps working after both change
    // below.
    const auto randul = [&](const QString& profil) {
        for (int r = 0; r < g.data().rowCount(); ++r)
            if (g.value(r, QStringLiteral("DENUMIRE")).toString() == profil)
                return r;
        return -1;
    };
    ASSERT_GE(randul(QStringLiteral("Salarii")), 0);
    EXPECT_EQ(g.value(randul(QStringLiteral("Vanzari")), QStringLiteral("SELECTAT")), QVariant(true));
    EXPECT_EQ(g.value(randul(QStringLiteral("Achizitii")), QStringLiteral("SELECTAT")), QVariant(false));

    // untick everything from the popup, then tick one profile from the keyboard in a sorted, filtered grid
    ASSERT_EQ(g.view()->actions().size(), 2);
    // Actions are reached by position, so the count is asserted first. This one clears the ticks
    // that were loaded with the role.
    g.view()->actions().at(1)->trigger();
    EXPECT_EQ(g.value(randul(QStringLiteral("Vanzari")), QStringLiteral("SELECTAT")), QVariant(false));
    g.model().sort(0, Qt::DescendingOrder);
    g.filterEdit(0)->setText(QStringLiteral("a"));
    // After the sort and the filter the screen row differs from the data row. indexOfDataRow
    // translates between them, so that the space key ticks Achizitii and not whatever happens to
    // stand at that number.
    g.view()->setCurrentIndex(g.model().indexOfDataRow(randul(QStringLiteral("Achizitii")), 2));
    QTest::keyClick(g.view(), Qt::Key_Space);
    EXPECT_EQ(g.value(randul(QStringLiteral("Achizitii")), QStringLiteral("SELECTAT")), QVariant(true));
    EXPECT_FALSE(g.model().setData(g.model().indexOfDataRow(0, 0), QStringLiteral("alt nume")))
        << "the names are not typed over";

    w.SalvezaClick();
    // list() joins the ids with commas, so equality with one id proves two things: Achizitii was
    // attached and the link to Vanzari was removed.
    EXPECT_EQ(x.f.s(QStringLiteral("select list(IDPROFIL) from LEG_PROFIL_ROLURI where IDROLURI = %1").arg(rol)),
              QString::number(achizitii));
}

TEST(RightsGridsUi, CardRemovesTheSelectedRowsAndThePickerHandsThemOverInTheOrderShown)
{
    Fixture x;
    admin::TfProfileUseri card(x.services);
    card.SeteazaOperatii({{10, QStringLiteral("Gestiune"), QStringLiteral("A")},
                          {20, QStringLiteral("Gestiune"), QStringLiteral("B")},
                          {30, QStringLiteral("Comercial"), QStringLiteral("C")},
                          {40, QStringLiteral("Comercial"), QStringLiteral("D")}});
    card.show();
    EXPECT_EQ(card.grila->footerText(0), QStringLiteral("4"));
    selecteaza(*card.grila, {0, 2});   // 10 and 30: the first removed moves the other up
    // The answer has to be queued before the click, because the question is asked inside
    // StergeClick.
    x.mesaje.answer(true);
    card.StergeClick();
    EXPECT_EQ(x.mesaje.lastText(), QStringLiteral("Sigur sterg liniile selectate ?????"));
    // Places 0 and 2 hold 10 and 30. Once 10 is gone, place 2 holds 40, so removing by unadjusted
    // places would leave 20 and 30 instead.
    EXPECT_EQ(ids(card.operatii()), (QList<int>{20, 40}));
    EXPECT_EQ(card.grila->footerText(0), QStringLiteral("2"));

    // the operations picker appends what is selected, in the order shown
    admin::TForm341 picker(x.services, &card);
    picker.SeteazaModAlegere(1);
    // The lambda keeps a reference to the card, so the card must outlive the picker; it is
    // declared first and therefore destroyed last.
    picker.SeteazaAlegere([&card](const QList<admin::Operatie>& o) { card.AdaugaOperatii(o); });
    picker.show();
    platform::ui::Grid& g = *picker.grila;
    // Places 0 and 2 are selected below, so the list needs at least three operations.
    ASSERT_GE(g.data().rowCount(), 3);
    g.model().sort(0, Qt::DescendingOrder);
    const QList<int> alese = {0, 2};
    selecteaza(g, alese);
    // value() takes data places, which the sort does not change. On screen the descending order
    // puts row 2 above row 0, hence the reversed pair.
    const QList<int> asteptate = {g.value(2, QStringLiteral("ID")).toInt(), g.value(0, QStringLiteral("ID")).toInt()};
    picker.ValideazaClick();
    // The picked operations are added after the rows the card already has, which keep their order.
    EXPECT_EQ(ids(card.operatii()), (QList<int>{20, 40} + asteptate));
}
