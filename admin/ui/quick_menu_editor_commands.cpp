/*
 * Registers a factory under "TForm632" that builds the editor window and has Qt delete it when it
 * closes.
 */
#include "admin/ui/quick_menu_editor_commands.h"
#include "admin/ui/quick_menu_editor_window.h"
#include "shell/commands/command_registry.h"

namespace admin {

void InregistreazaEditorMeniuRapid(shell::CommandRegistry& registry, std::shared_ptr<LegaturiAdmin> legaturi)
{
    // The lambda holds its own shared_ptr because the window stores only a reference to the
    // services.
    registry.registerWindow(QStringLiteral("TForm632"), {[legaturi] {
                                auto* w = new TForm632(*legaturi);
                                w->setAttribute(Qt::WA_DeleteOnClose);
                                return static_cast<QObject*>(w);
                            },
                                                         {},
                                                         {}});
}

} // namespace admin
