/*
 * Moves invoices between the database and an XML file, in both directions. The export panel opens
 * on the working month, and its save button builds the whole document in memory before it asks for
 * a file and writes it. The import reads its VAT code settings first, then has the file chosen and
 * parsed, and hands only successfully parsed content to the database step. A cancelled dialog ends
 * either command silently, while an unreadable or unwritable file gives a message.
 */
#include "sales/ui/invoice_exchange_panel.h"

#include "platform/db/query.h"
#include "sales/invoice_exchange_export.h"
#include "sales/invoice_exchange_import.h"
#include "sales/ui/invoice_register_window.h"
#include "shell/core/data_module.h"
#include "shell/core/file_dialogs.h"
#include "shell/core/read_scope.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace sales {

namespace {
const QString kTitlu = QStringLiteral("Dosar facturi emise");
}

InvoiceExportPanel::InvoiceExportPanel(TForm51& registru, shell::Services& services)
    : FloatingPanel(&registru, QStringLiteral("cxTabControl11"), QStringLiteral("Export facturi .xml")),
      s_(services),
      rTrans_(services.tg().dgest) {
    cxRadioButton1 = new QRadioButton(QStringLiteral("&Lunar"), this);
    cxRadioButton1->setObjectName(QStringLiteral("cxRadioButton1"));
    cxRadioButton1->setChecked(true);
    cxCurrencyEdit1 = new QSpinBox(this);
    cxCurrencyEdit1->setObjectName(QStringLiteral("cxCurrencyEdit1"));
    cxCurrencyEdit1->setRange(1, 12);
    cxCurrencyEdit3 = new QSpinBox(this);
    cxCurrencyEdit3->setObjectName(QStringLiteral("cxCurrencyEdit3"));
    cxCurrencyEdit3->setRange(1900, 9999);
    auto* f = new QFormLayout;
    f->addRow(cxRadioButton1);
    f->addRow(QStringLiteral("Luna"), cxCurrencyEdit1);
    f->addRow(QStringLiteral("Anul"), cxCurrencyEdit3);
    body()->addLayout(f);
    cxButton15 = addButton("cxButton15", QStringLiteral("&Salveaza"));
    addExitButton("cxButton18");
    hide();
    alegeFisier = [this] {
        // an existing file is replaced without a question
        return QFileDialog::getSaveFileName(this, QStringLiteral("Ro e-Factura"), QStringLiteral("FacturiVanzari.xml"),
                                            QStringLiteral("*.xml"), nullptr, QFileDialog::DontConfirmOverwrite);
    };
    connect(cxButton15, &QPushButton::clicked, this, &InvoiceExportPanel::cxButton15Click);
}

void InvoiceExportPanel::cxButton12Click() {
    // The boxes clamp what they are given: a working month that does not convert to a number
    // arrives as 0 and shows as 1, and such a year shows as 1900.
    cxCurrencyEdit1->setValue(s_.context().LunaCurenta.toInt());
    cxCurrencyEdit3->setValue(s_.context().AnulCurent.toInt());
    showCentred();
}

void InvoiceExportPanel::cxButton15Click() {
    // The document is complete before the file is opened, so a failed read or a cancelled dialog
    // never truncates an existing file.
    QByteArray xml;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            xml = exportaFacturiLuna(rTrans_, s_.context().DataFirma, cxCurrencyEdit1->value(), cxCurrencyEdit3->value());
        }))
        return;
    QString fisier = alegeFisier();
    if (fisier.isEmpty()) return;
    // "facturi" becomes "facturi.xml", while "facturi.XML" stays as typed because the test ignores
    // case.
    if (!fisier.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) fisier += QStringLiteral(".xml");
    QFile f(fisier);
    // write() returns the number of bytes accepted or -1, so a short write is reported as well as
    // an outright error.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(xml) != xml.size())
        s_.messages().eroare(kTitlu, QStringLiteral("Nu pot scrie fisierul ") + fisier);
}

void importaFacturiXml(TForm51& registru, shell::Services& s) {
    platform::db::Database& db = s.tg().dgest;
    platform::db::Transaction rTr(db), wTr(db);
    CodTvaImport cod;
    // Read ahead of the file dialog, so that a failure here stops the command before the user has
    // picked anything.
    if (!shell::readScoped(rTr, s.messages(), kTitlu, [&] { cod = codTvaImport(db, rTr); })) return;
    const QString cale = s.files().openFile(QStringLiteral("Import facturi .xml"), QString(), QStringLiteral("Fisiere XML (*.xml)")).trimmed();
    if (cale.isEmpty()) return;
    QFile fisier(cale);
    if (!fisier.open(QIODevice::ReadOnly)) {
        s.messages().eroare(kTitlu, QStringLiteral("Nu pot citi fisierul ") + cale);
        return;
    }
    QString eroare;
    const auto continut = citesteFisierSchimb(fisier.readAll(), eroare);
    if (!continut) {
        s.messages().eroare(kTitlu, eroare);
        return;
    }
    RezultatImportSchimb rez;
    shell::readScoped(rTr, s.messages(), kTitlu, [&] {
        // The callback handles pending events, which lets the window repaint during a long import
        // but also lets other handlers run in the middle of it.
        MediuImportSchimb m{db, rTr, wTr, s.messages(), s.context().NumePrenumeUtilizator, cod,
                            [](int, int) { QApplication::processEvents(); }};
        rez = importaFacturiSchimb(*continut, m);
    });
    if (!rez.renuntat) registru.InterogareFacturi();
}

}  // namespace sales
