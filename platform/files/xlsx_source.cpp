// .xlsx: a ZIP archive of XML parts (libzip), each parsed as it is decompressed,
// so a sheet of a million rows never sits in memory as XML text.
#include "platform/files/cell_text.h"
#include "platform/files/system_errors.h"
#include "platform/files/workbook_sources.h"
#include "platform/files/zip_library.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <cerrno>
#include <optional>

namespace platform::files {
namespace {

constexpr qint64 kChunk = 1 << 16;

// One XML part of the archive, fed to the XML reader chunk by chunk.
class PartReader {
public:
    PartReader(zip_t* zip, const QString& name, const QString& path) : path_(path), name_(name)
    {
        file_ = zipLibrary().zip_fopen(zip, name.toUtf8().constData(), ZIP_FL_NOCASE);
        if (!file_) {
            const int code = zipLibrary().zip_error_code_zip(zipLibrary().zip_get_error(zip));
            if (code == ZIP_ER_NOPASSWD || code == ZIP_ER_ENCRNOTSUPP || code == ZIP_ER_WRONGPASSWD)
                throw SpreadsheetError(protectedFileMessage(path));
            if (code != ZIP_ER_NOENT)
                throw SpreadsheetError(damagedFileMessage(path, name));
        }
    }
    ~PartReader()
    {
        if (file_)
            zipLibrary().zip_fclose(file_);
    }
    PartReader(const PartReader&) = delete;
    PartReader& operator=(const PartReader&) = delete;

    bool exists() const { return file_ != nullptr; }

    // The next token; false at the end of the part.
    bool next()
    {
        for (;;) {
            const QXmlStreamReader::TokenType t = xml.readNext();
            if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
                if (!feed())
                    throw SpreadsheetError(damagedFileMessage(path_, name_));
                continue;
            }
            if (xml.hasError())
                throw SpreadsheetError(damagedFileMessage(path_, name_ + QStringLiteral(": ") + xml.errorString()));
            if (t == QXmlStreamReader::EndDocument)
                return false;
            return true;
        }
    }

    bool isStart(QLatin1String name) const { return xml.isStartElement() && xml.name() == name; }
    bool isEnd(QLatin1String name) const { return xml.isEndElement() && xml.name() == name; }
    QString attribute(QLatin1String name) const { return xml.attributes().value(name).toString(); }

    QXmlStreamReader xml;

private:
    bool feed()
    {
        if (!file_ || finished_)
            return false;
        QByteArray chunk(kChunk, Qt::Uninitialized);
        const zip_int64_t n = zipLibrary().zip_fread(file_, chunk.data(), static_cast<zip_uint64_t>(chunk.size()));
        if (n < 0)
            throw SpreadsheetError(damagedFileMessage(path_, name_));
        if (n == 0) {
            finished_ = true;
            return false;
        }
        chunk.truncate(n);
        xml.addData(chunk);
        return true;
    }

    QString path_, name_;
    zip_file_t* file_ = nullptr;
    bool finished_ = false;
};

// Strings keep characters the XML cannot hold as "_xHHHH_".
QString decodeEscapes(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'_' && i + 6 < text.size() && text.at(i + 1) == u'x' && text.at(i + 6) == u'_') {
            bool ok = false;
            const uint code = QStringView(text).mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(static_cast<char16_t>(code));
                i += 6;
                continue;
            }
        }
        out += text.at(i);
    }
    return out;
}

// A part name relative to the part that names it, as stored in the archive.
QString resolvePart(const QString& fromFolder, const QString& target)
{
    const QString joined = target.startsWith(u'/') ? target : fromFolder + u'/' + target;
    QString clean = QDir::cleanPath(joined);
    while (clean.startsWith(u'/'))
        clean.remove(0, 1);
    return clean;
}

QString folderOf(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash);
}

struct Relationship {
    QString type, target;
};

QHash<QString, Relationship> readRelationships(zip_t* zip, const QString& relsPart, const QString& from,
                                              const QString& path)
{
    QHash<QString, Relationship> rels;
    PartReader r(zip, relsPart, path);
    if (!r.exists())
        return rels;
    while (r.next())
        if (r.isStart(QLatin1String("Relationship")) && r.attribute(QLatin1String("TargetMode")) != u"External")
            rels.insert(r.attribute(QLatin1String("Id")),
                        {r.attribute(QLatin1String("Type")), resolvePart(from, r.attribute(QLatin1String("Target")))});
    return rels;
}

// A cell column from its reference ("AB12" -> 27); -1 when it is not one.
qint64 columnOfReference(QStringView ref)
{
    qint64 column = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref.at(i).isLetter(); ++i) {
        column = column * 26 + (ref.at(i).toUpper().unicode() - u'A' + 1);
        if (column > kSheetColumns)
            return -1;
    }
    return i == 0 ? -1 : column - 1;
}

class XlsxSource : public WorkbookSource {
public:
    explicit XlsxSource(const QString& path) : path_(path)
    {
        int error = 0;
        errno = 0;
        zip_ = zipLibrary().zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
        if (!zip_) {
            if (error == ZIP_ER_OPEN || error == ZIP_ER_READ)
                throw SpreadsheetError(QStringLiteral("Fisierul \"%1\" nu poate fi citit: %2.")
                                           .arg(QDir::toNativeSeparators(path), systemErrorText(errno ? errno : EIO)));
            zip_error_t e;
            zipLibrary().zip_error_init_with_code(&e, error);
            const QString detail = QString::fromUtf8(zipLibrary().zip_error_strerror(&e));
            zipLibrary().zip_error_fini(&e);
            throw SpreadsheetError(damagedFileMessage(path, detail));
        }
        try {
            readWorkbook();
            readStyles();
            readSharedStrings();
        } catch (...) {
            zipLibrary().zip_discard(zip_);
            throw;
        }
    }
    ~XlsxSource() override { zipLibrary().zip_discard(zip_); }

    QStringList worksheetNames() const override
    {
        QStringList names;
        for (const auto& s : sheets_)
            names << s.first;
        return names;
    }

    SheetCells readWorksheet(int index) override;

private:
    void readWorkbook();
    // The part the workbook relates to by this type ("/styles"…); empty when none.
    QString relatedPart(QLatin1String type) const;
    void readStyles();
    void readSharedStrings();
    QString cellText(const QString& type, int style, const QString& value) const;
    // A number shown as a number: no type or "n", a numeric value, a style that is not a date.
    bool isNumberCell(const QString& type, int style, const QString& value) const;

    QString path_;
    zip_t* zip_ = nullptr;
    QString workbookPart_;
    QHash<QString, Relationship> workbookRels_;
    std::vector<std::pair<QString, QString>> sheets_;   // name, part
    DateSystem dates_ = DateSystem::From1900;
    std::vector<std::optional<DatePart>> styleDates_;   // by cell style index
    std::vector<QString> sharedStrings_;
};

void XlsxSource::readWorkbook()
{
    // the package names its main part; older writers may leave the relationship out
    const auto packageRels = readRelationships(zip_, QStringLiteral("_rels/.rels"), QString(), path_);
    for (const Relationship& r : packageRels)
        if (r.type.endsWith(QLatin1String("/officeDocument")))
            workbookPart_ = r.target;
    if (workbookPart_.isEmpty())
        workbookPart_ = QStringLiteral("xl/workbook.xml");

    PartReader r(zip_, workbookPart_, path_);
    if (!r.exists())
        throw SpreadsheetError(notAWorkbookMessage(path_));
    const QString folder = folderOf(workbookPart_);
    workbookRels_ = readRelationships(
        zip_, resolvePart(folder, QStringLiteral("_rels/") + workbookPart_.mid(folder.size() + 1) + ".rels"), folder,
        path_);
    while (r.next()) {
        if (r.isStart(QLatin1String("workbookPr"))) {
            const QString v = r.attribute(QLatin1String("date1904")).toLower();
            if (v == u"1" || v == u"true")
                dates_ = DateSystem::From1904;
        } else if (r.isStart(QLatin1String("sheet"))) {
            QString id;
            for (const QXmlStreamAttribute& a : r.xml.attributes())
                if (a.name() == u"id" && a.namespaceUri().contains(QLatin1String("relationships")))
                    id = a.value().toString();
            const Relationship rel = workbookRels_.value(id);
            // chart sheets and dialog sheets hold no cells
            if (rel.type.endsWith(QLatin1String("/worksheet")))
                sheets_.emplace_back(r.attribute(QLatin1String("name")), rel.target);
        }
    }
}

QString XlsxSource::relatedPart(QLatin1String type) const
{
    for (const Relationship& rel : workbookRels_)
        if (rel.type.endsWith(type))
            return rel.target;
    return {};
}

void XlsxSource::readStyles()
{
    const QString part = relatedPart(QLatin1String("/styles"));
    if (part.isEmpty())
        return;
    PartReader r(zip_, part, path_);
    if (!r.exists())
        return;
    QHash<int, QString> formats;
    bool inCellXfs = false;
    while (r.next()) {
        if (r.isStart(QLatin1String("numFmt"))) {
            formats.insert(r.attribute(QLatin1String("numFmtId")).toInt(), r.attribute(QLatin1String("formatCode")));
        } else if (r.isStart(QLatin1String("cellXfs"))) {
            inCellXfs = true;
        } else if (r.isEnd(QLatin1String("cellXfs"))) {
            inCellXfs = false;
        } else if (inCellXfs && r.isStart(QLatin1String("xf"))) {
            const int id = r.attribute(QLatin1String("numFmtId")).toInt();
            DatePart datePart = DatePart::Date;
            const bool isDate = formats.contains(id) ? isDateFormat(formats.value(id), &datePart)
                                                     : isBuiltInDateFormat(id, &datePart);
            styleDates_.push_back(isDate ? std::optional<DatePart>(datePart) : std::nullopt);
        }
    }
}

void XlsxSource::readSharedStrings()
{
    const QString part = relatedPart(QLatin1String("/sharedStrings"));
    if (part.isEmpty())
        return;
    PartReader r(zip_, part, path_);
    if (!r.exists())
        return;
    QString current;
    bool inText = false, inPhonetic = false;
    while (r.next()) {
        if (r.isStart(QLatin1String("si"))) {
            current.clear();
        } else if (r.isEnd(QLatin1String("si"))) {
            sharedStrings_.push_back(decodeEscapes(current));
        } else if (r.isStart(QLatin1String("rPh"))) {
            inPhonetic = true;   // reading aids of East Asian text, not part of the value
        } else if (r.isEnd(QLatin1String("rPh"))) {
            inPhonetic = false;
        } else if (r.isStart(QLatin1String("t"))) {
            inText = !inPhonetic;
        } else if (r.isEnd(QLatin1String("t"))) {
            inText = false;
        } else if (inText && r.xml.isCharacters()) {
            current += r.xml.text();
        }
    }
}

QString XlsxSource::cellText(const QString& type, int style, const QString& value) const
{
    if (type == u"s") {
        bool ok = false;
        const qint64 i = value.toLongLong(&ok);
        if (!ok || i < 0 || i >= static_cast<qint64>(sharedStrings_.size()))
            throw SpreadsheetError(damagedFileMessage(path_, QStringLiteral("text lipsa")));
        return sharedStrings_[static_cast<size_t>(i)];
    }
    if (type == u"str" || type == u"inlineStr" || type == u"e")
        return decodeEscapes(value);
    if (type == u"b")
        return value.trimmed() == u"1" || value.trimmed().toLower() == u"true" ? QStringLiteral("1")
                                                                              : QStringLiteral("0");
    if (type == u"d") {
        // an ISO 8601 date-time written as text
        const QString v = value.trimmed();
        if (v.size() >= 19 && v.mid(11, 8) != u"00:00:00")
            return v.left(10) + u' ' + v.mid(11, 8);
        return v.left(10);
    }
    if (value.trimmed().isEmpty())
        return {};
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    if (!ok)
        return value;
    if (style >= 0 && style < static_cast<int>(styleDates_.size()) && styleDates_[static_cast<size_t>(style)])
        return neutralDate(number, dates_, *styleDates_[static_cast<size_t>(style)]);
    return neutralNumber(number);
}

bool XlsxSource::isNumberCell(const QString& type, int style, const QString& value) const
{
    if (!type.isEmpty() && type != u"n")
        return false;
    bool ok = false;
    value.trimmed().toDouble(&ok);
    return ok && !(style >= 0 && style < static_cast<int>(styleDates_.size()) && styleDates_[static_cast<size_t>(style)]);
}

SheetCells XlsxSource::readWorksheet(int index)
{
    SheetCells rows;
    PartReader r(zip_, sheets_.at(static_cast<size_t>(index)).second, path_);
    if (!r.exists())
        throw SpreadsheetError(damagedFileMessage(path_, sheets_.at(static_cast<size_t>(index)).second));
    const QString beyond = QStringLiteral("foaia depaseste 1.048.576 randuri sau 16.384 coloane");

    qint64 row = -1, column = -1;
    QString type, value;
    int style = 0;
    bool inCell = false, inValue = false, inPhonetic = false;
    while (r.next()) {
        if (r.isStart(QLatin1String("row"))) {
            const QString n = r.attribute(QLatin1String("r"));
            row = n.isEmpty() ? row + 1 : n.toLongLong() - 1;
            if (row < 0 || row >= kSheetRows)
                throw SpreadsheetError(damagedFileMessage(path_, beyond));
            column = -1;
        } else if (r.isStart(QLatin1String("c"))) {
            const QString ref = r.attribute(QLatin1String("r"));
            column = ref.isEmpty() ? column + 1 : columnOfReference(ref);
            if (column < 0)
                throw SpreadsheetError(damagedFileMessage(path_, beyond));
            type = r.attribute(QLatin1String("t"));
            style = r.attribute(QLatin1String("s")).toInt();
            value.clear();
            inCell = true;
        } else if (r.isEnd(QLatin1String("c"))) {
            if (!storeCell(rows, row, column, cellText(type, style, value), isNumberCell(type, style, value)))
                throw SpreadsheetError(damagedFileMessage(path_, beyond));
            inCell = false;
        } else if (inCell && r.isStart(QLatin1String("rPh"))) {
            inPhonetic = true;
        } else if (inCell && r.isEnd(QLatin1String("rPh"))) {
            inPhonetic = false;
        } else if (inCell && (r.isStart(QLatin1String("v")) || r.isStart(QLatin1String("t")))) {
            inValue = !inPhonetic;
        } else if (inCell && (r.isEnd(QLatin1String("v")) || r.isEnd(QLatin1String("t")))) {
            inValue = false;
        } else if (inValue && r.xml.isCharacters()) {
            value += r.xml.text();
        }
    }
    return rows;
}

} // namespace

std::unique_ptr<WorkbookSource> openXlsx(const QString& path)
{
    return std::make_unique<XlsxSource>(path);
}

} // namespace platform::files
