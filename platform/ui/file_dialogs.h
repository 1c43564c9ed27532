#pragma once
// The file dialogs of the grid commands. The windows name spreadsheet files
// "Fisiere Excel (*.xls)"; the caption stays, the files written are .xlsx and that
// extension is offered first; the reader opens both kinds by their content.
// Tests replace the members with answers of their own.

#include <QString>
#include <functional>

class QWidget;

namespace platform::ui {

struct FileDialogs {
    // The file to write; empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& title, const QString& defaultName)> saveSpreadsheet;
    // The workbook to read; empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& title)> openSpreadsheet;
};

FileDialogs& fileDialogs();

// The filter shown in both dialogs.
QString spreadsheetFilter();

} // namespace platform::ui
