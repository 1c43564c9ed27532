#pragma once
// A discount on the whole invoice: one negative service line, a percentage
// of the current totals or a fixed amount in lei.

#include "sales/invoice_services_values.h"

#include <functional>
#include <optional>

namespace sales {

struct CerereDiscount {
    bool procentual = true;
    double numar = 0;          // the percentage or the amount
};

// The refusal's message, or nullopt when a discount line may be added.
// `totaluri` is computed only once the first two checks pass.
std::optional<QString> refuzDiscount(const CerereDiscount& c, bool areLinii, const std::function<Totaluri()>& totaluri);

// The discount line over totals `t`, started from `vida` (PozitieVidaServicii).
LinieServiciu linieDiscount(const CerereDiscount& c, const Totaluri& t, LinieServiciu vida, double curs);

} // namespace sales
