#pragma once
// A column of the shared grid: the field it shows, its caption and type, and what
// its footer and group rows total.

#include <QString>
#include <Qt>

namespace platform::ui {

enum class ValueKind {
    Text,
    Integer,    // whole numbers (64 bits)
    Number,     // amounts and quantities (double)
    Date,
    DateTime,
    Time,
    Boolean,    // a tick; stored as 0/1
    Picture,    // image bytes, shown as a mark only
};

enum class Total { None, Sum, Count };

struct GridColumn {
    QString field;                 // the query column it shows; the key of its saved layout
    QString caption;
    ValueKind kind = ValueKind::Text;
    int width = 100;               // pixels
    bool visible = true;
    bool offered = true;           // listed by the column chooser
    QString format;                // display format of numbers (",0.00", "#"…); empty: as stored
    Total total = Total::None;     // footer and group rows
    QString totalFormat;           // display format of the total; the column's format when empty
    bool editable = false;         // typed or ticked in place

    GridColumn() = default;
    GridColumn(QString field_, QString caption_, ValueKind kind_ = ValueKind::Text, int width_ = 100)
        : field(std::move(field_)), caption(std::move(caption_)), kind(kind_), width(width_)
    {
    }
    GridColumn& sum(const QString& fmt = {}) { total = Total::Sum; totalFormat = fmt; return *this; }
    GridColumn& count(const QString& fmt = {}) { total = Total::Count; totalFormat = fmt; return *this; }
    GridColumn& hidden(bool offeredToChooser = true) { visible = false; offered = offeredToChooser; return *this; }
    GridColumn& formatted(const QString& fmt) { format = fmt; return *this; }
    GridColumn& editableInPlace() { editable = true; return *this; }

    bool numeric() const { return kind == ValueKind::Integer || kind == ValueKind::Number || kind == ValueKind::Boolean; }
    Qt::Alignment alignment() const
    {
        return (kind == ValueKind::Integer || kind == ValueKind::Number) ? Qt::AlignRight | Qt::AlignVCenter
               : kind == ValueKind::Boolean                              ? Qt::AlignCenter
                                                                         : Qt::AlignLeft | Qt::AlignVCenter;
    }
};

} // namespace platform::ui
