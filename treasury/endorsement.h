#pragma once
// An endorsement: a payment instrument the company received passed on to a
// partner in payment of that partner's invoices. Its checks, its save (the
// row, the journal line, the settlement rows and the mark on the
// instrument), its deletion and the register's lists.

#include "platform/db/query.h"
#include "treasury/incoming_order_save.h"

#include <optional>

namespace treasury {

struct Endorsement {
    int modificare = 0;          // SeteazaModificare
    int idDoc = 0, idJurnCont = 0;
    int idEfect = 0, idEfectInitial = 0, idPartenerEfect = 0;
    int idPartener = 0, idContDebit = 0, idContCredit = 0, idNota = 0;
    QString nrDoc, dataText, explicatii;
    QDate data;
    double valoare = 0;
    QString contDebit, contCredit;   // the account fields as they stand
    QString partener;                // the partner field
    QString nrEfect, totalEfect;     // "Efect de plata/incasare", "Total efect" as shown
    QList<AllocationLine> facturi;   // iddocfact, idpart, nrdoc, datadoc, totdoc, factCont, curent
};

enum class CampGirare { Nimic, Data, Efect };

// The save's checks in order: the message and where the focus goes.
std::optional<std::pair<QString, CampGirare>> verificaGirare(const Endorsement& g, const QString& luna, const QString& an);

// Everything before the commit. An instrument already settled (by another
// endorsement or user) stops the save with the reason.
void scrieGirare(Endorsement& g, const ContextSalvare& ctx);
// After the commit: the audit row and the journal history.
void dupaSalvareGirare(const Endorsement& g, const ContextSalvare& ctx);

// The register's deletion in working month `luna` `an` (the audit row follows).
void stergeGirare(platform::db::Transaction& tr, const QString& luna, const QString& an, int idDoc, int idJurnCont, int idEfect);

enum class OptiuneFiltruGirari { NrDoc, Partener, Explicatii };
void InterogareGirari(platform::db::Query& q, OptiuneFiltruGirari optiune, const QString& filtru);
void InterogarePGirari(platform::db::Query& q, int idDoc);

} // namespace treasury
