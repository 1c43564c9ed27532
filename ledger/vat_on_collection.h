#pragma once
// VAT on collection at month end. Invoices under the regime keep their VAT in
// a non-exigible account until they are paid (supplier side, note "TVP",
// rows in PLATITVAINCASARE) or collected (customer side, note "TVI", rows in
// INCASARITVAINCASARE); each run rebuilds the working month's rows and its one
// note, moving the VAT between the two accounts of CONTARITREZO row 9 or 10.
// A run replaces what an earlier run of the month wrote, so running twice
// never doubles anything; the two sides share the month-end guard.

#include "ledger/month_end_common.h"

#include <QVector>

namespace ledger {

namespace tvaincasare {
inline const QString Plati = QStringLiteral("TVP");
inline const QString Incasari = QStringLiteral("TVI");
inline const QString StornoFactura = QStringLiteral("Storno factura");
// guard rows of the two runs
inline const QString BlocarePlati = QStringLiteral("TVA_INCASARE_PLATI");
inline const QString BlocareIncasari = QStringLiteral("TVA_INCASARE_INCASARI");
} // namespace tvaincasare

// Debit and credit accounts of a CONTARITREZO row (0 when missing).
struct ConturiSetare {
    int idContDebit = 0, idContCredit = 0;
    bool complete() const { return idContDebit != 0 && idContCredit != 0; }
};
ConturiSetare ConturileSetarii(platform::db::Transaction& tr, int idSetare);

// Paid share of an invoice: settled / total to 6 decimals, halves away from zero.
double CotaPlatita(double suma, double total);

// Supplier side ("&Start"). False when refused (closed month, another run,
// accounts missing); errors of a phase are shown and the run goes on.
bool PrelucreazaPlatiTvaLaIncasare(const MediuInchidere& m);
// "&Anuleaza inchiderea": the month's generated rows and its "TVP" note go;
// rows added independently stay.
bool AnuleazaPlatiTvaLaIncasare(const MediuInchidere& m);
// "Storneaza operatiunea ...": negated copies of the rows, kept by later
// runs, dated the last day of month `idLuna` (an IDLUNA row).
bool StorneazaPlatile(const MediuInchidere& m, const QVector<int>& ids, int idLuna);
// "Sterge documentul ..." (only independently added rows) and "Sterge
// operatiunea ..." (any row); the journal is not touched.
bool StergePlatile(const MediuInchidere& m, const QVector<int>& ids, bool doarIndependente);

// Customer side ("Start"): every row of the month rebuilt in one transaction.
bool PrelucreazaIncasariTvaLaIncasare(const MediuInchidere& m);
bool AnuleazaIncasariTvaLaIncasare(const MediuInchidere& m);
bool StergeIncasarile(const MediuInchidere& m, const QVector<int>& ids);

} // namespace ledger
