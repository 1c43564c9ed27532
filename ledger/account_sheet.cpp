/*
 * Reads one account's sheet for a month, whose suffix picks the NCONT, SP and JURNCONT tables, and
 * works out its balances. The account or partner figures go through SoldInitial, and its result
 * goes with the sheet's debit and credit sums into SoldFinal; adding up those sums is left to the
 * caller. The lines and the turnover are read first with ids alone, then Nume resolves the ids to
 * symbols and names in memory. All reads use the caller's transaction, and nothing here commits it
 * or writes to the database.
 */
#include "ledger/account_sheet.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>

#include <cmath>

namespace ledger {

namespace {

// Shared by both lookups. The column name in conditie goes into the SQL unchecked, so it must be a
// literal from this code, as it is in both callers; the value searched for travels as a parameter.
std::optional<ContFisa> citesteContul(platform::db::Transaction& tr, const QString& sufix, const QString& conditie,
                                      const QVariant& valoare)
{
    platform::db::Query q(tr);
    // A table name cannot be a parameter, so the suffix is joined to NCONT and passed through
    // checkedIdentifier before it enters the text.
    q.setSql(QStringLiteral("select IDCONT, DENCONT, DENUMIRE, TIPCONT, FELCONT, ALTTIP, SOLDID, SOLDIC, RULAJPD, RULAJPC "
                            "from %1 where %2 = :VALOARE")
                 .arg(platform::db::checkedIdentifier(QStringLiteral("NCONT") + sufix), conditie));
    q.setVariant("VALOARE", valoare);
    q.open();
    if (q.eof())
        return std::nullopt;
    ContFisa c;
    c.id = q.field("IDCONT").asInt();
    c.simbol = q.field("DENCONT").asString().trimmed();
    c.denumire = q.field("DENUMIRE").asString().trimmed();
    c.tip = q.field("TIPCONT").asString().trimmed();
    c.felCont = q.field("FELCONT").asString().trimmed();
    c.altTip = q.field("ALTTIP").asString().trimmed();
    c.solduri = {q.field("SOLDID").asDouble(), q.field("SOLDIC").asDouble(), q.field("RULAJPD").asDouble(),
                 q.field("RULAJPC").asDouble()};
    return c;
}

// The correspondent of a line seen from account :CONT: a line that credits the
// account has its debit side as correspondent (also when it debits it too).
const QString kCorespondent = QStringLiteral("case when a.IDCONTC = :CONT then a.IDCONTD else a.IDCONTC end");
// Must test the same condition as kCorespondent, or a line would show the account of one side with
// the partner of the other.
const QString kPartener = QStringLiteral("case when a.IDCONTC = :CONT then a.IDPARTD else a.IDPARTC end");

} // namespace

std::optional<ContFisa> ContulDupaSimbol(platform::db::Transaction& tr, const QString& sufix, const QString& simbol)
{
    return citesteContul(tr, sufix, QStringLiteral("DENCONT"), simbol.trimmed());
}

std::optional<ContFisa> ContulDupaId(platform::db::Transaction& tr, const QString& sufix, int idCont)
{
    return citesteContul(tr, sufix, QStringLiteral("IDCONT"), idCont);
}

SolduriCont SolduriPartener(platform::db::Transaction& tr, const QString& sufix, int idCont, int idPartener)
{
    platform::db::Query q(tr);
    // The sums have no group by, so one row comes back even when the partner has none on the
    // account; that is why there is no end-of-rows test.
    q.setSql(QStringLiteral("select sum(SOLDID) as SOLDID, sum(SOLDIC) as SOLDIC, sum(RULAJPD) as RULAJPD, "
                            "sum(RULAJPC) as RULAJPC from %1 where IDCONT = :IDCONT and IDPART = :IDPART")
                 .arg(platform::db::checkedIdentifier(QStringLiteral("SP") + sufix)));
    q.set("IDCONT", idCont);
    q.set("IDPART", idPartener);
    q.open();
    return {q.field("SOLDID").asDouble(), q.field("SOLDIC").asDouble(), q.field("RULAJPD").asDouble(),
            q.field("RULAJPC").asDouble()};
}

// For "Activ", SOLDID 100, RULAJPD 50 and SOLDIC 30 give 150 - 30 = 120. The value can be negative
// for "Activ" and "Pasiv", which keep their fixed side. The type must match exactly, case
// included.
Sold SoldInitial(const QString& tip, const SolduriCont& s)
{
    const double d = s.soldId + s.rulajPd, c = s.soldIc + s.rulajPc;
    if (tip == QLatin1String("Activ"))
        return {d - c, {}};
    if (tip == QLatin1String("Pasiv"))
        return {c - d, {}};
    // D 100 and C 250 give 150 on side "P"; swapped, they give 150 on side "A". Equal sums give 0
    // on side "A".
    if (tip == QLatin1String("Bifunctional"))
        return c - d > 0 ? Sold{c - d, QStringLiteral("P")} : Sold{d - c, QStringLiteral("A")};
    return {};
}

// The initial balance must come from SoldInitial for the same type, because a bifunctional value
// has no sign and its side is read from tipSold.
SoldFinalCont SoldFinal(const QString& tip, const Sold& initial, std::optional<double> totalDebit, double totalCredit)
{
    const double s = initial.valoare;
    const bool bifunctional = tip == QLatin1String("Bifunctional");
    // Only the debit sum decides whether there were lines; totalCredit is ignored when it is
    // missing.
    if (!totalDebit)
        return bifunctional ? SoldFinalCont{std::fabs(s), initial.tipSold != QLatin1String("P")} : SoldFinalCont{s, tip != QLatin1String("Pasiv")};
    const double td = *totalDebit, tc = totalCredit;
    if (tip == QLatin1String("Activ"))
        return {s + td - tc, true};
    if (tip == QLatin1String("Pasiv"))
        return {s - td + tc, false};
    if (bifunctional) {
        // Works on a signed balance where credit is positive. An opening of 150 on "P" with debit
        // 200 and credit 20 gives 150 - 200 + 20 = -30, returned as 30 on the debit side.
        const double creditor = (initial.tipSold == QLatin1String("P") ? s : -s) - td + tc;
        return {std::fabs(creditor), creditor < 0};
    }
    return {0, true};
}

namespace {

// Symbols and names by id, read once per sheet; the journal's foreign keys
// make every id of a line resolve.
struct Nume {
    QHash<int, QString> conturi, parteneri;
    QHash<int, int> note, jurnale;

    // Loads the chart, note types and VAT journals whole, but only the partners asked for. One
    // query object is reused, its text replaced before each opening.
    void citeste(platform::db::Transaction& tr, const QString& sufix, const QSet<int>& idParteneri)
    {
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select IDCONT, DENCONT from %1")
                     .arg(platform::db::checkedIdentifier(QStringLiteral("NCONT") + sufix)));
        for (q.open(); !q.eof(); q.next())
            conturi.insert(q.field(0).asInt(), q.field(1).asString());
        q.setSql(QStringLiteral("select IDNOTA, NRNOTA from NOMNOTE"));
        for (q.open(); !q.eof(); q.next())
            note.insert(q.field(0).asInt(), q.field(1).asInt());
        q.setSql(QStringLiteral("select IDJURNAL, NRJURNAL from NOMJURNALE"));
        for (q.open(); !q.eof(); q.next())
            jurnale.insert(q.field(0).asInt(), q.field(1).asInt());
        // the partners the lines name, a few hundred ids per statement (ids are
        // the journal's own integers)
        const QList<int> ids = idParteneri.values();
        // With 450 ids this runs three statements, of 200, 200 and 50 ids. An empty set runs none,
        // so an empty "in ()" is never built.
        for (qsizetype i = 0; i < ids.size(); i += 200) {
            QStringList lista;
            for (qsizetype j = i; j < std::min(ids.size(), i + 200); ++j)
                lista << QString::number(ids[j]);
            q.setSql(QStringLiteral("select IDPARTENER, DENUMIRE from PARTENERI where IDPARTENER in (%1)")
                         .arg(lista.join(QLatin1Char(','))));
            for (q.open(); !q.eof(); q.next())
                parteneri.insert(q.field(0).asInt(), q.field(1).asString());
        }
    }
};

} // namespace

// Works in three passes: read all lines and collect their partner ids, resolve the names, then
// call rand line by line in query order. The reference given to rand is good only during the call,
// because the rows are freed on return; a caller that keeps a line must copy it.
void CitesteFisa(platform::db::Transaction& tr, const QString& sufix, int idCont, int idPartener,
                 const std::function<void(const RandFisa&)>& rand)
{
    // Partner 0 means no filter. Otherwise account and partner are tested in pairs, so a line
    // where the partner stands only opposite the account is left out.
    const QString linii = idPartener == 0
        ? QStringLiteral("(a.IDCONTD = :CONT or a.IDCONTC = :CONT)")
        : QStringLiteral("((a.IDCONTD = :CONT and a.IDPARTD = :PART) or (a.IDCONTC = :CONT and a.IDPARTC = :PART))");
    platform::db::Query q(tr);
    // The fields are read below by position, so the column order here and the indexes 0 to 28 must
    // change together. The four texts are filled in by a single arg call, matched by place number
    // and not by where they appear.
    q.setSql(QStringLiteral(
        "select a.IDJURNCONT, a.IDNOTA, a.IDJURNAL, a.NRDOC, a.DATA, a.TIPDOC, a.IDCONTD, a.IDCONTC, a.IDPARTD, "
        "a.IDPARTC, a.VALOARE, a.OBSERVATII, a.ISDELL, a.OPERATOR, a.DATAOP, a.ORAOP, a.OPERATORM, a.DATAOPM, "
        "a.ORAOPM, a.SIMBOLMONEDA, a.TIPDOCSIR, a.REFERINTA, a.TAXTYPE, a.TAXCODE, a.COTATVA, a.TAXAMOUNT, "
        "a.DEBITCREDITINDICATOR, %2 as IDCONT, %3 as IDPART from %1 a where %4 order by a.DATA, a.IDJURNCONT")
                 .arg(platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + sufix), kCorespondent, kPartener, linii));
    q.set("CONT", idCont);
    // PART is in the text only when a partner is given, so it is bound under the same condition.
    if (idPartener != 0)
        q.set("PART", idPartener);
    QVector<RandFisa> randuri;
    QSet<int> idParteneri;
    for (q.open(); !q.eof(); q.next()) {
        RandFisa r;
        r.idJurnCont = q.field(0).asInt();
        r.idNota = q.field(1).asInt();
        r.idJurnal = q.field(2).asInt();
        r.nrDoc = q.field(3).asString();
        r.data = q.field(4).asDate();
        r.tipDoc = q.field(5).asString();
        r.idContD = q.field(6).asInt();
        r.idContC = q.field(7).asInt();
        r.idPartD = q.field(8).asInt();
        r.idPartC = q.field(9).asInt();
        r.valoare = q.field(10).asDouble();
        r.observatii = q.field(11).asString();
        r.isDell = q.field(12).asString();
        r.operatorNume = q.field(13).asString();
        r.dataOp = q.field(14).asDate();
        r.oraOp = q.field(15).asTime();
        r.operatorM = q.field(16).asString();
        r.dataOpM = q.field(17).asDate();
        r.oraOpM = q.field(18).asTime();
        r.simbolMoneda = q.field(19).asString();
        r.tipDocSir = q.field(20).asString();
        r.referinta = q.field(21).asString();
        r.taxType = q.field(22).asString();
        r.taxCode = q.field(23).asString();
        r.cotaTva = q.field(24).asDouble();
        r.taxAmount = q.field(25).asDouble();
        r.debitCreditIndicator = q.field(26).asString();
        r.idCont = q.field(27).asInt();
        r.idPart = q.field(28).asInt();
        // The amount goes to the side where the account stands, and to both when the line debits
        // and credits the same account.
        r.vald = r.idContD == idCont ? r.valoare : 0;
        r.valc = r.idContC == idCont ? r.valoare : 0;
        idParteneri.insert(r.idPart);
        randuri.append(std::move(r));
    }
    // Has to wait until the loop above ends, since the partner ids come from the lines.
    Nume nume;
    nume.citeste(tr, sufix, idParteneri);
    for (RandFisa& r : randuri) {
        r.nrNota = nume.note.value(r.idNota);
        r.denCont = nume.conturi.value(r.idCont);
        r.denumire = nume.parteneri.value(r.idPart);
        // Looked up with constFind and not value(), so that an unknown journal leaves nrJurnal
        // null instead of 0.
        if (const auto j = nume.jurnale.constFind(r.idJurnal); j != nume.jurnale.constEnd())
            r.nrJurnal = *j;
        rand(r);
    }
}

// The database groups by correspondent ids; the symbols are added afterwards, which is why the
// ordering is done here and not in the SQL.
QVector<RandRulaj> CitesteRulajul(platform::db::Transaction& tr, const QString& sufix, int idCont, int idPartener,
                                  bool peParteneri)
{
    const QString partener = idPartener == 0 ? QString() : QStringLiteral(" and (a.IDPARTD = :PART or a.IDPARTC = :PART)");
    platform::db::Query q(tr);
    // The inner select gives each line its correspondent and splits its amount by the account's
    // own side; the outer one adds up. Lines of 100 debiting the account and 40 crediting it,
    // against the same correspondent, make one row with debit 100 and credit 40. Without
    // peParteneri the partner column is a constant 0, so each correspondent account makes a single
    // group.
    q.setSql(QStringLiteral(
        "select IDCONT, IDPART, sum(DEBIT), sum(CREDIT) from (select %2 as IDCONT, %3 as IDPART, "
        "case when a.IDCONTD = :CONT then a.VALOARE else 0 end as DEBIT, "
        "case when a.IDCONTC = :CONT then a.VALOARE else 0 end as CREDIT "
        "from %1 a where (a.IDCONTD = :CONT or a.IDCONTC = :CONT)%4) group by IDCONT, IDPART")
                 .arg(platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + sufix), kCorespondent,
                      peParteneri ? kPartener : QStringLiteral("0"), partener));
    q.set("CONT", idCont);
    if (idPartener != 0)
        q.set("PART", idPartener);
    struct Grup {
        int idCont, idPart;
        double debit, credit;
    };
    QVector<Grup> grupuri;
    QSet<int> idParteneri;
    for (q.open(); !q.eof(); q.next()) {
        grupuri.append({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asDouble(), q.field(3).asDouble()});
        // Left empty without peParteneri, so the partner table is not read at all.
        if (peParteneri)
            idParteneri.insert(grupuri.back().idPart);
    }
    Nume nume;
    nume.citeste(tr, sufix, idParteneri);
    QVector<RandRulaj> out;
    for (const Grup& g : grupuri)
        out.append({nume.conturi.value(g.idCont), peParteneri ? nume.parteneri.value(g.idPart) : QString(), g.debit, g.credit});
    // Compares symbols as text, so "401" comes before "5121" and "4111" before "42"; the name
    // decides only between equal symbols.
    std::sort(out.begin(), out.end(), [](const RandRulaj& a, const RandRulaj& b) {
        return a.denCont != b.denCont ? a.denCont < b.denCont : a.denumire < b.denumire;
    });
    return out;
}

} // namespace ledger
