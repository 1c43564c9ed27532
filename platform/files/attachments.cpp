/*
 * Stores files as rows of a configurable attachment table and brings them back to disk. The
 * constructor checks the configured table, column and generator names, because every statement
 * here is built by placing them in SQL text, while values are bound as parameters. Adding reads a
 * file into memory and inserts it; listing and finding return only the descriptive columns, and
 * the content is fetched separately. Saving and opening both go through writeFile, and failures to
 * read, write or find a file surface as AttachmentError. The methods neither commit nor roll back,
 * so that is left to the owner of the transaction.
 */
#include "platform/files/attachments.h"
#include "platform/db/generators.h"
#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "platform/files/system_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cerrno>

namespace platform::files {
namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an existing file as it was.
    QSaveFile f(path);
    // Cleared so that an older error is not reported; if the failure sets no errno, the message
    // falls back to EIO.
    errno = 0;
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw AttachmentError(QStringLiteral("Fisierul \"%1\" nu a putut fi scris: %2.")
                                  .arg(shown(path), systemErrorText(errno ? errno : EIO)));
}

} // namespace

// Both kinds of slash count as separators on every platform, since the name may have been stored
// on another one. For "C:/x\y.txt" the slashes stand at 2 and 4, so the name starts at 5: "y.txt".
// Without a slash the cut is -1 and the whole name stays.
QString baseFileName(const QString& storedName)
{
    QString name = storedName;
    name.remove(QChar(0));
    const qsizetype cut = qMax(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    name = name.mid(cut + 1).trimmed();
    // These would name a folder or nothing at all, so "a/.." becomes "fisier".
    if (name.isEmpty() || name == u"." || name == u"..")
        return QStringLiteral("fisier");
    return name;
}

Attachments::Attachments(AttachmentTable table) : t_(std::move(table))
{
    for (const QString* n : {&t_.table, &t_.owner, &t_.key, &t_.name, &t_.extension, &t_.content})
        platform::db::checkedIdentifier(*n);
    // The kind column and the generator are optional; empty means the table has none, and only a
    // filled name is checked.
    if (!t_.kind.isEmpty())
        platform::db::checkedIdentifier(t_.kind);
    if (!t_.generator.isEmpty())
        platform::db::checkedIdentifier(t_.generator);
}

QVector<Attachment> Attachments::list(platform::db::Database& db, platform::db::Transaction& tr, const QVariant& owner) const
{
    platform::db::Query q(tr);
    // The optional kind column comes last, so fields 0 to 2 keep their positions whether or not
    // the table has it.
    q.setSql(QStringLiteral("select %1, %2, %3%4 from %5 where %6 = :owner order by %1")
                 .arg(t_.key, t_.name, t_.extension, t_.kind.isEmpty() ? QString() : QStringLiteral(", ") + t_.kind,
                      t_.table, t_.owner));
    q.setVariant(QStringLiteral("owner"), owner);
    QVector<Attachment> out;
    for (q.open(); !q.eof(); q.next())
        out.push_back({q.field(0).asInt64(), q.field(1).asString(), q.field(2).asString(),
                       t_.kind.isEmpty() ? QString() : q.field(3).asString()});
    q.close();
    return out;
}

qint64 Attachments::add(platform::db::Database& db, platform::db::Transaction& tr, const QVariant& owner, const QString& filePath,
                        const QVariantMap& extra, const QString& kind) const
{
    QFile f(filePath);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly))
        throw AttachmentError(QStringLiteral("Fisierul \"%1\" nu poate fi citit: %2.")
                                  .arg(shown(filePath), systemErrorText(errno ? errno : ENOENT)));
    const QByteArray bytes = f.readAll();
    f.close();
    const QFileInfo info(filePath);
    // The suffix is what follows the last dot: "raport.tar.gz" gives ".gz", and a name without a
    // dot gives an empty extension.
    const QString extension = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();

    QStringList columns = {t_.owner, t_.name, t_.extension, t_.content};
    QStringList params = {QStringLiteral(":owner"), QStringLiteral(":nume"), QStringLiteral(":extensie"),
                          QStringLiteral(":continut")};
    qint64 id = 0;
    // With a generator the key is drawn first and inserted explicitly; without one the column is
    // left out and the database assigns it.
    if (!t_.generator.isEmpty()) {
        id = platform::db::generatorValue(db, tr, t_.generator);
        columns << t_.key;
        params << QStringLiteral(":cheie");
    }
    if (!t_.kind.isEmpty()) {
        columns << t_.kind;
        params << QStringLiteral(":tip");
    }
    // Extra values get numbered parameters, because their column names come from the caller. With
    // DATAOP and OBS the map's key order gives :x0 and :x1.
    int n = 0;
    for (auto it = extra.begin(); it != extra.end(); ++it, ++n) {
        columns << platform::db::checkedIdentifier(it.key());
        params << QStringLiteral(":x%1").arg(n);
    }
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("insert into %1 (%2) values (%3) returning %4")
                 .arg(t_.table, columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")), t_.key));
    q.setVariant(QStringLiteral("owner"), owner);
    q.set(QStringLiteral("nume"), info.fileName());
    q.set(QStringLiteral("extensie"), extension);
    q.setBlob(QStringLiteral("continut"), bytes);
    if (!t_.generator.isEmpty())
        q.set(QStringLiteral("cheie"), id);
    if (!t_.kind.isEmpty())
        q.set(QStringLiteral("tip"), kind);
    // The count restarts and the map is walked in the same order, so each value meets the column
    // it was numbered for.
    n = 0;
    for (auto it = extra.begin(); it != extra.end(); ++it, ++n)
        q.setVariant(QStringLiteral("x%1").arg(n), it.value());
    q.execute();
    // The key comes from the returning clause, which covers both the generated and the
    // database-assigned case.
    id = q.field(0).asInt64();
    q.close();
    return id;
}

Attachment Attachments::find(platform::db::Database& db, platform::db::Transaction& tr, qint64 id) const
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select %1, %2%3 from %4 where %5 = :id")
                 .arg(t_.name, t_.extension, t_.kind.isEmpty() ? QString() : QStringLiteral(", ") + t_.kind, t_.table,
                      t_.key));
    q.set(QStringLiteral("id"), id);
    q.open();
    if (q.eof())
        throw AttachmentError(QStringLiteral("Fisierul atasat nu mai exista in baza de date."));
    // The kind is field 2 here, not 3 as in list(), because the key is not selected.
    Attachment a{id, q.field(0).asString(), q.field(1).asString(), t_.kind.isEmpty() ? QString() : q.field(2).asString()};
    q.close();
    return a;
}

QByteArray Attachments::content(platform::db::Database& db, platform::db::Transaction& tr, qint64 id) const
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select %1 from %2 where %3 = :id").arg(t_.content, t_.table, t_.key));
    q.set(QStringLiteral("id"), id);
    q.open();
    if (q.eof())
        throw AttachmentError(QStringLiteral("Fisierul atasat nu mai exista in baza de date."));
    const QByteArray bytes = q.field(0).asBytes();
    q.close();
    return bytes;
}

// The number of deleted rows is not looked at, so an id without a row is not reported here.
void Attachments::remove(platform::db::Database& db, platform::db::Transaction& tr, qint64 id) const
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from %1 where %2 = :id").arg(t_.table, t_.key));
    q.set(QStringLiteral("id"), id);
    q.execute();
}

void Attachments::saveAs(platform::db::Database& db, platform::db::Transaction& tr, qint64 id, const QString& path) const
{
    // The content is read first, so a missing row throws before the target path is touched.
    writeFile(path, content(db, tr, id));
}

QString Attachments::writeForOpening(platform::db::Database& db, platform::db::Transaction& tr, qint64 id) const
{
    // Both reads come before the folder is created, so a missing row leaves no empty folder
    // behind.
    const Attachment a = find(db, tr, id);
    const QByteArray bytes = content(db, tr, id);
    QTemporaryDir dir(QDir(QDir::tempPath()).filePath(QStringLiteral("korvane-XXXXXX")));
    if (!dir.isValid())
        throw AttachmentError(QStringLiteral("Folderul temporar nu poate fi creat: %1.").arg(dir.errorString()));
    // the program that opens the file reads it after this returns
    dir.setAutoRemove(false);
    // The stored name may contain folders; only its last part is used, which keeps the file inside
    // the new folder.
    const QString path = dir.filePath(baseFileName(a.name));
    writeFile(path, bytes);
    return path;
}

} // namespace platform::files
