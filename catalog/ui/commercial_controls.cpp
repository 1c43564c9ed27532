#include "catalog/ui/commercial_controls.h"

#include "catalog/commercial_catalogue.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace catalog {

QHBoxLayout* filterBar(QWidget* parent, QLineEdit* filter, const QString& optionCaption, QComboBox* options,
                       QPushButton* button)
{
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Filtru ..."), parent));
    bar->addWidget(filter, 1);
    bar->addWidget(new QLabel(optionCaption, parent));
    bar->addWidget(options);
    bar->addWidget(button);
    return bar;
}

QGroupBox* hiddenPanel(QWidget* parent, const char* name, const QString& title)
{
    auto* p = new QGroupBox(title, parent);
    p->setObjectName(QLatin1String(name));
    p->hide();
    return p;
}

QAction* gridMenuAction(QObject* owner, platform::ui::Grid* grid, const char* text, const char* name)
{
    auto* a = new QAction(QString::fromUtf8(text), owner);
    if (name)
        a->setObjectName(QLatin1String(name));
    grid->view()->addAction(a);
    return a;
}

void gridMenuSeparator(QObject* owner, platform::ui::Grid* grid)
{
    auto* a = new QAction(owner);
    a->setSeparator(true);
    grid->view()->addAction(a);
}

void fillCurrencies(QComboBox* box, platform::db::Transaction& tr, const QString& chosen)
{
    box->clear();
    for (const auto& [simbol, denumire] : Monede(tr))
        box->addItem(simbol + QStringLiteral(" - ") + denumire, simbol);
    if (box->findData(QStringLiteral("RON")) < 0)
        box->insertItem(0, QStringLiteral("RON"), QStringLiteral("RON"));
    if (box->findData(chosen) < 0)
        box->addItem(chosen, chosen);
    box->setCurrentIndex(box->findData(chosen));
}

} // namespace catalog
