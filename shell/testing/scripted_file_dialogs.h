#pragma once
// Test stand-in for the file dialogs: records every request and answers from a
// script (default: cancelled).

#include "shell/core/file_dialogs.h"

#include <QStringList>
#include <deque>

namespace shell {

class ScriptedFileDialogs : public FileDialogs {
public:
    QString openFile(const QString& caption, const QString&, const QString&) override { return next(caption); }
    QString existingFolder(const QString& caption, const QString&) override { return next(caption); }

    void answer(const QString& path) { answers.push_back(path); }

    QStringList captions;   // of every request, in order
    std::deque<QString> answers;

private:
    QString next(const QString& caption)
    {
        captions << caption;
        if (answers.empty())
            return {};
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
};

} // namespace shell
