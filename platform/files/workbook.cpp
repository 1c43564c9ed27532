#include "platform/files/workbook.h"
#include "platform/files/system_errors.h"
#include "platform/files/workbook_sources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace platform::files {

SpreadsheetError::SpreadsheetError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}

QString columnLetters(int column)
{
    QString letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

const QStringList& Worksheet::row(int index)
{
    if (index < 0)
        throw SpreadsheetError(QStringLiteral("Foaia \"%1\" nu are randul %2.").arg(name_).arg(index + 1));
    if (index >= rowCount())
        rows_.resize(static_cast<size_t>(index) + 1);
    return rows_[static_cast<size_t>(index)];
}

QString Worksheet::cell(int rowIndex, int column)
{
    const QStringList& cells = row(rowIndex);
    if (column < 0 || column >= cells.size())
        throw SpreadsheetError(QStringLiteral("Randul %1 din foaia \"%2\" nu are celula din coloana %3.")
                                   .arg(rowIndex + 1)
                                   .arg(name_, column < 0 ? QStringLiteral("?") : columnLetters(column)));
    return cells.at(column);
}

bool Worksheet::isNumber(int row, int column) const
{
    return numbers_.contains(qint64(row) * kSheetColumns + column);
}

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QString damagedFileMessage(const QString& path, const QString& detail)
{
    return QStringLiteral("Fisierul \"%1\" este deteriorat si nu poate fi citit (%2).").arg(shown(path), detail);
}

QString protectedFileMessage(const QString& path)
{
    return QStringLiteral("Fisierul \"%1\" este protejat cu parola. Salvati-l fara parola si incercati din nou.")
        .arg(shown(path));
}

QString notAWorkbookMessage(const QString& path)
{
    return QStringLiteral("Fisierul \"%1\" nu este un registru Excel (.xlsx sau .xls).").arg(shown(path));
}

bool storeCell(SheetCells& sheet, qint64 row, qint64 column, const QString& text, bool number)
{
    if (row < 0 || row >= kSheetRows || column < 0 || column >= kSheetColumns)
        return false;
    if (text.isEmpty())
        return true;
    if (number)
        sheet.numbers.insert(row * kSheetColumns + column);
    std::vector<QStringList>& rows = sheet.rows;
    if (static_cast<size_t>(row) >= rows.size())
        rows.resize(static_cast<size_t>(row) + 1);
    QStringList& cells = rows[static_cast<size_t>(row)];
    if (column >= cells.size())
        cells.resize(column + 1);
    cells[column] = text;
    return true;
}

Workbook::Workbook(const QString& path) : path_(path)
{
    const QFileInfo info(path);
    if (path.trimmed().isEmpty() || !info.exists())
        throw SpreadsheetError(QStringLiteral("Fisierul \"%1\" nu exista.").arg(shown(path)));
    if (info.isDir())
        throw SpreadsheetError(QStringLiteral("\"%1\" este un folder, nu un fisier.").arg(shown(path)));
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        throw SpreadsheetError(QStringLiteral("Fisierul \"%1\" nu poate fi deschis: %2.")
                                   .arg(shown(path), systemErrorText(errno ? errno : EACCES)));
    const QByteArray head = file.read(8);
    file.close();
    if (head.isEmpty())
        throw SpreadsheetError(QStringLiteral("Fisierul \"%1\" este gol.").arg(shown(path)));
    if (head.startsWith("PK"))
        source_ = openXlsx(path);
    else if (head == QByteArray::fromHex("D0CF11E0A1B11AE1"))
        source_ = openXls(path);
    else
        throw SpreadsheetError(notAWorkbookMessage(path));

    for (const QString& name : source_->worksheetNames()) {
        Worksheet sheet;
        sheet.name_ = name;
        sheets_.push_back(std::move(sheet));
    }
    if (sheets_.empty())
        throw SpreadsheetError(QStringLiteral("Registrul \"%1\" nu contine nicio foaie de calcul.").arg(shown(path)));
}

Workbook::~Workbook() = default;
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;

Worksheet& Workbook::sheet(int index)
{
    if (index < 0 || index >= sheetCount())
        throw SpreadsheetError(
            QStringLiteral("Registrul \"%1\" nu are foaia %2.").arg(shown(path_)).arg(index + 1));
    Worksheet& s = sheets_[static_cast<size_t>(index)];
    if (!s.loaded_) {
        SheetCells cells = source_->readWorksheet(index);
        s.rows_ = std::move(cells.rows);
        s.numbers_ = std::move(cells.numbers);
        s.loaded_ = true;
    }
    return s;
}

} // namespace platform::files
