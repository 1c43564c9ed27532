#include "admin/ui/mail_templates_window.h"
#include "admin/mail_settings.h"
#include "shell/core/write_pattern.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace admin {

namespace {
enum Column { Pozitia, Modul, Adrese, Activ, ColumnCount };
}

TForm327::TForm327(shell::Services& services, QWidget* parent) : FirstShowDialog(parent), services_(services), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm327"));
    setWindowTitle(QStringLiteral("Sabloane e-mail"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(900, 560);
    cxGrid1 = new QTableWidget(0, ColumnCount, this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Pozitia"), QStringLiteral("Modul"), QStringLiteral("Adrese e-mail"), QStringLiteral("Activ")});
    cxGrid1->horizontalHeader()->setSectionResizeMode(Adrese, QHeaderView::Stretch);
    cxGrid1->verticalHeader()->hide();
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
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

    connect(cxGrid1, &QTableWidget::currentCellChanged, this, [this](int row) { showMessageOf(row); });
    connect(lavAdrese, &QPushButton::clicked, this, &TForm327::lavAdresePropertiesButtonClick);
    connect(LMDButton2, &QPushButton::clicked, this, &TForm327::LMDButton2Click);
    connect(LMDButton1, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm327::FormShow()
{
    const QList<admin::SablonEmail> rows = admin::CitesteSabloaneEmail(services_.tg().dgest, wTrans_);
    cxGrid1->setRowCount(int(rows.size()));
    ids_.clear();
    messages_.clear();
    messageRow_ = -1;
    for (int r = 0; r < rows.size(); ++r) {
        const auto& s = rows[r];
        ids_ << s.id;
        messages_ << s.mesaj;
        auto* pos = new QTableWidgetItem(QString::number(r + 1));
        pos->setFlags(pos->flags() & ~Qt::ItemIsEditable);
        auto* modul = new QTableWidgetItem(s.modul);
        modul->setFlags(modul->flags() & ~Qt::ItemIsEditable);
        auto* activ = new QTableWidgetItem;
        activ->setFlags((activ->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        activ->setCheckState(s.activ ? Qt::Checked : Qt::Unchecked);
        cxGrid1->setItem(r, Pozitia, pos);
        cxGrid1->setItem(r, Modul, modul);
        cxGrid1->setItem(r, Adrese, new QTableWidgetItem(s.adrese));
        cxGrid1->setItem(r, Activ, activ);
    }
    cxGrid1->resizeColumnToContents(Modul);
    if (!rows.isEmpty())
        cxGrid1->setCurrentCell(0, Adrese);
}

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
    showMessageOf(messageRow_);   // the message being edited counts too
    QList<admin::SablonEmail> rows;
    for (int r = 0; r < cxGrid1->rowCount(); ++r) {
        admin::SablonEmail s;
        s.id = ids_.value(r);
        s.adrese = cxGrid1->item(r, Adrese) ? cxGrid1->item(r, Adrese)->text() : QString();
        s.mesaj = messages_.value(r);
        s.activ = cxGrid1->item(r, Activ) && cxGrid1->item(r, Activ)->checkState() == Qt::Checked;
        rows << s;
    }
    if (shell::ScrieInBaza(wTrans_, services_.messages(), QStringLiteral("Gestiunea problemelor"),
                           [&] { admin::SalveazaSabloaneEmail(services_.tg().dgest, wTrans_, rows); }))
        close();
}

} // namespace admin
