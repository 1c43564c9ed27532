#pragma once
// What the benchmarks share: messages that answer every question "Da" and keep
// the last error, and one statement run and committed on its own.

#include "platform/db/query.h"
#include "shell/core/messages.h"

namespace bench {

class AnswersYes : public shell::Mesaje {
public:
    void eroare(const QString&, const QString& text) override { last = text; }
    bool confirma(const QString&, const QString&, int) override { return true; }
    QString last;
};

inline void run(platform::db::Database& db, const QString& sql)
{
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setRawSql(sql);
    q.execute();
    q.close();
    tr.commit();
}

} // namespace bench
