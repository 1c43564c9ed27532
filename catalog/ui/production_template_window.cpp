/*
 * Edits one production template as a grid of steps, each holding the names of an operation, a
 * section and a machine beside their ids. The caller sets Modificare, and for a change the id,
 * then runs incarca; neither the constructor nor showEvent does that. The three buttons open other
 * registers, whose choice comes back through the modes registered at the end and lands in the
 * grid's current line. BitBtn5Click reads the grid back into a template, saves it and closes the
 * dialog only on success.
 */
#include "catalog/ui/production_template_window.h"
#include "catalog/production_templates.h"
#include "catalog/ui/picker_choice.h"
#include "catalog/ui/store_controls.h"
#include "shell/core/read_scope.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace catalog {

namespace {

// These names are the keys for asking canOpen, for opening a register and for adding its mode, so
// the buttons and registerProductionTemplateModes have to go on sharing them.
const QString kOperatii = QStringLiteral("TForm309");
const QString kSectii = QStringLiteral("TForm353");
const QString kUtilaje = QStringLiteral("TForm185");

// `write` fills the focused line of the waiting editor.
void addMode(shell::Services& services, const QString& picker, int mode,
             std::function<void(LineTable&, int, const shell::PickedRow&)> write)
{
    // The callback runs long after addMode has returned, so it holds its own copy of write;
    // services is held by reference and must outlive the registered mode.
    services.pickers().add(picker, mode, [&services, write](const shell::PickedRow& r) {
        ProductionTemplateEditor* w = waitingCaller<ProductionTemplateEditor>(services);
        // The current line is read when the choice arrives, not when the register was opened. With
        // no waiting editor or no current line nothing is written and the choice is answered with
        // false.
        if (!w || w->cmGrid->currentRow() < 0)
            return false;
        write(*w->cmGrid, w->cmGrid->currentRow(), r);
        return true;
    });
}

} // namespace

// The column list must keep the order of the Coloana enum, where Nr is 0, operatie 1 and idutilaj
// 6. cmGrid is a second name for the base class's lines table, which already exists here because
// bases are constructed before members.
ProductionTemplateEditor::ProductionTemplateEditor(shell::Services& services, const QString& title, QWidget* parent)
    : TemplateEditor(services,
                     {title,
                      QStringLiteral("Nr."),
                      {{QStringLiteral("Operatie"), 250},
                       {QStringLiteral("Loc de munca (Sectia)"), 200},
                       {QStringLiteral("Utilaj"), 200},
                       {QStringLiteral("idoperatie"), 60, true},
                       {QStringLiteral("idsectie"), 60, true},
                       {QStringLiteral("idutilaj"), 60, true}},
                      "&Adauga operatie",
                      "Sterge &randul"},
                     parent),
      cmGrid(lines)
{
    cmGrid->setObjectName(QStringLiteral("cmGrid"));
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit1->setMaxLength(50);
    cxTextEdit2 = new QLineEdit(this);
    cxTextEdit2->setObjectName(QStringLiteral("cxTextEdit2"));
    headerForm()->addRow(QStringLiteral("Cod sablon"), cxTextEdit1);
    headerForm()->addRow(QStringLiteral("Denumire sablon"), cxTextEdit2);
    alegeOperatia = commandButton(this, "Alege &operatia");
    alegeSectia = commandButton(this, "Alege se&ctia");
    alegeUtilajul = commandButton(this, "Alege &utilajul");
    // Each insert pushes back whatever stood at its index, so the rising 2, 3, 4 leaves the three
    // buttons side by side in this order.
    lineButtons()->insertWidget(2, alegeOperatia);
    lineButtons()->insertWidget(3, alegeSectia);
    lineButtons()->insertWidget(4, alegeUtilajul);
    // The mode numbers 2, 5 and 5 have to equal those given to addMode for the same registers, or
    // the choice would not reach the grid.
    connect(alegeOperatia, &QPushButton::clicked, this, [this] { openPicker(kOperatii, 2); });
    connect(alegeSectia, &QPushButton::clicked, this, [this] { openPicker(kSectii, 5); });
    connect(alegeUtilajul, &QPushButton::clicked, this, [this] { openPicker(kUtilaje, 5); });
}

void ProductionTemplateEditor::openPicker(const QString& picker, int mode)
{
    // Without a current line the choice would have nowhere to go, so the register is not opened at
    // all.
    if (cmGrid->currentRow() < 0)
        return;
    openFor(s_, this, picker, mode);
}

void ProductionTemplateEditor::showEvent(QShowEvent* e)
{
    // The buttons are set at each showing, not in the constructor, so they follow what canOpen
    // answers at that moment.
    TemplateEditor::showEvent(e);
    // the operations, sections and machines registers belong to the technology area
    alegeOperatia->setEnabled(s_.pickers().canOpen(kOperatii));
    alegeSectia->setEnabled(s_.pickers().canOpen(kSectii));
    alegeUtilajul->setEnabled(s_.pickers().canOpen(kUtilaje));
    cxTextEdit1->setFocus();
}

void ProductionTemplateEditor::incarca()
{
    ProductionTemplate t;
    // The template is read into a local first, and the widgets are filled only after the read
    // scope has ended.
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] { t = CitesteSablonProductie(rTrans_, idSablon_); });
    cxTextEdit1->setText(t.cod);
    cxTextEdit2->setText(t.denumire);
    // Dropping the old lines first lets incarca run again without appending the steps a second
    // time.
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
    // Stays last, so that the filling above does not count as an unsaved change.
    markSaved();
}

void ProductionTemplateEditor::BitBtn5Click()
{
    ProductionTemplate t;
    t.cod = cxTextEdit1->text();
    t.denumire = cxTextEdit2->text();
    // Ids are kept in the grid as text. An id cell that is empty or holds no number reads as 0
    // through toInt, so a step with only typed names is passed on with id 0.
    for (int r = 0; r < cmGrid->rowCount(); ++r)
        t.operatii << ProductionStep{cmGrid->text(r, idoperatie).toInt(), cmGrid->text(r, operatie),
                                     cmGrid->text(r, idsectie).toInt(),   cmGrid->text(r, sectia),
                                     cmGrid->text(r, idutilaj).toInt(),   cmGrid->text(r, utilaj)};
    // A new template is passed as id 0 even if idSablon_ holds something: with idSablon_ 7,
    // Modificare 1 sends 0 and Modificare 2 sends 7.
    const std::optional<int> id =
        SalveazaSablonProductie(wTrans_, s_.messages(), s_.context(), windowTitle(), Modificare == 1 ? 0 : idSablon_, t);
    // No id means nothing was saved; the dialog stays open with the user's input.
    if (!id)
        return;
    // From here the window stands for the stored template: the caller can read its id through
    // idSablon, and a further save would be a change, not a second new template.
    idSablon_ = *id;
    Modificare = 2;
    markSaved();
    accept();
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
    // A machine brings its own section, replacing one chosen earlier on that line: section 4
    // followed by a machine of section 7 leaves 7. This register names the section key IDSECTIA,
    // while the sections register uses IDSECTIE.
    addMode(services, kUtilaje, 5, [](LineTable& g, int r, const shell::PickedRow& p) {
        g.setText(r, ProductionTemplateEditor::utilaj, p.text(QStringLiteral("UTILAJ")));
        g.setText(r, ProductionTemplateEditor::idutilaj, QString::number(p.integer(QStringLiteral("IDUTILAJ"))));
        g.setText(r, ProductionTemplateEditor::sectia, p.text(QStringLiteral("SECTIA")));
        g.setText(r, ProductionTemplateEditor::idsectie, QString::number(p.integer(QStringLiteral("IDSECTIA"))));
    });
}

} // namespace catalog
