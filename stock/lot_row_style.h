#pragma once
// How the current-stock window marks a lot: by its expiry date against the
// server's date, blocking and documentation status. When several rules apply
// the last one listed wins.

#include <QDate>
#include <QString>

namespace stock {

struct LotRowStyle {
    unsigned rgb = 0;   // 0: no colour of its own
    bool struckOut = false, bold = false, italic = false;
};

LotRowStyle lotRowStyle(const QDate& expiry, const QDate& today, bool blocked, const QString& statusStoc);

// The colours of the legend: expired, expiring today, within 3 days, within 7 days.
inline constexpr unsigned kExpired = 0xBFBFBF, kExpiresToday = 0xFFFFB9, kExpiresIn3Days = 0xFFAA82,
                          kExpiresIn7Days = 0x2FFF2F;

} // namespace stock
