/*
 * Appends rows as encoded bytes to an open block, moves the block to a temporary file once it
 * holds 256 rows, and decodes a whole block again when a value in it is asked for. The offsets tie
 * block numbers to file positions, and the block still being filled is read from memory. Values
 * carry no row or field number, so the reader has to take them in just the order and form in which
 * the encoder wrote them. Reading changes the cache and the file position, even through const
 * methods.
 */
#include "platform/report/row_buffer.h"

#include "platform/report/report.h"

#include <QDataStream>
#include <QDate>
#include <QDir>
#include <QIODevice>
#include <QTemporaryFile>
#include <cstring>

namespace platform::report {

namespace {

// A value is its kind, then its bytes: lengths and whole numbers as varints, text
// as UTF-8; a kind without its own form goes through QDataStream.
enum Kind : char { Null, Text, Real, Int32, Int64, Boolean, Date, Bytes, Other };

// Seven bits a byte, lowest first, with the high bit set while more bytes follow. 300 becomes 0xAC
// 0x02: its low seven bits are 0x2C, and 2 is left after the shift.
void putVarint(QByteArray& out, quint64 v)
{
    while (v >= 0x80) {
        out.append(static_cast<char>((v & 0x7f) | 0x80));
        v >>= 7;
    }
    out.append(static_cast<char>(v));
}

// Folds the sign into the lowest bit, so small negative numbers stay short: 0, -1, 1, -2 become 0,
// 1, 2, 3. A plain cast of -1 would take ten bytes.
void putSigned(QByteArray& out, qint64 v)
{
    putVarint(out, (static_cast<quint64>(v) << 1) ^ static_cast<quint64>(v >> 63));
}

void putBytes(QByteArray& out, const QByteArray& bytes)
{
    putVarint(out, static_cast<quint64>(bytes.size()));
    out.append(bytes);
}

void encode(QByteArray& out, const QVariant& v)
{
    switch (v.isValid() ? v.typeId() : QMetaType::UnknownType) {
    case QMetaType::UnknownType:
        out.append(Null);
        return;
    case QMetaType::QString:
        out.append(Text);
        putBytes(out, v.toString().toUtf8());
        return;
    case QMetaType::Double: {
        out.append(Real);
        const double d = v.toDouble();
        // The raw bytes of the double, so it comes back bit for bit, with no rounding through
        // text.
        out.append(reinterpret_cast<const char*>(&d), sizeof d);
        return;
    }
    case QMetaType::Int:
        out.append(Int32);
        putSigned(out, v.toInt());
        return;
    case QMetaType::LongLong:
        out.append(Int64);
        putSigned(out, v.toLongLong());
        return;
    case QMetaType::Bool:
        out.append(Boolean);
        out.append(static_cast<char>(v.toBool()));
        return;
    case QMetaType::QByteArray:
        out.append(Bytes);
        putBytes(out, v.toByteArray());
        return;
    case QMetaType::QDate:
        // An invalid date leaves the switch and goes through QDataStream, so it comes back as an
        // invalid date and not as a null value.
        if (v.toDate().isValid()) {
            out.append(Date);
            putSigned(out, v.toDate().toJulianDay());
            return;
        }
        break;
    default:
        break;
    }
    QByteArray streamed;
    QDataStream stream(&streamed, QIODevice::WriteOnly);
    stream << v;
    out.append(Other);
    putBytes(out, streamed);
}

// Walks once through encoded bytes it does not own: the array must outlive the reader. Each call
// to next() moves past one value, and bytes that end too early or start with an unknown kind raise
// ReportError.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : p_(bytes.constData()), end_(p_ + bytes.size()) {}

    QVariant next()
    {
        switch (take()) {
        case Null:
            return {};
        case Text: {
            const qsizetype n = length();
            const QString s = QString::fromUtf8(p_, n);
            p_ += n;
            return s;
        }
        case Real: {
            double d;
            need(sizeof d);
            // Copied rather than read through a cast pointer, because a value can start at any
            // byte and a double needs alignment.
            std::memcpy(&d, p_, sizeof d);
            p_ += sizeof d;
            return d;
        }
        case Int32:
            return static_cast<int>(signedValue());
        case Int64:
            return static_cast<qlonglong>(signedValue());
        case Boolean:
            return take() != 0;
        case Date:
            return QDate::fromJulianDay(signedValue());
        case Bytes: {
            const qsizetype n = length();
            const QByteArray b(p_, n);
            p_ += n;
            return b;
        }
        case Other: {
            const qsizetype n = length();
            QVariant v;
            // The stream reads the block's own bytes without a copy, so the value is taken out
            // before the position moves on.
            QDataStream stream(QByteArray::fromRawData(p_, n));
            stream >> v;
            p_ += n;
            return v;
        }
        }
        throw ReportError("Randurile raportului din fisierul temporar sunt deteriorate");
    }

private:
    void need(qsizetype n) const
    {
        if (end_ - p_ < n)
            throw ReportError("Randurile raportului din fisierul temporar sunt deteriorate");
    }
    char take()
    {
        need(1);
        return *p_++;
    }
    quint64 varint()
    {
        quint64 v = 0;
        // Shifts run from 0 to 63, ten bytes at most, which is what 64 bits need. A tenth byte
        // that still announces another one means damaged data.
        for (int shift = 0; shift < 64; shift += 7) {
            const auto byte = static_cast<unsigned char>(take());
            v |= quint64(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                return v;
        }
        throw ReportError("Randurile raportului din fisierul temporar sunt deteriorate");
    }
    qint64 signedValue()
    {
        const quint64 z = varint();
        // Undoes putSigned: the second operand is 0 for an even number and all ones for an odd
        // one. 3 gives 1 with all bits flipped, which is -2.
        return static_cast<qint64>((z >> 1) ^ (~(z & 1) + 1));
    }
    qsizetype length()
    {
        const auto n = static_cast<qsizetype>(varint());
        need(n);
        return n;
    }

    const char* p_;
    const char* end_;
};

} // namespace

// The single 0 is the end of an empty file. From then on the last offset is where the next block
// goes, and the size less one is the number of blocks written.
RowBuffer::RowBuffer(QStringList fields) : fields_(std::move(fields)), offsets_{0} {}

RowBuffer::~RowBuffer() = default;

void RowBuffer::addRow(const QVector<QVariant>& row)
{
    // A short row is filled up with nulls and values past the last field are dropped, so each row
    // takes exactly one value per field. The index arithmetic in value() depends on that.
    for (int f = 0; f < fields_.size(); ++f)
        encode(open_, f < row.size() ? row[f] : QVariant());
    ++rows_;
    // The open block's number equals the count of blocks written. Take it before writeBlock(),
    // which adds an offset.
    const int openBlock = static_cast<int>(offsets_.size()) - 1;
    for (Block& b : cache_)
        if (b.index == openBlock)
            b.index = -1;   // it has one row more now
    if (rows_ % kRowsPerBlock == 0)
        writeBlock();
}

void RowBuffer::writeBlock()
{
    // The file is made with the first full block, so fewer than 256 rows stay in memory and need
    // no temporary folder.
    if (!file_) {
        // a temporary folder that does not exist reads as "", which would put the file in "/"
        const QString folder = QDir::tempPath();
        auto file = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/korvane-raport-XXXXXX"));
        if (folder.isEmpty() || !file->open())
            throw ReportError(QStringLiteral("Nu pot crea fisierul temporar al raportului: %1")
                                  .arg(folder.isEmpty() ? QStringLiteral("folderul temporar nu exista")
                                                        : file->errorString())
                                  .toStdString());
        file_ = std::move(file);
    }
    // The seek is needed because block() moves the position of the same file when it reads.
    if (!file_->seek(offsets_.back()) || file_->write(open_) != open_.size())
        throw ReportError(
            QStringLiteral("Nu pot scrie fisierul temporar al raportului: %1").arg(file_->errorString()).toStdString());
    offsets_.push_back(offsets_.back() + open_.size());
    open_.clear();
}

const RowBuffer::Block& RowBuffer::block(int index) const
{
    // A hit makes the other slot the older one. Two slots let a caller go back and forth between
    // two blocks without decoding them again each time.
    for (int i = 0; i < 2; ++i)
        if (cache_[i].index == index) {
            older_ = 1 - i;
            return cache_[i];
        }
    // A miss reuses the slot that was not used last, so a reference returned earlier is good only
    // until its slot is filled again.
    Block& b = cache_[older_];
    older_ = 1 - older_;
    const int written = static_cast<int>(offsets_.size()) - 1;
    QByteArray bytes;
    if (index < written) {
        const qint64 size = offsets_[index + 1] - offsets_[index];
        if (!file_->seek(offsets_[index]) || (bytes = file_->read(size)).size() != size)
            throw ReportError(QStringLiteral("Nu pot citi fisierul temporar al raportului: %1")
                                  .arg(file_->errorString())
                                  .toStdString());
    } else {
        bytes = open_;
    }
    // The last block may be partly filled: with 600 rows, block 2 holds 600 - 512 = 88.
    const int rows = qMin(kRowsPerBlock, rows_ - index * kRowsPerBlock);
    // The slot counts as empty until all its values are decoded. If the reader throws halfway, no
    // later call takes the half-filled block for a good one.
    b.index = -1;
    b.values.resize(rows * fields_.size());
    Reader reader(bytes);
    for (QVariant& v : b.values)
        v = reader.next();
    b.index = index;
    return b;
}

// With three fields, row 300 is row 44 of block 1, and its values start at 44 * 3 = 132. A row or
// field out of range gives an invalid QVariant, not an error.
QVariant RowBuffer::value(int row, int field) const
{
    if (row < 0 || row >= rows_ || field < 0 || field >= fields_.size())
        return {};
    const Block& b = block(row / kRowsPerBlock);
    return b.values[(row % kRowsPerBlock) * fields_.size() + field];
}

} // namespace platform::report
