/*
 * Lists the companies the current user may open and switches to the chosen one. Each showing
 * clears Autentificat and reads the list again; only a successful switch sets the flag and closes
 * the window, so leaving with Renunta or Escape keeps it false. The rows of the grid and the
 * entries of societati_ share one index, so they have to be refilled together.
 */
#include "shell/ui/company_list_window.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/core/data_module.h"
#include "shell/core/read_scope.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

TForm511::TForm511(Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), a_(services.companyChoice())
{
    setObjectName(QStringLiteral("TForm511"));
    setWindowTitle(QStringLiteral("Societati existente"));
    cxGrid1 = new platform::ui::Grid(
        this, {platform::ui::GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Societatea "), platform::ui::ValueKind::Text, 360)
                   .count()});
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setMultiSelect(false);
    BitBtn1 = new QPushButton(QStringLiteral("&Alege"), this);
    BitBtn2 = new QPushButton(QStringLiteral("Re&nunta"), this);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm511::AlegeSocietatea);
    connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
    // Choosing a row in the grid takes the same path as the Alege button, with the same checks.
    connect(cxGrid1, &platform::ui::Grid::rowChosen, this, &TForm511::AlegeSocietatea);
    platform::ui::closeOnEscape(this);
    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(BitBtn1);
    butoane->addWidget(BitBtn2);
    auto* l = new QVBoxLayout(this);
    l->addWidget(cxGrid1);
    l->addLayout(butoane);
    resize(420, 480);
}

void TForm511::showEvent(QShowEvent* e)
{
    a_.ctx().Autentificat = false;
    InterogareSocietati();
    // An empty list has no last row to take. Otherwise the last one in display order is
    // preselected and the grid gets the focus, so the keyboard works at once.
    if (!cxGrid1->model().arrangedRows().empty()) {
        cxGrid1->positionOnRow(cxGrid1->model().arrangedRows().back());
        cxGrid1->view()->setFocus();
    }
    QWidget::showEvent(e);
}

void TForm511::InterogareSocietati()
{
    shell::Tg& tg = a_.tg();
    const bool citit = shell::readScoped(tg.rUsers, a_.mesaje(), QString(), [&] {
        societati_ = shell::SocietatiPermise(tg.useri, tg.rUsers, a_.ctx().IdUtilizator);
    });
    // After a failed read the old entries are dropped, so a company from an earlier reading cannot
    // be chosen.
    if (!citit)
        societati_.clear();
    // The row number given here is the index AlegeSocietatea later uses to find the company's id.
    cxGrid1->fillRows(static_cast<int>(societati_.size()),
                      [this](int i) { return QVariantList{societati_[static_cast<std::size_t>(i)].denumire}; });
}

void TForm511::AlegeSocietatea()
{
    const int rand = cxGrid1->currentRow();
    // The row is checked first, so SchimbareBlocata is asked only when there is a company to
    // switch to.
    if (rand < 0 || rand >= static_cast<int>(societati_.size()) || a_.SchimbareBlocata(false))
        return;
    if (a_.AlegeSocietateaSiLuna(societati_[static_cast<std::size_t>(rand)].id, a_.ctx().IdUtilizator)) {
        // Set before closing, so whatever reacts to the close already sees the new state.
        a_.ctx().Autentificat = true;
        close();
        return;
    }
    // the previous company stayed open; a database that cannot be used says why
    const QString motiv = a_.lastFailure().isEmpty() ? QString() : QStringLiteral("\r") + a_.lastFailure();
    a_.mesaje().eroare(QString(), QStringLiteral("Societatea aleasa nu este disponibila ") + motiv);
    // The window stays open after a failure, with a fresh list for another choice.
    InterogareSocietati();
}

} // namespace shell
