#pragma once
// An SQL statement with named parameters (":name"), run on one transaction.
//
//   platform::db::Query q(db, tr);
//   q.setSql("select ID, USERNAME from UTILIZATORI where USERNAME = :u");
//   q.set("u", name);
//   for (q.open(); !q.eof(); q.next())
//       use(q.field("username").asString());
//
// A name may repeat; ":" inside literals, quoted names and comments is left
// alone. Raw mode passes the text unchanged (PSQL bodies with ":variable").

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QTime>
#include <QVariant>
#include <array>
#include <memory>
#include <vector>

namespace Firebird { class IStatement; class IResultSet; class IMessageMetadata; }

namespace platform::db {

class Query;
class Status;

// Value of one column of the current row.
class Field {
public:
    bool isNull() const;
    QString asString() const;     // numbers in C locale, dates as yyyy-MM-dd
    qint32 asInt() const;         // error when the value does not fit 32 bits
    qint64 asInt64() const;
    double asDouble() const;
    bool asBool() const;
    QDate asDate() const;
    QTime asTime() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;   // blobs and text as stored (UTF-8)
    QVariant value() const;       // null QVariant for SQL null
    QString name() const;

private:
    friend class Query;
    Field(const Query* q, int index) : q_(q), i_(index) {}
    qint64 asInt64Raw() const;
    const Query* q_;
    int i_;
};

// Split of a statement text into the text sent to the server and its
// parameter names in order (exposed for tests).
struct ParsedSql {
    QString sql;                 // ":name" replaced by "?"
    std::vector<QString> names;  // upper case, one per "?", repeats kept
};
ParsedSql parseNamedParameters(const QString& text);

class Query {
public:
    Query(Database& db, Transaction& tr);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Closes the query and forgets parameter values.
    void setSql(const QString& sql, bool raw = false);
    const QString& sql() const { return text_; }

    Query& set(const QString& name, int v) { return set(name, static_cast<qint64>(v)); }
    Query& set(const QString& name, qint64 v);
    Query& set(const QString& name, double v);
    Query& set(const QString& name, bool v);
    Query& set(const QString& name, const QString& v);
    Query& set(const QString& name, const char* v) { return set(name, QString::fromUtf8(v)); }
    Query& set(const QString& name, const QDate& v);
    Query& set(const QString& name, const QTime& v);
    Query& set(const QString& name, const QDateTime& v);
    Query& setBlob(const QString& name, const QByteArray& data);
    Query& setNull(const QString& name);
    Query& setVariant(const QString& name, const QVariant& v);
    bool hasParam(const QString& name) const;
    std::vector<QString> paramNames() const;

    // Runs the statement. A select opens its cursor on the first row.
    void execute();
    void open() { execute(); }
    bool next();                 // moves to the next row; false at the end
    bool eof() const { return eof_; }
    bool isOpen() const { return cursor_ != nullptr || singleton_; }
    void close();
    int rowsAffected() const;   // rows written by the last insert, update or delete

    int columnCount() const;
    QString columnName(int i) const;
    int columnIndex(const QString& name) const;   // -1 when absent
    Field field(const QString& name) const;        // error when absent
    Field field(int i) const { return Field(this, i); }
    Field operator[](const QString& name) const { return field(name); }

    struct Column;   // metadata of one parameter or result column

private:
    friend class Field;
    void prepare();
    void releaseStatement();
    void checkGeneration();
    void writeParam(int pos, const QVariant& v);
    void flushBlobs(Firebird::ITransaction* tra);
    const Column& column(int i) const;
    Status& status() const;   // one status object per query, reset before each call
    const unsigned char* fieldData(int i, bool& isNull) const;
    QByteArray readBlob(int i) const;

    Database* db_;
    Transaction* tr_;
    QString text_;
    bool raw_ = false;
    ParsedSql parsed_;
    unsigned generation_ = 0;

    Firebird::IStatement* stmt_ = nullptr;
    Firebird::IResultSet* cursor_ = nullptr;
    Firebird::IMessageMetadata* inMeta_ = nullptr;
    Firebird::IMessageMetadata* outMeta_ = nullptr;
    unsigned stmtType_ = 0;
    std::vector<unsigned char> inBuf_, outBuf_;
    std::vector<Column> inCols_, outCols_;
    QHash<QString, std::vector<int>> paramPos_;   // upper-case name -> positions
    QHash<QString, int> colIndex_;                // upper-case alias -> first index
    struct RecentColumn {
        const QChar* text = nullptr;
        qsizetype size = 0;
        int index = -1;
    };
    mutable std::array<RecentColumn, 16> recentColumns_{};
    mutable size_t recentNext_ = 0;
    struct RecentParam {
        const QChar* text = nullptr;
        qsizetype size = 0;
        const std::vector<int>* positions = nullptr;   // into paramPos_, stable until the statement changes
    };
    std::array<RecentParam, 16> recentParams_{};
    size_t recentParamNext_ = 0;
    std::vector<std::pair<int, QByteArray>> pendingBlobs_;
    bool eof_ = true;
    bool singleton_ = false;
    mutable int rowsAffected_ = 0;
    mutable std::unique_ptr<Status> status_;
};

} // namespace platform::db
