/*
 * The common frame of a register, with a search box above a grid of templates and a grid of the
 * current template's lines. The derived class supplies the queries and the changes through virtual
 * methods, and this class decides when they run. Interogare refills the templates and then calls
 * InterogareLinii, which takes the ID from the current row. The first query waits for showEvent,
 * because the constructor of the base can't reach the derived overrides. For a picker, choose
 * hands the templates grid to chooseRows and accepts the dialog if that returns true.
 */
#include "catalog/ui/template_register.h"
#include "catalog/ui/picker_choice.h"
#include "catalog/ui/store_controls.h"
#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace catalog {

TemplateRegister::TemplateRegister(shell::Services& services, const QString& title, const QString& nameField,
                                   QVector<platform::ui::GridColumn> templates, QVector<platform::ui::GridColumn> lines,
                                   QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest),
      nameField_(nameField)
{
    setWindowTitle(title);
    dxEdit1 = filterBox(this);
    valideaza = commandButton(this, "&Valideaza alegerea");
    valideaza->setVisible(false);
    searchRow_ = new QHBoxLayout;
    searchRow_->addWidget(dxEdit1, 1);
    searchRow_->addWidget(valideaza);

    // Summed before the column list is moved into the grid, since its content can't be relied on
    // afterwards. Hidden columns add nothing: 300 visible and 50 hidden give 360, which resize
    // raises to 700.
    int width = 60;
    for (const auto& c : templates)
        width += c.visible ? c.width : 0;
    sabloane = new platform::ui::Grid(this, std::move(templates));
    sabloane->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    linii = new platform::ui::Grid(this, std::move(lines));
    linii->setObjectName(QStringLiteral("cxGrid2DBTableView1"));
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(sabloane);
    split->addWidget(linii);

    adauga = commandButton(this, "&Adauga");
    modifica = commandButton(this, "&Modifica");
    sterge = commandButton(this, "&Sterge");
    iesire = commandButton(this, "&Iesire");
    auto* jos = new QHBoxLayout;
    jos->addWidget(adauga);
    jos->addWidget(modifica);
    jos->addWidget(sterge);
    jos->addStretch();
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(searchRow_);
    lay->addWidget(split, 1);
    lay->addLayout(jos);
    resize(qBound(700, width, 1300), 600);

    connect(dxEdit1, &QLineEdit::textChanged, this, &TemplateRegister::Interogare);
    connect(dxEdit1, &QLineEdit::returnPressed, this, &TemplateRegister::choose);
    connect(sabloane, &platform::ui::Grid::currentRowChanged, this, &TemplateRegister::InterogareLinii);
    connect(sabloane, &platform::ui::Grid::rowChosen, this, &TemplateRegister::choose);
    connect(valideaza, &QPushButton::clicked, this, &TemplateRegister::choose);
    // addTemplate reports no result, so the lists are queried again whatever came of it.
    connect(adauga, &QPushButton::clicked, this, [this] {
        addTemplate();
        Interogare();
    });
    connect(modifica, &QPushButton::clicked, this, [this] {
        if (sabloane->currentRow() >= 0)
            changeTemplate(sabloane->currentValue(QStringLiteral("ID")).toInt());
    });
    // The name goes along for the question before the delete; the lists are queried again only if
    // removeTemplate returns true.
    connect(sterge, &QPushButton::clicked, this, [this] {
        if (sabloane->currentRow() >= 0 &&
            removeTemplate(sabloane->currentValue(QStringLiteral("ID")).toInt(), sabloane->currentValue(nameField_).toString()))
            Interogare();
    });
    connect(iesire, &QPushButton::clicked, this, &QDialog::reject);
}

void TemplateRegister::setPickerMode(int mode)
{
    mode_ = mode;
    valideaza->setVisible(mode != 0);
}

void TemplateRegister::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    dxEdit1->setFocus();
    Interogare();
}

void TemplateRegister::Interogare()
{
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        listTemplates(q);
        sabloane->fill(q);
    });
    // Called directly, so the lines are refreshed whether or not the refill emitted
    // currentRowChanged.
    InterogareLinii();
}

void TemplateRegister::InterogareLinii()
{
    // An empty value converts to 0, so listLines must cope with an id of 0.
    const int id = sabloane->currentValue(QStringLiteral("ID")).toInt();
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        listLines(q, id);
        linii->fill(q);
    });
}

void TemplateRegister::choose()
{
    if (chooseRows(s_, objectName(), mode_, *sabloane))
        accept();
}

} // namespace catalog
