#pragma once
// Follow-ups of the goods lines of issued invoices: the invoiced goods
// allocated to the client's open customer-order positions (and the allocation
// undone), goods lines put in custody and taken out, and a goods line entered
// in the product-guarantee register.

#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QList>
#include <QString>

namespace sales {

// "Repartizeaza livrarile automat pe comenzi de la clienti": invoices not yet allocated.
void RepartizeazaLivrari(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QList<int>& idDocs,
                         const QString& utilizator);
// "Anuleaza repartizeaza livrarile automat pe comenzi de la clienti".
void AnuleazaRepartizarea(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QList<int>& idDocs);

// "Adauga in custodie ..." for goods lines `idOutart` of invoice `idDoc`: false
// when not confirmed or stopped by an error (the lines done before stay).
bool AdaugaInCustodie(platform::db::Transaction& wTr, shell::Mesaje& mesaje, int idDoc, const QList<int>& idOutart,
                      const QString& utilizator);
// "Sterge din custodie ...".
bool StergeDinCustodie(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QList<int>& idOutart);

// "Adauga articolul in modulul gestiune garantii produse ...": true when the line was entered.
bool AdaugaInGarantiiProduse(platform::db::Transaction& wTr, shell::Mesaje& mesaje, int idDoc, int idOutart,
                             const QString& utilizator);

} // namespace sales
