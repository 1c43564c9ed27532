#pragma once
// The good-execution guarantee of an invoice: the phase amounts follow their
// percentages of "Total fara TVA (RON)" (and the other way round), the due
// dates follow their days; the save writes one GARANTIINEW document per phase
// with an amount and, unless a bank letter or policy covers it, its
// allocation against the invoice's receivable.

#include "platform/db/transaction.h"
#include "sales/invoice.h"
#include "sales/line_values.h"
#include "shell/commands/open_items.h"

#include <optional>
#include <utility>

namespace sales {

// The contract's phase percentages (PROCGARANPIF, PROCGARANEXP); none without a contract row.
std::optional<std::pair<double, double>> procenteGarantieContract(platform::db::Transaction& rTr, int idContract);

// Ticking the box: the contract's percentages (0 without one) and the amounts on the total, not rounded.
void bifeazaGarantie(Garantie& g, const std::optional<std::pair<double, double>>& procente, double totalFaraTva);
// A typed percentage or amount (empty: both 0); a total of 0 keeps the other value.
void schimbaProcentGarantie(GarantieFaza& faza, std::optional<double> procent, double totalFaraTva);
void schimbaValoareGarantie(GarantieFaza& faza, std::optional<double> valoare, double totalFaraTva);
// The totals were recomputed: both amounts follow their percentages.
void recalculeazaGarantie(Garantie& g, double totalFaraTva);
// Days and due date of a phase from each other, counted from the registration date.
void schimbaZileGarantie(GarantieFaza& faza, int zile, const QDate& data);
void schimbaScadentaGarantie(GarantieFaza& faza, const QDate& scadenta, const QDate& data);

// The save's guarantee step (after the receivable): documents written,
// rewritten or removed as the box and the amounts say.
void scrieGarantii(platform::db::Transaction& tr, const shell::PartideDeschise& partide, Factura& f, const Totaluri& t,
                   const QString& utilizator);
// A reopened invoice's guarantee (its phase documents, or a single older one).
void citesteGarantii(platform::db::Transaction& rTr, int idDoc, int idDocGarantie, Garantie& g, int& idLucrare,
                     QString& lucrare);

} // namespace sales

namespace sales {

struct ContractGasit {
    int id = 0;
    QString nr;
    double procent1 = 0, procent2 = 0;
};
// A typed "Nr. contract": the client's active contract of that number (case ignored).
std::optional<ContractGasit> cautaContract(platform::db::Transaction& rTr, int idPartener, const QString& text);

struct LucrareGasita {
    int id = 0;
    QString denumire;
};
// A typed "Lucrare/Obiectiv": the one active works of a customer order whose
// name starts with the text; none when no works or several match.
std::optional<LucrareGasita> cautaLucrare(platform::db::Transaction& rTr, const QString& text);

} // namespace sales
