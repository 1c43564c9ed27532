#pragma once
// The exchange rate of a currency on a date for the windows of every area,
// given by the area that owns the rates when it registers its windows:
//
//   services.state<shell::CursuriValutare>() = {citeste, descarca};
//
// Until then nothing is found and nothing is fetched.

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace shell {

struct CursuriValutare {
    // The rate stored for the currency symbol on the rate date; nullopt when none.
    std::function<std::optional<double>(const QString& simbol, const QDate& data)> citeste;
    // Fetches and stores the rates of that day (nothing offline or without the
    // service's key); errors reach the caller.
    std::function<void(const QDate& data)> descarca;

    // The stored rate, or after fetching the day's rates when there is none.
    std::optional<double> cursCuDescarcare(const QString& simbol, const QDate& data) const
    {
        if (!citeste)
            return std::nullopt;
        if (std::optional<double> c = citeste(simbol, data))
            return c;
        if (descarca)
            descarca(data);
        return citeste(simbol, data);
    }
};

} // namespace shell
