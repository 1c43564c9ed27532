#pragma once
// The lookups of the note window's boxes and grid cells: what a typed code,
// symbol, number or name stands for. Each reads on the caller's transaction;
// nullopt when nothing matches.

#include "ledger/account_kind.h"
#include "platform/db/transaction.h"

#include <QString>
#include <QVector>
#include <optional>

namespace ledger {

struct ContGasit {
    int id = 0;
    QString simbol;        // DENCONT trimmed
    bool areAnalitice = false;
    TipCont tip;
};
// The month's account whose DENCONT is the text (trimmed).
std::optional<ContGasit> CautaCont(platform::db::Transaction& tr, const QString& sufix, const QString& simbol);

struct PartenerGasit {
    int id = 0;
    QString denumire;      // trimmed
};
// Every partner whose name begins with the text, case-insensitively.
QVector<PartenerGasit> CautaParteneri(platform::db::Transaction& tr, const QString& inceput);

// A code with its id and name: a VAT journal, a note type, a management
// account, a classification, a cost centre.
struct CodGasit {
    int id = 0;
    QString cod;           // as the box shows it
    QString denumire;      // trimmed
};
// "Nr. jurnal TVA": equal (the line editor) or like (the grid) the typed number.
std::optional<CodGasit> CautaJurnalTva(platform::db::Transaction& tr, const QString& numar, bool caInceput);
std::optional<CodGasit> CautaTipNota(platform::db::Transaction& tr, const QString& numar);

enum class FelCodGestiune { ContGestiune, Clasificare, CentruCost };
std::optional<CodGasit> CautaCodGestiune(platform::db::Transaction& tr, FelCodGestiune fel, const QString& simbol);

struct ComandaGasita {
    int id = 0;
    QString codBare, idProd, denumire;   // trimmed
};
// The production order whose barcode is the text, whatever its case.
std::optional<ComandaGasita> CautaComanda(platform::db::Transaction& tr, const QString& codBare);

struct TaxaGasita {
    QString codTaxa, codBugetar;
    double cota = 0;
};
// A SAF-T tax code (TAXEWHTSAFT), and a tax type (TAXESAFT, only its code back).
std::optional<TaxaGasita> CautaCodTaxa(platform::db::Transaction& tr, const QString& codTaxa);
std::optional<QString> CautaTipTaxa(platform::db::Transaction& tr, const QString& codBugetar);

// The currencies of the "Moneda" lists (MONEDE by IDMONEDA): symbol and name.
struct Moneda {
    QString simbol, denumire;
};
QVector<Moneda> Monedele(platform::db::Transaction& tr);

} // namespace ledger
