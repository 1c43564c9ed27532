/*
 * Fills the calendar tables for a year and lists its public holidays. GenereazaCalendarAn writes a
 * row per day with weekends marked free, then marks the fixed and the movable holidays, and at
 * last counts the days still not free into working days and hours per month. The order matters,
 * since each step reads or changes the rows left by the one before. Both public paths draw on the
 * same two holiday tables.
 */
#include "shell/year_calendar.h"
#include "platform/db/query.h"
#include "shell/write_pattern.h"

#include <array>
#include <map>

namespace shell {

namespace {

// The day comes first, so {24, 1} is 24 January.
struct Zi {
    int zi, luna;
};

constexpr std::array<Zi, 12> kSarbatoriFixe = {{{1, 1}, {2, 1}, {6, 1}, {7, 1}, {24, 1}, {1, 5}, {1, 6},
                                                 {15, 8}, {30, 11}, {1, 12}, {25, 12}, {26, 12}}};

// Easter Friday and Monday, and Whit Monday, as decreed for each year.
const std::map<int, std::vector<Zi>>& sarbatoriMobile()
{
    // Covers 2019 to 2030. A year outside this range isn't an error: it simply gets the fixed
    // holidays alone.
    static const std::map<int, std::vector<Zi>> m = {
        {2019, {{29, 4}, {17, 6}}},
        {2020, {{17, 4}, {20, 4}, {8, 6}}},
        {2021, {{30, 4}, {3, 5}, {21, 6}}},
        {2022, {{22, 4}, {25, 4}, {13, 6}}},
        {2023, {{14, 4}, {17, 4}, {5, 6}}},
        {2024, {{3, 5}, {6, 5}, {24, 6}}},
        {2025, {{18, 4}, {21, 4}, {9, 6}}},
        {2026, {{10, 4}, {13, 4}, {1, 6}}},
        {2027, {{30, 4}, {3, 5}, {21, 6}}},
        {2028, {{14, 4}, {17, 4}, {5, 6}}},
        {2029, {{6, 4}, {9, 4}, {28, 5}}},
        {2030, {{26, 4}, {29, 4}, {17, 6}}},
    };
    return m;
}

std::vector<Zi> sarbatori(int an)
{
    std::vector<Zi> z(kSarbatoriFixe.begin(), kSarbatoriFixe.end());
    const auto it = sarbatoriMobile().find(an);
    if (it != sarbatoriMobile().end())
        z.insert(z.end(), it->second.begin(), it->second.end());
    return z;
}

} // namespace

// The dates are not sorted, as the movable ones follow the fixed ones, and one can appear twice.
// For 2026 the list has 12 + 3 = 15 entries but 14 different days, because Whit Monday falls on 1
// June, itself a fixed holiday.
std::vector<QDate> SarbatoriLegale(int an)
{
    std::vector<QDate> out;
    for (const Zi& z : sarbatori(an))
        out.emplace_back(an, z.luna, z.zi);
    return out;
}

QString NumeZi(const QDate& data)
{
    static const std::array<QString, 7> nume = {
        QStringLiteral("Luni"),   QStringLiteral("Marti"),   QStringLiteral("Miercuri"), QStringLiteral("Joi"),
        QStringLiteral("Vineri"), QStringLiteral("Sambata"), QStringLiteral("Duminica")};
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, hence the - 1. The date must be valid,
    // as an invalid one gives 0 and has no name here.
    return nume[static_cast<std::size_t>(data.dayOfWeek() - 1)];
}

void GenereazaCalendarAn(std::uint16_t an, kdb::Database& db, kdb::Transaction& tr, Mesaje& mesaje)
{
    const QString titlu;
    ScrieInBaza(tr, mesaje, titlu, [&] {
        kdb::Query q(tr);
        q.setSql(QStringLiteral(" insert into zile_an(data,ziua,zi,luna,an,liber) values "
                                "(:data,:ziua,:zi,:luna,:an,:liber) "));
        // Stops when adding a day reaches the next year, so leap years get their 366 rows without
        // a special case.
        for (QDate d(an, 1, 1); d.year() == an; d = d.addDays(1)) {
            q.set(QStringLiteral("data"), d);
            q.set(QStringLiteral("ziua"), NumeZi(d));
            q.set(QStringLiteral("zi"), d.day());
            q.set(QStringLiteral("luna"), d.month());
            q.set(QStringLiteral("an"), static_cast<int>(an));
            // Days 6 and 7 are Saturday and Sunday.
            q.set(QStringLiteral("liber"), d.dayOfWeek() >= 6 ? "T" : "F");
            q.execute();
        }
    });
    // Only updates rows, so the days must already be inserted. Marking a weekend or a repeated
    // holiday again changes nothing.
    auto marcheazaLibere = [&](const std::vector<Zi>& zile) {
        ScrieInBaza(tr, mesaje, titlu, [&] {
            kdb::Query q(tr);
            q.setSql(QStringLiteral(" update  zile_an set liber=:liber where zi=:zi and luna=:luna and an=:anul "));
            for (const Zi& z : zile) {
                q.set(QStringLiteral("liber"), "T");
                q.set(QStringLiteral("zi"), z.zi);
                q.set(QStringLiteral("luna"), z.luna);
                q.set(QStringLiteral("anul"), static_cast<int>(an));
                q.execute();
            }
        });
    };
    marcheazaLibere(std::vector<Zi>(kSarbatoriFixe.begin(), kSarbatoriFixe.end()));
    const auto mobile = sarbatoriMobile().find(an);
    if (mobile != sarbatoriMobile().end())
        marcheazaLibere(mobile->second);
    // Must run last, or holidays would be counted as working days. January 2026 has 22 weekdays;
    // 1, 2, 6 and 7 January take away four and the 24th is a Saturday, which leaves 18 days and
    // 144 hours.
    ScrieInBaza(tr, mesaje, titlu, [&] {
        kdb::Query q(tr);
        q.setSql(QStringLiteral(" insert into ZILE_LUCRATOARE(NRZILELUCRATOARE,luna,ANUL,nrore) select "
                                "count(*),luna,an,count(*)*8 from zile_an where liber=:liber and an=:an group by luna,an "));
        q.set(QStringLiteral("liber"), "F");
        q.set(QStringLiteral("an"), static_cast<int>(an));
        q.execute();
    });
}

} // namespace shell
