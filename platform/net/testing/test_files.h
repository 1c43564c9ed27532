#pragma once
// Small files for the tests of downloads, updates and answer files.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace platform::net::testing {

// The file's bytes; "<lipsa>" when it cannot be read.
inline QByteArray fileContent(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<lipsa>");
}

// Writes the bytes (replacing the file); false when it cannot be written.
inline bool writeFile(const QString& path, const QByteArray& bytes, bool executable = false)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return !executable || f.setPermissions(f.permissions() | QFile::ExeOwner);
}

} // namespace platform::net::testing
