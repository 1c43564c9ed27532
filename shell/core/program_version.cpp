/*
 * Gives the built-in version text and cuts the major number out of any version text.
 */
#include "shell/core/program_version.h"

namespace shell {

void VersiuneProgram(QString& Text)
{
    Text = QStringLiteral(KORVANE_VERSION);
}

void VersiuneMajora(QString& Text)
{
    Text = QString::number(NumarMajor(QStringLiteral(KORVANE_VERSION)).value_or(0));
}

std::optional<int> NumarMajor(const QString& versiune)
{
    const QString t = versiune.trimmed();
    const QString major = t.left(t.indexOf(QLatin1Char('.')) < 0 ? t.size() : t.indexOf(QLatin1Char('.')));
    // At most nine digits, so toInt cannot overflow: 999999999 fits an int, a tenth digit gives
    // nullopt.
    if (major.isEmpty() || major.size() > 9)
        return std::nullopt;
    for (QChar c : major)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return major.toInt();
}

} // namespace shell
