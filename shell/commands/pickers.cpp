/*
 * Looks up openers and mode handlers by picker name in separate tables, so a picker may have one
 * without the other.
 */
#include "shell/commands/pickers.h"

#include <algorithm>

namespace shell {

bool Pickers::open(const QString& picker, int mode) const
{
    const auto it = openers_.constFind(picker);
    if (it == openers_.constEnd())
        return false;
    it.value()(mode);
    return true;
}

const PickerMode* Pickers::find(const QString& picker, int mode) const
{
    const auto p = modes_.constFind(picker);
    if (p == modes_.constEnd())
        return nullptr;
    const auto m = p->constFind(mode);
    // A mode with an empty write counts as missing, which lets choose call write unchecked. The
    // pointer refers into modes_, so don't keep it across add.
    return m == p->constEnd() || !m->write ? nullptr : &m.value();
}

QList<int> Pickers::modes(const QString& picker) const
{
    QList<int> out = modes_.value(picker).keys();
    std::sort(out.begin(), out.end());
    return out;
}

bool Pickers::choose(const QString& picker, int mode, const QList<PickedRow>& rows) const
{
    const PickerMode* m = find(picker, mode);
    if (!m || rows.isEmpty())
        return false;
    if (!m->allSelectedRows)
        return m->write(rows.front());
    // Three rows give three calls; their results don't affect closing.
    for (const PickedRow& r : rows)
        m->write(r);
    return true;
}

} // namespace shell
