/*
 * Runs the creation of a new month from a button and shows its progress in a read-only log. The
 * click handler builds a fresh CreareLunaNoua, connects it to the log, the event loop and the two
 * callbacks supplied from outside, then runs it to the end before returning.
 */
#include "admin/ui/new_month_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

TForm38::TForm38(platform::db::Database& dgest, shell::WorkingContext& ctx, shell::Mesaje& mesaje, QWidget* parent)
    : QDialog(parent), dgest_(dgest), ctx_(ctx), mesaje_(mesaje)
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
    // processeazaEvenimente lets the window handle clicks while the operation is still running; a
    // disabled button keeps a second click from starting another run inside the first.
    BitBtn1->setEnabled(false);
    CreareLunaNoua op(dgest_, ctx_, mesaje_);
    op.jurnal = [this](const QString& line) { logluna->appendPlainText(line); };
    op.proceseazaEvenimente = [] { QCoreApplication::processEvents(); };
    // Both callbacks are read from the window's public members at each click, so whoever opens the
    // window has to set them before the button is pressed.
    op.genereazaCalendarAn = genereazaCalendarAn;
    op.comutaLunaDeLucru = comutaLunaDeLucru;
    op.executa();
    BitBtn1->setEnabled(true);
}

} // namespace admin
