/*
 * Answers file and folder questions with Qt's modal choosers, parented to the window active at the
 * call; a cancelled chooser gives an empty string.
 */
#include "shell/ui/dialog_files.h"

#include <QApplication>
#include <QFileDialog>

namespace shell {

QString DialogFiles::openFile(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, folder, filter);
}

QString DialogFiles::existingFolder(const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, folder);
}

} // namespace shell
