#pragma once
// The modes of a picker: what a choice writes into the window that opened it.
// The area of each caller registers its own modes, so the picker names no
// caller; a mode nobody registered chooses nothing.

#include <QHash>

namespace setup {

template <typename Mode>
class PickerModes {
public:
    void add(int mode, Mode m) { modes_.insert(mode, std::move(m)); }
    const Mode* find(int mode) const
    {
        const auto it = modes_.constFind(mode);
        return it == modes_.constEnd() ? nullptr : &it.value();
    }

private:
    QHash<int, Mode> modes_;
};

} // namespace setup
