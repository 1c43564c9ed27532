/*
 * Gives each UTF-16 unit a weight that does not depend on letter case, so that comparing weights
 * in turn gives Romanian order. collationKey() stores the weights of a whole text for repeated
 * comparisons, while compareRomanian() looks them up as it goes and stops at the first difference;
 * both use weight(), so they agree. Filtering takes another path: foldForMatch() prepares text and
 * filter, and matchesFilter() compares them unit by unit.
 */
#include "platform/ui/romanian_collation.h"

#include <array>

namespace platform::ui {
namespace {

// Bands in sorting order, spaced so that none runs into the next: punctuation ends at 0x100 +
// 0x7F, digits at 0x8009.
constexpr char32_t kPunctuation = 0x100;
constexpr char32_t kDigits = 0x8000;
constexpr char32_t kLetters = 0x10000;
constexpr char32_t kOther = 0x20000;

char16_t commaLetter(char16_t c)
{
    switch (c) {
    case 0x015F:   // ş
        return 0x0219;
    case 0x0163:   // ţ
        return 0x021B;
    default:
        return c;
    }
}

// Four slots per base letter leave room for its Romanian variants: above kLetters, s is 18 * 4 =
// 72, ș 73 and t 76, so ș falls between s and t.
char32_t letterWeight(int base, int sub)
{
    return kLetters + static_cast<char32_t>(base * 4 + sub);
}

char32_t computeWeight(char16_t unit)
{
    const char16_t c = commaLetter(QChar(unit).toLower().unicode());
    if (c >= u'a' && c <= u'z')
        return letterWeight(c - u'a', 0);
    if (c >= u'0' && c <= u'9')
        return kDigits + (c - u'0');
    switch (c) {
    case 0x0103:   // ă
        return letterWeight(0, 1);
    case 0x00E2:   // â
        return letterWeight(0, 2);
    case 0x00EE:   // î
        return letterWeight(u'i' - u'a', 1);
    case 0x0219:   // ș
        return letterWeight(u's' - u'a', 1);
    case 0x021B:   // ț
        return letterWeight(u't' - u'a', 1);
    default:
        break;
    }
    if (c < 0x80)
        return kPunctuation + c;
    // other accented Latin letters sort with their base letter
    const QString d = QChar(c).decomposition();
    if (!d.isEmpty() && d.at(0) >= u'a' && d.at(0) <= u'z')
        return letterWeight(d.at(0).unicode() - u'a', 0);
    if (!d.isEmpty() && d.at(0) >= u'A' && d.at(0) <= u'Z')
        return letterWeight(d.at(0).unicode() - u'A', 0);
    return kOther + c;
}

// The Latin blocks, looked up instead of computed: they are nearly every character sorted.
constexpr int kTable = 0x250;

const std::array<char32_t, kTable>& table()
{
    static const std::array<char32_t, kTable> t = [] {
        std::array<char32_t, kTable> a{};
        for (int i = 0; i < kTable; ++i)
            a[static_cast<size_t>(i)] = computeWeight(static_cast<char16_t>(i));
        return a;
    }();
    return t;
}

char32_t weight(char16_t c)
{
    return c < kTable ? table()[c] : computeWeight(c);
}

// Greedy match with one fallback: at a mismatch the latest star takes one more character and
// matching resumes after it. For "%b" on "abcb" the first b leaves text over, so the star grows
// until the final b matches.
bool wildcardMatch(QStringView text, QStringView pattern)
{
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == u'_' || pattern[p] == u'?' || pattern[p] == text[t])) {
            ++t;
            ++p;
        } else if (p < pattern.size() && (pattern[p] == u'%' || pattern[p] == u'*')) {
            starP = p++;
            starT = t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && (pattern[p] == u'%' || pattern[p] == u'*'))
        ++p;
    return p == pattern.size();
}

} // namespace

CollationKey collationKey(QStringView text)
{
    CollationKey key;
    key.resize(static_cast<size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i)
        key[static_cast<size_t>(i)] = weight(text[i].unicode());
    return key;
}

int compareRomanian(QStringView a, QStringView b)
{
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t wa = weight(a[i].unicode()), wb = weight(b[i].unicode());
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

QString foldForMatch(QStringView text)
{
    QString folded = text.toString().toLower();
    for (QChar& c : folded)
        c = QChar(commaLetter(c.unicode()));
    return folded;
}

// Both arguments must come from foldForMatch(). "_" and "?" act as wildcards only beside a "%" or
// "*"; the filter "a_" alone looks for a literal underscore.
bool matchesFilter(QStringView foldedText, QStringView foldedFilter)
{
    if (foldedFilter.contains(u'%') || foldedFilter.contains(u'*'))
        return wildcardMatch(foldedText, foldedFilter);
    return foldedText.startsWith(foldedFilter);
}

} // namespace platform::ui
