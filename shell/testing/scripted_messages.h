/*
 * Lets a test run code that shows messages without a window: calls land in `log`, and answers
 * queued beforehand are used up first in, first out.
 */
#pragma once
// Test stand-in for Teroare/Tconf: records every message and answers the
// questions from a script (default "no").

#include "shell/core/messages.h"

#include <QString>
#include <deque>
#include <vector>

namespace shell {

class ScriptedMessages : public Mesaje {
public:
    struct Entry {
        bool question;
        QString titlu;
        QString text;
        int icoana;
    };

    void eroare(const QString& titlu, const QString& text) override { log.push_back({false, titlu, text, 0}); }
    bool confirma(const QString& titlu, const QString& text, int icoana) override
    {
        // Logged before an answer is looked up, so a question with no scripted answer is recorded
        // too.
        log.push_back({true, titlu, text, icoana});
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }

    void answer(bool a) { answers.push_back(a); }
    bool empty() const { return log.empty(); }
    // Needs a non-empty log; lastText() copes with an empty one.
    const Entry& last() const { return log.back(); }
    QString lastText() const { return log.empty() ? QString() : log.back().text; }

    std::vector<Entry> log;
    std::deque<bool> answers;
};

} // namespace shell
