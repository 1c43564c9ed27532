#pragma once
// A remittance: a courier's or online platform's payment of customer invoices
// it collected for the company. Its checks, its proposed journal note (kept
// under the window's temporary key), its save (the row, the category rows,
// the settlement rows and the journal lines grouped from the note), its
// deletion and the register's lists.

#include "platform/db/query.h"
#include "treasury/incoming_order_save.h"

#include <optional>

namespace treasury {

struct RemittanceInvoice : AllocationLine {
    int factIdCont = 0;   // the invoice's account id; 0 when its symbol is not in the chart
};

struct Remittance {
    int modificare = 0;
    int idDoc = 0, idJurnCont = 0;
    QString idDocTmp;                 // the temporary key of the proposed note
    QString nrDoc, dataText, explicatii;
    QDate data;
    double suma = 0;
    int idContDebit = 0, idContCredit = 0, idContBancar = 0, idNota = 0, nrNota = 0, idPartener = 0, idCategorie = 0;
    QString contDebit, contCredit;    // the account fields as typed
    QString contBancar;               // the bank account's number as shown
    QString partener;                 // the courier's or platform's name
    QList<RemittanceInvoice> facturi;
    QList<CategoryLine> categorii;
};

struct RefuzRemitere {
    QString titlu, mesaj;
    bool focusData = false;
};

// Checks 1 to 10 of the save, in order.
std::optional<RefuzRemitere> verificaRemitere(const Remittance& b, const QString& luna, const QString& an);

// EfectuareNotaContabila, in three parts: the refusals with a message (title
// "Incasari  borderou curier/platforma online"), the note written under the
// temporary key (in the caller's transaction), and the silent check of the
// note read back (false: nothing to post, or an account with analytics).
std::optional<QString> refuzNotaPropusa(const Remittance& b);
void scrieNotaPropusa(platform::db::Transaction& tr, const Remittance& b);
bool notaPropusaValida(platform::db::Transaction& tr, const QString& idDocTmp);
// The window's cleanup on close.
void stergeNotaPropusa(platform::db::Transaction& tr, const QString& idDocTmp);

// Everything before the commit (new when `modificare` is 0; ids taken into `b`).
void scrieRemitere(Remittance& b, const ContextSalvare& ctx);
void dupaSalvareRemitere(const Remittance& b, const ContextSalvare& ctx);

// The register's deletion in working month `luna` `an` (the audit row follows).
void stergeRemitere(platform::db::Transaction& tr, const QString& luna, const QString& an, int id, int idJurnCont);

enum class OptiuneFiltruRemiteri { NrDoc, Partener, Explicatii };
void InterogareBorderouIncasari(platform::db::Query& q, OptiuneFiltruRemiteri optiune, const QString& filtru);
void InterogarePozitiiBorderou(platform::db::Query& q, int id);
// The category rows of remittance `id` with their codes and names.
void categoriiRemitere(platform::db::Query& q, int id);

} // namespace treasury
