/*
 * Turns a handler, component, quick code or menu id into a command from the tables and runs it.
 * The lookups end in run(), which tests availability, then the right, then the month and guards,
 * and only then gets a window, applies the steps to it and shows it. Registration fills the maps
 * that these tests read, so a command stays unavailable until its window class or action is in
 * them. Steps reach windows through Qt's meta-object system by name, and the same applyStep()
 * serves as a dry check for checkWindowClass(). Windows are remembered in weak references, which
 * become null when a window is destroyed.
 */
#include "shell/commands/command_registry.h"
#include "shell/commands/quick_codes.h"

#include <QDebug>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QRegularExpression>

namespace shell {

namespace {

// Independent of isModal(): ModalNew and ModalNewFreed belong to both groups, so run() asks the
// two questions separately.
bool isNewEachTime(OpenVariant v)
{
    return v == OpenVariant::NewEachTime || v == OpenVariant::ModalNew || v == OpenVariant::ModalNewFreed;
}

bool isModal(OpenVariant v)
{
    return v == OpenVariant::Modal || v == OpenVariant::ModalNew || v == OpenVariant::ModalNewFreed;
}

// Finds only what moc knows (slots, signals, invokables) with exactly this parameter list; an
// empty argType looks for "name()". Normalizing makes the spelling match the one moc stores.
bool hasMethod(const QObject* o, const QString& name, const char* argType)
{
    const QByteArray sig = QMetaObject::normalizedSignature(
        (name + QLatin1Char('(') + QLatin1String(argType) + QLatin1Char(')')).toLatin1().constData());
    return o->metaObject()->indexOfMethod(sig.constData()) >= 0;
}

// The first of `names` that is a declared, writable property of `o`.
QByteArray writableProperty(const QObject* o, std::initializer_list<const char*> names)
{
    // The order of the names is the order of preference; an empty result means none of them can be
    // written.
    const QMetaObject* mo = o->metaObject();
    for (const char* n : names) {
        const int i = mo->indexOfProperty(n);
        if (i >= 0 && mo->property(i).isWritable())
            return QByteArray(n);
    }
    return {};
}

// Calls by name, because this code knows the window only as a QObject and must not depend on
// widgets.
void defaultShow(QObject* w)
{
    QMetaObject::invokeMethod(w, "show", Qt::DirectConnection);
    QMetaObject::invokeMethod(w, "raise", Qt::DirectConnection);
}

// Without an exec() the window is merely shown, and the call returns at once instead of waiting
// for it to close.
void defaultShowModal(QObject* w)
{
    if (hasMethod(w, QStringLiteral("exec"), ""))
        QMetaObject::invokeMethod(w, "exec", Qt::DirectConnection);
    else
        defaultShow(w);
}

} // namespace

// Only the address of the tables is kept, so they must outlive the registry.
CommandRegistry::CommandRegistry(const CommandTables& tables, Services& services)
    : tables_(&tables), services_(services)
{
    services_.attachCommands(this);
}

CommandRegistry::CommandRegistry(std::function<CommandTables()> readTables, Services& services)
    : readTables_(std::move(readTables)), services_(services)
{
    services_.attachCommands(this);
}

// With a reader function, the first call runs it and keeps the result in readTablesResult_, where
// tables_ then points. The function is dropped afterwards, which also releases what it captured.
// Later calls return the same object, so pointers to its commands stay good while the registry
// lives.
const CommandTables& CommandRegistry::tables() const
{
    if (!tables_) {
        tables_ = &readTablesResult_.emplace(readTables_());
        readTables_ = nullptr;
    }
    return *tables_;
}

CommandRegistry::~CommandRegistry()
{
    services_.detachCommands(this);
}

QString CommandRegistry::windowKey(const QMetaObject& meta)
{
    return QString::fromLatin1(meta.className()).section(QStringLiteral("::"), -1);
}

// Fills in the missing show functions so that run() can call them unchecked. A missing create
// stays empty, and createWindow() then gives null. Registering a class name again replaces the
// earlier entry.
void CommandRegistry::registerWindow(const QString& windowClass, WindowClass cls)
{
    if (!cls.show)
        cls.show = defaultShow;
    if (!cls.showModal)
        cls.showModal = defaultShowModal;
    windows_.insert(windowClass, std::move(cls));
}

void CommandRegistry::registerAction(const QString& name, std::function<void()> action)
{
    actions_.insert(name, std::move(action));
}

void CommandRegistry::registerGuard(const QString& name, std::function<bool()> guard)
{
    guards_.insert(name, std::move(guard));
}

void CommandRegistry::setGeneratorSource(std::function<qint64(const QString&)> next)
{
    generator_ = std::move(next);
}

// Looks at registration only, not at rights or the month. An action command needs just its action;
// a window command needs its class plus what its Guard and CallGenerator steps rely on. Steps are
// taken from the table as they stand, so a guard that a quick code omits must be registered all
// the same.
bool CommandRegistry::isAvailable(const Command& c) const
{
    if (c.action == kActionNothing || c.action == kActionNoHandler)
        return true;
    if (!c.action.isEmpty())
        return actions_.contains(c.action);
    if (!windows_.contains(c.window))
        return false;
    for (const auto& s : c.steps) {
        if (s.kind == CommandStep::Guard && !guards_.contains(s.name))
            return false;
        if (s.kind == CommandStep::CallGenerator && !generator_)
            return false;
    }
    return true;
}

bool CommandRegistry::isHandlerAvailable(const QString& handler) const
{
    const Command* c = tables().commandByHandler(handler);
    return c && isAvailable(*c);
}

bool CommandRegistry::isComponentAvailable(const QString& component) const
{
    const Command* c = tables().commandByComponent(component);
    return c && isAvailable(*c);
}

bool CommandRegistry::isQuickMenuAvailable(int id) const
{
    const QuickMenuLink* m = tables().quickMenuLink(id);
    return m && isComponentAvailable(m->component);
}

CommandOutcome CommandRegistry::runHandler(const QString& handler)
{
    const Command* c = tables().commandByHandler(handler);
    return c ? run(*c, {}) : CommandOutcome::Unknown;
}

CommandOutcome CommandRegistry::runComponent(const QString& component)
{
    const Command* c = tables().commandByComponent(component);
    return c ? run(*c, {}) : CommandOutcome::Unknown;
}

// A quick code borrows the command of its component but may replace its right and its open variant
// and leave out some of its steps; run() merges these over the command's own values.
CommandOutcome CommandRegistry::runQuickCode(int code)
{
    const QuickCode* q = tables().quickCode(code);
    if (!q)
        return CommandOutcome::Unknown;
    const Command* c = tables().commandByComponent(q->component);
    if (!c)
        return CommandOutcome::Unknown;
    return run(*c, Override{q->op, q->omit, q->variant});
}

CommandOutcome CommandRegistry::runQuickCodeText(const QString& text)
{
    const auto code = parseQuickCode(text);
    // Text that does not parse, zero and negative codes end as Unknown without a table lookup.
    if (!code || *code <= 0)
        return CommandOutcome::Unknown;
    return runQuickCode(*code);
}

CommandOutcome CommandRegistry::runQuickMenu(int id)
{
    const QuickMenuLink* m = tables().quickMenuLink(id);
    return m ? runComponent(m->component) : CommandOutcome::Unknown;
}

QObject* CommandRegistry::window(const QString& windowClass) const
{
    return references_.value(windowClass).data();
}

QObject* CommandRegistry::createWindow(const QString& windowClass)
{
    const auto it = windows_.constFind(windowClass);
    return it == windows_.constEnd() || !it->create ? nullptr : it->create();
}

// Overwrites the shared reference without deleting the window it pointed to: an earlier window
// still open lives on, but window() now returns the new one.
QObject* CommandRegistry::createShared(const QString& windowClass)
{
    QObject* w = createWindow(windowClass);
    if (!w)
        return nullptr;
    const WindowClass& cls = *windows_.constFind(windowClass);
    // Set at creation, since the tables decide this per class and not per command.
    if (cls.freeOnClose && tables().freedOnClose(windowClass))
        cls.freeOnClose(w);
    references_[windowClass] = w;
    return w;
}

QObject* CommandRegistry::sharedWindow(const QString& windowClass)
{
    if (QObject* w = window(windowClass))
        return w;
    return createShared(windowClass);
}

// The order of the tests decides the outcome reported: a command that is both unregistered and
// forbidden gives Unavailable, not Denied.
CommandOutcome CommandRegistry::run(const Command& c, const Override& o)
{
    if (c.action == kActionNoHandler)
        return CommandOutcome::Nothing;
    if (!isAvailable(c))
        return CommandOutcome::Unavailable;
    // The quick code's right wins over the command's; with neither set, no right is asked for.
    const std::optional<int> op = o.op ? o.op : c.op;
    if (op && !services_.hasRight(*op))
        return CommandOutcome::Denied;
    // Comes after the rights check, so a user without the right gets Denied even for a command
    // that does nothing.
    if (c.action == kActionNothing)
        return CommandOutcome::Nothing;
    // An action command ends here; its steps, the month check among them, are not looked at.
    if (!c.action.isEmpty()) {
        actions_.value(c.action)();
        return CommandOutcome::Ran;
    }

    // An omitted step drops out before the checks below, so omitting a MonthOpen or Guard step
    // also lifts that check for this run.
    QList<CommandStep> steps;
    for (const auto& s : c.steps) {
        bool omitted = false;
        for (const auto& x : o.omit)
            omitted = omitted || s.sameTarget(x);
        if (!omitted)
            steps << s;
    }
    // checks that stop the command come before any window exists
    for (const auto& s : steps) {
        if (s.kind == CommandStep::MonthOpen && services_.context().LunaInchisa)
            return CommandOutcome::Stopped;
        if (s.kind == CommandStep::Guard && !guards_.value(s.name)())
            return CommandOutcome::Stopped;
    }

    const OpenVariant variant = o.variant.value_or(c.variant);
    const WindowClass& cls = windows_[c.window];
    // Held weakly because a window freed on close can be deleted during showModal(); the test
    // before the delete below then finds null and avoids a second delete.
    QPointer<QObject> w = isNewEachTime(variant) ? createShared(c.window) : sharedWindow(c.window);
    if (!w)
        return CommandOutcome::Unavailable;
    // Done before showing, in table order. A kept window gets the steps again on each run, over
    // whatever state it was left in. A step that fails is logged and the remaining ones still run.
    for (const auto& s : steps)
        applyStep(w, s, nullptr);

    if (isModal(variant)) {
        cls.showModal(w);
        if (variant == OpenVariant::ModalNewFreed && w)
            delete w.data();
    } else {
        cls.show(w);
    }
    return CommandOutcome::Opened;
}

// For a NumeUtilizator of "ana ", the text "User {NumeUtilizator}!" becomes "User ana!". An
// unknown name in braces is replaced by nothing; braces around anything but ASCII letters and
// digits stay as they are.
QString CommandRegistry::expand(const QString& text) const
{
    static const QRegularExpression placeholder(QStringLiteral("\\{([A-Za-z0-9]+)\\}"));
    QString out;
    qsizetype last = 0;
    for (const auto& m : placeholder.globalMatch(text)) {
        out += text.mid(last, m.capturedStart() - last);
        out += contextValue(services_.context(), m.captured(1)).value_or(QString());
        last = m.capturedEnd();
    }
    out += text.mid(last);
    return out;
}

// The two user names are trimmed; the article attributes are passed on as stored.
std::optional<QString> CommandRegistry::contextValue(const WorkingContext& context, const QString& name)
{
    if (name == QLatin1String("NumePrenumeUtilizator"))
        return context.NumePrenumeUtilizator.trimmed();
    if (name == QLatin1String("NumeUtilizator"))
        return context.NumeUtilizator.trimmed();
    if (name == QLatin1String("AtributArticol1"))
        return context.AtributArticol1;
    if (name == QLatin1String("AtributArticol2"))
        return context.AtributArticol2;
    return std::nullopt;
}

// Applies one step to window `w`; with `problems` set it only checks that the step's
// target exists and records what is missing.
bool CommandRegistry::applyStep(QObject* w, const CommandStep& s, QStringList* problems)
{
    // A dry pass makes the same lookups but sets no property, calls no method and draws no
    // generator value.
    const bool dry = problems != nullptr;
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    // Returns false in both modes so that callers can write "return fail(...)"; the message goes
    // to the list in a dry pass and to the log in a real one.
    const auto fail = [&](const QString& why) {
        const QString msg = cls + QStringLiteral(": \"") + s.source + QStringLiteral("\": ") + why;
        if (problems)
            *problems << msg;
        else
            qWarning().noquote() << "command step skipped:" << msg;
        return false;
    };
    // Writes the first property of the list that the target has. For a Text step a line edit takes
    // "text", a combo box "currentText" and a plain text edit "plainText". On failure only the
    // first name is reported.
    const auto setOn = [&](QObject* target, std::initializer_list<const char*> names, const QVariant& v) {
        const QByteArray p = writableProperty(target, names);
        if (p.isEmpty())
            return fail(QStringLiteral("no writable property ") + QLatin1String(*names.begin()));
        if (!dry)
            target->setProperty(p.constData(), v);
        return true;
    };
    const auto control = [&](const QString& name) -> QObject* {
        // Searches the children at every depth by object name.
        QObject* c = w->findChild<QObject*>(name);
        if (!c)
            fail(QStringLiteral("no control ") + name);
        return c;
    };
    const auto onControl = [&](std::initializer_list<const char*> names, const QVariant& v) {
        QObject* c = control(s.name);
        return c && setOn(c, names, v);
    };
    // Only exactly "1" means on; empty or other text means off.
    const bool flag = s.value == QLatin1String("1");
    const QByteArray method = s.name.toLatin1();

    switch (s.kind) {
    case CommandStep::MonthOpen:
    case CommandStep::Guard:
    case CommandStep::FormStyleNormal:  // every window here is top-level already
        return true;
    case CommandStep::Call:
        // The presence of a value picks the overload: none calls name(), "5" calls name(int) with
        // 5. Text that is not a number arrives as 0.
        if (s.value.isEmpty()) {
            if (!hasMethod(w, s.name, ""))
                return fail(QStringLiteral("no method ") + s.name + QStringLiteral("()"));
            if (!dry)
                QMetaObject::invokeMethod(w, method.constData(), Qt::DirectConnection);
            return true;
        }
        if (!hasMethod(w, s.name, "int"))
            return fail(QStringLiteral("no method ") + s.name + QStringLiteral("(int)"));
        if (!dry)
            QMetaObject::invokeMethod(w, method.constData(), Qt::DirectConnection, Q_ARG(int, s.value.toInt()));
        return true;
    case CommandStep::CallNew:
        // the window makes the new empty object itself
        if (!hasMethod(w, s.name, ""))
            return fail(QStringLiteral("no method ") + s.name + QStringLiteral("()"));
        if (!dry)
            QMetaObject::invokeMethod(w, method.constData(), Qt::DirectConnection);
        return true;
    case CommandStep::CallGenerator:
        if (!hasMethod(w, s.name, "qlonglong"))
            return fail(QStringLiteral("no method ") + s.name + QStringLiteral("(qlonglong)"));
        // The value is drawn after the method is known to exist, so neither a dry pass nor a
        // missing method uses up a number. run() gets here only with a generator source set, as
        // isAvailable() requires it.
        if (!dry) {
            const qint64 v = generator_(s.value);
            QMetaObject::invokeMethod(w, method.constData(), Qt::DirectConnection, Q_ARG(qlonglong, v));
        }
        return true;
    case CommandStep::Field:
    case CommandStep::UnitField: {
        // Sets a property of the window itself, while the control steps below go to a child named
        // by the step.
        const QByteArray p = writableProperty(w, {method.constData()});
        if (p.isEmpty())
            return fail(QStringLiteral("no property ") + s.name);
        if (!dry)
            w->setProperty(p.constData(), s.value.toInt());
        return true;
    }
    case CommandStep::WindowCaption:
        return setOn(w, {"windowTitle"}, expand(s.value));
    case CommandStep::Text:
        return onControl({"text", "currentText", "plainText"}, expand(s.value));
    case CommandStep::Caption:
        return onControl({"text", "title"}, expand(s.value));
    case CommandStep::Checked:
        return onControl({"checked"}, flag);
    case CommandStep::Visible:
        return onControl({"visible"}, flag);
    case CommandStep::Enabled:
        return onControl({"enabled"}, flag);
    case CommandStep::ReadOnly:
        return onControl({"readOnly"}, flag);
    case CommandStep::Item:
        return onControl({"currentIndex"}, s.value.toInt());
    case CommandStep::Value:
        return onControl({"value"}, s.value.toInt());
    case CommandStep::GridEmpty:
        return onControl({"rowCount"}, 0);
    case CommandStep::GridEditable:
        return onControl({"readOnly"}, false);
    // Sets the state both ways: an open month enables the control, even one that was disabled
    // before.
    case CommandStep::EnabledIfMonthOpen:
        return onControl({"enabled"}, !services_.context().LunaInchisa);
    // Works one way only: in an open month the controls keep the state they have. The loop goes on
    // past a missing control so that each missing one is reported.
    case CommandStep::DisabledIfMonthClosed: {
        bool ok = true;
        for (const QString& name : s.controls) {
            QObject* c = control(name);
            if (!c) {
                ok = false;
                continue;
            }
            // In a dry pass the property is looked up whatever the month. setOn() stands before
            // "&& ok" so that it still runs after an earlier failure.
            if (dry || services_.context().LunaInchisa)
                ok = setOn(c, {"enabled"}, false) && ok;
        }
        return ok;
    }
    }
    return fail(QStringLiteral("unknown step"));
}

// The window is built for real, so its constructor runs, but it is neither shown nor put into the
// shared references, and it is deleted here. Steps are checked as the tables list them, without
// the omissions of quick codes.
QStringList CommandRegistry::checkWindowClass(const QString& windowClass)
{
    QStringList problems;
    if (!windows_.contains(windowClass))
        return {windowClass + QStringLiteral(": not registered")};
    QObject* w = createWindow(windowClass);
    if (!w)
        return {windowClass + QStringLiteral(": the factory made no window")};
    for (const Command& c : tables().commands())
        if (c.window == windowClass)
            for (const auto& s : c.steps)
                applyStep(w, s, &problems);
    delete w;
    // Commands opening the same class often share steps, which would repeat the same message.
    problems.removeDuplicates();
    return problems;
}

} // namespace shell
