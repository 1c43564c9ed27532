#include "ledger/account_sheet.h"

#include "platform/db/identifiers.h"

#include <cmath>

namespace ledger {

namespace {

std::optional<ContFisa> citesteContul(platform::db::Transaction& tr, const QString& sufix, const QString& conditie,
                                      const QVariant& valoare)
{
    platform::db::Query q(tr);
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
    q.setSql(QStringLiteral("select sum(SOLDID) as SOLDID, sum(SOLDIC) as SOLDIC, sum(RULAJPD) as RULAJPD, "
                            "sum(RULAJPC) as RULAJPC from %1 where IDCONT = :IDCONT and IDPART = :IDPART")
                 .arg(platform::db::checkedIdentifier(QStringLiteral("SP") + sufix)));
    q.set("IDCONT", idCont);
    q.set("IDPART", idPartener);
    q.open();
    return {q.field("SOLDID").asDouble(), q.field("SOLDIC").asDouble(), q.field("RULAJPD").asDouble(),
            q.field("RULAJPC").asDouble()};
}

Sold SoldInitial(const QString& tip, const SolduriCont& s)
{
    const double d = s.soldId + s.rulajPd, c = s.soldIc + s.rulajPc;
    if (tip == QLatin1String("Activ"))
        return {d - c, {}};
    if (tip == QLatin1String("Pasiv"))
        return {c - d, {}};
    if (tip == QLatin1String("Bifunctional"))
        return c - d > 0 ? Sold{c - d, QStringLiteral("P")} : Sold{d - c, QStringLiteral("A")};
    return {};
}

SoldFinalCont SoldFinal(const QString& tip, const Sold& initial, std::optional<double> totalDebit, double totalCredit)
{
    const double s = initial.valoare;
    const bool bifunctional = tip == QLatin1String("Bifunctional");
    if (!totalDebit)
        return bifunctional ? SoldFinalCont{std::fabs(s), initial.tipSold != QLatin1String("P")} : SoldFinalCont{s, tip != QLatin1String("Pasiv")};
    const double td = *totalDebit, tc = totalCredit;
    if (tip == QLatin1String("Activ"))
        return {s + td - tc, true};
    if (tip == QLatin1String("Pasiv"))
        return {s - td + tc, false};
    if (bifunctional) {
        const double creditor = (initial.tipSold == QLatin1String("P") ? s : -s) - td + tc;
        return {std::fabs(creditor), creditor < 0};
    }
    return {0, true};
}

void DeschideFisa(platform::db::Query& q, const QString& sufix, int idCont, int idPartener)
{
    const QString jurncont = platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + sufix);
    const QString ncont = platform::db::checkedIdentifier(QStringLiteral("NCONT") + sufix);
    const QString linii = idPartener == 0
        ? QStringLiteral("(a.IDCONTD = :CONT or a.IDCONTC = :CONT)")
        : QStringLiteral("((a.IDCONTD = :CONT and a.IDPARTD = :PART) or (a.IDCONTC = :CONT and a.IDPARTC = :PART))");
    q.setSql(QStringLiteral(
        "select a.IDJURNCONT, a.IDNOTA, a.IDJURNAL, a.NRDOC, a.DATA, a.TIPDOC, a.IDCONTD, a.IDCONTC, a.IDPARTD, "
        "a.IDPARTC, a.VALOARE, a.OBSERVATII, a.ISDELL, a.OPERATOR, a.DATAOP, a.ORAOP, a.OPERATORM, a.DATAOPM, "
        "a.ORAOPM, a.SIMBOLMONEDA, a.TIPDOCSIR, a.REFERINTA, a.TAXTYPE, a.TAXCODE, a.COTATVA, a.TAXAMOUNT, "
        "a.DEBITCREDITINDICATOR, "
        "case when a.IDCONTD = :CONT then a.VALOARE else 0 end as VALD, "
        "case when a.IDCONTC = :CONT then a.VALOARE else 0 end as VALC, "
        "%3 as IDCONT, %4 as IDPART, b.NRNOTA, c.DENCONT, d.DENUMIRE, "
        "(select e.NRJURNAL from NOMJURNALE e where e.IDJURNAL = a.IDJURNAL) as NRJURNAL "
        "from %1 a join NOMNOTE b on b.IDNOTA = a.IDNOTA join %2 c on c.IDCONT = %3 "
        "join PARTENERI d on d.IDPARTENER = %4 "
        "where %5 order by a.DATA, a.IDJURNCONT")
                 .arg(jurncont, ncont, kCorespondent, kPartener, linii));
    q.set("CONT", idCont);
    if (idPartener != 0)
        q.set("PART", idPartener);
    q.open();
}

void DeschideRulajul(platform::db::Query& q, const QString& sufix, int idCont, int idPartener, bool peParteneri)
{
    const QString jurncont = platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + sufix);
    const QString ncont = platform::db::checkedIdentifier(QStringLiteral("NCONT") + sufix);
    const QString partener = idPartener == 0 ? QString() : QStringLiteral(" and (a.IDPARTD = :PART or a.IDPARTC = :PART)");
    const QString grupare = peParteneri ? QStringLiteral("c.DENCONT, d.DENUMIRE") : QStringLiteral("c.DENCONT");
    q.setSql(QStringLiteral(
        "select %5, sum(case when a.IDCONTD = :CONT then a.VALOARE else 0 end) as DEBIT, "
        "sum(case when a.IDCONTC = :CONT then a.VALOARE else 0 end) as CREDIT "
        "from %1 a join NOMNOTE b on b.IDNOTA = a.IDNOTA join %2 c on c.IDCONT = %3 "
        "join PARTENERI d on d.IDPARTENER = %4 "
        "where (a.IDCONTD = :CONT or a.IDCONTC = :CONT)%6 group by %5 order by %5")
                 .arg(jurncont, ncont, kCorespondent, kPartener, grupare, partener));
    q.set("CONT", idCont);
    if (idPartener != 0)
        q.set("PART", idPartener);
    q.open();
}

} // namespace ledger
