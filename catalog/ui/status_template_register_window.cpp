#include "catalog/ui/status_template_register_window.h"
#include "catalog/status_templates.h"
#include "catalog/ui/picker_choice.h"
#include "catalog/ui/status_template_window.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace catalog {

namespace {
const QString kTitlu = QStringLiteral("Dosar sabloane tracking/status");
const QString kPicker = QStringLiteral("TForm921");

QPushButton* button(QWidget* parent, const char* caption)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setAutoDefault(false);
    return b;
}

// The module whose templates a mode lists; none for the others.
std::optional<int> moduleOfMode(int mode)
{
    if (mode == 1)
        return 0;
    return std::nullopt;
}
} // namespace

TForm921::TForm921(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm921"));
    setWindowTitle(kTitlu);
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;

    dxEdit1 = new QLineEdit(this);
    dxEdit1->setObjectName(QStringLiteral("dxEdit1"));
    dxEdit1->setPlaceholderText(QStringLiteral("Filtru ..."));
    arhivate = new QCheckBox(QStringLiteral("Ar&hivate"), this);
    cxButton39 = button(this, "&Valideaza alegerea");
    cxButton39->setObjectName(QStringLiteral("cxButton39"));
    cxButton39->setVisible(false);
    auto* sus = new QHBoxLayout;
    sus->addWidget(dxEdit1, 1);
    sus->addWidget(arhivate);
    sus->addWidget(cxButton39);

    sabloane = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("DENSABLON"), QStringLiteral("Denumire sablon"), ValueKind::Text, 280).count(QStringLiteral("#")),
               GridColumn(QStringLiteral("APLICATLA"), QStringLiteral("Se aplica la"), ValueKind::Text, 150),
               GridColumn(QStringLiteral("ARHIVAT"), QStringLiteral("Arhivat"), ValueKind::Boolean, 70),
               GridColumn(QStringLiteral("OPERATOR"), QStringLiteral("Operator"), ValueKind::Text, 150),
               GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op."), ValueKind::Date, 90),
               GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op."), ValueKind::Time, 80),
               GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer, 50).hidden(false),
               GridColumn(QStringLiteral("INDEXAPLICARE"), QStringLiteral("INDEXAPLICARE"), ValueKind::Integer, 50).hidden(false)});
    sabloane->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    etape = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("NRPOZ"), QStringLiteral("Nr. ordine"), ValueKind::Integer, 80),
               GridColumn(QStringLiteral("ETAPA"), QStringLiteral("Etapa/Departament"), ValueKind::Text, 200),
               GridColumn(QStringLiteral("NRZILE"), QStringLiteral("Nr. zile alocate"), ValueKind::Integer, 110).sum(),
               GridColumn(QStringLiteral("PROCENT"), QStringLiteral("Procent de realizare alocat"), ValueKind::Number, 170).sum(),
               GridColumn(QStringLiteral("GRUPARE"), QStringLiteral("Grupare"), ValueKind::Text, 120),
               GridColumn(QStringLiteral("RESPONSABIL"), QStringLiteral("Responsabil"), ValueKind::Text, 150),
               GridColumn(QStringLiteral("EMAIL"), QStringLiteral("Adrese de email"), ValueKind::Text, 170),
               GridColumn(QStringLiteral("OBIECTIV"), QStringLiteral("Obiective de realizat"), ValueKind::Text, 200)});
    etape->setObjectName(QStringLiteral("cxGrid2DBTableView1"));
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(sabloane);
    split->addWidget(etape);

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
    resize(1100, 600);

    connect(dxEdit1, &QLineEdit::textChanged, this, &TForm921::Interogare);
    connect(dxEdit1, &QLineEdit::returnPressed, this, &TForm921::cxButton39Click);
    connect(arhivate, &QCheckBox::toggled, this, &TForm921::Interogare);
    connect(sabloane, &platform::ui::Grid::currentRowChanged, this, &TForm921::InterogareEtape);
    connect(sabloane, &platform::ui::Grid::rowChosen, this, &TForm921::cxButton39Click);
    connect(cxButton39, &QPushButton::clicked, this, &TForm921::cxButton39Click);
    connect(adauga, &QPushButton::clicked, this, &TForm921::AdaugaClick);
    connect(modifica, &QPushButton::clicked, this, &TForm921::ModificaClick);
    connect(sterge, &QPushButton::clicked, this, &TForm921::StergeClick);
    connect(iesire, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm921::SeteazaModAlegere(int mode)
{
    mode_ = mode;
    cxButton39->setVisible(mode != 0);
}

void TForm921::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    dxEdit1->setFocus();
    Interogare();
}

void TForm921::Interogare()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        openStatusTemplateList(q, dxEdit1->text(), arhivate->isChecked(), moduleOfMode(mode_));
        sabloane->fill(q);
    });
    InterogareEtape();
}

void TForm921::InterogareEtape()
{
    const int id = sabloane->currentValue(QStringLiteral("ID")).toInt();
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        openStatusTemplateStages(q, id);
        etape->fill(q);
    });
}

void TForm921::cxButton39Click()
{
    if (chooseRows(s_, kPicker, mode_, *sabloane))
        accept();
}

void TForm921::AdaugaClick()
{
    s_.commands().runHandler(QStringLiteral("dxBarLargeButton887Click"));
}

void TForm921::ModificaClick()
{
    const int r = sabloane->currentRow();
    if (r < 0)
        return;
    auto* w = s_.commands().sharedWindow<TForm920>();
    if (!w)
        return;
    w->SeteazaIdSablon(sabloane->value(r, QStringLiteral("ID")).toInt());
    w->SeteazaModificare(1);
    w->incarca();
    w->show();
    w->raise();
}

void TForm921::StergeClick()
{
    const int r = sabloane->currentRow();
    if (r >= 0 && StergeSablonStatus(wTrans_, s_.messages(), sabloane->value(r, QStringLiteral("ID")).toInt(),
                                     sabloane->value(r, QStringLiteral("DENSABLON")).toString()))
        Interogare();
}

} // namespace catalog
