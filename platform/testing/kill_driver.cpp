#include "platform/testing/kill_driver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdio>
#include <gtest/gtest.h>

namespace platform::testing {

KillDriver::KillDriver(QString program, QStringList arguments)
    : program_(std::move(program)), arguments_(std::move(arguments)), env_(QProcessEnvironment::systemEnvironment())
{
    env_.remove(QStringLiteral("KORVANE_KILL_AT"));
}

ChildRun KillDriver::start(const QProcessEnvironment& base, int killAfterMillis)
{
    QProcessEnvironment env = base;
    const QString locks = locks_.filePath(QStringLiteral("lock-%1").arg(++runs_));
    QDir().mkpath(locks);
    env.insert(QStringLiteral("FIREBIRD_LOCK"), locks);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    p.start(program_, arguments_);
    ChildRun r;
    if (!p.waitForStarted(10000)) {
        r.output = QStringLiteral("nu pot porni %1: %2").arg(program_, p.errorString());
        return r;
    }
    // a named point kills by itself; the bound only stops a hung child
    const int wait = killAfterMillis >= 0 ? killAfterMillis : 120000;
    if (!p.waitForFinished(wait)) {
        p.kill();
        // the next run may start only once this one has let go of its files
        if (!p.waitForFinished(120000)) {
            r.output = QStringLiteral("%1 nu s-a oprit dupa kill").arg(program_);
            return r;
        }
    }
    r.millis = static_cast<int>(clock.elapsed());
    r.output = QString::fromLocal8Bit(p.readAll());
    r.killed = p.exitStatus() == QProcess::CrashExit;
    r.exitCode = r.killed ? -1 : p.exitCode();
    return r;
}

ChildRun KillDriver::run()
{
    return start(env_, -1);
}

ChildRun KillDriver::runKilledAt(const QString& point)
{
    QProcessEnvironment env = env_;
    env.insert(QStringLiteral("KORVANE_KILL_AT"), point);
    return start(env, -1);
}

ChildRun KillDriver::runKilledAfter(int millis)
{
    return start(env_, millis);
}

std::vector<int> KillDriver::randomDelays(int count, int cleanMillis)
{
    if (!seeded_) {
        bool given = false;
        const quint32 seed = qEnvironmentVariable("KORVANE_KILL_SEED").toUInt(&given);
        const quint32 used = given ? seed : QRandomGenerator::system()->generate();
        std::printf("kill seed: %u (KORVANE_KILL_SEED=%u repeats it)\n", used, used);
        std::fflush(stdout);
        random_.seed(used);
        seeded_ = true;
    }
    bool more = false;
    const int n = qEnvironmentVariable("KORVANE_KILLS").toInt(&more);
    std::uniform_int_distribution<int> pick(0, std::max(1, cleanMillis) - 1);
    std::vector<int> out(static_cast<std::size_t>(more ? n : count));
    for (int& d : out)
        d = pick(random_);
    return out;
}

void KillPlan::killAndResume(const std::function<ChildRun(KillDriver&)>& kill, const std::string& where)
{
    fresh();
    KillDriver c = child();
    const ChildRun killed = kill(c);
    // a late delay lets the run finish on its own
    if (!killed.killed)
        ASSERT_TRUE(killed.succeeded()) << where << ": " << killed.output.toStdString();
    if (!afterKill(where))
        return;
    const ChildRun next = c.run();
    ASSERT_TRUE(next.succeeded()) << where << ": " << next.output.toStdString();
    afterNextRun(where + " then run again");
}

void KillPlan::atPoints(const std::vector<const char*>& points)
{
    for (const char* point : points) {
        killAndResume([&](KillDriver& c) {
            const ChildRun r = c.runKilledAt(QString::fromLatin1(point));
            EXPECT_TRUE(r.killed) << point << " was not reached: " << r.output.toStdString();
            return r;
        }, point);
    }
}

void KillPlan::atRandomInstants(int count)
{
    fresh();
    KillDriver clean = child();
    const ChildRun measured = clean.run();
    ASSERT_TRUE(measured.succeeded()) << measured.output.toStdString();
    for (const int delay : clean.randomDelays(count, measured.millis))
        killAndResume([&](KillDriver& c) { return c.runKilledAfter(delay); },
                      "killed after " + std::to_string(delay) + " ms");
}

namespace {

// Runs a Firebird tool as SYSDBA; its merged output, or why it did not run.
bool runTool(const QString& tool, const QStringList& arguments, QString& output)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        output = QStringLiteral("%1 lipseste (pachetul firebird3.0-utils)").arg(tool);
        return false;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, QStringList{QStringLiteral("-user"), QStringLiteral("SYSDBA")} + arguments);
    p.waitForFinished(120000);
    output = QString::fromLocal8Bit(p.readAll());
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return true;
    output += QStringLiteral("\n%1 %2 a iesit cu %3").arg(tool, arguments.join(u' ')).arg(p.exitCode());
    return false;
}

QStringList gfix(const QStringList& arguments)
{
    QString output;
    const bool ok = runTool(QStringLiteral("gfix"), arguments, output);
    QStringList errors;
    static const QRegularExpression count(QStringLiteral("^Number of .* (errors|warnings)\\s*:\\s*(\\d+)$"));
    for (const QString& raw : output.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line == u"Summary of validation errors")
            continue;
        const auto m = count.match(line);
        if (m.hasMatch() && (m.captured(1) == u"warnings" || m.captured(2).toInt() == 0))
            continue;
        errors << line;
    }
    const QString exit = output.section(u'\n', -1);
    if (!ok && (errors.isEmpty() || errors.last() != exit))
        errors << exit;
    return errors;
}

} // namespace

QStringList validationErrors(const QString& path)
{
    // on a copy: the next run must find the file exactly as the kill left it
    const QString copy = path + QStringLiteral(".validare");
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return {QStringLiteral("nu pot copia %1").arg(path)};
    const QStringList validate = {QStringLiteral("-v"), QStringLiteral("-full"), copy};
    QStringList errors = gfix(validate);
    if (!errors.isEmpty()) {
        // Firebird 3 validation trips over record versions of the dead
        // transaction (index entries it never wrote, system rows whose blobs
        // it never wrote); a sweep removes those versions, a real fault stays
        errors = gfix({QStringLiteral("-sweep"), copy});
        errors += gfix(validate);
    }
    if (errors.isEmpty())
        QFile::remove(copy);
    else
        errors << QStringLiteral("(copia validata: %1)").arg(copy);
    return errors;
}

QStringList restoreThroughBackup(const QString& path)
{
    const QString backup = path + QStringLiteral(".fbk");
    const QString restored = path + QStringLiteral(".restaurat");
    QFile::remove(backup);
    QFile::remove(restored);
    QString output;
    if (!runTool(QStringLiteral("gbak"), {QStringLiteral("-b"), path, backup}, output) ||
        !runTool(QStringLiteral("gbak"), {QStringLiteral("-c"), backup, restored}, output))
        return {output};
    QFile::remove(backup);
    QFile::remove(path);
    if (!QFile::rename(restored, path))
        return {QStringLiteral("nu pot inlocui %1").arg(path)};
    return {};
}

void expectValid(const QString& path, const std::string& where)
{
    const QStringList errors = validationErrors(path);
    EXPECT_TRUE(errors.isEmpty()) << where << ": " << path.toStdString() << "\n" << errors.join(u'\n').toStdString();
}

} // namespace platform::testing
