#pragma once
// The standard read of a window, next to its write pattern: the read runs in a
// read-only read-committed transaction that is ended (committed) on every
// path. Blob ids and cursors die with the scope: read the blobs and every row
// the window shows inside it.

#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>
#include <functional>

namespace shell {

// Starts `rTrans` read-only when it is not active and commits it when the
// scope ends. A scope inside another scope on the same transaction leaves the
// ending to the outer one.
class ReadScope {
public:
    explicit ReadScope(platform::db::Transaction& rTrans);
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    platform::db::Transaction& tr_;
    bool owns_;
};

// Runs `citire` in a read scope. A database error is shown through `mesaje`
// (MesajEroareBD under `titlu`) and gives false.
bool readScoped(platform::db::Transaction& rTrans, Mesaje& mesaje, const QString& titlu, const std::function<void()>& citire);

} // namespace shell
