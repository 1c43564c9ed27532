#pragma once
// Corrections applied to selected issued invoices without reopening them:
// marks, due dates, the lines' VAT code, the payment mode, the client account,
// the sales classification, the series link and the euro rate. Each runs on
// the caller's transaction; the caller commits once (or per invoice where the
// register keeps what succeeded).

#include "platform/db/transaction.h"
#include "sales/invoice_delete.h"
#include "sales/invoice_line.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace sales {

// A selected invoice as the edits read it from the register's row.
struct FacturaSelectata : FacturaEmisa {
    int idClient = 0;
    QString isOperat;
    double curs = 0, valFtva = 0;
};

// A one-statement-per-table mark: the statements run for every invoice with
// :iddoc and the edit's fixed values.
struct MarcajFacturi {
    QStringList instructiuni;
    QVariantMap valori;
};

// The marks of the register's menu, by their menu caption.
const MarcajFacturi& marcaj(const QString& comanda);

void aplicaMarcaj(platform::db::Transaction& wTr, const QList<FacturaSelectata>& facturi, const MarcajFacturi& m);

// The due date `zile` days after each invoice's date (rounded, halves to even).
void aplicaScadentaZile(platform::db::Transaction& wTr, const QList<FacturaSelectata>& facturi, double zile);
// The due date `data`, the days counted from each invoice's date (never negative).
void aplicaScadentaData(platform::db::Transaction& wTr, const QList<FacturaSelectata>& facturi, const QDate& data);
// The header's and every line's VAT code; amounts unchanged.
void aplicaListaTva(platform::db::Transaction& wTr, const QList<FacturaSelectata>& facturi, const CodTva& cod);

// The payment modes and their e-Factura codes, in the box's order.
const QList<QPair<QString, QString>>& moduriIncasare();
QString codIncasare(const QString& mod);
void aplicaModIncasare(platform::db::Transaction& wTr, const QList<FacturaSelectata>& facturi, const QString& cod,
                       const QString& mod);
// The client account on the open item, header and lines of the invoices not yet
// processed in accounting.
void aplicaContClient(platform::db::Transaction& wTr, const QList<FacturaSelectata>& facturi, int idCont);
void aplicaIncadrare(platform::db::Transaction& wTr, const QList<FacturaSelectata>& facturi, const QString& incadrare);

// The invoice's number marked allocated in its series when still free.
void leagaDeSerie(platform::db::Transaction& wTr, const FacturaSelectata& f, const QString& operatorNume);
// The euro rate of the invoice's date; false (nothing written) when the invoice
// is not at rate 1 or the day has no rate.
bool recalculeazaCursEuro(platform::db::Transaction& wTr, const FacturaSelectata& f);

}  // namespace sales
