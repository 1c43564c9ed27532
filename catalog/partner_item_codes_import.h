#pragma once
// "Import coduri articole parteneri" (TForm961): the codes and names under which
// one customer or one supplier knows our items, read from a workbook, paired with
// items of the register and saved as that partner's item codes (CODURIEXTERNEC
// for customers, CODURIEXTERNE for suppliers). Reading ignores a row's errors;
// the save is one transaction, all or nothing.

#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace platform::files { class Worksheet; }

namespace catalog {

enum class TipCoduriPartener { Clienti, Furnizori };

struct ColoaneCoduriPartener {
    int cod = 0, denumire = 1, cantitate = 2, codProducator = 3, producator = 4, codKorvane = 5;   // 0 = "A"
    int dePeLa = 2;   // "Importa de la pozitia"
};

struct RandCodPartener {
    QString codPartener, denumirePartener, cantitate, codProducator, codKorvaneImport, producator;
    QString idProd, denumire, um;   // the paired item
    bool inregistrat = false;       // "Status": the partner already has this code
    bool aplicaCodProducator = false;
};

// Every row from `dePeLa` on; a cell the row does not have reads as empty text.
std::vector<RandCodPartener> CitesteCoduriPartener(platform::files::Worksheet& foaie, const ColoaneCoduriPartener& c,
                                                   TipCoduriPartener tip, int idPartener, platform::db::Transaction& rTr,
                                                   const std::function<void(int)>& progres = {});

struct ArticolCuUm {
    QString idProd, denumire, um;
};

// "Cauta cod articol dupa cod Korvane import": the item whose code is the text,
// ignoring case; an item whose unit or secondary unit is missing from UM is not found.
std::optional<ArticolCuUm> ArticolDupaCod(const QString& cod, platform::db::Transaction& rTr);
// Items whose code (or name) starts with the text, ignoring case; at most `cate`.
QList<ArticolCuUm> ArticoleCuPrefix(const QString& text, bool dupaDenumire, int cate, platform::db::Transaction& rTr);

struct PartenerGasit {
    int id = 0;
    QString denumire;   // as stored
};
// Partners whose name starts with the text, ignoring case (partner 0 never); at most `cate`.
QList<PartenerGasit> ParteneriCuPrefix(const QString& text, int cate, platform::db::Transaction& rTr);

// The save: every row with an item becomes the partner's code, matched on (item,
// code) whichever partner had it; rows marked so write the producer code and the
// remark into the item. Runs on `wTr` inside the caller's write; throws on error.
void SalveazaCoduriPartener(const std::vector<RandCodPartener>& randuri, TipCoduriPartener tip, int idPartener,
                            platform::db::Transaction& wTr);

} // namespace catalog
