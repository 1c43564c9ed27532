#pragma once
// Whether a window holds edits not saved yet: the state of its editors when it
// was filled (or last saved) against their state now. The window's close handler
// asks before it closes with edits.

#include <QString>
#include <functional>

class QWidget;

namespace platform::ui {

// What the user has typed, chosen or ticked in the editors under `root`, as one
// text; read-only editors do not count. Two states that differ mean an edit.
QString editorsState(const QWidget* root);

class UnsavedEdits {
public:
    // `more`: what the window holds besides its editors (the rows of a grid it edits).
    explicit UnsavedEdits(const QWidget* window, std::function<QString()> more = {});

    // The state now is the saved one: after filling the window and after a save.
    void markSaved();
    bool changed() const;

private:
    QString state() const;

    const QWidget* window_;
    std::function<QString()> more_;
    QString saved_;
};

} // namespace platform::ui
