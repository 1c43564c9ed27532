/*
 * Lists the issues drawn from a lot, archives and deletes one, and can issue its quantity again
 * from the oldest lots with stock. readIssue has to come before deleteIssue, because the IssueRow
 * it returns is what reallocatable and reissueFromOldestLots work from once the row is gone. None
 * of the functions commits, so a caller can keep a deletion and its reissue in one transaction and
 * undo them together.
 */
#include "stock/stock_ops_issues.h"
#include "shell/core/generator_values.h"

#include <QList>

namespace stock {

using platform::db::Query;

// Reservations and real issues share OUTART and are told apart by TIPIESIRE, 1 and 0. The left
// joins keep an issue whose item, unit, warehouse or account is not found, but the partner must
// exist.
void prepareLotIssues(Query& q, int lotId, bool reservations)
{
    q.setSql(QStringLiteral(
        "select a.NRDOC, a.TIPDOCSIR, p.DENUMIRE as PARTENER, a.DATA, a.IDPROD, a.CODBARE, a.CANTITATE, "
        "a.DENLUCRARE, b.DENUMIRE, a.PRETUNITAR, a.PRETUNITAR * a.CANTITATE as VALOARE, a.OBS, "
        "b.CODINTERN, b.CALITATEMATERIAL, u.DENUMIRE as UM, a.ID, g.DENUMIRE as GESTIONAR, a.IDDOC, a.IDGESTIONAR, "
        "c.DENCONT as CREDIT, d.DENCONT as DEBIT "
        "from OUTART a join PARTENERI p on p.IDPARTENER = a.IDCLIENT "
        "left join PRODUSE b on b.IDPROD = a.IDPROD left join UM u on u.IDUM = b.IDUM "
        "left join GESTIONAR g on g.IDGESTIONAR = a.IDGESTIONAR "
        "left join NCONT c on c.IDCONT = a.IDGESTCONT left join NCONT d on d.IDCONT = a.IDCONTCLIENT "
        "where a.TIPIESIRE = :TIP and a.IDINDEX = :ID order by a.DATA, a.ID"));
    q.set("TIP", reservations ? 1 : 0).set("ID", lotId);
}

void deleteIssue(platform::db::Transaction& tr, int issueId)
{
    Query q(tr);
    // The copy must precede the delete, or there would be nothing left to archive. "select *"
    // without a column list needs OUTARTOLD to keep the same columns in the same order as OUTART.
    q.setSql(QStringLiteral("insert into OUTARTOLD select * from OUTART where ID = :ID"));
    q.set("ID", issueId);
    q.execute();
    q.setSql(QStringLiteral("delete from OUTART where ID = :ID"));
    q.set("ID", issueId);
    q.execute();
}

std::optional<double> codeStock(platform::db::Transaction& tr, bool byLotCode, const QString& code, int warehouse)
{
    Query q(tr);
    // By lot code, the sum comes back even when it is 0 or negative; by item code, the "having"
    // drops a sum that is not above 0, and the caller gets nullopt.
    q.setSql(byLotCode ? QStringLiteral("select sum(INTRARI - IESIRI) from STOCCODLOTGEST1(:COD, :G)")
                       : QStringLiteral("select sum(INTRARI - IESIRI) from STOCCODARTGEST1(:COD, :G) "
                                        "having sum(INTRARI - IESIRI) > 0"));
    q.set("COD", code).set("G", warehouse);
    q.execute();
    // A sum over no rows still returns one row holding null, so both an empty result and a null
    // mean that there is no stock figure.
    if (q.eof() || q.field(0).isNull())
        return std::nullopt;
    return q.field(0).asDouble();
}

std::optional<IssueRow> readIssue(platform::db::Transaction& tr, int issueId)
{
    Query q(tr);
    q.setSql(QStringLiteral("select ID, IDINDEX, IDDOC, IDGESTIONAR, IDCOMANDA, IDLUCRARE, TIPDOCSIR, IDPROD, CODBARE, "
                            "NRDOC, DENLUCRARE, CANTITATE, DATA from OUTART where ID = :ID"));
    q.set("ID", issueId);
    q.execute();
    if (q.eof())
        return std::nullopt;
    IssueRow r;
    r.id = q.field(0).asInt();
    r.lotId = q.field(1).asInt();
    r.iddoc = q.field(2).asInt();
    r.warehouse = q.field(3).asInt();
    r.idcomanda = q.field(4).asInt();
    r.idlucrare = q.field(5).asInt();
    r.tipdocsir = q.field(6).asString().trimmed();
    r.idprod = q.field(7).asString();
    r.codbare = q.field(8).asString();
    r.nrdoc = q.field(9).asString();
    r.denlucrare = q.field(10).asString();
    r.quantity = q.field(11).asDouble();
    r.data = q.field(12).asDate();
    return r;
}

bool reallocatable(platform::db::Transaction& tr, const IssueRow& row, bool byLotCode)
{
    // Only "Consum" rows qualify, as that is the type reissueFromOldestLots writes.
    if (row.tipdocsir != QStringLiteral("Consum"))
        return false;
    // No stock figure counts as 0. For a quantity of 10, a stock of 12 allows the reallocation and
    // a stock of 8 does not.
    return codeStock(tr, byLotCode, byLotCode ? row.codbare : row.idprod, row.warehouse).value_or(0) >= row.quantity;
}

// Splits the row's quantity over the lots in order of age, with one new issue per lot used. The
// new rows keep the document, order and date of the old one but take item and lot code from the
// lot they draw on.
void reissueFromOldestLots(platform::db::Transaction& tr, const IssueRow& row, bool byLotCode)
{
    struct Lot {
        int id;
        QString idprod, codbare;
        double stock;
    };
    QList<Lot> lots;
    {
        // The lots are read in full before the first insert, so the new issues cannot alter the
        // list while it is being walked.
        Query q(tr);
        q.setSql(QStringLiteral("select s.ID, i.IDPROD, i.CODBARE, s.INTRARI - s.IESIRI from %1(:COD, :G) s "
                                "join INART i on i.ID = s.ID where s.INTRARI - s.IESIRI > 0 order by i.DATA, i.ID")
                     .arg(byLotCode ? QStringLiteral("STOCCODLOTGEST1") : QStringLiteral("STOCCODARTGEST1")));
        q.set("COD", byLotCode ? row.codbare : row.idprod).set("G", row.warehouse);
        for (q.execute(); !q.eof(); q.next())
            lots.append({q.field(0).asInt(), q.field(1).asString(), q.field(2).asString(), q.field(3).asDouble()});
    }
    // Returns without writing or reporting anything, so the caller should check the stock with
    // reallocatable beforehand.
    if (lots.isEmpty())
        return;
    Query ins(tr);
    ins.setSql(QStringLiteral(
        "insert into OUTART (ID, IDDOC, IDINDEX, NRDOC, TIPDOC, TIPDOCSIR, POZITIA, DATA, ANUL, LUNA, IDPROD, CODBARE, "
        "CANTITATE, IDGESTIONAR, IDCLIENT, IDLOCATIE, OBS, IDCOMANDA, IDLUCRARE, DENLUCRARE, DESTINATIE) "
        "values (:ID, :IDDOC, :IDINDEX, :NRDOC, 4, 'Consum', 1, :DATA, :ANUL, :LUNA, :IDPROD, :CODBARE, :CANTITATE, "
        ":IDGESTIONAR, 0, 0, 'Realocat', :IDCOMANDA, :IDLUCRARE, :DENLUCRARE, '')"));
    auto issue = [&](const Lot& lot, double quantity) {
        // The prepared insert is reused, so each row needs a fresh ID from the generator, drawn in
        // the same transaction.
        ins.set("ID", shell::UrmatoareaValoareGenerator(QStringLiteral("OUTARTG"), tr.database(), tr, 1));
        ins.set("IDDOC", row.iddoc).set("IDINDEX", lot.id).set("NRDOC", row.nrdoc).set("DATA", row.data);
        ins.set("ANUL", row.data.year()).set("LUNA", row.data.month()).set("IDPROD", lot.idprod);
        ins.set("CODBARE", lot.codbare).set("CANTITATE", quantity).set("IDGESTIONAR", row.warehouse);
        ins.set("IDCOMANDA", row.idcomanda).set("IDLUCRARE", row.idlucrare).set("DENLUCRARE", row.denlucrare);
        ins.execute();
    };
    double rest = row.quantity;
    int i = 0;
    // Empties each lot that cannot cover the rest and stops at the first that can, or at the last
    // one. For 10 units and lots of 4, 3 and 8, the issues are 4, 3 and 3.
    while (i < lots.size() - 1 && lots[i].stock < rest) {
        issue(lots[i], lots[i].stock);
        rest -= lots[i].stock;
        ++i;
    }
    // The final lot takes the whole rest, even beyond its stock, so the new issues always add up
    // to the old quantity.
    issue(lots[i], rest);
}

} // namespace stock
