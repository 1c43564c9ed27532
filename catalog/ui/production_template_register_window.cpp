/*
 * Lists production templates with the steps of the current one, through one shared class and two
 * windows that differ in title, object name and editor command. Queries and deletion are passed to
 * the production template functions. Adding runs a registered command handler, while changing
 * creates the editor window by its class name, runs it modally and then queries the list again.
 */
#include "catalog/ui/production_template_register_window.h"
#include "catalog/production_templates.h"
#include "catalog/ui/production_template_window.h"
#include "shell/commands/command_registry.h"

#include <QLineEdit>
#include <memory>

namespace catalog {

namespace {
using platform::ui::GridColumn;
using platform::ui::ValueKind;
} // namespace

ProductionTemplateRegister::ProductionTemplateRegister(shell::Services& services, const QString& title,
                                                       ProductionTemplateEditorCommand editor, QWidget* parent)
    : TemplateRegister(
          services, title, QStringLiteral("DENUMIRE"),
          {GridColumn(QStringLiteral("COD"), QStringLiteral("Cod sablon"), ValueKind::Text, 120).count(QStringLiteral("#")),
           GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire sablon"), ValueKind::Text, 280),
           GridColumn(QStringLiteral("OPERATOR"), QStringLiteral("Operator"), ValueKind::Text, 150),
           GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op."), ValueKind::Date, 90),
           GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op."), ValueKind::Time, 80),
           GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer, 50).hidden(false)},
          {GridColumn(QStringLiteral("NRPOZ"), QStringLiteral("Nr."), ValueKind::Integer, 50),
           GridColumn(QStringLiteral("OPERATIE"), QStringLiteral("Operatie"), ValueKind::Text, 250),
           GridColumn(QStringLiteral("SECTIA"), QStringLiteral("Loc de munca (Sectia)"), ValueKind::Text, 200),
           GridColumn(QStringLiteral("UTILAJ"), QStringLiteral("Utilaj"), ValueKind::Text, 200)},
          parent),
      editor_(std::move(editor))
{
}

void ProductionTemplateRegister::listTemplates(platform::db::Query& q)
{
    openProductionTemplateList(q, dxEdit1->text());
}

void ProductionTemplateRegister::listLines(platform::db::Query& q, int id)
{
    openProductionTemplateSteps(q, id);
}

// Only the handler's name is known here, so opening the editor for a new template is left to that
// command.
void ProductionTemplateRegister::addTemplate()
{
    s_.commands().runHandler(editor_.handler);
}

void ProductionTemplateRegister::changeTemplate(int id)
{
    if (!s_.hasRight(editor_.operation))
        return;
    // The unique_ptr owns the created window and deletes it on every way out, including the return
    // below. The cast gives null when nothing was created or the object is not a
    // ProductionTemplateEditor.
    std::unique_ptr<QObject> o(s_.commands().createWindow(editor_.window));
    auto* w = qobject_cast<ProductionTemplateEditor*>(o.get());
    if (!w)
        return;
    w->Modificare = 2;
    // The ID must be set before incarca, which takes no argument and so depends on what was set on
    // the window.
    w->SeteazaIdSablon(id);
    w->incarca();
    w->exec();
    // exec blocks until the editor closes, so this query sees its changes. It also runs after a
    // cancel, as the result of exec is not looked at.
    Interogare();
}

bool ProductionTemplateRegister::removeTemplate(int id, const QString& name)
{
    return StergeSablonProductie(wTrans_, s_.messages(), windowTitle(), id, name);
}

TForm537::TForm537(shell::Services& services, QWidget* parent)
    : ProductionTemplateRegister(services, QStringLiteral("Sablon urmarire productie"),
                                 {QStringLiteral("TForm538"), QStringLiteral("dxBarLargeButton162Click"), 227}, parent)
{
    setObjectName(QStringLiteral("TForm537"));
}

// The braces give the editor's window class, the handler that addTemplate runs and the right that
// changeTemplate checks, here 61; TForm537 uses 227, so the two registers are permitted
// separately.
TForm232::TForm232(shell::Services& services, QWidget* parent)
    : ProductionTemplateRegister(services, QStringLiteral("Dosar sabloane urmarire productie"),
                                 {QStringLiteral("TForm231"), QStringLiteral("dxBarLargeButton10Click"), 61}, parent)
{
    setObjectName(QStringLiteral("TForm232"));
}

} // namespace catalog
