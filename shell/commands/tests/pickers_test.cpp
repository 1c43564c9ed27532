/*
 * Checks how Pickers hands chosen rows to the callback registered for a form and mode, and how it
 * opens forms through a registered opener. One shared list records what each callback received, so
 * a single comparison proves both the order of the calls and the text they saw.
 */
#include "shell/commands/pickers.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

PickedRow row(const QString& cod)
{
    // Stored as "CodProdus" but read as "CODPRODUS" and "codprodus" below, so the tests also pin
    // down that column names ignore case.
    PickedRow r;
    r.set(QStringLiteral("CodProdus"), cod);
    return r;
}

TEST(Pickers, AModeWritesItsCallerAndAnUnregisteredOneChoosesNothing)
{
    Pickers p;
    QStringList scrise;
    p.add(QStringLiteral("TForm67"), 5, [&](const PickedRow& r) {
        scrise << r.text(QStringLiteral("CODPRODUS"));
        return !r.text(QStringLiteral("codprodus")).isEmpty();
    });
    p.add(QStringLiteral("TForm67"), 2, PickerMode{[&](const PickedRow& r) {
                                                        scrise << u'+' + r.text(QStringLiteral("CODPRODUS"));
                                                        return false;
                                                    },
                                                    true});
    const QList<PickedRow> doua{row(QStringLiteral(" A1 ")), row(QStringLiteral("B2"))};

    EXPECT_TRUE(p.choose(QStringLiteral("TForm67"), 5, doua));   // the current row only
    EXPECT_FALSE(p.choose(QStringLiteral("TForm67"), 5, {row({})}));
    EXPECT_TRUE(p.choose(QStringLiteral("TForm67"), 2, doua));   // every row; closes though each said false
    // " A1 " comes back as "A1", so text() trims. The empty entry is mode 5's call for the blank
    // row.
    EXPECT_EQ(scrise, (QStringList{QStringLiteral("A1"), QString(), QStringLiteral("+A1"), QStringLiteral("+B2")}));

    EXPECT_FALSE(p.choose(QStringLiteral("TForm67"), 7, doua));
    EXPECT_FALSE(p.choose(QStringLiteral("TForm68"), 5, doua));
    EXPECT_FALSE(p.choose(QStringLiteral("TForm67"), 5, {}));
    // Mode 5 was added before mode 2, yet the list comes back ascending.
    EXPECT_EQ(p.modes(QStringLiteral("TForm67")), (QList<int>{2, 5}));
    EXPECT_TRUE(p.modes(QStringLiteral("TForm68")).isEmpty());
}

TEST(Pickers, OpensOnlyWhatItsAreaRegistered)
{
    Pickers p;
    int deschis = -1;
    EXPECT_FALSE(p.canOpen(QStringLiteral("TForm68")));
    EXPECT_FALSE(p.open(QStringLiteral("TForm68"), 37));
    p.setOpener(QStringLiteral("TForm68"), [&](int mode) { deschis = mode; });
    EXPECT_TRUE(p.open(QStringLiteral("TForm68"), 37));
    EXPECT_EQ(deschis, 37);
}

} // namespace
