// The embedded layouts: found by module and name, and every one the program
// carries loads and belongs to a report module that names it.
#include "platform/report/report.h"
#include "shell/reports/report_layouts.h"
#include "shell/reports/report_module_set.h"

#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A name with no layout behind it must raise LayoutError rather than give back an empty report.
TEST(ReportLayouts, EmbeddedLayoutLoadsByModuleAndName)
{
    shell::initReportLayouts();
    platform::report::Report report = platform::report::Report::fromResource("bl", "rb1");
    EXPECT_EQ(report.name(), "rb1");
    EXPECT_EQ(report.layout().pipeline, "pb1");
    EXPECT_THROW(platform::report::Report::fromResource("bl", "nu_exista"), platform::report::LayoutError);
}

TEST(ReportLayouts, EveryCarriedLayoutLoadsAndBelongsToItsModule)
{
    shell::initReportLayouts();
    auto module = shell::CreeazaModuleRapoarte();
    int found = 0;
    QDirIterator it(QStringLiteral(":/reports"), {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        const QString instanta = file.dir().dirName();
        const QString nume = file.completeBaseName();
        ++found;
        SCOPED_TRACE(file.filePath().toStdString());
        // A layout that throws is recorded and the walk goes on, so that it does not hide the ones
        // after it.
        try {
            EXPECT_EQ(platform::report::loadLayout(file.filePath()).name, nume);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        const shell::ModulRapoarte* m = shell::ModulDupaInstanta(*module, instanta);
        // Fatal, because the next check goes through m.
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->AreRaport(nume));
    }
    // An empty resource tree would skip the loop and pass with nothing checked.
    EXPECT_GT(found, 0);
}

} // namespace
