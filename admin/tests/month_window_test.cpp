/*
 * Runs the new-month window and the month check on the fixture's database, whose last month is
 * 112024. The window test clicks the button and reads the message, the log and the working
 * context. The check test damages that month, compares it with the template through verificaLuna,
 * then lets completeazaLunile add what columns it can and compares the returned statements.
 */
#include "month_fixture.h"

#include "admin/month_check.h"
#include "admin/ui/new_month_window.h"

#include <QPlainTextEdit>
#include <QPushButton>

class NewMonthWindowUi : public admin::test::MonthFixture {};

TEST_F(NewMonthWindowUi, OpensTheNextMonthAndLogsEachStep)
{
    admin::TForm38 w(t->db, ctx, mesaje);
    EXPECT_EQ(w.windowTitle(), u"Luna noua");
    w.show();
    w.BitBtn1->click();
    EXPECT_EQ(mesaje.lastText(), u"Luna a fost creata  !!! ");
    EXPECT_TRUE(w.BitBtn1->isEnabled());
    const QString log = w.logluna->toPlainText();
    EXPECT_TRUE(log.startsWith(u"Am verificat daca sunteti pozitionat in ultima luna ...."));
    EXPECT_TRUE(log.endsWith(u"Actualizez planul de conturi ..."));
    // The working context has moved on from 112024 to the month just created.
    EXPECT_EQ(ctx.sufixLuna(), u"122024");
}

class MonthCheckDb : public admin::test::MonthFixture {};

TEST_F(MonthCheckDb, ReportsDifferencesAndAddsColumnsTheTemplateGained)
{
    // Three kinds of damage: a missing column, a missing constraint and a column of another type.
    t->exec(QStringLiteral("alter table MIFIX112024 drop DURATARAMFISC"));
    t->exec(QStringLiteral("alter table JURNCONT112024 drop constraint FK_JURNCONT112024_3"));
    t->exec(QStringLiteral("alter table MIFIX112024 alter NRDOC type varchar(40)"));
    platform::db::Transaction tr(t->db);
    QStringList found;
    for (const auto& d : admin::verificaLuna(t->db, tr, QStringLiteral("112024"), false, false))
        found << d.obiect;
    // The reading transaction ends before completeazaLunile alters the same tables.
    tr.commit();
    EXPECT_EQ(found, (QStringList{QStringLiteral("MIFIX112024.NRDOC"), QStringLiteral("MIFIX112024.DURATARAMFISC"),
                                  QStringLiteral("FK_JURNCONT112024_3")}));

    // a later structure change appends a column to the template: every month gets it
    QString tpl = admin::monthTemplateText();
    // The old last column gets a comma because another one now follows it. If the searched text
    // did not match exactly, the template would stay unchanged and CODNOU would be missing from
    // the result.
    tpl.replace(QStringLiteral("    ISSAFT                   INTEGER DEFAULT 0\n"),
                QStringLiteral("    ISSAFT                   INTEGER DEFAULT 0,\n    CODNOU VARCHAR(20) DEFAULT 'x' NOT NULL\n"));
    // Only missing columns are added: the altered type of NRDOC and the dropped foreign key were
    // reported above but yield no statement here.
    const auto done = admin::completeazaLunile(t->db, tpl);
    EXPECT_EQ(done, (std::vector<QString>{QStringLiteral("ALTER TABLE NCONT112024 ADD CODNOU VARCHAR(20) DEFAULT 'x' NOT NULL"),
                                          QStringLiteral("ALTER TABLE MIFIX112024 ADD DURATARAMFISC INTEGER DEFAULT 0")}));
}
