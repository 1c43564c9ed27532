/*
 * Brings a database up to the current structure by running numbered scripts and recording a
 * checksum for each in a version table. applySteps makes sure the table exists, reads what has
 * landed, then walks the steps in order, skipping landed ones and committing each new one together
 * with its row. The create functions wrap this: a new file is built under a temporary name and
 * renamed at the end, an existing one is updated in place.
 */
#include "platform/db/steps.h"
#include "platform/db/kill_point.h"
#include "platform/db/leftover_formats.h"
#include "platform/db/query.h"
#include "platform/db/relation_ids.h"
#include "platform/db/script.h"
#include "platform/db/transaction.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

namespace platform::db {

namespace {

const char* kVersionTable = "KORVANE_STRUCTURA";

// True when it had to create the table.
bool ensureVersionTable(Database& db)
{
    Transaction tr(db);
    Query q(tr);
    q.setSql(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :n"));
    q.set(QStringLiteral("n"), QString::fromLatin1(kVersionTable));
    q.execute();
    const bool exists = q.field(0).asInt() > 0;
    q.close();
    // Ends the lookup's transaction, so tr is not open while skipLeftoverRelationIds creates and
    // drops tables. That call has to precede the create table below, which takes a new relation
    // id.
    tr.commit();
    if (exists)
        return false;
    skipLeftoverRelationIds(db);
    q.setRawSql(QStringLiteral("create table KORVANE_STRUCTURA ("
                            " PASUL varchar(100) not null primary key,"
                            " SUMA_CONTROL varchar(64) not null,"
                            " DATA_APLICARE timestamp default current_timestamp not null)"));
    q.execute();
    tr.commit();
    return true;
}

} // namespace

// The four-digit prefix makes name order equal number order: 0020 sorts before 0100. Files with
// other names are passed over, and a scope without a folder gives an empty list.
std::vector<Step> stepsOf(const QString& scope)
{
    static const QRegularExpression name(QStringLiteral("^\\d{4}_[A-Za-z0-9_]+\\.sql$"));
    QDir dir(QStringLiteral(":/db/") + scope);
    std::vector<Step> out;
    for (const QString& f : dir.entryList(QDir::Files, QDir::Name)) {
        if (!name.match(f).hasMatch())
            continue;
        QFile file(dir.filePath(f));
        if (!file.open(QIODevice::ReadOnly))
            throw DbError(0, QStringLiteral("Nu pot citi pasul de structura %1").arg(f));
        Step s;
        s.name = f;
        s.text = file.readAll();
        // Hashed over the raw bytes, so even a changed line ending counts as an edit.
        s.checksum = QString::fromLatin1(QCryptographicHash::hash(s.text, QCryptographicHash::Sha256).toHex());
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<QString> applySteps(Database& db, const QString& scope,
                                const std::function<void(const QString&)>& progress)
{
    db.open();
    // leftover ids only matter to a run that creates something
    bool idsChecked = ensureVersionTable(db);

    std::map<QString, QString> landed;
    {
        Transaction tr(db);
        Query q(tr);
        q.setSql(QStringLiteral("select PASUL, SUMA_CONTROL from KORVANE_STRUCTURA"));
        for (q.open(); !q.eof(); q.next())
            landed[q.field(QStringLiteral("PASUL")).asString()] = q.field(QStringLiteral("SUMA_CONTROL")).asString();
        q.close();
        tr.commit();
    }

    std::vector<QString> applied;
    bool formatsChecked = false;
    for (const Step& step : stepsOf(scope)) {
        const auto it = landed.find(step.name);
        if (it != landed.end()) {
            // The refusal comes when the loop reaches the edited step, so new steps with lower
            // numbers may have been committed by then.
            if (it->second != step.checksum)
                throw DbError(0, QStringLiteral("Pasul de structura %1 a fost modificat dupa ce a fost aplicat.")
                                     .arg(step.name));
            continue;
        }
        if (progress)
            progress(step.name);
        // Already true when the version table was created in this run, as that did the same
        // skipping.
        if (!idsChecked) {
            skipLeftoverRelationIds(db);
            idsChecked = true;
        }
        // Checked before the first pending step, so a database with nothing to apply is not
        // refused.
        if (!formatsChecked) {
            refuseLeftoverFormats(db);
            formatsChecked = true;
        }
        // Idle cached statements hold locks on their tables that would block the step's DDL. It is
        // repeated per step because queries in between may fill the cache again.
        db.clearStatementCache();
        Transaction tr(db);
        try {
            runScript(db, tr, QString::fromUtf8(step.text));
            // The row shares the script's transaction: a step is recorded if its changes commit,
            // and a run stopped before the commit leaves it pending.
            Query q(tr);
            q.setSql(QStringLiteral("insert into KORVANE_STRUCTURA (PASUL, SUMA_CONTROL) values (:p, :s)"));
            q.set(QStringLiteral("p"), step.name);
            q.set(QStringLiteral("s"), step.checksum);
            q.execute();
            q.close();
            killPoint("steps.before-commit");
            tr.commit();
            killPoint("steps.committed");
        } catch (const DbError& e) {
            if (tr.inTransaction())
                tr.rollback();
            // Puts the step name before the server's message and keeps the error codes for callers
            // that test them.
            throw DbError(e.code(), QStringLiteral("%1: %2").arg(step.name, e.serverText()), e.codes());
        }
        applied.push_back(step.name);
    }
    return applied;
}

QString buildingPath(const QString& path)
{
    return path + QStringLiteral(".in_creare");
}

// Uses the C rename because QFile::rename refuses a target that exists. Both names should be on
// one file system, which buildingPath ensures by only adding a suffix.
void renameBuilt(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw DbError(0, QStringLiteral("Nu pot redenumi %1 in %2: %3").arg(from, to, QString::fromLocal8Bit(std::strerror(errno))));
}

void createFromSteps(const QString& path, const QString& scope, const Credentials& credentials)
{
    const QString building = buildingPath(path);
    QFile::remove(building);   // left by a run that was stopped
    Database::create(building, credentials);
    {
        // The block closes the connection before the file is renamed. If a step throws, the rename
        // is not reached and the partial file waits for the next run to remove it.
        Database db(building, credentials);
        applySteps(db, scope);
        db.close();
    }
    killPoint("steps.database-built");
    renameBuilt(building, path);
}

// The path must be a local file, since QFile decides whether the database exists.
void createOrUpdateFromSteps(const QString& path, const QString& scope, const Credentials& credentials)
{
    if (!QFile::exists(path)) {
        createFromSteps(path, scope, credentials);
        return;
    }
    Database db(path, credentials);
    applySteps(db, scope);
    db.close();
}

} // namespace platform::db
