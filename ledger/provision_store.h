#pragma once
// Provisions (PROVIZIOANE) and their cancellations (PROVIZINCHISE): small
// documents of one journal line each (kind "PVZ") in the working month.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QDate>
#include <QString>
#include <optional>

namespace ledger {

enum class FelProvizion { Constituire, Anulare };

struct DocumentProvizion {
    int id = 0;
    int idProviz = 0;            // cancellations: the provision cancelled
    QString nrDoc, explicatii;
    QDate data;                  // invalid when empty
    double suma = 0;
    int idNota = 0, idContDebitor = 0, idContCreditor = 0;
    bool genereazaNota = true;   // "Genereaza note contabile"
    int idJurnCont = 0;
    bool avusese = false;        // the document had a journal line when it was opened (IsOperat)
};

// An account typed into the window: the working month's account without
// analytics; refusals told under "Provizioane".
std::optional<int> CautaContProvizion(platform::db::Transaction& tr, const QString& sufix, const QString& simbol,
                                      shell::Mesaje& mesaje);

enum class ModProvizion { Nou = 0, Modificare = 1 };
// "Salveaza": the checks, the question, the document and its line in one
// transaction, then the journal history. The ids are set into `d`.
bool SalveazaProvizion(DocumentProvizion& d, FelProvizion fel, ModProvizion mod, platform::db::Database& db,
                       platform::db::Transaction& wTrans, platform::db::Transaction& rTrans,
                       const shell::WorkingContext& ctx, shell::Mesaje& mesaje, bool* laData = nullptr);

// "Sterge" of the registers: a provision with cancellations, or a document of
// another month, is refused; then the question and the delete with the line.
bool StergeProvizion(const DocumentProvizion& d, FelProvizion fel, platform::db::Transaction& wTrans,
                     platform::db::Transaction& rTrans, const shell::WorkingContext& ctx, shell::Mesaje& mesaje);

} // namespace ledger
