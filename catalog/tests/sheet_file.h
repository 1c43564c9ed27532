#pragma once
// A worksheet file written for an import test: rows of text cells, a null
// pointer leaving the cell empty.

#include <QString>
#include <gtest/gtest.h>
#include <vector>
#include <xlsxwriter.h>

namespace catalog::test {

inline QString scrieFoaie(const QString& cale, const std::vector<std::vector<const char*>>& randuri)
{
    lxw_workbook* wb = workbook_new(cale.toUtf8().constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    for (size_t i = 0; i < randuri.size(); ++i)
        for (size_t c = 0; c < randuri[i].size(); ++c)
            if (randuri[i][c])
                worksheet_write_string(ws, static_cast<lxw_row_t>(i), static_cast<lxw_col_t>(c), randuri[i][c], nullptr);
    EXPECT_EQ(workbook_close(wb), LXW_NO_ERROR);
    return cale;
}

} // namespace catalog::test
