/*
 * Runs the VAT code windows and the journal picker on fresh database copies, calling their
 * handlers directly instead of simulating clicks. Each test takes its windows from the registry,
 * sets a selection mode, makes a choice and checks both whether the window closed and what reached
 * the caller. The mode has to be set before the choice, because it decides who receives the row.
 */
#include "setup/ui/delivery_vat_codes_window.h"
#include "setup/ui/purchase_vat_codes_window.h"
#include "window_services.h"
#include "setup/ui/vat_journals_window.h"

#include "platform/ui/grid.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class VatWindowsUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        setup::test::openDatabases(ts, dir);
    }

    // Declared before ts on purpose: members are destroyed in reverse order, so the services
    // holding the open databases go before the directory with their files.
    QTemporaryDir dir;
    shell::TestServices ts;
};

TEST_F(VatWindowsUi, AJournalPickedOrTypedFillsTheCodesJournalBoxesAndTheCodeIsSaved)
{
    auto* coduri = ts.registry.sharedWindow<setup::TForm1018>();
    coduri->show();
    coduri->AdaugaClick();

    // the picker as the base journal's box opens it
    auto* jurnale = ts.registry.sharedWindow<setup::TForm65>();
    // Mode 33 sends the picked journal to the base boxes, cxButtonEdit7 and cxTextEdit6, as the
    // checks below show.
    jurnale->setProperty("ModAlegere", 33);
    jurnale->show();
    jurnale->dxEdit1->setText(QStringLiteral("12"));
    jurnale->ActualJurnal();
    EXPECT_FALSE(jurnale->isVisible());
    EXPECT_EQ(coduri->cxButtonEdit7->text(), u"12");
    EXPECT_EQ(coduri->cxTextEdit6->text(), u"Livrari taxabile cota 9% - baza");

    // The typed path for the second journal box: 999 is not accepted and the box is emptied, while
    // 13 stays and brings its name.
    coduri->cxButtonEdit8->setText(QStringLiteral("999"));
    coduri->VerificaJurnal(false);
    EXPECT_TRUE(coduri->cxButtonEdit8->text().isEmpty());
    coduri->cxButtonEdit8->setText(QStringLiteral("13"));
    coduri->VerificaJurnal(false);
    EXPECT_EQ(coduri->cxTextEdit7->text(), u"Livrari taxabile cota 9% - TVA");

    const std::pair<const char*, const char*> values[] = {
        {"CODTAXA", "L10B"}, {"CODSAF", "310310"}, {"TAXTYPE", "300"}, {"CODEFACTURA", "S"}, {"EXPLICATII", "Carti 9%"}};
    for (const auto& [column, text] : values)
        coduri->boxes.value(QLatin1String(column))->setText(QLatin1String(text));
    coduri->cxCurrencyEdit2->setValue(9);
    // The yes has to be queued first, since SalveazaClick runs to its end within the call.
    ts.mesaje.answer(true);
    coduri->SalveazaClick();
    EXPECT_FALSE(coduri->cxTabControl4->isVisible());
    // The new code was saved as L10B; typing it in lower case must still leave exactly that one
    // row.
    coduri->dxEdit1->setText(QStringLiteral("l10b"));
    ASSERT_EQ(coduri->cxGrid2DBTableView2->data().rowCount(), 1);
    EXPECT_EQ(coduri->cxGrid2DBTableView2->value(0, QStringLiteral("BAZA")).toInt(), 12);
    EXPECT_EQ(coduri->cxGrid2DBTableView2->value(0, QStringLiteral("TVA")).toInt(), 13);
}

TEST_F(VatWindowsUi, AnotherAreasModeOfTheDeliveryCodesGetsTheChosenRow)
{
    QString cod;
    // The handler is registered under the window's object name and code 7; returning true accepts
    // the row, after which the window is expected to hide.
    ts.services.pickers().add(QStringLiteral("TForm1018"), 7, [&](const shell::PickedRow& r) {
        cod = r.text(QStringLiteral("CODTAXA"));
        return true;
    });
    EXPECT_TRUE(ts.services.pickers().canOpen(QStringLiteral("TForm1018")));
    auto* w = ts.registry.sharedWindow<setup::TForm1018>();
    w->SeteazaModAlegere(7);
    w->show();
    ASSERT_GT(w->cxGrid2DBTableView2->data().rowCount(), 0);
    // Read before the choice, so the expected code comes from the row that was current when it was
    // made.
    const QString first = w->cxGrid2DBTableView2->currentValue(QStringLiteral("CODTAXA")).toString().trimmed();
    w->ValideazaAlegerea();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(cod, first);
    EXPECT_FALSE(cod.isEmpty());
}

TEST_F(VatWindowsUi, ThePurchasePickerHandsTheCallersRegimeCodeAndAWholeRate)
{
    struct Caller {
        // The start values could not come from a real choice, so a check can tell "not written"
        // from "written empty".
        QString cod, regim = QStringLiteral("(nescris)");
        double cota = -1;
    } caller;
    ts.services.state<setup::PurchaseVatCodePicker>().moduri.add(
        4, [&](const setup::CodTva& c, const std::optional<QString>& regim) {
            caller.cod = c.codTaxa;
            caller.cota = c.cotaTva;
            if (regim)
                caller.regim = *regim;
        });
    {
        // The change is committed in its own scope before the window reads. A rate of 9.5 makes
        // the rounding visible: the caller must get 10.0.
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("update TVAACHIZITII set COTATVA = 9.5 where CODTAXA = 'A27'"));
        q.execute();
        q.close();
        tr.commit();
    }
    auto* w = ts.registry.sharedWindow<setup::TForm1031>();
    w->SeteazaModAlegere(4);
    w->SeteazaRegimDeducere(4);
    w->show();
    w->dxEdit1->setText(QStringLiteral("a27"));
    w->ValideazaAlegerea();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(caller.cod, u"A27");
    EXPECT_EQ(caller.regim, u"391102");
    EXPECT_EQ(caller.cota, 10.0);

    // no regime chosen: everything but the regime code
    caller = {};
    // The filter is not typed again, yet the second choice must still be A27; the regime optional
    // arrives empty, so regim keeps its start value.
    w->SeteazaRegimDeducere(-1);
    w->show();
    w->ValideazaAlegerea();
    EXPECT_EQ(caller.cod, u"A27");
    EXPECT_EQ(caller.regim, u"(nescris)");

    // mode 0, from the ribbon: nothing written, the window stays
    caller = {};
    w->SeteazaModAlegere(0);
    w->show();
    w->ValideazaAlegerea();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(caller.cod.isEmpty());
}

} // namespace
