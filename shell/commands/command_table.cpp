/*
 * Turns tab-separated text into the lists of places, commands, quick codes and menu links, and
 * answers lookups over them. CommandTables::load fetches the embedded texts and hands them to
 * fromTexts, which reads the three place files first, then the two quick files, and cross-checks
 * last. The readers fill the lists that crossCheck needs, and crossCheck derives the commands by
 * merging places that share a handler. Bad data stops nothing: it adds a line to problems_, and
 * reading goes on with the next row or check. The hashes hold positions in the lists, so an entry
 * must keep its place once it is indexed.
 */
#include "shell/commands/command_table.h"

#include <QFile>
#include <QSet>
#include <QRegularExpression>

// The resource file lives in a static library: pull it in explicitly.
static void initCommandResources() { Q_INIT_RESOURCE(commands); }

namespace shell {

namespace {

// Pairs a variant with its spelling in the data files; openVariantName and openVariantFromName
// both search this one table, so the two directions cannot drift apart.
struct Variant {
    OpenVariant v;
    const char* name;
};
// Standard is spelled as the empty string, which is why an empty variant cell in a place row is
// valid and means Standard.
constexpr Variant kVariants[] = {
    {OpenVariant::Standard, ""},          {OpenVariant::Modal, "modal"},
    {OpenVariant::ModalNewFreed, "modal_new_freed"}, {OpenVariant::ModalNew, "modal_new"},
    {OpenVariant::NewEachTime, "new"},    {OpenVariant::CreatedAtStartup, "startup"},
    {OpenVariant::OwnerApplication, "owner_app"},
};

// Verbs and how many words follow before the free text (-1: no free text, exact word count).
struct Verb {
    const char* word;
    CommandStep::Kind kind;
    int minWords;  // words after the verb that are required
    int maxWords;  // -1: the rest after minWords is one free text
};
// Verbs are compared as whole words, so "call" does not swallow "call_new" and the order of
// entries is free. A new step kind needs a row here, and an entry in needsIntegerValue or
// needsFlagValue if its value is restricted.
constexpr Verb kVerbs[] = {
    {"call", CommandStep::Call, 1, 2},
    {"call_new", CommandStep::CallNew, 2, 2},
    {"call_generator", CommandStep::CallGenerator, 2, 2},
    {"field", CommandStep::Field, 2, 2},
    {"unit_field", CommandStep::UnitField, 2, 2},
    {"month_open", CommandStep::MonthOpen, 0, 0},
    {"guard", CommandStep::Guard, 1, 1},
    {"text", CommandStep::Text, 1, -1},
    {"caption", CommandStep::Caption, 1, -1},
    {"window_caption", CommandStep::WindowCaption, 0, -1},
    {"checked", CommandStep::Checked, 2, 2},
    {"visible", CommandStep::Visible, 2, 2},
    {"enabled", CommandStep::Enabled, 2, 2},
    {"read_only", CommandStep::ReadOnly, 2, 2},
    {"item", CommandStep::Item, 2, 2},
    {"value", CommandStep::Value, 2, 2},
    {"grid_empty", CommandStep::GridEmpty, 1, 1},
    {"grid_editable", CommandStep::GridEditable, 1, 1},
    {"form_style_normal", CommandStep::FormStyleNormal, 0, 0},
    {"enabled_if_month_open", CommandStep::EnabledIfMonthOpen, 1, 1},
    {"disabled_if_month_closed", CommandStep::DisabledIfMonthClosed, 1, 99},
};

// QString::toInt tolerates blanks around the digits, so the extra test is what turns " 5" down;
// "5" and "-5" pass, "5a" and the empty string do not.
bool isInteger(const QString& s)
{
    bool ok = false;
    s.toInt(&ok);
    return ok && !s.contains(QLatin1Char(' '));
}

// Kinds whose value, when there is one, must read as an integer. The value is still stored as text
// in the step; parseCommandStep only validates it.
bool needsIntegerValue(CommandStep::Kind k)
{
    switch (k) {
    case CommandStep::Call: case CommandStep::Field: case CommandStep::UnitField:
    case CommandStep::Item: case CommandStep::Value:
        return true;
    default:
        return false;
    }
}

// Kinds that take exactly "0" or "1"; unlike the integer kinds, an empty value is turned down too.
bool needsFlagValue(CommandStep::Kind k)
{
    return k == CommandStep::Checked || k == CommandStep::Visible || k == CommandStep::Enabled ||
           k == CommandStep::ReadOnly;
}

// A TSV text: '#' lines are comments, the first other line names the columns.
struct Tsv {
    QStringList header;
    struct Row {
        // Counted from 1 over the whole text, skipped comment and blank lines included, so a
        // problem message points at the real line of the file.
        int line;
        QStringList cells;
    };
    QList<Row> rows;
};

Tsv readTsv(const QString& text)
{
    Tsv t;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString l = lines[i];
        // Files with CRLF endings keep the carriage return after the split; left there, it would
        // stick to the last cell and break comparisons such as the last column's name.
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        // Only a truly empty line is skipped; a line holding nothing but tabs counts as a row of
        // empty cells.
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        // Empty cells are kept by the split, so "a", tab, tab, "b" gives three cells and the
        // positions still line up with the header.
        const QStringList cells = l.split(QLatin1Char('\t'));
        if (t.header.isEmpty())
            t.header = cells;
        else
            t.rows.append({i + 1, cells});
    }
    return t;
}

// A resource that cannot be opened gives an empty text, the same as a file absent from the hash
// given to fromTexts; readPlaces then reports it as empty.
QString loadResource(const QString& name)
{
    QFile f(QStringLiteral(":/commands/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

QString openVariantName(OpenVariant v)
{
    for (const auto& e : kVariants)
        if (e.v == v)
            return QString::fromLatin1(e.name);
    return {};
}

// The empty name finds Standard, so nullopt means a spelling that is not in the table, not a blank
// cell.
std::optional<OpenVariant> openVariantFromName(const QString& name)
{
    for (const auto& e : kVariants)
        if (name == QLatin1String(e.name))
            return e.v;
    return std::nullopt;
}

// Splits off the verb at the first blank, then lets the verb's row in kVerbs decide how the rest
// is read. "call X 3" gives kind Call, name "X", value "3"; "call X" leaves the value empty; "call
// X 3 4" has three words where two are the most, and gives nullopt.
std::optional<CommandStep> parseCommandStep(const QString& text)
{
    const int space = text.indexOf(QLatin1Char(' '));
    const QString verb = space < 0 ? text : text.left(space);
    const QString rest = space < 0 ? QString() : text.mid(space + 1);
    for (const auto& v : kVerbs) {
        if (verb != QLatin1String(v.word))
            continue;
        CommandStep s;
        s.kind = v.kind;
        // The untouched text is kept because crossCheck compares steps by it and quotes it in
        // messages.
        s.source = text;
        if (v.maxWords < 0) {
            // name words, then the free text (possibly empty)
            if (v.minWords == 1) {
                // Only the first blank separates the name, so the text may hold blanks itself:
                // "text L1 Two words" gives name "L1" and value "Two words". Without a second
                // blank the value is empty, which is allowed; an empty name is not.
                const int sp = rest.indexOf(QLatin1Char(' '));
                s.name = sp < 0 ? rest : rest.left(sp);
                s.value = sp < 0 ? QString() : rest.mid(sp + 1);
                if (s.name.isEmpty())
                    return std::nullopt;
            } else {
                s.value = rest;
            }
            return s;
        }
        // Splitting an empty string would give one empty word, and a verb without arguments such
        // as "month_open" would then fail its count of 0.
        const QStringList words = rest.isEmpty() ? QStringList() : rest.split(QLatin1Char(' '));
        if (words.size() < v.minWords || words.size() > v.maxWords)
            return std::nullopt;
        // All the words are control names here, so they go to `controls` and `name` stays empty;
        // sameTarget therefore matches such steps by kind alone.
        if (s.kind == CommandStep::DisabledIfMonthClosed) {
            s.controls = words;
            return s;
        }
        if (!words.isEmpty())
            s.name = words[0];
        if (words.size() > 1)
            s.value = words[1];
        // The empty value is let through for the sake of a setter without an argument, as in "call
        // X".
        if (needsIntegerValue(s.kind) && !s.value.isEmpty() && !isInteger(s.value))
            return std::nullopt;
        if (needsFlagValue(s.kind) && s.value != QLatin1String("0") && s.value != QLatin1String("1"))
            return std::nullopt;
        return s;
    }
    return std::nullopt;
}

QStringList CommandPlace::menuPath() const
{
    // Tests for empty first because split would return a list with one empty level; "A > B" gives
    // the levels "A" and "B".
    return menu.isEmpty() ? QStringList() : menu.split(QStringLiteral(" > "));
}

CommandTables CommandTables::load()
{
    // Must run before the first loadResource call, since the embedded files cannot be opened until
    // the resource is registered.
    initCommandResources();
    QHash<QString, QString> files;
    for (const char* name : {"ribbon.tsv", "application_menu.tsv", "navigation_bar.tsv", "quick_codes.tsv",
                             "quick_menu.tsv"}) {
        const QString n = QString::fromLatin1(name);
        files.insert(n, loadResource(n));
    }
    return fromTexts(files);
}

CommandTables CommandTables::fromTexts(const QHash<QString, QString>& files)
{
    CommandTables t;
    // The order of these calls matters: crossCheck takes a command's component and caption from
    // the first place that runs it, so a ribbon place wins over the application menu, and that
    // over the navigation bar.
    t.readPlaces(QStringLiteral("ribbon.tsv"), files.value(QStringLiteral("ribbon.tsv")), PlaceArea::Ribbon);
    t.readPlaces(QStringLiteral("application_menu.tsv"), files.value(QStringLiteral("application_menu.tsv")),
                 PlaceArea::ApplicationMenu);
    t.readPlaces(QStringLiteral("navigation_bar.tsv"), files.value(QStringLiteral("navigation_bar.tsv")),
                 PlaceArea::NavigationBar);
    t.readQuickCodes(files.value(QStringLiteral("quick_codes.tsv")));
    t.readQuickMenu(files.value(QStringLiteral("quick_menu.tsv")));
    t.crossCheck();
    return t;
}

// Appends the rows of one place file to places_. A row with a wrong cell count, kind, operation,
// variant or step is reported and left out whole, so crossCheck sees only rows that parsed.
void CommandTables::readPlaces(const QString& file, const QString& text, PlaceArea area)
{
    const Tsv tsv = readTsv(text);
    if (tsv.header.isEmpty()) {
        problems_ << file + QStringLiteral(": empty");
        return;
    }
    // A missing column is reported once and reading goes on; its cells then read as empty, so
    // without "kind", for instance, every row is turned down as well.
    for (const char* required : {"component", "handler", "kind", "caption", "op", "window", "variant", "action",
                                 "steps"})
        if (!tsv.header.contains(QLatin1String(required)))
            problems_ << file + QStringLiteral(": column ") + QLatin1String(required) + QStringLiteral(" missing");
    // Looks the column up by name, so the order of columns is free and a file may leave out those
    // not required above, such as "tab" or "menu"; they read as empty.
    const auto col = [&](const Tsv::Row& r, const char* name) {
        const int i = tsv.header.indexOf(QLatin1String(name));
        return i < 0 ? QString() : r.cells.value(i);
    };
    for (const auto& r : tsv.rows) {
        const QString where = file + QLatin1Char(':') + QString::number(r.line) + QStringLiteral(": ");
        if (r.cells.size() != tsv.header.size()) {
            problems_ << where + QStringLiteral("%1 columns, expected %2").arg(r.cells.size()).arg(tsv.header.size());
            continue;
        }
        CommandPlace p;
        p.area = area;
        p.file = file;
        p.line = r.line;
        p.tab = col(r, "tab");
        p.group = col(r, "group");
        p.toolbar = col(r, "toolbar");
        p.groupHidden = col(r, "group_hidden") == QLatin1String("1");
        p.menu = col(r, "menu");
        p.component = col(r, "component");
        p.hidden = col(r, "hidden") == QLatin1String("1");
        p.handler = col(r, "handler");
        p.caption = col(r, "caption");
        p.window = col(r, "window");
        p.windowCaption = col(r, "window_caption");
        p.action = col(r, "action");
        const QString kind = col(r, "kind");
        if (kind == QLatin1String("command"))
            p.kind = PlaceKind::Command;
        else if (kind == QLatin1String("heading"))
            p.kind = PlaceKind::Heading;
        else if (kind == QLatin1String("edit"))
            p.kind = PlaceKind::Edit;
        else {
            problems_ << where + QStringLiteral("unknown kind \"%1\"").arg(kind);
            continue;
        }
        const QString op = col(r, "op");
        // An empty cell leaves `op` unset, which is not the same as operation 0; the later
        // comparisons tell the two apart.
        if (!op.isEmpty()) {
            bool ok = false;
            const int n = op.toInt(&ok);
            if (!ok || n < 0) {
                problems_ << where + QStringLiteral("operation \"%1\" is not a number").arg(op);
                continue;
            }
            p.op = n;
        }
        const auto variant = openVariantFromName(col(r, "variant"));
        if (!variant) {
            problems_ << where + QStringLiteral("unknown variant \"%1\"").arg(col(r, "variant"));
            continue;
        }
        p.variant = *variant;
        // Steps are separated by a semicolon and a blank, so "month_open; call X 3" gives two
        // steps, and a free text cannot contain that pair itself. The loop does not stop at a bad
        // step, so one pass reports them all before the row is dropped.
        const QString steps = col(r, "steps");
        bool stepsOk = true;
        if (!steps.isEmpty())
            for (const QString& s : steps.split(QStringLiteral("; "))) {
                const auto step = parseCommandStep(s);
                if (!step) {
                    problems_ << where + QStringLiteral("unknown step \"%1\"").arg(s);
                    stepsOk = false;
                } else {
                    p.steps << *step;
                }
            }
        if (!stepsOk)
            continue;
        places_ << p;
    }
}

// Columns are taken by position here, not by name: code, component, operation, steps to omit,
// variant. The header only has to have five columns too.
void CommandTables::readQuickCodes(const QString& text)
{
    const Tsv tsv = readTsv(text);
    for (const auto& r : tsv.rows) {
        const QString where = QStringLiteral("quick_codes.tsv:%1: ").arg(r.line);
        if (r.cells.size() != 5 || tsv.header.size() != 5) {
            problems_ << where + QStringLiteral("expected 5 columns");
            continue;
        }
        QuickCode q;
        bool ok = false;
        q.code = r.cells[0].toInt(&ok);
        if (!ok) {
            problems_ << where + QStringLiteral("code \"%1\" is not a number").arg(r.cells[0]);
            continue;
        }
        q.component = r.cells[1];
        if (!r.cells[2].isEmpty()) {
            const int op = r.cells[2].toInt(&ok);
            if (!ok) {
                problems_ << where + QStringLiteral("operation \"%1\" is not a number").arg(r.cells[2]);
                continue;
            }
            q.op = op;
        }
        // An unknown step, or an unknown variant below, is reported but the code is kept, without
        // that step or variant.
        if (!r.cells[3].isEmpty())
            for (const QString& s : r.cells[3].split(QStringLiteral("; "))) {
                if (const auto step = parseCommandStep(s))
                    q.omit << *step;
                else
                    problems_ << where + QStringLiteral("unknown step \"%1\"").arg(s);
            }
        if (!r.cells[4].isEmpty()) {
            q.variant = openVariantFromName(r.cells[4]);
            if (!q.variant)
                problems_ << where + QStringLiteral("unknown variant \"%1\"").arg(r.cells[4]);
        }
        // The first row of a code wins; a repeated one is reported and not stored.
        if (byCode_.contains(q.code)) {
            problems_ << where + QStringLiteral("code %1 listed twice").arg(q.code);
            continue;
        }
        // The size before the append is the index the new entry gets: 0 for the first code, 1 for
        // the next. Swapping these two lines would make each index point one past its entry.
        byCode_.insert(q.code, quickCodes_.size());
        quickCodes_ << q;
    }
}

// Reads pairs of entry number and component by position; numbers start from 1, and as with the
// quick codes the first row of a number wins.
void CommandTables::readQuickMenu(const QString& text)
{
    const Tsv tsv = readTsv(text);
    for (const auto& r : tsv.rows) {
        const QString where = QStringLiteral("quick_menu.tsv:%1: ").arg(r.line);
        bool ok = false;
        const int id = r.cells.value(0).toInt(&ok);
        if (r.cells.size() != 2 || !ok || id <= 0) {
            problems_ << where + QStringLiteral("expected an entry number and a component");
            continue;
        }
        if (byMenuId_.contains(id)) {
            problems_ << where + QStringLiteral("entry %1 listed twice").arg(id);
            continue;
        }
        byMenuId_.insert(id, quickMenu_.size());
        quickMenu_ << QuickMenuLink{id, r.cells[1]};
    }
}

// Works in passes that build on each other: places give commands_ and byHandler_, these give
// byComponent_, and only then can quick codes and menu links be resolved through
// commandByComponent.
void CommandTables::crossCheck()
{
    // Captures what stands between braces: "{abc1}" yields "abc1", which `identifier` accepts,
    // while "{}" and "{a b}" are reported as bad placeholders.
    static const QRegularExpression placeholder(QStringLiteral("\\{([^}]*)\\}"));
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
    for (const auto& p : places_) {
        const QString where = p.file + QLatin1Char(':') + QString::number(p.line) + QStringLiteral(": ");
        if (p.component.isEmpty())
            problems_ << where + QStringLiteral("no component");
        if (p.kind != PlaceKind::Command) {
            // `p.op` tests whether an operation is present, not its value, so a heading with
            // operation 0 is reported too.
            if (!p.handler.isEmpty() || p.op || !p.window.isEmpty() || !p.steps.isEmpty())
                problems_ << where + QStringLiteral("a heading or edit box runs nothing");
            continue;
        }
        // Such an item is placed but runs nothing, so no Command is made from it.
        if (p.action == kActionNoHandler) {
            if (!p.handler.isEmpty())
                problems_ << where + QStringLiteral("an item without handler names one");
            continue;
        }
        // a handler is named after a component; that component need not be placed anywhere
        static const QRegularExpression handlerName(QStringLiteral("^[A-Za-z][A-Za-z0-9]*Click$"));
        if (!handlerName.match(p.handler).hasMatch())
            problems_ << where + QStringLiteral("handler \"%1\" is not a component's click handler").arg(p.handler);
        // Together with the next check this makes window and action exclusive: a command opens a
        // window or names a special action, never neither and never both without a report.
        if (p.action.isEmpty() && p.window.isEmpty())
            problems_ << where + QStringLiteral("command opens no window");
        if (!p.action.isEmpty() && !p.window.isEmpty())
            problems_ << where + QStringLiteral("a special command names a window");
        for (const auto& s : p.steps)
            for (const auto& m : placeholder.globalMatch(s.value))
                if (!identifier.match(m.captured(1)).hasMatch())
                    problems_ << where + QStringLiteral("bad placeholder in \"%1\"").arg(s.source);

        // Steps are compared by their written text and in order, so "call X 0" and "call X 1"
        // differ, as do the same steps in another order. Component and captions are not compared;
        // the command keeps those of its first place.
        const auto same = [](const CommandPlace& a, const Command& c) {
            if (a.op != c.op || a.window != c.window || a.variant != c.variant || a.action != c.action ||
                a.steps.size() != c.steps.size())
                return false;
            for (int i = 0; i < a.steps.size(); ++i)
                if (a.steps[i].source != c.steps[i].source)
                    return false;
            return true;
        };
        // The first place with a handler defines the command; later ones are only compared with
        // it, and a difference is reported without changing the stored command.
        const auto it = byHandler_.constFind(p.handler);
        if (it == byHandler_.constEnd()) {
            byHandler_.insert(p.handler, commands_.size());
            commands_ << Command{p.handler, p.component, p.caption, p.op, p.window, p.windowCaption,
                                 p.variant, p.action, p.steps};
        } else if (!same(p, commands_[*it])) {
            problems_ << where + QStringLiteral("%1 differs from its other places").arg(p.handler);
        }
    }
    // Several components may share one handler, but a component leads to a single command: placing
    // it again with the same handler is fine, and with another handler the first mapping stays.
    for (const auto& p : places_)
        if (p.kind == PlaceKind::Command && !p.handler.isEmpty()) {
            const auto prev = byComponent_.constFind(p.component);
            const int idx = byHandler_.value(p.handler);
            if (prev == byComponent_.constEnd())
                byComponent_.insert(p.component, idx);
            else if (*prev != idx)
                problems_ << QStringLiteral("%1 runs two handlers").arg(p.component);
        }

    for (const auto& q : quickCodes_) {
        const Command* c = commandByComponent(q.component);
        if (!c) {
            problems_ << QStringLiteral("quick code %1: %2 runs no command").arg(q.code).arg(q.component);
            continue;
        }
        // An omitted step is matched by kind and name, not by value, so omitting "call X 0" also
        // fits a command step "call X 5".
        for (const auto& o : q.omit) {
            bool found = false;
            for (const auto& s : c->steps)
                found = found || s.sameTarget(o);
            if (!found)
                problems_ << QStringLiteral("quick code %1: %2 has no step \"%3\"").arg(q.code).arg(q.component, o.source);
        }
    }
    for (const auto& m : quickMenu_)
        if (!commandByComponent(m.component))
            problems_ << QStringLiteral("quick menu entry %1: %2 runs no command").arg(m.id).arg(m.component);
}

// The pointer leads into this object's own list and must not outlive it; an unknown handler gives
// null, as an unknown key does in the lookups below.
const Command* CommandTables::commandByHandler(const QString& handler) const
{
    const auto it = byHandler_.constFind(handler);
    return it == byHandler_.constEnd() ? nullptr : &commands_[*it];
}

const Command* CommandTables::commandByComponent(const QString& component) const
{
    const auto it = byComponent_.constFind(component);
    return it == byComponent_.constEnd() ? nullptr : &commands_[*it];
}

const QuickCode* CommandTables::quickCode(int code) const
{
    const auto it = byCode_.constFind(code);
    return it == byCode_.constEnd() ? nullptr : &quickCodes_[*it];
}

const QuickMenuLink* CommandTables::quickMenuLink(int id) const
{
    const auto it = byMenuId_.constFind(id);
    return it == byMenuId_.constEnd() ? nullptr : &quickMenu_[*it];
}

} // namespace shell
