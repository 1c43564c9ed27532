// The include rules of the layers: each kind of fault is caught, and the source
// tree has none.
#include "app/tests/include_rules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using app::test::IncludeRules;

namespace {

// Fixed sets keep the table of cases independent of the real source tree and of the installed Qt.
// "firebird" is absent from the top folders, which is what makes its header count as foreign.
IncludeRules sampleRules()
{
    IncludeRules rules;
    rules.topFolders = {"platform", "db", "shell", "admin", "ledger", "catalog", "app", "bench"};
    rules.widgetHeaders = {"QMessageBox", "qmessagebox.h", "QPrinter", "QWidget"};
    return rules;
}

// Checks violation() alone, on path strings; none of the files named has to exist. The rows come
// in pairs where they can, one refused and one allowed, so that a rule made too strict fails as
// well as one made too loose.
TEST(IncludeLayers, EachRule)
{
    struct Case {
        const char* file;
        const char* header;
        // True for an include in angle brackets, which is checked against the widget headers only;
        // quoted ones go through the layer rules.
        bool angled;
        bool allowed;
    };
    const Case cases[] = {
        // layers: platform <- shell <- areas <- app
        {"platform/db/query.cpp", "shell/core/transactions.h", false, false},
        {"shell/core/login.cpp", "admin/users.h", false, false},
        {"shell/core/login.cpp", "platform/db/query.h", false, true},
        {"admin/users.cpp", "shell/core/passwords.h", false, true},
        {"app/main.cpp", "admin/ui/admin_commands.h", false, true},
        // no area includes another, except a test using another area's fixtures
        {"ledger/balances.cpp", "catalog/item_codes.h", false, false},
        {"ledger/tests/balances_db_test.cpp", "admin/users.h", false, false},
        {"ledger/tests/journal_lines.h", "admin/tests/month_fixture.h", false, true},
        // the shell's roles: text, core, commands or reports, ui
        {"shell/core/login.cpp", "shell/text/small_routines.h", false, true},
        {"shell/text/month_dates.cpp", "shell/core/settings_lookup.h", false, false},
        {"shell/commands/command_table.cpp", "shell/reports/report_modules.h", false, false},
        {"shell/reports/report_modules.cpp", "shell/core/working_context.h", false, true},
        {"shell/ui/main_window.cpp", "shell/commands/command_registry.h", false, true},
        // logic and windows
        {"admin/users.cpp", "admin/ui/users_window.h", false, false},
        {"platform/report/report.cpp", "platform/report/ui/printing.h", false, false},
        {"admin/ui/users_window.cpp", "admin/users.h", false, true},
        {"admin/tests/users_card_ui_test.cpp", "shell/ui/main_window.h", false, true},
        {"admin/users.cpp", "QMessageBox", true, false},
        {"admin/users.cpp", "qmessagebox.h", true, false},
        {"shell/core/login.cpp", "QtWidgets/QLineEdit", true, false},
        {"platform/report/document.cpp", "QPrinter", true, false},
        {"platform/report/ui/printing.cpp", "QPrinter", true, true},
        {"platform/report/document.cpp", "QPainter", true, true},
        {"platform/testing/test_main.cpp", "QWidget", true, true},
        // test helpers
        {"shell/core/login.cpp", "shell/testing/scripted_messages.h", false, false},
        {"admin/users.cpp", "platform/testing/test_databases.h", false, false},
        {"shell/core/tests/audit_trail_db_test.cpp", "shell/testing/company_fixture.h", false, true},
        // not ours: system headers and same-folder includes
        {"admin/users.cpp", "firebird/Interface.h", false, true},
        {"shell/commands/tests/command_registry_test.cpp", "command_registry_test.moc", false, true},
    };
    const IncludeRules rules = sampleRules();
    for (const Case& c : cases) {
        const QString why = rules.violation(c.file, c.header, c.angled);
        // violation() returns an empty text for a permitted include, so emptiness is compared with
        // the expected permission. The text is printed on a mismatch to show which rule answered.
        EXPECT_EQ(why.isEmpty(), c.allowed) << c.file << " -> " << c.header << ": " << why.toStdString();
    }
}

// Builds a small tree on disk and runs the whole path over it: finding the source folders, reading
// the lines and reporting the place.
TEST(IncludeLayers, WalksTheTopFoldersWithLineNumbers)
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    // ASSERT_TRUE returns from this lambda only, so after a failed open the test itself goes on.
    // mkpath makes the missing parent folders first.
    const auto write = [&](const QString& path, const QByteArray& text) {
        root.mkpath(QFileInfo(path).path());
        QFile f(root.filePath(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    // An empty CMakeLists.txt is enough, as sourceFolders() looks at its presence and not at its
    // content.
    for (const char* folder : {"shell", "admin"})
        write(QString::fromLatin1(folder) + "/CMakeLists.txt", "");
    // The faulty include is on the third line, with blanks before and after the "#", so both the
    // line count and the loose pattern are tested.
    write("shell/core/a.cpp", "// a\n#include <QString>\n  #  include \"admin/b.h\"\n");
    // An area may include the shell, so this file must add nothing to the result.
    write("admin/b.h", "#pragma once\n#include \"shell/core/a.h\"\n");
    write("build/shell/c.cpp", "#include \"admin/b.h\"\n");   // no CMakeLists.txt: not a source folder

    // widgetHeaders stays empty here, so <QString> cannot be reported.
    IncludeRules rules;
    rules.topFolders = app::test::sourceFolders(dir.path());
    EXPECT_EQ(rules.topFolders, (QSet<QString>{"shell", "admin"}));
    const QStringList found = app::test::includeViolations(dir.path(), rules);
    // A fatal check, because found[0] below needs an entry.
    ASSERT_EQ(found.size(), 1) << found.join('\n').toStdString();
    // The prefix fixes the file and line and leaves the wording of the reason free.
    EXPECT_TRUE(found[0].startsWith("shell/core/a.cpp:3: ")) << found[0].toStdString();
}

// Reads the real header folders, because the set is a difference between modules and depends on
// what each of them holds. The second list guards the subtraction: without it QAction would count
// as a widget header, and logic could not include it.
TEST(IncludeLayers, WidgetHeadersOfTheInstalledQt)
{
    const QSet<QString> names = app::test::widgetHeaderNames(QStringLiteral(QT_HEADERS_DIR));
    for (const char* name : {"QMessageBox", "QWidget", "QFileDialog", "QPrinter", "QPrintDialog", "qmessagebox.h"})
        EXPECT_TRUE(names.contains(name)) << name;
    // moved to Gui in Qt 6, still forwarded from Widgets
    for (const char* name : {"QAction", "QString", "QPainter", "QPdfWriter"})
        EXPECT_FALSE(names.contains(name)) << name;
}

// The check on the real tree; a new forbidden include anywhere in the source folders fails here
// with its file and line.
TEST(IncludeLayers, SourceTreeFollowsTheLayers)
{
    IncludeRules rules;
    rules.topFolders = app::test::sourceFolders(QStringLiteral(KORVANE_SOURCE_DIR));
    rules.widgetHeaders = app::test::widgetHeaderNames(QStringLiteral(QT_HEADERS_DIR));
    // With empty sets the walk would find nothing and the test would pass without checking. These
    // two names prove that both directories were read.
    ASSERT_TRUE(rules.topFolders.contains("shell"));
    ASSERT_TRUE(rules.widgetHeaders.contains("QMessageBox"));
    const QStringList found = app::test::includeViolations(QStringLiteral(KORVANE_SOURCE_DIR), rules);
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

} // namespace
