/*
 * Parses a tab-separated resource into a list sorted by mode, on first use, and answers lookups
 * from it by binary search. The list never changes afterwards, so a pointer from a lookup stays
 * usable while the program runs.
 */
#include "catalog/item_picker_modes.h"

#include <QFile>

#include <algorithm>

// The table lives in a static library: pull it in explicitly.
static void initItemPickerModes() { Q_INIT_RESOURCE(item_picker_modes); }

namespace catalog {

namespace {

QList<ItemPickerMode> readTable()
{
    initItemPickerModes();
    QFile f(QStringLiteral(":/catalog/item_picker_modes.tsv"));
    QList<ItemPickerMode> out;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        const QStringList c = line.split(QLatin1Char('\t'));
        bool number = false;
        const int mode = c.value(0).toInt(&number);
        // A blank line has one field and is skipped, as is a first field that is no number.
        if (line.startsWith(QLatin1Char('#')) || c.size() != 4 || !number)
            continue;
        out.append({mode, c[1], c[2] == u"all", c[3]});
    }
    std::sort(out.begin(), out.end(), [](const ItemPickerMode& a, const ItemPickerMode& b) { return a.mode < b.mode; });
    return out;
}

} // namespace

const QList<ItemPickerMode>& itemPickerModes()
{
    static const QList<ItemPickerMode> table = readTable();
    return table;
}

const ItemPickerMode* itemPickerMode(int mode)
{
    const QList<ItemPickerMode>& t = itemPickerModes();
    // Relies on the sort in readTable. With modes 3 and 7, asking for 5 stops at 7, and the
    // equality test below turns that into null.
    const auto it = std::lower_bound(t.begin(), t.end(), mode, [](const ItemPickerMode& m, int v) { return m.mode < v; });
    return it != t.end() && it->mode == mode ? &*it : nullptr;
}

} // namespace catalog
