#pragma once
// The item register's list (PRODUSE with its units): the items whose code,
// name or internal code starts with the typed text, compared in lower case.
// "lower(col) like" never uses an index in Firebird 3, so the list asks
// "lower(col) starting with" over the indexes computed by lower(col); only a
// text that holds "%" or "_" is taken as a LIKE pattern.
//
// Every row carries the columns below, which the picker hands back by name:
//   IDPROD, DENUMIRE, UM (unit name), IDUM, IDUMSEC, UMSEC, PARITATE, IDUMLIV,
//   UMLIV (delivery unit name), CODEFACTURA (the unit's e-Factura code),
//   CODINTERN, CALITATEMATERIAL, CATEGORIE, PACHET, CALMATOBL, TIPARTICOL,
//   CODARTFURN, DENUMIREENGLEZA, DENTIPARIBIL, OBSERVATII, GRUPA, IDGRUPAP,
//   GRUPAMATPRIME, CODBARE, ISCODBAREUNIC, GREUTATE, AMBALAJ, NRBUC,
//   GREUTATEABRUTAMBALAJ, MASANETA_LUNG, UMMSNETA, UMMSNETAKG, UMMSNETALG,
//   UMLUNGIME, CODINTRASTAT, IDCODCPV, IDCODTAXINVERSA, TVA, CTC, ISREVIZIE,
//   REVIZIE, STOCABIL, SEMIFABRICAT, BLOCATCONSUM, BLOCATPRET, VERIFICAT,
//   CODARTICOLCORESPONDENT, IDPRODSERIE, DURATAAPROVIZ, STOCMINIM,
//   STOCSIGURANTA, STOCMAXIM, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT,
//   COSTPRESTABILITEURO, PRETPERKG, PRETPERKGEURO, CURSVALUTAR, FURNIZOR,
//   DATAPRET, OPERATORPRET, PRETBUGET, ARHIVAT.
// The long description (DESCRIERE) is read with the item's details.

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QString>
#include <optional>

namespace catalog {

// The entries of the register's search-column list (dxPickEdit1).
enum ItemSearchColumn { CautaCod = 0, CautaDenumire = 1, CautaCodIntern = 2 };

// Items a restricted user may see: by the names of the main groups
// (PERMISIUNIGRUPE, on GRUPA) or of the secondary groups
// (PERMISIUNIGRUPEMATPRIME, on GRUPAMATPRIME) granted to him.
struct ItemGroupRestriction {
    bool byMainGroup = false;
    int idUser = 0;
};

inline const QString kVizibilitateAchizitii = QStringLiteral("Visibilitate achizitii dupa grupa principala");
inline const QString kVizibilitateStocuri = QStringLiteral("Visibilitate stocuri dupa grupa principala");

// None for a user who sees every group (right 1189); otherwise by main group
// when the setting `setare` is "Da", else by secondary group.
std::optional<ItemGroupRestriction> itemGroupRestriction(bool seesEveryGroup, platform::db::Database& db,
                                                         platform::db::Transaction& tr, const QString& setare,
                                                         int idUser);

struct ItemListFilter {
    int column = CautaCod;   // an ItemSearchColumn; any other value searches the code
    QString text;            // as typed: trimmed and lower-cased here
    std::optional<ItemGroupRestriction> groups;
};

// The statement of the list, ordered by the searched column; the placeholder
// item "-" is never listed.
QString itemListSql(const ItemListFilter& f);
// Prepares and opens the list on q.
void openItemList(platform::db::Query& q, const ItemListFilter& f);

} // namespace catalog
