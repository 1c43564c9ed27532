/*
 * Replaces the family names inside a font by rebuilding its name table and appending that to the
 * font data. withFamilyName finds the table in the font's directory, readNames unpacks its
 * records, and writeNames packs them again after the family texts are changed. The directory entry
 * is then pointed at the new table. The numbers in the font are big-endian.
 */
#include "platform/report/font_family_rename.h"

#include <QtEndian>
#include <QVector>
#include <algorithm>
#include <tuple>

namespace platform::report {

namespace {

constexpr int kDirectoryHeader = 12, kTableRecord = 16, kNameHeader = 6, kNameRecord = 12;

// Neither this nor u32 checks the range; callers compare against the data size before reading.
quint16 u16(const QByteArray& b, qsizetype at)
{
    return qFromBigEndian<quint16>(b.constData() + at);
}

quint32 u32(const QByteArray& b, qsizetype at)
{
    return qFromBigEndian<quint32>(b.constData() + at);
}

void put16(QByteArray& b, quint16 v)
{
    char c[2];
    qToBigEndian(v, c);
    b.append(c, 2);
}

void set32(QByteArray& b, qsizetype at, quint32 v)
{
    qToBigEndian(v, b.data() + at);
}

// Sums the table as big-endian 32-bit words, wrapping on overflow. The length is first padded with
// zeros to a multiple of four: 10 bytes get 2 more, 12 get none.
quint32 tableChecksum(const QByteArray& table)
{
    QByteArray padded = table;
    padded.append((4 - padded.size() % 4) % 4, '\0');
    quint32 sum = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4)
        sum += u32(padded, i);
    return sum;
}

struct NameRecord {
    quint16 platform, encoding, language, id;
    QByteArray text;
};

bool isFamilyRecord(quint16 id)
{
    return id == 1 || id == 16 || id == 21;   // family, typographic family, WWS family
}

// Non-Macintosh records take UTF-16, high byte first, so a five-letter name needs ten bytes there
// and five in a Macintosh record.
QByteArray encoded(const QString& text, quint16 platform)
{
    if (platform == 1)   // Macintosh records are single-byte; the family is plain ASCII
        return text.toLatin1();
    QByteArray out;
    for (QChar c : text)
        put16(out, c.unicode());
    return out;
}

// Unpacks the records with a copy of each text. Every early return leaves ok false, so a partly
// filled list is not to be used.
QVector<NameRecord> readNames(const QByteArray& font, qsizetype offset, qsizetype length, bool* ok)
{
    *ok = false;
    QVector<NameRecord> names;
    if (length < kNameHeader || offset + length > font.size())
        return names;
    const quint16 count = u16(font, offset + 2);
    // String positions in the records count from this storage area, not from the start of the
    // table.
    const qsizetype strings = offset + u16(font, offset + 4);
    if (kNameHeader + qsizetype(count) * kNameRecord > length)
        return names;
    for (int i = 0; i < count; ++i) {
        const qsizetype r = offset + kNameHeader + qsizetype(i) * kNameRecord;
        const qsizetype at = strings + u16(font, r + 10), size = u16(font, r + 8);
        if (at + size > font.size())
            return names;
        names.push_back({u16(font, r), u16(font, r + 2), u16(font, r + 4), u16(font, r + 6), font.mid(at, size)});
    }
    *ok = true;
    return names;
}

QByteArray writeNames(QVector<NameRecord> names)
{
    // The format wants records ordered by platform, encoding, language and name id.
    std::sort(names.begin(), names.end(), [](const NameRecord& a, const NameRecord& b) {
        return std::tie(a.platform, a.encoding, a.language, a.id) < std::tie(b.platform, b.encoding, b.language, b.id);
    });
    QByteArray table, strings;
    put16(table, 0);
    put16(table, quint16(names.size()));
    // The strings start right after the records: with 20 records, at 6 + 20 * 12 = 246.
    put16(table, quint16(kNameHeader + names.size() * kNameRecord));
    for (const NameRecord& n : names) {
        // The offset is the size of the strings so far, so it must be written before this text is
        // appended.
        for (quint16 v : {n.platform, n.encoding, n.language, n.id, quint16(n.text.size()), quint16(strings.size())})
            put16(table, v);
        strings += n.text;
    }
    return table + strings;
}

} // namespace

QByteArray withFamilyName(const QByteArray& font, const QString& family)
{
    if (font.size() < kDirectoryHeader)
        return {};
    const quint32 version = u32(font, 0);
    // Font collections carry another tag and are turned away here.
    if (version != 0x00010000 && version != 0x4F54544F)   // TrueType outlines or 'OTTO'
        return {};
    const int tables = u16(font, 4);
    if (kDirectoryHeader + qsizetype(tables) * kTableRecord > font.size())
        return {};
    for (int t = 0; t < tables; ++t) {
        const qsizetype record = kDirectoryHeader + qsizetype(t) * kTableRecord;
        if (font.mid(record, 4) != "name")
            continue;
        bool ok = false;
        QVector<NameRecord> names = readNames(font, u32(font, record + 8), u32(font, record + 12), &ok);
        if (!ok)
            return {};
        for (NameRecord& n : names)
            if (isFamilyRecord(n.id))
                n.text = encoded(family, n.platform);
        const QByteArray table = writeNames(names);
        // the new table goes at the end, 4-byte aligned; the old one stays as unused bytes
        QByteArray out = font;
        out.append((4 - out.size() % 4) % 4, '\0');
        set32(out, record + 4, tableChecksum(table));
        // The size at this moment, after the padding and before the append, is the new table's
        // offset. The entry keeps its place in the directory, so the order of the tags does not
        // change.
        set32(out, record + 8, quint32(out.size()));
        set32(out, record + 12, quint32(table.size()));
        out += table;
        out.append((4 - out.size() % 4) % 4, '\0');
        return out;
    }
    return {};
}

} // namespace platform::report
