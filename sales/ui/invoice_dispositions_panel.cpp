/*
 * Shows the delivery dispositions loaded into the invoice and lets the user take more over or give
 * one back. The grid holds only a copy for display: the invoice window keeps the list, and
 * loading, deleting and showing are all passed to it. The picker's choice reaches the window
 * through TForm41::instance().
 */
#include "sales/ui/invoice_dispositions_panel.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "sales/invoice_dispositions_takeover.h"
#include "sales/ui/invoice_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QPushButton>

namespace sales {

PanouDispozitii::PanouDispozitii(TForm41& w) : FloatingPanel(&w, QStringLiteral("GroupBoxDispozitii"))
{
    using K = platform::ui::ValueKind;
    grila = new platform::ui::Grid(this, {{QStringLiteral("NRDISP"), QStringLiteral("Nr. dispozitie"), K::Integer},
                                          {QStringLiteral("DATA"), QStringLiteral("Data doc."), K::Date},
                                          {QStringLiteral("PARTENER"), QStringLiteral("Partener")}});
    grila->setObjectName(QStringLiteral("dispozitii"));
    grila->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    body()->addWidget(grila);
    auto* sterge = new QAction(QStringLiteral("Sterge dispozitia ..."), grila->view());
    grila->view()->addAction(sterge);
    grila->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(sterge, &QAction::triggered, this, [this, &w] {
        // With no current row the index is negative and the command does nothing. The disposition
        // is identified by its number, read from the NRDISP column.
        const int rand = grila->currentRow();
        if (rand >= 0)
            w.Stergedispozitia1Click(grila->value(rand, QStringLiteral("NRDISP")).toInt());
    });
    addExitButton("LMDButton16");
    resize(520, 280);
    hide();
}

void PanouDispozitii::VizualizareDispozitiiIncarcate()
{
    // The cast relies on the constructor passing the invoice window as parent; the panel must not
    // be given another one.
    auto* w = static_cast<TForm41*>(parentWidget());
    const QList<DispozitieIncarcata> d = w->dispozitiiIncarcate();
    // The values follow the order of the grid's columns: number, date, partner.
    grila->fillRows(int(d.size()), [&d](int i) { return QVariantList{d[i].nrDisp, d[i].data, d[i].partener}; });
}

void butoaneDispozitii(TForm41& w, shell::Services& s, QBoxLayout* bara)
{
    auto* incarca = new QPushButton(QStringLiteral("I&ncarca dispozitii de livrare"), &w);
    incarca->setObjectName(QStringLiteral("LMDButton1"));
    incarca->setAutoDefault(false);
    // Checked once, when the button is built, so the picker has to be registered before that.
    incarca->setEnabled(s.pickers().canOpen(QStringLiteral("TForm101")));
    auto* incarcate = new QPushButton(QStringLiteral("&Dispozitii incarcate"), &w);
    incarcate->setObjectName(QStringLiteral("LMDButton15"));
    incarcate->setAutoDefault(false);
    bara->addWidget(incarca);
    bara->addWidget(incarcate);
    QObject::connect(incarca, &QPushButton::clicked, &w, [&w] { w.LMDButton1Click(); });
    QObject::connect(incarcate, &QPushButton::clicked, &w, [&w] { w.LMDButton15Click(); });
}

void inregistreazaPreluareDispozitii(shell::Services& s)
{
    shell::PickerMode m;
    m.allSelectedRows = true;
    m.write = [](const shell::PickedRow& r) {
        TForm41* w = TForm41::instance();
        if (!w)
            return false;
        // Each call hands over one row's IDDISP as a list of one.
        w->preiaDispozitii({r.integer(QStringLiteral("IDDISP"))});
        return true;
    };
    s.pickers().add(QStringLiteral("TForm101"), 1, std::move(m));
}

} // namespace sales
