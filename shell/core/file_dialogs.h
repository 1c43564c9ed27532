#pragma once
// The file and folder choices windows ask the user for, behind one interface:
// the real dialogs in the program, a scripted answerer in tests.

#include <QString>

namespace shell {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // A file to open; empty when the user cancels.
    virtual QString openFile(const QString& caption, const QString& folder, const QString& filter) = 0;
    // An existing folder; empty when the user cancels.
    virtual QString existingFolder(const QString& caption, const QString& folder) = 0;
};

} // namespace shell
