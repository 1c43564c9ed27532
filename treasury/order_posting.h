#pragma once
// The writes both payment-order saves make the same way: rows from a list of
// column values, the working month's tables, the management-journal and
// purchase-budget rows of an order touching an expense account and its
// category split rows.

#include "platform/db/transaction.h"
#include "treasury/incoming_order_save.h"

#include <QList>
#include <QVariant>
#include <utility>

namespace treasury {

// Column names and their values; the names come from the code, never from input.
using Valori = QList<std::pair<const char*, QVariant>>;

void insereaza(platform::db::Transaction& tr, const QString& tabela, const Valori& valori);
// An update of `valori` on the row whose `cheie` column is `id`.
void actualizeaza(platform::db::Transaction& tr, const QString& tabela, const Valori& valori, const char* cheie, int id);
void executa(platform::db::Transaction& tr, const QString& sql, const char* parametru, const QVariant& valoare);
QVariant nulDacaNu(bool conditie, const QVariant& v);

// The order row's columns both order kinds write, `tipOrdin` its TIPORDIN.
Valori valoriOrdin(const IncomingOrder& o, const ContextSalvare& c, const QString& tipOrdin);
// The order row inserted (a new order, with its first status) or updated.
void scrieOrdinul(const IncomingOrder& o, const ContextSalvare& c, const Valori& valori, const QString& statusNou);

// The working month's table `baza`<MM><YYYY>, checked.
QString tabelaLunii(const QString& baza, const ContextSalvare& c);

// An expense account (class 6).
bool cheltuiala(const QString& simbol);

// One management-journal row and its purchase-budget row.
void scrieGestiuneSiBuget(const IncomingOrder& o, const ContextSalvare& c, double valoare, int idContDebit, int idContCredit,
                          const QString& tipDocument, const QString& obs, const QString& explicatiiBuget);

// The bank commission's journal line: `baza` as position 2, the commission
// account debited and `idContC` (the bank's side) credited.
shell::RandJurnalDocument liniaComisionului(const IncomingOrder& o, const shell::RandJurnalDocument& baza, int idContC);

// A bulk-posted order: its new journal id on the order, posted, and on its settlement rows.
void marcheazaNotaGenerata(const IncomingOrder& o, const ContextSalvare& c);

// One category split row (TREZORERIEPOZ) of an order.
struct RandCategorie {
    QString tipDocument, tipOperatiune;
    int idContDebit = 0, idContCredit = 0;
    double sumaDoc = 0, sumaDocVal = 0;
    int idPartD = 0, idPartC = 0, idCategorie = 0;
    double curent = 0, curentVal = 0;
    QString incadrare;
};
void scrieRandCategorie(const IncomingOrder& o, const ContextSalvare& c, const RandCategorie& r);

} // namespace treasury
