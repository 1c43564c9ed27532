// Start-up of korvane, from process start until its login window is on screen,
// against a minimal Qt program that shows one small window. The two run in
// turn on every iteration; the ratio counter is the figure to watch
// (goal: korvane within 1.3x the minimal program).

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A demo installation made once, with a Firebird lock folder of its own.
struct Installation {
    Installation()
    {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("FIREBIRD_LOCK"), dir.filePath(QStringLiteral("locks")));
        env.insert(QStringLiteral("KORVANE_HOME"), dir.filePath(QStringLiteral("demo")));
        env.remove(QStringLiteral("KORVANE_KILL_AT"));
        QDir().mkpath(dir.filePath(QStringLiteral("locks")));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("bash"), {QStringLiteral(KORVANE_SOURCE_DIR "/scripts/demo_install.sh"),
                                         QStringLiteral(SETUP_PROGRAM), dir.filePath(QStringLiteral("demo"))});
        ok = p.waitForFinished(300000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!ok)
            error = p.readAll().toStdString();
    }

    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    bool ok = false;
    std::string error;
};

struct Run {
    double seconds = 0;
    bool killed = false;
    int exitCode = -1;
};

Run timeChild(const QString& program, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    p.start(program, {});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(10000);
        return {};
    }
    return {clock.nsecsElapsed() / 1e9, p.exitStatus() == QProcess::CrashExit, p.exitCode()};
}

void startupAgainstMinimalQt(benchmark::State& state)
{
    static Installation inst;
    if (!inst.ok) {
        state.SkipWithError(("demo installation failed: " + inst.error).c_str());
        return;
    }
    QProcessEnvironment korvaneEnv = inst.env;
    korvaneEnv.insert(QStringLiteral("KORVANE_KILL_AT"), QStringLiteral("startup.login-shown"));
    // one unmeasured run of each, so both start from warm file caches
    timeChild(QStringLiteral(MINIMAL_QT_PROGRAM), inst.env);
    timeChild(QStringLiteral(KORVANE_PROGRAM), korvaneEnv);

    double minimal = 0, korvane = 0;
    for (auto _ : state) {
        const Run m = timeChild(QStringLiteral(MINIMAL_QT_PROGRAM), inst.env);
        const Run k = timeChild(QStringLiteral(KORVANE_PROGRAM), korvaneEnv);
        if (m.killed || m.exitCode != 0 || !k.killed) {
            state.SkipWithError("a child did not reach its window (korvane must stop at startup.login-shown)");
            return;
        }
        minimal += m.seconds;
        korvane += k.seconds;
        state.SetIterationTime(k.seconds);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["minimal_ms"] = minimal / n * 1e3;
    state.counters["korvane_ms"] = korvane / n * 1e3;
    state.counters["ratio"] = korvane / minimal;
}

} // namespace

BENCHMARK(startupAgainstMinimalQt)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
