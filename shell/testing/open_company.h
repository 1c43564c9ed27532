#pragma once
// Tests of windows and routines that work through the shared connections: a
// fresh copy of the company database open on Tg.dgest, a context and
// scripted answers to the messages.

#include "platform/testing/test_databases.h"
#include "shell/core/data_module.h"
#include "shell/testing/company_fixture.h"
#include "shell/testing/scripted_messages.h"
#include "shell/core/working_context.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace shell::testing {

class OpenCompany : public ::testing::Test {
protected:
    OpenCompany()
    {
        tg.dgest.setPath(platform::testing::copyDatabase(QStringLiteral("company"), dir, QStringLiteral("firma.fdb")));
        tg.dgest.open();
        ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
    }

    // Runs one statement and commits it.
    void exec(const QString& sql) { shell::test::run(tg.dgest, sql); }
    // First column of the first row as text, empty when none.
    QString scalar(const QString& sql) { return shell::test::scalar(tg.dgest, sql); }

    QTemporaryDir dir;
    shell::Tg tg;
    shell::WorkingContext ctx;
    shell::ScriptedMessages mesaje;
};

} // namespace shell::testing
