#include "stock/stock_ops_issue_lines.h"
#include "platform/db/query.h"

#include <QDate>

namespace stock {

namespace {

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
    default:
        return 0;
    }
}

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
    if (invoiceDetails) {
        const QDate data = lot.value(QStringLiteral("DATA")).toDate();
        lot.set(QStringLiteral("lcObservatii"), lot.text(QStringLiteral("NRDOC")) + QStringLiteral(" / ") +
                                                    data.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" / ") +
                                                    lot.text(QStringLiteral("FURNIZOR")));
    } else {
        copyTrimmed(lot, "lcObservatii", "OBS");
    }
    for (const char* c : {"DATARECEPTIEI", "DATA"}) {
        const QVariant d = lot.value(QString::fromLatin1(c));
        if (!d.isNull() && d.isValid()) {
            lot.set(QStringLiteral("lcDataReceptie"), d);
            break;
        }
    }
}

void consumptionAccount(platform::db::Transaction& rTr, shell::PickedRow& lot, int warehouse)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select a.CONTCONSUM, (select b.DENCONT from NCONT b where b.IDCONT = a.CONTCONSUM) "
                            "as DENCONTCONSUM from CONTARIPRODUSE a where a.IDPROD = :IDPROD and a.IDGESTIUNE = :IDGESTIUNE"));
    q.set("IDPROD", lot.text(QStringLiteral("IDPROD"))).set("IDGESTIUNE", warehouse);
    q.execute();
    if (!q.eof()) {
        lot.set(QStringLiteral("lcIdContConsum"), q.field(0).value());
        lot.set(QStringLiteral("lcContCons"), q.field(1).asString().trimmed());
    }
    q.close();
}

} // namespace

bool modeTakes(int mode, bool takesNegative, double cant)
{
    if (mode == 15)
        return cant < 0;
    if (mode == 22 || takesNegative)
        return cant != 0;
    return cant > 0;
}

void addIssueLineValues(platform::db::Transaction& rTr, int mode, shell::PickedRow& lot, const IssueLineContext& c)
{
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
    if (blocks & Account)
        consumptionAccount(rTr, lot, c.header.warehouse);
}

} // namespace stock
