#pragma once
// Parameter and column names looked up by their text, case-insensitively,
// through a small hash table built once per prepared statement. Any string
// type is accepted ("text", QString, QLatin1String) without building a QString
// for the usual ASCII names.

#include <QAnyStringView>
#include <QString>
#include <array>
#include <cstring>
#include <vector>

namespace platform::db {

class NameIndex {
public:
    void clear();
    // Adds the name with `value` unless it is already there (the first wins);
    // returns the value the name ends up with.
    int add(QStringView name, int value);
    // -1 when the name is absent.
    int find(QAnyStringView name) const
    {
        const int known = findRecent(name);
        return known != kUnknown ? known : findAndRemember(name);
    }

private:
    struct Slot {
        size_t hash = 0;
        QString upper;
        int value = -1;   // -1: a free slot
    };
    // The same spelling asked again (a row loop): its text, where it lives and
    // its answer. The address only picks the candidate; the bytes decide.
    struct Recent {
        const void* data = nullptr;
        qsizetype bytes = -1;
        qsizetype chars = 0;   // with bytes: the kind of text
        char text[32];
        int value = -1;
    };
    static constexpr int kUnknown = -2;
    // Row loops ask for their names in the same order: start after the last one found.
    int findRecent(QAnyStringView name) const
    {
        const auto* text = static_cast<const char*>(name.data());
        const qsizetype bytes = name.size_bytes();
        for (size_t k = 1; k <= recent_.size(); ++k) {
            const size_t at = (lastFound_ + k) % recent_.size();
            const Recent& r = recent_[at];
            if (r.data == text && r.bytes == bytes && r.chars == name.size() &&
                sameBytes(r.text, text, static_cast<size_t>(bytes))) {
                lastFound_ = at;
                return r.value;
            }
        }
        return kUnknown;
    }
    // Names are short: word compares, never reading past either end.
    static bool sameBytes(const char* a, const char* b, size_t n)
    {
        if (n >= 8) {
            for (size_t i = 0; i + 8 <= n; i += 8)
                if (load<quint64>(a + i) != load<quint64>(b + i))
                    return false;
            return load<quint64>(a + n - 8) == load<quint64>(b + n - 8);
        }
        if (n >= 4)
            return load<quint32>(a) == load<quint32>(b) && load<quint32>(a + n - 4) == load<quint32>(b + n - 4);
        for (size_t i = 0; i < n; ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    template <typename Word>
    static Word load(const char* p)
    {
        Word w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
    int findAndRemember(QAnyStringView name) const;
    template <typename View>
    int findView(View name) const;
    int findUpper(const QString& upper) const;
    void grow();
    void insert(Slot slot);

    std::vector<Slot> slots_;   // open addressing, a power of two, at most half full
    size_t count_ = 0;
    mutable std::array<Recent, 8> recent_{};
    mutable size_t recentNext_ = 0;
    mutable size_t lastFound_ = 0;
};

} // namespace platform::db
