#pragma once
// Small helpers shared by the report tests.

#include "platform/report/report.h"

#include <QStringList>

namespace platform::report::test {

inline Report reportFromJson(const char* json)
{
    return Report(parseLayout(QByteArray(json), QStringLiteral("test")));
}

// Texts printed by one item, page by page, with page numbers filled in.
inline QStringList textsOf(const Document& doc, const QString& item, int page = -1)
{
    QStringList out;
    for (int p = 0; p < doc.pageCount(); ++p) {
        if (page >= 0 && p != page)
            continue;
        for (const DrawOp& op : doc.pages[p].ops)
            if (op.kind == DrawOp::Text && op.item == item) {
                QString t = op.text;
                if (op.pageTokens)
                    t.replace(QLatin1String("{pages}"), QString::number(doc.pageCount()))
                        .replace(QLatin1String("{page}"), QString::number(p + 1));
                out << t;
            }
    }
    return out;
}

inline const DrawOp* firstOp(const Document& doc, const QString& item)
{
    for (const Page& p : doc.pages)
        for (const DrawOp& op : p.ops)
            if (op.item == item)
                return &op;
    return nullptr;
}

} // namespace platform::report::test
