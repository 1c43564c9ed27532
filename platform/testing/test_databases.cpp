#include "platform/testing/test_databases.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

namespace platform::testing {

namespace {

QString cacheDir()
{
    QString dir = qEnvironmentVariable("KORVANE_TEST_CACHE");
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/korvane-test-cache");
    QDir().mkpath(dir);
    return dir;
}

QString scopeHash(const QString& scope)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const auto& s : platform::db::stepsOf(scope)) {
        h.addData(s.name.toUtf8());
        h.addData(s.text);
    }
    return QString::fromLatin1(h.result().toHex().left(16));
}

// Templates of earlier structure versions and copies left by killed runs only fill the disk.
void removeStaleTemplates(const QString& scope, const QString& current)
{
    const QFileInfo currentInfo(current);
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    const auto files = currentInfo.dir().entryInfoList({scope + QStringLiteral("-*")}, QDir::Files);
    for (const QFileInfo& f : files) {
        if (f.fileName() == currentInfo.fileName())
            continue;
        const bool leftover = f.fileName().contains(QStringLiteral(".tmp"));
        if (!leftover || f.lastModified() < anHourAgo)
            QFile::remove(f.filePath());
    }
}

} // namespace

QString templateDatabase(const QString& scope)
{
    const QString path = cacheDir() + QStringLiteral("/%1-%2.fdb").arg(scope, scopeHash(scope));
    if (QFile::exists(path))
        return path;
    // several test processes may build at once: build aside, then rename
    const QString tmp = path + QStringLiteral(".%1.tmp").arg(::getpid());
    QFile::remove(tmp);
    try {
        platform::db::createFromSteps(tmp, scope);
    } catch (...) {
        // a failing step must not leave a half-built copy per test process
        QFile::remove(platform::db::buildingPath(tmp));
        throw;
    }
    if (!QFile::exists(path))
        ::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData());
    QFile::remove(tmp);
    if (qEnvironmentVariableIsSet("KORVANE_TEST_CACHE"))   // the shared /tmp cache may serve other builds
        removeStaleTemplates(scope, path);
    return path;
}

QString copyDatabase(const QString& scope, const QTemporaryDir& dir, const QString& fileName)
{
    const QString target = dir.filePath(fileName.isEmpty() ? scope + QStringLiteral(".fdb") : fileName);
    QFile::remove(target);
    if (!QFile::copy(templateDatabase(scope), target))
        throw platform::db::DbError(0, QStringLiteral("Nu pot copia baza de test in %1").arg(target));
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    return target;
}

TestDb::TestDb(const QString& scope) : path(copyDatabase(scope, dir)), db(path)
{
    db.open();
}

void TestDb::exec(const QString& sql)
{
    platform::db::Query q(tr);
    q.setRawSql(sql);
    q.execute();
    q.close();
    tr.commit();
}

QString TestDb::scalar(const QString& sql)
{
    platform::db::Query q(tr);
    q.setRawSql(sql);
    q.execute();
    return q.eof() ? QString() : q.field(0).asString();
}

} // namespace platform::testing
