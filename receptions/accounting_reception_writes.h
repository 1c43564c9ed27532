#pragma once
// The write steps of an accounting reception's save, in the order the save
// runs them inside its one transaction (m.wTr).

#include "receptions/accounting_reception.h"
#include "receptions/accounting_reception_context.h"

namespace receptions {

int generator(MediuReceptie& m, const char* nume);
// One statement with named values on the save's transaction.
void executa(MediuReceptie& m, const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valori);
// Numbers in the general format and dates as the window shows them, in the texts the save composes.
QString numarText(double x);
QString dataText(const QDate& d);

// The quantitative receptions loaded into the window belong to this
// reception now; one already processed into another stops the save.
void marcheazaReceptiiCantitative(const ReceptieContabila& r, MediuReceptie& m);
// The proposal's rows grouped into the month's journal under the posting id.
void scrieJurnal(const ReceptieContabila& r, MediuReceptie& m);
// The posting's journal, management-ledger rows and customs VAT removed before they are written again.
void stergeJurnal(const ReceptieContabila& r, MediuReceptie& m);
void scrieTvaVama(const ReceptieContabila& r, MediuReceptie& m);

// The payable: drawn and inserted (new), or kept, added, updated or removed (modified).
void scriePartidaNoua(ReceptieContabila& r, MediuReceptie& m);
void scriePartidaModificata(ReceptieContabila& r, MediuReceptie& m);
// The rows of "Plati efectuate" as settlements of the payable.
void scrieDecontari(const ReceptieContabila& r, MediuReceptie& m);
void scriePlataImediata(ReceptieContabila& r, MediuReceptie& m);

// The services rows, their advances and their management-ledger rows.
void scrieServiciiNoi(ReceptieContabila& r, MediuReceptie& m);
void scrieServiciiModificate(ReceptieContabila& r, MediuReceptie& m);

} // namespace receptions
