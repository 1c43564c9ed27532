/*
 * Writes the values of a new document line into the chosen lot itself, under the column names of
 * the receiving grid. addIssueLineValues is the entry: modes 5 and 19 go through delivery, mode 6
 * through transfer, and the others through the blocks that blocksOf assigns them. The lot must
 * already hold its own columns and CANT, since these are the source of nearly every value. The
 * database is read only for a customer order and for a consumption account.
 */
#include "stock/stock_ops_issue_lines.h"
#include "platform/db/query.h"

#include <QDate>

namespace stock {

namespace {

// Bit flags that blocksOf combines with "|", so a new block needs the next unused power of two.
enum Block : unsigned {
    Common = 1,
    StockQuantity = 2,   // lcCantStoc
    Groups = 4,          // item groups
    Remarks = 8,         // remarks and reception date
    Account = 16,        // per-item consumption account of the receiving warehouse
};
// The lot's own columns that a line takes under the same name (CODWBS,
// IDPOZDEVIZ, IDPOZPROIECT, IDPROIECT, IDINDEXFIS, IDCATEGCOST) are already in
// the lot as readLot gives it.

unsigned blocksOf(int mode)
{
    switch (mode) {
    case 2:
        return Common | StockQuantity | Groups | Remarks | Account;
    case 15:
    case 18:
    case 22:
        return Common | Groups | Account;
    case 13:
    case 21:
        return Common | Remarks;
    case 16:
    case 17:
        return Common | Account;
    // Modes 5, 6 and 19 land here as well: they have functions of their own and must not receive
    // the blocks on top.
    default:
        return 0;
    }
}

// Passes the value on as it is, keeping its type and a null; copyTrimmed below writes the text
// form instead.
void copy(shell::PickedRow& lot, const char* to, const char* from)
{
    lot.set(QString::fromLatin1(to), lot.value(QString::fromLatin1(from)));
}

void copyTrimmed(shell::PickedRow& lot, const char* to, const char* from)
{
    lot.set(QString::fromLatin1(to), lot.text(QString::fromLatin1(from)));
}

void common(shell::PickedRow& lot)
{
    // CANT is the quantity chosen in the dialog, not the lot's stock, and it drives both the
    // line's quantity and its value: 2.5 at a price of 4 gives 10.
    const double cant = lot.number(QStringLiteral("CANT"));
    lot.set(QStringLiteral("lcCantitate"), cant);
    copy(lot, "lcCodArticol", "IDPROD");
    copy(lot, "lcCodBare", "CODBARE");
    copy(lot, "lcDenumire", "DENUMIRE");
    copy(lot, "lcPretUnitar", "PRETUNITAR");
    copy(lot, "lcIdgestiune", "IDGESTIONAR");
    copy(lot, "lcIdLocatie", "IDLOCATIE");
    copy(lot, "lcIdStocIn", "ID");
    copy(lot, "lcIdContGest", "IDGESTCONT");
    copyTrimmed(lot, "lcContGest", "DENCONT");
    // not rounded: the document rounds its own totals
    lot.set(QStringLiteral("lcValoare"), lot.number(QStringLiteral("PRETUNITAR")) * cant);
    copyTrimmed(lot, "lcUM", "UM");
    copyTrimmed(lot, "lcLocatia", "AMPRENTA");
    copyTrimmed(lot, "lcAtribut1", "ATRIBUT1");
    copyTrimmed(lot, "lcAtribut2", "ATRIBUT2");
    copyTrimmed(lot, "lcAtribut3", "ATRIBUT3");
    copyTrimmed(lot, "lcStare", "STARE");
    copyTrimmed(lot, "lcObiectiv", "DENLUCRARE");
}

void remarks(shell::PickedRow& lot, bool invoiceDetails)
{
    // With the setting on, the remark names the lot's document, date and supplier, separated by "
    // / ", in place of the lot's own remark. A missing date leaves its place between the
    // separators empty.
    if (invoiceDetails) {
        const QDate data = lot.value(QStringLiteral("DATA")).toDate();
        lot.set(QStringLiteral("lcObservatii"), lot.text(QStringLiteral("NRDOC")) + QStringLiteral(" / ") +
                                                    data.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" / ") +
                                                    lot.text(QStringLiteral("FURNIZOR")));
    } else {
        copyTrimmed(lot, "lcObservatii", "OBS");
    }
    // The reception date is preferred and the document date is the fallback. When both are null,
    // lcDataReceptie is not set.
    for (const char* c : {"DATARECEPTIEI", "DATA"}) {
        const QVariant d = lot.value(QString::fromLatin1(c));
        if (!d.isNull() && d.isValid()) {
            lot.set(QStringLiteral("lcDataReceptie"), d);
            break;
        }
    }
}

// Looks up the account kept for this item in the receiving warehouse, which is not necessarily the
// lot's own.
void consumptionAccount(platform::db::Transaction& rTr, shell::PickedRow& lot, int warehouse)
{
    platform::db::Query q(rTr);
    // The account name comes from a subselect, so an account number without a match in NCONT still
    // returns its row.
    q.setSql(QStringLiteral("select a.CONTCONSUM, (select b.DENCONT from NCONT b where b.IDCONT = a.CONTCONSUM) "
                            "as DENCONTCONSUM from CONTARIPRODUSE a where a.IDPROD = :IDPROD and a.IDGESTIUNE = :IDGESTIUNE"));
    q.set("IDPROD", lot.text(QStringLiteral("IDPROD"))).set("IDGESTIUNE", warehouse);
    q.execute();
    // Without a row for the item and warehouse, both account columns are left untouched.
    if (!q.eof()) {
        lot.set(QStringLiteral("lcIdContConsum"), q.field(0).value());
        lot.set(QStringLiteral("lcContCons"), q.field(1).asString().trimmed());
    }
    q.close();
}

void copyAll(shell::PickedRow& lot, std::initializer_list<std::pair<const char*, const char*>> pairs, bool trimmed)
{
    // Each pair reads target first, then source, the same order as in copy and copyTrimmed.
    for (const auto& [to, from] : pairs)
        trimmed ? copyTrimmed(lot, to, from) : copy(lot, to, from);
}

// Delivery dispositions: 5 from the disposition, 19 from its scanning window.
void delivery(platform::db::Transaction& rTr, int mode, shell::PickedRow& lot, const IssueLineContext& c)
{
    const double cant = lot.number(QStringLiteral("CANT"));
    const bool ofTechnicalOffer = lot.value(QStringLiteral("stcIdOfTehnica")).toInt() != 0;
    lot.set(QStringLiteral("lcCantitate"), cant);
    // a technical offer's lines are delivered by the offer, not here
    lot.set(QStringLiteral("lcCantFact"), mode == 19 || ofTechnicalOffer ? 0.0 : cant);
    // lcNrCom takes ATRIBUT2 only provisionally; the order lookup at the end may replace it, so
    // that lookup has to stay after these copies.
    copyAll(lot, {{"lcCodArticol", "IDPROD"}, {"lcDenumire", "DENUMIRE"}, {"lcCodBare", "CODBARE"},
                  {"lcIdgestiune", "IDGESTIONAR"}, {"lcIdLocatie", "IDLOCATIE"}, {"lcIdStocIn", "ID"},
                  {"lcIdUm", "IDUM"}, {"lcLocatia", "AMPRENTA"}, {"lcObservatii", "OBS"},
                  {"lcGreutateAmbalaj", "GREUTATEABRUTAMBALAJ"}, {"lcNrCom", "ATRIBUT2"},
                  {"lcContContabil", "DENCONT"}, {"lcIDCont", "IDGESTCONT"}, {"lcRevizie", "REVIZIE"},
                  {"lcPretUnitar", "PRETUNITAR"}, {"lcIDINDEXCOMCLIENT", "IDCOMCLIENT"},
                  {"lcIdOfTehnica", "IDOFTEHNICA"}},
            false);
    copyAll(lot, {{"lcUM", "UM"}, {"lcUMFact", "UMLIV"}}, true);
    // The item's own weight is used only in mode 5 with the setting on; mode 19 takes KGPRODUS
    // whatever the setting.
    copy(lot, "lckgprodus", mode == 5 && c.weightFromItems ? "GREUTATEARTICOL" : "KGPRODUS");
    if (mode == 5)
        copy(lot, "lcCodExtern", "CODEXTERN");
    lot.set(QStringLiteral("lcNrPack"), 0);
    lot.set(QStringLiteral("IDREZCOM"), 0);
    lot.set(QStringLiteral("lcValoare"), lot.number(QStringLiteral("PRETUNITAR")) * cant);

    const int order = lot.value(QStringLiteral("IDCOMCLIENT")).toInt();
    // A lot not tied to a customer order keeps the ATRIBUT2 value in lcNrCom and gets no
    // lcNrComClient.
    if (order == 0)
        return;
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select IDCOMANDA, NRCOMANDA, NRCOMCLIENT from COMENZICLIENTI where ID = :ID"));
    q.set("ID", order);
    q.execute();
    if (!q.eof()) {
        // Mode 5 shows the order's NRCOMANDA and mode 19 its IDCOMANDA, under the same grid
        // column.
        lot.set(QStringLiteral("lcNrComClient"), mode == 5 ? q.field(1).value() : q.field(0).value());
        lot.set(QStringLiteral("lcNrCom"), q.field(2).value());
    }
    q.close();
}

// Warehouse transfers (6): the lot's own warehouse is the source; the
// destination's account columns are the transfer's to fill.
void transfer(shell::PickedRow& lot)
{
    const double cant = lot.number(QStringLiteral("CANT"));
    lot.set(QStringLiteral("lcCantitate"), cant);
    // The warehouse and its account go to lcIdgestiunes and lcIdContGests, not to the lcIdgestiune
    // and lcIdContGest that common fills, because here they describe the source side.
    copyAll(lot, {{"lcCodArticol", "IDPROD"}, {"lcCodBare", "CODBARE"}, {"lcDenumire", "DENUMIRE"},
                  {"lcPretUnitar", "PRETUNITAR"}, {"lcKgProdus", "KGPRODUS"}, {"lcIdgestiunes", "IDGESTIONAR"},
                  {"lcIdLocatie", "IDLOCATIE"}, {"lcIdStocIn", "ID"}, {"lcIdContGests", "IDGESTCONT"},
                  {"lcStare", "STARE"}, {"lcidlucrare", "IDLUCRARE"}, {"lavIdComClient", "IDCOMCLIENT"}},
            false);
    copyAll(lot, {{"lcContGestSursa", "DENCONT"}, {"lcUM", "UM"}, {"lcLocatia", "AMPRENTA"},
                  {"lcAtribut1", "ATRIBUT1"}, {"lcAtribut2", "ATRIBUT2"}, {"lcAtribut3", "ATRIBUT3"},
                  {"lcObservatii", "OBS"}, {"lcdenlucrare", "DENLUCRARE"}, {"lcRevizie", "REVIZIE"}},
            true);
    lot.set(QStringLiteral("lcValoare"), lot.number(QStringLiteral("PRETUNITAR")) * cant);
    // Set only when the lot has an expiry date, so a lot without one does not hand over a null
    // under that name.
    const QVariant expiry = lot.value(QStringLiteral("DATAEXPIRARII"));
    if (!expiry.isNull() && expiry.isValid())
        lot.set(QStringLiteral("lcDataExpirarii"), expiry);
}

} // namespace

bool deliversToCustomers(int mode)
{
    return mode == 5 || mode == 19;
}

// Mode 15 is tested first, so takesNegative has no effect on it. A quantity of -3 is taken by 15
// and 22, and by another mode only with takesNegative; a quantity of 0 is never taken.
bool modeTakes(int mode, bool takesNegative, double cant)
{
    if (mode == 15)
        return cant < 0;
    if (mode == 22 || takesNegative)
        return cant != 0;
    return cant > 0;
}

// Call it once CANT is in the lot; a quantity changed later would leave the copied quantity and
// value behind.
void addIssueLineValues(platform::db::Transaction& rTr, int mode, shell::PickedRow& lot, const IssueLineContext& c)
{
    if (deliversToCustomers(mode))
        delivery(rTr, mode, lot, c);
    else if (mode == 6)
        transfer(lot);
    // 0 for the modes handled above and for unknown ones, so the tests below then add nothing.
    const unsigned blocks = blocksOf(mode);
    if (blocks & Common)
        common(lot);
    if (blocks & StockQuantity)
        lot.set(QStringLiteral("lcCantStoc"), lot.number(QStringLiteral("CANT")));
    if (blocks & Groups) {
        copy(lot, "lcgrupa", "GRUPA");
        copy(lot, "lcgrupasec", "GRUPAMATPRIME");
    }
    if (blocks & Remarks)
        remarks(lot, c.invoiceDetails);
    // Runs a query for each lot, with the warehouse of the dialog's header.
    if (blocks & Account)
        consumptionAccount(rTr, lot, c.header.warehouse);
}

} // namespace stock
