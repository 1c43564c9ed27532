// The justification reached from the register and the centraliser: the
// automatic run on the current reception, validation, both prints, the lot
// run of the centraliser, and the position action kept off while the invoice
// justification window is missing.

#include "platform/ui/grid.h"
#include "receptions/tests/preview_capture.h"
#include "receptions/tests/reception_fixture.h"
#include "receptions/ui/reception_centraliser_window.h"
#include "receptions/ui/reception_register_window.h"
#include "receptions/ui/receptions_commands.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

namespace receptions::test {
namespace {

// Drives the register and centraliser windows through their actions and buttons and checks the
// effect in the database. The fixture saves one reception of 10 SURUB with a need line of 6, so a
// full run has to leave 4 uncovered. Rights are granted for everything and the windows are
// registered before any is opened. Both tests work on the current grid row, and rows() reads back
// what the run wrote.
class ReceptionJustificationWindowUi : public ReceptionFixture {
protected:
    void SetUp() override
    {
        ReceptionFixture::SetUp();
        ts.services.setRightsCheck([](int) { return true; });
        receptions::registerWindows(ts.registry, ts.services);
        exec(QStringLiteral("insert into APROVIZ (IDINDEXFIS, IDPROD, IDFURN, TERMENLIV, NRCENTRALIZ, NRCOMTERTI, NRFISA, "
                            "CANTAPROV, PRET, IDLUCRARE) values (1, 'SURUB', 5, '2026-01-10', 3, '8', 4, 6, 2, 0)"));
        Reception r = reception(QStringLiteral("F-7"));
        r.header.dinData = QStringLiteral("2026-12-03");
        r.lines = {line(QStringLiteral("SURUB"), 10, 2.5, account371)};
        yes();
        EXPECT_EQ(save(r), SaveOutcome::Saved) << ts.mesaje.lastText().toStdString();
        id = r.header.idDocTmp;
    }
    QString rows()
    {
        return scalar(QStringLiteral("select list(IDINDEXFIS || ':' || CANTJUST || '/' || CANTITATE, ' ') from "
                                     "(select * from JUSTFACTNEW where IDDOCTMP = %1 order by IDINDEXFIS desc)").arg(id));
    }
    int id = 0;
};

TEST_F(ReceptionJustificationWindowUi, RegisterJustifiesValidatesAndPrints)
{
    // Created before the window so that it already stands in for the preview when a report is
    // printed.
    PreviewCapture previzualizare(ts.services);
    const QStringList& vazute = previzualizare.seen;
    auto* w = new TForm120(ts.services);
    // close() at the end of the test also deletes the window, so the pointer must not be used
    // after it.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QApplication::processEvents();
    // The actions below work on the current row; without it the rest of the test would mean
    // nothing, hence ASSERT.
    ASSERT_TRUE(w->cxGrid2DBTableView1->positionOn(QStringLiteral("IDDOCTMP"), id));
    EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("Justificapozitia1"))->isEnabled());

    // nothing justified yet: the combined print prints nothing
    w->tiparesteNirJustificare();
    EXPECT_TRUE(vazute.isEmpty());

    w->findChild<QAction*>(QStringLiteral("justificaAutomat"))->trigger();
    EXPECT_EQ(ts.mesaje.lastText(), u"Documentul selectat cu nr. F-7 a fost justificat !!!");
    EXPECT_EQ(rows(), QStringLiteral("1:6.0000/10.0000 0:0.0000/4.0000"));
    EXPECT_EQ(scalar(QStringLiteral("select ISJUST from INDOCTMP where IDDOCTMP = %1").arg(id)), QStringLiteral("T"));

    w->findChild<QAction*>(QStringLiteral("Documentjustificat1"))->trigger();
    EXPECT_EQ(count(QStringLiteral("select DOCVALIDAT from INDOCTMP where IDDOCTMP = %1").arg(id)), 1);
    w->findChild<QAction*>(QStringLiteral("Anuleazajustificareadocumentului1"))->trigger();
    EXPECT_EQ(count(QStringLiteral("select DOCVALIDAT from INDOCTMP where IDDOCTMP = %1").arg(id)), 0);
    // Validating and undoing it must leave the user on the same reception.
    EXPECT_EQ(w->cxGrid2DBTableView1->currentValue(QStringLiteral("IDDOCTMP")).toInt(), id);

    w->tiparesteJustificareaB->click();
    w->tiparesteNirJust->click();
    // Page count and title of each report, in the order of the clicks.
    EXPECT_EQ(vazute, (QStringList{"1 rJustificare", "1 rnirjust"})) << ts.mesaje.lastText().toStdString();
    EXPECT_TRUE(w->tiparesteJustificareaB->isEnabled());
    w->close();
}

TEST_F(ReceptionJustificationWindowUi, CentraliserJustifiesTheSelectedLotWithoutUncoveredRow)
{
    auto* c = new TForm335(ts.services);
    c->setAttribute(Qt::WA_DeleteOnClose);
    c->show();
    QApplication::processEvents();
    // With a single lot in the grid there is no doubt which one the action takes.
    ASSERT_EQ(c->cxGrid2DBTableView1->data().rowCount(), 1);
    c->findChild<QAction*>(QStringLiteral("justificaAutomat"))->trigger();
    // The uncovered 4 get no row here, unlike in the register's run, and the document stays
    // unmarked.
    EXPECT_EQ(rows(), QStringLiteral("1:6.0000/10.0000"));
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(ISJUST, '-') from INDOCTMP where IDDOCTMP = %1").arg(id)), QStringLiteral("-"));
    c->close();
}

} // namespace
} // namespace receptions::test
