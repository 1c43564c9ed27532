#pragma once
// Crash tests: runs an operation in a child process and kills it with SIGKILL,
// either where the operation reaches a named point (KORVANE_KILL_AT, see
// platform/db/kill_point.h) or after a delay drawn at random from the length
// of a clean run. The seed is printed; KORVANE_KILL_SEED replays a run and
// KORVANE_KILLS raises the number of random kills for a longer search.
//
// The test process must hold no attachment to the child's databases while the
// child runs or gfix checks them: an embedded engine keeps its files to itself.
// Each child gets a lock folder of its own (FIREBIRD_LOCK): a process killed
// inside the engine can leave a mutex of the shared trace memory locked there,
// which would hang every later Firebird process on the machine.

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace platform::testing {

struct ChildRun {
    bool killed = false;   // ended by the kill, not by itself
    int exitCode = -1;     // when it ended by itself
    QString output;        // standard output and error
    int millis = 0;        // how long it ran

    bool succeeded() const { return !killed && exitCode == 0; }
};

class KillDriver {
public:
    KillDriver(QString program, QStringList arguments);

    // Extra environment for every run.
    void setEnv(const QString& name, const QString& value) { env_.insert(name, value); }

    ChildRun run();                                 // to the end
    ChildRun runKilledAt(const QString& point);     // "name" or "name#n"
    ChildRun runKilledAfter(int millis);

    // `count` delays in [0, cleanMillis), from the printed seed; KORVANE_KILLS
    // overrides the count.
    std::vector<int> randomDelays(int count, int cleanMillis);

private:
    ChildRun start(const QProcessEnvironment& env, int killAfterMillis);

    QString program_;
    QStringList arguments_;
    QProcessEnvironment env_;
    QTemporaryDir locks_;
    int runs_ = 0;
    std::mt19937 random_;
    bool seeded_ = false;
};

// One crash test: an operation killed once per named point and at random
// instants of a clean run, each time on fresh files; after every kill the
// checks run, then (unless they say nothing is left to do) the next run must
// succeed and the final checks run.
struct KillPlan {
    std::function<void()> fresh;                          // the files as before the operation
    std::function<KillDriver()> child;                    // the operation's process
    std::function<bool(const std::string& where)> afterKill;   // false: the operation was complete
    std::function<void(const std::string& where)> afterNextRun;

    void atPoints(const std::vector<const char*>& points);
    void atRandomInstants(int count);

private:
    void killAndResume(const std::function<ChildRun(KillDriver&)>& kill, const std::string& where);
};

// `gfix -v -full` on a database file: its error lines, empty when the file is
// sound. Orphan-page warnings, which any killed engine may leave, are not
// errors; neither are faults that a sweep of dead record versions removes.
QStringList validationErrors(const QString& path);
// A test failure listing those errors, if any.
void expectValid(const QString& path, const std::string& where);

// Replaces a database file by its backup restored (gbak -b, then gbak -c), as
// an operator does with a database Firebird can no longer change. Returns the
// tools' errors, empty when the file was replaced.
QStringList restoreThroughBackup(const QString& path);

} // namespace platform::testing
