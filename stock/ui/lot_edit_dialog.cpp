/*
 * Wraps an editor widget supplied by the caller in a small dialog with a label, a save button and
 * a close button, leaving the saving itself to a callback.
 */
#include "stock/ui/lot_edit_dialog.h"
#include "platform/ui/window_keys.h"
#include "stock/ui/stock_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

LotEditDialog::LotEditDialog(const QString& title, const QString& label, QWidget* editor, std::function<bool()> save,
                             QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto* eticheta = new QLabel(label, this);
    eticheta->setBuddy(editor);
    // The dialog becomes the editor's parent and deletes it with itself, so the caller must not
    // use the editor after that.
    editor->setParent(this);
    bSalveaza = button(this, QStringLiteral("&Salveaza"), "bSalveaza");
    bIesire = button(this, QStringLiteral("&Iesire"), "bIesire");
    auto* butoane = new QHBoxLayout;
    butoane->addStretch(1);
    butoane->addWidget(bSalveaza);
    butoane->addWidget(bIesire);
    auto* l = new QVBoxLayout(this);
    l->addWidget(eticheta);
    l->addWidget(editor);
    l->addLayout(butoane);
    // The dialog closes as accepted only if save returns true; on false it stays open with the
    // input kept.
    connect(bSalveaza, &QPushButton::clicked, this, [this, save = std::move(save)] {
        if (save())
            accept();
    });
    connect(bIesire, &QPushButton::clicked, this, &QDialog::reject);
    platform::ui::closeOnEscape(this);
    editor->setFocus();
}

} // namespace stock
