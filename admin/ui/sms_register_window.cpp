/*
 * Fills a read-only grid with the rows of CENTRUSMS. The constructor builds the grid and the two
 * buttons and ties the window's read transaction to the dgest database of the services. Interogare
 * then does the reading, both on show and when the user asks for a refresh, so there is one path
 * for the data. Nothing is written from here.
 */
#include "admin/ui/sms_register_window.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

TForm27::TForm27(shell::Services& services, QWidget* parent) : FirstShowDialog(parent), services_(services), rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm27"));
    setWindowTitle(QStringLiteral("Centralizator notificari SMS"));
    // These flags replace the dialog's default ones to give a maximize button. They are set before
    // the window is shown, because changing flags on a visible Qt widget hides it.
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(1000, 560);
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    cxGrid1 = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("MESAJID"), QStringLiteral("Id Mesaj"), ValueKind::Text, 110).count(QStringLiteral("#")),
               GridColumn(QStringLiteral("MESAJTO"), QStringLiteral("Catre"), ValueKind::Text, 100),
               GridColumn(QStringLiteral("MESAJFROM"), QStringLiteral("Sursa mesaj"), ValueKind::Text, 100),
               GridColumn(QStringLiteral("STATUS"), QStringLiteral("Status"), ValueKind::Text, 80),
               GridColumn(QStringLiteral("COSTMESAJ"), QStringLiteral("Cost mesaj"), ValueKind::Number, 80)
                   .formatted(QStringLiteral(",0.####"))
                   .sum(QStringLiteral(",0.####")),
               GridColumn(QStringLiteral("MESAJ"), QStringLiteral("Mesaj"), ValueKind::Text, 220),
               GridColumn(QStringLiteral("REFERINTA"), QStringLiteral("Referinta"), ValueKind::Text, 100),
               GridColumn(QStringLiteral("OPERATOR"), QStringLiteral("Operator"), ValueKind::Text, 100),
               GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op."), ValueKind::Date, 80),
               GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op."), ValueKind::Time, 70)});
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    BitBtn2 = new QPushButton(QStringLiteral("&Actualizare"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(QStringLiteral("&Iesire"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Buttons in a QDialog are auto-default, so without these two lines Enter could refresh or
    // close the window.
    BitBtn2->setAutoDefault(false);
    BitBtn1->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(cxGrid1, 1);
    lay->addLayout(buttons);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm27::Interogare);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm27::Interogare()
{
    // The query and the fill both stay inside the lambda, so the rows are copied to the grid while
    // the read scope is still open. The result is not checked because no later step depends on the
    // rows.
    shell::readScoped(rTrans_, services_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select a.* from  CENTRUSMS a "));
        q.open();
        cxGrid1->fill(q);
    });
}

} // namespace admin
