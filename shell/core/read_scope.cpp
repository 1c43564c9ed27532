#include "shell/core/read_scope.h"
#include "platform/db/db_error.h"
#include "shell/core/error_texts.h"

#include <QDebug>
#include <algorithm>
#include <vector>

namespace shell {

namespace {
// The transactions inside a scope of this thread (windows read on one thread).
thread_local std::vector<const platform::db::Transaction*> scoped;
} // namespace

ReadScope::ReadScope(platform::db::Transaction& rTrans)
    : tr_(rTrans), owns_(std::find(scoped.begin(), scoped.end(), &rTrans) == scoped.end())
{
    if (!owns_)
        return;
    // one left active by a read outside any scope is ended with this one
    if (!tr_.inTransaction())
        tr_.start(platform::db::Transaction::Access::ReadOnly);
    scoped.push_back(&tr_);
}

ReadScope::~ReadScope()
{
    if (!owns_)
        return;
    scoped.erase(std::find(scoped.begin(), scoped.end(), &tr_));
    if (!tr_.inTransaction())
        return;
    try {
        tr_.commit();
    } catch (const platform::db::DbError& e) {
        // the rows are read already; the connection is most likely gone
        qWarning().noquote() << "read transaction not committed, dropped:" << e.serverText();
        tr_.rollBackOrDrop();
    }
}

bool readScoped(platform::db::Transaction& rTrans, Mesaje& mesaje, const QString& titlu, const std::function<void()>& citire)
{
    try {
        ReadScope scope(rTrans);
        citire();
        return true;
    } catch (const platform::db::DbError& e) {
        mesaje.eroare(titlu, MesajEroareBD(e));
        return false;
    }
}

} // namespace shell
