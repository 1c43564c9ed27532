#pragma once
// Fixture workbooks for the imports, written by the program's own sheet writer:
// the captions make the first row, each cell keeps its type (a number, a date,
// text; an invalid QVariant leaves the cell empty).

#include "platform/files/sheet_export.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

namespace catalog::test {

class ImportWorkbook : public platform::files::SheetSource {
public:
    ImportWorkbook(QStringList captions, QVector<QVector<QVariant>> rows, int dateColumn = -1)
        : captions_(std::move(captions)), rows_(std::move(rows)), dateColumn_(dateColumn)
    {
    }
    QVector<platform::files::SheetColumn> columns() const override
    {
        QVector<platform::files::SheetColumn> c;
        for (int i = 0; i < captions_.size(); ++i)
            c.push_back({captions_.at(i),
                         i == dateColumn_ ? platform::files::CellKind::Date : platform::files::CellKind::Text});
        return c;
    }
    qint64 rowCount() const override { return rows_.size(); }
    void row(qint64 index, platform::files::SheetRow& out) const override
    {
        out.cells = rows_.at(static_cast<int>(index));
        out.cells.resize(captions_.size());
    }

    // Written to `path`; the test fails when it cannot be.
    QString write(const QString& path) const
    {
        const platform::files::ExportResult r = platform::files::exportSheet(path, *this);
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        return path;
    }

private:
    QStringList captions_;
    QVector<QVector<QVariant>> rows_;
    int dateColumn_;
};

} // namespace catalog::test
