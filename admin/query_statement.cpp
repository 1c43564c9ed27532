#include "admin/query_statement.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QRegularExpression>
#include <stdexcept>

namespace admin {

namespace {
// comments and blanks, then SELECT or WITH: a query, never DDL nor SET GENERATOR
const QRegularExpression kSelect(QStringLiteral("^(\\s|--[^\\n]*\\n|/\\*.*?\\*/)*(select|with)\\b"),
                                 QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression kGenerator(QStringLiteral("gen_id|next\\s+value\\s+for"), QRegularExpression::CaseInsensitiveOption);
}

std::optional<RezultatInterogare> ExecutaInterogare(platform::db::Database& db, const QString& text)
{
    // a closing ";" is what people type; anything after it would be a second statement
    QString sql = text.trimmed();
    sql.remove(QRegularExpression(QStringLiteral(";\\s*$")));
    if (sql.isEmpty())
        return std::nullopt;
    platform::db::Transaction tr(db);
    try {
        tr.start(platform::db::Transaction::Access::ReadOnly);
        platform::db::Query q(tr);
        q.setRawSql(sql);
        // a select only: the read-only transaction stops writes, not generators (SET GENERATOR,
        // GEN_ID, NEXT VALUE FOR), which live outside transactions
        if (!sql.contains(kSelect) || sql.contains(kGenerator))
            throw std::runtime_error("Interogarea nu este un select.");
        q.execute();
        RezultatInterogare r;
        for (int i = 0; i < q.columnCount(); ++i)
            r.coloane << q.columnName(i);
        if (q.isOpen())
            for (; !q.eof(); q.next()) {
                QVariantList rand;
                for (int i = 0; i < r.coloane.size(); ++i)
                    rand << q.field(i).value();
                r.randuri << rand;
            }
        q.close();
        tr.rollback();
        return r;
    } catch (const std::exception&) {
        tr.rollBackOrDrop();   // the window shows nothing on an error, as it always did
        return std::nullopt;
    }
}

} // namespace admin
