/*
 * Keeps evaluation criteria with their score scales, and the scores suppliers receive per year.
 * CautaEvaluarea supplies the rows to edit, either the saved ones or a blank set built from the
 * criteria, and SalveazaEvaluarea writes them back keyed by supplier, year and criterion. The
 * author and time fields travel with each row, so their being empty is what marks a row for a new
 * stamp. The list queries and scoreTable then sum the same EVALFURNIZORI rows. Writes stay in the
 * caller's transaction.
 */
#include "catalog/supplier_evaluation.h"

#include "platform/db/query.h"
#include "shell/core/generator_values.h"

namespace catalog {

// Stops at the first problem, going through the scale from top to bottom. A score of 0 is
// accepted, since only an absent nota is refused; positions in the messages count from 1.
QString criterionRefusal(const EvaluationCriterion& c)
{
    if (c.cod.trimmed().isEmpty())
        return QStringLiteral("Introduceti codul criteriului !!!");
    if (c.denumire.trimmed().isEmpty())
        return QStringLiteral("Introduceti denumirea criteriului !!!");
    if (c.scala.isEmpty())
        return QStringLiteral("Introduceti minim o pozitie de punctaj !!!");
    for (int i = 0; i < c.scala.size(); ++i) {
        if (!c.scala.at(i).nota)
            return QStringLiteral("Introduceti punctajul la pozitia %1 !!!").arg(i + 1);
        if (c.scala.at(i).descriere.isEmpty())
            return QStringLiteral("Introduceti descrierea la pozitia %1 !!!").arg(i + 1);
    }
    return {};
}

int SalveazaCriteriu(platform::db::Database& db, platform::db::Transaction& wTrans, const EvaluationCriterion& c,
                     const QString& operatorName)
{
    // An id of 0 means a new criterion. The id is drawn up front because the scale rows below need
    // it as IDCRITERIU.
    const int id = c.id != 0 ? c.id : shell::ValoareGenerator(QStringLiteral("GEN_CRITERIIEVALUARE_ID"), db, wTrans, 1);
    platform::db::Query q(wTrans);
    // Both statements use the same parameter names, so the one chain of values below fits either.
    q.setSql(c.id != 0 ? QStringLiteral("update CRITERIIEVALUARE set COD = :COD, DENCRITERIU = :DEN, EVALCRITERIU = :EVAL, "
                                        "ARHIVAT = :ARHIVAT, OPERATOR = :OPERATOR, DATAOP = :DATAOP, ORAOP = :ORAOP where ID = :ID")
                       : QStringLiteral("insert into CRITERIIEVALUARE (ID, COD, DENCRITERIU, EVALCRITERIU, ARHIVAT, OPERATOR, "
                                        "DATAOP, ORAOP) values (:ID, :COD, :DEN, :EVAL, :ARHIVAT, :OPERATOR, :DATAOP, :ORAOP)"));
    q.set("ID", id)
        .set("COD", c.cod.trimmed())
        .set("DEN", c.denumire.trimmed())
        .set("EVAL", c.evaluare.trimmed())
        .set("ARHIVAT", c.arhivat ? 1 : 0)
        .set("OPERATOR", operatorName)
        .set("DATAOP", QDate::currentDate())
        .set("ORAOP", QTime::currentTime());
    q.execute();
    // The scale is replaced whole: old rows go first, then the current ones are inserted. Without
    // the delete, rows removed in the grid would survive and kept ones would be doubled.
    q.setSql(QStringLiteral("delete from NOTECRITERIU where IDCRITERIU = :ID"));
    q.set("ID", id);
    q.execute();
    q.setSql(QStringLiteral("insert into NOTECRITERIU (IDCRITERIU, NOTA, DESCRIERE) values (:ID, :NOTA, :DESCRIERE)"));
    for (const ScaleRow& r : c.scala) {
        // The fallback to 0 matters only if criterionRefusal was not consulted, as it refuses a
        // row without a score.
        q.set("ID", id).set("NOTA", r.nota.value_or(0)).set("DESCRIERE", r.descriere);
        q.execute();
    }
    return id;
}

void StergeCriteriu(platform::db::Transaction& wTrans, int id)
{
    platform::db::Query q(wTrans);
    q.setSql(QStringLiteral("delete from CRITERIIEVALUARE where ID = :ID"));
    q.set("ID", id);
    q.execute();
}

Evaluation CautaEvaluarea(platform::db::Transaction& tr, int idFurnizor, int an)
{
    Evaluation e;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select e.*, c.DENCRITERIU from EVALFURNIZORI e join CRITERIIEVALUARE c on c.ID = e.IDCRITERIU "
                            "where e.IDPARTENER = :P and e.ANUL = :AN order by e.IDCRITERIU"));
    q.set("P", idFurnizor).set("AN", an);
    for (q.open(); !q.eof(); q.next()) {
        // The date is stored on every row of the evaluation but read only from the first, the one
        // with the lowest criterion id.
        if (e.randuri.isEmpty())
            e.dataEvaluarii = q.field("DATAEVALUARII").asDate();
        e.randuri << EvaluationRow{q.field("IDCRITERIU").asInt(), q.field("DENCRITERIU").asString(), q.field("NOTA").asInt(),
                                   q.field("DESCRIERENOTA").asString(), q.field("OPERATOR").asString(),
                                   q.field("DATAOP").asDate(), q.field("ORAOP").asTime()};
    }
    if (!e.randuri.isEmpty())
        return e;
    // Nothing is saved for this year, so a blank evaluation is offered. Its rows carry score 0 and
    // no author, date or time, which makes SalveazaEvaluarea stamp them when they are saved.
    // Archived criteria are included here, unlike in scoreTable.
    q.setSql(QStringLiteral("select ID, DENCRITERIU from CRITERIIEVALUARE order by ID"));
    for (q.open(); !q.eof(); q.next())
        e.randuri << EvaluationRow{q.field(0).asInt(), q.field(1).asString(), 0, {}, {}, {}, {}};
    return e;
}

// If the scale holds the same score twice, the row with the lowest ID gives the description.
std::optional<QString> scaleDescription(platform::db::Transaction& tr, int idCriteriu, int nota)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 DESCRIERE from NOTECRITERIU where IDCRITERIU = :C and NOTA = :N order by ID"));
    q.set("C", idCriteriu).set("N", nota);
    q.execute();
    if (q.eof())
        return std::nullopt;
    return q.field(0).asString();
}

// Saving the same year again updates the existing rows, while criteria absent from randuri keep
// what they had. Author, date and time are each kept when the row has them and filled in when it
// does not, so a caller that changes a score must clear or renew these three fields for the change
// to be stamped.
void SalveazaEvaluarea(platform::db::Transaction& wTrans, int idFurnizor, int an, const QDate& data,
                       const QList<EvaluationRow>& randuri, const QString& operatorName)
{
    platform::db::Query q(wTrans);
    q.setSql(QStringLiteral("update or insert into EVALFURNIZORI (IDPARTENER, ANUL, DATAEVALUARII, IDCRITERIU, NOTA, OPERATOR, "
                            "DATAOP, ORAOP, DESCRIERENOTA) values (:P, :AN, :DATA, :C, :NOTA, :OPERATOR, :DATAOP, :ORAOP, :DESCRIERE) "
                            "matching (IDPARTENER, ANUL, IDCRITERIU)"));
    for (const EvaluationRow& r : randuri) {
        q.set("P", idFurnizor)
            .set("AN", an)
            .set("DATA", data)
            .set("C", r.idCriteriu)
            .set("NOTA", r.nota)
            .set("OPERATOR", r.operatorName.isEmpty() ? operatorName : r.operatorName)
            .set("DATAOP", r.dataOp.isValid() ? r.dataOp : QDate::currentDate())
            .set("ORAOP", r.oraOp.isValid() ? r.oraOp : QTime::currentTime())
            .set("DESCRIERE", r.descriere);
        q.execute();
    }
}

void StergeEvaluarea(platform::db::Transaction& wTrans, int idFurnizor, int an)
{
    platform::db::Query q(wTrans);
    q.setSql(QStringLiteral("delete from EVALFURNIZORI where IDPARTENER = :P and ANUL = :AN"));
    q.set("P", idFurnizor).set("AN", an);
    q.execute();
}

// Only sets the statement; the caller opens it. Grouping by IDPARTENER as well as the name keeps
// two partners with the same name apart.
void prepareEvaluations(platform::db::Query& q)
{
    q.setSql(QStringLiteral("select p.DENUMIRE, e.IDPARTENER, e.ANUL, sum(e.NOTA) as PUNCTAJ from EVALFURNIZORI e "
                            "join PARTENERI p on p.IDPARTENER = e.IDPARTENER group by p.DENUMIRE, e.IDPARTENER, e.ANUL"));
}

// Binds the parameters too, so the caller has only to open the query.
void prepareEvaluationRows(platform::db::Query& q, int idFurnizor, int an)
{
    q.setSql(QStringLiteral("select e.*, c.COD, c.DENCRITERIU from EVALFURNIZORI e join CRITERIIEVALUARE c on c.ID = e.IDCRITERIU "
                            "where e.IDPARTENER = :P and e.ANUL = :AN"));
    q.set("P", idFurnizor).set("AN", an);
}

// Builds the table in three passes: columns from the active criteria, one row per supplier scored
// that year, then the single scores. The total sums all the supplier's scores, archived criteria
// included, while note holds active ones only: with 8 on an active criterion and 5 on an archived
// one, the total is 13 and the only cell shows 8.
ScoreTable scoreTable(platform::db::Transaction& tr, int an)
{
    ScoreTable t;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select ID, COD from CRITERIIEVALUARE where ARHIVAT = 0 order by ID"));
    QSet<int> active;
    for (q.open(); !q.eof(); q.next()) {
        t.coloane << ScoreTable::Column{q.field(0).asInt(), q.field(1).asString()};
        active.insert(q.field(0).asInt());
    }
    q.setSql(QStringLiteral("select p.DENUMIRE, e.IDPARTENER, sum(e.NOTA) from EVALFURNIZORI e join PARTENERI p "
                            "on p.IDPARTENER = e.IDPARTENER where e.ANUL = :AN group by p.DENUMIRE, e.IDPARTENER"));
    q.set("AN", an);
    // Runs parallel to t.randuri: entry i is the partner id of row i, which the row itself does
    // not hold. The two must be appended together, because the last pass finds the row by this
    // index.
    QList<int> furnizori;
    for (q.open(); !q.eof(); q.next()) {
        t.randuri << ScoreTable::Row{q.field(0).asString(), q.field(2).asDouble(), {}};
        furnizori << q.field(1).asInt();
    }
    q.setSql(QStringLiteral("select IDCRITERIU, NOTA from EVALFURNIZORI where IDPARTENER = :P and ANUL = :AN"));
    for (int i = 0; i < furnizori.size(); ++i) {
        q.set("P", furnizori.at(i)).set("AN", an);
        // A criterion without a score gets no entry in note, so a missing score stays distinct
        // from a saved 0.
        for (q.open(); !q.eof(); q.next())
            if (active.contains(q.field(0).asInt()))
                t.randuri[i].note.insert(q.field(0).asInt(), q.field(1).asInt());
    }
    return t;
}

} // namespace catalog
