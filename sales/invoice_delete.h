#pragma once
// Deleting and cancelling issued invoices: the checks that keep an invoice the
// tax authority received, one collected or financed, one outside the working
// month or accounted for without the right; then the removal of everything
// its save wrote (a cancelled invoice keeps its header at zero values). The
// number stays used in its series either way: marked cancelled, never freed.

#include "platform/db/transaction.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace sales {

// An invoice as the register's row shows it.
struct FacturaEmisa {
    int idDoc = 0;
    QDate data;
    QString nrDoc, seria, client;
    int statusRoFact = 0;
    QVariant idJurnCont;     // null: no note
    int autorizare = 0;
};

struct Refuz {
    QString titlu, text;
};

// What the checks need besides the invoice.
struct ContextStergere {
    QString luna, an;                                  // the working month
    std::function<bool(int operatie)> areDrept;
    bool restrictieModificare = false;                 // "Restrictii la modificat documente privind gestiunea"
};

// The first failing check of a deletion, in the register's order.
std::optional<Refuz> refuzStergere(platform::db::Transaction& rTr, const FacturaEmisa& f, const ContextStergere& c);
// The first failing check of a cancellation.
std::optional<Refuz> refuzAnulare(platform::db::Transaction& rTr, const FacturaEmisa& f, const ContextStergere& c);

// The invoice's rows and header, on the caller's transaction.
void stergeFactura(platform::db::Transaction& wTr, const FacturaEmisa& f, const QString& luna, const QString& an);
// The same rows but the header and the month's stock ledger; the header
// marked cancelled with zero values, the number cancelled under `operatorNume`.
void anuleazaFactura(platform::db::Transaction& wTr, const FacturaEmisa& f, const QString& luna, const QString& an,
                     const QString& operatorNume);

}  // namespace sales
