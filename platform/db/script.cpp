/*
 * Cuts isql script text into statements in one scan and runs them in order on the caller's
 * transaction. Quoted text and comments are copied as whole pieces, so a terminator inside them
 * does not end a statement. At a real terminator the collected text is kept, dropped, or used to
 * change the terminator for the rest of the scan.
 */
#include "platform/db/script.h"
#include "platform/db/query.h"

#include <QRegularExpression>

namespace platform::db {

namespace {

bool isDroppedStatement(const QString& s)
{
    static const QRegularExpression re(
        QStringLiteral("^(COMMIT(\\s+WORK)?|SET\\s+(AUTODDL|SQL\\s+DIALECT|NAMES|TERM)\\b.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return re.match(s).hasMatch();
}

// Text with comments removed, to decide whether a statement has any content.
QString withoutComments(const QString& s)
{
    // The pattern knows nothing of quotes, so it also cuts a "--" inside a string. That does no
    // harm while the result serves to classify a statement and the original text is what gets run.
    static const QRegularExpression re(QStringLiteral("--[^\\n]*|/\\*.*?\\*/"),
                                       QRegularExpression::DotMatchesEverythingOption);
    return QString(s).remove(re).trimmed();
}

} // namespace

std::vector<QString> splitScript(const QString& text)
{
    std::vector<QString> out;
    QString term = QStringLiteral(";");
    QString current;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Ends the current statement. Text before "SET TERM ^ ;" is cut at the old ";", leaving "SET
    // TERM ^", which makes "^" the terminator from then on.
    auto finish = [&]() {
        const QString stmt = current.trimmed();
        current.clear();
        const QString bare = withoutComments(stmt);
        if (bare.isEmpty())
            return;
        static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)\\s*$"),
                                                QRegularExpression::CaseInsensitiveOption);
        const auto m = setTerm.match(bare);
        if (m.hasMatch()) {
            term = m.captured(1);
            return;
        }
        if (!isDroppedStatement(bare))
            out.push_back(stmt);
    };
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < n) {
                if (text[j] == c) {
                    // A doubled quote stands for one quote inside the literal, so 'it''s' is read
                    // to its last quote.
                    if (j + 1 < n && text[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // For an unclosed quote j equals n: the rest of the text is taken and the loop ends.
            current += text.mid(i, j - i + 1);
            i = j + 1;
        } else if (c == u'-' && i + 1 < n && text[i + 1] == u'-') {
            qsizetype j = text.indexOf(u'\n', i);
            if (j < 0)
                j = n;
            // The newline is left for the next pass, so the kept comment still ends before the
            // code after it.
            current += text.mid(i, j - i);
            i = j;
        } else if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            qsizetype j = text.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            current += text.mid(i, j - i);
            i = j;
        } else if (text.mid(i, term.size()) == term) {
            // "SET TERM ^ ;" is itself ended by the old terminator
            finish();
            i += term.size();
        } else {
            current += c;
            ++i;
        }
    }
    // The last statement may lack a terminator.
    finish();
    return out;
}

void runScript(Database& db, Transaction& tr, const QString& isqlText)
{
    Query q(tr);
    for (const QString& stmt : splitScript(isqlText)) {
        // Raw text keeps the ":name" variables of PSQL bodies from being read as parameters.
        q.setRawSql(stmt);
        q.execute();
        q.close();
    }
}

} // namespace platform::db
