#pragma once
// The real answerer of shell::FileDialogs: the system's file and folder dialogs.

#include "shell/core/file_dialogs.h"

namespace shell {

class DialogFiles : public FileDialogs {
public:
    QString openFile(const QString& caption, const QString& folder, const QString& filter) override;
    QString existingFolder(const QString& caption, const QString& folder) override;
};

} // namespace shell
