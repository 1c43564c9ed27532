#pragma once
// Rows read once from a forward-only source (a query) and kept compactly in a
// temporary file, read back by row number. Both passes of a report and every page
// the preview asks for read the same rows, whatever the source does meanwhile,
// and memory stays small however many rows there are.

#include "platform/report/pipeline.h"

#include <QByteArray>
#include <QVector>
#include <memory>
#include <vector>

class QTemporaryFile;

namespace platform::report {

class RowBuffer : public Pipeline {
public:
    explicit RowBuffer(QStringList fields = {});
    ~RowBuffer() override;
    RowBuffer(const RowBuffer&) = delete;
    RowBuffer& operator=(const RowBuffer&) = delete;

    // ReportError when the temporary file cannot be written.
    void addRow(const QVector<QVariant>& row);

    int rowCount() const override { return rows_; }
    QStringList fieldNames() const override { return fields_; }
    // ReportError when the temporary file cannot be read back.
    QVariant value(int row, int field) const override;

    static constexpr int kRowsPerBlock = 256;

private:
    struct Block {
        int index = -1;
        QVector<QVariant> values;   // row-major
    };
    void writeBlock();
    const Block& block(int index) const;

    QStringList fields_;
    int rows_ = 0;
    QByteArray open_;                  // the rows of the block being filled, encoded
    std::vector<qint64> offsets_;      // where each written block starts; one more for the end
    std::unique_ptr<QTemporaryFile> file_;
    mutable Block cache_[2];           // the two blocks read last
    mutable int older_ = 0;
};

} // namespace platform::report
