// The typed-account check of a box and of a grid cell, for each rule the
// accounting windows use: which chart, which kinds, exact or case-insensitive,
// and what a refusal leaves in the box.
#include "accounting_fixture.h"

#include "setup/ui/typed_box.h"

#include "platform/ui/grid.h"

#include <QLineEdit>

namespace {

using namespace setup;

const Message kNotFound{QStringLiteral("Note contabile"), QStringLiteral("Contul introdus nu exista in baza de date !!!")};
// The cases compare only the message text, so a changed title would not fail here.
const Message kRefused{QStringLiteral("Parametrizare conturi contabile"), QStringLiteral("Contul introdus nu este analitic !!!")};

// The rules of the windows: the parameters' final-account boxes (master, F),
// its "not a parent" boxes (kept text, looked up again), the partner boxes
// (the working month's chart) and the import's case-insensitive symbols.
const TypedAccount kMasterFinal{{ChartOf::Master, AccountKind::Final, SymbolMatch::Exact}, kNotFound, kRefused};
// After a refusal the text stays but the id does not move: typing 411 leaves 411 in the box while
// the id is still 1.
const TypedAccount kMasterNotParent{{ChartOf::Master, AccountKind::NotParent, SymbolMatch::Exact},
                                    kNotFound,
                                    {QStringLiteral("Planul de conturi"), QStringLiteral("Contul introdus are analitice !!!!")},
                                    OnRefusal::KeepTyped,
                                    WhenEmpty::ClearAlways,
                                    true};
// The two charts differ by one account each way: 4426 is found here with id 50 but not in the
// master, and 462 is in the master but not here.
const TypedAccount kMonthFinal{{ChartOf::WorkingMonth, AccountKind::Final, SymbolMatch::Exact}, kNotFound, kRefused};
const TypedAccount kMonthAnyCase{{ChartOf::WorkingMonth, AccountKind::Any, SymbolMatch::IgnoreCase}, kNotFound, kRefused};

// One typed value under one rule, with what must be left behind. Each case starts from account 401
// with id 1, so a refusal expects id 1 again.
struct Case {
    const char* name;
    const TypedAccount* rule;
    const char* typed;
    int id;                // the id kept afterwards (the box starts on 401, id 1)
    const char* shown;     // the box's text afterwards
    const char* message;   // empty: none
};

// The edit box and the grid cell run through this same table, so they have to agree on every rule.
// For example, 401.a is unknown to the exact rule and leaves 401, while the case-insensitive rule
// finds id 53 and rewrites the text as the stored 401.A.
const Case kCases[] = {
    {"master final takes 401 trimmed", &kMasterFinal, " 5121 ", 4, "5121", ""},
    {"master final refuses a parent", &kMasterFinal, "411", 1, "401", "Contul introdus nu este analitic !!!"},
    {"master final refuses a kind other than F", &kMasterFinal, "409", 1, "401", "Contul introdus nu este analitic !!!"},
    {"master final does not see the month's own account", &kMasterFinal, "4426", 1, "401", "Contul introdus nu exista in baza de date !!!"},
    {"master final is exact", &kMasterFinal, "401.a", 1, "401", "Contul introdus nu exista in baza de date !!!"},
    {"not a parent takes another kind", &kMasterNotParent, "409", 52, "409", ""},
    {"not a parent keeps the refused text", &kMasterNotParent, "411", 1, "411", "Contul introdus are analitice !!!!"},
    {"month final takes the month's own account", &kMonthFinal, "4426", 50, "4426", ""},
    {"month final does not see the master's own account", &kMonthFinal, "462", 1, "401", "Contul introdus nu exista in baza de date !!!"},
    {"case-insensitive finds 401.A", &kMonthAnyCase, " 401.a ", 53, "401.A", ""},
    {"case-insensitive takes a parent", &kMonthAnyCase, "411", 2, "411", ""},
};

class TypedBoxUi : public setup::test::AccountingFixture {};

TEST_F(TypedBoxUi, AnEditBoxChecksTheTypedAccountByItsRule)
{
    // Declared outside the loop so that it outlives every edit whose check reads through it.
    platform::db::Transaction rTrans(ts.tg.dgest);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that a case without a message compares with an empty text and
        // not with the previous refusal.
        ts.mesaje.log.clear();
        QLineEdit edit;
        int id = 1;
        QString accepted = QStringLiteral("401");
        // The first callback gives the text to go back to on a refusal, the second receives the id
        // and text of an accepted account. Both work on this iteration's locals.
        TypedBox* box = attachAccount(&edit, ts.services, rTrans, *c.rule,
                                      {[&] { return accepted; }, [&](int i, const QString& t) {
                                           id = i;
                                           accepted = t;
                                       }});
        edit.setText(QString::fromUtf8(c.typed));
        // check() must return true exactly when the case expects no message. Wrapping the literal
        // in a QByteArray tests its content rather than its pointer.
        EXPECT_EQ(box->check(), QByteArray(c.message).isEmpty());
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(ts.mesaje.lastText(), QString::fromUtf8(c.message));
    }
}

TEST_F(TypedBoxUi, AGridCellChecksTheTypedAccountByItsRule)
{
    using platform::ui::GridColumn;
    platform::db::Transaction rTrans(ts.tg.dgest);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ts.mesaje.log.clear();
        platform::ui::Grid grid(nullptr, {GridColumn(QStringLiteral("IDCONT"), QStringLiteral("Id"), platform::ui::ValueKind::Integer),
                                          GridColumn(QStringLiteral("SIMBOL"), QStringLiteral("Simbol cont")).editableInPlace(),
                                          GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire"))});
        // The typed symbol sits in SIMBOL, the account's id goes to IDCONT, and the last argument
        // names the column that receives the account's name.
        attachAccountColumn(&grid, QStringLiteral("SIMBOL"), QStringLiteral("IDCONT"), ts.services, rTrans, *c.rule,
                            QStringLiteral("DENUMIRE"));
        const int r = grid.data().appendRow();
        grid.data().setValue(r, 0, 1);
        grid.data().setValue(r, 1, QStringLiteral("401"));
        // The row was put straight into the data, so the model is refreshed before it is asked for
        // that row's index.
        grid.refresh();
        // Writing with the edit role is how a Qt cell editor commits its text, so the column's
        // check runs as it would after typing.
        grid.model().setData(grid.model().indexOfDataRow(r, 1), QString::fromUtf8(c.typed), Qt::EditRole);
        EXPECT_EQ(grid.value(r, QStringLiteral("IDCONT")).toInt(), c.id);
        EXPECT_EQ(grid.value(r, QStringLiteral("SIMBOL")).toString(), QString::fromUtf8(c.shown));
        EXPECT_EQ(ts.mesaje.lastText(), QString::fromUtf8(c.message));
        // The name starts empty, so a filled one proves that the accepted account was written
        // through to its own column.
        if (QByteArray(c.message).isEmpty())
            EXPECT_FALSE(grid.value(r, QStringLiteral("DENUMIRE")).toString().isEmpty());
    }
}

TEST_F(TypedBoxUi, AnEmptyBoxForgetsItsAccountOnlyWhenItsRuleSaysSo)
{
    platform::db::Transaction rTrans(ts.tg.dgest);
    for (const WhenEmpty when : {WhenEmpty::ClearAlways, WhenEmpty::ClearWhenAccepted}) {
        QLineEdit edit;
        int id = 77;   // an account whose record has gone: loaded with an empty text
        QString accepted;
        // A copy, so that changing whenEmpty does not touch the rule shared by the cases.
        TypedAccount rule = kMasterFinal;
        rule.whenEmpty = when;
        TypedBox* box = attachAccount(&edit, ts.services, rTrans, rule,
                                      {[&] { return accepted; }, [&](int i, const QString& t) {
                                           id = i;
                                           accepted = t;
                                       }});
        // Blanks alone count as empty.
        edit.setText(QStringLiteral("  "));
        EXPECT_TRUE(box->check());
        // ClearAlways sets the id to 0 even though the accepted text was already empty.
        // ClearWhenAccepted leaves 77, so a record whose account has gone is not changed just by
        // leaving its box.
        EXPECT_EQ(id, when == WhenEmpty::ClearAlways ? 0 : 77);
    }
    EXPECT_TRUE(ts.mesaje.empty());
}

} // namespace
