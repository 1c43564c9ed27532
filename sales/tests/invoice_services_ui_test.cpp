// The services tab end to end: a line added and typed in the grid, a service
// found in the register by the beginning of its name, an advance line saved
// with the invoice.

#include "platform/ui/grid.h"
#include "sales/tests/invoice_fixture.h"
#include "sales/ui/invoice_grid.h"
#include "sales/ui/invoice_services_panel.h"
#include "sales/ui/invoice_window.h"
#include "sales/ui/sales_commands.h"
#include "shell/testing/test_services.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>

namespace sales::test {
namespace {

// Runs the invoice window against the fixture's database, with test services standing behind it
// for messages, rights and pickers.
class InvoiceServicesUi : public InvoiceFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it provides the database that the statements below
        // fill.
        InvoiceFixture::SetUp();
        // The register is seeded for the search by beginning of name: one service starts with
        // "Repa", two start with "Revizie". Account 707 gets FELCONT 'F' so that it is accepted on
        // a line, and the default VAT list gives new lines their rate.
        admin::test::runAll(t->db, {
            QStringLiteral("insert into CONSTANTE (ID, DENUMIRE, VALOARE) values (900, 'Lista implicita TVA livrari', 'TVA19')"),
            QStringLiteral("insert into SERVICIIFACTURATE (ID, DENUMIRE, UM, COST) values (5, 'Reparatie motor', 'ora', 50)"),
            QStringLiteral("insert into SERVICIIFACTURATE (ID, DENUMIRE, UM, COST) values (6, 'Revizie', 'buc', 0)"),
            QStringLiteral("insert into SERVICIIFACTURATE (ID, DENUMIRE, UM, COST) values (7, 'Revizie anuala', 'buc', 0)"),
            QStringLiteral("update NCONT112024 set FELCONT = 'F' where DENCONT = '707'"),
            QStringLiteral("update or insert into UMEFACTURA (COD, ROMANA) values ('H87', 'bucata') matching (COD)"),
            // the series' numbers are user 1's pre-generated invoice numbers
            QStringLiteral("update SERIIGENERATENEW set IDINDEXDOC = 0, IDUSER = 1"),
        });
        // The window works through its own connection, opened on the same database file that the
        // checks read.
        ts.tg.dgest.setPath(t->path);
        ts.tg.dgest.open();
        // Must be the same user as IDUSER in the series rows above, as the invoice numbers are
        // generated per user.
        ts.ctx.IdUtilizator = 1;
        ts.ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        ts.ctx.LunaCurenta = QStringLiteral("11");
        ts.ctx.AnulCurent = QStringLiteral("2024");
        ts.services.setRightsCheck([](int) { return true; });
        // The posting, open item and journal services come from the fixture, so the window saves
        // through the same objects as the tests without a window.
        ts.services.state<shell::PostareDocumente>() = postare;
        ts.services.state<shell::PartideDeschise>() = partide;
        ts.services.state<shell::JurnalDocumente>() = jurnal;
        registerWindows(ts.registry, ts.services);
    }
    shell::TestServices ts;
};

TEST_F(InvoiceServicesUi, ServiceLinesAreTypedInTheGridAndSaved)
{
    auto* w = new TForm41(ts.services);
    // The window deletes itself when it closes, so the test keeps a plain pointer and does not use
    // it or the panel after the save.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->SeteazaModificare(0);
    w->show();
    w->cxPageControl1->setCurrentIndex(1);
    QApplication::processEvents();
    PanouServicii& p = *w->panouServicii;

    // deleting on an empty grid only tells so
    p.LMDButton11Click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Nu sunt introduse servicii/produse !!! Nu am ce sterge !!!");

    w->alegeClient(1, QStringLiteral("Alfa SRL"), QStringLiteral("RO1"), QString(), QString(), QString());
    w->cxButtonEdit4->setText(QStringLiteral("4111"));
    // setText does not emit editingFinished, so the signal is sent by hand to make the window take
    // over the account.
    emit w->cxButtonEdit4->editingFinished();
    p.LMDButton10Click();
    p.LMDButton10Click();
    ASSERT_EQ(p.sv->data().rowCount(), 2);
    EXPECT_EQ(p.sv->value(1, QStringLiteral("svpozitia")).toInt(), 2);
    EXPECT_EQ(p.sv->value(1, QStringLiteral("svavans")).toString(), kNespecificat);
    EXPECT_EQ(p.sv->value(1, QStringLiteral("sCotaTVA")).toDouble(), 19);

    // one register name begins so: its price comes in; two do: the text stays
    EXPECT_TRUE(p.editeaza(0, QStringLiteral("svcantitate"), QStringLiteral("2")));
    // The search ignores case: "repa" finds only 'Reparatie motor'. Its cost of 50 times the
    // quantity 2 entered just before gives 100 without VAT.
    EXPECT_TRUE(p.editeaza(0, QStringLiteral("svDenumire"), QStringLiteral("repa")));
    EXPECT_EQ(p.sv->value(0, QStringLiteral("svDenumire")).toString(), u"Reparatie motor");
    EXPECT_EQ(p.sv->value(0, QStringLiteral("svvalftva")).toDouble(), 100);
    EXPECT_EQ(p.sv->value(0, QStringLiteral("svidserviciu")).toInt(), 5);
    EXPECT_TRUE(p.editeaza(1, QStringLiteral("svDenumire"), QStringLiteral("Revizie")));
    // 'Revizie' is the exact name of one service but also the beginning of another, so none is
    // chosen and the id stays 0.
    EXPECT_EQ(p.sv->value(1, QStringLiteral("svidserviciu")).toInt(), 0);
    // refused entries keep the cell
    EXPECT_FALSE(p.editeaza(1, QStringLiteral("svvalftva"), QStringLiteral("0")));
    EXPECT_FALSE(p.editeaza(1, QStringLiteral("svavans"), QStringLiteral("Altceva")));
    EXPECT_FALSE(p.editeaza(1, QStringLiteral("svcontcoresp"), QStringLiteral("999")));
    EXPECT_TRUE(p.editeaza(1, QStringLiteral("svcantitate"), QStringLiteral("1")));
    // Typing the value with VAT works backwards: 119 / 1.19 = 100 without VAT, at quantity 1.
    EXPECT_TRUE(p.editeaza(1, QStringLiteral("svvalctva"), QStringLiteral("119")));
    EXPECT_TRUE(p.editeaza(1, QStringLiteral("svavans"), QStringLiteral("avans")));
    for (int r : {0, 1})
        EXPECT_TRUE(p.editeaza(r, QStringLiteral("svcontcoresp"), QStringLiteral("707")));
    // Two lines of 100 + 19 VAT make 238. The field shows formatted text, so it is parsed with the
    // default locale.
    EXPECT_DOUBLE_EQ(QLocale().toDouble(w->dxcurrencyedit6->text()), 238);

    // the pickers write into the focused line only
    const auto rand = [](std::initializer_list<std::pair<const char*, QVariant>> v) {
        shell::PickedRow r;
        for (const auto& [k, x] : v)
            r.set(QString::fromLatin1(k), x);
        return QList<shell::PickedRow>{r};
    };
    p.sv->positionOnRow(1);
    EXPECT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm787"), 7, rand({{"COD", QStringLiteral("84713000")}})));
    EXPECT_EQ(p.sv->value(1, QStringLiteral("svCodIntrastat")).toString(), u"84713000");
    EXPECT_TRUE(p.sv->value(0, QStringLiteral("svCodIntrastat")).toString().isEmpty());
    // The same account id is refused here because the picked row has FELCONT 'P', an account with
    // analytic accounts under it; choose then returns false and the line keeps its account.
    EXPECT_FALSE(ts.services.pickers().choose(QStringLiteral("TForm33"), 29,
                                              rand({{"IDCONT", 40}, {"DENCONT", QStringLiteral("70")}, {"FELCONT", QStringLiteral("P")}})));
    EXPECT_EQ(ts.mesaje.lastText(), u"Contul ales are analitice");

    // one line's e-Factura unit code onto every line
    p.sv->positionOnRow(0);
    // The code is trimmed and put in capitals, so " h87 " is stored as H87 before it is copied to
    // the other line.
    EXPECT_TRUE(p.editeaza(0, QStringLiteral("svCodUM"), QStringLiteral(" h87 ")));
    // The command exists only as an action of the grid, so it is looked up by object name. It
    // copies from the focused line, which is why row 0 is focused first.
    for (QAction* a : p.sv->actions())
        if (a->objectName() == u"oatecuaceeasiUMefactura1")
            a->trigger();
    EXPECT_EQ(p.sv->value(1, QStringLiteral("svCodUM")).toString(), u"H87");

    // a 10% discount line on the totals so far
    p.cxButton17Click();
    p.cxCurrencyEdit18->setText(QStringLiteral("10"));
    p.cxButton18Click();
    ASSERT_EQ(p.sv->data().rowCount(), 3);
    // 10% of the 200 without VAT is 20, with 3.80 VAT, so the total drops from 238 to 238 - 23.80
    // = 214.20.
    EXPECT_EQ(p.sv->value(2, QStringLiteral("svvalftva")).toDouble(), -20);
    EXPECT_DOUBLE_EQ(QLocale().toDouble(w->dxcurrencyedit6->text()), 214.2);
    EXPECT_FALSE(p.panouDiscount->isVisible());
    // The discount line comes without an account, so it gets one here like the other two lines.
    EXPECT_TRUE(p.editeaza(2, QStringLiteral("svcontcoresp"), QStringLiteral("707")));

    w->cxCheckBox3->setChecked(false);
    w->cxComboBox1->setCurrentText(QStringLiteral("Transfer bancar"));
    // Answers yes to the question the save asks.
    ts.mesaje.answer(true);
    ASSERT_TRUE(w->BitBtn5Click()) << ts.mesaje.lastText().toStdString();
    QApplication::processEvents();
    EXPECT_EQ(scalar(QStringLiteral("select VALCTVA from DOCIES")).toDouble(), 214.2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from IESSERVICII")), 3);
    EXPECT_EQ(count(QStringLiteral("select count(*) from AVANSURICONTABILE where SUMAAVANS = 100 and ISSTORNO = 0")), 1);
    // 'Revizie' was left without a register id, so saving creates a second service of that name
    // beside the seeded one.
    EXPECT_EQ(count(QStringLiteral("select count(*) from SERVICIIFACTURATE where DENUMIRE = 'Revizie'")), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from IESSERVICII where IDCONTCORESP = 40")), 3);
}

} // namespace
} // namespace sales::test
