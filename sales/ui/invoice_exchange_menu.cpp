/*
 * Adds the exchange, import and receipt actions to a menu it is given. Each call creates one
 * export panel and one receipt panel on the register, and the actions either open those panels,
 * run the XML import or open the spreadsheet import window.
 */
#include "sales/ui/invoice_exchange_menu.h"

#include "sales/ui/fiscal_receipt_panel.h"
#include "sales/ui/invoice_exchange_panel.h"
#include "sales/ui/invoice_register_window.h"
#include "sales/ui/invoice_sheet_import_window.h"

#include <QMenu>

namespace sales {

void adaugaComenzileSchimbului(TForm51& registru, QMenu& meniu, shell::Services& s) {
    auto* exportPanou = new InvoiceExportPanel(registru, s);
    auto* bon = new FiscalReceiptPanel(registru, s);
    meniu.addSeparator();
    meniu.addAction(QStringLiteral("Export facturi .xml"), exportPanou, &InvoiceExportPanel::cxButton12Click);
    // The register is the context object, so the connection ends with it, while s is only
    // referenced and must outlive it.
    meniu.addAction(QStringLiteral("Import facturi .xml"), &registru, [&registru, &s] { importaFacturiXml(registru, s); });
    meniu.addAction(QStringLiteral("Import facturi din Excel ..."), &registru, [&s] {
        TForm1011* w = TForm1011::deschide(s);
        w->show();
        w->raise();
    });
    meniu.addSeparator();
    meniu.addAction(QStringLiteral("Conectare casa de marcat ..."), bon, &FiscalReceiptPanel::Conectarecasademarcat1Click);
    meniu.addAction(QStringLiteral("Bon fiscal"), bon, &FiscalReceiptPanel::cxButton32Click);
}

}  // namespace sales
