/*
 * The common frame of a template editor: it builds the buttons and the line table from a
 * TemplateEditorLayout and guards against losing edits. Edits are found by comparing text
 * snapshots: showEvent stores one through markSaved, and reject compares it with a fresh one. The
 * save itself belongs to the derived class, which must call markSaved afterwards, or leaving
 * through reject will still ask.
 */
#include "catalog/ui/template_editor.h"
#include "catalog/ui/store_controls.h"
#include "platform/ui/unsaved_edits.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

TemplateEditor::TemplateEditor(shell::Services& services, const TemplateEditorLayout& layout, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setWindowTitle(layout.title);
    lines = new LineTable(this, layout.numberCaption, layout.columns);
    adaugaLinie = commandButton(this, layout.addLine);
    stergeLinie = commandButton(this, layout.removeLine);
    BitBtn5 = commandButton(this, "&Salveaza");
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    iesire = commandButton(this, "&Iesire");

    form_ = new QFormLayout;
    lineButtons_ = new QHBoxLayout;
    lineButtons_->addWidget(adaugaLinie);
    lineButtons_->addWidget(stergeLinie);
    lineButtons_->addStretch();
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(BitBtn5);
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form_);
    lay->addLayout(lineButtons_);
    lay->addWidget(lines, 1);
    lay->addLayout(jos);
    // 80 pixels plus the visible columns, held between 760 and 1300: columns of 300 and 200 give
    // 580, so the window opens at 760.
    int width = 80;
    for (const LineColumn& c : layout.columns)
        width += c.hidden ? 0 : c.width;
    resize(qBound(760, width, 1300), 520);

    connect(adaugaLinie, &QPushButton::clicked, this, [this] { lines->addLine(); });
    connect(stergeLinie, &QPushButton::clicked, this, [this] { lines->removeCurrentLine(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(iesire, &QPushButton::clicked, this, &TemplateEditor::reject);
}

QString TemplateEditor::state() const
{
    return platform::ui::editorsState(this) + lines->state();
}

void TemplateEditor::markSaved()
{
    saved_ = state();
}

void TemplateEditor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    markSaved();
}

void TemplateEditor::reject()
{
    // An edit taken back by hand gives the saved state again, so nothing is asked.
    if (state() != saved_ && !shell::confirmaRenuntarea(s_.messages(), windowTitle()))
        return;
    QDialog::reject();
}

} // namespace catalog
