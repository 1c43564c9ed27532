/*
 * Keeps names in upper case, each with an integer, in an open-addressed hash table and finds them
 * again without regard to case. find() first tries the few recent spellings, then falls to
 * findAndRemember, which searches the table and records the answer, misses included; names are
 * therefore added before the first find. find() is const yet updates the recent entries, so
 * threads sharing an index need a lock.
 */
#include "platform/db/name_index.h"

namespace platform::db {

namespace {

constexpr size_t kFnvBasis = 1469598103934665603ull;
constexpr size_t kFnvPrime = 1099511628211ull;

// ASCII upper case; other code units are left as they are.
constexpr char16_t fold(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

// One code unit of any of the views, as UTF-16 (bytes above 0x7f stay above it).
constexpr char16_t unit(QChar c) { return c.unicode(); }
constexpr char16_t unit(char c) { return static_cast<unsigned char>(c); }
constexpr char16_t unit(char8_t c) { return c; }
constexpr char16_t unit(char16_t c) { return c; }

size_t hashUpper(QStringView upper)
{
    // Must mix the units exactly as findView does, or a stored name would not be found there.
    size_t h = kFnvBasis;
    for (QChar c : upper)
        h = (h ^ c.unicode()) * kFnvPrime;
    return h;
}

} // namespace

void NameIndex::clear()
{
    slots_.clear();
    count_ = 0;
    // Remembered answers belong to the old names and must go with them.
    recent_ = {};
    recentNext_ = 0;
    lastFound_ = 0;
}

int NameIndex::add(QStringView name, int value)
{
    const QString upper = name.toString().toUpper();
    if (const int existing = findUpper(upper); existing >= 0)
        return existing;
    // Sixteen slots hold eight names; the ninth gives 18 > 16 and doubles the table. The free half
    // guarantees that a probe ends.
    if ((count_ + 1) * 2 > slots_.size())
        grow();
    // The value must not be negative, as that marks a free slot.
    insert({hashUpper(upper), upper, value});
    ++count_;
    return value;
}

void NameIndex::grow()
{
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    // Positions depend on the table size: hash 21 starts at slot 5 of 16 but at slot 21 of 32.
    for (Slot& s : old)
        if (s.value >= 0)
            insert(std::move(s));
}

void NameIndex::insert(Slot slot)
{
    const size_t mask = slots_.size() - 1;
    size_t i = slot.hash & mask;
    while (slots_[i].value >= 0)
        i = (i + 1) & mask;
    slots_[i] = std::move(slot);
}

int NameIndex::findUpper(const QString& upper) const
{
    // Before the first add there are no slots, and the mask would wrap around.
    if (count_ == 0)
        return -1;
    const size_t h = hashUpper(upper);
    const size_t mask = slots_.size() - 1;
    for (size_t i = h & mask; slots_[i].value >= 0; i = (i + 1) & mask)
        if (slots_[i].hash == h && slots_[i].upper == upper)
            return slots_[i].value;
    return -1;
}

// ASCII names (nearly all) are folded while hashing; anything else takes the
// full Unicode upper case, the same one the stored names went through.
template <typename View>
int NameIndex::findView(View name) const
{
    const qsizetype n = name.size();
    const auto* d = name.data();
    size_t h = kFnvBasis;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = unit(d[i]);
        // The partial hash is dropped, since full upper-casing can even change the length: ß
        // becomes SS.
        if (c >= 0x80)
            return findUpper(name.toString().toUpper());
        h = (h ^ fold(c)) * kFnvPrime;
    }
    const size_t mask = slots_.size() - 1;
    for (size_t i = h & mask; slots_[i].value >= 0; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.hash != h || s.upper.size() != n)
            continue;
        const QChar* u = s.upper.constData();
        qsizetype k = 0;
        while (k < n && u[k].unicode() == fold(unit(d[k])))
            ++k;
        if (k == n)
            return s.value;
    }
    return -1;
}

int NameIndex::findAndRemember(QAnyStringView name) const
{
    if (count_ == 0)
        return -1;
    const int value = name.visit([this](auto view) { return findView(view); });
    const qsizetype bytes = name.size_bytes();
    // Longer spellings, past 16 UTF-16 units or 32 bytes, are searched in the table on every call.
    if (bytes <= static_cast<qsizetype>(sizeof(Recent::text))) {
        // The next scan starts after this entry; once the ring is full, the oldest entry is
        // overwritten.
        lastFound_ = recentNext_;
        Recent& r = recent_[recentNext_];
        recentNext_ = (recentNext_ + 1) % recent_.size();
        r.data = name.data();
        r.bytes = bytes;
        r.chars = name.size();
        std::memcpy(r.text, name.data(), static_cast<size_t>(bytes));
        r.value = value;
    }
    return value;
}

} // namespace platform::db
