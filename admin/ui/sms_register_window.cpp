#include "admin/ui/sms_register_window.h"
#include "admin/ui/admin_grid.h"
#include "platform/db/query.h"
#include "shell/core/transactions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace admin {

TForm27::TForm27(shell::Services& services, QWidget* parent) : FirstShowDialog(parent), services_(services), rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm27"));
    setWindowTitle(QStringLiteral("Centralizator notificari SMS"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(1000, 560);
    model = new QStandardItemModel(this);
    cxGrid1 = admin::Grila(this, model, true);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    lTotaluri = new QLabel(this);
    lTotaluri->setObjectName(QStringLiteral("lTotaluri"));
    BitBtn2 = new QPushButton(QStringLiteral("&Actualizare"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(QStringLiteral("&Iesire"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setAutoDefault(false);
    BitBtn1->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lTotaluri, 1);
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
    shell::RestartTranzactie(rTrans_);
    platform::db::Query q(rTrans_);
    q.setSql(QStringLiteral("select a.* from  CENTRUSMS a "));
    QList<QStringList> rows;
    QList<int> ids;
    double cost = 0;
    const QLocale ro(QLocale::Romanian, QLocale::Romania);
    for (q.open(); !q.eof(); q.next()) {
        const auto text = [&](const char* c) { return q.field(QString::fromLatin1(c)).asString(); };
        const double c = q.field(QStringLiteral("COSTMESAJ")).isNull() ? 0 : q.field(QStringLiteral("COSTMESAJ")).asDouble();
        cost += c;
        ids << q.field(QStringLiteral("ID")).asInt();
        rows << QStringList{text("MESAJID"),  text("MESAJTO"),   text("MESAJFROM"), text("STATUS"),
                            ro.toString(c, 'f', 4), text("MESAJ"), text("REFERINTA"), text("OPERATOR"),
                            q.field(QStringLiteral("DATAOP")).asDate().toString(QStringLiteral("dd.MM.yyyy")),
                            q.field(QStringLiteral("ORAOP")).asTime().toString(QStringLiteral("HH:mm:ss"))};
    }
    admin::UmpleGrila(model,
                          {QStringLiteral("Id Mesaj"), QStringLiteral("Catre"), QStringLiteral("Sursa mesaj"),
                           QStringLiteral("Status"), QStringLiteral("Cost mesaj"), QStringLiteral("Mesaj"),
                           QStringLiteral("Referinta"), QStringLiteral("Operator"), QStringLiteral("Data op."),
                           QStringLiteral("Ora op.")},
                          rows, ids);
    lTotaluri->setText(rows.isEmpty() ? QStringLiteral("Nu sunt date de afisat")
                                      : QStringLiteral("%1 mesaje, cost total %2")
                                            .arg(rows.size())
                                            .arg(ro.toString(cost, 'f', 4)));
}

} // namespace admin
