#pragma once
// Data pipelines: the rows a report reads, bound by the caller under the
// pipeline's name. The report never owns them.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace platform::report {

class Pipeline {
public:
    virtual ~Pipeline() = default;
    virtual int rowCount() const = 0;
    virtual QStringList fieldNames() const = 0;
    // Case-insensitive; -1 when the pipeline has no such field.
    virtual int fieldIndex(const QString& name) const;
    virtual QVariant value(int row, int field) const = 0;
};

// Rows kept in memory: what a printing window copies out of its query.
class TablePipeline : public Pipeline {
public:
    explicit TablePipeline(QStringList fields = {});
    void setFields(const QStringList& fields);
    void addRow(QVector<QVariant> row);
    void clear();

    int rowCount() const override { return static_cast<int>(rows_.size()); }
    QStringList fieldNames() const override { return fields_; }
    QVariant value(int row, int field) const override;

private:
    QStringList fields_;
    QVector<QVector<QVariant>> rows_;
};

// The current row of a pipeline, as hooks see it.
class Record {
public:
    Record() = default;
    Record(const Pipeline* pipeline, int row) : pipeline_(pipeline), row_(row) {}
    bool isValid() const { return pipeline_ && row_ >= 0 && row_ < pipeline_->rowCount(); }
    int row() const { return row_; }
    QVariant value(const QString& field) const;

private:
    const Pipeline* pipeline_ = nullptr;
    int row_ = -1;
};

} // namespace platform::report
