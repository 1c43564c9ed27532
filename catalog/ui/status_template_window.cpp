/*
 * Edits one status template: its name, the module it applies to and its stages, one per line of
 * the table. A caller sets the id and the mode, then calls incarca() to fill the window;
 * BitBtn5Click gathers the controls back into a StatusTemplate and saves it. The employee picker
 * answers separately, through the handler added by registerStatusTemplateModes, which writes into
 * the current stage.
 */
#include "catalog/ui/status_template_window.h"
#include "catalog/status_templates.h"
#include "catalog/ui/status_template_register_window.h"
#include "catalog/ui/store_controls.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace catalog {

namespace {
// This name and the mode below form the key of the picker. The button opens it and
// registerStatusTemplateModes adds the handler under the same pair, so change them together.
const QString kRegistruPersonal = QStringLiteral("TForm144");
constexpr int kModResponsabil = 254;

// Built on first use and kept for the life of the program, so returning a reference is valid. The
// columns follow TForm920::Coloana: the number column is 0, Etapa 1 and Obiectiv 7. Moving one
// here means moving it in the enum too.
const TemplateEditorLayout& editorLayout()
{
    static const TemplateEditorLayout l{QStringLiteral("Sablon tracking and status"),
                                        QStringLiteral("Nr. ordine"),
                                        {{QStringLiteral("Etapa/Departament"), 200},
                                         {QStringLiteral("Nr. zile alocate"), 100},
                                         {QStringLiteral("Procent de realizare alocat"), 100},
                                         {QStringLiteral("Grupare"), 120},
                                         {QStringLiteral("Responsabil"), 160},
                                         {QStringLiteral("Adrese de email"), 180},
                                         {QStringLiteral("Obiective de realizat"), 220}},
                                        "&Adauga etapa",
                                        "Sterge &etapa"};
    return l;
}
} // namespace

// sb is a second name for the base's lines table, not another table; the base is constructed
// first, so lines can be read here.
TForm920::TForm920(shell::Services& services, QWidget* parent) : TemplateEditor(services, editorLayout(), parent), sb(lines)
{
    setObjectName(QStringLiteral("TForm920"));
    sb->setObjectName(QStringLiteral("sb"));
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxComboBox1 = new QComboBox(this);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxComboBox1->addItems(moduleSablonStatus());
    // Starts with no module chosen; left that way, BitBtn5Click puts -1 in indexAplicare.
    cxComboBox1->setCurrentIndex(-1);
    headerForm()->addRow(QStringLiteral("Denumire sablon"), cxTextEdit1);
    headerForm()->addRow(QStringLiteral("Se aplica la"), cxComboBox1);
    alegeResponsabil = commandButton(this, "Alege &responsabil");
    lineButtons()->insertWidget(2, alegeResponsabil);
    // Only opens the register, and only with a current stage, since the picked employee needs a
    // line to go into.
    connect(alegeResponsabil, &QPushButton::clicked, this, [this] {
        if (sb->currentRow() >= 0)
            s_.pickers().open(kRegistruPersonal, kModResponsabil);
    });
}

void TForm920::showEvent(QShowEvent* e)
{
    TemplateEditor::showEvent(e);
    // the employee register belongs to the payroll area
    alegeResponsabil->setEnabled(s_.pickers().canOpen(kRegistruPersonal));
    cxTextEdit1->setFocus();
}

void TForm920::incarca()
{
    StatusTemplate t;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] { t = CitesteSablonStatus(rTrans_, idSablon_); });
    cxTextEdit1->setText(t.denumire);
    cxComboBox1->setCurrentIndex(t.indexAplicare);
    // Drops the lines of the template shown before, otherwise the new stages would be added below
    // them.
    sb->setRowCount(0);
    for (const StatusStage& e : t.etape) {
        const int r = sb->addLine();
        sb->setText(r, Etapa, e.etapa);
        sb->setText(r, NrZile, QString::number(e.nrZile));
        sb->setText(r, Procent, QString::number(e.procent));
        sb->setText(r, Grupare, e.grupare);
        sb->setText(r, sbResponsabil, e.responsabil);
        sb->setText(r, sbmail, e.email);
        sb->setText(r, Obiectiv, e.obiectiv);
    }
    // Comes after the last control is filled, so the loaded content is what counts as saved.
    markSaved();
}

void TForm920::BitBtn5Click()
{
    StatusTemplate t;
    t.denumire = cxTextEdit1->text();
    t.indexAplicare = cxComboBox1->currentIndex();
    // Either decimal sign is accepted for the percentage: "12,5" becomes 12.5. Text that is not a
    // number gives 0, both here and for the days.
    for (int r = 0; r < sb->rowCount(); ++r)
        t.etape << StatusStage{sb->text(r, Etapa),   sb->text(r, NrZile).toInt(),
                               sb->text(r, Procent).replace(u',', u'.').toDouble(),
                               sb->text(r, Grupare), sb->text(r, sbResponsabil), sb->text(r, sbmail), sb->text(r, Obiectiv)};
    // In mode 0 the id passed is 0 even if idSablon_ holds an older one; in mode 1 with idSablon_
    // 12 it is 12.
    const std::optional<int> id =
        SalveazaSablonStatus(wTrans_, s_.messages(), s_.context(), modificare_ == 0 ? 0 : idSablon_, t);
    // Without an id nothing was saved, so the window stays open with what was typed.
    if (!id)
        return;
    // Keeps the returned id and switches to change mode, so another save of this window updates
    // the same template instead of adding a second one.
    idSablon_ = *id;
    modificare_ = 1;
    markSaved();
    if (auto* registru = s_.commands().window<TForm921>())
        registru->Interogare();
    close();
}

void registerStatusTemplateModes(shell::Services& services)
{
    // Looks the editor up on each pick instead of keeping a pointer, as it may have closed since.
    // False means there was no editor or no current stage; otherwise the name and e-mail are both
    // replaced.
    services.pickers().add(kRegistruPersonal, kModResponsabil, [&services](const shell::PickedRow& r) {
        TForm920* w = services.commands().window<TForm920>();
        if (!w || w->sb->currentRow() < 0)
            return false;
        w->sb->setText(w->sb->currentRow(), TForm920::sbResponsabil, r.text(QStringLiteral("NUMESIPRENUME")));
        w->sb->setText(w->sb->currentRow(), TForm920::sbmail, r.text(QStringLiteral("EMAIL")));
        return true;
    });
}

} // namespace catalog
