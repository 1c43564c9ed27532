#pragma once
// Reader and writer of ini files (korvane.ini, grid layouts) with the classic
// private-profile behaviour: sections and keys match without regard to letter
// case, values come back byte for byte apart from their surrounding blanks,
// and a write changes only the line of its key. The file is opened, read or
// written and closed on every call, so other programs may edit it meanwhile.

#include <QByteArray>
#include <QString>

namespace platform::ini {

class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }

    // The value of key in section, or defaultValue when the file, the section
    // or the key is missing. The first of repeated sections or keys wins.
    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // A whole number (optional sign, surrounding blanks allowed), or
    // defaultValue when the key is missing or does not hold one.
    int readInteger(const QString& section, const QString& key, int defaultValue = 0) const;
    bool keyExists(const QString& section, const QString& key) const;

    // Sets key in section: its line is rewritten in place, a new key goes at
    // the end of its section, a new section at the end of the file, and a
    // missing file is created (readable and writable by its owner only, as it
    // may hold the installation's database login). Line breaks inside value
    // would start new keys, so they are written as blanks.
    // Returns false when the file cannot be written.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);

private:
    QString path_;
};

} // namespace platform::ini
