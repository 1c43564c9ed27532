/*
 * Lets the user spread a grid's visible fields over four drag-and-drop lists, whose items are the
 * only record of the arrangement. arrangement() reads them back, and setup() and save() start from
 * it. Changes made by code go through fill(), which rebuilds all four lists. setFields() has to
 * come first, because fill() drops fields missing from columns_. Drags and moveField() lead to
 * changed(), while setFields() and restore() stay silent, so their caller refreshes the pivot
 * itself.
 */
#include "platform/ui/pivot_fields.h"

#include "platform/ui/grid_data.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

namespace platform::ui {
namespace {

// Holds the field name beside the visible caption; a drag copies item data with the item, so the
// name reaches the other list.
constexpr int kFieldRole = Qt::UserRole + 1;
const char* const kAreaCaptions[4] = {"Campuri neutilizate", "Randuri", "Coloane", "Date"};
const char* const kAreaKeys[4] = {"filtru", "randuri", "coloane", "date"};

QStringList fieldsOf(const QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->data(kFieldRole).toString();
    return out;
}

} // namespace

PivotFields::PivotFields(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (int a = 0; a < 4; ++a) {
        auto* box = new QVBoxLayout;
        box->addWidget(new QLabel(QString::fromLatin1(kAreaCaptions[a]), this));
        auto* l = new QListWidget(this);
        l->setObjectName(QStringLiteral("pivot_%1").arg(QString::fromLatin1(kAreaKeys[a])));
        l->setFlow(QListView::LeftToRight);
        l->setWrapping(true);
        l->setMaximumHeight(48);
        l->setDragDropMode(QAbstractItemView::DragDrop);
        l->setDefaultDropAction(Qt::MoveAction);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(l, &QWidget::customContextMenuRequested, this, [this, l](const QPoint& at) {
            QListWidgetItem* it = l->itemAt(at);
            if (!it)
                return;
            // Copied now, since moveField() clears the lists and deletes this item.
            const QString field = it->data(kFieldRole).toString();
            QMenu menu;
            for (int to = 0; to < 4; ++to)
                if (lists_[to] != l)
                    connect(menu.addAction(QStringLiteral("Muta in \"%1\"").arg(QString::fromLatin1(kAreaCaptions[to]))),
                            &QAction::triggered, this, [this, field, to] { moveField(field, PivotArea(to)); });
            menu.exec(l->viewport()->mapToGlobal(at));
        });
        // a drag between two areas inserts, then removes: report once, after both
        const auto later = [this] {
            // Tested as the rows change and not in the timer, which runs after fill() has already
            // reset filling_.
            if (!filling_)
                QTimer::singleShot(0, this, [this] { emit changed(); });
        };
        connect(l->model(), &QAbstractItemModel::rowsInserted, this, later);
        connect(l->model(), &QAbstractItemModel::rowsRemoved, this, later);
        lists_[a] = l;
        box->addWidget(l);
        row->addLayout(box, a == 0 ? 2 : 1);
    }
}

QListWidget* PivotFields::list(PivotArea area) const
{
    return lists_[static_cast<int>(area)];
}

void PivotFields::setFields(const QVector<GridColumn>& columns, const PivotArrangement& arrangement)
{
    columns_.clear();
    for (const GridColumn& c : columns)
        if (c.visible)
            columns_ << c;
    fill(arrangement);
}

// Places fields area by area and skips names already placed, so a repeated field stays in the
// first area that claims it. With columns A, B, C, rows {A} and columns {A, B}, A goes to Rows, B
// to Columns and C, left over, to the set-aside list.
void PivotFields::fill(const PivotArrangement& a)
{
    filling_ = true;
    for (QListWidget* l : lists_)
        l->clear();
    const auto caption = [&](const QString& field) -> const GridColumn* {
        for (const GridColumn& c : columns_)
            if (c.field == field)
                return &c;
        return nullptr;
    };
    QStringList placed;
    const auto put = [&](const QStringList& fields, PivotArea area) {
        for (const QString& f : fields)
            if (const GridColumn* c = caption(f); c && !placed.contains(f)) {
                auto* it = new QListWidgetItem(c->caption, list(area));
                it->setData(kFieldRole, f);
                placed << f;
            }
    };
    put(a.rows, PivotArea::Rows);
    put(a.columns, PivotArea::Columns);
    put(a.data, PivotArea::Data);
    QStringList rest;
    for (const GridColumn& c : columns_)
        rest << c.field;
    put(rest, PivotArea::Filter);
    filling_ = false;
}

PivotArrangement PivotFields::arrangement() const
{
    return {fieldsOf(list(PivotArea::Rows)), fieldsOf(list(PivotArea::Columns)), fieldsOf(list(PivotArea::Data))};
}

// Edits a copy of the arrangement and rebuilds the lists from it. The Filter area needs no branch:
// a field absent from the other three ends up there.
void PivotFields::moveField(const QString& field, PivotArea area)
{
    PivotArrangement a = arrangement();
    for (QStringList* l : {&a.rows, &a.columns, &a.data})
        l->removeAll(field);
    // Rows and columns take the field last, data takes it first because setup() uses only the
    // first data field: moving B into data {A} gives {B, A}, and B becomes the value.
    if (area == PivotArea::Rows)
        a.rows << field;
    else if (area == PivotArea::Columns)
        a.columns << field;
    else if (area == PivotArea::Data)
        a.data.prepend(field);
    fill(a);
    emit changed();
}

PivotSetup PivotFields::setup(const GridData& data) const
{
    const PivotArrangement a = arrangement();
    PivotSetup s;
    for (const QString& f : a.rows)
        s.rowFields << data.columnIndex(f);
    // The first field is the outer level: {A, B} gives A as columnField and B as nested. With
    // none, columnField stays -1.
    for (int i = 0; i < a.columns.size(); ++i) {
        const int c = data.columnIndex(a.columns[i]);
        if (i == 0)
            s.columnField = c;
        else
            s.nestedColumnFields << c;
    }
    // PivotSetup starts as Sum, which needs a value field, so Count is set unless a numeric one is
    // found.
    s.total = Total::Count;
    if (!a.data.isEmpty()) {
        s.valueField = data.columnIndex(a.data.first());
        if (s.valueField >= 0 && data.column(s.valueField).kind == ValueKind::Number)
            s.total = Total::Sum;
    }
    return s;
}

// An empty area is written as an empty text, so its key still exists. Field names must not contain
// a comma, the separator restore() splits at.
void PivotFields::save(const QString& file, const QString& section) const
{
    QSettings ini(file, QSettings::IniFormat);
    const PivotArrangement a = arrangement();
    ini.beginGroup(section);
    ini.setValue(QStringLiteral("randuri"), a.rows.join(QLatin1Char(',')));
    ini.setValue(QStringLiteral("coloane"), a.columns.join(QLatin1Char(',')));
    ini.setValue(QStringLiteral("date"), a.data.join(QLatin1Char(',')));
    ini.endGroup();
}

void PivotFields::restore(const QString& file, const QString& section)
{
    QSettings ini(file, QSettings::IniFormat);
    ini.beginGroup(section);
    // A section never saved leaves the present arrangement alone; one saved with no row fields has
    // the key and is applied.
    if (!ini.contains(QStringLiteral("randuri")))
        return;
    const auto fields = [&](const char* key) {
        return ini.value(QString::fromLatin1(key)).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    };
    fill({fields("randuri"), fields("coloane"), fields("date")});
}

} // namespace platform::ui
