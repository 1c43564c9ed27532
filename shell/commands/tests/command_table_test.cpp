/*
 * Checks the command tables from three sides: the embedded rows against fixed counts and samples,
 * the parsing of deliberately broken text, and the users database's base rows against the numbers
 * the tables use. Most tests read one shared copy from tables(), while the broken cases build
 * their own from strings. Places on the ribbon, menus and navigation bar lead to commands through
 * their handlers, and quick codes and quick-menu entries lead to them through component names. The
 * totals are exact, so adding or removing a table row means updating them, and an added operation
 * or menu entry also needs its database row.
 */
#include "shell/commands/command_table.h"
#include "shell/commands/command_registry.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QSet>

using namespace shell;

namespace {

const CommandTables& tables()
{
    // Loaded on first use and then shared by the tests, hence const: a change made by one test
    // would reach the others.
    static const CommandTables t = CommandTables::load();
    return t;
}

// Leaves out places of other kinds, such as edit fields, which would distort the command counts.
QList<CommandPlace> commandPlaces()
{
    QList<CommandPlace> out;
    for (const auto& p : tables().places())
        if (p.kind == PlaceKind::Command)
            out << p;
    return out;
}

} // namespace

TEST(CommandTable, EmbeddedTablesHoldTogether)
{
    // Loading collects its complaints in problems() instead of failing, so they are printed here
    // to show which row is at fault.
    EXPECT_TRUE(tables().problems().isEmpty()) << tables().problems().join(QLatin1Char('\n')).toStdString();
    // Tables with no rows could have no problems either, so this makes sure something was read.
    EXPECT_FALSE(tables().places().isEmpty());
}

TEST(CommandTable, CountsAsListed)
{
    int withHandler = 0, withoutHandler = 0, hidden = 0, appMenu = 0;
    QSet<QString> handlers;
    for (const auto& p : commandPlaces()) {
        if (p.handler.isEmpty())
            ++withoutHandler;
        else {
            ++withHandler;
            handlers.insert(p.handler);
        }
        hidden += p.hidden ? 1 : 0;
        appMenu += p.area == PlaceArea::ApplicationMenu ? 1 : 0;
    }
    // Counts places, not commands: 988 places share 907 handlers, so 81 of them repeat a handler
    // already used elsewhere.
    EXPECT_EQ(withHandler, 988);
    EXPECT_EQ(handlers.size(), 907);
    EXPECT_EQ(withoutHandler, 3);  // dxBarLargeButton566, dxNavBar1Item8, dxNavBar1Item50
    EXPECT_EQ(hidden, 37);
    EXPECT_EQ(appMenu, 2);
    // One command per distinct handler, so this must equal the handler count above.
    EXPECT_EQ(tables().commands().size(), 907);

    // every handler belongs to a placed component, except one whose item is gone from the bar
    QSet<QString> components, orphans;
    for (const auto& p : commandPlaces())
        components.insert(p.component);
    // chopped(5) removes "Click": dxBarLargeButton2Click gives dxBarLargeButton2, the component
    // the handler is named after.
    for (const auto& h : handlers)
        if (!components.contains(h.chopped(5)))
            orphans.insert(h);
    EXPECT_EQ(orphans, QSet<QString>({QStringLiteral("dxNavBar1Item6Click")}));

    // operation numbers: distinct count, range, handlers without a check, shared numbers
    QMap<int, int> handlersPerOp;
    int noOp = 0;
    for (const auto& c : tables().commands()) {
        // Tests whether a number is present, not whether it is nonzero: 0 is a real operation
        // shared by two handlers, while a command without a number has no rights check.
        if (c.op)
            ++handlersPerOp[*c.op];
        else
            ++noOp;
    }
    EXPECT_EQ(handlersPerOp.size(), 395);
    EXPECT_EQ(handlersPerOp.firstKey(), 0);
    EXPECT_EQ(handlersPerOp.lastKey(), 1317);
    // Together with the numbered commands this makes up the total: 907 - 130 = 777 commands share
    // the 395 numbers.
    EXPECT_EQ(noOp, 130);
    // Each entry is an operation number with its count of handlers: "28 (4)" means four handlers
    // check operation 28. Numbers used by a single handler are left out.
    const QString listed = QStringLiteral(
        "0 (2), 1 (4), 28 (4), 29 (2), 30 (5), 31 (6), 68 (2), 86 (4), 87 (2), 88 (2), 100 (2), 104 (3), "
        "106 (3), 107 (3), 108 (13), 116 (2), 117 (2), 118 (2), 123 (2), 131 (3), 132 (2), 134 (2), 135 (5), "
        "140 (2), 142 (2), 145 (2), 148 (6), 153 (2), 158 (3), 159 (10), 160 (6), 163 (12), 164 (6), 170 (4), "
        "175 (6), 178 (2), 189 (4), 196 (2), 203 (3), 204 (2), 205 (3), 208 (16), 211 (3), 217 (2), 243 (5), "
        "245 (2), 247 (2), 253 (3), 264 (2), 267 (12), 270 (2), 274 (3), 279 (5), 289 (2), 290 (4), 299 (12), "
        "305 (2), 307 (3), 314 (3), 316 (2), 317 (11), 324 (2), 341 (2), 342 (9), 346 (2), 358 (2), 360 (2), "
        "361 (3), 362 (4), 364 (9), 365 (14), 366 (2), 368 (2), 369 (5), 379 (2), 380 (2), 381 (3), 382 (4), "
        "384 (6), 385 (4), 386 (4), 387 (9), 388 (2), 389 (4), 392 (2), 394 (3), 395 (4), 396 (2), 398 (4), "
        "399 (2), 400 (7), 402 (3), 404 (2), 407 (3), 412 (25), 419 (2), 420 (5), 423 (3), 424 (6), 427 (8), "
        "428 (14), 430 (2), 433 (2), 435 (2), 444 (2), 458 (2), 459 (4), 461 (8), 1029 (2), 1033 (5), "
        "1080 (2), 1093 (2), 1101 (2), 1102 (2), 1141 (2), 1184 (11), 1221 (4), 1222 (2), 1223 (2)");
    QMap<int, int> expectedShared;
    static const QRegularExpression pair(QStringLiteral("(\\d+) \\((\\d+)\\)"));
    // Turns "28 (4)" into the entry 28 -> 4. Text that does not fit the pattern is skipped
    // silently, so keep the form exact when editing the list.
    for (const auto& m : pair.globalMatch(listed))
        expectedShared.insert(m.captured(1).toInt(), m.captured(2).toInt());
    // Drops the numbers with one handler so that the map compares with the list. Equality works
    // both ways: an extra shared number fails as well as a missing one.
    QMap<int, int> shared;
    for (auto it = handlersPerOp.cbegin(); it != handlersPerOp.cend(); ++it)
        if (it.value() > 1)
            shared.insert(it.key(), it.value());
    EXPECT_EQ(shared, expectedShared);
}

TEST(CommandTable, RibbonStructure)
{
    QStringList tabs;
    int groups = 0;
    QString lastGroup;
    for (const auto& p : tables().places()) {
        if (p.area != PlaceArea::Ribbon)
            continue;
        // Adds a tab whenever the name changes, so the rows of a tab must stand together: a tab
        // split into two runs would be listed twice and fail.
        if (tabs.isEmpty() || tabs.last() != p.tab)
            tabs << p.tab;
        // Counts changes of toolbar name from row to row, so this too depends on the rows of a
        // group being adjacent.
        if (p.toolbar != lastGroup) {
            ++groups;
            lastGroup = p.toolbar;
        }
    }
    EXPECT_EQ(tabs, QStringList({"Nomenclatoare", "Gestiune", "Documente interne", "Logistica", "Comercial",
                                 "Productie", "Proiecte", "Salarii", "Trezorerie", "Mijloace fixe",
                                 "Contabilitate", "Rapoarte stocuri", "Administrare"}));
    EXPECT_EQ(groups, 38);

    int nested = 0;
    // A path of two names is a menu inside a menu. Edit places are left out because only entries
    // that can be run should count.
    for (const auto& p : tables().places())
        if (p.menuPath().size() == 2 && p.kind != PlaceKind::Edit)
            ++nested;
    // Makes the depth limit below meaningful, by showing that menus of the deepest allowed level
    // do occur.
    EXPECT_GT(nested, 0);
    for (const auto& p : tables().places())
        EXPECT_LE(p.menuPath().size(), 2) << p.component.toStdString();
}

TEST(CommandTable, RowsAsWritten)
{
    struct Case {
        const char* component;
        // nullopt stands for a command without a rights check, which is not the same as operation
        // 0.
        std::optional<int> op;
        const char* window;
        OpenVariant variant;
        const char* steps;  // sources joined by "; "
    };
    // Picks rows that differ in variant, guard, placeholders and steps. dxBarLargeButton2 and
    // dxNavBar1Item16 are two places for one handler, so their expectations are equal.
    const Case cases[] = {
        {"dxBarLargeButton27", 107, "TForm41", OpenVariant::Standard, "grid_empty lc; grid_empty sv; call SeteazaModificare 0"},
        {"dxBarLargeButton2", 28, "TForm67", OpenVariant::Standard, "call SeteazaModAlegere 0"},
        {"dxNavBar1Item16", 28, "TForm67", OpenVariant::Standard, "call SeteazaModAlegere 0"},
        {"dxBarLargeButton7", 47, "TForm173", OpenVariant::ModalNewFreed, "call SeteazaModificare 0"},
        {"dxBarLargeButton929", 1, "TForm505", OpenVariant::NewEachTime,
         "window_caption Dosar {AtributArticol1}; call SeteazaModAlegere 0; call SeteazaTipAtribut 0"},
        {"dxBarLargeButton21", 78, "TForm121", OpenVariant::Standard,
         "call SeteazaIsAjustareStoc 0; call SeteazaModificare 1; enabled_if_month_open BitBtn5"},
        {"dxBarButton4", 289, "TForm363", OpenVariant::Standard, "guard employee_month; call SeteazaModificare 0"},
        {"dxBarLargeButton230", 392, "TForm160", OpenVariant::Standard, "guard depreciation; call SeteazaModificare 0"},
        {"dxBarLargeButton250", 407, "TForm65", OpenVariant::CreatedAtStartup, "unit_field ModAlegere 0"},
        {"dxBarLargeButton280", std::nullopt, "TForm70", OpenVariant::ModalNewFreed,
         "text Edit2 {NumePrenumeUtilizator}; text dxEdit1 {NumeUtilizator}"},
        {"dxBarLargeButton644", 1296, "TForm111", OpenVariant::Standard, ""},
    };
    for (const auto& c : cases) {
        // Names the row in each failure message, since the checks below are shared by all rows.
        SCOPED_TRACE(c.component);
        const Command* cmd = tables().commandByComponent(QString::fromLatin1(c.component));
        // Stops the test on a missing command, because the following lines dereference the
        // pointer.
        ASSERT_NE(cmd, nullptr);
        EXPECT_EQ(cmd->op, c.op);
        EXPECT_EQ(cmd->window, QLatin1String(c.window));
        EXPECT_EQ(cmd->variant, c.variant);
        QStringList steps;
        // Compares the steps as written in the table, so their order counts too. A command without
        // steps gives an empty string.
        for (const auto& s : cmd->steps)
            steps << s.source;
        EXPECT_EQ(steps.join(QStringLiteral("; ")), QLatin1String(c.steps));
    }
    // special commands
    EXPECT_EQ(tables().commandByComponent(QStringLiteral("dxBarLargeButton20"))->action, QLatin1String("exit"));
    // Doing nothing is an explicit action, so the command exists and keeps its operation number.
    // That differs from dxBarLargeButton566 below, which has no handler and so no command.
    EXPECT_EQ(tables().commandByComponent(QStringLiteral("dxBarLargeButton156"))->action, kActionNothing);
    EXPECT_EQ(tables().commandByComponent(QStringLiteral("dxBarLargeButton156"))->op, 275);
    EXPECT_EQ(tables().commandByComponent(QStringLiteral("dxBarLargeButton566")), nullptr);

    // freeing on close belongs to the window class
    for (auto [window, freed] : {std::pair{"TForm67", true}, {"TForm511", true}, {"TfUtilizatoriD", true},
                                 {"TForm93", false}, {"TForm510", false}, {"TForm173", false}})
        EXPECT_EQ(tables().freedOnClose(QLatin1String(window)), freed) << window;
}

TEST(CommandTable, QuickCodes)
{
    EXPECT_EQ(tables().quickCodes().size(), 82);
    for (const auto& q : tables().quickCodes()) {
        const Command* c = tables().commandByComponent(q.component);
        // Guards the caption check below, which dereferences the command.
        ASSERT_NE(c, nullptr) << q.code;
        // the code is the number at the end of the command's caption
        EXPECT_TRUE(c->caption.trimmed().endsWith(QLatin1Char('/') + QString::number(q.code)))
            << q.code << " " << c->caption.toStdString();
    }
    const QuickCode* twelve = tables().quickCode(12);
    ASSERT_NE(twelve, nullptr);
    // The quick code's own number; CommandRegistry checks it instead of the command's.
    EXPECT_EQ(twelve->op, 365);
    const QuickCode* ten = tables().quickCode(10);
    // omit names steps of the linked command to leave out, so code 10 opens its window without
    // setting the selection mode.
    ASSERT_EQ(ten->omit.size(), 1);
    EXPECT_EQ(ten->omit[0].name, QLatin1String("SeteazaModAlegere"));
    // A quick code can replace the variant: dxBarButton4 opens TForm363 as Standard, while code
    // 103 opens the same class as a modal window freed afterwards.
    EXPECT_EQ(tables().quickCode(103)->variant, OpenVariant::ModalNewFreed);
    EXPECT_EQ(tables().quickCode(106)->variant, OpenVariant::Modal);
    EXPECT_EQ(tables().quickCode(81)->component, QLatin1String("dxBarLargeButton27"));
    // An absent code gives null, which the registry reports as Unknown for "/64".
    EXPECT_EQ(tables().quickCode(64), nullptr);
}

TEST(CommandTable, QuickMenuLinks)
{
    // The 819 links and the nine unbound numbers below add up to 828, the highest number tried
    // here.
    EXPECT_EQ(tables().quickMenu().size(), 819);
    for (int unbound : {189, 363, 364, 379, 380, 381, 642, 762, 828})
        EXPECT_EQ(tables().quickMenuLink(unbound), nullptr) << unbound;
    // Dereferences the link unchecked, so pass it only numbers that have one.
    const auto componentOf = [](int id) { return tables().quickMenuLink(id)->component; };
    EXPECT_EQ(componentOf(1), QLatin1String("dxBarLargeButton1"));
    EXPECT_EQ(componentOf(75), QLatin1String("dxBarButton15"));
    EXPECT_EQ(componentOf(85), QLatin1String("dxNavBar1Item13"));
    EXPECT_EQ(componentOf(827), QLatin1String("dxBarLargeButton987"));
    // Compares pointers, so both entries of a pair must lead to the very same Command, not merely
    // to two with equal content.
    for (auto [a, b] : {std::pair{125, 126}, {198, 199}, {786, 787}, {797, 798}, {100, 416}, {103, 796},
                        {109, 797}, {113, 799}, {127, 311}, {228, 374}})
        EXPECT_EQ(tables().commandByComponent(componentOf(a)), tables().commandByComponent(componentOf(b)))
            << a << "/" << b;
}

TEST(CommandTable, StepPlaceholdersNameContextValues)
{
    // Captures the name between the braces: "Dosar {AtributArticol1}" gives AtributArticol1.
    static const QRegularExpression placeholder(QStringLiteral("\\{([^}]*)\\}"));
    // A default context is enough, because only the name must be known. A value that is present
    // but empty passes; an unknown name gives no value.
    const WorkingContext context;
    for (const auto& c : tables().commands())
        for (const auto& s : c.steps)
            for (const auto& m : placeholder.globalMatch(s.value))
                EXPECT_TRUE(CommandRegistry::contextValue(context, m.captured(1)).has_value())
                    << s.source.toStdString();
}

TEST(CommandTable, BrokenFilesAreReported)
{
    // Fifteen columns, used for all three files that hold places. The good row below has the same
    // number of fields, many of them empty, so count the tabs when changing either.
    const QString head = QStringLiteral(
        "tab\tgroup\ttoolbar\tmenu\tcomponent\thidden\thandler\tkind\tcaption\top\twindow\twindow_caption\tvariant\taction\tsteps\n");
    // The valid row that most cases start from. Each case replaces one piece of it, so the
    // replaced text must occur here exactly or the case would test an unbroken row.
    const QString good = QStringLiteral("T\tG\tB\t\tb1\t\tb1Click\tcommand\tA\t5\tTForm1\tA\t\t\tcall SeteazaModAlegere 0\n");
    struct Case {
        const char* what;
        QString ribbon;
        QString quickCodes;
        QString quickMenu;
        // Only a fragment of the report, so the rest of the wording can change without breaking
        // the case.
        const char* expected;
    };
    const QString qcHead = QStringLiteral("code\tcomponent\top\tomit\tvariant\n");
    // Puts a "freed" column between variant and action, making sixteen. QString(head) makes a copy
    // first because replace() changes the string it is called on.
    const QString headFreed = QString(head).replace(QStringLiteral("\tvariant\t"), QStringLiteral("\tvariant\tfreed\t"));
    const QString freedRow = QStringLiteral("T\tG\tB\t\tb2\t\tb2Click\tcommand\tA\t5\tTForm1\tA\t\t1\t\t\n");
    // Same window, TForm1, but with freed left empty and both component and handler renamed from
    // b2 to b3. The two rows then disagree only about freeing the window.
    const QString keptRow = QString(freedRow).replace(QStringLiteral("\t1\t\t\n"), QStringLiteral("\t\t\t\n")).replace(
        QStringLiteral("b2"), QStringLiteral("b3"));
    const QString qmHead = QStringLiteral("id\tcomponent\n");
    // For "places disagree" the same handler, b1Click, appears twice, with operation 5 and then 6.
    // For "quick code to nothing" the row names b2, which the good row does not define.
    const Case cases[] = {
        {"short row", head + QStringLiteral("T\tG\tB\n"), {}, {}, "columns"},
        {"operation not a number", head + QString(good).replace(QStringLiteral("\t5\t"), QStringLiteral("\tx\t")), {}, {}, "not a number"},
        {"unknown step", head + QString(good).replace(QStringLiteral("call SeteazaModAlegere 0"), QStringLiteral("jump 3")), {}, {}, "unknown step"},
        {"setter value not a number", head + QString(good).replace(QStringLiteral("call SeteazaModAlegere 0"), QStringLiteral("call SeteazaModAlegere zero")), {}, {}, "unknown step"},
        {"handler not a click handler", head + QString(good).replace(QStringLiteral("b1Click"), QStringLiteral("b1")), {}, {}, "click handler"},
        {"no window", head + QString(good).replace(QStringLiteral("TForm1\tA"), QStringLiteral("\tA")), {}, {}, "opens no window"},
        {"unknown variant", head + QString(good).replace(QStringLiteral("\tA\t\t\t"), QStringLiteral("\tA\tsideways\t\t")), {}, {}, "unknown variant"},
        {"places disagree", head + good + QString(good).replace(QStringLiteral("\t5\t"), QStringLiteral("\t6\t")), {}, {}, "differs"},
        {"commands of a window disagree on freeing it", headFreed + freedRow + keptRow, {}, {}, "differ on freeing"},
        {"quick code to nothing", head + good, qcHead + QStringLiteral("7\tb2\t\t\t\n"), {}, "runs no command"},
        {"quick code omits a missing step", head + good, qcHead + QStringLiteral("7\tb1\t\tcall SeteazaAltceva\t\n"), {}, "has no step"},
        {"quick code twice", head + good, qcHead + QStringLiteral("7\tb1\t\t\t\n7\tb1\t\t\t\n"), {}, "twice"},
        {"menu entry to nothing", head + good, {}, qmHead + QStringLiteral("3\tb7\n"), "runs no command"},
        {"menu entry not a number", head + good, {}, qmHead + QStringLiteral("x\tb1\n"), "entry number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The other two place files hold just the header, so a report can come only from the text
        // under test.
        const CommandTables t = CommandTables::fromTexts({{QStringLiteral("ribbon.tsv"), c.ribbon},
                                                          {QStringLiteral("application_menu.tsv"), head},
                                                          {QStringLiteral("navigation_bar.tsv"), head},
                                                          {QStringLiteral("quick_codes.tsv"), c.quickCodes},
                                                          {QStringLiteral("quick_menu.tsv"), c.quickMenu}});
        EXPECT_TRUE(t.problems().join(QLatin1Char('\n')).contains(QLatin1String(c.expected)))
            << t.problems().join(QLatin1Char('\n')).toStdString();
    }
    // the good row alone is clean
    const CommandTables ok = CommandTables::fromTexts({{QStringLiteral("ribbon.tsv"), head + good},
                                                       {QStringLiteral("application_menu.tsv"), head},
                                                       {QStringLiteral("navigation_bar.tsv"), head}});
    // The cases above rest on this: if the good row caused a report itself, a match might not come
    // from the planted fault. It also shows that the quick-code and quick-menu files may be left
    // out.
    EXPECT_TRUE(ok.problems().isEmpty()) << ok.problems().join(QLatin1Char('\n')).toStdString();
}

TEST(CommandStep, Parse)
{
    // For refused text only ok is compared, so the kind, name and value in those rows are fillers.
    struct Case {
        const char* text;
        bool ok;
        CommandStep::Kind kind;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"call SeteazaModAlegere 0", true, CommandStep::Call, "SeteazaModAlegere", "0"},
        {"call InitValori", true, CommandStep::Call, "InitValori", ""},
        {"call SeteazaModAlegere -1", true, CommandStep::Call, "SeteazaModAlegere", "-1"},
        {"text cxTextEdit1", true, CommandStep::Text, "cxTextEdit1", ""},
        {"text cxComboBox1 Cod articol Korvane", true, CommandStep::Text, "cxComboBox1", "Cod articol Korvane"},
        {"window_caption Dosar {AtributArticol1}", true, CommandStep::WindowCaption, "", "Dosar {AtributArticol1}"},
        {"checked cxCheckBox5 1", true, CommandStep::Checked, "cxCheckBox5", "1"},
        {"checked cxCheckBox5 2", false, CommandStep::Checked, "", ""},
        {"month_open", true, CommandStep::MonthOpen, "", ""},
        {"month_open now", false, CommandStep::MonthOpen, "", ""},
        {"guard", false, CommandStep::Guard, "", ""},
        {"item LMDRadioGroup1 x", false, CommandStep::Item, "", ""},
        {"", false, CommandStep::Call, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto s = parseCommandStep(QString::fromLatin1(c.text));
        // Also covers the refusals: a missing name, extra words after month_open, and a checked
        // value of 2 or an item value of "x" give no step rather than a half-filled one.
        ASSERT_EQ(s.has_value(), c.ok);
        if (!s)
            continue;
        EXPECT_EQ(s->kind, c.kind);
        EXPECT_EQ(s->name, QLatin1String(c.name));
        // The value is the whole rest of the text after the name, blanks included, so a caption or
        // combo text of several words needs no quoting. It is empty when nothing follows.
        EXPECT_EQ(s->value, QLatin1String(c.value));
    }
    const auto many = parseCommandStep(QStringLiteral("disabled_if_month_closed A B C"));
    ASSERT_TRUE(many);
    // This kind takes several control names, kept in the order written in controls.
    EXPECT_EQ(many->controls, QStringList({"A", "B", "C"}));
}

#include "platform/db/query.h"
#include "platform/testing/test_databases.h"

// The users database's base rows cover what the command tables need.
TEST(CommandRowsDb, OperationsAndMenuEntriesCoverTheTables)
{
    platform::testing::TestDb t(QStringLiteral("users"));
    // Compared exactly with the stored GRUPAPRINCIPALA text, so the spellings follow the database.
    // They are not the ribbon's tab names: Aprovizionare stands here where the ribbon has
    // Logistica.
    const QStringList mainGroups = {"Nomenclatoare", "Gestiune", "Documente interne", "Aprovizionare", "Comercial",
                                    "Productie", "Proiecte", "Salarii", "Trezorerie", "Mijloace fixe",
                                    "Contabilitate", "Rapoate stocuri", "Administrare", "Meniu rapid"};
    QSet<int> ops;
    platform::db::Query q(t.tr);
    q.setSql(QStringLiteral("select ID, DENUMIRE, GRUPA, GRUPAPRINCIPALA from OPERATII"));
    q.open();
    while (!q.eof()) {
        ops.insert(q.field("ID").asInt());
        // rows with an empty name or group are never listed by the operations window
        EXPECT_FALSE(q.field("DENUMIRE").asString().isEmpty());
        EXPECT_FALSE(q.field("GRUPA").asString().isEmpty());
        EXPECT_TRUE(mainGroups.contains(q.field("GRUPAPRINCIPALA").asString())) << q.field("ID").asInt();
        // Moves to the next row; without it eof() would never become true.
        q.next();
    }
    // Quick codes are included because they can bring a number of their own, as code 12 does with
    // 365.
    QSet<int> used;
    for (const auto& c : tables().commands())
        if (c.op)
            used.insert(*c.op);
    for (const auto& c : tables().quickCodes())
        if (c.op)
            used.insert(*c.op);
    // Works in both directions: an operation used by the tables but absent from the database
    // fails, and so does a base row that nothing uses.
    EXPECT_EQ(ops, used);

    QSet<int> entries;
    q.setSql(QStringLiteral("select ID from MENIUKORVANE"));
    q.open();
    for (; !q.eof(); q.next())
        entries.insert(q.field("ID").asInt());
    QSet<int> linked;
    for (const auto& m : tables().quickMenu())
        linked.insert(m.id);
    // Both directions again: each menu entry in the database needs a link, and each link needs an
    // entry.
    EXPECT_EQ(entries, linked);
    // new rows continue after the base rows
    EXPECT_EQ(t.scalar(QStringLiteral("select gen_id(G_OPERATII, 0) from rdb$database")), QLatin1String("1317"));
    // gen_id with step 0 reads the generator without advancing it. At 827 the next step of one
    // gives 828, a number that has no link in the tables.
    EXPECT_EQ(t.scalar(QStringLiteral("select gen_id(GEN_MENIUKORVANE_ID, 0) from rdb$database")), QLatin1String("827"));
}
