/*
 * Supplies the widgets and list printing that the treasury windows have in common, so they look
 * and behave alike. The period choice is the one part with state: optiuniPerioada builds it set to
 * the whole period, and aplicaPerioada later brings the date fields into line with the checked
 * option. No signal is connected here, so the window itself must call aplicaPerioada when the
 * choice changes.
 */
#include "treasury/ui/cash_register_parts.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "shell/ui/grid_lists.h"
#include "treasury/ui/window_parts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace treasury {

// Starts on index 1, "REGISTRU DE BANCA". The box is editable, so the title may also be free text.
QComboBox* titluRegistru(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QStringLiteral("cxComboBox1"));
    c->setEditable(true);
    c->addItems({QStringLiteral("REGISTRU DE CASA"), QStringLiteral("REGISTRU DE BANCA")});
    c->setCurrentIndex(1);
    return c;
}

OptiuniPerioada optiuniPerioada(QWidget* parent, const char* deLa, const char* pinaLa)
{
    OptiuniPerioada p;
    p.grup = new QGroupBox(QStringLiteral("Optiuni perioada"), parent);
    p.toata = named<QRadioButton>(p.grup, "cxRadioButton1", "Toata perioada");
    p.numai = named<QRadioButton>(p.grup, "cxRadioButton2", "Numai perioada");
    p.toata->setChecked(true);
    p.deLa = textEdit(p.grup, deLa);
    p.pinaLa = textEdit(p.grup, pinaLa);
    // Disabled to match "Toata perioada" checked above; a different default would need this
    // changed too, as aplicaPerioada is not called here.
    for (QLineEdit* d : {p.deLa, p.pinaLa}) {
        d->setPlaceholderText(QStringLiteral("zz.ll.aaaa"));
        d->setEnabled(false);
    }
    p.asezare = new QGridLayout(p.grup);
    p.asezare->addWidget(p.toata, 0, 0);
    p.asezare->addWidget(p.numai, 0, 1);
    p.asezare->addWidget(new QLabel(QStringLiteral("De la ..."), p.grup), 1, 0);
    p.asezare->addWidget(p.deLa, 1, 1);
    p.asezare->addWidget(new QLabel(QStringLiteral("Pina la ..."), p.grup), 1, 2);
    p.asezare->addWidget(p.pinaLa, 1, 3);
    return p;
}

// Going back to the whole period also empties the dates, so an old limit does not return when
// "Numai perioada" is checked again.
bool aplicaPerioada(const OptiuniPerioada& p)
{
    const bool numai = p.numai->isChecked();
    for (QLineEdit* d : {p.deLa, p.pinaLa}) {
        d->setEnabled(numai);
        if (!numai)
            d->clear();
    }
    return numai;
}

// The layout is returned without a parent; the caller has to add it to a widget or another layout,
// which then owns it.
QHBoxLayout* baraButoane(const QList<QWidget*>& stanga, const QList<QWidget*>& dreapta)
{
    auto* l = new QHBoxLayout;
    for (QWidget* w : stanga)
        l->addWidget(w);
    l->addStretch();
    for (QWidget* w : dreapta)
        l->addWidget(w);
    return l;
}

platform::ui::Grid* grilaLista(QWidget* parent, const char* nume, QVector<platform::ui::GridColumn> coloane)
{
    auto* g = new platform::ui::Grid(parent, std::move(coloane));
    g->setObjectName(QString::fromLatin1(nume));
    g->setFilterRowVisible(true);
    g->setFooterVisible(true);
    return g;
}

void tiparesteLista(shell::Services& s, QWidget* parent, const platform::ui::Grid& grila, const QString& titlu)
{
    platform::report::GridReportSetup p;
    p.headerLeft = shell::AntetFirma(s.context());
    p.headerCentre = titlu;
    p.landscape = true;
    p.shrinkToPageWidth = true;
    const auto raport = platform::ui::gridReport(grila, p);
    shell::TiparesteLista(s.messages(), parent, *raport);
}

} // namespace treasury
