#pragma once
// The daily Z reports of the fiscal cash registers (MONETARE): each posts one
// note in the working month (kind "MON"), the cash account debited with the
// value without VAT against revenue and with the VAT against output VAT, and
// the note's sales VAT journal is rebuilt.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QDate>
#include <QString>
#include <optional>

namespace ledger {

struct Monetar {
    int id = 0, idJurnCont = 0;
    QString nrDoc, nrAmef, explicatii;
    QDate data;               // invalid when empty
    int nrBonuri = 0;
    double valCtva = 0, valFtva = 0, valTva = 0;
    int idContCasa = 0, idContVenit = 0, idContTva = 0;
    int idJurnBaza = 0, idJurnTva = 0, idNota = 0;
    double cotaTva = 0;       // percent
    int idLista = 0;
    QString codLista, codSaft, taxType;
};

// The amounts after one of the three boxes was typed (an emptied box is 0).
struct SumeMonetar {
    double cuTva = 0, faraTva = 0, tva = 0;
};
SumeMonetar DinValoareCuTva(double cuTva, double cota);
SumeMonetar DinValoareFaraTva(double faraTva, double cota);
SumeMonetar DinTva(const SumeMonetar& s, double tva);

// A VAT code for deliveries (TVALIVRARI) with its journals' numbers.
struct CodTvaLivrare {
    int id = 0, idBaza = 0, idTva = 0;
    QString codTaxa, codSaft, taxType;
    double cota = 0;
    QString nrJurnalBaza, nrJurnalTva;
};
std::optional<CodTvaLivrare> CautaCodTvaLivrare(platform::db::Transaction& tr, const QString& cod);

// An account typed into the report: the analytic account of the chart, or a
// refusal told under "Monetare" (nullopt).
struct ContMonetar {
    int id = 0;
    QString simbol;
};
std::optional<ContMonetar> CautaContMonetar(platform::db::Transaction& tr, const QString& simbol, shell::Mesaje& mesaje);

enum class ModMonetar { Nou = 0, Modificare = 1 };
// "&Salveaza": the checks (the first failing told under "Monetare"), the
// report and its note in one transaction, then the VAT journal. A new
// report's ids are set into `m`. `laNumar` tells where the focus goes back.
bool SalveazaMonetar(Monetar& m, ModMonetar mod, platform::db::Database& db, platform::db::Transaction& wTrans,
                     platform::db::Transaction& rTrans, const shell::WorkingContext& ctx, shell::Mesaje& mesaje,
                     bool* laNumar = nullptr);

// "&Modifica" / "&Sterge" are refused outside the working month.
bool MonetarInLunaCurenta(const QDate& data, const shell::WorkingContext& ctx, shell::Mesaje& mesaje);
// "&Sterge" after the month check and the question: the report, its lines and VAT journal.
bool StergeMonetar(int id, int idJurnCont, platform::db::Transaction& wTrans, const shell::WorkingContext& ctx,
                   shell::Mesaje& mesaje);

} // namespace ledger
