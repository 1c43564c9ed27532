/*
 * Runs the query typed in the upper editor and shows its result in the grid below. LMDButton7Click
 * passes the text to ExecutaInterogare on `dgest`, then builds the grid's columns and rows from
 * what comes back. The window keeps no copy of the result, so the grid is the only place it
 * remains.
 */
#include "admin/ui/query_window.h"

#include "admin/query_statement.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/data_module.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace admin {

TForm827::TForm827(shell::Services& services, QWidget* parent) : QWidget(parent, Qt::Window), s_(services)
{
    setObjectName(QStringLiteral("TForm827"));
    setWindowTitle(QStringLiteral("Mentenanta Korvane"));
    platform::ui::closeOnEscape(this);
    resize(1000, 640);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    LMDButton7 = new QPushButton(QStringLiteral("&Executie Interogare"), this);
    LMDButton7->setObjectName(QStringLiteral("LMDButton7"));
    LMDButton7->setAutoDefault(false);
    cxGrid1 = new platform::ui::Grid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setMultiSelect(true);
    cxGrid1->setFooterVisible(true);
    LMDButton1 = new QPushButton(QStringLiteral("&Iesire"), this);
    LMDButton1->setObjectName(QStringLiteral("LMDButton1"));
    LMDButton1->setAutoDefault(false);

    auto* sus = new QWidget(this);
    auto* susLay = new QVBoxLayout(sus);
    susLay->setContentsMargins(0, 0, 0, 0);
    susLay->addWidget(Memo1);
    auto* rand = new QHBoxLayout;
    rand->addWidget(LMDButton7);
    rand->addStretch();
    susLay->addLayout(rand);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(sus);
    split->addWidget(cxGrid1);
    // Extra height goes to the grid; the editor has stretch 0 and keeps its size.
    split->setStretchFactor(1, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(split, 1);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(LMDButton1);
    lay->addLayout(jos);

    connect(LMDButton7, &QPushButton::clicked, this, &TForm827::LMDButton7Click);
    connect(LMDButton1, &QPushButton::clicked, this, &QWidget::close);
}

void TForm827::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window; the focus then stays where the user left it.
    if (!e->spontaneous())
        Memo1->setFocus();
}

void TForm827::LMDButton7Click()
{
    // Cleared before the query runs, so a failed one cannot leave the previous result on screen as
    // if it were its own.
    cxGrid1->setColumns({});
    const std::optional<RezultatInterogare> r = ExecutaInterogare(s_.tg().dgest, Memo1->toPlainText());
    if (!r)
        return;
    QVector<platform::ui::GridColumn> coloane;
    // The columns are known only at run time, so each result name serves as both field name and
    // caption, with one type and width for all.
    for (const QString& c : r->coloane)
        coloane << platform::ui::GridColumn(c, c, platform::ui::ValueKind::Text, 120);
    // The columns must be in place before the rows, whose values are matched to them by position.
    cxGrid1->setColumns(coloane);
    cxGrid1->fillRows(r->randuri.size(), [&r](int i) { return r->randuri[i]; });
}

} // namespace admin
