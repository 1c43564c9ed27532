#pragma once
// The invoice number from a chosen series, allocated in a unit of its own
// that commits before the invoice is written: the first free number of the
// series is marked allocated only while it is still free, so two invoices
// saved at once never take the same number. A number drawn is never given
// back, also when the invoice then fails.

#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace sales {

struct NumarAlocat {
    int id = 0;          // the SERIIGENERATENEW row
    QString nr, seria;
};

struct CerereNumar {
    int idSerie = 0;     // SERIIDOCUMENTENEW id
    int idPartener = 0;
    QString partener;    // "Cumparator", trimmed
    QString operatorNume;
    QDateTime acum = QDateTime::currentDateTime();
};

// The allocation unit on `wTr`. nullopt when the series has no free number
// left (the message is shown) or the database failed (its text is shown).
std::optional<NumarAlocat> alocaNumarDinSerie(platform::db::Transaction& wTr, const CerereNumar& c, shell::Mesaje& mesaje);

// A pre-generated number marked allocated inside the caller's unit.
void marcheazaNumarAlocat(platform::db::Transaction& tr, int idNumar, const CerereNumar& c);

} // namespace sales
