#pragma once
// Qt texts in test failure messages as readable text instead of bytes.

#include <QString>
#include <QStringList>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& lines, std::ostream* os)
{
    *os << "\n  " << lines.join(QStringLiteral("\n  ")).toStdString();
}
QT_END_NAMESPACE
