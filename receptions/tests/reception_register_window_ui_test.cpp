// The register window on a real database: it lists the stored receptions of
// the month, opens one in the reception window with its returns held again,
// blocks its stock from the popup and deletes it after asking.

#include "platform/ui/grid.h"
#include "receptions/tests/reception_fixture.h"
#include "receptions/ui/reception_register_window.h"
#include "receptions/ui/reception_window.h"
#include "receptions/ui/receptions_commands.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace receptions::test {
namespace {

class ReceptionRegisterWindowUi : public ReceptionFixture {
protected:
    void SetUp() override
    {
        ReceptionFixture::SetUp();
        ts.services.setRightsCheck([](int) { return true; });
        receptions::registerWindows(ts.registry, ts.services);
    }
    int stored(const QString& nr, QList<ReceptionLine> lines)
    {
        Reception r = reception(nr);
        r.header.dinData = QStringLiteral("2026-12-03");
        r.lines = std::move(lines);
        yes();
        EXPECT_EQ(save(r), SaveOutcome::Saved) << ts.mesaje.lastText().toStdString();
        return r.header.idDocTmp;
    }
};

TEST_F(ReceptionRegisterWindowUi, ListsModifiesBlocksAndDeletesReceptions)
{
    const int first = stored(QStringLiteral("F-1"), {line(QStringLiteral("SURUB"), 10, 2)});
    ReceptionLine back = line(QStringLiteral("SURUB"), -3, 2);
    {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        q.setRawSql("select ID from INART where IDDOCTMP = " + QString::number(first).toUtf8());
        q.execute();
        back.idindextmp = q.field(0).asInt();
    }
    const int second = stored(QStringLiteral("F-2"), {line(QStringLiteral("PIULITA"), 5, 1), back});

    auto* w = new TForm120(ts.services);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QApplication::processEvents();
    ASSERT_EQ(w->cxGrid2DBTableView1->data().rowCount(), 2);
    EXPECT_EQ(w->cxGrid2DBTableView1->currentValue(QStringLiteral("DENPART")).toString(), u"Furnizor SRL");
    EXPECT_EQ(w->cxGrid2DBTableView1->footerText(w->cxGrid2DBTableView1->data().columnIndex(QStringLiteral("NRDOC"))),
              QStringLiteral("2"));

    // the focused reception's return is held again under the reception window's new key
    ASSERT_TRUE(w->cxGrid2DBTableView1->positionOn(QStringLiteral("IDDOCTMP"), second));
    EXPECT_EQ(w->cxGrid1DBTableView1->data().rowCount(), 2);
    yes();
    w->LMDButton2Click();
    TForm121* r = ts.registry.window<TForm121>();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->LabeledEdit1->text(), u"F-2");
    EXPECT_EQ(count("select count(*) from IESTMP where CANTITATE = 3 and IDDOCTMP = '" + r->antet().idTemporar + "'"), 1);
    EXPECT_NE(r->linii()[1].idunic, 0);
    r->close();
    QApplication::processEvents();

    // the first reception's lot is returned by the second: it cannot go
    ASSERT_TRUE(w->cxGrid2DBTableView1->positionOn(QStringLiteral("IDDOCTMP"), first));
    w->LMDButton3Click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Documentul nu poate fi sters deorece sunt efectuate iesiri ");

    ASSERT_TRUE(w->cxGrid2DBTableView1->positionOn(QStringLiteral("IDDOCTMP"), second));
    w->findChild<QAction*>(QStringLiteral("blocheazaReceptii"))->trigger();
    EXPECT_EQ(count("select count(*) from INART where BLOCAT = 1 and IDDOCTMP = " + QString::number(second)), 2);

    ts.mesaje.answer(false);
    w->LMDButton3Click();
    EXPECT_EQ(count("select count(*) from INDOCTMP"), 2);
    yes();
    w->LMDButton3Click();
    EXPECT_EQ(ts.mesaje.last().text, u"Sigur sterg documentul F-2 din baza de date");
    EXPECT_EQ(count("select count(*) from INDOCTMP where IDDOCTMP = " + QString::number(second)), 0);
    EXPECT_EQ(count("select count(*) from LOGINREGISTRARI where OPERATIE = 'Stergere'"), 1);
    EXPECT_EQ(w->cxGrid2DBTableView1->data().rowCount(), 1);
    w->close();
}

} // namespace
} // namespace receptions::test
