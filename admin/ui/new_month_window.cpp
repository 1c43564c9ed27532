#include "admin/ui/new_month_window.h"
#include "platform/db/transaction.h"
#include "shell/core/year_calendar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

TForm38::TForm38(shell::Services& services, QWidget* parent) : QDialog(parent), s_(services)
{
    setObjectName(QStringLiteral("TForm38"));
    setWindowTitle(QStringLiteral("Luna noua"));
    setFont(QFont(QStringLiteral("Tahoma")));
    resize(567, 532);

    logluna = new QPlainTextEdit(this);
    logluna->setObjectName(QStringLiteral("logluna"));
    logluna->setReadOnly(true);
    logluna->setLineWrapMode(QPlainTextEdit::NoWrap);
    logluna->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    logluna->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    BitBtn1 = new QPushButton(QStringLiteral("&Luna noua"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    LMDButton2 = new QPushButton(QStringLiteral("&Iesire"), this);
    LMDButton2->setObjectName(QStringLiteral("LMDButton2"));
    cxButton1 = new QPushButton(QStringLiteral("&Sterge"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(LMDButton2);
    buttons->addStretch();
    buttons->addWidget(cxButton1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(logluna, 1);
    layout->addLayout(buttons);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm38::BitBtn1Click);
    connect(LMDButton2, &QPushButton::clicked, this, &QDialog::close);
}

void TForm38::BitBtn1Click()
{
    BitBtn1->setEnabled(false);
    CreareLunaNoua op(s_.tg().dgest, s_.context(), s_.messages());
    op.jurnal = [this](const QString& line) { logluna->appendPlainText(line); };
    op.proceseazaEvenimente = [] { QCoreApplication::processEvents(); };
    op.genereazaCalendarAn = [this](int an) { genereazaCalendarAn(an); };
    op.comutaLunaDeLucru = [this] { comutaLunaDeLucru(); };
    op.executa();
    BitBtn1->setEnabled(true);
}

void TForm38::genereazaCalendarAn(int an)
{
    platform::db::Transaction tr(s_.tg().dgest);
    shell::GenereazaCalendarAn(static_cast<std::uint16_t>(an), s_.tg().dgest, tr, s_.messages());
}

void TForm38::comutaLunaDeLucru()
{
    shell::Tg& tg = s_.tg();
    shell::AlegereSocietate& alegere = s_.companyChoice();
    const int idFirma = s_.context().IdFirma;
    alegere.SalveazaLunaUtilizator(idFirma, tg.useri, tg.tranzuseri);
    alegere.SalveazaLunaFirma(idFirma, tg.useri, tg.tranzuseri);
    alegere.AfiseazaLunaDeLucru();
}

} // namespace admin
