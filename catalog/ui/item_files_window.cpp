/*
 * Shows a read-only list of item files from the documents database, narrowed by what is typed in
 * the code box. Showing the window and each change of the text both lead to Interogare(), which
 * runs one query in a read scope and refills the grid.
 */
#include "catalog/ui/item_files_window.h"
#include "catalog/item_files_list.h"
#include "catalog/ui/store_controls.h"
#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

// The transaction is bound to dbDoc, not to the main database. Construction does not test whether
// that database is open; Interogare() does so before each read.
TForm442::TForm442(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dbDoc)
{
    setObjectName(QStringLiteral("TForm442"));
    setWindowTitle(QStringLiteral("Centralizator specificatii articole (fisere)"));
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;

    dxEdit1 = filterBox(this);
    iesire = commandButton(this, "&Iesire");
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Cod articol"), this));
    sus->addWidget(dxEdit1, 1);

    cxGrid1DBTableView1 = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("IDPROD"), QStringLiteral("Cod articol"), ValueKind::Text, 140).count(QStringLiteral("#")),
               GridColumn(QStringLiteral("TIPFISIER"), QStringLiteral("Tip fisier"), ValueKind::Text, 160),
               GridColumn(QStringLiteral("NUMEFISIER"), QStringLiteral("Fisier"), ValueKind::Text, 320),
               GridColumn(QStringLiteral("PENTRUPRODUCTIE"), QStringLiteral("Pentru productie"), ValueKind::Boolean, 110),
               GridColumn(QStringLiteral("ISVALABIL"), QStringLiteral("Valabil"), ValueKind::Boolean, 70),
               GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer, 60).hidden(false)});
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));

    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addLayout(jos);
    resize(900, 520);

    // Every keystroke runs the query again, so the query has to stay cheap.
    connect(dxEdit1, &QLineEdit::textChanged, this, &TForm442::Interogare);
    connect(iesire, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm442::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    dxEdit1->setFocus();
    // Reads on each show, so a window that is reopened gets current rows.
    Interogare();
}

void TForm442::Interogare()
{
    // With the documents database closed, the method returns without a message and leaves the grid
    // as it was.
    if (!s_.tg().dbDoc.isOpen())
        return;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        // The query is local to the lambda and is gone when it returns, so it cannot outlast the
        // read scope around it.
        platform::db::Query q(rTrans_);
        ListaFisiereArticole(q, dxEdit1->text());
        cxGrid1DBTableView1->fill(q);
    });
}

} // namespace catalog
