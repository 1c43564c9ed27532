/*
 * Runs the chosen sections of a month re-closing and then moves the working month on. The
 * constructor pairs a check box with a progress bar for each section, and showing the window
 * applies the user's rights to two of them. Start copies the boxes into a section set and hands it
 * to ReinchideLuna with a callback that drives the bars. When the result is Terminata, its next
 * month goes to SchimbaLuna and the window closes; otherwise the window stays open and can be
 * started again.
 */
#include "ledger/ui/month_reclose_window.h"

#include "ledger/month_reclose_run.h"
#include "ledger/ui/window_parts.h"
#include "platform/ui/window_keys.h"
#include "shell/core/data_module.h"

#include <algorithm>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ledger {

TForm124::TForm124(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), s_(services), rTrans_(services.tg().dgest),
      wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm124"));
    setWindowTitle(QStringLiteral("Reinchide luna curenta"));
    platform::ui::closeOnEscape(this);

    auto* panouri = new QGridLayout;
    // Builds one row of the panel grid. `b` and `p` are references, so the calls below fill the
    // window's own member pointers.
    const auto panou = [&](int rand, const QString& titlu, const char* bifaNume, const char* baraNume, bool bifata,
                           QCheckBox*& b, QProgressBar*& p) {
        panouri->addWidget(new QLabel(titlu, this), rand, 0);
        b = bifa(this, bifaNume, QStringLiteral("Executa acum"));
        b->setChecked(bifata);
        panouri->addWidget(b, rand, 1);
        p = new QProgressBar(this);
        p->setObjectName(QLatin1String(baraNume));
        p->setValue(0);
        panouri->addWidget(p, rand, 2);
    };
    panou(0, QStringLiteral("Inchid TVA"), "cxCheckBox6", "ap", true, cxCheckBox6, ap);
    panou(1, QStringLiteral("Inchid conturile de venituri si cheltuieli"), "cxCheckBox5", "bp", true, cxCheckBox5, bp);
    panou(2, QStringLiteral("Actulizez soldurile planului de conturi"), "cxCheckBox4", "cp", true, cxCheckBox4, cp);
    panou(3, QStringLiteral("Actulizez soldurile partenerilor"), "cxCheckBox3", "dp", true, cxCheckBox3, dp);
    panou(4, QStringLiteral("Actualizez mijloacele fixe"), "cxCheckBox2", "mf", false, cxCheckBox2, mf);
    panou(5, QStringLiteral("Actualizez datele privind salarizarea"), "cxCheckBox1", "sp", false, cxCheckBox1, sp);
    panouri->setColumnMinimumWidth(2, 220);

    LMDButton1 = buton(this, "LMDButton1", QStringLiteral("&Start"));
    LMDButton2 = buton(this, "LMDButton2", QStringLiteral("&Renunta"));
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(panouri);
    lay->addLayout(bara({LMDButton1}, {LMDButton2}));
    lay->setSizeConstraint(QLayout::SetFixedSize);
    connect(LMDButton1, &QPushButton::clicked, this, &TForm124::LMDButton1Click);
    connect(LMDButton2, &QPushButton::clicked, this, &QWidget::close);
}

void TForm124::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A spontaneous show comes from the window system, for example after minimising, and does not
    // apply the rights again.
    if (!e->spontaneous())
        FormShow();
}

void TForm124::FormShow()
{
    if (!s_.hasRight(396)) {
        // Unticked as well as disabled, so the window does not show a section as chosen that the
        // user may not run.
        cxCheckBox2->setChecked(false);
        cxCheckBox2->setEnabled(false);
    }
    if (!s_.hasRight(342)) {
        cxCheckBox1->setChecked(false);
        cxCheckBox1->setEnabled(false);
    }
}

void TForm124::LMDButton1Click()
{
    // The progress callback processes events during the run, so this public method could be
    // entered again before the first call has returned.
    if (ruleaza_)
        return;
    ruleaza_ = true;
    LMDButton1->setEnabled(false);
    // The callback indexes this array with the PanouReinchidere value, so the order here must
    // follow that enum: value 0 moves `ap`, value 5 moves `sp`.
    QProgressBar* const bare[] = {ap, bp, cp, dp, mf, sp};
    for (QProgressBar* b : bare)
        b->setValue(0);
    SectiuniReinchidere sectiuni;
    sectiuni.tva = cxCheckBox6->isChecked();
    sectiuni.venituriCheltuieli = cxCheckBox5->isChecked();
    sectiuni.conturi = cxCheckBox4->isChecked();
    sectiuni.parteneri = cxCheckBox3->isChecked();
    sectiuni.mijloaceFixe = cxCheckBox2->isEnabled() && cxCheckBox2->isChecked();
    sectiuni.salarizare = cxCheckBox1->isEnabled() && cxCheckBox1->isChecked();
    shell::Tg& tg = s_.tg();
    const RezultatReinchidere r = ReinchideLuna(
        tg.dgest, wTrans_, rTrans_, s_.context(), s_.messages(), sectiuni, [&bare](PanouReinchidere p, int poz, int max) {
            QProgressBar* b = bare[static_cast<int>(p)];
            // The maximum is set first because QProgressBar ignores a value outside its range.
            // Position 7 of a reported 5 is shown as 5, and a reported maximum of 0 becomes 1.
            b->setMaximum(std::max(max, 1));
            b->setValue(std::min(poz, b->maximum()));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    ruleaza_ = false;
    LMDButton1->setEnabled(true);
    if (r.stare != StareReinchidere::Terminata)
        return;
    s_.companyChoice().SchimbaLuna(r.lunaUrmatoare, tg.tranzuseri);
    close();
}

} // namespace ledger
