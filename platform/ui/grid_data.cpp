/*
 * Keeps a grid's cells in one Store per column, where one typed vector and a null flag per row
 * hold the values, and turns them back into typed values, display texts and comparison results.
 * The column's kind picks the vector, so reads and writes have to agree on that choice. store_
 * runs parallel to columns_, and the vectors in use are rows_ long. Every change raises revision_;
 * the rank and folded-text caches compare it with the revision they were built at and rebuild when
 * next asked for. setColumns goes before the rows because it empties the store, and a cell can be
 * written only once appendRow has made its row.
 */
#include "platform/ui/grid_data.h"
#include "platform/report/display_format.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QHash>
#include <QTime>
#include <algorithm>
#include <numeric>

namespace platform::ui {

// Without a format the number gets the fewest digits that still identify the double, never an
// exponent: 2.50 gives "2,5" and 1000000 gives "1000000".
QString formatGridNumber(double value, const QString& format)
{
    if (!format.isEmpty())
        return platform::report::formatNumber(value, format);
    QString s = QString::number(value, 'f', QLocale::FloatingPointShortest);
    s.replace(u'.', u',');
    return s == u"-0" ? QStringLiteral("0") : s;
}

// Only the vector of the column's kind grows; the others stay empty, which removeRow relies on.
// The default branch takes every kind held as qint64: Integer, Boolean, Date, DateTime and Time.
void GridData::resizeStore(Store& s, ValueKind kind, size_t rows)
{
    switch (kind) {
    case ValueKind::Number:
        s.numbers.resize(rows);
        break;
    case ValueKind::Text:
        s.texts.resize(rows);
        break;
    case ValueKind::Picture:
        s.bytes.resize(rows);
        break;
    default:
        s.integers.resize(rows);
    }
    // Added rows get flag 1 and so start out empty; the flags of existing rows are left as they
    // are.
    s.null.resize(rows, 1);
}

void GridData::setColumns(QVector<GridColumn> columns)
{
    columns_ = std::move(columns);
    store_.assign(static_cast<size_t>(columns_.size()), Store{});
    rows_ = 0;
    ++revision_;
}

int GridData::columnIndex(const QString& field) const
{
    for (int c = 0; c < columns_.size(); ++c)
        if (columns_[c].field.compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// Unlike setColumns this keeps the rows: the new store is brought to rows_ empty cells, so the
// column can be indexed at once. It goes last, so the indexes of existing columns do not move.
int GridData::addHiddenColumn(const QString& field, ValueKind kind)
{
    GridColumn c(field, field, kind);
    c.visible = false;
    c.offered = false;
    columns_.push_back(c);
    store_.emplace_back();
    resizeStore(store_.back(), kind, static_cast<size_t>(rows_));
    ++revision_;
    return static_cast<int>(columns_.size()) - 1;
}

void GridData::clearRows()
{
    for (int c = 0; c < columns_.size(); ++c) {
        Store& s = store_[static_cast<size_t>(c)];
        s = Store{};
    }
    rows_ = 0;
    ++revision_;
}

// Sets capacity aside without adding rows, so rows_ and revision_ do not change. The switch has to
// choose the same vectors as resizeStore.
void GridData::reserve(int rows)
{
    for (int c = 0; c < columns_.size(); ++c) {
        Store& s = store_[static_cast<size_t>(c)];
        s.null.reserve(static_cast<size_t>(rows));
        switch (columns_[c].kind) {
        case ValueKind::Number:
            s.numbers.reserve(static_cast<size_t>(rows));
            break;
        case ValueKind::Text:
            s.texts.reserve(static_cast<size_t>(rows));
            break;
        case ValueKind::Picture:
            s.bytes.reserve(static_cast<size_t>(rows));
            break;
        default:
            s.integers.reserve(static_cast<size_t>(rows));
        }
    }
}

int GridData::appendRow()
{
    const size_t n = static_cast<size_t>(rows_) + 1;
    for (int c = 0; c < columns_.size(); ++c)
        resizeStore(store_[static_cast<size_t>(c)], columns_[c].kind, n);
    ++revision_;
    // Returns the old count, which is the new row's index: with 3 rows the stores grow to 4
    // entries, 3 is returned and rows_ becomes 4.
    return rows_++;
}

// Later rows move down by one, so row numbers kept elsewhere, such as GridModel's arrangement, are
// out of date until rebuilt. The row must exist, because rows_ is lowered whatever was erased.
void GridData::removeRow(int row)
{
    for (int c = 0; c < columns_.size(); ++c) {
        Store& s = store_[static_cast<size_t>(c)];
        // The kind is not consulted: vectors the column does not use are empty, fail the size test
        // and are passed over.
        const auto erase = [row](auto& v) {
            if (static_cast<size_t>(row) < v.size())
                v.erase(v.begin() + row);
        };
        erase(s.numbers);
        erase(s.integers);
        erase(s.texts);
        erase(s.bytes);
        erase(s.null);
    }
    --rows_;
    ++revision_;
}

// The old value stays in its typed vector, so readers have to test the flag before they look at
// the value.
void GridData::setNull(int row, int column)
{
    store_[static_cast<size_t>(column)].null[static_cast<size_t>(row)] = 1;
    ++revision_;
}

void GridData::setValue(int row, int column, const QVariant& v)
{
    Store& s = store_[static_cast<size_t>(column)];
    const size_t r = static_cast<size_t>(row);
    // Raised before the early return, since emptying a cell is a change the caches must notice
    // too.
    ++revision_;
    if (v.isNull() || !v.isValid()) {
        s.null[r] = 1;
        return;
    }
    // Decides the null flag at the end. A failed conversion may still write something into the
    // vector, but the cell is then marked empty and that content is not read.
    bool ok = true;
    switch (columns_[column].kind) {
    case ValueKind::Text:
        s.texts[r] = v.toString();
        break;
    case ValueKind::Number:
        s.numbers[r] = v.toDouble(&ok);
        break;
    case ValueKind::Integer:
        // A double is rounded to the nearest whole number, so 2.6 is stored as 3; other types go
        // through toLongLong, which can report failure through ok.
        s.integers[r] = v.typeId() == QMetaType::Double ? qRound64(v.toDouble()) : v.toLongLong(&ok);
        break;
    case ValueKind::Boolean:
        // Text counts as ticked for T, 1, TRUE or DA, in either case and with blanks around it.
        // Other text stores an unticked cell, not an empty one.
        if (v.typeId() == QMetaType::QString) {
            const QString t = v.toString().trimmed().toUpper();
            s.integers[r] = t == u"T" || t == u"1" || t == u"TRUE" || t == u"DA";
        } else {
            s.integers[r] = v.toDouble() != 0;
        }
        break;
    case ValueKind::Date: {
        // Text has to be in ISO form: "2024-03-15" is stored, while "15.03.2024", the form
        // displayText produces, leaves the cell empty.
        const QDate d = v.typeId() == QMetaType::QString ? QDate::fromString(v.toString(), Qt::ISODate) : v.toDate();
        ok = d.isValid();
        s.integers[r] = d.toJulianDay();
        break;
    }
    case ValueKind::DateTime: {
        const QDateTime dt = v.toDateTime();
        ok = dt.isValid();
        s.integers[r] = dt.toMSecsSinceEpoch();
        break;
    }
    case ValueKind::Time: {
        const QTime t = v.toTime();
        ok = t.isValid();
        s.integers[r] = t.msecsSinceStartOfDay();
        break;
    }
    case ValueKind::Picture:
        s.bytes[r] = v.toByteArray();
        // A picture without bytes counts as an empty cell.
        ok = !s.bytes[r].isEmpty();
        break;
    }
    s.null[r] = ok ? 0 : 1;
}

QVariant GridData::value(int row, int column) const
{
    if (isNull(row, column))
        return {};
    const Store& s = store_[static_cast<size_t>(column)];
    const size_t r = static_cast<size_t>(row);
    switch (columns_[column].kind) {
    case ValueKind::Text:
        return s.texts[r];
    case ValueKind::Number:
        return s.numbers[r];
    case ValueKind::Integer:
        return s.integers[r];
    case ValueKind::Boolean:
        return s.integers[r] != 0;
    case ValueKind::Date:
        return QDate::fromJulianDay(s.integers[r]);
    case ValueKind::DateTime:
        return QDateTime::fromMSecsSinceEpoch(s.integers[r]);
    case ValueKind::Time:
        return QTime::fromMSecsSinceStartOfDay(static_cast<int>(s.integers[r]));
    case ValueKind::Picture:
        return s.bytes[r];
    }
    return {};
}

// Empty cells give 0 and ticks give 0 or 1, so sums can add them without a test. Text and Picture
// columns have neither numbers nor integers to index, so callers must keep to the other kinds.
double GridData::number(int row, int column) const
{
    if (isNull(row, column))
        return 0;
    const Store& s = store_[static_cast<size_t>(column)];
    const size_t r = static_cast<size_t>(row);
    return columns_[column].kind == ValueKind::Number ? s.numbers[r] : static_cast<double>(s.integers[r]);
}

// This is also the text the filter row matches, through foldedTexts, so a tick is found as "1" or
// "0" and a date by its dd.MM.yyyy form.
QString GridData::displayText(int row, int column) const
{
    if (isNull(row, column))
        return {};
    const Store& s = store_[static_cast<size_t>(column)];
    const size_t r = static_cast<size_t>(row);
    const GridColumn& col = columns_[column];
    switch (col.kind) {
    case ValueKind::Text:
        return s.texts[r];
    case ValueKind::Number:
        return formatGridNumber(s.numbers[r], col.format);
    case ValueKind::Integer:
        return col.format.isEmpty() ? QString::number(s.integers[r])
                                    : formatGridNumber(static_cast<double>(s.integers[r]), col.format);
    case ValueKind::Boolean:
        return s.integers[r] ? QStringLiteral("1") : QStringLiteral("0");
    case ValueKind::Date:
        return QDate::fromJulianDay(s.integers[r]).toString(QStringLiteral("dd.MM.yyyy"));
    case ValueKind::DateTime:
        return QDateTime::fromMSecsSinceEpoch(s.integers[r]).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    case ValueKind::Time:
        return QTime::fromMSecsSinceStartOfDay(static_cast<int>(s.integers[r])).toString(QStringLiteral("hh:mm:ss"));
    case ValueKind::Picture:
        return {};
    }
    return {};
}

// Keys are built once per distinct text, then ranks are handed to the rows. For the rows "b", "a",
// empty, "b" the ids are 0, 1, -1, 0; sorting puts "a" before "b", and the ranks come out as 1, 0,
// -1, 1.
const std::vector<int>& GridData::textRanks(int column) const
{
    const Store& s = store_[static_cast<size_t>(column)];
    if (s.ranksRevision == revision_)
        return s.ranks;
    // the distinct texts get their collation keys; the rows get the rank of theirs
    QHash<QString, int> distinct;
    std::vector<int> idOf(s.texts.size(), -1);
    std::vector<const QString*> texts;
    for (size_t r = 0; r < s.texts.size(); ++r) {
        if (s.null[r])
            continue;
        auto it = distinct.constFind(s.texts[r]);
        if (it == distinct.cend()) {
            it = distinct.insert(s.texts[r], static_cast<int>(texts.size()));
            // Points into s.texts, which is not resized while these pointers are in use.
            texts.push_back(&s.texts[r]);
        }
        idOf[r] = it.value();
    }
    std::vector<CollationKey> keys(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        keys[i] = collationKey(*texts[i]);
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return keys[static_cast<size_t>(a)] < keys[static_cast<size_t>(b)]; });
    std::vector<int> rankOf(texts.size());
    int rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        // The rank rises only when the key differs, so two spellings with equal keys share a rank,
        // compare as equal and fall into one group.
        if (i > 0 && keys[static_cast<size_t>(order[i])] != keys[static_cast<size_t>(order[i - 1])])
            ++rank;
        rankOf[static_cast<size_t>(order[i])] = rank;
    }
    s.ranks.resize(s.texts.size());
    for (size_t r = 0; r < s.texts.size(); ++r)
        s.ranks[r] = idOf[r] < 0 ? -1 : rankOf[static_cast<size_t>(idOf[r])];
    s.ranksRevision = revision_;
    return s.ranks;
}

int GridData::compare(int column, int rowA, int rowB) const
{
    const Store& s = store_[static_cast<size_t>(column)];
    const size_t a = static_cast<size_t>(rowA), b = static_cast<size_t>(rowB);
    // With a empty and b filled this gives 0 - 1 = -1, so a goes first; two empty cells give 0.
    if (s.null[a] || s.null[b])
        return static_cast<int>(s.null[b]) - static_cast<int>(s.null[a]);
    switch (columns_[column].kind) {
    case ValueKind::Text: {
        // The first comparison after a write builds the ranks and the rest of a sort reuses them,
        // so cells must not be written while a sort is running.
        const auto& ranks = textRanks(column);
        return ranks[a] < ranks[b] ? -1 : (ranks[b] < ranks[a] ? 1 : 0);
    }
    case ValueKind::Number:
        return s.numbers[a] < s.numbers[b] ? -1 : (s.numbers[b] < s.numbers[a] ? 1 : 0);
    case ValueKind::Picture:
        // Filled pictures all compare equal: sorting leaves them in their order and grouping puts
        // them together.
        return 0;
    default:
        return s.integers[a] < s.integers[b] ? -1 : (s.integers[b] < s.integers[a] ? 1 : 0);
    }
}

const std::vector<QString>& GridData::foldedTexts(int column) const
{
    const Store& s = store_[static_cast<size_t>(column)];
    // The revision is shared by the whole grid, so a write to one column makes the folded texts of
    // every column stale.
    if (s.foldedRevision != revision_) {
        s.folded.resize(static_cast<size_t>(rows_));
        for (int r = 0; r < rows_; ++r)
            s.folded[static_cast<size_t>(r)] = foldForMatch(displayText(r, column));
        s.foldedRevision = revision_;
    }
    return s.folded;
}

} // namespace platform::ui
