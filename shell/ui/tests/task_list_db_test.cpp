/*
 * Checks the task list and the partner alerts against a real company database, first through the
 * query functions and then through the task panel. Rows are inserted with plain SQL, read back by
 * InterogareTaskUseri, AtentionariPartener or the panel, and compared with what the user should
 * see. The fixture's context, databases and messages are shared by the test and the panel, so a
 * change to ctx or tg in mid-test alters the panel's next timer run.
 */
#include "shell/core/task_list.h"
#include "shell/ui/task_panel.h"

#include "shell/testing/open_company.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class TasksDb : public shell::testing::OpenCompany {
protected:
    // 7 is also the default employee of task(), so tasks inserted without an employee belong to
    // the current user.
    TasksDb() { ctx.IdSalariatUtilizator = 7; }

    // An allocation to `employee`, dated `days` from today (none: no date).
    void task(int id, const QString& name, std::optional<int> days, int employee = 7, int alert = 0, int resolved = 0)
    {
        // The quotes around the date are added with the value, so a missing date goes in as a real
        // null and not as text. Dates are counted from today because new and old are judged
        // against the current date.
        exec(QStringLiteral("insert into TASKKORVANEUSERI (ID, IDSALARIAT, NUMETASK, DESCRIERE, REFERINTA, "
                            "DATAALOCARII, ALERTAFEREASTRA, REZOLVAT, IMPORTANT) values (%1, %2, '%3', 'descriere', "
                            "'Plati', %4, %5, %6, 2)")
                 .arg(id)
                 .arg(employee)
                 .arg(name)
                 .arg(days ? QStringLiteral("'%1'").arg(QDate::currentDate().addDays(*days).toString(Qt::ISODate))
                           : QStringLiteral("null"))
                 .arg(alert)
                 .arg(resolved));
    }
};

// Adds nothing to TasksDb; the second name puts the panel tests in a suite of their own, which can
// be filtered separately.
class TasksUi : public TasksDb {};

QMap<QString, bool> byName(const QList<shell::TaskUtilizator>& tasks)
{
    // Keyed by name, so the comparison doesn't depend on the order of the query. Tasks in one test
    // need different names, or one would hide the other.
    QMap<QString, bool> m;
    for (const auto& t : tasks)
        m.insert(t.NUMETASK, t.NEWTASK);
    return m;
}

} // namespace

// Days -1 and 0 count as new, -2 and +1 as old. The undated task, the resolved one and the one of
// employee 8 must be missing altogether.
TEST_F(TasksDb, YesterdayAndTodayAreNewOtherDatesOldNoDateNotListed)
{
    task(1, QStringLiteral("ieri"), -1);
    task(2, QStringLiteral("azi"), 0);
    task(3, QStringLiteral("alaltaieri"), -2);
    task(4, QStringLiteral("maine"), 1);
    task(5, QStringLiteral("fara data"), std::nullopt);
    task(6, QStringLiteral("rezolvat"), 0, 7, 0, 1);
    task(7, QStringLiteral("altcuiva"), 0, 8);
    const QMap<QString, bool> expected{{QStringLiteral("ieri"), true},
                                       {QStringLiteral("azi"), true},
                                       {QStringLiteral("alaltaieri"), false},
                                       {QStringLiteral("maine"), false}};
    platform::db::Transaction tr(tg.dgest);
    EXPECT_EQ(byName(shell::InterogareTaskUseri(tg.dgest, tr, 7, QDate::currentDate())), expected);

    // an employee id 0 sees the allocations to employee 0 only
    task(8, QStringLiteral("zero"), 0, 0);
    // Task 8 was inserted while tr was already in use, so this also needs tr to see rows added
    // after its first query.
    EXPECT_EQ(byName(shell::InterogareTaskUseri(tg.dgest, tr, 0, QDate::currentDate())).keys(),
              QStringList{QStringLiteral("zero")});
}

TEST_F(TasksDb, PartnerAlertsOfOneApplication)
{
    exec(QStringLiteral("update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (12, 'Alfa')"));
    exec(QStringLiteral("insert into ATENTIONAREPARTENERI (IDPARTENER, ATENTIONARE, CODAPLICATIE, ATENTIONAREACTIVA) "
                        "values (12, 'Plata numai in avans', 3, 1)"));
    exec(QStringLiteral("insert into ATENTIONAREPARTENERI (IDPARTENER, ATENTIONARE, CODAPLICATIE, ATENTIONAREACTIVA) "
                        "values (12, 'Livrare doar cu aviz', 3, 1)"));
    exec(QStringLiteral("insert into ATENTIONAREPARTENERI (IDPARTENER, ATENTIONARE, CODAPLICATIE, ATENTIONAREACTIVA) "
                        "values (12, 'Receptie', 2, 1)"));
    exec(QStringLiteral("insert into ATENTIONAREPARTENERI (IDPARTENER, ATENTIONARE, CODAPLICATIE, ATENTIONAREACTIVA) "
                        "values (12, 'Veche', 3, 0)"));
    platform::db::Transaction tr(tg.dgest);
    // Of the four alerts, one has application code 2 and one is inactive, which leaves two. They
    // are sorted first because the order of the rows is not part of the check.
    QStringList invoice = shell::AtentionariPartener(tg.dgest, tr, 12, 3);
    invoice.sort();
    EXPECT_EQ(invoice, (QStringList{QStringLiteral("Livrare doar cu aviz"), QStringLiteral("Plata numai in avans")}));
    EXPECT_TRUE(shell::AtentionariPartener(tg.dgest, tr, 13, 3).isEmpty());
}

TEST_F(TasksUi, StartUpListsAnnouncesAndResolvesTasks)
{
    task(1, QStringLiteral("Plata furnizor"), 0, 7, 1);
    task(2, QStringLiteral("Veche"), -5);
    task(3, QStringLiteral("A treia"), -3);
    shell::TaskPanel panel(ctx, tg, mesaje);
    panel.PornesteLaAfisare();
    EXPECT_TRUE(panel.Timer3->isActive());
    ASSERT_EQ(panel.GridTask->rowCount(), 3);
    // The last row is the current one after start-up.
    EXPECT_EQ(panel.GridTask->currentRow(), 2);
    int bold = 0;
    for (int r = 0; r < 3; ++r)
        bold += panel.GridTask->item(r, 2)->font().bold() ? 1 : 0;
    // Only task 1, dated today, is new; the ones from 5 and 3 days ago must stay in the normal
    // font.
    EXPECT_EQ(bold, 1);

    // the same solution, operator, date and time for every selected task
    panel.Rezolvasiinchidenotificarea1Click();
    panel.GridTask->clearSelection();
    panel.GridTask->selectRow(0);
    // The mode changes between the two selectRow calls so that row 1 is added to row 0 instead of
    // replacing it. Two of three tasks are then resolved and one row stays.
    panel.GridTask->setSelectionMode(QAbstractItemView::MultiSelection);
    panel.GridTask->selectRow(1);
    panel.cxTextEdit1->setText(QStringLiteral("  Achitat  "));
    panel.cxButton34Click();
    EXPECT_TRUE(panel.cxTabControl3->isHidden());
    EXPECT_EQ(panel.GridTask->rowCount(), 1);
    // One distinct value means both rows got the same solution, operator and date. A null in any
    // of the three would make the joined text null, and count(distinct) skips nulls. The maximum
    // shows that the typed blanks were trimmed.
    EXPECT_EQ(scalar(QStringLiteral("select count(distinct SOLUTIEREZOLV || OPERATORREZOLV || DATAREZOLV) || '|' || "
                                    "max(SOLUTIEREZOLV) from TASKKORVANEUSERI where REZOLVAT=1")),
              QStringLiteral("1|Achitat"));

    // with AccesWeb the timer leaves the list alone; a read error stops it
    task(4, QStringLiteral("Noua"), 0);
    ctx.AccesWeb = true;
    panel.Timer3Timer();
    // Task 4 is already in the database, so a count of 1 shows that the timer did not read the
    // list; the next run, with AccesWeb off, brings it to 2.
    EXPECT_EQ(panel.GridTask->rowCount(), 1);
    ctx.AccesWeb = false;
    panel.Timer3Timer();
    EXPECT_EQ(panel.GridTask->rowCount(), 2);
    tg.dgest.close();
    // Points the closed database at a file that the test never creates, which makes the next read
    // fail. The timer must stop, the two rows must stay on screen and no message may appear.
    tg.dgest.setPath(dir.filePath(QStringLiteral("mutata.fdb")));
    panel.Timer3Timer();
    EXPECT_FALSE(panel.Timer3->isActive());
    EXPECT_EQ(panel.GridTask->rowCount(), 2);
    EXPECT_TRUE(mesaje.empty());
}
