#pragma once
// What the benchmarks share: messages that answer every question "Da" and keep
// the last error, and one statement run and committed on its own.

#include "platform/db/query.h"
#include "shell/core/messages.h"

#include <benchmark/benchmark.h>

#include <vector>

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

// The mean of the first and of the last 100 timings (ms) and their ratio, as the run's counters.
inline void firstAndLast100(benchmark::State& state, const std::vector<double>& ms)
{
    double first = 0, last = 0;
    for (size_t i = 0; i < 100 && i < ms.size(); ++i) {
        first += ms[i];
        last += ms[ms.size() - 100 + i];
    }
    state.counters["first100_ms"] = first / 100;
    state.counters["last100_ms"] = last / 100;
    state.counters["ratio"] = last / first;
}

} // namespace bench
