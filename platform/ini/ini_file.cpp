/*
 * Finds and changes single values in an ini file while working on its raw bytes. Reads go through
 * rawValue(), which loads the file, cuts it into lines and has locate() find the key.
 * writeString() takes the same steps, then edits the byte array at the offsets found and hands it
 * to saveFile(). Lines are kept as offsets into the data, so bytes outside the edited place are
 * written back as they were.
 */
#include "platform/ini/ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform::ini {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArray trimBlanks(QByteArray s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

// Names are compared as decoded text, so letters outside ASCII also match without regard to case.
bool sameName(const QByteArray& inFile, const QString& wanted)
{
    return QString::fromUtf8(inFile).compare(wanted, Qt::CaseInsensitive) == 0;
}

// One line of the file: [start, end) is its text, next is where the following
// line starts (end plus the line break, if any).
struct Line {
    qsizetype start, end, next;
};

// Offsets count from the start of data, byte order mark included, though the first line begins
// after it. "a\r\nb" gives {0, 1, 3} and {3, 4, 4}: equal end and next mark a last line without a
// line break.
std::vector<Line> splitLines(const QByteArray& data)
{
    std::vector<Line> lines;
    qsizetype pos = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (pos < data.size()) {
        qsizetype nl = data.indexOf('\n', pos);
        qsizetype next = nl < 0 ? data.size() : nl + 1;
        qsizetype end = nl < 0 ? data.size() : nl;
        if (end > pos && data[end - 1] == '\r')
            --end;
        lines.push_back({pos, end, next});
        pos = next;
    }
    return lines;
}

// Where a key is, or where it would go.
struct Location {
    std::optional<size_t> section;  // header line of the section
    size_t lastInSection = 0;       // last non-blank line of that section
    std::optional<size_t> key;      // line of the key
    qsizetype valueStart = 0;       // just after the "=" of the key line
};

// Expects trimmed text. "[ CALE ] x" gives "CALE"; without a "]" the rest of the line is the name.
std::optional<QByteArray> sectionName(const QByteArray& text)
{
    if (!text.startsWith('['))
        return std::nullopt;
    qsizetype close = text.indexOf(']');
    return trimBlanks(text.mid(1, close < 0 ? -1 : close - 1));
}

Location locate(const QByteArray& data, const std::vector<Line>& lines, const QString& section, const QString& key)
{
    Location loc;
    bool inWanted = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const QByteArray text = trimBlanks(data.mid(lines[i].start, lines[i].end - lines[i].start));
        if (auto name = sectionName(text)) {
            if (inWanted)
                break;  // the first section of that name wins
            inWanted = sameName(*name, section);
            if (inWanted) {
                loc.section = i;
                loc.lastInSection = i;
            }
            continue;
        }
        if (!inWanted || text.isEmpty())
            continue;
        // Comments and lines without "=" count too, so a new key goes after them but before the
        // blank lines that close the section.
        loc.lastInSection = i;
        if (text.startsWith(';'))
            continue;
        // The search runs over the whole data and may hit a later line, hence the check against
        // end. The first "=" splits the line: "eq=a=b" is key "eq" with value "a=b".
        const qsizetype eq = data.indexOf('=', lines[i].start);
        if (eq < 0 || eq >= lines[i].end)
            continue;
        if (sameName(trimBlanks(data.mid(lines[i].start, eq - lines[i].start)), key)) {
            loc.key = i;
            loc.valueStart = eq + 1;
            return loc;
        }
    }
    return loc;
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// An empty value comes back as an empty array, a missing key as nullopt; keyExists() relies on the
// difference.
std::optional<QByteArray> rawValue(const QString& path, const QString& section, const QString& key)
{
    const auto data = readFile(path);
    if (!data)
        return std::nullopt;
    const auto lines = splitLines(*data);
    const Location loc = locate(*data, lines, section, key);
    if (!loc.key)
        return std::nullopt;
    const Line& l = lines[*loc.key];
    return trimBlanks(data->mid(loc.valueStart, l.end - loc.valueStart));
}

// These characters would upset the line structure: a key with "=" would be split there by locate()
// and not be found again.
void checkName(const QString& name, const char* what)
{
    for (QChar c : name)
        if (c == u'\r' || c == u'\n' || c == u'[' || c == u']' || c == u'=')
            throw std::invalid_argument(std::string("ini: invalid ") + what + ": " + name.toStdString());
    if (name.trimmed().isEmpty())
        throw std::invalid_argument(std::string("ini: empty ") + what);
}

bool saveFile(const QString& path, const QByteArray& data, bool existed)
{
    // NewOnly refuses a file that appeared since writeString() looked, so it is not overwritten.
    if (!existed) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return false;
        const bool ok = f.write(data) == data.size();
        f.close();
        return ok && f.error() == QFileDevice::NoError;
    }
    // Where a temporary file can be made, the new content goes there and replaces the old file on
    // commit, so a failed write leaves the old one whole.
    QSaveFile f(path);
    f.setDirectWriteFallback(true);  // a writable file in a read-only folder
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(data) != data.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const auto v = rawValue(path_, section, key);
    return v ? QString::fromUtf8(*v) : defaultValue;
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    const auto v = rawValue(path_, section, key);
    if (!v)
        return defaultValue;
    bool ok = false;
    const int n = QString::fromUtf8(*v).toInt(&ok);
    return ok ? n : defaultValue;
}

bool IniFile::keyExists(const QString& section, const QString& key) const
{
    return rawValue(path_, section, key).has_value();
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    checkName(section, "section");
    checkName(key, "key");
    QString clean = value;
    clean.replace(u'\r', u' ').replace(u'\n', u' ');
    const QByteArray v = clean.toUtf8();

    const auto old = readFile(path_);
    const bool existed = old.has_value() || QFile::exists(path_);
    if (!old && existed)
        return false;  // there but unreadable: never overwrite it blindly
    QByteArray data = old.value_or(QByteArray());
    const auto lines = splitLines(data);
    // A first line ending in "\r\n" has next two past end, one ending in "\n" just one past. An
    // empty or missing file gets "\n".
    const QByteArray eol = (!lines.empty() && lines[0].next > lines[0].end + 1) ? "\r\n" : "\n";
    const Location loc = locate(data, lines, section, key);

    if (loc.key) {
        const Line& l = lines[*loc.key];
        // The blanks around the old value go with it: "User = ana " becomes "User =x".
        data.replace(loc.valueStart, l.end - loc.valueStart, v);
    } else if (loc.section) {
        const Line& after = lines[loc.lastInSection];
        QByteArray insert = key.toUtf8() + '=' + v + eol;
        if (after.next == after.end)  // last line of the file, no line break yet
            insert.prepend(eol);
        data.insert(after.next, insert);
    } else {
        // Otherwise the header would be joined to the last line and not be seen as a section.
        if (!data.isEmpty() && !data.endsWith('\n'))
            data += eol;
        data += '[' + section.toUtf8() + ']' + eol + key.toUtf8() + '=' + v + eol;
    }
    return saveFile(path_, data, existed);
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    return writeString(section, key, QString::number(value));
}

} // namespace platform::ini
