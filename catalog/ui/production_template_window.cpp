#include "catalog/ui/production_template_window.h"
#include "catalog/production_templates.h"
#include "catalog/ui/line_table.h"
#include "platform/ui/unsaved_edits.h"
#include "shell/core/read_scope.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kOperatii = QStringLiteral("TForm309");
const QString kSectii = QStringLiteral("TForm353");
const QString kUtilaje = QStringLiteral("TForm185");

// The editor waiting for a register's choice.
struct ProductionTemplateCaller {
    QPointer<ProductionTemplateEditor> window;
};

QPushButton* button(QWidget* parent, const char* caption)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setAutoDefault(false);
    return b;
}

// `write` fills the focused line of the waiting editor.
void addMode(shell::Services& services, const QString& picker, int mode,
             std::function<void(LineTable&, int, const shell::PickedRow&)> write)
{
    services.pickers().add(picker, mode, [&services, write](const shell::PickedRow& r) {
        ProductionTemplateEditor* w = services.state<ProductionTemplateCaller>().window;
        if (!w || w->cmGrid->currentRow() < 0)
            return false;
        write(*w->cmGrid, w->cmGrid->currentRow(), r);
        return true;
    });
}

} // namespace

ProductionTemplateEditor::ProductionTemplateEditor(shell::Services& services, const QString& title, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setWindowTitle(title);
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit1->setMaxLength(50);
    cxTextEdit2 = new QLineEdit(this);
    cxTextEdit2->setObjectName(QStringLiteral("cxTextEdit2"));
    cmGrid = new LineTable(this, QStringLiteral("Nr."),
                           {{QStringLiteral("Operatie"), 250},
                            {QStringLiteral("Loc de munca (Sectia)"), 200},
                            {QStringLiteral("Utilaj"), 200},
                            {QStringLiteral("idoperatie"), 60, true},
                            {QStringLiteral("idsectie"), 60, true},
                            {QStringLiteral("idutilaj"), 60, true}});
    cmGrid->setObjectName(QStringLiteral("cmGrid"));
    adaugaOperatie = button(this, "&Adauga operatie");
    stergeRand = button(this, "Sterge &randul");
    alegeOperatia = button(this, "Alege &operatia");
    alegeSectia = button(this, "Alege se&ctia");
    alegeUtilajul = button(this, "Alege &utilajul");
    BitBtn5 = button(this, "&Salveaza");
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    iesire = button(this, "&Iesire");

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Cod sablon"), cxTextEdit1);
    form->addRow(QStringLiteral("Denumire sablon"), cxTextEdit2);
    auto* linii = new QHBoxLayout;
    for (QPushButton* b : {adaugaOperatie, stergeRand, alegeOperatia, alegeSectia, alegeUtilajul})
        linii->addWidget(b);
    linii->addStretch();
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(BitBtn5);
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(linii);
    lay->addWidget(cmGrid, 1);
    lay->addLayout(jos);
    resize(860, 520);

    connect(adaugaOperatie, &QPushButton::clicked, this, [this] { cmGrid->addLine(); });
    connect(stergeRand, &QPushButton::clicked, this, [this] { cmGrid->removeCurrentLine(); });
    connect(alegeOperatia, &QPushButton::clicked, this, [this] { openPicker(kOperatii, 2); });
    connect(alegeSectia, &QPushButton::clicked, this, [this] { openPicker(kSectii, 5); });
    connect(alegeUtilajul, &QPushButton::clicked, this, [this] { openPicker(kUtilaje, 5); });
    connect(BitBtn5, &QPushButton::clicked, this, &ProductionTemplateEditor::BitBtn5Click);
    connect(iesire, &QPushButton::clicked, this, &ProductionTemplateEditor::reject);
}

void ProductionTemplateEditor::openPicker(const QString& picker, int mode)
{
    if (cmGrid->currentRow() < 0)
        return;
    s_.state<ProductionTemplateCaller>().window = this;
    s_.pickers().open(picker, mode);
}

QString ProductionTemplateEditor::state() const
{
    return platform::ui::editorsState(this) + cmGrid->state();
}

void ProductionTemplateEditor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // the operations, sections and machines registers belong to the technology area
    alegeOperatia->setEnabled(s_.pickers().canOpen(kOperatii));
    alegeSectia->setEnabled(s_.pickers().canOpen(kSectii));
    alegeUtilajul->setEnabled(s_.pickers().canOpen(kUtilaje));
    saved_ = state();
    cxTextEdit1->setFocus();
}

void ProductionTemplateEditor::incarca()
{
    ProductionTemplate t;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] { t = CitesteSablonProductie(rTrans_, idSablon_); });
    cxTextEdit1->setText(t.cod);
    cxTextEdit2->setText(t.denumire);
    cmGrid->setRowCount(0);
    for (const ProductionStep& p : t.operatii) {
        const int r = cmGrid->addLine();
        cmGrid->setText(r, operatie, p.operatie);
        cmGrid->setText(r, sectia, p.sectia);
        cmGrid->setText(r, utilaj, p.utilaj);
        cmGrid->setText(r, idoperatie, QString::number(p.idOperatie));
        cmGrid->setText(r, idsectie, QString::number(p.idSectie));
        cmGrid->setText(r, idutilaj, QString::number(p.idUtilaj));
    }
    saved_ = state();
}

void ProductionTemplateEditor::BitBtn5Click()
{
    ProductionTemplate t;
    t.cod = cxTextEdit1->text();
    t.denumire = cxTextEdit2->text();
    for (int r = 0; r < cmGrid->rowCount(); ++r)
        t.operatii << ProductionStep{cmGrid->text(r, idoperatie).toInt(), cmGrid->text(r, operatie),
                                     cmGrid->text(r, idsectie).toInt(),   cmGrid->text(r, sectia),
                                     cmGrid->text(r, idutilaj).toInt(),   cmGrid->text(r, utilaj)};
    const std::optional<int> id =
        SalveazaSablonProductie(wTrans_, s_.messages(), s_.context(), windowTitle(), Modificare == 1 ? 0 : idSablon_, t);
    if (!id)
        return;
    idSablon_ = *id;
    Modificare = 2;
    saved_ = state();
    accept();
}

void ProductionTemplateEditor::reject()
{
    if (state() != saved_ && !shell::confirmaRenuntarea(s_.messages(), windowTitle()))
        return;
    QDialog::reject();
}

TForm538::TForm538(shell::Services& services, QWidget* parent)
    : ProductionTemplateEditor(services, QStringLiteral("Sablon de urmarire si planificare a productiei"), parent)
{
    setObjectName(QStringLiteral("TForm538"));
}

TForm231::TForm231(shell::Services& services, QWidget* parent)
    : ProductionTemplateEditor(services, QStringLiteral("Adauga sablon urmarire productie"), parent)
{
    setObjectName(QStringLiteral("TForm231"));
}

void registerProductionTemplateModes(shell::Services& services)
{
    addMode(services, kOperatii, 2, [](LineTable& g, int r, const shell::PickedRow& p) {
        g.setText(r, ProductionTemplateEditor::idoperatie, QString::number(p.integer(QStringLiteral("IDOPERTEHN"))));
        g.setText(r, ProductionTemplateEditor::operatie, p.text(QStringLiteral("DENUMIRE")));
    });
    addMode(services, kSectii, 5, [](LineTable& g, int r, const shell::PickedRow& p) {
        g.setText(r, ProductionTemplateEditor::idsectie, QString::number(p.integer(QStringLiteral("IDSECTIE"))));
        g.setText(r, ProductionTemplateEditor::sectia, p.text(QStringLiteral("DENUMIRE")));
    });
    addMode(services, kUtilaje, 5, [](LineTable& g, int r, const shell::PickedRow& p) {
        g.setText(r, ProductionTemplateEditor::utilaj, p.text(QStringLiteral("UTILAJ")));
        g.setText(r, ProductionTemplateEditor::idutilaj, QString::number(p.integer(QStringLiteral("IDUTILAJ"))));
        g.setText(r, ProductionTemplateEditor::sectia, p.text(QStringLiteral("SECTIA")));
        g.setText(r, ProductionTemplateEditor::idsectie, QString::number(p.integer(QStringLiteral("IDSECTIA"))));
    });
}

} // namespace catalog
