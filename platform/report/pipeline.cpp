/*
 * Finds report fields by name and keeps rows in memory. A Record resolves a field name to an index
 * and asks its pipeline for the value; with TablePipeline, an unknown name or row gives an invalid
 * QVariant instead of an error.
 */
#include "platform/report/pipeline.h"

namespace platform::report {

int Pipeline::fieldIndex(const QString& name) const
{
    const QStringList names = fieldNames();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TablePipeline::TablePipeline(QStringList fields) : fields_(std::move(fields)) {}

void TablePipeline::setFields(const QStringList& fields)
{
    fields_ = fields;
    // The old rows were sized for the previous fields.
    rows_.clear();
}

void TablePipeline::addRow(QVector<QVariant> row)
{
    // Pads a short row with invalid values and cuts a long one, so value() need only check the
    // field against fields_.
    row.resize(fields_.size());
    rows_.push_back(std::move(row));
}

void TablePipeline::clear()
{
    rows_.clear();
}

QVariant TablePipeline::value(int row, int field) const
{
    if (row < 0 || row >= rows_.size() || field < 0 || field >= fields_.size())
        return {};
    return rows_[row][field];
}

QVariant Record::value(const QString& field) const
{
    if (!isValid())
        return {};
    return pipeline_->value(row_, pipeline_->fieldIndex(field));
}

} // namespace platform::report
