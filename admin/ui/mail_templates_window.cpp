/*
 * Lets the user edit e-mail templates: addresses and the active flag in the grid, the message text
 * in the editor below it. FormShow reads the templates and spreads them over the grid, ids_ and
 * messages_, which share one index, so entry r in each belongs to the same template. A single
 * editor serves the whole list, and showMessageOf moves text between it and messages_ when the
 * current row changes. LMDButton2Click joins the pieces again and saves them.
 */
#include "admin/ui/mail_templates_window.h"
#include "admin/mail_settings.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/core/write_pattern.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

namespace {
const QString kAdrese = QStringLiteral("ADRESE");
const QString kActiv = QStringLiteral("ACTIV");
}

TForm327::TForm327(shell::Services& services, QWidget* parent) : FirstShowDialog(parent), services_(services), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm327"));
    setWindowTitle(QStringLiteral("Sabloane e-mail"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(900, 560);
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    cxGrid1 = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("POZITIA"), QStringLiteral("Pozitia"), ValueKind::Integer, 60).count(),
               GridColumn(QStringLiteral("MODUL"), QStringLiteral("Modul"), ValueKind::Text, 300),
               GridColumn(kAdrese, QStringLiteral("Adrese e-mail"), ValueKind::Text, 400).editableInPlace(),
               GridColumn(kActiv, QStringLiteral("Activ"), ValueKind::Boolean, 50).editableInPlace()});
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    lavAdrese = new QPushButton(QStringLiteral("..."), this);
    lavAdrese->setObjectName(QStringLiteral("lavAdrese"));
    lavAdrese->setToolTip(QStringLiteral("Adrese din dosarul de personal"));
    lavAdrese->setEnabled(false);   // the employee register is not part of the program yet
    lavMesaj = new QPlainTextEdit(this);
    lavMesaj->setObjectName(QStringLiteral("lavMesaj"));
    lavMesaj->setMaximumHeight(110);
    LMDButton2 = new QPushButton(QStringLiteral("&Salveaza"), this);
    LMDButton2->setObjectName(QStringLiteral("LMDButton2"));
    LMDButton1 = new QPushButton(QStringLiteral("&Iesire"), this);
    LMDButton1->setObjectName(QStringLiteral("LMDButton1"));
    // Buttons in a QDialog are auto-default, so Enter pressed while editing could trigger one of
    // them and save or leave the window.
    LMDButton2->setAutoDefault(false);
    LMDButton1->setAutoDefault(false);

    auto* message = new QLabel(QStringLiteral("&Mesaj"), this);
    message->setBuddy(lavMesaj);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lavAdrese);
    buttons->addStretch();
    buttons->addWidget(LMDButton2);
    buttons->addWidget(LMDButton1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(cxGrid1, 1);
    lay->addWidget(message);
    lay->addWidget(lavMesaj);
    lay->addLayout(buttons);

    connect(cxGrid1, &platform::ui::Grid::currentRowChanged, this, &TForm327::showMessageOf);
    connect(lavAdrese, &QPushButton::clicked, this, &TForm327::lavAdresePropertiesButtonClick);
    connect(LMDButton2, &QPushButton::clicked, this, &TForm327::LMDButton2Click);
    connect(LMDButton1, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm327::FormShow()
{
    const QList<admin::SablonEmail> rows = admin::CitesteSabloaneEmail(services_.tg().dgest, wTrans_);
    ids_.clear();
    messages_.clear();
    // Must be reset before the grid is filled: a row change during the fill calls showMessageOf,
    // which would otherwise store the editor's old text over a message just loaded.
    messageRow_ = -1;
    for (const auto& s : rows) {
        ids_ << s.id;
        messages_ << s.mesaj;
    }
    // Positions are shown from 1, so template 0 appears as 1.
    cxGrid1->fillRows(int(rows.size()), [&](int r) { return QVariantList{r + 1, rows[r].modul, rows[r].adrese, rows[r].activ}; });
    // the addresses are what is typed here
    const QModelIndex adrese = cxGrid1->model().indexOfDataRow(cxGrid1->currentRow(), cxGrid1->data().columnIndex(kAdrese));
    if (adrese.isValid())
        cxGrid1->view()->setCurrentIndex(adrese);
    showMessageOf(cxGrid1->currentRow());
}

// Stores the editor's text for the row being left, then shows the message of the new one. Going
// from row 0 to row 2 writes messages_[0] and displays messages_[2]. A row outside the list, such
// as -1, stores nothing later and leaves the editor empty.
void TForm327::showMessageOf(int row)
{
    if (messageRow_ >= 0 && messageRow_ < messages_.size())
        messages_[messageRow_] = lavMesaj->toPlainText();
    messageRow_ = row;
    lavMesaj->setPlainText(row >= 0 && row < messages_.size() ? messages_[row] : QString());
}

void TForm327::lavAdresePropertiesButtonClick()
{
    // opens the employee register in picker mode 131 once that register exists
}

void TForm327::LMDButton2Click()
{
    // Passing the row already shown writes its text to messages_ and displays the same text again.
    showMessageOf(messageRow_);   // the message being edited counts too
    QList<admin::SablonEmail> rows;
    for (int r = 0; r < cxGrid1->data().rowCount(); ++r) {
        admin::SablonEmail s;
        s.id = ids_.value(r);
        s.adrese = cxGrid1->value(r, kAdrese).toString();
        s.mesaj = messages_.value(r);
        s.activ = cxGrid1->value(r, kActiv).toBool();
        rows << s;
    }
    // The window closes only when the write reports success; otherwise it stays open with the
    // edits still in it.
    if (shell::ScrieInBaza(wTrans_, services_.messages(), QStringLiteral("Gestiunea problemelor"),
                           [&] { admin::SalveazaSabloaneEmail(services_.tg().dgest, wTrans_, rows); }))
        close();
}

} // namespace admin
