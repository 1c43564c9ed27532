#pragma once
// The command tables of the main window, loaded from the data files embedded
// under ":/commands/": every place of a command (ribbon, application menu,
// navigation bar), the quick codes and the quick-search menu links.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

enum class PlaceArea { Ribbon, ApplicationMenu, NavigationBar };
enum class PlaceKind { Command, Heading, Edit };

// How the window of a command is created and shown.
enum class OpenVariant {
    Standard,          // one referenced instance, shown non-modally
    Modal,             // one referenced instance, shown modally
    ModalNewFreed,     // new each time, modal, freed after
    ModalNew,          // new each time, modal, kept referenced
    NewEachTime,       // new each time, non-modal
    CreatedAtStartup,  // the instance exists from start-up
    OwnerApplication,  // owned by the application
};

// One preparation applied to a window before it shows.
struct CommandStep {
    enum Kind {
        Call,                   // setter `name`, int argument `value` (none when empty)
        CallNew,                // setter `name` handed a new empty object of type `value`
        CallGenerator,          // setter `name` with the next value of generator `value`
        Field,                  // public field `name` := `value`
        UnitField,              // the window unit's own field `name` := `value`
        MonthOpen,              // the command stops while the working month is closed
        Guard,                  // named check `name` must pass
        Text,                   // control `name` text := `value`
        Caption,                // control `name` caption := `value`
        WindowCaption,          // window caption := `value`
        Checked, Visible, Enabled, ReadOnly, Item, Value,  // control `name` := `value`
        GridEmpty,              // unbound grid view `name` holds no rows
        GridEditable,           // grid view `name` is editable
        FormStyleNormal,
        EnabledIfMonthOpen,     // control `name` enabled exactly when the month is open
        DisabledIfMonthClosed,  // `controls` disabled when the month is closed
    };
    Kind kind = Call;
    QString name;
    QString value;
    QStringList controls;
    QString source;  // the step as written in the data file

    bool sameTarget(const CommandStep& other) const { return kind == other.kind && name == other.name; }
};

// Parses one step ("call SeteazaModAlegere 0"); nullopt for an unknown verb or missing part.
std::optional<CommandStep> parseCommandStep(const QString& text);

struct CommandPlace {
    PlaceArea area = PlaceArea::Ribbon;
    QString tab, group, toolbar;
    bool groupHidden = false;
    QString menu;  // drop-down path, levels joined by " > "; empty for the group itself
    QString component;
    bool hidden = false;
    QString handler;  // empty for headings, edit boxes and items without a handler
    PlaceKind kind = PlaceKind::Command;
    QString caption;
    std::optional<int> op;
    QString window, windowCaption;
    OpenVariant variant = OpenVariant::Standard;
    QString action;  // empty: opens `window`; "nothing", "no_handler" or a named special command
    QList<CommandStep> steps;
    QString file;
    int line = 0;

    QStringList menuPath() const;
};

// One handler of the main window: what every place that runs it does.
struct Command {
    QString handler;
    QString component;  // the first place running it
    QString caption;
    std::optional<int> op;
    QString window, windowCaption;
    OpenVariant variant = OpenVariant::Standard;
    QString action;
    QList<CommandStep> steps;
};

struct QuickCode {
    int code = 0;
    QString component;
    std::optional<int> op;                 // used instead of the command's
    QList<CommandStep> omit;               // steps of the command left out
    std::optional<OpenVariant> variant;    // shown this way instead
};

struct QuickMenuLink {
    int id = 0;
    QString component;
};

class CommandTables {
public:
    // The embedded tables.
    static CommandTables load();
    // Tables from texts keyed by file name ("ribbon.tsv" ...); missing files read as empty.
    static CommandTables fromTexts(const QHash<QString, QString>& files);

    const QList<CommandPlace>& places() const { return places_; }
    const QList<QuickCode>& quickCodes() const { return quickCodes_; }
    const QList<QuickMenuLink>& quickMenu() const { return quickMenu_; }
    QList<Command> commands() const { return commands_; }

    const Command* commandByHandler(const QString& handler) const;
    const Command* commandByComponent(const QString& component) const;
    const QuickCode* quickCode(int code) const;
    const QuickMenuLink* quickMenuLink(int id) const;

    // Problems found while reading and cross-checking the files; empty when the tables hold together.
    const QStringList& problems() const { return problems_; }

private:
    void readPlaces(const QString& file, const QString& text, PlaceArea area);
    void readQuickCodes(const QString& text);
    void readQuickMenu(const QString& text);
    void crossCheck();

    QList<CommandPlace> places_;
    QList<QuickCode> quickCodes_;
    QList<QuickMenuLink> quickMenu_;
    QList<Command> commands_;
    QHash<QString, int> byHandler_, byComponent_;
    QHash<int, int> byCode_, byMenuId_;
    QStringList problems_;
};

QString openVariantName(OpenVariant v);
std::optional<OpenVariant> openVariantFromName(const QString& name);

// Names of the special commands the shell runs itself.
inline const QString kActionNothing = QStringLiteral("nothing");
inline const QString kActionNoHandler = QStringLiteral("no_handler");

} // namespace shell
