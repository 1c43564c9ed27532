/*
 * Turns the ribbon places of the command tables into tabs, group boxes, buttons and drop-down
 * menus in one pass of the constructor, then changes their state by name. Each command becomes a
 * QAction that hands its component name to the click callback, and the hashes filled during the
 * pass let the later calls find it again. A drop-down's enabled state is derived from the actions
 * below it, so it is worked out anew after availability or visibility changes. Edit places get no
 * widget here, only a record of the box they belong to.
 */
#include "shell/ui/ribbon_bar.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace shell {

namespace {

// Captions carry "&" only as accelerators; a literal one must be doubled.
QString actionText(const QString& caption)
{
    return QString(caption).replace(u'&', QStringLiteral("&&"));
}

QToolButton* makeButton(QWidget* parent, QAction* a)
{
    auto* b = new QToolButton(parent);
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    b->setStyleSheet(QStringLiteral("QToolButton { padding: 3px 6px; text-align: left; }"));
    return b;
}

// Whether the menu offers an item that can run, directly or in a sub-menu; a
// sub-menu's own entry is enabled accordingly.
bool offersAnItem(QMenu* menu)
{
    bool any = false;
    for (QAction* a : menu->actions()) {
        // Section headings are separator actions too, so a menu holding nothing but headings
        // offers no item.
        if (a->isSeparator())
            continue;
        if (QMenu* sub = a->menu()) {
            // The recursion stands in its own statement, ahead of the short-circuit below, so
            // every sub-menu entry is updated even when an earlier item has already settled the
            // answer.
            a->setEnabled(offersAnItem(sub));
            any = any || (a->isEnabled() && a->isVisible());
        } else {
            any = any || (a->isEnabled() && a->isVisible());
        }
    }
    return any;
}

} // namespace

RibbonBar::RibbonBar(const shell::CommandTables& tables, Click click, QWidget* parent)
    : QTabWidget(parent), click_(std::move(click))
{
    setObjectName(QStringLiteral("dxRibbon1"));
    setDocumentMode(true);
    setStyleSheet(QStringLiteral(
        "QTabWidget::pane { border-top: 1px solid #8ba8cc; background: #e4ecf7; }"
        "QTabBar::tab { padding: 5px 14px; background: #dbe6f4; border: 1px solid #b6c9e2; border-bottom: none; }"
        "QTabBar::tab:selected { background: #e4ecf7; font-weight: bold; }"
        "QGroupBox { border: 1px solid #b6c9e2; border-radius: 3px; margin-top: 2px; padding-bottom: 16px; "
        "background: #eef3fa; }"
        "QGroupBox::title { subcontrol-origin: padding; subcontrol-position: bottom center; color: #3b5a82; }"));

    QHash<QString, QWidget*> tabPages;
    QHash<QString, QGroupBox*> groups;      // tab + group -> box
    QHash<QString, QMenu*> menus;           // tab|group|path -> menu

    for (const auto& p : tables.places()) {
        if (p.area != shell::PlaceArea::Ribbon)
            continue;
        QWidget* page = tabPages.value(p.tab);
        if (!page) {
            auto* scroll = new QScrollArea(this);
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            page = new QWidget(scroll);
            auto* row = new QHBoxLayout(page);
            row->setContentsMargins(4, 4, 4, 4);
            row->setSpacing(4);
            // This stretch stays last in the row and keeps the boxes to the left: the first box
            // goes in at index 0, the second at index 1, both in front of it.
            row->addStretch(1);
            scroll->setWidget(page);
            addTab(scroll, p.tab);
            tabPages.insert(p.tab, page);
        }
        // The toolbar is part of the key, so two toolbars with the same group caption on one tab
        // get separate boxes, and the caption is then listed twice in groupTitles_.
        const QString groupKey = p.tab + u'|' + p.group + u'|' + p.toolbar;
        QGroupBox* box = groups.value(groupKey);
        if (!box) {
            box = new QGroupBox(actionText(p.group), page);
            box->setObjectName(p.toolbar);
            auto* cols = new QHBoxLayout(box);
            cols->setContentsMargins(4, 2, 4, 2);
            cols->setSpacing(2);
            auto* row = static_cast<QHBoxLayout*>(page->layout());
            row->insertWidget(row->count() - 1, box);
            groups.insert(groupKey, box);
            groupTitles_[p.tab].append(p.group);
            if (p.groupHidden)
                box->hide();
        }
        if (p.kind == shell::PlaceKind::Edit) {
            // Only the box is remembered; the caller asks groupOf for it and puts the edit widget
            // there itself.
            groupOfItem_.insert(p.component, box);
            continue;
        }
        const QStringList path = p.menuPath();
        if (!path.isEmpty()) {
            QMenu* menu = menuFor(box, menus, path, p.tab, p.group);
            if (p.kind == shell::PlaceKind::Heading) {
                menu->addSection(p.caption);
                continue;
            }
            auto* a = menu->addAction(actionText(p.caption));
            a->setObjectName(p.component);
            a->setVisible(!p.hidden);
            // Copied for the lambda, which runs long after the loop's reference to the place has
            // gone.
            const QString component = p.component;
            connect(a, &QAction::triggered, this, [this, component] { click_(component); });
            actions_.insert(p.component, a);
            groupOfItem_.insert(p.component, box);
            continue;
        }
        // A heading outside a menu shows nothing, but its tab and group box have been created by
        // now.
        if (p.kind == shell::PlaceKind::Heading)
            continue;
        auto* a = new QAction(actionText(p.caption), box);
        a->setObjectName(p.component);
        const QString component = p.component;
        connect(a, &QAction::triggered, this, [this, component] { click_(component); });
        actions_.insert(p.component, a);
        groupOfItem_.insert(p.component, box);
        auto* b = makeButton(box, a);
        b->setObjectName(p.component);
        b->setVisible(!p.hidden);
        place(box, b);
    }
    // Only the newest column of each box is still in column_. The earlier ones hold three items,
    // so the one that may be short gets the stretch that pushes its items to the top.
    for (auto* c : std::as_const(column_))
        c->addStretch(1);
}

// Needs a group whose layout is a QHBoxLayout, because of the unchecked cast. Seven items make
// columns of 3, 3 and 1: the fourth finds a fill of 3, opens a column and resets the count before
// it is added.
void RibbonBar::place(QWidget* group, QWidget* item)
{
    // items stack three to a column, as on a ribbon
    if (!column_.contains(group) || columnFill_.value(group) >= 3) {
        auto* c = new QVBoxLayout;
        c->setSpacing(1);
        static_cast<QHBoxLayout*>(group->layout())->addLayout(c);
        column_.insert(group, c);
        columnFill_.insert(group, 0);
    }
    column_.value(group)->addWidget(item);
    columnFill_[group] += 1;
}

// Walks the path from the top, creating the levels that don't exist yet, and returns the menu of
// the last one. For tab A, group B and path X, Y the keys are "A|B|X" and "A|B|X|Y", so commands
// sharing a path share its menus. An empty path would give null; the constructor rules it out
// first.
QMenu* RibbonBar::menuFor(QWidget* group, QHash<QString, QMenu*>& menus, const QStringList& path, const QString& tab,
                          const QString& groupName)
{
    QString key = tab + u'|' + groupName;
    QMenu* parentMenu = nullptr;
    for (const QString& level : path) {
        key += u'|' + level;
        QMenu* m = menus.value(key);
        if (!m) {
            m = new QMenu(level, group);
            if (parentMenu) {
                QAction* sub = parentMenu->addMenu(m);
                // Filed under this level's own caption, not the whole path, so that caption is
                // what setItemVisible and isItemVisible take.
                submenus_.insert(level, sub);
            } else {
                auto* b = new QToolButton(group);
                b->setText(actionText(level) + QStringLiteral(" \u25BE"));
                b->setPopupMode(QToolButton::InstantPopup);
                b->setAutoRaise(true);
                b->setMenu(m);
                b->setStyleSheet(QStringLiteral("QToolButton { padding: 3px 6px; font-weight: 600; }"
                                                "QToolButton::menu-indicator { image: none; }"));
                place(group, b);
                dropDowns_.append({b, m});
                // A top-level button has no menu entry to hide. This action is never displayed; it
                // passes its visibility on to the button, so both kinds of level are handled alike
                // through submenus_.
                auto* a = new QAction(level, group);   // visibility handle of the drop-down
                connect(a, &QAction::changed, b, [a, b] { b->setVisible(a->isVisible()); });
                submenus_.insert(level, a);
            }
            menus.insert(key, m);
        }
        parentMenu = m;
    }
    return parentMenu;
}

void RibbonBar::refreshAvailability(const Available& available)
{
    // The commands come first, since refreshDropDowns reads the enabled state set here.
    for (auto it = actions_.begin(); it != actions_.end(); ++it)
        it.value()->setEnabled(available(it.key()));
    refreshDropDowns();
}

void RibbonBar::refreshDropDowns()
{
    for (const auto& [button, menu] : std::as_const(dropDowns_))
        button->setEnabled(offersAnItem(menu));
}

void RibbonBar::setItemVisible(const QString& item, bool visible)
{
    if (QAction* a = actions_.value(item)) {
        a->setVisible(visible);
        // Buttons bear the component's name as object name. A command inside a menu has no such
        // button, and its action alone is enough.
        if (auto* b = findChild<QToolButton*>(item))
            b->setVisible(visible);
    }
    if (QAction* s = submenus_.value(item))
        s->setVisible(visible);
    // Hidden items don't count as offered, so hiding the last usable one disables its drop-down.
    refreshDropDowns();
}

bool RibbonBar::isItemVisible(const QString& item) const
{
    if (QAction* a = actions_.value(item))
        return a->isVisible();
    if (QAction* s = submenus_.value(item))
        return s->isVisible();
    return false;
}

// A button shows the text of its default action, so it follows without being touched. An ampersand
// in the caption is shown literally.
void RibbonBar::setItemCaption(const QString& component, const QString& caption)
{
    if (QAction* a = actions_.value(component))
        a->setText(actionText(caption));
}

void RibbonBar::setTabVisible(const QString& caption, bool visible)
{
    const int i = tabIndex(caption);
    // An unknown caption is ignored. The base call is qualified because this method hides it by
    // name.
    if (i >= 0)
        QTabWidget::setTabVisible(i, visible);
}

int RibbonBar::tabIndex(const QString& caption) const
{
    for (int i = 0; i < count(); ++i)
        if (tabText(i) == caption)
            return i;
    return -1;
}

QWidget* RibbonBar::groupOf(const QString& component) const
{
    return groupOfItem_.value(component);
}

QStringList RibbonBar::groupTitles(const QString& tab) const
{
    return groupTitles_.value(tab);
}

} // namespace shell
