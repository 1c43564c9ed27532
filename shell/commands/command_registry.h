#pragma once
// Command registry: areas register their window classes by name; the ribbon,
// the quick-search menu and the quick codes run commands by handler or component
// after the rights check. A command whose window class (or special action) is not
// registered is unavailable: shown disabled, never as an empty window.
//
// Windows are plain QObjects here so that this stays widget-free: setters are
// invokable methods or properties of the window, controls are children found by
// object name.

#include "shell/commands/command_table.h"
#include "shell/core/working_context.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

namespace shell {

struct WindowClass {
    std::function<QObject*()> create;           // a new window, no owner
    std::function<void(QObject*)> show;         // default: show, raise, activateWindow
    std::function<void(QObject*)> showModal;    // default: exec
};

enum class CommandOutcome {
    Opened,       // a window was shown
    Ran,          // a special command ran
    Denied,       // the rights check said no
    Stopped,      // month closed or a check refused; nothing opened
    Nothing,      // the command does nothing (by design)
    Unavailable,  // its window or action is not registered yet
    Unknown,      // no such command
};

class CommandRegistry {
public:
    using RightsCheck = std::function<bool(int operatie)>;

    CommandRegistry(const CommandTables& tables, const WorkingContext& context, RightsCheck rights);
    ~CommandRegistry();
    CommandRegistry(const CommandRegistry&) = delete;
    CommandRegistry& operator=(const CommandRegistry&) = delete;

    // How a shown window gets the keyboard focus (set once by the program; widgets live above this layer).
    static void setWindowActivator(std::function<void(QObject*)> activate);

    void registerWindow(const QString& windowClass, WindowClass cls);
    void registerAction(const QString& name, std::function<void()> action);
    void registerGuard(const QString& name, std::function<bool()> guard);
    void setGeneratorSource(std::function<qint64(const QString& generator)> next);

    bool isWindowRegistered(const QString& windowClass) const { return windows_.contains(windowClass); }
    bool isAvailable(const Command& c) const;
    bool isHandlerAvailable(const QString& handler) const;
    bool isComponentAvailable(const QString& component) const;

    CommandOutcome runHandler(const QString& handler);
    CommandOutcome runComponent(const QString& component);
    CommandOutcome runQuickCode(int code);
    // The quick-code box's Enter: the text typed ("/81").
    CommandOutcome runQuickCodeText(const QString& text);
    CommandOutcome runQuickMenu(int id);

    // The class's shared reference: its current window, null while none exists.
    QObject* window(const QString& windowClass) const;
    // Start-up hands over the windows it creates itself (they are only shown by commands).
    void adoptWindow(const QString& windowClass, QObject* w) { references_[windowClass] = w; }

    // Creates one window of the class and checks that every step of every command
    // opening it finds its setter, property or control. Returns the problems.
    QStringList checkWindowClass(const QString& windowClass);

    // Working-context value named in a step text ("{NumeUtilizator}"); nullopt when unknown.
    static std::optional<QString> contextValue(const WorkingContext& context, const QString& name);

    const CommandTables& tables() const { return tables_; }

private:
    struct Override {
        std::optional<int> op;
        QList<CommandStep> omit;
        std::optional<OpenVariant> variant;
    };
    CommandOutcome run(const Command& c, const Override& o);
    bool applyStep(QObject* w, const CommandStep& s, QStringList* problems);
    QString expand(const QString& text) const;

    const CommandTables& tables_;
    const WorkingContext& context_;
    RightsCheck rights_;
    QHash<QString, WindowClass> windows_;
    QHash<QString, QPointer<QObject>> references_;
    QHash<QString, std::function<void()>> actions_;
    QHash<QString, std::function<bool()>> guards_;
    std::function<qint64(const QString&)> generator_;
};

} // namespace shell
