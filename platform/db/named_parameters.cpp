/*
 * Rewrites a statement in one left-to-right pass, copying quoted text and comments untouched.
 * Those branches come before the parameter branch, so a colon inside them is consumed before it
 * could be taken for a name. For "a = :id or b = :Id" the result is "a = ? or b = ?" with the
 * names ID, ID.
 */
#include "platform/db/named_parameters.h"

namespace platform::db {

namespace {
// A digit cannot start a name, so ":1" is copied as it stands.
bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }
} // namespace

ParsedSql parseNamedParameters(const QString& text)
{
    ParsedSql out;
    out.sql.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'"') {
            // literal or quoted name; a doubled quote stays inside it
            const QChar q = c;
            qsizetype j = i + 1;
            while (j < n) {
                if (text[j] == q) {
                    if (j + 1 < n && text[j + 1] == q) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // Without a closing quote j equals n; mid() then stops at the end of the text and the
            // loop ends.
            out.sql += text.mid(i, j - i + 1);
            i = j + 1;
        } else if (c == u'-' && i + 1 < n && text[i + 1] == u'-') {
            qsizetype j = text.indexOf(u'\n', i);
            if (j < 0)
                j = n;
            out.sql += text.mid(i, j - i);
            i = j;
        } else if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            qsizetype j = text.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out.sql += text.mid(i, j - i);
            i = j;
        } else if (c == u':' && i + 1 < n && isNameStart(text[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(text[j]))
                ++j;
            out.names.push_back(text.mid(i + 1, j - i - 1).toUpper());
            out.sql += u'?';
            i = j;
        } else {
            out.sql += c;
            ++i;
        }
    }
    return out;
}

} // namespace platform::db
