#pragma once
// Saving the records read from a spreadsheet as sales invoices of the working
// month: a header per run of consecutive records with the same number, a
// service line per record, optionally the open item. Every write step is
// committed by itself; a failed step is shown and the save goes on.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "sales/invoice_sheet_import_read.h"
#include "shell/core/messages.h"

#include <functional>

namespace sales {

struct MediuSalvareFoaie {
    platform::db::Database& db;
    platform::db::Transaction& rTr;
    platform::db::Transaction& wTr;
    shell::Mesaje& mesaje;
    QString utilizator;
    QString luna, an;               // the working month
    double cotaTvaLuna = 0;
    bool reimporta = true;          // "Reimporta facturile"
    bool deIncasat = true;          // "Adauga in facturi de incasat"
    std::function<void(int pozitie, int maxim)> progres = [](int, int) {};
};

enum class RezultatSalvareFoaie { Oprita, Salvata };

// Oprita: a check failed (nothing written) or the line deletions failed.
RezultatSalvareFoaie salveazaFacturiFoaie(const QList<RandFacturaFoaie>& randuri, MediuSalvareFoaie& m);

}  // namespace sales
