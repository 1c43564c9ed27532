/*
 * Spreads received lots over open purchase-need lines, stores the shares in JUSTFACTNEW and copies
 * need data back to the lots in INART. justifyReceptionLots and justifySingleLot read the lots,
 * openNeedLines finds the candidates, distributeLot splits the quantity and writeLotJustification
 * stores the result. No function here starts, commits or rolls back a transaction, so the caller
 * must do that and must roll back when an exception comes out. justifyReceptionLots adds rows
 * without deleting old ones; to repeat a run, call removeReceptionJustification first. The two
 * listing functions set the SQL and its parameter and leave execution to the caller.
 */
#include "receptions/reception_justification.h"

#include "platform/db/row_writes.h"

namespace receptions {

namespace {

using platform::db::Query;

// Runs a statement that returns no rows; the names in `params` must match the placeholders in
// `sql`.
void run(platform::db::Transaction& tr, const QString& sql, const QList<std::pair<const char*, QVariant>>& params)
{
    Query q(tr);
    q.setSql(sql);
    for (const auto& [name, value] : params)
        q.setVariant(name, value);
    q.execute();
}

// A supplier-order number that is not a whole number is refused like a
// database error, so nothing of the run is kept.
QVariant orderNumber(const QString& text)
{
    const QString t = text.trimmed();
    // Blank text is not an error. It gives an empty QVariant, which differs from the 0 written on
    // an unjustified row.
    if (t.isEmpty())
        return {};
    bool ok = false;
    const int n = t.toInt(&ok);
    // " 120 " passes as 120, while "12A" ends the run here.
    if (!ok)
        throw std::runtime_error(QStringLiteral("'%1' nu este un numar intreg valid").arg(t).toStdString());
    return n;
}

// Holds the columns that covered and unjustified rows have in common; the caller appends the rest.
// CANTITATE is left out because its meaning differs: the whole lot on a covered row, the uncovered
// remainder on an unjustified one.
platform::db::ColumnValues lotValues(const JustifiedLot& lot, int idJustificare, const StatusStamp& s)
{
    return {{"IDJUSTIFICARE", idJustificare}, {"DATAINTOCMIRII", lot.dataTmp}, {"POZITIA", 1}, {"IDPROD", lot.idprod},
            {"OPERATOR", s.user}, {"INTOCMIT", s.user}, {"DATAOP", s.now.date()}, {"ORAOP", s.now.time()},
            {"MOTIVATIEPRET", QString()}, {"MOTIVATIECANT", QString()}, {"NOTAEXPLICATIVA", QString()},
            {"IDINTRARE", lot.id}, {"NRJUSTIFICARE", lot.nrDocTmp}, {"NRFACTURA", lot.nrDocTmp},
            {"PRETUNITAR", lot.pretUnitar}, {"IDDOCTMP", lot.idDocTmp}, {"IDPARTENER", lot.idFurnizor}};
}

// Each call advances the generator, which is how the rows of a lot justified alone get different
// ids.
int nextJustificationId(platform::db::Transaction& tr)
{
    Query q(tr);
    q.setSql(QStringLiteral("select gen_id(ID_JUSTFACTNEW_ID, 1) from RDB$DATABASE"));
    q.execute();
    return q.field(0).asInt();
}

// The column name is inserted into the text since it cannot be a bound parameter; the callers
// below pass fixed names. The select order must follow the member order of JustifiedLot, which is
// filled by position.
QList<JustifiedLot> readLots(platform::db::Transaction& tr, const char* keyColumn, int key)
{
    Query q(tr);
    q.setSql(QStringLiteral("select ID, IDDOCTMP, IDFURNIZOR, IDPROD, NRDOCTMP, NRDOC, CANTITATE, PRETUNITAR, DATATMP "
                            "from INART where %1 = :id").arg(QLatin1String(keyColumn)));
    q.set("id", key);
    QList<JustifiedLot> lots;
    for (q.execute(); !q.eof(); q.next())
        lots.append({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asInt(), q.field(3).asString(),
                     q.field(4).asString(), q.field(5).asString(), q.field(6).asDouble(), q.field(7).asDouble(),
                     q.field(8).asDate()});
    return lots;
}

} // namespace

// Fills the lines in the order given. A quantity of 10 over lines with 4, 3 and 5 left gives
// shares of 4, 3 and 3; over 4 and 3 alone it leaves 3 uncovered.
LotDistribution distributeLot(double quantity, const QList<NeedLine>& lines)
{
    LotDistribution d;
    double rest = quantity;
    for (int i = 0; i < lines.size() && rest > 0; ++i) {
        const double r = lines[i].ramas;
        // When the line has exactly the remaining quantity, the other branch is taken and sets the
        // rest to a true 0, so no further line is touched.
        if (r < rest) {
            d.shares.append({i, r});
            rest -= r;
        } else {
            d.shares.append({i, rest});
            rest = 0;
        }
    }
    // Without lines the whole quantity is reported, even when it is zero or negative. With lines
    // present, such a quantity gives neither shares nor an uncovered part.
    if (lines.isEmpty()) {
        d.uncovered = true;
        d.uncoveredQuantity = quantity;
    } else if (rest > 0) {
        d.uncovered = true;
        d.uncoveredQuantity = rest;
    }
    return d;
}

QList<NeedLine> openNeedLines(platform::db::Transaction& rTr, const QString& idprod, int idFurnizor, bool withoutTerm)
{
    Query q(rTr);
    // What is left on a line is CANTAPROV minus CANTREZ, so 10 less 4 leaves 6. The sort by
    // TERMENLIV matters because distributeLot serves the lines in list order. The left join keeps
    // lines that have no matching work.
    q.setSql(QStringLiteral(
        "select r.CANTAPROV - r.CANTREZ, r.CANTAPROV, a.IDLUCRARE, a.IDINDEXFIS, a.NRCENTRALIZ, a.NRCOMTERTI, a.NRFISA, "
        "a.PRET, l.DENUMIRE, a.SOLICITANT from RAMASDEAPROVIZ1 r join APROVIZ a on a.IDINDEXFIS = r.IDINDEXFIS "
        "left join LUCRARIPRODUCTIE l on l.IDLUCRARE = a.IDLUCRARE "
        "where r.CANTAPROV - r.CANTREZ > 0 and a.IDPROD = :prod and a.IDFURN = :furn%1 order by a.TERMENLIV")
                 .arg(withoutTerm ? QString() : QStringLiteral(" and a.TERMENLIV is not null")));
    q.set("prod", idprod);
    q.set("furn", idFurnizor);
    QList<NeedLine> lines;
    for (q.execute(); !q.eof(); q.next())
        lines.append({q.field(3).asInt(), q.field(2).asInt(), q.field(4).asInt(), q.field(6).asInt(), q.field(0).asDouble(),
                      q.field(1).asDouble(), q.field(7).asDouble(), q.field(5).asString(), q.field(8).asString(),
                      q.field(9).asString()});
    return lines;
}

QList<JustifiedLot> receptionLots(platform::db::Transaction& tr, int idDocTmp)
{
    return readLots(tr, "IDDOCTMP", idDocTmp);
}

QList<JustifiedLot> lotById(platform::db::Transaction& tr, int lotId)
{
    return readLots(tr, "ID", lotId);
}

// Covered and unjustified rows both go, but the need data already copied to the lots in INART
// stays.
void removeReceptionJustification(platform::db::Transaction& wTr, int idDocTmp)
{
    run(wTr, QStringLiteral("delete from JUSTFACTNEW where IDDOCTMP = :id"), {{"id", idDocTmp}});
}

void writeLotJustification(platform::db::Transaction& wTr, const JustifiedLot& lot, const QList<NeedLine>& lines,
                           int idJustificare, const StatusStamp& stamp, JustificationScope scope)
{
    const bool reception = scope == JustificationScope::Reception;
    const LotDistribution d = distributeLot(lot.cantitate, lines);
    for (const auto& [index, cantJust] : d.shares) {
        const NeedLine& n = lines[index];
        platform::db::ColumnValues v = lotValues(lot, reception ? idJustificare : nextJustificationId(wTr), stamp);
        // CANTJUST is this line's share and CANTITATE the full lot: a lot of 10 split 4 and 6
        // gives two rows with CANTITATE 10. orderNumber can throw after earlier shares were
        // inserted, and only the caller's rollback removes those.
        v += {{"IDINDEXFIS", n.idIndexFis}, {"NRCENT", reception ? QVariant(n.nrCentraliz) : QVariant()}, {"NRFISA", n.nrFisa},
              {"NRCOMANDA", orderNumber(n.nrComTerti)}, {"CANTJUST", cantJust}, {"CANTFISA", n.cantAprov},
              {"PRETFIS", n.pret}, {"OBIECTIV", n.lucrare}, {"OBSERVATII", QString()}, {"CANTITATE", lot.cantitate}};
        platform::db::insertRow(wTr, QStringLiteral("JUSTFACTNEW"), v);
    }
    // A lot has room for one need, so the last line used wins. A lot that received no share keeps
    // its previous values.
    if (!d.shares.isEmpty()) {
        const NeedLine& last = lines[d.shares.last().first];
        platform::db::updateRow(wTr, QStringLiteral("INART"),
                                {{"IDLUCRARE", last.idLucrare}, {"DENLUCRARE", last.lucrare}, {"NRFISA", last.nrFisa},
                                 {"IDINDEXFIS", last.idIndexFis}, {"NRCOMANDA", last.nrComTerti},
                                 {"SOLICITANT", last.solicitant}},
                                QStringLiteral("ID"), lot.id);
    }
    // The zeros stand for "no need line", and CANTITATE carries just the remainder, for example 3
    // when 7 of 10 were covered.
    if (d.uncovered && reception) {
        platform::db::ColumnValues v = lotValues(lot, idJustificare, stamp);
        v += {{"IDINDEXFIS", 0}, {"NRCENT", 0}, {"NRFISA", 0}, {"NRCOMANDA", 0}, {"CANTJUST", 0.0}, {"CANTFISA", 0.0},
              {"PRETFIS", 0.0}, {"OBIECTIV", QString()}, {"OBSERVATII", QStringLiteral("Pozitie nejustificata")},
              {"CANTITATE", d.uncoveredQuantity}};
        platform::db::insertRow(wTr, QStringLiteral("JUSTFACTNEW"), v);
    }
}

QList<JustifiedLot> justifyReceptionLots(platform::db::Transaction& rTr, platform::db::Transaction& wTr, int idDocTmp,
                                         int idJustificare, const StatusStamp& stamp)
{
    // The lots are read through the writing transaction, so lots it has stored but not yet
    // committed are included. The need lines leave out those without a delivery term, unlike in
    // justifySingleLot.
    const QList<JustifiedLot> lots = receptionLots(wTr, idDocTmp);
    for (const JustifiedLot& lot : lots)
        writeLotJustification(wTr, lot, openNeedLines(rTr, lot.idprod, lot.idFurnizor), idJustificare, stamp);
    return lots;
}

void justifySingleLot(platform::db::Transaction& wTr, int lotId, const StatusStamp& stamp)
{
    // the lines are read after the delete, in the same transaction, so the
    // lot's old rows no longer count as covered
    run(wTr, QStringLiteral("delete from JUSTFACTNEW where IDINTRARE = :id"), {{"id", lotId}});
    // If the lot does not exist the loop body does not run, and the delete is the sole effect. The
    // 0 is a placeholder, as each row draws its own id.
    for (const JustifiedLot& lot : lotById(wTr, lotId))
        writeLotJustification(wTr, lot, openNeedLines(wTr, lot.idprod, lot.idFurnizor, true), 0, stamp,
                              JustificationScope::SingleLot);
}

void markJustified(platform::db::Transaction& wTr, int idDocTmp)
{
    run(wTr, QStringLiteral("update INDOCTMP set ISJUST = 'T' where IDDOCTMP = :id"), {{"id", idDocTmp}});
}

void setValidated(platform::db::Transaction& wTr, const QList<int>& idDocTmps, bool validated, const StatusStamp& stamp)
{
    for (int id : idDocTmps) {
        if (!validated) {
            run(wTr, QStringLiteral("update INDOCTMP set DOCVALIDAT = 0 where IDDOCTMP = :id"), {{"id", id}});
            continue;
        }
        // Both updates use all four names, so one list serves them and the document and its rows
        // carry the same time.
        const QList<std::pair<const char*, QVariant>> p{
            {"id", id}, {"op", stamp.user}, {"zi", stamp.now.date()}, {"ora", stamp.now.time()}};
        run(wTr, QStringLiteral("update INDOCTMP set OPERATORVALIDAT = :op, DATAOPVALID = :zi, ORAOPVALID = :ora, "
                                "DOCVALIDAT = 1 where IDDOCTMP = :id"), p);
        // This replaces the author that lotValues wrote when the rows were created.
        run(wTr, QStringLiteral("update JUSTFACTNEW set OPERATOR = :op, INTOCMIT = :op, DATAOP = :zi, ORAOP = :ora "
                                "where IDDOCTMP = :id"), p);
    }
}

void prepareJustificationListing(platform::db::Query& q, int idDocTmp)
{
    // For a lot of 10 at price 5 with 6 justified at need price 4, VALOARE is 50, DIFCANT 4,
    // VALOAREQ 24 and DIFERENTE 26. Plain columns must also stand in the group by, including
    // IDPARTENER, which the partner subselect uses.
    q.setSql(QStringLiteral(
        "select j.POZITIA, j.IDPROD, j.CANTITATE, j.PRETUNITAR, j.CANTITATE * j.PRETUNITAR as VALOARE, j.PRETFIS, "
        "j.IDINTRARE, sum(j.CANTJUST) as CANTJUSTSUM, j.CANTITATE - sum(j.CANTJUST) as DIFCANT, "
        "sum(j.CANTJUST) * j.PRETFIS as VALOAREQ, j.CANTITATE * j.PRETUNITAR - sum(j.CANTJUST) * j.PRETFIS as DIFERENTE, "
        "sum(j.CANTFISA) as CANTFISA, j.NRFISA, j.NRCOMANDA, j.OBIECTIV, j.OBSERVATII, "
        "(select first 1 t.DENUMIRE from PARTENERI t where t.IDPARTENER = j.IDPARTENER) as PARTENER, "
        "p.DENUMIRE as DENUMIRE, u.DENUMIRE as UM "
        "from JUSTFACTNEW j left join PRODUSE p on p.IDPROD = j.IDPROD left join UM u on u.IDUM = p.IDUM "
        "where j.IDDOCTMP = :id "
        "group by j.POZITIA, j.IDINTRARE, j.IDPROD, j.CANTITATE, j.PRETUNITAR, j.PRETFIS, p.DENUMIRE, u.DENUMIRE, "
        "j.NRFISA, j.NRCOMANDA, j.OBIECTIV, j.OBSERVATII, j.IDPARTENER order by j.POZITIA, j.IDINTRARE"));
    q.set("id", idDocTmp);
}

void prepareNoteWithIssues(platform::db::Query& q, int idDocTmp)
{
    // Builds one half of the union, so both halves have the same columns in the same order, as
    // union all requires. The sign text turns an issue of 4 into -4, and the last argument
    // supplies CANTUMRECEPT, which for OUTART is taken from CANTITATE.
    const auto part = [](const char* table, const char* sign, const char* cantUmRecept) {
        return QStringLiteral(
                   "select 1 as NOTA, a.IDPROD, a.CODBARE, %2a.CANTITATE as CANTITATE, a.PRETUNITAR, a.CANTDOC, "
                   "%2a.VALOARE as VALOARE, %2a.VALTVA as VALTVA, %2a.VALCTVA as VALCTVA, a.CERTCALITATE, "
                   "p.DENUMIRE as DENPROD, p.CALITATEMATERIAL, u.DENUMIRE as UMRECEPT, %3 as CANTUMRECEPT, p.CODINTERN, "
                   "p.TVA, c.DENCONT, u.DENUMIRE as UM from %1 a left join PRODUSE p on p.IDPROD = a.IDPROD "
                   "left join UM u on u.IDUM = p.IDUM left join NCONT c on c.IDCONT = a.IDGESTCONT where a.IDDOC = :id")
            .arg(QLatin1String(table), QLatin1String(sign), QLatin1String(cantUmRecept));
    };
    q.setSql(part("INART", "", "a.CANTUMRECEPT") + QStringLiteral(" union all ") + part("OUTART", "-1 * ", "-1 * a.CANTITATE"));
    q.set("id", idDocTmp);
}

} // namespace receptions
