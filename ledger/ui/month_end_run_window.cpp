/*
 * Gives a month-end closing and its cancellation one small window with a progress bar. The base
 * class keeps two functions of the same shape, one behind the start button and one behind the
 * cancel button, and runs both through ruleaza. That method builds a new environment on the
 * window's two transactions for each run and closes the window when the function returns true. The
 * subclasses supply only the texts, the bar's object name and the two functions.
 */
#include "ledger/ui/month_end_run_window.h"

#include "ledger/month_end_closing.h"
#include "ledger/month_end_vat.h"
#include "ledger/ui/month_end_parts.h"
#include "platform/ui/window_keys.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QVBoxLayout>

namespace ledger {

FereastraInchidereLuna::FereastraInchidereLuna(shell::Services& services, const char* nume, const QString& titlu,
                                               const QString& anulare, Rulare start, Rulare anuleaza, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest),
      start_(std::move(start)), anuleaza_(std::move(anuleaza))
{
    setWindowTitle(titlu);
    platform::ui::closeOnEscape(this);
    progres = new QProgressBar(this);
    // `nume` names the bar; the window's own object name is set by the subclass constructors.
    progres->setObjectName(QLatin1String(nume));
    LMDButton1 = buton(this, "LMDButton1", QStringLiteral("&Start"));
    LMDButton2 = buton(this, "LMDButton2", anulare);
    LMDButton3 = buton(this, "LMDButton3", QStringLiteral("&Iesire"));
    auto* jos = new QHBoxLayout;
    jos->addWidget(LMDButton1);
    jos->addWidget(LMDButton2);
    jos->addStretch();
    jos->addWidget(LMDButton3);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(progres);
    lay->addLayout(jos);
    resize(560, 110);
    connect(LMDButton1, &QPushButton::clicked, this, &FereastraInchidereLuna::Start);
    connect(LMDButton2, &QPushButton::clicked, this, &FereastraInchidereLuna::Anuleaza);
    connect(LMDButton3, &QPushButton::clicked, this, &QWidget::close);
}

void FereastraInchidereLuna::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A closed window that is shown again would otherwise still carry the position of its last
    // run.
    progres->setValue(0);
}

void FereastraInchidereLuna::ruleaza(const Rulare& r)
{
    // The environment is a temporary that ends with this condition, so the function must not keep
    // a reference to it after returning.
    if (r(mediuFereastra(s_, wTrans_, rTrans_, progres)))
        close();
}

void FereastraInchidereLuna::Start()
{
    ruleaza(start_);
}

void FereastraInchidereLuna::Anuleaza()
{
    ruleaza(anuleaza_);
}

TForm109::TForm109(shell::Services& services, QWidget* parent)
    : FereastraInchidereLuna(services, "bp", QStringLiteral("Inchiderea conturilor de venituri si cheltuieli"),
                             QStringLiteral("&Anuleaza inchiderea"), InchidCheltVen, AnuleazaInchidereaCheltVen, parent)
{
    setObjectName(QStringLiteral("TForm109"));
}

TForm114::TForm114(shell::Services& services, QWidget* parent)
    : FereastraInchidereLuna(services, "ap", QStringLiteral("Inchidere TVA"), QStringLiteral("&Anuleaza inchiderea de TVA"),
                             InchidTVANou, AnuleazaInchidereaTva, parent)
{
    setObjectName(QStringLiteral("TForm114"));
}

} // namespace ledger
