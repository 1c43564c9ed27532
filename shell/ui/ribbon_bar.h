#pragma once
// The ribbon of the main window, built from the command tables: tabs, groups,
// drop-down menus with their headings, and buttons named after their components.

#include "shell/commands/command_table.h"

#include <QHash>
#include <QTabWidget>
#include <functional>

class QAction;
class QMenu;
class QVBoxLayout;
class QToolButton;
class QWidget;

namespace shell {

class RibbonBar : public QTabWidget {
    Q_OBJECT
public:
    using Click = std::function<void(const QString& component)>;
    using Available = std::function<bool(const QString& component)>;

    RibbonBar(const shell::CommandTables& tables, Click click, QWidget* parent = nullptr);

    // Enables exactly the commands whose window or action is available, and the
    // drop-downs (and their sub-menus) that offer one of them.
    void refreshAvailability(const Available& available);
    void setItemVisible(const QString& componentOrSubmenu, bool visible);
    bool isItemVisible(const QString& componentOrSubmenu) const;
    void setItemCaption(const QString& component, const QString& caption);
    void setTabVisible(const QString& caption, bool visible);
    int tabIndex(const QString& caption) const;
    // Where an edit box of the ribbon goes ("cxBarEditItem2" …): a group's layout.
    QWidget* groupOf(const QString& component) const;
    QStringList groupTitles(const QString& tab) const;
    QAction* action(const QString& component) const { return actions_.value(component); }

private:
    QMenu* menuFor(QWidget* group, QHash<QString, QMenu*>& menus, const QStringList& path, const QString& tab,
                   const QString& groupName);

    void place(QWidget* group, QWidget* item);
    void refreshDropDowns();

    Click click_;
    QHash<QWidget*, QVBoxLayout*> column_;
    QHash<QWidget*, int> columnFill_;
    QHash<QString, QAction*> actions_;      // component -> its action
    QHash<QString, QAction*> submenus_;     // sub-menu caption path -> its action (visibility)
    QHash<QString, QWidget*> groupOfItem_;
    QHash<QString, QStringList> groupTitles_;
    QList<std::pair<QToolButton*, QMenu*>> dropDowns_;   // the ribbon's drop-down buttons
};

} // namespace shell
