#pragma once
// The invoice fixture with the window's services: user 1 (whose pre-generated
// numbers the series holds) in November 2024,
// every right, the real posting, open-item and journal services and the
// sales windows registered.

#include "sales/tests/invoice_fixture.h"
#include "sales/ui/invoice_window.h"
#include "sales/ui/sales_commands.h"
#include <QApplication>
#include "shell/testing/test_services.h"

namespace sales::test {

class InvoiceWindowFixture : public InvoiceFixture {
protected:
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        t->exec(QStringLiteral("insert into CONSTANTE (ID, DENUMIRE, VALOARE) values (900, 'Lista implicita TVA livrari', 'TVA19')"));
        // the series' numbers are user 1's pre-generated invoice numbers
        t->exec(QStringLiteral("update SERIIGENERATENEW set IDINDEXDOC = 0, IDUSER = 1"));
        ts.tg.dgest.setPath(t->path);
        ts.tg.dgest.open();
        ts.ctx.IdUtilizator = 1;
        ts.ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        ts.ctx.LunaCurenta = QStringLiteral("11");
        ts.ctx.AnulCurent = QStringLiteral("2024");
        ts.services.setRightsCheck([](int) { return true; });
        ts.services.state<shell::PostareDocumente>() = postare;
        ts.services.state<shell::PartideDeschise>() = partide;
        ts.services.state<shell::JurnalDocumente>() = jurnal;
        registerWindows(ts.registry, ts.services);
    }
    // A new invoice shown, to client 1 from warehouse 3; it deletes itself when closed.
    TForm41* facturaNoua()
    {
        auto* w = new TForm41(ts.services);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->SeteazaModificare(0);
        w->show();
        QApplication::processEvents();
        w->alegeClient(1, QStringLiteral("Alfa SRL"), QStringLiteral("RO1"), QString(), QString(), QString());
        w->alegeGestiune(3, QStringLiteral("Depozit central"));
        return w;
    }
    shell::TestServices ts;
};

} // namespace sales::test
