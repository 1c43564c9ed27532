/*
 * Shows the months in a grid, switches the working month to the chosen one and locks or unlocks
 * selected months or their payroll. Every showing checks the operator's rights and rereads the
 * months. The grid's rows are used as indexes into luni_, so the two must be refilled together.
 * Locking rereads the list afterwards, while choosing a month hides the window, and the next
 * showing rereads it.
 */
#include "shell/ui/month_list_window.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/core/data_module.h"
#include "shell/core/read_scope.h"
#include "shell/core/rights.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

TForm510::TForm510(Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), a_(services.companyChoice())
{
    setObjectName(QStringLiteral("TForm510"));
    setWindowTitle(QStringLiteral("Luna de lucru"));
    // Listing and locking each have their own transaction on dgest; the month choice gets a
    // separate one on useri.
    rTrans_ = std::make_unique<platform::db::Transaction>(a_.tg().dgest);
    wTrans_ = std::make_unique<platform::db::Transaction>(a_.tg().dgest);
    wTransUseri_ = std::make_unique<platform::db::Transaction>(a_.tg().useri);
    using platform::ui::GridColumn;
    const auto text = [](const char* field, const char* caption, int width) {
        return GridColumn(QLatin1String(field), QLatin1String(caption), platform::ui::ValueKind::Text, width);
    };
    cxGrid1 = new platform::ui::Grid(this, {text("SIMBOL", "Simbol luna", 80).count(), text("LUNA", "Luna", 100),
                                            text("ANUL", "Anul", 60), text("ISINCHIS", "Blocata", 90),
                                            text("SALARIZARE", "Salarii blocate", 120)});
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    // Qt emits customContextMenuRequested only under this policy, and the popup below depends on
    // that signal.
    cxGrid1->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    Blocheazaluna1 = PopupMenu1->addAction(QStringLiteral("Blocheaza luna ..."));
    Deblocheazaluna1 = PopupMenu1->addAction(QStringLiteral("Deblocheaza luna ..."));
    Blocheazasalarizarea1 = PopupMenu1->addAction(QStringLiteral("Blocheaza salarizarea ..."));
    Deblocheazasalarizarea1 = PopupMenu1->addAction(QStringLiteral("Deblocheaza salarizarea ..."));
    connect(Blocheazaluna1, &QAction::triggered, this, [this] { Blocheaza(shell::BlocareLuna::BlocheazaLuna); });
    connect(Deblocheazaluna1, &QAction::triggered, this, [this] { Blocheaza(shell::BlocareLuna::DeblocheazaLuna); });
    connect(Blocheazasalarizarea1, &QAction::triggered, this,
            [this] { Blocheaza(shell::BlocareLuna::BlocheazaSalarizarea); });
    connect(Deblocheazasalarizarea1, &QAction::triggered, this,
            [this] { Blocheaza(shell::BlocareLuna::DeblocheazaSalarizarea); });
    connect(cxGrid1->view(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(cxGrid1->view()->viewport()->mapToGlobal(p)); });
    BitBtn1 = new QPushButton(QStringLiteral("&Alege"), this);
    BitBtn2 = new QPushButton(QStringLiteral("&Renunta"), this);
    BitBtn3 = new QPushButton(QStringLiteral("A&ctualizare"), this);   // Alt+A chooses
    connect(BitBtn1, &QPushButton::clicked, this, &TForm510::schimbaluna1);
    // Hiding keeps the object and its transactions alive; the next show goes through showEvent
    // again.
    connect(BitBtn2, &QPushButton::clicked, this, &QWidget::hide);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm510::InterogareLuna);
    connect(cxGrid1, &platform::ui::Grid::rowChosen, this, &TForm510::schimbaluna1);
    platform::ui::closeOnEscape(this);
    auto* butoane = new QHBoxLayout;
    butoane->addWidget(BitBtn3);
    butoane->addStretch();
    butoane->addWidget(BitBtn1);
    butoane->addWidget(BitBtn2);
    auto* l = new QVBoxLayout(this);
    l->addWidget(cxGrid1);
    l->addLayout(butoane);
    resize(560, 480);
}

TForm510::~TForm510() = default;

void TForm510::showEvent(QShowEvent* e)
{
    shell::Tg& tg = a_.tg();
    const int user = a_.ctx().IdUtilizator;
    // Right 978 governs both month actions and right 979 both payroll actions. They are asked
    // again at each showing, so a change of operator or of rights takes effect without rebuilding
    // the window.
    const bool luna = shell::VerificaDrept(978, user, tg.useri, tg.tranzuseri);
    const bool salarii = shell::VerificaDrept(979, user, tg.useri, tg.tranzuseri);
    Blocheazaluna1->setEnabled(luna);
    Deblocheazaluna1->setEnabled(luna);
    Blocheazasalarizarea1->setEnabled(salarii);
    Deblocheazasalarizarea1->setEnabled(salarii);
    InterogareLuna();
    QWidget::showEvent(e);
}

void TForm510::InterogareLuna()
{
    const bool citit = shell::readScoped(*rTrans_, a_.mesaje(), QString(),
                                         [&] { luni_ = shell::LunileFirmei(a_.tg().dgest, *rTrans_); });
    // After a failed read the list is emptied, so the grid shows no rows rather than months from
    // an earlier read.
    if (!citit)
        luni_.clear();
    cxGrid1->fillRows(static_cast<int>(luni_.size()), [this](int i) {
        const shell::RandLuna& r = luni_[static_cast<std::size_t>(i)];
        return QVariantList{r.simbol, r.luna, r.anul, r.inchisa ? QStringLiteral("Blocata") : QStringLiteral("Neblocata"),
                            r.salarizareInchisa ? QStringLiteral("Salarizare inchisa") : QStringLiteral("Neblocata")};
    });
    // Refilling puts the cursor on the working month; a caller that wants another row must
    // position again afterwards, as Blocheaza does.
    pozitioneaza(a_.ctx().IdLunaCurenta);
}

void TForm510::pozitioneaza(int idluna)
{
    // When no month has this id, for example in an empty list, the cursor stays where the refill
    // left it.
    for (std::size_t i = 0; i < luni_.size(); ++i)
        if (luni_[i].idluna == idluna) {
            cxGrid1->positionOnRow(static_cast<int>(i));
            return;
        }
}

std::vector<shell::RandLuna> TForm510::selectate() const
{
    std::vector<shell::RandLuna> out;
    // The months are copied out, so the result remains valid when InterogareLuna replaces luni_.
    for (int r : cxGrid1->selectedRows())
        out.push_back(luni_[static_cast<std::size_t>(r)]);
    return out;
}

void TForm510::schimbaluna1()
{
    const int rand = cxGrid1->currentRow();
    // The row is checked first, so SchimbareBlocata is asked only when there is a month to switch
    // to. If it returns true the window stays open with the working month unchanged.
    if (rand < 0 || rand >= static_cast<int>(luni_.size()) || a_.SchimbareBlocata(true))
        return;
    a_.SchimbaLuna(luni_[static_cast<std::size_t>(rand)], *wTransUseri_);
    hide();
}

void TForm510::Blocheaza(shell::BlocareLuna operatie)
{
    if (luni_.empty())
        return;
    // The selection has to be taken before the reread, which replaces luni_ and moves the cursor
    // to the working month. With working month id 24 and months 21 and 22 selected, in that order,
    // the reread goes to 24 and the last step brings the cursor back to 21.
    const auto luni = selectate();
    shell::BlocheazaLuni(operatie, luni, a_.ctx(), a_.tg().dgest, *wTrans_, a_.mesaje());
    InterogareLuna();
    if (!luni.empty())
        pozitioneaza(luni.front().idluna);
}

} // namespace shell
