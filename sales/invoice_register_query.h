#pragma once
// The register of issued invoices: its query from the filter bar's choices.
// The year filter is a range on DATA so the date index serves it.

#include <QString>

namespace platform::db { class Query; }

namespace sales {

enum class OptiuneFiltruFacturi { NrDoc, Client, ArticolDenumire, ArticolLot, ArticolCod, ServiciuDenumire };

struct FiltruFacturi {
    OptiuneFiltruFacturi optiune = OptiuneFiltruFacturi::NrDoc;
    QString text;
    bool totiAnii = false;
    bool toateFacturile = false;       // also the invisible ones
    bool alteActivitati = true;
    int anul = 0;
};

void InterogareFacturi(platform::db::Query& q, const FiltruFacturi& f);
// The goods lines of one invoice.
void InterogarePFacturi(platform::db::Query& q, int idDoc);

}  // namespace sales
