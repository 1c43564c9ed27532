/*
 * Shows the status templates in one grid and the stages of a template in another, on top of
 * TemplateRegister. The base asks for data through listTemplates and listLines, and this class
 * answers with the matching queries. Adding and changing are handed over to other windows through
 * the command registry, while deletion is done here in the write transaction. The picker mode
 * narrows the list to one module.
 */
#include "catalog/ui/status_template_register_window.h"
#include "catalog/status_templates.h"
#include "catalog/ui/status_template_window.h"
#include "shell/commands/command_registry.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace catalog {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

// The module whose templates a mode lists; none for the others.
std::optional<int> moduleOfMode(int mode)
{
    // Module 0 is a real value, so "no restriction" has to be an empty optional: mode 1 gives 0,
    // mode 2 gives nullopt.
    if (mode == 1)
        return 0;
    return std::nullopt;
}

} // namespace

// The first column list belongs to the templates, the second to the stages. Their field names must
// match what the two queries in status_templates return.
TForm921::TForm921(shell::Services& services, QWidget* parent)
    : TemplateRegister(
          services, QStringLiteral("Dosar sabloane tracking/status"), QStringLiteral("DENSABLON"),
          {GridColumn(QStringLiteral("DENSABLON"), QStringLiteral("Denumire sablon"), ValueKind::Text, 280).count(QStringLiteral("#")),
           GridColumn(QStringLiteral("APLICATLA"), QStringLiteral("Se aplica la"), ValueKind::Text, 150),
           GridColumn(QStringLiteral("ARHIVAT"), QStringLiteral("Arhivat"), ValueKind::Boolean, 70),
           GridColumn(QStringLiteral("OPERATOR"), QStringLiteral("Operator"), ValueKind::Text, 150),
           GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op."), ValueKind::Date, 90),
           GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op."), ValueKind::Time, 80),
           GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer, 50).hidden(false),
           GridColumn(QStringLiteral("INDEXAPLICARE"), QStringLiteral("INDEXAPLICARE"), ValueKind::Integer, 50).hidden(false)},
          {GridColumn(QStringLiteral("NRPOZ"), QStringLiteral("Nr. ordine"), ValueKind::Integer, 80),
           GridColumn(QStringLiteral("ETAPA"), QStringLiteral("Etapa/Departament"), ValueKind::Text, 200),
           GridColumn(QStringLiteral("NRZILE"), QStringLiteral("Nr. zile alocate"), ValueKind::Integer, 110).sum(),
           GridColumn(QStringLiteral("PROCENT"), QStringLiteral("Procent de realizare alocat"), ValueKind::Number, 170).sum(),
           GridColumn(QStringLiteral("GRUPARE"), QStringLiteral("Grupare"), ValueKind::Text, 120),
           GridColumn(QStringLiteral("RESPONSABIL"), QStringLiteral("Responsabil"), ValueKind::Text, 150),
           GridColumn(QStringLiteral("EMAIL"), QStringLiteral("Adrese de email"), ValueKind::Text, 170),
           GridColumn(QStringLiteral("OBIECTIV"), QStringLiteral("Obiective de realizat"), ValueKind::Text, 200)},
          parent)
{
    setObjectName(QStringLiteral("TForm921"));
    valideaza->setObjectName(QStringLiteral("cxButton39"));
    arhivate = new QCheckBox(QStringLiteral("Ar&hivate"), this);
    searchRow()->insertWidget(1, arhivate);
    // Ticking the box queries again at once, since listTemplates reads its state on every run.
    connect(arhivate, &QCheckBox::toggled, this, &TForm921::Interogare);
}

void TForm921::listTemplates(platform::db::Query& q)
{
    // The search text, the archive box and the mode are read on each query, so a mode set after a
    // query takes effect only at the next one.
    openStatusTemplateList(q, dxEdit1->text(), arhivate->isChecked(), moduleOfMode(pickerMode()));
}

void TForm921::listLines(platform::db::Query& q, int id)
{
    openStatusTemplateStages(q, id);
}

// Runs the add command by its handler name, so this button does whatever the registry holds under
// that name.
void TForm921::addTemplate()
{
    s_.commands().runHandler(QStringLiteral("dxBarLargeButton887Click"));
}

void TForm921::changeTemplate(int id)
{
    auto* w = s_.commands().sharedWindow<TForm920>();
    if (!w)
        return;
    // The order matters: incarca() reads the id set here, and mode 1 makes the editor save over
    // that template instead of adding one. The window is shown only once it is filled.
    w->SeteazaIdSablon(id);
    w->SeteazaModificare(1);
    w->incarca();
    w->show();
    w->raise();
}

bool TForm921::removeTemplate(int id, const QString& name)
{
    return StergeSablonStatus(wTrans_, s_.messages(), id, name);
}

} // namespace catalog
