#pragma once
// Files attached to records, kept in the documents database. Each area names its
// own table (FISIERE_PARTENERI, FISIEREARTICOLE…) with the same kind of columns:
// the file name, its extension, its content and the record it belongs to. The
// names are checked before they go into SQL text; values travel as parameters.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <QVector>
#include <stdexcept>

namespace platform::files {

class AttachmentError : public std::runtime_error {
public:
    explicit AttachmentError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

struct AttachmentTable {
    QString table;                           // FISIERE_PARTENERI
    QString owner;                           // the record's key column: IDPARTENER, IDPROD…
    QString generator;                       // of the key; empty when the database assigns it
    QString key = QStringLiteral("ID");
    QString name = QStringLiteral("NUMEFISIER");
    QString extension = QStringLiteral("EXTENSIE");
    QString content = QStringLiteral("DOCUMENT");
    QString kind;                            // TIPFISIER where the table has one
};

struct Attachment {
    qint64 id = 0;
    QString name, extension, kind;
};

class Attachments {
public:
    // Throws platform::db::DbError when a name of the description is not a plain identifier.
    explicit Attachments(AttachmentTable table);
    const AttachmentTable& table() const { return t_; }

    QVector<Attachment> list(platform::db::Database& db, platform::db::Transaction& tr, const QVariant& owner) const;
    // Stores the file under its name without folder and its extension with the dot;
    // `extra` fills the table's other columns (OBS, OPERATOR, DATAOP…). The new
    // key. AttachmentError when the file cannot be read.
    qint64 add(platform::db::Database& db, platform::db::Transaction& tr, const QVariant& owner, const QString& filePath,
               const QVariantMap& extra = {}, const QString& kind = {}) const;
    Attachment find(platform::db::Database& db, platform::db::Transaction& tr, qint64 id) const;
    QByteArray content(platform::db::Database& db, platform::db::Transaction& tr, qint64 id) const;
    void remove(platform::db::Database& db, platform::db::Transaction& tr, qint64 id) const;

    // The content written to `path` (a "save as"). AttachmentError when it cannot be written.
    void saveAs(platform::db::Database& db, platform::db::Transaction& tr, qint64 id, const QString& path) const;
    // The content written, under the base name of its stored name only, into a new
    // folder of its own below the temporary folder, so two opens never meet and a
    // stored name can never point elsewhere. The path to hand to the default program.
    QString writeForOpening(platform::db::Database& db, platform::db::Transaction& tr, qint64 id) const;

private:
    AttachmentTable t_;
};

// A stored file name reduced to a plain name in one folder ("..\a\b.pdf" -> "b.pdf").
QString baseFileName(const QString& storedName);

} // namespace platform::files
