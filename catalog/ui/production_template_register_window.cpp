#include "catalog/ui/production_template_register_window.h"
#include "catalog/production_templates.h"
#include "catalog/ui/picker_choice.h"
#include "catalog/ui/production_template_window.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <memory>

namespace catalog {

namespace {
QPushButton* button(QWidget* parent, const char* caption)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setAutoDefault(false);
    return b;
}
} // namespace

ProductionTemplateRegister::ProductionTemplateRegister(shell::Services& services, const QString& title,
                                                       ProductionTemplateEditorCommand editor, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest),
      editor_(std::move(editor))
{
    setWindowTitle(title);
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;

    dxEdit1 = new QLineEdit(this);
    dxEdit1->setObjectName(QStringLiteral("dxEdit1"));
    dxEdit1->setPlaceholderText(QStringLiteral("Filtru ..."));
    valideaza = button(this, "&Valideaza alegerea");
    valideaza->setVisible(false);
    auto* sus = new QHBoxLayout;
    sus->addWidget(dxEdit1, 1);
    sus->addWidget(valideaza);

    sabloane = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("COD"), QStringLiteral("Cod sablon"), ValueKind::Text, 120).count(QStringLiteral("#")),
               GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire sablon"), ValueKind::Text, 280),
               GridColumn(QStringLiteral("OPERATOR"), QStringLiteral("Operator"), ValueKind::Text, 150),
               GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op."), ValueKind::Date, 90),
               GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op."), ValueKind::Time, 80),
               GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer, 50).hidden(false)});
    sabloane->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    operatii = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("NRPOZ"), QStringLiteral("Nr."), ValueKind::Integer, 50),
               GridColumn(QStringLiteral("OPERATIE"), QStringLiteral("Operatie"), ValueKind::Text, 250),
               GridColumn(QStringLiteral("SECTIA"), QStringLiteral("Loc de munca (Sectia)"), ValueKind::Text, 200),
               GridColumn(QStringLiteral("UTILAJ"), QStringLiteral("Utilaj"), ValueKind::Text, 200)});
    operatii->setObjectName(QStringLiteral("cxGrid2DBTableView1"));
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(sabloane);
    split->addWidget(operatii);

    adauga = button(this, "&Adauga");
    modifica = button(this, "&Modifica");
    sterge = button(this, "&Sterge");
    iesire = button(this, "&Iesire");
    auto* jos = new QHBoxLayout;
    jos->addWidget(adauga);
    jos->addWidget(modifica);
    jos->addWidget(sterge);
    jos->addStretch();
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(split, 1);
    lay->addLayout(jos);
    resize(860, 600);

    connect(dxEdit1, &QLineEdit::textChanged, this, &ProductionTemplateRegister::Interogare);
    connect(dxEdit1, &QLineEdit::returnPressed, this, &ProductionTemplateRegister::ValidezaAlegerea);
    connect(sabloane, &platform::ui::Grid::currentRowChanged, this, &ProductionTemplateRegister::InterogareOperatii);
    connect(sabloane, &platform::ui::Grid::rowChosen, this, &ProductionTemplateRegister::ValidezaAlegerea);
    connect(valideaza, &QPushButton::clicked, this, &ProductionTemplateRegister::ValidezaAlegerea);
    connect(adauga, &QPushButton::clicked, this, &ProductionTemplateRegister::AdaugaClick);
    connect(modifica, &QPushButton::clicked, this, &ProductionTemplateRegister::ModificaClick);
    connect(sterge, &QPushButton::clicked, this, &ProductionTemplateRegister::StergeClick);
    connect(iesire, &QPushButton::clicked, this, &QDialog::reject);
}

void ProductionTemplateRegister::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    valideaza->setVisible(ModAlegere != 0);
    dxEdit1->setFocus();
    Interogare();
}

void ProductionTemplateRegister::Interogare()
{
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        openProductionTemplateList(q, dxEdit1->text());
        sabloane->fill(q);
    });
    InterogareOperatii();
}

void ProductionTemplateRegister::InterogareOperatii()
{
    const int id = sabloane->currentValue(QStringLiteral("ID")).toInt();
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        openProductionTemplateSteps(q, id);
        operatii->fill(q);
    });
}

void ProductionTemplateRegister::ValidezaAlegerea()
{
    if (chooseRows(s_, objectName(), ModAlegere, *sabloane))
        accept();
}

void ProductionTemplateRegister::AdaugaClick()
{
    s_.commands().runHandler(editor_.handler);
    Interogare();
}

void ProductionTemplateRegister::ModificaClick()
{
    const int r = sabloane->currentRow();
    if (r < 0 || !s_.hasRight(editor_.operation))
        return;
    std::unique_ptr<QObject> o(s_.commands().createWindow(editor_.window));
    auto* w = qobject_cast<ProductionTemplateEditor*>(o.get());
    if (!w)
        return;
    w->Modificare = 2;
    w->SeteazaIdSablon(sabloane->value(r, QStringLiteral("ID")).toInt());
    w->incarca();
    w->exec();
    Interogare();
}

void ProductionTemplateRegister::StergeClick()
{
    const int r = sabloane->currentRow();
    if (r >= 0 && StergeSablonProductie(wTrans_, s_.messages(), windowTitle(), sabloane->value(r, QStringLiteral("ID")).toInt(),
                                        sabloane->value(r, QStringLiteral("DENUMIRE")).toString()))
        Interogare();
}

TForm537::TForm537(shell::Services& services, QWidget* parent)
    : ProductionTemplateRegister(services, QStringLiteral("Sablon urmarire productie"),
                                 {QStringLiteral("TForm538"), QStringLiteral("dxBarLargeButton162Click"), 227}, parent)
{
    setObjectName(QStringLiteral("TForm537"));
}

TForm232::TForm232(shell::Services& services, QWidget* parent)
    : ProductionTemplateRegister(services, QStringLiteral("Dosar sabloane urmarire productie"),
                                 {QStringLiteral("TForm231"), QStringLiteral("dxBarLargeButton10Click"), 61}, parent)
{
    setObjectName(QStringLiteral("TForm232"));
}

} // namespace catalog
