#pragma once
// The services of a test: a fresh context and data module, scripted messages and
// file dialogs; the command tables and a registry over them for tests that open
// windows through commands.

#include "shell/commands/command_registry.h"
#include "shell/commands/command_table.h"
#include "shell/core/data_module.h"
#include "shell/commands/services.h"
#include "shell/testing/scripted_file_dialogs.h"
#include "shell/testing/scripted_messages.h"
#include "shell/core/working_context.h"

namespace shell {

struct TestServices {
    WorkingContext ctx;
    Tg tg;
    ScriptedMessages mesaje;
    ScriptedFileDialogs files;
    Services services{ctx, tg, mesaje, files};
    CommandTables tables = CommandTables::load();
    CommandRegistry registry{tables, services};
};

} // namespace shell
