/*
 * Parses the typed text strictly, then looks up positive codes only, so the 0 and -1 results never
 * reach the command tables.
 */
#include "shell/commands/quick_codes.h"

namespace shell {

std::optional<int> parseQuickCode(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (!t.startsWith(QLatin1Char('/')))
        return 0;
    const QString digits = t.mid(1);
    // decimal digits only: no sign, blanks or other bases
    if (digits.isEmpty())
        return -1;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    bool ok = false;
    const int code = digits.toInt(&ok, 10);
    // Digits too large for int also give -1; leading zeros are harmless, so "/081" gives 81.
    return ok ? code : -1;
}

const QuickCode* findQuickCode(const CommandTables& tables, const QString& text)
{
    const auto code = parseQuickCode(text);
    if (!code || *code <= 0)
        return nullptr;
    return tables.quickCode(*code);
}

} // namespace shell
