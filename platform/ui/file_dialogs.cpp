/*
 * Keeps the save and open dialogs behind one shared pair of function objects, set up on first use
 * with Qt's own dialogs, and reduces each outcome to a path or an empty string.
 */
#include "platform/ui/file_dialogs.h"

#include <QFileDialog>

namespace platform::ui {

QString spreadsheetFilter()
{
    return QStringLiteral("Fisiere Excel (*.xlsx *.xls)");
}

FileDialogs& fileDialogs()
{
    static FileDialogs dialogs{
        [](QWidget* parent, const QString& title, const QString& defaultName) {
            QFileDialog d(parent, title, defaultName, spreadsheetFilter());
            d.setAcceptMode(QFileDialog::AcceptSave);
            // Qt adds this suffix to a typed name that has none.
            d.setDefaultSuffix(QStringLiteral("xlsx"));
            if (!defaultName.isEmpty())
                d.selectFile(defaultName + QStringLiteral(".xlsx"));
            return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
        },
        [](QWidget* parent, const QString& title) {
            return QFileDialog::getOpenFileName(parent, title, QString(), spreadsheetFilter());
        },
    };
    return dialogs;
}

} // namespace platform::ui
