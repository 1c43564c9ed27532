#pragma once
// "Import cod articol client/furnizor/korvane - Excel" (TForm577): a list of
// codes and quantities from a workbook (a customer's bill of materials, an order
// list) matched to our items by a customer's code, a supplier's code, our code or
// our name, and priced. Reading writes nothing and swallows a row's errors. The
// apply actions write correspondences and prices back, each in one transaction.

#include "catalog/partner_item_code_pricing.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <functional>
#include <vector>

namespace platform::files { class Worksheet; }

namespace catalog {

// "Import dupa"
enum class ImportDupa { CodClient = 0, CodFurnizor = 1, CodKorvane = 2, DenumireKorvane = 3 };
const QStringList& VariantaImportDupa();

struct SetariImportCoduri {
    ImportDupa dupa = ImportDupa::CodKorvane;
    int coloanaCod = 0, coloanaCantitate = 1;   // 0 = "A"
    int dePeLa = 2;
    bool celMaiBunPret = false;
    double curs = 1;
};

std::vector<RandCodImport> CitesteCoduriImport(platform::files::Worksheet& foaie, const SetariImportCoduri& s,
                                               platform::db::Transaction& rTr, const std::function<void(int)>& progres = {});

struct Operator {
    QString nume;
    QDate azi;
    QTime ora;
};

// "Aplica corespondenta cod articol client in dosar articole": each row with an item
// and an import code becomes the client's code (matched on item and code) and "Succes".
void AplicaCorespondentaClient(std::vector<RandCodImport>& randuri, int idClient, platform::db::Transaction& wTr);
// The position of the first row without a supplier (1 = first), 0 when every row has one.
int RandFaraFurnizor(const std::vector<RandCodImport>& randuri);
// "Adauga preturi si furnizor implicit in achizitii": the "Succes" rows' prices into
// the supplier catalogue, matched on supplier and item.
void AdaugaPreturiAchizitii(const std::vector<RandCodImport>& randuri, const Operator& op, platform::db::Transaction& wTr);
// "Aplica preturi si furnizor ca preturi implicite in antecalcul": the items' default prices.
void AplicaPreturiImplicite(const std::vector<RandCodImport>& randuri, double curs, const Operator& op,
                            platform::db::Transaction& wTr);

} // namespace catalog
