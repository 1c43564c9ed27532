// A report over a query's rows while other users change the table between the
// report's two passes: the pages, their number and "Pagina n din m" stay those of
// the rows read once.
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/testing/test_databases.h"
#include "shell/reports/query_rows.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Ten rows to a page, the page number above them.
const char* kLista = R"({ "name": "rlista", "pipeline": "plista", "font": { "family": "DejaVu Sans", "size": 8 },
  "page": { "size": "custom", "width": 120, "height": 80, "margins": [10, 10, 10, 10] },
  "pageHeader": { "height": 10, "items": [ { "name": "pagina", "x": 0, "y": 0, "w": 100, "h": 5, "text": "Pagina {page} din {pages}" } ] },
  "detail": { "height": 5, "items": [ { "name": "denumire", "kind": "field", "field": "DENUMIRE", "x": 0, "y": 0, "w": 60, "h": 5 },
    { "name": "valoare", "kind": "field", "field": "VALOARE", "format": "#,0.00", "x": 60, "y": 0, "w": 30, "h": 5 } ] } })";

void insertRows(platform::testing::TestDb& t, int from, int to)
{
    t.exec(QStringLiteral("execute block as declare i integer = %1; begin "
                          "while (i <= %2) do begin "
                          "insert into LISTA_TEST (ID, DENUMIRE, VALOARE) values (:i, 'Articol ' || :i, :i * 1.5); "
                          "i = i + 1; end end")
               .arg(from)
               .arg(to));
}

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(QueryRowsDb, OtherUsersChangesBetweenThePassesDoNotReachThePages)
{
    platform::testing::TestDb t(QStringLiteral("users"));
    t.exec("create table LISTA_TEST (ID integer not null primary key, DENUMIRE varchar(40), VALOARE numeric(15,2))");
    insertRows(t, 1, 45);

    platform::db::Query q(t.tr);
    q.setSql("select DENUMIRE, VALOARE from LISTA_TEST order by ID");
    const auto rows = shell::bufferQueryRows(q);
    t.tr.commit();
    ASSERT_EQ(rows->rowCount(), 45);

    platform::report::Report report(platform::report::parseLayout(kLista));
    report.bind("plista", rows.get());
    platform::report::ReportPages pages = report.paginate();
    ASSERT_EQ(pages.pageCount(), 5);

    // between the passes others add, change and remove rows
    insertRows(t, 46, 80);
    t.exec("update LISTA_TEST set DENUMIRE = 'Schimbat' where ID <= 10");
    t.exec("delete from LISTA_TEST where ID between 20 and 30");
    ASSERT_EQ(t.scalar("select count(*) from LISTA_TEST"), "69");

    QTemporaryDir dir;
    const QString pdf = dir.filePath("lista.pdf");
    ASSERT_TRUE(platform::report::writePdf(pages, pdf));
    const QString text = pdfText(pdf);
    const QStringList pageTexts = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pageTexts.size(), 5) << text.toStdString();
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(pageTexts[k].contains(QStringLiteral("Pagina %1 din 5").arg(k + 1))) << pageTexts[k].toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("Articol 45 +67,50")));
    EXPECT_TRUE(text.contains("Articol 25"));
    EXPECT_FALSE(text.contains("Articol 46"));
    EXPECT_FALSE(text.contains("Schimbat"));

    // a page the preview asks for later is still the page written
    QStringList lastPage;
    for (const platform::report::DrawOp& op : pages.page(4).ops)
        lastPage << op.text;
    EXPECT_TRUE(lastPage.contains("Articol 45"));
    EXPECT_TRUE(lastPage.contains("Pagina {page} din {pages}"));
}
