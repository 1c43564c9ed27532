#pragma once
// Command registry: areas register their window classes, one line each
// (`registry.add<TForm38>()`); the ribbon, the quick-search menu and the quick
// codes run commands by handler or component after the rights check. How a
// command opens its window (kept, modal, new each time, freed on close) comes
// from the command tables. A command whose window class (or special action) is
// not registered is unavailable: shown disabled, never as an empty window.
//
// Windows are plain QObjects here so that this stays widget-free: setters are
// invokable methods or properties of the window, controls are children found by
// object name. Only add<W>(), compiled in the areas' window code, touches widgets.

#include "shell/commands/command_table.h"
#include "shell/core/working_context.h"
#include "shell/commands/services.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

namespace shell {

struct WindowClass {
    std::function<QObject*()> create = {};            // a new window, no owner
    std::function<void(QObject*)> show = {};          // default: show, raise
    std::function<void(QObject*)> showModal = {};     // default: exec
    std::function<void(QObject*)> freeOnClose = {};   // default: nothing (plain objects)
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
    // Commands check rights and read the context through `services`, and windows are
    // built on them; the registry attaches itself to `services` for its lifetime.
    CommandRegistry(const CommandTables& tables, Services& services);
    // The same over tables read by `readTables` on their first use: the program reads
    // them when the main window is built, not before the login window shows.
    CommandRegistry(std::function<CommandTables()> readTables, Services& services);
    ~CommandRegistry();
    CommandRegistry(const CommandRegistry&) = delete;
    CommandRegistry& operator=(const CommandRegistry&) = delete;

    // Registers window class W, built as W(Services&); its key is its class name
    // without the namespace ("admin::TForm38" -> "TForm38").
    template <typename W>
    void add();
    // The key of a window class: its class name without the namespace.
    static QString windowKey(const QMetaObject& meta);
    // A class under `windowClass` with its own functions (add<W>() fills them from W;
    // tests register stand-ins with it).
    void registerWindow(const QString& windowClass, WindowClass cls);
    void registerAction(const QString& name, std::function<void()> action);
    void registerGuard(const QString& name, std::function<bool()> guard);
    void setGeneratorSource(std::function<qint64(const QString& generator)> next);

    bool isWindowRegistered(const QString& windowClass) const { return windows_.contains(windowClass); }
    QStringList windowClasses() const { return windows_.keys(); }
    bool isAvailable(const Command& c) const;
    bool isHandlerAvailable(const QString& handler) const;
    bool isComponentAvailable(const QString& component) const;
    // The command of a quick-search menu entry.
    bool isQuickMenuAvailable(int id) const;

    CommandOutcome runHandler(const QString& handler);
    CommandOutcome runComponent(const QString& component);
    CommandOutcome runQuickCode(int code);
    // The quick-code box's Enter: the text typed ("/81").
    CommandOutcome runQuickCodeText(const QString& text);
    CommandOutcome runQuickMenu(int id);

    // The class's shared reference: its current window, null while none exists.
    QObject* window(const QString& windowClass) const;
    template <typename W>
    W* window() const
    {
        return qobject_cast<W*>(window(windowKey(W::staticMetaObject)));
    }
    // The class's shared reference, created (as its commands create it) when empty.
    QObject* sharedWindow(const QString& windowClass);
    template <typename W>
    W* sharedWindow()
    {
        return qobject_cast<W*>(sharedWindow(windowKey(W::staticMetaObject)));
    }
    // A new window of the class that nothing references: the caller owns it. Null when
    // the class is not registered.
    QObject* createWindow(const QString& windowClass);

    // Creates one window of the class and checks that every step of every command
    // opening it finds its setter, property or control. Returns the problems.
    QStringList checkWindowClass(const QString& windowClass);

    // Working-context value named in a step text ("{NumeUtilizator}"); nullopt when unknown.
    static std::optional<QString> contextValue(const WorkingContext& context, const QString& name);

    const CommandTables& tables() const;

private:
    struct Override {
        std::optional<int> op;
        QList<CommandStep> omit;
        std::optional<OpenVariant> variant;
    };
    CommandOutcome run(const Command& c, const Override& o);
    // A new window into the class's shared reference, freed on close when its commands say so.
    QObject* createShared(const QString& windowClass);
    bool applyStep(QObject* w, const CommandStep& s, QStringList* problems);
    QString expand(const QString& text) const;

    mutable const CommandTables* tables_ = nullptr;
    mutable std::function<CommandTables()> readTables_;
    mutable std::optional<CommandTables> readTablesResult_;
    Services& services_;
    QHash<QString, WindowClass> windows_;
    QHash<QString, QPointer<QObject>> references_;
    QHash<QString, std::function<void()>> actions_;
    QHash<QString, std::function<bool()>> guards_;
    std::function<qint64(const QString&)> generator_;
};

template <typename W>
void CommandRegistry::add()
{
    WindowClass cls;
    cls.create = [this]() -> QObject* { return new W(services_); };
    cls.show = [](QObject* o) {
        auto* w = static_cast<W*>(o);
        w->show();
        w->raise();
        w->activateWindow();
    };
    if constexpr (requires(W& w) { w.exec(); })
        cls.showModal = [](QObject* o) { static_cast<W*>(o)->exec(); };
    cls.freeOnClose = [](QObject* o) { static_cast<W*>(o)->setAttribute(Qt::WA_DeleteOnClose); };
    registerWindow(windowKey(W::staticMetaObject), std::move(cls));
}

} // namespace shell
