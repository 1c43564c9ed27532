#pragma once
// The fixture company with the treasury windows registered on test services:
// the working month and user of the fixture, every right, the journal.

#include "shell/testing/test_services.h"
#include "treasury/tests/order_fixture.h"
#include "treasury/ui/treasury_commands.h"

#include <QDoubleSpinBox>
#include <QLineEdit>

namespace treasury::test {

class OrderUiFixture : public OrderFixture {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        ts.tg.dgest.setPath(t->path);
        ts.tg.dgest.open();
        ts.ctx.LunaCurenta = ctx.LunaCurenta;
        ts.ctx.AnulCurent = ctx.AnulCurent;
        ts.ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        ts.ctx.DataFirma.denumire = QStringLiteral("Firma Test SRL");
        ts.services.setRightsCheck([](int) { return true; });
        registerWindows(ts.registry, ts.services);
        ts.services.state<shell::JurnalDocumente>() = ledger::test::jurnalDocumente();
    }
    void TearDown() override { ts.tg.dgest.close(); }

    // Typed and left, as the user does.
    static void tasteaza(QLineEdit* e, const QString& text)
    {
        e->setText(text);
        emit e->editingFinished();
    }
    static void tasteaza(QDoubleSpinBox* e, double v)
    {
        e->setValue(v);
        emit e->editingFinished();
    }

    shell::TestServices ts;
};

} // namespace treasury::test
