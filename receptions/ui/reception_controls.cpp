/*
 * Creates the buttons, edits, labels and grid columns of the reception windows with uniform
 * settings. Widgets and actions are handed back as plain pointers but belong to the Qt parent
 * given, which deletes them.
 */
#include "receptions/ui/reception_controls.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace receptions {

QPushButton* button(QWidget* parent, const QString& caption, const char* name)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // In a QDialog an auto-default button can be pressed by Enter typed in an edit; turning this
    // off prevents that.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* lineEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QCheckBox* checkBox(QWidget* parent, const QString& caption, const char* name)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QAction* menuAction(QWidget* owner, const QString& caption, const char* name)
{
    auto* a = new QAction(caption, owner);
    a->setObjectName(QString::fromLatin1(name));
    owner->addAction(a);
    return a;
}

platform::ui::GridColumn gridColumn(const char* field, const char* caption, platform::ui::ValueKind kind)
{
    platform::ui::GridColumn c(QString::fromLatin1(field), QString::fromUtf8(caption), kind);
    // "Nr. nir" has 7 characters, so 7 * 7 + 16 gives 65 and the minimum of 70 applies.
    c.width = std::max(70, static_cast<int>(c.caption.size()) * 7 + 16);
    return c;
}

QLabel* buddyLabel(QWidget* parent, const QString& caption, QWidget* buddy)
{
    auto* l = new QLabel(caption, parent);
    l->setBuddy(buddy);
    return l;
}

QWidget* withPickerButton(QWidget* parent, QLineEdit* edit, bool canPick, std::function<void()> pick)
{
    auto* box = new QWidget(parent);
    auto* pair = new QHBoxLayout(box);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(2);
    // The edit moves into the box, which from then on owns it.
    edit->setParent(box);
    pair->addWidget(edit, 1);
    auto* b = new QToolButton(box);
    // The name is derived here, so the edit must already have its own: "locatia" gives
    // "locatiaButton".
    b->setObjectName(edit->objectName() + QStringLiteral("Button"));
    b->setText(QStringLiteral("..."));
    // A click on the button leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->setEnabled(canPick);
    QObject::connect(b, &QToolButton::clicked, box, std::move(pick));
    pair->addWidget(b);
    return box;
}

} // namespace receptions
