#pragma once
// The pickers of every area, reached by name. A register that doubles as a
// picker (the partner register, the item register, the chart of accounts…)
// registers how it is opened; each caller's area registers what a choice in
// its mode writes into the caller. So the picker names no caller, the caller
// includes no other area, and a mode nobody registered chooses nothing.
//
// A choice hands back the picker's row as values by column name; the owner's
// header says which columns its rows carry.

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace shell {

// One chosen row: its values by column name, names compared case-insensitively.
class PickedRow {
public:
    void set(const QString& name, const QVariant& value) { values_.insert(name.toUpper(), value); }
    bool has(const QString& name) const { return values_.contains(name.toUpper()); }
    QVariant value(const QString& name) const { return values_.value(name.toUpper()); }
    // Trimmed text; empty for null or absent.
    QString text(const QString& name) const { return value(name).toString().trimmed(); }
    int integer(const QString& name) const { return value(name).toInt(); }
    double number(const QString& name) const { return value(name).toDouble(); }

private:
    QHash<QString, QVariant> values_;
};

// What a caller typed before it opens a picker: the entry of the picker's
// search-column list (-1 leaves the picker's own choice) and the search text.
struct PickerSearch {
    int column = -1;
    QString text;
};

struct PickerMode {
    // Writes the row into the caller; false when nothing was written (the
    // picker stays open).
    std::function<bool(const PickedRow&)> write;
    // Every selected row is written, one call each, and the picker closes.
    bool allSelectedRows = false;
};

class Pickers {
public:
    // The owner's side: shows the picker in `mode` and returns when it closes.
    void setOpener(const QString& picker, std::function<void(int mode)> open) { openers_.insert(picker, std::move(open)); }
    // False when the picker's area did not register it (not built yet).
    bool canOpen(const QString& picker) const { return openers_.contains(picker); }
    bool open(const QString& picker, int mode) const;
    // The caller's side, before open(): the search the picker starts from. The
    // owner's opener takes it (once) when it opens.
    void setSearch(const QString& picker, PickerSearch search) { searches_.insert(picker, std::move(search)); }
    PickerSearch takeSearch(const QString& picker) { return searches_.take(picker); }

    // The callers' side. A mode belongs to one caller: adding it twice replaces it.
    void add(const QString& picker, int mode, PickerMode m) { modes_[picker].insert(mode, std::move(m)); }
    void add(const QString& picker, int mode, std::function<bool(const PickedRow&)> write)
    {
        add(picker, mode, PickerMode{std::move(write), false});
    }
    const PickerMode* find(const QString& picker, int mode) const;
    // The modes that have a handler, ascending.
    QList<int> modes(const QString& picker) const;

    // Runs the mode on the chosen rows (only the first unless the mode takes
    // every selected row); true when the picker should close.
    bool choose(const QString& picker, int mode, const QList<PickedRow>& rows) const;

private:
    QHash<QString, std::function<void(int)>> openers_;
    QHash<QString, QHash<int, PickerMode>> modes_;
    QHash<QString, PickerSearch> searches_;
};

} // namespace shell
