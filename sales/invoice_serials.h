#pragma once
// The serial numbers that went out on the delivery dispositions an issued
// invoice covers, marked as sold on that invoice.

#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QList>
#include <functional>

namespace sales {

// "&Aloca serii dispuse" for invoices `idDocs`, one transaction each; false
// when a database error stopped the run (the invoices before stay marked).
bool AlocaSeriiDispuse(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QList<int>& idDocs,
                       const std::function<void(int)>& progres = {});

} // namespace sales
