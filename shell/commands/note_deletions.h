#pragma once
// What other areas keep of a journal note and remove with it. Deleting a note
// from a journal register (the general journal register, the account sheet)
// first asks every registered area whether it objects (an open item already
// settled in the treasury, say), then, inside the register's own write
// transaction, runs every area's removal before the journal removes the
// note's own lines. An area that keeps rows tied to a note by its id adds one
// entry when it registers its windows:
//
//   services.state<shell::StergeriNote>().add({"open items", refuza, sterge});
//
// The journal's delete "without restrictions" removes the journal's rows only
// and asks nobody.

#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <functional>

namespace shell {

// The note being deleted: its id and its kind of entry (TIPDOC).
struct NotaDeSters {
    int idJurnCont = 0;
    QString tipDoc;
};

struct RanduriDerivateNota {
    QString denumire;   // what the rows are, for tests and logs
    // The user's message when the note may not be deleted, empty when it may.
    // Runs on the register's read transaction; may be empty (no objection ever).
    std::function<QString(platform::db::Transaction& citire, const NotaDeSters&)> refuza;
    // Removes the rows on the register's write transaction; errors reach the register.
    std::function<void(platform::db::Transaction& scriere, const NotaDeSters&)> sterge;
};

class StergeriNote {
public:
    void add(RanduriDerivateNota r) { intrari_.append(std::move(r)); }
    const QList<RanduriDerivateNota>& intrari() const { return intrari_; }

    // The first objection, in the order the areas registered; empty for none.
    QString refuz(platform::db::Transaction& citire, const NotaDeSters& nota) const;
    // Every area's removal, in the order they registered.
    void sterge(platform::db::Transaction& scriere, const NotaDeSters& nota) const;

private:
    QList<RanduriDerivateNota> intrari_;
};

} // namespace shell
