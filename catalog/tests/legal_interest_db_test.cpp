// Legal-interest templates: the editor's checks and save (one default at most,
// the periods replaced on a change), the register's default and delete, and
// the register as the partner register's template picker.

#include "catalog/legal_interest.h"
#include "catalog/tests/partner_ui_fixture.h"
#include "catalog/ui/legal_interest_windows.h"
#include "catalog/ui/partner_register_window.h"

#include "platform/ui/grid_tree_view.h"
#include "shell/core/write_pattern.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include "platform/ui/floating_panel.h"
#include <QTableWidget>
#include <QTimer>

namespace catalog::test {
namespace {

class LegalInterestDb : public PartnerFixture {
protected:
    // SalveazaSablonDobanda runs inside the callback of ScrieInBaza, and the id it returns is
    // carried out through the captured variable. A write that reports failure marks the test
    // failed but does not stop it. The id stays 0 if the callback never assigned it.
    int save(const InterestTemplate& t)
    {
        platform::db::Transaction w(db);
        int id = 0;
        EXPECT_TRUE(shell::ScrieInBaza(w, mesaje, QStringLiteral("x"), [&] { id = SalveazaSablonDobanda(db, w, t, "Ion Pop"); }));
        return id;
    }
    // Id 0 stands for a template that is not saved yet. A change needs the stored id, so the test
    // below builds that InterestTemplate itself instead of calling this.
    static InterestTemplate sablon(const QString& nume, bool implicit, QList<InterestPeriod> p)
    {
        return {0, nume, implicit, std::move(p)};
    }
};

TEST_F(LegalInterestDb, TheEditorRefusesAnIncompleteTemplateAtTheFirstFault)
{
    const QDate d(2024, 1, 1);
    // The refusal is compared as a whole text, trailing spaces included, and an empty text means
    // the template passes. Positions are counted from 1: in the third case the first period is
    // complete and the second has interest 0, so the message names position 2.
    struct Case {
        InterestTemplate t;
        const char* refuz;
    } cases[] = {
        {sablon(" ", false, {{d, d, 0.02}}), "Introduceti denumirea !!! "},
        {sablon("A", false, {}), "Nu ati introdus nici o pozitie !!! "},
        {sablon("A", false, {{d, d, 0.02}, {d, d, 0}}), "La pozitia 2 nu este introdus dobanda !!!"},
        {sablon("A", false, {{d, {}, 0.02}}), "La pozitia 1 nu este datele calendaristice !!!"},
        {sablon("A", false, {{d, d.addDays(9), 0.02}, {d.addDays(20), d.addDays(30), 0.03}}), ""},   // a gap passes
    };
    for (const Case& c : cases)
        EXPECT_EQ(interestTemplateRefusal(c.t), QString::fromUtf8(c.refuz));

    QString refuz;
    // The next period starts the day after the last one ends: an end of 31.12.2024 gives
    // 01.01.2025, even with no date offered. The offered date counts only while there are no
    // periods. A last period without an end gives no start at all and fills the refusal text.
    EXPECT_EQ(nextPeriodStart({{d, QDate(2024, 12, 31), 0.02}}, {}, &refuz), QDate(2025, 1, 1));
    EXPECT_EQ(nextPeriodStart({}, d, &refuz), d);
    EXPECT_FALSE(nextPeriodStart({{d, {}, 0.02}}, d, &refuz));
    EXPECT_EQ(refuz, QStringLiteral("Introduceti data pina la !!!"));
}

TEST_F(LegalInterestDb, OneDefaultTemplateAndItsPeriodsReplacedOnAChange)
{
    const QDate d(2024, 1, 1);
    // Both templates are saved as default, one after the other. The second save has to take the
    // flag from the first, hence BNR 2024:0 and Contract:1. The spaces around the first name are
    // gone in the stored row.
    const int a = save(sablon(QStringLiteral(" BNR 2024 "), true, {{d, d.addDays(30), 0.02}, {d.addDays(31), d.addDays(60), 0.025}}));
    const int b = save(sablon(QStringLiteral("Contract"), true, {{d, d.addDays(90), 0.1}}));
    EXPECT_EQ(scalar("select list(DENUMIRE || ':' || IMPLICIT) from (select * from DOBANZILEGALE order by ID)"),
              QStringLiteral("BNR 2024:0,Contract:1"));
    // Saving a template that is not default must leave the present default alone, so one row still
    // has IMPLICIT = 1.
    save(sablon(QStringLiteral("Fara"), false, {{d, d, 0.1}}));
    EXPECT_EQ(count("select count(*) from DOBANZILEGALE where IMPLICIT = 1"), 1);

    // This carries the id of the first template and one period where two were stored. Getting the
    // same id back with one row in DOBANZILEGALE1 shows that the old periods were replaced, not
    // added to.
    InterestTemplate t{a, QStringLiteral("BNR 2024"), false, {{d, d.addDays(10), 0.03}}};
    EXPECT_EQ(save(t), a);
    EXPECT_EQ(count(QStringLiteral("select count(*) from DOBANZILEGALE1 where IDDOBANDA = %1").arg(a)), 1);
    EXPECT_EQ(scalar(QStringLiteral("select IMPLICIT from DOBANZILEGALE where ID = %1").arg(b)), QStringLiteral("1"));

    // These two calls take the caller's transaction and are committed together here, unlike the
    // saves, which go through ScrieInBaza.
    platform::db::Transaction w(db);
    AplicaSablonImplicit(w, a);
    StergeSablonDobanda(w, b);
    w.commit();
    // The template at b + 1 is Fara, saved right after b, so the expected text relies on
    // consecutive ids. The default is now a, and b is gone together with its periods.
    EXPECT_EQ(scalar("select list(ID || ':' || IMPLICIT) from (select * from DOBANZILEGALE order by ID)"),
              QStringLiteral("%1:1,%2:0").arg(a).arg(b + 1));
    EXPECT_EQ(count(QStringLiteral("select count(*) from DOBANZILEGALE1 where IDDOBANDA = %1").arg(b)), 0);
}

class LegalInterestUi : public PartnerUiFixture {};

TEST_F(LegalInterestUi, TheEditorChainsItsPeriodsAndTheRegisterHandsATemplateToThePartners)
{
    auto* editor = ts.registry.sharedWindow<TForm660>();
    ASSERT_TRUE(editor);
    editor->show();
    // This date starts the first period. The starts of later ones are worked out from the end of
    // the row before.
    editor->cxDateEdit3->setDate(QDate(2024, 12, 1));
    editor->LMDButton10Click();
    // The second click finds the first row still without an end, so it adds nothing and only gives
    // the message.
    editor->LMDButton10Click();
    EXPECT_EQ(ts.mesaje.last().text, QStringLiteral("Introduceti data pina la !!!"));
    editor->lav->item(0, 1)->setText(QStringLiteral("30.11.2024"));   // before its start: emptied
    EXPECT_EQ(editor->lav->item(0, 1)->text(), QString());
    editor->lav->item(0, 1)->setText(QStringLiteral("31.12.2024"));
    // The interest is typed once with a decimal comma and once with a point. Both must be read as
    // decimals, which the stored 0.0200 and 0.0300 confirm.
    editor->lav->item(0, 2)->setText(QStringLiteral("0,02"));
    editor->LMDButton10Click();
    ASSERT_EQ(editor->lav->rowCount(), 2);
    // The new row follows on from 31.12.2024 without being given a date.
    EXPECT_EQ(editor->lav->item(1, 0)->text(), QStringLiteral("01.01.2025"));
    editor->lav->item(1, 1)->setText(QStringLiteral("31.01.2025"));
    editor->lav->item(1, 2)->setText(QStringLiteral("0.03"));
    editor->LabeledEdit1->setText(QStringLiteral("BNR"));
    editor->cxCheckBox2->setChecked(true);
    ts.mesaje.answer(true);
    editor->BitBtn5Click();
    EXPECT_EQ(scalar("select list(DATAI || '/' || DATAF || '/' || cast(DOBANDA as numeric(9, 4))) from "
                     "(select * from DOBANZILEGALE1 order by ID)"),
              QStringLiteral("2024-12-01/2024-12-31/0.0200,2025-01-01/2025-01-31/0.0300"));

    auto& reg = *ts.registry.sharedWindow<TForm68>();
    reg.show();
    reg.SeteazaIdSablonDobanda(0);
    // The picker is modal, so open() below does not return until it closes. The timer is therefore
    // queued beforehand and fires inside the picker's event loop, where it finds the window and
    // makes the choice.
    QTimer::singleShot(0, [] {
        auto* p = qobject_cast<TForm661*>(QApplication::activeModalWidget());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->sqldobp->data().rowCount(), 2);
        p->ValideazaAlegerea();
    });
    ts.services.pickers().open(QStringLiteral("TForm661"), 1);
    EXPECT_EQ(reg.sablon->text(), QStringLiteral("BNR"));
    reg.cxGridDBTableView2->view()->selectAll();
    reg.panouSablon->findChild<QPushButton*>(QStringLiteral("aplicaSablon"))->click();
    // The join counts a partner only if its IDSABLONDOB points to an existing template, so 3 means
    // that all the selected partners listed here received one.
    EXPECT_EQ(count(QStringLiteral("select count(*) from PARTENERI p join DOBANZILEGALE d on d.ID = p.IDSABLONDOB "
                                   "where p.IDPARTENER in (5, 6, 7)")),
              3);
    reg.close();
}

} // namespace
} // namespace catalog::test
