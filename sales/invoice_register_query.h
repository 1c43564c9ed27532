#pragma once
// The register of issued invoices: its query from the filter bar's choices,
// and the detail queries of the focused invoice.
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
// Its service and advance lines.
void InterogareServicii(platform::db::Query& q, int idDoc);
// The delivery dispositions it invoiced.
void InterogareDispozitii(platform::db::Query& q, int idDoc);
// The settlements of its open item.
void InterogareIncasari(platform::db::Query& q, int idDoc);

}  // namespace sales
