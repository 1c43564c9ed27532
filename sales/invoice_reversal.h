#pragma once
// Reversal (storno) lines of goods sold earlier: the two lists of earlier
// sales a user chooses from, the reversal line at the sale's prices with its
// work row, and the save's refusal of a reversal larger than what is left of
// the sale.

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "sales/invoice.h"
#include "shell/core/messages.h"

#include <QString>

#include <optional>

namespace sales {

// The search of the two lists.
struct CautareStornari {
    int idDoc = 0;
    QString idDocTmp;
    int idClient = 0;
    bool totiClientii = false;
    QString optiune;          // "Optiune filtru"
    QString text;             // "Filtru ..."
};

// "Vanzari detaliate dupa pret de vanzare": one row per lot, sale prices and
// client with what can still be reversed.
void interogareIesiriCentralizate(platform::db::Query& q, const CautareStornari& c);
// "Vanzari detaliate dupa nr. document, data,client, etc ..": every sale issue row.
void interogareIesiriDetaliate(platform::db::Query& q, const CautareStornari& c);

// One chosen sale as the reversal quantities window holds it.
struct VanzareAleasa {
    int idIntrare = 0;
    QString idProd, denumire, um, codIntern, codBare;
    double limita = 0;        // "Cantitate limita"
    double cantitate = 0;     // "Operatiunea curenta"
    double pretInValuta = 0, pretVanzFtva = 0, pretVanzCtva = 0;
    int idGestCont = 0;
    QString contGest;
    int idGestionar = 0;
    double pretUnitar = 0;
};

// A typed "Operatiunea curenta": the value kept, or nullopt when refused
// (negative or above the limit; the cell keeps its previous value).
std::optional<double> cantitateStornoAcceptata(std::optional<double> tastat, double limita);

// The reversal line of `v` for `cantitate` (positive, reversed as negative),
// filled over `vida` (the invoice's empty line with its default VAT code).
LinieMarfa linieStorno(LinieMarfa vida, const VanzareAleasa& v, double cantitate);

// The line's work row with the sale's prices and the client, in a unit of its
// own; its id, or 0 when the database refused it (title "Stocuri").
int scrieRandStorno(platform::db::Transaction& wTr, const QString& idDocTmp, const LinieMarfa& l, int pozitia,
                    int idClient, shell::Mesaje& mesaje);

// At save: the first reversal line whose lot and prices reverse more than the
// earlier sales still allow (the other live invoices' reversals counted), as
// its message; nullopt when every reversal fits.
std::optional<QString> verificaStornari(platform::db::Transaction& rTr, const Factura& f);

} // namespace sales
