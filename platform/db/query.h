#pragma once
// An SQL statement with named parameters (":name"), run on one transaction
// and the database of that transaction.
//
//   platform::db::Query q(tr);
//   q.setSql("select ID, USERNAME from UTILIZATORI where USERNAME = :u");
//   q.set("u", name);
//   for (q.open(); !q.eof(); q.next())
//       use(q.field("username").asString());
//
// A name may repeat; ":" inside literals, quoted names and comments is left
// alone. setRawSql sends the text unchanged (PSQL bodies with ":variable").
// Parameter and column names are matched by their text, case-insensitively;
// "text", QString and QLatin1String all work without building a QString.

#include "platform/db/columns.h"
#include "platform/db/database.h"
#include "platform/db/fb_handle.h"
#include "platform/db/field.h"
#include "platform/db/name_index.h"
#include "platform/db/named_parameters.h"
#include "platform/db/transaction.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <memory>
#include <vector>

namespace Firebird { class IStatement; class IResultSet; class IMessageMetadata; }

namespace platform::db {

class Status;

class Query {
public:
    explicit Query(Transaction& tr);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Both close the query and forget parameter values.
    void setSql(const QString& sql);       // with ":name" parameters
    void setRawSql(const QString& text);   // sent as it is, without parameters
    const QString& sql() const { return text_; }

    Query& set(QAnyStringView name, int v) { return set(name, static_cast<qint64>(v)); }
    Query& set(QAnyStringView name, qint64 v);
    Query& set(QAnyStringView name, double v);
    Query& set(QAnyStringView name, bool v);
    Query& set(QAnyStringView name, const QString& v);
    Query& set(QAnyStringView name, const char* v) { return set(name, QString::fromUtf8(v)); }
    Query& set(QAnyStringView name, const QDate& v);
    Query& set(QAnyStringView name, const QTime& v);
    Query& set(QAnyStringView name, const QDateTime& v);
    Query& setBlob(QAnyStringView name, const QByteArray& data);
    Query& setNull(QAnyStringView name);
    Query& setVariant(QAnyStringView name, const QVariant& v);
    bool hasParam(QAnyStringView name) const;
    std::vector<QString> paramNames() const;

    // Runs the statement. A select opens its cursor on the first row.
    void execute();
    void open() { execute(); }
    bool next();                 // moves to the next row; false at the end
    bool eof() const { return eof_; }
    bool isOpen() const { return static_cast<bool>(cursor_) || singleton_; }
    void close();
    int rowsAffected() const;   // rows written by the last insert, update or delete

    int columnCount() const;
    QString columnName(int i) const;
    int columnIndex(QAnyStringView name) const   // -1 when absent
    {
        prepareIfNeeded();
        return colIndex_.find(name);
    }
    Field field(QAnyStringView name) const   // error when absent
    {
        const int i = columnIndex(name);
        if (i < 0)
            missingColumn(name);
        return Field(this, i);
    }
    Field field(int i) const { return Field(this, i); }
    Field operator[](QAnyStringView name) const { return field(name); }

private:
    friend class Field;
    Database& db() const { return tr_->database(); }
    void setText(const QString& text, bool raw);
    void prepare();
    void prepareIfNeeded() const
    {
        if (!stmt_ || !onCurrentAttachment())
            const_cast<Query*>(this)->prepare();
    }
    // Every close, force close or reopen of the database moves its generation on.
    bool onCurrentAttachment() const { return tr_->hasDatabase() && generation_ == db().generation(); }
    void releaseStatement();
    void writeParam(int pos, const QVariant& v);
    void flushBlobs(Firebird::ITransaction* tra);
    // Fields read these row after row: inline, the errors out of line.
    const Column& column(int i) const
    {
        if (static_cast<size_t>(i) >= outCols_.size())
            missingColumn(i);
        return outCols_[static_cast<size_t>(i)];
    }
    const unsigned char* fieldData(int i, bool& isNull) const
    {
        const Column& c = column(i);
        if (eof_)
            noCurrentRow();
        isNull = *reinterpret_cast<const short*>(&outBuf_[c.nullOffset]) != 0;
        return &outBuf_[c.offset];
    }
    [[noreturn]] static void missingColumn(QAnyStringView name);
    [[noreturn]] static void missingColumn(int i);
    [[noreturn]] static void noCurrentRow();
    Status& status() const;   // one status object per query, reset before each call
    QByteArray blobContents(int i) const;

    Transaction* tr_;
    QString text_;
    bool raw_ = false;
    ParsedSql parsed_;
    unsigned generation_ = 0;   // of the attachment the statement was prepared on

    FbHandle<Firebird::IStatement> stmt_;
    FbHandle<Firebird::IResultSet> cursor_;
    FbHandle<Firebird::IMessageMetadata> inMeta_;
    FbHandle<Firebird::IMessageMetadata> outMeta_;
    unsigned stmtType_ = 0;
    std::vector<unsigned char> inBuf_, outBuf_;
    std::vector<Column> inCols_, outCols_;
    NameIndex paramIndex_;                           // name -> entry of paramPositions_
    std::vector<std::vector<int>> paramPositions_;   // the "?" each name fills
    NameIndex colIndex_;                             // alias -> first column of that alias
    std::vector<std::pair<int, QByteArray>> pendingBlobs_;
    bool eof_ = true;
    bool singleton_ = false;
    mutable int rowsAffected_ = 0;
    mutable std::unique_ptr<Status> status_;
};

} // namespace platform::db
